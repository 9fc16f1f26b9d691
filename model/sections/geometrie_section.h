#pragma once
// The boundary of a beam cross-section: numbered points and the segments,
// arcs and circles that join them into one outer contour and its holes. The
// parametric shapes, the model-file block, the section properties and the
// boundary discretisation all work on this geometry.

#include "foundation/listes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TGeometrie_section_droite;
class TFichier_texte;

using Dimensions_forme = std::array<double, 10>;
using Noms_dimensions = std::array<std::string, 10>;

class TPoint_frontiere : public Classkelm {
 public:
  double y = 0;
  double z = 0;

  TPoint_frontiere(double y, double z) : y(y), z(z) {}
  void Coordonnees(double& y_point, double& z_point) const {
    y_point = y;
    z_point = z;
  }
};

class TPoints_frontiere : public TObjets {
 public:
  TGeometrie_section_droite* proprietaire;

  explicit TPoints_frontiere(TGeometrie_section_droite* geometrie) : TObjets(5, 1000, 5), proprietaire(geometrie) {}
  TPoint_frontiere* Point(std::int32_t i) const { return static_cast<TPoint_frontiere*>(Element(i)); }
};

class TLigne_frontiere : public Classkelm {
 public:
  static constexpr std::int32_t segment = 1;
  static constexpr std::int32_t arc = 2;
  static constexpr std::int32_t cercle = 9;

  std::int32_t type = 0;
  std::int32_t premier_point = 0;
  std::int32_t second_point = 0;
  std::int32_t numero_contour = 0;
  // Lines sharing a number are one composite line for the discretisation.
  std::int32_t numero_ligne = 0;
  // 1: the contour runs from the first point to the second; 2: back.
  std::int32_t sens = 0;
  double centre_y = 0;
  double centre_z = 0;
  TGeometrie_section_droite* proprietaire = nullptr;

  TLigne_frontiere() = default;
  // Create_copie: the line data of source, owned by another geometry.
  TLigne_frontiere(const TLigne_frontiere& source, TGeometrie_section_droite* geometrie);

  void Centre(double& yc, double& zc) const {
    yc = centre_y;
    zc = centre_z;
  }
  void Extremites(double& y1, double& z1, double& y2, double& z2, double& yc, double& zc) const;
  // Counterclockwise angle of an arc from its first to its second point.
  double Ouverture() const;
  double Longueur() const;
  double Rayon() const;
};

class TLignes_frontiere : public TObjets {
 public:
  TGeometrie_section_droite* proprietaire;

  explicit TLignes_frontiere(TGeometrie_section_droite* geometrie) : TObjets(5, 1000, 5), proprietaire(geometrie) {}
  TLigne_frontiere* Ligne(std::int32_t i) const { return static_cast<TLigne_frontiere*>(Element(i)); }
};

// The circular segment between an arc of radius R and sweep t and its
// chord, in the chord's frame: u along the chord from its middle, v across
// it towards the arc. A is the area, Sv the integral of v, Ivv of v^2 and
// Iuu of u^2. Series in t up to a sweep of 2 rad, closed forms above, so
// that the segment of a nearly straight arc of any radius keeps its digits.
struct Segment_circulaire {
  double A = 0, Sv = 0, Ivv = 0, Iuu = 0;
};
Segment_circulaire Termes_segment_circulaire(double R, double t);

// Shape codes and their dimensions.
std::int32_t Nombre_dimensions_forme(std::int32_t code);
Noms_dimensions Noms_dimensions_forme(std::int32_t code);
void Dimensions_en_metres(std::int32_t code, Dimensions_forme& dimensions);
void Dimensions_en_millimetres(std::int32_t code, Dimensions_forme& dimensions);
bool Dimensions_valides(std::int32_t code, const Dimensions_forme& dimensions);

class TGeometrie_section_droite : public Classkelm {
 public:
  static constexpr std::int8_t code_contour_libre = 125;
  static constexpr std::int32_t maximum_points = 1000;

  Dimensions_forme dimensions{};
  std::int8_t code_forme = 0;
  // Build the half or quarter outline of a symmetric shape.
  bool contour_reduit = false;
  std::int32_t nombre_dimensions = 0;
  std::int32_t compteur_contours = 0;
  std::int32_t compteur_lignes = 0;
  double y_max = 0;
  double y_min = 0;
  double z_max = 0;
  double z_min = 0;
  // The points stand turned a quarter turn as a negative code says, so a
  // new property calculation must not turn them again.
  bool contour_tourne = false;
  std::unique_ptr<TPoints_frontiere> points;
  std::unique_ptr<TLignes_frontiere> lignes;

