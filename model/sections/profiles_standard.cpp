// Reading the profiles library: the index of the families, a family sheet
// into the record file, and the choice of one size.

#include "model/sections/profiles_standard.h"

#include "foundation/boite_de_dialogue.h"
#include "foundation/controles.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/installation.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/utilitaires.h"

#include "kernel/chemins.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Both temporary files take this number: the index of family names and the records of the sizes.
// Choisir_famille_profiles erases the first before Lire_famille_profiles asks for the second.
constexpr std::int32_t fichier_temporaire = 33;
constexpr std::size_t longueur_nom_famille = 30;
// Tied to the arrays of two in Lire_fiche_profiles and in the parameters of Lire_section_profile;
// raised alone, it would let a third list write past them.
constexpr std::int32_t maximum_listes = 2;
constexpr std::int32_t maximum_codes = 20;
constexpr std::int32_t maximum_dimensions = 10;

// The integer on the next line that is not blank; 0 when there is none.
std::int32_t Entier_suivant(TFichier_texte& fichier) {
  TLigne_fichier_texte ligne;
  while (!fichier.Fin()) {
    if (ligne.Lire(fichier) > 0) {
      std::int32_t n = 0;
      ligne.Mot_entier(1, n);
      return n;
    }
  }
  return 0;
}

// The codes of one list, up to its line "///". False when it holds more
// codes than a record line can carry.
bool Lire_codes(TFichier_texte& fichier, std::uint8_t& nombre, TCodes_colonnes& codes) {
  nombre = 0;
  std::int32_t lus = 0;
  std::string ligne;
  while (fichier.Lire_ligne(ligne)) {
    // Only the first 15 characters of the line count. A blank line gives an empty code that still
    // takes a column; Champ finds no field for it, and the columns after it keep their places.
    const std::string code = Couper(Supprimer_blancs(Couper(ligne, 15)), 3);
    if (code == "///") break;
    // Tested before the store, so the last index written is 19. A list that reaches the end of the
    // file without its closing line is accepted as it stands.
    if (++lus > maximum_codes) return false;
    codes[nombre++] = code;
  }
  return true;
}

void Refuser(const std::string& chemin) { Message_erreur(Message_formate(239, chemin)); }

bool Ajouter_enregistrement(std::FILE* f, const void* donnees, std::size_t taille) {
  // One item of the full size is asked for, so a partly written record counts as a failure.
  return f && std::fwrite(donnees, taille, 1, f) == 1;
}

// One size after its "$sec" line; false, reading nothing, without a
// dimension count.
bool Lire_section_profile(TFichier_texte& fichier, const TFamille_profiles& famille, std::int32_t nombre_listes,
                          const std::uint8_t (&nombres)[2], const TCodes_colonnes (&codes)[2], std::int32_t angle,
                          std::FILE* sortie) {
  if (famille.Nombre_dimensions == 0) return false;
  TSection_profile p;
  TLigne_fichier_texte ligne;
  ligne.Lire(fichier);
  for (std::int32_t i = 1; i <= famille.Nombre_dimensions; ++i) {
    double v = 0;
    ligne.Mot_reel(i, v);
    p.Dimensions[i - 1] = v;
  }
  std::string nom = ligne.Texte_apres('*');
  // One line per list, in the order of the lists in the sheet: column d goes to the field named by
  // the d-th code. A column with an unknown code is passed over, and a field named in both lists
  // keeps the second value. The name comes from the first line that has text after the asterisk.
  for (std::int32_t q = 0; q < nombre_listes; ++q) {
    ligne.Lire(fichier);
    if (nom.empty()) nom = ligne.Texte_apres('*');
    for (std::int32_t d = 1; d <= nombres[q]; ++d) {
      double v = 0;
      ligne.Mot_reel(d, v);
      if (double* champ = p.Champ(codes[q][static_cast<std::size_t>(d - 1)])) *champ = v;
    }
  }
  // The sheet may give these distances with a minus sign; the comparison and the exchange below
  // need magnitudes.
  p.yin = std::fabs(p.yin);
  p.zin = std::fabs(p.zin);
  p.Fixer_nom(nom);
  // An axis without fibre distances has no elastic modulus: 0 rather than a
  // division by zero.
  const double vy = p.ysu > p.yin ? p.ysu : p.yin;
  const double vz = p.zsu > p.zin ? p.zsu : p.zin;
  // The farther fibre governs and gives the smaller modulus: IZZ = 1200 with ysu = 4 and yin = 6
  // gives 1200 / 6 = 200.
  p.Wel_z = vy != 0 ? p.IZZ / vy : 0;
  p.Wel_y = vz != 0 ? p.IYY / vz : 0;
  // At 90 degrees the figures of the y axis replace those of the z axis, while IYY, Wel_y, zsu and
  // zin stay as read. Wel_z is copied too because it was computed before the turn. At 180 degrees
  // only the two distances change places; Wel_z still holds, as it depends on the larger one.
  if (angle == 90) {
    p.IZZ = p.IYY;
    p.Wel_z = p.Wel_y;
    p.ysu = p.zsu;
    p.yin = p.zin;
  } else if (angle == 180) {
    std::swap(p.ysu, p.yin);
  }
  // The record goes out as raw memory and Lire_enregistrements_profiles reads it back the same
  // way, so TSection_profile must not gain pointers or members such as std::string.
  Ajouter_enregistrement(sortie, &p, sizeof p);
  return true;
}

}  // namespace

