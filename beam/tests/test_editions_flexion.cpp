// The beam report against a golden text (its date masked), with and without
// valid results.

#include "poutre_essai.h"

#include "beam/editions_flexion.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"

#include "test/dossier_temporaire.h"

#include <fstream>
#include <sstream>

namespace {

std::string Lire_tout(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

class Editions_flexion : public Poutre_essai {
 protected:
  void SetUp() override {
    Poutre_essai::SetUp();
    installation.dossier_donnees = dossier.chemin() + "/";
    unites_precedentes = Unites;
    Unites = &unites;
    parametres_precedents = Parametres_calcul;
    Parametres_calcul = &parametres;
  }
  void TearDown() override {
    Unites = unites_precedentes;
    Parametres_calcul = parametres_precedents;
    Poutre_essai::TearDown();
  }
  // The report's text, the file closed without starting the editor; the
  // date line masked.
  std::string Rapport() {
    TEditions_flexion r(p, "essai.fle");
    r.Editer();
    EXPECT_TRUE(r.ouvert);
    r.fichier.Fermer();
    r.ouvert = false;
    std::istringstream in(Lire_tout(r.nom_fichier));
    std::string ligne, texte;
    while (std::getline(in, ligne)) {
      if (ligne.rfind(Message_numero(65), 0) == 0) ligne = Message_numero(65) + "<date>";
      texte += ligne + "\n";
    }
    return texte;
  }
  void Poutre_articulee() {
    Poutre({0, 5, 10});
    Appui(1, 31);
    Appui(2, 50);
    Appui(3, 2);
    Uniforme(1, 3, -1e4);
    Force(3, 0, 0);
    p.charges.poids_propre = false;
  }

  kelm_test::Dossier_temporaire dossier{"kelm_rapport"};
  TUnites unites{"flexion"};
  TUnites* unites_precedentes = nullptr;
  TParametres_calcul parametres;
  TParametres_calcul* parametres_precedents = nullptr;
};

TEST_F(Editions_flexion, Rapport_complet_d_une_poutre_articulee) {
  Poutre_articulee();
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  const std::string texte = Rapport();
  EXPECT_EQ(texte, Lire_tout(std::string(KELM_TEST_DATA) + "/rapport_articulee.txt"));
  // The hinge has two rotation lines.
  EXPECT_NE(texte.find("  2  -0.868056 -0.248016\n                  0.148810\n"), std::string::npos);
}

TEST_F(Editions_flexion, Sans_resultats_seules_les_donnees) {
  Poutre_articulee();
  p.sections.Vider();
  const std::string texte = Rapport();
  EXPECT_EQ(texte.find(Message_numero(93)), std::string::npos);
  EXPECT_NE(texte.find(Message_numero(878) + "0.00 N"), std::string::npos);
  EXPECT_EQ(texte.find(Message_numero(880)), std::string::npos);
}

}  // namespace
