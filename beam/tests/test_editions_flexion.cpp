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
#include <vector>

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
  std::string Rapport(const std::string& document = "essai") {
    TEditions_flexion r(p, document);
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

// The header names the data file as the user saved it, with its extension,
// as the main window keeps the name without it; a beam never saved has no file.
TEST_F(Editions_flexion, Entete_nomme_le_fichier_avec_son_extension) {
  Poutre_articulee();
  const std::pair<const char*, const char*> cas[] = {{"/travail/poutres/travee", "/travail/poutres/travee.fle"},
                                                     {"", ""}};
  for (const auto& [document, nomme] : cas)
    // The report is written for the editor, in UTF-8: the line is found by its end.
    EXPECT_NE(Rapport(document).find(std::string(": ") + nomme + "\n" + Message_numero(65)), std::string::npos)
        << document;
}

TEST_F(Editions_flexion, Sans_resultats_seules_les_donnees) {
  Poutre_articulee();
  p.sections.Vider();
  const std::string texte = Rapport();
  EXPECT_EQ(texte.find(Message_numero(93)), std::string::npos);
  EXPECT_NE(texte.find(Message_numero(878) + "0.00 N"), std::string::npos);
  EXPECT_EQ(texte.find(Message_numero(880)), std::string::npos);
}

// The lines of a results table: from the line after its column heads to the
// first line beginning with stop, blank lines left out.
std::vector<std::string> Lignes_du_tableau(const std::string& texte, const std::string& tetes,
                                           const std::string& stop) {
  std::vector<std::string> lignes;
  std::istringstream in(texte.substr(texte.find(tetes) + tetes.size()));
  for (std::string l; std::getline(in, l) && l.rfind(stop, 0) != 0;)
    if (!l.empty()) lignes.push_back(l);
  return lignes;
}

std::size_t Mots(const std::string& ligne) {
  std::istringstream in(ligne);
  std::size_t n = 0;
  for (std::string m; in >> m;) ++n;
  return n;
}

// Large forces in small units and the reverse: every value of the tables
// stays a word of its own, and the round-off at the hinge is written as 0.
TEST_F(Editions_flexion, Colonnes_separees_dans_toutes_les_unites) {
  Poutre({0, 5, 10});
  Appui(1, 31);
  Appui(2, 50);
  Appui(3, 2);
  Uniforme(1, 3, -4e6);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  for (std::int32_t longueur = 1; longueur <= 4; ++longueur)
    for (std::int32_t force = 1; force <= 3; ++force)
      for (std::int32_t contrainte = 1; contrainte <= 5; ++contrainte)
        for (std::int32_t angle = 1; angle <= 2; ++angle) {
          SCOPED_TRACE(std::to_string(longueur) + " " + std::to_string(force) + " " + std::to_string(contrainte) + " " +
                       std::to_string(angle));
          unites.Fixer_longueur(longueur);
          unites.Fixer_force(force);
          unites.Fixer_contrainte(contrainte);
          unites.Fixer_angle(angle);
          const std::string texte = Rapport();
          const auto efforts = Lignes_du_tableau(texte, "SXX\n\n", Message_numero(1214).substr(0, 6));
          ASSERT_EQ(efforts.size(), 4u);
          for (const std::string& l : efforts) EXPECT_EQ(Mots(l), 4u) << l;
          // Node 2 ends both elements with a moment of round-off only.
          for (const std::size_t i : {1u, 2u}) {
            std::istringstream in(efforts[i]);
            std::string noeud, ty, mz, sxx;
            in >> noeud >> ty >> mz >> sxx;
            EXPECT_EQ(std::stod(mz), 0.0) << efforts[i];
            EXPECT_EQ(std::stod(sxx), 0.0) << efforts[i];
            EXPECT_EQ(mz.find('-'), std::string::npos) << efforts[i];
          }
          const auto deplacements = Lignes_du_tableau(texte, "Rotation\n\n", "DY maximal");
          ASSERT_EQ(deplacements.size(), 4u);
          for (const std::string& l : deplacements) EXPECT_EQ(Mots(l), l == deplacements[2] ? 1u : 3u) << l;
        }
}

// Loads and stiffnesses given in small units keep their first digits: each
// line of the data as the report writes it in kN and mm, and in N and m.
TEST_F(Editions_flexion, Donnees_en_petites_unites_gardent_leurs_chiffres) {
  Poutre({0, 5});
  Appui(1, 2);
  Appui(2, 22, 2e6);
  p.charges.Ajouter(TCharge_flexion::Create_trapeze(1, 2, -12500, -10000));
  Force(2, -1500, 250);
  const struct {
    std::int32_t longueur, force;
    std::vector<std::string> lignes;
  } cas[] = {
      {3,
       3,
       {" FY = - K dY   K = 2.00 kN/mm", "pYo = -0.0125 kN/mm   pYe = -0.0100 kN/mm",
        "FY = -1.50 kN  MZ = 250.00 kN.mm"}},
      {1,
       1,
       {" FY = - K dY   K = 2000000.00 N/m", "pYo = -12500.00 N/m   pYe = -10000.00 N/m",
        "FY = -1500.00 N  MZ = 250.00 N.m"}},
  };
  for (const auto& c : cas) {
    unites.Fixer_longueur(c.longueur);
    unites.Fixer_force(c.force);
    const std::string texte = Rapport();
    for (const std::string& l : c.lignes) EXPECT_NE(texte.find(l), std::string::npos) << l << "\n" << texte;
  }
}

}  // namespace
