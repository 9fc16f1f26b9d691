// The results palette, the attribute palettes and the drawing parameters
// of the plane module windows.

#include "plane/app/fenetres/palettes_resultats.h"

#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogue_standard.h"
#include "foundation/installation.h"
#include "foundation/textes.h"
#include "foundation/dialogues_parametres.h"
#include "plane/app/fenetres/fenetre_structure_plane.h"
#include "shell/barre_resultats.h"
#include "shell/fenetre_principale.h"
#include "plane/app/commandes_elasticite.h"

// ---------------------------------------------------------------- results palette

TFenetre_outils_resultats_elements_finis::TFenetre_outils_resultats_elements_finis(
    TFenetre_structure_plane* proprietaire, std::int32_t genre_probleme, std::int32_t genre_resultat)
    : TFenetre_outils(proprietaire, Message_numero(451)),
      Proprietaire(proprietaire),
      Genre_probleme(genre_probleme),
      Genre_resultat(genre_resultat) {
  // The bar receives the same two kinds that Texte_bulle tests, so the buttons and their hints
  // depend on one pair of values.
  Barre = new TBarre_outils_resultats(this, genre_probleme, genre_resultat);
}

TFenetre_outils_resultats_elements_finis::~TFenetre_outils_resultats_elements_finis() {
  // The owner's pointer is cleared only while it still names this palette. If another palette has
  // already been stored there, destroying this one must not wipe out the newer pointer.
  if (Proprietaire != nullptr && Proprietaire->Outils_resultats == this) Proprietaire->Outils_resultats = nullptr;
}

// Only WM_COMMAND is diverted to the owner. Other messages, and commands arriving when there is no
// owner, take the base class path.
void TFenetre_outils_resultats_elements_finis::Traiter_message(TMessage_fenetre& m) {
  if (m.Message != WM_COMMAND || Proprietaire == nullptr) {
    TFenetre_outils::Traiter_message(m);
    return;
  }
  // The palette stays in view while the window runs the command.
  TMessage_fenetre copie = m;
  // The owner is given a copy, so whatever it writes into the message does not reach the caller's
  // m.
  Proprietaire->Executer_commande(copie);
  Montrer_et_activer();
}

// Chooses a message number from the problem, the result kind and the command; n left at 0 means no
// special hint, and the base class supplies the text. For problem 13, cmd_deformee gives 464 with
// result kind 16 but 491 with kind 15. For problem 4 and kind 16, cmd_vue_deplacements matches
// nothing and falls back to the base.
std::string TFenetre_outils_resultats_elements_finis::Texte_bulle(std::int32_t c) const {
  const bool statique = Genre_resultat == 16;
  std::int32_t n = 0;
  if (Genre_probleme == 13 || Genre_probleme == 4) {
    if (statique) {
      if (c == cmd_deformee) n = 464;
      if (c == cmd_vue_deplacements && Genre_probleme == 13) n = 519;
      if (c == cmd_contraintes_principales) n = 520;
      if (c == cmd_cercle_mohr) n = 521;
    } else {
      if (c == cmd_deformee) n = 491;
      if (c == cmd_animation_mode) n = 492;
    }
  } else if (Genre_probleme == 11 && c == cmd_vue_contrainte_tangentielle) {
    n = 505;
  } else if (Genre_probleme == 17 && c == cmd_vue_flux_chaleur) {
    n = 523;
  }
  if (n == 0) return TFenetre_outils::Texte_bulle(c);
  return Couper(Message_numero(n), 80);
}

// ---------------------------------------------------------------- attribute palettes

namespace {

// The dialog fields are 16 bits wide, so identifiers and coordinates must fit that range: the
// casts would silently cut a larger value.
void Placer(TElement_dialogue& e, std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h) {
  e.identificateur = static_cast<std::uint16_t>(id);
  e.x = static_cast<std::int16_t>(x);
  e.y = static_cast<std::int16_t>(y);
  e.largeur = static_cast<std::int16_t>(l);
  e.hauteur = static_cast<std::int16_t>(h);
}

}  // namespace

