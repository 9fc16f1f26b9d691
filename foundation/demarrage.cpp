#include "foundation/demarrage.h"

#include "foundation/environnement.h"
#include "foundation/programme.h"
#include "foundation/textes.h"

#include "windows.h"

int Executer_programme(char lettre, const std::string& classe, std::int64_t taille_sonde,
                       const std::function<void()>& titre, const std::function<void()>& principale) {
  // What the layer keeps for the whole process (its Qt application, the
  // screen) is made before the heap counter is read, so that the leak check
  // sees only what the program itself leaves.
  GetSystemMetrics(SM_CXSCREEN);
  const SIZE_T tas_initial = Octets_tas_en_usage();
  Lettre_programme = lettre;
  if (Instance_unique(classe)) {
    if (Initialiser_environnement(taille_sonde)) {
      titre();
      principale();
    }
    Terminer_environnement();
  }
  const SIZE_T tas_final = Octets_tas_en_usage();
  if (tas_final > tas_initial)
    Message_erreur(Cp1252("Mémoire dynamique non récupérée : ") + std::to_string(tas_final - tas_initial));
  return 0;
}
