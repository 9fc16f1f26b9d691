// Drawings imported into the geometry: the DXF reader on hand-made and
// outside-library drawings, the import through the editor window (units,
// merging, splitting, IGES), refused files that leave the geometry alone.
#include "plane/modeller/importer_dessin.h"
#include "plane/modeller/lecture_dxf.h"
#include "plane/modeller/limites_zones.h"
#include "plane/modeller/proprietes_surface.h"

#include "fenetre_dao_essai.h"

#include "foundation/textes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

namespace fs = std::filesystem;

std::string Dxf(const char* nom) { return (fs::path(KELM_TEST_DATA) / "dxf" / nom).string(); }

TDessin_dxf Lire(const char* nom, double echelle) {
  TDessin_dxf d;
  EXPECT_TRUE(Lire_fichier_dxf(Dxf(nom), echelle, d)) << nom << " line " << d.ligne_erreur;
  return d;
}

void Attendre(const TTrace_courbe& c, std::int32_t genre, std::int32_t code, std::vector<double> v) {
  EXPECT_EQ(c.genre, genre);
  EXPECT_EQ(c.code, code);
  const double lu[6] = {c.x1, c.y1, c.x2, c.y2, c.xc, c.yc};
  for (std::size_t k = 0; k < v.size(); ++k) EXPECT_NEAR(lu[k], v[k], 1e-9) << "value " << k;
}

// Counter-clockwise sweep from end 1 to end 2 about the centre.
double Ouverture(const TTrace_courbe& c) {
  double a = std::atan2(c.y2 - c.yc, c.x2 - c.xc) - std::atan2(c.y1 - c.yc, c.x1 - c.xc);
  while (a <= 0) a += 2 * std::numbers::pi;
  return a;
}

TEST(Lecture_dxf, Plaque_en_millimetres_lf_et_crlf) {
  for (const char* nom : {"plaque_mm.dxf", "plaque_mm_crlf.dxf"}) {
    SCOPED_TRACE(nom);
    const TDessin_dxf d = Lire(nom, 0.001);
    // The block's own line, its insertion, the face and the text are not
    // imported.
    ASSERT_EQ(d.courbes.size(), 8u);
    Attendre(d.courbes[0], 1, 101, {0, 0, 0.1, 0});
    Attendre(d.courbes[2], 1, 101, {0.1, 0.05, 0, 0.05});
    // The circle of radius 10 mm starts and ends above its centre.
    Attendre(d.courbes[4], 9, 101, {0.03, 0.035, 0.03, 0.035, 0.03, 0.025});
    // Layer Axes is "Dashed"; the other line has its own hidden type.
    Attendre(d.courbes[5], 1, 102, {-0.01, 0.025, -0.01, 0.06});
    Attendre(d.courbes[6], 1, 102, {-0.02, 0, -0.02, 0.04});
    // 0 to 90 degrees: from (x + r, y) to (x, y + r).
    Attendre(d.courbes[7], 2, 101, {0.17, 0, 0.15, 0.02, 0.15, 0});
  }
}

TEST(Lecture_dxf, Polylignes_renflements_et_drapeaux) {
  const TDessin_dxf d = Lire("polylignes_m.dxf", 1.0);
  ASSERT_EQ(d.courbes.size(), 10u);
  // Closed by flags 129; the negative bulge on the first side is the half
  // circle from (1, 0) back to (0, 0), bent into the square.
  Attendre(d.courbes[0], 2, 101, {1, 0, 0, 0, 0.5, 0});
  EXPECT_NEAR(Ouverture(d.courbes[0]), std::numbers::pi, 1e-12);
  Attendre(d.courbes[3], 1, 101, {0, 1, 0, 0});
  // Open, its spline frame point left out: two pieces.
  Attendre(d.courbes[4], 1, 101, {3, 0, 4, 0});
  Attendre(d.courbes[5], 1, 101, {4, 0, 4, 1});
  // The slot of a light-weight polyline: two half circles outside.
  Attendre(d.courbes[6], 1, 101, {6, 0, 8, 0});
  Attendre(d.courbes[7], 2, 101, {8, 0, 8, 1, 8, 0.5});
  Attendre(d.courbes[8], 1, 101, {8, 1, 6, 1});
  Attendre(d.courbes[9], 2, 101, {6, 1, 6, 0, 6, 0.5});
}

