// Menus built item by item, and the shared File, Export and function-key
// pieces.

#include "foundation/menus.h"

#include "foundation/application.h"
#include "foundation/fenetres.h"
#include "foundation/programme.h"
#include "foundation/textes.h"

namespace {

// A null owner gives a null window, so callers test the one result for both a missing owner and a
// window not yet created.
HWND Fenetre_de(const TWindowsObject* proprietaire) { return proprietaire ? proprietaire->handle : nullptr; }

}  // namespace

TMenu::TMenu(TWindowsObject* proprietaire_, std::int32_t etat_) : proprietaire(proprietaire_), etat(etat_) {
  handle = etat == etat_surgissant ? CreatePopupMenu() : CreateMenu();
}

// The old menu is destroyed first, since its handle is overwritten on the next line and would be
// lost. The new bar is empty and on no window: Attacher has to be called once the items are in.
void TMenu::Changer(std::int32_t nouvel_etat) {
  Detruire_menu();
  handle = CreateMenu();
  etat = nouvel_etat;
}

// SetMenu does not destroy the menu it replaces, so a former bar has to go through Detruire_menu,
// as Changer does.
void TMenu::Attacher() {
  HWND h = Fenetre_de(proprietaire);
  if (h && handle) SetMenu(h, handle);
}

void TMenu::Detruire_menu() {
  if (!handle) return;
  // A bar still shown by its window is taken off it first.
  HWND h = Fenetre_de(proprietaire);
  if (h && GetMenu(h) == handle) SetMenu(h, nullptr);
  // This destroys the sub-menus as well, so handles obtained from Sous_menu or appended earlier
  // are dead afterwards. The null handle then turns later calls on this object into no-ops.
  DestroyMenu(handle);
  handle = nullptr;
}

// Windows does not repaint a visible bar when its items change, so this is needed after altering a
// bar already attached.
void TMenu::Redessiner() {
  HWND h = Fenetre_de(proprietaire);
  if (h && handle) DrawMenuBar(h);
}

std::string TMenu::Texte(std::int32_t n) { return Couper(Message_numero(n), 80); }

// Positions count from 0 here, unlike the lists, which count from 1. An item that opens no
// sub-menu gives null.
HMENU TMenu::Sous_menu(std::int32_t i) const { return handle ? GetSubMenu(handle, i) : nullptr; }

// With MF_BYCOMMAND the search goes down into the sub-menus, so the bar's own handle is enough to
// reach an item at any depth.
void TMenu::Activer(std::int32_t commande, bool actif) {
  if (handle) {
    EnableMenuItem(handle, static_cast<UINT>(commande), MF_BYCOMMAND | (actif ? MF_ENABLED : MF_GRAYED));
  }
}

void TMenu::Cocher(std::int32_t commande, bool coche) {
  if (handle) {
    CheckMenuItem(handle, static_cast<UINT>(commande), MF_BYCOMMAND | (coche ? MF_CHECKED : MF_UNCHECKED));
  }
}

void TMenu::Ajouter(HMENU menu, std::int32_t commande, const std::string& texte) {
  if (!menu) return;
  // An item whose command has a key shows it, as its neighbours with keys do.
  std::string libelle = Couper(texte, 80);
  // A text that already holds a tab brings its own key name and is left as it is. Otherwise "Zoom"
  // with key "F5" becomes "Zoom", a tab, "F5", and Windows sets the part after the tab in its own
  // column. The key is added after the limit of 80, so it is not cut.
  if (libelle.find('\t') == std::string::npos) {
    const std::string touche = Nom_touche(Lettre_programme, commande);
    if (!touche.empty()) libelle += "\t" + touche;
  }
  AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(commande), libelle.c_str());
}

void TMenu::Ajouter_message(HMENU menu, std::int32_t commande, std::int32_t n) { Ajouter(menu, commande, Texte(n)); }

void TMenu::Ajouter_separateur(HMENU menu) {
  if (menu) AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
}

void TMenu::Ajouter_sous_menu_texte(HMENU menu, HMENU sous_menu, const std::string& texte) {
  if (menu && sous_menu) {
    // For MF_POPUP the command argument carries the sub-menu's handle. Once appended, the sub-menu
    // belongs to its parent and is destroyed with it.
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sous_menu), Couper(texte, 80).c_str());
  }
}

void TMenu::Ajouter_sous_menu(HMENU menu, HMENU sous_menu, std::int32_t n) {
  Ajouter_sous_menu_texte(menu, sous_menu, Texte(n));
}

void TMenu::Supprimer(HMENU menu, std::int32_t commande) {
  if (menu) DeleteMenu(menu, static_cast<UINT>(commande), MF_BYCOMMAND);
}

void TMenu::Activer_exportations(bool actif) {
  // The range must match the commands appended by Ajouter_exportation.
  for (std::int32_t c = 150; c <= 154; ++c) Activer(c, actif);
}

void TMenu::Ajouter_exportation(HMENU menu) {
  // Tested before the sub-menu is created, because without a parent to own it nothing would
  // destroy it.
  if (!menu) return;
  HMENU exportation = CreatePopupMenu();
  Ajouter(exportation, 150, "HPGL");
  Ajouter(exportation, 151, "HPGL 2");
  Ajouter(exportation, 152, "POSTSCRIPT");
  Ajouter(exportation, 153, "WMF");
  Ajouter(exportation, 154, "EMF");
  Ajouter_sous_menu(menu, exportation, 418);
}

void TMenu::Ajouter_menu_fichier() {
  if (!handle) return;
  HMENU fichier = CreatePopupMenu();
  Ajouter_message(fichier, 147, 518);
  Ajouter_message(fichier, 148, 416);
  Ajouter_separateur(fichier);
  Ajouter_exportation(fichier);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, 142, 336);
  Ajouter_sous_menu(handle, fichier, 409);
}

void TMenu::Ajouter_touches(HMENU menu, bool avec_extras) {
  if (!menu) return;
  // The label gets its tab and key name here, so Ajouter does no key lookup for these items; 178
  // and 179 go through Ajouter_message and do get one.
  auto touche = [menu](std::int32_t commande, std::int32_t n, const char* nom) {
    Ajouter(menu, commande, Texte(n) + "\t" + nom);
  };
  touche(171, 421, "F5");
  touche(172, 422, "F7");
  touche(173, 423, "F8");
  touche(174, 424, "Ctrl+F8");
  touche(177, 425, "F6");
  if (avec_extras) {
    touche(176, 133, "Ctrl+F9");
    Ajouter_message(menu, 179, 376);
  }
  touche(175, 427, "F9");
  if (Lettre_programme != 'F') {
    Ajouter_separateur(menu);
    Ajouter_message(menu, 178, 375);
  }
}

// A pop-up menu belongs to no window: it goes with its object in any case,
// and its owner, which may be gone already, is not asked about it.
TMenu_popup::~TMenu_popup() {
  if (handle) DestroyMenu(handle);
  handle = nullptr;
}

void TMenu_popup::Montrer() {
  HWND h = Fenetre_de(proprietaire);
  if (!h || !handle) return;
  POINT p{};
  GetCursorPos(&p);
  // The position is in screen coordinates, as GetCursorPos gives it. The call returns when the
  // menu closes, and the chosen command reaches the owner's window as WM_COMMAND.
  TrackPopupMenu(handle, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, p.x, p.y, 0, h, nullptr);
}
