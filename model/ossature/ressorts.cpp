// Springs and their types, nodal frames, and the "$ressorts" and "$repere"
// blocks of the frame model file.

#include "model/ossature/ressorts.h"

#include "foundation/dialogue_standard.h"
#include "foundation/geometrie_plane.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/structure/vecteurs_3d.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include <cmath>

namespace {

bool Memes_valeurs(const TRessort& a, const TRessort& b) {
  return std::fabs(a.Raideur - b.Raideur) < 1e-9 && std::fabs(a.Masse - b.Masse) < 1e-9;
}

// Without a current frame the count is 0, so the readers below refuse every node number above 0.
std::int32_t Nombre_de_noeuds() { return Ossature_courante ? Ossature_courante->Noeuds->nombre : 0; }

}  // namespace

// ---------------------------------------------------------------- spring

double TRessort::Longueur() const {
  return Ossature_courante ? Ossature_courante->Noeuds->Distance(Noeud_1, Noeud_2) : 0;
}

void TRessort::Extremites(double (&p1)[3], double (&p2)[3]) const {
  // Both points start at the origin, so a missing frame or node leaves defined coordinates for the
  // drawing code.
  for (int i = 0; i < 3; ++i) p1[i] = p2[i] = 0;
  if (!Ossature_courante) return;
  if (const TNoeud_ossature* n = Ossature_courante->Noeuds->Noeud(Noeud_1)) n->Coordonnees(p1[0], p1[1], p1[2]);
  if (const TNoeud_ossature* n = Ossature_courante->Noeuds->Noeud(Noeud_2)) n->Coordonnees(p2[0], p2[1], p2[2]);
}

void TRessort::Points_ecran(const TFenetre_dessin& fenetre, double& u1, double& v1, double& u2, double& v2) const {
  double p1[3], p2[3];
  Extremites(p1, p2);
  fenetre.Repere->Projeter(p1[0], p1[1], p1[2], u1, v1);
  fenetre.Repere->Projeter(p2[0], p2[1], p2[2], u2, v2);
}

// The rows of R form a right-handed frame: x runs along the spring, z is horizontal and y
// completes them. A spring along global x gives y = (0, 0, 1) and z = (0, -1, 0). A vertical
// spring has no horizontal projection to divide by, so p = 1 and q = 0 stand in for its direction;
// pointing up, it gives y = (-1, 0, 0) and z = (0, -1, 0).
void TRessort::Direction(double (&R)[9]) const {
  double cx = 0, cy = 0, cz = 0;
  if (Ossature_courante) Ossature_courante->Noeuds->Cosinus_directeurs(Noeud_1, Noeud_2, cx, cy, cz);
  const double h = std::sqrt(cx * cx + cy * cy);
  double p = 1, q = 0;
  if (h > 1e-10) {
    p = cx / h;
    q = cy / h;
  }
  const double M[9] = {cx, cy, cz, -p * cz, -q * cz, h, q, -p, 0};
  for (int i = 0; i < 9; ++i) R[i] = M[i];
}

bool TRessort::Dialogue(TWindowsObject* parent) {
  TDialogue_standard dialogue(parent, Message_numero(1025));
  dialogue.Ajouter_reel(Message_numero(1118) + " [ " + Unites->Nom_force_lineique() + " ] ",
                        Raideur / Unites->Facteur_force_lineique(), 10, 3, 1e-10, 1e30);
  dialogue.Ajouter_reel(Message_numero(1512) + " [ kg ] ", Masse, 10, 3, 0, 1e30);
  if (!dialogue.Executer()) return false;
  // The indices 1 and 2 follow the order of the Ajouter_reel calls above. The stiffness was
  // divided by the unit factor for display and is multiplied back here; a cancelled dialogue has
  // already returned with both values untouched.
  Raideur = dialogue.Lire_reel(1) * Unites->Facteur_force_lineique();
  Masse = dialogue.Lire_reel(2);
  return true;
}