// ---------------------------------------------------------------- record

std::string TSection_profile::Texte_nom() const {
  // The first byte is the length. It is held to 30 so that a larger value cannot make the string
  // run past the characters.
  const std::size_t n = Nom[0] <= longueur_nom_famille ? Nom[0] : longueur_nom_famille;
  return std::string(reinterpret_cast<const char*>(Nom + 1), n);
}

void TSection_profile::Fixer_nom(const std::string& nom) {
  const std::string t = Couper(nom, 30);
  // Clearing first leaves nothing of a longer earlier name. A name such as IPE 200 is stored as
  // the byte 7 followed by its seven characters.
  std::memset(Nom, 0, sizeof Nom);
  Nom[0] = static_cast<std::uint8_t>(t.size());
  std::memcpy(Nom + 1, t.data(), t.size());
}

// The pointer leads into this record and is valid only while the record lives; it is null for a
// code the table does not hold. Small letters are raised first, so iyy and IYY give the same
// field.
double* TSection_profile::Champ(const std::string& code) {
  struct Colonne {
    const char* code;
    double TSection_profile::*champ;
  };
  static const Colonne colonnes[] = {
      {"PER", &TSection_profile::per}, {"TOR", &TSection_profile::TOR}, {"IYY", &TSection_profile::IYY},
      {"IZZ", &TSection_profile::IZZ}, {"AIR", &TSection_profile::AIR}, {"ALP", &TSection_profile::alp},
      {"KYY", &TSection_profile::kyy}, {"KZZ", &TSection_profile::kzz}, {"YIN", &TSection_profile::yin},
      {"YSU", &TSection_profile::ysu}, {"ZIN", &TSection_profile::zin}, {"ZSU", &TSection_profile::zsu},
      {"WPY", &TSection_profile::wpy}, {"WPZ", &TSection_profile::wpz}, {"YCI", &TSection_profile::yci},
      {"ZCI", &TSection_profile::zci}, {"IWW", &TSection_profile::iww}, {"BTY", &TSection_profile::bty},
      {"BTZ", &TSection_profile::btz}, {"BTW", &TSection_profile::btw},
  };
  std::string c = code;
  for (char& ch : c)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  for (const Colonne& k : colonnes)
    if (c == k.code) return &(this->*k.champ);
  return nullptr;
}

// ---------------------------------------------------------------- files

std::vector<TSection_profile> Lire_enregistrements_profiles(const std::string& nom) {
  // A file that cannot be opened gives an empty list, like an empty file. An incomplete record at
  // the end is dropped, because fread then returns 0.
  std::vector<TSection_profile> liste;
  std::FILE* f = kelm_plateforme::Ouvrir_flux(nom, "rb");
  if (!f) return liste;
  TSection_profile p;
  while (std::fread(&p, sizeof p, 1, f) == 1) liste.push_back(p);
  std::fclose(f);
  return liste;
}

