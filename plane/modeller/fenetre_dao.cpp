// The geometry editor window: its children, the command table and the file
// commands. Every command that replaces the geometry first goes through
// Fermer_geometrie, so a modified geometry is saved, kept as the scratch
// copy "$$$" or the command is abandoned.

#include "plane/modeller/fenetre_dao.h"

#include "plane/modeller/bibliotheque_formes.h"
#include "plane/modeller/courbes.h"
#include "plane/modeller/editions_maillage.h"
#include "plane/modeller/fenetre_jacobien.h"
#include "plane/modeller/fichier_geo.h"
#include "plane/modeller/geometrie.h"
#include "plane/modeller/importer_dessin.h"
#include "plane/modeller/limites_zones.h"
#include "plane/modeller/palettes_dao.h"
#include "plane/modeller/transformations_dao.h"

#include "foundation/utilitaires.h"
#include "foundation/application.h"
#include "foundation/dialogue_standard.h"
#include "foundation/geometrie_plane.h"
#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/validateurs.h"
#include "model/maillage/elements_maillage.h"
#include "model/maillage/maillage.h"
#include "model/sections/maillage_frontiere.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_outils.h"
#include "plane/modeller/commandes_dao.h"

#include <algorithm>
#include <cmath>

// Builds the child objects around an emptied geometry. The drawing comes before its probe, which
// is then linked to it. What depends on window handles or on saved settings waits for
// Apres_creation.
TFenetre_dao::TFenetre_dao(TWindowsObject* parent_, TProprietaire_dao* proprietaire_)
    : TFenetre_iddao(parent_, Couper(Message_numero(682), 30)), Proprietaire(proprietaire_) {
  // Created hidden; Apres_creation shows the window once its children are laid out and the
  // settings read.
  style &= ~WS_VISIBLE;
  // A provisional value: Apres_creation replaces it with the one from the settings file.
  Maillage_blocs = true;
  Geometrie->Vider();
  Dessin_geometrie = new TDessin_geometrie(this);
  Dessin = Dessin_geometrie;
  Sonde = new TAnalyse_dessin(this);
  Dessin_geometrie->Sonde = Sonde;
  Barre_d_etat = new TMessages_dessin(this);
  Barre_gauche = new TBarre_verticale_dao(this);
  Barre_haut = new TBarre_horizontale_dao(this);
  Menu = new TMenu_geometrie(this);
  // Ownership goes with the unique_ptr. Menu stays as a plain pointer for later calls and must not
  // be deleted through this class.
  Attacher_menu(std::unique_ptr<Classkelm>(Menu), Menu->handle);
  // The index is the contract with Montrer_palette and Executer_commande, which call palettes by
  // number: 0 segments, 1 arcs, 2 points, 3 lines, 4 circles, 5 fillets, 6 line styles. Changing
  // the order here opens the wrong palette there.
  Palettes[0] = new TMenu_segments(this);
  Palettes[1] = new TMenu_arcs(this);
  Palettes[2] = new TMenu_points(this);
  Palettes[3] = new TMenu_droites(this);
  Palettes[4] = new TMenu_cercles(this);
  Palettes[5] = new TMenu_raccords(this);
  Palettes[6] = new TMenu_trait(this);
  Transformations = new TMenu_transformations_dao(this);
  Etat = std::make_unique<TEtat_maillage>();
  Frontiere = std::make_unique<TMaillage_frontiere>();
}

TFenetre_dao::~TFenetre_dao() {
  Etat.reset();
  Frontiere.reset();
}

