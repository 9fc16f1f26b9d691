// The Mohr diagram read back from the drawing journal of one repaint: the
// circles where Mohr's construction puts them, the gauge rays at twice the
// gauges' angles, the facet point, and only the heading without a state.
#include "dideded/dessin_dideded.h"
#include "dideded/etat_contrainte.h"

#include "foundation/installation.h"
#include "foundation/ligne_fichier_texte.h"
#include "shell/tests/dessin_essai.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

struct Journal {
  std::vector<std::vector<double>> cercles;  // xc, yc, x1, y1, code
  std::vector<std::vector<double>> segments;  // x1, y1, x2, y2, code
  std::vector<std::string> textes;
  std::vector<std::vector<double>> places;  // x, y, character width, of each text
  std::vector<std::vector<double>> carres;  // centre and width of the four-sided polygons
  double xmax = 0, ymax = 0;
};

class Dessin_dideded : public kelm_essai::Fixture_dessin {
 protected:
  Journal Dessiner(const TEtat_de_contrainte& etat) {
    parent = new kelm_essai::Fenetre_parente;
    EXPECT_TRUE(parent->Creer_fenetre());
    auto* d = new TDessin_dideded(parent, etat);
    dessin = d;
    EXPECT_TRUE(d->Creer_fenetre());
    d->Deplacer(0, 0, 800, 600, true);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    const std::string chemin = dossier / "journal.txt";
    EXPECT_TRUE(d->Exporter(chemin));
    Journal j;
    TFichier_texte f;
    EXPECT_TRUE(f.Ouvrir_lecture(chemin));
    std::string ligne;
    while (f.Lire_ligne(ligne)) {
      std::istringstream mots(ligne);
      std::string genre;
      mots >> genre;
      std::vector<double> v;
      if (genre == "T") {
        double a[5];
        int code;
        mots >> a[0] >> a[1] >> a[2] >> a[3] >> a[4] >> code;
        std::string texte;
        std::getline(mots, texte);
        j.textes.push_back(texte.substr(1));
        j.places.push_back({a[0], a[1], a[4]});
        continue;
      }
      for (double x; mots >> x;) v.push_back(x);
      if (genre == "F") {
        j.xmax = v[1];
        j.ymax = v[3];
      } else if (genre == "C") j.cercles.push_back(v);
      else if (genre == "S") j.segments.push_back(v);
      else if (genre == "P") {
        // Centre of the vertices and their count.
        double cx = 0, cy = 0, xmin = 1e30, xmax = -1e30;
        for (int i = 0; i < v[2]; ++i) {
          std::string sommet;
          f.Lire_ligne(sommet);
          std::istringstream s(sommet);
          double x, y;
          s >> x >> y;
          cx += x / v[2];
          cy += y / v[2];
          xmin = std::min(xmin, x);
          xmax = std::max(xmax, x);
        }
        if (v[2] == 4) j.carres.push_back({cx, cy, xmax - xmin});
      }
    }
    return j;
  }
  void TearDown() override {
    if (dessin) dessin->Liberer();
    dessin = nullptr;
    Fixture_dessin::TearDown();
  }
  TDessin_dideded* dessin = nullptr;
  kelm_test::Dossier_temporaire dossier{"kelm_dessin_dideded"};
};

TEtat_de_contrainte Rosette_45() {
  TEtat_de_contrainte e;
  e.E = 200000;
  e.nu = 0.3;
  e.Type_etat = 1;
  e.rA = 500e-6;
  e.rB = 300e-6;
  e.rC = -100e-6;
  e.Calculer();
  return e;
}

// The principal stresses 50, -20 and 10 typed in, with a facet of normal
// (x, y, 0).
TEtat_de_contrainte Tenseur_diagonal(double x, double y) {
  TEtat_de_contrainte e;
  e.E = 200000;
  e.nu = 0.3;
  e.Type_etat = 4;
  e.sigma = {{{50, 0, 0}, {0, -20, 0}, {0, 0, 10}}};
  e.Definir_facette(x, y, 0);
  e.Calculer();
  return e;
}

