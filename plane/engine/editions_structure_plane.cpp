// The model sections of the plane reports.

#include "plane/engine/editions_structure_plane.h"

#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "model/structure/materiaux.h"
#include "model/structure/symetries.h"
#include "plane/engine/structure_plane.h"

#include <utility>

namespace {

// Writes the model part of a plane report as text sections: heading and counts, nodes with their
// local axes, elements, thicknesses, materials, symmetry planes and modal masses. The methods take
// their data from Structure and append to fichier; Ecrire_noeuds ends by calling Ecrire_reperes,
// while the other sections do not call one another. Probleme, copied from the structure at
// construction, decides which lines and columns appear. Node coordinates, thicknesses and stresses
// are multiplied by a facteur_ value and labelled with the matching nom_ unit, so the two must be
// set together before a section is written.
std::string Droite(const std::string& t, std::size_t n) {
  // A text already n wide or more is returned whole; without that test the unsigned n - size would
  // wrap round.
  return t.size() >= n ? t : std::string(n - t.size(), ' ') + t;
}

std::string Type_element(std::int32_t probleme, bool kirchhoff, std::int32_t type) {
  // Problem 4 names the formulation, chosen by kirchhoff, with type 10 the triangle; other
  // problems name the shape and node count.
  if (probleme == 4) {
    if (type == 10) return kirchhoff ? "DKT" : "DST ";
    return kirchhoff ? "DKQ" : "MITC4";
  }
  static const char* noms[] = {"TRI3", "TRI6", "QUA4", "QUA8", "QUA9"};
  return type >= 10 && type <= 14 ? noms[type - 10] : "";
}

}  // namespace

// structure is read here without a test, so it must not be null; a later change of its problem
// type does not reach Probleme.
TEditions_structure_plane::TEditions_structure_plane(TStructure_plane* structure, std::string nom_donnees)
    : Structure(structure), Probleme(structure->Type_de_probleme), Nom_donnees(std::move(nom_donnees)) {}

void TEditions_structure_plane::Ecrire_entete() {
  TFichier_texte& f = fichier;
  Ecrire_titre(Message(663));
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message(66) + Nom_donnees);
  f.Ecrire_ligne(Message(65) + Date_du_jour());
  f.Ecrire_ligne();
  // Pairs of problem type and title message; the message numbers leave gaps, so they cannot be
  // computed from the type.
  const std::pair<std::int32_t, std::int32_t> titres[] = {{1, 669}, {2, 670}, {3, 671}, {4, 672},
                                                          {5, 674}, {6, 675}, {11, 676}};
  std::int32_t titre = 0;
  for (const auto& [p, t] : titres)
    if (p == Probleme) titre = t;
  Ecrire_titre(Message(titre));
  f.Ecrire_ligne(Entier_en_texte_court(Structure->noeuds->Nombre_total()) + " " + Message_numero(780));
  f.Ecrire_ligne(Entier_en_texte_court(Structure->elements->nombre) + " " + Message_numero(792));
  f.Ecrire_ligne(Entier_en_texte_court(Structure->Nombre_de_materiaux()) + Message_numero(642));
  // The types left, 1, 2, 4 and 5 in the table above, are those that get a thickness column in
  // Ecrire_elements.
  if (Probleme != 3 && Probleme != 6 && Probleme != 11)
    f.Ecrire_ligne(Entier_en_texte_court(Structure->Nombre_d_epaisseurs()) + Message(644));
}

void TEditions_structure_plane::Ecrire_noeuds() {
  TFichier_texte& f = fichier;
  Ecrire_titre(Message(780) + " [ " + nom_longueur + " ]");
  const std::string a1(1, Structure->Nom_axe_1()), a2(1, Structure->Nom_axe_2());
  f.Ecrire_ligne(Droite(Message(761), 5) + Droite(a1, 9) + Droite(a2, 10) + Droite(Message(761), 13) + Droite(a1, 9) +
                 Droite(a2, 10));
  f.Ecrire_ligne();
  const std::int32_t n = Structure->noeuds->Nombre_total();
  std::string ligne;
  for (std::int32_t i = 1; i <= n; ++i) {
    const TNoeud* p = Structure->noeuds->Noeud(i);
    const double x = p->x * facteur_longueur, y = p->y * facteur_longueur;
    // Two nodes share a line: an odd one waits in ligne and the next even one completes it. With
    // five nodes, 5 is still waiting when the loop ends, and clearing ligne after a full line is
    // what tells the two cases apart.
    if (i % 2 == 1) {
      ligne = Entier_en_texte(i, 4) + Format_reel(11, 2, x) + Format_reel(10, 2, y);
    } else {
      f.Ecrire_ligne(ligne + Entier_en_texte(i, 11) + Format_reel(11, 2, x) + Format_reel(10, 2, y));
      ligne.clear();
    }
  }
  // An odd last node ends its line here.
  if (!ligne.empty()) f.Ecrire_ligne(ligne);
  f.Ecrire_ligne();
  Ecrire_reperes();
}