// Runs after the base has done its own creation work, and returns the base's result. The window is
// shown last, so the user does not see it being assembled.
bool TFenetre_dao::Apres_creation() {
  const bool ok = TFenetre_iddao::Apres_creation();
  Disposer_fenetres();
  Transformations->Preparer();
  TFichier_ini ini(Fichier_ini_donnees());
  // The sections and keys are those Configurer_dessin writes, so the user's choices carry over
  // from one session to the next.
  Geometrie->montrer_points = ini.Lire_entier("dessin", "points_visibles", 1, 0, 1) != 0;
  Maillage_blocs = ini.Lire_entier("maillage", "blocs", 0, 0, 1) != 0;
  RECT l{}, c{};
  auto* barre = dynamic_cast<TBarre_horizontale_dao*>(Barre_haut);
  // The field for the number of elements exists only if the top bar is of the expected class and
  // has room for it. Ouvrir_geo therefore tests Edit_maillage before writing to it.
  if (barre && barre->Places_champs(l, c)) {
    Libelle_maillage = new TStatic(Barre_haut, 2000, TBarre_horizontale_dao::Texte_libelle(), l.left, l.top,
                                   l.right - l.left, l.bottom - l.top);
    Edit_maillage = new TEdit_maillage_dao(Barre_haut, 5, c.left, c.top, c.right - c.left, c.bottom - c.top, 2001);
    if (Application_courante) {
      Application_courante->Creer_fenetre(Libelle_maillage);
      Application_courante->Creer_fenetre(Edit_maillage);
    }
    Edit_maillage->Affecter_validateur(new TValidateur_entier(1, 3000));
    SetWindowTextA(Edit_maillage->handle, std::to_string(Geometrie->parametres->nombre_elements).c_str());
  }
  Actualiser_commandes();
  Montrer_et_activer();
  return ok;
}

void TFenetre_dao::Detruire_fenetre() {
  // The modeless dialog goes first: the system would destroy it with its
  // owner and leave its object a dead handle.
  if (Transformations) {
    Transformations->Liberer();
    // Cleared so that a second call does not release the dialog again.
    Transformations = nullptr;
  }
  TFenetre_iddao::Detruire_fenetre();
}

// The order matters: Fermer_geometrie empties the geometry, so it must run only after the base has
// agreed to close. The other way round, a refusal by the base would leave the window open with its
// drawing gone.
bool TFenetre_dao::Peut_fermer() { return TFenetre_iddao::Peut_fermer() && Fermer_geometrie(); }

void TFenetre_dao::Masquer_enfants() {
  TFenetre_iddao::Masquer_enfants();
  if (Sonde && Sonde->handle) Sonde->Cacher();
}

void TFenetre_dao::A_propos() {
  if (Proprietaire) Proprietaire->A_propos_programme();
}

void TFenetre_dao::Aide_contextuelle() {
  // Context 100 belongs to mode 65; another mode, or no drawing at all, gives 230.
  const std::int32_t contexte = Dessin && Dessin->Mode == 65 ? 100 : 230;
  Appeler_aide(this, Fichier_aide_programme(), HELP_CONTEXT, static_cast<ULONG_PTR>(contexte));
}

// Identifiers not listed here go to the base class, so n has a message number whenever the last
// line is reached. Both six-node triangle commands share one text.
std::string TFenetre_dao::Texte_bulle(std::int32_t identifiant) const {
  std::int32_t n = 0;
  switch (identifiant) {
    case cmd_dao_palette_styles: n = 581; break;
    case cmd_dao_basculer_contour: n = 582; break;
    case cmd_rapport: n = 71; break;
    case cmd_dao_palette_points: n = 345; break;
    case cmd_dao_palette_segments: n = 346; break;
    case cmd_dao_palette_droites: n = 349; break;
    case cmd_dao_palette_arcs: n = 347; break;
    case cmd_dao_palette_cercles: n = 348; break;
    case cmd_dao_palette_raccordements: n = 350; break;
    case cmd_dao_supprimer_segments_designes: n = 536; break;
    case cmd_dao_supprimer_arcs: n = 537; break;
    case cmd_dao_points_a_mailler: n = 535; break;
    case cmd_dao_retirer_points_a_mailler: n = 538; break;
    case cmd_dao_coefficient_taille: n = 560; break;
    case cmd_dao_mailler_tri3: n = 1776; break;
    case cmd_dao_mailler_tri6:
    case cmd_dao_mailler_tri6_deplaces: n = 1777; break;
    default: return TFenetre_iddao::Texte_bulle(identifiant);
  }
  return Couper(Message_numero(n), 80);
}

