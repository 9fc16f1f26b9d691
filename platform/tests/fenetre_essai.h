// A plain window for the control, dialog and menu tests: it records the
// notifications its children and menus send it, and answers tooltip requests.
#pragma once

#include "win_controls.h"
#include "win_dialogs.h"
#include "win_gdi.h"
#include "win_user.h"

#include <cstring>
#include <string>
#include <vector>

namespace kelm_essai {

// Gives tests a real window whose procedure appends the notifications it handles to one
// process-wide list. A test creates the window with Creer_fenetre_essai, clears Recus(), drives a
// control, then picks out one kind of message with Recus_de. Nothing here empties the list, so
// without that clear the entries of creation or of an earlier test would be counted too.
struct Message_recu {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};

inline std::vector<Message_recu>& Recus() {
  static std::vector<Message_recu> recus;
  return recus;
}

inline LRESULT CALLBACK Procedure_essai(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DRAWITEM: Recus().push_back({message, wparam, lparam}); return 0;
    case WM_NOTIFY: {
      auto* entete = reinterpret_cast<NMHDR*>(lparam);
      // Keeps the code in place of lparam: the NMHDR belongs to the sender and may be gone when a
      // test reads the list.
      Recus().push_back({message, wparam, static_cast<LPARAM>(entete->code)});
      if (entete->code == TTN_NEEDTEXT) {
        auto* demande = reinterpret_cast<TOOLTIPTEXTA*>(lparam);
        const std::string texte = "Commande " + std::to_string(wparam);
        std::strncpy(demande->szText, texte.c_str(), sizeof demande->szText - 1);
        demande->hinst = nullptr;
        return 1;
      }
      return 0;
    }
    default: return DefWindowProcA(h, message, wparam, lparam);
  }
}

inline HWND Creer_fenetre_essai(int largeur = 400, int hauteur = 300, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE) {
  static bool enregistree = false;
  if (!enregistree) {
    WNDCLASSA c{};
    c.lpfnWndProc = Procedure_essai;
    // A system colour index plus one, the form a class accepts in place of a brush handle.
    c.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_3DFACE + 1));
    c.lpszClassName = "kelm_essai_controles";
    RegisterClassA(&c);
    enregistree = true;
  }
  InitCommonControls();
  return CreateWindowExA(0, "kelm_essai_controles", "Essai", style, 10, 10, largeur, hauteur, nullptr, nullptr, nullptr,
                         nullptr);
}

inline std::vector<Message_recu> Recus_de(UINT message) {
  std::vector<Message_recu> r;
  for (const auto& m : Recus())
    if (m.message == message) r.push_back(m);
  return r;
}

}  // namespace kelm_essai
