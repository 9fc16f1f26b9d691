// The drawing window of the geometry editor: the geometry, the zone limits
// and their divisions, the mesh in several forms and three element-quality
// maps, with the legend; and the probe window that a right click fills.

#include "plane/modeller/fenetre_dao.h"

#include "plane/modeller/courbes.h"
#include "plane/modeller/fenetre_jacobien.h"
#include "plane/modeller/geometrie.h"
#include "plane/modeller/limites_zones.h"

#include "foundation/geometrie_plane.h"
#include "foundation/listes.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/structure/element_fini.h"
#include "model/maillage/elements_maillage.h"
#include "model/maillage/maillage.h"
#include "model/maillage/noeuds_maillage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// ---------------------------------------------------------------- drawing

TDessin_geometrie::TDessin_geometrie(TFenetre_dao* parent_)
    : TFenetre_dessin(parent_, std::string(), 100, 100), Parent(parent_) {
  // Mode 65 shows the geometry itself; it is also the one mode in which Designer looks for points
  // and curves instead of mesh elements.
  Mode = 65;
}

// Class 1 is the best band and 6 the worst. The first test is strict and the others include their
// upper limit, so 0.5 gives 5, 0.6 also gives 5 and 0.75 gives 3.
std::int32_t TDessin_geometrie::Classe_qualite(double v) {
  if (v < 0.5) return 6;
  if (v <= 0.6) return 5;
  if (v <= 0.7) return 4;
  if (v <= 0.8) return 3;
  if (v <= 0.9) return 2;
  return 1;
}

// Here a small value is the good one, so the classes rise with v: 0.005 gives 1, 0.15 gives 3 and
// anything above 0.4 gives 6.
std::int32_t TDessin_geometrie::Classe_ecart(double v) {
  if (v <= 0.01) return 1;
  if (v <= 0.1) return 2;
  if (v <= 0.2) return 3;
  if (v <= 0.3) return 4;
  if (v <= 0.4) return 5;
  return 6;
}

// The texts are placed in pixels from the client rectangle, hence the test on the window handle;
// the colour box is placed in drawing units.
void TDessin_geometrie::Dessiner_legende(HDC dc) {
  const TGeometrie* g = Geometrie_dao;
  if (!g || !g->annotations || !handle) return;
  RECT r{};
  GetClientRect(handle, &r);
  const std::int32_t ch = ::Hauteur_caractere(), cw = Largeur_caractere();
  const std::int32_t style = g->code_ligne % 10;
  const std::int32_t droite = r.right - cw;
  std::int32_t bas = r.bottom - ch;
  // Styles 1 to 4 select messages 102 to 105; any other last digit of the line code leaves this
  // line blank.
  if (style >= 1 && style <= 4)
    Ecrire_texte(dc, TA_RIGHT | TA_BOTTOM, -1, 15, droite, bas, Message_numero(101 + style));
  if (g->legende) Ecrire_texte(dc, TA_RIGHT | TA_BOTTOM, -1, 15, droite, bas - ch, Message_numero(106));
  const double h = Hauteur_caractere();
  // The colour box stands above the texts, which it would cover at the
  // bottom: their lines measured in pixels, the box in drawing units.
  const std::int32_t lignes = g->legende ? 3 : 2;
  // The pixel height of the texts, with half a line of margin, is turned into drawing units by h /
  // Facteur_ecran(). With ch = 16, two lines give 2 * 16 + 8 = 40 pixels and three lines give 56.
  const double bas_boite = Ymin + (lignes * ch + ch / 2.0) * h / Facteur_ecran();
  Rectangle_plein(dc, g->code_ligne / 10, g->code_ligne / 10, Xmax - 15 * h, bas_boite, Xmax - 2 * h,
                  bas_boite + 5 * h);
}

// Drawing has a side effect here: the size is stored in the shared mesh parameters. It stays as it
// was when the mesh is not set by number of elements, when that number is not positive or when the
// area is zero.
void TDessin_geometrie::Taille_reference() {
  TGeometrie& g = *Geometrie_dao;
  TParametres_du_maillage& p = *g.parametres;
  if (!p.par_nombre_elements || p.nombre_elements <= 0) return;
  const double aire = std::fabs(g.frontieres->aire);
  // An equilateral triangle of side t has area t * t * sqrt(3) / 4; setting n of them equal to the
  // area and solving for t gives this formula. An area of 1.732 with 4 elements gives 2 *
  // sqrt(1.732 / 6.928) = 1.
  if (aire > 0) p.taille_reference = 2 * std::sqrt(aire / (p.nombre_elements * std::sqrt(3.0)));
}