// The type is held between 1 and 15 so that the table index stays in range. Type 2 gives colour
// 11, every type from 15 up gives colour 1, and a type not yet set, 0, is drawn like type 1.
std::int32_t TRessort::Couleur() const {
  static constexpr std::int32_t couleurs[15] = {14, 11, 10, 12, 13, 15, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  std::int32_t t = Type_ressort;
  if (t > 15) t = 15;
  if (t < 1) t = 1;
  return couleurs[t - 1];
}

void TRessort::Dessiner(TFenetre_dessin& fenetre, HDC dc) const {
  double u1, v1, u2, v2;
  Points_ecran(fenetre, u1, v1, u2, v2);
  fenetre.Symbole_appui(dc, Couleur() * 10 + 1, u1, v1, u2, v2, 3 * fenetre.Hauteur_caractere());
}

void TRessort::Dessiner_noir(TFenetre_dessin& fenetre) const {
  fenetre.Noir_et_blanc();
  Dessiner(fenetre, nullptr);
  fenetre.Couleur();
}

void TRessort::Tracer(TFenetre_dessin& fenetre, HDC dc, std::int32_t plume) const {
  double u1, v1, u2, v2;
  Points_ecran(fenetre, u1, v1, u2, v2);
  fenetre.Segment(dc, plume, u1, v1, u2, v2);
}

// ---------------------------------------------------------------- springs

std::int32_t TRessorts::Ajouter(Classkelm* objet) {
  auto* r = static_cast<TRessort*>(objet);
  // The list takes charge of the object in every case: a refused spring is deleted and 0 returned,
  // so a caller must not use its pointer after the call. A spring is refused when it joins a node
  // to itself or when its pair of nodes is already taken in either direction, so 7-3 is refused
  // after 3-7.
  bool refuse = r->Noeud_1 == r->Noeud_2;
  for (std::int32_t i = 1; i <= nombre && !refuse; ++i) {
    const TRessort& autre = *Ressort(i);
    refuse = (autre.Noeud_1 == r->Noeud_1 && autre.Noeud_2 == r->Noeud_2) ||
             (autre.Noeud_1 == r->Noeud_2 && autre.Noeud_2 == r->Noeud_1);
  }
  if (refuse) {
    delete r;
    return 0;
  }
  return TObjets::Ajouter(r);
}

// The first spring with the same values gives its type; otherwise the result is one above the
// highest type in use. The list itself is not changed.
std::int32_t TRessorts::Numero_de_type(const TRessort& ressort) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    if (Memes_valeurs(*Ressort(i), ressort)) return Ressort(i)->Type_ressort;
  }
  return Nombre_de_types() + 1;
}

// This is the highest type number, not a count of distinct ones: types 1 and 3 alone give 3. The
// cap at 255 keeps the conversion to eight bits from wrapping round.
std::uint8_t TRessorts::Nombre_de_types() const {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) n = std::max(n, Ressort(i)->Type_ressort);
  return static_cast<std::uint8_t>(std::min(n, 255));
}

void TRessorts::Numeroter_types() {
  std::int32_t types = 0;
  for (std::int32_t k = 1; k <= nombre; ++k) {
    TRessort& r = *Ressort(k);
    std::int32_t trouve = 0;
    // Only springs before k are searched, because those already carry their number from this pass
    // while later ones still hold an old one. Stiffnesses 100, 200, 100 with equal masses become
    // types 1, 2, 1. Types start at 1, which leaves 0 free to mean not found.
    for (std::int32_t j = k - 1; j >= 1 && trouve == 0; --j) {
      if (Memes_valeurs(*Ressort(j), r)) trouve = Ressort(j)->Type_ressort;
    }
    if (trouve == 0) trouve = ++types;
    r.Type_ressort = trouve;
  }
}

// An empty list is valid; a zero or negative stiffness, which Lire accepts, is caught here.
bool TRessorts::Raideurs_valides() const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    if (Ressort(i)->Raideur < 1e-9) return false;
  }
  return true;
}

void TRessorts::Dessiner(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Ressort(i)->Dessiner(fenetre, dc);
}

void TRessorts::Tracer(TFenetre_dessin& fenetre, HDC dc, std::int32_t plume) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Ressort(i)->Tracer(fenetre, dc, plume);
}

void TRessorts::Ecrire_numeros(TFenetre_dessin& fenetre, HDC dc) const {
  const double h = fenetre.Hauteur_caractere();
  for (std::int32_t i = 1; i <= nombre; ++i) {
    double u1, v1, u2, v2;
    Ressort(i)->Points_ecran(fenetre, u1, v1, u2, v2);
    fenetre.Texte(dc, 111, (u1 + u2) / 2 - h, (v1 + v2) / 2 - h, 0, 3 * h, 2 * h, Entier_en_texte_court(i));
  }
}

