// The model and static results reports of the plate window, and its own
// modal report.

#include "plane/app/editions_plaque.h"

#include "foundation/dialogue_standard.h"
#include "foundation/textes.h"
#include "foundation/utilitaires.h"
#include "foundation/valeurs_rapport.h"
#include "model/structure/combinaisons.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/reactions.h"
#include "model/structure/symetries.h"
#include "plane/app/editions_module.h"
#include "plane/app/fenetre_plaque.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"

#include <cmath>
#include <vector>

namespace {

// Writes the plate window's text reports: the model, the static results of one study and the
// vibration modes. Editions chooses by menu state; the first two go through a TEditions_plaque
// made for that one call, while Editer_modes fills a temporary file itself and opens it in the
// editor. The nodal tables read the result store twice, once to note the values in a
// TColonne_rapport and once to print them, because a column must know its largest value before it
// can print round-off as 0. Both passes must therefore use the same unit factors.
std::string Droite(const std::string& t, std::size_t n) {
  return t.size() >= n ? t : std::string(n - t.size(), ' ') + t;
}

}  // namespace

// Borrows the window's structure and keeps a plain pointer to the window, so both must outlive the
// report. Liaisons stays null here; Editions sets it before asking for a report.
TEditions_plaque::TEditions_plaque(TFenetre_plaque* fenetre)
    : TEditions_structure_plane(fenetre->Structure.get(), Nom_fichier_donnees(fenetre->Nom_fichier, ".pla")),
      Fenetre(fenetre) {
  Probleme = 4;
  Kirchhoff = fenetre->Kirchhoff;
}

void TEditions_plaque::Editer_modele() {
  std::vector<bool> c;
  // The order of the messages fixes the meaning of c: nodes, elements, thicknesses, materials,
  // supports, load cases, masses. Moving or adding a box here shifts the c[0] to c[6] tests below.
  // Ouvrir is tried only after the choice is accepted, so a cancelled dialog opens no report.
  if (!module_plan::Choisir_sections(Fenetre, 71, {354, 792, 644, 342, 339, 338, 828}, c) || !Ouvrir()) return;
  Ecrire_entete();
  TFichier_texte& f = fichier;
  // Tests the pointer as well as the count, because Liaisons is optional.
  if (Liaisons != nullptr && Liaisons->nombre > 0)
    f.Ecrire_ligne(Entier_en_texte_court(Liaisons->nombre) + " " + Message(1568));
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message(Kirchhoff ? 1627 : 1626));
  f.Ecrire_ligne();
  if (c[0]) Ecrire_noeuds();
  if (c[1]) Ecrire_elements();
  if (c[2]) Ecrire_epaisseurs();
  if (c[3]) Ecrire_materiaux();
  if (c[4]) Ecrire_liaisons();
  if (c[5])
    for (std::int32_t k = 1; k <= Structure->Nombre_de_cas; ++k) {
      // Each case is loaded by number into a local object instead of being taken from the window's
      // current case. One that cannot be loaded, or that is empty, gets no heading.
      TCas_de_charges_plaque cas;
      if (cas.Charger_cas(k) && !cas.Vide()) Ecrire_cas(cas);
    }
  if (c[6]) Ecrire_masses();
}

