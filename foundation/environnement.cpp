// Start-up and shut-down of the global objects.

#include "foundation/environnement.h"

#include "foundation/imprimante.h"
#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"

// Builds the global objects in sequence and stops at the first failure, leaving what was already
// made for Terminer_environnement to free. All pointers are cleared first, so that the shut-down
// can delete each one after a partial start. Units and calculation settings are read only once the
// installation has been initialised.
bool Initialiser_environnement(std::int64_t taille_sonde) {
  Installation = nullptr;
  Outils_graphiques = nullptr;
  Imprimante = nullptr;
  Unites = nullptr;
  Parametres_calcul = nullptr;

  Qualite_logiciel = new TQualite_logiciel;

  {
    // The inner block ends the probe's life before the lasting objects are allocated.
    TBloc_memoire sonde(taille_sonde);
    if (!sonde.donnees) {
      Message_erreur(Cp1252("Mémoire physique disponible insuffisante"));
      return false;
    }
  }

  Installation = new TInstallation;
  if (!Installation->Initialiser()) return false;

  Outils_graphiques = new TOutils_graphiques;
  Outils_graphiques->Creer_outils();

  Imprimante = new TImprimante;

  Unites = new TUnites(Section_unites(Lettre_programme));
  Unites->Lire();

  Parametres_calcul = new TParametres_calcul;
  Parametres_calcul->Lire();

  Erreur_globale = false;
  Graine_aleatoire = 58236726u;
  return true;
}

void Terminer_environnement() {
  // Deleting a null pointer does nothing, so globals never reached by the start-up need no test.
  delete Parametres_calcul;
  Parametres_calcul = nullptr;
  delete Unites;
  Unites = nullptr;
  delete Outils_graphiques;
  Outils_graphiques = nullptr;
  delete Imprimante;
  Imprimante = nullptr;
  delete Installation;
  Installation = nullptr;
  // Last: its destructor reports the objects still alive.
  delete Qualite_logiciel;
  Qualite_logiciel = nullptr;
  Liberer_reliquats_de_la_couche();
}
