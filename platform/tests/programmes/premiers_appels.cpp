// A program whose first call into the layer is the one its argument names, so
// the tests see what works in a fresh process: "curseur" loads the arrow
// cursor, "edition" makes an edit and a static in an ordinary window, "classe"
// asks for the BUTTON class. Exits 0 when the call did its work.
#include "windows.h"

#include <cstring>
#include <string>

namespace {

int Curseur() {
  const HCURSOR fleche = LoadCursorA(nullptr, IDC_ARROW);
  if (!fleche) return 1;
  SetCursor(fleche);
  return GetCursor() == fleche ? 0 : 2;
}

int Edition() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "kelm_premiers_appels";
  if (!RegisterClassA(&wc)) return 1;
  HWND parent = CreateWindowExA(0, wc.lpszClassName, "Parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                                nullptr, nullptr);
  if (!parent) return 2;
  HWND saisie = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "12,5", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 100,
                                20, parent, reinterpret_cast<HMENU>(101), nullptr, nullptr);
  if (!saisie) return 3;
  char texte[16] = {};
  GetWindowTextA(saisie, texte, sizeof texte);
  if (std::strcmp(texte, "12,5") != 0) return 4;
  SendMessageA(saisie, EM_SETSEL, 0, -1);
  if (SendMessageA(saisie, EM_GETSEL, 0, 0) != MAKELRESULT(0, 4)) return 5;
  HWND etiquette = CreateWindowExA(0, "static", "Longueur", WS_CHILD | WS_VISIBLE, 120, 10, 80, 20, parent,
                                   reinterpret_cast<HMENU>(102), nullptr, nullptr);
  if (!etiquette) return 6;
  DestroyWindow(parent);
  return 0;
}

int Classe() {
  WNDCLASSA wc{};
  if (!GetClassInfoA(nullptr, "Button", &wc) || !wc.lpfnWndProc) return 1;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string appel = argc > 1 ? argv[1] : "";
  if (appel == "curseur") return Curseur();
  if (appel == "edition") return Edition();
  if (appel == "classe") return Classe();
  return 9;
}
