#pragma once
// The history of one node after a transient heat run: its temperature, the
// norm or one component of its heat flux against time, and the table of
// every step.

#include "foundation/menus.h"
#include "shell/fenetre_secondaire.h"
#include "shell/graphique.h"

#include <array>
#include <cstdint>
#include <memory>

class TMenu_reponse_temporelle : public TMenu {
 public:
  explicit TMenu_reponse_temporelle(TWindowsObject* fenetre);
};

class TFenetre_reponse_temporelle : public TFenetre_secondaire {
 public:
  static constexpr std::uint8_t genre_reponse = 11;
  using Historique = std::array<double, TGraphique::maximum_points>;

  std::unique_ptr<TGraphique> Courbe;
  Historique Temperatures{};  // K
  Historique Flux_1{}, Flux_2{};  // W/m2
  std::int32_t Noeud = 0;
  // The histories hold Pas + 1 values, the first at time 0.
  std::int32_t Pas = 0;
  double Duree = 0;  // s
  char Axe_1 = 'x', Axe_2 = 'y';

  explicit TFenetre_reponse_temporelle(TWindowsObject* parent);
  ~TFenetre_reponse_temporelle() override;

  HICON Icone() const override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Executer_commande(TMessage_fenetre& message) override;

  // 378 temperature, 379 flux norm, 380 and 381 its components.
  void Tracer(std::int32_t commande);
  // The table of every step in the scratch report file, whose name it
  // returns (empty when it could not be written); Editer opens it.
  std::string Ecrire_tableau();
  void Editer();
};
