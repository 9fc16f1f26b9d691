// Frame drawing settings in the data ini file and their form; space vectors.

#include "model/tests/fichiers_modele.h"
#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/textes.h"
#include "model/ossature/parametres_dessin.h"
#include "model/structure/vecteurs_3d.h"
#include "test/pilote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using kelm_test::Appuyer;
using kelm_test::Mettre_texte;

namespace {

// Points the data folder at a temporary directory, so that the settings are read from and written
// to a kelmdat.ini of the test's own. Ini must be called before a TParametres_dessin is built,
// because the constructor reads the file. The base SetUp runs first so that the folder set here is
// the one that stays.
class Parametres_dessin : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    installation.dossier_donnees = dossier.chemin() + "/";
  }
  void Ini(const std::string& ossatures) { Ecrire_octets(dossier / "kelmdat.ini", "[ossatures]\n" + ossatures); }
  kelm_test::Dossier_temporaire dossier{"kelm_dessin"};
};

}  // namespace

TEST_F(Parametres_dessin, Valeurs_lues_ou_par_defaut) {
  struct Cas {
    const char* ini;
    std::int32_t trait;
    double logo, force;
    std::int32_t points_effort;
  };
  // A value out of range is replaced by the default, not brought to the nearest limit: 1001 points
  // give 100, while 1000 is kept. For the line style a missing entry and an empty one differ:
  // without trait_poutre the result is 4, with nothing after the equals sign it is 1.
  const Cas cas[] = {
      {"echelle_logo=2\nechelle_force=\n", 4, 10, 15, 100},
      {"echelle_logo=3\nechelle_force=\nnpoints_effort=1000\n", 4, 3, 15, 1000},
      {"trait_poutre=fin\nechelle_force=20\nnpoints_effort=1001\n", 1, 10, 20, 100},
      {"trait_poutre=EPAIS\nechelle_force=0\n", 4, 10, 15, 100},
      {"trait_poutre=\n", 1, 10, 15, 100},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ini);
    Ini(c.ini);
    const TParametres_dessin p;
    EXPECT_EQ(p.Trait_poutre, c.trait);
    EXPECT_EQ(p.Echelle_logo, c.logo);
    EXPECT_EQ(p.Echelle_force, c.force);
    EXPECT_EQ(p.Npoints_effort, c.points_effort);
    EXPECT_EQ(p.Filtre_section, 0);
    EXPECT_TRUE(p.Sections_visibles);
  }
}

// Scales are written as whole numbers, with halves going to the even neighbour: 12.5 becomes 12
// and 21.5 becomes 22. The fraction is therefore lost when the file is read again.
TEST_F(Parametres_dessin, Ecrire_arrondit_et_se_relit) {
  Ini("");
  TParametres_dessin p;
  p.Trait_poutre = 1;
  p.Echelle_logo = 12.5;
  p.Echelle_effort = 21.5;
  p.Npoints_deformee = 333;
  p.Sections_visibles = false;
  p.Ecrire();
  const std::string ecrit = Lire_octets(dossier / "kelmdat.ini");
  // The three unit entries are expected too, although the test sets none of them: writing the
  // settings also puts the units into the section.
  for (const char* ligne : {"force=N\n", "longueur=m\n", "angle=radian\n", "trait_poutre=fin\n", "echelle_logo=12\n",
                            "echelle_effort=22\n", "npoints_deformee=333\n", "sections_visibles=non\n"}) {
    EXPECT_NE(ecrit.find(ligne), std::string::npos) << ligne;
  }
  const TParametres_dessin relu;
  EXPECT_EQ(relu.Trait_poutre, 1);
  EXPECT_EQ(relu.Echelle_logo, 12);
  EXPECT_EQ(relu.Npoints_deformee, 333);
  EXPECT_FALSE(relu.Sections_visibles);
}

TEST_F(Parametres_dessin, Page_des_poutres_accepte_une_echelle_de_3) {
  Ini("");
  TParametres_dessin p;
  // The answers are queued before Modifier is called, because that call returns only once the
  // dialogue has closed. Fields 200 and 300 hold the logo and force scales.
  kelm_test::Attendre_dialogue(Cp1252("Paramètres"), {kelm_test::Cocher(100, 0), Mettre_texte(200, "3"),
                                                      Mettre_texte(300, "20"), Appuyer(IDOK)});
  EXPECT_TRUE(p.Modifier(nullptr, 2));
  EXPECT_EQ(p.Trait_poutre, 1);
  EXPECT_EQ(p.Echelle_logo, 3);
  EXPECT_EQ(p.Echelle_force, 20);
  // A new object reads the file again, so finding 3 here shows that OK also saved the settings and
  // did not just change p.
  EXPECT_EQ(TParametres_dessin().Echelle_logo, 3);
}

