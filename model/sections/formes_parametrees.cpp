// Building the outline file of the previews from a shapes text file.

#include "model/sections/formes_parametrees.h"

#include "model/sections/brouillage_profils.h"
#include "model/sections/section_droite.h"

#include "foundation/geometrie_plane.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

// Turns one typical size per shape code into lists of outline points and writes them as a binary
// table. Convertir reads a code line and a dimension line, and Convertir_forme builds that
// section, cuts its contours through Discretiser_contour and appends the points to shared arrays
// that start at index 1. The pair premiers and derniers keeps the run of points of each code.
// Brouiller then transforms these arrays in place, so it runs after the last shape is added and
// just before Ecrire.
std::vector<std::pair<double, double>> Discretiser_contour(const TGeometrie_section_droite& g, std::int32_t k,
                                                           double pas, bool cercle_fin) {
  std::vector<std::pair<double, double>> points;
  TPoints_2d morceaux(100);
  for (std::int32_t i = 1; i <= g.Nombre_lignes(); ++i) {
    const TLigne_frontiere& l = *g.lignes->Ligne(i);
    if (l.numero_contour != k) continue;
    double y1, z1, y2, z2, yc, zc;
    l.Extremites(y1, z1, y2, z2, yc, zc);
    // Sense 2 runs the line backwards, so its start is the second extremity.
    const std::uint8_t mode = l.sens == 2 ? 2 : 1;
    switch (l.type) {
      // The start alone is stored, because the next line of the contour stores the shared corner.
      case TLigne_frontiere::segment: points.emplace_back(mode == 2 ? y2 : y1, mode == 2 ? z2 : z1); break;
      case TLigne_frontiere::arc: {
        // Truncated to whole steps: a length of 10 with a step of 3 gives 3 pieces, and an arc
        // shorter than the step still gives 1.
        const std::int32_t n = pas > 0 ? static_cast<std::int32_t>(l.Longueur() / pas) : 1;
        morceaux.Vider();
        morceaux.Fixer_parametre(n < 1 ? 1 : n);
        Discretiser_arc(mode, morceaux, yc, zc, y1, z1, y2, z2);
        // The arc's end is where the next line starts.
        for (std::int32_t j = 1; j < morceaux.nombre; ++j) {
          double a, b;
          morceaux.Point(j, a, b);
          points.emplace_back(a, b);
        }
        break;
      }
      case TLigne_frontiere::cercle: {
        std::int32_t n = 0;
        if (cercle_fin) {
          n = 70;
        } else {
          // A radius of 10 with a step of 5 gives 62.8 / 5, so 12 points. Three is the fewest that
          // still enclose an area.
          n = pas > 0 ? static_cast<std::int32_t>(2 * std::numbers::pi * l.Rayon() / pas) : 3;
          if (n < 3) n = 3;
        }
        morceaux.Vider();
        morceaux.Fixer_parametre(n);
        Discretiser_cercle(mode, morceaux, yc, zc, y1, z1);
        for (std::int32_t j = 1; j <= morceaux.nombre && j <= n; ++j) {
          double a, b;
          morceaux.Point(j, a, b);
          points.emplace_back(a, b);
        }
        break;
      }
      default: break;
    }
  }
  return points;
}

bool TFormes_section_parametrees::Convertir_forme(std::int32_t code, const Dimensions_forme& d) {
  // The code indexes premiers and derniers, which have 111 entries with index 0 unused.
  if (code < 1 || code > 110) return false;
  TSection_droite s;
  s.Definir(code, d);
  if (!s.Construire() || s.Nombre_lignes() == 0) return false;
  s.Calculer_proprietes(false);
  // The turn comes before the box, so that the centre read below belongs to the turned outline.
  s.Tourner_90();
  s.Calculer_boite();
  double yr, zr;
  s.Centre_boite(yr, zr);
  const double pas = s.Perimetre() / 300;
  std::vector<std::vector<std::pair<double, double>>> parties;
  std::size_t total = 0;
  for (std::int32_t k = 1; k <= s.compteur_contours; ++k) {
    parties.push_back(Discretiser_contour(s, k, pas, code == 1 || code == 2));
    // The refusals come before the first write to the table, so a rejected shape leaves the
    // earlier ones intact.
    if (parties.back().size() > static_cast<std::size_t>(maximum_points_contour)) return false;
    total += parties.back().size();
  }
  if (nombre_points + static_cast<std::int64_t>(total) > maximum_points || parties.size() > 5) return false;
  // Bounds are inclusive and start at 1: after 140 stored points, a shape of 16 points gets 141 to
  // 156.
  premiers[code] = static_cast<std::uint16_t>(nombre_points + 1);
  for (std::size_t k = 0; k < parties.size(); ++k) {
    auto& p = parties[k];
    if (k > 0) std::reverse(p.begin(), p.end());
    if (static_cast<std::int32_t>(p.size()) > plus_grand_contour)
      plus_grand_contour = static_cast<std::int32_t>(p.size());
    for (const auto& [a, b] : p) {
      ++nombre_points;
      // Taking off the box centre puts the middle of the shape's box at the origin.
      x[static_cast<std::size_t>(nombre_points)] = a - yr;
      y[static_cast<std::size_t>(nombre_points)] = b - zr;
      contours[static_cast<std::size_t>(nombre_points)] = static_cast<std::int32_t>(k + 1);
    }
  }
  derniers[code] = static_cast<std::uint16_t>(nombre_points);
  return true;
}

