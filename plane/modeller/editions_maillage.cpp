// The report of the geometry and its mesh, in the display length unit of
// the report.

#include "plane/modeller/editions_maillage.h"

#include "plane/modeller/courbes.h"
#include "plane/modeller/fenetre_iddao.h"
#include "plane/modeller/geometrie.h"

#include "foundation/textes.h"
#include "model/maillage/elements_maillage.h"
#include "model/maillage/maillage.h"
#include "model/sections/maillage_frontiere.h"
#include "model/maillage/noeuds_maillage.h"
#include "shell/geometrie_elements_finis.h"

#include <cstdio>
#include <string>

namespace {

// Pads on the left and never cuts: a text of n characters or more comes back whole, so a large
// number pushes its line to the right instead of losing digits. Droite("12", 4) gives two blanks
// and 12.
std::string Droite(const std::string& t, std::size_t n) {
  return t.size() >= n ? t : std::string(n - t.size(), ' ') + t;
}
// The width is a minimum, as in printf: Fixe(1.5, 11, 3) gives six blanks and 1.500, while a
// longer number takes the room it needs, up to the 63 characters the buffer holds.
std::string Fixe(double v, std::int32_t largeur, std::int32_t decimales) {
  char t[64];
  std::snprintf(t, sizeof t, "%*.*f", largeur, decimales, v);
  return t;
}

}  // namespace

// Nothing is written when Ouvrir refuses. The heading, points and curves come for any geometry,
// even an empty one; the node count then decides for the whole mesh part, so boundary segments are
// not printed without the nodes they refer to.
void TEditions_maillage::Editer() {
  if (!Ouvrir()) return;
  Ecrire_entete();
  Ecrire_points();
  Ecrire_courbes();
  const TMaillage& m = *fenetre->Maillage;
  if (m.noeuds->nombre > 0) {
    Ecrire_noeuds();
    // Frontiere is null unless the caller has set it, so it is tested before its elements are
    // read.
    if (Frontiere && Frontiere->elements->nombre > 0) Ecrire_segments_frontiere();
    if (m.elements->nombre > 0) Ecrire_elements();
  }
}

void TEditions_maillage::Ecrire_entete() {
  const TGeometrie& g = *fenetre->Geometrie;
  const TMaillage& m = *fenetre->Maillage;
  Ecrire_titre(Message(663));
  fichier.Ecrire_ligne();
  fichier.Ecrire_ligne(" " + Message(65) + Date_du_jour());
  fichier.Ecrire_ligne();
  fichier.Ecrire_ligne(" " + std::to_string(g.points->nombre) + " " + Message(802));
  fichier.Ecrire_ligne(" " + std::to_string(g.courbes->nombre) + " " + Message(806));
  // The same test as in Editer, so the heading announces nodes and elements just when the mesh
  // part follows.
  if (m.noeuds->nombre > 0) {
    fichier.Ecrire_ligne(" " + std::to_string(m.noeuds->nombre) + " " + Message(354));
    fichier.Ecrire_ligne(" " + std::to_string(m.elements->nombre) + " " + Message(552));
  }
}

namespace {

// Two points a line: numbers in 4 and 11 columns, x in 11, y in 10.
template <typename Coordonnees>
void Table_points(TEditions& e, std::int32_t titre, std::int32_t tete, std::int32_t n, Coordonnees coordonnees) {
  e.Ecrire_titre(e.Message(titre) + " [ " + e.nom_longueur + " ]");
  const std::string t = e.Message(tete);
  // The titles do not end exactly on the columns: they stop at 5, 14 and 24, the figures at 4, 15
  // and 25. Both halves of a line are 32 wide from there on (13 + 9 + 10 and 11 + 11 + 10), which
  // keeps the same offset on the right; change the two sets of widths together.
  e.fichier.Ecrire_ligne(Droite(t, 5) + Droite("x", 9) + Droite("y", 10) + Droite(t, 13) + Droite("x", 9) +
                         Droite("y", 10));
  e.fichier.Ecrire_ligne();
  std::string ligne;
  for (std::int32_t i = 1; i <= n; ++i) {
    double x = 0, y = 0;
    // The callable fills x and y by reference, which lets points and nodes share this table. The
    // values are divided by facteur_longueur only when printed; the model keeps its own unit.
    coordonnees(i, x, y);
    ligne += Droite(std::to_string(i), i % 2 == 1 ? 4 : 11) + Fixe(x / e.facteur_longueur, 11, 3) +
             Fixe(y / e.facteur_longueur, 10, 3);
    if (i % 2 == 0) {
      e.fichier.Ecrire_ligne(ligne);
      ligne.clear();
    }
  }
  // An odd count leaves half a line pending: with n = 5 the loop writes 1-2 and 3-4, and point 5
  // goes out here.
  if (!ligne.empty()) e.fichier.Ecrire_ligne(ligne);
  e.fichier.Ecrire_ligne();
}

}  // namespace

