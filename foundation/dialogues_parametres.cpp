// The list, information, settings and units dialogs, and the template of the
// materials palette of the frame program.

#include "foundation/dialogues_parametres.h"

#include "foundation/classkelm.h"
#include "foundation/controles.h"
#include "foundation/installation.h"
#include "foundation/listes.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/validateurs.h"

#include <algorithm>

#include "windows.h"

// Builds the templates of several dialogs from fixed coordinates and runs the list, information,
// settings and units dialogs over them. Each template and the class that drives it agree only
// through control IDs, so an ID changed on one side must change on the other. Data is loaded into
// the controls in Apres_creation, once they have windows, and collected in Valider before the base
// class takes over. The settings dialog works on its own TOutils_graphiques and saves it on
// validation, while the units dialog changes the global Unites directly. This first function
// writes a range for a group title, such as " [ 2..5 ]".
std::string Texte_intervalle_dialogue(std::int32_t a, std::int32_t b) {
  return Couper(" [ " + std::to_string(a) + ".." + std::to_string(b) + " ]", 30);
}

// ---------------------------------------------------------------- list

TDialogue_liste::TDialogue_liste(TWindowsObject* parent_, TBoite_de_dialogue_liste* boite)
    : TDialogue_indirect(parent_, boite) {
  liste = new TListBox(this, TBoite_de_dialogue_liste::identificateur_liste);
}

TDialogue_liste::~TDialogue_liste() {
  // Strings never handed over are still the dialog's.
  delete chaines;
}

// The strings wait in chaines until the list box has a window. Once handed over, the pointer is
// cleared so that the destructor does not delete them as well.
bool TDialogue_liste::Apres_creation() {
  const bool ok = TDialogue_indirect::Apres_creation();
  if (chaines && liste) {
    liste->Affecter_chaines(chaines);
    chaines = nullptr;
    liste->Selectionner(0);
  }
  return ok;
}

// A double click on a line counts as confirming the dialog. Other notifications from the list stop
// here, and the rest goes to the base class.
void TDialogue_liste::Traiter_message(TMessage_fenetre& message) {
  if (message.Message == WM_COMMAND && LOWORD(message.WParam) == TBoite_de_dialogue_liste::identificateur_liste) {
    if (HIWORD(message.WParam) == LBN_DBLCLK) Valider();
    return;
  }
  TDialogue_indirect::Traiter_message(message);
}

void TDialogue_liste::Valider() {
  const std::int32_t selection = liste ? liste->Selection() : LB_ERR;
  // Turns the list box index into a line number from 1, keeping 0 for no selection: index 0 gives
  // 1, and LB_ERR, which is negative, gives 0.
  ligne_choisie = selection < 0 ? 0 : selection + 1;
  TDialogue_indirect::Valider();
}

// ---------------------------------------------------------------- information

namespace {

// Lets the template be completed inside the constructor's initialiser, before the base class
// receives it. A null template is passed on as it is.
TBoite_de_dialogue* Terminer_information(TBoite_de_dialogue_information* boite) {
  if (boite) boite->Terminer();
  return boite;
}

}  // namespace

TDialogue_information::TDialogue_information(TWindowsObject* parent_, TBoite_de_dialogue_information* boite)
    : TDialogue_indirect(parent_, Terminer_information(boite)) {}

// ---------------------------------------------------------------- settings

namespace {

// Writes the ID and the rectangle into an element that an Element_ call has prepared. The casts do
// not clamp, so the values must fit in 16 bits.
void Placer(TElement_dialogue& e, std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t largeur,
            std::int32_t hauteur) {
  e.identificateur = static_cast<std::uint16_t>(id);
  e.x = static_cast<std::int16_t>(x);
  e.y = static_cast<std::int16_t>(y);
  e.largeur = static_cast<std::int16_t>(largeur);
  e.hauteur = static_cast<std::int16_t>(hauteur);
}

// The colour buttons and the colour index each shows.
constexpr std::int32_t boutons_couleur[3][2] = {{107, 7}, {108, 9}, {109, 3}};

// Gives 0 for a colour that has no button; callers take 0 to mean that nothing is selected.
std::int32_t Bouton_de_couleur(std::int32_t couleur) {
  for (const auto& b : boutons_couleur)
    if (b[1] == couleur) return b[0];
  return 0;
}

// Writes valeur only when the text converts and lies within the bounds, both included; otherwise
// the previous setting stands. The buffer starts zeroed, so it is a valid empty string even if
// nothing is read.
bool Lire_entier_element(HWND dialogue, std::int32_t id, std::int32_t minimum, std::int32_t maximum,
                         std::int32_t& valeur) {
  char tampon[32] = {};
  GetDlgItemTextA(dialogue, id, tampon, sizeof tampon);
  std::int32_t n = 0;
  if (!Texte_en_entier(tampon, n) || n < minimum || n > maximum) return false;
  valeur = n;
  return true;
}

}  // namespace