void TFenetre_dao::Actualiser_commandes() {
  TFenetre_iddao::Actualiser_commandes();
  if (Menu) {
    Menu->Actualiser();
    // Windows does not repaint a menu bar by itself when its items change, hence this call, made
    // once the window exists.
    if (handle) DrawMenuBar(handle);
  }
}

// ---------------------------------------------------------------- file

void TFenetre_dao::Afficher_titre_geometrie() { Afficher_titre(Message_numero(682)); }

// Resets the whole document without asking, so callers must first have settled what happens to a
// modified geometry. It also forgets the file name and reads the default parameters again.
void TFenetre_dao::Vider_geometrie() {
  Geometrie->Vider();
  Maillage->Vider();
  // A new object, not an emptied one: a plain pointer taken from Frontiere earlier no longer holds
  // after this line.
  Frontiere = std::make_unique<TMaillage_frontiere>();
  Nom_fichier.clear();
  Marquer_enregistre();
  Afficher_titre_geometrie();
  Geometrie->parametres->Lire_ini();
}

namespace {

std::string Sans_extension_geo(const std::string& nom) {
  // Compared in lower case, and only when something stands before the extension: "Plan.GEO" gives
  // "Plan", while ".geo" alone is kept as it is.
  if (nom.size() > 4 && Minuscules(std::string_view(nom).substr(nom.size() - 4)) == ".geo")
    return nom.substr(0, nom.size() - 4);
  return nom;
}

}  // namespace

void TFenetre_dao::Ouvrir_geo(const std::string& nom) {
  TVue_geometrie vue;
  // A refused file leaves the geometry in hand as it was.
  const bool lu = Lire_geo(*this, Sans_extension_geo(nom), *Geometrie, vue, [this] {
    Vider_geometrie();
    Menu->Changer(TMenu_geometrie::vide);
    Dessin->Initialiser_echelle();
  });
  if (!lu) return;
  Choisir_mode(65);
  if (Geometrie->points->nombre > 0) Menu->Changer(TMenu_geometrie::edition);
  Afficher_titre(Message_numero(682) + (Nom_fichier.empty() ? std::string() : " - " + Nom_de_fichier(Nom_fichier)));
  // Brings the field into line with the parameters now in force, since the reading may have
  // changed them.
  if (Edit_maillage && Edit_maillage->handle)
    SetWindowTextA(Edit_maillage->handle, std::to_string(Geometrie->parametres->nombre_elements).c_str());
  Redessiner_tout();
  Actualiser_commandes();
}

// Returns true only when a file was written. A cancelled dialog counts as false, which
// Accepter_remplacement relies on to keep an unsaved geometry.
bool TFenetre_dao::Enregistrer() {
  std::string choisi;
  Dialogue_enregistrer_sous(Nom_fichier, ".geo", choisi);
  if (choisi.empty()) return false;
  const bool ok = Ecrire_geo(*this, Sans_extension_geo(choisi), *Geometrie, Vue_reference(*Dessin));
  if (ok) Afficher_titre(Message_numero(682) + " - " + Nom_de_fichier(Nom_fichier));
  Actualiser_commandes();
  return ok;
}

// Asks whether the geometry may be replaced, but empties nothing itself: Ouvrir needs the answer
// alone, Fermer_geometrie does the emptying after it. An empty or unmodified geometry passes
// without a question.
bool TFenetre_dao::Accepter_remplacement() {
  Masquer_enfants();
  if (Geometrie->points->nombre > 0 && Est_modifie()) {
    const int r = Demander_enregistrement();
    if (r == IDCANCEL) return false;
    // A save that is cancelled or fails keeps the geometry on screen.
    if (r == IDYES && !Enregistrer()) return false;
    // Answering no still writes the scratch copy, and if that write fails the replacement is
    // refused too, so the work is not dropped without a trace.
    if (r == IDNO && !Ecrire_geo(*this, "", *Geometrie, Vue_reference(*Dessin))) return false;
  }
  return true;
}

