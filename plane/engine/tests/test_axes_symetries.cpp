// The axes and symmetry lines over a plane drawing, as its journal records
// them: one line per active symmetry plane across the whole view, the two
// coordinate axes with their letters in the lower-left corner, and the axis
// of revolution of an axisymmetric model on the screen only.

#include "plane/engine/structure_plane.h"

#include "foundation/installation.h"
#include "model/maillage/elements_maillage.h"
#include "model/structure/symetries.h"
#include "outils_plan.h"
#include "shell/tests/dessin_essai.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace essai_plan;

namespace {

struct Segment_journal {
  std::int32_t code;
  double x1, y1, x2, y2;
};

struct Texte_journal {
  std::int32_t code;
  double x, y;
  std::string texte;
};

// The journal writes reals with five significant digits.
bool Proche(double a, double b) { return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(b)); }

bool Meme_segment(const Segment_journal& s, std::int32_t code, double x1, double y1, double x2, double y2) {
  return s.code == code && Proche(s.x1, x1) && Proche(s.y1, y1) && Proche(s.x2, x2) && Proche(s.y2, y2);
}

class Axes_symetries : public kelm_essai::Fixture_dessin {
 protected:
  void SetUp() override {
    Fixture_dessin::SetUp();
    installation.dossier_donnees = dossier.chemin() + "/";
    precedente = Installation;
    Installation = &installation;
    s = std::make_unique<TStructure_plane>();
  }
  void TearDown() override {
    Fixture_dessin::TearDown();
    s.reset();
    Installation = precedente;
  }
  // The view [-1, 3] x [-1, 2] of a native window, painted by the routine alone.
  kelm_essai::Dessin_essai& Fenetre() {
    auto& f = Dessin(400, 300, true);
    f.Cadrer(-1, -1, 3, 2);
    f.dessin = [this](TFenetre_dessin& d, HDC dc) { s->Dessiner_axes_et_symetries(d, dc); };
    return f;
  }
  // The segments and texts of one repaint.
  void Journal(kelm_essai::Dessin_essai& f) {
    const std::string nom = dossier.chemin() + "/axes.jnl";
    ASSERT_TRUE(f.Exporter(nom));
    std::ifstream in(nom);
    std::string ligne;
    while (std::getline(in, ligne)) {
      std::istringstream l(ligne.substr(1));
      if (ligne.rfind("S ", 0) == 0) {
        Segment_journal g{};
        l >> g.x1 >> g.y1 >> g.x2 >> g.y2 >> g.code;
        segments.push_back(g);
      } else if (ligne.rfind("T ", 0) == 0) {
        Texte_journal t{};
        double angle = 0, hauteur = 0, largeur = 0;
        l >> t.x >> t.y >> angle >> hauteur >> largeur >> t.code;
        std::getline(l, t.texte);
        if (!t.texte.empty()) t.texte.erase(0, 1);
        textes.push_back(t);
      }
    }
  }
  // The axes, their letters at 1.2 times their length from the corner.
  void Verifier_axes(const kelm_essai::Dessin_essai& f, const std::string& a1, const std::string& a2) {
    const double t = 6 * f.Hauteur_caractere();
    const double x0 = f.Xmin + t / 2, y0 = f.Ymin + t / 2;
    int axes = 0;
    for (const Segment_journal& g : segments)
      if (Meme_segment(g, 111, x0, y0, x0 + t, y0) || Meme_segment(g, 111, x0, y0, x0, y0 + t)) ++axes;
    EXPECT_EQ(axes, 2);
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].texte, a1);
    EXPECT_EQ(textes[1].texte, a2);
    EXPECT_EQ(textes[0].code, 151);
    EXPECT_EQ(textes[1].code, 151);
    EXPECT_TRUE(Proche(textes[0].x, x0 + 1.2 * t) && Proche(textes[0].y, y0));
    EXPECT_TRUE(Proche(textes[1].x, x0) && Proche(textes[1].y, y0 + 1.2 * t));
  }
  std::vector<Segment_journal> Lignes_de_symetrie() const {
    std::vector<Segment_journal> l;
    for (const Segment_journal& g : segments)
      if (g.code == 123) l.push_back(g);
    return l;
  }

  kelm_test::Dossier_temporaire dossier{"kelm_axes_symetries"};
  TInstallation installation;
  TInstallation* precedente = nullptr;
  std::unique_ptr<TStructure_plane> s;
  std::vector<Segment_journal> segments;
  std::vector<Texte_journal> textes;
};

struct Cas_symetrie {
  const char* nom;
  std::int32_t probleme, plan;
  double c;
  bool verticale;
  const char *a1, *a2;
};

}  // namespace

