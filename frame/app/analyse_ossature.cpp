// The inspection window of the frame drawing.

#include "frame/app/analyse_ossature.h"

#include "foundation/geometrie_plane.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "frame/app/dessin_ossature.h"
#include "frame/app/fenetre_ossature.h"
#include "frame/engine/charges.h"
#include "frame/engine/forces_elementaires.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "model/ossature/deplacements.h"
#include "model/ossature/geometrie_poutre.h"
#include "model/structure/materiaux.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/structure/reactions.h"
#include "model/ossature/sections_poutres.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Builds and paints the text of the inspection window for the node or beam designated in the frame
// drawing. Peindre takes the drawing's mode and asks Listage for a list of cells (line, column,
// colour, text); Listage checks the selection and hands over to the method for that mode, which
// reads the current frame or the lists of its window. Taille, Listage, Decalage_section and
// Peindre repeat the same mode numbers, so a new mode has to be added to those concerned together.
// Model values are in SI and are divided by the factors of Unites, or shown in SI when there is no
// Unites.
double Facteur(double (TUnites::*f)() const) { return Unites ? (Unites->*f)() : 1.0; }
// The default has to be the SI name, since Facteur returns 1 in the same case.
std::string Nom(std::string (TUnites::*n)() const, const char* defaut) {
  return Unites ? (Unites->*n)() : std::string(defaut);
}

void Ajouter(std::vector<TCase_analyse>& c, std::int32_t ligne, std::int32_t colonne, std::int32_t couleur,
             const std::string& texte, bool droite = false) {
  c.push_back({ligne, colonne, couleur, false, droite, texte});
}

// The fourth field marks a title cell with its own background. Peindre writes such cells with the
// fixed colours 4 and 14 and does not look at the 14 given here.
void Titre_ligne(std::vector<TCase_analyse>& c, std::int32_t ligne, std::int32_t colonne, const std::string& texte) {
  c.push_back({ligne, colonne, 14, true, false, texte});
}

std::string F(std::int32_t largeur, std::int32_t decimales, double v) {
  return Format_reel_compact(largeur, decimales, v);
}

}  // namespace

TAnalyse_ossature::TAnalyse_ossature(TDessin_ossature* dessin_) : TFenetre_analyse(dessin_), dessin(dessin_) {
  // The window starts at 50 characters by 17 lines, held to the size of the screen.
  const std::int32_t l = std::min<std::int32_t>(50 * Largeur_caractere(), GetSystemMetrics(SM_CXSCREEN));
  const std::int32_t h = std::min<std::int32_t>(17 * ::Hauteur_caractere(), GetSystemMetrics(SM_CYSCREEN));
  largeur = l;
  hauteur = h;
}

// Gives the size, in characters, needed for a mode and a kind of target. 0 by 0 means there is
// nothing to show, for instance a beam in mode 8, as support conditions belong to nodes.
void TAnalyse_ossature::Taille(std::int32_t mode, std::int32_t etat, std::int32_t type, bool noeud,
                               std::int32_t& colonnes, std::int32_t& lignes) {
  colonnes = lignes = 0;
  const bool resultats = mode == 22 || mode == 29 || mode == 54 || (mode >= 70 && mode <= 74);
  if (mode == 8) {
    if (noeud) colonnes = 40, lignes = 4;
  } else if (mode == 10 || (mode >= 60 && mode <= 66)) {
    if (noeud) colonnes = 25, lignes = 5;
    else colonnes = 80, lignes = 19;
  } else if (mode >= 12 && mode <= 14) {
    colonnes = 60, lignes = 8;
  } else if (resultats && etat == TMenu_ossature::resultats_statiques) {
    // Results need the static results state as well as the mode; in another state the size stays 0
    // by 0. For a beam of a space frame the sixth value column ends at 12 + 50 + 3 = 65, hence 70
    // columns; with three values the last one ends at 35, hence 40.
    if (noeud) colonnes = 59, lignes = 8;
    else colonnes = type == TOssature::portique_spatial ? 70 : 40, lignes = 8;
  }
}

