// The geometry document window: the program-wide geometry and mesh it
// owns, its own commands (deletions, styles, finding a node or an element)
// and the picking services of the drawing tools.

#include "plane/modeller/fenetre_iddao.h"

#include "plane/modeller/courbes.h"
#include "plane/modeller/geometrie.h"

#include "foundation/dialogue_standard.h"
#include "foundation/geometrie_plane.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/maillage/elements_maillage.h"
#include "model/maillage/maillage.h"
#include "model/maillage/noeuds_maillage.h"
#include "shell/fenetre_dessin.h"
#include "shell/geometrie_elements_finis.h"
#include "plane/modeller/commandes_dao.h"

#include <cmath>

// The window takes the screen size measured by Outils_graphiques, or 800 by 600 while that object
// does not exist yet.
TFenetre_iddao::TFenetre_iddao(TWindowsObject* parent_, const std::string& titre_)
    : TFenetre_principale(parent_, titre_, Outils_graphiques ? Outils_graphiques->largeur_pixels : 800,
                          Outils_graphiques ? Outils_graphiques->hauteur_utile : 600) {
  Vues_permises = true;
  // The mesh has to exist before the geometry, whose constructor receives a raw pointer to it.
  // Both are then published through the program-wide pointers Geometrie_dao and Maillage_dao,
  // which own nothing: the unique_ptr members keep the ownership.
  Maillage = std::make_unique<TMaillage>();
  Geometrie = std::make_unique<TGeometrie>(Maillage.get());
  Geometrie_dao = Geometrie.get();
  Maillage_dao = Maillage.get();
  Maillage_blocs = false;
  genre = 4;
}

// Each global pointer is cleared only if it still designates this window's object, so that a
// window created later keeps its own. The geometry is released before the mesh it was built on;
// left to the members' declaration order, the mesh would go first.
TFenetre_iddao::~TFenetre_iddao() {
  if (Geometrie_dao == Geometrie.get()) Geometrie_dao = nullptr;
  if (Maillage_dao == Maillage.get()) Maillage_dao = nullptr;
  Geometrie.reset();
  Maillage.reset();
}

// The help page follows the drawing mode. Mode 65 gives 100 whatever the mesh holds, and a mesh
// without elements gives 110. Once there are elements, modes 1 to 7 give 110, modes 32 to 34 give
// 120 and the others 10.
void TFenetre_iddao::Aide_contextuelle() {
  const std::int32_t mode = Dessin ? Dessin->Mode : 0;
  std::int32_t contexte = 110;
  if (mode == 65) contexte = 100;
  else if (Maillage->elements->nombre > 0) {
    if (mode >= 1 && mode <= 7) contexte = 110;
    else if (mode >= 32 && mode <= 34) contexte = 120;
    else contexte = 10;
  }
  Appeler_aide(this, Fichier_aide_programme(), HELP_CONTEXT, static_cast<ULONG_PTR>(contexte));
}

void TFenetre_iddao::Executer_commande(TMessage_fenetre& message) {
  // The low word of WParam carries the command number; numbers not handled here go on to the base
  // window.
  switch (static_cast<std::int32_t>(LOWORD(message.WParam))) {
    case cmd_aide_contextuelle: Aide_contextuelle(); break;
    case cmd_dao_supprimer_segments_designes: Supprimer_courbes(1); break;
    case cmd_dao_supprimer_arcs: Supprimer_courbes(2); break;
    case cmd_dao_style_courbes: Changer_trait(); break;
    case cmd_dao_chercher_noeud: Trouver_noeud(); break;
    case cmd_dao_chercher_element: Trouver_element(); break;
    default: TFenetre_principale::Executer_commande(message); break;
  }
}

// ---------------------------------------------------------------- finding

void TFenetre_iddao::Trouver_noeud() { Maillage->Trouver_noeud(*this); }

void TFenetre_iddao::Trouver_element() { Maillage->Trouver_element(*this); }

// ---------------------------------------------------------------- drawing

void TFenetre_iddao::Dessiner_courbe(std::int32_t i) {
  // Without a drawing window, or before its handle exists, nothing is drawn, so the editing
  // services can change the geometry with no display.
  if (Dessin && Dessin->handle) Geometrie->courbes->Courbe(i)->Dessiner(*Dessin, nullptr, 0);
}

void TFenetre_iddao::Effacer_courbe(std::int32_t i) {
  if (Dessin && Dessin->handle) Geometrie->courbes->Courbe(i)->Effacer(*Dessin);
}

void TFenetre_iddao::Dessiner_point(std::int32_t i) {
  if (Dessin && Dessin->handle) Geometrie->points->Point(i)->Dessiner(*Dessin, nullptr);
}

// ---------------------------------------------------------------- picking

namespace {

// A kind outside these four gives 0, on which Montrer_trouve writes nothing.
std::int32_t Message_genre(std::int32_t genre) {
  switch (genre) {
    case TFenetre_iddao::segment: return 767;
    case TFenetre_iddao::arc: return 769;
    case TFenetre_iddao::point: return 765;
    case TFenetre_iddao::cercle: return 789;
    default: return 0;
  }
}

}  // namespace

