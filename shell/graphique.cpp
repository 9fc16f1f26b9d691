// Curves of up to 200 points and their plot: grid, crosses at the points,
// graduations and a legend of the minimum and the maximum.

#include "shell/graphique.h"

#include "foundation/textes.h"
#include "foundation/valeurs_rapport.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Holds a curve and draws it. Definir_points shifts the abscissas to start at 0, notes the extent
// and the positions of the extremes, and marks the curve valid; the texts and the plot rely on
// those results. Points are numbered from 1 through Abscisse and Ordonnee, but from 0 in the
// arrays. Peindre works in pixels, mapping values into a grid whose margins hold the legend and
// graduations. A decimals setting of 255 becomes -1 for the formatting functions.
std::int32_t Decimales(std::uint8_t d) { return d == 255 ? -1 : d; }

}  // namespace

void TGraphique::Initialiser() {
  Nombre_points = 0;
  // Blocks plotting until Definir_points is called, as the extent and extreme indices are not
  // reset here.
  Valide = false;
  Titre_courbe.clear();
  Legende_abscisses.clear();
  Legende_ordonnees.clear();
  Largeur_abscisses = Largeur_ordonnees = 10;
  Decimales_abscisses = Decimales_ordonnees = 255;
}

// The extent must be positive because the plot divides by it. With no points it is -2e20, which
// fails too.
bool TGraphique::Est_tracable() const { return Nombre_points >= 1 && Etendue_abscisses > 1e-6 && Valide; }

void TGraphique::Definir_points(std::int32_t n, const Tableau& xs, const Tableau& ys) {
  Nombre_points = std::clamp(n, 0, maximum_points);
  double xmin = 1e20;
  double xmax = -1e20;
  for (std::int32_t i = 0; i < Nombre_points; ++i) {
    if (xs[i] < xmin) xmin = xs[i];
    if (xs[i] >= xmax) xmax = xs[i];
  }
  Abscisses = xs;
  // Abscissas 5, 2, 9 become 3, 0, 7 with an extent of 7.
  for (std::int32_t i = 0; i < Nombre_points; ++i) Abscisses[i] = xs[i] - xmin;
  Etendue_abscisses = xmax - xmin;
  Ordonnees = ys;
  Indice_minimum = Indice_maximum = 1;
  for (std::int32_t i = 2; i <= Nombre_points; ++i) {
    if (Ordonnee(i) < Ordonnee(Indice_minimum)) Indice_minimum = i;
    // With >=, the last of equal maxima is kept, while the test above keeps the first of equal
    // minima: ordinates 4, 1, 4, 1 give maximum 3 and minimum 2.
    if (Ordonnee(i) >= Ordonnee(Indice_maximum)) Indice_maximum = i;
  }
  Valide = true;
}

void TGraphique::Lire_points(std::int32_t& n, Tableau& xs, Tableau& ys) const {
  n = Nombre_points;
  // These are the shifted abscissas, starting at 0.
  xs = Abscisses;
  ys = Ordonnees;
}

void TGraphique::Titre_abscisses(const std::string& titre, std::uint8_t largeur, std::uint8_t decimales) {
  // The leading blank separates the legend from the value before it in Texte_extreme, and counts
  // towards the 30 characters.
  Legende_abscisses = Couper(" " + Couper(titre, 30), 30);
  Largeur_abscisses = largeur;
  Decimales_abscisses = decimales;
}

void TGraphique::Titre_ordonnees(const std::string& titre, std::uint8_t largeur, std::uint8_t decimales) {
  Legende_ordonnees = Couper(" " + Couper(titre, 30), 30);
  Largeur_ordonnees = largeur;
  Decimales_ordonnees = decimales;
}

std::vector<std::int32_t> TGraphique::Ordre_croissant() const {
  std::vector<std::int32_t> ordre(static_cast<std::size_t>(Nombre_points));
  std::iota(ordre.begin(), ordre.end(), 1);
  // The stable sort leaves points with equal abscissas in their entry order. The points themselves
  // do not move.
  std::stable_sort(ordre.begin(), ordre.end(),
                   [this](std::int32_t a, std::int32_t b) { return Abscisse(a) < Abscisse(b); });
  return ordre;
}

std::vector<std::string> TGraphique::Lignes_valeurs() const {
  TColonne_rapport ordonnees(16, -1);
  // Every ordinate is noted before the first Valeur call, so the column knows them all when the
  // lines are written.
  for (std::int32_t i = 1; i <= Nombre_points; ++i) ordonnees.Noter(Ordonnee(i));
  std::vector<std::string> lignes;
  for (std::int32_t i : Ordre_croissant())
    lignes.push_back(Format_sans_residu(10, 3, Abscisse(i)) + std::string(6, ' ') +
                     Format_reel(16, -1, ordonnees.Valeur(Ordonnee(i))));
  return lignes;
}

std::string TGraphique::Texte_extreme(const char* etiquette, std::int32_t i) const {
  std::string t =
      Couper(etiquette + Format_reel_compact(Largeur_ordonnees, Decimales(Decimales_ordonnees), Ordonnee(i)) +
                 Legende_ordonnees,
             80);
  return Couper(t + "  A " + Format_reel_compact(Largeur_abscisses, Decimales(Decimales_abscisses), Abscisse(i)) +
                    Legende_abscisses,
                80);
}

