// The plate window: its children, the model document with its file and
// mesh hand-over, the load cases, the runs and the command table.

#include "plane/app/fenetre_plaque.h"

#include "foundation/application.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "model/structure/combinaisons.h"
#include "model/structure/liaisons.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/symetries.h"
#include "numerics/fenetre_calcul.h"
#include "plane/app/barres_module.h"
#include "plane/app/dessin_plaque.h"
#include "plane/app/fichier_pla.h"
#include "plane/app/fenetre_module.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/flexion_plaques.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/app/fenetres/palettes_plaque.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "plane/app/commandes_elasticite.h"

// ---------------------------------------------------------------- menu

TMenu_plaque::TMenu_plaque(TFenetre_plaque* fenetre_) : TMenu_elements_finis(fenetre_), plaque(fenetre_) {}

// Each popup is filled and then attached, and the order of the calls that attach to handle is the
// order of the entries on the bar.
void TMenu_plaque::Menu_modele_plaque() {
  Menu_fichier(false, false);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  // Only the first entry spells out std::pair: the list's element type is deduced from it, and the
  // bare braces that follow convert to that type. Put a new entry after it, not before it without
  // the type.
  for (auto [c, n] : {std::pair{cmd_vue_materiaux, 342}, {cmd_vue_epaisseurs, 357}, {cmd_vue_cas_de_charges, 437}})
    Ajouter_message(vue, c, n);
  Ajouter_sous_menu(handle, vue, 420);
  modele_cas = CreatePopupMenu();
  HMENU reperes = CreatePopupMenu();
  Ajouter_message(reperes, cmd_ajouter_repere_local, 331);
  Ajouter_message(reperes, cmd_supprimer_reperes_locaux, 332);
  Ajouter_sous_menu(modele_cas, reperes, 1344);
  for (auto [c, n] : {std::pair{cmd_kirchhoff, 1627}, {cmd_epaisseurs, 357}, {cmd_materiaux, 342}, {cmd_liaisons, 447}})
    Ajouter_message(modele_cas, c, n);
  Ajouter_sous_menu(handle, modele_cas, 438);
  HMENU calcul = CreatePopupMenu();
  Ajouter_message(calcul, cmd_calculer, 449);
  Ajouter_message(calcul, cmd_analyse_modale, 450);
  Ajouter_separateur(calcul);
  Ajouter_message(calcul, cmd_parametres_calcul, 75);
  Ajouter_sous_menu(handle, calcul, 448);
  Ajouter_message(handle, cmd_afficher_resultats, 451);
  Ajouter_message(handle, cmd_unites, 214);
  Menu_aide();
}

void TMenu_plaque::Changer(std::int32_t nouvel_etat) {
  // Asking for the state already shown does nothing, so the menu is not rebuilt and no case is
  // reloaded. A file that is read still gets a fresh menu, because Nouveau_modele goes through
  // sans_modele before Terminer_lecture asks for modele.
  if (nouvel_etat == etat) return;
  TMenu::Changer(nouvel_etat);
  // Only Menu_modele_plaque fills this popup again, so in the other states it stays null instead
  // of pointing into the previous menu.
  modele_cas = nullptr;
  // The window toggles its check marks through its own copy of the handle, which has to follow the
  // menu at each change of state.
  plaque->handle_menu = handle;
  plaque->Masquer_enfants();
  TStructure_plane& s = *plaque->Structure;
  s.Resultats_nodaux->Fermer();
  switch (nouvel_etat) {
    case sans_modele: Menu_initial(); break;
    case modele:
      Menu_modele_plaque();
      // Case 1 is loaded only when there are several; with a single case, or none, the case in
      // memory is left as it is.
      if (s.Nombre_de_cas > 1) plaque->Cas->Charger_cas(1);
      Completer();
      if (plaque->Dessin != nullptr) plaque->Dessin->Mode = 1;
      // A rebuilt menu starts without the mark, and Basculer_kirchhoff only inverts it, so it has
      // to be set here from the flag or the two would disagree from then on.
      if (plaque->Kirchhoff) CheckMenuItem(handle, 395, MF_BYCOMMAND | MF_CHECKED);
      break;
    case resultats_statiques:
    case resultats_modaux:
      if (nouvel_etat == resultats_statiques) Menu_resultats_statiques();
      else Menu_resultats_modaux();
      // Positions count from 0, so the entry becomes the third on the bar. It is offered only when
      // there is more than one result to choose from.
      if (s.Resultats->nombre > 1) InsertMenuA(handle, 2, MF_BYPOSITION | MF_STRING, 225, Texte(361).c_str());
      // MF_BYCOMMAND also searches the submenus, so these entries are removed wherever the result
      // menus above have put them.
      for (std::int32_t c :
           {cmd_deformee_echelle_reelle, cmd_isovaleurs_sur_deformee, cmd_vue_reactions, cmd_vue_deplacements})
        DeleteMenu(handle, static_cast<UINT>(c), MF_BYCOMMAND);
      // Without the energy option in the modal parameters both energy commands stay visible but
      // greyed, in the static state as in the modal one.
      if (!s.Parametres_modaux->Energie) {
        Griser(cmd_energie_deformation);
        Griser(cmd_energie_cinetique);
      }
      break;
    default: break;
  }
  // The menu is attached once it is complete, and the commands are refreshed after that, on the
  // menu the user will see.
  Attacher();
  plaque->Actualiser_commandes();
}

