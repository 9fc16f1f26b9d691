// The model sections of the plane reports, read back from the report file.

#include "plane/engine/editions_structure_plane.h"

#include "foundation/tests/dossier_donnees_temporaire.h"
#include "foundation/textes.h"
#include "model/structure/symetries.h"
#include "outils_plan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace essai_plan;

namespace {

// Runs chosen sections of the plane report on small meshes and checks the lines they leave in the
// file. Each test fills the structure s, then passes Ecrire a function that calls the sections
// wanted; Ecrire opens a report, runs them, closes the file and returns its lines. The expected
// numbers are mostly built with the same formatting functions as the foundation offers, so the
// checks bear on content and column widths.
class Editions_plan : public Dossier_donnees_temporaire {
 protected:
  void SetUp() override {
    Dossier_donnees_temporaire::SetUp();
    s = std::make_unique<TStructure_plane>();
  }
  void TearDown() override {
    // The structure is freed before the base class takes down the data directory, the reverse of
    // SetUp.
    s.reset();
    Dossier_donnees_temporaire::TearDown();
  }
  // The lines that the sections wrote.
  std::vector<std::string> Ecrire(const std::function<void(TEditions_structure_plane&)>& sections,
                                  bool kirchhoff = false) {
    TEditions_structure_plane e(s.get(), "modele.cal");
    e.Kirchhoff = kirchhoff;
    e.langue = langue;
    EXPECT_TRUE(e.Ouvrir());
    sections(e);
    // Closed here: the report is not handed to the editor.
    e.ouvert = false;
    // The file must be closed before it is read by name below, or the last lines could still be in
    // a buffer.
    EXPECT_TRUE(e.fichier.Fermer());
    std::ifstream in(e.nom_fichier);
    std::vector<std::string> l;
    std::string ligne;
    while (std::getline(in, ligne)) l.push_back(ligne);
    return l;
  }
  std::unique_ptr<TStructure_plane> s;
  // Copied into each report by Ecrire. 33 gives the French heads and 0 the English ones.
  std::int32_t langue = 33;
};

bool Contient(const std::vector<std::string>& l, const std::string& t) {
  for (const std::string& x : l)
    if (x.find(t) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST_F(Editions_plan, Nombre_impair_de_noeuds_finit_par_une_ligne_d_un_noeud) {
  Grille g(*s, 11, 1, 1, 0, 0, 1, 1);  // two TRI6 on 9 nodes
  ASSERT_EQ(s->noeuds->Nombre_total(), 9);
  const auto l = Ecrire([](TEditions_structure_plane& e) { e.Ecrire_noeuds(); });
  // The framed title, the heads and an empty line come first; the node
  // lines follow, four of two nodes and one of node 9 alone.
  std::vector<std::string> lignes;
  // Node lines are told from the rest by their characters: a title or head has letters, and an
  // empty line is shorter than 25.
  for (const std::string& x : l)
    if (x.size() >= 25 && x.find_first_not_of(" 0123456789.-") == std::string::npos) lignes.push_back(x);
  ASSERT_EQ(lignes.size(), 5u);
  // A number of 4 and coordinates of 11 and 10 make 25 characters for the first node; the second
  // takes 11 + 11 + 10 = 32, so a full line has 57. The last line, with node 9 alone, stops at 25.
  EXPECT_EQ(lignes[0].size(), 4u + 11 + 10 + 11 + 11 + 10);
  EXPECT_EQ(lignes[4].size(), 25u);
  EXPECT_EQ(lignes[4].substr(0, 4), "   9");
}

TEST_F(Editions_plan, Epaisseurs_et_materiaux_inutilises_omis) {
  Materiau(*s, 1, 2e11, 0.3, 7800, 1.2e-5, 0.01);
  Grille g(*s, 12, 2, 1, 0, 0, 2, 1);
  // Element 1 keeps attribute 11 and element 2 moves to 3, so exactly these two are in use; 5 gets
  // values but no element.
  s->elements->Element(2)->attribut_materiau = 3;
  s->elements->Element(2)->attribut_epaisseur = 3;
  s->epaisseurs[3] = 0.02;
  s->epaisseurs[5] = 0.05;  // no element uses it
  s->Materiaux->Materiau(3)->Fixer_propriete(1, 7e10);
  s->Materiaux->Materiau(5)->Fixer_propriete(1, 1e9);
  const auto l = Ecrire([](TEditions_structure_plane& e) {
    e.Ecrire_epaisseurs();
    e.Ecrire_materiaux();
  });
  EXPECT_TRUE(Contient(l, " 11 : " + Format_reel(12, 3, 0.01)));
  EXPECT_TRUE(Contient(l, "  3 : " + Format_reel(12, 3, 0.02)));
  EXPECT_FALSE(Contient(l, "  5 : "));
  // Material 5 is looked for by its value, 1e9, which nothing else in this model has.
  EXPECT_FALSE(Contient(l, Format_reel_compact(7, 0, 1e9)));
  EXPECT_TRUE(Contient(l, " = " + Format_reel_compact(7, 0, 7e10) + " "));
  EXPECT_TRUE(Contient(l, " = " + Format_reel_compact(7, 0, 2e11) + " "));
}

TEST_F(Editions_plan, Noms_des_elements_de_plaque) {
  struct Cas {
    std::int32_t type;
    bool kirchhoff;
    const char* nom;
  };
  for (const Cas& c :
       {Cas{10, false, "  DST "}, Cas{10, true, "   DKT"}, Cas{12, false, " MITC4"}, Cas{12, true, "   DKQ"}}) {
    // A new structure for each case, so that element 1 is the one just meshed.
    s = std::make_unique<TStructure_plane>();
    // With problem type 4 the elements take plate names, and the Kirchhoff flag of the report
    // chooses between the two for each shape.
    s->Type_de_probleme = 4;
    Grille g(*s, c.type, 1, 1, 0, 0, 1, 1);
    const auto l = Ecrire([](TEditions_structure_plane& e) { e.Ecrire_elements(); }, c.kirchhoff);
    EXPECT_TRUE(Contient(l, std::string("  1") + c.nom)) << c.nom;
  }
  // Plane stress keeps the geometric names and the thickness column.
  s = std::make_unique<TStructure_plane>();
  s->Type_de_probleme = 1;
  Grille g(*s, 13, 1, 1, 0, 0, 1, 1);
  const auto l = Ecrire([](TEditions_structure_plane& e) { e.Ecrire_elements(); });
  // Element 1, then its name, then material 11 and thickness 11.
  EXPECT_TRUE(Contient(l, "  1  QUA8   11    11"));
  EXPECT_TRUE(Contient(l, "Elé  Type   Mat   Epa "));
}

// An English report heads the element table in English, the columns kept:
// with and without the thickness column.
TEST_F(Editions_plan, Tete_des_elements_en_anglais) {
  langue = 0;
  // Problem type 1 prints the thickness column; type 3 leaves it out.
  for (const auto& [probleme, tete] :
       {std::pair{1, "Elt  Type   Mat   Thk   nodes"}, {3, "Elt  Type   Mat    nodes"}}) {
    s = std::make_unique<TStructure_plane>();
    s->Type_de_probleme = probleme;
    Grille g(*s, 13, 1, 1, 0, 0, 1, 1);
    const auto l = Ecrire([](TEditions_structure_plane& e) { e.Ecrire_elements(); });
    EXPECT_TRUE(Contient(l, tete)) << probleme;
  }
}

TEST_F(Editions_plan, Masses_et_modes) {
  Grille g(*s, 10, 1, 1, 0, 0, 1, 1);
  s->Masses->Ajouter(new TMasse_elements_finis(TMasse_elements_finis::nodale, 12.5, 3));
  s->Masses->Ajouter(new TMasse_elements_finis(TMasse_elements_finis::element, 4, 2));
  // With no modes asked for, the mass section writes nothing at all, even though two masses are
  // present.
  s->Parametres_modaux->Nombre = 0;
  EXPECT_TRUE(Ecrire([](TEditions_structure_plane& e) { e.Ecrire_masses(); }).empty());
  s->Parametres_modaux->Nombre = 4;
  const auto l = Ecrire([](TEditions_structure_plane& e) { e.Ecrire_masses(); });
  // The nodal mass on node 3 is printed with a capital M, the element mass on element 2 with a
  // small m.
  EXPECT_TRUE(Contient(l, " 3   M = " + Format_reel(13, 2, 12.5) + " Kg"));
  EXPECT_TRUE(Contient(l, " 2   m = " + Format_reel(13, 2, 4) + " Kg"));
  // Both masses are totals in Kg, so no unit per length or area may appear.
  EXPECT_FALSE(Contient(l, "Kg/"));
  // Symmetry plane 41 is the z plane.
  s->Symetries->Fixer(41, 1, 0.5);
  const auto sy = Ecrire([](TEditions_structure_plane& e) { e.Ecrire_symetries(); });
  ASSERT_EQ(sy.size(), 1u);
  EXPECT_NE(sy[0].find("z = " + Format_reel_compact(13, -1, 0.5)), std::string::npos);
}
