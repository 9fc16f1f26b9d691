// Node orderings of the mesh, boundary sides, cut lines and the element
// value file.

#include "model/maillage/coupe_maillage.h"
#include "model/sections/maillage_frontiere.h"
#include "model/maillage/renumerotation.h"
#include "model/tests/outils_maillage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

class Ordres : public Maillage_essai {
 protected:
  std::vector<std::int32_t> Numeros() const {
    std::vector<std::int32_t> v;
    for (std::int32_t i = 1; i <= maillage->noeuds->nombre; ++i)
      v.push_back(maillage->noeuds->Noeud(i)->nouveau_numero);
    return v;
  }
  // Nodes listed in a scrambled order along a line.
  void Bande(bool selon_x) {
    for (int k : {3, 0, 7, 9, 1, 5, 2, 8, 4, 6}) selon_x ? Noeud(k, 0.25) : Noeud(0.5, k);
    Element(10, {1, 2, 3});
  }
};

}  // namespace

TEST_F(Ordres, Tranches_suivant_la_plus_grande_etendue) {
  const std::vector<std::int32_t> attendu = {4, 1, 8, 10, 2, 6, 3, 9, 5, 7};
  Bande(true);
  maillage->Numeroter_par_tranches();
  EXPECT_EQ(Numeros(), attendu);
  maillage->Vider();
  Bande(false);
  maillage->Numeroter_par_tranches();
  EXPECT_EQ(Numeros(), attendu);
}

TEST_F(Ordres, Tranches_gardent_l_ordre_de_la_liste_et_finissent_toujours) {
  // Two nodes in one slice keep their list order.
  Noeud(10, 0);
  Noeud(0.01, 0);
  Noeud(0, 0);
  maillage->Numeroter_par_tranches();
  EXPECT_EQ(Numeros(), (std::vector<std::int32_t>{3, 1, 2}));
  // All at one point: the list order.
  maillage->Vider();
  for (int i = 0; i < 4; ++i) Noeud(2, 2);
  maillage->Numeroter_par_tranches();
  EXPECT_EQ(Numeros(), (std::vector<std::int32_t>{1, 2, 3, 4}));
  // Far above 1e6.
  maillage->Vider();
  Noeud(5e9 + 1, 0);
  Noeud(5e9, 0);
  maillage->Numeroter_par_tranches();
  EXPECT_EQ(Numeros(), (std::vector<std::int32_t>{2, 1}));
}

// A grid of nx x ny QUA4 cells turned by angle, its nodes listed in the
// order ordre gives to lattice points (column by column when ordre is
// empty), and the profile of the node ranks over the element pairs.
class Rangs_de_fichier : public Ordres {
 protected:
  void Grille(int nx, int ny, double angle, const std::vector<int>& ordre) {
    const int points = (nx + 1) * (ny + 1);
    std::vector<std::int32_t> indice(static_cast<std::size_t>(points));
    for (int k = 0; k < points; ++k) {
      const int p = ordre.empty() ? k : ordre[static_cast<std::size_t>(k)];
      const double x = p / (ny + 1), y = p % (ny + 1);
      indice[static_cast<std::size_t>(p)] =
          Noeud(x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle));
    }
    auto en = [&](int i, int j) { return indice[static_cast<std::size_t>(i * (ny + 1) + j)]; };
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < ny; ++j) Element(12, {en(i, j), en(i + 1, j), en(i + 1, j + 1), en(i, j + 1)});
  }
  std::int64_t Profil() const {
    TConnexions c;
    for (std::int32_t e = 1; e <= maillage->elements->nombre; ++e) {
      const TElement_maille* el = maillage->elements->Element(e);
      for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) c.Ajouter(new TConnexion(el->noeuds[a], el->noeuds[b]));
    }
    const std::vector<std::int32_t> p = Numeros();
    return Profil_numerotation(maillage->noeuds->nombre, c, p.data());
  }
};

