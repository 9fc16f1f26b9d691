// Failures that must be told: a start that cannot go on (a catalogue or the
// program ini missing, a home folder that cannot be written), scratch files
// the data folder refuses, a path longer than the old 255 bytes, a second
// start over a running copy, and a calculation log cut by a kill. Every one
// says what is at fault, and a program that stops on one ends with a
// non-zero status. The tests run as root: what cannot be written is a file
// in a folder's place or a read-only bind mount in a mount namespace of its
// own.
#include "e2e.h"

#include <signal.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

using kelm_e2e::Lire;
namespace fs = kelm_e2e::fs;
using fs::path;
using kelm_plateforme::outils::Lancer_programme;
using kelm_plateforme::outils::Resultat_outil;

const path installes = KELM_BIN_DIR;

// A private mount namespace in which a bind mount can be made read-only.
bool Montage_possible() {
  return Lancer_programme({"unshare", "-m", "sh", "-c", "mount --bind -o ro / / 2>/dev/null || exit 1; exit 0"}, {}, 20)
             .code == 0;
}

// The program run with the folder dossier read-only (a bind mount over
// itself, seen by that program alone).
Resultat_outil Lancer_lecture_seule(const path& dossier, std::vector<std::string> ligne,
                                    const std::map<std::string, std::string>& environnement, int secondes = 120) {
  std::string commande = "mount --bind -o ro \"$0\" \"$0\" && exec \"$@\"";
  std::vector<std::string> tout{"unshare", "-m", "sh", "-c", commande, dossier.string()};
  tout.insert(tout.end(), ligne.begin(), ligne.end());
  return Lancer_programme(tout, environnement, secondes);
}

// ---------------------------------------------------------------- start

// A copy of the installation with one of the files the start reads spoilt:
// the program is a hard link, so that it takes this folder for its own.
enum class Manque { messages, messages_dossier, deux_catalogues, ressources, ini_programme };

struct Cas_demarrage {
  const char* nom;
  const char* programme;
  Manque manque;
  const char* fichier;  // the file the words name, from the installation
};

const Cas_demarrage demarrages[] = {
    {"kelmframe_messages", "kelmframe", Manque::messages, "messages/messkelm6.txt"},
    {"kelmframe_dossier", "kelmframe", Manque::messages_dossier, "messages/messkelm6.txt"},
    {"kelmframe_deux", "kelmframe", Manque::deux_catalogues, "messages/messkelm6.txt"},
    {"kelmframe_ressources", "kelmframe", Manque::ressources, "resources/reskelm6.txt"},
    {"kelmframe_ini", "kelmframe", Manque::ini_programme, "kelm.ini"},
    {"kelmsolid_messages", "kelmsolid", Manque::messages, "messages/messkelm6.txt"},
    {"kelmbeam_messages", "kelmbeam", Manque::messages, "messages/messkelm6.txt"},
    {"dideded_messages", "dideded", Manque::messages, "messages/messkelm6.txt"},
};

class Demarrage_impossible : public kelm_e2e::Programme, public ::testing::WithParamInterface<Cas_demarrage> {};

