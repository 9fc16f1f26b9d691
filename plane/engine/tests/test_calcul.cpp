// Whole static and modal runs of a plane model: one ".E" file per study,
// combinations of cases read from their scratch files, the default study
// of imposed displacements, and the ".ed" file of the modes.

#include "plane/engine/calcul.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/tests/dossier_donnees_temporaire.h"
#include "model/structure/combinaisons.h"
#include "model/structure/liaisons.h"
#include "numerics/sortie_calcul.h"
#include "outils_plan.h"
#include "sortie_muette.h"
#include "plane/engine/cas_de_charges.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace essai_plan;

namespace {

std::vector<std::string> Lignes(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  std::vector<std::string> l;
  std::string ligne;
  std::istringstream in(s.str());
  while (std::getline(in, ligne)) l.push_back(ligne);
  EXPECT_EQ(s.str().find('\r'), std::string::npos);
  return l;
}

class Calcul_complet : public Dossier_donnees_temporaire {
 protected:
  std::string Nom() const { return dossier.string() + "/plaque"; }
  // A strip L x H of nx by ny cells clamped along x = 0, for two modes.
  void Bande_encastree(TLiaisons& liaisons, std::int32_t type, int nx, int ny, double L, double H, double rho,
                       double t) {
    Materiau(s, 1, 2.1e11, 0.0, rho, 0, t);
    Grille g(s, type, nx, ny, 0, 0, L, H);
    for (int J = 0; J <= g.Dernier_J(); ++J) liaisons.Ajouter(new TLiaison(g.En(0, J), 30, 0));
    s.Parametres_modaux->Nombre = 2;
    s.Parametres_modaux->Precision = 1e-6;
  }
  TStructure_plane s;
  Sortie_muette sortie;
};

}  // namespace

TEST_F(Calcul_complet, Etudes_statiques_et_fichiers_E) {
  const double L = 2, H = 1, E = 1e5, F = 10;
  Materiau(s, 1, E, 0.25, 0, 0, 1);
  s.Heure = "12:34:56";
  Grille g(s, 13, 2, 1, 0, 0, L, H);
  TLiaisons liaisons(&s);
  for (int J = 0; J <= g.Dernier_J(); ++J) liaisons.Ajouter(new TLiaison(g.En(0, J), 1, 0));
  liaisons.Ajouter(new TLiaison(g.En(0, 0), 2, 0));
  liaisons.Ajouter(new TLiaison(g.En(g.Dernier_I(), 1), 11, 1e-4));
  const int d = g.Dernier_I();
  // Case 1 pulls the top right corner, case 2 pushes the bottom right one.
  TCas_de_charges_elasticite c1, c2;
  c1.numero = 1;
  c1.Ajouter(TCharge_elasticite::Create_nodale(g.En(d, 2), F, 0));
  ASSERT_TRUE(c1.Sauver());
  c2.numero = 2;
  c2.Ajouter(TCharge_elasticite::Create_nodale(g.En(d, 0), -F, F));
  ASSERT_TRUE(c2.Sauver());
  s.Nombre_de_cas = 2;
  TTermes t;
  t.nombre = 2;
  t.cas[0] = 1, t.coefficient[0] = 2;
  t.cas[1] = 2, t.coefficient[1] = 1;
  s.Combinaisons->Ajouter(new TCombinaison(1, t));
  s.Etudes->Initialiser(true);
  TSolveur_calcul solveur(sortie, Nom(), dossier.string() + "/$EC");
  ASSERT_TRUE(solveur.Demarrer("e", true));
  TCalcul calcul(solveur, s, &liaisons, Nom());
  ASSERT_TRUE(calcul.Calcul_statique());
  EXPECT_TRUE(sortie.erreurs.empty());
  for (int k : {0, 1, 2, 3}) {
    const std::vector<std::string> l = Lignes(Nom() + ".E" + std::to_string(k));
    ASSERT_GT(l.size(), 10u) << k;
    EXPECT_EQ(l[0], "$debut");
    EXPECT_EQ(l[2], "12:34:56");
    EXPECT_EQ(l[5], "$noeuds");
    // Real nodes then the two centres, seven fields of 19 each.
    const std::size_t n = static_cast<std::size_t>(s.noeuds->Nombre_total());
    EXPECT_EQ(l[6].size(), 7u * 19u);
    EXPECT_EQ(l[6 + n], "$reactions");
    EXPECT_EQ(l.back(), "$fin");
    TLigne_fichier_texte somme;
    somme.Decouper(l[l.size() - 2]);
    double sx = 1, sy = 1;
    ASSERT_TRUE(somme.Mot_reel(1, sx) && somme.Mot_reel(2, sy));
    EXPECT_NEAR(sx, 0, 1e-9 * F);
    EXPECT_NEAR(sy, 0, 1e-9 * F);
  }
  // The log names each study and its steps.
  solveur.Terminer();
  std::ifstream res(Nom() + ".res");
  std::stringstream journal;
  journal << res.rdbuf();
  for (const char* texte : {"<1546>", "<1341>", "<63> 0 : ", "<63> 3 : ", "<1549>", "<314>"})
    EXPECT_NE(journal.str().find(texte), std::string::npos) << texte;
  // Study 0 holds the imposed displacement alone: u1 of that node.
  const std::vector<std::string> l0 = Lignes(Nom() + ".E0");
  TLigne_fichier_texte ligne;
  ligne.Decouper(l0[static_cast<std::size_t>(5 + g.En(d, 1))]);
  double u1 = 0;
  ASSERT_TRUE(ligne.Mot_reel(1, u1));
  EXPECT_NEAR(u1, 1e-4, 1e-15);
}

