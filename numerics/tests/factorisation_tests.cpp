#include "modele_test.h"
#include "sortie_test.h"

#include "numerics/fils_calcul.h"
#include "numerics/noyaux_profil.h"
#include "numerics/solveur_calcul.h"
#include "numerics/tampon_termes.h"

#include <gtest/gtest.h>

#include <Eigen/SparseCholesky>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

namespace {

struct TCas_modele {
  const char* nom;
  TModele_test (*construire)();
  std::set<int32_t> bloques;
};

TModele_test Chaine() { return Poutre_chaine(30, 6.0, 2.0e3, 7.0e2, 1.0); }
// Many runs of small blocks, each run far longer than a column: the front
// of columns runs on from run to run, the buffers read and written in turn.
TModele_test Longue_chaine() { return Poutre_chaine(400, 80.0, 2.0e3, 7.0e2, 1.0); }
TModele_test Grille() { return Grille_plane(14, 9); }

std::set<int32_t> Encastrement_chaine() { return {1, 2, 3}; }
std::set<int32_t> Bord_gauche_grille() {
  std::set<int32_t> b;
  for (int j = 0; j <= 9; ++j) {
    b.insert(2 * (j * 15) + 1);
    b.insert(2 * (j * 15) + 2);
  }
  return b;
}

struct TResultat {
  std::vector<double> pivots, solution;
};

// Factorises and solves with a given block size; the load is a fixed,
// non-trivial vector.
TResultat Factoriser_et_resoudre(const TModele_test& modele, const TNumerotation_test& num, int taille_bloc,
                                 int* nombre_blocs = nullptr) {
  TDossier_test dossier;
  TSortie_test sortie;
  TResultat r;
  {
    TSolveur_calcul s(sortie, dossier.chemin + "/modele", dossier.Prefixe(), taille_bloc);
    EXPECT_TRUE(s.Demarrer("o", false));
    Preparer_profil(s, modele, num);
    if (nombre_blocs) *nombre_blocs = s.blocs->Nombre();
    TMatrice_globale* K = Assembler(s, modele, num, 19, false);
    EXPECT_NE(K, nullptr);
    s.rigidite = K;
    EXPECT_TRUE(K->Factoriser());
    r.solution.resize(static_cast<std::size_t>(modele.n));
    for (int32_t i = 0; i < num.N1; ++i) r.solution[i] = std::sin(0.37 * (i + 1)) + 0.1;
    K->Resoudre(r.solution.data());
    r.solution.resize(static_cast<std::size_t>(num.N1));
    r.pivots.resize(static_cast<std::size_t>(num.N1));
    K->Ouvrir();
    K->Lire_vecteur();
    for (int32_t i = 1; i <= num.N1; ++i) r.pivots[i - 1] = K->Terme_vecteur(i);
    K->Fermer();
  }
  EXPECT_TRUE(sortie.erreurs.empty());
  return r;
}

// The solver's thread count for the guard's life.
struct TFils_fixes {
  explicit TFils_fixes(const char* fils) { setenv("KELM_THREADS", fils, 1); }
  ~TFils_fixes() { unsetenv("KELM_THREADS"); }
  TFils_fixes(const TFils_fixes&) = delete;
  TFils_fixes& operator=(const TFils_fixes&) = delete;
};

// A calculation on `fils` threads, its stiffness assembled in blocks of
// taille_bloc terms: runs of one block per thread, the cut changing with
// both, and every solution and product of several vectors on the threads.
// The output outlives the solver and keeps its errors.
struct TCalcul_par_blocs {
  TCalcul_par_blocs(const TModele_test& modele, const TNumerotation_test& num, const char* fils, int taille_bloc = 100,
                    const std::vector<double>* imposees = nullptr)
      : fils_fixes(fils),
        solveur(std::make_unique<TSolveur_calcul>(sortie, dossier.chemin + "/calcul", dossier.Prefixe(), taille_bloc)) {
    solveur->tranche_minimale = 0;
    solveur->termes_par_fil = 1;
    demarre = solveur->Demarrer("o", false);
    if (!demarre) return;
    Preparer_profil(*solveur, modele, num, imposees);
    K = Assembler(*solveur, modele, num, 19, false);
  }
  // Ends the calculation; its errors stay in the output.
  void Terminer() {
    K = nullptr;
    solveur.reset();
  }
  const TFils_fixes fils_fixes;
  TDossier_test dossier;
  TSortie_test sortie;
  std::unique_ptr<TSolveur_calcul> solveur;
  bool demarre = false;
  TMatrice_globale* K = nullptr;
};

// The errors of a factorisation that fails on `fils` threads; `avant` acts
// on the assembled files first.
std::vector<std::string> Erreurs_de_factorisation(
    const TModele_test& modele, const TNumerotation_test& num, const char* fils,
    const std::function<void(TSolveur_calcul&, TMatrice_globale&)>& avant = nullptr) {
  TCalcul_par_blocs c(modele, num, fils);
  EXPECT_TRUE(c.demarre);
  EXPECT_NE(c.K, nullptr);
  if (c.K == nullptr) return {};
  if (avant) avant(*c.solveur, *c.K);
  EXPECT_FALSE(c.K->Factoriser());
  c.Terminer();
  return c.sortie.erreurs;
}

// Pivots, a solution and the three lowest modes (subspace iteration: its
// solutions and products by M take several vectors at once).
std::vector<double> Tous_les_resultats(const TModele_test& modele, const TNumerotation_test& num, int taille_bloc,
                                       const char* fils) {
  std::vector<double> r;
  TCalcul_par_blocs c(modele, num, fils, taille_bloc);
  EXPECT_TRUE(c.demarre);
  {
    TSolveur_calcul& s = *c.solveur;
    s.rigidite = c.K;
    s.seconde_matrice = Assembler(s, modele, num, 20, true);
    EXPECT_TRUE(s.rigidite->Factoriser());
    std::vector<double> x(static_cast<std::size_t>(modele.n), 0.0);
    for (int32_t i = 0; i < num.N1; ++i) x[i] = std::cos(0.91 * (i + 1));
    s.rigidite->Resoudre(x.data());
    r.insert(r.end(), x.begin(), x.end());
    s.rigidite->Ouvrir();
    s.rigidite->Lire_vecteur();
    for (int32_t i = 1; i <= num.N1; ++i) r.push_back(s.rigidite->Terme_vecteur(i));
    s.rigidite->Fermer();
    s.Sous_espace({15, 3, 0.01, 0.0});
    EXPECT_FALSE(s.erreur);
    for (int i = 1; i <= 3; ++i) {
      r.push_back(s.valeurs_propres[i]);
      std::vector<double> v(static_cast<std::size_t>(s.n));
      s.fichier_modes->Lire(i, v.data());
      r.insert(r.end(), v.begin(), v.end());
    }
  }
  c.Terminer();
  EXPECT_TRUE(c.sortie.erreurs.empty());
  return r;
}

}  // namespace

