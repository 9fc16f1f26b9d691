// Units per program section, supports, materials, settings and Gauss points.

#include "foundation/installation.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"

#include "dossier_donnees_temporaire.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The data folder holding the given kelmdat.ini.
class Avec_ini_donnees : public Dossier_donnees_temporaire {
 protected:
  // Called before the object under test reads its settings, so that they come from this content.
  void Ecrire_ini(const std::string& contenu) { Ecrire_donnees("kelmdat.ini", contenu); }
};

using Unites_lues = Avec_ini_donnees;

// The program letter picks the section, and F and R both get the codes of [flexion]. A key that is
// missing or a unit that is not known gives code 1: for E that is the force, which is not written,
// and the length, since "pouce" is not in the list.
TEST_F(Unites_lues, Codes_lus_dans_la_section_du_programme) {
  Ecrire_ini(
      "[ossatures]\nlongueur=mm\nforce=kN\ncontrainte=N/mm2\nangle=degre\ntemperature=celsius\n"
      "[flexion]\nlongueur=cm\nforce=daN\ncontrainte=MPa\n"
      "[elements_finis]\nlongueur=pouce\ncontrainte=daN/mm2\n");
  struct Cas {
    char lettre;
    int longueur, force, contrainte, angle, temperature;
  } cas[] = {{'O', 3, 3, 4, 2, 2}, {'F', 2, 2, 3, 1, 1}, {'R', 2, 2, 3, 1, 1}, {'E', 1, 1, 5, 1, 1}};
  for (const auto& c : cas) {
    TUnites u(Section_unites(c.lettre));
    u.Lire();
    EXPECT_EQ(u.code_longueur, c.longueur) << c.lettre;
    EXPECT_EQ(u.code_force, c.force) << c.lettre;
    EXPECT_EQ(u.code_contrainte, c.contrainte) << c.lettre;
    EXPECT_EQ(u.code_angle, c.angle) << c.lettre;
    EXPECT_EQ(u.code_temperature, c.temperature) << c.lettre;
  }
}

// The codes are read back by a second object, so they can only have come through the file. None of
// them is 1, the value a failed read would give.
TEST_F(Unites_lues, Ecrire_puis_lire_rend_les_memes_codes) {
  Ecrire_ini("");
  TUnites u("ossatures");
  u.Fixer_longueur(4);
  u.Fixer_force(2);
  u.Fixer_contrainte(5);
  u.Fixer_angle(2);
  u.Fixer_temperature(2);
  u.Ecrire();
  TUnites relue("ossatures");
  relue.Lire();
  EXPECT_EQ(relue.code_longueur, 4);
  EXPECT_EQ(relue.code_force, 2);
  EXPECT_EQ(relue.code_contrainte, 5);
  EXPECT_EQ(relue.code_angle, 2);
  EXPECT_EQ(relue.code_temperature, 2);
}

// The factors lead to SI units and are built from force and length. With kN and mm, a moment is
// 1e3 x 1e-3 = 1, a weight per volume 1e3 / (1e-3)^3 = 1e12 and a force per length 1e3 / 1e-3 =
// 1e6.
TEST(Unites, Facteurs_et_textes_derives) {
  TUnites u("ossatures");
  u.Fixer_force(3);
  u.Fixer_longueur(3);
  EXPECT_EQ(u.Nom_moment(), "kN.mm");
  EXPECT_DOUBLE_EQ(u.Facteur_moment(), 1.0);
  EXPECT_EQ(u.Nom_pression_volumique(), "kN/mm3");
  EXPECT_DOUBLE_EQ(u.Facteur_poids_volumique(), 1e12);
  EXPECT_EQ(u.Nom_surface(), "mm2");
  EXPECT_DOUBLE_EQ(u.Facteur_force_lineique(), 1e6);
  u.Fixer_contrainte(6);
  // 6 is past the last stress code and falls back to 1 instead of being stored.
  EXPECT_EQ(u.code_contrainte, 1);
  u.Fixer_angle(2);
  EXPECT_DOUBLE_EQ(u.Facteur_angle() * 180, M_PI);
  // Unit names are CP1252 text: the degree sign is the single byte 0xB0, and the micro sign below
  // is 0xB5.
  EXPECT_EQ(u.Nom_angle(), "\xB0");
  u.Fixer_longueur(4);
  EXPECT_EQ(u.Nom_longueur(), "\xB5m");
}

