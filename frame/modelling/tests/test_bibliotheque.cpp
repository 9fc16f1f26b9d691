// The model library: every model's node and beam counts and key points
// against hand geometry, merging with an existing frame, the refusals and
// the parameter form in the current length unit.

#include "frame/modelling/bibliotheque.h"

#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/tests/ossature_essai.h"
#include "shell/fenetre_principale.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

// Values given in the order of the form's fields; out-of-range values are
// refused as the form's validators would.
class Saisie_valeurs : public TSaisie_modele {
 public:
  explicit Saisie_valeurs(std::vector<double> v) : valeurs(std::move(v)) {}
  void Ajouter_entier(const std::string& libelle, std::int32_t, std::int32_t, std::int32_t minimum,
                      std::int32_t maximum) override {
    libelles.push_back(libelle);
    bornes.emplace_back(minimum, maximum);
  }
  void Ajouter_reel(const std::string& libelle, double minimum, double maximum) override {
    libelles.push_back(libelle);
    bornes.emplace_back(minimum, maximum);
  }
  bool Executer() override {
    ++executions;
    if (valeurs.size() != bornes.size()) {
      ADD_FAILURE() << "the form asks " << bornes.size() << " values, " << valeurs.size() << " given";
      return false;
    }
    for (std::size_t k = 0; k < valeurs.size(); ++k)
      if (valeurs[k] < bornes[k].first || valeurs[k] > bornes[k].second) return false;
    return true;
  }
  std::int32_t Lire_entier(std::int32_t p) const override {
    return static_cast<std::int32_t>(valeurs[static_cast<std::size_t>(p - 1)]);
  }
  double Lire_reel(std::int32_t p) const override { return valeurs[static_cast<std::size_t>(p - 1)]; }

  std::vector<double> valeurs;
  std::vector<std::string> libelles;
  std::vector<std::pair<double, double>> bornes;
  int executions = 0;
};

class Bibliotheque : public Ossature_essai {
 protected:
  void Construire(std::int32_t code, std::vector<double> valeurs, std::int32_t type = 8,
                  TFenetre_principale* fenetre = nullptr) {
    ossature->Type_de_probleme = type;
    Saisie_valeurs s(std::move(valeurs));
    TBibliotheque b(fenetre);
    b.Executer_code(code, &s);
  }
  std::int32_t Noeuds() const { return ossature->Noeuds->nombre; }
  std::int32_t Poutres() const { return ossature->Poutres->nombre; }
  // The node at a point, 0 when none lies within the tolerance.
  std::int32_t A(double x, double y, double z = 0) const { return ossature->Noeuds->Chercher(1e-4, x, y, z); }
  void Point(std::int32_t i, double (&p)[3]) const { ossature->Noeuds->Noeud(i)->Coordonnees(p[0], p[1], p[2]); }

  // No two nodes merged, no zero-length or repeated beam, every node on a
  // beam, one connected piece.
  void Verifier_modele() {
    const TNoeuds_ossature& N = *ossature->Noeuds;
    for (std::int32_t i = 1; i <= N.nombre; ++i)
      for (std::int32_t j = i + 1; j <= N.nombre; ++j)
        EXPECT_GE(N.Distance(i, j), 1e-4) << "nodes " << i << " and " << j;
    std::set<std::pair<std::int32_t, std::int32_t>> paires;
    std::vector<bool> utilise(static_cast<std::size_t>(N.nombre) + 1, false);
    for (std::int32_t k = 1; k <= Poutres(); ++k) {
      const TPoutre& p = *ossature->Poutres->Poutre(k);
      EXPECT_GT(p.Longueur(), 1e-4) << "beam " << k;
      EXPECT_TRUE(paires.insert(std::minmax(p.Noeud_1, p.Noeud_2)).second) << "beam " << k;
      utilise[static_cast<std::size_t>(p.Noeud_1)] = utilise[static_cast<std::size_t>(p.Noeud_2)] = true;
    }
    for (std::int32_t i = 1; i <= N.nombre; ++i) EXPECT_TRUE(utilise[static_cast<std::size_t>(i)]) << "node " << i;
    EXPECT_TRUE(ossature->Verifier_liaisons(nullptr));
  }
};

