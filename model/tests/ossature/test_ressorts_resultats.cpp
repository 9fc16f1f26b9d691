// Springs and their types, nodal frames, the displacement stores and their
// maxima.

#include "model/tests/ossature_essai.h"

#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/ossature/deplacements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using Ressorts_resultats = Ossature_essai;

// Compares the three components within 1e-12, since the expected values come from square roots and
// divisions.
void Egal(const double (&v)[3], double x, double y, double z) {
  EXPECT_NEAR(v[0], x, 1e-12);
  EXPECT_NEAR(v[1], y, 1e-12);
  EXPECT_NEAR(v[2], z, 1e-12);
}

}  // namespace

TEST_F(Ressorts_resultats, Types_de_ressorts) {
  for (double x : {0.0, 1.0, 2.0, 3.0}) Noeud(x, 0);
  TRessorts& r = *ossature->Ressorts;
  r.Ajouter(new TRessort(1, 2, 0, 1000, 0));
  r.Ajouter(new TRessort(2, 3, 0, 2000, 0));
  r.Ajouter(new TRessort(3, 4, 0, 1000, 0));
  // Springs 2-1 and 4-4 are refused with 0: the first repeats spring 1-2 with its ends swapped,
  // the second has both ends on one node.
  EXPECT_EQ(r.Ajouter(new TRessort(2, 1, 0, 5, 0)), 0);
  EXPECT_EQ(r.Ajouter(new TRessort(4, 4, 0, 5, 0)), 0);
  // Types follow the stiffness in order of first appearance: 1000 is type 1, 2000 is type 2, and
  // the third spring, again 1000, shares type 1. The colour goes with the type.
  r.Numeroter_types();
  EXPECT_EQ(r.Ressort(1)->Type_ressort, 1);
  EXPECT_EQ(r.Ressort(2)->Type_ressort, 2);
  EXPECT_EQ(r.Ressort(3)->Type_ressort, 1);
  EXPECT_EQ(r.Ressort(3)->Couleur(), 14);
  EXPECT_EQ(r.Ressort(2)->Couleur(), 11);
  EXPECT_EQ(r.Nombre_de_types(), 2);
  TRessort nouveau(1, 3, 0, 3000, 0);
  // A stiffness not yet in the list gets the next free number, 3 after the two types in use.
  EXPECT_EQ(r.Numero_de_type(nouveau), 3);
  EXPECT_TRUE(r.Raideurs_valides());
  // One spring without stiffness is enough to make the whole list invalid.
  r.Ressort(1)->Raideur = 0;
  EXPECT_FALSE(r.Raideurs_valides());
}

TEST_F(Ressorts_resultats, Repere_d_un_ressort) {
  Noeud(1, 1, 0);
  Noeud(1, 1, 2);
  Noeud(4, 5, 0);
  double R[9];
  // The spring is a temporary that is in no list; Direction only needs its node numbers to find
  // the two points in the model.
  TRessort(1, 2, 0, 1, 0).Direction(R);
  // The rows of R are the local x, y and z axes. A vertical spring has x along global z and takes
  // (-1, 0, 0) as its y, and z follows as their product, (0, -1, 0).
  const double vertical[9] = {0, 0, 1, -1, 0, 0, 0, -1, 0};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(R[i], vertical[i], 1e-15) << i;
  TRessort(1, 3, 0, 1, 0).Direction(R);
  // From (1, 1) to (4, 5) the difference is (3, 4), so x is (0.6, 0.8, 0). For a horizontal spring
  // y is global z.
  const double horizontal[9] = {0.6, 0.8, 0, 0, 0, 1, 0.8, -0.6, 0};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(R[i], horizontal[i], 1e-15) << i;
}

TEST_F(Ressorts_resultats, Repere_nodal) {
  TChangements_repere& reperes = *ossature->Reperes;
  const double a[3] = {1, 1, 0}, b[3] = {0, 1, 0};
  // The first vector gives x once normed. The second only fixes the plane: z is the direction of a
  // times b, here (0, 0, 1), and y is z times x. So b itself need not be perpendicular to a.
  EXPECT_EQ(reperes.Ajouter(new TChangement_repere(2, a, b)), 1);
  const TChangement_repere& r = *reperes.Repere(1);
  const double s = std::sqrt(0.5);
  Egal(r.Axe_x, s, s, 0);
  Egal(r.Axe_y, -s, s, 0);
  Egal(r.Axe_z, 0, 0, 1);
  double v[3] = {1, 0, 0};
  // Local components are the products with the axes: (1, 0, 0) gives s along x and -s along y.
  // Vers_global undoes this, and node 3, which has no frame, leaves the vector as it is.
  reperes.Vers_local(2, v);
  Egal(v, s, -s, 0);
  reperes.Vers_global(2, v);
  Egal(v, 1, 0, 0);
  reperes.Vers_local(3, v);
  Egal(v, 1, 0, 0);
  // A second frame at the node replaces the first in its place.
  const double c[3] = {0, 0, 1};
  EXPECT_EQ(reperes.Ajouter(new TChangement_repere(5, b, c)), 2);
  EXPECT_EQ(reperes.Ajouter(new TChangement_repere(2, b, c)), 1);
  EXPECT_EQ(reperes.nombre, 2);
  Egal(reperes.Repere(1)->Axe_x, 0, 1, 0);
  EXPECT_EQ(reperes.Indice_noeud(5), 2);
}

