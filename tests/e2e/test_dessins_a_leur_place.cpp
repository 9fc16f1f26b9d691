// The installed examples' pictures looked at pixel by pixel for what an
// engineer would meet: vectors that join into lines or leave the part,
// diagrams running over their captions or off the view, legends cut at the
// window's edge, captions over the axis symbol, beams lost on the
// background. KELM_IMAGES names a folder that keeps the pictures.
#include "e2e.h"

#include "test/pilote.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = kelm_e2e::fs;
using kelm_plateforme::pilote::Image_png;

const fs::path exemples = fs::path(KELM_BIN_DIR) / "exemples";

// The relative-luminance contrast ratio of two colours.
double Contraste(COLORREF a, COLORREF b) {
  auto luminance = [](COLORREF c) {
    auto lineaire = [](int v) {
      const double u = v / 255.0;
      return u <= 0.04045 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaire(GetRValue(c)) + 0.7152 * lineaire(GetGValue(c)) + 0.0722 * lineaire(GetBValue(c));
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The commonest colour: the background.
COLORREF Fond(const Image_png& i) {
  std::map<COLORREF, int> n;
  for (const COLORREF c : i.pixels) ++n[c];
  return std::max_element(n.begin(), n.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
}

// The colours of vectors by magnitude and of the diagrams' outlines and
// ordinates.
bool Couleur_de_vecteur(COLORREF c) {
  return c == RGB(255, 0, 0) || c == RGB(255, 0, 255) || c == RGB(255, 255, 0) || c == RGB(0, 255, 0) ||
         c == RGB(0, 255, 255);
}

class Dessins_a_leur_place : public kelm_e2e::Kelmsolid_cas {
 protected:
  // kelmsolid's example computed, then the script's pictures of its
  // drawing window.
  Image_png Kelmsolid(const std::string& exemple, const std::string& apres_calcul, const std::string& nom) {
    fs::copy_file(exemples / exemple, sortie / exemple);
    const auto r = Lancer_sur(exemple, "enregistrer @S@/" + exemple + "\ncommande 216\ncommande 214\n" + apres_calcul +
                                           "attendre\ncible kelm_vx_6.15_fenetre_dessin\nimage @S@/" + nom +
                                           "\ncible kelm_vx_6.15_elasticite\n");
    Sans_surprise(r);
    return Image(nom);
  }
  // kelmframe on a model, computed unless etudes is 0, its first static
  // study shown (chosen in a list when it has several), then commandes.
  Image_png Kelmframe(const fs::path& modele, const std::string& commandes, const std::string& nom, int etudes) {
    const std::string fichier = modele.filename().string();
    fs::copy_file(modele, sortie / fichier);
    std::string script = "attendre_fenetre kelm_vx_6.15_ossatures\ncible kelm_vx_6.15_ossatures\n";
    if (etudes > 0)
      script += "enregistrer @SORTIE@/" + fichier + "\ncommande 216\n" +
                (etudes > 1 ? "dialogue \"Choix des r\" | ligne 101 0 | appuyer 1\n" : "") +
                "commande 214\ncible kelm_vx_6.15_ossatures\n";
    script += commandes + "attendre\ncible kelm_vx_6.15_fenetre_dessin\nimage @SORTIE@/" + nom +
              "\ncible kelm_vx_6.15_ossatures\nattendre_programmes\nfermer\n";
    const auto r = Lancer_script("kelmframe", Ecrire_script("kelmframe", script), fichier, 120);
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
    return Image(nom);
  }
};

// The top of the captions written along the bottom of a frame drawing: the
// highest white pixel of the bottom tenth, where the beams do not reach,
// left of the colour key.
int Haut_des_legendes(const Image_png& i) {
  int haut = i.hauteur;
  for (int y = i.hauteur * 9 / 10; y < i.hauteur; ++y)
    for (int x = i.largeur / 10; x < i.largeur * 7 / 10; ++x)
      if (i.Pixel(x, y) == RGB(255, 255, 255)) haut = std::min(haut, y);
  return haut;
}

}  // namespace

TEST_F(Dessins_a_leur_place, Fleches_du_flux_separees_d_un_noeud_a_l_autre) {
  const Image_png i = Kelmsolid("mur_thermique.cal", "", "flux.png");
  ASSERT_FALSE(i.Vide());
  // The wall's flux runs along x: each arrow ends before the next node's
  // starts, so no run of an arrow's colours crosses the wall.
  int plus_longue = 0, fleches = 0;
  for (int y = 0; y < i.hauteur; ++y)
    for (int x = 0, n = 0; x < i.largeur; ++x) {
      n = Couleur_de_vecteur(i.Pixel(x, y)) ? n + 1 : 0;
      fleches += n == 1;
      plus_longue = std::max(plus_longue, n);
    }
  EXPECT_GT(fleches, 20);
  EXPECT_LT(plus_longue, i.largeur / 10);
}

TEST_F(Dessins_a_leur_place, Croix_des_contraintes_principales_dans_la_plaque_avec_leur_echelle) {
  const Image_png i = Kelmsolid("plaque_trouee.cal", "commande 661\n", "croix.png");
  ASSERT_FALSE(i.Vide());
  // The plate's white outline, above the scale's words.
  int x1 = i.largeur, x2 = -1, y1 = i.hauteur, y2 = -1;
  for (int y = 0; y < i.hauteur * 19 / 20; ++y)
    for (int x = 0; x < i.largeur; ++x)
      if (i.Pixel(x, y) == RGB(255, 255, 255))
        x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
  ASSERT_LT(x1, x2);
  // A cross at a node of the edge may reach out by a part of its gap to
  // the next node, no further; the axis symbol in the lower left corner
  // is not a cross.
  const int marge = (x2 - x1) / 40;
  int dedans = 0, dehors = 0;
  for (int y = 0; y < i.hauteur; ++y)
    for (int x = 0; x < i.largeur; ++x) {
      if (!Couleur_de_vecteur(i.Pixel(x, y)) || (x < i.largeur / 10 && y > i.hauteur * 9 / 10)) continue;
      const bool d = x >= x1 - marge && x <= x2 + marge && y >= y1 - marge && y <= y2 + marge;
      (d ? dedans : dehors) += 1;
    }
  EXPECT_GT(dedans, 100);
  EXPECT_EQ(dehors, 0);
  // The scale's words and bar in the lower right corner.
  int echelle = 0;
  for (int y = i.hauteur * 9 / 10; y < i.hauteur; ++y)
    for (int x = i.largeur / 2; x < i.largeur; ++x) echelle += i.Pixel(x, y) == RGB(255, 255, 255);
  EXPECT_GT(echelle, 30);
}

TEST_F(Dessins_a_leur_place, Legende_des_plages_entiere_dans_son_cadre) {
  const Image_png i = Kelmsolid("cylindre_epais.cal", "menu 362\ncommande 330\n", "plages.png");
  ASSERT_FALSE(i.Vide());
  // The legend's values end short of the window's right edge: none is cut.
  int droite = -1;
  for (int y = i.hauteur / 10; y < i.hauteur * 9 / 10; ++y)
    for (int x = i.largeur / 2; x < i.largeur; ++x)
      if (i.Pixel(x, y) == RGB(255, 255, 255) && i.Pixel(x - 1, y) != RGB(255, 255, 255)) droite = std::max(droite, x);
  EXPECT_GT(droite, i.largeur * 3 / 4);
  EXPECT_LT(droite, i.largeur - 3);
}

TEST_F(Dessins_a_leur_place, Titre_de_la_deformee_hors_du_symbole_des_axes) {
  const Image_png i = Kelmsolid("plaque_trouee.cal", "", "deformee.png");
  ASSERT_FALSE(i.Vide());
  // The axis symbol's two cyan strokes in the lower left corner; nothing
  // white inside the corner they make.
  int x1 = i.largeur, x2 = -1, y1 = i.hauteur, y2 = -1;
  for (int y = i.hauteur * 3 / 4; y < i.hauteur; ++y)
    for (int x = 0; x < i.largeur / 4; ++x)
      if (i.Pixel(x, y) == RGB(0, 255, 255))
        x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
  ASSERT_LT(x1, x2);
  ASSERT_LT(y1, y2);
  int blancs = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) blancs += i.Pixel(x, y) == RGB(255, 255, 255);
  EXPECT_EQ(blancs, 0);
}

TEST_F(Dessins_a_leur_place, Diagrammes_dans_leur_cadre_au_dessus_des_legendes) {
  const struct {
    const char* exemple;
    int etudes;
    const char* commandes;
  } cas[] = {
      {"console_spatiale.por", 1, "commande 574\n"},  // shear, two diagrams
      {"portique_plan.por", 3, "commande 393\n"},  // strain energy
      {"portique_plan.por", 3, "commande 571\ncommande 575\n"},
  };
  int k = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.exemple + std::string(" ") + c.commandes);
    fs::remove(sortie / c.exemple);
    const Image_png i =
        Kelmframe(exemples / c.exemple, c.commandes, "diagramme" + std::to_string(++k) + ".png", c.etudes);
    ASSERT_FALSE(i.Vide());
    const int legendes = Haut_des_legendes(i);
    ASSERT_LT(legendes, i.hauteur);
    // Outline and ordinates: nothing on the view's edges, nothing level
    // with the captions but the colour key at their right end.
    int diagramme = 0, dehors = 0;
    for (int y = 0; y < i.hauteur; ++y)
      for (int x = 0; x < i.largeur; ++x) {
        const COLORREF p = i.Pixel(x, y);
        if (p != RGB(255, 0, 255) && p != RGB(0, 255, 0) && p != RGB(255, 0, 0)) continue;
        ++diagramme;
        dehors += x < 1 || y < 1 || x >= i.largeur - 2 || (y >= legendes - 1 && x < i.largeur * 9 / 10);
      }
    EXPECT_GT(diagramme, 50);
    EXPECT_EQ(dehors, 0);
  }
}

