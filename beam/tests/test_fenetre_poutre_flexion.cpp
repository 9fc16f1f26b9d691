// The main window's save prompt, the material dialog and the section dialog,
// answered by the test driver.

#include "beam/fenetre_poutre_flexion.h"
#include "foundation/textes.h"
#include "foundation/tests/catalogue_et_reponses.h"

#include "test/dossier_temporaire.h"
#include "test/pilote.h"

#include <filesystem>

namespace {

using namespace kelm_test;

// Every test starts with a window marked as modified whose beam has two nodes, at 0 and 4, so the
// save prompt has something to ask about.
class Fenetre_flexion : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    // A fatal failure in the base set-up leaves that function alone, so it is tested here before
    // the window is built. TearDown then deletes a null pointer, which does nothing.
    if (HasFatalFailure()) return;
    // The backup file of the No answer is looked for in this temporary folder.
    installation.dossier_travail = dossier.chemin() + "/";
    fenetre = new TFenetre_poutre_flexion(nullptr);
    TPoutre_droite& p = *fenetre->poutre;
    p.noeuds.Ajouter(0);
    p.noeuds.Ajouter(4);
    fenetre->Document_modifie();
  }
  void TearDown() override {
    delete fenetre;
    Catalogue_reponses_et_application::TearDown();
  }

  kelm_test::Dossier_temporaire dossier{"kelm_fenetre_flexion"};
  TFenetre_poutre_flexion* fenetre = nullptr;
};

TEST_F(Fenetre_flexion, Oui_puis_enregistrement_annule_garde_la_poutre) {
  // Answers are queued before the call that opens the boxes. The empty file name plays the user
  // cancelling the save dialog after having said Yes.
  Attendre_boite_message(IDYES);
  Attendre_fichier_enregistrer("");
  EXPECT_FALSE(fenetre->Demander_sauvegarde());
  EXPECT_EQ(fenetre->poutre->noeuds.nombre, 2);
  EXPECT_TRUE(fenetre->Est_modifie());
}

TEST_F(Fenetre_flexion, Non_ecrit_la_poutre_en_fichier_de_secours_puis_la_vide) {
  Attendre_boite_message(IDNO);
  EXPECT_TRUE(fenetre->Demander_sauvegarde());
  EXPECT_EQ(fenetre->poutre->noeuds.nombre, 0);
  // No still leaves a copy on disk before the beam is emptied, and the copy's name does not become
  // the window's file name.
  EXPECT_TRUE(std::filesystem::exists(dossier / "$$$.fle"));
  EXPECT_TRUE(fenetre->Nom_fichier.empty());
}

TEST_F(Fenetre_flexion, Annuler_ne_change_rien) {
  Attendre_boite_message(IDCANCEL);
  EXPECT_FALSE(fenetre->Demander_sauvegarde());
  EXPECT_EQ(fenetre->poutre->noeuds.nombre, 2);
}

TEST_F(Fenetre_flexion, Dialogue_du_materiau_coupe_le_nom_et_convertit) {
  TMateriau m;
  m.nom = "Acier";
  m.Fixer_propriete(1, 2.1e11);
  m.Fixer_propriete(3, 8000);
  m.Fixer_propriete(5, 2.5e8);
  // The fields 200 and 400 are typed in MPa and stored in Pa: 205000 gives 2.05e11 and 355 gives
  // 3.55e8.
  Attendre_dialogue(Message_numero(631), {Mettre_texte(100, "Acier de construction S355"), Mettre_texte(200, "205000"),
                                          Mettre_texte(400, "355"), Appuyer(IDOK)});
  Definir_materiau(nullptr, false, m);
  // The name is cut to 20 characters.
  EXPECT_EQ(m.nom, "Acier de constructio");
  EXPECT_EQ(m.Propriete(1), 2.05e11);
  // No text is put in this property's field, so its value must come through the dialog unchanged.
  EXPECT_EQ(m.Propriete(3), 8000);
  EXPECT_EQ(m.Propriete(5), 3.55e8);
  Attendre_dialogue(Message_numero(631), {Mettre_texte(200, "1"), Appuyer(IDCANCEL)});
  Definir_materiau(nullptr, false, m);
  EXPECT_EQ(m.Propriete(1), 2.05e11);
}

