// The space models of the library (box trusses, towers, pyramids, girders,
// cylinders, cones, sphere zones, a gridded pyramid, a helical stair) and
// the two flat polar grids.

#include "frame/modelling/bibliotheque.h"

#include "foundation/geometrie_plane.h"
#include "foundation/textes.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Lengths and radii must stay above zero because some serve as divisors, such as 2 * H in the
// sphere zone.
constexpr double reel_minimum = 1e-10, reel_maximum = 1e30;
constexpr double degre = std::numbers::pi / 180;

void Reel(TSaisie_modele& s, const std::string& libelle) { s.Ajouter_reel(libelle, reel_minimum, reel_maximum); }

// Several of these counts divide a length later, as in k * L / N, so zero has to stay out of the
// accepted range.
void Compte(TSaisie_modele& s, const std::string& libelle) { s.Ajouter_entier(libelle, 1, 4, 1, 100); }

void Angle(TSaisie_modele& s) { s.Ajouter_reel(Message_numero(1046), reel_minimum, 360); }

std::string Selon(std::int32_t message, const char* axe) { return Message_formate(message, axe); }

}  // namespace

// Each case queues its input fields, runs the dialog with Executer, reads the values back and then
// builds. The result says whether the code belongs here, not whether a model was made: a dialog
// that returns false, or a stair with R2 < R1, still gives true, and only an unknown code gives
// false.
bool TBibliotheque::Modeles_spatiaux(std::int32_t code, TSaisie_modele& s) {
  // Fields are read by their rank, counted from 1 in the order they were added, with reals and
  // integers in one sequence. Adding or moving a field therefore shifts the numbers used after it.
  auto lire = [&](std::int32_t k) { return s.Lire_reel(k); };
  auto B = [this](double x1, double y1, double z1, double x2, double y2, double z2) {
    Ajouter_poutre(x1, y1, z1, x2, y2, z2);
  };
  switch (code) {
    // Box girder along y, with N bays between N + 1 rectangular frames. L = 12 and N = 3 put
    // frames at y = 0, 4, 8 and 12, and give 4 * 4 + 3 * 8 = 40 members.
    case 99: {
      Reel(s, Message_numero(1033));
      Reel(s, Selon(1034, "x"));
      Reel(s, Selon(1034, "z"));
      Compte(s, Selon(1035, "y"));
      if (!s.Executer()) return true;
      const double L = lire(1), Lx = lire(2), Lz = lire(3);
      const std::int32_t N = s.Lire_entier(4);
      for (std::int32_t k = 0; k <= N; ++k) {
        const double y = k * L / N, y_ = (k + 1) * L / N;
        B(0, y, 0, 0, y, Lz);
        B(0, y, Lz, Lx, y, Lz);
        B(Lx, y, Lz, Lx, y, 0);
        B(Lx, y, 0, 0, y, 0);
        // The closing frame has no bay after it; without this exit the chords and diagonals would
        // run on to L + L / N.
        if (k == N) break;
        B(0, y, 0, 0, y_, 0);
        B(Lx, y, 0, Lx, y_, 0);
        B(Lx, y, Lz, Lx, y_, Lz);
        B(0, y, Lz, 0, y_, Lz);
        B(Lx, y, 0, Lx, y_, Lz);
        B(0, y, 0, 0, y_, Lz);
        B(0, y, Lz, Lx, y_, Lz);
        B(0, y, 0, Lx, y_, 0);
      }
      return true;
    }
    case 100: {
      Reel(s, Message_numero(1036));
      Reel(s, Selon(1037, "x"));
      Reel(s, Selon(1037, "y"));
      Compte(s, Selon(1035, "z"));
      if (!s.Executer()) return true;
      const double H = lire(1), Lx = lire(2), Ly = lire(3);
      const std::int32_t N = s.Lire_entier(4);
      for (std::int32_t k = 0; k <= N; ++k) {
        const double z = k * H / N, z_ = (k + 1) * H / N;
        B(0, 0, z, Lx, 0, z);
        B(Lx, 0, z, Lx, Ly, z);
        B(Lx, Ly, z, 0, Ly, z);
        B(0, Ly, z, 0, 0, z);
        if (k == N) break;
        B(0, 0, z, 0, 0, z_);
        B(Lx, 0, z, Lx, 0, z_);
        B(Lx, Ly, z, Lx, Ly, z_);
        B(0, Ly, z, 0, Ly, z_);
      }
      return true;
    }
    case 101:
    case 102: {
      Reel(s, Selon(1041, "x") + " (X)");
      Reel(s, Selon(1041, "y") + " (Y)");
      Reel(s, Message_numero(1036) + (code == 101 ? " (H)" : ""));
      Compte(s, Selon(1035, "z"));
      if (!s.Executer()) return true;
      const double X = lire(1), Y = lire(2), H = lire(3);
      const std::int32_t N = s.Lire_entier(4);
      // Triangular section with corners (0, 0), (X, 0) and (X / 2, Y). The front side is split at
      // X / 2 because two diagonals leave that midpoint for the corners above.
      if (code == 101) {
        for (std::int32_t k = 0; k <= N; ++k) {
          const double z = k * H / N, z_ = (k + 1) * H / N;
          B(0, 0, z, X / 2, 0, z);
          B(X / 2, 0, z, X, 0, z);
          B(X, 0, z, X / 2, Y, z);
          B(X / 2, Y, z, 0, 0, z);
          if (k == N) break;
          B(0, 0, z, 0, 0, z_);
          B(X, 0, z, X, 0, z_);
          B(X / 2, Y, z, X / 2, Y, z_);
          B(X / 2, 0, z, 0, 0, z_);
          B(X / 2, 0, z, X, 0, z_);
          B(X / 2, Y, z, 0, 0, z_);
          B(X / 2, Y, z, X, 0, z_);
        }
        return true;
      }
      // One column member a storey, so that the rings and the bracing meet the columns.
      const double coins[4][2] = {{0, 0}, {X, 0}, {X, Y}, {0, Y}};
      for (const auto& c : coins)
        for (std::int32_t k = 0; k < N; ++k) B(c[0], c[1], k * H / N, c[0], c[1], (k + 1) * H / N);
      // Each side is split at its middle, where two diagonals start towards the corners one storey
      // higher.
      for (std::int32_t k = 0; k < N; ++k) {
        const double z = k * H / N, z_ = (k + 1) * H / N;
        B(0, 0, z, X / 2, 0, z);
        B(X / 2, 0, z, X, 0, z);
        B(X, 0, z, X, Y / 2, z);
        B(X, Y / 2, z, X, Y, z);
        B(X, Y, z, X / 2, Y, z);
        B(X / 2, Y, z, 0, Y, z);
        B(0, 0, z, 0, Y / 2, z);
        B(0, Y / 2, z, 0, Y, z);
        B(X / 2, 0, z, 0, 0, z_);
        B(X / 2, 0, z, X, 0, z_);
        B(X, Y / 2, z, X, 0, z_);
        B(X, Y / 2, z, X, Y, z_);
        B(X / 2, Y, z, 0, Y, z_);
        B(X / 2, Y, z, X, Y, z_);
        B(0, Y / 2, z, 0, 0, z_);
        B(0, Y / 2, z, 0, Y, z_);
      }
      return true;
    }
    case 103:
    case 104: {
      Reel(s, Message_numero(1033) + " (L)");
      Reel(s, Message_numero(1038) + " (X)");
      Reel(s, Message_numero(1039) + " (Zo)");
      Reel(s, Message_numero(1040) + " (Ze)");
      Compte(s, Selon(1035, "y"));
      if (!s.Executer()) return true;
      const double L = lire(1), X = lire(2), Zo = lire(3), Ze = lire(4);
      const std::int32_t N = s.Lire_entier(5);
      if (code == 103) {
        // N apexes leave N - 1 intervals, so a single bay must not divide and keeps its apex at
        // Zo. With Zo = 2, Ze = 5 and N = 4 the step is 1 and the apexes stand at 2, 3, 4 and 5.
        const double pas = N == 1 ? 0 : (Ze - Zo) / (N - 1);
        for (std::int32_t k = 0; k < N; ++k) {
          const double y = k * L / N, y_ = (k + 1) * L / N;
          const double ay = (k + 0.5) * L / N, az = Zo + k * pas;
          B(0, y, 0, 0, y_, 0);
          B(0, y_, 0, X, y_, 0);
          B(X, y_, 0, X, y, 0);
          B(X, y, 0, 0, y, 0);
          B(0, y, 0, X / 2, ay, az);
          B(0, y_, 0, X / 2, ay, az);
          B(X, y_, 0, X / 2, ay, az);
          B(X, y, 0, X / 2, ay, az);
          if (k < N - 1) B(X / 2, ay, az, X / 2, (k + 1.5) * L / N, Zo + (k + 1) * pas);
        }
        return true;
      }
      // Here the ridge has a point at each of the N + 1 frames, so the rise is divided by N, not
      // by N - 1 as above.
      auto tz = [&](std::int32_t k) { return Zo + k * (Ze - Zo) / N; };
      // The triangle at y = 0 is made before the loop, since each pass adds just the one at its
      // far end, y_.
      B(0, 0, 0, X, 0, 0);
      B(0, 0, 0, X / 2, 0, tz(0));
      B(X, 0, 0, X / 2, 0, tz(0));
      for (std::int32_t k = 0; k < N; ++k) {
        const double y = k * L / N, y_ = (k + 1) * L / N;
        B(0, y, 0, 0, y_, 0);
        B(X / 2, y, tz(k), X / 2, y_, tz(k + 1));
        B(X, y, 0, X, y_, 0);
        B(0, y_, 0, X, y_, 0);
        B(0, y_, 0, X / 2, y_, tz(k + 1));
        B(X, y_, 0, X / 2, y_, tz(k + 1));
      }
      return true;
    }
    case 105: {
      for (const char* l : {"Xb ", "Yb "}) Reel(s, Message_numero(1042) + " : " + l);
      for (const char* l : {"Xs ", "Ys "}) Reel(s, Message_numero(1043) + " : " + l);
      // The top may be shifted either way from the axis of the base, so these two offsets bypass
      // Reel and accept negative values.
      for (const char* l : {"xc ", "yc "})
        s.Ajouter_reel(Message_numero(1043) + " - " + Message_numero(1827) + " : " + l, -1e30, 1e30);
      Reel(s, Message_numero(1036));
      Compte(s, Selon(1035, "z"));
      if (!s.Executer()) return true;
      const double Xb = lire(1), Yb = lire(2), Xs = lire(3), Ys = lire(4), xc = lire(5), yc = lire(6), H = lire(7);
      const std::int32_t N = s.Lire_entier(8);
      // Finds a leg's point at level k by straight interpolation between its base corner and its
      // top corner; sx and sy, each -1 or 1, choose the leg. With Xb = 4, Xs = 2, xc = 0, N = 2
      // and k = 1, the positive side goes from 2 to 1 and gives x = 1.5.
      auto coin = [&](int sx, int sy, std::int32_t k, double(&p)[3]) {
        // The cast keeps the division real; between integers t would be 0 at each level below N.
        const double t = static_cast<double>(k) / N;
        const double bx = sx * Xb / 2, by = sy * Yb / 2, hx = xc + sx * Xs / 2, hy = yc + sy * Ys / 2;
        p[0] = bx + t * (hx - bx);
        p[1] = by + t * (hy - by);
        p[2] = t * H;
      };
      double p[3], q[3];
      // One leg member a level, so that the rings meet the legs.
      const int jambes[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
      for (const auto& j : jambes)
        for (std::int32_t k = 0; k < N; ++k) {
          coin(j[0], j[1], k, p);
          coin(j[0], j[1], k + 1, q);
          B(p[0], p[1], p[2], q[0], q[1], q[2]);
        }
      // The first corner is repeated at the end so that c + 1 closes the ring without a
      // wrap-around.
      const int anneau[5][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
      for (std::int32_t k = 0; k <= N; ++k)
        for (int c = 0; c < 4; ++c) {
          coin(anneau[c][0], anneau[c][1], k, p);
          coin(anneau[c + 1][0], anneau[c + 1][1], k, q);
          B(p[0], p[1], p[2], q[0], q[1], q[2]);
        }
      return true;
    }
    case 120:
    case 121: {
      Reel(s, Message_numero(1044));
      Reel(s, Message_numero(1045));
      if (code == 120) Angle(s);
      Compte(s, Message_numero(1047));
      Compte(s, Message_numero(1048));
      if (!s.Executer()) return true;
      // Only code 120 asks for an angle, at rank 3, which moves the two counts from ranks 3 and 4
      // to 4 and 5.
      const std::int32_t k = code == 120 ? 4 : 3;
      const std::int32_t n = s.Lire_entier(k), m = s.Lire_entier(k + 1);
      if (code == 120) Grille_cylindrique(n, m, lire(1), lire(2), 0, lire(3) * degre);
      else Grille_cylindrique_decalee(n, m, lire(1), lire(2), 0, 2 * std::numbers::pi);
      return true;
    }
    case 122:
    case 123:
    case 124:
    case 125: {
      Compte(s, Message_numero(1047));
      Compte(s, Selon(1035, "z"));
      Reel(s, Message_numero(1036) + " : H =");
      const bool cone = code >= 124;
      if (cone) {
        Reel(s, Message_numero(1050));
        Reel(s, Message_numero(1051));
      } else {
        Reel(s, Message_numero(1049));
      }
      const bool ouvert = code == 122 || code == 124;
      if (ouvert) Angle(s);
      if (!s.Executer()) return true;
      const std::int32_t n = s.Lire_entier(1), m = s.Lire_entier(2);
      const double H = lire(3), R1 = lire(4), R2 = cone ? lire(5) : R1;
      // The angle was added last, so its rank depends on how many radii precede it: 5 after one, 6
      // after two.
      if (ouvert) Grille_cylindrique(n, m, R1, R2, H, lire(cone ? 6 : 5) * degre);
      else Grille_cylindrique_decalee(n, m, R1, R2, H, 2 * std::numbers::pi);
      return true;
    }
    case 126:
    case 127: {
      Compte(s, Message_numero(1047));
      Compte(s, Selon(1035, "z"));
      Reel(s, Message_numero(1036));
      Reel(s, Message_numero(1050));
      Reel(s, Message_numero(1051));
      if (code == 126) Angle(s);
      if (!s.Executer()) return true;
      const std::int32_t n = s.Lire_entier(1), m = s.Lire_entier(2);
      const double H = lire(3), R1 = lire(4), R2 = lire(5);
      // Height of the sphere's centre on the axis, from setting R1 * R1 + zc * zc equal to R2 * R2
      // + (H - zc) * (H - zc). R1 = 4, R2 = 3 and H = 1 give zc = (9 - 16 + 1) / 2 = -3 and rho =
      // 5; the upper rim agrees, as 9 + 16 = 25.
      const double zc = (R2 * R2 - R1 * R1 + H * H) / (2 * H);
      const double rho = std::hypot(R1, zc);
      // Both angles are taken at the sphere's centre: the first from the vector to the lower rim,
      // (4, 3) in that example, the second between the lower rim and the upper.
      const double phi0 = Angle_polaire(R1, -zc);
      const double dphi = Angle_entre_vecteurs(R1, 0, R2, H, 0, zc);
      if (code == 126) Grille_spherique(n, m, zc, rho, 0, lire(6) * degre, phi0, dphi);
      else Grille_spherique_decalee(n, m, zc, rho, 0, 2 * std::numbers::pi, phi0, dphi);
      return true;
    }
    case 128: {
      Compte(s, Selon(1035, "x") + " : Nx ");
      Compte(s, Selon(1035, "y") + " Ny ");
      Compte(s, Selon(1035, "z") + " Nz ");
      Reel(s, Message_numero(1036));
      Reel(s, Message_numero(1042) + " - Xb =");
      Reel(s, Message_numero(1042) + " - Yb =");
      Reel(s, Message_numero(1043) + " - Xs =");
      Reel(s, Message_numero(1043) + " - Ys =");
      if (!s.Executer()) return true;
      const std::int32_t Nx = s.Lire_entier(1), Ny = s.Lire_entier(2), Nz = s.Lire_entier(3);
      const double H = lire(4), Xb = lire(5), Yb = lire(6), Xs = lire(7), Ys = lire(8);
      // c1 to c4 go round the base and c5 to c8 round the top in the same order, so c5 belongs
      // above c1. The faces share these node numbers, which makes neighbours meet on the same
      // corners.
      const std::int32_t c1 = Noeud(Xb / 2, -Yb / 2, 0), c2 = Noeud(Xb / 2, Yb / 2, 0), c3 = Noeud(-Xb / 2, Yb / 2, 0),
                         c4 = Noeud(-Xb / 2, -Yb / 2, 0), c5 = Noeud(Xs / 2, -Ys / 2, H), c6 = Noeud(Xs / 2, Ys / 2, H),
                         c7 = Noeud(-Xs / 2, Ys / 2, H), c8 = Noeud(-Xs / 2, -Ys / 2, H);
      // Each face runs along a base edge and back along the top edge. Opposite faces take the same
      // count, Ny for edges parallel to y and Nx for those parallel to x.
      Grille_quadrangle(c1, c2, c6, c5, Ny, Nz);
      Grille_quadrangle(c2, c3, c7, c6, Nx, Nz);
      Grille_quadrangle(c3, c4, c8, c7, Ny, Nz);
      Grille_quadrangle(c4, c1, c5, c8, Nx, Nz);
      return true;
    }
    case 129: {
      Compte(s, Selon(1035, "z"));
      Reel(s, Message_numero(1036));
      Reel(s, Message_numero(1044));
      Reel(s, Message_numero(1045));
      Angle(s);
      if (!s.Executer()) return true;
      const std::int32_t N = s.Lire_entier(1);
      // A is the turn from one level to the next, not the whole turn: 30 degrees with N = 12 makes
      // one full circle.
      const double H = lire(2), R1 = lire(3), R2 = lire(4), A = lire(5) * degre;
      if (R2 < R1) return true;
      TGrille grille(N, 1);
      for (std::int32_t i = 0; i <= N; ++i) {
        const double c = std::cos(i * A), sn = std::sin(i * A), z = i * H / N;
        grille.Fixer_numero(i + 1, 1, Noeud(R1 * c, R1 * sn, z));
        grille.Fixer_numero(i + 1, 2, Noeud(R2 * c, R2 * sn, z));
      }
      grille.Relier(*this);
      return true;
    }
    default: return false;
  }
}
