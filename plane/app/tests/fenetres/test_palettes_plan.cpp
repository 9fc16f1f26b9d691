// The supports, loads and masses palettes of the plane windows, driven as
// the user drives them: dialogs answered and nodes, limits and elements
// clicked on the drawing.

#include "plane/app/fenetres/palettes_elasticite.h"
#include "plane/app/fenetres/palettes_plaque.h"

#include "foundation/textes.h"
#include "model/structure/symetries.h"
#include "module_plan_essai.h"
#include "plane/engine/tests/outils_plan.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/masses.h"
#include "plane/app/fenetres/menu_masses.h"
#include "plane/app/fenetres/menu_thermique.h"
#include "plane/engine/charges_thermiques.h"
#include "shell/barre_outils_kelm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <tuple>

using namespace essai_plan;

namespace {

using Point = std::pair<double, double>;
using Attendu = std::tuple<Point, std::int32_t, double>;  // node, code, value

// Fixture for the palette tests: a two-element mesh with one zone limit, inside the module window
// of Fenetre_plan. A test builds a palette over its own list of supports or loads, queues the
// dialog values and the clicks, and only then runs the button's command, which consumes them.
// Mode_3002 turns the same buttons from adding to removing. Results are read from the list and
// from the module's Modifie flag. Palettes created by a test are freed before the list they point
// to goes out of scope.
class Palettes_plan : public Fenetre_plan {
 protected:
  void SetUp() override {
    Fenetre_plan::SetUp();
    s().Type_de_probleme = 1;
    // Two QUA4 on [0, 2] x [0, 1]; the bottom edge is a zone limit.
    grille = std::make_unique<Grille>(s(), 12, 2, 1, 0, 0, 2, 1);
    ASSERT_TRUE(s().contours->Construire());
    // The middle node of the bottom edge carries the limit's number, 7, while the two end nodes
    // are passed to the limit itself. A click on the limit is later expected to take all three.
    s().noeuds->Noeud(Noeud_en(1, 0))->code = 7;
    s().limites_des_zones->Ajouter(new TLimite_de_zone(&s(), 7, Noeud_en(0, 0), Noeud_en(2, 0)));
    Cadrer();
    module->Dessin->Changer_mode(1);
  }
  TStructure_plane& s() { return *module->Structure; }
  // Supports as (point, code, value), in list order.
  std::vector<Attendu> Liste(const TLiaisons& l) {
    // Nodes are turned into coordinates, so that expected lists do not depend on how the grid
    // numbers its nodes. The list counts from 1.
    std::vector<Attendu> v;
    for (std::int32_t i = 1; i <= l.nombre; ++i) {
      const TNoeud* n = s().noeuds->Noeud(l.Liaison(i)->noeud);
      v.emplace_back(Point{n->x, n->y}, l.Liaison(i)->genre, l.Liaison(i)->valeur);
    }
    return v;
  }
  std::unique_ptr<Grille> grille;
};

// One press of a palette button and the supports it must leave. No clicks means the command must
// finish without asking for a node; an empty expected list also means the model must not be marked
// modified.
struct Cas_liaison {
  std::int32_t bouton;
  std::vector<std::pair<int, std::string>> champs;  // dialog of buttons 4 and 5
  std::vector<Point> clics;
  std::vector<Attendu> attendu;
};

}  // namespace

