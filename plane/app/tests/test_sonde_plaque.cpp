// The plate window on the quarter of a simply supported square: the static
// run read back, the probe of the deflected plate at the centre, at a free
// node and at a supported one, and the oblique picture leaving the nodes
// where they were.

#include "plane/app/dessin_plaque.h"
#include "plane/app/fenetre_plaque.h"

#include "foundation/installation.h"
#include "foundation/unites.h"
#include "plane/engine/structure_plane.h"
#include "shell/tests/dessin_essai.h"
#include "test/dossier_temporaire.h"
#include "test/reponses_dialogues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

const std::filesystem::path donnees = std::filesystem::path(KELM_SOURCE_DIR) / "plane" / "app" / "tests" / "data";

class Sonde_plaque : public kelm_essai::Fixture_dessin {
 protected:
  void SetUp() override {
    Fixture_dessin::SetUp();
    kelm_test::Reinitialiser_reponses();
    installation.dossier_donnees = dossier.chemin() + "/";
    installation.dossier_travail = dossier.chemin() + "/";
    // The probe's words are the French catalogue's.
    installation.bibliotheque_messages = LoadLibraryA("messkelm6.dll");
    ASSERT_NE(installation.bibliotheque_messages, nullptr);
    precedente = Installation;
    Installation = &installation;
    unites_precedentes = Unites;
    Unites = &unites;
    std::filesystem::copy_file(donnees / "plaque.pla", std::filesystem::path(dossier.chemin()) / "plaque.pla");
    plaque = new TFenetre_plaque(nullptr);
    ASSERT_NE(application.Creer_fenetre(plaque), nullptr);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  void TearDown() override {
    plaque->Marquer_enregistre();
    plaque->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    kelm_test::Reinitialiser_reponses();
    Fixture_dessin::TearDown();
    Installation = precedente;
    Unites = unites_precedentes;
  }
  std::vector<std::pair<double, double>> Coordonnees() const {
    std::vector<std::pair<double, double>> c;
    const TNoeuds& n = *plaque->Structure->noeuds;
    for (std::int32_t i = 1; i <= n.nombre; ++i) c.emplace_back(n.Noeud(i)->x, n.Noeud(i)->y);
    return c;
  }
  std::string Sonde(std::int32_t noeud) {
    auto* d = dynamic_cast<TDessin_plaque*>(plaque->Dessin);
    d->Sonde->Effacer_selection();
    d->Sonde->Noeud_designe = noeud;
    std::string t;
    for (const std::string& l : d->Sonde->Lignes()) t += l + "\n";
    return t;
  }

  kelm_test::Dossier_temporaire dossier;
  TInstallation installation;
  TInstallation* precedente = nullptr;
  TUnites unites{"unites"};
  TUnites* unites_precedentes = nullptr;
  TFenetre_plaque* plaque = nullptr;
};

}  // namespace

TEST_F(Sonde_plaque, DeflectedPlateProbedAndNodesKept) {
  const std::string nom = dossier.chemin() + "/plaque";
  plaque->Lire_pla(nom);
  ASSERT_EQ(plaque->Structure->noeuds->nombre, 81);
  const std::vector<std::pair<double, double>> avant = Coordonnees();
  ASSERT_TRUE(kelm_test::Attendre_selon_texte("enregistrer " + nom + ".pla"));
  plaque->Calculer();
  ASSERT_TRUE(plaque->Lire_resultats_statiques(1));
  EXPECT_EQ(plaque->Dessin->Mode, 22);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  plaque->Dessin->Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(Coordonnees(), avant);

  // Side 2, h = 0.01, steel, q = -1000 Pa: w = 0.00406 q a^4 / D at the centre.
  const double D = 2.1e11 * 1e-6 / (12 * (1 - 0.09)), w = 0.00406 * -1000 * 16 / D;
  const std::string centre = Sonde(81);
  const std::size_t dz = centre.find("dz =");
  ASSERT_NE(dz, std::string::npos) << centre;
  EXPECT_NEAR(std::stod(centre.substr(dz + 4)) / w, 1, 0.01) << centre;
  // The symmetry planes hold the centre's rotations: it has a reaction.
  EXPECT_NE(centre.find("Rz =  "), std::string::npos) << centre;
  EXPECT_NE(Sonde(41).find("[    Libre   ]"), std::string::npos);
  EXPECT_NE(Sonde(2).find("Rz =  "), std::string::npos) << Sonde(2);
}

