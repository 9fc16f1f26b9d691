/*
 * Saves the mesh of a geometry as a text file of blocks headed by "$" words and loads it back into
 * another mesh. The writer puts the zone limits ahead of the nodes, so the reader goes through the
 * file twice and takes the limits last. A successful reading deletes the file, so it can be read
 * once. A separate check tells whether a mesh suits the plate window.
 */
#include "plane/modeller/maillage_transfert.h"

#include "plane/modeller/geometrie.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/maillage/maillage.h"

#include <cstdio>

std::string Fichier_transfert_maillage() { return Nom_fichier_temporaire(1); }

bool Ecrire_maillage_transfert(const TGeometrie& g, const std::string& nom_geometrie, const std::string& chemin) {
  // The coordinates below are in metres whatever the geometry file was.
  if (Unites) Unites->Fichier_en_SI = true;
  TFichier_texte f;
  if (!f.Creer(chemin)) return false;
  f.Ecrire_ligne("$NOM");
  f.Ecrire_ligne(nom_geometrie);
  g.limites->Ecrire(f);
  if (g.maillage) {
    g.maillage->noeuds->Ecrire(f);
    g.maillage->elements->Ecrire(f);
  }
  f.Ecrire_ligne("$points a mailler");
  const TPoints& p = *g.points;
  for (std::int32_t i = 1; i <= p.nombre; ++i) {
    const TPoint* pt = p.Point(i);
    // Skipped points leave gaps, because a written point keeps its own index in the geometry.
    if (pt->genre == 0) continue;
    f.Ecrire_ligne(Entier_en_texte_court(i) + " " + Format_reel_fidele(15, pt->x) + " " +
                   Format_reel_fidele(15, pt->y));
  }
  // Ends the point list: the reader stops at a number that is not above zero.
  f.Ecrire_ligne("0");
  f.Ecrire_ligne("$FIN DU FICHIER");
  // The line writes above are not checked one by one; the result of closing is what the caller
  // gets.
  return f.Fermer();
}

namespace {

// One pass over the blocks; the zone limits need the nodes, so they are
// taken in a second pass.
bool Lire_passe(const std::string& chemin, bool limites, TMaillage& m, std::string& nom,
                std::vector<TPoint_transfert>& points) {
  TFichier_texte f;
  if (!f.Ouvrir_lecture(chemin)) return false;
  std::string ligne;
  while (f.Lire_ligne(ligne)) {
    if (Commence_par(ligne, "$FIN")) break;
    if (limites) {
      // The second pass ends at the first limits block. A file without one still counts as read.
      if (Commence_par(ligne, "$lim") || Commence_par(ligne, "$LIM")) return m.limites_des_zones->Lire(f);
      continue;
    }
    if (Commence_par(ligne, "$NOM")) {
      if (!f.Lire_ligne(nom)) nom.clear();
    } else if (Commence_par(ligne, "$NOE")) {
      if (!m.noeuds->Lire(f)) return false;
    } else if (Commence_par(ligne, "$ELE")) {
      if (!m.elements->Lire(6, f)) return false;
    } else if (Commence_par(ligne, "$poi") || Commence_par(ligne, "$Poi")) {
      std::string l;
      while (f.Lire_ligne(l)) {
        TPoint_transfert p;
        const int lus = std::sscanf(l.c_str(), "%d %lf %lf", &p.numero, &p.x, &p.y);
        if (lus < 1 || p.numero <= 0) break;
        // A line with a number but without both coordinates is passed over, and the list goes on.
        if (lus == 3) points.push_back(p);
      }
    }
  }
  return true;
}

}  // namespace

bool Lire_maillage_transfert(const std::string& chemin, TMaillage& m, std::string& nom,
                             std::vector<TPoint_transfert>& points) {
  m.Vider();
  nom.clear();
  points.clear();
  if (!Lire_passe(chemin, false, m, nom, points)) {
    m.Vider();
    return false;
  }
  if (!Lire_passe(chemin, true, m, nom, points)) {
    m.Vider();
    return false;
  }
  // Reached after both passes succeed, so a failed reading leaves the file in place.
  std::remove(chemin.c_str());
  return true;
}

bool Maillage_pour_plaques(const TMaillage& m) {
  if (m.elements->nombre == 0) return false;
  for (std::int32_t i = 1; i <= m.elements->nombre; ++i) {
    const std::int32_t t = m.elements->Element(i)->type_element;
    if (t != 10 && t != 12) return false;
  }
  return true;
}
