#pragma once
// The drawing of the plate window: the flat model views with supports and
// loads, the oblique view of the plate, its deflection and its modes with
// their animation; its probe, its status bar and its two command bars.

#include "foundation/controles.h"
#include "foundation/listes.h"
#include "plane/app/fenetres/dessin_structure_plane.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetres_annexes.h"

#include <cstdint>
#include <string>
#include <vector>

class TCas_de_charges_plaque;
class TDessin_plaque;
class TFenetre_plaque;

// One load symbol of the oblique view: a nodal (18) or line (19) load's
// share at one node.
class TGraphe_charge_plaque : public Classkelm {
 public:
  std::int32_t genre = 0, noeud = 0;
  double Fz = 0, Mx = 0, My = 0;
  TGraphe_charge_plaque(std::int32_t genre_, std::int32_t noeud_, double fz, double mx, double my)
      : genre(genre_), noeud(noeud_), Fz(fz), Mx(mx), My(my) {}
};

// Symbols of one kind at one node merge: their values add up.
class TGraphe_charges_plaque : public TObjets {
 public:
  TGraphe_charges_plaque() : TObjets(100, 1000000, 100) {}
  TGraphe_charge_plaque* Graphe(std::int32_t i) const { return static_cast<TGraphe_charge_plaque*>(Element(i)); }
  std::int32_t Ajouter(Classkelm* objet) override;
};

class TAnalyse_plaque : public TFenetre_analyse {
 public:
  explicit TAnalyse_plaque(TDessin_plaque* dessin_);
  void Peindre(HDC dc) override;
  // The probe's lines, as painted; kept for the tests and the paint.
  std::vector<std::string> Lignes() const;

 private:
  TDessin_plaque* dessin;
};

class TDessin_plaque : public TDessin_structure_plane {
 public:
  TFenetre_plaque* Fenetre;
  TAnalyse_plaque* Sonde = nullptr;  // a child window of the drawing
  bool animation_en_cours = false;

  explicit TDessin_plaque(TFenetre_plaque* fenetre);

  void Traiter_message(TMessage_fenetre& message) override;
  void Peindre(HDC dc) override;
  // The probe at a point of the window, in pixels.
  void Clic(std::int32_t px, std::int32_t py);

  // The oblique image of a plane point, z along the vertical.
  static void Oblique(double x, double y, double z, double& xo, double& yo);
  static bool Mode_oblique(std::int32_t mode) { return mode == 13 || mode == 22 || mode == 31; }
  // Every node's oblique image, lifted by its deflection when the results
  // are on view; the caller keeps the plane coordinates.
  void Projeter_noeuds();

 private:
  void Points(HDC dc);
  void Liaisons_planes(HDC dc);
  void Axes(HDC dc);
  void Liaisons_3d(HDC dc);
  void Dessiner_charges_3d(HDC dc, const TCas_de_charges_plaque& cas);
  void Deformee(HDC dc);
  void Mode_propre(HDC dc, bool anime);
  void Legende(HDC dc, const std::string& texte);
  void Peindre_oblique(HDC dc);
  // The scale of the deflection images, 0 outside the result pictures.
  double Amplification() const;
  // The one the last projection lifted the nodes by.
  double amplification_projetee = 0;
  std::vector<double> Fleches() const;
};

class TBarre_horizontale_plaque : public TBarre_outils_kelm {
 public:
  explicit TBarre_horizontale_plaque(TFenetre_plaque* fenetre_);
  void Actualiser() override;

 private:
  TFenetre_plaque* fenetre;
};

class TBarre_verticale_plaque : public TBarre_outils_kelm {
 public:
  explicit TBarre_verticale_plaque(TFenetre_plaque* fenetre_);
  void Actualiser() override;

 private:
  TFenetre_plaque* fenetre;
};
