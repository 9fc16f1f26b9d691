// Node renumbering for a smaller matrix profile: reordering passes by keys
// taken from the neighbours' numbers, each kept only when the profile does
// not grow, then reverse Cuthill-McKee or Sloan's ordering when one does
// strictly better.

#include "model/maillage/renumerotation.h"

#include "foundation/programme.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <queue>
#include <set>
#include <utility>
#include <vector>

std::int64_t Profil_numerotation(std::int32_t n, const TConnexions& connexions, const std::int32_t* p) {
  std::vector<std::int32_t> bas(static_cast<std::size_t>(n) + 1);
  std::iota(bas.begin(), bas.end(), 0);
  for (std::int32_t i = 1; i <= connexions.nombre; ++i) {
    const TConnexion* c = connexions.Connexion(i);
    if (c->noeud_1 < 1 || c->noeud_1 > n || c->noeud_2 < 1 || c->noeud_2 > n) continue;
    const std::int32_t pa = p[c->noeud_1 - 1], pb = p[c->noeud_2 - 1];
    bas[static_cast<std::size_t>(pb)] = std::min(bas[static_cast<std::size_t>(pb)], pa);
    bas[static_cast<std::size_t>(pa)] = std::min(bas[static_cast<std::size_t>(pa)], pb);
  }
  std::int64_t profil = 0;
  for (std::int32_t k = 1; k <= n; ++k) profil += k - bas[static_cast<std::size_t>(k)];
  return profil;
}

namespace {

// The bits of a key in single precision, -0 made +0.
std::uint32_t Bits_simple(double cle) {
  const float c = static_cast<float>(cle) + 0.0f;
  std::uint32_t bits;
  std::memcpy(&bits, &c, sizeof bits);
  return bits;
}

// Numbers the nodes of ordre, sorted by their keys' single-precision bits
// and by index among equals, in the scan's order. A key below every other
// single-precision class always wins. Within the smallest class, the scan
// takes the last member after the first whose key lies below the class's
// rounded value, until none is left, then the first member, then the
// others in index order.
// numero(i) is where node i's number goes.
template <class F, class G>
void Numeroter_classes(const std::pair<std::uint32_t, std::int32_t>* ordre,
                       const std::pair<std::uint32_t, std::int32_t>* fin_ordre, F cle, G numero) {
  std::int32_t suivant = 0;
  for (auto* debut = ordre; debut != fin_ordre;) {
    auto* fin = debut + 1;
    while (fin != fin_ordre && fin->first == debut->first) ++fin;
    if (fin == debut + 1) {
      numero(debut->second) = ++suivant;
      debut = fin;
      continue;
    }
    const double borne = static_cast<float>(cle(debut->second));
    for (auto* k = fin; --k != debut;)
      if (cle(k->second) < borne) numero(k->second) = ++suivant;
    numero(debut->second) = ++suivant;
    for (auto* k = debut + 1; k != fin; ++k)
      if (!(cle(k->second) < borne)) numero(k->second) = ++suivant;
    debut = fin;
  }
}

}  // namespace

void Numeroter_par_cle(std::int32_t n, const double* cles, const std::int32_t* tailles, bool reference_taille,
                       std::int32_t* numero) {
  std::int32_t suivant = 0;
  if (reference_taille) {
    // Integer keys of one neighbourhood size, smallest key first and the
    // lowest index among equals; the competing size is that of the lowest
    // index still unnumbered. A node is only ever taken from the head of
    // its own size's queue, so each queue is walked once in order.
    std::int32_t plus_grande = 0;
    for (std::int32_t i = 0; i < n; ++i) plus_grande = std::max(plus_grande, tailles[i]);
    std::vector<std::int32_t> debut(static_cast<std::size_t>(plus_grande) + 2, 0);
    for (std::int32_t i = 0; i < n; ++i) ++debut[static_cast<std::size_t>(tailles[i]) + 1];
    for (std::size_t t = 1; t < debut.size(); ++t) debut[t] += debut[t - 1];
    std::vector<std::int32_t> file(static_cast<std::size_t>(n));
    std::vector<std::int32_t> tete(debut.begin(), debut.end() - 1);
    for (std::int32_t i = 0; i < n; ++i)
      file[static_cast<std::size_t>(tete[static_cast<std::size_t>(tailles[i])]++)] = i;
    for (std::size_t t = 0; t + 1 < debut.size(); ++t)
      std::sort(file.begin() + debut[t], file.begin() + debut[t + 1],
                [cles](std::int32_t a, std::int32_t b) { return cles[a] != cles[b] ? cles[a] < cles[b] : a < b; });
    std::copy(debut.begin(), debut.end() - 1, tete.begin());
    std::vector<bool> pris(static_cast<std::size_t>(n), false);
    std::int32_t premier = 0;
    while (suivant < n) {
      while (pris[static_cast<std::size_t>(premier)]) ++premier;
      const std::int32_t i = file[static_cast<std::size_t>(tete[static_cast<std::size_t>(tailles[premier])]++)];
      pris[static_cast<std::size_t>(i)] = true;
      numero[i] = ++suivant;
    }
    return;
  }
  // Keys are never negative, so their single-precision bits sort as
  // unsigned integers: three stable passes of 11 bits, ties in index order.
  std::vector<std::pair<std::uint32_t, std::int32_t>> ordre(static_cast<std::size_t>(n)), autre(ordre.size());
  for (std::int32_t i = 0; i < n; ++i) ordre[static_cast<std::size_t>(i)] = {Bits_simple(cles[i]), i};
  std::vector<std::uint32_t> compte(2049);
  for (int decalage : {0, 11, 22}) {
    std::fill(compte.begin(), compte.end(), 0u);
    for (const auto& e : ordre) ++compte[((e.first >> decalage) & 0x7FFu) + 1];
    for (std::size_t k = 1; k < compte.size(); ++k) compte[k] += compte[k - 1];
    for (const auto& e : ordre) autre[compte[(e.first >> decalage) & 0x7FFu]++] = e;
    ordre.swap(autre);
  }
  Numeroter_classes(
      ordre.data(), ordre.data() + ordre.size(), [cles](std::int32_t i) { return cles[i]; },
      [numero](std::int32_t i) -> std::int32_t& { return numero[i]; });
}

