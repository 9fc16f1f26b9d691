// The plane drawing: iso-value bands cell by cell, isolines and their
// numbers, the deformed mesh that gives the nodes back, vector colours.

#include "plane/app/fenetres/dessin_structure_plane.h"

#include "foundation/installation.h"
#include "foundation/textes.h"
#include "model/maillage/grandeur_elements.h"
#include "plane/engine/tests/outils_plan.h"
#include "plane/engine/resultats_nodaux.h"
#include "shell/tests/dessin_essai.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

using namespace essai_plan;

namespace {

class Dessin_plan_essai : public TDessin_structure_plane {
 public:
  using TDessin_structure_plane::TDessin_structure_plane;
  void Polygone_plein(HDC dc, std::int32_t couleur, std::int32_t contour, std::int32_t n, const double* xs,
                      const double* ys) override {
    if (n >= 1 && n <= sommets_polygone)
      polygones.push_back(kelm_essai::Polygone{couleur, contour, {xs, xs + n}, {ys, ys + n}});
    TDessin_structure_plane::Polygone_plein(dc, couleur, contour, n, xs, ys);
  }
  void Tracer_segment(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2) override {
    traces.push_back(kelm_essai::Trace{code, x1, y1, x2, y2});
    TDessin_structure_plane::Tracer_segment(dc, code, x1, y1, x2, y2);
  }
  std::vector<kelm_essai::Polygone> polygones;
  std::vector<kelm_essai::Trace> traces;
};

double Aire(const kelm_essai::Polygone& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.xs.size(); ++i) {
    const std::size_t j = (i + 1) % p.xs.size();
    a += p.xs[i] * p.ys[j] - p.xs[j] * p.ys[i];
  }
  return std::fabs(a) / 2;
}

// (x, y) inside polygon p or on its sides (crossings of a ray to +x).
bool Dedans(const kelm_essai::Polygone& p, double x, double y) {
  bool dedans = false;
  for (std::size_t i = 0, j = p.xs.size() - 1; i < p.xs.size(); j = i++) {
    const double xi = p.xs[i], yi = p.ys[i], xj = p.xs[j], yj = p.ys[j];
    if ((yi > y) != (yj > y) && x < xi + (y - yi) * (xj - xi) / (yj - yi)) dedans = !dedans;
  }
  return dedans;
}

class Dessin_plan : public kelm_essai::Fixture_dessin {
 protected:
  void SetUp() override {
    Fixture_dessin::SetUp();
    installation.dossier_donnees = dossier.chemin() + "/";
    precedente = Installation;
    Installation = &installation;
    // After the installation: the model's scratch files go to its folder.
    s = std::make_unique<TStructure_plane>();
  }
  void TearDown() override {
    if (dessin) dessin->Liberer();
    dessin = nullptr;
    Fixture_dessin::TearDown();
    s.reset();
    Installation = precedente;
  }
  // A drawing of the model in a native window of 500 x 400 pixels.
  Dessin_plan_essai& Fenetre() {
    parent = new kelm_essai::Fenetre_parente;
    EXPECT_TRUE(parent->Creer_fenetre());
    dessin = new Dessin_plan_essai(parent, s.get());
    dessin->largeur = 500;
    dessin->hauteur = 400;
    dessin->Ecrire_largeur(500);
    dessin->Ecrire_hauteur(400);
    EXPECT_TRUE(dessin->Creer_fenetre());
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    dessin->Ecrire_largeur(500);
    dessin->Ecrire_hauteur(400);
    return *dessin;
  }
  // Element values v(x, y) at every node of every element.
  void Valeurs(const std::function<double(double, double)>& v) {
    TGrandeur_elements& E = *s->grandeurs;
    E.Ouvrir();
    E.minimum = 1e10, E.maximum = -1e10;
    E.largeur = 10, E.decimales = 2;
    for (std::int32_t e = 1; e <= s->elements->nombre; ++e) {
      const TElement_maille* el = s->elements->Element(e);
      Valeurs_element r{};
      r[0] = el->Nombre_de_positions();
      for (std::int32_t j = 1; j <= r[0]; ++j) {
        const TNoeud* n = s->noeuds->Noeud(el->noeuds[j - 1]);
        r[j] = v(n->x, n->y);
        E.minimum = std::min(E.minimum, r[j]);
        E.maximum = std::max(E.maximum, r[j]);
      }
      E.Ecrire(r);
    }
    E.Fermer();
  }
  // The texts of one repaint, from its journal.
  std::vector<std::pair<std::int32_t, std::string>> Textes() {
    const std::string nom = dossier.chemin() + "/dessin.jnl";
    EXPECT_TRUE(dessin->Exporter(nom));
    std::ifstream f(nom);
    std::vector<std::pair<std::int32_t, std::string>> t;
    std::string ligne;
    while (std::getline(f, ligne)) {
      if (ligne.rfind("T ", 0) != 0) continue;
      std::istringstream in(ligne);
      std::string mot;
      for (int k = 0; k < 6; ++k) in >> mot;
      std::int32_t code = 0;
      in >> code;
      std::string reste;
      std::getline(in, reste);
      t.emplace_back(code, reste.empty() ? reste : reste.substr(1));
    }
    return t;
  }

