/*
 * Lists a parent's children that the window table still knows, in their stored order, and cuts
 * from that list the WS_GROUP run around a control.
 */
#include "controls/groupes.h"

#include "user/fenetres_internes.h"

#include <algorithm>

namespace kelm_plateforme {

std::vector<HWND> Enfants_de(HWND parent) {
  std::vector<HWND> resultat;
  Fenetre* f = Trouver_fenetre(parent);
  if (f == nullptr) return resultat;
  for (HWND e : f->enfants)
    if (Trouver_fenetre(e)) resultat.push_back(e);
  return resultat;
}

std::vector<HWND> Groupe_de(HWND controle) {
  std::vector<HWND> resultat;
  Fenetre* f = Trouver_fenetre(controle);
  if (f == nullptr || f->parent == nullptr) return resultat;
  const std::vector<HWND> freres = Enfants_de(f->parent);
  const auto position = std::find(freres.begin(), freres.end(), controle);
  if (position == freres.end()) return resultat;
  // The group runs from the nearest WS_GROUP at or before the control, or the first child, up to
  // the next WS_GROUP, excluded: in A*, B, C*, where * marks the style, B gives A and B.
  auto debut = position;
  while (debut != freres.begin() && !(Trouver_fenetre(*debut)->style & WS_GROUP)) --debut;
  auto fin = position + 1;
  while (fin != freres.end() && !(Trouver_fenetre(*fin)->style & WS_GROUP)) ++fin;
  resultat.assign(debut, fin);
  return resultat;
}

}  // namespace kelm_plateforme
