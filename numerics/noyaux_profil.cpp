#include "numerics/noyaux_profil.h"

// Each product and each sum rounded apart, whatever the instruction set: a
// fused multiply-add would change the bits.
#if defined(__clang__)
#pragma clang fp contract(off)
#else
#pragma GCC optimize("fp-contract=off")
#endif

#include <algorithm>
#include <atomic>
#include <climits>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#include <immintrin.h>
#define KELM_TUILES_AVX512 1
#endif

namespace {

// One row r of column j: the plain form.
inline void Reduire_terme(const double* u, double* g, int32_t r, int32_t j, const int32_t* top, const int64_t* base) {
  const int32_t m0 = std::max(top[r], top[j]);
  g[base[j] + r] -= Somme_reduction(u + base[r], g + base[j], m0, r);
}

// The end of a tile's sum t for the row ligne: the rows of its own group
// below it one by one, as Somme_reduction takes them; then its term reduced.
inline void Finir_somme(double t, const double* x, double* y, int32_t groupe, int32_t debut, int32_t ligne) {
#pragma GCC unroll 3
  for (int32_t m = groupe; m < groupe + 3; ++m)  // at most the three rows of the group below the row
    if (m >= debut && m < ligne) t += x[m] * y[m];
  y[ligne] -= t;
}

using Fonction_tuile = void (*)(const double*, double*, int32_t, int32_t, int, int, const int32_t*, const int64_t*);

// A tile without wide registers: the plain form, row by row.
void Tuile_simple(const double* u, double* g, int32_t r, int32_t j, int lignes, int colonnes, const int32_t* top,
                  const int64_t* base) {
  for (int a = 0; a < lignes; ++a)
    for (int c = 0; c < colonnes; ++c) Reduire_terme(u, g, r + a, j + c, top, base);
}

#ifdef KELM_TUILES_AVX512
// Lanes k.. of eight, as bits.
inline unsigned Voies_depuis(int32_t k) { return (0xFFu << std::clamp(k, 0, 8)) & 0xFFu; }

// N consecutive columns k..k + N - 1 of a buffer: where each starts, its
// top, and the least and greatest top.
template <int N, class T>
struct TColonnes_tuile {
  T* p[N];
  int32_t t[N];
  int32_t premier = INT_MAX, dernier = INT_MIN;
};
template <int N, class T>
__attribute__((always_inline)) inline TColonnes_tuile<N, T> Colonnes_tuile(T* buffer, int32_t k, const int32_t* top,
                                                                           const int64_t* base) {
  TColonnes_tuile<N, T> c;
#pragma GCC unroll 16
  for (int i = 0; i < N; ++i) {
    c.p[i] = buffer + base[k + i];
    c.t[i] = top[k + i];
    c.premier = std::min(c.premier, c.t[i]);
    c.dernier = std::max(c.dernier, c.t[i]);
  }
  return c;
}

#pragma GCC push_options
#pragma GCC target("avx512f")

// Produit_lignes's tree for eight registers at once, the sums in one
// register: given the registers in the order 0 2 1 3 4 6 5 7, the sums come
// out in the order 0..7. The full masks only spare the compiler's idea of
// an undefined source.
inline __m512d Sommes_voies(const __m512d* v) {
  __m512d t[4];
#pragma GCC unroll 16
  for (int k = 0; k < 4; ++k) {  // l + (l + 4), two registers in one
    const __m512d a = v[2 * k], b = v[2 * k + 1];
    t[k] =
        _mm512_add_pd(_mm512_mask_shuffle_f64x2(a, 0xFF, a, b, 0x44), _mm512_mask_shuffle_f64x2(a, 0xFF, a, b, 0xEE));
  }
  __m512d z[2];
#pragma GCC unroll 16
  for (int k = 0; k < 2; ++k) {  // (l + (l + 4)) + (l + 1 + (l + 5)) for l = 0 and 2
    const __m512d x = t[2 * k], y = t[2 * k + 1];
    z[k] = _mm512_add_pd(_mm512_mask_unpacklo_pd(x, 0xFF, x, y), _mm512_mask_unpackhi_pd(x, 0xFF, x, y));
  }
  return _mm512_add_pd(_mm512_mask_shuffle_f64x2(z[0], 0xFF, z[0], z[1], 0x88),
                       _mm512_mask_shuffle_f64x2(z[0], 0xFF, z[0], z[1], 0xDD));
}

// R rows r..r + R - 1 (columns of u), inside one group of four, by C
// columns j..j + C - 1 of g, every row inside every column's profile and
// above j. A register's lane l holds the rows m with m mod 8 = l, as in
// Produit_lignes, so all the pairs share the loads of the rows below the
// group, masked where a pair's profile starts. The rows of the group follow
// one by one: those the tile makes final itself, one after the other.
template <int R, int C>
void Tuile_avx512(const double* u, double* g, int32_t r, int32_t j, const int32_t* top, const int64_t* base) {
  const TColonnes_tuile<R, const double> lignes = Colonnes_tuile<R>(u, r, top, base);
  const TColonnes_tuile<C, double> colonnes = Colonnes_tuile<C>(g, j, top, base);
  const double* const* pu = lignes.p;
  double* const* pg = colonnes.p;
  const int32_t *tu = lignes.t, *tg = colonnes.t;
  const int32_t groupe = r & ~3;
  // The first row of any pair, and the row from which every pair has begun.
  const int32_t premier = std::max(lignes.premier, colonnes.premier),
                dernier = std::max(lignes.dernier, colonnes.dernier);
  constexpr int paires = ((R * C + 7) / 8) * 8;
  __m512d somme[paires];
#pragma GCC unroll 16
  for (int p = 0; p < paires; ++p) somme[p] = _mm512_setzero_pd();
  // One loop, so that the sums stay in registers: the steps where a pair's
  // profile starts or the group begins are masked, the others are not.
  for (int32_t s = premier & ~7; s < groupe; s += 8) {
    if (s >= dernier && s + 8 <= groupe) {
      __m512d vg[C];
#pragma GCC unroll 16
      for (int c = 0; c < C; ++c) vg[c] = _mm512_loadu_pd(pg[c] + s);
#pragma GCC unroll 16
      for (int a = 0; a < R; ++a) {
        const __m512d vu = _mm512_loadu_pd(pu[a] + s);
#pragma GCC unroll 16
        for (int c = 0; c < C; ++c) somme[a * C + c] = _mm512_add_pd(somme[a * C + c], _mm512_mul_pd(vu, vg[c]));
      }
    } else {
      const __mmask8 avant = static_cast<__mmask8>(~Voies_depuis(groupe - s));  // rows below the group
      __m512d vu[R], vg[C];
      __mmask8 ku[R], kg[C];
#pragma GCC unroll 16
      for (int a = 0; a < R; ++a) {
        ku[a] = static_cast<__mmask8>(Voies_depuis(tu[a] - s) & avant);
        vu[a] = _mm512_maskz_loadu_pd(ku[a], pu[a] + s);
      }
#pragma GCC unroll 16
      for (int c = 0; c < C; ++c) {
        kg[c] = static_cast<__mmask8>(Voies_depuis(tg[c] - s) & avant);
        vg[c] = _mm512_maskz_loadu_pd(kg[c], pg[c] + s);
      }
#pragma GCC unroll 16
      for (int a = 0; a < R; ++a)
#pragma GCC unroll 16
        for (int c = 0; c < C; ++c)
          somme[a * C + c] =
              _mm512_mask_add_pd(somme[a * C + c], ku[a] & kg[c], somme[a * C + c], _mm512_mul_pd(vu[a], vg[c]));
    }
  }
  alignas(64) double sommes[paires];
#pragma GCC unroll 16
  for (int p = 0; p < paires; p += 8) {
    const __m512d v[8] = {somme[p],     somme[p + 2], somme[p + 1], somme[p + 3],
                          somme[p + 4], somme[p + 6], somme[p + 5], somme[p + 7]};
    _mm512_store_pd(sommes + p, Sommes_voies(v));
  }
#pragma GCC unroll 16
  for (int a = 0; a < R; ++a)
#pragma GCC unroll 16
    for (int c = 0; c < C; ++c) {
      Finir_somme(sommes[a * C + c], pu[a], pg[c], groupe, std::max({groupe, tu[a], tg[c]}), r + a);
    }
}

#pragma GCC pop_options

using Tuile_dimensionnee = void (*)(const double*, double*, int32_t, int32_t, const int32_t*, const int64_t*);

template <int R>
constexpr Tuile_dimensionnee tuiles_ligne[4] = {Tuile_avx512<R, 1>, Tuile_avx512<R, 2>, Tuile_avx512<R, 3>,
                                                Tuile_avx512<R, 4>};

void Tuile_large(const double* u, double* g, int32_t r, int32_t j, int lignes, int colonnes, const int32_t* top,
                 const int64_t* base) {
  static constexpr const Tuile_dimensionnee* table[4] = {tuiles_ligne<1>, tuiles_ligne<2>, tuiles_ligne<3>,
                                                         tuiles_ligne<4>};
  table[lignes - 1][colonnes - 1](u, g, r, j, top, base);
}

#pragma GCC push_options
#pragma GCC target("avx2")
// The same tiles on four-wide registers: a pair's eight lanes in two of
// them, the masks turned into lane selections. Each eight rows go in two
// halves, lanes 0-3 then 4-7: a half holds R C sums, the C columns' terms
// and one row's, which for three rows by two columns is the sixteen
// registers, each load serving two or three products.
// Lane selections of four lanes, by their bits.
struct TSelections {
  alignas(32) int64_t voies[16][4];
  constexpr TSelections() : voies{} {
    for (unsigned v = 0; v < 16; ++v)
      for (unsigned l = 0; l < 4; ++l) voies[v][l] = (v >> l) & 1u ? -1 : 0;
  }
};
constexpr TSelections selections;
inline __m256d Selection(unsigned voies) {
  return _mm256_castsi256_pd(_mm256_load_si256(reinterpret_cast<const __m256i*>(selections.voies[voies & 15u])));
}
// A loaded term held in its register: left alone, the compiler loads it
// again from memory for each of its products, twice the loads a step needs.
inline __m256d Tenir(__m256d v) {
  asm("" : "+x"(v));
  return v;
}
inline __m256d Charger_voies(const double* p, unsigned voies) {
  return _mm256_maskload_pd(p, _mm256_castpd_si256(Selection(voies)));
}

// R rows by C columns, as Tuile_avx512; somme[2 p] holds pair p's lanes
// 0-3, somme[2 p + 1] its lanes 4-7.
template <int R, int C>
void Tuile_avx2_rc(const double* u, double* g, int32_t r, int32_t j, const int32_t* top, const int64_t* base) {
  const TColonnes_tuile<R, const double> lignes = Colonnes_tuile<R>(u, r, top, base);
  const TColonnes_tuile<C, double> colonnes = Colonnes_tuile<C>(g, j, top, base);
  const double* const* pu = lignes.p;
  double* const* pg = colonnes.p;
  const int32_t *tu = lignes.t, *tg = colonnes.t;
  const int32_t groupe = r & ~3;
  const int32_t premier = std::max(lignes.premier, colonnes.premier),
                dernier = std::max(lignes.dernier, colonnes.dernier);
  __m256d somme[2 * R * C];
#pragma GCC unroll 32
  for (int p = 0; p < 2 * R * C; ++p) somme[p] = _mm256_setzero_pd();
  int32_t s = premier & ~7;
  // The masked steps: where a pair's profile starts.
  for (; s < groupe && (s < dernier || s + 8 > groupe); s += 8) {
    const unsigned avant = ~Voies_depuis(groupe - s) & 0xFFu;  // rows below the group
    unsigned ku[R], kg[C];
#pragma GCC unroll 16
    for (int a = 0; a < R; ++a) ku[a] = Voies_depuis(tu[a] - s) & avant;
#pragma GCC unroll 16
    for (int c = 0; c < C; ++c) kg[c] = Voies_depuis(tg[c] - s) & avant;
#pragma GCC unroll 2
    for (int h = 0; h < 2; ++h) {
      __m256d vg[C];
#pragma GCC unroll 16
      for (int c = 0; c < C; ++c) vg[c] = Charger_voies(pg[c] + s + 4 * h, kg[c] >> (4 * h));
#pragma GCC unroll 16
      for (int a = 0; a < R; ++a) {
        const __m256d vu = Charger_voies(pu[a] + s + 4 * h, ku[a] >> (4 * h));
#pragma GCC unroll 16
        for (int c = 0; c < C; ++c) {
          __m256d& t = somme[2 * (a * C + c) + h];
          t = _mm256_blendv_pd(t, _mm256_add_pd(t, _mm256_mul_pd(vu, vg[c])), Selection((ku[a] & kg[c]) >> (4 * h)));
        }
      }
    }
  }
  // The steps every pair takes whole, then the group's own masked step.
  for (; s + 8 <= groupe; s += 8) {
    for (int c = 0; c < C; ++c) _mm_prefetch(reinterpret_cast<const char*>(pg[c] + s + 64), _MM_HINT_T0);
#pragma GCC unroll 2
    for (int h = 0; h < 2; ++h) {
      __m256d vg[C];
#pragma GCC unroll 16
      for (int c = 0; c < C; ++c) vg[c] = Tenir(_mm256_loadu_pd(pg[c] + s + 4 * h));
#pragma GCC unroll 16
      for (int a = 0; a < R; ++a) {
        const __m256d vu = Tenir(_mm256_loadu_pd(pu[a] + s + 4 * h));
#pragma GCC unroll 16
        for (int c = 0; c < C; ++c) {
          __m256d& t = somme[2 * (a * C + c) + h];
          t = _mm256_add_pd(t, _mm256_mul_pd(vu, vg[c]));
        }
      }
    }
  }
  if (s < groupe) {
    const unsigned avant = ~Voies_depuis(groupe - s) & 0xFFu;
#pragma GCC unroll 2
    for (int h = 0; h < 2; ++h) {
      __m256d vg[C];
#pragma GCC unroll 16
      for (int c = 0; c < C; ++c) vg[c] = Charger_voies(pg[c] + s + 4 * h, avant >> (4 * h));
#pragma GCC unroll 16
      for (int a = 0; a < R; ++a) {
        const __m256d vu = Charger_voies(pu[a] + s + 4 * h, avant >> (4 * h));
#pragma GCC unroll 16
        for (int c = 0; c < C; ++c) {
          __m256d& t = somme[2 * (a * C + c) + h];
          t = _mm256_blendv_pd(t, _mm256_add_pd(t, _mm256_mul_pd(vu, vg[c])), Selection(avant >> (4 * h)));
        }
      }
    }
  }
#pragma GCC unroll 16
  for (int a = 0; a < R; ++a)
#pragma GCC unroll 16
    for (int c = 0; c < C; ++c) {
      alignas(32) double l[8];
      _mm256_store_pd(l, somme[2 * (a * C + c)]);
      _mm256_store_pd(l + 4, somme[2 * (a * C + c) + 1]);
      Finir_somme(((l[0] + l[4]) + (l[1] + l[5])) + ((l[2] + l[6]) + (l[3] + l[7])), pu[a], pg[c], groupe,
                  std::max({groupe, tu[a], tg[c]}), r + a);
    }
}
#pragma GCC pop_options

// Rows by at most four, columns by at most two (a column alone takes up to
// four rows at once); each column still takes its rows in increasing order.
void Tuile_avx2(const double* u, double* g, int32_t r, int32_t j, int lignes, int colonnes, const int32_t* top,
                const int64_t* base) {
  static constexpr Tuile_dimensionnee une[4] = {Tuile_avx2_rc<1, 1>, Tuile_avx2_rc<2, 1>, Tuile_avx2_rc<3, 1>,
                                                Tuile_avx2_rc<4, 1>};
  static constexpr Tuile_dimensionnee deux[3] = {Tuile_avx2_rc<1, 2>, Tuile_avx2_rc<2, 2>, Tuile_avx2_rc<3, 2>};
  for (int c = 0; c < colonnes; c += 2) {
    if (colonnes - c == 1) {
      une[lignes - 1](u, g, r, j + c, top, base);
      continue;
    }
    for (int a = 0; a < lignes;) {
      const int n = lignes - a == 4 ? 2 : lignes - a;
      deux[n - 1](u, g, r + a, j + c, top, base);
      a += n;
    }
  }
}
#endif

Fonction_tuile Tuile_du_jeu(TJeu_instructions jeu) {
  switch (jeu) {
#ifdef KELM_TUILES_AVX512
    case TJeu_instructions::avx512: return Tuile_large;
    case TJeu_instructions::avx2: return Tuile_avx2;
#endif
    default: return Tuile_simple;
  }
}

std::atomic<TJeu_instructions> jeu_choisi{Meilleur_jeu_instructions()};
std::atomic<Fonction_tuile> tuile{Tuile_du_jeu(jeu_choisi.load())};

// A tile is at most a group of four rows wide (see Somme_reduction).
constexpr int largeur_tuile = 4;

// Rows r1..r2 of the single column j, all inside its profile, by tiles.
inline void Reduire_lignes(Fonction_tuile tuile, const double* u, int32_t r1, int32_t r2, double* g, int32_t j,
                           const int32_t* top, const int64_t* base) {
  for (int32_t r = r1, suite; r <= r2; r = suite) {
    suite = std::min((r & ~3) + largeur_tuile, r2 + 1);
    tuile(u, g, r, j, static_cast<int>(suite - r), 1, top, base);
  }
}

}  // namespace

