// The image and analysis windows, and the system-menu reduction of the
// programs' pop-up windows.

#include "shell/fenetres_annexes.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "shell/placement_fenetres.h"

#include <algorithm>
#include <cmath>

namespace {

// Sets up two kinds of popup drawing windows and shortens system menus. Sizes given in drawing
// units become whole pixels through Facteur_ecran. Both windows show each message to
// Placer_a_l_affichage first, then send WM_COMMAND to the virtual Commande and the rest to the
// drawing window. The analysis window also keeps the picked item numbers and can measure texts, so
// that its size can be worked out in character cells before it is shown.
std::int32_t Pixels(double unites) { return static_cast<std::int32_t>(std::lround(Facteur_ecran() * unites)); }

}  // namespace

void Reduire_menu_systeme(HWND fenetre, std::initializer_list<UINT> positions) {
  // FALSE asks for the window's own copy of the menu, so other windows keep theirs.
  HMENU menu = fenetre ? GetSystemMenu(fenetre, FALSE) : nullptr;
  if (!menu) return;
  // Each deletion moves the later items up by one, so the order matters. In the standard menu
  // (Restore, Move, Size, Minimize, Maximize, separator, Close), 3, 3 removes Minimize then
  // Maximize, and 0 removes Restore. A position past the end deletes nothing.
  for (UINT p : positions) DeleteMenu(menu, p, MF_BYPOSITION);
}

// ---------------------------------------------------------------- image

TFenetre_image::TFenetre_image(TWindowsObject* parent_, const std::string& titre_, double w, double h)
    : TFenetre_dessin(parent_, titre_, Pixels(w), Pixels(h)) {
  style = WS_POPUP | WS_CAPTION;
  x = GetSystemMetrics(SM_CXSIZEFRAME);
  y = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYSIZEFRAME);
  // Replaces the size passed to the base constructor, adding room for the borders around the
  // picture.
  largeur = Pixels(w) + GetSystemMetrics(SM_CXBORDER);
  hauteur = Pixels(h) + 2 * GetSystemMetrics(SM_CYBORDER) + ::Hauteur_caractere();
  if (titre.empty()) hauteur += GetSystemMetrics(SM_CYCAPTION);
}

void TFenetre_image::Remplir_classe(WNDCLASSA& classe) {
  TFenetre_dessin::Remplir_classe(classe);
  classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

void TFenetre_image::Traiter_message(TMessage_fenetre& message) {
  Placer_a_l_affichage(*this, message);
  if (message.Message == WM_COMMAND) {
    Commande(message);
    return;
  }
  TFenetre_dessin::Traiter_message(message);
}

void TFenetre_image::Commande(TMessage_fenetre& message) {
  if (message.WParam == 0) message.WParam = 1;
  Traitement_par_defaut(message);
}

// ---------------------------------------------------------------- analysis

TFenetre_analyse::TFenetre_analyse(TWindowsObject* parent_)
    : TFenetre_dessin(parent_, std::string(), Outils_graphiques ? Outils_graphiques->largeur_pixels : 640,
                      Outils_graphiques ? Outils_graphiques->hauteur_utile : 480) {
  // Popup, caption, system menu and sizing frame.
  style = 0x80CC0000;
  x = Largeur_caractere() + Hauteur_barre_pixels();
  y = Pixels(15) / 2;
}

void TFenetre_analyse::Remplir_classe(WNDCLASSA& classe) {
  TFenetre_dessin::Remplir_classe(classe);
  classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

bool TFenetre_analyse::Apres_creation() {
  const bool fait = TWindow::Apres_creation();
  // The second 7 removes what stood at position 8 before the first deletion.
  Reduire_menu_systeme(handle, {7, 7, 3, 3, 0});
  return fait;
}

// The inherited closing is not called, so the window and its picked items remain for the next
// showing.
void TFenetre_analyse::Fermeture(TMessage_fenetre&) { Montrer(SW_HIDE); }

HICON TFenetre_analyse::Icone() const { return LoadIconA(Instance_programme(), "mainicon"); }

void TFenetre_analyse::Traiter_message(TMessage_fenetre& message) {
  Placer_a_l_affichage(*this, message);
  if (message.Message == WM_COMMAND) {
    Commande(message);
    return;
  }
  TFenetre_dessin::Traiter_message(message);
}

void TFenetre_analyse::Commande(TMessage_fenetre& message) {
  if (message.WParam == 0) message.WParam = 1;
  Traitement_par_defaut(message);
}

void TFenetre_analyse::Effacer_selection() {
  // These are the same five fields that Selection_presente tests; a new one must be added to both.
  Limite_designee = Noeud_designe = Element_designe = Point_limite_1 = Point_limite_2 = 0;
}

bool TFenetre_analyse::Selection_presente() const {
  return Limite_designee != 0 || Noeud_designe != 0 || Element_designe != 0 || Point_limite_1 != 0 ||
         Point_limite_2 != 0;
}

std::int32_t TFenetre_analyse::Fin_texte(std::int32_t colonne, const std::string& texte) const {
  // At least 1, because the width is a divisor below.
  const std::int32_t l = std::max(Largeur_caractere(), 1);
  HDC dc = GetDC(handle);
  SIZE taille{0, 0};
  const std::string t = Couper(texte, 100);
  // Without a dc or a measurement, every character counts as one full cell.
  if (!dc || !GetTextExtentPoint32A(dc, t.c_str(), static_cast<int>(t.size()), &taille))
    taille.cx = static_cast<LONG>(t.size()) * l;
  if (dc) ReleaseDC(handle, dc);
  const std::int32_t fin = (colonne - 1) * l + taille.cx;
  // Rounds up to whole cells, then steps to the next column; columns count from 1. With l = 8,
  // colonne = 3 and a text 50 pixels wide, fin is 16 + 50 = 66, which touches 9 cells, and the
  // result is 10.
  return (fin + l - 1) / l + 1;
}

void TFenetre_analyse::Dimensionner(std::int32_t colonnes, std::int32_t lignes) {
  if (!handle) return;
  RECT r{};
  GetWindowRect(handle, &r);
  // The cells give the outer size, so borders and caption take their share of it. No repaint is
  // asked for here, as the window is shown just after.
  MoveWindow(handle, r.left, r.top, colonnes * Largeur_caractere(), lignes * ::Hauteur_caractere(), FALSE);
  Montrer(SW_SHOWNORMAL);
  SetFocus(handle);
}
