// The section properties report against reviewed golden texts: a rectangle
// (no warping-product or shear-centre lines), a channel, and a plane frame
// (no torsion block).

#include "frame/modelling/editions_section_droite.h"

#include "model/tests/ossature_essai.h"
#include "model/tests/outils_sections.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using P = TSection_poutre;
namespace fs = std::filesystem;

// Points into the source tree, so regenerating rewrites the golden files themselves.
const fs::path donnees = fs::path(KELM_SOURCE_DIR) / "frame" / "modelling" / "tests" / "data";

// Forme builds a section, Texte turns its report into one string, and Comparer sets that string
// against a golden file. The tests add the properties between the first two steps, because no
// analysis runs here.
class Editions_section : public Ossature_essai {
 protected:
  // A shape from millimetres with the analysis' values set by hand.
  TSection_poutre& Forme(std::int32_t n, std::uint8_t type, int code, std::initializer_list<double> debut,
                         std::initializer_list<double> fin = {}) {
    TSection_poutre& s = Section(n);
    s.Logo = static_cast<std::int8_t>(code);
    s.Definir_type(type);
    s.Definir_dimensions(Dimensions_mm(code, debut));
    // The end dimensions are set only when given, so a section of constant shape passes one list.
    // Both lists must be in place before the geometry is built.
    if (fin.size() > 0) s.Definir_dimensions_fin(Dimensions_mm(code, fin));
    s.Construire_geometrie();
    s.Nom = Nom_forme(code);
    return s;
  }
  static std::string Texte(const TSection_poutre& s, std::int32_t probleme) {
    std::string t;
    // Every line gets a newline, the last one too, so the golden files must end with one. The
    // message lookup is handed in as a function.
    for (const std::string& l : Lignes_caracteristiques(s, probleme, [](std::int32_t n) { return Message_numero(n); }))
      t += l + "\n";
    return t;
  }
  static void Comparer(const std::string& texte, const char* nom) {
    const fs::path chemin = donnees / nom;
    // Any value of KELM_REGENERER, even an empty one, rewrites the file first. The temporary
    // stream closes at the end of this statement, so the read below sees the new text and the
    // comparison passes. Binary mode on both sides keeps line ends byte for byte.
    if (std::getenv("KELM_REGENERER")) std::ofstream(chemin, std::ios::binary) << texte;
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream attendu;
    // A golden file that can't be opened leaves this text empty, so the comparison fails and shows
    // the whole report.
    attendu << f.rdbuf();
    EXPECT_EQ(texte, attendu.str()) << nom;
  }
};

}  // namespace

TEST_F(Editions_section, Rectangle_sans_lignes_BETA_ni_C) {
  TSection_poutre& s = Forme(1, P::parametree, 5, {100, 200});
  s.Definir_propriete_constante(P::TORSION, 4.58e-5);
  s.Definir_propriete_constante(P::KYY, 5.0 / 6);
  s.Definir_propriete_constante(P::KZZ, 5.0 / 6);
  s.Definir_propriete_constante(P::WPY, 1e-3);
  s.Definir_propriete_constante(P::WPZ, 5e-4);
  s.Definir_propriete_constante(P::IWW, 1.2e-8);
  const std::string t = Texte(s, 8);
  // The blank after the short labels keeps them from matching the start of a longer word.
  for (const char* absent : {"BETAY", "YB ", "BETAZ", "ZB ", "BETAW", "YC ", "ZC "})
    EXPECT_EQ(t.find(absent), std::string::npos) << absent;
  Comparer(t, "rapport_rectangle.txt");
}

// In English the shear-area factors' inverses read "along": 1 / (5/6) = 1.2
// for the rectangle.
TEST_F(Editions_section, Inverses_des_coefficients_en_anglais) {
  installation.bibliotheque_messages = LoadLibraryA("messang6.dll");
  // Stops here if the catalogue did not load, before any message is looked up in it.
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  TSection_poutre& s = Forme(1, P::parametree, 5, {100, 200});
  s.Definir_propriete_constante(P::KYY, 5.0 / 6);
  s.Definir_propriete_constante(P::KZZ, 5.0 / 6);
  const std::string t = Texte(s, 8);
  // The leading newline and blanks pin the indentation as well as the wording and the four
  // decimals.
  for (const char* ligne : {"\n      along Y =  1.2000\n", "\n      along Z =  1.2000\n"})
    EXPECT_NE(t.find(ligne), std::string::npos) << ligne << "\n" << t;
}

