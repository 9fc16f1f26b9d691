// Profile-reducing renumbering: the worked chain, the selection order
// against a literal scan, and the result against reverse Cuthill-McKee.

#include "model/maillage/renumerotation.h"

#include "foundation/programme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<TConnexions> Connexions(const std::vector<std::pair<int, int>>& paires) {
  auto c = std::make_unique<TConnexions>();
  for (const auto& [a, b] : paires) c->Ajouter(new TConnexion(a, b));
  return c;
}

TEntiers Numerotation(const std::vector<std::int32_t>& valeurs) {
  TEntiers t(static_cast<std::int32_t>(valeurs.size()));
  for (std::int32_t v : valeurs) t.Ajouter(v);
  return t;
}

std::vector<std::int32_t> Valeurs(const TEntiers& t, std::int32_t n) {
  return std::vector<std::int32_t>(t.Donnees(), t.Donnees() + n);
}

// The selection as the scan makes it, one full scan per number.
std::vector<std::int32_t> Balayage(const std::vector<double>& cles, const std::vector<std::int32_t>& tailles,
                                   bool reference) {
  const std::size_t n = cles.size();
  std::vector<std::int32_t> numero(n, 0);
  const double borne = std::max(1e6, *std::max_element(cles.begin(), cles.end()) + 1);
  for (std::int32_t rang = 1; rang <= static_cast<std::int32_t>(n); ++rang) {
    float minimum = static_cast<float>(borne);
    std::int64_t choisi = -1;
    std::int32_t taille = -1;
    for (std::size_t i = 0; i < n; ++i) {
      if (numero[i] != 0 || !(cles[i] < minimum)) continue;
      if (reference && choisi >= 0 && tailles[i] != taille) continue;
      if (choisi < 0) taille = tailles[i];
      choisi = static_cast<std::int64_t>(i);
      minimum = static_cast<float>(cles[i]);
    }
    numero[static_cast<std::size_t>(choisi)] = rang;
  }
  return numero;
}

struct Graphe {
  std::int32_t n;
  std::unique_ptr<TConnexions> connexions;
};

// A random planar-like graph: a jittered grid with random diagonals, nodes
// shuffled so that the given numbering is poor (or numbered row by row).
Graphe Graphe_aleatoire(std::mt19937& alea, int nx, int ny, bool melanger = true) {
  const std::int32_t n = nx * ny;
  std::vector<std::int32_t> melange(static_cast<std::size_t>(n));
  std::iota(melange.begin(), melange.end(), 1);
  if (melanger) std::shuffle(melange.begin(), melange.end(), alea);
  auto id = [&](int i, int j) { return melange[static_cast<std::size_t>(j * nx + i)]; };
  std::vector<std::pair<int, int>> paires;
  std::bernoulli_distribution diagonale(0.5);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      if (i + 1 < nx) paires.push_back({id(i, j), id(i + 1, j)});
      if (j + 1 < ny) paires.push_back({id(i, j), id(i, j + 1)});
      if (i + 1 < nx && j + 1 < ny) {
        if (diagonale(alea)) paires.push_back({id(i, j), id(i + 1, j + 1)});
        else paires.push_back({id(i + 1, j), id(i, j + 1)});
      }
    }
  return {n, Connexions(paires)};
}

// m random connections among n nodes, a fifth of them repeated, some
// joining a node to itself: several components, uneven degrees.
Graphe Graphe_epars(std::mt19937& alea, std::int32_t n, int m) {
  std::uniform_int_distribution<std::int32_t> noeud(1, n);
  std::vector<std::pair<int, int>> paires;
  for (int k = 0; k < m; ++k) {
    const std::int32_t a = noeud(alea);
    paires.push_back({a, k % 9 == 4 ? a : noeud(alea)});
  }
  for (int k = 0; k < m / 5; ++k) paires.push_back(paires[static_cast<std::size_t>(k)]);
  return {n, Connexions(paires)};
}

