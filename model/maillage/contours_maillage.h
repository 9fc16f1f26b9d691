#pragma once
// The boundary of a meshed domain: its sides (two or three nodes, the
// elements on either side) parked in a work file and loaded on demand, the
// same boundary as two-node segments, and the zone limits list of a mesh.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>
#include <memory>
#include <string>

class TEntiers;
class TFenetre_dessin;
class TFenetre_principale;
class TFichier_texte;
class TMaillage;
class TMaillage_frontiere;

class TCote_element : public Classkelm {
 public:
  // Third node 0 for a two-node side.
  std::int32_t noeuds[3] = {};
  // The element on the side, and the one on the other side (0 when none).
  std::int32_t elements[2] = {};
  TMaillage* maillage = nullptr;

  explicit TCote_element(TMaillage* maillage) : maillage(maillage) {}
  std::int32_t Noeud(std::int32_t i) const { return noeuds[i - 1]; }
  void Definir_noeud(std::int32_t i, std::int32_t n) { noeuds[i - 1] = n; }
  std::int32_t Element(std::int32_t i) const { return elements[i - 1]; }
  void Definir_element(std::int32_t i, std::int32_t e) { elements[i - 1] = e; }
  std::int32_t Nombre_de_noeuds() const { return noeuds[2] == 0 ? 2 : 3; }
  std::int32_t Dernier_noeud() const { return noeuds[2] != 0 ? noeuds[2] : noeuds[1]; }
  void Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code) const;
  void Dessiner_noeuds(TFenetre_dessin& fenetre, HDC dc) const;
};

class TSegment_element : public Classkelm {
 public:
  std::int32_t noeud_1 = 0;
  std::int32_t noeud_2 = 0;

  TSegment_element(std::int32_t a, std::int32_t b) : noeud_1(a), noeud_2(b) {}
};

class TSegment_exterieur : public TSegment_element {
 public:
  // The element that owns the segment.
  std::int32_t element = 0;

  TSegment_exterieur(std::int32_t a, std::int32_t b, std::int32_t e) : TSegment_element(a, b), element(e) {}
};

class TSegments_exterieurs : public TObjets {
 public:
  TSegments_exterieurs() : TObjets(200, maximum_absolu, 100) {}
  TSegment_exterieur* Segment(std::int32_t i) const { return static_cast<TSegment_exterieur*>(Element(i)); }
};

class TContours : public TObjets {
 public:
  static constexpr std::int32_t numero_fichier = 32;

  TMaillage* maillage = nullptr;

  explicit TContours(TMaillage* maillage) : TObjets(1000, maximum_absolu, 200), maillage(maillage) {}

  bool Construire_cotes(const TMaillage_frontiere& frontiere);
  // Mode 1 outer sides only (stops at the first inner one); 2 also sides
  // between thickness attributes; 3 between materials.
  void Charger(std::int32_t mode);
  TCote_element* Cote(std::int32_t i) const { return static_cast<TCote_element*>(Element(i)); }
  std::unique_ptr<TSegments_exterieurs> Cotes_exterieurs();
  void Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code);
  void Dessiner_noeuds(TFenetre_dessin& fenetre, HDC dc);
  // A boundary node picked by the user; 0 when cancelled.
  std::int32_t Designer_noeud_contour(TFenetre_principale& fenetre);
  static std::string Nom_fichier();

  // The plane program's additions. Every element side once, exterior sides
  // first, into the contour file; false when it cannot be written.
  bool Construire();
  void Charger_tous();
  // Element 1 of the exterior side holding b after a (direction 1) or
  // before it (direction 2); 0 when none.
  std::int32_t Cote_de_limite(std::int32_t a, std::int32_t b, std::int32_t& direction);
};

// The value list of the result plots.
class TReels_graphe : public TReels {
 public:
  explicit TReels_graphe(std::int32_t n) : TReels(n) {}
};

// A zone limit of a mesh: its end nodes; the nodes strictly inside carry
// its code as their limit code.
class TLimite_de_zone : public Classkelm {
 public:
  std::int32_t code = 0;
  std::int32_t premier_noeud = 0;
  std::int32_t dernier_noeud = 0;
  TMaillage* maillage = nullptr;

  TLimite_de_zone(TMaillage* m, std::int32_t code_, std::int32_t n1, std::int32_t n2)
      : code(code_), premier_noeud(n1), dernier_noeud(n2), maillage(m) {}
  // The chain from the given end (the first node, else the last).
  std::unique_ptr<TEntiers> Noeuds(std::int32_t depart) const;
  void Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code) const;
};

class TLimites_des_zones : public TObjets {
 public:
  TMaillage* maillage = nullptr;

  explicit TLimites_des_zones(TMaillage* maillage) : TObjets(10, maximum_absolu, 10), maillage(maillage) {}

  // The plane program's additions.
  TLimite_de_zone* Element_de_limite(std::int32_t i) const { return static_cast<TLimite_de_zone*>(Element(i)); }
  std::int32_t Limite_au_point(double x, double y, double tolerance) const;
  std::int32_t Segment_au_point(std::int32_t& a, std::int32_t& b, double x, double y, double tolerance) const;
  void Ecrire(TFichier_texte& fichier) const;
  // False (message 271 with the line, list emptied) at a line that does not
  // read or an end node outside the node list; with refusee, the line is
  // kept there instead of shown.
  bool Lire(TFichier_texte& fichier, std::string* refusee = nullptr);
  void Dessiner_toutes(TFenetre_dessin& fenetre, HDC dc, std::int32_t code) const;
  // The chain of the picked limit from its first node; nil when cancelled.
  std::unique_ptr<TEntiers> Designer_limite(TFenetre_principale& fenetre) const;
  // The same along the outer contour in the elements' node order; limits
  // not on it are refused and picked again.
  std::unique_ptr<TEntiers> Designer_limite_orientee(TFenetre_principale& fenetre) const;
};