void TDessin_geometrie::Dessiner_divisions(HDC dc) {
  TGeometrie& g = *Geometrie_dao;
  // The reference size is refreshed before any limit is asked for its divisions, so the drawing
  // does not work from the size of an earlier boundary area or element count.
  Taille_reference();
  // The same flag that makes Taille_reference compute a size also chooses Discretiser over the
  // uniform division; Dessiner_limites_discretisees makes the same choice, and the two views must
  // agree.
  const bool gradue = g.parametres->par_nombre_elements;
  const double s = 0.7 * Hauteur_caractere();
  for (std::int32_t i = 1; i <= g.limites->nombre; ++i) {
    const TLimite_de_zone_dao* l = g.limites->Limite(i);
    l->Dessiner(*this, dc, 101);
    TPoints_2d liste(1000);
    liste.Fixer_parametre(l->Nombre_divisions());
    if (gradue) l->Discretiser(liste);
    else l->Discretiser_uniforme(liste);
    // The list counts from 1, and its first and last points are skipped because they are the ends
    // of the limit. With 5 points, the squares fall on 2, 3 and 4; with 2 points there are none.
    for (std::int32_t k = 2; k < liste.nombre; ++k) {
      double x, y;
      liste.Point(k, x, y);
      Carre(dc, 131, x, y, s);
    }
  }
  g.frontieres->Dessiner_sens(*this);
}

// Unlike Dessiner_divisions, this joins the division points by straight chords, so an arc appears
// as the polygon its divisions make and not as the true curve.
void TDessin_geometrie::Dessiner_limites_discretisees(HDC dc) {
  TGeometrie& g = *Geometrie_dao;
  Taille_reference();
  const bool gradue = g.parametres->par_nombre_elements;
  const double s = 0.7 * Hauteur_caractere();
  for (std::int32_t i = 1; i <= g.limites->nombre; ++i) {
    const TLimite_de_zone_dao* l = g.limites->Limite(i);
    TPoints_2d liste(1000);
    liste.Fixer_parametre(l->Nombre_divisions());
    if (gradue) l->Discretiser(liste);
    else l->Discretiser_uniforme(liste);
    std::vector<double> xs(static_cast<std::size_t>(liste.nombre)), ys(xs.size());
    // The list is numbered from 1 and the vectors from 0, hence the shift by one.
    for (std::int32_t k = 1; k <= liste.nombre; ++k) liste.Point(k, xs[k - 1], ys[k - 1]);
    // With codes read as colour * 10 + style, both kinds have colour 10 and differ in style: 1 for
    // a boundary limit, 2 for the others.
    const std::int32_t code = l->Est_frontiere() ? 101 : 102;
    for (std::size_t k = 1; k < xs.size(); ++k) Segment(dc, code, xs[k - 1], ys[k - 1], xs[k], ys[k]);
    // The squares come after the chords so that they stay on top. The last point gets none, and
    // writing k + 1 < size keeps the unsigned comparison right for an empty list, where size - 1
    // would wrap.
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) Carre(dc, 131, xs[k], ys[k], s);
  }
}

