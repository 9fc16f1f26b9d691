// The mesher's progress window: node and triangle counts and one line per
// step, placed low in the calling window.
#pragma once

#include "foundation/fenetres.h"
#include "numerics/delaunay.h"

class TMessages_Delaunay : public TWindow, public TSortie_Delaunay {
 public:
  std::int32_t ligne = 1;

  explicit TMessages_Delaunay(TWindowsObject* parent);
  void Fixer_ligne(std::int32_t n) override { ligne = n; }
  void Ajouter_ligne(const std::string& texte) override;
  void Ecrire_case(std::int32_t colonne, std::int32_t numero_ligne, const std::string& texte,
                   std::int32_t couleur) override;
  void Message_erreur(const std::string& texte) override;
  void Curseur(bool attente) override;
};
