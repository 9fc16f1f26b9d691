#pragma once
// The seven floating construction palettes of the geometry editor: line
// style, segments, points, straight lines, arcs, circles and fillets. A
// button runs one construction through picks and small dialogs and adds
// its points and curves through the window's editing services.

#include "plane/modeller/constructions_dao.h"

#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_outils.h"

#include <cstdint>
#include <initializer_list>
#include <string>

class TFenetre_dao;

// The toolbars of the palettes carry no behaviour of their own.
using TBarre_outils_trait = TBarre_outils_kelm;
using TBarre_outils_segments = TBarre_outils_kelm;
using TBarre_outils_points = TBarre_outils_kelm;
using TBarre_outils_droites = TBarre_outils_kelm;
using TBarre_outils_arcs = TBarre_outils_kelm;
using TBarre_outils_cercles = TBarre_outils_kelm;
using TBarre_outils_raccordements = TBarre_outils_kelm;

// What every palette shares: its owner, the picks with a prompt and the
// typed lengths and angles.
class TPalette_dao : public TFenetre_outils {
 public:
  TFenetre_dao* fenetre = nullptr;

  TPalette_dao(TFenetre_dao* f, std::int32_t titre, std::int32_t colonnes, std::int32_t lignes, std::int32_t boutons);
  void Executer_commande(std::int32_t commande) override;
  virtual void Construire(std::int32_t bouton) = 0;
  // The line-style palette does not mark the document modified.
  virtual bool Modifie_document() const { return true; }

 protected:
  void Invite(const std::string& texte);
  void Invite(std::int32_t message) { Invite(Message_texte(message)); }
  static std::string Message_texte(std::int32_t n);
  // A snapped pick under the prompt; false when cancelled.
  bool Choisir(const std::string& invite, TPoint_2d& p);
  bool Choisir(std::int32_t invite, TPoint_2d& p) { return Choisir(Message_texte(invite), p); }
  // Picked again until it is distinct from every point given.
  bool Choisir_distinct(std::int32_t invite, TPoint_2d& p, std::initializer_list<TPoint_2d> autres);
  // A plain click, no snapping.
  bool Cliquer(std::int32_t invite, TPoint_2d& p);
  // One typed value in the current length (or angle) unit, converted.
  bool Demander_longueur(const std::string& libelle, double minimum, double maximum, double& v);
  bool Demander_angle(const std::string& libelle, double minimum, double maximum, double& v);
  void Segment(TPoint_2d a, TPoint_2d b);
  void Arc(TPoint_2d c, TPoint_2d a, TPoint_2d b);
  std::int32_t Code() const;
  double Longueur_infinie() const;
};

class TMenu_trait : public TPalette_dao {
 public:
  explicit TMenu_trait(TFenetre_dao* f);
  std::string Texte_bulle(std::int32_t) const override { return std::string(); }
  void Construire(std::int32_t bouton) override;
  bool Modifie_document() const override { return false; }
};

class TMenu_segments : public TPalette_dao {
 public:
  explicit TMenu_segments(TFenetre_dao* f);
  std::string Texte_bulle(std::int32_t bouton) const override;
  void Construire(std::int32_t bouton) override;
  void Segment_deux_points();
  void Segment_longueur(std::int32_t bouton);
  void Polyligne();
  void Rectangle();
};

class TMenu_points : public TPalette_dao {
 public:
  explicit TMenu_points(TFenetre_dao* f);
  std::string Texte_bulle(std::int32_t bouton) const override;
  void Construire(std::int32_t bouton) override;
  void Points_cliques();
  void Points_coordonnees();
  void Point_polaire();
  void Point_milieu();
  void Point_projete();
  void Intersections_segments();
  void Intersections_segment_arc();
  void Intersections_arcs();
  void Diviser_courbe();
  void Centre_arc();
};

class TMenu_droites : public TPalette_dao {
 public:
  explicit TMenu_droites(TFenetre_dao* f);
  std::string Texte_bulle(std::int32_t bouton) const override;
  void Construire(std::int32_t bouton) override;
  void Droite_deux_points();
  void Droite_parallele_distance();
  void Droite_perpendiculaire();
  void Droite_parallele_point();
  void Bissectrices();
  void Tangente_arc(std::int32_t bouton);
  void Tangente_arc_angle();
};

class TMenu_arcs : public TPalette_dao {
 public:
  explicit TMenu_arcs(TFenetre_dao* f);
  std::string Texte_bulle(std::int32_t bouton) const override;
  void Construire(std::int32_t bouton) override;
  void Arc_points(std::int32_t bouton);
  void Arc_deux_segments();
  void Arc_centre_extremites();
  void Arc_centre_angle();
};

class TMenu_cercles : public TPalette_dao {
 public:
  explicit TMenu_cercles(TFenetre_dao* f);
  std::string Texte_bulle(std::int32_t bouton) const override;
  void Construire(std::int32_t bouton) override;
  void Cercle(std::int32_t bouton);
  void Cercle_par_trois_points();
};

class TMenu_raccords : public TPalette_dao {
 public:
  explicit TMenu_raccords(TFenetre_dao* f);
  std::string Texte_bulle(std::int32_t bouton) const override;
  void Construire(std::int32_t bouton) override;
  void Raccord_segments();
  void Segment_tangent_arcs();
  void Raccord_arcs();
  void Raccord_segment_arc();
  void Segment_tangent_point_arc();
};

// The pictures of the palettes' buttons, one class a palette.
class TBitmaps_palette_dao : public TFenetre_bitmaps {
 public:
  enum Genre { trait, segments, points, droites, arcs, cercles, raccordements };
  TBitmaps_palette_dao(TWindowsObject* barre, Genre genre_, std::int32_t cases);
  void Dessiner_images() override;

 private:
  Genre genre;
  void Images_trait();
  void Images_segments();
  void Images_points();
  void Images_droites();
  void Images_courbes();
};
