// Beam element: stiffness from the flexibility of the element clamped at its
// first node, releases by static condensation, the spring element and the
// passage between local and global axes.

#include "frame/engine/element_poutre.h"

#include "foundation/types_calcul.h"
#include "model/structure/materiaux.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/ossature/sections_poutres.h"

#include <cmath>

namespace {

// Only properties in use are divided by; a zero one adds no flexibility and
// the analysis checks refuse it beforehand.
double Sur(double a, double b) { return b != 0 ? a / b : 0; }

}  // namespace

// C must be a different array from A and B: it is written entry by entry while they are still
// being read.
void Produit_matrices(const double (&A)[9], const double (&B)[9], double (&C)[9]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s += A[3 * i + k] * B[3 * k + j];
      C[3 * i + j] = s;
    }
}

// A missing section counts as constant, which lets the integration take its short rule.
bool TSection_modele::Constante() const { return section == nullptr || section->Constante(); }

// The outputs are cleared first, so without a section they read as zeros and never as stale
// values.
void TSection_modele::Caracteristiques_en(double s, double& A, double& J, double& Iyy, double& Izz) const {
  A = J = Iyy = Izz = 0;
  if (section) section->Caracteristiques_en(s, A, J, Iyy, Izz);
}

double TSection_modele::Propriete_en(std::int32_t k, double s) const {
  return section ? section->Propriete_en(k, s) : 0;
}

TElement_poutre::TElement_poutre() { nombre_ddl = 12; }

// Copies field by field after the base, so a field added to the class must be added here too. The
// solution, the material data and an outside section remain shared.
TElement_poutre::TElement_poutre(const TElement_poutre& autre) : TElement(autre) {
  code = autre.code;
  code_poutre = autre.code_poutre;
  statut = autre.statut;
  poutre = autre.poutre;
  noeud_1 = autre.noeud_1;
  noeud_2 = autre.noeud_2;
  noeud_modele_origine = autre.noeud_modele_origine;
  noeud_modele_extremite = autre.noeud_modele_extremite;
  x1 = autre.x1;
  x2 = autre.x2;
  longueur_poutre = autre.longueur_poutre;
  for (int i = 0; i < 9; ++i) repere[i] = autre.repere[i];
  avec_repere_origine = autre.avec_repere_origine;
  avec_repere_extremite = autre.avec_repere_extremite;
  for (int i = 0; i < 9; ++i) {
    repere_noeud_origine[i] = autre.repere_noeud_origine[i];
    repere_noeud_extremite[i] = autre.repere_noeud_extremite[i];
  }
  noeud_1_est_modele = autre.noeud_1_est_modele;
  noeud_2_est_modele = autre.noeud_2_est_modele;
  section_modele = autre.section_modele;
  // If the source reads its own embedded section, the copy must point to its own one; copying the
  // pointer would leave it dangling once the source is destroyed.
  section = autre.section == &autre.section_modele ? &section_modele : autre.section;
  negliger_cisaillement = autre.negliger_cisaillement;
  raideur_ressort = autre.raideur_ressort;
  allongement_ressort = autre.allongement_ressort;
  moments_extremites = autre.moments_extremites;
  solution = autre.solution;
}

// Every check comes before the first assignment, so a false result leaves the element as it was. A
// missing section or material does not fail: it stays null and its properties read as 0.
bool TElement_poutre::Initialiser(std::int32_t numero_poutre, const TOssature* ossature) {
  const TOssature* o = ossature ? ossature : Ossature_courante;
  const TPoutre* b = (o && o->Poutres) ? o->Poutres->Poutre(numero_poutre) : nullptr;
  if (b == nullptr) return false;
  numero = poutre = numero_poutre;
  code = code_poutre = b->Liaison;
  attribut_epaisseur = b->Section;
  attribut_materiau = b->Materiau;
  type_de_probleme = o->Type_de_probleme;
  noeud_1 = b->Noeud_1;
  noeud_2 = b->Noeud_2;
  noeud_modele_origine = noeud_modele_extremite = 0;
  avec_repere_origine = avec_repere_extremite = false;
  x1 = 0;
  x2 = longueur_poutre = b->Longueur();
  b->Repere_local(repere, 0);
  section_modele.section = o->Sections ? o->Sections->Section(b->Section) : nullptr;
  section = &section_modele;
  materiau = o->Materiaux ? o->Materiaux->Materiau(b->Materiau) : nullptr;
  negliger_cisaillement = o->Sans_cisaillement;
  solution = nullptr;
  return true;
}

