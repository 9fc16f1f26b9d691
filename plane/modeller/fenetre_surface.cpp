/*
 * Shows the section properties of a plane domain beside its drawing. The window keeps the
 * integrals it is given, together with the revision and the point and curve counts of its owner's
 * geometry. At each paint the drawing compares these with the present geometry and asks the window
 * to close if they differ. Otherwise it derives the properties again from the integrals, fits the
 * domain into the left part of the picture and writes the text lines on the right.
 */
#include "plane/modeller/fenetre_surface.h"

#include "plane/modeller/courbes.h"
#include "plane/modeller/fenetre_dao.h"
#include "plane/modeller/geometrie.h"
#include "plane/modeller/points_geometrie.h"

#include "foundation/menus.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

class TMenu_surface : public TMenu {
 public:
  explicit TMenu_surface(TWindowsObject* proprietaire_) : TMenu(proprietaire_, 0) { Ajouter_menu_fichier(); }
};

}  // namespace

TDessin_surface::TDessin_surface(TWindowsObject* parent_) : TFenetre_dessin(parent_, std::string(), 100, 100) {}

void TDessin_surface::Dimensionnement(TMessage_fenetre& message) {
  TFenetre_dessin::Dimensionnement(message);
  // The layout follows the size: the whole picture is drawn again.
  if (handle) InvalidateRect(handle, nullptr, TRUE);
}

void TDessin_surface::Peindre(HDC dc) {
  auto* f = dynamic_cast<TFenetre_surface*>(parent);
  if (!f || !f->Proprietaire) return;
  if (!f->Geometrie_inchangee()) {
    // Never freed inside its own paint: the close is posted.
    if (f->handle) PostMessageA(f->handle, WM_CLOSE, 0, 0);
    return;
  }
  // The layout depends on the size: nothing of an earlier picture stays.
  if (Outils_graphiques && dc) {
    RECT r{0, 0, Largeur_dessin, Hauteur_dessin};
    FillRect(dc, &r, Outils_graphiques->pinceau_fond);
  }
  const TGeometrie& g = *f->Proprietaire->Geometrie;
  const TProprietes_surface p = Proprietes_surface(f->Integrales, &g);
  // Without valid properties only the cleared background is left.
  if (!p.valides) return;
  const double fe = Facteur_ecran();
  const double W = Largeur_dessin, H = Hauteur_dessin;
  // Room for the domain in pixels: 60% of the width and 90% of the height, less a border. For W =
  // 1000, H = 500 and fe = 1 this gives 580 by 435; a very small window leaves none.
  const double a = 0.6 * W - 20 * fe, b = 0.9 * H - 15 * fe;
  if (a <= 0 || b <= 0) return;
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  g.Boite_englobante(xmin, ymin, xmax, ymax);
  // World units per pixel needed in each direction. The larger need sets the common scale k, in
  // pixels per unit, so the box fits both ways undistorted. A box flat in either direction is not
  // drawn.
  const double sx = (xmax - xmin) / a, sy = (ymax - ymin) / b;
  if (sx < 1e-12 || sy < 1e-12) return;
  const double k = 1 / std::max(sx, sy);
  // Puts the centre of the box at 0.3 W and 0.45 H from the lower-left corner, the middle of the
  // cell bounded by the two dividing lines below.
  const double x0 = (xmin + xmax) / 2 - 0.3 * W / k, y0 = (ymin + ymax) / 2 - 0.45 * H / k;
  Echelle = k;
  // What follows is given in world units, so the view is set first. It replaces any earlier view,
  // and its reference, at each paint.
  Xmin = x0, Ymin = y0, Xmax = x0 + W / k, Ymax = y0 + H / k;
  Xmin_ref = Xmin, Ymin_ref = Ymin, Xmax_ref = Xmax, Ymax_ref = Ymax, Echelle_ref = k;
  Trait(dc, 151, x0, y0, x0 + W / k, y0 + H / k);
  const double xv = x0 + 0.6 * W / k, yh = y0 + 0.9 * H / k;
  Segment(dc, 151, xv, y0, xv, y0 + H / k);
  Segment(dc, 151, x0, yh, xv, yh);

  g.courbes->Dessiner(*this, dc);
  g.Dessiner_axes(*this, dc);
  const double h = Hauteur_caractere();
  const double c = std::cos(p.theta), s = std::sin(p.theta);
  // Draws an axis 15 h to either side of the centroid, with its name just past the positive end.
  auto axe = [&](double ux, double uy, const char* nom) {
    Segment(dc, 123, p.xg - 15 * h * ux, p.yg - 15 * h * uy, p.xg + 15 * h * ux, p.yg + 15 * h * uy);
    Texte_entier(dc, 123, p.xg + 16 * h * ux, p.yg + 16 * h * uy, nom);
  };
  axe(c, s, "1");
  // Axis 2 is axis 1 turned by a quarter turn counter-clockwise.
  axe(-s, c, "2");
  Texte_entier(dc, 101, p.xg + h, p.yg + h, "G");
  // The central ellipse, dashed by drawing one chord out of two.
  const double r_travers = 25 * h, r_long = 25 * h * p.rg2 / p.rg1;
  auto point = [&](double t, double& x, double& y) {
    const double u = r_long * std::cos(t), v = r_travers * std::sin(t);
    // Turns the point from the principal axes to x and y, then moves it to the centroid.
    x = p.xg + u * c - v * s;
    y = p.yg + u * s + v * c;
  };
  for (std::int32_t i = 0; i < 80; i += 2) {
    double xa = 0, ya = 0, xb = 0, yb = 0;
    point(2 * std::numbers::pi * i / 80, xa, ya);
    point(2 * std::numbers::pi * (i + 1) / 80, xb, yb);
    Segment(dc, 121, xa, ya, xb, yb);
  }

  const std::vector<std::string> l = f->Lignes();
  // Eighteen rows share the height: the title and 16 lines take 17, and the last stands one row
  // above the bottom.
  const double pas = H / k / 18;
  const double xt = xv + h;
  for (std::size_t i = 0; i < l.size(); ++i)
    Texte_entier(dc, 101, xt, y0 + H / k - (static_cast<double>(i) + 1) * pas, l[i]);
}

