// The menus of the layer as data: what CreateMenu, AppendMenuA and the other
// menu calls build, and what the window part and TrackPopupMenu show with Qt.
#pragma once

#include "win_menus.h"

#include <functional>
#include <string>
#include <vector>

namespace kelm_plateforme {

struct Element_menu {
  UINT drapeaux = 0;  // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP...
  UINT_PTR identifiant = 0;  // the command, or the sub-menu of an MF_POPUP item
  std::string texte;  // CP1252; "\t" separates the key label
};

struct Objet_menu {
  bool barre = false;  // made by CreateMenu
  bool systeme = false;  // a window's system menu
  HWND fenetre = nullptr;  // the window whose bar (or system menu) it is
  std::vector<Element_menu> elements;
};

// The live menu of a handle, or null for 0, a destroyed or an unknown handle.
Objet_menu* Menu_de_handle(HMENU menu);

// The label shown for an item: "&" kept as Qt's mnemonic, the key label after
// the tab kept apart.
struct Libelle_menu {
  std::string texte;
  std::string touche;
};
Libelle_menu Decouper_libelle(const std::string& texte);

// The window part asks what to show above a window's client area.
HMENU Menu_de_fenetre(HWND fenetre);
// Whether the system menu of a window still holds the item of a command (a
// window whose system menu lost SC_CLOSE shows no close button).
bool Menu_systeme_contient(HWND fenetre, UINT commande);
// Called with the window after SetMenu and DrawMenuBar (barre), and after a
// change of its system menu (systeme), so the window part updates its Qt frame.
void Definir_observateurs_menus(std::function<void(HWND)> barre, std::function<void(HWND)> systeme);
// Forgets the menus of a destroyed window (its bar and system menu die with it).
void Oublier_menus_de_fenetre(HWND fenetre);

}  // namespace kelm_plateforme
