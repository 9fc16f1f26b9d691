#pragma once
// Helpers of the model tests: a scratch file written from a text, opened
// past its keyword line, and the bytes a writer produced.

#include "foundation/ligne_fichier_texte.h"
#include "test/dossier_temporaire.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

inline void Ecrire_octets(const std::string& chemin, const std::string& contenu) {
  std::ofstream(chemin, std::ios::binary) << contenu;
}

inline std::string Lire_octets(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Opens a file holding contenu and reads its first line, as a model reader
// does before handing over to a block reader.
inline bool Ouvrir_apres_cle(const kelm_test::Dossier_temporaire& dossier, const std::string& contenu,
                             TFichier_texte& fichier) {
  const std::string chemin = dossier / "entree.txt";
  Ecrire_octets(chemin, contenu);
  if (!fichier.Ouvrir_lecture(chemin)) return false;
  std::string cle;
  return fichier.Lire_ligne(cle);
}

// What ecrire writes into a fresh file.
inline std::string Ecrit(const kelm_test::Dossier_temporaire& dossier,
                         const std::function<void(TFichier_texte&)>& ecrire) {
  const std::string chemin = dossier / "sortie.txt";
  TFichier_texte f;
  if (!f.Creer(chemin)) return "<not created>";
  ecrire(f);
  f.Fermer();
  return Lire_octets(chemin);
}
