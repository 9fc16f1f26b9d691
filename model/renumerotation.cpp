// Node renumbering for a smaller matrix profile: reordering passes by keys
// taken from the neighbours' numbers, each kept only when the profile does
// not grow, then reverse Cuthill-McKee when it does strictly better.

#include "model/renumerotation.h"

#include "foundation/programme.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <queue>
#include <set>
#include <utility>
#include <vector>

// Lowers the profile of a connection graph: the sum, over the nodes, of how far each number lies
// above the smallest number it is connected to. Renumeroter_noeuds ties the parts together:
// TRenumerotation turns keys drawn from Voisinages into numbers and compares profiles, then a
// breadth-first numbering built on Graphe and Niveaux competes with its result. Numeroter_sloan is
// a front-based numbering on the same two types. Arrays are indexed by node from 0, while
// connections name nodes from 1 and the numbers given out run from 1 to n.
std::int64_t Profil_numerotation(std::int32_t n, const TConnexions& connexions,
                                 const std::int32_t* p)
{
  // Slot k holds the smallest number connected to number k, starting at k itself so that an
  // unconnected node adds nothing. With n = 3, the identity numbering and one connection 1-3,
  // bas[3] drops to 1 and the profile is 2.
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

// Gives each node a distinct number from 1 to n; tailles is read only when reference_taille is
// set. With sizes {2, 3, 2} and keys {9, 4, 5}, node 0 sets the size to 2, so nodes 2 and 0 get 1
// and 2, and node 1 gets 3 despite having the smallest key.
void Numeroter_par_cle(std::int32_t n, const double* cles, const std::int32_t* tailles,
                       bool reference_taille, std::int32_t* numero)
{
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
    for (std::int32_t i = 0; i < n; ++i) file[static_cast<std::size_t>(tete[static_cast<std::size_t>(tailles[i])]++)] = i;
    for (std::size_t t = 0; t + 1 < debut.size(); ++t)
      std::sort(file.begin() + debut[t], file.begin() + debut[t + 1], [cles](std::int32_t a, std::int32_t b) {
        return cles[a] != cles[b] ? cles[a] < cles[b] : a < b;
      });
    // Filling the queues moved each head to the end of its range, so the heads go back to the
    // starts before the queues are consumed.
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
  // A key below every other single-precision class always wins. Within the
  // smallest class, the scan takes the last member after the first whose
  // key lies below the class's rounded value, until none is left, then the
  // first member, then the others in index order.
  // Keys are never negative, so their single-precision bits sort as
  // unsigned integers: three stable passes of 11 bits, ties in index order.
  std::vector<std::pair<std::uint32_t, std::int32_t>> ordre(static_cast<std::size_t>(n)), autre(ordre.size());
  for (std::int32_t i = 0; i < n; ++i) {
    // Adding 0.0f turns a negative zero, whose sign bit would sort it last, into a positive one.
    const float c = static_cast<float>(cles[i]) + 0.0f;
    std::uint32_t bits;
    std::memcpy(&bits, &c, sizeof bits);
    ordre[static_cast<std::size_t>(i)] = {bits, i};
  }
  std::vector<std::uint32_t> compte(2049);
  for (int decalage : {0, 11, 22}) {
    std::fill(compte.begin(), compte.end(), 0u);
    for (const auto& e : ordre) ++compte[((e.first >> decalage) & 0x7FFu) + 1];
    for (std::size_t k = 1; k < compte.size(); ++k) compte[k] += compte[k - 1];
    for (const auto& e : ordre) autre[compte[(e.first >> decalage) & 0x7FFu]++] = e;
    ordre.swap(autre);
  }
  std::size_t debut = 0;
  while (debut < ordre.size()) {
    std::size_t fin = debut + 1;
    while (fin < ordre.size() && ordre[fin].first == ordre[debut].first) ++fin;
    // The class's shared rounded value, widened back to double, shows whether rounding raised a
    // key. Three nodes 0, 1, 2 with key 4/3 round up to about 1.33333337, so 2 and 1 are numbered
    // first, then 0. With key 5 nothing lies below, and the order is 0, 1, 2.
    const double borne = static_cast<float>(cles[ordre[debut].second]);
    for (std::size_t k = fin; k-- > debut + 1;)
      if (cles[ordre[k].second] < borne) numero[ordre[k].second] = ++suivant;
    numero[ordre[debut].second] = ++suivant;
    for (std::size_t k = debut + 1; k < fin; ++k)
      if (!(cles[ordre[k].second] < borne)) numero[ordre[k].second] = ++suivant;
    debut = fin;
  }
}

namespace {

// Adjacency in one flat array, with repeats folded into poids. Once built, each neighbourhood is
// in ascending order, so the node itself is not necessarily first; its own entry keeps every
// neighbourhood non-empty. Connections naming a node outside 1 to n are skipped.
struct Voisinages {
  // Neighbourhood of node i (0-based): liste[debut[i] .. debut[i + 1]), the
  // node itself first, then the other end of each connection in order.
  std::vector<std::int32_t> debut;
  std::vector<std::int32_t> liste;

  Voisinages(std::int32_t n, const TConnexions& connexions)
      : debut(static_cast<std::size_t>(n) + 1, 0)
  {
    std::vector<std::int32_t> taille(static_cast<std::size_t>(n), 1);
    auto valide = [n](const TConnexion* c) {
      return c->noeud_1 >= 1 && c->noeud_1 <= n && c->noeud_2 >= 1 && c->noeud_2 <= n;
    };
    for (std::int32_t k = 1; k <= connexions.nombre; ++k) {
      const TConnexion* c = connexions.Connexion(k);
      if (!valide(c)) continue;
      ++taille[static_cast<std::size_t>(c->noeud_1 - 1)];
      ++taille[static_cast<std::size_t>(c->noeud_2 - 1)];
    }
    for (std::int32_t i = 0; i < n; ++i)
      debut[static_cast<std::size_t>(i) + 1] =
          debut[static_cast<std::size_t>(i)] + taille[static_cast<std::size_t>(i)];
    liste.resize(static_cast<std::size_t>(debut.back()));
    std::vector<std::int32_t> place(debut.begin(), debut.end() - 1);
    for (std::int32_t i = 0; i < n; ++i) liste[static_cast<std::size_t>(place[i]++)] = i;
    for (std::int32_t k = 1; k <= connexions.nombre; ++k) {
      const TConnexion* c = connexions.Connexion(k);
      if (!valide(c)) continue;
      const std::int32_t a = c->noeud_1 - 1, b = c->noeud_2 - 1;
      liste[static_cast<std::size_t>(place[static_cast<std::size_t>(a)]++)] = b;
      liste[static_cast<std::size_t>(place[static_cast<std::size_t>(b)]++)] = a;
    }
    // Each neighbour once with the number of times it is listed: the keys
    // count repeats, and the walks get shorter.
    tailles = std::move(taille);
    poids.resize(liste.size());
    // Compacts in place: ecrit never passes the range being read, because merging only shortens
    // it. debut[i] is replaced only after both old bounds are taken, and debut[i + 1] keeps its
    // old value until the next turn has read it.
    std::int32_t ecrit = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      const auto a = liste.begin() + debut[static_cast<std::size_t>(i)];
      const auto b = liste.begin() + debut[static_cast<std::size_t>(i) + 1];
      std::sort(a, b);
      debut[static_cast<std::size_t>(i)] = ecrit;
      for (auto it = a; it != b;) {
        auto suite = it;
        while (suite != b && *suite == *it) ++suite;
        liste[static_cast<std::size_t>(ecrit)] = *it;
        poids[static_cast<std::size_t>(ecrit++)] = static_cast<std::int32_t>(suite - it);
        it = suite;
      }
    }
    debut[static_cast<std::size_t>(n)] = ecrit;
    liste.resize(static_cast<std::size_t>(ecrit));
    poids.resize(static_cast<std::size_t>(ecrit));
  }
  // The neighbourhood's size, repeats counted.
  std::int32_t Taille(std::int32_t i) const { return tailles[static_cast<std::size_t>(i)]; }

  std::vector<std::int32_t> poids;
  std::vector<std::int32_t> tailles;
};

enum class Cle { extremes, moyenne, somme };

// The profile from the neighbourhoods: each number reaches down to the
// smallest number around its node, the same sum the connections give.
std::int64_t Profil_voisinages(std::int32_t n, const Voisinages& v, const std::vector<std::int32_t>& p)
{
  std::int64_t profil = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    std::int32_t plus_petit = p[static_cast<std::size_t>(i)];
    for (std::int32_t k = v.debut[static_cast<std::size_t>(i)]; k < v.debut[static_cast<std::size_t>(i) + 1]; ++k)
      plus_petit = std::min(plus_petit, p[static_cast<std::size_t>(v.liste[static_cast<std::size_t>(k)])]);
    profil += p[static_cast<std::size_t>(i)] - plus_petit;
  }
  return profil;
}