TEST_F(Palettes_plan, Liaisons_ajoutees_aux_noeuds_designes) {
  const std::vector<Cas_liaison> cas = {
      {1, {}, {{0, 0}, {2, 0}}, {{{0, 0}, 30, 0}, {{2, 0}, 30, 0}}},
      {2, {}, {{0, 1}}, {{{0, 1}, 1, 0}}},
      {3, {}, {{2, 1}}, {{{2, 1}, 2, 0}}},
      // An imposed displacement on the first axis only: one support a node.
      {4, {{2, "0.001"}}, {{1, 1}}, {{{1, 1}, 11, 0.001}}},
      {5, {{3, "5000000"}}, {{1, 1}}, {{{1, 1}, 22, 5e6}}},
      // Zero on both axes gives nothing and asks for no node.
      {4, {}, {}, {}},
      // A click on the limit takes all its nodes.
      {1, {}, {{0.5, 0}}, {{{2, 0}, 30, 0}, {{1, 0}, 30, 0}, {{0, 0}, 30, 0}}},
  };
  for (const Cas_liaison& c : cas) {
    // A new list and palette for each case, so that no support carries over to the next one.
    TLiaisons_elasticite liaisons(&s());
    auto* palette = new TMenu_liaisons_elasticite(module, &liaisons);
    module->Modifie = false;
    // Only buttons 4 and 5 open a dialog; a reply queued for another button would never be used.
    if (c.bouton >= 4) kelm_test::Attendre_dialogue({}, Valeurs_puis_ok(c.champs));
    if (!c.clics.empty()) Cliquer(c.clics);
    palette->Executer_commande(c.bouton);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    auto liste = Liste(liaisons);
    // Both lists are sorted because the order in which a limit hands over its nodes is not part of
    // what is checked.
    std::sort(liste.begin(), liste.end());
    auto attendu = c.attendu;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(liste, attendu) << "button " << c.bouton;
    EXPECT_EQ(module->Modifie, !c.attendu.empty()) << "button " << c.bouton;
    EXPECT_GE(module->actualisations, 1);
    // Freed inside the loop, while the list it points to still exists.
    palette->Liberer();
  }
}

TEST_F(Palettes_plan, Deux_degres_bloques_se_regroupent_en_articulation) {
  TLiaisons_elasticite liaisons(&s());
  auto* palette = new TMenu_liaisons_elasticite(module, &liaisons);
  // Buttons 2 and 3 used alone give codes 1 and 2. On the same node the second must not add an
  // entry: the pair becomes one support of code 30.
  for (std::int32_t b : {2, 3}) {
    Cliquer({{2, 1}});
    palette->Executer_commande(b);
  }
  EXPECT_EQ(Liste(liaisons), (std::vector<Attendu>{{{2, 1}, 30, 0}}));
  palette->Liberer();
}

TEST_F(Palettes_plan, Derniere_liaison_supprimee_rend_le_mode_ajout) {
  TLiaisons_elasticite liaisons(&s());
  auto* palette = new TMenu_liaisons_elasticite(module, &liaisons);
  Cliquer({{0, 0}, {2, 0}});
  palette->Executer_commande(1);
  ASSERT_EQ(liaisons.nombre, 2);
  palette->Mode_3002 = true;
  // A node without support: nothing changes.
  module->Modifie = false;
  Cliquer({{1, 1}});
  palette->Executer_commande(1);
  EXPECT_EQ(liaisons.nombre, 2);
  EXPECT_FALSE(module->Modifie);
  Cliquer({{0, 0}});
  // The support came from button 1 but is removed through button 2, and the last one through
  // button 5 without its dialog: in removing mode the picked node decides, not the button.
  palette->Executer_commande(2);
  EXPECT_EQ(Liste(liaisons), (std::vector<Attendu>{{{2, 0}, 30, 0}}));
  EXPECT_TRUE(module->Modifie);
  EXPECT_TRUE(palette->Mode_3002);
  Cliquer({{2, 0}});
  palette->Executer_commande(5);
  EXPECT_EQ(liaisons.nombre, 0);
  // With the list empty there is nothing left to remove, so the palette goes back to adding by
  // itself.
  EXPECT_FALSE(palette->Mode_3002);
  palette->Liberer();
}

