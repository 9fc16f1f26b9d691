// The refusal of a plane model file and the line it names.

#include "plane/modeller/refus_fichier.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

// Reads the file to its end, so nothing can be read from it afterwards. The count may be 0, for a
// stop at the last line, which differs from the -1 that means no line is named.
void TRefus_fichier::Refuser_ici(TFichier_texte& f, std::int32_t numero, const std::string& cle) {
  message = numero;
  bloc = cle;
  lignes_restantes = 0;
  for (std::string reste; f.Lire_ligne(reste);) ++lignes_restantes;
}

void TRefus_fichier::Refuser_bloc(TFichier_texte& f, const std::string& cle) {
  if (f.Fin()) {
    // Without this, a line left by the block's reader would be named instead of the place where
    // the file ends.
    ligne_refusee.clear();
    Refuser_ici(f, refus_coupe);
  } else {
    Refuser_ici(f, refus_ligne, cle);
  }
}

// The refusal is taken by value, so filling in its message and arguments leaves the caller's copy
// as it was.
std::string Texte_refus_fichier(const std::string& chemin, TRefus_fichier r) {
  if (r.lignes_restantes >= 0) {
    const TArret_lecture a = Retrouver_arret(chemin, r.lignes_restantes, r.bloc, r.ligne_refusee);
    if (a.refusee > 0) r.message = 6850;
    const std::string texte = Couper(a.texte, 40);
    if (r.bloc.empty()) return Message_formate(r.message, {Nom_de_fichier(chemin), std::to_string(a.arret), texte});
    r.a = std::to_string(a.debut_bloc > 0 ? a.debut_bloc : a.arret);
    r.b = std::to_string(a.refusee > 0 ? a.refusee : a.arret);
    return Message_formate(r.message, {Nom_de_fichier(chemin), r.a, r.b, texte});
  }
  return Message_formate(r.message, {Nom_de_fichier(chemin), r.a, r.b});
}
