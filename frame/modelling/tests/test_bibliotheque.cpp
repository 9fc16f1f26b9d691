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
  std::int32_t A(double x, double y, double z = 0) const {
    return ossature->Noeuds->Chercher(1e-4, x, y, z);
  }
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