TEST_F(Fenetre_flexion, Dialogue_de_section_t_retourne_et_section_saisie) {
  TSection t;
  Attendre_dialogue(Message_numero(1099), {Mettre_texte(100, "100"), Mettre_texte(200, "100"), Mettre_texte(300, "10"),
                                           Mettre_texte(400, "10"), Cocher(500), Appuyer(IDOK)});
  ASSERT_TRUE(Definir_section(nullptr, 9, t));
  EXPECT_EQ(t.orientation, 180);
  // In mm, the flange of 100 x 10 and the web of 10 x 90 have their centroid at (1000 * 5 + 900 *
  // 55) / 1900 = 28.684 from the flange face; the other fibre is at 100 - 28.684 = 71.316.
  EXPECT_NEAR(t.v_sup, 0.028684211, 1e-8);
  EXPECT_NEAR(t.v_inf, 0.071315789, 1e-8);

  TSection s;
  Attendre_dialogue(Message_numero(1071),
                    {Mettre_texte(300, "10"), Mettre_texte(400, "500"), Mettre_texte(500, "100"), Appuyer(IDOK)});
  ASSERT_TRUE(Definir_section(nullptr, 20, s));
  EXPECT_EQ(s.nom, "Quelconque");
  // The typed values are in cm: 10 cm2 is 1e-3 m2 and 500 cm4 is 5e-6 m4.
  EXPECT_NEAR(s.aire, 1e-3, 1e-15);
  EXPECT_NEAR(s.inertie, 5e-6, 1e-18);
  // Iz / W = 5 cm on both fibres.
  EXPECT_NEAR(s.v_sup, 0.05, 1e-15);
  EXPECT_NEAR(s.v_inf, 0.05, 1e-15);

  TSection refusee;
  Attendre_dialogue(Message_numero(1087), {Mettre_texte(100, "100"), Mettre_texte(200, "50"), Appuyer(IDOK)});
  // Pressing OK is not enough: these sizes are refused, and the caller learns it from the false
  // return.
  EXPECT_FALSE(Definir_section(nullptr, 2, refusee));
}

}  // namespace

namespace {

TEST_F(Fenetre_flexion, Liberer_la_fenetre_rend_toute_sa_memoire) {
  // The first window warms the caches of the texts and classes.
  for (int tour = 0; tour < 3; ++tour) {
    // Messages still pending from the previous turn are handled first, so that their memory does
    // not count in the starting level.
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    const SIZE_T avant = Octets_tas_en_usage();
    auto* f = new TFenetre_poutre_flexion(nullptr);
    ASSERT_NE(Application_courante->Creer_fenetre(f), nullptr);
    f->poutre->noeuds.Ajouter(0);
    f->poutre->noeuds.Ajouter(5);
    f->poutre->Construire();
    f->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    // The layer's own tables may keep a few bytes; a window's worth is
    // tens of kilobytes.
    if (tour == 2) {
      EXPECT_LE(Octets_tas_en_usage(), avant + 1024);
    }
  }
}

TEST_F(Fenetre_flexion, Un_calcul_et_ses_diagrammes_rendent_leur_memoire) {
  TPoutre_droite& p = *fenetre->poutre;
  auto* s = new TSection(1, 2);
  s->genre = 1;
  s->dimensions[0] = 0.1;
  s->Calculer();
  p.sections.Ajouter(s);
  p.liaisons.Ajouter(new TLiaison_flexion(1, 31));
  p.charges.Ajouter(TCharge_flexion::Create_nodale(2, -1000, 0));
  // One solve and one diagram run before the level is taken, so storage that stays with the beam
  // is already counted. The three repeats must then add nothing, with no tolerance.
  p.Resoudre();
  p.Calculer_graphe(560);
  const SIZE_T avant = Octets_tas_en_usage();
  for (int i = 0; i < 3; ++i) {
    p.Resoudre();
    p.Calculer_graphe(560);
  }
  EXPECT_TRUE(p.resultats_valides);
  EXPECT_LE(Octets_tas_en_usage(), avant);
}

}  // namespace
