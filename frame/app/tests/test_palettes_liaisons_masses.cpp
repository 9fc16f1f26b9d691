// The supports palette (each button, merging per node, imposed values in
// SI, symmetry planes, deletion) and the masses palette (both masses in SI,
// deletion of the last added first).

#include "essai_palettes.h"

#include "foundation/textes.h"
#include "model/structure/symetries.h"
#include "test/reponses_dialogues.h"

#include <cmath>
#include <numbers>
#include <tuple>

namespace {

using kelm_test::Action_dialogue;
using kelm_test::Cocher;
using kelm_test::Mettre_texte;

// Taking the list by value lets a test pass a braced list of actions and get it back with the OK
// press added last, after the fields are filled. Ok({}) accepts a form exactly as it opens.
std::vector<Action_dialogue> Ok(std::vector<Action_dialogue> actions) {
  actions.push_back(kelm_test::Appuyer(IDOK));
  return actions;
}

// The supports as (node, code, value) in list order.
std::vector<std::tuple<std::int32_t, std::int32_t, double>> Lues(const TLiaisons_ossature& l) {
  std::vector<std::tuple<std::int32_t, std::int32_t, double>> v;
  // Supports are numbered from 1 to nombre inclusive. Copying them into tuples lets a test compare
  // the whole list at once, so a wrong count, order or value all fail.
  for (std::int32_t i = 1; i <= l.nombre; ++i)
    v.emplace_back(l.Liaison(i)->noeud, l.Liaison(i)->genre, l.Liaison(i)->valeur);
  return v;
}

using Liste = std::vector<std::tuple<std::int32_t, std::int32_t, double>>;

}  // namespace

TEST_F(Essai_palettes, Encastrements_et_rotules_sur_les_noeuds_designes) {
  Creer_cadre(7);
  Designer(Noeuds({1, 4}));
  // Button 1 stores code 31 and button 2 code 30, both with value 0. The expected list follows the
  // order of the presses, hence node 4 before node 2.
  Appuyer(cadre->palette_liaisons, 1);
  Designer(Noeuds({2}));
  Appuyer(cadre->palette_liaisons, 2);
  EXPECT_EQ(Lues(cadre->liaisons), (Liste{{1, 31, 0}, {4, 31, 0}, {2, 30, 0}}));
  EXPECT_TRUE(cadre->Est_modifie());
  // Reading the code and value does not prove the class of the stored objects, so each one is also
  // checked to be a TLiaison_ossature.
  for (std::int32_t i = 1; i <= cadre->liaisons.nombre; ++i)
    EXPECT_NE(dynamic_cast<TLiaison_ossature*>(cadre->liaisons.Element(i)), nullptr);
}

TEST_F(Essai_palettes, Rotule_puis_rotation_z_bloquee_regroupees) {
  Creer_cadre(7);
  Designer(Noeuds({2}));
  Appuyer(cadre->palette_liaisons, 2);
  Designer(Noeuds({2}));
  // The answer is queued before the press because the form opens during the press, when the test
  // can no longer act.
  kelm_test::Attendre_dialogue(Message_numero(1598), Ok({Cocher(800)}));
  Appuyer(cadre->palette_liaisons, 3);
  // The plane frame's suppressed freedoms complete a clamp.
  EXPECT_EQ(Lues(cadre->liaisons), (Liste{{2, 31, 0}}));
}

TEST_F(Essai_palettes, Deplacements_imposes_en_millimetres_et_degres_stockes_en_SI) {
  // Lengths are typed in millimetres and angles in degrees: -5 must be stored as -0.005 m and 90
  // as pi/2 rad. Each filled field gives its own support, field 300 code 12 and field 800 code 16.
  unites.Fixer_longueur(3);
  unites.Fixer_angle(2);
  Creer_cadre(8);
  Designer(Noeuds({3}));
  kelm_test::Attendre_dialogue(Message_numero(1596), Ok({Mettre_texte(300, "-5"), Mettre_texte(800, "90")}));
  Appuyer(cadre->palette_liaisons, 4);
  ASSERT_EQ(cadre->liaisons.nombre, 2);
  EXPECT_EQ(cadre->liaisons.Liaison(1)->genre, 12);
  EXPECT_NEAR(cadre->liaisons.Liaison(1)->valeur, -0.005, 1e-15);
  EXPECT_EQ(cadre->liaisons.Liaison(2)->genre, 16);
  EXPECT_NEAR(cadre->liaisons.Liaison(2)->valeur, std::numbers::pi / 2, 1e-12);
}