TEST_F(Dessins_a_leur_place, Seule_la_marque_du_dernier_deplacement_maximal_choisi) {
  // The status bar names the last largest displacement chosen: the drawing
  // marks that one alone, whatever was chosen before it (the largest dx of
  // the portal lies on a column, the largest total on the beam).
  const Image_png seule = Kelmframe(exemples / "portique_plan.por", "commande 571\n", "seule.png", 3);
  fs::remove(sortie / "portique_plan.por");
  const Image_png apres = Kelmframe(exemples / "portique_plan.por", "commande 568\ncommande 571\n", "apres.png", 3);
  ASSERT_FALSE(seule.Vide());
  ASSERT_EQ(apres.largeur, seule.largeur);
  ASSERT_EQ(apres.hauteur, seule.hauteur);
  int differents = 0;
  for (std::size_t k = 0; k < seule.pixels.size(); ++k) differents += seule.pixels[k] != apres.pixels[k];
  EXPECT_EQ(differents, 0);
}

TEST_F(Dessins_a_leur_place, Portique_ouvert_sur_ses_appuis_et_ses_charges) {
  const Image_png i = Kelmframe(exemples / "portique_plan.por", "", "ouvert.png", 0);
  ASSERT_FALSE(i.Vide());
  // The pinned feet in red below the cyan columns, the first case's load
  // in green arrows on the red beam.
  int appuis = 0, charges = 0;
  for (int y = i.hauteur * 2 / 3; y < i.hauteur; ++y)
    for (int x = 0; x < i.largeur; ++x) appuis += i.Pixel(x, y) == RGB(255, 0, 0);
  for (const COLORREF p : i.pixels) charges += p == RGB(0, 255, 0);
  EXPECT_GT(appuis, 10);
  EXPECT_GT(charges, 20);
}

