/*
 * Finds the eigenvalues and vectors of a dense symmetric matrix by sweeps of plane rotations that
 * shrink its off-diagonal terms, and reduces a two-matrix problem to that form. The caller fills
 * the matrices in place, calls Resoudre, then reads the results. Solving overwrites A, and in the
 * two-matrix case B becomes the factor that carries the vectors back, so both must be filled again
 * before another call.
 */
#include "numerics/jacobi.h"

#include "numerics/formats_calcul.h"
#include "numerics/journal_calcul.h"
#include "foundation/textes.h"

#include <cmath>
#include <memory>

// An order outside 1 to 58 becomes 0, which leaves the loops over the order empty.
TJacobi::TJacobi(int n_, Source_messages messages_)
    : n(n_ >= 1 && n_ <= ordre_maximal ? n_ : 0), messages(std::move(messages_)) {}

void TJacobi::Vecteur_propre(int i, double* vecteur) const {
  if (i < 1 || i > n) return;
  for (int k = 1; k <= n; ++k) vecteur[k - 1] = V[k][i];
}

void TJacobi::Rotation(int p, int q) {
  ++rotations;
  const double app = A[p][p], aqq = A[q][q], apq = A[p][q];
  // apq must not be zero: the sweeps call this only for terms above a positive threshold. t is the
  // root of smaller magnitude, keeping the angle within 45 degrees. With app = aqq = 2 and apq =
  // 1, t is 1 and the diagonal becomes 1 and 3.
  double theta = (aqq - app) / (2 * apq);
  double t;
  if (std::fabs(theta) < 1e-15) t = 1;
  else if (theta >= 0) t = 1 / (theta + std::sqrt(theta * theta + 1));
  else t = 1 / (theta - std::sqrt(theta * theta + 1));
  const double c = 1 / std::sqrt(t * t + 1), s = t * c;
  for (int k = 1; k <= n; ++k) {
    const double a = A[p][k], b = A[q][k];
    A[p][k] = A[k][p] = c * a - s * b;
    A[q][k] = A[k][q] = s * a + c * b;
  }
  // The loop above also overwrote the terms where rows p and q cross, with partial values, so they
  // are set again from the saved ones.
  A[p][p] = c * c * app - 2 * c * s * apq + s * s * aqq;
  A[q][q] = s * s * app + 2 * c * s * apq + c * c * aqq;
  A[p][q] = A[q][p] = 0;
  for (int k = 1; k <= n; ++k) {
    const double a = V[k][p], b = V[k][q];
    V[k][p] = c * a - s * b;
    V[k][q] = s * a + c * b;
  }
}

bool TJacobi::Test_valeurs(double precision) {
  if (statut.code != 0) return false;
  bool passe = true;
  for (int i = 1; i <= n; ++i) valeurs[i] = A[i][i];
  for (int i = 1; i <= n && passe; ++i) {
    const double d = std::fabs(precedentes[i] - valeurs[i]);
    passe = std::fabs(valeurs[i]) * precision > d || d < 1e-12;
  }
  // Refreshed even when the test fails, so the next sweep is compared with this one.
  for (int i = 1; i <= n; ++i) precedentes[i] = valeurs[i];
  return passe;
}

bool TJacobi::Test_hors_diagonale(double precision) const {
  if (n == 1) return true;
  const double e2 = precision * precision;
  for (int p = 1; p < n; ++p)
    for (int q = p + 1; q <= n; ++q) {
      // The squared term is weighed against its diagonal terms: 0.001 between 4 and 1 gives
      // 2.5e-7, which passes at precision 1e-3. Near a zero diagonal, the plain magnitude is
      // compared instead.
      double v = std::fabs(A[p][p]) > 1e-10 && std::fabs(A[q][q]) > 1e-10
                     ? A[p][q] * A[p][q] / std::fabs(A[p][p] * A[q][q])
                     : std::fabs(A[p][q]);
      if (!(v < e2)) return false;
    }
  return true;
}

void TJacobi::Resoudre(TStatut_jacobi& rapport, double precision) {
  rapport = statut;
  for (int i = 1; i <= n; ++i) {
    valeurs[i] = precedentes[i] = A[i][i];
    for (int k = 1; k <= n; ++k) V[i][k] = i == k ? 1.0 : 0.0;
  }
  double seuil = 1.0;
  rotations = 1;
  int balayage = 0;
  bool converge = false;
  do {
    ++balayage;
    seuil *= 1e-5;
    for (int p = 1; p < n; ++p)
      for (int q = p + 1; q <= n; ++q)
        if (std::fabs(A[p][q]) > seuil) Rotation(p, q);
    converge = Test_valeurs(precision) && Test_hors_diagonale(precision);
  } while (!converge && balayage < 20);
  if (converge) {
    for (int i = 1; i <= n; ++i) {
      double s = 0;
      for (int k = 1; k <= n; ++k) s += V[k][i] * V[k][i];
      s = std::sqrt(s);
      if (s > 0)
        for (int k = 1; k <= n; ++k) V[k][i] /= s;
    }
    statut.texte = Couper(Inserer_parametres(Message(1304), {std::to_string(balayage), std::to_string(rotations)}), 80);
  } else {
    statut.code = 1;
    statut.texte = Couper(Inserer_parametres(Message(1309), {"20"}), 80);
  }
  rapport = statut;
}

