// The attribute palettes, the results palette and pop-up menu, the drawing
// parameters and the dialogs of the plane module windows, through their
// commands as the user gives them.

#include "plane/app/fenetres/palettes_resultats.h"

#include "foundation/installation.h"
#include "foundation/menus.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "model/maillage/grandeur_elements.h"
#include "module_plan_essai.h"
#include "plane/engine/tests/outils_plan.h"
#include "model/maillage/coupe_maillage.h"
#include "plane/app/fenetres/fenetre_coupe.h"
#include "plane/engine/resultats_nodaux.h"
#include "shell/barre_outils_kelm.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace essai_plan;

namespace {

// Drives the plane module window the way a user would, with menu commands, palette buttons,
// scripted clicks and queued dialog answers, then reads the effect back from the model, the
// drawing and the ini file. Each test starts from the same mesh of two quadrilaterals side by
// side, framed in the view. Clicks and answers must be queued before the command that consumes
// them, because the command helpers pump messages until the window is idle. The base teardown
// expects no answer left over, so a dialog that fails to open also fails the test.
class Commandes_plan : public Fenetre_plan {
 protected:
  void SetUp() override {
    Fenetre_plan::SetUp();
    s().Type_de_probleme = 2;
    // Two QUA4 on [0, 2] x [0, 1]; the second is zone 2.
    grille = std::make_unique<Grille>(s(), 12, 2, 1, 0, 0, 2, 1);
    ASSERT_TRUE(s().contours->Construire());
    // Separate zones let the tests tell an assignment by zone from one to the whole mesh: a pick
    // in element 1 must leave element 2 alone.
    s().elements->Element(2)->zone = 2;
    // Framing comes after the mesh exists, since Cliquer turns model points into pixels with the
    // view current at that moment.
    Cadrer();
  }
  TStructure_plane& s() { return *module->Structure; }
  // The window's menu in a state.
  void Etat(std::int32_t etat) {
    auto m = std::make_unique<TMenu>(module, etat);
    // The handle is read before the move, because m no longer points to the menu once it has been
    // moved from.
    const HMENU h = m->handle;
    module->Attacher_menu(std::move(m), h);
  }
  void Appuyer_palette(TWindowsObject& palette, std::int32_t id) {
    // Sent to the palette itself, not to the module as Commande does, so the test also covers the
    // path from a palette button to the model.
    SendMessageA(palette.handle, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  std::unique_ptr<Grille> grille;
};

// The commands of a menu handle, 0 for a separator.
std::vector<std::int32_t> Commandes_menu(HMENU h) {
  std::vector<std::int32_t> c;
  // GetMenuItemID returns -1 for an item that opens a submenu. Cut to 16 bits that is 0xFFFF,
  // which the next loop turns into 0, so a submenu would read like a separator.
  for (int i = 0; i < GetMenuItemCount(h); ++i) c.push_back(static_cast<std::int32_t>(GetMenuItemID(h, i)) & 0xFFFF);
  for (auto& x : c)
    if (x == 0xFFFF) x = 0;
  return c;
}

}  // namespace

// Buttons from 50 up choose a number, id minus 50: 55 gives 5, 57 gives 7 and 63 gives 13. The low
// ids apply it: 21 to the zone of the picked element, 22 to all elements, 20 to the picked element
// alone.
TEST_F(Commandes_plan, Palettes_d_attributs_donnent_leur_numero) {
  TElements& E = *s().elements;
  TMenu_attributs_elements& materiaux = *module->Menu_materiaux;
  TMenu_attributs_elements& epaisseurs = *module->Menu_epaisseurs;
  ASSERT_NE(materiaux.handle, nullptr);
  ASSERT_NE(epaisseurs.handle, nullptr);
  Commande(490);
  EXPECT_EQ(module->Dessin->Mode, 10);
  EXPECT_TRUE(IsWindowVisible(materiaux.handle));
  // The zone of a picked element takes material 5.
  Appuyer_palette(materiaux, 55);
  EXPECT_EQ(materiaux.Attribut, 5);
  // Cleared just before the assignment, so that the flag found set afterwards comes from button 21
  // and not from building the mesh.
  module->Modifie = false;
  Cliquer({{0.5, 0.5}});
  Appuyer_palette(materiaux, 21);
  EXPECT_EQ(E.Element(1)->attribut_materiau, 5);
  EXPECT_EQ(E.Element(2)->attribut_materiau, 11);
  EXPECT_TRUE(module->Modifie);
  EXPECT_TRUE(IsWindowVisible(materiaux.handle));
  // Every element takes it, the palette never leaving the screen.
  Appuyer_palette(materiaux, 57);
  // No clicks are queued here: button 22 needs no pick.
  Appuyer_palette(materiaux, 22);
  EXPECT_EQ(E.Element(2)->attribut_materiau, 7);
  EXPECT_TRUE(IsWindowVisible(materiaux.handle));

  Commande(220);
  EXPECT_EQ(module->Dessin->Mode, 11);
  EXPECT_FALSE(IsWindowVisible(materiaux.handle));
  EXPECT_TRUE(IsWindowVisible(epaisseurs.handle));
  Appuyer_palette(epaisseurs, 63);
  Cliquer({{1.5, 0.5}});
  // The click at (1.5, 0.5) falls in element 2, which takes 63 - 50 = 13, while element 1 keeps
  // 11.
  Appuyer_palette(epaisseurs, 20);
  EXPECT_EQ(E.Element(1)->attribut_epaisseur, 11);
  EXPECT_EQ(E.Element(2)->attribut_epaisseur, 13);
  // The thickness template has no button 50: numbers run from 1.
  EXPECT_EQ(GetDlgItem(epaisseurs.handle, 50), nullptr);
  EXPECT_NE(GetDlgItem(epaisseurs.handle, 70), nullptr);
}

TEST_F(Commandes_plan, Valeur_d_epaisseur_sans_designation_quand_une_seule) {
  unites.code_longueur = 3;  // mm
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{1, "20"}}));
  // Both elements still share thickness number 11, so the command goes straight to the value
  // dialog. The 20 typed in mm is stored as 0.02 under index 11.
  Appuyer_palette(*module->Menu_epaisseurs, 23);
  EXPECT_NEAR(s().epaisseurs[11], 0.02, 1e-15);
  // With two numbers in use the element is picked.
  s().elements->Element(2)->attribut_epaisseur = 4;
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{1, "5"}}));
  Cliquer({{1.5, 0.5}});
  // Elements now use numbers 11 and 4, so the click decides which value is edited: element 2 leads
  // to index 4, where 5 mm becomes 0.005, and index 11 must not move.
  Appuyer_palette(*module->Menu_epaisseurs, 23);
  EXPECT_NEAR(s().epaisseurs[4], 0.005, 1e-15);
  EXPECT_NEAR(s().epaisseurs[11], 0.02, 1e-15);
}

