#pragma once
// The mesh transfer file that hands a mesh of the geometry to the analysis
// windows: name, zone limits, nodes, elements and the points to be meshed,
// in metres; and its reading back into a mesh.

#include <cstdint>
#include <string>
#include <vector>

class TGeometrie;
class TMaillage;

// Temporary file 1 of the program.
std::string Fichier_transfert_maillage();

// Writes the geometry's mesh; false when the file could not be written
// completely (the caller then sends nothing). Sets the unit settings' SI
// flag, which the readers scale by.
bool Ecrire_maillage_transfert(const TGeometrie& g, const std::string& nom_geometrie, const std::string& chemin);

struct TPoint_transfert {
  std::int32_t numero = 0;
  double x = 0, y = 0;
};

// Reads a transfer file into the mesh (nodes, elements, zone limits) and
// erases it; false (mesh emptied, file kept) at a block that does not read.
bool Lire_maillage_transfert(const std::string& chemin, TMaillage& m, std::string& nom,
                             std::vector<TPoint_transfert>& points);

// The plate window takes only TRI3 and QUA4: every element is checked,
// and a mesh without elements is refused.
bool Maillage_pour_plaques(const TMaillage& m);
