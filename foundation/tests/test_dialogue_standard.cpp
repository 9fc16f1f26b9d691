// Data-entry forms: the automatic layout, a run through the test driver
// (values typed, Tab, Enter, Escape, a value out of range), the values kept
// when the user left a field alone, and a picture of a typical form.

#include "foundation/controles.h"
#include "foundation/dialogue_standard.h"
#include "foundation/textes.h"

#include "catalogue_et_reponses.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

namespace {

using kelm_test::Appeler;
using kelm_test::Appuyer;
using kelm_test::Cocher;
using kelm_test::Mettre_texte;
using kelm_test::Touche;

// Joins the parts of a field description with Separateur. The flag, rather than a test for an
// empty result, decides where separators go, so empty parts keep their place: a name followed by
// three empty strings still gives three separators.
std::string Parties(std::initializer_list<const char*> parties) {
  std::string t;
  bool premiere = true;
  for (const char* p : parties) {
    if (!premiere) t += Separateur;
    premiere = false;
    t += p;
  }
  return t;
}

// Fields are numbered from 1 in the order they are added. Controls take IDs from that number:
// field 3 uses 300 when it has one control, and 301, 302 and so on when it has several.
class Formulaire : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    if (HasFatalFailure()) return;
    Controle_sur_perte_focus = true;
  }
  void TearDown() override {
    // Checked after every form test, so a form that leaves the global focus check off fails in its
    // own test and not in a later one.
    EXPECT_TRUE(Controle_sur_perte_focus);
    Catalogue_reponses_et_application::TearDown();
  }
  // Returns the ID of the control with the focus, which is easier to compare than a handle.
  static int Focus() { return GetDlgCtrlID(GetFocus()); }
};

}  // namespace

// Construire computes the layout without opening a window, and the test reads positions from the
// template. Labels and fields line up by column: a label at 8 with width 36 puts the first field
// at 44, and fields 32 wide with a gap of 12 give 88 and 132.
TEST_F(Formulaire, Colonnes_des_libelles_et_des_champs) {
  TDialogue_standard f(nullptr, "Appuis");
  f.Ajouter_chaine("Nom", "", 10);
  f.Ajouter_groupe(Parties({"Fx", "Fy", "Fz"}), 3, 2, 8);
  f.Ajouter_reels(Parties({"Noeud A", "1", "2", "3"}), -10, 10);
  f.Ajouter_reels(Parties({"Noeud B", "", "", ""}), -10, 10);
  f.Ajouter_choix(Parties({"Sens", "haut", "bas"}), 1);
  f.Construire();
  ASSERT_TRUE(f.modele);
  // Items by ID; the statics (ID 0) by their text.
  std::map<std::string, std::tuple<int, int, int, int>> vus;
  for (int i = 0; i < f.modele->nombre_elements; ++i) {
    const TElement_dialogue& e = f.modele->elements[static_cast<std::size_t>(i)];
    // Two statics with the same text would share a key and the later one would replace the
    // earlier, so the labels looked up here have to be distinct.
    const std::string cle = e.identificateur ? std::to_string(e.identificateur) : e.texte;
    vus[cle] = {e.x, e.y, e.largeur, e.hauteur};
  }
  const struct {
    const char* element;
    std::tuple<int, int, int, int> attendu;  // x, y, width, height
  } cas[] = {
      {"100", {28, 7, 48, 12}},  // edit: label column 20 wide after a margin of 8
      {" Nom", {8, 8, 20, 10}},   {"Fx", {44, 24, 32, 10}},  // heads over the columns of the rows that follow
      {"Fy", {88, 24, 32, 10}},   {"Fz", {132, 24, 32, 10}},  {"Noeud A", {8, 40, 36, 10}}, {"301", {44, 39, 32, 12}},
      {"302", {88, 39, 32, 12}},  {"303", {132, 39, 32, 12}}, {"401", {44, 55, 32, 12}},    {"403", {132, 55, 32, 12}},
      {"501", {16, 84, 36, 10}},  // radio buttons inside their group box
      {"502", {16, 100, 32, 10}}, {"Sens", {8, 71, 52, 44}},
  };
  for (const auto& c : cas) {
    // The presence check comes first because operator[] would insert an all-zero entry for a
    // missing key and hide the real cause.
    ASSERT_EQ(vus.count(c.element), 1u) << c.element;
    EXPECT_EQ(vus[c.element], c.attendu) << c.element;
  }
  // Value parts that were not given stay empty.
  EXPECT_EQ(f.Champ(3)->Partie(2), "1");
  EXPECT_EQ(f.Champ(4)->Partie(2), "");
}

