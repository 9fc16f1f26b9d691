// Repaint of kelmframe's drawing window on a plane frame of 5,050 beams and
// 2,601 nodes (50 bays by 50 storeys), read from its model file into the
// program's main window: the default view (beams in their section pens,
// nodes, supports) and the numbers view (beam and node numbers, about 7,600
// short texts), fitted to the whole frame and zoomed to a tenth of it. The
// drawing area is about 1600 x 1000 pixels. Run with QT_QPA_PLATFORM=offscreen.
#include "frame/app/dessin_ossature.h"
#include "frame/app/fenetre_portique.h"
#include "frame/app/tests/portique_grille.h"

#include "foundation/application.h"
#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "test/pilote.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void Exiger(bool condition, const char* quoi) {
  if (condition) return;
  std::fprintf(stderr, "bench_dessin: %s\n", quoi);
  std::exit(1);
}

struct Banc {
  fs::path dossier = fs::temp_directory_path() / ("kelm_bench_dessin_" + std::to_string(getpid()));
  TInstallation installation;
  TOutils_graphiques outils;
  TApplication application;
  TFenetre_portique* fenetre = nullptr;

  Banc() {
    fs::create_directories(dossier);
    installation.dossier_donnees = dossier.string() + "/";
    installation.dossier_travail = dossier.string() + "/";
    installation.bibliotheque_messages = LoadLibraryA("messkelm6.dll");
    Installation = &installation;
    outils.Creer_outils();
    Outils_graphiques = &outils;
    Application_courante = &application;
    Exiger(kelm_essai::Ecrire_portique_grille(dossier.string(), 50, 50), "model file not written");
    fenetre = new TFenetre_portique;
    Exiger(application.Creer_fenetre(fenetre), "main window not made");
    fenetre->Deplacer(0, 0, 1640, 1120, true);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Exiger(fenetre->Lire_fichier_por((dossier / "grille").string()), "model file not read");
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Exiger(fenetre->Ossature->Poutres->nombre == 5050, "not 5,050 beams");
  }
  ~Banc() {
    std::error_code e;
    fs::remove_all(dossier, e);
  }
};

Banc& Le_banc() {
  static Banc banc;
  return banc;
}

void Repeindre(benchmark::State& etat, std::int32_t mode, double fraction) {
  Banc& b = Le_banc();
  TDessin_ossature& d = *b.fenetre->Dessin_ossature;
  d.Changer_mode(mode);
  d.Echelle_initiale();
  const double l = d.Xmax - d.Xmin, h = d.Ymax - d.Ymin;
  const double cx = (d.Xmin + d.Xmax) / 2, cy = (d.Ymin + d.Ymax) / 2;
  d.Cadrer(cx - l * fraction / 2, cy - h * fraction / 2, cx + l * fraction / 2, cy + h * fraction / 2);
  for (auto _ : etat) d.Rafraichir();
  etat.counters["poutres"] = static_cast<double>(b.fenetre->Ossature->Poutres->nombre);
  etat.counters["largeur"] = d.Largeur_dessin;
  etat.counters["hauteur"] = d.Hauteur_dessin;
}

void Vue_entiere(benchmark::State& etat) { Repeindre(etat, 65, 1); }
void Vue_au_dixieme(benchmark::State& etat) { Repeindre(etat, 65, 0.1); }
void Numeros_vue_entiere(benchmark::State& etat) { Repeindre(etat, 5, 1); }
void Numeros_au_dixieme(benchmark::State& etat) { Repeindre(etat, 5, 0.1); }

BENCHMARK(Vue_entiere)->Unit(benchmark::kMillisecond);
BENCHMARK(Vue_au_dixieme)->Unit(benchmark::kMillisecond);
BENCHMARK(Numeros_vue_entiere)->Unit(benchmark::kMillisecond);
BENCHMARK(Numeros_au_dixieme)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