std::string TAnalyse_ossature::Titre(std::int32_t) const {
  const TOssature* o = Ossature_courante;
  if (!o) return "";
  // A designated beam is tested first; otherwise the title names the node. The beam's title gives
  // its number, its two end nodes and its length in the user's unit.
  if (Element_designe > 0) {
    const TPoutre* p = o->Poutres->Poutre(Element_designe);
    if (!p) return "";
    return Couper(Message_numero(777) + " " + std::to_string(Element_designe) + " : [ " + std::to_string(p->Noeud_1) +
                      " - " + std::to_string(p->Noeud_2) + " ]   " + Message_numero(215) + " = " +
                      F(10, 3, p->Longueur() / Facteur(&TUnites::Facteur_longueur)) + " " +
                      Nom(&TUnites::Nom_longueur, "m"),
                  80);
  }
  return Couper(Message_numero(761) + " " + std::to_string(Noeud_designe), 80);
}

// An empty list tells Peindre to draw nothing. The methods called below dereference the frame and
// its node or beam without a test, so the checks at the top are their precondition.
std::vector<TCase_analyse> TAnalyse_ossature::Listage(std::int32_t mode) const {
  std::vector<TCase_analyse> c;
  const TOssature* o = Ossature_courante;
  if (!o) return c;
  if (Noeud_designe == 0 && Element_designe == 0) return c;
  // A designated number can be larger than the lists once the model has shrunk or been replaced.
  if (Noeud_designe > o->Noeuds->nombre || Element_designe > o->Poutres->nombre) return c;
  const bool noeud = Noeud_designe > 0;
  if (mode == 8) {
    if (noeud) Liaisons(c);
  } else if (mode == 10 || (mode >= 60 && mode <= 66)) {
    if (noeud) Coordonnees(c);
    else Section_materiau(c);
  } else if (mode == 12 || mode == 13) {
    Charges(c);
  } else if (mode == 14) {
    Masses(c);
  } else if (mode == 22 || mode == 29 || mode == 54 || (mode >= 70 && mode <= 74)) {
    if (noeud) Noeud_resultats(c);
    else Poutre_resultats(c);
  }
  return c;
}

void TAnalyse_ossature::Coordonnees(std::vector<TCase_analyse>& c) const {
  const TOssature& o = *Ossature_courante;
  const TNoeud_ossature& n = *o.Noeuds->Noeud(Noeud_designe);
  const double f = Facteur(&TUnites::Facteur_longueur);
  std::vector<double> v = {n.x / f, n.y / f};
  // Plane frames and floors lie in the x, y plane, so z is listed for space frames alone.
  if (o.Type_de_probleme == TOssature::portique_spatial) v.push_back(n.z / f);
  std::size_t largeur = 0;
  // A first pass finds the longest number so that all are then written in that width and line up:
  // if the longest takes 6 characters, the others are padded to 6.
  for (double x : v) largeur = std::max(largeur, F(0, 3, x).size());
  const char* noms[3] = {"x = ", "y = ", "z = "};
  for (std::size_t i = 0; i < v.size(); ++i)
    Ajouter(
        c, static_cast<std::int32_t>(i) + 1, 2, 10,
        noms[i] + Format_reel(static_cast<std::int32_t>(largeur), 3, v[i]) + " " + Nom(&TUnites::Nom_longueur, "m"));
}

