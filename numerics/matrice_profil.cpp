#include "numerics/matrice_profil.h"

#include "numerics/fichiers_travail.h"
#include "numerics/fils_calcul.h"
#include "numerics/formats_calcul.h"
#include "numerics/noyaux_profil.h"
#include "numerics/solveur_calcul.h"
#include "numerics/tampon_termes.h"
#include "foundation/textes.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>
#include <unistd.h>

TMatrice_globale::TMatrice_globale(TSolveur_calcul& proprietaire_, int numero_)
    : numero(numero_), proprietaire(proprietaire_) {}

TMatrice_globale::~TMatrice_globale() = default;

bool TMatrice_globale::Preparer() {
  hors_diagonale_nulle = false;
  if (fichier == nullptr || fichier->Numero() == 0) {
    proprietaire.erreur = true;
    return false;
  }
  return Ouvrir();
}

bool TMatrice_globale::Ouvrir() {
  if (fichier == nullptr || !fichier->Ouvrir()) {
    Erreur_fichier();
    return false;
  }
  try {
    if (!tampon_vecteur) {
      vecteur.assign(static_cast<std::size_t>(std::max(proprietaire.n, proprietaire.nombre_equations)), 0.0);
      tampon_vecteur = true;
    }
    if (!tampon_bloc) {
      bloc.assign(static_cast<std::size_t>(proprietaire.capacite_bloc), 0.0);
      tampon_bloc = true;
    }
  } catch (const std::bad_alloc&) {
    proprietaire.Memoire_insuffisante();
    return false;
  }
  return true;
}

void TMatrice_globale::Fermer() {
  if (fichier != nullptr) fichier->Fermer();
  std::vector<double>().swap(vecteur);
  std::vector<double>().swap(bloc);
  std::vector<double>().swap(tout);
  une_passe = false;
  passes = 0;
  plus_grand_hors_diagonale = -1;
  tampon_vecteur = tampon_bloc = false;
}

void TMatrice_globale::Erreur_fichier() {
  std::string nom = fichier != nullptr ? fichier->Nom() : std::string();
  proprietaire.Erreur(Inserer_parametres(proprietaire.Message(1357), {nom}));
}

bool TMatrice_globale::Lire_zone(int a, double* tampon) {
  if (fichier == nullptr) return false;
  if (fichier->Lire(a, tampon)) return true;
  if (a >= 0 && a <= fichier->nb) Erreur_fichier();
  else proprietaire.erreur = true;
  return false;
}

bool TMatrice_globale::Ecrire_zone(int a, const double* tampon) {
  if (fichier == nullptr) return false;
  if (a != 0) hors_diagonale_nulle = false;
  if (fichier->Ecrire(a, tampon)) return true;
  if (a >= 0 && a <= fichier->nb) Erreur_fichier();
  else proprietaire.erreur = true;
  return false;
}

void TMatrice_globale::Lire_vecteur() {
  if (tampon_vecteur) Lire_zone(0, vecteur.data());
}

void TMatrice_globale::Ecrire_vecteur() {
  if (tampon_vecteur) Ecrire_zone(0, vecteur.data());
}

double TMatrice_globale::Terme_vecteur(int i) {
  if (!tampon_vecteur || i < 1 || i > static_cast<int>(vecteur.size())) {
    proprietaire.Erreur(proprietaire.Message(1348));
    return 0;
  }
  return vecteur[i - 1];
}

void TMatrice_globale::Definir_terme_vecteur(int i, double valeur) {
  if (!tampon_vecteur || i < 1 || i > static_cast<int>(vecteur.size())) {
    proprietaire.Erreur(proprietaire.Message(1348));
    return;
  }
  vecteur[i - 1] = valeur;
}

int TMatrice_globale::Passes_assemblage() {
  const TBlocs* liste = proprietaire.blocs.get();
  if (liste == nullptr) return 0;
  // Asked again (a loop's bound), the same answer and the same buffer.
  if (passes == 0) passes = Choisir_passes();
  return passes;
}

int TMatrice_globale::Choisir_passes() {
  const TBlocs* liste = proprietaire.blocs.get();
  if (!tampon_bloc || !tampon_vecteur) return liste->Nombre();
  const int32_t N = proprietaire.nombre_equations;
  const int64_t T = proprietaire.adresses[static_cast<std::size_t>(N) + 1] - 1;
  if (plein) {
    // A quarter of the machine's memory at most: beyond it the passes
    // block by block cost less than the paging.
    const long pages = sysconf(_SC_PHYS_PAGES), taille_page = sysconf(_SC_PAGESIZE);
    const double memoire = pages > 0 && taille_page > 0 ? static_cast<double>(pages) * taille_page : 0;
    if (static_cast<double>(T) * sizeof(double) > memoire / 4) return liste->Nombre();
    try {
      tout.assign(static_cast<std::size_t>(T), 0.0);
    } catch (const std::bad_alloc&) {
      return liste->Nombre();
    }
  }
  matrice_entiere.premiere_colonne = 1;
  matrice_entiere.derniere_colonne = N;
  matrice_entiere.nombre_termes = T;
  matrice_entiere.decalage = 0;
  une_passe = true;
  return 1;
}

const TBloc* TMatrice_globale::Bloc_assemble(int b) const {
  if (une_passe) return b == 1 ? &matrice_entiere : nullptr;
  return proprietaire.blocs ? proprietaire.blocs->Bloc(b) : nullptr;
}

void TMatrice_globale::Effacer_bloc() {
  plus_grand_hors_diagonale = -1;
  if (une_passe) std::fill(tout.begin(), tout.end(), 0.0);
  else if (tampon_bloc) std::fill(bloc.begin(), bloc.end(), 0.0);
}

bool TMatrice_globale::Element_dans_bloc(int b, int ndof, const int32_t* ddl) const {
  const TBloc* B = Bloc_assemble(b);
  if (B == nullptr) return false;
  for (int i = 0; i < ndof; ++i)
    if (ddl[i] >= B->premiere_colonne && ddl[i] <= B->derniere_colonne) return true;
  return false;
}

void TMatrice_globale::Assembler_element(int b, int ndof, const int32_t* ddl, const Matrice_element& matrice) {
  if (!tampon_bloc) {
    proprietaire.Erreur(proprietaire.Message(1338));
    return;
  }
  if (!tampon_vecteur) {
    proprietaire.Erreur(proprietaire.Message(1339));
    return;
  }
  const TBloc* B = Bloc_assemble(b);
  if (B == nullptr) return;
  double* termes = une_passe ? tout.data() : bloc.data();
  ndof = std::min(ndof, taille_element);
  const int64_t* D = proprietaire.adresses.data();
  if (plein) {
    for (int i = 1; i < ndof; ++i) {
      for (int j = 0; j < i; ++j) {
        int32_t ei = ddl[i], ej = ddl[j];
        if (ei == 0 || ej == 0) continue;
        int32_t c = std::max(ei, ej), r = std::min(ei, ej);
        if (c < B->premiere_colonne || c > B->derniere_colonne) continue;
        int64_t top = c - (D[c + 1] - D[c]);
        // Terms outside the column's profile would land in a neighbour's.
        if (r < top) continue;
        termes[static_cast<std::size_t>(D[c + 1] - c + r - B->decalage - 1)] += matrice[j][i];
      }
    }
  }
  for (int i = 0; i < ndof; ++i)
    if (ddl[i] >= B->premiere_colonne && ddl[i] <= B->derniere_colonne)
      vecteur[static_cast<std::size_t>(ddl[i]) - 1] += matrice[i][i];
}

void TMatrice_globale::Ecrire_bloc(int b) {
  if (!tampon_bloc) return;
  if (!une_passe) {
    Ecrire_zone(b, bloc.data());
    return;
  }
  if (b != 1) return;
  // Without the profile the blocks hold zeros, as the block buffer does.
  const TBlocs& liste = *proprietaire.blocs;
  for (int k = 1; k <= liste.Nombre(); ++k)
    if (!Ecrire_zone(k, plein ? tout.data() + liste.Bloc(k)->decalage : bloc.data())) break;
}

