// The report of the geometry and mesh against a text written by hand, the
// quality maps and the zone-limit divisions as recorded primitives, the
// probe of a distorted quadrilateral against its hand Jacobian ratios, and
// the Jacobian window.

#include "plane/modeller/editions_maillage.h"
#include "plane/modeller/fenetre_jacobien.h"
#include "plane/modeller/limites_zones.h"
#include "plane/modeller/tests/fenetre_dao_essai.h"
#include "shell/fenetre_outils.h"

#include "foundation/textes.h"
#include "model/maillage/elements_maillage.h"
#include "model/sections/maillage_frontiere.h"
#include "model/maillage/noeuds_maillage.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>

namespace {

using Rapport = Fenetre_dao_essai;

std::vector<std::string> Lignes(const std::string& chemin) {
  std::ifstream in(chemin);
  std::vector<std::string> l;
  for (std::string s; std::getline(in, s);) l.push_back(s);
  return l;
}

std::int32_t Compter(const std::vector<std::string>& l, const std::string& debut) {
  std::int32_t n = 0;
  for (const std::string& s : l) n += s.rfind(debut, 0) == 0 ? 1 : 0;
  return n;
}

bool Contient(const std::vector<std::string>& l, const std::string& t) {
  for (const std::string& s : l)
    if (s.find(t) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST_F(Rapport, Texte_du_rapport_de_la_geometrie_et_du_maillage) {
  // The report texts come from a small catalogue of the test's own.
  installation.dossier_programme =
      (std::filesystem::path(KELM_SOURCE_DIR) / "plane" / "modeller" / "tests" / "data" / "catalogue_rapport")
          .string() +
      "/";  // Three points, a segment and a circle; a mesh of one TRI3.
  fenetre->Ajouter_segment(101, 0, 0, 2, 0, 1e-4);
  fenetre->Ajouter_arc(103, 1, 1, 1, 1, 0.5, 1, 1e-4);
  TMaillage& m = *fenetre->Maillage;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {1.0, 1.5}}) m.noeuds->Ajouter(new TNoeud(&m, x, y, 0));
  const std::int32_t n[9] = {1, 2, 3};
  m.elements->Ajouter(new TElement_maille(&m, 10, 1, n));
  TMaillage_frontiere f;
  f.elements->Ajouter(new TElement_frontiere(&f, 1, 2, 0, 1));
  f.elements->Ajouter(new TElement_frontiere(&f, 2, 3, 0, 0));
  TEditions_maillage e(fenetre);
  e.Frontiere = &f;
  e.Editer();
  ASSERT_TRUE(e.ouvert);
  e.ouvert = false;
  ASSERT_TRUE(e.fichier.Fermer());
  std::vector<std::string> l = Lignes(e.nom_fichier);
  // The date line is today's.
  for (std::string& s : l)
    if (s.rfind(" Date: ", 0) == 0) s = " <date>";
  std::ostringstream texte;
  for (const std::string& s : l) texte << s << "\n";
  const std::filesystem::path attendu =
      std::filesystem::path(KELM_SOURCE_DIR) / "plane" / "modeller" / "tests" / "data" / "rapport_geometrie.txt";
  std::ifstream in(attendu, std::ios::binary);
  std::stringstream a;
  a << in.rdbuf();
  EXPECT_EQ(texte.str(), a.str());
}

TEST_F(Rapport, Sans_maillage_ni_noeuds_ni_elements) {
  fenetre->Ajouter_segment(101, 0, 0, 1, 0, 1e-4);
  TEditions_maillage e(fenetre);
  e.Editer();
  e.ouvert = false;
  ASSERT_TRUE(e.fichier.Fermer());
  const auto l = Lignes(e.nom_fichier);
  EXPECT_TRUE(Contient(l, " 2 " + Message_numero(802)));
  EXPECT_FALSE(Contient(l, Message_numero(354)));
  EXPECT_FALSE(Contient(l, Message_numero(552)));
}

namespace {

using Cartes = Fenetre_dao_essai;

}  // namespace

TEST_F(Cartes, Carte_de_qualite_de_triangles_equilateraux_et_legende) {
  Cadrer(-0.5, -0.5, 2.5, 2);
  G().points->Ajouter_point(0, 0);
  TMaillage& m = *fenetre->Maillage;
  const double h = std::sqrt(3.0) / 2;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {2.0, 0.0}, {0.5, h}, {1.5, h}})
    m.noeuds->Ajouter(new TNoeud(&m, x, y, 0));
  for (const auto& t : {std::array<std::int32_t, 3>{1, 2, 4}, {2, 5, 4}, {2, 3, 5}}) {
    const std::int32_t n[9] = {t[0], t[1], t[2]};
    m.elements->Ajouter(new TElement_maille(&m, 10, 1, n));
  }
  struct Cas {
    std::int32_t mode;
    std::string resume;
  };
  for (const Cas& c : {Cas{32, Message_numero(1733) + " : min 1.00   max 1.00   moyenne 1.00"},
                       {34, Message_numero(1734) + " : min 0.00   max 0.00   moyenne 0.00"}}) {
    fenetre->Choisir_mode(c.mode);
    const std::string nom = Png("carte.jnl");
    ASSERT_TRUE(D().Exporter(nom));
    const auto l = Lignes(nom);
    // Three elements in class 1, six legend boxes and the line-style box.
    std::int32_t couleurs[6];
    D().Couleurs_bandes(couleurs);
    EXPECT_EQ(Compter(l, "P " + std::to_string(couleurs[0]) + " 15 3"), 3) << c.mode;
    EXPECT_TRUE(Contient(l, c.resume)) << c.mode;
    EXPECT_EQ(Compter(l, "P "), 3 + 6 + 1) << c.mode;
  }
  fenetre->Choisir_mode(32);
  fenetre->Redessiner_tout();
  fenetre->Palettes[4]->Montrer_et_activer();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image(fenetre->handle, Png("carte.png")));
  std::filesystem::copy_file(Png("carte.png"), "/tmp/carte_qualite.png",
                             std::filesystem::copy_options::overwrite_existing);
  // Without element no summary is written.
  m.elements->Vider();
  fenetre->Choisir_mode(33);
  ASSERT_TRUE(D().Exporter(Png("vide.jnl")));
  EXPECT_FALSE(Contient(Lignes(Png("vide.jnl")), "min"));
}

