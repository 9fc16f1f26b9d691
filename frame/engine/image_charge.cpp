// The load sketches of the beam-load forms.

#include "frame/engine/image_charge.h"

#include "frame/engine/charges.h"

#include <numbers>

// Draws a small sketch of a loaded beam, chosen by the load genre given at construction, which
// also sets the window size: 70 by 50 for a partial load, 50 by 40 otherwise. Peindre places
// everything by fractions of the drawing area, so the sketch follows its size. A genre without a
// sketch shows only what Encadrer draws.
TImage_charge::TImage_charge(TWindowsObject* parent_, std::int32_t genre)
    : TFenetre_image(parent_, "", genre == charge_partielle ? 70 : 50, genre == charge_partielle ? 50 : 40),
      Genre(static_cast<std::uint8_t>(genre)) {}

void TImage_charge::Peindre(HDC dc) {
  Encadrer(dc, 151);
  const double l = Xmax - Xmin, h = Ymax - Ymin;
  auto X = [&](double f) { return Xmin + f * l; };
  auto Y = [&](double f) { return Ymin + f * h; };
  const double t = 0.06 * h;
  if (Genre == charge_force_travee || Genre == charge_couple_travee) {
    const double a = 0.6;
    Segment(dc, 144, X(0.1), Y(0.4), X(0.9), Y(0.4));
    // The abscissa from the first end, and the span.
    Segment(dc, 121, X(0.1), Y(0.3), X(a), Y(0.3));
    Segment(dc, 121, X(a), Y(0.25), X(a), Y(0.4));
    Segment(dc, 121, X(0.1), Y(0.15), X(0.9), Y(0.15));
    if (Genre == charge_force_travee) {
      Symbole_point(dc, 111, X(a), Y(0.85), X(a), Y(0.42));
    } else {
      Fleche_courbe(dc, 111, X(a), Y(0.4), 0.25 * h, std::numbers::pi / 6, std::numbers::pi / 4);
    }
    Texte(dc, 151, X(0.35), Y(0.05), 0, 2 * t, 1.4 * t, "L");
  } else if (Genre == charge_partielle) {
    const double a = 0.3, b = 0.8;
    Segment(dc, 144, X(0.1), Y(0.35), X(0.9), Y(0.35));
    for (int i = 0; i < 7; ++i) {
      // Seven arrows spread evenly from a to b, their tails rising from 0.55 to 0.85: the fourth,
      // i = 3, is at x = 0.55 and y = 0.70. The sloping segment below joins the tails, so its ends
      // must match these values.
      const double x = a + i * (b - a) / 6;
      const double y = 0.55 + i * 0.3 / 6;
      Cote_simple(dc, 101, X(x), Y(y), X(x), Y(0.37));
    }
    Segment(dc, 101, X(a), Y(0.55), X(b), Y(0.85));
    Texte(dc, 151, X(a - 0.12), Y(0.6), 0, 2 * t, 1.4 * t, "pA");
    Texte(dc, 151, X(b + 0.02), Y(0.85), 0, 2 * t, 1.4 * t, "pB");
    // Both dimensions start at the first end of the beam, LB included.
    Segment(dc, 121, X(0.1), Y(0.22), X(a), Y(0.22));
    Segment(dc, 121, X(0.1), Y(0.1), X(b), Y(0.1));
    Texte(dc, 151, X(0.15), Y(0.24), 0, 2 * t, 1.4 * t, "LA");
    Texte(dc, 151, X(0.45), Y(0.12), 0, 2 * t, 1.4 * t, "LB");
  }
}
