#pragma once
// The Mohr circle window: the stress state at one node of the results on
// screen, its three circles, the facets of the model axes, the principal
// directions and a column of values.

#include "shell/fenetre_dessin.h"
#include "shell/fenetre_secondaire.h"

#include <cstdint>
#include <string>
#include <vector>

class TStructure_plane;

class TDessin_mohr : public TFenetre_dessin {
 public:
  TStructure_plane* Structure = nullptr;
  std::int32_t Noeud = 0;

  TDessin_mohr(TWindowsObject* parent, std::int32_t noeud, TStructure_plane* structure);

  void Peindre(HDC dc) override;
  // The 14 lines of the value column; empty when the node has no stress to
  // show (closed store, Tresca below 1e-4).
  std::vector<std::string> Lignes() const;
};

class TFenetre_mohr : public TFenetre_secondaire {
 public:
  static constexpr std::uint8_t genre_mohr = 7;

  TFenetre_mohr(TWindowsObject* proprietaire, std::int32_t noeud, TStructure_plane* structure);

  HICON Icone() const override;
  void Executer_commande(TMessage_fenetre& message) override;
};
