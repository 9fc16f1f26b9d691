// The GEOMETRIE block of the model files, which stores a free contour as its
// points and lines, and the listing of the same data in the section reports.

#include "model/sections/geometrie_section.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

#include <string>

namespace {

// Turns a section's points and boundary lines into keyword records and rebuilds them from those
// records. Ecrire and Lire mirror each other: points are written first, lines refer to them by
// their rank from 1, and a closing record ends the block. Ecrire_liste only writes, and adds the
// contour number, sense and line number that the block leaves out.
std::string Reel(double x) { return Reel_en_texte_exact(x); }

}  // namespace

void TGeometrie_section_droite::Ecrire(TFichier_texte& fichier) const {
  fichier.Ecrire_ligne("GEOMETRIE");
  for (std::int32_t i = 1; i <= points->nombre; ++i) {
    const TPoint_frontiere& p = *points->Point(i);
    fichier.Ecrire_ligne("point " + Reel(p.y) + " " + Reel(p.z));
  }
  for (std::int32_t i = 1; i <= lignes->nombre; ++i) {
    const TLigne_frontiere& l = *lignes->Ligne(i);
    const std::string p1 = std::to_string(l.premier_point);
    const std::string p2 = std::to_string(l.second_point);
    const std::string centre = Reel(l.centre_y) + " " + Reel(l.centre_z);
    // Words follow the order Lire expects: an arc has its two points then its centre, a circle one
    // point then its centre. A line of any other type writes no record.
    switch (l.type) {
      case TLigne_frontiere::segment: fichier.Ecrire_ligne("segment " + p1 + " " + p2); break;
      case TLigne_frontiere::arc: fichier.Ecrire_ligne("arc " + p1 + " " + p2 + " " + centre); break;
      case TLigne_frontiere::cercle: fichier.Ecrire_ligne("cercle " + p1 + " " + centre); break;
      default: break;
    }
  }
  // Lire tests only the first three letters of this record, so the accented part plays no role in
  // ending the block.
  fichier.Ecrire_ligne(Cp1252("fin de la géométrie"));
}

// Replaces the current contents and marks the shape as a free contour. Records are recognised by
// three-letter prefixes and their operands start at word 2, word 1 being the keyword. Lines that
// match no prefix, such as the GEOMETRIE heading, are passed over; reading stops at the end record
// or at the end of the file.
void TGeometrie_section_droite::Lire(TFichier_texte& fichier) {
  Vider();
  code_forme = code_contour_libre;
  TLigne_fichier_texte ligne;
  while (!fichier.Fin()) {
    ligne.Lire(fichier);
    if (ligne.Commence_par("poi")) {
      double y = 0, z = 0;
      ligne.Mot_reel(2, y);
      ligne.Mot_reel(3, z);
      Ajouter_point(y, z);
    } else if (ligne.Commence_par("seg")) {
      std::int32_t p1 = 0, p2 = 0;
      ligne.Mot_entier(2, p1);
      ligne.Mot_entier(3, p2);
      Nouvelle_ligne();
      Ajouter_ligne(TLigne_frontiere::segment, p1, p2, 0, 0, 1);
    } else if (ligne.Commence_par("arc")) {
      std::int32_t p1 = 0, p2 = 0;
      double yc = 0, zc = 0;
      ligne.Mot_entier(2, p1);
      ligne.Mot_entier(3, p2);
      ligne.Mot_reel(4, yc);
      ligne.Mot_reel(5, zc);
      Nouvelle_ligne();
      Ajouter_ligne(TLigne_frontiere::arc, p1, p2, yc, zc, 1);
    } else if (ligne.Commence_par("cer")) {
      std::int32_t p = 0;
      double yc = 0, zc = 0;
      ligne.Mot_entier(2, p);
      ligne.Mot_reel(3, yc);
      ligne.Mot_reel(4, zc);
      Nouvelle_ligne();
      // A circle has a single point on record, passed here as both its first and second point.
      Ajouter_ligne(TLigne_frontiere::cercle, p, p, yc, zc, 1);
    } else if (ligne.Commence_par("fin")) {
      break;
    }
  }
}

void TGeometrie_section_droite::Ecrire_liste(TFichier_texte& fichier) const {
  auto reel = [](double x) { return Format_reel(14, -1, x); };
  fichier.Ecrire_ligne("points");
  for (std::int32_t i = 1; i <= points->nombre; ++i) {
    const TPoint_frontiere& p = *points->Point(i);
    fichier.Ecrire_ligne(Entier_en_texte(i, 2) + " " + reel(p.y) + " " + reel(p.z));
  }
  fichier.Ecrire_ligne("lignes");
  for (std::int32_t i = 1; i <= lignes->nombre; ++i) {
    const TLigne_frontiere& l = *lignes->Ligne(i);
    std::string texte = Entier_en_texte(i, 2);
    switch (l.type) {
      case TLigne_frontiere::segment:
        texte += " seg " + Entier_en_texte(l.premier_point, 5) + Entier_en_texte(l.second_point, 6);
        break;
      case TLigne_frontiere::arc:
        texte += " arc " + Entier_en_texte(l.premier_point, 5) + Entier_en_texte(l.second_point, 6);
        break;
      case TLigne_frontiere::cercle: texte += " cer " + Entier_en_texte(l.premier_point, 5); break;
      // Unlike in the block, a line of another type still gets a row, with its rank and the three
      // closing numbers, so the ranks stay continuous.
      default: break;
    }
    if (l.type == TLigne_frontiere::arc || l.type == TLigne_frontiere::cercle)
      texte += " " + reel(l.centre_y) + " " + reel(l.centre_z);
    texte += Entier_en_texte(l.numero_contour, 3) + Entier_en_texte(l.sens, 3) + Entier_en_texte(l.numero_ligne, 3);
    fichier.Ecrire_ligne(texte);
  }
}
