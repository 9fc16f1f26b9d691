#pragma once
// The calculation of a profile family: a ".SEC" family file (shape code and
// one row of dimensions per size, with optional reference second moments)
// becomes the ".pro" sheet that the profiles library reads. The contour
// integration gives area, moments, fibre distances, perimeter and betas; the
// torsion, shear, warping and plastic constants come from a section analysis
// that the caller plugs in (without one they are written as 0): the model
// lies below the analysis, so the program that links both supplies it.

#include "model/sections/profiles_standard.h"
#include "model/sections/section_droite.h"

#include "foundation/listes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TLigne_fichier_texte;

// What the section analysis gives for one size, in SI units.
struct TResultats_analyse_section {
  double y_cisaillement = 0;
  double z_cisaillement = 0;
  double torsion = 0;
  double facteur_cisaillement_y = 0;
  double facteur_cisaillement_z = 0;
  double gauchissement = 0;
  double beta_w = 0;
  double module_plastique_y = 0;
  double module_plastique_z = 0;
  std::int32_t noeuds = 0;
  std::int32_t elements = 0;
};

// Runs the analysis of the section of shape code and dimensions (metres),
// whose full section is given; false when it fails.
using TAnalyse_profile =
    std::function<bool(std::int32_t code, const Dimensions_forme& dimensions, const TSection_droite& complete,
                       std::int32_t nombre_elements, TResultats_analyse_section& resultats)>;

// One computed size: its mesh counts and the errors of its second moments
// (TCalcul_section is the section analysis's own class, in the same program).
class TCalcul_taille_section : public Classkelm {
 public:
  std::int32_t noeuds = 0;
  std::int32_t elements = 0;
  float erreur_izz = 0;
  float erreur_iyy = 0;
};

class TCalculs_section : public TObjets {
 public:
  bool comparer = false;
  bool reference_iyy = false;
  bool reference_izz = false;

  TCalculs_section() : TObjets(20, 1000000, 20) {}
  TCalcul_taille_section* Calcul(std::int32_t i) const { return static_cast<TCalcul_taille_section*>(Element(i)); }
  // The largest absolute error (kind 2: Iyy, otherwise Izz) and the first
  // size, from 1, where it occurs; 0 and 0 when every error is 0.
  void Erreur_maximale(std::int32_t genre, std::int32_t& indice, double& valeur) const;
};

struct TOptions_fiche {
  // Heading line 4 of the sheet.
  std::string titre;
  // The date and elapsed time written in the sheet; the current ones when
  // empty or negative (a fixed pair makes the sheet reproducible).
  std::string date;
  std::int64_t duree_ms = -1;
  TAnalyse_profile analyse;
  // Show failures in a warning box; otherwise they are only returned.
  bool avertir = true;
};

std::string Texte_reel_adapte(std::int32_t largeur, std::int32_t decimales, double valeur);
// The designation made from the dimensions (mm) when a row gives none.
std::string Designation_profile(std::int32_t code, const Dimensions_forme& mm);

// Computes one data row of a family of shape code into its record. False,
// with the reason in erreur, when the row is malformed or the section fails.
bool Calculer_taille_profile(const TLigne_fichier_texte& ligne, std::int32_t code, const TCalculs_section& calculs,
                             std::int32_t nombre_elements, const TAnalyse_profile& analyse, TSection_profile& profile,
                             TCalcul_taille_section& calcul, std::string& erreur);

// The family file chemin (".SEC") computed into the sheet beside it (".pro").
// The number of sizes handled; the sheet is written only when every row
// succeeded, and erreur then stays empty.
std::int32_t Calculer_famille_profiles(const std::string& chemin, const TOptions_fiche& options, std::string& erreur);

// The sheet text for a family of computed sizes.
struct TEntete_fiche {
  std::string reference;
  std::string nom;
  std::int32_t code = 0;
  std::int32_t nombre_dimensions = 0;
};
bool Ecrire_fiche_profiles(const std::string& chemin, const TEntete_fiche& entete, const TCalculs_section& calculs,
                           const std::vector<TSection_profile>& profiles, const TOptions_fiche& options,
                           std::uint32_t debut_ms);

// Every family of the index "profiles.bib" of dossier (ending with a
// separator) whose ".SEC" file exists; the total of sizes handled. The
// first failure, if any, in erreur.
std::int32_t Calculer_bibliotheque_profiles(const std::string& dossier, const TOptions_fiche& options,
                                            std::string& erreur);
