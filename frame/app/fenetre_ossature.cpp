// The frame main window: creation of the model and of its children, the
// model file and the document operations.

#include "frame/app/fenetre_ossature.h"

#include "foundation/application.h"
#include "foundation/installation.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/utilitaires.h"
#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogue_standard.h"
#include "foundation/dialogues_parametres.h"
#include "frame/app/dessin_ossature.h"
#include "frame/app/fenetre_profils.h"
#include "frame/modelling/bibliotheque.h"
#include "frame/modelling/menu_noeuds_poutres.h"
#include "frame/modelling/menu_sections.h"
#include "frame/modelling/probleme_et_repere.h"
#include "frame/modelling/relaxations_materiaux.h"
#include "frame/modelling/transformations_ossature.h"
#include "model/structure/dialogue_combinaisons.h"
#include "shell/fenetre_titre.h"
#include "shell/placement_fenetres.h"
#include "frame/app/fichier_por.h"
#include "frame/engine/charges.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "frame/app/menu_charges.h"
#include "frame/app/menu_liaisons.h"
#include "frame/app/menu_masses.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "frame/modelling/commandes_ossature.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

// Builds the model first, then the parts that work on it, and last the menu, the drawing and the
// bars. The order matters: the supports take the model's address, their palette takes the
// supports, and the drawing keeps to the same supports, load case and masses as the palettes.
// Later code therefore empties and refills these objects in place and does not replace them, and a
// file read into them is seen by every holder.
TFenetre_ossature::TFenetre_ossature() : TFenetre_geometrie_ossature() {
  // The window is created hidden. Apres_creation shows it once the dialog palettes have been made.
  style &= ~WS_VISIBLE;
  Ossature = std::make_unique<TOssature>();
  Ossature_courante = Ossature.get();
  Liste_noeuds = Ossature->Noeuds.get();
  Liste_poutres = Ossature->Poutres.get();
  Menu_noeuds_poutres = new TMenu_noeuds_poutres(this);
  Liaisons = std::make_unique<TLiaisons_ossature>(this, Ossature.get());
  Menu_liaisons = new TMenu_liaisons(this, Liaisons.get());
  Cas = std::make_unique<TCas_de_charges>(this);
  Cas->Numero = 1;
  Menu_charges = new TMenu_charges(this, Cas.get());
  Masses = std::make_unique<TMasses>();
  Menu_masses = new TMenu_masses(this, Masses.get());
  Menu_materiaux = new TMenu_materiaux(this);
  Menu_relaxations = new TMenu_relaxations(this);
  Menu_sections = new TMenu_sections(this);
  Menu_transformations = new TMenu_transformations(this);
  Menu = new TMenu_ossature(this);
  // The unique_ptr hands the menu over to Attacher_menu, while the raw pointer Menu stays in use
  // for state changes. Code here must not delete it.
  Attacher_menu(std::unique_ptr<Classkelm>(Menu), Menu->handle);
  Dessin_ossature = new TDessin_ossature(this, *Liaisons, *Cas, *Masses);
  // Both pointers name one drawing object, so a mode or scale set through Dessin also applies to
  // Dessin_ossature.
  Dessin = Dessin_ossature;
  Barre_d_etat = new TMessages_ossature(this);
  Barre_gauche = new TBarre_verticale(this);
  Barre_haut = new TBarre_horizontale(this);
  genre = 1;
}

TFenetre_ossature::~TFenetre_ossature() {
  // The current-model pointer is cleared just when it still points to this window's model, so a
  // model made current since then is left alone.
  if (Ossature_courante == Ossature.get()) Ossature_courante = nullptr;
  // The profiles window is one of our children, destroyed by the base
  // destructor once this window's overrides are gone: it must not call us.
  if (Application_courante)
    if (auto* profils =
            dynamic_cast<TFenetre_profiles*>(Application_courante->Fenetre_de_type(TFenetre_profiles::genre_profils));
        profils && profils->Proprietaire == this)
      profils->Proprietaire = nullptr;
}

// The base result is kept and returned at the end, and the palettes are made and the window shown
// whatever that result is.
bool TFenetre_ossature::Apres_creation() {
  const bool ok = TFenetre_principale::Apres_creation();
  // The dialog palettes are made here, hidden until their commands.
  Menu_materiaux->Creer_fenetre();
  Menu_sections->Creer_fenetre();
  Menu_transformations->Creer_fenetre();
  Montrer_et_activer();
  Actualiser_commandes();
  return ok;
}

