// The frame geometry window's commands, the problem-type and view dialogs,
// and the releases and materials palettes on a small frame.

#include "frame/modelling/fenetre_geometrie_ossature.h"
#include "frame/modelling/probleme_et_repere.h"
#include "frame/modelling/relaxations_materiaux.h"

#include "frame/modelling/tests/geometrie_ossature_essai.h"

#include "foundation/controles.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "model/ossature/ressorts.h"
#include "model/structure/symetries.h"
#include "shell/repere.h"
#include "test/reponses_dialogues.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

using kelm_test::Appeler;
using kelm_test::Appuyer;
using kelm_test::Attendre_dialogue;
using kelm_test::Cocher;
using kelm_test::Mettre_texte;

// Sends commands straight to the geometry window, without going through the message queue, and
// reads back the drawing mode they leave.
class Fenetre_geometrie : public Geometrie_ossature {
 protected:
  // The result the command leaves: 1 when no level handled it.
  LRESULT Commande(std::int32_t c) {
    // Result starts at 0, so a 1 on return was written while the command was being handled.
    TMessage_fenetre m{WM_COMMAND, static_cast<WPARAM>(c), 0, 0};
    geometrie->Executer_commande(m);
    return m.Result;
  }
  std::int32_t Mode() const { return geometrie->Dessin->Mode; }
};

// The tolerance absorbs the round-off of axes computed by rotation, where a cosine of 90 degrees
// is not exactly zero.
void Axe(const double (&a)[3], double x, double y, double z) {
  EXPECT_NEAR(a[0], x, 1e-12);
  EXPECT_NEAR(a[1], y, 1e-12);
  EXPECT_NEAR(a[2], z, 1e-12);
}

}  // namespace

TEST_F(Fenetre_geometrie, Commandes_de_modes) {
  Noeud(0, 0);
  Creer_geometrie();
  // Each pair is a command and the drawing mode it must leave. The last pair, 477 and 5, also sets
  // the mode that the check after command 187 relies on.
  const std::pair<std::int32_t, std::int32_t> cas[] = {{181, 60}, {182, 61}, {183, 62}, {184, 63}, {185, 64}, {186, 65},
                                                       {188, 10}, {190, 8},  {192, 13}, {474, 7},  {476, 6},  {477, 5}};
  for (auto [commande, mode] : cas) {
    Commande(commande);
    EXPECT_EQ(Mode(), mode) << commande;
  }
  // 187 belongs to the main window above: here it reaches the base, which
  // does not know it.
  EXPECT_EQ(Commande(187), 1);
  // Still the mode left by 477: an unknown command must not disturb it.
  EXPECT_EQ(Mode(), 5);
  EXPECT_EQ(Commande(182), 0);
}

TEST_F(Fenetre_geometrie, Palette_ouverte_seulement_avec_des_noeuds) {
  Creer_geometrie();
  // Starts from a known mode, so that a 530 which does nothing shows as mode 5 and one that works
  // shows as 65.
  Commande(477);
  Commande(530);
  EXPECT_EQ(Mode(), 5);
  EXPECT_FALSE(IsWindowVisible(geometrie->Menu_noeuds_poutres->handle));
  Noeud(0, 0);
  Commande(530);
  EXPECT_EQ(Mode(), 65);
  EXPECT_TRUE(IsWindowVisible(geometrie->Menu_noeuds_poutres->handle));
}

TEST_F(Fenetre_geometrie, Repere_local_par_un_angle_dans_un_portique_plan) {
  Noeud(0, 0);
  Noeud(3, 0);
  // Node 1 lies on the symmetry plane x = 0: it gets no frame.
  ossature.Symetries->Fixer(43, 1, 0);
  Creer_geometrie();
  unites.Fixer_angle(2);
  // Answers are prepared before the command, in the order the dialogs open, because the command
  // returns only once they are closed.
  Attendre_dialogue(Message_numero(1344), {Cocher(203), Appuyer(IDOK)});
  Attendre_dialogue(Message_numero(1927), {Mettre_texte(100, "90"), Appuyer(IDOK)});
  // Both nodes are designated, yet a single frame is expected, on node 2.
  Cliquer({N(1), N(2)});
  Commande(442);
  ASSERT_EQ(ossature.Reperes->nombre, 1);
  const TChangement_repere& r = *ossature.Reperes->Repere(1);
  EXPECT_EQ(r.Noeud, 2);
  // A turn of 90 degrees carries x onto (0, 1, 0) and y onto (-1, 0, 0).
  Axe(r.Axe_x, 0, 1, 0);
  Axe(r.Axe_y, -1, 0, 0);
  EXPECT_TRUE(geometrie->Est_modifie());

  // Deleting it by designation.
  geometrie->Marquer_enregistre();
  Cliquer({N(2)});
  Commande(443);
  EXPECT_EQ(ossature.Reperes->nombre, 0);
  EXPECT_TRUE(geometrie->Est_modifie());
}

