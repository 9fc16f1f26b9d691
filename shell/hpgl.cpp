// The HP-GL writer.

#include "shell/hpgl.h"

#include "foundation/geometrie_plane.h"
#include "foundation/textes.h"

#include <algorithm>
#include <cmath>

// Turns drawing records into HP-GL instructions. Convertir keeps the width and the dialect first,
// because Entete divides that width by the frame's to get the scale, and Vers_traceur uses the
// scale for lines, circles, arcs, texts and clip windows, so Entete must come before them. The
// remembered pen position, line type, pen width, text angle and text size stand for the plotter's
// state and save repeating an instruction that would change nothing.
bool THpgl::Convertir(std::int32_t dialecte_, std::int32_t largeur_cm, const std::string& journal,
                      const std::string& sortie) {
  largeur_tracee = largeur_cm;
  dialecte = dialecte_;
  return Traduire(journal, sortie);
}

void THpgl::Debut() {
  Ligne("IN;IN;IN;SP1;PA0,0;");
  // This width is class 1, the initial value of classe_epaisseur, so Plume does not send it again.
  if (dialecte == hpgl_2) Ligne("PW0.17;");
}

// After 'S', Coordonnees writes PD100,200 and relies on the absolute mode in force; after 'C', 'A'
// or 'T' it writes PD;PA100,200. Other letters leave the choice as it was.
void THpgl::Avant_enregistrement(char lettre) {
  if (lettre == 'S') deplacements_absolus = false;
  else if (lettre == 'C' || lettre == 'A' || lettre == 'T') deplacements_absolus = true;
}

namespace {

// A point far off the frame still gets a plotter integer, as the screen
// clamps its pixels: a conversion out of the int range is undefined.
std::int32_t Unites_traceur(double v) {
  // Written as a negation so that a NaN, which fails every comparison, also lands here.
  if (!(v > -1e9)) return -1000000000;
  if (v > 1e9) return 1000000000;
  return static_cast<std::int32_t>(std::nearbyint(v));
}

}  // namespace

// With 40 cm for a frame 10 units wide the scale is 1600, so x - xmin = 2.5 gives 4000 + 5 = 4005.
// The frame's lower left corner falls on (5, 5).
void THpgl::Vers_traceur(double x, double y, std::int32_t& X, std::int32_t& Y) const {
  X = Unites_traceur((x - xmin) * echelle_x) + 5;
  Y = Unites_traceur((y - ymin) * echelle_y) + 5;
}

void THpgl::Coordonnees(std::int32_t X, std::int32_t Y, bool baissee) {
  Ligne(std::string(baissee ? "PD" : "PU") + (deplacements_absolus ? ";PA" : "") + std::to_string(X) + "," +
        std::to_string(Y) + ";");
}

// Positions are compared in plotter units, after rounding, so a segment starting where the last
// one ended continues without a pen-up move.
void THpgl::Point(double x, double y) {
  std::int32_t X = 0, Y = 0;
  Vers_traceur(x, y, X, Y);
  if (!position_connue || X != plume_x || Y != plume_y) Coordonnees(X, Y, false);
  plume_x = X;
  plume_y = Y;
  position_connue = true;
}

// The last digit of the code is the style, brought into 0 to 9 even for a negative code: -3 gives
// 7. Code 124 gives 4.
void THpgl::Plume(std::int32_t code) {
  std::int32_t s = ((code % 10) + 10) % 10;
  if (dialecte == hpgl_2) {
    if ((s == 4 || s == 6) && classe_epaisseur != 3) {
      classe_epaisseur = 3;
      Ligne("PW0.4;");
    } else if ((s == 2 || s == 3) && classe_epaisseur != 2) {
      classe_epaisseur = 2;
      Ligne("PW0.1;");
    } else if (s == 1 && classe_epaisseur != 1) {
      classe_epaisseur = 1;
      Ligne("PW0.17;");
    }
  }
  // Style 4 shares the line type of style 1 and differs by its width, so it is merged after the
  // width has been chosen.
  if (s == 4) s = 1;
  if (s == type_trait) return;
  type_trait = s;
  if (s == 1) Ligne("LT;");
  else if (s == 2 || s == 6) Ligne("LT2,1;");
  else if (s == 3) Ligne("LT5,3;");
}

void THpgl::Entete(double xmin_, double ymin_, double xmax_, double ymax_) {
  xmin = xmin_;
  ymin = ymin_;
  xmax = xmax_;
  ymax = ymax_;
  // The frame must have a width above zero. The factor 400 below is the number of plotter units in
  // a centimetre.
  cm_par_unite = largeur_tracee / (xmax - xmin);
  echelle_x = echelle_y = 400 * cm_par_unite;
  Limiter(xmin, ymin, xmax, ymax);
}