TEST_F(Rangs_de_fichier, Rangs_absents_renumerotes_pres_du_meilleur_profil) {
  struct Cas {
    int nx, ny;
    double angle;
  };
  const Cas cas[] = {{40, 8, 0}, {8, 40, 0}, {30, 12, 0.6}, {25, 25, 1.1}};
  for (const Cas& c : cas) {
    // The mesh as the program's mesher numbers it.
    maillage = std::make_unique<TMaillage>();
    Grille(c.nx, c.ny, c.angle, {});
    const int points = (c.nx + 1) * (c.ny + 1);
    maillage->Numeroter_par_tranches();
    const std::vector<std::int32_t> tranches = Numeros();
    const std::int64_t reference = Profil();
    EXPECT_FALSE(maillage->Renumeroter_si_rangs_invalides()) << c.nx;
    EXPECT_EQ(Numeros(), tranches);

    // The same mesh listed at random, every rank 0.
    std::vector<int> melange(static_cast<std::size_t>(points));
    for (int p = 0; p < points; ++p) melange[static_cast<std::size_t>(p)] = p;
    std::shuffle(melange.begin(), melange.end(), std::mt19937(7));
    maillage = std::make_unique<TMaillage>();
    Grille(c.nx, c.ny, c.angle, melange);
    ASSERT_TRUE(maillage->Renumeroter_si_rangs_invalides()) << c.nx;
    std::vector<std::int32_t> rangs = Numeros();
    std::sort(rangs.begin(), rangs.end());
    for (int k = 0; k < points; ++k) ASSERT_EQ(rangs[static_cast<std::size_t>(k)], k + 1);
    EXPECT_LE(Profil(), 1.1 * static_cast<double>(reference)) << c.nx << " x " << c.ny;
    EXPECT_FALSE(maillage->Renumeroter_si_rangs_invalides());
  }
}

TEST_F(Rangs_de_fichier, Rangs_repetes_ou_hors_bornes_renumerotes) {
  for (std::int32_t faux : {0, 2, 10, -1}) {
    maillage = std::make_unique<TMaillage>();
    Grille(2, 1, 0, {});
    for (std::int32_t k = 1; k <= 6; ++k) maillage->noeuds->Noeud(k)->nouveau_numero = k;
    maillage->noeuds->Noeud(4)->nouveau_numero = faux;
    EXPECT_TRUE(maillage->Renumeroter_si_rangs_invalides()) << faux;
    std::vector<std::int32_t> rangs = Numeros();
    std::sort(rangs.begin(), rangs.end());
    EXPECT_EQ(rangs, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6})) << faux;
  }
}

