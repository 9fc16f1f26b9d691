// The results tool bar.

#include "shell/barre_resultats.h"

// The cell order is a contract: cell numbers are the image numbers Boutons_resultats pairs with
// its commands. Without a memory context nothing is painted.
void TBitmaps_resultats::Dessiner_images() {
  if (!DC_memoire) return;
  Choisir_case(1);
  Icone_calcul_statique();
  Choisir_case(2);
  Icone_calcul_modal();
  Choisir_case(3);
  Icone_fleches_cotes();
  Choisir_case(4);
  Icone_fleches_simples();
  Choisir_case(5);
  Icone_courbe_marquee(1);
  Choisir_case(6);
  Icone_courbe_marquee(0);
  Choisir_case(7);
  Icone_histogramme();
  Choisir_case(8);
  Icone_cercles();
  Choisir_case(9);
  Icone_traits_couleurs();
}

// Gives (command, image) pairs in bar order. The variant matters only for natures 4 and 13; an
// unlisted nature gives an empty list.
std::vector<std::pair<std::int32_t, std::int32_t>> TBarre_outils_resultats::Boutons_resultats(std::int32_t nature,
                                                                                              std::int32_t variante) {
  if ((nature == 4 || nature == 13) && variante == 16) {
    std::vector<std::pair<std::int32_t, std::int32_t>> b = {{218, 1}, {661, 3}, {664, 5}, {665, 6},
                                                            {330, 7}, {331, 9}, {671, 8}};
    // Goes in right after 218, making eight buttons instead of seven.
    if (nature == 13) b.insert(b.begin() + 1, {384, 4});
    return b;
  }
  if (nature == 4 || nature == 13) return {{218, 1}, {572, 2}, {664, 5}, {665, 6}, {330, 7}, {331, 9}};
  if (nature == 17) return {{666, 4}, {664, 5}, {665, 6}, {330, 7}, {331, 9}};
  if (nature == 11 || nature == 18) return {{612, 4}, {664, 5}, {665, 6}, {330, 7}, {331, 9}};
  return {};
}

// The list is computed twice because the base class needs its length as the row count: nature 17
// gives five rows of one column. An empty list leaves a bar without buttons.
TBarre_outils_resultats::TBarre_outils_resultats(TWindowsObject* fenetre, std::int32_t nature, std::int32_t variante)
    : TBarre_outils_kelm(fenetre, static_cast<std::int32_t>(Boutons_resultats(nature, variante).size()), 1),
      Nature(nature),
      Variante(variante),
      Fenetre(fenetre) {
  for (const auto& [commande, image] : Boutons_resultats(nature, variante)) {
    Ajouter_bouton(commande, image);
  }
  // Must be set before the window is created, when Construire reads it.
  Source_images = new TBitmaps_resultats(this);
}
