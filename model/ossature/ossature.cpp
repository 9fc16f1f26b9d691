// The frame model: creation and clearing, the compaction of its node and
// beam lists, and the checks run before a calculation.

#include "model/ossature/ossature.h"

#include "foundation/geometrie_plane.h"
#include "foundation/textes.h"
#include "model/ossature/deplacements.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/ossature/parametres_dessin.h"
#include "model/ossature/poutres.h"
#include "model/ossature/ressorts.h"
#include "model/ossature/sections_poutres.h"
#include "shell/fenetre_dessin.h"

#include <vector>

// Builds and empties the frame model, compacts its node and beam lists, and tells whether the
// model can be calculated. Verifier copies both lists through scratch files, clears them and feeds
// the active beams back by their end coordinates, so unused nodes and repeated beams drop out; the
// springs are then attached to the new node numbers. Beams look their nodes up through
// Ossature_courante, so Verifier must run on the current model. Verifier_liaisons and
// Sections_definies leave the model unchanged and answer by their result.
TOssature* Ossature_courante = nullptr;

TOssature::TOssature() {
  Modes_propres = std::make_unique<TParametres_analyse_modale>(TParametres_analyse_modale::modes_propres);
  Flambement = std::make_unique<TParametres_analyse_modale>(TParametres_analyse_modale::flambement);
  Noeuds = std::make_unique<TNoeuds_ossature>();
  Poutres = std::make_unique<TPoutres>();
  Ressorts = std::make_unique<TRessorts>();
  Reperes = std::make_unique<TChangements_repere>();
  Sections = std::make_unique<TSections_poutres>();
  Deplacements = std::make_unique<TDeplacements>();
  Deplacements_maillage = std::make_unique<TDeplacements_maillage>();
  Parametres_dessin = std::make_unique<TParametres_dessin>();
  Nombre_de_subdivisions = 20;
  Deformee = std::make_unique<TDeformee>();
  // Effacer dereferences the lists and settings without a test, so it can run only once they all
  // exist.
  Effacer();
}

// The resets fix the order of destruction, which would otherwise be the reverse of the
// declarations: the beams go before the nodes they refer to by number.
TOssature::~TOssature() {
  Modes_propres.reset();
  Flambement.reset();
  Reperes.reset();
  Sections.reset();
  Deplacements_maillage.reset();
  Deplacements.reset();
  Poutres.reset();
  Noeuds.reset();
  Ressorts.reset();
  Parametres_dessin.reset();
  Deformee.reset();
}

void TOssature::Effacer() {
  TStructure::Effacer();
  Noeuds->Vider();
  Poutres->Vider();
  Ressorts->Vider();
  Reperes->Vider();
  Type_de_probleme = portique_plan;
  Sans_cisaillement = true;
  Sections->Vider();
  Modes_propres->Defaut();
  Flambement->Defaut();
  Deplacements->Effacer();
  Deformee->Vider();
  // A filter left from the former model would limit picking in the new one to beams of that
  // section.
  Parametres_dessin->Filtre_section = 0;
}

std::int32_t TOssature::Nombre_de_materiaux() const {
  // Counts distinct materials, not beams: three beams with materials 1, 1 and 4 give 2.
  std::int32_t n = 0;
  for (std::int32_t m = 1; m <= 20; ++m) n += Poutres->Materiau_utilise(m) ? 1 : 0;
  return n;
}

std::int32_t TOssature::Nombre_de_sections() const {
  std::int32_t n = 0;
  // Section 0, carried by a beam drawn before any section was chosen, is outside the loop and is
  // not counted.
  for (std::int32_t s = 1; s <= TSections_poutres::nombre_sections; ++s) {
    n += Poutres->Section_utilisee(s) ? 1 : 0;
  }
  return n;
}

