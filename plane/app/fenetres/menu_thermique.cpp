// The thermal palette and its parameters dialog.

#include "plane/app/fenetres/menu_thermique.h"

#include "foundation/dialogue_standard.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "model/maillage/contours_maillage.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/app/fenetres/fenetre_structure_plane.h"
#include "plane/engine/structure_plane.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_dessin.h"

#include <cmath>
#include <memory>
#include <tuple>

using C = TCharge_thermique;

namespace {

// Edits the list of thermal loads of a plane model from a palette of ten commands.
// Executer_commande turns buttons 1 to 9 into a load kind and, depending on Mode_3002, calls the
// adding or the removing method for it; button 10 opens the parameters. The adding methods ask for
// the values first, then loop on picks in the window until one fails or Erreur_globale is set, and
// pass each load through Ajouter_charge. Temperatures are typed in the user's unit but stored in
// kelvin, and a load's noeud_1 holds a node, element or zone number according to its kind.
bool Celsius() { return Unites != nullptr && Unites->code_temperature == 2; }
std::string Nom_temperature() { return Unites != nullptr ? Unites->Nom_temperature() : "K"; }
// The conversion happens once, as the dialog is read: 20 typed in Celsius is stored as 293.15.
// With any other unit code the number is taken as it is.
double En_kelvin(double t) { return Celsius() ? t + 273.15 : t; }
// Lower bound for the temperature fields, in the unit being typed. It pairs with En_kelvin, so the
// lowest entry, -273.15, becomes 0 K and no stored temperature is negative.
double Zero_absolu() { return Celsius() ? -273.15 : 0.0; }
std::string Unite(const std::string& u) { return " [ " + u + " ]"; }

}  // namespace

void TBitmaps_charges_thermiques::Dessiner_images() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // The side shared by the pictures of cells 7 to 9. It paints into whichever cell is current, so
  // it must be called after Choisir_case.
  auto barre = [&] { Rectangle_plein(DC_memoire, 14, 14, 0.1 * w, 0.2 * w, 0.9 * w, 0.45 * w); };
  // 1 imposed temperature, 2 along a limit.
  Choisir_case(1);
  Croix(DC_memoire, 124, 0.5 * w, 0.5 * w, 0.5 * w);
  Choisir_case(2);
  Segment(DC_memoire, 151, 0.1 * w, 0.3 * w, 0.9 * w, 0.3 * w);
  for (double x : {0.2, 0.5, 0.8}) Croix(DC_memoire, 124, x * w, 0.3 * w, 0.25 * w);
  // 3 nodal flux: a triangle about a node.
  Choisir_case(3);
  Triangle_plein(DC_memoire, 10, 10, 0.2 * w, 0.25 * w, 0.8 * w, 0.25 * w, 0.5 * w, 0.8 * w);
  // 4 to 6 sources: one element, a zone, every element.
  const double pas[3] = {0.0, 0.25, 0.5};
  for (int k = 0; k < 3; ++k) {
    Choisir_case(4 + k);
    Rectangle_plein(DC_memoire, 14, 14, 0.15 * w, 0.15 * w, 0.85 * w, 0.85 * w);
    // The half-widths 0, 0.25 and 0.5 give one, three and five discs; for k = 1 they stand at
    // 0.25, 0.5 and 0.75. The 1e-9 keeps the last disc from depending on rounding of the loop
    // variable.
    for (double x = 0.5 - pas[k]; x <= 0.5 + pas[k] + 1e-9; x += 0.25)
      Cercle(DC_memoire, 12, 12, x * w, 0.5 * w, 0.08 * w);
  }
  // 7 surface flux, 8 convection, 9 radiation on a side.
  Choisir_case(7);
  barre();
  Cote_simple(DC_memoire, 121, 0.5 * w, 0.95 * w, 0.5 * w, 0.48 * w);
  Choisir_case(8);
  barre();
  for (double x : {0.2, 0.4, 0.6, 0.8}) Marque_carree(DC_memoire, 131, x * w, 0.55 * w, 0.1 * w);
  Choisir_case(9);
  barre();
  for (double x : {0.3, 0.7}) Segment(DC_memoire, 151, x * w, 0.5 * w, x * w, 0.9 * w);
  // 10 the parameters.
  Choisir_case(10);
  Texte(DC_memoire, 151, 0.3 * w, 0.2 * w, 0, 0.6 * w, 0.4 * w, "P");
  // The mode pictures follow the ten button pictures, so this number has to move with the count of
  // buttons in the constructor.
  Dessiner_icones_bascule(11);
}

