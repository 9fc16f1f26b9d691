// The elasticity window: its children, the model document with its file
// and mesh hand-over, the load cases and the command table.

#include "plane/app/fenetre_elasticite.h"

#include "foundation/application.h"
#include "foundation/dialogue_standard.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/installation.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "model/structure/combinaisons.h"
#include "model/structure/dialogue_combinaisons.h"
#include "model/structure/symetries.h"
#include "plane/app/barres_module.h"
#include "plane/app/dessin_elasticite.h"
#include "plane/app/fichier_cal.h"
#include "plane/app/fenetre_module.h"
#include "plane/app/menu_elasticite.h"
#include "plane/app/probleme_elements_finis.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/fichier_thermique.h"
#include "plane/app/fenetres/menu_thermique.h"
#include "plane/app/fenetres/palettes_elasticite.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "plane/app/commandes_elasticite.h"

#include <cmath>

// Runs the elasticity window: it builds the child windows, holds the supports, the current load
// case and the two thermal load lists, and turns menu commands into actions on them. Modele
// gathers these objects into one TModele_cal, which the .cal reader, the writer and the compaction
// of cases all work on. Many document and load case steps are handed to module_plan functions,
// which receive this window and, where needed, a method or lambda for the part that is particular
// to elasticity. The objects are created once here and emptied, not replaced, for a new model.
TFenetre_elasticite::TFenetre_elasticite(TWindowsObject* parent)
    : TFenetre_structure_plane(parent, Message_numero(663)), Parent(parent) {
  // The window is created hidden; Apres_creation shows it once the palettes exist.
  style &= ~WS_VISIBLE;
  Dessin = new TDessin_elasticite(this);
  // The status bar receives functions and not values, because Liaisons and Cas are created only
  // further down. They must not be called before the constructor has got that far.
  Barre_d_etat = new module_plan::TMessages_plan(
      this, [this] { return Liaisons->nombre; }, [this] { return Cas->Texte_resume(); },
      [this] { return Texte_pas_affiche(); });
  Barre_gauche = new TBarre_verticale_elasticite(this);
  Barre_haut = new TBarre_horizontale_elasticite(this);
  Menu = new TMenu_elasticite(this);
  // Ownership of the menu passes to Attacher_menu. Menu stays as a plain pointer for the later
  // Changer calls and must not be deleted by this class.
  Attacher_menu(std::unique_ptr<Classkelm>(Menu), Menu->handle);
  Liaisons = std::make_unique<TLiaisons_elasticite>(Structure.get());
  Cas = std::make_unique<TCas_de_charges_elasticite>();
  Cas->structure = Structure.get();
  Cas->numero = 1;
  Charges_thermiques = std::make_unique<TCharges_thermiques>(TCharges_thermiques::permanente);
  Charges_transitoires = std::make_unique<TCharges_thermiques>(TCharges_thermiques::transitoire);
  Temperatures_transitoires = std::make_unique<TFichier_thermique>();
  // The palettes keep plain pointers to the objects made just above, so those must be created
  // first and must stay in place as long as the palettes use them.
  Palette_des_liaisons = new TMenu_liaisons_elasticite(this, Liaisons.get());
  Palette_des_charges = new TMenu_charges_elasticite(this, Cas.get());
  Palette_des_charges_thermiques = new TMenu_thermique(this, Charges_thermiques.get());
  Palette_des_charges_transitoires = new TMenu_thermique(this, Charges_transitoires.get());
  genre = genre_module;
}

TFenetre_elasticite::~TFenetre_elasticite() = default;

// Refers to the window's own objects, not to copies: reading blocks into the returned value fills
// the open model. The two thermal lists are passed as pointers.
TModele_cal TFenetre_elasticite::Modele() {
  return TModele_cal{*Structure, *Liaisons, *Cas, Charges_thermiques.get(), Charges_transitoires.get()};
}

bool TFenetre_elasticite::Avec_charges_thermiques() const { return Charges_thermiques->nombre > 0; }
bool TFenetre_elasticite::Transitoire() const { return Charges_transitoires->nombre > 0; }

bool TFenetre_elasticite::Apres_creation() {
  const bool ok = TFenetre_structure_plane::Apres_creation();
  // Detruire_fenetre takes down this same list, so a palette added here has to be added there too.
  module_plan::Creer_palettes(
      {Palette_des_liaisons, Palette_des_charges, Palette_des_charges_thermiques, Palette_des_charges_transitoires});
  Montrer_et_activer();
  Actualiser_titre();
  Actualiser_commandes();
  return ok;
}

