// The beam program's main window: creation, command table, file commands,
// result displays and the program's window and application classes.

#include "beam/fenetre_poutre_flexion.h"

#include "beam/barres_flexion.h"
#include "beam/dessin_poutre_flexion.h"
#include "beam/editions_flexion.h"
#include "beam/fenetre_optimisation.h"
#include "beam/fichier_flexion.h"
#include "foundation/dialogue_standard.h"
#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "shell/menu_aide.h"
#include "beam/commandes_flexion.h"

#include <algorithm>
#include <array>

namespace {

// Runs the beam program from its main window: menu commands become edits, file operations or
// result displays on the single TPoutre_droite the window owns. Data changes go through
// Effacer_resultats or a rebuild, and Afficher_resultat solves again before it draws. The flag
// resultats_valides and the node count decide both the drawing mode and which commands are
// enabled, so Actualiser_commandes follows the changes of state. These codes are at once commands
// and drawing modes.
constexpr std::int32_t modes_resultats[] = {218, 552, 555, 559, 560, 583, 584};

// Popup positions of the main menu.
enum Position_menu : UINT { menu_affichage = 2, menu_donnees = 3, menu_resultats = 4, menu_optimisation = 5 };

// Popups have no command number, so they are enabled by position. A null menu is ignored.
void Activer_position(HMENU menu, UINT position, bool actif) {
  if (menu) EnableMenuItem(menu, position, MF_BYPOSITION | (actif ? MF_ENABLED : MF_GRAYED));
}

// A beam can be solved without loads if at least one support is counted by Nombre_imposees, but
// never without supports.
bool Liaisons_et_charges(const TPoutre_droite& p) {
  return p.liaisons.nombre > 0 && (!p.charges.Vide() || p.liaisons.Nombre_imposees() > 0);
}

}  // namespace

// ---------------------------------------------------------------- menu

TMenu_poutre_flexion::TMenu_poutre_flexion(TWindowsObject* proprietaire_, TPoutre_droite& poutre_)
    : TMenu(proprietaire_, 1), poutre(poutre_) {
  // The order in which entries are added to the bar sets their positions: file 0, units 1, then
  // display, data, results and optimisation at 2 to 5, as in Position_menu. Inserting an entry
  // before these shifts them, and Actualiser would grey the wrong one.
  HMENU fichier = CreatePopupMenu();
  Ajouter_message(fichier, cmd_nouveau, 363);
  Ajouter_message(fichier, cmd_ouvrir, 410);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, cmd_enregistrer, 413);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, cmd_imprimer, 416);
  Ajouter_message(fichier, cmd_reglage_imprimante, 417);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, cmd_rapport, 518);
  Ajouter_separateur(fichier);
  Ajouter_exportation(fichier);
  Ajouter_message(fichier, cmd_afficher_emf, 324);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, cmd_fermer, 336);
  Ajouter_sous_menu(handle, fichier, 409);

  Ajouter_message(handle, cmd_unites, 214);

  HMENU affichage = CreatePopupMenu();
  Ajouter(affichage, cmd_zoom_fenetre, Texte(421) + "\tF5");
  Ajouter(affichage, cmd_vue_initiale, Texte(424) + "\tCtrl+F8");
  Ajouter(affichage, cmd_redessiner, Texte(427) + "\tF9");
  Ajouter_separateur(affichage);
  Ajouter_message(affichage, cmd_configurer_affichage, 375);
  Ajouter_separateur(affichage);
  Ajouter_message(affichage, cmd_retour_donnees, 364);
  Ajouter_sous_menu(handle, affichage, 371);

  HMENU donnees = CreatePopupMenu();
  Ajouter_message(donnees, cmd_noeud_en_abscisse, 1210);
  Ajouter_message(donnees, cmd_supprimer_noeuds, 1227);
  Ajouter_separateur(donnees);
  // Pairs of command and message numbers. Texte_bulle repeats them for the toolbar hints, so a
  // change here belongs there too.
  for (auto [c, n] : std::array<std::pair<int, int>, 5>{{{490, 631}, {492, 641}, {579, 341}, {500, 339}, {227, 338}}})
    Ajouter_message(donnees, c, n);
  Ajouter_separateur(donnees);
  Ajouter_message(donnees, cmd_pesanteur, 571);
  Ajouter_sous_menu(handle, donnees, 370);

  HMENU resultats = CreatePopupMenu();
  for (auto [c, n] : std::array<std::pair<int, int>, 8>{
           {{218, 464}, {552, 1203}, {555, 977}, {559, 978}, {583, 1220}, {584, 1221}, {560, 469}, {330, 580}}})
    Ajouter_message(resultats, c, n);
  Ajouter_separateur(resultats);
  Ajouter_message(resultats, cmd_points_diagramme, 74);
  Ajouter_separateur(resultats);
  Ajouter_message(resultats, cmd_valeur_en_abscisse, 116);
  Ajouter_sous_menu(handle, resultats, 369);

  Ajouter_message(handle, cmd_optimisation, 1196);

  HMENU aide = CreatePopupMenu();
  Ajouter(aide, cmd_aide_contextuelle, Texte(452) + "\tF1");
  Ajouter_message(aide, cmd_aide_elasticite_flexion, 573);
  Ajouter_separateur(aide);
  Ajouter_fin_menu_aide(aide, {{cmd_informations_systeme}, {cmd_configurer_ecran}, {}, {cmd_site_internet}});
  Ajouter_sous_menu(handle, aide, 372);
}

