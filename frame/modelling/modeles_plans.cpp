// The plane models of the library: fixed frames, arcs, multi-bay frames,
// trusses, arches, gable frames and frames with lattice rafters, drawn in
// their own plane (a horizontal, b upward).

#include "frame/modelling/bibliotheque.h"

#include "foundation/geometrie_plane.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/ossature/noeuds_ossature.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Turns a library model number and a few typed dimensions into beams of a frame drawn in one
// plane. Modeles_plans declares the input fields, runs the form, then reads the values back by
// position. Simple shapes go on to Modele_plan, which works from the numbers alone, while codes
// 55, 60 and 200 to 206 are built on the spot, some through a lattice or grid helper. Dimensions
// that cannot form the shape end the case before a beam is added, and no error is reported from
// here.
constexpr double reel_minimum = 1e-10, reel_maximum = 1e30;

// Requests a strictly positive lower bound, because several shapes later divide by a length or a
// rise.
void Reel(TSaisie_modele& s, const std::string& libelle) { s.Ajouter_reel(libelle, reel_minimum, reel_maximum); }

void Compte(TSaisie_modele& s, const std::string& libelle) { s.Ajouter_entier(libelle, 1, 4, 1, 100); }

std::string Selon(std::int32_t message, const char* axe) { return Message_formate(message, axe); }

// The upper point at abscissa x of the circle of radius R centred at (c, yc).
double Sur_cercle(double x, double c, double yc, double R) {
  // The clamp to zero matters at the ends of a half circle, where rounding can make R² - (x - c)²
  // slightly negative and the square root would give NaN.
  return yc + std::sqrt(std::max(0.0, R * R - (x - c) * (x - c)));
}

// The circle through two end stations at the same level and a crown f above
// them has these stations on its upper half only when f is at most half the
// chord.
bool Fleche_admise(double f, double corde) { return f <= corde / 2; }

}  // namespace

