// Secondary top-level windows on a real screen: under an X server (Xvfb)
// the screen the server holds, read back from its root window, shows each
// window as the program's own picture of it, menu bar and client area: not
// a black rectangle, nor hidden under the window that owns it. (xwd -root
// is no judge here: it reads every window of one colormap through the
// lowest of them, so Qt's windows above the first come out black in its
// picture though the screen shows them.)
#include "e2e.h"
#include "serveur_x.h"

#include "test/pilote.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace {

namespace fs = kelm_e2e::fs;
using kelm_e2e::Lignes;
using kelm_e2e::Lire;
using kelm_plateforme::pilote::Image_png;

const fs::path exemples = fs::path(KELM_BIN_DIR) / "exemples";

// A window opened by the commands of a program's script.
struct Cas {
  std::string nom, programme, fichier, principale, fenetre;
  std::string commandes;  // from the main window, ending on the window
  std::string fin;  // closes the program; empty: the main window
};

const std::string calcul_portique =
    "enregistrer @SORTIE@/portique_plan.por\ncommande 216\n"
    "dialogue \"Choix des r\" | ligne 101 0 | appuyer 1\ncommande 214\ncible kelm_vx_6.15_ossatures\n";

const Cas cas_des_fenetres[] = {
    {"optimisation de kelmbeam", "kelmbeam", "poutre_continue.fle", "kelm_vx_6.15_flexion",
     "kelm_vx_6.15_cadre_de_travail", "commande 229\nattendre\n", ""},
    // The beam picked, then its bending moment drawn.
    {"resultats d'une poutre de kelmframe", "kelmframe", "portique_plan.por", "kelm_vx_6.15_ossatures",
     "kelm_vx_6.15_cadre_de_travail",
     calcul_portique + "commande 565\nattendre\npoutre 2\nattendre\ncible kelm_vx_6.15_cadre_de_travail\n"
                       "commande 559\nattendre\n",
     ""},
    // Owned by the workspace, which shows itself after it: the owned window
    // stays above.
    {"elasticite de kelmsolid", "kelmsolid", "plaque_trouee.cal", "kelm_vx_6.15_elasticite", "kelm_vx_6.15_elasticite",
     "", "cible kelm_vx_6.15_elements_finis\nfermer\n"},
};

// The client area, in screen pixels, of the shown top-level window of that
// class in a "rectangles" file: left, top, right, bottom.
bool Client_de(const fs::path& rectangles, const std::string& classe, int r[4]) {
  for (const std::string& ligne : Lignes(Lire(rectangles))) {
    std::istringstream in(ligne);
    std::string genre, nom;
    int numero = 0;
    in >> genre >> numero >> nom;
    if (genre == "fenetre" && nom == classe && (in >> r[0] >> r[1] >> r[2] >> r[3])) return true;
  }
  return false;
}

class Fenetres_a_l_ecran : public kelm_e2e::Programme_cas {};

}  // namespace

TEST_F(Fenetres_a_l_ecran, Fenetre_secondaire_montree_par_le_serveur_comme_son_image) {
  const std::string xvfb = kelm_e2e::Chercher_xvfb();
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs the package xvfb)";
  const kelm_e2e::Serveur_x serveur(xvfb, {1024, 768});
  ASSERT_TRUE(serveur.Pret()) << "Xvfb did not start";
  for (const Cas& c : cas_des_fenetres) {
    SCOPED_TRACE(c.nom);
    fs::copy_file(exemples / c.fichier, sortie / c.fichier, fs::copy_options::overwrite_existing);
    const std::string script = "attendre_fenetre " + c.principale + "\ncible " + c.principale + "\n" + c.commandes +
                               "cible " + c.fenetre + "\nimage @SORTIE@/propre.png\n" +
                               "rectangles @SORTIE@/rectangles.txt\necran @SORTIE@/ecran.png\n" +
                               (c.fin.empty() ? "cible " + c.principale + "\nfermer\n" : c.fin);
    std::vector<std::string> ligne{std::string(KELM_BIN_DIR) + "/" + c.programme, (sortie / c.fichier).string()};
    auto variables = Environnement(Ecrire_script(c.programme, script));
    variables["QT_QPA_PLATFORM"] = "xcb";
    variables["DISPLAY"] = serveur.Affichage();
    const auto r = kelm_plateforme::outils::Lancer_programme(ligne, variables, 120);
    ASSERT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;

    const Image_png propre = kelm_plateforme::pilote::Lire_image_png((sortie / "propre.png").string());
    const Image_png ecran = kelm_plateforme::pilote::Lire_image_png((sortie / "ecran.png").string());
    int client[4] = {};
    ASSERT_TRUE(Client_de(sortie / "rectangles.txt", c.fenetre, client));
    ASSERT_FALSE(propre.Vide());
    ASSERT_EQ(ecran.largeur, 1024);
    // The window's picture is its menu bar above its client area, whose
    // bottom left corner is known on the screen.
    const int gauche = client[0], haut = client[3] - propre.hauteur;
    ASSERT_GE(gauche, 0);
    ASSERT_GE(haut, 0);
    ASSERT_LE(gauche + propre.largeur, ecran.largeur);
    ASSERT_LE(client[3], ecran.hauteur);
    const int menu = client[1] - haut;
    EXPECT_GT(menu, 0) << "no menu bar";
    int egaux = 0, dessines = 0, client_total = 0;
    for (int y = 0; y < propre.hauteur; ++y)
      for (int x = 0; x < propre.largeur; ++x) {
        const COLORREF p = ecran.Pixel(gauche + x, haut + y);
        egaux += p == propre.Pixel(x, y);
        if (y >= menu) {
          ++client_total;
          dessines += p != RGB(0, 0, 0);
        }
      }
    // A drawing on black keeps a few percent of its pixels lit.
    EXPECT_GT(dessines, client_total / 50) << "the client area is black on the screen";
    // The mouse may light a menu title: nearly every pixel, not all.
    EXPECT_GE(egaux, propre.largeur * propre.hauteur * 98 / 100)
        << egaux << " of " << propre.largeur * propre.hauteur << " pixels as the window's own picture";
  }
}