void TOssature::Verifier() {
  // With neither beam nor spring the whole model is erased, loose nodes, sections and settings
  // included.
  if (Poutres->nombre == 0 && Ressorts->nombre == 0) {
    Effacer();
    return;
  }
  // The former lists stay in scratch files 7 and 8 after the compaction:
  // the frame program re-seats supports, loads and frames from them.
  TNoeuds_ossature anciens_noeuds;
  TPoutres anciennes_poutres;
  // Both lists must be saved before either is loaded back. The beam file holds no count and its
  // loading stops quietly at the first incomplete record, so comparing the counts is what reveals
  // a short copy.
  const bool copies = Noeuds->Sauver_temporaire() && Poutres->Sauver_temporaire() &&
                      anciens_noeuds.Charger_temporaire() && anciennes_poutres.Charger_temporaire() &&
                      anciens_noeuds.nombre == Noeuds->nombre && anciennes_poutres.nombre == Poutres->nombre;
  if (!copies) {
    // Without a faithful copy the model is left as it is rather than lost.
    Message_erreur(Message_numero(5210));
    return;
  }
  Noeuds->Vider();
  Poutres->Vider();
  const double tolerance = Precision_geometrique();
  // Turns a former node number into coordinates. The former beams' own geometry methods would look
  // these numbers up in the current list, which is being refilled, so only this lookup suits them.
  auto point = [&](std::int32_t n, double(&p)[3]) {
    const TNoeud_ossature* noeud = anciens_noeuds.Noeud(n);
    if (!noeud) return false;
    noeud->Coordonnees(p[0], p[1], p[2]);
    return true;
  };
  for (std::int32_t i = 1; i <= anciennes_poutres.nombre; ++i) {
    const TPoutre& ancienne = *anciennes_poutres.Poutre(i);
    if (!ancienne.Active()) continue;
    double p1[3], p2[3];
    if (!point(ancienne.Noeud_1, p1) || !point(ancienne.Noeud_2, p2)) continue;
    // The result is 0 when the two ends merge within the tolerance or when a beam already joins
    // the two nodes in either direction; the first of two repeated beams is thus the one kept.
    const std::int32_t k = Poutres->Ajouter_entre_points(tolerance, p1, p2);
    if (k <= 0) continue;
    // The beam just added has only its nodes right. A copy of the former one brings the release,
    // section, material and axis, takes over the new node numbers, then replaces it at k.
    TPoutre* copie = ancienne.Copie();
    copie->Noeud_1 = Poutres->Poutre(k)->Noeud_1;
    copie->Noeud_2 = Poutres->Poutre(k)->Noeud_2;
    Poutres->Remplacer(k, copie);
    // Must follow the renumbering, because the axis is squared against the beam direction read
    // from the new nodes.
    copie->Normer_axe_local();
  }
  anciennes_poutres.Vider();

  std::unique_ptr<TRessorts> anciens_ressorts = std::move(Ressorts);
  Ressorts = std::make_unique<TRessorts>();
  // A node used only by springs was not recreated by the beams, so it is added here, after theirs.
  // 0 means that the former number had no node.
  auto noeud_nouveau = [&](std::int32_t n) {
    double p[3];
    if (!point(n, p)) return 0;
    const std::int32_t k = Noeuds->Chercher(tolerance, p[0], p[1], p[2]);
    return k > 0 ? k : Noeuds->Ajouter_noeud(tolerance, p[0], p[1], p[2]);
  };
  for (std::int32_t i = 1; i <= anciens_ressorts->nombre; ++i) {
    const TRessort& r = *anciens_ressorts->Ressort(i);
    const std::int32_t a = noeud_nouveau(r.Noeud_1);
    const std::int32_t b = noeud_nouveau(r.Noeud_2);
    if (a == 0 || b == 0) continue;
    Ressorts->Ajouter(new TRessort(a, b, 0, r.Raideur, r.Masse));
  }
  anciens_ressorts.reset();
  Ressorts->Numeroter_types();
}

