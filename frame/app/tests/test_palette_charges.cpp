// The loads palette: each button with its form answered and its nodes or
// beams designated, the records found in the case, in its work file and in
// its model-file block; deletions by designation; the fields each problem
// type disables; the palette's caption, tooltips and buttons.

#include "essai_palettes.h"

#include "foundation/controles.h"
#include "foundation/textes.h"
#include "model/tests/fichiers_modele.h"
#include "test/reponses_dialogues.h"

#include <cmath>

namespace {

using kelm_test::Action_dialogue;
using kelm_test::Cocher;
using kelm_test::Mettre_texte;

// kN and cm: forces x 1e3, lengths x 1e-2, force per length x 1e5,
// moments x 10.
struct Charge_attendue {
  // The target is a node or beam number, or 0 for a load on the whole frame. The frame of
  // reference is 1 for the local uniform loads and 2 for the rest.
  std::int32_t genre, cible, repere;
  // Values in SI units. Slots not listed in a case are zero, and Comparer checks those zeros as
  // well.
  double d[8];
};

// One press of a palette button: what the form and the designations receive, and the loads that
// must come out of it.
struct Cas_bouton {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* nom;
  std::int32_t type;
  int bouton;
  const char* titre;  // empty: no form
  // Without the final OK, which Ok adds when the test runs.
  std::vector<Action_dialogue> actions;
  bool poutres;  // designations of beams, else of nodes
  // In the order of designation, which is also the order of the loads expected: beams 2 then 1
  // give loads on 2 then 1.
  std::vector<std::int32_t> designations;
  std::vector<Charge_attendue> attendues;
  // Null when no load is expected; the block's text is then not searched.
  const char* cle;  // the block's keyword of the first load
};

// Built at the first call, so registering the tests does not depend on the order in which global
// objects are initialised.
const std::vector<Cas_bouton>& Cas_boutons() {
  // A concentrated load at 100 cm has 1.0 in d[6]. The partial load typed as -0.1 at 300 cm and
  // -0.3 at 100 cm comes out with its ends exchanged: -3e4 at 1 m, then -1e4 at 3 m. Two equal
  // abscissas give no load. A distributed couple of 2 kN.cm per cm is 2e3 N.m per m, as moments x
  // 10 over lengths x 1e-2 make x 1e3.
  static const std::vector<Cas_bouton> cas = {
      {"force_nodale",
       7,
       2,
       "Charge nodale",
       {Mettre_texte(100, "2"), Mettre_texte(200, "-3")},
       false,
       {2, 3},
       {{1, 2, 2, {2e3, -3e3, 0}}, {1, 3, 2, {2e3, -3e3, 0}}},
       "FNOD"},
      {"force_nodale_plancher",
       9,
       2,
       "Charge nodale",
       {Mettre_texte(300, "-4")},
       false,
       {3},
       {{1, 3, 2, {0, 0, -4e3}}},
       "FNOD"},
      {"couple_nodal", 7, 3, "Couple nodal", {Mettre_texte(300, "5")}, false, {3}, {{2, 3, 2, {0, 0, 50}}}, "CNOD"},
      {"force_en_travee",
       7,
       4,
       "Force concentr",
       {Mettre_texte(300, "100"), Mettre_texte(400, "1"), Mettre_texte(500, "-2")},
       true,
       {2},
       {{5, 2, 2, {1e3, -2e3, 0, 0, 0, 0, 1.0, 0}}},
       "FTRA"},
      {"couple_en_travee",
       7,
       5,
       "Couple concentr",
       {Mettre_texte(300, "50"), Mettre_texte(600, "3")},
       true,
       {2},
       {{6, 2, 2, {0, 0, 30, 0, 0, 0, 0.5, 0}}},
       "CTRA"},
      {"poids", 7, 6, "", {}, false, {}, {{9, 0, 2, {1}}}, "poids"},
      {"temperature", 7, 7, "Temp", {Mettre_texte(100, "20")}, false, {}, {{10, 0, 2, {20}}}, "TEMP"},
      {"temperature_poutres",
       7,
       8,
       "Temp",
       {Mettre_texte(100, "30")},
       true,
       {1, 3},
       {{23, 1, 2, {30}}, {23, 3, 2, {30}}},
       "THPO"},
      {"uniforme",
       7,
       9,
       "Charge uniforme",
       {Mettre_texte(300, "-0.1")},
       true,
       {2, 1},
       {{3, 2, 2, {0, -1e4, 0}}, {3, 1, 2, {0, -1e4, 0}}},
       "FUNI"},
      {"uniforme_locale_par_la_case",
       8,
       9,
       "Charge uniforme",
       {Cocher(100, 0), Mettre_texte(400, "0.2")},
       true,
       {2},
       {{3, 2, 1, {0, 0, 2e4}}},
       "FUNL"},
      {"lineaire",
       7,
       10,
       "Charge trap",
       {Mettre_texte(401, "-0.1"), Mettre_texte(402, "-0.2")},
       true,
       {2},
       {{4, 2, 2, {0, -1e4, 0, 0, -2e4, 0}}},
       "FLIN"},
      {"partielle_decroissante",
       7,
       11,
       "Charge trap",
       {Mettre_texte(401, "300"), Mettre_texte(402, "100"), Mettre_texte(601, "-0.1"), Mettre_texte(602, "-0.3")},
       true,
       {2},
       {{7, 2, 2, {0, -3e4, 0, 0, -1e4, 0, 1, 3}}},
       "FPAR"},
      {"partielle_abscisses_egales",
       7,
       11,
       "Charge trap",
       {Mettre_texte(401, "200"), Mettre_texte(402, "200"), Mettre_texte(601, "-0.1")},
       true,
       {2},
       {},
       nullptr},
      {"verticale", 7, 12, "Charge verticale", {Mettre_texte(100, "-0.05")}, true, {2}, {{8, 2, 2, {-5e3}}}, "FVER"},
      {"locale",
       8,
       13,
       "Charge uniforme",
       {Mettre_texte(100, "0.2"), Mettre_texte(200, "-0.1")},
       true,
       {1},
       {{3, 1, 1, {0, 2e4, -1e4}}},
       "FUNL"},
      {"couple_uniforme",
       7,
       14,
       "Couple r",
       {Mettre_texte(700, "2")},
       true,
       {2},
       {{22, 2, 2, {0, 0, 2e3, 0, 0, 2e3, 0, 4}}},
       "crep"},
      {"couple_lineaire",
       8,
       15,
       "Couple r",
       {Mettre_texte(401, "100"), Mettre_texte(402, "300"), Mettre_texte(501, "1"), Mettre_texte(702, "3")},
       true,
       {3},
       {{22, 3, 2, {1e3, 0, 0, 0, 0, 3e3, 1, 3}}},
       "crep"},
  };
  return cas;
}

// GoogleTest finds this by the argument's type and prints the case's name instead of its raw
// bytes.
void PrintTo(const Cas_bouton& c, std::ostream* os) { *os << c.nom; }

// The fields typed, then OK.
std::vector<Action_dialogue> Ok(std::vector<Action_dialogue> actions) {
  // The list is taken by value, so adding OK leaves the shared table of cases as it was.
  actions.push_back(kelm_test::Appuyer(IDOK));
  return actions;
}

// Joins the palette fixture to the parameter, so each case starts with a fixture of its own.
class Palette_charges : public Essai_palettes, public ::testing::WithParamInterface<Cas_bouton> {};

// ASSERT_EQ needs a function returning void and leaves only this one: when the counts differ, no
// load beyond the end is read, and the caller goes on.
void Comparer(const TCas_de_charges& cas, const std::vector<Charge_attendue>& attendues, const char* ou) {
  ASSERT_EQ(cas.nombre, static_cast<std::int32_t>(attendues.size())) << ou;
  for (std::size_t i = 0; i < attendues.size(); ++i) {
    // Loads are numbered from 1, the expected ones from 0.
    const TCharge& c = *cas.Charge(static_cast<std::int32_t>(i) + 1);
    const Charge_attendue& a = attendues[i];
    EXPECT_EQ(c.genre, a.genre) << ou << " " << i;
    EXPECT_EQ(c.cible, a.cible) << ou << " " << i;
    EXPECT_EQ(c.repere, a.repere) << ou << " " << i;
    // The tolerance grows with the value: about 3e-5 for -3e4, but 1e-9 where zero is expected.
    for (int k = 0; k < 8; ++k)
      EXPECT_NEAR(c.d[k], a.d[k], 1e-9 * (1 + std::fabs(a.d[k]))) << ou << " " << i << " d" << k;
  }
}

}  // namespace