using Reglages_lus = Avec_ini_donnees;

// Each value falls back on its own: a density of 15000 is out of bounds and gives 7800, "abc"
// gives the default modulus, yet the 0.25 beside them is kept.
TEST_F(Reglages_lus, Valeurs_absentes_illisibles_ou_hors_bornes_donnent_le_defaut) {
  Ecrire_ini(
      "[materiau]\nmasse=15000\nyoung=abc\npoisson=0.25\nnom=Aluminium 2017 tres long nom\n"
      "[calcul]\nbloc_matrice=50\nacceleration_pesanteur=9.81\n"
      "[config]\nfond=\n");
  TMateriau m;
  m.Lire_defaut();
  EXPECT_EQ(m.Propriete(3), 7800);
  EXPECT_EQ(m.Propriete(1), 2.1e11);
  EXPECT_EQ(m.Propriete(2), 0.25);
  EXPECT_EQ(m.Propriete(7), 450);
  // The name is cut to 20 characters, the last of which is the blank after "tres".
  EXPECT_EQ(m.nom, "Aluminium 2017 tres ");
  TParametres_calcul p;
  p.Lire();
  EXPECT_EQ(p.bloc_matrice, 12000);
  EXPECT_DOUBLE_EQ(p.acceleration_pesanteur, 9.81);
  EXPECT_EQ(p.Texte_pesanteur(), " ( g = 9.81 m/s2 )");
  TFichier_ini ini(installation.Fichier_ini_donnees());
  EXPECT_EQ(ini.Lire_entier("config", "fond", 64, 0, 255), 64);
  EXPECT_EQ(ini.Lire_entier("config", "absente", 64, 0, 255), 64);
  // Both new values lie within the bounds, otherwise reading them back would give the defaults and
  // not what was written.
  p.acceleration_pesanteur = 12.5;
  p.bloc_matrice = 30000;
  p.Ecrire();
  TParametres_calcul relu;
  relu.Lire();
  EXPECT_EQ(relu.bloc_matrice, 30000);
  EXPECT_DOUBLE_EQ(relu.acceleration_pesanteur, 12.5);
}

// Property 10 is worked out from the modulus and Poisson's ratio, E / (2 (1 + nu)): 2.1e11 / 2.6 =
// 8.0769e10. Property 8 reads 0 even after it has been set.
TEST(Materiau, Module_de_cisaillement) {
  TMateriau m;
  m.Fixer_propriete(1, 2.1e11);
  m.Fixer_propriete(2, 0.3);
  EXPECT_NEAR(m.Propriete(10), 8.0769e10, 1e6);
  EXPECT_EQ(m.Propriete(8), 0);
  m.Fixer_propriete(8, 5);
  EXPECT_EQ(m.Propriete(8), 0);
}

// A code's tens give the kind and its units the direction: 1 blocks the first, 22 puts a spring on
// the second, 14 imposes a displacement on the fourth. Codes for the same node add up in one
// entry, and 99 leaves no mark on the states.
TEST(Liaisons, Codes_additionnes_par_noeud) {
  TLimites l(8);
  l.Ajouter_liaison(TLiaison(7, 1, 0));
  l.Ajouter_liaison(TLiaison(7, 22, 5e6));
  l.Ajouter_liaison(TLiaison(3, 99, 0));
  l.Ajouter_liaison(TLiaison(3, 14, 0.01));
  // Four supports on two nodes make two entries, numbered from 1 in order of arrival: node 7 comes
  // first, then node 3.
  ASSERT_EQ(l.nombre, 2);
  // The length is given because the states are six characters, one per direction, and are not
  // taken to end with a null.
  EXPECT_EQ(std::string(l.Limite(1)->etat, 6), "SELLLL");
  EXPECT_EQ(l.Limite(1)->valeur[1], 5e6);
  EXPECT_EQ(std::string(l.Limite(2)->etat, 6), "LLLILL");
  EXPECT_EQ(l.Limite(2)->valeur[3], 0.01);
  struct Cas {
    int genre;
    const char* etats;
  } cas[] = {{30, "SSSLLL"}, {31, "SSSSSS"}, {41, "LLSSSL"}, {42, "LSLSLS"}, {43, "SLLLSS"}};
  for (const auto& c : cas) {
    TLimites g(8);
    // From 30 on a code sets several directions at once. 41, a symmetry plane normal to z, blocks
    // the displacement along z and the rotations about x and y.
    g.Ajouter_liaison(TLiaison(1, c.genre, 0));
    EXPECT_EQ(std::string(g.Limite(1)->etat, 6), c.etats) << c.genre;
  }
}

