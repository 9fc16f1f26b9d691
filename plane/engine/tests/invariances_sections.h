#pragma once
// The cross-section analysis of the plane program under the changes that
// must not change a section's properties: the sections, the changes and
// the properties of the ".es" file, each with the way it follows a change.

#include "invariances_plan.h"

#include "plane/engine/section_plane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace invariances {

// How a property follows the section: a number, a point of the model's
// plane, the principal angle, odd along the first or second principal
// axis or both, a pair of fibre distances that swap when that axis turns
// over, odd under a reflection.
enum class Genre { nombre, point, angle, impair_y, impair_z, impair_yz, paire_y, paire_z, impair_reflexion };

struct Propriete {
  std::string cle;
  Genre genre;
  // Depends on the mesh, not only on the shape: another element type
  // changes it by its discretisation error.
  bool selon_maillage = false;
  std::vector<double> valeurs;

  Propriete(std::string c, Genre g, bool m = false) : cle(std::move(c)), genre(g), selon_maillage(m) {}
};

using Proprietes = std::vector<Propriete>;

// ".es" keys in file order; the fibre pairs read as one property each.
inline Proprietes Lire_es(const std::string& fichier) {
  const std::vector<std::string> l = essai_plan::Lignes_fichier(fichier);
  Proprietes p = {
      {"$aire", Genre::nombre},
      {"$hmembrane", Genre::nombre},
      {"$axe neutre", Genre::point},
      {"$hfy", Genre::nombre},
      {"$hfz", Genre::nombre},
      {"$hcisaillement", Genre::nombre, true},
      {"$angle", Genre::angle},
      {"$centre de torsion", Genre::point, true},
      {"$torsion", Genre::nombre, true},
      {"$kyy", Genre::nombre, true},
      {"$kyz", Genre::impair_yz, true},
      {"$kzy", Genre::impair_yz, true},
      {"$kzz", Genre::nombre, true},
      {"$vyinf", Genre::paire_y},
      {"$vzinf", Genre::paire_z},
      {"$hgauchissement", Genre::nombre, true},
      {"$betay", Genre::impair_y, true},
      {"$betaz", Genre::impair_z, true},
      {"$betaw", Genre::impair_reflexion, true},
      {"$rmembrane", Genre::nombre},
      {"$rfy", Genre::nombre},
      {"$rfz", Genre::nombre},
  };
  for (Propriete& q : p) {
    const std::size_t i = Apres(l, q.cle);
    if (i >= l.size()) continue;
    q.valeurs = Mots(l[i]);
    if (q.genre == Genre::paire_y || q.genre == Genre::paire_z) q.valeurs.push_back(Mots(l.at(i + 2)).at(0));
  }
  return p;
}

class Banc_sections : public Banc {
 public:
  Proprietes Analyser(const Modele& m) {
    TStructure_plane s;
    Construire(m, s, 11);
    return Analyser(s);
  }
  Proprietes Analyser(TStructure_plane& s) {
    ++compteur;
    const std::string nom = Nom();
    sortie.erreurs.clear();
    {
      TSolveur_calcul solveur(sortie, nom, dossier.string() + "/$SC");
      EXPECT_TRUE(solveur.Demarrer("c", true));
      TCalcul_section_plane calcul(solveur, s, nom);
      if (!calcul.Executer_elements_finis()) {
        ADD_FAILURE() << "the analysis failed: " << (sortie.erreurs.empty() ? "" : sortie.erreurs[0]);
        return {};
      }
    }
    return Lire_es(nom + ".es");
  }
};

