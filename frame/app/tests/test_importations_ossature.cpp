// Frames from drawings: DXF files written by python3-ezdxf (R12 and R2000,
// line types, polylines, a block) and by hand (CRLF, 51 layers, a file cut
// short, a space frame without z), a hand-written IGES file, and ".geo"
// geometries in metres and millimetres.

#include "frame/app/importations_ossature.h"

#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/textes.h"
#include "model/echanges/importer_iges.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "test/outils_exterieurs.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace kelm_test;

// Holds the IGES drawing read below; the DXF and .geo files are written by the tests themselves.
const fs::path donnees = fs::path(KELM_SOURCE_DIR) / "frame" / "app" / "tests" / "data";

using Groupes = std::vector<std::pair<int, std::string>>;

// Each group takes two lines, its code and then its value: {0, "LINE"} gives "0", "LINE". The same
// line end follows both, so one list of groups can serve for LF and CRLF files.
std::string Texte_dxf(const Groupes& groupes, const std::string& fin_de_ligne = "\n") {
  std::string t;
  for (const auto& [code, valeur] : groupes) t += std::to_string(code) + fin_de_ligne + valeur + fin_de_ligne;
  return t;
}

// A layer table entry, and a line on a layer with an optional line type.
void Couche(Groupes& g, const std::string& nom, const std::string& type) {
  // Group 2 is the layer's name, 62 its colour and 6 its line type, which lines without a type of
  // their own follow.
  g.insert(g.end(), {{0, "LAYER"}, {2, nom}, {70, "0"}, {62, "7"}, {6, type}});
}
// No z is written (groups 30 and 31), which a plane frame does without and a space frame refuses.
void Ligne(Groupes& g, const std::string& couche, double x1, double y1, double x2, double y2,
           const std::string& type = "") {
  g.insert(g.end(), {{0, "LINE"}, {8, couche}});
  // An empty type writes no group 6 at all, which is not the same text as an explicit "BYLAYER".
  if (!type.empty()) g.push_back({6, type});
  g.insert(g.end(),
           {{10, std::to_string(x1)}, {20, std::to_string(y1)}, {11, std::to_string(x2)}, {21, std::to_string(y2)}});
}
// Leaves the layer table open. The calls must follow in this order: Debut_tables, Couche for each
// layer, Entites, the entities, then Fin.
Groupes Debut_tables() { return {{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, "60"}}; }
// Closes the layer table and its section before opening the entities, so no Couche may come after
// it.
void Entites(Groupes& g) { g.insert(g.end(), {{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}}); }
// Leaving this call out gives a file cut short, without its EOF.
void Fin(Groupes& g) { g.insert(g.end(), {{0, "ENDSEC"}, {0, "EOF"}}); }

