// Combinations: their text, their entry form, the renumbering after load
// cases are deleted, the combinations dialog and the static studies.

#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/textes.h"
#include "model/structure/combinaisons.h"
#include "model/structure/dialogue_combinaisons.h"
#include "model/structure/structure.h"
#include "shell/fenetre_principale.h"

#include <gtest/gtest.h>

#include <vector>

using kelm_test::Appuyer;
using kelm_test::Mettre_texte;

namespace {

// Checks combinations of load cases from their terms up to the dialogs that edit them. Termes
// builds the list of cases and coefficients that most tests start from, and the expected results
// are often written in the same form. For a dialog, the test first registers the title and the
// actions with Attendre_dialogue, then makes the call that opens it, since that call returns only
// once the dialog is closed. Fenetre_comptee stands in for the main window and counts the changes
// reported to it. The static studies are rebuilt from a structure whose cases and combinations
// change between two calls.
TTermes Termes(std::initializer_list<std::pair<std::int32_t, double>> liste) {
  TTermes t;
  for (const auto& [cas, coefficient] : liste) {
    // The two arrays run in parallel and nombre is both the count and the next free index, so it
    // moves on only after both have been filled.
    t.cas[t.nombre] = cas;
    t.coefficient[t.nombre] = coefficient;
    ++t.nombre;
  }
  return t;
}

// Tests that need the fixture use this suite name. The others use TEST under different names,
// because GoogleTest does not allow TEST and TEST_F in the same suite.
class Combinaisons : public Catalogue_reponses_et_application {};

}  // namespace

TEST_F(Combinaisons, Texte_selon_les_termes) {
  struct Cas {
    std::int32_t numero;
    TTermes termes;
    std::string attendu;
  };
  // A coefficient of 1 is left out, but -1 is written as "- 1.00". A negative first term brings
  // its own leading space, hence the two spaces after the equals sign. A single term gives the
  // case name without its coefficient, and number 0 gives a fixed text whatever the terms.
  const Cas cas[] = {
      {2, Termes({{1, 1.0}, {3, -2.5}}), "Combinaison 2 = Cas 1 - 2.50 Cas 3"},
      {1, Termes({{1, 1.35}, {2, 1.5}}), "Combinaison 1 = 1.35 Cas 1 + 1.50 Cas 2"},
      {3, Termes({{2, -1.0}, {1, 1.0}}), "Combinaison 3 =  - 1.00 Cas 2 + Cas 1"},
      {4, Termes({{4, 1.8}}), "Cas de charges 4"},
      {0, Termes({{4, 1.0}}), Cp1252("Cas 0 : déplacements imposés seuls")},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TCombinaison(c.numero, c.termes).Texte(), c.attendu);
  }
}

TEST(Combinaison, Cas_simple_a_un_centieme_pres) {
  // 1.001 is 0.001 away from 1 and passes, while 1.02 is 0.02 away and fails. Two terms fail even
  // with coefficients of 1, except under number 0, which is accepted without regard to its terms.
  EXPECT_TRUE(TCombinaison(3, Termes({{2, 1.001}})).Est_cas_simple());
  EXPECT_FALSE(TCombinaison(3, Termes({{2, 1.02}})).Est_cas_simple());
  EXPECT_FALSE(TCombinaison(3, Termes({{2, 1.0}, {1, 1.0}})).Est_cas_simple());
  EXPECT_TRUE(TCombinaison(0, Termes({{2, 1.0}, {1, 1.0}})).Est_cas_simple());
}

