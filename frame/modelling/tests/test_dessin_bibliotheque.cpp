// Generated models drawn in perspective: each beam reaches the drawing window
// as it is added, and the whole model is saved as a picture.

#include "frame/modelling/bibliotheque.h"

#include "shell/tests/dessin_essai.h"

#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "shell/fenetre_principale.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Input form that opens no dialog: it ignores the fields the generator declares, reports itself
// accepted at once and answers each read from the list given at construction. Defaults and bounds
// passed to the Ajouter_ methods have no effect here.
class Valeurs : public TSaisie_modele {
 public:
  explicit Valeurs(std::vector<double> v) : valeurs(std::move(v)) {}
  void Ajouter_entier(const std::string&, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void Ajouter_reel(const std::string&, double, double) override {}
  bool Executer() override { return true; }
  // Parameters count from 1: for {16, 5, 5, 10, 3}, p = 4 reads 10. The list must hold at least p
  // values, since nothing checks the index, and the cast drops any fraction.
  std::int32_t Lire_entier(std::int32_t p) const override {
    return static_cast<std::int32_t>(valeurs[static_cast<std::size_t>(p - 1)]);
  }
  double Lire_reel(std::int32_t p) const override { return valeurs[static_cast<std::size_t>(p - 1)]; }
  std::vector<double> valeurs;
};

class Dessin_bibliotheque : public kelm_essai::Fixture_dessin {
 protected:
  std::string Chemin(const std::string& nom) {
    const char* d = std::getenv("KELM_IMAGES");
    return (d ? std::string(d) : dossier.chemin()) + "/" + nom;
  }
  kelm_test::Dossier_temporaire dossier{"kelm_dessin_bibliotheque"};
};

}  // namespace

TEST_F(Dessin_bibliotheque, Coupole_et_tour_en_perspective) {
  struct Cas {
    const char* nom;
    std::int32_t code;
    std::vector<double> valeurs;
  };
  const Cas cas[] = {{"coupole_decalee.png", 127, {16, 5, 5, 10, 3}}, {"tour_carree.png", 102, {4, 4, 16, 4}}};
  outils.facteur_ecran = 2;
  auto& f = Dessin(500, 500, true);
  TFenetre_principale principale(nullptr, "essai", 500, 500);
  principale.Dessin = &f;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TOssature ossature;
    TOssature_courante courante(ossature);
    ossature.Type_de_probleme = 8;
    f.Repere->Initialiser(8);
    f.Ecrire_largeur(500);
    f.Ecrire_hauteur(500);
    // A view that holds the whole model, so that no beam falls outside it.
    f.Cadrer(-25, -25, 25, 25);
    // The trace count below is compared with this model's beams alone, so the window is emptied
    // before generation starts.
    f.Vider();
    Valeurs v(c.valeurs);
    TBibliotheque(&principale).Executer_code(c.code, &v);
    // Each beam drawn once as it was added.
    EXPECT_EQ(static_cast<std::int32_t>(f.traces.size()), ossature.Poutres->nombre);
    EXPECT_TRUE(ossature.Verifier_liaisons(nullptr));
    ossature.Noeuds->Cadrer(f);
    f.dessin = [&](TFenetre_dessin& d, HDC dc) { ossature.Poutres->Dessiner_tout(d, dc); };
    f.Mettre_a_jour();
    // The repaint has to be finished before the client area is captured.
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image_client(f.handle, Chemin(c.nom)));
    // The callback holds a reference to the model of this turn of the loop, so it must go before
    // that model is destroyed.
    f.dessin = nullptr;
  }
  principale.Dessin = nullptr;
}
