// Menus as data: handles, items by command and by position, states, the
// system menu of each window and the menu bar given to a window.
#include "menus/menus_internes.h"
#include "menus/menus_qt.h"

#include "win_user.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kelm_plateforme {

namespace {

// Handles are numbers, never addresses, so a destroyed or made-up handle is
// recognised instead of being followed.
struct Table_menus {
  // The table owns the menus. A parent item holds only the handle number of its sub-menu, so once
  // that sub-menu is destroyed the number simply stops resolving.
  std::map<std::uintptr_t, std::unique_ptr<Objet_menu>> menus;
  std::uintptr_t prochain = 0x4D00;
  // Neither of these two maps owns a menu: Detruire drops the entries naming the handle it
  // destroys.
  std::map<HWND, HMENU> barres;
  std::map<HWND, HMENU> systemes;
  // Both observers may be empty, so they are tested before each call.
  std::function<void(HWND)> observateur_barre;
  std::function<void(HWND)> observateur_systeme;
};

Table_menus& Table() {
  static Table_menus table;
  return table;
}

// The flags an item keeps. MF_BYPOSITION is left out because it says how to find an item, not what
// the item is: MF_BYPOSITION | MF_GRAYED is stored as MF_GRAYED.
constexpr UINT Drapeaux_gardes = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_MENUBREAK |
                                 MF_MENUBARBREAK | MF_HELP | MF_OWNERDRAW | MF_BITMAP | MF_HILITE | MF_DEFAULT;

HMENU Nouveau_menu(bool barre) {
  auto& t = Table();
  const std::uintptr_t numero = t.prochain++;
  auto menu = std::make_unique<Objet_menu>();
  menu->barre = barre;
  t.menus[numero] = std::move(menu);
  return reinterpret_cast<HMENU>(numero);
}

// Where an item lives: its menu and its position there.
struct Place {
  Objet_menu* menu = nullptr;
  HMENU handle = nullptr;
  // Good only until the items of that menu change, since an insertion or a removal shifts the
  // positions.
  std::size_t position = 0;
};

// By command the search goes depth first through the sub-menus, as Windows does.
bool Chercher_commande(HMENU handle, UINT commande, Place& place, int profondeur) {
  Objet_menu* menu = Menu_de_handle(handle);
  // The depth limit ends the search in a menu that contains itself: the starting menu is at depth
  // 0, and nothing below depth 16 is looked at.
  if (menu == nullptr || profondeur > 16) return false;
  for (std::size_t i = 0; i < menu->elements.size(); ++i) {
    const Element_menu& e = menu->elements[i];
    // The identifier of a sub-menu item is a handle, so it is never compared with the command; the
    // search goes into it instead.
    if (e.drapeaux & MF_POPUP) {
      if (Chercher_commande(reinterpret_cast<HMENU>(e.identifiant), commande, place, profondeur + 1)) return true;
    } else if (!(e.drapeaux & MF_SEPARATOR) && e.identifiant == commande) {
      // The menu recorded is the one holding the item, perhaps a sub-menu, so callers must edit
      // place.menu and not the menu they were given.
      place = {menu, handle, i};
      return true;
    }
  }
  return false;
}

bool Trouver(HMENU handle, UINT element, UINT drapeaux, Place& place) {
  // A position counts in this menu alone, without going into sub-menus: with three items, 0 to 2
  // are accepted and 3 fails.
  if (drapeaux & MF_BYPOSITION) {
    Objet_menu* menu = Menu_de_handle(handle);
    if (menu == nullptr || element >= menu->elements.size()) return false;
    place = {menu, handle, element};
    return true;
  }
  return Chercher_commande(handle, element, place, 0);
}

Element_menu Nouvel_element(UINT drapeaux, UINT_PTR identifiant, LPCSTR texte) {
  Element_menu e;
  e.drapeaux = drapeaux & Drapeaux_gardes;
  e.identifiant = (e.drapeaux & MF_SEPARATOR) ? 0 : identifiant;
  // For a bitmap or owner-drawn item the last argument need not point to a string, so it is not
  // read as one.
  if (!(e.drapeaux & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && texte != nullptr) e.texte = texte;
  return e;
}

// Without MF_POPUP the identifier is a plain command and passes; with it, it must be the handle of
// a living menu.
bool Sous_menu_valide(UINT drapeaux, UINT_PTR identifiant) {
  return !(drapeaux & MF_POPUP) || Menu_de_handle(reinterpret_cast<HMENU>(identifiant)) != nullptr;
}

void Detruire(HMENU handle, int profondeur) {
  auto& t = Table();
  auto it = t.menus.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == t.menus.end() || profondeur > 16) return;
  // The menu leaves the table before its sub-menus are visited, so one that leads back to itself
  // is no longer found and the recursion stops. The local pointer keeps the items alive during the
  // loop.
  std::unique_ptr<Objet_menu> menu = std::move(it->second);
  t.menus.erase(it);
  for (const Element_menu& e : menu->elements)
    if (e.drapeaux & MF_POPUP) Detruire(reinterpret_cast<HMENU>(e.identifiant), profondeur + 1);
  for (auto b = t.barres.begin(); b != t.barres.end();) b = (b->second == handle) ? t.barres.erase(b) : std::next(b);
  for (auto s = t.systemes.begin(); s != t.systemes.end();)
    s = (s->second == handle) ? t.systemes.erase(s) : std::next(s);
}

// Only a change made directly in a system menu is reported at once. Changes to a bar reach the
// other observer through SetMenu or DrawMenuBar.
void Signaler_changement(const Objet_menu& menu) {
  auto& t = Table();
  if (menu.systeme && menu.fenetre != nullptr && t.observateur_systeme) t.observateur_systeme(menu.fenetre);
}

// The caller must record the handle in the systemes table; here the menu only learns its window.
HMENU Creer_menu_systeme(HWND fenetre) {
  HMENU handle = Nouveau_menu(false);
  Objet_menu* menu = Menu_de_handle(handle);
  menu->systeme = true;
  menu->fenetre = fenetre;
  // The seven standard items; their texts are never shown, Qt draws its own frame.
  const UINT commandes[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};
  // The 0 in the list stands for the separator, which Nouvel_element also stores with identifier
  // 0.
  for (UINT c : commandes) menu->elements.push_back(Nouvel_element(c == 0 ? MF_SEPARATOR : MF_STRING, c, ""));
  return handle;
}

}  // namespace