// Builds the template on the heap and returns it by raw pointer. One element e serves for all the
// controls: an Element_ call first sets its kind, the text follows where there is one, and ajouter
// then places it and adds it to the box.
TBoite_de_dialogue* Boite_dialogue_epaisseurs() {
  auto* b = new TBoite_de_dialogue(Message_numero(643), 20, 20, 270, 168);
  b->Invisible();
  TElement_dialogue e;
  auto ajouter = [&](std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h) {
    Placer(e, id, x, y, l, h);
    b->Ajouter(e);
  };
  // Identifiers 51 to 70 form two rows of ten squares, 16 units apart. For id 51, k is 0 and the
  // square lies at x 11, y 22; id 60 gives k 9 and x 155; id 61 starts again at x 11 on the row at
  // y 38.
  for (std::int32_t id = 51; id <= 70; ++id) {
    b->Element_dessine(e);
    const std::int32_t k = id <= 60 ? id - 51 : id - 61;
    ajouter(id, 11 + 16 * k, id <= 60 ? 22 : 38, 12, 12);
  }
  b->Element_dessine(e);
  ajouter(49, 76, 65, 24, 24);
  b->Element_groupe(e, Message_numero(125));
  ajouter(1001, 6, 8, 168, 50);
  b->Element_texte(e, Message_numero(141) + " :");
  ajouter(1002, 9, 74, 62, 9);
  b->Element_groupe(e, Message_numero(567));
  ajouter(1003, 6, 96, 169, 34);
  struct Bouton {
    std::int32_t id, message, x, y, largeur;
  };
  // The identifiers 20 to 23 and 3 are the command values that
  // TMenu_attributs_elements::Traiter_message switches on, so a change here must be made there
  // too. Command 24 has no button in this box and acts only for the material palette.
  constexpr Bouton boutons[] = {
      {23, 128, 186, 18, 68},  {20, 763, 10, 110, 50}, {21, 83, 65, 110, 50},
      {22, 782, 120, 110, 50}, {3, 452, 190, 110, 45},
  };
  for (const Bouton& k : boutons) {
    b->Element_bouton(e);
    e.texte = Message_numero(k.message);
    ajouter(k.id, k.x, k.y, k.largeur, 14);
  }
  b->Element_bouton_defaut(e);
  e.texte = Message_numero(336);
  // Centred from the box's own size: with a width of 270, x is 135 - 34 = 101 for a button 68
  // wide, and a height of 168 puts it at y 144.
  ajouter(IDCANCEL, b->largeur / 2 - 34, b->hauteur - 24, 68, 14);
  return b;
}

// Any kind other than epaisseurs gets the materials box. The kind also goes to the base class, and
// the message handler later tells the two palettes apart by Type_palette.
TMenu_attributs_elements::TMenu_attributs_elements(TFenetre_structure_plane* proprietaire, std::int32_t genre)
    : TMenu_attribut(proprietaire, genre == epaisseurs ? Boite_dialogue_epaisseurs() : Boite_dialogue_materiaux(),
                     genre),
      Proprietaire(proprietaire) {}

void TMenu_attributs_elements::Traiter_message(TMessage_fenetre& m) {
  if (m.Message != WM_COMMAND) {
    TMenu_attribut::Traiter_message(m);
    return;
  }
  const bool epaisseur = Type_palette == epaisseurs;
  TFenetre_structure_plane& f = *Proprietaire;
  // The palette steps aside while the user picks on the drawing.
  auto cache = [&](auto&& action) {
    // The palette comes back as soon as the action returns, so an action passed here has to finish
    // its picking before returning.
    Cacher();
    action();
    Montrer_et_activer();
  };
  switch (LOWORD(m.WParam)) {
    case 3: Appeler_aide(&f, Fichier_aide_programme(), 1, epaisseur ? 240 : 140); break;
    case 20: cache([&] { f.Attribuer_elements(Type_palette); }); break;
    case 21: cache([&] { f.Attribuer_zone(Type_palette); }); break;
    // Giving the number to all the elements needs no picking, so the palette stays on view.
    case 22: f.Attribuer_tous(Type_palette); break;
    case 23:
      cache([&] {
        if (epaisseur) f.Modifier_epaisseur();
        else f.Modifier_materiau(false);
      });
      break;
    case 24:
      // For the thickness palette this command is swallowed: it does nothing and does not reach
      // the base class either.
      if (!epaisseur) cache([&] { f.Modifier_materiau(true); });
      break;
    default: TMenu_attribut::Traiter_message(m); break;
  }
}

void TMenu_attributs_elements::Detruire_fenetre() {
  // A live handle passes unchanged to the base class; only one that Windows no longer knows is set
  // to null beforehand.
  if (handle != nullptr && !IsWindow(handle)) handle = nullptr;
  TMenu_attribut::Detruire_fenetre();
}

// ---------------------------------------------------------------- drawing parameters

TParametres_dessin_elements_finis::TParametres_dessin_elements_finis() {
  // The section and key names must stay the same as in Ecrire, otherwise the saved flags would be
  // missed and the defaults would return at each start.
  const TFichier_ini ini(Fichier_ini_donnees());
  Points_a_mailler_visibles = ini.Lire_booleen(section, "points_a_mailler_visibles", true);
  Lignes_interieures_visibles = ini.Lire_booleen(section, "lignes_interieures_visibles", true);
}

bool TParametres_dessin_elements_finis::Modifier(TWindowsObject* parent) {
  TDialogue_standard d(parent, Message_numero(375));
  d.Ajouter_case(Message_numero(1784), Points_a_mailler_visibles);
  d.Ajouter_case(Message_numero(1785), Lignes_interieures_visibles);
  // A cancelled dialog returns before any assignment, leaving both the flags and the ini file as
  // they were.
  if (!d.Executer()) return false;
  // The boxes are numbered from 1 in the order of the Ajouter_case calls, so a box inserted above
  // shifts these numbers.
  Points_a_mailler_visibles = d.Lire_case(1);
  Lignes_interieures_visibles = d.Lire_case(2);
  Ecrire();
  return true;
}

void TParametres_dessin_elements_finis::Ecrire() const {
  TFichier_ini ini(Fichier_ini_donnees());
  ini.Ecrire_booleen(section, "points_a_mailler_visibles", Points_a_mailler_visibles);
  ini.Ecrire_booleen(section, "lignes_interieures_visibles", Lignes_interieures_visibles);
}
