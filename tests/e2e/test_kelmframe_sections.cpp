// kelmframe gives a portal's beams a rolled I from the sections palette: the
// shape is chosen, its dimensions typed, and the cross-section window
// computes its torsion, warping and plastic properties into the model,
// which the saved file holds; the window then opens on a beam.
#include "e2e.h"

#include <cstdlib>
#include <regex>

namespace {

using kelm_e2e::Lire;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

// The shared portal, its beams on the palette's section 11;
// an IPE 200 (shape 102, button 90) typed in millimetres.
const std::string script = std::string(kelm_e2e::portique_kelmframe) + R"(cible kelm_vx_6.15_ossatures
commande 579
dialogue Sections param | appuyer 90 | appuyer 1
dialogue Section 11 : | texte 100 200 | texte 200 100 | texte 300 5.6 | texte 400 8.5 | texte 500 12 | appuyer 1
bouton_palette 98
attendre
cible #32770 Section
image @SORTIE@/palette_sections.png
cible kelm_vx_6.15_ossatures
commande 619
attendre
poutre 2
attendre_fenetre kelm_vx_6.15_section_droite
cible kelm_vx_6.15_section_droite
image @SORTIE@/section_poutre.png
commande 142
attendre
cible kelm_vx_6.15_ossatures
enregistrer @SORTIE@/portique.por
commande 143
attendre
fermer
)";

class Kelmframe_sections : public kelm_e2e::Programme_cas {
 protected:
  kelm_plateforme::outils::Resultat_outil Lancer(const std::string& texte) {
    return Lancer_script("kelmframe", Ecrire_script("sections", texte));
  }
  // The first value of a key line of section 11's record.
  static double Valeur(const std::string& por, const std::string& cle) {
    const std::size_t debut = por.find("\n11\nTYPE PARAMETREE\n");
    if (debut == std::string::npos) return -1;
    const std::size_t fin = por.find("\n///", debut);
    const std::string bloc = por.substr(debut, fin - debut);
    std::smatch m;
    if (!std::regex_search(bloc, m, std::regex("\n" + cle + " +([-0-9.E+]+)"))) return -1;
    return std::stod(m[1].str());
  }
};

}  // namespace

TEST_F(Kelmframe_sections, I_lamine_defini_par_la_palette_et_analyse) {
  const auto r = Lancer(script);
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string por = Lire(sortie / "portique.por");
  ASSERT_FALSE(por.empty()) << r.sortie;
  // IPE 200 of the tables: A 28.48 cm2, It 6.98 cm4, Iw 12.99e3 cm6,
  // Wpl 220.6 and 44.61 cm3 (the web along Y: the strong axis is Z).
  EXPECT_NEAR(Valeur(por, "AIRE") * 1e4, 28.48, 0.01 * 28.48) << por;
  EXPECT_NEAR(Valeur(por, "TORSION") * 1e8, 6.98, 0.03 * 6.98);
  EXPECT_NEAR(Valeur(por, "IWW") * 1e12, 12.99e3, 0.03 * 12.99e3);
  EXPECT_NEAR(Valeur(por, "WPZ") * 1e6, 220.6, 0.03 * 220.6);
  EXPECT_NEAR(Valeur(por, "WPY") * 1e6, 44.61, 0.03 * 44.61);
  for (const char* image : {"palette_sections.png", "section_poutre.png"}) {
    ASSERT_TRUE(fs::exists(sortie / image)) << image;
    kelm_e2e::Garder_image(sortie / image);
  }
}
