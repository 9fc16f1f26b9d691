// The thermal loads palette of the elasticity window.

#include "plane/engine/menu_thermique.h"

#include "foundation/dialogue_standard.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/fenetre_structure_plane.h"
#include "plane/engine/palettes_elasticite.h"
#include "plane/engine/structure_plane.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_dessin.h"

#include <cmath>
#include <memory>

namespace {

using T = TCharge_thermique;

// Lets the user place and remove thermal loads on the model by picking nodes, limits or elements,
// and set the solver's parameters. A button's number selects its image and its load kind; the
// command handler then runs an adding or a removing loop, depending on the mode, which lasts until
// picking ends. Adding asks for the value first and applies it to every pick of that loop. All
// loops work on the one list the palette was given, and removal finds a load by its kind and the
// number in noeud_1, so both sides must fill and read that field alike.
class TBitmaps_charges_thermiques : public TFenetre_bitmaps {
 public:
  // Of the fourteen cells, ten are drawn below; those from 11 on are left to
  // Dessiner_icones_bascule.
  explicit TBitmaps_charges_thermiques(TWindowsObject* barre) : TFenetre_bitmaps(barre, 14) {}
  void Dessiner_images() override
  {
    if (!DC_memoire) return;
    // Every coordinate is a fraction of the cell's width, vertical ones included, so the images
    // scale with the buttons.
    const double w = Largeur_case();
    HDC dc = DC_memoire;
    auto lettre = [&](const char* t, std::int32_t code) { Texte_valeur(dc, code, 0.5 * w, 0.3 * w, 0.45 * w, 0.3 * w, t); };
    Choisir_case(1);  // imposed temperature: a cross on a node
    Croix(dc, 124, 0.5 * w, 0.5 * w, 0.5 * w);
    Choisir_case(2);  // along a limit
    Segment(dc, 151, 0.1 * w, 0.3 * w, 0.9 * w, 0.3 * w);
    for (const double x : {0.2, 0.5, 0.8}) Croix(dc, 124, x * w, 0.3 * w, 0.25 * w);
    lettre("T", 121);
    Choisir_case(3);  // nodal flux
    Triangle_plein(dc, 10, 101, 0.25 * w, 0.25 * w, 0.75 * w, 0.25 * w, 0.5 * w, 0.7 * w);
    for (int i = 4; i <= 6; ++i) {
      Choisir_case(i);  // sources on an element, a zone, the whole body
      // The square grows with the extent of the source: a is 0.08 for cell 4, giving sides from
      // 0.27 to 0.73 of the width, and 0.24 for cell 6, giving 0.11 to 0.89.
      const double a = 0.08 * (i - 3);
      Rectangle_plein(dc, 13, 151, (0.35 - a) * w, (0.35 - a) * w, (0.65 + a) * w, (0.65 + a) * w);
    }
    Choisir_case(7);  // surface flux entering
    Segment(dc, 151, 0.1 * w, 0.2 * w, 0.9 * w, 0.2 * w);
    for (const double x : {0.3, 0.7}) Cote_simple(dc, 121, x * w, 0.85 * w, x * w, 0.22 * w);
    Choisir_case(8);  // convection
    Segment(dc, 151, 0.1 * w, 0.2 * w, 0.9 * w, 0.2 * w);
    for (const double x : {0.2, 0.4, 0.6, 0.8}) Rectangle_centre(dc, 13, 131, x * w, 0.45 * w, 1);
    Choisir_case(9);  // radiation
    Segment(dc, 151, 0.1 * w, 0.2 * w, 0.9 * w, 0.2 * w);
    for (const double x : {0.3, 0.7}) Cote_simple(dc, 151, x * w, 0.22 * w, x * w, 0.8 * w);
    Choisir_case(10);  // parameters
    Texte_valeur(dc, 151, 0.5 * w, 0.25 * w, 0.55 * w, 0.4 * w, "P");
    Dessiner_icones_bascule(11);
  }
};

std::string Crochets(const std::string& t) { return " [ " + t + " ]"; }

// The lowest temperature a dialog accepts, in the user's unit: it is compared with the typed
// value, before Temperature_en_kelvin converts it.
double Zero_absolu() { return Unites != nullptr && Unites->code_temperature == 2 ? -273.15 : 0.0; }

}  // namespace