// Mode 32 maps the element quality, 33 the lowest nodal value and 34 the deviation of the sides. A
// mesh without elements returns false at once, which also keeps the mean below from dividing by
// zero.
bool TDessin_geometrie::Dessiner_carte(HDC dc, std::int32_t mode) {
  const TMaillage& m = *Maillage_dao;
  const std::int32_t n = m.elements->nombre;
  if (n == 0) return false;
  std::int32_t couleurs[6];
  Couleurs_bandes(couleurs);
  double minimum = 1, maximum = 0, somme = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    TElement_plan E;
    m.elements->Vers_element_plan(i, E);
    double v = 0;
    std::int32_t classe = 1;
    if (mode == 32) {
      v = E.Qualite();
      classe = Classe_qualite(v);
    } else if (mode == 33) {
      double a = 0, b = 0;
      E.Extremes_nodaux(a, b);
      // An element is coloured by its worst node, whichever of the two results holds the smaller
      // value: extremes of 0.4 and 0.9 are classed as 0.4.
      v = std::min(a, b);
      classe = Classe_rapport(v);
    } else {
      v = E.Fleche_des_cotes();
      classe = Classe_ecart(v);
    }
    minimum = std::min(minimum, v);
    maximum = std::max(maximum, v);
    somme += v;
    m.elements->Element(i)->Dessiner_rempli(*this, dc, couleurs[classe - 1], 15);
  }
  // The legend: six boxes down the right edge, sized on the text font.
  const double h = ::Hauteur_caractere() / Echelle;
  const double w = 4 * Largeur_caractere() / Echelle;
  // These are the upper limits of the bands, from class 6 up to class 1; a change of limits in
  // Classe_qualite must be made here too.
  static const char* const qualite[6] = {"0.5", "0.6", "0.7", "0.8", "0.9", "1"};
  // The limits follow Classe_ecart from class 1 to class 6, whose band has no upper limit.
  static const char* const ecart[6] = {"0.01", "0.1", "0.2", "0.3", "0.4", ""};
  for (std::int32_t k = 0; k < 6; ++k) {
    // The order is reversed for modes 32 and 33 so that the colour matches its label: k = 2 gives
    // class 4, the band that ends at 0.7. In mode 34, k = 2 gives class 3, which ends at 0.2.
    const std::int32_t classe = mode == 34 ? k + 1 : 6 - k;
    // The boxes are h high and 1.5 h apart from top to top, leaving gaps of half h; the first runs
    // from Ymax - 2 h to Ymax - h.
    const double y2 = Ymax - (1.5 * k + 1) * h, y1 = y2 - h;
    const double x2 = Xmax - h, x1 = x2 - w;
    Rectangle_plein(dc, couleurs[classe - 1], 15, x1, y1, x2, y2);
    const char* t = mode == 34 ? ecart[k] : qualite[k];
    if (*t) Texte(dc, 151, x1 - 1.6 * w, y1, 0, 0.8 * h, 0.5 * h, t);
  }
  const std::int32_t nom = mode == 32 ? 1733 : mode == 33 ? 1735 : 1734;
  std::string resume = Message_numero(1732);
  const std::string valeurs[4] = {Message_numero(nom), Supprimer_blancs(Format_reel_compact(10, 2, minimum)),
                                  Supprimer_blancs(Format_reel_compact(10, 2, maximum)),
                                  Supprimer_blancs(Format_reel_compact(10, 2, somme / n))};
  // Name, minimum, maximum and mean replace the %s marks in that order. Each search can restart at
  // the beginning since the earlier marks are already filled, and a message with fewer marks ends
  // the loop early.
  for (const std::string& v : valeurs) {
    const std::size_t p = resume.find("%s");
    if (p == std::string::npos) break;
    resume.replace(p, 2, v);
  }
  Texte(dc, 151, Xmin + h, Ymin + h, 0, 0.8 * h, 0.5 * h, Couper(resume, 80));
  return true;
}

// The legend is drawn before the tests, so it appears even for a geometry without points. A mesh
// object is required in every mode, including 65, which draws no mesh.
void TDessin_geometrie::Peindre(HDC dc) {
  Dessiner_legende(dc);
  TGeometrie* g = Geometrie_dao;
  TMaillage* m = Maillage_dao;
  if (!g || !m || g->points->nombre == 0) return;
  // The wait cursor is undone at the end of the method, so a case must leave the switch with break
  // and not return.
  Curseur_attente();
  switch (Mode) {
    case 1: m->elements->Dessiner(*this, dc); break;
    case 2: m->elements->Dessiner_reduits(*this, dc); break;
    case 3: m->elements->Dessiner_contours(*this, dc); break;
    case 4: m->elements->Remplir_reduits(*this, dc); break;
    case 5:
      m->elements->Dessiner(*this, dc);
      m->noeuds->Dessiner_numeros(*this, 15);
      m->elements->Dessiner_numeros(*this, 15);
      break;
    case 6:
      m->elements->Dessiner(*this, dc);
      m->elements->Dessiner_numeros(*this, 15);
      break;
    case 7:
      m->elements->Dessiner(*this, dc);
      m->noeuds->Dessiner_numeros(*this, 15);
      break;
    case 17: Dessiner_divisions(dc); break;
    case 32:
    case 33:
    case 34: Dessiner_carte(dc, Mode); break;
    case 35: Dessiner_limites_discretisees(dc); break;
    case 65: g->Dessiner(*this, dc); break;
    default: break;
  }
  // The geometry points are drawn last, over whatever the mode has drawn.
  g->points->Dessiner_noeuds(*this, dc);
  Curseur_normal();
}

