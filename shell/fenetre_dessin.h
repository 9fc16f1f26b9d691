#pragma once
// The drawing window: a child window that maps world coordinates to pixels
// through its view and scale, clips, picks points with the mouse and draws
// with pen codes (colour x 10 + style), arcs, filled shapes, a stroke font and
// symbols. While its journal is open every primitive also writes one record,
// from which prints and exports are made.
//
// Arrays of points are indexed from 0. A null device context makes each
// operation take one of the window for the duration of the call.

#include "foundation/fenetres.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/outils_graphiques.h"
#include "shell/repere.h"

#include "windows.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TMetafichier;

class TFenetre_dessin : public TWindow {
 public:
  static constexpr std::int32_t points_polyligne = 200;
  static constexpr std::int32_t sommets_polygone = 19;
  static constexpr std::size_t longueur_texte = 80;

  // Size of the drawing area in pixels (TWindow's largeur and hauteur are the
  // window's own placement).
  std::int32_t Hauteur_dessin = 0;
  std::int32_t Largeur_dessin = 0;
  std::int32_t Mode = 0;
  std::int32_t Mode_precedent = 0;
  bool Niveaux_de_gris = false;
  bool Trace_visible = false;
  bool Journal_ouvert = false;
  bool En_couleur = true;
  double Xmin = 0;
  double Ymin = 0;
  double Xmax = 0;
  double Ymax = 0;
  double Echelle = 1;
  double Xmin_ref = 0;
  double Ymin_ref = 0;
  double Xmax_ref = 0;
  double Ymax_ref = 0;
  double Echelle_ref = 1;
  double Decalage_x = 0;
  double Decalage_y = 0;
  TFichier_texte Journal;
  HRGN Region_coupe = nullptr;
  std::unique_ptr<TRepere> Repere;
  // The tool palette of the current mode, not owned.
  TWindow* Fenetre_outils = nullptr;
  // While set, every primitive is also recorded into it; not owned.
  TMetafichier* Metafichier = nullptr;
  std::unique_ptr<TFenetre_3d> Fenetre_3d;

  // A visible child at x 0 of width x height pixels, the reference view one
  // world unit a pixel; the creator makes the window.
  TFenetre_dessin(TWindowsObject* parent_, const std::string& titre_, std::int32_t largeur_, std::int32_t hauteur_);
  ~TFenetre_dessin() override;

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_fenetre_dessin"; }
  void Remplir_classe(WNDCLASSA& classe) override;
  void Traiter_message(TMessage_fenetre& message) override;
  // Takes the new size and keeps the scale and the upper-left corner.
  void Dimensionnement(TMessage_fenetre& message) override;

  // ------------------------------------------------------------ virtual steps
  virtual void Preparer() {}
  virtual void Vers_ecran(double x, double y, std::int32_t& px, std::int32_t& py);
  virtual void Tracer_segment(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2);
  virtual void Segment_coupe(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2);
  virtual void Echelle_initiale() { Initialiser_echelle(); }
  // n from 1 to 19 vertices; any other n draws nothing.
  virtual void Polygone_plein(HDC dc, std::int32_t couleur, std::int32_t contour, std::int32_t n, const double* xs,
                              const double* ys);
  // LParam holds the pixel of a left click: x low word, y high word.
  virtual void Clic(TMessage_fenetre& message) {}

  // ------------------------------------------------------------ size and mode
  void Ecrire_hauteur(std::int32_t h) { Hauteur_dessin = h; }
  void Ecrire_largeur(std::int32_t l) { Largeur_dessin = l; }
  void Changer_mode(std::int32_t m);
  void Ecrire_mode_precedent(std::int32_t m) { Mode_precedent = m; }

  // ------------------------------------------------------------ mapping
  void Vers_monde(std::int32_t px, std::int32_t py, double& x, double& y) const;
  // One drawing unit in world units.
  double Hauteur_caractere() const;
  double Longueur_monde(double t) const;
  double Taille_symbole() const { return 1.5 * Hauteur_caractere(); }

  // ------------------------------------------------------------ view
  void Initialiser_echelle();
  void Vue_initiale();
  // Lower-left corner first; a side of 1e-7 or less changes nothing.
  void Cadrer(double x1, double y1, double x2, double y2);

  // ------------------------------------------------------------ clipping
  std::int32_t Code_region(double x, double y) const;
  bool Couper_segment(double& x1, double& y1, double& x2, double& y2) const;
  void Limiter(HDC dc, double x1, double y1, double x2, double y2);
  void Liberer_region();

  // ------------------------------------------------------------ colours
  void Noir_et_blanc() { En_couleur = false; }
  void Couleur() { En_couleur = true; }
  void Palette(std::int32_t (&t)[10]) const;
  void Couleurs_bandes(std::int32_t (&t)[6]) const;

