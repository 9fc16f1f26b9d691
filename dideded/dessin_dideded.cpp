/*
 * Draws a stress state as Mohr's circles on the left and its figures in a band on the right.
 * Peindre runs Dessiner_mohr first, because it sets the scale, letter sizes, band position and
 * first text height that the other drawing methods use. The tensor or rosette text follows and
 * leaves its last height in ytexte, from which the facet's lines go on. The state is only read
 * here; nothing is computed back into it.
 */
#include "dideded/dessin_dideded.h"

#include "dideded/etat_contrainte.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/utilitaires.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double degres = 180.0 / std::numbers::pi;

std::string Capitales(const std::string& texte) { return Majuscules_sans_accents(texte); }

// A strain in micro-strains after at least one blank: a reading of 1000 or
// more in magnitude keeps its sign apart from the "=".
std::string Micro(double e) { return " " + Format_reel(4, 0, e * 1e6) + " E-6"; }

}  // namespace

TDessin_dideded::TDessin_dideded(TWindowsObject* proprietaire, const TEtat_de_contrainte& etat_)
    : TFenetre_dessin(proprietaire, "", 100, 100), etat(etat_) {}

// Writes one line of the band, cut to 50 characters, in the letter size set by Dessiner_mohr.
void TDessin_dideded::Ligne(HDC dc, double y, const std::string& texte) {
  Texte(dc, 151, xbande, y, 0, r, q, texte.substr(0, 50));
}

void TDessin_dideded::Dimensionnement(TMessage_fenetre& message) {
  TFenetre_dessin::Dimensionnement(message);
  Initialiser_echelle();
}

void TDessin_dideded::Peindre(HDC dc) {
  Initialiser_echelle();
  // Without a computed state there are no stresses to scale by, so only the header is drawn.
  if (etat.Type_etat == 0 || !etat.calcule) {
    Ecrire_entete(dc);
    return;
  }
  Dessiner_mohr(dc);
  if (etat.Type_etat == 4) Ecrire_tenseur(dc);
  else Dessiner_dideded(dc);
  if (etat.facette) Dessiner_facette(dc);
}

