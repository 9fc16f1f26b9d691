// The common data-file header of the beam file.

#include "beam/entete_flexion.h"

#include "foundation/installation.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"

#include <cmath>

// Writes and checks the header that opens a beam data file. The writer puts a start marker, then a
// version marker and the version number, and the reader looks for the same sequence. Both set the
// Fichier_en_SI flag of the shared Unites object, to true on writing and to false on reading.
bool Ecrire_entete_flexion(const std::string& nom, TFichier_texte& f) {
  std::string base = Nom_de_fichier(nom);
  // Without a file name the output goes to $$$.fle in the work folder.
  if (base.empty()) base = (Installation ? Installation->dossier_travail : std::string()) + "$$$";
  else base = nom;
  if (!f.Creer(Couper(base + ".fle", 255))) return false;
  f.Ecrire_ligne();
  f.Ecrire_ligne("   KELM - " + Message_numero(664));
  f.Ecrire_ligne("   " + Message_numero(61));
  f.Ecrire_ligne();
  f.Ecrire_ligne("   " + Message_numero(62) + " - " + Version_texte() + " - " + Date_version_texte());
  f.Ecrire_ligne();
  f.Ecrire_ligne();
  f.Ecrire_ligne("$debut du fichier");
  f.Ecrire_ligne("$version");
  f.Ecrire_ligne(Version_texte());
  f.Ecrire_ligne("$SI unites");
  if (Unites) Unites->Fichier_en_SI = true;
  f.Ecrire_ligne("$nom du fichier");
  f.Ecrire_ligne(Nom_de_fichier(base) + ".fle");
  f.Ecrire_ligne("$date");
  f.Ecrire_ligne(Date_texte());
  return true;
}

// Skips lines up to one starting with $de; a // line met first ends the search and refuses the
// file.
double Lire_entete_flexion(TFichier_texte& f, const std::string& nom) {
  if (!f.Ouvrir_lecture(nom + ".fle")) return 0;
  std::string ligne;
  bool debut = false;
  while (f.Lire_ligne(ligne)) {
    ligne = Couper(ligne, 80);
    if (Commence_par(ligne, "//")) break;
    if (Commence_par(ligne, "$de")) {
      debut = true;
      break;
    }
  }
  double v = 0;
  if (debut && f.Lire_ligne(ligne) && Commence_par(ligne, "$ve")) {
    TLigne_fichier_texte mots;
    while (!f.Fin() && mots.Lire(f) == 0) {
    }
    if (!mots.Mot_reel(1, v)) v = 0;
  }
  // The version is rounded before the lower test, so 3.6 passes and 3.4 does not. The 0.001
  // absorbs rounding error when the file has the current version.
  if (std::nearbyint(v) < 4 || v > Version_reel() + 0.001) {
    v = 0;
    f.Fermer();
  }
  if (Unites) Unites->Fichier_en_SI = false;
  return v;
}
