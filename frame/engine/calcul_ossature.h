#pragma once
// The frame calculation: the model's checks, the calculation mesh, the
// numbering of the equations (supports, symmetry planes, hinges, problem
// type, imposed displacements), the profile, the stiffness assembly and its
// factorisation, then every static study: loads by beam, load vectors,
// combinations, solution, element forces, reactions and the ".o" files.
// It runs on the solver state and its output, so it needs no window.

#include "frame/engine/noms_resultats.h"
#include "numerics/solveur_calcul.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCas_de_charges;
class TCharges_sur_poutres;
class TCharge;
class TElement_poutre;
class TListe_charges;
class TLiaisons_ossature;
class TMaillage_ossature;
class TMasses;
class TOssature;
class TFichier_texte;

// End forces of one element: 1..12 the ends in local axes, 15..18 the
// largest |Ty|, |Tz|, |My|, |Mz| along it.
using Forces_element = std::array<double, 18>;

class TCalcul_ossature : public TSolveur_calcul {
 public:
  const TOssature* ossature;
  // Set by the caller before the run; not owned.
  const TLiaisons_ossature* Liaisons = nullptr;
  std::int32_t type_probleme = 0;
  std::unique_ptr<TMaillage_ossature> Maillage;
  // Dof table from position 1 (entry 0 unused), then equation numbers.
  std::vector<std::int32_t> C;
  std::int32_t nf = 0, ni = 0;
  // Element-forces store and loads by beam, per study number.
  std::vector<std::vector<Forces_element>> Forces;
  std::vector<std::unique_ptr<TCharges_sur_poutres>> Charges_etudes;
  // The mesh's elements, made once for the assembly and the studies.
  std::vector<std::unique_ptr<TElement_poutre>> Elements_calcul;
  // Seconds spent in the factorisation of the last run, for the benchmarks.
  double duree_factorisation = 0;

  TCalcul_ossature(TSortie_calcul& sortie, const std::string& nom_donnees, const std::string& prefixe_travail,
                   const TOssature* modele = nullptr);
  ~TCalcul_ossature() override;

  // False, with an error naming the item, for a model the analyses refuse.
  bool Verifier_modele();
  void Calcul_statique();
  bool Resume();
  void Equations(bool avec_reactions);
  void Numeroter_ddl();
  void Codes_relaxations();
  void Profil();
  void Preparer_reactions();
  void Assembler_rigidite();
  void Ddl_noeud(std::int32_t noeud, std::int32_t (&L)[6]) const;
  void Ddl_element(std::int32_t i, std::int32_t (&L)[18]) const;

  // Static studies.
  void Resoudre_etudes();
  void Forces_encastrement(std::int32_t c);
  void Second_membre(std::int32_t c, std::vector<double>& R);
  void Combinaisons(std::vector<std::vector<double>>& V);
  void Somme_des_charges(const std::vector<double>& U);
  void Forces_elementaires(std::int32_t s, const std::vector<double>& U);
  void Reactions_charges_nodales(std::int32_t s);
  void Deplacements_noeud(std::int32_t noeud, const std::vector<double>& U, double (&D)[6]) const;
  void Ecrire_resultats_statiques(std::int32_t s, const std::vector<double>& U);
  std::string Nom_resultats(std::int32_t s) const;

  TMatrice_globale* Rigidite() const { return rigidite; }

  // Modal and buckling analyses; the masses are set by the caller, not owned.
  const TMasses* Masses = nullptr;
  std::int32_t numero_flambement = 0;
  // Strain then kinetic energy shares of each mode, per mesh element.
  std::vector<std::vector<double>> energies;
  void Calcul_modal();
  void Calcul_flambement(std::int32_t k);
  void Assembler_masse();
  void Ajouter_masse_noeud(std::int32_t noeud, double masse);
  void Assembler_rigidite_geometrique();
  void Modes_propres();
  void Flambement();
  void Grandeurs_modales();
  TParametres_valeurs_propres Parametres(bool flambement) const;
  // Mode m by equation from index 1.
  std::vector<double> Mode(std::int32_t m) const;
  void Ecrire_modes();
  void Ecrire_flambement();
  void Ecrire_masses_modales();
  std::string Nom_modes() const { return Nom_resultat_ossature(nom_donnees, TResultat_ossature::modes); }
  std::string Nom_masses_modales() const {
    return Nom_resultat_ossature(nom_donnees, TResultat_ossature::masses_modales);
  }
  std::string Nom_flambement() const {
    return Nom_resultat_ossature(nom_donnees, TResultat_ossature::flambement, numero_flambement);
  }

 private:
  void Ligne(int colonne, const std::string& texte) { sortie.Ecrire_ligne(colonne, texte); }
  bool Chargement_lu(std::int32_t c, TCas_de_charges& cas);
  // A nodal load's vector as the node's unknowns take it: in its frame,
  // without what the problem type does not carry.
  void Charge_nodale_en_repere(const TCharge& q, double (&v)[3]) const;
  std::int32_t Nombre_etudes() const;
  bool Verifier_section(std::int32_t b);
  // The common start of the modal and buckling runs, up to the stiffness.
  bool Preparer_analyse_modale();
  // The mode lines of the ".od" and ".f" files.
  void Ecrire_noeuds_mode(TFichier_texte& f, std::int32_t m) const;
  // False, having told the user, when the file cannot be created; the file
  // replaces the old one only at Fermer_fichier_resultats.
  bool Creer_fichier_resultats(TFichier_texte& f, const std::string& nom);
  void Fermer_fichier_resultats(TFichier_texte& f);
  void Ecrire_masses_modales(TFichier_texte& f);
  void Ecrire_entete_resultats(TFichier_texte& f) const;
  void Ecrire_debut_mode(TFichier_texte& f, std::int32_t m) const;
};