// Everything is derived from the state of the beam, so it can be called at any time. With supports
// and a load but no section, optimisation is enabled while the results stay grey.
void TMenu_poutre_flexion::Actualiser() {
  const std::int32_t n = poutre.noeuds.nombre;
  Activer_position(handle, menu_affichage, n > 0);
  Activer_position(handle, menu_donnees, n > 0);
  for (std::int32_t c : {cmd_enregistrer, cmd_imprimer, cmd_reglage_imprimante, cmd_rapport}) Activer(c, n > 0);
  Activer_exportations(n > 0);
  // Two nodes make a single span, which leaves no smaller range to zoom on.
  Activer(cmd_zoom_fenetre, n > 2);
  Activer(cmd_vue_initiale, n > 2);
  const bool calculable = Liaisons_et_charges(poutre);
  Activer_position(handle, menu_optimisation, calculable);
  Activer_position(handle, menu_resultats, calculable && poutre.sections.nombre > 0);
  Activer(cmd_points_diagramme, poutre.resultats_valides);
  Activer(cmd_valeur_en_abscisse, poutre.resultats_valides);
}

// ---------------------------------------------------------------- status bar

TMessages_flexion::TMessages_flexion(TWindowsObject* parent_)
    : TStatusBar(parent_, TLargeurs_parties{1, {30 * Largeur_caractere()}}) {}

bool TMessages_flexion::Apres_creation() {
  // The character width is known once the window's font is.
  largeurs[0] = 30 * std::max<std::int32_t>(Largeur_caractere(), 6);
  return TStatusBar::Apres_creation();
}

// The units text is written again after the base class has cleared the bar, so it stays visible.
void TMessages_flexion::Effacer() {
  TStatusBar::Effacer();
  if (Unites) Ecrire(1, " " + Unites->Texte());
}

// ---------------------------------------------------------------- window

TFenetre_poutre_flexion::TFenetre_poutre_flexion(TWindowsObject* parent_)
    : TFenetre_principale(parent_, Message_numero(677), 1000, 700), poutre(std::make_unique<TPoutre_droite>()) {
  // The menu keeps a reference to this beam object. Opening a file or starting a new beam must
  // therefore refill the object and not replace it.
  auto m = std::make_unique<TMenu_poutre_flexion>(this, *poutre);
  // Read before the move, because m no longer holds the menu afterwards.
  const HMENU h = m->handle;
  Attacher_menu(std::move(m), h);
  dessin = new TDessin_poutre_flexion(this);
  // Both pointers lead to the same drawing; dessin keeps the beam-specific type.
  Dessin = dessin;
  Barre_d_etat = new TMessages_flexion(this);
  Barre_haut = new TBarre_horizontale_flexion(this);
  Barre_gauche = new TBarre_verticale_flexion(this);
  palette_sections = new TMenu_sections_flexion(this);
  palette_liaisons = new TMenu_liaisons_flexion(this);
  palette_charges = new TMenu_charges_flexion(this);
}

TFenetre_poutre_flexion::~TFenetre_poutre_flexion() = default;

bool TFenetre_poutre_flexion::Apres_creation() {
  const bool ok = TFenetre_principale::Apres_creation();
  Afficher_titre_flexion();
  Actualiser_commandes();
  return ok;
}