// The reordering passes done literally: neighbourhoods with
// every repeat, keys as reals, one selection scan per number, the profile
// from the connections.
std::vector<std::int32_t> Passes_litterales(std::int32_t n, const TConnexions& connexions,
                                            std::vector<std::int32_t> p) {
  std::vector<std::vector<std::int32_t>> voisinage(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) voisinage[static_cast<std::size_t>(i)] = {i};
  for (std::int32_t k = 1; k <= connexions.nombre; ++k) {
    const TConnexion* c = connexions.Connexion(k);
    if (c->noeud_1 < 1 || c->noeud_1 > n || c->noeud_2 < 1 || c->noeud_2 > n) continue;
    voisinage[static_cast<std::size_t>(c->noeud_1 - 1)].push_back(c->noeud_2 - 1);
    voisinage[static_cast<std::size_t>(c->noeud_2 - 1)].push_back(c->noeud_1 - 1);
  }
  std::vector<std::int32_t> tailles;
  for (const auto& v : voisinage) tailles.push_back(static_cast<std::int32_t>(v.size()));
  std::vector<std::int32_t> meilleure = p;
  std::int64_t meilleur = Profil_numerotation(n, connexions, p.data());
  int compteur = 0;
  enum { extremes, moyenne, somme };
  auto reordonner = [&](int cle) {
    std::vector<double> cles;
    for (const auto& v : voisinage) {
      std::int64_t plus_petit = n, plus_grand = 0, total = 0;
      for (std::int32_t q : v) {
        const std::int32_t numero = p[static_cast<std::size_t>(q)];
        plus_petit = std::min<std::int64_t>(plus_petit, numero);
        plus_grand = std::max<std::int64_t>(plus_grand, numero);
        total += numero;
      }
      cles.push_back(cle == extremes  ? static_cast<double>(plus_petit + plus_grand)
                     : cle == moyenne ? static_cast<double>(total) / static_cast<double>(v.size())
                                      : static_cast<double>(total));
    }
    const std::vector<std::int32_t> nouvelle = Balayage(cles, tailles, cle == somme);
    const std::int64_t profil = Profil_numerotation(n, connexions, nouvelle.data());
    if (profil > meilleur) {
      p = meilleure;
    } else {
      meilleur = profil;
      meilleure = p = nouvelle;
    }
  };
  auto serie = [&](bool famille_b) {
    std::int64_t h1 = 0, h2 = 0, h3 = meilleur;
    do {
      ++compteur;
      reordonner(famille_b ? somme : extremes);
      reordonner(moyenne);
      h1 = h2;
      h2 = h3;
      h3 = meilleur;
    } while (compteur < 30 && !(h1 == h2 && h2 == h3));
  };
  serie(false);
  if (compteur < 30) serie(true);
  if (compteur < 30) serie(false);
  return meilleure;
}

}  // namespace

TEST(Renumerotation, Chaine_mal_numerotee_devient_1_4_2_5_3) {
  auto c = Connexions({{1, 3}, {3, 5}, {5, 2}, {2, 4}});
  TEntiers p = Numerotation({1, 2, 3, 4, 5});
  EXPECT_EQ(Profil_numerotation(5, *c, p.Donnees()), 7);
  ASSERT_TRUE(Renumeroter_noeuds(5, *c, p));
  EXPECT_EQ(Valeurs(p, 5), (std::vector<std::int32_t>{1, 4, 2, 5, 3}));
  EXPECT_EQ(Profil_numerotation(5, *c, p.Donnees()), 4);
}

