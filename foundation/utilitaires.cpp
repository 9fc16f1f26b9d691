// Text, file and menu routines shared by the program subsystems.

#include "foundation/utilitaires.h"

#include "foundation/textes.h"

#include <algorithm>
#include <vector>

namespace {

// Stateless helpers that mostly take a text and return a changed copy, cut to a fixed length where
// it goes into a report or a conversion. Comparisons without regard to case go through Majuscule,
// which changes ASCII letters and leaves accented bytes alone. The erasure of result files works
// in two layers: Effacer_fichiers_resultats scans the folder and splits the names, and
// Extension_resultat alone decides which extensions are results, so a new kind of result file is
// added there.
char Majuscule(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool Egal_sans_casse(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Majuscule(a[i]) != Majuscule(b[i])) return false;
  return true;
}

// The extension is the prefix followed by one or more decimal digits.
bool Prefixe_et_numero(std::string_view extension, std::string_view prefixe) {
  // A bare prefix is refused here: "a1" passes but "a" does not. Without this test all_of would
  // accept the empty number.
  if (extension.size() <= prefixe.size()) return false;
  if (!Egal_sans_casse(extension.substr(0, prefixe.size()), prefixe)) return false;
  const std::string_view numero = extension.substr(prefixe.size());
  return std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string Chaine_espaces(std::uint8_t n) { return std::string(std::min<std::size_t>(n, 80), ' '); }

std::string Minuscules(std::string_view texte) {
  std::string r(texte);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

std::string Majuscules_sans_accents(std::string_view texte) {
  std::string r(Couper(texte, 80));
  for (char& c : r) {
    // The cast is needed because a signed char holds 231 as a negative number. The cases are
    // Windows-1252 codes for ç, à, â, è, é, ê and ù; other accents, such as ô, pass through
    // unchanged.
    switch (static_cast<unsigned char>(c)) {
      case 231: c = 'C'; break;
      case 224:
      case 226: c = 'A'; break;
      case 232:
      case 233:
      case 234: c = 'E'; break;
      case 249: c = 'U'; break;
      default: c = Majuscule(c); break;
    }
  }
  return r;
}

// The conversion is done in place by length, one byte for one byte, so the text keeps its size;
// what lies beyond 100 characters is dropped.
std::string Oem_vers_ansi(std::string_view texte) {
  std::string r(Couper(texte, 100));
  if (!r.empty()) OemToCharBuffA(r.data(), r.data(), static_cast<DWORD>(r.size()));
  return r;
}

std::string Ansi_vers_oem(std::string_view texte) {
  std::string r(Couper(texte, 100));
  if (!r.empty()) CharToOemBuffA(r.data(), r.data(), static_cast<DWORD>(r.size()));
  return r;
}

std::string Lettres_axes(std::uint8_t type_probleme) {
  return type_probleme == 3 || type_probleme == 6 ? "rzt" : "xyz";
}

std::string Texte_appui_elastique(std::string_view lettres, std::uint8_t code) {
  // 0 stands for a code without a message and gives an empty text.
  std::int32_t numero = 0;
  if (code >= 1 && code <= 3) numero = 1570;
  else if (code >= 4 && code <= 6) numero = 1571;
  else if (code >= 11 && code <= 13) numero = 1572;
  else if (code >= 14 && code <= 16) numero = 1573;
  else if (code >= 21 && code <= 26) numero = 1574;
  else if (code == 30) numero = 1576;
  else if (code == 31) numero = 1577;
  else if (code >= 41 && code <= 43) numero = 1585;
  else if (code == 50) numero = 1591;
  if (numero == 0) return std::string();
  const std::string base = Message_numero(numero);
  // These three codes name no axis, so the message is used without a letter.
  if (code == 30 || code == 31 || code == 50) return Couper(base, 50);

  // The symmetry planes count their axes the other way round.
  std::size_t rang = 0;
  // Codes 41, 42 and 43 give ranks 2, 1 and 0, that is z, y, x in "xyz". The other codes use their
  // last digit: 15 gives (5 - 1) % 3 = 1, hence y.
  if (code >= 41) rang = static_cast<std::size_t>(43 - code);
  else rang = static_cast<std::size_t>((code % 10 - 1) % 3);
  const std::string lettre = rang < lettres.size() ? std::string(1, lettres[rang]) : std::string();

  std::string r;
  // Code 22 with "xyz" adds " : Fy = - K dy" to the message.
  if (code >= 21 && code <= 23) r = base + Substituer(" : F%s = - K d%s", lettre, lettre);
  else if (code >= 24 && code <= 26) r = base + Substituer(" : M%s = - K Rot%s", lettre, lettre);
  else if (code >= 41) r = base + " " + lettre + " = A";
  else r = Substituer(base, lettre);
  return Couper(r, 50);
}

void Lire_liste_codes(TFichier_texte& fichier, std::uint8_t& nombre, TCodes_colonnes& codes) {
  nombre = 0;
  std::string ligne;
  while (fichier.Lire_ligne(ligne)) {
    const std::string code = Couper(Supprimer_blancs(Couper(ligne, 15)), 3);
    if (code == "///") break;
    // Surplus codes are still read, so the file is left after its "///" line and not in the middle
    // of the list.
    if (nombre < codes.size()) codes[nombre++] = code;
  }
}

void Ecrire_titre_encadre(TFichier_texte& fichier, std::string_view titre) {
  const std::string t = Couper(titre, 80);
  const std::string cadre = "+" + std::string(t.size() + 2, '-') + "+";
  fichier.Ecrire_ligne();
  fichier.Ecrire_ligne(cadre);
  fichier.Ecrire_ligne("| " + t + " |");
  fichier.Ecrire_ligne(cadre);
  fichier.Ecrire_ligne();
}

void Erreur_fichier(const std::string& nom) { Message_erreur(Message_formate(239, nom)); }

bool Extension_resultat(char lettre, std::string_view e) {
  const char l = static_cast<char>(lettre >= 'A' && lettre <= 'Z' ? lettre - 'A' + 'a' : lettre);
  const std::string sl(1, l);
  if (Prefixe_et_numero(e, "a") || Prefixe_et_numero(e, "s")) return true;
  for (const char* commune : {"d", "ts", "res", "vib", "don"})
    if (Egal_sans_casse(e, commune)) return true;
  // For the letter 'e' this accepts "e1", "ed" and "eam".
  if (Prefixe_et_numero(e, sl) || Egal_sans_casse(e, sl + "d") || Egal_sans_casse(e, sl + "am")) {
    return true;
  }
  if (l == 'e') {
    for (const char* plane : {"et", "ett", "es"})
      if (Egal_sans_casse(e, plane)) return true;
  }
  return l == 'o' && Prefixe_et_numero(e, "f");
}

void Effacer_fichiers_resultats(char lettre, const std::string& chemin) {
  // The colon counts as a separator too, so "C:pont" splits into "C:" and "pont".
  const std::size_t fin_dossier = chemin.find_last_of("\\/:");
  const std::string dossier = fin_dossier == std::string::npos ? std::string() : chemin.substr(0, fin_dossier + 1);
  const std::string base = chemin.substr(dossier.size());
  if (base.empty()) return;

  // Gather first: erasing while the folder is scanned could skip names.
  std::vector<std::string> a_effacer;
  WIN32_FIND_DATAA entree{};
  HANDLE recherche = FindFirstFileA((chemin + ".*").c_str(), &entree);
  if (recherche == INVALID_HANDLE_VALUE) return;
  do {
    if (entree.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    const std::string_view nom(entree.cFileName);
    // The pattern ".*" also finds names without an extension, and Windows may match short names,
    // so the name is tested again. The length test comes first: it guarantees a character after
    // the dot and makes the index valid.
    if (nom.size() <= base.size() + 1 || nom[base.size()] != '.') continue;
    if (!Egal_sans_casse(nom.substr(0, base.size()), base)) continue;
    const std::string_view extension = nom.substr(base.size() + 1);
    // "pont.v2.res" belongs to the model "pont.v2" and must survive when "pont" is erased.
    if (extension.find('.') != std::string_view::npos) continue;
    if (Extension_resultat(lettre, extension)) a_effacer.push_back(dossier + std::string(nom));
  } while (FindNextFileA(recherche, &entree));
  FindClose(recherche);
  std::sort(a_effacer.begin(), a_effacer.end());
  for (const std::string& nom : a_effacer) Effacer_fichier(nom);
}

void Basculer_coche_menu(HMENU menu, UINT commande) {
  const UINT etat = GetMenuState(menu, commande, MF_BYCOMMAND);
  // GetMenuState returns 0xFFFFFFFF for a missing command; its bits would otherwise read as a
  // check mark.
  const bool coche = etat != 0xFFFFFFFFu && (etat & MF_CHECKED);
  CheckMenuItem(menu, commande, MF_BYCOMMAND | (coche ? MF_UNCHECKED : MF_CHECKED));
}