void TFenetre_poutre_flexion::Afficher_titre_flexion() { Afficher_titre(Message_numero(677)); }

// The order matters: Demander_sauvegarde empties the beam once the user agrees, so the base class
// must have accepted the closing first.
bool TFenetre_poutre_flexion::Peut_fermer() { return TFenetre_principale::Peut_fermer() && Demander_sauvegarde(); }

// The optimisation window is created on demand, so both its pointer and its handle are tested.
void TFenetre_poutre_flexion::Masquer_enfants() {
  TFenetre_principale::Masquer_enfants();
  for (TWindow* w : {palette_sections, palette_liaisons, palette_charges})
    if (w) w->Cacher();
  if (optimisation && optimisation->handle) optimisation->Cacher();
}

// Numbers outside the table are left to the base class.
std::string TFenetre_poutre_flexion::Texte_bulle(std::int32_t identifiant) const {
  static constexpr std::pair<int, int> bulles[] = {
      {143, 413}, {145, 410}, {146, 363}, {147, 414}, {148, 416}, {171, 421},  {174, 424},  {175, 427},
      {218, 464}, {227, 338}, {330, 580}, {490, 631}, {492, 641}, {500, 339},  {531, 1210}, {552, 1203},
      {555, 977}, {559, 978}, {560, 469}, {561, 116}, {579, 341}, {583, 1220}, {584, 1221}};
  for (auto [c, n] : bulles)
    if (c == identifiant) return Message_numero(n);
  return TFenetre_principale::Texte_bulle(identifiant);
}

std::int32_t TFenetre_poutre_flexion::Mode_dessin() const { return dessin ? dessin->Mode : 0; }

// True only when the drawing mode is one of modes_resultats, so the data view and the empty view
// do not count.
bool TFenetre_poutre_flexion::Resultat_affiche() const {
  const std::int32_t m = Mode_dessin();
  for (std::int32_t c : modes_resultats)
    if (c == m) return true;
  return false;
}

// Also brings the drawing back to a mode the beam can support: 0 without nodes, the data view
// without valid results. With valid results the current mode is left alone.
void TFenetre_poutre_flexion::Actualiser_commandes() {
  TFenetre_principale::Actualiser_commandes();
  if (auto* l = dynamic_cast<TMenu_liaisons_flexion*>(palette_liaisons)) l->Activer_boutons();
  if (poutre->noeuds.nombre == 0) Choisir_mode(0);
  else if (!poutre->resultats_valides) Choisir_mode(mode_donnees);
}

// Cancelling the choice of the two nodes leaves the visible range as it was.
void TFenetre_poutre_flexion::Zoom_fenetre() {
  if (poutre->noeuds.nombre <= 2) return;
  std::int32_t a = 0, b = 0;
  if (!Choisir_deux_noeuds(a, b)) return;
  poutre->Selectionner_intervalle(a, b);
  Redessiner_tout();
}

void TFenetre_poutre_flexion::Vue_initiale() {
  if (poutre->noeuds.nombre <= 2) return;
  poutre->Selectionner_tout();
  Redessiner_tout();
}

void TFenetre_poutre_flexion::Effacer_resultats() {
  // Cleared first, because Actualiser_commandes reads this flag to grey the commands that need
  // results.
  poutre->resultats_valides = false;
  Choisir_mode(mode_donnees);
  Actualiser_commandes();
}

// Solves on each call, so the display matches the current data. If the solve gives no valid
// results the mode is not changed here, and Actualiser_commandes returns to the data view.
void TFenetre_poutre_flexion::Afficher_resultat(std::int32_t code) {
  Masquer_enfants();
  poutre->Resoudre();
  if (poutre->resultats_valides && dessin) {
    dessin->Changer_mode(code);
    dessin->Mettre_a_jour();
  }
  Actualiser_commandes();
}