void TFenetre_elasticite::Detruire_fenetre() {
  // The palettes go while their windows are still there.
  module_plan::Detruire_palettes(
      {Palette_des_liaisons, Palette_des_charges, Palette_des_charges_thermiques, Palette_des_charges_transitoires});
  TFenetre_structure_plane::Detruire_fenetre();
}

// Fermer_modele comes second so that the model is not closed when the base class refuses to close
// the window.
bool TFenetre_elasticite::Peut_fermer() { return TFenetre_principale::Peut_fermer() && Fermer_modele(); }

void TFenetre_elasticite::Masquer_enfants() {
  TFenetre_structure_plane::Masquer_enfants();
  // The probe exists only on the elasticity drawing, hence the cast from the base type. A null
  // Dessin casts to null, so one test covers both cases.
  if (auto* d = dynamic_cast<TDessin_elasticite*>(Dessin); d != nullptr && d->Sonde != nullptr) d->Sonde->Cacher();
  module_plan::Fermer_fenetres({7, 6, 11});
}

std::string TFenetre_elasticite::Texte_bulle(std::int32_t identifiant) const {
  // The shared table is asked first, then the switch overrides it for four commands of this
  // window. If n is still 0, neither knows the command and the base class answers.
  std::int32_t n = module_plan::Message_bulle(identifiant);
  switch (identifiant) {
    case cmd_charges_thermiques: n = 343; break;
    case cmd_liaisons: n = 447; break;
    case cmd_calcul_thermique: n = 1376; break;
    case cmd_charges_thermiques_transitoires: n = 379; break;
    default: break;
  }
  if (n == 0) return TFenetre_structure_plane::Texte_bulle(identifiant);
  return Couper(Message_numero(n), 80);
}

void TFenetre_elasticite::A_propos() { Afficher_a_propos(this, Message_numero(663)); }

void TFenetre_elasticite::Basculer_coche_menu() {
  // Only cases 1 to 20 have a menu command, the same range that Executer_commande accepts; another
  // number has no item to toggle.
  if (Cas->numero >= 1 && Cas->numero <= 20)
    ::Basculer_coche_menu(handle_menu, static_cast<UINT>(cmd_cas_de_charges(Cas->numero)));
}

// ---------------------------------------------------------------- file

bool TFenetre_elasticite::Ecrire_cal(const std::string& nom) {
  TFichier_texte f;
  if (!Ecrire_entete_fichier(nom, ".cal", f)) return false;
  // Done before the blocks are written, so the file receives the compacted cases, and only after
  // the heading succeeded, so a refused file name leaves the cases as they were.
  Compacter_cas();
  TModele_cal m = Modele();
  Ecrire_blocs_cal(f, m, Heure_texte());
  // A failed close has said why; the old file and its results are kept.
  if (!f.Fermer()) return false;
  Actualiser_titre();
  Actualiser_commandes();
  return true;
}

void TFenetre_elasticite::Lire_cal(const std::string& nom) {
  // Reads the blocks into a model of its own with Ranger_cas off, so a file can be tried out apart
  // from the open model. lire below fills the open model instead. Both go through Lire_blocs_cal,
  // so they apply the same rules to the same version number.
  auto verifier = [](TFichier_texte& f, double version, TRefus_fichier& refus) {
    TModele_cal_a_part a_part;
    a_part.modele.Ranger_cas = false;
    std::vector<std::string> rejets;
    return Lire_blocs_cal(f, version, a_part.modele, rejets, &refus);
  };
  auto lire = [this](TFichier_texte& f, double version) {
    TModele_cal m = Modele();
    std::vector<std::string> rejets;
    TRefus_fichier refus;
    return Lire_blocs_cal(f, version, m, rejets, &refus);
  };
  module_plan::Lire_modele_entier(*this, nom, ".cal", verifier, lire);
}

