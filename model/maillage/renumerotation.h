#pragma once
// Node renumbering that lowers the profile of the assembled matrix: the
// frame engine passes its connections (one per node pair of each element)
// and its starting numbering, and gets back the best numbering found.

#include "foundation/listes.h"

#include <cstdint>
#include <vector>

class TConnexion : public Classkelm {
 public:
  std::int32_t noeud_1 = 0;
  std::int32_t noeud_2 = 0;

  TConnexion(std::int32_t a, std::int32_t b) : noeud_1(a), noeud_2(b) {}
};

class TConnexions : public TObjets {
 public:
  TConnexions() : TObjets(100, maximum_absolu, 100) {}
  TConnexion* Connexion(std::int32_t i) const { return static_cast<TConnexion*>(Element(i)); }
};

// Profile of numbering p (p[i - 1] is the number of node i) over the connections.
std::int64_t Profil_numerotation(std::int32_t n, const TConnexions& connexions, const std::int32_t* p);

// The order in which the selection scan numbers nodes of fixed keys: again
// and again, the unnumbered node whose key is strictly below a running
// minimum held in single precision, scanning indices upwards. With
// reference_taille, only nodes of the size of the lowest unnumbered index
// compete. numero[i] receives the number 1..n of node i + 1.
void Numeroter_par_cle(std::int32_t n, const double* cles, const std::int32_t* tailles, bool reference_taille,
                       std::int32_t* numero);

// Reverse Cuthill-McKee from a pseudo-peripheral node of each component,
// neighbours by increasing degree, equal degrees in the connections' order.
void Numeroter_cuthill_mckee_inverse(std::int32_t n, const TConnexions& connexions, std::int32_t* numero);
// The same over adjacency lists: the neighbours of node i (0-based) are
// voisins[debut[i] .. debut[i + 1]), repeats and i itself allowed; equal
// degrees are taken in that order.
void Numeroter_cuthill_mckee_inverse(std::int32_t n, std::vector<std::int32_t> debut, std::vector<std::int32_t> voisins,
                                     std::int32_t* numero);
// Sloan's profile ordering over the same lists: from one end of a
// pseudo-diameter, the front grows towards the other end, preferring the
// nodes that add least to it.
void Numeroter_sloan(std::int32_t n, std::vector<std::int32_t> debut, std::vector<std::int32_t> voisins,
                     std::int32_t* numero);
// The same over the connections, as reverse Cuthill-McKee takes them.
void Numeroter_sloan(std::int32_t n, const TConnexions& connexions, std::int32_t* numero);

// numerotation: entry i the number of node i, a permutation of 1..n; in
// and out. False, untouched, when Erreur_globale is set on entry.
bool Renumeroter_noeuds(std::int32_t n, const TConnexions& connexions, TEntiers& numerotation);
