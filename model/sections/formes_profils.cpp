// The outline table that draws the family previews: loading and checking
// "WProfils.dat", the contours of one outline and their device points.

#include "model/sections/brouillage_profils.h"
#include "model/sections/profiles_standard.h"

#include "foundation/installation.h"
#include "foundation/textes.h"
#include "shell/transformation.h"

#include "kernel/chemins.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Loads the outline table, checks it and turns parts of it into device points. Charger_fichier
// fills the arrays from the file, whose header is 220 + 220 + 4 = 444 bytes, then Restituer
// restores them and refuses ranges that the drawing could not handle. Etendue splits one shape
// into its contours, and each range it gives can go to Dessiner. After a failed load the table is
// empty, so Etendue finds no contour.
constexpr std::size_t taille_entete = 444;

}  // namespace

void TFormes_section_profils::Vider() {
  Nombre_points = 0;
  // A first index of 0 is what Etendue takes as a shape without an outline.
  std::memset(Premiers, 0, sizeof Premiers);
  std::memset(Derniers, 0, sizeof Derniers);
  std::fill(Points_x.begin(), Points_x.end(), 0.0);
  std::fill(Points_y.begin(), Points_y.end(), 0.0);
  std::fill(Contours.begin(), Contours.end(), std::uint8_t{0});
}

void TFormes_section_profils::Charger() {
  // Without an installation object the bare file name is used, which is relative to the current
  // directory.
  const std::string dossier = Installation ? Installation->dossier_programme : std::string();
  if (!Charger_fichier(dossier + "WProfils.dat")) Message_erreur(Message_formate(239, "WProfils.dat"));
}

bool TFormes_section_profils::Charger_fichier(const std::string& chemin) {
  Vider();
  std::FILE* f = kelm_plateforme::Ouvrir_flux(chemin, "rb");
  if (!f) return false;
  std::string brut;
  char tampon[16384];
  std::size_t lus;
  // The largest sound file is read whole; anything longer is refused below.
  const std::size_t maximum = taille_entete + 16 * maximum_points + 1;
  while (brut.size() < maximum && (lus = std::fread(tampon, 1, sizeof tampon, f)) > 0) brut.append(tampon, lus);
  std::fclose(f);
  if (brut.size() < taille_entete) return false;

  // The file has no entry for index 0, so copying starts at 1.
  std::memcpy(Premiers + 1, brut.data(), 220);
  std::memcpy(Derniers + 1, brut.data() + 220, 220);
  std::int32_t n = 0;
  std::memcpy(&n, brut.data() + 440, 4);
  // The count is tested before it is used as an unsigned size, where a negative value would become
  // huge. The length must match exactly: 10 points need 604 bytes.
  if (n < 0 || n > maximum_points || brut.size() != taille_entete + 16 * static_cast<std::size_t>(n)) {
    Vider();
    return false;
  }
  // Restituer reads this count, so it is set before the call.
  Nombre_points = n;
  for (std::int32_t i = 1; i <= n; ++i) {
    const char* p = brut.data() + taille_entete + 16 * static_cast<std::size_t>(i - 1);
    std::memcpy(&Points_x[static_cast<std::size_t>(i)], p, 8);
    std::memcpy(&Points_y[static_cast<std::size_t>(i)], p + 8, 8);
  }
  if (!Restituer()) {
    Vider();
    return false;
  }
  return true;
}

bool TFormes_section_profils::Restituer() {
  if (Nombre_points < 0 || Nombre_points > maximum_points) return false;
  if (!::Restituer(Premiers, Derniers, Nombre_points, Points_x.data(), Points_y.data(), Contours.data())) return false;
  // Every outline is empty or a run of loaded points, of at most 5 runs of
  // contour numbers, none longer than the preview can draw.
  for (std::int32_t n = 1; n <= nombre_formes; ++n) {
    const std::int32_t p = Premiers[n], d = Derniers[n];
    if (p == 0 && d == 0) continue;
    if (p < 1 || p > d || d > Nombre_points) return false;
    std::int32_t runs = 0, longueur = 0;
    for (std::int32_t i = p; i <= d; ++i) {
      // The test on i == p opens a run at the shape's first point, even if the previous shape
      // ended with the same contour number. Numbers 1 1 1 2 2 give two runs, of 3 and 2 points.
      if (i == p || Contours[static_cast<std::size_t>(i)] != Contours[static_cast<std::size_t>(i - 1)]) {
        if (++runs > maximum_contours) return false;
        longueur = 0;
      }
      if (++longueur > maximum_points_contour) return false;
    }
  }
  return true;
}

// Results start at index 1. For points 10 to 15 numbered 1 1 1 1 2 2, it gives two contours, 10 to
// 13 and 14 to 15. The numbers must count up from 1, since each is compared with the current
// contour's rank.
void TFormes_section_profils::Etendue(std::int32_t n, std::int32_t& nombre, std::int32_t (&premiers)[6],
                                      std::int32_t (&derniers)[6]) const {
  nombre = 0;
  for (std::int32_t k = 0; k < 6; ++k) premiers[k] = derniers[k] = 0;
  if (n < 1 || n > nombre_formes || Premiers[n] == 0) return;
  nombre = 1;
  premiers[1] = Premiers[n];
  derniers[1] = Premiers[n];
  for (std::int32_t i = Premiers[n]; i <= Derniers[n] && i <= Nombre_points; ++i) {
    if (Contours[static_cast<std::size_t>(i)] == nombre) {
      derniers[nombre] = i;
    } else {
      // A loaded table never holds more runs than this; stop rather than
      // write past the arrays.
      if (nombre == maximum_contours) break;
      ++nombre;
      premiers[nombre] = i;
      derniers[nombre] = i;
    }
  }
}

std::vector<POINT> TFormes_section_profils::Dessiner(std::int32_t premier, std::int32_t dernier, double cx, double cy,
                                                     double echelle, std::int32_t angle) const {
  std::vector<POINT> points;
  TTransformation rotation;
  // Any non-zero angle other than 90 gets the same fixed rotation, whatever its value.
  if (angle == 90) rotation.Rotation(0, 0, 0, 1);
  else if (angle != 0) rotation.Rotation(0, 0, -1, 0);
  if (premier < 1) premier = 1;
  if (dernier > Nombre_points) dernier = Nombre_points;
  for (std::int32_t i = premier; i <= dernier; ++i) {
    double x = Points_x[static_cast<std::size_t>(i)], y = Points_y[static_cast<std::size_t>(i)];
    if (angle != 0) rotation.Appliquer(x, y, x, y);
    // Device y grows downwards, hence the minus sign: with centre (100, 50) and scale 2, the point
    // (3, 4) lands on (106, 42).
    points.push_back(
        POINT{static_cast<LONG>(std::lround(cx + x * echelle)), static_cast<LONG>(std::lround(cy - y * echelle))});
  }
  return points;
}
