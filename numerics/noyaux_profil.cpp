#include "numerics/noyaux_profil.h"

// Each product and each sum rounded apart, whatever the instruction set: a
// fused multiply-add would change the bits.
#pragma GCC optimize("fp-contract=off")

#include <algorithm>
#include <climits>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#include <immintrin.h>
#define KELM_TUILES_AVX512 1
#endif

namespace {

// One row r of column j: the plain form.
inline void Reduire_terme(const double* u, double* g, int32_t r, int32_t j, const int32_t* top,
                          const int64_t* base) {
  const int32_t m0 = std::max(top[r], top[j]);
  g[base[j] + r] -= Produit_scalaire(u + (base[r] + m0), g + (base[j] + m0), r - m0);
}

using Fonction_tuile = void (*)(const double*, double*, int32_t, int32_t, int, int, const int32_t*,
                                const int64_t*);

// A tile without wide registers: the plain form, row by row.
void Tuile_simple(const double* u, double* g, int32_t r, int32_t j, int lignes, int colonnes,
                  const int32_t* top, const int64_t* base) {
  for (int c = 0; c < colonnes; ++c)
    for (int a = 0; a < lignes; ++a) Reduire_terme(u, g, r + a, j + c, top, base);
}

#ifdef KELM_TUILES_AVX512
#pragma GCC push_options
#pragma GCC target("avx512f")
// Lanes k.. of eight.
inline __mmask8 Voies_depuis(int32_t k) {
  if (k <= 0) return 0xFF;
  if (k >= 8) return 0;
  return static_cast<__mmask8>(0xFF << k);
}

// R rows r..r + R - 1 (columns of u) by C columns j..j + C - 1 of g, every
// row inside every column's profile and above j. The sum of each pair keeps
// Produit_scalaire's eight lanes counted from its own first row m0: the
// wide registers load rows from a common origin, so a pair's lanes sit
// rotated in its register, and are read back in their own order. Its terms
// below r (all final) go through the registers while it is in whole groups
// of eight; the rest, rows r.. inside the tile and the short tail, follow
// one by one in the same order as the plain form.
template <int R, int C>
void Tuile_avx512(const double* u, double* g, int32_t r, int32_t j, const int32_t* top, const int64_t* base) {
  const double* pu[R];
  double* pg[C];
  int32_t tu[R], tg[C], m0[R][C], fin[R][C], groupes[R][C];
  for (int a = 0; a < R; ++a) pu[a] = u + base[r + a], tu[a] = top[r + a];
  for (int c = 0; c < C; ++c) pg[c] = g + base[j + c], tg[c] = top[j + c];
  int32_t bas = INT_MAX, haut = INT_MIN, debut_plein = INT_MIN, fin_plein = INT_MAX;
  for (int a = 0; a < R; ++a)
    for (int c = 0; c < C; ++c) {
      const int32_t m = std::max(tu[a], tg[c]);
      const int32_t n = r + a - m;
      m0[a][c] = m;
      groupes[a][c] = m + (n & ~7);  // end of the whole groups of eight
      fin[a][c] = std::max(m, std::min(groupes[a][c], r));
      if (fin[a][c] > m) {
        bas = std::min(bas, m);
        haut = std::max(haut, fin[a][c]);
        debut_plein = std::max(debut_plein, m);
        fin_plein = std::min(fin_plein, fin[a][c]);
      } else {
        fin_plein = INT_MIN;  // a pair without registers: every step masked
      }
    }
  __m512d somme[R][C];
  for (int a = 0; a < R; ++a)
    for (int c = 0; c < C; ++c) somme[a][c] = _mm512_setzero_pd();
  int32_t origine = 0;
  if (haut > bas) {
    origine = haut - 8 * ((haut - bas + 7) / 8);
    auto pas_masque = [&](int32_t s) {
      __m512d vu[R], vg[C];
      for (int a = 0; a < R; ++a) vu[a] = _mm512_maskz_loadu_pd(Voies_depuis(tu[a] - s), pu[a] + s);
      for (int c = 0; c < C; ++c) vg[c] = _mm512_maskz_loadu_pd(Voies_depuis(tg[c] - s), pg[c] + s);
      for (int a = 0; a < R; ++a)
        for (int c = 0; c < C; ++c) {
          const __mmask8 k = Voies_depuis(m0[a][c] - s) & static_cast<__mmask8>(~Voies_depuis(fin[a][c] - s));
          somme[a][c] = _mm512_mask_add_pd(somme[a][c], k, somme[a][c], _mm512_mul_pd(vu[a], vg[c]));
        }
    };
    int32_t s = origine;
    for (; s < haut && !(s >= debut_plein && s + 8 <= fin_plein); s += 8) pas_masque(s);
    for (; s + 8 <= fin_plein; s += 8) {
      __m512d vg[C];
      for (int c = 0; c < C; ++c) vg[c] = _mm512_loadu_pd(pg[c] + s);
      for (int a = 0; a < R; ++a) {
        const __m512d vu = _mm512_loadu_pd(pu[a] + s);
        for (int c = 0; c < C; ++c) somme[a][c] = _mm512_add_pd(somme[a][c], _mm512_mul_pd(vu, vg[c]));
      }
    }
    for (; s < haut; s += 8) pas_masque(s);
  }
  for (int c = 0; c < C; ++c)
    for (int a = 0; a < R; ++a) {
      double voies[8], v[8];
      _mm512_storeu_pd(voies, somme[a][c]);
      const int32_t rotation = (origine - m0[a][c]) & 7;
      for (int l = 0; l < 8; ++l) v[(rotation + l) & 7] = voies[l];
      const int32_t m_0 = m0[a][c], g8 = groupes[a][c];
      const double* x = pu[a];
      const double* y = pg[c];
      for (int32_t m = fin[a][c]; m < r + a; ++m) {
        const double t = x[m] * y[m];
        if (m < g8) v[(m - m_0) & 7] += t;
        else v[0] += t;
      }
      pg[c][r + a] -= ((v[0] + v[4]) + (v[1] + v[5])) + ((v[2] + v[6]) + (v[3] + v[7]));
    }
}

#pragma GCC pop_options

template <int R, int C>
void Tuile_fixe(const double* u, double* g, int32_t r, int32_t j, const int32_t* top, const int64_t* base) {
  Tuile_avx512<R, C>(u, g, r, j, top, base);
}

using Tuile_dimensionnee = void (*)(const double*, double*, int32_t, int32_t, const int32_t*, const int64_t*);

template <int R>
constexpr Tuile_dimensionnee tuiles_ligne[4] = {Tuile_fixe<R, 1>, Tuile_fixe<R, 2>, Tuile_fixe<R, 3>,
                                                Tuile_fixe<R, 4>};

void Tuile_large(const double* u, double* g, int32_t r, int32_t j, int lignes, int colonnes,
                 const int32_t* top, const int64_t* base) {
  static constexpr const Tuile_dimensionnee* table[4] = {tuiles_ligne<1>, tuiles_ligne<2>, tuiles_ligne<3>,
                                                         tuiles_ligne<4>};
  table[lignes - 1][colonnes - 1](u, g, r, j, top, base);
}
#endif

Fonction_tuile Choisir_tuile() {
#ifdef KELM_TUILES_AVX512
  __builtin_cpu_init();  // may run before the library's own initialisation
  if (__builtin_cpu_supports("avx512f")) return Tuile_large;
#endif
  return Tuile_simple;
}

const Fonction_tuile tuile = Choisir_tuile();

constexpr int largeur_tuile = 4;

}  // namespace

