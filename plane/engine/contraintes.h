#pragma once
// Nodal stresses: the principal-stress and Von Mises formulas, the per-node
// store of summed element stresses, and the smoothing that turns the element
// stresses met at each node into one principal state per node.

#include "foundation/classkelm.h"

#include <cstdint>
#include <string>
#include <vector>

class TStructure_plane;

// In: (s11, s22, s12); out: (s1, s2, theta), theta the angle of the major
// direction from the first axis, in [0, pi).
void Contraintes_principales(double& a, double& b, double& c);
double Contrainte_Von_Mises(double s1, double s2, double s3);

class TContraintes : public Classkelm {
 public:
  static constexpr std::int32_t numero_fichier = 17;
  static constexpr std::int32_t genre_plaque = 4;
  using Enregistrement = double[10];

  std::uint8_t Genre = 0;

  explicit TContraintes(std::uint8_t genre);
  ~TContraintes() override;
  TContraintes(const TContraintes&) = delete;
  TContraintes& operator=(const TContraintes&) = delete;

  // Loads the file's records into memory, an empty store when it is missing.
  bool Creer_fichier();
  // n zero records.
  bool Initialiser(std::int32_t n);
  // Record i, from 1; outside the store a read gives zeros, a write nothing.
  void Lire(std::int32_t i, Enregistrement& valeurs);
  void Ecrire(std::int32_t i, const Enregistrement& valeurs);
  void Ajouter_element(std::int32_t i, const double* valeurs);
  // Writes the records to the file and releases them; false on a write error.
  bool Fermer();
  std::int32_t Nombre() const { return static_cast<std::int32_t>(enregistrements.size() / 10); }
  std::string Nom_fichier() const;

 private:
  std::vector<double> enregistrements;
  bool ouvert = false;
  bool modifie = false;
};

// Smooths one study: elements built on the dof-ordered displacements
// (u[2N - 2], u[2N - 1] of node N), their nodal stresses with the nodal
// temperature changes T (or nullptr) summed into the store, then per node
// the mean state, principal stresses and Von Mises spread. n_noeuds counts
// every node the elements name. Returns 0, or the element's error message
// number (texte names it).
std::int32_t Lisser_contraintes(const TStructure_plane& structure, const double* u, const double* T,
                                std::int32_t n_noeuds, TContraintes& store, std::string& texte);
