// Mesh nodes and elements, the node file, the mesh model and its settings.

#include "model/maillage/maillage.h"

#include "foundation/textes.h"
#include "model/structure/materiaux.h"
#include "model/tests/outils_maillage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

TEST_F(Maillage_essai, Maillage_neuf_et_vide) {
  // 64 is the character code just before 'A', so a letter advanced by one for the first cut
  // becomes 'A'.
  EXPECT_EQ(maillage->lettre_coupe, 64);
  EXPECT_EQ(maillage->zone_affichee, 0);
  for (double h : maillage->epaisseurs) EXPECT_EQ(h, 0);
  EXPECT_TRUE(maillage->grandeurs->existe);
  EXPECT_TRUE(std::filesystem::exists(maillage->grandeurs->Nom()));
  EXPECT_TRUE(Probleme_axisymetrique(3));
  EXPECT_TRUE(Probleme_axisymetrique(6));
  for (int k : {1, 2, 5, 11}) EXPECT_FALSE(Probleme_axisymetrique(k));
  // The name is copied before the mesh goes, because grandeurs cannot be asked afterwards.
  // Destroying the mesh must also delete the file that its constructor created.
  const std::string nom = maillage->grandeurs->Nom();
  maillage.reset();
  EXPECT_FALSE(std::filesystem::exists(nom));
}

TEST_F(Maillage_essai, Deuxieme_liste_numerotee_apres_la_premiere) {
  for (int i = 0; i < 5; ++i) Noeud(i, 2 * i);
  maillage->noeuds->noeuds_supplementaires->Ajouter(new TNoeud(maillage.get(), 100, -50, 0));
  maillage->noeuds->noeuds_supplementaires->Ajouter(new TNoeud(maillage.get(), 200, 50, 0));
  EXPECT_EQ(maillage->noeuds->Nombre_total(), 7);
  ASSERT_NE(maillage->noeuds->Noeud(6), nullptr);
  // Numbers run on from the main list: with 5 main nodes, number 6 is the first supplementary node
  // and 7 the second.
  EXPECT_EQ(maillage->noeuds->Noeud(6)->x, 100);
  // The answer to the message box is queued before the call that raises it. Asking for a number
  // past the total shows the box and returns null.
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_EQ(maillage->noeuds->Noeud(8), nullptr);
  EXPECT_EQ(Derniere_boite(), "Noeud 8");
  double dx, dy;
  // The extents cover the main list alone: x from 0 to 4 and y from 0 to 8. The supplementary
  // nodes at x = 100 and 200 would have widened them.
  maillage->noeuds->Limites(dx, dy);
  EXPECT_EQ(dx, 4);
  EXPECT_EQ(dy, 8);
  // Node 3 is at (2,4). A point 0.05 away is within the tolerance of 0.1. At 2.1 the difference in
  // double precision comes out slightly above 0.1, so the search returns 0, its value for no node.
  EXPECT_EQ(maillage->noeuds->Chercher(2.05, 4, 0.1), 3);
  EXPECT_EQ(maillage->noeuds->Chercher(2.1, 4, 0.1), 0);
}

TEST_F(Maillage_essai, Fichier_des_noeuds_fait_l_aller_retour) {
  Noeud(1.25, -3.5);
  Noeud(1e-300, 7);
  maillage->noeuds->Noeud(2)->nouveau_numero = 12;
  maillage->noeuds->Noeud(2)->code = -4;
  maillage->noeuds->Noeud(2)->marque = 0;
  maillage->noeuds->Noeud(2)->reserve = 99;
  maillage->noeuds->noeuds_supplementaires->Ajouter(new TNoeud(maillage.get(), 5, 6, 3));
  ASSERT_TRUE(maillage->noeuds->Ecrire_fichier());
  // The size is an 8-byte header plus 32 bytes for each of the 2 main nodes and the supplementary
  // one, 104 bytes in all.
  EXPECT_EQ(std::filesystem::file_size(TNoeuds::Nom_fichier()), 8u + 3 * 32);
  // The lists are emptied first, so whatever is checked below must have come from the file.
  maillage->noeuds->Vider();
  ASSERT_TRUE(maillage->noeuds->Lire_fichier());
  ASSERT_EQ(maillage->noeuds->nombre, 2);
  ASSERT_EQ(maillage->noeuds->Nombre_total(), 3);
  const TNoeud* n = maillage->noeuds->Noeud(2);
  EXPECT_EQ(n->x, 1e-300);
  EXPECT_EQ(n->y, 7);
  EXPECT_EQ(n->nouveau_numero, 12);
  EXPECT_EQ(n->code, -4);
  EXPECT_EQ(n->marque, 0);
  EXPECT_EQ(n->reserve, 99);
  // A node read back belongs to the mesh that read it.
  EXPECT_EQ(n->maillage, maillage.get());
  EXPECT_EQ(maillage->noeuds->Noeud(3)->code, 3);
  EXPECT_EQ(maillage->noeuds->Noeud(1)->marque, 1);
}