void TDessin_dideded::Dessiner_mohr(HDC dc) {
  F = Facteur_ecran();
  q = 1.7 * F;
  r = 2.6 * F;
  // t is the general margin, and Tresca's stress is the diameter of the largest circle.
  const double t = 10 * F;
  const double T = etat.Tresca();
  xbande = Xmax - 90 * 1.4 * F;
  smin = etat.Contrainte_minimale();
  h = Ymax / 2;
  Trait(dc, 151, Xmin, Ymin, Xmax, Ymax);
  Segment(dc, 151, xbande, Ymin, xbande, Ymax);
  double smax = etat.Contrainte_maximale();
  const bool rosette = etat.Type_etat >= 1 && etat.Type_etat <= 3;
  // All principal stresses equal (a hydrostatic or a zero state): the
  // circles shrink to the point (s, 0). The scale then spans 0 to that point
  // (1 MPa about the origin for a zero state), so that the axes and the
  // point are drawn where a reader looks for them.
  const bool ponctuel = T < 1e-6;
  double etendue_tau = T;
  if (ponctuel) {
    // Three stresses of 50 MPa give a scale from 0 to 50, three of -50 one from -50 to 0, and a
    // zero state one from -0.5 to 0.5. The span therefore never reaches zero in the divisions
    // below.
    smin = std::min(0.0, smin);
    smax = std::max(0.0, smax);
    if (smax - smin < 1e-6) smin -= 0.5, smax += 0.5;
    etendue_tau = smax - smin;
  }
  // Pixels per MPa, the same on both axes so that circles stay round: the tighter of width and
  // height decides. A rosette is drawn at 70 % of that, as its gauge letters stand outside the
  // circle.
  k = std::min((xbande - 50 * F) / (smax - smin), (Ymax - 3 * t) / etendue_tau);
  if (rosette) k *= 0.7;

  const double s1 = etat.s1, s2 = etat.s2, s3 = etat.s3;
  const double s[3] = {s1, s2, s3};
  // Equal principal stresses share an abscissa: their letters are written
  // one after the other there instead of over each other, and the axis's
  // name starts two letters clear of the last of them.
  const double pas_lettre = 1.4 * q;
  double decalage[3] = {}, fin_lettres = 0;
  // avant counts the earlier letters lying within one letter step of this one. Three equal
  // stresses get offsets of q, 2.4 q and 3.8 q, while well separated ones each get q.
  for (int i = 0; i < 3; ++i) {
    int avant = 0;
    for (int j = 0; j < i; ++j) avant += std::fabs(s[j] - s[i]) * k < pas_lettre;
    decalage[i] = q + avant * pas_lettre;
    fin_lettres = std::max(fin_lettres, Abscisse_contrainte(s[i]) + decalage[i] + pas_lettre);
  }
  // The axis ends a margin past the largest stress, or further if the letters need it, but never
  // nearer to the band than t.
  const double xe = std::min(xbande - t, std::max(Abscisse_contrainte(smax) + t, fin_lettres + 2 * pas_lettre - q));
  Fleche_simple(dc, 151, 5 * F, h, xe, h);
  Texte(dc, 121, xe + q, h + q, 0, r, q, "SIGMA");
  // The arrow passes the drawn span by t at each end, but keeps at least t from the window's
  // edges. When height sets the scale, the span is Ymax - 3t, the first formula gives only t/2,
  // and t is taken.
  const double m = std::max(t, (Ymax - etendue_tau * k) / 2 - t);
  const double x0 = Abscisse_contrainte(0);
  Fleche_simple(dc, 151, x0, m, x0, Ymax - m);
  Texte(dc, 121, x0 + q, Ymax - m + q, 0, r, q, "TAU");

  const double cx = Abscisse_contrainte((s1 + s2) / 2);
  const double R = std::fabs(s1 - s2) / 2 * k;
  Fleche_angle(dc, 101, cx, h, R);
  if (rosette) {
    // The principal angle is in radians, while the angle between gauges is in degrees and has to
    // be converted.
    const double phi = etat.Angle_principal();
    const double a = etat.Angle_dideded() / degres;
    const char* lettres[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
      // Mohr's circle turns twice as fast as the gauges, the other way.
      const double th = 2 * i * a - 2 * phi;
      // For a 45 degree rosette with phi = 0, A points along the axis, B straight down and C the
      // opposite way to A.
      Segment(dc, 141, cx, h, cx + R * std::cos(th), h - R * std::sin(th));
      Texte(dc, 141, cx + (R + 2 * r) * std::cos(th), h - (R + 2 * r) * std::sin(th), 0, r, q, lettres[i]);
    }
  }
  // The absolute values allow the principal stresses to come in any order.
  Fleche_angle(dc, 101, Abscisse_contrainte((s1 + s3) / 2), h, std::fabs(s1 - s3) / 2 * k);
  Fleche_angle(dc, 101, Abscisse_contrainte((s3 + s2) / 2), h, std::fabs(s3 - s2) / 2 * k);
  // Moves the text clear of the band's line, only now that the circles and the axis have used the
  // line's own position. It does not add up over repaints, as xbande is set afresh at the start.
  xbande += 2 * F;
  ytexte = Ymax - 10 * F;
  const char* axes[3] = {"X", "Y", "Z"};
  // A ring around the point, seen around the facet's square.
  if (ponctuel) Fleche_angle(dc, 101, Abscisse_contrainte(s1), h, 4 * F);
  for (int i = 0; i < 3; ++i) Texte(dc, 121, Abscisse_contrainte(s[i]) + decalage[i], h + q, 0, r, q, axes[i]);
}

void TDessin_dideded::Ecrire_tenseur(HDC dc) {
  double y = ytexte;
  // A column is nine letter steps wide: an eight-character number and a blank.
  auto colonne = [this](int j) { return xbande + 9 * (j - 1) * q * 1.4; };
  Ligne(dc, y, Message_numero(1629) + " [ MPa ] : ");
  y -= 2 * r;
  for (const auto& rangee : etat.sigma) {
    for (int j = 0; j < 3; ++j) Texte(dc, 151, colonne(j + 1), y, 0, r, q, Format_reel(8, 2, rangee[j]));
    y -= 2 * r;
  }
  y -= r;
  Ligne(dc, y, Message_numero(1630) + " [ MPa ] : ");
  y -= 2 * r;
  const double s[3] = {etat.s1, etat.s2, etat.s3};
  for (int j = 0; j < 3; ++j) Texte(dc, 151, colonne(j + 1), y, 0, r, q, Format_reel(8, 2, s[j]));
  y -= 2 * r;
  Ligne(dc, y, Message_numero(1633) + " : " + Format_reel_compact(8, 2, etat.Von_Mises()) + " MPa");
  y -= 2 * r;
  Ligne(dc, y, Message_numero(1632) + " : " + Format_reel_compact(8, 2, etat.Tresca()) + " MPa");
  // The facet's lines continue from here.
  ytexte = y;
}