// Empties the geometry and its mesh once the user has agreed, and returns false with both intact
// if not. Nom_fichier is left alone, because the command that passes to another module still needs
// it afterwards; callers that start a new document follow with Vider_geometrie.
bool TFenetre_dao::Fermer_geometrie() {
  if (!Accepter_remplacement()) return false;
  const bool points = Geometrie->points->nombre > 0;
  // With no points there is nothing to empty, and the redraw is spared.
  if (points) {
    Geometrie->Vider();
    Maillage->Vider();
    Redessiner_tout();
  }
  Menu->Changer(TMenu_geometrie::vide);
  Dessin->Initialiser_echelle();
  Actualiser_commandes();
  return true;
}

// The old geometry is closed before the dialog opens, so cancelling the dialog leaves an empty
// document and not the former one. After a valid answer the chosen unit is stored first, then the
// sheet size and origin are converted with it and fitted into the window.
void TFenetre_dao::Nouvelle_geometrie() {
  if (!Fermer_geometrie()) return;
  Choisir_mode(65);
  Vider_geometrie();
  TDialogue_standard d(this, Message_numero(363));
  std::string unites = Message_numero(215);
  // The order must follow the length codes 1 to 4, since the rank chosen goes straight to
  // Fixer_longueur. \xB5 is the micro sign in the Windows Western character set.
  for (const char* u : {"M", "CM", "MM", "\xB5M"}) unites += std::string(1, Separateur) + u;
  d.Ajouter_choix(unites, Unites ? std::clamp<std::int32_t>(Unites->code_longueur, 1, 4) : 1);
  d.Ajouter_case(Message_numero(109), false);
  // Plain text takes a number like any field, so the width is field 4, the height 5 and the origin
  // 6. Adding or moving a field shifts the numbers used in the reads below.
  d.Ajouter_texte(Message_numero(110) + " :");
  d.Ajouter_reel(Message_numero(107), 1000, 10, 0, 1e-6, 1e6);
  d.Ajouter_reel(Message_numero(108), 1000, 10, 0, 1e-6, 1e6);
  d.Ajouter_reels(Message_numero(77) + Separateur + "0" + Separateur + "0", -1e6, 1e6);
  d.Champ(6)->colonnes = 2;
  if (!d.Executer()) {
    Redessiner_tout();
    return;
  }
  if (Unites) {
    // Must come before the factor is read: the sizes typed are meant in the unit just chosen, not
    // in the previous one.
    Unites->Fixer_longueur(d.Lire_choix(1));
    Unites->Ecrire();
  }
  const double f = Unites ? Unites->Facteur_longueur() : 1;
  const double W = d.Lire_reel(4) * f, H = d.Lire_reel(5) * f;
  const double x0 = d.Lire_reel_partie(6, 1) * f, y0 = d.Lire_reel_partie(6, 2) * f;
  TFenetre_dessin& dessin = *Dessin;
  const double m = 10 * Facteur_ecran();
  const double w = dessin.Largeur_dessin, h = dessin.Hauteur_dessin;
  // The window must be larger than its two margins and the sheet must have a size, or the scale
  // below would be zero, negative or a division by zero. Otherwise the current view stays.
  if (w > 2 * m && h > 2 * m && W > 0 && H > 0) {
    // The smaller ratio wins, so the whole sheet fits. With w = 1020, h = 520, m = 10 and a sheet
    // of 1000 by 1000 at the origin, the ratios are 1 and 0.5, so s = 0.5. The view then runs from
    // -20 to 2020 in x and from -20 to 1020 in y, the spare width lying on the right.
    const double s = std::min((w - 2 * m) / W, (h - 2 * m) / H);
    dessin.Xmin_ref = x0 - m / s;
    dessin.Ymin_ref = y0 - m / s;
    dessin.Xmax_ref = dessin.Xmin_ref + w / s;
    dessin.Ymax_ref = dessin.Ymin_ref + h / s;
    dessin.Echelle_ref = s;
    dessin.Vue_initiale();
  }
  Menu->Changer(d.Lire_case(2) ? TMenu_geometrie::construction : TMenu_geometrie::edition);
  Redessiner_tout();
  Actualiser_commandes();
}

