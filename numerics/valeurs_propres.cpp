// Spectral shift, subspace iteration and inverse iteration on the window's
// stiffness matrix (factorised) and second matrix (mass or geometric
// stiffness).
#include "numerics/fils_calcul.h"
#include "numerics/formats_calcul.h"
#include "numerics/jacobi.h"
#include "numerics/noyaux_profil.h"
#include "numerics/solveur_calcul.h"
#include "foundation/textes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <numbers>

namespace {

// Leaves the root to the caller, since the round-off guards below compare the squared length
// directly: 1e-60 there stands for a length of 1e-30.
double Carre_norme(const double* x, int32_t n) { return Produit_scalaire(x, x, n); }

// Circular frequency from the shifted eigenvalue: sqrt of lambda + sigma
// when positive, else that value itself.
double Omega(double lambda, double sigma) {
  // sigma is minus the shift added to K, so the sum is the eigenvalue of the unshifted problem.
  // With a shift of 0.2, sigma = -1.579; a computed lambda of 11.449 gives 9.870, hence omega =
  // 3.1416 and a frequency of 0.5. A sum that is zero or negative comes back unrooted, which shows
  // its sign instead of a NaN.
  double w2 = lambda + sigma;
  return w2 > 0 ? std::sqrt(w2) : w2;
}

double Frequence(double omega) { return omega / 2 / std::numbers::pi; }

// The smallest relative change of eigenvalue lambda that round-off lets an
// iteration tell from none: a few units in the last place, times lambda over
// the lowest eigenvalue, whose inverse sets the scale of the errors of the
// projected problem and of the deflation. A precision asked for below it
// (the frequency kinds square theirs) is reached there.
double Ecart_d_arrondi(double lambda, double plus_basse) {
  // The ratio never lowers the floor, because the max below keeps it at 1 or more. 64 epsilon is
  // about 1.4e-14; an eigenvalue 81 times the lowest therefore gets about 1.15e-12. A zero
  // plus_basse counts as a ratio of 1 and avoids the division.
  const double rapport = plus_basse != 0 ? std::fabs(lambda / plus_basse) : 1;
  return 64 * std::numeric_limits<double>::epsilon() * std::max(1.0, rapport);
}

}  // namespace

// Replaces K by K + w2 M in place, so it has to run after both matrices are assembled and before K
// is factorised. The solvers must then be given the same shift in parametres.decalage, from which
// they build the sigma that takes it out of the frequencies.
void TSolveur_calcul::Decaler_spectre(double s) {
  // A shift this small leaves K as it is. The solvers still subtract its square, which is then at
  // most (2 pi 1e-6)^2, about 4e-11.
  if (std::fabs(s) <= 1e-6) return;
  if (rigidite == nullptr || seconde_matrice == nullptr || blocs == nullptr) {
    erreur = true;
    return;
  }
  // The shift is a frequency, turned into a squared circular frequency to match the eigenvalues:
  // 0.2 gives 1.2566^2 = 1.579. Squaring makes the sign of s irrelevant.
  const double w2 = (2 * std::numbers::pi * s) * (2 * std::numbers::pi * s);
  std::vector<double> k, m;
  try {
    // One pair of buffers serves all zones in turn, hence the larger of the two zone sizes.
    std::size_t taille = static_cast<std::size_t>(std::max<int64_t>(nombre_equations, capacite_bloc));
    k.assign(taille, 0.0);
    m.assign(taille, 0.0);
  } catch (const std::bad_alloc&) {
    Memoire_insuffisante();
    return;
  }
  // Zone 0 has one term per equation, the zones from 1 on are the blocks. The term count comes
  // from blocs for both matrices, so K and M must share the same profile for k[i] and m[i] to be
  // the same coefficient.
  for (int a = 0; a <= blocs->Nombre() && !erreur; ++a) {
    int64_t termes = a == 0 ? nombre_equations : blocs->Bloc(a)->nombre_termes;
    if (!rigidite->Lire_zone(a, k.data()) || !seconde_matrice->Lire_zone(a, m.data())) return;
    for (int64_t i = 0; i < termes; ++i) k[i] += w2 * m[i];
    rigidite->Ecrire_zone(a, k.data());
  }
}