// The title is read from the list before the body runs, so liste must not be null.
TMenu_thermique::TMenu_thermique(TFenetre_structure_plane* fenetre, TCharges_thermiques* liste)
    : TFenetre_outils(fenetre, Message_numero(liste->Genre_liste == 2 ? 379 : 343)), Fenetre(fenetre), Liste(liste) {
  Barre = new TBarre_outils_kelm(this, 2, 7);
  // Button b shows picture b and sends command b. These numbers must agree with the cells in
  // Dessiner_images and with the table in Type_de_charge.
  for (std::int32_t b = 1; b <= 10; ++b) Barre->Ajouter_bouton(b, b);
  Barre->Ajouter_boutons_mode();
  Barre->Source_images = new TBitmaps_charges_thermiques(Barre);
}

// The table stands in button order, so button 4 reads index 3 and gives an element source. Any
// number outside 1 to 9 gives 0, which Executer_commande takes as nothing to do.
std::int32_t TMenu_thermique::Type_de_charge(std::int32_t bouton) {
  static constexpr std::int32_t genres[9] = {C::imposee,        temperatures_limite, C::nodale,
                                             C::source_element, C::source_zone,      C::source_totale,
                                             C::surfacique,     C::convection,       C::rayonnement};
  return bouton >= 1 && bouton <= 9 ? genres[bouton - 1] : 0;
}

std::string TMenu_thermique::Texte_type(std::int32_t genre) const {
  // Only the nodal flux changes its wording for an axisymmetric model, to match the value per
  // metre that Ajouter_nodales asks for then.
  const bool axi = Fenetre->Structure && Fenetre->Structure->Axisymetrique();
  switch (genre) {
    case C::imposee: return Message_numero(1386);
    case temperatures_limite: return Message_numero(1387);
    case C::nodale: return Message_numero(axi ? 1400 : 1388);
    case C::source_element: return Message_numero(1390) + " [ " + Message_numero(763) + " ]";
    case C::source_zone: return Message_numero(1390) + " [ " + Message_numero(783) + " ]";
    case C::source_totale: return Message_numero(1390) + " [ " + Message_numero(782) + " ]";
    case C::surfacique: return Message_numero(1389);
    case C::convection: return Message_numero(1391);
    case C::rayonnement: return Message_numero(1415);
    default: return std::string();
  }
}

std::string TMenu_thermique::Texte_bulle(std::int32_t identifiant) const {
  if (identifiant >= 1 && identifiant <= 9) return Texte_type(Type_de_charge(identifiant));
  return TFenetre_outils::Texte_bulle(identifiant);
}

void TMenu_thermique::Redessiner_modele() {
  if (Fenetre->Dessin != nullptr) Fenetre->Dessin->Redessiner();
}

// Erasing draws the same load again in black and white, then restores the colours for later
// drawing. The size reference is the largest flux of the list as it stands, so a load has to be
// erased before it leaves the list.
void TMenu_thermique::Dessiner(const TCharge_thermique& c, bool effacer) {
  TFenetre_dessin* d = Fenetre->Dessin;
  if (d == nullptr || !Fenetre->Structure) return;
  // No device context: the drawing window's own, on the screen.
  if (effacer) d->Noir_et_blanc();
  Dessiner_charge_thermique(c, *d, nullptr, *Fenetre->Structure, Liste->Flux_maximum());
  if (effacer) d->Couleur();
}

