#pragma once
// The geometry file ".geo": the common header, the points and curves, the
// reference view and the free-meshing parameters; older layouts are read
// too. A save replaces the old file only once the new one is complete.

#include <cstdint>
#include <functional>
#include <string>

class TFenetre_principale;
class TFichier_texte;
class TGeometrie;
struct TRefus_fichier;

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
// line is given in erreur, or when the file ends before its end line
// (erreur empty). refus, when given, says which and where for the box.
// The geometry is not emptied here.
bool Lire_corps_geo(TFichier_texte& fichier, std::uint8_t version, TGeometrie& g, TVue_geometrie& vue,
                    std::string& erreur, TRefus_fichier* refus = nullptr);

// nom without extension; an empty name writes the scratch copy "$$$".
// False (after a beep) when the file could not be written whole; the old
// file, the window's name and its modified flag are then unchanged.
bool Ecrire_geo(TFenetre_principale& fenetre, const std::string& nom, const TGeometrie& g, const TVue_geometrie& vue);
// Reads the file into g only once the whole file has read: the file is
// checked first, then vider (the caller's emptying of its document) runs
// and g is emptied and read. A refused header (an empty or binary file, a
// folder, a pipe) shows message 239 with the file and the system's reason
// when there is one; a data error or a cut file one box naming the file and
// the line. Either leaves g and the window's name as they were. The view
// read is applied to the window's drawing when it has one.
bool Lire_geo(TFenetre_principale& fenetre, const std::string& nom, TGeometrie& g, TVue_geometrie& vue,
              const std::function<void()>& vider = {});

class TFenetre_dessin;

// The drawing window's reference view, as the file stores it.
TVue_geometrie Vue_reference(const TFenetre_dessin& fenetre);
// The view read, fitted to the window, becomes its reference and current
// view.
void Appliquer_vue(TFenetre_dessin& fenetre, const TVue_geometrie& vue);

// The view widened to fill w by h pixels without distortion, lower-left
// corner kept; the scale in pixels per metre.
void Ajuster_vue(TVue_geometrie& vue, std::int32_t w, std::int32_t h, double& echelle);