// The base check comes first, and the model is put at stake after it agrees. A true answer has a
// side effect: Proposer_enregistrement has already emptied the model, so a caller must not expect
// to find it afterwards.
bool TFenetre_ossature::Peut_fermer() { return TFenetre_principale::Peut_fermer() && Proposer_enregistrement(); }

void TFenetre_ossature::Actualiser_commandes() { TFenetre_principale::Actualiser_commandes(); }

// ---------------------------------------------------------------- file

bool TFenetre_ossature::Ecrire_fichier_por(const std::string& nom) {
  // The case on screen goes to its work file first: the writer reads every
  // case from there.
  if (Cas->Numero >= 1 && Cas->Numero <= Ossature->Nombre_de_cas && !Cas->Sauver()) return false;
  TFichier_texte f;
  if (!Ecrire_entete_fichier(nom, ".por", f)) return false;
  TDonnees_por d{*Ossature, *Liaisons, *Masses};
  // A save stamps the file with the present time, unlike the copy made by Garder_modele, which
  // repeats the stamp the model already has.
  const bool complet = Ecrire_blocs_por(f, d, Heure_texte());
  if (!complet) {
    f.Abandonner();
    Avertir(Substituer(Message_numero(1357), nom + ".por"));
    return false;
  }
  // A failed close has said why; the old file is kept.
  if (!f.Fermer()) return false;
  Afficher_titre(Message_numero(662) + " - " + Nom_de_fichier(Nom_fichier));
  return true;
}

// Adds the messages to Charger_fichier_por, which itself only returns its reason in refus. Three
// failures are told apart: a scratch file refused, already reported; a refusal with a reason,
// shown as it is; and a failure without one, given the general message 239.
bool TFenetre_ossature::Lire_fichier_por(const std::string& nom) {
  std::string refus;
  // The count of scratch file failures is taken before the read. If it has moved afterwards, the
  // failure came from the work files and not from the file being read.
  const std::int32_t echecs = Echecs_temporaires();
  if (Charger_fichier_por(nom, &refus)) return true;
  // The data folder refused a scratch file and said so: the file is sound.
  if (Echecs_temporaires() != echecs) return false;
  if (!refus.empty()) Avertir(refus);
  else if (!Erreur_globale || !nom.empty()) Avertir(Substituer(Message_numero(239), nom + ".por"));
  return false;
}

// Reads the header, then the blocks, straight into the live model. The caller must have emptied or
// put aside the old one, since a refusal in the blocks ends in Effacer_structure. A failure in the
// header returns before anything is cleared here.
bool TFenetre_ossature::Charger_fichier_por(const std::string& nom, std::string* refus) {
  TFichier_texte f;
  std::uint8_t version = 0;
  const double v = Lire_entete_fichier(f, nom, ".por", version);
  if (v == 0) {
    // A file that could not be opened says why.
    if (refus && !f.Raison_lecture().empty()) *refus = Message_lecture_impossible(nom + ".por", f);
    return false;
  }
  // An empty name stands for the current file, so the message about a refusal can still quote a
  // full name.
  const std::string chemin = (nom.empty() ? Nom_fichier : nom) + ".por";
  TDonnees_por d{*Ossature, *Liaisons, *Masses};
  TRefus_por r;
  const bool lu = Lire_blocs_por(f, version, d, &r);
  f.Fermer();
  if (!lu) {
    // Nothing of a refused file is kept.
    if (refus) *refus = Texte_refus_por(chemin, r);
    Effacer_structure();
    return false;
  }
  // The first case is brought on screen before the display is prepared. A file without load cases
  // skips this, as there is no case to load.
  if (Ossature->Nombre_de_cas > 0) Cas->Charger(1);
  Preparer_affichage();
  Afficher_titre(Message_numero(662) + " - " + Nom_de_fichier(Nom_fichier));
  return true;
}

