// The mesh handed over by the geometry window: the transfer file read into
// a new model and erased; request 211 makes a cross-section, request 660
// asks the problem kind.

#include "plane/app/fenetre_elasticite.h"

#include "foundation/installation.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "plane/app/menu_elasticite.h"
#include "plane/engine/structure_plane.h"
#include "shell/tests/dessin_essai.h"
#include "test/dossier_temporaire.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Drives a real elasticity window through its import entry point and checks the model it ends up
// holding. The fixture points the global Installation and Unites at its own objects before it
// creates the window, and puts the old pointers back afterwards. Transfert builds a small mesh in
// a separate structure and writes it to the temporary folder; Importer_maillage then gets that
// path with a request number. Dialog replies are queued before the import, because the dialog
// opens and closes inside that call.
class Importation : public kelm_essai::Fixture_dessin {
 protected:
  void SetUp() override {
    Fixture_dessin::SetUp();
    kelm_test::Reinitialiser_reponses();
    installation.dossier_donnees = dossier.chemin() + "/";
    installation.bibliotheque_messages = LoadLibraryA("messkelm6.dll");
    ASSERT_NE(installation.bibliotheque_messages, nullptr);
    // The globals outlive the test while the objects put in their place do not, so the previous
    // pointers are kept for TearDown.
    precedente = Installation;
    Installation = &installation;
    unites_precedentes = Unites;
    Unites = &unites;
    elasticite = new TFenetre_elasticite(nullptr);
    ASSERT_NE(application.Creer_fenetre(elasticite), nullptr);
    // Messages left by the window's creation are handled here, so that none of them runs in the
    // middle of a test.
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  void TearDown() override {
    // An import leaves the model modified, so that state is cleared before the window is released.
    elasticite->Marquer_enregistre();
    elasticite->Liberer();
    // Messages still queued after the release are handled while Installation and Unites point at
    // live objects.
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    // Fails a test that queued a reply no dialog consumed, for instance when the expected dialog
    // never opened.
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    kelm_test::Reinitialiser_reponses();
    Installation = precedente;
    Unites = unites_precedentes;
    Fixture_dessin::TearDown();
  }
  // A 2 x 1 grid of four-node elements with its outline as one zone limit,
  // as the geometry window writes it: limits before nodes.
  std::string Transfert() {
    TStructure_plane s;
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 2; ++i) s.noeuds->Ajouter(new TNoeud(&s, i, j, 0));
    for (int i = 0; i < 2; ++i) {
      // Corners run round each square: 1, 2, 5, 4 for the first element and 2, 3, 6, 5 for the
      // second. The remaining entries are zero.
      const std::int32_t n[9] = {i + 1, i + 2, i + 5, i + 4};
      s.elements->Ajouter(new TElement_maille(&s, 12, 1, n));
    }
    s.limites_des_zones->Ajouter(new TLimite_de_zone(&s, 1, 1, 3));
    const std::string chemin = dossier.chemin() + "/transfert";
    TFichier_texte f;
    EXPECT_TRUE(f.Creer(chemin));
    f.Ecrire_ligne("$NOM");
    // This path, written without an extension, is the one the window takes as its Nom_fichier.
    f.Ecrire_ligne(dossier.chemin() + "/cercle");
    s.limites_des_zones->Ecrire(f);
    s.noeuds->Ecrire(f);
    s.elements->Ecrire(f);
    f.Ecrire_ligne("$points a mailler");
    f.Ecrire_ligne("1  5.0E-01  5.0E-01");
    // The 0 line is not a point: the import counts a single point to mesh.
    f.Ecrire_ligne("0");
    f.Ecrire_ligne("$FIN DU FICHIER");
    EXPECT_TRUE(f.Fermer());
    return chemin;
  }

  kelm_test::Dossier_temporaire dossier{"kelm_importation"};
  TInstallation installation;
  TInstallation* precedente = nullptr;
  TUnites unites{"elements_finis"};
  TUnites* unites_precedentes = nullptr;
  TFenetre_elasticite* elasticite = nullptr;
};

}  // namespace

