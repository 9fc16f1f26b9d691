// A mode the modal result file holds without its nodal values is refused,
// and the model keeps the frequency of the mode shown before.

#include "plane/app/fenetre_elasticite.h"

#include "foundation/installation.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "plane/engine/structure_plane.h"
#include "shell/tests/dessin_essai.h"
#include "test/dossier_temporaire.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class Lecture_mode : public kelm_essai::Fixture_dessin {
 protected:
  void SetUp() override
  {
    Fixture_dessin::SetUp();
    kelm_test::Reinitialiser_reponses();
    installation.dossier_donnees = dossier.chemin() + "/";
    precedente = Installation;
    Installation = &installation;
    unites_precedentes = Unites;
    Unites = &unites;
    elasticite = new TFenetre_elasticite(nullptr);
    ASSERT_NE(application.Creer_fenetre(elasticite), nullptr);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  void TearDown() override
  {
    elasticite->Marquer_enregistre();
    elasticite->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    kelm_test::Reinitialiser_reponses();
    Installation = precedente;
    Unites = unites_precedentes;
    Fixture_dessin::TearDown();
  }
  kelm_test::Dossier_temporaire dossier{"kelm_lecture_mode"};
  TInstallation installation;
  TInstallation* precedente = nullptr;
  TUnites unites{"elements_finis"};
  TUnites* unites_precedentes = nullptr;
  TFenetre_elasticite* elasticite = nullptr;
};

TEST_F(Lecture_mode, ModeWithoutNodalValuesKeepsTheFrequency)
{
  TStructure_plane& s = *elasticite->Structure;
  s.Heure = "08:15:00";
  s.Frequence = 7;
  elasticite->Nom_fichier = dossier.chemin() + "/modele";
  {
    std::ofstream f(elasticite->Nom_fichier + ".ed");
    f << "$DEBUT\nKELM\n08:15:00\n$MODE\n1\nFREQ\n12.5\n////\n$FIN\n";
  }
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_FALSE(elasticite->Lire_modes(1, false));
  EXPECT_DOUBLE_EQ(s.Frequence, 7);
}

}  // namespace