void TMatrice_globale::Terminer_assemblage() {
  Ecrire_vecteur();
  int32_t N = proprietaire.nombre_equations;
  double m = 0;
  if (tampon_vecteur)
    for (int32_t i = 0; i < N; ++i) m = std::max(m, std::fabs(vecteur[i]));
  plus_grande_diagonale = plus_grand_terme = m;
  double hors = -1;  // the largest off-diagonal magnitude, -1 unknown
  if (plus_grand_hors_diagonale >= 0) {
    hors = plus_grand_hors_diagonale;
  } else if (plein && une_passe) {
    hors = 0;
    for (double t : tout) hors = std::max(hors, std::fabs(t));
  } else if (plein && tampon_bloc && proprietaire.blocs) {
    hors = 0;
    for (int b = 1; b <= proprietaire.blocs->Nombre(); ++b) {
      if (!Lire_zone(b, bloc.data())) {
        hors = -1;
        break;
      }
      int64_t t = proprietaire.blocs->Bloc(b)->nombre_termes;
      for (int64_t k = 0; k < t; ++k) hors = std::max(hors, std::fabs(bloc[k]));
    }
  }
  plus_grand_terme = std::max(plus_grand_terme, hors);
  hors_diagonale_nulle = plein && hors == 0;
  Fermer();
}

int TMatrice_globale::Verifier_diagonale() {
  int32_t N = proprietaire.nombre_equations;
  std::vector<char> actif(static_cast<std::size_t>(N) + 1, 0);
  if (!Ouvrir()) return 0;
  auto top = proprietaire.Premiers_blocs();
  auto base = proprietaire.Blocs_des_colonnes();
  if (plein && proprietaire.blocs) {
    for (int b = 1; b <= proprietaire.blocs->blocs_premier_groupe; ++b) {
      const TBloc* B = proprietaire.blocs->Bloc(b);
      if (!Lire_zone(b, bloc.data())) break;
      for (int32_t j = B->premiere_colonne; j <= B->derniere_colonne; ++j)
        for (int32_t r = top[j]; r < j; ++r)
          if (std::fabs(bloc[base[j] + r]) > 1e-10) actif[r] = actif[j] = 1;
    }
  }
  Lire_vecteur();
  for (int32_t i = 1; i <= N1; ++i)
    if (std::fabs(vecteur[i - 1]) > 1e-10) actif[i] = 1;
  Fermer();
  int actives = 0;
  for (int32_t i = 1; i <= N1; ++i) actives += actif[i];
  return actives;
}

void TMatrice_globale::Echec_pivot(int j, double d) {
  int numero_message = std::fabs(d) < TSolveur_calcul::pivot_minimal ? 1256 : 1257;
  std::string texte = Couper(Inserer_parametres(proprietaire.Message(numero_message),
                                                {Texte_entier_calcul(j), Format_reel_compact(20, -1, d)}),
                             80);
  int32_t noeud, ddl;
  proprietaire.Noeud_de_l_equation(j, noeud, ddl);
  proprietaire.journal.Ligne_vide();
  proprietaire.journal.Ligne_vide();
  proprietaire.Log(texte);
  proprietaire.Log(proprietaire.Message(761) + " : " + Texte_entier_calcul(noeud) +
                   "    ddl = " + Texte_entier_calcul(ddl));
  proprietaire.journal.Ligne_vide();
  proprietaire.Erreur(texte);
  Fermer();
}

namespace {
// Columns of a block reduced together by the earlier columns of the block.
// Groups and their parts begin on multiples of their widths, so that the
// rows they hand on fill whole groups of four (see Somme_reduction).
constexpr int32_t largeur_groupe = 16;
// Columns of a group made final together, and told to the groups after.
constexpr int32_t largeur_sous_groupe = 4;

// Group q of the columns c1..c2, and the number of groups.
int32_t Nombre_groupes(int32_t c1, int32_t c2) { return c2 / largeur_groupe - c1 / largeur_groupe + 1; }
std::pair<int32_t, int32_t> Groupe(int32_t c1, int32_t c2, int32_t q) {
  const int32_t debut = (c1 / largeur_groupe + q) * largeur_groupe;
  return {std::max(c1, debut), std::min(c2, debut + largeur_groupe - 1)};
}

// Consecutive blocks of the first group, read (and reduced) as one.
struct TTranche_blocs {
  int premier_bloc, dernier_bloc;
  int32_t premiere_colonne, derniere_colonne;
  int64_t decalage, nombre_termes;
  int premiere_requise;  // index of the first run the factorisation reads for it
};

// Blocks 1..nb1 in runs of at most capacite terms (a block larger than that
// alone).
std::vector<TTranche_blocs> Tranches_de_blocs(const TBlocs& liste, int nb1, int64_t capacite) {
  std::vector<TTranche_blocs> tranches;
  std::vector<int> tranche_du_bloc(static_cast<std::size_t>(nb1) + 1, 0);
  for (int b = 1; b <= nb1; ++b) {
    const TBloc& B = *liste.Bloc(b);
    if (tranches.empty() || tranches.back().nombre_termes + B.nombre_termes > capacite)
      tranches.push_back({b, b, B.premiere_colonne, B.derniere_colonne, B.decalage, 0, 0});
    TTranche_blocs& t = tranches.back();
    t.dernier_bloc = b;
    t.derniere_colonne = B.derniere_colonne;
    t.nombre_termes += B.nombre_termes;
    tranche_du_bloc[static_cast<std::size_t>(b)] = static_cast<int>(tranches.size()) - 1;
  }
  for (auto& t : tranches) {
    int requis = t.premier_bloc;
    for (int b = t.premier_bloc; b <= t.dernier_bloc; ++b)
      requis = std::min(requis, liste.Bloc(b)->premier_bloc_requis);
    t.premiere_requise = tranche_du_bloc[static_cast<std::size_t>(requis)];
  }
  return tranches;
}
}  // namespace

