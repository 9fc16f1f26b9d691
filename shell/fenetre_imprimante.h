#pragma once
// The printer window: a drawing window never shown, which replays a drawing
// journal on a printer device context. The journal's view gets the printed
// length asked for and is centred on the page, turned a quarter turn on a
// portrait page; lines are drawn with pens sized in millimetres.

#include "shell/fenetre_dessin.h"
#include "shell/traducteur_journal.h"

#include "foundation/outils_graphiques.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TFenetre_imprimante : public TFenetre_dessin {
 public:
  std::string Nom_journal;
  bool Imprimer_en_couleur = true;  // false: every pen is colour 0
  double Longueur_imprimee = 0;  // mm given to the view's width
  double Pixels_par_mm = 1;
  double Decalage_page_x = 0;
  double Decalage_page_y = 0;
  HDC Contexte = nullptr;  // owned
  HGDIOBJ Ancienne_plume = nullptr;
  HGDIOBJ Ancien_pinceau = nullptr;
  std::array<std::unique_ptr<TPlume>, nombre_couleurs> Plumes_minces;
  std::array<std::unique_ptr<TPlume>, nombre_couleurs> Plumes_epaisses;
  std::array<std::unique_ptr<TPlume>, nombre_couleurs> Plumes_fines;
  std::array<std::unique_ptr<TPinceau>, nombre_couleurs> Pinceaux;
  bool Tourne = false;
  std::int32_t Largeur_page = 0;
  std::int32_t Dernier_x = 0;
  std::int32_t Dernier_y = 0;

  // Takes the device context; the window is never created on screen.
  TFenetre_imprimante(const std::string& journal, HDC dc, bool couleur, double longueur_mm);
  ~TFenetre_imprimante() override;

  void Preparer_outils(HDC dc);
  // One document of one page; false, after saying why, when the journal
  // could not be read or the printer refused the document.
  bool Imprimer();
  void Zone(HDC dc, double xmin, double ymin, double xmax, double ymax);
  void Limiter(HDC dc, double x1, double y1, double x2, double y2);
  void Cercle(HDC dc, std::int32_t couleur, std::int32_t contour, float x, float y, float r);

  void Vers_ecran(double x, double y, std::int32_t& px, std::int32_t& py) override;
  void Tracer_segment(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2) override;
  void Segment_coupe(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2) override;
  void Polygone_plein(HDC dc, std::int32_t couleur, std::int32_t contour, std::int32_t n, const double* xs,
                      const double* ys) override;

 private:
  bool Rejouer(TLecteur_journal& lecteur);
  void Choisir_remplissage(HDC dc, std::int32_t couleur, std::int32_t contour);
};