TEST_F(Palettes_plan, Plan_de_symetrie_par_un_noeud_puis_supprime) {
  TLiaisons_elasticite liaisons(&s());
  auto* palette = new TMenu_liaisons_elasticite(module, &liaisons);
  TSymetries& S = *s().Symetries;
  Cliquer({{2, 1}});
  // The plane passes through the picked node: (2, 1) puts plane 43 at its x, 2.
  palette->Executer_commande(6);
  ASSERT_TRUE(S.Active(43));
  EXPECT_DOUBLE_EQ(S.Coordonnee(43), 2);
  Cliquer({{1, 1}});
  palette->Executer_commande(7);
  EXPECT_DOUBLE_EQ(S.Coordonnee(42), 1);
  palette->Mode_3002 = true;
  // Removing a plane needs no click, since the button alone says which of the two is meant.
  palette->Executer_commande(6);
  EXPECT_FALSE(S.Active(43));
  // A plane is left: the palette stays in removing mode.
  EXPECT_TRUE(palette->Mode_3002);
  palette->Executer_commande(7);
  EXPECT_FALSE(S.Existe());
  EXPECT_FALSE(palette->Mode_3002);
  palette->Liberer();
}

TEST_F(Palettes_plan, Bulles_des_liaisons_et_axisymetrie) {
  TLiaisons_elasticite liaisons(&s());
  auto* palette = new TMenu_liaisons_elasticite(module, &liaisons);
  // The palette is created as a real window here, because the test goes on to ask its tool bar for
  // the state of the buttons.
  ASSERT_NE(application.Creer_fenetre(palette), nullptr);
  EXPECT_EQ(palette->Texte_bulle(2), Message_numero(1554) + " = 0");
  EXPECT_EQ(palette->Texte_bulle(7), Message_numero(1602) + " : " + Message_numero(1843));
  EXPECT_EQ(palette->Texte_bulle(3002), Message_numero(332));
  // Changing the problem type is followed by Activer_boutons, which works in both directions: type
  // 3 turns buttons 5 and 6 off and leaves 4 on, and going back to type 1 turns 5 on again.
  s().Type_de_probleme = 3;
  palette->Activer_boutons();
  EXPECT_FALSE(palette->Barre->Bouton_actif(5));
  EXPECT_FALSE(palette->Barre->Bouton_actif(6));
  EXPECT_TRUE(palette->Barre->Bouton_actif(4));
  s().Type_de_probleme = 1;
  palette->Activer_boutons();
  EXPECT_TRUE(palette->Barre->Bouton_actif(5));
  palette->Liberer();
}

// ---------------------------------------------------------------- loads

TEST_F(Palettes_plan, Charges_du_cas_ajoutees_puis_supprimees) {
  TCas_de_charges_elasticite cas;
  // The number identifies the scratch storage of the case: Charger_cas(1) further down reads back
  // what the commands stored under it.
  cas.numero = 1;
  auto* palette = new TMenu_charges_elasticite(module, &cas);
  EXPECT_EQ(cas.structure, &s());
  using C = TCharge_elasticite;
  // Nodal forces at two nodes.
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{1, "1000"}, {2, "-500"}}));
  Cliquer({{2, 1}, {2, 0}});
  palette->Executer_commande(1);
  // One dialog serves both picked nodes, and the loads are listed in the order of the clicks, so
  // the first is the one at (2, 1).
  ASSERT_EQ(cas.Nombre_du_type(C::nodale), 2);
  EXPECT_EQ(cas.Charge(1)->noeud_1, Noeud_en(2, 1));
  EXPECT_DOUBLE_EQ(cas.Charge(1)->valeur_1, 1000);
  EXPECT_DOUBLE_EQ(cas.Charge(1)->valeur_2, -500);
  // A line load on the bottom limit: one load a side.
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{2, "-2000"}}));
  Cliquer({{1.5, 0}});
  palette->Executer_commande(2);
  // The bottom limit runs over two element sides, so one click at (1.5, 0) gives two loads.
  ASSERT_EQ(cas.Nombre_du_type(C::lineique), 2);
  // Weight twice leaves one; the rotation of an axisymmetric case in rad/s.
  palette->Executer_commande(4);
  palette->Executer_commande(4);
  EXPECT_EQ(cas.Nombre_du_type(C::poids), 1);
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{1, "30"}}));
  palette->Executer_commande(6);
  // The dialog takes revolutions per minute: 30 x 2 pi / 60 = pi rad/s.
  EXPECT_NEAR(cas.Valeur_inertie(), std::numbers::pi, 1e-12);
  // The thermal load in degrees Celsius is kept in kelvin.
  unites.code_temperature = 2;
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{1, "20"}}));
  palette->Executer_commande(5);
  // 20 + 273.15 = 293.15 K.
  EXPECT_NEAR(cas.Valeur_thermique(), 293.15, 1e-9);
  EXPECT_TRUE(module->Modifie);
  // Every command stored the case in its scratch file.
  TCas_de_charges_elasticite relu;
  // Read into a separate case, so the count comes from the stored copy and not from the one in
  // memory.
  ASSERT_TRUE(relu.Charger_cas(1));
  EXPECT_EQ(relu.nombre, cas.nombre);

  palette->Mode_3002 = true;
  Cliquer({{2, 1}});
  palette->Executer_commande(1);
  EXPECT_EQ(cas.Nombre_du_type(C::nodale), 1);
  // The click falls on the other side from the one used to add the loads, yet both line loads go:
  // the whole limit is picked, not a single side.
  Cliquer({{0.5, 0}});
  palette->Executer_commande(2);
  EXPECT_EQ(cas.Nombre_du_type(C::lineique), 0);
  // Weight, temperature and rotation belong to the case as a whole, so their removal needs no
  // click. What remains is the nodal force at (2, 0).
  for (std::int32_t b : {4, 5, 6}) palette->Executer_commande(b);
  EXPECT_EQ(cas.nombre, 1);
  palette->Liberer();
}