TEST_F(Ressorts_resultats, Maxima_des_deplacements) {
  Noeud(0, 0);
  Noeud(2, 0);
  TDeplacements& d = *ossature->Deplacements;
  // Before any results are read the elongation is zero rather than an error.
  EXPECT_EQ(d.Allongement(1, 2), 0);
  TFichier_texte f;
  // One line is read for each node of the model, here two, and text after the sixth number is
  // ignored. The line after them stays in the file for the next reader, which is why $FIN is still
  // found.
  ASSERT_TRUE(Ouvrir_apres_cle(dossier, "$NOE\n0 0 0.002 0 0 0\n0.001 0 -0.003 0 0.01 0 reste\n$FIN\n", f));
  ASSERT_TRUE(d.Lire(f));
  std::string suite;
  ASSERT_TRUE(f.Lire_ligne(suite));
  EXPECT_EQ(suite, "$FIN");
  struct Cas {
    std::int32_t k;
    double valeur;
    std::int32_t noeud;
  };
  // Values 1, 3 and 5 pick a column of the six and compare absolute values, so -0.003 at node 2
  // beats 0.002 at node 1. Value 8 is the length of the translation: the root of 0.001 squared
  // plus 0.003 squared. Value 7 gives zero and no node.
  for (const Cas& c : {Cas{3, 0.003, 2}, Cas{1, 0.001, 2}, Cas{5, 0.01, 2}, Cas{7, 0, 0}, Cas{8, std::sqrt(1e-5), 2}}) {
    double v;
    std::int32_t n;
    d.Maximum(c.k, v, n);
    EXPECT_NEAR(v, c.valeur, 1e-15) << c.k;
    EXPECT_EQ(n, c.noeud) << c.k;
  }
  double t[3], r[3];
  ASSERT_TRUE(d.Noeud(2, t, r));
  Egal(t, 0.001, 0, -0.003);
  Egal(r, 0, 0.01, 0);

  // A new study starts from zero; ties keep the first node.
  TFichier_texte g;
  ASSERT_TRUE(Ouvrir_apres_cle(dossier, "$NOE\n0 0.5 0 0 0 0\n0.001 0.5 0 0 0 0\n", g));
  ASSERT_TRUE(d.Lire(g));
  double v;
  std::int32_t n;
  d.Maximum(3, v, n);
  // The 0.003 of the previous reading must not survive. When no node has a displacement in the
  // column, the node number is 0.
  EXPECT_EQ(v, 0);
  EXPECT_EQ(n, 0);
  d.Maximum(2, v, n);
  EXPECT_EQ(n, 1);
  // Only the change in distance counts: both nodes move by 0.5 in y, which cancels out, and node 2
  // moves 0.001 further along the line between them.
  EXPECT_NEAR(d.Allongement(1, 2), 0.001, 1e-15);
  EXPECT_EQ(d.Allongement(1, 1), 0);
}

TEST_F(Ressorts_resultats, Section_de_deplacements_trop_courte) {
  Noeud(0, 0);
  Noeud(2, 0);
  Noeud(4, 0);
  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_apres_cle(dossier, "$NOE\n0 0 1 0 0 0\n0 0 x 0 0 0\n", f));
  // Refused without a box: the results reader names the file.
  EXPECT_FALSE(ossature->Deplacements->Lire(f));
  // This flag tells a failure for lack of memory from a malformed text such as the x in the second
  // line. The node count stays at the one line read whole before it.
  EXPECT_FALSE(ossature->Deplacements->Memoire_epuisee);
  EXPECT_TRUE(kelm_test::Dialogues_vus().empty());
  EXPECT_EQ(ossature->Deplacements->Nombre_de_noeuds, 1);
}