TEST_F(Parametres_dessin, Page_des_diagrammes_annulee) {
  Ini("");
  TParametres_dessin p;
  // The typed 400 must not reach the object on cancel, so the default of 100 remains. The second
  // dialogue has to type it again.
  kelm_test::Attendre_dialogue(Cp1252("Paramètres"), {Mettre_texte(100, "400"), Appuyer(IDCANCEL)});
  EXPECT_FALSE(p.Modifier(nullptr, 1));
  EXPECT_EQ(p.Npoints_deformee, 100);
  kelm_test::Attendre_dialogue(Cp1252("Paramètres"),
                               {Mettre_texte(100, "400"), Mettre_texte(500, "60"), Appuyer(IDOK)});
  EXPECT_TRUE(p.Modifier(nullptr, 1));
  EXPECT_EQ(p.Npoints_deformee, 400);
  EXPECT_EQ(p.Echelle_deformee_angulaire, 60);
}

TEST(Vecteurs_3d, Vecteurs_nuls_et_produits) {
  // The start values are neither zero nor valid cosines, so the zeros expected for two coincident
  // points must really have been written.
  double cx = 9, cy = 9, cz = 9;
  Cosinus_directeurs(cx, cy, cz, 1, 2, 3, 1, 2, 3);
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(cy, 0);
  EXPECT_EQ(cz, 0);
  Cosinus_directeurs(cx, cy, cz, 1, 1, 1, 4, 5, 1);
  // The points differ by (3, 4, 0), of length 5, which gives 0.6 and 0.8.
  EXPECT_DOUBLE_EQ(cx, 0.6);
  EXPECT_DOUBLE_EQ(cy, 0.8);
  double nul[3] = {0, 0, 0};
  // A zero vector has no direction: the function returns false and leaves the zeros in place
  // instead of dividing by the length.
  EXPECT_FALSE(Normer_3d(nul));
  EXPECT_EQ(Norme_3d(nul), 0);
  double v[3] = {0, 3, 4};
  EXPECT_TRUE(Normer_3d(v));
  EXPECT_DOUBLE_EQ(v[2], 0.8);
  EXPECT_DOUBLE_EQ(Distance_3d(1, 2, 3, 3, 5, 9), 7);
  // Rotation of 90 degrees about z: x goes to y, and back through the
  // transpose.
  const double R[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  const double x[3] = {1, 0, 0};
  double r[3];
  Produit_matrice_vecteur(R, x, r);
  EXPECT_EQ(r[0], 0);
  EXPECT_EQ(r[1], 1);
  // The same array is input and output here, so the product has to work from a copy of the vector;
  // writing r[0] first would spoil the later components.
  Produit_transposee_vecteur(R, r, r);
  EXPECT_EQ(r[0], 1);
  EXPECT_EQ(r[1], 0);
  const double y[3] = {0, 1, 0};
  double z[3];
  Produit_vectoriel(x, y, z);
  EXPECT_EQ(z[2], 1);
  Produit_vectoriel(x, x, z);
  EXPECT_EQ(Norme_3d(z), 0);
}

// With the English catalogue both pages speak English; on the fixed font
// page each scale line's dash stays under its count line's dash (the form
// puts a blank before each field's label).
TEST_F(Parametres_dessin, Pages_en_anglais) {
  installation.bibliotheque_messages = LoadLibraryA("messang6.dll");
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  Ini("");
  struct Cas {
    std::int32_t page;
    std::vector<std::string> libelles;
  };
  const Cas cas[] = {
      {2, {" Logo scale [ 4..20 ] mm", " Force scale [ 6..20 ] mm", "Section logos shown"}},
      {1,
       {" Deformed shape - [50..400] points", "                - scale [15..50] mm",
        " Internal forces - [50..1000] points", "                 - scale [15..50] mm",
        Cp1252(" Angular deformation - scale [15..60] °"), "Section logos shown"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.page);
    std::vector<std::string> vus;
    // The labels must be collected while the dialogue is open, since its child windows go away
    // with it. The action copies them into vus, and the cancel that follows lets Modifier return.
    kelm_test::Attendre_dialogue(
        "Settings",
        {kelm_test::Appeler([&](HWND d) { vus = kelm_plateforme::pilote::Textes_enfants(d); }), Appuyer(IDCANCEL)});
    TParametres_dessin p;
    EXPECT_FALSE(p.Modifier(nullptr, c.page));
    for (const std::string& l : c.libelles) EXPECT_NE(std::find(vus.begin(), vus.end(), l), vus.end()) << l;
  }
}
