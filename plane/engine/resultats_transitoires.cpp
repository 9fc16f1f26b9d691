// A step of the transient temperature store read into the nodal results.

#include "plane/engine/fichier_thermique.h"
#include "plane/engine/resultats_nodaux.h"

bool TFichier_resultats::Lire_pas_transitoire(TFichier_thermique& T, std::int32_t k) {
  if (!Creer()) return false;
  // Steps are placed by the store's own node count.
  if (T.Noeuds != Nombre_noeuds || k < 0 || !T.Positionner(k)) {
    T.Fermer();
    Fermer();
    return false;
  }
  bool bon = true;
  for (std::int32_t i = 1; bon && i <= Nombre_noeuds; ++i) {
    TFichier_thermique::Enregistrement e;
    TResultat_nodal::Enregistrement r{};
    bon = T.Lire(e);
    r[0] = e.T, r[1] = e.qx, r[2] = e.qy;
    bon = bon && Ajouter(r);
  }
  T.Fermer();
  if (!bon) Creer();
  Fermer();
  return bon;
}
