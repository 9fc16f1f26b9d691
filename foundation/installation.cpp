// Ini files and the installation of a program.

#include "foundation/installation.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "kernel/chemins.h"
#include "kernel/modules.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

// ---------------------------------------------------------------- TFichier_ini

TFichier_ini::TFichier_ini(const std::string& chemin_) : chemin(Couper(chemin_, 255)) {}

std::string TFichier_ini::Lire_texte(const std::string& section, const std::string& cle,
                                     const std::string& defaut) const {
  char tampon[256] = {};
  GetPrivateProfileStringA(section.c_str(), cle.c_str(), defaut.c_str(), tampon, sizeof tampon, chemin.c_str());
  return tampon;
}

bool TFichier_ini::Ecrire_texte(const std::string& section, const std::string& cle, const std::string& valeur) {
  return WritePrivateProfileStringA(section.c_str(), cle.c_str(), valeur.c_str(), chemin.c_str());
}

std::int32_t TFichier_ini::Lire_entier(const std::string& section, const std::string& cle, std::int32_t defaut,
                                       std::int32_t minimum, std::int32_t maximum) const {
  const std::string texte = Couper(Lire_texte(section, cle, ""), 30);
  // An absent key gives its default; only a present value is checked.
  if (Supprimer_blancs(texte).empty()) return defaut;
  std::int32_t n = 0;
  if (!Texte_en_entier(texte, n)) return defaut;
  if (n < minimum || n > maximum) return defaut;
  return n;
}

double TFichier_ini::Lire_reel(const std::string& section, const std::string& cle, double defaut, double minimum,
                               double maximum) const {
  const std::string texte = Couper(Lire_texte(section, cle, ""), 30);
  if (Supprimer_blancs(texte).empty()) return defaut;
  double x = 0;
  if (!Texte_en_reel(texte, x)) return defaut;
  if (x < minimum || x > maximum) return defaut;
  return x;
}

bool TFichier_ini::Ecrire_entier(const std::string& section, const std::string& cle, std::int32_t n) {
  return Ecrire_texte(section, cle, std::to_string(n));
}

bool TFichier_ini::Lire_booleen(const std::string& section, const std::string& cle, bool defaut) const {
  return Commence_par(Lire_texte(section, cle, defaut ? "oui" : "non"), "oui");
}

bool TFichier_ini::Ecrire_booleen(const std::string& section, const std::string& cle, bool b) {
  return Ecrire_texte(section, cle, b ? "oui" : "non");
}

// ---------------------------------------------------------------- TInstallation

namespace {

bool Est_separateur(char c) { return c == '/' || c == '\\'; }

// A start that stops says why on the error output as well as in a box:
// without a display, or before any window, a box may reach nobody.
// The error output has room for the whole text (a long path in full); the
// box shows the one given for it.
void Refuser_demarrage(const std::string& texte, const std::string& texte_boite = std::string()) {
  Ecrire_sortie_erreur(texte);
  // Not cut to a message line: the carried texts are two.
  MessageBoxA(nullptr, (texte_boite.empty() ? texte : texte_boite).c_str(), "", MB_ICONHAND | MB_SYSTEMMODAL);
}

// A file the start needs before the message catalogue is loaded: no
// numbered text can say it, so the program carries these words, in English
// and in the French of its catalogue, since nothing tells the user's
// language yet.
void Refuser_sans_catalogue(const std::string& fichier) {
  Refuser_demarrage("Cannot start: the file " + fichier + " is missing or cannot be read.\n" +
                    Cp1252("Démarrage impossible : le fichier ") + fichier + Cp1252(" est absent ou illisible."));
}

// The folder could not be made or entered: which one, and the system's reason.
void Refuser_dossier(const std::string& dossier, int code) {
  const std::string raison = Cp1252(std::strerror(code ? code : EIO));
  Refuser_demarrage(Message_formate(7730, dossier, raison), Message_chemin(7730, dossier, raison));
}

std::string Avec_separateur(std::string dossier) {
  if (!dossier.empty() && !Est_separateur(dossier.back())) dossier += '/';
  return dossier;
}

// "~/..." names a folder of the user's home.
std::string Developper_dossier(const std::string& valeur) {
  std::string v = valeur;
  while (!v.empty() && v.front() == ' ') v.erase(0, 1);
  while (!v.empty() && v.back() == ' ') v.pop_back();
  if (v.size() >= 2 && v[0] == '~' && Est_separateur(v[1])) {
    const char* maison = std::getenv("HOME");
    if (maison && *maison) v = Avec_separateur(maison) + v.substr(2);
  }
  return Avec_separateur(v);
}

bool Est_dossier(const std::string& dossier) {
  const DWORD attributs = GetFileAttributesA(dossier.c_str());
  return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY);
}

