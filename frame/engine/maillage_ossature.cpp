// Calculation mesh of a frame: nodes, pieces of beams and springs, the
// starting order and the renumbering, the mesh report.

#include "frame/engine/maillage_ossature.h"

#include "frame/engine/element_poutre.h"
#include "model/ossature/deplacements.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/octets.h"
#include "model/structure/materiaux.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/maillage/renumerotation.h"
#include "model/ossature/ressorts.h"
#include "model/ossature/sections_poutres.h"
#include "numerics/journal_calcul.h"
#include "kernel/chemins.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <vector>

// Turns a frame into calculation nodes and elements, ranks the nodes for the matrix and saves or
// reloads the result. Emptying the mesh refills the node list from the model, so numbers 1 to N
// are model nodes and whatever is appended later is an extra node; beam division, hinges and the
// text reader all rest on that split. A mesh has to be built or read before Numeroter, which uses
// both lists and writes each node's rank. Element_poutre then joins a mesh element with the beam
// or spring it came from.
void TNoeuds_calcul::Vider() {
  TObjets::Vider();
  const TOssature& o = proprietaire->Modele();
  const std::int32_t N = o.Noeuds ? o.Noeuds->nombre : 0;
  for (std::int32_t i = 1; i <= N; ++i) {
    auto* n = new TNoeud_calcul(proprietaire);
    o.Noeuds->Noeud(i)->Coordonnees(n->x, n->y, n->z);
    n->numero_ordre = i;
    Ajouter(n);
  }
  nombre_noeuds_modele = N;
}

// The comparison below is strict, so equal extents keep the lower axis: extents 4, 6 and 6 give
// axis 2 and 6. With no nodes, or all at one point, no extent exceeds 0 and the result is axis 0.
std::int32_t TNoeuds_calcul::Boite_englobante(double& etendue) const {
  double mini[3] = {1e10, 1e10, 1e10}, maxi[3] = {-1e10, -1e10, -1e10};
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const double c[3] = {Noeud(i)->x, Noeud(i)->y, Noeud(i)->z};
    for (int k = 0; k < 3; ++k) {
      mini[k] = std::min(mini[k], c[k]);
      maxi[k] = std::max(maxi[k], c[k]);
    }
  }
  std::int32_t axe = 0;
  etendue = 0;
  for (int k = 0; k < 3; ++k)
    if (maxi[k] - mini[k] > etendue) {
      etendue = maxi[k] - mini[k];
      axe = k + 1;
    }
  return axe;
}