// A mesh whose nodes carry no rank, as one written elsewhere, is solved in
// a renumbered order, with the same results as the ranks given.
TEST_F(Calcul_complet, Rangs_absents_renumerotes_memes_resultats) {
  Materiau(s, 1, 2e5, 0.3, 0, 0, 1);
  Grille g(s, 13, 6, 3, 0, 0, 3, 1);
  TLiaisons liaisons(&s);
  for (int J = 0; J <= g.Dernier_J(); ++J) liaisons.Ajouter(new TLiaison(g.En(0, J), 30, 0));
  TCas_de_charges_elasticite c1;
  c1.numero = 1;
  c1.Ajouter(TCharge_elasticite::Create_nodale(g.En(g.Dernier_I(), g.Dernier_J()), 3, -7));
  ASSERT_TRUE(c1.Sauver());
  s.Nombre_de_cas = 1;
  s.Etudes->Initialiser(true);
  auto lancer = [&](const std::string& nom) {
    TSolveur_calcul solveur(sortie, nom, dossier.string() + "/$EC");
    EXPECT_TRUE(solveur.Demarrer("e", true));
    TCalcul calcul(solveur, s, &liaisons, nom);
    EXPECT_TRUE(calcul.Calcul_statique());
    solveur.Terminer();
    std::ifstream res(nom + ".res");
    std::stringstream journal;
    journal << res.rdbuf();
    return journal.str();
  };
  // Ranks in the file's order, against none at all.
  for (std::int32_t i = 1; i <= s.noeuds->nombre; ++i) s.noeuds->Noeud(i)->nouveau_numero = i;
  EXPECT_EQ(lancer(Nom() + "_rangs").find("<6800>"), std::string::npos);
  for (std::int32_t i = 1; i <= s.noeuds->nombre; ++i) s.noeuds->Noeud(i)->nouveau_numero = 0;
  EXPECT_NE(lancer(Nom()).find("<6800>"), std::string::npos);
  const std::vector<std::string> a = Lignes(Nom() + "_rangs.E1"), b = Lignes(Nom() + ".E1");
  ASSERT_EQ(a.size(), b.size());
  // Each field to the round-off of its largest value.
  const std::size_t n = static_cast<std::size_t>(s.noeuds->nombre);
  std::vector<std::vector<double>> ua(7), ub(7);
  for (std::size_t k = 6; k < 6 + n; ++k) {
    TLigne_fichier_texte la, lb;
    la.Decouper(a[k]);
    lb.Decouper(b[k]);
    for (int m = 1; m <= 7; ++m) {
      double u = 0, v = 0;
      ASSERT_TRUE(la.Mot_reel(m, u) && lb.Mot_reel(m, v)) << a[k];
      ua[static_cast<std::size_t>(m - 1)].push_back(u);
      ub[static_cast<std::size_t>(m - 1)].push_back(v);
    }
  }
  for (std::size_t m = 0; m < 7; ++m) {
    double plus_grand = 0;
    for (double u : ua[m]) plus_grand = std::max(plus_grand, std::abs(u));
    for (std::size_t k = 0; k < n; ++k)
      EXPECT_NEAR(ua[m][k], ub[m][k], 1e-9 * plus_grand) << "node " << k + 1 << " field " << m + 1;
  }
}