void TFenetre_iddao::Montrer_trouve(std::int32_t genre, std::int32_t numero) {
  const std::int32_t m = Message_genre(genre);
  if (m == 0) return;
  Ecrire_message(Couper(Message_numero(784) + " " + Message_numero(m) + " " + std::to_string(numero), 100));
}

// Points take precedence: curves are searched only when no point lies within the tolerance, so a
// pick near a segment's end yields the point, not the segment. When neither is found, numero is 0
// and the result is rien.
std::int32_t TFenetre_iddao::Accrocher(double& x, double& y, std::int32_t& numero, double tolerance) {
  std::int32_t genre = rien;
  numero = Geometrie->points->Chercher(x, y, tolerance);
  if (numero != 0) {
    genre = point;
  } else {
    numero = Geometrie->courbes->Chercher(x, y, tolerance);
    if (numero != 0) genre = Geometrie->courbes->Courbe(numero)->Type_ligne();
  }
  // The find is announced only for a search made with the alignment tolerance, compared to within
  // 1e-7 because these are floating-point values; a search with another tolerance stays silent.
  if (genre != rien && std::fabs(tolerance - Tolerance_alignement()) < 1e-7) Montrer_trouve(genre, numero);
  return genre;
}

// False means only that the pick was abandoned. A pick that meets no entity is still a valid
// position and returns true; the beep tells the user that something was met. The mark is drawn
// after Accrocher, at the coordinates it leaves.
bool TFenetre_iddao::Pointer_point(double& x, double& y) {
  if (!Pointer(x, y)) return false;
  std::int32_t numero = 0;
  if (Accrocher(x, y, numero, Tolerance_alignement()) != rien) Bip();
  if (Dessin && Dessin->handle) Dessin->Marque_carree(nullptr, 141, x, y, 2 * Dessin->Hauteur_caractere());
  return true;
}

bool TFenetre_iddao::Points_distincts(double x1, double y1, double x2, double y2) const {
  return Distance(x1, y1, x2, y2) > Tolerance_alignement();
}

// The second pick is asked again until it lies farther than the alignment tolerance from the
// first, so the two points never define a zero-length line. Giving up either pick returns false.
bool TFenetre_iddao::Pointer_deux_points(double& x1, double& y1, double& x2, double& y2) {
  Invite = Couper(Message_numero(714), 100);
  if (!Pointer_point(x1, y1)) return false;
  Invite = Couper(Message_numero(715), 100);
  do {
    if (!Pointer_point(x2, y2)) return false;
  } while (!Points_distincts(x1, y1, x2, y2));
  return true;
}

namespace {

// Picks of one kind of curve, the second until it differs from the first.
template <typename Designer>
bool Choisir_deux(TFenetre_iddao& f, const std::string& invite_1, const std::string& invite_2, std::int32_t& i,
                  std::int32_t& j, Designer designer) {
  // The picker returns a curve number, or 0 when the user gives up. Picking the first curve again
  // is ignored and the second pick repeated. i and j are written even when the result is false, so
  // they count only after true.
  f.Invite = Couper(invite_1, 100);
  i = designer();
  if (i == 0) return false;
  f.Invite = Couper(invite_2, 100);
  do {
    j = designer();
    if (j == 0) return false;
  } while (j == i);
  return true;
}

}  // namespace

bool TFenetre_iddao::Choisir_deux_segments(std::int32_t invite_1, std::int32_t invite_2, std::int32_t& i,
                                           std::int32_t& j) {
  return Choisir_deux_segments(Message_numero(invite_1), Message_numero(invite_2), i, j);
}

bool TFenetre_iddao::Choisir_deux_segments(const std::string& invite_1, const std::string& invite_2, std::int32_t& i,
                                           std::int32_t& j) {
  // The picker wants a position to fill in, but only the curve's number is kept.
  return Choisir_deux(*this, invite_1, invite_2, i, j, [this] {
    double x = 0, y = 0;
    return Geometrie->courbes->Designer_segment(*this, x, y);
  });
}

bool TFenetre_iddao::Choisir_deux_arcs(const std::string& invite_1, const std::string& invite_2, std::int32_t& i,
                                       std::int32_t& j) {
  return Choisir_deux(*this, invite_1, invite_2, i, j, [this] {
    double x = 0, y = 0;
    return Geometrie->courbes->Designer_arc(*this, x, y);
  });
}

std::int32_t TFenetre_iddao::Designer_entite(std::int32_t& numero) {
  numero = Geometrie->courbes->Designer(*this);
  if (numero == 0) return rien;
  const std::int32_t genre = Geometrie->courbes->Courbe(numero)->Type_ligne();
  Montrer_trouve(genre, numero);
  return genre;
}

// ---------------------------------------------------------------- delete, styles

void TFenetre_iddao::Supprimer_courbe(std::int32_t i) {
  // Erasing reads the curve through its number, so it must come before the removal from the list.
  Effacer_courbe(i);
  Geometrie->courbes->Supprimer(i);
}