TEST(Factorisation, Memes_bits_quels_que_soient_les_fils_et_la_taille_des_blocs) {
  const TCas_modele cas[] = {{"chaine de poutres", Chaine, Encastrement_chaine()},
                             {"grille plane", Grille, Bord_gauche_grille()},
                             {"longue chaine de poutres", Longue_chaine, Encastrement_chaine()}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TModele_test modele = c.construire();
    TNumerotation_test num = Numeroter(modele, c.bloques);
    const std::vector<double> reference = Tous_les_resultats(modele, num, 100, "1");
    for (int taille : {100, 200000})
      for (const char* fils : {"1", "2", "3", "8"}) {
        SCOPED_TRACE(std::string("bloc ") + std::to_string(taille) + ", fils " + fils);
        EXPECT_EQ(Tous_les_resultats(modele, num, taille, fils), reference);
      }
  }
}

namespace {

// A plane frame of bays by storeys, its nodes numbered column line by
// column line, with a brace in every third panel: beam elements whose
// tops jump from column to column, as a frame's do.
TModele_test Portique(int travees, int etages) {
  const TElement_test barre = Poutre_chaine(1, 3.0, 2.0e3, 7.0e2, 1.0).elements[0];
  TModele_test modele;
  modele.ddl_par_noeud = 3;
  modele.n = 3 * (travees + 1) * (etages + 1);
  auto noeud = [&](int i, int k) { return i * (etages + 1) + k; };
  auto relier = [&](int a, int b) {
    TElement_test el = barre;
    el.ddl.clear();
    for (int n : {a, b})
      for (int d = 1; d <= 3; ++d) el.ddl.push_back(3 * n + d);
    modele.elements.push_back(el);
  };
  for (int i = 0; i <= travees; ++i)
    for (int k = 0; k <= etages; ++k) {
      if (k < etages) relier(noeud(i, k), noeud(i, k + 1));
      if (i < travees && k > 0) relier(noeud(i, k), noeud(i + 1, k));
      if (i < travees && k < etages && (i + k) % 3 == 0) relier(noeud(i, k), noeud(i + 1, k + 1));
    }
  return modele;
}

// The pivots, every off-diagonal term of the factor, block by block, and a
// solution, with the kernels of the given instruction set on two threads.
std::vector<double> Facteurs_et_solution(const TModele_test& modele, const TNumerotation_test& num,
                                         TJeu_instructions jeu) {
  const TJeu_instructions avant = Imposer_jeu_instructions(jeu);
  std::vector<double> r;
  {
    TCalcul_par_blocs c(modele, num, "2", 300);
    EXPECT_TRUE(c.demarre);
    EXPECT_NE(c.K, nullptr);
    if (c.K != nullptr) {
      EXPECT_TRUE(c.K->Factoriser());
      std::vector<double> x(static_cast<std::size_t>(modele.n), 0.0);
      for (int32_t i = 0; i < num.N1; ++i) x[i] = std::cos(0.91 * (i + 1));
      c.K->Resoudre(x.data());
      r = x;
      c.K->Ouvrir();
      c.K->Lire_vecteur();
      for (int32_t i = 1; i <= num.N1; ++i) r.push_back(c.K->Terme_vecteur(i));
      for (int b = 1; b <= c.solveur->blocs->Nombre(); ++b) {
        std::vector<double> termes(static_cast<std::size_t>(c.solveur->blocs->Bloc(b)->nombre_termes));
        EXPECT_TRUE(c.K->Lire_zone(b, termes.data()));
        r.insert(r.end(), termes.begin(), termes.end());
      }
      c.K->Fermer();
    }
    c.Terminer();
    EXPECT_TRUE(c.sortie.erreurs.empty());
  }
  Imposer_jeu_instructions(avant);
  return r;
}

}  // namespace

