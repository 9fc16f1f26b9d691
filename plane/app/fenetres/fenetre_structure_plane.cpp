// The shared commands of the plane module windows.

#include "plane/app/fenetres/fenetre_structure_plane.h"

#include "foundation/application.h"
#include "foundation/controles.h"
#include "foundation/dialogue_standard.h"
#include "foundation/menus.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"
#include "model/maillage/contours_maillage.h"
#include "model/maillage/coupe_maillage.h"
#include "model/structure/dialogue_combinaisons.h"
#include "model/maillage/grandeur_elements.h"
#include "model/structure/materiaux.h"
#include "model/structure/symetries.h"
#include "plane/app/fenetres/dessin_structure_plane.h"
#include "plane/app/fenetres/fenetre_coupe.h"
#include "plane/app/fenetres/fenetre_mohr.h"
#include "plane/app/fenetres/menu_masses.h"
#include "plane/app/fenetres/palettes_resultats.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "shell/fenetre_dessin.h"
#include "shell/placement_fenetres.h"
#include "plane/app/commandes_elasticite.h"

#include <algorithm>
#include <iterator>

namespace {

// The cut of the module window's drawing, looked up anew at each use: the
// cut window outlives neither the drawing's cut nor, possibly, the window.
TCoupe* Coupe_du_module() {
  if (Application_courante == nullptr) return nullptr;
  auto* f = dynamic_cast<TFenetre_structure_plane*>(
      Application_courante->Fenetre_de_type(TFenetre_structure_plane::genre_module));
  TDessin_structure_plane* d = f != nullptr ? f->Dessin_plan() : nullptr;
  // A change of mode leaves the cut in place until the next paint drops it. Testing the mode as
  // well refuses it during that interval.
  return d != nullptr && d->Mode == 25 ? d->Coupe.get() : nullptr;
}

}  // namespace

// Structure is built in the initialiser list because the mass palette created in the body receives
// a pointer to its Masses. Without graphics tools the window falls back to 640 by 480.
TFenetre_structure_plane::TFenetre_structure_plane(TWindowsObject* parent, const std::string& titre)
    : TFenetre_principale(parent, titre, Outils_graphiques ? Outils_graphiques->largeur_pixels : 640,
                          Outils_graphiques ? Outils_graphiques->hauteur_utile : 480),
      Structure(std::make_unique<TStructure_plane>()) {
  Vues_permises = true;
  genre = genre_module;
  Menu_epaisseurs = new TMenu_attributs_elements(this, TMenu_attributs_elements::epaisseurs);
  Menu_materiaux = new TMenu_attributs_elements(this, TMenu_attributs_elements::materiaux);
  Menu_masses = new TMenu_masses_elements_finis(this, Structure->Masses.get());
  Parametres_dessin_plan = std::make_unique<TParametres_dessin_elements_finis>();
}

TFenetre_structure_plane::~TFenetre_structure_plane() {
  // The palette may outlive this window in the application's list.
  if (Outils_resultats != nullptr) Outils_resultats->Proprietaire = nullptr;
}

// The palettes' windows are created after this one, which they have as parent object. The result
// is that of the main window alone.
bool TFenetre_structure_plane::Apres_creation() {
  const bool ok = TFenetre_principale::Apres_creation();
  Menu_epaisseurs->Creer_fenetre();
  Menu_materiaux->Creer_fenetre();
  return ok;
}

// Takes the two attribute palettes down before the window they were created under.
void TFenetre_structure_plane::Detruire_fenetre() {
  for (TMenu_attributs_elements* m : {Menu_epaisseurs, Menu_materiaux})
    if (m != nullptr) m->Detruire_fenetre();
  TFenetre_principale::Detruire_fenetre();
}

HICON TFenetre_structure_plane::Icone() const { return LoadIconA(Instance_programme(), "isoval"); }

// Mode 10 takes precedence over the problem type: with type 4 it gives 140, where the other modes
// give 200.
std::uint32_t TFenetre_structure_plane::Contexte_aide() const {
  if (Dessin != nullptr && Dessin->Mode == 10) return 140;
  const std::int32_t t = Structure->Type_de_probleme;
  if (t >= 1 && t <= 3) return 190;
  if (t == 4) return 200;
  if (t == 5 || t == 6) return 220;
  return 400;
}

