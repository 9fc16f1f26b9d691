// Dialog templates under construction: the item builders, the layout in text
// lines and character columns, and the OK/Cancel rows. The byte form lives in
// boite_de_dialogue_modele.cpp.

#include "foundation/boite_de_dialogue.h"
#include "foundation/textes.h"

#include "windows.h"

namespace {

// Assembles a dialog template in memory, item by item, and sizes the box around its items. The
// Element_ builders fill a caller's item with a class, a style and default sizes; the caller then
// sets its place and identifier, and Ajouter copies it into a fixed-capacity array. Ajuster widens
// and deepens the box to hold what it contains, and the button methods place their row under the
// current height and extend it. Content therefore goes in first, then Ajuster, then the buttons.
constexpr std::uint32_t style_enfant = WS_CHILD | WS_VISIBLE;
constexpr std::int16_t taille_bouton_largeur = 30;
constexpr std::int16_t taille_bouton_hauteur = 14;

// Positions are computed in 32 bits and narrowed here without clamping, so the results must fit in
// 16 bits.
std::int16_t Court(std::int32_t n) { return static_cast<std::int16_t>(n); }

}  // namespace

// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
std::uintptr_t Aligner_4(std::uintptr_t adresse) { return (adresse + 3u) & ~std::uintptr_t{3}; }

TBoite_de_dialogue::TBoite_de_dialogue(const std::string& titre_, std::int16_t x_, std::int16_t y_,
                                       std::int16_t largeur_, std::int16_t hauteur_)
    : x(x_), y(y_), largeur(largeur_), hauteur(hauteur_), titre(Couper(titre_, 80)) {}

void TBoite_de_dialogue::Positionner(std::int16_t x_, std::int16_t y_, std::int16_t largeur_, std::int16_t hauteur_) {
  x = x_;
  y = y_;
  largeur = largeur_;
  hauteur = hauteur_;
}

// Only the box's own style loses the bit; the items keep their WS_VISIBLE.
void TBoite_de_dialogue::Invisible() { style &= ~static_cast<std::uint32_t>(WS_VISIBLE); }

// A full array refuses the item with an error box and leaves the count as it was. The texts are
// cut in the stored copy, so the caller's item is unchanged and can be reused for the next one.
bool TBoite_de_dialogue::Ajouter(const TElement_dialogue& element) {
  if (nombre_elements >= nombre_maximal_elements) {
    Message_erreur(Message_numero(295) + " : " + Nom_classe());
    return false;
  }
  TElement_dialogue& copie = elements[static_cast<std::size_t>(nombre_elements)];
  copie = element;
  copie.classe = Couper(copie.classe, 20);
  copie.texte = Couper(copie.texte, 255);
  ++nombre_elements;
  return true;
}

// Items are numbered from 1 for callers and stored from 0. A number out of range gives an error
// box and leaves the output item untouched.
bool TBoite_de_dialogue::Element(std::int32_t i, TElement_dialogue& element) const {
  if (i < 1 || i > nombre_elements) {
    Message_erreur(Message_numero(294) + " : " + Nom_classe());
    return false;
  }
  element = elements[static_cast<std::size_t>(i - 1)];
  return true;
}

// The bound is the capacity, not the count, and the count does not move: this changes a slot but
// never adds an item. A number out of range is ignored without a message.
void TBoite_de_dialogue::Remplacer(std::int32_t i, const TElement_dialogue& element) {
  if (i < 1 || i > nombre_maximal_elements) return;
  TElement_dialogue& cible = elements[static_cast<std::size_t>(i - 1)];
  cible = element;
  cible.classe = Couper(cible.classe, 20);
  cible.texte = Couper(cible.texte, 255);
}

std::int32_t TBoite_de_dialogue::Ordonnee_ligne(std::int32_t n) const { return (n - 1) * hauteur_ligne + 3 * n + 3; }

std::int32_t TBoite_de_dialogue::Abscisse_colonne(std::int32_t n) const { return n * largeur_caractere; }

void TBoite_de_dialogue::Ajouter_texte(std::int32_t ligne, std::int32_t colonne, const std::string& texte,
                                       std::uint16_t style_supplementaire) {
  TElement_dialogue e;
  Element_texte(e, texte);
  e.x = Court(Abscisse_colonne(colonne));
  e.y = Court(Ordonnee_ligne(ligne));
  // SS_LEFT is 0, so another alignment can simply be added to the style that Element_texte set.
  e.style |= style_supplementaire;
  Ajouter(e);
}

void TBoite_de_dialogue::Ajouter_trait(std::int32_t ligne, std::int32_t colonnes) {
  TElement_dialogue e;
  Element_texte(e, std::string());
  e.style |= SS_BLACKRECT;
  e.x = largeur_caractere;
  // A rule is a filled static one unit high, lowered by half a line to cross the middle of its
  // text line.
  e.y = Court(Ordonnee_ligne(ligne) + hauteur_ligne / 2);
  e.largeur = Court(largeur_caractere * colonnes);
  e.hauteur = 1;
  Ajouter(e);
}