TEST_F(Calcul_complet, Modes_et_fichier_ed) {
  Materiau(s, 2, 2e11, 0.3, 7800, 0, 1);
  Grille g(s, 13, 4, 1, 0, 0, 4, 1);
  TLiaisons liaisons(&s);
  for (int J = 0; J <= g.Dernier_J(); ++J) liaisons.Ajouter(new TLiaison(g.En(0, J), 30, 0));
  TSolveur_calcul solveur(sortie, Nom(), dossier.string() + "/$EC");
  ASSERT_TRUE(solveur.Demarrer("e", false));
  TCalcul calcul(solveur, s, &liaisons, Nom());
  s.Parametres_modaux->Nombre = 3;
  s.Parametres_modaux->Precision = 1e-6;
  ASSERT_TRUE(calcul.Calcul_modal());
  const std::vector<std::string> l = Lignes(Nom() + ".ed");
  const std::size_t n = static_cast<std::size_t>(s.noeuds->Nombre_total());
  ASSERT_EQ(l.size(), 5 + 3 * (6 + n) + 1);
  EXPECT_EQ(l[5], "$mode");
  EXPECT_EQ(l[6], "1");
  EXPECT_EQ(l[7], "frequence");
  EXPECT_EQ(l[10].size(), 37u);
  EXPECT_EQ(l[10 + n], "////");
  // With the energies: "energie" and one line per element before "////".
  s.Parametres_modaux->Energie = true;
  {
    TSolveur_calcul second(sortie, Nom(), dossier.string() + "/$EC");
    ASSERT_TRUE(second.Demarrer("e", false));
    TCalcul avec(second, s, &liaisons, Nom());
    ASSERT_TRUE(avec.Calcul_modal());
  }
  const std::vector<std::string> e = Lignes(Nom() + ".ed");
  const std::size_t ne = static_cast<std::size_t>(s.elements->nombre);
  ASSERT_EQ(e.size(), 5 + 3 * (7 + n + ne) + 1);
  EXPECT_EQ(e[10 + n], "energie");
  EXPECT_EQ(e[11 + n + ne], "////");
  double plus_grand = 0;
  for (std::size_t k = 0; k < ne; ++k) {
    TLigne_fichier_texte ligne;
    ligne.Decouper(e[11 + n + k]);
    double es = -1, ek = -1;
    ASSERT_TRUE(ligne.Mot_reel(1, es) && ligne.Mot_reel(2, ek));
    EXPECT_GE(es, 0);
    EXPECT_LE(ek, 100 + 1e-9);
    plus_grand = std::max(plus_grand, es);
  }
  EXPECT_NEAR(plus_grand, 100, 1e-9);
  double f1 = 0, f2 = 0;
  TLigne_fichier_texte a, b;
  a.Decouper(l[8]);
  b.Decouper(l[8 + 6 + n]);
  ASSERT_TRUE(a.Mot_reel(1, f1) && b.Mot_reel(1, f2));
  EXPECT_GT(f1, 0);
  EXPECT_GE(f2, f1);
}

