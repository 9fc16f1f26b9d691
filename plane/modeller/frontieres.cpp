// Closed boundaries: loops of outline curves, oriented by nesting (outer
// loops counter-clockwise, holes clockwise), with the domain's area and
// perimeter.

#include "plane/modeller/geometrie.h"

#include "foundation/geometrie_plane.h"
#include "foundation/textes.h"
#include "foundation/outils_graphiques.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include <algorithm>
#include <cmath>

// Follows the loop from its first curve, matching end points, and returns its curves in order. It
// also writes the sens of the curves it visits, so a call changes the shared curves and not just
// the chain returned.
std::unique_ptr<TPolycourbe> TFrontiere::Courbes() const {
  auto chaine = std::make_unique<TPolycourbe>(geometrie);
  TCourbe* c = premiere_courbe;
  c->sens = sens;
  chaine->Ajouter(c);
  // A curve of type 9 makes a loop by itself, so no end points are followed.
  if (c->Type_ligne() == 9) return chaine;
  // With sens 1 a curve runs from point_1 to point_2, otherwise the other way. The walk ends when
  // bout, its moving end, comes back to depart.
  const std::int32_t depart = sens == 1 ? c->point_1 : c->point_2;
  std::int32_t bout = sens == 1 ? c->point_2 : c->point_1;
  const TCourbes& courbes = *geometrie->courbes;
  TCourbe* derniere = c;
  // One pass over the list may add several curves, but a curve that stands before its predecessor
  // in the list has to wait for the next pass.
  while (bout != depart) {
    bool avance = false;
    for (std::int32_t i = 1; i <= courbes.nombre && bout != depart; ++i) {
      TCourbe* k = courbes.Courbe(i);
      // The last curve added also ends at bout; without this test the walk would go straight back
      // along it.
      if (k == derniere || !k->Est_contour()) continue;
      if (k->point_1 == bout) {
        k->sens = 1;
        bout = k->point_2;
      } else if (k->point_2 == bout) {
        k->sens = 2;
        bout = k->point_1;
      } else {
        continue;
      }
      if (chaine->Ajouter(k) == 0) return chaine;
      derniere = k;
      avance = true;
    }
    // Every point carries 0 or 2 outline curves, so a loop always closes;
    // this only guards against a list changed under the walk.
    if (!avance) break;
  }
  return chaine;
}

void TFrontieres::Vider() {
  TObjets::Vider();
  aires.clear();
  aire = 0;
}

namespace {

// The loop as a closed polygon, arcs cut into small pieces.
std::vector<std::pair<double, double>> Polygone(const TPolycourbe& chaine) {
  std::vector<std::pair<double, double>> p;
  TPoints_2d liste(100);
  for (std::int32_t i = 1; i <= chaine.nombre; ++i) {
    const TCourbe* c = chaine.Courbe(i);
    // An arc becomes 64 chords; another curve counts as one straight piece.
    liste.Fixer_parametre(c->Est_arc() ? 64 : 1);
    c->Discretiser(c->sens, liste);
    // The last point is left out because the next curve starts there. A square thus gives 4
    // vertices, and the closing side is implied.
    for (std::int32_t k = 1; k < liste.nombre; ++k) {
      double x, y;
      liste.Point(k, x, y);
      p.emplace_back(x, y);
    }
  }
  return p;
}

// Even-odd test: counts the sides crossed to the right of the point. For the unit square and (0.5,
// 0.5), only the side x = 1 is crossed, so the point is inside. An empty polygon contains nothing.
bool Dans_polygone(const std::vector<std::pair<double, double>>& p, double x, double y) {
  bool dedans = false;
  const std::size_t n = p.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const auto [xi, yi] = p[i];
    const auto [xj, yj] = p[j];
    // The first condition skips horizontal sides, so the division never has a zero divisor.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) dedans = !dedans;
  }
  return dedans;
}

}  // namespace

