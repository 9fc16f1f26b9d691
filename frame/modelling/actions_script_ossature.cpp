// "noeud N" and "poutre N": a click at node N or at the middle of beam N in
// the main window's drawing window ("droit" as a second word clicks with the
// right button); "bouton_palette ID": a click on control ID of the shown
// modeless dialog that has one (the transformations and materials
// palettes); "formulaire_sans_titre ID TEXT": the answer to the next form
// without a title (the copy count, the rotation angle), which the layer's
// answer lines cannot name; "attendre_noeuds N" and "attendre_poutres N":
// the next line waits until the model has that many nodes or active beams
// (a command's dialogs run the script too).

#include "frame/modelling/actions_script_ossature.h"

#include "foundation/application.h"
#include "foundation/dialogue_indirect.h"
#include "foundation/textes.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"
#include "shell/repere.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"
#include "test/script.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using kelm_plateforme::script::Resultat_action;

Resultat_action Cliquer_point(bool poutre, const std::vector<std::string>& a, std::string* erreur) {
  std::int32_t n = 0;
  if (a.empty() || !Texte_en_entier(a[0], n)) {
    if (erreur) *erreur = std::string(poutre ? "poutre" : "noeud") + " takes a number";
    return Resultat_action::erreur;
  }
  auto* fenetre =
      Application_courante ? dynamic_cast<TFenetre_principale*>(Application_courante->fenetre_principale) : nullptr;
  if (!fenetre || !fenetre->Dessin || !fenetre->Dessin->handle || !Ossature_courante) return Resultat_action::attendre;
  double x = 0, y = 0, z = 0;
  if (poutre) {
    const TPoutre* p = Ossature_courante->Poutres->Poutre(n);
    if (!p) return Resultat_action::attendre;
    p->Milieu(x, y, z);
  } else {
    const TNoeud_ossature* p = Ossature_courante->Noeuds->Noeud(n);
    if (!p) return Resultat_action::attendre;
    p->Coordonnees(x, y, z);
  }
  double u = 0, v = 0;
  fenetre->Dessin->Repere->Projeter(x, y, z, u, v);
  std::int32_t px = 0, py = 0;
  fenetre->Dessin->Vers_ecran(u, v, px, py);
  const int bouton = a.size() > 1 && a[1] == "droit" ? VK_RBUTTON : VK_LBUTTON;
  HWND h = fenetre->Dessin->handle;
  kelm_plateforme::pilote::Deplacer_souris(h, px, py);
  if (!kelm_plateforme::pilote::Cliquer(h, px, py, bouton)) {
    if (erreur) *erreur = "the drawing window cannot be clicked";
    return Resultat_action::erreur;
  }
  return Resultat_action::fait;
}

Resultat_action Bouton_palette(const std::vector<std::string>& a, std::string* erreur) {
  std::int32_t id = 0;
  if (a.size() != 1 || !Texte_en_entier(a[0], id)) {
    if (erreur) *erreur = "bouton_palette takes a control identifier";
    return Resultat_action::erreur;
  }
  if (!Application_courante) return Resultat_action::attendre;
  const TListe_fenetres& fenetres = *Application_courante->fenetres;
  for (std::int32_t i = 1; i <= fenetres.nombre; ++i) {
    const auto* d = dynamic_cast<const TDialogue_indirect*>(fenetres.Fenetre(i));
    if (!d || d->modal || !d->handle || !IsWindowVisible(d->handle)) continue;
    if (HWND controle = GetDlgItem(d->handle, id)) {
      // Posted: the command may open its own loops, which run the script.
      PostMessageA(controle, BM_CLICK, 0, 0);
      return Resultat_action::fait;
    }
  }
  return Resultat_action::attendre;
}

Resultat_action Formulaire_sans_titre(const std::vector<std::string>& a, std::string* erreur) {
  std::int32_t id = 0;
  if (a.size() != 2 || !Texte_en_entier(a[0], id)) {
    if (erreur) *erreur = "formulaire_sans_titre takes a control identifier and a text";
    return Resultat_action::erreur;
  }
  kelm_test::Attendre_dialogue("", {kelm_test::Mettre_texte(id, a[1]), kelm_test::Appuyer(IDOK)});
  return Resultat_action::fait;
}

Resultat_action Attendre_nombre(bool poutres, const std::vector<std::string>& a, std::string* erreur) {
  std::int32_t n = 0;
  if (a.size() != 1 || !Texte_en_entier(a[0], n)) {
    if (erreur) *erreur = "attendre_noeuds and attendre_poutres take a count";
    return Resultat_action::erreur;
  }
  if (!Ossature_courante) return Resultat_action::attendre;
  const std::int32_t compte =
      poutres ? Ossature_courante->Poutres->Nombre_actives() : Ossature_courante->Noeuds->nombre;
  return compte >= n ? Resultat_action::fait : Resultat_action::attendre;
}

}  // namespace

void Enregistrer_actions_script_ossature() {
  kelm_plateforme::script::Enregistrer_action("attendre_noeuds", [](const std::vector<std::string>& a, std::string* e) {
    return Attendre_nombre(false, a, e);
  });
  kelm_plateforme::script::Enregistrer_action(
      "attendre_poutres",
      [](const std::vector<std::string>& a, std::string* e) { return Attendre_nombre(true, a, e); });
  kelm_plateforme::script::Enregistrer_action("bouton_palette", Bouton_palette);
  kelm_plateforme::script::Enregistrer_action("formulaire_sans_titre", Formulaire_sans_titre);
  kelm_plateforme::script::Enregistrer_action(
      "noeud", [](const std::vector<std::string>& a, std::string* e) { return Cliquer_point(false, a, e); });
  kelm_plateforme::script::Enregistrer_action(
      "poutre", [](const std::vector<std::string>& a, std::string* e) { return Cliquer_point(true, a, e); });
}