void Reduire_colonnes_simple(const double* u, int32_t r1, int32_t r2, double* g, int32_t j1, int32_t j2,
                             const int32_t* top, const int64_t* base) {
  for (int32_t j = j1; j <= j2; ++j) {
    const int32_t fin = std::min(j - 1, r2);
    for (int32_t r = std::max(top[j] + 1, r1); r <= fin; ++r) Reduire_terme(u, g, r, j, top, base);
  }
}

namespace {

// Columns j1..j2, at most a tile wide, by the rows r1..r2.
void Reduire_tuile_de_colonnes(Fonction_tuile tuile, const double* u, int32_t r1, int32_t r2, double* g, int32_t j1,
                               int32_t j2, const int32_t* top, const int64_t* base) {
  const int colonnes = static_cast<int>(j2 - j1 + 1);
  int32_t debut[largeur_tuile], fin[largeur_tuile];
  int32_t commun_debut = INT_MIN, commun_fin = INT_MAX;
  for (int c = 0; c < colonnes; ++c) {
    debut[c] = std::max(top[j1 + c] + 1, r1);
    fin[c] = std::min(j1 + c - 1, r2);
    commun_debut = std::max(commun_debut, debut[c]);
    commun_fin = std::min(commun_fin, fin[c]);
  }
  if (commun_debut > commun_fin) {
    for (int c = 0; c < colonnes; ++c) Reduire_lignes(tuile, u, debut[c], fin[c], g, j1 + c, top, base);
    return;
  }
  // Each column takes its rows in increasing order: its own rows above
  // the common ones, the common rows by tiles, then its own below.
  for (int c = 0; c < colonnes; ++c) Reduire_lignes(tuile, u, debut[c], commun_debut - 1, g, j1 + c, top, base);
  for (int32_t r = commun_debut, suite; r <= commun_fin; r = suite) {
    suite = std::min((r & ~3) + largeur_tuile, commun_fin + 1);
    tuile(u, g, r, j1, static_cast<int>(suite - r), colonnes, top, base);
  }
  for (int c = 0; c < colonnes; ++c) Reduire_lignes(tuile, u, commun_fin + 1, fin[c], g, j1 + c, top, base);
}

// A band of columns goes through the rows a slice at a time, so that the
// slice's columns of u, loaded once from memory, serve every column of the
// band. A column still takes its rows in increasing order, each row's sum
// whole, so the cut changes nothing in the bits.
constexpr int32_t colonnes_bande = 16;
constexpr int32_t lignes_tranche = 32;

void Reduire_colonnes_par(Fonction_tuile tuile, const double* u, int32_t r1, int32_t r2, double* g, int32_t j1,
                          int32_t j2, const int32_t* top, const int64_t* base) {
  for (int32_t b = j1; b <= j2; b += colonnes_bande) {
    const int32_t b_fin = std::min(j2, b + colonnes_bande - 1);
    int32_t premiere = r2 + 1;  // first row any column of the band takes
    for (int32_t j = b; j <= b_fin; ++j) premiere = std::min(premiere, std::max(top[j] + 1, r1));
    const int32_t derniere = std::min(r2, b_fin - 1);
    for (int32_t t = premiere, suite; t <= derniere; t = suite) {
      suite = (t / lignes_tranche + 1) * lignes_tranche;  // slices stay on whole groups of four
      const int32_t t_fin = std::min(derniere, suite - 1);
      for (int32_t j = b; j <= b_fin; j += largeur_tuile)
        Reduire_tuile_de_colonnes(tuile, u, t, t_fin, g, j, std::min(b_fin, j + largeur_tuile - 1), top, base);
    }
  }
}

}  // namespace