TEST_F(Cartes, Divisions_des_limites_de_zones_en_mode_17) {
  Cadrer(-0.5, -0.5, 2.5, 1.5);
  for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 1.0}, {0.0, 1.0}}) G().points->Ajouter_point(x, y);
  for (std::int32_t k = 1; k <= 4; ++k) G().courbes->Ajouter_segment(k, k % 4 + 1);
  ASSERT_TRUE(G().frontieres->Construire());
  ASSERT_TRUE(G().limites->Construire());
  G().parametres->par_nombre_elements = false;
  for (std::int32_t i = 1; i <= G().limites->nombre; ++i) G().limites->Limite(i)->Fixer_nombre_divisions(4);
  fenetre->Choisir_mode(17);
  ASSERT_TRUE(D().Exporter(Png("divisions.jnl")));
  const auto l = Lignes(Png("divisions.jnl"));
  // Every limit drawn in pen 101; three inner division squares each, in 131.
  std::int32_t carres = 0;
  for (const std::string& s : l)
    carres += s.rfind("S ", 0) == 0 && s.size() > 4 && s.substr(s.size() - 4) == " 131" ? 1 : 0;
  EXPECT_EQ(carres, 4 * G().limites->nombre * 3);
  EXPECT_GE(Compter(l, "S "), 4 + carres);
}

TEST_F(Cartes, Sonde_d_un_quadrilatere_deforme_et_fenetre_du_jacobien) {
  Cadrer(-0.5, -0.5, 2.5, 2.5);
  G().points->Ajouter_point(0, 0);
  TMaillage& m = *fenetre->Maillage;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}, {0.0, 1.0}})
    m.noeuds->Ajouter(new TNoeud(&m, x, y, 0));
  const std::int32_t n[9] = {1, 2, 3, 4};
  m.elements->Ajouter(new TElement_maille(&m, 12, 1, n));
  fenetre->Choisir_mode(1);
  fenetre->Dessin_geometrie->Designer(1.0, 0.8);
  ASSERT_EQ(fenetre->Sonde->Element_designe, 1);
  // Area 3: at node 1 det J = 1 * 0.5, at node 3 det J = 1 * 1, both
  // times 4 / 3.
  const auto l = fenetre->Sonde->Lignes();
  EXPECT_TRUE(Contient(l, Message_numero(99) + " " + Format_reel_compact(10, 2, 2.0 / 3)));
  EXPECT_TRUE(Contient(l, Message_numero(100) + " " + Format_reel_compact(10, 2, 4.0 / 3)));
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image(fenetre->Sonde->handle, Png("sonde.png")));
  std::filesystem::copy_file(Png("sonde.png"), "/tmp/sonde.png", std::filesystem::copy_options::overwrite_existing);
  // A click on nothing in the geometry mode designates nothing.
  fenetre->Choisir_mode(65);
  fenetre->Dessin_geometrie->Designer(2.2, 2.2);
  EXPECT_FALSE(fenetre->Sonde->Designation_presente());

  fenetre->Choisir_mode(1);
  auto* j = new TFenetre_jacobien(fenetre, 1);
  ASSERT_NE(application.Creer_fenetre(j), nullptr);
  j->Montrer(SW_SHOWNORMAL);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image(j->handle, Png("jacobien.png")));
  std::filesystem::copy_file(Png("jacobien.png"), "/tmp/jacobien.png",
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_NE(kelm_plateforme::pilote::Chercher_fenetre("kelm_vx_6.15_jacobien"), nullptr);
  // The element gone, the next paint closes the window.
  m.elements->Vider();
  j->Dessin->Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(kelm_plateforme::pilote::Chercher_fenetre("kelm_vx_6.15_jacobien"), nullptr);
}

// The legend at the lower right: the colour box of the current line stands
// above the line-style texts, with both texts shown, and covers none of them.
TEST_F(Cartes, Boite_de_couleur_au_dessus_des_textes_de_la_legende) {
  // The dark background of this run's tools: the drawing's class was
  // registered by the first test of the program, with its tools' brush.
  SetClassLongPtrA(D().handle, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(Outils_graphiques->pinceau_fond));
  G().annotations = true;
  for (bool legende : {false, true}) {
    G().legende = legende;
    fenetre->Redessiner_tout();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    RECT r{};
    GetClientRect(D().handle, &r);
    int boite_bas = -1, texte_haut = r.bottom, boite = 0;
    // The corner of the legend, a dozen lines high.
    for (int y = r.bottom - 12 * ::Hauteur_caractere(); y < r.bottom; ++y)
      for (int x = r.right / 2; x < r.right; ++x) {
        const COLORREF c = kelm_plateforme::pilote::Pixel(D().handle, x, y);
        if (c == RGB(0, 255, 0)) boite_bas = std::max(boite_bas, y), ++boite;
        if (c == RGB(255, 255, 255)) texte_haut = std::min(texte_haut, y);
      }
    EXPECT_GT(boite, 20) << legende;
    ASSERT_LT(texte_haut, r.bottom) << legende;
    EXPECT_LT(boite_bas, texte_haut) << legende;
  }
}
