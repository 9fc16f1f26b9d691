// The attribute palette: a click on a colour button makes its attribute the
// current one and repaints the sample.

#include "model/structure/menu_attribut.h"

#include "foundation/outils_graphiques.h"

#include <memory>

// Turns button clicks into an attribute number and paints the colour buttons. Traiter_message
// converts the button identifier and calls Choisir, which stores the number and has the sample
// redrawn; Dessiner_bouton then reads Attribut to colour that sample. Messages and buttons it does
// not handle go to the base dialogue.
TMenu_attribut::TMenu_attribut(TWindowsObject* parent_, TBoite_de_dialogue* boite, std::int32_t type_palette)
    : TDialogue_indirect(parent_, boite), Type_palette(type_palette) {
  // Hidden with the other palettes when the main window hides its children.
  genre = 1;
}

void TMenu_attribut::Choisir(std::uint8_t attribut) {
  Attribut = attribut;
  Redessiner_element(id_echantillon);
}

void TMenu_attribut::Traiter_message(TMessage_fenetre& message) {
  if (message.Message == WM_COMMAND) {
    const std::int32_t id = LOWORD(message.WParam);
    if (id >= id_premier && id <= id_dernier) {
      // Identifiers 50 to 70 give attributes 0 to 20. Choisir is virtual, so a derived palette can
      // react to the click.
      Choisir(static_cast<std::uint8_t>(id - id_premier));
      return;
    }
  }
  TDialogue_indirect::Traiter_message(message);
}

void TMenu_attribut::Dessiner_bouton(HDC dc, std::int32_t identificateur, std::int32_t gauche, std::int32_t haut,
                                     std::int32_t droite, std::int32_t bas) {
  std::int32_t couleur;
  if (identificateur == id_echantillon) couleur = Attribut;
  else if (identificateur > id_premier && identificateur <= id_dernier) couleur = identificateur - id_premier;
  else return TDialogue_indirect::Dessiner_bouton(dc, identificateur, gauche, haut, droite, bas);
  // These own the fallback pen and brush to the end of the function, so the handles remain valid
  // while selected in dc.
  std::unique_ptr<TPlume> plume;
  std::unique_ptr<TPinceau> pinceau;
  HPEN p = Outils_graphiques ? Outils_graphiques->plumes[0] : nullptr;
  HBRUSH b =
      Outils_graphiques && couleur >= 0 && couleur < nombre_couleurs ? Outils_graphiques->pinceaux[couleur] : nullptr;
  if (!p) {
    plume = std::make_unique<TPlume>(PS_SOLID, 1, Couleur(0));
    p = plume->Handle();
  }
  if (!b) {
    pinceau = std::make_unique<TPinceau>(Couleur(couleur));
    b = pinceau->Handle();
  }
  HGDIOBJ ancienne_plume = SelectObject(dc, p);
  HGDIOBJ ancien_pinceau = SelectObject(dc, b);
  Rectangle(dc, gauche, haut, droite, bas);
  // The former objects go back into dc before the fallback ones are destroyed on return.
  SelectObject(dc, ancienne_plume);
  SelectObject(dc, ancien_pinceau);
}
