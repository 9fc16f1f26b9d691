// Reading a section outline from a ".geo" file or the IGES contour text.

#include "frame/modelling/importer_section.h"

#include "model/sections/section_droite.h"

#include "foundation/utilitaires.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

#include <algorithm>
#include <cmath>

namespace {

// The keyword tests ignore case: old files write "$SEG", new ones "$SI unites".
bool Cle(const TLigne_fichier_texte& ligne, std::string_view cle) {
  // Only the line is lowered, so the keyword passed in must already be in lower case.
  return Commence_par(Minuscules(ligne.Texte()), cle);
}

// A missing, unreadable or non-finite word counts as 0, which keeps infinities and NaN out of the
// geometry.
double Reel(const TLigne_fichier_texte& ligne, std::int32_t i) {
  double x = 0;
  if (!ligne.Mot_reel(i, x) || !std::isfinite(x)) return 0;
  return x;
}

// The fallback 0 is no valid point number, so Point_fichier refuses it and the edge is skipped.
std::int32_t Entier(const TLigne_fichier_texte& ligne, std::int32_t i) {
  std::int32_t n = 0;
  return ligne.Mot_entier(i, n) ? n : 0;
}

}  // namespace

TImporter_une_section_droite::TImporter_une_section_droite(double echelle_, double tolerance)
    : tolerance_fusion(echelle_ * tolerance), echelle(echelle_) {}

TImporter_une_section_droite::~TImporter_une_section_droite() = default;

// Hands over ownership, so a second call returns null until another file is read.
std::unique_ptr<TSection_droite> TImporter_une_section_droite::Section_lue() { return std::move(section); }

void TImporter_une_section_droite::Nouvelle_section() {
  section = std::make_unique<TSection_droite>();
  section->code_forme = TGeometrie_section_droite::code_contour_libre;
  points_fichier.clear();
}

// Returns the number, from 1, of a section point close enough to the given one, or adds it. This
// is how edges come to share their ends. With several candidates the last one wins. Example: at
// scale 0.001 and merging distance 1e-5, y = 100 and y = 100.005 lie 5e-6 apart and become one
// point.
std::int32_t TImporter_une_section_droite::Point(double y, double z) {
  const double ys = y * echelle, zs = z * echelle;
  std::int32_t trouve = 0;
  for (std::int32_t i = 1; i <= section->Nombre_points(); ++i) {
    double yi = 0, zi = 0;
    section->Coordonnees_point(i, yi, zi);
    if (std::hypot(yi - ys, zi - zs) < tolerance_fusion) trouve = i;
  }
  return trouve != 0 ? trouve : section->Ajouter_point(ys, zs);
}

void TImporter_une_section_droite::Ajouter_segment(double y1, double z1, double y2, double z2) {
  const std::int32_t p1 = Point(y1, z1), p2 = Point(y2, z2);
  // Ends merged into one point leave no segment to draw.
  if (p1 < 1 || p2 < 1 || p1 == p2) return;
  for (std::int32_t i = 1; i <= section->Nombre_lignes(); ++i) {
    const TLigne_frontiere* l = section->lignes->Ligne(i);
    // A segment has no direction here, so the same two points in either order are a duplicate.
    if (l->type == TLigne_frontiere::segment &&
        ((l->premier_point == p1 && l->second_point == p2) || (l->premier_point == p2 && l->second_point == p1)))
      return;
  }
  section->Nouvelle_ligne();
  section->Ajouter_ligne(TLigne_frontiere::segment, p1, p2, 0, 0, 1);
}