// The title follows the kind of list, so charges must already be valid here.
TMenu_thermique::TMenu_thermique(TFenetre_structure_plane* fenetre, TCharges_thermiques* charges)
    : TFenetre_outils(fenetre, Message_numero(charges->Genre_liste == TCharges_thermiques::transitoire ? 379 : 343)),
      Fenetre(fenetre),
      Charges(charges)
{
  Barre = new TBarre_outils_kelm(this, 2, 7);
  // Buttons 1 to 9 must keep the order of the table in Type_de_charge and of the image cells;
  // button 10 opens the parameters.
  for (std::int32_t b = 1; b <= 10; ++b) Barre->Ajouter_bouton(b, b);
  Barre->Ajouter_boutons_mode();
  Barre->Source_images = new TBitmaps_charges_thermiques(Barre);
}

bool TMenu_thermique::Axisymetrique() const { return Probleme_axisymetrique(Fenetre->Structure->Type_de_probleme); }

void TMenu_thermique::Redessiner()
{
  if (Fenetre->Dessin != nullptr) Fenetre->Dessin->Rafraichir();
}

// Gives 0 for any button that places no load, the parameters button included. Button 2 yields
// temperature_limite, a kind for the palette only: the loads it creates are ordinary imposed
// temperatures.
std::int32_t TMenu_thermique::Type_de_charge(std::int32_t b)
{
  constexpr std::int32_t genres[9] = {T::imposee,        temperature_limite, T::nodale,
                                      T::source_element, T::source_zone,     T::source_totale,
                                      T::surfacique,     T::convection,      T::rayonnement};
  return b >= 1 && b <= 9 ? genres[b - 1] : 0;
}

// In axisymmetric problems the nodal flux has its own wording, as its value is then entered in W/m
// instead of W.
std::string TMenu_thermique::Texte_type(std::int32_t genre) const
{
  switch (genre) {
    case T::imposee: return Message_numero(1386);
    case temperature_limite: return Message_numero(1387);
    case T::nodale: return Message_numero(Axisymetrique() ? 1400 : 1388);
    case T::source_element: return Message_numero(1390) + Crochets(Message_numero(763));
    case T::source_zone: return Message_numero(1390) + Crochets(Message_numero(783));
    case T::source_totale: return Message_numero(1390) + Crochets(Message_numero(782));
    case T::surfacique: return Message_numero(1389);
    case T::convection: return Message_numero(1391);
    case T::rayonnement: return Message_numero(1415);
    default: return std::string();
  }
}

std::string TMenu_thermique::Texte_bulle(std::int32_t b) const
{
  // Buttons without a load kind, such as the parameters, take their text from the base class.
  if (const std::int32_t g = Type_de_charge(b)) return Couper(Texte_type(g), 80);
  return TFenetre_outils::Texte_bulle(b);
}

// The picking loops run inside this call, so the lines after the two switches are reached only
// once the user has finished picking.
void TMenu_thermique::Executer_commande(std::int32_t b)
{
  // Must come before the kind is looked up, since button 10 has none and would be ignored.
  if (b == 10) {
    Parametres();
    return;
  }
  const std::int32_t genre = Type_de_charge(b);
  if (genre == 0) return;
  Fenetre->Ecrire_message(Texte_bulle(b));
  // The limits, nodes and points to mesh are shown while the user picks.
  Charges->Dessin = 1;
  Redessiner();
  // Mode_3002 set means removal. Both switches group the kinds in the same way, and the three
  // source kinds fall to default, so a new kind needs a case in each unless it is a source.
  if (!Mode_3002) {
    switch (genre) {
      case T::imposee:
      case T::nodale: Ajouter_nodales(genre); break;
      case temperature_limite: Ajouter_temperatures_limite(); break;
      case T::surfacique:
      case T::convection:
      case T::rayonnement: Ajouter_sur_limite(genre); break;
      default: Ajouter_sources(genre); break;
    }
  } else {
    switch (genre) {
      case T::imposee:
      case T::nodale: Supprimer_nodales(genre); break;
      case temperature_limite: Supprimer_temperatures_limite(); break;
      case T::surfacique:
      case T::convection:
      case T::rayonnement: Supprimer_sur_limite(genre); break;
      default: Supprimer_sources(genre); break;
    }
  }
  Fenetre->Document_modifie();
  Charges->Dessin = 0;
  Redessiner();
  // With no load left there is nothing to remove, so the palette goes back to adding.
  if (Charges->nombre == 0) Mode_3002 = false;
}

