// Transformations of curves against hand coordinates, and the shapes of
// the library.

#include "plane/modeller/bibliotheque_formes.h"
#include "plane/modeller/tests/fenetre_dao_essai.h"
#include "plane/modeller/transformations_dao.h"

#include "foundation/geometrie_plane.h"
#include "foundation/textes.h"
#include "shell/transformation.h"
#include "test/pilote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Transformations = Fenetre_dao_essai;

bool Segment_entre(TGeometrie& g, double x1, double y1, double x2, double y2) {
  for (std::int32_t i = 1; i <= g.courbes->nombre; ++i) {
    const TCourbe* c = g.courbes->Courbe(i);
    if (c->Est_arc()) continue;
    double a, b, c2, d;
    c->Extremites(a, b, c2, d);
    auto pres = [](double u, double v) { return std::fabs(u - v) < 1e-9; };
    if ((pres(a, x1) && pres(b, y1) && pres(c2, x2) && pres(d, y2)) ||
        (pres(a, x2) && pres(b, y2) && pres(c2, x1) && pres(d, y1)))
      return true;
  }
  return false;
}

}  // namespace

TEST_F(Transformations, Trois_copies_a_90_degres_autour_de_l_origine) {
  unites.Fixer_angle(2);
  Cadrer(-3, -3, 3, 3);
  fenetre->Ajouter_segment(101, 1, 0, 2, 0, 1e-4);
  TMenu_transformations_dao& t = *fenetre->Transformations;
  CheckDlgButton(t.handle, 102, BST_UNCHECKED);
  CheckDlgButton(t.handle, 103, BST_CHECKED);
  kelm_test::Attendre_dialogue("", {kelm_test::Mettre_texte(300, "90"), kelm_test::Appuyer(IDOK)});
  kelm_test::Attendre_dialogue("", {kelm_test::Mettre_texte(100, "3"), kelm_test::Appuyer(IDOK)});
  Script(Clic(1.5, 0));
  t.Executer(8);
  EXPECT_EQ(Segments(), 4);
  EXPECT_TRUE(Segment_entre(G(), 0, 1, 0, 2));
  EXPECT_TRUE(Segment_entre(G(), -1, 0, -2, 0));
  EXPECT_TRUE(Segment_entre(G(), 0, -1, 0, -2));
  EXPECT_TRUE(fenetre->Est_modifie());
}

TEST_F(Transformations, Symetrie_une_copie_sans_demander_le_nombre) {
  Cadrer(-3, -3, 3, 3);
  fenetre->Ajouter_arc(101, 2, 0, 1, 1, 1, 0, 1e-4);
  TMenu_transformations_dao& t = *fenetre->Transformations;
  CheckDlgButton(t.handle, 102, BST_UNCHECKED);
  CheckDlgButton(t.handle, 103, BST_CHECKED);
  // The vertical axis through the origin; then the arc is picked.
  Script(Clic(0, 0) + Clic(1, 1));
  t.Executer(11);
  ASSERT_EQ(Arcs(), 2);
  const TArc* a = G().courbes->Arc(2);
  double x1, y1, x2, y2;
  a->Extremites(x1, y1, x2, y2);
  // The mirrored arc still runs counter-clockwise: from (-1, 1) to (-2, 0).
  EXPECT_NEAR(a->xc, -1, 1e-9);
  EXPECT_NEAR(x1, -1, 1e-9);
  EXPECT_NEAR(y1, 1, 1e-9);
  EXPECT_NEAR(x2, -2, 1e-9);
}

TEST_F(Transformations, Translation_trop_petite_refusee) {
  TMenu_transformations_dao& t = *fenetre->Transformations;
  kelm_test::Attendre_dialogue(
      "", {kelm_test::Mettre_texte(100, "0.0005"), kelm_test::Mettre_texte(200, "0.0005"), kelm_test::Appuyer(IDOK)});
  EXPECT_EQ(t.Transformation(3), nullptr);
  kelm_test::Attendre_dialogue(
      "", {kelm_test::Mettre_texte(100, "0.5"), kelm_test::Mettre_texte(200, "0.0005"), kelm_test::Appuyer(IDOK)});
  const auto tr = t.Transformation(3);
  ASSERT_NE(tr, nullptr);
  EXPECT_EQ(tr->Tx, 0.5);
}