Objet_menu* Menu_de_handle(HMENU menu) {
  auto& t = Table();
  auto it = t.menus.find(reinterpret_cast<std::uintptr_t>(menu));
  return it == t.menus.end() ? nullptr : it->second.get();
}

// Splits at the first tab: "Open\tCtrl+O" gives "Open" and "Ctrl+O". Without a tab the second part
// is empty.
Libelle_menu Decouper_libelle(const std::string& texte) {
  const auto tab = texte.find('\t');
  if (tab == std::string::npos) return {texte, {}};
  return {texte.substr(0, tab), texte.substr(tab + 1)};
}

HMENU Menu_de_fenetre(HWND fenetre) {
  auto& t = Table();
  auto it = t.barres.find(fenetre);
  return it == t.barres.end() ? nullptr : it->second;
}

bool Menu_systeme_contient(HWND fenetre, UINT commande) {
  auto& t = Table();
  auto it = t.systemes.find(fenetre);
  // A window whose system menu was never asked for, or was reset, has the standard one, so the
  // command counts as present.
  if (it == t.systemes.end()) return true;
  Place place;
  return Chercher_commande(it->second, commande, place, 0);
}

void Oublier_menus_de_fenetre(HWND fenetre) {
  auto& t = Table();
  // The bar of a destroyed window is destroyed with it, as on Windows.
  if (auto it = t.barres.find(fenetre); it != t.barres.end()) Detruire(it->second, 0);
  if (auto it = t.systemes.find(fenetre); it != t.systemes.end()) Detruire(it->second, 0);
  // Erased by key because Detruire has already removed the entry, which leaves the iterators above
  // invalid.
  t.barres.erase(fenetre);
  t.systemes.erase(fenetre);
}