// Compares the twin's properties, brought back, with the model's: x' = Q x
// + t; relative to the digits printed, or to a share of the value for the
// mesh's own properties under another mesh.
inline void Comparer_sections(const Proprietes& a, const Proprietes& b, const Jumeau& j, Point t, double maillage,
                              bool gauchissement) {
  ASSERT_EQ(a.size(), b.size());
  const double theta = a[6].valeurs.at(0), theta_j = b[6].valeurs.at(0);
  const std::array<double, 2> ey = Appliquer(j.Q, std::cos(theta), std::sin(theta)),
                              ez = Appliquer(j.Q, -std::sin(theta), std::cos(theta));
  const std::array<double, 2> fy{std::cos(theta_j), std::sin(theta_j)}, fz{-std::sin(theta_j), std::cos(theta_j)};
  auto scalaire = [](const std::array<double, 2>& u, const std::array<double, 2>& v) {
    return u[0] * v[0] + u[1] * v[1];
  };
  // The twin's principal axes are the model's turned, each perhaps turned
  // over, or the model's second axis first: the twin's values of the two
  // axes then change places.
  const bool echange = std::abs(scalaire(ey, fy)) < 0.5;
  const double sy = echange ? scalaire(ey, fz) : scalaire(ey, fy);
  const double sz = echange ? scalaire(ez, fy) : scalaire(ez, fz);
  ASSERT_NEAR(std::abs(sy), 1, 1e-4);
  ASSERT_NEAR(std::abs(sz), 1, 1e-4);
  const double signe_y = sy > 0 ? 1 : -1, signe_z = sz > 0 ? 1 : -1;
  Proprietes bb = b;
  if (echange)
    for (const auto& [p, q] :
         {std::pair{"$hfy", "$hfz"}, std::pair{"$kyy", "$kzz"}, std::pair{"$kyz", "$kzy"},
          std::pair{"$vyinf", "$vzinf"}, std::pair{"$betay", "$betaz"}, std::pair{"$rfy", "$rfz"}}) {
      auto trouver = [&](const char* cle) {
        return std::find_if(bb.begin(), bb.end(), [&](const Propriete& x) { return x.cle == cle; });
      };
      std::swap(trouver(p)->valeurs, trouver(q)->valeurs);
    }
  double taille = 0;
  for (const Propriete& p : a)
    if (p.genre == Genre::paire_y || p.genre == Genre::paire_z) taille = std::max({taille, p.valeurs[0], p.valeurs[1]});
  for (std::size_t k = 0; k < a.size(); ++k) {
    const Propriete& A = a[k];
    if (A.cle == "$hgauchissement" && !gauchissement) continue;
    SCOPED_TRACE(A.cle);
    std::vector<double> v = bb[k].valeurs;
    ASSERT_EQ(A.valeurs.size(), v.size());
    switch (A.genre) {
      case Genre::point: {
        const double x = v[0] - t[0], y = v[1] - t[1];
        v = {j.Q[0] * x + j.Q[2] * y, j.Q[1] * x + j.Q[3] * y};
        break;
      }
      case Genre::angle: continue;  // checked through the axes above
      case Genre::impair_y: v[0] *= signe_y; break;
      case Genre::impair_z: v[0] *= signe_z; break;
      case Genre::impair_yz: v[0] *= signe_y * signe_z; break;
      case Genre::impair_reflexion: v[0] *= Det(j.Q); break;
      case Genre::paire_y:
        if (signe_y < 0) std::swap(v[0], v[1]);
        break;
      case Genre::paire_z:
        if (signe_z < 0) std::swap(v[0], v[1]);
        break;
      case Genre::nombre: break;
    }
    for (std::size_t c = 0; c < v.size(); ++c) {
      // Points against the section's size; odd moments vanish on a
      // symmetric section, so their scale is that of the section.
      double echelle = std::abs(A.valeurs[c]);
      // A point is printed in the twin's place, which may lie further out.
      if (A.genre == Genre::point) echelle = taille + std::abs(bb[k].valeurs[c]);
      if (A.genre == Genre::impair_y || A.genre == Genre::impair_z || A.genre == Genre::impair_yz ||
          A.genre == Genre::impair_reflexion)
        echelle = std::max(echelle, A.genre == Genre::impair_yz ? 1.0 : taille);
      const double precision = std::max(A.selon_maillage ? maillage : 0.0, 3e-6);
      EXPECT_NEAR(A.valeurs[c], v[c], precision * echelle + 1e-300) << c;
    }
  }
}

// Keeps the elements whose centre garder takes, their nodes renumbered.
inline Modele Garder(const Modele& m, const std::function<bool(double, double)>& garder) {
  Modele r = m;
  r.elements.clear();
  r.noeuds.clear();
  std::vector<std::int32_t> nouveau(m.noeuds.size() + 1, 0);
  for (Element_m e : m.elements) {
    double x = 0, y = 0;
    for (std::int32_t n : e.n) {
      x += m.noeuds[static_cast<std::size_t>(n - 1)][0] / static_cast<double>(e.n.size());
      y += m.noeuds[static_cast<std::size_t>(n - 1)][1] / static_cast<double>(e.n.size());
    }
    if (!garder(x, y)) continue;
    for (std::int32_t& n : e.n) {
      std::int32_t& k = nouveau[static_cast<std::size_t>(n)];
      if (k == 0) {
        r.noeuds.push_back(m.noeuds[static_cast<std::size_t>(n - 1)]);
        k = static_cast<std::int32_t>(r.noeuds.size());
      }
      n = k;
    }
    r.elements.push_back(e);
  }
  return r;
}

inline std::int32_t Noeud_en(const Modele& m, double x, double y) {
  for (std::size_t i = 0; i < m.noeuds.size(); ++i)
    if (std::abs(m.noeuds[i][0] - x) < 1e-9 && std::abs(m.noeuds[i][1] - y) < 1e-9)
      return static_cast<std::int32_t>(i) + 1;
  ADD_FAILURE() << "no node at " << x << " " << y;
  return 1;
}

// An unequal angle, its long leg of aluminium: principal axes turned from
// the mesh's.
inline Modele Corniere(std::int32_t type) {
  const double a = 0.1, b = 0.06, t = 0.02;
  Modele m = Grille_modele(11, type, 5, 3, 0, 0, a, b);
  m = Garder(m, [&](double x, double y) { return x < t || y < t; });
  m.materiaux[11] = {2.1e11, 0.3, 7850};
  m.materiaux[12] = {7e10, 0.33, 2700};
  for (Element_m& e : m.elements) {
    double x = 0;
    for (std::int32_t n : e.n) x += m.noeuds[static_cast<std::size_t>(n - 1)][0] / static_cast<double>(e.n.size());
    if (x > t) e.materiau = 12;
  }
  return m;
}

