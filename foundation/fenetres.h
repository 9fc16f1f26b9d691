#pragma once
// The window framework: every window, control and dialog of the system is an
// object derived from TWindowsObject, every window the system creates from
// TWindow. All window classes share Procedure_fenetre, which finds the object
// of a handle in the current application's window list and lets it switch on
// the message to one virtual operation per message.
//
// Freeing a window object: call Liberer. It destroys the native window while
// the object is whole, so the WM_DESTROY and WM_NCDESTROY handling of the
// object's own class still runs, and only then deletes the object.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>
#include <memory>
#include <string>

struct TMessage_fenetre {
  UINT Message = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

class TWindowsObject;

class TListe_fenetres : public TObjets {
 public:
  TListe_fenetres() : TObjets(60, maximum_absolu, 10, true) {}
  TWindowsObject* Fenetre(std::int32_t i) const;
  TWindowsObject* Chercher_hwnd(HWND h) const;
};

LRESULT CALLBACK Procedure_fenetre(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

class TWindowsObject : public Classkelm {
 public:
  // Flags.
  static constexpr std::uint8_t clavier_dialogue = 1;
  static constexpr std::uint8_t controle_de_dialogue = 2;
  static constexpr std::uint8_t creation_automatique = 4;
  static constexpr std::uint8_t enfant_mdi = 8;

  TWindowsObject* suivant = nullptr;
  TWindowsObject* parent = nullptr;
  TWindowsObject* dernier_enfant = nullptr;
  std::uint8_t genre = 0;
  bool non_fermeture = false;
  std::string titre;
  // 0 all is well; -1 window not created; -4 a child not created; -5 the
  // application's main window could not be made.
  std::int32_t statut = 0;
  HWND handle = nullptr;
  std::uint8_t drapeaux = 0;

  explicit TWindowsObject(TWindowsObject* parent_);
  ~TWindowsObject() override;
  TWindowsObject(const TWindowsObject&) = delete;
  TWindowsObject& operator=(const TWindowsObject&) = delete;

  // Destroys the window (and its children's) with every override reachable,
  // then deletes the object.
  void Liberer();
  void Detruire_enfants();
  TListe_fenetres* Liste_enfants() const;
  bool Creer_si_automatique();
  bool Creer_enfants();
  void Ecrire_titre(const std::string& texte);
  std::string Lire_titre();
  void Activer_clavier() { drapeaux |= clavier_dialogue; }
  void Activer_creation_automatique() { drapeaux |= creation_automatique; }
  void Desactiver_creation_automatique() { drapeaux &= static_cast<std::uint8_t>(~creation_automatique); }
  void Positionner_drapeau(std::uint8_t bits, bool actif);
  bool Drapeau_actif(std::uint8_t bits) const { return (drapeaux & bits) == bits; }
  void Montrer(int commande);
  void Montrer_et_activer();
  void Cacher();
  LRESULT Envoyer_message(UINT message, WPARAM wparam, LPARAM lparam);
  // Closes the object (see TBoucle_imbriquee for a close during a loop).
  void Fermer();
  // A dialog runs over this window or one of its children: a close is
  // refused.
  bool Fermeture_bloquee() const;

  virtual bool Enregistrer_classe();
  virtual bool Creer_fenetre() { return false; }
  virtual void Detruire_fenetre();
  virtual std::string Nom_de_classe() const { return "kelm_vx_6.15_windows_objet"; }
  virtual TWindowsObject* Client_MDI() const { return nullptr; }
  virtual void Remplir_classe(WNDCLASSA& classe);
  virtual bool Apres_creation();
  virtual bool Peut_fermer();
  virtual void Masquer_enfants();
  virtual void Traitement_par_defaut(TMessage_fenetre& message) {}
  virtual void Traiter_message(TMessage_fenetre& message);
  virtual void Transmettre_au_parent(TMessage_fenetre& message);
  virtual void Transmettre_au_controle(TMessage_fenetre& message);
  virtual void Defilement_vertical(TMessage_fenetre& message);
  virtual void Defilement_horizontal(TMessage_fenetre& message);
  virtual void Fermeture(TMessage_fenetre& message);
  virtual void Destruction(TMessage_fenetre& message);
  virtual void Destruction_finale(TMessage_fenetre& message);
  virtual void Activation(TMessage_fenetre& message);
  virtual void Fin_de_session(TMessage_fenetre& message);

  // The control identifier of a child window; 0 here.
  virtual std::intptr_t Identifiant() const { return 0; }

 private:
  void Detacher();
};

class TWindow : public TWindowsObject {
 public:
  DWORD style = 0;
  DWORD style_etendu = 0;
  std::int32_t x = CW_USEDEFAULT;
  std::int32_t y = CW_USEDEFAULT;
  std::int32_t largeur = CW_USEDEFAULT;
  std::int32_t hauteur = CW_USEDEFAULT;
  // Control identifier of a child, menu handle of a top-level window.
  std::intptr_t identificateur = 0;
  HWND enfant_focus = nullptr;
  // The menu object (owned) and its handle, given to the window at creation.
  std::unique_ptr<Classkelm> menu;
  HMENU handle_menu = nullptr;

  TWindow(TWindowsObject* parent_, const std::string& titre_);
  // A control that already exists in a dialog, found by its identifier.
  static TWindow* Create_controle(TWindowsObject* parent_, std::intptr_t identifiant);

  void Attacher_menu(std::unique_ptr<Classkelm> objet, HMENU h);
  void Restaurer_focus();
  void Memoriser_focus();
  void Memoriser_position();
  static std::int32_t Numero_commande(const TMessage_fenetre& message) { return LOWORD(message.WParam); }
  void Mettre_a_jour() { Rafraichir(); }
  void Rectangle_client(RECT& rectangle) const;
  void Centrer();
  void Deplacer(std::int32_t px, std::int32_t py, std::int32_t l, std::int32_t h, bool repeindre);
  std::int32_t Nombre_de_lignes() const;
  void Capturer_souris();
  void Ecrire_texte(HDC dc, UINT alignement, std::int32_t fond, std::int32_t couleur, std::int32_t px, std::int32_t py,
                    const std::string& texte);
  void Ecrire_texte_case(HDC dc, UINT alignement, std::int32_t fond, std::int32_t couleur, std::int32_t colonne,
                         std::int32_t ligne, const std::string& texte);
  void Ecrire_texte_case_simple(HDC dc, std::int32_t couleur, std::int32_t colonne, std::int32_t ligne,
                                const std::string& texte) {
    Ecrire_texte_case(dc, 0, -1, couleur, colonne, ligne, texte);
  }
  void Ecrire_texte_case_couleur(HDC dc, std::uint8_t fond, std::uint8_t couleur, std::int32_t colonne,
                                 std::int32_t ligne, const std::string& texte) {
    Ecrire_texte_case(dc, 0, fond, couleur, colonne, ligne, texte);
  }
  void Ecrire_texte_case_fond(HDC dc, UINT alignement, std::int32_t couleur, std::int32_t colonne, std::int32_t ligne,
                              const std::string& texte) {
    Ecrire_texte_case(dc, alignement, -1, couleur, colonne, ligne, texte);
  }
  void Ecrire_texte_case_couleurs(HDC dc, UINT alignement, std::uint8_t fond, std::uint8_t couleur,
                                  std::int32_t colonne, std::int32_t ligne, const std::string& texte) {
    Ecrire_texte_case(dc, alignement, fond, couleur, colonne, ligne, texte);
  }
  void Encadrer(HDC dc, std::int32_t code);
  void Aide(const std::string& fichier_aide, std::uint32_t contexte);

  bool Creer_fenetre() override;
  void Remplir_classe(WNDCLASSA& classe) override;
  bool Apres_creation() override;
  void Traitement_par_defaut(TMessage_fenetre& message) override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Defilement_vertical(TMessage_fenetre& message) override;
  void Defilement_horizontal(TMessage_fenetre& message) override;
  void Activation(TMessage_fenetre& message) override;
  std::intptr_t Identifiant() const override { return Identificateur(); }

  virtual HICON Icone() const { return nullptr; }
  virtual std::intptr_t Identificateur() const { return identificateur; }
  virtual void Activation_relayee(TMessage_fenetre& message) { TWindowsObject::Activation(message); }
  virtual void Creation(TMessage_fenetre& message) { Traitement_par_defaut(message); }
  virtual void Peinture(TMessage_fenetre& message);
  virtual void Notification(TMessage_fenetre& message);
  virtual std::string Texte_bulle(std::int32_t identifiant) const;
  virtual void Peindre(HDC dc) {}
  virtual void Redessiner();
  virtual void Dimensionnement(TMessage_fenetre& message);
  virtual void Deplacement(TMessage_fenetre& message);
  virtual void Glisser(TMessage_fenetre& message) { Traitement_par_defaut(message); }
  virtual void Commande_systeme(TMessage_fenetre& message);
  virtual void Rafraichir();
};

// A message loop run inside a message handler: picks, designations,
// animations, modal dialogs, each holding one of these while it runs. A
// window closed meanwhile is closed only once every such loop has ended and
// the handler that ran them has returned, since they still use it: the close
// waits, then asks its usual questions. A pick or an animation ends at once
// when a close waits (Interrompue); a dialog keeps running, and the close
// comes after it.
class TBoucle_imbriquee {
 public:
  TBoucle_imbriquee();
  ~TBoucle_imbriquee();
  TBoucle_imbriquee(const TBoucle_imbriquee&) = delete;
  TBoucle_imbriquee& operator=(const TBoucle_imbriquee&) = delete;
  static bool En_cours();
  static bool Interrompue();
  // Keeps the close of this window for when the loops have ended.
  static void Differer_fermeture(HWND h);
};

// Held by the system's window and dialog procedures while an object handles
// a message: when the outermost one returns with no loop running, the closes
// that waited are done.
class TTraitement_message {
 public:
  TTraitement_message();
  ~TTraitement_message();
  TTraitement_message(const TTraitement_message&) = delete;
  TTraitement_message& operator=(const TTraitement_message&) = delete;
};

void Liberer_souris();
// One message of the queue handled (a nested loop's step).
void Traiter_un_message();
void Vider_clics();
void Centrer_fenetre(HWND hwnd);
void Curseur(LPCSTR identifiant);
void Curseur_attente();
void Curseur_normal();
// The program's own instance, given to every window class and window.
HINSTANCE Instance_programme();
