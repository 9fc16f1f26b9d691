// The common scheme of the construction palettes and four of them: line
// style, segments, points and straight lines.

#include "plane/modeller/palettes_dao.h"

#include "plane/modeller/courbes.h"
#include "plane/modeller/fenetre_dao.h"
#include "plane/modeller/geometrie.h"

#include "foundation/dialogue_standard.h"
#include "foundation/geometrie_plane.h"
#include "foundation/listes.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "shell/fenetre_dessin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// ---------------------------------------------------------------- common

TPalette_dao::TPalette_dao(TFenetre_dao* f, std::int32_t titre, std::int32_t colonnes, std::int32_t lignes,
                           std::int32_t boutons)
    : TFenetre_outils(f, Message_numero(titre)), fenetre(f) {
  // The window style loses WS_VISIBLE before the window is created, so building a palette does not
  // by itself show it.
  style &= ~WS_VISIBLE;
  // The bar takes rows before columns, the reverse of this constructor. The line-style palette
  // passes 4 columns and 6 rows, and its bar receives 6, then 4.
  Barre = new TBarre_outils_kelm(this, lignes, colonnes);
  // Buttons are numbered from 1, and the same number is what Construire and Texte_bulle switch on.
  // A new button needs a case in both, and a larger count here.
  for (std::int32_t k = 1; k <= boutons; ++k) Barre->Ajouter_bouton(k, k);
}

// Runs one construction from start to end: the picks and dialogs take place inside Construire,
// which returns only when the user has finished or cancelled. The error flag is reset first so
// that nothing left by an earlier command is taken for this one. Construire reports no result, so
// the document is marked modified after a cancelled construction too.
void TPalette_dao::Executer_commande(std::int32_t commande) {
  Erreur_globale = false;
  Construire(commande);
  fenetre->Invite.clear();
  if (Modifie_document()) fenetre->Document_modifie();
}

std::string TPalette_dao::Message_texte(std::int32_t n) { return Message_numero(n); }

// The prompt stays in place until the next one replaces it or Executer_commande clears it, so a
// method need not remove its own prompt on an early return.
void TPalette_dao::Invite(const std::string& texte) { fenetre->Invite = Couper(texte, 100); }

bool TPalette_dao::Choisir(const std::string& invite, TPoint_2d& p) {
  Invite(invite);
  return fenetre->Pointer_point(p.x, p.y);
}

// Cancelling is the only way out without an accepted point. Each new pick overwrites p, so after a
// false return p may hold a rejected position and must not be used.
bool TPalette_dao::Choisir_distinct(std::int32_t invite, TPoint_2d& p, std::initializer_list<TPoint_2d> autres) {
  for (;;) {
    if (!Choisir(invite, p)) return false;
    bool distinct = true;
    for (const TPoint_2d& a : autres) distinct = distinct && fenetre->Points_distincts(p.x, p.y, a.x, a.y);
    if (distinct) return true;
  }
}

bool TPalette_dao::Cliquer(std::int32_t invite, TPoint_2d& p) {
  Invite(invite);
  return fenetre->Pointer(p.x, p.y);
}

// The field opens on a value its bounds accept.
bool TPalette_dao::Demander_longueur(const std::string& libelle, double minimum, double maximum, double& v) {
  TDialogue_standard d(fenetre,
                       Couper(Message_numero(211) + " " + (Unites ? Unites->Nom_longueur() : std::string()), 80));
  // Zero is clamped into the bounds to give the opening value: -360 to 360 opens on 0, while 1e-10
  // to 1e30 opens on 1e-10. The minimum must not exceed the maximum, or std::clamp has undefined
  // behaviour.
  if (!d.Demander_reel(libelle, std::clamp(0.0, minimum, maximum), minimum, maximum)) return false;
  // The bounds apply to the number as typed, before this conversion. With a unit factor of 0.001,
  // a typed 250 becomes 0.25. On cancel v keeps the caller's value.
  v = d.Reel() * (Unites ? Unites->Facteur_longueur() : 1);
  return true;
}

