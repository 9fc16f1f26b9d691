#pragma once
// Test fixture of the loads, supports and masses palettes: a small frame in
// a main window whose drawing shows the beams, supports, loads and masses,
// the display units kN and cm, designations played by the script runner
// (clicks at node and beam points, then Escape) and forms answered by the
// test driver.

#include "shell/tests/fenetre_principale_essai.h"

#include "foundation/unites.h"
#include "frame/engine/charges.h"
#include "frame/engine/dessin_charges.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "frame/app/menu_charges.h"
#include "frame/app/menu_liaisons.h"
#include "frame/app/menu_masses.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "test/script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Dessin_cadre : public TDessin_charges {
 public:
  Dessin_cadre(TWindowsObject* parent_, TLiaisons_ossature& l, TCas_de_charges& c, TMasses& m)
      : TDessin_charges(parent_, "", 100, 100), liaisons(l), cas(c), masses(m) {}
  void Peindre(HDC dc) override {
    if (!Ossature_courante) return;
    // Black beams on the white test background.
    Ossature_courante->Poutres->Dessiner(*this, dc, 4);
    liaisons.Dessiner(*this, dc);
    cas.Dessiner(dc);
    masses.Dessiner(*this, dc);
  }

  TLiaisons_ossature& liaisons;
  TCas_de_charges& cas;
  TMasses& masses;
};

class Fenetre_cadre : public TFenetre_principale {
 public:
  explicit Fenetre_cadre(TOssature& o)
      : TFenetre_principale(nullptr, "cadre", 640, 480), liaisons(this, &o), cas(this) {
    cas.Numero = 1;
    Dessin = new Dessin_cadre(this, liaisons, cas, masses);
    palette_charges = new TMenu_charges(this, &cas);
    palette_liaisons = new TMenu_liaisons(this, &liaisons);
    palette_masses = new TMenu_masses(this, &masses);
  }
  TLiaisons_ossature liaisons;
  TCas_de_charges cas;
  TMasses masses;
  TMenu_charges* palette_charges = nullptr;
  TMenu_liaisons* palette_liaisons = nullptr;
  TMenu_masses* palette_masses = nullptr;
};

class Essai_palettes : public Fenetre_principale_essai {
 protected:
  void SetUp() override {
    Fenetre_principale_essai::SetUp();
    if (HasFatalFailure()) return;
    unites.Fixer_longueur(2);
    unites.Fixer_force(3);
    unites_precedentes = Unites;
    Unites = &unites;
  }
  void TearDown() override {
    if (cadre && cadre->handle) cadre->Liberer();
    cadre = nullptr;
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    courante.reset();
    Unites = unites_precedentes;
    Fenetre_principale_essai::TearDown();
  }

  // A frame of the problem type: a portal 1-2-3-4 of 3 m columns and a
  // 4 m beam (beams 1, 2, 3), in the plane z = 0 (a grid lies in it too).
  void Creer_cadre(std::int32_t type) {
    ossature.Type_de_probleme = type;
    ossature.Nombre_de_cas = 1;
    courante = std::make_unique<TOssature_courante>(ossature);
    const double p[4][3] = {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}};
    for (int i = 0; i < 3; ++i) ossature.Poutres->Ajouter_entre_points(1e-4, p[i], p[i + 1]);
    for (std::int32_t i = 1; i <= ossature.Poutres->nombre; ++i) ossature.Poutres->Poutre(i)->Axe_local_defaut();
    cadre = new Fenetre_cadre(ossature);
    application.Creer_fenetre(cadre);
    cadre->Montrer(SW_SHOWNORMAL);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    cadre->Dessin->Repere->Initialiser(type);
    if (type == TOssature::portique_spatial) cadre->Dessin->Repere->Orienter(30, 30);
    ossature.Noeuds->Cadrer(*cadre->Dessin);
    for (std::int32_t i = 1; i <= ossature.Noeuds->nombre; ++i) ossature.Noeuds->Noeud(i)->visible = true;
    for (std::int32_t i = 1; i <= ossature.Poutres->nombre; ++i) ossature.Poutres->Poutre(i)->visible = true;
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }

  // The pixel of a model point.
  std::pair<int, int> Pixel(double x, double y, double z) const {
    double u = 0, v = 0;
    cadre->Dessin->Repere->Projeter(x, y, z, u, v);
    std::int32_t px = 0, py = 0;
    cadre->Dessin->Vers_ecran(u, v, px, py);
    return {px, py};
  }
  std::pair<int, int> Pixel_noeud(std::int32_t n) const {
    const TNoeud_ossature& p = *ossature.Noeuds->Noeud(n);
    return Pixel(p.x, p.y, p.z);
  }
  std::pair<int, int> Pixel_poutre(std::int32_t b) const {
    double x, y, z;
    ossature.Poutres->Poutre(b)->Point_a_abscisse(0.3 * ossature.Poutres->Poutre(b)->Longueur(), x, y, z);
    return Pixel(x, y, z);
  }

  // Clicks at these pixels in turn, then Escape unless the command ends
  // by itself, played by the script runner while the designations wait.
  void Designer(const std::vector<std::pair<int, int>>& points, bool echap = true) {
    std::string texte = "cible kelm_vx_6.15_fenetre_dessin\n";
    for (auto [x, y] : points) {
      const std::string p = std::to_string(x) + " " + std::to_string(y);
      texte += "deplacer " + p + "\nclic " + p + "\n";
    }
    if (echap) texte += "touche escape\n";
    const std::string nom = racine.string() + "/designations" + std::to_string(++scripts) + ".txt";
    std::ofstream(nom) << texte;
    std::string erreur;
    ASSERT_TRUE(kelm_plateforme::script::Charger(nom, &erreur)) << erreur;
  }
  std::vector<std::pair<int, int>> Noeuds(std::initializer_list<std::int32_t> n) const {
    std::vector<std::pair<int, int>> v;
    for (std::int32_t i : n) v.push_back(Pixel_noeud(i));
    return v;
  }
  std::vector<std::pair<int, int>> Poutres(std::initializer_list<std::int32_t> n) const {
    std::vector<std::pair<int, int>> v;
    for (std::int32_t i : n) v.push_back(Pixel_poutre(i));
    return v;
  }

  // A palette button pressed, the command run to its end.
  static void Appuyer(TWindowsObject* palette, int bouton) {
    ASSERT_TRUE(kelm_plateforme::pilote::Commande(palette->handle, bouton));
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }

  TUnites unites{"ossatures"};
  TUnites* unites_precedentes = nullptr;
  TOssature ossature;
  std::unique_ptr<TOssature_courante> courante;
  Fenetre_cadre* cadre = nullptr;
  int scripts = 0;
};
