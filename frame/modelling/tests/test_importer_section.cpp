// Section outlines read from ".geo" files of both layouts and from the IGES
// reader's contour text: units, version, merged points, repeated lines,
// closed arcs and point numbers that name nothing.

#include "frame/modelling/importer_section.h"

#include "model/echanges/importer_iges.h"
#include "model/sections/section_droite.h"

#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/textes.h"
#include "test/dossier_temporaire.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace {

namespace fs = std::filesystem;

// The points block of the plane modeller: number, x, y, kind, weight.
std::string Points(std::initializer_list<std::pair<double, double>> p) {
  std::string t = "$points\n" + std::to_string(p.size()) + "\n";
  int i = 0;
  for (auto [x, y] : p)
    t += "   " + std::to_string(++i) + " " + std::to_string(x) + " " + std::to_string(y) + " 1 1.00\n";
  return t;
}

const std::string entete = "$debut du fichier\n$version\n6.15\n";
const std::string rectangle = Points({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
const std::string cotes = "segment 1 2 1 0\nsegment 2 3 1 0\nsegment 3 4 1 0\nsegment 4 1 1 0\n";

class Importer_section : public Catalogue_reponses_et_application {
 protected:
  std::string Ecrire(const std::string& texte, const char* nom = "section.geo") {
    const std::string chemin = dossier / nom;
    std::ofstream(chemin, std::ios::binary) << texte;
    return chemin;
  }
  struct Lu {
    bool reussi = false;
    double aire = -1;
    std::int32_t points = 0, lignes = 0;
  };
  static Lu Resultat(TImporter_une_section_droite& importeur, bool reussi) {
    Lu r;
    r.reussi = reussi;
    std::unique_ptr<TSection_droite> s = importeur.Section_lue();
    EXPECT_EQ(reussi, s != nullptr);
    if (!s) return r;
    r.points = s->Nombre_points();
    r.lignes = s->Nombre_lignes();
    s->Calculer_proprietes(false);
    r.aire = s->aire;
    return r;
  }
  Lu Lire_geo(const std::string& texte) {
    TImporter_une_section_droite importeur(1.0, 1e-5);
    return Resultat(importeur, importeur.Lire_fichier_geo(Ecrire(texte)));
  }

  kelm_test::Dossier_temporaire dossier{"kelm_import_section"};
};

}  // namespace

TEST_F(Importer_section, Fichiers_geo) {
  const double pi = std::numbers::pi;
  struct Cas {
    const char* nom;
    std::string texte;
    bool reussi;
    double aire;
    std::int32_t points, lignes;
  };
  const Cas cas[] = {
      {"millimetres par defaut", entete + rectangle + "$courbes\n" + cotes + "//// fin\n$fin du fichier\n", true, 0.005,
       4, 4},
      {"metres apres $SI unites",
       entete + "$SI unites\n" + Points({{0, 0}, {0.1, 0}, {0.1, 0.05}, {0, 0.05}}) + "$courbes\n" + cotes + "////\n",
       true, 0.005, 4, 4},
      {"version 3 refusee", "$version\n3\n" + rectangle + "$courbes\n" + cotes + "////\n", false, -1, 0, 0},
      {"version hors des entiers refusee", "$version\n6e13\n" + rectangle + "$courbes\n" + cotes + "////\n", false, -1,
       0, 0},
      {"version negative hors des entiers refusee", "$version\n-6E13\n" + rectangle + "$courbes\n" + cotes + "////\n",
       false, -1, 0, 0},
      {"version plus recente que le programme refusee", "$version\n6.2\n" + rectangle + "$courbes\n" + cotes + "////\n",
       false, -1, 0, 0},
      {"ancien bloc $SEG", entete + rectangle + Points({{200, 0}}) + "$SEG\n4\n1 1 2\n2 2 3\n3 3 4\n4 4 1\n", true,
       0.005, 4, 4},
      {"cote repete et inverse ajoute une fois",
       entete + rectangle + "$courbes\n" + cotes + "segment 2 1 1 0\nsegment 1 2 1 0\n////\n", true, 0.005, 4, 4},
      {"points confondus a la tolerance",
       entete + Points({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0.004, 0.003}}) +
           "$courbes\nseg 5 2\nseg 2 3\nseg 3 4\nseg 4 1\n////\n",
       true, 0.005, 4, 4},
      {"numeros de points hors de ceux lus ignores",
       entete + rectangle + "$courbes\n" + cotes + "seg 1 7\nseg 3 999\nseg 1 1001\nseg 0 2\n////\n", true, 0.005, 4,
       4},
      {"point qu'aucune ligne n'emploie absent",
       entete + Points({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {500, 500}}) + "$courbes\n" + cotes + "////\n", true,
       0.005, 4, 4},
      {"nombre illisible dans les courbes", entete + rectangle + "$courbes\nseg 1 x\n" + cotes + "////\n", false, -1, 0,
       0},
      {"contours ouverts", entete + rectangle + "$courbes\nseg 1 2\nseg 2 3\nseg 3 4\n////\n", false, -1, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    kelm_test::Reinitialiser_reponses();
    if (std::string(c.nom) == "contours ouverts") kelm_test::Attendre_boite_message(IDOK);
    const Lu r = Lire_geo(c.texte);
    EXPECT_EQ(r.reussi, c.reussi);
    if (!c.reussi) continue;
    // A merged point keeps the place of the first one met.
    EXPECT_NEAR(std::fabs(r.aire), c.aire, 5e-7);
    EXPECT_EQ(r.points, c.points);
    EXPECT_EQ(r.lignes, c.lignes);
  }
  // A circle given as an arc from a point to itself, a hole in the square.
  const std::string troue = entete + Points({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {60, 50}}) + "$courbes\n" + cotes +
                            "arc 5 5 50 50 1 0\narc 5 5 50 50 1 0\n////\n";
  const std::string ancien = entete + Points({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {60, 50}}) +
                             "$SEG\n4\n1 1 2\n2 2 3\n3 3 4\n4 4 1\n$ARC\n1\n1 5 5 50 50\n";
  for (const std::string& t : {troue, ancien}) {
    const Lu r = Lire_geo(t);
    ASSERT_TRUE(r.reussi);
    EXPECT_EQ(r.lignes, 5);
    EXPECT_NEAR(r.aire, 0.01 - pi * 1e-4, 1e-9);
  }
}

TEST_F(Importer_section, Fichier_absent) {
  TImporter_une_section_droite importeur(1.0, 1e-5);
  EXPECT_FALSE(importeur.Lire_fichier_geo(dossier / "absent.geo"));
  EXPECT_EQ(importeur.Section_lue(), nullptr);
}

TEST_F(Importer_section, Contours_iges) {
  // The IGES reader's lines: seg code x1 y1 z1 x2 y2 z2; arc code xc yc
  // xstart ystart xend yend, in metres. A square with a hole made of two
  // half arcs and a tiny gap that the tolerance closes.
  const std::string texte =
      "seg 1 0 0 0 0.1 0 0\nseg 1 0.1 0 0 0.1 0.1 0\nseg 1 0.1 0.1 0 0 0.1 0\nseg 1 0 0.1 0 0.0000004 0 0\n"
      "seg 1 0.1 0 0 0 0 0\n"
      "arc 1 0.05 0.05 0.06 0.05 0.04 0.05\narc 1 0.05 0.05 0.04 0.05 0.06 0.05\n"
      "fin\n";
  const std::string nom = Ecrire(texte, "contours.txt");
  TImporter_une_section_droite importeur(1.0, 1e-6);
  const Lu r = Resultat(importeur, importeur.Lire_fichier_contours(nom));
  ASSERT_TRUE(r.reussi);
  EXPECT_FALSE(fs::exists(nom));
  EXPECT_EQ(r.points, 6);
  EXPECT_EQ(r.lignes, 6);
  EXPECT_NEAR(r.aire, 0.01 - std::numbers::pi * 1e-4, 1e-9);
}

TEST_F(Importer_section, Plaque_trouee_ecrite_par_open_cascade) {
  // A 100 x 50 mm plate with a hole of radius 10 mm at (30, 25), its edges
  // written by Open CASCADE's IGES writer in millimetres.
  const std::string chemin = std::string(KELM_SOURCE_DIR) + "/frame/modelling/tests/data/plaque_trouee.igs";
  TImporter_iges iges;
  ASSERT_TRUE(iges.Importer(chemin, 0.001));
  TImporter_une_section_droite importeur(1.0, 0.001);
  const Lu r = Resultat(importeur, importeur.Lire_fichier_contours(iges.Nom_fichier_contours()));
  ASSERT_TRUE(r.reussi);
  EXPECT_EQ(r.lignes, 5);
  EXPECT_NEAR(r.aire, 0.1 * 0.05 - std::numbers::pi * 1e-4, 1e-9);
}
