// Smaller commands of the geometry editor: tooltips, the probe's texts of a
// point and a segment, finding a node, and construction lines parallel to
// an axis at a typed coordinate.

#include "plane/modeller/tests/fenetre_dao_essai.h"

#include "foundation/textes.h"
#include "model/maillage/elements_maillage.h"
#include "model/maillage/noeuds_maillage.h"
#include "plane/modeller/palettes_dao.h"
#include "plane/modeller/transformations_dao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Commandes = Fenetre_dao_essai;

using kelm_plateforme::pilote::Textes_enfants;

}  // namespace

TEST_F(Commandes, Bulles_des_boutons) {
  for (auto [commande, message] :
       {std::pair{135, 581}, {147, 71}, {421, 345}, {426, 350}, {456, 538}, {480, 1777}, {481, 1777}}) {
    EXPECT_EQ(fenetre->Texte_bulle(commande), Message_numero(message)) << commande;
  }
}

TEST_F(Commandes, Sonde_d_un_point_et_d_un_segment) {
  fenetre->Ajouter_segment(101, 0, 0, 3, 4, 1e-4);
  Cadrer(-1, -1, 4, 5);
  fenetre->Dessin_geometrie->Designer(3, 4);
  ASSERT_EQ(fenetre->Sonde->Point_designe, 2);
  auto l = fenetre->Sonde->Lignes();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1], "[ x = 3.000 ,  y = 4.000 m ]");
  fenetre->Dessin_geometrie->Designer(1.5, 2);
  ASSERT_EQ(fenetre->Sonde->Segment_designe, 1);
  l = fenetre->Sonde->Lignes();
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0], Message_numero(767) + " 1");
  EXPECT_EQ(l[3], Message_numero(215) + " = 5.000 m");
}

TEST_F(Commandes, Trouver_un_noeud) {
  TMaillage& m = *fenetre->Maillage;
  // Nothing to find without nodes: no dialog.
  fenetre->Trouver_noeud();
  m.noeuds->Ajouter(new TNoeud(&m, 0.25, 0.5, 0));
  kelm_test::Attendre_dialogue("", {kelm_test::Mettre_texte(100, "1"), kelm_test::Appuyer(IDOK)});
  kelm_test::Attendre_dialogue("", {kelm_test::Appuyer(IDCANCEL)});
  fenetre->Trouver_noeud();
}

TEST_F(Commandes, Droites_paralleles_aux_axes) {
  Cadrer(-1, -1, 1, 1);
  kelm_test::Attendre_dialogue("", {kelm_test::Mettre_texte(100, "0.5"), kelm_test::Appuyer(IDOK)});
  kelm_test::Attendre_dialogue("", {kelm_test::Appuyer(IDCANCEL)});
  fenetre->Droite_inclinee(1);
  ASSERT_EQ(Segments(), 1);
  double x1, y1, x2, y2;
  G().courbes->Courbe(1)->Extremites(x1, y1, x2, y2);
  EXPECT_EQ(y1, 0.5);
  EXPECT_EQ(y2, 0.5);
  EXPECT_NEAR(x2 - x1, 2 * fenetre->Longueur_droite_infinie(), 1e-9);
  kelm_test::Attendre_dialogue("", {kelm_test::Mettre_texte(100, "-0.25"), kelm_test::Appuyer(IDOK)});
  kelm_test::Attendre_dialogue("", {kelm_test::Appuyer(IDCANCEL)});
  fenetre->Droite_inclinee(2);
  // The vertical line crosses nothing yet: no intersection is made here.
  EXPECT_EQ(Segments(), 2);
  EXPECT_TRUE(fenetre->Est_modifie());
}

TEST_F(Commandes, Fenetre_du_jacobien_sur_un_element_designe) {
  Cadrer(-0.5, -0.5, 2.5, 2.5);
  G().points->Ajouter_point(0, 0);
  TMaillage& m = *fenetre->Maillage;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}, {0.0, 1.0}})
    m.noeuds->Ajouter(new TNoeud(&m, x, y, 0));
  const std::int32_t n[9] = {1, 2, 3, 4};
  m.elements->Ajouter(new TElement_maille(&m, 12, 1, n));
  fenetre->Choisir_mode(1);
  for (int fois = 0; fois < 2; ++fois) {
    Script(Clic(1, 0.8), false);
    fenetre->Ouvrir_jacobien();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    // A second opening replaces the first window.
    EXPECT_EQ(kelm_plateforme::pilote::Fenetres_de_classe("kelm_vx_6.15_jacobien").size(), 1u);
  }
}

TEST_F(Commandes, Courbe_touchant_le_bord_du_rectangle_non_prise) {
  fenetre->Ajouter_segment(101, 0, 0, 1, 0, 1e-4);
  fenetre->Ajouter_segment(101, 1, 0, 2, 1, 1e-4);
  const auto dedans = fenetre->Transformations->Courbes_dans_rectangle(-1, -1, 2, 2, true);
  // The second segment ends on the rectangle's edge: it stays.
  ASSERT_EQ(dedans.size(), 1u);
  EXPECT_EQ(dedans[0].x2, 1);
  EXPECT_EQ(Segments(), 1);
}