  kelm_test::Dossier_temporaire dossier{"kelm_dessin_plan"};
  TInstallation installation;
  TInstallation* precedente = nullptr;
  std::unique_ptr<TStructure_plane> s;
  Dessin_plan_essai* dessin = nullptr;
};

// The isoline numbers of a drawing's journal: the one-digit texts written
// in one of the levels' pens, with where and how large.
struct Numero_isoligne {
  double x, y, h, w;
  std::int32_t plume;
  std::string texte;
};

std::vector<Numero_isoligne> Numeros_isolignes(const std::string& journal) {
  static const std::set<std::int32_t> plumes = {71, 91, 21, 101, 151, 111, 131, 41, 121};
  std::vector<Numero_isoligne> n;
  std::ifstream in(journal);
  for (std::string ligne; std::getline(in, ligne);) {
    if (ligne.rfind("T ", 0) != 0) continue;
    std::istringstream l(ligne.substr(1));
    double x, y, angle, h, w;
    std::int32_t code;
    std::string texte;
    l >> x >> y >> angle >> h >> w >> code;
    std::getline(l, texte);
    if (!texte.empty()) texte.erase(0, 1);
    if (texte.size() != 1 || texte[0] < '1' || texte[0] > '9' || !plumes.count(code)) continue;
    n.push_back({x, y, h, w, code, texte});
  }
  return n;
}

}  // namespace

TEST_F(Dessin_plan, Plages_d_un_champ_lineaire_sur_deux_triangles) {
  Grille g(*s, 10, 1, 1, 0, 0, 1, 1);
  ASSERT_TRUE(s->contours->Construire());
  Valeurs([](double x, double) { return 10 * x; });
  auto& f = Fenetre();
  f.Changer_mode(20);
  f.Representation = TDessin_structure_plane::plages;
  f.polygones.clear();
  f.Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  std::int32_t couleurs[10];
  f.Palette(couleurs);
  // Each band polygon lies between its two levels (v = 10 x) and the bands
  // cover the unit square once.
  double aire = 0;
  int bandes = 0;
  for (const auto& p : f.polygones) {
    const auto it = std::find(couleurs, couleurs + 10, p.couleur);
    if (p.contour != p.couleur || it == couleurs + 10 || p.xs.size() < 3) continue;
    const double k = static_cast<double>(it - couleurs);
    for (double x : p.xs) {
      EXPECT_GE(x, k / 10 - 1e-9);
      EXPECT_LE(x, (k + 1) / 10 + 1e-9);
    }
    aire += Aire(p);
    ++bandes;
  }
  EXPECT_NEAR(aire, 1, 1e-9);
  EXPECT_GE(bandes, 10);
  if (const char* image = std::getenv("KELM_IMAGE_PLAGES")) kelm_plateforme::pilote::Enregistrer_image(f.handle, image);
  // The legend's first label is the minimum, the interval follows.
  const auto t = Textes();
  bool intervalle = false;
  for (const auto& [code, texte] : t) intervalle = intervalle || texte == "int =" + Format_reel(10, 2, 1.0);
  EXPECT_TRUE(intervalle);
}

