#pragma once
// The workspace of the finite-element program: its main window, which owns
// no model and opens one module window at a time (geometry, elasticity,
// plate) from its menu, the command line or a request of a child window.

#include "foundation/menus.h"
#include "plane/modeller/fenetre_dao.h"
#include "shell/fenetre_principale.h"

#include <cstdint>
#include <string>

class TFenetre_elasticite;

class TMenu_principal : public TMenu {
 public:
  explicit TMenu_principal(TWindowsObject* proprietaire_);
};

class TCadre_de_travail : public TFenetre_principale {
 public:
  TCadre_de_travail(TWindowsObject* parent, const std::string& titre);

  bool Apres_creation() override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Peindre(HDC dc) override;
  void A_propos() override;
  void Aide_contextuelle() override;
  void Executer_commande(TMessage_fenetre& message) override;
  // A child window's request to change module, with a file name.
  virtual void Ouvrir_module(std::int32_t requete, const std::string& texte) = 0;
};

class TWinkelm : public TCadre_de_travail, public TProprietaire_dao {
 public:
  static constexpr std::uint8_t genre_module = 4;

  TWinkelm();

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_elements_finis"; }
  bool Apres_creation() override;
  // The module window still open asks its own question first, and goes
  // while its palettes are still there to go with it.
  bool Peut_fermer() override;
  void Executer_commande(TMessage_fenetre& message) override;
  void Ouvrir_module(std::int32_t requete, const std::string& texte) override;
  void A_propos_programme() override { A_propos(); }

  // A file handed over by a second start, in place of the module open.
  void Ouvrir_transmis(const std::string& nom, const std::string& extension) override;

  void Ouvrir_geometrie();
  void Ouvrir_elasticite(bool demander);
  void Ouvrir_plaque(bool demander);

  // The module windows made last; nil once destroyed.
  TFenetre_elasticite* Elasticite() const;
  // The problem window opened at start, once the workspace shows over it:
  // the user works in it, so it takes the keyboard back.
  void Rendre_clavier_au_module();
  TWindowsObject* Geometrie() const;

 private:
  TWindowsObject* geometrie = nullptr;
  TWindowsObject* elasticite = nullptr;
  TWindowsObject* plaque = nullptr;
  bool Module_ouvert() const;
  // The module window of that extension on the file nom (without it).
  void Ouvrir_document(const std::string& nom, const std::string& extension);
  // The field when its window still exists.
  TWindowsObject* Valide(TWindowsObject* f) const;
};
