// A small space frame drawn: beams in their section pens, hinge and pin
// symbols, section outlines across the beams, nodal frames and a spring,
// saved as a picture.

#include "shell/tests/dessin_essai.h"

#include "model/ossature/geometrie_poutre.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/parametres_dessin.h"
#include "model/ossature/poutres.h"
#include "model/ossature/ressorts.h"
#include "model/ossature/sections_poutres.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

class Dessin_ossature : public kelm_essai::Fixture_dessin {
 protected:
  // With KELM_IMAGES set, pictures go to that directory and outlast the run; otherwise they go to
  // the fixture's temporary folder.
  std::string Chemin(const char* nom) {
    const char* d = std::getenv("KELM_IMAGES");
    return (d ? std::string(d) : dossier.chemin()) + "/" + nom;
  }
  kelm_test::Dossier_temporaire dossier{"kelm_dessin_ossature"};
};

// Geometry is built last because it works from the code, type and dimensions stored just before.
// The code is narrowed to eight signed bits, so it must not exceed 127.
void Forme(TSection_poutre& s, int code, Dimensions_forme d) {
  s.Logo = static_cast<std::int8_t>(code);
  s.Definir_type(TSection_poutre::parametree);
  s.Definir_dimensions(d);
  s.Construire_geometrie();
}

}  // namespace

TEST_F(Dessin_ossature, Portique_avec_rotules_sections_et_reperes) {
  TOssature ossature;
  // Declared after the frame it's built from, so it is destroyed first.
  TOssature_courante courante(ossature);
  ossature.Type_de_probleme = 8;
  // Dimensions are in metres: an I 0.3 high with flanges 0.15 wide, a 0.3 by 0.5 rectangle, and a
  // tube 0.3 across with a 0.03 wall.
  Forme(*ossature.Sections->Section(1), 8, {0.3, 0.15, 0.01, 0.015});
  Forme(*ossature.Sections->Section(2), 5, {0.3, 0.5});
  Forme(*ossature.Sections->Section(3), 2, {0.3, 0.03});
  struct Barre {
    double a[3], b[3];
    std::uint8_t code, section;
  };
  // Two posts, the beam joining their heads, and a bar along y from each head. The ten ends fall
  // on six distinct points.
  const Barre barres[] = {
      {{0, 0, 0}, {0, 0, 3}, 1, 1}, {{0, 0, 3}, {4, 0, 3}, 7, 2}, {{4, 0, 3}, {4, 0, 0}, 1, 1},
      {{4, 0, 3}, {4, 3, 3}, 4, 3}, {{0, 0, 3}, {0, 3, 3}, 2, 3},
  };
  for (const Barre& b : barres) {
    // The new beam takes its section from this field, not from an argument, so it must be set
    // before the beam is added.
    ossature.Section_courante = b.section;
    const std::int32_t k = ossature.Poutres->Ajouter_entre_points(1e-4, b.a, b.b);
    // Beams are numbered from 1; stopping here keeps a failed addition from being used as an index
    // below.
    ASSERT_GT(k, 0);
    ossature.Poutres->Poutre(k)->Liaison = b.code;
  }
  // This node stands two units beyond the foot of the second post, so the spring is drawn clear of
  // the bars.
  const std::int32_t n = ossature.Noeuds->Ajouter_noeud(1e-4, 6, 0, 0);
  ossature.Ressorts->Ajouter(new TRessort(4, n, 1, 1000, 0));
  // The two directions are perpendicular (1*0 + 0*1 + 1*0 = 0), but the first has length sqrt(2):
  // they are passed without being normalised.
  const double ax[3] = {1, 0, 1}, ay[3] = {0, 1, 0};
  ossature.Reperes->Ajouter(new TChangement_repere(1, ax, ay));
  ossature.Poutres->Dimension_reference = 0.5;
  ossature.Parametres_dessin->Echelle_logo = 15;

  outils.facteur_ecran = 3;
  auto& f = Dessin(640, 480, true);
  // The same 8 as Type_de_probleme, the space frame; the picking test below uses 7, the plane one.
  f.Repere->Initialiser(8);
  f.Ecrire_largeur(640);
  f.Ecrire_hauteur(480);
  ossature.Noeuds->Cadrer(f);
  // The callback keeps the frame by reference, so painting has to happen while this test body is
  // still running.
  f.dessin = [&](TFenetre_dessin& d, HDC dc) {
    ossature.Poutres->Dessiner_tout(d, dc);
    for (std::int32_t i = 1; i <= ossature.Poutres->nombre; ++i)
      ossature.Poutres->Poutre(i)->Dessiner_section(d, dc, ossature.Poutres->Poutre(i)->Plume_section());
    ossature.Reperes->Dessiner(d, dc);
    ossature.Ressorts->Dessiner(d, dc);
    ossature.Noeuds->Ecrire_numeros(d, dc);
  };
  // The window is repainted and its messages pumped until idle before the picture is saved and the
  // traces counted; otherwise both could miss the drawing.
  f.Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image_client(f.handle, Chemin("portique.png")));
  auto compte = [&](std::int32_t code) {
    return std::count_if(f.traces.begin(), f.traces.end(),
                         [code](const kelm_essai::Trace& t) { return t.code == code; });
  };
  // Section outlines, the PYPY beam's two pin bars, the first beam's I pen.
  EXPECT_GT(compte(131), 30);
  EXPECT_EQ(compte(114), 2);
  EXPECT_GT(compte(14), 0);
}

