// What every whole-program run shares: a scratch home folder whose data
// folder holds the installed settings with a text editor that does nothing,
// and the program started there on a script.
#pragma once

#include "test/dossier_temporaire.h"
#include "test/outils_exterieurs.h"
#include "test/pilote.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace kelm_e2e {

namespace fs = std::filesystem;

inline std::string Lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The start of a kelmframe script that builds a space portal from nothing:
// columns at x = 0 and 5 of height 4 in the xz plane, their nodes typed in
// the node table and the three beams picked node to node. A command that
// starts a pick is followed by a step, so that the pick runs before the
// first click.
inline constexpr const char* portique_kelmframe = R"(attendre_fenetre kelm_vx_6.15_ossatures
cible kelm_vx_6.15_ossatures
dialogue Type de | appuyer 52 | appuyer 1
dialogue Coordonn | texte 301 0 | texte 302 0 | texte 303 0 | texte 401 0 | texte 402 0 | texte 403 4 | texte 501 5 | texte 502 0 | texte 503 4 | texte 601 5 | texte 602 0 | texte 603 0 | appuyer 1
commande 146
attendre_noeuds 4
commande 538
attendre
noeud 1
noeud 2
noeud 2
noeud 3
noeud 3
noeud 4
noeud 4 droit
attendre_poutres 3
)";

class Programme : public ::testing::Test {
 protected:
  // The data folder as the first start would make it, with an editor that
  // keeps a copy of the report it is given (the programs erase theirs).
  void SetUp() override {
    racine = dossier.chemin();
    donnees = racine / "kelm6" / "donnees";
    fs::create_directories(donnees);
    std::istringstream installe(Lire(fs::path(KELM_BIN_DIR) / "kelmdat.ini"));
    std::ofstream ini(donnees / "kelmdat.ini", std::ios::binary);
    for (std::string ligne; std::getline(installe, ligne);)
      ini << (ligne.rfind("edit=", 0) == 0 ? "edit=" + std::string(KELM_BIN_DIR) + "/editeur_copie" : ligne) << "\n";
  }
  // A runtime folder of this run alone: the single-instance sockets live
  // there, so runs of one program side by side do not find each other.
  std::string Dossier_execution() {
    const fs::path d = racine / "execution";
    fs::create_directories(d);
    fs::permissions(d, fs::perms::owner_all, fs::perm_options::replace);
    return d.string();
  }
  // What every run is given: the scratch home, its own runtime folder, the
  // script, the offscreen display and where the editor copies reports.
  std::map<std::string, std::string> Environnement(const fs::path& script) {
    return {{"HOME", racine.string()},
            {"KELM_SCRIPT", script.string()},
            {"QT_QPA_PLATFORM", "offscreen"},
            {"XDG_RUNTIME_DIR", Dossier_execution()},
            {"KELM_COPIE", (racine / "rapport.txt").string()}};
  }
  // Runs the program on the script; its exit code and output.
  kelm_plateforme::outils::Resultat_outil Lancer(const std::string& programme, const std::string& script,
                                                 int secondes = 120) {
    const fs::path chemin = racine / "script.txt";
    std::ofstream(chemin) << script;
    return kelm_plateforme::outils::Lancer_programme({std::string(KELM_BIN_DIR) + "/" + programme},
                                                     Environnement(chemin), secondes);
  }

  kelm_test::Dossier_temporaire dossier{"kelm_e2e"};
  fs::path racine, donnees;
};

// A program run on scripts whose output folder the scripts name @SORTIE@;
// the data files of the case folder, when it has some, are copied there.
class Programme_cas : public Programme {
 protected:
  explicit Programme_cas(fs::path source_ = {}) : source(std::move(source_)) {}
  void SetUp() override {
    Programme::SetUp();
    sortie = racine / "sortie";
    fs::create_directories(sortie);
    if (!source.empty() && fs::is_directory(source / "data"))
      for (const auto& e : fs::directory_iterator(source / "data"))
        fs::copy_file(e.path(), sortie / e.path().filename());
  }
  // The script with @SORTIE@ and the other place-holders filled, written as
  // NAME.script in the home folder.
  fs::path Ecrire_script(const std::string& nom, std::string texte, std::map<std::string, std::string> valeurs = {}) {
    valeurs["SORTIE"] = sortie.string();
    for (const auto& [cle, valeur] : valeurs) texte = std::regex_replace(texte, std::regex("@" + cle + "@"), valeur);
    const fs::path chemin = racine / (nom + ".script");
    std::ofstream(chemin) << texte;
    return chemin;
  }
  // The program started under the script on a file of the output folder
  // (none: no argument).
  kelm_plateforme::outils::Resultat_outil Lancer_script(const std::string& programme, const fs::path& script,
                                                        const std::string& fichier = {}, int secondes = 60) {
    std::vector<std::string> ligne{std::string(KELM_BIN_DIR) + "/" + programme};
    if (!fichier.empty()) ligne.push_back((sortie / fichier).string());
    return kelm_plateforme::outils::Lancer_programme(ligne, Environnement(script), secondes);
  }
  // The case's script CASE.txt of the case folder, run on the file given.
  kelm_plateforme::outils::Resultat_outil Lancer_cas(const std::string& programme, const std::string& cas,
                                                     const std::string& fichier, int secondes = 60) {
    return Lancer_script(programme, Ecrire_script(cas, Lire(source / (cas + ".txt"))), fichier, secondes);
  }

  fs::path source, sortie;
};

