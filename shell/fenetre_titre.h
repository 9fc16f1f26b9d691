#pragma once
// The title window shown at start-up, closed by its own timer, and the small
// application of the frame program whose only window it is. Each program
// derives its title window and draws its picture after the inherited
// painting.

#include "foundation/application.h"
#include "shell/fenetre_dessin.h"

#include <cstdint>
#include <string>

class TFenetre_titre : public TFenetre_dessin {
 public:
  static constexpr UINT_PTR minuterie = 1;

  std::string Texte;  // at most 255 characters

  // Two thirds of the screen, centred, visible at once.
  explicit TFenetre_titre(const std::string& texte);

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_titre"; }
  void Remplir_classe(WNDCLASSA& classe) override;
  // Starts the timer: 300 ms when the program was given parameters, 3 s
  // otherwise.
  bool Apres_creation() override;
  void Traiter_message(TMessage_fenetre& message) override;
  // The credits line, the title and a grey band along the border.
  void Peindre(HDC dc) override;

  // Stops the timer and closes the window, which ends the title application.
  void Fin();
  // The title's font for a dc: the stock variable-pitch font four times as
  // high and twice as wide, in bold, made smaller as much as the text needs
  // to fit in largeur pixels. The caller deletes it.
  static HFONT Fonte_titre(HDC dc, const std::string& texte, std::int32_t largeur);
  // The timer's period in milliseconds.
  static UINT Periode(bool avec_parametres) { return avec_parametres ? 300 : 3000; }
};

// The frame program's title window: the title of message 662 and a frame
// structure drawn over the inherited picture, scaled to the window.
class TFenetre_titre_ossature : public TFenetre_titre {
 public:
  TFenetre_titre_ossature();
  void Peindre(HDC dc) override;
};

class TApplication_titre : public TApplication {
 public:
  TApplication_titre() = default;
  // The frame program's title window; other programs override this.
  void Creer_fenetre_principale() override;
};

// True when the program was started with parameters (a file to open).
bool Programme_avec_parametres();
