// The programs' tool bars and palettes on real screens: under an X server
// (Xvfb) of 1024 x 768, 1600 x 1000 and 1920 x 1080, every button of every
// bar and palette shown lies inside its window and the screen, clear of the
// window's status bar, and the fields that sit in a bar lie inside it with
// their whole text.
#include "e2e.h"
#include "serveur_x.h"

namespace {

namespace fs = kelm_e2e::fs;
using kelm_e2e::Lignes;
using kelm_e2e::Lire;

using kelm_e2e::Chercher_xvfb;
using kelm_e2e::Ecran;
using kelm_e2e::Serveur_x;

struct Rect {
  int g = 0, h = 0, d = 0, b = 0;
  bool Dans(const Rect& z) const { return g >= z.g && h >= z.h && d <= z.d && b <= z.b; }
  bool Touche(const Rect& z) const { return g < z.d && z.g < d && h < z.b && z.h < b; }
};

std::ostream& operator<<(std::ostream& o, const Rect& r) {
  return o << "(" << r.g << ", " << r.h << ") - (" << r.d << ", " << r.b << ")";
}

// One line of the script runner's "rectangles" file.
struct Element {
  std::string genre, nom;  // nom: the window's class, the button's command, the control's class
  int fenetre = 0;
  Rect r, zone;
  int largeur_texte = 0;
};

std::vector<Element> Lire_rectangles(const fs::path& chemin) {
  std::vector<Element> v;
  for (const std::string& ligne : Lignes(Lire(chemin))) {
    std::istringstream in(ligne);
    Element e;
    in >> e.genre;
    if (e.genre == "ecran") {
      in >> e.r.g >> e.r.h >> e.r.d >> e.r.b;
    } else if (e.genre == "etat") {
      in >> e.fenetre >> e.r.g >> e.r.h >> e.r.d >> e.r.b;
    } else {
      in >> e.fenetre >> e.nom >> e.r.g >> e.r.h >> e.r.d >> e.r.b;
      if (e.genre != "fenetre") in >> e.zone.g >> e.zone.h >> e.zone.d >> e.zone.b;
      if (e.genre == "controle") in >> e.largeur_texte;
    }
    v.push_back(e);
  }
  return v;
}

// A program's run: the file it opens (from the examples or the geometry
// tests' data), its window, and the commands before each look at it (none:
// the window as it opens).
struct Cas {
  std::string programme, fichier, fenetre;
  std::vector<std::vector<std::string>> etapes;
  std::string fin = "fermer\n";
  bool avec_boutons = true;  // the workspace has a menu and a status bar only
};

const fs::path exemples = fs::path(KELM_BIN_DIR) / "exemples";
const fs::path geometries = fs::path(KELM_SOURCE_DIR) / "plane" / "modeller" / "tests" / "data";

const std::string fermer_kelmsolid = "cible kelm_vx_6.15_elements_finis\nfermer\n";

const std::vector<Cas>& Cas_des_programmes() {
  static const std::vector<Cas> cas = {
      // The main window, then its palettes: supports, materials, sections,
      // releases, masses, the loads of case 1.
      {"kelmframe",
       (exemples / "portique_plan.por").string(),
       "kelm_vx_6.15_ossatures",
       {{}, {"500"}, {"490"}, {"579"}, {"580"}, {"228"}, {"241"}}},
      {"kelmsolid", "", "kelm_vx_6.15_elements_finis", {{}}, "fermer\n", false},
      // The elasticity window, its supports, thicknesses and masses palettes.
      {"kelmsolid",
       (exemples / "plaque_trouee.cal").string(),
       "kelm_vx_6.15_elasticite",
       {{}, {"500"}, {"220"}, {"228"}},
       fermer_kelmsolid},
      {"kelmsolid", (exemples / "dalle.pla").string(), "kelm_vx_6.15_plaques", {{}, {"500"}}, fermer_kelmsolid},
      // The geometry editor, two construction palettes of its vertical bar,
      // then meshed (its element-count field shown).
      {"kelmsolid",
       (geometries / "plaque.geo").string(),
       "kelm_vx_6.15_geometrie",
       {{}, {"421"}, {"424"}, {"450", "480"}},
       "message NO\n" + fermer_kelmsolid},
      {"kelmbeam",
       (exemples / "poutre_continue.fle").string(),
       "kelm_vx_6.15_flexion",
       {{}, {"500"}, {"227"}, {"579"}}},
      {"dideded", "", "kelm_vx_6.15_didededs", {{}}},
  };
  return cas;
}

class Barres_a_l_ecran : public kelm_e2e::Programme, public ::testing::WithParamInterface<Ecran> {};

}  // namespace