void TMenu_plaque::Actualiser() {
  const TStructure_plane& s = *plaque->Structure;
  // A run needs something to act on the plate: with 0 load cases and 1 imposed displacement the
  // command is still enabled, with 0 of both it is not.
  Activer(cmd_calculer, s.Nombre_de_cas > 0 || plaque->Liaisons->Nombre_deplacements_imposes() > 0);
  Activer(cmd_afficher_resultats, plaque->Resultats_presents());
}

// ---------------------------------------------------------------- window

TFenetre_plaque::TFenetre_plaque(TWindowsObject* parent)
    : TFenetre_structure_plane(parent, Message_numero(672)), Parent(parent) {
  // The window is created hidden, and Apres_creation shows it once the palettes have been made.
  style &= ~WS_VISIBLE;
  Dessin = new TDessin_plaque(this);
  // Both functions read Liaisons and Cas through the window at the time they are called. The two
  // objects are still null at this point and are made further down, so nothing may ask for these
  // texts before the constructor has ended.
  Barre_d_etat = new module_plan::TMessages_plan(
      this, [this] { return Liaisons->nombre; }, [this] { return Cas->Resume(); });
  Barre_gauche = new TBarre_verticale_plaque(this);
  Barre_haut = new TBarre_horizontale_plaque(this);
  Menu = new TMenu_plaque(this);
  // Ownership goes to the window's menu slot; Menu stays a plain pointer to the same object and
  // must not be deleted.
  Attacher_menu(std::unique_ptr<Classkelm>(Menu), Menu->handle);
  // The palettes receive raw pointers to Liaisons and Cas, so each object is made before its
  // palette. Later code empties or reloads these objects in place; replacing one would leave its
  // palette with a dangling pointer.
  Liaisons = std::make_unique<TLiaisons_plaque>(Structure.get());
  Palette_des_liaisons = new TMenu_liaisons_plaque(this, Liaisons.get());
  Cas = std::make_unique<TCas_de_charges_plaque>();
  Cas->numero = 1;
  Palette_des_charges = new TMenu_charges_plaque(this, Cas.get());
  genre = genre_module;
}

// Defined here because the included headers make the types behind Liaisons and Cas complete, which
// their deletion requires.
TFenetre_plaque::~TFenetre_plaque() = default;

TModele_pla TFenetre_plaque::Modele() { return TModele_pla{*Structure, *Liaisons, *Cas, Kirchhoff}; }

bool TFenetre_plaque::Apres_creation() {
  // The base class goes first, since the palettes are made once the window itself exists. Its
  // result is returned unchanged, and the steps below run whatever it is.
  const bool ok = TFenetre_structure_plane::Apres_creation();
  module_plan::Creer_palettes({Palette_des_liaisons, Palette_des_charges});
  Montrer_et_activer();
  Actualiser_titre();
  Actualiser_commandes();
  return ok;
}

void TFenetre_plaque::Detruire_fenetre() {
  // The palettes go while their windows are still there.
  module_plan::Detruire_palettes({Palette_des_liaisons, Palette_des_charges});
  TFenetre_structure_plane::Detruire_fenetre();
}