TEST_F(Palettes_plan, Charges_nulles_n_ajoutent_rien) {
  TCas_de_charges_elasticite cas;
  cas.numero = 2;
  auto* palette = new TMenu_charges_elasticite(module, &cas);
  // Forces below the threshold ask for no node; a cancelled dialog neither.
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{1, "0.0000001"}}));
  palette->Executer_commande(1);
  kelm_test::Attendre_dialogue({}, {kelm_test::Appuyer(IDCANCEL)});
  palette->Executer_commande(3);
  // The tiny force was confirmed with OK and the other dialog was cancelled; neither may leave an
  // entry in the case.
  EXPECT_EQ(cas.nombre, 0);
  // The case is stored even so.
  TCas_de_charges_elasticite relu;
  EXPECT_TRUE(relu.Charger_cas(2));
  palette->Afficher_cas();
  EXPECT_EQ(palette->titre, Message_numero(904) + "  2");
  palette->Liberer();
}

// ---------------------------------------------------------------- masses

TEST_F(Palettes_plan, Masses_nodales_ajoutees_et_supprimees_une_a_une) {
  TMasses_elements_finis& M = *s().Masses;
  // This palette belongs to the module window, unlike the ones created in the other tests, so the
  // test does not free it.
  TMenu_masses_elements_finis& palette = *module->Menu_masses;
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{1, "12.5"}}));
  // The node (1, 1) is picked twice on purpose: masses on one node are not merged, which makes
  // three entries for two nodes.
  Cliquer({{1, 1}, {1, 1}, {0, 0}});
  module->Modifie = false;
  palette.Executer_commande(1);
  ASSERT_EQ(M.nombre, 3);
  EXPECT_EQ(M.Masse(1)->Numero, Noeud_en(1, 1));
  EXPECT_DOUBLE_EQ(M.Masse(3)->Valeur, 12.5);
  EXPECT_TRUE(module->Modifie);
  palette.Mode_3002 = true;
  // One pick takes the later of the two masses of the node.
  M.Masse(2)->Valeur = 4;
  Cliquer({{1, 1}});
  palette.Executer_commande(1);
  ASSERT_EQ(M.nombre, 2);
  // The mass set to 4 is gone and the first one of 12.5 stays; the mass of node (0, 0) moves up
  // from place 3 to place 2.
  EXPECT_DOUBLE_EQ(M.Masse(1)->Valeur, 12.5);
  EXPECT_EQ(M.Masse(2)->Numero, Noeud_en(0, 0));
  Cliquer({{1, 1}, {0, 0}});
  palette.Executer_commande(1);
  EXPECT_EQ(M.nombre, 0);
  EXPECT_FALSE(palette.Mode_3002);
}

