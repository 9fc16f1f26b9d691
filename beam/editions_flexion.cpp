// The beam report.

#include "beam/editions_flexion.h"

#include "beam/poutre_droite.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "foundation/valeurs_rapport.h"

#include <algorithm>
#include <cmath>

namespace {

// Writes the beam report as text: Editer opens it, then writes the heading, the data and, if they
// are valid, the results. Lengths, forces and stresses are held in base units and multiplied by
// the factors of the chosen units only as they are printed. The tables of displacements and forces
// are walked twice, first to note the values in column objects and then to write the lines.
// Extremes come from the beam's single graph, recomputed for one result code at a time, so a
// report with results leaves it on the last code asked for.
std::string Compact(std::int32_t decimales, double x) { return Format_reel_compact(0, decimales, x); }

// A value of the data with 2 decimals, or with as many more as keep its
// first three digits: a load of 12.5 kN/m given in kN/mm reads 0.0125, not 0.01.
std::string Donnee(double x) {
  // For 0.0125 the scaled values are 1.25, 12.5 and 125, so the loop stops at 4 decimals. Zero
  // keeps 2, and 9 is the most.
  std::int32_t decimales = 2;
  while (decimales < 9 && x != 0 && std::abs(x) * std::pow(10.0, decimales) < 100) ++decimales;
  return Compact(decimales, x);
}

// A column head right-aligned in its width.
std::string Colonne(const std::string& texte, std::size_t largeur) {
  // A head wider than its column is kept whole, which pushes the following heads to the right.
  return texte.size() >= largeur ? texte : std::string(largeur - texte.size(), ' ') + texte;
}

// Without calculation parameters the weight is worked out with 10, and the text helper below then
// adds nothing to the line.
double Pesanteur() { return Parametres_calcul ? Parametres_calcul->acceleration_pesanteur : 10; }

std::string Texte_pesanteur() { return Parametres_calcul ? Parametres_calcul->Texte_pesanteur() : std::string(); }

}  // namespace

TEditions_flexion::TEditions_flexion(TPoutre_droite& poutre_, std::string nom)
    : poutre(poutre_), nom_document(std::move(nom)) {}

void TEditions_flexion::Editer() {
  if (!Ouvrir()) return;
  Ecrire_entete();
  Ecrire_donnees();
  // Without a valid solve the report ends after the data.
  if (poutre.resultats_valides) Ecrire_resultats();
}

// Stress decimals depend on the chosen unit; with no unit set loaded they are 2.
std::int32_t TEditions_flexion::Decimales_contrainte() const { return Unites && Unites->code_contrainte <= 2 ? -1 : 2; }

void TEditions_flexion::Ecrire_entete() {
  Ecrire_titre(Message(677));
  fichier.Ecrire_ligne();
  fichier.Ecrire_ligne(Message(66) + Nom_fichier_donnees(nom_document, ".fle"));
  fichier.Ecrire_ligne(Message(65) + Date_du_jour());
  fichier.Ecrire_ligne();
}