void TAnalyse_ossature::Section_materiau(std::vector<TCase_analyse>& c) const {
  const TOssature& o = *Ossature_courante;
  const TPoutre& p = *o.Poutres->Poutre(Element_designe);
  Titre_ligne(c, 1, 2, " " + Message_numero(344) + " : " + Code_liaison_texte(p.Liaison) + " ");
  Titre_ligne(c, 2, 2, " " + Message_numero(1071) + " [ " + std::to_string(p.Section) + " ] : ");
  const TSection_poutre* s = p.Section >= 1 ? o.Sections->Section(p.Section) : nullptr;
  if (s) {
    Ajouter(c, 3, 2, 13,
            "Phi = " + F(10, 3, Degres(p.Angle_axe_local())) +
                " ,  alpha = " + F(10, 3, Degres(s->Propriete_en(14, 0))) + " " + Message_numero(221));
    Ajouter(c, 4, 2, 11, Message_numero(1072) + " : " + s->Nom);
    Ajouter(c, 5, 2, 11, Message_numero(1073) + " : " + s->Designation);
    // A section that varies along the beam is given at its start, middle and end.
    const std::vector<double> stations = s->Constante() ? std::vector<double>{0} : std::vector<double>{0, 0.5, 1};
    std::string aire, torsion, iyy, izz, ky, kz;
    for (const double x : stations) {
      double A = 0, J = 0, Iyy = 0, Izz = 0;
      s->Caracteristiques_en(x, A, J, Iyy, Izz);
      // The limit of 1e-4 m2 is 1 cm2, and the area decides for the inertias too. A 5 mm square
      // has an inertia of 0.005208 cm4, which three decimals would reduce to 0.005, so small
      // sections use the format selected by -1.
      const bool grande = A > 1e-4;
      auto val = [&](double v) { return grande ? F(12, 3, v) : F(12, -1, v); };
      // The first station is 0, so the separator goes before the later ones and a varying section
      // reads "a , b , c".
      const std::string entre = x > 0 ? " , " : "";
      // These properties are shown in cm whatever the user's units: 1e4 turns m2 into cm2 and 1e8
      // turns m4 into cm4. A 0.1 m square gives 100 cm2 and an inertia of 833.333 cm4.
      aire += entre + val(A * 1e4);
      torsion += entre + val(J * 1e8);
      iyy += entre + val(Iyy * 1e8);
      izz += entre + val(Izz * 1e8);
      ky += entre + F(12, 3, s->Propriete_en(12, x));
      kz += entre + F(12, 3, s->Propriete_en(13, x));
    }
    Ajouter(c, 6, 2, 14, Message_numero(1075) + " = " + aire + " cm2");
    Ajouter(c, 7, 2, 14, Message_numero(1076) + " = " + torsion + " cm4");
    Ajouter(c, 8, 2, 14, "IYY = " + iyy + " cm4");
    Ajouter(c, 9, 2, 14, "IZZ = " + izz + " cm4");
    Ajouter(c, 10, 2, 14, "kY = " + ky);
    Ajouter(c, 11, 2, 14, "kZ = " + kz);
  }
  Titre_ligne(c, 12, 2, " " + Message_numero(631) + " : ");
  if (const TMateriau* m = o.Materiaux->Materiau(p.Materiau)) {
    Ajouter(c, 13, 2, 15, m->nom);
    Ajouter(c, 14, 2, 10, Message_numero(634) + " = " + F(6, 0, m->Propriete(1) * 1e-6) + " MPa");
    Ajouter(c, 15, 2, 10, Message_numero(635) + " = " + F(4, 2, m->Propriete(2)));
    Ajouter(c, 16, 2, 10, Message_numero(636) + " = " + F(5, 0, m->Propriete(3)) + " kg/m3");
    Ajouter(c, 17, 2, 10, Message_numero(637) + " = " + F(9, -1, m->Propriete(4)) + " 1/K");
  }
}

