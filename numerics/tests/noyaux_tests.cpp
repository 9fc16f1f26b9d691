#include "numerics/noyaux_profil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// One block holding a whole skyline of N columns: top(j) and the buffer
// base of each column (1-based), random terms.
struct TProfil_test {
  std::vector<int32_t> top;
  std::vector<int64_t> base;
  std::vector<double> termes;

  explicit TProfil_test(const std::vector<int32_t>& hauteurs, unsigned graine = 7) {
    const int32_t N = static_cast<int32_t>(hauteurs.size());
    top.assign(static_cast<std::size_t>(N) + 1, 0);
    base.assign(static_cast<std::size_t>(N) + 1, 0);
    int64_t adresse = 0;
    for (int32_t j = 1; j <= N; ++j) {
      top[j] = j - hauteurs[j - 1];
      base[j] = adresse - top[j];
      adresse += hauteurs[j - 1];
    }
    std::mt19937 alea(graine);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    termes.resize(static_cast<std::size_t>(adresse));
    for (double& t : termes) t = u(alea);
  }
  int32_t N() const { return static_cast<int32_t>(top.size()) - 1; }
};

// Reduces columns j1..N by the rows 1..j1 - 1, plain in one call and
// blocked in calls cut before the rows of `coupes` (as a factorisation
// takes rows as they become final), and compares the bits.
void Comparer(const std::vector<int32_t>& hauteurs, int32_t j1, std::vector<int32_t> coupes = {}) {
  TProfil_test p(hauteurs);
  std::vector<double> simple = p.termes;
  Reduire_colonnes_simple(simple.data(), 1, j1 - 1, simple.data(), j1, p.N(), p.top.data(), p.base.data());
  EXPECT_NE(simple, p.termes);
  coupes.push_back(j1);
  // Every instruction set this machine has, the widest being the one used.
  for (TJeu_instructions jeu : {TJeu_instructions::simple, TJeu_instructions::avx2, TJeu_instructions::avx512}) {
    if (!Jeu_disponible(jeu)) continue;
    SCOPED_TRACE(static_cast<int>(jeu));
    std::vector<double> blocs = p.termes;
    int32_t debut = 1;
    for (int32_t coupe : coupes) {
      if (jeu == Meilleur_jeu_instructions())
        Reduire_colonnes(blocs.data(), debut, coupe - 1, blocs.data(), j1, p.N(), p.top.data(), p.base.data());
      else
        Reduire_colonnes_jeu(jeu, blocs.data(), debut, coupe - 1, blocs.data(), j1, p.N(), p.top.data(), p.base.data());
      debut = coupe;
    }
    EXPECT_EQ(std::memcmp(simple.data(), blocs.data(), simple.size() * sizeof(double)), 0);
  }
}

}  // namespace

TEST(Noyaux, Reduction_par_tuiles_donne_les_bits_de_la_forme_simple) {
  struct TCas {
    const char* nom;
    std::vector<int32_t> hauteurs;
    int32_t j1;
    std::vector<int32_t> coupes;
  } cas[] = {
      // Columns far longer than a tile, a full band.
      {"bande pleine",
       [] {
         std::vector<int32_t> h(120);
         for (int j = 0; j < 120; ++j) h[j] = std::min(j, 70);
         return h;
       }(),
       60,
       {}},
      // The same rows taken in pieces that start and end inside groups of
      // four rows and of eight lanes.
      {"bande pleine en morceaux",
       [] {
         std::vector<int32_t> h(120);
         for (int j = 0; j < 120; ++j) h[j] = std::min(j, 70);
         return h;
       }(),
       60,
       {3, 10, 11, 30, 47}},
      // Tops that jump from column to column, some columns with none.
      {"sommets irreguliers",
       [] {
         std::vector<int32_t> h(150);
         std::mt19937 alea(3);
         for (int j = 0; j < 150; ++j) h[j] = j == 0 ? 0 : static_cast<int32_t>(alea() % (std::min(j, 90) + 1));
         return h;
       }(),
       41,
       {}},
      // Columns of some hundred rows, longer than a slice, their tops
      // shared by the six freedoms of a node as in a frame, at every place
      // within a group of eight lanes; cut inside groups as well.
      {"colonnes longues par noeuds",
       [] {
         std::vector<int32_t> h(460);
         for (int i = 0; i < 460; ++i) {
           const int noeud = i / 6;
           h[i] = i + 1 - std::max(1, 6 * noeud + 1 - 250 - (noeud * 7) % 37);
         }
         return h;
       }(),
       300,
       {121, 254, 299}},
      // Fewer columns and rows than one tile.
      {"plus petit qu'une tuile", {0, 1, 2}, 3, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Comparer(c.hauteurs, c.j1, c.coupes);
  }
}