// Writes the model to a scratch copy so that Ouvrir can bring it back. An empty chemin in the
// result means either that there were no nodes to keep or that the copy failed; the caller tells
// them apart by the node count. The model itself stays in place.
TFenetre_ossature::TModele_garde TFenetre_ossature::Garder_modele() {
  TModele_garde garde{std::string(), Nom_fichier, Est_modifie(), Cas->Numero};
  if (Ossature->Noeuds->nombre == 0) return garde;
  // A case number outside 1 to Nombre_de_cas has no work file to update. With no cases the number
  // is still 1, and 1 <= 0 is false, so nothing is saved.
  if (Cas->Numero >= 1 && Cas->Numero <= Ossature->Nombre_de_cas && !Cas->Sauver()) return garde;
  const std::string chemin = Prefixe_temporaire() + "garde.por";
  TFichier_texte f;
  if (!f.Creer_temporaire(chemin)) return garde;
  TDonnees_por d{*Ossature, *Liaisons, *Masses};
  // The model's own time stamp, which its result files repeat.
  const bool complet = Ecrire_blocs_por(f, d, Ossature->Heure);
  // Fermer is called first so that the file is closed in both branches, even after an incomplete
  // write, before it can be deleted. The path is handed out when both the write and the close
  // succeeded.
  if (f.Fermer() && complet) garde.chemin = chemin;
  else Effacer_fichier(chemin);
  return garde;
}

// Undoes a failed opening from what Garder_modele kept: the blocks, the file name, the modified
// mark and the case on screen. The scratch copy is deleted whether or not it could be read again,
// so this works once per copy.
void TFenetre_ossature::Reprendre_modele(const TModele_garde& garde) {
  Effacer_structure();
  if (garde.chemin.empty()) return;
  TFichier_texte f;
  bool relu = f.Ouvrir_lecture(garde.chemin);
  if (relu) {
    TDonnees_por d{*Ossature, *Liaisons, *Masses};
    // The copy is in the layout this program writes.
    relu = Lire_blocs_por(f, 6, d);
    f.Fermer();
  }
  Effacer_fichier(garde.chemin);
  if (!relu) {
    // A half-read copy must not go on under the model's name, where a save
    // would write it over the file.
    Effacer_structure();
    Avertir(Substituer(Message_numero(239), garde.chemin));
    return;
  }
  // The case that was on screen returns if its number is still valid. With 5 cases, 3 gives case
  // 3, while 0 or 7 falls back to case 1.
  if (Ossature->Nombre_de_cas > 0) Cas->Charger(garde.cas >= 1 && garde.cas <= Ossature->Nombre_de_cas ? garde.cas : 1);
  // Effacer_structure has cleared the name and marked the document as saved, so both must be put
  // back here, the name before the title that uses it.
  Nom_fichier = garde.nom;
  Preparer_affichage();
  if (garde.modifie) Document_modifie();
  Afficher_titre(Nom_fichier.empty() ? Message_numero(662) : Message_numero(662) + " - " + Nom_de_fichier(Nom_fichier));
}

// ---------------------------------------------------------------- document

bool TFenetre_ossature::Demander_sauvegarde() {
  Masquer_enfants();
  // An empty or unmodified model has nothing to lose, so the caller may go on without a question.
  if (Ossature->Noeuds->nombre == 0 || !Est_modifie()) return true;
  const int r = Demander_enregistrement();
  if (r == IDCANCEL) return false;
  if (r == IDNO) return Ecrire_fichier_por("");
  std::string choisi;
  Dialogue_enregistrer_sous(Nom_fichier, ".por", choisi);
  // A file dialog left without a name, or a write that failed, returns false, and the caller must
  // then leave the model alone. The extension is removed because the writer adds ".por" itself:
  // "pont.por" is passed on as "pont".
  return !choisi.empty() && Ecrire_fichier_por(Nom_sans_extension(choisi));
}

// Returns true with an empty model, or false with the model untouched. Callers that need the old
// model a little longer use Demander_sauvegarde instead.
bool TFenetre_ossature::Proposer_enregistrement() {
  if (!Demander_sauvegarde()) return false;
  Effacer_structure();
  Redessiner_tout();
  return true;
}

// Empties the model and all that hangs on it, without asking. The model goes first because the
// view axes are then set from the problem type it is left with. The document ends up unnamed and
// marked as saved, so an emptied window does not prompt for a save.
void TFenetre_ossature::Effacer_structure() {
  Ossature->Effacer();
  Liaisons->Vider();
  Masses->Vider();
  Cas->Vider();
  Cas->Nom.clear();
  Cas->Numero = 1;
  Dessin->Repere->Initialiser(Ossature->Type_de_probleme);
  Dessin->Initialiser_echelle();
  Dessin->Mode = 0;
  Menu->Changer(TMenu_ossature::sans_structure);
  Marquer_enregistre();
  Nom_fichier.clear();
  Afficher_titre(Message_numero(662));
  Actualiser_commandes();
}