// The factor and a solution have the same bits whatever kernel the machine
// runs: the wide tiles against the plain loops, on a frame and on a plane
// mesh whose profiles start and end anywhere within the tiles' groups.
TEST(Factorisation, Memes_facteurs_bit_a_bit_quel_que_soit_le_jeu_d_instructions) {
  std::set<int32_t> pieds;
  for (int i = 0; i <= 7; ++i)
    for (int d = 1; d <= 3; ++d) pieds.insert(3 * i * 6 + d);
  const TCas_modele cas[] = {{"portique", [] { return Portique(7, 5); }, pieds},
                             {"grille plane", Grille, Bord_gauche_grille()}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const TModele_test modele = c.construire();
    const TNumerotation_test num = Numeroter(modele, c.bloques);
    const std::vector<double> simple = Facteurs_et_solution(modele, num, TJeu_instructions::simple);
    ASSERT_GT(simple.size(), static_cast<std::size_t>(2 * num.N1));
    for (TJeu_instructions jeu : {TJeu_instructions::avx2, TJeu_instructions::avx512}) {
      SCOPED_TRACE(Nom_jeu_instructions(jeu));
      if (!Jeu_disponible(jeu)) {
        std::printf("%s: not on this machine, not compared\n", Nom_jeu_instructions(jeu));
        continue;
      }
      const std::vector<double> large = Facteurs_et_solution(modele, num, jeu);
      ASSERT_EQ(large.size(), simple.size());
      EXPECT_EQ(std::memcmp(large.data(), simple.data(), simple.size() * sizeof(double)), 0);
    }
  }
}

// The reading and writing threads keep cores of their own once the
// reducing threads would take every core; never more reducing threads than
// asked.
TEST(Factorisation, Fils_de_reduction_laissent_leurs_coeurs_aux_lectures_et_ecritures) {
  struct TCas {
    int fils, coeurs, attendus;
  };
  const TCas cas[] = {{1, 15, 1}, {8, 15, 8}, {13, 15, 13}, {14, 15, 13}, {15, 15, 13}, {40, 15, 13},
                      {6, 8, 6},  {8, 8, 6},  {3, 4, 3},    {4, 4, 3},    {2, 2, 2},    {8, 2, 8}};
  for (const auto& c : cas)
    EXPECT_EQ(Fils_de_reduction(c.fils, c.coeurs), c.attendus) << c.fils << " threads on " << c.coeurs << " cores";
}

// The runs' buffers: a size no memory can hold is refused, not wrapped
// round into a small buffer; a large one takes every term it was asked for.
TEST(Factorisation, Tampon_des_tranches_refuse_une_taille_impossible) {
  TTampon_termes tampon;
  ASSERT_TRUE(tampon.Allouer(3));
  EXPECT_FALSE(tampon.Allouer(INT64_MAX));
  EXPECT_EQ(tampon.data(), nullptr);
  const int64_t n = (int64_t{2} << 20) / 8 * 3 + 5;
  ASSERT_TRUE(tampon.Allouer(n));
  double* p = tampon.data();
  for (int64_t i = 0; i < n; ++i) p[i] = static_cast<double>(i);
  EXPECT_EQ(p[n - 1], static_cast<double>(n - 1));
}

TEST(Factorisation, Pivot_negatif_au_milieu_le_meme_quels_que_soient_les_fils) {
  // The grid's runs need runs before the last; the long chain's only the
  // last, its front of columns running on from run to run.
  struct TCas_pivot {
    const char* nom;
    TModele_test (*construire)();
    std::set<int32_t> bloques;
    int32_t ddl;
  };
  const TCas_pivot cas[] = {{"grille plane", Grille, Bord_gauche_grille(), 2 * 77 + 1},
                            {"longue chaine de poutres", Longue_chaine, Encastrement_chaine(), 3 * 200 + 2}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TModele_test modele = c.construire();
    TNumerotation_test num = Numeroter(modele, c.bloques);
    // A large negative spring on one dof deep in the matrix: its pivot, and
    // none before it, is negative.
    TElement_test ressort;
    ressort.ddl = {c.ddl};
    ressort.k = Eigen::MatrixXd::Constant(1, 1, -1e9);
    ressort.m = Eigen::MatrixXd::Zero(1, 1);
    modele.elements.push_back(ressort);
    const int32_t equation = num.equation[c.ddl - 1];
    ASSERT_GT(equation, 100);
    for (const char* fils : {"1", "2", "8"}) {
      SCOPED_TRACE(std::string("fils ") + fils);
      const std::vector<std::string> erreurs = Erreurs_de_factorisation(modele, num, fils);
      ASSERT_EQ(erreurs.size(), 1u);
      EXPECT_EQ(erreurs[0].rfind("<232>|<1257 " + std::to_string(equation) + " ", 0), 0u) << erreurs[0];
    }
  }
}

// Blocks missing from the file stop the factorisation with the file's
// error, whichever thread reads them, and no thread is left waiting.
TEST(Factorisation, Lecture_qui_echoue_arrete_la_factorisation_sur_tous_les_fils) {
  TModele_test modele = Longue_chaine();
  TNumerotation_test num = Numeroter(modele, Encastrement_chaine());
  // The blocks from the second on are gone while the threads read the
  // first runs together; from the middle on, while a thread of its own
  // reads the runs ahead.
  for (const bool du_deuxieme : {true, false})
    for (const char* fils : {"1", "2", "8"}) {
      SCOPED_TRACE(std::string(du_deuxieme ? "du deuxieme bloc" : "de la moitie") + ", fils " + fils);
      const std::vector<std::string> erreurs =
          Erreurs_de_factorisation(modele, num, fils, [du_deuxieme](TSolveur_calcul& s, TMatrice_globale& K) {
            const TBloc& coupe = *s.blocs->Bloc(du_deuxieme ? 2 : s.blocs->Nombre() / 2);
            ASSERT_EQ(truncate(K.Fichier()->Nom().c_str(), (s.nombre_equations + coupe.decalage) * 8), 0);
          });
      ASSERT_EQ(erreurs.size(), 1u);
      EXPECT_NE(erreurs[0].find("<1357"), std::string::npos) << erreurs[0];
    }
}