void TFenetre_poutre_flexion::Executer_commande(TMessage_fenetre& m) {
  const std::int32_t c = Numero_commande(m);
  switch (c) {
    case cmd_points_diagramme:
      // The number of diagram points is reported only while a result is on screen.
      if (Resultat_affiche()) Ecrire_message(Message_formate(87, std::to_string(poutre->graphe.nombre)));
      break;
    case cmd_pesanteur: Pesanteur(); break;
    case cmd_fermer: Fermer(); break;
    case cmd_enregistrer: Enregistrer(); break;
    case cmd_ouvrir: Ouvrir(); break;
    case cmd_nouveau: Nouvelle_poutre(); break;
    case cmd_rapport: {
      TEditions_flexion rapport(*poutre, Nom_fichier);
      rapport.Editer();
      break;
    }
    case cmd_afficher_emf: Afficher_emf(); break;
    case cmd_retour_donnees: Effacer_resultats(); break;
    case cmd_fleche:
    case cmd_vue_contraintes:
    case cmd_rotation:
    case cmd_effort_tranchant:
    case cmd_moment_flechissant:
    case cmd_contrainte_normale:
    case cmd_contrainte_fibre_superieure:
    case cmd_contrainte_fibre_inferieure: Afficher_resultat(c); break;
    case cmd_charges:
      Masquer_enfants();
      if (palette_charges) palette_charges->Montrer_et_activer();
      break;
    case cmd_optimisation:
      Masquer_enfants();
      // Created at the first use and then kept, since closing it only hides it. If creation fails
      // the pointer goes back to null, so the next command tries again.
      if (!optimisation) {
        optimisation = new TFenetre_optimisation(this);
        if (!Application_courante || !Application_courante->Creer_fenetre(optimisation)) {
          optimisation = nullptr;
          break;
        }
      }
      optimisation->Montrer_et_activer();
      break;
    case cmd_supprimer_noeuds: Supprimer_noeuds(); break;
    case cmd_materiau: Materiau(); break;
    case cmd_bibliotheque_materiaux: Materiau_bibliotheque(); break;
    case cmd_liaisons:
      Masquer_enfants();
      if (palette_liaisons) palette_liaisons->Montrer_et_activer();
      break;
    case cmd_noeud_en_abscisse: Noeud_en_abscisse(); break;
    case cmd_valeur_en_abscisse: Valeur_en_abscisse(); break;
    case cmd_sections:
      Masquer_enfants();
      if (palette_sections) palette_sections->Montrer_et_activer();
      break;
    default: TFenetre_principale::Executer_commande(m); break;
  }
}

// ---------------------------------------------------------------- files

bool TFenetre_poutre_flexion::Demander_sauvegarde() {
  if (!Accepter_remplacement()) return false;
  Vider_poutre();
  return true;
}

// Returns true when the beam in hand may be given up. An empty or unmodified beam passes without a
// question; any answer other than yes or no refuses.
bool TFenetre_poutre_flexion::Accepter_remplacement() {
  Masquer_enfants();
  if (poutre->noeuds.nombre > 0 && Est_modifie()) {
    switch (Demander_enregistrement()) {
      case IDYES:
        // A save the user called off, or that failed, keeps the beam.
        if (!Enregistrer()) return false;
        break;
      case IDNO: {
        // The unsaved beam is still written, under an empty name, and the document name is put
        // back afterwards so that this write does not change it.
        const std::string nom = Nom_fichier;
        Ecrire_fichier(std::string());
        Nom_fichier = nom;
        break;
      }
      default: return false;
    }
  }
  return true;
}

// Marking the document as saved keeps the next operation from asking about a beam that is gone.
// The title is redrawn last, after the name has been cleared.
void TFenetre_poutre_flexion::Vider_poutre() {
  if (poutre->noeuds.nombre > 0) poutre->Reinitialiser();
  Marquer_enregistre();
  Actualiser_commandes();
  if (dessin) dessin->Vue_initiale();
  Nom_fichier.clear();
  Afficher_titre_flexion();
}

void TFenetre_poutre_flexion::Ouvrir(const std::string& impose) {
  // The beam in hand stays until a file has been read in its place: a
  // refused file or a cancelled dialog leaves it on screen.
  if (!Accepter_remplacement()) return;
  std::string nom = impose;
  // The dialog appears only when no name was given. If it is cancelled nom stays empty and nothing
  // is read.
  if (nom.empty()) Dialogue_ouvrir("FLE", nom);
  if (!nom.empty()) Lire_fichier(nom);
}

// Asks for a name each time, proposing the current one. False means that no name was chosen or
// that writing failed, and Accepter_remplacement then keeps the beam.
bool TFenetre_poutre_flexion::Enregistrer() {
  std::string nom;
  Dialogue_enregistrer_sous(Nom_fichier, ".fle", nom);
  if (nom.empty()) return false;
  // The header writer adds .fle itself, so the extension is removed here; otherwise beam.fle would
  // become beam.fle.fle.
  return Ecrire_fichier(Nom_sans_extension(nom));
}

