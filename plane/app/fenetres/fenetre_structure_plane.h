#pragma once
// The common base of the module windows that hold a plane finite-element
// model: it owns the model and carries the commands both modules share
// (symmetry planes, eigenvalue parameters, the choice of the result
// picture, the cut-line and Mohr windows). The derived windows make the
// drawing, menus and bars and hand the commands they do not take to
// Commande.

#include "shell/fenetre_principale.h"
#include "plane/engine/noms_resultats.h"

#include <cstdint>
#include <memory>
#include <string>

class TDessin_structure_plane;
class TFenetre_outils_resultats_elements_finis;
class TMenu_attributs_elements;
class TMenu_masses_elements_finis;
class TParametres_dessin_elements_finis;
class TStructure_plane;

class TFenetre_structure_plane : public TFenetre_principale {
 public:
  static constexpr std::uint8_t genre_module = 4;

  std::unique_ptr<TStructure_plane> Structure;
  // Children of this window, hidden until a command shows them.
  TMenu_attributs_elements* Menu_epaisseurs = nullptr;
  TMenu_attributs_elements* Menu_materiaux = nullptr;
  TMenu_masses_elements_finis* Menu_masses = nullptr;
  // The palette opened last; cleared when it is freed.
  TFenetre_outils_resultats_elements_finis* Outils_resultats = nullptr;
  std::unique_ptr<TParametres_dessin_elements_finis> Parametres_dessin_plan;

  TFenetre_structure_plane(TWindowsObject* parent, const std::string& titre);
  ~TFenetre_structure_plane() override;

  bool Apres_creation() override;
  // The attribute palettes' dialogs go first: the platform would take them
  // with this window behind their objects' backs.
  void Detruire_fenetre() override;
  HICON Icone() const override;
  void Aide_contextuelle() override;
  // The derived windows refresh their status bar.
  virtual void Actualiser_etat() {}
  void Executer_commande(TMessage_fenetre& message) override;
  void Commande(TMessage_fenetre& message);
  // Toggles the check mark of menu item 240 + k of the derived window.
  virtual void Basculer_coche_menu() {}

  // The model's result file of kind "genre" (and study "etude").
  std::string Nom_resultat(TResultat_plan genre, std::int32_t etude = 0) const {
    return Nom_resultat_plan(Nom_fichier, genre, etude);
  }

  // The drawing as the plane drawing; nil before the derived window made it.
  TDessin_structure_plane* Dessin_plan() const;
  // The first steps after a model was read: the model renumbered and its
  // outline rebuilt, then the drawing back to its initial scale in mode 1.
  void Installer_modele_lu();

  void Designer_plan_symetrie(std::int32_t code);
  void Supprimer_symetrie(std::int32_t code);
  // Planes 41 and 42 of commands 503 and 501.
  void Basculer_symetrie(std::int32_t code);
  // True when the dialog was confirmed.
  bool Parametres_modes_propres();
  // The derived windows' modal-run commands ask through this.
  bool Commande_parametres_modes() { return Parametres_modes_propres(); }
  void Montrer_deformee();
  void Montrer_modes_propres();
  void Choisir_representation(std::int32_t code);
  void Montrer_isovaleurs(std::int32_t code);
  // 664 a straight cut, 665 a path along the boundary.
  void Tracer_coupe(std::int32_t commande);
  void Ouvrir_cercle_mohr();
  void Ouvrir_journal_calcul();
  static bool Code_isovaleur(std::int32_t code);

  // The element-attribute operations of the palettes; kind 2 gives
  // thickness numbers, any other kind material numbers.
  void Attribuer_elements(std::int32_t genre);
  void Attribuer_zone(std::int32_t genre);
  void Attribuer_tous(std::int32_t genre);
  void Modifier_epaisseur();
  void Modifier_materiau(bool bibliotheque);
  void Palette_epaisseurs();
  void Palette_materiaux();
  void Palette_masses();

  void Parametres_calcul();
  void Parametres_dessin();
  void Combinaisons();
  // The pop-up of the quantities of the menu state, at the cursor.
  void Montrer_menu_resultats();
  // Kind 13 elasticity, 4 plates, 11 cross-section, 17 thermal; result
  // kind 16 static, 15 modal.
  void Ouvrir_outils_resultats(std::int32_t genre, std::int32_t genre_resultat);
  // Help context of the problem type and drawing mode.
  std::uint32_t Contexte_aide() const;

 private:
  TMenu_attributs_elements* Palette_du_genre(std::int32_t genre) const;
  // The element picked for a value command, element 1 when a single number
  // is in use; 0 when the pick was cancelled.
  std::int32_t Element_a_modifier(std::int32_t mode, bool un_seul);
};
