#pragma once
// The metafile recorder: attached to a drawing window for one repaint, it
// receives every segment, polygon and disc the window draws, in world
// coordinates, and draws them into an enhanced-metafile DC with the window's
// view and scale. Small polygons (cells of isovalue maps) wait in a scratch
// file and are drawn at the end grouped by fill colour, so that the file
// changes brush once a colour.

#include "foundation/classkelm.h"
#include "foundation/outils_graphiques.h"

#include "windows.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct Description_metafichier {
  HWND Fenetre = nullptr;  // its DC is the reference
  double Echelle = 1;  // pixels per world unit
  double Xmin = 0;
  double Ymin = 0;
  double Xmax = 0;
  double Ymax = 0;
  // White (15) pens and brushes become black, for a white page.
  bool Blanc_en_noir = false;
  std::string Nom;  // extension included, at most 255 characters
};

class TMetafichier : public Classkelm {
 public:
  static constexpr std::int32_t maximum_differes = 100000;
  static constexpr std::int32_t sommets_differes = 5;
  static constexpr std::int32_t sommets_maximum = 19;
  // One deferred polygon in the scratch file: contour, n, five points.
  static constexpr std::int32_t taille_record = 42;

  HWND Fenetre = nullptr;
  HDC Dc_metafichier = nullptr;
  HDC Dc_reference = nullptr;
  std::int32_t Largeur_mm = 0;
  std::int32_t Hauteur_mm = 0;
  double Xmin = 0;
  double Ymin = 0;
  double Xmax = 0;
  double Ymax = 0;
  double Echelle = 1;
  std::string Nom;
  std::int32_t Code_courant = 0;
  std::int32_t Couleur_courante = 0;
  std::int32_t X_courant = 0;
  std::int32_t Y_courant = 0;
  std::int32_t Nombre_differes = 0;
  HGDIOBJ Ancienne_plume = nullptr;
  HGDIOBJ Ancien_pinceau = nullptr;
  HPEN Plumes_fines[nombre_couleurs] = {};
  HPEN Plumes_epaisses[nombre_couleurs] = {};
  HPEN Plumes_trait_point[nombre_couleurs] = {};
  HPEN Plumes_tirets[nombre_couleurs] = {};
  HBRUSH Pinceaux[nombre_couleurs] = {};
  // Fill colour of deferred polygon i at position i - 1.
  std::vector<std::uint8_t> Couleurs_differes;
  bool Couleur_utilisee[nombre_couleurs] = {};
  std::FILE* Fichier_differes = nullptr;
  bool Fichier_ouvert = false;

  TMetafichier() = default;
  ~TMetafichier() override;
  TMetafichier(const TMetafichier&) = delete;
  TMetafichier& operator=(const TMetafichier&) = delete;

  // Opens the metafile and the scratch file; false leaves nothing written
  // and the caller frees the recorder.
  bool Commencer(const Description_metafichier& d);

  void Vers_appareil(double x, double y, std::int32_t& px, std::int32_t& py) const;
  std::int32_t Code_region(double x, double y) const;
  bool Couper_segment(double& x1, double& y1, double& x2, double& y2) const;

  // Colours are indices 0 to 30; any other is taken as 0. Point arrays are
  // indexed from 0; polygons have 1 to 19 vertices.
  void Segment(std::int32_t code, double x1, double y1, double x2, double y2);
  void Polygone(std::int32_t couleur, std::int32_t contour, std::int32_t n, const double* xs, const double* ys);
  void Cercle(std::int32_t couleur, std::int32_t contour, double x, double y, double r);
  // Draws the waiting polygons colour by colour; what is drawn after them
  // lies on top.
  void Vider_polygones();

 private:
  void Choisir_pinceau(std::int32_t couleur);
  void Choisir_contour(std::int32_t contour);
  void Fermer_fichier_differes();
};
