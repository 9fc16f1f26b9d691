#pragma once
// The main window of the frame program: the model it owns with its
// supports, current load case and masses; its menu in four states, its two
// toolbars and status bar; the model file and the document commands.

#include "foundation/controles.h"
#include "foundation/menus.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "frame/modelling/fenetre_geometrie_ossature.h"
#include "shell/fenetre_principale.h"

#include <cstdint>
#include <memory>
#include <string>

class TCas_de_charges;
class TDessin_ossature;
class TFenetre_ossature;
class TLiaisons_ossature;
class TMasses;
class TMenu_materiaux;
class TMenu_relaxations;
class TMenu_sections;
class TMenu_transformations;
class TMenu_charges;
class TMenu_liaisons;
class TMenu_masses;
class TCalcul_ossature;
class TOssature;

class TMenu_ossature : public TMenu {
 public:
  static constexpr std::int32_t sans_structure = 1;
  static constexpr std::int32_t edition = 2;
  static constexpr std::int32_t resultats_statiques = 14;
  static constexpr std::int32_t resultats_modaux = 15;

  explicit TMenu_ossature(TFenetre_ossature* fenetre_);
  void Changer(std::int32_t nouvel_etat) override;
  void Actualiser() override;
  // The load-case items at the end of the Model pop-up.
  void Actualiser_cas_de_charges();

 private:
  TFenetre_ossature* fenetre;
  HMENU modele = nullptr;

  void Menu_sans_structure();
  void Menu_edition();
  void Menu_resultats_statiques();
  void Menu_resultats_modaux();
  void Ajouter_menu_importation(HMENU menu);
  HMENU Debut_menu_fichier();
  void Fin_menu_fichier(HMENU fichier);
  void Ajouter_menu_aide(bool complet);
  void Construire(std::int32_t s);
};

class TBitmaps_barre_horizontale : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_barre_horizontale(TWindowsObject* proprietaire) : TFenetre_bitmaps(proprietaire, 15) {}
  void Dessiner_images() override;

 private:
  void Icone_vue_3d();
};

class TBitmaps_barre_verticale : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_barre_verticale(TWindowsObject* proprietaire) : TFenetre_bitmaps(proprietaire, 13) {}
  void Dessiner_images() override;

 private:
  void Icone_coordonnees();
  void Icone_pave(bool seconde_marque);
};

class TBarre_horizontale : public TBarre_outils_kelm {
 public:
  explicit TBarre_horizontale(TFenetre_ossature* fenetre_);
  void Actualiser() override;
  void Activer_calculs(bool actif);

 private:
  TFenetre_ossature* fenetre;
};

class TBarre_verticale : public TBarre_outils_kelm {
 public:
  explicit TBarre_verticale(TFenetre_ossature* fenetre_);
  void Actualiser() override;

 private:
  TFenetre_ossature* fenetre;
};

class TMessages_ossature : public TStatusBar {
 public:
  explicit TMessages_ossature(TFenetre_ossature* fenetre_);
  bool Apres_creation() override;
  void Effacer() override;
  void Actualiser();

 private:
  TFenetre_ossature* fenetre;
};

class TFenetre_ossature : public TFenetre_geometrie_ossature {
 public:
  std::unique_ptr<TOssature> Ossature;
  std::unique_ptr<TLiaisons_ossature> Liaisons;
  std::unique_ptr<TCas_de_charges> Cas;
  std::unique_ptr<TMasses> Masses;
  TMenu_ossature* Menu = nullptr;  // owned by the window's menu slot
  TDessin_ossature* Dessin_ossature = nullptr;
  // Palettes: children of the window.
  TMenu_materiaux* Menu_materiaux = nullptr;
  TMenu_relaxations* Menu_relaxations = nullptr;
  TMenu_sections* Menu_sections = nullptr;
  TMenu_transformations* Menu_transformations = nullptr;
  // The palettes over the supports, the current case and the masses; child
  // windows of the application's list.
  TMenu_liaisons* Menu_liaisons = nullptr;
  TMenu_charges* Menu_charges = nullptr;
  TMenu_masses* Menu_masses = nullptr;

