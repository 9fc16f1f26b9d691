#pragma once
// Mesh elements: the element record of the mesh generator, the owning
// element list with its conversion into computing elements, the completion
// of six-node triangles and the shape check that pulls distorted mid-side
// nodes back towards the middle of their side.

#include "foundation/listes.h"
#include "model/structure/element_fini.h"

#include "windows.h"

#include <cstdint>
#include <string>

class TFenetre_dessin;
class TFenetre_principale;
class TFichier_texte;
class TMaillage;

class TElement_maille : public Classkelm {
 public:
  TMaillage* maillage = nullptr;
  // 10 TRI3, 11 TRI6, 12 QUA4, 13 QUA8, 14 QUA9.
  std::uint8_t type_element = 0;
  std::uint8_t zone = 1;
  std::uint8_t attribut_epaisseur = 11;
  std::uint8_t attribut_materiau = 11;
  std::int32_t region = 0;
  // Element order of the plane element; a QUA8 also keeps its centre in 9.
  std::int32_t noeuds[9] = {};

  TElement_maille(TMaillage* maillage, std::uint8_t type, std::int32_t region, const std::int32_t (&noeuds)[9]);

  std::int32_t Nombre_de_noeuds() const;
  // Positions used by the drawing and the sub-triangles: 9 for QUA8.
  std::int32_t Nombre_de_positions() const;
  void Coordonnees(Valeurs_nodales& xn, Valeurs_nodales& yn) const;
  bool Zone_active() const;
  // Outline nodes followed by a copy of the first.
  void Noeuds_contour(std::int32_t& n, std::int32_t (&liste)[10]) const;
  void Sommets(std::int32_t& n, double (&xs)[10], double (&ys)[10]) const;
  void Centre(double& xc, double& yc) const;
  std::int32_t Couleur() const;
  // Triangles of local positions, each written (a, b, c, a).
  void Sous_triangles(std::int32_t& n, std::int32_t (&t)[8][4]) const;
  void Sous_triangles_noeuds(std::int32_t& n, std::int32_t (&t)[8][4]) const;
  std::int32_t Position_noeud(std::int32_t noeud) const;

  // Drawing: nothing unless Visible; a colour or pen of 0 is the element's.
  bool Visible(const TFenetre_dessin& fenetre) const;
  void Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code) const;
  void Marquer_centre(TFenetre_dessin& fenetre, HDC dc, std::int32_t couleur) const;
  // The outline moved inwards by 0.35 character heights, less in small elements.
  void Sommets_reduits(const TFenetre_dessin& fenetre, std::int32_t& n, double (&xs)[10], double (&ys)[10]) const;
  void Dessiner_reduit(TFenetre_dessin& fenetre, HDC dc, std::int32_t code) const;
  void Remplir_reduit(TFenetre_dessin& fenetre, HDC dc, std::int32_t couleur) const;
  void Dessiner_contour(TFenetre_dessin& fenetre, HDC dc, std::int32_t couleur) const;
  void Dessiner_rempli(TFenetre_dessin& fenetre, HDC dc, std::int32_t couleur, std::int32_t contour) const;

  // The plane program's additions: QUA8 centre node, mid-side placement,
  // point location and the oriented sides.
  // Centre weights: -0.25 on the corners, 0.5 on the mid-side nodes.
  void Centre_pondere(double& xc, double& yc) const;
  void Creer_noeud_central();
  void Placer_noeud_central();
  // Mid-side nodes off the zone limits go to the middle of their side.
  void Placer_noeuds_milieux();
  // TRI6: every mid-side node to the middle of its side.
  void Ajuster_noeuds_milieux();
  // Every mid-side node M to M + t (middle - M). With garder_courbes, a node
  // on a zone limit that lies off its chord stays: it is on a curve of the
  // geometry, and moving it would change the meshed outline and the element
  // beside it. Answers the count of nodes so kept.
  std::int32_t Rapprocher_noeuds_milieux(double t, bool garder_courbes = false);
  // The outline counts as inside.
  bool Contient_point(double x, double y) const;
  // Sides in node order (start, second, third; third 0 when straight).
  std::int32_t Cotes_orientes(std::int32_t (&cotes)[4][3]) const;
  // Filled with the colour of its thickness (mode 2) or material number.
  void Dessiner_attribut(TFenetre_dessin& fenetre, HDC dc, std::int32_t mode) const;
};

