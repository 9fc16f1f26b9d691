// The model and static results reports of the elasticity window, and its
// own modal report.

#include "plane/app/editions_elasticite.h"

#include "foundation/dialogue_standard.h"
#include "foundation/geometrie_plane.h"
#include "model/structure/materiaux.h"
#include "shell/transformation.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "foundation/valeurs_rapport.h"
#include "model/structure/combinaisons.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/reactions.h"
#include "model/structure/symetries.h"
#include "plane/app/editions_module.h"
#include "plane/app/fenetre_elasticite.h"
#include "plane/app/menu_elasticite.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Pads on the left up to n characters, so Droite("dX", 9) gives seven spaces and then dX. Text of
// n characters or more comes back whole, not cut, so a long message pushes the headings after it
// to the right.
std::string Droite(const std::string& t, std::size_t n) {
  return t.size() >= n ? t : std::string(n - t.size(), ' ') + t;
}

}  // namespace

// The base receives a raw pointer to the window's structure, which the window goes on owning, so
// this object must not outlive the window. The restraint and thermal lists are not set here:
// Editions hands them over before it calls the methods that print them.
TEditions_elasticite::TEditions_elasticite(TFenetre_elasticite* fenetre)
    : TEditions_structure_plane(fenetre->Structure.get(), Nom_fichier_donnees(fenetre->Nom_fichier, ".cal")),
      Fenetre(fenetre) {}

// The axis letters are asked of the structure at each call, so headings and labels follow the
// names it gives its axes instead of a fixed X and Y.
std::string TEditions_elasticite::A() const { return std::string(1, Structure->Nom_axe_1()); }
std::string TEditions_elasticite::B() const { return std::string(1, Structure->Nom_axe_2()); }

void TEditions_elasticite::Editer_modele() {
  std::vector<bool> c;
  // The flags come back in the order of the message numbers: c[0] answers for 780 and c[7] for
  // 343. Inserting or moving a number means renumbering the tests below. The || keeps the report
  // from being opened when the choice is refused.
  if (!module_plan::Choisir_sections(Fenetre, 71, {780, 764, 644, 642, 1568, 879, 828, 343}, c) || !Ouvrir()) return;
  Ecrire_entete();
  // This count goes out under the header whether or not the restraints section is ticked; c[4]
  // governs the detailed list alone.
  if (Liaisons != nullptr && Liaisons->nombre > 0)
    fichier.Ecrire_ligne(Entier_en_texte_court(Liaisons->nombre) + Message(1568));
  if (c[0]) Ecrire_noeuds();
  if (c[1]) Ecrire_elements();
  if (c[2]) Ecrire_epaisseurs();
  if (c[3]) Ecrire_materiaux();
  // One tick covers both restraints and symmetries, and Ecrire_liaisons relies on being followed
  // by Ecrire_symetries when the model has symmetries alone.
  if (c[4]) {
    Ecrire_liaisons();
    Ecrire_symetries();
  }
  if (c[5])
    for (std::int32_t k = 1; k <= Structure->Nombre_de_cas; ++k) {
      // A fresh object for each case, so no load of case k can linger into case k + 1. It gets its
      // structure before loading; a case that fails to load or holds no load leaves no title in
      // the report.
      TCas_de_charges_elasticite cas;
      cas.structure = Structure;
      if (cas.Charger_cas(k) && cas.nombre > 0) Ecrire_cas(cas);
    }
  if (c[6]) Ecrire_masses();
  if (c[7]) {
    if (Thermiques != nullptr) Ecrire_charges_thermiques(*Thermiques);
    if (Transitoires != nullptr) Ecrire_charges_thermiques(*Transitoires);
  }
}

