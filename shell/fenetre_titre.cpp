// The title window, its timer and its picture, and the frame program's
// title application.

#include "shell/fenetre_titre.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Shows a popup title window that closes itself. Its size and place come from the screen, taken as
// 640 x 480 while Outils_graphiques is null. Creation starts a timer whose first message leads to
// Fin, which stops the timer, restores the cursor and closes the window. Painting writes the texts
// and a border band in pixels; the derived window then sets its own scale and draws a table of
// filled polygons over that. The application's only part is to create the derived window.
std::int32_t Largeur_ecran() { return Outils_graphiques ? Outils_graphiques->largeur_pixels : 640; }
std::int32_t Hauteur_ecran() { return Outils_graphiques ? Outils_graphiques->hauteur_utile : 480; }

}  // namespace

// Linux lists the command line in /proc/self/cmdline as NUL-ended words, so any byte after the
// first NUL means a parameter. "prog\0" gives 5 < 5, false; "prog\0a\0" gives 5 < 7, true. If the
// file can't be read, the string is empty, no NUL is found and the answer is false.
bool Programme_avec_parametres() {
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  const std::string ligne{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  // The program's name, then one NUL-ended word per parameter.
  const auto fin_nom = ligne.find('\0');
  return fin_nom != std::string::npos && fin_nom + 1 < ligne.size();
}

// ---------------------------------------------------------------- TFenetre_titre

TFenetre_titre::TFenetre_titre(const std::string& texte)
    : TFenetre_dessin(nullptr, std::string(), 2 * (Largeur_ecran() / 3), 2 * (Hauteur_ecran() / 3)),
      Texte(texte.substr(0, 255)) {
  style = WS_POPUP | WS_VISIBLE;
  // Half of the third left over goes on either side. On a 640-pixel screen 640 / 3 is 213, so the
  // window is 426 wide and starts at 106.
  x = (Largeur_ecran() / 3) / 2;
  y = (Hauteur_ecran() / 3) / 2;
}

void TFenetre_titre::Remplir_classe(WNDCLASSA& classe) {
  TFenetre_dessin::Remplir_classe(classe);
  if (Outils_graphiques && Outils_graphiques->pinceaux[1]) classe.hbrBackground = Outils_graphiques->pinceaux[1];
}

bool TFenetre_titre::Apres_creation() {
  const bool fait = TWindow::Apres_creation();
  // The timer needs the handle, so it starts after creation. With no callback given, it arrives as
  // WM_TIMER in Traiter_message.
  SetTimer(handle, minuterie, Periode(Programme_avec_parametres()), nullptr);
  Curseur_attente();
  return fait;
}

void TFenetre_titre::Traiter_message(TMessage_fenetre& message) {
  if (message.Message == WM_TIMER) {
    Fin();
    return;
  }
  TFenetre_dessin::Traiter_message(message);
}

void TFenetre_titre::Fin() {
  // A Windows timer repeats until it is killed, so it is stopped before the window closes.
  KillTimer(handle, minuterie);
  Curseur_normal();
  Fermer();
}

void TFenetre_titre::Peindre(HDC dc) {
  Curseur_attente();
  Ecrire_texte_case_simple(dc, 10, 4, Nombre_de_lignes() - 1, Message_numero(5190));

  const std::int32_t position = static_cast<std::int32_t>(std::lround(8 * Facteur_ecran()));
  // The text keeps the same margin at its end as at its start.
  HFONT fonte = Fonte_titre(dc, Texte, static_cast<std::int32_t>(Largeur_dessin) - 2 * position);
  HGDIOBJ ancienne = fonte ? SelectObject(dc, fonte) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ::Couleur(14));
  TextOutA(dc, position, position, Texte.c_str(), static_cast<int>(Texte.size()));
  // GDI does not delete a font still selected in a dc, so the former one goes back first.
  if (ancienne) SelectObject(dc, ancienne);
  if (fonte) DeleteObject(fonte);

  // The band is drawn in pixels, whatever view a program's picture left.
  Initialiser_echelle();
  const double d = 1.7 * Facteur_ecran();
  // One outline makes the hollow band: the outer rectangle runs one way round, the inner one, d
  // further in, runs the other way. The middle therefore stays unfilled, and the link between the
  // two corners is walked twice and encloses nothing.
  const double xs[10] = {Xmin, Xmax, Xmax, Xmin, Xmin, Xmin + d, Xmin + d, Xmax - d, Xmax - d, Xmin + d};
  const double ys[10] = {Ymin, Ymin, Ymax, Ymax, Ymin, Ymin + d, Ymax - d, Ymax - d, Ymin + d, Ymin + d};
  Polygone_plein(dc, 8, 8, 10, xs, ys);
}

