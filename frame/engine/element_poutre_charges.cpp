// Beam element: the resultant of a span load beyond a point, the fixed-end
// forces by the same flexibility method as the stiffness, and the internal
// forces at points of the beam.

#include "frame/engine/charges.h"
#include "frame/engine/element_poutre.h"

#include "foundation/types_calcul.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A zero divisor gives 0 instead of infinity, so a term with no area, inertia or flexibility
// integral simply drops out. The test is exact: a tiny nonzero divisor still divides.
double Sur(double a, double b) { return b != 0 ? a / b : 0; }

// Resultant R and its moment M about the start of a linear stretch of length
// d, from qa at the start to qb at the end. The moment is kept apart from the
// resultant: opposite end values have no resultant but still a moment.
void Trapeze(double qa, double qb, double d, double& R, double& M) {
  R = d * (qb + qa) / 2;
  // With qa = 0, qb = 6 and d = 2, R is 6 and M is 4 * 12 / 6 = 8, so the resultant acts at 8 / 6
  // = 1.33, two thirds along the stretch.
  M = d * d * (2 * qb + qa) / 6;
}

// The list's loads, each weight replaced by the element's own load.
template <typename F>
void Pour_chaque_charge(const TElement_poutre& e, const TListe_charges& charges, F&& faire) {
  for (std::int32_t i = 1; i <= charges.nombre; ++i) {
    const TCharge* c = charges.Charge(i);
    if (c->genre == charge_poids) {
      // The replacement load lives only for this call of faire, so a callback must not keep its
      // address.
      const std::unique_ptr<TCharge> poids(e.Poids_propre(c->d[0]));
      faire(*poids);
    } else {
      faire(*c);
    }
  }
}

}  // namespace

// Builds a load per unit volume in local axes; Forces_encastrement multiplies it by the area at
// each Gauss point, so the area must not be applied here. The callers in this code take ownership
// of the returned load. Without calculation parameters gravity falls back to 10, and without a
// material the load is zero.
TCharge* TElement_poutre::Poids_propre(double facteur) const {
  const double rho = materiau ? materiau->Propriete(3) : 0;
  const double g = Parametres_calcul ? Parametres_calcul->acceleration_pesanteur : 10;
  const double p = -rho * g * facteur;
  // Gravity acts along the negative second global axis for problem type 7 and along the negative
  // third one otherwise, for a positive factor.
  const double global[3] = {0, type_de_probleme == 7 ? p : 0, type_de_probleme == 7 ? 0 : p};
  double local[3];
  for (int i = 0; i < 3; ++i)
    local[i] = repere[3 * i] * global[0] + repere[3 * i + 1] * global[1] + repere[3 * i + 2] * global[2];
  return TCharge::Create_poids_propre(local);
}