TFenetre_surface::TFenetre_surface(TFenetre_dao* proprietaire, const TIntegrales_surface& integrales)
    : TFenetre_secondaire(proprietaire, Message_numero(1462),
                          static_cast<std::int32_t>(std::lround(200 * Facteur_ecran())),
                          static_cast<std::int32_t>(std::lround(150 * Facteur_ecran()))),
      Proprietaire(proprietaire),
      Integrales(integrales) {
  Dessin = new TDessin_surface(this);
  // The state that Geometrie_inchangee compares with. The owner must not be null, since it is read
  // here.
  Revision = proprietaire->Revision;
  Nombre_points = proprietaire->Geometrie->points->nombre;
  Nombre_courbes = proprietaire->Geometrie->courbes->nombre;
  auto m = std::make_unique<TMenu_surface>(this);
  HMENU h = m->handle;
  Attacher_menu(std::move(m), h);
}

bool TFenetre_surface::Geometrie_inchangee() const {
  const TGeometrie& g = *Proprietaire->Geometrie;
  return Proprietaire->Revision == Revision && g.points->nombre == Nombre_points && g.courbes->nombre == Nombre_courbes;
}

std::vector<std::string> TFenetre_surface::Lignes() const {
  // With no unit system there is nothing to format, and the column stays empty.
  if (!Unites) return {};
  return Lignes_proprietes_surface(Proprietes_surface(Integrales, Proprietaire->Geometrie.get()), *Unites);
}

void TFenetre_surface::Executer_commande(TMessage_fenetre& message) {
  if (LOWORD(message.WParam) == 142) {
    Fermer();
    return;
  }
  TFenetre_principale::Executer_commande(message);
}
