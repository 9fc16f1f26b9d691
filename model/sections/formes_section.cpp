// Parametric section shapes: the dimensions of each shape code, their
// validity, the symmetries, the quarter turn and the outlines of codes 1 to
// 46. Rolled profiles and reduced outlines are built in profiles_lamines.cpp.

#include "model/sections/geometrie_section.h"

#include "foundation/geometrie_plane.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace {

// Describes parametric cross-sections by shape code: how many dimensions a code takes, their
// names, units and limits, its symmetries, and its outline. Definir stores the code and
// dimensions, then Construire picks the half-section, rolled-profile or simple builder. A negative
// code marks a shape given a quarter turn, so the tables look up the absolute code while the Y and
// Z symmetry tests use the sign. Definir and Construire do not call Dimensions_valides, so a
// caller that wants the limits checked does so itself.
constexpr double pi = std::numbers::pi;

// Expects a code already made positive. An unlisted code gives 0, so loops over its dimensions do
// nothing.
std::int32_t Nombre_pour(std::int32_t c) {
  switch (c) {
    case 1:
    case 3:
    case 15:
    case 34: return 1;
    case 2:
    case 4:
    case 5:
    case 10:
    case 16:
    case 17:
    case 21:
    case 38:
    case 39:
    case 40: return 2;
    case 7:
    case 18:
    case 19:
    case 32:
    case 35:
    case 36:
    case 44: return 3;
    case 6:
    case 8:
    case 11:
    case 12:
    case 13:
    case 14:
    case 33:
    case 37:
    case 105:
    case 109: return 4;
    case 22:
    case 42:
    case 46:
    case 102:
    case 104:
    case 106:
    case 108:
    case 110: return 5;
    case 9:
    case 26:
    case 41:
    case 43:
    case 45:
    case 101:
    case 103: return 6;
    case 23:
    case 107: return 7;
    default: return 0;
  }
}

// The quantities of the validity table for one code; an empty list means
// always valid.
bool Quantites_positives(std::initializer_list<double> q) {
  // The negated comparison also rejects NaN. With lengths in metres the threshold is 0.1 mm.
  for (double v : q)
    if (!(v > 1e-4)) return false;
  return true;
}

}  // namespace

std::int32_t Nombre_dimensions_forme(std::int32_t code) { return Nombre_pour(std::abs(code)); }

Noms_dimensions Noms_dimensions_forme(std::int32_t code) {
  const std::int32_t c = std::abs(code);
  const std::int32_t n = Nombre_pour(c);
  Noms_dimensions noms;
  // Generic names d1, d2 and so on come first, so a code without its own list, or with a shorter
  // one, still has a name for each dimension.
  for (std::int32_t i = 1; i <= n; ++i) noms[static_cast<std::size_t>(i - 1)] = "d" + std::to_string(i);
  // Stops at the code's own count, which lets codes share a list: code 1 takes just "d", code 11
  // takes four names, and code 102 also takes "r".
  auto nommer = [&](std::initializer_list<const char*> liste) {
    std::int32_t i = 0;
    for (const char* nom : liste) {
      if (i >= n) break;
      noms[static_cast<std::size_t>(i++)] = nom;
    }
  };
  // Renames from the given rank onwards and keeps the rank as the number: code 22 becomes d1, d2,
  // t3, t4, t5.
  auto prefixer_t = [&](std::int32_t depuis) {
    for (std::int32_t i = depuis; i <= n; ++i) noms[static_cast<std::size_t>(i - 1)] = "t" + std::to_string(i);
  };
  switch (c) {
    case 1:
    case 2: nommer({"d", "t"}); break;
    case 3:
    case 4:
    case 10:
    case 15:
    case 16:
    case 21:
    case 34: nommer({"h", "t"}); break;
    case 5:
    case 6: nommer({"hY", "hZ", "tY", "tZ"}); break;
    case 7: nommer({"hY", "hZ", "t"}); break;
    case 8:
    case 11:
    case 12:
    case 14:
    case 101:
    case 102:
    case 103:
    case 104: nommer({"h", "b", "tw", "tf", "r", "r1"}); break;
    case 9: nommer({"h", "bfs", "bfi", "tw", "tfs", "tfi"}); break;
    case 17:
    case 18: nommer({"h", "b", "t"}); break;
    case 32: nommer({"r", "t", "alpha"}); break;
    case 46: nommer({"H", "L", "tH", "tsup", "tinf"}); break;
    case 105: nommer({"a", "t", "r", "r1"}); break;
    case 106: nommer({"a", "b", "t", "r", "r1"}); break;
    case 107: nommer({"b", "h", "tw", "tf", "r1", "r2", "r3"}); break;
    case 13:
    case 22: prefixer_t(3); break;
    case 23:
    case 26:
    case 35: prefixer_t(4); break;
    default: break;
  }
  return noms;
}

