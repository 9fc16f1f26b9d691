// kelmframe from start to quit: a frame file opened by the command line,
// drawn in each model mode and saved as another file; that copy opened and
// saved again gives the same file.
#include "e2e.h"

#include <regex>

namespace {

using kelm_e2e::Lire;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

class Kelmframe : public kelm_e2e::Programme_cas {
 protected:
  Kelmframe() : Programme_cas(path(KELM_SOURCE_DIR) / "tests" / "e2e" / "kelmframe") {}
  // Runs the script of the case on the frame file given.
  kelm_plateforme::outils::Resultat_outil Lancer_cas(const std::string& cas, const std::string& fichier) {
    return Programme_cas::Lancer_cas("kelmframe", cas, fichier, 60);
  }
  // The lines that change from one save to the next (name, date, time) masked.
  static std::string Masquer(const std::string& texte) {
    std::istringstream in(texte);
    std::string ligne, resultat;
    bool masque = false;
    while (std::getline(in, ligne)) {
      const bool suivant = ligne == "$date" || ligne == "$HEURE" || ligne == "$nom du fichier";
      resultat += (masque ? std::string("<masque>") : ligne) + "\n";
      masque = suivant;
    }
    return resultat;
  }
};

}  // namespace

TEST_F(Kelmframe, Ouvert_dessine_enregistre_et_relu_a_l_identique) {
  auto r = Lancer_cas("dessins", "portique.por");
  EXPECT_EQ(r.code, 0) << r.sortie;
  // Any box or dialog the script did not expect is reported on the output.
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string copie = Lire(sortie / "copie.por");
  ASSERT_FALSE(copie.empty());
  EXPECT_NE(copie.find("$nom du fichier\ncopie.por\n"), std::string::npos) << copie;
  EXPECT_TRUE(std::regex_search(copie, std::regex("\\$HEURE\n[0-9]{2}/[0-9]{2}/[0-9]{2}\n")));
  for (const char* cle : {"$OSSATURE\nplane\n", "$noeuds ( 4 )", "$poutres ( 3 )", "NOM acier\nMOD  2.100E+11",
                          "$LIAISONS ( 2 )\nencastrement 1\nencastrement 4\n///\n", "$CAS DE CHARGES\n1\nNOM vent\n",
                          "$FIN DU FICHIER\n"}) {
    EXPECT_NE(copie.find(cle), std::string::npos) << cle;
  }
  for (const char* image :
       {"mode65.png", "mode5.png", "mode6.png", "mode7.png", "mode1.png", "mode10.png", "mode60.png", "mode61.png",
        "mode62.png", "mode63.png", "mode64.png", "mode8.png", "mode12.png", "mode14.png"}) {
    ASSERT_TRUE(fs::exists(sortie / image)) << image;
    EXPECT_GT(fs::file_size(sortie / image), 600u) << image;
  }

  r = Lancer_cas("relire", "copie.por");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  EXPECT_EQ(Masquer(Lire(sortie / "copie2.por")), Masquer(copie));
}
