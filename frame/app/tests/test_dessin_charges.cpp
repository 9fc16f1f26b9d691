// The drawing of loads, supports and masses: the arrow scales against hand
// values, a force too small to draw, and a picture of a frame carrying each
// kind of load, support and mass.

#include "essai_palettes.h"

#include "model/ossature/ressorts.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"

#include <fstream>
#include <sstream>

namespace {

// Checks the maxima that scale the load arrows, the pictures drawn from them and the sketches
// shown beside the load forms, on the fixture's portal frame. Each test calls Creer_cadre first,
// because cadre is null until then. Loads go straight into the window's case, and a drawing pass
// brings the maxima up to date. Before a picture is saved, Mettre_a_jour must be followed by
// pumping the messages so that the repaint has happened. Contenu returns a file's raw bytes for
// exact comparison, and an empty string when the file cannot be opened.
std::string Contenu(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

// Point forces and distributed loads have separate maxima, taken on vector lengths. The forces
// give max(5, 13) = 13 and the distributed loads max(2, 6, 5, 7) = 7, a varying load counting by
// its larger end. The couples of 500 and 90 would exceed both if they were counted.
TEST_F(Essai_palettes, Maxima_du_cas_valeurs_a_la_main) {
  Creer_cadre(7);
  TCas_de_charges& cas = cadre->cas;
  cas.Ajouter(TCharge::Create_nodale(charge_force_noeud, {3, 4, 0}, 2));  // |F| = 5
  cas.Ajouter(TCharge::Create_en_travee(charge_force_travee, {0, -12, 5}, 1, 2));  // 13
  cas.Ajouter(TCharge::Create_nodale(charge_couple_noeud, {0, 0, 500}, 3));  // no scale
  cas.Ajouter(TCharge::Create_uniforme(1, {0, -2, 0}));  // 2
  cas.Ajouter(TCharge::Create_lineaire(2, {0, -1, 0}, {0, 0, -6}));  // 6
  cas.Ajouter(TCharge::Create_partielle(3, {3, 4, 0}, {0, 0, 0}, 0.5, 1));  // 5
  cas.Ajouter(TCharge::Create_verticale(2, -7));  // 7
  cas.Ajouter(TCharge::Create_couple_reparti(2, {90, 0, 0}, {90, 0, 0}, 0, 1));  // no scale
  // No device context is needed: the pass over the loads is expected to set the maxima even with a
  // null one.
  cas.Dessiner(nullptr);
  EXPECT_DOUBLE_EQ(Dessin_charges(cadre)->Force_maximale, 13);
  EXPECT_DOUBLE_EQ(Dessin_charges(cadre)->Intensite_maximale, 7);
  // A study's factor scales them, whatever its sign.
  Dessin_charges(cadre)->Initialiser_maxima();
  // The factor counts by its magnitude: 13 * 2 = 26 and 7 * 2 = 14, where a signed product would
  // give negative values.
  cas.Maxima(-2);
  EXPECT_DOUBLE_EQ(Dessin_charges(cadre)->Force_maximale, 26);
  EXPECT_DOUBLE_EQ(Dessin_charges(cadre)->Intensite_maximale, 14);
}

TEST_F(Essai_palettes, Force_sous_1e_7_ne_dessine_rien) {
  Creer_cadre(7);
  const std::string sans = racine.string() + "/sans.png", avec = racine.string() + "/avec.png";
  cadre->Dessin->Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image_client(cadre->Dessin->handle, sans));
  // 5e-8 is half the 1e-7 limit, so the load belongs to the case but must leave the picture
  // unchanged.
  cadre->cas.Ajouter(TCharge::Create_nodale(charge_force_noeud, {5e-8, 0, 0}, 2));
  cadre->Dessin->Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image_client(cadre->Dessin->handle, avec));
  // Both saves are asserted above, so this cannot pass by comparing two missing files that read as
  // empty strings.
  EXPECT_EQ(Contenu(sans), Contenu(avec));
  // The maximum is expected to stay at 1e-6, not fall to the 5e-8 of the only load.
  EXPECT_DOUBLE_EQ(Dessin_charges(cadre)->Force_maximale, 1e-6);
}