// A thermal case reads the heat run's temperatures (one per real node): a
// free plate expands by alpha dT without stress, twice in a combination
// 2 x case 1; a file of another length stops the run naming it.
TEST_F(Calcul_complet, Cas_thermique_et_fichier_des_temperatures) {
  const double alpha = 1e-5, T0 = 290, dT = 40;
  Materiau(s, 1, 2e5, 0.3, 0, alpha, 1);
  Grille g(s, 14, 2, 2, 0, 0, 1, 1);
  TLiaisons liaisons(&s);
  liaisons.Ajouter(new TLiaison(g.En(0, 0), 30, 0));
  liaisons.Ajouter(new TLiaison(g.En(g.Dernier_I(), 0), 2, 0));
  TCas_de_charges_elasticite c1;
  c1.numero = 1;
  c1.Fixer_thermique(T0);
  ASSERT_TRUE(c1.Sauver());
  s.Nombre_de_cas = 1;
  TTermes t;
  t.nombre = 1;
  t.cas[0] = 1, t.coefficient[0] = 2;
  s.Combinaisons->Ajouter(new TCombinaison(1, t));
  s.Etudes->Initialiser(false);
  const std::vector<double> T(static_cast<std::size_t>(s.noeuds->nombre), T0 + dT);
  {
    std::ofstream f(Nom_fichier_temporaire(26), std::ios::binary);
    f.write(reinterpret_cast<const char*>(T.data()), static_cast<std::streamsize>(8 * T.size()));
  }
  {
    TSolveur_calcul solveur(sortie, Nom(), dossier.string() + "/$EC");
    ASSERT_TRUE(solveur.Demarrer("e", false));
    TCalcul calcul(solveur, s, &liaisons, Nom());
    ASSERT_TRUE(calcul.Calcul_statique());
  }
  EXPECT_TRUE(s.Etudes->Etude(1)->Marque);
  for (int k : {1, 2}) {
    const std::vector<std::string> l = Lignes(Nom() + ".E" + std::to_string(k));
    TLigne_fichier_texte ligne;
    ligne.Decouper(l[static_cast<std::size_t>(5 + g.En(g.Dernier_I(), g.Dernier_J()))]);
    double u1 = 0, u2 = 0, s1 = 1, s2 = 1;
    ASSERT_TRUE(ligne.Mot_reel(1, u1) && ligne.Mot_reel(2, u2) && ligne.Mot_reel(3, s1) && ligne.Mot_reel(4, s2));
    EXPECT_NEAR(u1, k * alpha * dT, 1e-12);
    EXPECT_NEAR(u2, k * alpha * dT, 1e-12);
    EXPECT_NEAR(s1, 0, 1e-6);
    EXPECT_NEAR(s2, 0, 1e-6);
  }
  // One real too many.
  {
    std::ofstream f(Nom_fichier_temporaire(26), std::ios::binary | std::ios::app);
    f.write(reinterpret_cast<const char*>(T.data()), 8);
  }
  std::filesystem::remove(Nom() + ".E1");
  TSolveur_calcul solveur(sortie, Nom(), dossier.string() + "/$EC");
  ASSERT_TRUE(solveur.Demarrer("e", false));
  TCalcul calcul(solveur, s, &liaisons, Nom());
  EXPECT_FALSE(calcul.Calcul_statique());
  ASSERT_FALSE(sortie.erreurs.empty());
  EXPECT_NE(sortie.erreurs.back().find("<233>"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Nom() + ".E1"));
}