bool TFenetre_poutre_flexion::Ecrire_fichier(const std::string& nom) {
  const bool ok = Ecrire_fichier_flexion(*this, nom, *poutre);
  Afficher_titre_flexion();
  return ok;
}

void TFenetre_poutre_flexion::Lire_fichier(const std::string& nom) {
  // A refused file leaves the beam on screen as it was.
  if (Lire_fichier_flexion(*this, nom, *poutre) == 0) return;
  // The beam is rebuilt from the data just read before the commands and the drawing use it.
  // Marking it as saved means a freshly opened file raises no save question.
  poutre->Construire();
  Marquer_enregistre();
  Actualiser_commandes();
  if (dessin) {
    dessin->Vue_initiale();
    dessin->Mettre_a_jour();
  }
  Afficher_titre_flexion();
}

// The old beam is already emptied when the dialogs open, so cancelling either of them leaves a
// window without a beam. The first dialog gives the number of nodes, which sets how many abscissa
// fields the second one has.
void TFenetre_poutre_flexion::Nouvelle_poutre() {
  if (!Demander_sauvegarde()) return;
  std::int32_t n = 2;
  {
    TDialogue_standard d(this, Message_numero(354));
    d.Ajouter_entier(Message_numero(89) + " [ 2..15 ]", 2, 4, 2, 15);
    if (!d.Executer()) return;
    n = d.Lire_entier(1);
  }
  TDialogue_standard d(this, Message_numero(1204));
  std::string unites = Message_numero(215);
  for (const char* u : {"M", "CM", "MM"}) unites += std::string(1, Separateur) + u;
  // The current unit is brought into the range 1 to 3 of the list: a code of 5 selects 3 and a
  // code of 0 selects 1.
  d.Ajouter_choix(unites, std::min<std::int32_t>(3, std::max<std::int32_t>(1, Unites ? Unites->code_longueur : 1)));
  for (std::int32_t i = 1; i <= n; ++i)
    d.Ajouter_reel(Message_numero(761) + "  " + Entier_en_texte(i, 2), 0, 10, 3, -2e6, 2e6);
  if (!d.Executer()) return;
  if (Unites) {
    // The chosen unit must be set before the factor is read below, since the abscissas were typed
    // in that unit.
    Unites->Fixer_longueur(d.Lire_choix(1));
    Unites->Ecrire();
  }
  const double f = Unites ? Unites->Facteur_longueur() : 1;
  for (std::int32_t i = 1; i <= n; ++i) {
    // Field 1 is the unit list, so abscissa i is in field i + 1; three nodes use fields 2 to 4.
    const double x = d.Lire_reel(i + 1) * f;
    // An abscissa that already has a node is skipped: entering 0, 0 and 5 gives two nodes.
    if (poutre->noeuds.Noeud_en(x) == 0) poutre->noeuds.Ajouter(x);
  }
  // A beam needs at least one span. Leaving all fields at 0 gives a single node, and the beam is
  // emptied again.
  if (poutre->noeuds.nombre < 2) {
    poutre->Reinitialiser();
  } else {
    poutre->Construire();
    Document_modifie();
  }
  if (dessin) dessin->Mettre_a_jour();
  Actualiser_commandes();
}

// ---------------------------------------------------------------- program classes

TWinFlex::TWinFlex(TWindowsObject* parent_) : TFenetre_poutre_flexion(parent_) { Vues_permises = true; }

// The file named on the command line is read only after the base class has finished creation,
// because reading it updates the title, the commands and the drawing.
bool TWinFlex::Apres_creation() {
  const bool ok = TFenetre_poutre_flexion::Apres_creation();
  if (Installation && Installation->recree) Configurer_installation();
  if (Application_courante) {
    const std::string nom = Application_courante->Fichier_en_parametre(".fle");
    if (!nom.empty()) Lire_fichier(nom);
  }
  return ok;
}

void TWinFlex::A_propos() { Afficher_a_propos(this, Message_numero(661)); }

void TWinFlex::Aide_contextuelle() { Appeler_aide(this, Fichier_aide_programme(), 3, 0); }

void TApplication_kelm_flexion::Initialiser_instance() {
  TApplication::Initialiser_instance();
  Creer_accelerateurs();
}

void TApplication_kelm_flexion::Creer_fenetre_principale() { fenetre_principale = new TWinFlex(nullptr); }
