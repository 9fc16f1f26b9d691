// The cross-section window: creation and closing, the two entries, the
// abscissa, the mesh, the analysis and the storing of the properties.

#include "frame/modelling/fenetre_section_droite.h"

#include "frame/modelling/dessin_section_droite.h"
#include "frame/modelling/fenetre_ossature_principale.h"

#include "frame/engine/charges_sur_poutres.h"
#include "frame/engine/element_poutre.h"
#include "frame/engine/forces_elementaires.h"
#include "model/maillage/maillage.h"
#include "model/sections/maillage_frontiere.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/ossature/sections_poutres.h"
#include "numerics/analyse_section.h"
#include "numerics/delaunay.h"

#include "foundation/application.h"
#include "foundation/dialogue_standard.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"
#include "foundation/validateurs.h"
#include "frame/modelling/commandes_ossature.h"

#include <cmath>

namespace {

// Takes a section or a beam from the model, makes a turned copy of its outline, meshes it,
// analyses it and keeps the results. Afficher_poutre and Montrer_section set Numero_section,
// through which Section_modele finds the record, and then take the copy with Prendre_section.
// Calculer empties the mesh, so that Executer_analyse meshes again before it runs. etat decides
// the outcome: in the section state Stocker_proprietes writes the properties into the model's
// record, otherwise a torsion run writes the nodal results file. Section, Parametres, Frontiere
// and Maillage are shared by these steps, and a change to the first two makes the last two out of
// date.
std::int32_t Largeur_ecran() { return Outils_graphiques ? Outils_graphiques->largeur_pixels : 800; }
std::int32_t Hauteur_ecran() { return Outils_graphiques ? Outils_graphiques->hauteur_utile : 600; }

}  // namespace

// Replaces all three objects with new ones, freeing any they held. The 400 elements are only a
// starting value: both entries overwrite it with the number the section advises. type_element 11
// corresponds to the ticked box in Dialogue_maillage, 10 to the unticked one.
void Preparer_maillage_section(std::unique_ptr<TMaillage_frontiere>& frontiere, std::unique_ptr<TMaillage>& maillage,
                               std::unique_ptr<TParametres_du_maillage>& parametres) {
  frontiere = std::make_unique<TMaillage_frontiere>();
  maillage = std::make_unique<TMaillage>();
  maillage->Type_de_probleme = 11;
  parametres = std::make_unique<TParametres_du_maillage>();
  parametres->type_element = 11;
  parametres->lissage = 3;
  parametres->nombre_elements = 400;
  parametres->rapport = 1.2;
  parametres->limite_jacobien = 0.7;
}

TFenetre_section_droite::TFenetre_section_droite(TFenetre_ossature_principale* proprietaire_, std::int32_t etat_)
    : TFenetre_principale(proprietaire_, "", Largeur_ecran() - 2 * Hauteur_caractere(),
                          Hauteur_ecran() - 2 * Hauteur_caractere()),
      proprietaire(proprietaire_),
      etat(etat_) {
  auto* m = new TMenu_section_droite(this, etat_);
  // The raw pointer m names the menu whichever argument is evaluated first; a unique_ptr moved in
  // the same call would not.
  Attacher_menu(std::unique_ptr<Classkelm>(m), m->handle);
  Dessin_section = new TFenetre_dessin_section_droite(this);
  // The base class's pointer and the typed one name the same drawing window.
  Dessin = Dessin_section;
  Barre_d_etat = new TMessages_section_droite(this);
  // The bar exists in two states only and the results tools in the beam state only, so later code
  // tests these pointers before using them.
  if (etat_ == etat_section || etat_ == etat_poutre) Barre_haut = new TBarre_horizontale_section(this);
  if (etat_ == etat_poutre) Outils_resultats = new TFenetre_outils_resultats_section(this);
  genre = genre_section;
  if (proprietaire) proprietaire->Actualiser_commandes();
  // Must be done before the window is created: Apres_creation reads Parametres to fill the
  // element-count field.
  Preparer_maillage_section(Frontiere, Maillage, Parametres);
  Fichier_resultats_nodaux = Nom_fichier_temporaire(46);
}