TEST_F(Transformations, Rectangle_de_500_courbes_toutes_deplacees) {
  // A chain of 500 segments, every one inside the rectangle.
  for (std::int32_t k = 0; k < 500; ++k) fenetre->Ajouter_segment(101, k, 0, k + 1, 0, 1e-4);
  ASSERT_EQ(Segments(), 500);
  TMenu_transformations_dao& t = *fenetre->Transformations;
  const auto traces = t.Courbes_dans_rectangle(-1, -1, 501, 1, true);
  EXPECT_EQ(traces.size(), 500u);
  TTransformation tr;
  tr.Genre = TTransformation::translation;
  tr.Ty = 2;
  for (const TTrace_courbe& c : traces) fenetre->Copier_courbe(c, tr);
  EXPECT_EQ(Segments(), 500);
  for (std::int32_t i = 1; i <= G().courbes->nombre; ++i) {
    double x1, y1, x2, y2;
    G().courbes->Courbe(i)->Extremites(x1, y1, x2, y2);
    EXPECT_EQ(y1, 2);
    EXPECT_EQ(y2, 2);
  }
}

namespace {

using Bibliotheque = Fenetre_dao_essai;

double Rayon_max(TGeometrie& g) {
  double r = 0;
  for (std::int32_t i = 1; i <= g.courbes->nombre; ++i)
    if (const TArc* a = g.courbes->Arc(i)) r = std::max(r, a->Rayon());
  return r;
}

}  // namespace

TEST_F(Bibliotheque, Formes_de_la_bibliotheque) {
  struct Cas {
    std::int32_t numero;
    std::vector<double> valeurs;
    bool sous_domaines, construite;
    std::int32_t segments, arcs;
  };
  const Cas cas[] = {
      {1, {0, 0, 4, 2}, false, true, 6, 0},
      {10, {0, 0, 2, 3, 2}, false, false, 0, 0},
      {200, {10, 6, 1, 20}, false, false, 0, 0},
      {200, {10, 6, 1, 18}, false, true, 0, 19},
      {201, {10, 2, 3, 1, 1, 5}, false, true, 4 + 5 * 3 + 4 + 1, 0},
      // A flat angle lays all four sides on one line.
      {5, {3, 2, std::numbers::pi}, false, false, 0, 0},
      // A wall as thick as the outer fillet leaves no inner fillet: the inner
      // lines would cross.
      {70, {0, 0, 10, 8, 2, 1}, false, false, 0, 0},
      {70, {0, 0, 10, 8, 1, 1}, false, false, 0, 0},
      // A web as wide as the base leaves nothing of it.
      {120, {0, 0, 10, 8, 1, 10}, false, false, 0, 0},
      {121, {0, 0, 10, 8, 1, 2, 9}, false, false, 0, 0},
      // Two holes 6 apart of radius 4 overlap though pi Rc > n r; a single
      // hole has no neighbour.
      {200, {10, 3, 4, 2}, false, false, 0, 0},
      {200, {10, 5, 3, 1}, false, true, 0, 2},
      // Shape 14: four quarters, each of 2 + 1 + 1 + 2 outline and inner
      // segments and 4 arcs; the axes become inner lines.
      {14, {0, 0, 10, 8, 2}, true, true, -1, 16},
  };
  for (const Cas& c : cas) {
    G().Vider();
    TBibliotheque_formes b(fenetre, c.sous_domaines);
    EXPECT_EQ(b.Construire(c.numero, c.valeurs.data(), static_cast<std::int32_t>(c.valeurs.size())), c.construite)
        << c.numero;
    if (c.segments >= 0) {
      EXPECT_EQ(Segments(), c.segments) << c.numero;
    }
    EXPECT_EQ(Arcs(), c.arcs) << c.numero;
  }
  // Shape 14: the plate 20 x 16 about the origin, a hole of radius 2 and
  // the block circle of radius 3.8.
  double xmin, ymin, xmax, ymax;
  G().Boite_englobante(xmin, ymin, xmax, ymax);
  EXPECT_NEAR(xmin, -10, 1e-9);
  EXPECT_NEAR(xmax, 10, 1e-9);
  EXPECT_NEAR(ymin, -8, 1e-9);
  EXPECT_NEAR(ymax, 8, 1e-9);
  EXPECT_NEAR(Rayon_max(G()), 3.8, 1e-9);
  std::int32_t trous = 0;
  for (std::int32_t i = 1; i <= G().courbes->nombre; ++i)
    if (const TArc* a = G().courbes->Arc(i); a && std::fabs(a->Rayon() - 2) < 1e-9) {
      ++trous;
      EXPECT_EQ(a->code, 101);
    }
  EXPECT_EQ(trous, 8);
  // The fins of shape 201 start at y = 0.5.
  G().Vider();
  TBibliotheque_formes b(fenetre, false);
  const double ailettes[] = {10, 2, 3, 1, 1, 5};
  ASSERT_TRUE(b.Construire(201, ailettes, 6));
  double x = 2 + 3, y = 0.5;
  EXPECT_NE(G().points->Chercher(x, y, 1e-9), 0);
}