namespace {

// The connections read once, node by node (0-based): the other end of
// every connection touching node i, in the connections' order, in
// voisins[debut[i] .. debut[i + 1]); a connection to itself lists the node
// twice; connections beyond 1..n are left out.
struct Liste_connexions {
  std::vector<std::int32_t> debut, voisins;

  Liste_connexions(std::int32_t n, const TConnexions& connexions) : debut(static_cast<std::size_t>(n) + 1, 0) {
    // Ends as 0-based pairs, the list read once.
    std::vector<std::pair<std::int32_t, std::int32_t>> paires;
    paires.reserve(static_cast<std::size_t>(connexions.nombre));
    for (std::int32_t k = 1; k <= connexions.nombre; ++k) {
      const TConnexion* c = connexions.Connexion(k);
      if (c->noeud_1 < 1 || c->noeud_1 > n || c->noeud_2 < 1 || c->noeud_2 > n) continue;
      paires.push_back({c->noeud_1 - 1, c->noeud_2 - 1});
      ++debut[static_cast<std::size_t>(c->noeud_1)];
      ++debut[static_cast<std::size_t>(c->noeud_2)];
    }
    for (std::int32_t i = 0; i < n; ++i) debut[static_cast<std::size_t>(i) + 1] += debut[static_cast<std::size_t>(i)];
    voisins.resize(static_cast<std::size_t>(debut.back()));
    std::vector<std::int32_t> place(debut.begin(), debut.end() - 1);
    for (const auto& [a, b] : paires) {
      voisins[static_cast<std::size_t>(place[static_cast<std::size_t>(a)]++)] = b;
      voisins[static_cast<std::size_t>(place[static_cast<std::size_t>(b)]++)] = a;
    }
  }
};

struct Voisinages {
  // Nodes are held at the places rang gives (node i, 0-based, at rang[i]),
  // so that neighbours sit close in memory. Neighbourhood of the node at
  // place r: voisins[debut[r] .. debut[r + 1]), places of the neighbours,
  // each once, the node itself included, in increasing order, with the
  // number of times it is listed in fois (the keys count repeats).
  std::vector<std::int32_t> debut;
  std::vector<std::int32_t> voisins;
  std::vector<std::int32_t> fois;
  // The neighbourhood's size, repeats counted.
  std::vector<std::int32_t> tailles;
  // No connection repeated (fois is then left empty).
  bool une_fois = true;