// Every area of a matrix assembled one way, with its largest terms.
struct TAssemblage_lu {
  std::vector<std::vector<double>> zones;
  double plus_grand_terme = 0, plus_grande_diagonale = 0;
};

TAssemblage_lu Assembler_et_lire(const TModele_test& modele, const TNumerotation_test& num,
                                 const std::vector<double>* imposees, TAssemblage_test mode, const char* fils) {
  const TFils_fixes fils_fixes(fils);
  TDossier_test dossier;
  TSortie_test sortie;
  TAssemblage_lu lu;
  TSolveur_calcul s(sortie, dossier.chemin + "/modele", dossier.Prefixe(), 100);
  // Threads even on a small model, runs of a block or two.
  s.termes_par_fil = 1;
  s.tranche_minimale = 0;
  EXPECT_TRUE(s.Demarrer("o", false));
  Preparer_profil(s, modele, num, imposees);
  EXPECT_GT(s.blocs->Nombre(), 3);
  TMatrice_globale* K = Assembler(s, modele, num, 19, false, mode);
  EXPECT_NE(K, nullptr);
  if (K == nullptr) return lu;
  lu.plus_grand_terme = K->Plus_grand_terme();
  lu.plus_grande_diagonale = K->Plus_grande_diagonale();
  K->Ouvrir();
  for (int zone = 0; zone <= s.blocs->Nombre(); ++zone) {
    lu.zones.emplace_back(static_cast<std::size_t>(std::max<int64_t>(s.capacite_bloc, s.n)), 0.0);
    EXPECT_TRUE(K->Lire_zone(zone, lu.zones.back().data()));
    if (zone > 0) lu.zones.back().resize(static_cast<std::size_t>(s.blocs->Bloc(zone)->nombre_termes));
  }
  K->Fermer();
  EXPECT_TRUE(sortie.erreurs.empty());
  return lu;
}

// Bits compared, not values: -0.0 and 0.0 differ, NaN equals itself.
bool Memes_bits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST(Factorisation, Assemblage_sur_les_fils_ecrit_les_fichiers_des_passes_bit_a_bit_quel_que_soit_leur_nombre) {
  const TCas_modele cas[] = {{"chaine de poutres", Chaine, Encastrement_chaine()},
                             {"grille plane", Grille, Bord_gauche_grille()},
                             {"grille plane, bord impose", Grille, {}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TModele_test modele = c.construire();
    // The last case imposes the left edge: blocks of the second group too.
    const bool impose = c.bloques.empty();
    TNumerotation_test num = impose ? Numeroter(modele, {}, Bord_gauche_grille()) : Numeroter(modele, c.bloques);
    std::vector<double> imposees(static_cast<std::size_t>(modele.n), 0.0);
    for (int32_t i = num.N1; i < num.N1 + num.N2; ++i) imposees[static_cast<std::size_t>(i)] = 1e-3 * (i - num.N1 + 1);
    const std::vector<double>* valeurs = impose ? &imposees : nullptr;
    ASSERT_EQ(impose, num.N2 > 0);
    const TAssemblage_lu reference = Assembler_et_lire(modele, num, valeurs, TAssemblage_test::par_blocs, "1");
    ASSERT_FALSE(reference.zones.empty());
    const struct {
      TAssemblage_test mode;
      const char* fils;
    } variantes[] = {{TAssemblage_test::une_passe, "1"},
                     {TAssemblage_test::fils, "1"},
                     {TAssemblage_test::fils, "2"},
                     {TAssemblage_test::fils, "8"}};
    for (const auto& v : variantes) {
      SCOPED_TRACE(std::string(v.mode == TAssemblage_test::fils ? "fils " : "une passe ") + v.fils);
      const TAssemblage_lu lu = Assembler_et_lire(modele, num, valeurs, v.mode, v.fils);
      ASSERT_EQ(lu.zones.size(), reference.zones.size());
      for (std::size_t zone = 0; zone < lu.zones.size(); ++zone)
        EXPECT_TRUE(Memes_bits(lu.zones[zone], reference.zones[zone])) << "zone " << zone;
      EXPECT_EQ(lu.plus_grand_terme, reference.plus_grand_terme);
      EXPECT_EQ(lu.plus_grande_diagonale, reference.plus_grande_diagonale);
    }
  }
}

// The file refuses the blocks from the middle on (a size limit, which root
// does not escape): the assembly fails with the file's error, told once
// whatever the thread count.
TEST(Factorisation, Ecriture_qui_echoue_fait_echouer_l_assemblage_sur_les_fils) {
  TModele_test modele = Grille();
  TNumerotation_test num = Numeroter(modele, Bord_gauche_grille());
  for (const char* fils : {"1", "8"}) {
    SCOPED_TRACE(std::string("fils ") + fils);
    const TFils_fixes fils_fixes(fils);
    TDossier_test dossier;
    TSortie_test sortie;
    {
      TSolveur_calcul s(sortie, dossier.chemin + "/modele", dossier.Prefixe(), 100);
      s.termes_par_fil = 1;
      s.tranche_minimale = 0;
      ASSERT_TRUE(s.Demarrer("o", false));
      Preparer_profil(s, modele, num);
      TMatrice_globale* K = s.Creer_matrice(19);
      ASSERT_TRUE(K != nullptr && K->Preparer());
      TElements_assembles elements;
      for (const auto& el : modele.elements) {
        int32_t eq[18] = {};
        TMatrice_globale::Matrice_element m = {};
        for (std::size_t i = 0; i < el.ddl.size(); ++i) {
          eq[i] = num.equation[static_cast<std::size_t>(el.ddl[i]) - 1];
          for (std::size_t j = 0; j < el.ddl.size(); ++j)
            m[i][j] = el.k(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j));
        }
        elements.Ajouter(static_cast<int>(el.ddl.size()), eq, m);
      }
      const TBloc& milieu = *s.blocs->Bloc(s.blocs->Nombre() / 2);
      struct rlimit avant {};
      ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &avant), 0);
      struct rlimit limite = avant;
      limite.rlim_cur = static_cast<rlim_t>((s.nombre_equations + milieu.decalage) * 8);
      const auto signal_avant = std::signal(SIGXFSZ, SIG_IGN);
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
      const bool bon = K->Assembler_elements(elements, 7);
      setrlimit(RLIMIT_FSIZE, &avant);
      std::signal(SIGXFSZ, signal_avant);
      EXPECT_FALSE(bon);
      EXPECT_TRUE(s.erreur);
    }
    ASSERT_EQ(sortie.erreurs.size(), 1u);
    EXPECT_NE(sortie.erreurs[0].find("<1357"), std::string::npos) << sortie.erreurs[0];
  }
}