bool TMatrice_globale::Factoriser() {
  if (N1 == 0) return true;
  hors_diagonale_nulle = false;
  auto top = proprietaire.Premiers_blocs();
  auto base = proprietaire.Blocs_des_colonnes();
  if (!Ouvrir() || proprietaire.erreur) {
    Fermer();
    return false;
  }
  Lire_vecteur();
  double* d = vecteur.data();
  if (proprietaire.erreur) {
    Fermer();
    return false;
  }
  if (d[0] < TSolveur_calcul::pivot_minimal) {
    Echec_pivot(1, d[0]);
    return false;
  }
  double pivot_min = d[0];
  int32_t equation_min = 1;
  TSortie_calcul& sortie = proprietaire.Sortie();
  sortie.Nouvelle_ligne();
  sortie.Ecrire_texte(14, proprietaire.Message(1337));
  TBlocs& liste = *proprietaire.blocs;
  const int nb1 = liste.blocs_premier_groupe;
  // Threads need work between two meetings, and every block read costs a
  // copy: the reduction takes runs of consecutive blocks at once, each run
  // held whole in each of the two buffers, per thread as large as one block
  // or the owner's least run. At the end of a run the front of columns
  // drains while threads wait, so small blocks must not make small runs.
  // Any cut gives the same sums, so the run changes the speed alone.
  const int fils_voulus = Fils_de_reduction(Nombre_fils_calcul());
  std::vector<TTranche_blocs> tranches;
  // The runs' buffers: every term is read from the files before it is used.
  TTampon_termes tampons[3];
  int64_t plus_grande = 0;
  auto preparer = [&](int64_t capacite) {
    try {
      tranches = Tranches_de_blocs(liste, nb1, capacite);
      plus_grande = 0;
      for (const auto& t : tranches) plus_grande = std::max(plus_grande, t.nombre_termes);
      return tampons[0].Allouer(plus_grande) && tampons[1].Allouer(plus_grande);
    } catch (const std::bad_alloc&) {
      return false;
    }
  };
  // Not enough memory for the runs: block by block.
  if (!preparer(fils_voulus * std::max(proprietaire.capacite_bloc, proprietaire.tranche_minimale)) &&
      !preparer(proprietaire.capacite_bloc)) {
    proprietaire.Memoire_insuffisante();
    Fermer();
    return false;
  }
  // Column j's row r sits at base[j] + r of its run's buffer.
  for (const auto& t : tranches)
    for (int32_t j = t.premiere_colonne; j <= t.derniere_colonne; ++j)
      base[j] = proprietaire.adresses[j + 1] - j - t.decalage - 1;
  // A finished run stays in its buffer for the next run's reduction while
  // a thread of its own writes it out; the next run comes into the other
  // buffer, whose own writing has ended by then. With several threads and
  // room for a third buffer, another thread reads the next run into it
  // while this one is reduced.
  const int nombre_tranches = static_cast<int>(tranches.size());
  const bool troisieme = fils_voulus > 1 && nombre_tranches > 1 && tampons[2].Allouer(plus_grande);
  double* courant = tampons[0].data();
  double* precedent = tampons[1].data();
  double* libre = troisieme ? tampons[2].data() : nullptr;
  int tranche_du_precedent = -1;
  int tranche_lue = -1;  // the run the reader puts in `libre`
  bool lue_d_avance = false;
  std::thread ecrivain, lecteur;
  const int32_t* ptop = top.data();
  const int64_t* pbase = base.data();
  // The blocks of a run move between the file and a buffer, spread over
  // the threads; a failure is reported once all have ended.
  std::atomic<bool> echec_fichier{false};
  std::atomic<bool> echec_ecrivain{false}, echec_lecteur{false};  // told the threads at their next meeting
  auto transferer = [&](const TTranche_blocs& t, double* tampon, bool ecrire, int fil, int fils,
                        std::atomic<bool>& echec) {
    for (int k = t.premier_bloc + fil; k <= t.dernier_bloc; k += fils) {
      double* zone = tampon + (liste.Bloc(k)->decalage - t.decalage);
      if (!(ecrire ? fichier->Ecrire(k, zone) : fichier->Lire(k, zone))) echec = true;
    }
  };
  // The threads share the two buffers and all reduce the columns of the run
  // in hand, each group of columns by one thread, in the same order and
  // with the same sums as alone.
  std::atomic<bool> arret{false};
  TSignal_fils fait;  // last column final so far, each before it final too
  std::atomic<int32_t> suivant{0};  // next group of columns to take
  // Runs whose columns are all final, and the signal of that and of the
  // other steps of the runs (runs read, written, no longer read): few, so
  // the threads waiting for them sleep without slowing the front of columns.
  std::atomic<int> terminees{0};
  TSignal_fils etapes;
  std::atomic<int32_t> nombre_etapes{0};
  auto signaler = [&] { etapes.Augmenter(nombre_etapes.fetch_add(1, std::memory_order_acq_rel) + 1); };
  // Every thread stops: those waiting for columns or for a step wake.
  auto arreter = [&] {
    arret = true;
    fait.Changer(INT32_MAX);
    signaler();
  };
  int32_t colonne_echec = 0;
  int64_t plus_large = 0;
  for (const auto& t : tranches)
    plus_large = std::max<int64_t>(plus_large, t.derniere_colonne - t.premiere_colonne + 1);
  const int nombre_fils =
      static_cast<int>(std::min<int64_t>(fils_voulus, (plus_large + largeur_groupe - 1) / largeur_groupe + 1));
  TBarriere_fils barriere;
  // Each thread's factors of one group's columns, made apart.
  std::vector<std::vector<double>> facteurs;
  try {
    int64_t plus_haute = 0;
    for (int32_t c = 1; c <= N1; ++c) plus_haute = std::max<int64_t>(plus_haute, c - top[c]);
    facteurs.assign(static_cast<std::size_t>(nombre_fils),
                    std::vector<double>(static_cast<std::size_t>(plus_haute * largeur_groupe)));
  } catch (const std::bad_alloc&) {
    proprietaire.Memoire_insuffisante();
    Fermer();
    return false;
  }
  // Each thread's waits, apart, summed once the threads have ended.
  using THorloge = std::chrono::steady_clock;
  const THorloge::time_point debut_reduction = THorloge::now();
  struct TAttentes_fil {
    double colonnes = 0, tranches = 0, rencontres = 0;
    THorloge::time_point fin;
  };
  std::vector<TAttentes_fil> attentes_fils(static_cast<std::size_t>(nombre_fils));
  auto mesurer = [](double& total, auto&& attente) {
    const THorloge::time_point t0 = THorloge::now();
    attente();
    total += std::chrono::duration<double>(THorloge::now() - t0).count();
  };
  auto attendre_ecrivain = [&] {
    if (ecrivain.joinable()) ecrivain.join();
    if (echec_ecrivain) echec_fichier = true;
  };
  auto attendre_lecteur = [&] {
    if (lecteur.joinable()) lecteur.join();
    if (echec_lecteur) echec_fichier = true;
  };
  // Group q of run b, B, its columns in g. Within the run a column needs
  // every column before it final: a group takes the columns finished so far
  // by tiles, waits for the rest, then takes the group's own columns one
  // after the other. The factors of its final rows are formed as the rows
  // come, apart (the reduction still reads the rows), in the order of the
  // sum. When the run P before it is given, its columns in u_p, the group
  // takes P's rows the same way first.
  auto reduire_groupe = [&](int b, double* g, int32_t q, int fil, const TTranche_blocs* P, const double* u_p) {
    const TTranche_blocs& B = tranches[static_cast<std::size_t>(b)];
    // Plain variables: the lambdas below capture them.
    const std::pair<int32_t, int32_t> groupe = Groupe(B.premiere_colonne, B.derniere_colonne, q);
    const int32_t j = groupe.first, j_fin = groupe.second;
    double somme[largeur_groupe] = {};
    int32_t echelonne[largeur_groupe];  // next row to scale
    std::size_t depart[largeur_groupe];
    std::size_t place = 0;
    for (int32_t c = j; c <= j_fin; ++c) {
      echelonne[c - j] = ptop[c];
      depart[c - j] = place;
      place += static_cast<std::size_t>(c - ptop[c]);
    }
    double* l = facteurs[fil].data();
    // Rows up to jusqu_a - 1 of columns c1..c2, all final.
    auto echelonner = [&](int32_t jusqu_a, int32_t c1, int32_t c2) {
      for (int32_t c = c1; c <= c2; ++c) {
        const int32_t fin = std::min(jusqu_a, c);
        const int64_t bj = pbase[c];
        double* lc = l + depart[c - j];
        const int32_t tc = ptop[c];
        double sc = somme[c - j];
        for (int32_t m = echelonne[c - j]; m < fin; ++m) {
          const double gm = g[bj + m];
          const double f = gm / d[m - 1];
          sc += gm * f;
          lc[m - tc] = f;
        }
        somme[c - j] = sc;
        echelonne[c - j] = std::max(echelonne[c - j], fin);
      }
    };
    int32_t ligne = P != nullptr ? P->premiere_colonne : B.premiere_colonne;
    echelonner(ligne, j, j_fin);
    // Rows ligne..jusqu_a - 1, their columns in u, as they become final. A
    // thread asleep there has work for a while once a group more is final.
    auto suivre = [&](const double* u, int32_t jusqu_a) {
      while (ligne < jusqu_a && !arret) {
        int32_t f = 0;
        mesurer(attentes_fils[static_cast<std::size_t>(fil)].colonnes,
                [&] { f = fait.Attendre_au_moins(ligne, std::min(jusqu_a - 1, ligne + largeur_groupe - 1)); });
        if (arret) return;
        f = std::min(f, jusqu_a - 1);
        Reduire_colonnes(u, ligne, f, g, j, j_fin, ptop, pbase);
        echelonner(f + 1, j, j_fin);
        ligne = f + 1;
      }
    };
    if (P != nullptr) suivre(u_p, B.premiere_colonne);
    // Up to the group before, all the group's columns at once; from there
    // on the front waits for this group's first four columns, then the
    // next four: each four take the rows final so far, the first unfinished
    // four before the others, so that the front is held up the least. One
    // thread alone takes the group before at once too.
    suivre(g, nombre_fils > 1 ? std::max(ligne, j - largeur_groupe) : j);
    if (arret) return;
    constexpr int32_t quatres = largeur_groupe / largeur_sous_groupe;
    int32_t debuts[quatres], fins[quatres], suivantes[quatres];  // columns, next row to take
    int32_t nombre = 0;
    for (int32_t s = j; s <= j_fin; s = fins[nombre++] + 1) {
      debuts[nombre] = s;
      fins[nombre] = std::min((s / largeur_sous_groupe + 1) * largeur_sous_groupe - 1, j_fin);
      suivantes[nombre] = ligne;
    }
    // Rows suivantes[k]..jusqu_a of four k, final.
    auto prendre = [&](int32_t k, int32_t jusqu_a) {
      Reduire_colonnes(g, suivantes[k], jusqu_a, g, debuts[k], fins[k], ptop, pbase);
      echelonner(jusqu_a + 1, debuts[k], fins[k]);
      suivantes[k] = jusqu_a + 1;
    };
    for (int32_t k0 = 0; k0 < nombre && !arret;) {
      const int32_t s = debuts[k0], s_fin = fins[k0];
      int32_t f = fait.Valeur();
      if (suivantes[k0] < s && suivantes[k0] <= f) {
        prendre(k0, std::min(f, s - 1));
        continue;
      }
      if (suivantes[k0] == s) {
        // Its own rows one column after the other, then told to the
        // groups that wait for them.
        for (int32_t c = s; c <= s_fin; ++c) {
          Reduire_colonnes(g, s, c - 1, g, c, c, ptop, pbase);
          echelonner(c, c, c);
          const int32_t tj = ptop[c];
          std::copy(l + depart[c - j], l + depart[c - j] + (c - tj), g + (pbase[c] + tj));
          d[c - 1] -= somme[c - j];
          if (d[c - 1] < TSolveur_calcul::pivot_minimal) {
            colonne_echec = c;
            arreter();
            break;
          }
          if (d[c - 1] < pivot_min) {
            pivot_min = d[c - 1];
            equation_min = c;
          }
        }
        if (!arret) fait.Changer(s_fin);
        ++k0;
        continue;
      }
      // While the first four waits, the others take a group of four rows.
      bool pris = false;
      for (int32_t k = k0 + 1; k < nombre && !pris; ++k) {
        if (suivantes[k] > std::min(f, debuts[k] - 1)) continue;
        prendre(k, std::min({f, debuts[k] - 1, (suivantes[k] / 4 + 1) * 4 - 1}));
        pris = true;
      }
      if (!pris)
        mesurer(attentes_fils[static_cast<std::size_t>(fil)].colonnes,
                [&] { fait.Attendre_au_moins(suivantes[k0], suivantes[k0]); });
    }
    if (!arret && j_fin == B.derniere_colonne) {
      terminees.store(b + 1, std::memory_order_release);
      signaler();
    }
  };
  // With several threads, three buffers and every run needing no run but
  // the one before it, the front of columns runs on from one run into the
  // next, with no meeting between runs: a thread out of groups in a run
  // takes the next run's, whose rows of the run before come as they become
  // final. All threads read the first three runs; then a thread of its own
  // reads each run ahead into the buffer that no group reads any more, and
  // another writes out each run once its columns are all final. Otherwise
  // the threads meet at every run.
  bool continu = troisieme && nombre_fils > 1;
  for (int b = 1; continu && b < nombre_tranches; ++b)
    continu = tranches[static_cast<std::size_t>(b)].premiere_requise >= b - 1;
  std::unique_ptr<std::atomic<int32_t>[]> prises, finis;  // groups taken, ended, by run
  // The first runs go into buffers never written yet, where the system's
  // first write to each page costs more than the copy: all threads read
  // them at the start, or the thread reading ahead falls behind.
  const int lues_au_depart = std::min(nombre_tranches, 3);
  std::atomic<int> chargees{lues_au_depart}, ecrites{0};  // runs read in, written out
  auto groupes_de = [&](int b) {
    const TTranche_blocs& B = tranches[static_cast<std::size_t>(b)];
    return Nombre_groupes(B.premiere_colonne, B.derniere_colonne);
  };
  auto tampon_de = [&](int b) { return tampons[b % 3].data(); };
  if (continu) {
    try {
      prises.reset(new std::atomic<int32_t>[static_cast<std::size_t>(nombre_tranches)]);
      finis.reset(new std::atomic<int32_t>[static_cast<std::size_t>(nombre_tranches)]);
    } catch (const std::bad_alloc&) {
      continu = false;
    }
  }
  // The reading and writing threads' work, here and not in the block that
  // starts them, since they run on past it. Run b read in or written out,
  // counted in `faites`; a failure stops every thread.
  auto passer = [&](int b, bool ecrire_tranche, std::atomic<bool>& echec, std::atomic<int>& faites) {
    transferer(tranches[static_cast<std::size_t>(b)], tampon_de(b), ecrire_tranche, 0, 1, echec);
    if (echec) {
      arreter();
      return false;
    }
    faites.store(b + 1, std::memory_order_release);
    signaler();
    return true;
  };
  // Run b goes into the buffer of run b - 3 once that run is written out
  // and the groups of run b - 2 have ended.
  auto lire = [&] {
    for (int b = lues_au_depart; b < nombre_tranches && !arret; ++b) {
      etapes.Attendre([&](int32_t) {
        return arret || (ecrites.load(std::memory_order_acquire) >= b - 2 &&
                         finis[b - 2].load(std::memory_order_acquire) == groupes_de(b - 2));
      });
      if (arret || !passer(b, false, echec_lecteur, chargees)) return;
    }
  };
  auto ecrire = [&] {
    for (int b = 0; b < nombre_tranches; ++b) {
      etapes.Attendre([&](int32_t) { return arret || terminees.load(std::memory_order_acquire) > b; });
      if (arret || !passer(b, true, echec_ecrivain, ecrites)) return;
    }
  };
  if (continu) {
    for (int b = 0; b < nombre_tranches; ++b) prises[b] = finis[b] = 0;
    try {
      lecteur = std::thread(lire);
      ecrivain = std::thread(ecrire);
    } catch (const std::system_error&) {
      // Without both threads, the runs are read and written at meetings.
      arret = true;
      signaler();
      if (lecteur.joinable()) lecteur.join();
      arret = false;
      continu = false;
    }
  }
  // The blocks of the runs up to b are shown, in the order of the runs, as
  // run b starts.
  std::mutex affichage;
  int affichees = 0;
  auto afficher = [&](int b) {
    std::lock_guard<std::mutex> verrou(affichage);
    for (; affichees <= b; ++affichees) {
      const TTranche_blocs& B = tranches[static_cast<std::size_t>(affichees)];
      for (int k = B.premier_bloc; k <= B.dernier_bloc; ++k) sortie.Ecrire_texte(7, Texte_entier_calcul(k, 3) + " ");
    }
  };
  if (continu) {
    Executer_en_parallele(nombre_fils, [&](int fil, int fils) {
      for (int b = 0; b < lues_au_depart; ++b) transferer(tranches[b], tampon_de(b), false, fil, fils, echec_fichier);
      barriere.Attendre_tous(fils);
      if (echec_fichier) return;
      for (int b = 0; b < nombre_tranches && !arret; ++b) {
        if (chargees.load(std::memory_order_acquire) <= b) {
          mesurer(attentes_fils[static_cast<std::size_t>(fil)].tranches, [&] {
            etapes.Attendre([&](int32_t) { return arret || chargees.load(std::memory_order_acquire) > b; });
          });
          if (arret) return;
        }
        const int32_t groupes = groupes_de(b);
        const TTranche_blocs* P = b > 0 ? &tranches[static_cast<std::size_t>(b - 1)] : nullptr;
        const double* u_p = b > 0 ? tampon_de(b - 1) : nullptr;
        for (int32_t q; !arret && (q = prises[b].fetch_add(1, std::memory_order_relaxed)) < groupes;) {
          if (q == 0) afficher(b);
          reduire_groupe(b, tampon_de(b), q, fil, P, u_p);
          if (finis[b].fetch_add(1, std::memory_order_acq_rel) + 1 == groupes) signaler();
        }
      }
      attentes_fils[static_cast<std::size_t>(fil)].fin = THorloge::now();
    });
    if (echec_fichier) arreter();
  } else {
    Executer_en_parallele(nombre_fils, [&](int fil, int fils) {
      auto tous = [&] {
        mesurer(attentes_fils[static_cast<std::size_t>(fil)].rencontres, [&] { barriere.Attendre_tous(fils); });
      };
      for (int b = 0; b < nombre_tranches; ++b) {
        const TTranche_blocs& B = tranches[static_cast<std::size_t>(b)];
        if (fil == 0) {
          afficher(b);
          attendre_lecteur();
          lue_d_avance = tranche_lue == b;
          if (lue_d_avance) std::swap(courant, libre);
          tranche_lue = -1;
          // The next run, read meanwhile into the buffer no run holds.
          if (libre != nullptr && b + 1 < nombre_tranches) {
            try {
              lecteur = std::thread([&transferer, &echec_lecteur, t = tranches[static_cast<std::size_t>(b + 1)],
                                     tampon = libre] { transferer(t, tampon, false, 0, 1, echec_lecteur); });
              tranche_lue = b + 1;
            } catch (const std::system_error&) {
            }
          }
        }
        tous();
        double* const g = courant;
        if (!lue_d_avance) transferer(B, g, false, fil, fils, echec_fichier);
        tous();
        if (echec_fichier) return;
        const int32_t groupes = Nombre_groupes(B.premiere_colonne, B.derniere_colonne);
        for (int k = B.premiere_requise; k < b; ++k) {
          const TTranche_blocs& Bk = tranches[static_cast<std::size_t>(k)];
          if (k != tranche_du_precedent) {
            // Another run than the one in hand: once it is written out, the
            // buffer takes this one.
            if (fil == 0) attendre_ecrivain();
            tous();
            transferer(Bk, precedent, false, fil, fils, echec_fichier);
          }
          if (fil == 0) suivant.store(0, std::memory_order_relaxed);
          tous();
          if (fil == 0) tranche_du_precedent = k;
          if (echec_fichier) return;
          // Groups go to whichever thread is free: one the system holds up
          // delays only its own group.
          const double* u = precedent;
          for (int32_t q; (q = suivant.fetch_add(1, std::memory_order_relaxed)) < groupes;) {
            const std::pair<int32_t, int32_t> groupe = Groupe(B.premiere_colonne, B.derniere_colonne, q);
            const int32_t j = groupe.first, j_fin = groupe.second;
            Reduire_colonnes(u, Bk.premiere_colonne, Bk.derniere_colonne, g, j, j_fin, ptop, pbase);
          }
          tous();
        }
        if (fil == 0) {
          fait.Changer(B.premiere_colonne - 1);
          suivant.store(0, std::memory_order_relaxed);
        }
        tous();
        for (int32_t q; !arret && (q = suivant.fetch_add(1, std::memory_order_relaxed)) < groupes;)
          reduire_groupe(b, g, q, fil, nullptr, nullptr);
        tous();
        if (arret) return;
        if (fil == 0) {
          attendre_ecrivain();
          if (fils > 1) {
            try {
              ecrivain =
                  std::thread([&transferer, &echec_ecrivain, B, g] { transferer(B, g, true, 0, 1, echec_ecrivain); });
            } catch (const std::system_error&) {
              transferer(B, g, true, 0, 1, echec_fichier);
            }
          } else {
            transferer(B, g, true, 0, 1, echec_fichier);
          }
          std::swap(courant, precedent);
          tranche_du_precedent = b;
        }
        tous();
        if (echec_fichier) return;
      }
      attentes_fils[static_cast<std::size_t>(fil)].fin = THorloge::now();
    });
  }
  attendre_lecteur();
  attendre_ecrivain();
  {
    const THorloge::time_point fin = THorloge::now();
    attentes = TAttentes{};
    attentes.fils = nombre_fils;
    attentes.duree = std::chrono::duration<double>(fin - debut_reduction).count();
    for (const TAttentes_fil& a : attentes_fils) {
      attentes.colonnes += a.colonnes;
      attentes.tranches += a.tranches;
      attentes.rencontres += a.rencontres;
      if (a.fin > debut_reduction) attentes.fin += std::chrono::duration<double>(fin - a.fin).count();
    }
  }
  if (echec_fichier) {
    Erreur_fichier();
    Fermer();
    return false;
  }
  if (colonne_echec > 0) {
    Echec_pivot(colonne_echec, d[colonne_echec - 1]);
    return false;
  }
  if (arret) {
    Fermer();
    return false;
  }
  Ecrire_vecteur();
  Fermer();
  TInformation_calcul& stat = proprietaire.statistiques;
  stat.pivot = pivot_min;
  proprietaire.Noeud_de_l_equation(equation_min, stat.pivot_1, stat.pivot_2);
  sortie.Ecrire_ligne(14, Couper(proprietaire.Message(1342) + Reel_en_texte(pivot_min) +
                                     "  - ddl = " + Texte_entier_calcul(stat.pivot_2),
                                 80));
  proprietaire.Log(proprietaire.Message(1342) + Reel_en_texte(pivot_min));
  proprietaire.Log(proprietaire.Message(761) + " = " + Texte_entier_calcul(stat.pivot_1) +
                   "    ddl = " + Texte_entier_calcul(stat.pivot_2));
  return !proprietaire.erreur;
}