TEST_P(Demarrage_impossible, Le_dit_et_finit_en_echec) {
  const Cas_demarrage& c = GetParam();
  const path copie = racine / "installation";
  fs::create_directories(copie);
  for (const char* f : {"kelm.ini", "kelmdat.ini"}) fs::copy_file(installes / f, copie / f);
  fs::copy(installes / "messages", copie / "messages", fs::copy_options::recursive);
  fs::copy(installes / "resources", copie / "resources", fs::copy_options::recursive);
  // A link where the temporary folder shares the build's device, else a copy.
  std::error_code lien;
  fs::create_hard_link(installes / c.programme, copie / c.programme, lien);
  if (lien) fs::copy_file(installes / c.programme, copie / c.programme);
  switch (c.manque) {
    case Manque::messages: fs::remove(copie / "messages/messkelm6.txt"); break;
    case Manque::messages_dossier:
      fs::remove(copie / "messages/messkelm6.txt");
      fs::create_directories(copie / "messages/messkelm6.txt");
      break;
    case Manque::deux_catalogues: fs::remove_all(copie / "messages"); break;
    case Manque::ressources: fs::remove(copie / "resources/reskelm6.txt"); break;
    case Manque::ini_programme: fs::remove(copie / "kelm.ini"); break;
  }
  std::map<std::string, std::string> env = Environnement(racine / "vide.txt");
  env.erase("KELM_SCRIPT");
  const auto r = Lancer_programme({(copie / c.programme).string()}, env, 60);
  EXPECT_NE(r.code, 0) << r.sortie;
  EXPECT_NE(r.sortie.find("Cannot start: the file " + (copie / c.fichier).string()), std::string::npos) << r.sortie;
}

INSTANTIATE_TEST_SUITE_P(Programmes, Demarrage_impossible, ::testing::ValuesIn(demarrages),
                         [](const ::testing::TestParamInfo<Cas_demarrage>& i) { return std::string(i.param.nom); });

// The home folder cannot hold the program's folders: kelm6 is a file, or the
// home is read-only (empty, or with only the data ini file).
enum class Maison { kelm6_fichier, lecture_seule_vide, lecture_seule_ini };

struct Cas_maison {
  const char* programme;
  Maison maison;
};

class Maison_interdite : public kelm_e2e::Programme, public ::testing::WithParamInterface<Cas_maison> {};

TEST_P(Maison_interdite, Dit_quel_dossier_et_pourquoi) {
  const Cas_maison& c = GetParam();
  fs::remove_all(racine / "kelm6");
  std::string raison = "Not a directory";
  if (c.maison == Maison::kelm6_fichier) {
    std::ofstream(racine / "kelm6") << "x\n";
  } else {
    if (!Montage_possible()) GTEST_SKIP() << "no read-only bind mount here";
    raison = "Read-only file system";
    if (c.maison == Maison::lecture_seule_ini) {
      fs::create_directories(racine / "kelm6" / "donnees");
      fs::copy_file(installes / "kelmdat.ini", racine / "kelm6" / "donnees" / "kelmdat.ini");
    }
  }
  std::map<std::string, std::string> env = Environnement(racine / "vide.txt");
  env.erase("KELM_SCRIPT");
  // The runtime folder is made before the home is closed.
  const std::vector<std::string> ligne{(installes / c.programme).string()};
  const auto r = c.maison == Maison::kelm6_fichier ? Lancer_programme(ligne, env, 60)
                                                   : Lancer_lecture_seule(racine, ligne, env, 60);
  EXPECT_NE(r.code, 0) << r.sortie;
  EXPECT_NE(r.sortie.find("ne peut être ni créé ni ouvert"), std::string::npos) << r.sortie;
  EXPECT_NE(r.sortie.find((racine / "kelm6").string()), std::string::npos) << r.sortie;
  EXPECT_NE(r.sortie.find(raison), std::string::npos) << r.sortie;
}

std::vector<Cas_maison> Cas_maisons() {
  std::vector<Cas_maison> v;
  for (const char* p : {"kelmframe", "kelmsolid", "kelmbeam"})
    for (Maison m : {Maison::kelm6_fichier, Maison::lecture_seule_vide, Maison::lecture_seule_ini}) v.push_back({p, m});
  return v;
}

std::string Nom_maison(const ::testing::TestParamInfo<Cas_maison>& i) {
  static const char* const noms[] = {"kelm6_fichier", "lecture_seule_vide", "lecture_seule_ini"};
  return std::string(i.param.programme) + "_" + noms[static_cast<int>(i.param.maison)];
}

INSTANTIATE_TEST_SUITE_P(Programmes, Maison_interdite, ::testing::ValuesIn(Cas_maisons()), Nom_maison);

// ---------------------------------------------------------------- data folder

