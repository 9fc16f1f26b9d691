// The bars of the finite-element module windows and the elasticity
// window's state switch and enabling.

#include "plane/app/menu_elasticite.h"

#include "foundation/textes.h"
#include "shell/fenetre_dessin.h"
#include "foundation/utilitaires.h"
#include "model/structure/combinaisons.h"
#include "model/structure/liaisons.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/structure.h"
#include "model/structure/symetries.h"
#include "plane/app/fenetre_elasticite.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "shell/commandes_kelm.h"
#include "shell/menu_aide.h"
#include "plane/app/commandes_elasticite.h"

#include <cstdio>
#include <utility>

namespace {

using Paire = std::pair<std::int32_t, std::int32_t>;

// Each pair is a command and the number of the message that gives its text. A command of 0 makes a
// separator, and its message number is ignored.
void Items(HMENU menu, std::initializer_list<Paire> items) {
  for (auto [c, n] : items) {
    if (c == 0) TMenu::Ajouter_separateur(menu);
    else TMenu::Ajouter_message(menu, c, n);
  }
}

}  // namespace

TMenu_elements_finis::TMenu_elements_finis(TFenetre_structure_plane* fenetre_)
    : TMenu(fenetre_, sans_modele), fenetre(fenetre_) {
  // The bar is built here because Changer does nothing when asked for the state already held, and
  // the menu starts in sans_modele.
  Menu_initial();
}

// Adds the file menu as the next entry of the bar. With resultats, the report moves into a submenu
// beside the calculation log. modal adds the modal masses, inside that submenu only, and the entry
// that closes the structure.
void TMenu_elements_finis::Menu_fichier(bool resultats, bool modal) {
  HMENU fichier = CreatePopupMenu();
  Items(fichier, {{cmd_ouvrir, 410}, {0, 0}, {cmd_enregistrer, 413}, {0, 0}});
  if (resultats) {
    HMENU editions = CreatePopupMenu();
    Items(editions, {{cmd_rapport, 451}, {cmd_journal_calcul, 462}});
    if (modal) Ajouter_message(editions, cmd_masses_modales, 837);
    Ajouter_sous_menu(fichier, editions, 518);
  } else {
    Ajouter_message(fichier, cmd_rapport, 518);
  }
  Items(fichier, {{0, 0}, {cmd_imprimer, 416}, {0, 0}});
  Ajouter_exportation(fichier);
  Ajouter_separateur(fichier);
  if (modal) Ajouter_message(fichier, cmd_fermer_structure, 419);
  Ajouter_message(fichier, cmd_fermer, 336);
  Ajouter_sous_menu(handle, fichier, 409);
}

void TMenu_elements_finis::Menu_affichage(HMENU vue) {
  Ajouter_touches(vue, false);
  // etat must already be the new state when the bar is built. Changer ensures it by calling
  // TMenu::Changer before the builders. The bars of results thus get only the common part.
  if (etat == modele) {
    Items(vue, {{0, 0},
                {cmd_vue_elements, 432},
                {cmd_vue_elements_reduits, 496},
                {cmd_vue_contours_elements, 497},
                {cmd_vue_elements_remplis, 498},
                {0, 0},
                {cmd_vue_tous_numeros, 428},
                {cmd_chercher_noeud, 429},
                {cmd_vue_numeros_noeuds, 354},
                {cmd_chercher_element, 551},
                {cmd_vue_numeros_elements, 552},
                {0, 0}});
  }
}

void TMenu_elements_finis::Menu_aide() {
  HMENU aide = CreatePopupMenu();
  // The tab puts F1 in the shortcut column of the menu; it is text only and does not bind the key.
  Ajouter(aide, cmd_aide_contextuelle, Texte(452) + "\tF1");
  Items(aide, {{cmd_aide_elasticite, 573}, {cmd_page_locale, 460}, {0, 0}});
  Ajouter_fin_menu_aide(aide, {{cmd_informations_systeme}, {106, 456}});
  Ajouter_sous_menu(handle, aide, 452);
}

// Serves both the constructor and a return to the state without a model.
void TMenu_elements_finis::Menu_initial() {
  HMENU fichier = CreatePopupMenu();
  Items(fichier, {{cmd_ouvrir, 410}, {0, 0}, {cmd_fermer, 336}});
  Ajouter_sous_menu(handle, fichier, 409);
  Ajouter_message(handle, cmd_unites, 214);
  Menu_aide();
}

