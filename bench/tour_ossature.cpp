/*
 * Builds the regular tower frame in a given model, and provides the data folder and the quiet
 * output that a frame run needs. The folder object sets the global installation and settings, so
 * it comes before the model and must outlive its runs. Nodes, beams and supports all rely on the
 * numbering of Noeud_tour.
 */
#include "bench/tour_ossature.h"

#include "frame/engine/liaisons_ossature.h"

#include "model/structure/materiaux.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/ossature/sections_poutres.h"

#include <cstdio>

#include <unistd.h>

void Construire_tour(TOssature& o, TLiaisons_ossature& liaisons, int nx, int ny, int nz, const TSection_tour& section) {
  o.Type_de_probleme = 8;
  o.Sans_cisaillement = section.k == 0;
  TMateriau* m = o.Materiaux->Materiau(11);
  m->propriete[0] = 2.1e11;
  m->propriete[1] = 0.3;
  m->propriete[2] = 7850;
  TSection_poutre& s = *o.Sections->Section(1);
  s.Definir_propriete_constante(TSection_poutre::AIRE, section.A);
  s.Definir_propriete_constante(TSection_poutre::IYY, section.Iyy);
  s.Definir_propriete_constante(TSection_poutre::IZZ, section.Izz);
  s.Definir_propriete_constante(TSection_poutre::TORSION, section.J);
  // The shear factors are set only when shear counts, in step with Sans_cisaillement above.
  if (section.k != 0) {
    s.Definir_propriete_constante(TSection_poutre::KYY, section.k);
    s.Definir_propriete_constante(TSection_poutre::KZZ, section.k);
  }
  o.Section_courante = 1;
  auto noeud = [&](int i, int j, int k) { return Noeud_tour(nx, ny, i, j, k); };
  // The loops must run x fastest, then y, then z, because Noeud_tour assumes this order: with nx =
  // ny = 3, node (1, 2, 1) is the 17th added, 1 + 1 + 3 x (2 + 3 x 1).
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) o.Noeuds->Ajouter_noeud(1e-4, pas_tour * i, pas_tour * j, pas_tour * k);
  // Each node starts beams only towards its next neighbours in +x, +y and +z, so no bar is made
  // twice: 2 x 2 x 2 nodes give 12 beams.
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        if (i + 1 < nx) o.Poutres->Ajouter_direct(new TPoutre(noeud(i, j, k), noeud(i + 1, j, k)));
        if (j + 1 < ny) o.Poutres->Ajouter_direct(new TPoutre(noeud(i, j, k), noeud(i, j + 1, k)));
        if (k + 1 < nz) o.Poutres->Ajouter_direct(new TPoutre(noeud(i, j, k), noeud(i, j, k + 1)));
      }
  // Supports go to the bottom level only, k = 0.
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) liaisons.Ajouter(new TLiaison_ossature(noeud(i, j, 0), 31, 0));
}

TDossier_banc_ossature::TDossier_banc_ossature(const std::string& nom)
    : dossier(std::filesystem::temp_directory_path() / (nom + "_" + std::to_string(getpid()))) {
  std::filesystem::create_directories(dossier);
  installation.dossier_donnees = dossier.string() + "/";
  Installation = &installation;
  Parametres_calcul = &parametres;
  // The beam list's limit is a setting of the data folder.
  if (std::FILE* ini = std::fopen((dossier / "kelmdat.ini").string().c_str(), "w")) {
    std::fputs("[ossatures]\nmax_poutres=7000\n", ini);
    std::fclose(ini);
  }
}

// The globals point to members of this object and are cleared before those die. They are cleared
// whoever set them last, so keep one such folder alive at a time.
TDossier_banc_ossature::~TDossier_banc_ossature() {
  Parametres_calcul = nullptr;
  Installation = nullptr;
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
}

void TSortie_muette::Boite_erreur(const std::string& texte, const std::string&) {
  std::fprintf(stderr, "%s\n", texte.c_str());
}

void TSortie_muette::Message_erreur(const std::string& texte) { std::fprintf(stderr, "%s\n", texte.c_str()); }