class Donnees_lecture_seule : public kelm_e2e::Programme {
 protected:
  void SetUp() override {
    Programme::SetUp();
    if (!Montage_possible()) GTEST_SKIP() << "no read-only bind mount here";
    sortie = racine / "sortie";
    fs::create_directories(sortie);
  }
  Resultat_outil Lancer_sur(const std::string& programme, const path& modele, const std::string& script) {
    const path chemin = racine / "script.txt";
    std::ofstream(chemin) << script;
    return Lancer_lecture_seule(donnees, {(installes / programme).string(), modele.string()}, Environnement(chemin));
  }
  path sortie;
};

// The frame model reads its load cases through scratch files: the one box
// names the data folder, the sound model is not called damaged.
TEST_F(Donnees_lecture_seule, Kelmframe_nomme_le_dossier_sans_accuser_le_modele) {
  fs::copy_file(installes / "exemples" / "portique_plan.por", sortie / "portique_plan.por");
  const auto r = Lancer_sur("kelmframe", sortie / "portique_plan.por",
                            "message OK " + kelm_e2e::Cp1252("Fichiers de travail impossibles dans") +
                                "\nattendre_fenetre kelm_vx_6.15_ossatures\ncible kelm_vx_6.15_ossatures\nfermer\n");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
}

// File > Open over a model typed in: the model cannot be kept aside in the
// data folder while the other file is read, so it stays in the window,
// whole, and can still be saved.
TEST_F(Donnees_lecture_seule, Kelmframe_garde_le_modele_en_main) {
  fs::copy_file(installes / "exemples" / "portique_plan.por", sortie / "portique_plan.por");
  const path script = racine / "script.txt";
  std::ofstream(script) << kelm_e2e::portique_kelmframe << "cible kelm_vx_6.15_ossatures\nmessage NO\nouvrir "
                        << (sortie / "portique_plan.por").string() << "\nmessage OK "
                        << kelm_e2e::Cp1252("Fichiers de travail impossibles dans") << "\ncommande 145\nenregistrer "
                        << (sortie / "apres.por").string() << "\ncommande 143\nfermer\n";
  const auto r = Lancer_lecture_seule(donnees, {(installes / "kelmframe").string()}, Environnement(script));
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string apres = Lire(sortie / "apres.por");
  EXPECT_NE(apres.find("$noeuds ( 4 )"), std::string::npos) << apres;
  EXPECT_NE(apres.find("$poutres ( 3 )"), std::string::npos) << apres;
}

// A calculation whose scratch files cannot be made says so once, logs the
// failure, and writes no result.
TEST_F(Donnees_lecture_seule, Kelmsolid_calcul_echoue_et_le_dit) {
  fs::copy_file(installes / "exemples" / "plaque_trouee.cal", sortie / "plaque_trouee.cal");
  const std::string refus = "message OK " + kelm_e2e::Cp1252("Fichiers de travail impossibles dans") + "\n";
  const auto r = Lancer_sur("kelmsolid", sortie / "plaque_trouee.cal",
                            refus + "attendre_fenetre kelm_vx_6.15_elasticite\ncible kelm_vx_6.15_elasticite\n" +
                                "enregistrer " + (sortie / "plaque_trouee.cal").string() + "\n" + refus +
                                "commande 216\ncible kelm_vx_6.15_elements_finis\nfermer\n");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string journal = Lire(sortie / "plaque_trouee.res");
  EXPECT_NE(journal.find(kelm_e2e::Cp1252("Fichiers de travail impossibles dans")), std::string::npos) << journal;
  EXPECT_NE(journal.find("Read-only file system"), std::string::npos) << journal;
  EXPECT_FALSE(fs::exists(sortie / "plaque_trouee.E1"));
}

// ---------------------------------------------------------------- long paths

class Donnees_ecrites : public kelm_e2e::Programme {};

