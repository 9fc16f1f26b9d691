// Torsion and shear properties of a meshed beam cross-section: the warping
// function and the two shear functions solved with the out-of-core solver,
// then the torsion constant, shear centre, warping constant, shear
// coefficients, plastic moduli and nodal shear stresses. TCalcul_section
// works on any solver output; TAnalyse_section is the hidden calculation
// window the section and profile windows create.
#pragma once

#include "numerics/fenetre_calcul.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TMaillage;
class TMateriau;
class TElement_section;
class TCisaillements_nodaux;

// The symmetry lines the mesh stops at: plane 41 is y = 0, plane 42 x = 0.
struct TSymetries_section {
  bool plan_41 = false;
  bool plan_42 = false;
  bool Existe() const { return plan_41 || plan_42; }
};

// The nine values of a full run.
struct TResultats_section {
  double x_centre = 0;
  double y_centre = 0;
  double J = 0;
  double k_xx = 1;
  double k_yy = 1;
  double I_omega = 0;
  double omega_r2 = 0;
  double module_plastique_x = 0;
  double module_plastique_y = 0;
  // r0 to r8 in this order.
  void Valeurs(double (&r)[9]) const;
};

class TCalcul_section {
 public:
  TSolveur_calcul& solveur;
  TMaillage* maillage;
  TSymetries_section symetries;
  // When given, the material of every element (a section of one material
  // analysed apart from the model's list).
  const TMateriau* materiau_impose;
  double A = 0;
  double EA = 0;
  double EIx = 0;
  double EIy = 0;
  double theta = 0;
  double x0 = 0;
  double y0 = 0;
  double GA = 0;
  double k_xx = 1, k_xy = 0, k_yx = 0, k_yy = 1;
  double x_C = 0, y_C = 0;
  double GJ = 0;
  double EIw = 0;
  double xr2 = 0, yr2 = 0, wr2 = 0;
  std::unique_ptr<TCisaillements_nodaux> cisaillements;
  // E and G of the first element's material.
  double E0 = 0;
  double G0 = 0;
  bool noeuds_sauves = false;

  // I_x = ∫ y² dA and I_y = ∫ x² dA of the whole section.
  TCalcul_section(TSolveur_calcul& solveur, TMaillage& maillage, double A, double Ix, double Iy,
                  TSymetries_section symetries = {}, const TMateriau* materiau_impose = nullptr);
  ~TCalcul_section();
  TCalcul_section(const TCalcul_section&) = delete;
  TCalcul_section& operator=(const TCalcul_section&) = delete;

  // demarrer false: the caller has started the calculation already.
  bool Executer(std::int32_t probleme, TResultats_section& resultats, bool demarrer = true);
  bool Executer_torsion(std::int32_t probleme, const std::string& nom_fichier, bool demarrer = true);

  void Initialiser_resultats();
  std::unique_ptr<TElement_section> Element(std::int32_t i, double* champ);
  void Numeroter(std::int32_t genre);
  void Hauteurs_colonnes();
  bool Preparer_systeme(std::int32_t genre);
  void Assembler();
  void Second_membre_torsion(std::vector<double>& f);
  void Second_membre_cisaillement(std::int32_t genre, std::vector<double>& f);
  void Resoudre_torsion(std::vector<double>& u);
  void Centre_de_torsion(std::vector<double>& w);
  void Constante_torsion(std::vector<double>& w);
  void Coefficients_cisaillement(std::vector<double>& psi, double& premier, double& second);
  // The two shear problems solved into the shear coefficients, each one's
  // nodal stresses stored when asked; false on a failed system.
  bool Resoudre_cisaillements(std::vector<double>& psi, bool contraintes);
  void Cisaillements_torsion(std::int32_t genre, std::vector<double>& champ);
  void Noeuds_centraux(std::vector<double>& champ);
  void Modules_plastiques(double& premier, double& second);
  void Ecrire_entete();
  bool Ecrire_resultats_nodaux(std::int32_t probleme, const std::string& nom_fichier);

  std::int32_t Nombre_noeuds() const;

 private:
  bool Prologue(bool demarrer);
  double Facteur_symetrie() const;
  std::vector<std::int32_t> equations;
};

class TAnalyse_section : public TFenetre_calcul {
 public:
  std::unique_ptr<TCalcul_section> calcul;

  TAnalyse_section(TWindowsObject* parent, const std::string& nom, TMaillage& maillage, double A, double Ix, double Iy,
                   TSymetries_section symetries = {}, const TMateriau* materiau_impose = nullptr);
  ~TAnalyse_section() override;

  // r: the nine values r0 to r8.
  bool Executer(std::int32_t probleme, double (&r)[9]);
  bool Executer_torsion(std::int32_t probleme, const std::string& nom_fichier);
  // Erases the analysis's own files only, before the window goes.
  void Detruire_fenetre() override;
};