// A channel of two materials, symmetric about y = 0.05; its half above
// the line (plane 41) when demi.
inline Modele Profil_U(std::int32_t type, bool demi) {
  const double b = 0.06, h = 0.1, t = 0.02;
  Modele m = Grille_modele(11, type, 3, demi ? 3 : 6, 0, demi ? h / 2 : 0, b, demi ? h / 2 : h);
  m = Garder(m, [&](double x, double y) { return x < t || y < t || y > h - t; });
  m.materiaux[11] = {2.1e11, 0.3, 7850};
  m.materiaux[12] = {7e10, 0.33, 2700};
  for (Element_m& e : m.elements) {
    double x = 0;
    for (std::int32_t n : e.n) x += m.noeuds[static_cast<std::size_t>(n - 1)][0] / static_cast<double>(e.n.size());
    if (x > t) e.materiau = 12;
  }
  if (demi) m.symetries.push_back({41, Noeud_en(m, 0, h / 2), false});
  return m;
}

// A quarter of a box girder about x = 0 (plane 42) and y = 0 (plane 41).
inline Modele Quart_caisson(std::int32_t type) {
  const double b = 0.08, h = 0.12, t = 0.02;
  Modele m = Grille_modele(11, type, 4, 6, 0, 0, b / 2, h / 2);
  m = Garder(m, [&](double x, double y) { return x > b / 2 - t || y > h / 2 - t; });
  m.symetries.push_back({42, Noeud_en(m, 0, h / 2), true});
  m.symetries.push_back({41, Noeud_en(m, b / 2, 0), false});
  return m;
}

struct Changement_section {
  const char* nom;
  std::function<Jumeau(const Modele&)> appliquer;
  Point t{};
};

inline const Changement_section tourne{"turned by 0.3 rad and moved",
                                       [](const Modele& m) {
                                         return Tourner(m, 0.3, {0.2, -0.1});
                                       },
                                       {0.2, -0.1}};
inline const Changement_section deplace{"moved",
                                        [](const Modele& m) {
                                          return Tourner(m, 0, {-0.3, 0.7});
                                        },
                                        {-0.3, 0.7}};
inline const Changement_section miroir{"mirrored about x = 0.3",
                                       [](const Modele& m) {
                                         return Transformer(m, {-1, 0, 0, 1}, {0.6, 0});
                                       },
                                       {0.6, 0}};
inline const Changement_section renumerote{"renumbered", [](const Modele& m) { return Renumeroter(m); }};
inline const Changement_section autre_coin{"elements started at another corner",
                                           [](const Modele& m) { return Autre_coin(m); }};

struct Ligne_section {
  std::string nom;
  std::function<Modele()> modele;
  std::vector<Changement_section> changements;
  // The same section on another mesh, and the share its own properties may
  // move by.
  std::function<Modele()> autre_maillage = {};
  double ecart_maillage = 0;
  bool gauchissement = true;
};

// The row's name in failure messages.
inline void PrintTo(const Ligne_section& l, std::ostream* os) { *os << l.nom; }

inline std::vector<Ligne_section> Table_sections() {
  const std::vector<Changement_section> tous{tourne, deplace, miroir, renumerote, autre_coin};
  const std::vector<Changement_section> alignes{deplace, miroir, renumerote, autre_coin};
  // The warping constant with principal axes off the mesh's axes: these
  // rows leave it out and the rows after them hold it.
  return {
      {"angle_QUA8", [] { return Corniere(13); }, tous, [] { return Corniere(14); }, 1e-2, false},
      {"angle_QUA4", [] { return Corniere(12); }, tous, [] { return Corniere(13); }, 0.1, false},
      {"angle_TRI6", [] { return Corniere(11); }, tous, [] { return Corniere(13); }, 4e-2, false},
      {"angle_warping_QUA8", [] { return Corniere(13); }, tous, {}, 0, true},
      {"channel_QUA8", [] { return Profil_U(13, false); }, alignes, [] { return Profil_U(14, false); }, 1e-2},
      // One TRI3 across a wall is far too stiff in torsion: against QUA4 only
      // the shape's own properties hold, and they are exact.
      {"channel_TRI3", [] { return Profil_U(10, false); }, alignes, [] { return Profil_U(12, false); }, 1.0},
      {"channel_turned_QUA8", [] { return Profil_U(13, false); }, {tourne}, {}, 0, false},
      {"channel_turned_warping_QUA8", [] { return Profil_U(13, false); }, {tourne}, {}, 0, true},
      {"channel_half_QUA8", [] { return Profil_U(13, true); }, alignes, [] { return Profil_U(13, false); }, 1e-3},
      {"channel_half_TRI6", [] { return Profil_U(11, true); }, alignes, [] { return Profil_U(11, false); }, 5e-3},
      {"box_quarter_QUA9", [] { return Quart_caisson(14); }, alignes,
       [] {
         const Modele q = Quart_caisson(14);
         return Entier(Entier(q, 42).modele, 41).modele;
       },
       1e-9, true},
  };
}

}  // namespace invariances