TFenetre_section_droite::~TFenetre_section_droite() {
  Section.reset();
  Parametres.reset();
  Maillage.reset();
  Frontiere.reset();
  // Only the torsion run of a beam window writes the nodal results: a
  // section window computing beside it leaves that window's file alone.
  if (etat != etat_section) Effacer_fichier(Fichier_resultats_nodaux);
  // This window no longer carries genre_section while the owner refreshes its commands below.
  genre = 0;
  if (proprietaire) {
    // The owner can have opened another section window since; its reference is cleared only if it
    // is to this one. TFenetre_ossature_principale::Montrer_section relies on the null to put the
    // earlier window back.
    if (proprietaire->Fenetre_section == this) proprietaire->Fenetre_section = nullptr;
    proprietaire->Actualiser_commandes();
  }
  if (etat == etat_poutre && Application_courante) {
    if (TWindowsObject* r = Application_courante->Fenetre_de_type(genre_resultats_ossature)) r->Montrer_et_activer();
  }
}

bool TFenetre_section_droite::Apres_creation() {
  if (!TFenetre_principale::Apres_creation()) return false;
  Centrer();
  // Positions count from zero, so 3 is the fourth entry, Minimize in the standard system menu.
  if (HMENU systeme = GetSystemMenu(handle, FALSE)) DeleteMenu(systeme, 3, MF_BYPOSITION);
  RECT r{};
  // The fields are placed to the right of command 480's button; without the bar or that button
  // they are not made, and Edit_maillage and Curseur_abscisse have to be tested elsewhere.
  if (Barre_haut && Barre_haut->handle && Barre_haut->Rectangle_commande(480, r)) {
    // The controls stand over the bar as children of this window, which
    // hears their notifications; the bar would keep them to itself.
    POINT coin{r.right, r.top};
    // From the bar's client coordinates to this window's, since the controls are children of this
    // window.
    MapWindowPoints(Barre_haut->handle, handle, &coin, 1);
    const std::int32_t cw = Outils_graphiques ? Outils_graphiques->largeur_caractere_interface : 8;
    const std::int32_t fh = Outils_graphiques ? Outils_graphiques->hauteur_caractere_interface : 16;
    const std::string texte =
        Couper(Message_numero(792) + " [ 1.." + Entier_en_texte_court(maximum_elements) + " ]", 30);
    const auto L = static_cast<std::int32_t>(texte.size());
    const std::int32_t x = coin.x + 3 * cw;
    const std::int32_t y = coin.y + 1;
    auto* legende = new TStatic(this, 2000, texte, x, y, L * cw, fh + 1);
    legende->style |= SS_CENTER;
    // Centres the field of 8 characters under a caption of L: with L = 20 it starts 6 characters
    // in and ends at 14.
    const std::int32_t x2 = x + (L / 2 - 4) * cw;
    const std::int32_t y2 = coin.y + Hauteur_caractere() + 2;
    Edit_maillage = new TEdit_maillage(this, 2001, x2, y2, 8 * cw, fh + 2);
    Edit_maillage->Affecter_validateur(new TValidateur_entier(1, maximum_elements));
    legende->Creer_fenetre();
    Edit_maillage->Creer_fenetre();
    Edit_maillage->Ecrire_titre(Entier_en_texte_court(Parametres->nombre_elements));
    if (etat == etat_poutre) {
      // Starts the slider clear of the caption: with L = 20, x2 is 6 characters past x and x3
      // another 19, which is 5 beyond the caption's end.
      const std::int32_t x3 = x2 + (L / 2 + 9) * cw;
      auto* titre = new TStatic(this, 2002, Couper(Message_numero(1138), 30), x3, y, 30 * cw, fh + 1);
      titre->style |= SS_CENTER;
      titre->Creer_fenetre();
      Curseur_abscisse = new TTrackBar(this, 501, x3, y2, 30 * cw, 2 * fh);
      Curseur_abscisse->Creer_fenetre();
    }
  }
  if (Outils_resultats && Application_courante) {
    Application_courante->Creer_fenetre(Outils_resultats);
    Outils_resultats->Montrer_et_activer();
  }
  return true;
}

std::string TFenetre_section_droite::Texte_bulle(std::int32_t identifiant) const {
  switch (identifiant) {
    case cmd_section_tri3: return Message_numero(1776);
    case cmd_section_tri6: return Message_numero(1777);
    case cmd_rapport_caracteristiques: return Message_numero(414);
    default: return TFenetre_principale::Texte_bulle(identifiant);
  }
}