std::unique_ptr<TElement_poutre> TElements_poutre::Element_poutre(std::int32_t i) const {
  const TElement_ossature* m = Element(i);
  if (m == nullptr) return nullptr;
  const TOssature& o = proprietaire->Modele();
  auto e = std::make_unique<TElement_poutre>();
  e->numero = i;
  e->code = m->code;
  e->type_de_probleme = o.Type_de_probleme;
  e->poutre = m->numero;
  e->noeud_1 = m->noeud_1;
  e->noeud_2 = m->noeud_2;
  e->noeud_modele_origine = m->noeud_modele_origine;
  e->noeud_modele_extremite = m->noeud_modele_extremite;
  // False for a cut point, whose model node is 0, and for a hinge node, whose number differs from
  // its model node.
  e->noeud_1_est_modele = m->noeud_1 == m->noeud_modele_origine;
  e->noeud_2_est_modele = m->noeud_2 == m->noeud_modele_extremite;
  e->x1 = m->abscisse_1;
  e->x2 = m->abscisse_2;
  e->negliger_cisaillement = o.Sans_cisaillement;
  if (o.Reperes) {
    // Looked up by model node and not by calculation node, so a hinge node takes the nodal frame
    // of the node it doubles, while a cut point (model node 0) takes none.
    if (const std::int32_t k = o.Reperes->Indice_noeud(m->noeud_modele_origine);
        m->noeud_modele_origine != 0 && k > 0) {
      o.Reperes->Repere(k)->Matrice_transposee(e->repere_noeud_origine);
      e->avec_repere_origine = true;
    }
    if (const std::int32_t k = o.Reperes->Indice_noeud(m->noeud_modele_extremite);
        m->noeud_modele_extremite != 0 && k > 0) {
      o.Reperes->Repere(k)->Matrice_transposee(e->repere_noeud_extremite);
      e->avec_repere_extremite = true;
    }
  }
  // Springs return before the beam part: their numero counts in the spring list, and looking it up
  // among the beams would pick an unrelated one.
  if (m->code == code_resl) {
    const TRessort* r = o.Ressorts ? o.Ressorts->Ressort(m->numero) : nullptr;
    if (r) {
      e->raideur_ressort = r->Raideur;
      r->Direction(e->repere);
      e->longueur_poutre = r->Longueur();
      // The elongation is filled only while displacements are open; otherwise the field keeps its
      // initial value.
      if (o.Deplacements && o.Deplacements->Ouvert)
        e->allongement_ressort = o.Deplacements->Allongement(r->Noeud_1, r->Noeud_2);
    }
    e->code_poutre = code_resl;
    return e;
  }
  const TPoutre* b = o.Poutres ? o.Poutres->Poutre(m->numero) : nullptr;
  if (b) {
    e->code_poutre = b->Liaison;
    e->attribut_epaisseur = b->Section;
    e->attribut_materiau = b->Materiau;
    e->longueur_poutre = b->Longueur();
    b->Repere_local(e->repere, 0);
    // The section and the material remain the model's objects, so the element must not be used
    // after the model has dropped them.
    e->section_modele.section = o.Sections ? o.Sections->Section(b->Section) : nullptr;
    e->section = &e->section_modele;
    e->materiau = o.Materiaux ? o.Materiaux->Materiau(b->Materiau) : nullptr;
  }
  return e;
}

// The lists receive a mesh still under construction, so their constructors may store the pointer
// but not use it. No node exists before Vider, Construire or a reading runs.
TMaillage_ossature::TMaillage_ossature(const TOssature* modele)
    : ossature(modele),
      Noeuds(std::make_unique<TNoeuds_calcul>(this)),
      Elements(std::make_unique<TElements_poutre>(this)) {}

TMaillage_ossature::~TMaillage_ossature() = default;

// Resolved at each call: a mesh made without a model follows whichever frame is current at that
// moment, and there must be one.
const TOssature& TMaillage_ossature::Modele() const { return ossature ? *ossature : *Ossature_courante; }

void TMaillage_ossature::Vider() {
  Noeuds->Vider();
  Elements->Vider();
}

// Gives the number of the new node; callers treat 0 as a failure. Its rank stays 0 until Numeroter
// runs.
std::int32_t TMaillage_ossature::Ajouter_noeud(double x, double y, double z) {
  auto* n = new TNoeud_calcul(this);
  n->x = x;
  n->y = y;
  n->z = z;
  return Noeuds->Ajouter(n);
}

// Beams come first, then springs. With entier each beam gives exactly one element, so element i is
// beam i, which holds only because deleted beams are kept then. A failure stops at once and leaves
// a partial mesh.
bool TMaillage_ossature::Construire(bool entier) {
  Vider();
  const TOssature& o = Modele();
  const std::int32_t nb = o.Poutres ? o.Poutres->nombre : 0;
  for (std::int32_t b = 1; b <= nb; ++b)
    if (!Diviser_poutre(b, entier)) return false;
  return Ajouter_ressorts();
}