  Voisinages(std::int32_t n, const Liste_connexions& liste, const std::vector<std::int32_t>& rang)
      : debut(static_cast<std::size_t>(n) + 1, 0), tailles(static_cast<std::size_t>(n), 1) {
    for (std::int32_t i = 0; i < n; ++i)
      tailles[static_cast<std::size_t>(rang[static_cast<std::size_t>(i)])] +=
          liste.debut[static_cast<std::size_t>(i) + 1] - liste.debut[static_cast<std::size_t>(i)];
    for (std::int32_t i = 0; i < n; ++i)
      debut[static_cast<std::size_t>(i) + 1] =
          debut[static_cast<std::size_t>(i)] + tailles[static_cast<std::size_t>(i)];
    voisins.resize(static_cast<std::size_t>(debut.back()));
    for (std::int32_t i = 0; i < n; ++i) {
      const std::size_t r = static_cast<std::size_t>(rang[static_cast<std::size_t>(i)]);
      std::int32_t* ecrit = voisins.data() + debut[r];
      *ecrit++ = static_cast<std::int32_t>(r);
      for (std::int32_t k = liste.debut[static_cast<std::size_t>(i)]; k < liste.debut[static_cast<std::size_t>(i) + 1];
           ++k)
        *ecrit++ = rang[static_cast<std::size_t>(liste.voisins[static_cast<std::size_t>(k)])];
    }
    fois.resize(voisins.size());
    std::size_t ecrit = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      const auto a = voisins.begin() + debut[static_cast<std::size_t>(i)];
      const auto b = voisins.begin() + debut[static_cast<std::size_t>(i) + 1];
      std::sort(a, b);
      debut[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(ecrit);
      for (auto it = a; it != b;) {
        auto suite = it;
        while (suite != b && *suite == *it) ++suite;
        voisins[ecrit] = *it;
        fois[ecrit++] = static_cast<std::int32_t>(suite - it);
        it = suite;
      }
    }
    debut[static_cast<std::size_t>(n)] = static_cast<std::int32_t>(ecrit);
    voisins.resize(ecrit);
    fois.resize(ecrit);
    une_fois = std::all_of(fois.begin(), fois.end(), [](std::int32_t f) { return f == 1; });
    if (une_fois) std::vector<std::int32_t>().swap(fois);
  }
};

enum class Cle { extremes, moyenne, somme };

// Extremes keys stay below 2^24, exact in single precision, and the mean
// keys' whole parts index a table of n entries, up to this node count.
constexpr std::int32_t limite_entiere = 1 << 22;

// What the keys are made of under one numbering: around every node the
// smallest and largest numbers and the sum of the numbers, repeats
// counted; and the profile, each number reaching down to the smallest
// number around its node (the sum the connections give).
struct TEtat {
  std::vector<std::int32_t> bas, haut;
  std::vector<std::int64_t> sommes;
  std::int64_t profil = 0;

  explicit TEtat(std::size_t n) : bas(n), haut(n), sommes(n) {}

  // The neighbourhood of node i under p; the running smallest starting at
  // n and the largest at 0 end the same, the node being in it. Without
  // repeated connections every neighbour counts once.
  template <bool une_fois>
  void Mesurer_noeud(const Voisinages& v, const std::int32_t* p, std::size_t i) {
    std::int32_t plus_petit = p[i], plus_grand = p[i];
    std::int64_t somme = 0;
    const std::int32_t* k = v.voisins.data() + v.debut[i];
    const std::int32_t* const fin = v.voisins.data() + v.debut[i + 1];
    if constexpr (une_fois) {
      for (; k != fin; ++k) {
        const std::int32_t q = p[*k];
        plus_petit = std::min(plus_petit, q);
        plus_grand = std::max(plus_grand, q);
        somme += q;
      }
    } else {
      for (const std::int32_t* f = v.fois.data() + v.debut[i]; k != fin; ++k, ++f) {
        const std::int32_t q = p[*k];
        plus_petit = std::min(plus_petit, q);
        plus_grand = std::max(plus_grand, q);
        somme += static_cast<std::int64_t>(*f) * q;
      }
    }
    bas[i] = plus_petit;
    haut[i] = plus_grand;
    sommes[i] = somme;
  }

  void Mesurer_noeud(const Voisinages& v, const std::int32_t* p, std::size_t i) {
    if (v.une_fois) Mesurer_noeud<true>(v, p, i);
    else Mesurer_noeud<false>(v, p, i);
  }

  void Mesurer(const Voisinages& v, const std::vector<std::int32_t>& p) {
    if (v.une_fois) Mesurer_tout<true>(v, p);
    else Mesurer_tout<false>(v, p);
  }

 private:
  template <bool une_fois>
#if defined(__GNUC__) && !defined(__clang__)
  // Neighbourhoods are short: vector code for them costs more than it saves.
  __attribute__((optimize("no-tree-vectorize")))
#endif
  void
  Mesurer_tout(const Voisinages& v, const std::vector<std::int32_t>& p) {
    std::int64_t total = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
      Mesurer_noeud<une_fois>(v, p.data(), i);
      total += p[i] - bas[i];
    }
    profil = total;
  }
};

// Scratch arrays of the sorts, kept from pass to pass.
struct TTri {
  std::vector<std::int32_t> entieres, place;
  std::vector<std::uint32_t> bits;
  std::vector<double> reelles;
  std::vector<std::int32_t> numero, tailles;
  std::vector<std::pair<std::uint32_t, std::int32_t>> membres;

  // place[e]: how many values lie below e.
  void Compter(std::size_t valeurs) {
    place.assign(valeurs, 0);
    for (std::int32_t e : entieres) ++place[static_cast<std::size_t>(e)];
    std::int32_t total = 0;
    for (std::size_t k = 0; k < valeurs; ++k) {
      const std::int32_t c = place[k];
      place[k] = total;
      total += c;
    }
  }
};

// The sorts take the nodes in index order (the scan's order among equal
// keys), node i at place rang[i] of etat and of numero.

