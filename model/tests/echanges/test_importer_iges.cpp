// IGES reader: hand-made files for delimiters, pens, transformations,
// scaling and failures, and two files written by the OpenCASCADE Draw
// harness (brepiges) holding lines, a circle, arcs and a mirrored arc.

#include "model/echanges/importer_iges.h"

#include "foundation/textes.h"
#include "model/tests/outils_maillage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds small IGES texts, runs the importer on them and compares the contour file it leaves with
// expected traces. Fichier_iges gathers entities and lays out the sections, the Iges fixture puts
// the text in the scratch folder, and Lire_contours turns the importer's result into Trace values.
// Failure tests queue the answer to the message box before calling Importer, since the box comes
// up during that call.
struct Trace {
  std::string genre;
  std::int32_t code = 0;
  // For "seg", both end points as x, y, z; for "arc", the centre, start and end as x, y pairs.
  std::vector<double> v;
};

struct Fichier_iges {
  std::string G = ",,;";
  std::vector<std::string> D;
  std::vector<std::string> P;
  bool terminer = true;
  std::string fin_de_ligne = "\n";

  static std::string Colonnes(std::string texte, char section, std::size_t numero) {
    // A record is 80 columns: 72 of text, the section letter and a 7-digit number. Longer text
    // would be cut by resize.
    texte.resize(72, ' ');
    std::string n = std::to_string(numero);
    return texte + section + std::string(7 - n.size(), '0') + n;
  }
  static std::string Champ(std::int32_t v) {
    std::string s = std::to_string(v);
    // Right-aligned in 8 columns; the number must not take more than 8 characters, sign included.
    return std::string(8 - s.size(), ' ') + s;
  }
  // One entry: type, its parameters, line font, transformation entry, colour.
  void Entite(std::int32_t type, const std::string& parametres, std::int32_t motif = 1, std::int32_t transformation = 0,
              std::int32_t couleur = 0) {
    // Number of the P record about to be added, as records count from 1.
    const std::int32_t pointeur = static_cast<std::int32_t>(P.size()) + 1;
    // Each entity takes two D records, so the entries are numbered 1, 3, 5 and so on; a later
    // entity names its matrix by that number.
    const std::int32_t de = static_cast<std::int32_t>(D.size()) + 1;
    D.push_back(Champ(type) + Champ(pointeur) + Champ(0) + Champ(motif) + Champ(0) + Champ(0) + Champ(transformation) +
                Champ(0) + "00000000");
    D.push_back(Champ(type) + Champ(0) + Champ(couleur) + Champ(1) + Champ(0));
    std::string p = parametres;
    // 64 columns of parameters and the 8-column entry number fill the 72; parameters must fit in
    // one record.
    p.resize(64, ' ');
    P.push_back(p + Champ(de));
  }
  std::string Texte() const {
    std::string t;
    std::size_t k = 0;
    t += Colonnes("", 'S', 1) + fin_de_ligne;
    t += Colonnes(G, 'G', 1) + fin_de_ligne;
    for (k = 0; k < D.size(); ++k) t += Colonnes(D[k], 'D', k + 1) + fin_de_ligne;
    for (k = 0; k < P.size(); ++k) t += Colonnes(P[k], 'P', k + 1) + fin_de_ligne;
    // The counts take 7 columns after their letter, hence substr(1), which drops the first of the
    // 8 that Champ gives.
    if (terminer)
      t += Colonnes("S      1G      1D" + Champ(static_cast<std::int32_t>(D.size())).substr(1) + "P" +
                        Champ(static_cast<std::int32_t>(P.size())).substr(1),
                    'T', 1) +
           fin_de_ligne;
    return t;
  }
};

class Iges : public Catalogue_essai {
 protected:
  std::string Ecrire(const std::string& texte, const std::string& nom = "dessin.igs") {
    Ecrire_donnees(nom, texte);
    return (dossier / nom).string();
  }
  // Reads what the last Importer call left, up to and including "fin". With no file the vector is
  // empty, which the size checks of the tests catch.
  std::vector<Trace> Lire_contours() const {
    std::ifstream f(importeur.Nom_fichier_contours());
    std::vector<Trace> traces;
    std::string ligne;
    while (std::getline(f, ligne)) {
      std::istringstream s(ligne);
      Trace t;
      s >> t.genre;
      if (t.genre == "fin") {
        traces.push_back(t);
        break;
      }
      s >> t.code;
      std::string mot;
      while (s >> mot) {
        double x = 0;
        // Numbers are taken as words first, so an unreadable one fails the test instead of quietly
        // ending the loop.
        EXPECT_TRUE(Texte_en_reel(mot, x)) << mot;
        t.v.push_back(x);
      }
      traces.push_back(t);
    }
    return traces;
  }
  TImporter_iges importeur;
};

