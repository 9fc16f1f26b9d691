// The frame reports: their shared formats, heading and dialogs, and the
// data report but for its sections and load cases.

#include "frame/app/editions_ossature.h"

#include "foundation/dialogue_standard.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "frame/app/fenetre_ossature.h"
#include "frame/engine/charges.h"
#include "frame/engine/forces_elementaires.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/ossature/poutres.h"
#include "model/ossature/ressorts.h"
#include "model/structure/symetries.h"

#include <cmath>
#include <cstdio>

using namespace notation;

namespace notation {

// Aligns to the right. A text longer than the column is kept whole: the row shifts, but no digit
// is lost. A negative width counts as 0.
std::string T(const std::string& texte, std::int32_t w) {
  const auto n = static_cast<std::size_t>(std::max(w, 0));
  return texte.size() >= n ? texte : std::string(n - texte.size(), ' ') + texte;
}

std::string I(std::int32_t n, std::int32_t w) { return T(std::to_string(n), w); }

std::string R(std::int32_t w, std::int32_t d, double x) { return Format_reel(w, d, x); }

std::string C(std::int32_t w, std::int32_t d, double x) { return Format_reel_compact(w, d, x); }

std::string F(std::int32_t w, std::int32_t d, double x) {
  // An infinite or undefined value is printed as 0, so a column holds nothing but numbers.
  if (!std::isfinite(x)) x = 0;
  d = std::clamp(d, 0, 20);
  // What rounds to zero is written unsigned: a changed sign of a zero force
  // is no force.
  if (std::fabs(x) < 0.5 * std::pow(10.0, -d)) x = 0;
  // Large enough for any double: up to 309 digits before the point, with a sign, the point and the
  // 20 decimals that d allows.
  char tampon[400];
  std::snprintf(tampon, sizeof tampon, "%*.*f", std::clamp(w, 0, 80), d, x);
  return tampon;
}

// Keeps the total width w but reserves its first place for a blank, so a number that fills its
// column does not touch the previous one.
std::string G(std::int32_t w, std::int32_t d, double x) { return " " + F(w - 1, d, x); }

// The counterpart of T, aligned to the left; it does not cut a longer text either.
std::string Complete(const std::string& texte, std::size_t w) {
  return texte.size() >= w ? texte : texte + std::string(w - texte.size(), ' ');
}

std::string Avec_blanc(std::string texte) {
  if (!texte.empty() && texte.back() != ' ') texte += ' ';
  return texte;
}

}  // namespace notation

namespace {

std::string Pesanteur() { return Parametres_calcul ? Parametres_calcul->Texte_pesanteur() : std::string(); }

}  // namespace

// Holds plain pointers into the window's model and a copy of the problem type, so the window and
// its model must outlive the report and stay the same while it is written.
TEditions_ossatures::TEditions_ossatures(TFenetre_ossature& fenetre)
    : Fenetre(&fenetre),
      Noeuds(fenetre.Ossature->Noeuds.get()),
      Poutres(fenetre.Ossature->Poutres.get()),
      Type_probleme(fenetre.Ossature->Type_de_probleme) {}

// Defined here, where the load case type is complete, as deleting Cas_courant requires.
TEditions_ossatures::~TEditions_ossatures() = default;

TOssature& TEditions_ossatures::Modele() const { return *Fenetre->Ossature; }

void TEditions_ossatures::Ligne(const std::string& texte) { fichier.Ecrire_ligne(texte); }

// The order counts: the first entry is the one Editer_donnees recognises as the program's own
// language.
std::string TEditions_ossatures::Texte_choix_langue() const {
  return Message_numero(1) + Separateur + Message_numero(2) + Separateur + Message_numero(3);
}

// The language has to be settled before the file is opened. The result of Ouvrir is passed on, and
// nothing may be written when it is false.
bool TEditions_ossatures::Ouvrir_dans_la_langue() {
  if (!Langue_du_programme) langue = 0;
  return Ouvrir();
}

void TEditions_ossatures::Ecrire_entete() {
  Ecrire_titre(Message(662));
  Ligne();
  Ligne(Message(66) + Nom_fichier_donnees(Fenetre->Nom_fichier, ".por"));
  Ligne(Message(65) + Date_du_jour());
  Ligne();
}

// ---------------------------------------------------------------- data report

