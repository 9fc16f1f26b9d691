// Pictures of every primitive and symbol, and of the stroke font at two
// sizes, saved as PNG (into $KELM_IMAGES when set) and checked at a few
// pixels.

#include "dessin_essai.h"

#include "foundation/textes.h"
#include "test/dossier_temporaire.h"

#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

using kelm_essai::Fixture_dessin;

namespace {

class Images_dessin : public Fixture_dessin {
 protected:
  std::string Chemin(const char* nom) {
    const char* d = std::getenv("KELM_IMAGES");
    return (d ? std::string(d) : dossier.chemin()) + "/" + nom;
  }
  kelm_test::Dossier_temporaire dossier{"kelm_images"};
};

void Tout_dessiner(TFenetre_dessin& d, HDC dc) {
  // Text sizes below are multiples of u, so they follow the character height of the window; 3 and
  // 1.8 keep the width at 0.6 of the height.
  const double u = d.Hauteur_caractere();
  // Pen styles 1 to 6 in six colours.
  for (int s = 1; s <= 6; ++s) {
    // A pen number holds the colour in its tens and the style in its last digit: s = 1 gives 91,
    // colour 9 in style 1, and s = 6 gives 146, colour 14 in style 6. The line for s = 1 lies at y
    // = 46, where the test reads a pixel back.
    d.Segment(dc, (s + 8) * 10 + s, 1, 48 - 2 * s, 20, 48 - 2 * s);
    d.Texte_entier(dc, 21, 21, 47.5 - 2 * s, std::string("style ") + static_cast<char>('0' + s));
  }
  // Arcs and circles.
  d.Fleche_angle(dc, 131, 36, 42, 4);
  d.Fleche_angle(dc, 92, 36, 42, 3);
  d.Fleche(dc, 104, 36, 42, 38, 42, 36, 44);
  d.Fleche(dc, 123, 46, 42, 50, 42, 42, 42);
  // Filled shapes.
  d.Triangle_plein(dc, 12, 1, 54, 38, 62, 38, 58, 46);
  d.Rectangle_plein(dc, 9, 1, 64, 38, 69, 46);
  // The first number is the fill and the second the outline. The test reads colour 14 at the
  // centre (30, 31), so later shapes must keep clear of it.
  d.Cercle(dc, 14, 1, 30, 31, 2.5);
  d.Quadrilatere_contour(dc, 20, 1, 36, 29, 48, 33, 1.5);
  d.Rectangle_centre(dc, 11, 1, 54, 31, 4);
  const double xs[6] = {58, 66, 68, 64, 60, 57};
  const double ys[6] = {28, 28, 32, 34, 35, 31};
  // The count passed must match the length of both arrays, 6 here.
  d.Polygone_plein(dc, 18, 2, 6, xs, ys);
  // Marks.
  d.Marque(dc, 131, 3, 20, 1);
  d.Marque_carree(dc, 131, 7, 20, 1);
  d.Carre(dc, 131, 11, 20, 1);
  d.Croix(dc, 131, 15, 20, 2);
  d.Trait(dc, 21, 18, 18, 22, 22);
  // Straight arrows.
  d.Cote(dc, 131, 2, 1, 25, 24, 40, 24, false);
  d.Cote(dc, 91, 1, 2, 25, 21, 40, 21, true);
  d.Cote_simple(dc, 121, 25, 18, 40, 18);
  d.Fleche_simple(dc, 101, 43, 18, 50, 24);
  d.Fleche_double(dc, 12, 52, 18, 60, 24, true);
  d.Fleche_double(dc, 9, 62, 18, 69, 24, false);
  d.Symbole_point(dc, 131, 3, 10, 10, 14);
  d.Symbole_cercle(dc, 10, 1, 12, 10, 19, 14);
  // Curved arrows.
  d.Cote_decalee(dc, 141, 1, 1, 27, 10, 31, 10, 27, 14, false);
  d.Cote_decalee_simple(dc, 91, true, 27, 10, 23, 10, 27, 6);
  d.Fleche_courbe(dc, 121, 37, 10, 3, 0, 1.5 * std::numbers::pi);
  // The last angle is negative here and positive in the call above, so both directions are drawn.
  d.Fleche_courbe(dc, 101, 45, 10, 3, std::numbers::pi / 2, -std::numbers::pi);
  d.Symbole_encastrement(dc, 12, 4, 53, 10, 3, 0, 1.5 * std::numbers::pi);
  // Springs and boxes.
  d.Symbole_appui(dc, 131, 58, 6, 68, 14, 1.5);
  d.Symbole_appui(dc, 91, 2, 3, 20, 3, 1);
  d.Symbole_bouton(dc, 7, 1, 24, 1, 6, 3, 1.5, 2);
  // Texts: rotated, accented, real and value placement.
  d.Texte(dc, 141, 36, 5, std::numbers::pi / 6, 3 * u, 1.8 * u, Cp1252("Kelm été à 30°"));
  d.Texte(dc, 121, 70, 16, -std::numbers::pi / 2, 3 * u, 1.8 * u, "vers le bas");
  d.Texte_reel(dc, 131, 69, 2, 3 * u, 1.8 * u, "1.25E+03");
}

TEST_F(Images_dessin, Toutes_les_primitives_et_symboles) {
  outils.facteur_ecran = 2.5;
  auto& f = Dessin(720, 500, true);
  // 720 / 72 and 500 / 50 both give 10 pixels per unit, so the frame fills the window exactly and
  // the coordinates of Tout_dessiner all have their place in it.
  f.Cadrer(0, 0, 72, 50);
  f.dessin = Tout_dessiner;
  // The drawing function runs during the repaint, so the queue must be emptied before the image is
  // saved or a pixel read.
  f.Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image_client(f.handle, Chemin("primitives.png")));
  std::int32_t px = 0, py = 0;
  // At y = 40 the triangle, with its base at 38 and its apex at 46, spans x from 55 to 61, so the
  // point lies well away from the outline, which has another colour.
  f.Vers_ecran(58, 40, px, py);  // inside the triangle
  EXPECT_EQ(kelm_plateforme::pilote::Pixel(f.handle, px, py), Couleur(12));
  f.Vers_ecran(30, 31, px, py);  // centre of the disc
  EXPECT_EQ(kelm_plateforme::pilote::Pixel(f.handle, px, py), Couleur(14));
  f.Vers_ecran(10, 46, px, py);  // the solid style-1 line
  EXPECT_EQ(kelm_plateforme::pilote::Pixel(f.handle, px, py), Couleur(9));

