#pragma once
// Free meshing of the geometry: the element size from the target count,
// the boundary handed to the Delaunay mesher (nodes along the zone limits,
// their 2- or 3-node edges, the points to be meshed) and the run itself.

#include <cstdint>
#include <string>
#include <vector>

class TFenetre_dessin;
class TGeometrie;
class TMaillage_frontiere;
class TSortie_Delaunay;
struct TResultat_Delaunay;

// The side of the equilateral triangle of area A / N.
double Taille_elements(double aire, std::int32_t nombre_elements);

// Fills the boundary from the zone limits (the mesh holds the limit end
// nodes); false when a list was full: the boundary is then emptied and the
// caller warns with message 1755. The boundaries must be built.
bool Construire_frontiere(TGeometrie& g, TMaillage_frontiere& frontiere, TFenetre_dessin* fenetre = nullptr);

// 479 TRI3, 480 TRI6, 481 TRI6 with straight sides. Empties the mesh,
// builds the boundary and meshes it; false when no element came out or the
// boundary could not be built (ok_frontiere false then).
bool Mailler_libre(TGeometrie& g, std::int32_t commande, TSortie_Delaunay& sortie, TResultat_Delaunay& etat,
                   bool* ok_frontiere = nullptr, TFenetre_dessin* fenetre = nullptr);

class TElements;

// The rows of the statistics box: four counts, the quality and Jacobian
// minimum, maximum and mean, the run time.
std::vector<std::string> Lignes_statistiques(const TResultat_Delaunay& etat, const TElements& elements);

// The largest target count of free meshing.
constexpr std::int32_t nombre_elements_maximum = 3000;

// The target count typed in the toolbar field: 1 to 3000, anything else
// reads as 400.
std::int32_t Lire_nombre_elements(const std::string& texte);

// The window-free part of the free-meshing preparation: boundaries and
// zone limits built, one node at each limit end. False for a geometry
// without area or whose limits do not build.
bool Preparer_maillage_libre(TGeometrie& g);