TEST_F(Dessins_a_leur_place, Poutres_lisibles_sur_le_fond) {
  const struct {
    fs::path modele;
  } cas[] = {
      // A beam of section 1, navy on the navy background.
      {fs::path(KELM_SOURCE_DIR) / "tests" / "e2e" / "kelmframe_calculs" / "data" / "console.por"},
      {exemples / "portique_plan.por"},
      {exemples / "grillage.por"},
  };
  int k = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.modele.string());
    const Image_png i = Kelmframe(c.modele, "", "ouvert" + std::to_string(++k) + ".png", 0);
    ASSERT_FALSE(i.Vide());
    const COLORREF fond = Fond(i);
    // Every pixel of a colour too close to the background touches one that
    // stands out from it: the outline that makes it seen.
    int faibles = 0, perdus = 0;
    for (int y = 1; y + 1 < i.hauteur; ++y)
      for (int x = 1; x + 1 < i.largeur; ++x) {
        const COLORREF p = i.Pixel(x, y);
        if (p == fond || Contraste(p, fond) >= 3) continue;
        ++faibles;
        bool vu = false;
        for (int dy = -1; dy <= 1 && !vu; ++dy)
          for (int dx = -1; dx <= 1 && !vu; ++dx) vu = Contraste(i.Pixel(x + dx, y + dy), fond) >= 3;
        perdus += !vu;
      }
    EXPECT_EQ(perdus, 0) << faibles;
    // The beams are drawn at all.
    int dessines = 0;
    for (const COLORREF p : i.pixels) dessines += p != fond;
    EXPECT_GT(dessines, 200);
  }
}

