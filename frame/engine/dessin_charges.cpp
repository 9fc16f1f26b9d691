// Loads, supports and masses drawn over the frame.

#include "frame/engine/dessin_charges.h"

#include "frame/engine/charges.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/parametres_dessin.h"
#include "model/ossature/poutres.h"
#include "model/ossature/ressorts.h"
#include "shell/fenetre_principale.h"

#include <cmath>
#include <numbers>

namespace {

constexpr std::int32_t couleur_force = 12;

double Norme(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// Numbers start at 1. A number out of range, an absent node and a hidden node all give null, on
// which the callers draw nothing.
const TNoeud_ossature* Noeud_visible(const TOssature& o, std::int32_t n) {
  if (n < 1 || n > o.Noeuds->nombre) return nullptr;
  const TNoeud_ossature* p = o.Noeuds->Noeud(n);
  return p && p->visible ? p : nullptr;
}

const TPoutre* Poutre_visible(const TOssature& o, std::int32_t n) {
  if (n < 1 || n > o.Poutres->nombre) return nullptr;
  const TPoutre* p = o.Poutres->Poutre(n);
  return p && p->Active() && p->visible ? p : nullptr;
}

// A vector of the beam's local axes in global axes: the local frame's rows
// are the local axes, so the global vector is their combination.
void Vers_global(const TPoutre& p, double (&v)[3]) {
  double R[9];
  p.Repere_local(R, 0);
  // The components are copied first because v is overwritten while the sums still need the old
  // values.
  const double l[3] = {v[0], v[1], v[2]};
  for (int j = 0; j < 3; ++j) v[j] = R[j] * l[0] + R[3 + j] * l[1] + R[6 + j] * l[2];
}

void Projeter(const TFenetre_dessin& f, const double (&p)[3], double& u, double& v) {
  f.Repere->Projeter(p[0], p[1], p[2], u, v);
}

}  // namespace

// Null comes back for a missing window and also when its drawing is of another type; Maxima and
// Dessiner of the load case then do nothing.
TDessin_charges* Dessin_charges(const TFenetre_principale* fenetre) {
  return fenetre ? dynamic_cast<TDessin_charges*>(fenetre->Dessin) : nullptr;
}

// ---------------------------------------------------------------- loads

void TCharge::Dessiner(TDessin_charges& f, HDC dc) const {
  const TOssature* o = Ossature_courante;
  if (!o) return;
  const TNoeud_ossature* noeud = nullptr;
  const TPoutre* poutre = nullptr;
  if (Charge_nodale()) {
    noeud = Noeud_visible(*o, cible);
    if (!noeud) return;
  } else {
    // Any load that is not nodal needs a visible, active beam, so one with target 0 ends here
    // undrawn.
    poutre = Poutre_visible(*o, cible);
    if (!poutre) return;
  }
  const double h = f.Hauteur_caractere();
  // S is the drawn length of the largest force. With a maximum of 20, a force of 5 gets a quarter
  // of S.
  const double S = h * o->Parametres_dessin->Echelle_force;
  const bool local = !En_repere_global();
  double P[3] = {};
  if (noeud) noeud->Coordonnees(P[0], P[1], P[2]);
  else if (genre == charge_force_travee || genre == charge_couple_travee)
    poutre->Point_a_abscisse(d[6], P[0], P[1], P[2]);
  switch (genre) {
    case charge_force_noeud:
    case charge_force_travee: {
      double F[3] = {d[0], d[1], d[2]};
      const double n = Norme(F);
      if (n < 1e-7) return;
      // The maximum is raised before it divides, so a load drawn on its own never exceeds length
      // S, and the divisor is at least 1e-7. The norm can be taken before the change to global
      // axes because a rotation keeps lengths.
      if (n > f.Force_maximale) f.Force_maximale = n;
      if (local && poutre) Vers_global(*poutre, F);
      const double k = S / f.Force_maximale;
      // A lies behind the loaded point, against the force, so that the symbol runs from A to P in
      // the direction of the force.
      const double A[3] = {P[0] - k * F[0], P[1] - k * F[1], P[2] - k * F[2]};
      double ua, va, ub, vb;
      Projeter(f, A, ua, va);
      Projeter(f, P, ub, vb);
      f.Symbole_cercle(dc, couleur_force, couleur_force, ua, va, ub, vb);
      break;
    }
    case charge_couple_noeud:
    case charge_couple_travee: {
      double u, v;
      Projeter(f, P, u, v);
      // Only a plane frame shows the sign of the couple, by mirrored angles taken from its z
      // component. Other problem types use the same symbol for both signs.
      const bool inverse = o->Type_de_probleme == TOssature::portique_plan && d[2] < 0;
      const double pi = std::numbers::pi;
      f.Symbole_encastrement(dc, couleur_force, couleur_force, u, v, 6 * h, inverse ? 4 * pi / 5 : pi / 5,
                             inverse ? -pi / 2 : pi / 2);
      break;
    }
    case charge_uniforme:
    case charge_lineaire:
    case charge_partielle:
    case charge_verticale: {
      const double L = poutre->Longueur();
      double A[3] = {d[0], d[1], d[2]}, B[3] = {d[3], d[4], d[5]};
      if (genre == charge_verticale) {
        double cx, cy, cz;
        poutre->Cosinus_directeurs(cx, cy, cz);
        const double q = d[0];
        A[0] = A[1] = A[2] = 0;
        // The intensity is reduced to the beam's horizontal projection: with cx = 0.5, q = -10
        // becomes -5 along y, and an upright beam gets 0. Outside plane frames the load goes along
        // z and both horizontal cosines count.
        if (o->Type_de_probleme == TOssature::portique_plan) A[1] = std::fabs(cx) * q;
        else A[2] = std::sqrt(cx * cx + cy * cy) * q;
      }
      // Kinds with a single vector repeat it at the far end, so the interpolation below gives a
      // constant intensity.
      if (genre == charge_uniforme || genre == charge_verticale)
        for (int j = 0; j < 3; ++j) B[j] = A[j];
      // The vertical load was just built in global axes and must not be turned a second time.
      if (local && genre != charge_verticale) {
        Vers_global(*poutre, A);
        Vers_global(*poutre, B);
      }
      // By default the row of arrows stops short of both ends: for L = 6 it runs from 0.402 to
      // 5.598. A partial load uses its own two abscissas instead.
      double a1 = 0.067 * L, a2 = 0.933 * L;
      if (genre == charge_partielle) {
        a1 = d[6];
        a2 = d[7];
      }
      for (const double* v : {A, B})
        if (Norme(v) > f.Intensite_maximale) f.Intensite_maximale = Norme(v);
      const double k = 0.5 * S / f.Intensite_maximale;
      // Eight arrows divide the loaded length into seven equal steps, and position and vector vary
      // together. From 0 at a1 to -14 at a2, arrow i = 3 carries -6.
      for (int i = 0; i <= 7; ++i) {
        double Q[3];
        poutre->Point_a_abscisse(a1 + i * (a2 - a1) / 7, Q[0], Q[1], Q[2]);
        double D[3];
        for (int j = 0; j < 3; ++j) D[j] = Q[j] - k * (A[j] + i * (B[j] - A[j]) / 7);
        double u1, v1, u2, v2;
        Projeter(f, D, u1, v1);
        Projeter(f, Q, u2, v2);
        // Arrows with no length on screen are skipped, as at the zero end of a triangular load or
        // when the vector is seen end-on.
        if (std::hypot(u2 - u1, v2 - v1) > 1e-9) f.Cote_simple(dc, 101, u1, v1, u2, v2);
      }
      break;
    }
    case charge_couple_reparti: {
      const double t = 3 * h;
      for (int i = 0; i <= 7; ++i) {
        double Q[3], u, v;
        poutre->Point_a_abscisse(d[6] + i * (d[7] - d[6]) / 7, Q[0], Q[1], Q[2]);
        Projeter(f, Q, u, v);
        // The two offset points lie at distance t from the beam point, 60 degrees either side of
        // the screen's u axis. The size depends on the character height only, not on the couple.
        const double c = std::sqrt(3.0) / 2;
        f.Cote_decalee_simple(dc, 101, true, u, v, u + 0.5 * t, v + c * t, u + 0.5 * t, v - c * t);
      }
      break;
    }
    case charge_temperature_poutre: poutre->Tracer(f, dc, 124); break;
    default: break;
  }
}

// Erasing repeats the drawing in the other colour mode, then restores colour. The arrows only fall
// on the old ones if the window's maxima have not changed since the load was drawn.
void TCharge::Effacer(TDessin_charges& f) const {
  f.Noir_et_blanc();
  Dessiner(f, nullptr);
  f.Couleur();
}

void TCas_de_charges::Maxima(double facteur) const {
  TDessin_charges* f = Dessin();
  if (!f) return;
  // A negative factor reverses the loads but not their size, so -1.5 raises the scales as 1.5
  // does. The maxima are never lowered here, and couples do not count.
  const double a = std::fabs(facteur);
  auto elever = [](double& maximum, double v) {
    if (v > maximum) maximum = v;
  };
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TCharge& c = *Charge(i);
    switch (c.genre) {
      case charge_force_noeud:
      case charge_force_travee: elever(f->Force_maximale, Norme(c.d) * a); break;
      case charge_uniforme:
      case charge_lineaire:
      case charge_partielle:
        elever(f->Intensite_maximale, Norme(c.d) * a);
        elever(f->Intensite_maximale, Norme(c.d + 3) * a);
        break;
      // The full intensity is used, without the beam's slope, so it is an upper bound for what
      // Dessiner projects.
      case charge_verticale: elever(f->Intensite_maximale, std::fabs(c.d[0] * a)); break;
      default: break;
    }
  }
}

