#pragma once
// Fixtures of the plane engine tests: rectangular meshes of each element
// type with moved corners, and a dense assembly and solution that stands in
// for the out-of-core solver when checking the element against closed forms.

#include "foundation/types_calcul.h"
#include "model/structure/materiaux.h"
#include "plane/engine/element_elasticite.h"
#include "plane/engine/structure_plane.h"

#include <Eigen/Dense>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace essai_plan {

inline std::int32_t Noeuds_du_type(std::int32_t type) {
  const std::int32_t n[] = {3, 6, 4, 8, 9};
  return n[type - 10];
}

inline bool Quadratique(std::int32_t type) { return type == 11 || type >= 13; }

// One material (number 11) and thickness t (attribute 11).
inline void Materiau(TStructure_plane& s, std::int32_t probleme, double E, double nu, double rho = 0, double alpha = 0,
                     double t = 1) {
  s.Type_de_probleme = probleme;
  TMateriau* m = s.Materiaux->Materiau(11);
  m->Fixer_propriete(1, E);
  m->Fixer_propriete(2, nu);
  m->Fixer_propriete(3, rho);
  m->Fixer_propriete(4, alpha);
  s.epaisseurs[11] = t;
}

// nx by ny cells on [x0, x0 + Lx] x [y0, y0 + Ly]; deplacer moves the cell
// corners, sides stay straight and mid-side nodes at their middles. Cells
// of triangles are cut along their rising diagonal.
struct Grille {
  std::int32_t type, nx, ny, m;
  std::map<std::pair<int, int>, std::int32_t> index;
  std::vector<std::pair<double, double>> coins;

  Grille(TStructure_plane& s, std::int32_t type_, int nx_, int ny_, double x0, double y0, double Lx, double Ly,
         const std::function<void(int, int, double&, double&)>& deplacer = {})
      : type(type_), nx(nx_), ny(ny_), m(Quadratique(type_) ? 2 : 1) {
    coins.resize(static_cast<std::size_t>((nx + 1) * (ny + 1)));
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) {
        double x = x0 + Lx * i / nx, y = y0 + Ly * j / ny;
        if (deplacer) deplacer(i, j, x, y);
        coins[static_cast<std::size_t>(j * (nx + 1) + i)] = {x, y};
      }
    std::vector<std::int32_t> centres;
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        auto p = [&](int a, int b) { return Noeud(s, i, j, a, b); };  // a, b in 0..m
        std::int32_t n[9] = {};
        const int h = m;
        switch (type) {
          case 10: {
            const std::int32_t t1[9] = {p(0, 0), p(1, 0), p(1, 1)};
            const std::int32_t t2[9] = {p(0, 0), p(1, 1), p(0, 1)};
            Ajouter(s, type, t1);
            Ajouter(s, type, t2);
            continue;
          }
          case 11: {
            const std::int32_t t1[9] = {p(0, 0), p(1, 0), p(2, 0), p(2, 1), p(2, 2), p(1, 1)};
            const std::int32_t t2[9] = {p(0, 0), p(1, 1), p(2, 2), p(1, 2), p(0, 2), p(0, 1)};
            Ajouter(s, type, t1);
            Ajouter(s, type, t2);
            continue;
          }
          case 12: {
            const std::int32_t q[9] = {p(0, 0), p(1, 0), p(1, 1), p(0, 1)};
            std::copy(q, q + 9, n);
            break;
          }
          default: {
            const std::int32_t q[9] = {
                p(0, 0), p(1, 0), p(h, 0), p(h, 1), p(h, h), p(1, h), p(0, h), p(0, 1), type == 14 ? p(1, 1) : 0};
            std::copy(q, q + 9, n);
            break;
          }
        }
        Ajouter(s, type, n);
      }
    // The QUA8 centre points are the mesh's second node list, numbered after
    // every real node.
    if (type == 13)
      for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
        TElement_maille* el = s.elements->Element(e);
        double xc = 0, yc = 0;
        for (int k = 0; k < 8; k += 2) {
          xc += s.noeuds->Noeud(el->noeuds[k])->x / 4;
          yc += s.noeuds->Noeud(el->noeuds[k])->y / 4;
        }
        el->noeuds[8] = s.noeuds->nombre + s.noeuds->noeuds_supplementaires->Ajouter(new TNoeud(&s, xc, yc, 0));
      }
  }

  // Node at sub-position (a, b) of cell (i, j).
  std::int32_t Noeud(TStructure_plane& s, int i, int j, int a, int b) {
    const std::pair<int, int> cle{i * m + a, j * m + b};
    const auto it = index.find(cle);
    if (it != index.end()) return it->second;
    const double xi = double(a) / m, eta = double(b) / m;
    auto c = [&](int di, int dj) { return coins[static_cast<std::size_t>((j + dj) * (nx + 1) + i + di)]; };
    const double N[4] = {(1 - xi) * (1 - eta), xi * (1 - eta), xi * eta, (1 - xi) * eta};
    const std::pair<double, double> P[4] = {c(0, 0), c(1, 0), c(1, 1), c(0, 1)};
    double x = 0, y = 0;
    for (int k = 0; k < 4; ++k) x += N[k] * P[k].first, y += N[k] * P[k].second;
    const std::int32_t n = s.noeuds->Ajouter(new TNoeud(&s, x, y, 0));
    index[cle] = n;
    return n;
  }
  // The node at lattice point (I, J), 0 when there is none.
  std::int32_t En(int I, int J) const {
    const auto it = index.find({I, J});
    return it == index.end() ? 0 : it->second;
  }
  int Dernier_I() const { return nx * m; }
  int Dernier_J() const { return ny * m; }

  static void Ajouter(TStructure_plane& s, std::int32_t type, const std::int32_t (&n)[9]) {
    s.elements->Ajouter(new TElement_maille(&s, static_cast<std::uint8_t>(type), 1, n));
  }
};

