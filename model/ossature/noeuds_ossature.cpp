// Frame nodes: search, the "$noeuds" block, the symmetry planes bound after
// reading, the scratch copy of the compaction, picking and drawing.

#include "model/ossature/noeuds_ossature.h"

#include "foundation/geometrie_plane.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "model/structure/enregistrements_temporaires.h"
#include "model/ossature/ossature.h"
#include "model/structure/symetries.h"
#include "model/structure/vecteurs_3d.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include <cmath>

// Position in the drawing plane of the window's current projection. Drawing, numbering, picking
// and framing all pass through it, so they agree on where a node is.
void TNoeud_ossature::Point_ecran(const TFenetre_dessin& fenetre, double& u, double& v) const {
  fenetre.Repere->Projeter(x, y, z, u, v);
}

void TNoeud_ossature::Dessiner(TFenetre_dessin& fenetre, HDC dc) const {
  double u, v;
  Point_ecran(fenetre, u, v);
  const bool peu = Ossature_courante && Ossature_courante->Noeuds->nombre < 21;
  const std::int32_t plume = (Outils_graphiques && Outils_graphiques->largeur_ecran > 900) ? 154 : 151;
  fenetre.Marque_carree(dc, plume, u, v, fenetre.Hauteur_caractere() * (peu ? 1.2 : 1.1));
}

// The first node strictly nearer than the tolerance, not the nearest one; 0 when there is none. A
// tolerance of 0 finds nothing, even at the exact place.
std::int32_t TNoeuds_ossature::Chercher(double tolerance, double x, double y, double z) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TNoeud_ossature& n = *Noeud(i);
    if (Distance_3d(n.x, n.y, n.z, x, y, z) < tolerance) return i;
  }
  return 0;
}

// Keeps nodes from piling up at one place: an existing node within the tolerance is returned
// instead of a new one, so the caller must use the number returned and not assume the last.
std::int32_t TNoeuds_ossature::Ajouter_noeud(double tolerance, double x, double y, double z) {
  const std::int32_t i = Chercher(tolerance, x, y, z);
  if (i > 0) return i;
  return Ajouter(new TNoeud_ossature(x, y, z));
}

// Plane 41 compares z, 42 y and 43 x; another number finds nothing. On success valeur is replaced
// by the node's exact coordinate, so that the plane passes through the node and not merely close
// to it.
std::int32_t TNoeuds_ossature::Chercher_coordonnees(std::int32_t plan, double& valeur) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TNoeud_ossature& n = *Noeud(i);
    double c;
    switch (plan) {
      case 41: c = n.z; break;
      case 42: c = n.y; break;
      case 43: c = n.x; break;
      default: return 0;
    }
    if (std::fabs(c - valeur) < Precision_geometrique()) {
      valeur = c;
      return i;
    }
  }
  return 0;
}

double TNoeuds_ossature::Distance(std::int32_t i, std::int32_t j) const {
  const TNoeud_ossature* a = Noeud(i);
  const TNoeud_ossature* b = Noeud(j);
  if (!a || !b) return 0;
  return Distance_3d(a->x, a->y, a->z, b->x, b->y, b->z);
}

void TNoeuds_ossature::Cosinus_directeurs(std::int32_t i, std::int32_t j, double& cx, double& cy, double& cz) const {
  cx = cy = cz = 0;
  const TNoeud_ossature* a = Noeud(i);
  const TNoeud_ossature* b = Noeud(j);
  // Coincident nodes have no direction; the zeros set above are kept rather than dividing by a
  // null length.
  if (!a || !b || Distance_3d(a->x, a->y, a->z, b->x, b->y, b->z) <= 1e-12) return;
  ::Cosinus_directeurs(cx, cy, cz, a->x, a->y, a->z, b->x, b->y, b->z);
}

