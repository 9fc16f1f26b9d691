// The test batch of the frame main window on models it must skip: each is
// named in the message pane with its reason, none asks anything, nothing
// after "$fin" is read, and the window ends empty.
#include "frame/app/fenetre_ossature.h"
#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/textes.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "shell/fenetre_messages.h"
#include "test/dossier_temporaire.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path donnees = fs::path(KELM_SOURCE_DIR) / "frame" / "app" / "tests" / "data";

std::string Lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class Fichier_test_ossature : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    if (HasFatalFailure()) return;
    installation.dossier_travail = dossier.chemin() + "/";
    portique = Lire(donnees / "portique.por");
    fenetre = new TFenetre_ossature;
  }
  void TearDown() override {
    delete fenetre;
    Catalogue_reponses_et_application::TearDown();
  }
  // The frame file with one text replaced.
  void Variante(const std::string& nom, const std::string& avant, const std::string& apres) {
    ASSERT_NE(portique.find(avant), std::string::npos) << avant;
    std::string texte = portique;
    texte.replace(texte.find(avant), avant.size(), apres);
    std::ofstream(dossier / (nom + ".por"), std::ios::binary) << texte;
  }
  void Lot(const std::string& texte) { std::ofstream(dossier / "test_ossat.txt", std::ios::binary) << texte; }
  // The pane's lines: name and reason.
  std::vector<std::pair<std::string, std::string>> Volet() const {
    std::vector<std::pair<std::string, std::string>> lignes;
    if (!fenetre->Volet_messages) return lignes;
    const TMessages_ecran& m = *fenetre->Volet_messages->Lignes;
    for (std::int32_t i = 1; i + 1 <= m.nombre; i += 2)
      lignes.emplace_back(m.Message(i)->Texte, m.Message(i + 1)->Texte);
    return lignes;
  }

  kelm_test::Dossier_temporaire dossier{"kelm_fichier_test"};
  std::string portique;
  TFenetre_ossature* fenetre = nullptr;
};

}  // namespace

TEST_F(Fichier_test_ossature, Modeles_ecartes_nommes_dans_le_volet_sans_question) {
  std::ofstream(dossier / "refuse.por") << "pas un modele\n";
  Variante("sans_modes", "nombre 3", "nombre 0");
  Variante("sans_section", "3  0 0 1  1 11\n", "3  0 0 1  2 11\n");
  // Without its middle beam the frame falls into two parts.
  Variante("deux_parties", "$poutres ( 3 )\n   1 RIRI     1    2  0 0 1  1 11\n   2 RIRI     2    3  0 0 1  1 11\n",
           "$poutres ( 2 )\n   1 RIRI     1    2  0 0 1  1 11\n");
  Lot("$stat\nabsent\n  $STAT  \n refuse \n$mod\nsans_modes\n$stat\nsans_section\n$stat\ndeux_parties\n"
      "$fin\n$stat\napres_la_fin\n");
  fenetre->Executer_fichier_test();
  const std::vector<std::pair<std::string, std::string>> attendu = {
      {"absent", Message_numero(5761)},       {"refuse", Message_numero(5762)},
      {"sans_modes", Message_numero(5764)},   {"sans_section", Couper(Message_numero(258), 38)},
      {"deux_parties", Message_numero(5763)},
  };
  EXPECT_EQ(Volet(), attendu);
  EXPECT_TRUE(Boites().empty());
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_ossature::sans_structure);
  EXPECT_EQ(fenetre->Ossature->Noeuds->nombre, 0);
  EXPECT_FALSE(fs::exists(dossier / "$$$.por"));
}

TEST_F(Fichier_test_ossature, Rien_quand_un_modele_est_ouvert_ou_sans_fichier) {
  // No batch file: nothing happens.
  fenetre->Executer_fichier_test();
  EXPECT_EQ(fenetre->Volet_messages, nullptr);
  Lot("$stat\nabsent\n$fin\n");
  std::ofstream(dossier / "portique.por", std::ios::binary) << portique;
  fenetre->Lire_fichier_por(dossier / "portique");
  ASSERT_EQ(fenetre->Etat_menu(), TMenu_ossature::edition);
  // A model on screen is never replaced by the batch.
  fenetre->Executer_fichier_test();
  EXPECT_EQ(fenetre->Volet_messages, nullptr);
  EXPECT_EQ(fenetre->Ossature->Noeuds->nombre, 4);
}