bool TPalette_dao::Demander_angle(const std::string& libelle, double minimum, double maximum, double& v) {
  TDialogue_standard d(fenetre, Couper(Message_numero(211) + " " + (Unites ? Unites->Nom_angle() : std::string()), 80));
  if (!d.Demander_reel(libelle, std::clamp(0.0, minimum, maximum), minimum, maximum)) return false;
  // The callers pass the converted angle straight to std::sin and std::cos, so the unit factor has
  // to lead to radians.
  v = d.Reel() * (Unites ? Unites->Facteur_angle() : 1);
  return true;
}

// The style is read each time a curve is added, so a change made in the line-style palette applies
// to the curves that follow.
std::int32_t TPalette_dao::Code() const { return fenetre->Geometrie->code_ligne; }

double TPalette_dao::Longueur_infinie() const { return fenetre->Longueur_droite_infinie(); }

void TPalette_dao::Segment(TPoint_2d a, TPoint_2d b) {
  fenetre->Ajouter_segment(Code(), a.x, a.y, b.x, b.y, Precision_geometrique());
}

// The centre comes first here but last in Ajouter_arc, after the two ends.
void TPalette_dao::Arc(TPoint_2d c, TPoint_2d a, TPoint_2d b) {
  fenetre->Ajouter_arc(Code(), a.x, a.y, b.x, b.y, c.x, c.y, Precision_geometrique());
}

namespace {

std::string M(std::int32_t n) { return Message_numero(n); }
std::string Bulle(const std::string& t) { return Couper(t, 80); }

}  // namespace

// ---------------------------------------------------------------- line style

TMenu_trait::TMenu_trait(TFenetre_dao* f) : TPalette_dao(f, 101, 4, 6, 24) {
  Barre->Source_images = new TBitmaps_palette_dao(Barre, TBitmaps_palette_dao::trait, 24);
}

void TMenu_trait::Construire(std::int32_t bouton) {
  TGeometrie& g = *fenetre->Geometrie;
  // Both branches start from the current code and store the result back. Buttons 5 to 24 are
  // shifted to colours 1 to 20, so button 7 selects colour 3.
  if (bouton >= 1 && bouton <= 4) g.code_ligne = Code_style(g.code_ligne, bouton);
  else if (bouton >= 5 && bouton <= 24) g.code_ligne = Code_couleur(g.code_ligne, bouton - 4);
  if (fenetre->Dessin) fenetre->Dessin->Mettre_a_jour();
}

// ---------------------------------------------------------------- segments

TMenu_segments::TMenu_segments(TFenetre_dao* f) : TPalette_dao(f, 346, 5, 1, 5) {
  Barre->Source_images = new TBitmaps_palette_dao(Barre, TBitmaps_palette_dao::segments, 5);
}

std::string TMenu_segments::Texte_bulle(std::int32_t bouton) const {
  switch (bouton) {
    case 1: return Bulle(M(767) + " [ 2 " + M(345) + " ]");
    case 2: return Bulle(M(1896) + " [ " + M(765) + " + " + M(215) + " ]");
    case 3: return Bulle(M(1897) + " [ " + M(765) + " + " + M(215) + " ]");
    case 4: return Bulle(M(1898));
    case 5: return Bulle(M(1830));
    default: return std::string();
  }
}

void TMenu_segments::Construire(std::int32_t bouton) {
  switch (bouton) {
    case 1: Segment_deux_points(); break;
    case 2:
    case 3: Segment_longueur(bouton); break;
    case 4: Polyligne(); break;
    case 5: Rectangle(); break;
    default: break;
  }
}

