#pragma once
// The geometry file ".geo": the common header, the points and curves, the
// reference view and the free-meshing parameters; older layouts are read
// too. A save replaces the old file only once the new one is complete.

#include <cstdint>
#include <string>

class TFenetre_principale;
class TFichier_texte;
class TGeometrie;

// The reference view of the drawing, in metres.
struct TVue_geometrie {
  double xmin = 0;
  double xmax = 1;
  double ymin = 0;
  double ymax = 1;
};

// Items after the header, "$fin du fichier" included.
void Ecrire_corps_geo(TFichier_texte& fichier, const TGeometrie& g, const TVue_geometrie& vue);
// Reads the body after the header; false at the first data error, whose
// line is given in erreur. The geometry is not emptied here.
bool Lire_corps_geo(TFichier_texte& fichier, std::uint8_t version, TGeometrie& g, TVue_geometrie& vue,
                    std::string& erreur);

// nom without extension; an empty name writes the scratch copy "$$$".
// False (after a beep) when the file could not be written whole; the old
// file, the window's name and its modified flag are then unchanged.
bool Ecrire_geo(TFenetre_principale& fenetre, const std::string& nom, const TGeometrie& g, const TVue_geometrie& vue);
// Empties the geometry and reads the file. A refused header (an empty or
// binary file among others) shows message 239 with the file; a data error
// message 271 with the line; either leaves the geometry empty and the window
// without a file name. The view read is applied to the
// window's drawing when it has one.
bool Lire_geo(TFenetre_principale& fenetre, const std::string& nom, TGeometrie& g, TVue_geometrie& vue);

class TFenetre_dessin;

// The drawing window's reference view, as the file stores it.
TVue_geometrie Vue_reference(const TFenetre_dessin& fenetre);
// The view read, fitted to the window, becomes its reference and current
// view.
void Appliquer_vue(TFenetre_dessin& fenetre, const TVue_geometrie& vue);

// The view widened to fill w by h pixels without distortion, lower-left
// corner kept; the scale in pixels per metre.
void Ajuster_vue(TVue_geometrie& vue, std::int32_t w, std::int32_t h, double& echelle);
