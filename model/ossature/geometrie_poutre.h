#pragma once
// A beam section turned into fibres, points of its contours at both beam
// ends, from which the extreme normal stresses along the beam, the largest
// stress and the combined stress of round sections are computed, and the
// section drawn with its axes.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>

class TFenetre_dessin;
class TSection_poutre;
class TGeometrie_section_droite;

class TFibre : public Classkelm {
 public:
  double Y_debut, Z_debut, Y_fin, Z_fin;
  TFibre(double y0, double z0, double y1, double z1) : Y_debut(y0), Z_debut(z0), Y_fin(y1), Z_fin(z1) {}
  void Coordonnees(double& y0, double& z0, double& y1, double& z1) const {
    y0 = Y_debut;
    z0 = Z_debut;
    y1 = Y_fin;
    z1 = Z_fin;
  }
  void Debut(double& y0, double& z0) const {
    y0 = Y_debut;
    z0 = Z_debut;
  }
  void Fin(double& y1, double& z1) const {
    y1 = Y_fin;
    z1 = Z_fin;
  }
};

class TFibres : public TObjets {
 public:
  TFibres() : TObjets(40, 10000, 10) {}
  TFibre* Fibre(std::int32_t i) const { return static_cast<TFibre*>(Element(i)); }
};

// One station's internal forces: x, N, Vy, Vz, Mt, My, Mz and one more.
using Efforts_station = double[8];

class TGeometrie_poutre : public Classkelm {
 public:
  static constexpr std::int32_t contours_maximum = 30;
  static constexpr std::int32_t stations_maximum = 100;

  const TSection_poutre* Section;
  std::int32_t Contour_courant = 1;
  std::int32_t Forme = 0;
  std::int32_t Fins_de_contours[contours_maximum + 1] = {};
  TFibres Fibres;

  explicit TGeometrie_poutre(const TSection_poutre& section);
  void Construire_fibres();
  void Ajouter_fibre(double y0, double z0, double y1, double z1);
  void Ajouter_fibre_constante(double y, double z) { Ajouter_fibre(y, z, y, z); }
  void Fermer_contour();
  void Contour_suivant();
  std::int32_t Fin_contour(std::int32_t k) const { return Fins_de_contours[k]; }
  void Point_fibre(std::int32_t i, double t, double& y, double& z) const;
  double Extremum(std::int32_t type, double t) const;
  double Y_maximum(double t) const { return Extremum(1, t); }
  double Y_minimum(double t) const { return Extremum(2, t); }
  double Z_maximum(double t) const { return Extremum(3, t); }
  double Z_minimum(double t) const { return Extremum(4, t); }

  // Arrays of n + 1 values (stations 0 to n, n at most 100).
  void Contraintes_normales(bool avec_effort_normal, std::int32_t n, double L, const double* x, const double* N,
                            const double* My, const double* Mz, double* min, double* max) const;
  void Contraintes_extremes(bool avec_effort_normal, std::int32_t n, double L, const Efforts_station* efforts,
                            double* min, double* max) const;
  void Contrainte_maximale(std::int32_t n, const Efforts_station* efforts, double L, double* s) const;
  void Contraintes_combinees(std::int32_t n, const Efforts_station* efforts, double L, double* s) const;
  void Dessiner_section(TFenetre_dessin& fenetre, HDC dc, double x0, double y0, double c) const;

 private:
  bool Ronde() const { return Forme == 1 || Forme == 2; }
  void Contour_points(const TGeometrie_section_droite& g, std::int32_t c, double pas, TPoints_2d& points) const;
  // One station's extreme stresses; false when there are no fibres.
  bool Extremes_station(bool avec_effort_normal, double t, double N, double My, double Mz, double& min,
                        double& max) const;
};