void TFenetre_dao::Ouvrir() {
  // The geometry in hand stays until a file has been read in its place: a
  // cancelled dialog or a refused file leaves it on screen.
  if (!Accepter_remplacement()) return;
  std::string choisi;
  Dialogue_ouvrir("GEO", choisi);
  if (!choisi.empty()) Ouvrir_geo(choisi);
}

void TFenetre_dao::Bibliotheque() {
  if (!Fermer_geometrie()) return;
  Vider_geometrie();
  Choisir_mode(65);
  {
    // The inner block destroys the dialog before the geometry it may have filled is rebuilt and
    // drawn.
    TBibliotheque_formes bibliotheque(this, false);
    bibliotheque.Executer();
  }
  // Leaving the library without a shape keeps the empty document, its menu in the empty state and
  // no modification mark.
  if (Geometrie->points->nombre > 0) {
    Menu->Changer(TMenu_geometrie::edition);
    Reconstruire(true);
    Document_modifie();
  }
  Redessiner_tout();
}

void TFenetre_dao::Importer(std::int32_t commande) {
  TImporter_dessin_dao importeur;
  // A false result leaves the mode, title and menu as they are.
  if (!importeur.Importer(*this, commande)) return;
  Choisir_mode(65);
  Afficher_titre(Message_numero(682) + (Nom_fichier.empty() ? std::string() : " - " + Nom_de_fichier(Nom_fichier)));
  if (Geometrie->points->nombre > 0) {
    Menu->Changer(TMenu_geometrie::edition);
    Redessiner_tout();
    // Imported geometry counts as modified, so closing it will offer to save.
    Document_modifie();
  }
}

// Goes back from the mesh to the geometry, and the mesh is lost: it has to be made again. The
// geometry itself is untouched, so nothing is asked.
void TFenetre_dao::Retour_geometrie() {
  Masquer_enfants();
  Geometrie->annotations = true;
  Maillage->Vider();
  Menu->Changer(TMenu_geometrie::edition);
  Choisir_mode(65);
  Redessiner_tout();
}

void TFenetre_dao::Montrer_palette(std::int32_t k) {
  const std::int32_t etat = Etat_menu();
  // Opening a drawing palette from either meshing state discards the mesh, as the geometry is
  // about to change under it. Retour_geometrie hides the child windows itself, so the other branch
  // does only that.
  if (etat == TMenu_geometrie::maillage_libre || etat == TMenu_geometrie::maillage_blocs) Retour_geometrie();
  else Masquer_enfants();
  if (Palettes[k]) Palettes[k]->Montrer_et_activer();
}

// ---------------------------------------------------------------- commands

void TFenetre_dao::Configurer_dessin() {
  TDialogue_standard d(this, Message_numero(123));
  d.Ajouter_case(Message_numero(1867), Geometrie->montrer_points);
  d.Ajouter_case(Message_numero(1771), Maillage_blocs);
  if (!d.Executer()) return;
  Geometrie->montrer_points = d.Lire_case(1);
  Maillage_blocs = d.Lire_case(2);
  // Until the next rebuild of the menu, block meshing shows only when
  // offered.
  TMenu::Supprimer(Menu->handle, 437);
  // The item was removed just above, whatever its state, so confirming the dialog twice does not
  // put it in the menu twice.
  if (Maillage_blocs) InsertMenuA(Menu->handle, 5, MF_BYPOSITION | MF_STRING, 437, Message_numero(1773).c_str());
  Actualiser_commandes();
  Redessiner_tout();
  TFichier_ini ini(Fichier_ini_donnees());
  ini.Ecrire_entier("dessin", "points_visibles", Geometrie->montrer_points ? 1 : 0);
  ini.Ecrire_entier("maillage", "blocs", Maillage_blocs ? 1 : 0);
}