// A full run: the first lambda reads the opening state, three Tabs walk through the fields, then
// values are changed and Enter accepts them. Fields 1 to 4 use IDs 100 to 400 and the choice uses
// 501 to 503.
TEST_F(Formulaire, Valeurs_saisies_tabulation_et_entree) {
  TDialogue_standard f(nullptr, "Poutre");
  f.Ajouter_chaine("Nom", "poutre", 10);
  f.Ajouter_entier("Nombre", 3, 4, 0, 255);
  f.Ajouter_reel("Longueur", 2.5, 8, 3, 0, 100);
  f.Ajouter_case("Active", false);
  f.Ajouter_choix(Parties({"Mode", "a", "b", "c"}), 2);
  std::vector<int> focus;
  std::string textes[3];
  const std::string image = ::testing::TempDir() + "formulaire.png";
  kelm_test::Attendre_dialogue(
      "Poutre", {Appeler([&](HWND d) {
                   focus.push_back(Focus());
                   for (int i = 0; i < 3; ++i) {
                     char t[64] = {};
                     GetDlgItemTextA(d, 100 * (i + 1), t, sizeof t);
                     textes[i] = t;
                   }
                   // Presets of the check box and the choice.
                   EXPECT_EQ(SendDlgItemMessageA(d, 400, BM_GETCHECK, 0, 0), 0);
                   EXPECT_EQ(SendDlgItemMessageA(d, 501, BM_GETCHECK, 0, 0), 0);
                   EXPECT_EQ(SendDlgItemMessageA(d, 502, BM_GETCHECK, 0, 0), 1);
                   // The picture is taken before any key or change, so it shows the form with its
                   // initial values.
                   EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image(d, image));
                 }),
                 Touche(VK_TAB), Appeler([&](HWND) { focus.push_back(Focus()); }), Touche(VK_TAB),
                 Appeler([&](HWND) { focus.push_back(Focus()); }), Touche(VK_TAB),
                 Appeler([&](HWND) { focus.push_back(Focus()); }), Mettre_texte(200, "42"), Cocher(400, 1),
                 Cocher(503, 1), Appeler([](HWND d) { SetFocus(GetDlgItem(d, 300)); }), Touche(VK_RETURN)});
  // Enter is pressed with the focus in edit 300 and must act as OK.
  ASSERT_TRUE(f.Executer());
  EXPECT_EQ(focus, (std::vector<int>{100, 200, 300, 400}));
  EXPECT_EQ(textes[0], "poutre");
  EXPECT_EQ(textes[1], "3");
  // Shown with the 3 decimals asked for, while the value read back below is still 2.5.
  EXPECT_EQ(textes[2], "2.500");
  EXPECT_EQ(f.Lire_chaine(1), "poutre");
  EXPECT_EQ(f.Lire_entier(2), 42);
  EXPECT_DOUBLE_EQ(f.Lire_reel(3), 2.5);
  EXPECT_TRUE(f.Lire_case(4));
  // A choice is read as its rank from 1: button 503 gives 3.
  EXPECT_EQ(f.Lire_choix(5), 3);
  std::printf("image: %s\n", image.c_str());
}

// Typed text and checked buttons stay in the controls until the form is accepted, so after Escape
// the reads give the initial 2.5 and 2.
TEST_F(Formulaire, Echap_annule_sans_rien_changer) {
  TDialogue_standard f(nullptr, "Poutre");
  f.Ajouter_reel("Longueur", 2.5, 8, 3, 0, 100);
  f.Ajouter_choix(Parties({"Mode", "a", "b"}), 2);
  kelm_test::Attendre_dialogue("Poutre", {Mettre_texte(100, "7"), Cocher(201, 1), Touche(VK_ESCAPE)});
  EXPECT_FALSE(f.Executer());
  EXPECT_DOUBLE_EQ(f.Lire_reel(1), 2.5);
  EXPECT_EQ(f.Lire_choix(2), 2);
}

// The first OK meets 256, one above the limit: the message is answered, the form stays open and
// the focus goes to the faulty field. The second OK, with 12, closes it.
TEST_F(Formulaire, Valeur_hors_limites_garde_le_dialogue_ouvert) {
  TDialogue_standard f(nullptr, "Maillage");
  f.Ajouter_entier("Divisions", 0, 4, 0, 255);
  bool encore_ouvert = false;
  int focus_apres = 0;
  kelm_test::Attendre_dialogue("Maillage", {Mettre_texte(100, "256"), Appuyer(IDOK), Appeler([&](HWND d) {
                                              encore_ouvert = IsWindowVisible(d) != 0;
                                              focus_apres = Focus();
                                            }),
                                            Mettre_texte(100, "12"), Appuyer(IDOK)});
  kelm_test::Attendre_boite_message(IDOK);
  ASSERT_TRUE(f.Executer());
  EXPECT_TRUE(encore_ouvert);
  EXPECT_EQ(focus_apres, 100);
  EXPECT_EQ(f.Lire_entier(1), 12);
  // Without this flag the test would pass if no message box had been recorded, since the loop
  // would compare nothing.
  bool vue = false;
  for (const auto& v : kelm_test::Dialogues_vus()) {
    if (v.genre == kelm_test::Genre_dialogue::Boite_message) {
      EXPECT_EQ(v.texte, Message_formate(236, "0", "255"));
      vue = true;
    }
  }
  EXPECT_TRUE(vue);
}

