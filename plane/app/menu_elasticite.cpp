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

#include <cstdio>
#include <utility>

namespace {

using Paire = std::pair<std::int32_t, std::int32_t>;

void Items(HMENU menu, std::initializer_list<Paire> items) {
  for (auto [c, n] : items) {
    if (c == 0) TMenu::Ajouter_separateur(menu);
    else TMenu::Ajouter_message(menu, c, n);
  }
}

}  // namespace

TMenu_elements_finis::TMenu_elements_finis(TFenetre_structure_plane* fenetre_)
    : TMenu(fenetre_, sans_modele), fenetre(fenetre_) {
  Menu_initial();
}

void TMenu_elements_finis::Menu_fichier(bool resultats, bool modal) {
  HMENU fichier = CreatePopupMenu();
  Items(fichier, {{145, 410}, {0, 0}, {143, 413}, {0, 0}});
  if (resultats) {
    HMENU editions = CreatePopupMenu();
    Items(editions, {{147, 451}, {551, 462}});
    if (modal) Ajouter_message(editions, 693, 837);
    Ajouter_sous_menu(fichier, editions, 518);
  } else {
    Ajouter_message(fichier, 147, 518);
  }
  Items(fichier, {{0, 0}, {148, 416}, {0, 0}});
  Ajouter_exportation(fichier);
  Ajouter_separateur(fichier);
  if (modal) Ajouter_message(fichier, 141, 419);
  Ajouter_message(fichier, 142, 336);
  Ajouter_sous_menu(handle, fichier, 409);
}

void TMenu_elements_finis::Menu_affichage(HMENU vue) {
  Ajouter_touches(vue, false);
  if (etat == modele) {
    Items(vue, {{0, 0},
                {467, 432},
                {468, 496},
                {469, 497},
                {472, 498},
                {0, 0},
                {477, 428},
                {473, 429},
                {474, 354},
                {475, 551},
                {476, 552},
                {0, 0}});
  }
}

void TMenu_elements_finis::Menu_aide() {
  HMENU aide = CreatePopupMenu();
  Ajouter(aide, 108, Texte(452) + "\tF1");
  Items(aide, {{121, 573}, {119, 460}, {0, 0}});
  Ajouter_fin_menu_aide(aide, {{cmd_informations_systeme}, {106, 456}});
  Ajouter_sous_menu(handle, aide, 452);
}

void TMenu_elements_finis::Menu_initial() {
  HMENU fichier = CreatePopupMenu();
  Items(fichier, {{145, 410}, {0, 0}, {142, 336}});
  Ajouter_sous_menu(handle, fichier, 409);
  Ajouter_message(handle, 109, 214);
  Menu_aide();
}

void TMenu_elements_finis::Menu_modele_elasticite() {
  Menu_fichier(false, false);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  Items(vue, {{188, 342}, {189, 357}, {192, 437}, {191, 343}});
  Ajouter_sous_menu(handle, vue, 420);
  modele_cas = CreatePopupMenu();
  HMENU reperes = CreatePopupMenu();
  Items(reperes, {{442, 331}, {443, 332}});
  Ajouter_sous_menu(modele_cas, reperes, 1344);
  Items(modele_cas, {{220, 357}, {490, 342}, {500, 447}, {206, 343}});
  Ajouter_sous_menu(handle, modele_cas, 438);
  HMENU calcul = CreatePopupMenu();
  Items(calcul, {{216, 449}, {217, 450}, {0, 0}, {125, 75}});
  Ajouter_sous_menu(handle, calcul, 448);
  Items(handle, {{214, 451}, {109, 214}});
  Menu_aide();
}

void TMenu_elements_finis::Menu_modele_thermique() {
  Menu_fichier(false, false);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  Items(vue, {{188, 342}, {189, 357}, {191, 343}});
  Ajouter_sous_menu(handle, vue, 420);
  modele_cas = CreatePopupMenu();
  Items(modele_cas, {{109, 214}, {220, 357}, {490, 342}, {206, 343}, {672, 379}});
  Ajouter_sous_menu(handle, modele_cas, 438);
  HMENU calcul = CreatePopupMenu();
  Items(calcul, {{216, 368}, {0, 0}, {230, 1274}, {125, 75}});
  Ajouter_sous_menu(handle, calcul, 368);
  Items(handle, {{214, 451}, {109, 214}});
  Menu_aide();
}

void TMenu_elements_finis::Menu_modele_section() {
  Menu_fichier(false, false);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  Ajouter_message(vue, 188, 342);
  Ajouter_sous_menu(handle, vue, 420);
  modele_cas = CreatePopupMenu();
  Items(modele_cas, {{490, 342}, {503, 524}, {501, 525}, {109, 214}});
  Ajouter_sous_menu(handle, modele_cas, 438);
  Items(handle, {{216, 448}, {214, 451}});
  Menu_aide();
}

void TMenu_elements_finis::Menu_resultats_statiques() {
  Menu_fichier(true, false);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  Ajouter_sous_menu(handle, vue, 420);
  HMENU r = CreatePopupMenu();
  Items(r, {{127, 153},
            {0, 0},
            {218, 464},
            {128, 1661},
            {384, 519},
            {661, 520},
            {671, 521},
            {506, 522},
            {0, 0},
            {664, 509},
            {665, 510},
            {0, 0},
            {330, 506},
            {332, 507},
            {331, 508}});
  Ajouter_sous_menu(handle, r, 451);
  Items(handle, {{212, 438}, {109, 214}});
  Menu_aide();
}

