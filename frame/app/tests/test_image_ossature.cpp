// The drawing of a 5,050-beam plane frame in the main window, pixel for
// pixel against the images it gave before its drawing was made faster:
// thick beams and nodes in the default view, thin beams with beam and node
// numbers, the whole frame and a tenth of it. KELM_IMAGES names a folder
// where the images drawn are written (to look at them, or to make new
// references when the drawing is meant to change).

#include "frame/app/dessin_ossature.h"
#include "frame/app/fenetre_portique.h"
#include "frame/app/tests/portique_grille.h"

#include "foundation/outils_graphiques.h"
#include "foundation/tests/catalogue_et_reponses.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "test/dossier_temporaire.h"
#include "test/pilote.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

const fs::path references = fs::path(KELM_SOURCE_DIR) / "frame" / "app" / "tests" / "data" / "images";

class Image_ossature : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    static TOutils_graphiques outils;
    static const bool crees = outils.Creer_outils();
    ASSERT_TRUE(crees);
    Outils_graphiques = &outils;
    Catalogue_reponses_et_application::SetUp();
    if (HasFatalFailure()) return;
    installation.dossier_donnees = dossier.chemin() + "/";
    installation.dossier_travail = dossier.chemin() + "/";
    ASSERT_TRUE(kelm_essai::Ecrire_portique_grille(dossier.chemin(), 50, 50));
    fenetre = new TFenetre_portique;
    ASSERT_TRUE(application.Creer_fenetre(fenetre));
    fenetre->Deplacer(0, 0, 1640, 1120, true);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    ASSERT_TRUE(fenetre->Lire_fichier_por(dossier / "grille"));
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  void TearDown() override {
    if (fenetre) fenetre->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Outils_graphiques = nullptr;
    Catalogue_reponses_et_application::TearDown();
  }
  // The drawing in mode, zoomed about its centre to fraction of the whole.
  kelm_plateforme::pilote::Image_png Dessiner(std::int32_t mode, double fraction, const std::string& nom) {
    TDessin_ossature& d = *fenetre->Dessin_ossature;
    d.Changer_mode(mode);
    d.Echelle_initiale();
    const double l = d.Xmax - d.Xmin, h = d.Ymax - d.Ymin;
    const double cx = (d.Xmin + d.Xmax) / 2, cy = (d.Ymin + d.Ymax) / 2;
    d.Cadrer(cx - l * fraction / 2, cy - h * fraction / 2, cx + l * fraction / 2, cy + h * fraction / 2);
    d.Rafraichir();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    const char* sortie = std::getenv("KELM_IMAGES");
    const std::string chemin = (sortie ? std::string(sortie) : dossier.chemin()) + "/" + nom;
    EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image_client(d.handle, chemin));
    return kelm_plateforme::pilote::Lire_image_png(chemin);
  }

  // The commonest colour.
  static COLORREF Fond(const kelm_plateforme::pilote::Image_png& image) {
    std::map<COLORREF, int> nombres;
    for (const COLORREF c : image.pixels) ++nombres[c];
    return std::max_element(nombres.begin(), nombres.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
  }

  kelm_test::Dossier_temporaire dossier{"kelm_image_ossature"};
  TFenetre_portique* fenetre = nullptr;
};

}  // namespace

TEST_F(Image_ossature, Dessin_identique_aux_references_pixel_pour_pixel) {
  ASSERT_EQ(fenetre->Ossature->Poutres->nombre, 5050);
  struct Cas {
    std::int32_t mode;
    double fraction;
    const char* nom;
  };
  const Cas cas[] = {
      {65, 1, "grille_65_entiere.png"},
      {65, 0.1, "grille_65_dixieme.png"},
      {5, 1, "grille_5_entiere.png"},
      {5, 0.1, "grille_5_dixieme.png"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto dessin = Dessiner(c.mode, c.fraction, c.nom);
    const auto reference = kelm_plateforme::pilote::Lire_image_png((references / c.nom).string());
    EXPECT_FALSE(reference.Vide());
    EXPECT_EQ(dessin.largeur, reference.largeur);
    EXPECT_EQ(dessin.hauteur, reference.hauteur);
    if (dessin.largeur != reference.largeur || dessin.hauteur != reference.hauteur) continue;
    // The window class's background is that of the first drawing window of
    // the process, which another test may have made: each image is read
    // against its own background.
    const COLORREF fond_dessin = Fond(dessin), fond_reference = Fond(reference);
    int differents = 0, premier_x = -1, premier_y = -1;
    for (int y = 0; y < dessin.hauteur; ++y)
      for (int x = 0; x < dessin.largeur; ++x) {
        const COLORREF a = dessin.Pixel(x, y), b = reference.Pixel(x, y);
        if ((a == fond_dessin) == (b == fond_reference) && (a == fond_dessin || a == b)) continue;
        if (differents++ == 0) premier_x = x, premier_y = y;
      }
    EXPECT_EQ(differents, 0) << "first at (" << premier_x << ", " << premier_y << ")";
  }
}