void TFenetre_elasticite::Importer_maillage(std::int32_t requete, const std::string& nom) {
  module_plan::Importer_maillage(
      *this, nom, [] { return true; },
      [this, requete] {
        if (requete == 211) Structure->Type_de_probleme = 11;
        // The mesh comes without thicknesses: a plane model is computed for
        // a unit thickness until the user gives one.
        for (std::int32_t i = 1; i <= Structure->elements->nombre; ++i) {
          const std::int32_t k = Structure->elements->Element(i)->attribut_epaisseur;
          // An element names its thickness by a number from 0 to 20; another number is passed over
          // without touching the table. Below 1e-10 counts as not given. When several elements
          // share a thickness, the first sets it to 1 and the others find it already set.
          if (k >= 0 && k <= 20 && Structure->epaisseurs[k] < 1e-10) Structure->epaisseurs[k] = 1;
        }
      });
}

// ---------------------------------------------------------------- document

bool TFenetre_elasticite::Fermer_modele() {
  return module_plan::Fermer_modele(*this, &TFenetre_elasticite::Ecrire_cal);
}

void TFenetre_elasticite::Nouveau_modele() {
  // The objects are emptied in place because the palettes and the status bar still refer to them;
  // putting new ones in their place would leave the palettes with dangling pointers.
  Structure->Effacer();
  Liaisons->Vider();
  Cas->Vider();
  Cas->numero = 1;
  Charges_thermiques->Vider();
  Charges_transitoires->Vider();
  // The temperatures of an older model must not serve a thermal case.
  Effacer_fichier(Nom_fichier_temporaire(26));
  Numero_resultat = 0;
  Pas_affiche = -1;
  Menu->Changer(TMenu_elements_finis::sans_modele);
  // Comes after the emptying, so that a blank model does not count as having changes to save.
  Marquer_enregistre();
  Nom_fichier.clear();
  Actualiser_titre();
}

void TFenetre_elasticite::Actualiser_titre() {
  // A problem type without a case below keeps the general title 663. The title is set only once
  // the window has a handle, so this may be called before creation.
  std::int32_t n = 663;
  switch (Structure->Type_de_probleme) {
    case 1: n = 669; break;
    case 2: n = 670; break;
    case 3: n = 671; break;
    case 5: n = 674; break;
    case 6: n = 675; break;
    case 11: n = 676; break;
    default: break;
  }
  if (handle) Afficher_titre(Couper(Message_numero(n), 50));
}

void TFenetre_elasticite::Ouvrir() {
  module_plan::Ouvrir(*this, "CAL", &TFenetre_elasticite::Lire_cal, &TFenetre_elasticite::Ecrire_cal);
}

bool TFenetre_elasticite::Enregistrer_sous() {
  return module_plan::Enregistrer_sous(*this, ".cal", &TFenetre_elasticite::Ecrire_cal);
}

void TFenetre_elasticite::Choisir_probleme() {
  auto* d = new TProbleme_elements_finis(this, Structure.get());
  // The dialog works directly on the structure it was given, so no result is fetched here. It is
  // released through Liberer and not with delete.
  d->Executer();
  d->Liberer();
}

void TFenetre_elasticite::Terminer_lecture() {
  TStructure_plane& s = *Structure;
  Installer_modele_lu();
  // Type 0 means that the reading has set no problem type. The user is asked before
  // Actualiser_titre runs, because the title depends on the answer.
  if (s.Type_de_probleme == 0) Choisir_probleme();
  Actualiser_titre();
  Menu->Changer(TMenu_elements_finis::modele);
  Palette_des_liaisons->Activer_boutons();
  Palette_des_charges->Activer_boutons();
  Actualiser_commandes();
  Redessiner_tout();
}

void TFenetre_elasticite::Compacter_cas() {
  // The model is gathered inside the lambda, when the shared code calls it. The leading :: there
  // selects the free function; without it the name would resolve to this method, which takes no
  // argument.
  module_plan::Compacter_cas(*this, [this] {
    TModele_cal m = Modele();
    ::Compacter_cas(m);
  });
}

// ---------------------------------------------------------------- load cases

void TFenetre_elasticite::Choisir_cas(std::int32_t k) {
  module_plan::Choisir_cas(*this, k, [this] { Cas->Sauver(); });
}

void TFenetre_elasticite::Nouveau_cas() {
  module_plan::Nouveau_cas(*this, [this] { Cas->Sauver(); });
}

void TFenetre_elasticite::Commande_charges() { module_plan::Commande_charges(*this); }

