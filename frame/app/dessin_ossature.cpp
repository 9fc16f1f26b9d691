// The frame model drawn by mode; result modes belong to the results layer.

#include "frame/app/dessin_ossature.h"

#include "foundation/outils_graphiques.h"
#include "model/noeuds_ossature.h"
#include "model/ossature.h"
#include "model/poutres.h"
#include "model/reperes_maillage.h"
#include "model/ressorts.h"
#include "model/sections_poutres.h"
#include "model/symetries.h"

#include <algorithm>
#include <cmath>

bool Mode_en_perspective(std::int32_t mode) {
  return mode == 60 || mode == 61 || mode == 62 || mode == 63 || mode == 64 || mode == 66;
}

TDessin_ossature::TDessin_ossature(TWindowsObject* proprietaire, TLiaisons_ossature& liaisons_,
                                   TCas_de_charges& cas_, TMasses& masses_)
    : TFenetre_dessin(proprietaire, "", 100, 100), liaisons(liaisons_), cas(cas_), masses(masses_) {
  Repere->Initialiser(TOssature::portique_plan);
  Initialiser_echelle();
}

void TDessin_ossature::Preparer() {
  TOssature* o = Ossature_courante;
  if (!o) return;
  // Without a valid viewing box everything is shown.
  for (std::int32_t i = 1; i <= o->Noeuds->nombre; ++i) o->Noeuds->Noeud(i)->visible = true;
  for (std::int32_t i = 1; i <= o->Poutres->nombre; ++i) o->Poutres->Poutre(i)->visible = true;
}

void TDessin_ossature::Echelle_initiale() {
  TOssature* o = Ossature_courante;
  if (!o || o->Noeuds->nombre == 0) {
    Initialiser_echelle();
    return;
  }
  o->Noeuds->Cadrer(*this);
}

void TDessin_ossature::Dessiner_axes(HDC dc) {
  const TOssature& o = *Ossature_courante;
  auto segment = [&](std::int32_t plume, double x1, double y1, double z1, double x2, double y2, double z2) {
    double u1, v1, u2, v2;
    Repere->Projeter(x1, y1, z1, u1, v1);
    Repere->Projeter(x2, y2, z2, u2, v2);
    Segment_coupe(dc, plume, u1, v1, u2, v2);
  };
  const double loin = 100000;
  segment(152, 0, 0, 0, loin, 0, 0);
  segment(152, 0, 0, 0, 0, loin, 0);
  segment(152, 0, 0, 0, 0, 0, loin);
  if (o.Symetries->Active(41)) {
    const double c = o.Symetries->Coordonnee(41);
    segment(123, 0, 0, c, loin, 0, c);
    segment(123, 0, 0, c, 0, loin, c);
  }
  if (o.Symetries->Active(42)) {
    const double c = o.Symetries->Coordonnee(42);
    segment(123, 0, c, 0, loin, c, 0);
    segment(123, 0, c, 0, 0, c, loin);
  }
  if (o.Symetries->Active(43)) {
    const double c = o.Symetries->Coordonnee(43);
    segment(123, c, 0, 0, c, loin, 0);
    segment(123, c, 0, 0, c, 0, loin);
  }
  // The triad in the lower-left corner.
  const double L = 6 * Hauteur_caractere();
  const double x0 = Xmin + 2 * L, y0 = Ymin + 2 * L;
  const double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const double etiquette[3] = {2, 1.5, 1.5};
  const char* noms[3] = {"x", "y", "z"};
  for (int k = 0; k < 3; ++k) {
    double u, v;
    Repere->Projeter(L * axes[k][0], L * axes[k][1], L * axes[k][2], u, v);
    Segment(dc, 111, x0, y0, x0 + u, y0 + v);
    const double e = etiquette[k] * L;
    Repere->Projeter(e * axes[k][0], e * axes[k][1], e * axes[k][2], u, v);
    Texte(dc, 151, x0 + u, y0 + v, 0, 0.5 * L, 0.33 * L, noms[k]);
  }
}

void TDessin_ossature::Dessiner_subdivisions(HDC dc) {
  const TOssature& o = *Ossature_courante;
  o.Noeuds->Dessiner(*this, dc);
  const double s = 0.5 * Hauteur_caractere();
  for (std::int32_t i = 1; i <= o.Poutres->nombre; ++i) {
    const TPoutre& p = *o.Poutres->Poutre(i);
    if (!p.Active() || !p.visible) continue;
    p.Tracer(*this, dc, 101);
    const std::int32_t n = p.Subdivisions;
    const double L = p.Longueur();
    for (std::int32_t k = 1; k < n; ++k) {
      double x, y, z, u, v;
      p.Point_a_abscisse(k * L / n, x, y, z);
      Repere->Projeter(x, y, z, u, v);
      Croix(dc, 151, u, v, s);
    }
  }
}

void TDessin_ossature::Dessiner_logos(HDC dc) {
  TOssature& o = *Ossature_courante;
  double plus_grande = 0;
  for (std::int32_t n = 1; n <= TSections_poutres::nombre_sections; ++n) {
    if (o.Poutres->Section_utilisee(n)) plus_grande = std::max(plus_grande, o.Sections->Section(n)->Valeur_logo());
  }
  o.Poutres->Dimension_reference = std::max(plus_grande, 1e-6);
  for (std::int32_t i = 1; i <= o.Poutres->nombre; ++i) {
    const TPoutre& p = *o.Poutres->Poutre(i);
    if (p.visible && p.Visible_dans_fenetre(*this)) p.Dessiner_section(*this, dc, 131);
  }
}

void TDessin_ossature::Peindre(HDC dc) {
  TOssature* o = Ossature_courante;
  if (!o) return;
  Curseur_attente();
  // Section views of a plane frame are shown in perspective.
  if (Mode != Mode_precedent && o->Type_de_probleme == TOssature::portique_plan) {
    if (Mode_en_perspective(Mode)) {
      Repere->Orienter(30, 30);
      Echelle_initiale();
    } else if (Mode_en_perspective(Mode_precedent)) {
      Repere->Orienter(0, 0);
      Echelle_initiale();
    }
  }
  if (o->Noeuds->nombre > 0) {
    Dessiner_axes(dc);
  } else {
    Ecrire_entete(dc);
  }
  TPoutres& poutres = *o->Poutres;
  switch (Mode) {
    case 1: Dessiner_subdivisions(dc); break;
    case 5:
    case 6:
    case 7:
      poutres.Dessiner(*this, dc, 154);
      if (Mode != 7) {
        poutres.Ecrire_numeros(*this, dc);
        o->Ressorts->Ecrire_numeros(*this, dc);
      }
      if (Mode != 6) o->Noeuds->Ecrire_numeros(*this, dc);
      break;
    case 8:
    case 12:
    case 13:
    case 14:
      poutres.Dessiner(*this, dc, 151);
      o->Ressorts->Dessiner(*this, dc);
      if (Mode == 13) o->Noeuds->Dessiner(*this, dc);
      break;
    case 10: poutres.Dessiner_par_materiau(*this, dc); break;
    case 60:
      Dessiner_logos(dc);
      o->Ressorts->Dessiner(*this, dc);
      break;
    case 61:
    case 62:
    case 63: poutres.Dessiner_tout(*this, dc); break;
    case 64: poutres.Dessiner_reperes(*this, dc); break;
    case 65:
      poutres.Dessiner_tout(*this, dc);
      o->Ressorts->Dessiner(*this, dc);
      break;
    default: break;
  }
  o->Reperes->Dessiner(*this, dc);
  Ecrire_mode_precedent(Mode);
  Curseur_normal();
}