// The solutions and products by blocks. Several vectors go through each
// term at once, and each sum of a vector keeps the lanes and the order of
// Produit_scalaire or the terms' order of the plain loops, whoever computes
// it: the threads and the grouping of the vectors change the speed alone.
// A fused multiply-add would change the bits.
#if defined(__clang__)
#pragma clang fp contract(off)
#else
#pragma GCC push_options
#pragma GCC optimize("fp-contract=off")
#endif

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KELM_VERSIONS_LARGES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define KELM_VERSIONS_LARGES
#endif

namespace {

// Vectors one kernel takes at once.
constexpr int vecteurs_par_noyau = 4;

// The eight lanes of Produit_scalaire, loaded from any address.
typedef double Voies __attribute__((vector_size(64), aligned(8), may_alias));

// s[v] := Produit_scalaire(a, b[v], n) for v < V, each term of a loaded
// once.
template <int V>
[[gnu::always_inline]] inline void Produits_scalaires(const double* a, const double* const* b, int64_t n, double* s) {
  Voies somme[V];
  for (int v = 0; v < V; ++v) somme[v] = Voies{};
  int64_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const Voies va = *reinterpret_cast<const Voies*>(a + i);
    for (int v = 0; v < V; ++v) somme[v] += va * *reinterpret_cast<const Voies*>(b[v] + i);
  }
  for (int v = 0; v < V; ++v) {
    double l[8];
    for (int k = 0; k < 8; ++k) l[k] = somme[v][k];
    for (int64_t m = i; m < n; ++m) l[0] += a[m] * b[v][m];
    s[v] = ((l[0] + l[4]) + (l[1] + l[5])) + ((l[2] + l[6]) + (l[3] + l[7]));
  }
}