TEST_F(Ressorts_resultats, Deplacements_d_un_mode) {
  TDeplacements_maillage& d = *ossature->Deplacements_maillage;
  struct Cas {
    const char* texte;
    std::int32_t nombre;
  };
  // Here each line begins with its node number. A 0 ends the section, so "suite" is not read. A
  // negative number does not end it: the line -4 is passed over and node 2 is still read, up to
  // the end of the text.
  for (const Cas& c : {Cas{"NOEU\n1 0 0 1 0 0 0\n2 0 0 -3 0 0 0\n3 0 0 2 0 0 0\n0\nsuite\n", 3},
                       Cas{"NOEU\n1 0 0 1 0 0 0\n-4\n2 0 0 -3 0 0 0\n", 2}}) {
    SCOPED_TRACE(c.texte);
    TFichier_texte f;
    ASSERT_TRUE(Ouvrir_apres_cle(dossier, c.texte, f));
    ASSERT_TRUE(d.Lire(f));
    EXPECT_EQ(d.Nombre_de_noeuds, c.nombre);
    double v;
    std::int32_t n;
    d.Maximum_norme(v, n);
    // The maximum is a length and so positive, while the stored component below keeps its sign.
    EXPECT_EQ(v, 3);
    EXPECT_EQ(n, 2);
    double t[3], r[3];
    ASSERT_TRUE(d.Noeud(2, t, r));
    EXPECT_EQ(t[2], -3);
  }
}

TEST_F(Ressorts_resultats, Mode_trop_grand_pour_la_memoire_refuse_avec_un_message) {
  // 100000 nodes: about 5 MB of records, which the child below cannot
  // hold.
  constexpr int n = 100000;
  const std::string chemin = dossier / "mode.txt";
  {
    std::ofstream sortie(chemin);
    sortie << "NOEU\n";
    for (int i = 1; i <= n; ++i) sortie << i << " 0 0 1 0 0 0\n";
    sortie << "0\n";
  }
  // Opens the file and reads past its key line, because Lire expects to start at the first record.
  auto ouvrir = [&chemin](TFichier_texte& f) {
    std::string cle;
    return f.Ouvrir_lecture(chemin) && f.Lire_ligne(cle);
  };
  TFichier_texte f;
  ASSERT_TRUE(ouvrir(f));
  TDeplacements_maillage& d = *ossature->Deplacements_maillage;
  // A fresh process runs the child, without the blocks earlier tests freed,
  // which the records would fill without new address space.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The limit is lowered only in the child, so the parent keeps its memory. It is raised again
  // before the results are examined, because building the message and printing need memory
  // themselves. The child exits with 0 only if the reading failed, no node was kept and the box
  // was shown. _Exit leaves without running destructors or exit handlers.
  EXPECT_EXIT(
      {
        kelm_test::Attendre_boite_message(IDOK, Message_numero(6700));
        // The address space the process holds now, and 1 MB more.
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limite{};
        getrlimit(RLIMIT_AS, &limite);
        const rlim_t avant = limite.rlim_cur;
        limite.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (1 << 20);
        setrlimit(RLIMIT_AS, &limite);
        const bool lu = d.Lire(f);
        limite.rlim_cur = avant;
        setrlimit(RLIMIT_AS, &limite);
        const auto& vus = kelm_test::Dialogues_vus();
        const bool boite = !vus.empty() && vus.back().texte == Message_numero(6700);
        std::fprintf(stderr, "lu %d noeuds %d boite %d\n", lu, d.Nombre_de_noeuds, boite);
        std::_Exit(!lu && d.Nombre_de_noeuds == 0 && boite ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "lu 0 noeuds 0 boite 1");
  // With the memory it needs, the same file reads whole.
  TFichier_texte g;
  // The file is opened anew so that reading starts right after the key line, whatever was done
  // with f.
  ASSERT_TRUE(ouvrir(g));
  EXPECT_TRUE(d.Lire(g));
  EXPECT_EQ(d.Nombre_de_noeuds, n);
}

TEST_F(Ressorts_resultats, Dialogue_de_raideur_dans_les_unites_choisies) {
  TUnites unites("ossatures");
  // The global pointer is made to point at a local object, so it has to be put back before the
  // test ends; otherwise it would point at a destroyed one.
  TUnites* precedentes = Unites;
  Unites = &unites;
  TRessort r(1, 2, 0, 1000, 0);
  kelm_test::Attendre_dialogue(Message_numero(1025), {kelm_test::Mettre_texte(100, "2.5"),
                                                      kelm_test::Mettre_texte(200, "12"), kelm_test::Appuyer(IDOK)});
  EXPECT_TRUE(r.Dialogue(nullptr));
  // The stiffness is typed in the chosen units and stored after multiplying by the factor, while
  // the mass is stored as typed.
  EXPECT_NEAR(r.Raideur, 2.5 * unites.Facteur_force_lineique(), 1e-9);
  EXPECT_EQ(r.Masse, 12);
  kelm_test::Attendre_dialogue(Message_numero(1025), {kelm_test::Mettre_texte(100, "7"), kelm_test::Appuyer(IDCANCEL)});
  EXPECT_FALSE(r.Dialogue(nullptr));
  EXPECT_EQ(r.Masse, 12);
  Unites = precedentes;
}