// Extremes keys are exact integers: the scan takes them by value, then by
// index, which a counting sort gives directly.
void Numeroter_extremes(const TEtat& etat, const std::vector<std::int32_t>& rang, TTri& tri, std::int32_t* numero) {
  const std::size_t n = etat.bas.size();
  tri.entieres.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t r = static_cast<std::size_t>(rang[i]);
    tri.entieres[i] = etat.bas[r] + etat.haut[r];
  }
  tri.Compter(2 * n + 1);
  for (std::size_t i = 0; i < n; ++i) numero[rang[i]] = ++tri.place[static_cast<std::size_t>(tri.entieres[i])];
}

// Mean keys: by the whole part of their single-precision value (a counting
// sort, ties in index order), then by that value (whole parts in order, an
// insertion sort only moves nodes within theirs), and among equal values
// by the scan's rule.
void Numeroter_moyennes(const TEtat& etat, const std::vector<std::int32_t>& tailles,
                        const std::vector<std::int32_t>& rang, TTri& tri, std::int32_t* numero) {
  const std::size_t n = etat.bas.size();
  auto moyenne = [&](std::int32_t i) {
    const std::size_t r = static_cast<std::size_t>(rang[static_cast<std::size_t>(i)]);
    return static_cast<double>(etat.sommes[r]) / tailles[r];
  };
  tri.entieres.resize(n);
  tri.bits.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float f = static_cast<float>(moyenne(static_cast<std::int32_t>(i))) + 0.0f;
    std::memcpy(&tri.bits[i], &f, sizeof f);
    // A mean of numbers 1..n, rounded, stays within 0..n.
    tri.entieres[i] = static_cast<std::int32_t>(f);
  }
  tri.Compter(n + 1);
  tri.membres.resize(n);
  auto* const membres = tri.membres.data();
  for (std::size_t i = 0; i < n; ++i)
    membres[tri.place[static_cast<std::size_t>(tri.entieres[i])]++] = {tri.bits[i], static_cast<std::int32_t>(i)};
  for (std::size_t a = 1; a < n; ++a) {
    if (!(membres[a - 1].first > membres[a].first)) continue;
    const auto x = membres[a];
    std::size_t b = a;
    for (; b > 0 && membres[b - 1].first > x.first; --b) membres[b] = membres[b - 1];
    membres[b] = x;
  }
  Numeroter_classes(membres, membres + n, moyenne,
                    [&](std::int32_t i) -> std::int32_t& { return numero[rang[static_cast<std::size_t>(i)]]; });
}

// Node i's place: its starting number less one, or i itself when the
// numbering is not a permutation of 1..n.
std::vector<std::int32_t> Rangs(std::int32_t n, const TEntiers& numerotation, bool& permutation) {
  std::vector<std::int32_t> rang(static_cast<std::size_t>(n));
  std::vector<bool> pris(static_cast<std::size_t>(n), false);
  permutation = false;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t r = numerotation.Donnees()[i] - 1;
    if (r < 0 || r >= n || pris[static_cast<std::size_t>(r)]) {
      std::iota(rang.begin(), rang.end(), 0);
      return rang;
    }
    pris[static_cast<std::size_t>(r)] = true;
    rang[static_cast<std::size_t>(i)] = r;
  }
  permutation = true;
  return rang;
}

class TRenumerotation {
 public:
  TRenumerotation(std::int32_t n, const Liste_connexions& liste, const TEntiers& numerotation)
      : n(n),
        rang(Rangs(n, numerotation, permutation)),
        v(n, liste, rang),
        meilleure(static_cast<std::size_t>(n)),
        nouvelle(static_cast<std::size_t>(n)),
        etat(static_cast<std::size_t>(n)),
        essai(static_cast<std::size_t>(n)),
        marque(static_cast<std::size_t>(n), 0) {
    for (std::size_t i = 0; i < rang.size(); ++i)
      meilleure[static_cast<std::size_t>(rang[i])] = numerotation.Donnees()[i];
    etat.Mesurer(v, meilleure);
  }

  void Executer() {
    Serie(false);
    if (compteur < 30) Serie(true);
    if (compteur < 30) Serie(false);
  }

  // The best numbering, node by node.
  std::vector<std::int32_t> Resultat() const {
    std::vector<std::int32_t> p(rang.size());
    for (std::size_t i = 0; i < rang.size(); ++i) p[i] = meilleure[static_cast<std::size_t>(rang[i])];
    return p;
  }
  std::int64_t Profil() const { return etat.profil; }

 private:
  struct TAncien {
    std::int32_t noeud, bas, haut;
    std::int64_t somme;
  };

  std::int32_t n;
  // The starting numbering places the nodes (index order when it is not a
  // permutation).
  bool permutation = false;
  std::vector<std::int32_t> rang;
  Voisinages v;
  // The numbering in hand is always the best so far, a worse one being
  // undone at once, and etat is measured under it.
  std::vector<std::int32_t> meilleure;
  std::vector<std::int32_t> nouvelle;
  TEtat etat;
  TEtat essai;
  TTri tri;
  std::int32_t compteur = 0;
  // Keys already tried on the numbering in hand and refused: the same keys
  // would give the same refused numbering.
  unsigned refusees = 0;
  // Nodes whose neighbourhood holds a changed number, and what they had.
  std::vector<std::int32_t> marque;
  std::int32_t tour = 0;
  std::vector<std::int32_t> changes;
  std::vector<TAncien> anciens;

