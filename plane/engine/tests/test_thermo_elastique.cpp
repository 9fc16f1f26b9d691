// Thermo-elasticity: the temperatures of a steady heat run turned by the
// static run into ΔT = T - T0: a free plate expands without stress, held
// plates carry -E α ΔT / (1 - ν) in plane stress and -E α ΔT / (1 - 2ν) in
// plane strain, and a combination twice a thermal case doubles ΔT.

#include "outils_thermiques.h"

#include "model/structure/combinaisons.h"
#include "model/structure/liaisons.h"
#include "plane/engine/calcul.h"
#include "plane/engine/cas_de_charges.h"

using namespace essai_plan;

namespace {

class Thermo_elastique : public Calcul_thermique {
 protected:
  const double E = 2e11, nu = 0.3, alpha = 1.2e-5, T0 = 293.15, dT = 50;

  // A QUA8 plate whose boundary the steady run holds at T0 + dT; the static
  // run's case 1 is thermal of reference T0.
  Grille Plaque(std::int32_t probleme) {
    Conducteur(s, probleme, 40, 7800, 450, 0.01);
    Grille g(s, 13, 4, 2, 0, 0, 2, 1);
    for (int I : {0, g.Dernier_I()}) Imposer_bord(permanentes, g, true, I, T0 + dT);
    for (int J : {0, g.Dernier_J()}) Imposer_bord(permanentes, g, false, J, T0 + dT);
    TCas_de_charges_elasticite c;
    c.numero = 1;
    c.Fixer_thermique(T0);
    EXPECT_TRUE(c.Sauver());
    s.Nombre_de_cas = 1;
    return g;
  }
  // The static run after the heat run; the words of each node line of
  // study k's ".E" file.
  std::vector<std::vector<double>> Statique(const TLiaisons& liaisons, std::int32_t k = 1) {
    EXPECT_TRUE(Analyse().Calcul_permanent());
    analyse.reset();
    solveur = std::make_unique<TSolveur_calcul>(sortie, Nom(), dossier.string() + "/$EC");
    EXPECT_TRUE(solveur->Demarrer("e", false));
    {
      TCalcul calcul(*solveur, s, &liaisons, Nom());
      EXPECT_TRUE(calcul.Calcul_statique());
    }
    EXPECT_TRUE(sortie.erreurs.empty());
    const std::vector<std::string> l = Lignes_fichier(Nom() + ".E" + std::to_string(k));
    std::vector<std::vector<double>> r;
    for (std::int32_t i = 1; i <= s.noeuds->Nombre_total(); ++i) {
      TLigne_fichier_texte ligne;
      ligne.Decouper(l.at(static_cast<std::size_t>(5 + i)));
      std::vector<double> v(7);
      for (int m = 0; m < 7; ++m) EXPECT_TRUE(ligne.Mot_reel(m + 1, v[static_cast<std::size_t>(m)]));
      r.push_back(v);
    }
    return r;
  }
};

}  // namespace

TEST_F(Thermo_elastique, Plaque_libre) {
  Grille g = Plaque(1);
  TLiaisons liaisons(&s);
  liaisons.Ajouter(new TLiaison(g.En(0, 0), 30, 0));
  liaisons.Ajouter(new TLiaison(g.En(g.Dernier_I(), 0), 2, 0));
  s.Etudes->Initialiser(false);
  const auto r = Statique(liaisons);
  const double s0 = E * alpha * dT;
  for (std::int32_t i = 1; i <= s.noeuds->nombre; ++i) {
    const TNoeud* p = s.noeuds->Noeud(i);
    EXPECT_NEAR(r[i - 1][0], alpha * dT * p->x, 1e-12) << i;
    EXPECT_NEAR(r[i - 1][1], alpha * dT * p->y, 1e-12) << i;
    EXPECT_NEAR(r[i - 1][2], 0, 1e-6 * s0) << i;
    EXPECT_NEAR(r[i - 1][3], 0, 1e-6 * s0) << i;
  }
}

