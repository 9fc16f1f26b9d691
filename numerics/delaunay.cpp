// The mesher's run: the steps chained under the level of the mesh
// parameters, progress counts, node sizes and the zones of the triangles.
#include "numerics/delaunay.h"

#include "foundation/textes.h"
#include "model/sections/maillage_frontiere.h"

#include <unordered_map>

namespace {
// The first node fills the upper 32 bits and the second the lower ones, so the key has a
// direction: Cle(1, 2) is 4294967298 and Cle(2, 1) is 8589934593. The cast to unsigned keeps a
// negative b from spreading its sign over the upper half.
std::int64_t Cle(std::int32_t a, std::int32_t b) {
  return (static_cast<std::int64_t>(a) << 32) | static_cast<std::uint32_t>(b);
}
}  // namespace

TTriangulation_de_Delaunay::TTriangulation_de_Delaunay(TSortie_Delaunay& sortie_, TMaillage_frontiere& frontiere_,
                                                       TMaillage* maillage_, std::uint8_t type_element_,
                                                       std::int32_t niveau_, double limite_elements_,
                                                       std::int32_t maximum_triangles)
    : sortie(&sortie_),
      frontiere(&frontiere_),
      maillage(maillage_),
      type_element(type_element_),
      niveau(niveau_),
      limite_elements(limite_elements_) {
  Initialiser_commun(maximum_triangles);
}

void TTriangulation_de_Delaunay::Initialiser_commun(std::int32_t maximum_triangles) {
  noeuds = std::make_unique<TNoeuds_Delaunay>(this);
  triangles = std::make_unique<TTriangles_Delaunay>(this, maximum_triangles);
  segments = std::make_unique<TSegments_frontiere>(this);
  Vider_elements_maillage();
  numero_erreur = 0;
  texte_erreur.clear();
  temps_depart = Temps_ms();
}

// The error recorded by Erreur is shown only here, so a caller sees the message when the mesher is
// destroyed.
TTriangulation_de_Delaunay::~TTriangulation_de_Delaunay() {
  if (numero_erreur != 0) {
    sortie->Message_erreur(texte_erreur);
    Vider_elements_maillage();
  }
  // Segments and triangles hold pointers to the node list, so the nodes go last. Rendre_reserves
  // follows all three, since a slab can be returned only once no block in it is in use.
  segments.reset();
  triangles.reset();
  noeuds.reset();
  Rendre_reserves();
  sortie->Curseur(false);
  Liberer_fenetre_messages();
}

void TTriangulation_de_Delaunay::Erreur(std::int32_t numero, const std::string& texte) {
  // The first error wins: later calls leave its number and text alone, and number 0 records
  // nothing.
  if (numero_erreur != 0 || numero == 0) return;
  numero_erreur = numero;
  // Every failure shows a text, never an empty box.
  texte_erreur = Couper(texte.empty() ? Message_numero(1740) : texte, 80);
}

void TTriangulation_de_Delaunay::Afficher_nombres() {
  sortie->Ecrire_case(2, 2, Entier_en_texte(noeuds->nombre, 5) + " ", 4);
  sortie->Ecrire_case(2, 3, Entier_en_texte(triangles->nombre, 5) + " ", 4);
}

void TTriangulation_de_Delaunay::Preparer() {
  segments->Construire();
  if (!En_erreur()) Tailles_noeuds();
}

// Gives each boundary end node the mean length of the segments that meet there: with lengths 3 and
// 5 its size becomes 4.
void TTriangulation_de_Delaunay::Tailles_noeuds() {
  std::vector<double> somme(static_cast<std::size_t>(noeuds->nombre) + 1, 0);
  std::vector<std::int32_t> nombre(somme.size(), 0);
  for (std::int32_t i = 1; i <= segments->nombre; ++i) {
    const TSegment_frontiere* s = segments->Segment(i);
    double l = static_cast<float>(noeuds->Distance(s->a, s->b));
    for (std::int32_t v : {s->a, s->b}) {
      somme[static_cast<std::size_t>(v)] += l;
      ++nombre[static_cast<std::size_t>(v)];
    }
  }
  for (std::int32_t v = 1; v <= noeuds->nombre; ++v) {
    TNoeud_Delaunay* n = noeuds->Noeud(v);
    // The count test also prevents a division by zero for a node that ends no segment; such nodes
    // keep the size they had.
    if (n->type == 2 && nombre[static_cast<std::size_t>(v)] > 0)
      noeuds->Fixer_taille(v, somme[static_cast<std::size_t>(v)] / nombre[static_cast<std::size_t>(v)]);
  }
}

void TTriangulation_de_Delaunay::Inserer_noeuds_frontiere(bool contour) {
  // The count is read once, so nodes appended during the insertions are not visited.
  std::int32_t n = noeuds->nombre;
  for (std::int32_t i = 1; i <= n; ++i) {
    if (noeuds->Noeud(i)->type == 2 && segments->Extremite_contour(i) == contour) triangles->Inserer_noeud(i);
    if (i % 100 == 0 || i == n) Afficher_nombres();
    if (En_erreur()) return;
  }
}