TEST_F(Dessins_a_leur_place, Invite_de_pointage_hors_des_legendes_et_partie_apres_le_pointage) {
  // The moment diagram's two caption lines, then a beam picked for the beam
  // window: the prompt shows during the pick, away from the captions, and
  // leaves the view as it was once the beam is picked.
  const std::string dessin = "attendre\ncible kelm_vx_6.15_fenetre_dessin\nimage @SORTIE@/";
  const Image_png apres = Kelmframe(exemples / "portique_plan.por",
                                    "commande 575\n" + dessin + "avant_pointage.png\ncible kelm_vx_6.15_ossatures\n" +
                                        "commande 565\nattendre\n" + dessin +
                                        "pendant_pointage.png\ncible kelm_vx_6.15_ossatures\npoutre 2\nattendre\n",
                                    "apres_pointage.png", 3);
  const Image_png avant = Image("avant_pointage.png"), pendant = Image("pendant_pointage.png");
  ASSERT_FALSE(avant.Vide());
  ASSERT_EQ(pendant.pixels.size(), avant.pixels.size());
  ASSERT_EQ(apres.pixels.size(), avant.pixels.size());
  const int legendes = Haut_des_legendes(avant);
  ASSERT_LT(legendes, avant.hauteur);
  int invite = 0, legendes_couvertes = 0;
  for (int y = 0; y < avant.hauteur; ++y)
    for (int x = 0; x < avant.largeur; ++x)
      if (pendant.Pixel(x, y) != avant.Pixel(x, y)) (y >= legendes - 2 ? legendes_couvertes : invite) += 1;
  EXPECT_GT(invite, 100);
  EXPECT_EQ(legendes_couvertes, 0);
  EXPECT_TRUE(apres.pixels == avant.pixels);
}