// One value is asked for, then a load is created for each node picked until Designer returns less
// than 1. An imposed temperature is kept in A, in kelvin, and a nodal flux in B.
void TMenu_thermique::Ajouter_nodales(std::int32_t genre)
{
  double valeur = 0;
  if (genre == T::imposee) {
    TDialogue_standard d(Fenetre, Message_numero(1386));
    const double minimum = Unites != nullptr && Unites->code_temperature == 2 ? -273.15 : 0.0;
    if (!d.Demander_reel(Message_numero(1398) + Crochets(Unites->Nom_temperature()), 0, minimum, 1e30)) return;
    valeur = Temperature_en_kelvin(d.Reel());
  } else {
    const bool axi = Axisymetrique();
    TDialogue_standard d(Fenetre, Message_numero(axi ? 1400 : 1388));
    if (!d.Demander_reel(Message_numero(1399) + (axi ? " [ W/m ]" : " [ W ]"), 0, 1e-10, 1e30)) return;
    valeur = d.Reel();
    // A flux this small counts as zero and creates no load.
    if (std::fabs(valeur) <= 1e-6) return;
  }
  const TStructure_plane& s = *Fenetre->Structure;
  Fenetre->Invite = Message_numero(702);
  for (;;) {
    const std::int32_t n = s.noeuds->Designer(*Fenetre);
    if (n < 1) break;
    auto* c = new T(genre);
    c->noeud_1 = n;
    (genre == T::imposee ? c->A : c->B) = valeur;
    if (Charges->Ajouter(c) > 0) Redessiner();
  }
}

// No load is kept for the limit itself: each node of the chain gets its own imposed temperature,
// so a chain of five nodes adds five loads. They can later be removed node by node as well as by
// limit.
void TMenu_thermique::Ajouter_temperatures_limite()
{
  TDialogue_standard d(Fenetre, Message_numero(1387));
  if (!d.Demander_reel(Message_numero(1398) + Crochets(Unites->Nom_temperature()), 0, Zero_absolu(), 1e30)) return;
  const double t = Temperature_en_kelvin(d.Reel());
  const TStructure_plane& s = *Fenetre->Structure;
  Fenetre->Invite = Message_numero(719);
  for (;;) {
    std::unique_ptr<TEntiers> chaine = s.limites_des_zones->Designer_limite(*Fenetre);
    if (!chaine || Erreur_globale) break;
    for (std::int32_t i = 1; i <= chaine->nombre; ++i) {
      auto* c = new T(T::imposee);
      c->noeud_1 = chaine->Valeur(i);
      c->A = t;
      Charges->Ajouter(c);
    }
    Redessiner();
  }
}

// Places one load on each element side of the limit. B takes the flux, the convection coefficient
// or the radiation factor; A takes the outside temperature in kelvin and stays 0 for a surface
// flux.
void TMenu_thermique::Ajouter_sur_limite(std::int32_t genre)
{
  const std::string temperature = Message_numero(1396) + Crochets(Unites->Nom_temperature());
  double principale = 0, A = 0;
  if (genre == T::surfacique) {
    TDialogue_standard d(Fenetre, Message_numero(1393));
    if (!d.Demander_reel(Message_numero(1394) + Crochets("W/m2"), 0, -1e30, 1e30)) return;
    principale = d.Reel();
  } else {
    const bool convection = genre == T::convection;
    TDialogue_standard d(Fenetre, Message_numero(convection ? 1391 : 1392));
    if (convection)
      d.Ajouter_reel(Couper(Message_numero(1395) + Crochets("W/(m2." + Unites->Nom_temperature() + ")"), 80), 0, 12, -1,
                     1e-10, 1e30);
    else
      d.Ajouter_reel(Message_numero(1407), 0, 12, -1, 1e-10, 1.0);
    // Added second in both cases, after the coefficient or the factor, which is why the values are
    // read back below as fields 1 and 2.
    d.Ajouter_reel(temperature, 0, 12, -1, Zero_absolu(), 1e30);
    if (!d.Executer()) return;
    principale = d.Lire_reel(1);
    A = Temperature_en_kelvin(d.Lire_reel(2));
  }
  // Surface fluxes may be negative, hence the absolute value.
  if (std::fabs(principale) <= 1e-6) return;
  const TStructure_plane& s = *Fenetre->Structure;
  // Number of chain nodes from one side to the next: quadratic sides have a middle node, and
  // neighbouring sides share their end node.
  const std::int32_t pas = s.degre == 2 ? 2 : 1;
  Fenetre->Invite = Message_numero(731);
  for (;;) {
    std::unique_ptr<TEntiers> chaine = s.limites_des_zones->Designer_limite_orientee(*Fenetre);
    if (!chaine || Erreur_globale) break;
    // For a chain of five nodes, quadratic sides take nodes 1-2-3 and 3-4-5, and linear ones 1-2,
    // 2-3, 3-4 and 4-5. The bound stops before a side that would run past the chain's end.
    for (std::int32_t i = 1; i + pas <= chaine->nombre; i += pas) {
      auto* c = new T(genre);
      c->noeud_1 = chaine->Valeur(i);
      c->noeud_2 = chaine->Valeur(i + 1);
      c->noeud_3 = pas == 2 ? chaine->Valeur(i + 2) : 0;
      c->B = principale;
      c->A = A;
      if (genre == T::rayonnement) c->C = 1.0;
      Charges->Ajouter(c);
    }
    Redessiner();
  }
}

