// The log window and the temporary prompt.

#include "foundation/fenetre_edition.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

#include <algorithm>

TFenetre_edition::TFenetre_edition(TWindowsObject* parent_, const std::string& titre_) : TWindow(parent_, titre_) {
  largeur = 80 * Largeur_caractere();
  hauteur = 25 * Hauteur_caractere();
  if (Outils_graphiques) {
    if (Outils_graphiques->largeur_pixels > 0) largeur = std::min(largeur, Outils_graphiques->largeur_pixels);
    if (Outils_graphiques->hauteur_utile > 0) hauteur = std::min(hauteur, Outils_graphiques->hauteur_utile);
  }
  Centrer();
  style = 0x90CF0000;
}

HICON TFenetre_edition::Icone() const { return LoadIconA(Instance_programme(), "mainicon"); }

void TFenetre_edition::Nouvelle_ligne() {
  const std::int32_t n = Nombre_de_lignes();
  if (ligne_courante <= n - 3) {
    ++ligne_courante;
    return;
  }
  defile = true;
  if (!handle) return;
  const std::int32_t ch = std::max(1, Hauteur_caractere());
  ScrollWindow(handle, 0, -ch, nullptr, nullptr);
  // The uncovered band is cleared here rather than by a repaint for every
  // line, so a long calculation is not paced by the display; the band is
  // then valid, and no later repaint can wipe the line about to be written.
  RECT bande{};
  GetClientRect(handle, &bande);
  bande.top = std::max(bande.top, bande.bottom - ch);
  if (HDC dc = GetDC(handle)) {
    HBRUSH fond = reinterpret_cast<HBRUSH>(GetClassLongPtrA(handle, GCLP_HBRBACKGROUND));
    if (fond) FillRect(dc, &bande, fond);
    ReleaseDC(handle, dc);
  }
  ValidateRect(handle, &bande);
}

void TFenetre_edition::Ecrire_ligne(std::int32_t colonne, const std::string& texte) {
  Nouvelle_ligne();
  if (!handle) return;
  // A repaint still owed (the first one, or after the window was resized)
  // would erase what is written now: let it happen first.
  if (GetUpdateRect(handle, nullptr, FALSE)) UpdateWindow(handle);
  Ecrire_texte_case_simple(nullptr, couleur_texte, colonne, ligne_courante, Couper(texte, 80));
}

TMessage_temporaire::TMessage_temporaire(TWindowsObject* parent_, const std::string& texte_)
    : TWindow(parent_, ""), texte(Couper(texte_, 255)) {
  style = WS_CHILD | WS_VISIBLE;
  std::int32_t ch = Hauteur_caractere();
  std::int32_t cw = Largeur_caractere();
  if (Outils_graphiques && Outils_graphiques->hauteur_caractere_interface > 0) {
    ch = Outils_graphiques->hauteur_caractere_interface;
    cw = Outils_graphiques->largeur_caractere_interface;
  }
  RECT r{};
  if (parent_ && parent_->handle) GetClientRect(parent_->handle, &r);
  hauteur = ch + 2;
  x = r.left + 5 * cw;
  // At the top: the drawings write their captions along the bottom.
  y = r.top + 2;
  largeur = (static_cast<std::int32_t>(texte.size()) + 4) * cw;
}

void TMessage_temporaire::Remplir_classe(WNDCLASSA& classe) {
  TWindow::Remplir_classe(classe);
  if (Outils_graphiques && Outils_graphiques->pinceau_dialogue)
    classe.hbrBackground = Outils_graphiques->pinceau_dialogue;
}

void TMessage_temporaire::Peindre(HDC dc) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Couleur(0));
  HGDIOBJ precedente = nullptr;
  if (HGDIOBJ fonte = GetStockObject(DEFAULT_GUI_FONT)) precedente = SelectObject(dc, fonte);
  RECT r{};
  GetClientRect(handle, &r);
  DrawTextA(dc, texte.c_str(), static_cast<int>(texte.size()), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (precedente) SelectObject(dc, precedente);
}
