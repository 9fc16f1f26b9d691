// The plane program's mesh: its file blocks read back as written, refused
// when malformed, element volumes and side sag against hand values, the
// contour table, structure numbering, frames and the Jacobian correction.

#include "model/tests/outils_maillage.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/structure/materiaux.h"
#include "model/structure/symetries.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

namespace {

std::string Lire_tout(const std::filesystem::path& p) {
  // Binary mode keeps the line ends as they are, so that two written files can be compared byte
  // for byte.
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class Maillage_plan : public Maillage_essai {
 protected:
  // The global units are replaced after the base fixture is set up and restored before it is torn
  // down, so the base never outlives a pointer to this object's units.
  void SetUp() override {
    Maillage_essai::SetUp();
    precedentes = Unites;
    Unites = &unites;
    // With this flag set, lengths in the files are taken as metres. The millimetre test clears it.
    unites.Fichier_en_SI = true;
  }
  void TearDown() override {
    Unites = precedentes;
    Maillage_essai::TearDown();
  }
  std::string Chemin(const std::string& nom) const { return (dossier / nom).string(); }
  // The blocks written by ecrire, as text.
  template <class F>
  std::string Ecrire(const std::string& nom, F ecrire) {
    TFichier_texte f;
    // EXPECT is used because ASSERT needs a function returning void, and this one returns the
    // text.
    EXPECT_TRUE(f.Creer(Chemin(nom)));
    ecrire(f);
    // The file is closed before it is read, so that buffered text has reached the disk.
    EXPECT_TRUE(f.Fermer());
    return Lire_tout(dossier / nom);
  }
  void Fichier(const std::string& nom, const std::string& contenu) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // a reader opens it.
    std::ofstream(dossier / nom, std::ios::binary) << contenu;
  }
  // A 2 by 1 grid of QUA8 elements over (0..2) x (0..1).
  void Grille_qua8() {
    // Node numbers are the row position plus one. Nodes 1 to 8 go round the left square, and 9 to
    // 13 are those that the right square adds.
    const double xy[13][2] = {{0, 0},   {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1},
                              {0, 0.5}, {1.5, 0}, {2, 0}, {2, 0.5}, {2, 1}, {1.5, 1}};
    for (const auto& p : xy) Noeud(p[0], p[1]);
    Element(13, {1, 2, 3, 4, 5, 6, 7, 8});
    // The right square reuses nodes 3, 4 and 5 of the common edge. Corners and mid-side nodes
    // alternate counterclockwise, starting from (1,0).
    Element(13, {3, 9, 10, 11, 12, 13, 5, 4});
  }

  TUnites unites{"essai"};
  TUnites* precedentes = nullptr;
};

TEST_F(Maillage_plan, Noeuds_et_elements_qua8_relus_a_l_identique_avec_leurs_centres) {
  Grille_qua8();
  maillage->noeuds->Numeroter();
  maillage->noeuds->Noeud_principal(4)->code = 3;
  maillage->elements->Element(2)->region = 7;
  maillage->elements->Element(2)->attribut_materiau = 2;
  const auto ecrire = [&](TFichier_texte& f) {
    maillage->noeuds->Ecrire(f);
    maillage->elements->Ecrire(f);
  };
  const std::string texte = Ecrire("a.txt", ecrire);
  // After the element number and type come the structure, region, material and thickness, then the
  // nodes. The 11 is the thickness attribute, which this test leaves at its default.
  EXPECT_NE(texte.find("   2 QUA8 1   7   2  11      3      9     10     11     12     13      5      4\n"),
            std::string::npos)
      << texte;

  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(Chemin("a.txt")));
  // The block readers start at the count, so the caller has to consume the keyword line first.
  std::string cle;
  f.Lire_ligne(cle);
  ASSERT_TRUE(maillage->noeuds->Lire(f));
  f.Lire_ligne(cle);
  ASSERT_TRUE(maillage->elements->Lire(6, f));
  // The mesh was not emptied before reading, yet it still has 13 main nodes: reading replaces the
  // list instead of adding to it.
  ASSERT_EQ(maillage->noeuds->nombre, 13);
  // Reading a QUA8 creates a centre node in the supplementary list and puts its number in the
  // ninth slot of the element.
  ASSERT_EQ(maillage->noeuds->noeuds_supplementaires->nombre, 2);
  // The centre of each QUA8, numbered after the main nodes.
  EXPECT_EQ(maillage->elements->Element(1)->noeuds[8], 14);
  EXPECT_EQ(maillage->elements->Element(2)->noeuds[8], 15);
  const TNoeud* c = maillage->noeuds->Noeud(15);
  EXPECT_NEAR(c->x, 1.5, 1e-12);
  EXPECT_NEAR(c->y, 0.5, 1e-12);
  EXPECT_EQ(maillage->degre, 2);
  // The first text was written before any centre existed. Equality shows that the centres are not
  // written to the file.
  EXPECT_EQ(Ecrire("b.txt", ecrire), texte);
}