TEST_P(Palette_charges, Formulaire_et_designations_donnent_les_charges) {
  const Cas_bouton& c = GetParam();
  Creer_cadre(c.type);
  // Beam-first forms take one beam and end; the others designate until
  // Escape.
  const bool une_poutre = c.bouton == 4 || c.bouton == 5 || c.bouton == 10 || c.bouton == 11 || c.bouton >= 14;
  // Designations and form answers are queued before the button is pressed, since the press runs
  // the whole exchange. The second argument adds the final Escape, which forms taking a single
  // beam do not wait for.
  if (!c.designations.empty()) {
    std::vector<std::pair<int, int>> points;
    for (std::int32_t n : c.designations) points.push_back(c.poutres ? Pixel_poutre(n) : Pixel_noeud(n));
    Designer(points, !une_poutre);
  }
  if (*c.titre) kelm_test::Attendre_dialogue(c.titre, Ok(c.actions));
  Appuyer(cadre->palette_charges, c.bouton);
  Comparer(cadre->cas, c.attendues, "case");
  EXPECT_TRUE(cadre->Est_modifie());
  // A fresh object read back as case 1 shows that the button also saved the load, and did not just
  // change the case in memory.
  TCas_de_charges relu;
  ASSERT_TRUE(relu.Charger(1));
  Comparer(relu, c.attendues, "work file");
  const std::string bloc = Ecrit(dossier, [&](TFichier_texte& f) { cadre->cas.Ecrire(f, 1); });
  if (c.cle) {
    // The leading line feed makes the keyword count only at the start of a line.
    EXPECT_NE(bloc.find(std::string("\n") + c.cle), std::string::npos) << bloc;
  }
}