void TEditions_ossatures::Editer_donnees() {
  Langue_du_programme = true;
  // The order of these labels is that of the boxes and of parties, whose indexes select the
  // sections below. All three must change together.
  static constexpr std::int32_t libelles[8] = {96, 780, 778, 1111, 642, 1568, 879, 828};
  bool parties[8] = {};
  {
    TDialogue_standard d(Fenetre, Message_numero(71));
    for (const std::int32_t n : libelles) d.Ajouter_case(Message_numero(n), true);
    d.Ajouter_choix(Texte_choix_langue(), 1);
    // When the dialog is cancelled, parties stays all false and the test further down ends the
    // command before a file is opened.
    if (d.Executer()) {
      // The dialog numbers its fields from 1: the boxes are 1 to 8 and the language choice, added
      // after them, is 9. One more box would shift that number.
      for (std::int32_t k = 0; k < 8; ++k) parties[k] = d.Lire_case(k + 1);
      Langue_du_programme = d.Lire_choix(9) == 1;
    }
  }
  bool une = false;
  for (const bool p : parties) une = une || p;
  if (!une || !Ouvrir_dans_la_langue()) return;
  TOssature& o = Modele();
  if (parties[0]) Ecrire_generalites();
  if (parties[1]) Ecrire_noeuds();
  // The springs have no box of their own and follow the beams.
  if (parties[2]) {
    Ecrire_poutres();
    Ecrire_ressorts();
  }
  if (parties[3]) Ecrire_sections();
  if (parties[4]) Ecrire_materiaux();
  if (parties[5]) Ecrire_liaisons();
  if (parties[6]) {
    // One case object serves for the whole loop and is released after it. The combinations, which
    // refer to the cases by number, come under the same box.
    Cas_courant = std::make_unique<TCas_de_charges>();
    for (std::int32_t k = 1; k <= o.Nombre_de_cas; ++k) Ecrire_cas_de_charges(k);
    Cas_courant.reset();
    if (o.Combinaisons->nombre > 0) Ecrire_combinaisons();
  }
  if (parties[7]) Ecrire_masses();
}

void TEditions_ossatures::Ecrire_generalites() {
  const TOssature& o = Modele();
  Ecrire_entete();
  Ecrire_titre(Message(86));
  // Some of these texts are titles too and start without a blank: one keeps
  // the count apart from its word.
  auto compte = [this](std::int32_t n, const std::string& texte) {
    // With the count 12, a text "beams" and a text " beams" both give "12 beams".
    Ligne(std::to_string(n) + (texte.empty() || texte[0] == ' ' ? texte : " " + texte));
  };
  compte(Noeuds->nombre, " " + Message(780));
  compte(Poutres->nombre, Message(778));
  compte(o.Nombre_de_materiaux(), Message(642));
  compte(o.Nombre_de_sections(), Message(1111));
  // The command that creates the report sets Liaisons; when it is null the count is 0. From here
  // on, a count of zero writes no line, unlike the four above.
  const std::int32_t liaisons = Liaisons ? Liaisons->nombre : 0;
  if (liaisons > 0) compte(liaisons, Message(1568));
  if (o.Nombre_de_cas > 0) compte(o.Nombre_de_cas, Message(879));
  if (o.Combinaisons->nombre > 0) compte(o.Combinaisons->nombre, Message(888));
  if (o.Modes_propres->Nombre > 0) compte(o.Modes_propres->Nombre, Message(835));
}

void TEditions_ossatures::Ecrire_noeuds() {
  const bool espace = Type_probleme == TOssature::portique_spatial;
  Ecrire_titre(Message(762) + " [ " + nom_longueur + " ]");
  const std::string L = Couper(Message(761), 15);
  std::string tete = T(L, 5) + T("x", 8) + T("y", 10);
  if (espace) tete += T("z", 10);
  tete += T(L, 15) + T("x", 7) + T("y", 10);
  if (espace) tete += T("z", 10);
  Ligne(tete);
  Ligne();
  std::string ligne;
  for (std::int32_t i = 1; i <= Noeuds->nombre; ++i) {
    const TNoeud_ossature& n = *Noeuds->Noeud(i);
    std::string coordonnees = G(10, 3, n.x * facteur_longueur) + G(10, 3, n.y * facteur_longueur);
    if (espace) coordonnees += G(10, 3, n.z * facteur_longueur);
    if (i % 2 == 1) {
      ligne = I(i, 3) + "  " + coordonnees;
    } else {
      Ligne(ligne + I(i, 12) + coordonnees);
      ligne.clear();
    }
  }
  // Writes the last node when the count is odd; otherwise ligne is empty and this makes the blank
  // line after the table.
  Ligne(ligne);
  if (Modele().Reperes->nombre > 0) Ecrire_reperes_locaux();
}

