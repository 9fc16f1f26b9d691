// Modules of the layer: the running program, the pseudo-module "comctl32.dll"
// and the catalogue libraries (message texts by number, named cursors, icons
// and bitmaps), which are text files read as data. The resource part and the
// controls part of the layer reach them here.
#pragma once

#include "win_types.h"

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kelm_plateforme {

enum class Genre_ressource { curseur, icone, bitmap };

struct Ressource {
  Genre_ressource genre = Genre_ressource::icone;
  std::string nom;  // as written in the catalogue
  std::string fichier;  // PNG file, Linux path
  int point_chaud_x = 0;
  int point_chaud_y = 0;
};

struct Catalogue {
  std::string chemin;  // Linux path of the catalogue file
  std::string souche;  // "messkelm6", "reskelm6"
  std::map<UINT, std::string> textes;  // CP1252
  std::vector<Ressource> ressources;
  int references = 0;
};

// The running program (/proc/self/exe) and its folder with a trailing '/'.
std::string Chemin_programme();
std::string Dossier_programme();

// Reads a catalogue file: "number<TAB>text" lines and resource lines
// "curseur|icone|bitmap<TAB>name<TAB>file.png[<TAB>x<TAB>y]"; "#" comments.
// Malformed lines are skipped; the first of two equal numbers or names wins.
bool Lire_catalogue(const std::string& chemin, Catalogue& catalogue);

// The catalogue file of a library name: the one LoadLibraryA reads, or
// where the installation puts it when there is none (messages/ for the
// message libraries, resources/ for the others), for a box that names it.
std::string Fichier_catalogue(std::string_view nom);

// The catalogue a module handle stands for: a loaded library, or for the
// program's own module (and a null handle) the resource catalogue
// "reskelm6" of the program folder. Null when there is none.
const Catalogue* Catalogue_du_module(HMODULE module);

// A named resource of the module, the name compared without regard to case;
// an integer resource (MAKEINTRESOURCE) is looked up by its decimal text.
const Ressource* Trouver_ressource(HMODULE module, LPCSTR nom, Genre_ressource genre);

// What GetProcAddress answers for a module's entry ("comctl32.dll",
// "InitCommonControlsEx"): the part of the layer that implements an entry
// registers it before the system asks for it.
void Enregistrer_procedure(const std::string& module, const std::string& nom, FARPROC procedure);
// Any function, without a cast at the caller (through void (*)(), which
// converts to every function pointer type without a warning).
template <class Fonction>
requires std::is_function_v<Fonction>
void Enregistrer_procedure(const std::string& module, const std::string& nom, Fonction* procedure) {
  Enregistrer_procedure(module, nom, reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(procedure)));
}

}  // namespace kelm_plateforme