void TFenetre_section_droite::Aide_contextuelle() {
  const std::uint32_t contexte = etat == etat_section ? 400 : etat == etat_poutre ? 270 : 10;
  Aide(Fichier_aide_programme(), contexte);
}

// Returns the model's own record, not the turned copy in Section. Section numbers start at 1; a
// missing model, a missing list or a number out of range gives null.
TSection_poutre* TFenetre_section_droite::Section_modele() const {
  if (!Ossature_courante || !Ossature_courante->Sections) return nullptr;
  if (Numero_section < 1 || Numero_section > Ossature_courante->Sections->nombre) return nullptr;
  return Ossature_courante->Sections->Section(Numero_section);
}

bool TFenetre_section_droite::Resultats_nodaux_presents() const { return Fichier_existe(Fichier_resultats_nodaux); }

void TFenetre_section_droite::Vider_maillage() {
  Maillage->Vider();
  // Set again after emptying, so that the mesh has the same problem type as a new one from
  // Preparer_maillage_section.
  Maillage->Type_de_probleme = 11;
  if (auto* b = dynamic_cast<TMessages_section_droite*>(Barre_d_etat)) b->Actualiser();
}

void TFenetre_section_droite::Afficher_caption(std::int32_t n, std::int32_t message) {
  Ecrire_titre(Couper(Message_numero(message) + Entier_en_texte(n, 3), 30));
}

void TFenetre_section_droite::Prendre_section(TSection_droite& geometrie) {
  // The turn is applied to a copy, so the geometry passed in keeps its orientation. Results
  // computed on the copy are in turned axes and have to go through Convertir before they are
  // stored.
  Section = geometrie.Dupliquer();
  Section->Tourner_90();
  if (Dessin_section) Dessin_section->Echelle_initiale();
}

// ---------------------------------------------------------------- entries

void TFenetre_section_droite::Afficher_poutre(std::int32_t b) {
  // Results of an earlier beam are dropped first, so Resultats_nodaux_presents does not report
  // them for this one.
  Effacer_fichier(Fichier_resultats_nodaux);
  const TPoutre* p = Ossature_courante ? Ossature_courante->Poutres->Poutre(b) : nullptr;
  if (!p) {
    Fermer();
    return;
  }
  Numero_poutre = b;
  // The length has to be known before Fixer_abscisse, which keeps the abscissa within it.
  Longueur_poutre = p->Longueur();
  Fixer_abscisse(1e-6);
  Numero_section = p->Section;
  TSection_poutre* s = Section_modele();
  if (!s || !s->Geometrie || s->Geometrie->Nombre_lignes() == 0) {
    Fermer();
    return;
  }
  if (etat == etat_poutre) Afficher_caption(b, 777);
  else Afficher_caption(Numero_section, 1071);
  TSection_droite* g = s->Geometrie_en(0);
  if (!g) {
    Fermer();
    return;
  }
  Prendre_section(*g);
  Parametres->nombre_elements = Section->Nombre_elements_conseille();
  // A beam window uses half the advised number: 301 becomes 150. An advised 1 would become 0,
  // which the next line raises back to 1.
  if (etat == etat_poutre) Parametres->nombre_elements /= 2;
  if (Parametres->nombre_elements < 1) Parametres->nombre_elements = 1;
  if (Edit_maillage) Edit_maillage->Ecrire_titre(Entier_en_texte_court(Parametres->nombre_elements));
  // Outside the beam state only the outline is built and shown; nothing is meshed or computed
  // here.
  if (etat != etat_poutre) {
    Construire_frontiere();
    Choisir_mode(Frontiere->noeuds->nombre == 0 ? 65 : 35);
    Redessiner_tout();
  } else {
    Calculer();
    Lire_efforts();
  }
  Actualiser_commandes();
}