// With the English catalogue the probe's words are English: a node
// without support, then without load.
TEST_F(Sonde_plaque, SondeEnAnglais) {
  installation.bibliotheque_messages = LoadLibraryA("messang6.dll");
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  plaque->Lire_pla(dossier.chemin() + "/plaque");
  ASSERT_EQ(plaque->Structure->noeuds->nombre, 81);
  for (const auto& [mode, attendu] : {std::pair{8, "Node 41\nFree node\n"}, {12, "Node 41\nNo load\n"}}) {
    plaque->Dessin->Mode = mode;
    EXPECT_EQ(Sonde(41), attendu) << mode;
  }
}

// With the English catalogue the status bar counts supports, material and
// thickness groups in English.
TEST_F(Sonde_plaque, BarreEnAnglais) {
  installation.bibliotheque_messages = LoadLibraryA("messang6.dll");
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  plaque->Lire_pla(dossier.chemin() + "/plaque");
  ASSERT_NE(plaque->Barre_d_etat, nullptr);
  for (const auto& [mode, mot] :
       {std::pair{8, " nodal support(s) "}, {10, " material group(s) "}, {11, " thickness group(s) "}}) {
    plaque->Dessin->Mode = mode;
    plaque->Barre_d_etat->Effacer();
    char t[128] = {};
    SendMessageA(plaque->Barre_d_etat->handle, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(t));
    EXPECT_NE(std::string(t).find(mot), std::string::npos) << mode << ": " << t;
  }
}

// The oblique view's clamp mark: a filled square of side 4 s, s being 0.8
// of a character height, as wide as the other support marks are long,
// whatever the screen factor.
TEST_F(Sonde_plaque, CarreDEncastrementDeQuatreS) {
  const std::filesystem::path fichier = std::filesystem::path(dossier.chemin()) / "plaque.pla";
  std::string texte;
  {
    std::ifstream in(fichier);
    texte.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::string liaisons = "$LIAISONS\n36\n";
  const std::size_t i = texte.find(liaisons);
  ASSERT_NE(i, std::string::npos);
  texte.replace(i, liaisons.size(), "$LIAISONS\n37\nENC 81\n");
  std::ofstream(fichier) << texte;
  plaque->Lire_pla(dossier.chemin() + "/plaque");
  auto* d = dynamic_cast<TDessin_plaque*>(plaque->Dessin);
  ASSERT_NE(d, nullptr);
  for (const double f : {1.0, 2.0}) {
    SCOPED_TRACE(f);
    outils.facteur_ecran = f;
    d->Mode = 13;
    const std::string journal = dossier.chemin() + "/oblique.jnl";
    ASSERT_TRUE(d->Exporter(journal));
    const double s = 0.8 * d->Hauteur_caractere();
    // The clamp's square: the four-sided polygon of colour 12, edge 121.
    std::vector<double> cotes;
    std::ifstream in(journal);
    for (std::string ligne; std::getline(in, ligne);) {
      if (ligne != "P 12 121 4") continue;
      double xmin = 1e30, xmax = -1e30, ymin = 1e30, ymax = -1e30;
      for (int k = 0; k < 4 && std::getline(in, ligne); ++k) {
        std::istringstream l(ligne);
        double x = 0, y = 0;
        l >> x >> y;
        xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
      }
      cotes.push_back(xmax - xmin);
      cotes.push_back(ymax - ymin);
    }
    ASSERT_EQ(cotes.size(), 2u);
    // The journal keeps a few digits of each vertex.
    for (const double c : cotes) EXPECT_NEAR(c / s, 4, 0.01);
  }
}

// Request 207: a TRI3 and QUA4 mesh becomes a plate model to save, named
// by the file; one holding a QUA8 is refused by its type. The file goes.
TEST_F(Sonde_plaque, MeshHandOver) {
  for (const auto& [fichier, accepte] : {std::pair{"transfert.txt", true}, {"transfert_qua8.txt", false}}) {
    SCOPED_TRACE(fichier);
    const std::filesystem::path chemin = std::filesystem::path(dossier.chemin()) / fichier;
    std::filesystem::copy_file(donnees / fichier, chemin);
    if (!accepte) {
      ASSERT_TRUE(kelm_test::Attendre_selon_texte("message OK"));
    }
    plaque->Importer_maillage(chemin.string());
    EXPECT_FALSE(std::filesystem::exists(chemin));
    const TStructure_plane& s = *plaque->Structure;
    EXPECT_EQ(s.elements->nombre, accepte ? 6 : 0);
    EXPECT_EQ(plaque->Est_modifie(), accepte);
    EXPECT_EQ(plaque->Etat_menu(), accepte ? TMenu_elements_finis::modele : TMenu_elements_finis::sans_modele);
    if (accepte) {
      EXPECT_EQ(s.Type_de_probleme, 4);
      EXPECT_EQ(plaque->Nom_fichier, "importee");
    }
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    plaque->Marquer_enregistre();
  }
}
