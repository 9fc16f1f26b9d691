#pragma once
// The standard and common controls as window objects. A control is either
// created from scratch in an ordinary window, or attached by its ID to an
// item of a dialog template and found when the dialog initialises. Either
// way its window procedure becomes Procedure_fenetre, so every message
// reaches the object; what the object leaves goes to the saved procedure.
// The edit carries a validator and refuses invalid input as it is typed,
// on TAB, on focus loss (message 1424 to the dialog) and on OK.

#include "foundation/fenetres.h"
#include "foundation/validateurs.h"

#include "windows.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TChaines;

// Posted to a dialog when an edit lost the focus with invalid text.
constexpr UINT message_saisie_refusee = WM_USER + 400;

// Armed: an edit leaving the focus with invalid text is reported. Cleared by
// the edit that reports, armed again once the report is answered.
extern bool Controle_sur_perte_focus;

// The handle, or one of its ancestors, is a window of this application.
bool Fenetre_de_l_application(HWND h);

void Charger_controles_communs();
bool Initialiser_controles_communs(DWORD classes);

INT_PTR CALLBACK Procedure_dialogue(HWND dialogue, UINT message, WPARAM wparam, LPARAM lparam);

class TControl : public TWindow {
 public:
  WNDPROC procedure_sauvee = nullptr;

  TControl(TWindowsObject* parent_, std::intptr_t identifiant, const std::string& titre_, std::int32_t x_,
           std::int32_t y_, std::int32_t largeur_, std::int32_t hauteur_);
  // A control of a dialog, found by its ID when the dialog initialises.
  TControl(TWindowsObject* parent_, std::intptr_t identifiant);
  ~TControl() override;

  void Restaurer_procedure();

  bool Enregistrer_classe() override { return true; }
  std::string Nom_de_classe() const override { return std::string(); }
  bool Apres_creation() override;
  void Traitement_par_defaut(TMessage_fenetre& message) override;
  void Traiter_message(TMessage_fenetre& message) override;
};

class TButton : public TControl {
 public:
  using TControl::TControl;
  std::string Nom_de_classe() const override { return "Button"; }
};

class TGroupBox;

class TCheckBox : public TButton {
 public:
  TGroupBox* groupe = nullptr;  // not owned

  using TButton::TButton;
  std::string Nom_de_classe() const override { return "Button"; }
  void Traiter_message(TMessage_fenetre& message) override;

  std::int32_t Etat();
  void Positionner(std::int32_t etat);
  void Cocher() { Positionner(1); }
  void Decocher() { Positionner(0); }
  void Clic(TMessage_fenetre& message);
};

class TRadioButton : public TCheckBox {
 public:
  using TCheckBox::TCheckBox;
  std::string Nom_de_classe() const override { return "Button"; }
};

class TGroupBox : public TControl {
 public:
  bool notifier = false;

  TGroupBox(TWindowsObject* parent_, std::intptr_t identifiant) : TControl(parent_, identifiant), notifier(true) {}
  std::string Nom_de_classe() const override { return "Button"; }
  virtual void Selection_changee(std::uint16_t code);
};

class TStatic : public TControl {
 public:
  TStatic(TWindowsObject* parent_, std::intptr_t identifiant, const std::string& texte, std::int32_t x_,
          std::int32_t y_, std::int32_t largeur_, std::int32_t hauteur_);
  TStatic(TWindowsObject* parent_, std::intptr_t identifiant) : TControl(parent_, identifiant) {}
  std::string Nom_de_classe() const override { return "Static"; }
};

class TEdit : public TStatic {
 public:
  std::unique_ptr<TValidateur> validateur;
  // Characters including the terminating zero; 0: no limit.
  std::uint16_t longueur_maximale = 0;

  TEdit(TWindowsObject* parent_, std::intptr_t identifiant, const std::string& texte, std::int32_t x_, std::int32_t y_,
        std::int32_t largeur_, std::int32_t hauteur_, std::uint16_t longueur_maximale_);
  // The argument order of the dialog constructor: parent, ID, maximum length.
  TEdit(TWindowsObject* parent_, std::intptr_t identifiant, std::uint16_t longueur_maximale_);

  std::string Nom_de_classe() const override { return "Edit"; }
  bool Apres_creation() override;
  bool Peut_fermer() override;
  void Traiter_message(TMessage_fenetre& message) override;

  void Selection(std::int32_t& debut, std::int32_t& fin);
  bool Modifie();
  // Judges the whole text: with message, the validator keeps it or reports.
  bool Valider(bool avec_message);
  void Affecter_validateur(TValidateur* nouveau);

  void Caractere(TMessage_fenetre& message);
  void Touche(TMessage_fenetre& message);
  void Code_dialogue(TMessage_fenetre& message);
  void Perte_focus(TMessage_fenetre& message);
};