TEST(Factorisation, Pivots_et_solution_comme_ldlt_d_eigen_quelle_que_soit_la_taille_des_blocs) {
  const TCas_modele cas[] = {{"chaine de poutres", Chaine, Encastrement_chaine()},
                             {"grille plane", Grille, Bord_gauche_grille()}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TModele_test modele = c.construire();
    TNumerotation_test num = Numeroter(modele, c.bloques);
    int blocs_petits = 0, blocs_grands = 0;
    TResultat petit = Factoriser_et_resoudre(modele, num, 100, &blocs_petits);
    TResultat grand = Factoriser_et_resoudre(modele, num, 200000, &blocs_grands);
    EXPECT_GT(blocs_petits, 3);
    EXPECT_EQ(blocs_grands, 1);
    // The same arithmetic whatever the cut.
    EXPECT_EQ(petit.pivots, grand.pivots);
    EXPECT_EQ(petit.solution, grand.solution);

    Eigen::SparseMatrix<double> A = Matrice_eigen(modele, num, false);
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper, Eigen::NaturalOrdering<int>> ldlt(A);
    ASSERT_EQ(ldlt.info(), Eigen::Success);
    Eigen::VectorXd b(num.N1);
    for (int32_t i = 0; i < num.N1; ++i) b[i] = std::sin(0.37 * (i + 1)) + 0.1;
    Eigen::VectorXd x = ldlt.solve(b);
    Eigen::VectorXd d = ldlt.vectorD();
    // A pivot is the diagonal term less a sum: its rounding is relative to
    // the diagonal term.
    for (int32_t i = 0; i < num.N1; ++i) EXPECT_NEAR(petit.pivots[i], d[i], 1e-12 * A.coeff(i, i)) << "pivot " << i + 1;
    // Both solutions carry the matrix's condition times the rounding.
    double echelle = x.cwiseAbs().maxCoeff();
    for (int32_t i = 0; i < num.N1; ++i) EXPECT_NEAR(petit.solution[i], x[i], 1e-11 * echelle) << i + 1;
  }
}

TEST(Factorisation, Valeur_imposee_donne_la_reaction_de_la_console) {
  // Cantilever clamped at x = 0 whose tip deflection is imposed: the tip
  // force is 3 EI d / L^3 and the root moment 3 EI d / L^2.
  const int elements = 6;
  const double L = 3.0, EI = 500.0, d = 0.02;
  TModele_test modele = Poutre_chaine(elements, L, 1e4, EI, 1.0);
  const int32_t tip_v = 3 * elements + 2;
  TNumerotation_test num = Numeroter(modele, {1, 2, 3}, {tip_v});
  ASSERT_EQ(num.N2, 1);
  std::vector<double> imposees(static_cast<std::size_t>(modele.n), 0.0);
  imposees[static_cast<std::size_t>(num.N1)] = d;  // by equation number
  TDossier_test dossier;
  TSortie_test sortie;
  {
    TSolveur_calcul s(sortie, dossier.chemin + "/console", dossier.Prefixe(), 100);
    ASSERT_TRUE(s.Demarrer("o", false));
    Preparer_profil(s, modele, num, &imposees);
    EXPECT_EQ(s.blocs->Bloc(s.blocs->blocs_premier_groupe)->derniere_colonne, num.N1);
    TMatrice_globale* K = Assembler(s, modele, num, 19, false);
    TMatrice_globale* Kc = Assembler(s, modele, num, 20, false);  // kept unfactorised
    ASSERT_TRUE(K && Kc);
    ASSERT_TRUE(K->Factoriser());
    K->Second_membre_impose();
    std::vector<double> f(static_cast<std::size_t>(modele.n), 0.0);  // no load
    K->Resoudre_plusieurs_reels(modele.n, f.data());
    K->Reactions(f.data());
    K->Resoudre_cas(f.data());
    EXPECT_DOUBLE_EQ(f[static_cast<std::size_t>(num.N1)], d);
    // Cubic deflection of the tip-loaded cantilever at every node.
    for (int e = 1; e <= elements; ++e) {
      double x = L * e / elements;
      double v = d * x * x * (3 * L - x) / (2 * L * L * L);
      EXPECT_NEAR(f[static_cast<std::size_t>(s.Equation(3 * e + 2) - 1)], v, 1e-12) << e;
    }
    std::vector<double> y(static_cast<std::size_t>(modele.n), 0.0);
    Kc->Produit_partiel(1, s.blocs->Nombre(), f.data(), y.data());
    EXPECT_NEAR(y[static_cast<std::size_t>(num.N1)], 3 * EI * d / (L * L * L), 1e-9);
    // Degree-of-freedom order: the clamped dofs read 0, the tip its value.
    K->Completer_solution(modele.n, f.data());
    EXPECT_EQ(f[0], 0.0);
    EXPECT_DOUBLE_EQ(f[static_cast<std::size_t>(tip_v - 1)], d);
  }
  EXPECT_TRUE(sortie.erreurs.empty());
}

