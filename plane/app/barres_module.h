#pragma once
// The parts of the status bar and command bars that the elasticity and
// plate windows share.

#include "foundation/controles.h"

#include <cstdint>
#include <functional>
#include <string>

class TBarre_outils_kelm;
class TFenetre_bitmaps;
class TFenetre_structure_plane;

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

// Images 1 to 13 of the horizontal bar: files, zoom, runs, help, units.
void Images_barre_horizontale(TFenetre_bitmaps& b);

// The buttons of the horizontal bar; "thermique" puts the heat run (667)
// before the static and modal runs.
void Boutons_barre_horizontale(TBarre_outils_kelm& b, bool thermique);

}  // namespace module_plan
