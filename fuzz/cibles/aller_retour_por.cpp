// The blocks of a ".por" file of version 4, 5 or 6 (first byte) read into an
// emptied frame model, written back and read again as a current file: what
// the program accepted and wrote must be accepted, and the second writing
// must give the first one's text.
#include "foundation/ligne_fichier_texte.h"
#include "frame/app/fichier_por.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "fuzz/cible.h"
#include "model/ossature.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::string Contenu(const std::string& chemin)
{
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Reads chemin's blocks into a new model and writes them to sortie; false
// when either is refused.
bool Lire_et_ecrire(const std::string& chemin, std::int32_t version, const std::string& sortie)
{
  TOssature ossature;
  TOssature_courante courante(ossature);
  TLiaisons_ossature liaisons(nullptr, &ossature);
  TMasses masses;
  TDonnees_por d{ossature, liaisons, masses};
  TFichier_texte f;
  if (!f.Ouvrir_lecture(chemin)) return false;
  const bool lu = Lire_blocs_por(f, version, d);
  f.Fermer();
  if (!lu) return false;
  TFichier_texte e;
  if (!e.Creer(sortie)) return false;
  const bool ecrit = Ecrire_blocs_por(e, d, "12:00:00");
  return e.Fermer() && ecrit;
}

}  // namespace

KELM_CIBLE_FUZZ(aller_retour_por)
{
  if (taille > (1u << 16) || taille < 1) return 0;
  kelm_fuzz::Preparer_programme();
  const std::int32_t version = 4 + donnees[0] % 3;
  const std::string chemin = kelm_fuzz::Fichier_entree("lu.por", donnees + 1, taille - 1);
  const std::string premier = chemin + ".1", second = chemin + ".2";
  if (Lire_et_ecrire(chemin, version, premier)) {
    if (!Lire_et_ecrire(premier, 6, second)) __builtin_trap();
    if (Contenu(second) != Contenu(premier)) __builtin_trap();
  }
  for (const std::string& n : {chemin, premier, second}) std::remove(n.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
