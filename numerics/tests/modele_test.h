// Small structural models for the solver tests: a plane beam chain and a
// plane-stress grid of four-node elements, their numbering, their assembly
// into the out-of-core matrices, and the same matrices for Eigen.
#pragma once

#include "numerics/solveur_calcul.h"

#include <Eigen/Dense>
#include <Eigen/Sparse>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

struct TElement_test {
  std::vector<int32_t> ddl;  // degrees of freedom, from 1
  Eigen::MatrixXd k, m;
};

struct TModele_test {
  int32_t n = 0;
  int ddl_par_noeud = 1;
  std::vector<TElement_test> elements;
};

// Plane frame beam elements along x, dofs u, v, theta per node.
inline TModele_test Poutre_chaine(int elements, double L, double EA, double EI, double rhoA) {
  TModele_test modele;
  modele.ddl_par_noeud = 3;
  modele.n = 3 * (elements + 1);
  const double l = L / elements;
  for (int e = 0; e < elements; ++e) {
    TElement_test el;
    for (int k = 0; k < 6; ++k) el.ddl.push_back(3 * e + k + 1);
    Eigen::MatrixXd k = Eigen::MatrixXd::Zero(6, 6), m = Eigen::MatrixXd::Zero(6, 6);
    const double a = EA / l;
    k(0, 0) = k(3, 3) = a;
    k(0, 3) = k(3, 0) = -a;
    const int f[4] = {1, 2, 4, 5};
    const double kb[4][4] = {{12, 6 * l, -12, 6 * l},
                             {6 * l, 4 * l * l, -6 * l, 2 * l * l},
                             {-12, -6 * l, 12, -6 * l},
                             {6 * l, 2 * l * l, -6 * l, 4 * l * l}};
    const double mb[4][4] = {{156, 22 * l, 54, -13 * l},
                             {22 * l, 4 * l * l, 13 * l, -3 * l * l},
                             {54, 13 * l, 156, -22 * l},
                             {-13 * l, -3 * l * l, -22 * l, 4 * l * l}};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        k(f[i], f[j]) = EI / (l * l * l) * kb[i][j];
        m(f[i], f[j]) = rhoA * l / 420 * mb[i][j];
      }
    m(0, 0) = m(3, 3) = rhoA * l / 3;
    m(0, 3) = m(3, 0) = rhoA * l / 6;
    el.k = k;
    el.m = m;
    modele.elements.push_back(el);
  }
  return modele;
}

// Geometric stiffness of the same chain under a unit axial tension.
inline TModele_test Poutre_chaine_geometrique(int elements, double L, double EA, double EI) {
  TModele_test modele = Poutre_chaine(elements, L, EA, EI, 1.0);
  const double l = L / elements;
  const int f[4] = {1, 2, 4, 5};
  const double g[4][4] = {{36, 3 * l, -36, 3 * l},
                          {3 * l, 4 * l * l, -3 * l, -l * l},
                          {-36, -3 * l, 36, -3 * l},
                          {3 * l, -l * l, -3 * l, 4 * l * l}};
  for (auto& el : modele.elements) {
    el.m.setZero();
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) el.m(f[i], f[j]) = g[i][j] / (30 * l);
  }
  return modele;
}

// Plane stress, nx by ny unit squares, two dofs per node, nodes row by row.
inline TModele_test Grille_plane(int nx, int ny, double E = 1000.0, double nu = 0.3) {
  TModele_test modele;
  modele.ddl_par_noeud = 2;
  modele.n = 2 * (nx + 1) * (ny + 1);
  Eigen::Matrix3d C;
  C << 1, nu, 0, nu, 1, 0, 0, 0, (1 - nu) / 2;
  C *= E / (1 - nu * nu);
  const double xi[4] = {-1, 1, 1, -1}, eta[4] = {-1, -1, 1, 1};
  Eigen::MatrixXd k = Eigen::MatrixXd::Zero(8, 8);
  const double g = 1 / std::sqrt(3.0);
  for (double s : {-g, g})
    for (double t : {-g, g}) {
      Eigen::Matrix<double, 3, 8> B = Eigen::Matrix<double, 3, 8>::Zero();
      for (int a = 0; a < 4; ++a) {
        // Unit square: x = (1 + xi) / 2, so d/dx = 2 d/dxi.
        double dx = 2 * 0.25 * xi[a] * (1 + eta[a] * t);
        double dy = 2 * 0.25 * eta[a] * (1 + xi[a] * s);
        B(0, 2 * a) = dx;
        B(1, 2 * a + 1) = dy;
        B(2, 2 * a) = dy;
        B(2, 2 * a + 1) = dx;
      }
      k += B.transpose() * C * B * 0.25;
    }
  Eigen::MatrixXd m = Eigen::MatrixXd::Zero(8, 8);
  for (int a = 0; a < 8; ++a) m(a, a) = 0.25;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      int coins[4] = {j * (nx + 1) + i, j * (nx + 1) + i + 1, (j + 1) * (nx + 1) + i + 1, (j + 1) * (nx + 1) + i};
      TElement_test el;
      for (int c : coins) {
        el.ddl.push_back(2 * c + 1);
        el.ddl.push_back(2 * c + 2);
      }
      el.k = k;
      el.m = m;
      modele.elements.push_back(el);
    }
  return modele;
}

// Equation numbers: free dofs first in dof order, then the imposed ones;
// blocked dofs get none.
struct TNumerotation_test {
  std::vector<int32_t> equation;  // by dof, from index 0
  int32_t N1 = 0, N2 = 0;
};