// y[v] := y[v] + signe c[v] a over n terms, for v < V.
template <int V, bool retrancher>
[[gnu::always_inline]] inline void Multiples(double* const* y, const double* a, const double* c, int64_t n) {
  int64_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const Voies va = *reinterpret_cast<const Voies*>(a + i);
    for (int v = 0; v < V; ++v) {
      Voies* yv = reinterpret_cast<Voies*>(y[v] + i);
      if (retrancher) *yv -= va * c[v];
      else *yv += va * c[v];
    }
  }
  for (; i < n; ++i)
    for (int v = 0; v < V; ++v) {
      if (retrancher) y[v][i] -= a[i] * c[v];
      else y[v][i] += a[i] * c[v];
    }
}

// Where a run's columns and rows sit: column j's row r at base[j] + r.
struct TColonnes {
  const double* g;
  const int32_t* top;
  const int64_t* base;
};

// Column j's forward step on the vectors x[0..V-1].
template <int V>
[[gnu::always_inline]] inline void Colonne_descente(const TColonnes& m, int32_t j, double* const* x) {
  const int32_t tj = m.top[j];
  const double* b[V];
  for (int v = 0; v < V; ++v) b[v] = x[v] + (tj - 1);
  double s[V];
  Produits_scalaires<V>(m.g + (m.base[j] + tj), b, j - tj, s);
  for (int v = 0; v < V; ++v) x[v][j - 1] -= s[v];
}

