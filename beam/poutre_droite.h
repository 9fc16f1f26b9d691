#pragma once
// The whole model of the beam program: one straight beam along X with its
// nodes, sections, supports, hinges, loads and material, and what a solve
// leaves in it: elements, equation numbers, the solution and the diagram.
// Values are in SI units; Y is up and moments turn counter-clockwise.

#include "beam/donnees_flexion.h"
#include "beam/elements_flexion.h"
#include "beam/graphe_flexion.h"
#include "beam/sections_flexion.h"
#include "foundation/types_calcul.h"

#include <array>
#include <cstdint>

class TPoutre_droite : public Classkelm {
 public:
  static constexpr std::int32_t equations_maximum = 400;

  TMateriau materiau;
  TSections sections;
  TNoeuds_flexion noeuds;
  TLiaisons_flexion liaisons;
  TCharges charges;
  TElements_flexion elements;
  bool resultats_valides = false;
  // Entry 2n-1 is v of node n, 2n its rotation; 0 for no equation.
  std::array<std::int32_t, equations_maximum + 1> numeros{};
  // Right-hand side, then solution, by equation number.
  std::array<double, equations_maximum + 1> vecteur{};
  TGraphe graphe;

  TPoutre_droite();

  void Reinitialiser();
  std::int32_t Premier_noeud() const { return noeuds.Noeud_min(); }
  std::int32_t Dernier_noeud() const { return noeuds.Noeud_max(); }
  std::int32_t Premier_noeud_selectionne() const { return noeuds.Noeud_min_selectionne(); }
  std::int32_t Dernier_noeud_selectionne() const { return noeuds.Noeud_max_selectionne(); }
  double Abscisse_debut() const;
  double Abscisse_fin() const;
  double Longueur() const { return Abscisse_fin() - Abscisse_debut(); }
  void Selectionner_tout();
  void Selectionner_intervalle(std::int32_t a, std::int32_t b);
  bool Supprimer_noeud(std::int32_t n);
  // The highest-numbered node with |x - xi| < tolerance, 0 when none.
  std::int32_t Noeud_proche(double x, double tolerance) const;
  std::int32_t Element_en(double x);
  // After a section was appended: one section per maximal run of identical
  // sections along the beam, in beam order; the elements rebuilt.
  void Regrouper_sections();

  // Solver.
  void Construire();
  void Resoudre();
  void Deplacements_noeud(std::int32_t n, double& v, double& rotation) const;
  std::int32_t Rotations_au_noeud(std::int32_t n, double& v, double& rotation_1, double& rotation_2) const;

  // Diagrams.
  void Calculer_graphe(std::int32_t code);
  double Maximum(std::int32_t code);
  std::int32_t Valeur_en_x(std::int32_t code, double x, double& valeur_1, double& valeur_2);

 private:
  std::int32_t Numeroter_ddl();
  bool Verifier() const;
  void Assembler_rigidite(double* M, std::int32_t n) const;
  void Assembler_charges(std::int32_t n);
  void Conditions_aux_limites(double* M, std::int32_t n);
  static void Imposer_ddl(double* M, std::int32_t n, std::int32_t e);
  bool Eliminer(double* M, std::int32_t n);
  void Reactions();
};