namespace {

// The subspace iteration's vectors held in memory: the iterated vectors,
// the solutions and the products by the second matrix, q of n terms each.
struct TVecteurs_sous_espace {
  // Returns false when memory runs out, before any pointer is stored, and the caller then works
  // from the file. The pointers are appended and point into termes, so call it once per object and
  // never resize termes afterwards.
  bool Allouer(int q, int32_t n) {
    try {
      termes.assign(static_cast<std::size_t>(3) * q * n, 0.0);
    } catch (const std::bad_alloc&) {
      return false;
    }
    for (int i = 0; i < q; ++i) {
      // Three runs of q vectors lie end to end: with q = 4, V starts at 0, X at 4n and P at 8n.
      // The pointer arrays count from 0 while vector numbers count from 1, hence the [i - 1] in
      // the callers.
      V.push_back(termes.data() + static_cast<std::size_t>(i) * n);
      X.push_back(termes.data() + static_cast<std::size_t>(q + i) * n);
      P.push_back(termes.data() + static_cast<std::size_t>(2 * q + i) * n);
    }
    return true;
  }
  std::vector<double> termes;
  std::vector<double*> V, X, P;
};

// tache(i) for i = 1..q, each by one of fils threads.
template <class Tache>
void Pour_chaque_vecteur(int q, int fils, Tache&& tache) {
  // Vectors are dealt out in strides: 3 threads and q = 8 give 1 4 7, 2 5 8 and 3 6. This evens
  // out the triangular loops, where a low i has more products to do. tache must write only what
  // belongs to its own i.
  Executer_en_parallele(std::min(fils, q), [&](int fil, int nombre) {
    for (int i = 1 + fil; i <= q; i += nombre) tache(i);
  });
}

// Work objects of one subspace run, freed (and the iteration file erased)
// whatever way the run ends.
struct TTravail_sous_espace {
  std::unique_ptr<TMethode_jacobi> jacobi;
  std::unique_ptr<TFichier_vecteurs> iterations;
  std::vector<double> v, w;
};

}  // namespace