void TEditions_maillage::Ecrire_points() {
  const TPoints& p = *fenetre->Geometrie->points;
  Table_points(*this, 802, 765, p.nombre, [&](std::int32_t i, double& x, double& y) { p.Point(i)->Coordonnees(x, y); });
}

void TEditions_maillage::Ecrire_noeuds() {
  const TNoeuds& n = *fenetre->Maillage->noeuds;
  Table_points(*this, 354, 761, n.nombre, [&](std::int32_t i, double& x, double& y) { n.Noeud(i)->Coordonnees(x, y); });
}

void TEditions_maillage::Ecrire_courbes() {
  const TGeometrie& g = *fenetre->Geometrie;
  Ecrire_titre(Message(806) + " [ " + nom_longueur + " ]");
  // Digits of the point count, used to align the bracketed pairs. The brackets, comma and blanks
  // take 8 characters, so 120 points give d = 3 and a width of 14, enough for two numbers of three
  // digits.
  const std::size_t d = std::to_string(g.points->nombre).size();
  for (std::int32_t i = 1; i <= g.courbes->nombre; ++i) {
    const TCourbe* c = g.courbes->Courbe(i);
    const std::int32_t genre = c->Type_ligne();
    std::string ligne = Completer_blancs(Message(genre == 1 ? 767 : genre == 2 ? 769 : 789), 9);
    ligne += Droite(" ( " + std::to_string(c->point_1) + " , " + std::to_string(c->point_2) + " )", 2 * d + 8);
    // Only an arc has a centre to print; for other curves the cast gives null and the line goes on
    // to the style.
    if (const auto* a = dynamic_cast<const TArc*>(c))
      ligne += "  ( " + Message(1827) + " = " + Format_reel(16, -1, a->xc / facteur_longueur) + " , " +
               Format_reel(16, -1, a->yc / facteur_longueur) + " )";
    const std::int32_t style = c->Style();
    // Styles 1 to 4 take messages 102 to 105; another value adds nothing to the line.
    if (style >= 1 && style <= 4) ligne += " ( " + Message(101 + style) + " )";
    fichier.Ecrire_ligne(ligne);
  }
  fichier.Ecrire_ligne();
}

void TEditions_maillage::Ecrire_segments_frontiere() {
  Ecrire_titre(Message(495));
  const TElements_frontiere& s = *Frontiere->elements;
  for (std::int32_t i = 1; i <= s.nombre; ++i) {
    const TElement_frontiere* e = s.Element(i);
    std::string ligne = Droite(std::to_string(i), 3) + " " + (e->drapeau != 0 ? " E " : " I ") + " ( " +
                        Droite(std::to_string(e->noeuds[0]), 5) + Droite(std::to_string(e->noeuds[1]), 5);
    // A 0 in the third place means there is no third node, so such a segment prints two numbers.
    if (e->noeuds[2] != 0) ligne += Droite(std::to_string(e->noeuds[2]), 5);
    fichier.Ecrire_ligne(ligne + " )");
  }
}

void TEditions_maillage::Ecrire_elements() {
  const TElements& el = *fenetre->Maillage->elements;
  Ecrire_titre(Message(552));
  // Element type and its number of nodes. Types with no element are skipped; 10 and 11 share one
  // message and 12 to 14 the other, the node count being put into the text.
  for (auto [type, noeuds] : {std::pair{10, 3}, {11, 6}, {12, 4}, {13, 8}, {14, 9}}) {
    const std::int32_t n = el.Nombre_de_type(type);
    if (n > 0)
      fichier.Ecrire_ligne(std::to_string(n) + Substituer(Message(type <= 11 ? 1728 : 1729), std::to_string(noeuds)));
  }
  fichier.Ecrire_ligne();
  fichier.Ecrire_ligne(Message(763) + "  " + Message(8749) + "    ( " + Message(780) + " ) ( " + Message(783) + " )");
  fichier.Ecrire_ligne();
  for (std::int32_t i = 1; i <= el.nombre; ++i) {
    const TElement_maille* e = el.Element(i);
    std::string ligne = Droite(std::to_string(i), 5) + " " + Droite(Mot_type_element(e->type_element), 7) + "   (";
    // Bounded by the element's own node count, so places of the array it does not use are not
    // printed.
    for (std::int32_t k = 0; k < e->Nombre_de_noeuds(); ++k) ligne += Droite(std::to_string(e->noeuds[k]), 6) + " ";
    fichier.Ecrire_ligne(ligne + " )  ( " + Droite(std::to_string(e->zone), 2) + " )");
  }
}