// Serves both thermal lists: the loads are sorted into groups by scanning the list once per group,
// and a group with no load prints no heading. An empty list writes nothing at all, so its duration
// and step count are left out too.
void TEditions_elasticite::Ecrire_charges_thermiques(const TCharges_thermiques& liste) {
  if (liste.nombre == 0) return;
  using C = TCharge_thermique;
  TFichier_texte& f = fichier;
  // Temperatures are held in kelvin and shifted only for printing: with temperature code 2, 293.15
  // is written as 20. Without Unites both the value and the unit name stay in kelvin.
  const bool celsius = Unites != nullptr && Unites->code_temperature == 2;
  auto temperature = [&](double kelvin) { return celsius ? kelvin - 273.15 : kelvin; };
  const std::string nt = Unites != nullptr ? Unites->Nom_temperature() : std::string("K");
  const bool axi = Probleme == 3 || Probleme == 6;
  // A zero slot stands for no node and is skipped, and each number brings its own leading space:
  // (4, 9, 0) gives " 4 9".
  auto noeuds = [](const C& c) {
    std::string t;
    for (std::int32_t n : {c.noeud_1, c.noeud_2, c.noeud_3})
      if (n != 0) t += " " + Entier_en_texte_court(n);
    return t;
  };
  Ecrire_titre(Message(liste.Genre_liste == TCharges_thermiques::transitoire ? 379 : 1382));
  if (liste.Nombre_de_type(C::imposee) > 0) {
    f.Ecrire_ligne(Message(1384) + " :");
    f.Ecrire_ligne();
    // In a thermal load, A carries the temperature and B the source strength or exchange
    // coefficient. Only A goes through the kelvin conversion.
    for (std::int32_t i = 1; i <= liste.nombre; ++i)
      if (const C* c = liste.Charge(i); c->genre == C::imposee)
        f.Ecrire_ligne("t = " + Format_reel(6, 2, temperature(c->A)) + " " + nt + " " + Message(761) + " " +
                       Entier_en_texte_court(c->noeud_1));
    f.Ecrire_ligne();
  }
  std::int32_t sources = 0;
  // This counts on the genres from nodale to source_element being consecutive numbers. A genre
  // added between them would be counted here, but would print nothing until it has its own case in
  // the switch below.
  for (std::int32_t g = C::nodale; g <= C::source_element; ++g) sources += liste.Nombre_de_type(g);
  if (sources > 0) {
    f.Ecrire_ligne(Message(1385) + " : ");
    f.Ecrire_ligne();
    for (std::int32_t i = 1; i <= liste.nombre; ++i) {
      const C* c = liste.Charge(i);
      // The list mixes all genres, so the default case passes over imposed temperatures and
      // exchanges, which have their own groups.
      switch (c->genre) {
        case C::nodale:
          f.Ecrire_ligne(Format_reel_compact(11, 0, c->B) + " W" + (axi ? "/m" : "") + " " + Message(761) + " " +
                         Entier_en_texte_court(c->noeud_1));
          break;
        case C::surfacique:
          f.Ecrire_ligne(Format_reel_compact(11, -1, c->B) + " W/m2 " + Message(780) + noeuds(*c));
          break;
        case C::source_totale:
          f.Ecrire_ligne(Format_reel_compact(11, 0, c->B) + " W/m3 [ " + Message(782) + " ]");
          break;
        case C::source_zone:
          f.Ecrire_ligne(Format_reel_compact(11, 0, c->B) + " W/m3 - " + Message(783) + " : " +
                         Entier_en_texte_court(c->noeud_1));
          break;
        case C::source_element:
          f.Ecrire_ligne(Format_reel_compact(11, 0, c->B) + " W/m3 - " + Message(763) + " : " +
                         Entier_en_texte_court(c->noeud_1));
          break;
        default: break;
      }
    }
    f.Ecrire_ligne();
  }
  // Convection and radiation share this layout: B is the coefficient under the given letter, A the
  // outside temperature Te, converted like the imposed ones, and the nodes of the side close the
  // line.
  auto echanges = [&](std::int32_t genre, const std::string& tete, const std::string& lettre) {
    if (liste.Nombre_de_type(genre) == 0) return;
    f.Ecrire_ligne(tete);
    f.Ecrire_ligne();
    for (std::int32_t i = 1; i <= liste.nombre; ++i)
      if (const C* c = liste.Charge(i); c->genre == genre)
        f.Ecrire_ligne(lettre + " = " + Format_reel_compact(11, 2, c->B) +
                       "  - Te = " + Format_reel_compact(6, 2, temperature(c->A)) + "  " + Message_numero(354) +
                       " = (" + noeuds(*c) + " )");
    f.Ecrire_ligne();
  };
  echanges(C::convection, Message(1383) + " : he [ W/(m2.K) ] - Te [ " + nt + " ]", "he");
  echanges(C::rayonnement, Message(1392) + " : e ( " + Message_numero(1407) + " ) - Te [ " + nt + " ]", "e");
  // The iteration limit, tolerance and relaxation are printed only when the list holds a radiation
  // load, even though the list carries them in either case.
  if (liste.Nombre_de_type(C::rayonnement) > 0) {
    f.Ecrire_ligne(Message_numero(1258) + " : ");
    f.Ecrire_ligne();
    f.Ecrire_ligne("   " + Message_numero(1262) + " = " + Entier_en_texte_court(liste.Iterations_maximum));
    f.Ecrire_ligne("   " + Message_numero(1261) + " = " + Format_reel(10, 6, liste.Tolerance));
    f.Ecrire_ligne("   " + Message_numero(1260) + " = " + Format_reel(5, 2, liste.Relaxation));
    // This constant is fixed text in the report; it is not read from the list, so changing the one
    // used in a calculation would not change it here.
    f.Ecrire_ligne("   " + Message_numero(1410) + " = " + Format_reel(7, 5, 5.67) + "e-8");
    f.Ecrire_ligne();
  }
  if (liste.Genre_liste == TCharges_thermiques::transitoire) {
    f.Ecrire_ligne(Message_numero(1271) + " : ");
    f.Ecrire_ligne();
    // The duration is put together from its non-zero parts: 2 hours, 0 minutes and 30 seconds give
    // the hours followed directly by the seconds.
    std::string D;
    if (liste.Heures > 0) D = Entier_en_texte_court(liste.Heures) + " " + Message_numero(225);
    if (liste.Minutes > 0) D += " " + Entier_en_texte_court(liste.Minutes) + " " + Message_numero(226);
    if (liste.Secondes > 0) D += " " + Format_reel_compact(5, 2, liste.Secondes) + " " + Message_numero(227);
    f.Ecrire_ligne("   " + Message_numero(1267) + " = " + Couper(D, 100));
    f.Ecrire_ligne("   " + Message_numero(1268) + " = " + Entier_en_texte_court(liste.Pas));
    f.Ecrire_ligne("   Alpha = " + Format_reel_compact(10, 3, liste.Alpha));
    f.Ecrire_ligne();
  }
}

