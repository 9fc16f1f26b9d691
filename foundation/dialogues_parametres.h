#pragma once
// Ready-made dialogs of the framework, run modally by their callers: pick a
// line of a list, show an information box, edit the display settings of the
// data ini file, and choose the unit system. Also the template of the
// materials palette, whose dialog class belongs to the frame program.

#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogue_indirect.h"

#include "windows.h"

#include <cstdint>
#include <memory>
#include <string>

class TChaines;
class TEdit;
class TScrollBar;
class TUpdown;
class TCheckBox;
class TOutils_graphiques;
class TListBox;
class TGroupBox;
class TRadioButton;

// " [ a..b ]", the range shown after a label.
std::string Texte_intervalle_dialogue(std::int32_t a, std::int32_t b);

class TDialogue_liste : public TDialogue_indirect {
 public:
  TListBox* liste = nullptr;  // a child of the dialog
  // Set by the caller; handed to the list box, which then owns them.
  TChaines* chaines = nullptr;
  // From 1; 0 when nothing was chosen.
  std::int32_t ligne_choisie = 0;

  TDialogue_liste(TWindowsObject* parent_, TBoite_de_dialogue_liste* boite);
  ~TDialogue_liste() override;

  bool Apres_creation() override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Valider() override;
};

class TDialogue_information : public TDialogue_indirect {
 public:
  // Fits the template and gives it its OK button.
  TDialogue_information(TWindowsObject* parent_, TBoite_de_dialogue_information* boite);
};

// The display settings and the trace switch. The settings are written to the
// data ini file and take effect at the next start; the running graphic tools
// are left as they are.
class TConfigurer_kelm : public TDialogue_indirect {
 public:
  std::unique_ptr<TOutils_graphiques> reglages;
  std::int32_t bouton_choisi = 0;  // 107, 108, 109 or 0
  std::int32_t bouton_precedent = 0;
  TEdit* edit_fond = nullptr;  // 104
  TEdit* edit_largeur_ecran = nullptr;  // 101
  TEdit* edit_hauteur_bouton = nullptr;  // 112
  TEdit* edit_loupe = nullptr;  // 114
  TScrollBar* barre_fond = nullptr;  // 103
  TUpdown* compteur_hauteur = nullptr;  // 113
  TUpdown* compteur_loupe = nullptr;  // 115
  TCheckBox* case_bip = nullptr;  // 110
  TCheckBox* case_fond_dlg = nullptr;  // 111
  TCheckBox* case_trace = nullptr;  // 116

  explicit TConfigurer_kelm(TWindowsObject* parent_);
  ~TConfigurer_kelm() override;

  bool Apres_creation() override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Valider() override;
  void Dessin_element(TMessage_fenetre& message) override;

 private:
  void Montrer_valeurs();
  void Dessiner(const DRAWITEMSTRUCT& element);
};

TBoite_de_dialogue* Boite_configuration();

// The unit families of the units dialog, in template order.
constexpr int nombre_familles_unites = 5;

class TDialogue_unites : public TDialogue_indirect {
 public:
  TGroupBox* groupes[nombre_familles_unites] = {};
  // Radio k (from 0) of family f has the ID base_radio[f] + 1 + k.
  static constexpr std::int32_t base_radio[nombre_familles_unites] = {81, 90, 100, 110, 120};
  static constexpr std::int32_t nombre_radios[nombre_familles_unites] = {4, 3, 5, 2, 2};
  TRadioButton* radios[nombre_familles_unites][5] = {};

  explicit TDialogue_unites(TWindowsObject* parent_);

  bool Apres_creation() override;
  // Sets the global units from the checked radios; writing them to the ini
  // file is the caller's.
  void Valider() override;
};

TBoite_de_dialogue* Boite_unites();

// The materials palette, created hidden: colour buttons 51 to 70 and the
// current-material button 49 (owner-drawn), buttons 20 to 22 giving the
// material to beams, 23 and 24 defining it or taking it from the library,
// help 3 and the closing button 2.
TBoite_de_dialogue* Boite_dialogue_materiaux();