TEST_F(Dessin_plan, Triangles_a_valeur_unique) {
  Grille g(*s, 10, 1, 1, 0, 0, 1, 1);
  auto& f = Fenetre();
  std::int32_t couleurs[10];
  f.Palette(couleurs);
  const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
  auto pleins = [&f]() {
    std::vector<std::int32_t> c;
    for (const auto& p : f.polygones)
      if (Aire(p) > 1e-12) c.push_back(p.couleur);
    return c;
  };
  // min = max: every level equal, the triangle goes to band 1.
  double L[11];
  TDessin_structure_plane::Niveaux_plages(5, 5, L);
  const double v5[3] = {5, 5, 5};
  f.Remplir_triangle(nullptr, L, couleurs, x, y, v5);
  EXPECT_EQ(pleins(), std::vector<std::int32_t>({couleurs[0]}));
  // On an inner level: both bands, the upper one last.
  f.polygones.clear();
  TDessin_structure_plane::Niveaux_plages(0, 10, L);
  const double v4[3] = {4, 4, 4};
  f.Remplir_triangle(nullptr, L, couleurs, x, y, v4);
  const std::vector<std::int32_t> deux = pleins();
  ASSERT_GE(deux.size(), 2u);
  EXPECT_EQ(deux.front(), couleurs[3]);
  EXPECT_EQ(deux.back(), couleurs[4]);
  for (std::int32_t c : deux) EXPECT_TRUE(c == couleurs[3] || c == couleurs[4]);
  // Strictly inside a band: that band alone, whole.
  f.polygones.clear();
  const double v45[3] = {4.5, 4.5, 4.5};
  f.Remplir_triangle(nullptr, L, couleurs, x, y, v45);
  EXPECT_EQ(pleins(), std::vector<std::int32_t>({couleurs[4]}));
}

// A cell whose values straddle a band's bound by less than any fixed
// threshold is still filled whole, at every size of the field.
TEST_F(Dessin_plan, Cellule_a_cheval_sur_une_borne_toujours_remplie) {
  Grille g(*s, 10, 1, 1, 0, 0, 1, 1);
  auto& f = Fenetre();
  std::int32_t couleurs[10];
  f.Palette(couleurs);
  const double x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
  struct Cas {
    double va, vb, vc;  // in band widths; the bound 3 lies between
  };
  for (const double echelle : {1e-12, 1e-9, 1.0, 1e9})
    for (const Cas c :
         {Cas{2.99, 2.995, 3.02}, Cas{2.999, 3.0, 3.001}, Cas{3.0, 3.0, 3.00001}, Cas{2.99999, 3.0, 3.0}}) {
      SCOPED_TRACE(testing::Message() << echelle << " " << c.va << " " << c.vb << " " << c.vc);
      double L[11];
      TDessin_structure_plane::Niveaux_plages(0, 10 * echelle, L);
      const double v[3] = {c.va * echelle, c.vb * echelle, c.vc * echelle};
      f.polygones.clear();
      f.Remplir_triangle(nullptr, L, couleurs, x, y, v);
      for (const auto& p : f.polygones) EXPECT_TRUE(p.couleur == couleurs[2] || p.couleur == couleurs[3]);
      // Every point inside the cell lies in a filled polygon.
      int trous = 0;
      for (int i = 1; i < 20; ++i)
        for (int j = 1; i + j < 20; ++j) {
          const double px = i / 20.0, py = j / 20.0;
          bool couvert = false;
          for (const auto& p : f.polygones) couvert = couvert || (Aire(p) > 1e-12 && Dedans(p, px, py));
          trous += couvert ? 0 : 1;
        }
      EXPECT_EQ(trous, 0);
    }
}