bool Contient(const std::vector<std::string>& textes, const std::string& debut) {
  for (const auto& t : textes)
    if (t.rfind(debut, 0) == 0) return true;
  return false;
}

}  // namespace

TEST_F(Dessin_dideded, Cercles_de_mohr_et_rayons_des_jauges) {
  const TEtat_de_contrainte e = Rosette_45();
  const Journal j = Dessiner(e);
  ASSERT_EQ(j.cercles.size(), 3u);
  // sigma = 0 sits 10 units in; the circle of s1 and s2 is centred on 57.14
  // with radius 48.65 in the same scale.
  const auto& c = j.cercles[0];
  const double cx = c[0], h = c[1], R = std::hypot(c[2] - c[0], c[3] - c[1]);
  EXPECT_NEAR(h, j.ymax / 2, 1e-3);
  const double k = (cx - 10) / 57.1425;
  EXPECT_NEAR(R / k, 48.65, 0.01);
  // The big circle spans 0 to s1.
  const auto& g = j.cercles[1];
  EXPECT_NEAR(g[0] - std::hypot(g[2] - g[0], g[3] - g[1]), 10, 1e-3);
  // Gauge A's ray: at -2 phi, drawn above the axis.
  bool rayon_a = false;
  for (const auto& s : j.segments)
    if (std::fabs(s[0] - cx) < 1e-3 && std::fabs(s[1] - h) < 1e-3 && std::fabs(s[2] - (cx + 0.9487 * R)) < 0.01 * R &&
        std::fabs(s[3] - (h + 0.3162 * R)) < 0.01 * R)
      rayon_a = true;
  EXPECT_TRUE(rayon_a);
  EXPECT_TRUE(Contient(j.textes, "SIGMA VON MISES = "));
  EXPECT_TRUE(Contient(j.textes, "EA ="));
}

TEST_F(Dessin_dideded, Tenseur_sans_rosette_et_facette_sur_l_axe) {
  const Journal j = Dessiner(Tenseur_diagonal(1, 0));
  EXPECT_EQ(j.cercles.size(), 3u);
  EXPECT_FALSE(Contient(j.textes, "EA ="));
  // No shear on the facet: its square sits on the sigma axis.
  ASSERT_EQ(j.carres.size(), 1u);
  EXPECT_NEAR(j.carres[0][1], j.ymax / 2, 1e-3);
}

TEST_F(Dessin_dideded, Carre_de_la_facette_de_deux_unites_d_ecran) {
  // The facet's square is 2F wide in the window's pixel units, whatever F.
  for (const double f : {1.0, 2.0}) {
    outils.facteur_ecran = f;
    const Journal j = Dessiner(Tenseur_diagonal(1, 1));
    if (dessin) dessin->Liberer();
    dessin = nullptr;
    ASSERT_EQ(j.carres.size(), 1u) << f;
    EXPECT_NEAR(j.carres[0][2], 2 * f, 1e-6) << f;
  }
}

TEST_F(Dessin_dideded, Sans_etat_seul_l_entete) {
  TEtat_de_contrainte e;
  const Journal j = Dessiner(e);
  EXPECT_TRUE(j.cercles.empty());
  EXPECT_TRUE(j.carres.empty());
}

