// Repaint of a plane-frame drawing of 5,050 beams in a 1600 x 1000 drawing
// window: each beam a thick line and a thin or dashed axis mark with its
// number (about 10,000 segments and 5,000 short texts), fitted to the whole
// frame and zoomed to a tenth of it. Run with QT_QPA_PLATFORM=offscreen.
#include "foundation/application.h"
#include "foundation/outils_graphiques.h"
#include "shell/fenetre_dessin.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct Poutre {
  double x1, y1, x2, y2;
  std::string numero;
};

constexpr int travees = 50;
constexpr int etages = 50;
constexpr double portee = 6;
constexpr double hauteur_etage = 3.5;

std::vector<Poutre> Ossature() {
  std::vector<Poutre> p;
  int n = 0;
  for (int e = 0; e < etages; ++e) {
    for (int t = 0; t <= travees; ++t)
      p.push_back({t * portee, e * hauteur_etage, t * portee, (e + 1) * hauteur_etage,
                   std::to_string(++n + 99)});
    for (int t = 0; t < travees; ++t)
      p.push_back({t * portee, (e + 1) * hauteur_etage, (t + 1) * portee,
                   (e + 1) * hauteur_etage, std::to_string(++n + 99)});
  }
  return p;
}

class Dessin_ossature : public TFenetre_dessin {
 public:
  Dessin_ossature(TWindowsObject* parent_, const std::vector<Poutre>& p)
      : TFenetre_dessin(parent_, "ossature", 1600, 1000), poutres(p) {}
  void Peindre(HDC dc) override {
    const double u = Hauteur_caractere();
    int i = 0;
    for (const auto& b : poutres) {
      Segment(dc, 94, b.x1, b.y1, b.x2, b.y2);
      const double xm = (b.x1 + b.x2) / 2, ym = (b.y1 + b.y2) / 2;
      Segment(dc, ++i % 2 ? 11 : 122, b.x1 + 0.2 * (b.x2 - b.x1), b.y1 + 0.2 * (b.y2 - b.y1),
              xm, ym);
      Texte_entier(dc, 121, xm + u, ym + u, b.numero);
    }
  }
  const std::vector<Poutre>& poutres;
};

class Parent : public TWindow {
 public:
  Parent() : TWindow(nullptr, "banc") {
    x = y = 0;
    largeur = 1640;
    hauteur = 1060;
  }
  std::string Nom_de_classe() const override { return "kelm_vx_6.15_banc_dessin"; }
};

struct Banc {
  TOutils_graphiques outils;
  TApplication application;
  std::vector<Poutre> poutres = Ossature();
  Parent* parent = nullptr;
  Dessin_ossature* dessin = nullptr;

  Banc() {
    outils.Creer_outils();
    outils.facteur_ecran = 2.5;
    Outils_graphiques = &outils;
    Application_courante = &application;
    parent = new Parent;
    parent->Creer_fenetre();
    dessin = new Dessin_ossature(parent, poutres);
    dessin->Creer_fenetre();
    MSG m{};
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
};

Banc& Le_banc() {
  static Banc banc;
  return banc;
}

void Repeindre(benchmark::State& etat, double fraction) {
  Banc& b = Le_banc();
  const double l = travees * portee, h = etages * hauteur_etage;
  const double cx = l / 2, cy = h / 2;
  b.dessin->Cadrer(cx - l * fraction / 2, cy - h * fraction / 2, cx + l * fraction / 2,
                   cy + h * fraction / 2);
  for (auto _ : etat) b.dessin->Rafraichir();
  etat.counters["poutres"] = static_cast<double>(b.poutres.size());
}

void Vue_entiere(benchmark::State& etat) { Repeindre(etat, 1); }
void Vue_au_dixieme(benchmark::State& etat) { Repeindre(etat, 0.1); }

BENCHMARK(Vue_entiere)->Unit(benchmark::kMillisecond);
BENCHMARK(Vue_au_dixieme)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