struct Cas_modele {
  std::int32_t code;
  std::int32_t type;
  std::vector<double> valeurs;
  std::int32_t noeuds, poutres;
};

const double pi = 3.14159265358979323846;

}  // namespace

TEST_F(Bibliotheque, Chaque_modele_compte_ses_noeuds_et_poutres) {
  const Cas_modele cas[] = {
      {1, 7, {4, 3}, 3, 2},
      {2, 7, {4, 3}, 4, 3},
      {3, 7, {4, 3, 1}, 4, 3},
      {4, 7, {4, 3, 2}, 4, 3},
      {5, 7, {4, 3, 1}, 6, 5},
      {6, 7, {4, 3, 1}, 4, 3},
      {7, 7, {4, 3}, 4, 4},
      {8, 7, {4, 3, 1}, 3, 3},
      {9, 7, {3, 2, 2}, 4, 5},
      {10, 7, {4, 3, 2}, 3, 2},
      {11, 7, {4, 3, 1}, 4, 5},
      {12, 7, {3, 2, 2}, 4, 3},
      {13, 7, {4, 3, 2}, 4, 3},
      {14, 7, {4, 3, 1}, 4, 3},
      {15, 7, {4, 2, 3, 1}, 5, 5},
      {16, 7, {4, 3, 2}, 6, 6},
      {17, 7, {6, 4, 1}, 6, 5},
      {30, 7, {4, 5, 0, 90}, 5, 4},
      {31, 7, {3, 2, 5}, 5, 4},
      {32, 7, {3, 2, 5}, 5, 4},
      // (N+1)(M+1) nodes, N(M+1) + (N+1)M beams.
      {50, 7, {6, 4, 3, 2}, 12, 17},
      // 2(N+1) nodes, 3N+1 beams; the triangulated 52 has 2N+1 and 4N-1.
      {51, 7, {6, 2, 3, 3}, 8, 10},
      {52, 7, {6, 2, 3, 3}, 7, 11},
      {53, 7, {6, 2, 3, 3}, 8, 13},
      {54, 7, {3, 2, 4, 1, 3}, 8, 10},
      // 3N+2 nodes, 6N+1 beams.
      {55, 7, {4, 4, 2, 2}, 8, 13},
      {56, 7, {3, 6, 2}, 6, 8},
      {57, 7, {2, 10, 3, 1}, 6, 7},
      {58, 7, {3, 12, 3, 1}, 7, 11},
      {59, 7, {4, 10, 3, 2}, 10, 13},
      {60, 7, {20, 5, 2, 1, 4}, 10, 13},
      {200, 7, {10, 5, 4, 2}, 5, 4},
      {201, 7, {10, 5, 4, 2}, 5, 5},
      {202, 7, {10, 5, 4, 1, 2}, 7, 7},
      {203, 7, {2, 2, 4, 2, 10, 5}, 10, 15},
      {204, 7, {2, 4, 1, 5, 1, 10}, 8, 11},
      {205, 7, {2, 2, 4, 1, 6, 1, 4, 1, 10, 5}, 12, 19},
      {206, 7, {2, 4, 6, 30}, 7, 9},
      // 4(N+1) nodes, 12N+4 beams.
      {99, 8, {8, 2, 1, 2}, 12, 28},
      {100, 8, {6, 4, 3, 2}, 12, 20},
      {101, 8, {4, 3, 6, 2}, 12, 26},
      // 8N+4 nodes, 20N beams.
      {102, 8, {4, 4, 6, 2}, 20, 40},
      {103, 8, {8, 2, 1, 2, 2}, 8, 16},
      {104, 8, {8, 2, 1, 2, 2}, 9, 15},
      // 4(N+1) nodes, 8N+4 beams.
      {105, 8, {6, 4, 2, 2, 0.5, 0, 8, 2}, 12, 20},
      {120, 7, {2, 4, 90, 4, 2}, 15, 22},
      {121, 7, {2, 4, 6, 2}, 18, 42},
      {122, 8, {6, 2, 3, 2, 360}, 18, 30},
      {123, 8, {6, 2, 3, 2}, 18, 42},
      {124, 8, {4, 2, 3, 4, 2, 90}, 15, 22},
      {125, 8, {6, 2, 3, 4, 2}, 18, 42},
      {126, 8, {4, 2, 5, 10, 6, 90}, 15, 22},
      {127, 8, {6, 2, 5, 10, 6}, 18, 42},
      {128, 8, {1, 1, 1, 3, 4, 4, 2, 2}, 8, 12},
      {129, 8, {4, 4, 1, 2, 90}, 10, 13},
  };
  std::set<std::int32_t> codes;
  for (const Cas_modele& c : cas) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    codes.insert(c.code);
    ossature->Noeuds->Vider();
    ossature->Poutres->Vider();
    Construire(c.code, c.valeurs, c.type);
    EXPECT_EQ(Noeuds(), c.noeuds);
    EXPECT_EQ(Poutres(), c.poutres);
    Verifier_modele();
  }
  EXPECT_EQ(codes.size(), 55u);
}