TEST_F(Maillage_essai, Fichier_des_noeuds_aux_comptes_faux_est_refuse) {
  Noeud(0, 0);
  ASSERT_TRUE(maillage->noeuds->Ecrire_fichier());
  // Counts that claim more nodes than the file holds, or a negative count.
  for (const std::int32_t faux : {1000000, 2, -1}) {
    // Opening for both reading and writing keeps the existing contents; output alone would
    // truncate the file. The write then replaces just the first four bytes, the count of nodes.
    std::fstream f(TNoeuds::Nom_fichier(), std::ios::in | std::ios::out | std::ios::binary);
    f.write(reinterpret_cast<const char*>(&faux), 4);
    f.close();
    EXPECT_FALSE(maillage->noeuds->Lire_fichier()) << faux;
    // A refused file leaves no nodes behind. Even the count of 2 is caught: the file holds 8 + 32
    // bytes, where two nodes would need 72.
    EXPECT_EQ(maillage->noeuds->Nombre_total(), 0);
  }
  std::filesystem::remove(TNoeuds::Nom_fichier());
  EXPECT_FALSE(maillage->noeuds->Lire_fichier());
}

TEST_F(Maillage_essai, Deux_tri6_voisins_partagent_un_nouveau_noeud) {
  // Square (0,0)-(2,2) cut along its diagonal 1-3; outer mid-sides given.
  const std::int32_t a = Noeud(0, 0), b = Noeud(2, 0), c = Noeud(2, 2), d = Noeud(0, 2);
  const std::int32_t ab = Noeud(1, 0), bc = Noeud(2, 1), cd = Noeud(1, 2), da = Noeud(0, 1);
  // The 0 in the sixth slot marks the side from c to a as lacking its mid-side node. The second
  // triangle has the same gap on the same diagonal.
  Element(11, {a, ab, b, bc, c, 0});
  Element(11, {c, cd, d, da, a, 0});
  ASSERT_TRUE(maillage->elements->Ajouter_noeuds_milieux());
  // 8 nodes were given and one is added for the diagonal; both elements must receive that same
  // number 9.
  EXPECT_EQ(maillage->noeuds->nombre, 9);
  EXPECT_EQ(maillage->elements->Element(1)->noeuds[5], 9);
  EXPECT_EQ(maillage->elements->Element(2)->noeuds[5], 9);
  EXPECT_EQ(maillage->noeuds->Noeud(9)->x, 1);
  EXPECT_EQ(maillage->noeuds->Noeud(9)->y, 1);
  // The half-side between c and 9 belongs to both triangles, and the earlier one is returned.
  EXPECT_EQ(maillage->elements->Element_du_cote(c, 9), 1);
  // Direction does not matter: element 2 lists cd before d, yet asking for d then cd still finds
  // it.
  EXPECT_EQ(maillage->elements->Element_du_cote(d, cd), 2);
  // Corners b and c are not neighbours in the node list, because bc stands between them, so the
  // pair matches no side.
  EXPECT_EQ(maillage->elements->Element_du_cote(b, c), 0);
  EXPECT_EQ(maillage->elements->Element_du_cote(bc, c), 1);
}

TEST_F(Maillage_essai, Tri6_seul_sans_voisin_echoue) {
  const std::int32_t a = Noeud(0, 0), b = Noeud(1, 0), c = Noeud(0, 1);
  Element(11, {a, 0, b, 0, c, 0});
  EXPECT_FALSE(maillage->elements->Ajouter_noeuds_milieux());
  // One node has already been added when the call fails on the missing neighbour. It is not taken
  // back, so the count is 4 rather than 3.
  EXPECT_EQ(maillage->noeuds->nombre, 4);
}