// Runs a whole computation and then closes: Calculer stores the properties when the window is in
// the section state. A section without geometry or lines closes the window at once.
void TFenetre_section_droite::Montrer_section(std::int32_t n) {
  Numero_section = n;
  TSection_poutre* s = Section_modele();
  if (!s || !s->Geometrie || s->Geometrie->Nombre_lignes() == 0) {
    Fermer();
    return;
  }
  Afficher_caption(n, 1071);
  Prendre_section(*s->Geometrie);
  Redessiner_tout();
  Parametres->nombre_elements = Section->Nombre_elements_conseille();
  if (Edit_maillage) Edit_maillage->Ecrire_titre(Entier_en_texte_court(Parametres->nombre_elements));
  Calculer();
  // Stays last: the window frees itself on closing, so no member may be used after this.
  Fermer();
}

// ---------------------------------------------------------------- abscissa

void TFenetre_section_droite::Fixer_abscisse(double x) {
  // Keeps the abscissa strictly inside the beam: with L = 5, an x of 0 becomes 5e-7 and an x of 5
  // becomes 4.9999995. A beam shorter than 1e-6 leaves no room for that, so the user is warned and
  // 1e-8 is used.
  const double L = Longueur_poutre;
  if (L >= 1e-6) {
    if (x < 1e-6) x = 5e-7;
    if (L - x < 1e-6) x = L - 5e-7;
  } else {
    Avertir(Message_numero(8951));
    x = 1e-8;
  }
  Abscisse = x;
}

void TFenetre_section_droite::Defilement_horizontal(TMessage_fenetre& message) {
  // For a scroll message sent by a control, LParam holds the control's handle; the window's own
  // scrolling goes to the base class.
  if (Curseur_abscisse && Curseur_abscisse->handle &&
      reinterpret_cast<HWND>(message.LParam) == Curseur_abscisse->handle) {
    const std::int32_t etendue = Curseur_abscisse->Etendue();
    // The product is formed first, in double, so the ratio is not cut to a whole number: length 6
    // and position 25 of 100 give 1.5.
    if (etendue > 0) Abscisse = Longueur_poutre * Curseur_abscisse->Position() / etendue;
    // The mesh belongs to the former abscissa. Moving the slider only discards it; the computation
    // waits for Actualiser_section.
    Vider_maillage();
    Actualiser_commandes();
    return;
  }
  TFenetre_principale::Defilement_horizontal(message);
}

void TFenetre_section_droite::Dialogue_abscisse() {
  // The dialog works in the user's length unit: values are divided by f on the way in and
  // multiplied by f on the way out. Without Unites the factor is 1 and the unit m.
  const double f = Unites ? Unites->Facteur_longueur() : 1.0;
  const std::string nom = Unites ? Unites->Nom_longueur() : "m";
  TDialogue_standard d(this, Message_numero(215) + " = " +
                                 Supprimer_blancs(Format_reel_compact(10, 3, Longueur_poutre / f)) + " " + nom);
  d.Ajouter_reel(Message_numero(961), Abscisse / f, 10, 3, 0, Longueur_poutre / f);
  if (!d.Executer()) return;
  Fixer_abscisse(d.Lire_reel(1) * f);
  // Brings the slider to the typed abscissa, the inverse of Defilement_horizontal: 1.5 on a length
  // of 6 with a range of 100 gives position 25.
  if (Curseur_abscisse && Curseur_abscisse->handle && Longueur_poutre > 0)
    Curseur_abscisse->Positionner(
        static_cast<std::int32_t>(std::lround(Curseur_abscisse->Etendue() * Abscisse / Longueur_poutre)));
  Actualiser_section();
}

// x is a fraction of the beam's length, not a distance: 0.5 is mid-span. The geometry returned is
// new, owned by the caller and not yet turned. Null means no record, or dimensions that give no
// outline.
std::unique_ptr<TSection_droite> TFenetre_section_droite::Section_variable_en(double x) const {
  TSection_poutre* s = Section_modele();
  if (!s) return nullptr;
  Dimensions_forme d{};
  s->Dimensions_en(x, d);
  auto g = std::make_unique<TSection_droite>();
  g->Definir(s->Logo, d);
  if (!g->Construire() || g->Nombre_lignes() == 0) return nullptr;
  g->Calculer_proprietes(true);
  return g;
}

void TFenetre_section_droite::Actualiser_section() {
  TSection_poutre* s = Section_modele();
  // Only a variable section changes its outline with the abscissa; otherwise the copy already held
  // is used again.
  if (etat == etat_poutre && s && s->Type_section == TSection_poutre::variable && Longueur_poutre > 0) {
    if (auto g = Section_variable_en(Abscisse / Longueur_poutre)) Prendre_section(*g);
  }
  Calculer();
  Lire_efforts();
  Actualiser_commandes();
}

