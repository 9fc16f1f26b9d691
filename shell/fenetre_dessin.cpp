// The drawing window itself: creation, world mapping, view, clipping,
// colour tables and the journal of one repaint.

#include "shell/fenetre_dessin.h"

#include "foundation/outils_graphiques.h"
#include "shell/decoupage.h"
#include "shell/journal_dessin.h"

#include <cmath>

namespace {

// Falls back to 1 when Outils_graphiques is null, so a pixel then counts as square. It only scales
// heights: widths go through Echelle alone.
double Aspect() { return Outils_graphiques ? Outils_graphiques->facteur_aspect : 1.0; }

// Converting a double outside the int32 range is undefined, so the value is held within plus or
// minus 1e9 first. NaN needs its own test because it fails both comparisons.
std::int32_t Pixel_borne(double p) {
  if (std::isnan(p)) p = -1e9;
  if (p > 1e9) p = 1e9;
  if (p < -1e9) p = -1e9;
  // Rounded to the nearest, ties to even, as nearbyint does, without its
  // library call (every point of a drawing comes here): below 2^51 adding
  // and taking off 1.5 x 2^52 leaves the rounded value.
  constexpr double decalage = 6755399441055744.0;
  // 2.5 gives 2 and 3.5 gives 4. The two operations must stay in this order: a build that lets the
  // compiler reassociate floating-point sums would cancel them and leave plain truncation.
  return static_cast<std::int32_t>((p + decalage) - decalage);
}

}  // namespace

TFenetre_dessin::TFenetre_dessin(TWindowsObject* parent_, const std::string& titre_, std::int32_t largeur_,
                                 std::int32_t hauteur_)
    : TWindow(parent_, titre_), Repere(std::make_unique<TRepere>()) {
  style = WS_CHILD | WS_VISIBLE;
  x = 0;
  largeur = largeur_;
  hauteur = hauteur_;
  Largeur_dessin = largeur_;
  Hauteur_dessin = hauteur_;
  // Needs Largeur_dessin and Hauteur_dessin, set just above, because the reference view is
  // computed from them.
  Initialiser_echelle();
}

TFenetre_dessin::~TFenetre_dessin() {
  Liberer_region();
  if (contours.fine) DeleteObject(contours.fine);
  if (contours.epaisse) DeleteObject(contours.epaisse);
}

void TFenetre_dessin::Remplir_classe(WNDCLASSA& classe) {
  TWindow::Remplir_classe(classe);
  if (Outils_graphiques && Outils_graphiques->pinceau_fond) classe.hbrBackground = Outils_graphiques->pinceau_fond;
}

// A left click ends here in the virtual Clic and does not reach TWindow; other messages go on to
// the base class.
void TFenetre_dessin::Traiter_message(TMessage_fenetre& m) {
  if (m.Message == WM_LBUTTONDOWN) {
    Clic(m);
    return;
  }
  TWindow::Traiter_message(m);
}

void TFenetre_dessin::Dimensionnement(TMessage_fenetre& m) {
  TWindow::Dimensionnement(m);
  const std::int32_t l = LOWORD(m.LParam);
  const std::int32_t h = HIWORD(m.LParam);
  // A minimised or empty window keeps its last size and view, so no later computation works with a
  // zero width or height.
  if (m.WParam == SIZE_MINIMIZED || l <= 0 || h <= 0) return;
  Largeur_dessin = l;
  Hauteur_dessin = h;
  // Xmin and Ymax stay put and the opposite edges move. With Echelle 2, aspect 1, Xmin 0 and Ymax
  // 200, a size of 800 x 600 gives Xmax 400 and Ymin -100.
  Xmax = Xmin + Largeur_dessin / Echelle;
  Ymin = Ymax - Hauteur_dessin / Echelle / Aspect();
}

void TFenetre_dessin::Changer_mode(std::int32_t m) {
  if (Fenetre_outils) Fenetre_outils->Cacher();
  const std::int32_t ancien = Mode;
  Mode_precedent = Mode;
  Mode = m;
  // Choosing the current mode again hides the tool window and sets Mode_precedent to that same
  // mode, but causes no repaint.
  if (m != ancien) Mettre_a_jour();
}

// ---------------------------------------------------------------- mapping

void TFenetre_dessin::Vers_ecran(double x_, double y_, std::int32_t& px, std::int32_t& py) {
  px = Pixel_borne((x_ + Decalage_x - Xmin) * Echelle);
  // World y grows upwards and pixel y downwards, hence the subtraction from Ymax. With Ymax 100,
  // Echelle 2, aspect 1 and no shift, y 90 falls on pixel row 20.
  py = Pixel_borne((Ymax - y_ - Decalage_y) * Echelle * Aspect());
}

void TFenetre_dessin::Vers_monde(std::int32_t px, std::int32_t py, double& x_, double& y_) const {
  x_ = px / Echelle + Xmin;
  y_ = Ymax - (py / Echelle) / Aspect();
}

double TFenetre_dessin::Hauteur_caractere() const { return Facteur_ecran() / Echelle; }

double TFenetre_dessin::Longueur_monde(double t) const { return Facteur_ecran() * t / Echelle; }

// ---------------------------------------------------------------- view

void TFenetre_dessin::Initialiser_echelle() {
  Echelle_ref = 1;
  Xmin_ref = 0;
  Ymin_ref = 0;
  Xmax_ref = Largeur_dessin;
  // Divided by the aspect so that the height fills the window once Vers_ecran multiplies by it:
  // 480 pixels at aspect 1.2 make 400 units.
  Ymax_ref = Hauteur_dessin / Aspect();
  Vue_initiale();
}

