#pragma once
// The cut-line window: one result quantity plotted along a cut through the
// mesh, and the list of its values in the text editor.

#include "shell/fenetre_secondaire.h"
#include "foundation/menus.h"
#include "shell/graphique.h"

#include <cstdint>
#include <functional>
#include <memory>

class TCoupe;
class TFichier_resultats;
class TSegment_coupe;
class TStructure_plane;

class TFenetre_coupe_elements_finis : public TFenetre_secondaire {
 public:
  static constexpr std::uint8_t genre_coupe = 6;

  // Asked at each plot for the owner drawing's current cut: nil once the
  // drawing has discarded it.
  using Source_coupe = std::function<TCoupe*()>;

  std::unique_ptr<TMenu> Menu_resultats;
  TStructure_plane* Structure = nullptr;
  TFichier_resultats* Resultats = nullptr;
  std::unique_ptr<TGraphique> Courbe;
  Source_coupe Coupe_courante;

  // menu_resultats: the owner's results pop-up, appended to the menu bar;
  // may be nil.
  TFenetre_coupe_elements_finis(TWindowsObject* proprietaire, TStructure_plane* structure, Source_coupe coupe,
                                std::unique_ptr<TMenu> menu_resultats = nullptr);
  ~TFenetre_coupe_elements_finis() override;

  HICON Icone() const override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Executer_commande(TMessage_fenetre& message) override;

  // False, the last curve kept, when the cut is gone or the quantity cannot
  // be computed.
  bool Tracer_grandeur(std::int32_t code);
  // The values by increasing abscissa into the scratch text file; its name,
  // empty when it cannot be written.
  std::string Ecrire_valeurs();
  void Editer_valeurs();

 private:
  void Ajouter_point(const TSegment_coupe& s, std::int32_t element, double t, double abscisse, std::int32_t& n,
                     TGraphique::Tableau& xs, TGraphique::Tableau& ys);
};
