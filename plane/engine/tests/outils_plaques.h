#pragma once
// Fixtures of the plate tests: single elements of each formulation, square
// meshes of a quarter plate, and a dense assembly and solution standing in
// for the out-of-core solver when checking the elements against closed forms.

#include "foundation/types_calcul.h"
#include "plane/engine/elements_plaques.h"

#include <Eigen/Dense>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace essai_plaque {

enum class Formulation { DST, DKT, DKQ, MITC4 };

inline const char* Nom(Formulation f) {
  switch (f) {
    case Formulation::DST: return "DST";
    case Formulation::DKT: return "DKT";
    case Formulation::DKQ: return "DKQ";
    default: return "MITC4";
  }
}

inline bool Triangle(Formulation f) { return f == Formulation::DST || f == Formulation::DKT; }

inline std::unique_ptr<TElement_plaque> Nouvel_element(Formulation f) {
  switch (f) {
    case Formulation::DST: return std::make_unique<TElement_DST>();
    case Formulation::MITC4: return std::make_unique<TElement_MITC4>();
    default: return std::make_unique<TElement_Kirchhoff>();
  }
}

struct Plaque_materiau {
  TMateriau m;
  double h;
  Plaque_materiau(double E, double nu, double rho, double h_) : h(h_) {
    m.Fixer_propriete(1, E);
    m.Fixer_propriete(2, nu);
    m.Fixer_propriete(3, rho);
  }
  double D() const {
    const double E = m.Propriete(1), nu = m.Propriete(2);
    return E * h * h * h / (12 * (1 - nu * nu));
  }
};

// An element on nodes 1..n at the given corners, every dof free with the
// equation of its node dof.
inline std::unique_ptr<TElement_plaque> Element(Formulation f, const Plaque_materiau& mat,
                                                const std::vector<std::pair<double, double>>& p,
                                                const std::int32_t* codes = nullptr,
                                                const std::int32_t* noeuds = nullptr) {
  auto e = Nouvel_element(f);
  e->type_element = Triangle(f) ? 10 : 12;
  e->type_de_probleme = 4;
  e->nombre_de_noeuds = Triangle(f) ? 3 : 4;
  e->epaisseur = mat.h;
  e->materiau = &mat.m;
  for (std::int32_t i = 0; i < e->nombre_de_noeuds; ++i) {
    e->noeuds[i] = noeuds != nullptr ? noeuds[i] : i + 1;
    e->x[i] = p[static_cast<std::size_t>(i)].first;
    e->y[i] = p[static_cast<std::size_t>(i)].second;
  }
  std::int32_t identite[18];
  for (std::int32_t i = 0; i < 18; ++i) identite[i] = i + 1;
  e->Table_ddl(codes != nullptr ? codes : identite);
  return e;
}

inline Eigen::MatrixXd Dense(const Matrice_element& K, std::int32_t n, bool symetriser = true) {
  Eigen::MatrixXd A(n, n);
  for (std::int32_t i = 1; i <= n; ++i)
    for (std::int32_t j = 1; j <= n; ++j) A(i - 1, j - 1) = (!symetriser || i <= j) ? Terme(K, i, j) : Terme(K, j, i);
  return A;
}

// A square quarter plate [0, c] x [0, c] of nx by nx cells, supported along
// x = 0 and y = 0, with symmetry along x = c and y = c. Triangles split each
// cell along its rising diagonal.
struct Quart_de_plaque {
  Formulation f;
  const Plaque_materiau& mat;
  std::int32_t nx;
  double c;
  std::vector<double> X, Y;
  std::vector<std::vector<std::int32_t>> elements;
  std::vector<bool> bloque;
  Eigen::MatrixXd K, M;
  Eigen::VectorXd F, u;

  // disque: a quarter of the disc of radius c instead, the square mapped
  // onto it so that the sides x = c and y = c become the arc, which takes
  // the supports; the axes are then the symmetry lines.
  Quart_de_plaque(Formulation f_, const Plaque_materiau& m_, std::int32_t nx_, double c_, bool encastre,
                  bool disque = false)
      : f(f_), mat(m_), nx(nx_), c(c_) {
    for (std::int32_t j = 0; j <= nx; ++j)
      for (std::int32_t i = 0; i <= nx; ++i) {
        const double u = double(i) / nx, v = double(j) / nx;
        X.push_back(disque ? c * u * std::sqrt(1 - v * v / 2) : c * u);
        Y.push_back(disque ? c * v * std::sqrt(1 - u * u / 2) : c * v);
      }
    for (std::int32_t j = 0; j < nx; ++j)
      for (std::int32_t i = 0; i < nx; ++i) {
        const std::int32_t n1 = Noeud(i, j), n2 = Noeud(i + 1, j), n3 = Noeud(i + 1, j + 1), n4 = Noeud(i, j + 1);
        if (Triangle(f)) {
          elements.push_back({n1, n2, n3});
          elements.push_back({n1, n3, n4});
        } else {
          elements.push_back({n1, n2, n3, n4});
        }
      }
    const std::int32_t n = 3 * Nombre_noeuds();
    bloque.assign(static_cast<std::size_t>(n), false);
    for (std::int32_t k = 1; k <= Nombre_noeuds(); ++k) {
      const double x = X[k - 1], y = Y[k - 1];
      if (disque) {
        auto b = [&](int d) { bloque[static_cast<std::size_t>(3 * (k - 1) + d)] = true; };
        const bool bord = (k - 1) % (nx + 1) == nx || (k - 1) / (nx + 1) == nx;
        if (bord) {
          b(0);
          if (encastre) b(1), b(2);
        }
        if (std::abs(x) < 1e-9 * c) b(2);
        if (std::abs(y) < 1e-9 * c) b(1);
        continue;
      }
      auto b = [&](int d) { bloque[static_cast<std::size_t>(3 * (k - 1) + d)] = true; };
      const double tol = 1e-9 * c;
      // Edges: w = 0 and the tangential rotation held (theta_x on x = 0,
      // theta_y on y = 0), or all three when clamped.
      if (std::abs(x) < tol) {
        b(0), b(1);
        if (encastre) b(2);
      }
      if (std::abs(y) < tol) {
        b(0), b(2);
        if (encastre) b(1);
      }
      if (std::abs(x - c) < tol) b(2);
      if (std::abs(y - c) < tol) b(1);
    }
    K = Eigen::MatrixXd::Zero(n, n);
    M = Eigen::MatrixXd::Zero(n, n);
    F = Eigen::VectorXd::Zero(n);
    u = Eigen::VectorXd::Zero(n);
  }