// Outline lengths and extents worked by hand from the dimensions; with the
// inner lines off, every curve left is outline. Angles are typed in degrees.
TEST_F(Bibliotheque, Contour_et_encombrement_des_formes) {
  unites.code_angle = 2;
  const double pi = std::numbers::pi, r13 = std::sqrt(13.0);
  struct Cas {
    std::int32_t numero;
    std::vector<double> valeurs;
    double longueur, xmin, ymin, xmax, ymax;
  };
  const Cas cas[] = {
      {2, {0, 0, 4, 2}, 4 * 4 + 2 * 2, -4, 0, 4, 2},
      {5, {3, 2, 90}, 10, 0, 0, 3, 2},
      {11, {0, 0, 10, 8, 2}, 20 + 16 + 16 + 2 * pi, -10, 0, 10, 8},
      {13, {0, 0, 10, 8, 2}, 16 + 20 + 12 + 2 * pi, -10, -8, 0, 8},
      {20, {0, 0, 1, 2}, 2 + 1.5 * pi, 0, 0, 2, 2},
      {23, {0, 0, 1, 2}, 6 * pi, -2, -2, 2, 2},
      {30, {10, 6, 3, 2}, 7 + r13 + 4 + 10 + 6, 0, 0, 10, 6},
      {31, {10, 6, 3, 2}, 2 * (7 + r13 + 10 + 6), 0, 0, 20, 6},
      {42, {0, 0, 3}, 6 + 3 * pi, 0, -3, 3, 3},
      {43, {0, 0, 3}, 6 * pi, -3, -3, 3, 3},
      {50, {0, 0, 10, 8, 4, 3}, 36, 0, 0, 10, 8},
      {53, {0, 0, 10, 8, 4, 3}, 72 + 28, -10, -8, 10, 8},
      {60, {10, 8, 3, 2, 1}, 10 + 8 + 10 + 1 + 5 + 3 + r13, 0, 0, 10, 8},
      {61, {10, 8, 3, 2, 1}, 20 + 16 + 20 + 6 + 2 * r13, -10, 0, 10, 8},
      // Outer corners of radius 3, inner ones of radius 2.
      {73, {0, 0, 10, 8, 1, 3}, (72 - 24 + 6 * pi) + (64 - 16 + 4 * pi), -10, -8, 10, 8},
      {83, {0, 0, 10, 8, 2, 1.5, 1}, 4 * (5.5 + 7 + 8 + 10 + pi / 2), -10, -8, 10, 8},
      {120, {0, 0, 10, 8, 1, 2}, 36, 0, 0, 10, 8},
      {121, {0, 0, 10, 8, 1, 2, 3}, 36, 0, 0, 10, 8},
      {122, {0, 0, 10, 8, 1, 2, 1, 3}, 42, 0, 0, 13, 8},
      {123, {0, 0, 10, 8, 1, 2, 1, 3}, 42, 0, 0, 10, 8},
      {40, {5, -1, 3}, 6 + 1.5 * pi, 5, -1, 8, 2},
  };
  for (const Cas& c : cas) {
    G().Vider();
    TBibliotheque_formes b(fenetre, false);
    ASSERT_TRUE(b.Construire(c.numero, c.valeurs.data(), static_cast<std::int32_t>(c.valeurs.size()))) << c.numero;
    double longueur = 0;
    for (std::int32_t i = 1; i <= G().courbes->nombre; ++i) longueur += G().courbes->Courbe(i)->Longueur();
    EXPECT_NEAR(longueur, c.longueur, 1e-9) << c.numero;
    double xmin, ymin, xmax, ymax;
    G().Boite_englobante(xmin, ymin, xmax, ymax);
    EXPECT_NEAR(xmin, c.xmin, 1e-9) << c.numero;
    EXPECT_NEAR(ymin, c.ymin, 1e-9) << c.numero;
    EXPECT_NEAR(xmax, c.xmax, 1e-9) << c.numero;
    EXPECT_NEAR(ymax, c.ymax, 1e-9) << c.numero;
  }
}

