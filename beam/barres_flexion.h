/*
 * Ties the buttons of the beam program to pictures and to the beam window. A bar or palette builds
 * its buttons in its constructor and creates a strip whose cells are drawn by Dessiner_images, the
 * buttons naming them by number. The bars read the window's model to enable their buttons, and the
 * palettes turn a button into a call on the window, which edits the model.
 */
#pragma once
// The beam program's button bars and floating palettes: the horizontal and
// vertical bars of the main window and the supports, loads and sections
// palettes, each with the strip of its pictures.

#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_outils.h"

class TFenetre_poutre_flexion;

// The beam program's image sources paint on the button colour.
class TBitmaps_flexion : public TFenetre_bitmaps {
 public:
  using TFenetre_bitmaps::TFenetre_bitmaps;
  // A class name of its own is needed because Windows stores the background brush with the
  // registered class, and Remplir_classe changes that brush.
  std::string Nom_de_classe() const override { return "kelm_vx_6.15_fenetre_bitmap_flexion"; }
  void Remplir_classe(WNDCLASSA& classe) override;
};

class TBitmaps_barre_horizontale_flexion : public TBitmaps_flexion {
 public:
  // The number of cells must cover the highest picture number that the bar uses, here 19.
  explicit TBitmaps_barre_horizontale_flexion(TWindowsObject* barre) : TBitmaps_flexion(barre, 19) {}
  void Dessiner_images() override;
  void Icone_contraintes();
};

class TBitmaps_barre_verticale_flexion : public TBitmaps_flexion {
 public:
  explicit TBitmaps_barre_verticale_flexion(TWindowsObject* barre) : TBitmaps_flexion(barre, 6) {}
  void Dessiner_images() override;
  void Icone_noeud();
};

class TBarre_horizontale_flexion : public TBarre_outils_kelm {
 public:
  explicit TBarre_horizontale_flexion(TFenetre_poutre_flexion* f);
  void Actualiser() override;

 private:
  // Actualiser follows this pointer without a test, so the window and its model must exist
  // whenever the bar is refreshed.
  TFenetre_poutre_flexion* fenetre;
};

class TBarre_verticale_flexion : public TBarre_outils_kelm {
 public:
  explicit TBarre_verticale_flexion(TFenetre_poutre_flexion* f);
  void Actualiser() override;

 private:
  TFenetre_poutre_flexion* fenetre;
};

class TMenu_liaisons_flexion : public TFenetre_outils {
 public:
  explicit TMenu_liaisons_flexion(TFenetre_poutre_flexion* f);
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;
  void Activer_boutons() override;

 private:
  TFenetre_poutre_flexion* fenetre;
};

class TMenu_charges_flexion : public TFenetre_outils {
 public:
  explicit TMenu_charges_flexion(TFenetre_poutre_flexion* f);
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;

 private:
  TFenetre_poutre_flexion* fenetre;
};

class TMenu_sections_flexion : public TFenetre_outils {
 public:
  explicit TMenu_sections_flexion(TFenetre_poutre_flexion* f);
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;

 private:
  TFenetre_poutre_flexion* fenetre;
};
