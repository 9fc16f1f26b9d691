#pragma once
// Reader of drawings in the ASCII DXF exchange form: the file cut into
// groups, each value checked against its code's kind, then the layer table
// and the entities of the ENTITIES section, polylines with their vertices.
// The frame's and the geometry editor's imports stand on it, each with its
// own rules on what it takes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One code and its value; the value is read as the code's kind says.
struct TGroupe_dxf {
  std::int32_t code = 0;
  std::string texte;  // text codes, blanks around removed
  double reel = 0;
  std::int64_t entier = 0;
  std::int32_t ligne = 0;  // of the code, from 1
};

enum class TGenre_valeur_dxf { texte, reel, entier };
TGenre_valeur_dxf Genre_valeur_dxf(std::int32_t code);

// A LAYER entry of the TABLES section, in file order, duplicates included.
struct TCalque_dxf {
  std::string nom;  // upper-cased: layer names ignore case
  std::string type;  // its first line type (group 6)
  // The index of that group 6; aucun_groupe when the entry has none.
  std::size_t groupe_type = 0;
  static constexpr std::size_t aucun_groupe = static_cast<std::size_t>(-1);
  bool A_un_type() const { return groupe_type != aucun_groupe; }
};

struct TSommet_dxf {
  double x = 0, y = 0, z = 0;
  double renflement = 0;  // group 42: tan of a quarter of the piece's sweep
  std::int32_t drapeaux = 0;  // group 70 of a VERTEX
};

// An entity of the ENTITIES section, values as written (not scaled).
struct TEntite_dxf {
  std::string genre;  // upper-cased name: LINE, ARC, POLYLINE ...
  // Its groups, indices into TContenu_dxf::groupes: its own from debut
  // (its name) to fin_entete, then a polyline's vertices and end mark up
  // to fin.
  std::size_t debut = 0, fin_entete = 0, fin = 0;
  std::string calque, type;  // the last groups 8 and 6 of its own
  // 10, 20, 30 and 11, 21, 31: a line's ends, the centre of an arc or circle.
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  double rayon = 0;  // 40
  double angle_debut = 0, angle_fin = 360;  // 50, 51, degrees
  double nx = 0, ny = 0, nz = 1;  // extrusion, 210, 220, 230
  std::int32_t drapeaux = 0;  // 70
  std::vector<TSommet_dxf> sommets;  // POLYLINE and LWPOLYLINE
  // Its closing value was read: a line's 21, a circle's 40, an arc's 51,
  // a polyline's SEQEND (a light-weight polyline has none).
  bool complete = false;
  // The reading stopped inside it: it may lack its end.
  bool coupee = false;

  // 1 in the drawing's own axes, -1 seen from below (x mirrored), 0 in any
  // other plane.
  std::int32_t Orientation() const;
};

struct TContenu_dxf {
  std::vector<TGroupe_dxf> groupes;
  std::vector<TCalque_dxf> calques;
  std::vector<TEntite_dxf> entites;
  // The line where the reading failed; 0 when the file read to its EOF.
  std::int32_t ligne_erreur = 0;
};

// The text of a drawing; false for a damaged one, with ligne_erreur set
// and what was read before that line.
bool Analyser_dxf(std::string_view texte, TContenu_dxf& contenu);
// The same from a file; false with ligne_erreur 0 when it cannot be read.
bool Charger_dxf(const std::string& nom, TContenu_dxf& contenu);

// A piece of a polyline: the chord between two vertices, or the arc its
// bulge gives, counter-clockwise from 1 to 2 about the centre.
struct TPiece_dxf {
  bool arc = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double xc = 0, yc = 0;
};
// The pieces joining the vertices in turn, the last back to the first when
// closed; vertices at one place give none.
std::vector<TPiece_dxf> Pieces_polyligne(const std::vector<TSommet_dxf>& sommets, bool fermee);
