// The isoparametric map of one element and the Jacobian window.

#include "plane/modeller/fenetre_jacobien.h"

#include "plane/modeller/geometrie.h"

#include "foundation/geometrie_plane.h"
#include "foundation/menus.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "model/structure/element_fini.h"
#include "model/maillage/elements_maillage.h"
#include "model/maillage/maillage.h"

#include <algorithm>
#include <cmath>

namespace {

// Maps the element to drawing coordinates. (xmin, ymax), the top-left corner of the node box,
// lands at (gauche + m, haut - m), m being the margin and k the one scale used in both directions.
// E is held by reference, so a Carte must not outlive its element.
struct Carte {
  const TElement_plan& E;
  double xmin, ymax, k, gauche, haut, m;

  void Ecran(double x, double y, double& X, double& Y) const {
    X = gauche + m + (x - xmin) * k;
    Y = haut - m - (ymax - y) * k;
  }
  // The drawing position of the reference point (xi, eta).
  void Point(double xi, double eta, double& X, double& Y) const {
    // The real position is the sum of the node coordinates weighted by the shape functions at (xi,
    // eta), so curved sides come out curved once they are sampled in short pieces.
    Valeurs_nodales N = {};
    E.Fonctions_de_forme(N, xi, eta);
    double x = 0, y = 0;
    for (std::int32_t i = 0; i < E.nombre_de_noeuds; ++i) {
      x += N[i] * E.x[i];
      y += N[i] * E.y[i];
    }
    Ecran(x, y, X, Y);
  }
};

// Types 10 and 11 use the reference triangle, with xi and eta from 0 to 1 and xi + eta at most 1;
// other types are drawn on the square from -1 to 1.
bool Triangle(const TElement_plan& E) { return E.type_element == 10 || E.type_element == 11; }

// A short step from p to q along the outline, at or close to a node. Its image gives the local
// direction of the side, from which the node number is pushed outwards.
struct Repere_noeud {
  double pxi, peta, qxi, qeta;
};

// The reference points before and at each node, in node order.
std::vector<Repere_noeud> Reperes(const TElement_plan& E, double s) {
  // The first node is the corner (s, s), shared by both reference shapes. Here p is the node
  // itself and q lies 0.05 further along the first side.
  std::vector<Repere_noeud> r{{s, s, s + 0.05, s}};
  switch (E.type_element) {
    case 10: r.insert(r.end(), {{0, 0, 1, 0}, {0, 1, 0, 0.95}}); break;
    case 11:
      r.insert(r.end(),
               {{0.45, 0, 0.5, 0}, {0.98, 0, 1, 0}, {0.55, 0.45, 0.5, 0.5}, {0, 1, 0, 0.95}, {0, 0.55, 0, 0.5}});
      break;
    case 12: r.insert(r.end(), {{0.95, -1, 1, -1}, {1, 0.95, 1, 1}, {-1, 1, -1, 0.95}}); break;
    default:
      // Corners and mid-sides alternate counter-clockwise from (0, -1), which makes 8 entries with
      // the first corner.
      r.insert(r.end(), {{0, -1, 0.05, -1},
                         {0.95, -1, 1, -1},
                         {1, 0.05, 1, 0.1},
                         {1, 0.95, 1, 1},
                         {0.1, 1, 0.05, 1},
                         {-1, 1, -1, 0.95},
                         {-1, 0.05, -1, 0}});
      break;
  }
  return r;
}

}  // namespace