class Importation : public Catalogue_et_reponses {
 protected:
  void SetUp() override {
    Catalogue_et_reponses::SetUp();
    if (HasFatalFailure()) return;
    installation.dossier_travail = dossier.chemin() + "/";
    installation.dossier_donnees = dossier.chemin() + "/";
  }
  // Binary mode writes the line ends just as the text has them, which the CRLF tests depend on.
  // The path is returned ready for Importer.
  std::string Ecrire(const std::string& nom, const std::string& texte) {
    std::ofstream(dossier / nom, std::ios::binary) << texte;
    return dossier / nom;
  }
  // What the reader left out, kind by kind, each "KIND reason count".
  std::set<std::string> Importer(const std::string& chemin, std::int32_t probleme, void (TImporter_dessin::*lire)(),
                                 double echelle = 1.0) {
    // Each import starts from an empty frame, so a test can read several files in turn and check
    // each result alone.
    ossature.Effacer();
    ossature.Type_de_probleme = probleme;
    TImporter_dessin i;
    i.Nom_fichier = chemin;
    // The factor applied to the drawing's coordinates: with 0.001, an abscissa of 1500 becomes
    // 1.5.
    i.Echelle = echelle;
    (i.*lire)();
    std::set<std::string> ecartees;
    // The set drops the order in which kinds were met; the count inside each string still tells
    // one circle from two.
    for (const auto& e : i.Ecartees)
      ecartees.insert(e.genre + " " + std::to_string(e.raison) + " " + std::to_string(e.nombre));
    return ecartees;
  }
  std::int32_t Noeuds() const { return ossature.Noeuds->nombre; }
  std::int32_t Poutres() const { return ossature.Poutres->nombre; }
  // The beams as pairs of end points, each end rounded to micrometres.
  std::set<std::vector<long>> Barres() const {
    // A set ignores the order of the beams but would also hide a duplicate, which is why tests
    // check Poutres() as well. The direction of a beam counts: its first end comes first in the
    // vector.
    std::set<std::vector<long>> s;
    // Beams are numbered from 1 to nombre inclusive.
    for (std::int32_t i = 1; i <= Poutres(); ++i) {
      const TPoutre& p = *ossature.Poutres->Poutre(i);
      std::vector<long> v;
      for (std::int32_t n : {p.Noeud_1, p.Noeud_2}) {
        const TNoeud_ossature& q = *ossature.Noeuds->Noeud(n);
        // Whole micrometres make the comparison exact: 1.5 becomes 1500000, and the rounding noise
        // of a scaled coordinate disappears.
        for (double c : {q.x, q.y, q.z}) v.push_back(std::lround(c * 1e6));
      }
      s.insert(v);
    }
    return s;
  }
  // Must keep the order and rounding of Barres, or equal beams would no longer compare equal.
  static std::vector<long> Barre(double x1, double y1, double z1, double x2, double y2, double z2) {
    std::vector<long> v;
    for (double c : {x1, y1, z1, x2, y2, z2}) v.push_back(std::lround(c * 1e6));
    return v;
  }

  Dossier_temporaire dossier{"kelm_importation"};
  TOssature ossature;
  // Built on ossature, so declared after it: members are made in order of declaration and
  // destroyed in reverse.
  TOssature_courante courante{ossature};
};

// ---------------------------------------------------------------- DXF

// The script writes one drawing per version: kept and dropped line types,
// the three polyline closings, a block placed by an INSERT, and a drawing
// in millimetres whose two near ends merge.
const char* script_ezdxf = R"(
import sys, ezdxf
dossier = sys.argv[1]
for version in ("R12", "R2000"):
    doc = ezdxf.new(version, setup=True)
    doc.layers.add("A", linetype="CONTINUOUS")
    doc.layers.add("B", linetype="DASHED")
    doc.layers.add("C", linetype="Continuous")
    m = doc.modelspace()
    m.add_line((0, 0), (1, 0), dxfattribs={"layer": "A"})
    m.add_line((0, 1), (1, 1), dxfattribs={"layer": "B"})
    m.add_line((0, 2), (1, 2), dxfattribs={"layer": "B", "linetype": "CONTINUOUS"})
    m.add_line((0, 3), (1, 3), dxfattribs={"layer": "A", "linetype": "DASHED"})
    m.add_line((0, 4), (1, 4), dxfattribs={"layer": "A", "linetype": "BYLAYER"})
    m.add_line((0, 5), (1, 5), dxfattribs={"layer": "C"})
    carre = lambda x: [(x, 0), (x + 1, 0), (x + 1, 1), (x, 1)]
    m.add_polyline2d(carre(10), close=True, dxfattribs={"layer": "A"})
    p = m.add_polyline2d(carre(20), dxfattribs={"layer": "A"})
    p.dxf.flags = 129
    m.add_polyline2d(carre(30), dxfattribs={"layer": "A"})
    m.add_polyline2d(carre(40), close=True, dxfattribs={"layer": "B"})
    bloc = doc.blocks.new(name="BLOC")
    bloc.add_line((100, 100), (101, 100))
    m.add_blockref("BLOC", (50, 50))
    doc.saveas(dossier + "/dessin_" + version + ".dxf")
doc = ezdxf.new("R12")
doc.header["$INSUNITS"] = 4
m = doc.modelspace()
m.add_line((0, 0), (1500, 0))
m.add_line((1500.4, 0), (1500, 1000))
doc.saveas(dossier + "/millimetres.dxf")
)";