// A folder deep enough that the model's path passes 255 bytes.
path Dossier_profond(const path& racine, std::size_t longueur) {
  path d = racine;
  while (d.string().size() + 40 < longueur) d /= std::string(40, 'p');
  d /= std::string(longueur - d.string().size() - 20, 'q');
  fs::create_directories(d);
  return d;
}

// A model deeper than 255 bytes is saved under a new name, opened through
// File > Open and saved again: the dialogs hand back the whole path.
TEST_F(Donnees_ecrites, Chemin_de_plus_de_255_octets_enregistre_et_ouvert) {
  const path d = Dossier_profond(racine, 262);
  const path modele = d / "portique_plan.por";
  fs::copy_file(installes / "exemples" / "portique_plan.por", modele);
  ASSERT_GT(modele.string().size(), 255u);
  const path copie = d / "copie_du_portique.por", encore = d / "encore_une_fois.por";
  const std::string script = "attendre_fenetre kelm_vx_6.15_ossatures\ncible kelm_vx_6.15_ossatures\nenregistrer " +
                             copie.string() + "\ncommande 143\nouvrir " + copie.string() +
                             "\ncommande 145\nenregistrer " + encore.string() + "\ncommande 143\nfermer\n";
  const path chemin = racine / "script.txt";
  std::ofstream(chemin) << script;
  const auto r = Lancer_programme({(installes / "kelmframe").string(), modele.string()}, Environnement(chemin), 120);
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  EXPECT_NE(Lire(copie).find("$noeuds"), std::string::npos);
  EXPECT_NE(Lire(encore).find("$noeuds"), std::string::npos);
}

// ---------------------------------------------------------------- second start

// A second start names a file while a first copy runs on the same runtime
// folder and waits, minimised, to be brought forward. A model of the
// program's own kind (its extension matched without regard to case) is
// opened by the first copy; any other file, one whose extension only begins
// like the model's included, is opened nowhere and the second start says so
// and fails, the first copy keeping its model. dideded opens no file: its
// second start only brings the first copy forward.
class Second_lancement : public kelm_e2e::Programme {};