void TFenetre_dao::Afficher_limites() {
  auto ligne = [](std::int32_t n, std::int32_t m) {
    std::string t = Entier_en_texte(n, 3);
    // Pads to 9 characters to align the labels; the max keeps resize from cutting a longer number.
    t.resize(std::max<std::size_t>(t.size(), 9), ' ');
    return t + " " + Message_numero(m);
  };
  // These figures are display text only; nothing in this method enforces them.
  const std::string texte = ligne(1500, 345) + "\n" + ligne(1500, 805) + "\n" + ligne(7000, 792);
  MessageBoxA(handle, texte.c_str(), Message_numero(456).c_str(), MB_OK | MB_ICONINFORMATION);
}

// The coordinates come in model units and are divided by the length factor for display; without
// Unites the factor is 1 and the unit name is empty. With a factor of 10, the points (0, 0) and
// (30, 40) give d = 5. The angle is that of the direction from the first point to the second, in
// degrees, so swapping the points changes it.
std::string TFenetre_dao::Texte_mesure(double x1, double y1, double x2, double y2) {
  const double f = Unites ? Unites->Facteur_longueur() : 1;
  const std::string u = Unites ? Unites->Nom_longueur() : std::string();
  auto r = [f](double v) { return Format_reel_compact(10, 3, v / f); };
  const double a = Degres(Angle_polaire(x2 - x1, y2 - y1));
  return "Po = ( " + r(x1) + " , " + r(y1) + " " + u + " )  Pe = ( " + r(x2) + " , " + r(y2) + " " + u +
         " )  d = " + r(Distance(x1, y1, x2, y2)) + " " + u + " -  " + Message_numero(1203) + " = " +
         Format_reel_compact(6, 2, a) + " \xB0      ";
}

void TFenetre_dao::Mesurer() {
  for (;;) {
    Invite = Couper(Message_numero(736), 100);
    double x1, y1, x2, y2;
    // Measuring goes on pair after pair until the pointing is given up or both points fall within
    // 1e-6 of each other, in model units. Pointing twice at one place is thus a way out.
    if (!Pointer_deux_points(x1, y1, x2, y2) || Distance(x1, y1, x2, y2) < 1e-6) break;
    Ecrire_message(Texte_mesure(x1, y1, x2, y2));
  }
  Invite.clear();
  if (Barre_d_etat) Barre_d_etat->Effacer();
}

void TFenetre_dao::Cadrer_vue() {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Ecrire_message(Message_numero(5600));
  Pointer_rectangle(x1, y1, x2, y2);
  // Tested right after the pointing, so that the corners of an abandoned rectangle do not reach
  // Cadrer.
  if (Erreur_globale) return;
  TFenetre_dessin& d = *Dessin;
  d.Cadrer(x1, y1, x2, y2);
  // The reference view is copied from the drawing after Cadrer, not from the corners pointed, so
  // it agrees with the view and scale really obtained. Enregistrer and Accepter_remplacement pass
  // the reference view on when they write the geometry.
  d.Xmin_ref = d.Xmin;
  d.Xmax_ref = d.Xmax;
  d.Ymin_ref = d.Ymin;
  d.Ymax_ref = d.Ymax;
  d.Echelle_ref = d.Echelle;
  Redessiner_tout();
}

