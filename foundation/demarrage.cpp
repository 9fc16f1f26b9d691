#include "foundation/demarrage.h"

#include "foundation/environnement.h"
#include "foundation/installation.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/programme.h"
#include "foundation/textes.h"

#include "windows.h"

#include <vector>

namespace {

// A second start hands its file to the copy already running. A file the
// program does not open, or one that copy cannot take now, is opened
// nowhere, which the user must hear: 2. A program that opens no file only
// brings its copy forward.
int Confier_au_programme_ouvert(const std::string& classe, const std::string& fichier,
                                const std::vector<std::string>& extensions, std::int64_t taille_sonde) {
  if (extensions.empty()) return 0;
  const bool du_programme = !Extension_parmi(fichier, extensions).empty();
  if (du_programme && Confier_fichier(classe, fichier)) return 0;
  const bool environnement = Initialiser_environnement(taille_sonde);
  if (Installation) Installation->effacer_temporaires = false;
  if (environnement) {
    std::string liste;
    for (const std::string& e : extensions) liste += (liste.empty() ? "" : ", ") + e;
    const std::int32_t numero = du_programme ? 7731 : 7739;
    Ecrire_sortie_erreur(Message_formate(numero, fichier, liste));
    Message_erreur(Message_chemin(numero, fichier, liste));
  }
  Terminer_environnement();
  return 2;
}

}  // namespace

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
  } else if (const std::vector<std::string> parametres = Parametres_du_programme(); !parametres.empty()) {
    code = Confier_au_programme_ouvert(classe, parametres.front(), Extensions_du_programme(lettre), taille_sonde);
  }
  const SIZE_T tas_final = Octets_tas_en_usage();
  if (tas_final > tas_initial)
    Message_erreur(Cp1252("Mémoire dynamique non récupérée : ") + std::to_string(tas_final - tas_initial));
  return code;
}