// Held on every edge: no strain, σxx = σyy = -E α ΔT / (1 - ν) in plane
// stress; plane strain adds σzz and gives -E α ΔT / (1 - 2ν) on all three.
TEST_F(Thermo_elastique, Plaques_tenues) {
  for (std::int32_t probleme : {1, 2}) {
    s.Effacer();
    permanentes.Vider();
    Grille g = Plaque(probleme);
    TLiaisons liaisons(&s);
    for (int I = 0; I <= g.Dernier_I(); ++I)
      for (int J = 0; J <= g.Dernier_J(); ++J)
        if (g.En(I, J) != 0 && (I == 0 || J == 0 || I == g.Dernier_I() || J == g.Dernier_J()))
          liaisons.Ajouter(new TLiaison(g.En(I, J), 30, 0));
    s.Etudes->Initialiser(false);
    const auto r = Statique(liaisons);
    const double sigma = -E * alpha * dT / (probleme == 1 ? 1 - nu : 1 - 2 * nu);
    for (std::int32_t i = 1; i <= s.noeuds->Nombre_total(); ++i) {
      EXPECT_NEAR(r[i - 1][2], sigma, 1e-6 * std::abs(sigma)) << probleme << " " << i;
      EXPECT_NEAR(r[i - 1][3], sigma, 1e-6 * std::abs(sigma)) << probleme << " " << i;
      if (probleme == 2) {
        EXPECT_NEAR(r[i - 1][5], sigma, 1e-6 * std::abs(sigma)) << i;
      }
    }
  }
}

TEST_F(Thermo_elastique, Combinaison_double_le_cas_thermique) {
  Grille g = Plaque(1);
  TLiaisons liaisons(&s);
  liaisons.Ajouter(new TLiaison(g.En(0, 0), 30, 0));
  liaisons.Ajouter(new TLiaison(g.En(g.Dernier_I(), 0), 2, 0));
  TTermes t;
  t.nombre = 1;
  t.cas[0] = 1, t.coefficient[0] = 2;
  s.Combinaisons->Ajouter(new TCombinaison(1, t));
  s.Etudes->Initialiser(false);
  const auto r = Statique(liaisons, 2);
  const std::int32_t coin = g.En(g.Dernier_I(), g.Dernier_J());
  EXPECT_NEAR(r[coin - 1][0], 2 * alpha * dT * 2, 1e-12);
  EXPECT_NEAR(r[coin - 1][1], 2 * alpha * dT * 1, 1e-12);
  EXPECT_NEAR(r[coin - 1][2], 0, 1e-6 * E * alpha * dT);
}

// A linear ΔT = dT (1 + x / L) in a free QUA8 plate is compatible: no
// stress at any point, the QUA8 centres included (their ΔT is the one the
// heat run gives them, the interpolation of their element's nodes), and
// u = a (x + (x² - y²) / 2L), v = a (y + x y / L) with a = α dT.
TEST_F(Thermo_elastique, Plaque_libre_sous_un_champ_lineaire) {
  const double L = 2;
  Conducteur(s, 1, 40, 7800, 450, 0.01);
  Grille g(s, 13, 4, 2, 0, 0, L, 1);
  Imposer_bord(permanentes, g, true, 0, T0 + dT);
  Imposer_bord(permanentes, g, true, g.Dernier_I(), T0 + 2 * dT);
  TCas_de_charges_elasticite c;
  c.numero = 1;
  c.Fixer_thermique(T0);
  ASSERT_TRUE(c.Sauver());
  s.Nombre_de_cas = 1;
  TLiaisons liaisons(&s);
  liaisons.Ajouter(new TLiaison(g.En(0, 0), 30, 0));
  liaisons.Ajouter(new TLiaison(g.En(g.Dernier_I(), 0), 2, 0));
  s.Etudes->Initialiser(false);
  const auto r = Statique(liaisons);
  const double a = alpha * dT, s0 = E * a;
  for (std::int32_t i = 1; i <= s.noeuds->Nombre_total(); ++i) {
    const TNoeud* p = s.noeuds->Noeud(i);
    EXPECT_NEAR(r[i - 1][0], a * (p->x + (p->x * p->x - p->y * p->y) / (2 * L)), 1e-12) << i;
    EXPECT_NEAR(r[i - 1][1], a * (p->y + p->x * p->y / L), 1e-12) << i;
    for (int m : {2, 3, 4}) EXPECT_NEAR(r[i - 1][m], 0, 1e-6 * s0) << i << " " << m;
  }
}
