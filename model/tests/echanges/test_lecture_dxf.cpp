// The DXF reader on small texts: groups checked against their codes' kinds,
// sections, the layer table, each entity kind, bulges turned into arcs, a
// file cut short and CRLF line ends.

#include "model/echanges/lecture_dxf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

namespace {

// Groups written one pair a line, "code value|code value|...".
std::string Texte(const std::string& paires, const std::string& fin_de_ligne = "\n") {
  std::string t;
  std::size_t debut = 0;
  while (debut <= paires.size()) {
    const std::size_t fin = std::min(paires.find('|', debut), paires.size());
    const std::string paire = paires.substr(debut, fin - debut);
    const std::size_t blanc = paire.find(' ');
    t += paire.substr(0, blanc) + fin_de_ligne + (blanc == std::string::npos ? "" : paire.substr(blanc + 1)) +
         fin_de_ligne;
    debut = fin + 1;
  }
  return t;
}

std::string Entites(const std::string& paires) { return Texte("0 SECTION|2 ENTITIES|" + paires + "|0 ENDSEC|0 EOF"); }

TContenu_dxf Lu(const std::string& texte) {
  TContenu_dxf c;
  EXPECT_TRUE(Analyser_dxf(texte, c)) << "line " << c.ligne_erreur;
  return c;
}

TEST(Contenu_dxf, Genre_de_la_valeur_par_son_code) {
  const struct {
    std::int32_t code;
    TGenre_valeur_dxf genre;
  } cas[] = {{0, TGenre_valeur_dxf::texte},   {8, TGenre_valeur_dxf::texte},    {10, TGenre_valeur_dxf::reel},
             {59, TGenre_valeur_dxf::reel},   {70, TGenre_valeur_dxf::entier},  {90, TGenre_valeur_dxf::entier},
             {100, TGenre_valeur_dxf::texte}, {160, TGenre_valeur_dxf::entier}, {230, TGenre_valeur_dxf::reel},
             {999, TGenre_valeur_dxf::texte}, {1010, TGenre_valeur_dxf::reel},  {1071, TGenre_valeur_dxf::entier},
             {-1, TGenre_valeur_dxf::texte}};
  for (const auto& c : cas) EXPECT_EQ(Genre_valeur_dxf(c.code), c.genre) << c.code;
}

TEST(Contenu_dxf, Groupes_lus_par_genre) {
  const TContenu_dxf c = Lu("  0\nSECTION \n 10\n +1.5e3\n70\n  129\n160\n5000000000\n0\nEOF\n");
  ASSERT_EQ(c.groupes.size(), 5u);
  EXPECT_EQ(c.groupes[0].texte, "SECTION");
  EXPECT_EQ(c.groupes[1].code, 10);
  EXPECT_EQ(c.groupes[1].reel, 1500);
  EXPECT_EQ(c.groupes[1].ligne, 3);
  EXPECT_EQ(c.groupes[2].entier, 129);
  EXPECT_EQ(c.groupes[3].entier, 5000000000);
}

// A value that does not read as its code's kind refuses the file at its
// line; the groups before it stay.
TEST(Contenu_dxf, Fichier_abime_refuse_a_sa_ligne) {
  const struct {
    const char* cas;
    std::string texte;
    std::int32_t ligne;
    std::size_t groupes;
  } cas[] = {
      {"code not a number", "0\nSECTION\nO\nLINE\n", 3, 1},
      {"real not a number", "0\nLINE\n10\nx\n", 4, 1},
      {"real out of range", "0\nLINE\n10\n1e999\n", 4, 1},
      {"integer with a fraction", "0\nLINE\n70\n1.5\n", 4, 1},
      {"code without its value", "0\nLINE\n10", 4, 1},
      {"no end mark", "0\nSECTION\n2\nENTITIES\n", 5, 2},
      {"empty file", "", 1, 0},
      {"binary form", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22), 1, 0},
  };
  for (const auto& c : cas) {
    TContenu_dxf d;
    EXPECT_FALSE(Analyser_dxf(c.texte, d)) << c.cas;
    EXPECT_EQ(d.ligne_erreur, c.ligne) << c.cas;
    EXPECT_EQ(d.groupes.size(), c.groupes) << c.cas;
  }
  TContenu_dxf d;
  EXPECT_FALSE(Charger_dxf((std::filesystem::temp_directory_path() / "kelm_absent.dxf").string(), d));
  EXPECT_EQ(d.ligne_erreur, 0);
}

