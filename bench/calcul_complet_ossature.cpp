#include "bench/calculs_complets.h"

// Stand-in until the frame's whole runs are written: no lines.
std::vector<TLigne_calcul_complet> Calculs_complets_ossature(int) { return {}; }
