// A square plane-stress plate with a central hole for the benchmarks: a
// quarter with its two symmetry lines, n_rayon x n_angle QUA8 (35 x 400 give
// about 85,700 equations, 27 x 325 about 54,000), under a tension of 1 MPa
// on one side. The same mesh, supports and load are written for CalculiX
// (CPS8R), so that both programs solve one model.
#pragma once

#include "foundation/installation.h"
#include "model/structure/liaisons.h"
#include "numerics/sortie_calcul.h"
#include "plane/engine/structure_plane.h"
#include "test/outils_exterieurs.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Our time against CalculiX's on this plate: at most these ratios.
constexpr double aim_statique_ccx = 0.3, aim_modes_ccx = 0.5;

// The calculation's output thrown away; errors on stderr.
class TSortie_banc : public TSortie_calcul {
 public:
  std::string Message(int numero) override;
  void Nouvelle_ligne() override {}
  void Ecrire_ligne(int, const std::string&) override {}
  void Ecrire_texte(int, const std::string&) override {}
  void Boite_erreur(const std::string& t, const std::string&) override;
  void Message_erreur(const std::string& t) override;
  bool Place_donnees(int64_t) override { return true; }
  double Aleatoire() override { return Tirage_aleatoire(etat); }
  uint32_t etat = 1;
};

struct TPlaque_trouee {
  TStructure_plane s;
  std::unique_ptr<TLiaisons> liaisons;
  // Lattice (I, J) to node: I radial, 0 .. 2 n_rayon from the hole; J round
  // it, 0 .. 2 n_angle from the x axis.
  std::map<std::pair<int, int>, std::int32_t> index;
  int n_rayon = 0, n_angle = 0;
  // Scratch folder of the model, its runs and CalculiX's files, removed
  // with the plate.
  std::filesystem::path dossier;
  TInstallation installation;
  ~TPlaque_trouee();
  // The runs' files without their extension (".E1", ".ed").
  std::string Nom() const { return (dossier / "plaque").string(); }
};

// The plate, its supports, its load case (saved) and ten modes asked for;
// the installation points at the plate's folder.
std::unique_ptr<TPlaque_trouee> Construire_plaque_trouee(int n_rayon, int n_angle);

// The static run (to the written ".E1") or the modal one (to ".ed") from
// the built model; false when it failed. equations: the free ones.
bool Calculer_plaque(TPlaque_trouee& p, bool modal, std::int32_t* equations = nullptr);

// CalculiX's input of the same model: *STATIC under the same nodal forces
// or *FREQUENCY 10. imprimes: nodes whose displacements go to the ".dat".
void Ecrire_ccx(const TPlaque_trouee& p, const std::string& chemin, bool frequences,
                const std::vector<std::int32_t>& imprimes = {});

// CalculiX on base + ".inp", on fils threads (OpenMP and its own counts
// for the stiffness and the results), its equation solver on fils_solveur
// (fils when 0).
kelm_plateforme::outils::Resultat_outil Lancer_ccx(const std::string& base, int fils, int fils_solveur = 0);

inline double Secondes_depuis(std::chrono::steady_clock::time_point debut) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}