double TElement_poutre::Module_young() const { return materiau ? materiau->Propriete(1) : 0; }

double TElement_poutre::Module_cisaillement() const { return materiau ? materiau->Propriete(10) : 0; }

// The table is read from index 1, six entries a node: for node 3 and k = 2 it is entry (3 - 1) * 6
// + 2 = 14. The solution pointer is kept, not copied, so the array must outlive its use here.
void TElement_poutre::Localiser(const std::int32_t* table_ddl, const double* solution_) {
  for (int k = 1; k <= 6; ++k) {
    ddl[k - 1] = table_ddl[(noeud_1 - 1) * 6 + k];
    ddl[5 + k] = table_ddl[(noeud_2 - 1) * 6 + k];
  }
  solution = solution_;
}

void TElement_poutre::Deplacements_element(Vecteur_element& u) {
  Effacer_vecteur(u);
  // Without a solution the displacements come back as zeros, and statut tells that case from a
  // beam at rest.
  if (solution == nullptr) {
    statut = -1;
    return;
  }
  // Equation number 0 means the freedom has no equation, so its displacement stays 0.
  for (int i = 0; i < 12; ++i)
    if (ddl[i] != 0) u[i] = solution[ddl[i]];
}

void TElement_poutre::Proprietes(double s, double& A, double& J, double& Iyy, double& Izz) const {
  A = J = Iyy = Izz = 0;
  if (section) section->Caracteristiques_en(s, A, J, Iyy, Izz);
}

void TElement_poutre::Flexibilite_cisaillement(double s, double& Sy, double& Sz) const {
  Sy = Sz = 0;
  if (negliger_cisaillement || section == nullptr) return;
  // The flexibilities are integrated without the 1/E factor and the stiffness multiplies by E at
  // the end, so the shear terms must carry E/G here. With E/G = 2.5 and ky = 0.5, Sy is 5. A
  // coefficient near zero leaves out the shear of that plane.
  const double r = Sur(Module_young(), Module_cisaillement());
  const double ky = section->Propriete_en(12, s);
  const double kz = section->Propriete_en(13, s);
  if (std::fabs(ky) > 1e-7) Sy = r / ky;
  if (std::fabs(kz) > 1e-7) Sz = r / kz;
}

void TElement_poutre::Integrales_flexibilite(double (&F)[8]) const {
  Integrer_flexibilite(Longueur(), x1, longueur_poutre, F);
}

// Sums over Gauss points on [0, X], with lever arms measured both to X and to the element's far
// end. Taking X = L gives the end flexibility that the stiffness inverts.
void TElement_poutre::Integrer_flexibilite(double X, double origine, double reference, double (&F)[8]) const {
  for (double& f : F) f = 0;
  // With a constant section the integrands are at most quadratic in x, which two points integrate
  // exactly. A variable section puts its properties in the denominators, hence ten.
  const std::int32_t n = (section == nullptr || section->Constante()) ? 2 : 10;
  double xi[10], w[10];
  Points_de_gauss(n, xi, w);
  const double L = Longueur();
  for (int i = 0; i < n; ++i) {
    const double x = (1 + xi[i]) * X / 2;
    const double p = w[i] * X / 2;
    // The section varies over the parent beam, not over this piece, so the abscissa is shifted by
    // the origin before it is made relative.
    const double s = Sur(origine + x, reference);
    double A, J, Iyy, Izz, Sy, Sz;
    Proprietes(s, A, J, Iyy, Izz);
    Flexibilite_cisaillement(s, Sy, Sz);
    F[0] += Sur(p, A);
    F[2] += p * (Sur((X - x) * (L - x), Izz) + Sur(Sy, A));
    F[3] += p * Sur(X - x, Izz);
    F[4] += Sur(p, Izz);
    if (type_de_probleme != 7) F[1] += Sur(p, J);
    if (type_de_probleme == 8) {
      F[5] += p * (Sur((X - x) * (L - x), Iyy) + Sur(Sz, A));
      F[6] += p * Sur(X - x, Iyy);
      F[7] += Sur(p, Iyy);
    }
  }
}