TEST_F(Editions_section, Profil_en_U_avec_centre_de_cisaillement) {
  TSection_poutre& s = Forme(2, P::parametree, 12, {200, 80, 6, 10, 0, 0});
  s.Definir_propriete_constante(P::TORSION, 3.1e-8);
  // The shear centre is off the origin along one axis only, which is enough for its line to be
  // expected below.
  s.Definir_propriete_constante(P::YCISAILLEMENT, -0.0412);
  s.Definir_propriete_constante(P::ZCISAILLEMENT, 0);
  s.Definir_propriete_constante(P::KYY, 0.41);
  s.Definir_propriete_constante(P::KZZ, 0.52);
  s.Definir_propriete_constante(P::WPY, 2.1e-4);
  s.Definir_propriete_constante(P::WPZ, 4.2e-5);
  s.Definir_propriete_constante(P::IWW, 8.9e-9);
  const std::string t = Texte(s, 8);
  // Checked apart from the golden file, so that regenerating the file can't hide the loss of this
  // line.
  EXPECT_NE(t.find("YC  = "), std::string::npos);
  Comparer(t, "rapport_u.txt");
}

TEST_F(Editions_section, Portique_plan_sans_torsion_et_section_variable) {
  // The height grows from 200 to 400 mm between the two ends while the other dimensions stay the
  // same.
  TSection_poutre& s = Forme(3, P::variable, 8, {200, 100, 6, 10}, {400, 100, 6, 10});
  const std::string t = Texte(s, 7);
  // The absent texts are taken from the message catalogue by number, so the check follows its
  // wording.
  EXPECT_EQ(t.find(Message_numero(1453)), std::string::npos);
  EXPECT_EQ(t.find(Message_numero(1451)), std::string::npos);
  Comparer(t, "rapport_variable_plan.txt");
}

// A rectangle drawn as a free outline and far from the origin: its shape no
// longer tells its symmetry, so every shear-centre and Wagner line is
// written, and the analysis leaves round-off where symmetry gives zero.
TEST_F(Editions_section, Residus_d_une_section_symetrique_ecrits_zero) {
  TSection_poutre& s = Forme(4, P::parametree, 5, {400, 800});
  // The code is changed only after Forme has built the outline from code 5. The geometry therefore
  // stays a 400 by 800 rectangle, and both the section and its geometry must carry the new code.
  s.Logo = 125;
  s.Geometrie->code_forme = 125;
  s.Definir_propriete_constante(P::TORSION, 1.5e-2);
  s.Definir_propriete_constante(P::KYY, 5.0 / 6);
  s.Definir_propriete_constante(P::KZZ, 5.0 / 6);
  s.Definir_propriete_constante(P::IWW, 2.4e-5);
  // Residues of both signs are used: printed plainly with four decimals, -1.5e-11 would come out
  // as -0.0000, while the test wants 0.0000 without a sign.
  s.Definir_propriete_constante(P::YCISAILLEMENT, -1.5e-11);
  s.Definir_propriete_constante(P::ZCISAILLEMENT, 2e-12);
  s.Definir_propriete_constante(P::BTY, 2e-12);
  s.Definir_propriete_constante(P::BTZ, -3e-12);
  s.Definir_propriete_constante(P::BTW, 7e-13);
  const std::string t = Texte(s, 8);
  for (const char* debut :
       {"   BETAY  = ", "   YB  = ", "   BETAZ  = ", "   ZB  = ", "   BETAW  = ", "   YC  = ", "   ZC  = "}) {
    const std::size_t p = t.find(debut);
    ASSERT_NE(p, std::string::npos) << debut;
    // Cuts from the label to the end of its line. Without a final newline the length is simply
    // clamped to the rest of the text.
    const std::string ligne = t.substr(p, t.find('\n', p) - p);
    TLigne_fichier_texte mots;
    mots.Decouper(ligne);
    EXPECT_EQ(mots.Mot(mots.nombre_mots - 1), "0.0000") << ligne;
  }
}