void TEditions_plaque::Ecrire_liaisons() {
  TFichier_texte& f = fichier;
  const bool vide = Liaisons == nullptr || Liaisons->nombre == 0;
  // With symmetries but no supports the section is still written: the title appears, the loop is
  // skipped by !vide, which also keeps a null Liaisons from being read, and Ecrire_symetries
  // supplies the content.
  if (vide && !Structure->Symetries->Existe()) return;
  Ecrire_titre(Message(1568) + " " + Message(212) + " " + nom_longueur + " " + nom_angle + " " + nom_force);
  auto v = [](double x) { return Format_reel_compact(13, 3, x); };
  for (std::int32_t i = 1; !vide && i <= Liaisons->nombre; ++i) {
    const TLiaison* l = Liaisons->Liaison(i);
    std::string t = Message(761) + " " + Entier_en_texte(l->noeud, 4) + " :  ";
    // The kinds run in parallel groups: 3 to 5 block a movement, 13 to 15 impose a value on it, 23
    // to 25 attach a spring. The last digit picks the direction, so 4, 14 and 24 all concern Rotx.
    // A kind not listed prints its node with nothing after the colon.
    switch (l->genre) {
      case 3: t += "dz = 0"; break;
      case 4: t += "Rotx = 0"; break;
      case 5: t += "Roty = 0"; break;
      case 13: t += "dz = " + v(l->valeur * facteur_longueur); break;
      case 14: t += "Rotx = " + v(l->valeur * facteur_angle); break;
      case 15: t += "Roty = " + v(l->valeur * facteur_angle); break;
      // A stiffness is a force divided by a length, so its value is multiplied by one factor and
      // divided by the other. With factors of 0.001 for force and 1000 for length, a stored 5000
      // becomes 0.005. The rotational springs below do the same with moment and angle.
      case 23: t += "Fz = - " + v(l->valeur * facteur_force / facteur_longueur) + " dz"; break;
      case 24: t += "Mx = - " + v(l->valeur * facteur_moment / facteur_angle) + " Rotx"; break;
      case 25: t += "My = - " + v(l->valeur * facteur_moment / facteur_angle) + " Roty"; break;
      case TLiaisons_plaque::encastrement: t += Message(1577); break;
      default: break;
    }
    f.Ecrire_ligne(t);
  }
  Ecrire_symetries();
  f.Ecrire_ligne();
}

// Writes up to four blocks: weight, nodal loads, line loads and surface loads. Each list of loads
// is counted by kind first, so no caption stands over an empty block, and then the whole case is
// walked from 1 to nombre, keeping the matching kind. Charges thus keep their order within a
// block.
void TEditions_plaque::Ecrire_cas(const TCas_de_charges_plaque& cas) {
  TFichier_texte& f = fichier;
  using C = TCharge_plaque;
  auto v = [](double x) { return Format_reel(8, 2, x); };
  Ecrire_titre(Message(879) + " " + Entier_en_texte_court(cas.numero));
  if (cas.poids) {
    f.Ecrire_ligne(Message(880));
    f.Ecrire_ligne();
  }
  if (cas.Nombre_du_type(C::nodale) > 0) {
    f.Ecrire_ligne(Message(881) + " [ " + nom_force + " " + nom_moment + " ]");
    f.Ecrire_ligne();
    for (std::int32_t i = 1; i <= cas.nombre; ++i)
      if (const C* c = cas.Charge(i); c->genre == C::nodale)
        f.Ecrire_ligne(Message(761) + " " + Entier_en_texte(c->cible, 3) +
                       " :  Fz =" + v(c->valeurs[0] * facteur_force) + "  Mx =" + v(c->valeurs[1] * facteur_moment) +
                       "  My =" + v(c->valeurs[2] * facteur_moment));
    f.Ecrire_ligne();
  }
  if (cas.Nombre_du_type(C::lineique) > 0) {
    f.Ecrire_ligne(Message(892) + " [ " + nom_force_lineique + " " + nom_force + " ]");
    f.Ecrire_ligne();
    for (std::int32_t i = 1; i <= cas.nombre; ++i)
      if (const C* c = cas.Charge(i); c->genre == C::lineique) {
        // A moment spread along a line is a moment per length, which has the dimension of a force.
        // That is why mx and my take facteur_force here, and why the caption names only a line
        // force and a force.
        std::string t = "fz =" + v(c->valeurs[0] * facteur_force_lineique) +
                        "   mx =" + v(c->valeurs[1] * facteur_force) + "   my =" + v(c->valeurs[2] * facteur_force) +
                        "   " + Message(354) + " :";
        const std::int32_t noeuds[3] = {c->cible, c->noeud_2, c->noeud_3};
        // Nombre_de_valeurs also gives the number of nodes to print, so for a line load it must
        // not exceed the three gathered above.
        for (std::int32_t k = 0; k < c->Nombre_de_valeurs(); ++k) t += Entier_en_texte(noeuds[k], 4);
        f.Ecrire_ligne(t);
      }
    f.Ecrire_ligne();
  }
  // These three kinds share one block because each carries a single pressure in valeurs[0] and
  // differs only in its target. The loop selects with Surfacique, which has to cover the same
  // kinds as this count, or the caption and the rows would disagree.
  if (cas.Nombre_du_type(C::plaque) + cas.Nombre_du_type(C::zone) + cas.Nombre_du_type(C::element) > 0) {
    f.Ecrire_ligne(Message(893) + " [ " + nom_contrainte + " ]");
    f.Ecrire_ligne();
    for (std::int32_t i = 1; i <= cas.nombre; ++i) {
      const C* c = cas.Charge(i);
      if (!c->Surfacique()) continue;
      std::string t = "pz = " + Format_reel(8, 4, c->valeurs[0] * facteur_contrainte) + " ";
      if (c->genre == C::plaque) t += Message(894);
      else if (c->genre == C::zone) t += Message(896) + " " + Entier_en_texte_court(c->cible);
      else t += Message(895) + " " + Entier_en_texte_court(c->cible);
      f.Ecrire_ligne(t);
    }
    f.Ecrire_ligne();
  }
}