// Draws separate segments, two fresh picks for each, until the user cancels. Unlike Polyligne, no
// end is carried over to the next segment.
void TMenu_segments::Segment_deux_points() {
  for (;;) {
    TPoint_2d a, b;
    if (!fenetre->Pointer_deux_points(a.x, a.y, b.x, b.y)) return;
    Segment(a, b);
  }
}

void TMenu_segments::Segment_longueur(std::int32_t bouton) {
  TPoint_2d p;
  if (!Choisir(714, p)) return;
  double L = 0;
  if (!Demander_longueur(M(215) + " [ + / - ]", -1e30, 1e30, L)) return;
  // The sign of the length gives the direction along the axis. From (2, 1) with -3, button 2 ends
  // at (-1, 1) and button 3 at (2, -2).
  Segment(p, bouton == 2 ? TPoint_2d{p.x + L, p.y} : TPoint_2d{p.x, p.y + L});
}

void TMenu_segments::Polyligne() {
  // The first pick has no predecessor, so a far-away position stands in for it and lets the
  // distinctness test pass for ordinary points. The flag premier keeps a segment from being drawn
  // from that position.
  TPoint_2d precedent{1e8, 1e8};
  bool premier = true;
  for (;;) {
    TPoint_2d p;
    // Only the previous point is excluded, so the polyline may come back to its first point and
    // close.
    if (!Choisir_distinct(1899, p, {precedent})) return;
    if (!premier) Segment(precedent, p);
    premier = false;
    precedent = p;
  }
}

// The first corner is kept, and the second is asked for again until the width and the height both
// exceed the alignment tolerance. This keeps out rectangles flattened to a line.
void TMenu_segments::Rectangle() {
  const double t = fenetre->Tolerance_alignement();
  TPoint_2d a, b;
  if (!Choisir(733, a)) return;
  do {
    if (!Choisir(733, b)) return;
  } while (!(std::fabs(b.x - a.x) > t && std::fabs(b.y - a.y) > t));
  // Five points describe four sides, the last repeating the first to close the outline. Corners
  // (0, 0) and (4, 3) give (0, 0), (0, 3), (4, 3), (4, 0), (0, 0).
  const double xs[5] = {a.x, a.x, b.x, b.x, a.x};
  const double ys[5] = {a.y, b.y, b.y, a.y, a.y};
  fenetre->Ajouter_polyligne(Code(), 5, xs, ys, Precision_geometrique());
}

// ---------------------------------------------------------------- points

TMenu_points::TMenu_points(TFenetre_dao* f) : TPalette_dao(f, 345, 5, 2, 10) {
  Barre->Source_images = new TBitmaps_palette_dao(Barre, TBitmaps_palette_dao::points, 10);
}

std::string TMenu_points::Texte_bulle(std::int32_t bouton) const {
  static const std::int32_t m[5] = {1856, 1857, 1858, 1120, 1859};
  // The first five tooltips differ only in the word between brackets, taken from the table at
  // bouton - 1. The range test must stay ahead of the table access.
  if (bouton >= 1 && bouton <= 5) return Bulle(M(765) + " [ " + M(m[bouton - 1]) + " ]");
  switch (bouton) {
    case 6: return Bulle(M(1860) + " [ " + M(767) + " + " + M(767) + " ]");
    case 7: return Bulle(M(1860) + " [ " + M(767) + " + " + M(769) + " ]");
    case 8: return Bulle(M(1860) + " [ " + M(769) + " + " + M(769) + " ]");
    case 9: return Bulle(M(1861));
    case 10: return Bulle(M(1862));
    default: return std::string();
  }
}

void TMenu_points::Construire(std::int32_t bouton) {
  switch (bouton) {
    case 1: Points_cliques(); break;
    case 2: Points_coordonnees(); break;
    case 3: Point_polaire(); break;
    case 4: Point_milieu(); break;
    case 5: Point_projete(); break;
    case 6: Intersections_segments(); break;
    case 7: Intersections_segment_arc(); break;
    case 8: Intersections_arcs(); break;
    case 9: Diviser_courbe(); break;
    case 10: Centre_arc(); break;
    default: break;
  }
}

