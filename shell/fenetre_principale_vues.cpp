// The main window's children and its drawing: the layout of the bars and the
// drawing window, the repaint and the drawing modes, picking a point or a
// rectangle with the mouse, and the view commands.

#include "shell/fenetre_principale.h"

#include "foundation/application.h"
#include "foundation/controles.h"
#include "foundation/fenetre_edition.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_dessin.h"

#include <cmath>
#include <memory>
#include <utility>

// Arranges the main window's bars around its drawing and turns mouse picks into points, rectangles
// and new views. The layout must come before the scale is set at creation, because the scale
// starts from the drawing's client size. Picks run in the drawing window's own loops and are
// converted from pixels to model coordinates; a cancelled pick is reported through Erreur_globale.
// View commands compute new limits from the current ones, and the zooms and centring do nothing
// unless Vues_permises is set and a drawing exists.
bool TFenetre_principale::Apres_creation() {
  const bool ok = TWindow::Apres_creation();
  Disposer_fenetres();
  if (Dessin && Dessin->handle) {
    RECT r{};
    Dessin->Rectangle_client(r);
    Dessin->Ecrire_largeur(r.right - r.left);
    Dessin->Ecrire_hauteur(r.bottom - r.top);
    Dessin->Initialiser_echelle();
  }
  return ok;
}

void TFenetre_principale::Masquer_enfants() {
  TWindow::Masquer_enfants();
  if (Dessin && Dessin->Fenetre_outils) Dessin->Fenetre_outils->Cacher();
}

void TFenetre_principale::Disposer_fenetres() {
  if (!handle) return;
  RECT r{};
  Rectangle_client(r);
  const std::int32_t W = r.right - r.left;
  const std::int32_t H = r.bottom - r.top;
  // Bottom edge of the space left for the bars and the drawing: the full height, less the status
  // bar if there is one.
  std::int32_t B = H;
  if (Barre_d_etat && Barre_d_etat->handle) {
    const std::int32_t h = Barre_d_etat->Hauteur();
    Barre_d_etat->Deplacer(0, H - h, W, h, true);
    Barre_d_etat->Positionner_parties();
    Barre_d_etat->Effacer();
    B = H - h;
  }
  const bool haut = Barre_haut && Barre_haut->handle;
  const bool gauche = Barre_gauche && Barre_gauche->handle;
  // Every button within reach: the top bar as wide as the window, the left
  // one between the top bar and the status bar, both of one size.
  auto* bh = haut ? dynamic_cast<TBarre_outils_kelm*>(Barre_haut) : nullptr;
  auto* bg = gauche ? dynamic_cast<TBarre_outils_kelm*>(Barre_gauche) : nullptr;
  // The top bar is fitted first because its height limits the left one, which also receives its
  // button size. If the left bar still ends with smaller buttons, the top bar is fitted again to
  // match.
  if (bh) bh->Ajuster(W, 0);
  if (bg) bg->Ajuster(0, B - (haut ? Barre_haut->hauteur_barre : 0), bh ? bh->Taille_bouton() : 0);
  if (bh && bg && bg->Taille_bouton() < bh->Taille_bouton()) bh->Ajuster(W, 0, bg->Taille_bouton());
  // Read only now, when the fitting is final. With a client of 800 by 600, a status bar of 20, a
  // top bar of 30 and a left bar of 40, the drawing goes to (40, 30) and measures 760 by 550.
  const std::int32_t T = haut ? Barre_haut->hauteur_barre : 0;
  const std::int32_t L = gauche ? Barre_gauche->largeur_barre : 0;
  if (haut) Barre_haut->Deplacer(0, 0, W, T, true);
  if (gauche) Barre_gauche->Deplacer(0, T, L, B + 2 - T, true);
  if (Dessin && Dessin->handle) Dessin->Deplacer(L, T, W - L, B - T, true);
}

void TFenetre_principale::Choisir_mode(std::int32_t mode) {
  if (Dessin) Dessin->Changer_mode(mode);
  if (Barre_d_etat) Barre_d_etat->Effacer();
}

void TFenetre_principale::Redessiner_tout() {
  if (Dessin) Dessin->Mettre_a_jour();
  else Mettre_a_jour();
  if (Barre_d_etat) Barre_d_etat->Effacer();
}

// ---------------------------------------------------------------- picking

double TFenetre_principale::Tolerance_pointage() const { return Dessin ? Dessin->Hauteur_caractere() : 0; }

double TFenetre_principale::Tolerance_alignement() const { return Dessin ? Dessin->Taille_symbole() : 0; }

void TFenetre_principale::Aligner_coordonnees(double& x, double& y, double x_ref, double y_ref) const {
  // Each axis snaps on its own. A symbol size of 0.5 gives a reach of 1, so x = 10.3 moves to a
  // reference of 11 while y may stay. Without a drawing the reach is 0 and nothing moves.
  const double t = 2 * Tolerance_alignement();
  if (std::fabs(x_ref - x) < t) x = x_ref;
  if (std::fabs(y_ref - y) < t) y = y_ref;
}

