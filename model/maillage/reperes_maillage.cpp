// Local frames at mesh nodes and their "$repere" block.

#include "model/maillage/reperes_maillage.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/structure/erreur_format.h"
#include "model/maillage/maillage.h"

#include <cmath>

// Holds local frames at mesh nodes, each a direction (c, s) scaled to unit length on construction:
// (3, 4) becomes (0.6, 0.8). The list finds a frame by node number and applies its matrix, or the
// transpose, to a vector in place. The text block carries node, c and s but not genre, so reading
// takes genre from the mesh, whose nodes and problem type must be set beforehand.
TChangement_repere_maillage::TChangement_repere_maillage(std::int32_t genre_, double c_, double s_, std::int32_t noeud_)
    : noeud(noeud_), genre(genre_) {
  const double l = std::hypot(c_, s_);
  if (l < 1e-30) {
    c = 0;
    s = 0;
  } else {
    c = c_ / l;
    s = s_ / l;
  }
}

// Genre 4 turns components 2 and 3 and leaves the first alone; the others turn 1 and 2 and leave
// the third. With a null pair the turned components become zero.
void TChangement_repere_maillage::Matrice_rotation(double (&R)[3][3]) const {
  if (genre == 4) {
    const double r[3][3] = {{1, 0, 0}, {0, c, s}, {0, -s, c}};
    std::copy(&r[0][0], &r[0][0] + 9, &R[0][0]);
  } else {
    const double r[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    std::copy(&r[0][0], &r[0][0] + 9, &R[0][0]);
  }
}

void TChangement_repere_maillage::Matrice_transposee(double (&Rt)[3][3]) const {
  double R[3][3];
  Matrice_rotation(R);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) Rt[i][j] = R[j][i];
}

std::int32_t TChangements_repere_maillage::Ajouter_repere(TChangement_repere_maillage* r) {
  const std::int32_t i = Indice_noeud(r->noeud);
  return i > 0 ? Remplacer(i, r) : Ajouter(r);
}

std::int32_t TChangements_repere_maillage::Indice_noeud(std::int32_t n) const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Repere(i)->noeud == n) return i;
  return 0;
}

namespace {
void Appliquer(const double (&R)[3][3], double (&v)[3]) {
  // Each result needs all three old components, so v is overwritten once w is complete.
  double w[3];
  for (int i = 0; i < 3; ++i) w[i] = R[i][0] * v[0] + R[i][1] * v[1] + R[i][2] * v[2];
  std::copy(w, w + 3, v);
}
}  // namespace

void TChangements_repere_maillage::Vers_global(std::int32_t n, double (&v)[3]) const {
  const std::int32_t i = Indice_noeud(n);
  if (i == 0) return;
  double R[3][3];
  Repere(i)->Matrice_rotation(R);
  Appliquer(R, v);
}

void TChangements_repere_maillage::Vers_local(std::int32_t n, double (&v)[3]) const {
  const std::int32_t i = Indice_noeud(n);
  if (i == 0) return;
  double R[3][3];
  Repere(i)->Matrice_transposee(R);
  Appliquer(R, v);
}

void TChangements_repere_maillage::Ecrire(TFichier_texte& f) const {
  if (nombre == 0) return;
  f.Ecrire_ligne("$repere");
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TChangement_repere_maillage* r = Repere(i);
    f.Ecrire_ligne(Entier_en_champ(r->noeud, 3) + " " + Format_reel_fidele(14, r->c) + " " +
                   Format_reel_fidele(14, r->s));
  }
  f.Ecrire_ligne("  0");
}

// Does not look for the "$repere" line, so the caller must already have passed it. Stops at node 0
// or at the end of the file; a node listed twice keeps its last frame.
bool TChangements_repere_maillage::Lire(TFichier_texte& f, std::string* refusee) {
  Vider();
  TLigne_fichier_texte ligne;
  while (!f.Fin()) {
    if (ligne.Lire(f) == 0) continue;
    std::int32_t n = 0;
    if (!ligne.Mot_entier(1, n)) {
      Vider();
      Erreur_format_ligne(ligne.Texte(), refusee);
      return false;
    }
    if (n == 0) break;
    double c = 0, s = 0;
    // Without a mesh the limit is 0, so any non-zero node is refused.
    const std::int32_t nombre_noeuds = maillage ? maillage->noeuds->nombre : 0;
    // NaN and infinity must stop here: the constructor's 1e-30 test would let them through.
    if (n < 0 || n > nombre_noeuds || !ligne.Mot_reel(2, c) || !ligne.Mot_reel(3, s) || !std::isfinite(c) ||
        !std::isfinite(s)) {
      Vider();
      Erreur_format_ligne(ligne.Texte(), refusee);
      return false;
    }
    Ajouter_repere(new TChangement_repere_maillage(maillage ? maillage->Type_de_probleme : 0, c, s, n));
  }
  return true;
}
