// The heading and the frequency lines that the elasticity and plate modes
// reports share, in the catalogue's language.

#include "plane/app/editions_module.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/tests/catalogue_et_reponses.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

class Rapport_modes : public Catalogue_et_reponses {
 protected:
  // The lines written for mode 2 at 1.5 Hz.
  std::string Ecrire(bool compact) {
    const std::string nom = donnees_par_defaut.chemin() + "/modes.txt";
    TFichier_texte f;
    EXPECT_TRUE(f.Creer(nom));
    module_plan::Ecrire_entete_modes(f, "plaque");
    f.Ecrire_ligne(module_plan::Titre_mode(2));
    module_plan::Ecrire_frequences_mode(f, 1.5, compact);
    EXPECT_TRUE(f.Fermer());
    std::ifstream in(nom);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// The pulsation is 2 pi f: 9.42478 rad/s at 1.5 Hz.
TEST_F(Rapport_modes, Entete_et_frequences_en_anglais) {
  installation.bibliotheque_messages = LoadLibraryA("messang6.dll");
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  for (const bool compact : {false, true}) {
    const std::string t = Ecrire(compact);
    for (const char* attendu : {"Results of the dynamic study", "\nProject name : plaque\n", "\nEigenmode 2\n",
                                "\nAngular frequency = ", "9.425 rad/s\n", "\nFrequency = ", " Hz\n\nEigenvector\n"})
      EXPECT_NE(t.find(attendu), std::string::npos) << attendu << "\n" << t;
  }
}

// The French catalogue gives the words the whole-program reports keep.
TEST_F(Rapport_modes, Entete_et_frequences_en_francais) {
  const std::string t = Ecrire(false);
  for (const char* attendu : {"Résultats de l'étude dynamique", "\nNom du projet : plaque\n", "\nMode propre 2\n",
                              "\nPulsation =      9.425 rad/s\n", "\nFréquence =      1.500 Hz\n\nVecteur propre\n"})
    EXPECT_NE(t.find(Cp1252(attendu)), std::string::npos) << attendu << "\n" << t;
}

}  // namespace