TEST_F(Bibliotheque, Numero_sans_forme_et_forme_par_les_dialogues) {
  kelm_test::Attendre_dialogue("", {kelm_test::Mettre_texte(100, "7"), kelm_test::Appuyer(IDOK)});
  kelm_test::Attendre_boite_message(IDOK, "La Structure n'existe pas");
  fenetre->Bibliotheque();
  EXPECT_EQ(G().points->nombre, 0);
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_geometrie::vide);

  // Shape 14 through its dialogs, sub-domains on.
  kelm_test::Attendre_dialogue("",
                               {kelm_test::Mettre_texte(100, "14"), kelm_test::Cocher(200), kelm_test::Appuyer(IDOK)});
  kelm_test::Attendre_dialogue("", {kelm_test::Mettre_texte(300, "10"), kelm_test::Mettre_texte(400, "8"),
                                    kelm_test::Mettre_texte(500, "2"), kelm_test::Appuyer(IDOK)});
  fenetre->Bibliotheque();
  EXPECT_EQ(Arcs(), 16);
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_geometrie::edition);
  EXPECT_TRUE(fenetre->Est_modifie());
  EXPECT_FALSE(Erreur_globale);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image(fenetre->handle, Png("forme_14.png")));
}

// The number dialog lists every family of shapes by its numbers and name,
// each first number a shape the library builds.
TEST_F(Bibliotheque, Liste_des_formes_sous_le_numero) {
  std::vector<std::string> lignes;
  kelm_test::Attendre_dialogue("", {kelm_test::Appeler([&](HWND d) {
                                      // The labels in order; the field's and the box's own first.
                                      lignes = kelm_plateforme::pilote::Textes_enfants(d, "Static");
                                    }),
                                    kelm_test::Appuyer(IDCANCEL)});
  fenetre->Bibliotheque();
  const auto debut = std::find(lignes.begin(), lignes.end(), Message_numero(7716));
  ASSERT_NE(debut, lignes.end());
  lignes.erase(lignes.begin(), debut);
  ASSERT_EQ(lignes.size(), 17u);
  for (const auto& [ligne, nom] : {std::pair{1, 7700}, {3, 7702}, {14, 7713}, {16, 7715}})
    EXPECT_NE(lignes[static_cast<std::size_t>(ligne)].find(Message_numero(nom)), std::string::npos) << ligne;
  EXPECT_EQ(lignes[3].rfind("10-14 ", 0), 0u) << lignes[3];
  for (std::size_t i = 1; i < lignes.size(); ++i)
    EXPECT_TRUE(TBibliotheque_formes::Forme_existe(std::stoi(lignes[i]))) << lignes[i];
  EXPECT_EQ(G().points->nombre, 0);
}