// Creates the folder and its missing parents; code gets errno of the first
// creation that failed for another reason than a name already taken.
bool Creer_dossiers(const std::string& dossier, int* code = nullptr) {
  std::string chemin;
  for (std::size_t p = 0; p < dossier.size(); ++p) {
    chemin += dossier[p];
    if ((Est_separateur(dossier[p]) || p + 1 == dossier.size()) && chemin.size() > 1 && !Est_dossier(chemin)) {
      errno = 0;
      // A file in a folder's place answers "exists" first; the reason is
      // the next failure's.
      if (!CreateDirectoryA(chemin.c_str(), nullptr) && code && *code == 0 && errno != EEXIST) *code = errno;
    }
  }
  return Est_dossier(dossier);
}

// The folder becomes the current directory, created first when absent.
bool Entrer_dossier(const std::string& dossier) {
  std::string sans_fin = dossier;
  if (sans_fin.size() > 1 && Est_separateur(sans_fin.back())) sans_fin.pop_back();
  int code = 0;
  if (!Est_dossier(sans_fin)) Creer_dossiers(sans_fin, &code);
  errno = 0;
  if (SetCurrentDirectoryA(sans_fin.c_str())) return true;
  Refuser_dossier(dossier, code ? code : errno);
  return false;
}

// A new library folder starts with the libraries installed beside the
// program.
void Garnir_bibliotheque(const std::string& installee, const std::string& dossier) {
  WIN32_FIND_DATAA entree{};
  HANDLE recherche = FindFirstFileA((installee + "*.*").c_str(), &entree);
  if (recherche == INVALID_HANDLE_VALUE) return;
  do {
    if (entree.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    CopyFileA((installee + entree.cFileName).c_str(), (dossier + entree.cFileName).c_str(), TRUE);
  } while (FindNextFileA(recherche, &entree));
  FindClose(recherche);
}

bool Copier_ini_installe(const std::string& source, const std::string& destination) {
  TFichier_texte entree;
  if (!entree.Ouvrir_lecture(source)) return false;
  TFichier_texte sortie;
  if (!sortie.Creer(destination)) return false;
  std::string ligne;
  while (entree.Lire_ligne(ligne)) sortie.Ecrire_ligne(Couper(ligne, 80));
  return sortie.Fermer();
}

}  // namespace

TInstallation::~TInstallation() {
  if (bibliotheque_messages) FreeLibrary(bibliotheque_messages);
  bibliotheque_messages = nullptr;
  if (bibliotheque_ressources) FreeLibrary(bibliotheque_ressources);
  bibliotheque_ressources = nullptr;
  if (!dossier_donnees.empty() && effacer_temporaires) {
    // Erase this run's scratch files while the installation is still reachable.
    TInstallation* precedente = Installation;
    Installation = this;
    Effacer_fichiers_temporaires();
    Installation = precedente == this ? nullptr : precedente;
  }
}

std::string TInstallation::Dossier_secours() { return "c:\\kelm" + Version_majeure() + "\\execkelm\\"; }

