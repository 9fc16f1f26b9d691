#pragma once
// The finite-element mesh model: nodes and elements, boundary sides, zone
// limits, the per-element value file, thicknesses by attribute, the zone
// filter and the last cut letter; its two node orderings for the equation
// numbering; and the settings of the mesh generator.

#include "model/maillage/contours_maillage.h"
#include "model/maillage/elements_maillage.h"
#include "model/maillage/grandeur_elements.h"
#include "model/maillage/noeuds_maillage.h"
#include "model/maillage/reperes_maillage.h"
#include "model/structure/structure.h"

#include <cstdint>
#include <memory>
#include <string>

class TCoupe;
class TFenetre_principale;
class TMateriau;

bool Probleme_axisymetrique(std::int32_t type);
// An integer right-aligned in a fixed-width field of the mesh blocks, with a
// leading blank when it fills the width so that fields never merge.
std::string Entier_en_champ(std::int32_t n, std::int32_t largeur);

// What the shape correction of an element did to its nodes on curved limits.
enum class TCorrection_jacobien { aucune, courbe_gardee, courbe_quittee };

class TMaillage : public TStructure {
 public:
  std::unique_ptr<TNoeuds> noeuds;
  std::unique_ptr<TElements> elements;
  // A third list that derived models may create.
  std::unique_ptr<TObjets> liste_supplementaire;
  std::uint8_t degre = 1;
  std::uint8_t nombre_de_structures = 1;
  // 0 shows every zone.
  std::uint8_t zone_affichee = 0;
  std::unique_ptr<TContours> contours;
  std::unique_ptr<TLimites_des_zones> limites_des_zones;
  // Thickness by thickness attribute 0..20.
  double epaisseurs[21] = {};
  // Character code of the last cut letter; 64 is the one before 'A'.
  std::uint8_t lettre_coupe = 64;
  std::unique_ptr<TGrandeur_elements> grandeurs;

  TMaillage();
  TMaillage(const TMaillage&) = delete;
  TMaillage& operator=(const TMaillage&) = delete;
  ~TMaillage() override;

  void Vider();
  // Material k (1..20) of the structure's list; nil outside it.
  const TMateriau* Materiau(std::int32_t k) const;

  // mode 1: fronts perpendicular to P1P2 from P1; otherwise sectors about
  // P2 from the direction of P1.
  void Ordonner_noeuds(std::int32_t mode, double x1, double y1, double x2, double y2);
  // Slices of 1/120 of the longer extent; the window-free part of
  // Renumeroter_noeuds.
  void Numeroter_par_tranches();
  // Numeroter_par_tranches under the hourglass, with message 1329.
  void Renumeroter_noeuds(TFenetre_principale& fenetre);
  // Ranks that are not a permutation of 1..n (a mesh written by another
  // program or by hand carries 0) would leave the equations in file order:
  // they are replaced by reverse Cuthill-McKee over the element graph, or
  // by the slices when their profile is no larger. True when replaced.
  bool Renumeroter_si_rangs_invalides();

  // The node or element of a number typed in, marked on the drawing, until
  // the dialog is cancelled.
  void Trouver_noeud(TFenetre_principale& fenetre);
  void Trouver_element(TFenetre_principale& fenetre);

  // Cut lines picked by the user; the caller owns the cut, empty (genre 0)
  // when cancelled or shorter than 3 points.
  std::unique_ptr<TCoupe> Coupe_droite(TFenetre_principale& fenetre);
  std::unique_ptr<TCoupe> Coupe_contour(TFenetre_principale& fenetre);

  // The plane program's additions.
  std::unique_ptr<TChangements_repere_maillage> reperes;

  char Nom_axe_1() const;
  char Nom_axe_2() const;
  char Nom_axe_3() const;
  // Connected parts numbered (at most 255), then every node takes the
  // structure of its last element.
  void Renumeroter();
  std::string Texte_bilan() const;
  std::int32_t Nombre_de_materiaux() const;
  std::int32_t Nombre_d_epaisseurs() const;
  void Ecrire_materiaux(TFichier_texte& fichier) const;
  void Ecrire_epaisseurs(TFichier_texte& fichier) const;
  // After the key; ends at a 0 or the end of the file. False (message 271
  // with the line) at a number outside 1..20 or a line that does not read;
  // with refusee, the line is kept there instead of shown.
  bool Lire_epaisseurs(TFichier_texte& fichier, std::string* refusee = nullptr);
  bool Epaisseurs_valides() const;
  double Epaisseur_sur_cote(std::int32_t a, std::int32_t b) const;
  // Ties the symmetry planes to nodes (version below 5) or takes their
  // coordinates from their nodes; nodes outside the list untie the plane.
  void Rattacher_symetries(std::int32_t version);
  // Mid-side nodes on curved limits keep their place unless the element
  // would fold; correction tells when either happened.
  bool Corriger_jacobien(std::int32_t i, double limite, TCorrection_jacobien* correction = nullptr);
  // One picked node, or the chain of a picked zone limit from its last
  // node; nil when cancelled.
  std::unique_ptr<TEntiers> Designer_noeuds(TFenetre_principale& fenetre);
};

class TParametres_du_maillage : public Classkelm {
 public:
  std::int32_t type_element = 11;
  std::int32_t lissage = 3;
  std::int32_t nombre_elements = 300;
  double reel_1 = 15.0;
  double rapport = 1.3;
  double limite_jacobien = 0.7;
  double reel_2 = 0;
  bool par_nombre_elements = true;
  // Reference mesh size of the graded cut of the zone limits.
  double taille_reference = 0;

  TParametres_du_maillage();
  // [maillage] nelements of the data ini file, 100 to 3000, else 300.
  void Lire_ini();
};
