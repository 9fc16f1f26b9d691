// Translations, rotations and mirrors of the frame model, and the dialog
// that moves or copies beams with them.

#include "frame/modelling/transformations_ossature.h"

#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogue_standard.h"
#include "foundation/geometrie_plane.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "frame/modelling/menu_noeuds_poutres.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/structure/vecteurs_3d.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// False as well when no frame model is open, so callers can ask without testing Ossature_courante
// first.
bool Spatial() { return Ossature_courante && Ossature_courante->Type_de_probleme == TOssature::portique_spatial; }

std::string Libelle_longueur(const char* coordonnee) { return Couper(Message_numero(860), 15) + coordonnee; }

}  // namespace

// ---------------------------------------------------------------- transformation

void TTransformation_ossature::Definir_translation(double dx, double dy, double dz) {
  // The sum of the three absolute shifts must exceed 0.001 m: 0.0004 in x and in y add up to
  // 0.0008 and are refused. Genre then keeps its value, which is how Definir learns that nothing
  // was defined. The shift goes into column 3, where a rotation also keeps its constant part.
  if (std::fabs(dx) + std::fabs(dy) + std::fabs(dz) <= 0.001) return;
  Matrice[0][3] = dx;
  Matrice[1][3] = dy;
  Matrice[2][3] = dz;
  Genre = translation;
}

// Builds a turn by angle about the line through p1 and p2. The order of the two points fixes the
// positive sense: swapping them reverses the turn. Points within 0.001 m of each other give no
// usable axis, so the object is left as it was.
void TTransformation_ossature::Definir_rotation(double angle, const double (&p1)[3], const double (&p2)[3]) {
  if (Distance_3d(p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]) <= 0.001) return;
  double l, m, n;
  Cosinus_directeurs(l, m, n, p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]);
  const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  // Rodrigues' formula, with (l, m, n) the unit vector of the axis. It yields a pure rotation only
  // because that vector has length 1.
  const double R[3][3] = {{l * l * t + c, l * m * t - n * s, l * n * t + m * s},
                          {l * m * t + n * s, m * m * t + c, m * n * t - l * s},
                          {l * n * t - m * s, m * n * t + l * s, n * n * t + c}};
  // T(P1) R T(-P1): the rotation about the axis through P1.
  for (int i = 0; i < 3; ++i) {
    // Column 3 becomes p1 - R p1, which keeps p1 itself fixed. A turn of 90 degrees about z
    // through (1, 0, 0) gives the column (1, -1, 0), and the point (2, 0, 0) goes to (1, 1, 0).
    double d = p1[i];
    for (int j = 0; j < 3; ++j) {
      Matrice[i][j] = R[i][j];
      d -= R[i][j] * p1[j];
    }
    Matrice[i][3] = d;
    Matrice[3][i] = 0;
  }
  Matrice[3][3] = 1;
  Genre = rotation;
}

// For a mirror, Matrice is not a transformation matrix: column 0 holds a point of the plane and
// column 1 its unit normal. Both Appliquer and Appliquer_direction depend on this layout, so the
// three must change together.
void TTransformation_ossature::Definir_symetrie(const double (&p1)[3], const double (&p2)[3], const double (&p3)[3]) {
  const double u[3] = {p1[0] - p2[0], p1[1] - p2[1], p1[2] - p2[2]};
  const double v[3] = {p3[0] - p2[0], p3[1] - p2[1], p3[2] - p2[2]};
  double n[3];
  // The normal is the vector product of two sides of the triangle. Its sign does not matter, since
  // the normal enters twice in each reflected coordinate.
  Produit_vectoriel(u, v, n);
  const double norme = Norme_3d(n);
  // Aligned or coincident points give a null product and define no plane; leaving here also avoids
  // dividing by zero below.
  if (norme <= 1e-10) return;
  for (int i = 0; i < 3; ++i) {
    Matrice[i][0] = p1[i];
    Matrice[i][1] = n[i] / norme;
  }
  Genre = symetrie;
}