TEST(Lecture_dxf, Renflement_d_un_quart_de_cercle) {
  // Bulge tan(22.5 deg): a quarter circle; not scaled with the lengths.
  const std::string texte =
      "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n2\n70\n0\n10\n300\n20\n0\n42\n0.41421356237309503\n"
      "10\n320\n20\n20\n0\nENDSEC\n0\nEOF\n";
  TDessin_dxf d;
  ASSERT_TRUE(Lire_texte_dxf(texte, 0.001, d));
  ASSERT_EQ(d.courbes.size(), 1u);
  Attendre(d.courbes[0], 2, 101, {0.3, 0, 0.32, 0.02, 0.3, 0.02});
  EXPECT_NEAR(Ouverture(d.courbes[0]), std::numbers::pi / 2, 1e-12);
}

TEST(Lecture_dxf, Rayon_perdu_dans_les_coordonnees_ignore) {
  // At y = 2e40 a radius of 10 does not move the circle's point off its
  // centre: no circle, rather than one of radius 0.
  const std::string texte =
      "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n10\n30\n20\n2e40\n40\n10\n"
      "0\nCIRCLE\n10\n0\n20\n0\n40\n0\n0\nENDSEC\n0\nEOF\n";
  TDessin_dxf d;
  ASSERT_TRUE(Lire_texte_dxf(texte, 1.0, d));
  EXPECT_TRUE(d.courbes.empty());
}

TEST(Lecture_dxf, Vu_de_dessous_reste_dans_le_sens_trigonometrique) {
  const TDessin_dxf d = Lire("dessous.dxf", 1.0);
  // The arc in a tilted plane is left out.
  ASSERT_EQ(d.courbes.size(), 3u);
  // About (2, 0) from 0 to 90 degrees in its own axes: about (-2, 0) from
  // 90 to 180 degrees in the world.
  Attendre(d.courbes[0], 2, 101, {-2, 1, -3, 0, -2, 0});
  EXPECT_NEAR(Ouverture(d.courbes[0]), std::numbers::pi / 2, 1e-12);
  Attendre(d.courbes[1], 9, 101, {-5, 1.5, -5, 1.5, -5, 1});
  // The bulged piece still passes through (-1, -4).
  Attendre(d.courbes[2], 2, 101, {-2, -3, 0, -3, -1, -3});
}

// A drawing of the given layers and entities.
std::string Dxf_texte(const std::string& entites, const std::string& calques = std::string()) {
  std::string t;
  if (!calques.empty()) t = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n" + calques + "0\nENDTAB\n0\nENDSEC\n";
  return t + "0\nSECTION\n2\nENTITIES\n" + entites + "0\nENDSEC\n0\nEOF\n";
}
std::string Calque(const std::string& nom, const std::string& type) {
  return "0\nLAYER\n2\n" + nom + "\n70\n0\n62\n7\n6\n" + type + "\n";
}
// A line from (x, 0) to (x, 1); groupes come first (layer, line type).
std::string Ligne(double x, const std::string& groupes = std::string()) {
  const std::string v = std::to_string(x);
  return "0\nLINE\n" + groupes + "10\n" + v + "\n20\n0\n11\n" + v + "\n21\n1\n";
}
std::string Polyligne(std::int32_t drapeaux, const std::vector<std::int32_t>& sommets) {
  std::string t = "0\nPOLYLINE\n8\n0\n66\n1\n70\n" + std::to_string(drapeaux) + "\n";
  for (std::size_t k = 0; k < sommets.size(); ++k)
    t += "0\nVERTEX\n8\n0\n10\n" + std::to_string(k % 2 == 0 ? k : k + 1) + "\n20\n" + std::to_string(k * k) +
         "\n70\n" + std::to_string(sommets[k]) + "\n";
  return t + "0\nSEQEND\n";
}

