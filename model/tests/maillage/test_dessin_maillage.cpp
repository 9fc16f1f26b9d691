// Drawing a mesh: shared sides once into a journal, every outline on the
// screen, mid-side nodes marked once, reduced outlines inside their element.

#include "model/maillage/maillage.h"
#include "model/tests/outils_maillage.h"
#include "shell/tests/dessin_essai.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The mesh is built after Installation points at a scratch folder and destroyed while it still
// does, so its constructor and destructor both see the test's own installation. The previous
// pointer comes back last.
class Dessin_maillage : public kelm_essai::Fixture_dessin {
 protected:
  void SetUp() override {
    Fixture_dessin::SetUp();
    installation.dossier_donnees = dossier.chemin() + "/";
    precedente = Installation;
    Installation = &installation;
    maillage = std::make_unique<TMaillage>();
  }
  void TearDown() override {
    maillage.reset();
    Installation = precedente;
    Fixture_dessin::TearDown();
  }
  std::int32_t Noeud(double x, double y) { return maillage->noeuds->Ajouter(new TNoeud(maillage.get(), x, y, 0)); }
  void Element(std::uint8_t type, std::initializer_list<std::int32_t> liste) {
    // All nine slots start at 0, so a list shorter than nine leaves zeros behind it. A list longer
    // than nine would overrun the array.
    std::int32_t n[9] = {};
    std::copy(liste.begin(), liste.end(), n);
    maillage->elements->Ajouter(new TElement_maille(maillage.get(), type, 1, n));
  }
  std::size_t Traces_de_code(std::int32_t code) const {
    return static_cast<std::size_t>(std::count_if(fenetre->traces.begin(), fenetre->traces.end(),
                                                  [code](const auto& t) { return t.code == code; }));
  }

  kelm_test::Dossier_temporaire dossier{"kelm_dessin_maillage"};
  TInstallation installation;
  TInstallation* precedente = nullptr;
  std::unique_ptr<TMaillage> maillage;
};

}  // namespace

TEST_F(Dessin_maillage, Cote_commun_une_fois_dans_le_journal) {
  // Two TRI6 on the square (0,0)-(2,2), sharing the diagonal and its
  // mid-side node 9.
  const std::int32_t a = Noeud(0, 0), b = Noeud(2, 0), c = Noeud(2, 2), d = Noeud(0, 2);
  const std::int32_t ab = Noeud(1, 0), bc = Noeud(2, 1), cd = Noeud(1, 2), da = Noeud(0, 1);
  const std::int32_t m = Noeud(1, 1);
  // A TRI6 lists corners and mid-side nodes in turn, so the sixth entry, m, lies on the side from
  // c back to a. The second triangle runs along that diagonal the other way.
  Element(11, {a, ab, b, bc, c, m});
  Element(11, {c, cd, d, da, a, m});
  auto& f = Dessin(400, 300, true);
  f.Cadrer(-1, -1, 3, 3);
  f.dessin = [this](TFenetre_dessin& d, HDC dc) { maillage->elements->Dessiner(d, dc); };
  ASSERT_TRUE(f.Exporter(dossier.chemin() + "/maillage.jnl"));
  // 12 element sides, 2 of them shared; 5 mid-side nodes, 2 strokes each.
  EXPECT_EQ(Traces_de_code(101), 10u);
  EXPECT_EQ(Traces_de_code(121), 10u);
  // Empties the recorded strokes so that the counts below come from the direct call alone.
  f.Vider();
  f.dessin(f, nullptr);
  // Without the journal the shared diagonal is drawn by both triangles: 6 half-sides each, 12 in
  // all. The mid-side marks stay at 10, since node m is still marked once.
  EXPECT_EQ(Traces_de_code(101), 12u);
  EXPECT_EQ(Traces_de_code(121), 10u);
}

TEST_F(Dessin_maillage, Contour_reduit_reste_dans_l_element) {
  const std::int32_t a = Noeud(0, 0), b = Noeud(10, 0), c = Noeud(10, 10), d = Noeud(0, 10);
  Element(12, {a, b, c, d});
  auto& f = Dessin(400, 300, true);
  f.Cadrer(-1, -1, 11, 11);
  const TElement_maille* e = maillage->elements->Element(1);
  std::int32_t n;
  double xs[10], ys[10];
  e->Sommets_reduits(f, n, xs, ys);
  ASSERT_EQ(n, 4);
  const double inset = 0.35 * f.Hauteur_caractere();
  // Corner (0,0) moves inward by the inset on both axes, and the opposite corner (10,10) moves
  // back by the same amount.
  EXPECT_NEAR(xs[0], inset, 1e-9);
  EXPECT_NEAR(ys[0], inset, 1e-9);
  EXPECT_NEAR(xs[2], 10 - inset, 1e-9);
  EXPECT_NEAR(ys[2], 10 - inset, 1e-9);
  // The outline is closed: for n = 4 a fifth point repeats the first, so the arrays need room for
  // n + 1 points.
  EXPECT_EQ(xs[4], xs[0]);
  f.Vider();
  e->Remplir_reduit(f, nullptr, 0);
  ASSERT_EQ(f.polygones.size(), 1u);
  EXPECT_EQ(f.polygones[0].couleur, 10);
}