void TEditions_elasticite::Ecrire_liaisons() {
  TFichier_texte& f = fichier;
  // With neither restraints nor symmetries the method writes nothing. With symmetries alone it
  // skips the title and the list, and leaves just the blank line that comes before what
  // Ecrire_symetries writes.
  const bool vide = Liaisons == nullptr || Liaisons->nombre == 0;
  if (vide && !Structure->Symetries->Existe()) return;
  const std::string L1 = "d" + A() + " = ", L2 = "d" + B() + " = ";
  if (!vide) {
    Ecrire_titre(Entier_en_texte_court(Liaisons->nombre) + " " + Message(1568));
    for (std::int32_t i = 1; i <= Liaisons->nombre; ++i) {
      const TLiaison* l = Liaisons->Liaison(i);
      std::string t = Droite(Message(761), 5) + Entier_en_texte(l->noeud, 4) + " : ";
      // Worked out for each restraint but used only by genres 11 and 12, which print an imposed
      // displacement in the display unit of length.
      const std::string d = Format_reel_compact(5, 2, l->valeur * facteur_longueur) + " " + nom_longueur;
      // Genres 1 and 2 hold the first or the second displacement at zero and 30 holds both; 11 and
      // 12 impose a value on the first or the second. Another genre still gets its line, with the
      // node number and nothing after it.
      switch (l->genre) {
        case 1: t += L1 + "0"; break;
        case 2: t += L2 + "0"; break;
        case 30: t += L1 + "0   " + L2 + "0"; break;
        case 11: t += Message(1579) + " : " + L1 + d; break;
        case 12: t += Message(1579) + " : " + L2 + d; break;
        default: break;
      }
      f.Ecrire_ligne(t);
    }
  }
  f.Ecrire_ligne();
}

// Expects a case already loaded. Like the thermal lists, it is printed by kind of load and not in
// the order of entry, and a kind that is absent leaves no heading.
void TEditions_elasticite::Ecrire_cas(const TCas_de_charges_elasticite& cas) {
  TFichier_texte& f = fichier;
  using C = TCharge_elasticite;
  // In problem type 3 nodal forces are per unit of length. A line load then gains one more
  // division by a length and becomes a stress, which is why the factors and unit names below shift
  // together; changing one without the other would print a wrong unit.
  const bool axi = Probleme == 3;
  Ecrire_titre(Message(879) + " " + Entier_en_texte_court(cas.numero));
  if (cas.Nombre_du_type(C::poids) > 0) {
    f.Ecrire_ligne(Message(880));
    f.Ecrire_ligne();
  }
  if (cas.Nombre_du_type(C::inertie) > 0) {
    // The factor 30 / pi turns radians per second into revolutions per minute: a stored 10 is
    // printed as about 95.493.
    f.Ecrire_ligne(Message(877) + " " + Format_reel_compact(8, 3, cas.Valeur_inertie() * 30 / std::numbers::pi) + " " +
                   Message(222) + "/min");
    f.Ecrire_ligne();
  }
  if (const std::int32_t n = cas.Nombre_du_type(C::nodale); n > 0) {
    const double ff = axi ? facteur_force_lineique : facteur_force;
    f.Ecrire_ligne(Entier_en_texte_court(n) + Message(881) + " [ " + (axi ? nom_force_lineique : nom_force) + " ]");
    f.Ecrire_ligne();
    for (std::int32_t i = 1; i <= cas.nombre; ++i)
      if (const C* c = cas.Charge(i); c->genre == C::nodale)
        f.Ecrire_ligne(Message(761) + Entier_en_texte(c->noeud_1, 4) + "  :  Fx =" +
                       Format_reel(11, 2, c->valeur_1 * ff) + "   Fy =" + Format_reel(11, 2, c->valeur_2 * ff));
    f.Ecrire_ligne();
  }
  auto noeuds = [&](const C& c) {
    std::string t = "  - " + Message(780) + " : ";
    const std::int32_t n[3] = {c.noeud_1, c.noeud_2, c.noeud_3};
    // A two-node side is kept as (first, last, 0).
    for (std::int32_t k = 0; k < 3; ++k)
      if (n[k] != 0) t += Entier_en_texte(n[k], 4);
    return t;
  };
  if (const std::int32_t n = cas.Nombre_du_type(C::lineique); n > 0) {
    const double fq = axi ? facteur_contrainte : facteur_force_lineique;
    f.Ecrire_ligne(Entier_en_texte_court(n) + Message(883) + " [ " + (axi ? nom_contrainte : nom_force_lineique) +
                   " ]");
    f.Ecrire_ligne();
    f.Ecrire_ligne();
    for (std::int32_t i = 1; i <= cas.nombre; ++i)
      if (const C* c = cas.Charge(i); c->genre == C::lineique)
        f.Ecrire_ligne("p" + A() + " = " + Format_reel(8, 2, c->valeur_1 * fq) + "  p" + B() + " = " +
                       Format_reel(8, 2, c->valeur_2 * fq) + noeuds(*c));
    f.Ecrire_ligne();
  }
  if (const std::int32_t n = cas.Nombre_du_type(C::pression); n > 0) {
    f.Ecrire_ligne(Entier_en_texte_court(n) + Message(873) + " [ " + nom_contrainte + " ]");
    f.Ecrire_ligne();
    const std::int32_t code = Unites != nullptr ? Unites->code_contrainte : 1;
    // Without Unites the code is taken as 1, so the pressures then use the same number format as
    // codes 1 and 2.
    const std::int32_t dp = code == 1 || code == 2 ? -1 : 2;
    for (std::int32_t i = 1; i <= cas.nombre; ++i)
      if (const C* c = cas.Charge(i); c->genre == C::pression)
        f.Ecrire_ligne("p = " + Format_reel_compact(10, dp, c->valeur_1 * facteur_contrainte) + noeuds(*c));
    f.Ecrire_ligne();
  }
  if (cas.Nombre_du_type(C::thermique) > 0) {
    const double T0 = cas.Valeur_thermique();
    // Kelvin (code 1) or degrees Celsius.
    const double t = Unites != nullptr && Unites->code_temperature == 2 ? T0 - 273.15 : T0;
    f.Ecrire_ligne(Message(861) + " - " + Message(1381) + " = " + Format_reel_compact(12, 2, t) + " " +
                   (Unites != nullptr ? Unites->Nom_temperature() : std::string("K")));
  }
}

