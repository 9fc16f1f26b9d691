// The sections palette: the current number from colour, style and page, and
// its commands answered through the test driver, up to a parametrised
// rolled I that the section window analyses.

#include "frame/modelling/menu_sections.h"

#include "frame/modelling/fenetre_ossature_principale.h"
#include "frame/modelling/fenetre_section_droite.h"

#include "model/tests/ossature_essai.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace {

using P = TSection_poutre;
using namespace kelm_test;

// Opens the main window on a space frame with the palette owned by it. The tests press palette
// buttons by sending their command numbers, then read the section records and the window's Modifie
// mark.
class Menu_sections : public Ossature_essai {
 protected:
  void SetUp() override {
    Ossature_essai::SetUp();
    // A fatal assertion in the base SetUp leaves that function alone, so without this test the
    // windows would be created on a fixture that is half set up.
    if (HasFatalFailure()) return;
    installation.dossier_travail = dossier.chemin() + "/";
    installation.dossier_programme = std::string(KELM_SOURCE_DIR) + "/data/";
    ossature->Type_de_probleme = TOssature::portique_spatial;
    principale = new TFenetre_ossature_principale;
    ASSERT_TRUE(application.Creer_fenetre(principale));
    palette = new TMenu_sections(principale);
    ASSERT_TRUE(application.Creer_fenetre(palette));
  }
  void TearDown() override {
    // The palette goes with its owner, as in the program.
    if (principale) principale->Liberer();
    // Messages still queued by the closing windows are handled before the base class takes down
    // what they may refer to.
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Ossature_essai::TearDown();
  }
  // SendMessageA returns after the command has been handled. Answers to a form or file dialog must
  // therefore be queued before this call.
  void Commande(std::int32_t c, std::int32_t notification = 0) {
    SendMessageA(palette->handle, WM_COMMAND, MAKEWPARAM(c, notification), 0);
  }
  void Taper_page(const char* texte) { SetDlgItemTextA(palette->handle, 107, texte); }

  TFenetre_ossature_principale* principale = nullptr;
  TMenu_sections* palette = nullptr;
};

}  // namespace

TEST_F(Menu_sections, Numero_courant_couleur_style_et_page) {
  EXPECT_EQ(palette->Numero_section(), 11);
  EXPECT_EQ(ossature->Section_courante, 11);
  char t[8] = {};
  GetDlgItemTextA(palette->handle, 109, t, sizeof t);
  EXPECT_STREQ(t, "11");
  struct Cas {
    std::int32_t bouton_couleur, bouton_style;
    const char* page;
    std::int32_t N;
  };
  // N = (colour - 50) + 20 (style - 91) + 40 page. For example 70, 92 and page 1 give 20 + 20 + 40
  // = 80, the highest number. The order of the rows matters: the last one expects 10 because its
  // page 5 is refused and the 0 of the row before remains.
  const Cas cas[] = {{51, 91, "1", 41}, {70, 92, "1", 80}, {51, 92, "0", 21}, {60, 91, "5", 10}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.N);
    Commande(c.bouton_couleur);
    Commande(c.bouton_style);
    Taper_page(c.page);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    EXPECT_EQ(palette->Numero_section(), c.N);
    EXPECT_EQ(ossature->Section_courante, c.N);
  }
  // Typing 5 left the page at 0: N stays in 1..80.
  EXPECT_EQ(palette->Page, 0);
  GetDlgItemTextA(palette->handle, 107, t, sizeof t);
  EXPECT_STREQ(t, "0");
  palette->Montrer(SW_SHOWNORMAL);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  // KELM_IMAGES names a folder where the pictures are kept; without it they go to the test's
  // temporary folder.
  const char* images = std::getenv("KELM_IMAGES");
  EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image(
      palette->handle, (images ? std::string(images) : dossier.chemin()) + "/palette_sections.png"));
}

TEST_F(Menu_sections, Definitions_sur_une_seule_section_sans_designation) {
  Poutre({0, 0, 0}, {3, 0, 0});
  Poutre({3, 0, 0}, {3, 0, 3});
  // Values only: the record of beam 1's section is replaced.
  Attendre_dialogue(Message_numero(1114),
                    {Mettre_texte(100, "Poteau"), Mettre_texte(300, "12.5"), Mettre_texte(400, "3"),
                     Mettre_texte(500, "200"), Mettre_texte(600, "50"), Appuyer(IDOK)});
  // Both beams have section 1, so the command goes straight to the form and no click on a beam is
  // queued.
  Commande(97);
  EXPECT_EQ(Section(1).Nom, "Poteau");
  EXPECT_EQ(Section(1).Type_section, P::quelconque);
  // The area is typed in cm2 and stored in m2: 12.5 becomes 12.5e-4.
  EXPECT_NEAR(Section(1).Propriete(P::AIRE), 12.5e-4, 1e-12);
  EXPECT_TRUE(principale->Modifie);
  // A cancelled form changes nothing.
  principale->Modifie = false;
  Attendre_dialogue(Message_numero(1114), {Appuyer(IDCANCEL)});
  // This command leads to the form with the same title. Modifie was cleared first, so the check
  // below sees the effect of this command alone.
  Commande(104);
  EXPECT_EQ(Section(1).Nom, "Poteau");
  EXPECT_FALSE(principale->Modifie);
}

