// The dideded program: a title window on a timer, then the main window with
// its stress state, until it is closed. No data file: the state lives in
// memory only.
#include "dideded/fenetre_dideded.h"

#include "foundation/demarrage.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "shell/actions_script_programme.h"
#include "shell/fenetre_titre.h"

#include "windows.h"

#include <cmath>
#include <string>

namespace {

// The title window: three gauges at 0, 90 and 45 degrees over a square.
class TFenetre_titre_dideded : public TFenetre_titre {
 public:
  TFenetre_titre_dideded() : TFenetre_titre(Message_numero(688)) {}

  void Peindre(HDC dc) override {
    TFenetre_titre::Peindre(dc);
    RECT client{};
    if (handle) GetClientRect(handle, &client);
    const double l = client.right, h = client.bottom;
    if (l <= 0 || h <= 0) return;
    // One pixel a unit, x from -20 character heights, y centred on 100.
    Echelle = 1;
    Xmin = -20 * Hauteur_caractere();
    Xmax = Xmin + l;
    Ymin = 100 - h / 2;
    Ymax = 100 + h / 2;
    const double c = h / 4;
    const double xm = (Xmin + Xmax) / 2, ym = (Ymin + Ymax) / 2;
    Rectangle_plein(dc, 8, 8, xm - c, ym - c, xm + c, ym + c);
    const double x0 = xm - c, y0 = ym - c;
    const double px = x0 + 0.7 * c, py = y0 + 0.7 * c;
    for (double angle : {0.0, std::acos(-1.0) / 2, std::acos(-1.0) / 4}) Jauge(dc, x0, y0, c, px, py, angle);
  }

 private:
  // One gauge turned by angle about (px, py): its strip and its serpentine.
  void Jauge(HDC dc, double x0, double y0, double c, double px, double py, double angle) {
    const double co = std::cos(angle), si = std::sin(angle);
    auto tourner = [&](double x, double y, double& tx, double& ty) {
      tx = px + (x - px) * co - (y - py) * si;
      ty = py + (x - px) * si + (y - py) * co;
    };
    double xs[4], ys[4];
    const double cx[4] = {x0 + 0.2 * c, x0 + 1.8 * c, x0 + 1.8 * c, x0 + 0.2 * c};
    const double cy[4] = {y0 + 0.6 * c, y0 + 0.6 * c, y0 + 0.8 * c, y0 + 0.8 * c};
    for (int i = 0; i < 4; ++i) tourner(cx[i], cy[i], xs[i], ys[i]);
    Polygone_plein(dc, 14, 14, 4, xs, ys);
    // Eight points, passes 0.04c apart, inside the strip.
    double sx[8], sy[8];
    for (int i = 0; i < 8; ++i) {
      const double x = x0 + 0.3 * c + (i / 2) * 0.04 * c + ((i % 4 == 1 || i % 4 == 2) ? 0.04 * c : 0);
      const double y = (i % 4 == 0 || i % 4 == 3) ? y0 + 0.63 * c : y0 + 0.77 * c;
      tourner(x + 1.1 * c * (i / 4), y, sx[i], sy[i]);
    }
    Polyligne(dc, 111, 8, sx, sy);
  }
};

class TApplication_titre_dideded : public TApplication_titre {
 public:
  void Creer_fenetre_principale() override { fenetre_principale = new TFenetre_titre_dideded; }
};

class TApplication_kelm_dideded : public TApplication {
 public:
  void Initialiser_instance() override {
    TApplication::Initialiser_instance();
    Creer_accelerateurs();
  }
  void Creer_fenetre_principale() override { fenetre_principale = new TWinDidededs; }
};

}  // namespace

int main() {
  Enregistrer_actions_script_programme();
  return Executer_programme('R', "kelm_vx_6.15_didededs", 1024, Executer_application<TApplication_titre_dideded>,
                            Executer_application<TApplication_kelm_dideded>);
}