TEST_F(Importation, Requete_211_une_section_droite) {
  const std::string chemin = Transfert();
  elasticite->Importer_maillage(211, chemin);
  // Bound only after the import, so that it refers to the model the window holds from then on.
  const TStructure_plane& s = *elasticite->Structure;
  EXPECT_EQ(s.Type_de_probleme, 11);
  EXPECT_EQ(s.noeuds->nombre, 6);
  EXPECT_EQ(s.elements->nombre, 2);
  EXPECT_EQ(s.limites_des_zones->nombre, 1);
  EXPECT_EQ(s.Points_a_mailler->nombre, 1);
  EXPECT_FALSE(std::filesystem::exists(chemin));
  EXPECT_EQ(elasticite->Etat_menu(), TMenu_elements_finis::modele);
  EXPECT_EQ(elasticite->Nom_fichier, dossier.chemin() + "/cercle");
  // Modified: the model must be saved before a run.
  EXPECT_TRUE(elasticite->Est_modifie());
  // Request 211 settles the kind, 11, by itself: no dialog may have appeared.
  EXPECT_TRUE(kelm_test::Dialogues_vus().empty());
}

TEST_F(Importation, Requete_660_demande_le_probleme) {
  using A = kelm_test::Action_dialogue;
  A axisymetrie, ok;
  axisymetrie.genre = A::Genre::Appuyer, axisymetrie.identifiant = 104;
  ok.genre = A::Genre::Appuyer, ok.identifiant = IDOK;
  // The title is converted to code page 1252 because the source text is UTF-8. Button 104 gives
  // kind 3, checked below.
  kelm_test::Attendre_dialogue(Cp1252("Définir le problème"), {axisymetrie, ok});
  const std::string chemin = Transfert();
  elasticite->Importer_maillage(660, chemin);
  EXPECT_EQ(elasticite->Structure->Type_de_probleme, 3);
  EXPECT_FALSE(std::filesystem::exists(chemin));
}

// With the English catalogue the problem dialog speaks English, its boxes
// and buttons in their order; the third box has no caption.
TEST_F(Importation, Probleme_en_anglais) {
  // Replaces the catalogue SetUp loaded; the window already exists, but the dialog opens later and
  // takes its texts from this one.
  installation.bibliotheque_messages = LoadLibraryA("messang6.dll");
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  std::vector<std::string> textes;
  // The captions are collected first, while the dialog is still open; the two presses then choose
  // 103, which gives kind 2, and close it.
  kelm_test::Attendre_dialogue("Define the problem", {kelm_test::Appeler([&](HWND d) {
                                                        // Each call resumes after the child just found, so
                                                        // the dialog's direct children come in window order
                                                        // until null. Empty captions are kept too, otherwise
                                                        // the later ones would shift against the expected
                                                        // list.
                                                        for (HWND h = FindWindowExA(d, nullptr, nullptr, nullptr); h;
                                                             h = FindWindowExA(d, h, nullptr, nullptr)) {
                                                          char t[256] = {};
                                                          GetWindowTextA(h, t, sizeof t);
                                                          textes.emplace_back(t);
                                                        }
                                                      }),
                                                      kelm_test::Appuyer(103), kelm_test::Appuyer(IDOK)});
  const std::string chemin = Transfert();
  elasticite->Importer_maillage(660, chemin);
  EXPECT_EQ(elasticite->Structure->Type_de_probleme, 2);
  const std::vector<std::string> attendus = {"Thermoelasticity",
                                             "Heat transfer",
                                             "",
                                             "Plane stress ( Sigma zz = 0 )",
                                             "Plane strain ( Epsilon zz = 0 )",
                                             "Axisymmetric about the z axis",
                                             "Plane problem",
                                             "Axisymmetric about the z axis",
                                             "Cross-section ( properties - stresses )"};
  // Must stop the test when captions are missing, since the range below would run past the end of
  // textes. Further children after these nine are allowed and not compared.
  ASSERT_GE(textes.size(), attendus.size());
  EXPECT_EQ(std::vector<std::string>(textes.begin(), textes.begin() + static_cast<std::ptrdiff_t>(attendus.size())),
            attendus);
}
