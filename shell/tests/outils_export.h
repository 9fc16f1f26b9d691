// Shared by the export tests: a scratch folder with the catalogue installed
// and message boxes answered, hand-written journals, outside programs run
// on the files, and the portable bitmaps they render read back.
#pragma once

#include "foundation/tests/catalogue_et_reponses.h"

#include "test/dossier_temporaire.h"

#include "test/outils_exterieurs.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class Essai_export : public Catalogue_et_reponses {
 protected:
  kelm_test::Dossier_temporaire dossier{"kelm_export"};

  std::string Ecrire(const std::string& nom, const std::string& contenu) {
    const std::string chemin = dossier / nom;
    std::ofstream(chemin, std::ios::binary) << contenu;
    return chemin;
  }
  static std::string Lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static std::vector<std::string> Lignes(const std::string& chemin) {
    std::vector<std::string> lignes;
    std::ifstream f(chemin, std::ios::binary);
    for (std::string l; std::getline(f, l);) lignes.push_back(l);
    return lignes;
  }
  static bool Existe(const std::string& chemin) { return std::ifstream(chemin).good(); }
  static bool Programme_present(const std::string& nom) { return kelm_plateforme::outils::Outil_present(nom); }
  // Runs an outside program (no shell); its exit code, and what it wrote on
  // both outputs.
  static int Executer(const std::vector<std::string>& arguments, std::string& sortie) {
    const auto r = kelm_plateforme::outils::Lancer_outil(arguments);
    sortie = r.sortie;
    return r.code;
  }
};

// A binary PGM (P5) or PBM (P4) image, read as ink or paper per pixel.
struct Image_encre {
  int largeur = 0, hauteur = 0;
  std::vector<bool> encre;

  bool Lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::string magique;
    f >> magique;
    const auto suivant = [&f]() {
      int v = 0;
      f >> std::ws;
      while (f.peek() == '#') {
        std::string commentaire;
        std::getline(f, commentaire);
        f >> std::ws;
      }
      f >> v;
      return v;
    };
    largeur = suivant();
    hauteur = suivant();
    const bool gris = magique == "P5";
    if (gris) suivant();
    if (!(gris || magique == "P4") || largeur <= 0 || hauteur <= 0) return false;
    f.get();
    encre.assign(static_cast<std::size_t>(largeur) * hauteur, false);
    if (gris) {
      std::vector<unsigned char> octets(encre.size());
      f.read(reinterpret_cast<char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
      for (std::size_t i = 0; i < octets.size(); ++i) encre[i] = octets[i] < 128;
    } else {
      const int par_ligne = (largeur + 7) / 8;
      std::vector<unsigned char> ligne(static_cast<std::size_t>(par_ligne));
      for (int y = 0; y < hauteur; ++y) {
        f.read(reinterpret_cast<char*>(ligne.data()), par_ligne);
        for (int x = 0; x < largeur; ++x) {
          encre[static_cast<std::size_t>(y) * largeur + x] = (ligne[x / 8] >> (7 - x % 8)) & 1;
        }
      }
    }
    return bool(f);
  }
  bool Encre(int x, int y) const {
    return x >= 0 && y >= 0 && x < largeur && y < hauteur && encre[static_cast<std::size_t>(y) * largeur + x];
  }
  // Ink within r pixels of (x, y).
  bool Encre_pres(int x, int y, int r = 2) const {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (Encre(x + dx, y + dy)) return true;
    return false;
  }
};