TEST_F(Dessin_ossature, Noeud_et_poutre_proches_du_point_clique) {
  TOssature ossature;
  TOssature_courante courante(ossature);
  auto& f = Dessin(400, 300);
  f.Repere->Initialiser(7);
  // Added in this order, the points become nodes 1, 2 and 3, with b shared by both beams.
  const double a[3] = {0, 0, 0}, b[3] = {100, 0, 0}, c[3] = {100, 100, 0};
  ossature.Section_courante = 1;
  ossature.Poutres->Ajouter_entre_points(1e-4, a, b);
  ossature.Section_courante = 2;
  ossature.Poutres->Ajouter_entre_points(1e-4, b, c);
  // One pixel a drawing unit: nodes and beams are found within 1.5 units.
  EXPECT_EQ(ossature.Noeuds->Noeud_proche(f, 101, 1), 2);
  // The click at (101, 1) is sqrt(2), about 1.41, from node 2 and finds it; this one is 2 away and
  // gives 0, the answer for nothing found.
  EXPECT_EQ(ossature.Noeuds->Noeud_proche(f, 102, 0), 0);
  EXPECT_EQ(ossature.Poutres->Poutre_proche(f, 50, 1), 1);
  EXPECT_EQ(ossature.Poutres->Poutre_proche(f, 99, 50), 2);
  // The click that just found beam 2 now finds nothing, as that beam was added with section 2.
  ossature.Parametres_dessin->Filtre_section = 1;
  EXPECT_EQ(ossature.Poutres->Poutre_proche(f, 99, 50), 0);
  // Put back to 0 so that the filter can't be what hides beam 2 in the last check; its zero
  // Liaison must do so alone.
  ossature.Parametres_dessin->Filtre_section = 0;
  ossature.Poutres->Poutre(2)->Liaison = 0;
  EXPECT_EQ(ossature.Poutres->Poutre_proche(f, 99, 50), 0);
}

TEST_F(Dessin_ossature, Section_variable_dessinee_en_deux_carres) {
  TOssature ossature;
  TOssature_courante courante(ossature);
  TSection_poutre& s = *ossature.Sections->Section(1);
  s.Logo = 8;
  s.Definir_type(TSection_poutre::variable);
  s.Definir_dimensions({0.2, 0.1, 0.006, 0.01});
  s.Definir_dimensions_fin({0.4, 0.1, 0.006, 0.01});
  s.Construire_geometrie();
  TGeometrie_poutre g(s);
  g.Construire_fibres();
  outils.facteur_ecran = 2;
  auto& f = Dessin(300, 600, true);
  // The view is 10 by 20, the same ratio as the 300 by 600 window, so framing has no need to widen
  // it and the bounds checked below stay exact.
  f.Cadrer(0, -20, 10, 0);
  f.dessin = [&](TFenetre_dessin& d, HDC dc) { g.Dessiner_section(d, dc, 0, 0, 10); };
  f.Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image_client(f.handle, Chemin("section_variable.png")));
  EXPECT_DOUBLE_EQ(f.Xmax, 10);
  EXPECT_DOUBLE_EQ(f.Ymin, -20);
  // The outline in both squares: the second end's twice as high.
  double haut_1 = -1e9, bas_1 = 1e9, haut_2 = -1e9, bas_2 = 1e9;
  for (const kelm_essai::Trace& t : f.traces) {
    // Other traces are skipped, as they would stretch the measured heights.
    if (t.code != 141) continue;
    for (double y : {t.y1, t.y2}) {
      // The squares have side 10 and are stacked downwards from 0, so y = -10 separates the first
      // end from the second.
      if (y > -10) {
        haut_1 = std::max(haut_1, y);
        bas_1 = std::min(bas_1, y);
      } else {
        haut_2 = std::max(haut_2, y);
        bas_2 = std::min(bas_2, y);
      }
    }
  }
  EXPECT_NEAR(haut_1 - bas_1, (haut_2 - bas_2) / 2, 1e-9);
  // Both squares share one scale, set by the larger end: 0.4 fills 0.7 of the side, 7 units, and
  // 0.2 therefore takes 3.5.
  EXPECT_NEAR(haut_2 - bas_2, 0.7 * 10, 1e-9);
}
