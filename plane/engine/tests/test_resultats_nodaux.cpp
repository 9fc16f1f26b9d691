// The nodal results store: filled from the result files of a real static
// run and from small hand-written blocks, then read back by quantity code.

#include "plane/engine/resultats_nodaux.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/tests/dossier_donnees_temporaire.h"
#include "model/structure/combinaisons.h"
#include "model/maillage/grandeur_elements.h"
#include "model/structure/liaisons.h"
#include "numerics/sortie_calcul.h"
#include "outils_plan.h"
#include "sortie_muette.h"
#include "plane/engine/calcul.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/fichier_thermique.h"
#include "test/reponses_dialogues.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

using namespace essai_plan;

namespace {

// Checks the nodal results store of a plane model: how its readers turn text lines into one record
// V[0] to V[10] per node, and how graphs, extremes and element values are derived from those
// records. The fixture owns a model, a silent output and a temporary folder. A test fills the
// store either by running a small static analysis and opening its result file, or by handing a
// hand-written block to one of the readers. The records then come back through Lire_noeud,
// Graphe_grandeur or Graphe_coupe. Two tests need no fixture and work on a single record or
// section result in memory.
class Magasin_nodal : public Dossier_donnees_temporaire {
 protected:
  void SetUp() override {
    Dossier_donnees_temporaire::SetUp();
    kelm_test::Reinitialiser_reponses();
  }
  void TearDown() override {
    // Counted before the reset: an answer that a test queued and no dialog consumed must show up
    // as a failure instead of being wiped.
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    kelm_test::Reinitialiser_reponses();
    Dossier_donnees_temporaire::TearDown();
  }
  std::string Nom() const { return dossier.string() + "/piece"; }

  // A cantilever of QUA8 cells pulled at its free end, one case, study 1.
  void Calculer(Grille& g) {
    // The edge I = 0 is held in direction 1 at each of its nodes but in direction 2 at one corner
    // only, which stops rigid movement and leaves the edge free to contract.
    TLiaisons liaisons(&s);
    for (int J = 0; J <= g.Dernier_J(); ++J) liaisons.Ajouter(new TLiaison(g.En(0, J), 1, 0));
    liaisons.Ajouter(new TLiaison(g.En(0, 0), 2, 0));
    TCas_de_charges_elasticite c1;
    c1.numero = 1;
    c1.Ajouter(TCharge_elasticite::Create_nodale(g.En(g.Dernier_I(), g.Dernier_J()), 1000, -500));
    ASSERT_TRUE(c1.Sauver());
    s.Nombre_de_cas = 1;
    s.Etudes->Initialiser(true);
    TSolveur_calcul solveur(sortie, Nom(), dossier.string() + "/$EC");
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on and fails
    // again when it looks for the result file.
    ASSERT_TRUE(solveur.Demarrer("e", true));
    TCalcul calcul(solveur, s, &liaisons, Nom());
    ASSERT_TRUE(calcul.Calcul_statique());
    solveur.Terminer();
    ASSERT_TRUE(sortie.erreurs.empty());
  }

  // The file opened on the line after "$noeuds".
  void Ouvrir_noeuds(const std::string& chemin, TFichier_texte& f) {
    ASSERT_TRUE(f.Ouvrir_lecture(chemin));
    std::string ligne;
    // Stops with the file just past the marker, so the next line read is node 1. Falling out of
    // the loop means the file ended without a node block.
    while (f.Lire_ligne(ligne))
      if (ligne == "$noeuds") return;
    FAIL() << "no node block in " << chemin;
  }

  // The reals of node line i (from 1) of the ".E" file.
  std::vector<double> Ligne_E(const std::string& chemin, std::int32_t i) {
    TFichier_texte f;
    Ouvrir_noeuds(chemin, f);
    std::string ligne;
    // Lines are read in sequence and only the last one is kept, so the file is reopened on each
    // call. Words count from 1 in Mot_reel and from 0 in the vector.
    for (std::int32_t k = 1; k <= i; ++k) f.Lire_ligne(ligne);
    TLigne_fichier_texte l;
    l.Decouper(ligne);
    std::vector<double> v(static_cast<std::size_t>(l.nombre_mots));
    for (std::int32_t k = 1; k <= l.nombre_mots; ++k) l.Mot_reel(k, v[static_cast<std::size_t>(k - 1)]);
    return v;
  }