// Gives in r the three forces and three moments, about the point X, of the part of the load lying
// between X and the end of the whole beam. The same routine serves the total resultant at X = 0,
// the flexibility integrals and the internal forces, so a change of sign here must be carried to
// all of them.
void TElement_poutre::Forces_encastrement(const TCharge& c, double X, Efforts& r) const {
  // The cases return early and fill only the components they have, so the others, such as the
  // twist r[3] of a transverse load, must already be zero.
  for (double& x : r) x = 0;
  const double Lb = longueur_poutre;
  const double d = Lb - X;
  const double* q1 = c.d;
  const double* q2 = c.d + 3;
  const double a1 = c.d[6], a2 = c.d[7];
  double R[3], M[3];
  switch (c.genre) {
    case charge_uniforme:
      r[0] = q1[0] * d;
      r[1] = q1[1] * d;
      r[2] = q1[2] * d;
      // The moments are the cross product of an arm along x with the force, hence minus for the y
      // moment and plus for the z moment. With q1[1] = 3 and d = 2, r[1] is 6 and r[5] is 6.
      r[4] = -q1[2] * d * d / 2;
      r[5] = q1[1] * d * d / 2;
      return;
    case charge_lineaire:
      // The stretch is cut at X, so its start value is interpolated there. With Lb = 4, X = 1 and
      // values 0 to 8, it starts at 2 over d = 3, giving R = 15 and M = 27 about X.
      for (int k = 0; k < 3; ++k) Trapeze(q1[k] + (q2[k] - q1[k]) * Sur(X, Lb), q2[k], d, R[k], M[k]);
      break;
    case charge_partielle:
    case charge_couple_reparti: {
      // A stretch of no length carries nothing.
      if (X >= a2 || a2 - a1 <= 1e-10) return;
      const double a = std::max(X, a1);
      for (int k = 0; k < 3; ++k) {
        Trapeze(q1[k] + (q2[k] - q1[k]) * (a - a1) / (a2 - a1), q2[k], a2 - a, R[k], M[k]);
        // Trapeze gives the moment about the start of the loaded stretch; when X lies before it
        // the arm a1 - X is added. For a constant 3 from 2 to 4 seen from X = 1, R = 6 and M = 6 +
        // 6 * 1 = 12.
        if (X < a1) M[k] += R[k] * (a1 - X);
      }
      // Distributed couples have no force and no arm: their resultant is itself the moment, and M
      // is not used.
      if (c.genre == charge_couple_reparti) {
        r[3] = R[0];
        r[4] = R[1];
        r[5] = R[2];
        return;
      }
      break;
    }
    case charge_force_travee:
    case charge_couple_travee: {
      // A point load at the first node still counts for the whole beam.
      if (X >= a1 && !(X <= 0 && a1 <= 0)) return;
      if (c.genre == charge_couple_travee) {
        r[3] = q1[0];
        r[4] = q1[1];
        r[5] = q1[2];
        return;
      }
      const double e = a1 - X;
      r[0] = q1[0];
      r[1] = q1[1];
      r[2] = q1[2];
      r[4] = -q1[2] * e;
      r[5] = q1[1] * e;
      return;
    }
    case charge_poids_propre: {
      const bool constante = section == nullptr || section->Constante();
      const std::int32_t n = constante ? 3 : 6;
      double xi[10], w[10];
      Points_de_gauss(n, xi, w);
      for (int i = 0; i < n; ++i) {
        const double x = X + (1 + xi[i]) * d / 2;
        // Half the interval length scales each weight from the Gauss interval of length 2 to the
        // stretch from X to the beam's end.
        const double f = w[i] * d / 2;
        double A, J, Iyy, Izz;
        Proprietes(Sur(x, Lb), A, J, Iyy, Izz);
        r[0] += q1[0] * A * f;
        r[1] += q1[1] * A * f;
        r[2] += q1[2] * A * f;
        r[4] -= (x - X) * q1[2] * A * f;
        r[5] += (x - X) * q1[1] * A * f;
      }
      return;
    }
    default: return;
  }
  // Only the linear and partial force loads get here; they share the sign rule of the uniform
  // case, and M[0] is unused because an axial load on the axis has no moment.
  r[0] = R[0];
  r[1] = R[1];
  r[2] = R[2];
  r[4] = -M[2];
  r[5] = M[1];
}

void TElement_poutre::Resultante_charges(const TListe_charges& charges, Efforts& R) const {
  for (double& x : R) x = 0;
  Pour_chaque_charge(*this, charges, [&](const TCharge& c) {
    Efforts r;
    Forces_encastrement(c, 0, r);
    for (int k = 0; k < 6; ++k) R[k] += r[k];
  });
}