void TEditions_elasticite::Editer_resultats(std::int32_t n) { module_plan::Editer_resultats(*this, n); }

// The nodes are read twice. The first pass notes each value in the column, the second prints
// through it, so that the column can weigh a value against the largest one. Both passes must apply
// the same length factor, or the comparison would mix units.
void TEditions_elasticite::Ecrire_deplacements() {
  TFichier_texte& f = fichier;
  Ecrire_titre(Message(1547) + " [ " + nom_longueur + " ]");
  const std::string dA = "d" + A(), dB = "d" + B();
  f.Ecrire_ligne(Droite(Message(761), 5) + Droite(dA, 9) + Droite(dB, 12) + Droite(Message(761), 10) + Droite(dA, 9) +
                 Droite(dB, 12) + Droite(Message(761), 10) + Droite(dA, 9) + Droite(dB, 12));
  f.Ecrire_ligne();
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  // The title and headings are already written at this point, so results that will not open leave
  // them standing with no rows and no maxima below.
  if (!R.Ouvrir()) return;
  const std::int32_t n = Structure->noeuds->nombre;
  TColonne_rapport d(12, -1);
  for (std::int32_t i = 1; i <= n; ++i)
    if (auto r = R.Lire_noeud(i)) d.Noter(r->Valeur_1() * facteur_longueur), d.Noter(r->Valeur_2() * facteur_longueur);
  for (std::int32_t i = 1; i <= n; ++i) {
    // A node without a result is printed with zeros instead of being skipped, because the position
    // on the line comes from i itself: a gap would break the three columns.
    double u = 0, v = 0;
    if (auto r = R.Lire_noeud(i)) u = r->Valeur_1(), v = r->Valeur_2();
    const std::string valeurs = d.Texte(u * facteur_longueur) + d.Texte(v * facteur_longueur);
    // Three nodes share a line. Node 1 is followed by three spaces; node 2 is not, because node 3
    // is written 7 wide instead of 4 and brings that gap itself, then ends the line.
    if (i % 3 == 1) f.Ecrire(Entier_en_texte(i, 4) + valeurs + "   ");
    else if (i % 3 == 2) f.Ecrire(Entier_en_texte(i, 4) + valeurs);
    else f.Ecrire_ligne(Entier_en_texte(i, 7) + valeurs);
  }
  R.Fermer();
  // The first ends a line the last node may have left open.
  if (n % 3 != 0) f.Ecrire_ligne();
  f.Ecrire_ligne();
  // Result codes paired with their labels; the first two labels receive the letter of their axis.
  // The loop below finds the largest absolute value of each quantity and names its node.
  const std::pair<std::int32_t, std::string> grandeurs[] = {
      {368, Substituer(Message(1550), A())}, {369, Substituer(Message(1550), B())}, {371, Message(1551)}};
  for (const auto& [code, libelle] : grandeurs) {
    TGraphe_resultats G(R.Nombre_noeuds);
    R.Graphe_grandeur(code, G);
    // A node number of 0 means that no single node was recorded for the maximum, and message 1545
    // takes the place of the number.
    const std::string ou = G.noeud_maximum_absolu > 0
                               ? " [ " + Message(761) + " " + Entier_en_texte_court(G.noeud_maximum_absolu) + " ]"
                               : " [ " + Message(1545) + " ]";
    f.Ecrire_ligne(Couper(libelle, 30) + Format_sans_residu(12, -1, G.maximum_absolu, d.Plus_grand()) + ou);
  }
  f.Ecrire_ligne();
}