// Column j's backward step.
template <int V>
[[gnu::always_inline]] inline void Colonne_remontee(const TColonnes& m, int32_t j, double* const* x) {
  const int32_t tj = m.top[j];
  double* y[V];
  double c[V];
  for (int v = 0; v < V; ++v) y[v] = x[v] + (tj - 1), c[v] = x[v][j - 1];
  Multiples<V, true>(y, m.g + (m.base[j] + tj), c, j - tj);
}

// Column j's share of rows r1..r2 of y += A x (A's upper part and its
// transpose): its terms in those rows, then its own row's product.
template <int V>
[[gnu::always_inline]] inline void Colonne_produit(const TColonnes& m, int32_t j, int32_t r1, int32_t r2,
                                                   const double* const* x, double* const* y) {
  const int32_t tj = m.top[j];
  const double* a = m.g + (m.base[j] + tj);
  const int32_t bas = std::max(tj, r1), haut = std::min(j - 1, r2);
  if (bas == tj && j <= r2) {
    // The whole column: both sums from each term loaded once.
    double* yv[V];
    const double* xv[V];
    double c[V];
    for (int v = 0; v < V; ++v) yv[v] = y[v] + (tj - 1), xv[v] = x[v] + (tj - 1), c[v] = x[v][j - 1];
    const int64_t n = j - tj;
    Voies somme[V];
    for (int v = 0; v < V; ++v) somme[v] = Voies{};
    int64_t i = 0;
    for (; i + 8 <= n; i += 8) {
      const Voies va = *reinterpret_cast<const Voies*>(a + i);
      for (int v = 0; v < V; ++v) {
        *reinterpret_cast<Voies*>(yv[v] + i) += va * c[v];
        somme[v] += va * *reinterpret_cast<const Voies*>(xv[v] + i);
      }
    }
    for (int v = 0; v < V; ++v) {
      double l[8];
      for (int k = 0; k < 8; ++k) l[k] = somme[v][k];
      for (int64_t t = i; t < n; ++t) {
        yv[v][t] += a[t] * c[v];
        l[0] += a[t] * xv[v][t];
      }
      y[v][j - 1] += ((l[0] + l[4]) + (l[1] + l[5])) + ((l[2] + l[6]) + (l[3] + l[7]));
    }
    return;
  }
  if (bas <= haut) {
    double* yv[V];
    double c[V];
    for (int v = 0; v < V; ++v) yv[v] = y[v] + (bas - 1), c[v] = x[v][j - 1];
    Multiples<V, false>(yv, a + (bas - tj), c, haut - bas + 1);
  }
  if (j <= r2) {
    const double* b[V];
    for (int v = 0; v < V; ++v) b[v] = x[v] + (tj - 1);
    double s[V];
    Produits_scalaires<V>(a, b, j - tj, s);
    for (int v = 0; v < V; ++v) y[v][j - 1] += s[v];
  }
}

// The whole-run steps on any number of vectors, by panels of columns that
// stay in the cache while every group of a kernel's vectors goes through
// them, column after column (each group's rows of the vectors at hand).
constexpr int64_t termes_panneau = 16384;

#define KELM_PAR_NOYAUX(appel)                           \
  for (int v = 0; v < nombre; v += vecteurs_par_noyau) { \
    switch (std::min(vecteurs_par_noyau, nombre - v)) {  \
      case 1: appel(1); break;                           \
      case 2: appel(2); break;                           \
      case 3: appel(3); break;                           \
      default: appel(4); break;                          \
    }                                                    \
  }

// The panel's other end from column j towards c (either way).
inline int32_t Fin_panneau(const TColonnes& m, int32_t j, int32_t c) {
  const int32_t pas = j <= c ? 1 : -1;
  int64_t termes = j - m.top[j];
  while (j != c && termes + (j + pas - m.top[j + pas]) <= termes_panneau) {
    j += pas;
    termes += j - m.top[j];
  }
  return j;
}

KELM_VERSIONS_LARGES
void Descente_vecteurs(const TColonnes& m, int32_t c1, int32_t c2, int nombre, double* const* x) {
#define KELM_APPEL(V) \
  for (int32_t j = p1; j <= p2; ++j) Colonne_descente<V>(m, j, x + v)
  for (int32_t p1 = c1, p2; p1 <= c2; p1 = p2 + 1) {
    p2 = Fin_panneau(m, p1, c2);
    KELM_PAR_NOYAUX(KELM_APPEL)
  }
#undef KELM_APPEL
}

KELM_VERSIONS_LARGES
void Remontee_vecteurs(const TColonnes& m, int32_t c1, int32_t c2, int nombre, double* const* x) {
#define KELM_APPEL(V) \
  for (int32_t j = p2; j >= p1; --j) Colonne_remontee<V>(m, j, x + v)
  for (int32_t p2 = c2, p1; p2 >= c1; p2 = p1 - 1) {
    p1 = Fin_panneau(m, p2, c1);
    KELM_PAR_NOYAUX(KELM_APPEL)
  }
#undef KELM_APPEL
}

// Rows r1..r2 of y += A x for the columns c1..c2: each row takes its own
// column's product first, then the later columns' terms in increasing
// column order, as in one pass over the whole matrix.
KELM_VERSIONS_LARGES
void Produit_vecteurs(const TColonnes& m, int32_t c1, int32_t c2, int32_t r1, int32_t r2, int nombre,
                      const double* const* x, double* const* y) {
#define KELM_APPEL(V)                \
  for (int32_t j = p1; j <= p2; ++j) \
    if (m.top[j] <= r2) Colonne_produit<V>(m, j, r1, r2, x + v, y + v)
  for (int32_t p1 = std::max(c1, r1), p2; p1 <= c2; p1 = p2 + 1) {
    p2 = Fin_panneau(m, p1, c2);
    KELM_PAR_NOYAUX(KELM_APPEL)
  }
#undef KELM_APPEL
}
#undef KELM_PAR_NOYAUX

