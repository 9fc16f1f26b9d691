#pragma once
// Closed boundaries (loops of outline curves: outer loops counter-clockwise,
// holes clockwise) and zone limits (maximal chains of curves between corner
// points) of the plane geometry, with the cuts of a limit into mesh points
// and its "$limites de zones" block.

#include "plane/modeller/courbes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TEntiers;
class TFenetre_dessin;
class TFenetre_principale;
class TPoints_2d;

class TFrontiere : public Classdao {
 public:
  TCourbe* premiere_courbe = nullptr;  // not owned
  // Sense of the first curve in the loop.
  std::int32_t sens = 1;

  TFrontiere(TGeometrie* g, TCourbe* premiere) : Classdao(g), premiere_courbe(premiere) {}
  // The loop, each curve's sense set; the caller owns it.
  std::unique_ptr<TPolycourbe> Courbes() const;
};

class TFrontieres : public TObjets {
 public:
  TGeometrie* geometrie = nullptr;
  // Outer loops minus holes.
  double aire = 0;
  double perimetre = 0;
  // Signed area of each loop as oriented after the construction.
  std::vector<double> aires;

  explicit TFrontieres(TGeometrie* g) : TObjets(10, 2000, 10), geometrie(g) {}
  TFrontiere* Frontiere(std::int32_t i) const { return static_cast<TFrontiere*>(Element(i)); }
  void Vider() override;
  // False when there is no outline curve or a point ends 1 or more than 2
  // outline curves; those points go into points_en_defaut.
  bool Construire(std::vector<std::int32_t>* points_en_defaut = nullptr);
  // The same, and on failure: the bad points circled, a beep, message 1757.
  bool Construire(TFenetre_principale& fenetre);
  std::int32_t Premier_noeud() const;
  void Dessiner_sens(TFenetre_dessin& fenetre) const;
};

class TLimite_de_zone_dao : public Classdao {
 public:
  std::int32_t numero = 0;
  std::int32_t premier_point = 0;
  std::int32_t dernier_point = 0;
  std::int32_t premier_noeud = 0;
  std::int32_t dernier_noeud = 0;
  // Zone 2 = 0: the limit lies on the outline.
  std::int32_t zone_1 = 0;
  std::int32_t zone_2 = 0;
  std::int32_t divisions = 1;

  TLimite_de_zone_dao(TGeometrie* g, std::int32_t numero_, std::int32_t p1, std::int32_t p2)
      : Classdao(g), numero(numero_), premier_point(p1), dernier_point(p2) {}

  // The chain from the first to the last point, each curve's sense set.
  std::unique_ptr<TPolycourbe> Courbes() const;
  TCourbe* Courbe_extreme(std::int32_t point) const;
  void Ajouter_zone(std::int32_t zone);
  void Zones(std::int32_t& z1, std::int32_t& z2) const {
    z1 = zone_1;
    z2 = zone_2;
  }
  bool Est_frontiere() const { return zone_2 == 0; }
  void Fixer_noeuds(std::int32_t n1, std::int32_t n2) {
    premier_noeud = n1;
    dernier_noeud = n2;
  }
  void Fixer_nombre_divisions(std::int32_t n) { divisions = n; }
  std::int32_t Nombre_divisions() const { return divisions; }
  // Mesh nodes along the limit from the given end node.
  std::unique_ptr<TEntiers> Noeuds(std::int32_t noeud_depart) const;

  double Longueur() const;
  // Parameter 0 takes the limit's divisions; parameter + 1 points.
  void Discretiser_uniforme(TPoints_2d& liste) const;
  // Graded by the coefficients of the end points and the reference size;
  // never fewer sides than Cotes_minimum.
  void Discretiser(TPoints_2d& liste) const;
  // The sides that follow the limit's arcs: one per 45 degrees of them.
  std::int32_t Cotes_minimum() const;
  void Points_aux_tiers(std::int32_t noeud, double& x1, double& y1, double& x2, double& y2) const;

  void Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code_force) const;
  void Dessiner_divisions(TFenetre_dessin& fenetre, HDC dc) const;
  void Effacer_divisions(TFenetre_dessin& fenetre) const;

 private:
  // The fine polyline of the chain and its length.
  void Polyligne(std::int32_t K, double D, TPoints_2d& poly, double& longueur) const;
};

class TLimites_des_zones_dao : public TObjets {
 public:
  TGeometrie* geometrie = nullptr;
  // One group per limit after TGeometrie::Grouper_limites.
  std::unique_ptr<TEntiers> groupes;

  explicit TLimites_des_zones_dao(TGeometrie* g);
  ~TLimites_des_zones_dao() override;
  TLimite_de_zone_dao* Limite(std::int32_t i) const { return static_cast<TLimite_de_zone_dao*>(Element(i)); }
  void Vider() override;
  bool Construire();
  using TObjets::Ajouter;
  TLimite_de_zone_dao* Ajouter(std::int32_t p1, std::int32_t p2, bool contour);
  std::int32_t Nombre_de_zones() const;
  // Nodes of the geometry's mesh at the limit ends (the mesh's nodes are
  // replaced).
  void Creer_noeuds();
  void Ecrire(TFichier_texte& fichier) const;
  void Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code_force) const;
  // The zone limit of the picked curve; 0 when cancelled.
  std::int32_t Designer(TFenetre_principale& fenetre) const;
};
