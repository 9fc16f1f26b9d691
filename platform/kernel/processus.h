// Program launch for WinExecA, ShellExecuteA and WinHelpA: always an argument
// vector through posix_spawn, never a shell, so no character of a file name
// or a setting can change what is run.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace kelm_plateforme {

// The program that opens documents and addresses: KELM_OUVRIR when set (tests
// and unusual desktops), otherwise xdg-open.
std::string Programme_ouverture();

// Splits "command arguments file" as WinExecA receives it: the longest tail
// after a blank that names an existing file, else the tail from the first word
// that starts like a path ('/', '\', '.', '~', "X:"), is one argument; the
// command before it is split at blanks, double quotes grouping. The file
// argument is given as its resolved Linux path.
std::vector<std::string> Arguments_de_ligne(std::string_view ligne, bool* fichier_trouve = nullptr);

// The program's full path: as given when it holds a separator, else looked up
// in PATH; empty when it cannot be run.
std::string Trouver_programme(const std::string& programme);

// Starts argv (argv[0] a full path) in its own session without waiting; the
// child is reaped in the background. -1 on failure (errno set).
pid_t Lancer(const std::vector<std::string>& argv);
// How many of the programs it started are still running.
int Programmes_lances_en_cours();
// Lancer, then a short wait: false too when the program ended within it
// with a failure (an opener with no application for the file, an editor
// with no display), which would otherwise do nothing and say nothing.
inline constexpr int delai_echec_immediat_ms = 500;
bool Lancer_et_verifier(const std::vector<std::string>& argv);

// The HTML page of a help file ("...\\kelmframe.hlp"): help/<stem>.html in the
// help file's folder or in the program folder; empty when there is none.
std::string Page_aide(std::string_view fichier_aide);
// Its file:// address, at the anchor "contexte-<n>" for HELP_CONTEXT.
std::string Adresse_aide(const std::string& page, unsigned commande, unsigned long long donnees);

}  // namespace kelm_plateforme