TEST_F(Commandes_plan, Palette_des_resultats_selon_les_resultats) {
  module->Ouvrir_outils_resultats(4, 16);
  TFenetre_outils_resultats_elements_finis* p = module->Outils_resultats;
  ASSERT_NE(p, nullptr);
  RECT r{};
  EXPECT_FALSE(p->Barre->Rectangle_commande(384, r));
  EXPECT_EQ(p->Texte_bulle(661), Message_numero(520));
  EXPECT_EQ(p->Texte_bulle(330), Message_numero(506));
  // A new set of results replaces the palette.
  module->Ouvrir_outils_resultats(13, 16);
  ASSERT_NE(module->Outils_resultats, nullptr);
  // The pointer is read again because the earlier palette has been replaced and p would still
  // refer to the old one.
  p = module->Outils_resultats;
  EXPECT_TRUE(p->Barre->Rectangle_commande(384, r));
  EXPECT_EQ(p->Texte_bulle(384), Message_numero(519));
  EXPECT_EQ(kelm_plateforme::pilote::Fenetres_de_classe("kelm_vx_6.15_outils_flottants").size(), 2u);
  // A command of the palette reaches the window; the palette stays up.
  SendMessageA(p->handle, WM_COMMAND, 661, 0);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(module->Dessin->Mode, 24);
  EXPECT_TRUE(IsWindowVisible(p->handle));
  Commande(127);
  EXPECT_TRUE(IsWindowVisible(p->handle));
  module->Ouvrir_outils_resultats(17, 15);
  EXPECT_EQ(module->Outils_resultats->Texte_bulle(666), Message_numero(523));
}

