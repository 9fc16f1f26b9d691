#pragma once
// The plate bending driver: numbering of (w, theta_x, theta_y) with
// supports and symmetry planes, the skyline profile, reaction entries, the
// block assembly of stiffness and mass, the load vectors of the cases, the
// static solutions with their reactions, sums and smoothed moments, the
// eigen solution, and the result files ".p" and the study number, ".pd" and
// ".pam". It works on a solver state, so that the calculation window and
// the tests run the same steps.

#include "numerics/solveur_calcul.h"
#include "plane/engine/elements_plaques.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCas_de_charges_plaque;
class TContraintes;
class TLiaisons_plaque;
class TStructure_plane;

class TFlexion_des_plaques {
 public:
  // An element neither TRI3 nor QUA4 stops the run with its number.
  static constexpr std::int32_t erreur_type_element = 5342;

  TFlexion_des_plaques(TSolveur_calcul& solveur, TStructure_plane& structure, const TLiaisons_plaque* liaisons);

  TSolveur_calcul& Solveur;
  TStructure_plane& Structure;
  const TLiaisons_plaque* Liaisons;
  // Every element a discrete Kirchhoff one; else DST triangles and MITC4
  // quadrilaterals.
  bool Kirchhoff = false;
  // The model's added masses act on w only: a nodal one on its node, an
  // element's shared by the element's nodes in equal parts.
  double Masse_totale = 0;
  std::int32_t N = 0, nL = 0, nI = 0;

  static constexpr std::int32_t message_masses_nodales = 5343;

  // The model's counts in the window; always true.
  bool Resumer_donnees();
  // Whole runs, the data file named nom without extension. The static run
  // solves the model's studies as the window set them (from 0 when a
  // support imposes a value) over the cases 1..Nombre_de_cas stored in
  // their scratch files, and writes one ".p" file a study; the modal run
  // writes ".pd" and ".pam".
  // False at the first error, which leaves the files of that step unwritten.
  bool Calcul_statique(const std::string& nom);
  bool Calcul_modal(const std::string& nom, const TParametres_valeurs_propres& parametres, std::int32_t methode = 1);

  bool Preparer_equations();
  void Equations_noeud(std::int32_t noeud, std::int32_t (&q)[3]);
  // A prepared element on the vector; nullptr with the solver's error set
  // for an element that is neither TRI3 nor QUA4.
  std::unique_ptr<TElement_plaque> Creer_element(std::int32_t e, double* vecteur);
  bool Assembler_rigidite();
  bool Assembler_masse();
  // Node-dof vector of a case, in the nodes' frames; empty on an error.
  std::vector<double> Vecteur_cas(const TCas_de_charges_plaque& cas);
  // Factorises K once and solves node-dof load vectors into equation-ordered
  // solutions (imposed values in place).
  bool Resoudre(const std::vector<std::vector<double>>& F, std::vector<std::vector<double>>& U);
  // Reactions (Fz, Mx, My in global axes) and the three sums of loads and
  // reactions: Fz and the moments about x and y through the origin.
  void Reactions_et_sommes(const std::vector<double>& F, const std::vector<double>& u);
  void Deplacements_noeud(std::int32_t noeud, const std::vector<double>& u, double (&v)[3]);
  // Mean moments and principal extreme-fibre stresses per node, with the
  // Von Mises spread in term 10; false with the solver's error set.
  bool Lisser_contraintes(const std::vector<double>& u, TContraintes& store);
  // Method 1 the subspace iteration, any other the inverse iteration.
  bool Modes(const TParametres_valeurs_propres& parametres, std::vector<double>& frequences, std::int32_t methode = 1);

  // Result files beside the data, named nom + extension; written under a
  // scratch name and renamed when complete.
  bool Ecrire_resultats_cas(const std::string& nom, std::int32_t etude, const std::vector<double>& u,
                            TContraintes& store);
  // energies: each element's strain and kinetic energy densities of every
  // mode, in percent of the mode's largest of each kind.
  bool Ecrire_modes(const std::string& nom, std::int32_t nombre_modes, const std::vector<double>& frequences,
                    bool energies = false);
  bool Ecrire_masses_modales(const std::string& nom, std::int32_t nombre_modes, const std::vector<double>& frequences);

 private:
  void Numeroter();
  void Hauteurs_colonnes();
  void Preparer_reactions();
  bool Assembler(bool masse);
  std::int32_t& Code(std::int32_t d) { return codes[static_cast<std::size_t>(d - 1)]; }
  void Vers_repere(std::int32_t noeud, double (&v)[3], bool vers_local) const;
  std::vector<std::int32_t> codes;
  bool refuse = false;
};
