// The cross-section element of the torsion and shear analysis: the
// conduction-type stiffness G ∫ ∇N ∇Nᵀ, the torsion right-hand side, nodal
// shear stresses and warping moments; and the temporary file of averaged
// nodal shear stresses of the three problems.
#pragma once

#include "model/structure/element_fini.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TMaillage;
class TFichier_cisaillements;

class TElement_section : public TElement_plan {
 public:
  static constexpr std::int32_t probleme_section = 11;

  TMaillage* maillage = nullptr;
  // Node-indexed values, node i at index i - 1; not owned.
  double* champ = nullptr;

  TElement_section() = default;

  void Preparer(const std::int32_t* equations);
  void Matrice_de_rigidite(Matrice_element& K) override;
  // B (2 x n, row 1 the x derivatives) and the Jacobian at (xi, eta).
  void Matrice_gradient(double xi, double eta, double (&B)[2][9], double& det);
  void Valeurs_nodales_champ(Valeurs_nodales& u) const;
  void Second_membre_torsion();
  // kind 1 adds the rotation terms of torsion. Node numbers and (tau x,
  // tau y) for each reported node; the count is returned.
  std::int32_t Contraintes_nodales(std::int32_t genre, std::int32_t (&numeros)[9], double (&tx)[9], double (&ty)[9]);
  void Moments_gauchissement(double& Sx, double& Sy);

  // The section integrals of the element over its rule: area, moments
  // about the mesh axes, and their modulus- or density-weighted forms.
  struct Integrales {
    double A = 0, EA = 0, GA = 0, ESx = 0, ESy = 0, EIxx = 0, EIyy = 0, EIxy = 0;
  };
  // ESx = sum of E x dA, EIxx = sum of E x^2 dA, EIyy of E y^2, EIxy of E x y.
  Integrales Integrales_homogeneisees();
  // rho A, sum of rho y^2 dA, sum of rho x^2 dA.
  void Integrales_masse(double& rA, double& rIy, double& rIz);

  double Module_E() const;
  double Module_G() const;
  // The rule of the analysis for the element's type; 0 points outside 10..14.
  std::int32_t Regle(Points_regle& xi, Points_regle& eta, Points_regle& poids) const;
  // The rule of the area and its moments: exact for second moments on
  // straight-sided elements.
  std::int32_t Regle_moments(Points_regle& xi, Points_regle& eta, Points_regle& poids) const;
};

// 3N records of (field value, mean tau x, mean tau y): torsion, then the
// shear along x, then along y.
class TCisaillements_nodaux : public Classkelm {
 public:
  static constexpr int numero_fichier = 40;

  bool ouvert = false;
  std::int32_t nombre = 0;

  // prefixe: the calculation's work-file prefix.
  TCisaillements_nodaux(std::int32_t N, const std::string& prefixe);
  ~TCisaillements_nodaux() override;
  void Ecrire(std::int32_t i, double a, double b, double c);
  void Lire(std::int32_t i, double& a, double& b, double& c);

 private:
  std::unique_ptr<TFichier_cisaillements> fichier;
};
