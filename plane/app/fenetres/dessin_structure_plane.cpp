// Painting of the plane model's drawing window by mode.

#include "plane/app/fenetres/dessin_structure_plane.h"

#include "foundation/geometrie_plane.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/maillage/contours_maillage.h"
#include "model/maillage/coupe_maillage.h"
#include "model/maillage/grandeur_elements.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "shell/metafichier.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// Paints a finite-element mesh and its results, the picture chosen by the current mode: mesh,
// attributes, iso-values, vectors, energies or a cut. Peindre is the entry. The iso-value path
// opens the element quantity, may shift the nodes into a deformed shape, lays out the frame, then
// passes visible sub-triangles to a band-filling or line-cutting routine. The vector pictures read
// the nodal results twice, first for the largest value in view, which fixes the scale, then to
// draw. The view bounds and scale are shared state, so the iso-value frame has to be set before
// anything is placed in it.
const std::int32_t classes_energie[10] = {1, 9, 2, 3, 5, 13, 11, 10, 14, 12};
// Indexed by level number less one by the legend, the lines and the numbers written on them, which
// keeps the three in the same colour.
const std::int32_t plumes_isolignes[10] = {71, 91, 21, 101, 151, 111, 131, 41, 121, 141};

}  // namespace

// Saves the nodes to their file and keeps the outcome in garde. An instance must live for as long
// as the node coordinates are altered.
TDessin_structure_plane::Noeuds_gardes::Noeuds_gardes(TNoeuds* n) : noeuds(n), garde(n->Ecrire_fichier()) {}

TDessin_structure_plane::Noeuds_gardes::~Noeuds_gardes() {
  // Only a save that succeeded is read back; otherwise the file might hold something other than
  // these nodes.
  if (garde) noeuds->Lire_fichier();
}

// Noeuds and Elements are plain pointers into objects the structure owns, so the structure and
// both objects must outlive this window's use of them.
TDessin_structure_plane::TDessin_structure_plane(TWindowsObject* parent, TStructure_plane* structure)
    : TFenetre_dessin(parent, std::string(), 100, 100),
      Structure(structure),
      Noeuds(structure->noeuds.get()),
      Elements(structure->elements.get()) {
  Changer_mode(1);
  Echelle_initiale();
}

TDessin_structure_plane::~TDessin_structure_plane() = default;

// A model without nodes has no bounding box to fit, so it falls back on the base class's scale.
void TDessin_structure_plane::Echelle_initiale() {
  if (Noeuds->Nombre_total() > 0) Noeuds->Boite_englobante(*this, 40, Largeur_dessin, Hauteur_dessin);
  else TFenetre_dessin::Echelle_initiale();
}

void TDessin_structure_plane::Points_a_mailler(HDC dc) {
  const double h = Hauteur_caractere();
  for (std::int32_t i = 1; i <= Structure->Points_a_mailler->nombre; ++i) {
    const TPoint_a_mailler* p = Structure->Points_a_mailler->Point(i);
    Croix(dc, 151, p->x, p->y, h);
  }
}

// Dispatches on Mode; a mode without a case paints nothing. Some routines serve two modes and read
// Mode again themselves, so a new case sharing one of them needs a look inside it too.
void TDessin_structure_plane::Peindre(HDC dc) {
  // The cut lives only as long as its own mode: painting in another mode discards it, and
  // Dessiner_coupe then draws nothing until a new one is set.
  if (Mode != 25) Coupe.reset();
  switch (Mode) {
    case 1: Elements->Dessiner(*this, dc); break;
    case 2: Elements->Dessiner_reduits(*this, dc); break;
    case 3: Elements->Dessiner_contours(*this, dc); break;
    case 4: Elements->Remplir_reduits(*this, dc); break;
    case 5:
      Elements->Dessiner(*this, dc);
      Elements->Dessiner_numeros(*this, 15);
      Noeuds->Dessiner_numeros(*this, 15);
      break;
    case 6:
      Elements->Dessiner(*this, dc);
      Elements->Dessiner_numeros(*this, 15);
      break;
    case 7:
      Elements->Dessiner(*this, dc);
      Noeuds->Dessiner_numeros(*this, 15);
      break;
    case 10:
    case 11:
      Elements->Dessiner_attributs(*this, dc, Mode == 10 ? 1 : 2);
      Structure->limites_des_zones->Dessiner_toutes(*this, dc, 1);
      break;
    case 14: Structure->Masses->Dessiner(*Structure, *this, dc); break;
    case 15:
      Structure->contours->Dessiner(*this, dc, 151);
      Noeuds->Dessiner_tous(*this, dc);
      Points_a_mailler(dc);
      break;
    case 20: Dessiner_isovaleurs(dc); break;
    case 24:
      Dessiner_contraintes_principales(dc);
      Points_a_mailler(dc);
      break;
    case 25: Dessiner_coupe(dc); break;
    case 27:
      Dessiner_flux(dc);
      Points_a_mailler(dc);
      break;
    case 29:
    case 30: Dessiner_energies(dc); break;
    case 80: Dessiner_cisaillements_section(dc); break;
    default: break;
  }
}

// ---------------------------------------------------------------- iso-values

void TDessin_structure_plane::Deformer_maillage() {
  // Moves the nodes themselves, not copies, so the caller has to hold a Noeuds_gardes before
  // calling.
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  TGraphe_resultats u1(R.Nombre_noeuds), u2(R.Nombre_noeuds);
  R.Graphe_grandeur(368, u1);
  R.Graphe_grandeur(369, u2);
  double m = std::max(u1.maximum_absolu, u2.maximum_absolu);
  // A field of practically zero displacement would make the factor below blow up; with 1 the nodes
  // stay where they are.
  if (m <= 1e-10) m = 1;
  // The largest component is drawn 6 * Facteur_ecran() long at the reference scale, whatever its
  // real size. If m is 0.002, a node displaced by 0.001 moves half that length.
  const double A = 6 * Facteur_ecran() / (Echelle_ref * m);
  // The display unit cancels out: only u / m matters.
  const std::int32_t n = std::min(R.Nombre_noeuds, Noeuds->Nombre_total());
  for (std::int32_t i = 1; i <= n; ++i) {
    TNoeud* noeud = Noeuds->Noeud(i);
    noeud->Definir_coordonnees(noeud->x + A * u1.Valeur(i), noeud->y + A * u2.Valeur(i));
  }
}

