// The beam element: stiffness with condensed hinges, fixed-end forces of a
// linearly varying load, recovery after the solve and closed-form values
// inside the element.

#include "beam/elements_flexion.h"

#include "beam/graphe_flexion.h"
#include "beam/poutre_droite.h"
#include "foundation/textes.h"

// Works out one beam element at a time: its stiffness, the end forces that hold a linearly varying
// load, and after the solve its end displacements, end forces and inner values. The array efforts
// links the stages: Charges_nodales fills it with fixed-end forces, and Calculer_efforts later
// turns these into real end forces. Valeurs_en_x and Efforts_en_x read the recovered arrays, so
// they are meaningful only after that. The hinge type must be treated alike in stiffness, loads
// and released rotations.
TElement_flexion::TElement_flexion(const TPoutre_droite* poutre_, std::int32_t premier, std::int32_t type_,
                                   std::int32_t second)
    : type(type_), noeud_1(premier), noeud_2(second), poutre(poutre_) {}

double TElement_flexion::Longueur() const {
  return poutre->noeuds.Abscisse(noeud_2) - poutre->noeuds.Abscisse(noeud_1);
}

// Rows and columns follow va, ra, vb, rb. A released rotation is condensed out, so its row and
// column stay zero; with both ends hinged the whole matrix is zero. The division by L cubed needs
// two distinct nodes.
void TElement_flexion::Rigidite(double K[4][4]) const {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) K[i][j] = 0;
  const double L = Longueur();
  const double b = EI / (L * L * L);
  const double c = 3 * b;
  switch (type) {
    case 1:
      K[0][0] = 12 * b;
      K[0][1] = 6 * b * L;
      K[0][2] = -12 * b;
      K[0][3] = 6 * b * L;
      K[1][1] = 4 * b * L * L;
      K[1][2] = -6 * b * L;
      K[1][3] = 2 * b * L * L;
      K[2][2] = 12 * b;
      K[2][3] = -6 * b * L;
      K[3][3] = 4 * b * L * L;
      break;
    case 2:
      K[0][0] = c;
      K[0][2] = -c;
      K[0][3] = c * L;
      K[2][2] = c;
      K[2][3] = -c * L;
      K[3][3] = c * L * L;
      break;
    case 3:
      K[0][0] = c;
      K[0][1] = c * L;
      K[0][2] = -c;
      K[1][1] = c * L * L;
      K[1][2] = -c * L;
      K[2][2] = c;
      break;
    default: break;
  }
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < i; ++j) K[i][j] = K[j][i];
}

// These are the forces holding the ends against the load, hence the final minus sign. With p1 = p2
// = p, type 1 gives -pL/2 and -pL^2/12 at node 1; type 2 gives shears -3pL/8 and -5pL/8 and no
// moment at node 1.
void TElement_flexion::Charges_nodales() {
  const double L = Longueur();
  double D = 60;
  double g[4] = {};
  switch (type) {
    case 1:
      g[0] = 21 * p1 + 9 * p2;
      g[1] = L * (3 * p1 + 2 * p2);
      g[2] = 9 * p1 + 21 * p2;
      g[3] = -L * (2 * p1 + 3 * p2);
      break;
    case 2:
      D = 120;
      g[0] = 33 * p1 + 12 * p2;
      g[2] = 27 * p1 + 48 * p2;
      g[3] = -L * (7 * p1 + 8 * p2);
      break;
    case 3:
      D = 120;
      g[0] = 48 * p1 + 27 * p2;
      g[1] = L * (8 * p1 + 7 * p2);
      g[2] = 12 * p1 + 33 * p2;
      break;
    default:
      D = 6;
      g[0] = 2 * p1 + p2;
      g[2] = p1 + 2 * p2;
      break;
  }
  for (int i = 0; i < 4; ++i) efforts[static_cast<std::size_t>(i)] = -(L / D) * g[i];
}