namespace {

struct TCas_pivot {
  const char* nom;
  std::vector<double> diagonale;  // a diagonal matrix on a chain of 1-dof nodes
  std::vector<double> couplage;  // term (i, i+1)
  const char* message;
  int equation;
};

}  // namespace

TEST(Factorisation, Pivot_refuse_arrete_avec_l_equation_le_noeud_et_le_ddl) {
  const TCas_pivot cas[] = {
      {"premier terme nul", {0.0, 2.0, 2.0, 2.0}, {0.0, 0.0, 0.0}, "<1256 1 ", 1},
      {"singulier", {1.0, 2.0, 2.0, 1.0}, {-1.0, -1.0, -1.0}, "<1256 4 ", 4},
      {"negatif", {1.0, 2.0, -5.0, 2.0}, {0.5, 0.0, 0.0}, "<1257 3 ", 3},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Two dofs per node, so equation 4 is node 2, dof 2.
    TModele_test modele;
    modele.n = 4;
    modele.ddl_par_noeud = 2;
    for (int i = 0; i < 3; ++i) {
      TElement_test el;
      el.ddl = {i + 1, i + 2};
      el.k = Eigen::MatrixXd::Zero(2, 2);
      el.k(0, 1) = el.k(1, 0) = c.couplage[i];
      if (i == 0) el.k(0, 0) = c.diagonale[0];
      el.k(1, 1) = c.diagonale[i + 1];
      el.m = el.k;
      modele.elements.push_back(el);
    }
    TNumerotation_test num = Numeroter(modele, {});
    TDossier_test dossier;
    TSortie_test sortie;
    std::string log;
    {
      TSolveur_calcul s(sortie, dossier.chemin + "/pivot", dossier.Prefixe());
      ASSERT_TRUE(s.Demarrer("o", true));
      Preparer_profil(s, modele, num);
      TMatrice_globale* K = Assembler(s, modele, num, 19, false);
      ASSERT_NE(K, nullptr);
      EXPECT_FALSE(K->Factoriser());
      EXPECT_TRUE(s.erreur);
    }
    ASSERT_EQ(sortie.erreurs.size(), 1u);
    EXPECT_EQ(sortie.erreurs[0].rfind(std::string("<232>|") + c.message, 0), 0u) << sortie.erreurs[0];
    std::ifstream f(dossier.chemin + "/pivot.res");
    std::stringstream contenu;
    contenu << f.rdbuf();
    std::string noeud =
        "<761> : " + std::to_string((c.equation - 1) / 2 + 1) + "    ddl = " + std::to_string((c.equation - 1) % 2 + 1);
    EXPECT_NE(contenu.str().find(noeud), std::string::npos) << contenu.str();
  }
}

TEST(Factorisation, Plus_petit_pivot_rapporte_en_noeud_et_ddl) {
  TModele_test modele = Chaine();
  TNumerotation_test num = Numeroter(modele, Encastrement_chaine());
  TDossier_test dossier;
  TSortie_test sortie;
  TSolveur_calcul s(sortie, dossier.chemin + "/chaine", dossier.Prefixe());
  ASSERT_TRUE(s.Demarrer("o", true));
  Preparer_profil(s, modele, num);
  TMatrice_globale* K = Assembler(s, modele, num, 19, false);
  ASSERT_TRUE(K->Factoriser());
  Eigen::SparseMatrix<double> A = Matrice_eigen(modele, num, false);
  Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper, Eigen::NaturalOrdering<int>> ldlt(A);
  Eigen::Index i;
  double d = ldlt.vectorD().minCoeff(&i);
  EXPECT_NEAR(s.statistiques.pivot, d, 1e-12 * A.coeff(i, i));
  int32_t dof = 0;
  for (int32_t k = 1; k <= modele.n; ++k)
    if (s.Equation(k) == i + 1) dof = k;
  ASSERT_GT(dof, 3);
  EXPECT_EQ(s.statistiques.pivot_1, (dof - 1) / 3 + 1);
  EXPECT_EQ(s.statistiques.pivot_2, (dof - 1) % 3 + 1);
}