// The order matters: Fermer_modele may ask to save and then empties the structure, so it runs only
// once the base class has agreed. A cancelled question or a failed save returns false and the
// window stays open.
bool TFenetre_plaque::Peut_fermer() { return TFenetre_principale::Peut_fermer() && Fermer_modele(); }

void TFenetre_plaque::Masquer_enfants() {
  TFenetre_structure_plane::Masquer_enfants();
  // Dessin is held by its base type. The cast gives null when there is no drawing or one of
  // another kind, and the probe itself may not exist yet.
  if (auto* d = dynamic_cast<TDessin_plaque*>(Dessin); d != nullptr && d->Sonde != nullptr) d->Sonde->Cacher();
  module_plan::Fermer_fenetres({7, 6});
}

std::string TFenetre_plaque::Texte_bulle(std::int32_t identifiant) const {
  // The supports button has a text of its own; other buttons try the table shared with the
  // elasticity window, and a 0 from it hands the question to the base class.
  const std::int32_t n = identifiant == cmd_liaisons ? 1588 : module_plan::Message_bulle(identifiant);
  if (n == 0) return TFenetre_structure_plane::Texte_bulle(identifiant);
  return Couper(Message_numero(n), 80);
}

void TFenetre_plaque::A_propos() { Afficher_a_propos(this, Message_numero(663)); }

void TFenetre_plaque::Basculer_coche_menu() {
  // The bounds are those of the case commands accepted by Executer_commande, 1 to 20; number 0 has
  // no menu entry to mark.
  if (Cas->numero >= 1 && Cas->numero <= 20)
    ::Basculer_coche_menu(handle_menu, static_cast<UINT>(cmd_cas_de_charges(Cas->numero)));
}

// ---------------------------------------------------------------- file

bool TFenetre_plaque::Ecrire_pla(const std::string& nom) {
  // Compacting comes before Modele() is taken, so that the blocks written are those of the
  // compacted cases.
  Compacter_cas();
  TFichier_texte f;
  if (!Ecrire_entete_fichier(nom, ".pla", f)) return false;
  TModele_pla m = Modele();
  Ecrire_blocs_pla(f, m, Heure_texte());
  // A failed close has said why; the old file and its results are kept.
  if (!f.Fermer()) return false;
  Actualiser_titre();
  Actualiser_commandes();
  return true;
}

void TFenetre_plaque::Lire_pla(const std::string& nom) {
  auto verifier = [](TFichier_texte& f, double version, TRefus_fichier& refus) {
    TModele_pla_a_part a_part;
    // The checking pass must not store the cases it reads: those of the model on screen have to
    // survive if the file is refused.
    a_part.modele.Ranger_cas = false;
    std::vector<std::string> rejets;
    return Lire_blocs_pla(f, version, a_part.modele, rejets, &refus);
  };
  // This second pass reads into the window's own model. Its refusal details are dropped because
  // the first pass has already reported any; if it fails all the same, Lire_modele_entier empties
  // the window and names the file.
  auto lire = [this](TFichier_texte& f, double version) {
    TModele_pla m = Modele();
    std::vector<std::string> rejets;
    TRefus_fichier refus;
    return Lire_blocs_pla(f, version, m, rejets, &refus);
  };
  module_plan::Lire_modele_entier(*this, nom, ".pla", verifier, lire);
}

void TFenetre_plaque::Importer_maillage(const std::string& nom) {
  // A file can hold any element, whatever the geometry window sends.
  module_plan::Importer_maillage(
      *this, nom,
      [this] {
        // An empty text means that the elements are accepted. Otherwise the reason is shown here,
        // and the false returned makes the import empty the window again.
        const std::string refus = Refus_elements_plaque(*Structure);
        if (!refus.empty()) Avertir(refus);
        return refus.empty();
      },
      [] {});
}

// ---------------------------------------------------------------- document

bool TFenetre_plaque::Fermer_modele() { return module_plan::Fermer_modele(*this, &TFenetre_plaque::Ecrire_pla); }

void TFenetre_plaque::Nouveau_modele() {
  Structure->Effacer();
  Liaisons->Vider();
  Cas->Vider();
  // The number is 1 although no case exists yet. Code that stores the case in memory first checks
  // it against Nombre_de_cas, and 1 <= 0 fails, so this empty case is not stored by mistake.
  Cas->numero = 1;
  Kirchhoff = false;
  Numero_resultat = 0;
  // The model is emptied before this call, because a change of state refreshes the commands from
  // the structure and the supports.
  Menu->Changer(TMenu_elements_finis::sans_modele);
  Marquer_enregistre();
  Nom_fichier.clear();
  Actualiser_titre();
}