TEST(Lecture_dxf, Fichiers_abimes_lus_jusqu_a_leur_ligne) {
  const struct {
    const char* nom;
    std::int32_t ligne;
    std::size_t courbes;
  } cas[] = {{"sans_eof.dxf", 17, 1},
             {"code_faux.dxf", 9, 0},
             {"reel_faux.dxf", 8, 0},
             {"infini.dxf", 12, 0},
             {"binaire.dxf", 1, 0}};
  for (const auto& c : cas) {
    TDessin_dxf d;
    EXPECT_FALSE(Lire_fichier_dxf(Dxf(c.nom), 1.0, d)) << c.nom;
    EXPECT_EQ(d.ligne_erreur, c.ligne) << c.nom;
    EXPECT_EQ(d.courbes.size(), c.courbes) << c.nom;
  }
  TDessin_dxf d;
  EXPECT_FALSE(Lire_fichier_dxf(Dxf("absent.dxf"), 1.0, d));
  EXPECT_EQ(d.ligne_erreur, 0);
}

// The curves before the failing line stay; the entity it cuts is drawn only
// when its last value was read.
TEST(Lecture_dxf, Dessin_coupe_garde_les_entites_lues) {
  const std::string debut = "0\nSECTION\n2\nENTITIES\n" + Ligne(0);
  const struct {
    const char* cas;
    std::string texte;
    std::size_t courbes;
  } cas[] = {
      {"line cut before its end", debut + "0\nLINE\n10\n5\n20\n0\n11\n5\n", 1},
      {"line cut after its end", debut + "0\nLINE\n10\n5\n20\n0\n11\n5\n21\n1\n", 2},
      {"circle, then a bad value", debut + "0\nCIRCLE\n10\n5\n20\n0\n40\n1\n0\nARC\n10\nx\n", 2},
      {"arc cut before its end angle", debut + "0\nARC\n10\n5\n20\n0\n40\n1\n50\n0\n", 1},
      {"polyline without its end mark",
       debut + "0\nPOLYLINE\n66\n1\n70\n0\n0\nVERTEX\n10\n3\n20\n0\n0\nVERTEX\n10\n4\n20\n0\n", 1},
      {"light-weight polyline cut", debut + "0\nLWPOLYLINE\n90\n2\n10\n3\n20\n0\n10\n4\n20\n0\n", 1},
      {"bad code line", debut + "O\nLINE\n", 1},
  };
  for (const auto& c : cas) {
    TDessin_dxf d;
    EXPECT_FALSE(Lire_texte_dxf(c.texte, 1.0, d)) << c.cas;
    EXPECT_GT(d.ligne_erreur, 0) << c.cas;
    EXPECT_EQ(d.courbes.size(), c.courbes) << c.cas;
  }
}

// The style of a curve is the one set last, by a line type or by a layer
// looked up, carried on from entity to entity.
TEST(Lecture_dxf, Style_reporte_d_une_entite_a_l_autre) {
  const std::string calques = Calque("Axes", "Dashed") + Calque("Trait", "CONTINUOUS") + Calque("Centre", "CENTER");
  const struct {
    const char* cas;
    std::string groupes;
    std::int32_t code;
  } cas[] = {
      {"first, no type nor layer", "", 101},
      {"own dashed type", "6\nDASHED\n", 102},
      {"type that is none of the seven", "6\nCENTER\n", 102},
      {"no type nor layer", "", 102},
      {"continuous layer", "8\nTrait\n", 101},
      {"dashed layer, by its type", "8\nAXES\n6\nBYLAYER\n", 102},
      {"unknown layer", "8\nInconnu\n", 102},
      {"layer of a type none of the seven: the style before it", "8\nCentre\n", 101},
      {"own type over its layer", "8\nAxes\n6\nContinuous\n", 101},
  };
  std::string entites;
  for (std::size_t k = 0; k < std::size(cas); ++k) entites += Ligne(static_cast<double>(k), cas[k].groupes);
  // A text in between still sets the style by its line type.
  entites += "0\nTEXT\n6\nHIDDEN\n1\nAxe\n" + Ligne(20);
  TDessin_dxf d;
  ASSERT_TRUE(Lire_texte_dxf(Dxf_texte(entites, calques), 1.0, d));
  ASSERT_EQ(d.courbes.size(), std::size(cas) + 1);
  for (std::size_t k = 0; k < std::size(cas); ++k) EXPECT_EQ(d.courbes[k].code, cas[k].code) << cas[k].cas;
  EXPECT_EQ(d.courbes.back().code, 102);
}

