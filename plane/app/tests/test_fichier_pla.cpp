// The blocks of the plate model file: a model of every kind of block
// written, read and written again to the same text; the cases past 20 and
// the elements a plate cannot take refused; the mesh hand-over of TRI3 and
// QUA4 taken, one holding a QUA8 refused; a file read whole refused at its
// first fault.

#include "plane/app/fichier_pla.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/tests/dossier_donnees_temporaire.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/structure_plane.h"
#include "plane/modeller/maillage_transfert.h"
#include "plane/modeller/refus_fichier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const std::filesystem::path donnees = std::filesystem::path(KELM_SOURCE_DIR) / "plane" / "app" / "tests" / "data";

std::string Lire(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class Fichier_pla : public Dossier_donnees_temporaire {
 protected:
  struct Modele {
    TStructure_plane s;
    TLiaisons_plaque liaisons{&s};
    TCas_de_charges_plaque cas;
    bool kirchhoff = false;
    Modele() { cas.numero = 1; }
    TModele_pla m() { return TModele_pla{s, liaisons, cas, kirchhoff}; }
  };
  // The blocks of a file after its header; false when they were refused.
  bool Relire(Modele& M, const std::filesystem::path& chemin, std::vector<std::string>& rejets) {
    TFichier_texte f;
    EXPECT_TRUE(f.Ouvrir_lecture(chemin.string()));
    std::string ligne;
    while (f.Lire_ligne(ligne) && ligne != "$date") {
    }
    f.Lire_ligne(ligne);
    TModele_pla m = M.m();
    return Lire_blocs_pla(f, 6.15, m, rejets);
  }
  std::string Ecrire(Modele& M, const std::string& nom) {
    TFichier_texte f;
    EXPECT_TRUE(f.Creer((dossier / nom).string()));
    TModele_pla m = M.m();
    Compacter_cas_plaque(m);
    Ecrire_blocs_pla(f, m, "08:15:00");
    EXPECT_TRUE(f.Fermer());
    return Lire(dossier / nom);
  }
};

}  // namespace

TEST_F(Fichier_pla, EveryBlockReadsBackToTheSameText) {
  Modele M;
  std::vector<std::string> rejets;
  ASSERT_TRUE(Relire(M, donnees / "complet.pla", rejets));
  EXPECT_TRUE(rejets.empty());
  EXPECT_TRUE(M.kirchhoff);
  EXPECT_TRUE(M.s.Marque_COE);
  EXPECT_EQ(M.s.Type_de_probleme, 4);
  EXPECT_EQ(M.s.Nombre_de_cas, 3);
  const std::string texte = Ecrire(M, "copie.pla");
  // After a write the last case is the one in memory.
  EXPECT_EQ(M.cas.numero, 3);
  EXPECT_TRUE(M.cas.poids);
  const std::string source = Lire(donnees / "complet.pla");
  EXPECT_EQ(texte.substr(texte.find("$PROBLEME")), source.substr(source.find("$PROBLEME")));
}

TEST_F(Fichier_pla, CasesPastTwentyAreRefused) {
  std::ostringstream t;
  t << "$NOEUDS\n0\n";
  for (int k = 1; k <= 21; ++k) t << "$CAS DE CHARGES\n" << k << "\nPOIDS\n///\n";
  t << "$FIN\n";
  std::ofstream(dossier / "vingt_et_un.pla", std::ios::binary) << "$date\n01/01/27\n" << t.str();
  Modele M;
  std::vector<std::string> rejets;
  ASSERT_TRUE(Relire(M, dossier / "vingt_et_un.pla", rejets));
  EXPECT_EQ(M.s.Nombre_de_cas, 20);
  ASSERT_EQ(rejets.size(), 1u);
  EXPECT_NE(rejets[0].find("$CAS DE CHARGES"), std::string::npos) << rejets[0];
}

TEST_F(Fichier_pla, MeshHandOverTakesTri3AndQua4Only) {
  for (const auto& [fichier, accepte] : {std::pair{"transfert.txt", true}, {"transfert_qua8.txt", false}}) {
    SCOPED_TRACE(fichier);
    std::filesystem::copy_file(donnees / fichier, dossier / fichier);
    TStructure_plane s;
    std::string nom;
    std::vector<TPoint_transfert> points;
    ASSERT_TRUE(Lire_maillage_transfert((dossier / fichier).string(), s, nom, points));
    EXPECT_EQ(nom, "importee");
    EXPECT_EQ(s.elements->nombre, accepte ? 6 : 3);
    const std::string refus = Refus_elements_plaque(s);
    EXPECT_EQ(refus.empty(), accepte) << refus;
    if (!accepte) {
      EXPECT_NE(refus.find("QUA8"), std::string::npos) << refus;
    }
  }
}

// Cases 1 and 3 hold the self-weight, case 2 nothing: 3 becomes 2, and the
// case in memory (1) stays in memory, not the last one kept.
TEST_F(Fichier_pla, CompactionKeepsTheCaseInMemory) {
  Modele M;
  for (int k = 1; k <= 3; ++k) {
    M.cas.Vider();
    M.cas.numero = k;
    M.cas.poids = k != 2;
    ASSERT_TRUE(M.cas.Ranger_cas());
  }
  M.s.Nombre_de_cas = 3;
  ASSERT_TRUE(M.cas.Charger_cas(1));
  TModele_pla m = M.m();
  Compacter_cas_plaque(m);
  EXPECT_EQ(M.s.Nombre_de_cas, 2);
  EXPECT_EQ(M.cas.numero, 1);
  EXPECT_TRUE(M.cas.poids);
  TCas_de_charges_plaque c;
  ASSERT_TRUE(c.Charger_cas(2));
  EXPECT_TRUE(c.poids);
}

// Read whole, a plate file is refused at its first fault, the plate's own
// ones included: a load on a node the mesh lacks, an element a plate cannot
// take, more cases than the window addresses.
TEST_F(Fichier_pla, WholeReadingRefusesTheFileAtItsFirstFault) {
  const std::string noeuds = "$NOEUDS\n3\n1 0 0 0 0\n2 1 0 0 0\n3 0 1 0 0\n";
  std::string vingt_et_un = noeuds;
  for (int k = 1; k <= 21; ++k) vingt_et_un += "$CAS DE CHARGES\n" + std::to_string(k) + "\nPOIDS\n///\n";
  const struct {
    const char* nom;
    std::string texte;
    std::int32_t message;
  } cas[] = {
      {"load on a missing node", noeuds + "$CAS DE CHARGES\n1\nNODALES\n1\n4 -1 0 0\n///\n$FIN\n", 7003},
      {"support on a missing node", noeuds + "$LIAISONS\n1\nENC 4\n$FIN\n", 7002},
      {"element of elasticity", noeuds + "$ELEMENTS\n1\n1 TRI6 1 1 11 11 1 2 3 1 2 3\n$FIN\n", 7004},
      {"twenty-one cases", vingt_et_un + "$FIN\n", 6007},
      {"cut in a case", noeuds + "$CAS DE CHARGES\n1\nNODALES\n1\n", 6001},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::ofstream(dossier / "p.pla", std::ios::binary) << c.texte;
    TFichier_texte f;
    ASSERT_TRUE(f.Ouvrir_lecture((dossier / "p.pla").string()));
    Modele M;
    TModele_pla m = M.m();
    m.Ranger_cas = false;
    std::vector<std::string> rejets;
    TRefus_fichier refus;
    EXPECT_FALSE(Lire_blocs_pla(f, 6.15, m, rejets, &refus));
    EXPECT_EQ(refus.message, c.message);
  }
}