TEST_F(Maillage_plan, Noeuds_d_un_fichier_en_millimetres) {
  // The text has no keyword line, so the reader can start at once. The last column is the node
  // code, and the coordinates 1000 and 2000 become 1 and 2 metres.
  Fichier("n.txt", "2\n   1  1000 2000 1 0\n   2 500 0 2 4\n");
  unites.Fichier_en_SI = false;
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(Chemin("n.txt")));
  ASSERT_TRUE(maillage->noeuds->Lire(f));
  EXPECT_DOUBLE_EQ(maillage->noeuds->Noeud(1)->x, 1);
  EXPECT_DOUBLE_EQ(maillage->noeuds->Noeud(1)->y, 2);
  EXPECT_EQ(maillage->noeuds->Noeud(2)->code, 4);
}

TEST_F(Maillage_plan, Limites_de_zones_des_deux_formes) {
  for (int i = 0; i < 6; ++i) Noeud(i, 0);
  // Nodes 2 and 3 carry code 1, the number of the first limit, which is how they are found as its
  // intermediate nodes.
  maillage->noeuds->Noeud_principal(2)->code = 1;
  maillage->noeuds->Noeud_principal(3)->code = 1;
  // The geometry's form carries divisions, zones and points after the ends.
  Fichier("l.txt", "2\n  1    1    4   3   1   0    7    9\n  2    4    6   1   1   1    9   11\n");
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(Chemin("l.txt")));
  ASSERT_TRUE(maillage->limites_des_zones->Lire(f));
  const std::string texte = Ecrire("m.txt", [&](TFichier_texte& g) { maillage->limites_des_zones->Ecrire(g); });
  // Writing keeps the number and the two ends; the other columns of the longer form are dropped.
  EXPECT_EQ(texte, "$limites de zones\n2\n  1    1    4\n  2    4    6\n");
  // The argument is the end to start from. From node 4 the chain of limit 1 runs 4, 3, 2, 1, the
  // reverse of the order stored in the file.
  auto chaine = maillage->limites_des_zones->Element_de_limite(1)->Noeuds(4);
  ASSERT_EQ(chaine->nombre, 4);
  EXPECT_EQ(chaine->Valeur(1), 4);
  EXPECT_EQ(chaine->Valeur(2), 3);
  EXPECT_EQ(chaine->Valeur(4), 1);
  // Node 5 lies between 4 and 6 but does not carry code 2, so this chain holds its two ends alone.
  EXPECT_EQ(maillage->limites_des_zones->Element_de_limite(2)->Noeuds(4)->nombre, 2);

  maillage->limites_des_zones->Vider();
  // An empty list still writes its keyword and a zero count.
  EXPECT_EQ(Ecrire("v.txt", [&](TFichier_texte& g) { maillage->limites_des_zones->Ecrire(g); }),
            "$limites de zones\n0\n");
}