void Attendre_valeurs(const Trace& t, std::initializer_list<double> attendu, double tolerance = 1e-9) {
  // Guards the indexing below; a failed ASSERT leaves only this helper, and the calling test goes
  // on.
  ASSERT_EQ(t.v.size(), attendu.size());
  std::size_t k = 0;
  for (double a : attendu) EXPECT_NEAR(t.v[k++], a, tolerance) << k;
}

}  // namespace

TEST_F(Iges, Virgules_doublees_et_code_de_trace) {
  Fichier_iges f;
  f.Entite(110, "110,1.,2.,0.,11.,2.,0.;", 5, 0, 2);
  // The point leaves no trace: two segments and "fin" make the three expected.
  f.Entite(116, "116,3.,4.,0.;");
  f.Entite(110, "110,0.,0.,0.,0.,5.5,0.;", 1, 0, 7);
  ASSERT_TRUE(importeur.Importer(Ecrire(f.Texte()), 1.0));
  const auto t = Lire_contours();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].genre, "seg");
  // Ten times the colour plus the line style: colour 2 gives 12 and font 5 gives 2, so 122. Colour
  // 7 and font 1 give 11 and 1, so 111 below.
  EXPECT_EQ(t[0].code, 122);
  Attendre_valeurs(t[0], {1, 2, 0, 11, 2, 0});
  EXPECT_EQ(t[1].code, 111);
  Attendre_valeurs(t[1], {0, 0, 0, 0, 5.5, 0});
  EXPECT_EQ(t[2].genre, "fin");
}

TEST_F(Iges, Delimiteurs_hollerith_point_virgule_et_barre) {
  Fichier_iges f;
  // Two one-character Hollerith strings: ";" becomes the parameter delimiter and "/" the record
  // delimiter, as the entity below uses them.
  f.G = "1H;;1H/;";
  f.Entite(110, "110;1.;2.;0.;3.;4.;0./");
  ASSERT_TRUE(importeur.Importer(Ecrire(f.Texte()), 1.0));
  const auto t = Lire_contours();
  ASSERT_EQ(t.size(), 2u);
  Attendre_valeurs(t[0], {1, 2, 0, 3, 4, 0});
}

TEST_F(Iges, Quart_de_tour_et_echelle) {
  Fichier_iges f;
  f.Entite(124, "124,0.,-1.,0.,0.,1.,0.,0.,0.,0.,0.,1.,0.;");
  // Transformation 1 is the D entry of the matrix above, which sends (x, y) to (-y, x): (1, 0)
  // goes to (0, 1) and (2, 5e-8) to (-5e-8, 2).
  f.Entite(110, "110,1.,0.,0.,2.,5.E-8,0.;", 1, 1);
  ASSERT_TRUE(importeur.Importer(Ecrire(f.Texte()), 1.0));
  auto t = Lire_contours();
  ASSERT_EQ(t.size(), 2u);
  Attendre_valeurs(t[0], {0, 1, 0, -5e-8, 2, 0}, 1e-15);
  // Millimetres to metres: 5e-8 becomes 5e-11, written as 0.
  ASSERT_TRUE(importeur.Importer(Ecrire(f.Texte()), 0.001));
  t = Lire_contours();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].v[3], 0);
  EXPECT_NEAR(t[0].v[4], 0.002, 1e-15);
}

TEST_F(Iges, Fin_de_ligne_crlf_et_enregistrements_courts) {
  Fichier_iges f;
  f.Entite(110, "110,1.,2.,0.,3.,4.,0.;");
  f.fin_de_ligne = "\r\n";
  std::string texte = f.Texte();
  ASSERT_TRUE(importeur.Importer(Ecrire(texte), 1.0));
  EXPECT_EQ(Lire_contours().size(), 2u);
  // The S record cut short: read as blank-padded.
  texte.replace(0, 72, "");
  ASSERT_TRUE(importeur.Importer(Ecrire(texte), 1.0));
  EXPECT_EQ(Lire_contours().size(), 2u);
}

TEST_F(Iges, Sans_enregistrement_T_erreur_277_et_pas_de_contours) {
  Fichier_iges f;
  f.Entite(110, "110,1.,2.,0.,3.,4.,0.;");
  f.terminer = false;
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_FALSE(importeur.Importer(Ecrire(f.Texte()), 1.0));
  EXPECT_EQ(importeur.erreur, 277);
  // Without the T record not even an ended contour file is left, unlike the errors met while
  // reading entities.
  EXPECT_FALSE(std::filesystem::exists(importeur.Nom_fichier_contours()));
  // rfind from position 0 tests that the box text begins with message 277.
  EXPECT_EQ(Derniere_boite().rfind(Message_numero(277), 0), 0u) << Derniere_boite();
}