// Rounding for display must not leak into the data. 0.123456 is shown as 0.1235, and reading the
// text back blindly would lose the last digits, so an untouched field returns its original number.
TEST_F(Formulaire, Champ_intact_ou_desactive_garde_sa_valeur_exacte) {
  TDialogue_standard f(nullptr, "Section");
  f.Ajouter_reel("Aire", 0.123456, 8, 4, 0, 1);
  f.Ajouter_reel("Inertie", 2.5, 8, 3, 0, 100);
  f.Ajouter_entier("Repere", 7, 4, 0, 10);
  f.Ajouter_reel("Module", 1, 8, 3, 0, 100);
  f.Ajouter_reels(Parties({"Point", "1.5", "2.5"}), -10, 10);
  f.Champ(5)->colonnes = 2;
  // Disabled fields are covered too: 2 and 3 must come back with the values they were given.
  f.Desactiver_champ(2);
  f.Desactiver_champ(3);
  std::string montre;
  kelm_test::Attendre_dialogue("Section", {Appeler([&](HWND d) {
                                             char t[32] = {};
                                             GetDlgItemTextA(d, 100, t, sizeof t);
                                             montre = t;
                                           }),
                                           Mettre_texte(400, "12e"), Mettre_texte(502, "-3"), Appuyer(IDOK)});
  ASSERT_TRUE(f.Executer());
  EXPECT_EQ(montre, "0.1235");
  // Exact equality on purpose; a tolerance could hide a small rounding change.
  EXPECT_EQ(f.Lire_reel(1), 0.123456);
  EXPECT_EQ(f.Lire_reel(2), 2.5);
  EXPECT_EQ(f.Lire_entier(3), 7);
  // What was typed is read as typed.
  EXPECT_EQ(f.Lire_reel(4), 12.0);
  // Parts are counted from 1 among the values here, so part 2 is control 502. Changing it to -3
  // leaves its untouched neighbour at 1.5.
  EXPECT_EQ(f.Lire_reel_partie(5, 1), 1.5);
  EXPECT_EQ(f.Lire_reel_partie(5, 2), -3.0);
}

// The form is never run: fields can be read as soon as they are added. Reading a check box as an
// integer shows message 235 and returns 0, and the field itself is not altered.
TEST_F(Formulaire, Lecture_d_un_champ_d_un_autre_genre) {
  TDialogue_standard f(nullptr, "Genre");
  f.Ajouter_case("Active", true);
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_EQ(f.Lire_entier(1), 0);
  EXPECT_EQ(kelm_test::Dialogues_vus().back().texte, Message_numero(235));
  EXPECT_TRUE(f.Lire_case(1));
}

TEST_F(Formulaire, Modele_impossible_ne_vaut_pas_OK) {
  TDialogue_standard f(nullptr, "Double");
  f.Ajouter_entier("Premier", 4, 4, 0, 10);
  f.Ajouter_entier("Second", 5, 4, 0, 10);
  // Field 2 already has ID 200, so both edits now claim it.
  f.Champ(1)->identificateur = 200;  // the same ID twice: no template
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_FALSE(f.Executer());
  EXPECT_EQ(kelm_test::Dialogues_vus().size(), 1u) << "only the error box, no dialog";
  // Unlike after Escape, the read gives 0 and not the initial 4, although the next line shows that
  // 4 is still stored in the field.
  EXPECT_EQ(f.Lire_entier(1), 0) << "no value was accepted";
  EXPECT_EQ(f.Champ(1)->Partie(2), "4");
}

// Demander_entier adds the field, runs the form and reports whether it was accepted in one call,
// so the answers are queued before it. The result is then read with Entier.
TEST_F(Formulaire, Demander_entier_limite_la_longueur_saisie) {
  TDialogue_standard f(nullptr, "Nombre");
  LRESULT limite = 0;
  std::string montre;
  kelm_test::Attendre_dialogue("Nombre", {Appeler([&](HWND d) {
                                            limite = SendDlgItemMessageA(d, 100, EM_GETLIMITTEXT, 0, 0);
                                            char t[32] = {};
                                            GetDlgItemTextA(d, 100, t, sizeof t);
                                            montre = t;
                                          }),
                                          Mettre_texte(100, "7"), Appuyer(IDOK)});
  ASSERT_TRUE(f.Demander_entier("Divisions", 5, 1, 10));
  // The limit does not follow the range: 10 needs two characters, yet 11 are allowed, enough for
  // -2147483648.
  EXPECT_EQ(limite, 11);
  EXPECT_EQ(montre, "5");
  EXPECT_EQ(f.Entier(), 7);
  EXPECT_EQ(f.Champ(1)->largeur, 12);
}