TEST_F(Maillage_plan, Materiaux_epaisseurs_et_reperes_relus_a_l_identique) {
  Grille_qua8();
  maillage->elements->Element(2)->attribut_materiau = 3;
  maillage->elements->Element(1)->attribut_epaisseur = 2;
  maillage->Materiaux->Materiau(3)->propriete[0] = 2.1e11;
  maillage->Materiaux->Materiau(3)->nom = "acier";
  maillage->epaisseurs[2] = 0.015;
  maillage->epaisseurs[11] = 0.25;
  // The arguments 3 and 4 give the direction of the frame's axis and the last one its node. The
  // direction need not have unit length.
  maillage->reperes->Ajouter_repere(new TChangement_repere_maillage(0, 3, 4, 2));
  maillage->reperes->Ajouter_repere(new TChangement_repere_maillage(0, 0, 1, 12));
  const auto ecrire = [&](TFichier_texte& f) {
    maillage->Ecrire_materiaux(f);
    maillage->Ecrire_epaisseurs(f);
    maillage->reperes->Ecrire(f);
  };
  const std::string texte = Ecrire("a.txt", ecrire);
  EXPECT_NE(texte.find("$epaisseurs\n2 "), std::string::npos) << texte;

  // The second mesh gets its nodes and elements by hand, because the three blocks do not contain
  // them. The nodes must come first, as a frame naming a node outside the list is refused.
  TMaillage relu;
  for (std::int32_t i = 1; i <= maillage->noeuds->nombre; ++i) {
    const TNoeud* n = maillage->noeuds->Noeud(i);
    relu.noeuds->Ajouter(new TNoeud(&relu, n->x, n->y, 0));
  }
  for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
    const TElement_maille* e = maillage->elements->Element(i);
    auto* copie = new TElement_maille(&relu, e->type_element, e->region, e->noeuds);
    copie->attribut_materiau = e->attribut_materiau;
    copie->attribut_epaisseur = e->attribut_epaisseur;
    relu.elements->Ajouter(copie);
  }
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(Chemin("a.txt")));
  std::string cle;
  f.Lire_ligne(cle);
  // The blocks are read in the order they were written, with one keyword line consumed before
  // each.
  ASSERT_TRUE(relu.Materiaux->Lire(f, 6.15));
  f.Lire_ligne(cle);
  ASSERT_TRUE(relu.Lire_epaisseurs(f));
  f.Lire_ligne(cle);
  ASSERT_TRUE(relu.reperes->Lire(f));
  EXPECT_DOUBLE_EQ(relu.epaisseurs[2], 0.015);
  EXPECT_EQ(relu.reperes->nombre, 2);
  // The cosine is normalised: 3 / sqrt(9 + 16) = 0.6.
  EXPECT_DOUBLE_EQ(relu.reperes->Repere(1)->c, 0.6);
  EXPECT_EQ(Ecrire("b.txt",
                   [&](TFichier_texte& g) {
                     relu.Ecrire_materiaux(g);
                     relu.Ecrire_epaisseurs(g);
                     relu.reperes->Ecrire(g);
                   }),
            texte);
}

TEST_F(Maillage_plan, Epaisseurs_absentes_des_problemes_axisymetriques_et_des_sections) {
  Grille_qua8();
  for (std::int32_t type : {3, 6, 11}) {
    maillage->Type_de_probleme = type;
    // For these types nothing is written, not even the keyword, and the mesh counts as valid with
    // every thickness at 0.
    EXPECT_EQ(Ecrire("e.txt", [&](TFichier_texte& f) { maillage->Ecrire_epaisseurs(f); }), "") << type;
    EXPECT_TRUE(maillage->Epaisseurs_valides());
  }
  maillage->Type_de_probleme = 1;
  // Both elements keep the default attribute 11, whose thickness is still 0, so a type 1 problem
  // is refused until it is set.
  EXPECT_FALSE(maillage->Epaisseurs_valides());
  maillage->epaisseurs[11] = 0.01;
  EXPECT_TRUE(maillage->Epaisseurs_valides());
  EXPECT_DOUBLE_EQ(maillage->Epaisseur_sur_cote(1, 2), 0.01);
  // The order of the arguments matters: (1, 2) gives the thickness, the reverse gives 0.
  EXPECT_DOUBLE_EQ(maillage->Epaisseur_sur_cote(2, 1), 0);
}

