// Calculation work files: numbered files of 8-byte reals in the data
// folder, named prefix + number + "$". The block file of a global matrix and
// the files of equal-length vectors derive from the numbered file.
#pragma once

#include "foundation/classkelm.h"

#include <cstdint>
#include <string>

class TBlocs;
class TSortie_calcul;

// prefixe + numero in decimal + "$".
std::string Nom_fichier_travail(const std::string& prefixe, int numero);

// Erases every file whose name begins with the prefix, without regard to
// ASCII case (the prefix's folder part names the folder).
void Effacer_fichiers_travail(const std::string& prefixe);

// Creates an empty file exclusively (never through a link left there),
// erasing any file of that name first; -1 on failure.
int Creer_fichier_exclusif(const std::string& nom);

class TFichier_temporaire : public Classkelm {
 public:
  TFichier_temporaire(int numero, std::string prefixe, TSortie_calcul* sortie);
  TFichier_temporaire(const TFichier_temporaire&) = delete;
  TFichier_temporaire& operator=(const TFichier_temporaire&) = delete;
  // Closes and erases the file when numero is not 0.
  ~TFichier_temporaire() override;

  bool Ouvrir();
  void Fermer();
  bool Ouvert() const { return ouvert; }
  int Numero() const { return numero; }
  std::string Nom() const { return Nom_fichier_travail(prefixe, numero); }

 protected:
  // Creates the file at its full size after the disk-space check; numero := 0
  // on failure.
  bool Creer_a_la_taille(int64_t octets);
  // Moves nombre records at record position; opens and closes around the
  // move when the file was closed. False on an I/O error.
  bool Transferer_enregistrements(bool ecrire, int64_t position, int64_t nombre, double* tampon);

  int numero;
  int taille_enregistrement = 8;
  std::string prefixe;
  TSortie_calcul* sortie;
  int descripteur = -1;
  bool ouvert = false;
};

class TFichier_blocs : public TFichier_temporaire {
 public:
  TFichier_blocs(int numero, int nb, int64_t cap, int64_t N, std::string prefixe, TSortie_calcul* sortie);
  void Definir_blocs(const TBlocs* liste) { blocs = liste; }
  bool Preallouer();
  // Area 0 is the N diagonal terms, area i >= 1 the terms of block i.
  bool Transferer(bool ecrire, int i, double* tampon);
  bool Ecrire(int i, const double* tampon) { return Transferer(true, i, const_cast<double*>(tampon)); }
  bool Lire(int i, double* tampon) { return Transferer(false, i, tampon); }
  int64_t Taille() const;  // bytes

  int nb;
  int64_t cap;
  int64_t N;

 private:
  const TBlocs* blocs = nullptr;
};

class TFichier_vecteurs : public TFichier_temporaire {
 public:
  TFichier_vecteurs(int numero, int m, int64_t L, std::string prefixe, TSortie_calcul* sortie);
  int64_t Taille() const { return (static_cast<int64_t>(m) + 1) * L * 8; }
  bool Preallouer() { return Creer_a_la_taille(Taille()); }
  // Vector i, 0 <= i <= m, of L terms.
  bool Transferer(bool ecrire, int i, double* tampon) {
    return Transferer_enregistrements(ecrire, static_cast<int64_t>(i) * L, L, tampon);
  }
  bool Ecrire(int i, const double* tampon) { return Transferer(true, i, const_cast<double*>(tampon)); }
  bool Lire(int i, double* tampon) { return Transferer(false, i, tampon); }

  int m;
  int64_t L;
};
