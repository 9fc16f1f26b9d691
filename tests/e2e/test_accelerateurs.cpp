// The keys every desktop program has, pressed in each program's windows:
// Ctrl+O, Ctrl+S and Ctrl+P open the open and save dialogs and the print
// settings that their menu items open, and F1 the help page.
#include "e2e.h"
#include "serveur_x.h"

#include <string>
#include <vector>

namespace {

using kelm_e2e::Lignes;
using kelm_e2e::Lire;
namespace fs = kelm_e2e::fs;

const fs::path installes = fs::path(KELM_BIN_DIR);

class Accelerateurs : public kelm_e2e::Ouvreur_cas {};

struct Cas {
  const char* programme;
  const char* exemple;  // empty: started on nothing
  const char* fenetre;  // the window whose keys are pressed
  const char* avant;  // what opens that window
  // Each key, then the answer to the dialog it opens ("" when it opens none
  // there: the program or window has no such command). Open comes last: a
  // cancelled open leaves no model to save or print.
  std::vector<std::pair<const char*, const char*>> touches;
};

}  // namespace

TEST_F(Accelerateurs, Chaque_programme_ouvre_enregistre_imprime_et_aide_par_ses_touches) {
  const std::vector<std::pair<const char*, const char*>> fichiers = {
      {"ctrl+P", "dialogue | appuyer 2"}, {"ctrl+S", "enregistrer"}, {"ctrl+O", "ouvrir"}};
  const Cas cas[] = {
      {"kelmframe", "portique_plan.por", "kelm_vx_6.15_ossatures", "", fichiers},
      // Opened from the workspace, the problem window takes the keys once
      // the user works in it.
      {"kelmsolid", "plaque_trouee.cal", "kelm_vx_6.15_elasticite",
       "attendre_fenetre kelm_vx_6.15_elasticite\ncible kelm_vx_6.15_elasticite\nclic 300 300\n", fichiers},
      // The workspace opens its problems from its editor, not from a file.
      {"kelmsolid", "", "kelm_vx_6.15_elements_finis", "", {{"ctrl+O", ""}}},
      {"kelmsolid", "", "kelm_vx_6.15_geometrie", "cible kelm_vx_6.15_elements_finis\ncommande 420\n", fichiers},
      {"kelmbeam", "poutre_continue.fle", "kelm_vx_6.15_flexion", "", fichiers},
      // A rosette computed, there is something to print; no file to open or save.
      {"dideded",
       "",
       "kelm_vx_6.15_didededs",
       "attendre_fenetre kelm_vx_6.15_didededs\ncible kelm_vx_6.15_didededs\n"
       "dialogue Rosette | texte 100 500 | texte 200 300 | texte 300 -100 | appuyer 1\ncommande 680\nattendre\n",
       {{"ctrl+P", "dialogue | appuyer 2"}, {"ctrl+O", ""}, {"ctrl+S", ""}}},
  };
  for (const Cas& c : cas) {
    fs::remove(racine / "journal.txt");
    fs::remove_all(sortie);
    fs::create_directories(sortie);
    std::string script = std::string(c.avant) + "attendre_fenetre " + c.fenetre + "\ncible " + c.fenetre + "\n";
    for (const auto& [touche, reponse] : c.touches) {
      if (*reponse) script += std::string(reponse) + "\n";
      script += "touche " + std::string(touche) + "\nattendre_reponses\n";
    }
    script += "touche F1\nattendre_programmes\n";
    if (std::string(c.programme) == "kelmsolid") script += "cible kelm_vx_6.15_elements_finis\n";
    script += "fermer\n";
    std::vector<std::string> ligne{(installes / c.programme).string()};
    if (*c.exemple) {
      fs::copy_file(installes / "exemples" / c.exemple, sortie / c.exemple);
      ligne.push_back((sortie / c.exemple).string());
    }
    auto variables = Environnement(Ecrire_script("touches", script));
    variables["KELM_OUVRIR"] = ouvreur.string();
    const auto r = kelm_plateforme::outils::Lancer_programme(ligne, variables, 60);
    EXPECT_EQ(r.code, 0) << c.fenetre << "\n" << r.sortie;
    // A key that opened no dialog leaves its answer waiting; one that opened
    // a dialog no answer was queued for fails the run too.
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << c.fenetre << "\n" << r.sortie;
    const std::vector<std::string> aide = Lignes(Lire(racine / "journal.txt"));
    ASSERT_EQ(aide.size(), 1u) << c.fenetre;
    EXPECT_NE(aide[0].find("help/"), std::string::npos) << aide[0];
  }
}

