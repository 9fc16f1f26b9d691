#pragma once
// The drawing window of the frame program: axes, symmetry planes and the axis
// triad, then the content of the drawing mode (subdivisions, numbers,
// materials, supports, loads, masses, section logos, local axes), then the
// nodal frames.

#include "frame/engine/dessin_charges.h"

#include <string>

class TAnalyse_ossature;
class TCas_de_charges;
class TFenetre_ossature;
class TLiaisons_ossature;
class TMasses;
class TPoutre;

class TDessin_ossature : public TDessin_charges {
 public:
  TDessin_ossature(TWindowsObject* proprietaire, TLiaisons_ossature& liaisons_, TCas_de_charges& cas_,
                   TMasses& masses_);

  void Peindre(HDC dc) override;
  void Preparer() override;
  void Echelle_initiale() override;
  void Traiter_message(TMessage_fenetre& message) override;
  // A right click lists the picked node or beam in the inspection window.
  void Clic(TMessage_fenetre& message) override;

  // The inspection window, a child of the drawing.
  TAnalyse_ossature* Analyse = nullptr;
  TFenetre_ossature* Fenetre() const;

 private:
  TLiaisons_ossature& liaisons;
  TCas_de_charges& cas;
  TMasses& masses;

  void Dessiner_axes(HDC dc);
  void Dessiner_subdivisions(HDC dc);
  // The largest logo value of the sections in use, which every section
  // drawn shares as its scale.
  void Calculer_logo_maximum();
  void Dessiner_logos(HDC dc);
  void Dessiner_proprietes(HDC dc);
  // The springs inside the viewing box, by their own colour (pen 0) or
  // with the given pen; their numbers.
  void Dessiner_ressorts(HDC dc, std::int32_t plume = 0);
  void Ecrire_numeros_ressorts(HDC dc);
  void Dessiner_par_materiau(HDC dc);

  // The result modes; false for the other modes.
  bool Dessiner_resultats(HDC dc);
  void Dessiner_deformee(HDC dc);
  void Dessiner_reactions(HDC dc);
  void Dessiner_mode(HDC dc, bool flambement);
  void Dessiner_valeurs_modales(HDC dc);
  void Animer_mode(HDC dc);
  void Dessiner_diagramme(HDC dc);
  std::string Titre_mode(bool flambement) const;
  // While the animated mode runs: a click, Escape or a close ends it.
  bool animation = false;
  bool fin_animation = false;
};

// The modes that turn a plane frame into perspective.
bool Mode_en_perspective(std::int32_t mode);

// The frame a mode's cross-section is drawn in: the beam's local frame turned
// by its twist (radians) times kr, the mode's rotation scale, less the
// section's principal angle alpha (radians).
void Repere_section_deformee(const TPoutre& p, double kr, double torsion, double alpha, double (&R)[9]);
