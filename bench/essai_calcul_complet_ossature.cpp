// The tower's lines of the whole-run table alone, for a trial of them.
#include "bench/calculs_complets.h"

#include <cstdio>
#include <thread>

// Prints the frame lines as one table on stdout. hardware_concurrency may return 0 when the count
// is unknown, and one thread is then used. Without CalculiX its time is NaN, so the ratio prints
// as NaN too.
int main()
{
  const int fils = static_cast<int>(std::thread::hardware_concurrency());
  std::printf("%-26s %-9s %7s %9s %9s %7s %5s  %s | %s\n", "model", "run", "threads", "ours s", "ccx s",
              "ratio", "aim", "difference, answers", "note");
  for (const TLigne_calcul_complet& l : Calculs_complets_ossature(fils > 0 ? fils : 1))
    std::printf("%-26s %-9s %7d %9.3f %9.3f %7.3f %5.2f  %.2e, %s | %s\n", l.modele.c_str(), l.calcul.c_str(),
                l.fils, l.temps, l.temps_ccx, l.temps / l.temps_ccx, l.aim, l.ecart, l.reponse.c_str(),
                l.note.c_str());
  return 0;
}
