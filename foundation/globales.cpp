// The global objects of the run, null while they do not exist. They are
// defined apart from their classes so that using one links nothing else.

#include "foundation/installation.h"
#include "foundation/programme.h"
#include "foundation/unites.h"
#include "foundation/types_calcul.h"

char Lettre_programme = 'O';
bool Erreur_globale = false;
std::uint32_t Graine_aleatoire = 0;
TInstallation* Installation = nullptr;
TUnites* Unites = nullptr;
TParametres_calcul* Parametres_calcul = nullptr;

double Nombre_aleatoire() {
  Graine_aleatoire = Graine_aleatoire * 134775813u + 1u;
  return Graine_aleatoire / 4294967296.0;
}
