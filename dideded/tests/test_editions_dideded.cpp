// The report of a state against golden texts: the 45-degree rosette with a
// facet, and a tensor (no readings, no angle line) without one.
#include "dideded/editions_dideded.h"
#include "dideded/etat_contrainte.h"

#include "foundation/installation.h"
#include "foundation/tests/programme_temporaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

namespace {

class Editions_dideded : public Programme_temporaire {
 protected:
  Editions_dideded() : Programme_temporaire("kelm_editions_dideded_") {}

  void SetUp() override {
    Programme_temporaire::SetUp();
    std::filesystem::create_directories(racine / "donnees");
    for (const char* c : {"messkelm6.txt", "messang6.txt"}) Copier_catalogue(c);
    installation.dossier_programme = programme.string() + "/";
    installation.dossier_donnees = (racine / "donnees").string() + "/";
    installation.bibliotheque_messages = LoadLibraryA((programme / "messkelm6.dll").string().c_str());
    Installation = &installation;
  }
  void TearDown() override {
    if (installation.bibliotheque_messages) FreeLibrary(installation.bibliotheque_messages);
    Programme_temporaire::TearDown();
  }
  // The report as written, the date masked; the editor is not started.
  std::string Rapport(const TEtat_de_contrainte& etat) {
    TEditions_dideded r(etat);
    EXPECT_TRUE(r.Ouvrir());
    r.Ecrire();
    r.ouvert = false;
    EXPECT_TRUE(r.fichier.Fermer());
    const std::string texte = Lire_tout(r.nom_fichier);
    return std::regex_replace(texte, std::regex("Date : [^\n]*"), "Date : JJ");
  }
  TInstallation installation;
};

// The golden text of a report; KELM_ECRIRE_REFERENCES=1 writes it anew from
// what the code gives, to be read over before it is committed.
std::string Reference(const std::string& nom, const std::string& obtenu) {
  const std::string chemin = std::string(KELM_TEST_DATA) + "/" + nom;
  if (std::getenv("KELM_ECRIRE_REFERENCES")) std::ofstream(chemin, std::ios::binary) << obtenu;
  return Lire_tout(chemin);
}

TEtat_de_contrainte Acier() {
  TEtat_de_contrainte e;
  e.nom_materiau = "Acier";
  e.E = 200000;
  e.nu = 0.3;
  return e;
}

}  // namespace

TEST_F(Editions_dideded, Rosette_a_45_degres_avec_facette) {
  TEtat_de_contrainte e = Acier();
  e.Type_etat = 1;
  e.rA = 500e-6;
  e.rB = 300e-6;
  e.rC = -100e-6;
  e.Definir_facette(1, 1, 0);
  e.Calculer();
  const std::string r = Rapport(e);
  EXPECT_EQ(r, Reference("rapport_45.txt", r));
}

TEST_F(Editions_dideded, Tenseur_sans_facette) {
  TEtat_de_contrainte e = Acier();
  e.Type_etat = 4;
  e.sigma = {{{50, 30, 0}, {30, -20, 0}, {0, 0, 10}}};
  e.Calculer();
  const std::string r = Rapport(e);
  EXPECT_EQ(r, Reference("rapport_tenseur.txt", r));
  EXPECT_EQ(r.find(" E-6"), std::string::npos);
}

TEST_F(Editions_dideded, Coefficient_de_poisson_garde_son_troisieme_chiffre) {
  TEtat_de_contrainte e = Acier();
  e.Type_etat = 4;
  e.sigma = {{{50, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
  for (const auto& [nu, texte] : {std::pair{0.285, "Poisson = 0.285\n"}, std::pair{0.3, "Poisson = 0.30\n"},
                                  std::pair{0.33, "Poisson = 0.33\n"}}) {
    e.nu = nu;
    e.Calculer();
    EXPECT_NE(Rapport(e).find(texte), std::string::npos) << nu;
  }
}

TEST_F(Editions_dideded, Rien_sans_etat) {
  TEtat_de_contrainte e = Acier();
  EXPECT_EQ(Rapport(e), "");
}

TEST_F(Editions_dideded, Composantes_de_quatre_chiffres_separees_par_un_blanc) {
  TEtat_de_contrainte e = Acier();
  e.Type_etat = 4;
  e.sigma = {{{-1234.5, 456.7, -321}, {456.7, -2500, 100}, {-321, 100, -50}}};
  e.Definir_facette(-1000, 1, 0);
  e.Calculer();
  const std::string r = Rapport(e);
  EXPECT_NE(r.find("\n       -1234.50  456.70 -321.00\n"), std::string::npos) << r;
  EXPECT_NE(r.find("\n        456.70 -2500.00  100.00\n"), std::string::npos) << r;
  EXPECT_NE(r.find(" : -1000.00    1.00    0.00\n"), std::string::npos) << r;
}

// States whose principal values, directions or strains hold round-off: a
// pure shear (the middle principal stress), a hydrostatic state (equal
// principals, no shear), a rosette pulled along one gauge. Round-off reads 0
// and no value is written as a signed zero.
TEST_F(Editions_dideded, Residus_ecrits_0_sans_signe) {
  static const std::regex zero_signe("(^|[^0-9.])-0\\.0+([^0-9E]|$)");
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    TEtat_de_contrainte e = Acier();
    if (k == 0) {
      e.Type_etat = 4;
      e.sigma = {{{0, 50, 0}, {50, 0, 0}, {0, 0, 0}}};
    } else if (k == 1) {
      e.Type_etat = 4;
      e.sigma = {{{100, 0, 0}, {0, 100, 0}, {0, 0, 100}}};
    } else {
      e.Type_etat = 1;
      e.rA = 500e-6;
      e.rB = 100e-6;
      e.rC = -300e-6;
    }
    e.Calculer();
    std::istringstream in(Rapport(e));
    for (std::string l; std::getline(in, l);) EXPECT_FALSE(std::regex_search(l, zero_signe)) << l;
  }
}