// The control IDs used here are repeated in the constructor, the message handler and Valider of
// TConfigurer_kelm.
TBoite_de_dialogue* Boite_configuration() {
  auto* b = new TBoite_de_dialogue(Message_numero(1700), 20, 20, 304, 245);
  TElement_dialogue e;
  // Comes after the Element_ call that sets the kind of control; it adds the ID and position to
  // the shared element, then appends it to the template.
  auto ajouter = [&](std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h) {
    Placer(e, id, x, y, l, h);
    b->Ajouter(e);
  };
  // The limits in this title are repeated in the edit's validator and in Valider, so the three
  // must change together. The same goes for the other numeric settings.
  b->Element_groupe(e, Message_numero(1701) + Texte_intervalle_dialogue(100, 700));
  ajouter(1001, 5, 9, 140, 32);
  b->Element_saisie(e);
  ajouter(101, 40, 23, 32, 12);
  b->Element_groupe(e, Message_numero(1695) + Texte_intervalle_dialogue(0, 255));
  ajouter(1004, 174, 9, 124, 74);
  b->Element_defilement_horizontal(e);
  ajouter(103, 181, 25, 109, 10);
  b->Element_saisie(e);
  ajouter(104, 184, 44, 27, 12);
  b->Element_dessine(e);
  ajouter(102, 238, 40, 36, 37);
  b->Element_groupe(e, Message_numero(1696));
  ajouter(1005, 5, 52, 132, 31);
  b->Element_radio(e, Message_numero(1697));
  ajouter(105, 11, 68, 42, 10);
  b->Element_radio(e, Message_numero(1698));
  ajouter(106, 78, 68, 42, 10);
  b->Element_groupe(e, Message_numero(1694));
  ajouter(1006, 5, 94, 162, 54);
  // The colour buttons take IDs 107 to 109 and start at x = 11, 65 and 119, in the order of
  // boutons_couleur.
  for (int k = 0; k < 3; ++k) {
    b->Element_dessine(e);
    ajouter(107 + k, 11 + 54 * k, 110, 42, 26);
  }
  b->Element_groupe(e, Message_numero(1699) + Texte_intervalle_dialogue(2, 5));
  ajouter(1007, 174, 94, 124, 37);
  b->Element_saisie(e);
  ajouter(114, 222, 110, 36, 12);
  b->Element_compteur(e);
  ajouter(115, 255, 107, 18, 18);
  b->Element_case(e, Message_numero(1702));
  ajouter(110, 200, 150, 78, 10);
  b->Element_texte(e, Message_numero(1706) + " :");
  ajouter(0, 200, 170, 78, 10);
  b->Element_case(e, Message_numero(1707));
  ajouter(111, 200, 180, 78, 10);
  b->Element_groupe(e, Message_numero(1703));
  // Wide enough for the height's up-down, which ends at 186, with the
  // margin its label has on the left.
  ajouter(1008, 5, 158, 188, 32);
  b->Element_texte(e, Message_numero(1705) + Texte_intervalle_dialogue(11, 16));
  ajouter(1002, 12, 172, 120, 10);
  b->Element_saisie(e);
  ajouter(112, 140, 171, 32, 12);
  b->Element_compteur(e);
  ajouter(113, 168, 168, 18, 18);
  b->Element_case(e, Message_numero(31));
  ajouter(116, 7, 200, 78, 10);
  b->Element_bouton_defaut(e);
  e.texte = "OK";
  ajouter(IDOK, 66, 220, 48, 16);
  b->Element_bouton(e);
  e.texte = Message_numero(129);
  ajouter(IDCANCEL, 132, 220, 48, 16);
  b->Element_bouton(e);
  e.texte = Message_numero(149);
  // This button restores the default values and leaves the dialog open.
  ajouter(120, 198, 220, 48, 16);
  return b;
}

