#pragma once
// The base of the programs' secondary frames (a beam's results, a section
// cut, a time response): a main-window frame whose drawing window always
// fills the client area, which opens beside its owner's drawing and whose
// system menu keeps Move, Size and Close.

#include "foundation/textes.h"
#include "shell/fenetre_principale.h"

#include <cstdint>
#include <string>

class TFenetre_secondaire : public TFenetre_principale {
 public:
  TFenetre_secondaire(TWindowsObject* parent_, const std::string& titre_, std::int32_t largeur_, std::int32_t hauteur_)
      : TFenetre_principale(parent_, Sans_mnemoniques(titre_), largeur_, hauteur_) {
    Ouvrir_pres_du_proprietaire = true;
  }

  bool Apres_creation() override;
  // Lays the drawing window over the whole client area on every size change.
  void Dimensionnement(TMessage_fenetre& message) override;
};