// Debian's interpreter first: the package installs its module there.
std::string Python_ezdxf() {
  // An interpreter is kept only if importing the module ends with code 0. An empty string means
  // that neither has it, and the test is then skipped.
  for (const char* python : {"/usr/bin/python3", "python3"})
    if (kelm_plateforme::outils::Lancer_outil({python, "-c", "import ezdxf"}).code == 0) return python;
  return std::string();
}

TEST_F(Importation, Dxf_d_ezdxf_types_de_trait_polylignes_et_bloc) {
  const std::string python = Python_ezdxf();
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf is not installed";
  // After "-c" and the script, the next argument is sys.argv[1], the folder where the three
  // drawings are saved.
  const auto r = kelm_plateforme::outils::Lancer_outil({python, "-c", script_ezdxf, dossier.chemin()});
  ASSERT_EQ(r.code, 0) << r.sortie;
  for (const char* version : {"R12", "R2000"}) {
    SCOPED_TRACE(version);
    // Both versions must give the same frame, so one expected set serves for the two.
    Importer(dossier / (std::string("dessin_") + version + ".dxf"), TOssature::portique_plan,
             &TImporter_dessin::Lire_dxf);
    std::set<std::vector<long>> attendu;
    // The continuous lines: layer A, a line of its own type on B, BYLAYER
    // on A, layer C typed in mixed case.
    for (double y : {0.0, 2.0, 4.0, 5.0}) attendu.insert(Barre(0, y, 0, 1, y, 0));
    // Closed by bit 1 (flags 1 and 129): four sides; open: three.
    for (double x : {10.0, 20.0}) {
      // The sides run in the order of the vertices, and the closing side goes from the last vertex
      // back to the first.
      attendu.insert(Barre(x, 0, 0, x + 1, 0, 0));
      attendu.insert(Barre(x + 1, 0, 0, x + 1, 1, 0));
      attendu.insert(Barre(x + 1, 1, 0, x, 1, 0));
      attendu.insert(Barre(x, 1, 0, x, 0, 0));
    }
    attendu.insert(Barre(30, 0, 0, 31, 0, 0));
    attendu.insert(Barre(31, 0, 0, 31, 1, 0));
    attendu.insert(Barre(31, 1, 0, 30, 1, 0));
    EXPECT_EQ(Barres(), attendu);
    // Four lines, two closed squares and one open make 4 + 4 + 4 + 3 = 15 beams. The dashed square
    // at x = 40 and the line inside the block add none.
    EXPECT_EQ(Poutres(), 15);
    // Eight ends for the four separate lines and four corners for each of three squares: 8 + 12 =
    // 20. Corners shared by two sides count once.
    EXPECT_EQ(Noeuds(), 20);
  }
  Importer(dossier / "millimetres.dxf", TOssature::portique_plan, &TImporter_dessin::Lire_dxf, 0.001);
  // The ends at 1500 and 1500.4 mm become one node, so four ends leave three nodes; the merged
  // node keeps the first line's 1.5.
  EXPECT_EQ(Noeuds(), 3);
  EXPECT_EQ(Barres(), (std::set<std::vector<long>>{Barre(0, 0, 0, 1.5, 0, 0), Barre(1.5, 0, 0, 1.5, 1, 0)}));
}

TEST_F(Importation, Dxf_en_crlf_et_en_espace) {
  Groupes g = Debut_tables();
  Couche(g, "0", "CONTINUOUS");
  Entites(g);
  g.insert(g.end(), {{0, "LINE"}, {8, "0"}, {10, "1"}, {20, "2"}, {30, "3"}, {11, "4"}, {21, "5"}, {31, "6"}});
  Fin(g);
  // With CRLF, a carriage return left on a value would keep "LINE" or a layer's name from being
  // recognised.
  const std::string chemin = Ecrire("crlf.dxf", Texte_dxf(g, "\r\n"));
  Importer(chemin, TOssature::portique_plan, &TImporter_dessin::Lire_dxf);
  // A plane frame drops the z values 3 and 6; the second import of the same file keeps them.
  EXPECT_EQ(Barres(), (std::set<std::vector<long>>{Barre(1, 2, 0, 4, 5, 0)}));
  Importer(chemin, TOssature::portique_spatial, &TImporter_dessin::Lire_dxf);
  EXPECT_EQ(Barres(), (std::set<std::vector<long>>{Barre(1, 2, 3, 4, 5, 6)}));
}