// Node n has its pair at indices 2n - 1 and 2n: node 1 at 1 and 2, node 2 at 3 and 4.
void TElement_flexion::Numeros_ddl(std::int32_t d[4]) const {
  d[0] = poutre->numeros[static_cast<std::size_t>(2 * noeud_1 - 1)];
  d[1] = poutre->numeros[static_cast<std::size_t>(2 * noeud_1)];
  d[2] = poutre->numeros[static_cast<std::size_t>(2 * noeud_2 - 1)];
  d[3] = poutre->numeros[static_cast<std::size_t>(2 * noeud_2)];
}

// The rotation at a released end is rebuilt from the condition that the moment there is zero,
// replacing the value read from the node.
void TElement_flexion::Rotations_liberees() {
  double va, ra, vb, rb;
  poutre->Deplacements_noeud(noeud_1, va, ra);
  poutre->Deplacements_noeud(noeud_2, vb, rb);
  const double L = Longueur();
  const double h = L * L * L / EI;
  switch (type) {
    case 2: ra = (3 * (vb - va) - L * rb) / (2 * L) + h * (3 * p1 + 2 * p2) / 240; break;
    case 3: rb = (3 * (vb - va) - L * ra) / (2 * L) - h * (2 * p1 + 3 * p2) / 240; break;
    case 4: {
      const double c = (vb - va) / L;
      ra = c + h * (8 * p1 + 7 * p2) / 360;
      rb = c - h * (7 * p1 + 8 * p2) / 360;
      break;
    }
    default: break;
  }
  deplacements = {va, ra, vb, rb};
}

// Adds K times deplacements to efforts in place. A second call without a new Charges_nodales would
// add the same term again.
void TElement_flexion::Efforts_extremites() {
  double K[4][4];
  Rigidite(K);
  std::array<double, 4> f = efforts;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) f[static_cast<std::size_t>(i)] += K[i][j] * deplacements[static_cast<std::size_t>(j)];
  efforts = f;
}

// Integrates the moment from va and ra at node 1, with x measured from there. For a uniform p on
// two hinged ends, the mid-span terms in pL^4/EI are 8/384 from ra, -4/384 from Ta and 1/384 from
// p1, so 5/384.
double TElement_flexion::Valeurs_en_x(std::int32_t code, double x) const {
  const double L = Longueur();
  const double Ta = efforts[0], Ma = efforts[1], va = deplacements[0], ra = deplacements[1];
  const double d = p2 - p1;
  if (code == code_resultat::fleche)
    return va + ra * x +
           (-Ma * x * x / 2 + Ta * x * x * x / 6 + p1 * x * x * x * x / 24 + d * x * x * x * x * x / (120 * L)) / EI;
  if (code == code_resultat::rotation)
    return ra + (-Ma * x + Ta * x * x / 2 + p1 * x * x * x / 6 + d * x * x * x * x / (24 * L)) / EI;
  return 0;
}

double TElement_flexion::Efforts_en_x(std::int32_t code, double x) const {
  const double L = Longueur();
  const double Ta = efforts[0], Ma = efforts[1];
  const double d = p2 - p1;
  if (code == code_resultat::effort_tranchant) return -Ta - p1 * x - d * x * x / (2 * L);
  if (code == code_resultat::moment) return -Ma + Ta * x + p1 * x * x / 2 + d * x * x * x / (6 * L);
  return 0;
}

std::string TElement_flexion::Texte_type() const {
  const bool rotule_1 = type == 2 || type == 4;
  const bool rotule_2 = type == 3 || type == 4;
  return Couper(Message_numero(rotule_1 ? 966 : 965) + " - " + Message_numero(rotule_2 ? 966 : 965), 50);
}

void TElements_flexion::Calculer_efforts() {
  // Efforts_extremites reads the deplacements that this pass stores, so it has to come first, even
  // for elements without hinges.
  for (std::int32_t i = 1; i <= nombre; ++i) Element(i)->Rotations_liberees();
  for (std::int32_t i = 1; i <= nombre; ++i) Element(i)->Efforts_extremites();
}