// Dense global matrices in dof order (dof 2N - 2, 2N - 1 of node N).
struct Systeme {
  TStructure_plane& s;
  std::int32_t n;
  std::vector<std::int32_t> codes;
  Eigen::MatrixXd K, M;
  Eigen::VectorXd F;

  explicit Systeme(TStructure_plane& s_) : s(s_), n(2 * s_.noeuds->Nombre_total()) {
    codes.resize(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) codes[static_cast<std::size_t>(i)] = i + 1;
    K = Eigen::MatrixXd::Zero(n, n);
    M = Eigen::MatrixXd::Zero(n, n);
    F = Eigen::VectorXd::Zero(n);
  }

  TElement_elasticite Element(std::int32_t e, double* vecteur) {
    TElement_elasticite E;
    s.elements->Vers_element_plan(e, E);
    E.Structure = &s;
    E.Vecteur = vecteur;
    E.Preparer(codes.data());
    return E;
  }

  // False on an element error.
  bool Assembler(bool masse = false) {
    for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
      TElement_elasticite E = Element(e, nullptr);
      Matrice_element Ke;
      if (masse) E.Matrice_de_masse(Ke);
      else E.Matrice_de_rigidite(Ke);
      if (E.erreur != 0) return false;
      Eigen::MatrixXd& A = masse ? M : K;
      for (std::int32_t i = 1; i <= E.nombre_ddl; ++i)
        for (std::int32_t j = 1; j <= E.nombre_ddl; ++j) {
          const double v = i <= j ? Terme(Ke, i, j) : Terme(Ke, j, i);
          A(E.ddl[i - 1] - 1, E.ddl[j - 1] - 1) += v;
        }
    }
    return true;
  }

  // Solves K u = F with the dofs of `imposes` held at their values; the
  // dofs of unused nodes (QUA8 centres) are held at 0.
  Eigen::VectorXd Resoudre(const std::map<std::int32_t, double>& imposes) const {
    std::vector<std::int32_t> libres;
    for (std::int32_t i = 0; i < n; ++i)
      if (!imposes.count(i + 1) && K(i, i) != 0) libres.push_back(i);
    Eigen::VectorXd u = Eigen::VectorXd::Zero(n);
    for (const auto& [d, v] : imposes) u(d - 1) = v;
    const auto nl = static_cast<Eigen::Index>(libres.size());
    Eigen::MatrixXd A(nl, nl);
    Eigen::VectorXd b(nl);
    for (Eigen::Index a = 0; a < nl; ++a) {
      b(a) = F(libres[a]) - K.row(libres[a]).dot(u);
      for (Eigen::Index c = 0; c < nl; ++c) A(a, c) = K(libres[a], libres[c]);
    }
    const Eigen::VectorXd x = A.ldlt().solve(b);
    for (Eigen::Index a = 0; a < nl; ++a) u(libres[a]) = x(a);
    return u;
  }
};

}  // namespace essai_plan