TEST_F(Dessins_a_leur_place, Exemples_de_kelmsolid_ouverts_sur_leurs_appuis_et_leurs_charges) {
  // Each example's opening view against the view of its supports and loads
  // (192; 191 for heat): every symbol of that view, red supports and green
  // or magenta loads, is in the opening view too.
  const struct {
    const char* exemple;
    int vue;
    std::vector<COLORREF> couleurs;
  } cas[] = {
      {"plaque_trouee.cal", 192, {RGB(255, 0, 0), RGB(0, 255, 0)}},
      {"cylindre_epais.cal", 192, {RGB(255, 0, 0), RGB(0, 255, 0)}},
      {"mur_thermique.cal", 191, {RGB(255, 0, 255)}},
  };
  const std::string dessin = "attendre\ncible kelm_vx_6.15_fenetre_dessin\nimage @S@/";
  for (const auto& c : cas) {
    SCOPED_TRACE(c.exemple);
    fs::copy_file(exemples / c.exemple, sortie / c.exemple);
    Sans_surprise(Lancer_sur(c.exemple, dessin + "ouvert.png\ncible " + fenetre + "\ncommande " +
                                            std::to_string(c.vue) + "\n" + dessin + "vue.png\ncible " + fenetre +
                                            "\n"));
    const Image_png ouvert = Image("ouvert.png"), vue = Image("vue.png");
    ASSERT_FALSE(ouvert.Vide());
    ASSERT_EQ(vue.pixels.size(), ouvert.pixels.size());
    for (const COLORREF couleur : c.couleurs) {
      SCOPED_TRACE(couleur);
      int symboles = 0, absents = 0;
      for (std::size_t k = 0; k < vue.pixels.size(); ++k)
        if (vue.pixels[k] == couleur) ++symboles, absents += ouvert.pixels[k] != couleur;
      EXPECT_GT(symboles, 50);
      EXPECT_LE(absents, symboles / 50);
    }
    for (const char* nom : {"ouvert.png", "vue.png", c.exemple}) fs::remove(sortie / nom);
  }
  // The slab, simply supported on its four edges: red supports along every
  // edge of its green mesh, nothing red inside.
  fs::copy_file(exemples / "dalle.pla", sortie / "dalle.pla");
  Sans_surprise(Lancer_seul("dalle.pla", "attendre_fenetre kelm_vx_6.15_plaques\ncible kelm_vx_6.15_plaques\n" +
                                             dessin + "dalle.png\ncible kelm_vx_6.15_elements_finis\nfermer\n"));
  const Image_png i = Image("dalle.png");
  ASSERT_FALSE(i.Vide());
  int x1 = i.largeur, x2 = -1, y1 = i.hauteur, y2 = -1;
  for (int y = 0; y < i.hauteur; ++y)
    for (int x = 0; x < i.largeur; ++x)
      if (i.Pixel(x, y) == RGB(0, 255, 0))
        x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
  ASSERT_LT(x1, x2);
  int bords[4] = {}, dedans = 0;
  for (int y = 0; y < i.hauteur; ++y)
    for (int x = 0; x < i.largeur; ++x) {
      if (i.Pixel(x, y) != RGB(255, 0, 0)) continue;
      const bool g = std::abs(x - x1) <= 4, d = std::abs(x - x2) <= 4, b = std::abs(y - y2) <= 4,
                 h = std::abs(y - y1) <= 4;
      bords[0] += g, bords[1] += d, bords[2] += h, bords[3] += b;
      dedans += !(g || d || b || h);
    }
  for (const int n : bords) EXPECT_GT(n, 50);
  EXPECT_EQ(dedans, 0);
}

TEST_F(Dessins_a_leur_place, Fenetre_d_une_poutre_dessinee_des_son_ouverture) {
  // A beam picked from the frame's drawing: its window shows at once the
  // beam's own diagram, not an empty area waiting for a choice, nor a flat
  // line at 0: the portal's moment from the moment diagram; from the
  // deformed shape of the bracket, loaded along z, the arm's deflection in z
  // (it does not move along y).
  const struct {
    const char* exemple;
    int etudes;
    const char* vue;
  } cas[] = {{"portique_plan.por", 3, "commande 575\n"}, {"console_spatiale.por", 1, ""}};
  int k = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.exemple);
    fs::remove(sortie / c.exemple);
    const std::string nom = "poutre" + std::to_string(++k) + ".png";
    Kelmframe(exemples / c.exemple,
              std::string(c.vue) +
                  "attendre\ncommande 565\nattendre\npoutre 2\nattendre\n"
                  "cible kelm_vx_6.15_cadre_de_travail\nimage @SORTIE@/" +
                  nom + "\ncible kelm_vx_6.15_ossatures\n",
              "ossature" + std::to_string(k) + ".png", c.etudes);
    const Image_png poutre = Image(nom);
    ASSERT_FALSE(poutre.Vide());
    int courbe = 0, lignes = 0;
    for (const COLORREF p : poutre.pixels) courbe += Couleur_de_vecteur(p);
    for (int y = 0; y < poutre.hauteur; ++y) {
      bool trace = false;
      for (int x = 0; x < poutre.largeur && !trace; ++x) trace = Couleur_de_vecteur(poutre.Pixel(x, y));
      lignes += trace;
    }
    EXPECT_GT(courbe, 300);
    // Ordinates, not a line along the axis.
    EXPECT_GT(lignes, poutre.hauteur / 10);
  }
}

