#pragma once
// The plate window of the finite-element program: one plate-bending model
// with its supports and load cases, its ".pla" file, the mesh handed over
// by the geometry window, the static and modal runs, the reading of their
// result files, and its reports.

#include "plane/app/menu_elasticite.h"
#include "plane/app/fenetres/fenetre_structure_plane.h"

#include <cstdint>
#include <memory>
#include <string>

class TCas_de_charges_plaque;
class TFenetre_plaque;
class TLiaisons_plaque;
class TMenu_charges_plaque;
class TMenu_liaisons_plaque;
struct TModele_pla;

class TMenu_plaque : public TMenu_elements_finis {
 public:
  explicit TMenu_plaque(TFenetre_plaque* fenetre_);
  void Changer(std::int32_t nouvel_etat) override;
  void Actualiser() override;
  void Menu_modele_plaque();

 private:
  TFenetre_plaque* plaque;
};

class TFenetre_plaque : public TFenetre_structure_plane {
 public:
  // The case or combination (numbered after the cases), or the mode, shown.
  std::int32_t Numero_resultat = 0;
  TWindowsObject* Parent = nullptr;
  std::unique_ptr<TLiaisons_plaque> Liaisons;
  // The one case in memory; its number starts at 1.
  std::unique_ptr<TCas_de_charges_plaque> Cas;
  // Discrete Kirchhoff elements ("$KIRCHHOFF") rather than DST and MITC4.
  bool Kirchhoff = false;
  TMenu_plaque* Menu = nullptr;  // owned by the window's menu slot
  // Palettes: child windows of this window.
  TMenu_liaisons_plaque* Palette_des_liaisons = nullptr;
  TMenu_charges_plaque* Palette_des_charges = nullptr;

  explicit TFenetre_plaque(TWindowsObject* parent);
  ~TFenetre_plaque() override;

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_plaques"; }
  bool Apres_creation() override;
  void Detruire_fenetre() override;
  bool Peut_fermer() override;
  void Masquer_enfants() override;
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void A_propos() override;
  void Executer_commande(TMessage_fenetre& message) override;
  void Basculer_coche_menu() override;

  // The model file; nom without its extension. Ecrire_pla with an empty
  // name writes the scratch copy "$$$" of the work folder. False, the old
  // file and its results kept, when the file could not be written whole.
  bool Ecrire_pla(const std::string& nom);
  void Lire_pla(const std::string& nom);
  void Importer_maillage(const std::string& nom);

  // Document.
  bool Fermer_modele();
  void Nouveau_modele();
  void Actualiser_titre();
  void Ouvrir();
  bool Enregistrer_sous();
  void Terminer_lecture();
  void Compacter_cas();

  // Load cases.
  void Choisir_cas(std::int32_t k);
  void Nouveau_cas();
  void Commande_charges();
  void Palette_liaisons();
  void Basculer_kirchhoff();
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
  // False when the file could not be read.
  bool Lire_resultats_statiques(std::int32_t n);
  // False when the file could not be read or did not hold the mode.
  bool Lire_mode(std::int32_t n, bool montrer);
  void Voir_pam();
  void Retour_modele();

  // Reports.
  void Editions();
  void Editer_modes();

 private:
  TModele_pla Modele();
};