bool TOssature::Verifier_liaisons(TFenetre_dessin* dessin) const {
  if (Poutres->nombre == 0 && Ressorts->nombre == 0) return true;
  const std::int32_t n = Noeuds->nombre;
  // Nodes are numbered from 1, so entry 0 stays unused.
  std::vector<bool> marque(static_cast<std::size_t>(n) + 1, false);
  auto marquer = [&](std::int32_t i) {
    if (i >= 1 && i <= n) marque[static_cast<std::size_t>(i)] = true;
  };
  auto marque_de = [&](std::int32_t i) { return i >= 1 && i <= n && marque[static_cast<std::size_t>(i)]; };
  if (Poutres->nombre > 0) {
    marquer(Poutres->Poutre(1)->Noeud_1);
    marquer(Poutres->Poutre(1)->Noeud_2);
  } else {
    marquer(Ressorts->Ressort(1)->Noeud_1);
    marquer(Ressorts->Ressort(1)->Noeud_2);
  }
  auto joindre = [&](std::int32_t a, std::int32_t b) {
    // A node outside the list joins nothing: it could never be marked, and
    // the walk would go on for ever.
    if (a < 1 || a > n || b < 1 || b > n) return false;
    if (marque_de(a) == marque_de(b)) return false;
    marquer(a);
    marquer(b);
    return true;
  };
  bool change = true;
  // Passes repeat until one marks nothing, since list order is arbitrary. With beams 1-2, 3-4 and
  // 2-3, the first pass marks node 3, the second node 4 and the third changes nothing. Marks are
  // never removed, so the loop ends.
  while (change) {
    change = false;
    for (std::int32_t i = 1; i <= Poutres->nombre; ++i) {
      change |= joindre(Poutres->Poutre(i)->Noeud_1, Poutres->Poutre(i)->Noeud_2);
    }
    for (std::int32_t i = 1; i <= Ressorts->nombre; ++i) {
      change |= joindre(Ressorts->Ressort(i)->Noeud_1, Ressorts->Ressort(i)->Noeud_2);
    }
  }
  bool lie = true;
  // Testing the first node is enough: once the walk has settled, both ends of a member have the
  // same mark.
  for (std::int32_t i = 1; i <= Poutres->nombre; ++i) lie = lie && marque_de(Poutres->Poutre(i)->Noeud_1);
  for (std::int32_t i = 1; i <= Ressorts->nombre; ++i) lie = lie && marque_de(Ressorts->Ressort(i)->Noeud_1);
  if (lie) return true;
  if (dessin) {
    for (std::int32_t i = 1; i <= Poutres->nombre; ++i) {
      const TPoutre& p = *Poutres->Poutre(i);
      p.Tracer(*dessin, nullptr, marque_de(p.Noeud_1) ? 111 : 141);
    }
    for (std::int32_t i = 1; i <= Ressorts->nombre; ++i) Ressorts->Ressort(i)->Dessiner(*dessin, nullptr);
  }
  Message_erreur(Message_numero(238));
  return false;
}

bool TOssature::Sections_definies() const {
  bool definies = true;
  const std::int32_t type = Ossature_courante ? Ossature_courante->Type_de_probleme : Type_de_probleme;
  for (std::int32_t i = 1; i <= Poutres->nombre; ++i) {
    const TPoutre& p = *Poutres->Poutre(i);
    if (!p.Active()) continue;
    const TSection_poutre* s = Sections->Section(p.Section);
    if (!s) {
      definies = false;
      continue;
    }
    double A, J, Iyy, Izz;
    s->Caracteristiques_en(0.5, A, J, Iyy, Izz);
    // Area and Izz are needed in every problem, J in all but the plane frame, Iyy only in the
    // space frame. Values under 1e-20 count as undefined.
    if (A < 1e-20 || Izz < 1e-20) definies = false;
    if (J < 1e-20 && type != portique_plan) definies = false;
    if (Iyy < 1e-20 && type == portique_spatial) definies = false;
  }
  return definies;
}
