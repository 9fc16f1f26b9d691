// Assembly of element matrices made once into every block of the skyline,
// the blocks shared out among the solver's threads.
#include "numerics/fichiers_travail.h"
#include "numerics/fils_calcul.h"
#include "numerics/formats_calcul.h"
#include "numerics/matrice_profil.h"
#include "numerics/solveur_calcul.h"
#include "numerics/tampon_termes.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <new>

void TElements_assembles::Reserver(int nombre, int ndof) {
  try {
    const std::size_t n = static_cast<std::size_t>(std::max(nombre, 0));
    const std::size_t d = static_cast<std::size_t>(std::clamp(ndof, 0, TMatrice_globale::taille_element));
    debuts.reserve(n + 1);
    ddl.reserve(n * d);
    termes.reserve(n * d * (d + 1) / 2);
  } catch (const std::bad_alloc&) {
    // Ajouter finds out whether the room is there.
  }
}

void TElements_assembles::Ajouter(int ndof, const int32_t* d, const TMatrice_globale::Matrice_element& m) {
  Ajouter(ndof, d, &m[0][0]);
}

void TElements_assembles::Ajouter(int ndof, const int32_t* d, const double* rangees) {
  constexpr int n = TMatrice_globale::taille_element;
  if (incomplet) return;
  ndof = std::clamp(ndof, 0, n);
  try {
    for (int i = 0; i < ndof; ++i) ddl.push_back(d[i]);
    for (int i = 0; i < ndof; ++i)
      for (int j = 0; j <= i; ++j) termes.push_back(rangees[j * n + i]);
    debuts.push_back({static_cast<int32_t>(ddl.size()), static_cast<int64_t>(termes.size())});
  } catch (const std::bad_alloc&) {
    incomplet = true;
  }
}

bool TMatrice_globale::Element_dans_matrice(int ndof, const int32_t* ddl) const {
  const int32_t N = proprietaire.nombre_equations;
  return std::any_of(ddl, ddl + std::clamp(ndof, 0, taille_element), [N](int32_t q) { return q >= 1 && q <= N; });
}

namespace {
// Adds element e's terms of the columns of block B: off-diagonal ones into
// g (the block's terms, when the profile is kept) and diagonal ones into d,
// in the order of the one-element assembly.
void Ajouter_au_bloc(const TElements_assembles& elements, int e, const TBloc& B, const int64_t* D, bool plein,
                     double* g, double* d) {
  const int n = elements.Nombre_ddl(e);
  const int32_t* ddl = elements.Ddl(e);
  const double* m = elements.Termes(e);
  const int32_t c1 = B.premiere_colonne, c2 = B.derniere_colonne;
  if (plein) {
    for (int i = 1; i < n; ++i) {
      const int32_t ei = ddl[i];
      if (ei == 0) continue;
      const double* colonne = m + static_cast<std::ptrdiff_t>(i) * (i + 1) / 2;
      for (int j = 0; j < i; ++j) {
        const int32_t ej = ddl[j];
        if (ej == 0) continue;
        const int32_t c = std::max(ei, ej), r = std::min(ei, ej);
        if (c < c1 || c > c2) continue;
        // Terms outside the column's profile would land in a neighbour's.
        if (r < c - (D[c + 1] - D[c])) continue;
        g[D[c + 1] - c + r - B.decalage - 1] += colonne[j];
      }
    }
  }
  for (int i = 0; i < n; ++i)
    if (ddl[i] >= c1 && ddl[i] <= c2) d[ddl[i] - 1] += m[static_cast<std::ptrdiff_t>(i) * (i + 1) / 2 + i];
}
}  // namespace