namespace {

// The release code of piece k of n of a beam of code c: the end pieces
// carry the releases of their own ends, inner pieces and hinged ends
// (extra nodes) none.
std::int32_t Code_de_piece(std::int32_t c, std::int32_t k, std::int32_t n, bool charnieres) {
  if (n == 1 && !charnieres) return c;
  // One hinge node at either end is enough to make each piece fully rigid, since the release then
  // lies between the two separate nodes and not in the element.
  if (charnieres) return code_riri;
  const bool premiere = k == 1, derniere = k == n;
  switch (c) {
    case code_pyri:
    case code_pzri: return premiere ? c : code_riri;
    case code_ripy:
    case code_ripz: return derniere ? c : code_riri;
    // For example code_pypy cut in 3 gives code_pyri, code_riri and code_ripy: each release stays
    // at the end of the beam it belongs to.
    case code_pypy: return premiere ? code_pyri : derniere ? code_ripy : code_riri;
    case code_pzpz: return premiere ? code_pzri : derniere ? code_ripz : code_riri;
    default: return (premiere && derniere) ? c : code_riri;
  }
}

}  // namespace

// Cut points are numbered first, then hinge nodes, and the pieces come last because they need
// both. With 10 nodes so far, a code_roro beam from 4 to 7 cut in 3 gets cut points 11 and 12 and
// hinge nodes 13 and 14, and its pieces run 13-11, 11-12 and 12-14.
bool TMaillage_ossature::Diviser_poutre(std::int32_t b, bool entier) {
  const TPoutre* p = Modele().Poutres->Poutre(b);
  // A cut mesh leaves deleted beams out; a whole one keeps their place.
  if (!entier && !p->Active()) return true;
  const std::int32_t i = p->Noeud_1, j = p->Noeud_2;
  const std::int32_t c = p->Liaison;
  // A cable is never cut: its pieces would have no bending to hold them.
  const std::int32_t n = entier || p->Liaison == code_cabl ? 1 : std::clamp<std::int32_t>(p->Subdivisions, 1, 100);
  const double Lb = p->Longueur();
  const double h = Lb / n;
  // Used from index 1 to n + 1; the limit of 100 pieces keeps the last index at 101. Raising that
  // limit means enlarging both tables.
  std::int32_t P[102];
  double X[102];
  P[1] = i;
  X[1] = 0;
  for (std::int32_t k = 1; k <= n - 1; ++k) {
    double x, y, z;
    p->Point_a_abscisse(k * h, x, y, z);
    P[k + 1] = Ajouter_noeud(x, y, z);
    if (P[k + 1] == 0) return false;
    X[k + 1] = k * h;
  }
  P[n + 1] = j;
  // Set from the length itself and not from n * h, so rounding cannot leave the last piece short
  // of the beam's end.
  X[n + 1] = Lb;
  const TNoeud_calcul* ni = Noeuds->Noeud(i);
  const TNoeud_calcul* nj = Noeuds->Noeud(j);
  // A code_roro beam in one piece needs no extra node, as its element keeps that code. Once cut,
  // no piece can carry both hinges, so each end gets a second node at the same place.
  if ((c == code_roro && n > 1) || c == code_rori) {
    P[1] = ni ? Ajouter_noeud(ni->x, ni->y, ni->z) : 0;
    if (P[1] == 0) return false;
  }
  if ((c == code_roro && n > 1) || c == code_riro) {
    P[n + 1] = nj ? Ajouter_noeud(nj->x, nj->y, nj->z) : 0;
    if (P[n + 1] == 0) return false;
  }
  for (std::int32_t k = 1; k <= n; ++k) {
    auto* e = new TElement_ossature(this);
    e->numero = b;
    e->noeud_1 = P[k];
    e->noeud_2 = P[k + 1];
    e->abscisse_1 = X[k];
    e->abscisse_2 = X[k + 1];
    // Only the outer ends name a model node. The 0 at inner ends is what tells a cut point from a
    // hinge node in Charniere_origine, Charniere_extremite and Noeud_du_modele.
    e->noeud_modele_origine = k == 1 ? i : 0;
    e->noeud_modele_extremite = k == n ? j : 0;
    // A changed end number shows that a hinge node was put there.
    e->code = static_cast<std::uint8_t>(Code_de_piece(c, k, n, P[1] != i || P[n + 1] != j));
    if (Elements->Ajouter(e) == 0) return false;
  }
  return true;
}

