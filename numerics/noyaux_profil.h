// Inner kernels of the skyline factorisation and solutions. The grouping of
// each sum depends only on its length, never on the buffer's address, so a
// column reduces to the same bits whatever block holds it.
#pragma once

#include <algorithm>
#include <cstdint>

// Built for AVX2 as well when the compiler can: the eight partial sums are
// the same lanes at either width, so the bits do not change.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
inline double
Produit_scalaire(const double* a, const double* b, int64_t n) {
  double s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
  int64_t i = 0;
  for (; i + 8 <= n; i += 8) {
    s0 += a[i] * b[i];
    s1 += a[i + 1] * b[i + 1];
    s2 += a[i + 2] * b[i + 2];
    s3 += a[i + 3] * b[i + 3];
    s4 += a[i + 4] * b[i + 4];
    s5 += a[i + 5] * b[i + 5];
    s6 += a[i + 6] * b[i + 6];
    s7 += a[i + 7] * b[i + 7];
  }
  for (; i < n; ++i) s0 += a[i] * b[i];
  return ((s0 + s4) + (s1 + s5)) + ((s2 + s6) + (s3 + s7));
}

// y := y - a x over n terms.
inline void Retrancher_multiple(double* y, const double* x, double a, int64_t n) {
  for (int64_t i = 0; i < n; ++i) y[i] -= a * x[i];
}

// y := y + a x over n terms.
inline void Ajouter_multiple(double* y, const double* x, double a, int64_t n) {
  for (int64_t i = 0; i < n; ++i) y[i] += a * x[i];
}

// Sum of x[m] y[m] over the rows m0..m1 - 1, the reduction's own grouping:
// each product goes to lane m mod 8 in increasing m, and the lanes are added
// in a fixed tree. The lanes follow the row numbers, not the buffer, so the
// sum is the same whatever block or thread computes it.
inline double Produit_lignes(const double* x, const double* y, int32_t m0, int32_t m1) {
  double s[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  int32_t m = m0;
  for (; m < m1 && (m & 7) != 0; ++m) s[m & 7] += x[m] * y[m];
  for (; m + 8 <= m1; m += 8)
    for (int l = 0; l < 8; ++l) s[l] += x[m + l] * y[m + l];
  for (; m < m1; ++m) s[m & 7] += x[m] * y[m];
  return ((s[0] + s[4]) + (s[1] + s[5])) + ((s[2] + s[6]) + (s[3] + s[7]));
}

// The reduction's sum for row r over the rows m0..r - 1: the rows below
// r's group of four (rows 4k..4k + 3) by lanes, as Produit_lignes, then
// those of its own group one by one. A tile of rows inside one group thus
// shares its loads below the group and has the rows it makes final itself
// only in the short tail.
inline double Somme_reduction(const double* x, const double* y, int32_t m0, int32_t r) {
  const int32_t q = std::max(m0, r & ~3);
  double s = Produit_lignes(x, y, m0, q);
  for (int32_t m = q; m < r; ++m) s += x[m] * y[m];
  return s;
}

// Column reduction of the factorisation: for each column j of j1..j2 and
// each row r of r1..r2 inside j's profile and above its diagonal, in
// increasing r,
//   g[base[j] + r] -= Somme_reduction(u + base[r], g + base[j], m0, r)
// with m0 = max(top[r], top[j]). u holds the columns r1..r2, final; g holds
// the columns j1..j2 (u may be g when r2 < j1). The register-blocked form
// computes several of these sums from the same loaded terms, each in the
// very lanes and order of Somme_reduction, so both forms give the same bits.
void Reduire_colonnes(const double* u, int32_t r1, int32_t r2, double* g, int32_t j1, int32_t j2, const int32_t* top,
                      const int64_t* base);
void Reduire_colonnes_simple(const double* u, int32_t r1, int32_t r2, double* g, int32_t j1, int32_t j2,
                             const int32_t* top, const int64_t* base);

// The instruction sets the tiles are built for, in increasing order.
enum class TJeu_instructions { simple, avx2, avx512 };
TJeu_instructions Meilleur_jeu_instructions();
bool Jeu_disponible(TJeu_instructions jeu);
// The set Reduire_colonnes uses, the best one unless another was imposed;
// Imposer_jeu_instructions returns the one it replaces. Only between
// factorisations: a comparison of the sets or a benchmark.
TJeu_instructions Jeu_instructions();
TJeu_instructions Imposer_jeu_instructions(TJeu_instructions jeu);
const char* Nom_jeu_instructions(TJeu_instructions jeu);
// Reduire_colonnes with the tiles of a given set, available here.
void Reduire_colonnes_jeu(TJeu_instructions jeu, const double* u, int32_t r1, int32_t r2, double* g, int32_t j1,
                          int32_t j2, const int32_t* top, const int64_t* base);
