// Every program's save where it fails in ways the superuser meets too: a
// write limit that stops the new file midway, a folder that holds the file's
// name (the new file is whole, but cannot take its place). The old file stays byte for byte with
// its results, nothing is left beside it, and a box says why; the model is
// still the one to save, so a second try says so again.
#include "e2e.h"

#include <sys/resource.h>

#include <csignal>
#include <optional>
#include <set>
#include <string>

namespace {

using kelm_e2e::Lire;
namespace fs = kelm_e2e::fs;
using fs::path;

const path sources = KELM_SOURCE_DIR;

struct Document {
  const char* nom;
  const char* programme;
  path modele;
  const char* fenetre;
  const char* resultats;  // a results file of the model, which the save erases once in place
  const char* fin;  // how the program is closed
};

const char* const fin_kelmsolid = "cible kelm_vx_6.15_elements_finis\nfermer\n";

const Document documents[] = {
    {"kelmframe_por", "kelmframe", sources / "tests/e2e/kelmframe/data/portique.por", "kelm_vx_6.15_ossatures",
     "portique.o1", "cible kelm_vx_6.15_ossatures\nfermer\n"},
    {"kelmbeam_fle", "kelmbeam", sources / "tests/e2e/kelmbeam/data/travee.fle", "kelm_vx_6.15_flexion", nullptr,
     "cible kelm_vx_6.15_flexion\nfermer\n"},
    {"kelmsolid_cal", "kelmsolid", sources / "plane/app/tests/data/sept.cal", "kelm_vx_6.15_elasticite", "sept.E1",
     fin_kelmsolid},
    {"kelmsolid_pla", "kelmsolid", sources / "plane/app/tests/data/plaque.pla", "kelm_vx_6.15_plaques", "plaque.p1",
     fin_kelmsolid},
    {"kelmsolid_geo", "kelmsolid", sources / "plane/modeller/tests/data/plaque.geo", "kelm_vx_6.15_geometrie", nullptr,
     fin_kelmsolid},
};

enum class Panne {
  limite_d_ecriture,  // the new file cannot grow past half the old one's size
  nom_pris_par_dossier  // a folder holds the file's name
};

struct Cas {
  const Document* document;
  Panne panne;
};

std::vector<Cas> Tous_les_cas() {
  std::vector<Cas> cas;
  for (const Document& d : documents)
    for (Panne p : {Panne::limite_d_ecriture, Panne::nom_pris_par_dossier}) cas.push_back({&d, p});
  return cas;
}

std::set<std::string> Contenu(const path& dossier) {
  std::set<std::string> noms;
  for (const auto& e : fs::recursive_directory_iterator(dossier)) noms.insert(fs::relative(e.path(), dossier).string());
  return noms;
}

// A write limit for the programs started while it lives; SIGXFSZ ignored
// (and inherited so) makes a write past it fail with EFBIG.
class Limite_d_ecriture {
 public:
  explicit Limite_d_ecriture(rlim_t octets) {
    getrlimit(RLIMIT_FSIZE, &avant);
    signal_avant = std::signal(SIGXFSZ, SIG_IGN);
    rlimit petite = avant;
    petite.rlim_cur = octets;
    bonne = setrlimit(RLIMIT_FSIZE, &petite) == 0;
  }
  ~Limite_d_ecriture() {
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signal_avant);
  }
  Limite_d_ecriture(const Limite_d_ecriture&) = delete;
  Limite_d_ecriture& operator=(const Limite_d_ecriture&) = delete;
  bool bonne = false;

 private:
  rlimit avant{};
  void (*signal_avant)(int) = SIG_DFL;
};

class Enregistrement_echoue : public kelm_e2e::Programme, public ::testing::WithParamInterface<Cas> {};

