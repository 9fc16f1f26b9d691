#pragma once
// The plane elasticity driver: equation numbering with supports, symmetry
// planes and imposed displacements, the skyline profile, the reaction
// entries, the block-by-block assembly of stiffness and mass, the load
// vectors of the cases, the static solutions with their reactions and sums,
// and the eigen solution. It works on a solver state, so that the
// calculation window and the tests run the same steps.

#include "numerics/solveur_calcul.h"

#include <cstdint>
#include <string>
#include <vector>

class TCas_de_charges_elasticite;
class TContraintes;
class TElement_elasticite;
class TLiaisons;
class TMasses_elements_finis;
class TStructure_plane;

class TThermo_elasticite {
 public:
  TThermo_elasticite(TSolveur_calcul& solveur, TStructure_plane& structure, const TLiaisons* liaisons);

  TSolveur_calcul& Solveur;
  TStructure_plane& Structure;
  const TLiaisons* Liaisons;
  // Added masses of a modal run, not owned: a mass of an element is spread
  // over its real nodes.
  const TMasses_elements_finis* Masses = nullptr;
  double Masse_totale = 0;
  // Real nodes and the free and imposed equation counts.
  std::int32_t N = 0, nL = 0, nI = 0;

  // False, with the solver's error set and its message given, on a model
  // that cannot be numbered.
  bool Preparer_equations();
  void Equations_noeud(std::int32_t noeud, std::int32_t& a, std::int32_t& b);
  // A prepared element on the vector (equation-ordered); nullptr for none.
  void Creer_element(std::int32_t e, double* vecteur, TElement_elasticite& E);
  bool Assembler_rigidite();
  bool Assembler_masse();
  // Load vector of a case in node-dof order, in the nodes' frames; empty on
  // an error (given through the solver). T: nodal temperature changes of a
  // thermal case (real nodes), or nullptr.
  std::vector<double> Vecteur_force_cas(const TCas_de_charges_elasticite& cas, const double* T = nullptr);
  // Factorises K once and solves each node-dof load vector into an
  // equation-ordered solution (imposed values in place).
  bool Resoudre(const std::vector<std::vector<double>>& F, std::vector<std::vector<double>>& U);
  // Reactions K u - F at the supported dofs and the sums of forces, in
  // global components, into the structure's reactions list.
  void Reactions_et_sommes(const std::vector<double>& F, const std::vector<double>& u);
  // Global components of a node's displacement.
  void Deplacement_noeud(std::int32_t noeud, const std::vector<double>& u, double& u1, double& u2);
  // Displacements of the QUA8 centre points, into their places in u.
  void Centres_QUA8(std::vector<double>& u);
  // The eigen solution after both assemblies, by subspace iteration
  // (methode 1) or inverse iteration; frequencies in hertz.
  bool Modes(const TParametres_valeurs_propres& parametres, std::vector<double>& frequences, std::int32_t methode = 1);

  // The solution's raw values (the nodes' own components) in node-dof
  // order, the QUA8 centre places included.
  std::vector<double> Solution_par_ddl(const std::vector<double>& u);
  // nom + ".E" + k from the equation-ordered solution (centres filled), the
  // smoothed store of the same study and the reactions; false, with no
  // file left, on a write error.
  bool Ecrire_resultats_cas(const std::string& nom, std::int32_t k, const std::vector<double>& u, TContraintes& store);
  // Strain and kinetic energy densities of each element in mode v, the
  // largest of each made 100.
  void Parts_d_energie(std::vector<double>& v, std::vector<double>& es, std::vector<double>& ek);
  // nom + ".ed" from the modes of the solver's mode file, with the energy
  // shares when the structure's parameters ask for them.
  bool Ecrire_modes(const std::string& nom, const std::vector<double>& frequences);
  // nom + ".eam": generalised masses, participation factors and effective
  // masses of the modes along both axes, from M and the total mass; the
  // report ends before a mode null over the free equations.
  bool Ecrire_masses_modales(const std::string& nom, const std::vector<double>& frequences);

 private:
  void Numeroter_ddl();
  void Calculer_profil();
  void Entrees_reactions();
  bool Assembler(bool masse);
  std::vector<std::int32_t> codes;
  bool refuse = false;
};