TConfigurer_kelm::TConfigurer_kelm(TWindowsObject* parent_) : TDialogue_indirect(parent_, Boite_configuration()) {
  edit_fond = new TEdit(this, 104, 4);
  // These bounds match those of the scroll bar, as the edit and the bar show the same number.
  edit_fond->Affecter_validateur(new TValidateur_entier(0, 255));
  edit_largeur_ecran = new TEdit(this, 101, 5);
  edit_largeur_ecran->Affecter_validateur(new TValidateur_entier(100, 700));
  edit_hauteur_bouton = new TEdit(this, 112, 4);
  edit_hauteur_bouton->Affecter_validateur(new TValidateur_entier(11, 16));
  edit_loupe = new TEdit(this, 114, 4);
  edit_loupe->Affecter_validateur(new TValidateur_entier(2, 5));
  barre_fond = new TScrollBar(this, 103);
  compteur_hauteur = new TUpdown(this, 113);
  case_bip = new TCheckBox(this, 110);
  case_fond_dlg = new TCheckBox(this, 111);
  compteur_loupe = new TUpdown(this, 115);
  // A separate set of settings, loaded from the configuration. The handlers change this object,
  // and Valider is what calls Ecrire_configuration on it.
  reglages = std::make_unique<TOutils_graphiques>();
  reglages->Lire_configuration();
  case_trace = new TCheckBox(this, 116);
}

// Defined here, where TOutils_graphiques is a complete type, as deleting reglages requires.
TConfigurer_kelm::~TConfigurer_kelm() = default;

// Covers only the numeric edits and the beep box. Callers set the scroll bar, the radio buttons
// and the colour selection themselves.
void TConfigurer_kelm::Montrer_valeurs() {
  if (!handle) return;
  SetDlgItemTextA(handle, 104, std::to_string(reglages->fond).c_str());
  SetDlgItemTextA(handle, 101, std::to_string(reglages->largeur_ecran).c_str());
  SetDlgItemTextA(handle, 112, std::to_string(reglages->hauteur_bouton).c_str());
  SetDlgItemTextA(handle, 114, std::to_string(reglages->loupe).c_str());
  case_bip->Positionner(reglages->bip ? 1 : 0);
}

bool TConfigurer_kelm::Apres_creation() {
  const bool ok = TDialogue_indirect::Apres_creation();
  if (!handle) return ok;
  // Brings a stored value above the bar's maximum down to it, so 300 becomes 255, before the bar,
  // the edit and the sample use it.
  reglages->fond = std::min(reglages->fond, 255);
  barre_fond->Ecrire_bornes(0, 255);
  barre_fond->Positionner(reglages->fond);
  CheckRadioButton(handle, 105, 106, reglages->petit_curseur ? 105 : 106);
  bouton_choisi = Bouton_de_couleur(reglages->couleur_bouton);
  // Both start equal, so clicking the colour already selected repaints nothing.
  bouton_precedent = bouton_choisi;
  compteur_hauteur->Ecrire_bornes(11, 16);
  compteur_loupe->Ecrire_bornes(2, 5);
  case_fond_dlg->Positionner(reglages->fond_dlg ? 1 : 0);
  case_trace->Positionner(Qualite_logiciel && Qualite_logiciel->trace_active ? 1 : 0);
  Montrer_valeurs();
  return ok;
}

