// Resizing of a memory block; a failure is reported in an error box.

#include "foundation/listes.h"
#include "foundation/textes.h"

#include <cstdlib>
#include <cstring>

void TBloc_memoire::Redimensionner(std::int64_t n) {
  if (n == taille) return;
  if (n < 1) {
    std::free(donnees);
    donnees = nullptr;
    taille = 0;
    return;
  }
  auto* nouveau = static_cast<unsigned char*>(std::realloc(donnees, static_cast<std::size_t>(n)));
  if (!nouveau) {
    // The old block is kept and freed with the object; its size is lost to
    // callers, as for a failed allocation.
    std::free(donnees);
    donnees = nullptr;
    taille = 0;
    Message_erreur(Nom_classe());
    return;
  }
  if (n > taille) std::memset(nouveau + taille, 0, static_cast<std::size_t>(n - taille));
  donnees = nouveau;
  taille = n;
}