void TFenetre_structure_plane::Aide_contextuelle() { Aide(Fichier_aide_programme(), Contexte_aide()); }

// Null when there is no drawing or when it is of another class, so callers must test the result.
TDessin_structure_plane* TFenetre_structure_plane::Dessin_plan() const {
  return dynamic_cast<TDessin_structure_plane*>(Dessin);
}

// Called once a model has been read. The nodes and elements are renumbered before the outline is
// built from them, and the scale is set before the mode changes.
void TFenetre_structure_plane::Installer_modele_lu() {
  // Redrawing paints at once: the outline must be the model's first.
  Structure->Renumeroter();
  Structure->contours->Construire();
  if (Dessin != nullptr) {
    Dessin->Echelle_initiale();
    Dessin->Changer_mode(1);
  }
  Redessiner_tout();
}

bool TFenetre_structure_plane::Code_isovaleur(std::int32_t c) { return Commande_grandeur(c); }

void TFenetre_structure_plane::Executer_commande(TMessage_fenetre& message) { Commande(message); }

// The quantity codes are tested ahead of the switch and all lead to Montrer_isovaleurs. A number
// known to neither goes to the base window.
void TFenetre_structure_plane::Commande(TMessage_fenetre& message) {
  const std::int32_t c = Numero_commande(message);
  if (Code_isovaleur(c)) {
    Montrer_isovaleurs(c);
    return;
  }
  switch (c) {
    case cmd_aide_contextuelle: Aide_contextuelle(); break;
    case cmd_page_locale: Ouvrir_page_locale(); break;
    case cmd_aide_elasticite: Aide_elasticite(); break;
    case cmd_chercher_noeud: Structure->Trouver_noeud(*this); break;
    case cmd_chercher_element: Structure->Trouver_element(*this); break;
    case cmd_parametres_calcul: Parametres_calcul(); break;
    case cmd_palette_resultats:
      if (Outils_resultats != nullptr) Outils_resultats->Montrer_et_activer();
      break;
    case cmd_configurer_affichage: Parametres_dessin(); break;
    case cmd_epaisseurs: Palette_epaisseurs(); break;
    case cmd_combinaisons: Combinaisons(); break;
    case cmd_masses: Palette_masses(); break;
    case cmd_ajouter_repere_local: Structure->reperes->Designer_noeuds(*Structure, *this); break;
    case cmd_supprimer_reperes_locaux: Structure->reperes->Supprimer_aux_noeuds(*Structure, *this); break;
    case cmd_materiaux: Palette_materiaux(); break;
    case cmd_deformee_echelle_reelle:
      if (Dessin != nullptr) Dessin->Changer_mode(90);
      break;
    case cmd_vue_materiaux: Choisir_mode(mode_materiaux); break;
    case cmd_vue_epaisseurs: Choisir_mode(mode_epaisseurs); break;
    case cmd_deformee: Montrer_deformee(); break;
    // These three choose how a quantity is drawn, not which one; the quantity comes from the
    // pop-up shown next.
    case cmd_isovaleurs:
    case cmd_valeurs_en_traits:
    case cmd_isovaleurs_sur_deformee: Choisir_representation(c); break;
    case cmd_energie_deformation: Choisir_mode(mode_energie_deformation); break;
    case cmd_energie_cinetique: Choisir_mode(mode_energie_cinetique); break;
    case cmd_symetrie_xzs: Basculer_symetrie(42); break;
    case cmd_symetrie_xys: Basculer_symetrie(41); break;
    case cmd_journal_calcul: Ouvrir_journal_calcul(); break;
    case cmd_animation_mode: Montrer_modes_propres(); break;
    case cmd_contraintes_principales: Choisir_mode(mode_contraintes_principales); break;
    case cmd_coupe_droite:
    case cmd_coupe_frontiere: Tracer_coupe(c); break;
    case cmd_cercle_mohr: Ouvrir_cercle_mohr(); break;
    default: TFenetre_principale::Executer_commande(message); break;
  }
}

