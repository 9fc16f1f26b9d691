#pragma once
// The names of kelmframe's result files beside the model's file: the
// calculation writes them and the windows read them back, so both build
// each name here.

#include <cstdint>
#include <string>

enum class TResultat_ossature : std::uint8_t {
  statique,  // ".o" and the study's number
  modes,  // ".od"
  masses_modales,  // ".oam"
  flambement,  // ".f" and the number of the study whose forces it took
};

// The file of kind "genre" for the model named "modele" (without its
// extension); "etude" counts for the static and buckling kinds only.
inline std::string Nom_resultat_ossature(const std::string& modele, TResultat_ossature genre, std::int32_t etude = 0) {
  switch (genre) {
    case TResultat_ossature::statique: return modele + ".o" + std::to_string(etude);
    case TResultat_ossature::modes: return modele + ".od";
    case TResultat_ossature::masses_modales: return modele + ".oam";
    case TResultat_ossature::flambement: return modele + ".f" + std::to_string(etude);
  }
  return modele;
}