  // A store filled from a hand-written block of lines.
  bool Lire_texte(TFichier_resultats& r, const std::string& texte,
                  bool (TFichier_resultats::*lecteur)(TFichier_texte&, const std::string&)) {
    Ecrire_donnees("bloc.txt", texte);
    TFichier_texte f;
    EXPECT_TRUE(f.Ouvrir_lecture((dossier / "bloc.txt").string()));
    // The block holds node lines only, with no "$noeuds" marker, because the readers start at the
    // current line. The name passed here is the one a refusal message must quote.
    return (r.*lecteur)(f, "bloc.txt");
  }

  TStructure_plane s;
  Sortie_muette sortie;
};

}  // namespace

TEST_F(Magasin_nodal, Lit_le_fichier_E_d_un_calcul_noeud_par_noeud) {
  Materiau(s, 1, 2e11, 0.3);
  // Two cells by one, hence the two QUA8 centres added to the real nodes in the count below.
  Grille g(s, 13, 2, 1, 0, 0, 2, 1);
  Calculer(g);
  TFichier_resultats& r = *s.Resultats_nodaux;
  TFichier_texte f;
  Ouvrir_noeuds(Nom() + ".E1", f);
  ASSERT_TRUE(r.Lire_elasticite(f, Nom() + ".E1"));
  // One record per real node and per QUA8 centre.
  EXPECT_EQ(r.Nombre_noeuds, s.noeuds->nombre + 2);
  EXPECT_EQ(r.Nombre_noeuds, s.noeuds->Nombre_total());
  r.Fermer();
  ASSERT_TRUE(r.Ouvrir());
  // The first node, the loaded corner and the last record, which is a QUA8 centre.
  for (std::int32_t i : {1, g.En(g.Dernier_I(), g.Dernier_J()), r.Nombre_noeuds}) {
    const std::vector<double> l = Ligne_E(Nom() + ".E1", i);
    ASSERT_EQ(l.size(), 7u);
    const auto n = r.Lire_noeud(i);
    ASSERT_TRUE(n) << i;
    // The seven reals of a line are not stored in file order: V[2] stays 0, the principal stresses
    // go to V[3] and V[4], and the fifth and sixth words change places, so that V[5] holds sigma 3
    // and V[6] the angle.
    const double attendu[11] = {l[0], l[1], 0, l[2], l[3], l[5], l[4], l[6], 0, 0, 0};
    for (int k = 0; k < 11; ++k) EXPECT_DOUBLE_EQ(n->V[static_cast<std::size_t>(k)], attendu[k]) << i << " V" << k + 1;
  }
  EXPECT_FALSE(r.Lire_noeud(r.Nombre_noeuds + 1));
  r.Fermer();
  // The end pulled along x moves along x: the largest displacement is positive
  // and found at a node of the free end.
  TGraphe_resultats G(r.Nombre_noeuds);
  // Called on a closed store, which must be closed again afterwards.
  r.Graphe_grandeur(368, G);
  EXPECT_EQ(G.decimales, -1);
  EXPECT_GT(G.maximum, 0);
  EXPECT_GT(r.Maximum_graphe(), 0);
  EXPECT_FALSE(r.Ouvert);
}

TEST_F(Magasin_nodal, Un_ancien_modele_recalcule_lit_ses_resultats_sans_conversion) {
  Materiau(s, 1, 2e11, 0.3);
  Grille g(s, 12, 2, 1, 0, 0, 2, 1);
  // The model starts out marked as holding results in old units. The run must set the mark back to
  // SI, otherwise the reader would scale values that are already in SI: V[0] would be l[0] / 1000
  // and V[3] would be l[2] * 1e6.
  s.Resultats_en_SI = false;
  Calculer(g);
  EXPECT_TRUE(s.Resultats_en_SI);
  TFichier_resultats& r = *s.Resultats_nodaux;
  TFichier_texte f;
  Ouvrir_noeuds(Nom() + ".E1", f);
  ASSERT_TRUE(r.Lire_elasticite(f));
  const std::int32_t bout = g.En(g.Dernier_I(), g.Dernier_J());
  const std::vector<double> l = Ligne_E(Nom() + ".E1", bout);
  EXPECT_DOUBLE_EQ(r.Lire_noeud(bout)->V[0], l[0]);
  EXPECT_DOUBLE_EQ(r.Lire_noeud(bout)->V[3], l[2]);
}