TEST_F(Commandes_plan, Parametres_de_dessin_gardes_dans_le_fichier_ini) {
  const std::string ini = Fichier_ini_donnees();
  TParametres_dessin_elements_finis& p = *module->Parametres_dessin_plan;
  EXPECT_TRUE(p.Points_a_mailler_visibles);
  EXPECT_TRUE(p.Lignes_interieures_visibles);
  // Cancelled: nothing written.
  kelm_test::Attendre_dialogue({}, {kelm_test::Cocher(100, 0), kelm_test::Appuyer(IDCANCEL)});
  Commande(178);
  EXPECT_TRUE(p.Points_a_mailler_visibles);
  // The key is looked up only if the file exists, so having no ini file at all also counts as
  // nothing written.
  EXPECT_FALSE(Fichier_existe(ini) &&
               TFichier_ini(ini).Lire_texte("elements_finis", "points_a_mailler_visibles", "").size());
  kelm_test::Attendre_dialogue({}, {kelm_test::Cocher(100, 0), kelm_test::Appuyer(IDOK)});
  Commande(178);
  EXPECT_FALSE(p.Points_a_mailler_visibles);
  EXPECT_TRUE(p.Lignes_interieures_visibles);
  // A newly built object takes its values from the ini file. The unticked box therefore proves the
  // save, as the same setting was true when the test began.
  const TParametres_dessin_elements_finis relu;
  EXPECT_FALSE(relu.Points_a_mailler_visibles);
  EXPECT_TRUE(relu.Lignes_interieures_visibles);
}

TEST_F(Commandes_plan, Menu_des_grandeurs_par_etat) {
  struct Cas {
    std::int32_t etat, probleme;
    std::vector<std::int32_t> commandes;
  };
  // State and problem type together choose the list. In state 14, types 1 and 2 differ only by
  // command 365, while type 4 swaps the first group and adds 375 to 377. The last row expects a
  // menu that exists but is empty, unlike the null result for a window without a menu.
  const std::vector<Cas> cas = {
      {14, 2, {368, 369, 371, 0, 362, 363, 364, 365, 0, 366, 367, 382, 383}},
      {14, 1, {368, 369, 371, 0, 362, 363, 364, 0, 366, 367, 382, 383}},
      {14, 4, {370, 372, 373, 0, 362, 363, 364, 0, 366, 367, 382, 383, 0, 375, 376, 377}},
      {15, 3, {368, 369, 371}},
      {4, 5, {378, 379, 380, 381}},
      {6, 11, {385, 386, 387, 0, 390, 391, 0, 388, 389, 392}},
      {2, 1, {}},
  };
  for (const Cas& c : cas) {
    Etat(c.etat);
    s().Type_de_probleme = c.probleme;
    auto m = s().Menu_resultats(*module);
    ASSERT_TRUE(m);
    EXPECT_EQ(Commandes_menu(m->handle), c.commandes) << c.etat << " " << c.probleme;
  }
  // Axisymmetric axis letters.
  Etat(14);
  // The loop leaves another state and type behind, so both are set again before the menu is built.
  s().Type_de_probleme = 3;
  auto m = s().Menu_resultats(*module);
  char texte[100] = {};
  GetMenuStringA(m->handle, 365, texte, sizeof texte, MF_BYCOMMAND);
  EXPECT_STREQ(texte, "Sigma tt");
  GetMenuStringA(m->handle, 368, texte, sizeof texte, MF_BYCOMMAND);
  EXPECT_EQ(std::string(texte), Message_formate(955, "r"));
}