// The three source kinds differ only in what noeud_1 designates; the power per unit volume is in B
// for each.
void TMenu_thermique::Ajouter_sources(std::int32_t genre)
{
  TDialogue_standard d(Fenetre, Message_numero(1390));
  if (!d.Demander_reel(Message_numero(1397) + " [ W/m3 ]", 0, 1e-10, 1e30)) return;
  const double Q = d.Reel();
  if (std::fabs(Q) <= 1e-6) return;
  // A source on the whole body needs no picking, so one load is added and noeud_1 is not set.
  if (genre == T::source_totale) {
    auto* c = new T(genre);
    c->B = Q;
    Charges->Ajouter(c);
    return;
  }
  const TStructure_plane& s = *Fenetre->Structure;
  if (Fenetre->Dessin != nullptr) s.elements->Afficher_numeros(*Fenetre->Dessin);
  Fenetre->Invite = Message_numero(genre == T::source_zone ? 722 : 708);
  for (;;) {
    const std::int32_t e = s.elements->Designer_element(*Fenetre);
    if (e < 1) break;
    auto* c = new T(genre);
    // Despite its name the field holds an element number, or a zone number. Picking any element of
    // a zone is enough to designate that zone.
    c->noeud_1 = genre == T::source_zone ? s.elements->Element(e)->zone : e;
    c->B = Q;
    Charges->Ajouter(c);
  }
}

// Removes every load of this kind whose noeud_1 equals cible, which is a node, an element or a
// zone depending on the kind.
void TMenu_thermique::Supprimer(std::int32_t genre, std::int32_t cible)
{
  bool change = false;
  // Running from the last to the first keeps the indices still to be visited valid after a
  // removal.
  for (std::int32_t i = Charges->nombre; i >= 1; --i)
    if (Charges->Charge(i)->genre == genre && Charges->Charge(i)->noeud_1 == cible) {
      Charges->Supprimer(i);
      change = true;
    }
  if (change) Redessiner();
}

void TMenu_thermique::Supprimer_nodales(std::int32_t genre)
{
  const TStructure_plane& s = *Fenetre->Structure;
  // The count is taken again before each pick, so the loop also ends by itself once the last load
  // of this kind is gone.
  while (Charges->Nombre_de_type(genre) > 0) {
    Fenetre->Invite = Message_numero(707);
    const std::int32_t n = s.noeuds->Designer(*Fenetre);
    if (n < 1 || Erreur_globale) break;
    Supprimer(genre, n);
  }
}

void TMenu_thermique::Supprimer_temperatures_limite()
{
  const TStructure_plane& s = *Fenetre->Structure;
  // Imposed temperatures placed node by node count here too, and those on the chosen limit are
  // removed with the others, since the list does not tell them apart.
  while (Charges->Nombre_de_type(T::imposee) > 0) {
    Fenetre->Invite = Message_numero(721);
    std::unique_ptr<TEntiers> chaine = s.limites_des_zones->Designer_limite(*Fenetre);
    if (!chaine || Erreur_globale) break;
    for (std::int32_t i = 1; i <= chaine->nombre; ++i) Supprimer(T::imposee, chaine->Valeur(i));
  }
}