// Only WM_COMMAND is handled here, with the control ID in the low word of WParam and the
// notification code in the high word. The scroll bar's movements arrive by this path too, with a
// scroll code.
void TConfigurer_kelm::Traiter_message(TMessage_fenetre& m) {
  if (m.Message != WM_COMMAND) {
    TDialogue_indirect::Traiter_message(m);
    return;
  }
  const std::int32_t id = LOWORD(m.WParam);
  const std::int32_t code = HIWORD(m.WParam);
  switch (id) {
    case 103:
      // The value follows the thumb only once it is released.
      if (code != SB_THUMBTRACK) {
        reglages->fond = barre_fond->Position();
        Redessiner_element(102);
        SetDlgItemTextA(handle, 104, std::to_string(reglages->fond).c_str());
      }
      return;
    case 104: {
      char tampon[32] = {};
      GetDlgItemTextA(handle, 104, tampon, sizeof tampon);
      std::int32_t n = 0;
      // Setting the text from code also makes an edit send a notification. The Modifie test leaves
      // the bar alone unless the edit reports a change, and a text that does not convert keeps the
      // last value.
      if (edit_fond->Modifie() && Texte_en_entier(tampon, n)) {
        // Typing 300 moves the bar to 255 while the edit still shows 300; its text is not
        // rewritten during typing.
        reglages->fond = std::clamp(n, 0, 255);
        barre_fond->Positionner(reglages->fond);
        Redessiner_element(102);
      }
      return;
    }
    case 107:
    case 108:
    case 109:
      if (code == BN_CLICKED) {
        bouton_choisi = id;
        if (bouton_choisi != bouton_precedent) {
          // Both buttons need painting: the new one gains the selection outline and the old one
          // loses it.
          Redessiner_element(bouton_choisi);
          if (bouton_precedent) Redessiner_element(bouton_precedent);
          bouton_precedent = bouton_choisi;
        }
      }
      return;
    case 120:
      reglages->Valeurs_par_defaut();
      // Refreshes the edits and the beep box; the lines below bring the remaining controls into
      // step with the defaults.
      Montrer_valeurs();
      Redessiner_element(102);
      barre_fond->Positionner(reglages->fond);
      case_fond_dlg->Cocher();
      CheckRadioButton(handle, 105, 106, reglages->petit_curseur ? 105 : 106);
      // The old choice is saved before the new one is computed, so both can be repainted. Going
      // from 107 to 109 repaints the two and ends with both variables at 109. A value of 0 has no
      // button to repaint.
      bouton_precedent = bouton_choisi;
      bouton_choisi = Bouton_de_couleur(reglages->couleur_bouton);
      if (bouton_precedent) Redessiner_element(bouton_precedent);
      if (bouton_choisi) Redessiner_element(bouton_choisi);
      bouton_precedent = bouton_choisi;
      return;
    default: TDialogue_indirect::Traiter_message(m); return;
  }
}

void TConfigurer_kelm::Dessin_element(TMessage_fenetre& m) {
  // Painting needs a device context, so a message without one is passed straight to default
  // processing, which runs in either case.
  if (const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam); d && d->hDC) Dessiner(*d);
  Traitement_par_defaut(m);
}