TEST_F(Palettes_plan, Masses_sans_noeuds_rien_meme_pas_modifie) {
  // With the mesh erased the command must return before it asks for anything: neither a reply nor
  // a click is queued here.
  s().Effacer();
  module->Modifie = false;
  module->Menu_masses->Executer_commande(1);
  EXPECT_FALSE(module->Modifie);
  EXPECT_EQ(module->Menu_masses->Texte_bulle(1), Message_numero(1514));
  EXPECT_EQ(module->Menu_masses->Texte_bulle(3000), "");
}

// ---------------------------------------------------------------- plates

TEST_F(Palettes_plan, Liaisons_de_plaque) {
  s().Type_de_probleme = 4;
  // Type 4 is set before the palette and its list are built, as the fixture leaves the problem at
  // type 1.
  TLiaisons_plaque liaisons(&s());
  auto* palette = new TMenu_liaisons_plaque(module, &liaisons);
  // Three boxes ticked regroup into one clamp.
  kelm_test::Attendre_dialogue(
      {}, {kelm_test::Cocher(200), kelm_test::Cocher(400), kelm_test::Cocher(500), kelm_test::Appuyer(IDOK)});
  Cliquer({{0, 0}});
  palette->Executer_commande(2);
  EXPECT_EQ(Liste(liaisons), (std::vector<Attendu>{{{0, 0}, 31, 0}}));
  // An imposed rotation of 0 is no support; Dz is one.
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{2, "0.002"}}));
  Cliquer({{2, 0}});
  palette->Executer_commande(3);
  auto liste = Liste(liaisons);
  std::sort(liste.begin(), liste.end());
  // Only the field that was filled gives a support, with code 13 and the value 0.002. The clamp
  // made earlier on the other node is untouched.
  EXPECT_EQ(liste, (std::vector<Attendu>{{{0, 0}, 31, 0}, {{2, 0}, 13, 0.002}}));
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{4, "100"}}));
  Cliquer({{2, 1}});
  palette->Executer_commande(4);
  liste = Liste(liaisons);
  // The list also holds the two earlier supports, so the new one is looked for by its code alone.
  EXPECT_EQ(std::count_if(liste.begin(), liste.end(), [](const Attendu& a) { return std::get<1>(a) == 24; }), 1);
  EXPECT_TRUE(palette->Avec_liaisons);
  palette->Mode_3002 = true;
  Cliquer({{0, 0}, {2, 0}, {2, 1}});
  // Button 1 removes supports that were added with buttons 2, 3 and 4, and clearing the last one
  // resets both Avec_liaisons and the removing mode.
  palette->Executer_commande(1);
  EXPECT_EQ(liaisons.nombre, 0);
  EXPECT_FALSE(palette->Avec_liaisons);
  EXPECT_FALSE(palette->Mode_3002);
  palette->Liberer();
}