void TFenetre_plaque::Actualiser_titre() {
  if (handle) Afficher_titre(Couper(Message_numero(672), 50));
}

void TFenetre_plaque::Ouvrir() {
  module_plan::Ouvrir(*this, "PLA", &TFenetre_plaque::Lire_pla, &TFenetre_plaque::Ecrire_pla);
}

bool TFenetre_plaque::Enregistrer_sous() {
  return module_plan::Enregistrer_sous(*this, ".pla", &TFenetre_plaque::Ecrire_pla);
}

void TFenetre_plaque::Terminer_lecture() {
  TStructure_plane& s = *Structure;
  // Files read and meshes imported both end here, so every plate model gets this type before it is
  // installed.
  s.Type_de_probleme = 4;
  Installer_modele_lu();
  // The state differs from the one left by Nouveau_modele, so the menu is really rebuilt, and case
  // 1 is loaded if the model has several.
  Menu->Changer(TMenu_elements_finis::modele);
  Actualiser_titre();
  Actualiser_commandes();
  Redessiner_tout();
}

void TFenetre_plaque::Compacter_cas() {
  module_plan::Compacter_cas(*this, [this] {
    TModele_pla m = Modele();
    Compacter_cas_plaque(m);
  });
}

// ---------------------------------------------------------------- load cases

void TFenetre_plaque::Choisir_cas(std::int32_t k) {
  // The case in memory is stored before case k takes its place, otherwise its latest changes would
  // be lost. A k outside 1 to Nombre_de_cas is ignored: with 3 cases, asking for 4 does nothing.
  module_plan::Choisir_cas(*this, k, [this] { Cas->Ranger_cas(); });
}

void TFenetre_plaque::Nouveau_cas() {
  // With 2 cases and case 1 in memory, case 1 is stored, the count becomes 3, and the emptied case
  // is numbered 3 and stored at once, so that Choisir_cas(3) can load it. At 20 cases the call
  // does nothing.
  module_plan::Nouveau_cas(*this, [this] { Cas->Ranger_cas(); });
}

void TFenetre_plaque::Commande_charges() { module_plan::Commande_charges(*this); }

void TFenetre_plaque::Palette_liaisons() {
  Choisir_mode(8);
  Masquer_enfants();
  Palette_des_liaisons->Montrer_et_activer();
}

void TFenetre_plaque::Basculer_kirchhoff() {
  Kirchhoff = !Kirchhoff;
  // This inverts the mark rather than setting it from the flag; it relies on TMenu_plaque::Changer
  // having drawn the right one.
  if (handle_menu) ::Basculer_coche_menu(handle_menu, 395);
  // Once the model counts as modified, Preparer_calcul no longer takes its early exit, so the next
  // run writes the file with the new choice first.
  Document_modifie();
}

void TFenetre_plaque::Limites() { module_plan::Limites(*this); }

// Besides the menu, the change of state closes the nodal results and brings case 1 back into
// memory when there are several.
void TFenetre_plaque::Retour_modele() { Menu->Changer(TMenu_elements_finis::modele); }

// ---------------------------------------------------------------- runs

bool TFenetre_plaque::Preparer_calcul(std::int32_t commande) {
  // Each run looks for the results of the other one. For an unmodified model with a name, a static
  // run (216) finding the modes file, or a modal run finding either static file, goes ahead
  // without a save dialog, since saving would erase those results.
  return module_plan::Preparer_calcul(
      *this, commande, {Nom_resultat(TResultat_plan::modes_plaque)},
      {Nom_resultat(TResultat_plan::plaque, 1), Nom_resultat(TResultat_plan::plaque, 0)}, ".PLA",
      &TFenetre_plaque::Ecrire_pla);
}