// Returns false, with the list emptied, when there is no outline curve or when a point carries a
// number of outline ends other than 0 or 2. Such points are added to points_en_defaut when it is
// given.
bool TFrontieres::Construire(std::vector<std::int32_t>* points_en_defaut) {
  Vider();
  TCourbes& courbes = *geometrie->courbes;
  const std::int32_t np = geometrie->points->nombre;
  // Points are numbered from 1, so entry 0 stays unused.
  std::vector<std::int32_t> compte(static_cast<std::size_t>(np) + 1, 0);
  bool contour = false;
  for (std::int32_t i = 1; i <= courbes.nombre; ++i) {
    const TCourbe* c = courbes.Courbe(i);
    if (!c->Est_contour()) continue;
    contour = true;
    if (c->point_1 >= 1 && c->point_1 <= np) ++compte[static_cast<std::size_t>(c->point_1)];
    if (c->point_2 >= 1 && c->point_2 <= np) ++compte[static_cast<std::size_t>(c->point_2)];
  }
  bool bon = contour;
  for (std::int32_t p = 1; p <= np && contour; ++p) {
    const std::int32_t k = compte[static_cast<std::size_t>(p)];
    if (k != 0 && k != 2) {
      bon = false;
      if (points_en_defaut) points_en_defaut->push_back(p);
    }
  }
  if (!bon) return false;

  // marque is 0 for an outline curve not yet in a loop, 1 for a curve that is no outline and 2
  // once a loop has taken it.
  for (std::int32_t i = 1; i <= courbes.nombre; ++i)
    courbes.Courbe(i)->marque = courbes.Courbe(i)->Est_contour() ? 0 : 1;
  perimetre = 0;
  std::vector<std::vector<std::pair<double, double>>> polygones;
  for (std::int32_t i = 1; i <= courbes.nombre; ++i) {
    TCourbe* c = courbes.Courbe(i);
    // A curve still at 0 starts a new loop; marking the whole chain below keeps its other curves
    // from starting it again.
    if (c->marque != 0) continue;
    auto* f = new TFrontiere(geometrie, c);
    if (Ajouter(f) == 0) break;
    auto chaine = f->Courbes();
    aires.push_back(chaine->Aire());
    perimetre += chaine->Longueur();
    polygones.push_back(Polygone(*chaine));
    for (std::int32_t k = 1; k <= chaine->nombre; ++k) chaine->Courbe(k)->marque = 2;
  }

  // The largest loop first (the earliest among equals).
  std::size_t grande = 0;
  for (std::size_t i = 1; i < aires.size(); ++i)
    if (std::fabs(aires[i]) > std::fabs(aires[grande])) grande = i;
  // The list, aires and polygones are swapped together, because loop i is read at index i - 1 in
  // both arrays.
  if (grande != 0) {
    Classkelm* a = Element(1);
    Classkelm* b = Element(static_cast<std::int32_t>(grande) + 1);
    Placer(1, b);
    Placer(static_cast<std::int32_t>(grande) + 1, a);
    std::swap(aires[0], aires[grande]);
    std::swap(polygones[0], polygones[grande]);
  }

  // A loop inside an odd number of others is a hole.
  aire = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    // One vertex stands for the whole loop, which supposes that loops do not cross. Direction does
    // not matter to the test, so the polygons stay valid when a loop is reversed below.
    const auto& poly = polygones[static_cast<std::size_t>(i - 1)];
    std::int32_t profondeur = 0;
    if (!poly.empty())
      for (std::int32_t j = 1; j <= nombre; ++j)
        if (j != i && Dans_polygone(polygones[static_cast<std::size_t>(j - 1)], poly[0].first, poly[0].second))
          ++profondeur;
    double& a = aires[static_cast<std::size_t>(i - 1)];
    const bool trou = profondeur % 2 == 1;
    // Outer areas must be positive and holes negative. A 10 by 10 square with a 2 by 2 hole first
    // measured as +4 has the hole reversed to -4, for a total of 96. Only the loop's sens changes
    // here; its curves take theirs at the next call of Courbes.
    if ((trou && a > 0) || (!trou && a < 0)) {
      Frontiere(i)->sens = 2;
      a = -a;
    }
    aire += a;
  }
  return true;
}

bool TFrontieres::Construire(TFenetre_principale& fenetre) {
  std::vector<std::int32_t> defauts;
  if (Construire(&defauts)) return true;
  // Points at fault are marked with arrows if there is a drawing. With no outline curve the list
  // is empty, and only the beep and the message remain.
  if (fenetre.Dessin) {
    const double r = 4 * fenetre.Dessin->Hauteur_caractere();
    for (std::int32_t p : defauts)
      if (const TPoint* pt = geometrie->points->Point(p)) fenetre.Dessin->Fleche_angle(nullptr, 121, pt->x, pt->y, r);
  }
  Bip();
  fenetre.Ecrire_message(Message_numero(1757));
  return false;
}

std::int32_t TFrontieres::Premier_noeud() const {
  // Boundary 1 is the largest loop, placed first by Construire. The result is 0 when there is no
  // boundary, no first curve or no limit for it.
  const TFrontiere* f = Frontiere(1);
  if (!f || !f->premiere_courbe) return 0;
  const TLimite_de_zone_dao* l = geometrie->limites->Limite(f->premiere_courbe->limite);
  return l ? l->premier_noeud : 0;
}
