#pragma once
// The releases palette, which gives designated beams an end-release code
// with seven buttons, and the materials palette, which gives them a material
// number with its colour buttons and opens the material behind a number.

#include "model/structure/menu_attribut.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_outils.h"

#include <cstdint>
#include <string>

class TFenetre_principale;

class TBitmaps_relaxations : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_relaxations(TWindowsObject* barre) : TFenetre_bitmaps(barre, 7) {}
  void Dessiner_images() override;

 private:
  void Tracer_barre();
  void Tracer_encastrement(double x);
  void Tracer_rotule(double x, const char* lettre);
};

class TBarre_outils_relaxations : public TBarre_outils_kelm {
 public:
  explicit TBarre_outils_relaxations(TWindowsObject* proprietaire);
};

class TMenu_relaxations : public TFenetre_outils {
 public:
  TFenetre_principale* Proprietaire = nullptr;  // not owned

  explicit TMenu_relaxations(TFenetre_principale* proprietaire);

  // The code button b gives (0 for no such button).
  static std::int32_t Code_relaxation(std::int32_t b);
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;
  void Activer_boutons() override;
};

class TMenu_materiaux : public TMenu_attribut {
 public:
  TFenetre_principale* Proprietaire = nullptr;  // not owned

  explicit TMenu_materiaux(TFenetre_principale* proprietaire);

  void Traiter_message(TMessage_fenetre& message) override;

  void Aide();
  void Affecter_par_poutre();
  void Affecter_par_groupe();
  void Affecter_a_toutes();
  void Definir_materiau(bool bibliotheque);
  void Modifier_materiau() { Definir_materiau(false); }
  void Materiau_bibliotheque();

 private:
  void Donner(std::int32_t i) const;
};