// Each node takes two lines, matching the two heading lines: the components in the model's axes
// first, then the principal stresses, their angle and the equivalent stresses.
void TEditions_elasticite::Ecrire_contraintes() {
  TFichier_texte& f = fichier;
  const std::string C(1, Structure->Nom_axe_3());
  Ecrire_titre(Message(1636) + " [ " + nom_contrainte + " " + nom_angle_long + " ]");
  f.Ecrire_ligne(Substituer(Message(1637), C));
  f.Ecrire_ligne(Substituer(Message(1638), "Angle", A()));
  f.Ecrire_ligne();
  f.Ecrire_ligne(Droite(Message(761), 5) + "     S" + A() + A() + "      S" + B() + B() + "      S" + A() + B());
  // SXX and SYY on this second heading are the principal stresses: Sigma_max and Sigma_min are
  // printed beneath them. Delta stands over Valeur_8.
  f.Ecrire_ligne("          SXX      SYY      S" + C + C + "    Angle   Tresca    Mises    Delta");
  f.Ecrire_ligne();
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  if (!R.Ouvrir()) return;
  // Every stress of the table in one unit: a component that is round-off
  // at every node (the shear of a pull along an axis) reads 0.
  TColonne_rapport contraintes(9, 2), angles(9, 2);
  for (std::int32_t i = 1; i <= Structure->noeuds->nombre; ++i)
    if (const std::unique_ptr<TResultat_nodal> r = R.Lire_noeud(i)) {
      for (const double v : {r->Sigma_xx(), r->Sigma_yy(), r->Sigma_xy(), r->Sigma_max(), r->Sigma_min(), r->Sigma_3(),
                             r->Tresca(), r->Von_Mises(), r->Valeur_8()})
        contraintes.Noter(v * facteur_contrainte);
      angles.Noter(r->Angle() * facteur_angle);
    }
  // Applies the same factor as the noting pass above; the two must change together.
  auto s = [&](double v) { return contraintes.Texte(v * facteur_contrainte); };
  for (std::int32_t i = 1; i <= Structure->noeuds->nombre; ++i) {
    const std::unique_ptr<TResultat_nodal> r = R.Lire_noeud(i);
    // Here a node without a result is left out altogether, which the layout allows since each node
    // fills its own lines, unlike in the displacement table.
    if (!r) continue;
    f.Ecrire_ligne(Entier_en_texte(i, 4) + s(r->Sigma_xx()) + s(r->Sigma_yy()) + s(r->Sigma_xy()));
    f.Ecrire_ligne("    " + s(r->Sigma_max()) + s(r->Sigma_min()) + s(r->Sigma_3()) +
                   angles.Texte(r->Angle() * facteur_angle) + s(r->Tresca()) + s(r->Von_Mises()) + s(r->Valeur_8()));
  }
  R.Fermer();
}

void TEditions_elasticite::Ecrire_reactions() {
  TFichier_texte& f = fichier;
  Ecrire_titre(Message(1549) + " [ " + nom_force + " ]");
  f.Ecrire_ligne(Droite(Message(761), 5) + Droite("R" + A(), 8) + Droite("R" + B(), 11));
  f.Ecrire_ligne();
  const TReactions& R = *Structure->Reactions;
  // The reactions and their sums in one unit: a sum of forces that balance
  // is round-off beside them and reads 0.
  TColonne_rapport forces(12, 2);
  // Reactions are numbered from 1, while their components and the sums are indexed from 0: index 0
  // is the first axis, index 1 the second.
  for (std::int32_t i = 1; i <= R.nombre; ++i)
    for (int k = 0; k < 2; ++k) forces.Noter(R.Reaction(i)->Valeurs[k] * facteur_force);
  for (int k = 0; k < 2; ++k) forces.Noter(R.Somme[k] * facteur_force);
  for (std::int32_t i = 1; i <= R.nombre; ++i) {
    const TReaction* r = R.Reaction(i);
    f.Ecrire_ligne(Entier_en_texte(r->Noeud, 4) + forces.Texte(r->Valeurs[0] * facteur_force) +
                   forces.Texte(r->Valeurs[1] * facteur_force));
  }
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message(1586));
  f.Ecrire_ligne();
  auto somme = [&](double x) { return Reel_en_texte(forces.Valeur(x * facteur_force)) + " " + nom_force; };
  // For problem type 3, which Ecrire_cas treats as axisymmetric, the sum along the first axis is
  // not printed, though it was noted in the column above with the others.
  if (Probleme != 3) f.Ecrire_ligne("  F" + A() + " = " + somme(R.Somme[0]));
  f.Ecrire_ligne("  F" + B() + " = " + somme(R.Somme[1]));
  f.Ecrire_ligne();
}

// Editions comes here with either the model state or the section results state, so the else branch
// stands for the computed properties.
void TEditions_elasticite::Editer_section(std::int32_t etat) {
  if (etat == TMenu_elements_finis::modele) Editer_donnees_section();
  else Editer_proprietes_section();
}

void TEditions_elasticite::Editer_donnees_section() {
  std::vector<bool> c;
  if (!module_plan::Choisir_sections(Fenetre, 71, {762, 764, 642}, c) || !Ouvrir()) return;
  Ecrire_entete();
  if (c[0]) Ecrire_noeuds();
  if (c[1]) Ecrire_elements();
  if (c[2]) Ecrire_materiaux();
  // Symmetries have no tick of their own in this dialog and are written whatever was chosen.
  Ecrire_symetries();
}

