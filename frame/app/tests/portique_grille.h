#pragma once
// A plane frame model file of travees bays by etages storeys (6 m bays,
// 3.5 m storeys): columns in section 3, girders in section 2, the feet
// clamped, a wind load on the left column line. 50 by 50 gives 2,601 nodes
// and 5,050 beams, the size of frame the drawing must keep interactive.
// Written as grille.por in dossier, beside a kelmdat.ini that lifts the
// beam list's limit to the largest the model allows.

#include <fstream>
#include <string>

namespace kelm_essai {

inline bool Ecrire_portique_grille(const std::string& dossier, int travees, int etages) {
  {
    std::ofstream ini(dossier + "/kelmdat.ini");
    ini << "[ossatures]\nmax_poutres=7000\n";
    if (!ini.flush()) return false;
  }
  std::ofstream f(dossier + "/grille.por");
  const int par_niveau = travees + 1;
  auto noeud = [&](int t, int e) { return 1 + t + par_niveau * e; };
  f << "\n   KELM\n\n$debut du fichier\n$version\n6.15\n$SI unites\n$nom du fichier\ngrille.por\n"
       "$date\n01/01/2026\n$HEURE\n10/00/00\n$OSSATURE\nplane\n";
  f << "$noeuds ( " << par_niveau * (etages + 1) << " )\n";
  for (int e = 0; e <= etages; ++e)
    for (int t = 0; t <= travees; ++t) f << "   " << noeud(t, e) << ' ' << 6 * t << ' ' << 3.5 * e << " 0\n";
  f << "   0\n$poutres ( " << etages * (2 * travees + 1) << " )\n";
  int n = 0;
  for (int e = 0; e < etages; ++e) {
    for (int t = 0; t <= travees; ++t)
      f << "   " << ++n << " RIRI " << noeud(t, e) << ' ' << noeud(t, e + 1) << "  0 0 1  3 11\n";
    for (int t = 0; t < travees; ++t)
      f << "   " << ++n << " RIRI " << noeud(t, e + 1) << ' ' << noeud(t + 1, e + 1) << "  0 0 1  2 11\n";
  }
  f << "   0\n$SECTIONS\n";
  for (int s = 1; s <= 3; ++s) f << s << "\nTYPE QUELCONQUE\nAIRE 0.01\nIYY 1e-4\nIZZ 1e-4\nTORSION 1e-5\n///\n";
  f << "0\n$MATERIAUX\n 11\nNOM acier\nMOD 2.1e11\nPOI 0.3\nMAS 7850\nDIL 1.2e-5\nLIM 2.35e8\n///\n0\n";
  f << "$LIAISONS ( " << par_niveau << " )\n";
  for (int t = 0; t <= travees; ++t) f << "encastrement " << noeud(t, 0) << "\n";
  f << "///\n$CAS DE CHARGES\n1\nNOM vent\n";
  for (int e = 1; e <= etages; ++e) f << "FNOD " << noeud(0, e) << " 1000 0 0\n";
  f << "////\n$modes propres\nnombre 3\n////\n$maillage\n20\n$FIN DU FICHIER\n";
  return static_cast<bool>(f.flush());
}

}  // namespace kelm_essai