TEST_F(Dessins_a_leur_place, Vue_modale_choisie_pendant_l_animation_dessinee) {
  // Results after a modal run starts the mode's animation; the mode shape
  // chosen meanwhile stops it and is drawn.
  const Image_png mode = Kelmframe(exemples / "portique_plan.por",
                                   "dialogue \"Param\" | appuyer 1\nenregistrer @SORTIE@/portique_plan.por\n"
                                   "commande 217\ndialogue \"Choix des r\" | ligne 101 0 | appuyer 1\n"
                                   "commande 214\nattendre\ncommande 218\n",
                                   "mode.png", 0);
  ASSERT_FALSE(mode.Vide());
  const COLORREF fond = Fond(mode);
  int dessines = 0;
  for (const COLORREF c : mode.pixels) dessines += c != fond;
  EXPECT_GT(dessines, 500);
}

namespace {

struct Rect {
  int x1, y1, x2, y2;  // inclusive
};

// The column of the line that parts the drawing from its legend strip.
int Bord_de_legende(const Image_png& i) {
  int meilleure = 0, plus = -1;
  for (int x = i.largeur / 2; x < i.largeur - 3; ++x) {
    int n = 0;
    for (int y = 0; y < i.hauteur; ++y) n += i.Pixel(x, y) == RGB(255, 255, 255);
    if (n > plus) plus = n, meilleure = x;
  }
  return meilleure;
}

// The boxes of the pixels of one colour, 8-connected, left of x_max.
std::vector<Rect> Taches(const Image_png& i, COLORREF couleur, int x_max) {
  std::vector<char> vu(i.pixels.size(), 0);
  std::vector<Rect> taches;
  for (int y0 = 0; y0 < i.hauteur; ++y0)
    for (int x0 = 0; x0 < x_max; ++x0) {
      const std::size_t k0 = static_cast<std::size_t>(y0) * i.largeur + x0;
      if (vu[k0] || i.pixels[k0] != couleur) continue;
      Rect r{x0, y0, x0, y0};
      std::vector<std::pair<int, int>> pile{{x0, y0}};
      vu[k0] = 1;
      while (!pile.empty()) {
        const auto [x, y] = pile.back();
        pile.pop_back();
        r = {std::min(r.x1, x), std::min(r.y1, y), std::max(r.x2, x), std::max(r.y2, y)};
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int u = x + dx, v = y + dy;
            if (u < 0 || v < 0 || u >= x_max || v >= i.hauteur) continue;
            const std::size_t k = static_cast<std::size_t>(v) * i.largeur + u;
            if (!vu[k] && i.pixels[k] == couleur) vu[k] = 1, pile.push_back({u, v});
          }
      }
      taches.push_back(r);
    }
  return taches;
}

}  // namespace