TEST_F(Essai_palettes, Formulaire_impose_nul_n_ajoute_rien_mais_modifie) {
  Creer_cadre(7);
  Designer(Noeuds({3}));
  kelm_test::Attendre_dialogue(Message_numero(1596), Ok({}));
  Appuyer(cadre->palette_liaisons, 4);
  EXPECT_EQ(cadre->liaisons.nombre, 0);
  // The document counts as modified once the form is accepted, even though the list is still
  // empty.
  EXPECT_TRUE(cadre->Est_modifie());
}

TEST_F(Essai_palettes, Appuis_elastiques_en_kN_cm) {
  Creer_cadre(8);
  Designer(Noeuds({1}));
  kelm_test::Attendre_dialogue(Message_numero(1601), Ok({Mettre_texte(200, "2"), Mettre_texte(800, "3")}));
  Appuyer(cadre->palette_liaisons, 5);
  // 2 kN/cm is 2000 N over 0.01 m, so 2e5 N/m; 3 kN.cm per radian is 3 x 1000 x 0.01 = 30 N.m per
  // radian. Fields 200 and 800 give codes 21 and 26.
  EXPECT_EQ(Lues(cadre->liaisons), (Liste{{1, 21, 2e5}, {1, 26, 30}}));
}

TEST_F(Essai_palettes, Formulaire_annule_n_ajoute_rien) {
  Creer_cadre(7);
  // A field is ticked before cancelling, so a form that stored its entries as they were made would
  // leave a support behind.
  kelm_test::Attendre_dialogue(Message_numero(1598), {Cocher(200), kelm_test::Appuyer(IDCANCEL)});
  Appuyer(cadre->palette_liaisons, 3);
  EXPECT_EQ(cadre->liaisons.nombre, 0);
}

TEST_F(Essai_palettes, Champs_des_liaisons_desactives_selon_le_type) {
  const struct {
    std::int32_t type;
    std::vector<int> actifs, inactifs;
  } cas[] = {{7, {200, 300, 800}, {400, 600, 700}}, {9, {400, 600, 700}, {200, 300, 800}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.type);
    // Each frame type needs a new window, so the model is emptied and the previous window released
    // before Creer_cadre runs again. The pointer is tested because no window may exist yet on the
    // first pass.
    ossature.Effacer();
    if (cadre) cadre->Liberer();
    cadre = nullptr;
    courante.reset();
    Creer_cadre(c.type);
    for (int bouton : {3, 4, 5}) {
      // The fields can be inspected only while the form is open, so the checks run as one of its
      // actions. Cancelling afterwards closes it without adding a support, ready for the next
      // button.
      kelm_test::Attendre_dialogue("", {kelm_test::Appeler([&](HWND d) {
                                          for (int id : c.actifs) EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, id))) << id;
                                          for (int id : c.inactifs)
                                            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, id))) << id;
                                        }),
                                        kelm_test::Appuyer(IDCANCEL)});
      Appuyer(cadre->palette_liaisons, bouton);
    }
  }
}

TEST_F(Essai_palettes, Plans_de_symetrie_fixes_et_effaces) {
  Creer_cadre(8);
  cadre->palette_liaisons->Activer_boutons();
  EXPECT_TRUE(cadre->palette_liaisons->Barre->Bouton_actif(8));
  Designer(Noeuds({3}), false);
  Appuyer(cadre->palette_liaisons, 6);
  Designer(Noeuds({2}), false);
  Appuyer(cadre->palette_liaisons, 7);
  // This reference follows the model's own planes, so the checks after the deletions below read
  // the current state. Button 6 places plane 43 through the designated node, button 7 plane 42.
  const TSymetries& s = *ossature.Symetries;
  EXPECT_TRUE(s.Active(43));
  EXPECT_DOUBLE_EQ(s.Coordonnee(43), 4);
  EXPECT_EQ(s.Noeud_du_plan(43), 3);
  EXPECT_TRUE(s.Active(42));
  EXPECT_DOUBLE_EQ(s.Coordonnee(42), 3);
  // After command 3002 the same two buttons delete their plane instead of placing it. The mode
  // lasts while a plane remains and ends with the last one.
  Appuyer(cadre->palette_liaisons, 3002);
  // Deleting needs no designation.
  Appuyer(cadre->palette_liaisons, 6);
  EXPECT_FALSE(s.Active(43));
  EXPECT_TRUE(cadre->palette_liaisons->Mode_3002);
  Appuyer(cadre->palette_liaisons, 7);
  EXPECT_FALSE(s.Existe());
  EXPECT_FALSE(cadre->palette_liaisons->Mode_3002);
  ossature.Type_de_probleme = 7;
  cadre->palette_liaisons->Activer_boutons();
  EXPECT_FALSE(cadre->palette_liaisons->Barre->Bouton_actif(8));
}