namespace {

// One of the drawing window's two picking loops, as the user's cursor
// setting says.
void Boucle_pointage(TFenetre_dessin& dessin, bool bande, bool& choisi, std::int32_t& px, std::int32_t& py) {
  // Without the shared graphic tools the small cursor is used.
  if (!Outils_graphiques || Outils_graphiques->petit_curseur) dessin.Pointer_petit_curseur(bande, choisi, px, py);
  else dessin.Pointer_grand_curseur(bande, choisi, px, py);
}

}  // namespace

bool TFenetre_principale::Pointer(double& x, double& y) {
  if (!Dessin || !Dessin->handle) {
    // x and y are left untouched here.
    Erreur_globale = true;
    return false;
  }
  TMessage_temporaire* invite = nullptr;
  if (!Invite.empty()) {
    invite = new TMessage_temporaire(Dessin, Invite);
    if (Application_courante) Application_courante->Creer_fenetre(invite);
  }
  bool choisi = false;
  std::int32_t px = 0;
  std::int32_t py = 0;
  Boucle_pointage(*Dessin, false, choisi, px, py);
  if (invite) invite->Liberer();
  // Done even when the pick was cancelled, so callers must test the result before using x and y.
  Dessin->Vers_monde(px, py, x, y);
  Erreur_globale = !choisi;
  return choisi;
}

void TFenetre_principale::Pointer_rectangle(double& x1, double& y1, double& x2, double& y2) {
  Invite = Couper(Message_numero(334), 100);
  if (!Pointer(x1, y1)) {
    // Pointer has already set Erreur_globale; only the prompt remains to be removed.
    Invite.clear();
    return;
  }
  std::int32_t px = 0;
  std::int32_t py = 0;
  // The first corner goes back to pixels because the band loop works in screen coordinates.
  Dessin->Vers_ecran(x1, y1, px, py);
  bool choisi = false;
  // Ends on a cancelled pick or a long enough diagonal: with a picking tolerance of 2 it must
  // exceed 4, so a 3 by 2 rectangle, about 3.6, asks again.
  while (true) {
    Boucle_pointage(*Dessin, true, choisi, px, py);
    Dessin->Vers_monde(px, py, x2, y2);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // A click without a move is no rectangle: the band starts again.
    if (!choisi || std::hypot(x2 - x1, y2 - y1) > 2 * Tolerance_pointage()) break;
  }
  // The only sign of failure for the caller, as the method returns nothing; Zoom_fenetre reads it
  // straight after.
  Erreur_globale = !choisi;
  Invite.clear();
}

// ---------------------------------------------------------------- view

namespace {

void Montrer_vue(TFenetre_dessin& dessin, double xmin, double ymin, double xmax, double ymax) {
  dessin.Cadrer(xmin, ymin, xmax, ymax);
  dessin.Mettre_a_jour();
}

}  // namespace

void TFenetre_principale::Zoom_fenetre() {
  if (!Vues_permises || !Dessin) return;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Pointer_rectangle(x1, y1, x2, y2);
  // A practically empty rectangle is dropped too, as it would give the view no extent.
  if (Erreur_globale || std::hypot(x2 - x1, y2 - y1) <= 1e-8) return;
  Montrer_vue(*Dessin, x1, y1, x2, y2);
}

void TFenetre_principale::Vue_initiale() {
  if (Dessin) Dessin->Vue_initiale();
  Redessiner_tout();
}

void TFenetre_principale::Centrer_vue() {
  if (!Vues_permises || !Dessin) return;
  Invite = Couper(Message_numero(335), 100);
  double x = 0, y = 0;
  const bool choisi = Pointer(x, y);
  // The next pick must not show this prompt.
  Invite.clear();
  if (!choisi) return;
  TFenetre_dessin& d = *Dessin;
  // Both limits of an axis move by the same amount, so the scale is kept: a view from 0 to 100
  // picked at 70 shifts by 20 and becomes 20 to 120.
  const double dx = x - (d.Xmin + d.Xmax) / 2;
  const double dy = y - (d.Ymin + d.Ymax) / 2;
  Montrer_vue(d, d.Xmin + dx, d.Ymin + dy, d.Xmax + dx, d.Ymax + dy);
}

void TFenetre_principale::Zoomer(double facteur) {
  if (!Vues_permises || !Dessin) return;
  TFenetre_dessin& d = *Dessin;
  const double cx = (d.Xmin + d.Xmax) / 2;
  const double cy = (d.Ymin + d.Ymax) / 2;
  // Half the new width: factor 0.5 on a view from 0 to 100 gives 25, hence 25 to 75. A factor
  // below 1 zooms in.
  const double hx = (d.Xmax - d.Xmin) * facteur / 2;
  const double hy = (d.Ymax - d.Ymin) * facteur / 2;
  // Stops the zoom before the view collapses; a zero or negative factor also changes nothing.
  if (hx > 1e-5 && hy > 1e-5) Montrer_vue(d, cx - hx, cy - hy, cx + hx, cy + hy);
}

void TFenetre_principale::Zoom_avant() {
  const std::int32_t loupe = Outils_graphiques ? Outils_graphiques->loupe : 2;
  // The 1.0 matters: loupe is an integer, and 1 / 2 would give 0, which Zoomer ignores.
  Zoomer(1.0 / loupe);
}

// Uses the inverse factor of Zoom_avant, so one undoes the other about the same centre.
void TFenetre_principale::Zoom_arriere() { Zoomer(Outils_graphiques ? Outils_graphiques->loupe : 2); }