  // Family A (extremes key) or B (sum key with the size reference), each
  // followed by the mean key.
  void Serie(bool famille_b) {
    std::int64_t h1 = 0, h2 = 0, h3 = etat.profil;
    do {
      ++compteur;
      Reordonner(famille_b ? Cle::somme : Cle::extremes);
      Reordonner(Cle::moyenne);
      h1 = h2;
      h2 = h3;
      h3 = etat.profil;
    } while (compteur < 30 && !(h1 == h2 && h2 == h3));
  }

  void Reordonner(Cle cle) {
    const unsigned bit = 1u << static_cast<int>(cle);
    if (refusees & bit) return;
    // The counting sorts index their tables by keys made of numbers 1..n:
    // from a start that is no permutation, the general sort until a
    // numbering is kept.
    const bool entiers = permutation && n < limite_entiere;
    if (cle == Cle::extremes && entiers) {
      Numeroter_extremes(etat, rang, tri, nouvelle.data());
    } else if (cle == Cle::moyenne && entiers) {
      Numeroter_moyennes(etat, v.tailles, rang, tri, nouvelle.data());
    } else {
      tri.reelles.resize(static_cast<std::size_t>(n));
      tri.tailles.resize(static_cast<std::size_t>(n));
      tri.numero.resize(static_cast<std::size_t>(n));
      for (std::size_t i = 0; i < tri.reelles.size(); ++i) {
        const std::size_t r = static_cast<std::size_t>(rang[i]);
        tri.tailles[i] = v.tailles[r];
        tri.reelles[i] = cle == Cle::extremes  ? etat.bas[r] + etat.haut[r]
                         : cle == Cle::moyenne ? static_cast<double>(etat.sommes[r]) / v.tailles[r]
                                               : static_cast<double>(etat.sommes[r]);
      }
      Numeroter_par_cle(n, tri.reelles.data(), tri.tailles.data(), cle == Cle::somme, tri.numero.data());
      for (std::size_t i = 0; i < tri.numero.size(); ++i) nouvelle[static_cast<std::size_t>(rang[i])] = tri.numero[i];
    }
    // Keep-best rule: an equal profile is accepted.
    if (!Mesurer_changements()) {
      essai.Mesurer(v, nouvelle);
      if (essai.profil > etat.profil) {
        refusees |= bit;
        return;
      }
      std::swap(etat, essai);
    } else if (essai.profil > etat.profil) {
      for (const TAncien& a : anciens) {
        const std::size_t i = static_cast<std::size_t>(a.noeud);
        etat.bas[i] = a.bas, etat.haut[i] = a.haut, etat.sommes[i] = a.somme;
      }
      refusees |= bit;
      return;
    } else {
      etat.profil = essai.profil;
    }
    meilleure.swap(nouvelle);
    refusees = 0;
    permutation = true;
  }

  // Once the passes settle, few numbers change from one to the next: only
  // the neighbourhoods holding one are measured again, in place, what they
  // had kept to be put back, and the new profile left in essai.profil.
  // False, nothing done, when so many change that the whole walk is cheaper.
  bool Mesurer_changements() {
    // Changes come in runs: blocks without any are passed over at once.
    changes.clear();
    constexpr std::int32_t bloc = 16;
    const std::int32_t* const a = nouvelle.data();
    const std::int32_t* const b = meilleure.data();
    for (std::int32_t debut = 0; debut < n; debut += bloc) {
      const std::int32_t fin = std::min(n, debut + bloc);
      std::uint32_t ecart = 0;
      for (std::int32_t i = debut; i < fin; ++i) ecart |= static_cast<std::uint32_t>(a[i] ^ b[i]);
      if (ecart == 0) continue;
      for (std::int32_t i = debut; i < fin; ++i)
        if (a[i] != b[i]) changes.push_back(i);
      if (changes.size() > static_cast<std::size_t>(n) / 8) return false;
    }
    ++tour;
    anciens.clear();
    std::int64_t profil = etat.profil;
    for (std::int32_t c : changes)
      for (std::int32_t k = v.debut[static_cast<std::size_t>(c)]; k < v.debut[static_cast<std::size_t>(c) + 1]; ++k) {
        const std::size_t i = static_cast<std::size_t>(v.voisins[static_cast<std::size_t>(k)]);
        if (marque[i] == tour) continue;
        marque[i] = tour;
        anciens.push_back({static_cast<std::int32_t>(i), etat.bas[i], etat.haut[i], etat.sommes[i]});
        profil -= meilleure[i] - etat.bas[i];
        etat.Mesurer_noeud(v, nouvelle.data(), i);
        profil += nouvelle[i] - etat.bas[i];
      }
    essai.profil = profil;
    return true;
  }
};

}  // namespace

