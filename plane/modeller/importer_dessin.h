#pragma once
// Import of a drawing made elsewhere into the geometry of the editor: the
// lines, arcs and circles of a DXF or IGES file become segments and arcs
// between merged points, and every point lying on a curve then splits it so
// that the outline is connected. The file is read whole first: a cancel or
// a file that yields nothing leaves the geometry as it was, and a drawing
// replaces it only once the user has answered about unsaved changes.

#include "plane/modeller/fenetre_iddao.h"

#include <cstdint>
#include <string>
#include <vector>

class TFenetre_dao;

class TImporter_dessin_dao : public Classkelm {
 public:
  TFenetre_dao* proprietaire = nullptr;  // not owned
  std::string nom_fichier;
  // Two points closer than this (metres) are one point.
  double tolerance = 0.001;
  // 1 for a drawing in metres, 0.001 for one in millimetres.
  double echelle = 1.0;
  std::vector<TTrace_courbe> courbes;
  // Command 162: the scratch copy read in place of the file, erased after.
  std::string nom_copie;

  // Commands 156 and 162 (IGES) and 157 (DXF); true when the geometry was
  // replaced by the drawing. The owner is asked about unsaved changes only
  // once the drawing has been read.
  bool Importer(TFenetre_dao& proprietaire_, std::int32_t commande);
  // The file and the unit dialog; false when either is cancelled.
  bool Choisir_fichier(bool iges);
  // Fill courbes; a damaged file gives the curves read before the line
  // that fails (message shown), false when there are none.
  bool Lire_dxf();
  // Command 162: the file copied line by line into a scratch file.
  bool Lire_iges();
  bool Lire_liste_iges();
  // The curves made through the owner's editing services, points merged.
  void Construire(TFenetre_iddao& fenetre) const;
  // Every curve that passes through a point other than its ends is split
  // there, each point against every curve.
  void Couper_courbes(TFenetre_iddao& fenetre) const;
};

// The contour text of the IGES reader as curves; false at a record that
// does not read, its text in erreur. Outline style 3 (no pattern) is taken
// as a continuous outline.
bool Lire_contours_iges(const std::string& nom, std::vector<TTrace_courbe>& courbes, std::string& erreur);
