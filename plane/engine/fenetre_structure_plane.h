#pragma once
// The common base of the module windows that hold a plane finite-element
// model: it owns the model and carries the commands both modules share
// (symmetry planes, eigenvalue parameters, the choice of the result
// picture, the cut-line and Mohr windows). The derived windows make the
// drawing, menus and bars and hand the commands they do not take to
// Commande.

#include "shell/fenetre_principale.h"

#include <cstdint>
#include <memory>
#include <string>

class TDessin_structure_plane;
class TStructure_plane;

class TFenetre_structure_plane : public TFenetre_principale {
 public:
  static constexpr std::uint8_t genre_module = 4;

  std::unique_ptr<TStructure_plane> Structure;

  TFenetre_structure_plane(TWindowsObject* parent, const std::string& titre);
  ~TFenetre_structure_plane() override;

  HICON Icone() const override;
  void Executer_commande(TMessage_fenetre& message) override;
  void Commande(TMessage_fenetre& message);
  // Toggles the check mark of menu item 240 + k of the derived window.
  virtual void Basculer_coche_menu() {}

  // The drawing as the plane drawing; nil before the derived window made it.
  TDessin_structure_plane* Dessin_plan() const;

  void Designer_plan_symetrie(std::int32_t code);
  void Supprimer_symetrie(std::int32_t code);
  // Planes 41 and 42 of commands 503 and 501.
  void Basculer_symetrie(std::int32_t code);
  // True when the dialog was confirmed.
  bool Parametres_modes_propres();
  void Montrer_deformee();
  void Montrer_modes_propres();
  void Choisir_representation(std::int32_t code);
  void Montrer_isovaleurs(std::int32_t code);
  // 664 a straight cut, 665 a path along the boundary.
  void Tracer_coupe(std::int32_t commande);
  void Ouvrir_cercle_mohr();
  void Ouvrir_journal_calcul();
  static bool Code_isovaleur(std::int32_t code);
};