std::int32_t TRessorts::Ressort_proche(const TFenetre_dessin& fenetre, double u, double v) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    double u1, v1, u2, v2;
    Ressort(i)->Points_ecran(fenetre, u1, v1, u2, v2);
    double x = u, y = v;
    if (Point_sur_segment(x, y, fenetre.Taille_symbole(), u1, v1, u2, v2)) {
      Bip();
      return i;
    }
  }
  return 0;
}

std::int32_t TRessorts::Designer_ressort(TFenetre_principale& fenetre) const {
  fenetre.Invite = Message_numero(730);
  // An empty list must return at once, since no click could end the loop below. This is also how
  // Supprimer_designe stops after the last spring is gone.
  if (nombre == 0) return 0;
  std::int32_t n = 0;
  do {
    double u = 0, v = 0;
    fenetre.Pointer(u, v);
    if (!Erreur_globale && fenetre.Dessin) n = Ressort_proche(*fenetre.Dessin, u, v);
  } while (n == 0 && !Erreur_globale);
  if (n > 0) fenetre.Ecrire_message(Message_numero(969) + " : " + Entier_en_texte_court(n));
  return n;
}

void TRessorts::Supprimer_designe(TFenetre_principale& fenetre) {
  for (;;) {
    const std::int32_t n = Designer_ressort(fenetre);
    if (n == 0) return;
    // The redraw needs the spring's nodes and type, so it comes before Supprimer. The number is
    // picked afresh on each turn and never reused after a removal.
    if (fenetre.Dessin) Ressort(n)->Dessiner_noir(*fenetre.Dessin);
    Supprimer(n);
  }
}

void TRessorts::Saisir(TFenetre_principale& fenetre) {
  TRessort prototype(0, 0, 0, 0, 0);
  // The dialogue is shown once, and its stiffness and mass then serve for every pair of nodes
  // picked until Erreur_globale is set.
  if (!prototype.Dialogue(&fenetre) || !Ossature_courante) return;
  do {
    std::int32_t a = 0, b = 0;
    if (Ossature_courante->Noeuds->Designer_deux_noeuds(fenetre, a, b)) {
      auto* r = new TRessort(a, b, 0, prototype.Raideur, prototype.Masse);
      // The type is set before Ajouter, which may delete r, and Dessiner needs it for the colour.
      r->Type_ressort = Numero_de_type(*r);
      const std::int32_t k = Ajouter(r);
      if (k > 0 && fenetre.Dessin) Ressort(k)->Dessiner(*fenetre.Dessin, nullptr);
    }
  } while (!Erreur_globale);
}

// The type is not written, since Lire works it out again from the values. An empty list writes no
// block at all.
void TRessorts::Ecrire(TFichier_texte& fichier) const {
  if (nombre == 0) return;
  fichier.Ecrire_ligne("$ressorts");
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TRessort& r = *Ressort(i);
    fichier.Ecrire_ligne("line " + Entier_en_texte(r.Noeud_1, 3) + " " + Entier_en_texte(r.Noeud_2, 3) + " " +
                         Format_reel_fidele(12, r.Raideur) + " " + Format_reel_fidele(12, r.Masse) + " 0 0");
  }
  fichier.Ecrire_ligne("////");
}

