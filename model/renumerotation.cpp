// Node renumbering for a smaller matrix profile: reordering passes by keys
// taken from the neighbours' numbers, each kept only when the profile does
// not grow, then reverse Cuthill-McKee when it does strictly better.

#include "model/renumerotation.h"

#include "foundation/programme.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <queue>
#include <set>
#include <utility>
#include <vector>

std::int64_t Profil_numerotation(std::int32_t n, const TConnexions& connexions,
                                 const std::int32_t* p)
{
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

void Numeroter_par_cle(std::int32_t n, const double* cles, const std::int32_t* tailles,
                       bool reference_taille, std::int32_t* numero)
{
  std::int32_t suivant = 0;
  if (reference_taille) {
    // Integer keys of one neighbourhood size, smallest key first and the
    // lowest index among equals; the competing size is that of the lowest
    // index still unnumbered.
    std::vector<std::set<std::pair<double, std::int32_t>>> par_taille;
    for (std::int32_t i = 0; i < n; ++i) {
      const auto t = static_cast<std::size_t>(tailles[i]);
      if (par_taille.size() <= t) par_taille.resize(t + 1);
      par_taille[t].insert({cles[i], i});
    }
    std::vector<bool> pris(static_cast<std::size_t>(n), false);
    std::int32_t premier = 0;
    while (suivant < n) {
      while (pris[static_cast<std::size_t>(premier)]) ++premier;
      auto& groupe = par_taille[static_cast<std::size_t>(tailles[premier])];
      const std::int32_t i = groupe.begin()->second;
      groupe.erase(groupe.begin());
      pris[static_cast<std::size_t>(i)] = true;
      numero[i] = ++suivant;
    }
    return;
  }
  // A key below every other single-precision class always wins; within the
  // smallest class the first node in index order is taken unless a later
  // one lies below the class's rounded value, and then the last of those.
  std::vector<std::int32_t> ordre(static_cast<std::size_t>(n));
  std::iota(ordre.begin(), ordre.end(), 0);
  auto classe = [cles](std::int32_t i) { return static_cast<float>(cles[i]); };
  std::sort(ordre.begin(), ordre.end(), [&](std::int32_t a, std::int32_t b) {
    return classe(a) != classe(b) ? classe(a) < classe(b) : a < b;
  });
  std::size_t debut = 0;
  while (debut < ordre.size()) {
    std::size_t fin = debut + 1;
    while (fin < ordre.size() && classe(ordre[fin]) == classe(ordre[debut])) ++fin;
    std::vector<std::int32_t> membres(ordre.begin() + static_cast<std::ptrdiff_t>(debut),
                                      ordre.begin() + static_cast<std::ptrdiff_t>(fin));
    const double borne = classe(membres.front());
    while (!membres.empty()) {
      std::size_t choisi = 0;
      for (std::size_t k = membres.size(); k-- > 1;)
        if (cles[membres[k]] < borne) {
          choisi = k;
          break;
        }
      numero[membres[choisi]] = ++suivant;
      membres.erase(membres.begin() + static_cast<std::ptrdiff_t>(choisi));
    }
    debut = fin;
  }
}

namespace {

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
  }
  std::int32_t Taille(std::int32_t i) const
  {
    return debut[static_cast<std::size_t>(i) + 1] - debut[static_cast<std::size_t>(i)];
  }
};

enum class Cle { extremes, moyenne, somme };

void Calculer_cles(std::int32_t n, const Voisinages& v, const std::vector<std::int32_t>& p, Cle cle,
                   std::vector<double>& cles)
{
  for (std::int32_t i = 0; i < n; ++i) {
    std::int64_t somme = 0;
    std::int32_t plus_petit = n, plus_grand = 0;
    for (std::int32_t k = v.debut[static_cast<std::size_t>(i)];
         k < v.debut[static_cast<std::size_t>(i) + 1]; ++k) {
      const std::int32_t q = p[static_cast<std::size_t>(v.liste[static_cast<std::size_t>(k)])];
      somme += q;
      plus_petit = std::min(plus_petit, q);
      plus_grand = std::max(plus_grand, q);
    }
    switch (cle) {
      case Cle::extremes: cles[static_cast<std::size_t>(i)] = plus_petit + plus_grand; break;
      case Cle::moyenne:
        cles[static_cast<std::size_t>(i)] = static_cast<double>(somme) / v.Taille(i);
        break;
      case Cle::somme: cles[static_cast<std::size_t>(i)] = static_cast<double>(somme); break;
    }
  }
}