namespace {

// The rectangle of a "rectangles" line of that kind ("fenetre" with its
// class, or "etat" for the status bar of window numero).
struct Rectangle_ecran {
  int numero = 0, r[4] = {};
};
std::vector<std::pair<std::string, Rectangle_ecran>> Rectangles(const fs::path& fichier) {
  std::vector<std::pair<std::string, Rectangle_ecran>> liste;
  for (const std::string& ligne : Lignes(Lire(fichier))) {
    std::istringstream in(ligne);
    std::string genre, nom;
    Rectangle_ecran e;
    in >> genre >> e.numero;
    if (genre == "fenetre") in >> nom;
    else if (genre == "etat") nom = "etat";
    else continue;
    if (in >> e.r[0] >> e.r[1] >> e.r[2] >> e.r[3]) liste.push_back({nom, e});
  }
  return liste;
}

// A tool window opened from a main window over its drawing.
struct Outil {
  std::string nom, programme, fichier, principale;
  std::string avant;  // from the start to the drawing and its windows
  std::string ouverture;  // what opens, or shows again, the tool windows
  std::string fin;  // closes the program; empty: the main window
  std::string autre;  // a window of the program that is not a tool window
};

const Outil outils[] = {
    // The results palette opens with the static results; the beam window
    // over the moment diagram.
    {"palette et poutre de kelmframe", "kelmframe", "portique_plan.por", "kelm_vx_6.15_ossatures",
     calcul_portique + "commande 575\nattendre\n", "commande 565\nattendre\npoutre 2\nattendre\n", "", ""},
    // The moment diagram chosen from the palette, which shows again over
    // the new drawing; at 1024 x 768 the frame leaves no room for its row.
    {"diagramme choisi dans la palette de kelmframe", "kelmframe", "portique_plan.por", "kelm_vx_6.15_ossatures",
     calcul_portique, "cible kelm_vx_6.15_outils_flottants R\xe9sultats\ncommande 575\nattendre\n", "", ""},
    // The details of a node picked in the moment diagram.
    {"analyse d'un noeud de kelmframe", "kelmframe", "portique_plan.por", "kelm_vx_6.15_ossatures",
     calcul_portique + "commande 575\nattendre\n", "noeud 3 droit\nattendre\n", "", ""},
    {"optimisation de kelmbeam", "kelmbeam", "poutre_continue.fle", "kelm_vx_6.15_flexion", "",
     "commande 229\nattendre\n", "", ""},
    // The supports palette over a mesh that fills the drawing.
    {"liaisons de kelmsolid", "kelmsolid", "plaque_trouee.cal", "kelm_vx_6.15_elasticite", "",
     "commande 500\nattendre\n", "cible kelm_vx_6.15_elements_finis\nfermer\n", "kelm_vx_6.15_elements_finis"},
};

}  // namespace