// The result tells whether the code belongs to this family, not whether anything was drawn: a
// cancelled form or refused dimensions still return true. Only an unknown code returns false.
bool TBibliotheque::Modeles_plans(std::int32_t code, TSaisie_modele& s) {
  auto reels = [&](std::initializer_list<const char*> libelles) {
    for (const char* l : libelles) Reel(s, l);
  };
  // Positions start at 1 and follow the order in which fields were added, reals and integers
  // counted together. Adding or moving a field therefore shifts the numbers used in its case.
  auto lire = [&](std::int32_t k) { return s.Lire_reel(k); };
  switch (code) {
    case 1:
    case 2:
    case 7:
      reels({"L ", "H "});
      if (s.Executer()) Modele_plan(code, 0, 0, lire(1), lire(2), 0, 0);
      return true;
    case 3:
    case 5:
    case 6:
    case 8:
    case 11:
    case 14:
    case 17:
      reels({"L ", "H ", "D "});
      if (s.Executer()) Modele_plan(code, 0, 0, lire(1), lire(2), lire(3), 0);
      return true;
    case 4:
    case 10:
    case 13:
    case 16:
      reels({"L ", "H1 ", "H2 "});
      if (s.Executer()) Modele_plan(code, 0, 0, lire(1), lire(2), lire(3), 0);
      return true;
    case 9:
    case 12:
      reels({"L1 ", "L2 ", "H "});
      if (s.Executer()) Modele_plan(code, 0, 0, lire(1), lire(2), lire(3), 0);
      return true;
    case 15:
      reels({"L ", "l ", "H ", "h "});
      if (s.Executer()) Modele_plan(code, 0, 0, lire(1), lire(2), lire(3), lire(4));
      return true;
    case 30:
    case 31:
    case 32: {
      s.Ajouter_entier(Message_numero(1053) + " : N ", 3, 3, 1, 150);
      // R is field 2 because the count N was added first. Field 3 is then an angle for code 30 and
      // a length for codes 31 and 32.
      Reel(s, Message_numero(1054) + " : R ");
      if (code == 30) {
        s.Ajouter_reel(Message_numero(1055), -360, 360);
        s.Ajouter_reel(Message_numero(1046), -360, 360);
      } else {
        Reel(s, "L =");
      }
      if (!s.Executer()) return true;
      const std::int32_t n = s.Lire_entier(1);
      if (code == 30) Modele_plan(code, static_cast<std::uint8_t>(n), 0, lire(2), lire(3), lire(4), 0);
      else Modele_plan(code, static_cast<std::uint8_t>(n), 0, lire(2), lire(3), 0, 0);
      return true;
    }
    case 50:
      Reel(s, Message_numero(1033) + " : L ");
      Reel(s, Message_numero(1036) + " : H ");
      Compte(s, Selon(1035, "x") + " : N");
      Compte(s, Selon(1035, "y") + " : M");
      if (s.Executer())
        Modele_plan(code, static_cast<std::uint8_t>(s.Lire_entier(3)), s.Lire_entier(4), lire(1), lire(2), 0, 0);
      return true;
    case 51:
    case 52:
    case 53:
      Reel(s, Message_numero(1033));
      Reel(s, Message_numero(1039) + " : Ho");
      Reel(s, Message_numero(1040) + " : He");
      Compte(s, Selon(1035, "x") + " : N");
      if (s.Executer()) Modele_plan(code, static_cast<std::uint8_t>(s.Lire_entier(4)), 0, lire(1), lire(2), lire(3), 0);
      return true;
    case 54:
      reels({"H ", "Lsup ", "Linf ", "D "});
      s.Ajouter_entier("N ", 3, 3, 1, 100);
      if (s.Executer())
        Modele_plan(code, static_cast<std::uint8_t>(s.Lire_entier(5)), 0, lire(1), lire(2), lire(3), lire(4));
      return true;
    case 56:
    case 57:
    case 58:
    case 59:
      Compte(s, Selon(1035, "x") + " : N ");
      reels({"L ", "H "});
      // Code 56 has no third dimension, so field 4 exists only for the other three codes and the
      // call below passes 0 in its place.
      if (code != 56) Reel(s, "h ");
      if (s.Executer())
        Modele_plan(code, static_cast<std::uint8_t>(s.Lire_entier(1)), 0, lire(2), lire(3), code != 56 ? lire(4) : 0,
                    0);
      return true;
    case 55: {
      Reel(s, Message_numero(1036));
      Reel(s, Message_numero(1042) + " : Li");
      Reel(s, Message_numero(1043) + " : Ls");
      Compte(s, Selon(1035, "y"));
      if (!s.Executer()) return true;
      const double H = lire(1), Li = lire(2), Ls = lire(3);
      const std::int32_t N = s.Lire_entier(4);
      // Inset of each side at the top. With Li = 4, Ls = 2, H = 6 and N = 2, e is 1, so level 1
      // runs from 0.5 to 3.5 at height 3 and the top from 1 to 3.
      const double e = (Li - Ls) / 2;
      auto l = [&](std::int32_t k, double& a, double& b) {
        a = k * e / N;
        b = k * H / N;
      };
      auto r = [&](std::int32_t k, double& a, double& b) {
        a = Li - k * e / N;
        b = k * H / N;
      };
      // The base is cut at mid-width because the first two diagonals start from that point.
      Ajouter_poutre_plane(0, 0, Li / 2, 0);
      Ajouter_poutre_plane(Li / 2, 0, Li, 0);
      for (std::int32_t k = 0; k < N; ++k) {
        double la, lb, l1a, l1b, ra, rb, r1a, r1b;
        l(k, la, lb);
        l(k + 1, l1a, l1b);
        r(k, ra, rb);
        r(k + 1, r1a, r1b);
        const double mb = k * H / N, m1b = (k + 1) * H / N;
        Ajouter_poutre_plane(Li / 2, mb, l1a, l1b);
        Ajouter_poutre_plane(Li / 2, mb, r1a, r1b);
        Ajouter_poutre_plane(la, lb, l1a, l1b);
        Ajouter_poutre_plane(ra, rb, r1a, r1b);
        // Intermediate levels are split at the centre, where the diagonals of the next panel
        // start. No diagonal leaves the top level, so it is closed by a single beam.
        if (k + 1 < N) {
          Ajouter_poutre_plane(l1a, l1b, Li / 2, m1b);
          Ajouter_poutre_plane(Li / 2, m1b, r1a, r1b);
        } else {
          Ajouter_poutre_plane(l1a, l1b, r1a, r1b);
        }
      }
      return true;
    }
    case 60: {
      Reel(s, Message_numero(1056) + " : L");
      Reel(s, Message_formate(1057, "2"));
      Reel(s, Message_numero(1058));
      Reel(s, Message_numero(1059));
      Compte(s, Selon(1035, "x"));
      if (!s.Executer()) return true;
      const double L = lire(1), B = lire(2), C = lire(3), E = lire(4);
      const std::int32_t N = s.Lire_entier(5);
      if (!Fleche_admise(B, L)) return true;
      // Radius and centre of the circle through both supports and the crown. L = 8 and B = 2 give
      // R = 5 and yc = -3, hence height 0 at x = 0 and 2 at x = 4.
      const double R = (L * L / 4 + B * B) / (2 * B), yc = B - R;
      TGrille grille(1, N);
      for (std::int32_t i = 0; i <= N; ++i) {
        const double x = i * L / N, y = Sur_cercle(x, L / 2, yc, R);
        // Unit normal of the arc at this station. The two chords are offset by d on either side
        // along it, so the depth is measured square to the arc and not vertically.
        const double nx = (x - L / 2) / R, ny = (y - yc) / R;
        const double d = C / 2 + ((C - E) / (L * L)) * x * (x - L);
        // Always in the plane z = 0, whatever the problem type.
        grille.Fixer_numero(1, i + 1, Noeud(x - d * nx, y - d * ny, 0));
        grille.Fixer_numero(2, i + 1, Noeud(x + d * nx, y + d * ny, 0));
      }
      grille.Relier(*this);
      return true;
    }
    case 200:
    case 201:
    case 202: {
      reels({"L ", "D ", "h1 ", "h2 "});
      if (code == 202) Reel(s, "h3 ");
      if (!s.Executer()) return true;
      const double L = lire(1), D = lire(2), h1 = lire(3);
      if (D > L) return true;
      // The meaning of field 4 depends on the code: for 202 it is the rise g of the columns above
      // the tie and field 5 is the roof rise r, otherwise g is 0 and field 4 is r. With 202 and
      // heights 3, 1 and 2, the tie is at 3, the eaves at 4 and the ridge at 6.
      const double g = code == 202 ? lire(4) : 0, r = code == 202 ? lire(5) : lire(4);
      Ajouter_poutre_plane(0, 0, 0, h1);
      if (code == 202) Ajouter_poutre_plane(0, h1, 0, h1 + g);
      Ajouter_poutre_plane(0, h1 + g, D, h1 + g + r);
      Ajouter_poutre_plane(D, h1 + g + r, L, h1 + g);
      if (code == 202) Ajouter_poutre_plane(L, h1 + g, L, h1);
      Ajouter_poutre_plane(L, h1, L, 0);
      if (code != 200) Ajouter_poutre_plane(0, h1, L, h1);
      return true;
    }
    case 203: {
      Compte(s, "n1 ");
      Compte(s, "n2 ");
      reels({"h1 ", "h2 ", "L ", "D "});
      if (!s.Executer()) return true;
      const std::int32_t n1 = s.Lire_entier(1), n2 = s.Lire_entier(2);
      const double h1 = lire(3), h2 = lire(4), L = lire(5), D = lire(6);
      if (D > L) return true;
      // Both chords start at the same column head, so the half rafter tapers from zero depth there
      // to h2 at abscissa D. The second call mirrors it from the right column and ends on the same
      // two points.
      Treillis_entre_deux_lignes(n1, {0, h1}, {D, h1}, {0, h1}, {D, h1 + h2});
      Treillis_entre_deux_lignes(n2, {L, h1}, {D, h1}, {L, h1}, {D, h1 + h2});
      Ajouter_poutre_plane(0, 0, 0, h1);
      Ajouter_poutre_plane(L, 0, L, h1);
      return true;
    }
    case 204: {
      Compte(s, "N ");
      reels({"h1 ", "h2 ", "h3 ", "h4 ", "L "});
      if (!s.Executer()) return true;
      const std::int32_t N = s.Lire_entier(1);
      const double h1 = lire(2), h2 = lire(3), h3 = lire(4), h4 = lire(5), L = lire(6);
      // The lower chord runs from h1 to h3 and the upper one lies h2 above it on the left and h4
      // on the right. The columns stop at the lower chord.
      Treillis_entre_deux_lignes(N, {0, h1}, {L, h3}, {0, h1 + h2}, {L, h3 + h4});
      Ajouter_poutre_plane(0, 0, 0, h1);
      Ajouter_poutre_plane(L, 0, L, h3);
      return true;
    }
    case 205: {
      Compte(s, "n1 ");
      Compte(s, "n2 ");
      reels({"h1 ", "h2 ", "h3 ", "h4 ", "h5 ", "H6 ", "L ", "D "});
      if (!s.Executer()) return true;
      const std::int32_t n1 = s.Lire_entier(1), n2 = s.Lire_entier(2);
      const double h1 = lire(3), h2 = lire(4), h3 = lire(5), h4 = lire(6), h5 = lire(7), h6 = lire(8), L = lire(9),
                   D = lire(10);
      if (D > L) return true;
      // Each half runs from its column towards D, and both finish on the same pair of points, h3
      // and h3 + h4. The two sides may have different panel counts.
      Treillis_entre_deux_lignes(n1, {0, h1}, {D, h3}, {0, h1 + h2}, {D, h3 + h4});
      Treillis_entre_deux_lignes(n2, {L, h5}, {D, h3}, {L, h5 + h6}, {D, h3 + h4});
      Ajouter_poutre_plane(0, 0, 0, h1);
      Ajouter_poutre_plane(L, 0, L, h5);
      return true;
    }
    case 206: {
      Compte(s, "N ");
      reels({"H ", "L "});
      s.Ajouter_reel("A ( " + Message_numero(221) + " )", reel_minimum, 360);
      if (!s.Executer()) return true;
      const std::int32_t N = s.Lire_entier(1);
      const double H = lire(2), L = lire(3), A = lire(4) * std::numbers::pi / 180;
      const double c = std::cos(A), sn = std::sin(A);
      // P is the foot of the perpendicular dropped from the right column head onto the line rising
      // at angle A from the left one. With L = 10 and A = 30 degrees it lies at 7.5 across and
      // 4.33 above H, and both chords meet at the left column head.
      const double P[2] = {L * c * c, H + L * c * sn};
      Treillis_entre_deux_lignes(N, {L, H}, {0, H}, P, {0, H});
      Ajouter_poutre_plane(0, 0, 0, H);
      Ajouter_poutre_plane(L, 0, L, H);
      return true;
    }
    default: return false;
  }
}