// The quantity stays open from before the layout until after the drawing, because the legend width
// needs its bounds and the triangles need its values. An unlisted representation gets the frame
// alone.
void TDessin_structure_plane::Dessiner_isovaleurs(HDC dc) {
  TGrandeur_elements& E = *Structure->grandeurs;
  E.Ouvrir();
  // Declared outside the block so that it lasts until the function returns: the drawing sees the
  // displaced nodes, and the destructor then restores the original ones.
  std::unique_ptr<Noeuds_gardes> sauvegarde;
  if (Representation == plages_deformees) {
    sauvegarde = std::make_unique<Noeuds_gardes>(Noeuds);
    Deformer_maillage();
  }
  // Comes after the deformation so that the fit measures the displaced nodes and the deformed
  // shape stays inside the frame.
  const Cadre c = Cadre_isovaleurs(dc);
  if (Representation == plages || Representation == plages_deformees) Dessiner_plages(dc, c);
  else if (Representation == isolignes) Dessiner_isolignes(dc, c);
  E.Fermer();
}

// Splits the window into the drawing, a title strip below and a legend strip on the right, and
// returns the strip edges and character size in model units for the routines that fill them.
TDessin_structure_plane::Cadre TDessin_structure_plane::Cadre_isovaleurs(HDC dc) {
  const double F = Facteur_ecran();
  // The legend strip as wide as its longest text needs, never narrower than
  // the usual strip.
  const double B = 6 * F, R = std::max(42.12 * F, Largeur_legende(1.8 * F));
  // What remains for the drawing once both strips and a margin of 10 * F on each side are taken
  // off.
  const double W = Largeur_dessin - R - 20 * F, H = Hauteur_dessin - B - 20 * F;
  // The view is fitted only on arrival in the mode; later paints keep the zoom and position in
  // force.
  if (Mode != Mode_precedent) {
    // Bounds start reversed. If no node is visible xmax stays below xmin, and the test further
    // down leaves the view alone.
    double xmin = 1e16, xmax = -1e16, ymin = 1e16, ymax = -1e16;
    for (std::int32_t i = 1; i <= Noeuds->Nombre_total(); ++i) {
      const TNoeud* n = Noeuds->Noeud(i);
      if (!n->Visible()) continue;
      xmin = std::min(xmin, n->x), xmax = std::max(xmax, n->x);
      ymin = std::min(ymin, n->y), ymax = std::max(ymax, n->y);
    }
    // Nodes lying on one horizontal or vertical line give a zero extent, which must not become a
    // divisor.
    const double dx = std::max(xmax - xmin, 1e-12), dy = std::max(ymax - ymin, 1e-12);
    if (xmax >= xmin && W > 0 && H > 0) {
      const double s = std::min(W / dx, H / dy);
      // The slack in the looser direction is shared between both sides. With W = 200, H = 100, F =
      // 1 and a 10 by 10 model, s = 10 and W / s = 20, so the left edge is 5 of slack plus 1 of
      // margin before xmin.
      Xmin_ref = xmin - (W / s - dx) / 2 - 10 * F / s;
      Ymax_ref = ymax + (H / s - dy) / 2 + 10 * F / s;
      // Taken over the full window width, so the legend strip falls to the right of the fitted
      // model rather than over it.
      Xmax_ref = Xmin_ref + Largeur_dessin / s;
      Ymin_ref = Ymax_ref - Hauteur_dessin / s;
      Echelle_ref = s;
      Vue_initiale();
    }
    Mode_precedent = 20;
  }
  Cadre c;
  // Dividing by the current scale keeps the lettering at a constant size on screen at any zoom.
  c.h = 3 * F / Echelle;
  c.w = 0.6 * c.h;
  // Both strips are measured from the current view's edges, so they stay against the window's
  // border when the model is zoomed. This has to follow the fit, which changes those edges.
  c.xl = Xmax - R / Echelle;
  c.yb = Ymin + B / Echelle;
  Trait(dc, 151, Xmin, Ymin, Xmax, Ymax);
  Segment(dc, 151, Xmin, c.yb, c.xl, c.yb);
  Segment(dc, 151, c.xl, Ymin, c.xl, Ymax);
  const TGrandeur_elements& E = *Structure->grandeurs;
  Texte(dc, 151, c.xl + 7 * c.w, Ymax - 2 * c.h, 0, c.h, c.w, E.unite);
  Texte(dc, 151, Xmin + c.w, Ymin + 0.5 * c.h, 0, c.h, c.w, E.titre);
  return c;
}

// Gives the eleven bounds of ten equal bands: from 0 to 50 they are 0, 5, 10 and so on up to 50.
void TDessin_structure_plane::Niveaux_plages(double minimum, double maximum, double (&L)[11]) {
  for (int i = 0; i < 11; ++i) L[i] = minimum + i * (maximum - minimum) / 10;
}

// Returns true, with the value to show, when the spread is negligible against the largest of both
// bounds and the model's own scale for this quantity. Bounds 99.9999999 and 100 differ by 1e-7,
// under the 1e-6 allowed, so the field counts as uniform. When it returns false, valeur is left
// untouched.
bool TDessin_structure_plane::Champ_uniforme(double& valeur) {
  // Far above the round-off of a solution, far below any spread a legend
  // of a few digits could show.
  constexpr double precision = 1e-8;
  const TGrandeur_elements& E = *Structure->grandeurs;
  const double reference =
      Structure->Resultats_nodaux ? Structure->Resultats_nodaux->Echelle_modele(E.code_grandeur) : 0.0;
  const double taille = std::max({std::fabs(E.minimum), std::fabs(E.maximum), reference});
  if (E.maximum - E.minimum > precision * taille) return false;
  // A maximum below the minimum also lands here, since its spread is negative; such a field is
  // shown as 0 instead of the mean of meaningless bounds.
  valeur = E.maximum >= E.minimum ? 0.5 * (E.minimum + E.maximum) : 0.0;
  // A mean that is itself round-off beside the model's scale is written as a plain zero.
  if (std::fabs(valeur) <= precision * reference) valeur = 0;
  return true;
}