TEST(Renumerotation, Chaine_deja_bonne_et_noeud_seul_restent) {
  auto c = Connexions({{1, 2}, {2, 3}, {3, 4}, {4, 5}});
  TEntiers p = Numerotation({1, 2, 3, 4, 5});
  ASSERT_TRUE(Renumeroter_noeuds(5, *c, p));
  EXPECT_EQ(Valeurs(p, 5), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  TConnexions aucune;
  TEntiers seul = Numerotation({1});
  EXPECT_EQ(Profil_numerotation(1, aucune, seul.Donnees()), 0);
  ASSERT_TRUE(Renumeroter_noeuds(1, aucune, seul));
  EXPECT_EQ(seul.Valeur(1), 1);
}

TEST(Renumerotation, Erreur_globale_laisse_la_numerotation) {
  auto c = Connexions({{1, 3}, {3, 5}, {5, 2}, {2, 4}});
  TEntiers p = Numerotation({1, 2, 3, 4, 5});
  Erreur_globale = true;
  EXPECT_FALSE(Renumeroter_noeuds(5, *c, p));
  Erreur_globale = false;
  EXPECT_EQ(Valeurs(p, 5), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
}

TEST(Renumerotation, Tri_par_cle_donne_le_choix_du_balayage) {
  std::mt19937 alea(7);
  std::uniform_int_distribution<int> somme(1, 60), taille(1, 6);
  // Means of small integers repeat and round up or down in single
  // precision; a few values sit within one float step of each other.
  for (int essai = 0; essai < 200; ++essai) {
    const std::size_t n = 1 + static_cast<std::size_t>(essai % 40);
    std::vector<double> moyennes(n), sommes(n);
    std::vector<std::int32_t> tailles(n);
    for (std::size_t i = 0; i < n; ++i) {
      tailles[i] = taille(alea);
      sommes[i] = somme(alea);
      moyennes[i] = sommes[i] / tailles[i];
      if (i % 7 == 3) moyennes[i] = std::nextafter(moyennes[i - 1], 1e9);
      if (i % 11 == 5) moyennes[i] = 0.1;
    }
    for (const auto& [cles, reference] :
         {std::pair{moyennes, false}, std::pair{sommes, false}, std::pair{sommes, true}}) {
      std::vector<std::int32_t> numero(n);
      Numeroter_par_cle(static_cast<std::int32_t>(n), cles.data(), tailles.data(), reference, numero.data());
      ASSERT_EQ(numero, Balayage(cles, tailles, reference)) << essai << " " << reference;
    }
  }
}

TEST(Renumerotation, Jamais_au_dessus_de_cuthill_mckee_inverse) {
  std::mt19937 alea(2024);
  for (int essai = 0; essai < 12; ++essai) {
    Graphe g = Graphe_aleatoire(alea, 4 + essai, 3 + essai % 5);
    TEntiers p(g.n);
    for (std::int32_t i = 1; i <= g.n; ++i) p.Ajouter(i);
    const std::int64_t depart = Profil_numerotation(g.n, *g.connexions, p.Donnees());
    ASSERT_TRUE(Renumeroter_noeuds(g.n, *g.connexions, p));
    std::vector<std::int32_t> rcm(static_cast<std::size_t>(g.n));
    Numeroter_cuthill_mckee_inverse(g.n, *g.connexions, rcm.data());
    const std::int64_t obtenu = Profil_numerotation(g.n, *g.connexions, p.Donnees());
    EXPECT_LE(obtenu, Profil_numerotation(g.n, *g.connexions, rcm.data())) << essai;
    EXPECT_LE(obtenu, depart);
    // Both are permutations.
    std::set<std::int32_t> vus(p.Donnees(), p.Donnees() + g.n);
    EXPECT_EQ(vus.size(), static_cast<std::size_t>(g.n));
    EXPECT_EQ(*vus.begin(), 1);
    EXPECT_EQ(*vus.rbegin(), g.n);
    std::set<std::int32_t> vus_rcm(rcm.begin(), rcm.end());
    EXPECT_EQ(vus_rcm.size(), static_cast<std::size_t>(g.n));
  }
}

TEST(Renumerotation, Donne_les_passes_litterales_ou_cuthill_mckee_inverse_ou_sloan_si_meilleur) {
  // Shuffled graphs change every number from pass to pass; graphs numbered
  // row by row settle, a few numbers changing, or none; sparse graphs end
  // on the second family and refuse some orders; repeated and out-of-range
  // connections, and starts reversed or at random.
  std::mt19937 alea(57);
  int sloan_meilleur = 0;
  for (int essai = 0; essai < 96; ++essai) {
    Graphe g = essai < 24 ? Graphe_aleatoire(alea, 5 + essai % 9, 4 + essai % 7 + essai / 3, essai % 3 != 0)
                          : Graphe_epars(alea, 6 + essai % 55, (essai % 5) * (6 + essai % 55) / 2 + 3);
    if (essai % 4 == 1) {
      g.connexions->Ajouter(new TConnexion(1, 2));
      g.connexions->Ajouter(new TConnexion(g.n, g.n + 1));
      g.connexions->Ajouter(new TConnexion(3, 3));
    }
    std::vector<std::int32_t> depart(static_cast<std::size_t>(g.n));
    std::iota(depart.begin(), depart.end(), 1);
    if (essai % 6 == 2) std::reverse(depart.begin(), depart.end());
    if (essai % 6 == 4) std::shuffle(depart.begin(), depart.end(), alea);
    std::vector<std::int32_t> attendu = Passes_litterales(g.n, *g.connexions, depart);
    std::vector<std::int32_t> rcm(static_cast<std::size_t>(g.n));
    Numeroter_cuthill_mckee_inverse(g.n, *g.connexions, rcm.data());
    if (Profil_numerotation(g.n, *g.connexions, rcm.data()) < Profil_numerotation(g.n, *g.connexions, attendu.data()))
      attendu = rcm;
    std::vector<std::int32_t> sloan(static_cast<std::size_t>(g.n));
    Numeroter_sloan(g.n, *g.connexions, sloan.data());
    if (Profil_numerotation(g.n, *g.connexions, sloan.data()) <
        Profil_numerotation(g.n, *g.connexions, attendu.data())) {
      attendu = sloan;
      ++sloan_meilleur;
    }
    TEntiers p = Numerotation(depart);
    ASSERT_TRUE(Renumeroter_noeuds(g.n, *g.connexions, p));
    EXPECT_EQ(Valeurs(p, g.n), attendu) << essai;
  }
  std::printf("Sloan's ordering strictly better in %d of 96 graphs\n", sloan_meilleur);
}

TEST(Renumerotation, Depart_hors_des_numeros_1_a_n_donne_une_permutation) {
  // A number beyond n at the start: the keys leave the range the counting
  // sorts tabulate, and the first kept order is a permutation again.
  auto c = Connexions({{1, 3}, {3, 5}, {5, 2}, {2, 4}});
  TEntiers p = Numerotation({1, 2, 3, 4, 50});
  ASSERT_TRUE(Renumeroter_noeuds(5, *c, p));
  std::vector<std::int32_t> tries = Valeurs(p, 5);
  std::sort(tries.begin(), tries.end());
  EXPECT_EQ(tries, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Profil_numerotation(5, *c, p.Donnees()), 4);
}

TEST(Renumerotation, Cuthill_mckee_inverse_du_manuel_quelle_que_soit_la_numerotation_des_noeuds) {
  // A 3 x 3 grid (nodes 1-9 row by row, each linked right then down) and
  // a path 10-11-12. Worked by hand: from node 1, the corner 9 of the last
  // level goes no deeper, so the walk starts there; neighbours by degree,
  // equal degrees in the connections' order: 9 6 8 3 5 7 2 4 1, then the
  // path from its far end 12; numbers reversed. Profile 19 + 2.
  const std::vector<std::pair<int, int>> paires = {{1, 2}, {1, 4}, {2, 3}, {2, 5}, {3, 6}, {4, 5},   {4, 7},
                                                   {5, 6}, {5, 8}, {6, 9}, {7, 8}, {8, 9}, {10, 11}, {11, 12}};
  const std::vector<std::int32_t> attendu = {4, 6, 9, 5, 8, 11, 7, 10, 12, 1, 2, 3};
  // Relabelled nodes keep the connections' order; 1 and 10 stay the
  // lowest of their parts, so the walks start alike.
  std::mt19937 alea(19);
  for (int essai = 0; essai < 6; ++essai) {
    std::vector<std::int32_t> nom(13);
    std::iota(nom.begin(), nom.end(), 0);
    if (essai > 0) {
      std::shuffle(nom.begin() + 2, nom.begin() + 10, alea);
      std::shuffle(nom.begin() + 11, nom.end(), alea);
    }
    std::vector<std::pair<int, int>> renommees;
    for (const auto& [a, b] : paires)
      renommees.push_back({nom[static_cast<std::size_t>(a)], nom[static_cast<std::size_t>(b)]});
    auto c = Connexions(renommees);
    std::vector<std::int32_t> numero(12);
    Numeroter_cuthill_mckee_inverse(12, *c, numero.data());
    for (std::int32_t i = 1; i <= 12; ++i)
      EXPECT_EQ(numero[static_cast<std::size_t>(nom[static_cast<std::size_t>(i)] - 1)],
                attendu[static_cast<std::size_t>(i - 1)])
          << essai << " node " << i;
    EXPECT_EQ(Profil_numerotation(12, *c, numero.data()), 21) << essai;
  }
}