TEST_F(Fenetres_a_l_ecran, Fenetres_d_outils_a_cote_du_dessin_sans_rien_cacher) {
  const std::string xvfb = kelm_e2e::Chercher_xvfb();
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs the package xvfb)";
  const std::string twm = kelm_e2e::Chercher_programme("twm");
  if (twm.empty()) GTEST_SKIP() << "twm is not installed (scripts/setup installs the package twm)";
  for (const kelm_e2e::Ecran taille : {kelm_e2e::Ecran{1024, 768}, kelm_e2e::Ecran{1920, 1080}})
    for (const bool gestionnaire : {false, true}) {
      SCOPED_TRACE(std::to_string(taille.largeur) + (gestionnaire ? " twm" : " sans gestionnaire"));
      const kelm_e2e::Serveur_x serveur(xvfb, taille);
      ASSERT_TRUE(serveur.Pret()) << "Xvfb did not start";
      std::optional<kelm_e2e::Gestionnaire_fenetres> wm;
      if (gestionnaire) {
        wm.emplace(twm, serveur.Affichage());
        ASSERT_TRUE(wm->Pret()) << "twm did not start";
      }
      for (const Outil& o : outils) {
        SCOPED_TRACE(o.nom);
        fs::copy_file(exemples / o.fichier, sortie / o.fichier, fs::copy_options::overwrite_existing);
        // The drawing as the windows opened leave it.
        const std::string script = "attendre_fenetre " + o.principale + "\ncible " + o.principale + "\n" + o.avant +
                                   o.ouverture + "cible kelm_vx_6.15_fenetre_dessin\nimage @SORTIE@/dessin.png\n" +
                                   "rectangles @SORTIE@/rectangles.txt\n" +
                                   (o.fin.empty() ? "cible " + o.principale + "\nfermer\n" : o.fin);
        std::vector<std::string> ligne{std::string(KELM_BIN_DIR) + "/" + o.programme, (sortie / o.fichier).string()};
        auto variables = Environnement(Ecrire_script(o.programme, script));
        variables["QT_QPA_PLATFORM"] = "xcb";
        variables["DISPLAY"] = serveur.Affichage();
        const auto r = kelm_plateforme::outils::Lancer_programme(ligne, variables, 120);
        ASSERT_EQ(r.code, 0) << r.sortie;
        EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;

        const Image_png dessin = kelm_plateforme::pilote::Lire_image_png((sortie / "dessin.png").string());
        ASSERT_FALSE(dessin.Vide());
        const auto liste = Rectangles(sortie / "rectangles.txt");
        // The drawing ends at the main window's right edge and on its
        // status bar.
        const auto principale =
            std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.first == o.principale; });
        const auto etat = std::find_if(liste.begin(), liste.end(), [&](const auto& e) {
          return e.first == "etat" && principale != liste.end() && e.second.numero == principale->second.numero;
        });
        ASSERT_NE(principale, liste.end());
        ASSERT_NE(etat, liste.end());
        const int droite = principale->second.r[2], bas = etat->second.r[1];
        const int gauche = droite - dessin.largeur, haut = bas - dessin.hauteur;
        std::map<COLORREF, int> n;
        for (const COLORREF c : dessin.pixels) ++n[c];
        const COLORREF fond = std::max_element(n.begin(), n.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                              })->first;
        std::vector<Rectangle_ecran> ouvertes;
        for (const auto& [classe, e] : liste) {
          if (classe == "etat" || classe == o.principale || classe == o.autre) continue;
          SCOPED_TRACE(classe);
          ouvertes.push_back(e);
          // Below the owner's menu and tool bars, inside the screen.
          EXPECT_GE(e.r[1], haut);
          EXPECT_LE(e.r[2], taille.largeur);
          EXPECT_LE(e.r[3], taille.hauteur);
          int caches = 0;
          for (int y = std::max(e.r[1], haut); y < std::min(e.r[3], bas); ++y)
            for (int x = std::max(e.r[0], gauche); x < std::min(e.r[2], droite); ++x)
              caches += dessin.Pixel(x - gauche, y - haut) != fond;
          EXPECT_EQ(caches, 0) << "pixels of the drawing hidden under " << e.r[0] << " " << e.r[1] << " " << e.r[2]
                               << " " << e.r[3];
        }
        EXPECT_FALSE(ouvertes.empty());
        // Nor over one another.
        for (std::size_t i = 0; i < ouvertes.size(); ++i)
          for (std::size_t j = i + 1; j < ouvertes.size(); ++j) {
            const int* a = ouvertes[i].r;
            const int* b = ouvertes[j].r;
            EXPECT_FALSE(a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]);
          }
      }
    }
}
