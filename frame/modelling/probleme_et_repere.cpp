// The problem-type dialog with its three pictograms, and the viewing-angle
// dialog whose scroll bars, edits and preview follow one another.

#include "frame/modelling/probleme_et_repere.h"

#include "foundation/boite_de_dialogue.h"
#include "foundation/controles.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/validateurs.h"
#include "model/ossature/ossature.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"
#include "shell/repere.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Sets just the identifier and the rectangle; the kind comes from the Element_ call made on the
// same e beforehand. Values are cut to 16 bits, so they must fit.
void Placer(TElement_dialogue& e, std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h) {
  e.identificateur = static_cast<std::uint16_t>(id);
  e.x = static_cast<std::int16_t>(x);
  e.y = static_cast<std::int16_t>(y);
  e.largeur = static_cast<std::int16_t>(l);
  e.hauteur = static_cast<std::int16_t>(h);
}

std::int32_t Arrondi(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

}  // namespace

TBoite_de_dialogue* Boite_dialogue_probleme() {
  auto* b = new TBoite_de_dialogue(Message_numero(982), 20, 20, 204, 80);
  TElement_dialogue e;
  b->Element_groupe(e, std::string());
  Placer(e, 101, 4, 6, 196, 68);
  b->Ajouter(e);
  for (std::int32_t k = 0; k < 3; ++k) {
    b->Element_dessine(e);
    // The pictures start at x = 8, 72 and 136, 4 units apart. Their identifiers 51 to 53 are the
    // ones TProbleme tests and computes with.
    Placer(e, 51 + k, 8 + 64 * k, 14, 60, 56);
    b->Ajouter(e);
  }
  b->Ajouter_OK_Annuler(50);
  return b;
}

// The identifiers set here are repeated in the TMenu_repere constructor, its message switch and
// its drawing code, so they have to change together.
TBoite_de_dialogue* Boite_dialogue_repere() {
  auto* b = new TBoite_de_dialogue(Message_numero(133), 20, 20, 190, 154);
  TElement_dialogue e;
  b->Element_defilement_horizontal(e);
  Placer(e, 101, 18, 7, 122, 12);
  b->Ajouter(e);
  b->Element_defilement_vertical(e);
  Placer(e, 103, 7, 22, 12, 122);
  b->Ajouter(e);
  b->Element_saisie(e);
  Placer(e, 102, 147, 7, 30, 14);
  b->Ajouter(e);
  b->Element_saisie(e);
  Placer(e, 104, 26, 135, 30, 14);
  b->Ajouter(e);
  b->Element_dessine(e);
  Placer(e, 105, 32, 31, 93, 93);
  b->Ajouter(e);
  b->Element_bouton_defaut(e);
  e.texte = "OK";
  Placer(e, IDOK, 136, 80, 45, 14);
  b->Ajouter(e);
  b->Element_bouton(e);
  e.texte = Message_numero(129);
  Placer(e, IDCANCEL, 136, 105, 45, 14);
  b->Ajouter(e);
  b->Element_bouton(e);
  e.texte = Message_numero(127);
  Placer(e, 120, 136, 130, 45, 14);
  b->Ajouter(e);
  return b;
}

// ---------------------------------------------------------------- problem type

TProbleme::TProbleme(TWindowsObject* parent_) : TDialogue_indirect(parent_, Boite_dialogue_probleme()) {
  // A dialog closed without OK therefore leaves type 0, not the type the model had before.
  if (Ossature_courante) Ossature_courante->Type_de_probleme = 0;
}

void TProbleme::Traiter_message(TMessage_fenetre& m) {
  if (m.Message == WM_COMMAND) {
    const std::int32_t id = LOWORD(m.WParam);
    // Stored before the base class handles OK, because the message falls through to it below.
    // Choice 52 gives 52 - 51 + 7 = 8.
    if (id == IDOK && Ossature_courante) Ossature_courante->Type_de_probleme = Choix_courant - 51 + 7;
    if (id >= 51 && id <= 53) {
      // A high word of 0 is a click; other notifications from the pictures are swallowed by the
      // return.
      if (HIWORD(m.WParam) == 0) {
        Choix_courant = id;
        // Choix_courant is changed first because Dessiner_bouton compares against it: the old
        // picture then loses its highlight and the new one gains it.
        Redessiner_element(Choix_precedent);
        Redessiner_element(Choix_courant);
        Choix_precedent = Choix_courant;
      }
      return;
    }
  }
  TDialogue_indirect::Traiter_message(m);
}

