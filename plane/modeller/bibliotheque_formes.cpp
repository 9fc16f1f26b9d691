// The shape library: the number dialog, the fields of each shape family and
// the generators that add the lines of a shape, then its mirrors, turns and
// placement.

#include "plane/modeller/bibliotheque_formes.h"

#include "plane/modeller/constructions_dao.h"
#include "plane/modeller/courbes.h"
#include "plane/modeller/fenetre_iddao.h"
#include "plane/modeller/geometrie.h"

#include "foundation/dialogue_standard.h"
#include "foundation/geometrie_plane.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "shell/fenetre_dessin.h"
#include "shell/transformation.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using P = TPoint_2d;
constexpr std::int32_t C = TBibliotheque_formes::contour;
// Lines of this kind are inner cuts between parts of a shape; Segment and Arc drop them when the
// user left the sub-domain box unticked.
constexpr std::int32_t S = TBibliotheque_formes::sous_domaine;
constexpr double pi = std::numbers::pi;

bool Dans(std::int32_t n, std::initializer_list<std::int32_t> liste) {
  for (std::int32_t k : liste)
    if (k == n) return true;
  return false;
}

// The field labels of each family, origin fields apart.
std::vector<std::string> Champs(std::int32_t n) {
  // The order of the labels is the order in which Generer reads its values, and their number is
  // what Construire requires, so a label added or moved here must be matched there. An empty list
  // means that the number names no shape.
  auto m = [](std::int32_t k) { return Message_numero(k); };
  if (n == 1 || n == 2) return {"L", "H"};
  if (n == 5) return {"a", "b", "alpha"};
  if (n >= 10 && n <= 14) return {"L", "H", "R"};
  if (n >= 20 && n <= 23) return {"R1", "R2"};
  if (n == 30 || n == 31) return {"L", "H", "d", "h"};
  if (n >= 40 && n <= 43) return {"R"};
  if (n >= 50 && n <= 53) return {"L", "H", "a", "b"};
  if (n == 60 || n == 61) return {"L", "H", "a", "b", "h"};
  if (n >= 70 && n <= 73) return {"L", "H", "E", "R"};
  if (n >= 80 && n <= 83) return {"L", "H", "l", "h", "R"};
  if (n == 95) return {"L", "R1", "R2", "R3"};
  if (n == 100) return {m(8751)};
  if (n == 110 || n == 111) return {"L", "H", "D"};
  if (n == 120) return {"L", "H", "E1", "E2"};
  if (n == 121) return {"L", "H", "E1", "E2", "D"};
  if (n == 122 || n == 123) return {"L", "H", "E1", "E2", "E3", "D"};
  if (n == 200) return {m(1840), m(1845), m(1846), m(1847) + " [ 1..20 ]"};
  if (n == 201) return {m(1109), m(1836), m(1848), m(1849), m(1850), m(1851) + " [ 1..20 ]"};
  return {};
}

// The numbers premier to dernier, both ends included, that share one name.
struct Famille {
  std::int32_t premier, dernier, message;
};

// The shape families in number order, each with the message of its name.
const std::vector<Famille>& Familles() {
  // This table only feeds the list shown in the number dialog; whether a number is accepted
  // depends on Champs. A new family has to be entered in both.
  static const std::vector<Famille> f = {{1, 2, 7700},     {5, 5, 7701},     {10, 14, 7702},   {20, 23, 7703},
                                         {30, 31, 7704},   {40, 43, 7705},   {50, 53, 7706},   {60, 61, 7707},
                                         {70, 73, 7708},   {80, 83, 7709},   {95, 95, 7710},   {100, 100, 7711},
                                         {110, 111, 7712}, {120, 123, 7713}, {200, 200, 7714}, {201, 201, 7715}};
  return f;
}

}  // namespace

TBibliotheque_formes::TBibliotheque_formes(TFenetre_iddao* proprietaire_, bool sous_domaines_)
    : proprietaire(proprietaire_), sous_domaines(sous_domaines_) {}

TBibliotheque_formes::~TBibliotheque_formes() = default;

// Existence is read off the field list, so a shape without at least one field would count as
// unknown.
bool TBibliotheque_formes::Forme_existe(std::int32_t n) { return !Champs(n).empty(); }

// Shapes in this list take XO and YO as their first two values and are moved there once built. The
// others, such as 5, 30, 95 or 200, stay where their generator puts them.
bool TBibliotheque_formes::Avec_origine(std::int32_t n) const {
  return Dans(n, {1,  2,  10, 11, 12, 13, 14, 20, 21, 22, 23, 40,  41,  42,  43, 50,
                  51, 52, 53, 70, 71, 72, 73, 80, 81, 82, 83, 120, 121, 122, 123});
}