// Replaces the whole scale by a single value. A negative couleur leaves out the swatch, as the
// line picture needs, having no fill to explain.
void TDessin_structure_plane::Legende_uniforme(HDC dc, const Cadre& c, double valeur, std::int32_t couleur) {
  const TGrandeur_elements& E = *Structure->grandeurs;
  const double x1 = c.xl + c.w, x2 = x1 + 4 * c.w;
  const double pas = Structure->Type_de_probleme == 11 ? 2 * c.h : 3 * c.h;
  // The same place as the first swatch of the full band legend.
  const double y = Ymax - 2 * c.h - pas;
  if (couleur >= 0) {
    Rectangle_plein(dc, couleur, 15, x1, y - pas, x2, y);
    Trait(dc, 151, x1, y - pas, x2, y);
  }
  Texte(dc, 151, c.xl + 8 * c.w, y - 0.5 * pas - 0.5 * c.h, 0, c.h, c.w, Format_reel(E.largeur, E.decimales, valeur));
  Texte(dc, 151, c.xl + c.w, y - pas - 4 * c.h, 0, c.h, c.w, Message_numero(6101));
  if (Structure->Type_de_probleme == 11) Ecrire_efforts_section(dc, c);
}

// Writes the legend first, then clips to the drawing area, fills, and traces the contours last so
// that the fills do not cover them.
void TDessin_structure_plane::Dessiner_plages(HDC dc, const Cadre& c) {
  const TGrandeur_elements& E = *Structure->grandeurs;
  if (double valeur = 0; Champ_uniforme(valeur)) {
    // Bands of round-off would fill the legend with colours and leave
    // holes where the values sit on their bounds: one colour, whole.
    std::int32_t couleurs[10];
    Palette(couleurs);
    // The fifth of the ten palette colours, from the middle of the scale, since the value is
    // neither high nor low.
    const std::int32_t couleur = couleurs[4];
    Legende_uniforme(dc, c, valeur, couleur);
    // From here to Liberer_region drawing is confined to the area left of the legend and above the
    // title, so elements of a zoomed model cannot paint over the strips. A return in between must
    // release the region.
    Limiter(dc, Xmin, c.yb, c.xl, Ymax);
    Pour_triangles_visibles([&](const double(&x)[3], const double(&y)[3], const double(&)[3]) {
      Polygone_plein(dc, couleur, couleur, 3, x, y);
    });
    if (Metafichier != nullptr) Metafichier->Vider_polygones();
    Structure->contours->Dessiner(*this, dc, 151);
    Liberer_region();
    return;
  }
  double L[11];
  Niveaux_plages(E.minimum, E.maximum, L);
  const std::int32_t largeur = Largeur_niveaux(L);
  std::int32_t couleurs[10];
  Palette(couleurs);
  const double x1 = c.xl + c.w, x2 = x1 + 4 * c.w;
  const double pas = Structure->Type_de_probleme == 11 ? 2 * c.h : 3 * c.h;
  double y = Ymax - 2 * c.h;
  // Eleven labels for ten swatches: each label is centred on the upper edge of its swatch and the
  // last one closes the column. Values grow downwards, so for 0 to 50 the label 0 is at the top
  // and 50 at the bottom.
  for (int i = 1; i <= 11; ++i) {
    y -= pas;
    if (i < 11) {
      Rectangle_plein(dc, couleurs[i - 1], 15, x1, y - pas, x2, y);
      Trait(dc, 151, x1, y - pas, x2, y);
    }
    Texte(dc, 151, c.xl + 8 * c.w, y - 0.5 * c.h, 0, c.h, c.w, Format_reel(largeur, E.decimales, L[i - 1]));
  }
  // The bands are equal, so the first two bounds give the interval for the whole scale.
  Texte(dc, 151, c.xl + c.w, y - 4 * c.h, 0, c.h, c.w, "int =" + Format_reel(largeur, E.decimales, L[1] - L[0]));
  if (Structure->Type_de_probleme == 11) Ecrire_efforts_section(dc, c);
  Limiter(dc, Xmin, c.yb, c.xl, Ymax);
  Remplir_elements(dc, L);
  if (Metafichier != nullptr) Metafichier->Vider_polygones();
  Structure->contours->Dessiner(*this, dc, 151);
  Liberer_region();
}

// Widens the number field to the longest of the eleven levels, giving the column one common width.
// With decimales at -1 the quantity's own width is kept.
std::int32_t TDessin_structure_plane::Largeur_niveaux(const double (&L)[11]) const {
  const TGrandeur_elements& E = *Structure->grandeurs;
  std::int32_t largeur = E.largeur;
  if (E.decimales != -1)
    for (double l : L)
      largeur = std::max<std::int32_t>(
          largeur, static_cast<std::int32_t>(Format_reel_compact(E.largeur, E.decimales, l).size()));
  return largeur;
}

// Measures the texts that Dessiner_plages and Dessiner_isolignes will write, at the offsets they
// use. A text or offset changed there has to be changed here as well, or the strip may come out
// too narrow for it. The result is in the unit of w.
double TDessin_structure_plane::Largeur_legende(double w) const {
  const TGrandeur_elements& E = *Structure->grandeurs;
  // Each text with the offset, in character widths, it is written at from
  // the strip's left edge, and one width of margin on the right.
  double largeur = Largeur_texte_traits(E.unite, w) + 8 * w;
  auto texte = [&](double decalage, const std::string& t) {
    largeur = std::max(largeur, (decalage + 1) * w + Largeur_texte_traits(t, w));
  };
  if (Representation == isolignes) {
    const double pas = (E.maximum - E.minimum) / 10;
    texte(1, "min= " + Format_reel(E.largeur, E.decimales, E.minimum));
    texte(1, "max= " + Format_reel(E.largeur, E.decimales, E.maximum));
    texte(1, "int= " + Format_reel(E.largeur, E.decimales, pas));
    for (int j = 1; j <= 9; ++j)
      texte(1 + retrait_ligne_de_legende,
            Entier_en_texte(j, 1) + " : " + Format_reel(E.largeur, E.decimales, E.minimum + j * pas));
  } else {
    double L[11];
    Niveaux_plages(E.minimum, E.maximum, L);
    const std::int32_t n = Largeur_niveaux(L);
    for (double l : L) texte(8, Format_reel(n, E.decimales, l));
    texte(1, "int =" + Format_reel(n, E.decimales, L[1] - L[0]));
  }
  return largeur;
}

bool TDessin_structure_plane::Triangle_visible(const double (&x)[3], const double (&y)[3]) const {
  for (int k = 0; k < 3; ++k) {
    double a = x[k], b = y[k], c = x[(k + 1) % 3], d = y[(k + 1) % 3];
    if (Couper_segment(a, b, c, d)) return true;
  }
  return false;
}