TEST(Lecture_dxf, Cent_calques_connus) {
  std::string calques;
  for (int k = 1; k <= 100; ++k) calques += Calque("L" + std::to_string(k), "DASHED");
  calques += Calque("L101", "CONTINUOUS");
  TDessin_dxf d;
  ASSERT_TRUE(Lire_texte_dxf(
      Dxf_texte(Ligne(0, "8\nL1\n") + Ligne(1, "8\nL101\n") + Ligne(2, "6\nCONTINUOUS\n") + Ligne(3, "8\nL100\n"),
                calques),
      1.0, d));
  ASSERT_EQ(d.courbes.size(), 4u);
  // The 101st layer is not known: its line keeps the style before it.
  EXPECT_EQ(d.courbes[0].code, 102);
  EXPECT_EQ(d.courbes[1].code, 102);
  EXPECT_EQ(d.courbes[2].code, 101);
  EXPECT_EQ(d.courbes[3].code, 102);
}

TEST(Lecture_dxf, Polyligne_de_250_sommets_garde_les_198_premiers) {
  std::string lourde = "0\nPOLYLINE\n66\n1\n70\n1\n", legere = "0\nLWPOLYLINE\n90\n250\n70\n0\n";
  for (int k = 0; k < 250; ++k) {
    const std::string x = std::to_string(k), y = std::to_string(k % 2);
    lourde += "0\nVERTEX\n10\n" + x + "\n20\n" + y + "\n";
    legere += "10\n" + x + "\n20\n" + y + "\n";
  }
  lourde += "0\nSEQEND\n";
  const struct {
    const char* cas;
    std::string texte;
    std::size_t pieces;
  } cas[] = {{"closed polyline", lourde, 198}, {"open light-weight polyline", legere, 197}};
  for (const auto& c : cas) {
    TDessin_dxf d;
    ASSERT_TRUE(Lire_texte_dxf(Dxf_texte(c.texte), 1.0, d)) << c.cas;
    EXPECT_TRUE(d.sommets_perdus) << c.cas;
    ASSERT_EQ(d.courbes.size(), c.pieces) << c.cas;
    Attendre(d.courbes[196], 1, 101, {196, 0, 197, 1});
  }
  TDessin_dxf d;
  ASSERT_TRUE(Lire_texte_dxf(Dxf_texte(Polyligne(0, std::vector<std::int32_t>(198, 0))), 1.0, d));
  EXPECT_FALSE(d.sommets_perdus);
  EXPECT_EQ(d.courbes.size(), 197u);
}

// The flags are read bit by bit: a closed polyline whose pattern runs on
// (129) stays closed, a 3-D spline frame point (48) is off the curve, and a
// polyface mesh (64, its face records at the origin) is no outline.
TEST(Lecture_dxf, Drapeaux_des_polylignes_par_bits) {
  const struct {
    const char* cas;
    std::int32_t drapeaux;
    std::vector<std::int32_t> sommets;
    std::size_t segments;
  } cas[] = {
      {"closed", 1, {0, 0, 0, 0}, 4},
      {"open", 0, {0, 0, 0, 0}, 3},
      {"closed, pattern running on", 129, {0, 0, 0, 0}, 4},
      {"spline frame point", 0, {0, 16, 0, 0}, 2},
      {"3-D, spline frame point", 8, {32, 48, 32, 32}, 2},
      {"polyface mesh", 64, {192, 192, 192, 128}, 0},
      {"polygon mesh", 16, {64, 64, 64, 64}, 0},
  };
  for (const auto& c : cas) {
    TDessin_dxf d;
    ASSERT_TRUE(Lire_texte_dxf(Dxf_texte(Polyligne(c.drapeaux, c.sommets)), 1.0, d)) << c.cas;
    EXPECT_EQ(d.courbes.size(), c.segments) << c.cas;
  }
}

TEST(Lecture_dxf, Styles_des_types_de_ligne) {
  const struct {
    const char* nom;
    std::int32_t style;
  } cas[] = {{"CONTINUOUS", 1}, {"Continuous", 1}, {"Dashed", 2},  {" d a s h", 2}, {"HIDDEN2", 2},
             {"DOT", 2},        {"CACHE", 2},      {"BYLAYER", 0}, {"CENTER", 0},   {"", 0}};
  for (const auto& c : cas) EXPECT_EQ(Style_type_ligne(c.nom), c.style) << c.nom;
}

