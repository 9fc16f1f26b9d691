// Eigenvalue analysis settings and their "$modes propres" / "$flambement"
// blocks.

#include "model/structure/parametres_analyse_modale.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

// Holds the settings of an eigenvalue analysis and exchanges them with a keyword block of the
// model file. Construction and Lire both start from Defaut, whose method depends on Nature; Ecrire
// writes lines that Lire recognises by their first three letters.
TParametres_analyse_modale::TParametres_analyse_modale(std::int32_t nature) : Nature(nature) { Defaut(); }

void TParametres_analyse_modale::Defaut() {
  Methode = Nature == pas_de_temps ? 2 : 1;
  Nombre = 1;
  Precision = 0.01;
  Decalage = 0;
  Energie = false;
}

void TParametres_analyse_modale::Ecrire(TFichier_texte& fichier) const {
  // A nature other than modes_propres, pas_de_temps included, is written under "$flambement".
  fichier.Ecrire_ligne(Nature == modes_propres ? "$modes propres" : "$flambement");
  fichier.Ecrire_ligne("nombre " + std::to_string(Nombre));
  fichier.Ecrire_ligne(std::string("methode ") + (Methode == 2 ? "iteration_inverse" : "sous_espace"));
  fichier.Ecrire_ligne("precision " + Supprimer_blancs(Format_reel_fidele(12, Precision)));
  fichier.Ecrire_ligne("decalage_spectral " + Supprimer_blancs(Format_reel_fidele(12, Decalage)));
  // The energy option is written only when set; its absence means false.
  if (Energie) fichier.Ecrire_ligne("energie");
  fichier.Ecrire_ligne("////");
}

void TParametres_analyse_modale::Lire(TFichier_texte& fichier) {
  // Settings without a line in the block take their default instead of the value of an earlier
  // read.
  Defaut();
  TLigne_fichier_texte ligne;
  while (!fichier.Fin()) {
    ligne.Lire(fichier);
    // Three slashes are enough to match the four that Ecrire puts at the end.
    if (ligne.Commence_par("///")) break;
    if (ligne.Commence_par("nom")) {
      ligne.Mot_entier(2, Nombre);
    } else if (ligne.Commence_par("met")) {
      if (Commence_par(ligne.Mot(2), "iter")) Methode = 2;
    } else if (ligne.Commence_par("pre")) {
      ligne.Mot_reel(2, Precision);
    } else if (ligne.Commence_par("dec")) {
      ligne.Mot_reel(2, Decalage);
    } else if (ligne.Commence_par("ene")) {
      Energie = true;
    }
  }
}