bool TRessorts::Lire(TFichier_texte& fichier) {
  // The list is emptied first, so the block replaces the springs instead of adding to them.
  Vider();
  bool valide = true;
  const std::int32_t noeuds = Nombre_de_noeuds();
  TLigne_fichier_texte ligne;
  while (!fichier.Fin()) {
    ligne.Lire(fichier);
    if (Commence_par(Couper(ligne.Texte(), 4), "////")) break;
    if (!Commence_par(Couper(ligne.Texte(), 4), "line")) continue;
    // The keyword may run into the first number: the numbers follow its
    // four letters.
    TLigne_fichier_texte valeurs;
    std::string texte = ligne.Texte();
    const std::size_t debut = texte.find_first_not_of(' ');
    // The npos case passes the text's own size, for which substr returns an empty text where a
    // larger position would throw.
    valeurs.Decouper(texte.substr(debut == std::string::npos ? texte.size() : debut + 4));
    std::int32_t a = 0, b = 0;
    double k = 0, m = 0;
    // Both nodes must lie between 1 and the node count taken before the loop, so the nodes have to
    // be loaded before this block. A bad line makes the result false but is only skipped, and the
    // lines after it are still read. A duplicate spring is dropped by Ajouter without changing the
    // result.
    if (!valeurs.Mot_entier(1, a) || !valeurs.Mot_entier(2, b) || !valeurs.Mot_reel(3, k) || !valeurs.Mot_reel(4, m) ||
        a < 1 || a > noeuds || b < 1 || b > noeuds) {
      valide = false;
      continue;
    }
    Ajouter(new TRessort(a, b, 0, k, m));
  }
  Numeroter_types();
  return valide;
}

// ---------------------------------------------------------------- nodal frames

TChangement_repere::TChangement_repere(std::int32_t noeud, const double (&a)[3], const double (&b)[3]) : Noeud(noeud) {
  for (int i = 0; i < 3; ++i) Axe_x[i] = a[i];
  // Only a fixes a direction exactly; b just has to show on which side of a, in the local xy
  // plane, y lies. With a = (2, 0, 0) and b = (1, 1, 0), z is (0, 0, 2) and y is (0, 4, 0), which
  // normalise to the global axes. The two vectors must not be parallel: the cross products would
  // be zero and give no direction for y or z.
  Produit_vectoriel(a, b, Axe_z);
  Produit_vectoriel(Axe_z, a, Axe_y);
  Normer_3d(Axe_x);
  Normer_3d(Axe_y);
  Normer_3d(Axe_z);
}

// The axes are the rows, so multiplying a global vector by M gives its components in the nodal
// frame.
void TChangement_repere::Matrice(double (&M)[9]) const {
  for (int i = 0; i < 3; ++i) {
    M[i] = Axe_x[i];
    M[3 + i] = Axe_y[i];
    M[6 + i] = Axe_z[i];
  }
}

void TChangement_repere::Matrice_transposee(double (&M)[9]) const {
  for (int i = 0; i < 3; ++i) {
    M[3 * i] = Axe_x[i];
    M[3 * i + 1] = Axe_y[i];
    M[3 * i + 2] = Axe_z[i];
  }
}

std::int32_t TChangements_repere::Ajouter(Classkelm* objet) {
  auto* r = static_cast<TChangement_repere*>(objet);
  // A node holds at most one frame: a second one for the same node takes the place of the first at
  // the same index.
  const std::int32_t i = Indice_noeud(r->Noeud);
  if (i > 0) return Remplacer(i, r);
  return TObjets::Ajouter(r);
}

std::int32_t TChangements_repere::Indice_noeud(std::int32_t noeud) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    if (Repere(i)->Noeud == noeud) return i;
  }
  return 0;
}

// The vector is changed in place, and a node without a frame leaves it as it is. The product goes
// through r because v is still being read while the result is formed.
void TChangements_repere::Vers_local(std::int32_t noeud, double (&v)[3]) const {
  const std::int32_t i = Indice_noeud(noeud);
  if (i == 0) return;
  double M[9], r[3];
  Repere(i)->Matrice(M);
  Produit_matrice_vecteur(M, v, r);
  for (int k = 0; k < 3; ++k) v[k] = r[k];
}

// The axes are unit and square to each other, so the transposed product undoes Vers_local. With
// Axe_x = (0, 1, 0) and Axe_y = (-1, 0, 0), global (0, 5, 0) becomes local (5, 0, 0), and this
// method turns it back.
void TChangements_repere::Vers_global(std::int32_t noeud, double (&v)[3]) const {
  const std::int32_t i = Indice_noeud(noeud);
  if (i == 0) return;
  double M[9], r[3];
  Repere(i)->Matrice(M);
  Produit_transposee_vecteur(M, v, r);
  for (int k = 0; k < 3; ++k) v[k] = r[k];
}

