// The shared commands of the plane module windows, sent as menu commands
// to a window with a plane drawing.

#include "plane/app/fenetres/fenetre_structure_plane.h"

#include "foundation/unites.h"
#include "module_plan_essai.h"
#include "model/maillage/grandeur_elements.h"
#include "model/structure/symetries.h"
#include "plane/engine/tests/outils_plan.h"
#include "plane/app/fenetres/dessin_structure_plane.h"
#include "plane/engine/resultats_nodaux.h"
#include "shell/tests/dessin_essai.h"
#include "test/dossier_temporaire.h"
#include "test/reponses_dialogues.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using namespace essai_plan;

namespace {

// The node block "lignes" of a static result file, read into the store.
bool Lire_elasticite(TStructure_plane& s, const std::string& nom, const std::string& lignes) {
  // The unnamed stream closes at the end of the statement, which puts the rows on disk before the
  // read. A failed open or read returns false and skips the closing of the store.
  std::ofstream(nom) << lignes;
  TFichier_texte f;
  if (!f.Ouvrir_lecture(nom) || !s.Resultats_nodaux->Lire_elasticite(f)) return false;
  s.Resultats_nodaux->Fermer();
  return true;
}

}  // namespace

// One menu command switches a symmetry plane on and then off again. The first 503 puts plane 41 at
// coordinate 0 and marks the model modified; the second leaves no plane at all. 501 must then act
// on plane 42 alone.
TEST_F(Fenetre_plan, Plan_de_symetrie_bascule_deux_fois) {
  TSymetries& S = *module->Structure->Symetries;
  ASSERT_FALSE(S.Active(41));
  Commande(503);
  EXPECT_TRUE(S.Active(41));
  EXPECT_EQ(S.Coordonnee(41), 0);
  EXPECT_TRUE(module->Modifie);
  Commande(503);
  EXPECT_FALSE(S.Active(41));
  EXPECT_FALSE(S.Existe());
  Commande(501);
  EXPECT_TRUE(S.Active(42));
  EXPECT_FALSE(S.Active(41));
}

TEST_F(Fenetre_plan, Quantite_choisie_en_isovaleurs) {
  TStructure_plane& s = *module->Structure;
  Grille g(s, 10, 1, 1, 0, 0, 1, 1);
  // The third column holds 3e6, 2e6, 1e6 and 4e6 at the four nodes. Quantity 382 reads that
  // column, hence the maximum 4e6 and minimum 1e6 below; the fourth column would give 2e6 and 0.
  ASSERT_TRUE(Lire_elasticite(s, dossier.chemin() + "/r.E1",
                              "0 0 3e6 1e6 0 0 0\n0 0 2e6 1e6 0 0 0\n0 0 1e6 0 0 0 0\n0 0 4e6 2e6 0 0 0\n"));
  // The representation is chosen first, then the quantity to show in it; choosing the quantity is
  // what brings the drawing to mode 20.
  Commande(331);
  EXPECT_EQ(module->Dessin_plan()->Representation, TDessin_structure_plane::isolignes);
  Commande(382);
  EXPECT_EQ(s.grandeurs->code_grandeur, 382);
  EXPECT_EQ(module->Dessin->Mode, 20);
  EXPECT_DOUBLE_EQ(s.grandeurs->maximum, 4e6);
  EXPECT_DOUBLE_EQ(s.grandeurs->minimum, 1e6);
  // 374 and 384 are no quantities: the picture stays.
  Commande(661);
  EXPECT_EQ(module->Dessin->Mode, 24);
  // The drawing now stands in mode 24 and not in the 20 that an accepted quantity gave, so a code
  // wrongly taken as a quantity would show in the mode as well as in code_grandeur.
  for (std::int32_t c : {374, 384}) {
    Commande(c);
    EXPECT_EQ(module->Dessin->Mode, 24) << c;
    EXPECT_EQ(s.grandeurs->code_grandeur, 382) << c;
  }
  EXPECT_FALSE(TFenetre_structure_plane::Code_isovaleur(374));
  EXPECT_TRUE(TFenetre_structure_plane::Code_isovaleur(392));
}

TEST_F(Fenetre_plan, Parametres_des_modes_propres) {
  TParametres_analyse_modale& p = *module->Structure->Parametres_modaux;
  using A = kelm_test::Action_dialogue;
  A nombre;
  nombre.genre = A::Genre::Texte, nombre.identifiant = 100, nombre.texte = "7";
  A ok;
  ok.genre = A::Genre::Appuyer, ok.identifiant = IDOK;
  // The answers are queued before the call because Parametres_modes_propres returns only when its
  // dialog has closed.
  kelm_test::Attendre_dialogue({}, {nombre, ok});
  EXPECT_TRUE(module->Parametres_modes_propres());
  EXPECT_EQ(p.Nombre, 7);
  EXPECT_TRUE(module->Modifie);
  A annuler;
  annuler.genre = A::Genre::Appuyer, annuler.identifiant = IDCANCEL;
  nombre.texte = "9";
  kelm_test::Attendre_dialogue({}, {nombre, annuler});
  // The 9 was typed before Cancel, so the count staying at 7 shows that the fields reach the
  // parameters only on OK.
  EXPECT_FALSE(module->Parametres_modes_propres());
  EXPECT_EQ(p.Nombre, 7);
  // Confirmed unchanged: the saved model and its static results stay valid.
  module->Modifie = false;
  kelm_test::Attendre_dialogue({}, {ok});
  EXPECT_TRUE(module->Parametres_modes_propres());
  EXPECT_FALSE(module->Modifie);
}