TEST_F(Combinaisons, Saisie_garde_les_lignes_valables) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<std::string, std::string>> lignes;  // case, coefficient
    bool accepte;
    TTermes attendu;
  };
  // A lone case at 1.00005 is refused as being the case itself, while 1.001 is far enough from 1.
  // A row with case 0 or a coefficient of 0.01 is dropped without refusing the others, and -0.5 is
  // kept, so size counts and not sign. The rows left keep the order in which they were typed.
  const Cas cas[] = {
      {"un_cas_a_1.00005", {{"1", "1.00005"}}, false, {}},
      {"un_cas_a_1.001", {{"1", "1.001"}}, true, Termes({{1, 1.001}})},
      {"cas_0_et_coefficient_0.01_ignores",
       {{"0", "2"}, {"2", "0.01"}, {"3", "1.5"}, {"2", "-0.5"}},
       true,
       Termes({{3, 1.5}, {2, -0.5}})},
      {"rien_de_valable", {{"0", "2"}, {"1", "0"}}, false, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TCombinaisons combinaisons;
    std::vector<kelm_test::Action_dialogue> actions;
    for (std::size_t i = 0; i < c.lignes.size(); ++i) {
      // Row i has its case in control 200 * i + 100 and its coefficient in 200 * i + 200, so the
      // second row uses 300 and 400.
      actions.push_back(Mettre_texte(static_cast<int>(200 * i + 100), c.lignes[i].first));
      actions.push_back(Mettre_texte(static_cast<int>(200 * i + 200), c.lignes[i].second));
    }
    actions.push_back(Appuyer(IDOK));
    kelm_test::Attendre_dialogue("Nouvelle combinaison", actions);
    // The last argument is the combination to edit, 0 asking for a new one. The title awaited
    // above depends on it.
    EXPECT_EQ(combinaisons.Saisir(nullptr, true, 3, 0), c.accepte);
    ASSERT_EQ(combinaisons.nombre, c.accepte ? 1 : 0);
    // After a refusal the list is empty, so there is no combination 1 to look at.
    if (!c.accepte) continue;
    const TTermes& t = combinaisons.Combinaison(1)->Termes;
    ASSERT_EQ(t.nombre, c.attendu.nombre);
    for (std::int32_t j = 0; j < t.nombre; ++j) {
      EXPECT_EQ(t.cas[j], c.attendu.cas[j]);
      EXPECT_DOUBLE_EQ(t.coefficient[j], c.attendu.coefficient[j]);
    }
  }
}

TEST_F(Combinaisons, Saisie_modifie_et_annulation_ne_change_rien) {
  TCombinaisons combinaisons;
  combinaisons.Ajouter(new TCombinaison(0, Termes({{1, 1.35}, {2, 1.5}})));
  // Control 200 is the coefficient of the first row. The second row is not touched and must come
  // back as 1.5, which shows that the dialog was filled from the existing combination.
  kelm_test::Attendre_dialogue(Cp1252("Combinaison n°  1"), {Mettre_texte(200, "1.2"), Appuyer(IDOK)});
  EXPECT_TRUE(combinaisons.Saisir(nullptr, true, 2, 1));
  EXPECT_DOUBLE_EQ(combinaisons.Combinaison(1)->Coefficient(1), 1.2);
  EXPECT_DOUBLE_EQ(combinaisons.Combinaison(1)->Coefficient(2), 1.5);
  kelm_test::Attendre_dialogue("Combinaison", {Mettre_texte(200, "3"), Appuyer(IDCANCEL)});
  EXPECT_FALSE(combinaisons.Saisir(nullptr, true, 2, 1));
  // The value is still the 1.2 accepted before, not the 3 typed ahead of Cancel.
  EXPECT_DOUBLE_EQ(combinaisons.Combinaison(1)->Coefficient(1), 1.2);
}

