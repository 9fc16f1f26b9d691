// Outside programs that tests use to read what the system writes (PDF, EMF,
// WMF, EPS, HP-GL). A test skips only when the program is not installed; when
// it is there and fails, the test fails with the program's own words.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace kelm_plateforme::outils {

struct Resultat_outil {
  int code = -1;  // exit status; -1 when it could not start or was killed
  std::string sortie;  // what it wrote on stdout and stderr, mixed
};

// True when the program is found on PATH.
bool Outil_present(const std::string& programme);

// Runs the program with its arguments (no shell), waits, and keeps its output.
Resultat_outil Lancer_outil(const std::vector<std::string>& arguments);

// Runs a program of the suite with extra environment variables, its output
// kept as above; code -1 when it had not ended after the seconds given (it
// is then killed).
Resultat_outil Lancer_programme(const std::vector<std::string>& arguments,
                                const std::map<std::string, std::string>& variables, int secondes);

}  // namespace kelm_plateforme::outils