void TCas_de_charges::Dessiner(HDC dc) const {
  TDessin_charges* f = Dessin();
  if (!f) return;
  // The maxima are reset, then raised over the whole case, before the first load is drawn.
  // Otherwise a larger load later in the list would change the scale after smaller ones had been
  // drawn.
  f->Initialiser_maxima();
  Maxima(1.0);
  for (std::int32_t i = 1; i <= nombre; ++i) Charge(i)->Dessiner(*f, dc);
}

TDessin_charges* TCas_de_charges::Dessin() const { return Dessin_charges(Proprietaire); }

// ---------------------------------------------------------------- supports

void TLiaison_ossature::Dessiner(TFenetre_dessin& f, HDC dc) const {
  const TOssature* o = Ossature_courante;
  if (!o) return;
  const TNoeud_ossature* p = Noeud_visible(*o, noeud);
  if (!p) return;
  const double h = f.Hauteur_caractere();
  double u, v;
  p->Point_ecran(f, u, v);
  if (genre >= 1 && genre <= 3) {
    const std::int32_t k = o->Reperes->Indice_noeud(noeud);
    // Without a local frame at the node the triangle is built in space: its tip is at the node and
    // its base 1.6 s back along the blocked axis. Kind 2 sets the base back along y and spreads it
    // along x; kinds 1 and 3 spread it along y.
    if (k == 0) {
      const double s = f.Longueur_monde(3);
      const int axe = genre - 1;
      const int travers = genre == 2 ? 0 : 1;
      double N[3];
      p->Coordonnees(N[0], N[1], N[2]);
      double B1[3] = {N[0], N[1], N[2]}, B2[3] = {N[0], N[1], N[2]};
      B1[axe] -= 1.6 * s;
      B2[axe] -= 1.6 * s;
      B1[travers] -= s;
      B2[travers] += s;
      double u1, v1, u2, v2;
      Projeter(f, B1, u1, v1);
      Projeter(f, B2, u2, v2);
      f.Triangle_plein(dc, 12, 12, u, v, u1, v1, u2, v2);
    } else if (o->Type_de_probleme == TOssature::portique_plan) {
      const TChangement_repere& r = *o->Reperes->Repere(k);
      const double* a = genre == 1 ? r.Axe_x : r.Axe_y;
      double du, dv;
      f.Repere->Projeter(a[0], a[1], a[2], du, dv);
      const double n = std::hypot(du, dv);
      // An axis seen end-on has no direction on screen and could not be normalised, so nothing is
      // drawn.
      if (n < 1e-12) return;
      du /= n;
      dv /= n;
      const double s = 2 * h;
      // The base centre lies 1.7 s behind the node along the projected axis, and (-dv, du) is the
      // perpendicular that spreads it. With h = 1 the base is 3.4 back and 4 wide.
      const double cu = u - 1.7 * s * du, cv = v - 1.7 * s * dv;
      f.Triangle_plein(dc, 12, 12, u, v, cu - s * dv, cv + s * du, cu + s * dv, cv - s * du);
    } else {
      f.Marque_carree(dc, 121, u, v, h);
    }
  } else if (genre == 30) {
    f.Cercle(dc, 12, 12, u, v, 1.3 * 2 * h);
  } else if (genre == 31) {
    f.Rectangle_plein(dc, 12, 12, u - 2 * h, v - 2 * h, u + 2 * h, v + 2 * h);
  } else {
    f.Carre(dc, 124, u, v, 2 * h);
  }
}