// Works in three steps whose order matters: the curves are first treated at their intersections,
// then those reaching outside the view are removed, and the geometry is rebuilt last from what
// remains.
void TFenetre_dao::Decouper_vue() {
  TCourbes& courbes = *Geometrie->courbes;
  if (courbes.Nombre_segments() == 0) {
    Menu->Changer(TMenu_geometrie::edition);
    return;
  }
  // Both bounds are read again at each turn, so curves that a call adds to the list are compared
  // in their turn.
  for (std::int32_t i = 1; i <= courbes.nombre; ++i)
    for (std::int32_t j = i + 1; j <= courbes.nombre; ++j) Intersections_courbes(i, j);
  // Runs from the last curve to the first, so a removal cannot shift the numbers of the curves
  // still to be looked at.
  for (std::int32_t i = courbes.nombre; i >= 1; --i) {
    double x1, y1, x2, y2;
    courbes.Courbe(i)->Extremites(x1, y1, x2, y2);
    // A curve stays only if both its ends give region code 0; one end outside is enough to remove
    // it. Just the ends are tested, so an arc that bulges out of the view between them is kept.
    if (Dessin->Code_region(x1, y1) != 0 || Dessin->Code_region(x2, y2) != 0) courbes.Supprimer(i);
  }
  Reconstruire(true);
  Menu->Changer(TMenu_geometrie::edition);
  // When no curve is left the document is marked as saved, so the user is not asked to keep an
  // empty drawing.
  if (courbes.nombre > 0) Document_modifie();
  else Marquer_enregistre();
  Redessiner_tout();
}

// Keeps to one Jacobian window at a time: an existing one is closed before an element is pointed
// and the new one created. If the old window refuses to close, the command stops there.
void TFenetre_dao::Ouvrir_jacobien() {
  if (Maillage->elements->nombre == 0) return;
  if (HWND h = FindWindowA("kelm_vx_6.15_jacobien", nullptr)) {
    TWindowsObject* w = Application_courante ? Application_courante->fenetres->Chercher_hwnd(h) : nullptr;
    if (w && !w->Peut_fermer()) return;
    // A window known to the application is released through its object; a handle without an object
    // can only be destroyed directly.
    if (w) w->Liberer();
    else DestroyWindow(h);
    // Cleared before the element is pointed, because the old window is already gone even if the
    // user then gives up.
    Fenetre_jacobien = nullptr;
  }
  Invite = Couper(Message_numero(708), 100);
  const std::int32_t e = Maillage->elements->Designer_element(*this);
  Invite.clear();
  if (e == 0) return;
  auto* j = new TFenetre_jacobien(this, e);
  if (!Application_courante || !Application_courante->Creer_fenetre(j) || !j->handle) {
    Avertir(Message_numero(241));
    return;
  }
  // Recorded only after the creation has succeeded, so a failure leaves the pointer null.
  Fenetre_jacobien = j;
}

void TFenetre_dao::Editer_rapport() {
  TEditions_maillage rapport(this);
  // Lent for this call only. It is taken afresh for each report because Vider_geometrie replaces
  // the object.
  rapport.Frontiere = Frontiere.get();
  rapport.Editer();
}