// A direction the problem type does not have becomes '0'. Types 1 to 3 keep two displacements, 4
// and 9 keep the third to fifth directions, 7 keeps the first two and the sixth, 8 and 11 keep all
// six.
TEST(Liaisons, Masquer_ddl_selon_le_probleme) {
  struct Cas {
    int type;
    const char* etats;
  } cas[] = {{1, "LL0000"}, {2, "LL0000"}, {3, "LL0000"}, {4, "00LLL0"},
             {9, "00LLL0"}, {7, "LL000L"}, {8, "LLLLLL"}, {11, "LLLLLL"}};
  for (const auto& c : cas) {
    TLimites l(c.type);
    // Code 0 adds the node with every direction free, so each '0' seen below comes from the
    // masking.
    l.Ajouter_liaison(TLiaison(1, 0, 0));
    l.Masquer_ddl();
    EXPECT_EQ(std::string(l.Limite(1)->etat, 6), c.etats) << c.type;
  }
  TLimites portique(7);
  // Code 41 alone gives "LLSSSL". Its three blocked directions are all foreign to type 7, so the
  // mask wins over them.
  portique.Ajouter_liaison(TLiaison(1, 41, 0));
  portique.Masquer_ddl();
  EXPECT_EQ(std::string(portique.Limite(1)->etat, 6), "LL000L");
  EXPECT_TRUE(Probleme_plan(3));
  EXPECT_FALSE(Probleme_plan(18));
  EXPECT_TRUE(Probleme_non_plan(7));
}