// The section results are weighted by the materials: hfy and hfz hold E times I, and TOR holds G
// times J. The geometric values are found by dividing by E or G, which has a meaning for a single
// material only; the weighted stiffnesses further down are printed in both cases.
void TEditions_elasticite::Editer_proprietes_section() {
  const TResultat_section_droite& S = *Structure->Resultat_section;
  // Each power serves a quantity of that dimension in length. With a length factor of 1000, f4 is
  // 1e12 and an inertia stored as 1e-6 is printed as 1e6.
  const double f = facteur_longueur, f2 = f * f, f3 = f2 * f, f4 = f2 * f2, f5 = f4 * f, f6 = f3 * f3;
  const std::string U = Couper(" " + nom_longueur, 15);
  double E = 0, G = 0;
  // The moduli come from the material of the first element, which is enough because they are used
  // only when the structure has one material, apart from IYY and IZZ being skipped otherwise. With
  // no element or no material they stay 0, and sur then turns the quotients into 0.
  if (Structure->elements->nombre > 0)
    if (const TMateriau* m = Structure->Materiau(Structure->elements->Element(1)->attribut_materiau)) {
      E = m->Propriete(1);
      G = m->Propriete(10);
    }
  // A divisor too small to mean anything writes 0.
  auto sur = [](double a, double b) { return std::fabs(b) < 1e-30 ? 0.0 : a / b; };
  const bool homogene = Structure->Nombre_de_materiaux() == 1;
  TTransformation t;
  // Carries the centre CEN from the drawing's axes to axes placed at AXE and turned by ANG, so
  // that it can be printed in both systems below. ANG is in radians here and goes through Degres
  // when it is printed.
  t.Translation_rotation(-S.AXE[0], -S.AXE[1], std::cos(S.ANG), std::sin(S.ANG));
  double YC = 0, ZC = 0;
  t.Appliquer(S.CEN[0], S.CEN[1], YC, ZC);
  if (!Ouvrir()) return;
  TFichier_texte& F = fichier;
  // A value beside plus_grand reads its round-off as 0; one that rounds to
  // zero is written unsigned (a symmetric section's centres).
  auto C = [](double v, std::int32_t w, std::int32_t d, double plus_grand = 0) {
    return Supprimer_blancs(Format_sans_residu(w, d, v, plus_grand));
  };
  auto L = [&](const std::string& t) { F.Ecrire_ligne("   " + t); };
  Ecrire_titre(Message(676));
  F.Ecrire_ligne();
  F.Ecrire_ligne(Message(66) + Nom_donnees);
  F.Ecrire_ligne(Message(65) + Date_du_jour());
  F.Ecrire_ligne();
  F.Ecrire_ligne();
  F.Ecrire_ligne(Message(1462) + " :");
  F.Ecrire_ligne();
  L(Message(1075) + " = " + C(S.AIR * f2, 12, -1) + U + "2");
  if (homogene) {
    const double Iy = sur(S.hfy, E), Iz = sur(S.hfz, E);
    L("IYY  = " + C(Iy * f4, 12, -1) + U + "4");
    L("IZZ  = " + C(Iz * f4, 12, -1) + U + "4");
    L("Io   = " + C((Iy + Iz) * f4, 12, -1) + U + "4");
    F.Ecrire_ligne();
    // Prints the distance to the extreme fibre and the elastic modulus I / v. With I = 8e-6, v =
    // 0.1 and a length factor of 1000, the modulus 8e-5 is multiplied by f3 = 1e9 and reads 80000.
    auto fibres = [&](double inf, double sup, double I, const char* v, const char* w) {
      // Both distances must be clearly positive since both may serve as divisors. Written as a
      // negation, the test also turns away a NaN.
      if (!(inf > 1e-6 && sup > 1e-6)) return;
      const std::string V = v, W = w;
      // Equal distances on both sides mean that the two moduli are equal too, so one pair of lines
      // replaces the inf and sup pairs.
      if (std::fabs(inf - sup) < 1e-8) {
        L(V + " = " + C(inf * f, 12, 3) + U);
        L(W + " = " + C(I * f3 / inf, 12, -1) + U + "3");
      } else {
        L(V + " inf = " + C(inf * f, 12, 3) + U);
        L(W + " inf = " + C(I * f3 / inf, 12, -1) + U + "3");
        L(V + " sup = " + C(sup * f, 12, 3) + U);
        L(W + " sup = " + C(I * f3 / sup, 12, -1) + U + "3");
      }
    };
    // Bending about Y stretches the fibres according to their Z distance, so vZ goes with Iy and
    // vY with Iz; swapping them would give wrong moduli.
    fibres(S.vzi, S.vzs, Iy, "vZ", "WelY (IYY/vZ)");
    fibres(S.vyi, S.vys, Iz, "vY", "WelZ (IZZ/vY)");
    F.Ecrire_ligne();
    L(Message(1453) + C(sur(S.TOR * f4, G), 12, -1) + U + "4");
    if (S.hgau > 1e-8) {
      F.Ecrire_ligne();
      // The Wagner coefficients are of the order of Io times the radius of
      // gyration: below that, round-off (a doubly symmetric section's).
      const double beta = (Iy + Iz) * std::sqrt(sur(Iy + Iz, S.AIR)) * f5;
      L("IW     = " + Format_reel(12, -1, sur(S.hgau * f6, E)) + U + "6");
      L("BETAY  = " + Format_sans_residu(12, -1, S.betay * f5, beta) + U +
        "5  ( YB = " + C(0.5 * sur(S.betay * f, S.hfz) - YC * f, 12, 4) + U + " )");
      L("BETAZ  = " + Format_sans_residu(12, -1, S.betaz * f5, beta) + U +
        "5  ( ZB = " + C(0.5 * sur(S.betaz * f, S.hfy) - ZC * f, 12, 4) + U + " )");
      L("BETAW  = " + Format_sans_residu(12, -1, S.betaw * f5, beta) + U + "5 ");
    }
  }
  F.Ecrire_ligne();
  L(Message(1454) + "= " + C(S.AXE[0] * f, 12, 3) + " , " + C(S.AXE[1] * f, 12, 3) + U);
  F.Ecrire_ligne();
  L(Substituer(Message(1455), "Y", "y") + C(Degres(S.ANG), 10, 3) + " \xB0");
  F.Ecrire_ligne();
  const double ff = facteur_force;
  F.Ecrire_ligne(Message(1456));
  F.Ecrire_ligne();
  L("< E A >   = " + C(S.HME * ff, 12, -1) + " " + nom_force);
  L("< E IYY > = " + C(S.hfy * ff * f2, 12, -1) + " " + nom_moment + "2");
  L("< E IZZ > = " + C(S.hfz * ff * f2, 12, -1) + " " + nom_moment + "2");
  L("< G A >   = " + C(S.hci * ff, 12, -1) + " " + nom_force);
  L("< G J >   = " + C(S.TOR * ff * f2, 12, -1) + " " + nom_moment + "2");
  F.Ecrire_ligne();
  F.Ecrire_ligne(Message(1457));
  F.Ecrire_ligne();
  L(Message(1458) + "yC = " + C(S.CEN[0] * f, 12, 3) + " , zC = " + C(S.CEN[1] * f, 12, 3) + U);
  L(Message(1459) + "YC = " + C(YC * f, 12, 3) + " , ZC = " + C(ZC * f, 12, 3) + U);
  F.Ecrire_ligne();
  F.Ecrire_ligne(Message(1460));
  F.Ecrire_ligne();
  L("kYY = " + C(S.KYY, 12, 5));
  L("kZZ = " + C(S.KZZ, 12, 5));
  // The cross terms are measured against the larger diagonal term, so that a coupling that is mere
  // round-off reads 0.
  const double k = std::max(std::fabs(S.KYY), std::fabs(S.KZZ));
  L("kYZ = " + C(S.KYZ, 12, -1, k));
  L("kZY = " + C(S.KZY, 12, -1, k));
  F.Ecrire_ligne();
  F.Ecrire_ligne(Message(1117));
  F.Ecrire_ligne();
  // The reciprocals of the coefficients above: kYY = 1.2 gives 0.83333. A zero coefficient gives 0
  // through sur instead of a division by zero.
  L(Message(8950) + " Y = " + C(sur(1, S.KYY), 12, 5));
  L(Message(8950) + " Z = " + C(sur(1, S.KZZ), 12, 5));
  F.Ecrire_ligne();
  F.Ecrire_ligne(Message(1461));
  F.Ecrire_ligne();
  // A mass per length is divided by the length factor, while RHO times I, in kg times a length, is
  // multiplied by it: at a factor of 1000, 7.85 kg/m becomes 0.00785 kg/mm.
  L("< RHO A >   = " + C(sur(S.rme, f), 12, -1) + " kg/" + nom_longueur);
  L("< RHO IYY > = " + C(S.rfy * f, 12, -1) + " kg." + nom_longueur);
  L("< RHO IZZ > = " + C(S.rfz * f, 12, -1) + " kg." + nom_longueur);
}

