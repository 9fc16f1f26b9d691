// The mesh written as a neutral exchange file: a two-element mesh against
// its reviewed file, the node places of each element type, and a refused
// mesh that leaves no file.
#include "plane/modeller/export_femap.h"
#include "plane/modeller/geometrie.h"
#include "plane/modeller/maillage_blocs.h"
#include "plane/modeller/tests/fenetre_dao_essai.h"
#include "plane/modeller/tests/geometrie_essai.h"

#include "model/maillage/elements_maillage.h"
#include "model/maillage/maillage.h"
#include "foundation/textes.h"
#include "model/maillage/noeuds_maillage.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the line ends as written, so comparing two results compares the files byte for
// byte. A file that cannot be opened gives an empty string.
std::string Lire(const fs::path& nom) {
  std::ifstream f(nom, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// A QUA8 square of side 1 and, on its right side, a TRI6 reaching (2, 0.5).
void Deux_elements(TMaillage& m, std::uint8_t type_carre = 13) {
  // Nodes are numbered from 1 in this order. Numbers 1 to 8 go counter-clockwise round the square,
  // corners and mid-sides alternating, and 9 to 11 are the triangle's own.
  const double xy[11][2] = {{0, 0}, {0.5, 0}, {1, 0},      {1, 0.5}, {1, 1},     {0.5, 1},
                            {0, 1}, {0, 0.5}, {1.5, 0.25}, {2, 0.5}, {1.5, 0.75}};
  for (const auto& p : xy) m.noeuds->Ajouter(new TNoeud(&m, p[0], p[1], 0));
  const std::int32_t carre[9] = {1, 2, 3, 4, 5, 6, 7, 8, 0};
  // Corners 3, 10 and 5 with mid-sides 9, 11 and 4. Nodes 3, 4 and 5 are shared with the square,
  // which is why eleven nodes serve both elements. Unused places hold 0.
  const std::int32_t triangle[9] = {3, 9, 10, 11, 5, 4, 0, 0, 0};
  ASSERT_TRUE(m.elements->Ajouter_element(nullptr, type_carre, carre, 1));
  ASSERT_TRUE(m.elements->Ajouter_element(nullptr, 11, triangle, 1));
}

// The whole text is compared, so any change of format, spacing or number layout shows here and
// calls for a new reviewed file. The ".tmp" name must be gone once the writing has succeeded.
TEST(Export_neu, Maillage_de_deux_elements_contre_son_fichier_relu) {
  kelm_test::Dossier_temporaire dossier{"kelm_neu"};
  TMaillage m;
  Deux_elements(m);
  const fs::path nom = fs::path(dossier.chemin()) / "deux.NEU";
  ASSERT_EQ(Ecrire_neu(m, nom.string()), 0);
  EXPECT_EQ(Lire(nom), Lire(fs::path(KELM_TEST_DATA) / "deux_elements.NEU"));
  EXPECT_FALSE(fs::exists(nom.string() + ".tmp"));
}

// The mesh lists corners and mid-sides alternately, while the export puts corners in the first
// four places and mid-sides from the fifth. For TRI6, 1 to 6 becomes 1,3,5,0,2,4,6 with the fourth
// corner place at 0. Zeros then fill the list up to 20 entries.
TEST(Export_neu, Places_des_noeuds_par_type) {
  const std::int32_t n[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const struct {
    std::int32_t type;
    const char* entete;
    const char* noeuds;
    const char* zeros;
  } cas[] = {
      {10, "7,124,1,19,2,1,0,1,0,0,0,0,0", "1,2,3,", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"},
      {11, "7,124,1,20,3,1,0,1,0,0,0,0,0", "1,3,5,0,2,4,6,", "0,0,0,0,0,0,0,0,0,0,0,0,0,"},
      {12, "7,124,1,19,4,1,0,1,0,0,0,0,0", "1,2,3,4,", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"},
      {13, "7,124,1,20,5,1,0,1,0,0,0,0,0", "1,3,5,7,2,4,6,8,", "0,0,0,0,0,0,0,0,0,0,0,0,"},
  };
  for (const auto& c : cas) {
    const std::string attendu = std::string(c.entete) + "\n" + c.noeuds + "\n" + c.zeros +
                                "\n0.,0.,0.,\n0.,0.,0.,\n0.,0.,0.,\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\n";
    EXPECT_EQ(Element_neu(7, c.type, n), attendu) << c.type;
  }
  // Type 14 has no record in this format, and an empty string says so.
  EXPECT_EQ(Element_neu(7, 14, n), "");
}

// The refusal is tried twice: with no file present, nothing may appear; with an older file under
// the same name, its content must survive.
TEST(Export_neu, Qua9_refuse_sans_fichier_et_ancien_fichier_garde) {
  kelm_test::Dossier_temporaire dossier{"kelm_neu"};
  TMaillage m;
  Deux_elements(m, 14);
  const fs::path nom = fs::path(dossier.chemin()) / "refus.NEU";
  EXPECT_NE(Ecrire_neu(m, nom.string()), 0);
  EXPECT_FALSE(fs::exists(nom));
  // The unnamed stream closes at the end of this statement, so the old content is on disk before
  // the second export starts.
  std::ofstream(nom) << "ancien\n";
  EXPECT_NE(Ecrire_neu(m, nom.string()), 0);
  EXPECT_EQ(Lire(nom), "ancien\n");
}

// With no nodes or elements the call still succeeds: the header block is followed by blocks 403
// and 404, each opened and closed by its -1 line with nothing between.
TEST(Export_neu, Maillage_vide_et_bloc_d_entete) {
  kelm_test::Dossier_temporaire dossier{"kelm_neu"};
  TMaillage m;
  const fs::path nom = fs::path(dossier.chemin()) / "vide.NEU";
  ASSERT_EQ(Ecrire_neu(m, nom.string()), 0);
  EXPECT_EQ(Lire(nom), "   -1\n   100\n<NULL>\n6.\n   -1\n   -1\n   403\n   -1\n   -1\n   404\n   -1\n");
}

}  // namespace

// ------------------------------------------------------------ checker

namespace {

// A comma at the end of a line adds no empty field: "1,2,3," gives three fields. The field counts
// checked below rely on this.
std::vector<std::string> Champs(const std::string& ligne) {
  std::vector<std::string> v;
  std::stringstream s(ligne);
  std::string c;
  while (std::getline(s, c, ',')) v.push_back(c);
  return v;
}

// Reads an export against the published block layout and the mesh it came
// from; the first fault found, empty when none.
std::string Controler_neu(const std::string& texte, const TMaillage& m) {
  std::vector<std::string> l;
  std::stringstream s(texte);
  for (std::string x; std::getline(s, x);) l.push_back(x);
  std::size_t i = 0;
  // Compares the current line and moves past it, even on a mismatch, which is harmless because
  // each caller returns at once. At the end of the text it answers false without reading.
  auto ligne = [&](const char* attendu) { return i < l.size() && l[i++] == attendu; };
  if (!ligne("   -1") || !ligne("   100") || !ligne("<NULL>") || !ligne("6.") || !ligne("   -1")) return "header";
  if (!ligne("   -1") || !ligne("   403")) return "node block";
  const std::int32_t n = m.noeuds->nombre;
  for (std::int32_t k = 1; k <= n; ++k, ++i) {
    if (i >= l.size()) return "nodes cut short";
    const auto c = Champs(l[i]);
    // Numbers must run from 1 without a gap, since the element records below are looked up in the
    // mesh by the same numbers. Fields 11 and 12, counted from 0, are x and y.
    if (c.size() != 15 || std::stoi(c[0]) != k) return "node record " + std::to_string(k);
    if (std::fabs(std::stod(c[11]) - m.noeuds->Noeud(k)->x) > 1e-9 ||
        std::fabs(std::stod(c[12]) - m.noeuds->Noeud(k)->y) > 1e-9)
      return "node coordinates " + std::to_string(k);
  }
  // The first -1 closes the node block and the second opens the element block.
  if (!ligne("   -1") || !ligne("   -1") || !ligne("   404")) return "element block";
  std::vector<bool> present(static_cast<std::size_t>(n) + 1, false);
  for (std::int32_t k = 1; k <= m.elements->nombre; ++k) {
    // An element takes seven lines: its header, two lines of node entries, three lines of zero
    // vectors and one line of sixteen zeros.
    if (i + 7 > l.size()) return "elements cut short";
    const auto tete = Champs(l[i]);
    if (tete.size() != 13 || std::stoi(tete[0]) != k || tete[1] != "124") return "element header";
    const std::int32_t genre = std::stoi(tete[3]), topologie = std::stoi(tete[4]);
    // Corner places, then for each side its mid-side place (or -1).
    struct Forme {
      std::int32_t type, genre, topologie, coins;
      int milieux[4];
    };
    // Places are counted from 0 in the 20 entries. TRI6 leaves place 3 empty, so its mid-sides
    // start at 4 as for QUA8; -1 marks a side without one.
    static const Forme formes[] = {{10, 19, 2, 3, {-1, -1, -1, -1}},
                                   {11, 20, 3, 3, {4, 5, 6, -1}},
                                   {12, 19, 4, 4, {-1, -1, -1, -1}},
                                   {13, 20, 5, 4, {4, 5, 6, 7}}};
    const Forme* f = nullptr;
    for (const Forme& x : formes)
      if (x.topologie == topologie) f = &x;
    // The form is found by its topology alone; the kind in the header and the type held by the
    // mesh must then both agree with it.
    if (!f || f->genre != genre || f->type != m.elements->Element(k)->type_element) return "element type";
    // The entries spread over two lines of uneven length, 8 + 12 for a QUA8 and 3 + 17 for a
    // three-node triangle, so only the joined list has a fixed size.
    auto entrees = Champs(l[i + 1]);
    for (const auto& x : Champs(l[i + 2])) entrees.push_back(x);
    if (entrees.size() != 20) return "node entries";
    std::vector<std::int32_t> e;
    for (const auto& x : entrees) e.push_back(std::stoi(x));
    for (std::int32_t v : e)
      if (v < 0 || v > n) return "node outside the list";
    for (std::size_t p = 0; p < e.size(); ++p) {
      // The -1 markers never match, because p is not negative. The test below works both ways: an
      // empty place that should hold a node fails, and so does a node in a place that should be
      // empty.
      const bool utilise =
          p < static_cast<std::size_t>(f->coins) ||
          std::find(std::begin(f->milieux), std::end(f->milieux), static_cast<int>(p)) != std::end(f->milieux);
      if (utilise != (e[p] != 0)) return "node place " + std::to_string(p);
      if (e[p] != 0) present[static_cast<std::size_t>(e[p])] = true;
    }
    // Sum of cross products round the corners, twice the signed area: the square of side 1 gives 0
    // + 1 + 1 + 0 = 2. Clockwise corners give a negative sum.
    double aire = 0;
    for (std::int32_t a = 0; a < f->coins; ++a) {
      const TNoeud* p = m.noeuds->Noeud(e[static_cast<std::size_t>(a)]);
      const TNoeud* q = m.noeuds->Noeud(e[static_cast<std::size_t>((a + 1) % f->coins)]);
      aire += p->x * q->y - q->x * p->y;
      if (f->milieux[a] >= 0) {
        const TNoeud* c = m.noeuds->Noeud(e[static_cast<std::size_t>(f->milieux[a])]);
        // The mid-side node must lie at the middle of the straight side, so this control suits
        // only meshes with straight sides.
        if (std::hypot(c->x - (p->x + q->x) / 2, c->y - (p->y + q->y) / 2) > 1e-9) return "mid-side node";
      }
    }
    // Written as a negation so that a sum that is not a number is refused too.
    if (!(aire > 0)) return "corners not counter-clockwise";
    for (int r = 3; r < 6; ++r)
      if (l[i + r] != "0.,0.,0.,") return "element record";
    if (l[i + 6] != "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,") return "element record";
    i += 7;
  }
  // The closing -1 has to be the last line; anything after it is a fault.
  if (!ligne("   -1") || i != l.size()) return "end";
  for (std::int32_t k = 1; k <= n; ++k)
    if (!present[static_cast<std::size_t>(k)]) return "node " + std::to_string(k) + " in no element";
  return std::string();
}

// Adds nothing to its base; it only gives these tests a suite name of their own.
class Export_maille : public Geometrie_essai {};

TEST_F(Export_maille, Maillages_par_blocs_de_chaque_type_acceptes) {
  kelm_test::Dossier_temporaire dossier{"kelm_neu"};
  for (const std::int32_t type : {10, 11, 12, 13}) {
    SCOPED_TRACE(type);
    g->Vider();
    Polygone({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    ASSERT_TRUE(g->limites->Construire());
    // The limits exist only once Construire has run, so the divisions are set after it. Three on
    // every limit gives facing sides of the rectangle the same count.
    for (std::int32_t i = 1; i <= g->limites->nombre; ++i) g->limites->Limite(i)->Fixer_nombre_divisions(3);
    ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, type));
    // The name is the same for the four types, so from the second round on the export also has to
    // replace an existing file.
    const fs::path nom = fs::path(dossier.chemin()) / "bloc.NEU";
    ASSERT_EQ(Ecrire_neu(*maillage, nom.string()), 0);
    EXPECT_EQ(Controler_neu(Lire(nom), *maillage), "");
  }
}

// Tests the control itself: it must accept the real export and refuse one whose only difference is
// the node order of the square.
TEST(Export_neu, Le_controle_voit_un_qua8_melange) {
  TMaillage m;
  Deux_elements(m);
  // The file as it would be with the corners and mid-sides interleaved.
  const std::int32_t n[9] = {1, 2, 3, 4, 5, 6, 7, 8, 0};
  std::string bon = Element_neu(1, 13, n);
  std::string melange = bon;
  // Both lists have 16 characters, so the layout stays valid and only the places change. The first
  // side then runs from node 1 to node 2 with node 5 as its middle, (1, 1) instead of (0.25, 0).
  melange.replace(melange.find("1,3,5,7,2,4,6,8,"), 16, "1,2,3,4,5,6,7,8,");
  kelm_test::Dossier_temporaire dossier{"kelm_neu"};
  const fs::path nom = fs::path(dossier.chemin()) / "d.NEU";
  ASSERT_EQ(Ecrire_neu(m, nom.string()), 0);
  std::string texte = Lire(nom);
  EXPECT_EQ(Controler_neu(texte, m), "");
  // The record built above must be found in the file character for character; otherwise replace
  // throws on a position past the end.
  texte.replace(texte.find(bon), bon.size(), melange);
  EXPECT_NE(Controler_neu(texte, m), "");
}

}  // namespace

namespace {

class Commande_neu : public Fenetre_dao_essai {
 protected:
  // The base SetUp comes first, so the window and its folder are prepared before the settings file
  // is added to that folder.
  void SetUp() override {
    Fenetre_dao_essai::SetUp();
    // An editor that does nothing stands for the user's.
    std::ofstream(racine / "kelmdat.ini") << "[config]\nedit=true\n";
  }
};

TEST_F(Commande_neu, Fichier_ecrit_puis_qua9_refuse_avant_le_dialogue) {
  Deux_elements(*fenetre->Maillage);
  const fs::path nom = racine / "piece.NEU";
  // The answer is queued before the command is sent, because the dialog opens while the command
  // runs and the test could not reply then.
  kelm_test::Attendre_fichier_enregistrer(nom.string());
  kelm_plateforme::pilote::Commande(fenetre->handle, 155);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(Lire(nom), Lire(fs::path(KELM_TEST_DATA) / "deux_elements.NEU"));
  // Only the type is changed, in place, which is enough to make the mesh one that the export
  // refuses.
  fenetre->Maillage->elements->Element(1)->type_element = 14;
  // Without this removal the first export's file would make the last check fail.
  fs::remove(nom);
  // No file name is queued this time: the refusal message has to come in place of the save dialog.
  kelm_test::Attendre_boite_message(IDOK, Message_numero(5721));
  kelm_plateforme::pilote::Commande(fenetre->handle, 155);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_FALSE(fs::exists(nom));
}

}  // namespace