// Places a symmetry plane through a picked node: for a node at (2, 3), code 42 takes 3, code 43
// takes 2 and any other code 0. A pick that returns no node changes nothing.
void TFenetre_structure_plane::Designer_plan_symetrie(std::int32_t code) {
  Invite = Message_numero(8914);
  const std::int32_t n = Structure->noeuds->Designer(*this);
  if (n < 1) return;
  const TNoeud* p = Structure->noeuds->Noeud(n);
  const double c = code == 42 ? p->y : (code == 43 ? p->x : 0.0);
  Structure->Symetries->Fixer(code, n, c);
  if (Dessin != nullptr) Dessin->Mettre_a_jour();
  Document_modifie();
}

// An inactive plane returns early, so the model is not marked modified for nothing, which would
// cost it its static results at the next run.
void TFenetre_structure_plane::Supprimer_symetrie(std::int32_t code) {
  if (!Structure->Symetries->Active(code)) return;
  Structure->Symetries->Supprimer(code);
  Document_modifie();
  if (Dessin != nullptr) Dessin->Mettre_a_jour();
}

// Unlike Designer_plan_symetrie it asks for no node: switching on places the plane at coordinate 0
// with node 1. Both branches change the model, hence the unconditional mark.
void TFenetre_structure_plane::Basculer_symetrie(std::int32_t code) {
  TSymetries& S = *Structure->Symetries;
  if (S.Active(code)) S.Supprimer(code);
  else S.Fixer(code, 1, 0);
  Document_modifie();
  if (Dessin != nullptr) Dessin->Mettre_a_jour();
}

// Returns true when the dialog is confirmed, even with nothing changed, and false when it is
// cancelled, the settings then being untouched.
bool TFenetre_structure_plane::Parametres_modes_propres() {
  TParametres_analyse_modale& p = *Structure->Parametres_modaux;
  TDialogue_standard d(this, Message_numero(827));
  d.Ajouter_entier(Message_numero(821), p.Nombre, 3, 0, 50);
  d.Ajouter_reel(Message_numero(74), p.Precision, 10, 6, 1e-5, 0.1);
  d.Ajouter_case(Message_numero(824), p.Energie);
  d.Ajouter_choix(Message_numero(1255) + Separateur + Message_numero(1502) + Separateur + Message_numero(1503),
                  p.Methode == 1 ? 1 : 2);
  d.Ajouter_reel(Message_numero(822) + " [ Hz ]", p.Decalage, 10, -1, 0, 10000);
  if (!d.Executer()) return false;
  // A copy, since p refers to the structure's own settings and is overwritten just below.
  const TParametres_analyse_modale avant = p;
  // Fields are read back by their rank of insertion, from 1: adding or moving one above means
  // renumbering these calls.
  p.Nombre = d.Lire_entier(1);
  p.Precision = d.Lire_reel(2);
  p.Energie = d.Lire_case(3);
  // The kind stays as created: it picks the file block and the solver's study.
  p.Methode = d.Lire_choix(4) == 1 ? 1 : 2;
  p.Decalage = d.Lire_reel(5);
  // Marking the model modified makes the run save it again, and the save
  // erases the static results: unchanged settings keep them.
  if (p.Nombre != avant.Nombre || p.Precision != avant.Precision || p.Energie != avant.Energie ||
      p.Methode != avant.Methode || p.Decalage != avant.Decalage)
    Document_modifie();
  return true;
}

void TFenetre_structure_plane::Montrer_deformee() {
  // In the modes' state the same mode must still repaint.
  if (Etat_menu() == 15 && Dessin != nullptr) Dessin->Changer_mode(0);
  Choisir_mode(22);
}

// Passes through mode 0 for the same reason as Montrer_deformee.
void TFenetre_structure_plane::Montrer_modes_propres() {
  if (Etat_menu() == 15 && Dessin != nullptr) Dessin->Changer_mode(0);
  Choisir_mode(31);
}

// The command number is stored unchanged, so the three commands that lead here must keep the
// values 330, 331 and 332 that Representation uses. Nothing is drawn yet: a quantity chosen in the
// pop-up comes back as a command to Montrer_isovaleurs.
void TFenetre_structure_plane::Choisir_representation(std::int32_t code) {
  Masquer_enfants();
  if (TDessin_structure_plane* d = Dessin_plan()) d->Representation = code;
  Montrer_menu_resultats();
}