void Dimensions_en_metres(std::int32_t code, Dimensions_forme& d) {
  const std::int32_t n = Nombre_dimensions_forme(code);
  const bool secteur = std::abs(code) == 32;
  for (std::int32_t i = 0; i < n; ++i) {
    double& v = d[static_cast<std::size_t>(i)];
    // The third dimension of code 32 is an angle, so 60 becomes 1.047 radians while a length of
    // 250 becomes 0.25. The conversion is in place, so a second call would scale the values again.
    v = secteur && i == 2 ? Radians(v) : v * 0.001;
  }
}

void Dimensions_en_millimetres(std::int32_t code, Dimensions_forme& d) {
  const std::int32_t n = Nombre_dimensions_forme(code);
  const bool secteur = std::abs(code) == 32;
  for (std::int32_t i = 0; i < n; ++i) {
    double& v = d[static_cast<std::size_t>(i)];
    // Inverse of Dimensions_en_metres, with the same exception for the angle of code 32.
    v = secteur && i == 2 ? Degres(v) : v * 1000;
  }
}

// Each listed quantity is a clear width or height that must remain once the thicknesses are taken
// off. Dimensions must be in metres for the threshold to fit. Codes that are not listed return
// true without any test.
bool Dimensions_valides(std::int32_t code, const Dimensions_forme& d) {
  const double d1 = d[0], d2 = d[1], d3 = d[2], d4 = d[3], d5 = d[4], d6 = d[5];
  switch (std::abs(code)) {
    case 2:
    case 4:
    case 16:
    case 21: return Quantites_positives({d1 - 2 * d2});
    case 6:
    case 37: return Quantites_positives({d1 - 2 * d4, d2 - 2 * d3});
    // The thicknesses cross over: the fourth reduces the first side and the third reduces the
    // second, as in the hole that Construire_forme_simple makes for code 6.
    case 8:
    case 12:
    case 14: return Quantites_positives({d1 - 2 * d4, d2 - d3});
    case 9: return Quantites_positives({d1 - d5 - d6, d2 - d4, d3 - d4});
    case 10:
    case 32:
    case 38:
    case 39:
    case 40: return Quantites_positives({d1 - d2});
    case 11: return Quantites_positives({d1 - d4, d2 - d3});
    // The extra condition makes the first leg longer than the second, so equal legs are refused
    // here.
    case 13: return Quantites_positives({d1 - d4, d2 - d3}) && d1 - d2 >= 1e-4;
    case 22: return Quantites_positives({d1 - 2 * d4, d2 - d3 - 2 * d5});
    case 26: return Quantites_positives({d1 - d4, d3 - 2 * d6, d2 - d3});
    case 33: return Quantites_positives({d1 - d3, d3 - 2 * d4, d1 - d2});
    case 35: return Quantites_positives({d1 - d2, d1 - d3});
    case 36: return Quantites_positives({d1 - 2 * d3});
    case 41: return Quantites_positives({d1 - d5 - d4, d2 - 2 * d6 - d3});
    case 42: return Quantites_positives({d1 - 2 * d3, d2 - d5 - 2 * d4});
    case 43: return Quantites_positives({d1 - d4, d1 - d5, d2 - d3 - 2 * d6});
    case 44: return Quantites_positives({d1 - d3, d2 - d3});
    case 46: return Quantites_positives({d1 - d4 - d5, d2 - 2 * d3});
    // Both flanges and both fillets must fit in the height: 100 with d4 = 10 and d5 = 12 leaves
    // 56.
    case 102: return Quantites_positives({d1 - 2 * d4 - 2 * d5, d2 - d3 - 2 * d5});
    case 104: return Quantites_positives({d1 - 2 * d4 - 2 * d5, d2 - d3 - d5});
    case 105: return Quantites_positives({d1 - d2 - d3 - d4, d2 - d4});
    case 106: return Quantites_positives({d1 - d3 - d4 - d5, d2 - d3 - d4 - d5, d3 - d5});
    case 108: return Quantites_positives({d1 - d4 - d5, d2 - d3 - 2 * d5});
    case 109: return Quantites_positives({d1 - 2 * d3, d1 - 2 * d2 - 2 * d4});
    case 110: return Quantites_positives({d1 - 2 * d4, d1 - 2 * d3 - 2 * d5, d2 - 2 * d3 - 2 * d5});
    default: return true;
  }
}