class TListBox : public TControl {
 public:
  std::unique_ptr<TChaines> chaines;

  TListBox(TWindowsObject* parent_, std::intptr_t identifiant);
  ~TListBox() override;
  std::string Nom_de_classe() const override { return "listbox"; }
  bool Apres_creation() override;

  void Affecter_chaines(TChaines* nouvelles);
  std::int32_t Ajouter(const std::string& texte);
  void Vider();
  std::int32_t Nombre();
  std::int32_t Selection();
  void Selectionner(std::int32_t indice);
  // Appends every string of the list (without emptying the control first)
  // and selects line 0.
  void Remplir();
};

class TScrollBar : public TControl {
 public:
  std::int32_t pas_ligne = 1;
  std::int32_t pas_page = 10;

  TScrollBar(TWindowsObject* parent_, std::intptr_t identifiant) : TControl(parent_, identifiant) {}
  std::string Nom_de_classe() const override { return "Scrollbar"; }
  bool Apres_creation() override;
  void Traiter_message(TMessage_fenetre& message) override;

  void Lire_bornes(std::int32_t& minimum, std::int32_t& maximum);
  std::int32_t Position();
  void Ecrire_bornes(std::int32_t minimum, std::int32_t maximum);
  void Positionner(std::int32_t position);
  void Deplacer(std::int32_t delta);
};

struct TLargeurs_parties {
  std::int32_t nombre = 0;
  std::array<std::int32_t, 11> largeurs{};
};

class TStatusBar : public TControl {
 public:
  static constexpr std::intptr_t identifiant_barre = 101;

  // The bar has nombre_parties + 1 parts; part 0 takes what is left.
  std::int32_t nombre_parties = 0;
  std::array<std::int32_t, 11> largeurs{};

  TStatusBar(TWindowsObject* parent_, const TLargeurs_parties& parties);
  bool Enregistrer_classe() override { return true; }
  std::string Nom_de_classe() const override;
  bool Apres_creation() override;
  virtual void Effacer();

  std::int32_t Bordures();
  std::int32_t Hauteur();
  void Ecrire(std::int32_t partie, const std::string& texte);
  void Ecrire_premiere(const std::string& texte) { Ecrire(0, texte); }
  void Positionner_parties();
  // The right edges of the parts for a client area ending at droite.
  static std::array<std::int32_t, 11> Bords_parties(std::int32_t nombre, const std::array<std::int32_t, 11>& largeurs,
                                                    std::int32_t droite);
};

class TToolBar : public TControl {
 public:
  static constexpr std::intptr_t identifiant_barre = 102;

  std::int32_t colonnes = 0;
  std::int32_t lignes = 0;
  std::int32_t hauteur_barre = 0;
  std::int32_t largeur_barre = 0;

  TToolBar(TWindowsObject* parent_, std::int32_t lignes_, std::int32_t colonnes_);
  bool Enregistrer_classe() override { return true; }
  std::string Nom_de_classe() const override;
  bool Apres_creation() override;
  virtual void Actualiser() {}

  std::int32_t Index(std::int32_t commande);
  bool Bouton_actif(std::int32_t commande);
  bool Bouton_coche(std::int32_t commande);
  void Activer_bouton(std::int32_t commande);
  void Desactiver_bouton(std::int32_t commande);
  void Activer(std::int32_t commande, bool actif);
  void Cocher_bouton(std::int32_t commande);
  void Decocher_bouton(std::int32_t commande);
  void Cocher(std::int32_t commande, bool coche);
  bool Rectangle_bouton(std::int32_t indice, RECT& rectangle);
  bool Rectangle_commande(std::int32_t commande, RECT& rectangle);
  bool Changer_image(std::int32_t commande, std::int32_t image);
};

class TTrackBar : public TControl {
 public:
  std::int32_t minimum = 0;
  std::int32_t maximum = 100;

  TTrackBar(TWindowsObject* parent_, std::intptr_t identifiant, std::int32_t x_, std::int32_t y_, std::int32_t largeur_,
            std::int32_t hauteur_);
  std::string Nom_de_classe() const override;
  bool Apres_creation() override;

  std::int32_t Etendue() const { return maximum - minimum; }
  void Graduer();
  void Positionner(std::int32_t position);
  std::int32_t Position();
};

class TUpdown : public TControl {
 public:
  std::int32_t minimum = 0;
  std::int32_t maximum = 0;

  TUpdown(TWindowsObject* parent_, std::intptr_t identifiant) : TControl(parent_, identifiant) {}
  std::string Nom_de_classe() const override;
  void Ecrire_bornes(std::int32_t minimum_, std::int32_t maximum_);
};