// Needs at least one node; with none it returns and leaves the menu state as it was. The axes are
// set before the drawing is prepared and scaled, and the menu passes to its editing state after
// the palettes have their buttons.
void TFenetre_ossature::Preparer_affichage() {
  if (Ossature->Noeuds->nombre == 0) return;
  Menu_liaisons->Activer_boutons();
  Menu_charges->Activer_boutons();
  Dessin->Repere->Initialiser(Ossature->Type_de_probleme);
  Dessin->Preparer();
  Dessin->Echelle_initiale();
  Choisir_mode(65);
  Menu_noeuds_poutres->Activer_boutons();
  Menu_relaxations->Activer_boutons();
  Menu->Changer(TMenu_ossature::edition);
  Actualiser_commandes();
  Redessiner_tout();
}

void TFenetre_ossature::Actualiser_menu_cas() {
  Menu->Actualiser_cas_de_charges();
  // Windows does not repaint a menu bar by itself when its items change after the window has been
  // created.
  DrawMenuBar(handle);
}

// ---------------------------------------------------------------- commands

void TFenetre_ossature::Enregistrer() {
  std::string choisi;
  Dialogue_enregistrer_sous(Nom_fichier, ".por", choisi);
  Ecrire_fichier_por(choisi.empty() ? std::string() : Nom_sans_extension(choisi));
  Actualiser_commandes();
}

// Opens the given file, or asks for one when impose is empty. The old model passes through a
// scratch copy: it is kept, cleared, and then either restored if the read fails or its copy
// deleted if the read succeeds.
void TFenetre_ossature::Ouvrir(const std::string& impose) {
  if (!Demander_sauvegarde()) return;
  // A cancelled dialog changes nothing; a file chosen but not read leaves
  // the model as it was before.
  std::string choisi = impose;
  if (choisi.empty()) Dialogue_ouvrir("por", choisi);
  if (choisi.empty()) return;
  // Taken before the copy is attempted, so that a failure already reported by the data folder does
  // not bring a second message.
  const std::int32_t echecs = Echecs_temporaires();
  const TModele_garde garde = Garder_modele();
  if (garde.chemin.empty() && Ossature->Noeuds->nombre > 0) {
    // A model that could not be put aside stays in the window: no other file
    // is read over it. A refused data folder has said why.
    if (Echecs_temporaires() == echecs) Avertir(Message_chemin(1357, Prefixe_temporaire() + "garde.por"));
    return;
  }
  Effacer_structure();
  Redessiner_tout();
  if (!Lire_fichier_por(Nom_sans_extension(choisi))) Reprendre_modele(garde);
  else if (!garde.chemin.empty()) Effacer_fichier(garde.chemin);
}

void TFenetre_ossature::Fermer_structure() {
  if (Peut_fermer()) Menu->Changer(TMenu_ossature::sans_structure);
  Actualiser_commandes();
}

// Cases live in work files and one at a time is in memory. The case leaving the screen is saved
// before Charger replaces it, otherwise its edits would be lost. Numbers outside 1 to
// Nombre_de_cas are ignored.
void TFenetre_ossature::Choisir_cas_de_charges(std::int32_t k) {
  if (k < 1 || k > Ossature->Nombre_de_cas) return;
  if (Cas->Numero >= 1 && Cas->Numero <= Ossature->Nombre_de_cas) Cas->Sauver();
  Cas->Charger(k);
  Choisir_mode(12);
  Redessiner_tout();
  Masquer_enfants();
  Menu_charges->Actualiser_titre();
  Menu_charges->Montrer_et_activer();
  Actualiser_menu_cas();
}

void TFenetre_ossature::Nouveau_cas_de_charges() {
  // Twenty cases is also the number of menu commands that Executer_commande recognises, so the two
  // limits must change together.
  if (Ossature->Nombre_de_cas >= 20) return;
  if (Cas->Numero >= 1 && Cas->Numero <= Ossature->Nombre_de_cas) Cas->Sauver();
  const std::int32_t n = ++Ossature->Nombre_de_cas;
  Cas->Vider();
  Cas->Nom.clear();
  Cas->Numero = static_cast<std::uint8_t>(n);
  // The empty case is written at once so that Choisir_cas_de_charges has a work file to load. With
  // 3 cases, n becomes 4, case 3 is saved, and an empty case 4 is saved and then loaded.
  Cas->Sauver();
  Choisir_cas_de_charges(n);
  Document_modifie();
}

void TFenetre_ossature::Basculer_cisaillement() {
  Ossature->Sans_cisaillement = !Ossature->Sans_cisaillement;
  Document_modifie();
}