std::int32_t TGeometrie_section_droite::Definir(std::int32_t code, const Dimensions_forme& valeurs) {
  // Clearing comes before the assignments, so nothing of the previous shape remains and the new
  // values are not wiped.
  Vider();
  // The code is kept in 8 bits with its sign, so it must lie between -128 and 127.
  code_forme = static_cast<std::int8_t>(code);
  nombre_dimensions = Nombre_dimensions_forme(code);
  dimensions = valeurs;
  return nombre_dimensions;
}

// True when a reduced outline is asked for and the code has a half-section form, whichever way the
// shape is turned.
bool TGeometrie_section_droite::Demi_section() const {
  if (!contour_reduit) return false;
  const std::int32_t c = std::abs(code_forme);
  return c == 8 || c == 9 || c == 12 || (c >= 101 && c <= 105) || (c >= 107 && c <= 110);
}

bool TGeometrie_section_droite::Construire() {
  // Tested first because these codes also have a full outline, which the branches below would
  // build instead.
  if (Demi_section()) return Construire_demi_section();
  // Codes above 110 have no builder here: the result is true and no line is added, so a caller
  // that needs an outline must also check the number of lines.
  if (std::abs(code_forme) > 100) {
    if (std::abs(code_forme) <= 110) return Construire_profile();
    return true;
  }
  return Construire_forme_simple();
}

// Tells whether the unturned outline is unchanged when z changes sign. The tee of code 11 is, but
// code 10 is not, as its legs mirror each other in y. Codes not listed count as symmetric.
bool TGeometrie_section_droite::Symetrique_axe_1() const {
  switch (std::abs(code_forme)) {
    case 0:
    case 10:
    case 13:
    case 14:
    case 105:
    case 106:
    case 125: return false;
    default: return true;
  }
}

// Same question for a change of sign of y: code 10 passes, while code 11 fails because its flange
// lies at one end.
bool TGeometrie_section_droite::Symetrique_axe_2() const {
  switch (std::abs(code_forme)) {
    case 0:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
    case 17:
    case 18:
    case 19:
    case 20:
    case 23:
    case 24:
    case 25:
    case 26:
    case 32:
    case 33:
    case 36:
    case 38:
    case 40:
    case 41:
    case 43:
    case 46:
    case 103:
    case 104:
    case 106:
    case 107:
    case 108:
    case 125: return false;
    default: return true;
  }
}

bool TGeometrie_section_droite::Symetrique_selon_Y() const {
  // A quarter turn swaps the two axes, so a negative code reads the other table: 11 is symmetric
  // along Y, and -11 along Z instead. Code 0 gives false both here and for Z.
  return (Symetrique_axe_1() && code_forme > 0) || (Symetrique_axe_2() && code_forme < 0);
}

bool TGeometrie_section_droite::Symetrique_selon_Z() const {
  return (Symetrique_axe_2() && code_forme > 0) || (Symetrique_axe_1() && code_forme < 0);
}

// The sign of the code chooses the direction of the turn and is then flipped, so successive calls
// alternate between the two. Codes up to 7 and the free outline keep their sign, so they take the
// same branch on every call.
void TGeometrie_section_droite::Tourner_selon_code() {
  if (code_forme <= 0)
    Transformer([](double& y, double& z) {
      const double y0 = y;
      // A quarter turn that sends (1, 0) to (0, -1); y is saved first because it is overwritten
      // before z needs it.
      y = z;
      z = -y0;
    });
  else Tourner_90();
  // The turn swaps the extents, so the earlier box no longer applies.
  Calculer_boite();
  if (std::abs(code_forme) > 7 && code_forme != code_contour_libre) {
    code_forme = static_cast<std::int8_t>(-code_forme);
    contour_tourne = code_forme < 0;
  }
}