TEST_F(Second_lancement, Confie_son_fichier_ou_dit_qu_il_n_est_pas_ouvert) {
  const path sortie = racine / "sortie";
  fs::create_directories(sortie);
  for (const char* f : {"portique_plan.por", "grillage.por", "cylindre_epais.cal"})
    fs::copy_file(installes / "exemples" / f, sortie / f);
  fs::copy_file(sortie / "grillage.por", sortie / "GRILLAGE2.POR");
  fs::copy_file(sortie / "grillage.por", sortie / "grillage.porx");
  fs::copy_file(sortie / "cylindre_epais.cal", sortie / "cylindre_epais.calx");
  std::ofstream(sortie / "notes.txt") << "ni un portique ni un modèle\n";
  const std::string recu = (sortie / "recu").string();
  // The first copy's lines once restored and the second start over: it
  // waits for the model it must then hold and saves it as "recu".
  const std::string ossature = "\nenregistrer " + recu + ".por\ncommande 143\nfermer\n";
  const std::string elasticite =
      "attendre_fenetre kelm_vx_6.15_elasticite\ncible kelm_vx_6.15_elasticite\nenregistrer " + recu +
      ".cal\ncommande 143\ncible kelm_vx_6.15_elements_finis\nfermer\n";
  const struct {
    const char* programme;
    const char* classe;
    const char* premier;  // the file the first copy starts on
    const char* fichier;  // the file the second start names
    std::string suite;
    int code;  // of the second start
    const char* dit;  // what the second start says
    const char* recu;  // what the model the first copy saves at the end holds
  } cas[] = {
      {"kelmframe", "kelm_vx_6.15_ossatures", "portique_plan.por", "grillage.por", "attendre_noeuds 5" + ossature, 0,
       nullptr, "$noeuds ( 5 )"},
      {"kelmframe", "kelm_vx_6.15_ossatures", "portique_plan.por", "GRILLAGE2.POR", "attendre_noeuds 5" + ossature, 0,
       nullptr, "$noeuds ( 5 )"},
      {"kelmframe", "kelm_vx_6.15_ossatures", "portique_plan.por", "grillage.porx", "attendre_noeuds 4" + ossature, 2,
       "n'est pas ouvert : ce programme n'ouvre que les fichiers .por", "$noeuds ( 4 )"},
      {"kelmframe", "kelm_vx_6.15_ossatures", "portique_plan.por", "notes.txt", "attendre_noeuds 4" + ossature, 2,
       "n'est pas ouvert : ce programme n'ouvre que les fichiers .por", "$noeuds ( 4 )"},
      {"kelmsolid", "kelm_vx_6.15_elements_finis", nullptr, "cylindre_epais.cal", elasticite, 0, nullptr,
       "$PROBLEME\nAXISYMETRIQUE\n$NOEUDS\n63\n"},
      {"kelmsolid", "kelm_vx_6.15_elements_finis", nullptr, "cylindre_epais.calx", "fermer\n", 2,
       "n'est pas ouvert : ce programme n'ouvre que les fichiers .geo, .cal, .pla", nullptr},
      {"dideded", "kelm_vx_6.15_didededs", nullptr, "notes.txt", "fermer\n", 0, nullptr, nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.programme) + " " + c.fichier);
    for (const char* f : {"pret", "fini"}) fs::remove(sortie / f);
    for (const char* e : {".por", ".cal"}) fs::remove(recu + e);
    const path script = racine / "premier.txt";
    std::ofstream(script) << "attendre_fenetre " << c.classe << "\ncible " << c.classe << "\niconiser\nsignaler "
                          << (sortie / "pret").string() << "\nattendre_restauree\nattendre_fichier "
                          << (sortie / "fini").string() << "\n"
                          << c.suite;
    const auto env = Environnement(script);
    std::vector<std::string> ligne{(installes / c.programme).string()};
    if (c.premier) ligne.push_back((sortie / c.premier).string());
    auto premier = std::async(std::launch::async, [&] { return Lancer_programme(ligne, env, 120); });
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(sortie / "pret") && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(sortie / "pret"));
    auto env_second = env;
    env_second.erase("KELM_SCRIPT");
    const auto second =
        Lancer_programme({(installes / c.programme).string(), (sortie / c.fichier).string()}, env_second, 60);
    std::ofstream(sortie / "fini").flush();
    const auto r = premier.get();
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
    EXPECT_EQ(second.code, c.code) << second.sortie;
    if (c.dit) {
      EXPECT_NE(second.sortie.find(c.dit), std::string::npos) << second.sortie;
      EXPECT_NE(second.sortie.find(c.fichier), std::string::npos) << second.sortie;
    } else {
      EXPECT_EQ(second.sortie.find("ouvert"), std::string::npos) << second.sortie;
    }
    if (c.recu) {
      EXPECT_NE(Lire(recu + (c.programme == std::string("kelmsolid") ? ".cal" : ".por")).find(c.recu),
                std::string::npos);
    }
  }
}

// ---------------------------------------------------------------- heap at exit

// A scripted run that stops short: the calculation is refused (no valid
// thickness) before the save dialog the script answered ahead. The run
// fails on the box it did not expect, and the answer it never used shows
// no leak at exit.
class Script_echoue : public kelm_e2e::Programme {};

