// kelmframe's result files read back over the model they belong to, as the
// result windows and reports read them: the first byte picks a static file
// (".o"), a modes file (".od") or a buckling file (".f") and the mode wanted;
// the model's ".por" text, the line "@@@@" and the result file follow.
#include "frame/app/lecture_resultats.h"
#include "fuzz/cible.h"
#include "fuzz/modele_ossature.h"

#include <cstdio>

KELM_CIBLE_FUZZ(resultats_ossature) {
  if (taille > (1u << 17) || taille < 1) return 0;
  std::string modele, resultats;
  if (!kelm_fuzz::Modele_et_resultats(donnees + 1, taille - 1, modele, resultats)) return 0;
  kelm_fuzz::Preparer_programme();
  static constexpr const char* noms[] = {"resultats.o", "resultats.od", "resultats.f1"};
  const std::int32_t genre = donnees[0] % 3, mode = donnees[0] / 3 % 4 + 1;
  const auto octets = [](const std::string& t) { return reinterpret_cast<const std::uint8_t*>(t.data()); };
  const std::string chemin_modele = kelm_fuzz::Fichier_entree("modele.por", octets(modele), modele.size());
  const std::string chemin = kelm_fuzz::Fichier_entree(noms[genre], octets(resultats), resultats.size());
  kelm_fuzz::Modele_ossature m;
  if (m.Lire(chemin_modele, 6)) {
    bool avec_calcul = false;
    if (genre == 0) Lire_fichier_statique(m.ossature, chemin, avec_calcul);
    else if (Nombre_modes_fichier(chemin) >= mode) Lire_fichier_mode(m.ossature, chemin, mode);
    else Lire_fichier_mode(m.ossature, chemin, 1);
  }
  std::remove(chemin.c_str());
  std::remove(chemin_modele.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