// The slots a solution's threads share. The runs of the forward pass, then
// the same runs backwards, are its steps 0 .. 2n - 1, step s going to slot
// s mod R. Whoever reaches a free slot helps read its run, each consumer
// takes every step once, and the last one done frees the slot for the step
// R later: a thread waits only for a run not yet read or a slot still in
// use, never for the others to meet.
class TAnneau_tranches {
 public:
  // The first slot is premier, the others of termes terms each.
  TAnneau_tranches(TFichier_blocs& f, const TBlocs& l, const std::vector<TTranche_blocs>& t, int cases_voulues,
                   int64_t termes, double* premier)
      : fichier(f), liste(l), tranches(t), cases(static_cast<std::size_t>(cases_voulues)) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      if (i == 0) {
        cases[i].tampon = premier;
      } else {
        if (!cases[i].propre.Allouer(termes)) throw std::bad_alloc();
        cases[i].tampon = cases[i].propre.data();
      }
      cases[i].libre.Changer(static_cast<int32_t>(i) + 1);
      cases[i].prise.store(Marque(static_cast<int32_t>(i), 0));
    }
  }
  int Etapes() const { return 2 * static_cast<int>(tranches.size()); }
  const TTranche_blocs& Tranche(int s) const {
    const int n = static_cast<int>(tranches.size());
    return tranches[static_cast<std::size_t>(s < n ? s : 2 * n - 1 - s)];
  }
  bool Echec() const { return echec; }

  // Step s on one thread: its share of the reading, then with consommer
  // calcul(buffer) and the slot freed by the last of consommateurs. False
  // once a read failed.
  template <class Calcul>
  bool Etape(int s, bool consommer, int consommateurs, Calcul&& calcul) {
    TCase& c = cases[static_cast<std::size_t>(s) % cases.size()];
    const TTranche_blocs& t = Tranche(s);
    c.libre.Attendre([s](int32_t v) { return v > s; });
    if (fini) return false;
    const int32_t blocs = t.dernier_bloc - t.premier_bloc + 1;
    // A block is claimed with the step's mark: a thread late from an
    // earlier turn of the slot claims nothing.
    for (int64_t p = c.prise.load(); Etape_de(p) == s && Bloc_de(p) < blocs;) {
      if (!c.prise.compare_exchange_weak(p, p + 1)) continue;
      const int b = t.premier_bloc + Bloc_de(p);
      if (!fichier.Lire(b, c.tampon + (liste.Bloc(b)->decalage - t.decalage))) Tout_arreter();
      if (c.lus.fetch_add(1) + 1 == blocs) {
        c.restants.store(consommateurs);
        c.lue.Augmenter(s + 1);
      }
      p = c.prise.load();
    }
    if (!consommer) return !fini;
    c.lue.Attendre([s](int32_t v) { return v > s; });
    if (fini) return false;
    calcul(t, c.tampon);
    if (c.restants.fetch_sub(1) == 1) {
      const int32_t suivante = s + static_cast<int32_t>(cases.size());
      c.lus.store(0);
      c.prise.store(Marque(suivante, 0));
      c.libre.Augmenter(suivante + 1);
    }
    return true;
  }

 private:
  struct alignas(64) TCase {
    TSignal_fils libre;  // the step it may hold, plus 1
    TSignal_fils lue;  // the step read into it, plus 1
    std::atomic<int64_t> prise{0};  // the step it is read for, and the next block to read
    std::atomic<int32_t> lus{0}, restants{0};
    double* tampon = nullptr;
    TTampon_termes propre;  // its buffer, unless lent
  };
  static int64_t Marque(int32_t etape, int32_t bloc) { return (static_cast<int64_t>(etape) << 32) | bloc; }
  static int32_t Etape_de(int64_t p) { return static_cast<int32_t>(p >> 32); }
  static int32_t Bloc_de(int64_t p) { return static_cast<int32_t>(p & 0xFFFFFFFF); }
  void Tout_arreter() {
    echec = true;
    fini = true;
    for (auto& c : cases) {
      c.libre.Augmenter(INT32_MAX);
      c.lue.Augmenter(INT32_MAX);
    }
  }

  TFichier_blocs& fichier;
  const TBlocs& liste;
  const std::vector<TTranche_blocs>& tranches;
  std::vector<TCase> cases;
  std::atomic<bool> echec{false}, fini{false};
};

// Rows premiere_ligne..c2 of the product by columns c1..c2 cut into parts
// parts of about the same work: part k is rows bornes[k] to bornes[k + 1] - 1.
std::vector<int32_t> Parts_des_lignes(const int32_t* top, int32_t premiere_ligne, int32_t c1, int32_t c2, int parts) {
  const std::size_t lignes = static_cast<std::size_t>(c2 - premiere_ligne + 1);
  // Terms each row takes: one per later column holding it, and its own
  // column's product.
  std::vector<int64_t> travail(lignes + 1, 0);
  for (int32_t j = c1; j <= c2; ++j) {
    travail[static_cast<std::size_t>(top[j] - premiere_ligne)] += 1;
    travail[static_cast<std::size_t>(j - premiere_ligne)] += j - top[j] - 1;
    travail[static_cast<std::size_t>(j - premiere_ligne) + 1] -= j - top[j];
  }
  int64_t total = 0, courant = 0;
  for (std::size_t r = 0; r < lignes; ++r) total += (courant += travail[r]);
  std::vector<int32_t> bornes{premiere_ligne};
  int64_t cumul = 0;
  courant = 0;
  for (std::size_t r = 0; r < lignes && static_cast<int>(bornes.size()) < parts; ++r) {
    cumul += (courant += travail[r]);
    while (static_cast<int>(bornes.size()) < parts && cumul * parts >= total * static_cast<int64_t>(bornes.size()))
      bornes.push_back(premiere_ligne + static_cast<int32_t>(r) + 1);
  }
  while (static_cast<int>(bornes.size()) <= parts) bornes.push_back(c2 + 1);
  return bornes;
}

// Threads worth starting for a pass over termes terms with nombre vectors.
int Fils_utiles(const TSolveur_calcul& s, int64_t termes, int nombre) {
  const int64_t utiles = std::max<int64_t>(1, termes * nombre / std::max<int64_t>(1, s.termes_par_fil));
  return static_cast<int>(std::min<int64_t>(Nombre_fils_calcul(), utiles));
}

}  // namespace

#if !defined(__clang__)
#pragma GCC pop_options
#endif

void TMatrice_globale::Resoudre(double* x) {
  double* membres[1] = {x};
  Resoudre_plusieurs_membres(1, membres);
}

void TMatrice_globale::Resoudre_plusieurs_membres(int nombre, double* const* x) {
  if (N1 == 0 || nombre <= 0) return;
  if (!Ouvrir()) return;
  Lire_vecteur();
  if (proprietaire.erreur) {
    Fermer();
    return;
  }
  const int nb1 = proprietaire.blocs->blocs_premier_groupe;
  const TBlocs& liste = *proprietaire.blocs;
  const std::vector<int32_t> top = proprietaire.Premiers_blocs();
  const int fils_voulus = Fils_utiles(proprietaire, liste.Bloc(nb1)->decalage + liste.Bloc(nb1)->nombre_termes, nombre);
  // The slots together hold two of the factorisation's least runs, or two
  // blocks when they are larger (a block may hold no term at all); the
  // first is the block buffer.
  const int64_t capacite = std::max<int64_t>(1, proprietaire.capacite_bloc);
  const int64_t budget = 2 * std::max(proprietaire.tranche_minimale, capacite);
  int cases = static_cast<int>(std::clamp<int64_t>(std::min<int64_t>(fils_voulus / 2 + 1, budget / capacite), 2, 64));
  // Threads beyond the consumers only read ahead, worth it when several
  // slots can be read at once; one thread reads block by block.
  int fils_lances = fils_voulus;
  if (cases < 3) {
    const int taille = (nombre + fils_voulus - 1) / fils_voulus;
    fils_lances = (nombre + taille - 1) / taille;
  }
  if (fils_lances == 1) cases = 1;
  std::vector<TTranche_blocs> tranches;
  std::vector<int64_t> base;
  std::unique_ptr<TAnneau_tranches> anneau;
  try {
    tranches = Tranches_de_blocs(liste, nb1, cases == 1 ? capacite : std::max(capacite, budget / cases));
    int64_t plus_grande = 0;
    base.assign(top.size(), 0);
    for (const auto& t : tranches) {
      plus_grande = std::max(plus_grande, t.nombre_termes);
      for (int32_t j = t.premiere_colonne; j <= t.derniere_colonne; ++j)
        base[static_cast<std::size_t>(j)] = proprietaire.adresses[static_cast<std::size_t>(j) + 1] - j - t.decalage - 1;
    }
    if (plus_grande > static_cast<int64_t>(bloc.size())) bloc.resize(static_cast<std::size_t>(plus_grande));
    cases = std::min<int>(cases, static_cast<int>(tranches.size()));
    anneau = std::make_unique<TAnneau_tranches>(*fichier, liste, tranches, cases, plus_grande, bloc.data());
  } catch (const std::bad_alloc&) {
    proprietaire.Memoire_insuffisante();
    Fermer();
    return;
  }
  const double* d = vecteur.data();
  Executer_en_parallele(fils_lances, [&](int fil, int fils) {
    // Each consumer keeps the same vectors through every step; the other
    // threads help read.
    const int taille = (nombre + fils - 1) / fils;
    const int consommateurs = (nombre + taille - 1) / taille;
    const int premier = std::min(nombre, fil * taille), compte = std::min(nombre, premier + taille) - premier;
    double* const* xs = x + premier;
    const int etapes = anneau->Etapes(), n = etapes / 2;
    for (int s = 0; s < etapes; ++s) {
      const bool bon = anneau->Etape(s, compte > 0, consommateurs, [&](const TTranche_blocs& t, const double* g) {
        const TColonnes m{g, top.data(), base.data()};
        if (s < n) Descente_vecteurs(m, t.premiere_colonne, t.derniere_colonne, compte, xs);
        else Remontee_vecteurs(m, t.premiere_colonne, t.derniere_colonne, compte, xs);
      });
      if (!bon) return;
      if (s == n - 1)
        for (int v = 0; v < compte; ++v)
          for (int32_t i = 0; i < N1; ++i) xs[v][i] /= d[i];
    }
  });
  if (anneau->Echec()) Erreur_fichier();
  Fermer();
}

