#pragma once
// The dialog box object: runs a template built in code, modal or modeless,
// with Procedure_dialogue, and turns the dialog messages into operations the
// dialogs of the programs override. Check boxes and radio buttons of simple
// dialogs are preset and read back through a list of (ID, state) pairs.

#include "foundation/boite_de_dialogue.h"
#include "foundation/fenetres.h"

#include "windows.h"

#include <cstdint>
#include <memory>

class TDonnee_dialogue : public Classkelm {
 public:
  std::int32_t identificateur = 0;
  // 0 unchecked, 1 checked, any other value shown pushed.
  std::int32_t etat = 0;

  TDonnee_dialogue(std::int32_t identificateur_, std::int32_t etat_) : identificateur(identificateur_), etat(etat_) {}
};

class TDonnees_dialogue : public TObjets {
 public:
  TDonnees_dialogue() : TObjets(10, 100, 5) {}
  TDonnee_dialogue* Donnee(std::int32_t i) const { return static_cast<TDonnee_dialogue*>(Element(i)); }
  // The state of the last pair with that ID; 0 when none.
  std::int32_t Etat(std::int32_t identificateur) const;
  // The ID of the last checked pair; 0 when none.
  std::int32_t Identificateur_coche() const;
};

// What the close check of a dialog answers, beyond its controls.
class TControle_fermeture : public Classkelm {
 public:
  virtual bool Accepter() = 0;
};

class TDialogue_indirect : public TWindowsObject {
 public:
  // The status, and what Executer answers, when the template could not be
  // built: distinct from OK (1), Cancel (2) and a refused template (-1).
  static constexpr std::int32_t statut_sans_modele = -2;

  std::unique_ptr<TBloc_memoire> modele;
  bool modal = false;
  std::unique_ptr<TDonnees_dialogue> etats_boutons;
  TControle_fermeture* controle_fermeture = nullptr;  // not owned

  // Takes the template, serialises it and frees it.
  TDialogue_indirect(TWindowsObject* parent_, TBoite_de_dialogue* boite);
  ~TDialogue_indirect() override;

  bool Creer_fenetre() override;
  bool Apres_creation() override;
  bool Peut_fermer() override;
  void Traitement_par_defaut(TMessage_fenetre& message) override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Fermeture(TMessage_fenetre& message) override;
  void Fin_de_session(TMessage_fenetre& message) override;

  virtual std::int32_t Executer();
  virtual void Terminer(std::int32_t code);
  virtual void Valider();
  virtual void Annuler();
  virtual void Initialisation(TMessage_fenetre& message);
  virtual void Activation_cadre(TMessage_fenetre& message);
  virtual void Saisie_refusee(TMessage_fenetre& message);
  virtual void Dessin_element(TMessage_fenetre& message);
  virtual void Dessiner_bouton(HDC dc, std::int32_t identificateur, std::int32_t gauche, std::int32_t haut,
                               std::int32_t droite, std::int32_t bas) {}

  HWND Element(std::int32_t identificateur) const;
  void Redessiner_element(std::int32_t identificateur) const;
  LRESULT Envoyer_message_element(std::int32_t identificateur, UINT message, WPARAM wparam, LPARAM lparam) const;
};

inline UINT Message_du_record(const TMessage_fenetre& m) { return m.Message; }
inline WPARAM Commande_du_record(const TMessage_fenetre& m) { return m.WParam; }
inline WORD Notification_du_record(const TMessage_fenetre& m) { return HIWORD(m.WParam); }