void TEditions_ossatures::Ecrire_reperes_locaux() {
  const TChangements_repere& reperes = *Modele().Reperes;
  // Sets both the number of axes and the number of components of each: three by three in space,
  // two by two otherwise.
  const std::int32_t composantes = Type_probleme == TOssature::portique_spatial ? 3 : 2;
  Ligne();
  Ligne(Message(1352) + " :");
  Ligne();
  for (std::int32_t i = 1; i <= reperes.nombre; ++i) {
    const TChangement_repere& r = *reperes.Repere(i);
    Ligne(Message(761) + " " + std::to_string(r.Noeud) + " :");
    const double* axes[3] = {r.Axe_x, r.Axe_y, r.Axe_z};
    const char* noms[3] = {"x =", "y =", "z ="};
    for (std::int32_t a = 0; a < composantes; ++a) {
      std::string ligne = T(noms[a], 6);
      for (std::int32_t k = 0; k < composantes; ++k) ligne += " " + R(16, -1, axes[a][k]);
      Ligne(ligne);
    }
  }
  Ligne();
}

// Builds the wording for the two ends of a beam from its connection code. Codes 3 and 10, 5 and
// 11, 7 and 9 are the same pairs with the ends exchanged. Code 8 has one text for the whole beam,
// and an unlisted code gives an empty text.
std::string TEditions_ossatures::Texte_relaxation(std::int32_t code) {
  const std::string Y = Substituer(Message(967), "Y");
  const std::string Z = Substituer(Message(967), "Z");
  std::string a, b;
  switch (code) {
    case 1:
      a = Message(965);
      b = Message(965);
      break;
    case 2:
      a = Message(966);
      b = Message(966);
      break;
    case 3:
      a = Y;
      b = Message(965);
      break;
    case 4:
      a = Y;
      b = Y;
      break;
    case 5:
      a = Z;
      b = Message(965);
      break;
    case 6:
      a = Z;
      b = Z;
      break;
    case 7:
      a = Message(966);
      b = Message(965);
      break;
    case 8: a = Message(968); break;
    case 9:
      a = Message(965);
      b = Message(966);
      break;
    case 10:
      a = Message(965);
      b = Y;
      break;
    case 11:
      a = Message(965);
      b = Z;
      break;
    default: break;
  }
  a = Couper(a, 50);
  b = Couper(b, 20);
  // The dash is written when both ends have a text, so a single one stands alone. The total is cut
  // to 50 characters to fit the last column.
  return Couper(a.empty() || b.empty() ? a + b : a + " - " + b, 50);
}

void TEditions_ossatures::Ecrire_poutres() {
  if (Poutres->nombre == 0) return;
  Ecrire_titre(Message(778) + "  [  " + nom_longueur + " , " + nom_angle + " ]");
  Ligne(Message(972));
  Ligne();
  for (std::int32_t i = 1; i <= Poutres->nombre; ++i) {
    // The section and material columns hold numbers, which the other parts of the report explain
    // under the same numbers.
    const TPoutre& p = *Poutres->Poutre(i);
    Ligne(I(i, 4) + I(p.Noeud_1, 8) + I(p.Noeud_2, 7) + R(11, 4, p.Angle_axe_local() * facteur_angle) +
          I(p.Section, 6) + I(p.Materiau, 5) + G(10, 3, p.Longueur() * facteur_longueur) + "    " +
          Texte_relaxation(p.Liaison));
  }
  Ligne();
  Ligne(Message(8100) + C(9, 3, Poids_ossature(&Modele()) * facteur_force) + " " + nom_force + Pesanteur());
  Ligne();
  // This array hides the formatting function G from here to the end of the method; a column
  // written below has to use another format.
  double G[3] = {};
  Centre_de_gravite_ossature(G, &Modele());
  std::string ligne = Message(1472) + " = ";
  for (const double g : G) ligne += C(9, 3, g * facteur_longueur) + "   ";
  Ligne(ligne + nom_longueur);
}

