// Reading the processor frequency from the registry.

#include "shell/registre.h"

void TRegistre::Fermer() {
  if (cle) RegCloseKey(cle);
  // Clearing the handle lets Fermer run again, as the destructor does, without closing the same
  // key twice.
  cle = nullptr;
}

bool TRegistre_CPU::Lire_frequence() {
  Fermer();
  if (RegOpenKeyExA(racine, "Hardware\\Description\\System\\CentralProcessor\\0", 0, KEY_QUERY_VALUE, &cle) !=
      ERROR_SUCCESS) {
    cle = nullptr;
    return false;
  }
  DWORD valeur = 0;
  DWORD taille = sizeof valeur;
  DWORD type = 0;
  if (RegQueryValueExA(cle, "~MHz", nullptr, &type, reinterpret_cast<LPBYTE>(&valeur), &taille) != ERROR_SUCCESS) {
    // The key stays open here, as after a successful read, until the next Fermer or the
    // destructor.
    return false;
  }
  frequence = static_cast<std::int32_t>(valeur);
  return true;
}