TEST(Contenu_dxf, Lignes_crlf_lues_comme_lf) {
  const std::string paires = "0 SECTION|2 ENTITIES|0 LINE|8 Murs|10 1|20 2|11 3|21 4|0 ENDSEC|0 EOF";
  const TContenu_dxf lf = Lu(Texte(paires)), crlf = Lu(Texte(paires, "\r\n"));
  ASSERT_EQ(crlf.entites.size(), 1u);
  EXPECT_EQ(crlf.entites[0].calque, "Murs");
  EXPECT_EQ(crlf.entites[0].y2, 4);
  EXPECT_EQ(crlf.groupes.size(), lf.groupes.size());
}

// Layers are read in the TABLES section only, entities in ENTITIES only
// (a block's are definitions, the objects after them no drawing).
TEST(Contenu_dxf, Sections_et_table_des_calques) {
  const TContenu_dxf c =
      Lu(Texte("0 SECTION|2 HEADER|9 $CELTYPE|6 BYLAYER|0 LAYER|2 FAUX|6 DASHED|0 ENDSEC|"
               "0 SECTION|2 tables|0 TABLE|2 LAYER|0 LAYER|2 Axes|70 0|6 Dashed|2 AUTRE|6 CONTINUOUS|"
               "0 LAYER|2 sans_type|0 LAYER|2 AXES|6 CONTINUOUS|0 ENDTAB|0 ENDSEC|"
               "0 SECTION|2 BLOCKS|0 BLOCK|2 B|0 LINE|0 ENDBLK|0 ENDSEC|"
               "0 SECTION|2 ENTITIES|0 line|0 TEXT|1 titre|0 ENDSEC|0 SECTION|2 OBJECTS|0 LINE|0 ENDSEC|0 EOF"));
  ASSERT_EQ(c.calques.size(), 3u);
  EXPECT_EQ(c.calques[0].nom, "AXES");
  EXPECT_EQ(c.calques[0].type, "Dashed");
  EXPECT_EQ(c.groupes[c.calques[0].groupe_type].texte, "Dashed");
  EXPECT_EQ(c.calques[1].nom, "SANS_TYPE");
  EXPECT_FALSE(c.calques[1].A_un_type());
  EXPECT_EQ(c.calques[2].type, "CONTINUOUS");
  ASSERT_EQ(c.entites.size(), 2u);
  EXPECT_EQ(c.entites[0].genre, "LINE");
  EXPECT_EQ(c.entites[1].genre, "TEXT");
}

