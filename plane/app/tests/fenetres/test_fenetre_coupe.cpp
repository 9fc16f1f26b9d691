// The cut-line window on a two-material mesh whose element values disagree
// on the material boundary.

#include "plane/app/fenetres/fenetre_coupe.h"

#include "foundation/installation.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/maillage/coupe_maillage.h"
#include "model/maillage/grandeur_elements.h"
#include "plane/engine/tests/outils_plan.h"
#include "plane/engine/resultats_nodaux.h"
#include "shell/tests/dessin_essai.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace essai_plan;

namespace {

class Fenetre_coupe : public kelm_essai::Fixture_dessin {
 protected:
  void SetUp() override {
    Fixture_dessin::SetUp();
    installation.dossier_donnees = dossier.chemin() + "/";
    precedente = Installation;
    Installation = &installation;
    s = std::make_unique<TStructure_plane>();
    // Two triangles on the unit square, cut along its rising diagonal.
    Grille g(*s, 10, 1, 1, 0, 0, 1, 1);
    Materiau(*s, 11, 1e9, 0.3);
    s->Materiaux->Materiau(12)->Fixer_propriete(1, 2e9);
    ASSERT_TRUE(s->contours->Construire());
  }
  void TearDown() override {
    if (fenetre) fenetre->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Fixture_dessin::TearDown();
    s.reset();
    Installation = precedente;
  }
  // Section strains of 1e-6 at every node: code 390 gives E x 1e-6.
  void Deformations() {
    TResultat_section_droite R;
    R.Initialiser();
    R.AIR = R.hfy = R.hfz = R.TOR = R.hci = 1;
    R.HME = 1e9, R.N = 1000;
    std::ofstream(dossier.chemin() + "/s.es")
        << "0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0\n";
    TFichier_texte f;
    ASSERT_TRUE(f.Ouvrir_lecture(dossier.chemin() + "/s.es"));
    ASSERT_TRUE(s->Resultats_nodaux->Lire_section(f, R));
    s->Resultats_nodaux->Fermer();
  }
  TFenetre_coupe_elements_finis& Ouvrir() {
    fenetre = new TFenetre_coupe_elements_finis(nullptr, s.get(), [this] { return coupe.get(); });
    EXPECT_EQ(fenetre->genre, 6);
    EXPECT_NE(application.Creer_fenetre(fenetre), nullptr);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    return *fenetre;
  }

  kelm_test::Dossier_temporaire dossier{"kelm_coupe"};
  TInstallation installation;
  TInstallation* precedente = nullptr;
  std::unique_ptr<TStructure_plane> s;
  std::unique_ptr<TCoupe> coupe;
  TFenetre_coupe_elements_finis* fenetre = nullptr;
};

}  // namespace

TEST_F(Fenetre_coupe, Coupe_droite_a_travers_le_cote_interieur) {
  Deformations();
  auto& f = Ouvrir();
  struct Cas {
    std::uint8_t materiau_2;
    std::int32_t points;
  };
  // The same material on both sides: one point on the diagonal; two
  // materials: two points at the same abscissa.
  for (const Cas& c : {Cas{11, 3}, Cas{12, 4}}) {
    s->elements->Element(2)->attribut_materiau = c.materiau_2;
    coupe = std::make_unique<TCoupe>();
    coupe->x1 = -0.5, coupe->y1 = 0.5, coupe->x2 = 1.5, coupe->y2 = 0.5;
    bool plein = false;
    Construire_coupe_droite(*s, *coupe, plein);
    ASSERT_EQ(coupe->genre, 1);
    ASSERT_TRUE(f.Tracer_grandeur(390));
    EXPECT_EQ(f.Courbe->Nombre_points, c.points) << int(c.materiau_2);
  }
  // The values list goes by abscissa from the first crossing, whatever the
  // order in which the elements met the line.
  const std::string nom = f.Ecrire_valeurs();
  ASSERT_FALSE(nom.empty());
  std::ifstream in(nom);
  std::string ligne;
  std::vector<double> abscisses, valeurs;
  for (int k = 0; std::getline(in, ligne); ++k) {
    if (k < 3) continue;
    TLigne_fichier_texte l;
    l.Decouper(ligne);
    double x = 0, v = 0;
    ASSERT_TRUE(l.Mot_reel(1, x) && l.Mot_reel(2, v)) << ligne;
    abscisses.push_back(x), valeurs.push_back(v);
  }
  ASSERT_EQ(abscisses.size(), 4u);
  EXPECT_TRUE(std::is_sorted(abscisses.begin(), abscisses.end()));
  EXPECT_NEAR(abscisses[0], 0, 1e-6);
  EXPECT_NEAR(abscisses[3], 1, 1e-6);
  EXPECT_NEAR(abscisses[1], abscisses[2], 1e-6);
  // Element 2 (upper left, E = 2e9) is met first.
  EXPECT_NEAR(valeurs[0], 2000, 1e-3);
  EXPECT_NEAR(valeurs[3], 1000, 1e-3);
}

TEST_F(Fenetre_coupe, Chemin_de_bord_et_coupe_abandonnee) {
  Deformations();
  s->elements->Element(2)->attribut_materiau = 12;
  auto& f = Ouvrir();
  coupe = std::make_unique<TCoupe>();
  // From the bottom-left corner round to the top-left one through the
  // bottom-right corner: three sides.
  const TNoeud* n1 = nullptr;
  std::int32_t a = 0, b = 0, c = 0;
  for (std::int32_t i = 1; i <= s->noeuds->nombre; ++i) {
    n1 = s->noeuds->Noeud(i);
    if (n1->x == 0 && n1->y == 0) a = i;
    if (n1->x == 1 && n1->y == 0) b = i;
    if (n1->x == 0 && n1->y == 1) c = i;
  }
  coupe->noeud_debut = a, coupe->noeud_passage = b, coupe->noeud_fin = c;
  Construire_coupe_contour(*s, *coupe);
  ASSERT_EQ(coupe->genre, 2);
  const std::int32_t n = coupe->nombre - 1;
  ASSERT_EQ(n, 3);
  ASSERT_TRUE(f.Tracer_grandeur(390));
  EXPECT_LE(f.Courbe->Nombre_points, 2 * n - 1 + 1);
  EXPECT_GT(f.Courbe->Nombre_points, n + 1);
  // Once the drawing has dropped its cut the last curve stays.
  const std::int32_t avant = f.Courbe->Nombre_points;
  coupe.reset();
  EXPECT_FALSE(f.Tracer_grandeur(362));
  EXPECT_EQ(f.Courbe->Nombre_points, avant);
  EXPECT_EQ(s->grandeurs->code_grandeur, 390);
}
