#pragma once
// Menus built in code, item by item, from numbered message texts. A program's
// menu class derives from TMenu and rebuilds the bar in Changer for each
// state of its window; the File, Export and function-key pieces are shared.

#include "foundation/classkelm.h"

#include "windows.h"

#include <cstdint>
#include <string>

class TWindowsObject;

class TMenu : public Classkelm {
 public:
  static constexpr std::int32_t etat_surgissant = 30;

  TWindowsObject* proprietaire = nullptr;
  HMENU handle = nullptr;
  std::int32_t etat = 0;

  // A pop-up menu for state 30, an empty menu bar otherwise.
  TMenu(TWindowsObject* proprietaire_, std::int32_t etat_);
  // The bar is left to its window, which destroys it.
  ~TMenu() override = default;
  TMenu(const TMenu&) = delete;
  TMenu& operator=(const TMenu&) = delete;

  // Rebuilds an empty bar for the state, even the same one; overrides call
  // it first, then append the items of that state.
  virtual void Changer(std::int32_t nouvel_etat);
  virtual void Actualiser() {}
  virtual void Completer() {}

  void Attacher();
  void Detruire_menu();
  void Redessiner();
  static std::string Texte(std::int32_t n);
  HMENU Sous_menu(std::int32_t i) const;

  void Activer(std::int32_t commande, bool actif);
  // The five export commands 150 to 154.
  void Activer_exportations(bool actif);
  void Griser(std::int32_t commande) { Activer(commande, false); }
  void Cocher(std::int32_t commande, bool coche);

  // On a given handle, the object's own or a sub-menu's; nothing for 0.
  static void Ajouter(HMENU menu, std::int32_t commande, const std::string& texte);
  static void Ajouter_message(HMENU menu, std::int32_t commande, std::int32_t n);
  static void Ajouter_separateur(HMENU menu);
  static void Ajouter_sous_menu_texte(HMENU menu, HMENU sous_menu, const std::string& texte);
  static void Ajouter_sous_menu(HMENU menu, HMENU sous_menu, std::int32_t n);
  static void Supprimer(HMENU menu, std::int32_t commande);

  static void Ajouter_exportation(HMENU menu);
  void Ajouter_menu_fichier();
  static void Ajouter_touches(HMENU menu, bool avec_extras);
};

// A floating menu shown at the mouse, for one use.
class TMenu_popup : public TMenu {
 public:
  explicit TMenu_popup(TWindowsObject* proprietaire_) : TMenu(proprietaire_, etat_surgissant) {}
  ~TMenu_popup() override;
  TMenu_popup(const TMenu_popup&) = delete;
  TMenu_popup& operator=(const TMenu_popup&) = delete;
  void Montrer();
};