// Returns the number of fields added, the two origin fields included. Executer reads back exactly
// that many, and Construire expects them in this order: origin first, then the labels of Champs.
std::int32_t TBibliotheque_formes::Ajouter_champs(std::int32_t n) {
  TDialogue_standard& d = *dialogue;
  std::int32_t k = 0;
  if (Avec_origine(n)) {
    d.Ajouter_reel(Message_numero(8752) + " - XO", 0, 12, 3, -1e30, 1e30);
    d.Ajouter_reel("        - YO", 0, 12, 3, -1e30, 1e30);
    k = 2;
  }
  const std::vector<std::string> champs = Champs(n);
  for (std::size_t i = 0; i < champs.size(); ++i) {
    const bool dernier_entier = (n == 200 || n == 201) && i + 1 == champs.size();
    // The last field of shapes 200 and 201 is a count, so it is the only one entered as an
    // integer.
    if (dernier_entier) d.Ajouter_entier(champs[i], 1, 5, 1, 20);
    else if (n == 5 && i == 2) d.Ajouter_reel(champs[i], 90, 12, 3, 1e-10, 360);
    else if (n == 200 || n == 201) d.Ajouter_reel(champs[i], 1, 12, 3, 0.001, 1e6);
    else d.Ajouter_reel(champs[i], 1, 12, 3, 1e-10, 1e30);
  }
  return k + static_cast<std::int32_t>(champs.size());
}