// A right click ends here and is not passed to the base class, which receives all the other
// messages.
void TDessin_geometrie::Traiter_message(TMessage_fenetre& message) {
  if (message.Message == WM_RBUTTONDOWN) {
    Clic(message);
    return;
  }
  TFenetre_dessin::Traiter_message(message);
}

void TDessin_geometrie::Clic(TMessage_fenetre& message) {
  double x = 0, y = 0;
  // The casts to 16 signed bits keep negative positions: a low word of 0xFFFF means -1, not 65535.
  Vers_monde(static_cast<std::int16_t>(LOWORD(message.LParam)), static_cast<std::int16_t>(HIWORD(message.LParam)), x,
             y);
  Designer(x, y);
}

// The previous designation is cleared first, so at most one kind is set afterwards. A click that
// hits nothing leaves the probe empty and the child windows hidden.
void TDessin_geometrie::Designer(double x, double y) {
  if (!Sonde || !Geometrie_dao) return;
  if (Parent) Parent->Masquer_enfants();
  Sonde->Effacer_tout();
  if (Mode == 65) {
    const double t = Taille_symbole();
    double xp = x, yp = y;
    // Points are tried before curves: near the end of a curve both may lie within the tolerance,
    // and the point could otherwise not be picked. The search takes its coordinates by reference,
    // so it works on copies of x and y.
    const std::int32_t p = Geometrie_dao->points->Chercher(xp, yp, t);
    if (p != 0) {
      Sonde->Point_designe = p;
    } else {
      const std::int32_t c = Geometrie_dao->courbes->Chercher(xp, yp, t);
      if (c != 0) {
        // Est_arc is also true for circles. Segments and arcs share one list, so either number is
        // a position among all the curves.
        if (Geometrie_dao->courbes->Courbe(c)->Est_arc()) Sonde->Arc_designe = c;
        else Sonde->Segment_designe = c;
      }
    }
  } else if (Maillage_dao && Maillage_dao->elements->nombre > 0) {
    Sonde->Element_designe = Maillage_dao->elements->Element_au_point(x, y);
  }
  if (!Sonde->Designation_presente()) return;
  const double f = Facteur_ecran();
  // Wide enough for the longest text in the units shown: coordinates of
  // four digits in millimetres ran past the edge.
  // The window's size holds its frame: the frame's cells are added.
  auto colonnes = [&](std::int32_t minimum, std::int32_t colonne) {
    // Lignes reads the designation, so the widths can be measured only once it has been set above.
    const std::vector<std::string> l = Sonde->Lignes();
    std::int32_t fin = 0;
    // Entry 0 is left out because it goes to the window title and takes no column.
    for (std::size_t k = 1; k < l.size(); ++k) fin = std::max(fin, Sonde->Fin_texte(colonne, l[k]));
    RECT fenetre{}, client{};
    if (Sonde->handle && GetWindowRect(Sonde->handle, &fenetre) && GetClientRect(Sonde->handle, &client)) {
      const std::int32_t cadre = (fenetre.right - fenetre.left) - (client.right - client.left);
      const std::int32_t c = std::max(Largeur_caractere(), 1);
      // The frame is rounded up to whole columns: 16 pixels with characters 7 wide give (16 + 6) /
      // 7 = 3.
      fin += (std::max(cadre, 0) + c - 1) / c;
    }
    return std::max(minimum, fin);
  };
  if (Sonde->Element_designe != 0) {
    // The picture takes 90 * f pixels, expressed in columns: with f = 1 and characters 8 wide, 90
    // / 8 rounds to 11, so the texts start at column 11 and the minimum width is 38. Peindre
    // computes the same column, and the two must change together.
    const std::int32_t image = static_cast<std::int32_t>(std::lround(90 * f / Largeur_caractere()));
    Sonde->Dimensionner(colonnes(image + 27, image),
                        static_cast<std::int32_t>(std::lround(90 * f / ::Hauteur_caractere())) + 2);
  } else if (Sonde->Point_designe != 0) Sonde->Dimensionner(colonnes(40, 1), 3);
  else if (Sonde->Segment_designe != 0) Sonde->Dimensionner(colonnes(40, 1), 6);
  else Sonde->Dimensionner(colonnes(40, 1), 10);
  Sonde->Mettre_a_jour();
}