// Only ever enlarges, so it can be called again after each addition. The title asks for its length
// plus 10 characters, the items for two characters on their right and half a line below. A
// 12-letter title needs 22 character widths.
void TBoite_de_dialogue::Ajuster() {
  const std::int32_t pour_titre = (static_cast<std::int32_t>(titre.size()) + 10) * largeur_caractere;
  if (pour_titre > largeur) largeur = Court(pour_titre);
  for (std::int32_t i = 0; i < nombre_elements; ++i) {
    const TElement_dialogue& e = elements[static_cast<std::size_t>(i)];
    const std::int32_t droite = e.x + e.largeur + 2 * largeur_caractere;
    if (droite > largeur) largeur = Court(droite);
    const std::int32_t bas = e.y + e.hauteur + hauteur_ligne / 2;
    if (bas > hauteur) hauteur = Court(bas);
  }
}

void TBoite_de_dialogue::Ajouter_OK(std::int32_t largeur_bouton) {
  TElement_dialogue e;
  Element_bouton_defaut(e);
  e.texte = "OK";
  e.identificateur = IDOK;
  e.largeur = Court(largeur_bouton);
  // The button's top is one line below the present height, and the box then ends one line below
  // the button. Items not yet counted by Ajuster would be overlapped. The button is centred on the
  // width of this moment, so the box should have its final width by now.
  hauteur = Court(hauteur + hauteur_ligne);
  e.y = hauteur;
  e.x = Court((largeur - largeur_bouton) / 2);
  hauteur = Court(e.y + e.hauteur + hauteur_ligne);
  Ajouter(e);
}

void TBoite_de_dialogue::Ajouter_OK_Annuler(std::int32_t largeur_bouton) {
  const std::int32_t avant = nombre_elements;
  Ajouter_OK(largeur_bouton);
  // A full template refused the OK button: the last item is someone else's.
  if (nombre_elements == avant) return;
  // Room for three buttons leaves margins around the two. With 45 and a box widened to 135, OK
  // goes from 17 to 62 and Annuler from 72 to 117, a gap of 10.
  if (3 * largeur_bouton > largeur) largeur = Court(3 * largeur_bouton);
  TElement_dialogue e;
  // The stored OK button is read back and moved left, then the same item serves for Annuler, which
  // so keeps its row and size.
  Element(nombre_elements, e);
  e.x = Court(largeur / 2 - largeur_bouton - 5);
  Remplacer(nombre_elements, e);
  e.x = Court(largeur / 2 + 5);
  // The plain push style replaces the default one, leaving OK as the button that Enter presses.
  e.style = style_enfant | BS_PUSHBUTTON;
  e.identificateur = IDCANCEL;
  e.texte = Message_numero(129);
  Ajouter(e);
}

void TBoite_de_dialogue::Ajouter_bouton(const std::string& texte, std::int32_t largeur_bouton,
                                        std::uint16_t identificateur) {
  // Counts the items already there, so that the button lands below them without a prior call by
  // the caller.
  Ajuster();
  const std::int32_t haut = hauteur + hauteur_ligne + hauteur_ligne / 2;
  hauteur = Court(haut);
  TElement_dialogue e;
  Element_bouton_defaut(e);
  e.texte = Couper(texte, 20);
  e.identificateur = identificateur;
  // A width of 0 stands for 15 characters.
  e.largeur = Court(largeur_bouton != 0 ? largeur_bouton : 15 * largeur_caractere);
  e.x = Court((largeur - e.largeur) / 2);
  e.y = Court(haut);
  hauteur = Court(haut + taille_bouton_hauteur + hauteur_ligne);
  Ajouter(e);
}

