// kelmbeam from start to quit, on the scripts of tests/e2e/kelmbeam: a beam
// file solved, probed, reported, optimised and saved; a beam built from
// nothing through the dialogs and picks; what a hinge refuses; profiles of
// the library sized about each orientation.
#include "e2e.h"

#include "test/pilote.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>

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

namespace {

// One size of a family sheet: its name and its first property line by
// column code.
struct Taille_profil {
  std::string nom;
  std::map<std::string, double> valeurs;
};

// The sizes of a ".pro" sheet, read line by line: the first code list after
// "$cara", then per "$sec" the name after the "*" of the dimensions line and
// the values of the next line in the list's order.
std::vector<Taille_profil> Lire_tailles(const std::string& texte) {
  auto cle = [](std::string l) {
    l.erase(std::remove(l.begin(), l.end(), ' '), l.end());
    for (char& c : l) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return l;
  };
  std::istringstream in(texte);
  std::vector<std::string> codes;
  std::vector<Taille_profil> tailles;
  for (std::string l; std::getline(in, l);) {
    if (codes.empty() && cle(l).rfind("$CARA", 0) == 0) {
      while (std::getline(in, l) && l.rfind("///", 0) != 0) codes.push_back(cle(l).substr(0, 3));
    } else if (cle(l).rfind("$SEC", 0) == 0) {
      Taille_profil t;
      std::getline(in, l);
      t.nom = l.substr(l.find('*') + 1);
      std::getline(in, l);
      std::istringstream v(l);
      for (const std::string& c : codes) v >> t.valeurs[c];
      tailles.push_back(t);
    }
  }
  return tailles;
}

// A number of the section block of a saved beam: the value after "\nKEY ".
double Valeur_section(const std::string& fichier, const std::string& cle) {
  const auto p = fichier.find("\n" + cle + " ");
  return p == std::string::npos ? -1 : std::stod(fichier.substr(p + cle.size() + 2));
}
std::string Texte_section(const std::string& fichier, const std::string& cle) {
  const auto p = fichier.find("\n" + cle + " ");
  if (p == std::string::npos) return {};
  const auto debut = p + cle.size() + 2;
  return fichier.substr(debut, fichier.find('\n', debut) - debut);
}

}  // namespace

// The span of 5 m under q = 10 kN/m, E = 210 GPa: M = q L^2 / 8 and the
// deflection 5 q L^4 / 384 E I. About 0 and 180 degrees the strong axis
// (IZZ, fibres ysu and yin) bends, about 90 the weak one (IYY, zsu and zin);
// the lightest size of the installed IPE sheet within 25 mm and 235 MPa is
// the one found. The sections palette takes the weak axis too.
TEST_F(Kelmbeam, Profil_dimensionne_selon_chaque_orientation) {
  const auto r = Lancer_cas("profils_orientes", "travee.fle");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::vector<Taille_profil> ipe = Lire_tailles(Lire(racine / "kelm6" / "bibli" / "IPE.pro"));
  ASSERT_GT(ipe.size(), 10u);
  const double q = 1e4, L = 5, E = 2.1e11, M = q * L * L / 8, v_adm = 0.025, sigma_lim = 2.35e8;
  struct Axe {
    std::int32_t angle;
    const char *inertie, *haut, *bas;
  };
  for (const Axe& a : {Axe{0, "IZZ", "YSU", "YIN"}, Axe{90, "IYY", "ZSU", "ZIN"}, Axe{180, "IZZ", "YIN", "YSU"}}) {
    SCOPED_TRACE(a.angle);
    const Taille_profil* attendu = nullptr;
    for (const Taille_profil& t : ipe) {
      const double I = t.valeurs.at(a.inertie) * 1e-8;
      const double v = std::max(std::fabs(t.valeurs.at(a.haut)), std::fabs(t.valeurs.at(a.bas))) * 0.01;
      if (M * v / I <= sigma_lim && 5 * q * std::pow(L, 4) / (384 * E * I) <= v_adm &&
          (!attendu || t.valeurs.at("AIR") < attendu->valeurs.at("AIR")))
        attendu = &t;
    }
    ASSERT_NE(attendu, nullptr);
    const std::string f = Lire(sortie / ("ipe_" + std::to_string(a.angle) + ".fle"));
    EXPECT_EQ(Texte_section(f, "des"), attendu->nom) << f;
    EXPECT_NEAR(Valeur_section(f, "izz"), attendu->valeurs.at(a.inertie) * 1e-8, 1e-6 * Valeur_section(f, "izz"));
    EXPECT_NEAR(Valeur_section(f, "vys"), std::fabs(attendu->valeurs.at(a.haut)) * 0.01, 1e-9);
    EXPECT_NEAR(Valeur_section(f, "vyi"), std::fabs(attendu->valeurs.at(a.bas)) * 0.01, 1e-9);
  }
  // The sixth size of the sheet, picked at 90 degrees.
  const std::string f = Lire(sortie / "palette_axe_faible.fle");
  EXPECT_EQ(Texte_section(f, "des"), ipe[5].nom) << f;
  EXPECT_NEAR(Valeur_section(f, "izz"), ipe[5].valeurs.at("IYY") * 1e-8, 1e-6 * ipe[5].valeurs.at("IYY") * 1e-8);
  EXPECT_NEAR(Valeur_section(f, "vys"), ipe[5].valeurs.at("ZSU") * 0.01, 1e-9);
}