// Coordinates are (y, z). The outer contour comes first with sense 1, and each hole follows as a
// new contour with sense 2. False is returned for codes 18, 38, 39 and 40 when their geometry
// degenerates, after clearing what was built.
bool TGeometrie_section_droite::Construire_forme_simple() {
  const auto [d1, d2, d3, d4, d5, d6, d7] = Premieres_dimensions();
  const double m = d1 / 2;
  const double R = d1 / 2;
  const double c45 = 1 / std::sqrt(2.0);

  // The new contour is opened before the sides are added, so that they get their own contour
  // number and not that of the outer line.
  auto trou = [&](std::initializer_list<std::pair<double, double>> sommets) {
    Nouveau_contour();
    polygone(sommets, 2);
  };
  // Takes half-sides, like Ajouter_rectangle in the outer shapes.
  auto rectangle_trou = [&](double a, double b) {
    Nouveau_contour();
    Ajouter_rectangle(2, 0, 0, a, b);
  };

  switch (std::abs(code_forme)) {
    case 1: Ajouter_cercle(1, 0, 0, d1 / 2); break;
    case 2:
      Ajouter_cercle(1, 0, 0, d1 / 2);
      Nouveau_contour();
      // Diameter 100 and thickness 5 give radii 50 and 45.
      Ajouter_cercle(2, 0, 0, d1 / 2 - d2);
      break;
    case 3: Ajouter_rectangle(1, 0, 0, d1 / 2, d1 / 2); break;
    case 4:
      Ajouter_rectangle(1, 0, 0, d1 / 2, d1 / 2);
      rectangle_trou(d1 / 2 - d2, d1 / 2 - d2);
      break;
    case 5: Ajouter_rectangle(1, 0, 0, d1 / 2, d2 / 2); break;
    case 6:
      Ajouter_rectangle(1, 0, 0, d1 / 2, d2 / 2);
      // Sides 200 and 100 with d3 = 5 and d4 = 8 give a hole with half-sides 92 and 45.
      rectangle_trou(d1 / 2 - d4, d2 / 2 - d3);
      break;
    case 7:
      Ajouter_rectangle(1, 0, 0, d1 / 2, d2 / 2);
      rectangle_trou(d1 / 2 - d3, d2 / 2 - d3);
      break;
    case 8: {
      // Here a is the half-height between the flanges: h = 200 and tf = 10 give 90. Of the 16
      // vertices, four lie on straight sides where the axes cross them; they split those sides
      // without changing the area.
      const double h = d1, b = d2, tw = d3, tf = d4, a = h / 2 - tf;
      polygone({{0, -tw / 2},
                {a, -tw / 2},
                {a, -b / 2},
                {h / 2, -b / 2},
                {h / 2, 0},
                {h / 2, b / 2},
                {a, b / 2},
                {a, tw / 2},
                {0, tw / 2},
                {-a, tw / 2},
                {-a, b / 2},
                {-h / 2, b / 2},
                {-h / 2, 0},
                {-h / 2, -b / 2},
                {-a, -b / 2},
                {-a, -tw / 2}});
      break;
    }
    case 9: {
      // The origin is on the outer face of the flange bfi, so y runs from 0 to h, unlike code 8,
      // which is centred.
      const double h = d1, bfs = d2, bfi = d3, tw = d4, tfs = d5, tfi = d6;
      polygone({{h, 0},
                {h, bfs / 2},
                {h - tfs, bfs / 2},
                {h - tfs, tw / 2},
                {tfi, tw / 2},
                {tfi, bfi / 2},
                {0, bfi / 2},
                {0, 0},
                {0, -bfi / 2},
                {tfi, -bfi / 2},
                {tfi, -tw / 2},
                {h - tfs, -tw / 2},
                {h - tfs, -bfs / 2},
                {h, -bfs / 2}});
      break;
    }
    case 10: {
      // The outer corner is at the origin and both legs go down at 45 degrees. With h = 100 and t
      // = 10, one leg tip has corners (-70.7, -70.7) and (-63.6, -77.8), and the inner corner is
      // at (0, -14.1).
      const double h = d1, t = d2;
      polygone({{0, 0},
                {-h * c45, -h * c45},
                {(t - h) * c45, -(h + t) * c45},
                {0, -t * std::sqrt(2.0)},
                {(h - t) * c45, -(h + t) * c45},
                {h * c45, -h * c45}});
      break;
    }
    case 11: {
      // The flange occupies y from 0 to tf, and the stem ends at y = h.
      const double h = d1, b = d2, tw = d3, tf = d4;
      polygone({{h, 0},
                {h, tw / 2},
                {tf, tw / 2},
                {tf, b / 2},
                {0, b / 2},
                {0, 0},
                {0, -b / 2},
                {tf, -b / 2},
                {tf, -tw / 2},
                {h, -tw / 2}});
      break;
    }
    case 12: {
      // The back of the web is at y = 0 and the flanges reach y = b; the height is centred on z =
      // 0.
      const double h = d1, b = d2, tw = d3, tf = d4;
      polygone({{tw, 0},
                {tw, h / 2 - tf},
                {b, h / 2 - tf},
                {b, h / 2},
                {0, h / 2},
                {0, 0},
                {0, -h / 2},
                {b, -h / 2},
                {b, -(h / 2 - tf)},
                {tw, -(h / 2 - tf)}});
      break;
    }
    // The outer corner is at the origin. The leg of length d1 along y has thickness d3, and the
    // leg of length d2 along z has thickness d4.
    case 13: polygone({{0, 0}, {0, -d2}, {d4, -d2}, {d4, -d3}, {d1, -d3}, {d1, 0}}); break;
    case 14: {
      // The flanges point opposite ways and b includes the web: with b = 80 and tw = 6, one spans
      // z from -77 to 3 and the other from -3 to 77.
      const double h = d1, b = d2, tw = d3, tf = d4, a = h / 2 - tf;
      polygone({{0, -tw / 2},
                {a, -tw / 2},
                {a, tw / 2 - b},
                {h / 2, tw / 2 - b},
                {h / 2, tw / 2},
                {0, tw / 2},
                {-a, tw / 2},
                {-a, b - tw / 2},
                {-h / 2, b - tw / 2},
                {-h / 2, -tw / 2}});
      break;
    }
    case 15:
    case 16: {
      auto hex = [&](double h, std::int32_t sens) {
        // The size h is measured across flats, so k is the distance from centre to corner: h = 100
        // gives 57.7. Taking 2t off h for the hole therefore leaves a wall of exactly t.
        const double k = h / std::sqrt(3.0);
        polygone({{0, -k}, {h / 2, -k / 2}, {h / 2, k / 2}, {0, k}, {-h / 2, k / 2}, {-h / 2, -k / 2}}, sens);
      };
      hex(d1, 1);
      if (std::abs(code_forme) == 16) {
        Nouveau_contour();
        hex(d1 - 2 * d2, 2);
      }
      break;
    }
    case 17:
    case 18: {
      const double h = d1, b = d2, t = d3;
      // The base lies on y = 0 and the apex is at y = h.
      polygone({{0, -b / 2}, {h, 0}, {0, b / 2}});
      if (std::abs(code_forme) == 18) {
        // The inner triangle vanishes when the apex half-angle's offset
        // reaches the base offset.
        if (b / h < 1e-4 || (h - t) - t / std::sin(std::atan(b / (2 * h))) < 1e-5) {
          // The outer triangle is already in the table, so it is removed for a refused shape to
          // leave nothing behind.
          Vider();
          return false;
        }
        // L is the length of a slanted side. The hole's sides are the outer ones moved in by t: h
        // = 120, b = 100 and t = 10 give L = 130, zt = 35 and the inner apex at y = 94. The ratio
        // test above also keeps b away from zero for this division.
        const double L = std::sqrt(h * h + b * b / 4);
        const double zt = b / 2 - t * (L + b / 2) / h;
        trou({{t, -zt}, {h - 2 * t * L / b, 0}, {t, zt}});
      }
      break;
    }
    // Width d3 at y = 0 narrows or widens to d2 at y = d1.
    case 19: polygone({{0, -d3 / 2}, {d1, -d2 / 2}, {d1, d2 / 2}, {0, d3 / 2}}); break;
    case 21:
    case 34: {
      auto octo = [&](double h, std::int32_t sens) {
        // Half the length of one side, for a size h across flats: h = 100 gives q = 20.7.
        const double q = (h / 2) * std::tan(pi / 8);
        polygone(
            {{q, -h / 2}, {h / 2, -q}, {h / 2, q}, {q, h / 2}, {-q, h / 2}, {-h / 2, q}, {-h / 2, -q}, {-q, -h / 2}},
            sens);
      };
      octo(d1, 1);
      if (std::abs(code_forme) == 21) {
        Nouveau_contour();
        octo(d1 - 2 * d2, 2);
      }
      break;
    }
    case 22: {
      // Half the outer width of the box between the flanges: d3 = 80 and d5 = 8 give 48. The hole
      // spans the full distance between the flanges, so its ends lie on their inner faces.
      const double w = d3 / 2 + d5;
      polygone({{-m, -d2 / 2},
                {-m + d4, -d2 / 2},
                {-m + d4, -w},
                {m - d4, -w},
                {m - d4, -d2 / 2},
                {m, -d2 / 2},
                {m, d2 / 2},
                {m - d4, d2 / 2},
                {m - d4, w},
                {-m + d4, w},
                {-m + d4, d2 / 2},
                {-m, d2 / 2}});
      trou({{-m + d4, -d3 / 2}, {m - d4, -d3 / 2}, {m - d4, d3 / 2}, {-m + d4, d3 / 2}});
      break;
    }
    case 23:
      polygone({{-d1, 0},
                {-d1, -d3 / 2},
                {-d4, -d3 / 2},
                {-d4, -d2 / 2},
                {0, -d2 / 2},
                {0, 0},
                {0, d2 / 2},
                {-d4, d2 / 2},
                {-d4, d3 / 2},
                {-d1, d3 / 2}});
      // The cell leaves d5 above it, d6 below it and d7 on each side. The outer line runs from y =
      // -d1 up to the top face at y = 0.
      trou({{-d1 + d6, -d3 / 2 + d7}, {-d5, -d3 / 2 + d7}, {-d5, d3 / 2 - d7}, {-d1 + d6, d3 / 2 - d7}});
      break;
    case 26:
      // The outside steps out like code 23, but the trough is open at y = 0, so its sides belong
      // to the one contour and no hole is added. The floor has thickness d5 and the walls d6.
      polygone({{-d1, 0},
                {-d1, -d3 / 2},
                {-d4, -d3 / 2},
                {-d4, -d2 / 2},
                {0, -d2 / 2},
                {0, -d3 / 2 + d6},
                {-d1 + d5, -d3 / 2 + d6},
                {-d1 + d5, 0},
                {-d1 + d5, d3 / 2 - d6},
                {0, d3 / 2 - d6},
                {0, d2 / 2},
                {-d4, d2 / 2},
                {-d4, d3 / 2},
                {-d1, d3 / 2}});
      break;
    case 32: {
      // The angle d3 is in radians and is split evenly on either side of the y axis.
      const double r = d1, a = d3 / 2, ri = r - d2;
      const std::int32_t p1 = Ajouter_point(ri * std::cos(a), -ri * std::sin(a));
      const std::int32_t p2 = Ajouter_point(r * std::cos(a), -r * std::sin(a));
      const std::int32_t p3 = Ajouter_point(r * std::cos(a), r * std::sin(a));
      const std::int32_t p4 = Ajouter_point(ri * std::cos(a), ri * std::sin(a));
      Ajouter_segment(p1, p2, true);
      Ajouter_arc(p2, p3, 0, 0, true, 1);
      Ajouter_segment(p3, p4, true);
      // Given from p1 to p4 but with sense 2, so it is run from p4 back to p1 and closes the
      // contour.
      Ajouter_arc(p1, p4, 0, 0, true, 2);
      break;
    }
    case 33: {
      // A disc with a slot of width d3 open towards positive y. Here w is where the slot sides
      // meet the circle: d1 = 100 and d3 = 60 give 40. The slot floor is at yb, which leaves a
      // depth d2 of material behind it, and d4 rounds its corners.
      const double w = std::sqrt(R * R - (d3 / 2) * (d3 / 2));
      const double yb = -R + d2;
      const std::int32_t p1 = Ajouter_point(-R, 0);
      const std::int32_t p2 = Ajouter_point(w, -d3 / 2);
      const std::int32_t p3 = Ajouter_point(yb + d4, -d3 / 2);
      const std::int32_t p4 = Ajouter_point(yb, -d3 / 2 + d4);
      const std::int32_t p5 = Ajouter_point(yb, 0);
      const std::int32_t p6 = Ajouter_point(yb, d3 / 2 - d4);
      const std::int32_t p7 = Ajouter_point(yb + d4, d3 / 2);
      const std::int32_t p8 = Ajouter_point(w, d3 / 2);
      Ajouter_arc(p1, p2, 0, 0, true, 1);
      Ajouter_segment(p2, p3, true);
      // The slot corners are concave, so these arcs take sense 2 and list their ends against the
      // direction of travel.
      Ajouter_arc(p4, p3, yb + d4, -d3 / 2 + d4, true, 2);
      Ajouter_segment(p4, p5, false);
      Ajouter_segment(p5, p6, true);
      Ajouter_arc(p7, p6, yb + d4, d3 / 2 - d4, false, 2);
      Ajouter_segment(p7, p8, true);
      Ajouter_arc(p8, p1, 0, 0, true, 1);
      break;
    }
    case 35:
      Ajouter_cercle(1, 0, 0, d1 / 2);
      rectangle_trou(d2 / 2, d3 / 2);
      break;
    case 36: {
      // A half ring of outer radius R and thickness d3, continued by two straight legs of length
      // d2. Both arcs are split on the y axis, at p1 and p6.
      const std::int32_t p1 = Ajouter_point(-R, 0);
      const std::int32_t p2 = Ajouter_point(0, -R);
      const std::int32_t p3 = Ajouter_point(d2, -R);
      const std::int32_t p4 = Ajouter_point(d2, -R + d3);
      const std::int32_t p5 = Ajouter_point(0, -R + d3);
      const std::int32_t p6 = Ajouter_point(-R + d3, 0);
      const std::int32_t p7 = Ajouter_point(0, R - d3);
      const std::int32_t p8 = Ajouter_point(d2, R - d3);
      const std::int32_t p9 = Ajouter_point(d2, R);
      const std::int32_t p10 = Ajouter_point(0, R);
      Ajouter_arc(p1, p2, 0, 0, true, 1);
      Ajouter_segment(p2, p3, true);
      Ajouter_segment(p3, p4, true);
      Ajouter_segment(p4, p5, true);
      Ajouter_arc(p6, p5, 0, 0, true, 2);
      Ajouter_arc(p7, p6, 0, 0, true, 2);
      Ajouter_segment(p7, p8, true);
      Ajouter_segment(p8, p9, true);
      Ajouter_segment(p9, p10, true);
      Ajouter_arc(p10, p1, 0, 0, true, 1);
      break;
    }
    case 37:
      // Two crossing bars: one is d1 long and d3 thick, the other d2 long and d4 thick.
      polygone({{d4 / 2, -d2 / 2},
                {d4 / 2, -d3 / 2},
                {d1 / 2, -d3 / 2},
                {d1 / 2, d3 / 2},
                {d4 / 2, d3 / 2},
                {d4 / 2, d2 / 2},
                {-d4 / 2, d2 / 2},
                {-d4 / 2, d3 / 2},
                {-d1 / 2, d3 / 2},
                {-d1 / 2, -d3 / 2},
                {-d4 / 2, -d3 / 2},
                {-d4 / 2, -d2 / 2}});
      break;
    case 38: {
      // The chord that closes the kept segment, whose depth is d2: d1 = 100 and d2 = 20 give y0 =
      // -30 and a half-chord of 40.
      const double y0 = -R + d2;
      // When d2 nears 0 or d1 the chord shrinks to a point and there is no usable outline.
      if (R * R - y0 * y0 < 1e-8) {
        Vider();
        return false;
      }
      const double w = std::sqrt(R * R - y0 * y0);
      const std::int32_t p1 = Ajouter_point(-R, 0);
      const std::int32_t p2 = Ajouter_point(y0, -w);
      const std::int32_t p3 = Ajouter_point(y0, w);
      Ajouter_arc(p1, p2, 0, 0, true, 1);
      Ajouter_segment(p2, p3, true);
      Ajouter_arc(p3, p1, 0, 0, true, 1);
      break;
    }
    case 39: {
      if (R * R - (d2 / 2) * (d2 / 2) < 1e-5) {
        Vider();
        return false;
      }
      // Half the length of the two flat sides at y = -d2/2 and d2/2: d1 = 100 and d2 = 60 give 40.
      const double w = std::sqrt(R * R - (d2 / 2) * (d2 / 2));
      const std::int32_t p1 = Ajouter_point(-d2 / 2, -w);
      const std::int32_t p2 = Ajouter_point(d2 / 2, -w);
      const std::int32_t p3 = Ajouter_point(d2 / 2, w);
      const std::int32_t p4 = Ajouter_point(-d2 / 2, w);
      Ajouter_arc(p1, p2, 0, 0, true, 1);
      Ajouter_segment(p2, p3, true);
      Ajouter_arc(p3, p4, 0, 0, true, 1);
      Ajouter_segment(p4, p1, true);
      break;
    }
    case 40: {
      if (d1 - d2 / 2 < 1e-5) {
        Vider();
        return false;
      }
      const double g = d2 / 2;
      // The notch is a circle of radius g centred on the rim at (R, 0), and yi is where the two
      // circles cross. With d1 = 100 and d2 = 60, g is 30, yi is 41 and wi is 28.6.
      const double yi = R - g * g / (2 * R);
      // The floor at 0 keeps a rounding error from giving the square root a negative value.
      const double wi = std::sqrt(std::max(0.0, R * R - yi * yi));
      const std::int32_t p1 = Ajouter_point(-R, 0);
      const std::int32_t p2 = Ajouter_point(yi, -wi);
      const std::int32_t p3 = Ajouter_point(R - g, 0);
      const std::int32_t p4 = Ajouter_point(yi, wi);
      Ajouter_arc(p1, p2, 0, 0, true, 1);
      Ajouter_arc(p3, p2, R, 0, true, 2);
      Ajouter_arc(p4, p3, R, 0, true, 2);
      Ajouter_arc(p4, p1, 0, 0, true, 1);
      break;
    }
    case 41:
      // A channel with its back at y = 0, side walls of thickness d6 and lips that turn inwards at
      // y = d1, leaving an opening d3. The inside joins the outside through that opening, so there
      // is one contour.
      polygone({{0, 0},
                {0, -d2 / 2},
                {d1, -d2 / 2},
                {d1, -d3 / 2},
                {d1 - d5, -d3 / 2},
                {d1 - d5, -d2 / 2 + d6},
                {d4, -d2 / 2 + d6},
                {d4, 0},
                {d4, d2 / 2 - d6},
                {d1 - d5, d2 / 2 - d6},
                {d1 - d5, d3 / 2},
                {d1, d3 / 2},
                {d1, d2 / 2},
                {0, d2 / 2}});
      break;
    case 42:
      Ajouter_rectangle(1, 0, 0, d1 / 2, d2 / 2);
      // Two cells on either side of a middle wall of thickness d5: d2 = 200, d4 = 10 and d5 = 20
      // place them from -90 to -10 and from 10 to 90 in z.
      trou({{-m + d3, -d2 / 2 + d4}, {m - d3, -d2 / 2 + d4}, {m - d3, -d5 / 2}, {-m + d3, -d5 / 2}});
      trou({{-m + d3, d5 / 2}, {m - d3, d5 / 2}, {m - d3, d2 / 2 - d4}, {-m + d3, d2 / 2 - d4}});
      break;
    case 43:
      // A slab of thickness d4 with two ribs of thickness d6 that reach down to y = -d1. Between
      // the ribs, a clear width d3 apart, the underside is at y = -d5, which may differ from the
      // slab's d4.
      polygone({{-d5, 0},
                {-d5, -d3 / 2},
                {-d1, -d3 / 2},
                {-d1, -d3 / 2 - d6},
                {-d4, -d3 / 2 - d6},
                {-d4, -d2 / 2},
                {0, -d2 / 2},
                {0, 0},
                {0, d2 / 2},
                {-d4, d2 / 2},
                {-d4, d3 / 2 + d6},
                {-d1, d3 / 2 + d6},
                {-d1, d3 / 2},
                {-d5, d3 / 2}});
      break;
    case 44:
      Ajouter_rectangle(1, 0, 0, d1 / 2, d2 / 2);
      Nouveau_contour();
      // The third dimension is a diameter, hence the half.
      Ajouter_cercle(2, 0, 0, d3 / 2);
      break;
    case 45: {
      // The sides d1 and d2 are measured between wall centrelines, so a full thickness is added
      // outside: d1 = 300 and d4 = 20 give 320 overall and cells 280 long.
      Ajouter_rectangle(1, 0, 0, (d1 + d4) / 2, (d2 + d5) / 2);
      const double yh = (d1 - d4) / 2;
      auto cellule = [&](double z1, double z2) { trou({{-yh, z1}, {yh, z1}, {yh, z2}, {-yh, z2}}); };
      // The inner walls are also placed by their centrelines, d3 apart. With d2 = 600, d3 = 200,
      // d5 = 20 and d6 = 10, the side cells run from 105 to 290 and the middle one from -95 to 95.
      cellule((d3 + d6) / 2, (d2 - d5) / 2);
      cellule(-(d3 - d6) / 2, (d3 - d6) / 2);
      cellule(-(d2 - d5) / 2, -(d3 + d6) / 2);
      break;
    }
    case 46: {
      const double H = d1, L = d2, tH = d3, tsup = d4, tinf = d5;
      polygone({{0, -L / 2}, {H, -L / 2}, {H, L / 2}, {0, L / 2}});
      // The walls may differ at the two ends: H = 200, tinf = 20 and tsup = 10 give a hole from y
      // = 20 to 190.
      trou({{tinf, -L / 2 + tH}, {H - tsup, -L / 2 + tH}, {H - tsup, L / 2 - tH}, {tinf, L / 2 - tH}});
      break;
    }
    // A code without a case leaves the outline empty and still returns true, as Construire does
    // for codes above 110.
    default: break;
  }
  return true;
}
