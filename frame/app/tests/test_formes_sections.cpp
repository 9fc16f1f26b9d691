// The outline file of the profile previews rebuilt from the main window:
// the installed shapes file gives the installed table byte for byte, and a
// shape the table cannot hold is reported while the old table stays.

#include "frame/app/fenetre_ossature.h"

#include "foundation/tests/catalogue_et_reponses.h"
#include "model/sections/profiles_standard.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace kelm_test;

// The source tree's data folder is only read: the tests copy from it or compare with it, and write
// in their own temporary folder.
const fs::path installees = fs::path(KELM_SOURCE_DIR) / "data";

// Binary mode keeps line ends and zero bytes as they are, so equal strings mean equal files. A
// file that cannot be opened gives an empty string.
std::string Contenu(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

class Formes_sections : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be looked
    // for before going on.
    if (HasFatalFailure()) return;
    installation.dossier_programme = dossier.chemin() + "/";
    installation.dossier_bibliotheque = dossier.chemin() + "/bibli/";
    installation.dossier_travail = dossier.chemin() + "/";
    installation.dossier_donnees = dossier.chemin() + "/";
    fs::create_directories(dossier / "bibli");
    // The listing opens in an editor that does nothing here.
    std::ofstream(dossier / "kelmdat.ini") << "[config]\nedit=true\n";
    fenetre = new TFenetre_ossature;
  }
  void TearDown() override {
    // Deleted before the base fixture is taken down. If SetUp stopped early the pointer is still
    // null, which delete accepts.
    delete fenetre;
    Catalogue_reponses_et_application::TearDown();
  }

  Dossier_temporaire dossier{"kelm_formes"};
  TFenetre_ossature* fenetre = nullptr;
};

TEST_F(Formes_sections, Le_fichier_installe_redonne_la_table_installee) {
  fs::copy_file(installees / "formes_profils.txt", dossier / "formes_profils.txt");
  fenetre->Convertir_formes_sections();
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing two binary tables.
  EXPECT_TRUE(Contenu(dossier / "WProfils.dat") == Contenu(installees / "WProfils.dat"));
  EXPECT_FALSE(fs::exists(dossier / "$$$WProfils.dat"));
  TFormes_section_profils formes;
  ASSERT_TRUE(formes.Charger_fichier(dossier / "WProfils.dat"));
  EXPECT_GT(formes.Premiers[102], 0);
  // The library folder's own shapes file comes before the program's.
  std::ofstream(dossier / "bibli/formes_profils.txt") << "$forme 1\n100\n";
  // The program's own file is still there and still holds shape 102, so its start falling to 0
  // shows that the library's file replaces it and is not merged with it.
  fenetre->Convertir_formes_sections();
  ASSERT_TRUE(formes.Charger_fichier(dossier / "WProfils.dat"));
  EXPECT_GT(formes.Premiers[1], 0);
  EXPECT_EQ(formes.Premiers[102], 0);
}

TEST_F(Formes_sections, Une_forme_hors_table_est_signalee_et_l_ancienne_table_gardee) {
  struct Cas {
    const char* nom;
    std::string texte;
    std::string boite;
  };
  std::string trop;
  for (int k = 0; k < 50; ++k) trop += "$forme 1\n100\n";
  for (const Cas& c :
       {Cas{"code 111", "$forme 1\n100\n$forme 111\n10\n", "forme : 111 10"},
        Cas{"trop de points", trop, "forme : 1 100"}, Cas{"dimension manquante", "$forme 2\n100\n", "forme : 2 100"},
        Cas{"fichier absent", "", "Fichier absent"}}) {
    SCOPED_TRACE(c.nom);
    // Written again for each case, so that every conversion has an old table to lose.
    std::ofstream(dossier / "WProfils.dat") << "ancienne table";
    // Takes away the previous case's file; the case with an empty text then finds none.
    fs::remove(dossier / "formes_profils.txt");
    if (!c.texte.empty()) std::ofstream(dossier / "formes_profils.txt") << c.texte;
    // Queued first, because the box opens during the conversion.
    Attendre_boite_message(IDOK, c.boite);
    fenetre->Convertir_formes_sections();
    EXPECT_TRUE(Contenu(dossier / "WProfils.dat") == "ancienne table");
    EXPECT_FALSE(fs::exists(dossier / "$$$WProfils.dat"));
  }
}

}  // namespace
