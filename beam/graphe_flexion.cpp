// Sampling of a result along the selected stretch into the beam's diagram,
// its extremes and the value at an abscissa.

#include "beam/graphe_flexion.h"

#include "beam/poutre_droite.h"

#include <algorithm>
#include <cmath>

// The floor of 1e-15 keeps the result above zero even for a diagram that is zero throughout.
double TGraphe::Extremum_absolu() const {
  const double e = std::max(std::abs(minimum), std::abs(maximum));
  return e < 1e-15 ? 1e-15 : e;
}

// Samples each selected element in turn, clears round-off from the values, then looks for the
// extremes. The previous diagram is lost, as the beam holds only one.
void TPoutre_droite::Calculer_graphe(std::int32_t code) {
  const double xa = Abscisse_debut(), xb = Abscisse_fin();
  graphe.Vider();
  graphe.nombre_courbes = code == code_resultat::contraintes ? 2 : 1;
  // About 700 steps cover the whole selected stretch, shared among the elements by length.
  const double pas = (xb - xa) / 700;
  for (std::int32_t e = 1; e <= elements.nombre; ++e) {
    const auto* el = elements.Element(e);
    if (!noeuds.Selectionne(el->noeud_1) || !noeuds.Selectionne(el->noeud_2)) continue;
    const double L = el->Longueur();
    // On a 7 m stretch the step is 0.01 m: a 1 m element gets 100 - 1 = 99 intervals, and a 5 m
    // one 499, cut to 200. The minimum of 4 also serves a stretch of zero length, where the
    // division is avoided.
    std::int32_t n = pas > 0 ? static_cast<std::int32_t>(std::nearbyint(L / pas)) - 1 : 4;
    n = std::clamp(n, 4, 200);
    const TSection* s = sections.Section(el->section);
    const double x0 = noeuds.Abscisse(el->noeud_1);
    // Both ends are sampled, so neighbouring elements each give a point at their common node and a
    // jump in shear or moment there is kept.
    for (std::int32_t j = 0; j <= n; ++j) {
      const double x = j * L / n;
      auto* p = new TPoint_graphe(x0 + x);
      switch (code) {
        case code_resultat::fleche:
        case code_resultat::rotation: p->valeur_1 = el->Valeurs_en_x(code, x); break;
        case code_resultat::effort_tranchant:
        case code_resultat::moment: p->valeur_1 = el->Efforts_en_x(code, x); break;
        default: {
          const double M = el->Efforts_en_x(code_resultat::moment, x);
          // A positive moment gives a positive stress at the bottom and a negative one at the top.
          // With M = 1000, both distances 0.1 and inertia 1e-5, they are 1e7 and -1e7. A missing
          // section or zero inertia gives 0 instead of a division by zero.
          const double bas = s && s->inertie != 0 ? M * s->v_inf / s->inertie : 0;
          const double haut = s && s->inertie != 0 ? -M * s->v_sup / s->inertie : 0;
          if (code == code_resultat::contraintes) {
            p->valeur_1 = bas;
            p->valeur_2 = haut;
          } else {
            p->valeur_1 = code == code_resultat::contrainte_superieure ? haut : bas;
          }
          break;
        }
      }
      graphe.Ajouter(p);
    }
  }
  if (graphe.nombre == 0) return;
  // A deflection sampled on a support is round-off, not a value to show as
  // the diagram's extreme.
  double plus_grand = 0;
  // The largest magnitude is found over both values before any is changed, so every point is
  // judged against the same reference.
  for (std::int32_t i = 1; i <= graphe.nombre; ++i)
    plus_grand = std::max({plus_grand, std::abs(graphe.Point(i)->valeur_1), std::abs(graphe.Point(i)->valeur_2)});
  for (std::int32_t i = 1; i <= graphe.nombre; ++i) {
    auto* p = graphe.Point(i);
    p->valeur_1 = Sans_residu(p->valeur_1, plus_grand);
    p->valeur_2 = Sans_residu(p->valeur_2, plus_grand);
  }
  graphe.minimum = graphe.maximum = graphe.Point(1)->valeur_1;
  graphe.x_minimum = graphe.x_maximum = xa;
  // The comparisons are strict, so among equal extremes the first one sampled keeps its abscissa.
  // With two curves the extremes cover both.
  for (std::int32_t i = 1; i <= graphe.nombre; ++i) {
    const auto* p = graphe.Point(i);
    for (std::int32_t c = 1; c <= graphe.nombre_courbes; ++c) {
      const double v = c == 1 ? p->valeur_1 : p->valeur_2;
      if (v < graphe.minimum) {
        graphe.minimum = v;
        graphe.x_minimum = p->x;
      }
      if (v > graphe.maximum) {
        graphe.maximum = v;
        graphe.x_maximum = p->x;
      }
    }
  }
}

// Recomputes the beam's diagram for this code, replacing the one held before.
double TPoutre_droite::Maximum(std::int32_t code) {
  Calculer_graphe(code);
  return std::max(std::abs(graphe.minimum), std::abs(graphe.maximum));
}

// Gives the index of the point left of X, or 0 with both values zero when no interval holds X. The
// beam's diagram is replaced by that of code.
std::int32_t TPoutre_droite::Valeur_en_x(std::int32_t code, double X, double& valeur_1, double& valeur_2) {
  valeur_1 = valeur_2 = 0;
  Calculer_graphe(code);
  for (std::int32_t i = 1; i < graphe.nombre; ++i) {
    const auto* a = graphe.Point(i);
    const auto* b = graphe.Point(i + 1);
    // The 1e-5 margin accepts an X lying on an end of the stretch despite rounding. The first
    // interval that fits is used, even if a later one also touches X.
    if (!(a->x - 1e-5 < X && X < b->x + 1e-5)) continue;
    if (b->x - a->x < 1e-9) return 0;
    // Linear between the two points: at X = 2.005 between 2.00 and 2.01, t is 0.5, and values 10
    // and 12 give 11.
    const double t = (X - a->x) / (b->x - a->x);
    valeur_1 = a->valeur_1 + t * (b->valeur_1 - a->valeur_1);
    valeur_2 = a->valeur_2 + t * (b->valeur_2 - a->valeur_2);
    return i;
  }
  return 0;
}