// Codes with a release at one end bend in both planes here: their stiffness is built as if rigid,
// then condensed. Only code_pypy belongs to this plane alone, and code_pzpz to the other.
bool TElement_poutre::Premier_plan(std::int32_t code) {
  return code == code_riri || code == code_pyri || code == code_pypy || code == code_pzri || code == code_ripy ||
         code == code_ripz;
}

bool TElement_poutre::Second_plan(std::int32_t code) {
  return code == code_riri || code == code_pyri || code == code_pzri || code == code_pzpz || code == code_ripy ||
         code == code_ripz;
}

// Freedoms run 1 to 6 at the first node and 7 to 12 at the second, so 5 and 6 are its rotations
// about y and z, and 11 and 12 those of the second node.
std::int32_t TElement_poutre::Ddl_libere(std::int32_t code) {
  switch (code) {
    case code_pyri: return 5;
    case code_pzri: return 6;
    case code_ripy: return 11;
    case code_ripz: return 12;
    default: return 0;
  }
}

// Inverts the flexibility to get the block of node 2, deduces the rest by equilibrium, then
// condenses a one-end release. Both triangles are filled, which Condenser and the change of axes
// rely on.
void TElement_poutre::Rigidite_locale(Matrice_element& K) const {
  Effacer_matrice(K);
  // A deleted beam keeps its place in the mesh and adds nothing.
  if (code == 0) return;
  if (code == code_resl) {
    Terme(K, 1, 1) = Terme(K, 7, 7) = raideur_ressort;
    Terme(K, 1, 7) = Terme(K, 7, 1) = -raideur_ressort;
    return;
  }
  double F[8];
  Integrales_flexibilite(F);
  const double E = Module_young();
  const double G = Module_cisaillement();
  if (type_de_probleme == 7 || type_de_probleme == 8) Terme(K, 7, 7) = Sur(E, F[0]);
  if (Premier_plan(code)) {
    // Inverse of the 2 x 2 flexibility. With E = Izz = 1, L = 2 and no shear, the integrals are
    // 8/3, 2 and 2, the determinant 4/3 and r = 0.75, so the term (8, 8) is 1.5, that is 12 E I /
    // L^3.
    const double r = Sur(E, F[2] * F[4] - F[3] * F[3]);
    Terme(K, 8, 8) = r * F[4];
    Terme(K, 8, 12) = Terme(K, 12, 8) = -r * F[3];
    Terme(K, 12, 12) = r * F[2];
  }
  if ((type_de_probleme == 8 || type_de_probleme == 9) && code != code_roro && code != code_cabl)
    Terme(K, 10, 10) = Sur(G, F[1]);
  if (type_de_probleme == 8 && Second_plan(code)) {
    const double r = Sur(E, F[5] * F[7] - F[6] * F[6]);
    Terme(K, 9, 9) = r * F[7];
    // The sign is opposite to the first plane's because a positive rotation about y lowers w along
    // x.
    Terme(K, 9, 11) = Terme(K, 11, 9) = r * F[6];
    Terme(K, 11, 11) = r * F[5];
  }
  // Node 1 by equilibrium: its forces balance those at node 2, H = -I with
  // the lever arm L along x.
  const double L = Longueur();
  // Turns forces at node 2 into those at node 1. The moments also take the lever arm: L times Fz
  // goes to My and minus L times Fy to Mz.
  auto H_fois = [L](const double(&c)[6], double(&r)[6]) {
    for (int k = 0; k < 6; ++k) r[k] = -c[k];
    r[4] += L * c[2];
    r[5] -= L * c[1];
  };
  for (int j = 7; j <= 12; ++j) {
    double c[6], r[6];
    for (int k = 0; k < 6; ++k) c[k] = Terme(K, 7 + k, j);
    H_fois(c, r);
    for (int k = 0; k < 6; ++k) Terme(K, 1 + k, j) = Terme(K, j, 1 + k) = r[k];
  }
  // This must follow the loop above, which writes by symmetry the rows 7 to 12 of these columns
  // that are read here.
  for (int j = 1; j <= 6; ++j) {
    double c[6], r[6];
    for (int k = 0; k < 6; ++k) c[k] = Terme(K, 7 + k, j);
    H_fois(c, r);
    for (int k = 0; k < 6; ++k) Terme(K, 1 + k, j) = r[k];
  }
  if (const std::int32_t d = Ddl_libere(code)) Condenser(K, d);
}