TEST(Combinaisons_liste, Retirer_cas_renumerote_et_supprime) {
  TCombinaisons combinaisons;
  combinaisons.Ajouter(new TCombinaison(0, Termes({{1, 1.35}, {2, 1.5}})));
  combinaisons.Ajouter(new TCombinaison(0, Termes({{2, 1.0}, {3, 2.0}})));
  combinaisons.Ajouter(new TCombinaison(0, Termes({{2, 1.5}})));
  combinaisons.Ajouter(new TCombinaison(0, Termes({{3, 0.9}, {1, 1.1}})));
  // The list gives the new number of each old case, 0 meaning deleted: case 1 stays, case 2 goes
  // and case 3 becomes 2. The third combination had only case 2 and disappears with it, while the
  // fourth keeps its terms in order, now on cases 2 and 1.
  combinaisons.Retirer_cas({1, 0, 2});
  ASSERT_EQ(combinaisons.nombre, 3);
  const std::vector<std::vector<std::pair<std::int32_t, double>>> attendu = {
      {{1, 1.35}}, {{2, 2.0}}, {{2, 0.9}, {1, 1.1}}};
  for (std::int32_t i = 1; i <= 3; ++i) {
    const TCombinaison* c = combinaisons.Combinaison(i);
    const auto& termes = attendu[static_cast<std::size_t>(i - 1)];
    ASSERT_EQ(c->Termes.nombre, static_cast<std::int32_t>(termes.size()));
    for (std::size_t j = 0; j < termes.size(); ++j) {
      EXPECT_EQ(c->Cas(static_cast<std::int32_t>(j) + 1), termes[j].first);
      EXPECT_DOUBLE_EQ(c->Coefficient(static_cast<std::int32_t>(j) + 1), termes[j].second);
    }
  }
}

TEST(Etudes_statiques, Cas_puis_combinaisons) {
  TStructure structure;
  structure.Nombre_de_cas = 2;
  structure.Combinaisons->Ajouter(new TCombinaison(0, Termes({{1, 1.35}, {2, 1.5}})));
  TEtudes_statiques& etudes = *structure.Etudes;
  EXPECT_TRUE(etudes.Vide());
  // The studies come from the cases and combinations held at the time of the call, so both are set
  // first. Two cases and one combination make three studies.
  etudes.Initialiser(false);
  ASSERT_EQ(etudes.nombre, 3);
  EXPECT_FALSE(etudes.Etude_unique());
  EXPECT_EQ(etudes.Etude(2)->Numero, 2);
  EXPECT_EQ(etudes.Etude(2)->Cas(1), 2);
  // Combinations follow the cases, and Numero starts again at 1 for them: study 3 is combination
  // 1. A position in the list is therefore not a study's number.
  EXPECT_EQ(etudes.Etude(3)->Numero, 1);
  EXPECT_DOUBLE_EQ(etudes.Etude(3)->Coefficient(2), 1.5);
  EXPECT_EQ(etudes.Etude(0)->Termes.nombre, 0);
  etudes.Marquer_etude(0);
  etudes.Marquer_etude(3);
  EXPECT_TRUE(etudes.Etude(3)->Marque);
  structure.Nombre_de_cas = 0;
  structure.Combinaisons->Vider();
  // With true the list starts at study 0, which has no terms, so it is not empty even without
  // cases or combinations. With false that study could be reached but was not counted.
  etudes.Initialiser(true);
  EXPECT_EQ(etudes.Premier_indice, 0);
  EXPECT_FALSE(etudes.Vide());
  // Study 0 was marked before the rebuild and is no longer marked after it.
  EXPECT_FALSE(etudes.Etude(0)->Marque);
}

namespace {

class Fenetre_comptee : public TFenetre_principale {
 public:
  Fenetre_comptee() : TFenetre_principale(nullptr, "essai", 400, 300) {}
  // Replaces the window's own handling with a counter, so a test can tell whether the dialog
  // reported a change and how many times.
  void Document_modifie() override { ++modifications; }
  std::int32_t modifications = 0;
};

}  // namespace