TEST_F(Bibliotheque, Ordre_des_noeuds_du_treillis_arque_et_de_la_poutre_caisson) {
  Construire(57, {2, 10, 3, 1}, 7);
  // The crown (L/2, H) at the middle station.
  const double attendus[6][2] = {{0, 0}, {5, 0}, {0, 1}, {5, 3}, {10, 0}, {10, 1}};
  for (std::int32_t i = 1; i <= 6; ++i) EXPECT_EQ(A(attendus[i - 1][0], attendus[i - 1][1]), i) << i;
  const std::pair<int, int> barres[] = {{1, 2}, {1, 3}, {3, 4}, {2, 5}, {2, 4}, {4, 6}, {5, 6}};
  for (std::size_t k = 0; k < 7; ++k) {
    EXPECT_EQ(ossature->Poutres->Poutre(static_cast<std::int32_t>(k) + 1)->Noeud_1, barres[k].first);
    EXPECT_EQ(ossature->Poutres->Poutre(static_cast<std::int32_t>(k) + 1)->Noeud_2, barres[k].second);
  }

  ossature->Noeuds->Vider();
  ossature->Poutres->Vider();
  Construire(99, {8, 2, 1, 2});
  const double boite[8][3] = {{0, 0, 0}, {0, 0, 1}, {2, 0, 1}, {2, 0, 0}, {0, 4, 0}, {2, 4, 0}, {2, 4, 1}, {0, 4, 1}};
  for (std::int32_t i = 1; i <= 8; ++i) EXPECT_EQ(A(boite[i - 1][0], boite[i - 1][1], boite[i - 1][2]), i) << i;
}