void TFenetre_section_droite::Lire_efforts() {
  if (!Ossature_courante || Numero_poutre < 1) return;
  double R[18] = {};
  {
    TForces_elementaires store;
    store.Ouvrir_courant();
    // The inner block ends the store's life as soon as the 18 values are read, before the loads
    // are opened.
    store.Lire(Numero_poutre, R);
  }
  TCharges_sur_poutres toutes;
  toutes.Ouvrir_courant();
  const auto charges = toutes.Charges_de_poutre(Numero_poutre);
  TElement_poutre e;
  if (!e.Initialiser(Numero_poutre, Ossature_courante)) return;
  Vecteur_element F = {};
  for (int k = 0; k < 18; ++k) F[k] = R[k];
  // P[0] passes the abscissa in; P[1] to P[6] bring back the six forces at that point.
  double P[7] = {Abscisse};
  e.Efforts_en_un_point(F, *charges, P);
  Efforts = {P[1], P[2], P[3], P[4], P[5], P[6]};
  Actualiser_commandes();
}

// ---------------------------------------------------------------- mesh

void TFenetre_section_droite::Construire_frontiere() {
  Frontiere = std::make_unique<TMaillage_frontiere>();
  // Uses the parameters as they stand, so they must be set before the call. Without a section the
  // boundary stays empty.
  if (Section) Section->Construire_maillage_frontiere(*Parametres, *Frontiere);
}

void TFenetre_section_droite::Dialogue_maillage() {
  // Takes over a number typed in the bar, so that the dialog opens with it.
  if (Edit_maillage) Parametres->nombre_elements = Edit_maillage->Valeur(Parametres->nombre_elements);
  TDialogue_standard d(this, Message_numero(75));
  d.Ajouter_case(Message_formate(1726, "6"), Parametres->type_element == 11);
  d.Ajouter_entier(Message_numero(1761) + " [1.." + Entier_en_texte_court(maximum_elements) + "]",
                   Parametres->nombre_elements, 5, 1, maximum_elements);
  d.Ajouter_entier(Message_numero(1764) + " : [1..5] " + Message_numero(1487), Parametres->lissage, 3, 1, 5);
  d.Ajouter_reel(Message_numero(1737) + " [0.4..0.9]", Parametres->limite_jacobien, 6, 2, 0.4, 0.9);
  if (!d.Executer()) return;
  // Answers are read by the order in which the fields were added, from 1; a field inserted above
  // shifts the numbers below it.
  Parametres->type_element = d.Lire_case(1) ? 11 : 10;
  Parametres->nombre_elements = d.Lire_entier(2);
  if (Edit_maillage) Edit_maillage->Ecrire_titre(Entier_en_texte_court(Parametres->nombre_elements));
  Parametres->lissage = d.Lire_entier(3);
  Parametres->limite_jacobien = d.Lire_reel(4);
  // The old mesh and nodal results no longer fit the new parameters, so both are dropped; only the
  // outline is rebuilt, and meshing is left to a later command.
  Vider_maillage();
  Construire_frontiere();
  Choisir_mode(35);
  Redessiner_tout();
  Actualiser_commandes();
  Effacer_fichier(Fichier_resultats_nodaux);
}