// The shared template calls back the three Ecrire methods below by name, so renaming one of them
// breaks the build at this line.
void TEditions_plaque::Editer_resultats(std::int32_t n) { module_plan::Editer_resultats(*this, n); }

void TEditions_plaque::Ecrire_deplacements() {
  TFichier_texte& f = fichier;
  Ecrire_titre(Message(1547) + " [ " + nom_longueur + "  " + nom_angle + " ]");
  const std::string groupe = Droite("dz", 7) + Droite("rotx", 10) + Droite("roty", 10);
  f.Ecrire_ligne(Droite(Message(761), 5) + groupe + Droite(Message(761), 12) + groupe);
  f.Ecrire_ligne();
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  // The title and column heads are already written at this point; a store that does not open
  // leaves the section with those alone.
  if (!R.Ouvrir()) return;
  const std::int32_t n = Structure->noeuds->nombre;
  double plus_grand[3] = {0, 0, 0};
  std::int32_t ou[3] = {0, 0, 0};
  // Deflections and rotations each read their round-off beside their own
  // largest value.
  TColonne_rapport fleches(10, 4), rotations(10, 4);
  // First pass: notes the values in printed units. A node without a result adds nothing to the
  // columns.
  for (std::int32_t i = 1; i <= n; ++i)
    if (auto r = R.Lire_noeud(i))
      fleches.Noter(r->Valeur_3() * facteur_longueur), rotations.Noter(r->Valeur_1() * facteur_angle),
          rotations.Noter(r->Valeur_2() * facteur_angle);
  for (std::int32_t i = 1; i <= n; ++i) {
    double v[3] = {0, 0, 0};
    // The store holds the two rotations first and the deflection third; v puts them in the printed
    // order dz, rotx, roty. A node without a result keeps its zeros and is still printed, so the
    // pairing of odd and even nodes does not slip.
    if (auto r = R.Lire_noeud(i)) v[0] = r->Valeur_3(), v[1] = r->Valeur_1(), v[2] = r->Valeur_2();
    for (int k = 0; k < 3; ++k)
      if (ou[k] == 0 || std::fabs(v[k]) > std::fabs(plus_grand[k])) plus_grand[k] = v[k], ou[k] = i;
    const std::string t = Entier_en_texte(i, 4) + fleches.Texte(v[0] * facteur_longueur) +
                          rotations.Texte(v[1] * facteur_angle) + rotations.Texte(v[2] * facteur_angle);
    // Two nodes share a printed line. Testing i < n closes the line when the last node is odd:
    // five nodes print as 1 and 2, 3 and 4, then 5 alone.
    if (i % 2 == 1 && i < n) f.Ecrire(t + "     ");
    else f.Ecrire_ligne(t);
  }
  R.Fermer();
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message(119));
  f.Ecrire_ligne();
  const char* libelles[3] = {"  dz  ", "  rotx", "  roty"};
  const double facteurs[3] = {facteur_longueur, facteur_angle, facteur_angle};
  // The extremes were kept in stored units, so the factors are applied here. ou stays 0 only when
  // the structure has no nodes, and message 1545 then replaces the node number.
  for (int k = 0; k < 3; ++k)
    f.Ecrire_ligne(
        std::string(libelles[k]) + " = " + Format_reel(12, -1, plus_grand[k] * facteurs[k]) +
        (ou[k] > 0 ? " [ " + Message(761) + " " + Entier_en_texte_court(ou[k]) + " ]" : " [ " + Message(1545) + " ]"));
  f.Ecrire_ligne();
}