void TFenetre_structure_plane::Montrer_menu_resultats() {
  // There may be no results menu to show. When there is one, it is released as soon as Montrer
  // returns.
  if (std::unique_ptr<TMenu_popup> m = Structure->Menu_resultats(*this)) m->Montrer();
}

void TFenetre_structure_plane::Montrer_isovaleurs(std::int32_t code) {
  TGrandeur_elements& E = *Structure->grandeurs;
  E.code_grandeur = code;
  // When the quantity is refused, the drawing keeps its present mode.
  if (!Structure->Resultats_nodaux->Graphe_coupe(E)) return;
  // Mode 0 comes first so that going from one quantity to another, both in mode 20, still counts
  // as a change of mode.
  if (Dessin != nullptr) Dessin->Changer_mode(0);
  Choisir_mode(20);
}

// Drops the old cut, creates the plot window hidden, has the new cut defined, hands it to the
// drawing, then shows the window. An empty cut stops before the drawing changes mode.
void TFenetre_structure_plane::Tracer_coupe(std::int32_t commande) {
  TDessin_structure_plane* d = Dessin_plan();
  // From here Coupe_du_module returns null, so a cut window already open keeps its last curve
  // instead of reading a freed cut.
  if (d != nullptr) d->Coupe.reset();
  Masquer_enfants();
  if (Application_courante == nullptr ||
      Application_courante->Fenetre_de_type(TFenetre_coupe_elements_finis::genre_coupe))
    return;
  // The cut window's menu bar takes the pop-up's handle and destroys it.
  std::unique_ptr<TMenu> menu;
  if (std::unique_ptr<TMenu_popup> popup = Structure->Menu_resultats(*this)) {
    menu = std::make_unique<TMenu>(this, 0);
    // A swap rather than a copy: the pop-up object goes out of scope at the end of this block with
    // the new menu's handle, and the one holding the entries survives in menu.
    std::swap(menu->handle, popup->handle);
    menu->etat = TMenu::etat_surgissant;
  }
  // The window receives the function, not a cut: none exists yet, and a stored pointer would
  // dangle once the drawing dropped it.
  auto* fenetre = new TFenetre_coupe_elements_finis(this, Structure.get(), Coupe_du_module, std::move(menu));
  Application_courante->Creer_fenetre(fenetre);
  std::unique_ptr<TCoupe> coupe =
      commande == cmd_coupe_frontiere ? Structure->Coupe_contour(*this) : Structure->Coupe_droite(*this);
  if (!coupe || coupe->nombre == 0 || d == nullptr) return;
  if (Barre_d_etat != nullptr)
    Barre_d_etat->Ecrire_premiere(Message_formate(8915, Entier_en_texte_court(coupe->nombre)));
  // The drawing must own the cut before mode 25 is chosen, as that is the mode which draws it.
  d->Coupe = std::move(coupe);
  Choisir_mode(25);
  fenetre->Courbe->Invalider();
  fenetre->Montrer(SW_SHOWNORMAL);
}

// A single Mohr window at a time. It is created after the pick, so giving up the pick leaves no
// window behind.
void TFenetre_structure_plane::Ouvrir_cercle_mohr() {
  Masquer_enfants();
  if (Application_courante == nullptr || Application_courante->Fenetre_de_type(TFenetre_mohr::genre_mohr)) return;
  Choisir_mode(15);
  const std::int32_t n = Structure->noeuds->Designer(*this);
  if (n < 1) return;
  auto* mohr = new TFenetre_mohr(this, n, Structure.get());
  Application_courante->Creer_fenetre(mohr);
  mohr->Montrer(SW_SHOWNORMAL);
}

// The suffix is added to the whole name, whose own extension stays: "plate.x" gives "plate.x.res".
void TFenetre_structure_plane::Ouvrir_journal_calcul() { Ouvrir_dans_editeur(Nom_fichier + ".res"); }

// ---------------------------------------------------------------- palettes and attributes

TMenu_attributs_elements* TFenetre_structure_plane::Palette_du_genre(std::int32_t g) const {
  // Any kind other than epaisseurs gets the materials palette, the same split as in
  // Donner_attribut.
  return g == TMenu_attributs_elements::epaisseurs ? Menu_epaisseurs : Menu_materiaux;
}