// Works in place on a point in metres, reading Matrice according to Genre. With Genre still aucune
// the point is left unchanged.
void TTransformation_ossature::Appliquer(double& x, double& y, double& z) const {
  const double p[3] = {x, y, z};
  switch (Genre) {
    case translation:
      x += Matrice[0][3];
      y += Matrice[1][3];
      z += Matrice[2][3];
      break;
    case rotation: {
      double r[3];
      for (int i = 0; i < 3; ++i)
        r[i] = Matrice[i][0] * p[0] + Matrice[i][1] * p[1] + Matrice[i][2] * p[2] + Matrice[i][3];
      x = r[0];
      y = r[1];
      z = r[2];
      break;
    }
    case symetrie: {
      // d is the signed distance from the point to the plane along the normal, and the point moves
      // by twice that. With the plane z = 0, normal (0, 0, -1) and z = 5, d is 5 and z becomes 5 +
      // 2 * 5 * -1 = -5.
      double d = 0;
      for (int i = 0; i < 3; ++i) d += (Matrice[i][0] - p[i]) * Matrice[i][1];
      x += 2 * d * Matrice[0][1];
      y += 2 * d * Matrice[1][1];
      z += 2 * d * Matrice[2][1];
      break;
    }
    default: break;
  }
}

// Uses the linear part alone: column 3 is left out of a rotation, and a mirror takes no account of
// the plane's position. A translation leaves v as it is.
void TTransformation_ossature::Appliquer_direction(double (&v)[3]) const {
  const double p[3] = {v[0], v[1], v[2]};
  if (Genre == rotation) {
    for (int i = 0; i < 3; ++i) v[i] = Matrice[i][0] * p[0] + Matrice[i][1] * p[1] + Matrice[i][2] * p[2];
  } else if (Genre == symetrie) {
    // Here d is the component of the direction along the normal, with the opposite sign convention
    // to Appliquer, hence the subtraction in the next step.
    const double d = p[0] * Matrice[0][1] + p[1] * Matrice[1][1] + p[2] * Matrice[2][1];
    for (int i = 0; i < 3; ++i) v[i] = p[i] - 2 * d * Matrice[i][1];
  }
}

// Lets the user point at a node and returns its coordinates in p. An invite of 0 leaves the
// window's prompt text alone. When Designer_noeud returns 0 the answer is false and p is
// untouched, which makes Definir give up the whole operation.
bool TTransformation_ossature::Noeud(std::int32_t invite, double (&p)[3]) const {
  if (!Ossature_courante || !Proprietaire) return false;
  if (invite != 0) Proprietaire->Invite = Message_numero(invite);
  const TNoeuds_ossature& noeuds = *Ossature_courante->Noeuds;
  const std::int32_t n = noeuds.Designer_noeud(*Proprietaire);
  if (n == 0) return false;
  noeuds.Noeud(n)->Coordonnees(p[0], p[1], p[2]);
  return true;
}

