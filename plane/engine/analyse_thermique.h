#pragma once
// The heat-conduction driver of the plane and axisymmetric models: the
// numbering of the temperatures with the imposed ones in a second group,
// the block assembly of conductivity and capacity with the exchange terms
// of convection and radiation, steady solutions (linear, or Newton's method
// with radiation), transient runs by the theta scheme from the steady
// state, the critical time step, and the files ".et", ".ett" and scratch
// file 26 that the thermo-elastic run reads. It works on a solver state,
// so that the calculation window and the tests run the same steps.

#include "numerics/solveur_calcul.h"

#include <cstdint>
#include <string>
#include <vector>

class TCharge_thermique;
class TCharges_thermiques;
class TElement_thermique;
class TFichier_vecteurs;
class TFlux_nodaux;
class TMatrice_globale;
class TStructure_plane;

class TAnalyse_thermique {
 public:
  static constexpr double sigma = 5.67e-8;
  // Messages of the run's refusals.
  static constexpr std::int32_t message_noeud = 5582, message_cote = 5583, message_element = 5584,
                                message_liste_vide = 5585, message_pas_nul = 5586, message_rapport = 5587,
                                message_titre = 5581;

  // nom: the data file's path without its extension.
  TAnalyse_thermique(TSolveur_calcul& solveur, TStructure_plane& structure, TCharges_thermiques& permanentes,
                     TCharges_thermiques& transitoires, std::string nom);

  TSolveur_calcul& Solveur;
  TStructure_plane& Structure;
  TCharges_thermiques* Charges;
  TCharges_thermiques& Transitoires;
  std::string Nom;
  bool Axisymetrique;
  // Temperatures: by equation while solving, by node once written.
  std::vector<double> T;
  std::vector<double> Imposees;
  std::int32_t N = 0, n = 0, nL = 0, nI = 0;
  std::int32_t Etat_tangente = 2;
  double Delta_t = 0;
  // The last critical step estimate, seconds (μ, before the 1 - α).
  double Mu = 0;
  // Iterations of the last steady solve or time step.
  std::int32_t Iterations = 0;

  // Each true once its result file is written. The caller has started the
  // solver (its log and error flag).
  bool Calcul_permanent();
  bool Calcul_transitoire();
  // The estimate is shown in a box; false when it could not be made.
  bool Pas_de_temps_critique();

  // The loads in use; an empty list is refused unless vide_permis.
  bool Verifier_donnees(bool vide_permis);
  void Preparer_equations();
  bool Assembler_conductivite();
  bool Assembler_capacite();
  // The exchange terms of the loads of a kind (7 or 8, X the factor of
  // radiation) through scratch file 24.
  bool Assembler_echanges(TMatrice_globale& A, std::int32_t genre, double X);
  // F by node, from the loads in use and the current temperatures.
  void Second_membre(std::vector<double>& F);
  void Residu(TMatrice_globale& sauvee, std::vector<double>& R);
  // Node-ordered temperatures: the QUA8 centres interpolated, then the
  // fluxes averaged at the nodes (centres included).
  void Flux_aux_noeuds(std::vector<double>& Tn, TFlux_nodaux& flux);
  bool Ecrire_permanent();
  bool Ecrire_transitoire(TFichier_vecteurs& pas);

 private:
  void Numeroter();
  void Calculer_profil();
  void Creer_element(std::int32_t e, double* vecteur, TElement_thermique& E);
  bool Assembler(TMatrice_globale& A, bool capacite);
  bool Matrice_echange_limite(const TCharge_thermique& c, double X);
  // Gauss points along a load's side: the nodes' coordinates and
  // equations, and at each point N, ds (without the coefficient) and T_g.
  struct Point_cote {
    double N[3];
    double ds;
    double Tg;
  };
  std::int32_t Points_cote(const TCharge_thermique& c, std::int32_t (&noeuds)[3], Point_cote (&p)[3]);
  bool Radiation() const;
  bool Resoudre_lineaire();
  bool Resoudre_permanent();
  bool Test_convergence(std::int32_t i, std::int32_t maxit, const std::vector<double>& delta);
  bool Test_transitoire(std::int32_t i, std::int32_t maxit, const std::vector<double>& D,
                        const std::vector<double>& delta);
  bool Boucle_transitoire_lineaire(TMatrice_globale& K, TMatrice_globale& A, TFichier_vecteurs& pas);
  bool Boucle_transitoire(TMatrice_globale& K, TMatrice_globale& A, TFichier_vecteurs& pas);
  void Entete_iterations();
  void Erreur_convergence(std::int32_t maxit);
  void Titre_calcul();
  std::vector<std::int32_t> codes;
};