void TFenetre_iddao::Supprimer_courbes(std::int32_t variante) {
  Masquer_enfants();
  Invite = Couper(Message_numero(variante == 1 ? 717 : 718), 100);
  TCourbes& courbes = *Geometrie->courbes;
  // Curves are picked and deleted one at a time until a pick returns 0. No number is kept from one
  // turn to the next, so a deletion cannot leave a stale one behind.
  for (;;) {
    double x = 0, y = 0;
    std::int32_t i = 0;
    if (variante == 1) i = courbes.Designer_segment(*this, x, y);
    else if (variante == 2) i = courbes.Designer_arc(*this, x, y);
    else i = courbes.Designer(*this);
    if (i == 0) break;
    Supprimer_courbe(i);
  }
  Invite.clear();
  Document_modifie();
}

// The last decimal digit is the style, the rest the colour: 101 becomes 102 and 102 becomes 101
// again. Style 4 does not come back: 104 gives 102, then 101. Other styles are returned unchanged.
std::int32_t Code_bascule(std::int32_t code) {
  const std::int32_t couleur = code / 10, style = code % 10;
  if (style == 1 || style == 4) return couleur * 10 + 2;
  if (style == 2) return couleur * 10 + 1;
  return code;
}

void TFenetre_iddao::Changer_trait() {
  Invite = Couper(Message_numero(719), 100);
  for (std::int32_t i; (i = Geometrie->courbes->Designer(*this)) != 0;) {
    // The curve is erased while it still has its old code, then redrawn with the geometry's
    // current line code.
    Effacer_courbe(i);
    Geometrie->courbes->Courbe(i)->code = Geometrie->code_ligne;
    Dessiner_courbe(i);
    Document_modifie();
  }
  Invite.clear();
}

void TFenetre_iddao::Basculer_contour() {
  Invite = Couper(Message_numero(719), 100);
  for (std::int32_t i; (i = Geometrie->courbes->Designer(*this)) != 0;) {
    Effacer_courbe(i);
    TCourbe* c = Geometrie->courbes->Courbe(i);
    c->code = Code_bascule(c->code);
    Dessiner_courbe(i);
    Document_modifie();
  }
  Invite.clear();
}

// ---------------------------------------------------------------- construction lines

double TFenetre_iddao::Longueur_droite_infinie() const { return Dessin ? 10 * (Dessin->Xmax - Dessin->Xmin) : 1e4; }

void TFenetre_iddao::Droite_inclinee(std::int32_t variante) {
  // L is laid off on both sides of the middle: with a visible window from x = 0 to 50, L is 500
  // and a horizontal line runs from -475 to 525.
  const double L = Longueur_droite_infinie();
  const double facteur_l = Unites ? Unites->Facteur_longueur() : 1;
  // The factors turn typed values into model units. The angle's product goes straight to cos and
  // sin, so it has to be in radians.
  const double facteur_a = Unites ? Unites->Facteur_angle() : 1;
  const std::string nom_l = Unites ? Unites->Nom_longueur() : std::string();
  const double xm = Dessin ? 0.5 * (Dessin->Xmin + Dessin->Xmax) : 0;
  const double ym = Dessin ? 0.5 * (Dessin->Ymin + Dessin->Ymax) : 0;
  const std::int32_t code = Geometrie->code_ligne;
  const double t = Precision_geometrique();
  if (variante == 3) {
    Invite = Couper(Message_numero(716), 100);
    double x = 0, y = 0;
    const bool pointe = Pointer_point(x, y);
    // The prompt is cleared before the result is tested, so that an abandoned pick does not leave
    // it behind.
    Invite.clear();
    if (!pointe) return;
    TDialogue_standard d(this, Couper(Message_numero(8732) + " " + Message_numero(211) + " " +
                                          (Unites ? Unites->Nom_angle() : std::string()),
                                      80));
    if (!d.Demander_reel(Message_numero(1834), 0, -360, 360)) return;
    const double a = d.Reel() * facteur_a;
    Ajouter_segment(code, x - L * std::cos(a), y - L * std::sin(a), x + L * std::cos(a), y + L * std::sin(a), t);
    return;
  }
  // Each accepted value adds one line and the question returns; refusing the dialog is the only
  // way out.
  for (;;) {
    TDialogue_standard d(
        this, Couper(Message_numero(variante == 1 ? 1876 : 1877) + " - " + Message_numero(211) + " " + nom_l, 80));
    if (!d.Demander_reel(Message_numero(variante == 1 ? 1832 : 1833), 0, -1e30, 1e30)) return;
    const double c = d.Reel() * facteur_l;
    // Variant 1 takes the typed value as y and draws a horizontal line; the other draws a vertical
    // one at x = c.
    if (variante == 1) Ajouter_segment(code, xm - L, c, xm + L, c, t);
    else Ajouter_segment(code, c, ym - L, c, ym + L, t);
    Document_modifie();
  }
}
