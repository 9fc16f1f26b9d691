#pragma once
// The text window that shows a running log line by line and scrolls up when
// full (the base of every calculation log), and the one-line prompt shown at
// the top of a drawing window while the user picks points.

#include "foundation/fenetres.h"

#include <cstdint>
#include <string>

class TFenetre_edition : public TWindow {
 public:
  std::int32_t ligne_courante = 1;
  std::int32_t couleur_texte = 2;
  bool defile = false;

  // Sized for 80 by 25 characters within the screen and centred; the creator
  // makes the window.
  TFenetre_edition(TWindowsObject* parent_, const std::string& titre_);

  void Nouvelle_ligne();
  void Ecrire_ligne(std::int32_t colonne, const std::string& texte);
  std::int32_t Ligne_courante() const { return ligne_courante; }

  bool Apres_creation() override { return TWindow::Apres_creation(); }
  HICON Icone() const override;
};

class TMessage_temporaire : public TWindow {
 public:
  std::string texte;

  // A child of parent_ near the top left of its client area, clear of the
  // captions along its bottom, as wide as the text and two characters more
  // on each side.
  TMessage_temporaire(TWindowsObject* parent_, const std::string& texte_);

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_message_temporaire"; }
  void Remplir_classe(WNDCLASSA& classe) override;
  void Peindre(HDC dc) override;
};