class Import_dessin : public Fenetre_dao_essai {
 protected:
  // The file and unit dialogs answered: millimetres or metres, a tolerance.
  // With boite, that error box is expected and closed.
  void Importer(const std::string& nom, std::int32_t commande, bool mm, const char* tolerance = "0.001",
                const std::string& boite = std::string()) {
    fenetre->Marquer_enregistre();
    kelm_test::Attendre_fichier_ouvrir(nom);
    kelm_test::Attendre_dialogue(
        Message_numero(75),
        {kelm_test::Cocher(mm ? 101 : 102), kelm_test::Mettre_texte(200, tolerance), kelm_test::Appuyer(IDOK)});
    if (!boite.empty()) kelm_test::Attendre_boite_message(IDOK, boite);
    kelm_plateforme::pilote::Commande(fenetre->handle, static_cast<WPARAM>(commande));
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  std::int32_t Points() { return G().points->nombre; }
  std::int32_t Courbes() { return G().courbes->nombre; }
};

TEST_F(Import_dessin, Dessins_d_une_bibliotheque_exterieure_r12_et_r2000) {
  for (const char* nom : {"ezdxf_r12.dxf", "ezdxf_r2000.dxf"}) {
    SCOPED_TRACE(nom);
    Importer(Dxf(nom), 157, true);
    // Plate, hole, dashed axis split at the hole's point, rounded tab, arc;
    // the block and its insertion are not imported.
    EXPECT_EQ(Points(), 12);
    EXPECT_EQ(Segments(), 7);
    EXPECT_EQ(Arcs(), 3);
    std::int32_t tirets = 0;
    for (std::int32_t i = 1; i <= Courbes(); ++i) tirets += G().courbes->Courbe(i)->code == 102 ? 1 : 0;
    EXPECT_EQ(tirets, 2);
    double x = 0.06, y = 0.07;
    const std::int32_t cercle = G().courbes->Chercher_arc(x, y, 1e-9);
    ASSERT_GT(cercle, 0);
    EXPECT_EQ(G().courbes->Courbe(cercle)->Type_ligne(), 9);
    EXPECT_NEAR(G().courbes->Arc(cercle)->Rayon(), 0.02, 1e-12);
    EXPECT_EQ(fenetre->Nom_fichier, Dxf(nom).substr(0, Dxf(nom).size() - 4));
    EXPECT_EQ(fenetre->Etat_menu(), TMenu_geometrie::edition);
  }
}

TEST_F(Import_dessin, Fusion_dans_la_tolerance_et_coupure_en_t) {
  const struct {
    const char* tolerance;
    std::int32_t points, courbes;
  } cas[] = {{"0.01", 5, 4}, {"0.001", 6, 4}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.tolerance);
    // Zero-length lines and zero-radius circles are left out.
    Importer(Dxf("fusion_mm.dxf"), 157, true, c.tolerance);
    EXPECT_EQ(Points(), c.points);
    EXPECT_EQ(Segments(), c.courbes);
    EXPECT_EQ(Arcs(), 0);
    // The T splits the bottom line at (5, 0) mm.
    double x = 0.0025, y = 0;
    const std::int32_t s = G().courbes->Chercher_segment(x, y, 1e-9);
    ASSERT_GT(s, 0);
    EXPECT_NEAR(G().courbes->Courbe(s)->Longueur(), 0.005, 1e-12);
  }
}

TEST_F(Import_dessin, Fichier_abime_ou_annule_laisse_la_geometrie) {
  fenetre->Ouvrir_geo(Copier_donnee("plaque.geo"));
  ASSERT_EQ(Points(), 5);
  Importer(Dxf("code_faux.dxf"), 157, false, "0.001", Message_formate(6902, "code_faux.dxf", "9"));
  EXPECT_EQ(Points(), 5);
  EXPECT_EQ(Courbes(), 5);
  kelm_test::Attendre_fichier_ouvrir("");
  kelm_plateforme::pilote::Commande(fenetre->handle, 157);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(Points(), 5);
  EXPECT_FALSE(fenetre->Nom_fichier.empty());
}

