// An empty frame model, current for its lifetime, with what a ".por" file
// holds beyond it, for the targets that read frame files.
#pragma once

#include "foundation/ligne_fichier_texte.h"
#include "frame/app/fichier_por.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "model/ossature/ossature.h"

#include <string>

namespace kelm_fuzz {

struct Modele_ossature {
  TOssature ossature;
  TOssature_courante courante{ossature};
  TLiaisons_ossature liaisons{nullptr, &ossature};
  TMasses masses;
  TDonnees_por donnees{ossature, liaisons, masses};

  // The blocks of the file chemin, read as a file of that version; false
  // when the file cannot be opened or a block is refused.
  bool Lire(const std::string& chemin, std::int32_t version) {
    TFichier_texte f;
    if (!f.Ouvrir_lecture(chemin)) return false;
    const bool lu = Lire_blocs_por(f, version, donnees);
    f.Fermer();
    return lu;
  }
};

}  // namespace kelm_fuzz