// Takes a load made with new and hands it to the list; the callers do not touch the pointer
// afterwards.
void TMenu_thermique::Ajouter_charge(TCharge_thermique* c) {
  Dessiner(*c, false);
  Liste->Ajouter(c);
}

void TMenu_thermique::Executer_commande(std::int32_t commande) {
  // The parameters leave early: they need no pick and no redraw, and Parametres itself decides
  // whether the document was modified.
  if (commande == 10) {
    Parametres();
    return;
  }
  const std::int32_t genre = Type_de_charge(commande);
  if (genre == 0 || !Fenetre->Structure) return;
  Fenetre->Ecrire_message(Texte_bulle(commande));
  // Dessin is 1 while the user picks and goes back to 0 afterwards. Each change is followed by a
  // redraw, without which the window would keep showing the former state.
  Liste->Dessin = 1;
  Redessiner_modele();
  const bool ajout = !Mode_3002;
  switch (genre) {
    case C::imposee:
    case C::nodale: ajout ? Ajouter_nodales(genre) : Supprimer_nodales(genre); break;
    case temperatures_limite: ajout ? Ajouter_temperatures_limite() : Supprimer_temperatures_limite(); break;
    case C::surfacique:
    case C::convection:
    case C::rayonnement: ajout ? Ajouter_sur_limite(genre) : Supprimer_sur_limite(genre); break;
    // The three source kinds end up here: element, zone and whole model.
    default: ajout ? Ajouter_sources(genre) : Supprimer_sources(genre); break;
  }
  Fenetre->Document_modifie();
  Liste->Dessin = 0;
  Redessiner_modele();
  // Once the last load is gone the removing mode has no use, so the palette returns to adding. The
  // two mode flags and the buttons have to change together, or the bar would show a mode that is
  // not in force.
  if (Liste->nombre == 0 && Mode_3002) {
    Mode_3002 = false;
    Mode_3000 = true;
    Actualiser_boutons_mode(true);
  }
}

void TMenu_thermique::Ajouter_nodales(std::int32_t genre) {
  TStructure_plane& s = *Fenetre->Structure;
  TDialogue_standard d(Fenetre, Texte_type(genre));
  double valeur = 0;
  if (genre == C::imposee) {
    d.Ajouter_reel(Message_numero(1398) + Unite(Nom_temperature()), 0, 10, 2, Zero_absolu(), 1e30);
    if (!d.Executer()) return;
    valeur = En_kelvin(d.Lire_reel(1));
  } else {
    const bool axi = s.Axisymetrique();
    d.Ajouter_reel(Message_numero(axi ? 1399 : 1388) + (axi ? " [ W/m ]" : " [ W ]"), 0, 10, 3, 1e-10, 1e30);
    if (!d.Executer()) return;
    valeur = d.Lire_reel(1);
    // The field accepts values from 1e-10, but anything up to 1e-6 counts as no flux: typing 1e-8
    // ends the command without a pick.
    if (std::abs(valeur) <= 1e-6) return;
  }
  Fenetre->Ecrire_message(Message_numero(702));
  for (;;) {
    const std::int32_t n = s.noeuds->Designer(*Fenetre);
    if (n <= 0 || Erreur_globale) break;
    // An imposed temperature is kept in A and a nodal flux in B, so the kind must be known to read
    // the value back.
    auto* c = new C(genre);
    c->noeud_1 = n;
    (genre == C::imposee ? c->A : c->B) = valeur;
    Ajouter_charge(c);
  }
}