bool TMaillage_ossature::Ajouter_ressorts() {
  const TOssature& o = Modele();
  const std::int32_t nr = o.Ressorts ? o.Ressorts->nombre : 0;
  for (std::int32_t s = 1; s <= nr; ++s) {
    const TRessort* r = o.Ressorts->Ressort(s);
    auto* e = new TElement_ossature(this);
    // Beam and spring numbers overlap, so numero means nothing without the code. The first
    // abscissa stays 0, and both ends are model nodes, as a spring is not cut.
    e->numero = s;
    e->noeud_1 = e->noeud_modele_origine = r->Noeud_1;
    e->noeud_2 = e->noeud_modele_extremite = r->Noeud_2;
    e->code = code_resl;
    e->abscisse_2 = r->Longueur();
    if (Elements->Ajouter(e) == 0) return false;
  }
  return true;
}

// Ranks the nodes by slabs a tenth of the largest extent thick, swept along that axis, and by node
// number within a slab. P must already hold one entry per node, because entries are assigned here
// and not added.
void TMaillage_ossature::Ordre_initial(TEntiers& P) const {
  const std::int32_t n = Noeuds->nombre;
  for (std::int32_t i = 1; i <= n; ++i) P.Valeur(i) = i;
  double etendue;
  const std::int32_t a = Noeuds->Boite_englobante(etendue);
  // With no extent the slabs would have no thickness and the sweep below would not end, so the
  // order 1 to n is kept.
  if (a == 0) return;
  auto coordonnee = [this, a](std::int32_t i) {
    const TNoeud_calcul* m = Noeuds->Noeud(i);
    return a == 1 ? m->x : a == 2 ? m->y : m->z;
  };
  // Zero marks a node not ranked yet.
  for (std::int32_t i = 1; i <= n; ++i) P.Valeur(i) = 0;
  const double pas = etendue / 10;
  double s = 1e6;
  for (std::int32_t i = 1; i <= n; ++i) s = std::min(s, coordonnee(i));
  std::int32_t suivant = 0;
  // The test is strict, so the farthest nodes fall in a slab past the tenth. Coordinates 0, 10 and
  // 5 give a step of 1: the first node is taken at s = 1, the third at 6 and the second at 11, so
  // the ranks are 1, 3 and 2.
  while (suivant < n) {
    s += pas;
    for (std::int32_t i = 1; i <= n; ++i)
      if (P.Valeur(i) == 0 && coordonnee(i) < s) P.Valeur(i) = ++suivant;
  }
}

bool TMaillage_ossature::Numeroter() {
  const std::int32_t n = Noeuds->nombre;
  TConnexions connexions;
  auto valide = [n](std::int32_t a) { return a >= 1 && a <= n; };
  for (std::int32_t i = 1; i <= Elements->nombre; ++i) {
    const TElement_ossature* e = Elements->Element(i);
    // An element with an end outside 1 to n is left out of the graph.
    if (valide(e->noeud_1) && valide(e->noeud_2)) connexions.Ajouter(new TConnexion(e->noeud_1, e->noeud_2));
  }
  for (std::int32_t i = 1; i <= Elements->nombre; ++i) {
    const TElement_ossature* e = Elements->Element(i);
    // No element joins a hinge node to the model node it doubles, so the link is added here;
    // without it the renumbering could place the two far apart.
    if (e->Charniere_origine()) connexions.Ajouter(new TConnexion(e->noeud_1, e->noeud_modele_origine));
    if (e->Charniere_extremite()) connexions.Ajouter(new TConnexion(e->noeud_2, e->noeud_modele_extremite));
  }
  TEntiers P(n > 0 ? n : 1);
  P.Fixer_capacite(n);
  // The entries must exist before Ordre_initial writes to them.
  for (std::int32_t i = 1; i <= n; ++i) P.Ajouter(0);
  Ordre_initial(P);
  // A failed renumbering leaves the starting order, so every node still
  // has its own rank.
  const bool renumerote = Renumeroter_noeuds(n, connexions, P);
  for (std::int32_t i = 1; i <= n; ++i) Noeuds->Noeud(i)->numero_ordre = P.Valeur(i);
  return renumerote;
}