// Solves K x = lambda M x for the p lowest modes by iterating on q >= p vectors: solve with the
// factor of K, project both matrices on the solutions, let Jacobi solve the small problem,
// recombine. rigidite must already be factorised. The table valeurs_propres and the mode file are
// filled only once the iteration has converged; otherwise erreur is set.
void TSolveur_calcul::Sous_espace(const TParametres_valeurs_propres& parametres) {
  const int nature = parametres.nature;
  int p = parametres.nombre;
  double eps = parametres.precision;
  // The test below bears on eigenvalues, which go as the square of the frequency: 1e-5 becomes
  // 1e-10. A request of 1e-9 becomes 1e-18, beyond double precision, which is why the round-off
  // floor is applied wherever eps is used.
  if (nature == 15) eps *= eps;
  // The projected problem is solved no closer than round-off allows.
  const double eps_jacobi = std::max(eps, Ecart_d_arrondi(1, 1));
  const double deux_pi_s = 2 * std::numbers::pi * parametres.decalage;
  // From (K + w2 M) x = lambda M x follows K x = (lambda - w2) M x: adding sigma = -w2 recovers
  // the unshifted eigenvalue.
  const double sigma = -(deux_pi_s * deux_pi_s);

  sortie.Ecrire_ligne(10, Message(nature == 15 ? 828 : 1505));
  sortie.Nouvelle_ligne();
  Log(Inserer_parametres(Message(1501), {nature == 15 ? "m" : "kg"}));
  journal.Ligne_vide();
  sortie.Ecrire_texte(11, Message(1502));
  sortie.Nouvelle_ligne();
  Log(Message(1502));
  journal.Ligne_vide();

  using THorloge = std::chrono::steady_clock;
  const THorloge::time_point debut = THorloge::now();
  temps_sous_espace = TTemps_sous_espace{};
  TTemps_sous_espace& temps = temps_sous_espace;
  // Adds to the total rather than setting it, since most steps are timed once per iteration.
  auto mesurer = [](double& total, auto&& etape) {
    const THorloge::time_point t0 = THorloge::now();
    etape();
    total += std::chrono::duration<double>(THorloge::now() - t0).count();
  };
  TMatrice_globale* K = rigidite;
  TMatrice_globale* M = seconde_matrice;
  // Released ahead of the checks, so a refused request does not leave the previous run's modes in
  // place.
  if (fichier_modes != nullptr) Liberer_fichier(fichier_modes);
  if (K == nullptr || M == nullptr) {
    erreur = true;
    return;
  }
  if (p > N1) {
    Erreur(Message(1506));
    return;
  }
  // The spare vectors speed up the convergence of the p wanted ones: p = 3 gives q = 6, p = 20
  // gives 28. There cannot be more independent vectors than equations, hence the cap at N1; p <=
  // N1 was checked above, so q stays at least p.
  int q = std::min(2 * p, p + 8);
  q = std::min(q, N1);
  // K^-1 M v cannot span q directions when M acts on fewer equations than that, and the projected
  // matrix could not be factorised. Mass on a single inner bar element, for instance, touches 2
  // axial equations while 3 modes ask for q = 6.
  if (M->Verifier_diagonale() < q) {
    Erreur(Message(nature == 15 ? 1518 : 1519));
    return;
  }
  // Also protects the fixed arrays lambda and lambda_prec below, which are indexed up to q.
  if (q > TJacobi::ordre_maximal) {
    Erreur(Message(1521));
    return;
  }
  // The table holds 50 values: with few equations q may allow more modes.
  p = std::min(p, nombre_valeurs_propres);
  Log(Message(1494) + " = " + Texte_entier_calcul(q));
  journal.Ligne_vide();

  TTravail_sous_espace travail;
  auto source = [this](int numero) { return Message(numero); };
  try {
    travail.jacobi = std::make_unique<TMethode_jacobi>(q, source);
    travail.v.assign(static_cast<std::size_t>(n), 0.0);
    travail.w.assign(static_cast<std::size_t>(n), 0.0);
  } catch (const std::bad_alloc&) {
    Memoire_insuffisante();
    return;
  }
  // Slots 1 to q hold the iterated vectors, slots q + 1 to 2q the products and the vectors being
  // built. The in-memory route writes only the first half.
  travail.iterations = std::make_unique<TFichier_vecteurs>(21, 2 * q, n, prefixe_travail, &sortie);
  if (!travail.iterations->Preallouer() || !travail.iterations->Ouvrir()) {
    Erreur(Message(242));
    return;
  }
  Log(Avec_blanc_final(Message(1355)) + Texte_entier_calcul(travail.iterations->Taille() / 1024) + " Ko");
  TFichier_vecteurs* modes = Ouvrir_fichier_modes(p);
  if (modes == nullptr) return;
  Log(Avec_blanc_final(Message(1355)) + Texte_entier_calcul(modes->Taille() / 1024) + " Ko");

  TFichier_vecteurs& F = *travail.iterations;
  double* v = travail.v.data();
  double* w = travail.w.data();
  TMethode_jacobi& J = *travail.jacobi;

  // The q iterated vectors, the solutions and the products stay in memory
  // when they fit, 256 MB each at most, the file then holding only the
  // iterated vectors (the arithmetic is the same either way).
  TVecteurs_sous_espace E;
  // The limit applies to one set of q vectors, and three are allocated: with q = 16 it allows n up
  // to 2097152. Allouer is tried only if the size passes, and its failure just selects the file
  // route.
  const bool en_memoire =
      vecteurs_en_memoire && static_cast<int64_t>(q) * n * 8 <= (int64_t{256} << 20) && E.Allouer(q, n);
  // Work of the loops over the q vectors spread over the threads.
  const int fils = static_cast<int>(std::clamp<int64_t>(
      static_cast<int64_t>(N1) * q / std::max<int64_t>(1, termes_par_fil), 1, std::min(q, Nombre_fils_calcul())));

  // Orthonormal start vectors.
  journal.Ligne_vide();
  Log(Inserer_parametres(Message(1496), {Texte_entier_calcul(q)}));
  journal.Ligne_vide();
  // The random draws stay on one thread, vector after vector, so the start does not depend on the
  // thread count or on where the vectors are kept. In memory the raw vectors go to X, since V will
  // receive the orthonormal ones.
  for (int i = 1; i <= q; ++i) {
    double* u = en_memoire ? E.X[i - 1] : v;
    for (int32_t k = 0; k < N1; ++k) u[k] = sortie.Aleatoire();
    double norme = std::sqrt(Carre_norme(u, N1));
    for (int32_t k = 0; k < N1; ++k) u[k] /= norme;
    if (!en_memoire) F.Ecrire(i, u);
  }
  if (en_memoire) {
    // Matrix of the scalar products of the start vectors. The thread that owns i writes both (i,k)
    // and (k,i) for k >= i, so no entry is written by two threads.
    Pour_chaque_vecteur(q, fils, [&](int i) {
      for (int k = i; k <= q; ++k)
        J.Matrice_B()[i][k] = J.Matrice_B()[k][i] = Produit_scalaire(E.X[i - 1], E.X[k - 1], N1);
    });
  } else {
    for (int i = 1; i <= q; ++i) {
      F.Lire(i, v);
      for (int k = i; k <= q; ++k) {
        F.Lire(k, w);
        J.Matrice_B()[i][k] = J.Matrice_B()[k][i] = Produit_scalaire(v, w, N1);
      }
    }
  }
  // With B = R^T R, the columns of X R^-1 are orthonormal. B is overwritten by the inverse factor,
  // which the next loops read. Linearly dependent start vectors would make the factorisation fail.
  if (!J.Factoriser_B(&journal) || !J.Inverser_facteur(&journal)) {
    erreur = true;
    modes->Fermer();
    return;
  }
  if (en_memoire) {
    // The inverse factor is triangular, so vector i combines the start vectors 1 to i only.
    Pour_chaque_vecteur(q, fils, [&](int i) {
      for (int k = 1; k <= i; ++k) Ajouter_multiple(E.V[i - 1], E.X[k - 1], J.Matrice_B()[k][i], N1);
    });
  } else {
    // Results go to slots q + i because the start vectors 1 to i are read again for the later
    // combinations. They are copied back once all are built.
    for (int i = 1; i <= q; ++i) {
      std::fill(w, w + n, 0.0);
      for (int k = 1; k <= i; ++k) {
        F.Lire(k, v);
        Ajouter_multiple(w, v, J.Matrice_B()[k][i], N1);
      }
      F.Ecrire(q + i, w);
    }
    for (int i = 1; i <= q; ++i) {
      F.Lire(q + i, v);
      F.Ecrire(i, v);
    }
  }

  double lambda_prec[TJacobi::ordre_maximal + 1] = {};
  double lambda[TJacobi::ordre_maximal + 1] = {};
  int it = 0;
  bool converge = false;
  const bool frequences = nature == 15;
  // Runs at least twice, since convergence compares two successive iterations, and at most 30
  // times.
  do {
    ++it;
    Log(Message(1250) + " " + Texte_entier_calcul(it));
    journal.Ligne_vide();
    sortie.Nouvelle_ligne();
    std::string entete(" ");
    entete += Message(1250) + " " + Texte_entier_calcul(it) + " ";
    sortie.Ecrire_texte(2, entete);

    if (en_memoire) {
      // X_i = K^-1 M v_i, all q vectors at once: one pass over the blocks of
      // M and of the factor instead of q. V holds the v_i, X the X_i and P
      // the products by M.
      Pour_chaque_vecteur(q, fils, [&](int i) {
        double* vi = E.V[i - 1];
        double norme = std::sqrt(Carre_norme(vi, N1));
        for (int32_t k = 0; k < N1; ++k) vi[k] /= norme;
        std::fill(E.P[i - 1], E.P[i - 1] + n, 0.0);
      });
      mesurer(temps.produits, [&] { M->Produit_plusieurs(q, E.V.data(), E.P.data()); });
      // The solve overwrites its right-hand side, and the products M v are still needed in P for
      // the projection.
      Pour_chaque_vecteur(q, fils, [&](int i) { std::copy(E.P[i - 1], E.P[i - 1] + n, E.X[i - 1]); });
      if (!erreur) mesurer(temps.solutions, [&] { K->Resoudre_plusieurs_membres(q, E.X.data()); });
      if (!erreur) {
        // Projected stiffness X^T K X, obtained without multiplying by K, whose storage now holds
        // the factor: K X = M V = P, so X_i.P_k is enough. It has to be formed before P is reused
        // just below.
        mesurer(temps.reduit, [&] {
          Pour_chaque_vecteur(q, fils, [&](int i) {
            for (int k = i; k <= q; ++k)
              J.Matrice_B()[i][k] = J.Matrice_B()[k][i] = Produit_scalaire(E.X[i - 1], E.P[k - 1], N1);
          });
        });
        Pour_chaque_vecteur(q, fils, [&](int i) { std::fill(E.P[i - 1], E.P[i - 1] + n, 0.0); });
        // P now receives M X, from which the projected second matrix A = X^T M X is formed.
        mesurer(temps.produits, [&] { M->Produit_plusieurs(q, E.X.data(), E.P.data()); });
        mesurer(temps.reduit, [&] {
          Pour_chaque_vecteur(q, fils, [&](int i) {
            for (int k = i; k <= q; ++k)
              J.Matrice_A()[i][k] = J.Matrice_A()[k][i] = Produit_scalaire(E.X[i - 1], E.P[k - 1], N1);
          });
          if (!J.Resoudre(&journal, eps_jacobi)) erreur = true;
        });
      }
      if (!erreur) {
        // The new v_i, each of unit length.
        std::vector<double> normes(static_cast<std::size_t>(q) + 1);
        // Column i of the Jacobi vectors gives the weights of the solutions X in the new v_i. The
        // threads only record the squared norms; a vector too short to divide by is reported
        // afterwards, from a single thread and in vector order.
        mesurer(temps.combinaisons, [&] {
          Pour_chaque_vecteur(q, fils, [&](int i) {
            double* vi = E.V[i - 1];
            std::fill(vi, vi + n, 0.0);
            for (int k = 1; k <= q; ++k) Ajouter_multiple(vi, E.X[k - 1], J.Vecteur(k, i), N1);
            normes[i] = Carre_norme(vi, N1);
            if (normes[i] > 1e-60) {
              const double s = std::sqrt(normes[i]);
              for (int32_t k = 0; k < N1; ++k) vi[k] /= s;
            }
          });
        });
        mesurer(temps.fichiers, [&] {
          for (int i = 1; i <= q && !erreur; ++i) {
            if (normes[i] <= 1e-60) {
              Erreur(Message(1511));
              break;
            }
            // Written even when the vectors live in memory, because the modes are read back from
            // this file at the end by both routes.
            F.Ecrire(i, E.V[i - 1]);
          }
        });
      }
    } else {
      // X_i = K^-1 M v_i, the products kept as vectors q + i.
      for (int i = 1; i <= q && !erreur; ++i) {
        F.Lire(i, v);
        double norme = std::sqrt(Carre_norme(v, N1));
        for (int32_t k = 0; k < N1; ++k) v[k] /= norme;
        std::fill(w, w + n, 0.0);
        M->Produit(v, w);
        // The product is saved before the solve turns w into the solution. Slot i can then be
        // overwritten, as the old v_i has served its last use.
        F.Ecrire(q + i, w);
        K->Resoudre(w);
        F.Ecrire(i, w);
      }
      if (!erreur) {
        for (int i = 1; i <= q; ++i) {
          F.Lire(i, v);
          for (int k = i; k <= q; ++k) {
            F.Lire(q + k, w);
            J.Matrice_B()[i][k] = J.Matrice_B()[k][i] = Produit_scalaire(v, w, N1);
          }
        }
        // The projected stiffness is complete, so slots q + i can be reused for M X_i.
        for (int i = 1; i <= q; ++i) {
          F.Lire(i, v);
          std::fill(w, w + n, 0.0);
          M->Produit(v, w);
          F.Ecrire(q + i, w);
        }
        for (int i = 1; i <= q; ++i) {
          F.Lire(i, v);
          for (int k = i; k <= q; ++k) {
            F.Lire(q + k, w);
            J.Matrice_A()[i][k] = J.Matrice_A()[k][i] = Produit_scalaire(v, w, N1);
          }
        }
        if (!J.Resoudre(&journal, eps_jacobi)) erreur = true;
      }
      if (!erreur) {
        // Each new vector needs all q solutions, so none may be overwritten yet: the combinations
        // go to slots q + i and return to slots 1 to q once normalised.
        for (int i = 1; i <= q; ++i) {
          std::fill(w, w + n, 0.0);
          for (int k = 1; k <= q; ++k) {
            F.Lire(k, v);
            Ajouter_multiple(w, v, J.Vecteur(k, i), N1);
          }
          F.Ecrire(q + i, w);
        }
        for (int i = 1; i <= q && !erreur; ++i) {
          F.Lire(q + i, v);
          double s = Carre_norme(v, N1);
          if (s <= 1e-60) {
            Erreur(Message(1511));
            break;
          }
          s = std::sqrt(s);
          for (int32_t k = 0; k < N1; ++k) v[k] /= s;
          F.Ecrire(i, v);
        }
      }
    }
    if (!erreur) {
      for (int i = 1; i <= q; ++i) lambda[i] = J.Valeur_propre(i);
      double ecart = 0;
      if (it > 1) {
        converge = true;
        // Only the p wanted modes decide; the spare vectors may still be moving. A NaN change
        // fails the comparison and so prevents convergence, although fmax leaves it out of the
        // displayed ecart.
        for (int i = 1; i <= p; ++i) {
          int r = J.Rang(i);
          const double e = std::fabs(lambda_prec[r] - lambda[r]) / std::fabs(lambda[r]);
          ecart = std::fmax(ecart, e);
          converge = converge && e < std::max(eps, Ecart_d_arrondi(lambda[r], lambda[J.Rang(1)]));
        }
      }
      sortie.Nouvelle_ligne();
      if (frequences) {
        sortie.Ecrire_texte(3, Message(1488));
        sortie.Ecrire_texte(16, Message(1489));
        Log(Message(1497));
      } else {
        sortie.Ecrire_texte(3, Message(1498));
        Log(Message(1499));
      }
      sortie.Nouvelle_ligne();
      journal.Ligne_vide();
      for (int i = 1; i <= p; ++i) {
        int r = J.Rang(i);
        if (frequences) {
          double omega = Omega(lambda[r], sigma);
          sortie.Ecrire_texte(10, Format_reel(13, 2, omega));
          sortie.Ecrire_texte(24, Format_reel(13, 2, Frequence(omega)));
          Log(Texte_entier_calcul(i, 3) + Format_reel(13, 4, omega) + Format_reel(13, 4, Frequence(omega)));
        } else {
          // In buckling, a load that destabilises gives a negative lambda with this second matrix,
          // so the load factor is its opposite: -9.87 is shown as 9.87.
          double mu = -lambda[r];
          sortie.Ecrire_texte(14, Format_reel(13, 2, mu));
          Log(Texte_entier_calcul(i, 3) + Format_reel(13, 4, mu));
        }
        sortie.Nouvelle_ligne();
      }
      journal.Ligne_vide();
      if (it > 1) {
        Log(Message(1254) + " = " + Reel_en_texte(ecart));
        journal.Ligne_vide();
        sortie.Ecrire_texte(2, Message(1254) + " = " + Format_reel(10, -1, ecart));
        sortie.Nouvelle_ligne();
      }
      for (int i = 1; i <= TJacobi::ordre_maximal; ++i) lambda_prec[i] = lambda[i];
    }
  } while (it < 30 && !converge && !erreur);

  if (!converge && !erreur) Erreur(Inserer_parametres(Message(1253), {"30"}));
  if (!erreur) {
    mesurer(temps.fichiers, [&] {
      for (int i = 1; i <= p; ++i) {
        // Jacobi leaves the eigenvalues unsorted. Rang(i) is the position of the i-th mode, so the
        // file and the table come out in rank order.
        int r = J.Rang(i);
        F.Lire(r, v);
        // The equations beyond N1 take no part in the iteration and are zero in a mode.
        for (int32_t k = N1; k < n; ++k) v[k] = 0;
        modes->Ecrire(i, v);
        valeurs_propres[i] = frequences ? Frequence(Omega(lambda[r], sigma)) : -lambda[r];
      }
    });
    Log(Inserer_parametres(Message(1500), {Texte_entier_calcul(it)}));
    journal.Ligne_vide();
  }
  mesurer(temps.fichiers, [&] { modes->Fermer(); });
  temps.iterations = it;
  temps.total = std::chrono::duration<double>(THorloge::now() - debut).count();
}

