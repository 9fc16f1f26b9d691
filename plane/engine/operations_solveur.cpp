// Solver operations of the plane drivers.

#include "plane/engine/operations_solveur.h"

#include "foundation/textes.h"
#include "numerics/blocs_profil.h"
#include "numerics/matrice_profil.h"
#include "numerics/solveur_calcul.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

// Helpers the plane drivers call around the out-of-core solver, handling vectors, whole matrices
// and small element matrices. Vectors pass between dof order and equation order through
// s.Equation; in equation order the N1 free equations come first and the N2 imposed ones follow,
// with equation q at index q - 1. Whole matrices are read and written zone by zone, zone 0 being
// the diagonal and zones 1 and up the blocks. Small matrices are first appended to a scratch file,
// then added to a matrix in one pass that erases the file.
void Vers_ordre_noeuds(TSolveur_calcul& s, std::int32_t m, std::vector<double>& V) {
  m = std::min<std::int32_t>(m, static_cast<std::int32_t>(V.size()));
  // The copy is needed because entries move within V: with equations 2, 0, 1 for dofs 1 to 3, {10,
  // 20, 30} must become {20, 0, 10}, and dof 3 needs the 10 that dof 1 has already overwritten.
  const std::vector<double> ancien = V;
  for (std::int32_t i = 1; i <= m; ++i) {
    const std::int32_t e = s.Equation(i);
    V[static_cast<std::size_t>(i - 1)] =
        e > 0 && e <= static_cast<std::int32_t>(ancien.size()) ? ancien[static_cast<std::size_t>(e - 1)] : 0;
  }
}

void Vers_ordre_equations(TSolveur_calcul& s, std::int32_t m, std::vector<double>& V) {
  m = std::min<std::int32_t>(m, static_cast<std::int32_t>(V.size()));
  // W covers every equation up to s.n, so an equation numbered beyond V's length still has a place
  // to be written.
  std::vector<double> W(std::max<std::size_t>(V.size(), static_cast<std::size_t>(s.n)), 0.0);
  for (std::int32_t i = 1; i <= m; ++i) {
    const std::int32_t e = s.Equation(i);
    if (e > 0 && e <= static_cast<std::int32_t>(W.size()))
      W[static_cast<std::size_t>(e - 1)] = V[static_cast<std::size_t>(i - 1)];
  }
  // Only the first m equations return to V: an entry sent to an equation beyond m is dropped, and
  // an equation that received nothing reads 0.
  std::copy_n(W.begin(), m, V.begin());
}

void Inserer_valeurs_imposees(const TSolveur_calcul& s, std::vector<double>& U, const std::vector<double>& Vi) {
  // The index is zero-based: with N1 = 5 and N2 = 2 it covers 5 and 6, which are equations 6 and
  // 7.
  for (std::int32_t i = s.N1; i < s.N1 + s.N2; ++i)
    if (static_cast<std::size_t>(i) < U.size() && static_cast<std::size_t>(i) < Vi.size())
      U[static_cast<std::size_t>(i)] = Vi[static_cast<std::size_t>(i)];
}

bool Produit_couplage(TSolveur_calcul& s, TMatrice_globale& A, const std::vector<double>& V, std::vector<double>& W) {
  W.assign(static_cast<std::size_t>(std::max(s.n, s.nombre_equations)), 0.0);
  if (s.N2 <= 0 || s.blocs == nullptr) return true;
  std::vector<double> x = V;
  // V may be shorter than the equation count; the padding gives the product a vector as long as
  // its result.
  x.resize(W.size(), 0.0);
  A.Produit_partiel(s.blocs->blocs_premier_groupe + 1, s.blocs->Nombre(), x.data(), W.data());
  return !s.erreur;
}

bool Retrancher_couplage(TSolveur_calcul& s, TMatrice_globale& A, const std::vector<double>& V,
                         std::vector<double>& F) {
  std::vector<double> T;
  const bool bon = Produit_couplage(s, A, V, T);
  // The subtraction runs even when the product failed, so after a false return F is no longer the
  // load it was.
  for (std::int32_t i = 0; i < s.N1 && static_cast<std::size_t>(i) < F.size(); ++i)
    F[static_cast<std::size_t>(i)] -= T[static_cast<std::size_t>(i)];
  return bon;
}

namespace {

// Entries a buffer needs for zone a: one per equation for the diagonal, and for a block the larger
// of its own terms and the common block capacity. Any a other than 0 reads s.blocs, so callers
// test it for null first.
std::size_t Taille_zone(const TSolveur_calcul& s, int a) {
  if (a == 0) return static_cast<std::size_t>(std::max(s.n, s.nombre_equations));
  return static_cast<std::size_t>(std::max<std::int64_t>(s.blocs->Bloc(a)->nombre_termes, s.capacite_bloc));
}

}  // namespace