void TChangements_repere::Dessiner_repere(TFenetre_dessin& fenetre, std::int32_t i, HDC dc) const {
  const TChangement_repere* r = Repere(i);
  if (!r || !Ossature_courante) return;
  const TNoeud_ossature* n = Ossature_courante->Noeuds->Noeud(r->Noeud);
  if (!n) return;
  const double L = 7 * fenetre.Hauteur_caractere();
  double u, v;
  n->Point_ecran(fenetre, u, v);
  auto bout = [&](const double(&a)[3], double l, double& x, double& y) {
    double du, dv, u0, v0;
    fenetre.Repere->Projeter(l * a[0], l * a[1], l * a[2], du, dv);
    // Subtracting the projected origin leaves only the displacement on screen, which is then added
    // to the node's own point. If the origin projects at (100, 50) and the axis vector at (130,
    // 50), the tip lies 30 to the right of the node.
    fenetre.Repere->Projeter(0, 0, 0, u0, v0);
    x = u + du - u0;
    y = v + dv - v0;
  };
  double x, y;
  bout(r->Axe_x, 1.5 * L, x, y);
  fenetre.Fleche_simple(dc, 151, u, v, x, y);
  bout(r->Axe_y, L, x, y);
  fenetre.Segment(dc, 151, u, v, x, y);
  // The z axis is drawn for spatial frames only; x is told apart from y by its arrow and its
  // greater length.
  if (Ossature_courante->Type_de_probleme == TOssature::portique_spatial) {
    bout(r->Axe_z, L, x, y);
    fenetre.Segment(dc, 151, u, v, x, y);
  }
}

void TChangements_repere::Dessiner(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Dessiner_repere(fenetre, i, dc);
}

void TChangements_repere::Dessiner_un(std::int32_t i, TFenetre_dessin& fenetre) const {
  fenetre.Noir_et_blanc();
  Dessiner_repere(fenetre, i, nullptr);
  fenetre.Couleur();
}

void TChangements_repere::Ecrire(TFichier_texte& fichier) const {
  if (nombre == 0) return;
  fichier.Ecrire_ligne("$repere");
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TChangement_repere& r = *Repere(i);
    std::string ligne = Entier_en_texte(r.Noeud, 3) + " ";
    for (double c : r.Axe_x) ligne += " " + Format_reel_fidele(16, c);
    for (double c : r.Axe_y) ligne += " " + Format_reel_fidele(16, c);
    fichier.Ecrire_ligne(ligne);
  }
  // A node number of 0 closes the block, and Lire stops on it. Axe_z is not written because the
  // constructor rebuilds it from the other two axes.
  fichier.Ecrire_ligne(Entier_en_texte(0, 3));
}

bool TChangements_repere::Lire(TFichier_texte& fichier) {
  bool valide = true;
  const std::int32_t noeuds = Nombre_de_noeuds();
  TLigne_fichier_texte ligne;
  while (!fichier.Fin()) {
    ligne.Lire(fichier);
    std::int32_t n = 0;
    // A first word that is not an integer ends the block just as 0 does. The list is not emptied
    // beforehand, so frames already present stay unless a line names their node.
    if (!ligne.Mot_entier(1, n) || n == 0) return valide;
    if (n < 0) continue;
    double a[3], b[3];
    bool lus = true;
    // Words 2 to 4 hold the x axis and words 5 to 7 the y axis.
    for (int k = 0; k < 3; ++k) lus = lus && ligne.Mot_reel(2 + k, a[k]) && ligne.Mot_reel(5 + k, b[k]);
    if (!lus) continue;
    if (n > noeuds) {
      valide = false;
      continue;
    }
    auto* r = new TChangement_repere(n, a, b);
    // Axes written by this program are unit and square to ten digits:
    // kept as read, they are written back the same, where normalising
    // them again moves their last digit at every save.
    bool deja_normes = true;
    for (int k = 0; k < 3; ++k)
      deja_normes = deja_normes && std::fabs(r->Axe_x[k] - a[k]) <= 1e-9 && std::fabs(r->Axe_y[k] - b[k]) <= 1e-9;
    // Axe_z keeps the constructor's value in both cases. An x axis read as (2, 0, 0) differs by 1
    // from its unit form, so that frame keeps the normalised axes.
    if (deja_normes)
      for (int k = 0; k < 3; ++k) {
        r->Axe_x[k] = a[k];
        r->Axe_y[k] = b[k];
      }
    Ajouter(r);
  }
  return valide;
}