TEST_F(Magasin_nodal, Anciens_fichiers_convertis_selon_le_modele) {
  Grille g(s, 10, 1, 1, 0, 0, 1, 1);  // 4 nodes
  s.Resultats_en_SI = false;
  TFichier_resultats& r = *s.Resultats_nodaux;
  // One line for each of the 4 nodes, as a shorter block is refused. Only node 1 carries values.
  const std::string E = "1.5 -2 2 -3 0.5 4 1\n0 0 0 0 0 0 0\n0 0 0 0 0 0 0\n0 0 0 0 0 0 0\n";
  ASSERT_TRUE(Lire_texte(r, E, &TFichier_resultats::Lire_elasticite));
  auto n = r.Lire_noeud(1);
  // Displacements go from mm to m (1.5 gives 0.0015) and stresses from MPa to Pa (2 gives 2e6).
  // The angle 0.5 is kept, and the sixth word, 4, lands in V[5] as 4e6.
  const double attendu[11] = {0.0015, -0.002, 0, 2e6, -3e6, 4e6, 0.5, 1e6, 0, 0, 0};
  for (int k = 0; k < 11; ++k)
    EXPECT_NEAR(n->V[static_cast<std::size_t>(k)], attendu[k], 1e-12 * (1 + std::fabs(attendu[k]))) << k;
  // Temperatures in Celsius, fluxes kept.
  ASSERT_TRUE(Lire_texte(r, "20 5 -6\n0 0 0\n0 0 0\n0 0 0\n", &TFichier_resultats::Lire_thermique));
  n = r.Lire_noeud(1);
  // 20 + 273.15.
  EXPECT_NEAR(n->V[0], 293.15, 1e-12);
  EXPECT_EQ(n->V[1], 5);
  EXPECT_EQ(n->V[2], -6);
  // Plate line: w, θx, θy, σ1, σ2, angle, spread, Mx, My, Mxy and two integers.
  const std::string zeros = "0 0 0 0 0 0 0 0 0 0 0 0\n";
  ASSERT_TRUE(
      Lire_texte(r, "2 0.1 0.2 3 4 0.3 5 6 7 8 1 2\n" + zeros + zeros + zeros, &TFichier_resultats::Lire_plaque));
  n = r.Lire_noeud(1);
  // The rotations come first and w follows in V[2], from 2 mm to 0.002 m. Stresses and spread are
  // multiplied by 1e6, while the angle and the three moments are kept. V[5] is 0 and the two
  // closing integers are not stored.
  const double plaque[11] = {0.1, 0.2, 0.002, 3e6, 4e6, 0, 0.3, 5e6, 6, 7, 8};
  for (int k = 0; k < 11; ++k) EXPECT_NEAR(n->V[static_cast<std::size_t>(k)], plaque[k], 1e-9) << k;
  // Modes are never converted.
  ASSERT_TRUE(Lire_texte(r, "1.5 2\n0 0\n0 0\n0 0\n", &TFichier_resultats::Lire_mode));
  EXPECT_EQ(r.Lire_noeud(1)->V[0], 1.5);
  // In SI the same block stays as it is.
  s.Resultats_en_SI = true;
  ASSERT_TRUE(Lire_texte(r, E, &TFichier_resultats::Lire_elasticite));
  EXPECT_EQ(r.Lire_noeud(1)->V[0], 1.5);
  EXPECT_EQ(r.Lire_noeud(1)->V[3], 2);
}