// Paints the cell, then the figure in the line colour, then the caption, and puts the caller's pen
// and brush back at the end. Positions are in cell units, 3 across and 5 down, so the figure
// follows the button's size.
void TProbleme::Dessiner_bouton(HDC dc, std::int32_t id, std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                                std::int32_t bas) {
  if (id < 51 || id > 53) return;
  const bool choisi = id == Choix_courant;
  const std::int32_t texte = choisi ? 12 : 14;
  TPinceau fond(Couleur(choisi ? 1 : 7));
  TPinceau trait(Couleur(texte));
  TPlume cadre(PS_SOLID, 1, Couleur(0));
  HGDIOBJ plume_avant = SelectObject(dc, cadre.Handle());
  HGDIOBJ pinceau_avant = SelectObject(dc, fond.Handle());
  Rectangle(dc, gauche, haut, droite, bas);
  // Units of a fifth of the height and a third of the width.
  const double h = (bas - haut) / 5.0, l = (droite - gauche) / 3.0;
  // Member thickness in pixels, kept at 1 or more so that the outlines do not collapse: a screen
  // factor of 1.5 gives 3.
  const std::int32_t e = std::max<std::int32_t>(1, Arrondi(2 * Facteur_ecran()));
  // In a cell 90 wide and 100 high placed at the origin, point(2.5, 3.6) is x = 75, y = 72.
  auto point = [&](double u, double v) { return POINT{Arrondi(gauche + u * l), Arrondi(haut + v * h)}; };
  // A portal: two columns and a beam as one filled outline.
  auto portique = [&](double du, double dv) {
    // The outline climbs from the left foot, crosses the top and goes down to the right foot, then
    // returns e pixels further in, which leaves the opening empty.
    const POINT p[8] = {point(0.5 + du, 3.6 + dv),
                        point(0.5 + du, 1.0 + dv),
                        point(2.5 + du, 1.0 + dv),
                        point(2.5 + du, 3.6 + dv),
                        POINT{point(2.5 + du, 3.6 + dv).x - e, point(2.5 + du, 3.6 + dv).y},
                        POINT{point(2.5 + du, 1.0 + dv).x - e, point(2.5 + du, 1.0 + dv).y + e},
                        POINT{point(0.5 + du, 1.0 + dv).x + e, point(0.5 + du, 1.0 + dv).y + e},
                        POINT{point(0.5 + du, 3.6 + dv).x + e, point(0.5 + du, 3.6 + dv).y}};
    Polygon(dc, p, 8);
  };
  // This replaces the background brush in the device context, so the shapes from here on are
  // filled in the line colour.
  SelectObject(dc, trait.Handle());
  TPlume plume_trait(PS_SOLID, e, Couleur(texte));
  SelectObject(dc, plume_trait.Handle());
  if (id == 53) {
    // A grid seen from above: two crossing pairs of members.
    const POINT p[8] = {point(0.4, 1.4),
                        point(2.6, 1.4),
                        POINT{point(2.6, 1.4).x, point(2.6, 1.4).y + e},
                        POINT{point(0.4, 1.4).x, point(0.4, 1.4).y + e},
                        point(1.0, 0.6),
                        point(1.0, 3.4),
                        POINT{point(1.0, 3.4).x + e, point(1.0, 3.4).y},
                        POINT{point(1.0, 0.6).x + e, point(1.0, 0.6).y}};
    Polygon(dc, p, 4);
    Polygon(dc, p + 4, 4);
    const POINT q[4] = {point(0.4, 2.6), point(2.6, 2.6), POINT{point(2.6, 2.6).x, point(2.6, 2.6).y + e},
                        POINT{point(0.4, 2.6).x, point(0.4, 2.6).y + e}};
    Polygon(dc, q, 4);
    const POINT r[4] = {point(2.0, 0.6), point(2.0, 3.4), POINT{point(2.0, 3.4).x + e, point(2.0, 3.4).y},
                        POINT{point(2.0, 0.6).x + e, point(2.0, 0.6).y}};
    Polygon(dc, r, 4);
  } else {
    // The rear frame, shifted right and up, and the four lines joining tops and feet come first,
    // so that the front frame is drawn over them.
    if (id == 52) {
      // The frame behind, joined to the front one.
      portique(0.3, -0.4);
      for (double u : {0.5, 2.5}) {
        for (double v : {1.0, 3.6}) {
          const POINT a = point(u, v), b = point(u + 0.3, v - 0.4);
          MoveToEx(dc, a.x, a.y, nullptr);
          LineTo(dc, b.x, b.y);
        }
      }
    }
    portique(0, 0);
  }
  // The supports under the columns.
  const double s = 0.15;
  for (double u : {0.5, 2.5}) {
    const POINT a = point(u - s, id == 53 ? 3.4 : 3.6), b = point(u + s, (id == 53 ? 3.4 : 3.6) + 0.25);
    Rectangle(dc, a.x, a.y, b.x, b.y);
  }
  // The captions are the three messages after the dialog title: picture 51 takes 983 and 53 takes
  // 985.
  const std::string legende = Couper(Message_numero(982 + (id - 50)), 8);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Couleur(texte));
  SetTextAlign(dc, TA_CENTER | TA_TOP);
  TextOutA(dc, (gauche + droite) / 2, Arrondi(haut + 3.9 * h), legende.c_str(), static_cast<int>(legende.size()));
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  // The former objects go back before the wrappers above go out of scope; a pen or brush must not
  // be deleted while it is selected.
  SelectObject(dc, plume_avant);
  SelectObject(dc, pinceau_avant);
}