void TMenu_points::Points_cliques() {
  for (;;) {
    TPoint_2d p;
    if (!Choisir(716, p)) return;
    fenetre->Ajouter_point(p.x, p.y, Precision_geometrique());
  }
}

void TMenu_points::Points_coordonnees() {
  TDialogue_standard d(fenetre,
                       Couper(M(345) + " - " + M(211) + " " + (Unites ? Unites->Nom_longueur() : std::string()), 80));
  d.Ajouter_groupe(Couper(M(1833) + Separateur + M(1832), 50), 2, 12, 5);
  // The labels continue the existing numbering: with 7 points in the list, the rows are labelled 8
  // to 12.
  const std::int32_t n = fenetre->Geometrie->points->nombre;
  for (std::int32_t i = 1; i <= 5; ++i) {
    d.Ajouter_reels(M(765) + " " + Entier_en_texte(n + i, 4) + Separateur + "0" + Separateur + "0", -1e30, 1e30);
    // The group added first counts as field 1, so point i is field i + 1, here and when the values
    // are read back.
    d.Champ(i + 1)->colonnes = 2;
  }
  if (!d.Executer()) return;
  const double f = Unites ? Unites->Facteur_longueur() : 1;
  // Once the dialog is accepted all five rows are sent to Ajouter_point, including those left at
  // 0, 0.
  for (std::int32_t i = 1; i <= 5; ++i)
    fenetre->Ajouter_point(d.Lire_reel_partie(i + 1, 1) * f, d.Lire_reel_partie(i + 1, 2) * f, Precision_geometrique());
}

void TMenu_points::Point_polaire() {
  TPoint_2d p0;
  if (!Choisir(714, p0)) return;
  TDialogue_standard d(
      fenetre,
      Couper(M(212) + " " + (Unites ? Unites->Nom_longueur() + " " + Unites->Nom_angle() : std::string()), 80));
  d.Ajouter_reel(Message_formate(1865, "x"), 0, 10, 3, -360, 360);
  d.Ajouter_reel(M(1828), 1, 10, 3, 1e-10, 1e30);
  if (!d.Executer()) return;
  // Fields are read in the order they were added, angle then length. From (1, 1), an angle of 90
  // degrees and a length of 2 give (1, 3).
  const double a = d.Lire_reel(1) * (Unites ? Unites->Facteur_angle() : 1);
  const double L = d.Lire_reel(2) * (Unites ? Unites->Facteur_longueur() : 1);
  fenetre->Ajouter_point(p0.x + L * std::cos(a), p0.y + L * std::sin(a), Precision_geometrique());
}

void TMenu_points::Point_milieu() {
  TPoint_2d p1, p2;
  if (!Choisir(M(716) + " [ 1 / 2 ]", p1) || !Choisir(M(716) + " [ 2 / 2 ]", p2)) return;
  double x, y;
  Milieu(x, y, p1.x, p1.y, p2.x, p2.y);
  fenetre->Ajouter_point(x, y, Precision_geometrique());
}

void TMenu_points::Point_projete() {
  TPoint_2d p;
  if (!Choisir(716, p)) return;
  Invite(719);
  TCourbes& courbes = *fenetre->Geometrie->courbes;
  const std::int32_t i = courbes.Designer(*fenetre);
  if (i == 0) return;
  double x = p.x, y = p.y;
  // Segment(i) and Arc(i) also serve as a type test, a null result passing control to the next
  // branch. Projeter works in place, which is why x and y start from the picked point.
  if (TSegment* s = courbes.Segment(i)) s->Projeter(x, y);
  else if (TArc* a = courbes.Arc(i)) a->Projeter(x, y);
  fenetre->Ajouter_point(x, y, Precision_geometrique());
}

