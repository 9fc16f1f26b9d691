// The help the programs open: every page and topic a help command names is
// installed, in French and in English with the same topics, the links of the
// pages lead somewhere, and the programs started on their examples open
// installed topics; with no site configured the web command opens the local
// page.
#include "e2e.h"

#include <regex>
#include <set>

namespace {

using kelm_e2e::Lignes;
using kelm_e2e::Lire;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

const path installes = path(KELM_BIN_DIR);

// The topics each help file is opened at by the programs' help commands (F1
// in each window and drawing mode, the palettes' help buttons, the
// elasticity help); 0 stands for the page's contents.
const std::map<std::string, std::vector<int>> rubriques_ouvertes = {
    {"kelmframe", {10, 100, 130, 140, 150, 160, 170, 180, 262, 270, 400}},
    {"kelmsolid", {0, 10, 100, 110, 120, 140, 190, 200, 220, 230, 240, 400}},
    {"kelmbeam", {0, 130}},
    {"elas", {10, 20, 210}},
};

std::set<std::string> Ancres(const std::string& page) {
  std::set<std::string> a;
  static const std::regex id("id=\"([^\"]+)\"");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), id); it != std::sregex_iterator(); ++it)
    a.insert((*it)[1]);
  return a;
}

// A recorded "file://PATH#ANCHOR" or PATH: the file exists and holds the anchor.
void Rubrique_installee(const std::string& adresse) {
  std::string chemin = adresse.rfind("file://", 0) == 0 ? adresse.substr(7) : adresse;
  std::string ancre;
  if (const auto diese = chemin.find('#'); diese != std::string::npos) {
    ancre = chemin.substr(diese + 1);
    chemin.erase(diese);
  }
  const path p = fs::weakly_canonical(chemin);
  EXPECT_EQ(p.parent_path().string().rfind(fs::canonical(installes).string(), 0), 0u) << adresse;
  ASSERT_TRUE(fs::is_regular_file(p)) << adresse;
  if (!ancre.empty()) {
    EXPECT_EQ(Ancres(Lire(p)).count(ancre), 1u) << adresse;
  }
}

}  // namespace

TEST(Aide_installee, Chaque_rubrique_ouverte_existe_en_francais_et_en_anglais) {
  for (const auto& [souche, rubriques] : rubriques_ouvertes) {
    const path francais = installes / "help" / (souche + ".html"),
               anglais = installes / "help" / "en" / (souche + ".html");
    ASSERT_TRUE(fs::is_regular_file(francais)) << francais;
    ASSERT_TRUE(fs::is_regular_file(anglais)) << anglais;
    const std::set<std::string> ancres = Ancres(Lire(francais));
    for (int r : rubriques) {
      if (r != 0) {
        EXPECT_EQ(ancres.count("contexte-" + std::to_string(r)), 1u) << souche << " " << r;
      }
    }
    EXPECT_EQ(Ancres(Lire(anglais)), ancres) << souche;
  }
}

// Every local link of the installed pages names an installed file and, when
// it has one, an anchor of that file.
TEST(Aide_installee, Les_liens_des_pages_menent_a_une_rubrique) {
  std::vector<path> pages{installes / "kelm.htm"};
  for (const auto& e : fs::recursive_directory_iterator(installes / "help"))
    if (e.path().extension() == ".html") pages.push_back(e.path());
  static const std::regex lien("href=\"([^\"]*)\"");
  int liens = 0;
  for (const path& page : pages) {
    const std::string texte = Lire(page);
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), lien); it != std::sregex_iterator(); ++it) {
      std::string cible = (*it)[1];
      if (cible.find("://") != std::string::npos) continue;
      std::string ancre;
      if (const auto diese = cible.find('#'); diese != std::string::npos) {
        ancre = cible.substr(diese + 1);
        cible.erase(diese);
      }
      const path fichier = cible.empty() ? page : page.parent_path() / cible;
      ++liens;
      ASSERT_TRUE(fs::is_regular_file(fichier)) << page << ": " << (*it)[1];
      if (!ancre.empty()) {
        EXPECT_EQ(Ancres(Lire(fichier)).count(ancre), 1u) << page << ": " << (*it)[1];
      }
    }
  }
  EXPECT_GT(liens, 0);
}