TEST_F(Importation, Dxf_la_51e_couche_n_est_pas_retenue) {
  Groupes g = Debut_tables();
  // All the layers are dashed, so a line is left out only if its layer was retained: fifty are,
  // and L51 counts as a layer without a type.
  for (int k = 1; k <= 51; ++k) Couche(g, "L" + std::to_string(k), "DASHED");
  Entites(g);
  Ligne(g, "L50", 0, 0, 1, 0);
  Ligne(g, "L51", 0, 1, 1, 1);
  // BYLAYER follows the dashed layer; a continuous type of its own, in any
  // case, is kept.
  Ligne(g, "l50", 0, 2, 1, 2, "BYLAYER");
  Ligne(g, "L50", 0, 3, 1, 3, "continuous");
  Fin(g);
  Importer(Ecrire("couches.dxf", Texte_dxf(g)), TOssature::portique_plan, &TImporter_dessin::Lire_dxf);
  // Kept are y = 1, whose layer L51 is unknown, and y = 3, with its own continuous type. Left out
  // are y = 0 on dashed L50 and y = 2, where "l50" has to match "L50" despite the case.
  EXPECT_EQ(Barres(), (std::set<std::vector<long>>{Barre(0, 1, 0, 1, 1, 0), Barre(0, 3, 0, 1, 3, 0)}));
}

TEST_F(Importation, Dxf_tronque_ou_sans_z_vide_le_modele) {
  struct Cas {
    const char* nom;
    std::int32_t probleme;
    bool avec_fin;
    std::int32_t message;
  };
  // The first file is complete but for its end; the second is properly closed, but its second line
  // has no z in a space frame.
  for (const Cas& c : {Cas{"sans_eof.dxf", TOssature::portique_plan, false, 271},
                       Cas{"sans_z.dxf", TOssature::portique_spatial, true, 264}}) {
    SCOPED_TRACE(c.nom);
    Groupes g = Debut_tables();
    Couche(g, "0", "CONTINUOUS");
    Entites(g);
    // This line is good in both files. It must vanish too, since a failed import leaves nothing
    // behind, not even what was read before the fault.
    g.insert(g.end(), {{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}, {21, "0"}, {31, "0"}});
    Ligne(g, "0", 0, 1, 1, 1);
    if (c.avec_fin) Fin(g);
    Attendre_boite_message(IDOK, Message_numero(c.message));
    Importer(Ecrire(c.nom, Texte_dxf(g)), c.probleme, &TImporter_dessin::Lire_dxf);
    EXPECT_EQ(Noeuds(), 0);
    EXPECT_EQ(Poutres(), 0);
  }
}

// A value that does not read as its code's kind is a damaged file, not a
// zero: nothing of it is imported.
TEST_F(Importation, Dxf_a_valeur_illisible_vide_le_modele) {
  Groupes g = Debut_tables();
  Couche(g, "0", "CONTINUOUS");
  Entites(g);
  Ligne(g, "0", 0, 0, 1, 0);
  // Group 20 should hold a number and holds a word. The good line before it must not survive
  // either.
  g.insert(g.end(), {{0, "LINE"}, {8, "0"}, {10, "1"}, {20, "deux"}, {11, "4"}, {21, "5"}});
  Fin(g);
  // The same message as for a file cut short.
  Attendre_boite_message(IDOK, Message_numero(271));
  const auto ecartees =
      Importer(Ecrire("abime.dxf", Texte_dxf(g)), TOssature::portique_plan, &TImporter_dessin::Lire_dxf);
  EXPECT_EQ(Noeuds(), 0);
  EXPECT_EQ(Poutres(), 0);
  // The list of what was left out is emptied too, so a refused file does not look partly imported.
  EXPECT_TRUE(ecartees.empty());
}