void TEditions_flexion::Ecrire_donnees() {
  auto& f = fichier;
  const TMateriau& m = poutre.materiau;
  Ecrire_titre(Message(86));

  Ecrire_titre(" " + Message(631));
  f.Ecrire_ligne(Message(633) + " = " + m.nom);
  // Material and section properties are printed in fixed units, whatever units the user chose for
  // lengths and forces.
  f.Ecrire_ligne(Message(634) + " = " + Compact(0, m.Propriete(1) * 1e-6) + " MPa");
  f.Ecrire_ligne(Message(636) + " = " + Compact(0, m.Propriete(3)) + " kg/m3");
  f.Ecrire_ligne(Message(638) + " = " + Compact(0, m.Propriete(5) * 1e-6) + " MPa");

  Ecrire_titre(" " + Message(354) + " [ " + nom_longueur + " ]");
  for (std::int32_t i = 1; i <= poutre.noeuds.nombre; ++i)
    f.Ecrire_ligne(Message(761) + " " + Entier_en_texte(i, 2) +
                   " :  X = " + Format_reel(7, 3, poutre.noeuds.Abscisse(i) * facteur_longueur));

  Ecrire_titre(Message(1111));
  // Holds a volume in m3 until the loop ends, and becomes a weight only afterwards.
  double poids = 0;
  for (std::int32_t i = 1; i <= poutre.sections.nombre; ++i) {
    const TSection* s = poutre.sections.Section(i);
    f.Ecrire_ligne(Message(354) + " " + std::to_string(s->noeud_debut) + " --> " + std::to_string(s->noeud_fin));
    f.Ecrire_ligne();
    f.Ecrire_ligne("  " + s->nom + (s->designation.empty() ? "" : " : " + s->designation));
    f.Ecrire_ligne("  " + Message(1075) + " = " + Compact(2, s->aire * 1e4) + " cm2");
    f.Ecrire_ligne("  " + Message(1077) + "Z = " + Compact(2, s->inertie * 1e8) + " cm4");
    for (const bool sup : {true, false}) {
      const double v = sup ? s->v_sup : s->v_inf;
      std::string t = "  " + Message(sup ? 1222 : 1223) + " : VY = " + Compact(2, v * 1000) + " mm" + "   Wel.Z = ";
      // A zero distance would divide by zero, so the value is left blank. With 2e-5 m4 and 0.1 m
      // it reads 200 cm3.
      if (v > 1e-10) t += Compact(2, s->inertie / v * 1e6) + " cm3";
      f.Ecrire_ligne(t);
    }
    f.Ecrire_ligne();
    const double l = poutre.noeuds.Abscisse(s->noeud_fin) - poutre.noeuds.Abscisse(s->noeud_debut);
    // The absolute length keeps the sum right when a section's start node lies to the right of its
    // end node.
    poids += s->aire * std::abs(l);
  }
  // Volume times density times gravity gives newtons: 0.01 m3 at 7850 kg/m3 and 10 m/s2 gives 785
  // N.
  poids *= m.Propriete(3) * Pesanteur();
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message(878) + Compact(2, poids * facteur_force) + " " + nom_force + Texte_pesanteur());

  Ecrire_titre(Message(1568));
  for (std::int32_t i = 1; i <= poutre.liaisons.nombre; ++i) {
    const auto* l = poutre.liaisons.Liaison(i);
    std::string t = Message(761) + " " + Entier_en_texte(l->noeud, 2) + " : ";
    switch (l->code) {
      case 2: t += Message(1202) + " = 0"; break;
      case 6: t += Message(1203) + " = 0"; break;
      case 12: t += Message(1202) + " = " + Compact(4, l->valeur * facteur_longueur) + " " + nom_longueur; break;
      case 16: t += Message(1203) + " = " + Compact(4, l->valeur * facteur_angle) + " " + nom_angle; break;
      case 22:
        t += Message(1574) + " FY = - K dY   K = " + Donnee(l->valeur * facteur_force_lineique) + " " +
             nom_force_lineique;
        break;
      case 26:
        // A stiffness is a moment per angle, so the angle factor divides: 1e6 N.m/rad reads about
        // 17.45 in kN.m per degree.
        t += Message(1574) + " MZ = - K rotZ   K = " + Donnee(l->valeur * facteur_moment / facteur_angle) + " " +
             nom_moment + "/" + nom_angle;
        break;
      case 31: t += Texte_appui_elastique(Lettres_axes(12), 31); break;
      case 50: t += Message(1591); break;
      default: break;
    }
    f.Ecrire_ligne(t);
  }

  // Self-weight alone is enough to get the heading, followed by its own line after the loop.
  if (poutre.charges.Vide()) return;
  Ecrire_titre(Message(879));
  for (std::int32_t i = 1; i <= poutre.charges.nombre; ++i) {
    const auto* c = poutre.charges.Charge(i);
    if (c->code == TCharge_flexion::trapeze)
      f.Ecrire_ligne(Message(854) + " : " + Message(354) + " = " + std::to_string(c->noeud_1) + " -> " +
                     std::to_string(c->noeud_2) + "    pYo = " + Donnee(c->valeur_1 * facteur_force_lineique) + " " +
                     nom_force_lineique + "   pYe = " + Donnee(c->valeur_2 * facteur_force_lineique) + " " +
                     nom_force_lineique);
    else
      f.Ecrire_ligne(Message(862) + " : " + Message(761) + " = " + std::to_string(c->noeud_1) +
                     "   FY = " + Donnee(c->valeur_1 * facteur_force) + " " + nom_force +
                     "  MZ = " + Donnee(c->valeur_2 * facteur_moment) + " " + nom_moment);
  }
  if (poutre.charges.poids_propre) f.Ecrire_ligne(Message(880) + Texte_pesanteur());
}