TEST_F(Maillage_essai, Controle_ramene_le_noeud_milieu_vers_le_milieu) {
  const std::int32_t a = Noeud(0, 0), b = Noeud(2, 0), c = Noeud(0, 2);
  // m1 should sit near (1,0) but is pushed up to 0.9, deep into the triangle. m2 and m3 are
  // exactly at the middle of their sides.
  const std::int32_t m1 = Noeud(1, 0.9), m2 = Noeud(1, 1), m3 = Noeud(0, 1);
  Element(11, {a, m1, b, m2, c, m3});
  TElement_plan avant;
  maillage->elements->Vers_element_plan(1, avant);
  double r_min, r_max;
  avant.Extremes_nodaux(r_min, r_max);
  // Confirms that the element really starts below the limit; otherwise the correction would have
  // nothing to do.
  ASSERT_LT(r_min, 0.7);
  // Starting from -1 shows that the call itself sets 0.
  std::int32_t mauvais = -1;
  maillage->elements->Controler_elements(mauvais, 0.7);
  EXPECT_EQ(mauvais, 0);
  const TNoeud* p = maillage->noeuds->Noeud(m1);
  // The middle of side a-b is (1,0), so the correction moves the node in y alone. It stops part of
  // the way, at the first position that meets the limit.
  EXPECT_EQ(p->x, 1);
  EXPECT_GT(p->y, 0);
  EXPECT_LT(p->y, 0.9);
  TElement_plan apres;
  maillage->elements->Vers_element_plan(1, apres);
  apres.Extremes_nodaux(r_min, r_max);
  EXPECT_GE(r_min, 0.7);
  // One tenth less than before: the step just before was still below.
  TElement_plan precedent;
  maillage->elements->Vers_element_plan(1, precedent);
  // Each step multiplies the distance to the middle by 0.9, and that middle has y = 0. Dividing by
  // 0.9 therefore restores the position one step earlier.
  precedent.y[1] = p->y / 0.9;
  precedent.Extremes_nodaux(r_min, r_max);
  EXPECT_LT(r_min, 0.7);
}

TEST_F(Maillage_essai, Element_plie_reste_signale) {
  // The three corners lie on one line, so the triangle has no area. With no mid-side node to move,
  // it cannot be repaired.
  const std::int32_t a = Noeud(0, 0), b = Noeud(2, 0), c = Noeud(1, 0);
  Element(10, {a, b, c});
  std::int32_t mauvais = 0;
  maillage->elements->Controler_elements(mauvais, 0.7);
  EXPECT_EQ(mauvais, 1);
}