TEST_F(Palettes_plan, Charges_de_plaque) {
  s().Type_de_probleme = 4;
  TCas_de_charges_plaque cas;
  cas.numero = 1;
  auto* palette = new TMenu_charges_plaque(module, &cas);
  using C = TCharge_plaque;
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{1, "-1000"}, {3, "5"}}));
  Cliquer({{1, 1}});
  palette->Executer_commande(1);
  ASSERT_EQ(cas.Nombre_du_type(C::nodale), 1);
  // Dialog fields count from 1 and the array from 0, so field 3 lands in valeurs[2].
  EXPECT_DOUBLE_EQ(cas.Charge(1)->valeurs[0], -1000);
  EXPECT_DOUBLE_EQ(cas.Charge(1)->valeurs[2], 5);
  // A pressure on an element, then on the whole plate.
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{1, "2000"}}));
  // The middle of the right-hand element, well away from its sides and nodes, so the pick can only
  // mean that element.
  Cliquer({{1.5, 0.5}});
  palette->Executer_commande(3);
  ASSERT_EQ(cas.Nombre_du_type(C::element), 1);
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{1, "100"}}));
  // The pressure on the whole plate needs no click, only its value.
  palette->Executer_commande(5);
  EXPECT_EQ(cas.Nombre_du_type(C::plaque), 1);
  // The line loads of a limit, one a side.
  kelm_test::Attendre_dialogue({}, Valeurs_puis_ok({{1, "-50"}}));
  Cliquer({{0.5, 0}});
  palette->Executer_commande(2);
  EXPECT_EQ(cas.Nombre_du_type(C::lineique), 2);
  // Weight is a flag, not a load.
  const std::int32_t n = cas.nombre;
  palette->Executer_commande(6);
  EXPECT_TRUE(cas.poids);
  EXPECT_EQ(cas.nombre, n);
  // The weight flag is not counted among the loads, so the stored copy is checked for it
  // separately from the number of loads.
  TCas_de_charges_plaque relu;
  ASSERT_TRUE(relu.Charger_cas(1));
  EXPECT_EQ(relu.nombre, n);
  EXPECT_TRUE(relu.poids);

  palette->Mode_3002 = true;
  palette->Executer_commande(6);
  EXPECT_FALSE(cas.poids);
  palette->Executer_commande(5);
  EXPECT_EQ(cas.Nombre_du_type(C::plaque), 0);
  Cliquer({{1.5, 0.5}});
  palette->Executer_commande(3);
  EXPECT_EQ(cas.Nombre_du_type(C::element), 0);
  // The loads were added from a click at (0.5, 0); a click on the other half of the limit removes
  // both of them.
  Cliquer({{1.5, 0}});
  palette->Executer_commande(2);
  EXPECT_EQ(cas.Nombre_du_type(C::lineique), 0);
  // The bubble text is cut to 50 characters, so the expected text goes through the same cut.
  EXPECT_EQ(palette->Texte_bulle(3), Couper(Message_numero(864) + " [ fz ]", 50));
  palette->Liberer();
}

// ---------------------------------------------------------------- symbols

TEST_F(Palettes_plan, Symboles_des_liaisons_selon_le_repere_du_noeud) {
  // A triangle of a blocked degree has its apex on the node and its axis
  // along the blocked direction, turned with the node's frame.
  auto& f = Dessin(300, 200);
  f.Cadrer(-1, -1, 3, 2);
  TLiaisons_elasticite liaisons(&s());
  const std::int32_t n = Noeud_en(2, 1);
  // A quarter turn makes the node's first axis point along y, so that a symbol ignoring the frame
  // would lie along x and fail the checks below.
  s().Definir_repere(n, std::numbers::pi / 2);
  const TLiaison bloque(n, 1, 0), pivot(Noeud_en(0, 0), 30, 0);
  liaisons.Dessiner_un(f, nullptr, bloque);
  ASSERT_EQ(f.polygones.size(), 1u);
  const auto& t = f.polygones[0];
  ASSERT_EQ(t.xs.size(), 3u);
  // The first vertex is the apex and must fall exactly on the node (2, 1); the other two form the
  // base, whose middle is checked further down.
  EXPECT_DOUBLE_EQ(t.xs[0], 2);
  EXPECT_DOUBLE_EQ(t.ys[0], 1);
  // Degree 1 of the turned frame is y: the base lies below the node.
  const double L = 8 * 0.4 * f.Hauteur_caractere();
  EXPECT_NEAR((t.ys[1] + t.ys[2]) / 2, 1 - L, 1e-12);
  EXPECT_NEAR((t.xs[1] + t.xs[2]) / 2, 2, 1e-12);
  EXPECT_EQ(t.couleur, 12);
  // Erasing draws the same shape without colour.
  f.Vider();
  liaisons.Effacer_un(f, bloque);
  ASSERT_EQ(f.polygones.size(), 1u);
  // Erasing turns colour off for its own drawing only; if it stayed off, whatever is drawn next
  // would lose its colours too.
  EXPECT_TRUE(f.En_couleur);
}