void TEditions_plaque::Ecrire_contraintes() {
  TFichier_texte& f = fichier;
  Ecrire_titre(Message(1639) + " [ " + nom_contrainte + " " + nom_force + " " + nom_angle_long + " ]");
  f.Ecrire_ligne(Message(1640));
  f.Ecrire_ligne(Message(1641));
  f.Ecrire_ligne(Substituer(Message(1638), "Angle", "x"));
  f.Ecrire_ligne(Message(1642));
  f.Ecrire_ligne();
  f.Ecrire_ligne(Droite(Message(761), 5) + "     Sxx      Syy      Sxy      Mxx      Myy      Mxy");
  f.Ecrire_ligne("          SXX      SYY    Angle    Mises     Delta");
  f.Ecrire_ligne();
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  if (!R.Ouvrir()) return;
  // The stresses share one unit, the moments another: a component that is
  // round-off at every node reads 0.
  TColonne_rapport contraintes(9, 2), moments(9, 0), angles(9, 2);
  for (std::int32_t i = 1; i <= Structure->noeuds->nombre; ++i)
    if (const std::unique_ptr<TResultat_nodal> r = R.Lire_noeud(i)) {
      // These seven values are judged against one common largest value. A stress column added to
      // the table must be noted here too, and printed with the same factor.
      for (const double v :
           {r->Sigma_xx(), r->Sigma_yy(), r->Sigma_xy(), r->Sigma_1(), r->Sigma_2(), r->Von_Mises(), r->Valeur_8()})
        contraintes.Noter(v * facteur_contrainte);
      // Plate moments are per unit of length and so have the dimension of a force, hence
      // facteur_force and not facteur_moment.
      for (const double v : {r->Valeur_9(), r->Valeur_10(), r->Valeur_11()}) moments.Noter(v * facteur_force);
      angles.Noter(r->Angle() * facteur_angle);
    }
  auto s = [&](double v) { return contraintes.Texte(v * facteur_contrainte); };
  auto m = [&](double v) { return moments.Texte(v * facteur_force); };
  for (std::int32_t i = 1; i <= Structure->noeuds->nombre; ++i) {
    const std::unique_ptr<TResultat_nodal> r = R.Lire_noeud(i);
    // Unlike the displacement table, a node without a result is left out: each node has its own
    // two lines, so there is no pairing to preserve.
    if (!r) continue;
    f.Ecrire_ligne(Entier_en_texte(i, 4) + s(r->Sigma_xx()) + s(r->Sigma_yy()) + s(r->Sigma_xy()) + m(r->Valeur_9()) +
                   m(r->Valeur_10()) + m(r->Valeur_11()));
    // The second line has no node number. Its first width of 13 is the 4 of the number plus the 9
    // of a column, which puts SXX under Sxx.
    f.Ecrire_ligne(contraintes.Texte(r->Sigma_1() * facteur_contrainte, 13) + s(r->Sigma_2()) +
                   angles.Texte(r->Angle() * facteur_angle) + s(r->Von_Mises()) + s(r->Valeur_8()));
  }
  R.Fermer();
  f.Ecrire_ligne();
}

void TEditions_plaque::Ecrire_reactions() {
  TFichier_texte& f = fichier;
  Ecrire_titre(Message(1549) + " [ " + nom_force + " " + nom_moment + " ]");
  f.Ecrire_ligne(Droite(Message(761), 5) + Droite("Rz", 8) + Droite("Mx", 11) + Droite("My", 11));
  f.Ecrire_ligne();
  const TReactions& R = *Structure->Reactions;
  // Forces and moments, the reactions' and their sums, each beside their
  // own largest value.
  TColonne_rapport forces(12, -1), moments(12, -1);
  for (std::int32_t i = 1; i <= R.nombre; ++i) {
    forces.Noter(R.Reaction(i)->Valeurs[0] * facteur_force);
    for (int k = 1; k < 3; ++k) moments.Noter(R.Reaction(i)->Valeurs[k] * facteur_moment);
  }
  // The sums are noted with the reactions so that they are read on the same scale. Where reactions
  // of 500 and -500 cancel, what rounding leaves in the sum then reads 0 beside 500.
  forces.Noter(R.Somme[0] * facteur_force);
  moments.Noter(R.Somme[1] * facteur_moment);
  moments.Noter(R.Somme[2] * facteur_moment);
  for (std::int32_t i = 1; i <= R.nombre; ++i) {
    const TReaction* r = R.Reaction(i);
    f.Ecrire_ligne(Entier_en_texte(r->Noeud, 4) + forces.Texte(r->Valeurs[0] * facteur_force) +
                   moments.Texte(r->Valeurs[1] * facteur_moment) + moments.Texte(r->Valeurs[2] * facteur_moment));
  }
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message(1586));
  f.Ecrire_ligne();
  f.Ecrire_ligne("  Fz = " + Reel_en_texte(forces.Valeur(R.Somme[0] * facteur_force)) + " " + nom_force +
                 "  Mx = " + Reel_en_texte(moments.Valeur(R.Somme[1] * facteur_moment)) + " " + nom_moment +
                 "  My = " + Reel_en_texte(moments.Valeur(R.Somme[2] * facteur_moment)) + " " + nom_moment);
  f.Ecrire_ligne();
}