void TMenu_thermique::Ajouter_temperatures_limite() {
  TStructure_plane& s = *Fenetre->Structure;
  TDialogue_standard d(Fenetre, Message_numero(1387));
  d.Ajouter_reel(Message_numero(1398) + Unite(Nom_temperature()), 0, 10, 2, Zero_absolu(), 1e30);
  // Limits are picked among the zone outlines, so the command stops here if the model has none.
  if (!d.Executer() || !s.limites_des_zones) return;
  const double T = En_kelvin(d.Lire_reel(1));
  Fenetre->Ecrire_message(Message_numero(719));
  for (;;) {
    std::unique_ptr<TEntiers> l = s.limites_des_zones->Designer_limite(*Fenetre);
    if (!l || Erreur_globale) break;
    // A limit is not stored as such: each of its nodes receives its own imposed temperature. A
    // limit of 12 nodes adds 12 loads, the same kind as those button 1 makes.
    for (std::int32_t i = 1; i <= l->nombre; ++i) {
      auto* c = new C(C::imposee);
      c->A = T, c->noeud_1 = l->Valeur(i);
      Ajouter_charge(c);
    }
  }
}

// Loads the element sides along a picked limit. B carries the flux or the exchange coefficient, A
// the outside temperature in kelvin, which stays 0 for a surface flux.
void TMenu_thermique::Ajouter_sur_limite(std::int32_t genre) {
  TStructure_plane& s = *Fenetre->Structure;
  TDialogue_standard d(Fenetre, Message_numero(genre == C::surfacique ? 1393 : genre == C::convection ? 1391 : 1392));
  double A = 0, B = 0;
  if (genre == C::surfacique) {
    // The surface flux is the one value here that may be negative, which is why the test for a
    // negligible value further down uses the magnitude.
    d.Ajouter_reel(Message_numero(1394) + Unite("W/m2"), 0, 10, 3, -1e30, 1e30);
    if (!d.Executer()) return;
    B = d.Lire_reel(1);
  } else {
    if (genre == C::convection) d.Ajouter_reel(Message_numero(1395) + Unite("W/m2.K"), 0, 10, 3, 1e-10, 1e30);
    else d.Ajouter_reel(Message_numero(1407), 0, 10, 3, 1e-10, 1.0);
    d.Ajouter_reel(Message_numero(1396) + Unite(Nom_temperature()), 0, 10, 2, Zero_absolu(), 1e30);
    if (!d.Executer()) return;
    B = d.Lire_reel(1);
    A = En_kelvin(d.Lire_reel(2));
  }
  if (std::abs(B) <= 1e-6 || !s.limites_des_zones) return;
  // Sides of second-degree elements have three nodes and neighbours share an end node, so the walk
  // advances by two places instead of one.
  const std::int32_t pas = s.degre == 2 ? 2 : 1;
  Fenetre->Ecrire_message(Message_numero(731));
  for (;;) {
    std::unique_ptr<TEntiers> l = s.limites_des_zones->Designer_limite_orientee(*Fenetre);
    if (!l || Erreur_globale) break;
    // With 5 nodes on the limit, degree 1 gives four sides, 1-2 to 4-5, and degree 2 gives two,
    // 1-2-3 and 3-4-5. The test on i + pas keeps the last node read inside the list and drops an
    // incomplete side.
    for (std::int32_t i = 1; i + pas <= l->nombre; i += pas) {
      auto* c = new C(genre);
      c->A = A, c->B = B, c->C = genre == C::rayonnement ? 1.0 : 0.0;
      c->noeud_1 = l->Valeur(i), c->noeud_2 = l->Valeur(i + 1);
      if (pas == 2) c->noeud_3 = l->Valeur(i + 2);
      Ajouter_charge(c);
    }
  }
}

