#pragma once
// The model of the plane programs: a mesh with the local frames of its
// nodes, its eigenvalue parameters and its added masses. A node with a
// frame (the mesh's frame list, which its "$repere" block and the frame
// commands fill) has its two degrees of freedom along the frame's axes.

#include "model/maillage/maillage.h"
#include "model/structure/parametres_analyse_modale.h"
#include "plane/engine/masses.h"

#include "windows.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class TFenetre_dessin;
class TFenetre_principale;
class TFichier_resultats;
class TMenu_popup;
class TFichier_texte;
class TResultat_section_droite;

class TPoint_a_mailler : public Classkelm {
 public:
  double x = 0, y = 0;
  TPoint_a_mailler(double x_, double y_) : x(x_), y(y_) {}
};

// Points that the mesher must take as nodes, with their block.
class TPoints_a_mailler : public TObjets {
 public:
  TPoints_a_mailler() : TObjets(20, 1000000, 10) {}
  TPoint_a_mailler* Point(std::int32_t i) const { return static_cast<TPoint_a_mailler*>(Element(i)); }
  // Nothing for an empty list.
  void Ecrire(TFichier_texte& fichier) const;
  // After the keyword line, up to the line "0" (or the end of the file).
  void Lire(TFichier_texte& fichier);
};

class TStructure_plane : public TMaillage {
 public:
  TStructure_plane();
  ~TStructure_plane() override;

  std::unique_ptr<TParametres_analyse_modale> Parametres_modaux;
  std::unique_ptr<TMasses_elements_finis> Masses;
  std::unique_ptr<TPoints_a_mailler> Points_a_mailler;
  // The results shown node by node, and those of a cross-section.
  std::unique_ptr<TFichier_resultats> Resultats_nodaux;
  std::unique_ptr<TResultat_section_droite> Resultat_section;
  bool Marque_COE = false;
  // Its result files hold SI values: cleared by the reader of an older model
  // file, set again when the model is written or computed, since results
  // written by this program are always in SI.
  bool Resultats_en_SI = true;

  // Empty model: the mesh, local frames, eigenvalue parameters back to
  // their defaults, points, masses, thicknesses and reactions.
  void Effacer();

  // Rows of the rotation from global to local components of node N:
  // (c, s) and (-s, c). False, and the identity, for a node without a frame.
  bool Rotation_noeud(std::int32_t noeud, double (&R)[4]) const;
  // Angle of the first local axis from x, radians.
  void Definir_repere(std::int32_t noeud, double angle);
  bool Avec_reperes() const { return reperes->nombre > 0; }

  // The real nodes 1 to N in the order the solvers number their equations:
  // their optimised ranks, their own order when unranked.
  std::vector<std::int32_t> Ordre_des_noeuds() const;
  // The distance under which a node lies on a line: relative to the larger
  // side of the real nodes' box, 0 without nodes.
  double Tolerance_noeuds() const;

  // Over the current view: the axis of revolution of an axisymmetric model
  // (left out of the journal, so that prints and exports go without it),
  // each active symmetry line across the whole view, and the two coordinate
  // axes with their letters in the lower-left corner.
  void Dessiner_axes_et_symetries(TFenetre_dessin& fenetre, HDC dc) const;

  // The pop-up of the result quantities of the window's menu state, empty in
  // another state; nil when the window has no menu.
  std::unique_ptr<TMenu_popup> Menu_resultats(TFenetre_principale& fenetre) const;
};