void TMenu_points::Intersections_segments() {
  // The picking is the loop condition: it fills i and j, and cancelling either pick ends the loop.
  // Neither index has a value before that call.
  for (std::int32_t i, j; fenetre->Choisir_deux_segments(M(717) + " [ 1 / 2 ]", M(717) + " [ 2 / 2 ]", i, j);)
    fenetre->Intersections_segments(i, j);
}

void TMenu_points::Intersections_segment_arc() {
  TCourbes& courbes = *fenetre->Geometrie->courbes;
  for (;;) {
    double x, y;
    Invite(717);
    const std::int32_t s = courbes.Designer_segment(*fenetre, x, y);
    if (s == 0) return;
    Invite(718);
    const std::int32_t a = courbes.Designer_arc(*fenetre, x, y);
    if (a == 0) return;
    fenetre->Intersections_segment_arc(s, a);
  }
}

void TMenu_points::Intersections_arcs() {
  for (std::int32_t i, j; fenetre->Choisir_deux_arcs(M(718) + " [ 1 / 2 ]", M(718) + " [ 2 / 2 ]", i, j);)
    fenetre->Intersections_arcs(i, j);
}

// Replaces a curve by the pieces between its sampled points. The samples and the centre are read
// first, because the curve is gone once Supprimer_courbe has run and neither c nor the index i may
// be used afterwards.
void TMenu_points::Diviser_courbe() {
  Invite(719);
  TCourbes& courbes = *fenetre->Geometrie->courbes;
  const std::int32_t i = courbes.Designer(*fenetre);
  if (i == 0) return;
  TDialogue_standard d(fenetre, std::string());
  if (!d.Demander_entier(M(5602) + " [ 1..150 ]", 1, 1, 150)) return;
  const std::int32_t n = d.Entier();
  if (n < 1) return;
  TPoints_2d liste(1000);
  liste.Fixer_parametre(n);
  TCourbe* c = courbes.Courbe(i);
  c->Discretiser(1, liste);
  const bool arc = c->Est_arc();
  TPoint_2d centre;
  if (arc) courbes.Arc(i)->Centre(centre.x, centre.y);
  fenetre->Supprimer_courbe(i);
  // Each piece joins sample k - 1 to sample k: with five samples, k goes from 2 to 5 and adds four
  // pieces. They take the current line style, not that of the curve removed.
  for (std::int32_t k = 2; k <= liste.nombre; ++k) {
    TPoint_2d a, b;
    liste.Point(k - 1, a.x, a.y);
    liste.Point(k, b.x, b.y);
    if (arc) Arc(centre, a, b);
    else Segment(a, b);
  }
}

void TMenu_points::Centre_arc() {
  Invite(718);
  double x, y;
  TCourbes& courbes = *fenetre->Geometrie->courbes;
  const std::int32_t a = courbes.Designer_arc(*fenetre, x, y);
  if (a == 0) return;
  double xc, yc;
  courbes.Arc(a)->Centre(xc, yc);
  fenetre->Ajouter_point(xc, yc, Precision_geometrique());
}

// ---------------------------------------------------------------- straight lines

TMenu_droites::TMenu_droites(TFenetre_dao* f) : TPalette_dao(f, 349, 6, 2, 11) {
  // The image count is that of the grid cells, 6 by 2, one more than the 11 buttons.
  Barre->Source_images = new TBitmaps_palette_dao(Barre, TBitmaps_palette_dao::droites, 12);
}