void TFenetre_elasticite::Palette_liaisons() {
  // Hiding comes before showing; in the reverse order the palette just shown could be hidden again
  // at once.
  Masquer_enfants();
  Choisir_mode(8);
  Palette_des_liaisons->Montrer_et_activer();
}

void TFenetre_elasticite::Palette_thermique() {
  Choisir_mode(9);
  Masquer_enfants();
  Palette_des_charges_thermiques->Montrer_et_activer();
}

void TFenetre_elasticite::Palette_thermique_transitoire() {
  // This mode goes straight to the drawing and not through Choisir_mode as for the other palettes,
  // so the null test is made here.
  if (Dessin != nullptr) Dessin->Changer_mode(91);
  Masquer_enfants();
  Palette_des_charges_transitoires->Montrer_et_activer();
}

void TFenetre_elasticite::Limites() { module_plan::Limites(*this); }

void TFenetre_elasticite::Retour_modele() { Menu->Changer(TMenu_elements_finis::modele); }

// ---------------------------------------------------------------- commands

void TFenetre_elasticite::Executer_commande(TMessage_fenetre& m) {
  const std::int32_t c = Numero_commande(m);
  // Case commands are handled before the switch because they form a range. The case number is the
  // distance from the command of case 0, so the command of case 7 gives 7; this relies on the
  // commands being numbered consecutively.
  if (c >= cmd_cas_de_charges(1) && c <= cmd_cas_de_charges(20)) {
    Choisir_cas(c - cmd_cas_de_charges(0));
    Actualiser_commandes();
    return;
  }
  switch (c) {
    case cmd_limites_structure: Limites(); break;
    case cmd_informations_systeme: Informations_systeme(); break;
    case cmd_compacter_cas: Compacter_cas(); break;
    case cmd_fermer_structure: module_plan::Fermer_structure(*this); break;
    // Returns at once, since the window may be gone after Fermer and there is then nothing left to
    // refresh.
    case cmd_fermer: Fermer(); return;
    case cmd_enregistrer: Enregistrer_sous(); break;
    case cmd_ouvrir: Ouvrir(); break;
    case cmd_rapport: Editions(); break;
    case cmd_vue_liaisons: Choisir_mode(mode_liaisons); break;
    case cmd_vue_charges_thermiques: Choisir_mode(mode_charges_thermiques); break;
    case cmd_vue_cas_de_charges: Choisir_mode(mode_charges); break;
    case cmd_retour_modele: Retour_modele(); break;
    case cmd_afficher_resultats: Resultats(); break;
    case cmd_parametres_modes: Commande_parametres_modes(); break;
    // Both commands start the same calculation, and Calculer is not told which of them was chosen.
    case cmd_calculer:
    case cmd_calcul_thermique: Calculer(); break;
    case cmd_analyse_modale: Calculer_modes(); break;
    case cmd_charges: Commande_charges(); break;
    case cmd_charges_thermiques: Palette_thermique(); break;
    case cmd_changer_resultat: Choisir_resultat(); break;
    case cmd_pas_critique: Pas_critique(); break;
    case cmd_efforts_section: Efforts_section(); break;
    case cmd_vue_flux_chaleur: Choisir_mode(mode_flux_chaleur); break;
    // The refresh below would clear the total from the status bar.
    case cmd_flux_limite: Flux_limite(); return;
    case cmd_charges_thermiques_transitoires: Palette_thermique_transitoire(); break;
    case cmd_pas_de_temps: Choisir_pas(); break;
    case cmd_reponse_temporelle: Reponse_temporelle(); break;
    case cmd_nouveau_cas_de_charges: Nouveau_cas(); break;
    case cmd_vue_deplacements: Choisir_mode(mode_deplacements); break;
    case cmd_liaisons: Palette_liaisons(); break;
    case cmd_vue_reactions: Choisir_mode(mode_reactions); break;
    case cmd_vue_contrainte_tangentielle: Choisir_mode(mode_vecteurs_cisaillement); break;
    case cmd_vue_caracteristiques_section: Choisir_mode(mode_axes_section); break;
    case cmd_masses_modales: Voir_masses_modales(); break;
    // A command unknown here goes to the base class with the whole message, and the refresh below
    // is skipped.
    default: TFenetre_structure_plane::Executer_commande(m); return;
  }
  // A command may have ended with the window closed, so the handle is tested before the menus are
  // brought up to date.
  if (handle) Actualiser_commandes();
}