// Eliminates freedom d by requiring its force to be zero. In the example of L = 2 and E = Izz = 1,
// releasing 12 turns the term (8, 8) from 1.5 into 1.5 - 1.5 * 1.5 / 2 = 0.375, that is 3 E I /
// L^3.
void TElement_poutre::Condenser(Matrice_element& K, std::int32_t d) const {
  double c[12];
  for (int j = 0; j < 12; ++j) c[j] = Terme(K, d, j + 1);
  // A rotation the problem type does not carry has nothing to release.
  if (c[d - 1] == 0) return;
  const double p = 1 / c[d - 1];
  // The row was copied because the matrix changes during the subtraction; this zero keeps row and
  // column d out of it until they are cleared below.
  c[d - 1] = 0;
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) Terme(K, i, j) -= c[i - 1] * c[j - 1] * p;
  for (int k = 1; k <= 12; ++k) Terme(K, d, k) = Terme(K, k, d) = 0;
}

// One matrix for each group of three freedoms: translations then rotations of node 1, then of node
// 2. All start as the beam's frame; an end with a nodal frame replaces its translations, and its
// rotations only when the calculation node is the model node.
void TElement_poutre::Matrices_rotation(double (&T)[4][9]) const {
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 9; ++i) T[k][i] = repere[i];
  if (noeud_modele_origine != 0 && avec_repere_origine) {
    Produit_matrices(repere, repere_noeud_origine, T[0]);
    if (noeud_1_est_modele)
      for (int i = 0; i < 9; ++i) T[1][i] = T[0][i];
  }
  if (noeud_modele_extremite != 0 && avec_repere_extremite) {
    Produit_matrices(repere, repere_noeud_extremite, T[2]);
    if (noeud_2_est_modele)
      for (int i = 0; i < 9; ++i) T[3][i] = T[2][i];
  }
}

// Computes T transposed times M times T in place. M must come in with both triangles filled, and
// it goes out with the upper one only.
void TElement_poutre::Repere_local_vers_global(Matrice_element& M) const {
  double T[4][9];
  Matrices_rotation(T);
  // W := M T, block by block of three columns.
  Matrice_element W = {};
  for (int i = 0; i < 12; ++i)
    for (int k = 0; k < 4; ++k)
      for (int j = 0; j < 3; ++j) {
        double s = 0;
        for (int l = 0; l < 3; ++l) s += M[i * 18 + 3 * k + l] * T[k][3 * l + j];
        W[i * 18 + 3 * k + j] = s;
      }
  Effacer_matrice(M);
  for (int i = 0; i < 12; ++i) {
    const int k = i / 3, a = i % 3;
    for (int j = i; j < 12; ++j) {
      double s = 0;
      for (int l = 0; l < 3; ++l) s += T[k][3 * l + a] * W[(3 * k + l) * 18 + j];
      M[i * 18 + j] = s;
    }
  }
}

// The output is cleared before the input is read, so the two vectors must be distinct.
void TElement_poutre::Vecteur_global_vers_local(const Vecteur_element& a, Vecteur_element& b) const {
  double T[4][9];
  Matrices_rotation(T);
  Effacer_vecteur(b);
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 3; ++i) {
      double s = 0;
      for (int j = 0; j < 3; ++j) s += T[k][3 * i + j] * a[3 * k + j];
      b[3 * k + i] = s;
    }
}

// Applies the transposed blocks, which undo Vecteur_global_vers_local because rotations have their
// transpose as inverse.
void TElement_poutre::Vecteur_local_vers_global(const Vecteur_element& a, Vecteur_element& b) const {
  double T[4][9];
  Matrices_rotation(T);
  Effacer_vecteur(b);
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 3; ++i) {
      double s = 0;
      for (int j = 0; j < 3; ++j) s += T[k][3 * j + i] * a[3 * k + j];
      b[3 * k + i] = s;
    }
}

// The result is in the axes of the nodes, nodal frames included, with zeros below the diagonal.
void TElement_poutre::Matrice_de_rigidite(Matrice_element& K) {
  Rigidite_locale(K);
  Repere_local_vers_global(K);
}