  // ------------------------------------------------------------ picking
  // Modal loops until a click or a cancel. With bande, (px, py) is the
  // anchor on entry; on return the client pixel of the last message.
  void Pointer_grand_curseur(bool bande, bool& choisi, std::int32_t& px, std::int32_t& py);
  void Pointer_petit_curseur(bool bande, bool& choisi, std::int32_t& px, std::int32_t& py);
  // Passes of the last picking loop: it waits for messages instead of
  // spinning, so this stays small.
  std::int32_t Tours_pointage() const { return tours_pointage; }

  // ------------------------------------------------------------ journal
  // Writes the journal of one repaint into a new file; false when the file
  // cannot be created.
  bool Exporter(const std::string& nom);
  void Ecrire_entete_journal();

  // ------------------------------------------------------------ lines
  void Segment(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2);
  void Polyligne(HDC dc, std::int32_t code, std::int32_t n, const double* xs, const double* ys);
  void Ligne_pixels(HDC dc, std::int32_t couleur, std::int32_t px1, std::int32_t py1, std::int32_t px2,
                    std::int32_t py2);
  void Segment_3d(HDC dc, std::int32_t code, double x1, double y1, double z1, double x2, double y2, double z2);

  // ------------------------------------------------------------ arcs
  void Arc_general(HDC dc, bool cercle_complet, std::int32_t code, double xc, double yc, double x1, double y1,
                   double x2, double y2);
  void Fleche(HDC dc, std::int32_t code, double xc, double yc, double x1, double y1, double x2, double y2);
  void Fleche_angle(HDC dc, std::int32_t code, double xc, double yc, double r);

  // ------------------------------------------------------------ filled shapes
  void Quadrilatere(HDC dc, std::int32_t couleur, std::int32_t contour, double x1, double y1, double x2, double y2,
                    double x3, double y3, double x4, double y4);
  void Triangle_plein(HDC dc, std::int32_t couleur, std::int32_t contour, double x1, double y1, double x2, double y2,
                      double x3, double y3);
  void Rectangle_plein(HDC dc, std::int32_t couleur, std::int32_t contour, double x1, double y1, double x2, double y2);
  // A square of side s drawing units (character heights).
  void Rectangle_centre(HDC dc, std::int32_t couleur, std::int32_t contour, double x, double y, double s);
  // A square of side cote world units: for sizes already in world units.
  void Carre_plein(HDC dc, std::int32_t couleur, std::int32_t contour, double x, double y, double cote);
  void Quadrilatere_contour(HDC dc, std::int32_t couleur, std::int32_t contour, double x1, double y1, double x2,
                            double y2, double w);
  void Cercle(HDC dc, std::int32_t couleur, std::int32_t contour, double x, double y, double r);

  // ------------------------------------------------------------ texts
  // Angle in radians; character height and width in world units.
  void Ecrire_texte_dc(HDC dc, std::int32_t code, double x, double y, double angle, double hauteur, double largeur,
                       const std::string& texte);
  void Texte(HDC dc, std::int32_t code, double x, double y, double angle, double hauteur, double largeur,
             const std::string& texte);
  double Hauteur_texte() const { return 3 * Hauteur_caractere(); }
  void Texte_entier(HDC dc, std::int32_t code, double x, double y, const std::string& texte);
  // Ends at x.
  void Texte_reel(HDC dc, std::int32_t code, double x, double y, double hauteur, double largeur,
                  const std::string& texte);
  // Without its blanks, centred on x.
  void Texte_valeur(HDC dc, std::int32_t code, double x, double y, double hauteur, double largeur,
                    const std::string& texte);
  // The width a text takes once drawn with characters of width largeur.
  static double Largeur_texte_traits(const std::string& texte, double largeur);
  // A horizontal text whose characters are made smaller, in proportion, as
  // much as it needs to fit in the width place; never larger. For titles and
  // labels that would otherwise be cut by the window's edge.
  void Texte_ajuste(HDC dc, std::int32_t code, double x, double y, double hauteur, double largeur, double place,
                    const std::string& texte);
  // A horizontal text on a backing of the colour that stands out most from
  // its own (black or white), so that it reads on any background: the
  // labels drawn in the colour of a line they name.
  void Texte_sur_fond(HDC dc, std::int32_t code, double x, double y, double hauteur, double largeur,
                      const std::string& texte);
  // Black (0) or white (15), whichever contrasts more with colour index c.
  static std::int32_t Couleur_contrastee(std::int32_t c);
  // The rectangle that a Texte_sur_fond of these arguments covers with its
  // backing, in world units.
  struct Boite_texte {
    double x1, y1, x2, y2;
    // With a gap of marge between them: closer, they would touch.
    bool Touche(const Boite_texte& b, double marge) const {
      return x1 < b.x2 + marge && b.x1 < x2 + marge && y1 < b.y2 + marge && b.y1 < y2 + marge;
    }
  };
  static Boite_texte Boite_texte_sur_fond(double x, double y, double hauteur, double largeur, const std::string& texte);
  // A row of a legend of lines: the line's colour across a frame the same
  // for every row, then the text in the legend's own colour, narrowed to
  // end within place of x.
  void Ligne_de_legende(HDC dc, std::int32_t code, double x, double y, double hauteur, double largeur, double place,
                        const std::string& texte);
  // How far, in character widths, the text of such a row starts from x.
  static constexpr double retrait_ligne_de_legende = 5.5;
  void Ecrire_entete(HDC dc);