TEST_F(Dessin_dideded, Colonne_des_valeurs_entiere_avec_ses_unites) {
  // A rosette whose principal direction is negative and a tensor with a
  // facet: every text of the column ends inside the window, whole.
  TEtat_de_contrainte rosette = Rosette_45();
  rosette.rA = -100e-6;
  rosette.rC = 500e-6;
  rosette.Calculer();
  rosette.Definir_facette(1, 1, 0);
  TEtat_de_contrainte tenseur;
  tenseur.E = 200000;
  tenseur.nu = 0.3;
  tenseur.Type_etat = 4;
  tenseur.sigma = {{{-1234.5, 456.7, 0}, {456.7, 2345.6, -789}, {0, -789, 100}}};
  tenseur.Definir_facette(3, 4, 0);
  tenseur.Calculer();
  // In both catalogues: the column's texts are the messages' own.
  TInstallation* precedente = Installation;
  TInstallation installation;
  Installation = &installation;
  for (const char* catalogue : {"messkelm6.dll", "messang6.dll"})
    for (const TEtat_de_contrainte* e : {&rosette, &tenseur}) {
      installation.bibliotheque_messages = LoadLibraryA(catalogue);
      ASSERT_NE(installation.bibliotheque_messages, nullptr) << catalogue;
      const Journal j = Dessiner(*e);
      if (dessin) dessin->Liberer();
      dessin = nullptr;
      const double xbande = j.xmax - 126;
      int colonne = 0;
      for (std::size_t i = 0; i < j.textes.size(); ++i) {
        const double x = j.places[i][0], l = j.places[i][2];
        if (x < xbande) continue;
        ++colonne;
        EXPECT_LE(TFenetre_dessin::Largeur_texte_traits(j.textes[i], l), j.xmax - x) << j.textes[i];
        EXPECT_LE(j.textes[i].size(), 50u) << j.textes[i];
      }
      EXPECT_GT(colonne, 8);
      // The principal direction keeps its degree sign.
      bool degres = e != &rosette;
      for (const std::string& t : j.textes)
        degres = degres || (t.find("PRINCIPAL") != std::string::npos && t.substr(t.size() - 2) == " \xB0");
      EXPECT_TRUE(degres) << catalogue;
    }
  Installation = precedente;
}

TEST_F(Dessin_dideded, Tenseur_hydrostatique_sur_ses_axes_a_l_echelle_de_son_point) {
  // The circles shrink to (s, 0): the axes and the point are still drawn,
  // the point inside the diagram, left of the text column.
  for (const double s : {100.0, -100.0, 0.0}) {
    TEtat_de_contrainte e;
    e.E = 200000;
    e.nu = 0.3;
    e.Type_etat = 4;
    e.sigma = {{{s, 0, 0}, {0, s, 0}, {0, 0, s}}};
    e.Definir_facette(3, 4, 0);
    e.Calculer();
    const Journal j = Dessiner(e);
    EXPECT_TRUE(Contient(j.textes, "SIGMA")) << s;
    EXPECT_TRUE(Contient(j.textes, "TAU")) << s;
    // The column of values is written as for any tensor.
    EXPECT_TRUE(std::any_of(j.textes.begin(), j.textes.end(), [](const std::string& t) {
      return t.find("[ MPa ] : ") != std::string::npos;
    })) << s;
    // The point's ring and the facet's square, at the same place on the axis.
    ASSERT_EQ(j.cercles.size(), 1u) << s;
    ASSERT_EQ(j.carres.size(), 1u) << s;
    const double xp = j.cercles[0][0], h = j.cercles[0][1];
    EXPECT_NEAR(h, j.ymax / 2, 1e-3);
    EXPECT_NEAR(j.carres[0][0], xp, 1e-6) << s;
    EXPECT_NEAR(j.carres[0][1], h, 1e-6) << s;
    const double xbande = j.xmax - 126;
    EXPECT_GT(xp, 5) << s;
    EXPECT_LT(xp, xbande - 20) << s;
    // The tau axis: a vertical arrow through sigma = 0, a fair height.
    bool tau = false;
    for (const auto& g : j.segments)
      if (std::fabs(g[0] - g[2]) < 1e-9 && g[0] < xbande - 1 && g[0] > 1 && std::fabs(g[3] - g[1]) > 0.25 * j.ymax)
        tau = tau || (s == 0 ? std::fabs(g[0] - xp) < 1e-6 : std::fabs(g[0] - xp) > 50);
    EXPECT_TRUE(tau) << s;
  }
}

TEST_F(Dessin_dideded, Lectures_de_quatre_chiffres_gardent_leur_signe_a_part) {
  TEtat_de_contrainte e = Rosette_45();
  e.rA = -800e-6;
  e.rB = -1200e-6;
  e.rC = 12000e-6;
  e.Calculer();
  const Journal j = Dessiner(e);
  EXPECT_TRUE(Contient(j.textes, "EA = -800 E-6"));
  EXPECT_TRUE(Contient(j.textes, "EB = -1200 E-6"));
  EXPECT_TRUE(Contient(j.textes, "EC = 12000 E-6"));
  EXPECT_FALSE(Contient(j.textes, "EB =-"));
}
