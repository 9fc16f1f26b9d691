/*
 * Turns the zone limits of a geometry into a boundary of nodes and edges, runs the Delaunay mesher
 * on it and formats the resulting figures as text. Mailler_libre empties the mesh, puts back the
 * limit end nodes, has Construire_frontiere add the nodes between them, then meshes and renumbers.
 * The steps share the mesh and the parameters held by the geometry. The element type must be set
 * before the boundary is built, because it decides between two-node and three-node edges.
 */
#include "plane/modeller/maillage_libre.h"

#include "plane/modeller/geometrie.h"

#include "model/maillage/maillage.h"
#include "model/sections/maillage_frontiere.h"
#include "numerics/delaunay.h"

#include "foundation/textes.h"
#include "plane/modeller/commandes_dao.h"

#include <cmath>

double Taille_elements(double aire, std::int32_t nombre_elements) {
  // The negated comparison also refuses an area that is not a number, and a count below 1 leaves
  // before the division.
  if (nombre_elements < 1 || !(aire > 0)) return 0;
  // A side c gives the area c * c * sqrt(3) / 4, solved here for c. An area of 100 for 100
  // elements gives about 1.52.
  return 2 * std::sqrt((aire / nombre_elements) / std::sqrt(3.0));
}

bool Construire_frontiere(TGeometrie& g, TMaillage_frontiere& F, TFenetre_dessin* fenetre) {
  F.Vider();
  TMaillage& m = *g.maillage;
  TParametres_du_maillage& p = *g.parametres;
  p.taille_reference = Taille_elements(g.frontieres->aire, p.nombre_elements);
  const TLimites_des_zones_dao& L = *g.limites;
  auto echec = [&F] {
    F.Vider();
    return false;
  };
  for (std::int32_t k = 1; k <= L.nombre; ++k) {
    TPoints_2d liste(1000);
    L.Limite(k)->Discretiser(liste);
    // The first and last points are skipped since the limit ends already have their nodes. A limit
    // cut into 5 points adds points 2, 3 and 4.
    for (std::int32_t j = 2; j < liste.nombre; ++j) {
      double x = 0, y = 0;
      liste.Point(j, x, y);
      auto* n = new TNoeud(&m, x, y, k);
      // A node refused here would leave its limit with a gap.
      if (m.noeuds->Ajouter(n) == 0) return echec();
      if (fenetre) n->Dessiner(*fenetre, nullptr);
    }
  }
  // Boundary nodes are added in mesh order, so the node numbers of the limits serve unchanged for
  // the edges below.
  for (std::int32_t i = 1; i <= m.noeuds->nombre; ++i) {
    const TNoeud* n = m.noeuds->Noeud_principal(i);
    if (F.noeuds->Ajouter(new TNoeud_frontiere(n->x, n->y)) == 0) return echec();
  }
  for (std::int32_t i = 1; i <= g.points->nombre; ++i) {
    const TPoint* pt = g.points->Point(i);
    if (pt->genre == 2) F.noeuds_isoles->Ajouter(new TNoeud_isole(pt->x, pt->y, pt->coefficient));
  }
  const bool tri3 = p.type_element == 10;
  // Frontier limits go first with flag 1, the other limits second with flag 0.
  for (int passe = 1; passe >= 0; --passe)
    for (std::int32_t k = 1; k <= L.nombre; ++k) {
      const TLimite_de_zone_dao* l = L.Limite(k);
      if (l->Est_frontiere() != (passe == 1)) continue;
      auto c = l->Noeuds(l->premier_noeud);
      const auto drapeau = static_cast<std::uint8_t>(passe);
      if (tri3) {
        for (std::int32_t i = 1; i < c->nombre; ++i)
          if (F.elements->Ajouter(new TElement_frontiere(&F, c->Valeur(i), c->Valeur(i + 1), 0, drapeau)) == 0)
            return echec();
      } else {
        // Edges share their end node: nodes 1 to 5 give (1, 2, 3) and (3, 4, 5).
        for (std::int32_t i = 1; i + 2 <= c->nombre; i += 2)
          if (F.elements->Ajouter(
                  new TElement_frontiere(&F, c->Valeur(i), c->Valeur(i + 1), c->Valeur(i + 2), drapeau)) == 0)
            return echec();
      }
    }
  F.premier_noeud = g.frontieres->Premier_noeud();
  return true;
}

bool Mailler_libre(TGeometrie& g, std::int32_t commande, TSortie_Delaunay& sortie, TResultat_Delaunay& etat,
                   bool* ok_frontiere, TFenetre_dessin* fenetre) {
  TParametres_du_maillage& p = *g.parametres;
  p.type_element = commande == cmd_dao_mailler_tri3 ? 10 : 11;
  // A smoothing value below -1 forces three-node triangles whatever the command.
  if (p.lissage < -1) p.type_element = 10;
  TMaillage& m = *g.maillage;
  m.Vider();
  g.limites->Creer_noeuds();
  TMaillage_frontiere F;
  const bool ok = Construire_frontiere(g, F, fenetre);
  if (ok_frontiere) *ok_frontiere = ok;
  // A failed boundary comes back empty, so the mesher is skipped and the element count below gives
  // false.
  if (F.noeuds->nombre > 1) {
    TTriangulation_de_Delaunay t(sortie, F, &m, static_cast<std::uint8_t>(p.type_element), p.lissage,
                                 p.limite_jacobien);
    t.Executer(&etat);
  }
  if (m.elements->nombre == 0) return false;
  if (commande == cmd_dao_mailler_tri6_deplaces) m.elements->Ajuster_noeuds_milieux();
  m.Numeroter_par_tranches();
  m.Renumeroter();
  return true;
}

std::vector<std::string> Lignes_statistiques(const TResultat_Delaunay& etat, const TElements& elements) {
  std::vector<std::string> l;
  auto compte = [&l](std::int32_t n, std::int32_t message) {
    l.push_back(Entier_en_texte(n, 5) + std::string(6, ' ') + Message_numero(message));
  };
  compte(etat.noeuds_frontiere, 1782);
  compte(etat.elements_frontiere, 1783);
  compte(etat.noeuds_maillage, 354);
  compte(etat.elements_maillage, 552);
  // Message 1732 takes four texts.
  auto extremes = [&l](std::int32_t message, double a, double b, double c) {
    std::string t = Message_numero(1732);
    for (const std::string& v : {Message_numero(message), Format_reel_compact(10, 2, a), Format_reel_compact(10, 2, b),
                                 Format_reel_compact(10, 2, c)}) {
      // The first "%s" left is replaced each time, so the label goes in before the three figures.
      const auto k = t.find("%s");
      if (k == std::string::npos) break;
      t.replace(k, 2, v);
    }
    l.push_back(t);
  };
  double a = 0, b = 0, c = 0;
  elements.Statistiques_qualite(a, b, c);
  extremes(1733, a, b, c);
  elements.Statistiques_jacobien(a, b, c);
  extremes(1735, a, b, c);
  l.push_back(Message_numero(1249) + etat.duree);
  return l;
}

std::int32_t Lire_nombre_elements(const std::string& texte) {
  std::int32_t n = 0;
  // "3000" is kept, while "0", "3001" and text that is no integer give 400.
  if (!Texte_en_entier(texte, n) || n < 1 || n > nombre_elements_maximum) return 400;
  return n;
}

bool Preparer_maillage_libre(TGeometrie& g) {
  g.maillage->Vider();
  if (!g.frontieres->Construire() || !(g.frontieres->aire > 1e-10)) return false;
  if (!g.limites->Construire()) return false;
  g.limites->Creer_noeuds();
  return true;
}