// The command identifier is in the low word of WParam, as Windows sends it. A command missing from
// this table is offered to Executer_maillage, and goes to the base class only if that declines it.
void TFenetre_dao::Executer_commande(TMessage_fenetre& message) {
  const std::int32_t commande = LOWORD(message.WParam);
  switch (commande) {
    case cmd_a_propos: A_propos(); break;
    case cmd_dao_bibliotheque_formes: Bibliotheque(); break;
    case cmd_dao_limites: Afficher_limites(); break;
    case cmd_aide_contextuelle: Aide_contextuelle(); break;
    case cmd_dao_supprimer_segments: Supprimer_courbes(1); break;
    case cmd_dao_reconstruire:
      Reconstruire(true);
      Redessiner_tout();
      break;
    case cmd_dao_mesurer: Mesurer(); break;
    case cmd_dao_vue_rectangle: Cadrer_vue(); break;
    case cmd_dao_transformations:
      Masquer_enfants();
      Transformations->Montrer_et_activer();
      break;
    case cmd_aide_elasticite: Appeler_aide(this, Fichier_aide_elasticite(), HELP_CONTEXT, 10); break;
    case cmd_dao_palette_styles:
    case cmd_dao_style_trait:
      Masquer_enfants();
      if (Palettes[6]) Palettes[6]->Montrer_et_activer();
      break;
    case cmd_dao_basculer_contour: Basculer_contour(); break;
    case cmd_fermer: Fermer(); break;
    case cmd_enregistrer: Enregistrer(); break;
    case cmd_ouvrir: Ouvrir(); break;
    case cmd_nouveau: Nouvelle_geometrie(); break;
    case cmd_rapport: Editer_rapport(); break;
    case cmd_dao_exporter_femap: Exporter_neu(); break;
    case cmd_dao_importer_iges:
    case cmd_dao_importer_dxf:
    case cmd_dao_importer_iges_unix: Importer(commande); break;
    case cmd_dao_fermer_vers_cadre:
      // The other module opens only if the geometry was really closed. Nom_fichier can still be
      // read here because Fermer_geometrie does not clear it.
      if (Fermer_geometrie() && Proprietaire) Proprietaire->Ouvrir_module(208, Nom_fichier);
      break;
    case cmd_dao_retour_geometrie: Retour_geometrie(); break;
    case cmd_dao_palette_points: Montrer_palette(2); break;
    case cmd_dao_palette_segments: Montrer_palette(0); break;
    case cmd_dao_palette_droites: Montrer_palette(3); break;
    case cmd_dao_palette_arcs: Montrer_palette(1); break;
    case cmd_dao_palette_cercles: Montrer_palette(4); break;
    case cmd_dao_palette_raccordements: Montrer_palette(5); break;
    case cmd_dao_accrochage:
      // The legend flag is the snapping state the legend shows.
      Geometrie->legende = !Geometrie->legende;
      Actualiser_commandes();
      Redessiner_tout();
      break;
    case cmd_dao_droite_verticale: Droite_inclinee(2); break;
    case cmd_dao_droite_horizontale: Droite_inclinee(1); break;
    case cmd_dao_decouper_vue: Decouper_vue(); break;
    case cmd_dao_sens_frontieres:
      // The boundaries are built again first, so the directions drawn match the curves as they
      // stand now; nothing is drawn if that fails or finds none.
      if (Geometrie->frontieres->Construire() && Geometrie->frontieres->nombre > 0)
        Geometrie->frontieres->Dessiner_sens(*Dessin);
      break;
    case cmd_dao_parametres_affichage: Configurer_dessin(); break;
    case cmd_dao_dessiner_points:
      // Draws over the present picture without a full redraw and without changing montrer_points.
      if (Dessin->handle) Geometrie->points->Dessiner(*Dessin, nullptr);
      break;
    case cmd_vue_carte_jacobiens:
    case cmd_vue_carte_noeuds_milieux:
    case cmd_vue_carte_qualite: Choisir_mode_commande(commande); break;
    case cmd_dao_vue_limites_zones:
      Mode_frontiere();
      Redessiner_tout();
      break;
    case cmd_dao_vue_noeuds_contour:
      // Set before the mode is chosen, and it stays in the parameters after this view is left.
      Geometrie->parametres->type_element = 10;
      Choisir_mode(mode_dao_contour_noeuds);
      Redessiner_tout();
      break;
    case cmd_dao_points_a_mailler:
      // Unlike the view commands above, this one and the next mark the document as modified, even
      // if the user ends up placing or removing nothing.
      Geometrie->points->Placer_noeuds_isoles(*this);
      Document_modifie();
      break;
    case cmd_dao_retirer_points_a_mailler:
      Geometrie->points->Retirer_noeuds_isoles(*this);
      Document_modifie();
      break;
    case cmd_dao_carte_jacobiens: Ouvrir_jacobien(); break;
    default:
      if (!Executer_maillage(commande)) TFenetre_iddao::Executer_commande(message);
      break;
  }
}
