#pragma once
// Operations of the plane program's drivers on the out-of-core solver:
// vectors between node-dof and equation order, the coupling of the free
// equations with the imposed ones, copies and combinations of matrices,
// the end-of-assembly log lines and the assembly of small matrices parked
// in a scratch file.

#include "model/structure/element_fini.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class TElements_assembles;
class TMatrice_globale;
class TSolveur_calcul;
struct TParametres_valeurs_propres;

// V (equation order) into node-dof order over its first m entries; a fixed
// dof reads 0; later entries stay.
void Vers_ordre_noeuds(TSolveur_calcul& s, std::int32_t m, std::vector<double>& V);
// The reverse: each dof i <= m with an equation e puts its entry at e.
void Vers_ordre_equations(TSolveur_calcul& s, std::int32_t m, std::vector<double>& V);
// U(i) := Vi(i) over the imposed equations.
void Inserer_valeurs_imposees(const TSolveur_calcul& s, std::vector<double>& U, const std::vector<double>& Vi);
// W := the blocks of the imposed equations times V (0 without any).
bool Produit_couplage(TSolveur_calcul& s, TMatrice_globale& A, const std::vector<double>& V, std::vector<double>& W);
// F(i) -= (coupling times V)(i) over the free equations.
bool Retrancher_couplage(TSolveur_calcul& s, TMatrice_globale& A, const std::vector<double>& V, std::vector<double>& F);
// Factorises the stiffness once and solves each load vector of F in turn,
// reactions included; entries from sans_force on are loads of no equation
// and are cleared first. The displacements of the imposed-and-free range
// 1..nL + nI stay, the rest reads 0. False at the first failure.
bool Resoudre_etudes(TSolveur_calcul& s, std::int32_t nL, std::int32_t nI, std::size_t sans_force,
                     const std::vector<std::vector<double>>& F, std::vector<std::vector<double>>& U);
// The modes of the stiffness and the second matrix (mass or geometric):
// the spectral shift, the factorisation, then subspace (methode 1) or
// inverse iteration; the frequencies found, at most 50. False on failure.
bool Calculer_modes(TSolveur_calcul& s, const TParametres_valeurs_propres& parametres, std::vector<double>& frequences,
                    std::int32_t methode);
// Raises the profile's column heights (index q - 1 for equation q) to
// reach the element's lowest equation; only equations 1..Ne count.
void Hauteurs_element(const std::int32_t* ddl, std::int32_t nombre_ddl, std::int32_t Ne,
                      std::vector<std::int32_t>& hauteurs);
// Adds element E (its dofs beyond Ne without equation) to the elements A
// assembles, its matrix made by matrice only when one of its equations is
// A's. False after reporting the element's error.
bool Ajouter_element(TSolveur_calcul& s, const TMatrice_globale& A, std::int32_t Ne, TElement& E,
                     const std::function<void(Matrice_element&)>& matrice, TElements_assembles& elements);
// C := a A + b B, area by area (diagonal, then every block).
bool Combiner_matrices(TSolveur_calcul& s, TMatrice_globale& A, TMatrice_globale& B, double a, double b,
                       TMatrice_globale& C);
bool Copier_matrice(TSolveur_calcul& s, TMatrice_globale& A, TMatrice_globale& C);
// The smallest and largest absolute diagonal terms and the largest absolute
// term (off-diagonal ones too), with their two log lines.
bool Bilan_diagonale(TSolveur_calcul& s, TMatrice_globale& A, double& d_min, double& d_max, double& t_max);

// A small element matrix of the scratch file: m <= 4 dofs, their equations
// and the upper triangle of the matrix.
struct TMatrice_petite {
  std::int32_t m = 0;
  std::int32_t equations[18] = {};
  double terme[4][4] = {};
};
// Appends one 208-byte record to scratch file 24.
bool Ecrire_matrice_petite(const TMatrice_petite& p);
// Adds every matrix of scratch file 24 into A (every group), then erases
// the file.
bool Assembler_fichier(TSolveur_calcul& s, TMatrice_globale& A);