  // ------------------------------------------------------------ marks
  // Drawn only when (x, y) is in the view; s in world units.
  void Marque(HDC dc, std::int32_t code, double x, double y, double s);
  void Marque_carree(HDC dc, std::int32_t code, double x, double y, double s);
  void Carre(HDC dc, std::int32_t code, double x, double y, double s);
  void Croix(HDC dc, std::int32_t code, double x, double y, double s);
  // Outline of the axis-parallel rectangle of these corners.
  void Trait(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2);

  // ------------------------------------------------------------ straight arrows
  // Head kinds: 0 none, 1 pointing from the first point towards the second,
  // any other the opposite way.
  void Cote(HDC dc, std::int32_t code, std::int32_t tete1, std::int32_t tete2, double x1, double y1, double x2,
            double y2, bool epais);
  void Cote_simple(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2);
  void Fleche_simple(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2);
  void Fleche_double(HDC dc, std::int32_t couleur, double x1, double y1, double x2, double y2, bool simple);
  void Points_fleche_large(double (&xs)[8], double (&ys)[8], double xa, double ya, double xb, double yb) const;
  void Symbole_point(HDC dc, std::int32_t code, double xa, double ya, double xb, double yb);
  void Symbole_cercle(HDC dc, std::int32_t couleur, std::int32_t contour, double xa, double ya, double xb, double yb);

  // ------------------------------------------------------------ curved arrows
  void Cote_decalee(HDC dc, std::int32_t code, std::int32_t tete1, std::int32_t tete2, double xc, double yc, double x1,
                    double y1, double x2, double y2, bool epais);
  void Cote_decalee_simple(HDC dc, std::int32_t code, bool sens, double xc, double yc, double x1, double y1, double x2,
                           double y2);
  // Moment arrow on the circle of radius R about (x, y) from alpha over
  // theta (radians).
  void Fleche_courbe(HDC dc, std::int32_t code, double x, double y, double R, double alpha, double theta);
  void Symbole_encastrement(HDC dc, std::int32_t couleur, std::int32_t contour, double x, double y, double R,
                            double alpha, double theta);

  // ------------------------------------------------------------ springs and boxes
  // Zigzag of total width a (world units).
  void Symbole_appui(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2, double a);
  void Symbole_bouton(HDC dc, std::int32_t couleur, std::int32_t contour, double x0, double y0, double a, double b,
                      double c, double e);

 private:
  std::int32_t tours_pointage = 0;
  // While a text is written: its strokes of its pen, in pixels, drawn by one
  // call when it ends (or before any other stroke).
  struct Lot_traits {
    HDC dc = nullptr;
    HPEN plume = nullptr;
    HPEN contour = nullptr;
    std::vector<POINT> points;
  };
  Lot_traits lot;
  void Vider_lot();

  // The light outline of the pens whose colour hardly stands out from the
  // background (a dark blue beam on the dark blue of the screen): the
  // colours found too close to the background it was measured on, and the
  // outline pens, a little wider than the thin and the thick pens.
  struct Contours_lisibles {
    COLORREF fond = 0;
    bool mesure = false;
    bool faible[nombre_couleurs] = {};
    HPEN fine = nullptr, epaisse = nullptr;
  };
  Contours_lisibles contours;
  // Off while a text is written on a backing of its own.
  bool sans_contour = false;
  HPEN Plume_contour(std::int32_t code);

  HPEN Plume(std::int32_t code) const;
  void Journaliser_segment(std::int32_t code, double x1, double y1, double x2, double y2);
  void Journaliser_tirets_arc(bool cercle_complet, std::int32_t code, double xc, double yc, double x1, double y1,
                              double x2, double y2, double r, double balayage);
  void Pointer(bool grand, bool bande, bool& choisi, std::int32_t& px, std::int32_t& py);
};