namespace {
// A work array on the heap: 27 KB each.
struct TTravail {
  TJacobi::Tableau t = {};
};
void Ecrire(TJournal_calcul* journal, const std::string& texte) {
  if (journal != nullptr) journal->Ecrire_ligne(Couper(texte, 80));
}
}  // namespace

// Factors B = U' U within the upper triangle. Rows 4 2 and 2 5 give U11 = 2, U12 = 1, U22 = 2 and
// a least pivot of 4. On failure B is left partly factored.
bool TMethode_jacobi::Cholesky(TJournal_calcul* journal, double& pivot_min) {
  for (int i = 1; i <= n; ++i) {
    for (int j = i; j <= n; ++j) {
      double s = B[i][j];
      for (int k = 1; k < i; ++k) s -= B[k][i] * B[k][j];
      B[i][j] = s;
    }
    if (i == 1 || B[i][i] < pivot_min) pivot_min = B[i][i];
    if (B[i][i] < 1e-30) {
      Ecrire(journal, Message(1313) + Reel_en_texte(B[i][i]));
      return false;
    }
    B[i][i] = std::sqrt(B[i][i]);
    for (int j = i + 1; j <= n; ++j) B[i][j] /= B[i][i];
  }
  return true;
}

void TMethode_jacobi::Inverse_facteur(Tableau& T) const {
  for (int i = 1; i <= n; ++i) {
    T[i][i] = 1 / B[i][i];
    for (int j = i + 1; j <= n; ++j) {
      double s = 0;
      for (int k = i; k < j; ++k) s += T[i][k] * B[k][j];
      T[i][j] = -s / B[j][j];
    }
  }
}

bool TMethode_jacobi::Factoriser_B(TJournal_calcul* journal) {
  double pivot_min = 0;
  return Cholesky(journal, pivot_min);
}

// Needs the factor left by Factoriser_B and replaces it, so B must be filled again before
// Resoudre, which factors it itself.
bool TMethode_jacobi::Inverser_facteur(TJournal_calcul* journal) {
  auto T = std::make_unique<TTravail>();
  Inverse_facteur(T->t);
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n; ++j) B[i][j] = T->t[i][j];
  Ecrire(journal, "");
  return true;
}

// With B = U' U, T the inverse of U and x = T y, the problem becomes T' A T y = (1 / lambda) y,
// which the one-matrix solver takes.
bool TMethode_jacobi::Resoudre(TJournal_calcul* journal, double precision) {
  Ecrire(journal, Message(1296));
  double pivot_min = 0;
  if (!Cholesky(journal, pivot_min)) {
    Ecrire(journal, "");
    return false;
  }
  Ecrire(journal, Message(1312) + Reel_en_texte(pivot_min));
  {
    auto travail_T = std::make_unique<TTravail>();
    auto travail_W = std::make_unique<TTravail>();
    Tableau& T = travail_T->t;
    Tableau& W = travail_W->t;
    Inverse_facteur(T);
    // W := A T, then A := T' W; T is upper triangular.
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        double s = 0;
        for (int k = 1; k <= j; ++k) s += A[i][k] * T[k][j];
        W[i][j] = s;
      }
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        double s = 0;
        for (int k = 1; k <= i; ++k) s += T[k][i] * W[k][j];
        A[i][j] = s;
      }
  }
  Ecrire(journal, "");
  TStatut_jacobi rapport;
  TJacobi::Resoudre(rapport, precision);
  Ecrire(journal, rapport.texte);
  if (rapport.code != 0) {
    Ecrire(journal, "");
    return false;
  }
  for (int j = 1; j <= n; ++j) {
    // Solves U x = y in place from the last row up, since row i uses the terms already solved
    // below it.
    for (int i = n; i >= 1; --i) {
      double s = V[i][j];
      for (int k = i + 1; k <= n; ++k) s -= B[i][k] * V[k][j];
      V[i][j] = s / B[i][i];
    }
    double norme = 0;
    for (int k = 1; k <= n; ++k) norme += V[k][j] * V[k][j];
    norme = std::sqrt(norme);
    if (norme > 0)
      for (int k = 1; k <= n; ++k) V[k][j] /= norme;
  }
  double borne = 0;
  for (int i = 1; i <= n; ++i) {
    valeurs[i] = 1 / valeurs[i];
    borne = std::fmax(borne, std::fabs(valeurs[i]));
  }
  borne += 1;
  bool pris[ordre_maximal + 1] = {};
  for (int k = 1; k <= n; ++k) {
    double plus_petite = borne;
    // While choix is 0 the first free index is accepted whatever its value, so rang stays a
    // permutation. Values 3, -1, 2 give rang 2, 3, 1; the values themselves do not move.
    int choix = 0;
    for (int i = 1; i <= n; ++i)
      if (!pris[i] && (choix == 0 || std::fabs(valeurs[i]) < plus_petite)) {
        plus_petite = std::fabs(valeurs[i]);
        choix = i;
      }
    pris[choix] = true;
    rang[k] = choix;
  }
  Ecrire(journal, "");
  return true;
}