// Each code collects its points or values, then hands them to one of the three setters. Call it on
// a freshly built object: the result is read from Genre, and a setter that refuses its data does
// not reset it.
bool TTransformation_ossature::Definir(std::int32_t code) {
  const bool spatial = Spatial();
  // Lengths typed in a dialog are in the user's unit and are multiplied by this factor to get
  // metres: with a factor of 0.01, an entry of 250 becomes 2.5. Node coordinates are used without
  // it.
  const double facteur = Unites ? Unites->Facteur_longueur() : 1;
  double a[3] = {}, b[3] = {}, c[3] = {};
  switch (code) {
    case 142:
      if (!Noeud(703, a) || !Noeud(704, b)) return false;
      Definir_translation(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
      break;
    case 143: {
      TDialogue_standard dialogue(Proprietaire, Message_numero(519) + " - " + Message_numero(211) +
                                                    (Unites ? Unites->Nom_longueur() : std::string()));
      // Lire_reel numbers the fields from 1 in the order they are added, so dz must stay third and
      // is read for a spatial frame alone.
      dialogue.Ajouter_reel(Libelle_longueur("dx"), 0, 10, 3, -100000, 100000);
      dialogue.Ajouter_reel(Libelle_longueur("dy"), 0, 10, 3, -100000, 100000);
      if (spatial) dialogue.Ajouter_reel(Libelle_longueur("dz"), 0, 10, 3, -100000, 100000);
      if (!dialogue.Executer()) return false;
      Definir_translation(dialogue.Lire_reel(1) * facteur, dialogue.Lire_reel(2) * facteur,
                          spatial ? dialogue.Lire_reel(3) * facteur : 0);
      break;
    }
    case 145:
    case 146:
    case 147: {
      // Codes 145, 146 and 147 give k = 0, 1 and 2, which serves both as the letter x, y or z in
      // the title and as the index of the shifted coordinate.
      const std::int32_t k = code - 145;
      TDialogue_standard dialogue(Proprietaire, Message_formate(1937, std::string(1, static_cast<char>('x' + k))));
      if (!dialogue.Demander_reel(Libelle_longueur(""), 0, -100000, 100000)) return false;
      double d[3] = {};
      d[k] = dialogue.Reel() * facteur;
      Definir_translation(d[0], d[1], d[2]);
      break;
    }
    case 148:
    case 149:
    case 150:
    case 151: {
      if (!Noeud(1938, a)) return false;
      // The second axis point starts on the first, so that changing one coordinate below is enough
      // to give the axis a direction.
      for (int i = 0; i < 3; ++i) b[i] = a[i];
      if (code == 148 && spatial) {
        if (!Noeud(0, b)) return false;
      } else {
        // One metre along a coordinate is enough to set the direction. Codes 149, 150 and 151 give
        // indices 0, 1 and 2, the axes x, y and z. Code 148 in a plane frame takes index 2: the
        // turn is about z, within the drawing plane.
        b[code == 148 ? 2 : code - 149] += 1;
      }
      TDialogue_standard dialogue(Proprietaire, std::string());
      if (!dialogue.Demander_reel(Message_numero(1936), 0, -360, 360)) return false;
      Definir_rotation(Radians(dialogue.Reel()), a, b);
      break;
    }
    case 152:
    case 153:
    case 154:
    case 155:
      if (!Noeud(1928, a)) return false;
      // All three points start at the picked node; each branch then moves two of them away from it
      // in different directions to span the mirror plane.
      for (int i = 0; i < 3; ++i) b[i] = c[i] = a[i];
      if (code == 152) {
        if (!Noeud(1939, b)) return false;
        if (spatial) {
          if (!Noeud(1940, c)) return false;
        } else {
          // In a plane frame two nodes give the mirror line, and this third point off the drawing
          // plane makes the mirror stand along z.
          c[2] = 10.0;
        }
      } else if (code == 153) {
        b[0] += 10;
        c[1] += 10;
      } else if (code == 154) {
        b[0] += 10;
        c[2] += 10;
      } else {
        b[1] += 10;
        c[2] += 10;
      }
      Definir_symetrie(a, b, c);
      break;
    default: return false;
  }
  // False here means the data were degenerate, such as a null shift or three aligned nodes, so
  // Executer stops as it does after a cancelled dialog.
  return Genre != aucune;
}

// ---------------------------------------------------------------- dialog

TBoite_de_dialogue* Boite_dialogue_transformations() {
  const bool spatial = Spatial();
  auto* b = new TBoite_de_dialogue(Message_numero(360), 20, 20, 100, 100);
  b->Invisible();
  // One element is reused for every control: an Element_ call prepares it, the texts and style are
  // adjusted, then ajouter sets its number and frame and adds it. Style changes must therefore
  // come between the two calls.
  TElement_dialogue e;
  auto ajouter = [&](std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h) {
    e.identificateur = static_cast<std::uint16_t>(id);
    e.x = static_cast<std::int16_t>(x);
    e.y = static_cast<std::int16_t>(y);
    e.largeur = static_cast<std::int16_t>(l);
    e.hauteur = static_cast<std::int16_t>(h);
    b->Ajouter(e);
  };
  auto bouton = [&](const std::string& texte, std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t l) {
    b->Element_bouton(e);
    e.texte = texte;
    ajouter(id, x, y, l, 14);
  };
  auto texte = [&](std::int32_t numero, std::int32_t y, std::int32_t l) {
    b->Element_texte(e, Message_numero(numero));
    ajouter(0, 4, y, l, 9);
  };
  b->Element_groupe(e, Message_numero(8700));
  ajouter(0, 4, 6, 96, 48);
  b->Element_radio(e, Message_numero(359));
  // WS_GROUP on the first radio button of a set separates it from the set before. Without it,
  // choosing what to transform (20 to 22) would interfere with choosing move or copy (30 and 31).
  e.style |= WS_GROUP;
  ajouter(30, 12, 22, 50, 10);
  b->Element_radio(e, Message_numero(358));
  ajouter(31, 12, 38, 50, 10);
  b->Element_groupe(e, Message_numero(8701));
  ajouter(0, 120, 6, 96, 64);
  b->Element_radio(e, Message_numero(777));
  e.style |= WS_GROUP;
  ajouter(20, 132, 22, 50, 10);
  b->Element_radio(e, Message_numero(83));
  ajouter(21, 132, 38, 50, 10);
  b->Element_radio(e, Message_numero(132));
  ajouter(22, 132, 54, 50, 10);
  texte(8709, 78, 106);
  // Button numbers from 142 to 155 are the operation codes themselves: Traiter_message passes them
  // to Executer and from there to Definir, so a number changed here must change there too.
  bouton(Message_numero(8703), 142, 4, 94, 56);
  // Coordinate names: the same in every language.
  bouton(spatial ? "dx dy dz" : "dx dy", 143, 64, 94, 56);
  bouton("dx", 145, 124, 94, 56);
  bouton("dy", 146, 184, 94, 56);
  bouton("dz", 147, 244, 94, 56);
  texte(8710, 118, 106);
  if (spatial) {
    const std::string noms[4] = {Message_numero(8711), Message_formate(8712, "x"), Message_formate(8712, "y"),
                                 Message_formate(8712, "z")};
    // Buttons 148 to 151 stand 76 units apart, at x = 4, 80, 156 and 232. Their order must match
    // the axes Definir takes from the code.
    for (int k = 0; k < 4; ++k) bouton(noms[k], 148 + k, 4 + 76 * k, 134, 72);
  } else {
    bouton(Message_numero(8713), 148, 4, 134, 64);
  }
  texte(8714, 158, 121);
  if (spatial) {
    bouton(Message_numero(8715), 152, 4, 174, 96);
    bouton(Message_formate(8712, "xy"), 153, 4, 198, 96);
    bouton(Message_formate(8712, "xz"), 154, 104, 198, 96);
    bouton(Message_formate(8712, "yz"), 155, 204, 198, 96);
  } else {
    // A plane frame gets no button 153: a mirror in an xy plane through one of its nodes would
    // leave it where it is.
    bouton(Message_numero(8716), 152, 4, 174, 92);
    bouton(Message_numero(1876), 154, 100, 174, 92);
    bouton(Message_numero(1877), 155, 196, 174, 92);
  }
  b->Ajuster();
  b->Ajouter_bouton(Message_numero(336), 0, IDCANCEL);
  return b;
}

TMenu_transformations::TMenu_transformations(TFenetre_principale* proprietaire)
    : TDialogue_indirect(proprietaire, Boite_dialogue_transformations()), Proprietaire(proprietaire) {
  genre = 1;
}

bool TMenu_transformations::Apres_creation() {
  const bool ok = TDialogue_indirect::Apres_creation();
  if (handle) {
    // The initial choices, single beam and move, are the same values Entite_choisie and
    // Operation_choisie fall back on.
    CheckDlgButton(handle, 20, BST_CHECKED);
    CheckDlgButton(handle, 30, BST_CHECKED);
  }
  return ok;
}

void TMenu_transformations::Traiter_message(TMessage_fenetre& m) {
  if (m.Message == WM_COMMAND) {
    const std::int32_t id = LOWORD(m.WParam);
    // 144 lies in the range but is no operation, and Definir would refuse it. Other commands, such
    // as the cancel button, go on to the base class.
    if ((id >= 142 && id <= 155 && id != 144) && HIWORD(m.WParam) == BN_CLICKED) {
      Executer(id);
      return;
    }
  }
  TDialogue_indirect::Traiter_message(m);
}

std::int32_t TMenu_transformations::Entite_choisie() {
  // Clearing Erreur_globale here means that the test made after pointing sees only an error raised
  // since. Executer relies on this when it asks for the entity just before the user points.
  Erreur_globale = false;
  if (handle && IsDlgButtonChecked(handle, 22) == BST_CHECKED) return 22;
  if (handle && IsDlgButtonChecked(handle, 21) == BST_CHECKED) return 21;
  return 20;
}

std::int32_t TMenu_transformations::Operation_choisie() {
  Erreur_globale = false;
  return handle && IsDlgButtonChecked(handle, 31) == BST_CHECKED ? 31 : 30;
}

bool TMenu_transformations::Appliquer(const TTransformation_ossature& t, const TEntiers& selection) {
  if (Operation_choisie() == 31) return Copier(t, selection);
  Deplacer(t, selection);
  return true;
}

// Defines the transformation once, then applies it to a rectangle of beams or to one pick after
// another. The returns at the top leave before the final redraw, so a cancelled definition does
// not mark the document as modified.
void TMenu_transformations::Executer(std::int32_t code) {
  Cacher();
  if (!Ossature_courante || !Proprietaire || Ossature_courante->Poutres->Nombre_actives() == 0) return;
  TPoutres& poutres = *Ossature_courante->Poutres;
  TTransformation_ossature t(Proprietaire);
  if (!t.Definir(code)) return;
  TEntiers selection(std::max<std::int32_t>(1, poutres.nombre));
  const std::int32_t entite = Entite_choisie();
  if (entite == 22) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Proprietaire->Pointer_rectangle(x1, y1, x2, y2);
    if (!Erreur_globale && Proprietaire->Dessin) {
      // Beams are numbered from 1, and inactive ones keep their place in the list, so Active must
      // be tested before using one.
      for (std::int32_t i = 1; i <= poutres.nombre; ++i) {
        const TPoutre& p = *poutres.Poutre(i);
        if (p.Active() && p.Dans_rectangle(*Proprietaire->Dessin, x1, y1, x2, y2)) selection.Ajouter(i);
      }
      Appliquer(t, selection);
    }
  } else {
    for (;;) {
      Proprietaire->Invite = Message_numero(entite == 21 ? 713 : 711);
      const std::int32_t b = poutres.Designer_poutre(*Proprietaire);
      if (b == 0 || Erreur_globale) break;
      // The list is emptied for each pick; otherwise beams from earlier picks would be transformed
      // again.
      selection.Vider();
      if (entite == 21) {
        const std::uint8_t section = poutres.Poutre(b)->Section;
        for (std::int32_t i = 1; i <= poutres.nombre; ++i) {
          if (poutres.Poutre(i)->Active() && poutres.Poutre(i)->Section == section) selection.Ajouter(i);
        }
      } else {
        selection.Ajouter(b);
      }
      // False means a copy found the beam list full, so asking for more beams would be pointless.
      if (!Appliquer(t, selection)) break;
    }
  }
  if (Proprietaire->Dessin) Ossature_courante->Noeuds->Cadrer(*Proprietaire->Dessin);
  Proprietaire->Redessiner_tout();
  Proprietaire->Document_modifie();
}