// Calls traiter with the corners and corner values of each sub-triangle that passes the visibility
// test, in elements of active zones. Quantity and nodes are read here, so the quantity must
// already be open.
template <class F>
void TDessin_structure_plane::Pour_triangles_visibles(F traiter) {
  TGrandeur_elements& E = *Structure->grandeurs;
  for (std::int32_t e = 1; e <= Elements->nombre; ++e) {
    const TElement_maille* el = Elements->Element(e);
    if (!el->Zone_active()) continue;
    Valeurs_nodales xn, yn;
    el->Coordonnees(xn, yn);
    Valeurs_element v{};
    // An element without readable values is passed over and stays blank, with only contours drawn
    // there.
    if (!E.Lire(e, v)) continue;
    std::int32_t n = 0, t[8][4];
    el->Sous_triangles(n, t);
    for (std::int32_t k = 0; k < n; ++k) {
      double x[3], y[3], w[3];
      for (int j = 0; j < 3; ++j) {
        // Sub-triangles hold local node numbers starting at 1. The coordinate arrays start at 0,
        // hence p - 1, while the values are indexed by the number itself.
        const std::int32_t p = t[k][j];
        x[j] = xn[p - 1], y[j] = yn[p - 1], w[j] = v[p];
      }
      if (Triangle_visible(x, y)) traiter(x, y, w);
    }
  }
}

void TDessin_structure_plane::Remplir_elements(HDC dc, const double (&L)[11]) {
  std::int32_t couleurs[10];
  Palette(couleurs);
  Pour_triangles_visibles([&](const double(&x)[3], const double(&y)[3], const double(&w)[3]) {
    Remplir_triangle(dc, L, couleurs, x, y, w);
  });
}

// Sorts the corners by value and climbs through the bands, cutting the triangle along straight
// level lines since the value varies linearly inside it. P, on the side from lowest to highest
// corner, and Q, on the path through the middle corner, hold the last cut, so each band's polygon
// starts where the previous one ended.
void TDessin_structure_plane::Remplir_triangle(HDC dc, const double (&L)[11], const std::int32_t (&couleurs)[10],
                                               const double (&x)[3], const double (&y)[3], const double (&v)[3]) {
  // A thousandth of a band: wide enough to absorb round-off at the bounds, too narrow to show.
  const double eps = 0.001 * (L[1] - L[0]);
  int o[3] = {0, 1, 2};
  // Two passes over neighbouring pairs are enough to order three values.
  for (int passe = 0; passe < 2; ++passe)
    for (int k = 0; k < 2; ++k)
      if (v[o[k]] > v[o[k + 1]]) std::swap(o[k], o[k + 1]);
  const double xa = x[o[0]], ya = y[o[0]], va = v[o[0]];
  const double xb = x[o[1]], yb = y[o[1]], vb = v[o[1]];
  const double xc = x[o[2]], yc = y[o[2]], vc = v[o[2]];
  double Px = xa, Py = ya, Qx = xa, Qy = ya;
  for (int k = 2; k <= 11; ++k) {
    const double bas = L[k - 2], haut = L[k - 1];
    const std::int32_t couleur = couleurs[k - 2];
    // The whole triangle lies in this band, bounds included. A flat triangle exactly on a shared
    // bound matches both bands and keeps the colour of the upper one, painted last.
    if (bas - eps < va && vc < haut + eps) {
      const double xs[3] = {xa, xb, xc}, ys[3] = {ya, yb, yc};
      Polygone_plein(dc, couleur, couleur, 3, xs, ys);
    }
    // Spreads are judged against the bands: a fixed threshold leaves
    // unfilled the cells of a field whose bands are narrower than it.
    if (va <= haut && haut <= vc && vc - va > eps) {
      // With corner values 2, 7, 12 and bands of 5, the bound 5 cuts the long side at 0.3 and the
      // side to the middle corner at 3 / 5 = 0.6. The bound 10 cuts the long side at 0.8 and the
      // upper side at 0.6.
      double t = (haut - va) / (vc - va);
      const double Ppx = xa + t * (xc - xa), Ppy = ya + t * (yc - ya);
      // Q keeps its previous place when neither short side has spread enough to divide by.
      double Qpx = Qx, Qpy = Qy;
      if (haut < vb && vb - va > eps) {
        t = (haut - va) / (vb - va);
        Qpx = xa + t * (xb - xa), Qpy = ya + t * (yb - ya);
      } else if (vc - vb > eps) {
        t = (haut - vb) / (vc - vb);
        Qpx = xb + t * (xc - xb), Qpy = yb + t * (yc - yb);
      }
      // The middle corner is the fifth point only if its value is inside the band, where the
      // outline has to turn. For 2, 7, 12 that is the band from 5 to 10; the band below uses four
      // points, two of them coinciding at the lowest corner.
      double xs[5] = {Qx, Px, Ppx, Qpx, xb}, ys[5] = {Qy, Py, Ppy, Qpy, yb};
      Polygone_plein(dc, couleur, couleur, bas <= vb && vb <= haut ? 5 : 4, xs, ys);
      Px = Ppx, Py = Ppy, Qx = Qpx, Qy = Qpy;
    }
    // The band holding the highest value is closed on that corner instead of on a new cut. In the
    // example, 12 falls between 10 and 15, and as 7 is below 10 the piece is the triangle Q, P,
    // highest corner.
    if (vc <= haut && bas <= vc && va <= bas) {
      double xs[4] = {Qx, Px, xc, xb}, ys[4] = {Qy, Py, yc, yb};
      Polygone_plein(dc, couleur, couleur, vb >= bas ? 4 : 3, xs, ys);
      Px = xc, Py = yc, Qx = xb, Qy = yb;
    }
  }
}

// Finds where each level crosses the sides by linear interpolation and joins the two crossings.
// Level 5 over corner values 2, 7, 12 is met at 0.6 of the first side and 0.7 of the third. With
// traits given, the segments are also kept by level, so the numbers can be placed later.
void TDessin_structure_plane::Isolignes_triangle(HDC dc, const double (&L)[9], const double (&x)[3],
                                                 const double (&y)[3], const double (&v)[3],
                                                 std::vector<std::array<double, 4>> (*traits)[9]) {
  for (int j = 0; j < 9; ++j) {
    double px[3], py[3];
    int n = 0;
    for (int k = 0; k < 3; ++k) {
      const int p = k, q = (k + 1) % 3;
      const double vp = v[p], vq = v[q];
      if (((vp < L[j] && L[j] < vq) || (vq < L[j] && L[j] < vp)) && std::fabs(vq - vp) > 1e-11) {
        const double t = (L[j] - vp) / (vq - vp);
        px[n] = x[p] + t * (x[q] - x[p]), py[n] = y[p] + t * (y[q] - y[p]);
        ++n;
      }
    }
    if (n != 2) continue;
    Segment(dc, plumes_isolignes[j], px[0], py[0], px[1], py[1]);
    if (traits != nullptr) (*traits)[j].push_back({px[0], py[0], px[1], py[1]});
  }
}

