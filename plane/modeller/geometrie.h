#pragma once
// The one plane geometry of the solid program: points, curves, zone limits,
// boundaries and mesh parameters, with its bounding box, its framing and the
// grouping of zone limits for block meshing; the three- and four-sided
// sub-domains of the block mesher.

#include "plane/modeller/limites_zones.h"

#include <cstdint>
#include <memory>

class TFenetre_dessin;
class TMaillage;
class TParametres_du_maillage;

class TGeometrie : public Classkelm {
 public:
  std::int32_t reserve = 0;
  std::unique_ptr<TPoints> points;
  std::unique_ptr<TCourbes> courbes;
  std::int32_t code_ligne = 101;
  bool legende = true;
  std::unique_ptr<TLimites_des_zones_dao> limites;
  bool annotations = true;
  bool masquer_marques = false;
  bool montrer_points = true;
  // Larger side of the bounding box at the last framing.
  double longueur_reference = 0;
  std::unique_ptr<TFrontieres> frontieres;
  std::unique_ptr<TParametres_du_maillage> parametres;
  // The mesh the limit-end nodes go into; not owned.
  TMaillage* maillage = nullptr;

  explicit TGeometrie(TMaillage* maillage_ = nullptr);
  ~TGeometrie() override;
  TGeometrie(const TGeometrie&) = delete;
  TGeometrie& operator=(const TGeometrie&) = delete;

  // Points, curves, boundaries and limits; line code and mesh parameters
  // are kept.
  void Vider();
  // From the curves; (0, 0)-(1, 1) without curves.
  void Boite_englobante(double& xmin, double& ymin, double& xmax, double& ymax) const;
  // The world window (xmin, ymin, xmax, ymax) and scale (pixels per unit)
  // that frame the geometry in w by h pixels; sets the reference length.
  void Cadrage(std::int32_t w, std::int32_t h, double (&vue)[4], double& echelle);
  void Grouper_limites();

  void Dessiner(TFenetre_dessin& fenetre, HDC dc);
  void Dessiner_axes(TFenetre_dessin& fenetre, HDC dc) const;
  // Frames the geometry in the window, which takes it as its reference view.
  void Cadrer(TFenetre_dessin& fenetre);
};

// A zone seen as a block of 3 or 4 sides, corners counter-clockwise.
class TSous_domaine : public Classdao {
 public:
  std::int32_t nombre_cotes = 0;
  std::int32_t zone = 0;
  std::int32_t sommets[4] = {};
  std::int32_t cotes[4] = {};
  // False when the zone has not 3 or 4 sides or its sides do not close.
  bool valide = false;

  TSous_domaine(TGeometrie* g, std::int32_t zone_);
  void Cotes(std::int32_t (&c)[4]) const;
  void Sommets(std::int32_t (&s)[4]) const;
};

class TEtat_maillage : public Classkelm {
 public:
  std::int32_t etat = 0;
};

// The program-wide geometry and mesh of the geometry window.
extern TGeometrie* Geometrie_dao;
extern TMaillage* Maillage_dao;
