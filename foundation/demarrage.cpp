#include "foundation/demarrage.h"

#include "foundation/environnement.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/programme.h"
#include "foundation/textes.h"

#include "windows.h"

#include <vector>

int Executer_programme(char lettre, const std::string& classe, std::int64_t taille_sonde,
                       const std::function<void()>& titre, const std::function<void()>& principale) {
  // What the layer keeps for the whole process (its Qt application, the
  // screen) is made before the heap counter is read, so that the leak check
  // sees only what the program itself leaves.
  GetSystemMetrics(SM_CXSCREEN);
  const SIZE_T tas_initial = Octets_tas_en_usage();
  Lettre_programme = lettre;
  int code = 0;
  if (Instance_unique(classe)) {
    if (Initialiser_environnement(taille_sonde)) {
      titre();
      principale();
    } else {
      code = 1;
    }
    Terminer_environnement();
  } else if (const std::vector<std::string> parametres = Parametres_du_programme();
             !parametres.empty() && !Confier_fichier(classe, parametres.front())) {
    // The copy already running could not take the file named here: it is
    // opened nowhere, which the user must hear.
    code = 2;
    if (Initialiser_environnement(taille_sonde)) {
      Ecrire_sortie_erreur(Message_formate(7731, parametres.front()));
      Message_erreur(Message_chemin(7731, parametres.front()));
    }
    Terminer_environnement();
  }
  const SIZE_T tas_final = Octets_tas_en_usage();
  if (tas_final > tas_initial)
    Message_erreur(Cp1252("Mémoire dynamique non récupérée : ") + std::to_string(tas_final - tas_initial));
  return code;
}
