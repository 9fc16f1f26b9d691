// The model check of the frame main window: the model merges coincident
// nodes and drops degenerate beams; supports, symmetry planes, nodal frames,
// loads and masses then follow their nodes and beams by coordinates, and the
// load cases left empty are dropped.

#include "frame/app/fenetre_ossature.h"

#include "foundation/geometrie_plane.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "frame/engine/charges.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "model/structure/combinaisons.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/ossature/ressorts.h"
#include "model/structure/symetries.h"

#include <cmath>

namespace {

// The node of the new list at the former node's place, 0 when none.
std::int32_t Noeud_recale(const TNoeuds_ossature& nouveaux, const TNoeuds_ossature& anciens, std::int32_t n) {
  const TNoeud_ossature* a = anciens.Noeud(n);
  if (!a) return 0;
  // The match is by coordinates within the geometric tolerance, never by number, since the check
  // can renumber nodes. A node merged into a neighbour within that tolerance is thus found as the
  // node that remains.
  return nouveaux.Chercher(Precision_geometrique(), a->x, a->y, a->z);
}

// The new beam between the new nodes of the former beam's ends; any
// orientation when quelconque.
std::int32_t Poutre_recalee(const TOssature& o, const TNoeuds_ossature& anciens_noeuds, const TPoutres& anciennes,
                            std::int32_t p, bool quelconque) {
  const TPoutre* a = anciennes.Poutre(p);
  if (!a) return 0;
  const std::int32_t n1 = Noeud_recale(*o.Noeuds, anciens_noeuds, a->Noeud_1);
  const std::int32_t n2 = Noeud_recale(*o.Noeuds, anciens_noeuds, a->Noeud_2);
  // A beam is only matched when both former ends still have a node; losing one end is enough to
  // return 0, and the caller then deletes what was attached to the beam.
  if (n1 == 0 || n2 == 0) return 0;
  return quelconque ? o.Poutres->Chercher_paire(n1, n2) : o.Poutres->Chercher(n1, n2);
}

}  // namespace