void TFenetre_dessin::Vue_initiale() {
  Echelle = Echelle_ref;
  Xmin = Xmin_ref;
  Ymin = Ymin_ref;
  Xmax = Xmax_ref;
  Ymax = Ymax_ref;
  // The window may have been resized since the reference was taken.
  if (Largeur_dessin > 0 && Hauteur_dessin > 0 && Echelle > 0) {
    Xmax = Xmin + Largeur_dessin / Echelle;
    Ymin = Ymax - Hauteur_dessin / Echelle / Aspect();
  }
}

void TFenetre_dessin::Cadrer(double x1, double y1, double x2, double y2) {
  // A rejected rectangle must leave the view untouched, so both tests come before the first
  // assignment.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  if (std::fabs(x2 - x1) <= 1e-7 || std::fabs(y2 - y1) <= 1e-7) return;
  Xmin = x1;
  Ymin = y1;
  Xmax = x2;
  Ymax = y2;
  const double kx = Largeur_dessin / std::fabs(x2 - x1);
  const double ky = Hauteur_dessin / std::fabs(y2 - y1);
  // The smaller scale wins so that the whole rectangle fits, and the other axis is centred. A 600
  // x 300 window framing (0, 0) to (100, 100) has kx 6 and ky 3: Echelle becomes 3, Xmin -50 and
  // Xmax 150.
  if (kx >= ky) {
    Echelle = ky > 1e7 ? 1e7 : ky;
    // Xmax still holds x2 here; it may be recomputed only after this line has used it.
    Xmin = Xmin - (Largeur_dessin / Echelle - Xmax + Xmin) / 2;
  } else {
    Echelle = kx > 1e7 ? 1e7 : kx;
    Ymin = Ymin - (Hauteur_dessin / Echelle - Ymax + Ymin) / 2;
  }
  Xmax = Largeur_dessin / Echelle + Xmin;
  Ymax = Hauteur_dessin / Echelle + Ymin;
}

// ---------------------------------------------------------------- clipping

std::int32_t TFenetre_dessin::Code_region(double x_, double y_) const {
  return Code_region_rectangle(x_, y_, Xmin, Ymin, Xmax, Ymax);
}

// The ends are changed in place, so callers must draw with the values they get back.
bool TFenetre_dessin::Couper_segment(double& x1, double& y1, double& x2, double& y2) const {
  return Couper_segment_rectangle(x1, y1, x2, y2, Xmin, Ymin, Xmax, Ymax);
}

void TFenetre_dessin::Limiter(HDC dc, double x1, double y1, double x2, double y2) {
  std::int32_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  Vers_ecran(x1, y1, px1, py1);
  Vers_ecran(x2, y2, px2, py2);
  // A second call would otherwise leak the first region.
  Liberer_region();
  Region_coupe = CreateRectRgn(px1, py1, px2, py2);
  // GDI clips with a copy of the region, so Region_coupe stays owned by this window and must still
  // be deleted.
  if (dc && Region_coupe) SelectClipRgn(dc, Region_coupe);
  if (Journal_ouvert) Journal.Ecrire_ligne(Record_rectangle(x1, y1, x2, y2));
}

// Resetting the handle makes a second call harmless; Limiter and the destructors rely on it.
void TFenetre_dessin::Liberer_region() {
  if (Region_coupe) DeleteObject(Region_coupe);
  Region_coupe = nullptr;
}

// ---------------------------------------------------------------- colours

void TFenetre_dessin::Palette(std::int32_t (&t)[10]) const {
  static constexpr std::int32_t couleurs[10] = {9, 19, 11, 18, 10, 17, 14, 20, 16, 12};
  const bool couleur = !Niveaux_de_gris && Outils_graphiques && Outils_graphiques->isovaleurs;
  // Without colour the ten entries are the consecutive indices 21 to 30: entry 3 is 18 in colour
  // and 24 in grey.
  for (int i = 0; i < 10; ++i) t[i] = couleur ? couleurs[i] : 21 + i;
}

void TFenetre_dessin::Couleurs_bandes(std::int32_t (&t)[6]) const {
  static constexpr std::int32_t couleurs[6] = {1, 9, 10, 14, 20, 12};
  static constexpr std::int32_t gris[6] = {22, 24, 26, 28, 29, 30};
  const bool couleur = !Niveaux_de_gris && Outils_graphiques && Outils_graphiques->isovaleurs;
  for (int i = 0; i < 6; ++i) t[i] = couleur ? couleurs[i] : gris[i];
}

// ---------------------------------------------------------------- journal

bool TFenetre_dessin::Exporter(const std::string& nom) {
  if (!Journal.Creer_temporaire(nom)) return false;
  // Primitives record only while this flag is set, so it is raised before the header and the
  // repaint, and lowered once the file is closed.
  Journal_ouvert = true;
  // The view has to be the first record: the printer's Rejouer refuses a journal that starts with
  // anything else.
  Ecrire_entete_journal();
  Mettre_a_jour();
  Journal.Fermer();
  Journal_ouvert = false;
  return true;
}

// Both x limits come before the y limits, the order in which Rejouer reads them back.
void TFenetre_dessin::Ecrire_entete_journal() { Journal.Ecrire_ligne(Record_vue(Xmin, Xmax, Ymin, Ymax)); }
