// The problem-kind dialog of the elasticity window.

#include "plane/app/probleme_elements_finis.h"

#include "foundation/boite_de_dialogue.h"
#include "foundation/textes.h"
#include "model/structure/structure.h"

namespace {

// Builds the dialog from a layout computed in code and writes the chosen kind straight into the
// structure. One table ties each radio button to its caption and its kind; the layout reads it to
// create the buttons and the message handler reads it to recognise clicks. The structure has a
// kind from construction on, so closing the dialog without a click leaves 1.
struct Bouton_probleme {
  std::uint16_t identifiant;
  std::int32_t texte;
  std::int32_t type;
};

constexpr Bouton_probleme boutons[] = {
    {102, 8903, 1}, {103, 8904, 2}, {104, 8905, 3}, {106, 8906, 5}, {107, 8905, 6}, {110, 8907, 11},
};

// Three boxes, the radio buttons inside them, one group for all six.
TBoite_de_dialogue* Modele_probleme() {
  auto* b = new TBoite_de_dialogue(Message_numero(8900), 20, 20, 200, 100);
  const std::int16_t c = b->largeur_caractere, h = b->hauteur_ligne;
  auto court = [](std::int32_t v) { return static_cast<std::int16_t>(v); };
  TElement_dialogue e;
  struct Boite {
    std::uint16_t identifiant;
    std::int32_t texte;
    std::int32_t premiere_ligne, lignes;
  };
  // The third box has no caption.
  const Boite boites[] = {{101, 8901, 1, 3}, {105, 8902, 6, 2}, {109, 0, 10, 1}};
  for (const Boite& g : boites) {
    b->Element_groupe(e, g.texte != 0 ? Message_numero(g.texte) : std::string());
    e.identificateur = g.identifiant;
    e.x = court(c);
    // The frame starts one text line above its first button: the second box, first row 6, has its
    // top at 11 h while its button sits at 12 h.
    e.y = court(g.premiere_ligne * 2 * h - h);
    e.largeur = court(52 * c);
    e.hauteur = court((2 * g.lignes + 1) * h + h / 2);
    b->Ajouter(e);
  }
  // Rows go by index with the entries of boutons, so both lists must keep the same length and
  // order. The gaps, 3 to 6 and 7 to 10, leave room for the box frames.
  const std::int32_t lignes[] = {1, 2, 3, 6, 7, 10};
  for (std::size_t k = 0; k < std::size(boutons); ++k) {
    b->Element_radio(e, Message_numero(boutons[k].texte));
    e.identificateur = boutons[k].identifiant;
    if (k == 0) e.style |= WS_GROUP;
    e.x = court(3 * c);
    e.y = court(lignes[k] * 2 * h);
    e.largeur = court(48 * c);
    e.hauteur = court(3 * h / 2);
    b->Ajouter(e);
  }
  b->Ajuster();
  b->Ajouter_OK(45);
  return b;
}

}  // namespace

TProbleme_elements_finis::TProbleme_elements_finis(TWindowsObject* parent, TStructure* structure)
    : TDialogue_indirect(parent, Modele_probleme()), Structure(structure) {
  Structure->Type_de_probleme = 1;
}

bool TProbleme_elements_finis::Apres_creation() {
  const bool ok = TDialogue_indirect::Apres_creation();
  // Button 102 stands for kind 1, the value the constructor stored, so the display and the
  // structure agree before the first click.
  if (handle) SendDlgItemMessageA(handle, 102, BM_SETCHECK, BST_CHECKED, 0);
  return ok;
}

std::int32_t TProbleme_elements_finis::Type_du_bouton(std::int32_t identifiant) {
  for (const Bouton_probleme& b : boutons)
    if (b.identifiant == identifiant) return b.type;
  return 0;
}

void TProbleme_elements_finis::Traiter_message(TMessage_fenetre& message) {
  if (message.Message == WM_COMMAND) {
    // Zero means that the control is no radio button, so no kind in the table may be 0; OK and the
    // rest go on to the base class.
    if (const std::int32_t t = Type_du_bouton(LOWORD(message.WParam)); t != 0) {
      Structure->Type_de_probleme = t;
      return;
    }
  }
  TDialogue_indirect::Traiter_message(message);
}