// One line of pen 123 across the whole view at the plane's coordinate.
TEST_F(Axes_symetries, Une_ligne_par_plan_actif) {
  const Cas_symetrie cas[] = {
      {"x = 1 en contraintes planes", 1, 43, 1.0, true, "x", "y"},
      {"y = 0.5 en deformations planes", 2, 42, 0.5, false, "x", "y"},
      {"plan 41 en contraintes planes", 1, 41, -0.5, false, "x", "y"},
      {"plaque, y = 1.5", 4, 42, 1.5, false, "x", "y"},
      // A section is drawn in its y and z: its y = c plane stands upright.
      {"section, y = 0.5", 11, 42, 0.5, true, "y", "z"},
      {"section, x = 2", 11, 43, 2.0, true, "y", "z"},
  };
  for (const Cas_symetrie& k : cas) {
    SCOPED_TRACE(k.nom);
    s->Type_de_probleme = k.probleme;
    s->Symetries->Effacer();
    s->Symetries->Fixer(k.plan, 1, k.c);
    auto& f = Fenetre();
    segments.clear();
    textes.clear();
    Journal(f);
    const auto l = Lignes_de_symetrie();
    ASSERT_EQ(l.size(), 1u);
    if (k.verticale) EXPECT_TRUE(Meme_segment(l[0], 123, k.c, f.Ymin, k.c, f.Ymax));
    else EXPECT_TRUE(Meme_segment(l[0], 123, f.Xmin, k.c, f.Xmax, k.c));
    Verifier_axes(f, k.a1, k.a2);
    fenetre->Liberer();
    fenetre = nullptr;
    parent->Liberer();
    parent = nullptr;
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
}

TEST_F(Axes_symetries, Deux_plans_actifs_deux_lignes) {
  s->Type_de_probleme = 1;
  s->Symetries->Fixer(42, 3, 0.25);
  s->Symetries->Fixer(43, 5, 1.75);
  auto& f = Fenetre();
  Journal(f);
  const auto l = Lignes_de_symetrie();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_TRUE(Meme_segment(l[0], 123, f.Xmin, 0.25, f.Xmax, 0.25));
  EXPECT_TRUE(Meme_segment(l[1], 123, 1.75, f.Ymin, 1.75, f.Ymax));
}

// Without symmetry, a plane-stress model shows its two axes and letters only.
TEST_F(Axes_symetries, Sans_symetrie_les_axes_seuls) {
  s->Type_de_probleme = 1;
  auto& f = Fenetre();
  Journal(f);
  EXPECT_EQ(segments.size(), 2u);
  Verifier_axes(f, "x", "y");
}

// The axis of revolution reaches the screen but not the journal; its axes
// are r and z.
TEST_F(Axes_symetries, Axe_de_revolution_hors_du_journal) {
  for (std::int32_t probleme : {3, 6}) {
    SCOPED_TRACE(probleme);
    s->Type_de_probleme = probleme;
    auto& f = Fenetre();
    segments.clear();
    textes.clear();
    Journal(f);
    EXPECT_TRUE(Lignes_de_symetrie().empty());
    EXPECT_EQ(segments.size(), 2u);
    Verifier_axes(f, "r", "z");
    // On screen: dashes of colour 12 along x = 0 from the bottom to the top of the view.
    double bas = 1e30, haut = -1e30;
    for (const kelm_essai::Trace& t : f.traces) {
      if (t.code / 10 != 12) continue;
      EXPECT_NEAR(t.x1, 0, 1e-12);
      EXPECT_NEAR(t.x2, 0, 1e-12);
      bas = std::min({bas, t.y1, t.y2});
      haut = std::max({haut, t.y1, t.y2});
    }
    // Up to the last gap between dashes.
    EXPECT_NEAR(bas, f.Ymin, 1e-9);
    EXPECT_NEAR(haut, f.Ymax, 0.02 * (f.Ymax - f.Ymin));
    fenetre->Liberer();
    fenetre = nullptr;
    parent->Liberer();
    parent = nullptr;
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
}

// A quarter of a plate with a hole: both symmetries and the axes over the
// mesh; KELM_IMAGES_AXES names a folder that receives the picture.
TEST_F(Axes_symetries, Image) {
  Materiau(*s, 1, 2.1e11, 0.3);
  Grille g(*s, 12, 4, 3, 0, 0, 2, 1.5);
  s->Symetries->Fixer(42, g.En(0, 0), 0);
  s->Symetries->Fixer(43, g.En(0, 0), 0);
  // Drawing units of a common screen.
  outils.facteur_ecran = 4;
  auto& f = Dessin(400, 300, true);
  f.Cadrer(-0.5, -0.5, 2.5, 2);
  f.dessin = [this](TFenetre_dessin& d, HDC dc) {
    s->elements->Dessiner(d, dc);
    s->Dessiner_axes_et_symetries(d, dc);
  };
  Journal(f);
  EXPECT_EQ(Lignes_de_symetrie().size(), 2u);
  if (const char* dossier_images = std::getenv("KELM_IMAGES_AXES")) {
    EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image_client(f.handle, std::string(dossier_images) + "/axes.png"));
  }
}