void THpgl::Limiter(double x1, double y1, double x2, double y2) {
  // The input window never reaches past the frame, whose corners are the
  // plot's own.
  const double gauche = std::max(std::min(x1, x2), xmin), droite = std::min(std::max(x1, x2), xmax);
  const double bas = std::max(std::min(y1, y2), ymin), haut = std::min(std::max(y1, y2), ymax);
  std::int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  Vers_traceur(gauche, bas, X1, Y1);
  // A window beside the frame would have its corners reversed; the maxima reduce it to zero width
  // or height.
  Vers_traceur(std::max(gauche, droite), std::max(bas, haut), X2, Y2);
  Ligne("IW" + std::to_string(X1) + "," + std::to_string(Y1) + "," + std::to_string(X2) + "," + std::to_string(Y2) +
        ";");
}

void THpgl::Segment(std::int32_t code, double x1, double y1, double x2, double y2) {
  Plume(code);
  Point(x1, y1);
  Vers_traceur(x2, y2, plume_x, plume_y);
  position_connue = true;
  Coordonnees(plume_x, plume_y, true);
}

void THpgl::Cercle(std::int32_t code, double xc, double yc, double xp, double yp) {
  Plume(code);
  Point(xc, yc);
  // (xp, yp) is a point of the circumference. CI brings the pen back to the centre, so the
  // position stays known.
  const double d = Distance(xc, yc, xp, yp);
  const std::int32_t R = Unites_traceur(std::trunc(d * echelle_x));
  // The plotter lowers the pen itself for the circle; lowered at the centre
  // first, it would leave a dot there. Small circles need a finer chord than
  // the default of 5 degrees.
  Ligne("CI" + std::to_string(R) + (d * cm_par_unite < 1 ? ",30;" : ";"));
}

void THpgl::Arc(std::int32_t code, double xc, double yc, double x1, double y1, double x2, double y2) {
  Plume(code);
  Point(x1, y1);
  std::int32_t XC = 0, YC = 0;
  Vers_traceur(xc, yc, XC, YC);
  const auto balayage = Unites_traceur(std::trunc(Degres(Angle_entre_vecteurs(x1, y1, x2, y2, xc, yc))));
  // AA takes its radius from the pen's position, hence the move to (x1, y1) first.
  Ligne("PD;AA" + std::to_string(XC) + "," + std::to_string(YC) + "," + std::to_string(balayage) + ";");
  // The end of the sweep is not worked out in plotter units, so the next Point must send a move.
  position_connue = false;
}

// Both strings get one character per input byte, which keeps an accent above its letter: the bytes
// E9 't' E9 give "ete" and "' '".
void THpgl::Texte_protege(const std::string& texte, std::string& base, std::string& accents) {
  base.clear();
  accents.clear();
  for (const char brut : Couper(texte, 80)) {
    char nue = brut, accent = ' ';
    switch (static_cast<unsigned char>(brut)) {
      case 0xE0: nue = 'a', accent = '`'; break;
      case 0xE2: nue = 'a', accent = '^'; break;
      case 0xE7: nue = 'c', accent = ','; break;
      case 0xE8: nue = 'e', accent = '`'; break;
      case 0xE9: nue = 'e', accent = '\''; break;
      case 0xEA: nue = 'e', accent = '^'; break;
      case 0xF9: nue = 'u', accent = '`'; break;
      default:
        // A control byte would end the label early or act on the plotter.
        if (static_cast<unsigned char>(brut) < 32) nue = ' ';
        break;
    }
    base += nue;
    accents += accent;
  }
}

// LB reads up to the character 3, so the text must already be free of control bytes.
void THpgl::Etiquette(const std::string& texte) { Ligne("LB" + Couper(texte, 76) + '\x03' + ";"); }

void THpgl::Texte(std::int32_t code, const std::string& texte, double x, double y, double angle, double hauteur,
                  double largeur) {
  Plume(code);
  if (angle != dernier_angle) {
    dernier_angle = angle;
    Ligne("DI" + Format_reel_compact(8, 3, std::cos(angle)) + "," + Format_reel_compact(8, 3, std::sin(angle)) + ";");
  }
  // SI takes centimetres, width before height. The remembered sizes start at 0, so the first text
  // of nonzero size sends its own.
  if (hauteur != derniere_hauteur || largeur != derniere_largeur) {
    derniere_hauteur = hauteur;
    derniere_largeur = largeur;
    Ligne("SI" + Format_reel_compact(10, 3, largeur * cm_par_unite * 0.8667) + "," +
          Format_reel_compact(10, 3, hauteur * cm_par_unite) + ";");
  }
  Point(x, y);
  std::string base, accents;
  Texte_protege(texte, base, accents);
  Etiquette(base);
  if (accents.find_first_not_of(' ') != std::string::npos) {
    // The label moved the pen: back to the start, to plot the accents over.
    position_connue = false;
    Point(x, y);
    Etiquette(accents);
  }
  position_connue = false;
}

void THpgl::Fin() { Ligne("PU;PA0,0;SP0"); }
