#pragma once
// The nodes of the frame model with their search, picking and drawing, the
// "$noeuds" block and the scratch copy used by the compaction; and the beam
// end-release codes: their texts, the rule that tells which nodes carry
// rotations, and the hinge symbols.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>
#include <string>

class TFenetre_dessin;
class TFenetre_principale;
class TFichier_texte;
class TOssature;

class TNoeud_ossature : public TEntite_dessin {
 public:
  double x = 0;
  double y = 0;
  double z = 0;

  TNoeud_ossature(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
  void Coordonnees(double& x_, double& y_, double& z_) const {
    x_ = x;
    y_ = y;
    z_ = z;
  }
  void Point_ecran(const TFenetre_dessin& fenetre, double& u, double& v) const;
  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
};

class TNoeuds_ossature : public TObjets {
 public:
  static constexpr std::int32_t maximum = 5000;

  TNoeuds_ossature() : TObjets(100, maximum, 100) {}
  TNoeud_ossature* Noeud(std::int32_t i) const { return static_cast<TNoeud_ossature*>(Element(i)); }
  std::int32_t Chercher(double tolerance, double x, double y, double z) const;
  std::int32_t Ajouter_noeud(double tolerance, double x, double y, double z);
  std::int32_t Chercher_coordonnees(std::int32_t plan, double& valeur) const;
  double Distance(std::int32_t i, std::int32_t j) const;
  void Cosinus_directeurs(std::int32_t i, std::int32_t j, double& cx, double& cy, double& cz) const;
  // P(0) to P(n + 1) into x, y, z (room for 101); the count.
  std::int32_t Points_intermediaires(std::int32_t i, std::int32_t j, std::int32_t n, double* x, double* y,
                                     double* z) const;
  void Ajouter_intermediaires(std::int32_t i, std::int32_t j, std::int32_t n);

  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
  void Ecrire_numero(TFenetre_dessin& fenetre, HDC dc, std::int32_t i) const;
  void Ecrire_numeros(TFenetre_dessin& fenetre, HDC dc) const;
  std::int32_t Noeud_proche(const TFenetre_dessin& fenetre, double u, double v) const;
  std::int32_t Designer_noeud(TFenetre_principale& fenetre) const;
  bool Designer_deux_noeuds(TFenetre_principale& fenetre, std::int32_t& premier, std::int32_t& second) const;
  void Cadrer(TFenetre_dessin& fenetre) const;

  void Ecrire(TFichier_texte& fichier) const;
  // After the keyword line; false when a number cannot be read.
  bool Lire(TFichier_texte& fichier, std::int32_t version);
  void Placer_symetries(std::int32_t version) const;

  bool Sauver_temporaire() const;
  bool Charger_temporaire();
};

// Release codes.
std::string Code_liaison_texte(std::int32_t code);
std::int32_t Texte_code_liaison(const std::string& texte);
std::string Texte_relaxation(std::int32_t code);
// For each node of the current model, 6 when it carries its rotations, 3
// when every beam end there is released.
void Degres_de_liberte_noeuds(TEntiers& nombres);
void Dessiner_relaxations(const TOssature& ossature, TFenetre_dessin& fenetre, HDC dc);
