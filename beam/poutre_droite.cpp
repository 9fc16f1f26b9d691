// The beam model's own operations: reinitialisation, selection, node
// deletion and the picking queries of the drawing.

#include "beam/poutre_droite.h"

#include <algorithm>
#include <cmath>

TPoutre_droite::TPoutre_droite() { Reinitialiser(); }

void TPoutre_droite::Reinitialiser() {
  noeuds.Vider();
  // Runs to the maximum and not to noeuds.nombre, since the list has just been emptied and old
  // selection flags would otherwise pass to nodes added later.
  for (std::int32_t i = 1; i <= TNoeuds_flexion::maximum; ++i) noeuds.Selectionner(i, false);
  sections.Vider();
  charges.Vider();
  liaisons.Vider();
  elements.Vider();
  graphe.Vider();
  materiau.Lire_defaut();
  // These steel values replace the general defaults just loaded, so a new beam can be solved
  // without a material being chosen.
  materiau.Fixer_propriete(1, 2.1e11);
  materiau.Fixer_propriete(3, 8000);
  materiau.Fixer_propriete(5, 2.5e8);
  materiau.nom = "Acier";
  resultats_valides = false;
}

// Gives 0 when no node is selected, as does Abscisse_fin, so the selected length is then 0.
double TPoutre_droite::Abscisse_debut() const {
  const std::int32_t n = Premier_noeud_selectionne();
  return n > 0 ? noeuds.Abscisse(n) : 0;
}

double TPoutre_droite::Abscisse_fin() const {
  const std::int32_t n = Dernier_noeud_selectionne();
  return n > 0 ? noeuds.Abscisse(n) : 0;
}

void TPoutre_droite::Selectionner_tout() {
  for (std::int32_t i = 1; i <= noeuds.nombre; ++i) noeuds.Selectionner(i, true);
}

void TPoutre_droite::Selectionner_intervalle(std::int32_t a, std::int32_t b) {
  const double xa = noeuds.Abscisse(a), xb = noeuds.Abscisse(b);
  // The two nodes may come in either order. The 1e-8 margin lets the strict comparisons below
  // include both ends; nodes outside the interval are deselected.
  const double bas = std::min(xa, xb) - 1e-8, haut = std::max(xa, xb) + 1e-8;
  for (std::int32_t i = 1; i <= noeuds.nombre; ++i) {
    const double x = noeuds.Abscisse(i);
    noeuds.Selectionner(i, bas < x && x < haut);
  }
}

// Refuses an unknown number, an end node of the beam, or a node still used by a section, support
// or load. All checks come before the first change, so a refusal leaves the model intact.
bool TPoutre_droite::Supprimer_noeud(std::int32_t n) {
  if (n < 1 || n > noeuds.nombre || n == Premier_noeud() || n == Dernier_noeud()) return false;
  for (std::int32_t i = 1; i <= sections.nombre; ++i)
    if (sections.Section(i)->noeud_debut == n || sections.Section(i)->noeud_fin == n) return false;
  for (std::int32_t i = 1; i <= liaisons.nombre; ++i)
    if (liaisons.Liaison(i)->noeud == n) return false;
  for (std::int32_t i = 1; i <= charges.nombre; ++i) {
    const auto* c = charges.Charge(i);
    // The second node counts as used only for a trapezoidal load.
    if (c->noeud_1 == n || (c->code == TCharge_flexion::trapeze && c->noeud_2 == n)) return false;
  }
  noeuds.Supprimer(n);
  // Numbers above the deleted node move down by one: after node 3 goes, a reference to 5 becomes 4
  // and one to 2 stays.
  auto decaler = [n](std::int32_t& k) {
    if (k > n) --k;
  };
  for (std::int32_t i = 1; i <= sections.nombre; ++i) {
    decaler(sections.Section(i)->noeud_debut);
    decaler(sections.Section(i)->noeud_fin);
  }
  for (std::int32_t i = 1; i <= liaisons.nombre; ++i) decaler(liaisons.Liaison(i)->noeud);
  for (std::int32_t i = 1; i <= charges.nombre; ++i) {
    decaler(charges.Charge(i)->noeud_1);
    decaler(charges.Charge(i)->noeud_2);
  }
  // The elements also refer to nodes by number, so they are rebuilt after the shift.
  Construire();
  return true;
}

std::int32_t TPoutre_droite::Noeud_proche(double x, double tolerance) const {
  std::int32_t trouve = 0;
  for (std::int32_t i = 1; i <= noeuds.nombre; ++i)
    if (std::abs(x - noeuds.Abscisse(i)) < tolerance) trouve = i;
  return trouve;
}

// Builds the elements first when there are none. Both comparisons are strict, so an x exactly on a
// node belongs to no element and gives 0.
std::int32_t TPoutre_droite::Element_en(double x) {
  if (elements.nombre == 0) Construire();
  std::int32_t trouve = 0;
  for (std::int32_t i = 1; i <= elements.nombre; ++i) {
    const auto* e = elements.Element(i);
    if (noeuds.Abscisse(e->noeud_1) < x && noeuds.Abscisse(e->noeud_2) > x) trouve = i;
  }
  return trouve;
}

// Walks the elements and closes a run whenever the section's first identical one changes. Elements
// whose sections resolve to 1, 1, 1, 3 give two runs, the second starting at the fourth element's
// first node.
void TPoutre_droite::Regrouper_sections() {
  Construire();
  TSections runs;
  // -1 means that no run is open yet, so the first element opens one without closing any.
  std::int32_t courant = -1;
  std::int32_t debut = 0;
  for (std::int32_t e = 1; e <= elements.nombre; ++e) {
    const auto* el = elements.Element(e);
    const std::int32_t id = sections.Premiere_identique(el->section);
    if (id != courant) {
      if (courant >= 0) {
        TSection* c = sections.Section(courant)->Copie();
        c->noeud_debut = debut;
        c->noeud_fin = el->noeud_1;
        runs.Ajouter(c);
      }
      courant = id;
      debut = el->noeud_1;
    }
    // No later change can close the last run, so it is closed here at the element's far node.
    if (e == elements.nombre) {
      TSection* c = sections.Section(courant)->Copie();
      c->noeud_debut = debut;
      c->noeud_fin = el->noeud_2;
      runs.Ajouter(c);
    }
  }
  sections.Vider();
  // Copied once more, so that runs and sections never hold the same item when runs is destroyed.
  for (std::int32_t i = 1; i <= runs.nombre; ++i) sections.Ajouter(runs.Section(i)->Copie());
  // The elements still hold indices into the former section list, so they are rebuilt on the new
  // one.
  Construire();
}