void TFenetre_plaque::Calculer() {
  if (!Preparer_calcul(216) || Nom_fichier.empty()) {
    // The commands are refreshed even when the run is called off, because the preparation may have
    // compacted the cases or saved the model.
    Actualiser_commandes();
    return;
  }
  TStructure_plane& s = *Structure;
  // The driver reads every case from its scratch file.
  if (Cas->numero >= 1 && Cas->numero <= s.Nombre_de_cas) Cas->Ranger_cas();
  // The argument rests on the same count that lets the menu offer a run without any load case.
  s.Etudes->Initialiser(Liaisons->Nombre_deplacements_imposes() > 0);
  if (TFenetre_calcul* w = module_plan::Fenetre_de_calcul(*this)) {
    if (w->Demarrer("p", true)) {
      // The driver is built on the calculation window, so it lives in this inner block and is gone
      // before Liberer is called.
      TFlexion_des_plaques calcul(*w, s, Liaisons.get());
      calcul.Kirchhoff = Kirchhoff;
      calcul.Calcul_statique(Nom_fichier);
    }
    w->Liberer();
  }
  Actualiser_commandes();
}

void TFenetre_plaque::Calculer_modes() {
  // The parameters are asked for before anything is saved: cancelling them, or asking for 0 modes,
  // leaves the file and its results untouched.
  if (!Parametres_modes_propres() || Structure->Parametres_modaux->Nombre == 0) {
    Actualiser_commandes();
    return;
  }
  if (Preparer_calcul(217) && !Nom_fichier.empty()) {
    if (TFenetre_calcul* w = module_plan::Fenetre_de_calcul(*this)) {
      if (w->Demarrer("p", true)) {
        const TParametres_analyse_modale& p = *Structure->Parametres_modaux;
        // A plate's modes are vibration modes: frequencies.
        const TParametres_valeurs_propres parametres{15, p.Nombre, p.Precision, p.Decalage};
        TFlexion_des_plaques calcul(*w, *Structure, Liaisons.get());
        // The flag is copied into each new driver, here as in the static run; without this line
        // the modal run would not follow the menu's choice.
        calcul.Kirchhoff = Kirchhoff;
        calcul.Calcul_modal(Nom_fichier, parametres, p.Methode);
      }
      w->Liberer();
    }
  }
  Actualiser_commandes();
}

// ---------------------------------------------------------------- commands

void TFenetre_plaque::Executer_commande(TMessage_fenetre& m) {
  const std::int32_t c = Numero_commande(m);
  if (c >= cmd_cas_de_charges(1) && c <= cmd_cas_de_charges(20)) {
    // Case commands are numbered in sequence, so subtracting the identifier of case 0 gives the
    // case: the command of case 3 yields 3.
    Choisir_cas(c - cmd_cas_de_charges(0));
    Actualiser_commandes();
    return;
  }
  switch (c) {
    case cmd_a_propos: A_propos(); break;
    case cmd_limites_structure: Limites(); break;
    case cmd_informations_systeme: Informations_systeme(); break;
    case cmd_compacter_cas: Compacter_cas(); break;
    case cmd_fermer_structure: module_plan::Fermer_structure(*this); break;
    // Closing may destroy the window, so this returns at once instead of going on to the refresh
    // at the end.
    case cmd_fermer: Fermer(); return;
    case cmd_enregistrer: Enregistrer_sous(); break;
    case cmd_ouvrir: Ouvrir(); break;
    case cmd_rapport: Editions(); break;
    case cmd_vue_liaisons: Choisir_mode(mode_liaisons); break;
    case cmd_vue_cas_de_charges: Choisir_mode(mode_charges); break;
    case cmd_retour_modele: Retour_modele(); break;
    case cmd_afficher_resultats: Resultats(); break;
    case cmd_parametres_modes: Commande_parametres_modes(); break;
    case cmd_calculer: Calculer(); break;
    case cmd_analyse_modale: Calculer_modes(); break;
    case cmd_charges: Commande_charges(); break;
    case cmd_combinaisons: Combinaisons(); break;
    case cmd_changer_resultat: Choisir_resultat(); break;
    case cmd_nouveau_cas_de_charges: Nouveau_cas(); break;
    case cmd_kirchhoff: Basculer_kirchhoff(); break;
    case cmd_materiaux: Palette_materiaux(); break;
    case cmd_liaisons: Palette_liaisons(); break;
    case cmd_masses_modales: Voir_pam(); break;
    // Commands not listed here belong to the base class, and the refresh below is then skipped.
    default: TFenetre_structure_plane::Executer_commande(m); return;
  }
  // The refresh needs a window, and a command may have left this one without its handle.
  if (handle) Actualiser_commandes();
}