// A hinge node gives the model node it doubles and a cut point gives 0, as read from the first
// element that holds it. In the beam from 4 to 7 above, node 13 gives 4 and node 11 gives 0. A
// node that no element holds comes back unchanged.
std::int32_t TMaillage_ossature::Noeud_du_modele(std::int32_t noeud) const {
  if (noeud <= Noeuds->nombre_noeuds_modele) return noeud;
  for (std::int32_t i = 1; i <= Elements->nombre; ++i) {
    const TElement_ossature* e = Elements->Element(i);
    if (e->noeud_1 == noeud) return e->noeud_modele_origine;
    if (e->noeud_2 == noeud) return e->noeud_modele_extremite;
  }
  return noeud;
}

void Vers_global_noeud_modele(const TOssature& o, std::int32_t noeud, double (&D)[6]) {
  if (!o.Reperes || o.Reperes->Indice_noeud(noeud) == 0) return;
  // Translations and rotations are two separate vectors, each turned by the same nodal frame.
  double t[3] = {D[0], D[1], D[2]}, r[3] = {D[3], D[4], D[5]};
  o.Reperes->Vers_global(noeud, t);
  o.Reperes->Vers_global(noeud, r);
  for (int k = 0; k < 3; ++k) {
    D[k] = t[k];
    D[3 + k] = r[k];
  }
}

void TMaillage_ossature::Vers_global_noeud(std::int32_t noeud, double (&D)[6]) const {
  const TOssature& o = Modele();
  if (noeud <= Noeuds->nombre_noeuds_modele) {
    Vers_global_noeud_modele(o, noeud, D);
    return;
  }
  const std::int32_t m = Noeud_du_modele(noeud);
  // Cut points stop here with m = 0 and keep their values.
  if (m < 1 || m > Noeuds->nombre_noeuds_modele || !o.Reperes) return;
  double t[3] = {D[0], D[1], D[2]};
  o.Reperes->Vers_global(m, t);
  for (int k = 0; k < 3; ++k) D[k] = t[k];
}

void TMaillage_ossature::Rapport(TJournal_calcul& journal) const {
  journal.Ecrire_titre_encadre(Message_numero(683));
  journal.Ecrire_ligne(Message_numero(780) + " :");
  journal.Ligne_vide();
  for (std::int32_t i = 1; i <= Noeuds->nombre; ++i) {
    const TNoeud_calcul* n = Noeuds->Noeud(i);
    journal.Ecrire_ligne(Entier_en_texte(i, 3) + Format_reel(12, 3, n->x) + Format_reel(12, 3, n->y) +
                         Format_reel(12, 3, n->z));
  }
  journal.Ligne_vide();
  journal.Ecrire_ligne(Message_numero(792) + " :");
  journal.Ligne_vide();
  for (std::int32_t i = 1; i <= Elements->nombre; ++i) {
    const TElement_ossature* e = Elements->Element(i);
    journal.Ecrire_ligne(Entier_en_texte(i, 3) + " " + Code_liaison_texte(e->code) + Entier_en_texte(e->numero, 6) +
                         Entier_en_texte(e->noeud_1, 6) + Entier_en_texte(e->noeud_2, 6) +
                         Entier_en_texte(e->noeud_modele_origine, 6) + Entier_en_texte(e->noeud_modele_extremite, 6) +
                         "   " + Format_reel_compact(12, -1, e->abscisse_1) + " " +
                         Format_reel_compact(12, -1, e->abscisse_2));
  }
  journal.Ligne_vide();
}