TEST_F(Maillage_plan, Blocs_mal_formes_refuses_avec_le_message_271) {
  Grille_qua8();
  struct Cas {
    const char* nom;
    const char* texte;
    // Selects the reader for the case. The texts start after the keyword line, as the readers
    // expect.
    int bloc;  // 1 nodes, 2 elements, 3 limits, 4 thicknesses, 5 frames
  } cas[] = {
      {"noeud illisible", "1\n   1 abc 0 1 0\n", 1},
      {"noeuds manquants", "3\n   1 0 0 1 0\n", 1},
      {"type inconnu", "1\n   1 TRI4 1   1  11  11 1 2 3\n", 2},
      {"noeud hors liste", "1\n   1 TRI3 1   1  11  11 1 2 99\n", 2},
      {"materiau 21", "1\n   1 TRI3 1   1  21  11 1 2 3\n", 2},
      {"epaisseur 0", "1\n   1 TRI3 1   1  11   0 1 2 3\n", 2},
      {"structure 256", "1\n   1 TRI3 256   1  11  11 1 2 3\n", 2},
      {"bout hors liste", "1\n  1    1   14\n", 3},
      {"epaisseur 21", "21 0.1\n0\n", 4},
      {"repere hors liste", " 14 1 0\n  0\n", 5},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Fichier("x.txt", c.texte);
    // The answer is queued before reading, since the message box appears during the call.
    kelm_test::Attendre_boite_message(IDOK);
    TFichier_texte f;
    ASSERT_TRUE(f.Ouvrir_lecture(Chemin("x.txt")));
    TMaillage m;
    // Thirteen nodes exist, so 14 and 99 in the cases are outside the list while 1, 2 and 3 are
    // valid.
    for (std::int32_t i = 1; i <= 13; ++i) m.noeuds->Ajouter(new TNoeud(&m, i, 0, 0));
    // Starts at true so that the check below passes only if a reader returned false.
    bool lu = true;
    switch (c.bloc) {
      case 1: lu = m.noeuds->Lire(f); break;
      case 2: lu = m.elements->Lire(6, f); break;
      case 3: lu = m.limites_des_zones->Lire(f); break;
      case 4: lu = m.Lire_epaisseurs(f); break;
      case 5: lu = m.reperes->Lire(f); break;
    }
    EXPECT_FALSE(lu);
    // No answer left over means that the message box really appeared.
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    // A search limited to position 0 tests that the text begins with message 271; the detail after
    // the colon is free.
    EXPECT_EQ(Derniere_boite().rfind(Message_numero(271) + " : ", 0), 0u) << Derniere_boite();
    // A refused block leaves no element, limit or frame behind. The nodes are left out of the sum
    // because the test itself added them.
    EXPECT_EQ(m.elements->nombre + m.limites_des_zones->nombre + m.reperes->nombre, 0);
  }
}

TEST_F(Maillage_plan, Volumes_masse_et_fleche_des_cotes) {
  auto quadrangle = [](const double(&X)[4], const double(&Y)[4], double epaisseur) {
    TElement_plan e;
    e.type_element = 12;
    e.nombre_de_noeuds = 4;
    std::copy(X, X + 4, e.x);
    std::copy(Y, Y + 4, e.y);
    e.epaisseur = epaisseur;
    return e;
  };
  TElement_plan carre = quadrangle({1, 2, 2, 1}, {0, 0, 1, 1}, 0.1);
  // Area 1 times thickness 0.1.
  EXPECT_NEAR(carre.Volume(), 0.1, 1e-12);
  TMateriau acier;
  // The third property is the density: 0.1 * 7800 gives the mass of 780.
  acier.propriete[2] = 7800;
  carre.materiau = &acier;
  EXPECT_NEAR(carre.Masse(), 780, 1e-9);
  carre.axisymetrique = true;
  // In an axisymmetric problem the thickness no longer counts. The volume is that of the ring: 2
  // pi times the mean radius 1.5 times the area 1, or 3 pi.
  EXPECT_NEAR(carre.Volume(), 3 * std::numbers::pi, 1e-12);

  // QUA8 of a curved side: the mid-side node of side 1 a quarter chord off.
  TElement_plan q;
  q.type_element = 13;
  q.nombre_de_noeuds = 8;
  const double xq[8] = {0, 0.5, 1, 1, 1, 0.5, 0, 0}, yq[8] = {0, 0, 0, 0.5, 1, 1, 1, 0.5};
  std::copy(xq, xq + 8, q.x);
  std::copy(yq, yq + 8, q.y);
  q.epaisseur = 2;
  EXPECT_NEAR(q.Volume(), 2, 1e-12);
  EXPECT_DOUBLE_EQ(q.Fleche_des_cotes(), 0);
  // Moves the middle of the bottom side outward, so the area grows by 2/3 * 1 * 0.25 = 1/6. With
  // thickness 2 the volume becomes 7/3.
  q.y[1] = -0.25;
  // The result is relative to the side length: a sag of 0.25 on a chord of 1 gives 0.5, twice
  // their ratio.
  EXPECT_DOUBLE_EQ(q.Fleche_des_cotes(), 0.5);
  // Area of the parabolic bulge: 2/3 * chord * sag, here 2/3 * 1 * 0.25 * 2.
  EXPECT_NEAR(q.Volume(), 2 * (1 + 2.0 / 3 * 0.25 * 2 / 2), 1e-12);

  // A QUA4 folded at its third corner fails at one point of its rule: the
  // error stays, though the points after it are sound.
  TElement_plan plie = quadrangle({0, 1, 0.2, 0}, {0, 0, 0.2, 1}, 1);
  // The returned volume is ignored; the call is made for the error code it leaves in the element.
  plie.Volume();
  EXPECT_EQ(plie.erreur, 1752);
  // A sound element after it starts clean.
  carre.axisymetrique = false;
  // A stale error is planted to show that Volume clears it before it starts.
  carre.erreur = 1752;
  EXPECT_NEAR(carre.Volume(), 0.1, 1e-12);
  EXPECT_EQ(carre.erreur, 0);

  TElement_plan autre;
  // A type that Volume does not handle gives 0 and error 279.
  autre.type_element = 20;
  EXPECT_EQ(autre.Volume(), 0);
  EXPECT_EQ(autre.erreur, 279);
}