TEST_F(Bibliotheque, Points_des_arcs_et_des_cercles) {
  // 57: stations on the circle through (0, h), (L/2, H), (L, h).
  Construire(57, {4, 12, 4, 1}, 7);
  EXPECT_GT(A(0, 1), 0);
  EXPECT_GT(A(6, 4), 0);
  EXPECT_GT(A(12, 1), 0);
  const double R = (9.0 + 36) / 6;
  EXPECT_GT(A(3, 4 - R + std::sqrt(R * R - 9)), 0);

  // 59: the lower chord through (0, 0), (L/2, h), (L, 0), the top chord at H.
  ossature->Noeuds->Vider();
  ossature->Poutres->Vider();
  Construire(59, {2, 10, 3, 2}, 7);
  for (auto [x, y] : {std::pair{0.0, 0.0}, {5.0, 2.0}, {10.0, 0.0}, {0.0, 3.0}, {5.0, 3.0}})
    EXPECT_GT(A(x, y), 0) << x << " " << y;

  // 60: nodes C/2 either side of the centre line at the springings, in z = 0
  // even in a space frame.
  ossature->Noeuds->Vider();
  ossature->Poutres->Vider();
  Construire(60, {20, 5, 2, 1, 4}, 8);
  double p[3], q[3];
  Point(1, p);
  Point(2, q);
  EXPECT_NEAR(std::hypot(q[0] - p[0], q[1] - p[1]), 2, 1e-9);
  EXPECT_NEAR(p[0] + q[0], 0, 1e-9);
  EXPECT_NEAR(p[1] + q[1], 0, 1e-9);
  for (std::int32_t i = 1; i <= Noeuds(); ++i) {
    Point(i, p);
    EXPECT_EQ(p[2], 0);
  }
  // The crown: the depth there is C/2 - (C-E)/4 each side of (L/2, B).
  EXPECT_GT(A(10, 5 - 0.75), 0);
  EXPECT_GT(A(10, 5 + 0.75), 0);

  // 126: the sphere centred at z = -3.9, radius 10.733; rings 10 at z = 0
  // and 6 at z = 5.
  ossature->Noeuds->Vider();
  ossature->Poutres->Vider();
  Construire(126, {4, 2, 5, 10, 6, 90});
  EXPECT_GT(A(10, 0, 0), 0);
  EXPECT_GT(A(0, 10, 0), 0);
  EXPECT_GT(A(6, 0, 5), 0);
  EXPECT_GT(A(0, 6, 5), 0);
  for (std::int32_t i = 1; i <= Noeuds(); ++i) {
    Point(i, p);
    EXPECT_NEAR(std::sqrt(p[0] * p[0] + p[1] * p[1] + (p[2] + 3.9) * (p[2] + 3.9)), std::hypot(10, 3.9), 1e-9);
  }
  EXPECT_NEAR(std::hypot(10, 3.9), 10.733, 1e-3);

  // 129: a full turn, the last tread over the first.
  ossature->Noeuds->Vider();
  ossature->Poutres->Vider();
  Construire(129, {4, 4, 1, 2, 90});
  EXPECT_EQ(A(1, 0, 0), 1);
  EXPECT_EQ(A(2, 0, 0), 2);
  EXPECT_EQ(A(1, 0, 4), 9);
  EXPECT_EQ(A(2, 0, 4), 10);
  EXPECT_GT(A(0, 1, 1), 0);

  // 206: P the foot of the perpendicular from (L, H) to the line through
  // (0, H) at the angle A.
  ossature->Noeuds->Vider();
  ossature->Poutres->Vider();
  Construire(206, {2, 4, 6, 30}, 7);
  const double c = std::cos(pi / 6), s = std::sin(pi / 6);
  const double P[2] = {6 * c * c, 4 + 6 * c * s};
  EXPECT_GT(A(P[0], P[1]), 0);
  EXPECT_NEAR((6 - P[0]) * c + (4 - P[1]) * s, 0, 1e-12);
  EXPECT_NEAR((P[1] - 4) * c - P[0] * s, 0, 1e-12);
}

TEST_F(Bibliotheque, Coins_des_anneaux_sur_les_poteaux) {
  // Each column (leg) is one member a level, so every ring corner is a node of one.
  struct Cas {
    std::int32_t code;
    std::vector<double> valeurs;
  };
  for (const Cas& c : {Cas{102, {4, 4, 6, 3}}, Cas{105, {6, 4, 2, 2, 0.5, 0, 6, 3}}}) {
    SCOPED_TRACE(c.code);
    ossature->Noeuds->Vider();
    ossature->Poutres->Vider();
    Construire(c.code, c.valeurs);
    std::set<std::int32_t> sur_poteau;
    std::int32_t poteaux = 0;
    for (std::int32_t k = 1; k <= Poutres(); ++k) {
      const TPoutre& p = *ossature->Poutres->Poutre(k);
      double a[3], b[3];
      Point(p.Noeud_1, a);
      Point(p.Noeud_2, b);
      if (std::fabs(b[2] - a[2] - 2) < 1e-9 && (k <= 12)) {
        ++poteaux;
        sur_poteau.insert(p.Noeud_1);
        sur_poteau.insert(p.Noeud_2);
      }
    }
    EXPECT_EQ(poteaux, 12);
    // The four corners at each of the four levels.
    EXPECT_EQ(sur_poteau.size(), 16u);
    Verifier_modele();
  }
}