inline TNumerotation_test Numeroter(const TModele_test& modele, const std::set<int32_t>& bloques,
                                    const std::set<int32_t>& imposes = {}) {
  TNumerotation_test num;
  num.equation.assign(static_cast<std::size_t>(modele.n), 0);
  for (int32_t i = 1; i <= modele.n; ++i)
    if (!bloques.count(i) && !imposes.count(i)) num.equation[i - 1] = ++num.N1;
  int32_t e = num.N1;
  for (int32_t i : imposes) num.equation[i - 1] = ++e;
  num.N2 = e - num.N1;
  return num;
}

// Numbering, skyline and blocks in the solver.
inline void Preparer_profil(TSolveur_calcul& s, const TModele_test& modele, const TNumerotation_test& num,
                            const std::vector<double>* imposees = nullptr) {
  s.Initialiser_equations(modele.n);
  for (int32_t i = 1; i <= modele.n; ++i) s.Equation(i) = num.equation[i - 1];
  s.Definir_groupes(modele.ddl_par_noeud, num.N1);
  if (num.N2 > 0) s.Definir_second_groupe(num.N2, *imposees);
  const int32_t N = num.N1 + num.N2;
  std::vector<int32_t> haut(static_cast<std::size_t>(N), 0);
  for (const auto& el : modele.elements) {
    int32_t bas = N + 1;
    for (int32_t d : el.ddl)
      if (num.equation[d - 1] > 0) bas = std::min(bas, num.equation[d - 1]);
    for (int32_t d : el.ddl) {
      int32_t e = num.equation[d - 1];
      if (e > 0) haut[e - 1] = std::max(haut[e - 1], e - bas);
    }
  }
  s.Adresses_diagonales(haut.data());
  s.Decouper_en_blocs();
}

// How a test matrix is assembled: every element at once on the solver's
// threads, or element by element in one pass when it fits, or one pass
// per block.
enum class TAssemblage_test { fils, une_passe, par_blocs };

// Assembles the stiffness (masse false) or the second matrix into a new
// matrix of the solver.
inline TMatrice_globale* Assembler(TSolveur_calcul& s, const TModele_test& modele, const TNumerotation_test& num,
                                   int numero, bool masse, TAssemblage_test mode = TAssemblage_test::fils) {
  TMatrice_globale* M = s.Creer_matrice(numero);
  if (M == nullptr || !M->Preparer()) return nullptr;
  // Each element's equation numbers, as a driver's dof table gives them.
  std::vector<std::array<int32_t, 18>> equations(modele.elements.size());
  for (std::size_t e = 0; e < modele.elements.size(); ++e) {
    equations[e].fill(0);
    for (std::size_t i = 0; i < modele.elements[e].ddl.size(); ++i)
      equations[e][i] = num.equation[modele.elements[e].ddl[i] - 1];
  }
  auto matrice = [&](std::size_t e, TMatrice_globale::Matrice_element& mat) {
    const Eigen::MatrixXd& k = masse ? modele.elements[e].m : modele.elements[e].k;
    for (int i = 0; i < k.rows(); ++i)
      for (int j = 0; j < k.cols(); ++j) mat[i][j] = k(i, j);
  };
  if (mode == TAssemblage_test::fils) {
    TElements_assembles elements;
    elements.Reserver(static_cast<int>(modele.elements.size()),
                      modele.elements.empty() ? 0 : static_cast<int>(modele.elements[0].ddl.size()));
    for (std::size_t e = 0; e < modele.elements.size(); ++e) {
      TMatrice_globale::Matrice_element mat = {};
      matrice(e, mat);
      elements.Ajouter(static_cast<int>(modele.elements[e].ddl.size()), equations[e].data(), mat);
    }
    if (!M->Assembler_elements(elements, 0)) return nullptr;
  } else {
    const int passes = mode == TAssemblage_test::une_passe ? M->Passes_assemblage() : s.blocs->Nombre();
    for (int b = 1; b <= passes; ++b) {
      M->Effacer_bloc();
      for (std::size_t e = 0; e < modele.elements.size(); ++e) {
        int nd = static_cast<int>(modele.elements[e].ddl.size());
        if (!M->Element_dans_bloc(b, nd, equations[e].data())) continue;
        TMatrice_globale::Matrice_element mat = {};
        matrice(e, mat);
        M->Assembler_element(b, nd, equations[e].data(), mat);
      }
      M->Ecrire_bloc(b);
    }
  }
  M->Terminer_assemblage();
  return M;
}

// The whole matrix in equation order (N x N), for the references.
inline Eigen::SparseMatrix<double> Matrice_eigen(const TModele_test& modele, const TNumerotation_test& num,
                                                 bool masse) {
  const int32_t N = num.N1 + num.N2;
  std::vector<Eigen::Triplet<double>> t;
  for (const auto& el : modele.elements) {
    const Eigen::MatrixXd& k = masse ? el.m : el.k;
    for (std::size_t i = 0; i < el.ddl.size(); ++i)
      for (std::size_t j = 0; j < el.ddl.size(); ++j) {
        int32_t ei = num.equation[el.ddl[i] - 1], ej = num.equation[el.ddl[j] - 1];
        if (ei > 0 && ej > 0) t.emplace_back(ei - 1, ej - 1, k(i, j));
      }
  }
  Eigen::SparseMatrix<double> A(N, N);
  A.setFromTriplets(t.begin(), t.end());
  return A;
}