// Coordinates are not written: Lire places the extra nodes again from the beam and the abscissas,
// which is why these go out in exact form.
void TMaillage_ossature::Ecrire(TFichier_texte& fichier) const {
  fichier.Ecrire_ligne("$maillage");
  for (std::int32_t i = 1; i <= Elements->nombre; ++i) {
    const TElement_ossature* e = Elements->Element(i);
    fichier.Ecrire_ligne(Code_liaison_texte(e->code) + " " + std::to_string(e->numero) + " " +
                         std::to_string(e->noeud_1) + " " + std::to_string(e->noeud_2) + " " +
                         std::to_string(e->noeud_modele_origine) + " " + std::to_string(e->noeud_modele_extremite) +
                         " " + Reel_en_texte_exact(e->abscisse_1) + " " + Reel_en_texte_exact(e->abscisse_2));
  }
  fichier.Ecrire_ligne("////");
}

bool TMaillage_ossature::Lire(TFichier_texte& fichier) {
  Vider();
  const std::int32_t N = Noeuds->nombre_noeuds_modele;
  const TOssature& o = Modele();
  std::vector<std::unique_ptr<TNoeud_calcul>> nouveaux;
  std::string ligne;
  TLigne_fichier_texte mots;
  bool bon = true;
  while (fichier.Lire_ligne(ligne)) {
    const std::int32_t code = Texte_code_liaison(Couper(ligne, 4));
    // Any line that does not start with a known code ends the block.
    if (code == 0) break;
    mots.Decouper(ligne);
    auto* e = new TElement_ossature(this);
    e->code = static_cast<std::uint8_t>(code);
    std::int32_t v[5] = {};
    // Word 1 is the code, so the five integers are words 2 to 6 and the abscissas words 7 and 8.
    for (int k = 0; k < 5; ++k) mots.Mot_entier(2 + k, v[k]);
    e->numero = v[0];
    e->noeud_1 = v[1];
    e->noeud_2 = v[2];
    e->noeud_modele_origine = v[3];
    e->noeud_modele_extremite = v[4];
    mots.Mot_reel(7, e->abscisse_1);
    mots.Mot_reel(8, e->abscisse_2);
    // A zero is meaningful only at a cut point. At a model node it is replaced, because
    // Element_poutre finds nodal frames through this field.
    if (e->noeud_modele_origine == 0 && e->noeud_1 <= N) e->noeud_modele_origine = e->noeud_1;
    if (e->noeud_modele_extremite == 0 && e->noeud_2 <= N) e->noeud_modele_extremite = e->noeud_2;
    Elements->Ajouter(e);
    const TPoutre* p = o.Poutres ? o.Poutres->Poutre(e->numero) : nullptr;
    for (int bout = 0; bout < 2; ++bout) {
      const std::int32_t n = bout == 0 ? e->noeud_1 : e->noeud_2;
      if (n <= N) continue;
      const std::size_t k = static_cast<std::size_t>(n - N - 1);
      // A number far beyond N is refused before the table grows to hold it. The loop still goes
      // on, so the rest of the block is consumed.
      if (n < 1 || k >= 1000000) {
        bon = false;
        continue;
      }
      if (nouveaux.size() <= k) nouveaux.resize(k + 1);
      // A cut point is named by two pieces; the first one places it.
      if (nouveaux[k]) continue;
      nouveaux[k] = std::make_unique<TNoeud_calcul>(this);
      if (p)
        p->Point_a_abscisse(bout == 0 ? e->abscisse_1 : e->abscisse_2, nouveaux[k]->x, nouveaux[k]->y, nouveaux[k]->z);
    }
  }
  // Extra nodes are N + 1 to N + m, each once: a gap is refused.
  for (auto& n : nouveaux) {
    if (!n) {
      bon = false;
      break;
    }
    // Added in table order, so entry k receives the number N + 1 + k that the elements already
    // use. The list takes over ownership.
    Noeuds->Ajouter(n.release());
  }
  if (!bon) Vider();
  return bon;
}