// The suffix of each test's name is the case's nom, so a failure shows which button and variant it
// concerns.
INSTANTIATE_TEST_SUITE_P(Boutons, Palette_charges, ::testing::ValuesIn(Cas_boutons()),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Essai_palettes, Deux_poids_n_en_laissent_qu_un_et_la_suppression_est_immediate) {
  Creer_cadre(7);
  Appuyer(cadre->palette_charges, 6);
  Appuyer(cadre->palette_charges, 6);
  EXPECT_EQ(cadre->cas.nombre, 1);
  EXPECT_EQ(cadre->cas.Nombre_de_type(charge_poids), 1);
  // Button 3002 turns the palette from adding to deleting, and the load buttons then remove their
  // kind of load.
  Appuyer(cadre->palette_charges, 3002);
  EXPECT_TRUE(cadre->palette_charges->Mode_3002);
  // The weight has no target, so its deletion waits for no designation.
  Appuyer(cadre->palette_charges, 6);
  EXPECT_EQ(cadre->cas.nombre, 0);
  // The emptied case puts the palette back to adding.
  EXPECT_FALSE(cadre->palette_charges->Mode_3002);
}

TEST_F(Essai_palettes, Seconde_temperature_d_une_poutre_remplace_la_premiere) {
  Creer_cadre(7);
  Designer(Poutres({2}));
  kelm_test::Attendre_dialogue("Temp", Ok({Mettre_texte(100, "10")}));
  Appuyer(cadre->palette_charges, 8);
  Designer(Poutres({2}));
  kelm_test::Attendre_dialogue("Temp", Ok({Mettre_texte(100, "-15")}));
  Appuyer(cadre->palette_charges, 8);
  // The second value replaces the first: one load at -15, not two loads nor a sum of -5.
  ASSERT_EQ(cadre->cas.nombre, 1);
  EXPECT_EQ(cadre->cas.Charge(1)->genre, charge_temperature_poutre);
  EXPECT_DOUBLE_EQ(cadre->cas.Charge(1)->d[0], -15);
}

