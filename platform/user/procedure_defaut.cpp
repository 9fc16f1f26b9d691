// DefWindowProc: what Windows does with a message the window procedure passes on.
#include "user/fenetres_internes.h"
#include "user/widgets_fenetres.h"

#include "win_gdi.h"

#include <algorithm>
#include <cstring>

namespace kelm_plateforme {

namespace {

// Supplies the fallback answer for messages that a window procedure does not settle itself. The
// handle must name a live window; the installed complement then sees the message first, and when
// it returns true its result is final, otherwise the switch decides. Closing travels in steps:
// Alt+F4 is sent as SC_CLOSE, that is sent as WM_CLOSE, and WM_CLOSE destroys the window, so the
// program's own procedure can stop it at each step.
Complement_procedure_defaut complement;

}  // namespace

void Definir_complement_procedure_defaut(Complement_procedure_defaut c) { complement = std::move(c); }

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

LRESULT WINAPI DefWindowProcA(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return 0;
  if (complement) {
    LRESULT r = 0;
    if (complement(h, message, wparam, lparam, &r)) return r;
  }
  switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_CLOSE: DestroyWindow(h); return 0;
    case WM_SYSCOMMAND:
      // The low four bits of a system command are reserved by Windows, so 0xF063 must still
      // compare equal to SC_CLOSE, 0xF060.
      switch (wparam & 0xFFF0) {
        case SC_CLOSE: SendMessageA(h, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(h, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(h, SW_MAXIMIZE); break;
        case SC_RESTORE: ShowWindow(h, SW_RESTORE); break;
        default: break;
      }
      return 0;
    case WM_PAINT: {
      // The empty paint pair validates the update region; without it WM_PAINT would keep coming
      // back.
      PAINTSTRUCT ps;
      BeginPaint(h, &ps);
      EndPaint(h, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      HBRUSH fond = f->classe->fond;
      if (!fond || !wparam) return 0;
      RECT rc;
      GetClientRect(h, &rc);
      FillRect(reinterpret_cast<HDC>(wparam), &rc, fond);
      return 1;
    }
    case WM_SETTEXT: {
      f->texte = lparam ? reinterpret_cast<const char*>(lparam) : "";
      if (!f->Enfant() && f->cadre) f->cadre->setWindowTitle(Qt_de_cp1252(f->texte));
      return TRUE;
    }
    case WM_GETTEXT: {
      if (!lparam || wparam == 0) return 0;
      // One byte is kept for the terminator: ten characters into a buffer of 5 copy 4 and return
      // 4. The zero size refused above would wrap here.
      const size_t n = std::min(f->texte.size(), static_cast<size_t>(wparam) - 1);
      std::memcpy(reinterpret_cast<char*>(lparam), f->texte.data(), n);
      reinterpret_cast<char*>(lparam)[n] = 0;
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(f->texte.size());
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE && !f->minimisee) SetFocus(h);
      return 0;
    case WM_SETCURSOR:
      // The parent chain is asked first, and a TRUE from it leaves the child's class cursor
      // unused.
      if (f->Enfant() && SendMessageA(f->parent, WM_SETCURSOR, wparam, lparam)) return TRUE;
      if (LOWORD(lparam) == HTCLIENT && f->classe->curseur) {
        SetCursor(f->classe->curseur);
        return TRUE;
      }
      return FALSE;
    case WM_QUERYENDSESSION: return TRUE;
    case WM_NCACTIVATE: return TRUE;
    case WM_MOUSEACTIVATE: return 1;  // MA_ACTIVATE
    case WM_SYSKEYDOWN:
      // Bit 29 is the Alt flag that Convertir_touche puts in lParam.
      if (wparam == VK_F4 && (lparam & (1 << 29)))
        SendMessageA(Fenetre_de_premier_niveau(h), WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    default: return 0;
  }
}