void TImporter_une_section_droite::Ajouter_cercle(double yc, double zc, double y, double z) {
  const std::int32_t p = Point(y, z);
  // The radius is tested in the file's units, before scaling.
  if (p < 1 || std::hypot(y - yc, z - zc) < 1e-6) return;
  const double ycs = yc * echelle, zcs = zc * echelle;
  for (std::int32_t i = 1; i <= section->Nombre_lignes(); ++i) {
    const TLigne_frontiere* l = section->lignes->Ligne(i);
    // The same centre and the same point imply the same radius. A circle given from another of its
    // points counts as a new one.
    if (l->type == TLigne_frontiere::cercle && l->premier_point == p &&
        std::hypot(l->centre_y - ycs, l->centre_z - zcs) < tolerance_fusion)
      return;
  }
  section->Nouvelle_ligne();
  section->Ajouter_ligne(TLigne_frontiere::cercle, p, p, ycs, zcs, 1);
}

void TImporter_une_section_droite::Ajouter_arc(double yc, double zc, double y1, double z1, double y2, double z2) {
  const std::int32_t p1 = Point(y1, z1), p2 = Point(y2, z2);
  if (p1 < 1 || p2 < 1) return;
  if (p1 == p2) {
    // Ends that merge mean a full turn. The unscaled values are passed on, because Ajouter_cercle
    // applies the scale itself.
    Ajouter_cercle(yc, zc, y1, z1);
    return;
  }
  const double ycs = yc * echelle, zcs = zc * echelle;
  for (std::int32_t i = 1; i <= section->Nombre_lignes(); ++i) {
    const TLigne_frontiere* l = section->lignes->Ligne(i);
    // Unlike segments, arcs are compared in their given order: swapped ends make a different arc.
    if (l->type == TLigne_frontiere::arc && l->premier_point == p1 && l->second_point == p2 &&
        std::hypot(l->centre_y - ycs, l->centre_z - zcs) < tolerance_fusion)
      return;
  }
  section->Nouvelle_ligne();
  section->Ajouter_ligne(TLigne_frontiere::arc, p1, p2, ycs, zcs, 1);
}

// Gives the coordinates as read, without the scale, which Point applies when an edge uses them.
bool TImporter_une_section_droite::Point_fichier(std::int32_t n, double& y, double& z) const {
  if (n < 1 || n > static_cast<std::int32_t>(points_fichier.size())) return false;
  y = points_fichier[static_cast<std::size_t>(n - 1)].first;
  z = points_fichier[static_cast<std::size_t>(n - 1)].second;
  return true;
}

// Reads edges up to a line starting with "///" or the end of the file. An edge with unreadable
// numbers fails the whole reading, whereas one naming an unknown point is skipped.
bool TImporter_une_section_droite::Lire_contours(TFichier_texte& f) {
  TLigne_fichier_texte ligne;
  while (!f.Fin()) {
    ligne.Lire(f);
    if (ligne.Commence_par("///")) break;
    const bool segment = Cle(ligne, "seg"), arc = Cle(ligne, "arc");
    if (!segment && !arc) continue;
    std::int32_t a = 0, b = 0;
    if (!ligne.Mot_entier(2, a) || !ligne.Mot_entier(3, b)) return false;
    double yc = 0, zc = 0;
    if (arc && (!ligne.Mot_reel(4, yc) || !ligne.Mot_reel(5, zc) || !std::isfinite(yc) || !std::isfinite(zc)))
      return false;
    double y1 = 0, z1 = 0, y2 = 0, z2 = 0;
    if (!Point_fichier(a, y1, z1) || !Point_fichier(b, y2, z2)) continue;
    if (segment) Ajouter_segment(y1, z1, y2, z2);
    else Ajouter_arc(yc, zc, y1, z1, y2, z2);
  }
  return true;
}