  // The same drawing without colour is black on the background.
  f.Noir_et_blanc();
  f.Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  f.Vers_ecran(58, 40, px, py);
  EXPECT_EQ(kelm_plateforme::pilote::Pixel(f.handle, px, py), Couleur(0));
  ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image_client(f.handle, Chemin("primitives_nb.png")));
}

TEST_F(Images_dessin, Police_a_deux_tailles) {
  // No frame is set, so positions and heights below are in window pixels.
  auto& f = Dessin(760, 660, true);
  // Every glyph, the accented ones through their ANSI forms.
  f.dessin = [](TFenetre_dessin& d, HDC dc) {
    std::string tous;
    // Codes 33 to 126 give 94 glyphs and the accented string adds 7 single bytes after conversion,
    // 101 in all. That makes 3 lines of up to 40 in the small size and 8 lines of up to 14 in the
    // large one.
    for (int c = 33; c <= 126; ++c) tous += static_cast<char>(c);
    tous += Cp1252("âàéèêç°");
    for (int taille = 0; taille < 2; ++taille) {
      const double h = taille == 0 ? 7.5 : 24;
      const double l = h * 0.6;
      const std::size_t par_ligne = taille == 0 ? 40 : 14;
      const double haut = taille == 0 ? 640 : 560;
      for (std::size_t i = 0, ligne = 0; i < tous.size(); i += par_ligne, ++ligne) {
        std::string t;
        // A space after each glyph keeps neighbours apart, so a line of 40 glyphs is a text of 80
        // characters.
        for (char c : tous.substr(i, par_ligne)) (t += c) += ' ';
        // Lines go down by 1.8 times the height: 13.5 for the small size, 43.2 for the large. The
        // small block ends at 613, above the large one that starts at 560.
        d.Ecrire_texte_dc(dc, 141, 10, haut - ligne * h * 1.8, 0, h, l, t);
      }
    }
  };
  f.Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image_client(f.handle, Chemin("police.png")));
}

}  // namespace