void TEditions_ossatures::Ecrire_ressorts() {
  const TRessorts& ressorts = *Modele().Ressorts;
  if (ressorts.nombre == 0) return;
  Ecrire_titre(Message(779) + "  [  " + nom_force_lineique + " , kg ] ");
  for (std::int32_t i = 1; i <= ressorts.nombre; ++i) {
    const TRessort& r = *ressorts.Ressort(i);
    std::string ligne = I(i, 2) + " : " + Message(1118) + " = " + R(12, -1, r.Raideur * facteur_force_lineique);
    // A spring without mass gets no mass text, rather than a zero.
    if (r.Masse > 0) ligne += " , " + Message(1512) + " " + C(12, -1, r.Masse);
    Ligne(ligne);
  }
  Ligne();
}

void TEditions_ossatures::Ecrire_materiaux() {
  const TOssature& o = Modele();
  if (o.Nombre_de_materiaux() == 0) return;
  Ecrire_titre(Message(642));
  // Goes through every material number and skips those that no beam uses. The numbers printed are
  // thus the ones in the beam table, possibly with gaps.
  for (std::int32_t m = 1; m <= TMateriaux::nombre_materiaux; ++m) {
    if (!Poutres->Materiau_utilise(m)) continue;
    const TMateriau& mat = *o.Materiaux->Materiau(m);
    Ligne(Message(631) + " " + std::to_string(m) + " : " + mat.nom);
    Ligne();
    // Stored in Pa and shown in MPa: 2.1e11 is written as 210000.
    Ligne("  " + Message(634) + " = " + C(7, 0, mat.Propriete(1) * 1e-6) + " MPa");
    Ligne("  " + Message(635) + " = " + C(5, 2, mat.Propriete(2)));
    Ligne("  " + Message(645) + " = " + C(7, 0, mat.Propriete(10) * 1e-6) + " MPa");
    Ligne("  " + Message(636) + " = " + C(5, 0, mat.Propriete(3)) + " kg/m3");
    Ligne("  " + Message(637) + " = " + C(9, -1, mat.Propriete(4)) + " 1/K");
    Ligne();
  }
}

// Translates each support's genre into an equation, then lists the symmetry planes. Nothing is
// written, not even the title, when there are neither supports nor symmetries.
void TEditions_ossatures::Ecrire_liaisons() {
  const TSymetries& symetries = *Modele().Symetries;
  const std::int32_t nombre = Liaisons ? Liaisons->nombre : 0;
  if (nombre == 0 && !symetries.Existe()) return;
  Ecrire_titre(Message(1568));
  // One place more than the digits of the number of supports: 12 supports give 3. A longer node
  // number is still written whole, as T does not cut.
  const std::int32_t W = static_cast<std::int32_t>(std::to_string(nombre).size()) + 1;
  static const char* const axes[6] = {"dx", "dy", "dz", "rotx", "roty", "rotz"};
  static const char* const forces[6] = {"Fx = - k dx",   "Fy = - k dy",   "Fz = - k dz",
                                        "Mx = - k rotx", "My = - k roty", "Mz = - k rotz"};
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TLiaison& l = *Liaisons->Liaison(i);
    std::string t = Message(761) + I(l.noeud, W) + " : ";
    const std::int32_t g = l.genre;
    // The genres go in groups whose offset gives the component: 1 to 6 fixed, 11 to 16 imposed
    // value, 21 to 26 elastic. A genre outside the known ones leaves the node with no equation.
    if (g >= 1 && g <= 6) {
      t += std::string(axes[g - 1]) + " = 0";
    } else if (g >= 11 && g <= 13) {
      t += std::string(axes[g - 11]) + " = " + R(10, -1, l.valeur * facteur_longueur) + " " + nom_longueur;
    } else if (g >= 14 && g <= 16) {
      // Rotations continue the numbering of the translations, so the same offset serves: genre 15
      // gives axes[4], "roty". The value is now an angle and takes the angle factor.
      t += std::string(axes[g - 11]) + " = " + R(10, -1, l.valeur * facteur_angle) + " " + nom_angle;
    } else if (g >= 21 && g <= 23) {
      t += std::string(forces[g - 21]) + "   , k = " + R(10, -1, l.valeur * facteur_force_lineique) + " " +
           nom_force_lineique;
    } else if (g >= 24 && g <= 26) {
      // The stiffness is a moment per angle, so the angle factor divides. With degrees, 1000
      // N.m/rad becomes 1000 / 57.296 = 17.45 N.m per degree.
      const double k = facteur_angle == 0 ? 0 : l.valeur * facteur_moment / facteur_angle;
      t += std::string(forces[g - 21]) + "    , k = " + R(10, -1, k) + " " + nom_moment + "/" + nom_angle;
    } else if (g == 30) {
      t += Type_probleme == TOssature::portique_plan ? "dx = dy = 0" : "dx = dy = dz = 0";
    } else if (g == 31) {
      // A full fixing blocks the displacements that exist in the problem type: three in a plane
      // frame, three others in a floor, six in space.
      t += Type_probleme == TOssature::portique_plan ? "dx = dy = rotz = 0"
           : Type_probleme == TOssature::plancher    ? "dz = rotx = roty = 0"
                                                     : "dx = dy = dz = rotx = roty = rotz = 0";
    }
    Ligne(t);
  }
  Ligne();
  static const char* const plans[3] = {" : z = ", " : y = ", " : x = "};
  // The plane numbers run in the order z, y, x, which the table of texts follows.
  for (std::int32_t p = 41; p <= 43; ++p) {
    if (!symetries.Active(p)) continue;
    Ligne(Couper(Message(1585), 30) + plans[p - 41] + C(7, 2, symetries.Coordonnee(p) * facteur_longueur) + " " +
          nom_longueur);
  }
  if (symetries.Existe()) Ligne();
}