bool Combiner_matrices(TSolveur_calcul& s, TMatrice_globale& A, TMatrice_globale& B, double a, double b,
                       TMatrice_globale& C) {
  if (s.blocs == nullptr) return false;
  for (int z = 0; z <= s.blocs->Nombre(); ++z) {
    std::vector<double> x(std::max<std::size_t>(Taille_zone(s, z), 1)), y(x.size());
    if (!A.Lire_zone(z, x.data()) || !B.Lire_zone(z, y.data())) return false;
    // Both zones are in memory before C's zone is written, so C can be A or B itself: later zones
    // are still untouched when they are read.
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = a * x[i] + b * y[i];
    if (!C.Ecrire_zone(z, x.data())) return false;
  }
  return !s.erreur;
}

bool Copier_matrice(TSolveur_calcul& s, TMatrice_globale& A, TMatrice_globale& C) {
  // The same matrix serves as both operands, and 1 * x + 0 * x gives back x for finite terms.
  return Combiner_matrices(s, A, A, 1, 0, C);
}

bool Bilan_diagonale(TSolveur_calcul& s, TMatrice_globale& A, double& d_min, double& d_max, double& t_max) {
  const std::int32_t N = s.N1 + s.N2;
  t_max = 0;
  // The large start lets the first diagonal term take over; without equations the minimum is 0
  // instead.
  d_min = N > 0 ? 1e20 : 0;
  std::vector<double> d(Taille_zone(s, 0));
  if (!A.Lire_zone(0, d.data())) return false;
  for (std::int32_t q = 0; q < N; ++q) {
    const double v = std::abs(d[static_cast<std::size_t>(q)]);
    t_max = std::max(t_max, v);
    d_min = std::min(d_min, v);
  }
  // Taken before the blocks are scanned, so d_max stays a diagonal value while t_max may still
  // grow.
  d_max = t_max;
  if (A.plein && s.blocs != nullptr)
    for (int z = 1; z <= s.blocs->Nombre(); ++z) {
      std::vector<double> x(std::max<std::size_t>(Taille_zone(s, z), 1));
      if (!A.Lire_zone(z, x.data())) return false;
      for (double t : x) t_max = std::max(t_max, std::abs(t));
    }
  s.Log(s.Message(1339) + " :  min = " + Reel_en_texte(d_min) + "  max = " + Reel_en_texte(d_max));
  s.Log(s.Message(1332) + " = " + Reel_en_texte(t_max));
  return true;
}

namespace {

// 4 bytes for m, 72 for the 18 equations, 4 unused, then 128 for the 16 terms, which start at byte
// 80.
constexpr std::size_t taille_petite = 208;

}  // namespace

bool Ecrire_matrice_petite(const TMatrice_petite& p) {
  unsigned char e[taille_petite] = {};
  std::memcpy(e, &p.m, 4);
  std::memcpy(e + 4, p.equations, 72);
  std::memcpy(e + 80, p.terme, 128);
  std::ofstream f(Nom_fichier_temporaire_c(24), std::ios::binary | std::ios::app);
  f.write(reinterpret_cast<const char*>(e), taille_petite);
  return static_cast<bool>(f);
}

bool Assembler_fichier(TSolveur_calcul& s, TMatrice_globale& A) {
  const std::string nom = Nom_fichier_temporaire_c(24);
  std::vector<TMatrice_petite> liste;
  {
    // The inner scope closes the file before it is erased at the end. A missing file gives an
    // empty list, and a cut last record ends the loop unread.
    std::ifstream f(nom, std::ios::binary);
    unsigned char e[taille_petite];
    while (f.read(reinterpret_cast<char*>(e), taille_petite)) {
      TMatrice_petite p;
      std::memcpy(&p.m, e, 4);
      std::memcpy(p.equations, e + 4, 72);
      std::memcpy(p.terme, e + 80, 128);
      // A record of more dofs than it holds is not a matrix of this file.
      if (p.m >= 1 && p.m <= 4) liste.push_back(p);
    }
  }
  // Leaving here keeps the scratch file on disk.
  if (s.blocs == nullptr || !A.Ouvrir()) return false;
  A.Lire_vecteur();
  // Every block: an exchange side at an imposed node also couples it with
  // the free ones.
  for (int b = 1; b <= s.blocs->Nombre(); ++b) {
    std::vector<double> tampon(std::max<std::size_t>(Taille_zone(s, b), 1));
    bool touche = false;
    A.Effacer_bloc();
    for (const TMatrice_petite& p : liste) {
      if (!A.Element_dans_bloc(b, p.m, p.equations)) continue;
      if (!touche) {
        // The block as it stands, into the buffer the assembly adds to.
        A.Lire_zone(b, tampon.data());
        A.Effacer_bloc();
      }
      touche = true;
      TMatrice_globale::Matrice_element k = {};
      // Only the upper triangle is taken from the record; the lower one mirrors it, so k[2][0]
      // comes from terme[0][2].
      for (int r = 0; r < p.m; ++r)
        for (int c = 0; c < p.m; ++c) k[r][c] = r <= c ? p.terme[r][c] : p.terme[c][r];
      A.Assembler_element(b, p.m, p.equations, k);
    }
    if (touche) {
      std::vector<double> ajout(tampon.size());
      // The working block now holds the small matrices alone. It is written, read back and added
      // to the saved content: a term of 5 with 2 assembled ends as 7.
      A.Ecrire_bloc(b);
      A.Lire_zone(b, ajout.data());
      for (std::size_t i = 0; i < ajout.size(); ++i) ajout[i] += tampon[i];
      A.Ecrire_zone(b, ajout.data());
    }
  }
  A.Ecrire_vecteur();
  A.Fermer();
  std::remove(nom.c_str());
  return !s.erreur;
}