// The conditions come from the list held by the frame window, not from the frame itself, so
// nothing is listed without that window. A node can carry several conditions and gets a line for
// each.
void TAnalyse_ossature::Liaisons(std::vector<TCase_analyse>& c) const {
  const TFenetre_ossature* f = dessin->Fenetre();
  if (!f) return;
  const std::string lettres = Lettres_axes(static_cast<std::uint8_t>(Ossature_courante->Type_de_probleme));
  std::int32_t ligne = 0;
  for (std::int32_t i = 1; i <= f->Liaisons->nombre; ++i) {
    const TLiaison& l = *f->Liaisons->Liaison(i);
    if (l.noeud != Noeud_designe) continue;
    std::string t = Texte_appui_elastique(lettres, static_cast<std::uint8_t>(l.genre));
    // The kind decides the unit of the value: a length for 11 to 13, an angle for 14 to 16, a
    // force per length for 21 to 23, a moment per angle for 24 to 26. Other kinds show no value. A
    // rotational stiffness is multiplied by the angle factor because the angle is in its
    // denominator: 1000 N.m/rad is 1000 * pi / 180 = 17.45 N.m per degree.
    if (l.genre >= 11 && l.genre <= 13)
      t += " : " + F(5, 3, l.valeur / Facteur(&TUnites::Facteur_longueur)) + " " + Nom(&TUnites::Nom_longueur, "m");
    else if (l.genre >= 14 && l.genre <= 16)
      t += " : " + F(5, 3, l.valeur / Facteur(&TUnites::Facteur_angle)) + " " + Nom(&TUnites::Nom_angle, "rad");
    else if (l.genre >= 21 && l.genre <= 23)
      t += ", K= " + F(6, 2, l.valeur / Facteur(&TUnites::Facteur_force_lineique)) + " " +
           Nom(&TUnites::Nom_force_lineique, "N/m");
    else if (l.genre >= 24 && l.genre <= 26)
      t += ", K= " + F(6, 2, l.valeur * Facteur(&TUnites::Facteur_angle) / Facteur(&TUnites::Facteur_moment)) + " " +
           Nom(&TUnites::Nom_moment, "N.m") + "/" + Nom(&TUnites::Nom_angle, "rad");
    Ajouter(c, ++ligne, 2, 14, t);
  }
  // With no condition found, a message takes the first line, so the window is not left empty.
  if (ligne == 0) Ajouter(c, 1, 2, 10, Message_numero(1566));
}

