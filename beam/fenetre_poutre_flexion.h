#pragma once
// The main window of the beam program over its one beam: the command table,
// the file commands with the save prompt, the dialogs that add nodes,
// supports, loads and sections, the result displays and the program's
// concrete window and application classes.

#include "beam/poutre_droite.h"
#include "foundation/application.h"
#include "foundation/controles.h"
#include "foundation/menus.h"
#include "shell/fenetre_principale.h"

#include <cstdint>
#include <memory>
#include <string>

class TDessin_poutre_flexion;
class TFenetre_optimisation;

class TMenu_poutre_flexion : public TMenu {
 public:
  TPoutre_droite& poutre;

  TMenu_poutre_flexion(TWindowsObject* proprietaire_, TPoutre_droite& poutre_);
  void Actualiser() override;
};

class TMessages_flexion : public TStatusBar {
 public:
  explicit TMessages_flexion(TWindowsObject* parent_);
  bool Apres_creation() override;
  // Every part emptied, then the units summary.
  void Effacer() override;
};

class TFenetre_poutre_flexion : public TFenetre_principale {
 public:
  std::unique_ptr<TPoutre_droite> poutre;
  TDessin_poutre_flexion* dessin = nullptr;  // a child window
  TFenetre_optimisation* optimisation = nullptr;  // a window of the list
  TWindow* palette_sections = nullptr;  // floating tool windows,
  TWindow* palette_liaisons = nullptr;  // when the shell has them
  TWindow* palette_charges = nullptr;

  TFenetre_poutre_flexion(TWindowsObject* parent_);
  ~TFenetre_poutre_flexion() override;

  bool Apres_creation() override;
  bool Peut_fermer() override;
  void Masquer_enfants() override;
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Zoom_fenetre() override;
  void Vue_initiale() override;
  void Actualiser_commandes() override;
  void Executer_commande(TMessage_fenetre& message) override;

  // Files. Demander_sauvegarde: the save question (false when called off),
  // then the window emptied; the two halves are Accepter_remplacement and
  // Vider_poutre.
  bool Demander_sauvegarde();
  bool Accepter_remplacement();
  void Vider_poutre();
  // File > Open; with a name (without its extension), that file in place of
  // the dialog's choice.
  void Ouvrir(const std::string& impose = std::string());
  void Ouvrir_transmis(const std::string& nom, const std::string&) override { Ouvrir(nom); }
  bool Enregistrer();
  void Nouvelle_poutre();
  bool Ecrire_fichier(const std::string& nom);
  void Lire_fichier(const std::string& nom);

  // Results.
  void Effacer_resultats();
  void Afficher_resultat(std::int32_t code);
  bool Resultat_affiche() const;
  std::int32_t Mode_dessin() const;
  void Valeur_en_abscisse();

  // Picking.
  std::int32_t Pointer_noeud();
  bool Choisir_deux_noeuds(std::int32_t& premier, std::int32_t& second);
  bool Choisir_intervalle(std::int32_t& premier, std::int32_t& second);

  // Model edits.
  void Noeud_en_abscisse();
  void Supprimer_noeuds();
  void Ajouter_liaisons(std::int32_t code);
  void Supprimer_liaisons();
  // Loads palette buttons: 1 nodal, 2 uniform, 3 trapezoidal, 4 self-weight.
  void Ajouter_charges(std::int32_t bouton);
  void Supprimer_charges(std::int32_t bouton);
  void Supprimer_charges_nodales();
  void Supprimer_charges_reparties();
  // A new section of that kind (sections palette), assigned when accepted.
  void Nouvelle_section(std::int32_t genre);
  void Ajouter_section(TSection* section);
  void Pesanteur();
  void Materiau();
  void Materiau_bibliotheque();

 private:
  void Afficher_titre_flexion();
};

class TWinFlex : public TFenetre_poutre_flexion {
 public:
  explicit TWinFlex(TWindowsObject* parent_);
  std::string Nom_de_classe() const override { return "kelm_vx_6.15_flexion"; }
  bool Apres_creation() override;
  void A_propos() override;
  void Aide_contextuelle() override;
};

class TApplication_kelm_flexion : public TApplication {
 public:
  void Initialiser_instance() override;
  void Creer_fenetre_principale() override;
};

// The section dialog for a kind of the sections palette: 1..10 parametric,
// 20 typed in, 21 from the catalogue; true when accepted.
bool Definir_section(TWindowsObject* parent, std::int32_t genre, TSection& section);
// The material dialog, or the materials library with depuis_bibliotheque.
void Definir_materiau(TWindowsObject* parent, bool depuis_bibliotheque, TMateriau& materiau);