// Fills both ends and n equally spaced points between them, and returns how many were written.
// With n = 3, t takes 0, 0.25, 0.5, 0.75 and 1, and 5 is returned. The arrays must have room for n
// + 2 values, 101 at most; a missing node returns 0 and leaves them untouched.
std::int32_t TNoeuds_ossature::Points_intermediaires(std::int32_t i, std::int32_t j, std::int32_t n, double* x,
                                                     double* y, double* z) const {
  const TNoeud_ossature* a = Noeud(i);
  const TNoeud_ossature* b = Noeud(j);
  if (!a || !b || n < 0) return 0;
  if (n > 99) n = 99;
  for (std::int32_t k = 0; k <= n + 1; ++k) {
    const double t = static_cast<double>(k) / (n + 1);
    x[k] = a->x + (b->x - a->x) * t;
    y[k] = a->y + (b->y - a->y) * t;
    z[k] = a->z + (b->z - a->z) * t;
  }
  return n + 2;
}

void TNoeuds_ossature::Ajouter_intermediaires(std::int32_t i, std::int32_t j, std::int32_t n) {
  if (i == 0 || j == 0 || i == j) return;
  // 101 is the most Points_intermediaires writes: 99 inner points and two ends.
  double x[101], y[101], z[101];
  const std::int32_t m = Points_intermediaires(i, j, n, x, y, z);
  // The first and last points are nodes i and j themselves and are skipped. Inner points falling
  // on an existing node reuse it, and a count of 0 adds nothing.
  for (std::int32_t k = 1; k + 1 < m; ++k) Ajouter_noeud(Precision_geometrique(), x[k], y[k], z[k]);
}

// ---------------------------------------------------------------- file

void TNoeuds_ossature::Ecrire(TFichier_texte& fichier) const {
  // An empty list writes no block at all, not even its heading.
  if (nombre == 0) return;
  fichier.Ecrire_ligne("$noeuds ( " + std::to_string(nombre) + " )");
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TNoeud_ossature& n = *Noeud(i);
    fichier.Ecrire_ligne(Entier_en_texte(i, 4) + " " + Reel_en_texte_exact(n.x) + " " + Reel_en_texte_exact(n.y) + " " +
                         Reel_en_texte_exact(n.z));
  }
  // The 0 in place of a node number is what ends the block for Lire from version 5 on.
  fichier.Ecrire_ligne(Entier_en_texte(0, 4));
}

// Reads both layouts: from version 5, lines up to a 0; before that, a count followed by that many
// lines. The numbers in the file are checked but not kept, so nodes are numbered by their order.
// The old list goes first, and a failure leaves the nodes read so far.
bool TNoeuds_ossature::Lire(TFichier_texte& fichier, std::int32_t version) {
  Vider();
  TLigne_fichier_texte ligne;
  auto lire_noeud = [&](std::int32_t& n) {
    if (ligne.Lire(fichier) == 0 || !ligne.Mot_entier(1, n)) return false;
    // The closing line has no coordinates to read; success with n at 0 tells the loop to stop.
    if (n == 0) return true;
    double x, y, z;
    if (!ligne.Mot_reel(2, x) || !ligne.Mot_reel(3, y) || !ligne.Mot_reel(4, z)) return false;
    Ajouter(new TNoeud_ossature(x, y, z));
    return true;
  };
  if (version >= 5) {
    for (;;) {
      std::int32_t n = 0;
      if (!lire_noeud(n)) return false;
      if (n == 0) return true;
    }
  }
  std::int32_t compte = 0;
  if (ligne.Lire(fichier) == 0 || !ligne.Mot_entier(1, compte)) return false;
  for (std::int32_t k = 0; k < compte; ++k) {
    std::int32_t n = 0;
    // The old layout numbers its nodes from 1: a 0 is a node like any other.
    if (ligne.Lire(fichier) == 0 || !ligne.Mot_entier(1, n)) return false;
    double x, y, z;
    if (!ligne.Mot_reel(2, x) || !ligne.Mot_reel(3, y) || !ligne.Mot_reel(4, z)) return false;
    Ajouter(new TNoeud_ossature(x, y, z));
  }
  return true;
}

