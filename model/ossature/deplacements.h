#pragma once
// The result stores of the frame model: the nodal displacements of the
// study in hand, those of a mode shape at the calculation-mesh nodes, with
// the largest value of each component; and the deformed shape as segments
// of the drawing plane.

#include "foundation/listes.h"

#include <cstdint>
#include <functional>
#include <vector>

class TFichier_texte;

// Records of six components by node (ux, uy, uz, rx, ry, rz), with the
// largest absolute value of each and of the translation norm (entry 8).
class TDeplacements_base : public Classkelm {
 public:
  std::int32_t Nombre_de_noeuds = 0;
  double Maxima[8] = {};
  std::int32_t Noeuds_des_maxima[8] = {};
  // The last reading failed for memory (its box shown), not on the file.
  bool Memoire_epuisee = false;

  void Mettre_a_jour_maxima(std::int32_t n, const double (&d)[6]);
  // k 1 to 6 or 8.
  void Maximum(std::int32_t k, double& valeur, std::int32_t& noeud) const;
  void Maximum_norme(double& valeur, std::int32_t& noeud) const { Maximum(8, valeur, noeud); }
  // False outside 1 to the count.
  bool Noeud(std::int32_t i, double (&translation)[3], double (&rotation)[3]) const;
  // Every record i through tourner (i, its six components), then the maxima
  // taken again.
  void Tourner(const std::function<void(std::int32_t, double (&)[6])>& tourner);

 protected:
  void Remettre_a_zero();
  // One more record; false, with message 6700 and the store emptied, when
  // memory runs out.
  bool Ajouter_enregistrement(const double (&d)[6]);
  // Records stay in memory for the life of the results: a store the memory
  // cannot hold is refused, never half kept.
  std::vector<double> enregistrements;
};

class TDeplacements : public TDeplacements_base {
 public:
  bool Ouvert = false;

  void Initialiser();
  void Effacer();
  // The section after the "$NOE" line: one line per node of the current
  // model. False when it is short or unreadable (the caller names the file),
  // or with message 6700 when memory runs out.
  bool Lire(TFichier_texte& fichier);
  void Translation(std::int32_t i, double (&translation)[3]) const;
  double Allongement(std::int32_t i, std::int32_t j) const;
};

class TDeplacements_maillage : public TDeplacements_base {
 public:
  void Initialiser();
  // The section after a mode's "NOEU" line, up to its 0; false on an
  // unreadable number (the caller names the file), or with message 6700
  // when memory runs out.
  bool Lire(TFichier_texte& fichier);
};

class TVecteur_deformee : public TEntite_dessin {
 public:
  double X1, Y1, X2, Y2;
  TVecteur_deformee(double x1, double y1, double x2, double y2) : X1(x1), Y1(y1), X2(x2), Y2(y2) {}
};

class TDeformee : public TObjets {
 public:
  double Fleches_maximales[4] = {};
  double Abscisses_des_maxima[4] = {};
  std::int32_t Poutres_des_maxima[4] = {};
  std::int32_t Etude = 0;

  TDeformee() : TObjets(100, maximum_absolu, 100) {}
  TVecteur_deformee* Vecteur(std::int32_t i) const { return static_cast<TVecteur_deformee*>(Element(i)); }
  void Zero_maxima();
};
