// The combinations dialog: a list of the combinations of a working copy with
// add, delete and edit buttons.

#include "model/structure/dialogue_combinaisons.h"

#include "foundation/controles.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "model/structure/combinaisons.h"
#include "model/structure/structure.h"
#include "shell/fenetre_principale.h"

#include "windows.h"

namespace {

// Shows the load combinations in a list box and lets the user change them without touching the
// structure until OK. The constructor fills Copie from the structure, the buttons and double
// clicks act on Copie, and each action ends by refilling the list. Valider compares Copie with the
// structure and writes it back only if they differ. Selection counts from 0 like the list box,
// while combinations count from 1, so the code adds or removes 1 between the two.
constexpr std::int32_t id_liste = 81;
constexpr std::int32_t id_ajouter = 32;
constexpr std::int32_t id_supprimer = 33;
constexpr std::int32_t id_modifier = 34;

// Source and target must be two different objects, because the target is emptied before the source
// is read.
void Copier_combinaisons(const TCombinaisons& source, TCombinaisons& cible) {
  cible.Vider();
  for (std::int32_t i = 1; i <= source.nombre; ++i) {
    cible.Ajouter(new TCombinaison(i, source.Combinaison(i)->Termes));
  }
}

// Compares coefficients exactly and terms in order, so the same terms in another order count as a
// change.
bool Memes_combinaisons(const TCombinaisons& a, const TCombinaisons& b) {
  if (a.nombre != b.nombre) return false;
  for (std::int32_t i = 1; i <= a.nombre; ++i) {
    const TTermes& x = a.Combinaison(i)->Termes;
    const TTermes& y = b.Combinaison(i)->Termes;
    if (x.nombre != y.nombre) return false;
    for (std::int32_t k = 0; k < x.nombre && k < TTermes::maximum; ++k)
      if (x.cas[k] != y.cas[k] || x.coefficient[k] != y.coefficient[k]) return false;
  }
  return true;
}

}  // namespace

TBoite_de_dialogue* Boite_combinaisons() {
  auto* b = new TBoite_de_dialogue(Message_numero(906), 20, 20, 400, 115);
  TElement_dialogue e;
  b->Element_liste(e, 80, 9);
  e.x = static_cast<std::int16_t>(Largeur_caractere());
  e.y = static_cast<std::int16_t>(Hauteur_caractere());
  e.largeur = static_cast<std::int16_t>(b->largeur - 4 * b->largeur_caractere);
  e.hauteur = 70;
  e.identificateur = id_liste;
  b->Ajouter(e);
  struct Bouton {
    std::int32_t message, x, id;
  };
  // The buttons are 45 wide and start every 50 units. The message number 0 of the OK button is
  // never looked up, since its text is written directly.
  constexpr Bouton boutons[] = {
      {0, 19, IDOK}, {331, 69, id_ajouter}, {332, 119, id_supprimer}, {126, 169, id_modifier}, {129, 219, IDCANCEL}};
  for (const Bouton& bouton : boutons) {
    if (bouton.id == IDOK) {
      b->Element_bouton_defaut(e);
      e.texte = "OK";
    } else {
      b->Element_bouton(e);
      e.texte = Message_numero(bouton.message);
    }
    e.x = static_cast<std::int16_t>(bouton.x);
    e.y = 84;
    e.largeur = 45;
    e.hauteur = 16;
    e.identificateur = static_cast<std::uint16_t>(bouton.id);
    b->Ajouter(e);
  }
  return b;
}

TDialogue_combinaisons::TDialogue_combinaisons(TFenetre_principale* parent_, TStructure* structure)
    : TDialogue_indirect(parent_, Boite_combinaisons()),
      Parent(parent_),
      Structure(structure),
      Copie(std::make_unique<TCombinaisons>()) {
  Copier_combinaisons(*Structure->Combinaisons, *Copie);
  Liste = new TListBox(this, id_liste);
}

TDialogue_combinaisons::~TDialogue_combinaisons() = default;

// The list is filled after the base class has done its creation work, not in the constructor,
// because the list box window must exist to take items.
bool TDialogue_combinaisons::Apres_creation() {
  const bool ok = TDialogue_indirect::Apres_creation();
  if (Copie->nombre > 0) Remplir_liste();
  return ok;
}

void TDialogue_combinaisons::Remplir_liste() {
  Liste->Vider();
  for (std::int32_t i = 1; i <= Copie->nombre; ++i) Liste->Ajouter(Copie->Combinaison(i)->Texte());
  // Deleting the last of 6 items leaves Selection at 5 with 5 items, so it goes back to the first
  // one.
  if (Selection < 0 || Selection >= Copie->nombre) Selection = 0;
  Liste->Selectionner(Selection);
}

// The range test also covers an empty list, where Selection + 1 is 1 but there is nothing to edit.
void TDialogue_combinaisons::Editer(std::int32_t indice) {
  if (indice < 1 || indice > Copie->nombre) return;
  Selection = indice - 1;
  Copie->Saisir(this, true, Structure->Nombre_de_cas, indice);
  Remplir_liste();
}

void TDialogue_combinaisons::Traiter_message(TMessage_fenetre& message) {
  switch (message.Message) {
    case WM_CLOSE: Fermeture(message); return;
    case WM_NCACTIVATE: Activation_cadre(message); return;
    case WM_COMMAND: {
      const std::int32_t id = LOWORD(message.WParam);
      const std::int32_t choisie = Liste->Selection();
      // A negative value means that nothing is selected in the list box; the last known choice is
      // then kept.
      if (choisie >= 0) Selection = choisie;
      if (id == id_ajouter) {
        // The limit is tested before the form opens, so the user does not fill in a combination
        // that could not be added.
        if (Copie->nombre < TCombinaisons::nombre_maximal && Copie->Saisir(this, true, Structure->Nombre_de_cas, 0)) {
          Selection = Copie->nombre - 1;
        }
        Remplir_liste();
        return;
      }
      if (id == id_supprimer) {
        if (Selection < Copie->nombre) Copie->Supprimer(Selection + 1);
        Remplir_liste();
        return;
      }
      if (id == id_modifier) {
        Editer(Selection + 1);
        return;
      }
      if (id == id_liste && HIWORD(message.WParam) == LBN_DBLCLK) {
        Editer(Selection + 1);
        return;
      }
      break;
    }
    default: break;
  }
  TDialogue_indirect::Traiter_message(message);
}

void TDialogue_combinaisons::Valider() {
  // Unchanged combinations leave the model as it was, and its results with it.
  if (!Memes_combinaisons(*Copie, *Structure->Combinaisons)) {
    // The structure's own list object is refilled, not replaced, so pointers to the list stay
    // valid but pointers to its former items do not.
    Copier_combinaisons(*Copie, *Structure->Combinaisons);
    if (Parent) Parent->Document_modifie();
  }
  TDialogue_indirect::Valider();
}
