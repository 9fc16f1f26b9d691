#pragma once
// The message pane: a small captioned pop-up that shows lines of coloured
// text at character cells (the values at a picked point, for instance). A
// main window opens it once and refills it.

#include "foundation/fenetres.h"
#include "foundation/listes.h"

#include <cstdint>
#include <memory>
#include <string>

class TFenetre_principale;

class TMessage_ecran : public Classkelm {
 public:
  std::int32_t Colonne = 1;  // from 1
  std::int32_t Ligne = 1;  // from 1
  std::uint8_t Fond = 0;  // colour indices of the shared table
  std::uint8_t Couleur = 0;
  std::string Texte;  // at most 80 characters

  TMessage_ecran(std::uint8_t fond, std::uint8_t couleur, std::int32_t colonne, std::int32_t ligne,
                 const std::string& texte);
};

class TMessages_ecran : public TObjets {
 public:
  static constexpr std::int32_t maximum_lignes = 1000;
  TMessages_ecran() : TObjets(10, maximum_lignes, 10) {}
  // Line i from 1, none out of range.
  TMessage_ecran* Message(std::int32_t i) const { return static_cast<TMessage_ecran*>(Element(i)); }
};

class TFenetre_messages : public TWindow {
 public:
  std::unique_ptr<TMessages_ecran> Lignes = std::make_unique<TMessages_ecran>();
  TFenetre_principale* Proprietaire = nullptr;  // not owned

  // A hidden pop-up child of its owner, one character in and three down.
  explicit TFenetre_messages(TFenetre_principale* proprietaire);
  // Clears the owner's pane and flag, so that it can open a new one.
  ~TFenetre_messages() override;

  bool Apres_creation() override;
  void Peindre(HDC dc) override;

  // Empties the pane, titles it and sizes its client to columns x lines
  // character cells; shows and activates it.
  void Ajuster_taille(const std::string& titre_, std::int32_t colonnes, std::int32_t lignes);
  // Shown by the next paint.
  void Ajouter_message(std::uint8_t fond, std::uint8_t couleur, std::int32_t colonne, std::int32_t ligne,
                       const std::string& texte);
};
