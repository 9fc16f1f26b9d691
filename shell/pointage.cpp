// The two picking loops of the drawing window: they run their own message
// loop with the mouse captured, follow the mouse with an inverted figure
// (drawing it twice erases it) and end on a click or a cancel.

#include "foundation/outils_graphiques.h"
#include "shell/fenetre_dessin.h"

namespace {

constexpr std::int32_t hors_ecran = -10000;

// The inverted figure at (x, y): a cross-hair, a band from the anchor, or
// nothing.
void Figure(HDC dc, bool grand, bool bande, std::int32_t ax, std::int32_t ay, std::int32_t x, std::int32_t y,
            std::int32_t l, std::int32_t h) {
  if (bande) {
    MoveToEx(dc, ax, ay, nullptr);
    LineTo(dc, x, ay);
    LineTo(dc, x, y);
    LineTo(dc, ax, y);
    LineTo(dc, ax, ay);
  } else if (grand) {
    MoveToEx(dc, x, 1, nullptr);
    LineTo(dc, x, h - 1);
    MoveToEx(dc, 1, y, nullptr);
    LineTo(dc, l - 1, y);
  }
}

}  // namespace

void TFenetre_dessin::Pointer_grand_curseur(bool bande, bool& choisi, std::int32_t& px, std::int32_t& py) {
  Pointer(true, bande, choisi, px, py);
}

void TFenetre_dessin::Pointer_petit_curseur(bool bande, bool& choisi, std::int32_t& px, std::int32_t& py) {
  Pointer(false, bande, choisi, px, py);
}

void TFenetre_dessin::Pointer(bool grand, bool bande, bool& choisi, std::int32_t& px, std::int32_t& py) {
  choisi = false;
  tours_pointage = 0;
  TBoucle_imbriquee boucle;
  // A window closing: no new pick.
  if (!handle || TBoucle_imbriquee::Interrompue()) return;
  Vider_clics();
  Capturer_souris();
  RECT client{};
  GetClientRect(handle, &client);
  const std::int32_t l = client.right - client.left;
  const std::int32_t h = client.bottom - client.top;
  const std::int32_t ax = px, ay = py;
  HDC dc = GetDC(handle);
  SetBkMode(dc, TRANSPARENT);
  HPEN pointillee = Outils_graphiques ? Outils_graphiques->plume_pointillee : nullptr;
  HGDIOBJ ancienne = pointillee ? SelectObject(dc, pointillee) : nullptr;
  SetROP2(dc, R2_NOT);
  HCURSOR fleche = LoadCursorA(nullptr, IDC_ARROW);
  HCURSOR saisir = Outils_graphiques && Outils_graphiques->curseur_saisir ? Outils_graphiques->curseur_saisir : fleche;
  std::int32_t dx = hors_ecran, dy = hors_ecran;
  bool dessine = false;
  bool cache = false;
  bool annule = false;
  auto effacer = [&] {
    if (dessine) Figure(dc, grand, bande, ax, ay, dx, dy, l, h);
    dessine = false;
  };
  POINT position{px, py};
  for (;;) {
    ++tours_pointage;
    if (TBoucle_imbriquee::Interrompue()) {
      // A window was closed: the pick ends unchosen, the close after it.
      annule = true;
      break;
    }
    MSG m{};
    if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      WaitMessage();
      continue;
    }
    if (m.message == WM_QUIT) {
      // Left for the application's loop; the pick ends unchosen.
      PostQuitMessage(static_cast<int>(m.wParam));
      annule = true;
      break;
    }
    TranslateMessage(&m);
    const bool retenu = m.message == WM_RBUTTONDOWN || (grand && m.message == WM_KEYDOWN);
    if (!retenu) DispatchMessageA(&m);
    position = m.pt;
    ScreenToClient(handle, &position);
    if (m.message == WM_MOUSEMOVE) {
      const bool dedans = m.hwnd == handle && position.x > client.left && position.x < client.right &&
                          position.y > client.top && position.y < client.bottom;
      if (dedans) {
        if (!dessine || position.x != dx || position.y != dy) {
          effacer();
          dx = position.x;
          dy = position.y;
          Figure(dc, grand, bande, ax, ay, dx, dy, l, h);
          dessine = true;
        }
        if (grand && !cache) {
          ShowCursor(FALSE);
          cache = true;
        }
        if (!grand) SetCursor(saisir);
      } else {
        effacer();
        if (grand && cache) {
          ShowCursor(TRUE);
          cache = false;
        }
        if (!grand) SetCursor(fleche);
      }
    }
    if (m.message == WM_LBUTTONDOWN) break;
    if (m.message == WM_RBUTTONDOWN || (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE)) {
      annule = true;
      break;
    }
  }
  effacer();
  SetROP2(dc, R2_COPYPEN);
  if (ancienne) SelectObject(dc, ancienne);
  ReleaseDC(handle, dc);
  if (cache) ShowCursor(TRUE);
  if (!grand) SetCursor(fleche);
  Liberer_souris();
  px = position.x;
  py = position.y;
  choisi = !annule && position.x > client.left && position.x < client.right && position.y > client.top &&
           position.y < client.bottom;
}