// A damaged drawing read in part replaces the geometry only once the user
// has answered about the unsaved one: a cancel there keeps it whole.
TEST_F(Import_dessin, Dessin_coupe_importe_apres_la_question) {
  fenetre->Ouvrir_geo(Copier_donnee("plaque.geo"));
  ASSERT_EQ(Points(), 5);
  for (const int reponse : {IDCANCEL, IDNO}) {
    SCOPED_TRACE(reponse);
    fenetre->Document_modifie();
    kelm_test::Attendre_fichier_ouvrir(Dxf("sans_eof.dxf"));
    kelm_test::Attendre_dialogue(Message_numero(75), {kelm_test::Cocher(102), kelm_test::Appuyer(IDOK)});
    kelm_test::Attendre_boite_message(IDOK, Message_formate(6900, "sans_eof.dxf", "17"));
    kelm_test::Attendre_boite_message(reponse, Message_numero(315));
    kelm_plateforme::pilote::Commande(fenetre->handle, 157);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    EXPECT_EQ(Points(), reponse == IDCANCEL ? 5 : 2);
    EXPECT_EQ(Courbes(), reponse == IDCANCEL ? 5 : 1);
  }
}

// A point that ends one curve and lies inside two others splits both, not
// only the first found, whatever the order of the drawing: the outline
// stays connected there.
TEST_F(Import_dessin, Point_coupe_chaque_courbe_qui_le_traverse) {
  const std::string montante = "0\nLINE\n10\n0\n20\n0\n11\n2\n21\n2\n";
  const std::string descendante = "0\nLINE\n10\n0\n20\n2\n11\n2\n21\n0\n";
  const std::string jambe = "0\nLINE\n10\n1\n20\n1\n11\n1\n21\n3\n";
  const std::string bas = "0\nLINE\n10\n0\n20\n0\n11\n2\n21\n0\n", pied = "0\nLINE\n10\n1\n20\n0\n11\n1\n21\n-1\n";
  // About (1, 1) from 180 to 360 degrees: through (1, 0), where it touches
  // the bottom line.
  const std::string arc = "0\nARC\n10\n1\n20\n1\n40\n1\n50\n180\n51\n360\n";
  const struct {
    const char* cas;
    std::string entites;
    std::int32_t segments, arcs;
  } cas[] = {{"leg ending where two lines cross", montante + descendante + jambe, 5, 0},
             {"the same, the leg first", jambe + descendante + montante, 5, 0},
             {"foot ending where an arc touches a line", bas + arc + pied, 3, 2},
             {"the same, the arc first", arc + bas + pied, 3, 2}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    const std::string nom = (racine / "croix.dxf").string();
    std::ofstream(nom) << Dxf_texte(c.entites);
    Importer(nom, 157, false);
    EXPECT_EQ(Points(), 6);
    EXPECT_EQ(Segments(), c.segments);
    EXPECT_EQ(Arcs(), c.arcs);
  }
}

TEST_F(Import_dessin, Polyligne_tronquee_signalee) {
  const std::string nom = (racine / "longue.dxf").string();
  {
    std::ofstream f(nom);
    f << "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n250\n70\n1\n";
    for (int k = 0; k < 250; ++k) f << "10\n" << std::cos(k * 0.025) << "\n20\n" << std::sin(k * 0.025) << "\n";
    f << "0\nENDSEC\n0\nEOF\n";
  }
  Importer(nom, 157, false, "0.001", Message_numero(6901));
  EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
  EXPECT_EQ(Segments(), 198);
  EXPECT_EQ(Points(), 198);
}

// A drawing larger than the geometry can hold is imported as far as it fits,
// and the user is told so.
TEST_F(Import_dessin, Dessin_trop_grand_signale) {
  const std::string nom = (racine / "grand.dxf").string();
  {
    std::ofstream f(nom);
    f << "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 1600; ++i) f << "0\nLINE\n8\n0\n10\n" << i << "\n20\n0\n11\n" << i << "\n21\n1\n";
    f << "0\nENDSEC\n0\nEOF\n";
  }
  fenetre->Marquer_enregistre();
  kelm_test::Attendre_fichier_ouvrir(nom);
  kelm_test::Attendre_dialogue(Message_numero(75), {kelm_test::Cocher(102), kelm_test::Appuyer(IDOK)});
  kelm_test::Attendre_boite_message(IDOK, Message_numero(5723));
  kelm_plateforme::pilote::Commande(fenetre->handle, 157);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  // 1,600 separate lines need 3,200 points: the points run out first.
  EXPECT_EQ(Points(), TPoints::nombre_maximal);
  EXPECT_EQ(Courbes(), TPoints::nombre_maximal / 2);
  EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
}