TEST_F(Maillage_plan, Deux_parties_donnent_deux_structures) {
  // The comma operator runs the calls from left to right, so the numbers follow the reading order:
  // 1 to 3 here, 4 to 7 on the next line.
  Noeud(0, 0), Noeud(1, 0), Noeud(0, 1);
  Noeud(5, 0), Noeud(6, 0), Noeud(5, 1), Noeud(6, 1);
  Element(10, {1, 2, 3});
  Element(12, {4, 5, 7, 6});
  Element(10, {5, 7, 4});
  // The zones are cleared so that the values checked below can come from the renumbering alone.
  for (std::int32_t i = 1; i <= 3; ++i) maillage->elements->Element(i)->zone = 0;
  maillage->Renumeroter();
  EXPECT_EQ(maillage->nombre_de_structures, 2);
  // Element 3 shares nodes 4, 5 and 7 with element 2, so both fall in structure 2. Element 1
  // touches neither and forms structure 1.
  EXPECT_EQ(maillage->elements->Element(3)->zone, 2);
  // Nodes receive the number of their structure as marque.
  EXPECT_EQ(maillage->noeuds->Noeud(3)->marque, 1);
  EXPECT_EQ(maillage->noeuds->Noeud(6)->marque, 2);
  EXPECT_EQ(maillage->Texte_bilan(),
            "2 " + Message_numero(787) + "  - 7 " + Message_numero(780) + "  - 3 " + Message_numero(792));
}

TEST_F(Maillage_plan, Table_des_cotes_et_cote_d_une_limite) {
  // Two QUA4 side by side: 7 sides, one of them shared.
  for (const auto& p : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}) Noeud(p.first, p.second);
  Element(12, {1, 2, 5, 4});
  Element(12, {2, 3, 6, 5});
  ASSERT_TRUE(maillage->contours->Construire());
  // The sides are loaded after the table is built and before Cote is asked for them.
  maillage->contours->Charger_tous();
  ASSERT_EQ(maillage->contours->nombre, 7);
  // The side shared by both squares comes last in the table. The six outer sides before it have no
  // second element, shown by 0.
  const TCote_element* dernier = maillage->contours->Cote(7);
  EXPECT_EQ(dernier->Element(1), 1);
  EXPECT_EQ(dernier->Element(2), 2);
  for (std::int32_t i = 1; i <= 6; ++i) EXPECT_EQ(maillage->contours->Cote(i)->Element(2), 0);
  std::int32_t sens = 0;
  EXPECT_EQ(maillage->contours->Cote_de_limite(2, 3, sens), 2);
  // The direction is 1 when the two nodes follow the element's own order, as 2 then 3 do in
  // element 2. It is 2 for 4 then 5, which element 1 lists as 5 then 4.
  EXPECT_EQ(sens, 1);
  EXPECT_EQ(maillage->contours->Cote_de_limite(4, 5, sens), 1);
  EXPECT_EQ(sens, 2);
  // The side between 2 and 5 is shared by two elements, so it cannot be a limit of the mesh and
  // gives 0.
  EXPECT_EQ(maillage->contours->Cote_de_limite(2, 5, sens), 0);
  // A point on the shared edge belongs to the earlier element.
  EXPECT_EQ(maillage->elements->Element_au_point(1, 0.5), 1);
  EXPECT_EQ(maillage->elements->Element_au_point(1.5, 0.5), 2);
  EXPECT_EQ(maillage->elements->Element_au_point(2.5, 0.5), 0);
}

