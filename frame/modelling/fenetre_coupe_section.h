#pragma once
// The cut window of the cross-section window: the quantity chosen from its
// menu plotted along a cut through the section mesh, in millimetres, and
// the list of the plotted points.

#include "shell/fenetre_secondaire.h"
#include "shell/graphique.h"

#include <cstdint>
#include <memory>

class TCoupe;
class TFenetre_section_droite;
class TGrandeur_elements;
class TMaillage;
class TMenu_popup;

// The points of the store's quantity along the cut: abscissae in
// millimetres, at most 200, a point met twice kept once; n their number.
void Points_coupe_section(const TCoupe& coupe, const TMaillage& maillage, TGrandeur_elements& E, std::int32_t& n,
                          TGraphique::Tableau& xs, TGraphique::Tableau& ys);

class TFenetre_coupe : public TFenetre_secondaire {
 public:
  static constexpr std::uint8_t genre_coupe = 6;

  TFenetre_section_droite* Fenetre = nullptr;
  std::unique_ptr<TCoupe> Coupe;
  std::unique_ptr<TGraphique> Courbe;

  explicit TFenetre_coupe(TFenetre_section_droite* fenetre);
  ~TFenetre_coupe() override;

  HICON Icone() const override;
  void Executer_commande(TMessage_fenetre& message) override;

  void Recevoir_coupe(std::unique_ptr<TCoupe> coupe);
  void Tracer(std::int32_t commande);
  // The listing's file name, empty when it could not be written.
  std::string Ecrire_liste();
  void Lister();
};
