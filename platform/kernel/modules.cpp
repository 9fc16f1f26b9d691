// GetModuleFileNameA, GetModuleHandleA, LoadLibraryA, FreeLibrary,
// GetProcAddress and LoadStringA over the catalogue files. A library name is
// only ever mapped to a text file of the same stem: no code is loaded.
#include "kernel/modules.h"
#include "kernel/tas.h"

#include "win_kernel.h"

#include "kernel/chemins.h"
#include "kernel/erreurs.h"
#include "kernel/pages_de_codes.h"
#include "kernel/ressources.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace kelm_plateforme {

namespace {

// Distinct addresses stand for the modules that are not catalogues.
struct Module_fixe {
  int inutilise;
};
// Nothing reads the content: these handles are compared by address and must not be dereferenced as
// a Catalogue.
Module_fixe module_programme{0};
Module_fixe module_comctl{0};

HMODULE Handle_programme() { return reinterpret_cast<HMODULE>(&module_programme); }
HMODULE Handle_comctl() { return reinterpret_cast<HMODULE>(&module_comctl); }

// Loaded libraries, one per catalogue file, counted as LoadLibrary counts.
std::map<std::string, std::unique_ptr<Catalogue>>& Bibliotheques() {
  // Keyed by the resolved path of the catalogue file. The handle given out is the Catalogue's own
  // address, so the object must stay where it is until FreeLibrary erases it; the unique_ptr
  // ensures that.
  static std::map<std::string, std::unique_ptr<Catalogue>> bibliotheques;
  return bibliotheques;
}

// The outer key is the module's stem in lower case, the inner one the procedure name as
// registered, case included. Enregistrer_procedure fills it and GetProcAddress reads it.
std::map<std::string, std::map<std::string, FARPROC>>& Procedures() {
  static std::map<std::string, std::map<std::string, FARPROC>> procedures;
  return procedures;
}

std::string En_minuscules(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

// Drops the last extension only: "a.b.dll" gives "a.b". A dot in first place is part of the name,
// so ".txt" stays whole.
std::string Souche(std::string_view nom) {
  std::string fichier = Partie_nom(nom);
  const size_t point = fichier.rfind('.');
  if (point != std::string::npos && point > 0) fichier.erase(point);
  return fichier;
}

// Compares addresses without following the handle, so an unknown or already freed one gives null.
// The two fixed handles are not in the map and give null too.
Catalogue* Catalogue_de_handle(HMODULE module) {
  for (auto& [chemin, catalogue] : Bibliotheques())
    if (reinterpret_cast<HMODULE>(catalogue.get()) == module) return catalogue.get();
  return nullptr;
}

// The catalogue file for a library name: the named folder, or the program
// folder then the current one for a bare name; in each, messages/,
// resources/ and the folder itself.
std::string Chercher_catalogue(std::string_view nom) {
  const std::string linux = Chemin_linux(nom);
  const std::string souche = Souche(linux);
  // Without a stem the candidate would be a bare ".txt", so the search stops here. An empty result
  // means nothing was found.
  if (souche.empty()) return std::string();
  std::vector<std::string> dossiers;
  const std::string dossier = Partie_dossier(linux);
  if (!dossier.empty()) {
    dossiers.push_back(dossier);
  } else {
    dossiers.push_back(Dossier_programme());
    dossiers.push_back(Dossier_courant() + "/");
  }
  for (const std::string& d : dossiers)
    for (const char* sous : {"messages/", "resources/", ""}) {
      // The first existing file wins. For a bare "lib.dll" the program folder is tried with
      // messages/lib.txt, resources/lib.txt and lib.txt before the current folder gets its turn.
      const std::string candidat = Resoudre_chemin(d + sous + souche + ".txt");
      if (Est_fichier(candidat)) return candidat;
    }
  return std::string();
}

// An unknown word leaves genre as it was and returns false, on which Lire_catalogue drops the
// line.
bool Genre_de_mot(std::string_view mot, Genre_ressource& genre) {
  if (mot == "curseur") genre = Genre_ressource::curseur;
  else if (mot == "icone") genre = Genre_ressource::icone;
  else if (mot == "bitmap") genre = Genre_ressource::bitmap;
  else return false;
  return true;
}

// Empty fields are kept, so positions hold: "a", two tabs and "b" give three fields. Even an empty
// line gives one field, so the first one can be read without a test.
std::vector<std::string> Champs(const std::string& ligne) {
  std::vector<std::string> champs;
  size_t debut = 0;
  for (;;) {
    const size_t tab = ligne.find('\t', debut);
    champs.push_back(ligne.substr(debut, tab == std::string::npos ? std::string::npos : tab - debut));
    if (tab == std::string::npos) break;
    debut = tab + 1;
  }
  return champs;
}

// Nine digits at most: 999999999 still fits an int, so the stoul and stoi calls made after this
// test cannot throw.
bool Est_nombre(std::string_view s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::string Chemin_programme() {
  std::string tampon(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", tampon.data(), tampon.size());
  // readlink adds no null and cuts silently. A full buffer may therefore hold a shortened path,
  // and it counts as a failure, answered by an empty string.
  if (n <= 0 || size_t(n) >= tampon.size()) return std::string();
  tampon.resize(size_t(n));
  return tampon;
}

std::string Dossier_programme() { return Partie_dossier(Chemin_programme()); }

// Reads one entry per line, with fields split by tabs: a number and its text, or a kind, a name
// and a file with an optional hot spot. Lines that fit neither form are skipped; false means only
// that the file could not be opened.
bool Lire_catalogue(const std::string& chemin, Catalogue& catalogue) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return false;
  std::stringstream contenu;
  contenu << f.rdbuf();
  const std::string texte = Cp1252_de_fichier(contenu.str());
  catalogue.chemin = chemin;
  catalogue.souche = Souche(chemin);
  const std::string dossier = Partie_dossier(chemin);
  std::istringstream lignes(texte);
  std::string ligne;
  while (std::getline(lignes, ligne)) {
    // The file is opened in binary mode, so a carriage return before the line feed is still there
    // and would end up in the text.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty() || ligne[0] == '#') continue;
    const std::vector<std::string> champs = Champs(ligne);
    if (champs.size() < 2) continue;
    if (Est_nombre(champs[0])) {
      // The text is everything after the first tab, blanks included.
      const UINT numero = UINT(std::stoul(champs[0]));
      // emplace keeps the first text when a number is repeated. Taking the rest of the raw line
      // rather than champs[1] keeps further tabs in the text.
      catalogue.textes.emplace(numero, ligne.substr(champs[0].size() + 1));
      continue;
    }
    Ressource r;
    if (champs.size() < 3 || !Genre_de_mot(champs[0], r.genre) || champs[1].empty() || champs[2].empty()) continue;
    r.nom = champs[1];
    // The file is named relative to the folder of the catalogue, not to the current one.
    r.fichier = Resoudre_chemin(dossier + champs[2]);
    // The hot spot is taken only when both numbers are valid; otherwise both fields keep their
    // initial values.
    if (champs.size() >= 5 && Est_nombre(champs[3]) && Est_nombre(champs[4])) {
      r.point_chaud_x = std::stoi(champs[3]);
      r.point_chaud_y = std::stoi(champs[4]);
    }
    // The first entry of a kind and name wins, case ignored, which is also how Trouver_ressource
    // compares them.
    bool deja = false;
    for (const Ressource& autre : catalogue.ressources)
      deja = deja || (autre.genre == r.genre && En_minuscules(autre.nom) == En_minuscules(r.nom));
    if (!deja) catalogue.ressources.push_back(std::move(r));
  }
  return true;
}

// Gives the existing catalogue if there is one, and otherwise the path where it would be expected.
// The caller cannot take the result as a file that exists.
std::string Fichier_catalogue(std::string_view nom) {
  const std::string trouve = Chercher_catalogue(nom);
  if (!trouve.empty()) return trouve;
  const std::string linux = Chemin_linux(nom);
  const std::string souche = Souche(linux);
  std::string dossier = Partie_dossier(linux);
  if (dossier.empty()) dossier = Dossier_programme();
  // rfind from position 0 can match only at the start. "Messages_fr.dll" therefore goes to
  // messages/Messages_fr.txt, and any other stem to resources/.
  const bool messages = En_minuscules(souche).rfind("mess", 0) == 0;
  return dossier + (messages ? "messages/" : "resources/") + souche + ".txt";
}

// The program's catalogue is held apart from Bibliotheques, so it has no count and FreeLibrary
// cannot remove it. The result is null when the module has no catalogue, as for the comctl32
// handle.
const Catalogue* Catalogue_du_module(HMODULE module) {
  if (!module || module == Handle_programme()) {
    // The program's own resources are those of the installed resource library.
    static const std::unique_ptr<Catalogue> du_programme = [] {
      // Kept for the whole process.
      Hors_compte_tas hors_compte;
      auto c = std::make_unique<Catalogue>();
      const std::string chemin = Chercher_catalogue(Dossier_programme() + "reskelm6.dll");
      // The initialiser runs once, so a failed load is remembered as null and not tried again.
      if (chemin.empty() || !Lire_catalogue(chemin, *c)) c.reset();
      return c;
    }();
    return du_programme.get();
  }
  return Catalogue_de_handle(module);
}

// The result points into the catalogue's own list, so for a loaded library it is valid until the
// last FreeLibrary destroys that catalogue.
const Ressource* Trouver_ressource(HMODULE module, LPCSTR nom, Genre_ressource genre) {
  const Catalogue* catalogue = Catalogue_du_module(module);
  if (!catalogue || !nom) return nullptr;
  // A small integer can be passed in place of the name pointer, and must be recognised before
  // anything reads it as a string. The number 101 is looked up as the name "101".
  const std::string cherche =
      IS_INTRESOURCE(nom) ? std::to_string(unsigned(reinterpret_cast<ULONG_PTR>(nom))) : En_minuscules(nom);
  for (const Ressource& r : catalogue->ressources)
    if (r.genre == genre && En_minuscules(r.nom) == cherche) return &r;
  return nullptr;
}

// The module may be given with folder, extension and any case, since just its stem in lower case
// is kept. Registering a name again replaces the procedure.
void Enregistrer_procedure(const std::string& module, const std::string& nom, FARPROC procedure) {
  Hors_compte_tas hors_compte;
  Procedures()[En_minuscules(Souche(module))][nom] = procedure;
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR tampon, DWORD taille) {
  std::string chemin;
  if (!module || module == Handle_programme()) {
    chemin = Chemin_programme();
  } else if (const Catalogue* c = Catalogue_de_handle(module)) {
    chemin = c->chemin;
  }
  if (chemin.empty()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    if (tampon && taille) tampon[0] = '\0';
    return 0;
  }
  // Converted before any length is compared, because the size test and the answer concern the name
  // the caller receives.
  chemin = Nom_pour_systeme(chemin);
  if (!tampon || taille == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // Equal sizes already lack room for the null: a path of 10 characters with taille 10 gives 9
  // characters and a null. Returning taille itself tells the caller that the path was cut.
  if (chemin.size() >= taille) {
    std::memcpy(tampon, chemin.data(), taille - 1);
    tampon[taille - 1] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return taille;
  }
  std::memcpy(tampon, chemin.c_str(), chemin.size() + 1);
  SetLastError(ERROR_SUCCESS);
  return DWORD(chemin.size());
}

// Does not raise the count, so the handle lasts only as long as the loads behind it. Names are
// compared by stem; if two loaded catalogues share one, the first in path order is returned.
HMODULE WINAPI GetModuleHandleA(LPCSTR nom) {
  Preparer_ressources();
  if (!nom) return Handle_programme();
  const std::string souche = En_minuscules(Souche(Chemin_linux(nom)));
  if (souche == "comctl32") return Handle_comctl();
  if (souche == En_minuscules(Souche(Chemin_programme()))) return Handle_programme();
  for (auto& [chemin, catalogue] : Bibliotheques())
    if (En_minuscules(catalogue->souche) == souche) return reinterpret_cast<HMODULE>(catalogue.get());
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

HMODULE WINAPI LoadLibraryA(LPCSTR nom) {
  if (!nom || !*nom) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Preparer_ressources();
  // Tested before the search, so no catalogue file is needed for this name and no count is kept.
  if (En_minuscules(Souche(Chemin_linux(nom))) == "comctl32") return Handle_comctl();
  const std::string chemin = Chercher_catalogue(nom);
  if (chemin.empty()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  auto& bibliotheques = Bibliotheques();
  // Different spellings that lead to the same file share one Catalogue and one handle.
  auto place = bibliotheques.find(chemin);
  if (place == bibliotheques.end()) {
    auto catalogue = std::make_unique<Catalogue>();
    // The catalogue enters the map only once read, so a failed load leaves no entry behind.
    if (!Lire_catalogue(chemin, *catalogue)) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return nullptr;
    }
    place = bibliotheques.emplace(chemin, std::move(catalogue)).first;
  }
  // Counted for the first load and for each later one, so every successful load needs its own
  // FreeLibrary.
  ++place->second->references;
  return reinterpret_cast<HMODULE>(place->second.get());
}

BOOL WINAPI FreeLibrary(HMODULE module) {
  if (module == Handle_comctl() || module == Handle_programme()) return TRUE;
  auto& bibliotheques = Bibliotheques();
  for (auto it = bibliotheques.begin(); it != bibliotheques.end(); ++it) {
    if (reinterpret_cast<HMODULE>(it->second.get()) != module) continue;
    // Erasing destroys the Catalogue and invalidates the iterator, hence the return right after
    // it.
    if (--it->second->references <= 0) bibliotheques.erase(it);
    return TRUE;
  }
  return Echec(ERROR_INVALID_HANDLE);
}

FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR nom) {
  // An ordinal is a small integer and not a string, so it is refused before the name is read.
  if (!nom || IS_INTRESOURCE(nom)) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  std::string souche;
  // Just this handle leads to registered procedures. With any other the stem stays empty and the
  // answer is "not found".
  if (module == Handle_comctl()) souche = "comctl32";
  auto& procedures = Procedures();
  if (const auto m = procedures.find(souche); !souche.empty() && m != procedures.end())
    if (const auto p = m->second.find(nom); p != m->second.end()) return p->second;
  SetLastError(ERROR_PROC_NOT_FOUND);
  return nullptr;
}

int WINAPI LoadStringA(HINSTANCE module, UINT id, LPSTR tampon, int taille) {
  if (!tampon || taille <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Emptied before the lookup, so the caller has a valid empty string even when the text is not
  // found.
  tampon[0] = '\0';
  const Catalogue* catalogue = Catalogue_du_module(module);
  if (!catalogue) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  const auto texte = catalogue->textes.find(id);
  // An entry with an empty text is reported like a missing one.
  if (texte == catalogue->textes.end() || texte->second.empty()) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  // One place is kept for the null: with taille 5, "Bonjour" becomes "Bonj" and the answer is 4. A
  // cut text sets no error.
  const size_t n = std::min(texte->second.size(), size_t(taille) - 1);
  std::memcpy(tampon, texte->second.data(), n);
  tampon[n] = '\0';
  return int(n);
}