TEST_F(Maillage_plan, Correction_du_jacobien_d_un_tri6_sans_issue) {
  // The second node is the middle of the bottom side, pulled 0.3 below it; the other mid-side
  // nodes are in place.
  Noeud(0, 0), Noeud(0.5, -0.3), Noeud(1, 0), Noeud(0.5, 0.5), Noeud(0, 1), Noeud(0, 0.5);
  Element(11, {1, 2, 3, 4, 5, 6});
  // No nodal ratio ever exceeds 1.5: 20 attempts, then false.
  EXPECT_FALSE(maillage->Corriger_jacobien(1, 1.5));
  // Each attempt keeps 0.9 of the distance to the middle, so after 20 the node is at about -0.036.
  // The moved position stays in the mesh even though the call returns false.
  EXPECT_NEAR(maillage->noeuds->Noeud(2)->y, -0.3 * std::pow(0.9, 20), 1e-12);
  EXPECT_NEAR(maillage->noeuds->Noeud(2)->x, 0.5, 1e-12);
}

TEST_F(Maillage_plan, Noms_des_axes_et_reperes) {
  const struct {
    std::int32_t type;
    const char* axes;
  } cas[] = {{1, "xyz"}, {11, "yzz"}, {3, "rzt"}, {6, "rzt"}};
  for (const auto& c : cas) {
    maillage->Type_de_probleme = c.type;
    // The braces build a string from the three characters, so one comparison checks all three
    // axes.
    EXPECT_EQ(std::string({maillage->Nom_axe_1(), maillage->Nom_axe_2(), maillage->Nom_axe_3()}), c.axes);
  }
  // A zero direction has no angle; cosine and sine stay 0 instead of coming from a division by
  // zero.
  TChangement_repere_maillage nul(0, 0, 0, 1);
  EXPECT_EQ(nul.c, 0);
  EXPECT_EQ(nul.s, 0);
  TChangements_repere_maillage reperes(maillage.get());
  reperes.Ajouter_repere(new TChangement_repere_maillage(0, 1, 0, 5));
  // A second frame on node 5 replaces the first, so the count stays at 1 and the direction (0,2)
  // applies below.
  reperes.Ajouter_repere(new TChangement_repere_maillage(0, 0, 2, 5));
  ASSERT_EQ(reperes.nombre, 1);
  double v[3] = {1, 0, 0};
  reperes.Vers_global(5, v);
  // With cosine 0 and sine 1, the local vector (1,0,0) becomes (0,-1,0). The return to local axes
  // must undo this.
  EXPECT_NEAR(v[1], -1, 1e-15);
  reperes.Vers_local(5, v);
  EXPECT_NEAR(v[0], 1, 1e-15);
}

}  // namespace

namespace {

TEST_F(Maillage_plan, Symetries_rattachees_aux_noeuds) {
  Noeud(0, 0), Noeud(1, 2), Noeud(3, 2), Noeud(3, 5);
  // An old file: the planes hold only their coordinates.
  maillage->Symetries->Fixer(42, 1, 2.000001);
  maillage->Symetries->Fixer(43, 1, 7);
  maillage->Rattacher_symetries(4);
  // Nodes 2 and 3 both have y = 2, and node 3 is the one kept. No node has the coordinate of plane
  // 43, so that plane gets 0.
  EXPECT_EQ(maillage->Symetries->Noeud_du_plan(42), 3);
  EXPECT_EQ(maillage->Symetries->Noeud_du_plan(43), 0);
  // From version 5 the node gives the coordinate; a node outside the list
  // unties its plane.
  maillage->Symetries->Fixer(42, 4, 0);
  maillage->Symetries->Fixer(43, 9, 1);
  maillage->Rattacher_symetries(6);
  // Node 4 is at y = 5, which replaces the 0 given with the plane. Node 9 does not exist, so plane
  // 43 is switched off.
  EXPECT_DOUBLE_EQ(maillage->Symetries->Coordonnee(42), 5);
  EXPECT_FALSE(maillage->Symetries->Active(43));
}

TEST_F(Maillage_plan, Noeud_visible_et_ses_coordonnees) {
  Noeud(1.5, -0.25);
  maillage->noeuds->Noeud(1)->marque = 2;
  // While zone_affichee is 0 the node is visible whatever its marque. With 1 shown, a node marked
  // 2 is hidden.
  EXPECT_TRUE(maillage->noeuds->Noeud(1)->Visible());
  maillage->zone_affichee = 1;
  EXPECT_FALSE(maillage->noeuds->Noeud(1)->Visible());
  // Coordinates are shown with three decimals, followed by the length unit of the current units.
  EXPECT_EQ(maillage->noeuds->Noeud(1)->Texte_coordonnees(), " [ 1.500 , -0.250 " + unites.Nom_longueur() + " ]");
}

}  // namespace