namespace {

// Distinct neighbours of each node (0-based), by increasing degree, then
// in the order first listed (the connections' order, which follows the
// model's own build far better than node indices do).
struct Graphe {
  std::int32_t n;
  std::vector<std::int32_t> debut, voisins, degre;

  Graphe(std::int32_t n_, std::vector<std::int32_t> d, std::vector<std::int32_t> v)
      : n(n_), debut(std::move(d)), voisins(std::move(v)), degre(static_cast<std::size_t>(n_)) {
    // vu[s] == i: s already listed around i.
    std::vector<std::int32_t> vu(static_cast<std::size_t>(n), -1);
    std::int32_t ecrit = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      const std::int32_t premier = ecrit;
      vu[static_cast<std::size_t>(i)] = i;
      for (std::int32_t k = debut[static_cast<std::size_t>(i)]; k < debut[static_cast<std::size_t>(i) + 1]; ++k) {
        const std::int32_t s = voisins[static_cast<std::size_t>(k)];
        if (vu[static_cast<std::size_t>(s)] == i) continue;
        vu[static_cast<std::size_t>(s)] = i;
        voisins[static_cast<std::size_t>(ecrit++)] = s;
      }
      debut[static_cast<std::size_t>(i)] = premier;
    }
    debut[static_cast<std::size_t>(n)] = ecrit;
    voisins.resize(static_cast<std::size_t>(ecrit));
    for (std::int32_t i = 0; i < n; ++i)
      degre[static_cast<std::size_t>(i)] = debut[static_cast<std::size_t>(i) + 1] - debut[static_cast<std::size_t>(i)];
    // By degree, stably: neighbourhoods are short, an insertion sort is
    // cheapest.
    for (std::int32_t i = 0; i < n; ++i) {
      std::int32_t* const a = voisins.data() + debut[static_cast<std::size_t>(i)];
      std::int32_t* const b = voisins.data() + debut[static_cast<std::size_t>(i) + 1];
      for (std::int32_t* k = a + 1; k < b; ++k) {
        const std::int32_t x = *k;
        std::int32_t* j = k;
        for (; j > a && Degre(j[-1]) > Degre(x); --j) *j = j[-1];
        *j = x;
      }
    }
  }
  std::int32_t Degre(std::int32_t i) const { return degre[static_cast<std::size_t>(i)]; }
  template <class F>
  void Pour_voisins(std::int32_t i, F f) const {
    for (std::int32_t k = debut[static_cast<std::size_t>(i)]; k < debut[static_cast<std::size_t>(i) + 1]; ++k)
      f(voisins[static_cast<std::size_t>(k)]);
  }
};

// Breadth-first levels within one component, reused from start to start.
class Niveaux {
 public:
  explicit Niveaux(const Graphe& g) : g(g), niveau(static_cast<std::size_t>(g.n), -1) {
    visites.reserve(static_cast<std::size_t>(g.n));
  }

  // The nodes reached from r in order (neighbours by degree); their levels
  // stay set until the next call.
  const std::vector<std::int32_t>& Parcourir(std::int32_t r) {
    for (std::int32_t q : visites) niveau[static_cast<std::size_t>(q)] = -1;
    visites.assign(1, r);
    niveau[static_cast<std::size_t>(r)] = 0;
    for (std::size_t k = 0; k < visites.size(); ++k) {
      const std::int32_t q = visites[k];
      g.Pour_voisins(q, [&](std::int32_t s) {
        if (niveau[static_cast<std::size_t>(s)] < 0) {
          niveau[static_cast<std::size_t>(s)] = niveau[static_cast<std::size_t>(q)] + 1;
          visites.push_back(s);
        }
      });
    }
    return visites;
  }
  // The nodes the last walk reached, in order.
  const std::vector<std::int32_t>& Visites() const { return visites; }
  std::int32_t Niveau(std::int32_t q) const { return niveau[static_cast<std::size_t>(q)]; }

  // Pseudo-peripheral pair of the component of depart: from its smallest
  // degree, move to a smallest-degree node of the last level while the
  // depth grows. Leaves the levels from the far end, the second.
  std::pair<std::int32_t, std::int32_t> Extremites(std::int32_t depart) {
    std::int32_t r = depart;
    for (std::int32_t q : Parcourir(depart))
      if (g.Degre(q) < g.Degre(r)) r = q;
    // From depart itself the levels are already there.
    std::int32_t profondeur = Niveau((r == depart ? visites : Parcourir(r)).back());
    for (;;) {
      std::int32_t candidat = -1;
      for (std::int32_t q : visites)
        if (Niveau(q) == profondeur && (candidat < 0 || g.Degre(q) < g.Degre(candidat))) candidat = q;
      const std::int32_t p = Niveau(Parcourir(candidat).back());
      if (p <= profondeur) return {r, candidat};
      r = candidat;
      profondeur = p;
    }
  }

