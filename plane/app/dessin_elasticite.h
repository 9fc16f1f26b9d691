#pragma once
// The drawing of the elasticity window with its probe of a designated node,
// element or zone limit, its status bar and its two command bars.

#include "foundation/controles.h"
#include "plane/app/fenetres/dessin_structure_plane.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetres_annexes.h"

#include <cstdint>
#include <string>
#include <vector>

class TFenetre_elasticite;
class TDessin_elasticite;

class TAnalyse_elasticite : public TFenetre_analyse {
 public:
  explicit TAnalyse_elasticite(TDessin_elasticite* dessin_);
  void Peindre(HDC dc) override;
  // The title, then the text of each line of the window by its row (an
  // empty text leaves its row blank); nothing without a designation.
  std::vector<std::string> Lignes() const;

 private:
  TDessin_elasticite* dessin;
  void Charges_thermiques(std::vector<std::string>& L) const;
  void Charges_du_cas(std::vector<std::string>& L) const;
};

class TDessin_elasticite : public TDessin_structure_plane {
 public:
  TFenetre_elasticite* Fenetre;
  TAnalyse_elasticite* Sonde = nullptr;  // a child window of the drawing
  bool animation_en_cours = false;

  explicit TDessin_elasticite(TFenetre_elasticite* fenetre);

  void Traiter_message(TMessage_fenetre& message) override;
  void Peindre(HDC dc) override;
  void Designer(TMessage_fenetre& message);

 private:
  void Points(HDC dc);
  void Liaisons(HDC dc);
  void Charges(HDC dc);
  void Deformee(HDC dc, bool echelle_reelle);
  void Mode_propre(HDC dc, bool anime);
  void Legende_mode(HDC dc);
  void Reactions(HDC dc);
  void Fleches_deplacements(HDC dc);
  void Resultats_section(HDC dc);
};

class TBarre_horizontale_elasticite : public TBarre_outils_kelm {
 public:
  explicit TBarre_horizontale_elasticite(TFenetre_elasticite* fenetre_);
  void Actualiser() override;

 private:
  TFenetre_elasticite* fenetre;
};

class TBarre_verticale_elasticite : public TBarre_outils_kelm {
 public:
  explicit TBarre_verticale_elasticite(TFenetre_elasticite* fenetre_);
  void Actualiser() override;

 private:
  TFenetre_elasticite* fenetre;
};