void Definir_observateurs_menus(std::function<void(HWND)> barre, std::function<void(HWND)> systeme) {
  Table().observateur_barre = std::move(barre);
  Table().observateur_systeme = std::move(systeme);
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

HMENU WINAPI CreateMenu() {
  // A bar is made before any window is given it: the hooks are in place in time.
  Installer_menus_qt();
  return Nouveau_menu(true);
}

HMENU WINAPI CreatePopupMenu() { return Nouveau_menu(false); }

BOOL WINAPI IsMenu(HMENU menu) { return Menu_de_handle(menu) != nullptr; }

// Sub-menus go with the menu, and a window that had it as its bar loses the entry. An item of
// another menu that still names the handle stays, and then counts as an empty sub-menu in
// GetMenuState.
BOOL WINAPI DestroyMenu(HMENU menu) {
  if (Menu_de_handle(menu) == nullptr) return FALSE;
  Detruire(menu, 0);
  return TRUE;
}

BOOL WINAPI AppendMenuA(HMENU menu, UINT drapeaux, UINT_PTR identifiant, LPCSTR texte) {
  Objet_menu* m = Menu_de_handle(menu);
  // The sub-menu is checked before anything is added, so a refused call leaves the menu unchanged.
  if (m == nullptr || !Sous_menu_valide(drapeaux, identifiant)) return FALSE;
  m->elements.push_back(Nouvel_element(drapeaux, identifiant, texte));
  Signaler_changement(*m);
  return TRUE;
}

BOOL WINAPI InsertMenuA(HMENU menu, UINT position, UINT drapeaux, UINT_PTR identifiant, LPCSTR texte) {
  Objet_menu* m = Menu_de_handle(menu);
  if (m == nullptr || !Sous_menu_valide(drapeaux, identifiant)) return FALSE;
  Place place;
  if (drapeaux & MF_BYPOSITION) {
    // A position past the end (or -1) appends.
    place = {m, menu, std::min<std::size_t>(position, m->elements.size())};
  } else if (!Chercher_commande(menu, position, place, 0)) {
    return FALSE;
  }
  // By command, the new item goes just before the one found, in the menu where that one lives.
  place.menu->elements.insert(place.menu->elements.begin() + static_cast<std::ptrdiff_t>(place.position),
                              Nouvel_element(drapeaux, identifiant, texte));
  Signaler_changement(*place.menu);
  return TRUE;
}

BOOL WINAPI ModifyMenuA(HMENU menu, UINT position, UINT drapeaux, UINT_PTR identifiant, LPCSTR texte) {
  Place place;
  if (!Trouver(menu, position, drapeaux, place) || !Sous_menu_valide(drapeaux, identifiant)) return FALSE;
  // Copied before being overwritten, as the old flags and handle decide below whether a sub-menu
  // must be destroyed.
  Element_menu ancien = place.menu->elements[place.position];
  place.menu->elements[place.position] = Nouvel_element(drapeaux, identifiant, texte);
  // The replaced sub-menu is destroyed, unless the item keeps it.
  if ((ancien.drapeaux & MF_POPUP) && !((drapeaux & MF_POPUP) && identifiant == ancien.identifiant))
    Detruire(reinterpret_cast<HMENU>(ancien.identifiant), 0);
  Signaler_changement(*place.menu);
  return TRUE;
}

BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT drapeaux) {
  Place place;
  if (!Trouver(menu, position, drapeaux, place)) return FALSE;
  // Only the item goes: a sub-menu it opened stays alive under its handle, for the caller to reuse
  // or destroy. DeleteMenu destroys it too.
  place.menu->elements.erase(place.menu->elements.begin() + static_cast<std::ptrdiff_t>(place.position));
  Signaler_changement(*place.menu);
  return TRUE;
}

BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT drapeaux) {
  Place place;
  if (!Trouver(menu, position, drapeaux, place)) return FALSE;
  // A copy, since the erase below would leave a reference pointing at another item or past the
  // end.
  const Element_menu ancien = place.menu->elements[place.position];
  place.menu->elements.erase(place.menu->elements.begin() + static_cast<std::ptrdiff_t>(place.position));
  Signaler_changement(*place.menu);
  if (ancien.drapeaux & MF_POPUP) Detruire(reinterpret_cast<HMENU>(ancien.identifiant), 0);
  return TRUE;
}

BOOL WINAPI EnableMenuItem(HMENU menu, UINT element, UINT drapeaux) {
  Place place;
  if (!Trouver(menu, element, drapeaux, place)) return -1;
  UINT& etat = place.menu->elements[place.position].drapeaux;
  const UINT ancien = etat & (MF_GRAYED | MF_DISABLED);
  // Both bits are replaced together, so MF_ENABLED, which is 0, clears them. The other flags of
  // the item are untouched, and the state before the change is returned.
  etat = (etat & ~(MF_GRAYED | MF_DISABLED)) | (drapeaux & (MF_GRAYED | MF_DISABLED));
  Signaler_changement(*place.menu);
  return static_cast<BOOL>(ancien);
}

DWORD WINAPI CheckMenuItem(HMENU menu, UINT element, UINT drapeaux) {
  Place place;
  if (!Trouver(menu, element, drapeaux, place)) return static_cast<DWORD>(-1);
  UINT& etat = place.menu->elements[place.position].drapeaux;
  const UINT ancien = etat & MF_CHECKED;
  // MF_UNCHECKED is 0, so passing it removes the mark; the earlier mark is what the caller gets
  // back.
  etat = (etat & ~MF_CHECKED) | (drapeaux & MF_CHECKED);
  return ancien;
}

UINT WINAPI GetMenuState(HMENU menu, UINT element, UINT drapeaux) {
  Place place;
  if (!Trouver(menu, element, drapeaux, place)) return static_cast<UINT>(-1);
  const Element_menu& e = place.menu->elements[place.position];
  if (e.drapeaux & MF_POPUP) {
    const Objet_menu* sous = Menu_de_handle(reinterpret_cast<HMENU>(e.identifiant));
    const UINT nombre = sous ? static_cast<UINT>(sous->elements.size()) : 0;
    // A sub-menu has its item count in the high byte and its flags in the low one: greyed with
    // three items, it gives 0x0311.
    return ((nombre & 0xFF) << 8) | (e.drapeaux & 0xFF);
  }
  return e.drapeaux;
}