void TMenu_elements_finis::Menu_modele_elasticite() {
  Menu_fichier(false, false);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  Items(vue, {{cmd_vue_materiaux, 342},
              {cmd_vue_epaisseurs, 357},
              {cmd_vue_cas_de_charges, 437},
              {cmd_vue_charges_thermiques, 343}});
  Ajouter_sous_menu(handle, vue, 420);
  // Kept in a member, unlike the other popups, because Completer adds the load cases, combinations
  // and masses to it later.
  modele_cas = CreatePopupMenu();
  HMENU reperes = CreatePopupMenu();
  Items(reperes, {{cmd_ajouter_repere_local, 331}, {cmd_supprimer_reperes_locaux, 332}});
  Ajouter_sous_menu(modele_cas, reperes, 1344);
  Items(modele_cas, {{cmd_epaisseurs, 357}, {cmd_materiaux, 342}, {cmd_liaisons, 447}, {cmd_charges_thermiques, 343}});
  Ajouter_sous_menu(handle, modele_cas, 438);
  HMENU calcul = CreatePopupMenu();
  Items(calcul, {{cmd_calculer, 449}, {cmd_analyse_modale, 450}, {0, 0}, {cmd_parametres_calcul, 75}});
  Ajouter_sous_menu(handle, calcul, 448);
  // These two commands go on the bar itself, without a popup.
  Items(handle, {{cmd_afficher_resultats, 451}, {cmd_unites, 214}});
  Menu_aide();
}

void TMenu_elements_finis::Menu_modele_thermique() {
  Menu_fichier(false, false);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  Items(vue, {{cmd_vue_materiaux, 342}, {cmd_vue_epaisseurs, 357}, {cmd_vue_charges_thermiques, 343}});
  Ajouter_sous_menu(handle, vue, 420);
  // Set here too, but Changer does not call Completer for this bar, so building it lists no load
  // cases.
  modele_cas = CreatePopupMenu();
  Items(modele_cas, {{cmd_unites, 214},
                     {cmd_epaisseurs, 357},
                     {cmd_materiaux, 342},
                     {cmd_charges_thermiques, 343},
                     {cmd_charges_thermiques_transitoires, 379}});
  Ajouter_sous_menu(handle, modele_cas, 438);
  HMENU calcul = CreatePopupMenu();
  Items(calcul, {{cmd_calculer, 368}, {0, 0}, {cmd_pas_critique, 1274}, {cmd_parametres_calcul, 75}});
  Ajouter_sous_menu(handle, calcul, 368);
  Items(handle, {{cmd_afficher_resultats, 451}, {cmd_unites, 214}});
  Menu_aide();
}

void TMenu_elements_finis::Menu_modele_section() {
  Menu_fichier(false, false);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  Ajouter_message(vue, cmd_vue_materiaux, 342);
  Ajouter_sous_menu(handle, vue, 420);
  modele_cas = CreatePopupMenu();
  // Actualiser enables the two symmetry commands according to the symmetries of the model.
  Items(modele_cas, {{cmd_materiaux, 342}, {cmd_symetrie_xys, 524}, {cmd_symetrie_xzs, 525}, {cmd_unites, 214}});
  Ajouter_sous_menu(handle, modele_cas, 438);
  Items(handle, {{cmd_calculer, 448}, {cmd_afficher_resultats, 451}});
  Menu_aide();
}

void TMenu_elements_finis::Menu_resultats_statiques() {
  Menu_fichier(true, false);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  // File and view must stay the first two entries in the static, modal and thermal bars: Changer
  // inserts the choice of another result at position 2, just before the results popup added below.
  Ajouter_sous_menu(handle, vue, 420);
  HMENU r = CreatePopupMenu();
  Items(r, {{cmd_palette_resultats, 153},
            {0, 0},
            {cmd_deformee, 464},
            {cmd_deformee_echelle_reelle, 1661},
            {cmd_vue_deplacements, 519},
            {cmd_contraintes_principales, 520},
            {cmd_cercle_mohr, 521},
            {cmd_vue_reactions, 522},
            {0, 0},
            {cmd_coupe_droite, 509},
            {cmd_coupe_frontiere, 510},
            {0, 0},
            {cmd_isovaleurs, 506},
            {cmd_isovaleurs_sur_deformee, 507},
            {cmd_valeurs_en_traits, 508}});
  Ajouter_sous_menu(handle, r, 451);
  Items(handle, {{cmd_retour_modele, 438}, {cmd_unites, 214}});
  Menu_aide();
}

