#pragma once
// The search for the lightest section of the whole beam that keeps the
// largest deflection, rotation and fibre stress within limits: one
// dimension of a solid circle or square found by bisection, or every profile
// of a catalogue family tried in file order. The optimisation window shows
// and drives it.

#include "foundation/listes.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

class TPoutre_droite;
class TSection;

namespace famille_section {
constexpr std::int32_t cercle = 630;
constexpr std::int32_t carre = 632;
constexpr std::int32_t catalogue = 636;
}  // namespace famille_section

// One 288-byte record of a family's work file, as the search reads it.
struct TProfil_catalogue {
  double inertie_cm4 = 0;
  double aire_cm2 = 0;
  double module_cm3 = 0;
  double v_inf_cm = 0;
  double v_sup_cm = 0;
  std::string designation;
};

// The next record of a family's work file; false at its end.
bool Lire_profil_catalogue(std::FILE* f, TProfil_catalogue& profil);

class TRecherche_section : public Classkelm {
 public:
  static constexpr std::int32_t taille_enregistrement = 288;

  TPoutre_droite& poutre;
  bool resultat = false;
  // The family's record file; empty for a parametric family.
  std::string fichier_catalogue;
  std::string nom_famille;
  std::int32_t nombre_essais = 0;
  std::int32_t famille = famille_section::cercle;
  double v_adm = 1;
  double rot_adm;
  double sigma_lim;
  // Trial count, designation (or the failure text), deflection, rotation,
  // stress.
  std::array<std::string, 5> textes;
  // Called after every trial, so that a window can show the count.
  std::function<void()> apres_essai;

  explicit TRecherche_section(TPoutre_droite& poutre);

  void Effacer();
  bool Evaluer(double& v, double& rot, double& sigma);
  void Fixer_dimension(double d);
  // Replaces the beam's sections by the working section over the whole beam,
  // then runs the search of the family; false when nothing fits.
  bool Optimiser();
  bool Recherche_parametrique();
  bool Recherche_catalogue();
  void Afficher_criteres(double sigma, double rot, double v);
  TSection* Section_travail() const;

 private:
  // One bisection on a criterion (0 stress, 1 deflection, 2 rotation) over
  // the bracket [0.001, 1] m, ending on the end that meets the limit, tried
  // again; false on a failed solve or when neither end meets it.
  bool Bissection(std::int32_t critere, double& v, double& rot, double& sigma);
  void Charger(const TProfil_catalogue& profil);
};
