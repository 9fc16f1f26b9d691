#pragma once
// The heat flow through a chain of boundary or zone-limit nodes, from the
// nodal fluxes of the results store: the flux along the chain's left
// normal, per unit thickness times the element's thickness in plane
// problems, over the circumference in axisymmetric ones.

#include <cstdint>
#include <vector>

class TFichier_resultats;
class TStructure_plane;

// noeuds: the chain in order; sides of three nodes when the elements are
// quadratic, of two otherwise. W; 0 for a chain of less than a side.
double Flux_a_travers_limite(const TStructure_plane& structure, TFichier_resultats& store,
                             const std::vector<std::int32_t>& noeuds);
