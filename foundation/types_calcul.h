#pragma once
// Engineering types below every model: support conditions and the support
// state of a node, materials and the default material of the user's
// settings, the global calculation settings, the pivot report of the last
// factorisation, Gauss-Legendre points and one-dimensional shape functions.
// Degrees of freedom are 1 to 6: translations x, y, z, then rotations.

#include "foundation/listes.h"

#include <cstdint>
#include <string>

class TFichier_texte;

class TLiaison : public Classkelm {
 public:
  std::int32_t noeud;
  // 1..6 blocked, 11..16 imposed displacement, 21..26 elastic support,
  // 30 translations blocked, 31 all blocked, 41..43 symmetry planes.
  std::int32_t genre;
  double valeur;

  TLiaison(std::int32_t noeud_, std::int32_t genre_, double valeur_) : noeud(noeud_), genre(genre_), valeur(valeur_) {}
};

class TLimite : public Classkelm {
 public:
  std::int32_t noeud;
  // 'L' free, 'S' blocked, 'I' imposed, 'E' elastic, '0' absent.
  char etat[6] = {'L', 'L', 'L', 'L', 'L', 'L'};
  double valeur[6] = {};

  explicit TLimite(std::int32_t noeud_) : noeud(noeud_) {}
};

class TLimites : public TObjets {
 public:
  std::int32_t type_probleme;

  explicit TLimites(std::int32_t type) : TObjets(100, maximum_absolu, 100), type_probleme(type) {}
  TLimite* Limite(std::int32_t i) const { return static_cast<TLimite*>(Element(i)); }
  void Ajouter_liaison(const TLiaison& liaison);
  void Masquer_ddl();
};

// Plane elasticity: plane stress, plane strain and axisymmetric.
bool Probleme_plan(std::int32_t type);
bool Probleme_non_plan(std::int32_t type);

class TMateriau : public Classkelm {
 public:
  std::string nom;
  // Young's modulus (Pa), Poisson's ratio, density (kg/m3), thermal
  // expansion (1/K), elastic limit (Pa), conductivity, heat capacity.
  double propriete[7] = {};

  void Lire_defaut();
  void Fixer_propriete(std::int32_t k, double valeur);
  // k = 10 gives the shear modulus.
  double Propriete(std::int32_t k) const;
};

class TParametres_calcul : public Classkelm {
 public:
  double acceleration_pesanteur = 10;
  double seuil_pivot = 1e-12;
  double precision[3] = {1e-8, 1e-8, 1e-8};
  // Matrix terms per block of the out-of-core solver.
  std::int32_t bloc_matrice = 12000;

  void Lire();
  void Ecrire() const;
  std::string Texte_pesanteur() const;
  std::string Texte_bornes_pesanteur() const;
};

extern TParametres_calcul* Parametres_calcul;

class TInformation_calcul : public Classkelm {
 public:
  std::int32_t entier_1 = 0;
  std::int32_t entier_2 = 0;
  double pivot = 0;
  std::int32_t pivot_1 = 0;
  std::int32_t pivot_2 = 0;

  void Effacer();
  void Ecrire(TFichier_texte& fichier) const;
  void Lire(TFichier_texte& fichier);
};

// Gauss-Legendre rule of n points on [-1, 1] for n = 1..6 and 10; n, or 0
// (nothing written) for any other n.
std::int32_t Points_de_gauss(std::int32_t n, double* abscisses, double* poids);
// Lagrange shape functions of a 2- or 3-node element at xi; other n leave the
// arrays as they are.
void Fonctions_de_forme_1d(std::int32_t n, double* N, double* dN, double xi);
