#pragma once
// The names of kelmsolid's result files beside the model's file: the runs
// write them and the windows read them back, so both build each name here.
// Names resolve without regard to case, as every file name does.

#include <cstdint>
#include <string>

enum class TResultat_plan : std::uint8_t {
  elasticite,  // ".E" and the study's number
  modes_elasticite,  // ".ed"
  masses_elasticite,  // ".eam"
  plaque,  // ".p" and the study's number
  modes_plaque,  // ".pd"
  masses_plaque,  // ".pam"
  thermique,  // ".et"
  transitoire,  // ".ett"
  section,  // ".es"
};

// The file of kind "genre" for the model named "modele" (without its
// extension); "etude" counts for the two static kinds only.
inline std::string Nom_resultat_plan(const std::string& modele, TResultat_plan genre, std::int32_t etude = 0) {
  switch (genre) {
    case TResultat_plan::elasticite: return modele + ".E" + std::to_string(etude);
    case TResultat_plan::modes_elasticite: return modele + ".ed";
    case TResultat_plan::masses_elasticite: return modele + ".eam";
    case TResultat_plan::plaque: return modele + ".p" + std::to_string(etude);
    case TResultat_plan::modes_plaque: return modele + ".pd";
    case TResultat_plan::masses_plaque: return modele + ".pam";
    case TResultat_plan::thermique: return modele + ".et";
    case TResultat_plan::transitoire: return modele + ".ett";
    case TResultat_plan::section: return modele + ".es";
  }
  return modele;
}