TEST(Factorisation, Sans_premier_groupe_rien_a_faire) {
  TModele_test modele = Poutre_chaine(2, 1.0, 1.0, 1.0, 1.0);
  std::set<int32_t> tous;
  for (int32_t i = 1; i <= modele.n; ++i) tous.insert(i);
  TNumerotation_test num = Numeroter(modele, {}, tous);
  ASSERT_EQ(num.N1, 0);
  std::vector<double> imposees(static_cast<std::size_t>(modele.n), 0.5);
  TDossier_test dossier;
  TSortie_test sortie;
  TSolveur_calcul s(sortie, dossier.chemin + "/vide", dossier.Prefixe());
  ASSERT_TRUE(s.Demarrer("o", false));
  Preparer_profil(s, modele, num, &imposees);
  EXPECT_EQ(s.blocs->blocs_premier_groupe, 0);
  TMatrice_globale* K = Assembler(s, modele, num, 19, false);
  EXPECT_TRUE(K->Factoriser());
  std::vector<double> x(static_cast<std::size_t>(modele.n), 7.0);
  K->Resoudre(x.data());
  EXPECT_EQ(x, std::vector<double>(static_cast<std::size_t>(modele.n), 7.0));
  EXPECT_FALSE(s.erreur);
}

TEST(Factorisation, Pivot_egal_au_seuil_accepte_le_test_n_est_pas_relatif) {
  for (double d : {1e-10, 0.99e-10}) {
    SCOPED_TRACE(d);
    TModele_test modele;
    modele.n = 1;
    TElement_test el;
    el.ddl = {1};
    el.k = Eigen::MatrixXd::Constant(1, 1, d);
    el.m = el.k;
    modele.elements.push_back(el);
    TNumerotation_test num = Numeroter(modele, {});
    TDossier_test dossier;
    TSortie_test sortie;
    TSolveur_calcul s(sortie, dossier.chemin + "/seuil", dossier.Prefixe());
    ASSERT_TRUE(s.Demarrer("o", false));
    Preparer_profil(s, modele, num);
    TMatrice_globale* K = Assembler(s, modele, num, 19, false);
    EXPECT_EQ(K->Factoriser(), d >= 1e-10);
  }
}

TEST(Factorisation, Lecture_qui_echoue_arrete_solutions_et_produits_sur_tous_les_fils) {
  TModele_test modele = Grille();
  TNumerotation_test num = Numeroter(modele, Bord_gauche_grille());
  for (const char* fils : {"1", "8"}) {
    SCOPED_TRACE(std::string("fils ") + fils);
    TCalcul_par_blocs c(modele, num, fils);
    ASSERT_TRUE(c.demarre);
    {
      TSolveur_calcul& s = *c.solveur;
      TMatrice_globale* K = c.K;
      ASSERT_NE(K, nullptr);
      ASSERT_TRUE(K->Factoriser());
      // The later half of the blocks gone from the file.
      const TBloc& milieu = *s.blocs->Bloc(s.blocs->Nombre() / 2);
      ASSERT_EQ(truncate(K->Fichier()->Nom().c_str(), (s.nombre_equations + milieu.decalage) * 8), 0);
      std::vector<std::vector<double>> x(3, std::vector<double>(static_cast<std::size_t>(s.n), 1.0)), y = x;
      std::vector<double*> px, py;
      for (int v = 0; v < 3; ++v) px.push_back(x[v].data()), py.push_back(y[v].data());
      K->Resoudre_plusieurs_membres(3, px.data());
      EXPECT_TRUE(s.erreur);
      s.erreur = false;
      std::vector<const double*> cx(px.begin(), px.end());
      K->Produit_plusieurs(3, cx.data(), py.data());
      EXPECT_TRUE(s.erreur);
    }
    c.Terminer();
    ASSERT_EQ(c.sortie.erreurs.size(), 2u);
    for (const auto& e : c.sortie.erreurs) EXPECT_NE(e.find("<1357"), std::string::npos) << e;
  }
}

TEST(Factorisation, Produits_par_blocs_memes_bits_quels_que_soient_les_fils_et_comme_eigen) {
  // Imposed dofs along the right edge: the second group's columns reach
  // rows of the first.
  TModele_test modele = Grille();
  std::set<int32_t> imposes;
  for (int j = 0; j <= 9; ++j) imposes.insert(2 * (j * 15 + 14) + 1);
  TNumerotation_test num = Numeroter(modele, Bord_gauche_grille(), imposes);
  std::vector<double> imposees(static_cast<std::size_t>(modele.n), 0.0);
  const int32_t N = num.N1 + num.N2;
  Eigen::VectorXd x0(N);
  for (int32_t i = 0; i < N; ++i) x0[i] = std::sin(0.53 * (i + 1)) + 0.2;
  const Eigen::SparseMatrix<double> A = Matrice_eigen(modele, num, false);
  const Eigen::VectorXd reference_eigen = A * x0;
  // The second group's blocks hold the terms whose upper-triangle column
  // is an imposed equation.
  Eigen::SparseMatrix<double> A2 = A;
  A2.prune([&](int i, int j, double) { return std::max(i, j) >= num.N1; });
  const Eigen::VectorXd reference_second = A2 * x0;
  std::vector<double> reference;
  for (const char* fils : {"1", "2", "3", "8"}) {
    SCOPED_TRACE(std::string("fils ") + fils);
    TCalcul_par_blocs c(modele, num, fils, 100, &imposees);
    ASSERT_TRUE(c.demarre);
    std::vector<double> r;
    {
      TSolveur_calcul& s = *c.solveur;
      TMatrice_globale* K = c.K;
      ASSERT_NE(K, nullptr);
      const int nb1 = s.blocs->blocs_premier_groupe, nb = s.blocs->Nombre();
      ASSERT_GT(nb, nb1);
      // Three vectors over every block, then the second group alone.
      std::vector<std::vector<double>> x(3, std::vector<double>(static_cast<std::size_t>(s.n), 0.0)), y = x;
      for (int v = 0; v < 3; ++v)
        for (int32_t i = 0; i < N; ++i) x[v][i] = x0[i] * (v + 1);
      std::vector<const double*> px;
      std::vector<double*> py;
      for (int v = 0; v < 3; ++v) px.push_back(x[v].data()), py.push_back(y[v].data());
      K->Produit_partiel(1, nb, px[0], py[0]);
      for (int32_t i = 0; i < N; ++i) EXPECT_NEAR(y[0][i], reference_eigen[i], 1e-9 * reference_eigen.norm()) << i + 1;
      K->Produit_plusieurs(3, px.data(), py.data());
      std::vector<double> z(static_cast<std::size_t>(s.n), 0.0);
      K->Produit_partiel(nb1 + 1, nb, px[0], z.data());
      for (int32_t i = 0; i < N; ++i) EXPECT_NEAR(z[i], reference_second[i], 1e-9 * reference_eigen.norm()) << i + 1;
      for (const auto* t : {&y[0], &y[1], &y[2], &z}) r.insert(r.end(), t->begin(), t->end());
    }
    c.Terminer();
    EXPECT_TRUE(c.sortie.erreurs.empty());
    if (reference.empty()) reference = r;
    else EXPECT_EQ(r, reference);
  }
}