namespace {

// The beam's copy carried by the transformation: its nodes taken at the
// transformed points, its local axis turned with it.
TPoutre* Transformee(const TTransformation_ossature& t, const TPoutre& p) {
  // The new TPoutre belongs to the caller. Its two ends may come out as the same node, or as 0,
  // and both callers check for this before adding it to the model.
  TNoeuds_ossature& noeuds = *Ossature_courante->Noeuds;
  TPoutre* copie = p.Copie();
  for (std::int32_t* n : {&copie->Noeud_1, &copie->Noeud_2}) {
    double x, y, z;
    noeuds.Noeud(*n)->Coordonnees(x, y, z);
    t.Appliquer(x, y, z);
    *n = noeuds.Ajouter_noeud(Precision_geometrique(), x, y, z);
  }
  t.Appliquer_direction(copie->Axe_local);
  // An axis that cannot be brought to unit length is replaced by the default one.
  if (!Normer_3d(copie->Axe_local)) copie->Axe_local_defaut();
  return copie;
}

}  // namespace

void TMenu_transformations::Deplacer(const TTransformation_ossature& t, const TEntiers& selection) {
  TPoutres& poutres = *Ossature_courante->Poutres;
  TFenetre_dessin* dessin = Proprietaire ? Proprietaire->Dessin : nullptr;
  // All images are built before any Liaison is set to 0, since a copy taken later would come from
  // a beam already withdrawn. Moving beams 0-3 and 3-6 by 3 along x shows why the passes are
  // separate: the first image lands exactly on the second beam's old place.
  std::vector<TPoutre*> copies;
  for (std::int32_t k = 1; k <= selection.nombre; ++k) {
    const TPoutre* p = poutres.Poutre(selection.Valeur(k));
    if (!p) continue;
    if (dessin) p->Dessiner(*dessin);
    copies.push_back(Transformee(t, *p));
  }
  // The beams leave before their images arrive, so that an image landing on
  // another moved beam's old place is not taken for a duplicate.
  for (std::int32_t k = 1; k <= selection.nombre; ++k) {
    if (TPoutre* p = poutres.Poutre(selection.Valeur(k))) p->Liaison = 0;
  }
  for (TPoutre* copie : copies) {
    // An image without two distinct nodes is dropped and freed here, as nothing else holds it.
    if (copie->Noeud_1 == 0 || copie->Noeud_2 == 0 || copie->Noeud_1 == copie->Noeud_2) {
      delete copie;
      continue;
    }
    // Ajouter takes over the copy. The beam is then reached through the returned index, not
    // through copie, and a result of 0 or less is not drawn.
    const std::int32_t i = poutres.Ajouter(copie);
    if (i > 0 && dessin) poutres.Poutre(i)->Dessiner_couleur(*dessin, nullptr);
  }
}