void TTriangulation_de_Delaunay::Trianguler() {
  sortie->Curseur(true);
  sortie->Ecrire_case(9, 2, Message_numero(780), 14);
  sortie->Ecrire_case(9, 3, Message_numero(791), 14);
  sortie->Fixer_ligne(4);
  sortie->Ajouter_ligne(Message_numero(message_ligne_frontiere));
  sortie->Ajouter_ligne(Message_numero(1756));
  // Nodes come before Preparer, which measures distances between them to set the sizes.
  noeuds->Construire();
  if (En_erreur()) return;
  Preparer();
  if (En_erreur()) return;
  triangles->Initialiser();
  if (En_erreur()) return;
  Inserer_noeuds_frontiere(true);
  if (En_erreur()) return;
  // The contour must exist as triangle sides before the triangles outside it are removed.
  segments->Restaurer(true);
  if (En_erreur()) return;
  sortie->Ajouter_ligne(Message_numero(1748));
  triangles->Supprimer_exterieur();
  if (En_erreur()) return;
  // Level -2 or lower stops at the contour, -1 adds the interior boundary nodes and segments, and
  // 0 or higher also refines and smooths.
  if (niveau > -2) {
    Inserer_noeuds_frontiere(false);
    if (En_erreur()) return;
    segments->Restaurer(false);
  }
  if (En_erreur()) return;
  if (niveau > -1) {
    Raffiner();
    if (En_erreur()) return;
    // Refinement inserts nodes, which can break interior segments restored earlier, so they are
    // forced back before smoothing.
    segments->Restaurer(false);
    if (En_erreur()) return;
    Lisser();
  }
  // A segment the swaps could not restore (a node exactly on it) would give
  // elements across a contour or an interior line.
  if (segments->Segments_manquants(true) > 0 || (niveau > -2 && segments->Segments_manquants(false) > 0))
    Erreur(1, Message_numero(1741));
}

void TTriangulation_de_Delaunay::Executer(TResultat_Delaunay* resultat) {
  Trianguler();
  // After a failure nothing is transferred and resultat keeps its former values.
  if (En_erreur()) return;
  Transferer();
  if (resultat != nullptr) {
    resultat->duree = Couper(Duree_texte(temps_depart), 80);
    Bilan(*resultat);
  }
}

// Numbers the regions separated by interior segments, one entry per triangle position. A number
// spreads across shared sides until nothing changes, then a triangle still at 0 starts the next
// one. In a strip of triangles 1 to 4 with a segment between 2 and 3, the first spread gives 1, 1,
// 0, 0; triangle 4 then starts zone 2 and the result is 1, 1, 2, 2.
void TTriangulation_de_Delaunay::Zones(TEntiers& zones) {
  std::int32_t nt = triangles->nombre;
  zones.Vider();
  for (std::int32_t i = 1; i <= nt; ++i) zones.Ajouter(1);
  if (segments->nombre == segments->nombre_segments_contour) return;
  sortie->Ajouter_ligne(Message_numero(1749) + " :");

  struct Cote {
    std::int32_t premier, second, element1, element2;
  };
  std::vector<Cote> cotes;
  std::unordered_map<std::int64_t, std::size_t> par_cle;
  for (std::int32_t t = 1; t <= nt; ++t) {
    std::int32_t s[4];
    triangles->Triangle(t)->Sommets_cycle(s);
    for (int k = 0; k < 3; ++k) {
      // Neighbours run along their common side in opposite directions, so the second triangle
      // looks for the reversed key. After triangle (1, 2, 3) stores 1 -> 2, triangle (2, 1, 4)
      // finds it and becomes its element2.
      auto it = par_cle.find(Cle(s[k + 1], s[k]));
      if (it != par_cle.end()) {
        cotes[it->second].element2 = t;
      } else {
        // The size is taken before push_back, so it is the index the new side is about to receive.
        par_cle.emplace(Cle(s[k], s[k + 1]), cotes.size());
        cotes.push_back({s[k], s[k + 1], t, 0});
      }
    }
  }
  std::vector<bool> passable(cotes.size());
  // A side with a single triangle has element2 at 0, which is no valid position; it must stay
  // impassable because the spread below reads both zones.
  for (std::size_t c = 0; c < cotes.size(); ++c) passable[c] = cotes[c].element2 != 0;
  for (std::int32_t i = segments->nombre_segments_contour + 1; i <= segments->nombre; ++i) {
    const TSegment_frontiere* s = segments->Segment(i);
    // The size of the list stands for no side found.
    std::size_t meilleur = cotes.size();
    // A side is stored in the direction of the first triangle that met it, so both directions are
    // tried.
    for (std::int64_t cle : {Cle(s->a, s->b), Cle(s->b, s->a)}) {
      auto it = par_cle.find(cle);
      if (it != par_cle.end() && passable[it->second] && it->second < meilleur) meilleur = it->second;
    }
    if (meilleur < cotes.size()) passable[meilleur] = false;
  }
  for (std::int32_t t = 2; t <= nt; ++t) zones.Valeur(t) = 0;
  std::int32_t nombre_zones = 1;
  for (;;) {
    for (bool change = true; change;) {
      change = false;
      for (std::size_t c = 0; c < cotes.size(); ++c) {
        if (!passable[c]) continue;
        std::int32_t& z1 = zones.Valeur(cotes[c].element1);
        std::int32_t& z2 = zones.Valeur(cotes[c].element2);
        // Only a 0 is ever overwritten, so a triangle keeps its first number and the sweeps come
        // to an end.
        if (z1 != 0 && z2 == 0) {
          z2 = z1;
          change = true;
        }
        if (z2 != 0 && z1 == 0) {
          z1 = z2;
          change = true;
        }
      }
    }
    std::int32_t libre = 0;
    for (std::int32_t t = nt; t >= 1 && libre == 0; --t)
      if (zones.Valeur(t) == 0) libre = t;
    if (libre == 0) break;
    zones.Valeur(libre) = ++nombre_zones;
  }
  sortie->Ajouter_ligne(Entier_en_texte_court(nombre_zones) + Message_numero(785));
}