void TEditions_elasticite::Editer_resultats_thermiques() {
  if (!Ouvrir()) return;
  TFichier_texte& f = fichier;
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  const bool ouvert = R.Ouvrir();
  const bool celsius = Unites != nullptr && Unites->code_temperature == 2;
  const std::string nt = Unites != nullptr ? Unites->Nom_temperature() : std::string("K");
  Ecrire_titre(Message(1376));
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message(66) + Nom_donnees);
  f.Ecrire_ligne(Message(65) + Date_du_jour());
  f.Ecrire_ligne();
  f.Ecrire_ligne();
  Ecrire_titre(Message(1401) + " [ " + nt + " , W/m2 ]");
  // The last heading is split into two literals because F is a hexadecimal digit: joined, \xA6F
  // would be read as one escape instead of a bar followed by F.
  f.Ecrire_ligne(Message(1402) + Droite("F", 12) + A() + Droite("F", 12) + B() +
                 Droite("\xA6"
                        "F\xA6",
                        13));
  f.Ecrire_ligne();
  // The test waits until the headings are written, so results that cannot be opened give a report
  // with headings and no table.
  if (!ouvert) return;
  // The flux components share one unit: across a wall heated on one face,
  // the flux along it is round-off at every node and reads 0.
  TColonne_rapport temperatures(12, 2), flux(13, 2);
  for (std::int32_t i = 1; i <= Structure->noeuds->nombre; ++i)
    if (const std::unique_ptr<TResultat_nodal> r = R.Lire_noeud(i)) {
      // Noted with the same kelvin shift as the printed value below; the fluxes have no conversion
      // and go out in W/m2.
      temperatures.Noter(r->Temperature_noeud() - (celsius ? 273.15 : 0));
      for (const double q : {r->Flux_x(), r->Flux_y(), r->Flux_norme()}) flux.Noter(q);
    }
  for (std::int32_t i = 1; i <= Structure->noeuds->nombre; ++i) {
    const std::unique_ptr<TResultat_nodal> r = R.Lire_noeud(i);
    if (!r) continue;
    double T = r->Temperature_noeud() - (celsius ? 273.15 : 0);
    // The subtraction can leave a tiny residue at 0 degrees Celsius; it is cleared before
    // printing.
    if (std::fabs(T) < 1e-8) T = 0;
    f.Ecrire_ligne(Entier_en_texte(i, 4) + temperatures.Texte(T) + flux.Texte(r->Flux_x(), 15) +
                   flux.Texte(r->Flux_y()) + flux.Texte(r->Flux_norme()));
  }
  R.Fermer();
}