  std::int32_t Noeud(std::int32_t i, std::int32_t j) const { return j * (nx + 1) + i + 1; }
  std::int32_t Nombre_noeuds() const { return static_cast<std::int32_t>(X.size()); }

  std::unique_ptr<TElement_plaque> Element_numero(std::size_t e, double* vecteur) {
    std::vector<std::pair<double, double>> p;
    for (std::int32_t n : elements[e]) p.emplace_back(X[n - 1], Y[n - 1]);
    std::vector<std::int32_t> codes(static_cast<std::size_t>(3 * Nombre_noeuds()));
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = static_cast<std::int32_t>(i + 1);
    auto el = Element(f, mat, p, codes.data(), elements[e].data());
    el->numero = static_cast<std::int32_t>(e + 1);
    el->Vecteur = vecteur;
    return el;
  }

  void Assembler() {
    for (std::size_t e = 0; e < elements.size(); ++e) {
      auto el = Element_numero(e, nullptr);
      Matrice_element Ke, Me;
      el->Matrice_de_rigidite(Ke);
      el->Matrice_de_masse(Me);
      for (std::int32_t i = 1; i <= el->nombre_ddl; ++i)
        for (std::int32_t j = 1; j <= el->nombre_ddl; ++j) {
          const std::int32_t a = el->ddl[i - 1] - 1, b = el->ddl[j - 1] - 1;
          K(a, b) += i <= j ? Terme(Ke, i, j) : Terme(Ke, j, i);
          M(a, b) += i <= j ? Terme(Me, i, j) : Terme(Me, j, i);
        }
    }
  }

  void Pression(double q) {
    std::vector<double> charges(static_cast<std::size_t>(F.size()), 0.0);
    for (std::size_t e = 0; e < elements.size(); ++e) Element_numero(e, charges.data())->Charge_surfacique(q);
    for (std::size_t i = 0; i < charges.size(); ++i) F(static_cast<Eigen::Index>(i)) += charges[i];
  }

  std::vector<Eigen::Index> Libres() const {
    std::vector<Eigen::Index> l;
    for (std::size_t i = 0; i < bloque.size(); ++i)
      if (!bloque[i]) l.push_back(static_cast<Eigen::Index>(i));
    return l;
  }

  void Resoudre() {
    const auto l = Libres();
    const auto n = static_cast<Eigen::Index>(l.size());
    Eigen::MatrixXd Kl(n, n);
    Eigen::VectorXd Fl(n);
    for (Eigen::Index i = 0; i < n; ++i) {
      Fl(i) = F(l[i]);
      for (Eigen::Index j = 0; j < n; ++j) Kl(i, j) = K(l[i], l[j]);
    }
    const Eigen::VectorXd x = Kl.ldlt().solve(Fl);
    u.setZero();
    for (Eigen::Index i = 0; i < n; ++i) u(l[i]) = x(i);
  }

  // Smallest eigenvalue omega^2 of the free system.
  double Omega_carre() const {
    const auto l = Libres();
    const auto n = static_cast<Eigen::Index>(l.size());
    Eigen::MatrixXd Kl(n, n), Ml(n, n);
    for (Eigen::Index i = 0; i < n; ++i)
      for (Eigen::Index j = 0; j < n; ++j) Kl(i, j) = K(l[i], l[j]), Ml(i, j) = M(l[i], l[j]);
    Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> es(Kl, Ml);
    return es.eigenvalues()(0);
  }

  double W(std::int32_t noeud) const { return u(3 * (noeud - 1)); }

  // Mean over the elements at the node of moment k (0 Mx, 1 My, 2 Mxy).
  double Moment(std::int32_t noeud, int k) {
    std::vector<double> v(u.data(), u.data() + u.size());
    double s = 0;
    int compte = 0;
    for (std::size_t e = 0; e < elements.size(); ++e) {
      auto el = Element_numero(e, v.data());
      Efforts_element rec;
      el->Efforts_internes(rec);
      for (int p = 0; p < rec.nombre; ++p)
        if (rec.noeud[p] == noeud) s += rec.valeurs[p][6 + k], ++compte;
    }
    return compte > 0 ? s / compte : 0;
  }
};

}  // namespace essai_plaque
