/*
 * Accelerator tables are kept as copies of the caller's entries under numeric handles, and key
 * messages are turned into WM_COMMAND through them. TranslateAcceleratorA reads the modifier keys,
 * Commande_accelerateur picks the first matching entry, and the command is sent unless its menu
 * item or the window is disabled. Each call goes through one process-wide store, where an unknown
 * handle is looked up and found absent, never followed.
 */
#include "menus/accelerateurs_internes.h"

#include "win_user.h"

#include <algorithm>
#include <map>
#include <vector>

namespace kelm_plateforme {

namespace {

struct Table_accelerateurs {
  std::map<std::uintptr_t, std::vector<ACCEL>> tables;
  std::uintptr_t prochain = 0xACC0;
};

Table_accelerateurs& Tables() {
  static Table_accelerateurs t;
  return t;
}

const std::vector<ACCEL>* Entrees(HACCEL table) {
  auto& t = Tables();
  auto it = t.tables.find(reinterpret_cast<std::uintptr_t>(table));
  return it == t.tables.end() ? nullptr : &it->second;
}

}  // namespace

std::optional<WORD> Commande_accelerateur(HACCEL table, const MSG& message, Modificateurs touches) {
  const std::vector<ACCEL>* entrees = Entrees(table);
  if (entrees == nullptr) return std::nullopt;
  const bool touche = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  const bool caractere = message.message == WM_CHAR || message.message == WM_SYSCHAR;
  if (!touche && !caractere) return std::nullopt;
  for (const ACCEL& a : *entrees) {
    if (a.fVirt & FVIRTKEY) {
      // A virtual-key entry asks for exactly its modifiers.
      if (!touche || a.key != message.wParam) continue;
      if (((a.fVirt & FCONTROL) != 0) != touches.controle) continue;
      if (((a.fVirt & FSHIFT) != 0) != touches.majuscule) continue;
      if (((a.fVirt & FALT) != 0) != touches.alt) continue;
      return a.cmd;
    }
    // Control and Shift are not compared here, as the character code already reflects them; only
    // Alt must agree.
    if (caractere && a.key == message.wParam && (((a.fVirt & FALT) != 0) == touches.alt)) return a.cmd;
  }
  return std::nullopt;
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

HACCEL WINAPI CreateAcceleratorTableA(LPACCEL entrees, int nombre) {
  if (entrees == nullptr || nombre <= 0) return nullptr;
  auto& t = Tables();
  // Numbers only go up, so the handle of a destroyed table is not given to a later one.
  const std::uintptr_t numero = t.prochain++;
  t.tables[numero].assign(entrees, entrees + nombre);
  return reinterpret_cast<HACCEL>(numero);
}

BOOL WINAPI DestroyAcceleratorTable(HACCEL table) {
  return Tables().tables.erase(reinterpret_cast<std::uintptr_t>(table)) > 0;
}

int WINAPI CopyAcceleratorTableA(HACCEL table, LPACCEL entrees, int nombre) {
  const std::vector<ACCEL>* e = Entrees(table);
  if (e == nullptr) return 0;
  if (entrees == nullptr) return static_cast<int>(e->size());
  const int n = std::min(nombre, static_cast<int>(e->size()));
  for (int i = 0; i < n; ++i) entrees[i] = (*e)[static_cast<std::size_t>(i)];
  return n;
}

int WINAPI TranslateAcceleratorA(HWND fenetre, HACCEL table, LPMSG message) {
  if (message == nullptr || !IsWindow(fenetre)) return 0;
  // GetKeyState sets the high bit of its SHORT while a key is down, hence the test for a negative
  // value.
  const Modificateurs touches{GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_MENU) < 0};
  const std::optional<WORD> commande = Commande_accelerateur(table, *message, touches);
  if (!commande) return 0;
  // A command whose menu item is greyed is swallowed without WM_COMMAND, as on Windows.
  if (HMENU menu = GetMenu(fenetre)) {
    // The -1 of a command absent from the menu has all its bits set and would read as greyed, so
    // it is ruled out first.
    const UINT etat = GetMenuState(menu, *commande, MF_BYCOMMAND);
    if (etat != static_cast<UINT>(-1) && (etat & (MF_GRAYED | MF_DISABLED))) return 1;
  }
  if (!IsWindowEnabled(fenetre)) return 1;
  // The 1 in the high word tells the window that the command came from an accelerator.
  SendMessageA(fenetre, WM_COMMAND, MAKEWPARAM(*commande, 1), 0);
  return 1;
}
