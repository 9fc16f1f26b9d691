/*
 * Lets tests drive the frame geometry window with simulated mouse input. A test adds nodes and
 * beams to the fixture's own model, creates the window, and then picks by number: the helpers turn
 * model points into pixels of the drawing window, write a click script and load it. The view must
 * be framed before any pick, because the pixels depend on the current projection. The window works
 * on lists owned by the fixture's model, so teardown releases it while that model and its units
 * still exist.
 */
#pragma once
// Test fixture of the frame modeller: a window derived from the frame
// geometry window over a model of the test's own, whose drawing window
// shows the beams and the nodes, with its node and beam palette; picks are
// played as clicks at the nodes' and beams' pixels, then a right click.

#include "frame/modelling/fenetre_geometrie_ossature.h"
#include "frame/modelling/menu_noeuds_poutres.h"

#include "foundation/unites.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "shell/fenetre_dessin.h"
#include "shell/tests/fenetre_principale_essai.h"
#include "test/script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

class Dessin_ossature_essai : public TFenetre_dessin {
 public:
  using TFenetre_dessin::TFenetre_dessin;
  // Nodes are painted after the beams so that they stay visible on top of them.
  void Peindre(HDC dc) override {
    if (!Ossature_courante) return;
    Ossature_courante->Poutres->Dessiner_tout(*this, dc);
    Ossature_courante->Noeuds->Dessiner(*this, dc);
  }
};

class Fenetre_geometrie_essai : public TFenetre_geometrie_ossature {
 public:
  // The two lists are borrowed from ossature, which must outlive this window.
  explicit Fenetre_geometrie_essai(TOssature& ossature) {
    largeur = 640;
    hauteur = 480;
    Liste_noeuds = ossature.Noeuds.get();
    Liste_poutres = ossature.Poutres.get();
    Dessin = new Dessin_ossature_essai(this, std::string(), 100, 100);
    Menu_noeuds_poutres = new TMenu_noeuds_poutres(this);
  }
};

class Geometrie_ossature : public Fenetre_principale_essai {
 protected:
  void SetUp() override {
    Fenetre_principale_essai::SetUp();
    // A fatal failure in the base SetUp does not stop this function by itself, hence the test.
    if (HasFatalFailure()) return;
    precedentes = Unites;
    Unites = &unites;
    ossature.Type_de_probleme = TOssature::portique_plan;
  }
  void TearDown() override {
    // The window goes first and pending messages are pumped next, while the fixture's units are
    // still in place; only then are the previous units restored.
    if (geometrie && geometrie->handle) geometrie->Liberer();
    geometrie = nullptr;
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Unites = precedentes;
    Fenetre_principale_essai::TearDown();
  }

  // Creates the window, then frames the view on the nodes.
  Fenetre_geometrie_essai& Creer_geometrie(std::int32_t type = TOssature::portique_plan) {
    ossature.Type_de_probleme = type;
    geometrie = new Fenetre_geometrie_essai(ossature);
    // The view axes are set for the problem type before the window is created, so that its first
    // paint already uses them.
    geometrie->Dessin->Repere->Initialiser(type);
    application.Creer_fenetre(geometrie);
    geometrie->Montrer(SW_SHOWNORMAL);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Cadrer();
    return *geometrie;
  }
  void Cadrer() {
    // An empty model gives nothing to frame, so the view is then left as it is.
    if (ossature.Noeuds->nombre > 0) ossature.Noeuds->Cadrer(*geometrie->Dessin);
    geometrie->Dessin->Mettre_a_jour();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  std::int32_t Noeud(double x, double y, double z = 0) { return ossature.Noeuds->Ajouter_noeud(1e-4, x, y, z); }
  std::int32_t Poutre(const double (&a)[3], const double (&b)[3]) {
    return ossature.Poutres->Ajouter_entre_points(1e-4, a, b);
  }

  // A click at a node or in the middle of a beam.
  struct Cible {
    bool poutre = false;
    std::int32_t numero = 0;
  };
  static Cible N(std::int32_t n) { return {false, n}; }
  static Cible P(std::int32_t n) { return {true, n}; }
  // Goes from model coordinates to the projection plane, then to the screen; the result holds only
  // until the view is framed again.
  void Pixel(double x, double y, double z, std::int32_t& px, std::int32_t& py) const {
    double u, v;
    geometrie->Dessin->Repere->Projeter(x, y, z, u, v);
    geometrie->Dessin->Vers_ecran(u, v, px, py);
  }
  // Clicks in turn, ended by a right click unless fin is false.
  void Cliquer(std::initializer_list<Cible> cibles, bool fin = true) {
    // For a node at pixel (120, 80) the script gets "deplacer 120 80" and then "clic 120 80".
    std::string texte = "cible kelm_vx_6.15_fenetre_dessin\n";
    for (const Cible& c : cibles) {
      double x, y, z;
      if (c.poutre) {
        ossature.Poutres->Poutre(c.numero)->Milieu(x, y, z);
      } else {
        ossature.Noeuds->Noeud(c.numero)->Coordonnees(x, y, z);
      }
      std::int32_t px = 0, py = 0;
      Pixel(x, y, z, px, py);
      texte += "deplacer " + std::to_string(px) + " " + std::to_string(py) + "\nclic " + std::to_string(px) + " " +
               std::to_string(py) + "\n";
    }
    if (fin) texte += "clic 5 5 droit\n";
    Charger(texte);
  }
  // A rectangle dragged between two world points.
  void Glisser(double x1, double y1, double x2, double y2) {
    // The rectangle is played as two clicks at opposite corners, with z = 0 for both and no
    // closing right click.
    std::int32_t a = 0, b = 0, c = 0, d = 0;
    Pixel(x1, y1, 0, a, b);
    Pixel(x2, y2, 0, c, d);
    Charger("cible kelm_vx_6.15_fenetre_dessin\ndeplacer " + std::to_string(a) + " " + std::to_string(b) + "\nclic " +
            std::to_string(a) + " " + std::to_string(b) + "\ndeplacer " + std::to_string(c) + " " + std::to_string(d) +
            "\nclic " + std::to_string(c) + " " + std::to_string(d) + "\n");
  }
  void Charger(const std::string& texte) {
    // The counter gives each script its own file, so a later one does not overwrite an earlier
    // one.
    const std::string nom = racine.string() + "/clics" + std::to_string(++scripts) + ".txt";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(nom) << texte;
    std::string erreur;
    ASSERT_TRUE(kelm_plateforme::script::Charger(nom, &erreur)) << erreur;
  }
  // Node coordinates, for the comparisons.
  std::vector<double> Coordonnees(std::int32_t n) const {
    const TNoeud_ossature& p = *ossature.Noeuds->Noeud(n);
    return {p.x, p.y, p.z};
  }
  // Compares each coordinate within 1e-9 and prints the actual point on failure; p must hold three
  // values.
  static ::testing::AssertionResult Au_point(const std::vector<double>& p, double x, double y, double z) {
    if (std::fabs(p[0] - x) < 1e-9 && std::fabs(p[1] - y) < 1e-9 && std::fabs(p[2] - z) < 1e-9)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p[0] << ", " << p[1] << ", " << p[2] << ")";
  }
  std::int32_t Actives() const { return ossature.Poutres->Nombre_actives(); }

  TUnites unites{"ossatures"};
  TUnites* precedentes = nullptr;
  TOssature ossature;
  // Declared after ossature, which it refers to, so it is built later and destroyed earlier.
  TOssature_courante courante{ossature};
  Fenetre_geometrie_essai* geometrie = nullptr;
  std::int32_t scripts = 0;
};