bool TImporter_une_section_droite::Lire_fichier_geo(const std::string& nom) {
  TFichier_texte f;
  if (!f.Ouvrir_lecture(nom)) return false;
  // Replaces the constructor's scale, so 250 in the file becomes 0.25 unless a "$siu" line sets
  // the scale to 1. That line has to precede the edges, since they are scaled as they are added;
  // the points too must come before the edges that name them.
  echelle = 0.001;
  Nouvelle_section();
  bool erreur = false;
  TLigne_fichier_texte ligne;
  auto compte = [&] {
    TLigne_fichier_texte l;
    l.Lire(f);
    // The count stands on the line after the keyword; a negative or unreadable one gives an empty
    // block.
    return std::max(Entier(l, 1), 0);
  };
  while (!f.Fin() && !erreur) {
    ligne.Lire(f);
    if (Cle(ligne, "$siu")) {
      echelle = 1.0;
    } else if (Cle(ligne, "$ver")) {
      TLigne_fichier_texte l;
      l.Lire(f);
      // Compared as a real, since the number read may lie outside the
      // integers; a version newer than the program's is refused as the
      // header reader refuses it.
      const double version = Reel(l, 1);
      // An unreadable version reads as 0 and is refused too. The 0.001 leaves room for rounding in
      // the comparison.
      erreur = !(version >= 4) || version > Version_reel() + 0.001;
    } else if (Cle(ligne, "$poi")) {
      const std::int32_t n = compte();
      for (std::int32_t i = 1; i <= n && !f.Fin(); ++i) {
        TLigne_fichier_texte l;
        l.Lire(f);
        // Points beyond the maximum are still read, so that the next keyword is found in its
        // place. A point's number is its rank in the file; the first word is not used.
        if (i <= points_maximum) points_fichier.emplace_back(Reel(l, 2), Reel(l, 3));
      }
    } else if (Cle(ligne, "$seg")) {
      const std::int32_t n = compte();
      for (std::int32_t i = 1; i <= n && !f.Fin(); ++i) {
        TLigne_fichier_texte l;
        l.Lire(f);
        double y1 = 0, z1 = 0, y2 = 0, z2 = 0;
        if (Point_fichier(Entier(l, 2), y1, z1) && Point_fichier(Entier(l, 3), y2, z2)) Ajouter_segment(y1, z1, y2, z2);
      }
    } else if (Cle(ligne, "$arc")) {
      const std::int32_t n = compte();
      for (std::int32_t i = 1; i <= n && !f.Fin(); ++i) {
        TLigne_fichier_texte l;
        l.Lire(f);
        double y1 = 0, z1 = 0, y2 = 0, z2 = 0;
        if (Point_fichier(Entier(l, 2), y1, z1) && Point_fichier(Entier(l, 3), y2, z2))
          Ajouter_arc(Reel(l, 4), Reel(l, 5), y1, z1, y2, z2);
      }
    } else if (Cle(ligne, "$cour")) {
      erreur = !Lire_contours(f);
    }
  }
  f.Fermer();
  // Contours are organised only when there is at least one line. On failure the section is
  // dropped, so Section_lue returns null.
  const bool bon = !erreur && section->Nombre_lignes() > 0 && section->Organiser_contours();
  if (!bon) section.reset();
  return bon;
}

bool TImporter_une_section_droite::Lire_fichier_contours(const std::string& nom) {
  TFichier_texte f;
  if (!f.Ouvrir_lecture(nom)) return false;
  Nouvelle_section();
  TLigne_fichier_texte ligne;
  while (!f.Fin()) {
    ligne.Lire(f);
    const bool segment = ligne.Commence_par("seg"), arc = ligne.Commence_par("arc");
    if (!segment && !arc) continue;
    double v[6];
    // Words 3 to 8 hold two triples for a segment, whose third values are left out: 0 0 0 100 50 0
    // runs from (0, 0) to (100, 50). For an arc they are three pairs: centre, start and end.
    for (std::int32_t k = 0; k < 6; ++k) v[k] = Reel(ligne, 3 + k);
    if (segment) Ajouter_segment(v[0], v[1], v[3], v[4]);
    else Ajouter_arc(v[0], v[1], v[2], v[3], v[4], v[5]);
  }
  f.Fermer();
  // The file is deleted once read, even when its outline is then rejected, and after closing it.
  Effacer_fichier(nom);
  const bool bon = section->Nombre_lignes() > 0 && section->Organiser_contours();
  if (!bon) section.reset();
  return bon;
}