void TFenetre_section_droite::Mailler() {
  if (Edit_maillage) Parametres->nombre_elements = Edit_maillage->Valeur(Parametres->nombre_elements);
  Vider_maillage();
  Construire_frontiere();
  // Without boundary nodes the mesh stays empty, which Executer_analyse recognises by its element
  // count.
  if (Frontiere->noeuds->nombre == 0) return;
  Choisir_mode(35);
  // The boundary nodes go into the emptied mesh first and in order, so mesh node i starts out as
  // boundary node i for the triangulation.
  for (std::int32_t i = 1; i <= Frontiere->noeuds->nombre; ++i) {
    const TNoeud_frontiere* n = Frontiere->noeuds->Noeud(i);
    Maillage->noeuds->Ajouter(new TNoeud(Maillage.get(), n->x, n->y, 0));
  }
  {
    TTriangulation_de_Delaunay mailleur(this, *Parametres, *Maillage, *Frontiere);
    mailleur.Executer();
  }
  if (auto* b = dynamic_cast<TMessages_section_droite*>(Barre_d_etat)) b->Actualiser();
  if (Maillage->elements->nombre > 0) {
    double X1 = 0, X2 = 0, X3 = 0, X4 = 0;
    const std::int32_t probleme = Ossature_courante ? Ossature_courante->Type_de_probleme : 8;
    const std::int32_t code = Section->Axe_de_symetrie(probleme, X1, X2, X3, X4);
    // With a symmetry axis the nodes are ordered by the axis data just obtained; code 0 means none
    // was found and leads to the general renumbering.
    if (code != 0) Maillage->Ordonner_noeuds(code, X1, X2, X3, X4);
    else Maillage->Renumeroter_noeuds(*this);
    Choisir_mode(1);
  } else {
    Choisir_mode(35);
  }
  Redessiner_tout();
  // Comes after the renumbering, which can change the node numbers.
  Maillage->contours->Construire_cotes(*Frontiere);
  Document_modifie();
}

// ---------------------------------------------------------------- analysis

bool TFenetre_section_droite::Executer_analyse(double (&r)[9]) {
  // An existing mesh is used as it is, so a caller that changes the section must empty the mesh
  // first. The second test catches a meshing that gave no elements.
  if (Maillage->elements->nombre == 0) Mailler();
  if (Maillage->elements->nombre == 0) return false;
  // The turned copy's axes: x = u = -z and y = v = y, so I_x = ∫v² is the
  // moment held second and I_y = ∫u² the one held first.
  // The properties are geometric: any one homogeneous material gives them,
  // whatever materials the model holds.
  TMateriau acier;
  acier.Fixer_propriete(1, 2.1e11);
  acier.Fixer_propriete(2, 0.3);
  auto* analyse =
      new TAnalyse_section(this, Nom_fichier, *Maillage, Section->aire, Section->I2, Section->I1, {}, &acier);
  if (!analyse->Creer_fenetre()) {
    Avertir(Message_numero(241));
    analyse->Liberer();
    return false;
  }
  const std::int32_t probleme = Ossature_courante ? Ossature_courante->Type_de_probleme : 8;
  bool bon = false;
  // Only the section state fills r. The other branch writes its results to the nodal file and
  // leaves r as the caller set it.
  if (etat == etat_section) bon = analyse->Executer(probleme, r);
  else bon = analyse->Executer_torsion(probleme, Fichier_resultats_nodaux);
  analyse->Liberer();
  return bon;
}

bool TFenetre_section_droite::Analyser() {
  double r[9] = {};
  return Executer_analyse(r);
}

// Emptying the mesh forces a new one for the current Section. In the section state
// Stocker_proprietes chooses the drawing mode itself, and only after success; in the others it
// changes only if the analysis succeeds.
void TFenetre_section_droite::Calculer() {
  Nom_fichier = Nom_fichier_temporaire(48);
  Vider_maillage();
  if (etat == etat_section) {
    Stocker_proprietes();
  } else if (Analyser()) {
    Choisir_mode(81);
  }
  Actualiser_commandes();
}

namespace {

// The properties one run gives, in the record's axes.
struct Proprietes_run {
  double J = 0, yC = 0, zC = 0, kY = 0, kZ = 0, WplY = 0, WplZ = 0, Iw = 0, betaw = 0;
};

bool Valide(double k) { return std::isfinite(k) && k > 0; }

bool Convertir(const double (&r)[9], std::int32_t code, double I_premier, Proprietes_run& p) {
  // Written as a negated comparison so that NaN is refused too; r[3] <= 0 would let it through. It
  // also protects the divisions below.
  if (!(r[4] > 0) || !(r[3] > 0)) return false;
  // For shape codes 1 and 2 the torsion constant is twice the inertia passed in, the polar moment
  // when both inertias are equal, instead of the computed r[2]: 3e-6 gives 6e-6.
  p.J = (code == 1 || code == 2) ? 2 * I_premier : r[2];
  p.yC = r[1];
  // The turned copy has x = -z and y = y, so the sign changes back here: r[0] = -0.02 gives zC =
  // 0.02. For the same reason r[4] serves kY and r[3] serves kZ.
  p.zC = -r[0];
  p.kY = 1 / r[4];
  p.kZ = 1 / r[3];
  p.WplY = r[8];
  p.WplZ = r[7];
  p.Iw = r[5];
  p.betaw = r[6];
  for (double v : {p.J, p.yC, p.zC, p.WplY, p.WplZ, p.Iw, p.betaw})
    if (!std::isfinite(v)) return false;
  // An infinite r[3] or r[4] passes the first test but gives a factor of 0, which Valide refuses.
  return Valide(p.kY) && Valide(p.kZ);
}

}  // namespace