// Lists the loads of the window's current load case that act on the designated node or beam: a
// heading line for a load, followed by its components where it has several. The counter ligne is
// shared with the lambda below, which advances it too.
void TAnalyse_ossature::Charges(std::vector<TCase_analyse>& c) const {
  const TFenetre_ossature* f = dessin->Fenetre();
  if (!f) return;
  const TCas_de_charges& cas = *f->Cas;
  const double ff = Facteur(&TUnites::Facteur_force), fm = Facteur(&TUnites::Facteur_moment);
  const double fq = Facteur(&TUnites::Facteur_force_lineique);
  const std::string uf = Nom(&TUnites::Nom_force, "N"), um = Nom(&TUnites::Nom_moment, "N.m");
  const std::string uq = Nom(&TUnites::Nom_force_lineique, "N/m");
  std::int32_t ligne = 0;
  // Writes three consecutive values on one line; the caller passes the factor and unit that suit
  // them, force, moment or force per length.
  auto composantes = [&](const std::string& a, const std::string& b, const std::string& d, const double* v,
                         double facteur, const std::string& unite) {
    Ajouter(c, ++ligne, 2, 10,
            a + " =" + F(10, 1, v[0] / facteur) + "  " + b + " = " + F(10, 1, v[1] / facteur) + "  " + d + " = " +
                F(10, 1, v[2] / facteur) + "  " + unite);
  };
  for (std::int32_t i = 1; i <= cas.nombre; ++i) {
    const TCharge& q = *cas.Charge(i);
    if (Noeud_designe > 0) {
      // Nodes and beams are numbered separately, so the target number is not enough: a load on
      // beam 3 must not appear under node 3. The kind of the load settles it.
      if (q.cible != Noeud_designe || !q.Charge_nodale()) continue;
      Ajouter(c, ++ligne, 2, 14, Message_numero(q.genre == charge_force_noeud ? 851 : 852));
      if (q.genre == charge_force_noeud) composantes("Fx", "Fy", "Fz", q.d, ff, uf);
      else composantes("Mx", "My", "Mz", q.d, fm, um);
      continue;
    }
    if (q.cible != Element_designe || !q.Charge_de_poutre()) continue;
    const bool global = q.En_repere_global();
    // Small letters stand for the global axes and capitals for the beam's local axes, in addition
    // to the words put in T.
    const std::string L1 = global ? "x" : "X", L2 = global ? "y" : "Y", L3 = global ? "z" : "Z";
    const std::string T = Couper(" - " + Message_numero(global ? 79 : 80), 30);
    switch (q.genre) {
      case charge_uniforme:
        Ajouter(c, ++ligne, 2, 14, Message_numero(853) + T);
        composantes("f" + L1, "f" + L2, "f" + L3, q.d, fq, uq);
        break;
      case charge_force_travee:
        Ajouter(c, ++ligne, 2, 14,
                Message_formate(8810, Format_reel(6, 2, q.d[6]) + " " + Nom(&TUnites::Nom_longueur, "m")) + T);
        composantes("F" + L1, "F" + L2, "F" + L3, q.d, ff, uf);
        break;
      case charge_couple_travee:
        Ajouter(c, ++ligne, 2, 14,
                Message_formate(8811, Format_reel(6, 2, q.d[6]) + " " + Nom(&TUnites::Nom_longueur, "m")) + T);
        composantes("M" + L1, "M" + L2, "M" + L3, q.d, fm, um);
        break;
      case charge_lineaire:
      case charge_partielle:
        Ajouter(c, ++ligne, 2, 14,
                q.genre == charge_lineaire
                    ? Message_numero(854) + T
                    : Message_formate(8812, F(5, 2, q.d[6]) + " " + Nom(&TUnites::Nom_longueur, "m"),
                                      F(5, 2, q.d[7]) + " " + Nom(&TUnites::Nom_longueur, "m")) +
                          T);
        // The array holds two triplets of intensities: d[0] to d[2] go with the suffix "o", d[3]
        // to d[5] with the suffix "e".
        composantes("f" + L1 + "o", "f" + L2 + "o", "f" + L3 + "o", q.d, fq, uq);
        composantes("f" + L1 + "e", "f" + L2 + "e", "f" + L3 + "e", q.d + 3, fq, uq);
        break;
      // A vertical load has a single intensity, in d[0]. The vertical axis is y in a plane frame
      // and z in the other problem kinds, which decides the label.
      case charge_verticale:
        Ajouter(c, ++ligne, 2, 14, Message_numero(858) + T);
        Ajouter(c, ++ligne, 2, 10,
                std::string(Ossature_courante->Type_de_probleme == TOssature::portique_plan ? "fy =" : "fz =") +
                    F(10, 1, q.d[0] / fq) + "  " + uq + " " + Message_numero(8813));
        break;
      case charge_temperature_poutre:
        Ajouter(c, ++ligne, 2, 14,
                Message_numero(861) + " = " + F(10, 2, q.d[0]) + " " + Nom(&TUnites::Nom_temperature, "C"));
        break;
      default: break;
    }
  }
  // Self-weight and the overall temperature have no target of their own, so they are repeated
  // under any designated beam and left out for nodes.
  if (Element_designe > 0) {
    if (cas.Nombre_de_type(charge_poids) > 0) Ajouter(c, ++ligne, 2, 14, Message_numero(859));
    // A temperature change may be negative, hence the absolute value; a change of 1e-5 or less
    // counts as none.
    if (std::fabs(cas.Temperature()) > 1e-5)
      Ajouter(c, ++ligne, 2, 14,
              Message_numero(872) + " = " + F(5, 1, cas.Temperature()) + " " + Nom(&TUnites::Nom_temperature, "C"));
  }
  if (ligne == 0) Ajouter(c, 1, 2, 10, Message_numero(891));
}

void TAnalyse_ossature::Masses(std::vector<TCase_analyse>& c) const {
  const TFenetre_ossature* f = dessin->Fenetre();
  if (!f) return;
  std::int32_t ligne = 0;
  // Kind 1 is a mass at a node, kind 2 a mass per metre of beam. The kind is tested along with the
  // target because a node and a beam can have the same number. Masses stay in kg and kg/m whatever
  // the chosen units.
  for (std::int32_t i = 1; i <= f->Masses->nombre; ++i) {
    const TMasse& m = *f->Masses->Masse(i);
    if (Noeud_designe > 0 && m.genre == 1 && m.cible == Noeud_designe)
      Ajouter(c, ++ligne, 2, 10, " " + Message_numero(142) + " = " + F(10, 2, m.valeur) + " Kg");
    else if (Element_designe > 0 && m.genre == 2 && m.cible == Element_designe)
      Ajouter(c, ++ligne, 2, 10, " " + Message_numero(143) + " = " + F(10, 2, m.valeur) + " Kg/m");
  }
  if (ligne == 0) Ajouter(c, 1, 2, 10, Message_numero(891));
}