// Finds the modes one at a time, from the smallest |lambda| up, by repeated solves with the
// factorised K, removing the modes already found at each pass. At the top of each pass z is the
// current vector with z.Mz = 1 and y = M z; x is the work vector. valeurs_propres fills as the
// modes converge, so check erreur before reading it.
void TSolveur_calcul::Iteration_inverse(TMatrice_globale* K, TMatrice_globale* M,
                                        const TParametres_valeurs_propres& parametres) {
  const int nature = parametres.nature;
  double eps = parametres.precision;
  const double deux_pi_s = 2 * std::numbers::pi * parametres.decalage;
  const double sigma = -(deux_pi_s * deux_pi_s);
  if (K == nullptr || M == nullptr) {
    erreur = true;
    return;
  }
  // A request for too many modes is cut down here, where the subspace iteration refuses one above
  // N1.
  const int p = std::max(0, std::min({parametres.nombre, N1, nombre_valeurs_propres}));
  std::vector<double> vx, vy, vz;
  try {
    vx.assign(static_cast<std::size_t>(n), 0.0);
    vy.assign(static_cast<std::size_t>(n), 0.0);
    vz.assign(static_cast<std::size_t>(n), 0.0);
  } catch (const std::bad_alloc&) {
    Memoire_insuffisante();
    return;
  }
  double *x = vx.data(), *y = vy.data(), *z = vz.data();
  TFichier_vecteurs* modes = Ouvrir_fichier_modes(p);
  if (modes == nullptr) return;
  // Gives the scale against which the M-norm left after deflation is judged.
  const double Dm = M->Plus_grande_diagonale();
  double plus_basse = 0;  // the first mode's eigenvalue

  const bool frequences = nature == 15 || nature == 17;
  if (frequences) {
    sortie.Ecrire_ligne(10, Message(828));
    sortie.Ecrire_ligne(11, Message(1491));
    eps *= eps;
  } else {
    sortie.Ecrire_texte(11, Message(1491));
  }
  sortie.Nouvelle_ligne();
  sortie.Nouvelle_ligne();
  Log(Message(1491));
  journal.Ligne_vide();
  sortie.Ecrire_texte(2, Message(829));
  sortie.Ecrire_texte(10, Message(1487));
  if (frequences) {
    sortie.Ecrire_texte(25, Message(1488));
    sortie.Ecrire_texte(38, Message(1489));
  } else {
    sortie.Ecrire_texte(25, Message(1492));
  }
  sortie.Nouvelle_ligne();
  Log(Message(frequences ? 1490 : 1493));
  journal.Ligne_vide();

  for (int m = 1; m <= p && !erreur; ++m) {
    sortie.Ecrire_texte(3, Texte_entier_calcul(m));
    // M-normalised random start; x.Mx <= 0 leaves no norm to take.
    std::fill(x, x + n, 0.0);
    for (int32_t i = 0; i < N1; ++i) x[i] = sortie.Aleatoire();
    double xx = Carre_norme(x, N1);
    for (int32_t i = 0; i < N1; ++i) x[i] /= xx;
    std::fill(y, y + n, 0.0);
    M->Produit(x, y);
    double xy = Produit_scalaire(x, y, N1);
    // Written as a negation so that a NaN is refused too.
    if (!(xy > 0)) {
      Erreur(Message(1507));
      break;
    }
    // Dividing by t gives z.Mz = 1 whatever length x had, and dividing y by the same t keeps y = M
    // z without another product.
    double t = std::sqrt(xy);
    std::fill(z, z + n, 0.0);
    for (int32_t i = 0; i < N1; ++i) {
      z[i] = x[i] / t;
      y[i] /= t;
    }

    Log(Texte_entier_calcul(m, 3));
    int it = 0;
    // With prec = 0 the first relative change is exactly 1, so a mode needs at least two
    // iterations for any precision below 1.
    double prec = 0, lambda = 0, rel = 0;
    bool atteint = false;
    do {
      ++it;
      sortie.Ecrire_texte(15, Texte_entier_calcul(it));
      if (m > 1) {
        // y = M z, so x.y is the M-product of z with mode k, and subtracting c times the mode
        // leaves z M-orthogonal to it. This relies on the filed modes having unit M-norm. It is
        // repeated at each iteration because round-off brings back the lower modes, which the
        // solve amplifies most.
        for (int k = 1; k < m; ++k) {
          modes->Lire(k, x);
          double c = Produit_scalaire(x, y, N1);
          Retrancher_multiple(z, x, c, N1);
        }
        // z has changed, so y = M z must be formed again before it serves as right-hand side.
        std::fill(y, y + n, 0.0);
        M->Produit(z, y);
        double a = Produit_scalaire(z, y, N1);
        double b = Carre_norme(z, N1);
        // Share of M-norm left in z, relative to its length and to the largest diagonal term.
        // Below 1e-20 (1e-10 once rooted), or if negative or NaN, deflation has left nothing to
        // iterate on.
        double argument = a / (b * Dm);
        if (!(argument > 0) || std::sqrt(argument) < 1e-10) {
          Erreur(Message(1507));
          break;
        }
      }
      // The solve works in place, while y is still needed for the quotient.
      std::copy(y, y + n, x);
      K->Resoudre(x);
      if (erreur) break;
      // As K x = y, x.y equals x.Kx; with b = x.Mx the ratio a / b is the Rayleigh quotient of x.
      double a = Produit_scalaire(x, y, N1);
      std::fill(y, y + n, 0.0);
      M->Produit(x, y);
      double b = Produit_scalaire(x, y, N1);
      // Catches negative values as well as tiny ones, ahead of the division and the square root.
      if (b < 1e-30) {
        Erreur(Message(1507));
        break;
      }
      lambda = a / b;
      t = std::sqrt(b);
      // Restores z.Mz = 1 and y = M z for the next pass; the first mode, having no deflation,
      // reuses this y directly.
      for (int32_t i = 0; i < N1; ++i) {
        z[i] = x[i] / t;
        y[i] /= t;
      }
      rel = std::fabs(std::fabs(lambda) - prec) / std::fabs(lambda);
      prec = std::fabs(lambda);
      // The first mode has no lower eigenvalue to refer to and is compared with itself, a ratio of
      // 1; later ones use the first mode's.
      atteint = rel < std::max(eps, Ecart_d_arrondi(lambda, m > 1 ? plus_basse : lambda));
      if (nature == 15) {
        double omega = Omega(lambda, sigma);
        Log(Texte_entier_calcul(it, 10) + Format_reel(17, 4, omega) + Format_reel(12, 4, Frequence(omega)));
        sortie.Ecrire_texte(32, Format_reel(13, 2, omega));
        sortie.Ecrire_texte(46, Format_reel(13, 2, Frequence(omega)));
      } else {
        Log(Texte_entier_calcul(it, 10) + Format_reel(17, 4, lambda));
        sortie.Ecrire_texte(32, Format_reel(13, 3, lambda));
      }
    } while (!atteint && it < 100);
    sortie.Nouvelle_ligne();
    if (erreur) break;
    // A vector still moving after 100 iterations is no mode: two eigenvalues
    // too close to part, or a shift sitting on one. Kept, it would be written
    // as a result and every later mode deflated against it; the run fails on
    // the message the subspace iteration gives.
    if (!atteint) {
      Erreur(Inserer_parametres(Message(1253), {"100"}));
      break;
    }
    for (int32_t i = N1; i < n; ++i) z[i] = 0;
    // Filed with unit M-norm, as the deflation of the following modes requires.
    modes->Ecrire(m, z);
    if (m == 1) plus_basse = lambda;
    valeurs_propres[m] = nature == 15 ? Frequence(Omega(lambda, sigma)) : lambda;
  }
  // Has to wait until all modes are found: rescaling one earlier would falsify the coefficients c
  // of the deflation.
  if (!erreur) {
    // Unit Euclidean length, as the subspace iteration leaves its modes.
    for (int m = 1; m <= p; ++m) {
      modes->Lire(m, x);
      double norme = std::sqrt(Carre_norme(x, n));
      if (norme > 0)
        for (int32_t i = 0; i < n; ++i) x[i] /= norme;
      modes->Ecrire(m, x);
    }
  }
  modes->Fermer();
  journal.Ligne_vide();
}
