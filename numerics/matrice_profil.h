// One global symmetric matrix held out of core: the diagonal apart, the
// skyline's off-diagonal terms cut into blocks of whole columns in a block
// file. Assembly block by block, block LDLt factorisation, solutions,
// products and the imposed values of the second group of equations.
//
// Vectors are arrays of doubles in which term i (counted from 1) sits at
// index i - 1.
#pragma once

#include "foundation/classkelm.h"
#include "numerics/blocs_profil.h"

#include <cstdint>
#include <memory>
#include <vector>

class TElements_assembles;
class TFichier_blocs;
class TSolveur_calcul;

class TMatrice_globale : public Classkelm {
 public:
  static constexpr int taille_element = 18;
  using Matrice_element = double[taille_element][taille_element];

  TMatrice_globale(TSolveur_calcul& proprietaire, int numero);
  ~TMatrice_globale() override;
  TMatrice_globale(const TMatrice_globale&) = delete;
  TMatrice_globale& operator=(const TMatrice_globale&) = delete;

  // Opening, assembly.
  bool Preparer();
  bool Ouvrir();
  void Fermer();
  void Lire_vecteur();
  void Ecrire_vecteur();
  double Terme_vecteur(int i);
  void Definir_terme_vecteur(int i, double valeur);
  // The number of passes over the elements the assembly needs, while the
  // matrix is open: 1 when the whole profile fits in memory (pass 1 then
  // stands for every block, written by Ecrire_bloc(1)), else the block
  // count. The files and the sums are the same either way; asking again
  // until the matrix is closed gives the same answer.
  int Passes_assemblage();
  void Effacer_bloc();
  bool Element_dans_bloc(int b, int ndof, const int32_t* ddl) const;
  // Whether one of the equations is the matrix's, so that the element adds
  // something.
  bool Element_dans_matrice(int ndof, const int32_t* ddl) const;
  void Assembler_element(int b, int ndof, const int32_t* ddl, const Matrice_element& matrice);
  void Ecrire_bloc(int b);
  // Every element at once, on the solver's threads, in place of the passes
  // above: each block, summed in element order by one thread, is written
  // as it is filled, so the files are those of the passes whatever the
  // thread count. Block numbers go to the output in order, at column
  // colonne (none when 0). False on a failure, already reported.
  bool Assembler_elements(const TElements_assembles& elements, int colonne);
  void Terminer_assemblage();
  int Nombre_equations() const { return N1 + N2; }
  double Plus_grand_terme() const { return plus_grand_terme; }
  double Plus_grande_diagonale() const { return plus_grande_diagonale; }
  int Verifier_diagonale();

  // Factorisation and solutions.
  bool Factoriser();
  void Resoudre(double* x);
  // The same for several right-hand sides in one pass over the factor.
  void Resoudre_plusieurs_membres(int nombre, double* const* x);
  void Resoudre_cas(double* x);
  void Produit_partiel(int b1, int b2, const double* x, double* y);
  void Produit(const double* x, double* y);
  // Produit for several vectors in one pass over the blocks.
  void Produit_plusieurs(int nombre, const double* const* x, double* const* y);
  void Second_membre_impose();
  void Reactions(double* y);
  void Resoudre_plusieurs(int nombre, double* X);
  void Resoudre_plusieurs_reels(int nombre, double* X);
  void Completer_solution(int nombre, double* X);

  // Where the last factorisation's threads waited, in seconds summed over
  // them: for columns of the groups before theirs (the front), for a run
  // to be read in (the hand-over of blocks), at the meetings between runs,
  // and idle at the end once out of groups while others still reduced.
  struct TAttentes {
    int fils = 0;
    double duree = 0, colonnes = 0, tranches = 0, rencontres = 0, fin = 0;
  };
  const TAttentes& Attentes_factorisation() const { return attentes; }

  TFichier_blocs* Fichier() { return fichier.get(); }
  // Reads or writes area a (0 the diagonal, b >= 1 block b); reports an
  // I/O failure through the owner.
  bool Lire_zone(int a, double* tampon);
  bool Ecrire_zone(int a, const double* tampon);

  int numero;
  bool plein = true;

 private:
  friend class TSolveur_calcul;
  void Echec_pivot(int j, double d);
  void Produit_blocs(int b1, int b2, int nombre, const double* const* x, double* const* y);
  void Erreur_fichier();
  // The columns pass b assembles.
  const TBloc* Bloc_assemble(int b) const;
  int Choisir_passes();

  TSolveur_calcul& proprietaire;
  std::unique_ptr<TFichier_blocs> fichier;
  std::vector<double> vecteur, bloc;
  // The whole profile during an assembly in one pass.
  std::vector<double> tout;
  bool une_passe = false;
  int passes = 0;  // 0 until Passes_assemblage decides
  TBloc matrice_entiere;
  bool tampon_vecteur = false, tampon_bloc = false;
  // The largest off-diagonal magnitude found by Assembler_elements; -1 when
  // the blocks must be read again for it.
  double plus_grand_hors_diagonale = -1;
  double plus_grand_terme = 0, plus_grande_diagonale = 0;
  // Every off-diagonal term assembled is zero (a lumped mass): products
  // need the diagonal only. Any block written since clears it.
  bool hors_diagonale_nulle = false;
  int32_t N1 = 0, N2 = 0;
  TAttentes attentes;
};

// Element matrices made once for Assembler_elements: each element's
// equations (0 or out of range for none) and the upper triangle of its
// matrix, the only half the assembly reads.
class TElements_assembles {
 public:
  void Reserver(int nombre, int ndof);
  void Ajouter(int ndof, const int32_t* ddl, const TMatrice_globale::Matrice_element& matrice);
  // The same from 18 x 18 terms row by row, term (i, j) at 18 i + j.
  void Ajouter(int ndof, const int32_t* ddl, const double* rangees);
  int Nombre() const { return static_cast<int>(debuts.size()) - 1; }
  int Nombre_ddl(int e) const {
    return debuts[static_cast<std::size_t>(e) + 1].ddl - debuts[static_cast<std::size_t>(e)].ddl;
  }
  const int32_t* Ddl(int e) const { return ddl.data() + debuts[static_cast<std::size_t>(e)].ddl; }
  // Term (j, i), j <= i, of element e at i (i + 1) / 2 + j.
  const double* Termes(int e) const { return termes.data() + debuts[static_cast<std::size_t>(e)].terme; }
  // Memory ran short in Ajouter: the assembly reports it.
  bool Incomplet() const { return incomplet; }

 private:
  struct TDebut {
    int32_t ddl;
    int64_t terme;
  };
  std::vector<TDebut> debuts{TDebut{0, 0}};
  std::vector<int32_t> ddl;
  std::vector<double> termes;
  bool incomplet = false;
};