TEST_F(Bibliotheque, Fusion_avec_une_ossature_existante) {
  // A node within 1e-4 of a model point and a beam the model repeats.
  const std::int32_t n = Noeud(0, 0, 3 + 5e-5);
  const double a[3] = {0, 0, 0}, b[3] = {0, 0, 3 + 5e-5};
  Poutre(a, b);
  Construire(2, {4, 3});
  EXPECT_EQ(Noeuds(), 4);
  EXPECT_EQ(Poutres(), 3);
  EXPECT_EQ(A(0, 0, 3), n);
  // A second identical run adds nothing.
  Construire(2, {4, 3});
  EXPECT_EQ(Noeuds(), 4);
  EXPECT_EQ(Poutres(), 3);
  // A beam deleted before stays where it was; the new one is appended.
  ossature->Poutres->Poutre(1)->Liaison = 0;
  Construire(2, {4, 3});
  EXPECT_EQ(Poutres(), 4);
  EXPECT_EQ(ossature->Poutres->Poutre(4)->Noeud_1, A(0, 0, 0));
}

TEST_F(Bibliotheque, Modele_plan_selon_le_type_de_probleme) {
  Construire(2, {4, 3}, 8);
  for (auto p : {std::array<double, 3>{0, 0, 0}, {0, 0, 3}, {0, 4, 3}, {0, 4, 0}}) EXPECT_GT(A(p[0], p[1], p[2]), 0);
  for (std::int32_t type : {7, 9}) {
    ossature->Noeuds->Vider();
    ossature->Poutres->Vider();
    Construire(2, {4, 3}, type);
    for (auto p : {std::array<double, 3>{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}})
      EXPECT_GT(A(p[0], p[1], p[2]), 0) << type;
  }
  // The flat polar grids lie in z = 0 in a space frame too.
  ossature->Noeuds->Vider();
  ossature->Poutres->Vider();
  Construire(121, {2, 4, 6, 2}, 8);
  double p[3];
  for (std::int32_t i = 1; i <= Noeuds(); ++i) {
    Point(i, p);
    EXPECT_EQ(p[2], 0);
  }
}

TEST_F(Bibliotheque, Longueurs_dans_l_unite_courante) {
  TUnites unites("ossature");
  unites.Fixer_longueur(3);
  TUnites* precedentes = Unites;
  Unites = &unites;
  Construire(1, {1000, 2500}, 7);
  Unites = precedentes;
  EXPECT_GT(A(0, 2.5), 0);
  EXPECT_GT(A(1, 2.5), 0);
}

TEST_F(Bibliotheque, Cercles_complets_fermes_sans_doublon) {
  Construire(30, {6, 2, 0, 360}, 7);
  EXPECT_EQ(Noeuds(), 6);
  EXPECT_EQ(Poutres(), 6);
  ossature->Noeuds->Vider();
  ossature->Poutres->Vider();
  Construire(122, {6, 1, 3, 2, 360});
  EXPECT_EQ(Noeuds(), 12);
  EXPECT_EQ(Poutres(), 18);
  Verifier_modele();
}

TEST_F(Bibliotheque, Conditions_non_remplies_ne_construisent_rien) {
  const Cas_modele cas[] = {
      {57, 7, {4, 10, 8, 0.001}, 0, 0},  // rise beyond half the chord
      {57, 7, {4, 10, 3, 3}, 0, 0},  // no rise
      {58, 7, {4, 12, 6, 1}, 0, 0},  // rise 5 over a chord of 9
      {59, 7, {4, 10, 3, 4}, 0, 0},  // lower chord above the top chord
      {59, 7, {4, 10, 9, 6}, 0, 0},  // rise beyond half the span
      {60, 7, {20, 11, 2, 1, 4}, 0, 0},
      {3, 7, {4, 3, 5}, 0, 0},
      {14, 7, {4, 3, 5}, 0, 0},
      {17, 7, {6, 4, 3.5}, 0, 0},
      {56, 7, {1, 6, 2}, 0, 0},
      {15, 7, {4, 5, 3, 1}, 0, 0},
      {15, 7, {4, 2, 3, 4}, 0, 0},
      {200, 7, {10, 11, 4, 2}, 0, 0},
      {203, 7, {2, 2, 4, 2, 10, 11}, 0, 0},
      {129, 8, {4, 4, 2, 1, 90}, 0, 0},
      // Exempt: one station of code 58 sits at the crown.
      {58, 7, {1, 12, 9, 1}, 3, 3},
      // 57 with one panel: bottom, two posts and a straight top member.
      {57, 7, {1, 10, 3, 1}, 4, 4},
  };
  for (const Cas_modele& c : cas) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    ossature->Noeuds->Vider();
    ossature->Poutres->Vider();
    Construire(c.code, c.valeurs, c.type);
    EXPECT_EQ(Noeuds(), c.noeuds);
    EXPECT_EQ(Poutres(), c.poutres);
  }
}