namespace {

void Donner_attribut(TElement_maille& e, std::int32_t genre, std::int32_t valeur) {
  // The attribute is stored in one byte, so the value must lie between 0 and 255; 300 would be
  // kept as 44.
  const auto v = static_cast<std::uint8_t>(valeur);
  if (genre == TMenu_attributs_elements::epaisseurs) e.attribut_epaisseur = v;
  else e.attribut_materiau = v;
}

}  // namespace

// Gives the palette's current attribute to one picked element after another, until a pick fails or
// is abandoned. The value is read once, before the first pick, and serves for the whole series.
void TFenetre_structure_plane::Attribuer_elements(std::int32_t genre) {
  const std::int32_t valeur = Palette_du_genre(genre)->Attribut;
  TElements& E = *Structure->elements;
  for (;;) {
    Invite = Message_numero(708);
    const std::int32_t i = E.Designer_element(*this);
    if (Erreur_globale || i < 1) break;
    Donner_attribut(*E.Element(i), genre, valeur);
    if (Dessin != nullptr) E.Element(i)->Dessiner_attribut(*Dessin, nullptr, genre);
    Document_modifie();
  }
}

// Each pick designates a zone through one of its elements, and every element with the same zone
// number receives the attribute.
void TFenetre_structure_plane::Attribuer_zone(std::int32_t genre) {
  const std::int32_t valeur = Palette_du_genre(genre)->Attribut;
  TElements& E = *Structure->elements;
  for (;;) {
    Invite = Message_numero(708);
    const std::int32_t i = E.Designer_element(*this);
    if (Erreur_globale || i < 1) break;
    const std::uint8_t zone = E.Element(i)->zone;
    // Elements are numbered from 1 to nombre inclusive.
    for (std::int32_t k = 1; k <= E.nombre; ++k) {
      if (E.Element(k)->zone != zone) continue;
      Donner_attribut(*E.Element(k), genre, valeur);
      if (Dessin != nullptr) E.Element(k)->Dessiner_attribut(*Dessin, nullptr, genre);
    }
    Document_modifie();
  }
}

// No pick here: the whole mesh gets the attribute, and the model is marked modified once, after
// the loop.
void TFenetre_structure_plane::Attribuer_tous(std::int32_t genre) {
  const std::int32_t valeur = Palette_du_genre(genre)->Attribut;
  TElements& E = *Structure->elements;
  for (std::int32_t k = 1; k <= E.nombre; ++k) {
    Donner_attribut(*E.Element(k), genre, valeur);
    if (Dessin != nullptr) E.Element(k)->Dessiner_attribut(*Dessin, nullptr, genre);
  }
  Document_modifie();
}

// Finds the element whose attribute is to be edited. With un_seul the mesh has at most one value,
// so element 1 stands for all and the user is not asked. A result below 1 tells the caller to give
// up.
std::int32_t TFenetre_structure_plane::Element_a_modifier(std::int32_t mode, bool un_seul) {
  if (Structure->elements->nombre == 0) return 0;
  if (un_seul) return 1;
  Choisir_mode(mode);
  Invite = Message_numero(708);
  const std::int32_t i = Structure->elements->Designer_element(*this);
  return Erreur_globale ? 0 : i;
}

// Edits the thickness entry the element refers to, not the element: every element with the same
// attribute changes with it.
void TFenetre_structure_plane::Modifier_epaisseur() {
  const std::int32_t i = Element_a_modifier(11, Structure->Nombre_d_epaisseurs() <= 1);
  if (i < 1) return;
  const std::int32_t k = Structure->elements->Element(i)->attribut_epaisseur;
  // Keeps the index within the entries 0 to 20 that may be edited.
  if (k < 0 || k > 20) return;
  TDialogue_standard d(this, std::string());
  const double f = Unites->Facteur_longueur();
  // Shown in the display unit and converted back on return: with a factor of 0.01, 0.02 m appears
  // as 2, and typing 3 stores 0.03.
  const double montree = Structure->epaisseurs[k] / f;
  if (!d.Demander_reel(Message_numero(643) + " [" + Unites->Nom_longueur() + "]", montree, 1e-10, 1e30)) return;
  // The value confirmed as shown keeps the model, and its results, as saved.
  if (d.Reel() == montree) return;
  Structure->epaisseurs[k] = d.Reel() * f;
  Document_modifie();
}