namespace {

class Aide_ouverte : public kelm_e2e::Ouvreur_cas {
 protected:
  // The program started on an installed example (none: no argument) runs the
  // commands in its window; the addresses it had opened.
  std::vector<std::string> Ouvrir(const std::string& programme, const std::string& exemple, const std::string& fenetre,
                                  const std::string& commandes) {
    std::string script =
        "attendre_fenetre " + fenetre + "\ncible " + fenetre + "\n" + commandes + "attendre_programmes\n";
    if (programme == "kelmsolid") script += "cible kelm_vx_6.15_elements_finis\n";
    script += "fermer\n";
    std::vector<std::string> ligne{(installes / programme).string()};
    if (!exemple.empty()) {
      fs::copy_file(installes / "exemples" / exemple, sortie / exemple);
      ligne.push_back((sortie / exemple).string());
    }
    auto variables = Environnement(Ecrire_script("aide", script));
    variables["KELM_OUVRIR"] = ouvreur.string();
    const auto r = kelm_plateforme::outils::Lancer_programme(ligne, variables, 60);
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
    return Lignes(Lire(racine / "journal.txt"));
  }
};

struct Ouverture {
  const char* programme;
  const char* exemple;
  const char* fenetre;
  const char* page;  // the help page F1 opens there
};

}  // namespace

// F1 (108) in each program's window and the elasticity help (121) open
// installed topics of the right page.
TEST_F(Aide_ouverte, F1_ouvre_une_rubrique_installee_de_la_page_du_programme) {
  const Ouverture cas[] = {
      {"kelmframe", "portique_plan.por", "kelm_vx_6.15_ossatures", "help/kelmframe.html"},
      {"kelmsolid", "plaque_trouee.cal", "kelm_vx_6.15_elasticite", "help/kelmsolid.html"},
      {"kelmsolid", "dalle.pla", "kelm_vx_6.15_plaques", "help/kelmsolid.html"},
      {"kelmbeam", "poutre_continue.fle", "kelm_vx_6.15_flexion", "help/kelmbeam.html"},
      {"dideded", "", "kelm_vx_6.15_didededs", "help/elas.html"},
  };
  for (const Ouverture& c : cas) {
    fs::remove(racine / "journal.txt");
    fs::remove_all(sortie);
    fs::create_directories(sortie);
    const std::vector<std::string> adresses = Ouvrir(c.programme, c.exemple, c.fenetre, "commande 108\n");
    ASSERT_EQ(adresses.size(), 1u) << c.programme << " " << c.fenetre;
    EXPECT_NE(adresses[0].find(c.page), std::string::npos) << adresses[0];
    Rubrique_installee(adresses[0]);
  }
  fs::remove(racine / "journal.txt");
  const std::vector<std::string> elasticite = Ouvrir("kelmframe", "", "kelm_vx_6.15_ossatures", "commande 121\n");
  ASSERT_EQ(elasticite.size(), 1u);
  EXPECT_NE(elasticite[0].find("help/elas.html#contexte-10"), std::string::npos) << elasticite[0];
  Rubrique_installee(elasticite[0]);
}

// The installed kelm.ini names no site: the web command (126) opens the
// local page, as the local page command (119) does.
TEST_F(Aide_ouverte, Sans_site_configure_la_commande_du_site_ouvre_la_page_locale) {
  const std::string page_locale = (installes / "kelm.htm").string();
  EXPECT_EQ(Ouvrir("kelmframe", "", "kelm_vx_6.15_ossatures", "commande 126\n"), std::vector<std::string>{page_locale});
  fs::remove(racine / "journal.txt");
  EXPECT_EQ(Ouvrir("kelmframe", "", "kelm_vx_6.15_ossatures", "commande 119\n"), std::vector<std::string>{page_locale});
}

// F1 where no opener can start: the box names the page and the opener, and
// the program ends with all its heap given back (no box at exit).
TEST_F(Aide_ouverte, F1_sans_navigateur_dit_la_page_et_rend_toute_la_memoire) {
  const Ouverture cas[] = {
      {"kelmframe", "", "kelm_vx_6.15_ossatures", "help/kelmframe.html"},
      {"kelmbeam", "", "kelm_vx_6.15_flexion", "help/kelmbeam.html"},
      {"dideded", "", "kelm_vx_6.15_didededs", "help/elas.html"},
  };
  for (const Ouverture& c : cas) {
    SCOPED_TRACE(c.programme);
    const std::string fenetre = c.fenetre;
    const std::string script = "attendre_fenetre " + fenetre + "\ncible " + fenetre + "\nmessage OK \"" + c.page +
                               " avec /nulle/part\"\ntouche F1\nattendre\nfermer\n";
    auto variables = Environnement(Ecrire_script("aide_absente", script));
    variables["KELM_OUVRIR"] = "/nulle/part";
    const auto r = kelm_plateforme::outils::Lancer_programme({(installes / c.programme).string()}, variables, 60);
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  }
}