TEST_F(Script_echoue, Kelmsolid_calcul_refuse_sans_memoire_non_recuperee) {
  const path sortie = racine / "sortie";
  fs::create_directories(sortie);
  std::string modele = Lire(installes / "exemples" / "plaque_trouee.cal");
  const std::string epaisseur = "$epaisseurs\n11 1.00000E-02\n";
  const std::size_t p = modele.find(epaisseur);
  ASSERT_NE(p, std::string::npos);
  modele.replace(p, epaisseur.size(), "$epaisseurs\n11 0.00000E+00\n");
  std::ofstream(sortie / "mince.cal", std::ios::binary) << modele;
  const path calcule = sortie / "mince_enregistre_avant_le_calcul.cal";
  const path script = racine / "script.txt";
  std::ofstream(script) << "attendre_fenetre kelm_vx_6.15_elasticite\ncible kelm_vx_6.15_elasticite\nenregistrer "
                        << calcule.string() << "\ncommande 216\ncible kelm_vx_6.15_elements_finis\nfermer\n";
  const auto r = Lancer_programme({(installes / "kelmsolid").string(), (sortie / "mince.cal").string()},
                                  Environnement(script), 120);
  EXPECT_EQ(r.code, 3) << r.sortie;
  EXPECT_NE(r.sortie.find(kelm_e2e::Cp1252("Épaisseurs des éléments non valides")), std::string::npos) << r.sortie;
  EXPECT_EQ(r.sortie.find(kelm_e2e::Cp1252("non récupérée")), std::string::npos) << r.sortie;
  EXPECT_FALSE(fs::exists(calcule));
}

// ---------------------------------------------------------------- calculation log

// A plane grid of 30 by 50 nodes (2,920 beams, two load cases), long enough
// to compute that a kill lands inside the run.
std::string Grand_portique() {
  const int nx = 30, ny = 50;
  auto r = [](double x) {
    char t[32];
    std::snprintf(t, sizeof t, " %.11E", x);
    return std::string(t);
  };
  std::string s = "$debut du fichier\n$version\n6.15\n$SI unites\n$nom du fichier\ngrand.por\n$OSSATURE\nplane\n";
  s += "$noeuds ( " + std::to_string(nx * ny) + " )\n";
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) s += "   " + std::to_string(j * nx + i + 1) + r(2.0 * i) + r(3.0 * j) + r(0) + "\n";
  s += "   0\n";
  std::string poutres;
  int n = 0;
  auto poutre = [&](int a, int b) {
    poutres += "   " + std::to_string(++n) + " RIRI " + std::to_string(a) + " " + std::to_string(b) + r(0) + r(0) +
               r(1) + " 11 11\n";
  };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const int k = j * nx + i + 1;
      if (i + 1 < nx) poutre(k, k + 1);
      if (j + 1 < ny) poutre(k, k + nx);
    }
  s += "$poutres ( " + std::to_string(n) + " )\n" + poutres + "   0\n";
  s += "$SECTIONS\n11\nTYPE QUELCONQUE\nNOM *Poteau\nAIRE  5.38300000000E-03\nIYY  1.33600000000E-05\n"
       "IZZ  3.69200000000E-05\nTORSION  2.09800000000E-07\n///\n0\n";
  s += "$MATERIAUX\n11\nNOM Acier\nMOD  2.100E+11\nPOI 0.3000\nMAS 7850.00\nDIL  1.2000E-05\nLIM  2.350E+08\n///\n0\n";
  s += "$LIAISONS ( " + std::to_string(nx) + " )\n";
  for (int i = 1; i <= nx; ++i) s += "encastrement " + std::to_string(i) + "\n";
  s += "///\n$CAS DE CHARGES\n1\nNOM vent\nFNOD " + std::to_string(nx * ny) + r(5e3) + r(0) + r(0) + "\n////\n";
  s += "$CAS DE CHARGES\n2\nNOM poids\nFNOD " + std::to_string(nx * ny - 1) + r(0) + r(-1e4) + r(0) + "\n////\n";
  s += "$maillage\n20\n$FIN DU FICHIER\n";
  return s;
}