bool Resoudre_etudes(TSolveur_calcul& s, std::int32_t nL, std::int32_t nI, std::size_t sans_force,
                     const std::vector<std::vector<double>>& F, std::vector<std::vector<double>>& U) {
  TMatrice_globale* K = s.rigidite;
  if (K == nullptr || s.erreur || !K->Factoriser()) return false;
  K->Second_membre_impose();
  U.clear();
  for (const std::vector<double>& f : F) {
    std::vector<double> x = f;
    x.resize(static_cast<std::size_t>(s.n), 0.0);
    // sans_force is a zero-based index: with n = 10 and sans_force = 8, equations 9 and 10 are
    // cleared.
    for (std::size_t d = sans_force; d < x.size(); ++d) x[d] = 0;
    K->Resoudre_plusieurs_reels(s.n, x.data());
    K->Reactions(x.data());
    K->Resoudre_cas(x.data());
    // U then holds only the studies solved before this one.
    if (s.erreur) return false;
    for (std::int32_t q = nL + nI + 1; q <= s.n; ++q) x[static_cast<std::size_t>(q - 1)] = 0;
    U.push_back(std::move(x));
  }
  return true;
}

bool Calculer_modes(TSolveur_calcul& s, const TParametres_valeurs_propres& parametres, std::vector<double>& frequences,
                    std::int32_t methode) {
  if (s.rigidite == nullptr || s.seconde_matrice == nullptr || s.erreur) return false;
  // The shift must precede the factorisation, or the factors used by the iterations would lack it.
  s.Decaler_spectre(parametres.decalage);
  if (!s.rigidite->Factoriser()) return false;
  if (methode == 1) s.Sous_espace(parametres);
  else s.Iteration_inverse(s.rigidite, s.seconde_matrice, parametres);
  if (s.erreur) return false;
  // valeurs_propres counts from 1; a request for 80 modes returns 50 values.
  frequences.assign(s.valeurs_propres + 1, s.valeurs_propres + 1 + std::min(parametres.nombre, 50));
  return true;
}

bool Ajouter_element(TSolveur_calcul& s, const TMatrice_globale& A, std::int32_t Ne, TElement& E,
                     const std::function<void(Matrice_element&)>& matrice, TElements_assembles& elements) {
  std::int32_t eq[18] = {};
  for (std::int32_t i = 0; i < E.nombre_ddl && i < 18; ++i) eq[i] = E.ddl[i] <= Ne ? E.ddl[i] : 0;
  // An element with no equation adds nothing.
  if (!A.Element_dans_matrice(E.nombre_ddl, eq)) return true;
  Matrice_element Ke;
  // Built only now, because the element's matrix is the costly part; E.erreur is tested right
  // after, so a faulty matrix is never added.
  matrice(Ke);
  if (E.erreur != 0) {
    s.Erreur(E.texte_erreur.empty() ? Message_numero(E.erreur) : E.texte_erreur);
    return false;
  }
  // The upper triangle row by row, as the assembly reads it.
  elements.Ajouter(E.nombre_ddl, eq, Ke);
  return true;
}

void Hauteurs_element(const std::int32_t* ddl, std::int32_t nombre_ddl, std::int32_t Ne,
                      std::vector<std::int32_t>& hauteurs) {
  // m is the element's lowest counted equation. With dofs 3, 0, 7, 12 and Ne = 10 it is 3, so
  // column 7 needs height 4 and column 3 needs 0, while 0 and 12 are ignored. Heights left by
  // other elements are only raised.
  std::int32_t m = Ne + 1;
  for (std::int32_t i = 0; i < nombre_ddl; ++i)
    if (ddl[i] > 0 && ddl[i] <= Ne) m = std::min(m, ddl[i]);
  for (std::int32_t i = 0; i < nombre_ddl; ++i) {
    const std::int32_t q = ddl[i];
    if (q > 0 && q <= Ne)
      hauteurs[static_cast<std::size_t>(q - 1)] = std::max(hauteurs[static_cast<std::size_t>(q - 1)], q - m);
  }
}