TEST(Factorisation, Matrice_diagonale_sans_terme_dans_ses_blocs_sur_tous_les_fils) {
  // Uncoupled springs: the blocks hold no term at all.
  TModele_test modele;
  modele.ddl_par_noeud = 1;
  modele.n = 5;
  for (int i = 1; i <= modele.n; ++i) {
    TElement_test ressort;
    ressort.ddl = {i};
    ressort.k = Eigen::MatrixXd::Constant(1, 1, 10.0 * i);
    ressort.m = Eigen::MatrixXd::Constant(1, 1, 1.0);
    modele.elements.push_back(ressort);
  }
  TNumerotation_test num = Numeroter(modele, {});
  for (const char* fils : {"1", "8"}) {
    SCOPED_TRACE(std::string("fils ") + fils);
    TCalcul_par_blocs c(modele, num, fils);
    ASSERT_TRUE(c.demarre);
    {
      TMatrice_globale* K = c.K;
      ASSERT_NE(K, nullptr);
      ASSERT_TRUE(K->Factoriser());
      std::vector<std::vector<double>> x(3, std::vector<double>(5, 0.0)), y = x;
      std::vector<double*> px, py;
      for (int v = 0; v < 3; ++v) {
        for (int i = 0; i < 5; ++i) x[v][i] = v + 1.0;
        px.push_back(x[v].data());
        py.push_back(y[v].data());
      }
      std::vector<const double*> cx(px.begin(), px.end());
      K->Produit_plusieurs(3, cx.data(), py.data());
      K->Resoudre_plusieurs_membres(3, px.data());
      for (int v = 0; v < 3; ++v)
        for (int i = 0; i < 5; ++i) {
          EXPECT_DOUBLE_EQ(x[v][i], (v + 1.0) / (10.0 * (i + 1)));
          EXPECT_DOUBLE_EQ(y[v][i], (v + 1.0) * (10.0 * (i + 1)));
        }
    }
    c.Terminer();
    EXPECT_TRUE(c.sortie.erreurs.empty());
  }
}

// A lumped mass's products take its diagonal alone, whatever the assembly;
// once a block is written again the blocks count once more.
TEST(Factorisation, Masse_diagonale_produits_par_sa_diagonale_jusqu_a_un_bloc_recrit) {
  const TModele_test modele = Grille();
  const TNumerotation_test num = Numeroter(modele, Bord_gauche_grille());
  for (TAssemblage_test mode : {TAssemblage_test::fils, TAssemblage_test::une_passe, TAssemblage_test::par_blocs}) {
    SCOPED_TRACE(static_cast<int>(mode));
    TCalcul_par_blocs c(modele, num, "2");
    ASSERT_TRUE(c.demarre);
    TSolveur_calcul& s = *c.solveur;
    TMatrice_globale* M = Assembler(s, modele, num, 20, true, mode);
    ASSERT_NE(M, nullptr);
    std::vector<double> x(static_cast<std::size_t>(s.n), 0.0), y = x, d = x;
    for (int32_t i = 0; i < num.N1; ++i) x[i] = std::sin(0.53 * (i + 1)) - 0.4;
    M->Produit(x.data(), y.data());
    M->Ouvrir();
    M->Lire_vecteur();
    for (int32_t i = 1; i <= num.N1; ++i) d[i - 1] = M->Terme_vecteur(i) * x[i - 1];
    EXPECT_EQ(std::memcmp(y.data(), d.data(), static_cast<std::size_t>(num.N1) * sizeof(double)), 0);
    // Term (top, j) of the last column set to 1 in its block.
    const TBloc* B = s.blocs->Bloc(s.blocs->Nombre());
    std::vector<double> termes(static_cast<std::size_t>(B->nombre_termes), 0.0);
    ASSERT_GT(termes.size(), 0u);
    termes.back() = 1.0;
    ASSERT_TRUE(M->Ecrire_zone(s.blocs->Nombre(), termes.data()));
    M->Fermer();
    M->Produit(x.data(), y.data());
    EXPECT_EQ(y[num.N1 - 1], d[num.N1 - 1] + x[num.N1 - 2]);
    c.Terminer();
    EXPECT_TRUE(c.sortie.erreurs.empty());
  }
}