TEST_F(Fenetre_geometrie, Axes_paralleles_dans_l_espace_n_ajoutent_rien) {
  Noeud(0, 0, 0);
  Noeud(1, 0, 0);
  Creer_geometrie(TOssature::portique_spatial);
  const std::string titre = Cp1252("Paramètres directeurs de la direction");
  // Both axes get the same answers, hence the same direction. Two parallel axes define no plane,
  // so no frame can be built from them and the model must stay unmodified.
  for (int axe = 0; axe < 2; ++axe) {
    Attendre_dialogue(Message_numero(1344), {Cocher(202), Appuyer(IDOK)});
    Attendre_dialogue(titre, {Mettre_texte(100, "2"), Appuyer(IDOK)});
  }
  Commande(442);
  EXPECT_EQ(ossature.Reperes->nombre, 0);
  EXPECT_FALSE(geometrie->Est_modifie());
}

// With the English catalogue the direction's components are asked for in
// English.
TEST_F(Fenetre_geometrie, Composantes_de_la_direction_en_anglais) {
  installation.bibliotheque_messages = LoadLibraryA("messang6.dll");
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  Noeud(0, 0, 0);
  Noeud(1, 0, 0);
  Creer_geometrie(TOssature::portique_spatial);
  for (int axe = 0; axe < 2; ++axe) {
    Attendre_dialogue(Message_numero(1344), {Cocher(202), Appuyer(IDOK)});
    // The title is written out rather than looked up, so the test does not depend on the catalogue
    // to say what the English text is.
    Attendre_dialogue("Components of the direction", {Mettre_texte(100, "2"), Appuyer(IDOK)});
  }
  Commande(442);
  EXPECT_EQ(ossature.Reperes->nombre, 0);
}

TEST_F(Fenetre_geometrie, Recherche_par_numero_ne_modifie_rien) {
  Poutre({0, 0, 0}, {2, 0, 0});
  Creer_geometrie();
  Attendre_dialogue(Message_numero(794), {Mettre_texte(100, "2"), Appuyer(IDOK)});
  Commande(473);
  Attendre_dialogue(Message_numero(796), {Mettre_texte(100, "1"), Appuyer(IDOK)});
  Commande(475);
  EXPECT_FALSE(geometrie->Est_modifie());
  // One dialog for each search and no other. The assertion also protects the indexing below from
  // an empty list.
  ASSERT_EQ(kelm_test::Dialogues_vus().size(), 2u);
  EXPECT_EQ(kelm_test::Dialogues_vus()[0].reponse, IDOK);
}

// ---------------------------------------------------------------- dialogs

TEST_F(Fenetre_geometrie, Type_de_probleme_annule_reste_nul_ok_seul_donne_7) {
  Creer_geometrie();
  // Cancel must return false and leave the type at 0; the same dialog accepted without a choice
  // then gives 7.
  Attendre_dialogue(Message_numero(982), {Appuyer(IDCANCEL)});
  EXPECT_FALSE(geometrie->Choisir_probleme());
  EXPECT_EQ(ossature.Type_de_probleme, 0);
  Attendre_dialogue(Message_numero(982), {Appuyer(IDOK)});
  EXPECT_TRUE(geometrie->Choisir_probleme());
  EXPECT_EQ(ossature.Type_de_probleme, 7);
  for (std::int32_t b : {52, 53}) {
    Attendre_dialogue(Message_numero(982), {Appuyer(b), Appuyer(IDOK)});
    EXPECT_TRUE(geometrie->Choisir_probleme());
    // The button number fixes the type: 52 gives 8 and 53 gives 9.
    EXPECT_EQ(ossature.Type_de_probleme, b - 44);
  }
}

