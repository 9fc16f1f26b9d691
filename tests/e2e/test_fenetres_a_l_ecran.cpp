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

#include <sstream>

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