// A plane element that can write corrected coordinates back to its mesh.
class TElement_cao : public TElement_plan {
 public:
  TMaillage* maillage = nullptr;

  // Moves each mid-side node of a TRI6 a tenth of the way to its side's middle.
  void Corriger();
};

class TElements : public TObjets {
 public:
  static constexpr std::int32_t nombre_maximal = 14000;

  TMaillage* maillage = nullptr;

  explicit TElements(TMaillage* maillage);

  TElement_maille* Element(std::int32_t i) const { return static_cast<TElement_maille*>(TObjets::Element(i)); }
  std::int32_t Nombre_de_type(std::int32_t type) const;
  void Vers_element_plan(std::int32_t i, TElement_plan& E) const;
  void Vers_element_cao(std::int32_t i, TElement_cao& E) const;
  std::int32_t Element_du_cote(std::int32_t a, std::int32_t b) const;
  // Gives interior TRI6 sides their mid-side node; false when the node list
  // is full or a side has no later neighbour.
  bool Ajouter_noeuds_milieux();
  // mauvais: the last element still folded after the corrections, 0 when none.
  void Controler_elements(std::int32_t& mauvais, double limite);

  // Into a journal or a metafile each shared side is drawn once; then the
  // mid-side nodes are marked.
  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
  void Dessiner_reduits(TFenetre_dessin& fenetre, HDC dc) const;
  void Remplir_reduits(TFenetre_dessin& fenetre, HDC dc) const;
  void Dessiner_contours(TFenetre_dessin& fenetre, HDC dc) const;

  // The plane program's additions. A new element (structure 1, thickness
  // and material 11), drawn when a window is given; false when refused.
  bool Ajouter_element(TFenetre_dessin* fenetre, std::uint8_t type, const std::int32_t (&n)[9], std::int32_t region);
  std::int32_t Element_au_point(double x, double y) const;
  bool Materiau_utilise(std::int32_t m) const;
  bool Epaisseur_utilisee(std::int32_t e) const;
  void Ajuster_noeuds_milieux();
  // 0, 0, 0 without elements.
  void Statistiques_qualite(double& minimum, double& maximum, double& moyenne) const;
  void Statistiques_jacobien(double& minimum, double& maximum, double& moyenne) const;
  // "$ELEMENTS"; nothing without elements. QUA8 centres are not written.
  void Ecrire(TFichier_texte& fichier) const;
  // After the key; replaces the list and the extra nodes. False (message
  // 271 with the line, list emptied) at a line that does not read, an
  // unknown type, a node outside the node list, a material or thickness
  // outside 1..20 or a structure outside 1..255.
  // With refusee, the refused line is kept there instead of shown, and an
  // element numbered 0 is refused too.
  bool Lire(std::int32_t version, TFichier_texte& fichier, std::string* refusee = nullptr);
  void Dessiner_numero(TFenetre_dessin& fenetre, std::int32_t couleur, std::int32_t i) const;
  void Dessiner_numeros(TFenetre_dessin& fenetre, std::int32_t couleur) const;
  void Afficher_numeros(TFenetre_dessin& fenetre) const { Dessiner_numeros(fenetre, 15); }
  void Dessiner_attributs(TFenetre_dessin& fenetre, HDC dc, std::int32_t mode) const;
  // Picks until an element is hit; 0 when the user cancels.
  std::int32_t Designer_element(TFenetre_principale& fenetre) const;
};

// The type word of a mesh element ("TRI3"...), empty for another type.
std::string Mot_type_element(std::int32_t type);