void Dessiner_isovaleurs_element(TFenetre_dessin& f, HDC dc, const TElement_plan& E, double S, double haut,
                                 double gauche) {
  // The window's bounds are changed even when the element is too flat to draw, so a caller that
  // needs them must save them first.
  f.Xmax = gauche + S;
  f.Ymin = haut - S;
  double xmin = 1e10, xmax = -1e10, ymin = 1e10, ymax = -1e10;
  for (std::int32_t i = 0; i < E.nombre_de_noeuds; ++i) {
    xmin = std::min(xmin, E.x[i]);
    xmax = std::max(xmax, E.x[i]);
    ymin = std::min(ymin, E.y[i]);
    ymax = std::max(ymax, E.y[i]);
  }
  const double dx = xmax - xmin, dy = ymax - ymin;
  // A flat element would give a useless scale. With no node at all, dx is -2e10 and the function
  // returns here too.
  if (dx < 1e-10 || dy < 1e-10) return;
  const double h = f.Hauteur_caractere();
  const double m = 17 * h;
  // The larger dimension fills what the two margins leave: with S = 80 h, that is 80 h - 34 h = 46
  // h.
  const Carte c{E, xmin, ymax, (S - 2 * m) / std::max(dx, dy), gauche, haut, m};
  const bool tri = Triangle(E);
  // Both shapes are cut into ten steps: 0 to 1 by 0.1, or -1 to 1 by 0.2.
  const double s = tri ? 0 : -1, pas = tri ? 0.1 : 0.2;
  // The line that carries the arrow: the side at 0 for a triangle, the middle line for a square,
  // since -1 + 5 * 0.2 = 0.
  const std::int32_t fleche = tri ? 0 : 5;
  // Extends the last piece of a line by 8 h in its own direction and sets the letter beyond the
  // tip, shifted back by half its width and height to centre it.
  auto fleche_et_lettre = [&](double xa, double ya, double xb, double yb, const char* lettre) {
    double ux = 0, uy = 0;
    if (!Normer_vecteur(ux, uy, xb - xa, yb - ya)) return;
    const double xe = xb + 8 * h * ux, ye = yb + 8 * h * uy;
    f.Cote_simple(dc, 141, xb, yb, xe, ye);
    const double d = uy > 0 ? 10 * h : 13 * h;
    const double ht = f.Hauteur_texte();
    f.Texte(dc, 151, xe + d * ux - 0.3 * ht, ye + d * uy - 0.5 * ht, 0, ht, 0.6 * ht, lettre);
  };
  // Family 1 holds xi and lets eta run; family 2 holds eta and lets xi run.
  for (std::int32_t famille = 1; famille <= 2; ++famille) {
    for (std::int32_t i = 0; i <= 9; ++i) {
      // In a triangle the lines stop on the slanted side: for i = 3, fixe is 0.3 and 7 steps lead
      // to 0.7, whose sum is 1.
      const std::int32_t ni = tri ? 10 - i : 10;
      const double fixe = s + i * pas;
      double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
      for (std::int32_t j = 1; j <= ni; ++j) {
        const double a = s + (j - 1) * pas, b = s + j * pas;
        if (famille == 1) {
          c.Point(fixe, a, X0, Y0);
          c.Point(fixe, b, X1, Y1);
        } else {
          c.Point(a, fixe, X0, Y0);
          c.Point(b, fixe, X1, Y1);
        }
        f.Segment(dc, 144, X0, Y0, X1, Y1);
        if (i == fleche && j == 10) fleche_et_lettre(X0, Y0, X1, Y1, famille == 1 ? "h" : "x");
      }
      // Joins the end of this line to the end of the next, which draws the side eta = 1 of the
      // square or the slanted side of the triangle. For i = 3 in a triangle the piece runs from
      // (0.3, 0.7) to (0.4, 0.6).
      if (famille == 1) {
        double X2, Y2;
        if (tri) c.Point(s + (i + 1) * pas, s + (ni - 1) * pas, X2, Y2);
        else c.Point(s + (i + 1) * pas, 1, X2, Y2);
        f.Segment(dc, 144, X1, Y1, X2, Y2);
      }
    }
    // The loop above stops at xi = 0.8 in a square, so the side xi = 1 is drawn apart.
    if (famille == 1 && !tri)
      for (std::int32_t j = 1; j <= 10; ++j) {
        double X0, Y0, X1, Y1;
        c.Point(1, -1 + (j - 1) * pas, X0, Y0);
        c.Point(1, -1 + j * pas, X1, Y1);
        f.Segment(dc, 144, X0, Y0, X1, Y1);
      }
  }
  for (std::int32_t i = 0; i < E.nombre_de_noeuds; ++i) {
    double X, Y;
    c.Ecran(E.x[i], E.y[i], X, Y);
    f.Rectangle_plein(dc, 12, 12, X - 1.2 * h, Y - 1.2 * h, X + 1.2 * h, Y + 1.2 * h);
  }
  const std::vector<Repere_noeud> reperes = Reperes(E, s);
  // Type 14 has only its first 8 nodes numbered. The bound by the table's size keeps the index
  // below within reperes.
  const std::int32_t numerotes =
      std::min<std::int32_t>(E.type_element == 14 ? 8 : E.nombre_de_noeuds, static_cast<std::int32_t>(reperes.size()));
  for (std::int32_t i = 0; i < numerotes; ++i) {
    const Repere_noeud& r = reperes[static_cast<std::size_t>(i)];
    double XP, YP, XQ, YQ;
    c.Point(r.pxi, r.peta, XP, YP);
    c.Point(r.qxi, r.qeta, XQ, YQ);
    double ux = 0, uy = 0;
    if (!Normer_vecteur(ux, uy, XQ - XP, YQ - YP)) continue;
    // Out of the counter-clockwise element: the normal on the right.
    const double nx = uy, ny = -ux;
    // Quarters 1 and 2 are rounded angles from 90 to 269 degrees. There the text is moved left by
    // its estimated width, so that it ends beside the node instead of running over the element.
    const std::int32_t quart = static_cast<std::int32_t>(std::lround(Degres(Angle_polaire(nx, ny)))) / 90;
    const std::string t = std::to_string(E.noeuds[i]);
    const double ht = f.Hauteur_texte();
    const double largeur = 0.6 * ht * static_cast<double>(t.size());
    double X = XQ + 5 * h * nx, Y = YQ + 5 * h * ny - 0.5 * ht;
    if (quart == 1 || quart == 2) X -= largeur;
    f.Texte(dc, 151, X, Y, 0, ht, 0.6 * ht, t);
  }
}

