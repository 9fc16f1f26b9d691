// The dideded program's main window: the state it owns, its menu, tool bar
// and status bar, the material, readings, tensor and facet dialogs, and the
// report command. The drawing shows the state; everything else goes to the
// common command table.
#pragma once

#include "dideded/etat_contrainte.h"
#include "foundation/controles.h"
#include "foundation/dialogue_indirect.h"
#include "foundation/menus.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_principale.h"

#include <array>
#include <memory>

class TFenetre_dideded;

class TMenu_dideded : public TMenu {
 public:
  explicit TMenu_dideded(TFenetre_dideded* fenetre_);
  void Actualiser() override;

 private:
  TFenetre_dideded* fenetre;
};

class TBitmaps_barre_horizontale_dideded : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_barre_horizontale_dideded(TWindowsObject* proprietaire) : TFenetre_bitmaps(proprietaire, 9) {}
  void Dessiner_images() override;

 private:
  void Icones_didededs(double angle);
  void Icone_tenseur();
  void Icone_facette();
};

class TBarre_horizontale_dideded : public TBarre_outils_kelm {
 public:
  explicit TBarre_horizontale_dideded(TFenetre_dideded* fenetre_);
  void Actualiser() override;

 private:
  TFenetre_dideded* fenetre;
};

class TMessages_didededs : public TStatusBar {
 public:
  explicit TMessages_didededs(TFenetre_dideded* fenetre_);
};

// The six components of the upper triangle in edits 101 to 106.
class TDialogue_tenseur : public TDialogue_indirect {
 public:
  explicit TDialogue_tenseur(TFenetre_dideded* fenetre_);
  bool Apres_creation() override;
  void Valider() override;
  static TBoite_de_dialogue* Modele();

 private:
  TFenetre_dideded* fenetre;
  std::array<TEdit*, 6> edits{};
};

class TFenetre_dideded : public TFenetre_principale {
 public:
  std::unique_ptr<TEtat_de_contrainte> Etat;

  TFenetre_dideded();
  ~TFenetre_dideded() override;

  bool Apres_creation() override;
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Aide_contextuelle() override;
  void Executer_commande(TMessage_fenetre& message) override;

  void Quitter() { Fermer(); }
  void Edition();
  void Materiau();
  void Tenseur();
  // 45, 60 or 120 degrees.
  void Lectures_dideded(std::int32_t angle);
  void Facette();
  // After every accepted dialog: the state matches its input, and the
  // drawing and the commands show it.
  void Recalculer();

 private:
  void Rafraichir_dessin();
};

class TWinDidededs : public TFenetre_dideded {
 public:
  TWinDidededs();
  std::string Nom_de_classe() const override { return "kelm_vx_6.15_didededs"; }
  bool Apres_creation() override;
  void A_propos() override;
};