TEST_F(Dessins_a_leur_place, Isolignes_numerotees_sur_leurs_lignes_et_legende_d_une_seule_boite) {
  struct Cas {
    const char *exemple, *fenetre, *grandeur;
  } cas[] = {{"plaque_trouee.cal", "kelm_vx_6.15_elasticite", "367"}, {"dalle.pla", "kelm_vx_6.15_plaques", "375"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.exemple);
    fs::copy_file(exemples / c.exemple, sortie / c.exemple, fs::copy_options::overwrite_existing);
    const std::string nom = std::string(c.exemple) + ".png";
    Sans_surprise(Lancer_seul(c.exemple, "attendre_fenetre " + std::string(c.fenetre) + "\ncible " + c.fenetre +
                                             "\nenregistrer @S@/" + c.exemple + "\ncommande 216\ncommande 214\nmenu " +
                                             c.grandeur +
                                             "\ncommande 331\nattendre\n"
                                             "cible kelm_vx_6.15_fenetre_dessin\nimage @S@/" +
                                             nom + "\ncible kelm_vx_6.15_elements_finis\nfermer\n"));
    const Image_png i = Image(nom);
    ASSERT_FALSE(i.Vide());
    const int bord = Bord_de_legende(i);
    // The numbers on a black backing: each in its line's colour, with its
    // line running out of its box on two opposite sides; no two touching.
    const std::vector<Rect> etiquettes = Taches(i, RGB(0, 0, 0), bord);
    int vues = 0;
    for (const Rect& e : etiquettes) {
      if (e.x2 - e.x1 < 4 || e.y2 - e.y1 < 6) continue;
      ++vues;
      std::map<COLORREF, int> n;
      for (int y = e.y1; y <= e.y2; ++y)
        for (int x = e.x1; x <= e.x2; ++x)
          if (i.Pixel(x, y) != RGB(0, 0, 0)) ++n[i.Pixel(x, y)];
      ASSERT_FALSE(n.empty());
      const COLORREF chiffre =
          std::max_element(n.begin(), n.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
      // Pixels of its line just outside its box, two of them on opposite
      // sides of its centre.
      const double cx = (e.x1 + e.x2) / 2.0, cy = (e.y1 + e.y2) / 2.0;
      std::vector<std::pair<double, double>> autour;
      bool traverse = false;
      for (int y = e.y1 - 3; y <= e.y2 + 3 && !traverse; ++y)
        for (int x = e.x1 - 3; x <= e.x2 + 3 && !traverse; ++x) {
          if ((x >= e.x1 && x <= e.x2 && y >= e.y1 && y <= e.y2) || x < 0 || y < 0 || x >= bord || y >= i.hauteur ||
              i.Pixel(x, y) != chiffre)
            continue;
          for (const auto& [u, v] : autour) traverse = traverse || u * (x - cx) + v * (y - cy) < 0;
          autour.emplace_back(x - cx, y - cy);
        }
      EXPECT_TRUE(traverse) << "number at " << e.x1 << " " << e.y1 << " off its line";
      for (const Rect& f : etiquettes)
        if (&f != &e && f.x2 - f.x1 >= 4 && f.y2 - f.y1 >= 6) {
          EXPECT_FALSE(e.x1 <= f.x2 + 1 && f.x1 <= e.x2 + 1 && e.y1 <= f.y2 + 1 && f.y1 <= e.y2 + 1)
              << e.x1 << " " << e.y1 << " touches " << f.x1 << " " << f.y1;
        }
    }
    EXPECT_GE(vues, 3);
    // The legend: each level's colour in a box, the same for every level,
    // the white level's aside (its colour is the frame's).
    std::vector<std::vector<char>> boites;
    // The levels' colours but the white one.
    for (const COLORREF couleur : {RGB(128, 128, 128), RGB(0, 0, 255), RGB(0, 128, 0), RGB(0, 255, 0), RGB(0, 255, 255),
                                   RGB(255, 0, 255), RGB(128, 0, 0), RGB(255, 0, 0)}) {
      Rect r{i.largeur, i.hauteur, -1, -1};
      for (int y = 0; y < i.hauteur; ++y)
        for (int x = bord + 2; x < i.largeur; ++x)
          if (i.Pixel(x, y) == couleur)
            r = {std::min(r.x1, x), std::min(r.y1, y), std::max(r.x2, x), std::max(r.y2, y)};
      ASSERT_GE(r.x2, r.x1) << couleur;
      std::vector<char> motif;
      for (int y = r.y1 - 8; y <= r.y2 + 8; ++y)
        for (int x = r.x1 - 8; x <= r.x2 + 8; ++x) {
          const COLORREF p = i.Pixel(x, y);
          motif.push_back(p == couleur ? 'L' : p == RGB(255, 255, 255) ? 'F' : '.');
        }
      boites.push_back(motif);
    }
    for (std::size_t k = 1; k < boites.size(); ++k) EXPECT_EQ(boites[k], boites[0]) << "level box " << k + 1;
  }
}