// ---------------------------------------------------------------- window

void TFenetre_elasticite::Editions() {
  const std::int32_t etat = Etat_menu();
  // The modal report is handled first because the window writes it itself, without a
  // TEditions_elasticite.
  if (etat == TMenu_elements_finis::resultats_modaux) {
    Editer_modes();
    return;
  }
  TEditions_elasticite e(this);
  // This test must stay ahead of the general model branch: problem type 11 in the model state is a
  // section and gets its own, shorter list of data.
  if (etat == TMenu_elements_finis::resultats_section ||
      (etat == TMenu_elements_finis::modele && Structure->Type_de_probleme == 11)) {
    e.Editer_section(etat);
  } else if (etat == TMenu_elements_finis::resultats_thermiques) {
    e.Editer_resultats_thermiques();
  } else if (etat == TMenu_elements_finis::modele) {
    // The lists are lent as raw pointers and stay the window's property; e is a local object and
    // is gone before they are. Editer_modele accepts a null pointer for any of the three.
    e.Liaisons = Liaisons.get();
    e.Thermiques = Charges_thermiques.get();
    e.Transitoires = Charges_transitoires.get();
    e.Editer_modele();
  } else if (etat == TMenu_elements_finis::resultats_statiques) {
    e.Liaisons = Liaisons.get();
    e.Editer_resultats(Numero_resultat);
  }
}

// The modes are read one after another into the structure's nodal results, the same place the
// window's current result uses. That is why the mode on view is noted at the start and read again
// at the end.
void TFenetre_elasticite::Editer_modes() {
  TStructure_plane& s = *Structure;
  TFichier_texte f;
  const std::string nom = Fichier_temp_txt();
  if (!f.Creer_temporaire(nom)) return;
  f.Ecrire_en_utf8();
  module_plan::Ecrire_entete_modes(f, Nom_fichier);
  const std::int32_t montre = Numero_resultat;
  const std::string a1(1, s.Nom_axe_1()), a2(1, s.Nom_axe_2());
  for (std::int32_t m = 1; m <= s.Parametres_modaux->Nombre; ++m) {
    // The first mode that cannot be read ends the loop, so the report may hold fewer modes than
    // the parameters ask for; those already written are kept.
    if (!Lire_modes(m, false)) break;
    TFichier_resultats& R = *s.Resultats_nodaux;
    R.Ouvrir();
    Ecrire_titre_encadre(f, module_plan::Titre_mode(m));
    module_plan::Ecrire_frequences_mode(f, s.Frequence, false);
    std::string tete;
    for (int g = 0; g < 3; ++g) tete += Droite(Message_numero(761), 8) + Droite("d" + a1, 12) + Droite("d" + a2, 12);
    f.Ecrire_ligne(tete);
    std::string ligne;
    const std::int32_t n = s.noeuds->nombre;
    // A new column for each mode, so round-off is judged against that mode's own largest
    // displacement. The values are printed as stored, without a length factor.
    TColonne_rapport d(12, -1);
    for (std::int32_t i = 1; i <= n; ++i)
      if (auto r = R.Lire_noeud(i)) d.Noter(r->Valeur_1()), d.Noter(r->Valeur_2());
    for (std::int32_t i = 1; i <= n; ++i) {
      double u = 0, v = 0;
      if (auto r = R.Lire_noeud(i)) u = r->Valeur_1(), v = r->Valeur_2();
      ligne += Entier_en_texte(i, 8) + d.Texte(u) + d.Texte(v);
      // The line goes out after three nodes or at the last one: 7 nodes give lines of 3, 3 and 1,
      // and no incomplete line is lost.
      if (i % 3 == 0 || i == n) {
        f.Ecrire_ligne(ligne);
        ligne.clear();
      }
    }
    f.Ecrire_ligne();
    R.Fermer();
    if (s.Parametres_modaux->Energie) module_plan::Ecrire_energies_mode(f, s);
  }
  if (!f.Fermer()) return;
  // The loop has left another mode loaded, so the one on view is read back; with no result number
  // there is nothing to restore.
  if (montre > 0) Lire_modes(montre, false);
  Ouvrir_dans_editeur(nom);
}