void TFormes_section_parametrees::Brouiller() {
  ::Brouiller(premiers, derniers, nombre_points, x.data(), y.data(), contours.data());
}

void TFormes_section_parametrees::Editer(TFichier_texte& listing) const {
  listing.Ecrire_ligne();
  listing.Ecrire_ligne(" " + std::to_string(nombre_points) + " " + Message_numero(345));
  listing.Ecrire_ligne(" " + std::to_string(plus_grand_contour) + " " + Message_numero(8932));
  listing.Ecrire_ligne();
  for (int n = 1; n <= 110; ++n) listing.Ecrire_ligne(std::to_string(premiers[n]) + " " + std::to_string(derniers[n]));
  char t[80];
  for (std::int32_t i = 1; i <= nombre_points; ++i) {
    std::snprintf(t, sizeof t, "%.6E %.6E", x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)]);
    listing.Ecrire_ligne(t);
  }
}

bool TFormes_section_parametrees::Ecrire(const std::string& chemin) const {
  std::FILE* f = Creer_flux_exclusif(chemin);
  if (!f) return false;
  // Layout: 110 first indices and 110 last indices of 2 bytes, a 4-byte count, then 16 bytes per
  // point. With 140 points that makes 2684 bytes. The contour numbers are not written.
  bool ok = std::fwrite(premiers + 1, 2, 110, f) == 110 && std::fwrite(derniers + 1, 2, 110, f) == 110 &&
            std::fwrite(&nombre_points, 4, 1, f) == 1;
  for (std::int32_t i = 1; ok && i <= nombre_points; ++i) {
    const double xy[2] = {x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)]};
    ok = std::fwrite(xy, 8, 2, f) == 2;
  }
  // Closing comes first in the test, so the stream is released even after a failed write, and an
  // error while flushing counts as a failure.
  return std::fclose(f) == 0 && ok;
}

bool TFormes_section_parametrees::Convertir(const std::string& fichier_formes, const std::string& fichier_sortie,
                                            std::string& erreur) {
  erreur.clear();
  TFichier_texte f;
  if (!Fichier_existe(fichier_formes) || !f.Ouvrir_lecture(fichier_formes)) {
    erreur = Message_numero(8933);
    return false;
  }
  nombre_points = 0;
  TLigne_fichier_texte l;
  while (!f.Fin()) {
    l.Lire(f);
    if (l.Commence_par("$fin")) break;
    if (!l.Commence_par("$for")) continue;
    std::int32_t code = 0;
    const bool code_lu = l.Mot_entier(2, code);
    TLigne_fichier_texte dims;
    dims.Lire(f);
    Dimensions_forme d{};
    // The line after "$for" must hold exactly the number of words its code takes, such as 4 for
    // code 8.
    bool ok = code_lu && dims.nombre_mots == Nombre_dimensions_forme(code);
    for (std::int32_t i = 1; ok && i <= dims.nombre_mots; ++i)
      ok = dims.Mot_reel(i, d[static_cast<std::size_t>(i - 1)]);
    if (ok) ok = Convertir_forme(code, d);
    if (!ok) {
      erreur = Message_numero(8934) + " : " + std::to_string(code) + " " + dims.Texte();
      break;
    }
  }
  Brouiller();
  // Ecrire runs even when a shape failed, but its message does not replace that earlier reason.
  if (!Ecrire(fichier_sortie) && erreur.empty()) erreur = Message_formate(239, fichier_sortie);
  return erreur.empty();
}