// ---------------------------------------------------------------- window

void TFenetre_plaque::Editions() {
  // The modal report leaves early because it does not use TEditions_plaque. In a state other than
  // the three tested here, nothing is written.
  const std::int32_t etat = Etat_menu();
  if (etat == TMenu_elements_finis::resultats_modaux) {
    Editer_modes();
    return;
  }
  TEditions_plaque e(this);
  e.Liaisons = Liaisons.get();
  if (etat == TMenu_elements_finis::modele) e.Editer_modele();
  else if (etat == TMenu_elements_finis::resultats_statiques) e.Editer_resultats(Numero_resultat);
}

// Loads the modes one after another into the structure's single result store and frequency,
// overwriting the mode on display. montre remembers that mode so it can be read back at the end; a
// value of 0 or less means there is none to restore.
void TFenetre_plaque::Editer_modes() {
  TStructure_plane& s = *Structure;
  TFichier_texte f;
  const std::string nom = Fichier_temp_txt();
  if (!f.Creer_temporaire(nom)) return;
  f.Ecrire_en_utf8();
  module_plan::Ecrire_entete_modes(f, Nom_fichier);
  const std::int32_t montre = Numero_resultat;
  for (std::int32_t m = 1; m <= s.Parametres_modaux->Nombre; ++m) {
    Ecrire_titre_encadre(f, Couper(module_plan::Titre_mode(m), 42));
    // What the store holds would be another mode's values.
    if (!Lire_mode(m, false)) {
      f.Ecrire_ligne(Substituer(Message_numero(5620), Entier_en_texte_court(m)));
      f.Ecrire_ligne();
      continue;
    }
    TFichier_resultats& R = *s.Resultats_nodaux;
    // Opened only after Lire_mode has filled the store for mode m, and closed again before the
    // next turn loads another one.
    R.Ouvrir();
    module_plan::Ecrire_frequences_mode(f, s.Frequence, true);
    const std::string noeud = Message_numero(761);
    f.Ecrire_ligne(Droite(noeud, 5) + Droite("dz", 9) + Droite("rotx", 12) + Droite("roty", 12) + Droite(noeud, 14) +
                   Droite("dz", 9) + Droite("rotx", 12) + Droite("roty", 12));
    f.Ecrire_ligne();
    const std::int32_t n = s.noeuds->nombre;
    // One vector: its round-off beside its largest component reads 0.
    TColonne_rapport mode(12, -1);
    // Deflection and rotations share one column and take no unit factor, unlike the static table:
    // a mode shape is defined only up to a scale, so only the proportions between its components
    // matter.
    for (std::int32_t i = 1; i <= n; ++i)
      if (auto r = R.Lire_noeud(i)) mode.Noter(r->Valeur_3()), mode.Noter(r->Valeur_1()), mode.Noter(r->Valeur_2());
    for (std::int32_t i = 1; i <= n; ++i) {
      double v[3] = {0, 0, 0};
      if (auto r = R.Lire_noeud(i)) v[0] = r->Valeur_3(), v[1] = r->Valeur_1(), v[2] = r->Valeur_2();
      const std::string t = Entier_en_texte(i, 4) + "  " + mode.Texte(v[0]) + mode.Texte(v[1]) + mode.Texte(v[2]);
      if (i % 2 == 1 && i < n) f.Ecrire(t + "     ");
      else f.Ecrire_ligne(t);
    }
    R.Fermer();
    f.Ecrire_ligne();
    // Must stay inside the loop, before the next Lire_mode, because the scratch files hold the
    // energies of one mode only.
    if (s.Parametres_modaux->Energie) module_plan::Ecrire_energies_mode(f, s);
  }
  if (!f.Fermer()) return;
  if (montre > 0) Lire_mode(montre, false);
  Ouvrir_dans_editeur(nom);
}
