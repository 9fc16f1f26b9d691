// The refusal of a plane model file and the line it names.

#include "plane/modeller/refus_fichier.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

void TRefus_fichier::Refuser_ici(TFichier_texte& f, std::int32_t numero, const std::string& cle) {
  message = numero;
  bloc = cle;
  lignes_restantes = 0;
  for (std::string reste; f.Lire_ligne(reste);) ++lignes_restantes;
}

void TRefus_fichier::Refuser_bloc(TFichier_texte& f, const std::string& cle) {
  if (f.Fin()) {
    ligne_refusee.clear();
    Refuser_ici(f, refus_coupe);
  } else {
    Refuser_ici(f, refus_ligne, cle);
  }
}

std::string Texte_refus_fichier(const std::string& chemin, TRefus_fichier r) {
  if (r.lignes_restantes >= 0) {
    // Read twice: once to count the lines, once to take those to name.
    std::int32_t total = 0;
    std::string ligne;
    TFichier_texte f;
    if (f.Ouvrir_lecture(chemin))
      while (f.Lire_ligne(ligne)) ++total;
    const std::int32_t arret = total - r.lignes_restantes;
    std::int32_t debut_bloc = 0, refusee = 0;
    std::string texte, texte_refuse;
    if (arret >= 1 && f.Ouvrir_lecture(chemin)) {
      for (std::int32_t i = 1; i <= arret && f.Lire_ligne(ligne); ++i) {
        if (!r.bloc.empty() && ligne == r.bloc) {
          debut_bloc = i;
          refusee = 0;
        } else if (debut_bloc > 0 && refusee == 0 && !r.ligne_refusee.empty() &&
                   Couper(ligne, TLigne_fichier_texte::longueur_maximale) == r.ligne_refusee) {
          refusee = i;
          texte_refuse = ligne;
        }
        if (i == arret) texte = ligne;
      }
    }
    if (refusee > 0) {
      r.message = 6850;
      texte = texte_refuse;
    }
    const std::size_t debut = texte.find_first_not_of(" \t");
    texte = debut == std::string::npos ? std::string() : Couper(texte.substr(debut), 40);
    if (r.bloc.empty()) return Message_formate(r.message, {Nom_de_fichier(chemin), std::to_string(arret), texte});
    r.a = std::to_string(debut_bloc > 0 ? debut_bloc : arret);
    r.b = std::to_string(refusee > 0 ? refusee : arret);
    return Message_formate(r.message, {Nom_de_fichier(chemin), r.a, r.b, texte});
  }
  return Message_formate(r.message, {Nom_de_fichier(chemin), r.a, r.b});
}