  TGeometrie_section_droite();
  TGeometrie_section_droite(const TGeometrie_section_droite&) = delete;
  TGeometrie_section_droite& operator=(const TGeometrie_section_droite&) = delete;

  // Contours.
  void Vider();
  std::int32_t Ajouter_point(double y, double z);
  void Coordonnees_point(std::int32_t i, double& y, double& z) const;
  void Modifier_point(std::int32_t i, double y, double z);
  void Nouveau_contour() { ++compteur_contours; }
  void Nouvelle_ligne() { ++compteur_lignes; }
  bool Ajouter_ligne(std::int32_t type, std::int32_t premier, std::int32_t second, double yc, double zc,
                     std::int32_t sens);
  bool Ajouter_segment(std::int32_t p1, std::int32_t p2, bool nouvelle_ligne);
  bool Ajouter_arc(std::int32_t p1, std::int32_t p2, double yc, double zc, bool nouvelle_ligne, std::int32_t sens);
  bool Ajouter_cercle(std::int32_t sens, double yc, double zc, double r);
  void Ajouter_rectangle(std::int32_t sens, double yc, double zc, double a, double b);
  // Entries 1..n of Y and Z (n at most 30).
  void Ajouter_polygone(bool ferme, std::int32_t sens, const double (&Y)[31], const double (&Z)[31], std::int32_t n);
  TLigne_frontiere* Ligne(std::int32_t i);
  std::int32_t Nombre_points() const { return points->nombre; }
  std::int32_t Nombre_lignes() const { return lignes->nombre; }
  double Perimetre() const;
  double Perimetre_exterieur() const;
  double Aire_contour(std::int32_t k) const;
  bool Organiser_contours();
  void Calculer_boite();
  void Centre_boite(double& yc, double& zc) const;
  double Plus_grande_dimension() const;
  void Tourner_90();
  void Copier_dans(TGeometrie_section_droite& autre) const;

  // Parametric shapes.
  std::int32_t Definir(std::int32_t code, const Dimensions_forme& valeurs);
  Dimensions_forme Lire_dimensions() const { return dimensions; }
  void Utiliser_symetrie() { contour_reduit = true; }
  bool Demi_section() const;
  bool Construire();
  bool Symetrique_axe_1() const;
  bool Symetrique_axe_2() const;
  bool Symetrique_selon_Y() const;
  bool Symetrique_selon_Z() const;
  void Tourner_selon_code();

  // Rolled profiles and reduced outlines.
  bool Construire_profile();
  bool Construire_demi_section();

  // Model-file block and report listing.
  void Ecrire(TFichier_texte& fichier) const;
  // Reads the block after its keyword line, up to its end line.
  void Lire(TFichier_texte& fichier);
  void Ecrire_liste(TFichier_texte& fichier) const;

  // Moves every point and centre into the frame of origin (y0, z0) turned
  // by a; turned codes get their quarter turn.
  void Placer_dans_repere(double y0, double z0, double a);

 private:
  // Applies f to every point and to the centre of every arc and circle.
  void Transformer(const std::function<void(double&, double&)>& f);
  bool Construire_forme_simple();

  // Steps shared by the outline builders.
  struct Sept_dimensions {
    double d1, d2, d3, d4, d5, d6, d7;
  };
  Sept_dimensions Premieres_dimensions() const;
  // A line starts a new composite line unless told otherwise.
  void segment(std::int32_t a, std::int32_t b, bool nouvelle = true);
  void arc(std::int32_t a, std::int32_t b, double yc, double zc, std::int32_t sens, bool nouvelle = true);
  // Segments p[i]-p[i+1] for i from de to a.
  void chaine(const std::vector<std::int32_t>& p, std::int32_t de, std::int32_t a);
  // A closed polygon through at most 30 points in order; holes run clockwise.
  void polygone(std::initializer_list<std::pair<double, double>> sommets, std::int32_t sens = 1);
  // The half outlines of the channel (103) and the rolled T (107) open on
  // their axis, which the whole outlines continue; point numbers from 1.
  std::vector<std::int32_t> demi_upn();
  std::vector<std::int32_t> demi_te();
  // The part of a parallel-flange I on the flange side of its axis, the
  // flange's outer face at y_aile: half an I (102), or a whole T cut from
  // one (108). The quarter outline closes on both axes.
  std::vector<std::int32_t> demi_ipe(double y_aile, double b, double tw, double tf, double r);
  void quart_ipe(double y_aile, double b, double tw, double tf, double r);
};