TEST_F(Magasin_nodal, Un_bloc_court_ou_illisible_est_refuse) {
  Grille g(s, 10, 1, 1, 0, 0, 1, 1);
  TFichier_resultats& r = *s.Resultats_nodaux;
  for (const char* bloc :
       {"1 2 3 4 5 6 7\n0 0 0 0 0 0 0\n", "1 2 3 4 5 6 7\n1 2 x 4 5 6 7\n0 0 0 0 0 0 0\n0 0 0 0 0 0 0\n",
        "1 2 3 4 5 6 7\n1 2 3\n0 0 0 0 0 0 0\n0 0 0 0 0 0 0\n"}) {
    // Each refusal shows one message box, so its answer has to be queued before the read. The
    // three blocks fail for different reasons: two lines for four nodes, a word that is not a
    // number, and a line of three words.
    kelm_test::Attendre_boite_message(IDOK);
    EXPECT_FALSE(Lire_texte(r, bloc, &TFichier_resultats::Lire_elasticite)) << bloc;
    EXPECT_FALSE(r.Ouvert);
    ASSERT_EQ(kelm_test::Dialogues_vus().size(), 1u);
    EXPECT_NE(kelm_test::Dialogues_vus()[0].texte.find("bloc.txt"), std::string::npos);
    // Clears the dialogs seen, so that the count of exactly one holds for the next block too.
    kelm_test::Reinitialiser_reponses();
    // Nothing of the refused file can be read back.
    ASSERT_TRUE(r.Ouvrir());
    // Opening still succeeds after a refusal, but the store is empty: even the valid first line of
    // the block was not kept.
    EXPECT_FALSE(r.Lire_noeud(1));
    r.Fermer();
  }
}

TEST(Resultat_nodal, Contraintes_rebaties_et_criteres) {
  struct Cas {
    double s1, s2, s3, theta, tresca;
  };
  // The three orders of sigma 3 against sigma 1 and sigma 2.
  const Cas cas[] = {{100, 20, 150, 0.3, 130}, {100, 20, -50, 2.0, 150}, {100, 20, 60, 1.0, 80}};
  for (const Cas& c : cas) {
    TResultat_nodal r;
    r.V[3] = c.s1, r.V[4] = c.s2, r.V[5] = c.s3, r.V[6] = c.theta;
    // Mohr: a direction at theta carries sigma 1.
    const double C = std::cos(c.theta), S = std::sin(c.theta);
    EXPECT_NEAR(r.Sigma_xx(), c.s1 * C * C + c.s2 * S * S, 1e-10);
    EXPECT_NEAR(r.Sigma_yy(), c.s1 * S * S + c.s2 * C * C, 1e-10);
    EXPECT_NEAR(r.Sigma_xy(), (c.s1 - c.s2) * S * C, 1e-10);
    // The largest difference between the three principal stresses: 150 - 20 = 130, 100 - (-50) =
    // 150, and 100 - 20 = 80 when sigma 3 lies between the other two.
    EXPECT_DOUBLE_EQ(r.Tresca(), c.tresca);
    const double vm = std::sqrt(c.s1 * c.s1 + c.s2 * c.s2 + c.s3 * c.s3 - c.s1 * c.s2 - c.s1 * c.s3 - c.s2 * c.s3);
    EXPECT_NEAR(r.Von_Mises(), vm, 1e-10);
    // Comparing with sigma 3 alone is enough, since sigma 1 is above sigma 2 in each case.
    EXPECT_EQ(r.Sigma_max(), std::max(c.s1, c.s3));
    EXPECT_EQ(r.Sigma_min(), std::min(c.s2, c.s3));
  }
  TResultat_nodal r;
  // The same slots serve several quantities: the flux is the norm of V[1] and V[2], the section
  // shear that of V[7] and V[8].
  r.V[1] = 3, r.V[2] = 4, r.V[7] = 6, r.V[8] = 8;
  EXPECT_DOUBLE_EQ(r.Flux_norme(), 5);
  EXPECT_DOUBLE_EQ(r.Section_tau(), 10);
  // A displacement this small is returned as exactly 0. V[2] still holds 4 here, so the result
  // also shows that only V[0] and V[1] count.
  r.V[0] = 1e-11, r.V[1] = 0;
  EXPECT_EQ(r.Deplacement(), 0);
}

