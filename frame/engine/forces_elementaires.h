#pragma once
// The element end forces of one static study in their work file (records of
// 18 reals, one per mesh element), the weight, mass and centre of gravity
// of a frame's beams, and the values of one quantity along one beam.

#include "foundation/classkelm.h"

#include <cstdint>
#include <cstdio>
#include <string>

class TOssature;

class TForces_elementaires : public Classkelm {
 public:
  static constexpr std::int32_t taille_enregistrement = 144;

  TForces_elementaires() = default;
  TForces_elementaires(const TForces_elementaires&) = delete;
  TForces_elementaires& operator=(const TForces_elementaires&) = delete;
  ~TForces_elementaires() override;

  static std::string Nom_fichier(std::int32_t k);
  // Opens store k, creating it empty when absent; false when it cannot.
  bool Ouvrir(std::int32_t k);
  bool Ouvrir_courant() { return Ouvrir(1); }
  bool Ouvert() const { return fichier != nullptr; }
  // A missing record reads as zero end forces; R[12..17] then keep theirs.
  void Lire(std::int32_t i, double (&R)[18]);
  bool Ecrire(std::int32_t i, const double (&R)[18]);
  // Store k with one zero record per beam of the model.
  bool Initialiser(std::int32_t k, const TOssature* ossature = nullptr);

 private:
  std::FILE* fichier = nullptr;
};

double Poids_ossature(const TOssature* ossature = nullptr);
double Masse_ossature(const TOssature* ossature = nullptr);
void Centre_de_gravite_ossature(double (&G)[3], const TOssature* ossature = nullptr);

class TGraphe_sur_poutre : public Classkelm {
 public:
  std::int32_t poutre = 0;
  std::int32_t n = 0;
  double points[201][2] = {};

  explicit TGraphe_sur_poutre(std::int32_t poutre_) : poutre(poutre_) {}
  // Quantity q: 368..370 deflection along x, y, z; 554..559 N, Ty, Tz, Mx,
  // My, Mz; 393 strain energy per length; 566 N / A. From store 1, the loads
  // by beam 1 and the model's displacements.
  void Calculer(std::int32_t q, const TOssature* ossature = nullptr);
};