void TAnalyse_ossature::Noeud_resultats(std::vector<TCase_analyse>& c) const {
  const TOssature& o = *Ossature_courante;
  Titre_ligne(c, 1, 2, " " + Message_numero(1553) + " : ");
  double t[3] = {}, r[3] = {};
  o.Deplacements->Noeud(Noeud_designe, t, r);
  const double fl = Facteur(&TUnites::Facteur_longueur), fa = Facteur(&TUnites::Facteur_angle);
  // Metres get 7 decimals and smaller units 5, so small displacements keep their digits: 0.0012345
  // m needs all seven, while the same value in millimetres reads 1.23450.
  const std::int32_t dt = Unites && Unites->Nom_longueur() != "m" ? 5 : 7;
  auto T = [&](int k) { return F(10, dt, t[k] / fl); };
  auto R = [&](int k) { return F(8, 5, r[k] / fa); };
  const std::string ul = "  ( " + Nom(&TUnites::Nom_longueur, "m") + " )";
  const std::string ua = "  ( " + Nom(&TUnites::Nom_angle, "rad") + " )";
  const std::int32_t type = o.Type_de_probleme;
  // What is shown follows the freedoms of the problem: dx, dy and rotz in a plane frame, dz, rotx
  // and roty in a floor, all six in a space frame. The reactions further down make the same
  // choice.
  if (type == TOssature::portique_plan) {
    Ajouter(c, 2, 2, 10, "dx = " + T(0) + "     dy = " + T(1) + ul);
    Ajouter(c, 3, 2, 10, "rotz = " + R(2) + ua);
  } else if (type == TOssature::plancher) {
    Ajouter(c, 2, 2, 10, "dz = " + T(2) + ul);
    Ajouter(c, 3, 2, 10, "rotx = " + R(0) + "   roty = " + R(1) + ua);
  } else {
    Ajouter(c, 2, 2, 10, "dx = " + T(0) + "     dy = " + T(1) + "    dz = " + T(2) + ul);
    Ajouter(c, 3, 2, 10, "rotx = " + R(0) + "   roty = " + R(1) + "   rotz = " + R(2) + ua);
  }
  Titre_ligne(c, 4, 2, " " + Message_numero(1549) + " : ");
  // An index of 0 means that the node has no reaction; the message then replaces the values and
  // the method ends.
  const std::int32_t k = o.Reactions->Indice_noeud(Noeud_designe);
  const TReaction* re = k > 0 ? o.Reactions->Reaction(k) : nullptr;
  if (!re) {
    Ajouter(c, 5, 2, 13, "[   " + Message_numero(1566) + "  ]");
    return;
  }
  const double ff = Facteur(&TUnites::Facteur_force), fm = Facteur(&TUnites::Facteur_moment);
  // Indices 0 to 2 are forces and 3 to 5 moments, in the order of the degrees of freedom, so Mz is
  // V(5).
  auto V = [&](int j) { return F(10, 1, re->Valeurs[j] / (j < 3 ? ff : fm)); };
  const std::string uf = "  ( " + Nom(&TUnites::Nom_force, "N") + " )";
  const std::string um = "  ( " + Nom(&TUnites::Nom_moment, "N.m") + " )";
  if (type == TOssature::portique_plan) {
    Ajouter(c, 5, 2, 10, "Rx =  " + V(0) + "     Ry = " + V(1) + uf);
    Ajouter(c, 6, 2, 10, "Mz = " + V(5) + um);
  } else if (type == TOssature::plancher) {
    Ajouter(c, 5, 2, 10, "Rz = " + V(2) + uf);
    Ajouter(c, 6, 2, 10, "Mx =  " + V(3) + "     My = " + V(4) + um);
  } else {
    Ajouter(c, 5, 2, 10, "Rx =  " + V(0) + "     Ry = " + V(1) + "   Rz = " + V(2) + uf);
    Ajouter(c, 6, 2, 10, "Mx =  " + V(3) + "     My = " + V(4) + "   Mz = " + V(5) + um);
  }
}

