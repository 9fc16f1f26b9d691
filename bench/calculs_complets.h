// One line of the whole-run table: a model and a run, timed in our program
// and in CalculiX on the same model, with the answers set side by side
// before the times mean anything.
#pragma once

#include <limits>
#include <string>
#include <vector>

struct TLigne_calcul_complet {
  std::string modele;  // "tower 2,500 nodes", "holed plate 54,000 eq."
  std::string calcul;  // "static", "10 modes"
  int fils = 1;  // threads given to both programs
  double temps = std::numeric_limits<double>::quiet_NaN();  // s, ours
  double temps_ccx = std::numeric_limits<double>::quiet_NaN();  // s, NaN without ccx
  // Largest relative difference of the compared answers (displacements or
  // frequencies), NaN when CalculiX did not run.
  double ecart = std::numeric_limits<double>::quiet_NaN();
  std::string reponse;  // what was compared, e.g. "top u 12.3 mm; f1 1.23 Hz"
  double aim = std::numeric_limits<double>::quiet_NaN();  // at most this times ccx
  std::string note;  // e.g. "ccx B31"
};

// Each model's runs, on 1 thread and on threads_max.
std::vector<TLigne_calcul_complet> Calculs_complets_ossature(int fils_max);
std::vector<TLigne_calcul_complet> Calculs_complets_plaque(int fils_max);