// Adds to D the displacements at Le of a cantilever held at its start, from the load's internal
// forces between a and b. They are left multiplied by Young's modulus: Forces_nodales_equivalentes
// uses ratios where it cancels, and Deformee_en_un_point divides by it.
void TElement_poutre::Integrer(const TCharge& c, double a, double b, std::int32_t n, double Le, double (&D)[6]) const {
  if (b <= a) return;
  double xi[10], w[10];
  Points_de_gauss(n, xi, w);
  for (int i = 0; i < n; ++i) {
    const double x = a + (1 + xi[i]) * (b - a) / 2;
    const double f = w[i] * (b - a) / 2;
    const double s = Sur(x, longueur_poutre);
    double A, J, Iyy, Izz, Sy, Sz;
    Proprietes(s, A, J, Iyy, Izz);
    Flexibilite_cisaillement(s, Sy, Sz);
    Efforts r;
    Forces_encastrement(c, x, r);
    D[0] += Sur(f * r[0], A);
    D[2] += Sur(f * r[5], Izz);
    // A curvature at x moves the tip by its arm Le - x, and shear adds its own slope. A uniform
    // load of 3 on a length of 2 with Izz = 1 and no shear gives D[2] = 4 and D[3] = 6.
    D[3] += Sur(f * r[5] * (Le - x), Izz) + Sur(f * Sy * r[1], A);
    if (type_de_probleme == 8 || type_de_probleme == 9) D[1] += Sur(f * r[3], J);
    if (type_de_probleme == 8) {
      D[4] += Sur(f * r[4], Iyy);
      D[5] += -Sur(f * r[4] * (Le - x), Iyy) + Sur(f * Sz * r[2], A);
    }
  }
}

void TElement_poutre::Ajouter_deplacements(const TCharge& c, double Le, double (&D)[6]) const {
  const bool constante = section == nullptr || section->Constante();
  const double a1 = c.d[6], a2 = c.d[7];
  switch (c.genre) {
    // For a constant section two Gauss points are exact here: a quadratic moment times a linear
    // arm is a cubic. A linear load raises the degree to four and needs three points.
    case charge_uniforme: Integrer(c, 0, Le, constante ? 2 : 10, Le, D); break;
    case charge_lineaire: Integrer(c, 0, Le, constante ? 3 : 10, Le, D); break;
    case charge_partielle:
    case charge_couple_reparti: {
      const std::int32_t n = constante ? 3 : 10;
      // The integral is split at a1 and a2 because the internal forces change their polynomial
      // there, and one Gauss rule across such a break would lose its exactness.
      if (Le < a1) {
        Integrer(c, 0, Le, n, Le, D);
        break;
      }
      if (a1 > 1e-5) Integrer(c, 0, a1, n, Le, D);
      if (Le <= a2) {
        Integrer(c, a1, Le, n, Le, D);
      } else {
        Integrer(c, a1, a2, n, Le, D);
        Integrer(c, a2, Le, n, Le, D);
      }
      break;
    }
    case charge_force_travee:
    // Beyond a point load there is no internal force, so the integral stops at the load or at Le,
    // whichever comes first.
    case charge_couple_travee: Integrer(c, 0, Le < a1 ? Le : a1, constante ? 2 : 10, Le, D); break;
    case charge_poids_propre: Integrer(c, 0, Le, constante ? 2 : 4, Le, D); break;
    case charge_temperature:
    case charge_temperature_poutre:
      // Heating gives a free axial strain and no internal force; the modulus is included because
      // every D carries that factor.
      D[0] += Le * Module_young() * (materiau ? materiau->Propriete(4) : 0) * c.d[0];
      break;
    default: break;
  }
}

void TElement_poutre::Deplacements_console(const TListe_charges& charges, double Le, double (&D)[6]) const {
  for (double& x : D) x = 0;
  Pour_chaque_charge(*this, charges, [&](const TCharge& c) { Ajouter_deplacements(c, Le, D); });
}