// Draws the legend, the contours and the lines, then the level numbers in a separate pass, because
// placing a number needs the complete line of its level.
void TDessin_structure_plane::Dessiner_isolignes(HDC dc, const Cadre& c) {
  TGrandeur_elements& E = *Structure->grandeurs;
  if (double valeur = 0; Champ_uniforme(valeur)) {
    // No level to draw: lines of round-off would say nothing true.
    Legende_uniforme(dc, c, valeur, -1);
    Limiter(dc, Xmin, c.yb, c.xl, Ymax);
    Structure->contours->Dessiner(*this, dc, 151);
    Liberer_region();
    return;
  }
  double L[9];
  // Only the nine inner levels: for 0 to 50 they run from 5 to 45. The extremes are printed in the
  // legend but get no line.
  for (int j = 1; j <= 9; ++j) L[j - 1] = E.minimum + j * (E.maximum - E.minimum) / 10;
  const double x = c.xl + c.w;
  double y = Ymax - 7 * c.h;
  auto texte = [&](std::int32_t code, const std::string& t) { Texte(dc, code, x, y, 0, c.h, c.w, t); };
  texte(151, "min= " + Format_reel(E.largeur, E.decimales, E.minimum));
  y -= 2 * c.h;
  texte(151, "max= " + Format_reel(E.largeur, E.decimales, E.maximum));
  y -= 2 * c.h;
  texte(151, "int= " + Format_reel(E.largeur, E.decimales, L[1] - L[0]));
  y -= 4 * c.h;
  // The levels, each with its line's colour in the same frame.
  for (int j = 1; j <= 9; ++j) {
    y -= 2 * c.h;
    Ligne_de_legende(dc, plumes_isolignes[j - 1], x, y, c.h, c.w, Xmax - x - c.w,
                     Entier_en_texte(j, 1) + " : " + Format_reel(E.largeur, E.decimales, L[j - 1]));
  }
  if (Structure->Type_de_probleme == 11) Ecrire_efforts_section(dc, c);
  Limiter(dc, Xmin, c.yb, c.xl, Ymax);
  Structure->contours->Dessiner(*this, dc, 151);
  std::vector<std::array<double, 4>> traits[9];
  Pour_triangles_visibles([&](const double(&x)[3], const double(&y)[3], const double(&w)[3]) {
    Isolignes_triangle(dc, L, x, y, w, &traits);
  });
  // Every level gets its number on its line, centred on a point of it,
  // where it has room: a number that would touch one already written is
  // left out there and tried further along.
  std::vector<Boite_texte> ecrites;
  // The line crosses the box's edge on two opposite sides: the number is
  // not at an end of it, where it would stand beside the line.
  auto traversee = [&](const std::vector<std::array<double, 4>>& t, const Boite_texte& boite) {
    // Seen out to a little beyond the box.
    const double m = 0.6 * c.w;
    const Boite_texte b{boite.x1 - m, boite.y1 - m, boite.x2 + m, boite.y2 + m};
    const double cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
    const double bords[4][4] = {
        {b.x1, b.y1, b.x2, b.y1}, {b.x2, b.y1, b.x2, b.y2}, {b.x2, b.y2, b.x1, b.y2}, {b.x1, b.y2, b.x1, b.y1}};
    std::vector<std::pair<double, double>> sorties;
    for (const auto& s : t) {
      // A quick rejection: a segment whose extent misses the box cannot cross its edges.
      if (std::max(s[0], s[2]) < b.x1 || std::min(s[0], s[2]) > b.x2 || std::max(s[1], s[3]) < b.y1 ||
          std::min(s[1], s[3]) > b.y2)
        continue;
      for (const auto& e : bords) {
        const double dx = s[2] - s[0], dy = s[3] - s[1], ex = e[2] - e[0], ey = e[3] - e[1];
        // Cross product of segment and edge, zero when they are parallel. Then u is the position
        // of the crossing along the segment and v along the edge, both from 0 to 1.
        const double d = dx * ey - dy * ex;
        if (std::fabs(d) < 1e-30) continue;
        const double u = ((e[0] - s[0]) * ey - (e[1] - s[1]) * ex) / d,
                     v = ((e[0] - s[0]) * dy - (e[1] - s[1]) * dx) / d;
        // Not at an end of the segment: where the line ends, it goes no further.
        if (u <= 1e-9 || u >= 1 - 1e-9 || v < 0 || v > 1) continue;
        const double px = s[0] + u * dx - cx, py = s[1] + u * dy - cy;
        // Crossings are held relative to the box centre, so a negative product puts two of them on
        // opposing sides. (3, 0) and (-3, 1) give -9, the line goes through; (3, 0.5) and (3, -1)
        // give 8.5, it enters and leaves on the same side.
        for (const auto& [qx, qy] : sorties)
          if (px * qx + py * qy < 0) return true;
        sorties.emplace_back(px, py);
      }
    }
    return false;
  };
  // Tries one position and returns true once the number is written. It must lie wholly inside the
  // drawing area, be crossed by its line, and keep half a character from the numbers already
  // placed.
  auto ecrire = [&](int j, double px, double py) {
    const std::string t = Entier_en_texte(j, 1);
    const double x0 = px - Largeur_texte_traits(t, c.w) / 2, y0 = py - c.h / 3;
    const Boite_texte b = Boite_texte_sur_fond(x0, y0, c.h, c.w, t);
    if (b.x1 < Xmin || b.x2 > c.xl || b.y1 < c.yb || b.y2 > Ymax) return false;
    if (!traversee(traits[j - 1], b)) return false;
    for (const Boite_texte& e : ecrites)
      if (b.Touche(e, 0.5 * c.w)) return false;
    ecrites.push_back(b);
    Texte_sur_fond(dc, plumes_isolignes[j - 1], x0, y0, c.h, c.w, t);
    return true;
  };
  for (int j = 1; j <= 9; ++j) {
    const auto& t = traits[j - 1];
    // The middles of its segments, from the middle of the list outwards.
    const std::size_t n = t.size(), pas = std::max<std::size_t>(1, n / 48);
    bool fait = false;
    for (std::size_t k = 0; !fait && k < n; k += pas) {
      // Starts at the middle of the list and wraps round: with 10 segments the order is 5 to 9,
      // then 0 to 4. If no place suits, the level stays without a number.
      const auto& s = t[(n / 2 + k) % n];
      fait = ecrire(j, (s[0] + s[2]) / 2, (s[1] + s[3]) / 2);
    }
  }
  Liberer_region();
}

