#pragma once
// Structured meshing of the three- and four-sided sub-domains: the nodes
// along the zone limits, then a grid per sub-domain whose inner nodes follow
// curved sides through a cubic serendipity mapping.

#include <cstdint>
#include <vector>

class TFenetre_dessin;
class TGeometrie;
class TSous_domaine;

// Mesh nodes inside every zone limit, its divisions doubled for the
// quadratic types; false when the node list is full.
bool Creer_noeuds_des_limites(TGeometrie& g, TFenetre_dessin* fenetre, std::int32_t type);

class TGrille_blocs {
 public:
  static constexpr std::int32_t taille_maximale = 200000;

  std::int32_t N1 = 0;
  std::int32_t N2 = 0;
  std::vector<std::int32_t> cases;

  TGrille_blocs(std::int32_t n1, std::int32_t n2);
  std::int32_t Indice(std::int32_t a, std::int32_t b) const { return (b - 1) * N1 + a; }
  void Definir(std::int32_t a, std::int32_t b, std::int32_t noeud) {
    cases[static_cast<std::size_t>(Indice(a, b) - 1)] = noeud;
  }
  std::int32_t Noeud(std::int32_t a, std::int32_t b) const { return cases[static_cast<std::size_t>(Indice(a, b) - 1)]; }

  // One sub-domain of the geometry in the given element type; false (after
  // message 295 with 780 or 792, or silently when a Jacobian correction
  // fails) stops the block meshing.
  static bool Mailler_quadrangle(TFenetre_dessin* fenetre, TGeometrie& g, const TSous_domaine& d, std::int32_t type);
  static bool Mailler_triangle(TFenetre_dessin* fenetre, TGeometrie& g, const TSous_domaine& d, std::int32_t type);
};

// The whole run over the zones; on failure the mesh keeps only the limit
// end nodes. True when the mesh has elements.
bool Mailler_par_blocs(TGeometrie& g, TFenetre_dessin* fenetre, std::int32_t type);

struct TDetection_domaines;

// The window-free part of the block preparation: the zones detected, one
// node at each limit end, the limits grouped. False when the detection
// failed (its result tells why).
bool Preparer_maillage_blocs(TGeometrie& g, TDetection_domaines& detection);
// Every limit of the designated limit's group gets n divisions; the limits
// changed, for redrawing.
std::vector<std::int32_t> Fixer_divisions_groupe(TGeometrie& g, std::int32_t limite, std::int32_t n);