bool TInstallation::Initialiser() {
  char chemin[MAX_PATH + 1] = {};
  const DWORD n = GetModuleFileNameA(nullptr, chemin, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return false;
  std::string programme(chemin, n);
  dossier_programme = programme.substr(0, programme.find_last_of("\\/:") + 1);
  return Initialiser_depuis(dossier_programme);
}

bool TInstallation::Initialiser_depuis(const std::string& dossier) {
  dossier_programme = Avec_separateur(dossier);
  const std::string ini_voisin = Fichier_ini_programme();
  if (!Fichier_existe(Fichier_ini_programme())) dossier_programme = Dossier_secours();
  if (!Fichier_existe(Fichier_ini_programme())) {
    // Named where the installation puts it, beside the program.
    Refuser_sans_catalogue(ini_voisin);
    return false;
  }
  const std::string majeure = Version_majeure();
  const std::string ressources = dossier_programme + "reskelm" + majeure + ".dll";
  bibliotheque_ressources = LoadLibraryA(ressources.c_str());
  if (!bibliotheque_ressources) {
    Refuser_sans_catalogue(kelm_plateforme::Fichier_catalogue(ressources));
    return false;
  }
  const std::string messages = dossier_programme + "messkelm" + majeure + ".dll";
  bibliotheque_messages = LoadLibraryA(messages.c_str());
  if (!bibliotheque_messages) {
    Refuser_sans_catalogue(kelm_plateforme::Fichier_catalogue(messages));
    return false;
  }
  // The program speaks its library's language, French: the layer's open,
  // save and print dialogs too.
  SetThreadUILanguage(MAKELANGID(LANG_FRENCH, SUBLANG_DEFAULT));

  TFichier_ini ini_programme(Fichier_ini_programme());
  const std::string bibli = ini_programme.Lire_texte("config", "bibli", "");
  const std::string travail = ini_programme.Lire_texte("config", "travail", "");
  const std::string temp = ini_programme.Lire_texte("config", "temp", "");
  dossier_bibliotheque = bibli.empty() ? std::string() : Developper_dossier(bibli);
  dossier_travail = travail.empty() ? std::string() : Developper_dossier(travail);
  dossier_donnees = temp.empty() ? std::string() : Developper_dossier(temp);
  if (!dossier_bibliotheque.empty() && !Est_dossier(dossier_bibliotheque) && Creer_dossiers(dossier_bibliotheque)) {
    Garnir_bibliotheque(dossier_programme + "bibli/", dossier_bibliotheque);
  }

  if (!dossier_donnees.empty() && !Entrer_dossier(dossier_donnees)) return false;
  if (dossier_travail.empty()) {
    Refuser_demarrage(Message_formate(270, Fichier_ini_programme()),
                      Couper(Message_formate(270, Fichier_ini_programme()), 80));
    return false;
  }
  if (!Entrer_dossier(dossier_travail)) return false;
  if (dossier_donnees.empty()) dossier_donnees = dossier_travail;

  const std::string installe = dossier_programme + "kelmdat.ini";
  bool a_jour = false;
  if (Fichier_existe(Fichier_ini_donnees())) {
    const std::string date_donnees = Couper(TFichier_ini(Fichier_ini_donnees()).Lire_texte("config", "date", ""), 80);
    const std::string date_installee = Couper(TFichier_ini(installe).Lire_texte("config", "date", ""), 80);
    a_jour = date_donnees == date_installee;
  }
  if (!a_jour) Copier_ini_installe(installe, Fichier_ini_donnees());
  recree = !a_jour;

  if (Qualite_logiciel && !Qualite_logiciel->trace_active &&
      TFichier_ini(Fichier_ini_donnees()).Lire_booleen("config", "debug", false)) {
    Qualite_logiciel->Activer_trace();
  }
  return Place_travail(0) && Place_donnees(0);
}

std::int32_t TInstallation::Lecteur_travail() const {
  return dossier_travail.empty() ? 0 : static_cast<unsigned char>(dossier_travail[0]) - 64;
}

std::int32_t TInstallation::Lecteur_donnees() const {
  return dossier_donnees.empty() ? 0 : static_cast<unsigned char>(dossier_donnees[0]) - 64;
}

namespace {

bool Place_libre(const std::string& dossier, std::int64_t n) {
  ULARGE_INTEGER libre{}, total{}, libre_total{};
  if (GetDiskFreeSpaceExA(dossier.c_str(), &libre, &total, &libre_total) &&
      libre.QuadPart >= static_cast<std::uint64_t>(n + 10240000)) {
    return true;
  }
  Message_erreur(Message_numero(242));
  return false;
}

}  // namespace

bool TInstallation::Place_travail(std::int64_t n) const { return Place_libre(dossier_travail, n); }

bool TInstallation::Place_donnees(std::int64_t n) const { return Place_libre(dossier_donnees, n); }

// ---------------------------------------------------------------- library pack

void Construire_bibliotheque() {
  if (!Installation) return;
  const std::string pack = Installation->dossier_programme + "bibli.dat";
  TFichier_texte sortie;
  if (!sortie.Creer(pack)) {
    Verifier_es(pack);
    return;
  }
  std::int32_t compte = 0;
  const std::string dossier = Installation->dossier_bibliotheque;
  WIN32_FIND_DATAA entree{};
  HANDLE recherche = FindFirstFileA((dossier + "*.*").c_str(), &entree);
  if (recherche != INVALID_HANDLE_VALUE) {
    do {
      const std::string nom = entree.cFileName;
      if (entree.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      const std::size_t point = nom.rfind('.');
      if (point == std::string::npos) continue;
      const std::string extension = nom.substr(point);
      bool retenu = false;
      for (const char* cle : {".sec", ".pro", ".bib", ".dat", ".ver"}) {
        if (Commence_par(extension, cle)) retenu = true;
      }
      if (!retenu) continue;
      TFichier_texte fichier;
      if (!fichier.Ouvrir_lecture(dossier + nom)) {
        Message_erreur(nom);
        continue;
      }
      sortie.Ecrire_ligne("?debut_fichier");
      sortie.Ecrire_ligne(nom);
      std::string ligne;
      while (fichier.Lire_ligne(ligne)) sortie.Ecrire_ligne(Couper(ligne, 255));
      sortie.Ecrire_ligne("?fin_fichier");
      ++compte;
    } while (FindNextFileA(recherche, &entree));
    FindClose(recherche);
  }
  sortie.Ecrire_ligne("$$fin_bibli");
  sortie.Fermer();
  Message_erreur(Message_formate(8817, std::to_string(compte)));
}
