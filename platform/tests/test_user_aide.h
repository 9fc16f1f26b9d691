// A window class for the tests of the window layer: its procedure records
// every message and lets a test answer or act on any of them.
#pragma once

#include "windows.h"

#include "test/pilote.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace essai_fenetres {

struct Message_recu {
  HWND hwnd;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};

// What the procedure does with a message: handled (true, with the result) or
// passed to DefWindowProc.
using Reaction = std::function<bool(HWND, WPARAM, LPARAM, LRESULT*)>;

inline std::vector<Message_recu> journal;
inline std::map<UINT, Reaction> reactions;

inline LRESULT CALLBACK Procedure_essai(HWND h, UINT m, WPARAM w, LPARAM l) {
  journal.push_back(Message_recu{h, m, w, l});
  if (auto it = reactions.find(m); it != reactions.end()) {
    LRESULT r = 0;
    if (it->second(h, w, l, &r)) return r;
  }
  return DefWindowProcA(h, m, w, l);
}

// Registers a class once (style and brush of the first registration stay).
inline const char* Classe(const char* nom, UINT style = CS_HREDRAW | CS_VREDRAW, HBRUSH fond = nullptr) {
  WNDCLASSA wc{};
  if (!GetClassInfoA(nullptr, nom, &wc)) {
    wc.style = style;
    wc.lpfnWndProc = Procedure_essai;
    wc.cbWndExtra = 16;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = fond;
    wc.lpszClassName = nom;
    RegisterClassA(&wc);
  }
  return nom;
}

inline HWND Principale(const char* classe = Classe("essai_principale"), int l = 400, int h = 300) {
  return CreateWindowExA(0, classe, "Essai", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, l, h, nullptr, nullptr, nullptr,
                         nullptr);
}

inline HWND Enfant(HWND parent, int id, int x, int y, int l, int h, const char* classe = Classe("essai_enfant")) {
  return CreateWindowExA(0, classe, "", WS_CHILD | WS_VISIBLE, x, y, l, h, parent,
                         reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

inline std::vector<UINT> Messages_de(HWND h, const std::vector<UINT>& parmi = {}) {
  std::vector<UINT> v;
  for (const auto& m : journal) {
    if (m.hwnd != h) continue;
    bool garder = parmi.empty();
    for (UINT p : parmi) garder = garder || p == m.message;
    if (garder) v.push_back(m.message);
  }
  return v;
}

inline const Message_recu* Premier(HWND h, UINT message) {
  for (const auto& m : journal)
    if (m.hwnd == h && m.message == message) return &m;
  return nullptr;
}

// Starts each test with no window left, an empty journal and no reactions.
inline void Remettre_a_zero() {
  reactions.clear();
  for (HWND h : kelm_plateforme::pilote::Fenetres_de_classe(nullptr))
    if (IsWindow(h) && !GetParent(h)) DestroyWindow(h);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  journal.clear();
}

}  // namespace essai_fenetres
