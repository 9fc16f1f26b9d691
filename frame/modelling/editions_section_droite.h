#pragma once
// The reports of the cross-section window: the properties of its section
// and the listing of the section's outline.

#include "foundation/editions.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TFenetre_section_droite;
class TSection_poutre;

// The properties report's lines after its title: the name line, then the
// property lines for the problem type (7 plane frame: no torsion block);
// report texts by number from texte.
std::vector<std::string> Lignes_caracteristiques(const TSection_poutre& s, std::int32_t probleme,
                                                 const std::function<std::string(std::int32_t)>& texte);

class TEditions_section_droite : public TEditions {
 public:
  TFenetre_section_droite* Fenetre = nullptr;

  explicit TEditions_section_droite(TFenetre_section_droite* fenetre) : Fenetre(fenetre) {}
  void Editer_caracteristiques();
  void Editer_geometrie();

 private:
  TSection_poutre* Section() const;
  void Ecrire_entete(const TSection_poutre& s);
};