void TEditions_structure_plane::Ecrire_reperes() {
  if (!Structure->Avec_reperes()) return;
  TFichier_texte& f = fichier;
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message(1352) + " :");
  f.Ecrire_ligne();
  const std::string a1(1, Structure->Nom_axe_1()), a2(1, Structure->Nom_axe_2());
  for (std::int32_t i = 1; i <= Structure->noeuds->Nombre_total(); ++i) {
    double R[4];
    if (!Structure->Rotation_noeud(i, R)) continue;
    // R starts with the cosine and sine of the local axes; the second axis is the first turned by
    // 90 degrees. At 30 degrees the rows are (0.866, 0.5) and (-0.5, 0.866).
    const double c = R[0], s = R[1];
    f.Ecrire_ligne(Message(761) + " " + Entier_en_texte_court(i) + " :");
    f.Ecrire_ligne(Droite(a1, 6) + "' = " + Format_reel(16, -1, c) + " " + Format_reel(16, -1, s));
    f.Ecrire_ligne(Droite(a2, 6) + "' = " + Format_reel(16, -1, -s) + " " + Format_reel(16, -1, c));
  }
  f.Ecrire_ligne();
}

void TEditions_structure_plane::Ecrire_elements() {
  TFichier_texte& f = fichier;
  Ecrire_titre(Message(764));
  const TElements& E = *Structure->elements;
  for (std::int32_t type = 10; type <= 14; ++type) {
    const std::int32_t n = E.Nombre_de_type(type);
    if (n == 0) continue;
    static const std::int32_t noeuds[] = {3, 6, 4, 8, 9};
    // Types 10 and 11 are the triangles of 3 and 6 nodes, the rest quadrilaterals; the node count
    // is put into the message of the family.
    const std::string texte = Substituer(Message(type <= 11 ? 1728 : 1729), Entier_en_texte_court(noeuds[type - 10]));
    f.Ecrire_ligne(Entier_en_texte_court(n) + " " + Couper(texte, 30));
  }
  f.Ecrire_ligne();
  // One flag governs both the header and the rows, which keeps the columns aligned.
  const bool epaisseur = Probleme == 1 || Probleme == 2 || Probleme == 4 || Probleme == 5;
  f.Ecrire_ligne(Message(8947) + (epaisseur ? Message(8948) : "") + "  " + Message(780));
  f.Ecrire_ligne();
  for (std::int32_t e = 1; e <= E.nombre; ++e) {
    const TElement_maille* el = E.Element(e);
    std::string ligne = Entier_en_texte(e, 3) + Droite(Type_element(Probleme, Kirchhoff, el->type_element), 6) +
                        Entier_en_texte(el->attribut_materiau, 5);
    if (epaisseur) ligne += Entier_en_texte(el->attribut_epaisseur, 6);
    for (std::int32_t j = 0; j < el->Nombre_de_noeuds() && j < 9; ++j) ligne += Entier_en_texte(el->noeuds[j], 5);
    f.Ecrire_ligne(ligne);
  }
}

void TEditions_structure_plane::Ecrire_epaisseurs() {
  if (Probleme == 3 || Probleme == 6) return;
  TFichier_texte& f = fichier;
  Ecrire_titre(Message(644) + " [ " + nom_longueur + " ]");
  // Thicknesses are numbered 1 to 20; a number that no element uses is left out.
  for (std::int32_t k = 1; k <= 20; ++k)
    if (Structure->elements->Epaisseur_utilisee(k))
      f.Ecrire_ligne(Message(643) + Entier_en_texte(k, 3) + " : " +
                     Format_reel(12, 3, Structure->epaisseurs[k] * facteur_longueur));
  f.Ecrire_ligne();
}

