// Floating palettes.

#include "shell/fenetre_outils.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "shell/barre_outils_kelm.h"
#include "shell/commandes_kelm.h"
#include "shell/placement_fenetres.h"

#include <vector>

// Keeps a floating palette wrapped around one button bar. Creation trims the system menu, sizes
// the window to the bar and leaves it hidden; each later show first places it near its owner,
// unless the user has moved it. Button presses arrive as WM_COMMAND: the two mode buttons only
// flip the shared mode flags, while other commands go to the derived class's Executer_commande
// with the palette out of sight. Barre must be set before creation, since the sizing and the
// initial check mark are done there.
TFenetre_outils::TFenetre_outils(TWindowsObject* parent_, const std::string& titre_)
    : TWindow(parent_, Sans_mnemoniques(titre_)) {
  style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  style_etendu = WS_EX_TOOLWINDOW;
  x = GetSystemMetrics(SM_CXFRAME) + Hauteur_bouton_pixels();
  y = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYFRAME) +
      Hauteur_bouton_pixels();
  largeur = 100;
  hauteur = 100;
  genre = 1;
}

bool TFenetre_outils::Apres_creation() {
  const bool ok = TWindow::Apres_creation();
  if (HMENU systeme = GetSystemMenu(handle, FALSE)) {
    // Only moving and closing stay.
    for (int i = 0; i < 2; ++i) DeleteMenu(systeme, 7, MF_BYPOSITION);
    // Each deletion moves the later items up, so one position is enough. In the standard menu of
    // Restore, Move, Size, Minimize, Maximize, separator and Close, four deletions at 2 remove
    // Size through the separator, then position 0 removes Restore. Removing Restore first would
    // shift the rest and lose Close instead of Size.
    for (int i = 0; i < 4; ++i) DeleteMenu(systeme, 2, MF_BYPOSITION);
    DeleteMenu(systeme, 0, MF_BYPOSITION);
  }
  Ajuster_a_la_barre();
  Mode_3000 = true;
  if (Barre) Barre->Cocher(TBarre_outils_kelm::mode_3000, true);
  Cacher();
  return ok;
}

void TFenetre_outils::Traiter_message(TMessage_fenetre& m) {
  switch (m.Message) {
    case WM_CLOSE: Fermeture(m); break;
    case WM_NCACTIVATE: Garder_actif(m); break;
    case WM_SHOWWINDOW:
      // A non-zero WParam means the window is about to show, so it is placed before it appears.
      if (m.WParam) Placer();
      TWindow::Traiter_message(m);
      break;
    case WM_COMMAND: {
      const std::int32_t c = Numero_commande(m);
      // Kept from before the command, because Executer_commande may also change Mode_3002; the
      // refresh compares against it.
      const bool ancien = Mode_3002;
      if (c == TBarre_outils_kelm::mode_3000 || c == TBarre_outils_kelm::mode_3002) {
        Mode_3002 = c == TBarre_outils_kelm::mode_3002;
        Actualiser_boutons_mode(ancien);
      } else {
        Cacher();
        Executer_commande(c);
        Actualiser_boutons_mode(ancien);
        Montrer_et_activer();
      }
      break;
    }
    default: TWindow::Traiter_message(m); break;
  }
}

SIZE TFenetre_outils::Ajuster_a_la_barre() {
  RECT fenetre{}, client{}, barre{};
  GetWindowRect(handle, &fenetre);
  if (!Barre || !Barre->handle) return SIZE{fenetre.right - fenetre.left, fenetre.bottom - fenetre.top};
  GetClientRect(handle, &client);
  // The buttons must fit on the screen, wherever the palette goes.
  const LONG bords_x = (fenetre.right - fenetre.left) - (client.right - client.left);
  const LONG bords_y = (fenetre.bottom - fenetre.top) - (client.bottom - client.top);
  Barre->Ajuster(GetSystemMetrics(SM_CXSCREEN) - bords_x, GetSystemMetrics(SM_CYSCREEN) - bords_y);
  // Read only after Ajuster, which may have changed the bar's size.
  GetWindowRect(Barre->handle, &barre);
  const SIZE taille{bords_x + (barre.right - barre.left), bords_y + (barre.bottom - barre.top)};
  MoveWindow(handle, fenetre.left, fenetre.top, taille.cx, taille.cy, TRUE);
  return taille;
}

void TFenetre_outils::Placer() {
  if (Deplacee_par_l_utilisateur(*this)) return;
  // Its buttons in fewer columns when their row hides part of the drawing.
  std::vector<std::int32_t> colonnes;
  // Entry i is the outer size with colonnes[i] columns. Each trial really resizes the window, so
  // the loop ends in the last shape.
  std::vector<SIZE> formes;
  if (Barre && Barre->handle) colonnes = Barre->Colonnes_possibles();
  for (const std::int32_t k : colonnes) {
    Barre->Replier(k);
    formes.push_back(Ajuster_a_la_barre());
  }
  const std::size_t choisie = Placer_pres_du_proprietaire(*this, formes);
  // The last shape is already in place and needs no second folding: with three shapes, choice 2
  // gives 3 < 3 and nothing is done. An empty list stops here too.
  if (choisie + 1 < colonnes.size()) {
    Barre->Replier(colonnes[choisie]);
    Ajuster_a_la_barre();
  }
}

void TFenetre_outils::Fermeture(TMessage_fenetre&) { Montrer(SW_HIDE); }

void TFenetre_outils::Garder_actif(TMessage_fenetre& m) {
  // The caption keeps its active look while the user works in the drawing.
  if (m.WParam == 0) m.WParam = 1;
  Traitement_par_defaut(m);
}

void TFenetre_outils::Actualiser_boutons_mode(bool ancien) {
  // Mode_3002 is the flag that decides; Mode_3000 is derived from it as its opposite.
  if (Mode_3002 == ancien) return;
  Mode_3000 = !Mode_3002;
  if (!Barre) return;
  TBarre_outils_kelm& b = *Barre;
  // A picture is swapped only when both of its indices are at least 1; the check marks below
  // follow the mode in either case.
  if (b.Image_3000_inactif >= 1 && b.Image_3000_actif >= 1) {
    b.Changer_image(TBarre_outils_kelm::mode_3000, Mode_3000 ? b.Image_3000_actif : b.Image_3000_inactif);
  }
  if (b.Image_3002_inactif >= 1 && b.Image_3002_actif >= 1) {
    b.Changer_image(TBarre_outils_kelm::mode_3002, Mode_3002 ? b.Image_3002_actif : b.Image_3002_inactif);
  }
  b.Cocher(TBarre_outils_kelm::mode_3000, Mode_3000);
  b.Cocher(TBarre_outils_kelm::mode_3002, Mode_3002);
}

std::string TFenetre_outils::Texte_bulle(std::int32_t identifiant) const {
  std::int32_t numero = 0;
  switch (identifiant) {
    case cmd_isovaleurs: numero = 506; break;
    case cmd_valeurs_en_traits: numero = 508; break;
    case cmd_courbe_points_marques: numero = 509; break;
    case cmd_courbe_valeurs: numero = 510; break;
    case 3000:
    case 3001: numero = 331; break;
    case 3002:
    case 3003: numero = 332; break;
    default: return TWindow::Texte_bulle(identifiant);
  }
  return Couper(Message_numero(numero), 80);
}