void TConfigurer_kelm::Dessiner(const DRAWITEMSTRUCT& element) {
  const DRAWITEMSTRUCT* d = &element;
  const RECT r = d->rcItem;
  if (d->CtlID == 102) {
    // The sample is pure blue with fond as its intensity: 0 gives black and 255 full blue.
    HBRUSH pinceau = CreateSolidBrush(RGB(0, 0, reglages->fond));
    HGDIOBJ avant = SelectObject(d->hDC, pinceau);
    Rectangle(d->hDC, r.left, r.top, r.right, r.bottom);
    // The brush has to leave the device context before it is deleted, because GDI does not delete
    // a selected object properly.
    SelectObject(d->hDC, avant);
    DeleteObject(pinceau);
    return;
  }
  // The colour buttons borrow their brushes and pens from the global tools and cannot be drawn
  // without them. The sample above makes its own brush and does not depend on them.
  if (!Outils_graphiques) return;
  for (const auto& b : boutons_couleur) {
    if (static_cast<std::int32_t>(d->CtlID) != b[0]) continue;
    // The selected button is outlined with pen 12; the others use the pen of their own colour, so
    // no separate outline stands out.
    const std::int32_t contour = b[0] == bouton_choisi ? 12 : b[1];
    HGDIOBJ pinceau_avant = SelectObject(d->hDC, Outils_graphiques->pinceaux[b[1]]);
    HGDIOBJ plume_avant = SelectObject(d->hDC, Outils_graphiques->plumes_epaisses[contour]);
    Rectangle(d->hDC, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
    // The previous pen and brush are put back, but nothing is deleted, as the selected ones belong
    // to Outils_graphiques.
    SelectObject(d->hDC, plume_avant);
    SelectObject(d->hDC, pinceau_avant);
  }
}

// Collects the controls into reglages while the window exists, then leaves the rest to the base
// class. The configuration is written only if the three numbers are all within their bounds.
void TConfigurer_kelm::Valider() {
  if (handle) {
    bool valide = Lire_entier_element(handle, 101, 100, 700, reglages->largeur_ecran);
    reglages->petit_curseur = IsDlgButtonChecked(handle, 105) == BST_CHECKED;
    // The reverse of boutons_couleur. Button 109 and the case of no selection both give colour 3.
    reglages->couleur_bouton = bouton_choisi == 107 ? 7 : bouton_choisi == 108 ? 9 : 3;
    // The read stands before "&& valide" so that it runs even after an earlier failure; the other
    // order would skip it.
    valide = Lire_entier_element(handle, 112, 11, 16, reglages->hauteur_bouton) && valide;
    reglages->bip = case_bip->Etat() == 1;
    valide = Lire_entier_element(handle, 114, 2, 5, reglages->loupe) && valide;
    reglages->fond_dlg = case_fond_dlg->Etat() == 1;
    // The trace setting goes straight to the ini file, whether or not the numbers are valid.
    TFichier_ini(Fichier_ini_donnees()).Ecrire_booleen("config", "debug", case_trace->Etat() == 1);
    if (valide) {
      reglages->Ecrire_configuration();
      Message_erreur(Message_numero(68));
    }
  }
  TDialogue_indirect::Valider();
}

// ---------------------------------------------------------------- units

namespace {

// One column of the units dialog: the ID of its group box, the message number of its title, the
// box height and up to five unit names. Unused names are null.
struct Famille_unites {
  std::int32_t groupe;
  std::int32_t titre;
  std::int16_t hauteur;
  const char* noms[5];
};

// The order of the rows is the family number used by codes in Apres_creation and by the switch in
// Valider. Each height is 22 per unit plus 15: four lengths give 103 and two angles give 59.
constexpr Famille_unites familles[nombre_familles_unites] = {
    {1001, 215, 103, {"m", "cm", "mm", "µm"}},
    {1002, 217, 81, {"N", "daN", "kN"}},
    {1003, 1205, 125, {"Pa", "N/m2", "MPa", "N/mm2", "daN/mm2"}},
    {1004, 216, 59, {"rad", "°"}},
    {1005, 1404, 59, {"K", "°C"}},
};

}  // namespace

TBoite_de_dialogue* Boite_unites() {
  auto* b = new TBoite_de_dialogue(Message_numero(212), 20, 20, 320, 100);
  TElement_dialogue e;
  for (int f = 0; f < nombre_familles_unites; ++f) {
    // The groups are 70 wide and start every 80 units: 7, 87, 167, 247 and 327.
    const std::int16_t gx = static_cast<std::int16_t>(7 + 80 * f);
    b->Element_groupe(e, Message_numero(familles[f].titre));
    e.x = gx;
    e.y = 5;
    e.largeur = 70;
    e.hauteur = familles[f].hauteur;
    e.identificateur = static_cast<std::uint16_t>(familles[f].groupe);
    b->Ajouter(e);
    // The temperature note sits under the last group, at the same x of 327. That group ends at 5 +
    // 59 = 64, so y = 71 clears it.
    if (f == 4) {
      b->Element_texte(e, Cp1252("T(K) = T(°C) + 273.15"));
      e.x = 327;
      e.y = 71;
      e.largeur = 70;
      e.hauteur = 15;
      e.identificateur = 0;
      b->Ajouter(e);
    }
    // The count comes from nombre_radios, not from the names, so it must not exceed the names
    // given for the family.
    for (int k = 0; k < TDialogue_unites::nombre_radios[f]; ++k) {
      b->Element_radio(e, Cp1252(familles[f].noms[k]));
      // Starts a new button group for each family. Without it the radio buttons of neighbouring
      // families would act as one set, and choosing a force would clear the length.
      if (k == 0) e.style |= WS_GROUP;
      e.x = static_cast<std::int16_t>(gx + 5);
      e.y = static_cast<std::int16_t>(20 + 22 * k);
      e.largeur = 60;
      e.hauteur = 15;
      // The constructor of TDialogue_unites uses the same formula to attach its radio objects.
      e.identificateur = static_cast<std::uint16_t>(TDialogue_unites::base_radio[f] + 1 + k);
      b->Ajouter(e);
    }
  }
  b->Ajuster();
  b->Ajouter_OK_Annuler(50);
  return b;
}

TDialogue_unites::TDialogue_unites(TWindowsObject* parent_) : TDialogue_indirect(parent_, Boite_unites()) {
  for (int f = 0; f < nombre_familles_unites; ++f) {
    groupes[f] = new TGroupBox(this, familles[f].groupe);
    for (int k = 0; k < nombre_radios[f]; ++k) {
      radios[f][k] = new TRadioButton(this, base_radio[f] + 1 + k);
      radios[f][k]->groupe = groupes[f];
    }
  }
}

// Shows the current units. Codes count from 1 and radios from 0, hence the subtraction; a code
// outside the family's range leaves that family with no button checked.
bool TDialogue_unites::Apres_creation() {
  const bool ok = TDialogue_indirect::Apres_creation();
  if (!Unites) return ok;
  const std::int32_t codes[nombre_familles_unites] = {
      Unites->code_longueur, Unites->code_force, Unites->code_contrainte, Unites->code_angle, Unites->code_temperature};
  for (int f = 0; f < nombre_familles_unites; ++f) {
    const std::int32_t k = codes[f] - 1;
    if (k >= 0 && k < nombre_radios[f]) radios[f][k]->Cocher();
  }
  return ok;
}

void TDialogue_unites::Valider() {
  if (Unites) {
    for (int f = 0; f < nombre_familles_unites; ++f) {
      for (int k = 0; k < nombre_radios[f]; ++k) {
        // A family with no button checked is skipped and keeps its current unit.
        if (radios[f][k]->Etat() != 1) continue;
        // The position in the list is the unit code: the third length button has k = 2, which
        // gives code 3, millimetres.
        const std::int32_t code = k + 1;
        switch (f) {
          case 0: Unites->Fixer_longueur(code); break;
          case 1: Unites->Fixer_force(code); break;
          case 2: Unites->Fixer_contrainte(code); break;
          case 3: Unites->Fixer_angle(code); break;
          default: Unites->Fixer_temperature(code); break;
        }
      }
    }
  }
  TDialogue_indirect::Valider();
}

// ---------------------------------------------------------------- materials palette

TBoite_de_dialogue* Boite_dialogue_materiaux() {
  // The size given here is also used below to centre the last button.
  auto* b = new TBoite_de_dialogue(Message_numero(631), 20, 20, 270, 170);
  // A modeless palette that its program shows on demand.
  b->Invisible();
  TElement_dialogue e;
  auto ajouter = [&](std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h) {
    Placer(e, id, x, y, l, h);
    b->Ajouter(e);
  };
  for (int rangee = 0; rangee < 2; ++rangee) {
    for (int k = 0; k < 10; ++k) {
      b->Element_dessine(e);
      // Two rows of ten squares: IDs 51 to 60 at y = 22 and 61 to 70 at y = 38. They are 12 wide
      // at steps of 16, which leaves gaps of 4.
      ajouter(51 + 10 * rangee + k, 11 + 16 * k, 22 + 16 * rangee, 12, 12);
    }
  }
  b->Element_dessine(e);
  ajouter(49, 76, 65, 24, 24);
  b->Element_groupe(e, Message_numero(125));
  ajouter(1001, 6, 8, 168, 50);
  b->Element_texte(e, Message_numero(141) + " :");
  ajouter(1002, 9, 74, 62, 9);
  b->Element_groupe(e, Message_numero(567) + " : ");
  ajouter(1003, 6, 96, 169, 34);
  b->Element_groupe(e, std::string());
  ajouter(1004, 184, 8, 79, 50);
  // One push button: its command ID, the number of the message used as its text, its position and
  // its width. The height of 14 is common to the row.
  struct Bouton {
    std::int32_t id, message, x, y, largeur;
  };
  constexpr Bouton boutons[] = {
      {23, 128, 190, 18, 68}, {24, 130, 190, 37, 68},  {20, 763, 10, 110, 50},
      {21, 83, 65, 110, 50},  {22, 782, 120, 110, 50}, {3, 131, 200, 110, 45},
  };
  for (const auto& bouton : boutons) {
    b->Element_bouton(e);
    e.texte = Message_numero(bouton.message);
    ajouter(bouton.id, bouton.x, bouton.y, bouton.largeur, 14);
  }
  b->Element_bouton_defaut(e);
  e.texte = Message_numero(336);
  // Centres a button 68 wide: with a template width of 270, x is 135 - 34 = 101, leaving 101 on
  // each side.
  ajouter(IDCANCEL, b->largeur / 2 - 34, 145, 68, 14);
  return b;
}