class TRenumerotation {
 public:
  TRenumerotation(std::int32_t n, const TConnexions& connexions, TEntiers& numerotation)
      : n(n), connexions(connexions), v(n, connexions),
        courante(numerotation.Donnees(), numerotation.Donnees() + n),
        meilleure(courante), cles(static_cast<std::size_t>(n)),
        tailles(static_cast<std::size_t>(n))
  {
    for (std::int32_t i = 0; i < n; ++i) tailles[static_cast<std::size_t>(i)] = v.Taille(i);
    meilleur_profil = Profil_numerotation(n, connexions, courante.data());
  }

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
  const TConnexions& connexions;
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
    const std::int64_t P = Profil_numerotation(n, connexions, nouvelle.data());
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
  // Distinct neighbours, by increasing degree then index.
  std::vector<std::vector<std::int32_t>> voisins(static_cast<std::size_t>(n));
  for (std::int32_t k = 1; k <= connexions.nombre; ++k) {
    const TConnexion* c = connexions.Connexion(k);
    if (c->noeud_1 < 1 || c->noeud_1 > n || c->noeud_2 < 1 || c->noeud_2 > n ||
        c->noeud_1 == c->noeud_2)
      continue;
    voisins[static_cast<std::size_t>(c->noeud_1 - 1)].push_back(c->noeud_2 - 1);
    voisins[static_cast<std::size_t>(c->noeud_2 - 1)].push_back(c->noeud_1 - 1);
  }
  std::vector<std::int32_t> degre(static_cast<std::size_t>(n));
  for (auto& l : voisins) {
    std::sort(l.begin(), l.end());
    l.erase(std::unique(l.begin(), l.end()), l.end());
  }
  for (std::int32_t i = 0; i < n; ++i)
    degre[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(voisins[static_cast<std::size_t>(i)].size());
  for (auto& l : voisins)
    std::stable_sort(l.begin(), l.end(), [&degre](std::int32_t a, std::int32_t b) {
      return degre[static_cast<std::size_t>(a)] < degre[static_cast<std::size_t>(b)];
    });

  std::vector<std::int32_t> niveau(static_cast<std::size_t>(n), -1);
  // Breadth-first levels from r within its component; returns the nodes
  // visited in order and leaves their level marks.
  auto parcourir = [&](std::int32_t r, std::vector<std::int32_t>& visites) {
    for (std::int32_t q : visites) niveau[static_cast<std::size_t>(q)] = -1;
    visites.clear();
    visites.push_back(r);
    niveau[static_cast<std::size_t>(r)] = 0;
    for (std::size_t k = 0; k < visites.size(); ++k) {
      const std::int32_t q = visites[k];
      for (std::int32_t s : voisins[static_cast<std::size_t>(q)])
        if (niveau[static_cast<std::size_t>(s)] < 0) {
          niveau[static_cast<std::size_t>(s)] = niveau[static_cast<std::size_t>(q)] + 1;
          visites.push_back(s);
        }
    }
  };

  std::vector<bool> place(static_cast<std::size_t>(n), false);
  std::vector<std::int32_t> ordre;
  ordre.reserve(static_cast<std::size_t>(n));
  std::vector<std::int32_t> visites;
  for (std::int32_t depart = 0; depart < n; ++depart) {
    if (place[static_cast<std::size_t>(depart)]) continue;
    // Pseudo-peripheral node: from the smallest degree of the component,
    // move to a smallest-degree node of the last level while the depth grows.
    visites.clear();
    parcourir(depart, visites);
    std::int32_t r = depart;
    for (std::int32_t q : visites)
      if (degre[static_cast<std::size_t>(q)] < degre[static_cast<std::size_t>(r)]) r = q;
    parcourir(r, visites);
    std::int32_t profondeur = niveau[static_cast<std::size_t>(visites.back())];
    for (;;) {
      std::int32_t candidat = -1;
      for (std::int32_t q : visites)
        if (niveau[static_cast<std::size_t>(q)] == profondeur &&
            (candidat < 0 || degre[static_cast<std::size_t>(q)] < degre[static_cast<std::size_t>(candidat)]))
          candidat = q;
      parcourir(candidat, visites);
      const std::int32_t p = niveau[static_cast<std::size_t>(visites.back())];
      if (p <= profondeur) {
        parcourir(r, visites);
        break;
      }
      r = candidat;
      profondeur = p;
    }
    // visites is the Cuthill-McKee order from r (neighbours by degree).
    for (std::int32_t q : visites) {
      place[static_cast<std::size_t>(q)] = true;
      ordre.push_back(q);
    }
    for (std::int32_t q : visites) niveau[static_cast<std::size_t>(q)] = -1;
    visites.clear();
  }
  for (std::int32_t k = 0; k < n; ++k) numero[ordre[static_cast<std::size_t>(k)]] = n - k;
}

bool Renumeroter_noeuds(std::int32_t n, const TConnexions& connexions, TEntiers& numerotation)
{
  if (Erreur_globale) return false;
  if (n <= 0) return true;
  TRenumerotation travail(n, connexions, numerotation);
  travail.Executer();
  std::vector<std::int32_t> resultat = travail.Resultat();
  std::vector<std::int32_t> inverse(static_cast<std::size_t>(n));
  Numeroter_cuthill_mckee_inverse(n, connexions, inverse.data());
  if (Profil_numerotation(n, connexions, inverse.data()) < travail.Profil()) resultat = inverse;
  std::copy(resultat.begin(), resultat.end(), numerotation.Donnees());
  return true;
}