void TEditions_ossatures::Ecrire_combinaisons() {
  const TCombinaisons& combinaisons = *Modele().Combinaisons;
  Ecrire_titre(Message(888));
  for (std::int32_t i = 1; i <= combinaisons.nombre; ++i) {
    const TTermes& t = combinaisons.Combinaison(i)->Termes;
    std::string ligne = Entier_en_texte(i, 2) + " : ";
    // A single term whose coefficient is within 1e-5 of 1 is the load case itself and is written
    // without a coefficient. Otherwise all the terms are written, such as 1.35 times case 1 + 1.5
    // times case 2.
    if (t.nombre == 1 && std::fabs(t.coefficient[0] - 1) < 1e-5) {
      ligne += Message(889) + std::to_string(t.cas[0]);
    } else {
      // The terms are counted from 0, whereas the combinations that hold them are counted from 1.
      for (std::int32_t k = 0; k < t.nombre; ++k) {
        if (k > 0) ligne += " + ";
        ligne += C(5, 2, t.coefficient[k]) + " " + Message(889) + std::to_string(t.cas[k]);
      }
    }
    Ligne(Couper(ligne, 255));
  }
  Ligne();
}

void TEditions_ossatures::Ecrire_masses() {
  const TParametres_analyse_modale& modes = *Modele().Modes_propres;
  // Masses serve the modal analysis: with no mode requested the section is left out, even if
  // masses are defined.
  if (modes.Nombre < 1) return;
  Ecrire_titre(Message(828));
  Ligne(Message(1509));
  Ligne(Message(1510) + R(9, -1, modes.Precision));
  Ligne();
  // The precision has been written by now; just the list of added masses is omitted when there is
  // none.
  if (!Masses || Masses->nombre == 0) return;
  Ligne(Message(1513) + " : ");
  Ligne();
  for (std::int32_t i = 1; i <= Masses->nombre; ++i) {
    const TMasse& m = *Masses->Masse(i);
    if (m.genre == 1) {
      Ligne(Message(761) + " " + std::to_string(m.cible) + "   M = " + C(13, 2, m.valeur) + " Kg");
    } else {
      // A beam's mass is per unit of length, so the length factor divides: with a factor of 1000
      // for mm, 50 kg/m becomes 0.05 kg/mm. A zero factor gives 0 instead of a division by zero.
      const double v = facteur_longueur == 0 ? 0 : m.valeur / facteur_longueur;
      Ligne(Message(777) + " " + std::to_string(m.cible) + "   m = " + C(13, 3, v) + " Kg/" + nom_longueur);
    }
  }
  Ligne();
}