// A field whose spread is round-off of its size: one colour over the whole
// domain, a legend of one value that says so, and no isoline.
TEST_F(Dessin_plan, Champ_uniforme_dessine_d_une_couleur) {
  Grille g(*s, 10, 2, 2, 0, 0, 1, 1);
  ASSERT_TRUE(s->contours->Construire());
  Valeurs([](double x, double y) { return 1e6 + 1e-4 * x * y; });
  auto& f = Fenetre();
  std::int32_t couleurs[10];
  f.Palette(couleurs);
  f.Changer_mode(20);
  f.Representation = TDessin_structure_plane::plages;
  f.polygones.clear();
  f.Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  double aire = 0;
  for (const auto& p : f.polygones) {
    if (p.contour != p.couleur || std::find(couleurs, couleurs + 10, p.couleur) == couleurs + 10) continue;
    EXPECT_EQ(p.couleur, couleurs[4]);
    aire += Aire(p);
  }
  EXPECT_NEAR(aire, 1, 1e-9);
  auto dit_uniforme = [this] {
    bool uniforme = false;
    for (const auto& [code, texte] : Textes()) uniforme = uniforme || texte == Message_numero(6101);
    return uniforme;
  };
  EXPECT_TRUE(dit_uniforme());
  f.Representation = TDessin_structure_plane::isolignes;
  f.traces.clear();
  f.Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(dit_uniforme());
  // Only the outline: no segment crosses the inside of the square.
  for (const auto& t : f.traces) {
    const double xm = (t.x1 + t.x2) / 2, ym = (t.y1 + t.y2) / 2;
    EXPECT_FALSE(xm > 1e-3 && xm < 1 - 1e-3 && ym > 1e-3 && ym < 1 - 1e-3) << xm << " " << ym;
  }
}

TEST_F(Dessin_plan, Isolignes_numerotees_chacune_sur_sa_ligne) {
  Grille g(*s, 12, 1, 1, 0, 0, 1, 1);
  ASSERT_TRUE(s->contours->Construire());
  Valeurs([](double x, double) { return 10 * x; });
  auto& f = Fenetre();
  f.Changer_mode(20);
  f.Representation = TDessin_structure_plane::isolignes;
  const std::string nom = dossier.chemin() + "/lignes.jnl";
  ASSERT_TRUE(dessin->Exporter(nom));
  // Level j is the line x = j / 10: its number, in its pen, is centred on
  // it, inside the square.
  const std::int32_t plumes[9] = {71, 91, 21, 101, 151, 111, 131, 41, 121};
  int numeros[9] = {};
  for (const Numero_isoligne& n : Numeros_isolignes(nom)) {
    const int j = n.texte[0] - '0';
    if (n.plume != plumes[j - 1]) continue;
    ++numeros[j - 1];
    const double milieu = n.x + TFenetre_dessin::Largeur_texte_traits(n.texte, n.w) / 2;
    EXPECT_NEAR(milieu, j / 10.0, 0.25 * n.w) << j;
    EXPECT_GT(n.y - n.h / 3, 0) << j;
    EXPECT_LT(n.y + n.h, 1) << j;
  }
  for (int j = 1; j <= 9; ++j) EXPECT_GE(numeros[j - 1], 1) << j;
}

TEST_F(Dessin_plan, Numeros_des_isolignes_serres_sans_se_couvrir) {
  // A field steep at one end: its levels crowd the last cells, where their
  // numbers would lie on one another.
  Grille g(*s, 12, 2, 1, 0, 0, 1, 1);
  ASSERT_TRUE(s->contours->Construire());
  Valeurs([](double x, double) { return std::pow(x, 12); });
  auto& f = Fenetre();
  f.Changer_mode(20);
  f.Representation = TDessin_structure_plane::isolignes;
  const std::string nom = dossier.chemin() + "/serres.jnl";
  ASSERT_TRUE(dessin->Exporter(nom));
  struct Boite {
    double x1, y1, x2, y2;
  };
  std::vector<Boite> boites;
  std::set<std::string> numeros;
  for (const Numero_isoligne& n : Numeros_isolignes(nom)) {
    numeros.insert(n.texte);
    boites.push_back({n.x, n.y - n.h / 3, n.x + TFenetre_dessin::Largeur_texte_traits(n.texte, n.w), n.y + n.h});
  }
  EXPECT_EQ(numeros.size(), 9u);
  for (std::size_t a = 0; a < boites.size(); ++a)
    for (std::size_t b = a + 1; b < boites.size(); ++b) {
      const Boite &p = boites[a], &q = boites[b];
      EXPECT_FALSE(p.x1 < q.x2 && q.x1 < p.x2 && p.y1 < q.y2 && q.y1 < p.y2) << a << " " << b;
    }
}

