// Binary files of a list of reals: the whole block, little-endian doubles.

#include "foundation/listes.h"

#include "foundation/ligne_fichier_texte.h"
#include "kernel/chemins.h"

#include <bit>
#include <cstdio>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "blocks are written as they lie");

// These are scratch files of the analyses: created exclusively.
bool TReels::Ecrire_fichier(const std::string& nom) const {
  std::FILE* f = Creer_flux_exclusif(nom);
  if (!f) return false;
  const std::size_t n = static_cast<std::size_t>(capacite);
  const bool ecrit = std::fwrite(donnees.data(), sizeof(double), n, f) == n;
  return std::fclose(f) == 0 && ecrit;
}

bool TReels::Lire_fichier(const std::string& nom) {
  std::FILE* f = kelm_plateforme::Ouvrir_flux(nom, "rb");
  if (!f) return false;
  const std::size_t n = static_cast<std::size_t>(capacite);
  const std::size_t lus = std::fread(donnees.data(), sizeof(double), n, f);
  std::fclose(f);
  // A file shorter than the block leaves the rest at zero and reads as a
  // failure, so that no stale values pass for data.
  if (lus < n) std::memset(donnees.data() + lus, 0, (n - lus) * sizeof(double));
  return lus == n;
}
