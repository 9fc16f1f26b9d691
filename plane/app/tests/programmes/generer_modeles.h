#pragma once
// What the two model-file generators of the tests share: the header of a
// model file and the run of the generator on its output folder.

#include "foundation/installation.h"
#include "foundation/types_calcul.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace essai_modeles {

// The header the program writes, dated and named "nom" (with its extension).
inline void Entete(TFichier_texte& f, const std::string& nom, const std::string& version, bool si) {
  f.Ecrire_ligne();
  f.Ecrire_ligne("   KELM - modele d'essai");
  f.Ecrire_ligne();
  f.Ecrire_ligne("$debut du fichier");
  f.Ecrire_ligne("$version");
  f.Ecrire_ligne(version);
  if (si) f.Ecrire_ligne("$SI unites");
  f.Ecrire_ligne("$nom du fichier");
  f.Ecrire_ligne(nom);
  f.Ecrire_ligne("$date");
  f.Ecrire_ligne("01/01/27");
}

// The output folder from the command line into "dossier", then "ecrire";
// the load cases pass through their scratch files, in a folder of their own
// removed at the end.
inline int Generer(int argc, char** argv, const std::string& programme, std::string& dossier,
                   const std::function<void()>& ecrire) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", programme.c_str());
    return 2;
  }
  dossier = argv[1];
  std::filesystem::create_directories(dossier);
  TInstallation installation;
  const std::filesystem::path travail = std::filesystem::temp_directory_path() / programme;
  std::filesystem::create_directories(travail);
  installation.dossier_donnees = travail.string() + "/";
  Installation = &installation;
  ecrire();
  Installation = nullptr;
  std::filesystem::remove_all(travail);
  return 0;
}

}  // namespace essai_modeles
