// kelmframe builds a space portal from nothing: a new structure, its nodes
// from the node table, its beams picked node to node, its bay copied three
// times, a pinned beam and one material for all, then saved; the saved file
// holds the nodes and beams expected.
#include "e2e.h"

#include <cstdlib>
#include <regex>

namespace {

using kelm_e2e::Lire;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

// The shared portal, its bay copied along x by 5. The script also runs
// inside a command's dialogs and picks: a command that starts a pick is
// followed by a step, so that the pick runs before the first click, and the
// model's counts are awaited before the next command.
const std::string script =
    std::string(kelm_e2e::portique_kelmframe) + R"(cible kelm_vx_6.15_outils_flottants "Noeuds et poutres"
image @SORTIE@/palette_noeuds_poutres.png
cible kelm_vx_6.15_ossatures
commande 118
bouton_palette 31
bouton_palette 21
cible #32770 Transformations
image @SORTIE@/transformations.png
cible kelm_vx_6.15_ossatures
dialogue D@E@placements | texte 100 5 | appuyer 1
formulaire_sans_titre 100 3
bouton_palette 143
attendre
poutre 1
poutre 1 droit
attendre_poutres 9
cible kelm_vx_6.15_ossatures
commande 580
cible kelm_vx_6.15_outils_flottants Relaxations
image @SORTIE@/relaxations.png
envoyer 273 2
attendre
poutre 2
poutre 2 droit
cible kelm_vx_6.15_ossatures
commande 490
bouton_palette 55
bouton_palette 22
cible #32770 "Matériau"
image @SORTIE@/materiaux.png
cible kelm_vx_6.15_ossatures
image @SORTIE@/portail.png
enregistrer @SORTIE@/portail.por
commande 143
attendre
fermer
)";

class Kelmframe_geometrie : public kelm_e2e::Programme_cas {
 protected:
  kelm_plateforme::outils::Resultat_outil Lancer(const std::string& texte) {
    // Dialog titles are in the program's code page.
    return Lancer_script("kelmframe", Ecrire_script("geometrie", texte, {{"E", "\xe9"}}));
  }
};

}  // namespace

TEST_F(Kelmframe_geometrie, Portique_construit_par_les_palettes_puis_enregistre) {
  const auto r = Lancer(script);
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string por = Lire(sortie / "portail.por");
  ASSERT_FALSE(por.empty()) << r.sortie;
  EXPECT_NE(por.find("$OSSATURE\nspatiale\n"), std::string::npos) << por;
  // Four nodes typed, two more for each copy; a copied column that falls on
  // another bay's column is skipped: five columns and four beams.
  EXPECT_NE(por.find("$noeuds ( 10 )"), std::string::npos) << por;
  EXPECT_NE(por.find("$poutres ( 9 )"), std::string::npos) << por;
  const std::regex ligne_poutre("\n +([0-9]+) ([A-Z]{4}) +([0-9]+) +([0-9]+) [^\n]* +([0-9]+) +([0-9]+)(?=\n)");
  std::int32_t poutres = 0, rotules = 0;
  for (auto it = std::sregex_iterator(por.begin(), por.end(), ligne_poutre); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    ++poutres;
    EXPECT_EQ(m[6].str(), "5") << m[0].str();
    if (m[2].str() == "RORO") {
      ++rotules;
      EXPECT_EQ(m[3].str(), "2");
      EXPECT_EQ(m[4].str(), "3");
    } else {
      EXPECT_EQ(m[2].str(), "RIRI") << m[0].str();
    }
  }
  EXPECT_EQ(poutres, 9);
  EXPECT_EQ(rotules, 1);
  // The nodes of the last bay.
  for (const char* noeud : {"   9  2.00000000000E+01  0.00000000000E+00  4.00000000000E+00\n",
                            "  10  2.00000000000E+01  0.00000000000E+00  0.00000000000E+00\n"}) {
    EXPECT_NE(por.find(noeud), std::string::npos) << noeud;
  }
  for (const char* image :
       {"palette_noeuds_poutres.png", "transformations.png", "relaxations.png", "materiaux.png", "portail.png"}) {
    ASSERT_TRUE(fs::exists(sortie / image)) << image;
    kelm_e2e::Garder_image(sortie / image);
  }
}