// Writes the six section forces at the foot of the legend strip, working upwards, so the loop runs
// backwards to leave N at the top. The rule drawn at the end separates them from the legend above.
void TDessin_structure_plane::Ecrire_efforts_section(HDC dc, const Cadre& c) {
  const TResultat_section_droite& R = *Structure->Resultat_section;
  const std::string y = R.Axes_principaux ? "Y" : "y", z = R.Axes_principaux ? "Z" : "z";
  const bool u = Unites != nullptr;
  const double ff = u ? Unites->Facteur_force() : 1, fm = u ? Unites->Facteur_moment() : 1;
  const std::string noms[6] = {"N  ", "T" + y + " ", "T" + z + " ", "MT ", "MF" + y, "MF" + z};
  const double valeurs[6] = {R.N, R.Ty, R.Tz, R.Mx, R.Mfy, R.Mfz};
  double yl = Ymin + 2.7 * c.h;
  for (int k = 5; k >= 0; --k) {
    std::string t = noms[k];
    // A negligible component shows its name without a value. The first three are divided by the
    // force factor and the others by the moment factor; with a force factor of 1000, 2500 is
    // written as 2.5.
    if (std::fabs(valeurs[k]) > 1e-4) t += " = " + Format_reel_compact(10, -1, valeurs[k] / (k < 3 ? ff : fm));
    Texte(dc, 151, c.xl + c.w, yl, 0, c.h, c.w, t);
    if (k > 0) yl += 1.7 * c.h;
  }
  Texte(dc, 151, c.xl + c.w, Ymin + 0.5 * c.h, 0, c.h, c.w,
        Message_numero(212) + " " + (u ? Unites->Nom_longueur() : "m") + " " + (u ? Unites->Nom_force() : "N"));
  Segment(dc, 151, c.xl, yl + 2 * c.h, Xmax, yl + 2 * c.h);
}

// ---------------------------------------------------------------- vectors

std::int32_t TDessin_structure_plane::Couleur_intensite(double v, double vmax) {
  // Expresses the value in fifths of the maximum, which select one of five colours: 70 out of 100
  // gives 3.5, hence 13 and the pen code 131. A zero maximum gives the lowest class instead of a
  // division by zero.
  const double r = vmax > 0 ? std::fabs(v) / (vmax / 5) : 0;
  std::int32_t c = 11;
  if (r > 4) c = 12;
  else if (r > 3) c = 13;
  else if (r > 2) c = 14;
  else if (r > 1) c = 10;
  return c * 10 + 1;
}

// Draws one arm of a stress cross, centred on the node and reaching |s| * L on either side.
void TDessin_structure_plane::Dessiner_direction_principale(HDC dc, double x, double y, double s, double a, double L,
                                                            double d6, double smax) {
  // The sign of s is kept, so under compression the two ends change places; the head kinds below
  // count on that.
  const double dx = s * L * std::cos(a), dy = s * L * std::sin(a);
  // Heads outward for tension, inward for compression; kind 1 points from
  // the first end towards the second.
  std::int32_t tete1 = 0, tete2 = 0;
  // Small stresses get a bare line without heads. With smax = 60, d6 is 10, and heads appear above
  // 13 in tension and below -10 in compression.
  if (s > 1.3 * d6) tete1 = 2, tete2 = 1;
  else if (s < -d6) tete1 = 1, tete2 = 2;
  Cote(dc, Couleur_intensite(s, smax), tete1, tete2, x - dx, y - dy, x + dx, y + dy, false);
}

// For each node, the distance to the nearest other node of an active element it belongs to.
// Entries are indexed by node number, entry 0 being a filler, and 0 means that no neighbour was
// found.
std::vector<double> TDessin_structure_plane::Ecarts_aux_noeuds() const {
  std::vector<double> ecarts(static_cast<std::size_t>(Noeuds->Nombre_total()) + 1, 0.0);
  auto garder = [&](std::int32_t i, double d) {
    // Written as a negated test so that a NaN distance is rejected along with a zero one from
    // coincident nodes.
    if (i < 1 || static_cast<std::size_t>(i) >= ecarts.size() || !(d > 0)) return;
    double& e = ecarts[static_cast<std::size_t>(i)];
    if (e == 0 || d < e) e = d;
  };
  for (std::int32_t e = 1; e <= Elements->nombre; ++e) {
    const TElement_maille* el = Elements->Element(e);
    if (el == nullptr || !el->Zone_active()) continue;
    const std::int32_t n = el->Nombre_de_noeuds();
    for (std::int32_t a = 0; a < n; ++a)
      for (std::int32_t b = a + 1; b < n; ++b) {
        const TNoeud* p = Noeuds->Noeud(el->noeuds[a]);
        const TNoeud* q = Noeuds->Noeud(el->noeuds[b]);
        if (p == nullptr || q == nullptr) continue;
        const double d = Distance(p->x, p->y, q->x, q->y);
        garder(el->noeuds[a], d);
        garder(el->noeuds[b], d);
      }
  }
  return ecarts;
}

// Returns the largest common scale at which vmax is at most longueur long and no vector overruns
// its share of the gap at its node. vmax must be positive; callers see to it. With vmax 100,
// longueur 10, portee 2, and a norm of 50 at a node with gap 5, the scale drops from 0.1 to 0.04.
double TDessin_structure_plane::Echelle_vecteurs(const std::vector<double>& normes, double vmax, double longueur,
                                                 double portee) const {
  // Four fifths of the gap to the nearest node: the vectors of neighbours
  // along one line stay apart instead of joining into one.
  constexpr double part_ecart = 0.8;
  double L = longueur / vmax;
  const std::vector<double> ecarts = Ecarts_aux_noeuds();
  for (std::size_t i = 1; i < normes.size() && i < ecarts.size(); ++i)
    if (normes[i] > 0 && ecarts[i] > 0) L = std::min(L, part_ecart * ecarts[i] / (portee * normes[i]));
  return L;
}