// ---------------------------------------------------------------- window

TDessin_jacobien::TDessin_jacobien(TWindowsObject* parent_, std::int32_t numero)
    : TFenetre_dessin(parent_, std::string(), 100, 100), Element(std::make_unique<TElement_plan>()), Numero(numero) {
  // The element is read once, here. A number outside the mesh leaves it as constructed, and
  // Peindre checks the number again before drawing.
  if (Maillage_dao && numero >= 1 && numero <= Maillage_dao->elements->nombre)
    Maillage_dao->elements->Vers_element_plan(numero, *Element);
}

// Defined here because the header only declares TElement_plan, and unique_ptr needs the complete
// type to delete it.
TDessin_jacobien::~TDessin_jacobien() = default;

void TDessin_jacobien::Peindre(HDC dc) {
  auto* f = dynamic_cast<TFenetre_jacobien*>(parent);
  if (f && !f->Element_present()) {
    // Never freed inside its own paint: the close is posted.
    if (f->handle) PostMessageA(f->handle, WM_CLOSE, 0, 0);
    return;
  }
  // The drawing function shrinks Xmax and Ymin to its square, so both are put back after it.
  const double xmax = Xmax, ymin = Ymin;
  Dessiner_isovaleurs_element(*this, dc, *Element, 80 * Hauteur_caractere(), Ymax, Xmin);
  Xmax = xmax;
  Ymin = ymin;
}

namespace {

class TMenu_jacobien : public TMenu {
 public:
  explicit TMenu_jacobien(TWindowsObject* proprietaire_) : TMenu(proprietaire_, 1) { Ajouter_menu_fichier(); }
};

}  // namespace

TFenetre_jacobien::TFenetre_jacobien(TWindowsObject* createur, std::int32_t numero)
    : TFenetre_secondaire(
          createur, Couper(Message_numero(763) + " " + std::to_string(numero) + " : " + Message_numero(1737), 80),
          static_cast<std::int32_t>(200 * Facteur_ecran()), static_cast<std::int32_t>(150 * Facteur_ecran())),
      Createur(createur),
      Numero(numero) {
  auto m = std::make_unique<TMenu_jacobien>(this);
  // The handle is read before the move, which leaves m empty.
  HMENU h = m->handle;
  Attacher_menu(std::move(m), h);
  Dessin_jacobien = new TDessin_jacobien(this, numero);
  Dessin = Dessin_jacobien;
}

bool TFenetre_jacobien::Element_present() const {
  // The test is on the number alone: element 12 counts as present while the mesh holds at least 12
  // elements.
  return Maillage_dao && Numero >= 1 && Numero <= Maillage_dao->elements->nombre;
}

void TFenetre_jacobien::Executer_commande(TMessage_fenetre& message) {
  // Command 142 closes this window only; other commands go on to the main window's handling.
  if (LOWORD(message.WParam) == 142) {
    Fermer();
    return;
  }
  TFenetre_principale::Executer_commande(message);
}