void TDessin_dideded::Dessiner_dideded(HDC dc) {
  const std::string titre = Message_formate(1171, std::to_string(etat.Angle_dideded())).substr(0, 50);
  Texte(dc, 151, Xmin + 3 * q, Ymax - 4 * r, 0, 1.5 * r, 1.5 * q, Capitales(titre));

  // The sketch needs 20 F for an arm and 4 r = 10.4 F up to the centre of the X label, 30.4 F in
  // all, so it fits within the 40 F kept on the right and above.
  const double xc = xbande - 40 * F, yc = Ymax - 40 * F;
  const double a = etat.Angle_dideded() / degres;
  const double phi = etat.Angle_principal();
  const char* lettres[3] = {"A", "B", "C"};
  const double l = 20 * F;
  for (int i = 0; i < 3; ++i) {
    const double c = std::cos(i * a), s = std::sin(i * a);
    Segment(dc, 141, xc, yc, xc + l * c, yc + l * s);
    Texte(dc, 141, xc + (l + 2 * r) * c, yc + (l + 2 * r) * s, 0, r, q, lettres[i]);
  }
  // The first principal direction, measured from gauge A in the same sense as the gauges. Here the
  // angles are the real ones, not doubled as on the circle.
  Segment(dc, 121, xc, yc, xc + (l + 2 * r) * std::cos(phi), yc + (l + 2 * r) * std::sin(phi));
  Texte(dc, 121, xc + (l + 4 * r) * std::cos(phi), yc + (l + 4 * r) * std::sin(phi), 0, r, q, "X");

  double y = Ymax - 2 * r;
  // Steps down before writing, so an empty text simply leaves a blank line.
  auto suivante = [&](const std::string& texte) {
    y -= 2 * r;
    if (!texte.empty()) Ligne(dc, y, texte);
  };
  suivante(Capitales(Message_numero(634)) + " = " + Format_reel_compact(8, 0, etat.E) + " MPa");
  suivante(Capitales(Message_numero(635)) + " = " + Format_reel_compact(5, 3, etat.nu));
  suivante("");
  // Strains are kept as plain ratios and scaled when printed: 0.00125 reads 1250 E-6.
  const double lectures[3] = {etat.rA, etat.rB, etat.rC};
  for (int i = 0; i < 3; ++i) suivante(std::string("E") + lettres[i] + " =" + Micro(lectures[i]));
  suivante("");
  const double e[3] = {etat.e1, etat.e2, etat.e3};
  const char* axes[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) suivante(std::string("E") + axes[i] + " =" + Micro(e[i]));
  suivante("");
  suivante(Capitales(Message_numero(1173) + " = " + Format_reel_compact(7, 2, phi * degres) + " " + Cp1252("°")));
  suivante("");
  suivante("SX = " + Format_reel(7, 1, etat.s1) + " MPa");
  suivante("SY = " + Format_reel(7, 1, etat.s2) + " MPa");
  suivante("");
  suivante("SIGMA VON MISES = " + Format_reel(7, 1, etat.Von_Mises()) + " MPa");
  // The largest shear is the radius of the largest circle, half of Tresca's stress.
  suivante("TAU MAX = " + Format_reel(7, 1, etat.Tresca() / 2) + " MPa");
  suivante("SIGMA TRESCA = " + Format_reel(7, 1, etat.Tresca()) + " MPa");
  ytexte = y;
}

// Must come after the circles and the text: it needs their scale and the height where the text
// stopped, and its square has to lie on top of the circles.
void TDessin_dideded::Dessiner_facette(HDC dc) {
  double y = ytexte - 3 * r;
  Ligne(dc, y, Message_numero(1651) + " :");
  y -= 2 * r;
  std::string normale = Message_numero(1650) + " : ";
  for (double c : etat.normale) normale += " " + Format_reel_compact(7, 2, c);
  Ligne(dc, y, normale);
  // The facet is the point (sn, tau) of Mohr's plane, with positive shear above the axis: at 2
  // pixels per MPa, 30 MPa puts it 60 above h.
  const double sn = etat.Contrainte_normale(), tau = etat.Cisaillement();
  // A square of side 2F in the window's pixel units.
  Carre_plein(dc, 14, 14, Abscisse_contrainte(sn), h + tau * k, 2 * F);
  y -= 2 * r;
  Ligne(dc, y, Message_numero(469) + " : " + Format_reel_compact(8, 2, sn) + " MPa");
  y -= 2 * r;
  Ligne(dc, y, Message_numero(1446) + " : " + Format_reel_compact(8, 2, tau) + " MPa");
}
