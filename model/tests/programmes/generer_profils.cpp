// Regenerates the installed profiles library: every family sheet ".pro" of
// a library folder from its ".SEC" family file, and the outline file of the
// previews from a shapes text file. The date and elapsed time written in the
// sheets are fixed, so that the same input always gives the same sheets.
//
//   generer_profils fiches FOLDER/ [DATE]
//   generer_profils formes SHAPES.txt OUTLINE.dat

#include "model/fiche_profiles.h"
#include "model/formes_parametrees.h"

#include "foundation/installation.h"

#include "windows.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
  const std::string commande = argc > 1 ? argv[1] : "";
  if (argc < 3 || (commande != "fiches" && commande != "formes") ||
      (commande == "formes" && argc < 4)) {
    std::fprintf(stderr, "generer_profils fiches FOLDER/ [DATE] | formes SHAPES.txt OUTLINE.dat\n");
    return 2;
  }
  TInstallation installation;
  installation.bibliotheque_messages = LoadLibraryA("messkelm6.dll");
  if (!installation.bibliotheque_messages) {
    std::fprintf(stderr, "messkelm6.dll: the message catalogue is missing\n");
    return 1;
  }
  Installation = &installation;
  std::string erreur;
  int code = 0;
  if (commande == "fiches") {
    TOptions_fiche options;
    options.date = argc > 3 ? argv[3] : "26/12/2026";
    options.duree_ms = 0;
    options.avertir = false;
    std::string dossier = argv[2];
    if (!dossier.empty() && dossier.back() != '/') dossier += '/';
    const std::int32_t n = Calculer_bibliotheque_profiles(dossier, options, erreur);
    std::printf("%d sizes\n", n);
  } else {
    TFormes_section_parametrees formes;
    formes.Convertir(argv[2], argv[3], erreur);
    std::printf("%d points, at most %d a contour\n", formes.nombre_points, formes.plus_grand_contour);
  }
  if (!erreur.empty()) {
    std::fprintf(stderr, "%s\n", erreur.c_str());
    code = 1;
  }
  Installation = nullptr;
  return code;
}
