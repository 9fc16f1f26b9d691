#pragma once
// The transient temperature store: scratch file 61 of fixed 24-byte
// records (T, qx, qy), a step's records in node order, the steps one after
// the other from step 0. The results store reads a step from it and the
// time-response window the history of a node.

#include <cstdint>
#include <cstdio>
#include <string>

class TFichier_thermique {
 public:
  static constexpr std::int32_t numero_fichier = 61;
  static constexpr std::int32_t historique_maximal = 200;

  struct Enregistrement {
    double T = 0, qx = 0, qy = 0;
  };

  std::int32_t Noeuds = 0;
  std::int32_t Dernier_pas = 0;

  TFichier_thermique() = default;
  TFichier_thermique(const TFichier_thermique&) = delete;
  TFichier_thermique& operator=(const TFichier_thermique&) = delete;
  // Erases the file.
  ~TFichier_thermique();

  static std::string Nom_fichier();
  // For reading and writing, created empty when missing.
  bool Ouvrir();
  void Fermer();
  bool Ouvert() const { return fichier != nullptr; }
  // Opens and places the file at the first record of step k.
  bool Positionner(std::int32_t k);
  bool Ecrire(const Enregistrement& r);
  bool Lire(Enregistrement& r);
  // The first 200 steps of a node (1-based), zeros past the last step or
  // when the file cannot be opened; the file is closed afterwards.
  void Lire_historique(std::int32_t noeud, double (&T)[historique_maximal], double (&qx)[historique_maximal],
                       double (&qy)[historique_maximal]);

 private:
  std::FILE* fichier = nullptr;
};
