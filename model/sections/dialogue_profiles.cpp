// The family choice dialog: the list of titles, the outline of the selected
// family drawn beside it, and the orientation radios of mode 1.

#include "model/sections/profiles_standard.h"

#include "foundation/boite_de_dialogue.h"
#include "foundation/controles.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

namespace {

// Lets the user pick a profile family from a list and, in mode 1, an orientation. Boite_profiles
// lays out the controls and the constructor attaches objects to them by identifier. List and radio
// messages repaint the drawing button, and Dessiner_bouton reads the selection and the angle anew
// at each painting. Valider stores both as the result before the base class ends the dialog.
// Selection counts from 1, with 0 for no choice.
constexpr std::int32_t id_liste = 501;
constexpr std::int32_t id_dessin = 502;
constexpr std::int32_t id_groupe = 503;
// The three radios take 504, 505 and 506, the range tested in Traiter_message.
constexpr std::int32_t id_radio = 504;

// The shared pen and brush of colour i, or objects of this call when the
// graphic tools are not up.
struct Outils_couleur {
  // Objects made here last as long as the struct, and a second call to the same method replaces
  // the first one's object. Colours in use together therefore need separate instances, as in
  // Dessiner_bouton.
  std::unique_ptr<TPlume> plume;
  std::unique_ptr<TPinceau> pinceau;
  HPEN Plume(std::int32_t i) {
    if (Outils_graphiques && Outils_graphiques->plumes[i]) return Outils_graphiques->plumes[i];
    plume = std::make_unique<TPlume>(PS_SOLID, 1, Couleur(i));
    return plume->Handle();
  }
  HBRUSH Pinceau(std::int32_t i) {
    if (Outils_graphiques && Outils_graphiques->pinceaux[i]) return Outils_graphiques->pinceaux[i];
    pinceau = std::make_unique<TPinceau>(Couleur(i));
    return pinceau->Handle();
  }
};

}  // namespace

TBoite_de_dialogue* Boite_profiles(std::int32_t mode) {
  const std::int32_t w = Largeur_caractere();
  auto* b = new TBoite_de_dialogue(Message_numero(1129), 20, 20, 180, 100);
  const std::int32_t c = b->largeur_caractere;
  const std::int32_t h = b->hauteur_ligne;
  auto court = [](std::int32_t v) { return static_cast<std::int16_t>(v); };
  TElement_dialogue e;
  b->Element_liste(e, 35, 20);
  e.x = court(w);
  e.y = court(w);
  e.identificateur = id_liste;
  b->Ajouter(e);

  // The list is 35 characters wide after a margin w; a second w separates it from the drawing.
  const std::int32_t x = 2 * w + 35 * c;
  b->Element_dessine(e);
  e.identificateur = id_dessin;
  e.x = court(x);
  e.y = court(w);
  e.largeur = 120;
  e.hauteur = 120;
  b->Ajouter(e);

  if (mode == 1) {
    const std::int32_t y0 = w + 120 + h;
    b->Element_groupe(e, std::string());
    e.identificateur = id_groupe;
    e.x = court(x);
    e.y = court(y0);
    e.largeur = court(30 * c);
    e.hauteur = court(10 * h);
    b->Ajouter(e);
    const std::string debut = Couper(Message_numero(1927), 80) + " = ";
    const char* angles[3] = {"0°", "90°", "180°"};
    for (std::int32_t k = 0; k < 3; ++k) {
      b->Element_radio(e, debut + Cp1252(angles[k]));
      e.identificateur = static_cast<std::uint16_t>(id_radio + k);
      // WS_GROUP on the first radio opens the group that the other two belong to, so that they
      // exclude one another.
      if (k == 0) e.style |= WS_GROUP;
      e.x = court(x + 2 * c);
      e.y = court(y0 + (1 + 3 * k) * h);
      e.largeur = court(20 * c);
      e.hauteur = court(2 * h);
      b->Ajouter(e);
    }
  }
  b->Ajuster();
  b->Ajouter_OK_Annuler(45);
  return b;
}