TEST_F(Combinaisons, Dialogue_ajoute_supprime_puis_valide) {
  TStructure structure;
  structure.Nombre_de_cas = 2;
  structure.Combinaisons->Ajouter(new TCombinaison(0, Termes({{1, 1.35}, {2, 1.5}})));
  structure.Combinaisons->Ajouter(new TCombinaison(0, Termes({{2, 0.8}})));
  Fenetre_comptee principale;
  std::vector<std::string> lignes;
  kelm_test::Attendre_dialogue(
      "Combinaisons de charges",
      {kelm_test::Choisir_ligne(81, 0), Appuyer(33), Appuyer(32), kelm_test::Appeler([&](HWND d) {
         const int n = static_cast<int>(SendDlgItemMessageA(d, 81, LB_GETCOUNT, 0, 0));
         for (int i = 0; i < n; ++i) {
           char t[128] = {};
           SendDlgItemMessageA(d, 81, LB_GETTEXT, i, reinterpret_cast<LPARAM>(t));
           lignes.emplace_back(t);
         }
         // The combination just added becomes the selected line, at index 1 once the first one has
         // been deleted.
         EXPECT_EQ(SendDlgItemMessageA(d, 81, LB_GETCURSEL, 0, 0), 1);
       }),
       Appuyer(IDOK)});
  // This answer must be registered before Executer too, since button 32 opens the second dialog
  // while the first is still running. It enters -1 times case 2 and 2 times case 1.
  kelm_test::Attendre_dialogue("Nouvelle combinaison", {Mettre_texte(100, "2"), Mettre_texte(200, "-1"),
                                                        Mettre_texte(300, "1"), Mettre_texte(400, "2"), Appuyer(IDOK)});
  auto* dialogue = new TDialogue_combinaisons(&principale, &structure);
  EXPECT_EQ(dialogue->Executer(), IDOK);
  dialogue->Liberer();
  EXPECT_EQ(lignes, (std::vector<std::string>{"Cas de charges 2", "Combinaison 2 =  - 1.00 Cas 2 + 2.00 Cas 1"}));
  ASSERT_EQ(structure.Combinaisons->nombre, 2);
  EXPECT_EQ(structure.Combinaisons->Combinaison(1)->Cas(1), 2);
  EXPECT_DOUBLE_EQ(structure.Combinaisons->Combinaison(2)->Coefficient(1), -1);
  // A deletion and an addition validated together are reported as one change.
  EXPECT_EQ(principale.modifications, 1);
}

TEST_F(Combinaisons, Dialogue_annule_garde_les_combinaisons) {
  TStructure structure;
  structure.Nombre_de_cas = 2;
  structure.Combinaisons->Ajouter(new TCombinaison(0, Termes({{1, 1.35}, {2, 1.5}})));
  Fenetre_comptee principale;
  kelm_test::Attendre_dialogue("Combinaisons de charges", {Appuyer(33), Appuyer(IDCANCEL)});
  auto* dialogue = new TDialogue_combinaisons(&principale, &structure);
  EXPECT_EQ(dialogue->Executer(), IDCANCEL);
  dialogue->Liberer();
  // The deletion made in the dialog does not reach the structure when Cancel closes it, and no
  // change is reported.
  EXPECT_EQ(structure.Combinaisons->nombre, 1);
  EXPECT_EQ(principale.modifications, 0);
}

// OK on the combinations as they were leaves the model unmodified, so the
// results computed from it stay.
TEST_F(Combinaisons, Dialogue_valide_sans_changement_ne_modifie_pas) {
  TStructure structure;
  structure.Nombre_de_cas = 2;
  structure.Combinaisons->Ajouter(new TCombinaison(0, Termes({{1, 1.35}, {2, 1.5}})));
  Fenetre_comptee principale;
  kelm_test::Attendre_dialogue("Combinaisons de charges", {Appuyer(IDOK)});
  auto* dialogue = new TDialogue_combinaisons(&principale, &structure);
  EXPECT_EQ(dialogue->Executer(), IDOK);
  dialogue->Liberer();
  ASSERT_EQ(structure.Combinaisons->nombre, 1);
  EXPECT_DOUBLE_EQ(structure.Combinaisons->Combinaison(1)->Coefficient(2), 1.5);
  EXPECT_EQ(principale.modifications, 0);
}
