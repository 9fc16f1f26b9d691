#pragma once
// The finite-element base shared by every element family (equation numbers,
// material, error state, energies) and the plane isoparametric element of
// the plane programs and the section analysis: rules, shape functions,
// Jacobian, constitutive matrix and the B^T D B accumulation.

#include "foundation/classkelm.h"

#include <cstdint>
#include <string>

class TMateriau;

// Arrays are addressed from 0 in C++; entry k of the design is index k - 1.
using Vecteur_element = double[18];
// Row by row: term (i, j) of the design is [(i - 1) * 18 + j - 1].
using Matrice_element = double[18 * 18];
using Matrice_comportement = double[5 * 5];
using Matrice_B = double[5 * 18];
using Valeurs_nodales = double[9];
using Points_regle = double[10];

inline double& Terme(Matrice_element& K, std::int32_t i, std::int32_t j) { return K[(i - 1) * 18 + (j - 1)]; }
inline double Terme(const Matrice_element& K, std::int32_t i, std::int32_t j) { return K[(i - 1) * 18 + (j - 1)]; }

class TElement : public Classkelm {
 public:
  std::int32_t numero = 0;
  std::int32_t type_element = 0;
  std::int32_t attribut_epaisseur = 11;
  std::int32_t attribut_materiau = 11;
  std::int32_t type_de_probleme = 0;
  std::int32_t nombre_ddl = 0;
  const TMateriau* materiau = nullptr;
  std::int32_t ddl[18] = {};
  std::int32_t erreur = 0;
  std::string texte_erreur;

  TElement() = default;

  virtual void Deplacements_element(Vecteur_element& u);
  virtual void Matrice_de_rigidite(Matrice_element& K);
  virtual void Matrice_de_masse(Matrice_element& M);

  static void Effacer_matrice(Matrice_element& K);
  static void Effacer_vecteur(Vecteur_element& v);
  // r = K u over the first nombre_ddl terms, K read through its upper triangle.
  void Produit_matrice_vecteur(const Matrice_element& K, const Vecteur_element& u, Vecteur_element& r) const;
  // u^T A u with u from Deplacements_element; no factor one half.
  double Energie(const Matrice_element& A);
  double Energie_de_deformation();
  double Energie_cinetique();
};

class TElement_plan : public TElement {
 public:
  std::int32_t zone = 1;
  std::int32_t region = 1;
  std::int32_t nombre_de_noeuds = 0;
  std::int32_t ordre_comportement = 0;
  std::int32_t noeuds[9] = {};
  double x[9] = {};
  double y[9] = {};
  bool axisymetrique = false;
  double epaisseur = 0;
  Matrice_comportement D = {};

  TElement_plan() = default;

  void Coordonnees_noeuds(Valeurs_nodales& Xn, Valeurs_nodales& Yn) const;
  void Coordonnees_reduites(Valeurs_nodales& Xi, Valeurs_nodales& Eta) const;
  // The rule of `nombre` points for the element's type; 0 (and an error box)
  // when there is none.
  std::int32_t Points_integration(std::int32_t nombre, Points_regle& Xi, Points_regle& Eta, Points_regle& Poids) const;
  void Fonctions_de_forme(Valeurs_nodales& N, double xi, double eta) const;
  void Derivees_fonctions_de_forme(Valeurs_nodales& N, Valeurs_nodales& dN_dxi, Valeurs_nodales& dN_deta, double xi,
                                   double eta) const;
  // J = (dx/dxi, dy/dxi, dx/deta, dy/deta); a determinant below the pivot
  // threshold records 1752 and zeroes J.
  void Jacobien(const Valeurs_nodales& dN_dxi, const Valeurs_nodales& dN_deta, double& det, double (&J)[4]);
  double Determinant_jacobien(const Valeurs_nodales& dN_dxi, const Valeurs_nodales& dN_deta);
  // In: derivatives in xi and eta; out: in x and y.
  void Derivees_globales(double& det, Valeurs_nodales& dN_1, Valeurs_nodales& dN_2);
  void Interpoler(double& xg, double& yg, double xi, double eta) const;
  double Surface();
  void Matrice_de_comportement();
  // Upper triangle of K += poids B^T D B.
  static void Ajouter_BtDB(std::int32_t n_D, std::int32_t n_ddl, const Matrice_comportement& D, double poids,
                           const Matrice_B& B, Matrice_element& K);
  double Qualite() const;
  void Jacobiens_relatifs(Valeurs_nodales& r);
  void Extremes_nodaux(double& r_min, double& r_max);

  // Corner positions (1-based) and their count for the element's type.
  std::int32_t Coins(std::int32_t (&coins)[4]) const;

  // The plane program's additions. (J22, -J12, -J21, J11) / det; unchanged
  // when the Jacobian fails.
  void Jacobien_inverse(double xi, double eta, double (&inverse)[4]);
  double Rayon_au_point(const Valeurs_nodales& N) const;
  // Thickness times area, or the solid of revolution; error 279 and 0 for
  // a type without a rule; error 1752 from the first integration point of
  // non-positive Jacobian on, whose points then add nothing.
  double Volume();
  double Masse();
  // Twice the largest offset of a mid-side node from its chord, over the
  // chord; 0 for straight elements and zero chords.
  double Fleche_des_cotes() const;
};
