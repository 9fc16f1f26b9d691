// Beam element: consistent mass and geometric stiffness, integrated along
// the element with linear (axial, twist) and cubic (bending) functions.

#include "frame/engine/element_poutre.h"

#include "foundation/types_calcul.h"
#include "frame/engine/charges.h"
#include "model/structure/materiaux.h"

#include <algorithm>

namespace {

// Degrees of freedom of the cubic functions of each bending plane.
constexpr std::int32_t ddl_plan_1[4] = {2, 6, 8, 12};
// Numbers count from 1 and alternate displacement and rotation, first node then second. They must
// stay ascending: the loops that fill terms with b >= a rely on it to remain in the upper
// triangle.
constexpr std::int32_t ddl_plan_2[4] = {3, 5, 9, 11};

// A bar direction: linear functions (mass and P dN dN terms).
bool Lineaire_sur_v(std::int32_t code) { return code == code_roro || code == code_pzpz || code == code_cabl; }
bool Lineaire_sur_w(std::int32_t code) { return code == code_roro || code == code_pypy || code == code_cabl; }

// Copies the upper triangle over the lower one, so anything assembled below the diagonal before
// this call is lost.
void Symetriser(Matrice_element& K) {
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j < i; ++j) Terme(K, i, j) = Terme(K, j, i);
}

// Adds v into the upper triangle.
void Ajouter(Matrice_element& K, std::int32_t i, std::int32_t j, double v) {
  // Twist numbers 4 and 10 fall between the bending ones, so a pair may come in either order: (6,
  // 4) is stored at (4, 6).
  Terme(K, std::min(i, j), std::max(i, j)) += v;
}

// The three linear terms of a degree of freedom at both nodes.
void Termes_lineaires(Matrice_element& K, std::int32_t d, double m, const double (&N)[4]) {
  // Summed over the Gauss points with N, these terms give the usual bar matrix: a total mass of 6
  // yields 2 on each diagonal and 1 between the nodes. With dN they give the stiffness of a
  // tensioned string.
  Terme(K, d, d) += m * N[0] * N[0];
  Terme(K, d + 6, d + 6) += m * N[1] * N[1];
  Terme(K, d, d + 6) += m * N[0] * N[1];
}

// The four Gauss points of a constant section, six of a variable one.
std::int32_t Points(const TSection_element* s, double (&xi)[10], double (&w)[10]) {
  // Products of two cubics have degree six, which four points integrate exactly when the section
  // is constant.
  return Points_de_gauss(s == nullptr || s->Constante() ? 4 : 6, xi, w);
}

}  // namespace

void TElement_poutre::Fonctions_de_forme(double xi, double (&N)[4], double (&dN)[4], double (&H1)[4], double (&dH1)[4],
                                         double (&H2)[4], double (&dH2)[4]) const {
  // All functions start at zero, so a plane that is inactive for this code or problem type is left
  // with none.
  for (int k = 0; k < 4; ++k) N[k] = dN[k] = H1[k] = dH1[k] = H2[k] = dH2[k] = 0;
  const double L = Longueur();
  const double a = 1 - xi, b = 1 + xi;
  N[0] = a / 2;
  N[1] = b / 2;
  // Derivatives are taken along the length, not along xi: xi covers 2 over the length L, which
  // brings in the factor 2 / L.
  dN[0] = -1 / L;
  dN[1] = 1 / L;
  if (Premier_plan(code)) {
    // At xi = -1, a is 2 and b is 0, so this function is 1 and the three others of the plane are
    // 0. The rotation functions carry L so that their slope is 1 at their own node.
    H1[0] = a * a * (2 + xi) / 4;
    H1[1] = L * a * a * b / 8;
    H1[2] = b * b * (2 - xi) / 4;
    H1[3] = -L * b * b * a / 8;
    dH1[0] = -3 * a * b / (2 * L);
    dH1[1] = -a * (3 * xi + 1) / 4;
    dH1[2] = 3 * a * b / (2 * L);
    dH1[3] = b * (3 * xi - 1) / 4;
  }
  if (type_de_probleme == 8 && Second_plan(code)) {
    // The rotation ty is minus the slope w'.
    H2[0] = a * a * (2 + xi) / 4;
    H2[1] = -L * a * a * b / 8;
    H2[2] = b * b * (2 - xi) / 4;
    H2[3] = L * b * b * a / 8;
    dH2[0] = -3 * a * b / (2 * L);
    dH2[1] = a * (3 * xi + 1) / 4;
    dH2[2] = 3 * a * b / (2 * L);
    dH2[3] = -b * (3 * xi - 1) / 4;
  }
  // A released rotation is eliminated by the exact static condensation of
  // the cubic: the piece then still moves rigidly under a rigid motion.
  const double c = 3 / (2 * L);
  // Replaces the second rotation by the value that leaves no moment there: minus half the first
  // rotation plus s * c times the difference of displacements. With L = 3, a difference of 2 and a
  // first rotation of 2/3, it gives -1/3 + 1 = 2/3, a plain rigid turn. P[3] is cleared last
  // because the lines before it read it.
  auto liberer_2 = [c](double(&P)[4], double s) {
    P[0] -= s * c * P[3];
    P[1] -= P[3] / 2;
    P[2] += s * c * P[3];
    P[3] = 0;
  };
  // The mirror case, releasing the first rotation; here P[1] is the one read by the others and
  // must be cleared last.
  auto liberer_1 = [c](double(&P)[4], double s) {
    P[0] -= s * c * P[1];
    P[2] += s * c * P[1];
    P[3] -= P[1] / 2;
    P[1] = 0;
  };
  const bool espace = type_de_probleme == 8;
  if (code == code_ripz) {
    liberer_2(H1, 1);
    // The derivatives take the same combination as the functions, otherwise they would no longer
    // be the slopes of the released shapes. The second plane passes -1 because its rotation has
    // the opposite sign.
    liberer_2(dH1, 1);
  } else if (code == code_ripy && espace) {
    liberer_2(H2, -1);
    liberer_2(dH2, -1);
  } else if (code == code_pzri) {
    liberer_1(H1, 1);
    liberer_1(dH1, 1);
  } else if (code == code_pyri && espace) {
    liberer_1(H2, -1);
    liberer_1(dH2, -1);
  }
}