TEST_F(Commandes_plan, Menu_de_section_grise_selon_les_efforts) {
  Etat(6);
  s().Type_de_probleme = 11;
  TResultat_section_droite& R = *s().Resultat_section;
  R.Mx = 100;
  auto m = s().Menu_resultats(*module);
  auto grise = [&](std::int32_t c) {
    // GetMenuState returns -1, all bits set, for a command the menu lacks, so a missing command
    // would also count as greyed. The lambda holds m by reference and thus queries the rebuilt
    // menu further down.
    return (GetMenuState(m->handle, static_cast<UINT>(c), MF_BYCOMMAND) & MF_GRAYED) != 0;
  };
  EXPECT_TRUE(grise(390));
  for (std::int32_t c : {388, 389, 391, 392}) EXPECT_FALSE(grise(c)) << c;
  R.Mx = 0;
  // The menu is built again after the moment changes, so the greying checked next reflects Mx = 0
  // and not the earlier 100.
  m = s().Menu_resultats(*module);
  for (std::int32_t c : {388, 389, 390, 391, 392}) EXPECT_TRUE(grise(c)) << c;
  // A window without a menu gets none.
  module->menu.reset();
  EXPECT_FALSE(s().Menu_resultats(*module));
}

TEST_F(Commandes_plan, Representation_puis_grandeur_du_menu) {
  // One row for each of the six nodes. The extremes expected for quantity 382 are those of the
  // third column, 4e6 and 1e6; the fourth runs from 0 to 2e6 and would give itself away.
  std::ofstream(dossier.chemin() + "/r.E1") << "0 0 3e6 1e6 0 0 0\n0 0 2e6 1e6 0 0 0\n0 0 1e6 0 0 0 0\n"
                                               "0 0 4e6 2e6 0 0 0\n0 0 1e6 0 0 0 0\n0 0 4e6 2e6 0 0 0\n";
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(dossier.chemin() + "/r.E1"));
  ASSERT_TRUE(s().Resultats_nodaux->Lire_elasticite(f));
  s().Resultats_nodaux->Fermer();
  Etat(14);
  // The choice in the pop-up menu is queued first because the menu opens while command 330 is
  // running. State 14 matters too: its list contains 382.
  kelm_test::Attendre_menu_surgissant(382);
  Commande(330);
  EXPECT_EQ(module->Dessin_plan()->Representation, TDessin_structure_plane::plages);
  EXPECT_EQ(s().grandeurs->code_grandeur, 382);
  EXPECT_EQ(module->Dessin->Mode, 20);
  EXPECT_DOUBLE_EQ(s().grandeurs->maximum, 4e6);
  EXPECT_DOUBLE_EQ(s().grandeurs->minimum, 1e6);
}

TEST_F(Commandes_plan, Coupe_droite_avec_le_menu_des_grandeurs) {
  std::ofstream(dossier.chemin() + "/r.E1") << "0 0 3e6 1e6 0 0 0\n0 0 2e6 1e6 0 0 0\n0 0 1e6 0 0 0 0\n"
                                               "0 0 4e6 2e6 0 0 0\n0 0 1e6 0 0 0 0\n0 0 4e6 2e6 0 0 0\n";
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(dossier.chemin() + "/r.E1"));
  ASSERT_TRUE(s().Resultats_nodaux->Lire_elasticite(f));
  s().Resultats_nodaux->Fermer();
  Etat(14);
  // Across both elements at mid-height.
  Cliquer({{0.2, 0.5}, {1.8, 0.5}});
  Commande(664);
  auto* coupe = dynamic_cast<TFenetre_coupe_elements_finis*>(
      application.Fenetre_de_type(TFenetre_coupe_elements_finis::genre_coupe));
  ASSERT_NE(coupe, nullptr);
  EXPECT_EQ(module->Dessin->Mode, 25);
  ASSERT_NE(module->Dessin_plan()->Coupe, nullptr);
  EXPECT_GT(module->Dessin_plan()->Coupe->nombre, 0);
  // The quantities of the module's menu state hang on the cut window's bar.
  ASSERT_NE(coupe->Menu_resultats, nullptr);
  EXPECT_EQ(Commandes_menu(coupe->Menu_resultats->handle),
            (std::vector<std::int32_t>{368, 369, 371, 0, 362, 363, 364, 365, 0, 366, 367, 382, 383}));
  EXPECT_TRUE(coupe->Tracer_grandeur(382));
  // The cut window is released and its messages pumped here, so that it is gone before TearDown
  // releases the module.
  coupe->Liberer();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
}