void TMatrice_globale::Resoudre_cas(double* x) {
  Resoudre(x);
  if (N2 > 0) {
    std::vector<double> u(static_cast<std::size_t>(proprietaire.n), 0.0);
    proprietaire.Lire_vecteur_temporaire(28, 0, u.data());
    for (int32_t i = N1; i < N1 + N2; ++i) x[i] = u[i];
  }
}

void TMatrice_globale::Produit_partiel(int b1, int b2, const double* x, double* y) {
  const double* xs[1] = {x};
  double* ys[1] = {y};
  Produit_blocs(b1, b2, 1, xs, ys);
}

void TMatrice_globale::Produit_blocs(int b1, int b2, int nombre, const double* const* x, double* const* y) {
  const TBlocs* liste = proprietaire.blocs.get();
  if (liste == nullptr || b1 < 1 || b2 > liste->Nombre() || b1 > b2 || nombre <= 0) return;
  if (!Ouvrir()) return;
  Lire_vecteur();
  const int32_t c1 = liste->Bloc(b1)->premiere_colonne, c2 = liste->Bloc(b2)->derniere_colonne;
  for (int v = 0; v < nombre; ++v)
    for (int32_t i = c1; i <= c2; ++i) y[v][i - 1] = vecteur[i - 1] * x[v][i - 1];
  // Zero terms would only add zeros to each sum.
  if (!plein || hors_diagonale_nulle) {
    Fermer();
    return;
  }
  const std::vector<int32_t> top = proprietaire.Premiers_blocs();
  const std::vector<int64_t> base = proprietaire.Blocs_des_colonnes();
  int32_t premiere_ligne = c1;
  for (int32_t j = c1; j <= c2; ++j) premiere_ligne = std::min(premiere_ligne, top[j]);
  const int fils_voulus = Fils_utiles(
      proprietaire, liste->Bloc(b2)->decalage + liste->Bloc(b2)->nombre_termes - liste->Bloc(b1)->decalage, nombre);
  // Each thread owns rows, and reads for them the blocks of the columns
  // holding them: no row is summed by two threads, and each sums its rows
  // in increasing column order, as one pass over the matrix does.
  std::vector<int32_t> bornes;
  // A block buffer per thread, the first the matrix's own.
  std::vector<TTampon_termes> tampons;
  try {
    bornes = Parts_des_lignes(top.data(), premiere_ligne, c1, c2, fils_voulus);
    tampons.resize(static_cast<std::size_t>(fils_voulus));
    for (std::size_t f = 1; f < tampons.size(); ++f)
      if (!tampons[f].Allouer(proprietaire.capacite_bloc)) throw std::bad_alloc();
  } catch (const std::bad_alloc&) {
    proprietaire.Memoire_insuffisante();
    Fermer();
    return;
  }
  std::atomic<bool> echec{false};
  Executer_en_parallele(fils_voulus, [&](int fil, int fils) {
    double* g = fil == 0 ? bloc.data() : tampons[static_cast<std::size_t>(fil)].data();
    const TColonnes m{g, top.data(), base.data()};
    // With fewer threads than parts, several parts each, in turn.
    for (int k = fil; k < fils_voulus && !echec; k += fils) {
      const int32_t r1 = bornes[static_cast<std::size_t>(k)], r2 = bornes[static_cast<std::size_t>(k) + 1] - 1;
      if (r1 > r2) continue;
      int32_t fin = std::max(c1, r1);  // the last column holding one of the rows
      for (int32_t j = fin; j <= c2; ++j)
        if (top[j] <= r2) fin = j;
      for (int b = b1; b <= b2 && !echec; ++b) {
        const TBloc& B = *liste->Bloc(b);
        const int32_t j1 = std::max({B.premiere_colonne, r1, c1}), j2 = std::min(B.derniere_colonne, fin);
        if (j1 > j2) continue;
        if (!fichier->Lire(b, g)) {
          echec = true;
          break;
        }
        Produit_vecteurs(m, j1, j2, r1, r2, nombre, x, y);
      }
    }
  });
  if (echec) Erreur_fichier();
  Fermer();
}

void TMatrice_globale::Produit_plusieurs(int nombre, const double* const* x, double* const* y) {
  if (proprietaire.blocs == nullptr || proprietaire.blocs->blocs_premier_groupe < 1) return;
  Produit_blocs(1, proprietaire.blocs->blocs_premier_groupe, nombre, x, y);
}

void TMatrice_globale::Produit(const double* x, double* y) {
  if (proprietaire.blocs == nullptr || proprietaire.blocs->blocs_premier_groupe < 1) return;
  Produit_partiel(1, proprietaire.blocs->blocs_premier_groupe, x, y);
}

void TMatrice_globale::Second_membre_impose() {
  if (N2 <= 0 || proprietaire.blocs == nullptr) return;
  std::size_t n = static_cast<std::size_t>(proprietaire.n);
  std::vector<double> u(n, 0.0), y(n, 0.0);
  proprietaire.Lire_vecteur_temporaire(28, 0, u.data());
  Produit_partiel(proprietaire.blocs->blocs_premier_groupe + 1, proprietaire.blocs->Nombre(), u.data(), y.data());
  proprietaire.Ecrire_vecteur_temporaire(29, 0, y.data());
}

void TMatrice_globale::Reactions(double* y) {
  if (N2 <= 0) return;
  std::vector<double> p(static_cast<std::size_t>(proprietaire.n), 0.0);
  proprietaire.Lire_vecteur_temporaire(29, 0, p.data());
  for (int32_t i = 0; i < N1; ++i) y[i] -= p[i];
}

void TMatrice_globale::Resoudre_plusieurs(int nombre, double* X) {
  std::vector<double> ancien(X, X + nombre);
  std::fill(X, X + nombre, 0.0);
  for (int i = 1; i <= nombre && i <= proprietaire.n; ++i) {
    int32_t e = proprietaire.Equation(i);
    if (e > 0 && e <= nombre) X[e - 1] = ancien[i - 1];
  }
}

void TMatrice_globale::Resoudre_plusieurs_reels(int nombre, double* X) {
  std::vector<double> ancien(X, X + nombre);
  std::fill(X, X + nombre, 0.0);
  for (int i = 1; i <= nombre && i <= proprietaire.n; ++i) {
    int32_t e = proprietaire.Equation(i);
    if (e > 0 && e <= nombre) X[e - 1] += ancien[i - 1];
  }
}

void TMatrice_globale::Completer_solution(int nombre, double* X) {
  if (N2 > 0) {
    std::vector<double> u(static_cast<std::size_t>(proprietaire.n), 0.0);
    proprietaire.Lire_vecteur_temporaire(28, 0, u.data());
    for (int32_t i = N1; i < N1 + N2 && i < nombre; ++i) X[i] = u[i];
  }
  std::vector<double> ancien(X, X + nombre);
  for (int i = 1; i <= nombre && i <= proprietaire.n; ++i) {
    int32_t e = proprietaire.Equation(i);
    X[i - 1] = e > 0 && e <= nombre ? ancien[e - 1] : 0.0;
  }
}