// Roots of the Legendre polynomial by Newton from Chebyshev guesses: an
// independent computation of the rule.
void Legendre(int n, std::vector<double>& x, std::vector<double>& w) {
  for (int i = 1; i <= n; ++i) {
    // The guesses run from the largest root to the smallest, each close enough for Newton to reach
    // its own root.
    double z = std::cos(M_PI * (i - 0.25) / (n + 0.5));
    double dp = 0;
    for (int iter = 0; iter < 100; ++iter) {
      double p0 = 1, p1 = z;
      for (int k = 2; k <= n; ++k) {
        // The three-term recurrence k P(k) = (2k-1) z P(k-1) - (k-1) P(k-2). After the loop p1
        // holds P(n) and p0 holds P(n-1), which the derivative below needs.
        const double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      if (n == 1) p0 = 1;
      dp = n * (z * p1 - p0) / (z * z - 1);
      const double dz = p1 / dp;
      z -= dz;
      // The limit of 100 turns ends the loop if round-off keeps the step above 1e-16.
      if (std::fabs(dz) < 1e-16) break;
    }
    // Results are appended, so the caller must pass empty vectors.
    x.push_back(z);
    // For n = 2 the root is 0.57735 and the slope 1.73205, so the weight is 2 / (2/3 x 3) = 1.
    w.push_back(2 / ((1 - z * z) * dp * dp));
  }
}

TEST(Gauss, Points_et_poids_a_15_chiffres_dans_l_ordre_voulu) {
  for (int n : {2, 3, 4, 5, 6, 10}) {
    std::vector<double> x, w;
    Legendre(n, x, w);
    double a[10], p[10];
    ASSERT_EQ(Points_de_gauss(n, a, p), n);
    double somme = 0;
    for (int k = 0; k < n; ++k) {
      // Each point of the rule is one of the roots, with that root's weight.
      bool trouve = false;
      // The function has its own order of points, unlike the descending one of Legendre, so each
      // point is searched for among the roots.
      for (int r = 0; r < n; ++r) {
        if (std::fabs(a[k] - x[r]) < 1e-14) {
          EXPECT_NEAR(p[k], w[r], 1e-14) << n << " " << k;
          trouve = true;
        }
      }
      EXPECT_TRUE(trouve) << n << " " << a[k];
      somme += p[k];
    }
    // The weights add up to the length of the interval from -1 to 1.
    EXPECT_NEAR(somme, 2, 1e-14);
  }
  double a[10], p[10];
  ASSERT_EQ(Points_de_gauss(1, a, p), 1);
  EXPECT_EQ(a[0], 0);
  EXPECT_EQ(p[0], 2);
  ASSERT_EQ(Points_de_gauss(3, a, p), 3);
  EXPECT_EQ(a[0], -0.774596669241483);
  EXPECT_GT(a[2], 0);
  Points_de_gauss(4, a, p);
  // The order is part of the contract: for 4 points the two positive ones rise, then come their
  // opposites. With 5 the zero is first, and with 10 the positive half is followed by its mirror.
  EXPECT_TRUE(a[0] > 0 && a[1] > a[0] && a[2] == -a[0] && a[3] == -a[1]);
  Points_de_gauss(5, a, p);
  EXPECT_TRUE(a[0] == 0 && a[2] > a[1] && a[3] == -a[1]);
  Points_de_gauss(10, a, p);
  EXPECT_TRUE(a[0] > a[1] && a[4] > 0 && a[5] == -a[0]);
  // Only 1 to 6 and 10 points are available. Any other number returns 0 and leaves the arrays
  // alone, so the caller must check the result.
  for (int n : {0, 7, 8, 9, 11, -1}) {
    a[0] = 42;
    EXPECT_EQ(Points_de_gauss(n, a, p), 0) << n;
    EXPECT_EQ(a[0], 42);
  }
}

// The functions add up to 1 everywhere, so their derivatives add up to 0.
TEST(Gauss, Fonctions_de_forme_partition_de_l_unite) {
  for (double xi : {-1.0, -0.3, 0.0, 0.7, 1.0}) {
    double N[3] = {9, 9, 9}, dN[3] = {9, 9, 9};
    Fonctions_de_forme_1d(3, N, dN, xi);
    EXPECT_NEAR(N[0] + N[1] + N[2], 1, 1e-15);
    EXPECT_NEAR(dN[0] + dN[1] + dN[2], 0, 1e-15);
    Fonctions_de_forme_1d(2, N, dN, xi);
    EXPECT_NEAR(N[0] + N[1], 1, 1e-15);
    EXPECT_EQ(N[2], 0.5 * xi * (1 + xi));  // untouched from the 3-node call
  }
  double N[3] = {9, 9, 9}, dN[3] = {9, 9, 9};
  Fonctions_de_forme_1d(4, N, dN, 0.5);
  // Four nodes are not handled, and the arrays keep what they held.
  EXPECT_EQ(N[0], 9);
}

TEST(Information_calcul, Bloc_ecrit_puis_relu) {
  const kelm_test::Dossier_temporaire d;
  const std::string nom = d / "pivot_kelm.txt";
  TInformation_calcul info;
  info.pivot_1 = 12;
  info.pivot_2 = 3;
  info.pivot = -1.5e-9;
  {
    TFichier_texte f;
    ASSERT_TRUE(f.Creer(nom));
    info.Ecrire(f);
    // This line looks like part of a block but comes after its end. Lire must stop at the end of
    // the block, or 99 would replace the pivots.
    f.Ecrire_ligne("pivot 99 99 1");
    ASSERT_TRUE(f.Fermer());
  }
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(nom));
  TInformation_calcul relue;
  relue.Lire(f);
  EXPECT_EQ(relue.pivot_1, 12);
  EXPECT_EQ(relue.pivot_2, 3);
  EXPECT_DOUBLE_EQ(relue.pivot, -1.5e-9);
  std::remove(nom.c_str());
}

}  // namespace
