// A small program with a main window and the usual message loop, for the
// tests that drive a whole program through KELM_SCRIPT. Command 5 paints the
// client area red; command 6 asks a yes/no question, whose answer becomes the
// exit code; closing the window ends the program (with code 4 unless asked).
#include "windows.h"

namespace {

bool rouge = false;
int code_fin = 4;

LRESULT CALLBACK Procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_COMMAND:
      if (LOWORD(w) == 5) {
        rouge = true;
        InvalidateRect(h, nullptr, TRUE);
        UpdateWindow(h);
      } else if (LOWORD(w) == 6) {
        code_fin = MessageBoxA(h, "Effacer le dessin ?", "Boucle", MB_YESNO | MB_ICONQUESTION);
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      if (rouge) {
        HBRUSH p = CreateSolidBrush(RGB(255, 0, 0));
        RECT r;
        GetClientRect(h, &r);
        FillRect(dc, &r, p);
        DeleteObject(p);
      }
      EndPaint(h, &ps);
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(code_fin); return 0;
    default: return DefWindowProcA(h, m, w, l);
  }
}

}  // namespace

int main() {
  WNDCLASSA wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = Procedure;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "kelm_essai_boucle_script";
  if (!RegisterClassA(&wc)) return 1;
  HWND h = CreateWindowExA(0, wc.lpszClassName, "Boucle", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, 300, 200, nullptr,
                           nullptr, nullptr, nullptr);
  if (!h) return 1;
  ShowWindow(h, SW_SHOWNORMAL);
  MSG m;
  while (GetMessageA(&m, nullptr, 0, 0)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  return static_cast<int>(m.wParam);
}