// A circle in millimetres at a metre from the origin: every line of the
// probe fits in its window, and the opening keeps a blank after "=".
TEST_F(Commandes, Sonde_d_un_cercle_en_millimetres_sans_texte_coupe) {
  unites.Fixer_longueur(3);
  fenetre->Ajouter_arc(101, 1.2, 1.05, 1.2, 1.05, 1.1, 1.05, 1e-4);
  Cadrer(0.9, 0.9, 1.3, 1.2);
  fenetre->Dessin_geometrie->Designer(1.0, 1.05);
  ASSERT_EQ(fenetre->Sonde->Arc_designe, 1);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  const auto l = fenetre->Sonde->Lignes();
  ASSERT_EQ(l.size(), 9u);
  EXPECT_EQ(l[4], "[ xo = 1200.000 ,  yo = 1050.000 mm ]");
  EXPECT_EQ(l[7], Message_numero(216) + " = 6.28 rad");
  // Past the last text only the window's background is left.
  ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image(fenetre->Sonde->handle, Png("sonde.png")));
  const auto image = kelm_plateforme::pilote::Lire_image_png(Png("sonde.png"));
  ASSERT_FALSE(image.Vide());
  EXPECT_LT(image.Derniere_colonne_dessinee(), image.largeur - 2) << image.largeur;
}

// With the English catalogue the inclined line's dialog and the
// transformations palette speak English; coordinate names stay.
TEST_F(Commandes, Droite_inclinee_et_transformations_en_anglais) {
  installation.bibliotheque_messages = LoadLibraryA("messang6.dll");
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  Cadrer(-1, -1, 1, 1);
  std::string libelles;
  kelm_test::Attendre_dialogue("Inclined line unit ", {kelm_test::Appeler([&](HWND d) {
                                                         for (const std::string& t : Textes_enfants(d, nullptr))
                                                           libelles += t + "|";
                                                       }),
                                                       kelm_test::Mettre_texte(100, "0"), kelm_test::Appuyer(IDOK)});
  Script(Clic(0, 0), false);
  fenetre->Droite_inclinee(3);
  EXPECT_NE(libelles.find("Slope"), std::string::npos) << libelles;
  ASSERT_EQ(Segments(), 1);
  double x1, y1, x2, y2;
  G().courbes->Courbe(1)->Extremites(x1, y1, x2, y2);
  EXPECT_NEAR(std::fabs(x2 - x1), 2 * fenetre->Longueur_droite_infinie(), 1e-9);
  // Level through the picked point.
  EXPECT_EQ(y1, y2);
  EXPECT_NEAR(y1, 0, 0.01);

  auto* palette = new TMenu_transformations_dao(fenetre);
  palette->Preparer();
  ASSERT_NE(palette->handle, nullptr);
  const std::vector<std::string> attendus = {"Operation",
                                             "Move",
                                             "Copy",
                                             "Applies to",
                                             "Curves picked one at a time",
                                             "Window",
                                             "Translation",
                                             "Two points",
                                             "dx",
                                             "dy",
                                             "dx , dy",
                                             "Rotation",
                                             "Point + angle",
                                             "( x , y ) + angle",
                                             "Mirror about a line",
                                             "Two points",
                                             "Vertical",
                                             "Horizontal",
                                             "Close"};
  EXPECT_EQ(Textes_enfants(palette->handle, nullptr), attendus);
  palette->Liberer();
}

namespace {

// The segments palette's pictures, with the squares they fill.
class Images_segments : public TBitmaps_palette_dao {
 public:
  explicit Images_segments(TWindowsObject* parent) : TBitmaps_palette_dao(parent, segments, 5) {}
  void Polygone_plein(HDC dc, std::int32_t couleur, std::int32_t contour, std::int32_t n, const double* xs,
                      const double* ys) override {
    if (n == 4 && couleur == 12) cotes.push_back(*std::max_element(xs, xs + 4) - *std::min_element(xs, xs + 4));
    TBitmaps_palette_dao::Polygone_plein(dc, couleur, contour, n, xs, ys);
  }
  std::vector<double> cotes;
};

}  // namespace

// A picture's point marks are a twentieth of the cell wide on any screen:
// their size is in cell units, never scaled by the screen factor again.
TEST_F(Commandes, Marques_des_images_a_l_echelle_de_la_case) {
  for (const double f : {1.0, 2.0}) {
    SCOPED_TRACE(f);
    outils->facteur_ecran = f;
    auto* images = new Images_segments(fenetre);
    ASSERT_TRUE(images->Creer_fenetre());
    HBITMAP bande = images->Creer_bitmap();
    ASSERT_NE(bande, nullptr);
    DeleteObject(bande);
    // Two marks on the first segment, one on each of the next two.
    ASSERT_EQ(images->cotes.size(), 4u);
    for (const double c : images->cotes) EXPECT_NEAR(c / images->Largeur_case(), 0.05, 1e-9);
    images->Liberer();
  }
}
