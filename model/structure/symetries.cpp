// Symmetry planes and their "$symetrie" block.

#include "model/structure/symetries.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

#include <cmath>

namespace {

// Keeps up to three symmetry planes in two parallel arrays and saves and reloads them as a block
// of text. Callers name a plane by its code, which Indice_plan turns into an index 0 to 2 shared
// by the arrays and the keywords, so their orders must agree. A node number above 0 is what marks
// a plane as set.
constexpr const char* mots_cles[3] = {"xys", "xzs", "yzs"};

// Index 0..2 of plane 41..43; -1 for any other code.
int Indice_plan(std::int32_t plan) { return (plan >= 41 && plan <= 43) ? plan - 41 : -1; }

}  // namespace

void TSymetries::Effacer() {
  for (int i = 0; i < 3; ++i) {
    noeud[i] = 0;
    coordonnee[i] = 0;
  }
}

void TSymetries::Fixer(std::int32_t plan, std::int32_t n, double c) {
  const int i = Indice_plan(plan);
  // An unknown plane code is ignored without a word and nothing changes.
  if (i < 0) return;
  noeud[i] = n;
  coordonnee[i] = c;
}

bool TSymetries::Existe() const { return noeud[0] > 0 || noeud[1] > 0 || noeud[2] > 0; }

std::int32_t TSymetries::Noeud_du_plan(std::int32_t plan) const {
  const int i = Indice_plan(plan);
  return i < 0 ? 0 : noeud[i];
}

double TSymetries::Coordonnee(std::int32_t plan) const {
  const int i = Indice_plan(plan);
  return i < 0 ? 0 : coordonnee[i];
}

bool TSymetries::Sur_un_plan(double tolerance, double x, double y, double z) const {
  // Listed z, y, x because plane 41 lies at a z, 42 at a y and 43 at an x.
  const double position[3] = {z, y, x};
  for (int i = 0; i < 3; ++i) {
    if (noeud[i] > 0 && std::fabs(coordonnee[i] - position[i]) < tolerance) return true;
  }
  return false;
}

void TSymetries::Ecrire(TFichier_texte& fichier) const {
  if (!Existe()) return;
  fichier.Ecrire_ligne("$symetrie");
  for (int i = 0; i < 3; ++i) {
    if (noeud[i] <= 0) continue;
    fichier.Ecrire_ligne(std::string(mots_cles[i]) + " " + Format_reel_fidele(13, coordonnee[i]) + " " +
                         std::to_string(noeud[i]));
  }
  fichier.Ecrire_ligne("////");
}

// Reads up to a line starting with "///", which the "////" of Ecrire satisfies. A plane the block
// does not name keeps its earlier values.
void TSymetries::Lire(TFichier_texte& fichier, std::int32_t version) {
  TLigne_fichier_texte ligne;
  while (!fichier.Fin()) {
    ligne.Lire(fichier);
    if (ligne.Commence_par("///")) break;
    for (int i = 0; i < 3; ++i) {
      if (!ligne.Commence_par(mots_cles[i])) continue;
      double c = 0;
      ligne.Mot_reel(2, c);
      // Before version 5 no node is read and 1 stands in, so the plane counts as set; from version
      // 5 an unreadable node gives 0, plane not set.
      std::int32_t n = 1;
      if (version >= 5 && !ligne.Mot_entier(3, n)) n = 0;
      noeud[i] = n;
      coordonnee[i] = c;
      break;
    }
  }
}
