// The message pane: coloured lines of text at character cells.

#include "shell/fenetre_messages.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "shell/fenetre_principale.h"
#include "shell/fenetres_annexes.h"

#include <algorithm>

TMessage_ecran::TMessage_ecran(std::uint8_t fond, std::uint8_t couleur, std::int32_t colonne, std::int32_t ligne,
                               const std::string& texte)
    : Colonne(colonne), Ligne(ligne), Fond(fond), Couleur(couleur), Texte(Couper(texte, 80)) {}

TFenetre_messages::TFenetre_messages(TFenetre_principale* proprietaire)
    : TWindow(proprietaire, std::string()), Proprietaire(proprietaire) {
  // Popup, caption, system menu and sizing frame; hidden until filled.
  style = 0x80CC0000;
  x = Largeur_caractere();
  y = 3 * Hauteur_caractere();
}

TFenetre_messages::~TFenetre_messages() {
  Lignes.reset();
  // The owner must not keep a pane that is gone. An owner being destroyed,
  // which frees its children last, is no longer a main window by then: its
  // own fields are gone and are left alone.
  if (Proprietaire && dynamic_cast<TFenetre_principale*>(parent) == Proprietaire) {
    Proprietaire->Volet_ouvert = false;
    if (Proprietaire->Volet_messages == this) Proprietaire->Volet_messages = nullptr;
  }
}

bool TFenetre_messages::Apres_creation() {
  const bool fait = TWindow::Apres_creation();
  Reduire_menu_systeme(handle, {8, 7, 3, 3, 0});
  return fait;
}

void TFenetre_messages::Ajuster_taille(const std::string& titre_, std::int32_t colonnes, std::int32_t lignes) {
  Lignes->Vider();
  Ecrire_titre(Couper(titre_, 80));
  if (!handle) return;
  // The cells fill the client area: the caption and the frame come on top.
  RECT fenetre{}, client{};
  GetWindowRect(handle, &fenetre);
  GetClientRect(handle, &client);
  const std::int32_t cadre_x = (fenetre.right - fenetre.left) - (client.right - client.left);
  const std::int32_t cadre_y = (fenetre.bottom - fenetre.top) - (client.bottom - client.top);
  MoveWindow(handle, x, y, colonnes * Largeur_caractere() + cadre_x,
             lignes * Hauteur_caractere() + std::max(cadre_y, GetSystemMetrics(SM_CYCAPTION)), FALSE);
  Montrer_et_activer();
  InvalidateRect(handle, nullptr, TRUE);
}

void TFenetre_messages::Ajouter_message(std::uint8_t fond, std::uint8_t couleur, std::int32_t colonne,
                                        std::int32_t ligne, const std::string& texte) {
  Lignes->Ajouter(new TMessage_ecran(fond, couleur, colonne, ligne, texte));
}

void TFenetre_messages::Peindre(HDC dc) {
  for (std::int32_t i = 1; i <= Lignes->nombre; ++i) {
    const TMessage_ecran* l = Lignes->Message(i);
    Ecrire_texte_case_couleur(dc, l->Fond, l->Couleur, l->Colonne, l->Ligne, l->Texte);
  }
}