TJeu_instructions Meilleur_jeu_instructions() {
#ifdef KELM_TUILES_AVX512
  __builtin_cpu_init();  // may run before the library's own initialisation
  if (__builtin_cpu_supports("avx512f")) return TJeu_instructions::avx512;
  if (__builtin_cpu_supports("avx2")) return TJeu_instructions::avx2;
#endif
  return TJeu_instructions::simple;
}

bool Jeu_disponible(TJeu_instructions jeu) {
  return static_cast<int>(jeu) <= static_cast<int>(Meilleur_jeu_instructions());
}

TJeu_instructions Jeu_instructions() { return jeu_choisi.load(std::memory_order_relaxed); }

TJeu_instructions Imposer_jeu_instructions(TJeu_instructions jeu) {
  if (!Jeu_disponible(jeu)) jeu = Meilleur_jeu_instructions();
  tuile.store(Tuile_du_jeu(jeu), std::memory_order_relaxed);
  return jeu_choisi.exchange(jeu);
}

const char* Nom_jeu_instructions(TJeu_instructions jeu) {
  switch (jeu) {
    case TJeu_instructions::avx512: return "AVX-512";
    case TJeu_instructions::avx2: return "AVX2";
    default: return "plain";
  }
}

void Reduire_colonnes(const double* u, int32_t r1, int32_t r2, double* g, int32_t j1, int32_t j2, const int32_t* top,
                      const int64_t* base) {
  Reduire_colonnes_par(tuile.load(std::memory_order_relaxed), u, r1, r2, g, j1, j2, top, base);
}

void Reduire_colonnes_jeu(TJeu_instructions jeu, const double* u, int32_t r1, int32_t r2, double* g, int32_t j1,
                          int32_t j2, const int32_t* top, const int64_t* base) {
  Reduire_colonnes_par(Tuile_du_jeu(jeu), u, r1, r2, g, j1, j2, top, base);
}
