// Transient temperature store.

#include "plane/engine/fichier_thermique.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "kernel/chemins.h"

#include <algorithm>
#include <cstring>

namespace {

// Keeps temperatures and fluxes in a temporary binary file, step after step, with one record of
// three 8-byte doubles per node. Positionner opens the file at the start of a step, and Ecrire or
// Lire then move through its nodes in order. Lire_historique instead follows one node through the
// steps, and closes the file when done, so sequential access must start again with Positionner.
constexpr long taille_enregistrement = 24;

}  // namespace

TFichier_thermique::~TFichier_thermique() {
  // Closed before removal, since Windows does not normally delete a file that is still open.
  Fermer();
  std::remove(Nom_fichier().c_str());
}

std::string TFichier_thermique::Nom_fichier() { return Nom_fichier_temporaire(numero_fichier); }

bool TFichier_thermique::Ouvrir() {
  Fermer();
  const std::string nom = Nom_fichier();
  // This mode keeps the existing contents but fails when the file does not exist, which leads to
  // the creation below.
  fichier = kelm_plateforme::Ouvrir_flux(nom, "r+b");
  if (fichier == nullptr) {
    // A missing store is made empty, never through a link left in its place.
    std::FILE* cree = Creer_flux_exclusif(nom);
    if (cree != nullptr) std::fclose(cree);
    fichier = kelm_plateforme::Ouvrir_flux(nom, "r+b");
  }
  return fichier != nullptr;
}

void TFichier_thermique::Fermer() {
  if (fichier != nullptr) std::fclose(fichier);
  fichier = nullptr;
}

bool TFichier_thermique::Positionner(std::int32_t k) {
  if (!Ouvrir()) return false;
  // Steps count from 0: with 100 nodes, step 2 starts at byte 4800. The product is formed in 64
  // bits so that long histories do not overflow.
  const long long position = static_cast<long long>(k) * Noeuds * taille_enregistrement;
  return fseeko(fichier, static_cast<off_t>(position), SEEK_SET) == 0;
}

bool TFichier_thermique::Ecrire(const Enregistrement& r) {
  if (fichier == nullptr) return false;
  const double v[3] = {r.T, r.qx, r.qy};
  return std::fwrite(v, sizeof v, 1, fichier) == 1;
}

bool TFichier_thermique::Lire(Enregistrement& r) {
  double v[3] = {0, 0, 0};
  const bool lu = fichier != nullptr && std::fread(v, sizeof v, 1, fichier) == 1;
  r.T = v[0], r.qx = v[1], r.qy = v[2];
  return lu;
}

void TFichier_thermique::Lire_historique(std::int32_t noeud, double (&T)[historique_maximal],
                                         double (&qx)[historique_maximal], double (&qy)[historique_maximal]) {
  std::fill(std::begin(T), std::end(T), 0.0);
  std::fill(std::begin(qx), std::end(qx), 0.0);
  std::fill(std::begin(qy), std::end(qy), 0.0);
  if (!Ouvrir()) return;
  if (Dernier_pas < 0 || noeud < 1 || noeud > Noeuds) {
    Fermer();
    return;
  }
  // Steps beyond the arrays' capacity are ignored.
  const std::int32_t dernier = std::min(Dernier_pas, historique_maximal - 1);
  for (std::int32_t k = 0; k <= dernier; ++k) {
    // Node numbers start at 1: with 100 nodes, node 5 at step 2 is read at (200 + 4) * 24 = 4896.
    const long long position = (static_cast<long long>(k) * Noeuds + noeud - 1) * taille_enregistrement;
    Enregistrement r;
    // At the first unreadable step the loop ends, and the remaining entries keep their zeros.
    if (fseeko(fichier, static_cast<off_t>(position), SEEK_SET) != 0 || !Lire(r)) break;
    T[k] = r.T, qx[k] = r.qx, qy[k] = r.qy;
  }
  Fermer();
}
