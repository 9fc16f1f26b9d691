// kelmbeam from start to quit, on the scripts of tests/e2e/kelmbeam: a beam
// file solved, probed, reported, optimised and saved; a beam built from
// nothing through the dialogs and picks; what a hinge refuses.
#include "e2e.h"

#include "test/pilote.h"

#include <algorithm>
#include <regex>

namespace {

using kelm_e2e::Lire;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

const path source = path(KELM_SOURCE_DIR) / "tests" / "e2e" / "kelmbeam";

class Kelmbeam : public kelm_e2e::Programme {
 protected:
  // Runs the script of the case, with @SORTIE@ naming the run's output
  // folder, on a copy of the beam file given (none when empty).
  kelm_plateforme::outils::Resultat_outil Lancer_cas(const std::string& cas, const std::string& fichier) {
    sortie = racine / "sortie";
    fs::create_directories(sortie);
    for (const auto& e : fs::directory_iterator(source / "data")) fs::copy_file(e.path(), sortie / e.path().filename());
    const std::string script =
        std::regex_replace(Lire(source / (cas + ".txt")), std::regex("@SORTIE@"), sortie.string());
    const path chemin = racine / "script.txt";
    std::ofstream(chemin) << script;
    std::vector<std::string> arguments = {std::string(KELM_BIN_DIR) + "/kelmbeam"};
    if (!fichier.empty()) arguments.push_back((sortie / fichier).string());
    return kelm_plateforme::outils::Lancer_programme(arguments, Environnement(chemin), 60);
  }
  // The dates, the version line and the run's folder masked, line by line.
  std::string Masquer(const std::string& texte) const {
    std::istringstream in(texte);
    std::string ligne, resultat;
    bool date = false;
    while (std::getline(in, ligne)) {
      if (date) ligne = "<date>";
      date = ligne == "$date";
      if (ligne.rfind("Date : ", 0) == 0) ligne = "Date : <date>";
      if (ligne.rfind("   Version - ", 0) == 0) ligne = "   Version - <version>";
      for (std::size_t p; (p = ligne.find(sortie.string() + "/")) != std::string::npos;)
        ligne.erase(p, sortie.string().size() + 1);
      resultat += ligne + "\n";
    }
    return resultat;
  }
  void Images_dessinees(std::initializer_list<const char*> noms) {
    // A blank window compresses to a couple of hundred bytes.
    for (const char* nom : noms) {
      ASSERT_TRUE(fs::exists(sortie / nom)) << nom;
      EXPECT_GT(fs::file_size(sortie / nom), 600u) << nom;
    }
  }

  path sortie;
};

}  // namespace

TEST_F(Kelmbeam, Fichier_resolu_sonde_rapporte_optimise_et_enregistre) {
  const auto r = Lancer_cas("fichier", "travee.fle");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  EXPECT_EQ(Masquer(Lire(racine / "rapport.txt")), Lire(source / "attendu" / "rapport_travee.txt"));
  const std::string optimisee = Lire(sortie / "optimisee.fle");
  EXPECT_NE(optimisee.find("\nnom Cercle plein\n"), std::string::npos) << optimisee;
  // d^3 = 32 M / (pi sigma) gives 108.385 mm.
  EXPECT_NE(optimisee.find("\ndes D = 108.39 (mm)\n"), std::string::npos) << optimisee;
  Images_dessinees({"fleche.png", "valeur.png", "sonde_noeud.png", "sonde_element.png", "optimisation.png"});
}

TEST_F(Kelmbeam, Poutre_construite_par_les_dialogues_et_les_pointages) {
  const auto r = Lancer_cas("dialogues", "");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  EXPECT_EQ(Masquer(Lire(sortie / "nouvelle.fle")), Lire(source / "attendu" / "nouvelle.fle"));
  Images_dessinees({"titre.png", "noeuds.png", "donnees.png", "fleche.png"});
}

TEST_F(Kelmbeam, Articulation_refuse_moment_et_rotation_imposee) {
  const auto r = Lancer_cas("articulation", "articulee.fle");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string f = Lire(sortie / "articulee_modifiee.fle");
  EXPECT_EQ(f.find("\nnodale"), std::string::npos) << f;
  EXPECT_EQ(f.find("\nimp "), std::string::npos) << f;
  EXPECT_NE(f.find("\nrot 2\n"), std::string::npos) << f;
  Images_dessinees({"articulation.png"});
}

TEST_F(Kelmbeam, Sonde_d_un_element_en_kN_et_mm_montre_ses_textes_entiers) {
  const auto r = Lancer_cas("sonde_unites", "deux_travees.fle");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  // The end moment on the first support, round-off of the solve, reads as zero and not "-0.00".
  const std::string textes = Lire(sortie / "sonde.txt");
  EXPECT_NE(textes.find("\nMfZ [1] = 0.00\n"), std::string::npos) << textes;
  EXPECT_NE(textes.find(kelm_e2e::Cp1252("Moment fléchissant [ kN , kN.mm ]")), std::string::npos) << textes;
  // Every text ends before the window's right edge: past the last text only
  // the window's background is left.
  const auto image = kelm_plateforme::pilote::Lire_image_png((sortie / "sonde.png").string());
  ASSERT_FALSE(image.Vide());
  EXPECT_LT(image.Derniere_colonne_dessinee(), image.largeur - 2) << image.largeur;
}