TEST_F(Ordres, Balayage_par_distance_dans_les_deux_sens) {
  // Fronts advance by 9 / sqrt(40) = 1.42: nodes 6 and 7 (from the left),
  // 5 and 6, 2 and 3 (from the right) share a front and keep list order.
  Bande(true);
  maillage->Ordonner_noeuds(1, 0, 0.25, 9, 0.25);
  EXPECT_EQ(Numeros(), (std::vector<std::int32_t>{4, 1, 7, 10, 2, 6, 3, 9, 5, 8}));
  maillage->Ordonner_noeuds(1, 9, 0.25, 0, 0.25);
  EXPECT_EQ(Numeros(), (std::vector<std::int32_t>{7, 10, 3, 1, 9, 4, 8, 2, 6, 5}));
  // Coincident points: the list order.
  maillage->Ordonner_noeuds(1, 1, 1, 1, 1);
  EXPECT_EQ(Numeros(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(Ordres, Balayage_angulaire_autour_de_P2) {
  // Around the origin, from the direction of +x, counter-clockwise; the
  // last node lies 1 degree clockwise of +x, in the last sector.
  const double angles[] = {-1, 90, 10, 180, 270, 45};
  for (double a : angles) {
    const double r = a * std::numbers::pi / 180;
    Noeud(std::cos(r), std::sin(r));
  }
  Element(10, {1, 2, 3});
  maillage->Ordonner_noeuds(2, 5, 0, 0, 0);
  EXPECT_EQ(Numeros(), (std::vector<std::int32_t>{6, 3, 1, 4, 5, 2}));
}

TEST_F(Ordres, Sans_element_rien_ne_change) {
  Noeud(0, 0);
  Noeud(1, 0);
  maillage->noeuds->Noeud(1)->nouveau_numero = 5;
  maillage->Ordonner_noeuds(1, 0, 0, 1, 0);
  EXPECT_EQ(maillage->noeuds->Noeud(1)->nouveau_numero, 5);
}

// ---------------------------------------------------------------- cuts

namespace {

class Coupes : public Maillage_essai {
 protected:
  // A 4 x 1 strip of QUA4 of side 1; boundary nodes 1..10 around it.
  void Bande_de_carres() {
    for (int i = 0; i <= 4; ++i) Noeud(i, 0);
    for (int i = 4; i >= 0; --i) Noeud(i, 1);
    // Bottom nodes 1..5 (x = 0..4), top nodes 6..10 (x = 4..0).
    for (int i = 0; i < 4; ++i) Element(12, {1 + i, 2 + i, 9 - i, 10 - i});
    frontiere = std::make_unique<TMaillage_frontiere>();
    for (int i = 1; i <= 10; ++i) {
      const TNoeud* p = maillage->noeuds->Noeud(i);
      frontiere->noeuds->Ajouter(new TNoeud_frontiere(p->x, p->y));
    }
    for (int i = 1; i <= 10; ++i)
      frontiere->elements->Ajouter(new TElement_frontiere(frontiere.get(), i, i % 10 + 1, 0, 1));
    ASSERT_TRUE(maillage->contours->Construire_cotes(*frontiere));
  }
  std::unique_ptr<TMaillage_frontiere> frontiere;
};

}  // namespace

TEST_F(Coupes, Coupe_droite_d_un_qua4_donne_trois_points) {
  const std::int32_t a = Noeud(0, 0), b = Noeud(1, 0), c = Noeud(1, 1), d = Noeud(0, 1);
  Element(12, {a, b, c, d});
  TCoupe coupe;
  coupe.x1 = -0.5, coupe.y1 = 0.3, coupe.x2 = 1.5, coupe.y2 = 0.4;
  bool plein = true;
  Construire_coupe_droite(*maillage, coupe, plein);
  EXPECT_FALSE(plein);
  ASSERT_EQ(coupe.nombre, 3);
  EXPECT_EQ(coupe.genre, 1);
  // Found in the order of the sub-triangles' sides: (2, 3), (3, 1), (4, 1).
  const TSegment_coupe* p = coupe.Segment(1);
  EXPECT_EQ(p->noeud_1, b);
  EXPECT_EQ(p->noeud_2, c);
  EXPECT_NEAR(p->parametre, 0.375, 1e-12);
  EXPECT_NEAR(p->abscisse, 1.5 * std::hypot(2, 0.1) / 2, 1e-12);
  EXPECT_EQ(coupe.Segment(2)->noeud_1, c);
  EXPECT_EQ(coupe.Segment(2)->noeud_2, a);
  EXPECT_EQ(coupe.Segment(2)->element_1, 1);
  EXPECT_EQ(coupe.Segment(2)->element_2, 0);
  EXPECT_EQ(coupe.Segment(3)->noeud_1, d);
  EXPECT_EQ(coupe.Segment(3)->noeud_2, a);
  EXPECT_NEAR(coupe.Segment(3)->parametre, 1 - 0.325, 1e-12);
}

TEST_F(Coupes, Coupe_par_un_noeud_n_y_met_pas_de_point) {
  Bande_de_carres();
  // y = (x - 1) / 4 runs through node 2 at (1, 0): no point lands there;
  // it crosses the sides x = 2, 3, 4 and the diagonals of elements 3 and 4.
  TCoupe coupe;
  coupe.x1 = -3, coupe.y1 = -1, coupe.x2 = 5, coupe.y2 = 1;
  bool plein = false;
  Construire_coupe_droite(*maillage, coupe, plein);
  EXPECT_EQ(coupe.genre, 1);
  EXPECT_EQ(coupe.nombre, 5);
  for (std::int32_t i = 1; i <= coupe.nombre; ++i) {
    EXPECT_GT(coupe.Segment(i)->parametre, 1e-10);
    EXPECT_LT(coupe.Segment(i)->parametre, 1);
  }
  // The sides ending at node 2 give nothing.
  for (std::int32_t i = 1; i <= coupe.nombre; ++i) {
    const TSegment_coupe* p = coupe.Segment(i);
    EXPECT_FALSE((p->noeud_1 == 2 && p->noeud_2 == 3) || (p->noeud_1 == 1 && p->noeud_2 == 2));
  }
  // A neighbour's side is one point with both elements.
  bool partage = false;
  for (std::int32_t i = 1; i <= coupe.nombre; ++i)
    partage =
        partage || (coupe.Segment(i)->element_2 != 0 && coupe.Segment(i)->element_2 != coupe.Segment(i)->element_1);
  EXPECT_TRUE(partage);
}

TEST_F(Coupes, Cotes_charges_par_mode_et_segments_exterieurs) {
  Bande_de_carres();
  maillage->contours->Charger(1);
  ASSERT_EQ(maillage->contours->nombre, 10);
  EXPECT_EQ(maillage->contours->Cote(1)->Element(1), 1);
  EXPECT_EQ(maillage->contours->Cote(5)->Element(1), 4);
  maillage->contours->Vider();
  // A third record between two elements stops mode 1 there; mode 2 keeps
  // it only when their thickness attributes differ.
  {
    std::FILE* f = std::fopen(TContours::Nom_fichier().c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    const std::int32_t interieur[5] = {2, 9, 0, 1, 2};
    std::fseek(f, 2 * 20, SEEK_SET);
    std::fwrite(interieur, 4, 5, f);
    std::fclose(f);
  }
  maillage->contours->Charger(1);
  EXPECT_EQ(maillage->contours->nombre, 2);
  maillage->contours->Charger(2);
  EXPECT_EQ(maillage->contours->nombre, 9);
  maillage->elements->Element(2)->attribut_epaisseur = 3;
  maillage->contours->Charger(2);
  EXPECT_EQ(maillage->contours->nombre, 10);
  maillage->contours->Charger(3);
  EXPECT_EQ(maillage->contours->nombre, 9);
}

TEST_F(Coupes, Coupe_contour_dans_les_deux_sens) {
  Bande_de_carres();
  TCoupe coupe;
  // From node 2 to node 4 through node 3: the first direction.
  coupe.noeud_debut = 2, coupe.noeud_fin = 4, coupe.noeud_passage = 3;
  Construire_coupe_contour(*maillage, coupe);
  ASSERT_EQ(coupe.genre, 2);
  ASSERT_EQ(coupe.nombre, 3);
  EXPECT_EQ(coupe.Segment(3)->abscisse, 2);
  // Through node 8 on the other arc: 2, 1, 10, 9, 8, 7, 6, 5, 4.
  TCoupe autre;
  autre.noeud_debut = 2, autre.noeud_fin = 4, autre.noeud_passage = 8;
  Construire_coupe_contour(*maillage, autre);
  ASSERT_EQ(autre.genre, 2);
  std::vector<std::int32_t> noeuds;
  for (std::int32_t i = 1; i <= autre.nombre; ++i) noeuds.push_back(autre.Segment(i)->noeud_1);
  EXPECT_EQ(noeuds, (std::vector<std::int32_t>{2, 1, 10, 9, 8, 7, 6, 5, 4}));
  EXPECT_EQ(autre.Segment(9)->abscisse, 8);
  EXPECT_EQ(autre.Segment(9)->noeud_2, 5);
  EXPECT_EQ(autre.Segment(1)->noeud_2, 1);
  EXPECT_EQ(autre.Segment(1)->element_1, 1);
  EXPECT_EQ(autre.Segment(4)->element_1, 2);
  EXPECT_EQ(autre.Segment(5)->element_1, 3);
}

TEST_F(Coupes, Chaine_ouverte_donne_une_coupe_vide) {
  Bande_de_carres();
  // Drop the side 6-7 from the boundary: the walk from 5 cannot reach 8.
  frontiere->elements->Supprimer(6);
  ASSERT_TRUE(maillage->contours->Construire_cotes(*frontiere));
  TCoupe coupe;
  coupe.noeud_debut = 5, coupe.noeud_fin = 8, coupe.noeud_passage = 6;
  Construire_coupe_contour(*maillage, coupe);
  EXPECT_EQ(coupe.genre, 0);
  EXPECT_EQ(coupe.nombre, 0);
}

TEST_F(Coupes, Valeurs_des_elements_relues_par_numero) {
  TGrandeur_elements& g = *maillage->grandeurs;
  g.Ouvrir();
  ASSERT_TRUE(g.ouvert);
  for (int e = 1; e <= 3; ++e) {
    Valeurs_element v = {};
    for (int k = 0; k < 9; ++k) v[k] = 10 * e + k;
    ASSERT_TRUE(g.Ecrire(v));
  }
  Valeurs_element lu = {};
  ASSERT_TRUE(g.Lire(1, lu));
  EXPECT_EQ(lu[0], 10);
  EXPECT_EQ(lu[8], 18);
  ASSERT_TRUE(g.Lire(3, lu));
  EXPECT_EQ(lu[4], 34);
  EXPECT_FALSE(g.Lire(4, lu));
  g.Fermer();
  EXPECT_EQ(std::filesystem::file_size(g.Nom()), 3u * 80);
  g.Effacer();
  EXPECT_FALSE(std::filesystem::exists(g.Nom()));
}