// Fills cles[i] from the current numbers of i and its neighbours. For a node numbered 2 connected
// twice to one numbered 5, the weights are 1 and 2: extremes gives 2 + 5 = 7, somme gives 2 + 10 =
// 12, and moyenne gives 12 / 3 = 4, the size being the sum of the weights.
void Calculer_cles(std::int32_t n, const Voisinages& v, const std::vector<std::int32_t>& p, Cle cle,
                   std::vector<double>& cles)
{
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t k0 = v.debut[static_cast<std::size_t>(i)], k1 = v.debut[static_cast<std::size_t>(i) + 1];
    if (cle == Cle::extremes) {
      std::int32_t plus_petit = n, plus_grand = 0;
      for (std::int32_t k = k0; k < k1; ++k) {
        const std::int32_t q = p[static_cast<std::size_t>(v.liste[static_cast<std::size_t>(k)])];
        plus_petit = std::min(plus_petit, q);
        plus_grand = std::max(plus_grand, q);
      }
      cles[static_cast<std::size_t>(i)] = plus_petit + plus_grand;
      continue;
    }
    std::int64_t somme = 0;
    for (std::int32_t k = k0; k < k1; ++k)
      somme += static_cast<std::int64_t>(v.poids[static_cast<std::size_t>(k)]) *
               p[static_cast<std::size_t>(v.liste[static_cast<std::size_t>(k)])];
    cles[static_cast<std::size_t>(i)] =
        cle == Cle::moyenne ? static_cast<double>(somme) / v.Taille(i) : static_cast<double>(somme);
  }
}