TEST_F(Import_dessin, Iges_par_les_deux_commandes) {
  const std::string iges = (fs::path(KELM_SOURCE_DIR) / "model" / "tests" / "data" / "lignes_cercles.igs").string();
  for (const std::int32_t commande : {156, 162}) {
    SCOPED_TRACE(commande);
    Importer(iges, commande, true);
    // Two lines, a circle and a quarter arc whose start splits the bottom
    // line; no pattern draws a solid outline.
    EXPECT_EQ(Points(), 6);
    EXPECT_EQ(Segments(), 3);
    EXPECT_EQ(Arcs(), 2);
    for (std::int32_t i = 1; i <= Courbes(); ++i) EXPECT_EQ(G().courbes->Courbe(i)->code, 151);
    // The drawing's own name, not the scratch copy's, which is gone.
    EXPECT_EQ(fenetre->Nom_fichier, iges.substr(0, iges.size() - 4));
    EXPECT_FALSE(Fichier_existe(Nom_fichier_temporaire(101) + ".igs"));
  }
}

TEST_F(Import_dessin, Aire_d_une_boutonniere_percee) {
  // A slot of two half circles (bulges 1) with a hole of radius 0.25.
  const std::string nom = (racine / "boutonniere.dxf").string();
  std::ofstream(nom) << "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n"
                        "10\n0\n20\n0\n10\n2\n20\n0\n42\n1\n10\n2\n20\n1\n10\n0\n20\n1\n42\n1\n"
                        "0\nCIRCLE\n8\n0\n10\n1\n20\n0.5\n40\n0.25\n0\nENDSEC\n0\nEOF\n";
  Importer(nom, 157, false);
  ASSERT_EQ(Courbes(), 5);
  ASSERT_TRUE(G().frontieres->Construire());
  const TIntegrales_surface s = Integrales_surface(G());
  EXPECT_NEAR(s.S[1], 2 + std::numbers::pi / 4 - std::numbers::pi / 16, 1e-6);
}

TEST_F(Import_dessin, Arc_iges_vu_de_dessous_garde_son_cote) {
  const std::string iges = (fs::path(KELM_SOURCE_DIR) / "model" / "tests" / "data" / "arc_dessous.igs").string();
  Importer(iges, 156, false);
  ASSERT_EQ(Arcs(), 1);
  EXPECT_EQ(Segments(), 1);
  EXPECT_EQ(Points(), 4);
  // The quarter circle about (10, 0) from (20, 0) down to (10, -10).
  for (std::int32_t i = 1; i <= Courbes(); ++i) {
    if (!G().courbes->Courbe(i)->Est_arc()) continue;
    double x = 0, y = 0;
    G().courbes->Courbe(i)->Milieu(x, y);
    EXPECT_NEAR(x, 10 + 10 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(y, -10 * std::sqrt(0.5), 1e-9);
  }
}

TEST(Contours_iges, Enregistrement_illisible_refuse) {
  kelm_test::Dossier_temporaire dossier{"kelm_contours"};
  const std::string nom = (fs::path(dossier.chemin()) / "c.txt").string();
  std::ofstream(nom) << "seg 101 0 0 0 1 0 0\narc 102 0 0 1 0 x 1\nfin\n";
  std::vector<TTrace_courbe> courbes;
  std::string erreur;
  EXPECT_FALSE(Lire_contours_iges(nom, courbes, erreur));
  EXPECT_TRUE(courbes.empty());
  EXPECT_EQ(erreur, "arc 102 0 0 1 0 x 1");
  std::ofstream(nom) << "seg 153 0 0 0 1 0 0\narc 102 0 0 1 0 0 1\nfin\n";
  ASSERT_TRUE(Lire_contours_iges(nom, courbes, erreur));
  ASSERT_EQ(courbes.size(), 2u);
  EXPECT_EQ(courbes[0].code, 151);
  Attendre(courbes[1], 2, 102, {1, 0, 0, 1, 0, 0});
  // Cut short before its end mark.
  std::ofstream(nom) << "seg 101 0 0 0 1 0 0\n";
  EXPECT_FALSE(Lire_contours_iges(nom, courbes, erreur));
}

}  // namespace