void TMenu_elements_finis::Menu_resultats_modaux() {
  Menu_fichier(true, true);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  Ajouter_sous_menu(handle, vue, 420);
  HMENU r = CreatePopupMenu();
  Items(r, {{127, 153},
            {0, 0},
            {218, 491},
            {572, 492},
            {0, 0},
            {664, 509},
            {665, 510},
            {0, 0},
            {330, 506},
            {332, 507},
            {331, 508},
            {0, 0},
            {393, 471},
            {394, 493}});
  Ajouter_sous_menu(handle, r, 451);
  Items(handle, {{212, 438}, {109, 214}});
  Menu_aide();
}

void TMenu_elements_finis::Menu_resultats_thermiques(bool transitoire) {
  Menu_fichier(true, false);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  Ajouter_sous_menu(handle, vue, 420);
  HMENU r = CreatePopupMenu();
  Ajouter_message(r, 127, 153);
  if (transitoire) Items(r, {{0, 0}, {673, 1270}, {674, 1271}});
  Items(r, {{0, 0}, {666, 1394}, {668, 1416}, {0, 0}, {664, 509}, {665, 510}, {0, 0}, {330, 506}, {331, 508}});
  Ajouter_sous_menu(handle, r, 451);
  Items(handle, {{212, 438}, {109, 214}});
  Menu_aide();
}

void TMenu_elements_finis::Menu_resultats_section() {
  Menu_fichier(false, false);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  Ajouter_sous_menu(handle, vue, 420);
  HMENU r = CreatePopupMenu();
  Items(r, {{127, 153},
            {0, 0},
            {614, 494},
            {0, 0},
            {613, 526},
            {0, 0},
            {612, 505},
            {0, 0},
            {330, 506},
            {331, 508},
            {0, 0},
            {664, 509},
            {665, 510}});
  Ajouter_sous_menu(handle, r, 451);
  Ajouter_message(handle, 212, 438);
  Menu_aide();
}

void TMenu_elements_finis::Completer() {
  if (!modele_cas) return;
  for (std::int32_t c : {228, 227, 223}) Supprimer(modele_cas, c);
  for (std::int32_t c = 241; c <= 260; ++c) Supprimer(modele_cas, c);
  const TStructure_plane& s = *fenetre->Structure;
  const std::int32_t n = std::min<std::int32_t>(s.Nombre_de_cas, 20);
  for (std::int32_t k = 1; k <= n; ++k) {
    char numero[8];
    std::snprintf(numero, sizeof numero, "%2d", k);
    Ajouter(modele_cas, 240 + k, Couper(Texte(437) + " " + numero, 80));
  }
  if (s.Nombre_de_cas < 20) Ajouter_message(modele_cas, 227, s.Nombre_de_cas == 0 ? 904 : 910);
  const std::int32_t c = s.Combinaisons->nombre;
  if (s.Nombre_de_cas >= 2 || (c >= 1 && c <= 19)) Ajouter_message(modele_cas, 223, 906);
  if (s.Type_de_probleme == 1 || s.Type_de_probleme == 2) Ajouter_message(modele_cas, 228, 799);
  fenetre->Basculer_coche_menu();
}

// ---------------------------------------------------------------- elasticity

TMenu_elasticite::TMenu_elasticite(TFenetre_elasticite* fenetre_)
    : TMenu_elements_finis(fenetre_), elasticite(fenetre_) {}

void TMenu_elasticite::Changer(std::int32_t nouvel_etat) {
  if (nouvel_etat == etat) return;
  TMenu::Changer(nouvel_etat);
  modele_cas = nullptr;
  elasticite->handle_menu = handle;
  elasticite->Masquer_enfants();
  TStructure_plane& s = *elasticite->Structure;
  if (nouvel_etat != resultats_section && nouvel_etat != resultats_statiques && nouvel_etat != resultats_modaux)
    s.Resultats_nodaux->Fermer();
  const std::int32_t type = s.Type_de_probleme;
  switch (nouvel_etat) {
    case sans_modele: Menu_initial(); break;
    case modele:
      if (type == 5 || type == 6) {
        Menu_modele_thermique();
      } else if (type == 11) {
        Menu_modele_section();
      } else {
        Menu_modele_elasticite();
        if (s.Nombre_de_cas > 1) elasticite->Cas->Charger_cas(1);
        Completer();
      }
      if (type == 3 || type == 6) {
        Griser(189);
        Griser(220);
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
    if (s.Resultats->nombre > 1) InsertMenuA(handle, 2, MF_BYPOSITION | MF_STRING, 225, Texte(361).c_str());
    if (!s.Parametres_modaux->Energie) {
      Griser(393);
      Griser(394);
    }
  }
  Attacher();
  elasticite->Actualiser_commandes();
}

void TMenu_elasticite::Actualiser() {
  const TStructure_plane& s = *elasticite->Structure;
  Activer(216, s.Nombre_de_cas > 0 || elasticite->Liaisons->Nombre_deplacements_imposes() > 0 ||
                   elasticite->Avec_charges_thermiques() || s.Type_de_probleme == 11);
  Activer(214, elasticite->Resultats_presents());
  if (s.Type_de_probleme == 11) {
    Activer(503, s.Symetries->Active(41));
    Activer(501, s.Symetries->Active(42));
  }
}