TEST_F(Dessin_plan, Plages_sur_maillage_deforme_rendent_les_noeuds) {
  Grille g(*s, 12, 2, 1, 0, 0, 2, 1);
  ASSERT_TRUE(s->contours->Construire());
  Valeurs([](double x, double y) { return x + y; });
  // Displacements along x growing with x.
  std::ofstream(dossier.chemin() + "/modes.txt") << [&] {
    std::string t;
    for (std::int32_t i = 1; i <= s->noeuds->Nombre_total(); ++i)
      t += Reel_en_texte(0.01 * s->noeuds->Noeud(i)->x) + " 0\n";
    return t;
  }();
  TFichier_texte texte;
  ASSERT_TRUE(texte.Ouvrir_lecture(dossier.chemin() + "/modes.txt"));
  ASSERT_TRUE(s->Resultats_nodaux->Lire_mode(texte));
  s->Resultats_nodaux->Fermer();
  std::vector<std::pair<double, double>> avant;
  for (std::int32_t i = 1; i <= s->noeuds->Nombre_total(); ++i)
    avant.emplace_back(s->noeuds->Noeud(i)->x, s->noeuds->Noeud(i)->y);
  auto& f = Fenetre();
  f.Changer_mode(20);
  f.Representation = TDessin_structure_plane::plages_deformees;
  f.polygones.clear();
  f.Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  double x_max = 0;
  for (const auto& p : f.polygones)
    if (p.contour == p.couleur)
      for (double x : p.xs) x_max = std::max(x_max, x);
  // The far end was drawn moved by 6 pixels.
  EXPECT_NEAR(x_max, 2 + 6 / f.Echelle_ref, 1e-6);
  for (std::int32_t i = 1; i <= s->noeuds->Nombre_total(); ++i) {
    EXPECT_EQ(s->noeuds->Noeud(i)->x, avant[static_cast<std::size_t>(i - 1)].first);
    EXPECT_EQ(s->noeuds->Noeud(i)->y, avant[static_cast<std::size_t>(i - 1)].second);
  }
}

TEST_F(Dessin_plan, Croix_des_contraintes_principales_selon_le_signe) {
  Grille g(*s, 10, 1, 1, 0, 0, 10, 10);
  ASSERT_TRUE(s->contours->Construire());
  // Tension along x, compression along y at every node.
  std::ofstream(dossier.chemin() + "/r.E1") << std::string(4, ' ') + [] {
    std::string t;
    for (int i = 0; i < 4; ++i) t += "0 0 1e7 -1e7 0 0 0\n";
    return t;
  }();
  TFichier_texte texte;
  ASSERT_TRUE(texte.Ouvrir_lecture(dossier.chemin() + "/r.E1"));
  ASSERT_TRUE(s->Resultats_nodaux->Lire_elasticite(texte));
  s->Resultats_nodaux->Fermer();
  auto& f = Fenetre();
  f.Cadrer(-5, -5, 15, 15);
  f.Changer_mode(24);
  f.traces.clear();
  f.Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  const double tete = 3 * f.Hauteur_caractere();
  int dehors = 0, dedans = 0;
  for (const auto& t : f.traces) {
    if (t.code != 121 || std::hypot(t.x2 - t.x1, t.y2 - t.y1) > tete) continue;
    // The barb starts at the tip; its node is the nearest corner.
    const double cx = std::round(t.x1 / 10) * 10, cy = std::round(t.y1 / 10) * 10;
    const double pointe = std::hypot(t.x1 - cx, t.y1 - cy), barbe = std::hypot(t.x2 - cx, t.y2 - cy);
    if (std::fabs(t.x1 - cx) > std::fabs(t.y1 - cy)) {
      EXPECT_LT(barbe, pointe);  // tension: heads outward
      ++dehors;
    } else {
      EXPECT_GT(barbe, pointe);  // compression: heads inward
      ++dedans;
    }
  }
  // Four nodes, two heads a direction, two barbs a head.
  EXPECT_EQ(dehors, 16);
  EXPECT_EQ(dedans, 16);
}

TEST(Dessin_structure_plane, Couleur_selon_l_intensite) {
  struct Cas {
    double v;
    std::int32_t plume;
  };
  for (const Cas& c : {Cas{100, 121}, Cas{-81, 121}, Cas{80, 131}, Cas{61, 131}, Cas{50, 141}, Cas{30, 101},
                       Cas{-20, 111}, Cas{0, 111}})
    EXPECT_EQ(TDessin_structure_plane::Couleur_intensite(c.v, 100), c.plume) << c.v;
}