// Draws the reference bar with the echelle and portee of the vectors themselves, so it can be
// compared directly with them. facteur turns the displayed unit back into the stored one.
void TDessin_structure_plane::Legende_vecteurs(HDC dc, double echelle, double vmax, double portee, double facteur,
                                               const std::string& unite) {
  const double u = Hauteur_caractere(), h = 3 * u, w = 1.8 * u;
  // The bar of the least round value (1, 2 or 5 times a power of ten) that
  // is at least six drawing units long, so that it reads.
  if (!(vmax > 0) || !(echelle > 0) || !(facteur > 0)) return;
  const double v = 6 * u / (portee * facteur * echelle);
  // For v = 0.034 the power is -2 and the candidates are 0.01, 0.02 and 0.05, so 0.05 is kept and
  // written with two decimals.
  double puissance = std::floor(std::log10(v)), rond = std::pow(10.0, puissance);
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * std::pow(10.0, puissance) >= v) {
      rond = m * std::pow(10.0, puissance);
      break;
    }
  // When the candidate 10 was taken the value has moved up a decade: v = 0.07 gives 0.1, which
  // needs one decimal, not two.
  if (rond >= 10 * std::pow(10.0, puissance)) ++puissance;
  const std::int32_t decimales = puissance < 0 ? static_cast<std::int32_t>(-puissance) : 0;
  const double barre = portee * rond * facteur * echelle;
  const std::string valeur = Format_reel_compact(0, decimales, rond) + " " + unite;
  const double y = Ymin + h;
  // Laid out from the right edge leftwards, value, bar, then title, as the width of each decides
  // where the next one ends.
  double x = Xmax - 2 * u - Largeur_texte_traits(valeur, w);
  Texte(dc, 151, x, y, 0, h, w, valeur);
  x -= u;
  Cote(dc, 151, 2, 1, x - barre, y + h / 2, x, y + h / 2, false);
  x -= barre + u;
  const std::string titre = Message_numero(7600);
  Texte(dc, 151, x - Largeur_texte_traits(titre, w), y, 0, h, w, titre);
}

// The first pass finds the largest stress among the nodes in view and the second draws, so the
// scale and colours follow the zoom.
void TDessin_structure_plane::Dessiner_contraintes_principales(HDC dc) {
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  if (!R.Ouvrir()) return;
  Structure->contours->Dessiner(*this, dc, 151);
  const std::int32_t n = std::min(R.Nombre_noeuds, Noeuds->Nombre_total());
  auto en_vue = [&](std::int32_t i) {
    const TNoeud* p = Noeuds->Noeud(i);
    return p != nullptr && p->Visible() && Code_region(p->x, p->y) == 0;
  };
  double smax = 0;
  std::vector<double> normes(static_cast<std::size_t>(n) + 1, 0.0);
  for (std::int32_t i = 1; i <= n; ++i)
    if (en_vue(i))
      if (const auto r = R.Lire_noeud(i)) {
        // The larger of both principal values, so that the longer arm of the cross is the one held
        // within the gap.
        normes[static_cast<std::size_t>(i)] = std::max(std::fabs(r->Sigma_1()), std::fabs(r->Sigma_2()));
        smax = std::max(smax, normes[static_cast<std::size_t>(i)]);
      }
  // An almost stress-free view keeps just its contours; this also guarantees the positive maximum
  // that Echelle_vecteurs divides by.
  if (smax >= 1e-6) {
    // Each cross spans twice its stress, both ways from its node.
    const double d6 = smax / 6, L = Echelle_vecteurs(normes, smax, 5 * ::Hauteur_caractere() / Echelle, 2);
    for (std::int32_t i = 1; i <= n; ++i) {
      if (!en_vue(i)) continue;
      const auto r = R.Lire_noeud(i);
      if (!r) continue;
      const TNoeud* p = Noeuds->Noeud(i);
      Dessiner_direction_principale(dc, p->x, p->y, r->Sigma_1(), r->Angle(), L, d6, smax);
      // The second principal direction is at right angles to the first, and its own sign decides
      // its heads.
      Dessiner_direction_principale(dc, p->x, p->y, r->Sigma_2(), r->Angle() + std::numbers::pi / 2, L, d6, smax);
    }
    const bool u = Unites != nullptr;
    Legende_vecteurs(dc, L, smax, 2, u ? Unites->Facteur_contrainte() : 1, u ? Unites->Nom_contrainte() : "Pa");
  }
  R.Fermer();
}

// Common to heat flux and section shear: flux selects the components, the norm and the unit, while
// scaling, colours and arrows are the same.
void TDessin_structure_plane::Dessiner_vecteurs(HDC dc, bool flux) {
  Structure->contours->Dessiner(*this, dc, 151);
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  if (!R.Ouvrir()) return;
  const std::int32_t n = std::min(R.Nombre_noeuds, Noeuds->Nombre_total());
  auto composantes = [flux](const TResultat_nodal& r, double& a, double& b) {
    a = flux ? r.Flux_x() : r.Section_tau_xy();
    b = flux ? r.Flux_y() : r.Section_tau_xz();
    return flux ? r.Flux_norme() : r.Section_tau();
  };
  double rmax = 0;
  std::vector<double> normes(static_cast<std::size_t>(n) + 1, 0.0);
  for (std::int32_t i = 1; i <= n; ++i) {
    const TNoeud* p = Noeuds->Noeud(i);
    if (p == nullptr || !p->Visible() || Code_region(p->x, p->y) != 0) continue;
    if (const auto r = R.Lire_noeud(i)) {
      double a, b;
      normes[static_cast<std::size_t>(i)] = composantes(*r, a, b);
      rmax = std::max(rmax, normes[static_cast<std::size_t>(i)]);
    }
  }
  const bool nul = rmax <= 1e-6;
  // Avoids dividing by a maximum near zero. The arrows then come out tiny, and no legend is drawn
  // for them.
  if (nul) rmax = 1;
  // Each arrow spans twice its vector, centred on its node.
  const double L = Echelle_vecteurs(normes, rmax, 6 * ::Hauteur_caractere() / Echelle, 2);
  for (std::int32_t i = 1; i <= n; ++i) {
    const TNoeud* p = Noeuds->Noeud(i);
    if (p == nullptr || Code_region(p->x, p->y) != 0) continue;
    const auto r = R.Lire_noeud(i);
    if (!r) continue;
    double a, b;
    const double norme = composantes(*r, a, b);
    a *= L, b *= L;
    // An arrow shorter than this on screen would be a mere dot, so it is left out.
    if (Module(a, b) > 0.1 / Echelle)
      Cote_simple(dc, Couleur_intensite(norme, rmax), p->x - a, p->y - b, p->x + a, p->y + b);
  }
  if (!nul) {
    const bool u = Unites != nullptr;
    // The flux is labelled with a fixed unit and a factor of 1, whereas the shear stress follows
    // the chosen units when there are any.
    if (flux) Legende_vecteurs(dc, L, rmax, 2, 1, "W/m2");
    else Legende_vecteurs(dc, L, rmax, 2, u ? Unites->Facteur_contrainte() : 1, u ? Unites->Nom_contrainte() : "Pa");
  }
  R.Fermer();
}