TEST_P(Barres_a_l_ecran, Chaque_bouton_dans_sa_fenetre_et_hors_de_la_barre_d_etat) {
  const std::string xvfb = Chercher_xvfb();
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs the package xvfb)";
  const Ecran e = GetParam();
  const Serveur_x serveur(xvfb, e);
  ASSERT_TRUE(serveur.Pret()) << "Xvfb did not start";
  for (const Cas& c : Cas_des_programmes()) {
    SCOPED_TRACE(c.programme + " " + c.fenetre);
    std::string script = "attendre_fenetre " + c.fenetre + "\n";
    std::vector<fs::path> fichiers;
    for (std::size_t i = 0; i < c.etapes.size(); ++i) {
      script += "cible " + c.fenetre + "\n";
      for (const std::string& commande : c.etapes[i]) script += "commande " + commande + "\nattendre\n";
      fichiers.push_back(racine / (c.programme + "_" + std::to_string(i) + ".txt"));
      script += "rectangles " + fichiers.back().string() + "\n";
    }
    script += c.fin;
    const fs::path chemin = racine / "script.txt";
    std::ofstream(chemin) << script;
    auto variables = Environnement(chemin);
    variables["QT_QPA_PLATFORM"] = "xcb";
    variables["DISPLAY"] = serveur.Affichage();
    std::vector<std::string> ligne{std::string(KELM_BIN_DIR) + "/" + c.programme};
    if (!c.fichier.empty()) {
      // A copy: the programs write their results beside the file.
      const fs::path copie = racine / fs::path(c.fichier).filename();
      fs::copy_file(c.fichier, copie, fs::copy_options::overwrite_existing);
      ligne.push_back(copie.string());
    }
    const auto r = kelm_plateforme::outils::Lancer_programme(ligne, variables, 120);
    EXPECT_EQ(r.code, 0) << r.sortie;
    for (const fs::path& f : fichiers) {
      SCOPED_TRACE(f.filename().string());
      const std::vector<Element> v = Lire_rectangles(f);
      ASSERT_FALSE(v.empty()) << "no rectangles written";
      EXPECT_EQ(v.front().r.d, e.largeur);
      int boutons = 0;
      for (const Element& b : v) {
        if (b.genre != "bouton" && b.genre != "controle") continue;
        ++boutons;
        EXPECT_TRUE(b.r.Dans(b.zone)) << b.genre << " " << b.nom << " " << b.r << " outside " << b.zone;
        for (const Element& s : v) {
          if (s.genre == "etat" && s.fenetre == b.fenetre) {
            EXPECT_FALSE(b.r.Touche(s.r)) << b.genre << " " << b.nom << " " << b.r << " under the status bar " << s.r;
          }
        }
        if (b.genre == "controle") {
          EXPECT_LE(b.largeur_texte, b.r.d - b.r.g) << b.nom << " cuts its text";
        }
      }
      if (c.avec_boutons) {
        EXPECT_GT(boutons, 0);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ecrans, Barres_a_l_ecran,
                         ::testing::Values(Ecran{1024, 768}, Ecran{1600, 1000}, Ecran{1920, 1080}), [](const auto& i) {
                           return std::to_string(i.param.largeur) + "x" + std::to_string(i.param.hauteur);
                         });