TEST_F(Menu_sections, I_lamine_parametre_analyse_par_la_fenetre_de_section) {
  Poutre({0, 0, 0}, {3, 0, 0});
  // Button 90: shape 102, the parallel-flange I; IPE 200 typed in mm.
  Attendre_dialogue(Message_numero(1112), {Appuyer(90), Appuyer(IDOK)});
  Attendre_dialogue(Message_numero(1071) + " 1 : ",
                    {Mettre_texte(100, "200"), Mettre_texte(200, "100"), Mettre_texte(300, "5.6"),
                     Mettre_texte(400, "8.5"), Mettre_texte(500, "12"), Appuyer(IDOK)});
  Commande(98);
  const TSection_poutre& s = Section(1);
  EXPECT_EQ(s.Code_forme(), 102);
  EXPECT_EQ(s.Type_section, P::parametree);
  // The fillets are part of the area: 2 x 100 x 8.5 + 183 x 5.6 + (4 - pi) x 12 x 12 = 2848 mm2,
  // or 28.48 cm2. The powers of ten here and below turn metres into the centimetres of the tables.
  EXPECT_NEAR(s.Propriete(P::AIRE) * 1e4, 28.48, 0.01 * 28.48);
  EXPECT_NEAR(s.Propriete(P::TORSION) * 1e8, 6.98, 0.03 * 6.98);
  EXPECT_NEAR(s.Propriete(P::IWW) * 1e12, 12.99e3, 0.03 * 12.99e3);
  EXPECT_NEAR(s.Propriete(P::WPZ) * 1e6, 220.6, 0.03 * 220.6);
  EXPECT_NEAR(s.Propriete(P::WPY) * 1e6, 44.61, 0.03 * 44.61);
  // The section window that ran the analysis must be gone once the command returns.
  EXPECT_EQ(application.Fenetre_de_type(TFenetre_section_droite::genre_section), nullptr);
  EXPECT_TRUE(principale->Modifie);
}

TEST_F(Menu_sections, Quart_de_tour_ou_modification_selon_la_forme) {
  Poutre({0, 0, 0}, {3, 0, 0});
  TSection_poutre& s = Section(1);
  s.Logo = 8;
  s.Definir_type(P::parametree);
  s.Definir_dimensions({0.2, 0.1, 0.006, 0.01});
  s.Construire_geometrie();
  const double Iy = s.Propriete(P::IYY), Iz = s.Propriete(P::IZZ);
  Commande(103);
  // Compared exactly, since the turn exchanges the two stored values. The turned state is kept as
  // the sign of Logo, 8 becoming -8.
  EXPECT_EQ(s.Propriete(P::IYY), Iz);
  EXPECT_EQ(s.Propriete(P::IZZ), Iy);
  EXPECT_EQ(s.Logo, -8);
  // A hollow rectangle opens its form instead of turning.
  TSection_poutre& r = Section(1);
  r.Logo = 6;
  r.Definir_type(P::parametree);
  Attendre_dialogue(Message_numero(1071) + " 1 : ", {Appuyer(IDCANCEL)});
  Commande(103);
  EXPECT_EQ(r.Logo, 6);
}

TEST_F(Menu_sections, Contours_importes_iges_et_geo) {
  Poutre({0, 0, 0}, {3, 0, 0});
  // The file keeps its own name and case: an upper-case ".IGES" is read.
  const std::string iges = dossier / "PLAQUE.IGES";
  std::filesystem::copy_file(std::string(KELM_SOURCE_DIR) + "/frame/modelling/tests/data/plaque_trouee.igs", iges);
  Attendre_fichier_ouvrir(iges);
  Attendre_dialogue(Message_numero(75), {Appuyer(IDOK)});
  Commande(102);
  const TSection_poutre& s = Section(1);
  EXPECT_EQ(s.Type_section, P::geometrie);
  EXPECT_EQ(s.Logo, 125);
  // The 100 x 50 mm plate less its hole of radius 10 mm, in m2.
  EXPECT_NEAR(s.Propriete(P::AIRE), 0.005 - std::numbers::pi * 1e-4, 1e-9);
  // Shown in the section window, which stored its torsion constant.
  EXPECT_GT(s.Propriete(P::TORSION), 0);
  // A ".geo" outline: a 100 x 50 mm rectangle.
  const std::string geo = dossier / "rectangle.geo";
  std::ofstream(geo) << "$version\n6.15\n$points\n4\n1 0 0\n2 100 0\n3 100 50\n4 0 50\n"
                        "$courbes\nseg 1 2\nseg 2 3\nseg 3 4\nseg 4 1\n////\n";
  // No form is queued after the file dialog here, unlike the IGES import above, which also asks
  // for confirmation.
  Attendre_fichier_ouvrir(geo);
  Commande(101);
  EXPECT_NEAR(Section(1).Propriete(P::AIRE), 0.005, 1e-9);
  // The shear factor of a solid rectangle. It comes from the analysis and not from the outline
  // alone, so the new contour was meshed as well.
  EXPECT_NEAR(Section(1).Propriete(P::KYY), 5.0 / 6, 0.01);
  // A cancelled file dialog changes nothing.
  principale->Modifie = false;
  // An empty name stands for a file dialog closed by Cancel.
  Attendre_fichier_ouvrir("");
  Commande(101);
  EXPECT_FALSE(principale->Modifie);
}