// Compares each item with those before it and stops at the first repeat. Identifier 0 may repeat:
// 0, 100, 0, 100 fails on the fourth item against the second.
bool TBoite_de_dialogue::Verifier_identificateurs() const {
  for (std::int32_t i = 1; i < nombre_elements; ++i) {
    const std::uint16_t id = elements[static_cast<std::size_t>(i)].identificateur;
    if (id == 0) continue;
    for (std::int32_t j = 0; j < i; ++j) {
      if (elements[static_cast<std::size_t>(j)].identificateur != id) continue;
      Message_erreur(Message_numero(289) + Entier_en_texte(id, 0));
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------- builders

void TBoite_de_dialogue::Element_vide(TElement_dialogue& e) const {
  // Everything in the item is reset, so identifier, place and own sizes must be set after the
  // builder, not before.
  e = TElement_dialogue();
  e.x = largeur_caractere;
  e.hauteur = Court(hauteur_ligne + 2);
}

void TBoite_de_dialogue::Element_texte(TElement_dialogue& e, const std::string& texte) const {
  Element_vide(e);
  e.classe = "static";
  e.style = style_enfant | SS_LEFT;
  e.texte = Couper(texte, 255);
  // Measured on the cut text, with four characters to spare.
  e.largeur = Court((static_cast<std::int32_t>(e.texte.size()) + 4) * largeur_caractere);
}

void TBoite_de_dialogue::Element_icone(TElement_dialogue& e, const std::string& nom_ressource) const {
  // For an SS_ICON static the text is the name of the icon resource, not something displayed.
  Element_texte(e, Couper(nom_ressource, 30));
  e.style = style_enfant | SS_ICON;
}

void TBoite_de_dialogue::Element_liste(TElement_dialogue& e, std::int32_t colonnes, std::int32_t lignes) const {
  Element_vide(e);
  e.classe = "listbox";
  e.style = style_enfant | WS_VSCROLL | WS_BORDER | LBS_NOTIFY;
  e.largeur = Court(largeur_caractere * colonnes);
  e.hauteur = Court(hauteur_ligne * lignes);
}

void TBoite_de_dialogue::Element_saisie(TElement_dialogue& e) const {
  Element_vide(e);
  e.classe = "edit";
  e.style = style_enfant | WS_BORDER | WS_TABSTOP;
  e.largeur = taille_bouton_largeur;
  e.hauteur = taille_bouton_hauteur;
}

void TBoite_de_dialogue::Element_bouton(TElement_dialogue& e) const {
  Element_vide(e);
  e.classe = "button";
  e.style = style_enfant | BS_PUSHBUTTON;
  e.largeur = taille_bouton_largeur;
  e.hauteur = taille_bouton_hauteur;
}

void TBoite_de_dialogue::Element_bouton_defaut(TElement_dialogue& e) const {
  Element_bouton(e);
  e.style = style_enfant | BS_DEFPUSHBUTTON;
}

// Unlike Element_texte, the width is not derived from the text; the caller sets it, for the radio
// buttons and check boxes built on this too.
void TBoite_de_dialogue::Element_groupe(TElement_dialogue& e, const std::string& texte) const {
  Element_vide(e);
  e.classe = "button";
  e.style = style_enfant | BS_GROUPBOX;
  e.texte = Couper(texte, 80);
}

void TBoite_de_dialogue::Element_radio(TElement_dialogue& e, const std::string& texte) const {
  Element_groupe(e, texte);
  // The style is assigned afresh because button kinds are numbers in the low bits, not flags:
  // BS_GROUPBOX (7) combined with BS_AUTORADIOBUTTON (9) would give 15, another kind.
  e.style = style_enfant | BS_AUTORADIOBUTTON;
}

void TBoite_de_dialogue::Element_case(TElement_dialogue& e, const std::string& texte) const {
  Element_groupe(e, texte);
  e.style = style_enfant | BS_AUTOCHECKBOX;
}

void TBoite_de_dialogue::Element_dessine(TElement_dialogue& e) const {
  Element_vide(e);
  e.classe = "button";
  e.style = style_enfant | BS_OWNERDRAW;
}

void TBoite_de_dialogue::Element_defilement_horizontal(TElement_dialogue& e) const {
  Element_vide(e);
  e.classe = "scrollbar";
  e.style = style_enfant | SBS_HORZ;
}

void TBoite_de_dialogue::Element_defilement_vertical(TElement_dialogue& e) const {
  Element_defilement_horizontal(e);
  e.style = style_enfant | SBS_VERT;
}

void TBoite_de_dialogue::Element_compteur(TElement_dialogue& e) const {
  Element_vide(e);
  e.classe = "msctls_updown32";
  // UDS_AUTOBUDDY ties the arrows to the control created just before, so the edit field must be
  // added immediately ahead of this item; UDS_SETBUDDYINT then writes the number into it.
  e.style = style_enfant | UDS_SETBUDDYINT | UDS_AUTOBUDDY;
}

// ---------------------------------------------------------------- ready-made layouts

TBoite_de_dialogue_information::TBoite_de_dialogue_information(const std::string& titre_)
    : TBoite_de_dialogue(titre_, 20, 20, 40, 0) {}

void TBoite_de_dialogue_information::Terminer() {
  // The box starts with height 0, so without this the OK button would be laid over the text.
  Ajuster();
  Ajouter_OK(50);
}

TBoite_de_dialogue_liste::TBoite_de_dialogue_liste(const std::string& titre_)
    : TBoite_de_dialogue_information(titre_) {}

void TBoite_de_dialogue_liste::Ajouter_liste(std::int32_t colonnes, std::int32_t lignes) {
  Ajuster();
  TElement_dialogue e;
  Element_liste(e, colonnes, lignes);
  e.x = largeur_caractere;
  e.y = hauteur;
  e.identificateur = identificateur_liste;
  Ajouter(e);
  // The first Ajuster gave the list its top, under the earlier items; this one takes in the list
  // itself, so that the buttons go below it.
  Ajuster();
  Ajouter_OK_Annuler(45);
}