// ---------------------------------------------------------------- probe

TAnalyse_dessin::TAnalyse_dessin(TWindowsObject* parent_) : TFenetre_analyse(parent_) {
  const double f = Facteur_ecran();
  const std::int32_t lmax = Outils_graphiques ? Outils_graphiques->largeur_pixels : 800;
  const std::int32_t hmax = Outils_graphiques ? Outils_graphiques->hauteur_utile : 600;
  // The starting size is capped by the screen, or by 800 by 600 when the graphic tools do not
  // exist yet. With f = 1 and characters 8 wide, the width is 27 * 8 + 80 = 296 pixels.
  largeur = std::min<std::int32_t>(lmax, static_cast<std::int32_t>(27 * Largeur_caractere() + 80 * f));
  hauteur = std::min<std::int32_t>(hmax, static_cast<std::int32_t>(2 * ::Hauteur_caractere() + 80 * f));
}

bool TAnalyse_dessin::Apres_creation() {
  // The base class goes first and its result is kept, so that the refresh does not change what the
  // caller receives.
  const bool ok = TFenetre_analyse::Apres_creation();
  Mettre_a_jour();
  return ok;
}

void TAnalyse_dessin::Effacer_tout() {
  Effacer_selection();
  // Curve and point numbers start at 1, which lets 0 mean that nothing is designated.
  Point_designe = Segment_designe = Arc_designe = 0;
}

bool TAnalyse_dessin::Designation_presente() const {
  return Selection_presente() || Point_designe != 0 || Segment_designe != 0 || Arc_designe != 0;
}

namespace {

std::string R3(double v) { return Supprimer_blancs(Format_reel_compact(0, 3, v)); }

std::string Texte_point(const char* x, const char* y, double px, double py) {
  // Lengths are held in metres and divided by the factor of the unit shown: with a factor of
  // 0.001, 1.25 is written as 1250. Without a unit table the value is given in metres.
  const double f = Unites ? Unites->Facteur_longueur() : 1;
  const std::string u = Unites ? Unites->Nom_longueur() : std::string("m");
  return std::string("[ ") + x + " = " + R3(px / f) + " ,  " + y + " = " + R3(py / f) + " " + u + " ]";
}

std::string Texte_limite(const TCourbe& c) {
  std::string t = Message_numero(1758) + " = " + std::to_string(c.limite);
  // The number alone is written when the list returns no limit, as the two end points are read
  // from it.
  const TLimite_de_zone_dao* l = c.geometrie ? c.geometrie->limites->Limite(c.limite) : nullptr;
  if (l) t += " [ " + std::to_string(l->premier_point) + " - " + std::to_string(l->dernier_point) + " ]";
  return t;
}

}  // namespace