void TEditions_flexion::Ecrire_resultats() {
  auto& f = fichier;
  f.Ecrire_ligne();
  f.Ecrire_ligne();
  Ecrire_titre(Message(93));

  Ecrire_titre(Message(1547) + " [ " + nom_longueur + " , " + nom_angle + " ]");
  f.Ecrire_ligne(Colonne(Message(761), 5) + Colonne(Message(1202), 10) + Colonne(Message(1203), 10));
  f.Ecrire_ligne();
  TColonne_rapport fleches(11, 6), rotations(10, 6);
  // The first pass only notes and the second only writes, so each column has received its values
  // before its first text is made. A value added to one pass must be added to the other, with the
  // same factor.
  for (const bool ecrire : {false, true}) {
    for (std::int32_t i = 1; i <= poutre.noeuds.nombre; ++i) {
      double v, r1, r2;
      // A return of 2 means the node has two distinct rotations; only then is r2 noted and
      // printed, on a line of its own.
      const std::int32_t lus = poutre.Rotations_au_noeud(i, v, r1, r2);
      v *= facteur_longueur;
      r1 *= facteur_angle;
      r2 *= facteur_angle;
      if (!ecrire) {
        fleches.Noter(v);
        rotations.Noter(r1);
        if (lus == 2) rotations.Noter(r2);
        continue;
      }
      f.Ecrire_ligne(Entier_en_texte(i, 3) + fleches.Texte(v) + rotations.Texte(r1));
      // The second rotation ends two places further right, as it always has.
      if (lus == 2) f.Ecrire_ligne(std::string(16, ' ') + rotations.Texte(r2));
    }
  }
  f.Ecrire_ligne();
  // Code 218 is the deflection graph. It must be computed before g is read, since g refers to the
  // beam's own graph and not to a copy.
  poutre.Calculer_graphe(218);
  const TGraphe& g = poutre.graphe;
  const auto extremum = [&](std::int32_t message, double dy, double x) {
    f.Ecrire_ligne(Substituer(Message(message), Format_reel(12, -1, dy * facteur_longueur) + " " + nom_longueur,
                              Format_reel(7, 3, x * facteur_longueur) + " " + nom_longueur));
  };
  // These lines have to come before the next Calculer_graphe, which changes what g shows.
  extremum(8790, g.maximum, g.x_maximum);
  extremum(8791, g.minimum, g.x_minimum);

  Ecrire_titre(Message(973) + " [ " + nom_force + " , " + nom_moment + " , " + nom_contrainte + " ]");
  f.Ecrire_ligne("TY = " + Message(977) + "    MfZ = " + Message(978) + "   SXX = " + Message(960));
  f.Ecrire_ligne();
  f.Ecrire_ligne(Colonne(Message(761), 5) + Colonne("TY", 9) + Colonne("MfZ", 13) + Colonne("SXX", 13));
  f.Ecrire_ligne();
  TColonne_rapport efforts(13, 2), moments(13, 2), contraintes(13, Decimales_contrainte());
  for (const bool ecrire : {false, true}) {
    for (std::int32_t e = 1; e <= poutre.elements.nombre; ++e) {
      const auto* el = poutre.elements.Element(e);
      const double w = poutre.sections.Section(el->section)->Module_elastique();
      const auto& t = el->efforts;
      // The start end's forces are those the element takes, hence the signs.
      const struct {
        std::int32_t noeud;
        double ty, mz;
      } bouts[2] = {{el->noeud_1, -t[0], -t[1]}, {el->noeud_2, t[2], t[3]}};
      // With end forces 500, -200, -500 and 800, the start shows TY -500 and MfZ 200, the end TY
      // -500 and MfZ 800: the shear is then the same at both ends, as expected without a load
      // between them.
      for (const auto& b : bouts) {
        const double ty = b.ty * facteur_force, mz = b.mz * facteur_moment;
        // Stress is moment over elastic modulus and keeps the sign of the moment: 10000 N.m over
        // 2e-4 m3 gives 5e7 Pa. A section without a modulus prints 0.
        const double sxx = (w > 0 ? b.mz / w : 0.0) * facteur_contrainte;
        if (!ecrire) {
          efforts.Noter(ty);
          moments.Noter(mz);
          contraintes.Noter(sxx);
          continue;
        }
        f.Ecrire_ligne(Entier_en_texte(b.noeud, 3) + efforts.Texte(ty) + moments.Texte(mz) + contraintes.Texte(sxx));
      }
      // Each element prints both its ends, so a node shared by two elements appears twice; the
      // blank line separates the elements.
      if (ecrire) f.Ecrire_ligne();
    }
  }

  // Prints the maximum with the given message and the minimum with the next number, so the two
  // messages must stay consecutive.
  auto extremes = [&](std::int32_t code, std::int32_t message, double facteur, const std::string& unite) {
    // Replaces the graph left by the previous call, so its extremes are read only after this.
    poutre.Calculer_graphe(code);
    const std::string xa = Compact(3, g.x_maximum * facteur_longueur) + " " + nom_longueur;
    const std::string xi = Compact(3, g.x_minimum * facteur_longueur) + " " + nom_longueur;
    f.Ecrire_ligne(Substituer(Message(message), Compact(2, g.maximum * facteur) + " " + unite, xa));
    f.Ecrire_ligne(Substituer(Message(message + 1), Compact(2, g.minimum * facteur) + " " + unite, xi));
  };
  // Code 559 gives the moments and 560 the stresses; each needs the factor and unit of its own
  // quantity.
  extremes(559, 1214, facteur_moment, nom_moment);
  f.Ecrire_ligne();
  extremes(560, 1216, facteur_contrainte, nom_contrainte);

  Ecrire_titre(Message(1549) + " [ " + nom_force + " , " + nom_moment + " ]");
  for (std::int32_t i = 1; i <= poutre.liaisons.nombre; ++i) {
    const auto* l = poutre.liaisons.Liaison(i);
    // A hinge holds nothing to the ground, so it has no reaction to list.
    if (l->code == 50) continue;
    const std::string ry = "RY = " + Format_reel(8, 2, l->reaction_y * facteur_force);
    const std::string mz = "MZ = " + Format_reel(8, 2, l->reaction_mz * facteur_moment);
    std::string t = Message(761) + " " + Entier_en_texte(l->noeud, 2) + "   ";
    // Only the reaction of the held direction is printed: RY for a displacement, MZ for a
    // rotation, both for a clamp.
    if (l->code == 2 || l->code == 12 || l->code == 22) t += ry;
    else if (l->code == 6 || l->code == 16 || l->code == 26) t += mz;
    else if (l->code == 31) t += ry + "    " + mz;
    f.Ecrire_ligne(t);
  }
}