TEST_F(Importation, Dxf_illisible_donne_son_nom) {
  const std::string chemin = dossier / "absent.dxf";
  // No such file is written; the box carries the path itself, not a numbered message.
  Attendre_boite_message(IDOK, chemin);
  Importer(chemin, TOssature::portique_plan, &TImporter_dessin::Lire_dxf);
  EXPECT_EQ(Noeuds(), 0);
}

TEST_F(Importation, Dxf_dit_ce_qu_il_laisse_de_cote_par_genre_et_raison) {
  Groupes g = Debut_tables();
  Couche(g, "TIRETS", "DASHED");
  Entites(g);
  // Layer "0" is not in the table, so it sets no line type and this line is the one beam kept.
  Ligne(g, "0", 0, 0, 1, 0);
  Ligne(g, "TIRETS", 0, 1, 1, 1);
  // The polyline counts as one entity under its own name; its vertices and SEQEND are not listed
  // apart.
  g.insert(g.end(), {{0, "POLYLINE"},
                     {8, "TIRETS"},
                     {66, "1"},
                     {0, "VERTEX"},
                     {10, "0"},
                     {20, "2"},
                     {0, "VERTEX"},
                     {10, "1"},
                     {20, "2"},
                     {0, "SEQEND"}});
  g.insert(g.end(), {{0, "ARC"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {50, "0"}, {51, "90"}});
  // Two circles give one entry with a count of 2.
  for (int k = 0; k < 2; ++k) g.insert(g.end(), {{0, "CIRCLE"}, {8, "0"}, {10, "5"}, {20, "5"}, {40, "1"}});
  g.insert(g.end(), {{0, "LWPOLYLINE"}, {8, "0"}, {90, "2"}, {10, "0"}, {20, "3"}, {10, "1"}, {20, "3"}});
  g.insert(g.end(), {{0, "TEXT"}, {8, "0"}, {10, "0"}, {20, "4"}, {40, "1"}, {1, "titre"}});
  // A block placed with an attribute: one entity.
  g.insert(g.end(), {{0, "INSERT"}, {8, "0"}, {2, "B"}, {66, "1"}, {0, "ATTRIB"}, {1, "repere"}, {0, "SEQEND"}});
  // The objects after the entities are no drawing.
  g.insert(g.end(), {{0, "ENDSEC"}, {0, "SECTION"}, {2, "OBJECTS"}, {0, "DICTIONARY"}, {0, "LAYOUT"}});
  Fin(g);
  const auto ecartees =
      Importer(Ecrire("melange.dxf", Texte_dxf(g)), TOssature::portique_plan, &TImporter_dessin::Lire_dxf);
  EXPECT_EQ(Poutres(), 1);
  // The reason follows the kind or the layer: 6011 for the arc and circles, 6012 for the light
  // polyline, text and insert, 6013 for the line and polyline on a dashed layer. ATTRIB,
  // DICTIONARY and LAYOUT must not appear.
  EXPECT_EQ(ecartees, (std::set<std::string>{"ARC 6011 1", "CIRCLE 6011 2", "LWPOLYLINE 6012 1", "TEXT 6012 1",
                                             "INSERT 6012 1", "LINE 6013 1", "POLYLINE 6013 1"}));
}

// ---------------------------------------------------------------- IGES

TEST_F(Importation, Iges_lignes_a_plat_ou_en_espace_l_arc_ignore) {
  std::ifstream in(donnees / "lignes_et_arc.igs", std::ios::binary);
  const std::string lf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string crlf;
  // Puts a carriage return before each line feed, which supposes that the stored file has bare
  // line feeds.
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const auto& [nom, texte] : {std::pair{"lf.igs", lf}, std::pair{"crlf.igs", crlf}}) {
    SCOPED_TRACE(nom);
    const std::string chemin = Ecrire(nom, texte);
    // Two lines sharing an end, the third moved 5 along x by its matrix.
    // The arc is said to be left out; the matrix draws nothing.
    EXPECT_EQ(Importer(chemin, TOssature::portique_plan, &TImporter_dessin::Lire_iges),
              std::set<std::string>{"IGES 100 6011 1"});
    // Two nodes for the first line, one more for the second, which shares an end, and two for the
    // third.
    EXPECT_EQ(Noeuds(), 5);
    EXPECT_EQ(Barres(),
              (std::set<std::vector<long>>{Barre(0, 0, 0, 1, 0, 0), Barre(1, 0, 0, 1, 2, 0), Barre(5, 0, 0, 5, 1, 0)}));
    // In space the second line keeps the 0.5 of its far end, which the plane import flattened to
    // 0.
    Importer(chemin, TOssature::portique_spatial, &TImporter_dessin::Lire_iges);
    EXPECT_EQ(Barres(), (std::set<std::vector<long>>{Barre(0, 0, 0, 1, 0, 0), Barre(1, 0, 0, 1, 2, 0.5),
                                                     Barre(5, 0, 0, 5, 1, 0)}));
  }
  // A new reader gives the name of the contours file; after these imports none may be left under
  // it.
  EXPECT_FALSE(fs::exists(TImporter_iges().Nom_fichier_contours()));
}