TEST_F(Essai_palettes, Bouton_13_supprime_les_uniformes_globales_et_locales) {
  Creer_cadre(7);
  cadre->cas.Ajouter(TCharge::Create_uniforme(1, {0, -1e3, 0}));
  auto* locale = TCharge::Create_uniforme(2, {0, -2e3, 0});
  // Made in the global frame like the first, then turned to the local one, so the two differ in
  // the frame that button 13 must disregard.
  locale->Passer_en_repere_local();
  cadre->cas.Ajouter(locale);
  // A nodal force as a witness: it must outlive the deletion of the uniform loads.
  cadre->cas.Ajouter(TCharge::Create_nodale(charge_force_noeud, {1e3, 0, 0}, 2));
  Appuyer(cadre->palette_charges, 3002);
  // Beam 3 carries none: it is passed over until a loaded beam is designated.
  Designer(Poutres({3, 2, 1}), false);
  // A single press removes the loads of beams 2 and 1, both designated in the same run.
  Appuyer(cadre->palette_charges, 13);
  ASSERT_EQ(cadre->cas.nombre, 1);
  EXPECT_EQ(cadre->cas.Charge(1)->genre, charge_force_noeud);
  // A load remains, so the palette stays in deletion; only an emptied case puts it back to adding.
  EXPECT_TRUE(cadre->palette_charges->Mode_3002);
}

TEST_F(Essai_palettes, Boutons_14_et_15_suppriment_les_couples_repartis) {
  Creer_cadre(7);
  // Both couples are made alike, with equal values at the two ends. Button 15 must therefore
  // delete one just as button 14 does, whatever its distribution.
  for (std::int32_t b : {1, 2}) cadre->cas.Ajouter(TCharge::Create_couple_reparti(b, {0, 0, 1}, {0, 0, 1}, 0, 1));
  Appuyer(cadre->palette_charges, 3002);
  Designer(Poutres({1}));
  Appuyer(cadre->palette_charges, 14);
  Designer(Poutres({2}), false);
  Appuyer(cadre->palette_charges, 15);
  EXPECT_EQ(cadre->cas.nombre, 0);
}

TEST_F(Essai_palettes, Couples_repartis_sans_poutre_finissent_aussitot) {
  Creer_cadre(7);
  // Only nodes: every beam deleted.
  for (std::int32_t i = 1; i <= ossature.Poutres->nombre; ++i) ossature.Poutres->Poutre(i)->Liaison = 0;
  cadre->cas.Ajouter(TCharge::Create_couple_reparti(1, {0, 0, 1}, {0, 0, 1}, 0, 1));
  // Adding is tried first, since 3002 then leaves the palette in deletion. No designation is
  // queued: a button that waited for a beam would have nothing to answer it.
  for (bool suppression : {false, true}) {
    if (suppression) Appuyer(cadre->palette_charges, 3002);
    for (int b : {14, 15}) Appuyer(cadre->palette_charges, b);
  }
  // The couple on beam 1 is still in the case: with no beam left to designate, neither mode
  // touches it.
  EXPECT_EQ(cadre->cas.nombre, 1);
  EXPECT_TRUE(kelm_test::Dialogues_vus().empty());
}

