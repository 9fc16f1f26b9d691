// The solver state of a calculation and its operations: numbering, skyline
// addresses and blocks, global matrices, scratch vectors, spectral shift and
// the eigen solvers, the calculation log and the error flag. The
// calculation window derives from it and supplies the TSortie_calcul.
#pragma once

#include "foundation/types_calcul.h"
#include "numerics/blocs_profil.h"
#include "numerics/fichiers_travail.h"
#include "numerics/journal_calcul.h"
#include "numerics/matrice_profil.h"
#include "numerics/sortie_calcul.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// What the eigen solvers read of an eigenvalue analysis's parameters.
struct TParametres_valeurs_propres {
  int nature = 15;  // 15 eigenmodes, 14 buckling, 17 a further frequency kind
  int nombre = 1;
  double precision = 0.01;
  double decalage = 0.0;  // spectral shift, hertz
};

class TSolveur_calcul {
 public:
  static constexpr int nombre_valeurs_propres = 50;
  static constexpr double pivot_minimal = 1e-10;

  // prefixe_travail: data folder + "$" + program letter + "C"; taille_bloc:
  // the block-size setting (100 to 200,000 terms).
  TSolveur_calcul(TSortie_calcul& sortie, std::string nom_donnees, std::string prefixe_travail,
                  int32_t taille_bloc = 12000);
  virtual ~TSolveur_calcul();
  TSolveur_calcul(const TSolveur_calcul&) = delete;
  TSolveur_calcul& operator=(const TSolveur_calcul&) = delete;

  bool Demarrer(const std::string& lettre, bool ecrire_log);
  // False, with the error said and the run marked failed, when the scratch
  // files' folder refuses a new file.
  bool Dossier_travail_inscriptible();
  void Erreur(const std::string& texte);
  void Memoire_insuffisante();
  // Log footer, owned objects freed, work files erased. Runs once; the
  // window calls it before its own destruction, the destructor otherwise.
  void Terminer();
  // The matrices, vector files and blocks freed (their files erased), so a
  // new system can be set up in the same calculation.
  void Liberer_objets();

  // Numbering and skyline.
  void Initialiser_equations(int32_t n);
  // Equation number of dof i (1..n); a dof outside them reads and writes a
  // spare slot, never beyond the list.
  int32_t& Equation(int32_t i) {
    if (numerotation == nullptr || i < 1 || i > n) return hors_limite = 0;
    return numerotation->Valeur(i);
  }
  static constexpr int32_t ddl_maximal = 999999;
  void Definir_groupes(int32_t ddl_par_noeud, int32_t N1);
  // valeurs: the imposed value of each equation (index equation - 1). The
  // scratch file holds n terms: those past the list given are zero.
  void Definir_second_groupe(int32_t N2, std::span<const double> valeurs);
  // hauteurs: h(1..N), the terms stored above the diagonal of each column.
  void Adresses_diagonales(const int32_t* hauteurs);
  void Decouper_en_blocs();
  TMatrice_globale* Creer_matrice(int numero);

  // Scratch vectors of n terms: file numero with an index appended.
  void Ecrire_vecteur_temporaire(int numero, int indice, const double* vecteur);
  void Lire_vecteur_temporaire(int numero, int indice, double* vecteur);
  std::string Nom_vecteur_temporaire(int numero, int indice) const;
  void Copier_vecteur(const double* source, double* destination) const;

  // top(j) and the buffer base of each column (1-based, slot 0 unused):
  // the term of row r of column j is term base(j) + r of its block's buffer
  // counted from 0.
  std::vector<int32_t> Premiers_blocs() const;
  std::vector<int64_t> Blocs_des_colonnes() const;
  // Node and local dof of an equation (0, 0 when not found).
  void Noeud_de_l_equation(int32_t equation, int32_t& noeud, int32_t& ddl) const;

  // Eigen solvers.
  void Decaler_spectre(double s);
  void Sous_espace(const TParametres_valeurs_propres& parametres);
  void Iteration_inverse(TMatrice_globale* K, TMatrice_globale* M, const TParametres_valeurs_propres& parametres);

  // A vector file owned by the calculation, erased with it.
  TFichier_vecteurs* Creer_fichier_vecteurs(int numero, int m);

  TSortie_calcul& Sortie() { return sortie; }
  std::string Message(int numero) { return sortie.Message(numero); }
  // Log line, written only while the log is open.
  void Log(const std::string& texte) { journal.Ecrire_ligne(Couper_texte_80(texte)); }
  static std::string Couper_texte_80(const std::string& texte);

  // Fields read and filled by the drivers and the matrices.
  int64_t capacite_bloc = 0;
  int32_t nombre_equations = 0;
  int32_t ddl_par_noeud = 0;
  uint32_t debut = 0;
  std::string nom_donnees;
  std::string prefixe_travail;
  int32_t taille_bloc;
  std::unique_ptr<TBlocs> blocs;
  int32_t n = 0;
  int32_t N1 = 0;
  int32_t N2 = 0;
  std::unique_ptr<TEntiers> numerotation;  // equation of dof i, from 1
  std::vector<int64_t> adresses;  // D(j) at index j, j = 1..n + 1
  TMatrice_globale* rigidite = nullptr;
  TMatrice_globale* seconde_matrice = nullptr;
  TFichier_vecteurs* fichier_modes = nullptr;
  TFichier_vecteurs* second_fichier = nullptr;
  double valeurs_propres[nombre_valeurs_propres + 1] = {};  // 1..50
  // Where the last subspace run's time went, in seconds: products by the
  // second matrix, solutions by the factor, the reduced problem (its
  // projections and Jacobi), the new vectors, and the iteration and mode
  // files.
  struct TTemps_sous_espace {
    int iterations = 0;
    double total = 0, produits = 0, solutions = 0, reduit = 0, combinaisons = 0, fichiers = 0;
  };
  TTemps_sous_espace temps_sous_espace;
  TJournal_calcul journal;
  bool erreur = false;
  // Smallest pivot of the last factorisation: pivot_1 its node, pivot_2
  // its local dof.
  TInformation_calcul statistiques;
  // Terms the factorisation reduces at once at least, per reducing thread,
  // in runs of whole blocks (the largest block-size setting): fewer copies
  // of blocks, and fewer ends of runs where threads wait.
  int64_t tranche_minimale = 200000;
  // Terms times vectors of a whole pass of the solutions and products by
  // blocks that make one more thread worth starting.
  int64_t termes_par_fil = 400000;
  // The subspace iteration keeps its vectors in memory when they fit; false
  // keeps them on disk only.
  bool vecteurs_en_memoire = true;

 protected:
  TSortie_calcul& sortie;

 private:
  friend class TMatrice_globale;
  void Liberer_matrice(TMatrice_globale* matrice);
  void Liberer_fichier(TFichier_vecteurs* fichier);
  // The mode file of p vectors in place of any earlier one, or null once
  // message 242 is given.
  TFichier_vecteurs* Ouvrir_fichier_modes(int p);

  std::vector<std::unique_ptr<TMatrice_globale>> matrices;
  std::vector<std::unique_ptr<TFichier_vecteurs>> fichiers;
  bool termine = false;
  int32_t hors_limite = 0;
  bool log_ecrit = false;  // the log was asked for and opened
};