TEST_F(Essai_palettes, Image_de_chaque_charge_liaison_et_masse) {
  Creer_cadre(7);
  // Two more bays: beams 4 (top), 5 (column x = 8), 6 (top), 7 (column x = 12).
  const double p[][2][3] = {
      {{4, 3, 0}, {8, 3, 0}}, {{8, 3, 0}, {8, 0, 0}}, {{8, 3, 0}, {12, 3, 0}}, {{12, 3, 0}, {12, 0, 0}}};
  for (const auto& b : p) ASSERT_GT(ossature.Poutres->Ajouter_entre_points(1e-4, b[0], b[1]), 0);
  // Creer_cadre gave axes and visibility only to the three beams it made; the four new ones need
  // both before they are drawn.
  for (std::int32_t i = 1; i <= ossature.Poutres->nombre; ++i) {
    ossature.Poutres->Poutre(i)->Axe_local_defaut();
    ossature.Poutres->Poutre(i)->visible = true;
  }
  for (std::int32_t i = 1; i <= ossature.Noeuds->nombre; ++i) ossature.Noeuds->Noeud(i)->visible = true;
  // The frame now reaches x = 12 instead of 4, so the view is fitted again before a pixel is
  // computed or a picture taken.
  ossature.Noeuds->Cadrer(*cadre->Dessin);
  // The nodes are found by their coordinates, within 1e-4, so the supports below do not depend on
  // the order in which nodes were numbered.
  const std::int32_t n6 = ossature.Noeuds->Chercher(1e-4, 8, 0, 0);
  const std::int32_t n7 = ossature.Noeuds->Chercher(1e-4, 12, 3, 0);
  const std::int32_t n8 = ossature.Noeuds->Chercher(1e-4, 12, 0, 0);
  TCas_de_charges& cas = cadre->cas;
  cas.Ajouter(TCharge::Create_nodale(charge_force_noeud, {5e3, 0, 0}, 2));
  cas.Ajouter(TCharge::Create_nodale(charge_couple_noeud, {0, 0, -2e3}, 3));
  cas.Ajouter(TCharge::Create_uniforme(2, {0, -4e3, 0}));
  // Kept in a pointer so that the load is switched to local axes before the case receives it.
  auto* locale = TCharge::Create_uniforme(1, {0, 2e3, 0});
  locale->Passer_en_repere_local();
  cas.Ajouter(locale);
  cas.Ajouter(TCharge::Create_lineaire(3, {1e3, 0, 0}, {3e3, 0, 0}));
  cas.Ajouter(TCharge::Create_en_travee(charge_force_travee, {0, -8e3, 0}, 2, 4));
  cas.Ajouter(TCharge::Create_en_travee(charge_couple_travee, {0, 0, 1e3}, 3, 4));
  cas.Ajouter(TCharge::Create_partielle(6, {0, -2e3, 0}, {0, -6e3, 0}, 1, 3));
  cas.Ajouter(TCharge::Create_verticale(4, -3e3));
  cas.Ajouter(TCharge::Create_couple_reparti(7, {0, 0, 1e3}, {0, 0, 1e3}, 0.5, 2.5));
  cas.Ajouter(TCharge::Create_temperature_poutre(5, 30));
  cas.Imposer_poids(1);
  cas.Imposer_temperature(20);
  TLiaisons_ossature& l = cadre->liaisons;
  l.Ajouter(new TLiaison_ossature(1, 31, 0));
  l.Ajouter(new TLiaison_ossature(4, 30, 0));
  l.Ajouter(new TLiaison_ossature(n6, 2, 0));
  l.Ajouter(new TLiaison_ossature(n6, 1, 0));
  l.Ajouter(new TLiaison_ossature(n8, 21, 1e6));
  // An inclined roller on node 7.
  ossature.Reperes->Ajouter(new TChangement_repere(n7, {1, 1, 0}, {-1, 1, 0}));
  // The axes (1, 1, 0) and (-1, 1, 0) given to this node are perpendicular and turned 45 degrees
  // from the global ones, which inclines the support.
  l.Ajouter(new TLiaison_ossature(n7, 2, 0));
  cadre->masses.Ajouter(new TMasse(1, 100, 3));
  cadre->masses.Ajouter(new TMasse(2, 50, 6));
  cadre->Dessin->Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  // The picture is not compared with a reference; the test asserts only that it was saved, the two
  // maxima and one pixel.
  const std::string image = ::testing::TempDir() + "dessin_charges_liaisons_masses.png";
  ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image_client(cadre->Dessin->handle, image));
  // The largest force has the full arrow: the scale is the largest |F|.
  EXPECT_DOUBLE_EQ(Dessin_charges(cadre)->Force_maximale, 8e3);
  // The far end of the partial load, 6e3, exceeds the uniform 4e3 and the 3e3 of the linear and
  // vertical loads.
  EXPECT_DOUBLE_EQ(Dessin_charges(cadre)->Intensite_maximale, 6e3);
  // Something is drawn where the clamp of node 1 stands.
  const auto [x, y] = Pixel_noeud(1);
  EXPECT_NE(kelm_plateforme::pilote::Pixel(cadre->Dessin->handle, x, y), RGB(255, 255, 255));
}

TEST_F(Essai_palettes, Croquis_des_charges_en_travee_et_partielle) {
  Creer_cadre(7);
  for (const auto& [bouton, nom] :
       {std::pair{4, "croquis_force_en_travee.png"}, std::pair{11, "croquis_partielle.png"}}) {
    // The click falls at 0.3 of beam 2, 1.2 m along its 4 m. No Escape follows, because the
    // command goes on to its form after one beam.
    Designer(Poutres({2}), false);
    bool vu = false;
    const std::string image = ::testing::TempDir() + nom;
    // The answers are queued before the button is pressed, since Appuyer returns only once the
    // command has ended. The callback captures vu and image by reference, and both outlive that
    // call.
    kelm_test::Attendre_dialogue("", {kelm_test::Appeler([&](HWND) {
                                        const auto v =
                                            kelm_plateforme::pilote::Fenetres_de_classe("kelm_vx_6.15_image");
                                        // A failure here leaves only the callback, before
                                        // v.front() is read; vu then stays false and the check
                                        // after Appuyer names the picture. A sketch left open by
                                        // the first pass would make the count 2.
                                        ASSERT_EQ(v.size(), 1u);
                                        vu = kelm_plateforme::pilote::Enregistrer_image_client(v.front(), image);
                                      }),
                                      kelm_test::Appuyer(IDCANCEL)});
    Appuyer(cadre->palette_charges, bouton);
    EXPECT_TRUE(vu) << nom;
    // The sketch closes with its form.
    EXPECT_TRUE(kelm_plateforme::pilote::Fenetres_de_classe("kelm_vx_6.15_image").empty());
  }
}