TEST_F(Commandes_plan, Parametres_de_calcul_et_combinaisons) {
  TParametres_calcul p;
  TParametres_calcul* precedents = Parametres_calcul;
  // The global points to a local until it is restored below. Keep to EXPECT in between: a failing
  // ASSERT would return early and leave the pointer on a dead object.
  Parametres_calcul = &p;
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{1, "5000"}, {2, "9.81"}}));
  Commande(125);
  EXPECT_EQ(p.bloc_matrice, 5000);
  EXPECT_DOUBLE_EQ(p.acceleration_pesanteur, 9.81);
  EXPECT_EQ(TFichier_ini(Fichier_ini_donnees()).Lire_texte("calcul", "bloc_matrice", ""), "5000");
  // Out of bounds: the dialog refuses, the user cancels, nothing changes.
  kelm_test::Attendre_dialogue({}, {kelm_test::Mettre_texte(100, "50"), kelm_test::Appuyer(IDCANCEL)});
  Commande(125);
  EXPECT_EQ(p.bloc_matrice, 5000);
  Parametres_calcul = precedents;

  // The combinations: a cancelled dialog, or one confirmed with nothing
  // changed, keeps the model and its results as saved (a changed one marks
  // it: the dialog's own test).
  module->Modifie = false;
  kelm_test::Attendre_dialogue({}, {kelm_test::Appuyer(IDCANCEL)});
  Commande(223);
  EXPECT_FALSE(module->Modifie);
  kelm_test::Attendre_dialogue({}, {kelm_test::Appuyer(IDOK)});
  Commande(223);
  EXPECT_FALSE(module->Modifie);
}

TEST_F(Commandes_plan, Repere_donne_aux_noeuds_designes_vaut_pour_l_elasticite) {
  // A frame by its direction (0, 1) at a picked node.
  kelm_test::Attendre_dialogue({}, {kelm_test::Cocher(102), kelm_test::Appuyer(IDOK)});
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{1, "0"}, {2, "1"}}));
  Cliquer({{2, 1}});
  Commande(442);
  double R[4];
  ASSERT_TRUE(s().Rotation_noeud(Noeud_en(2, 1), R));
  // Direction (0, 1) is a quarter turn, so the cosine R[0] is 0, the sine R[1] is 1 and R[2] is
  // -1.
  EXPECT_NEAR(R[0], 0, 1e-12);
  EXPECT_NEAR(R[1], 1, 1e-12);
  EXPECT_NEAR(R[2], -1, 1e-12);
  EXPECT_FALSE(s().Rotation_noeud(Noeud_en(0, 0), R));
}

TEST_F(Commandes_plan, Reperes_locaux_supprimes_aux_noeuds_designes) {
  const std::int32_t n = Noeud_en(2, 1);
  s().Definir_repere(n, 0.5);
  double R[4];
  ASSERT_TRUE(s().Rotation_noeud(n, R));
  // The angle is in radians, as std::cos(0.5) shows.
  EXPECT_DOUBLE_EQ(R[0], std::cos(0.5));
  // The frame list of the mesh is the one the elasticity reads.
  EXPECT_EQ(s().reperes->nombre, 1);
  Cliquer({{2, 1}});
  Commande(443);
  EXPECT_FALSE(s().Rotation_noeud(n, R));
  // The frame removed was the only one, so the model as a whole must also report having none.
  EXPECT_FALSE(s().Avec_reperes());
}

TEST_F(Commandes_plan, Aide_contextuelle_par_probleme) {
  for (auto [type, contexte] : {std::pair{1, 190u}, {3, 190u}, {4, 200u}, {6, 220u}, {11, 400u}, {0, 400u}}) {
    s().Type_de_probleme = type;
    EXPECT_EQ(module->Contexte_aide(), contexte) << type;
  }
  // The drawing mode takes precedence over the problem type: the loop ends on type 0, which gave
  // 400, yet mode 10 gives 140.
  module->Dessin->Changer_mode(10);
  EXPECT_EQ(module->Contexte_aide(), 140u);
}