// Between passes courante and meilleure are the same numbering and meilleur_profil is its profile.
// That profile starts at the incoming numbering's, so the result is never worse than the input.
// The constructor copies the first n entries of numerotation, and nothing here writes back to it.
class TRenumerotation {
 public:
  TRenumerotation(std::int32_t n, const TConnexions& connexions, TEntiers& numerotation)
      : n(n), v(n, connexions),
        courante(numerotation.Donnees(), numerotation.Donnees() + n),
        meilleure(courante), cles(static_cast<std::size_t>(n)),
        tailles(static_cast<std::size_t>(n))
  {
    for (std::int32_t i = 0; i < n; ++i) tailles[static_cast<std::size_t>(i)] = v.Taille(i);
    meilleur_profil = Profil_voisinages(n, v, courante);
  }

  // The three runs share compteur, so together they make at most 30 turns of two passes. The
  // closing extremes run starts from whatever numbering the sum run left.
  void Executer()
  {
    Serie(false);
    if (compteur < 30) Serie(true);
    if (compteur < 30) Serie(false);
  }

  const std::vector<std::int32_t>& Resultat() const { return meilleure; }
  std::int64_t Profil() const { return meilleur_profil; }

 private:
  std::int32_t n;
  Voisinages v;
  std::vector<std::int32_t> courante;
  std::vector<std::int32_t> meilleure;
  std::vector<double> cles;
  std::vector<std::int32_t> tailles;
  std::int64_t meilleur_profil = 0;
  std::int32_t compteur = 0;

  // Family A (extremes key) or B (sum key with the size reference), each
  // followed by the mean key.
  void Serie(bool famille_b)
  {
    // Sliding window over the last three profiles. From 40, turns giving 36, 36, 36 make it (0,
    // 40, 36), (40, 36, 36), then (36, 36, 36), which stops: two turns in a row must gain nothing.
    // A starting profile of 0 matches the zero seeds and stops after one turn.
    std::int64_t h1 = 0, h2 = 0, h3 = meilleur_profil;
    do {
      ++compteur;
      Reordonner(famille_b ? Cle::somme : Cle::extremes, famille_b);
      Reordonner(Cle::moyenne, false);
      h1 = h2;
      h2 = h3;
      h3 = meilleur_profil;
    } while (compteur < 30 && !(h1 == h2 && h2 == h3));
  }