void TFenetre_ossature::Mode_subdivisions() {
  // The subdivisions are computed again before the mode that displays them, so the view follows
  // the present count.
  Ossature->Poutres->Calculer_subdivisions();
  Choisir_mode(1);
}

void TFenetre_ossature::Subdivisions_poutres() {
  TDialogue_standard dialogue(this, "");
  if (!dialogue.Demander_entier(Message_numero(1761) + " " + Texte_intervalle(1, 4000),
                                Ossature->Nombre_de_subdivisions, 1, 4000)) {
    return;
  }
  // The comparison must come before the assignment on the next line, after which the two values
  // would always be equal.
  const bool change = dialogue.Entier() != Ossature->Nombre_de_subdivisions;
  Ossature->Nombre_de_subdivisions = dialogue.Entier();
  Mode_subdivisions();
  Redessiner_tout();
  // The count confirmed unchanged keeps the file and its results.
  if (change) Document_modifie();
}

void TFenetre_ossature::Informations_structure() {
  auto* boite = new TBoite_de_dialogue_information(Message_numero(456));
  // Each row pairs a limit with the number of the message that describes it.
  const std::int32_t limites[][2] = {{TNoeuds_ossature::maximum, 780},
                                     {Ossature->Poutres->Nombre_maximum, 797},
                                     {80, 1092},
                                     {20, 632},
                                     {20, 904},
                                     {20, 906},
                                     {50, 836}};
  std::int32_t ligne = 0;
  for (const auto& l : limites) {
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "%4d", l[0]);
    // The row number advances here and is reused by the next call, which puts the limit and its
    // description on one row. The limit is padded to four characters, so 80 and 780 line up on the
    // right.
    boite->Ajouter_texte(++ligne, 1, nombre, 2);
    boite->Ajouter_texte(ligne, 12, Couper(Message_numero(l[1]), 50));
  }
  auto* dialogue = new TDialogue_information(this, boite);
  dialogue->Executer();
  dialogue->Liberer();
}

void TFenetre_ossature::Editer_combinaisons() {
  auto* dialogue = new TDialogue_combinaisons(this, Ossature.get());
  dialogue->Executer();
  dialogue->Liberer();
  Actualiser_menu_cas();
}

void TFenetre_ossature::Bibliotheque_modeles() {
  if (!Proposer_enregistrement()) return;
  // The old model is already gone at this point, so giving up the choice of problem type leaves an
  // empty window.
  if (!Choisir_probleme()) return;
  Dessin->Repere->Initialiser(Ossature->Type_de_probleme);
  TBibliotheque bibliotheque(this);
  bibliotheque.Executer();
  Preparer_affichage();
  // A library closed without building anything leaves no nodes, and the document then stays
  // unmodified.
  if (Ossature->Noeuds->nombre > 0) Document_modifie();
}

void TFenetre_ossature::Nouvelle_structure() {
  if (!Proposer_enregistrement()) return;
  if (!Choisir_probleme()) return;
  Dessin->Repere->Initialiser(Ossature->Type_de_probleme);
  Ossature->Noeuds->Cadrer(*Dessin);
  Menu_noeuds_poutres->Noeud_par_coordonnees();
  // If no node was entered, the window stays without a structure and the node palette is not
  // shown.
  if (Ossature->Noeuds->nombre == 0) return;
  Preparer_affichage();
  Menu_noeuds_poutres->Montrer_et_activer();
}

void TFenetre_ossature::Ouvrir_transformations() {
  if (Ossature->Poutres->nombre == 0) return;
  Masquer_enfants();
  // A new dialog shows the buttons of the current problem type.
  if (Menu_transformations) Menu_transformations->Liberer();
  Menu_transformations = new TMenu_transformations(this);
  if (!handle || !Menu_transformations->Creer_fenetre()) return;
  Menu_transformations->Montrer_et_activer();
}

void TFenetre_ossature::Orienter_vue() {
  if (Ossature->Type_de_probleme != TOssature::portique_spatial) return;
  // The angles are noted before the dialog, which works on the view axes directly. If neither
  // moves by more than 1e-4, the scale is kept and nothing is redrawn; a change of 0.5 in one of
  // them is enough to fit the view again.
  const double a = Dessin->Repere->Angle_1, b = Dessin->Repere->Angle_2;
  auto* dialogue = new TMenu_repere(this);
  dialogue->Executer();
  dialogue->Liberer();
  if (std::fabs(Dessin->Repere->Angle_1 - a) <= 1e-4 && std::fabs(Dessin->Repere->Angle_2 - b) <= 1e-4) return;
  Dessin->Echelle_initiale();
  Redessiner_tout();
}

