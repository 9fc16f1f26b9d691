// One reader's entry for fuzzing. Built with KELM_FUZZ, each target file is a
// libFuzzer program of its own; otherwise the targets register by name and
// the replay test runs every stored input through the same entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace kelm_fuzz {

using Entree = int (*)(const std::uint8_t* donnees, std::size_t taille);

std::map<std::string, Entree>& Cibles();
inline bool Enregistrer(const char* nom, Entree entree) {
  Cibles()[nom] = entree;
  return true;
}

// Readers that show their errors, write scratch files or fetch texts need
// what a program has: the layer's application with every box answered (and
// forgotten) at once, an installation whose folders are a private scratch
// folder of the process, the message catalogue and the unit settings (the
// defaults). Made once.
void Preparer_programme();
// Clears the record of the boxes answered, so that a long run stays bounded.
void Oublier_boites();

// A scratch file of this process holding the input, for readers that take a
// file name; the same name each call, so a run does not litter.
std::string Fichier_entree(const char* nom, const std::uint8_t* donnees, std::size_t taille);

// The whole content of a file, empty when it cannot be read.
std::string Contenu_fichier(const std::string& chemin);

// An input that holds a model and one of its result files, the model first,
// the line "@@@@" between them: the two texts, false without that line.
bool Modele_et_resultats(const std::uint8_t* donnees, std::size_t taille, std::string& modele, std::string& resultats);

}  // namespace kelm_fuzz

#ifdef KELM_FUZZ
#define KELM_CIBLE_FUZZ(nom) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
#else
#define KELM_CIBLE_FUZZ(nom)                                                                  \
  static int Cible_##nom(const std::uint8_t* donnees, std::size_t taille);                    \
  [[maybe_unused]] static const bool cible_##nom = kelm_fuzz::Enregistrer(#nom, Cible_##nom); \
  static int Cible_##nom(const std::uint8_t* donnees, std::size_t taille)
#endif