HFONT TFenetre_titre::Fonte_titre(HDC dc, const std::string& texte, std::int32_t largeur) {
  LOGFONTA description{};
  // A stock font can't be altered, so its description is copied and enlarged to create a new font.
  GetObjectA(GetStockObject(ANSI_VAR_FONT), sizeof description, &description);
  description.lfHeight *= 4;
  description.lfWidth *= 2;
  description.lfWeight = FW_BOLD;
  HFONT fonte = CreateFontIndirectA(&description);
  // A title too long for a small screen is written smaller rather than cut;
  // the width of a text does not shrink exactly with its height, hence the
  // few tries.
  for (int essai = 0; fonte && dc && essai < 8; ++essai) {
    HGDIOBJ avant = SelectObject(dc, fonte);
    SIZE taille{};
    const bool mesure = GetTextExtentPoint32A(dc, texte.c_str(), static_cast<int>(texte.size()), &taille);
    SelectObject(dc, avant);
    // Stops when the text fits, when it can't be measured, or when the height is down to 1 and
    // can't shrink further.
    if (!mesure || taille.cx <= largeur || std::abs(description.lfHeight) <= 1) break;
    // The extra 2 % helps the next try to fit despite rounding. A text 1000 wide for 500 gives
    // 0.49, and a height of -64 becomes -31.
    const double rapport = std::max(0.0, static_cast<double>(largeur)) / taille.cx * 0.98;
    const auto reduire = [rapport](LONG v) {
      const LONG r = static_cast<LONG>(std::floor(std::abs(v) * rapport));
      // The sign is kept because a negative lfHeight asks for a character height and a positive
      // one for a cell height. The size stays at least 1, since 0 would mean a default size.
      return (v < 0 ? -1 : 1) * std::max<LONG>(r, 1);
    };
    description.lfHeight = reduire(description.lfHeight);
    // A width of 0 lets Windows choose the proportions, so it must stay 0.
    if (description.lfWidth != 0) description.lfWidth = reduire(description.lfWidth);
    DeleteObject(fonte);
    fonte = CreateFontIndirectA(&description);
  }
  return fonte;
}

// ---------------------------------------------------------------- frame program

namespace {

struct Point_image {
  double x, y;
};

constexpr Point_image points_ossature[20] = {
    {0, 105.038},         {59.183, 164.221},    {6.0104, 96.9063},    {71.6264, 8.1317},    {77.6368, 0},
    {97.6428, 34.1482},   {392.3452, 213.0577}, {406.6456, 227.3581}, {428.939, 146.7245},  {414.6387, 132.4242},
    {436.0892, 153.8747}, {450.3895, 168.1751}, {400.6352, 235.4898}, {364.8843, 199.7389}, {370.8947, 191.6072},
    {385.195, 205.9076},  {420.6491, 124.2925}, {456.4, 160.0433},    {43.9738, 106.7592},  {430.2235, 161.8106},
};

struct Polygone_image {
  std::int32_t couleur;
  std::vector<int> sommets;  // point numbers from 1
};

// Drawn in this order, so a later polygon covers an earlier one where they overlap. The numbers
// must lie between 1 and 20.
const Polygone_image polygones_ossature[7] = {
    {4, {1, 14, 13, 2}},  {4, {4, 10, 9, 6}},   {12, {6, 9, 16, 15, 19}},
    {12, {5, 17, 10, 4}}, {12, {3, 15, 14, 1}}, {7, {17, 18, 12, 11, 7, 8, 13, 14, 15, 16, 9, 10}},
    {4, {11, 12, 20}},
};

// The largest x in points_ossature (point 18). It sets the scale, so it must follow any change to
// the table.
constexpr double plus_grand_x = 456.4;

}  // namespace

TFenetre_titre_ossature::TFenetre_titre_ossature() : TFenetre_titre(Message_numero(662)) {}

void TFenetre_titre_ossature::Peindre(HDC dc) {
  TFenetre_titre::Peindre(dc);
  const double l = Largeur_dessin;
  const double h = Hauteur_dessin;
  Echelle = (l - 40 * Facteur_ecran()) / plus_grand_x;
  // Written as a negation so that NaN is refused too; the scale is a divisor below.
  if (!(Echelle > 0)) return;
  Xmin = -20 * Hauteur_caractere();
  Xmax = Xmin + l / Echelle;
  // Centres the view on y = 120, near the middle of the points' 0 to 235.5 range. With h = 320 and
  // a scale of 0.846, the view runs from about -69 to 309.
  Ymin = 120 - h / (2 * Echelle);
  Ymax = Ymin + h / Echelle;
  for (const auto& p : polygones_ossature) {
    // No polygon in the table may have more vertices than sommets_polygone, as n is not checked
    // against it.
    double xs[sommets_polygone];
    double ys[sommets_polygone];
    std::int32_t n = 0;
    for (int s : p.sommets) {
      xs[n] = points_ossature[s - 1].x;
      ys[n] = points_ossature[s - 1].y;
      ++n;
    }
    Polygone_plein(dc, p.couleur, 14, n, xs, ys);
  }
}

void TApplication_titre::Creer_fenetre_principale() { fenetre_principale = new TFenetre_titre_ossature; }