HMENU WINAPI GetSubMenu(HMENU menu, int position) {
  Objet_menu* m = Menu_de_handle(menu);
  if (m == nullptr || position < 0 || static_cast<std::size_t>(position) >= m->elements.size()) return nullptr;
  const Element_menu& e = m->elements[static_cast<std::size_t>(position)];
  // The handle is returned as stored, without checking that the sub-menu still exists.
  return (e.drapeaux & MF_POPUP) ? reinterpret_cast<HMENU>(e.identifiant) : nullptr;
}

int WINAPI GetMenuItemCount(HMENU menu) {
  Objet_menu* m = Menu_de_handle(menu);
  return m ? static_cast<int>(m->elements.size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU menu, int position) {
  Objet_menu* m = Menu_de_handle(menu);
  if (m == nullptr || position < 0 || static_cast<std::size_t>(position) >= m->elements.size())
    return static_cast<UINT>(-1);
  const Element_menu& e = m->elements[static_cast<std::size_t>(position)];
  // A sub-menu item has no command, hence -1; a separator gives 0.
  return (e.drapeaux & MF_POPUP) ? static_cast<UINT>(-1) : static_cast<UINT>(e.identifiant);
}

int WINAPI GetMenuStringA(HMENU menu, UINT element, LPSTR texte, int taille, UINT drapeaux) {
  Place place;
  if (!Trouver(menu, element, drapeaux, place)) return 0;
  const std::string& s = place.menu->elements[place.position].texte;
  // Without a buffer the full length is returned, terminator not counted, so the caller can size
  // one.
  if (texte == nullptr || taille <= 0) return static_cast<int>(s.size());
  // One byte is kept for the terminator: with a size of 5, "Restore" is cut to "Rest" and 4 is
  // returned.
  const std::size_t n = std::min(s.size(), static_cast<std::size_t>(taille - 1));
  std::memcpy(texte, s.data(), n);
  texte[n] = '\0';
  return static_cast<int>(n);
}

HMENU WINAPI GetSystemMenu(HWND fenetre, BOOL retablir) {
  Installer_menus_qt();
  auto& t = Table();
  auto it = t.systemes.find(fenetre);
  // A reset destroys the window's own copy and returns null; the next plain call builds a standard
  // menu again. If there was no copy, nothing changes and the observer is not called.
  if (retablir) {
    if (it != t.systemes.end()) {
      Detruire(it->second, 0);
      // Called once the entry is gone, so an observer asking Menu_systeme_contient gets the answer
      // for the standard menu.
      if (t.observateur_systeme) t.observateur_systeme(fenetre);
    }
    return nullptr;
  }
  if (!IsWindow(fenetre)) return nullptr;
  if (it != t.systemes.end()) return it->second;
  HMENU menu = Creer_menu_systeme(fenetre);
  // Recorded so that later calls return the same handle, with the changes the program made to it.
  t.systemes[fenetre] = menu;
  return menu;
}

BOOL WINAPI SetMenu(HWND fenetre, HMENU menu) {
  Installer_menus_qt();
  auto& t = Table();
  if (!IsWindow(fenetre) || (menu != nullptr && Menu_de_handle(menu) == nullptr)) return FALSE;
  // The previous bar is not destroyed: its owner may give it back later.
  if (auto it = t.barres.find(fenetre); it != t.barres.end())
    if (Objet_menu* ancien = Menu_de_handle(it->second)) ancien->fenetre = nullptr;
  // A null menu takes the bar away from the window.
  if (menu == nullptr) {
    t.barres.erase(fenetre);
  } else {
    t.barres[fenetre] = menu;
    // Set after the old bar's link was cleared: when the same menu is given again, the reverse
    // order would leave it without its window.
    Menu_de_handle(menu)->fenetre = fenetre;
  }
  // The table is already up to date here, so an observer reading Menu_de_fenetre sees the new bar,
  // or null if it was removed.
  if (t.observateur_barre) t.observateur_barre(fenetre);
  return TRUE;
}

HMENU WINAPI GetMenu(HWND fenetre) { return Menu_de_fenetre(fenetre); }

// Items added to or changed in a bar are not announced by the calls that do it; this call tells
// the observer about them.
BOOL WINAPI DrawMenuBar(HWND fenetre) {
  auto& t = Table();
  if (fenetre == nullptr) return FALSE;
  if (t.observateur_barre) t.observateur_barre(fenetre);
  return TRUE;
}