// Both branches compute and check everything before the first write, so a failed run leaves the
// record as it was. It returns false on failure and then neither changes the drawing mode nor
// marks the document as modified.
bool TFenetre_section_droite::Stocker_proprietes() {
  TSection_poutre* s = Section_modele();
  if (!s || !Section) return false;
  const std::int32_t code = s->Code_forme();
  bool boite_vue = false;
  auto echec = [&] {
    // Message 5540 is shown when a section cannot be built or its results converted; after a
    // failed Executer_analyse, boite_vue holds it back.
    if (!boite_vue) Avertir(Message_numero(5540));
    return false;
  };
  if (s->Type_section == TSection_poutre::variable) {
    Proprietes_run p[TSection_poutre::nombre_stations];
    for (std::int32_t k = 0; k < TSection_poutre::nombre_stations; ++k) {
      // Stations lie a quarter of the length apart: k = 2 is at 0.5.
      auto g = Section_variable_en(0.25 * k);
      if (!g) return echec();
      Prendre_section(*g);
      // Needed at each station: Executer_analyse meshes only an empty mesh and would otherwise
      // analyse the previous station's outline again.
      Vider_maillage();
      double r[9] = {};
      if (!Executer_analyse(r)) {
        boite_vue = true;
        return echec();
      }
      if (!Convertir(r, code, Section->I1, p[k])) return echec();
    }
    // Gathers one field of the runs, chosen by the member pointer, into an array with one value
    // per station for Definir_propriete.
    auto ecrire = [&](std::int32_t id, double Proprietes_run::*champ) {
      double v[TSection_poutre::nombre_stations];
      for (std::int32_t k = 0; k < TSection_poutre::nombre_stations; ++k) v[k] = p[k].*champ;
      s->Definir_propriete(id, v);
    };
    ecrire(TSection_poutre::TORSION, &Proprietes_run::J);
    ecrire(TSection_poutre::KYY, &Proprietes_run::kY);
    ecrire(TSection_poutre::KZZ, &Proprietes_run::kZ);
    ecrire(TSection_poutre::WPY, &Proprietes_run::WplY);
    ecrire(TSection_poutre::WPZ, &Proprietes_run::WplZ);
    ecrire(TSection_poutre::IWW, &Proprietes_run::Iw);
    ecrire(TSection_poutre::BTW, &Proprietes_run::betaw);
  } else {
    double r[9] = {};
    // Works on the copy and the emptied mesh that the caller has prepared; unlike the loop above,
    // this branch does not take the section again.
    if (!Executer_analyse(r)) {
      boite_vue = true;
      return echec();
    }
    Proprietes_run p;
    if (!Convertir(r, code, s->Propriete(TSection_poutre::IYY), p)) return echec();
    s->Definir_propriete_constante(TSection_poutre::TORSION, p.J);
    s->Definir_propriete_constante(TSection_poutre::YCISAILLEMENT, p.yC);
    s->Definir_propriete_constante(TSection_poutre::ZCISAILLEMENT, p.zC);
    s->Definir_propriete_constante(TSection_poutre::KYY, p.kY);
    s->Definir_propriete_constante(TSection_poutre::KZZ, p.kZ);
    s->Definir_propriete_constante(TSection_poutre::WPY, p.WplY);
    s->Definir_propriete_constante(TSection_poutre::WPZ, p.WplZ);
    s->Definir_propriete_constante(TSection_poutre::IWW, p.Iw);
    s->Definir_propriete_constante(TSection_poutre::BTW, p.betaw);
  }
  Choisir_mode(81);
  if (proprietaire) proprietaire->Document_modifie();
  Actualiser_commandes();
  return true;
}