TEST_F(Fenetre_geometrie, Angles_de_vue_lus_bornes_et_gardes_au_seul_ok) {
  Creer_geometrie(TOssature::portique_spatial);
  TRepere& repere = *geometrie->Dessin->Repere;
  repere.Orienter(10, 20);
  // Filled by the steps below while the dialog is open and checked after it has closed.
  std::int32_t apres_saisie[2] = {}, barre_saisie = 0, barres_defaut[2] = {};
  auto* d = new TMenu_repere(geometrie);
  auto saisie = [&](HWND h) {
    // Typed text reaches the dialog as a change of the edit.
    SetDlgItemTextA(h, 102, "250");
    // Setting the text from code clears the edit's modified flag, so it is raised by hand before
    // the change is notified.
    SendDlgItemMessageA(h, 102, EM_SETMODIFY, TRUE, 0);
    SendMessageA(h, WM_COMMAND, MAKEWPARAM(102, EN_CHANGE), reinterpret_cast<LPARAM>(GetDlgItem(h, 102)));
    apres_saisie[0] = d->Angle_1;
    apres_saisie[1] = d->Angle_2;
    barre_saisie = d->Barre_1->Position();
  };
  // Captures the pointer d by reference, so it reads the second dialog, created after this
  // function is defined.
  auto defaut = [&](HWND) {
    barres_defaut[0] = d->Barre_1->Position();
    barres_defaut[1] = d->Barre_2->Position();
  };
  // A refused OK then Cancel leave the view as it was.
  Attendre_dialogue(Message_numero(133), {Appeler(saisie), Appuyer(IDOK), Appuyer(IDCANCEL)});
  // The refused OK raises a message box; its answer has to be ready before Executer starts, or the
  // dialog would wait on it.
  kelm_test::Attendre_boite_message(IDOK);
  d->Executer();
  // The typed 250 is held at 180, and the bar stands 180 above the angle, at 360. The second angle
  // keeps the 20 it took from the view.
  EXPECT_EQ(apres_saisie[0], 180);
  EXPECT_EQ(apres_saisie[1], 20);
  EXPECT_EQ(barre_saisie, 360);
  EXPECT_DOUBLE_EQ(repere.Angle_1, 10);
  EXPECT_DOUBLE_EQ(repere.Angle_2, 20);
  d->Liberer();

  d = new TMenu_repere(geometrie);
  // Button 120 puts both angles at 30, so both bars stand at 30 + 180 = 210. This time OK carries
  // the angles into the view.
  Attendre_dialogue(Message_numero(133), {Appuyer(120), Appeler(defaut), Appuyer(IDOK)});
  d->Executer();
  EXPECT_EQ(barres_defaut[0], 210);
  EXPECT_EQ(barres_defaut[1], 210);
  EXPECT_DOUBLE_EQ(repere.Angle_1, 30);
  EXPECT_DOUBLE_EQ(repere.Angle_2, 30);
  d->Liberer();
}

// ---------------------------------------------------------------- palettes

TEST_F(Fenetre_geometrie, Relaxations_selon_l_extremite_designee) {
  struct Cas {
    const char* nom;
    std::int32_t bouton;
    std::int32_t extremite;  // 1 node i, 2 node j, 0 cancelled
    std::uint8_t code;
  };
  // The same button gives a different code according to the end designated: button 3 leaves 7 at
  // node i and 9 at node j. The last row has no node either, but its button acts on the beam as a
  // whole and leaves 2.
  const Cas cas[] = {{"rotule_en_i", 3, 1, 7}, {"rotule_en_j", 3, 2, 9}, {"axe_y_en_i", 4, 1, 3},
                     {"axe_z_en_i", 6, 1, 5},  {"annule", 6, 0, 11},     {"rotules", 2, 0, 2}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The window of the previous turn is released before the model it shows is erased. On the
    // first turn there is none yet.
    if (geometrie) geometrie->Liberer();
    ossature.Effacer();
    Poutre({0, 0, 0}, {3, 0, 0});
    Creer_geometrie(TOssature::portique_spatial);
    auto* palette = new TMenu_relaxations(geometrie);
    ASSERT_TRUE(palette->Creer_fenetre());
    // Leaving out the node is what cancels a command that needs an end.
    if (c.extremite == 0) Cliquer({P(1)});
    else Cliquer({P(1), N(c.extremite)});
    palette->Executer_commande(c.bouton);
    EXPECT_EQ(ossature.Poutres->Poutre(1)->Liaison, c.code);
    EXPECT_TRUE(geometrie->Est_modifie());
  }
}

