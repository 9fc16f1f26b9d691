// What the solvers need from the window that runs them: message texts,
// progress lines, error boxes, the disk-space check and the program's
// random generator. The calculation window implements it; tests use a fake.
#pragma once

#include <cstdint>
#include <string>

class TSortie_calcul {
 public:
  virtual ~TSortie_calcul() = default;

  // Text of catalogue message n (at most 80 characters).
  virtual std::string Message(int numero) = 0;

  // Text window: advance one line; start a new line and write at a column;
  // write at a column of the current line. Columns count from 1.
  virtual void Nouvelle_ligne() = 0;
  virtual void Ecrire_ligne(int colonne, const std::string& texte) = 0;
  virtual void Ecrire_texte(int colonne, const std::string& texte) = 0;

  // Error box owned by the calculation window (MB_ICONHAND), and the
  // ownerless error box of the library.
  virtual void Boite_erreur(const std::string& texte, const std::string& titre) = 0;
  virtual void Message_erreur(const std::string& texte) = 0;

  // True when the data drive has room for octets more bytes; otherwise the
  // installation has already said so.
  virtual bool Place_donnees(int64_t octets) = 0;

  // Next value in [0, 1) of the program-wide random generator.
  virtual double Aleatoire() = 0;
};

// One step of the program's recurrence: x := x * 134775813 + 1 mod 2^32.
inline double Tirage_aleatoire(uint32_t& etat) {
  etat = etat * 134775813u + 1u;
  return etat / 4294967296.0;
}
