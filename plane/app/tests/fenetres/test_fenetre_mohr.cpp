// The Mohr circle window on nodes of known stress state.

#include "plane/app/fenetres/fenetre_mohr.h"

#include "foundation/installation.h"
#include "foundation/textes.h"
#include "plane/engine/tests/outils_plan.h"
#include "plane/engine/resultats_nodaux.h"
#include "shell/tests/dessin_essai.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace essai_plan;

namespace {

// Checks the Mohr circle drawing on a one-cell grid whose four nodes share one chosen stress
// state. A test calls Etat, which writes a small result file and reads it into the structure's
// nodal results, then Ouvrir, which opens the window on one node and returns its drawing. The
// assertions then read the drawing's text lines and, after a refresh, its horizontal limits.
class Fenetre_mohr : public kelm_essai::Fixture_dessin {
 protected:
  void SetUp() override {
    Fixture_dessin::SetUp();
    // A screen five times the configured width: a window of 900 x 650.
    outils.facteur_ecran = 5;
    installation.dossier_donnees = dossier.chemin() + "/";
    precedente = Installation;
    Installation = &installation;
    s = std::make_unique<TStructure_plane>();
    Grille g(*s, 10, 1, 1, 0, 0, 1, 1);
  }
  void TearDown() override {
    // The window was given a bare pointer to the structure, so it is freed and its pending
    // messages are run before s is reset.
    if (mohr) mohr->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    outils.facteur_ecran = 1;
    Fixture_dessin::TearDown();
    s.reset();
    Installation = precedente;
  }
  // Every node of the store with (s1, s2, theta, s3), SI values.
  void Etat(double s1, double s2, double theta, double s3) {
    // Seven columns a row, one row for each of the four grid nodes; s1, s2, theta and s3 fill
    // columns 3 to 6.
    std::string t;
    for (int i = 1; i <= 4; ++i)
      t += "0 0 " + Reel_en_texte(s1) + " " + Reel_en_texte(s2) + " " + Reel_en_texte(theta) + " " + Reel_en_texte(s3) +
           " 0\n";
    // The stream is a temporary: it closes at the end of this statement, so the file is complete
    // before it is opened for reading.
    std::ofstream(dossier.chemin() + "/etat.E1") << t;
    TFichier_texte f;
    ASSERT_TRUE(f.Ouvrir_lecture(dossier.chemin() + "/etat.E1"));
    ASSERT_TRUE(s->Resultats_nodaux->Lire_elasticite(f));
    s->Resultats_nodaux->Fermer();
  }
  TDessin_mohr& Ouvrir(std::int32_t noeud) {
    mohr = new TFenetre_mohr(nullptr, noeud, s.get());
    EXPECT_NE(application.Creer_fenetre(mohr), nullptr);
    mohr->Montrer(SW_SHOWNORMAL);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    // The cast is unchecked and relies on the window's Dessin being a TDessin_mohr.
    return *static_cast<TDessin_mohr*>(mohr->Dessin);
  }

  kelm_test::Dossier_temporaire dossier{"kelm_mohr"};
  TInstallation installation;
  TInstallation* precedente = nullptr;
  std::unique_ptr<TStructure_plane> s;
  TFenetre_mohr* mohr = nullptr;
};

}  // namespace

TEST_F(Fenetre_mohr, Traction_pure_garde_l_origine_en_vue) {
  // All three principal stresses are zero or positive, so the circles span 0 to 3e6 and the view
  // must reach past both ends.
  Etat(3e6, 1e6, 0.2, 0);
  TDessin_mohr& d = Ouvrir(2);
  EXPECT_EQ(mohr->genre, 7);
  d.Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_LT(d.Xmin, 0);
  EXPECT_GT(d.Xmax, 3e6);
  EXPECT_EQ(d.Xmin_ref, d.Xmin);
  const std::vector<std::string> l = d.Lignes();
  ASSERT_EQ(l.size(), 14u);
  EXPECT_EQ(l[8], "SIGMA XX = " + Format_reel_compact(7, 1, 3e6) + " Pa");
  // Tresca is the largest minus the smallest of the three: 3e6 - 0 = 3e6. The pair s1, s2 alone
  // would give 2e6.
  EXPECT_EQ(l[12], "SIGMA TRESCA = " + Format_reel_compact(7, 1, 3e6) + " Pa");
  for (const std::string& t : l) EXPECT_LE(t.size(), 50u);
  if (const char* image = std::getenv("KELM_IMAGE_MOHR"))
    kelm_plateforme::pilote::Enregistrer_image(mohr->handle, image);
}

TEST_F(Fenetre_mohr, Angle_au_dela_de_90_degres_reduit) {
  Etat(-1e6, -4e6, 2.0, -2e6);
  TDessin_mohr& d = Ouvrir(1);
  const std::vector<std::string> l = d.Lignes();
  ASSERT_EQ(l.size(), 14u);
  // 2.0 rad is about 114.59 degrees; taking off half a turn names the same direction as about
  // -65.41.
  const double degres = (2.0 - 3.141592653589793) * 180 / 3.141592653589793;
  EXPECT_NE(l[11].find(Format_reel_compact(7, 2, degres)), std::string::npos) << l[11];
  d.Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  // All compressive: the origin is at the right of the circles, still in view.
  EXPECT_LT(d.Xmin, -4e6);
  EXPECT_GT(d.Xmax, 0);
}

TEST_F(Fenetre_mohr, Sans_contrainte_rien) {
  // Three equal principal stresses make every circle a point, so no text is expected although the
  // stress is not zero.
  Etat(2e6, 2e6, 0, 2e6);
  TDessin_mohr& d = Ouvrir(1);
  EXPECT_TRUE(d.Lignes().empty());
}
