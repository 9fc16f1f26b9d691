// Dense symmetric eigen solvers of order at most 58: cyclic Jacobi rotations
// with a falling threshold, and the generalised problem of two matrices by
// a Cholesky reduction. Used by the subspace iteration and the dideded
// program. Indices count from 1; row and column 0 of each array are unused.
#pragma once

#include "foundation/classkelm.h"

#include <cstdint>
#include <functional>
#include <string>

class TJournal_calcul;

struct TStatut_jacobi {
  int32_t code = 0;  // 0 success
  std::string texte;
};

class TJacobi : public Classkelm {
 public:
  static constexpr int ordre_maximal = 58;
  using Tableau = double[ordre_maximal + 1][ordre_maximal + 1];
  // Catalogue texts by number (status texts); none gives empty texts.
  using Source_messages = std::function<std::string(int)>;

  explicit TJacobi(int n, Source_messages messages = {});
  ~TJacobi() override = default;

  Tableau& Matrice() { return A; }
  void Resoudre(TStatut_jacobi& rapport, double precision);
  double Valeur_propre(int i) const { return i >= 1 && i <= ordre_maximal ? valeurs[i] : 0.0; }
  void Vecteur_propre(int i, double* vecteur) const;  // n terms, vecteur[k - 1] = V(k, i)
  int Rang(int k) const { return k >= 1 && k <= ordre_maximal ? rang[k] : 0; }
  int Ordre() const { return n; }
  const TStatut_jacobi& Statut() const { return statut; }
  double Vecteur(int k, int i) const { return V[k][i]; }

 protected:
  std::string Message(int numero) const { return messages ? messages(numero) : std::string(); }
  void Rotation(int p, int q);
  bool Test_valeurs(double precision);
  bool Test_hors_diagonale(double precision) const;

  int n;
  Tableau A = {};
  Tableau V = {};
  double valeurs[ordre_maximal + 1] = {};
  double precedentes[ordre_maximal + 1] = {};
  int rang[ordre_maximal + 1] = {};
  TStatut_jacobi statut;
  int32_t rotations = 0;
  Source_messages messages;
};

class TMethode_jacobi : public TJacobi {
 public:
  explicit TMethode_jacobi(int n, Source_messages messages = {}) : TJacobi(n, std::move(messages)) {}

  Tableau& Matrice_A() { return A; }
  Tableau& Matrice_B() { return B; }
  // B x = lambda A x with B positive definite; x of unit length; Rang by
  // increasing |lambda|. The journal may be null or closed.
  virtual bool Resoudre(TJournal_calcul* journal, double precision);
  bool Factoriser_B(TJournal_calcul* journal);
  bool Inverser_facteur(TJournal_calcul* journal);

 private:
  bool Cholesky(TJournal_calcul* journal, double& pivot_min);
  void Inverse_facteur(Tableau& T) const;

  Tableau B = {};
};