 private:
  const Graphe& g;
  std::vector<std::int32_t> niveau;
  std::vector<std::int32_t> visites;
};

}  // namespace

namespace {

// Each component's pseudo-peripheral pair as the walks found it, in the
// order of the components (by their lowest node): the first end, and
// every node's level from the other.
struct Extremites_composantes {
  std::vector<std::int32_t> debuts, niveaux;
};

// Reverse Cuthill-McKee, returning its profile; its ends, when asked, for
// Sloan's ordering.
std::int64_t Cuthill_mckee_inverse(const Graphe& g, std::int32_t* numero,
                                   Extremites_composantes* extremites = nullptr) {
  const std::int32_t n = g.n;
  Niveaux niveaux(g);
  std::vector<bool> place(static_cast<std::size_t>(n), false);
  // Place of each node in the walk in hand, and the better walk kept.
  std::vector<std::int32_t> rang(static_cast<std::size_t>(n));
  std::vector<std::int32_t> garde;
  // Reversed, a walk numbers node q from its end: q's row then reaches
  // back to the neighbour walked last, so its profile is the sum of those
  // reaches.
  auto profil_inverse = [&](const std::vector<std::int32_t>& ordre) {
    for (std::size_t k = 0; k < ordre.size(); ++k)
      rang[static_cast<std::size_t>(ordre[k])] = static_cast<std::int32_t>(k);
    std::int64_t profil = 0;
    for (std::int32_t q : ordre) {
      std::int32_t dernier = rang[static_cast<std::size_t>(q)];
      g.Pour_voisins(q, [&](std::int32_t s) { dernier = std::max(dernier, rang[static_cast<std::size_t>(s)]); });
      profil += dernier - rang[static_cast<std::size_t>(q)];
    }
    return profil;
  };
  std::int64_t total = 0;
  std::int32_t k = 0;
  for (std::int32_t depart = 0; depart < n; ++depart) {
    if (place[static_cast<std::size_t>(depart)]) continue;
    // The walk from the far end found last, whose own walk went no deeper,
    // unless the one from the other end of that pseudo-diameter does
    // strictly better: which end suits depends on how ties fall.
    const auto [r, e] = niveaux.Extremites(depart);
    garde = niveaux.Visites();
    if (extremites != nullptr) {
      extremites->debuts.push_back(r);
      extremites->niveaux.resize(static_cast<std::size_t>(n));
      for (std::int32_t q : garde) extremites->niveaux[static_cast<std::size_t>(q)] = niveaux.Niveau(q);
    }
    std::int64_t profil = profil_inverse(garde);
    if (r != e) {
      const std::int64_t autre = profil_inverse(niveaux.Parcourir(r));
      if (autre < profil) profil = autre, garde = niveaux.Visites();
    }
    total += profil;
    for (std::int32_t q : garde) {
      place[static_cast<std::size_t>(q)] = true;
      numero[q] = n - k++;
    }
  }
  return total;
}

}  // namespace

void Numeroter_cuthill_mckee_inverse(std::int32_t n, std::vector<std::int32_t> debut, std::vector<std::int32_t> voisins,
                                     std::int32_t* numero) {
  Cuthill_mckee_inverse(Graphe(n, std::move(debut), std::move(voisins)), numero);
}

void Numeroter_cuthill_mckee_inverse(std::int32_t n, const TConnexions& connexions, std::int32_t* numero) {
  const Liste_connexions liste(n, connexions);
  Cuthill_mckee_inverse(Graphe(n, liste.debut, liste.voisins), numero);
}