void TElement_poutre::Masse_locale(Matrice_element& M) const {
  Effacer_matrice(M);
  if (code == 0 || code == code_resl) return;
  const double rho = materiau ? materiau->Propriete(3) : 0;
  const double L = Longueur();
  const bool torsion = (type_de_probleme == 8 || type_de_probleme == 9) && code != code_roro && code != code_cabl;
  double xi[10], w[10];
  const std::int32_t n = Points(section, xi, w);
  for (std::int32_t g = 0; g < n; ++g) {
    const double f = w[g] * L / 2;
    // The section is read by position along the whole beam, starting from x1, so that a piece of a
    // tapered beam gets its own part of the taper.
    const double s = longueur_poutre > 0 ? (x1 + (1 + xi[g]) * L / 2) / longueur_poutre : 0;
    double A, J, Iyy, Izz;
    Proprietes(s, A, J, Iyy, Izz);
    double N[4], dN[4], H1[4], dH1[4], H2[4], dH2[4];
    Fonctions_de_forme(xi[g], N, dN, H1, dH1, H2, dH2);
    const double m = rho * A * f;
    Termes_lineaires(M, 1, m, N);
    if (Lineaire_sur_v(code)) Termes_lineaires(M, 2, m, N);
    if (Lineaire_sur_w(code)) Termes_lineaires(M, 3, m, N);
    // Twist inertia uses Iyy + Izz, the polar inertia of the section's mass, and not the torsion
    // constant J.
    if (torsion) Termes_lineaires(M, 4, rho * (Iyy + Izz) * f, N);
    auto plan = [&](const std::int32_t(&p)[4], const double(&H)[4], const double(&dH)[4], double I) {
      const double mr = rho * I * f;
      // The first term is the mass moving sideways, the second the section's rotary inertia, which
      // acts on the slope.
      for (int a = 0; a < 4; ++a)
        for (int b = a; b < 4; ++b) Terme(M, p[a], p[b]) += m * H[a] * H[b] + mr * dH[a] * dH[b];
    };
    if (Premier_plan(code)) plan(ddl_plan_1, H1, dH1, Izz);
    if (type_de_probleme == 8 && Second_plan(code)) plan(ddl_plan_2, H2, dH2, Iyy);
  }
  // Everything above filled only the upper triangle, so this must come after the last term is
  // added.
  Symetriser(M);
}

void TElement_poutre::Matrice_de_masse(Matrice_element& M) {
  Masse_locale(M);
  Repere_local_vers_global(M);
}