// Edits the material shared by the elements with this attribute, either by choosing from the
// library or through the property dialog for the current problem type.
void TFenetre_structure_plane::Modifier_materiau(bool bibliotheque) {
  const std::int32_t i = Element_a_modifier(10, Structure->Nombre_de_materiaux() <= 1);
  if (i < 1) return;
  const std::int32_t m = Structure->elements->Element(i)->attribut_materiau;
  TMateriau* materiau = Structure->Materiaux->Materiau(m);
  if (materiau == nullptr) return;
  // A copy by value: the dialogs work on the entry materiau points to, and a reference would
  // compare it with itself.
  const TMateriau avant = *materiau;
  if (bibliotheque) Structure->Materiaux->Choisir_dans_bibliotheque(this, m);
  else Structure->Materiaux->Modifier(this, Structure->Type_de_probleme, m);
  // A dialog cancelled or confirmed unchanged keeps the results.
  if (materiau->nom != avant.nom ||
      !std::equal(std::begin(avant.propriete), std::end(avant.propriete), std::begin(materiau->propriete)))
    Document_modifie();
}

// The palette is shown last, after the call that deals with the child windows, which would
// otherwise act on it as well.
void TFenetre_structure_plane::Palette_epaisseurs() {
  Masquer_enfants();
  Choisir_mode(11);
  Montrer_a_sa_place(*Menu_epaisseurs);
}

void TFenetre_structure_plane::Palette_materiaux() {
  Masquer_enfants();
  Choisir_mode(10);
  Montrer_a_sa_place(*Menu_materiaux);
}

void TFenetre_structure_plane::Palette_masses() {
  Masquer_enfants();
  Choisir_mode(14);
  Menu_masses->Montrer_et_activer();
}

// ---------------------------------------------------------------- dialogs

void TFenetre_structure_plane::Parametres_calcul() {
  // The global object has the same name as this method; without the :: the name would mean the
  // method.
  if (::Parametres_calcul == nullptr) return;
  TParametres_calcul& p = *::Parametres_calcul;
  TDialogue_standard d(this, Message_numero(571));
  d.Ajouter_entier(Message_numero(1351) + Texte_intervalle(100, 200000), p.bloc_matrice, 10, 100, 200000);
  d.Ajouter_reel(Message_numero(1657) + p.Texte_bornes_pesanteur(), p.acceleration_pesanteur, 10, 2, 1, 200);
  if (!d.Executer()) return;
  // The fields are read by rank, as in Parametres_modes_propres. They go into the program's global
  // settings, not the model, so the document is not marked modified.
  p.bloc_matrice = d.Lire_entier(1);
  p.acceleration_pesanteur = d.Lire_reel(2);
  p.Ecrire();
}

void TFenetre_structure_plane::Parametres_dessin() {
  // The drawing is refreshed only if the dialog reports a change.
  if (Parametres_dessin_plan->Modifier(this) && Dessin != nullptr) Dessin->Rafraichir();
}

void TFenetre_structure_plane::Combinaisons() {
  // The dialog marks the model modified itself when it is confirmed; a
  // cancelled one leaves the model and its results as they were.
  auto* dialogue = new TDialogue_combinaisons(this, Structure.get());
  dialogue->Executer();
  dialogue->Liberer();
}

// Replaces the results palette by a new one of the requested kind; at most one is referenced at a
// time.
void TFenetre_structure_plane::Ouvrir_outils_resultats(std::int32_t g, std::int32_t genre_resultat) {
  if (Outils_resultats != nullptr) {
    // Closing a palette only hides it: the old one is freed instead.
    TFenetre_outils_resultats_elements_finis* ancienne = Outils_resultats;
    // The member is cleared before the old palette is freed, so code run while it goes away finds
    // no palette rather than a dying one.
    Outils_resultats = nullptr;
    ancienne->Liberer();
  }
  if (Application_courante == nullptr) return;
  auto* palette = new TFenetre_outils_resultats_elements_finis(this, g, genre_resultat);
  Outils_resultats = palette;
  // Creation can fail, or the member can change while it runs; the palette is shown only if it
  // exists and is still the current one.
  if (Application_courante->Creer_fenetre(palette) != nullptr && Outils_resultats == palette)
    palette->Montrer_et_activer();
}