// The program of that command line among the running processes; 0 if none.
pid_t Processus_de(const std::string& programme, const std::string& fichier) {
  for (const auto& e : fs::directory_iterator("/proc")) {
    const std::string nom = e.path().filename().string();
    if (nom.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string ligne = Lire(e.path() / "cmdline");
    if (ligne == programme + '\0' + fichier + '\0') return static_cast<pid_t>(std::stol(nom));
  }
  return 0;
}

// Killed while it computes, the program leaves the log of the last whole
// run: the new one replaces it only once it is written to its end.
class Journal_du_calcul : public kelm_e2e::Programme {};

TEST_F(Journal_du_calcul, Tue_pendant_le_calcul_garde_l_ancien_journal) {
  const path sortie = racine / "sortie";
  fs::create_directories(sortie);
  const path modele = sortie / "grand.por", journal = sortie / "grand.res";
  std::ofstream(modele, std::ios::binary) << Grand_portique();
  const std::string ancien = "ancien journal, d'un calcul entier\n";
  const std::string programme = (installes / "kelmframe").string();
  // Saved once in the program's own layout; with a modes file beside it the
  // static run starts without the save that would erase the old log.
  const path script = racine / "script.txt";
  std::ofstream(script) << "attendre_fenetre kelm_vx_6.15_ossatures\ncible kelm_vx_6.15_ossatures\nenregistrer "
                        << modele.string() << "\ncommande 143\nfermer\n";
  const auto enregistre = Lancer_programme({programme, modele.string()}, Environnement(script), 120);
  ASSERT_EQ(enregistre.code, 0) << enregistre.sortie;
  std::ofstream(journal, std::ios::binary) << ancien;
  std::ofstream(sortie / "grand.od") << "modes\n";
  std::ofstream(script)
      << "attendre_fenetre kelm_vx_6.15_ossatures\ncible kelm_vx_6.15_ossatures\ncommande 216\nfermer\n";
  auto lancement = std::async(std::launch::async, [&] {
    return Lancer_programme({programme, modele.string()}, Environnement(script), 120);
  });
  // The run is under way once a file is being written beside the model, or
  // once the old log has changed.
  bool tue = false;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!tue && std::chrono::steady_clock::now() < limite &&
         lancement.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    bool en_cours = Lire(journal) != ancien;
    for (const auto& e : fs::directory_iterator(sortie))
      en_cours = en_cours || e.path().filename().string().rfind(".kelm_", 0) == 0;
    if (!en_cours) continue;
    if (const pid_t pid = Processus_de(programme, modele.string())) tue = ::kill(pid, SIGKILL) == 0;
  }
  const auto r = lancement.get();
  ASSERT_TRUE(tue) << "the run ended before it could be killed\n" << r.sortie;
  const std::string apres = Lire(journal);
  // The old log, or (the kill after the last rename) a whole new one.
  if (apres != ancien) {
    EXPECT_NE(apres.find(kelm_e2e::Cp1252("Durée du calcul")), std::string::npos) << apres;
  }
}

// ---------------------------------------------------------------- size limits

// A plane model of one element more than a model can hold: the box says the
// limit, not only the line where the reading stopped.
TEST_F(Donnees_ecrites, Kelmsolid_dit_la_limite_des_elements) {
  const path sortie = racine / "sortie";
  fs::create_directories(sortie);
  std::string modele =
      "$debut du fichier\n$version\n6.15\n$SI unites\n$PROBLEME\nCONTRAINTES PLANES\n"
      "$NOEUDS\n3\n1 0 0 0 0\n2 1 0 0 0\n3 0 1 0 0\n$ELEMENTS\n14001\n";
  for (int k = 1; k <= 14001; ++k) modele += std::to_string(k) + " TRI3 1 1 11 11 1 2 3\n";
  std::ofstream(sortie / "trop.cal", std::ios::binary) << modele << "$fin du fichier\n";
  const path script = racine / "script.txt";
  std::ofstream(script) << "message OK "
                        << kelm_e2e::Cp1252(
                               "trop.cal refusé : plus de 14000 éléments, le plus qu'un modèle puisse avoir")
                        << "\ncible kelm_vx_6.15_elements_finis\nfermer\n";
  const auto r = Lancer_programme({(installes / "kelmsolid").string(), (sortie / "trop.cal").string()},
                                  Environnement(script), 120);
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
}

}  // namespace