// ---------------------------------------------------------------- viewing angles

TMenu_repere::TMenu_repere(TFenetre_principale* proprietaire)
    : TDialogue_indirect(proprietaire, Boite_dialogue_repere()), Proprietaire(proprietaire) {
  Edit_1 = new TEdit(this, 102, 7);
  // The same limits are applied again by the clamp in Lire_angle and by the scroll range, so a
  // change must reach all three.
  Edit_1->Affecter_validateur(new TValidateur_entier(-180, 180));
  Edit_2 = new TEdit(this, 104, 7);
  Edit_2->Affecter_validateur(new TValidateur_entier(-180, 180));
  Barre_1 = new TScrollBar(this, 101);
  Barre_2 = new TScrollBar(this, 103);
}

bool TMenu_repere::Apres_creation() {
  const bool ok = TDialogue_indirect::Apres_creation();
  if (Proprietaire && Proprietaire->Dessin && Proprietaire->Dessin->Repere) {
    const TRepere& r = *Proprietaire->Dessin->Repere;
    // Rounded to whole degrees and held within the limits the bars and edits accept; without a
    // drawing both angles stay at 0.
    Angle_1 = std::clamp(Arrondi(r.Angle_1), -180, 180);
    Angle_2 = std::clamp(Arrondi(r.Angle_2), -180, 180);
  }
  // The bars count from 0, so the position is the angle plus 180: -180 sits at 0 and 30 at 210.
  // The range is set first because a position is held to the range in force.
  for (TScrollBar* barre : {Barre_1, Barre_2}) barre->Ecrire_bornes(0, 360);
  Barre_1->Positionner(Angle_1 + 180);
  Barre_2->Positionner(Angle_2 + 180);
  Afficher_angles();
  return ok;
}

void TMenu_repere::Afficher_angles() {
  if (!handle) return;
  SetDlgItemTextA(handle, 102, Entier_en_texte_court(Angle_1).c_str());
  SetDlgItemTextA(handle, 104, Entier_en_texte_court(Angle_2).c_str());
}

void TMenu_repere::Redessiner_apercu() {
  if (HWND h = Element(105)) {
    InvalidateRect(h, nullptr, TRUE);
    // Paints the preview at once instead of waiting for the message queue to empty, so it keeps up
    // with the controls.
    UpdateWindow(h);
  }
}

