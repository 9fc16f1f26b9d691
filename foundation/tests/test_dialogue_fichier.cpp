// File and printer dialogs: names come back without their extension, the
// current folder follows the choice, only the first dialog starts in the
// work folder, the owner cannot close meanwhile, and the printer settings
// with no printer installed.

#include "foundation/application.h"
#include "foundation/dialogue_fichier.h"
#include "foundation/fenetres.h"
#include "foundation/imprimante.h"
#include "foundation/installation.h"
#include "foundation/textes.h"

#include "catalogue_et_reponses.h"
#include "test/reponses_dialogues.h"
#include "windows.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class Dialogue_fichier : public Catalogue_et_reponses {
 protected:
  void SetUp() override {
    Catalogue_et_reponses::SetUp();
    if (HasFatalFailure()) return;
    dossier = temporaire.chemin();
    fs::create_directories(dossier / "X");
    installation.dossier_travail = (dossier / "X").string() + "/";
    dossier_avant = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(dossier_avant);
    Catalogue_et_reponses::TearDown();
  }

  kelm_test::Dossier_temporaire temporaire{"formulaires_fichiers"};
  fs::path dossier;
  fs::path dossier_avant;
};

}  // namespace

TEST_F(Dialogue_fichier, Ouvrir_rend_le_nom_sans_extension_et_le_dossier_suit) {
  const fs::path bati = dossier / "X" / "BATI.POR";
  std::ofstream(bati) << "x";
  Premier_dialogue_fichier = true;
  {
    TDialogue_fichier d(nullptr);
    ASSERT_NE(d.enregistrement.lpstrInitialDir, nullptr);
    EXPECT_EQ(std::string(d.enregistrement.lpstrInitialDir), installation.dossier_travail);
    kelm_test::Attendre_fichier_ouvrir(bati.string());
    EXPECT_EQ(d.Ouvrir("por"), (dossier / "X" / "BATI").string());
    // One pair, description and pattern, and the double zero.
    const std::string attendu = Message_numero(325) + "( *.por )" + '\0' + "*.por" + '\0' + '\0';
    EXPECT_EQ(std::string(d.filtre.data(), attendu.size()), attendu);
    EXPECT_EQ(std::string(d.extension_defaut.data()), "por");
  }
  EXPECT_EQ(fs::current_path(), dossier / "X");
  TDialogue_fichier suivant(nullptr);
  EXPECT_EQ(suivant.enregistrement.lpstrInitialDir, nullptr);
  kelm_test::Attendre_fichier_ouvrir("");
  EXPECT_EQ(suivant.Ouvrir("por"), "");
}

TEST_F(Dialogue_fichier, Fichier_a_lire_rend_le_chemin_entier_ou_rien) {
  const fs::path dessin = dossier / "X" / "plan.DXF";
  std::ofstream(dessin) << "x";
  kelm_test::Attendre_fichier_ouvrir(dessin.string());
  EXPECT_EQ(Fichier_a_lire(nullptr, "*.dxf;*.DXF"), dessin.string());
  kelm_test::Attendre_fichier_ouvrir("");
  EXPECT_EQ(Fichier_a_lire(nullptr, "*.dxf;*.DXF"), "");
  // Patterns too long for the filter buffer open no dialog.
  EXPECT_EQ(Fichier_a_lire(nullptr, std::string(300, '*')), "");
}