// The scale a quantity's round-off is judged against: the largest of its
// kind (a shear stress of a uniaxial state is zero against the normal one).
TEST_F(Fenetre_plan, Echelle_d_une_grandeur_selon_son_genre) {
  TStructure_plane& s = *module->Structure;
  Grille g(s, 10, 1, 1, 0, 0, 1, 1);
  ASSERT_TRUE(Lire_elasticite(s, dossier.chemin() + "/u.E1",
                              "1e-3 -2e-3 1e6 0 0 0 0\n0 0 1e6 0 1e-12 0 0\n0 0 -3e5 0 0 0 0\n0 0 1e6 0 0 0 0\n"));
  // The file is in SI values while the scales come in the user's units, so the expected figures
  // are divided by these factors.
  const double fc = Unites->Facteur_contrainte(), fl = Unites->Facteur_longueur();
  struct Cas {
    std::int32_t code;
    double echelle;
  };
  // The largest stress in the rows is 1e6 and the largest displacement is 2e-3, taken by magnitude
  // from the -2e-3 of the first row. The tolerance is relative: for the two codes expected at 0 it
  // is 0 too, and only an exact zero passes.
  for (const Cas c :
       {Cas{364, 1e6 / fc}, Cas{367, 1e6 / fc}, Cas{369, 2e-3 / fl}, Cas{371, 2e-3 / fl}, Cas{385, 0}, Cas{378, 0}})
    EXPECT_NEAR(s.Resultats_nodaux->Echelle_modele(c.code), c.echelle, 1e-9 * c.echelle) << c.code;
}

// Thickness and material dialogs: only a change marks the model modified,
// whose save before the next run would erase its results.
TEST_F(Fenetre_plan, Epaisseur_et_materiau_inchanges_gardent_le_modele) {
  TStructure_plane& s = *module->Structure;
  Grille g(s, 10, 1, 1, 0, 0, 1, 1);
  using A = kelm_test::Action_dialogue;
  A ok, annuler, epaisseur;
  ok.genre = A::Genre::Appuyer, ok.identifiant = IDOK;
  annuler.genre = A::Genre::Appuyer, annuler.identifiant = IDCANCEL;
  epaisseur.genre = A::Genre::Texte, epaisseur.identifiant = 100, epaisseur.texte = "0.5";
  struct Cas {
    bool materiau;
    std::vector<A> actions;
    bool modifie;
  };
  // The cases share one model and run in order. The third really changes the thickness to 0.5, and
  // the later ones leave it there for the check after the loop. Cancel and a plain OK must both
  // leave the flag down.
  for (const Cas& c : {Cas{false, {ok}, false}, Cas{false, {annuler}, false}, Cas{false, {epaisseur, ok}, true},
                       Cas{true, {ok}, false}, Cas{true, {annuler}, false}}) {
    SCOPED_TRACE(testing::Message() << c.materiau << " " << c.actions.size() << " " << c.modifie);
    // The flag is lowered for each case; otherwise the one case that raises it would spoil those
    // after it.
    module->Modifie = false;
    kelm_test::Attendre_dialogue({}, c.actions);
    if (c.materiau) module->Modifier_materiau(false);
    else module->Modifier_epaisseur();
    EXPECT_EQ(module->Modifie, c.modifie);
  }
  // The thickness table is indexed by the element's thickness attribute, not by the element
  // number.
  EXPECT_DOUBLE_EQ(s.epaisseurs[s.elements->Element(1)->attribut_epaisseur], 0.5);
}

// The method choice goes to the method; the kind stays vibration modes.
TEST_F(Fenetre_plan, Choix_de_la_methode_des_modes_propres) {
  TParametres_analyse_modale& p = *module->Structure->Parametres_modaux;
  ASSERT_EQ(p.Nature, TParametres_analyse_modale::modes_propres);
  struct Cas {
    std::int32_t methode, bouton_coche, bouton_choisi, methode_lue;
  };
  // Each case starts from one method, checks that its button is ticked on opening, ticks another
  // and reads the result. With Cas{1, 401, 402, 2}, method 1 shows 401 ticked and choosing 402
  // stores 2. The last case confirms the method already set.
  for (const Cas c : {Cas{1, 401, 402, 2}, Cas{2, 402, 401, 1}, Cas{2, 402, 402, 2}}) {
    p.Methode = c.methode;
    // Filled by the callback while the dialog is open, since the button no longer exists once the
    // call below returns. Starting at 0 makes a callback that did not run fail the check.
    LRESULT coche = 0;
    kelm_test::Attendre_dialogue(
        {}, {kelm_test::Appeler([&](HWND d) { coche = SendDlgItemMessageA(d, c.bouton_coche, BM_GETCHECK, 0, 0); }),
             kelm_test::Cocher(c.bouton_choisi, 1), kelm_test::Appuyer(IDOK)});
    EXPECT_TRUE(module->Parametres_modes_propres());
    EXPECT_EQ(coche, 1) << c.methode;
    EXPECT_EQ(p.Methode, c.methode_lue) << c.methode;
    EXPECT_EQ(p.Nature, TParametres_analyse_modale::modes_propres) << c.methode;
  }
}
