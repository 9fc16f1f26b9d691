#pragma once
// The image source of a button bar: a hidden drawing window that paints one
// picture per square cell of a bitmap strip through a memory device context,
// with the ordinary primitives and symbols, and the shared icon painters the
// programs' image classes call cell by cell. Sizes inside a cell are
// fractions of Largeur_case, so the pictures follow the button size.

#include "shell/fenetre_dessin.h"

#include "windows.h"

#include <cstdint>
#include <string>

class TFenetre_bitmaps : public TFenetre_dessin {
 public:
  std::int32_t Case_courante = 0;
  std::int32_t Nombre_cases = 0;
  std::int32_t Cote_case = 0;  // pixels; also the strip's height
  std::int32_t Largeur_bande = 0;  // pixels
  std::int32_t Image_3000_inactif = 0;
  std::int32_t Image_3000_actif = 0;
  std::int32_t Image_3002_inactif = 0;
  std::int32_t Image_3002_actif = 0;
  HDC DC_memoire = nullptr;

  TFenetre_bitmaps(TWindowsObject* proprietaire, std::int32_t nombre_cases);
  ~TFenetre_bitmaps() override;

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_fenetre_bitmap"; }

  double Largeur_case() const { return (Xmax - Xmin) / Nombre_cases; }
  // The painted strip, owned by the caller; 0 on failure.
  HBITMAP Creer_bitmap();
  virtual void Dessiner_images() {}
  void Choisir_case(std::int32_t k);
  void Effacer();
  // Pen of the outlines of some pictures: thick white on a large screen.
  static std::int32_t Couleur_icone();

  void Dessiner_noeud(std::int32_t couleur, double x, double y);
  // The outline of an I section of width and height a and thickness t about
  // the origin, 16 points from index 0; returns 16.
  static std::int32_t Contour_profil(double* xs, double* ys, double a, double t);
  void Dessiner_icones_bascule(std::int32_t k);

  // ------------------------------------------------------------ mode pictures
  void Icone_bascule_1();
  void Icone_bascule_2();
  void Icone_bascule_3();
  void Icone_bascule_4();

  // ------------------------------------------------------------ common commands
  void Icone_nouveau();
  void Icone_ouvrir();
  void Icone_enregistrer();
  void Icone_aide();
  // Help of the beam and dideded programs.
  void Icone_flexion_13();
  void Icone_imprimer();
  void Icone_editions();
  void Icone_redessiner();
  void Icone_loupe(std::int32_t k);
  void Icone_unites();

  // ------------------------------------------------------------ model and analysis
  void Icone_calcul_statique();
  void Icone_calcul_modal();
  void Icone_noeuds_poutres();
  void Icone_materiaux();
  void Icone_sections();
  void Icone_relaxations();
  void Icone_liaisons();
  void Icone_charges();
  void Icone_section_droite();
  void Icone_forme_section(std::int32_t c);
  void Icone_masses();
  void Icone_repere_local(std::int32_t c);

  // ------------------------------------------------------------ palettes
  void Icone_liaisons_1();
  void Icone_liaisons_2();
  void Icone_liaisons_3();
  void Icone_liaisons_4();
  void Icone_liaisons_5();
  void Icones_liaisons_suite();
  void Icones_liaisons_fin();
  void Icone_charges_1();
  void Icone_charges_2();
  void Icone_charges_3();
  void Icone_charges_6();
  void Icone_charges_7();
  void Icone_charges_8();
  void Icone_charges_9();
  void Icone_charges_10();

  // ------------------------------------------------------------ results
  void Icone_effort_normal();
  void Icone_effort_tranchant();
  void Icone_moment_torsion();
  void Icone_moment_flechissant();
  void Icone_contrainte(char lettre);
  void Axes_graphe();
  void Icone_histogramme();
  void Icone_traits_couleurs();
  void Icone_courbe_marquee(std::int32_t v);
  void Icone_fleches_cotes();
  void Icone_fleches_simples();
  void Icone_cercles();

 protected:
  // The red mark of the second mode, drawn over other pictures too.
  void Marque_bascule();
  void Coche(std::int32_t couleur);
  // The letters of a picture, centred on (x, y) in fractions of the cell.
  void Lettres(std::int32_t code, double x, double y, double taille, const std::string& texte);
};