// A model opened at start, or by the workspace's open command, takes the
// keys at once: Ctrl+S saves it and F1 opens the help without a click in its
// window first.
TEST_F(Accelerateurs, Modele_ouvert_prend_les_touches_sans_clic) {
  struct Ouverture {
    const char* nom;
    bool en_parametre;  // else opened by the workspace's command
  };
  const Ouverture ouvertures[] = {{"ligne de commande", true}, {"commande ouvrir", false}};
  for (const Ouverture& o : ouvertures) {
    fs::remove(racine / "journal.txt");
    fs::remove_all(sortie);
    fs::create_directories(sortie);
    fs::copy_file(installes / "exemples" / "plaque_trouee.cal", sortie / "plaque_trouee.cal");
    std::string script;
    if (!o.en_parametre)
      script =
          "attendre_fenetre kelm_vx_6.15_elements_finis\ncible kelm_vx_6.15_elements_finis\nouvrir @SORTIE@/"
          "plaque_trouee.cal\ncommande 660\n";
    script +=
        "attendre_fenetre kelm_vx_6.15_elasticite\nenregistrer @SORTIE@/copie.cal\ntouche ctrl+S\n"
        "attendre_reponses\ntouche F1\nattendre_programmes\ncible kelm_vx_6.15_elements_finis\nfermer\n";
    std::vector<std::string> ligne{(installes / "kelmsolid").string()};
    if (o.en_parametre) ligne.push_back((sortie / "plaque_trouee.cal").string());
    auto variables = Environnement(Ecrire_script("touches", script));
    variables["KELM_OUVRIR"] = ouvreur.string();
    const auto r = kelm_plateforme::outils::Lancer_programme(ligne, variables, 60);
    EXPECT_EQ(r.code, 0) << o.nom << "\n" << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << o.nom << "\n" << r.sortie;
    EXPECT_TRUE(fs::exists(sortie / "copie.cal")) << o.nom;
    const std::vector<std::string> aide = Lignes(Lire(racine / "journal.txt"));
    EXPECT_EQ(aide.size(), 1u) << o.nom;
    // The problem window's help at its problem's page, not the workspace's contents.
    if (!aide.empty()) {
      EXPECT_NE(aide[0].find("help/kelmsolid.html#contexte-"), std::string::npos) << o.nom << " " << aide[0];
    }
  }
}

// Under an X server without a window manager, the workspace shown after the
// model opened at start must not keep the keyboard: F1 and Ctrl+S typed
// through the server (XTest) reach the model's window, the help at its page.
TEST_F(Accelerateurs, Modele_ouvert_prend_les_touches_de_l_ecran) {
  const std::string xvfb = kelm_e2e::Chercher_xvfb();
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs the package xvfb)";
  if (!kelm_plateforme::outils::Outil_present("xdotool"))
    GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
  const kelm_e2e::Serveur_x serveur(xvfb, {1024, 768});
  ASSERT_TRUE(serveur.Pret()) << "Xvfb did not start";
  fs::copy_file(installes / "exemples" / "plaque_trouee.cal", sortie / "plaque_trouee.cal");
  // The keys go once every window shown has been exposed, when the server
  // has settled who has the keyboard; the save dialog they open tells the
  // script that F1, typed before, has been taken.
  const fs::path vu = sortie / "vu.png";
  const fs::path clavier = racine / "clavier";
  std::ofstream(clavier) << "#!/bin/sh\nexport DISPLAY=" << serveur.Affichage() << "\ni=0\nwhile [ ! -e '"
                         << vu.string() << "' ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done\n"
                         << "exec xdotool key F1 ctrl+s\n";
  fs::permissions(clavier, fs::perms::owner_all);
  const std::string script =
      "attendre_fenetre kelm_vx_6.15_elasticite\nenregistrer @SORTIE@/copie.cal\necran @SORTIE@/vu.png\n"
      "attendre_reponses\nattendre_programmes\ncible kelm_vx_6.15_elements_finis\nfermer\n";
  auto variables = Environnement(Ecrire_script("ecran", script));
  variables["KELM_OUVRIR"] = ouvreur.string();
  variables["QT_QPA_PLATFORM"] = "xcb";
  variables["DISPLAY"] = serveur.Affichage();
  const std::string chemin = clavier.string();
  char* argv[] = {const_cast<char*>(chemin.c_str()), nullptr};
  pid_t touches = -1;
  ASSERT_EQ(posix_spawn(&touches, chemin.c_str(), nullptr, nullptr, argv, environ), 0);
  const auto r = kelm_plateforme::outils::Lancer_programme(
      {(installes / "kelmsolid").string(), (sortie / "plaque_trouee.cal").string()}, variables, 60);
  kill(touches, SIGTERM);
  waitpid(touches, nullptr, 0);
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  EXPECT_TRUE(fs::exists(sortie / "copie.cal"));
  const std::vector<std::string> aide = Lignes(Lire(racine / "journal.txt"));
  ASSERT_EQ(aide.size(), 1u);
  // The problem window's help at its problem's page, not the workspace's contents.
  EXPECT_NE(aide[0].find("help/kelmsolid.html#contexte-"), std::string::npos) << aide[0];
}