// A node record takes 32 bytes and an element record 40, padding included, and a 4-byte count
// precedes each group: 10 nodes and 4 elements make 4 + 320 + 4 + 160 = 488 bytes.
// Reconstruire_noeuds reads the same fields in the same order, so the two must change together.
bool TMaillage_ossature::Sauver_maillage_temporaire() const {
  std::string o;
  Poser(o, Noeuds->nombre);
  for (std::int32_t i = 1; i <= Noeuds->nombre; ++i) {
    const TNoeud_calcul* n = Noeuds->Noeud(i);
    Poser(o, n->x);
    Poser(o, n->y);
    Poser(o, n->z);
    Poser(o, n->nombre_ddl);
    o.append(3, '\0');
    Poser(o, n->numero_ordre);
  }
  Poser(o, Elements->nombre);
  for (std::int32_t i = 1; i <= Elements->nombre; ++i) {
    const TElement_ossature* e = Elements->Element(i);
    for (std::int32_t v : {e->numero, e->noeud_1, e->noeud_2, e->noeud_modele_origine, e->noeud_modele_extremite})
      Poser(o, v);
    Poser(o, e->code);
    o.append(3, '\0');
    Poser(o, e->abscisse_1);
    Poser(o, e->abscisse_2);
  }
  std::FILE* f = Creer_flux_exclusif(Nom_fichier_temporaire_c(25));
  if (f == nullptr) return false;
  const bool ecrit = std::fwrite(o.data(), 1, o.size(), f) == o.size();
  // The stream is closed even after a short write, and a failure while closing counts as a failed
  // save.
  return std::fclose(f) == 0 && ecrit;
}

bool TMaillage_ossature::Reconstruire_noeuds() {
  std::FILE* f = kelm_plateforme::Ouvrir_flux(Nom_fichier_temporaire_c(25), "rb");
  if (f == nullptr) return false;
  std::string s;
  char tampon[65536];
  std::size_t lus;
  while ((lus = std::fread(tampon, 1, sizeof tampon, f)) > 0) s.append(tampon, lus);
  std::fclose(f);
  // A new list and not Vider, which would put the model's nodes back in front of those from the
  // file.
  Noeuds = std::make_unique<TNoeuds_calcul>(this);
  Elements->Vider();
  std::size_t p = 0;
  std::int32_t n = 0;
  // A count that the file is too short to hold is refused before anything is created.
  if (!Prendre(s, p, n) || n < 0 || static_cast<std::size_t>(n) * 32 > s.size()) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    auto* m = new TNoeud_calcul(this);
    std::uint8_t vide[3];
    bool bon = Prendre(s, p, m->x) && Prendre(s, p, m->y) && Prendre(s, p, m->z) && Prendre(s, p, m->nombre_ddl) &&
               Prendre(s, p, vide) && Prendre(s, p, m->numero_ordre);
    // Added before the test, so that the list owns the node even when its record is cut short. A
    // failure leaves what was read so far in place.
    Noeuds->Ajouter(m);
    if (!bon) return false;
  }
  std::int32_t ne = 0;
  if (!Prendre(s, p, ne) || ne < 0 || static_cast<std::size_t>(ne) * 40 > s.size()) return false;
  for (std::int32_t i = 0; i < ne; ++i) {
    auto* e = new TElement_ossature(this);
    std::uint8_t vide[3];
    bool bon = Prendre(s, p, e->numero) && Prendre(s, p, e->noeud_1) && Prendre(s, p, e->noeud_2) &&
               Prendre(s, p, e->noeud_modele_origine) && Prendre(s, p, e->noeud_modele_extremite) &&
               Prendre(s, p, e->code) && Prendre(s, p, vide) && Prendre(s, p, e->abscisse_1) &&
               Prendre(s, p, e->abscisse_2);
    Elements->Ajouter(e);
    if (!bon) return false;
  }
  return true;
}