// Shows the forces at both ends of the beam, a row for each end, then the largest moments and the
// elongation. An unloaded beam in tension has opposite axial forces at its ends; once the first
// six values are negated, both rows show the same N.
void TAnalyse_ossature::Poutre_resultats(std::vector<TCase_analyse>& c) const {
  const TOssature& o = *Ossature_courante;
  const TPoutre& p = *o.Poutres->Poutre(Element_designe);
  double R[18] = {};
  {
    // The block ends the life of the store as soon as the 18 values have been copied into R.
    TForces_elementaires store;
    store.Ouvrir_courant();
    store.Lire(Element_designe, R);
  }
  const double ff = Facteur(&TUnites::Facteur_force), fm = Facteur(&TUnites::Facteur_moment);
  for (int k = 0; k < 18; ++k) {
    // R holds six values for the first end, six for the second, then six more for the beam. Within
    // the first twelve, k % 6 separates forces from moments; in the last group 14 and 15 are
    // scaled as forces and the others as moments. For k = 8, j is 2 and the force factor applies.
    const int j = k < 12 ? k % 6 : (k == 14 || k == 15 ? 1 : 4);
    R[k] /= (j < 3 ? ff : fm);
  }
  // Both ends with the sign of the internal forces.
  for (int k = 0; k < 6; ++k) R[k] = -R[k];
  Titre_ligne(c, 1, 2,
              " " + Message_numero(973) + " [ " + Nom(&TUnites::Nom_force, "N") + " , " +
                  Nom(&TUnites::Nom_moment, "N.m") + " ] : ");
  Ajouter(c, 2, 2, 13, Message_numero(761));
  const std::int32_t type = o.Type_de_probleme;
  std::vector<const char*> tetes;
  // Indices into the six values of the first end; adding 6 gives the same quantity at the second
  // end. Headings and indices must stay in step. A floor lists 1, 3 and 5, which are values in the
  // beam's local axes.
  std::vector<int> valeurs;
  if (type == TOssature::portique_plan) tetes = {"N", "TY", "MfZ"}, valeurs = {0, 1, 5};
  else if (type == TOssature::plancher) tetes = {"TY", "MX", "MfZ"}, valeurs = {1, 3, 5};
  else tetes = {"N", "TY", "TZ", "MX", "MfY", "MfZ"}, valeurs = {0, 1, 2, 3, 4, 5};
  for (std::size_t i = 0; i < tetes.size(); ++i) {
    // Headings start at columns 12, 22, 32 and so on. The numbers are right-aligned three columns
    // further, at 15, 25 and 35, so their last digits line up in both rows.
    const std::int32_t colonne = 12 + 10 * static_cast<std::int32_t>(i);
    Ajouter(c, 2, colonne, 14, tetes[i]);
    Ajouter(c, 3, colonne + 3, 10, F(10, 1, R[valeurs[i]]), true);
    Ajouter(c, 4, colonne + 3, 10, F(10, 1, R[6 + valeurs[i]]), true);
  }
  Ajouter(c, 3, 6, 13, std::to_string(p.Noeud_1), true);
  Ajouter(c, 4, 6, 13, std::to_string(p.Noeud_2), true);
  // The largest moments carry their unit: the column headings have none.
  const std::string um = " " + Nom(&TUnites::Nom_moment, "N.m");
  // Bending about the local Y axis exists in space frames alone, as in the table above, so the
  // other kinds give a single maximum.
  if (type == TOssature::portique_spatial)
    Ajouter(c, 5, 12, 12, "MfY max = " + F(10, 1, R[16]) + um + "     MfZ max = " + F(10, 1, R[17]) + um);
  else Ajouter(c, 5, 12, 12, "MfZ max = " + F(10, 1, R[17]) + um);
  // A floor has no axial force in its table, and its elongation is left out likewise.
  if (type != TOssature::plancher) {
    Titre_ligne(c, 6, 2, " " + Message_numero(980) + " : ");
    Ajouter(c, 6, 18, 10,
            F(11, -1, o.Deplacements->Allongement(p.Noeud_1, p.Noeud_2) / Facteur(&TUnites::Facteur_longueur)) + " " +
                Nom(&TUnites::Nom_longueur, "m"));
  }
}