TEST(Contenu_dxf, Ligne_arc_et_cercle) {
  const TContenu_dxf c =
      Lu(Entites("0 LINE|8 0|6 HIDDEN|10 1|20 2|30 3|11 4|21 5|31 6|"
                 "0 ARC|8 0|10 1|20 1|40 2|50 0|51 90|210 0|220 0|230 -1|"
                 "0 CIRCLE|10 5|20 5|40 0.5|210 0|220 1|230 0|0 LINE|10 0|20 0|11 1"));
  ASSERT_EQ(c.entites.size(), 4u);
  const TEntite_dxf& l = c.entites[0];
  EXPECT_EQ(l.type, "HIDDEN");
  EXPECT_EQ(std::vector<double>({l.x1, l.y1, l.z1, l.x2, l.y2, l.z2}), std::vector<double>({1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(l.complete);
  EXPECT_EQ(l.Orientation(), 1);
  const TEntite_dxf& a = c.entites[1];
  EXPECT_EQ(std::vector<double>({a.x1, a.y1, a.rayon, a.angle_debut, a.angle_fin}),
            std::vector<double>({1, 1, 2, 0, 90}));
  EXPECT_TRUE(a.complete);
  EXPECT_EQ(a.Orientation(), -1);
  EXPECT_EQ(c.entites[2].rayon, 0.5);
  EXPECT_EQ(c.entites[2].angle_fin, 360);
  EXPECT_EQ(c.entites[2].Orientation(), 0);
  // Cut before its 21 though the file goes on.
  EXPECT_FALSE(c.entites[3].complete);
  EXPECT_FALSE(c.entites[3].coupee);
}

TEST(Contenu_dxf, Polylignes_et_leurs_sommets) {
  const TContenu_dxf c =
      Lu(Entites("0 POLYLINE|8 0|66 1|10 0|20 0|30 7|70 129|0 VERTEX|10 1|20 2|30 3|42 0.5|0 VERTEX|10 4|20 5|70 16|"
                 "0 SEQEND|8 0|0 LWPOLYLINE|90 2|70 1|20 9|10 6|20 7|42 -1|10 8|20 9|0 POLYLINE|0 VERTEX|10 1|0 LINE"));
  ASSERT_EQ(c.entites.size(), 4u);
  const TEntite_dxf& p = c.entites[0];
  EXPECT_EQ(p.drapeaux, 129);
  ASSERT_EQ(p.sommets.size(), 2u);
  EXPECT_EQ(std::vector<double>({p.sommets[0].x, p.sommets[0].y, p.sommets[0].z, p.sommets[0].renflement}),
            std::vector<double>({1, 2, 3, 0.5}));
  EXPECT_EQ(p.sommets[1].drapeaux, 16);
  EXPECT_TRUE(p.complete);
  // Its groups run to the end mark's own.
  EXPECT_EQ(c.groupes[p.fin].texte, "LWPOLYLINE");
  EXPECT_EQ(c.groupes[p.fin_entete].texte, "VERTEX");
  // A y before the first x belongs to no vertex.
  const TEntite_dxf& l = c.entites[1];
  ASSERT_EQ(l.sommets.size(), 2u);
  EXPECT_EQ(std::vector<double>({l.sommets[0].x, l.sommets[0].y, l.sommets[0].renflement, l.sommets[1].x}),
            std::vector<double>({6, 7, -1, 8}));
  // Without its SEQEND: the vertices up to the next entity.
  EXPECT_FALSE(c.entites[2].complete);
  EXPECT_EQ(c.entites[2].sommets.size(), 1u);
  EXPECT_EQ(c.entites[3].genre, "LINE");
}

// The entity the failing line cuts is marked: it may lack its end.
TEST(Contenu_dxf, Dessin_coupe_marque_l_entite_coupee) {
  const struct {
    const char* cas;
    std::string suite;
    bool complete, coupee;
  } cas[] = {{"line before its end", "0\nLINE\n10\n5\n20\n0\n11\n5\n", false, true},
             {"line after its end", "0\nLINE\n10\n5\n20\n0\n11\n5\n21\n1\n", true, false},
             {"polyline without its end mark", "0\nPOLYLINE\n0\nVERTEX\n10\n3\n20\n0\n", false, true},
             {"light-weight polyline", "0\nLWPOLYLINE\n10\n3\n20\n0\n", false, true}};
  for (const auto& c : cas) {
    TContenu_dxf d;
    EXPECT_FALSE(Analyser_dxf("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n" + c.suite, d)) << c.cas;
    ASSERT_EQ(d.entites.size(), 2u) << c.cas;
    EXPECT_FALSE(d.entites[0].coupee) << c.cas;
    EXPECT_EQ(d.entites[1].complete, c.complete) << c.cas;
    EXPECT_EQ(d.entites[1].coupee, c.coupee) << c.cas;
  }
}

TEST(Contenu_dxf, Renflements_en_arcs) {
  // tan(22.5 deg): a quarter circle turning left from (0, 0) to (1, 1)
  // about (0, 1).
  const double quart = std::tan(std::numbers::pi / 8);
  const auto p = Pieces_polyligne({{0, 0, 0, quart, 0}, {1, 1, 0, -1, 0}, {1, 1, 0, 0, 0}, {3, 1, 0, 0, 0}}, true);
  // The piece between the two vertices at (1, 1) is none.
  ASSERT_EQ(p.size(), 3u);
  EXPECT_TRUE(p[0].arc);
  for (const auto& [lu, attendu] : {std::pair{p[0].xc, 0.0}, std::pair{p[0].yc, 1.0}, std::pair{p[0].x2, 1.0}})
    EXPECT_NEAR(lu, attendu, 1e-12);
  EXPECT_FALSE(p[1].arc);
  EXPECT_EQ(std::vector<double>({p[1].x1, p[1].y1, p[1].x2, p[1].y2}), std::vector<double>({1, 1, 3, 1}));
  // Closing back to the first vertex, by the last vertex's bulge (none).
  EXPECT_FALSE(p[2].arc);
  EXPECT_EQ(p[2].x2, 0);
  // A negative bulge: the counter-clockwise half circle from b back to a.
  const auto n = Pieces_polyligne({{0, 0, 0, -1, 0}, {2, 0, 0, 0, 0}}, false);
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(std::vector<double>({n[0].x1, n[0].y1, n[0].x2, n[0].y2}), std::vector<double>({2, 0, 0, 0}));
  EXPECT_NEAR(n[0].xc, 1, 1e-12);
  EXPECT_NEAR(n[0].yc, 0, 1e-12);
  EXPECT_TRUE(Pieces_polyligne({{0, 0, 0, 0, 0}}, true).empty());
}

}  // namespace