// The meaning of r1 to r4 changes with the code and must match the order passed by Modeles_plans.
// Only code 50 uses m. A failed check leaves the switch before the first beam, so a refused shape
// adds nothing.
void TBibliotheque::Modele_plan(std::int32_t code, std::uint8_t n_, std::int32_t m, double r1, double r2, double r3,
                                double r4) {
  const std::int32_t n = n_;
  auto P = [this](double a1, double b1, double a2, double b2) { Ajouter_poutre_plane(a1, b1, a2, b2); };
  switch (code) {
    case 1: {
      const double L = r1, H = r2;
      P(0, 0, 0, H);
      P(0, H, L, H);
      break;
    }
    case 2:
    case 7: {
      const double L = r1, H = r2;
      P(0, 0, 0, H);
      P(0, H, L, H);
      P(L, 0, L, H);
      if (code == 7) P(0, 0, L, 0);
      break;
    }
    case 3: {
      const double L = r1, H = r2, D = r3;
      // A larger D would put the top of the sloping leg to the left of the column.
      if (D > L) break;
      P(0, 0, 0, H);
      P(0, H, L - D, H);
      P(L - D, H, L, 0);
      break;
    }
    case 4: {
      const double L = r1, H1 = r2, H2 = r3;
      P(0, 0, 0, H1);
      P(0, H1, L, H2);
      P(L, H2, L, 0);
      break;
    }
    case 5: {
      const double L = r1, H = r2, D = r3;
      P(0, 0, 0, H);
      P(0, H, L, H);
      P(L, H, L, 0);
      P(L, H, L + D, H);
      P(0, H, -D, H);
      break;
    }
    case 6: {
      const double L = r1, H = r2, D = r3;
      P(0, H, L, H);
      P(L, H, L, 0);
      P(L, H, L + D, H);
      break;
    }
    case 8: {
      const double L = r1, H = r2, D = r3;
      P(0, 0, L, 0);
      P(0, 0, D, H);
      P(L, 0, D, H);
      break;
    }
    case 9: {
      const double L1 = r1, L2 = r2, H = r3;
      // The base is cut at L1 so that its two beams end at the foot of the post.
      P(0, 0, L1, 0);
      P(L1, 0, L1 + L2, 0);
      P(L1, H, L1, 0);
      P(0, 0, L1, H);
      P(L1, H, L1 + L2, 0);
      break;
    }
    case 10: {
      const double L = r1, H1 = r2, H2 = r3;
      P(0, H1, L, 0);
      P(0, -H2, L, 0);
      break;
    }
    case 11: {
      const double L = r1, H = r2, D = r3;
      P(-L, 0, 0, -H);
      P(L, 0, 0, -H);
      P(-L, 0, 0, -D);
      P(L, 0, 0, -D);
      P(0, -H, 0, -D);
      break;
    }
    case 12: {
      const double L1 = r1, L2 = r2, H = r3;
      P(0, 0, 0, -H);
      P(-L1, 0, 0, -H);
      P(L2, 0, 0, -H);
      break;
    }
    case 13: {
      const double L = r1, H1 = r2, H2 = r3;
      P(-L, 0, 0, H1);
      P(L, 0, 0, H1);
      P(0, H1, 0, H1 + H2);
      break;
    }
    case 14: {
      const double L = r1, H = r2, D = r3;
      if (D > L) break;
      P(0, H, D, H);
      P(0, 0, D, H);
      P(D, H, L, H);
      break;
    }
    case 15: {
      const double L = r1, l = r2, H = r3, h = r4;
      // The brace runs from h below the corner to l along the top beam, so it must fit within
      // both. The column and the beam are each cut where it meets them.
      if (H - h < 0 || l > L) break;
      P(0, 0, 0, H - h);
      P(0, H - h, 0, H);
      P(0, H, l, H);
      P(l, H, L, H);
      P(0, H - h, l, H);
      break;
    }
    case 16: {
      const double L = r1, H1 = r2, H2 = r3;
      P(0, 0, 0, H1);
      P(0, H1, 0, H1 + H2);
      P(L, 0, L, H1);
      P(L, H1, L, H1 + H2);
      P(0, H1, L, H1);
      P(0, H1 + H2, L, H1 + H2);
      break;
    }
    case 17: {
      const double L = r1, H = r2, D = r3;
      // The two cut corners take D each from the width, so together they may not exceed L. D is
      // also their height, which puts them at 45 degrees.
      if (2 * D > L) break;
      P(-L / 2, 0, -L / 2, H - D);
      P(-L / 2, H - D, -L / 2 + D, H);
      P(-L / 2 + D, H, L / 2 - D, H);
      P(L / 2 - D, H, L / 2, H - D);
      P(L / 2, H - D, L / 2, 0);
      break;
    }
    case 30:
    case 31:
    case 32: {
      if (n < 1) break;
      const double R = r1;
      // Code 31 moves the centre to the end of the straight beam, code 32 keeps it at the origin.
      // With R = 2 and L = 3, the arc goes from (5, 0) to (3, 2) for 31 and from (2, 0) to (0, 2)
      // for 32; the beam spans 0 to 3 at height 2 in both.
      const double c = code == 31 ? r2 : 0;
      const double a0 = code == 30 ? r2 * std::numbers::pi / 180 : 0;
      // Signed angle of one chord in radians. Code 30 takes its sweep from r3, and a negative
      // value turns clockwise; the other codes sweep a quarter circle.
      const double d = (code == 30 ? r3 : 90.0) * std::numbers::pi / 180 / n;
      for (std::int32_t k = 0; k < n; ++k)
        P(c + R * std::cos(a0 + k * d), R * std::sin(a0 + k * d), c + R * std::cos(a0 + (k + 1) * d),
          R * std::sin(a0 + (k + 1) * d));
      if (code != 30) P(0, R, r2, R);
      break;
    }
    case 50: {
      const double L = r1, H = r2;
      if (n < 1 || m < 1) break;
      // Horizontal beams include the base level, as j starts at 0. For n = 2 and m = 3 this gives
      // 8 horizontals, and the next loop adds 9 column pieces.
      for (std::int32_t i = 0; i < n; ++i)
        for (std::int32_t j = 0; j <= m; ++j) P(i * L / n, j * H / m, (i + 1) * L / n, j * H / m);
      for (std::int32_t i = 0; i <= n; ++i)
        for (std::int32_t j = 0; j < m; ++j) P(i * L / n, j * H / m, i * L / n, (j + 1) * H / m);
      break;
    }
    case 51:
    case 52:
    case 53: {
      const double L = r1, Ho = r2, He = r3;
      if (n < 1) break;
      auto bx = [&](std::int32_t i) { return i * L / n; };
      if (code == 52) {
        // The top chord has one node per panel, hence n - 1 intervals; a single panel would divide
        // by zero and takes slope 0. With n = 4, Ho = 2 and He = 5 the nodes stand at 2, 3, 4 and
        // 5.
        const double s = n == 1 ? 0 : (He - Ho) / (n - 1);
        auto tx = [&](std::int32_t i) { return (i + 0.5) * L / n; };
        for (std::int32_t i = 0; i < n; ++i) {
          P(bx(i), 0, bx(i + 1), 0);
          if (i < n - 1) P(tx(i), Ho + i * s, tx(i + 1), Ho + (i + 1) * s);
          P(bx(i), 0, tx(i), Ho + i * s);
          P(bx(i + 1), 0, tx(i), Ho + i * s);
        }
        break;
      }
      // Here the top nodes stand above the bottom ones, so there are n + 1 of them and the rise is
      // shared over n intervals, unlike code 52.
      auto ty = [&](std::int32_t i) { return Ho + i * (He - Ho) / n; };
      for (std::int32_t i = 0; i < n; ++i) {
        P(bx(i), 0, bx(i + 1), 0);
        P(bx(i), ty(i), bx(i + 1), ty(i + 1));
        P(bx(i), 0, bx(i), ty(i));
        if (code == 53) P(bx(i), 0, bx(i + 1), ty(i + 1));
      }
      // The loop draws only the left post of each panel, so the last one is added here.
      P(L, 0, L, He);
      break;
    }
    case 54: {
      const double H = r1, Lsup = r2, Linf = r3, D = r4;
      if (n < 1) break;
      auto la = [&](std::int32_t k) { return k * D / n; };
      // The right side goes from Linf at the base to D + Lsup at the top. With Linf = 4, Lsup = 2
      // and D = 1 it moves from 4 to 3 while the left side moves from 0 to 1.
      auto ra = [&](std::int32_t k) { return Linf + k * (D + Lsup - Linf) / n; };
      auto b = [&](std::int32_t k) { return k * H / n; };
      for (std::int32_t k = 0; k < n; ++k) {
        P(la(k), b(k), la(k + 1), b(k + 1));
        P(ra(k), b(k), ra(k + 1), b(k + 1));
      }
      for (std::int32_t k = 0; k <= n; ++k) P(la(k), b(k), ra(k), b(k));
      break;
    }
    case 56: {
      const double L = r1, H = r2;
      // With one panel the two diagonals would cross without a node.
      if (n < 2) break;
      auto x = [&](std::int32_t i) { return i * L / n; };
      for (std::int32_t i = 0; i < n; ++i) P(x(i), 0, x(i + 1), 0);
      // The top chord leaves out the first and last panels, which the end diagonals close. With n
      // = 2 this loop is empty and the shape is a triangle with one central post.
      for (std::int32_t i = 1; i <= n - 2; ++i) P(x(i), H, x(i + 1), H);
      for (std::int32_t i = 1; i <= n - 1; ++i) P(x(i), 0, x(i), H);
      P(0, 0, L / n, H);
      P(L - L / n, H, L, 0);
      break;
    }
    case 57: {
      const double L = r1, H = r2, h = r3, f = H - h;
      // The rise f is a divisor below, so a crown level with the ends, or lower, is refused.
      if (n < 1 || f < 1e-6 || !Fleche_admise(f, L)) break;
      // For L = 8, H = 5 and h = 3, f is 2 and R is 5, which puts the centre at height 0 and gives
      // exactly 3 at both ends.
      const double R = (f * f + L * L / 4) / (2 * f);
      auto x = [&](std::int32_t i) { return i * L / n; };
      auto t = [&](std::int32_t i) { return Sur_cercle(x(i), L / 2, H - R, R); };
      for (std::int32_t i = 0; i < n; ++i) {
        P(x(i), 0, x(i + 1), 0);
        P(x(i), 0, x(i), t(i));
        P(x(i), t(i), x(i + 1), t(i + 1));
      }
      P(L, 0, L, t(n));
      break;
    }
    case 58: {
      const double L = r1, H = r2, h = r3, f = H - h;
      if (n < 1 || f < 1e-6) break;
      // Distance between the first and last top nodes, which sit at mid-panel. With L = 10 and n =
      // 5 they are at 1 and 9, so the arc is fitted to a chord of 8 and h is the height at those
      // nodes, not above the supports.
      const double Lp = L - L / n;
      // A single panel has a chord of 0, which the check would refuse for every rise. Skipping it
      // leaves R = f / 2 and one top node exactly at height H.
      if (n > 1 && !Fleche_admise(f, Lp)) break;
      const double R = (f * f + Lp * Lp / 4) / (2 * f);
      auto x = [&](std::int32_t i) { return i * L / n; };
      auto tx = [&](std::int32_t i) { return (i + 0.5) * L / n; };
      auto ty = [&](std::int32_t i) { return Sur_cercle(tx(i), L / 2, H - R, R); };
      for (std::int32_t i = 0; i < n; ++i) {
        P(x(i), 0, x(i + 1), 0);
        P(x(i), 0, tx(i), ty(i));
        P(x(i + 1), 0, tx(i), ty(i));
        // Joins this top node to the previous one, so the first panel has none to draw.
        if (i > 0) P(tx(i - 1), ty(i - 1), tx(i), ty(i));
      }
      break;
    }
    case 59: {
      const double L = r1, H = r2, h = r3;
      // A lower chord above the top chord would cross its posts.
      if (n < 1 || h < 1e-6 || h > H || !Fleche_admise(h, L)) break;
      // Here the arc is the lower chord: it starts at height 0 over the supports and rises to h at
      // mid-span. L = 8 and h = 2 give R = 5 with the centre at -3.
      const double R = (h * h + L * L / 4) / (2 * h);
      auto x = [&](std::int32_t i) { return i * L / n; };
      auto a = [&](std::int32_t i) { return Sur_cercle(x(i), L / 2, h - R, R); };
      for (std::int32_t i = 0; i < n; ++i) {
        P(x(i), H, x(i + 1), H);
        P(x(i), H, x(i), a(i));
        P(x(i), a(i), x(i + 1), a(i + 1));
      }
      P(L, H, L, a(n));
      break;
    }
    default: break;
  }
}