TEST_P(Enregistrement_echoue, Garde_l_ancien_fichier_et_le_dit) {
  const Document& d = *GetParam().document;
  const Panne panne = GetParam().panne;
  const path sortie = racine / "sortie";
  fs::create_directories(sortie);
  const path modele = sortie / d.modele.filename();
  fs::copy_file(d.modele, modele);
  if (d.resultats) std::ofstream(sortie / d.resultats) << "$debut\n";
  const std::string ancien = Lire(modele);

  // Where the save goes, and the fragment of the system's words the box
  // must show.
  path cible = modele;
  std::string raison = "File too large";
  if (panne == Panne::nom_pris_par_dossier) {
    fs::create_directories(sortie / "pris" / d.modele.filename() / "dedans");
    cible = sortie / "pris" / d.modele.filename();
    raison = "Is a directory";
  }
  const std::set<std::string> avant = Contenu(sortie);

  std::string enregistrer = "enregistrer " + cible.string() + "\nmessage OK " + raison + "\ncommande 143\n";
  const path script = racine / "script.txt";
  std::ofstream(script) << "attendre_fenetre " << d.fenetre << "\ncible " << d.fenetre << "\n"
                        << enregistrer << enregistrer << d.fin;
  kelm_plateforme::outils::Resultat_outil r;
  {
    std::optional<Limite_d_ecriture> limite;
    if (panne == Panne::limite_d_ecriture) {
      limite.emplace(static_cast<rlim_t>(ancien.size() / 2));
      ASSERT_TRUE(limite->bonne);
    }
    r = kelm_plateforme::outils::Lancer_programme({std::string(KELM_BIN_DIR) + "/" + d.programme, modele.string()},
                                                  Environnement(script), 120);
  }
  EXPECT_EQ(r.code, 0) << r.sortie;
  // A box that did not come, or came with other words, is said here.
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  EXPECT_EQ(Lire(modele), ancien);
  EXPECT_EQ(Contenu(sortie), avant);
}

std::string Nom_du_cas(const ::testing::TestParamInfo<Cas>& i) {
  static const char* const pannes[] = {"limite_d_ecriture", "nom_pris_par_dossier"};
  return std::string(i.param.document->nom) + "_" + pannes[static_cast<int>(i.param.panne)];
}

INSTANTIATE_TEST_SUITE_P(Programmes, Enregistrement_echoue, ::testing::ValuesIn(Tous_les_cas()), Nom_du_cas);

// The lines of the "$symetrie" block, none when there is no block.
std::string Symetries(const std::string& modele) {
  const std::size_t debut = modele.find("$symetrie\n");
  if (debut == std::string::npos) return {};
  return modele.substr(debut, modele.find("////", debut) - debut);
}

// Closing a changed model, the save asked for fails: the close is called
// off and the changes are still there to be saved elsewhere.
class Fermeture_apres_echec : public kelm_e2e::Programme, public ::testing::WithParamInterface<const Document*> {};

TEST_P(Fermeture_apres_echec, Garde_le_modele_modifie) {
  const Document& d = *GetParam();
  const path sortie = racine / "sortie";
  const path pris = sortie / "pris" / d.modele.filename();
  fs::create_directories(pris / "dedans");
  fs::copy_file(d.modele, sortie / d.modele.filename());
  const path sauve = sortie / ("sauve" + d.modele.extension().string());
  const path script = racine / "script.txt";
  // Command 501 turns the symmetry about the x axis on or off.
  std::ofstream(script) << "attendre_fenetre " << d.fenetre << "\ncible " << d.fenetre << "\ncommande 501\n"
                        << "message YES\nenregistrer " << pris.string() << "\nmessage OK Is a directory\n"
                        << "cible kelm_vx_6.15_elements_finis\nfermer\n"
                        << "cible " << d.fenetre << "\nenregistrer " << sauve.string() << "\ncommande 143\n"
                        << fin_kelmsolid;
  const auto r = kelm_plateforme::outils::Lancer_programme(
      {std::string(KELM_BIN_DIR) + "/kelmsolid", (sortie / d.modele.filename()).string()}, Environnement(script), 120);
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  EXPECT_TRUE(fs::is_directory(pris / "dedans"));
  const std::string copie = Lire(sauve);
  ASSERT_FALSE(copie.empty()) << r.sortie;
  EXPECT_EQ(Lire(sortie / d.modele.filename()), Lire(d.modele));
  // The symmetry turned over is in the copy.
  EXPECT_NE(Symetries(copie), Symetries(Lire(d.modele)));
}

INSTANTIATE_TEST_SUITE_P(Kelmsolid, Fermeture_apres_echec, ::testing::Values(&documents[2], &documents[3]),
                         [](const ::testing::TestParamInfo<const Document*>& i) { return std::string(i.param->nom); });

}  // namespace
