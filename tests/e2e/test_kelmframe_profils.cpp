// kelmframe's profiles library and drawing imports: the profiles window
// opened from the main window computes the installed IPE family into its
// sheet, and a DXF drawing written by python3-ezdxf becomes a plane frame.
#include "e2e.h"

#include <cmath>
#include <cstdio>
#include <regex>

namespace {

using kelm_e2e::Lire;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

class Kelmframe_profils : public kelm_e2e::Programme_cas {
 protected:
  kelm_plateforme::outils::Resultat_outil Executer(const std::string& script) {
    return Lancer_script("kelmframe",
                         Ecrire_script("script", script, {{"BIBLI", (racine / "kelm6" / "bibli").string()}}), {}, 120);
  }
};

// Debian's interpreter first: the package installs its module there.
std::string Python_ezdxf() {
  for (const char* python : {"/usr/bin/python3", "python3"})
    if (kelm_plateforme::outils::Lancer_outil({python, "-c", "import ezdxf"}).code == 0) return python;
  return std::string();
}

}  // namespace

TEST_F(Kelmframe_profils, La_famille_ipe_calculee_dans_la_fenetre_des_profils) {
  // The first start fills the library folder from the installed library.
  const auto r = Executer(R"(attendre_fenetre kelm_vx_6.15_ossatures
cible kelm_vx_6.15_ossatures
commande 618
attendre_fenetre kelm_vx_6.15_profils
cible kelm_vx_6.15_profils
ouvrir @BIBLI@/IPE.SEC
commande 618
attendre
image @SORTIE@/profils.png
fermer
cible kelm_vx_6.15_ossatures
fermer
)");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string fiche = Lire(racine / "kelm6" / "bibli" / "IPE.pro");
  ASSERT_FALSE(fiche.empty());
  EXPECT_NE(fiche.find("$section 14\n400.0 180.0 8.6 13.5 21.0   *IPE 400\n"), std::string::npos);
  // The sheet opened in the editor is the one written, read in UTF-8.
  EXPECT_EQ(kelm_e2e::Cp1252(Lire(racine / "rapport.txt")), fiche);
  // Every size within 0.1 % of its catalogue moments.
  std::istringstream lignes(fiche);
  int tailles = 0;
  for (std::string l; std::getline(lignes, l);) {
    double diy = 0, diz = 0;
    if (std::sscanf(l.c_str(), "DIY = %lf %% - DIZ = %lf", &diy, &diz) != 2) continue;
    ++tailles;
    EXPECT_LT(std::fabs(diy), 0.1) << l;
    EXPECT_LT(std::fabs(diz), 0.1) << l;
  }
  EXPECT_EQ(tailles, 18);
  // The installed sheet came from the same calculation: only the date and
  // the elapsed time differ.
  auto Masquer = [](const std::string& t) {
    return std::regex_replace(t, std::regex("(  Date : |Dur[^\n]*: )[^\n]*"), "<masque>");
  };
  EXPECT_EQ(Masquer(fiche), Masquer(Lire(path(KELM_SOURCE_DIR) / "data" / "bibli" / "IPE.pro")));
  EXPECT_GT(fs::file_size(sortie / "profils.png"), 600u);
}

TEST_F(Kelmframe_profils, Programme_ferme_avec_la_fenetre_des_profils_ouverte) {
  // The main window closed first takes the profiles window with it.
  const auto r = Executer(R"(attendre_fenetre kelm_vx_6.15_ossatures
cible kelm_vx_6.15_ossatures
commande 618
attendre_fenetre kelm_vx_6.15_profils
cible kelm_vx_6.15_ossatures
fermer
)");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
}

TEST_F(Kelmframe_profils, Un_dessin_dxf_devient_un_portique) {
  const std::string python = Python_ezdxf();
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf is not installed";
  // Two columns and a beam, drawn in millimetres as one open polyline.
  const auto dxf = kelm_plateforme::outils::Lancer_outil(
      {python, "-c",
       "import sys, ezdxf\n"
       "doc = ezdxf.new('R2000')\n"
       "doc.modelspace().add_polyline2d([(0, 0), (0, 3000), (5000, 3000), (5000, 0)])\n"
       "doc.modelspace().add_line((0, 3000), (2500, 4500))\n"
       "doc.modelspace().add_line((2500, 4500), (5000, 3000))\n"
       "doc.saveas(sys.argv[1])\n",
       (sortie / "portique.dxf").string()});
  ASSERT_EQ(dxf.code, 0) << dxf.sortie;
  const auto r = Executer(R"(attendre_fenetre kelm_vx_6.15_ossatures
cible kelm_vx_6.15_ossatures
dialogue Type de | appuyer 51 | appuyer 1
ouvrir @SORTIE@/portique.dxf
dialogue Param | cocher 101 1 | cocher 102 0 | appuyer 1
commande 157
attendre_poutres 5
attendre_noeuds 5
image @SORTIE@/portique_dxf.png
enregistrer @SORTIE@/portique.por
commande 143
fermer
)");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string por = Lire(sortie / "portique.por");
  EXPECT_NE(por.find("$noeuds ( 5 )"), std::string::npos) << por;
  EXPECT_NE(por.find("$poutres ( 5 )"), std::string::npos) << por;
  EXPECT_GT(fs::file_size(sortie / "portique_dxf.png"), 600u);
}
