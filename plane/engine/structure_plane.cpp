/*
 * Keeps the state of a plane model beyond its mesh and answers geometric questions about it.
 * Effacer returns the mesh, frames, parameters, points, masses and reactions to an empty model.
 * The points to mesh travel through a text block whose reader accepts what its writer produces.
 * Frames are stored per node and read back as rotation rows, while the node order and tolerance
 * are recomputed from the mesh at each call.
 */
#include "plane/engine/structure_plane.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/structure/reactions.h"
#include "model/structure/symetries.h"
#include "plane/engine/resultats_nodaux.h"
#include "shell/fenetre_dessin.h"

#include <algorithm>
#include <cmath>
#include <limits>

TStructure_plane::TStructure_plane()
    : Parametres_modaux(std::make_unique<TParametres_analyse_modale>(TParametres_analyse_modale::modes_propres)),
      Masses(std::make_unique<TMasses_elements_finis>()),
      Points_a_mailler(std::make_unique<TPoints_a_mailler>()),
      Resultats_nodaux(std::make_unique<TFichier_resultats>(this)),
      Resultat_section(std::make_unique<TResultat_section_droite>()) {}

// Defined here, where the classes that the header only declares are complete, as unique_ptr needs
// to delete them.
TStructure_plane::~TStructure_plane() = default;

void TStructure_plane::Effacer() {
  Vider();
  reperes->Vider();
  Parametres_modaux->Defaut();
  Points_a_mailler->Vider();
  Marque_COE = false;
  Resultats_en_SI = true;
  // Thicknesses are numbered from 1 to 20; slot 0 is not touched.
  for (int k = 1; k <= 20; ++k) epaisseurs[k] = 0;
  Masses->Vider();
  Reactions->Vider();
}

void TPoints_a_mailler::Ecrire(TFichier_texte& f) const {
  if (nombre == 0) return;
  f.Ecrire_ligne("$points a mailler");
  for (std::int32_t i = 1; i <= nombre; ++i)
    f.Ecrire_ligne(Entier_en_texte_court(i) + " " + Format_reel_fidele(16, Point(i)->x) + " " +
                   Format_reel_fidele(16, Point(i)->y));
  f.Ecrire_ligne("0");
}

void TPoints_a_mailler::Lire(TFichier_texte& f) {
  Vider();
  TLigne_fichier_texte l;
  while (l.Lire(f) > 0 || !f.Fin()) {
    std::int32_t n = 0;
    // Only the sign of the leading number counts: zero ends the block, a positive one introduces a
    // point, and the points are renumbered in reading order. Lines without a number or with a
    // missing coordinate are skipped.
    if (!l.Mot_entier(1, n)) continue;
    if (n == 0) return;
    double x = 0, y = 0;
    if (n > 0 && l.Mot_reel(2, x) && l.Mot_reel(3, y)) Ajouter(new TPoint_a_mailler(x, y));
  }
}

bool TStructure_plane::Rotation_noeud(std::int32_t noeud, double (&R)[4]) const {
  const std::int32_t i = reperes->Indice_noeud(noeud);
  if (i == 0) {
    R[0] = 1, R[1] = 0, R[2] = 0, R[3] = 1;
    return false;
  }
  const TChangement_repere_maillage& r = *reperes->Repere(i);
  R[0] = r.c, R[1] = r.s, R[2] = -r.s, R[3] = r.c;
  return true;
}

void TStructure_plane::Definir_repere(std::int32_t noeud, double angle) {
  reperes->Ajouter_repere(new TChangement_repere_maillage(Type_de_probleme, std::cos(angle), std::sin(angle), noeud));
}

void TStructure_plane::Dessiner_axes_et_symetries(TFenetre_dessin& f, HDC dc) const {
  if (Axisymetrique()) f.Segment_coupe(dc, 123, 0, f.Ymin, 0, f.Ymax);
  for (std::int32_t plan : {41, 42, 43}) {
    if (!Symetries->Active(plan)) continue;
    const double c = Symetries->Coordonnee(plan);
    // A section's first drawn axis is its y: the y = c plane is then upright.
    const bool verticale = plan == 43 || (plan == 42 && Type_de_probleme == 11);
    if (verticale) f.Segment(dc, 123, c, f.Ymin, c, f.Ymax);
    else f.Segment(dc, 123, f.Xmin, c, f.Xmax, c);
  }
  // Arrow length and margin follow the character height, so the axes keep their proportion to the
  // lettering.
  const double t = 6 * f.Hauteur_caractere();
  const double x0 = f.Xmin + t / 2, y0 = f.Ymin + t / 2;
  f.Segment(dc, 111, x0, y0, x0 + t, y0);
  f.Texte_entier(dc, 151, x0 + 1.2 * t, y0, std::string(1, Nom_axe_1()));
  f.Segment(dc, 111, x0, y0, x0, y0 + t);
  f.Texte_entier(dc, 151, x0, y0 + 1.2 * t, std::string(1, Nom_axe_2()));
}

std::vector<std::int32_t> TStructure_plane::Ordre_des_noeuds() const {
  const std::int32_t N = noeuds->nombre;
  std::vector<std::int32_t> ordre(static_cast<std::size_t>(N));
  for (std::int32_t j = 1; j <= N; ++j) ordre[static_cast<std::size_t>(j - 1)] = j;
  // The key is the rank when positive, otherwise the node's own number: ranks 3, 1, 2 for nodes 1,
  // 2, 3 give the order 2, 3, 1. The stable sort keeps number order when a rank equals an unranked
  // node's number.
  std::stable_sort(ordre.begin(), ordre.end(), [this](std::int32_t a, std::int32_t b) {
    const std::int32_t ra = noeuds->Noeud_principal(a)->nouveau_numero;
    const std::int32_t rb = noeuds->Noeud_principal(b)->nouveau_numero;
    return (ra > 0 ? ra : a) < (rb > 0 ? rb : b);
  });
  return ordre;
}

double TStructure_plane::Tolerance_noeuds() const {
  const std::int32_t N = noeuds->nombre;
  double xmin = std::numeric_limits<double>::max(), xmax = -xmin, ymin = xmin, ymax = -xmin;
  for (std::int32_t j = 1; j <= N; ++j) {
    const TNoeud* p = noeuds->Noeud_principal(j);
    xmin = std::min(xmin, p->x), xmax = std::max(xmax, p->x);
    ymin = std::min(ymin, p->y), ymax = std::max(ymax, p->y);
  }
  // A box of 2 by 0.5 gives 2e-6. Without nodes the bounds are still at their extreme starting
  // values, so they must not be subtracted.
  return 1e-6 * (N > 0 ? std::max(xmax - xmin, ymax - ymin) : 0);
}