// Adds the effect of the present internal forces on the stiffness, in local axes. F and the loads
// must come from a finished calculation, because the forces at the Gauss points are rebuilt from
// them before any term is integrated.
void TElement_poutre::Rigidite_geometrique(const Vecteur_element& F, const TListe_charges& charges,
                                           Matrice_element& K) const {
  Effacer_matrice(K);
  if (code == 0) return;
  if (code == code_resl) {
    // The spring's force over its length, on both transverse directions.
    const double g = longueur_poutre > 0 ? raideur_ressort * allongement_ressort / longueur_poutre : 0;
    // Both triangles are written here because this branch returns before Symetriser. A stiffness
    // of 100, an extension of 0.02 and a length of 2 give g = 1: 1 on the diagonal and -1 between
    // the nodes.
    for (std::int32_t d : {2, 3}) {
      Terme(K, d, d) = Terme(K, d + 6, d + 6) = g;
      Terme(K, d, d + 6) = Terme(K, d + 6, d) = -g;
    }
    return;
  }
  const double L = Longueur();
  double xi[10], w[10];
  const std::int32_t n = Points(section, xi, w);
  double X[10][8] = {};
  // Efforts_aux_points measures positions from the beam's start, hence x1; it reads slot 0 and
  // fills the six force slots.
  for (std::int32_t g = 0; g < n; ++g) X[g][0] = x1 + (1 + xi[g]) * L / 2;
  Efforts_aux_points(n, F, X, charges);
  const bool torsion = (type_de_probleme == 8 || type_de_probleme == 9) && code != code_roro && code != code_cabl;
  for (std::int32_t g = 0; g < n; ++g) {
    const double f = w[g] * L / 2;
    const double s = longueur_poutre > 0 ? X[g][0] / longueur_poutre : 0;
    double A, J, Iyy, Izz;
    Proprietes(s, A, J, Iyy, Izz);
    double N[4], dN[4], H1[4], dH1[4], H2[4], dH2[4];
    Fonctions_de_forme(xi[g], N, dN, H1, dH1, H2, dH2);
    // The forces are multiplied by the integration weight once here, so the terms below need no
    // further factor. A positive axial force is tension and stiffens the bending terms.
    const double P = X[g][1] * f, Qy = X[g][2] * f, Qz = X[g][3] * f;
    const double By = X[g][5] * f, Bz = X[g][6] * f;
    if (Lineaire_sur_v(code)) Termes_lineaires(K, 2, P, dN);
    if (Lineaire_sur_w(code)) Termes_lineaires(K, 3, P, dN);
    constexpr std::int32_t t[2] = {4, 10};
    if (Premier_plan(code)) {
      for (int a = 0; a < 4; ++a) {
        for (int b = a; b < 4; ++b) Terme(K, ddl_plan_1[a], ddl_plan_1[b]) += P * dH1[a] * dH1[b];
        // Couples bending in this plane with the twist at both nodes, through the other plane's
        // moment and shear. Ajouter is needed because t[e] may be smaller or larger than the
        // bending number.
        for (int e = 0; e < 2; ++e) Ajouter(K, ddl_plan_1[a], t[e], dH1[a] * (-By * dN[e] - Qz * N[e]));
      }
    }
    if (type_de_probleme == 8 && Second_plan(code)) {
      for (int a = 0; a < 4; ++a) {
        for (int b = a; b < 4; ++b) Terme(K, ddl_plan_2[a], ddl_plan_2[b]) += P * dH2[a] * dH2[b];
        for (int e = 0; e < 2; ++e) Ajouter(K, ddl_plan_2[a], t[e], dH2[a] * (-Bz * dN[e] + Qy * N[e]));
      }
    }
    // The axial force also resists twist, in proportion to the polar inertia over the area; a
    // section with no area is skipped to avoid dividing by zero.
    if (torsion && A != 0) Termes_lineaires(K, 4, (Iyy + Izz) * P / A, dN);
  }
  // Optional terms couple the twist with the two bending rotations at each node through half the
  // end moments, with opposite signs at the two ends. The forces are read at x1 and x2, the
  // element's ends along the beam. With B[0][6] = 8, term (4, 5) gains 4, and Symetriser then
  // copies it to (5, 4).
  if (moments_extremites && code != code_roro && code != code_cabl && type_de_probleme != 7) {
    double B[2][8] = {};
    B[0][0] = x1;
    B[1][0] = x2;
    Efforts_aux_points(2, F, B, charges);
    Terme(K, 4, 5) += B[0][6] / 2;
    Terme(K, 4, 6) -= B[0][5] / 2;
    Terme(K, 10, 11) -= B[1][6] / 2;
    Terme(K, 10, 12) += B[1][5] / 2;
  }
  Symetriser(K);
}

// Computes in local axes first, then turns the completed symmetric matrix to global axes, as
// Matrice_de_masse does.
void TElement_poutre::Matrice_de_rigidite_geometrique(const Vecteur_element& F, const TListe_charges& charges,
                                                      Matrice_element& K) const {
  Rigidite_geometrique(F, charges, K);
  Repere_local_vers_global(K);
}