// The symbol is found again from the node and the character height, so erase before moving or
// hiding the node, or the old mark stays.
void TLiaison_ossature::Effacer(TFenetre_dessin& f) const {
  f.Noir_et_blanc();
  Dessiner(f, nullptr);
  f.Couleur();
}

void TLiaisons_ossature::Dessiner(TFenetre_dessin& f, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Liaison(i)->Dessiner(f, dc);
}

// ---------------------------------------------------------------- masses

void TMasse::Dessiner(TFenetre_dessin& f, HDC dc) const {
  const TOssature* o = Ossature_courante;
  if (!o) return;
  // The kind decides how the target is read: a node number for 1, a beam number for 2. Other kinds
  // draw nothing.
  if (genre == 1) {
    const TNoeud_ossature* p = Noeud_visible(*o, cible);
    if (!p) return;
    double u, v;
    p->Point_ecran(f, u, v);
    f.Fleche_angle(dc, 114, u, v, 2 * f.Hauteur_caractere());
  } else if (genre == 2) {
    if (const TPoutre* p = Poutre_visible(*o, cible)) p->Tracer(f, dc, 114);
  }
}

// As with the supports, the redraw covers the old mark only while the target is still visible and
// in the same place.
void TMasse::Effacer(TFenetre_dessin& f) const {
  f.Noir_et_blanc();
  Dessiner(f, nullptr);
  f.Couleur();
}

void TMasses::Dessiner(TFenetre_dessin& f, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Masse(i)->Dessiner(f, dc);
}