// Runs the model check, then moves everything that refers to a node or beam by number onto the new
// lists, and finally renumbers the load cases. References are still former numbers until each loop
// below has rewritten them.
void TFenetre_ossature::Verifier_structure() {
  Ecrire_message(Message_numero(84));
  Masquer_enfants();
  TOssature& o = *Ossature;
  // The loops below reuse Cas to load every case in turn, so the case being edited has to be
  // written out first or its changes would be lost.
  if (Cas->Numero >= 1 && Cas->Numero <= o.Nombre_de_cas) Cas->Sauver();
  Document_modifie();
  o.Verifier();
  if (o.Poutres->nombre > 0 || o.Ressorts->nombre > 0) {
    TNoeuds_ossature anciens_noeuds;
    TPoutres anciennes_poutres;
    // Both former lists are needed: the references are numbers in those lists, and only they give
    // the coordinates to search for.
    if (anciens_noeuds.Charger_temporaire() && anciennes_poutres.Charger_temporaire()) {
      // Counting down keeps the indices still to be visited valid when an entry is deleted.
      for (std::int32_t i = Liaisons->nombre; i >= 1; --i) {
        const std::int32_t n = Noeud_recale(*o.Noeuds, anciens_noeuds, Liaisons->Liaison(i)->noeud);
        if (n == 0) Liaisons->Supprimer(i);
        else Liaisons->Liaison(i)->noeud = n;
      }
      // A plane stays only if a node is found at its coordinate. The planes are settled before the
      // nodal frames, because the next loop tests nodes against them.
      for (std::int32_t plan : {41, 42, 43}) {
        if (!o.Symetries->Active(plan)) continue;
        double c = o.Symetries->Coordonnee(plan);
        const std::int32_t n = o.Noeuds->Chercher_coordonnees(plan, c);
        if (n > 0) o.Symetries->Fixer(plan, n, c);
        else o.Symetries->Supprimer(plan);
      }
      for (std::int32_t i = o.Reperes->nombre; i >= 1; --i) {
        TChangement_repere& r = *o.Reperes->Repere(i);
        const std::int32_t n = Noeud_recale(*o.Noeuds, anciens_noeuds, r.Noeud);
        const TNoeud_ossature* nouveau = n > 0 ? o.Noeuds->Noeud(n) : nullptr;
        // A nodal frame goes when its node is gone, and also when the node lies on a symmetry
        // plane.
        if (!nouveau || o.Symetries->Sur_un_plan(Precision_geometrique(), nouveau->x, nouveau->y, nouveau->z)) {
          o.Reperes->Supprimer(i);
        } else {
          r.Noeud = n;
        }
      }
      for (std::int32_t k = 1; k <= o.Nombre_de_cas; ++k) {
        if (!Cas->Charger(k)) continue;
        for (std::int32_t i = Cas->nombre; i >= 1; --i) {
          TCharge& c = *Cas->Charge(i);
          // The target starts as the former one, so a load that is neither nodal nor on a beam,
          // such as self-weight, is kept unchanged.
          std::int32_t cible = c.cible;
          bool garder = true;
          if (c.Charge_nodale()) {
            cible = Noeud_recale(*o.Noeuds, anciens_noeuds, c.cible);
            garder = cible > 0;
          } else if (c.genre == charge_temperature) {
            // A temperature load is judged by its size alone: at 0 it is deleted, at 20 it stays.
            // This test comes before the beam test, so its target is not looked up.
            garder = std::fabs(c.d[0]) > 1e-5;
          } else if (c.Charge_de_poutre()) {
            // Uniform and vertical loads accept the beam in either direction. Other beam loads
            // need it to run from the first node to the second, and are deleted if it is now only
            // found reversed.
            const bool quelconque = c.genre == charge_uniforme || c.genre == charge_verticale;
            cible = Poutre_recalee(o, anciens_noeuds, anciennes_poutres, c.cible, quelconque);
            garder = cible > 0;
          }
          if (garder) c.cible = cible;
          else Cas->Supprimer(i);
        }
        Cas->Sauver();
      }
      for (std::int32_t i = Masses->nombre; i >= 1; --i) {
        TMasse& m = *Masses->Masse(i);
        // Genre 1 is a mass on a node; every other genre is looked up as a beam, in either
        // direction.
        const std::int32_t n = m.genre == 1 ? Noeud_recale(*o.Noeuds, anciens_noeuds, m.cible)
                                            : Poutre_recalee(o, anciens_noeuds, anciennes_poutres, m.cible, true);
        if (n == 0) Masses->Supprimer(i);
        else m.cible = n;
      }
    }
  }
  if (o.Noeuds->nombre == 0) {
    Effacer_structure();
    return;
  }
  if (o.Nombre_de_cas > 0) {
    // Cases left empty are dropped; the others keep their order.
    TTable_cas table{};
    // With three cases of which the second is empty, case 1 stays 1, case 3 becomes 2 and the
    // table reads 1, 0, 2. A 0 marks a dropped case for the combinations.
    std::int32_t m = 0;
    for (std::int32_t k = 1; k <= o.Nombre_de_cas; ++k) {
      if (!Cas->Charger(k) || Cas->nombre == 0) continue;
      ++m;
      if (k <= static_cast<std::int32_t>(table.size())) table[k - 1] = m;
      // The new number m never exceeds k, so saving under it can only replace a case that has
      // already been read.
      Cas->Numero = static_cast<std::uint8_t>(m);
      Cas->Sauver();
    }
    o.Nombre_de_cas = static_cast<std::uint8_t>(m);
    o.Combinaisons->Retirer_cas(table);
    Cas->Vider();
    Cas->Nom.clear();
    Cas->Numero = 1;
    if (m > 0) Cas->Charger(1);
  }
  Preparer_affichage();
  Actualiser_menu_cas();
}
