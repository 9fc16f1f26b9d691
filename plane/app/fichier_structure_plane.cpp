// The blocks both plane model files read alike.

#include "plane/app/fichier_structure_plane.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/structure/materiaux.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/symetries.h"
#include "plane/engine/masses.h"

#include <cmath>

namespace module_plan {

namespace {

// The old zone-limit lines: a count, then the two end nodes of each limit.
void Lire_anciennes_limites(TFichier_texte& f, TStructure_plane& s, std::vector<std::string>& rejets) {
  TLigne_fichier_texte l;
  std::int32_t n = 0;
  l.Lire(f);
  if (!l.Mot_entier(1, n) || n < 0) {
    Rejeter(rejets, l.Texte());
    return;
  }
  for (std::int32_t k = 1; k <= n && !f.Fin(); ++k) {
    std::int32_t a = 0, b = 0;
    l.Lire(f);
    if (!l.Mot_entier(1, a) || !l.Mot_entier(2, b)) {
      Rejeter(rejets, l.Texte());
      continue;
    }
    s.limites_des_zones->Ajouter(new TLimite_de_zone(&s, k, a, b));
  }
}

}  // namespace

void Rejeter(std::vector<std::string>& rejets, const std::string& ligne) {
  rejets.push_back(Message_numero(271) + " : " + ligne);
}

bool Lire_bloc_structure(TFichier_texte& f, const std::string& ligne, double version, TStructure_plane& s,
                         std::vector<std::string>& rejets) {
  // The block readers but the materials' take the version rounded.
  const auto v = static_cast<std::int32_t>(std::lround(version));
  auto cle = [&](const char* c) { return Commence_par(ligne, c); };
  auto suivante = [&] {
    std::string l;
    f.Lire_ligne(l);
    return l;
  };
  if (cle("$siunit")) {
    if (Unites != nullptr) Unites->Fichier_en_SI = true;
  } else if (cle("$NOM") || cle("$DAT")) {
    suivante();
  } else if (cle("$HEU")) {
    s.Heure = Couper(suivante(), 9);
  } else if (cle("$NOE")) {
    s.noeuds->Lire(f);
  } else if (cle("$repe")) {
    s.reperes->Lire(f);
  } else if (cle("$LIG")) {
    Lire_anciennes_limites(f, s, rejets);
  } else if (cle("$LIM")) {
    s.limites_des_zones->Lire(f);
  } else if (cle("$Poi")) {
    s.Points_a_mailler->Lire(f);
  } else if (cle("$ELE")) {
    s.elements->Lire(v, f);
  } else if (cle("$MAT")) {
    s.Materiaux->Lire(f, version);
  } else if (cle("$mas")) {
    s.Masses->Lire(f, &rejets);
  } else if (cle("$EPA")) {
    s.Lire_epaisseurs(f);
  } else if (cle("$SYM")) {
    s.Symetries->Lire(f, v);
  } else if (cle("$SUP") || cle("$COM")) {
    s.Combinaisons->Lire(f, v);
  } else if (cle("$COE")) {
    s.Marque_COE = true;
  } else if (cle("$MOD")) {
    if (v > 4) s.Parametres_modaux->Lire(f);
  } else {
    return false;
  }
  return true;
}

}  // namespace module_plan