  TFenetre_ossature();
  ~TFenetre_ossature() override;

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_ossatures"; }
  bool Apres_creation() override;
  bool Peut_fermer() override;
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(TMessage_fenetre& message) override;
  void Actualiser_commandes() override;

  // The model file; nom without its extension, empty: a "$$$" scratch copy
  // in the work folder (writing) or the open dialog (reading).
  bool Ecrire_fichier_por(const std::string& nom);
  // False, once the reason is shown, when the file could not be read or
  // was refused; a refused file leaves the model empty.
  bool Lire_fichier_por(const std::string& nom);
  // The reader without its box: false when the file is missing or refused,
  // with the reason of a refusal in refus.
  bool Charger_fichier_por(const std::string& nom, std::string* refus = nullptr);

  // Document operations.
  bool Proposer_enregistrement();
  // The save question of Proposer_enregistrement alone: false when the user
  // cancelled; the model stays.
  bool Demander_sauvegarde();
  void Effacer_structure();
  void Preparer_affichage();
  void Actualiser_menu_cas();
  // The model is saved and one of its result files is there.
  bool Resultats_presents() const;

  // Commands.
  void Enregistrer();
  // File > Open; with a name (without its extension), that file in place of
  // the dialog's choice.
  void Ouvrir(const std::string& impose = std::string());
  void Ouvrir_transmis(const std::string& nom, const std::string&) override { Ouvrir(nom); }
  void Nouvelle_structure();
  void Ouvrir_transformations();
  // The cross-section window on a designated beam.
  void Afficher_section_poutre();
  // The viewing angles of a space frame.
  void Orienter_vue();
  void Fermer_structure();
  void Choisir_cas_de_charges(std::int32_t k);
  void Nouveau_cas_de_charges();
  void Basculer_cisaillement();
  void Mode_subdivisions();
  void Subdivisions_poutres();
  void Verifier_structure();
  void Editer_combinaisons();
  void Informations_structure();
  void Editer_donnees();
  void Bibliotheque_modeles();
  // A new model from an IGES (156), DXF (157) or ".geo" (161) drawing.
  void Importer_dessin(std::int32_t commande);
  // The profiles library window, one at a time.
  void Ouvrir_profils();
  // Rebuilds the outline file of the profile previews.
  void Convertir_formes_sections();
  void Orienter_poutres();
  void Construire_fichier_bibliotheque();
  // The batch of "test_ossat.txt" in the work folder; the models it could
  // not compute are named in the message pane.
  void Executer_fichier_test();

  // Calculations. The result set on view: its study (or mode) number, its
  // kind (5 static, 3 modal) and the buckling mode shown of it.
  std::int32_t Etude_visible = 0;
  std::int32_t Nature_resultats = 0;
  std::int32_t Mode_flambement_visible = 0;
  // The run in its log window while it goes on, else null: a run started
  // meanwhile would share its work files and erase its results.
  TCalcul_ossature* Calcul = nullptr;
  // True, with a warning, while a run goes on.
  bool Calcul_deja_en_cours();
  bool Preparer_calcul(std::int32_t commande);
  void Calcul_statique();
  void Analyse_modale();
  void Calcul_flambement();
  void Parametres_calcul();
  std::int32_t Nombre_modes_flambement(std::int32_t etude) const;

 private:
  // A copy of the model with its name, modified flag and case on view,
  // kept in a scratch file while another file is tried; no file when the
  // model was empty.
  struct TModele_garde {
    std::string chemin, nom;
    bool modifie = false;
    std::int32_t cas = 0;
  };
  TModele_garde Garder_modele();
  void Reprendre_modele(const TModele_garde& garde);
};
