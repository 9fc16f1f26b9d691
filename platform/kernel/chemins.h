// The path module: every open, create, exists test, delete, rename, copy and
// folder scan of the system goes through it. Names arrive as the system
// writes them (CP1252, '\' or '/', perhaps a drive letter) and are resolved
// against the existing files without regard to ASCII case, as on Windows.
// The kernel's Windows-style file calls, the file dialogs and the metafile
// writer build on it. Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm_plateforme {

// A Windows-style name in Linux form, without looking at the disk: '\' becomes
// '/', repeated separators collapse, CP1252 becomes UTF-8, and a drive letter
// "X:" becomes the folder of that drive (Dossier_du_lecteur). "X:name"
// (relative to the drive) is taken from the drive's root.
std::string Chemin_linux(std::string_view nom);

// The folder that stands for drive X: the environment variable KELM_LECTEUR_X
// when set; C: is the user's home folder (where a Windows user keeps
// C:\KELM6\...), every other letter /mnt/<letter> as under WSL.
std::string Dossier_du_lecteur(char lettre);

// Chemin_linux, then each component matched against the existing entries: an
// exact match first, else the first entry equal without regard to ASCII case
// (in byte order, so the choice is repeatable). Components that exist in no
// case are kept as given, so a created file keeps the case the caller gave.
std::string Resoudre_chemin(std::string_view nom);

// A Linux name for the system: UTF-8 becomes CP1252; bytes that are not UTF-8
// are passed as they are.
std::string Nom_pour_systeme(std::string_view nom_linux);

bool Existe(std::string_view nom);
bool Est_dossier(std::string_view nom);
bool Est_fichier(std::string_view nom);

// open(2) on the resolved name (flags and mode as for open); -1 and errno on
// failure.
int Ouvrir_descripteur(std::string_view nom, int drapeaux, unsigned mode = 0644);
// fopen on the resolved name ("r", "w", "a", "rb", "r+b", ...). With 'x'
// ("wx", "w+x") the file is created as Creer_exclusif does, for scratch files.
std::FILE* Ouvrir_flux(std::string_view nom, const char* mode);
// Exclusive creation for scratch files: fails when the name exists, never
// follows a symbolic link planted in its place. Read and write, mode 0600.
int Creer_exclusif(std::string_view nom);

// Each returns false with errno set on failure.
bool Supprimer_fichier(std::string_view nom);
bool Renommer(std::string_view ancien, std::string_view nouveau, bool remplacer);
bool Copier_fichier(std::string_view source, std::string_view destination, bool echouer_si_existe);
bool Creer_dossier(std::string_view nom);
bool Supprimer_dossier(std::string_view nom);

std::string Dossier_courant();
bool Changer_dossier_courant(std::string_view nom);

// Free bytes of the file system holding the name, for the calling user.
std::optional<uint64_t> Espace_libre(std::string_view nom);
std::optional<uint64_t> Espace_total(std::string_view nom);

// A Windows file pattern ('*', '?') against a name, without regard to ASCII
// case. A pattern ending in ".*" also matches names without a dot, and one
// ending in "." matches only names without a dot, as on Windows.
bool Motif_correspond(std::string_view motif, std::string_view nom);

struct Entree_dossier {
  std::string nom;  // Linux bytes, as on disk
  std::string chemin;  // folder + nom
  bool dossier = false;
  uint64_t taille = 0;
  int64_t modification_ns = 0;  // since 1970
  bool lecture_seule = false;
};

// The entries of the pattern's folder whose names match its last component
// ("C:\DATA\$O*.*", "*.por"), sorted by name; "." and ".." included when the
// pattern matches them. A pattern without wildcards lists that one entry.
std::vector<Entree_dossier> Lister(std::string_view motif);

// The folder part of a Linux or Windows name (up to its last separator,
// which is kept) and the name part after it.
std::string Partie_dossier(std::string_view nom);
std::string Partie_nom(std::string_view nom);

}  // namespace kelm_plateforme