TEST_F(Palettes_plan, Images_des_palettes) {
  // The pictures of every palette, saved for a look when asked.
  TLiaisons_elasticite liaisons(&s());
  TCas_de_charges_elasticite cas;
  TLiaisons_plaque liaisons_plaque(&s());
  TCas_de_charges_plaque cas_plaque;
  TCharges_thermiques charges(TCharges_thermiques::permanente);
  // The palettes keep pointers to the lists declared above and are freed by the loop further down,
  // before those lists go out of scope.
  std::vector<TFenetre_outils*> palettes = {new TMenu_liaisons_elasticite(module, &liaisons),
                                            new TMenu_charges_elasticite(module, &cas),
                                            new TMenu_liaisons_plaque(module, &liaisons_plaque),
                                            new TMenu_charges_plaque(module, &cas_plaque),
                                            new TMenu_thermique(module, &charges),
                                            new TMenu_masses_elements_finis(module, s().Masses.get())};
  // Without this variable the test still opens the palettes and draws the symbols, but writes no
  // picture.
  const char* dossier_images = std::getenv("KELM_IMAGES_PALETTES");
  // Large buttons for a look.
  if (dossier_images != nullptr) outils.facteur_ecran = 3;
  int k = 0;
  for (TFenetre_outils* p : palettes) {
    // A palette that already has its window is not created a second time.
    if (p->handle == nullptr) {
      ASSERT_NE(application.Creer_fenetre(p), nullptr);
    }
    p->Montrer_et_activer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    RECT r{};
    GetClientRect(p->Barre->handle, &r);
    // A bar without width would mean that the palette was shown with no room for its buttons.
    EXPECT_GT(r.right, 0) << k;
    if (dossier_images != nullptr)
      kelm_plateforme::pilote::Enregistrer_image(
          p->handle, std::string(dossier_images) + "/palette_" + std::to_string(++k) + ".png");
  }
  for (TFenetre_outils* p : palettes) p->Liberer();
  // The mesh with supports, loads and masses, as the drawings show them on
  // a screen six times the configured width.
  outils.facteur_ecran = 6;
  // Put straight into the lists, without dialogs or clicks, to have several kinds of symbol in one
  // picture. The lists take the new objects; nothing here deletes them.
  liaisons.Ajouter(new TLiaison(Noeud_en(0, 0), 30, 0));
  liaisons.Ajouter(new TLiaison(Noeud_en(0, 1), 1, 0));
  liaisons.Ajouter(new TLiaison(Noeud_en(2, 0), 2, 0));
  liaisons.Ajouter(new TLiaison(Noeud_en(2, 1), 22, 1e6));
  cas.structure = &s();
  cas.Ajouter(TCharge_elasticite::Create_nodale(Noeud_en(2, 1), 0, -1000));
  cas.Ajouter(TCharge_elasticite::Create_lineique(Noeud_en(0, 1), Noeud_en(1, 1), 0, 0, -500));
  cas.Ajouter(TCharge_elasticite::Create_pression(Noeud_en(1, 0), Noeud_en(2, 0), 0, 1e5));
  s().Masses->Ajouter(new TMasse_elements_finis(1, 10, Noeud_en(1, 1)));
  module->Dessin->Changer_mode(14);
  module->Dessin->Rafraichir();
  // The symbols are drawn straight onto the window after the refresh, since painting the mesh
  // afterwards would cover them.
  liaisons.Dessiner(*module->Dessin, nullptr);
  cas.Dessiner(*module->Dessin, nullptr);
  if (dossier_images != nullptr)
    kelm_plateforme::pilote::Enregistrer_image(module->Dessin->handle, std::string(dossier_images) + "/symboles.png");
}