bool TMenu_transformations::Copier(const TTransformation_ossature& t, const TEntiers& selection) {
  TPoutres& poutres = *Ossature_courante->Poutres;
  TFenetre_dessin* dessin = Proprietaire ? Proprietaire->Dessin : nullptr;
  std::int32_t n = 1;
  // A second mirror in the same plane would bring the beam back onto the original, so one copy is
  // made without asking.
  if (t.Genre != TTransformation_ossature::symetrie) {
    TDialogue_standard dialogue(Proprietaire, std::string());
    // Cancelling returns true because the list is not full: the user can go on and pick another
    // beam.
    if (!dialogue.Demander_entier(Message_numero(139), 0, 1, 200)) return true;
    n = dialogue.Entier();
  }
  for (std::int32_t k = 1; k <= selection.nombre; ++k) {
    const TPoutre* p = poutres.Poutre(selection.Valeur(k));
    if (!p) continue;
    // The chain works on its own copies, so p is not needed once beams are being added to the
    // list. Each step transforms the previous result: with dx = 2 and n = 3 the copies stand at 2,
    // 4 and 6 from the original.
    std::unique_ptr<TPoutre> precedente(p->Copie());
    for (std::int32_t j = 1; j <= n; ++j) {
      std::unique_ptr<TPoutre> copie(Transformee(t, *precedente));
      // A copy onto an active beam is skipped; the next one starts from it.
      if (copie->Noeud_1 != 0 && copie->Noeud_2 != 0 && copie->Noeud_1 != copie->Noeud_2 &&
          poutres.Chercher_paire(copie->Noeud_1, copie->Noeud_2) == 0) {
        // Tested before each addition; the copies already added stay in the model when the list
        // fills up.
        if (Liste_poutres_pleine()) {
          Signaler_liste_poutres_pleine();
          return false;
        }
        // The list receives a separate copy, because copie stays alive as the start of the next
        // step.
        const std::int32_t i = poutres.Ajouter_direct(copie->Copie());
        if (i > 0 && dessin) poutres.Poutre(i)->Dessiner_couleur(*dessin, nullptr);
      }
      precedente = std::move(copie);
    }
  }
  return true;
}
