#pragma once
// The programs' button bars: a tool bar whose buttons are declared as
// (command, image) pairs or separators, with an image source that paints
// the strip of button pictures when the bar's window is created. Commands
// 3000 and 3002 are the pair of mode buttons of the floating palettes.

#include "foundation/controles.h"
#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>
#include <memory>

#include <string>
#include <vector>

class TFenetre_bitmaps;

// The width in pixels of a text in the controls' font (labels, fields and
// status bars), so that their boxes are sized to what they show.
std::int32_t Largeur_texte_controle(const std::string& texte);

class TBouton_kelm : public Classkelm {
 public:
  std::int32_t Commande = 0;  // 0: a separator
  std::int32_t Image = 0;  // from 1

  TBouton_kelm(std::int32_t commande, std::int32_t image) : Commande(commande), Image(image) {}
};

class TBoutons_kelm : public TObjets {
 public:
  TBoutons_kelm() : TObjets(20, 300, 10) {}
  TBouton_kelm* Bouton(std::int32_t i) const { return static_cast<TBouton_kelm*>(Element(i)); }
};

class TBarre_outils_kelm : public TToolBar {
 public:
  static constexpr std::int32_t boutons_maximum = 100;
  static constexpr std::int32_t mode_3000 = 3000;
  static constexpr std::int32_t mode_3002 = 3002;

  TWindowsObject* Proprietaire = nullptr;
  HBITMAP Bitmap = nullptr;
  std::unique_ptr<TBoutons_kelm> Boutons;
  std::unique_ptr<TEntiers> Commandes;
  std::int32_t Nombre_images = 0;
  std::int32_t Image_3000_inactif = 0;
  std::int32_t Image_3000_actif = 0;
  std::int32_t Image_3002_inactif = 0;
  std::int32_t Image_3002_actif = 0;
  // A child window of the bar until the strip is painted; then freed.
  TFenetre_bitmaps* Source_images = nullptr;

  TBarre_outils_kelm(TWindowsObject* proprietaire, std::int32_t lignes_, std::int32_t colonnes_);
  ~TBarre_outils_kelm() override;

  void Ajouter_bouton(std::int32_t commande, std::int32_t image);
  void Ajouter_separateur() { Ajouter_bouton(0, 0); }
  void Ajouter_separateurs(std::int32_t n);
  void Ajouter_boutons_mode();
  bool Apres_creation() override;
  void Activer_tous();
  void Desactiver_tous();
  // Sizes the buttons to the room their window gives (pixels, 0: no limit):
  // the rule's size when the bar fits there, else the largest that fits,
  // never below taille_minimale, nor above plafond when given (bars of one
  // window share a size). The bar's window and its sizes follow.
  virtual void Ajuster(std::int32_t largeur_max, std::int32_t hauteur_max, std::int32_t plafond = 0);
  std::int32_t Taille_bouton() const { return taille_bouton; }
  // The numbers of columns the buttons may wrap into: the declared one
  // (separators counting, as built), then each smaller count of buttons a
  // row that adds a row, down to one.
  std::vector<std::int32_t> Colonnes_possibles();
  // Wraps the buttons as declared, or into rows of colonnes_ buttons whose
  // separators close their row; the window follows.
  void Replier(std::int32_t colonnes_);

  static constexpr std::int32_t taille_minimale = 20;

 private:
  void Erreur() const;
  void Construire();
  void Fixer_taille(std::int32_t cote);
  // The bottom-right corner of the buttons laid out.
  void Etendue(std::int32_t& droite, std::int32_t& bas);

  std::int32_t taille_bouton = 0;
  // The sizes the bar was declared with: a derived bar may ask more room
  // than its buttons (the editor's element-count field).
  std::int32_t hauteur_declaree = 0;
  std::int32_t largeur_declaree = 0;
  std::int32_t colonnes_declarees = 0;
};