std::string TMenu_droites::Texte_bulle(std::int32_t bouton) const {
  switch (bouton) {
    case 1: return Bulle(M(1876) + " [ " + M(1832) + " ]");
    case 2: return Bulle(M(1877) + " [ " + M(1833) + " ]");
    case 3: return Bulle(M(790) + " [ " + M(765) + " + " + M(1834) + " ]");
    case 4: return Bulle(M(790) + " [ 2 " + M(345) + " ]");
    case 5: return Bulle(M(1878) + " [ " + M(767) + " + " + M(1835) + " ]");
    case 6: return Bulle(M(1879) + " [ " + M(767) + " + " + M(765) + " ]");
    case 7: return Bulle(M(1878) + " [ " + M(767) + " + " + M(765) + " ]");
    case 8: return Bulle(M(1880) + " [ 2 " + M(346) + " ]");
    case 9: return Bulle(M(790) + " [ " + M(1881) + " ]");
    case 10: return Bulle(M(790) + " [ " + M(1882) + " ]");
    case 11: return Bulle(M(790) + " [ " + M(1883) + " ]");
    default: return std::string();
  }
}

void TMenu_droites::Construire(std::int32_t bouton) {
  switch (bouton) {
    case 1:
    case 2:
    // The first three buttons share one service, which receives the button number to tell them
    // apart.
    case 3: fenetre->Droite_inclinee(bouton); break;
    case 4: Droite_deux_points(); break;
    case 5: Droite_parallele_distance(); break;
    case 6: Droite_perpendiculaire(); break;
    case 7: Droite_parallele_point(); break;
    case 8: Bissectrices(); break;
    case 9:
    case 11: Tangente_arc(bouton); break;
    case 10: Tangente_arc_angle(); break;
    default: break;
  }
}

void TMenu_droites::Droite_deux_points() {
  TPoint_2d p1, p2;
  if (!Choisir(716, p1) || !Choisir(716, p2)) return;
  if (!fenetre->Points_distincts(p1.x, p1.y, p2.x, p2.y)) return;
  TSegment_construit s[3];
  // The leading :: is required: the unqualified name would find this method and hide the free
  // function. A false result adds nothing, otherwise all three segments are added.
  if (!::Droite_deux_points(p1, p2, Longueur_infinie(), s)) return;
  for (const TSegment_construit& t : s) Segment(t.a, t.b);
}

void TMenu_droites::Droite_parallele_distance() {
  Invite(717);
  double x, y;
  TCourbes& courbes = *fenetre->Geometrie->courbes;
  const std::int32_t i = courbes.Designer_segment(*fenetre, x, y);
  if (i == 0) return;
  TPoint_2d q;
  // This click is not snapped because it never becomes a point of the drawing. It only goes to
  // Parallele along with the distance.
  if (!Cliquer(1884, q)) return;
  double d = 0;
  // The limit is tested again on the converted value, as the dialog checks only the typed one.
  // With a factor of 0.001, a typed 1e-10 becomes 1e-13 and is refused.
  if (!Demander_longueur(M(1835), 1e-10, 1e30, d) || d < 1e-10) return;
  TSegment_construit s;
  courbes.Segment(i)->Parallele(d, q.x, q.y, Longueur_infinie(), s.a.x, s.a.y, s.b.x, s.b.y);
  Segment(s.a, s.b);
}

void TMenu_droites::Droite_perpendiculaire() {
  Invite(1885);
  double x, y;
  TCourbes& courbes = *fenetre->Geometrie->courbes;
  const std::int32_t i = courbes.Designer_segment(*fenetre, x, y);
  if (i == 0) return;
  TPoint_2d n;
  courbes.Segment(i)->Normale(n.x, n.y);
  TPoint_2d p;
  if (!Choisir(716, p)) return;
  const double L = Longueur_infinie();
  // The line runs L times the normal to each side of p. With normal (0, 1), p at (3, 2) and L =
  // 100, it goes from (3, -98) to (3, 102).
  Segment({p.x - L * n.x, p.y - L * n.y}, {p.x + L * n.x, p.y + L * n.y});
}