void TMenu_thermique::Supprimer_sur_limite(std::int32_t genre)
{
  const TStructure_plane& s = *Fenetre->Structure;
  // Must be the same step as in Ajouter_sur_limite: loads are found by the first node of their
  // side, and another step would test the wrong nodes.
  const std::int32_t pas = s.degre == 2 ? 2 : 1;
  while (Charges->Nombre_de_type(genre) > 0) {
    Fenetre->Invite = Message_numero(721);
    std::unique_ptr<TEntiers> chaine = s.limites_des_zones->Designer_limite_orientee(*Fenetre);
    if (!chaine || Erreur_globale) break;
    for (std::int32_t i = 1; i + pas <= chaine->nombre; i += pas) Supprimer(genre, chaine->Valeur(i));
  }
}

void TMenu_thermique::Supprimer_sources(std::int32_t genre)
{
  if (genre == T::source_totale) {
    // Whole-body sources carry no target to pick, so the kind alone decides and all of them go at
    // once.
    for (std::int32_t i = Charges->nombre; i >= 1; --i)
      if (Charges->Charge(i)->genre == genre) Charges->Supprimer(i);
    return;
  }
  const TStructure_plane& s = *Fenetre->Structure;
  while (Charges->Nombre_de_type(genre) > 0) {
    Fenetre->Invite = Message_numero(genre == T::source_zone ? 732 : 709);
    const std::int32_t e = s.elements->Designer_element(*Fenetre);
    if (e < 1) break;
    // The target is worked out as it was when adding: the zone of the picked element for a zone
    // source, the element's own number otherwise.
    Supprimer(genre, genre == T::source_zone ? s.elements->Element(e)->zone : e);
  }
}

// Edits the settings of the iterations and, for a transient list, the duration, the steps and
// Alpha. Cancelling returns false before any setting is changed.
bool TMenu_thermique::Parametres()
{
  TCharges_thermiques& L = *Charges;
  const bool transitoire = L.Genre_liste == TCharges_thermiques::transitoire;
  TDialogue_standard d(Fenetre, Message_numero(571));
  d.Ajouter_texte(Majuscules_sans_accents(Message_numero(1258)) + " :");
  d.Ajouter_entier(Message_numero(1262) + Texte_intervalle(5, 100), L.Iterations_maximum, 6, 5, 100);
  d.Ajouter_reel(Message_numero(1261) + " [ 0.000001 .. 0.01 ]", L.Tolerance, 10, 6, 1e-6, 0.01);
  d.Ajouter_reel(Message_numero(1260) + " [ 0.1 .. 1 ]", L.Relaxation, 10, 2, 0.1, 1);
  if (transitoire) {
    d.Ajouter_texte(Majuscules_sans_accents(Message_numero(1271)) + " :");
    d.Ajouter_entier(Message_numero(225) + " [ 0 .. 24 ]", L.Heures, 6, 0, 24);
    d.Ajouter_entier(Message_numero(226) + " [ 0 .. 60 ]", L.Minutes, 6, 0, 60);
    d.Ajouter_reel(Message_numero(227) + " [ 0 .. 10000 ]", L.Secondes, 10, 2, 0, 10000);
    d.Ajouter_entier(Message_numero(1268) + Texte_intervalle(5, 120), L.Pas, 6, 5, 120);
    d.Ajouter_reel("Alpha [ 0.55 .. 1 ]", L.Alpha, 10, 3, 0.55, 1);
  }
  if (!d.Executer()) return false;
  // Text lines count as fields: the heading is 1, so the iteration settings are 2 to 4. The second
  // heading is 5, the time 6 to 8, Pas 9 and Alpha 10. Inserting a field above shifts every number
  // after it.
  L.Iterations_maximum = d.Lire_entier(2);
  L.Tolerance = d.Lire_reel(3);
  L.Relaxation = d.Lire_reel(4);
  if (transitoire) {
    // The three parts are checked as one duration before being stored: 1 h 30 min 0 s makes 5400
    // s. Any of them may be 0 as long as the total is not.
    const std::int32_t h = d.Lire_entier(6), m = d.Lire_entier(7);
    const double sec = d.Lire_reel(8);
    // A run of no duration keeps the time values it had.
    if (h * 3600.0 + m * 60.0 + sec < 1e-4) return false;
    L.Heures = h, L.Minutes = m, L.Secondes = sec;
    L.Pas = d.Lire_entier(9);
    L.Alpha = d.Lire_reel(10);
  }
  Fenetre->Document_modifie();
  return true;
}
