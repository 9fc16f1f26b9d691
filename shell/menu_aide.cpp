// The Help menu's tail and the labels of its shared commands.

#include "shell/menu_aide.h"

#include "foundation/menus.h"
#include "shell/commandes_kelm.h"

#include <cassert>

namespace {

std::int32_t Libelle_commun(std::int32_t commande) {
  switch (commande) {
    case cmd_a_propos: return 457;
    case cmd_configurer_ecran: return 455;
    case cmd_informations_systeme: return 454;
    case cmd_site_internet: return 151;
    default: break;
  }
  // The negated literal is false, so a debug build stops here; with assertions off the label
  // number is 0.
  assert(!"a Help command without a shared label");
  return 0;
}

void Ajouter_entree(HMENU aide, TEntree_aide e) {
  // The command is tested first, so a separator ignores its message.
  if (e.commande == 0) TMenu::Ajouter_separateur(aide);
  else TMenu::Ajouter_message(aide, e.commande, e.message != 0 ? e.message : Libelle_commun(e.commande));
}

}  // namespace

void Ajouter_fin_menu_aide(HMENU aide, const std::vector<TEntree_aide>& entrees) {
  for (const TEntree_aide& e : entrees) Ajouter_entree(aide, e);
  // An empty entry has command 0 and becomes the separator, which is added even when the list is
  // empty.
  Ajouter_entree(aide, {});
  // The message stays 0, so About takes its shared label, 457.
  Ajouter_entree(aide, {cmd_a_propos});
}
