// The header every model file of the four programs starts with: written
// before the program's blocks, checked (with the format version) before they
// are read.

#include "shell/fenetre_principale.h"

#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"

#include <cmath>

namespace {

struct Genre_modele {
  const char* extension;
  std::int32_t message;  // the kind of model, in the comment block
  char lettre_resultats;  // 0: the format has no result files
};

constexpr Genre_modele genres_modeles[] = {
    {".CAL", 666, 'e'}, {".PLA", 672, 'p'}, {".GEO", 682, 0}, {".POR", 665, 'o'}, {".FLE", 664, 0},
};

const Genre_modele* Genre_de(const std::string& extension) {
  for (const Genre_modele& g : genres_modeles) {
    if (Commence_par(extension, g.extension)) return &g;
  }
  return nullptr;
}

// The first word of the next line that holds one, as a real; false when the
// file ends first or the word is not a number.
bool Lire_reel_suivant(TFichier_texte& fichier, double& x) {
  TLigne_fichier_texte ligne;
  while (!fichier.Fin()) {
    if (ligne.Lire(fichier) > 0) return ligne.Mot_reel(1, x);
  }
  return false;
}

}  // namespace

bool TFenetre_principale::Ecrire_entete_fichier(const std::string& nom, const std::string& extension,
                                                TFichier_texte& fichier) {
  const std::string e = Couper(extension, 15);
  const std::string base = Nom_de_fichier(nom);
  const bool sans_nom = base.empty();
  // The file goes where its name says, folder included.
  const std::string chemin_modele =
      sans_nom ? (Installation ? Installation->dossier_travail : std::string()) + "$$$" : nom;
  // Paths are not cut: a cut one would save under another name.
  const std::string chemin = chemin_modele + e;
  const Genre_modele* genre = Genre_de(e);

  // Only a file put in place changes the document's state: a failed save
  // keeps the name, the modified flag and the results of the old model.
  auto apres = [this, sans_nom, nom, chemin_modele, genre] {
    if (!sans_nom) {
      Nom_fichier = nom;
      Marquer_enregistre();
    }
    if (genre && genre->lettre_resultats) Effacer_fichiers_resultats(genre->lettre_resultats, chemin_modele);
  };
  if (!fichier.Creer_remplacement(chemin, apres)) {
    Bip();
    return false;
  }
  Ecrire_message(Message_numero(314) + chemin);

  if (genre) {
    fichier.Ecrire_ligne();
    fichier.Ecrire_ligne("   KELM - " + Message_numero(genre->message));
    fichier.Ecrire_ligne("   " + Message_numero(61));
    fichier.Ecrire_ligne();
    fichier.Ecrire_ligne("   " + Message_numero(62) + " - " + Version_texte() + " - " + Date_version_texte());
    fichier.Ecrire_ligne();
    fichier.Ecrire_ligne();
  }
  fichier.Ecrire_ligne("$debut du fichier");
  fichier.Ecrire_ligne("$version");
  fichier.Ecrire_ligne(Version_texte());
  fichier.Ecrire_ligne("$SI unites");
  if (Unites) Unites->Fichier_en_SI = true;
  fichier.Ecrire_ligne("$nom du fichier");
  fichier.Ecrire_ligne(sans_nom ? chemin : Couper(base + e, 255));
  fichier.Ecrire_ligne("$date");
  fichier.Ecrire_ligne(Date_texte());
  return true;
}

double TFenetre_principale::Lire_entete_fichier(TFichier_texte& fichier, const std::string& nom,
                                                const std::string& extension, std::uint8_t& octet_version) {
  const std::string e = Couper(extension, 4);
  octet_version = 0;
  Erreur_globale = false;
  std::string chemin = nom;
  if (chemin.empty()) {
    Dialogue_ouvrir(e.empty() ? e : e.substr(1), chemin);
    if (chemin.empty()) {
      Nom_fichier.clear();
      Erreur_globale = true;
      return 0;
    }
  }
  Nom_fichier = Nom_de_fichier(chemin) == "$$$" ? std::string() : chemin;
  if (!fichier.Ouvrir_lecture(chemin + e)) {
    SetLastError(0);
    Bip();
    Erreur_globale = true;
    return 0;
  }

  double resultat = 0;
  double arrondi = 0;
  bool debut = false;
  std::string ligne;
  while (fichier.Lire_ligne(ligne)) {
    ligne = Couper(ligne, 80);
    // A "//" line before the start keyword: the file has no header.
    if (Commence_par(ligne, "//")) break;
    if (Commence_par(ligne, "$de")) {
      debut = true;
      break;
    }
  }
  if (debut && fichier.Lire_ligne(ligne) && Commence_par(Couper(ligne, 80), "$ve")) {
    double v = 0;
    if (Lire_reel_suivant(fichier, v) && std::isfinite(v)) {
      resultat = v;
      arrondi = std::nearbyint(v);
    }
  }
  if (arrondi < 4 || resultat > Version_reel() + 0.001) {
    resultat = 0;
    fichier.Fermer();
  } else {
    octet_version = static_cast<std::uint8_t>(arrondi);
  }
  if (Unites) Unites->Fichier_en_SI = false;
  return resultat;
}