void Reduire_colonnes_simple(const double* u, int32_t r1, int32_t r2, double* g, int32_t j1, int32_t j2,
                             const int32_t* top, const int64_t* base) {
  for (int32_t j = j1; j <= j2; ++j) {
    const int32_t fin = std::min(j - 1, r2);
    for (int32_t r = std::max(top[j] + 1, r1); r <= fin; ++r) Reduire_terme(u, g, r, j, top, base);
  }
}

void Reduire_colonnes(const double* u, int32_t r1, int32_t r2, double* g, int32_t j1, int32_t j2,
                      const int32_t* top, const int64_t* base) {
  for (int32_t j = j1; j <= j2; j += largeur_tuile) {
    const int colonnes = static_cast<int>(std::min<int32_t>(largeur_tuile, j2 - j + 1));
    int32_t debut[largeur_tuile], fin[largeur_tuile];
    int32_t commun_debut = INT_MIN, commun_fin = INT_MAX;
    for (int c = 0; c < colonnes; ++c) {
      debut[c] = std::max(top[j + c] + 1, r1);
      fin[c] = std::min(j + c - 1, r2);
      commun_debut = std::max(commun_debut, debut[c]);
      commun_fin = std::min(commun_fin, fin[c]);
    }
    if (commun_debut > commun_fin) {
      Reduire_colonnes_simple(u, r1, r2, g, j, j + colonnes - 1, top, base);
      continue;
    }
    // Each column takes its rows in increasing order: its own rows above
    // the common ones, the common rows by tiles, then its own below.
    for (int c = 0; c < colonnes; ++c)
      for (int32_t r = debut[c]; r < commun_debut; ++r) Reduire_terme(u, g, r, j + c, top, base);
    for (int32_t r = commun_debut; r <= commun_fin; r += largeur_tuile)
      tuile(u, g, r, j, static_cast<int>(std::min<int32_t>(largeur_tuile, commun_fin - r + 1)), colonnes, top,
            base);
    for (int c = 0; c < colonnes; ++c)
      for (int32_t r = commun_fin + 1; r <= fin[c]; ++r) Reduire_terme(u, g, r, j + c, top, base);
  }
}