namespace {

// Any plane other than 41 and 42 falls to x, so callers must pass 41 to 43 only.
double Coordonnee_plan(const TNoeud_ossature& n, std::int32_t plan) {
  return plan == 41 ? n.z : plan == 42 ? n.y : n.x;
}

}  // namespace

// Has to run once the nodes are read, since it looks into their list.
void TNoeuds_ossature::Placer_symetries(std::int32_t version) const {
  if (!Ossature_courante) return;
  TSymetries& symetries = *Ossature_courante->Symetries;
  for (std::int32_t plan = 41; plan <= 43; ++plan) {
    if (!symetries.Active(plan)) continue;
    const std::int32_t k = symetries.Noeud_du_plan(plan);
    if (version >= 5 && k <= nombre) {
      // The node decides: the plane's coordinate is taken again from it, replacing the one held so
      // far.
      symetries.Fixer(plan, k, Coordonnee_plan(*Noeud(k), plan));
      continue;
    }
    // Older files give the coordinate only; a node number beyond the list
    // cannot be trusted either.
    const double c = symetries.Coordonnee(plan);
    std::int32_t trouve = 0;
    // Going down from the last node, the highest number wins when several lie on the plane.
    for (std::int32_t i = nombre; i >= 1 && trouve == 0; --i) {
      if (std::fabs(Coordonnee_plan(*Noeud(i), plan) - c) <= 1e-5) trouve = i;
    }
    // With no node found the plane keeps its coordinate and is bound to node 0.
    symetries.Fixer(plan, trouve, c);
  }
}

// Three reals per node and no count; visibility is not saved. Charger_temporaire must read the
// same file number and the same order.
bool TNoeuds_ossature::Sauver_temporaire() const {
  TEnregistrements_temporaires f;
  if (!f.Creer(Nom_fichier_temporaire(7))) return false;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TNoeud_ossature& n = *Noeud(i);
    f.Ecrire_reel(n.x);
    f.Ecrire_reel(n.y);
    f.Ecrire_reel(n.z);
  }
  return f.Fermer();
}

bool TNoeuds_ossature::Charger_temporaire() {
  // Emptied before the file is opened, so a failed opening leaves no nodes. Reading stops at the
  // first missing real, and an incomplete last node is dropped.
  Vider();
  TEnregistrements_temporaires f;
  if (!f.Ouvrir(Nom_fichier_temporaire(7))) return false;
  double x, y, z;
  while (f.Lire_reel(x) && f.Lire_reel(y) && f.Lire_reel(z)) Ajouter(new TNoeud_ossature(x, y, z));
  return true;
}

// ---------------------------------------------------------------- drawing and picking

void TNoeuds_ossature::Dessiner(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    if (Noeud(i)->visible) Noeud(i)->Dessiner(fenetre, dc);
  }
}

void TNoeuds_ossature::Ecrire_numero(TFenetre_dessin& fenetre, HDC dc, std::int32_t i) const {
  const TNoeud_ossature* n = Noeud(i);
  // A hidden node shows no number, just as it shows no mark.
  if (!n || !n->visible) return;
  double u, v;
  n->Point_ecran(fenetre, u, v);
  const double h = fenetre.Hauteur_caractere();
  fenetre.Texte(dc, 111, u + 0.3 * h, v + 0.3 * h, 0, 2.5 * h, 2 * h, Entier_en_texte_court(i));
}

void TNoeuds_ossature::Ecrire_numeros(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Ecrire_numero(fenetre, dc, i);
}

// The first visible node closer than one symbol size on the drawing, not the nearest; where marks
// overlap, the lower number is picked.
std::int32_t TNoeuds_ossature::Noeud_proche(const TFenetre_dessin& fenetre, double u, double v) const {
  const double d = fenetre.Taille_symbole();
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TNoeud_ossature& n = *Noeud(i);
    if (!n.visible) continue;
    double p, q;
    n.Point_ecran(fenetre, p, q);
    // The global function has to be named in full, as the member Distance, which takes node
    // numbers, hides it.
    if (::Distance(p, q, u, v) < d) {
      Bip();
      return i;
    }
  }
  return 0;
}