// Runs two dialogs in turn, one for the number and one for the sizes, then hands the raw values to
// Construire and reframes the drawing.
void TBibliotheque_formes::Executer() {
  std::int32_t n = 0;
  {
    // The inner block destroys this dialog before the second one is created.
    TDialogue_standard d(proprietaire, Message_numero(8753));
    d.Ajouter_entier(Message_numero(8754), 0, 4, 1, 3000);
    d.Ajouter_case(Message_numero(8755), sous_domaines);
    // The numbers mean nothing by themselves: the families are listed under
    // the fields, which keep their places.
    d.Ajouter_texte(Message_numero(7716));
    for (const auto& [premier, dernier, message] : Familles()) {
      const std::string numeros = std::to_string(premier) + (dernier > premier ? "-" + std::to_string(dernier) : "");
      d.Ajouter_texte(Couper(numeros + "  " + Message_numero(message), 80));
    }
    if (d.Executer()) {
      // Fields are numbered from 1 in the order they were added: the shape number is 1 and the box
      // is 2.
      n = d.Lire_entier(1);
      sous_domaines = d.Lire_case(2);
    }
  }
  // n is still 0 if the dialog was cancelled, and 0 is also the initial value of the field, so
  // both cases leave without touching the title or the view.
  if (n == 0) return;
  titre = Couper(Message_numero(793) + " : " + std::to_string(n), 80);
  proprietaire->Ecrire_message(titre);
  // Segment and Arc multiply this by ten and add the line kind, so the curves of a library shape
  // get the code 100 plus the kind.
  couleur = 10;
  if (!Forme_existe(n)) {
    MessageBoxA(proprietaire->handle, "", Message_numero(8756).c_str(), MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
  } else {
    // The dialog is held in a member because Ajouter_champs fills it from there; it is released as
    // soon as the values have been used.
    dialogue = std::make_unique<TDialogue_standard>(proprietaire, titre);
    // Shape 100 has one single value, asked for directly with Demander_reel, so no fields are
    // added for it.
    const std::int32_t nombre = n == 100 ? 1 : Ajouter_champs(n);
    bool lu = false;
    std::vector<double> v(static_cast<std::size_t>(nombre));
    if (n == 100) {
      lu = dialogue->Demander_reel(Champs(n)[0], 1, 1e-10, 1e30);
      if (lu) v[0] = dialogue->Reel();
    } else if (dialogue->Executer()) {
      lu = true;
      for (std::int32_t i = 1; i <= nombre; ++i) {
        const TChamp_dialogue_standard* c = dialogue->Champ(i);
        // Dialog fields count from 1 and the vector from 0. A count is carried as a double like
        // the rest, and Generer rounds it back to an integer.
        v[static_cast<std::size_t>(i - 1)] =
            c->genre == TChamp_dialogue_standard::entier ? dialogue->Lire_entier(i) : dialogue->Lire_reel(i);
      }
    }
    if (lu) Construire(n, v.data(), nombre);
    dialogue.reset();
  }
  // Reframing depends only on the geometry holding points, so it also happens after an unknown
  // number or a cancelled size dialog.
  TGeometrie& g = *proprietaire->Geometrie;
  if (g.points->nombre > 0 && proprietaire->Dessin) {
    g.Cadrer(*proprietaire->Dessin);
    proprietaire->Redessiner_tout();
  }
  Erreur_globale = false;
}

// Takes the values in user units, origin first where the shape has one. With factors of 1, shape 1
// given 5, 2, 4, 3 builds a 4 by 3 rectangle at (0, 0) and then moves it by (5, 2). Returns false
// for an unknown number, too few values or sizes the generator refuses; values beyond the expected
// ones are ignored.
bool TBibliotheque_formes::Construire(std::int32_t n, const double* valeurs, std::int32_t nombre) {
  if (!Forme_existe(n)) return false;
  const bool origine = Avec_origine(n);
  const std::int32_t attendus = static_cast<std::int32_t>(Champs(n).size()) + (origine ? 2 : 0);
  if (nombre < attendus) return false;
  // Without a unit system the values are taken as they are.
  const double fl = Unites ? Unites->Facteur_longueur() : 1;
  const double fa = Unites ? Unites->Facteur_angle() : 1;
  std::vector<double> v(valeurs + (origine ? 2 : 0), valeurs + attendus);
  for (std::size_t i = 0; i < v.size(); ++i) {
    // A count has no unit and must not be scaled.
    const bool entier = (n == 200 || n == 201) && i + 1 == v.size();
    if (entier) continue;
    // The third value of shape 5 is the only angle; all other scaled values are lengths.
    v[i] *= (n == 5 && i == 2) ? fa : fl;
  }
  // The shape must be complete before it is moved, because the mirrors and turns in Generer work
  // about axes through the origin or placed relative to it.
  if (!Generer(n, v.data())) return false;
  if (origine) Translater(valeurs[0] * fl, valeurs[1] * fl);
  return true;
}

// ---------------------------------------------------------------- lines

void TBibliotheque_formes::Segment(std::int32_t genre, P a, P b) {
  if (genre == S && !sous_domaines) return;
  proprietaire->Ajouter_segment(couleur * 10 + genre, a.x, a.y, b.x, b.y, Precision_geometrique());
}

void TBibliotheque_formes::Arc(std::int32_t genre, P c, P t1, P t2) {
  if (genre == S && !sous_domaines) return;
  // The centre comes first in our argument list but last in Ajouter_arc. The generators give the
  // two ends counter-clockwise about the centre, and Symetrie relies on that order.
  proprietaire->Ajouter_arc(couleur * 10 + genre, t1.x, t1.y, t2.x, t2.y, c.x, c.y, Precision_geometrique());
}

// Adds the mirror image of every curve in the geometry across the line through a and b, and keeps
// the originals. Two successive calls on perpendicular axes therefore turn a quarter into a whole.
// A curve keeps its code, so contours stay contours.
void TBibliotheque_formes::Symetrie(P a, P b) {
  TTransformation t;
  t.Symetrie(a.x, a.y, b.x, b.y);
  const TCourbes& courbes = *proprietaire->Geometrie->courbes;
  std::vector<TTrace_courbe> traces;
  // The curves are copied out first, since each one added below raises the count and a direct loop
  // would go on to mirror its own images.
  for (std::int32_t i = 1; i <= courbes.nombre; ++i) traces.push_back(TFenetre_iddao::Trace(i));
  const double tolerance = Precision_geometrique();
  for (const TTrace_courbe& c : traces) {
    TTrace_courbe r = c;
    t.Appliquer(c.x1, c.y1, r.x1, r.y1);
    t.Appliquer(c.x2, c.y2, r.x2, r.y2);
    if (c.genre == 1) {
      proprietaire->Ajouter_segment(c.code, r.x1, r.y1, r.x2, r.y2, tolerance);
    } else {
      t.Appliquer(c.xc, c.yc, r.xc, r.yc);
      // A reflection reverses the sense of rotation, so the ends are swapped to keep the arc
      // counter-clockwise; otherwise it would describe the complementary part of the circle.
      proprietaire->Ajouter_arc(c.code, r.x2, r.y2, r.x1, r.y1, r.xc, r.yc, tolerance);
    }
  }
}

// Moves the whole geometry, not just the lines added last. Segments follow their end points, but
// an arc stores its own centre, which has to be shifted by the same amount.
void TBibliotheque_formes::Translater(double dx, double dy) {
  TGeometrie& g = *proprietaire->Geometrie;
  for (std::int32_t i = 1; i <= g.points->nombre; ++i) {
    TPoint* p = g.points->Point(i);
    p->x += dx;
    p->y += dy;
  }
  for (std::int32_t i = 1; i <= g.courbes->nombre; ++i)
    if (TArc* a = g.courbes->Arc(i)) a->Fixer_centre(a->xc + dx, a->yc + dy);
}

// Turns the whole geometry about the origin by an angle in radians, so it must come before
// Translater. Arc centres are turned separately, as they are not among the points.
void TBibliotheque_formes::Tourner(double angle) {
  TTransformation t;
  t.Rotation(0, 0, std::cos(angle), std::sin(angle));
  TGeometrie& g = *proprietaire->Geometrie;
  for (std::int32_t i = 1; i <= g.points->nombre; ++i) {
    TPoint* p = g.points->Point(i);
    // The same coordinates serve as input and output, so Appliquer must have used both inputs
    // before it writes either result.
    t.Appliquer(p->x, p->y, p->x, p->y);
  }
  for (std::int32_t i = 1; i <= g.courbes->nombre; ++i)
    if (TArc* a = g.courbes->Arc(i)) t.Appliquer(a->xc, a->yc, a->xc, a->yc);
}

// ---------------------------------------------------------------- generators

bool TBibliotheque_formes::Generer(std::int32_t n, const double* v) {
  // Here v holds scaled values without the origin. Each family checks its sizes before adding its
  // first line, so a false return leaves the geometry as it was. Most families draw a half or a
  // quarter and complete it by mirrors; an edge lying on a mirror axis is then an inner cut, or is
  // not drawn at all.
  const P O{0, 0};
  // Only the direction of these points matters; their distance from the origin does not affect the
  // mirror line.
  const P axe_y{0, 1000}, axe_x{1000, 0};
  // Mirrors across the vertical axis, that is, changes the sign of x; miroir_y changes the sign of
  // y.
  auto miroir_x = [&] { Symetrie(O, axe_y); };
  auto miroir_y = [&] { Symetrie(O, axe_x); };
  auto seg = [&](std::int32_t g, P a, P b) { Segment(g, a, b); };
  auto arc = [&](std::int32_t g, P c, P a, P b) { Arc(g, c, a, b); };

  if (n == 1 || n == 2) {
    // The inner point (c, k) is joined to the left side, the top and the lower right corner,
    // cutting the rectangle in three. For L = 10 and H = 4 it lies at (3, 2.8). The top is split
    // at c so that the cut ends on a point of the contour.
    const double L = v[0], H = v[1], c = 0.3 * L, k = 0.7 * H;
    seg(C, O, {L, 0});
    seg(C, {L, 0}, {L, H});
    seg(C, {0, H}, {c, H});
    seg(C, {c, H}, {L, H});
    seg(S, {0, k}, {c, k});
    seg(S, {c, k}, {c, H});
    seg(S, {c, k}, {L, 0});
    // Shape 1 closes the left side, split at k where a cut arrives. Shape 2 leaves it open and
    // mirrors across it, which gives a rectangle of width 2L.
    if (n == 1) {
      seg(C, O, {0, k});
      seg(C, {0, k}, {0, H});
    } else {
      miroir_x();
    }
    return true;
  }
  if (n == 5) {
    const double a = v[0], b = v[1], al = v[2];
    // B ends the slanted side and D is B shifted by a. With a = 4, b = 2 and a right angle, B is
    // (0, 2) and D is (4, 2).
    const P B{b * std::cos(al), b * std::sin(al)}, D{a + B.x, B.y};
    // A flat angle lays the four sides on one line.
    if (!(std::fabs(B.y) > Precision_geometrique())) return false;
    seg(C, O, B);
    seg(C, O, {a, 0});
    seg(C, B, D);
    seg(C, {a, 0}, D);
    return true;
  }
  if (n >= 10 && n <= 14) {
    const double L = v[0], H = v[1], R = v[2];
    // The hole must stay inside both sides, or the straight cuts from the hole to the edges would
    // have no length or run backwards.
    if (!(R < H && R < L)) return false;
    // r is the radius of an inner ring, three tenths of the way from the hole to the nearer side:
    // L = 10, H = 8, R = 2 gives m = 8 and r = 3.8. As R is below m, the ring never reaches the
    // sides.
    const double m = std::min(L, H), r = R + 0.3 * (m - R), nl = std::hypot(L, H);
    // g is the unit vector towards the corner (L, H). Both arcs are split on that diagonal so that
    // one straight cut can run from the hole through the ring to the corner.
    const P g{L / nl, H / nl}, Rg{R * g.x, R * g.y}, rg{r * g.x, r * g.y};
    // An edge on an axis is contour only if the shape ends there. Shape 10 is a quarter with both
    // edges contour, 11 an upper half, 12 a right half, and 14 is whole, with both edges inner
    // cuts.
    const std::int32_t bas = n <= 11 ? C : S, gauche = Dans(n, {10, 12, 13}) ? C : S;
    seg(bas, {R, 0}, {r, 0});
    seg(bas, {r, 0}, {L, 0});
    seg(C, {L, 0}, {L, H});
    seg(C, {0, H}, {L, H});
    seg(gauche, {0, R}, {0, r});
    seg(gauche, {0, r}, {0, H});
    arc(C, O, {R, 0}, Rg);
    arc(C, O, Rg, {0, R});
    arc(S, O, {r, 0}, rg);
    arc(S, O, rg, {0, r});
    seg(S, Rg, rg);
    seg(S, rg, {L, H});
    if (n == 11 || n == 14) miroir_x();
    if (n >= 12) miroir_y();
    // Shape 13 is built like 12 and given a half turn, which makes it the left half.
    if (n == 13) Tourner(pi);
    return true;
  }
  if (n >= 20 && n <= 23) {
    const double R1 = v[0], R2 = v[1];
    if (!(R1 < R2)) return false;
    const double c = std::cos(pi / 4), s = std::sin(pi / 4);
    // The same rule for the ring: 20 is a quarter, 21 the upper half, 22 the right half and 23 the
    // full ring. A radius on a mirror axis becomes an inner cut.
    seg(n <= 21 ? C : S, {R1, 0}, {R2, 0});
    seg(n == 20 || n == 22 ? C : S, {0, R1}, {0, R2});
    seg(S, {R1 * c, R1 * s}, {R2 * c, R2 * s});
    arc(C, O, {R1, 0}, {R1 * c, R1 * s});
    arc(C, O, {R2, 0}, {R2 * c, R2 * s});
    arc(C, O, {R1 * c, R1 * s}, {0, R1});
    arc(C, O, {R2 * c, R2 * s}, {0, R2});
    if (n == 21 || n == 23) Symetrie(O, {0, 100000});
    if (n >= 22) Symetrie(O, {100000, 0});
    return true;
  }
  if (n == 30 || n == 31) {
    const double L = v[0], H = v[1], d = v[2], h = v[3];
    if (!(d < L && h < H)) return false;
    // g - e equals d, so the cut from (e, 0) to (g, h) runs parallel to the slanted edge. With L =
    // 10, d = 2 and h = 3, e is 5.6 and g is 7.6: the cut advances by (2, 3), just as the edge
    // does from (8, 0) to (10, 3).
    const double e = 0.7 * (L - d), g = L - 0.3 * (L - d);
    seg(C, O, {e, 0});
    seg(C, {e, 0}, {L - d, 0});
    seg(C, O, {0, h});
    seg(C, {0, h}, {0, H});
    seg(C, {L - d, 0}, {L, h});
    seg(C, {0, H}, {g, H});
    seg(C, {g, H}, {L, H});
    // Shape 31 is mirrored across x = L, where this edge ends up inside; the two slanted edges
    // then meet at (L, h) as a notch 2d wide.
    seg(n == 30 ? C : S, {L, h}, {L, H});
    seg(S, {0, h}, {L - d, h});
    seg(S, {L - d, h}, {L, h});
    seg(S, {e, 0}, {g, h});
    seg(S, {g, h}, {g, H});
    if (n == 31) Symetrie({L, 0}, {L, 1000});
    return true;
  }
  if (n >= 40 && n <= 43) {
    // a is the half side of a square block around the centre, and (q, q) is the point of the
    // circle at 45 degrees. The cut from the block's corner to that point avoids parts that taper
    // to a tip at the centre.
    const double R = v[0], a = R / 3, q = R * std::sqrt(0.5);
    // The radius along x is contour for the quarter and the halves; in the full disc, 43, it would
    // lie inside.
    if (n != 43) {
      seg(C, O, {a, 0});
      seg(C, {a, 0}, {R, 0});
    }
    if (n == 40) {
      seg(C, O, {0, a});
      seg(C, {0, a}, {0, R});
    }
    seg(S, {a, 0}, {a, a});
    seg(S, {0, a}, {a, a});
    seg(S, {a, a}, {q, q});
    arc(C, O, {R, 0}, {q, q});
    arc(C, O, {q, q}, {0, R});
    if (n != 40) miroir_x();
    // A quarter turn clockwise brings the upper half to the right of the vertical axis.
    if (n == 42) Tourner(-pi / 2);
    if (n == 43) miroir_y();
    return true;
  }
  if (n >= 50 && n <= 53) {
    const double L = v[0], H = v[1], a = v[2], b = v[3];
    if (!(a < L && b < H)) return false;
    seg(C, {a, 0}, {a, b});
    seg(C, {0, b}, {a, b});
    seg(C, {L, 0}, {L, b});
    seg(C, {L, b}, {L, H});
    seg(C, {0, H}, {a, H});
    seg(C, {a, H}, {L, H});
    seg(S, {a, b}, {L, b});
    seg(S, {a, b}, {a, H});
    // The two end faces are closed only where no mirror continues the shape: 50 closes both, 51
    // the lower one, 52 the left one, 53 neither. After two mirrors shape 53 is a closed frame,
    // and a = 2 with b = 3 gives an opening 4 by 6.
    if (n == 50 || n == 52) seg(C, {0, b}, {0, H});
    if (n == 50 || n == 51) seg(C, {a, 0}, {L, 0});
    if (n == 51 || n == 53) miroir_x();
    if (n >= 52) miroir_y();
    return true;
  }
  if (n == 60 || n == 61) {
    const double L = v[0], H = v[1], a = v[2], b = v[3], h = v[4];
    if (!(a < L && b + h < H)) return false;
    seg(C, O, {a, 0});
    seg(C, {a, 0}, {L, 0});
    seg(C, {L, 0}, {L, h});
    seg(C, {L, h}, {L, h + b});
    seg(C, {L, h + b}, {L, H});
    seg(C, {0, H}, {L, H});
    // These two edges bound a triangular notch that opens on the left side between h and h + b, so
    // nothing is drawn on that side over this height.
    seg(C, {0, h}, {a, h});
    seg(C, {a, h}, {0, h + b});
    seg(S, {a, 0}, {a, h});
    seg(S, {a, h}, {L, h});
    seg(S, {0, h + b}, {L, h + b});
    // In shape 61 the notch is mirrored into a closed triangular hole with a base of 2a, so the
    // left side above it becomes an inner cut and the part below is left undrawn.
    seg(n == 60 ? C : S, {0, h + b}, {0, H});
    if (n == 60) seg(C, O, {0, h});
    else miroir_x();
    return true;
  }
  if (n >= 70 && n <= 73) {
    const double L = v[0], H = v[1], E = v[2], R = v[3];
    // The inner fillet has the radius R - E: a wall as thick as the outer
    // fillet would cross the inner lines.
    if (!(E < L && E < H && R < H && R < L && E < R)) return false;
    const double p = L - E, q = H - E;
    // Both fillets share this centre, which keeps the wall E thick around the bend. With L = 10, E
    // = 1 and R = 3 the centre is at x = 7 and the inner face at 9, so the inner radius is 2.
    const P K{L - R, H - R};
    seg(C, {p, 0}, {p, H - R});
    seg(C, {L, 0}, {L, H - R});
    seg(C, {0, q}, {L - R, q});
    seg(C, {0, H}, {L - R, H});
    seg(S, {p, H - R}, {L, H - R});
    seg(S, {L - R, q}, {L - R, H});
    arc(C, K, {p, H - R}, {L - R, q});
    arc(C, K, {L, H - R}, {L - R, H});
    // End faces are closed as for 50 to 53: only those that do not lie on a mirror axis.
    if (n == 70 || n == 71) seg(C, {p, 0}, {L, 0});
    if (n == 70 || n == 72) seg(C, {0, q}, {0, H});
    if (n == 71 || n == 73) miroir_x();
    if (n >= 72) miroir_y();
    return true;
  }
  if (n >= 80 && n <= 83) {
    const double L = v[0], H = v[1], l = v[2], h = v[3], R = v[4];
    if (!(l + R < L && h + R < H)) return false;
    // Centre of the inner fillet, R away from both inner faces x = L - l and y = H - h. The outer
    // corner stays sharp.
    const double xa = L - l - R, ya = H - h - R;
    const P K{xa, ya};
    const double nk = std::hypot(L - xa, H - ya);
    // The point where the line from the fillet centre to the outer corner crosses the fillet; the
    // arc is split there for the diagonal cut. With L = H = 10, l = h = 2 and R = 1 the centre is
    // (7, 7) and this point about (7.71, 7.71).
    const P Pq{xa + R * (L - xa) / nk, ya + R * (H - ya) / nk};
    seg(C, {L - l, 0}, {L - l, ya});
    arc(C, K, {xa + R, ya}, Pq);
    arc(C, K, Pq, {xa, ya + R});
    seg(C, {xa, ya + R}, {0, ya + R});
    seg(C, {L, 0}, {L, ya});
    seg(C, {L, ya}, {L, H});
    seg(C, {0, H}, {xa, H});
    seg(C, {xa, H}, {L, H});
    seg(S, Pq, {L, H});
    if (2 * xa > h) seg(S, {L - l, ya}, {L, ya});
    if (2 * ya > l) seg(S, {xa, ya + R}, {xa, H});
    if (n == 80 || n == 81) seg(C, {L - l, 0}, {L, 0});
    if (n == 80 || n == 82) seg(C, {0, H - h}, {0, H});
    if (n == 81 || n == 83) miroir_x();
    if (n >= 82) miroir_y();
    return true;
  }
  if (n == 95) {
    const double L = v[0], R1 = v[1], R2 = v[2], R3 = v[3];
    // L is the overall length, so the centres of the two end circles are d apart, and e is the
    // difference of their radii.
    const double d = L - R1 - R2, e = R1 - R2;
    // A common outer tangent exists only if d exceeds the difference of the radii; the margin also
    // keeps the square root below away from zero.
    if (!(R3 < R1) || d < 0 || d * d - e * e < 1e-6) return false;
    // th is the direction of the radius to the tangent point, the same for both circles. L = 8, R1
    // = 3, R2 = 1 gives d = 4, e = 2 and th = 60 degrees, so P1 is (1.5, 2.598) and P2 is (4.5,
    // 0.866).
    const double th = pi / 2 - std::atan(e / std::sqrt(d * d - e * e));
    const P P1{R1 * std::cos(th), R1 * std::sin(th)}, P2{d + R2 * std::cos(th), R2 * std::sin(th)};
    const double a1 = R1 / std::sqrt(2.0), a3 = R3 / std::sqrt(2.0);
    arc(C, {d, 0}, {d + R2, 0}, P2);
    seg(S, {d, 0}, {d + R2, 0});
    seg(S, {d, 0}, P2);
    arc(C, O, P1, {-a1, a1});
    arc(C, O, {-a1, a1}, {-R1, 0});
    arc(C, O, {-a3, a3}, {-R3, 0});
    seg(S, {-a3, a3}, {-a1, a1});
    seg(S, {-R3, 0}, {-R1, 0});
    // Q is the point of the tangent at x = R1, where a vertical cut starts; in the example above
    // it is (3, 1.732). If P1 is already almost at R1, or the tangent is vertical, Q stays at P1,
    // which also avoids a division by zero.
    P Q = P1;
    if (P1.x + 0.01 <= R1 && std::fabs(P2.x - P1.x) > 1e-12)
      Q = {R1, P1.y + (R1 - P1.x) * (P2.y - P1.y) / (P2.x - P1.x)};
    seg(C, P1, Q);
    seg(C, Q, P2);
    seg(S, {R3, 0}, {Q.x, 0});
    seg(S, {Q.x, 0}, {d, 0});
    seg(S, {Q.x, 0}, Q);
    const double nq = std::hypot(Q.x, Q.y);
    // Point of the hole on the ray towards Q, used to split the hole's arc where the cut arrives.
    const P W{R3 * Q.x / nq, R3 * Q.y / nq};
    seg(S, W, Q);
    arc(C, O, {R3, 0}, W);
    arc(C, O, W, {-a3, a3});
    // Only the upper half was drawn; the cuts along y = 0 lie on the mirror axis.
    Symetrie(O, {d, 0});
    return true;
  }
  if (n == 100) {
    // Every length is proportional to m, so this one value scales the whole profile. Pp is the
    // distance between teeth and t20 the tangent of 20 degrees, the lean of the flanks from the
    // vertical.
    const double m = v[0], Pp = pi * m, P2 = Pp / 2, t20 = 1 / std::tan(70 * pi / 180);
    // xt is the half width of the tooth at its top and xr the place where the straight flank would
    // meet y = 0. j is the distance from that corner to each end of a fillet of radius rho: the
    // outline turns by 70 degrees there, hence the tangent of 35.
    const double rho = 0.38 * m, xt = Pp / 4 - m * t20, xr = xt + 2.25 * m * t20, j = rho * std::tan(35 * pi / 180);
    // The fillet joins the root line at (x1, 0) and the flank at (x2, y2). For m = 1 these are
    // about (1.506, 0) and (1.149, 0.25), and x1 stays below P2, the middle of the gap.
    const double x1 = xr + j, x2 = xr - j * std::cos(70 * pi / 180), y2 = j * std::sin(70 * pi / 180);
    const double yq = y2 - 0.7 * x2, yb = -2 * x2, hf = x2 / 2, Y = 2.25 * m;
    seg(S, {-hf, yq}, {hf, yq});
    seg(S, {hf, yq}, {P2, yq});
    seg(S, {P2, yq}, {Pp - hf, yq});
    seg(S, {Pp - hf, yq}, {Pp, yq});
    seg(S, {hf, yq}, {hf, yb});
    seg(S, {P2, yq}, {P2, yb});
    seg(C, {-hf, yb}, {hf, yb});
    seg(C, {hf, yb}, {P2, yb});
    seg(C, {P2, yb}, {Pp - hf, yb});
    seg(C, {Pp - hf, yb}, {Pp, yb});
    seg(C, {Pp, yb}, {Pp, yq});
    seg(S, {Pp - hf, yq}, {Pp - x2, y2});
    seg(S, {Pp - hf, yb}, {Pp - hf, yq});
    arc(C, {x1, rho}, {x2, y2}, {x1, 0});
    seg(C, {x1, 0}, {P2, 0});
    seg(C, {P2, 0}, {Pp - x1, 0});
    arc(C, {Pp - x1, rho}, {Pp - x1, 0}, {Pp - x2, y2});
    seg(C, {x2, y2}, {xt, Y});
    seg(C, {0, Y}, {xt, Y});
    seg(S, {-x2, y2}, {x2, y2});
    seg(S, {hf, yq}, {x2, y2});
    seg(S, {P2, yq}, {P2, 0});
    // The neighbouring tooth is cut off at the top of its fillet and at its own centre line, so
    // the mirror yields one full tooth between two stumps.
    seg(C, {Pp, yq}, {Pp, y2});
    seg(C, {Pp - x2, y2}, {Pp, y2});
    miroir_x();
    return true;
  }
  if (n == 110 || n == 111) {
    const double L = v[0], H = v[1], D = v[2];
    if (!(D < H && H / 2 < L)) return false;
    // The rounded end has radius a about (c, 0), which is also the centre of the hole. e marks
    // where the plain part of the bar begins: L = 10 and H = 4 give a = 2, c = 8, e = 6, while a
    // short bar with L = 5 has c = 3 and takes e = 0.
    const double a = H / 2, r = D / 2, c = L - a, e = 2 * a < c ? c - a : 0;
    // Points at 60 degrees on the hole and on the rounded end, joined by a cut.
    const P U{c + r / 2, r * std::sqrt(3.0) / 2}, V{c + a / 2, a * std::sqrt(3.0) / 2};
    if (n == 110) seg(C, O, {0, a});
    seg(C, {0, a}, {e, a});
    seg(C, {e, a}, {c, a});
    seg(S, {e, 0}, {e, a});
    // Direction from the hole's centre to the corner (e, a), so that the cut to that corner leaves
    // the hole radially; it is 135 degrees in the long example.
    const double phi = Angle_polaire(e - c, a);
    const P Qh{c + r * std::cos(phi), r * std::sin(phi)};
    seg(S, Qh, {e, a});
    arc(C, {c, 0}, Qh, {c - r, 0});
    arc(C, {c, 0}, {c + r, 0}, U);
    arc(C, {c, 0}, U, Qh);
    arc(C, {c, 0}, {L, 0}, V);
    arc(C, {c, 0}, V, {c, a});
    seg(S, {c + r, 0}, {L, 0});
    seg(S, U, V);
    // Shape 111 has no left end: the mirror gives a bar of length 2L, rounded and pierced at both
    // ends.
    if (n == 111) miroir_x();
    miroir_y();
    return true;
  }
  if (n >= 120 && n <= 123) {
    const double L = v[0], H = v[1], E1 = v[2], E2 = v[3];
    // The fifth value changes meaning: it is D for shape 121 but E3 for 122 and 123, where D comes
    // sixth.
    const double E3 = n >= 122 ? v[4] : 0, D = n == 121 ? v[4] : n >= 122 ? v[5] : 0;
    if (!(E1 + E3 < H)) return false;
    // The web runs from b to a. Shape 121 pulls it back by D so that the base passes beyond it: L
    // = 10, D = 3, E2 = 1 puts it between 6 and 7. Shapes 122 and 123 extend the top flange by D,
    // to the right and to the left respectively.
    const double a = n == 121 ? L - D : L, b = a - E2, c = n == 123 ? b - D : b;
    const double dd = n == 122 ? a + D : a, e = n == 121 ? a + D : a, f = n >= 122 ? H - E3 : H;
    // The web must leave some base before it, or the outline folds back.
    if (!(b > 0)) return false;
    // One closed path serves all four sections. Where a section lacks a branch, its points
    // coincide and the steps between them have no length.
    const P chemin[17] = {{0, 0}, {b, 0}, {a, 0}, {e, 0}, {e, E1}, {a, E1}, {a, f},  {dd, f}, {dd, H},
                          {a, H}, {b, H}, {c, H}, {c, f}, {b, f},  {b, E1}, {0, E1}, {0, 0}};
    for (std::int32_t k = 1; k < 17; ++k) seg(C, chemin[k - 1], chemin[k]);
    seg(S, {b, 0}, {b, E1});
    seg(S, {a, 0}, {a, E1});
    seg(S, {b, E1}, {a, E1});
    // For 120 and 121 f equals H, so this line falls on the top edge and the next two shrink to
    // points.
    seg(S, {b, f}, {a, f});
    seg(S, {b, f}, {b, H});
    seg(S, {a, f}, {a, H});
    return true;
  }
  if (n == 200) {
    const double R = v[0], Rc = v[1], r = v[2];
    // The count arrives as a double. In the test below, Rc = 5, r = 4.5 and three holes pass on
    // the arc (15.7 against 13.5) but fail on the half chord (4.33 against 4.5). A single hole has
    // no neighbour and skips that part, as the sine of pi would refuse it.
    const std::int32_t k = static_cast<std::int32_t>(std::lround(v[3]));
    // Neighbouring holes lie a chord 2 Rc sin(pi / n) apart, shorter than
    // the arc pi Rc / n that alone would let two of them overlap.
    if (!(Rc + r < R && pi * Rc > k * r && (k == 1 || Rc * std::sin(pi / k) > r))) return false;
    // Equal ends stand for a full circle, here and for each hole.
    arc(C, O, {R, 0}, {R, 0});
    for (std::int32_t i = 0; i < k; ++i) {
      const double t = 2 * pi * i / k;
      const P c{Rc * std::cos(t), Rc * std::sin(t)};
      arc(C, c, {c.x + r, c.y}, {c.x + r, c.y});
    }
    return true;
  }
  if (n == 201) {
    const double L = v[0], B = v[1], h = v[2], w = v[3], s = v[4];
    const std::int32_t k = static_cast<std::int32_t>(std::lround(v[5]));
    const double T = k * w + (k - 1) * s;
    if (!(T < L)) return false;
    // Centres the row of teeth on the side of length L. With L = 10, w = 1, s = 2 and three teeth,
    // T is 7 and the first starts at 1.5.
    double y = (L - T) / 2;
    seg(C, O, {0, L});
    seg(C, O, {B, 0});
    seg(C, {0, L}, {B, L});
    seg(C, {B, 0}, {B, y});
    for (std::int32_t i = 1; i <= k; ++i) {
      seg(C, {B, y}, {B + h, y});
      seg(C, {B + h, y}, {B + h, y + w});
      seg(C, {B, y + w}, {B + h, y + w});
      y += w;
      // There is one gap fewer than teeth; after the last tooth the contour runs on to the corner
      // at L instead, from 8.5 to 10 in the example.
      if (i < k) {
        seg(C, {B, y}, {B, y + s});
        y += s;
      } else {
        seg(C, {B, y}, {B, L});
      }
    }
    return true;
  }
  return false;
}