// The number of columns by which the text moves right to make room for the drawn section; 0 when
// none is drawn. With a screen factor of 1 and characters 8 pixels wide, 60 / 8 = 7.5 rounds to 8,
// and one blank column makes 9. The minimum of 1 guards the division.
std::int32_t TAnalyse_ossature::Decalage_section(std::int32_t mode) const {
  const TOssature* o = Ossature_courante;
  if (!o || Element_designe < 1 || !(mode == 10 || (mode >= 60 && mode <= 66))) return 0;
  const TPoutre* p = o->Poutres->Poutre(Element_designe);
  const TSection_poutre* s = p && p->Section >= 1 ? o->Sections->Section(p->Section) : nullptr;
  // A section without outline lines has nothing to draw, so the text keeps its place. A result
  // above 0 also tells Peindre that the beam has a section.
  if (!s || s->Geometrie->Nombre_lignes() == 0) return 0;
  // The section is drawn 60 screen drawing units wide.
  return static_cast<std::int32_t>(std::lround(60 * Facteur_ecran() / std::max(Largeur_caractere(), 1))) + 1;
}

// Finds the rightmost column used, with the same offset as Peindre, so that the two agree. A
// right-aligned cell ends at its own column, whatever its length: at column 35 without offset it
// needs 36. The others depend on the length of their text.
std::int32_t TAnalyse_ossature::Colonnes_listage(std::int32_t mode) const {
  const std::int32_t decalage = Decalage_section(mode);
  std::int32_t colonnes = 0;
  for (const TCase_analyse& k : Listage(mode))
    colonnes = std::max(colonnes, k.droite ? k.colonne + decalage + 1 : Fin_texte(k.colonne + decalage, k.texte));
  return colonnes;
}

void TAnalyse_ossature::Peindre(HDC dc) {
  const std::int32_t mode = dessin->Mode;
  const auto cases = Listage(mode);
  // Cells in the list also prove that the frame exists and that the designated number is in range,
  // which the dereferences below rely on. The test must stay ahead of them.
  if (cases.empty()) return;
  Ecrire_titre(Titre(mode));
  const std::int32_t decalage = Decalage_section(mode);
  if ((mode == 10 || (mode >= 60 && mode <= 66)) && Element_designe > 0) {
    // The beam's local axes in the frame drawing, its section at the left.
    const TPoutre& p = *Ossature_courante->Poutres->Poutre(Element_designe);
    if (dessin->handle) {
      // The axes are drawn in the other window, so its own device context is used, not dc, and it
      // has to be released with the same handle.
      HDC d = GetDC(dessin->handle);
      p.Dessiner_repere_local(*dessin, d, 121);
      ReleaseDC(dessin->handle, d);
    }
    // The offset is above 0 only for a beam with a valid section, so Section can be dereferenced
    // here without another test.
    if (decalage > 0) {
      TGeometrie_poutre g(*Ossature_courante->Sections->Section(p.Section));
      g.Construire_fibres();
      g.Dessiner_section(*this, dc, Xmin, Ymax, 60 * Hauteur_caractere());
    }
  }
  for (const TCase_analyse& k : cases) {
    // With TA_RIGHT the column is the right edge of the text, not its start.
    const UINT alignement = k.droite ? TA_RIGHT : 0;
    const std::int32_t colonne = k.colonne + decalage;
    if (k.fond) Ecrire_texte_case_couleurs(dc, alignement, 4, 14, colonne, k.ligne, k.texte);
    else Ecrire_texte_case_fond(dc, alignement, k.couleur, colonne, k.ligne, k.texte);
  }
}