std::int32_t TNoeuds_ossature::Designer_noeud(TFenetre_principale& fenetre) const {
  if (nombre == 0) return 0;
  std::int32_t n = 0;
  // Asks for a point again until one falls on a node; only Erreur_globale ends the loop otherwise,
  // so a 0 after it means the picking was broken off.
  do {
    double u = 0, v = 0;
    fenetre.Pointer(u, v);
    if (!Erreur_globale && fenetre.Dessin) n = Noeud_proche(*fenetre.Dessin, u, v);
  } while (n == 0 && !Erreur_globale);
  if (n == 0) return 0;
  fenetre.Ecrire_message(Message_numero(761) + " : " + Entier_en_texte_court(n));
  return n;
}

bool TNoeuds_ossature::Designer_deux_noeuds(TFenetre_principale& fenetre, std::int32_t& premier,
                                            std::int32_t& second) const {
  premier = second = 0;
  if (nombre >= 2) {
    fenetre.Invite = Message_numero(703);
    premier = Designer_noeud(fenetre);
    if (premier > 0) {
      fenetre.Invite = Message_numero(704);
      second = Designer_noeud(fenetre);
    }
  }
  // Picking the same node twice fails, though both numbers remain set; callers should rely on the
  // result and not on the numbers.
  return second > 0 && second != premier;
}

// Sets the reference frame so that the projected nodes fill the window with a margin, centred, at
// one scale for both directions. Hidden nodes count too.
void TNoeuds_ossature::Cadrer(TFenetre_dessin& fenetre) const {
  const double largeur = fenetre.Largeur_dessin;
  const double hauteur = fenetre.Hauteur_dessin;
  double xmin = 1e15, ymin = 1e15, xmax = -1e15, ymax = -1e15;
  if (nombre == 0) {
    fenetre.Echelle_ref = 1;
    xmin = ymin = 0;
    xmax = largeur;
    ymax = hauteur;
  } else {
    for (std::int32_t i = 1; i <= nombre; ++i) {
      double u, v;
      Noeud(i)->Point_ecran(fenetre, u, v);
      xmin = std::fmin(xmin, u);
      ymin = std::fmin(ymin, v);
      xmax = std::fmax(xmax, u);
      ymax = std::fmax(ymax, v);
    }
  }
  double dx = xmax - xmin, dy = ymax - ymin;
  // One node, or nodes all projected on one point, would give a null extent and an infinite scale.
  // A line seen along one axis needs no such care, the other extent being enough.
  if (dx <= 1e-6 && dy <= 1e-6) dx = dy = 1;
  const double marge = 50 * Facteur_ecran();
  // The floor of 1 keeps the divisor positive when the window is smaller than the margin.
  const double sx = dx / std::fmax(largeur - marge, 1.0);
  const double sy = dy / std::fmax(hauteur - marge, 1.0);
  // The more demanding direction sets the scale. Extents of 10 by 4 in a window of 850 by 650 with
  // a margin of 50 need 10 / 800 = 0.0125 and 4 / 600 = 0.0067, so the scale is 80.
  const double echelle = 1 / std::fmax(sx, sy);
  fenetre.Echelle_ref = echelle;
  // The room left over is shared between both sides: at scale 80 a width of 850 shows 10.625, so
  // an extent of 10 starts 0.3125 inside the edge.
  fenetre.Xmin_ref = xmin - (largeur / echelle - dx) / 2;
  fenetre.Ymin_ref = ymin - (hauteur / echelle - dy) / 2;
  fenetre.Xmax_ref = fenetre.Xmin_ref + largeur / echelle;
  fenetre.Ymax_ref = fenetre.Ymin_ref + hauteur / echelle;
  fenetre.Vue_initiale();
}