bool Lire_fiche_profiles(const std::string& chemin, std::int32_t angle, TFamille_profiles& famille,
                         const std::string& nom_temporaire) {
  TFichier_texte fichier;
  if (!Fichier_existe(chemin) || !fichier.Ouvrir_lecture(chemin)) {
    Refuser(chemin);
    return false;
  }
  TLigne_fichier_texte ligne;
  // Lines before the opening tag are skipped. A sheet without that tag gives false with no
  // message, unlike one that cannot be opened.
  for (;;) {
    if (fichier.Fin()) return false;
    ligne.Lire(fichier);
    if (ligne.Commence_par("$deb")) break;
  }
  if (fichier.Fin()) return false;

  std::int32_t nombre_listes = 0;
  std::uint8_t nombres[2] = {0, 0};
  TCodes_colonnes codes[2];
  std::int32_t version = 0;
  // The family is reset only once the opening tag is found, so an earlier failure leaves it as the
  // caller passed it. Chemin is not touched here.
  famille.Nombre_dimensions = 0;
  famille.Forme = 0;
  famille.Nom.clear();
  std::FILE* sortie = Creer_flux_exclusif(nom_temporaire);
  if (!sortie) {
    Refuser(nom_temporaire);
    return false;
  }
  bool refuse = false;
  // Tags act in file order: a size uses the lists and the dimension count read so far, and is
  // skipped until a non-zero version has been read. The helpers read the following lines into
  // their own variables, so ligne still holds the tag when the end of the loop tests it.
  for (;;) {
    ligne.Lire(fichier);
    if (ligne.Commence_par("$ver")) {
      version = Entier_suivant(fichier);
    } else if (ligne.Commence_par("$nom")) {
      std::string nom;
      fichier.Lire_ligne(nom);
      famille.Nom = Couper(nom, 50);
    } else if (ligne.Commence_par("$logo") || ligne.Commence_par("$form")) {
      famille.Forme = static_cast<std::uint8_t>(Entier_suivant(fichier));
    } else if (ligne.Commence_par("$attr") || ligne.Commence_par("$cara")) {
      // The count is tested first, so nombres and codes are never indexed past their second place.
      if (nombre_listes >= maximum_listes || !Lire_codes(fichier, nombres[nombre_listes], codes[nombre_listes])) {
        refuse = true;
        break;
      }
      ++nombre_listes;
    } else if (ligne.Commence_par("$dim")) {
      const std::int32_t n = Entier_suivant(fichier);
      if (n < 0 || n > maximum_dimensions) {
        refuse = true;
        break;
      }
      famille.Nombre_dimensions = static_cast<std::uint8_t>(n);
    } else if (ligne.Commence_par("$sec") && version != 0) {
      Lire_section_profile(fichier, famille, nombre_listes, nombres, codes, angle, sortie);
    }
    if (fichier.Fin() || ligne.Commence_par("$fin")) break;
  }
  // Closed before the possible deletion, since Windows normally refuses to delete an open file. On
  // refusal the sizes already written go with it, and the caller gets no partial family.
  std::fclose(sortie);
  if (refuse) {
    Effacer_fichier(nom_temporaire);
    Refuser(chemin);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- choices

void Choisir_famille_profiles(TWindowsObject* parent, std::int32_t mode, std::int32_t& angle, std::string& nom) {
  const std::string dossier = Installation ? Installation->dossier_bibliotheque : std::string();
  const std::string chemin = dossier + "profiles.bib";
  TFichier_texte index;
  if (!Fichier_existe(chemin) || !index.Ouvrir_lecture(chemin)) {
    Refuser(chemin);
    return;
  }
  TLigne_fichier_texte ligne;
  for (;;) {
    if (index.Fin()) return;
    ligne.Lire(index);
    if (ligne.Commence_par("$DEB")) break;
  }
  if (index.Fin()) return;

  const std::string temporaire = Nom_fichier_temporaire(fichier_temporaire);
  std::FILE* noms = Creer_flux_exclusif(temporaire);
  if (!noms) {
    Refuser(temporaire);
    return;
  }
  // The titles, the numbers and the file of names grow together, one entry per family, so the rank
  // chosen in the dialogue is also the rank of the record.
  auto* titres = new TChaines;
  auto* numeros = new TEntiers(200);
  for (;;) {
    if (index.Fin()) break;
    ligne.Lire(index);
    if (ligne.Commence_par("$fin")) break;
    if (!ligne.Commence_par("$")) continue;
    const std::string titre = ligne.Texte().substr(ligne.Texte().find('$') + 1);
    TLigne_fichier_texte suivante;
    suivante.Lire(index);
    std::string nom_famille = Supprimer_blancs(suivante.Mot(1));
    for (char& ch : nom_famille)
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    nom_famille = Couper(nom_famille, longueur_nom_famille);
    // A family takes two lines, its title and then its file name and number. A missing name or
    // another tag in that place ends the index, and the families already read are kept. The same
    // happens when the second line is the last of the file.
    if (index.Fin() || nom_famille.empty() || nom_famille[0] == '$') break;
    std::uint8_t enregistrement[31] = {};
    enregistrement[0] = static_cast<std::uint8_t>(nom_famille.size());
    std::memcpy(enregistrement + 1, nom_famille.data(), nom_famille.size());
    Ajouter_enregistrement(noms, enregistrement, sizeof enregistrement);
    titres->Ajouter(new TChaine(titre));
    std::int32_t numero = 0;
    suivante.Mot_entier(2, numero);
    numeros->Ajouter(numero);
  }
  std::fclose(noms);
  index.Fermer();

  auto* dialogue = new TDialogue_profiles(parent, mode);
  dialogue->Liste->Affecter_chaines(titres);
  delete dialogue->Numeros;
  dialogue->Numeros = numeros;
  std::int32_t choisi = 0;
  if (dialogue->Executer() == IDOK) {
    // The rank and the angle are taken out before the dialogue is released. On cancel, angle and
    // nom keep the caller's values.
    choisi = dialogue->Resultat;
    angle = dialogue->Angle;
  }
  dialogue->Liberer();

  if (choisi > 0) {
    if (std::FILE* f = kelm_plateforme::Ouvrir_flux(temporaire, "rb")) {
      std::uint8_t enregistrement[31] = {};
      // Records are 31 bytes, a length and 30 characters, and ranks start at 1: choice 3 starts at
      // byte 62.
      if (std::fseek(f, static_cast<long>(choisi - 1) * 31, SEEK_SET) == 0 &&
          std::fread(enregistrement, sizeof enregistrement, 1, f) == 1) {
        // A length above 30 gives an empty name, which Lire_famille_profiles treats as no choice.
        const std::size_t n = enregistrement[0] <= longueur_nom_famille ? enregistrement[0] : 0;
        nom.assign(reinterpret_cast<const char*>(enregistrement + 1), n);
      }
      std::fclose(f);
    }
  }
  Effacer_fichier(temporaire);
}

void Lire_famille_profiles(TWindowsObject* parent, std::int32_t mode, TFamille_profiles& famille,
                           std::string& nom_temporaire) {
  std::int32_t angle = 0;
  std::string nom;
  Choisir_famille_profiles(parent, mode, angle, nom);
  if (nom.empty()) return;
  const std::string dossier = Installation ? Installation->dossier_bibliotheque : std::string();
  if (dossier.empty()) return;
  famille.Chemin = dossier + nom;
  const std::string temporaire = Nom_fichier_temporaire(fichier_temporaire);
  // The file name is handed over only when the sheet was read successfully, so an empty name tells
  // the caller that there is nothing to load. From then on the file belongs to the caller.
  if (Lire_fiche_profiles(famille.Chemin + ".pro", angle, famille, temporaire)) nom_temporaire = temporaire;
}

std::string Ligne_liste_profile(std::int32_t mode, const TSection_profile& p) {
  std::string t = p.Texte_nom();
  // Padding to 20 makes the figures line up in the fixed-width font the list asks for; a name of
  // 21 to 30 characters pushes its own figures to the right.
  if (t.size() < 20) t.append(20 - t.size(), ' ');
  if (mode == 1) {
    t += Format_reel(8, 2, p.AIR) + Format_reel(16, 2, p.IZZ) + Format_reel(16, 2, p.Wel_z);
  } else if (mode == 2) {
    t += Format_reel(8, 2, p.AIR) + Format_reel(11, 2, p.TOR) + Format_reel(12, 2, p.IYY) + Format_reel(12, 2, p.IZZ);
  }
  return t;
}

bool Choisir_profile(TWindowsObject* parent, std::int32_t mode, TFamille_profiles& famille, TSection_profile& profile) {
  profile = TSection_profile{};
  // These zeros last only while nothing is chosen, since a choice copies the whole record over
  // them.
  profile.kyy = profile.kzz = 0;
  std::string temporaire;
  Lire_famille_profiles(parent, mode, famille, temporaire);
  if (temporaire.empty()) return false;
  if (famille.Nombre_dimensions == 0) {
    Message_erreur(Message_numero(5090));
    return false;
  }
  const std::vector<TSection_profile> tailles = Lire_enregistrements_profiles(temporaire);
  auto* lignes = new TChaines;
  for (const TSection_profile& p : tailles) lignes->Ajouter(new TChaine(Ligne_liste_profile(mode, p)));

  auto* boite = new TBoite_de_dialogue_liste(famille.Nom);
  boite->fonte_fixe = true;
  if (mode == 1 || mode == 2) {
    boite->Ajouter_texte(1, 1, Message_numero(85) + " [ mm ] - " + Message_numero(97) + " [ cm ]");
    boite->Ajouter_texte(2, 1, Message_numero(mode == 1 ? 1207 : 1139));
  }
  boite->Ajouter_liste(70, 18);
  auto* dialogue = new TDialogue_liste(parent, boite);
  dialogue->chaines = lignes;
  // The lines were added in the order of tailles, so line k stands for tailles[k - 1]. Cancel
  // gives 0, which fails the range test below.
  const std::int32_t k = dialogue->Executer() == IDOK ? dialogue->ligne_choisie : 0;
  dialogue->Liberer();

  bool choisi = false;
  if (k >= 1 && k <= static_cast<std::int32_t>(tailles.size())) {
    profile = tailles[static_cast<std::size_t>(k - 1)];
    choisi = true;
  }
  Effacer_fichier(temporaire);
  return choisi;
}