TEST_F(Magasin_nodal, Extremes_des_noeuds_visibles) {
  Grille g(s, 10, 1, 1, 0, 0, 1, 1);
  TFichier_resultats& r = *s.Resultats_nodaux;
  const double valeurs[] = {-7, 3, 5, -2};
  TGraphe_resultats G(4);
  // Graph values are indexed by node number, from 1.
  for (int i = 1; i <= 4; ++i) G.Valeur(i) = valeurs[i - 1];
  r.Extremes(G);
  EXPECT_EQ(G.maximum, 5);
  EXPECT_EQ(G.noeud_maximum, 3);
  EXPECT_EQ(G.minimum, -7);
  // The largest absolute value comes from the minimum, -7 at node 1, and not from the maximum, 5
  // at node 3.
  EXPECT_EQ(G.maximum_absolu, 7);
  EXPECT_EQ(G.noeud_maximum_absolu, 1);
  // Node 1 hidden: the largest absolute value is the maximum's.
  s.zone_affichee = 1;
  s.noeuds->Noeud(1)->marque = 2;
  r.Extremes(G);
  EXPECT_EQ(G.minimum, -2);
  EXPECT_EQ(G.noeud_maximum_absolu, 3);
  // Every node hidden.
  for (int i = 1; i <= 4; ++i) s.noeuds->Noeud(i)->marque = 2;
  r.Extremes(G);
  // With no visible node the starting bounds remain, the maximum below the minimum, and node 0
  // stands for none.
  EXPECT_EQ(G.maximum, -1e20);
  EXPECT_EQ(G.minimum, 1e20);
  EXPECT_EQ(G.noeud_maximum, 0);
  EXPECT_EQ(G.noeud_minimum, 0);
  // Values all below 1e-12 name no node.
  s.zone_affichee = 0;
  // The nodes are still marked 2, but with zone_affichee at 0 the mark no longer hides them. The
  // plain maximum is therefore found at node 4 (4e-13), while the absolute one ignores such small
  // values.
  for (int i = 1; i <= 4; ++i) G.Valeur(i) = 1e-13 * i;
  r.Extremes(G);
  EXPECT_EQ(G.noeud_maximum, 4);
  EXPECT_EQ(G.noeud_maximum_absolu, 0);
}

TEST_F(Magasin_nodal, Contraintes_de_section_et_valeurs_des_elements) {
  Materiau(s, 11, 2e11, 0.3);
  Grille g(s, 10, 1, 1, 0, 0, 1, 1);  // two triangles on 4 nodes
  TFichier_resultats& r = *s.Resultats_nodaux;
  // A unit torsion moment, a normal force and a bending moment, mesh axes
  // along the principal ones.
  TResultat_section_droite R;
  // Initialiser leaves a section that Valide refuses, so the stiffnesses must be set after it and
  // before the block is read.
  R.Initialiser();
  R.AIR = R.hfz = R.TOR = R.hci = 1;
  R.HME = 1e9, R.hfy = 1e9;
  R.N = 1000, R.Mx = 1, R.Mfy = 2e3;
  ASSERT_TRUE(R.Valide());
  // Nine words per node, of which the first three are i, 3i and 4i. The nines fill columns whose
  // values must not turn up in the quantities checked below.
  std::string bloc;
  for (int i = 1; i <= 4; ++i)
    bloc += std::to_string(i) + " " + std::to_string(3 * i) + " " + std::to_string(4 * i) + " 9 9 9 9 9 9\n";
  Ecrire_donnees("bloc.es", bloc);
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture((dossier / "bloc.es").string()));
  ASSERT_TRUE(r.Lire_section(f, R));
  // Axial strain N / HME + y Mfy / hfy = 1000 / 1e9 + y * 2e3 / 1e9.
  auto deformation = [&](std::int32_t k) { return 1e-6 + 2e-6 * s.noeuds->Noeud(k)->y; };
  struct Attendu {
    std::int32_t code;
    double valeur_noeud_2;
  };
  for (const Attendu& a :
       {Attendu{385, 2}, Attendu{388, 6}, Attendu{389, 8}, Attendu{392, 10}, Attendu{390, deformation(2)}}) {
    TGraphe_resultats G(4);
    r.Graphe_grandeur(a.code, G);
    EXPECT_NEAR(G.Valeur(2), a.valeur_noeud_2, 1e-15) << a.code;
    EXPECT_EQ(G.largeur, 10);
  }
  // Code 391 on the elements: sqrt((E v390)^2 + 3 v392^2) at each node.
  TGrandeur_elements E;
  E.code_grandeur = 391;
  ASSERT_TRUE(r.Graphe_coupe(E));
  EXPECT_EQ(E.titre, "Sigma Von Mises");
  E.Ouvrir();
  Valeurs_element v{};
  ASSERT_TRUE(E.Lire(2, v));
  // Slot 0 holds the number of nodes of the element, and the nodal values follow from slot 1.
  ASSERT_EQ(v[0], 3);
  const TElement_maille* el = s.elements->Element(2);
  double plus_grand = 0;
  for (int j = 1; j <= 3; ++j) {
    const std::int32_t k = el->noeuds[j - 1];
    // Code 392 is the norm of 3k and 4k, that is 5k, whose square gives 25 k * k.
    const double attendu = std::sqrt(std::pow(2e11 * deformation(k), 2) + 3 * 25.0 * k * k);
    EXPECT_NEAR(v[j], attendu, 1e-6 * attendu) << j;
  }
  E.Fermer();
  for (std::int32_t k = 1; k <= 4; ++k)
    plus_grand = std::max(plus_grand, std::sqrt(std::pow(2e11 * deformation(k), 2) + 3 * 25.0 * k * k));
  // The maximum covers all four nodes of the mesh, not just the three of element 2.
  EXPECT_NEAR(E.maximum, plus_grand, 1e-6 * plus_grand);
  // A code outside the table leaves the graph as it was.
  TGraphe_resultats G(4);
  G.Valeur(1) = 9;
  r.Graphe_grandeur(384, G);
  EXPECT_EQ(G.Valeur(1), 9);
}