  void Reordonner(Cle cle, bool reference_taille)
  {
    Calculer_cles(n, v, courante, cle, cles);
    std::vector<std::int32_t> nouvelle(static_cast<std::size_t>(n));
    Numeroter_par_cle(n, cles.data(), tailles.data(), reference_taille, nouvelle.data());
    Garder_meilleure(nouvelle);
  }

  void Garder_meilleure(const std::vector<std::int32_t>& nouvelle)
  {
    const std::int64_t P = Profil_voisinages(n, v, nouvelle);
    // A tie is accepted, so the numbering can move on at equal profile and give later passes new
    // keys; only a strictly larger profile sends courante back.
    if (P > meilleur_profil) {
      courante = meilleure;
    } else {
      meilleur_profil = P;
      meilleure = nouvelle;
      courante = nouvelle;
    }
  }
};

}  // namespace

void Numeroter_cuthill_mckee_inverse(std::int32_t n, const TConnexions& connexions,
                                     std::int32_t* numero)
{
  std::vector<std::int32_t> debut(static_cast<std::size_t>(n) + 1, 0);
  auto valide = [n](const TConnexion* c) {
    return c->noeud_1 >= 1 && c->noeud_1 <= n && c->noeud_2 >= 1 && c->noeud_2 <= n &&
           c->noeud_1 != c->noeud_2;
  };
  for (std::int32_t k = 1; k <= connexions.nombre; ++k) {
    const TConnexion* c = connexions.Connexion(k);
    if (!valide(c)) continue;
    ++debut[static_cast<std::size_t>(c->noeud_1)];
    ++debut[static_cast<std::size_t>(c->noeud_2)];
  }
  for (std::int32_t i = 0; i < n; ++i) debut[static_cast<std::size_t>(i) + 1] += debut[static_cast<std::size_t>(i)];
  std::vector<std::int32_t> voisins(static_cast<std::size_t>(debut.back()));
  std::vector<std::int32_t> place(debut.begin(), debut.end() - 1);
  for (std::int32_t k = 1; k <= connexions.nombre; ++k) {
    const TConnexion* c = connexions.Connexion(k);
    if (!valide(c)) continue;
    voisins[static_cast<std::size_t>(place[static_cast<std::size_t>(c->noeud_1 - 1)]++)] = c->noeud_2 - 1;
    voisins[static_cast<std::size_t>(place[static_cast<std::size_t>(c->noeud_2 - 1)]++)] = c->noeud_1 - 1;
  }
  Numeroter_cuthill_mckee_inverse(n, debut, voisins, numero);
}

namespace {

// Distinct neighbours of each node (0-based), by increasing degree then index.
struct Graphe {
  std::int32_t n;
  std::vector<std::int32_t> debut, voisins, degre;

  // Takes raw lists that may hold repeats and the node itself, with n + 1 offsets in d, and
  // reduces them in place. Writing never overtakes reading, since each list can only get shorter.
  Graphe(std::int32_t n_, std::vector<std::int32_t> d, std::vector<std::int32_t> v)
      : n(n_), debut(std::move(d)), voisins(std::move(v)), degre(static_cast<std::size_t>(n_))
  {
    std::int32_t ecrit = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      const auto a = voisins.begin() + debut[static_cast<std::size_t>(i)];
      const auto b = voisins.begin() + debut[static_cast<std::size_t>(i) + 1];
      std::sort(a, b);
      const auto fin = std::unique(a, b);
      const std::int32_t premier = ecrit;
      for (auto it = a; it != fin; ++it)
        if (*it != i) voisins[static_cast<std::size_t>(ecrit++)] = *it;
      debut[static_cast<std::size_t>(i)] = premier;
    }
    debut[static_cast<std::size_t>(n)] = ecrit;
    voisins.resize(static_cast<std::size_t>(ecrit));
    for (std::int32_t i = 0; i < n; ++i)
      degre[static_cast<std::size_t>(i)] = debut[static_cast<std::size_t>(i) + 1] - debut[static_cast<std::size_t>(i)];
    // Needs every degree already computed, as it compares the neighbours' degrees. The lists are
    // in index order by now, which the stable sort keeps among equal degrees.
    for (std::int32_t i = 0; i < n; ++i)
      std::stable_sort(voisins.begin() + debut[static_cast<std::size_t>(i)],
                       voisins.begin() + debut[static_cast<std::size_t>(i) + 1],
                       [this](std::int32_t x, std::int32_t y) { return Degre(x) < Degre(y); });
  }
  std::int32_t Degre(std::int32_t i) const { return degre[static_cast<std::size_t>(i)]; }
  template <class F> void Pour_voisins(std::int32_t i, F f) const
  {
    for (std::int32_t k = debut[static_cast<std::size_t>(i)]; k < debut[static_cast<std::size_t>(i) + 1]; ++k)
      f(voisins[static_cast<std::size_t>(k)]);
  }
};