// The first bending mode of a slender cantilever strip carries 61 % of its
// mass along y (Euler-Bernoulli: 0.613), almost none along x.
TEST_F(Calcul_complet, Masses_modales_eam) {
  const double L = 10, H = 0.5, rho = 7800, t = 0.01;
  TLiaisons liaisons(&s);
  Bande_encastree(liaisons, 13, 20, 2, L, H, rho, t);
  TSolveur_calcul solveur(sortie, Nom(), dossier.string() + "/$EC");
  ASSERT_TRUE(solveur.Demarrer("e", false));
  TCalcul calcul(solveur, s, &liaisons, Nom());
  ASSERT_TRUE(calcul.Calcul_modal());
  const std::vector<std::string> l = Lignes(Nom() + ".eam");
  // The header names the model's file as the user saved it.
  EXPECT_NE(std::find_if(l.begin(), l.end(), [&](const std::string& x) { return x.ends_with(Nom() + ".cal"); }),
            l.end());
  std::size_t i = 0;
  while (i < l.size() && l[i].find(": y") == std::string::npos) ++i;
  ASSERT_LT(i + 4, l.size());
  TLigne_fichier_texte ligne;
  ligne.Decouper(l[i + 4]);
  double meff = 0, part = 0;
  ASSERT_TRUE(ligne.Mot_reel(3, meff) && ligne.Mot_reel(4, part)) << l[i + 4];
  EXPECT_NEAR(part, 61.3, 1.0);
  EXPECT_NEAR(meff, 0.613 * rho * L * H * t, 0.01 * rho * L * H * t);
}

// The mass report ends before a mode that is null over the free equations;
// after a failed eigen solution it is written without modes, over the
// report of an earlier run.
TEST_F(Calcul_complet, Rapport_des_masses_mode_nul_et_echec) {
  const double L = 4, H = 0.5, rho = 7800, t = 0.01;
  TLiaisons liaisons(&s);
  Bande_encastree(liaisons, 12, 8, 1, L, H, rho, t);
  auto texte = [&] {
    std::string r;
    for (const std::string& l : Lignes(Nom() + ".eam")) r += l + "\n";
    return r;
  };
  {
    TSolveur_calcul solveur(sortie, Nom(), dossier.string() + "/$EC");
    ASSERT_TRUE(solveur.Demarrer("e", false));
    TCalcul calcul(solveur, s, &liaisons, Nom());
    ASSERT_TRUE(calcul.Calcul_modal());
    EXPECT_NE(texte().find("<1525>"), std::string::npos);
    std::vector<double> nul(static_cast<std::size_t>(solveur.n), 0.0);
    ASSERT_TRUE(solveur.fichier_modes->Ecrire(2, nul.data()));
    ASSERT_TRUE(calcul.Ecrire_masses_modales(Nom(), {10.0, 20.0}));
    const std::string r = texte();
    EXPECT_NE(r.find("\n  1       10.000"), std::string::npos) << r;
    EXPECT_EQ(r.find("\n  2       20.000"), std::string::npos) << r;
    EXPECT_EQ(r.find("<1522>"), std::string::npos) << r;
    EXPECT_EQ(r.find("<1354>"), std::string::npos) << r;
  }
  // Inverse iteration never reaching its precision: a shift far above the
  // first modes brings their shifted eigenvalues within 1e-3 of each other.
  s.Parametres_modaux->Methode = 2;
  s.Parametres_modaux->Precision = 1e-6;
  s.Parametres_modaux->Decalage = 5000;
  TSolveur_calcul solveur(sortie, Nom(), dossier.string() + "/$EC");
  ASSERT_TRUE(solveur.Demarrer("e", false));
  TCalcul calcul(solveur, s, &liaisons, Nom());
  EXPECT_FALSE(calcul.Calcul_modal());
  const std::string r = texte();
  EXPECT_NE(r.find("<1522> = " + Format_reel_compact(16, 3, rho * L * H * t) + " Kg"), std::string::npos) << r;
  EXPECT_EQ(r.find("\n  1 "), std::string::npos) << r;
}