TEST_F(Essai_palettes, Suppression_des_liaisons_d_un_noeud) {
  Creer_cadre(7);
  for (std::int32_t n : {1, 4}) cadre->liaisons.Ajouter(new TLiaison_ossature(n, 31, 0));
  // Node 1 gets a second support, placed after that of node 4, so deleting by node must remove two
  // entries that are not neighbours.
  cadre->liaisons.Ajouter(new TLiaison_ossature(1, 21, 5));
  Appuyer(cadre->palette_liaisons, 3002);
  // Node 2 has none: nothing is deleted and the next node is asked.
  Designer(Noeuds({2, 1}));
  Appuyer(cadre->palette_liaisons, 1);
  EXPECT_EQ(Lues(cadre->liaisons), (Liste{{4, 31, 0}}));
  EXPECT_TRUE(cadre->palette_liaisons->Mode_3002);
  Designer(Noeuds({4}), false);
  // Button 2 adds code 30, yet here it removes a support of code 31: in deletion mode the node
  // decides what goes, not the button's kind.
  Appuyer(cadre->palette_liaisons, 2);
  EXPECT_EQ(cadre->liaisons.nombre, 0);
  EXPECT_FALSE(cadre->palette_liaisons->Mode_3002);
  EXPECT_EQ(cadre->palette_liaisons->Texte_bulle(8), Message_numero(1585) + " : z = A");
}

TEST_F(Essai_palettes, Masses_nodale_et_uniforme_en_SI) {
  Creer_cadre(7);
  Designer(Noeuds({2, 3}));
  kelm_test::Attendre_dialogue(Message_numero(1514), Ok({Mettre_texte(100, "12")}));
  Appuyer(cadre->palette_masses, 1);
  Designer(Poutres({2}));
  kelm_test::Attendre_dialogue(Message_numero(5501), Ok({Mettre_texte(100, "5")}));
  Appuyer(cadre->palette_masses, 2);
  const TMasses& m = cadre->masses;
  // One form gives one mass per designated node, so two nodes and one beam make three entries.
  ASSERT_EQ(m.nombre, 3);
  EXPECT_EQ(m.Masse(1)->genre, 1);
  EXPECT_EQ(m.Masse(2)->cible, 3);
  EXPECT_DOUBLE_EQ(m.Masse(2)->valeur, 12);
  EXPECT_EQ(m.Masse(3)->genre, 2);
  EXPECT_EQ(m.Masse(3)->cible, 2);
  // 5 kg/cm is 5 / 0.01 = 500 kg/m, whereas the nodal 12 kg needs no conversion.
  EXPECT_NEAR(m.Masse(3)->valeur, 500, 1e-9);
  EXPECT_TRUE(cadre->Est_modifie());
  EXPECT_EQ(cadre->palette_masses->Texte_bulle(3000), "");
}

TEST_F(Essai_palettes, Suppression_de_la_masse_ajoutee_en_dernier) {
  Creer_cadre(7);
  // TMasse takes kind, value, then target, unlike TLiaison_ossature, which takes the node first.
  // Node 2 thus holds 10 and then 20.
  for (double v : {10.0, 20.0}) cadre->masses.Ajouter(new TMasse(1, v, 2));
  cadre->masses.Ajouter(new TMasse(2, 3, 1));
  Appuyer(cadre->palette_masses, 3002);
  Designer(Noeuds({2}));
  // Only the 20 goes: it is the last mass added on node 2, although the beam's mass was added
  // later still. That mass moves up to position 2.
  Appuyer(cadre->palette_masses, 1);
  ASSERT_EQ(cadre->masses.nombre, 2);
  EXPECT_DOUBLE_EQ(cadre->masses.Masse(1)->valeur, 10);
  EXPECT_EQ(cadre->masses.Masse(2)->genre, 2);
}

TEST_F(Essai_palettes, Masse_uniforme_sans_poutre_ne_fait_rien) {
  Creer_cadre(7);
  // The beams stay in the list, but a Liaison of 0 makes them count as absent.
  for (std::int32_t i = 1; i <= ossature.Poutres->nombre; ++i) ossature.Poutres->Poutre(i)->Liaison = 0;
  Appuyer(cadre->palette_masses, 2);
  EXPECT_FALSE(cadre->Est_modifie());
  // No answer was queued: the command must stop before opening its form, not merely add nothing.
  EXPECT_TRUE(kelm_test::Dialogues_vus().empty());
}