std::string TGraphique::Texte_minimum() const { return Texte_extreme(" MIN = ", Indice_minimum); }
std::string TGraphique::Texte_maximum() const { return Texte_extreme(" MAX = ", Indice_maximum); }

// ---------------------------------------------------------------- plot

TDessin_graphe::TDessin_graphe(TWindowsObject* parent_, TGraphique* graphique)
    : TFenetre_dessin(parent_, std::string(), 100, 100), Graphique(graphique) {}

void TDessin_graphe::Peindre(HDC dc) {
  const TGraphique* g = Graphique;
  // Stricter than Est_tracable, which accepts a single point.
  if (!g || !g->Est_tracable() || g->Nombre_points < 3) return;
  const double etendue_x = g->Etendue_abscisses;
  double ymin = g->Ordonnee(g->Indice_minimum);
  double ymax = g->Ordonnee(g->Indice_maximum);
  if ((ymax - ymin) / 10 < 1e-10) {
    // A constant curve gets a range around its value.
    double marge = 0.1 * std::fabs(ymin);
    // A curve constant at 50 is shown from 45 to 55; one constant at 0 has no margin of its own
    // and gets -1 to 1.
    if (2 * marge / 10 < 1e-10) marge = 1;
    ymin -= marge;
    ymax += marge;
  }
  const double dx = etendue_x / 10;
  const double dy = (ymax - ymin) / 10;
  if (dx < 1e-10 || dy < 1e-10) return;

  // One unit is now one pixel, so the positions below are pixels.
  Echelle = 1;
  Xmin = 0;
  Ymin = 0;
  Xmax = Largeur_dessin;
  Ymax = Hauteur_dessin;
  const double u = Hauteur_caractere();
  const double m = 10 * u;
  const double r = 7.5 * u;
  // The grid starts at 3.5 m and ends 1.5 m before the right edge, which makes the 5 m taken off
  // here. Vertically, 45 u below and 15 u above make the 8 r, or 60 u. Changing a margin in X or Y
  // means changing these totals.
  const double kx = (Largeur_dessin - 5 * m) / etendue_x;
  const double ky = (Hauteur_dessin - 8 * r) / (ymax - ymin);
  const auto X = [&](double x) { return 3.5 * m + x * kx; };
  const auto Y = [&](double y) { return 45 * u + (y - ymin) * ky; };
  const double h = 3 * u;
  const double l = 1.8 * u;

  // Eleven lines each way bound ten divisions.
  for (int i = 0; i <= 10; ++i) {
    Segment(dc, 41, X(i * dx), Y(ymin), X(i * dx), Y(ymax));
    Segment(dc, 41, X(0), Y(ymin + i * dy), X(etendue_x), Y(ymin + i * dy));
  }
  // Curves of 20 points or more get smaller marks to limit crowding.
  const double s = (g->Nombre_points >= 20 ? 0.8 : 1.5) * u;
  for (std::int32_t i = 1; i <= g->Nombre_points; ++i) Marque_carree(dc, 151, X(g->Abscisse(i)), Y(g->Ordonnee(i)), s);

  Trait(dc, 151, m, r, Largeur_dessin - m, 4 * r);
  // The two segments split the height from r to 4 r into three rows, for the title, the minimum
  // and the maximum.
  Segment(dc, 151, m, 2 * r, Largeur_dessin - m, 2 * r);
  Segment(dc, 151, m, 3 * r, Largeur_dessin - m, 3 * r);
  Texte(dc, 151, m, 3.3 * r, 0, h, l, Couper(" " + g->Titre_courbe, 81));
  Texte(dc, 151, m, 2.3 * r, 0, h, l, g->Texte_minimum());
  Texte(dc, 151, m, 1.3 * r, 0, h, l, g->Texte_maximum());

  Texte_reel(dc, 151, 2.5 * m, Y(ymax) + r, h, l, g->Legende_ordonnees);
  Texte(dc, 151, X(etendue_x), Y(ymin), 0, h, l, g->Legende_abscisses);

  const std::int32_t dec_x = Decimales(g->Decimales_abscisses);
  for (int j = 0; j <= 5; ++j) {
    // Every second grid line is labelled, counting from the smallest abscissa as 0.
    const double x = 2 * j * dx;
    Texte_valeur(dc, 151, X(x), 5 * r, h, l, Format_reel(g->Largeur_abscisses, dec_x, x));
  }
  const std::int32_t dec_y = Decimales(g->Decimales_ordonnees);
  // The first pass finds the longest compact text; the second formats all six values to that
  // width, so that they line up.
  std::int32_t longueur = 0;
  for (int j = 0; j <= 5; ++j) {
    const auto t = Format_reel_compact(g->Largeur_ordonnees, dec_y, ymin + 2 * j * dy);
    longueur = std::max(longueur, static_cast<std::int32_t>(t.size()));
  }
  for (int j = 0; j <= 5; ++j) {
    const double y = ymin + 2 * j * dy;
    Texte_reel(dc, 151, 3 * m, Y(y) - 1.5 * u, h, l, Format_reel(longueur, dec_y, y));
  }
}