void TMenu_droites::Droite_parallele_point() {
  Invite(1885);
  double x, y;
  TCourbes& courbes = *fenetre->Geometrie->courbes;
  const std::int32_t i = courbes.Designer_segment(*fenetre, x, y);
  if (i == 0) return;
  TPoint_2d p;
  if (!Choisir(716, p)) return;
  const TSegment* s = courbes.Segment(i);
  // A point this close to the segment's own line would give a parallel lying on top of it, so
  // nothing is added. The distance is signed by side, hence the absolute value.
  if (std::fabs(s->Distance_signee(p.x, p.y)) < fenetre->Tolerance_pointage()) return;
  TPoint_2d t;
  s->Direction(t.x, t.y);
  const double L = Longueur_infinie();
  Segment({p.x - L * t.x, p.y - L * t.y}, {p.x + L * t.x, p.y + L * t.y});
}

void TMenu_droites::Bissectrices() {
  std::int32_t i, j;
  if (!fenetre->Choisir_deux_segments(M(717) + " [ 1 / 2 ]", M(717) + " [ 2 / 2 ]", i, j)) return;
  TCourbes& courbes = *fenetre->Geometrie->courbes;
  TPoint_2d a1, b1, a2, b2;
  courbes.Courbe(i)->Extremites(a1.x, a1.y, b1.x, b1.y);
  courbes.Courbe(j)->Extremites(a2.x, a2.y, b2.x, b2.y);
  TSegment_construit s[2];
  // As in Droite_deux_points, :: reaches the free function hidden by the method's name. Nothing is
  // added when it returns false.
  if (!::Bissectrices(a1, b1, a2, b2, Longueur_infinie(), s)) return;
  for (const TSegment_construit& t : s) Segment(t.a, t.b);
}

void TMenu_droites::Tangente_arc(std::int32_t bouton) {
  Invite(717);
  double x, y;
  TCourbes& courbes = *fenetre->Geometrie->courbes;
  const std::int32_t i = courbes.Designer_segment(*fenetre, x, y);
  if (i == 0) return;
  Invite(718);
  TPoint_2d a;
  const std::int32_t k = courbes.Designer_arc(*fenetre, a.x, a.y);
  if (k == 0) return;
  TPoint_2d t;
  // Here t is the direction of the radius at the contact point, and the tangent is drawn at right
  // angles to it. Button 9 therefore gives a tangent perpendicular to the segment, and button 11
  // one parallel to it.
  if (bouton == 9) courbes.Segment(i)->Direction(t.x, t.y);
  else courbes.Segment(i)->Normale(t.x, t.y);
  const TArc* arc = courbes.Arc(k);
  // A circle has two opposite contact points for a given radius direction, and the position a
  // picked on the arc is passed along with that direction.
  const TPoint_2d T = Point_tangent({arc->xc, arc->yc}, arc->Rayon(), a, t.x, t.y);
  const double L = Longueur_infinie();
  // The tangent is added as two halves that both end at T, so the contact point is an end of each.
  // For t = (1, 0) they run to (T.x, T.y + L) and (T.x, T.y - L).
  Segment({T.x - L * t.y, T.y + L * t.x}, T);
  Segment({T.x + L * t.y, T.y - L * t.x}, T);
}

void TMenu_droites::Tangente_arc_angle() {
  Invite(718);
  TPoint_2d a;
  TCourbes& courbes = *fenetre->Geometrie->courbes;
  const std::int32_t k = courbes.Designer_arc(*fenetre, a.x, a.y);
  if (k == 0) return;
  double angle = 0;
  if (!Demander_angle(M(1834), -360, 360, angle)) return;
  const TArc* arc = courbes.Arc(k);
  // The radius direction is the typed angle turned by a quarter turn. Angle 0 gives the radius (0,
  // 1) and a horizontal tangent from T.x - L to T.x + L.
  const TPoint_2d T = Point_tangent({arc->xc, arc->yc}, arc->Rayon(), a, -std::sin(angle), std::cos(angle));
  const double L = Longueur_infinie(), c = std::cos(angle), s = std::sin(angle);
  Segment({T.x - L * c, T.y - L * s}, T);
  Segment({T.x + L * c, T.y + L * s}, T);
}