void TMenu_thermique::Ajouter_sources(std::int32_t genre) {
  TStructure_plane& s = *Fenetre->Structure;
  TDialogue_standard d(Fenetre, Message_numero(1390));
  d.Ajouter_reel(Message_numero(1397) + " [ W/m3 ]", 0, 10, 3, 1e-10, 1e30);
  if (!d.Executer()) return;
  const double Q = d.Lire_reel(1);
  if (std::abs(Q) <= 1e-6) return;
  // A source over the whole model has no target, so one load is added without any pick.
  if (genre == C::source_totale) {
    auto* c = new C(genre);
    c->B = Q;
    Ajouter_charge(c);
    return;
  }
  Fenetre->Ecrire_message(Message_numero(genre == C::source_zone ? 722 : 708));
  if (Fenetre->Dessin != nullptr) s.elements->Afficher_numeros(*Fenetre->Dessin);
  for (;;) {
    const std::int32_t e = s.elements->Designer_element(*Fenetre);
    if (e <= 0 || Erreur_globale) break;
    auto* c = new C(genre);
    c->B = Q;
    // For a zone source, any element of the zone will do as the pick: its zone number is stored in
    // place of the element number.
    c->noeud_1 = genre == C::source_zone ? s.elements->Element(e)->zone : e;
    Ajouter_charge(c);
  }
}

// Removes every load of this kind whose noeud_1 is the target, not just the latest. Going
// backwards keeps the places still to be visited valid: with matches at 2 and 4, removing 4 leaves
// 2 where it was. Each load is erased from the drawing while its entry still exists.
void TMenu_thermique::Supprimer(std::int32_t genre, std::int32_t cible) {
  for (std::int32_t i = Liste->nombre; i >= 1; --i) {
    const C* c = Liste->Charge(i);
    if (c->genre != genre || c->noeud_1 != cible) continue;
    Dessiner(*c, true);
    Liste->Supprimer(i);
  }
}

void TMenu_thermique::Supprimer_nodales(std::int32_t genre) {
  TStructure_plane& s = *Fenetre->Structure;
  Fenetre->Ecrire_message(Message_numero(707));
  // Counting the kind again before each pick ends the command by itself when the last such load is
  // gone, so the user is not asked for a pick that could remove nothing.
  while (Liste->Nombre_de_type(genre) > 0) {
    const std::int32_t n = s.noeuds->Designer(*Fenetre);
    if (n <= 0 || Erreur_globale) break;
    Supprimer(genre, n);
  }
}

void TMenu_thermique::Supprimer_temperatures_limite() {
  TStructure_plane& s = *Fenetre->Structure;
  if (!s.limites_des_zones) return;
  Fenetre->Ecrire_message(Message_numero(721));
  while (Liste->Nombre_de_type(C::imposee) > 0) {
    std::unique_ptr<TEntiers> l = s.limites_des_zones->Designer_limite(*Fenetre);
    if (!l || Erreur_globale) break;
    // This works node by node on the kind alone, so temperatures placed one at a time with button
    // 1 go too if their node lies on the limit.
    for (std::int32_t i = 1; i <= l->nombre; ++i) Supprimer(C::imposee, l->Valeur(i));
  }
}

void TMenu_thermique::Supprimer_sur_limite(std::int32_t genre) {
  TStructure_plane& s = *Fenetre->Structure;
  if (!s.limites_des_zones) return;
  const std::int32_t pas = s.degre == 2 ? 2 : 1;
  Fenetre->Ecrire_message(Message_numero(721));
  while (Liste->Nombre_de_type(genre) > 0) {
    std::unique_ptr<TEntiers> l = s.limites_des_zones->Designer_limite_orientee(*Fenetre);
    if (!l || Erreur_globale) break;
    // Supprimer compares only the first node of a side, so the walk must use the same step as
    // Ajouter_sur_limite. On a 5-node limit of degree 2 it tries the nodes at places 1 and 3,
    // where the two sides began.
    for (std::int32_t i = 1; i + pas <= l->nombre; i += pas) Supprimer(genre, l->Valeur(i));
  }
}