void TMenu_repere::Traiter_message(TMessage_fenetre& m) {
  if (m.Message == WM_COMMAND) {
    // The high word is used as the scroll code of the two bars; for the edits it is ignored, so
    // any notification reaches Lire_angle.
    const std::int32_t code = HIWORD(m.WParam);
    switch (LOWORD(m.WParam)) {
      case 101: Defilement_angle(1, code); return;
      case 103: Defilement_angle(2, code); return;
      case 102: Lire_angle(1); return;
      case 104: Lire_angle(2); return;
      case 120: Valeurs_par_defaut(); return;
      default: break;
    }
  }
  TDialogue_indirect::Traiter_message(m);
}

void TMenu_repere::Defilement_angle(std::int32_t numero, std::int32_t code) {
  // The angle follows the thumb only once it is released.
  if (code == SB_THUMBTRACK) return;
  (numero == 1 ? Angle_1 : Angle_2) = (numero == 1 ? Barre_1 : Barre_2)->Position() - 180;
  Redessiner_apercu();
  Afficher_angles();
}

// Updates the angle, the bar and the preview but leaves the edit text alone, since rewriting it
// would disturb the entry. Typing 200 gives 180 and bar position 360.
void TMenu_repere::Lire_angle(std::int32_t numero) {
  TEdit* edit = numero == 1 ? Edit_1 : Edit_2;
  // Writing the edits from the program can also raise notifications; the Modifie test stops those
  // that carry no change.
  if (!edit->handle || !edit->Modifie()) return;
  std::int32_t n = 0;
  if (!Texte_en_entier(edit->Lire_titre(), n)) return;
  n = std::clamp(n, -180, 180);
  (numero == 1 ? Angle_1 : Angle_2) = n;
  (numero == 1 ? Barre_1 : Barre_2)->Positionner(n + 180);
  Redessiner_apercu();
}

void TMenu_repere::Valeurs_par_defaut() {
  Angle_1 = Angle_2 = 30;
  Redessiner_apercu();
  Afficher_angles();
  Barre_1->Positionner(210);
  Barre_2->Positionner(210);
}

void TMenu_repere::Valider() {
  // The view changes only when the dialog closes with OK: a refused OK
  // followed by Cancel leaves it as it was.
  if (!Peut_fermer()) return;
  if (Proprietaire && Proprietaire->Dessin && Proprietaire->Dessin->Repere) {
    Proprietaire->Dessin->Repere->Orienter(Angle_1, Angle_2);
  }
  TDialogue_indirect::Valider();
}

void TMenu_repere::Dessin_element(TMessage_fenetre& m) {
  const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam);
  if (d && d->CtlID == 105 && d->hDC) Dessiner_apercu(d->hDC, d->rcItem);
  Traitement_par_defaut(m);
}

void TMenu_repere::Dessiner_apercu(HDC dc, const RECT& r) {
  TPlume cadre(PS_SOLID, 1, Couleur(0));
  HGDIOBJ plume_avant = SelectObject(dc, cadre.Handle());
  HGDIOBJ pinceau_avant = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
  // A local TRepere takes the trial angles, so the one in the drawing is untouched until Valider.
  TRepere repere;
  repere.Initialiser(TOssature::portique_spatial);
  repere.Orienter(Angle_1, Angle_2);
  // The centre assumes a rectangle starting at 0, 0. A height of 150 gives a centre at 75 and an
  // axis length of 50, which leaves room for the letters.
  const std::int32_t cx = r.right / 2, cy = r.bottom / 2, L = r.bottom / 3;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Couleur(14));
  auto axe = [&](double x, double y, double z, const char* lettre, bool relever) {
    double u = 0, v = 0;
    repere.Projeter(x, y, z, u, v);
    // Screen y grows downwards, so the projected v is subtracted.
    const std::int32_t px = cx + Arrondi(u), py = cy - Arrondi(v);
    MoveToEx(dc, cx, cy, nullptr);
    LineTo(dc, px, py);
    // Text hangs below its position, so the z letter is raised by one character height to sit
    // above the end of its axis.
    TextOutA(dc, px, relever ? py - Hauteur_caractere() : py, lettre, 1);
  };
  axe(L, 0, 0, "x", false);
  axe(0, L, 0, "y", false);
  axe(0, 0, L, "z", true);
  SelectObject(dc, plume_avant);
  SelectObject(dc, pinceau_avant);
}