bool TMatrice_globale::Assembler_elements(const TElements_assembles& elements, int colonne) {
  if (!tampon_bloc) {
    proprietaire.Erreur(proprietaire.Message(1338));
    return false;
  }
  if (!tampon_vecteur) {
    proprietaire.Erreur(proprietaire.Message(1339));
    return false;
  }
  const TBlocs* liste = proprietaire.blocs.get();
  if (liste == nullptr || fichier == nullptr) {
    proprietaire.erreur = true;
    return false;
  }
  const int nb = liste->Nombre();
  const int32_t N = proprietaire.nombre_equations;
  const int ne = elements.Nombre();
  const int64_t* D = proprietaire.adresses.data();
  // The elements of each block, in element order: those of block b are
  // index[debut[b] .. debut[b + 1] - 1]. An element is listed in the
  // blocks of its equations, where all its terms fall.
  std::vector<int32_t> bloc_de, index;
  std::vector<int64_t> debut;
  int fils =
      static_cast<int>(std::clamp<int64_t>((D[N + 1] - 1 + N) / std::max<int64_t>(1, proprietaire.termes_par_fil), 1,
                                           std::min(Nombre_fils_calcul(), std::max(nb, 1))));
  // Threads take runs of consecutive blocks, as long as the factorisation's
  // least run when blocks are small: each run is written in one turn at
  // the file, and few runs make few meetings there.
  struct TSuite {
    int premier, dernier;
    int64_t decalage, nombre_termes;
  };
  std::vector<TSuite> suites;
  int64_t plus_longue = 1;
  // A run buffer per thread.
  std::vector<TTampon_termes> tampons;
  std::unique_ptr<std::atomic<char>[]> fait;
  try {
    if (elements.Incomplet()) throw std::bad_alloc();
    bloc_de.assign(static_cast<std::size_t>(N) + 1, 0);
    for (int b = 1; b <= nb; ++b)
      for (int32_t c = liste->Bloc(b)->premiere_colonne; c <= liste->Bloc(b)->derniere_colonne; ++c)
        bloc_de[static_cast<std::size_t>(c)] = b;
    auto blocs_element = [&](int e, int32_t* l) {
      int k = 0;
      const int32_t* ddl = elements.Ddl(e);
      for (int i = 0; i < elements.Nombre_ddl(e); ++i)
        if (ddl[i] >= 1 && ddl[i] <= N) l[k++] = bloc_de[static_cast<std::size_t>(ddl[i])];
      std::sort(l, l + k);
      return static_cast<int>(std::unique(l, l + k) - l);
    };
    int32_t l[taille_element];
    debut.assign(static_cast<std::size_t>(nb) + 2, 0);
    for (int e = 0; e < ne; ++e) {
      const int k = blocs_element(e, l);
      for (int i = 0; i < k; ++i) ++debut[static_cast<std::size_t>(l[i]) + 1];
    }
    for (int b = 1; b <= nb + 1; ++b) debut[static_cast<std::size_t>(b)] += debut[static_cast<std::size_t>(b) - 1];
    index.resize(static_cast<std::size_t>(debut[static_cast<std::size_t>(nb) + 1]));
    std::vector<int64_t> place(debut);
    for (int e = 0; e < ne; ++e) {
      const int k = blocs_element(e, l);
      for (int i = 0; i < k; ++i) index[static_cast<std::size_t>(place[static_cast<std::size_t>(l[i])]++)] = e;
    }
    const int64_t cible = std::max(proprietaire.capacite_bloc, proprietaire.tranche_minimale);
    for (int b = 1; b <= nb; ++b) {
      const TBloc& B = *liste->Bloc(b);
      if (suites.empty() || suites.back().nombre_termes + B.nombre_termes > cible)
        suites.push_back({b, b, B.decalage, 0});
      suites.back().dernier = b;
      suites.back().nombre_termes += B.nombre_termes;
      plus_longue = std::max(plus_longue, suites.back().nombre_termes);
    }
    fils = std::min(fils, std::max(1, static_cast<int>(suites.size())));
    // Short of memory, fewer threads: the sums are the same.
    tampons.resize(static_cast<std::size_t>(fils));
    for (std::size_t f = 0; f < tampons.size(); ++f)
      if (!tampons[f].Allouer(plus_longue)) {
        if (f == 0) throw std::bad_alloc();
        tampons.resize(f);
        fils = static_cast<int>(f);
        break;
      }
    fait = std::make_unique<std::atomic<char>[]>(static_cast<std::size_t>(nb) + 1);
    for (int b = 0; b <= nb; ++b) fait[static_cast<std::size_t>(b)].store(0, std::memory_order_relaxed);
  } catch (const std::bad_alloc&) {
    proprietaire.Memoire_insuffisante();
    return false;
  }
  TSortie_calcul& sortie = proprietaire.Sortie();
  int affiches = 0;
  // The calling thread alone writes to the output, numbers in block order.
  auto afficher = [&] {
    if (colonne < 1) return;
    while (affiches < nb && fait[static_cast<std::size_t>(affiches) + 1].load(std::memory_order_acquire))
      sortie.Ecrire_texte(colonne, Texte_entier_calcul(++affiches, 3) + " ");
  };
  std::atomic<int> suivant{0};
  std::atomic<bool> echec{false};
  std::mutex ecriture;
  std::vector<double> maxima(static_cast<std::size_t>(fils), 0.0);
  double* diagonale = vecteur.data();
  const int nombre_suites = static_cast<int>(suites.size());
  Executer_en_parallele(fils, [&](int fil, int) {
    double* g = tampons[static_cast<std::size_t>(fil)].data();
    double maximum = 0;
    for (int q = suivant.fetch_add(1); q < nombre_suites && !echec.load(std::memory_order_relaxed);
         q = suivant.fetch_add(1)) {
      const TSuite& S = suites[static_cast<std::size_t>(q)];
      std::fill(g, g + S.nombre_termes, 0.0);
      for (int b = S.premier; b <= S.dernier; ++b) {
        const TBloc& B = *liste->Bloc(b);
        double* termes = g + (B.decalage - S.decalage);
        for (int64_t k = debut[static_cast<std::size_t>(b)]; k < debut[static_cast<std::size_t>(b) + 1]; ++k)
          Ajouter_au_bloc(elements, index[static_cast<std::size_t>(k)], B, D, plein, termes, diagonale);
      }
      for (int64_t k = 0; k < S.nombre_termes; ++k) maximum = std::max(maximum, std::fabs(g[k]));
      // One writer at a time: the system writes a file's pages so anyway,
      // and threads waiting inside it spin, taking the cores the others
      // need; here they sleep.
      bool ecrit = true;
      {
        const std::lock_guard<std::mutex> garde(ecriture);
        for (int b = S.premier; b <= S.dernier && ecrit; ++b)
          ecrit = fichier->Ecrire(b, g + (liste->Bloc(b)->decalage - S.decalage));
      }
      if (!ecrit) echec = true;
      for (int b = S.premier; b <= S.dernier; ++b)
        fait[static_cast<std::size_t>(b)].store(1, std::memory_order_release);
      if (fil == 0) afficher();
    }
    maxima[static_cast<std::size_t>(fil)] = maximum;
  });
  if (echec) {
    Erreur_fichier();
    return false;
  }
  afficher();
  plus_grand_hors_diagonale = *std::max_element(maxima.begin(), maxima.end());
  return true;
}
