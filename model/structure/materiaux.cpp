// The 20 materials of a structure and the "$MATERIAUX" block of the model
// files, read in either writer's dialect.

#include "model/structure/materiaux.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"

#include <cmath>

namespace {

// The version from which the heat capacity is held per kilogram.
constexpr double version_capacite_massique = 6.12119;

void Copier(const TMateriau& source, TMateriau& cible) {
  cible.nom = source.nom;
  for (int k = 0; k < 7; ++k) cible.propriete[k] = source.propriete[k];
}

// The first word of a text as a real, blanks before it skipped.
// The number that opens a value; a value that is no finite number marks the
// block as not read, so a damaged file is refused rather than read as 0.
double Reel_en_tete(std::string_view texte, bool& correct) {
  TLigne_fichier_texte mots;
  mots.Decouper(texte);
  double x = 0;
  if (!mots.Mot_reel(1, x) || !std::isfinite(x)) {
    correct = false;
    return 0;
  }
  return x;
}

}  // namespace

TMateriaux::TMateriaux() : TObjets(15, nombre_materiaux, 5), Materiau_defaut(std::make_unique<TMateriau>()) {
  Materiau_defaut->Lire_defaut();
  for (std::int32_t i = 0; i < nombre_materiaux; ++i) TObjets::Ajouter(new TMateriau);
  Vider();
}

void TMateriaux::Vider() {
  for (std::int32_t i = 1; i <= nombre; ++i) Copier(*Materiau_defaut, *Materiau(i));
}

TMateriau* TMateriaux::Materiau(std::int32_t i) const {
  return (i >= 1 && i <= nombre_materiaux) ? static_cast<TMateriau*>(Element(i)) : nullptr;
}

bool TMateriaux::Lire(TFichier_texte& fichier, double version) {
  const bool en_si = !Unites || Unites->Fichier_en_SI;
  bool correct = true;
  TLigne_fichier_texte entete;
  std::string ligne;
  while (!fichier.Fin()) {
    entete.Lire(fichier);
    std::int32_t n = 0;
    if (!entete.Mot_entier(1, n)) {
      correct = false;
      break;
    }
    if (n == 0) break;
    // An entry that names no material is passed over to its end line.
    TMateriau* m = Materiau(n);
    if (!m) correct = false;
    while (fichier.Lire_ligne(ligne)) {
      const std::string cle = Couper(ligne, 3);
      if (Commence_par(cle, "///")) break;
      if (!m) continue;
      const std::string_view reste = std::string_view(ligne).substr(cle.size());
      if (Commence_par(cle, "MOD")) {
        m->propriete[0] = Reel_en_tete(reste, correct) * (en_si ? 1 : 1e6);
      } else if (Commence_par(cle, "POI")) {
        m->propriete[1] = Reel_en_tete(reste, correct);
      } else if (Commence_par(cle, "MAS")) {
        m->propriete[2] = Reel_en_tete(reste, correct) * (en_si ? 1 : 1e9);
      } else if (Commence_par(cle, "DIL")) {
        m->propriete[3] = Reel_en_tete(reste, correct);
      } else if (Commence_par(cle, "LIM")) {
        m->propriete[4] = Reel_en_tete(reste, correct) * (en_si ? 1 : 1e6);
      } else if (Commence_par(cle, "CON")) {
        m->propriete[5] = Reel_en_tete(reste, correct);
      } else if (Commence_par(cle, "CAP")) {
        m->propriete[6] = Reel_en_tete(reste, correct);
      } else if (Commence_par(cle, "NOM")) {
        std::string nom = Couper(reste, 30);
        if (!nom.empty()) nom.erase(0, 1);
        if (version < 5.0) nom = Oem_vers_ansi(nom);
        m->nom = Couper_nom(nom, 20);
      }
    }
    // Older files held the capacity per unit volume; a zero density leaves
    // it as read rather than dividing by it.
    if (m && version < version_capacite_massique && m->propriete[2] > 0) {
      m->propriete[6] = m->propriete[6] * 1e6 / m->propriete[2];
    }
  }
  return correct;
}

void Ecrire_materiau_ossature(TFichier_texte& fichier, std::int32_t numero, const TMateriau& m) {
  fichier.Ecrire_ligne(Entier_en_texte(numero, 2));
  fichier.Ecrire_ligne("NOM " + m.nom);
  // As many digits as the value needs to read back unchanged.
  fichier.Ecrire_ligne("MOD " + Format_reel_fidele(10, m.propriete[0]));
  fichier.Ecrire_ligne("POI " + Supprimer_blancs(Format_reel_fidele(8, 4, m.propriete[1])));
  fichier.Ecrire_ligne("MAS " + Supprimer_blancs(Format_reel_fidele(8, 2, m.propriete[2])));
  fichier.Ecrire_ligne("DIL " + Format_reel_fidele(11, m.propriete[3]));
  fichier.Ecrire_ligne("LIM " + Format_reel_fidele(10, m.propriete[4]));
  fichier.Ecrire_ligne("///");
}

void Ecrire_materiau_elements_finis(TFichier_texte& fichier, std::int32_t numero, const TMateriau& m) {
  static constexpr const char* cles[7] = {"MOD ", "POI ", "MAS ", "DIL ", "CON ", "LIM ", "CAP "};
  static constexpr int proprietes[7] = {0, 1, 2, 3, 5, 4, 6};
  fichier.Ecrire_ligne(std::to_string(numero));
  for (int k = 0; k < 7; ++k) {
    fichier.Ecrire_ligne(cles[k] + Format_reel_fidele(13, m.propriete[proprietes[k]]));
  }
  fichier.Ecrire_ligne("NOM " + m.nom);
  fichier.Ecrire_ligne("///");
}