void TMenu_elements_finis::Menu_resultats_modaux() {
  Menu_fichier(true, true);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  Ajouter_sous_menu(handle, vue, 420);
  HMENU r = CreatePopupMenu();
  Items(r, {{cmd_palette_resultats, 153},
            {0, 0},
            {cmd_deformee, 491},
            {cmd_animation_mode, 492},
            {0, 0},
            {cmd_coupe_droite, 509},
            {cmd_coupe_frontiere, 510},
            {0, 0},
            {cmd_isovaleurs, 506},
            {cmd_isovaleurs_sur_deformee, 507},
            {cmd_valeurs_en_traits, 508},
            {0, 0},
            {cmd_energie_deformation, 471},
            {cmd_energie_cinetique, 493}});
  Ajouter_sous_menu(handle, r, 451);
  Items(handle, {{cmd_retour_modele, 438}, {cmd_unites, 214}});
  Menu_aide();
}

void TMenu_elements_finis::Menu_resultats_thermiques(bool transitoire) {
  Menu_fichier(true, false);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  Ajouter_sous_menu(handle, vue, 420);
  HMENU r = CreatePopupMenu();
  Ajouter_message(r, cmd_palette_resultats, 153);
  // Only a transient run has steps to choose from and a response in time.
  if (transitoire) Items(r, {{0, 0}, {cmd_pas_de_temps, 1270}, {cmd_reponse_temporelle, 1271}});
  Items(r, {{0, 0},
            {cmd_vue_flux_chaleur, 1394},
            {cmd_flux_limite, 1416},
            {0, 0},
            {cmd_coupe_droite, 509},
            {cmd_coupe_frontiere, 510},
            {0, 0},
            {cmd_isovaleurs, 506},
            {cmd_valeurs_en_traits, 508}});
  Ajouter_sous_menu(handle, r, 451);
  Items(handle, {{cmd_retour_modele, 438}, {cmd_unites, 214}});
  Menu_aide();
}

void TMenu_elements_finis::Menu_resultats_section() {
  // No results submenu here: the report stays a direct entry of the file menu.
  Menu_fichier(false, false);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  Ajouter_sous_menu(handle, vue, 420);
  HMENU r = CreatePopupMenu();
  Items(r, {{cmd_palette_resultats, 153},
            {0, 0},
            {cmd_vue_caracteristiques_section, 494},
            {0, 0},
            {cmd_efforts_section, 526},
            {0, 0},
            {cmd_vue_contrainte_tangentielle, 505},
            {0, 0},
            {cmd_isovaleurs, 506},
            {cmd_valeurs_en_traits, 508},
            {0, 0},
            {cmd_coupe_droite, 509},
            {cmd_coupe_frontiere, 510}});
  Ajouter_sous_menu(handle, r, 451);
  Ajouter_message(handle, cmd_retour_modele, 438);
  Menu_aide();
}

// Brings the model popup in line with the cases and combinations of the structure. The entries it
// manages are removed first and then added again, so it can be called after each change without
// doubling them.
void TMenu_elements_finis::Completer() {
  // Null while a bar without a model popup is shown: Changer clears it and only the model builders
  // set it.
  if (!modele_cas) return;
  for (std::int32_t c : {cmd_masses, cmd_nouveau_cas_de_charges, cmd_combinaisons}) Supprimer(modele_cas, c);
  // Removes all 20 possible entries, not just Nombre_de_cas of them, since the number may have
  // dropped since the last call. The loop needs the case commands to be consecutive numbers.
  for (std::int32_t c = cmd_cas_de_charges(1); c <= cmd_cas_de_charges(20); ++c) Supprimer(modele_cas, c);
  const TStructure_plane& s = *fenetre->Structure;
  const std::int32_t n = std::min<std::int32_t>(s.Nombre_de_cas, 20);
  for (std::int32_t k = 1; k <= n; ++k) {
    char numero[8];
    // Two places are always used, " 1" as well as "12", and the buffer holds them with their final
    // zero.
    std::snprintf(numero, sizeof numero, "%2d", k);
    Ajouter(modele_cas, cmd_cas_de_charges(k), Couper(Texte(437) + " " + numero, 80));
  }
  // At 20 cases the entry for a new one is left out. Its text differs for the first case (904) and
  // the following ones (910).
  if (s.Nombre_de_cas < 20) Ajouter_message(modele_cas, cmd_nouveau_cas_de_charges, s.Nombre_de_cas == 0 ? 904 : 910);
  const std::int32_t c = s.Combinaisons->nombre;
  // Two cases are needed to combine, but existing combinations keep the entry: 1 case with 3
  // combinations still has it, 1 case with none does not.
  if (s.Nombre_de_cas >= 2 || (c >= 1 && c <= 19)) Ajouter_message(modele_cas, cmd_combinaisons, 906);
  if (s.Type_de_probleme == 1 || s.Type_de_probleme == 2) Ajouter_message(modele_cas, cmd_masses, 799);
  // Comes last, once the new entries exist, because entries removed and added again have lost
  // their check marks.
  fenetre->Basculer_coche_menu();
}