void TEditions_structure_plane::Ecrire_materiaux() {
  TFichier_texte& f = fichier;
  Ecrire_titre(Message(642));
  // The two tests overlap: types 1 to 3 get both groups of lines, 4 the mechanical one, 5 and 6
  // the thermal one, 11 neither. The three properties before them are printed for any type.
  const bool mecanique = Probleme != 5 && Probleme != 6 && Probleme != 11;
  const bool thermique = Probleme != 4 && Probleme != 11;
  for (std::int32_t m = 1; m <= 20; ++m) {
    if (!Structure->elements->Materiau_utilise(m)) continue;
    const TMateriau* M = Structure->Materiaux->Materiau(m);
    if (M == nullptr) continue;
    auto P = [M](std::int32_t n) { return M->Propriete(n); };
    f.Ecrire_ligne(Message(631) + " " + Entier_en_texte_court(m) + " : " + M->nom);
    f.Ecrire_ligne();
    const double E = P(1);
    f.Ecrire_ligne("  " + Message(634) + " = " + Format_reel_compact(7, E >= 100 ? 0 : 2, E * facteur_contrainte) +
                   " " + nom_contrainte);
    f.Ecrire_ligne("  " + Message(635) + " = " + Format_reel_compact(5, 2, P(2)));
    f.Ecrire_ligne("  " + Message(645) + " = " + Format_reel_compact(7, 0, P(10) * facteur_contrainte) + " " +
                   nom_contrainte);
    if (mecanique) {
      f.Ecrire_ligne("  " + Message(638) + " = " + Format_reel_compact(9, 2, P(5) * facteur_contrainte) + " " +
                     nom_contrainte);
      f.Ecrire_ligne("  " + Message(636) + " = " + Format_reel_compact(5, 0, P(3)) + " kg/m3");
    }
    if (thermique) {
      f.Ecrire_ligne("  " + Message(637) + " = " + Format_reel_compact(9, -1, P(4)) + " 1/K");
      f.Ecrire_ligne("  " + Message(639) + " = " + Format_reel_compact(9, -1, P(6)) + " W/(m.K)");
      f.Ecrire_ligne("  " + Message(640) + " = " + Format_reel_compact(9, -1, P(7)) + " J/(kg.K)");
    }
    f.Ecrire_ligne();
  }
}

void TEditions_structure_plane::Ecrire_symetries() {
  const TSymetries& S = *Structure->Symetries;
  if (!S.Existe()) return;
  const std::string etiquette = Message(1585) + " : ";
  // Indexed by plan - 41, so plane 41 is a z plane, 42 a y plane and 43 an x plane.
  const char* axes[] = {"z = ", "y = ", "x = "};
  for (std::int32_t plan = 41; plan <= 43; ++plan)
    if (S.Active(plan))
      fichier.Ecrire_ligne(etiquette + axes[plan - 41] + Format_reel_compact(13, -1, S.Coordonnee(plan)));
}

void TEditions_structure_plane::Ecrire_masses() {
  const TParametres_analyse_modale& p = *Structure->Parametres_modaux;
  // When Nombre is 0 the section is left out whole, masses included.
  if (p.Nombre == 0) return;
  TFichier_texte& f = fichier;
  Ecrire_titre(Message(828));
  f.Ecrire_ligne(Entier_en_texte_court(p.Nombre) + Message(835));
  f.Ecrire_ligne(Message(1509));
  f.Ecrire_ligne(Message(1510) + Format_reel(9, -1, p.Precision));
  f.Ecrire_ligne();
  const TMasses_elements_finis& M = *Structure->Masses;
  // The modal parameters above stand alone when the model has no added masses.
  if (M.nombre == 0) return;
  f.Ecrire_ligne(Message(1513) + " : ");
  f.Ecrire_ligne();
  for (std::int32_t i = 1; i <= M.nombre; ++i) {
    const TMasse_elements_finis* m = M.Masse(i);
    // An element's mass is the kilograms of the whole element.
    if (m->Genre == TMasse_elements_finis::nodale)
      f.Ecrire_ligne(Message(761) + " " + Entier_en_texte_court(m->Numero) + "   M = " + Format_reel(13, 2, m->Valeur) +
                     " Kg");
    else
      f.Ecrire_ligne(Message(763) + " " + Entier_en_texte_court(m->Numero) + "   m = " + Format_reel(13, 2, m->Valeur) +
                     " Kg");
  }
  f.Ecrire_ligne();
}