// Breadth-first levels within one component, reused from start to start.
class Niveaux {
 public:
  explicit Niveaux(const Graphe& g) : g(g), niveau(static_cast<std::size_t>(g.n), -1) {}

  // The nodes reached from r in order (neighbours by degree); their levels
  // stay set until the next call.
  const std::vector<std::int32_t>& Parcourir(std::int32_t r)
  {
    for (std::int32_t q : visites) niveau[static_cast<std::size_t>(q)] = -1;
    visites.assign(1, r);
    niveau[static_cast<std::size_t>(r)] = 0;
    // visites is both queue and result: it grows while being scanned, hence the index rather than
    // an iterator, and its last node lies on the deepest level.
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
  std::int32_t Niveau(std::int32_t q) const { return niveau[static_cast<std::size_t>(q)]; }

  // Pseudo-peripheral pair of the component of depart: from its smallest
  // degree, move to a smallest-degree node of the last level while the
  // depth grows. Leaves the levels from the start r.
  std::pair<std::int32_t, std::int32_t> Extremites(std::int32_t depart)
  {
    std::int32_t r = depart;
    for (std::int32_t q : Parcourir(depart))
      if (g.Degre(q) < g.Degre(r)) r = q;
    std::int32_t profondeur = Niveau(Parcourir(r).back());
    // Each turn begins with visites holding the walk from r, so a candidate always exists. Each
    // move strictly raises the depth, which stays below n, so the loop ends. On the path 0-1-2
    // started at 1, r becomes 0 with depth 2, candidate 2 also gives 2, and the pair is {0, 2}; an
    // isolated node is paired with itself.
    for (;;) {
      std::int32_t candidat = -1;
      for (std::int32_t q : visites)
        if (Niveau(q) == profondeur && (candidat < 0 || g.Degre(q) < g.Degre(candidat))) candidat = q;
      const std::int32_t p = Niveau(Parcourir(candidat).back());
      if (p <= profondeur) {
        Parcourir(r);
        return {r, candidat};
      }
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

// Walks each component breadth-first from one of its ends. Every edge has to be listed at both
// ends, as the overload above does; otherwise a walk may miss depart and leave it unnumbered.
// debut holds n + 1 offsets.
void Numeroter_cuthill_mckee_inverse(std::int32_t n, std::vector<std::int32_t> debut,
                                     std::vector<std::int32_t> voisins, std::int32_t* numero)
{
  const Graphe g(n, std::move(debut), std::move(voisins));
  Niveaux niveaux(g);
  std::vector<bool> place(static_cast<std::size_t>(n), false);
  std::int32_t k = 0;
  for (std::int32_t depart = 0; depart < n; ++depart) {
    if (place[static_cast<std::size_t>(depart)]) continue;
    const std::int32_t r = niveaux.Extremites(depart).first;
    for (std::int32_t q : niveaux.Parcourir(r)) {
      place[static_cast<std::size_t>(q)] = true;
      // Counting down gives the reversed order, and k runs on across components. On the path 0-1-2
      // walked from 0, the numbers are 3, 2, 1.
      numero[q] = n - k++;
    }
  }
}

// Numbers each component from one end s towards the other, e, taking the queued node of highest
// priority. Priority grows with the distance to e and drops by 2 for each node that numbering it
// would bring into the front. Each edge must be listed at both ends.
void Numeroter_sloan(std::int32_t n, std::vector<std::int32_t> debut, std::vector<std::int32_t> voisins,
                     std::int32_t* numero)
{
  const Graphe g(n, std::move(debut), std::move(voisins));
  Niveaux niveaux(g);
  // Weights of the distance to the end node and of the growth of the front.
  constexpr std::int64_t poids_distance = 1, poids_front = 2;
  enum : std::uint8_t { inactif, preactif, actif, numerote };
  std::vector<std::uint8_t> etat(static_cast<std::size_t>(n), inactif);
  std::vector<std::int64_t> priorite(static_cast<std::size_t>(n), 0);
  // Highest priority first, then lowest index; stale entries are skipped.
  using Entree = std::pair<std::int64_t, std::int32_t>;
  auto avant = [](const Entree& a, const Entree& b) {
    return a.first != b.first ? a.first < b.first : a.second > b.second;
  };
  std::priority_queue<Entree, std::vector<Entree>, decltype(avant)> file(avant);
  auto hausser = [&](std::int32_t q) {
    priorite[static_cast<std::size_t>(q)] += poids_front;
    file.push({priorite[static_cast<std::size_t>(q)], q});
  };
  std::int32_t suivant = 0;
  for (std::int32_t depart = 0; depart < n; ++depart) {
    if (etat[static_cast<std::size_t>(depart)] != inactif) continue;
    const auto [s, e] = niveaux.Extremites(depart);
    // Sets the priorities of the whole component before any node is queued. The front part starts
    // at -2 * (degree + 1), so -8 for degree 3, and is back to 0 after four raises: one for the
    // node itself and one per neighbour entering the front.
    for (std::int32_t q : niveaux.Parcourir(e))
      priorite[static_cast<std::size_t>(q)] = poids_distance * niveaux.Niveau(q) - poids_front * (g.Degre(q) + 1);
    etat[static_cast<std::size_t>(s)] = preactif;
    file.push({priorite[static_cast<std::size_t>(s)], s});
    while (!file.empty()) {
      const auto [p, i] = file.top();
      file.pop();
      if (etat[static_cast<std::size_t>(i)] == numerote || p != priorite[static_cast<std::size_t>(i)]) continue;
      // A preactif node was not yet in the front, so its entry is credited to its neighbours
      // first. An actif node already gave that credit when it was activated.
      if (etat[static_cast<std::size_t>(i)] == preactif)
        g.Pour_voisins(i, [&](std::int32_t j) {
          if (etat[static_cast<std::size_t>(j)] == inactif) etat[static_cast<std::size_t>(j)] = preactif;
          if (etat[static_cast<std::size_t>(j)] != numerote) hausser(j);
        });
      numero[i] = ++suivant;
      etat[static_cast<std::size_t>(i)] = numerote;
      // Neighbours still waiting enter the front once i is numbered; each raises itself and its
      // own neighbours, queuing those not met before. i is already marked numerote, so it is not
      // raised again.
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
    }
  }
}

// numerotation must hold n numbers from 1 to n on entry and receives the result in the same
// layout. It is written only at the end, so it stays untouched when Erreur_globale is set. An n of
// zero or less succeeds with nothing to do.
bool Renumeroter_noeuds(std::int32_t n, const TConnexions& connexions, TEntiers& numerotation)
{
  if (Erreur_globale) return false;
  if (n <= 0) return true;
  TRenumerotation travail(n, connexions, numerotation);
  travail.Executer();
  std::vector<std::int32_t> resultat = travail.Resultat();
  std::vector<std::int32_t> inverse(static_cast<std::size_t>(n));
  Numeroter_cuthill_mckee_inverse(n, connexions, inverse.data());
  // Both profile functions give the same sum, so the two figures compare directly; a tie keeps the
  // passes' result.
  if (Profil_numerotation(n, connexions, inverse.data()) < travail.Profil()) resultat = inverse;
  std::copy(resultat.begin(), resultat.end(), numerotation.Donnees());
  return true;
}