TEST_F(Iges, Erreurs_de_lecture) {
  struct Cas {
    const char* nom;
    std::string parametres;
    std::int32_t transformation;
    std::int32_t erreur;
  };
  // A bad number gives 272 in a line and 273 in an arc. A missing record delimiter gives 271, and
  // so does matrix entry 41, as two entities make only four D records.
  const Cas cas[] = {
      {"coordonnee", "110,1.,deux,0.,3.,4.,0.;", 0, 272},
      {"arc", "100,0.,0.,0.,1.,0.,x,1.;", 0, 273},
      {"sans fin", "110,1.,2.,0.,3.,4.,0.", 0, 271},
      {"transformation hors section", "110,1.,2.,0.,3.,4.,0.;", 41, 271},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Fichier_iges f;
    f.Entite(110, "110,0.,0.,0.,1.,0.,0.;");
    // The type in the D entry has to follow the one that opens the parameters.
    f.Entite(c.parametres.substr(0, 3) == "100" ? 100 : 110, c.parametres, 1, c.transformation);
    kelm_test::Attendre_boite_message(IDOK);
    EXPECT_FALSE(importeur.Importer(Ecrire(f.Texte()), 1.0));
    EXPECT_EQ(importeur.erreur, c.erreur);
    // What came before the error stays, and the file is ended.
    const auto t = Lire_contours();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].genre, "seg");
    EXPECT_EQ(t[1].genre, "fin");
  }
  {
    // Terminate counts that do not match the sections.
    Fichier_iges f;
    f.Entite(110, "110,0.,0.,0.,1.,0.,0.;");
    std::string texte = f.Texte();
    // The last record is 80 columns and a line feed, so size - 81 is its first column. Offset 23
    // is the last digit of the D count, which turns from 2 into 4.
    texte[texte.size() - 81 + 23] = '4';
    kelm_test::Attendre_boite_message(IDOK);
    EXPECT_FALSE(importeur.Importer(Ecrire(texte), 1.0));
    EXPECT_EQ(importeur.erreur, 271);
  }
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_FALSE(importeur.Importer((dossier / "absent.igs").string(), 1.0));
  EXPECT_EQ(importeur.erreur, 271);
}

TEST_F(Iges, Fichier_de_opencascade_lignes_et_cercles) {
  ASSERT_TRUE(importeur.Importer(std::string(KELM_TEST_DATA) + "/lignes_cercles.igs", 0.001));
  const auto t = Lire_contours();
  ASSERT_EQ(t.size(), 5u);
  // Line font 0 draws dash-dot (3), colour 0 white (15).
  EXPECT_EQ(t[0].code, 153);
  Attendre_valeurs(t[0], {0, 0, 0, 0.1, 0, 0});
  Attendre_valeurs(t[1], {0.1, 0, 0, 0.1, 0.05, 0});
  // The full circle of radius 20 about (50, 50), placed by its matrix.
  EXPECT_EQ(t[2].genre, "arc");
  // Start and end are the same point, which is how a full circle is written.
  Attendre_valeurs(t[2], {0.05, 0.05, 0.07, 0.05, 0.07, 0.05});
  // A quarter circle of radius 0.03 about the origin, from the x axis to the y axis.
  Attendre_valeurs(t[3], {0, 0, 0.03, 0, 0, 0.03});
  EXPECT_EQ(t[4].genre, "fin");
}

TEST_F(Iges, Arc_vu_de_dessous_garde_son_cote) {
  // A quarter circle about (10, 0) whose plane faces -z: from (20, 0) down
  // to (10, -10). Read back counterclockwise, it must pass below the centre.
  ASSERT_TRUE(importeur.Importer(std::string(KELM_TEST_DATA) + "/arc_dessous.igs", 1.0));
  const auto t = Lire_contours();
  ASSERT_EQ(t.size(), 3u);
  ASSERT_EQ(t[0].genre, "arc");
  const double xc = t[0].v[0], yc = t[0].v[1];
  const double a_debut = std::atan2(t[0].v[3] - yc, t[0].v[2] - xc);
  double a_fin = std::atan2(t[0].v[5] - yc, t[0].v[4] - xc);
  // Brings the end angle after the start, so that the middle lies on the counterclockwise arc.
  // Here the start is at -90 degrees and the end at 0, middle -45. With the ends swapped it would
  // be 0 to 270, middle 135, above the centre.
  if (a_fin <= a_debut) a_fin += 2 * std::numbers::pi;
  const double a_milieu = (a_debut + a_fin) / 2;
  const double r = std::hypot(t[0].v[2] - xc, t[0].v[3] - yc);
  EXPECT_NEAR(xc + r * std::cos(a_milieu), 10 + 10 * std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(yc + r * std::sin(a_milieu), -10 * std::sqrt(0.5), 1e-9);
  Attendre_valeurs(t[1], {0, 0, 0, 0, -40, 0});
}
