// The mesher's target mesh: the programs' form of the mesher, and the nodes
// and elements written from the triangle table.
#include "numerics/delaunay.h"

#include "foundation/application.h"
#include "foundation/textes.h"
#include "model/maillage/maillage.h"
#include "model/sections/maillage_frontiere.h"
#include "numerics/messages_delaunay.h"

#include <algorithm>
#include <unordered_map>

namespace {
// Packs an ordered pair into one key, a in the high half. (1, 2) gives 4294967298 and (2, 1) gives
// 8589934593, so a side and its reverse stay apart. The unsigned cast keeps a negative b from
// spilling into the high half.
std::int64_t Cle(std::int32_t a, std::int32_t b) {
  return (static_cast<std::int64_t>(a) << 32) | static_cast<std::uint32_t>(b);
}
}  // namespace

// The boundary, mesh and parameters are held by address and must outlive the mesher; element type,
// smoothing level and limit are copied here.
TTriangulation_de_Delaunay::TTriangulation_de_Delaunay(TWindowsObject* parent_,
                                                       const TParametres_du_maillage& parametres_, TMaillage& maillage_,
                                                       TMaillage_frontiere& frontiere_, std::int32_t maximum_triangles)
    : parent(parent_),
      frontiere(&frontiere_),
      maillage(&maillage_),
      parametres(&parametres_),
      type_element(static_cast<std::uint8_t>(parametres_.type_element)),
      niveau(parametres_.lissage),
      limite_elements(parametres_.limite_jacobien) {
  auto* fenetre = new TMessages_Delaunay(parent_);
  fenetre_messages = fenetre;
  sortie = fenetre;
  if (Application_courante != nullptr) Application_courante->Creer_fenetre(fenetre);
  Initialiser_commun(maximum_triangles);
}

void TTriangulation_de_Delaunay::Liberer_fenetre_messages() {
  if (fenetre_messages != nullptr) fenetre_messages->Liberer();
  fenetre_messages = nullptr;
}

// Takes mesh coordinates, not grid ones; does nothing without a target mesh.
void TTriangulation_de_Delaunay::Ajouter_noeud_maillage(double x, double y) {
  if (maillage != nullptr) maillage->noeuds->Ajouter(new TNoeud(maillage, x, y, 0));
}

void TTriangulation_de_Delaunay::Vider_elements_maillage() {
  if (maillage != nullptr) maillage->elements->Vider();
}

// Element i must come from triangle i, because the mid nodes below are placed by triangle number:
// the mesh's element table has to be empty on entry.
void TTriangulation_de_Delaunay::Transferer() {
  if (maillage == nullptr) return;
  for (std::int32_t i = 1; i <= noeuds->nombre; ++i) {
    const TNoeud_Delaunay* n = noeuds->Noeud(i);
    // Elements use the table's node numbers unchanged, so the mesh's node order has to agree with
    // the table's.
    if (n->type != 4) continue;
    // Undoes Vers_grille: with xmin 10 and echelle 100, grid x 250 becomes 12.5.
    maillage->noeuds->Ajouter(
        new TNoeud(maillage, n->x / noeuds->echelle + noeuds->xmin, n->y / noeuds->echelle + noeuds->ymin, 0));
  }
  TEntiers zones(std::max(1, triangles->nombre));
  Zones(zones);
  for (std::int32_t i = 1; i <= triangles->nombre; ++i) {
    const TTriangle* t = triangles->Triangle(i);
    // Type 10 fills slots 0 to 2; otherwise the corners take 0, 2 and 4, leaving 1, 3 and 5 for
    // mid nodes.
    std::int32_t n[9] = {};
    if (type_element == 10) {
      n[0] = t->v1, n[1] = t->v2, n[2] = t->v3;
    } else {
      n[0] = t->v1, n[2] = t->v2, n[4] = t->v3;
    }
    std::int32_t zone = zones.Valeur(i);
    auto* e = new TElement_maille(maillage, type_element == 10 ? 10 : 11, zone, n);
    // Capped before narrowing: 300 would wrap to 44 in 8 bits.
    e->zone = static_cast<std::uint8_t>(std::min(zone, 255));
    if (maillage->elements->Ajouter(e) == 0) {
      Erreur(1, Message_formate(message_table_triangles_pleine,
                                Entier_en_texte_court(maillage->elements->capacite_maximale)));
      return;
    }
  }
  if (type_element != 10) {
    sortie->Ajouter_ligne(Message_numero(1750));
    std::unordered_map<std::int64_t, std::int32_t> par_arete;
    // Descending, so that the lowest triangle keeps a side held twice.
    for (std::int32_t i = triangles->nombre; i >= 1; --i) {
      const TTriangle* t = triangles->Triangle(i);
      par_arete[Cle(t->v1, t->v2)] = i;
      par_arete[Cle(t->v2, t->v3)] = i;
      par_arete[Cle(t->v3, t->v1)] = i;
    }
    for (std::int32_t i = 1; i <= segments->nombre; ++i) {
      const TSegment_frontiere* s = segments->Segment(i);
      // Contour segments come first in the table and are looked up only from a to b; the others
      // need a triangle on both sides.
      const bool contour = i <= segments->nombre_segments_contour;
      const std::int32_t cotes[2][2] = {{s->a, s->b}, {s->b, s->a}};
      for (int k = 0; k < (contour ? 1 : 2); ++k) {
        auto it = par_arete.find(Cle(cotes[k][0], cotes[k][1]));
        if (it == par_arete.end()) {
          Erreur(1, Message_numero(1741));
          return;
        }
        TElement_maille* e = maillage->elements->Element(it->second);
        // The mid node follows the corner where the side starts: side v2 to v3 starts in slot 2
        // and fills slot 3.
        for (int c = 0; c < 6; c += 2)
          if (e->noeuds[c] == cotes[k][0]) e->noeuds[c + 1] = s->milieu;
      }
    }
    // Runs once the segments' own mid nodes are in place; a failure ends the transfer before the
    // element check.
    if (!maillage->elements->Ajouter_noeuds_milieux()) {
      Erreur(1, Message_formate(237, Message_numero(780)));
      return;
    }
  }
  std::int32_t mauvais = 0;
  maillage->elements->Controler_elements(mauvais, limite_elements);
  if (mauvais > 0) Erreur(1, Message_formate(1752, Entier_en_texte_court(mauvais)));
}

// Without a target mesh, the mesher's own triangle and node counts are given.
void TTriangulation_de_Delaunay::Bilan(TResultat_Delaunay& resultat) const {
  resultat.elements_maillage = maillage != nullptr ? maillage->elements->nombre : triangles->nombre;
  resultat.noeuds_maillage = maillage != nullptr ? maillage->noeuds->Nombre_total() : noeuds->nombre;
  resultat.elements_frontiere = frontiere->elements->nombre;
  resultat.noeuds_frontiere = frontiere->noeuds->nombre;
}