// ---------------------------------------------------------------- .geo

const char* geo_si = R"($debut du fichier
$version
6.15
$SI unites
$nom du fichier
portique
$points
4
   1  0.0E+00  0.0E+00 0  1.00
   2  0.0E+00  3.0E+00 0  1.00
   3  4.0E+00  3.0E+00 0  1.00
   4  4.0E+00  0.0E+00 0  1.00
$courbes
segment 1 2 101 0
segment 2 3 101 0
arc 3 4 2.0E+00 -1.0E+00 101 0
segment 3 4 101 0
segment 4 99 101 0
segment 2 1 101 0
//// fin
$fenetre
0 4 0 3
$maillage
elements 300
lissage -2
jacobien 0.70
////
$fin du fichier
)";

TEST_F(Importation, Geo_points_et_segments) {
  struct Cas {
    std::int32_t probleme;
    bool millimetres;
  };
  // The millimetre case is read as a floor and must give the same coordinates as the plane frame
  // in metres.
  for (const Cas& c : {Cas{TOssature::portique_plan, false}, Cas{TOssature::portique_spatial, false},
                       Cas{TOssature::plancher, true}}) {
    SCOPED_TRACE(c.probleme);
    std::string texte = geo_si;
    if (c.millimetres) {
      // The same drawing in millimetres: no SI line, coordinates x 1000.
      texte.replace(texte.find("$SI unites\n"), 11, "");
      // Both strings have seven characters, so nothing shifts. The search resumes at the same
      // place without looping, because the new text no longer matches. The arc's own values stay
      // as they were, as it is left out anyway.
      for (const auto& [de, vers] : {std::pair{"3.0E+00", "3.0E+03"}, std::pair{"4.0E+00", "4.0E+03"}})
        for (std::size_t p = texte.find(de); p != std::string::npos; p = texte.find(de, p)) texte.replace(p, 7, vers);
    }
    // The scale stays at 1 for all the cases: the absence of the $SI line alone makes 3.0E+03 read
    // as 3.
    Importer(Ecrire("portique.geo", texte), c.probleme, &TImporter_dessin::Lire_geo);
    EXPECT_EQ(Noeuds(), 4);
    // The arc and the segment to point 99 are left out, the reversed
    // duplicate refused.
    EXPECT_EQ(Poutres(), 3);
    const bool spatial = c.probleme == TOssature::portique_spatial;
    // In space the drawing's x and y become y and z, so the point (4, 3) is expected at (0, 4, 3).
    // The other two types keep x and y, with z at 0.
    auto B = [&](double x1, double y1, double x2, double y2) {
      return spatial ? Barre(0, x1, y1, 0, x2, y2) : Barre(x1, y1, 0, x2, y2, 0);
    };
    EXPECT_EQ(Barres(), (std::set<std::vector<long>>{B(0, 0, 0, 3), B(0, 3, 4, 3), B(4, 3, 4, 0)}));
  }
}

}  // namespace