// One spelling for each extension, lower case as the files are written,
// whatever case the caller gave it in.
TEST_F(Dialogue_fichier, Filtres_en_minuscules_une_fois_chaque_extension) {
  const std::string fichiers = Message_numero(325);
  const struct {
    const char* motifs;
    const char* montres;
  } cas[] = {
      {"*.FLE", "*.fle"},
      {"*.igs;*.iges;*.IGS;*.IGES;*.Igs;*.Iges", "*.igs;*.iges"},
      {"*.dxf;*.DXF;*.Dxf", "*.dxf"},
      {"*.por", "*.por"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Texte_filtre(c.motifs), fichiers + "( " + c.montres + " )" + '\0' + c.montres + '\0') << c.motifs;
  // The open and save dialogs of a program that names its extension in
  // capitals.
  const fs::path poutre = dossier / "X" / "poutre.fle";
  std::ofstream(poutre) << "x";
  TDialogue_fichier ouvrir(nullptr);
  kelm_test::Attendre_fichier_ouvrir(poutre.string());
  EXPECT_EQ(ouvrir.Ouvrir("FLE"), (dossier / "X" / "poutre").string());
  EXPECT_EQ(std::string(ouvrir.filtre.data()), fichiers + "( *.fle )");
  EXPECT_EQ(std::string(ouvrir.extension_defaut.data()), "fle");
  TDialogue_fichier enregistrer(nullptr);
  kelm_test::Attendre_fichier_enregistrer((dossier / "X" / "poutre").string());
  EXPECT_EQ(enregistrer.Enregistrer((dossier / "X" / "poutre.CAL").string()), (dossier / "X" / "poutre").string());
  EXPECT_EQ(std::string(enregistrer.filtre.data()), fichiers + "( *.cal )");
  EXPECT_EQ(kelm_test::Dialogues_vus().back().texte, (dossier / "X" / "poutre.cal").string());
}

TEST_F(Dialogue_fichier, Enregistrer_propose_le_nom_et_garde_le_proprietaire_ouvert) {
  TApplication application;
  Application_courante = &application;
  auto* proprietaire = new TWindow(nullptr, "Principale");
  std::string rendu;
  {
    TDialogue_fichier d(proprietaire);
    EXPECT_TRUE(proprietaire->non_fermeture);
    EXPECT_FALSE(proprietaire->Peut_fermer());
    kelm_test::Attendre_fichier_enregistrer((dossier / "AUTRE").string());
    rendu = d.Enregistrer((dossier / "X" / "BATI.por").string());
    EXPECT_EQ(std::string(d.extension_defaut.data()), "por");
    EXPECT_NE(d.enregistrement.Flags & OFN_OVERWRITEPROMPT, 0u);
  }
  EXPECT_EQ(rendu, (dossier / "AUTRE").string());
  EXPECT_EQ(kelm_test::Dialogues_vus().back().texte, (dossier / "AUTRE.por").string());
  EXPECT_FALSE(proprietaire->non_fermeture);
  delete proprietaire;
  Application_courante = nullptr;
}

TEST_F(Dialogue_fichier, Imprimante_par_defaut_et_reglages_du_fichier_ini) {
  installation.dossier_donnees = dossier.string() + "/";
  fs::remove(dossier / "kelmdat.ini");
  {
    // No printer need be installed: the defaults stand.
    TImprimante imprimante;
    EXPECT_EQ(imprimante.longueur, 250);
    EXPECT_TRUE(imprimante.couleur);
    imprimante.longueur = 400;
    imprimante.couleur = false;
    imprimante.Ecrire_parametres();
  }
  {
    TImprimante relue;
    EXPECT_EQ(relue.longueur, 400);
    EXPECT_FALSE(relue.couleur);
  }
  TFichier_ini(installation.Fichier_ini_donnees()).Ecrire_entier("imprimante", "longueur", 5);
  TImprimante hors_limites;
  EXPECT_EQ(hors_limites.longueur, 250);

  TApplication application;
  Application_courante = &application;
  auto* proprietaire = new TWindow(nullptr, "Principale");
  // A cancelled print dialog gives no device context; the owner can close
  // again afterwards.
  kelm_test::Attendre_impression(IDCANCEL);
  EXPECT_EQ(hors_limites.Choisir(proprietaire), nullptr);
  EXPECT_FALSE(proprietaire->non_fermeture);
  delete proprietaire;
  Application_courante = nullptr;
}

// A path past the old 255 bytes comes back whole; one longer than the
// buffer the caller gave is said, not taken for a cancel.
TEST_F(Dialogue_fichier, Chemin_long_rendu_entier_ou_dit_trop_long) {
  fs::path profond = dossier / "X";
  while (profond.string().size() < 300) profond /= std::string(50, 'p');
  fs::create_directories(profond);
  const fs::path bati = profond / "BATI.por";
  std::ofstream(bati) << "x";
  for (const bool petit : {false, true}) {
    SCOPED_TRACE(petit ? "tampon trop petit" : "tampon ordinaire");
    kelm_test::Reinitialiser_reponses();
    TDialogue_fichier d(nullptr);
    if (petit) d.enregistrement.nMaxFile = 100;
    kelm_test::Attendre_fichier_ouvrir(bati.string());
    if (petit) kelm_test::Attendre_boite_message(IDOK, Message_formate(7733, "99"));
    EXPECT_EQ(d.Ouvrir("por"), petit ? std::string() : (profond / "BATI").string());
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
  }
}