TEST_F(Maillage_essai, Conversion_en_element_plan) {
  maillage->Type_de_probleme = 1;
  maillage->epaisseurs[4] = 0.015;
  const std::int32_t a = Noeud(0, 0), b = Noeud(1, 0), c = Noeud(1, 1), d = Noeud(0, 1);
  Element(12, {a, b, c, d});
  TElement_maille* e = maillage->elements->Element(1);
  // The attributes are indexes: 4 picks the 0.015 stored in epaisseurs[4], and 3 picks the
  // material whose address the plane element must hold.
  e->attribut_epaisseur = 4;
  e->attribut_materiau = 3;
  e->zone = 2;
  TElement_plan p;
  maillage->elements->Vers_element_plan(1, p);
  EXPECT_EQ(p.numero, 1);
  EXPECT_EQ(p.nombre_de_noeuds, 4);
  EXPECT_EQ(p.epaisseur, 0.015);
  EXPECT_EQ(p.zone, 2);
  EXPECT_EQ(p.materiau, maillage->Materiaux->Materiau(3));
  EXPECT_EQ(p.x[2], 1);
  EXPECT_FALSE(p.axisymetrique);
  EXPECT_DOUBLE_EQ(p.Surface(), 1);
  EXPECT_EQ(e->Couleur(), 111);
  e->zone = 4;
  EXPECT_EQ(e->Couleur(), 91);
  e->zone = 7;
  EXPECT_EQ(e->Couleur(), 141);
  std::int32_t n, t[8][4];
  e->Sous_triangles(n, t);
  ASSERT_EQ(n, 2);
  // The quadrilateral is cut along its diagonal 1-3. Positions count from 1, and the fourth entry
  // repeats the first to close the triangle.
  EXPECT_EQ((std::vector<int>(t[0], t[0] + 4)), (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ((std::vector<int>(t[1], t[1] + 4)), (std::vector<int>{3, 4, 1, 3}));
  EXPECT_EQ(e->Position_noeud(c), 3);
  // Positions start at 1, which leaves 0 free to mean that the node is not in the element.
  EXPECT_EQ(e->Position_noeud(99), 0);
}

TEST_F(Maillage_essai, Parametres_du_maillage_lus_dans_l_ini) {
  struct Cas {
    const char* valeur;
    std::int32_t attendu;
  };
  // An out-of-range value falls back to 300 instead of being clamped: 3001 gives 300, as do text
  // and a missing key.
  for (const Cas& c : {Cas{"1200", 1200}, Cas{"99", 300}, Cas{"3001", 300}, Cas{"beaucoup", 300}, Cas{nullptr, 300}}) {
    Ecrire_donnees("kelmdat.ini", c.valeur ? std::string("[maillage]\nnelements=") + c.valeur + "\n" : "");
    // The constructor reads the settings, so the object has to be created after the file is
    // written, anew for each case.
    TParametres_du_maillage p;
    EXPECT_EQ(p.nombre_elements, c.attendu) << (c.valeur ? c.valeur : "absent");
    EXPECT_EQ(p.type_element, 11);
    EXPECT_EQ(p.limite_jacobien, 0.7);
  }
}

TEST_F(Maillage_essai, Grille_de_tri6_partage_chaque_cote_interieur) {
  // 4 x 3 squares, each cut along a diagonal; the boundary sides carry
  // their mid-side node, the interior ones 0.
  const int nx = 4, ny = 3;
  // Corners are numbered from 1, row by row: coin(2, 1) is 1 * 5 + 2 + 1 = 8. The loops below must
  // create the nodes in that same order.
  auto coin = [](int i, int j) { return j * (nx + 1) + i + 1; };
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) Noeud(i, j);
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> milieux;
  auto milieu = [&](std::int32_t a, std::int32_t b) -> std::int32_t {
    const TNoeud* pa = maillage->noeuds->Noeud(a);
    const TNoeud* pb = maillage->noeuds->Noeud(b);
    // A side is on the boundary when both ends share one outer line of the grid. Two ends on
    // different outer lines do not count.
    const bool bord =
        (pa->x == pb->x && (pa->x == 0 || pa->x == nx)) || (pa->y == pb->y && (pa->y == 0 || pa->y == ny));
    if (!bord) return 0;
    auto& m = milieux[{std::min(a, b), std::max(a, b)}];
    // A new map entry starts at 0, which cannot be a node number, so the node is created on first
    // use and reused afterwards.
    if (m == 0) m = Noeud((pa->x + pb->x) / 2, (pa->y + pb->y) / 2);
    return m;
  };
  auto tri6 = [&](std::int32_t a, std::int32_t b, std::int32_t c) {
    Element(11, {a, milieu(a, b), b, milieu(b, c), c, milieu(c, a)});
  };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      // Both triangles close on the same diagonal, the first from the upper right corner to the
      // lower left, the second the other way.
      tri6(coin(i, j), coin(i + 1, j), coin(i + 1, j + 1));
      tri6(coin(i + 1, j + 1), coin(i, j + 1), coin(i, j));
    }
  const std::int32_t avant = maillage->noeuds->nombre;
  ASSERT_TRUE(maillage->elements->Ajouter_noeuds_milieux());
  // Interior sides: the vertical and horizontal ones inside, and every diagonal.
  const int interieurs = (nx - 1) * ny + nx * (ny - 1) + nx * ny;
  EXPECT_EQ(maillage->noeuds->nombre, avant + interieurs);
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> vus;
  // Each row gives the index of the mid-side node, then the indexes of the two corners it lies
  // between.
  constexpr int cotes[3][3] = {{1, 0, 2}, {3, 2, 4}, {5, 4, 0}};
  for (std::int32_t e = 1; e <= maillage->elements->nombre; ++e) {
    const TElement_maille* el = maillage->elements->Element(e);
    for (const auto& c : cotes) {
      const std::int32_t a = el->noeuds[c[1]], b = el->noeuds[c[2]], m = el->noeuds[c[0]];
      ASSERT_NE(m, 0);
      const TNoeud* p = maillage->noeuds->Noeud(m);
      const TNoeud* pa = maillage->noeuds->Noeud(a);
      const TNoeud* pb = maillage->noeuds->Noeud(b);
      // Exact comparison works because the corner coordinates are small integers, whose halves are
      // exact in binary.
      EXPECT_EQ(p->x, (pa->x + pb->x) / 2);
      EXPECT_EQ(p->y, (pa->y + pb->y) / 2);
      // The key puts the smaller number first, so both neighbours of a side reach the same entry.
      // When the insertion fails, the side was seen before and must carry the same mid-side node.
      auto [it, nouveau] = vus.insert({{std::min(a, b), std::max(a, b)}, m});
      if (!nouveau) {
        EXPECT_EQ(it->second, m);
      }
    }
  }
}