TEST_F(Fenetre_geometrie, Boutons_de_relaxation_selon_le_type) {
  struct Cas {
    std::int32_t type;
    bool actifs[7];
  };
  // One flag for each button, from 1 to 7. The plane frame keeps the first three, the space frame
  // has them all, and the floor adds 6 and 7 to the first three.
  const Cas cas[] = {{TOssature::portique_plan, {true, true, true, false, false, false, false}},
                     {TOssature::portique_spatial, {true, true, true, true, true, true, true}},
                     {TOssature::plancher, {true, true, true, false, false, true, true}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    if (geometrie) geometrie->Liberer();
    Creer_geometrie(c.type);
    auto* palette = new TMenu_relaxations(geometrie);
    ASSERT_TRUE(palette->Creer_fenetre());
    palette->Activer_boutons();
    for (std::int32_t b = 1; b <= 7; ++b) EXPECT_EQ(palette->Barre->Bouton_actif(b), c.actifs[b - 1]) << b;
  }
  // Built without a parent or a window: the hint text depends only on the button number, and
  // button 4 shows relaxation text 10.
  TMenu_relaxations palette(nullptr);
  EXPECT_EQ(palette.Texte_bulle(4), Texte_relaxation(10));
}

TEST_F(Fenetre_geometrie, Materiaux_par_poutre_par_groupe_et_a_toutes) {
  Poutre({0, 0, 0}, {3, 0, 0});
  Poutre({3, 0, 0}, {3, 3, 0});
  Poutre({3, 3, 0}, {0, 3, 0});
  // Beam 3 is given another Liaison value, which must not keep it from taking the material
  // assigned to all beams.
  ossature.Poutres->Poutre(3)->Liaison = 0;
  Creer_geometrie();
  auto* palette = new TMenu_materiaux(geometrie);
  ASSERT_TRUE(palette->Creer_fenetre());
  // The choice stays in the palette and is used by the next assignment.
  palette->Choisir(5);
  Cliquer({P(2)});
  palette->Affecter_par_poutre();
  EXPECT_EQ(ossature.Poutres->Poutre(2)->Materiau, 5);
  EXPECT_EQ(ossature.Poutres->Poutre(1)->Materiau, 11);
  palette->Choisir(7);
  Cliquer({P(2)});
  palette->Affecter_par_groupe();
  EXPECT_EQ(ossature.Poutres->Poutre(2)->Materiau, 7);
  // Beam 1 is outside the group of beam 2, so it keeps its material 11.
  EXPECT_EQ(ossature.Poutres->Poutre(1)->Materiau, 11);
  palette->Choisir(3);
  // No beam is designated here: the whole model takes material 3, whatever the beams held before.
  palette->Affecter_a_toutes();
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(ossature.Poutres->Poutre(i)->Materiau, 3) << i;
  EXPECT_TRUE(geometrie->Est_modifie());
}

TEST_F(Fenetre_geometrie, Materiau_sans_poutre_ne_fait_rien) {
  Creer_geometrie();
  auto* palette = new TMenu_materiaux(geometrie);
  ASSERT_TRUE(palette->Creer_fenetre());
  // No dialog answer is prepared, because with no beam in the model neither call may open one.
  palette->Modifier_materiau();
  palette->Materiau_bibliotheque();
  EXPECT_FALSE(geometrie->Est_modifie());
  EXPECT_TRUE(kelm_test::Dialogues_vus().empty());
}

TEST_F(Fenetre_geometrie, Images_des_dialogues_de_type_et_de_vue) {
  // KELM_IMAGES keeps the pictures for a look.
  const char* d = std::getenv("KELM_IMAGES");
  const std::string dossier_images = d ? d : racine.string();
  Creer_geometrie(TOssature::portique_spatial);
  auto image = [&](const char* nom) {
    // The step runs later, when the dialog is open and this call has returned, so the name and the
    // directory are captured by copy.
    return Appeler([=](HWND h) {
      // The dialog must have finished painting before its picture is taken.
      kelm_plateforme::pilote::Pomper_jusqu_au_repos();
      EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image(h, dossier_images + "/" + nom));
    });
  };
  Attendre_dialogue(Message_numero(982), {Appuyer(52), image("type_de_probleme.png"), Appuyer(IDOK)});
  geometrie->Choisir_probleme();
  auto* vue = new TMenu_repere(geometrie);
  // Cancel closes the dialog once the picture is taken, so the view is not changed.
  Attendre_dialogue(Message_numero(133), {Appuyer(120), image("angles_de_vue.png"), Appuyer(IDCANCEL)});
  vue->Executer();
  vue->Liberer();
  for (const char* nom : {"type_de_probleme.png", "angles_de_vue.png"}) {
    // The size threshold catches a picture with next to no content; a missing file makes file_size
    // throw, which also fails the test.
    EXPECT_GT(std::filesystem::file_size(dossier_images + "/" + nom), 1000u) << nom;
  }
}