namespace {

class Fenetre_essai : public TFenetre_principale {
 public:
  Fenetre_essai() : TFenetre_principale(nullptr, "essai", 400, 300) {}
};

}  // namespace

TEST_F(Bibliotheque, Refus_et_indicateur_d_erreur) {
  Fenetre_essai fenetre;
  // An unknown code: message 1052 with the code; the error flag cleared.
  kelm_test::Attendre_boite_message(IDOK, Message_formate(1052, "18"));
  Erreur_globale = true;
  Construire(18, {}, 7, &fenetre);
  EXPECT_FALSE(Erreur_globale);
  // A space model outside a space frame: message 679, no form, nothing built.
  kelm_test::Attendre_boite_message(IDOK, Message_numero(679));
  Saisie_valeurs s({8, 2, 1, 2});
  ossature->Type_de_probleme = 7;
  TBibliotheque(&fenetre).Executer_code(99, &s);
  EXPECT_EQ(s.executions, 0);
  EXPECT_EQ(Noeuds(), 0);
  // A cancelled form builds nothing; the flag is cleared all the same.
  Erreur_globale = true;
  Construire(2, {4, -3}, 7, &fenetre);
  EXPECT_EQ(Noeuds(), 0);
  EXPECT_FALSE(Erreur_globale);
}

TEST_F(Bibliotheque, Liste_des_poutres_pleine_avertit_une_fois) {
  Fenetre_essai fenetre;
  // 40 by 40 bays ask 3,280 beams of a list of 3,000 by default.
  kelm_test::Attendre_boite_message(IDOK, Message_formate(5370, "3000"));
  Construire(50, {40, 40, 40, 40}, 7, &fenetre);
  EXPECT_EQ(Poutres(), 3000);
}

TEST_F(Bibliotheque, Liste_des_noeuds_pleine_arrete_le_modele) {
  Fenetre_essai fenetre;
  // 101 by 61 grid points, all made before any member.
  kelm_test::Attendre_boite_message(IDOK, Message_formate(5371, "5000"));
  Construire(120, {2, 8, 90, 100, 60}, 7, &fenetre);
  EXPECT_EQ(Noeuds(), 5000);
  EXPECT_EQ(Poutres(), 0);
}

TEST_F(Bibliotheque, Formulaire_dans_l_unite_de_longueur_courante) {
  TUnites unites("ossature");
  unites.Fixer_longueur(3);
  TUnites* precedentes = Unites;
  Unites = &unites;
  Fenetre_essai fenetre;
  ossature->Type_de_probleme = 7;
  using kelm_test::Appuyer;
  using kelm_test::Mettre_texte;
  kelm_test::Attendre_dialogue(Message_numero(793), {Mettre_texte(100, "2"), Appuyer(IDOK)});
  const std::string titre = Message_numero(793) + " : 2 - " + Message_numero(211) + "mm";
  kelm_test::Attendre_dialogue(titre, {Mettre_texte(100, "4000"), Mettre_texte(200, "3000"), Appuyer(IDOK)});
  TBibliotheque b(&fenetre);
  b.Executer();
  Unites = precedentes;
  EXPECT_LE(titre.size(), 40u);
  EXPECT_EQ(b.Titre, titre);
  EXPECT_EQ(Noeuds(), 4);
  EXPECT_GT(A(4, 3), 0);
  // A cancelled choice builds nothing and leaves the error flag alone.
  kelm_test::Attendre_dialogue(Message_numero(793), {Appuyer(IDCANCEL)});
  Erreur_globale = true;
  TBibliotheque(&fenetre).Executer();
  EXPECT_TRUE(Erreur_globale);
  Erreur_globale = false;
}