// Entry 0 is the title and entry k the text of row k. Designer measures this list and Peindre
// draws it, so both see the same texts. It is empty without a geometry, or when the designated
// number no longer leads to an object. Designer gives points, segments and arcs fixed heights of
// 3, 6 and 10 rows, one more than the entries here, so a new line needs a change there.
std::vector<std::string> TAnalyse_dessin::Lignes() const {
  std::vector<std::string> l;
  const TGeometrie* g = Geometrie_dao;
  if (!g) return l;
  const double f = Unites ? Unites->Facteur_longueur() : 1;
  const double fa = Unites ? Unites->Facteur_angle() : 1;
  const std::string u = Unites ? Unites->Nom_longueur() : std::string("m");
  const std::string ua = Unites ? Unites->Nom_angle() : std::string("rad");
  if (Element_designe != 0 && Maillage_dao) {
    TElement_plan E;
    Maillage_dao->elements->Vers_element_plan(Element_designe, E);
    // Line numbers as the probe shows them: 2, then 4 to 6.
    l.push_back(Message_numero(763) + " " + std::to_string(Element_designe));
    l.push_back(std::string());
    l.push_back(Message_numero(1736));
    l.push_back(std::string());
    l.push_back(Message_numero(1733) + " " + Format_reel_compact(10, 2, E.Qualite()));
    l.push_back(Message_numero(1734) + " " + Format_reel_compact(10, 2, E.Fleche_des_cotes()));
    l.push_back(Message_numero(1735));
    Valeurs_nodales r = {};
    E.Jacobiens_relatifs(r);
    // The nodal values start at row 7, so an element of 6 nodes fills rows 7 to 12 and its two
    // extremes follow on 13 and 14.
    for (std::int32_t k = 0; k < E.nombre_de_noeuds; ++k)
      l.push_back(Format_reel_compact(10, 2, r[k]) + "  " + Message_numero(761) + " " + std::to_string(E.noeuds[k]));
    double a = 0, b = 0;
    E.Extremes_nodaux(a, b);
    l.push_back(Message_numero(99) + " " + Format_reel_compact(10, 2, a));
    l.push_back(Message_numero(100) + " " + Format_reel_compact(10, 2, b));
  } else if (Point_designe != 0 && g->points->Point(Point_designe)) {
    const TPoint* p = g->points->Point(Point_designe);
    l.push_back(Message_numero(765) + " " + std::to_string(Point_designe));
    l.push_back(Texte_point("x", "y", p->x, p->y));
  } else if (Segment_designe != 0 && g->courbes->Segment(Segment_designe)) {
    const TSegment* s = g->courbes->Segment(Segment_designe);
    double x1, y1, x2, y2;
    s->Extremites(x1, y1, x2, y2);
    l.push_back(Message_numero(767) + " " + std::to_string(Segment_designe));
    l.push_back(Texte_point("xo", "yo", x1, y1));
    l.push_back(Texte_point("xe", "ye", x2, y2));
    l.push_back(Message_numero(215) + " = " + R3(s->Longueur() / f) + " " + u);
    l.push_back(Texte_limite(*s));
  } else if (Arc_designe != 0 && g->courbes->Arc(Arc_designe)) {
    const TArc* a = g->courbes->Arc(Arc_designe);
    double x1, y1, x2, y2;
    a->Extremites(x1, y1, x2, y2);
    // A circle has its own title but shares the other lines; as its two ends are one point, the xo
    // and xe lines are then equal.
    l.push_back(Message_numero(a->Type_ligne() == 9 ? 789 : 769) + " " + std::to_string(Arc_designe));
    l.push_back("[ " + Message_numero(1827) + " = " + R3(a->xc / f) + " , " + R3(a->yc / f) + " " + u + " ]");
    l.push_back(Message_numero(5604) + " = " + R3(a->Rayon() / f) + " " + u);
    l.push_back(Message_numero(215) + " = " + R3(a->Longueur() / f) + " " + u);
    l.push_back(Texte_point("xo", "yo", x1, y1));
    l.push_back(Texte_point("xe", "ye", x2, y2));
    // Angles are held in radians and divided by the factor of the unit shown: in degrees, 1.5708 /
    // 0.0174533 gives 90.
    l.push_back("[ ao = " + Supprimer_blancs(Format_reel_compact(0, 2, a->Angle_origine() / fa)) +
                "  ,  ae = " + Supprimer_blancs(Format_reel_compact(0, 2, a->Angle_extremite() / fa)) + " ] " + ua);
    l.push_back(Message_numero(216) + " = " + Supprimer_blancs(Format_reel_compact(0, 2, a->Ouverture() / fa)) + " " +
                ua);
    l.push_back(Texte_limite(*a));
  }
  return l;
}

void TAnalyse_dessin::Peindre(HDC dc) {
  const std::vector<std::string> l = Lignes();
  // Without lines there is no title to set, and l[0] must not be read.
  if (l.empty()) return;
  Ecrire_titre(l[0]);
  if (Element_designe != 0 && Maillage_dao) {
    TElement_plan E;
    Maillage_dao->elements->Vers_element_plan(Element_designe, E);
    const double h = Hauteur_caractere();
    Dessiner_isovaleurs_element(*this, dc, E, 80 * h, Ymax, Xmin);
    const std::int32_t colonne = static_cast<std::int32_t>(std::lround(90 * Facteur_ecran() / Largeur_caractere()));
    // The texts start to the right of the element picture, and the blank entries of Lignes keep
    // their rows.
    for (std::size_t k = 1; k < l.size(); ++k)
      Ecrire_texte_case_simple(dc, 10, colonne, static_cast<std::int32_t>(k), l[k]);
    return;
  }
  for (std::size_t k = 1; k < l.size(); ++k) Ecrire_texte_case_simple(dc, 10, 1, static_cast<std::int32_t>(k), l[k]);
}