TEST(Resultat_section_droite, Texte_des_efforts) {
  TResultat_section_droite R;
  R.N = 1000;
  std::string texte;
  R.Dessiner_efforts(texte);
  EXPECT_EQ(texte, "N = 1.0E+03 N   ");
  R.Initialiser();
  EXPECT_FALSE(R.Valide());
  // Initialiser resets the section's constants but keeps the forces already set.
  EXPECT_EQ(R.N, 1000);
  EXPECT_EQ(R.KYY, 1);
}

TEST_F(Magasin_nodal, Pas_transitoire_lu_dans_le_magasin_thermique) {
  Grille g(s, 12, 1, 1, 0, 0, 1, 1);
  const std::int32_t N = s.noeuds->Nombre_total();
  TFichier_thermique T;
  // The number of records per step must be known before positioning. The two steps are then
  // written one after the other, N records each.
  T.Noeuds = N;
  // Steps 0 and 1: T = 100 step + node, qx = -node, qy = step.
  ASSERT_TRUE(T.Positionner(0));
  for (int pas = 0; pas <= 1; ++pas)
    for (std::int32_t i = 1; i <= N; ++i) ASSERT_TRUE(T.Ecrire({100.0 * pas + i, -1.0 * i, 1.0 * pas}));
  T.Fermer();
  TFichier_resultats& r = *s.Resultats_nodaux;
  ASSERT_TRUE(r.Lire_pas_transitoire(T, 1));
  // Both files are closed once the step is copied, so the store has to be opened before its nodes
  // are read.
  EXPECT_FALSE(r.Ouvert);
  EXPECT_FALSE(T.Ouvert());
  ASSERT_TRUE(r.Ouvrir());
  for (std::int32_t i = 1; i <= N; ++i) {
    auto n = r.Lire_noeud(i);
    ASSERT_TRUE(n);
    EXPECT_DOUBLE_EQ(n->Temperature_noeud(), 100.0 + i);
    EXPECT_DOUBLE_EQ(n->Flux_x(), -1.0 * i);
    EXPECT_DOUBLE_EQ(n->Flux_y(), 1.0);
    EXPECT_DOUBLE_EQ(n->Valeur_8(), 0);
  }
  r.Fermer();
  // A step past the end, or a store of another mesh, leaves nothing.
  for (std::int32_t noeuds : {N, N + 1}) {
    T.Noeuds = noeuds;
    // With N nodes, step 2 lies past the two steps written. With N + 1, step 0 exists but the
    // count does not match the mesh. In both cases the values copied earlier from step 1 must be
    // gone as well.
    EXPECT_FALSE(r.Lire_pas_transitoire(T, noeuds == N ? 2 : 0)) << noeuds;
    EXPECT_FALSE(r.Ouvert);
    ASSERT_TRUE(r.Ouvrir());
    EXPECT_FALSE(r.Lire_noeud(1));
    r.Fermer();
  }
}
