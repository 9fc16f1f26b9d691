// Geometry points and their "$points" block.

#include "plane/modeller/points_geometrie.h"

#include "foundation/geometrie_plane.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/maillage/maillage.h"

#include <cmath>

// Tests points for nearness and for lying in a rectangle, and writes and reads the numbered list
// as text. Chercher goes through the list in order and relies on Proche, which changes the
// caller's coordinates only on a hit, so the lowest number wins even if a later point is nearer.
// Ecrire puts the key, the count and one line a point. Lire starts after the key and appends, so
// points read before a failure stay in the list.
bool TPoint::Proche(double& xp, double& yp, double tolerance) const {
  if (Distance(x, y, xp, yp) >= tolerance) return false;
  xp = x;
  yp = y;
  return true;
}

bool TPoint::Dans_rectangle(double x1, double y1, double x2, double y2) const {
  // Each product is negative only between the two bounds, whichever is larger: x = 2 between 5 and
  // 1 gives -3 * 1. On an edge it is 0, which counts as outside.
  return (x - x1) * (x - x2) < 0 && (y - y1) * (y - y2) < 0;
}

std::int32_t TPoints::Ajouter_point(double x, double y) { return Ajouter(new TPoint(x, y)); }

std::int32_t TPoints::Chercher(double& x, double& y, double tolerance) const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Point(i)->Proche(x, y, tolerance)) return i;
  return 0;
}

double TPoints::Distance(std::int32_t i, std::int32_t j) const {
  const TPoint* a = Point(i);
  const TPoint* b = Point(j);
  return (a && b) ? ::Distance(a->x, a->y, b->x, b->y) : 0;
}

std::int32_t TPoints::Nombre_noeuds_isoles() const {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) n += Point(i)->genre == 2 ? 1 : 0;
  return n;
}

void TPoints::Ecrire(TFichier_texte& f) const {
  f.Ecrire_ligne("$points");
  f.Ecrire_ligne(Entier_en_texte_court(nombre));
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TPoint* p = Point(i);
    f.Ecrire_ligne(Entier_en_champ(i, 4) + " " + Format_reel_fidele(18, p->x) + " " + Format_reel_fidele(18, p->y) +
                   " " + Entier_en_texte_court(p->genre) + " " + Format_reel_fidele(5, 2, p->coefficient));
  }
}

bool TPoints::Lire(TFichier_texte& f, std::string& erreur) {
  TLigne_fichier_texte ligne;
  std::int32_t n = -1;
  while (!f.Fin())
    if (ligne.Lire(f) > 0) break;
  if (!ligne.Mot_entier(1, n) || n < 0) {
    erreur = ligne.Texte();
    return false;
  }
  // Only the coordinates are scaled: 1500 in a file not in SI units becomes 1.5, while the
  // coefficient is kept as read.
  const double facteur = (Unites && !Unites->Fichier_en_SI) ? 0.001 : 1.0;
  for (std::int32_t k = 1; k <= n; ++k) {
    ligne.Effacer();
    while (!f.Fin())
      if (ligne.Lire(f) > 0) break;
    // The number read only has to be non-zero. Points are numbered by their order in the block.
    std::int32_t numero = 0;
    double x = 0, y = 0;
    std::int32_t genre = 0;
    double coefficient = 1.0;
    bool bon = ligne.Mot_entier(1, numero) && numero != 0 && ligne.Mot_reel(2, x) && ligne.Mot_reel(3, y) &&
               std::isfinite(x) && std::isfinite(y);
    // A line without exactly five words keeps kind 0 and coefficient 1.
    if (bon && ligne.nombre_mots == 5)
      bon = ligne.Mot_entier(4, genre) && ligne.Mot_reel(5, coefficient) && genre >= 0 && genre <= 2 &&
            coefficient > 0 && std::isfinite(coefficient);
    if (!bon) {
      erreur = ligne.Texte();
      return false;
    }
    auto* p = new TPoint(x * facteur, y * facteur);
    p->genre = genre;
    p->coefficient = coefficient;
    if (Ajouter(p) == 0) {
      erreur = ligne.Texte();
      return false;
    }
  }
  return true;
}