// The programs run with an opener that writes each address it is given on a
// line of the journal journal.txt of the home folder, in place of the
// desktop's (KELM_OUVRIR names it).
class Ouvreur_cas : public Programme_cas {
 protected:
  void SetUp() override {
    Programme_cas::SetUp();
    ouvreur = racine / "ouvreur";
    std::ofstream(ouvreur) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << (racine / "journal.txt").string() << "'\n";
    fs::permissions(ouvreur, fs::perms::owner_all);
  }
  fs::path ouvreur;
};

// A picture a test wrote, copied for a look to the folder KELM_IMAGES names
// (nothing when it is not set or the picture is missing).
inline void Garder_image(const fs::path& image) {
  if (const char* d = std::getenv("KELM_IMAGES"); d && fs::exists(image))
    fs::copy_file(image, fs::path(d) / image.filename(), fs::copy_options::overwrite_existing);
}

// The scripts are read one byte a character, as the programs' texts are:
// two-byte UTF-8 letters become one CP1252 byte.
inline std::string Cp1252(const std::string& utf8) {
  std::string r;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c == 0xC3 && i + 1 < utf8.size()) r += static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40);
    else r += utf8[i];
  }
  return r;
}

inline std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> l;
  std::istringstream in(texte);
  for (std::string s; std::getline(in, s);) l.push_back(s);
  return l;
}

inline std::vector<double> Reels(const std::string& ligne) {
  std::vector<double> v;
  std::istringstream in(ligne);
  for (double x; in >> x;) v.push_back(x);
  return v;
}

// kelmsolid's model files and the golden copies of its reports.
inline const fs::path modeles_kelmsolid = fs::path(KELM_SOURCE_DIR) / "plane" / "app" / "tests" / "data";

// kelmsolid started on a model of the output folder with a script (@S@
// stands for that folder), in one of its problem windows; the workspace is
// closed at the end.
class Kelmsolid_cas : public Programme_cas {
 protected:
  // The files of the folder that `garder` accepts, copied to the output folder.
  template <class Filtre>
  void Copier(const fs::path& dossier_modeles, Filtre garder) {
    for (const auto& e : fs::directory_iterator(dossier_modeles))
      if (garder(e.path())) fs::copy_file(e.path(), sortie / e.path().filename());
  }
  // The script alone, @S@ filled, run on the file given.
  kelm_plateforme::outils::Resultat_outil Lancer_seul(const std::string& fichier, const std::string& script) {
    return Lancer_script("kelmsolid", Ecrire_script("script", Cp1252(script), {{"S", sortie.string()}}), fichier);
  }
  // avant: the answers to boxes that reading the model shows.
  kelm_plateforme::outils::Resultat_outil Lancer_sur(const std::string& modele, const std::string& script,
                                                     const std::string& avant = std::string()) {
    return Lancer_seul(modele, avant + "attendre_fenetre " + fenetre + "\ncible " + fenetre + "\n" + script +
                                   "attendre_programmes\ncible kelm_vx_6.15_elements_finis\nfermer\n");
  }
  static void Sans_surprise(const kelm_plateforme::outils::Resultat_outil& r) {
    EXPECT_EQ(r.code, 0) << r.sortie;
    // Any box or dialog the script did not expect is reported on the output.
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  }
  std::string Rapport() const { return Lire(racine / "rapport.txt"); }
  // A picture of the output folder, kept when asked; fails the test when it
  // is missing.
  kelm_plateforme::pilote::Image_png Image(const std::string& nom) {
    const fs::path chemin = sortie / nom;
    EXPECT_TRUE(fs::exists(chemin)) << chemin;
    Garder_image(chemin);
    return kelm_plateforme::pilote::Lire_image_png(chemin.string());
  }
  // The report's lines but the day's, the output folder written <dossier>
  // (the file names after it are kept).
  std::string Rapport_masque() const {
    std::string r;
    for (std::string l : Lignes(Rapport())) {
      for (std::size_t p; (p = l.find(sortie.string())) != std::string::npos;)
        l.replace(p, sortie.string().size(), "<dossier>");
      r += (l.rfind("Date", 0) == 0 ? std::string("<masque>") : Sans_bruit(l)) + "\n";
    }
    return r;
  }
  // Values that round-off alone makes (sums of balanced reactions) written
  // as zero, so the copies do not hang on the order of the sums.
  std::string Sans_bruit(const std::string& ligne) const {
    static const std::regex reel("-?[0-9]\\.[0-9]+E[-+][0-9]+");
    std::string r;
    std::size_t debut = 0;
    for (auto it = std::sregex_iterator(ligne.begin(), ligne.end(), reel); it != std::sregex_iterator(); ++it) {
      r += ligne.substr(debut, static_cast<std::size_t>(it->position()) - debut);
      r += std::fabs(std::stod(it->str())) < bruit ? std::string("0") : it->str();
      debut = static_cast<std::size_t>(it->position() + it->length());
    }
    return r + ligne.substr(debut);
  }
  // The masked report against its golden copy among the models
  // (KELM_REGENERER rewrites the copy).
  void Comparer_au_modele(const std::string& attendu) {
    const std::string obtenu = Rapport_masque();
    const fs::path reference = modeles_kelmsolid / attendu;
    if (std::getenv("KELM_REGENERER")) std::ofstream(reference, std::ios::binary) << obtenu;
    EXPECT_EQ(obtenu, Lire(reference)) << attendu;
  }
  // Node k's line of a result file's "$noeuds" block.
  static std::vector<double> Resultat_noeud(const std::string& fichier, int k) {
    const std::vector<std::string> l = Lignes(fichier);
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i] == "$noeuds" && i + static_cast<std::size_t>(k) < l.size())
        return Reels(l[i + static_cast<std::size_t>(k)]);
    return {};
  }

  std::string fenetre = "kelm_vx_6.15_elasticite";
  double bruit = 1e-9;  // below it a report's value is round-off
};

}  // namespace kelm_e2e