// Sends each menu command to its method, passes unknown ones to the base class, and then refreshes
// the state of the commands. Choosing a load case from the menu returns earlier and refreshes the
// case menu through Choisir_cas_de_charges.
void TFenetre_ossature::Executer_commande(TMessage_fenetre& m) {
  const std::int32_t c = Numero_commande(m);
  if (c >= cmd_cas_de_charges(1) && c <= cmd_cas_de_charges(20)) {
    // The case commands are numbered in sequence, so the distance from number 0 is the case: the
    // third command gives 3.
    Choisir_cas_de_charges(c - cmd_cas_de_charges(0));
    return;
  }
  switch (c) {
    case cmd_bibliotheque_modeles: Bibliotheque_modeles(); break;
    case cmd_construire_bibliotheque: Construire_fichier_bibliotheque(); break;
    case cmd_orienter_poutres: Orienter_poutres(); break;
    case cmd_fichier_test: Executer_fichier_test(); break;
    case cmd_limites_structure: Informations_structure(); break;
    case cmd_rapport:
      if (Etat_menu() == TMenu_ossature::edition) Editer_donnees();
      break;
    case cmd_verifier_structure: Verifier_structure(); break;
    case cmd_combinaisons: Editer_combinaisons(); break;
    case cmd_fermer_structure: Fermer_structure(); break;
    case cmd_fermer: Fermer(); break;
    case cmd_enregistrer: Enregistrer(); break;
    case cmd_ouvrir: Ouvrir(); break;
    case cmd_transformations: Ouvrir_transformations(); break;
    case cmd_section_poutre:
    case cmd_coupe_section: Afficher_section_poutre(); break;
    case cmd_nouveau: Nouvelle_structure(); break;
    case cmd_importer_iges:
    case cmd_importer_dxf:
    // The three import commands share one method, which receives the command number to tell the
    // formats apart.
    case cmd_importer_geo: Importer_dessin(c); break;
    case cmd_profils: Ouvrir_profils(); break;
    case cmd_convertir_formes_sections: Convertir_formes_sections(); break;
    case cmd_orienter_vue: Orienter_vue(); break;
    case cmd_vue_mode_66: Choisir_mode(mode_66); break;
    case cmd_charges:
      if (Ossature->Poutres->nombre > 0) {
        // Loads need at least one beam. With cases present the one in memory is shown again, a
        // number of 0 being taken as case 1; with none, the first is created.
        if (Ossature->Nombre_de_cas > 0) Choisir_cas_de_charges(Cas->Numero ? Cas->Numero : 1);
        else Nouveau_cas_de_charges();
      }
      break;
    case cmd_nouveau_cas_de_charges: Nouveau_cas_de_charges(); break;
    case cmd_negliger_cisaillement: Basculer_cisaillement(); break;
    case cmd_subdivisions_poutres: Subdivisions_poutres(); break;
    case cmd_vue_subdivisions: Mode_subdivisions(); break;
    // The palettes of these commands show over their drawing mode.
    case cmd_sections:
    case cmd_materiaux:
    case cmd_liaisons:
    case cmd_relaxations:
      if (Ossature->Poutres->nombre > 0) {
        // Other palettes are hidden before the mode changes, so that the one asked for is alone on
        // screen. The handle tests below skip a palette whose window does not exist.
        Masquer_enfants();
        if (c == cmd_sections) Mode_sections();
        else if (c == cmd_materiaux) Mode_materiaux();
        else if (c == cmd_liaisons) Mode_liaisons();
        else Choisir_mode(mode_geometrie);
        if (c == cmd_liaisons) Menu_liaisons->Montrer_et_activer();
        if (c == cmd_materiaux && Menu_materiaux->handle) Montrer_a_sa_place(*Menu_materiaux);
        if (c == cmd_relaxations && Menu_relaxations->handle) Menu_relaxations->Montrer_et_activer();
        if (c == cmd_sections && Menu_sections->handle) Montrer_a_sa_place(*Menu_sections);
      }
      break;
    case cmd_masses:
      Masquer_enfants();
      Choisir_mode(mode_masses);
      Menu_masses->Montrer_et_activer();
      break;
    default: TFenetre_geometrie_ossature::Executer_commande(m); break;
  }
  Actualiser_commandes();
}