void TDessin_structure_plane::Dessiner_flux(HDC dc) { Dessiner_vecteurs(dc, true); }

void TDessin_structure_plane::Dessiner_cisaillements_section(HDC dc) {
  Dessiner_vecteurs(dc, false);
  std::string efforts;
  // Fills efforts with the text of the section forces, shown below after the message and cut to 80
  // characters in total.
  Structure->Resultat_section->Dessiner_efforts(efforts);
  const double ch = ::Hauteur_caractere() / Echelle, cw = Largeur_caractere() / Echelle;
  Texte(dc, 151, Xmin + 20 * cw, Ymin + ch, 0, ch, cw, Couper(Message_numero(8786) + " : " + efforts, 80));
}

// ---------------------------------------------------------------- energies and cut

void TDessin_structure_plane::Dessiner_energies(HDC dc) {
  const std::int32_t ne = Elements->nombre;
  if (ne <= 0) return;
  TReels valeurs(ne);
  // Gives the list its ne entries before the file is read into it.
  for (std::int32_t e = 1; e <= ne; ++e) valeurs.Ajouter(0.0);
  // Nothing unless the mode's file holds one real an element.
  const std::string nom = Nom_fichier_temporaire(Mode == 29 ? 14 : 13);
  std::FILE* f = std::fopen(nom.c_str(), "rb");
  if (f == nullptr) return;
  std::fseek(f, 0, SEEK_END);
  const long taille = std::ftell(f);
  std::fclose(f);
  // Each real takes 8 bytes, so 100 elements need at least 800. A shorter file cannot cover this
  // mesh, and nothing is drawn.
  if (taille < static_cast<long>(ne) * 8 || !valeurs.Lire_fichier(nom)) return;
  double vmax = 0;
  for (std::int32_t e = 1; e <= ne; ++e) vmax = std::max(vmax, valeurs.Valeur(e));
  const double pas = vmax / 10;
  const double cw = Largeur_caractere() / Echelle_ref, ch = ::Hauteur_caractere() / Echelle_ref;
  const double x0 = Xmax_ref - 5 * cw, x1 = x0 + 4 * cw;
  double y = Ymax - 2 * ch;
  for (int i = 1; i <= 10; ++i) {
    Rectangle_plein(dc, classes_energie[i - 1], 15, x0, y, x1, y - ch);
    y -= 2 * ch;
    // Labels stand between swatches, each giving the upper bound of the class above it, so ten
    // classes need only nine.
    if (i < 10) Texte(dc, 151, x0, y, 0, 0.6 * ch, 0.6 * cw, Format_reel_compact(5, 0, i * pas) + " %");
    y -= 0.6 * ch;
  }
  for (std::int32_t e = 1; e <= ne; ++e) {
    const double v = valeurs.Valeur(e);
    // Zero or negative values match no class below and keep this first one.
    std::int32_t classe = classes_energie[0];
    for (int j = 0; j <= 9; ++j)
      if (j * pas < v && v < (j + 1) * pas + 1e-6) classe = classes_energie[j];
    Elements->Element(e)->Dessiner_rempli(*this, dc, classe, 15);
  }
  const std::string titre = "  " + Message_numero(Mode == 29 ? 8787 : 8788) + "  ";
  Texte(dc, 151, Xmin_ref + 12 * cw, Ymin_ref + 0.6 * ch, 0, 0.6 * ch, 0.6 * cw, Couper(titre, 80));
}

// Shows where the cut was made. Genre 1 is a straight line between two given ends; any other genre
// is drawn as a series of marked nodes.
void TDessin_structure_plane::Dessiner_coupe(HDC dc) {
  if (!Coupe) return;
  Structure->contours->Dessiner(*this, dc, 151);
  const double ch = ::Hauteur_caractere() / Echelle;
  const std::string lettre(1, static_cast<char>(Structure->lettre_coupe));
  if (Coupe->genre == 1) {
    Segment(dc, 103, Coupe->x1, Coupe->y1, Coupe->x2, Coupe->y2);
    Texte_entier(dc, 151, Coupe->x1, Coupe->y1, lettre);
    Texte_entier(dc, 151, Coupe->x2, Coupe->y2, lettre + "'");
    const double D = Distance(Coupe->x1, Coupe->y1, Coupe->x2, Coupe->y2);
    // Ends that coincide leave no direction to place points along, and D is a divisor below.
    if (D <= 0) return;
    for (std::int32_t i = 1; i <= Coupe->nombre; ++i) {
      // The abscissa is a distance from the first end. On a cut from (0, 0) to (3, 4), of length
      // 5, the abscissa 2.5 falls at (1.5, 2).
      const double s = Coupe->Segment(i)->abscisse;
      Carre(dc, 131, Coupe->x1 + s * (Coupe->x2 - Coupe->x1) / D, Coupe->y1 + s * (Coupe->y2 - Coupe->y1) / D, ch);
    }
    return;
  }
  for (std::int32_t i = 1; i <= Coupe->nombre; ++i) {
    const TNoeud* n = Noeuds->Noeud(Coupe->Segment(i)->noeud_1);
    if (n == nullptr) continue;
    Carre(dc, 131, n->x, n->y, ch);
    // The first node bears the letter and the last one the letter with a prime, as on the straight
    // cut, so the direction of travel can be read.
    if (i == 1) Texte_entier(dc, 151, n->x, n->y, lettre);
    if (i == Coupe->nombre) Texte_entier(dc, 151, n->x, n->y, lettre + "'");
  }
}