void TElement_poutre::Forces_nodales_equivalentes(const TListe_charges& charges, Vecteur_element& F) const {
  Effacer_vecteur(F);
  if (code == 0 || code == code_resl) return;
  const double L = Longueur();
  double D[6];
  Deplacements_console(charges, L, D);
  Efforts R;
  Resultante_charges(charges, R);
  double I[8];
  Integrales_flexibilite(I);
  const double Du = D[0], Dtx = D[1], Dtz = D[2], Dv = D[3], Dty = D[4], Dw = D[5];
  F[6] = -Sur(Du, I[0]);
  if (Premier_plan(code)) {
    const double D1 = I[3] * I[3] - I[2] * I[4];
    // Solves for the shear and moment at the second node that bring the cantilever's tip back to
    // zero displacement and rotation. With Dv = 6, Dtz = 4, I[2] = 8/3, I[3] = 2 and I[4] = 2, D1
    // is -4/3, F[7] is -3 and F[11] is 1.
    F[7] = Sur(Dv * I[4] - Dtz * I[3], D1);
    F[11] = Sur(Dtz * I[2] - Dv * I[3], D1);
  } else if (code == code_roro || code == code_pzpz) {
    F[7] = -Sur(R[5], L);
  }
  if ((type_de_probleme == 8 || type_de_probleme == 9) && code_poutre != code_roro && code_poutre != code_cabl &&
      code_poutre != code_riro)
    F[9] = -Sur(Dtx, I[1]);
  if (type_de_probleme == 8) {
    if (Second_plan(code)) {
      const double D2 = I[6] * I[6] - I[5] * I[7];
      F[8] = Sur(Dty * I[6] + Dw * I[7], D2);
      F[10] = Sur(Dw * I[6] + Dty * I[5], D2);
    } else if (code == code_roro || code == code_pypy) {
      F[8] = Sur(R[4], L);
    }
  }
  // The first node's forces follow from equilibrium once the second node's are known; the next two
  // lines add the moment of the end shears. Continuing with R[1] = R[5] = 6 and L = 2, F[1] is -3
  // and F[5] is -1 - 6 + 6 = -1.
  for (int k = 0; k < 6; ++k) F[k] = -F[6 + k] - R[k];
  F[4] += L * F[8];
  F[5] -= L * F[7];
  if (const std::int32_t d = Ddl_libere(code)) Condenser_charges(F, d);
}

// Frees one degree of freedom of forces computed as clamped. A copy of the element set to
// code_riri supplies the full stiffness, leaving this element's own code unchanged.
void TElement_poutre::Condenser_charges(Vecteur_element& F, std::int32_t d) const {
  TElement_poutre rigide(*this);
  rigide.code = code_riri;
  Matrice_element K;
  rigide.Rigidite_locale(K);
  if (Terme(K, d, d) == 0) return;
  // p is the movement that cancels the force on the freed degree of freedom; the others change by
  // their stiffness times p. With a pivot of 4, a coupling of 2 and a force of 1, p is 0.25 and
  // the coupled force loses 0.5. Here d counts from 1 and F from 0.
  const double p = F[d - 1] / Terme(K, d, d);
  for (int j = 1; j <= 12; ++j)
    if (j != d) F[j - 1] -= Terme(K, d, j) * p;
  F[d - 1] = 0;
}

void TElement_poutre::Efforts_en_un_point(const Vecteur_element& F, const TListe_charges& charges,
                                          double (&P)[7]) const {
  const double L = Longueur();
  const double X = P[0];
  P[1] = F[6];
  P[2] = F[7];
  P[3] = F[8];
  P[4] = F[9];
  // The second node's forces are carried back to X, then the loads beyond X are added. At mid-span
  // of the clamped beam above, P[6] = 1 - 3 + 1.5 = -0.5 and the shear is -3 + 3 = 0.
  P[5] = F[10] - (L - X) * F[8];
  P[6] = F[11] + (L - X) * F[7];
  Pour_chaque_charge(*this, charges, [&](const TCharge& c) {
    Efforts r;
    Forces_encastrement(c, X, r);
    for (int k = 0; k < 6; ++k) P[1 + k] += r[k];
  });
}

void TElement_poutre::Efforts_aux_points(std::int32_t n, const Vecteur_element& F, double (*points)[8],
                                         const TListe_charges& charges) const {
  const double Lb = longueur_poutre;
  for (std::int32_t i = 0; i < n; ++i) {
    double* P = points[i];
    const double X = P[0];
    P[1] = F[6];
    P[2] = F[7];
    P[3] = F[8];
    P[4] = F[9];
    P[5] = F[10] - (Lb - X) * F[8];
    P[6] = F[11] + (Lb - X) * F[7];
  }
  // Loads form the outer loop so that each self weight is built once for all the points. Each row
  // must hold its position in slot 0 on entry; slot 7 is left untouched.
  Pour_chaque_charge(*this, charges, [&](const TCharge& c) {
    for (std::int32_t i = 0; i < n; ++i) {
      Efforts r;
      Forces_encastrement(c, points[i][0], r);
      for (int k = 0; k < 6; ++k) points[i][1 + k] += r[k];
    }
  });
}
