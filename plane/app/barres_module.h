#pragma once
// The parts of the status bar and command bars that the elasticity and
// plate windows share, with each bar's images and buttons as tables and the
// states of their buttons.

#include "foundation/controles.h"
#include "shell/fenetre_bitmaps.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

class TBarre_outils_kelm;
class TFenetre_structure_plane;
class TStructure_plane;

namespace module_plan {

// The status bar's parts: the drawing mode's summary, nodes, elements, units.
TLargeurs_parties Parties_barre_d_etat();

// Rewrites the status bar; "liaisons" is the number of supports and
// "resume_cas" the summary of the load case in memory, asked for only in
// the loads modes; "resume_resultat", when given, what the other modes
// show (the result on view).
void Actualiser_barre_d_etat(TStatusBar& barre, const TFenetre_structure_plane& f, std::int32_t liaisons,
                             const std::function<std::string()>& resume_cas,
                             const std::function<std::string()>& resume_resultat = {});

// The status bar of a plane module window, rewritten on creation and on
// every clearing: "liaisons" and "resume_cas" are asked for then.
class TMessages_plan : public TStatusBar {
 public:
  TMessages_plan(TFenetre_structure_plane* fenetre_, std::function<std::int32_t()> liaisons_,
                 std::function<std::string()> resume_cas_, std::function<std::string()> resume_resultat_ = {});
  bool Apres_creation() override;
  void Effacer() override;
  void Actualiser();

 private:
  TFenetre_structure_plane* fenetre;
  std::function<std::int32_t()> liaisons;
  std::function<std::string()> resume_cas;
  std::function<std::string()> resume_resultat;
};

// What a cell of a module window's bar shows.
enum class TIcone_module : std::uint8_t {
  ouvrir,
  enregistrer,
  imprimer,
  editions,
  redessiner,
  loupe_1,
  loupe_2,
  loupe_3,
  loupe_4,
  calcul_statique,
  calcul_modal,
  aide,
  unites,
  calcul_thermique,
  materiaux,
  sections,
  liaisons,
  charges,
  bascule_1,
  repere_local_2,
  repere_local_3,
  masses,
  bascule_2,
};

// A button of a bar: its command and the cell of its image.
struct TBouton_module {
  std::int32_t commande;
  std::int32_t image;
};

// The horizontal bar's cells: files, zoom, runs, help, units, then the heat
// run, which only the elasticity window has (the plate window takes the
// first 13).
inline constexpr TIcone_module images_horizontales[] = {
    TIcone_module::ouvrir,     TIcone_module::enregistrer,     TIcone_module::imprimer,     TIcone_module::editions,
    TIcone_module::redessiner, TIcone_module::loupe_1,         TIcone_module::loupe_2,      TIcone_module::loupe_3,
    TIcone_module::loupe_4,    TIcone_module::calcul_statique, TIcone_module::calcul_modal, TIcone_module::aide,
    TIcone_module::unites,     TIcone_module::calcul_thermique};
inline constexpr std::size_t images_horizontales_plaque = 13;

// The vertical bars' cells and buttons, top down.
inline constexpr TIcone_module images_verticales_elasticite[] = {
    TIcone_module::materiaux,      TIcone_module::sections,  TIcone_module::liaisons,
    TIcone_module::charges,        TIcone_module::bascule_1, TIcone_module::repere_local_2,
    TIcone_module::repere_local_3, TIcone_module::masses,    TIcone_module::bascule_2};
inline constexpr TIcone_module images_verticales_plaque[] = {
    TIcone_module::materiaux,      TIcone_module::sections,       TIcone_module::liaisons, TIcone_module::charges,
    TIcone_module::repere_local_2, TIcone_module::repere_local_3, TIcone_module::masses};
inline constexpr TBouton_module boutons_verticaux_elasticite[] = {{490, 1}, {220, 2}, {442, 6}, {443, 7}, {500, 3},
                                                                  {219, 4}, {206, 5}, {672, 9}, {228, 8}};
inline constexpr TBouton_module boutons_verticaux_plaque[] = {{490, 1}, {220, 2}, {442, 5}, {443, 6},
                                                              {500, 3}, {219, 4}, {228, 7}};

// The images of a module bar: cell k + 1 shows icones[k].
class TBitmaps_module : public TFenetre_bitmaps {
 public:
  TBitmaps_module(TWindowsObject* barre, std::span<const TIcone_module> icones_);
  void Dessiner_images() override;

 private:
  std::span<const TIcone_module> icones;
};

// The buttons of the horizontal bar; "thermique" puts the heat run (667)
// before the static and modal runs.
void Boutons_barre_horizontale(TBarre_outils_kelm& b, bool thermique);
void Boutons_barre_verticale(TBarre_outils_kelm& b, std::span<const TBouton_module> boutons);

// The horizontal bar in the menu state "etat": without a model only open,
// help and units; with one every button; with results none of the runs
// "calculs".
void Actualiser_barre_horizontale(TBarre_outils_kelm& b, std::int32_t etat, std::span<const std::int32_t> calculs);
// The vertical bar: every button while "modele", but the deletion of local
// frames (443) when the mesh has none; none otherwise. Returns "modele".
bool Actualiser_barre_verticale(TBarre_outils_kelm& b, const TStructure_plane& s, bool modele);

}  // namespace module_plan