namespace {

// Sloan's ordering and its profile, given up once the profile of the nodes
// numbered so far reaches borne: a node's row reaches back to its first
// neighbour numbered, so that part of the profile only grows. Then
// returns borne, numero partly written. The components' ends are those
// given, else found.
std::int64_t Sloan(const Graphe& g, std::int64_t borne, std::int32_t* numero,
                   const Extremites_composantes* extremites = nullptr) {
  const std::int32_t n = g.n;
  // Weights of the distance to the end node and of the growth of the front.
  constexpr std::int64_t poids_distance = 1, poids_front = 2;
  enum : std::uint8_t { inactif, preactif, actif, numerote };
  std::vector<std::uint8_t> etat(static_cast<std::size_t>(n), inactif);
  std::vector<std::int64_t> priorite(static_cast<std::size_t>(n), 0);
  // Highest priority first, then lowest index, in one key; stale entries
  // are skipped.
  auto cle = [&](std::int32_t q) {
    return priorite[static_cast<std::size_t>(q)] * (std::int64_t{1} << 31) + (INT32_MAX - q);
  };
  std::priority_queue<std::int64_t> file;
  // A node raised several times before the next choice enters the queue
  // once, at its last priority: the choices are the same.
  std::vector<std::int32_t> haussees;
  std::vector<std::int32_t> marque(static_cast<std::size_t>(n), -1);
  std::int32_t suivant = 0;  // the last number given, the choices made
  auto hausser = [&](std::int32_t q) {
    priorite[static_cast<std::size_t>(q)] += poids_front;
    if (marque[static_cast<std::size_t>(q)] == suivant) return;
    marque[static_cast<std::size_t>(q)] = suivant;
    haussees.push_back(q);
  };
  std::unique_ptr<Niveaux> niveaux;
  if (extremites == nullptr) niveaux = std::make_unique<Niveaux>(g);
  else
    for (std::int32_t q = 0; q < n; ++q)
      priorite[static_cast<std::size_t>(q)] =
          poids_distance * extremites->niveaux[static_cast<std::size_t>(q)] - poids_front * (g.Degre(q) + 1);
  std::int64_t profil = 0;
  std::size_t composante = 0;
  for (std::int32_t depart = 0; depart < n; ++depart) {
    if (etat[static_cast<std::size_t>(depart)] != inactif) continue;
    std::int32_t s = 0;
    if (extremites != nullptr) {
      s = extremites->debuts[composante++];
    } else {
      s = niveaux->Extremites(depart).first;
      for (std::int32_t q : niveaux->Visites())
        priorite[static_cast<std::size_t>(q)] = poids_distance * niveaux->Niveau(q) - poids_front * (g.Degre(q) + 1);
    }
    etat[static_cast<std::size_t>(s)] = preactif;
    file.push(cle(s));
    while (!file.empty()) {
      const std::int64_t c = file.top();
      file.pop();
      const std::int32_t i = INT32_MAX - static_cast<std::int32_t>(c & INT32_MAX);
      if (etat[static_cast<std::size_t>(i)] == numerote || c != cle(i)) continue;
      numero[i] = ++suivant;
      if (etat[static_cast<std::size_t>(i)] == preactif)
        g.Pour_voisins(i, [&](std::int32_t j) {
          if (etat[static_cast<std::size_t>(j)] == inactif) etat[static_cast<std::size_t>(j)] = preactif;
          if (etat[static_cast<std::size_t>(j)] != numerote) hausser(j);
        });
      etat[static_cast<std::size_t>(i)] = numerote;
      std::int32_t bas = suivant;
      g.Pour_voisins(i, [&](std::int32_t j) {
        if (etat[static_cast<std::size_t>(j)] == numerote) bas = std::min(bas, numero[j]);
      });
      profil += suivant - bas;
      if (profil >= borne) return borne;
      g.Pour_voisins(i, [&](std::int32_t j) {
        if (etat[static_cast<std::size_t>(j)] != preactif) return;
        etat[static_cast<std::size_t>(j)] = actif;
        hausser(j);
        g.Pour_voisins(j, [&](std::int32_t k) {
          if (etat[static_cast<std::size_t>(k)] == numerote) return;
          if (etat[static_cast<std::size_t>(k)] == inactif) etat[static_cast<std::size_t>(k)] = preactif;
          hausser(k);
        });
      });
      for (std::int32_t q : haussees)
        if (etat[static_cast<std::size_t>(q)] != numerote) file.push(cle(q));
      haussees.clear();
    }
  }
  return profil;
}

}  // namespace

void Numeroter_sloan(std::int32_t n, std::vector<std::int32_t> debut, std::vector<std::int32_t> voisins,
                     std::int32_t* numero) {
  Sloan(Graphe(n, std::move(debut), std::move(voisins)), INT64_MAX, numero);
}

void Numeroter_sloan(std::int32_t n, const TConnexions& connexions, std::int32_t* numero) {
  const Liste_connexions liste(n, connexions);
  Numeroter_sloan(n, liste.debut, liste.voisins, numero);
}

bool Renumeroter_noeuds(std::int32_t n, const TConnexions& connexions, TEntiers& numerotation) {
  if (Erreur_globale) return false;
  if (n <= 0) return true;
  const Liste_connexions liste(n, connexions);
  TRenumerotation travail(n, liste, numerotation);
  travail.Executer();
  std::vector<std::int32_t> inverse(static_cast<std::size_t>(n));
  // Both orderings walk the same graph; their profiles are the ones the
  // connections give.
  const Graphe g(n, liste.debut, liste.voisins);
  Extremites_composantes extremites;
  const std::int64_t profil_inverse = Cuthill_mckee_inverse(g, inverse.data(), &extremites);
  std::int64_t profil = travail.Profil();
  std::vector<std::int32_t> resultat = travail.Resultat();
  if (profil_inverse < profil) profil = profil_inverse, resultat = inverse;
  // Sloan's ordering, where the profile's fill rather than its width
  // decides, kept only when it does strictly better still: given up as
  // soon as it cannot.
  std::vector<std::int32_t> sloan(static_cast<std::size_t>(n));
  if (Sloan(g, profil, sloan.data(), &extremites) < profil) resultat = sloan;
  std::copy(resultat.begin(), resultat.end(), numerotation.Donnees());
  return true;
}