TEST_F(Essai_palettes, Champs_desactives_selon_le_type_de_probleme) {
  // Button, problem type, the IDs enabled, the IDs disabled.
  const struct {
    int bouton;
    std::int32_t type;
    std::vector<int> actifs, inactifs;
  } cas[] = {
      {2, 7, {100, 200}, {300}},       {2, 9, {300}, {100, 200}},
      {3, 7, {300}, {100, 200}},       {3, 9, {100, 200}, {300}},
      {9, 7, {100, 200, 300}, {400}},  {9, 9, {400}, {100, 200, 300}},
      {13, 7, {100}, {200}},           {13, 9, {100}, {200}},
      {13, 8, {100, 200}, {}},         {14, 7, {401, 700}, {100, 500, 600}},
      {14, 9, {500, 600}, {100, 700}}, {14, 8, {100, 500, 600, 700}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.bouton) + " in type " + std::to_string(c.type));
    // Every row needs a palette made for its own problem type. The old window is freed before
    // courante is reset, and the pointer is cleared before Creer_cadre makes the next one; on the
    // first row there is none to free.
    ossature.Effacer();
    if (cadre) cadre->Liberer();
    cadre = nullptr;
    courante.reset();
    Creer_cadre(c.type);
    // Button 14 asks for its beam before showing its form; the other buttons here open the form
    // first and are cancelled there.
    if (c.bouton == 14) Designer(Poutres({2}), false);
    // The empty title accepts whichever form the button opens. The fields are looked at while it
    // is open, and Cancel then closes it.
    kelm_test::Attendre_dialogue("", {kelm_test::Appeler([&](HWND d) {
                                        for (int id : c.actifs) EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, id))) << id;
                                        for (int id : c.inactifs)
                                          EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, id))) << id;
                                      }),
                                      kelm_test::Appuyer(IDCANCEL)});
    Appuyer(cadre->palette_charges, c.bouton);
    // A cancelled form adds nothing, even for button 14, whose beam was already designated.
    EXPECT_EQ(cadre->cas.nombre, 0);
  }
}

TEST_F(Essai_palettes, Titre_bulles_et_boutons_de_la_palette_des_charges) {
  Creer_cadre(9);
  cadre->cas.Numero = 7;
  // The number was set directly in the case, so the caption has to be refreshed by hand before it
  // is read.
  cadre->palette_charges->Actualiser_titre();
  EXPECT_EQ(cadre->palette_charges->Lire_titre(), Message_numero(904) + "  7");
  EXPECT_EQ(cadre->palette_charges->Texte_bulle(13), Message_numero(897));
  // Codes 0 and 22 lie just outside those that have a text and give an empty string. Button 1,
  // which names the case, has code 0, and button 15 has 21.
  EXPECT_EQ(Texte_code_charge(0), "");
  EXPECT_EQ(Texte_code_charge(22), "");
  EXPECT_EQ(Code_charge_bouton(1), 0);
  EXPECT_EQ(Code_charge_bouton(15), 21);
  cadre->palette_charges->Activer_boutons();
  TBarre_outils_kelm& b = *cadre->palette_charges->Barre;
  // In problem type 9 both temperature buttons are off, while the uniform load stays available.
  EXPECT_FALSE(b.Bouton_actif(7));
  EXPECT_FALSE(b.Bouton_actif(8));
  EXPECT_TRUE(b.Bouton_actif(9));
  ossature.Type_de_probleme = 7;
  // Changing the type does not move the buttons by itself; they follow at this call.
  cadre->palette_charges->Activer_boutons();
  EXPECT_TRUE(b.Bouton_actif(7));
}

TEST_F(Essai_palettes, Nom_du_cas_coupe_a_50_caracteres) {
  Creer_cadre(7);
  // Sixty characters are typed and the first fifty kept; the rest is dropped without a message.
  kelm_test::Attendre_dialogue(Message_numero(914), Ok({Mettre_texte(100, std::string(60, 'v'))}));
  Appuyer(cadre->palette_charges, 1);
  EXPECT_EQ(cadre->cas.Nom, std::string(50, 'v'));
}
