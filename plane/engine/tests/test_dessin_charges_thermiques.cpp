// The thermal loads over the model: a cross at an imposed temperature, an
// arrow into the body for entering heat and out of it for leaving heat.

#include "plane/engine/charges_thermiques.h"

#include "foundation/installation.h"
#include "outils_plan.h"
#include "shell/tests/dessin_essai.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

using namespace essai_plan;
using C = TCharge_thermique;

namespace {

class Dessin_thermique : public kelm_essai::Fixture_dessin {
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
  kelm_test::Dossier_temporaire dossier{"kelm_dessin_thermique"};
  TInstallation installation;
  TInstallation* precedente = nullptr;
  std::unique_ptr<TStructure_plane> s;
};

}  // namespace

TEST_F(Dessin_thermique, Croix_et_fleches_de_flux) {
  Materiau(*s, 5, 1, 0);
  Grille g(*s, 12, 2, 1, 0, 0, 2, 1);
  TCharges_thermiques L(TCharges_thermiques::permanente);
  auto* imp = new C(C::imposee);
  imp->A = 300, imp->noeud_1 = g.En(0, 0);
  L.Ajouter(imp);
  // Right side upwards (body on its left), entering; left side downwards, leaving.
  for (auto [a, b, q] : {std::tuple{g.En(2, 0), g.En(2, 1), 100.0}, std::tuple{g.En(0, 1), g.En(0, 0), -50.0}}) {
    auto* c = new C(C::surfacique);
    c->B = q, c->noeud_1 = a, c->noeud_2 = b;
    L.Ajouter(c);
  }
  auto& f = Dessin(400, 300, true);
  f.Cadrer(-1, -1, 3, 2);
  f.dessin = [&](TFenetre_dessin& d, HDC dc) { L.Dessiner(d, dc, *s); };
  ASSERT_TRUE(f.Exporter(dossier.chemin() + "/t.jnl"));
  const double h = f.Hauteur_caractere();
  int croix = 0;
  bool entrant = false, sortant = false;
  for (const kelm_essai::Trace& t : f.traces) {
    if (t.code == 124) {
      ++croix;
      EXPECT_NEAR(t.x1 + t.x2, 0, 3 * h);
      EXPECT_NEAR(t.y1 + t.y2, 0, 3 * h);
    }
    if (t.code != 121) continue;
    // The shafts: 10 h long for the larger flux, half for the other.
    if (std::abs(t.x2 - 2) < 1e-9 && std::abs(t.y2 - 0.5) < 1e-9 && std::abs(t.x1 - (2 + 10 * h)) < 1e-6)
      entrant = true;
    if (std::abs(t.x1) < 1e-9 && std::abs(t.y1 - 0.5) < 1e-9 && std::abs(t.x2 - (-5 * h)) < 1e-6) sortant = true;
  }
  EXPECT_GE(croix, 2);
  EXPECT_TRUE(entrant);
  EXPECT_TRUE(sortant);
}
