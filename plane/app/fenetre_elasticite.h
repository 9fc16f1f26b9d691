#pragma once
// The elasticity window of the finite-element program: one plane model
// (plane stress or strain, axisymmetry, heat conduction, cross-section)
// with its supports and load cases, its ".cal" file, the mesh handed over
// by the geometry window, the runs of the drivers, the reading of their
// result files, and its reports.

#include "plane/app/fenetres/fenetre_structure_plane.h"

#include <cstdint>
#include <memory>
#include <string>

class TCas_de_charges_elasticite;
class TCharges_thermiques;
class TFichier_thermique;
class TMenu_charges_elasticite;
class TMenu_liaisons_elasticite;
class TMenu_thermique;
class TLiaisons_elasticite;
class TMenu_elasticite;
struct TModele_cal;

class TFenetre_elasticite : public TFenetre_structure_plane {
 public:
  // The case or combination (numbered after the cases), or the mode, shown.
  std::int32_t Numero_resultat = 0;
  // The transient step whose values are in the results store; -1 none.
  std::int32_t Pas_affiche = -1;
  TWindowsObject* Parent = nullptr;
  std::unique_ptr<TLiaisons_elasticite> Liaisons;
  // The one case in memory; its number starts at 1.
  std::unique_ptr<TCas_de_charges_elasticite> Cas;
  TMenu_elasticite* Menu = nullptr;  // owned by the window's menu slot
  // Steady heat loads ("$thermique") and transient ones with their time
  // parameters ("$tthermique").
  std::unique_ptr<TCharges_thermiques> Charges_thermiques;
  std::unique_ptr<TCharges_thermiques> Charges_transitoires;
  std::unique_ptr<TFichier_thermique> Temperatures_transitoires;
  // Palettes: child windows of this window.
  TMenu_liaisons_elasticite* Palette_des_liaisons = nullptr;
  TMenu_charges_elasticite* Palette_des_charges = nullptr;
  TMenu_thermique* Palette_des_charges_thermiques = nullptr;
  TMenu_thermique* Palette_des_charges_transitoires = nullptr;

  explicit TFenetre_elasticite(TWindowsObject* parent);
  ~TFenetre_elasticite() override;

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_elasticite"; }
  bool Apres_creation() override;
  void Detruire_fenetre() override;
  bool Peut_fermer() override;
  void Masquer_enfants() override;
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void A_propos() override;
  void Executer_commande(TMessage_fenetre& message) override;
  void Basculer_coche_menu() override;

  // The model file; nom without its extension. Ecrire_cal with an empty
  // name writes the scratch copy "$$$" of the work folder.
  bool Ecrire_cal(const std::string& nom);
  void Lire_cal(const std::string& nom);
  void Importer_maillage(std::int32_t requete, const std::string& nom);

  // Document.
  bool Fermer_modele();
  void Nouveau_modele();
  void Actualiser_titre();
  void Ouvrir();
  // False when cancelled or when the file could not be written.
  bool Enregistrer_sous();
  void Terminer_lecture();
  void Compacter_cas();

  // Load cases.
  void Choisir_cas(std::int32_t k);
  void Nouveau_cas();
  void Commande_charges();
  void Palette_liaisons();
  void Limites();

  // Runs.
  bool Preparer_calcul(std::int32_t commande);
  void Calculer();
  void Calculer_modes();

  // Results.
  bool Resultats_presents() const;
  void Resultats();
  void Choisir_resultat();
  void Afficher_resultat(std::int32_t nature, std::int32_t numero);
  void Lire_resultats_cas(std::int32_t k);
  // False when the file could not be read or did not hold the mode.
  bool Lire_modes(std::int32_t m, bool montrer);
  void Voir_masses_modales();
  void Retour_modele();

  // Reports.
  void Editions();
  void Editer_modes();

  bool Avec_charges_thermiques() const;
  bool Transitoire() const;
  void Palette_thermique();
  void Palette_thermique_transitoire();
  // The heat run; true when its result file was written.
  bool Calcul_thermique();
  void Pas_critique();
  void Lire_resultats_thermiques();
  // True when the ".ett" file held every step of the model's nodes.
  bool Lire_transitoire();
  void Choisir_pas();
  // Step k of the transient store into the results, said in the status bar.
  void Montrer_pas(std::int32_t k);
  // The status bar's text of the transient step on view; empty for others.
  std::string Texte_pas_affiche() const;
  void Reponse_temporelle();
  void Flux_limite();
  void Calcul_section();
  void Lire_section();
  // True when the section results were read again under the new forces.
  bool Efforts_section();

 private:
  TModele_cal Modele();
  void Choisir_probleme();
};