void TMenu_thermique::Supprimer_sources(std::int32_t genre) {
  TStructure_plane& s = *Fenetre->Structure;
  if (genre == C::source_totale) {
    // Whole-model sources have no target to compare, so the kind alone decides and all of them go
    // without a pick.
    for (std::int32_t i = Liste->nombre; i >= 1; --i)
      if (Liste->Charge(i)->genre == genre) {
        Dessiner(*Liste->Charge(i), true);
        Liste->Supprimer(i);
      }
    return;
  }
  Fenetre->Ecrire_message(Message_numero(genre == C::source_zone ? 732 : 709));
  while (Liste->Nombre_de_type(genre) > 0) {
    const std::int32_t e = s.elements->Designer_element(*Fenetre);
    if (e <= 0 || Erreur_globale) break;
    // The target is built as in Ajouter_sources, a zone or an element number, or the comparison
    // with noeud_1 would miss.
    Supprimer(genre, genre == C::source_zone ? s.elements->Element(e)->zone : e);
  }
}

// Returns false when the dialog is cancelled, with the settings untouched. The duration, steps and
// Alpha are offered and read back only for a transient list.
bool TMenu_thermique::Parametres() {
  TCharges_thermiques& L = *Liste;
  const bool transitoire = L.Genre_liste == TCharges_thermiques::transitoire;
  // Its own title: the number the dialog was given names gravity elsewhere.
  TDialogue_standard d(Fenetre, Message_numero(titre_parametres));
  d.Ajouter_texte(Majuscules_sans_accents(Message_numero(1258)) + " :");
  d.Ajouter_entier(Message_numero(1262) + " " + Texte_intervalle(5, 100), L.Iterations_maximum, 5, 5, 100);
  d.Ajouter_reel(Message_numero(1261) + " [ 0.000001 .. 0.01 ]", L.Tolerance, 10, 6, 1e-6, 0.01);
  d.Ajouter_reel(Message_numero(1260) + " [ 0.1 .. 1 ]", L.Relaxation, 6, 2, 0.1, 1);
  if (transitoire) {
    d.Ajouter_texte(Majuscules_sans_accents(Message_numero(1271)) + " :");
    d.Ajouter_entier(Message_numero(225) + " [ 0 .. 24 ]", L.Heures, 5, 0, 24);
    d.Ajouter_entier(Message_numero(226) + " [ 0 .. 60 ]", L.Minutes, 5, 0, 60);
    d.Ajouter_reel(Message_numero(227) + " [ 0 .. 10000 ]", L.Secondes, 10, 2, 0, 10000);
    d.Ajouter_entier(Message_numero(1268) + " " + Texte_intervalle(5, 120), L.Pas, 5, 5, 120);
    d.Ajouter_reel("Alpha [ 0.55 .. 1 ]", L.Alpha, 6, 3, 0.55, 1);
  }
  if (!d.Executer()) return false;
  // std::tuple copies the values, so the first call keeps the settings as they were before the
  // edits. A tuple of references would follow the changes and the comparison at the end would
  // never see a difference.
  const auto reglages = [&L] {
    return std::tuple(L.Iterations_maximum, L.Tolerance, L.Relaxation, L.Heures, L.Minutes, L.Secondes, L.Pas, L.Alpha);
  };
  const auto avant = reglages();
  // Fields count from 1 in the order of creation, the texts included.
  L.Iterations_maximum = d.Lire_entier(2);
  L.Tolerance = d.Lire_reel(3);
  L.Relaxation = d.Lire_reel(4);
  // The second heading takes number 5, so the hours are field 6 and Alpha is field 10. A field
  // inserted above shifts all of these numbers.
  if (transitoire) {
    const std::int32_t h = d.Lire_entier(6), m = d.Lire_entier(7);
    const double sec = d.Lire_reel(8);
    // A duration of nothing keeps the former one and its steps.
    if (h * 3600.0 + m * 60.0 + sec >= 1e-4) {
      L.Heures = h, L.Minutes = m, L.Secondes = sec;
      L.Pas = d.Lire_entier(9);
      L.Alpha = d.Lire_reel(10);
    }
  }
  // A modified model is saved again before a run, which erases its results;
  // a change of the iteration settings alone must still reach the file.
  if (reglages() != avant) Fenetre->Document_modifie();
  return true;
}