TDialogue_profiles::TDialogue_profiles(TWindowsObject* parent_, std::int32_t mode)
    : TDialogue_indirect(parent_, Boite_profiles(mode)) {
  Liste = new TListBox(this, id_liste);
  Dessin = new TButton(this, id_dessin);
  // Outside mode 1 no radio exists, so the other methods test these pointers before use.
  if (mode == 1)
    for (std::int32_t k = 0; k < 3; ++k) Orientations[k] = new TCheckBox(this, id_radio + k);
  Formes = new TFormes_section_profils;
  Formes->Charger();
  Numeros = new TEntiers(200);
}

TDialogue_profiles::~TDialogue_profiles() {
  delete Formes;
  delete Numeros;
}

bool TDialogue_profiles::Apres_creation() {
  const bool ok = TDialogue_indirect::Apres_creation();
  // The first radio can be checked once the base class has created the windows.
  if (Orientations[0]) Orientations[0]->Cocher();
  return ok;
}

// Gives 0, 90 or 180 degrees, and 0 when there are no radios or none is checked.
std::int32_t TDialogue_profiles::Angle_choisi() const {
  std::int32_t angle = 0;
  for (std::int32_t k = 0; k < 3; ++k)
    if (Orientations[k] && Orientations[k]->Etat() == 1) angle = k * 90;
  return angle;
}

void TDialogue_profiles::Traiter_message(TMessage_fenetre& message) {
  if (message.Message == WM_COMMAND) {
    const std::int32_t id = LOWORD(message.WParam);
    if (id == id_liste) {
      // A list without a selection returns LB_ERR, which is -1, so Selection becomes 0. It is
      // updated before the double click is handled because Valider reports it.
      Selection = Liste->Selection() + 1;
      if (Selection != Selection_precedente) Dessin->Rafraichir();
      Selection_precedente = Selection;
      if (HIWORD(message.WParam) == LBN_DBLCLK) Valider();
      return;
    }
    if (id == id_dessin || (id >= id_radio && id <= id_radio + 2)) {
      Dessin->Rafraichir();
      return;
    }
  }
  TDialogue_indirect::Traiter_message(message);
}

void TDialogue_profiles::Valider() {
  const std::int32_t s = Liste ? Liste->Selection() : LB_ERR;
  // The list is asked again, so a selection that is gone gives 0 rather than the last number seen.
  Resultat = s < 0 ? 0 : Selection;
  Angle = Angle_choisi();
  TDialogue_indirect::Valider();
}

void TDialogue_profiles::Dessiner_bouton(HDC dc, std::int32_t identificateur, std::int32_t gauche, std::int32_t haut,
                                         std::int32_t droite, std::int32_t bas) {
  if (identificateur != id_dessin) return;
  Outils_couleur fond, trait;
  HGDIOBJ ancienne_plume = SelectObject(dc, fond.Plume(1));
  HGDIOBJ ancien_pinceau = SelectObject(dc, fond.Pinceau(1));
  Rectangle(dc, gauche, haut, droite, bas);
  // Numeros translates the position in the list into an outline number; 0 leaves just the empty
  // frame.
  const std::int32_t n = Selection >= 1 && Numeros && Selection <= Numeros->nombre ? Numeros->Valeur(Selection) : 0;
  if (n != 0 && Formes) {
    SelectObject(dc, trait.Plume(14));
    const double cx = (gauche + droite) / 2.0, cy = (haut + bas) / 2.0;
    // For a button from 0 to 120, cx is 60 and the scale 1.08.
    const double echelle = 0.018 * cx;
    // Entries count from 1, which leaves room for the five contour numbers that Restituer accepts.
    std::int32_t nombre = 0, premiers[6], derniers[6];
    Formes->Etendue(n, nombre, premiers, derniers);
    Outils_couleur contour, trou;
    for (std::int32_t k = 1; k <= nombre; ++k) {
      // Holes are painted over the filled outer contour in the background colour, so contour 1
      // must come first.
      SelectObject(dc, k == 1 ? contour.Pinceau(14) : trou.Pinceau(1));
      const std::vector<POINT> points = Formes->Dessiner(premiers[k], derniers[k], cx, cy, echelle, Angle_choisi());
      if (GetPolyFillMode(dc) == ALTERNATE) SetPolyFillMode(dc, WINDING);
      if (!points.empty()) Polygon(dc, points.data(), static_cast<int>(points.size()));
    }
  }
  SelectObject(dc, ancienne_plume);
  SelectObject(dc, ancien_pinceau);
}
