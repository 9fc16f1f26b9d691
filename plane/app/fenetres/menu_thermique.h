#pragma once
// The thermal palette of the plane models: ten buttons that add or remove
// imposed temperatures (at nodes or along a zone limit), nodal and surface
// fluxes, sources, convection and radiation, the last opening the
// parameters dialog of the iterations and of the time stepping.

#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_outils.h"

#include <cstdint>
#include <string>

class TCharges_thermiques;
class TFenetre_structure_plane;

class TBitmaps_charges_thermiques : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_charges_thermiques(TWindowsObject* barre) : TFenetre_bitmaps(barre, 14) {}
  void Dessiner_images() override;
};

class TMenu_thermique : public TFenetre_outils {
 public:
  // A palette kind of its own: an imposed temperature along a zone limit.
  static constexpr std::int32_t temperatures_limite = 9;
  static constexpr std::int32_t titre_parametres = 5580;

  TMenu_thermique(TFenetre_structure_plane* fenetre, TCharges_thermiques* liste);

  TFenetre_structure_plane* Fenetre;
  TCharges_thermiques* Liste;

  static std::int32_t Type_de_charge(std::int32_t bouton);
  std::string Texte_type(std::int32_t genre) const;
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;
  // False when cancelled; the values are stored on OK.
  bool Parametres();

  void Ajouter_nodales(std::int32_t genre);
  void Ajouter_temperatures_limite();
  void Ajouter_sur_limite(std::int32_t genre);
  void Ajouter_sources(std::int32_t genre);
  void Supprimer_nodales(std::int32_t genre);
  void Supprimer_temperatures_limite();
  void Supprimer_sur_limite(std::int32_t genre);
  void Supprimer_sources(std::int32_t genre);
  // Every load of the kind whose first target is cible, from the last.
  void Supprimer(std::int32_t genre, std::int32_t cible);

 private:
  void Redessiner_modele();
  void Dessiner(const class TCharge_thermique& c, bool effacer);
  void Ajouter_charge(class TCharge_thermique* c);
};
