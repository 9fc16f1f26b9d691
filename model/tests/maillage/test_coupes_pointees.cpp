// Cut lines picked in a main window: a straight cut whose second pick
// falls too near the first is picked again; the cut gets the next letter.

#include "model/maillage/coupe_maillage.h"
#include "model/maillage/maillage.h"
#include "model/sections/maillage_frontiere.h"
#include "shell/tests/fenetre_principale_essai.h"
#include "test/script.h"

#include <gtest/gtest.h>

namespace {

class Coupes_pointees : public Fenetre_principale_essai {
 protected:
  void Script(const std::string& lignes) {
    const std::string nom = (racine / "pointage.txt").string();
    std::ofstream(nom) << "cible kelm_vx_6.15_fenetre_dessin\n" << lignes;
    std::string erreur;
    ASSERT_TRUE(kelm_plateforme::script::Charger(nom, &erreur)) << erreur;
  }
  std::string Clic(TFenetre_dessin& d, double x, double y) {
    std::int32_t px = 0, py = 0;
    d.Vers_ecran(x, y, px, py);
    return "clic " + std::to_string(px) + " " + std::to_string(py) + "\n";
  }
};

}  // namespace

TEST_F(Coupes_pointees, Second_point_trop_proche_repris_puis_trois_points) {
  Principale_essai* f = Creer();
  TFenetre_dessin& d = *f->Dessin;
  const double x0 = d.Xmin, y0 = d.Ymin, lx = d.Xmax - d.Xmin, ly = d.Ymax - d.Ymin;
  TMaillage maillage;
  // One square in the middle third of the view.
  const double xa = x0 + lx / 3, xb = x0 + 2 * lx / 3, ya = y0 + ly / 3, yb = y0 + 2 * ly / 3;
  for (const auto& [x, y] : {std::pair{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}})
    maillage.noeuds->Ajouter(new TNoeud(&maillage, x, y, 0));
  const std::int32_t n[9] = {1, 2, 3, 4};
  maillage.elements->Ajouter(new TElement_maille(&maillage, 12, 1, n));
  TMaillage_frontiere frontiere;
  for (int i = 1; i <= 4; ++i) frontiere.elements->Ajouter(new TElement_frontiere(&frontiere, i, i % 4 + 1, 0, 1));
  ASSERT_TRUE(maillage.contours->Construire_cotes(frontiere));

  const double y = y0 + 0.45 * ly;
  Script(Clic(d, x0 + 0.1 * lx, y) + Clic(d, x0 + 0.1 * lx + 0.1 * f->Tolerance_alignement(), y) +
         Clic(d, x0 + 0.9 * lx, y + 0.2 * f->Tolerance_alignement()));
  const auto coupe = maillage.Coupe_droite(*f);
  EXPECT_FALSE(Erreur_globale);
  EXPECT_EQ(maillage.lettre_coupe, 'A');
  ASSERT_EQ(coupe->genre, 1);
  EXPECT_EQ(coupe->nombre, 3);
  // The second point snapped to the first's height.
  EXPECT_EQ(coupe->y2, coupe->y1);
  EXPECT_NEAR(coupe->x2, x0 + 0.9 * lx, lx / 50);
  EXPECT_TRUE(f->Invite.empty());

  // A cancelled pick gives an empty cut and leaves the letter.
  Script("touche ESCAPE\n");
  const auto annulee = maillage.Coupe_droite(*f);
  EXPECT_TRUE(Erreur_globale);
  EXPECT_EQ(annulee->genre, 0);
  EXPECT_EQ(maillage.lettre_coupe, 'A');
  Erreur_globale = false;
}

TEST_F(Coupes_pointees, Coupe_contour_par_trois_noeuds_pointes) {
  Principale_essai* f = Creer();
  TFenetre_dessin& d = *f->Dessin;
  const double x0 = d.Xmin, y0 = d.Ymin, lx = d.Xmax - d.Xmin, ly = d.Ymax - d.Ymin;
  // A strip of four squares across the view; boundary nodes 1 to 10 in turn.
  TMaillage maillage;
  auto point = [&](int i, int j) { return std::pair{x0 + lx * (0.1 + 0.2 * i), y0 + ly * (0.4 + 0.2 * j)}; };
  for (int i = 0; i <= 4; ++i) {
    const auto [x, y] = point(i, 0);
    maillage.noeuds->Ajouter(new TNoeud(&maillage, x, y, 0));
  }
  for (int i = 4; i >= 0; --i) {
    const auto [x, y] = point(i, 1);
    maillage.noeuds->Ajouter(new TNoeud(&maillage, x, y, 0));
  }
  for (int i = 0; i < 4; ++i) {
    const std::int32_t n[9] = {1 + i, 2 + i, 9 - i, 10 - i};
    maillage.elements->Ajouter(new TElement_maille(&maillage, 12, 1, n));
  }
  TMaillage_frontiere frontiere;
  for (int i = 1; i <= 10; ++i) frontiere.elements->Ajouter(new TElement_frontiere(&frontiere, i, i % 10 + 1, 0, 1));
  ASSERT_TRUE(maillage.contours->Construire_cotes(frontiere));
  auto clic_noeud = [&](std::int32_t k) {
    const TNoeud* p = maillage.noeuds->Noeud(k);
    return Clic(d, p->x, p->y);
  };
  // Start 2, end 4; the passage picked on the start again, then on node 8.
  Script(clic_noeud(2) + clic_noeud(4) + clic_noeud(2) + clic_noeud(8));
  const auto coupe = maillage.Coupe_contour(*f);
  EXPECT_FALSE(Erreur_globale);
  ASSERT_EQ(coupe->genre, 2);
  EXPECT_EQ(coupe->noeud_passage, 8);
  EXPECT_EQ(coupe->nombre, 9);
  EXPECT_EQ(maillage.lettre_coupe, 'A');
}
