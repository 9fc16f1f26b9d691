#pragma once
// Test fixture of the drawing window: the graphic tools with one pixel a
// drawing unit unless a test sets otherwise, a parent window, and a drawing
// window that records what reaches its segment and polygon steps.

#include "foundation/application.h"
#include "foundation/outils_graphiques.h"
#include "shell/fenetre_dessin.h"

#include "test/pilote.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kelm_essai {

struct Trace {
  std::int32_t code;
  double x1, y1, x2, y2;
};

struct Polygone {
  std::int32_t couleur, contour;
  std::vector<double> xs, ys;
};

class Dessin_essai : public TFenetre_dessin {
 public:
  using TFenetre_dessin::TFenetre_dessin;

  void Tracer_segment(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2) override {
    traces.push_back(Trace{code, x1, y1, x2, y2});
    TFenetre_dessin::Tracer_segment(dc, code, x1, y1, x2, y2);
  }
  void Polygone_plein(HDC dc, std::int32_t couleur, std::int32_t contour, std::int32_t n, const double* xs,
                      const double* ys) override {
    if (n >= 1 && n <= sommets_polygone) polygones.push_back(Polygone{couleur, contour, {xs, xs + n}, {ys, ys + n}});
    TFenetre_dessin::Polygone_plein(dc, couleur, contour, n, xs, ys);
  }
  void Traiter_message(TMessage_fenetre& m) override {
    if (intercepter && intercepter(m)) return;
    TFenetre_dessin::Traiter_message(m);
  }
  void Clic(TMessage_fenetre&) override { ++clics; }
  void Peindre(HDC dc) override {
    if (dessin) dessin(*this, dc);
  }
  void Vider() {
    traces.clear();
    polygones.clear();
  }

  std::vector<Trace> traces;
  std::vector<Polygone> polygones;
  std::function<void(TFenetre_dessin&, HDC)> dessin;
  // Sees each message first; true when it took it.
  std::function<bool(TMessage_fenetre&)> intercepter;
  int clics = 0;
};

class Fenetre_parente : public TWindow {
 public:
  Fenetre_parente() : TWindow(nullptr, "parent") {
    x = 0;
    y = 0;
    largeur = 700;
    hauteur = 500;
  }
  std::string Nom_de_classe() const override { return "kelm_vx_6.15_essai_parent"; }
};

class Fixture_dessin : public ::testing::Test {
 protected:
  void SetUp() override {
    outils.facteur_ecran = 1;
    outils.facteur_aspect = 1;
    outils.isovaleurs = true;
    Outils_graphiques = &outils;
    Application_courante = &application;
  }
  void TearDown() override {
    if (fenetre) fenetre->Liberer();
    if (parent) parent->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Application_courante = nullptr;
    Outils_graphiques = nullptr;
  }
  // A drawing window of l x h pixels; with_handle makes the native windows.
  Dessin_essai& Dessin(std::int32_t l = 400, std::int32_t h = 300, bool natif = false) {
    if (natif) {
      parent = new Fenetre_parente;
      EXPECT_TRUE(parent->Creer_fenetre());
    }
    fenetre = new Dessin_essai(parent, "dessin", l, h);
    if (natif) {
      EXPECT_TRUE(fenetre->Creer_fenetre());
      kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    }
    return *fenetre;
  }

  // One set for the whole program, as in the programs: the window class
  // keeps the background brush of the first.
  static TOutils_graphiques& Outils_partages() {
    static TOutils_graphiques o;
    static const bool crees = o.Creer_outils();
    (void)crees;
    return o;
  }

  TOutils_graphiques& outils = Outils_partages();
  TApplication application;
  Fenetre_parente* parent = nullptr;
  Dessin_essai* fenetre = nullptr;
};

}  // namespace kelm_essai