// ---------------------------------------------------------------- elasticity

TMenu_elasticite::TMenu_elasticite(TFenetre_elasticite* fenetre_)
    : TMenu_elements_finis(fenetre_), elasticite(fenetre_) {}

// Builds the bar of the new state in a fixed order: the base class changes state, the window takes
// the new handle, the bar is filled and adjusted, then attached. Asking for the current state does
// nothing, so reading another result of the same kind keeps the bar.
void TMenu_elasticite::Changer(std::int32_t nouvel_etat) {
  if (nouvel_etat == etat) return;
  TMenu::Changer(nouvel_etat);
  // The popup belonged to the previous bar. Left in place, it would let Completer work on a menu
  // that is no longer shown.
  modele_cas = nullptr;
  elasticite->handle_menu = handle;
  elasticite->Masquer_enfants();
  TStructure_plane& s = *elasticite->Structure;
  // The nodal results are closed when going to the model, to no model or to the thermal results;
  // the three other result states leave them alone.
  if (nouvel_etat != resultats_section && nouvel_etat != resultats_statiques && nouvel_etat != resultats_modaux)
    s.Resultats_nodaux->Fermer();
  const std::int32_t type = s.Type_de_probleme;
  switch (nouvel_etat) {
    case sans_modele: Menu_initial(); break;
    case modele:
      // Types 5 and 6 are thermal and 11 is the cross-section; the others take the elasticity bar,
      // the only one completed with load cases.
      if (type == 5 || type == 6) {
        Menu_modele_thermique();
      } else if (type == 11) {
        Menu_modele_section();
      } else {
        Menu_modele_elasticite();
        // Going back to the model shows case 1, whichever case was in memory. With a single case
        // or none, nothing is loaded.
        if (s.Nombre_de_cas > 1) elasticite->Cas->Charger_cas(1);
        Completer();
      }
      // Type 3 has the elasticity bar and type 6 the thermal one; both contain the two thickness
      // entries greyed here.
      if (type == 3 || type == 6) {
        Griser(cmd_vue_epaisseurs);
        Griser(cmd_epaisseurs);
      }
      if (elasticite->Dessin != nullptr) elasticite->Dessin->Mode = 1;
      break;
    case resultats_thermiques: Menu_resultats_thermiques(elasticite->Transitoire()); break;
    case resultats_statiques: Menu_resultats_statiques(); break;
    case resultats_modaux: Menu_resultats_modaux(); break;
    case resultats_section: Menu_resultats_section(); break;
    default: break;
  }
  if (nouvel_etat == resultats_thermiques || nouvel_etat == resultats_statiques || nouvel_etat == resultats_modaux) {
    // Position 2 counts from 0, so the entry lands after file and view. With a single result there
    // is nothing else to choose and it is left out.
    if (s.Resultats->nombre > 1) InsertMenuA(handle, 2, MF_BYPOSITION | MF_STRING, 225, Texte(361).c_str());
    if (!s.Parametres_modaux->Energie) {
      Griser(cmd_energie_deformation);
      Griser(cmd_energie_cinetique);
    }
  }
  // Done after the last insertion, so the window receives a complete bar before its commands are
  // enabled or greyed.
  Attacher();
  elasticite->Actualiser_commandes();
}

void TMenu_elasticite::Actualiser() {
  const TStructure_plane& s = *elasticite->Structure;
  // A calculation needs something to act: a load case, an imposed displacement or thermal loads. A
  // cross-section needs none of them.
  Activer(cmd_calculer, s.Nombre_de_cas > 0 || elasticite->Liaisons->Nombre_deplacements_imposes() > 0 ||
                            elasticite->Avec_charges_thermiques() || s.Type_de_probleme == 11);
  // Looks on the disk at each call and is false for a modified model, so results that no longer
  // match the model cannot be asked for.
  Activer(cmd_afficher_resultats, elasticite->Resultats_presents());
  if (s.Type_de_probleme == 11) {
    Activer(cmd_symetrie_xys, s.Symetries->Active(41));
    Activer(cmd_symetrie_xzs, s.Symetries->Active(42));
  }
}
