// The cross-section analysis: three scalar problems on the section's mesh
// and the properties integrated from their solutions.
#include "numerics/analyse_section.h"

#include "foundation/ligne_fichier_texte.h"
#include "numerics/formats_calcul.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "model/maillage/maillage.h"
#include "numerics/element_section.h"
#include "shell/transformation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>

// Computes torsion, warping, shear and plastic properties of a meshed section by finite elements.
// Preparer_systeme numbers the free nodes, sizes the matrix profile, then assembles and
// factorises. Each problem builds a nodal load vector, which the solve overwrites with the
// solution, and loops over the elements integrate that solution into properties. Kind 1 is
// torsion, kind 2 the shear field loaded by x, kind 3 the one loaded by y. Later steps read fields
// left by earlier ones, such as the shear centre and GJ, so the call order matters.
// TAnalyse_section wraps the calculation in a hidden window that acts as its solver.
void TResultats_section::Valeurs(double (&r)[9]) const {
  r[0] = x_centre;
  r[1] = y_centre;
  r[2] = J;
  r[3] = k_xx;
  r[4] = k_yy;
  r[5] = I_omega;
  r[6] = omega_r2;
  r[7] = module_plastique_x;
  r[8] = module_plastique_y;
}

// The whole-section rigidities take E and G from the first element, so in a mesh of several
// materials that element sets the reference. An empty mesh leaves them at zero, which is why the
// later divisions by EA, EIx, EIy, GA and GJ test for zero first.
TCalcul_section::TCalcul_section(TSolveur_calcul& solveur_, TMaillage& maillage_, double A_, double Ix, double Iy,
                                 TSymetries_section symetries_, const TMateriau* materiau_impose_)
    : solveur(solveur_), maillage(&maillage_), symetries(symetries_), materiau_impose(materiau_impose_) {
  Initialiser_resultats();
  double E = 0, G = 0;
  if (maillage->elements->nombre > 0) {
    std::unique_ptr<TElement_section> e = Element(1, nullptr);
    E = e->Module_E();
    G = e->Module_G();
  }
  E0 = E;
  G0 = G;
  A = A_;
  EA = E * A;
  EIx = E * Ix;
  EIy = E * Iy;
  GA = G * A;
  k_xx = k_yy = 1;
  // The nodes are saved before the analysis can renumber them; the destructor reads them back only
  // if this succeeded.
  noeuds_sauves = maillage->noeuds->Ecrire_fichier();
  cisaillements = std::make_unique<TCisaillements_nodaux>(Nombre_noeuds(), solveur.prefixe_travail);
}

TCalcul_section::~TCalcul_section() {
  cisaillements.reset();
  // Only a saved node file is read back: an old one would replace the mesh.
  if (noeuds_sauves) maillage->noeuds->Lire_fichier();
}

void TCalcul_section::Initialiser_resultats() {
  k_xx = k_yy = 1;
  k_xy = k_yx = 0;
  x_C = y_C = GJ = EIw = xr2 = yr2 = wr2 = 0;
}

std::int32_t TCalcul_section::Nombre_noeuds() const { return maillage->noeuds->Nombre_total(); }

// Scales an integral over the meshed part up to the whole section: 1 without symmetry, 2 with one
// plane, 4 with both. It suits only integrands that take the same value on both sides of the
// plane.
double TCalcul_section::Facteur_symetrie() const {
  return (symetries.plan_41 ? 2.0 : 1.0) * (symetries.plan_42 ? 2.0 : 1.0);
}

// Builds a new working copy of mesh element i, counted from 1. The copy keeps the raw champ
// pointer without owning it, so the caller's vector must outlive the element and must not be
// resized meanwhile. The same pointer serves as output for the torsion load and as input when a
// solved field is integrated.
std::unique_ptr<TElement_section> TCalcul_section::Element(std::int32_t i, double* champ) {
  auto e = std::make_unique<TElement_section>();
  maillage->elements->Vers_element_plan(i, *e);
  e->maillage = maillage;
  if (materiau_impose != nullptr) e->materiau = materiau_impose;
  // The table is still empty when the constructor asks for element 1, before any numbering, so
  // null is passed then.
  e->Preparer(equations.empty() ? nullptr : equations.data());
  e->champ = champ;
  return e;
}

// Fills equations, indexed by node number minus 1, where 0 means the node has no equation because
// it is fixed or unused. Numbers run from 1 without gaps. With four used nodes ranked 4, 3, 2, 1
// and node 1 fixed, node 4 gets equation 1, node 3 gets 2, node 2 gets 3 and node 1 keeps 0.
void TCalcul_section::Numeroter(std::int32_t genre) {
  const std::int32_t N = Nombre_noeuds();
  std::vector<bool> fixe(static_cast<std::size_t>(N) + 1, false);
  std::vector<bool> utilise(static_cast<std::size_t>(N) + 1, false);
  for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
    const TElement_maille* e = maillage->elements->Element(i);
    for (std::int32_t k = 0; k < e->Nombre_de_noeuds(); ++k)
      if (e->noeuds[k] >= 1 && e->noeuds[k] <= N) utilise[static_cast<std::size_t>(e->noeuds[k])] = true;
  }
  bool un_fixe = false;
  if (symetries.Existe()) {
    for (std::int32_t i = 1; i <= N; ++i) {
      const TNoeud* n = maillage->noeuds->Noeud(i);
      if (n == nullptr) continue;
      // A field that changes sign across a symmetry line must vanish on it. Torsion warping does
      // so across both lines, the x-loaded field (2) only across x = 0, and the y-loaded field (3)
      // only across y = 0. The fixed set therefore depends on the kind, and so does the matrix.
      if (((genre == 1 || genre == 3) && symetries.plan_41 && std::abs(n->y) < 1e-6) ||
          ((genre == 1 || genre == 2) && symetries.plan_42 && std::abs(n->x) < 1e-6)) {
        fixe[static_cast<std::size_t>(i)] = true;
        // Only a fixed node that an element uses counts, since fixing an isolated node would not
        // constrain the system.
        un_fixe = un_fixe || utilise[static_cast<std::size_t>(i)];
      }
    }
  }
  // With nothing held, the field is known only up to a constant and the matrix is singular. Fixing
  // the first used node removes that freedom; the level it sets is arbitrary.
  if (!un_fixe) {
    std::int32_t premier = 1;
    while (premier < N && !utilise[static_cast<std::size_t>(premier)]) ++premier;
    if (premier <= N) fixe[static_cast<std::size_t>(premier)] = true;
  }
  // This has to come before the sort below, which reads the ranks it may change.
  if (maillage->Renumeroter_si_rangs_invalides()) solveur.Log(solveur.Message(6800));
  // Free nodes in the order of their new numbers (list order when the
  // mesh was not renumbered); nodes no element uses get no equation.
  std::vector<std::int32_t> ordre(static_cast<std::size_t>(N));
  std::iota(ordre.begin(), ordre.end(), 1);
  auto rang = [&](std::int32_t i) {
    const TNoeud* n = maillage->noeuds->Noeud(i);
    return n != nullptr && n->nouveau_numero > 0 ? n->nouveau_numero : i;
  };
  // The sort is stable, so nodes of equal rank stay in list order and the numbering is
  // reproducible.
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::int32_t a, std::int32_t b) { return rang(a) < rang(b); });
  equations.assign(static_cast<std::size_t>(N), 0);
  std::int32_t libres = 0;
  for (std::int32_t i : ordre)
    if (utilise[static_cast<std::size_t>(i)] && !fixe[static_cast<std::size_t>(i)])
      equations[static_cast<std::size_t>(i - 1)] = ++libres;
  solveur.Initialiser_equations(N);
  for (std::int32_t i = 1; i <= N; ++i) solveur.Equation(i) = equations[static_cast<std::size_t>(i - 1)];
  solveur.Definir_groupes(1, libres);
}

// Finds how far each equation's column reaches above the diagonal, which sets the profile the
// solver stores. In each element the smallest equation m is the top row, and every other equation
// q needs height q - m. An element with equations 4, 9, 0 and 6 asks for 0, 5 and 2 in columns 4,
// 9 and 6; the largest demand over all the elements wins.
void TCalcul_section::Hauteurs_colonnes() {
  // At least one entry is kept, so the pointer handed over below refers to real storage even with
  // no equation.
  std::vector<std::int32_t> hauteurs(static_cast<std::size_t>(std::max(1, solveur.nombre_equations)), 0);
  for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
    const TElement_maille* e = maillage->elements->Element(i);
    std::int32_t m = 0;
    for (std::int32_t k = 0; k < e->Nombre_de_noeuds(); ++k) {
      std::int32_t q = e->noeuds[k] > 0 ? equations[static_cast<std::size_t>(e->noeuds[k] - 1)] : 0;
      if (q > 0 && (m == 0 || q < m)) m = q;
    }
    for (std::int32_t k = 0; k < e->Nombre_de_noeuds(); ++k) {
      std::int32_t q = e->noeuds[k] > 0 ? equations[static_cast<std::size_t>(e->noeuds[k] - 1)] : 0;
      if (q > 0) hauteurs[static_cast<std::size_t>(q - 1)] = std::max(hauteurs[static_cast<std::size_t>(q - 1)], q - m);
    }
  }
  solveur.Adresses_diagonales(hauteurs.data());
}

bool TCalcul_section::Preparer_systeme(std::int32_t genre) {
  // Without symmetry the same single node is fixed for all three kinds, so the matrix factorised
  // for kind 1 is reused and only the right-hand side changes. With symmetry the fixed nodes
  // differ and each kind needs its own matrix. Kind 1 must therefore be prepared first.
  if (genre != 1 && !symetries.Existe()) return !solveur.erreur;
  TSortie_calcul& sortie = solveur.Sortie();
  solveur.Liberer_objets();
  sortie.Nouvelle_ligne();
  sortie.Ecrire_ligne(10, solveur.Message(1330));
  sortie.Nouvelle_ligne();
  // The order is binding: column heights are derived from the equation numbers, and the division
  // into blocks and the assembly follow from those heights.
  Numeroter(genre);
  Hauteurs_colonnes();
  sortie.Ecrire_ligne(10, solveur.Message(1340));
  solveur.Decouper_en_blocs();
  Assembler();
  sortie.Ecrire_ligne(10, solveur.Message(1341));
  if (solveur.rigidite != nullptr && !solveur.erreur) solveur.rigidite->Factoriser();
  else solveur.erreur = true;
  return !solveur.erreur;
}

void TCalcul_section::Assembler() {
  TSortie_calcul& sortie = solveur.Sortie();
  TMatrice_globale* M = solveur.Creer_matrice(19);
  solveur.rigidite = M;
  if (M == nullptr) return;
  sortie.Ecrire_ligne(14, solveur.Message(1337));
  if (!M->Preparer()) return;
  const std::int32_t ne = maillage->elements->nombre;
  // The equation lists are gathered once, so each pass can reject an element without building its
  // working copy.
  std::vector<std::array<std::int32_t, 18>> ddl(static_cast<std::size_t>(ne));
  std::vector<int> nd(static_cast<std::size_t>(ne));
  for (std::int32_t i = 1; i <= ne; ++i) {
    const TElement_maille* e = maillage->elements->Element(i);
    auto& d = ddl[static_cast<std::size_t>(i - 1)];
    d.fill(0);
    nd[static_cast<std::size_t>(i - 1)] = e->Nombre_de_noeuds();
    for (std::int32_t k = 0; k < e->Nombre_de_noeuds(); ++k)
      d[static_cast<std::size_t>(k)] = e->noeuds[k] > 0 ? equations[static_cast<std::size_t>(e->noeuds[k] - 1)] : 0;
  }
  Matrice_element K;
  TMatrice_globale::Matrice_element matrice;
  // One pass over the elements when the whole profile fits in memory.
  const int passes = M->Passes_assemblage();
  for (int b = 1; b <= passes; ++b) {
    sortie.Ecrire_texte(7, Entier_en_texte(b, 3) + " ");
    M->Effacer_bloc();
    for (std::int32_t i = 1; i <= ne; ++i) {
      const auto& d = ddl[static_cast<std::size_t>(i - 1)];
      if (!M->Element_dans_bloc(b, nd[static_cast<std::size_t>(i - 1)], d.data())) continue;
      // The stiffness is recomputed in every pass that accepts the element instead of being
      // stored, trading time for memory.
      Element(i, nullptr)->Matrice_de_rigidite(K);
      // The copy takes the size of the destination, so the element's matrix type and the solver's
      // must keep the same layout.
      std::memcpy(matrice, K, sizeof matrice);
      M->Assembler_element(b, nd[static_cast<std::size_t>(i - 1)], d.data(), matrice);
    }
    M->Ecrire_bloc(b);
  }
  M->Terminer_assemblage();
}

void TCalcul_section::Second_membre_torsion(std::vector<double>& f) {
  f.assign(static_cast<std::size_t>(Nombre_noeuds()), 0.0);
  // The vector is passed as the element's field, and each element adds its share of the load into
  // it. It must be zeroed first, as above.
  for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) Element(i, f.data())->Second_membre_torsion();
}

// Integrates the load of a shear problem: each Gauss point adds N_j * w * det * E * facteur * c to
// node j, with c = x for kind 2 and y for kind 3.
void TCalcul_section::Second_membre_cisaillement(std::int32_t genre, std::vector<double>& f) {
  f.assign(static_cast<std::size_t>(Nombre_noeuds()), 0.0);
  const double facteur = genre == 2 ? (EIy != 0 ? GA / EIy : 0) : (EIx != 0 ? GA / EIx : 0);
  for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
    std::unique_ptr<TElement_section> e = Element(i, f.data());
    const double E = e->Module_E();
    Points_regle xi, eta, w;
    std::int32_t n = e->Regle(xi, eta, w);
    for (std::int32_t p = 0; p < n; ++p) {
      Valeurs_nodales N = {}, dx = {}, dy = {};
      e->Derivees_fonctions_de_forme(N, dx, dy, xi[p], eta[p]);
      double det = e->Determinant_jacobien(dx, dy), X = 0, Y = 0;
      e->Interpoler(X, Y, xi[p], eta[p]);
      double c = genre == 2 ? X : Y;
      for (std::int32_t j = 0; j < e->nombre_de_noeuds; ++j)
        if (e->noeuds[j] > 0) f[static_cast<std::size_t>(e->noeuds[j] - 1)] += N[j] * w[p] * det * E * facteur * c;
    }
  }
}

// Solves in place for any of the three kinds, not just torsion: u enters as the nodal load and
// leaves as the nodal solution. It relies on the factorised matrix left by Preparer_systeme.
void TCalcul_section::Resoudre_torsion(std::vector<double>& u) {
  TMatrice_globale* M = solveur.rigidite;
  const int N = static_cast<int>(u.size());
  // On failure the load is cleared so that callers do not integrate it as if it were a solution.
  if (M == nullptr || solveur.erreur) {
    std::fill(u.begin(), u.end(), 0.0);
    return;
  }
  M->Resoudre_plusieurs_reels(N, u.data());
  M->Resoudre_cas(u.data());
  M->Completer_solution(N, u.data());
  // Without symmetry the zero level came from an arbitrary fixed node, so the E-weighted mean is
  // subtracted to make the result independent of that choice. If the integral of E * u is 600 and
  // EA is 200, every nodal value drops by 3.
  if (symetries.Existe() || EA == 0) return;
  double somme = 0;
  for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
    std::unique_ptr<TElement_section> e = Element(i, u.data());
    const double E = e->Module_E();
    Valeurs_nodales v;
    e->Valeurs_nodales_champ(v);
    Points_regle xi, eta, w;
    std::int32_t n = e->Regle(xi, eta, w);
    for (std::int32_t p = 0; p < n; ++p) {
      Valeurs_nodales Nf = {}, dx = {}, dy = {};
      e->Derivees_fonctions_de_forme(Nf, dx, dy, xi[p], eta[p]);
      double det = e->Determinant_jacobien(dx, dy), s = 0;
      for (std::int32_t j = 0; j < e->nombre_de_noeuds; ++j) s += Nf[j] * v[j];
      somme += E * s * w[p] * det;
    }
  }
  const double m = somme / EA;
  for (double& x : u) x -= m;
}

// Derives the shear centre from the solved warping field, so it must run after Resoudre_torsion
// and before the warping constant is integrated.
void TCalcul_section::Centre_de_torsion(std::vector<double>& w) {
  double Sx = 0, Sy = 0;
  for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
    double sx = 0, sy = 0;
    Element(i, w.data())->Moments_gauchissement(sx, sy);
    Sx += sx;
    Sy += sy;
  }
  x_C = EIx != 0 ? -Sy / EIx : 0;
  y_C = EIy != 0 ? Sx / EIy : 0;
  // The centre lies on a symmetry line, so the coordinate across it is zero. The other one is
  // doubled because its integral covers half the section while EIx and EIy cover all of it: 12
  // becomes 24. With both planes the two blocks together leave (0, 0).
  if (symetries.plan_41) {
    y_C = 0;
    x_C *= 2;
  }
  if (symetries.plan_42) {
    x_C = 0;
    y_C *= 2;
  }
  TTransformation t;
  // The centre was found in the mesh's frame; x_C and y_C are stored after a rotation by theta and
  // a shift by x0, y0.
  t.Rotation_translation(std::cos(theta), std::sin(theta), x0, y0);
  double x = x_C, y = y_C;
  t.Appliquer(x, y, x_C, y_C);
}

// Integrates GJ, EIw and the mixed moments from the solved warping. GJ does not use the shear
// centre but EIw does, so Centre_de_torsion must come first wherever EIw is wanted.
void TCalcul_section::Constante_torsion(std::vector<double>& w) {
  GJ = EIw = xr2 = yr2 = wr2 = 0;
  // Back into the mesh's frame: the inverse of the mapping above (the
  // translation undone, then the rotation by -theta, which this kind makes
  // of the same cosine and sine).
  TTransformation t;
  t.Translation_rotation(-x0, -y0, std::cos(theta), std::sin(theta));
  double p = 0, q = 0;
  t.Appliquer(x_C, y_C, p, q);
  for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
    std::unique_ptr<TElement_section> e = Element(i, w.data());
    const double E = e->Module_E(), G = e->Module_G();
    Valeurs_nodales v;
    e->Valeurs_nodales_champ(v);
    Points_regle xi, eta, wp;
    std::int32_t n = e->Regle(xi, eta, wp);
    for (std::int32_t k = 0; k < n; ++k) {
      Valeurs_nodales Nf = {};
      e->Fonctions_de_forme(Nf, xi[k], eta[k]);
      double B[2][9], det = 0, X = 0, Y = 0;
      e->Matrice_gradient(xi[k], eta[k], B, det);
      e->Interpoler(X, Y, xi[k], eta[k]);
      double gx = 0, gy = 0, om = 0;
      for (std::int32_t j = 0; j < e->nombre_de_noeuds; ++j) {
        gx += B[0][j] * v[j];
        gy += B[1][j] * v[j];
        om += Nf[j] * v[j];
      }
      const double dA = wp[k] * det, r2 = X * X + Y * Y;
      // With no warping gradient this reduces to G * r² * dA: at x = 3, y = 4 the bracket is 3 * 3
      // + 4 * 4 = 25. The gradient terms bring in the effect of warping.
      GJ += G * dA * ((gy + X) * X - (gx - Y) * Y);
      // Moves the pole of the warping from the origin to the shear centre (p, q), so that EIw
      // refers to that centre.
      const double ws = om + p * Y - q * X;
      EIw += E * dA * ws * ws;
      xr2 += X * r2 * dA;
      yr2 += Y * r2 * dA;
      wr2 += om * r2 * dA;
    }
  }
  // Warping changes sign across a symmetry line while r² does not, so the two sides cancel over
  // the whole section and the partial integral has no meaning.
  if (symetries.Existe()) wr2 = 0;
  GJ *= Facteur_symetrie();
  EIw *= Facteur_symetrie();
}

// Turns a solved shear field into two coefficients, premier over EIy and second over EIx. These
// rigidities belong to the whole section, so the partial-mesh moments are scaled up by the
// symmetry factor.
void TCalcul_section::Coefficients_cisaillement(std::vector<double>& psi, double& premier, double& second) {
  double Sx = 0, Sy = 0;
  for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
    double sx = 0, sy = 0;
    Element(i, psi.data())->Moments_gauchissement(sx, sy);
    Sx += sx;
    Sy += sy;
  }
  premier = (EIy != 0 ? Sx / EIy : 0) * Facteur_symetrie();
  second = (EIx != 0 ? Sy / EIx : 0) * Facteur_symetrie();
}

void TCalcul_section::Noeuds_centraux(std::vector<double>& champ) {
  for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
    const TElement_maille* e = maillage->elements->Element(i);
    if (e->type_element != 13 || e->noeuds[8] <= 0) continue;
    auto v = [&](int k) { return champ[static_cast<std::size_t>(e->noeuds[k] - 1)]; };
    // QUA8 in element order: corners at 1, 3, 5, 7, mid-sides between.
    double milieux = v(1) + v(3) + v(5) + v(7), coins = v(0) + v(2) + v(4) + v(6);
    // The centre node of type 13 gets the eight-node interpolation at the element's middle, where
    // each mid-side weighs 1/2 and each corner -1/4. The weights add up to 1, so a constant field
    // is kept: eight values of 2 give 0.5 * 8 - 0.25 * 8 = 2.
    champ[static_cast<std::size_t>(e->noeuds[8] - 1)] = 0.5 * milieux - 0.25 * coins;
  }
}

// Averages at each node the stresses reported by the elements around it and stores them with the
// field value. This changes champ at the centre nodes, so integrals of the solved field are taken
// beforehand.
void TCalcul_section::Cisaillements_torsion(std::int32_t genre, std::vector<double>& champ) {
  solveur.Sortie().Ecrire_ligne(10, solveur.Message(1446));
  Noeuds_centraux(champ);
  const std::int32_t N = Nombre_noeuds();
  // Each kind owns a run of N records, numbered from 1. With 100 nodes, node 7 of kind 3 goes to
  // record 207; Ecrire_resultats_nodaux relies on the same layout.
  const std::int32_t base = (genre - 1) * N;
  std::vector<double> sx(static_cast<std::size_t>(N) + 1, 0), sy(sx.size(), 0);
  std::vector<std::int32_t> compte(sx.size(), 0);
  for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
    std::int32_t numeros[9];
    double tx[9], ty[9];
    std::int32_t n = Element(i, champ.data())->Contraintes_nodales(genre, numeros, tx, ty);
    for (std::int32_t k = 0; k < n; ++k) {
      if (numeros[k] < 1 || numeros[k] > N) continue;
      ++compte[static_cast<std::size_t>(numeros[k])];
      sx[static_cast<std::size_t>(numeros[k])] += tx[k];
      sy[static_cast<std::size_t>(numeros[k])] += ty[k];
    }
  }
  // A node no element reports keeps zero stresses.
  for (std::int32_t i = 1; i <= N; ++i) {
    const auto c = static_cast<double>(std::max(1, compte[static_cast<std::size_t>(i)]));
    cisaillements->Ecrire(base + i, champ[static_cast<std::size_t>(i - 1)], sx[static_cast<std::size_t>(i)] / c,
                          sy[static_cast<std::size_t>(i)] / c);
  }
}

// Sums area times distance to the axis that splits the section into equal areas. A 10 by 20
// rectangle meshed as one quarter gives 5 * 10² / 2 = 250 for premier, and the factor 4 makes it
// 1000, which is b * h² / 4.
void TCalcul_section::Modules_plastiques(double& premier, double& second) {
  double xp = 0, yp = 0;
  // The points of the triangles, with their areas.
  struct Point {
    double x, y, a;
  };
  std::vector<Point> points;
  for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
    std::unique_ptr<TElement_section> e = Element(i, nullptr);
    std::int32_t nombre = e->type_element == 10 ? 3 : e->type_element == 11 ? 6 : 0;
    if (nombre == 0) continue;
    Points_regle xi, eta, w;
    std::int32_t n = e->Points_integration(nombre, xi, eta, w);
    for (std::int32_t k = 0; k < n; ++k) {
      Valeurs_nodales Nf = {}, dx = {}, dy = {};
      e->Derivees_fonctions_de_forme(Nf, dx, dy, xi[k], eta[k]);
      Point p{};
      p.a = w[k] * e->Determinant_jacobien(dx, dy);
      e->Interpoler(p.x, p.y, xi[k], eta[k]);
      points.push_back(p);
    }
  }
  // With both symmetry planes the equal-area axes are the coordinate axes, so no search is needed.
  if (!(symetries.plan_41 && symetries.plan_42)) {
    double xmin = 1e10, xmax = -1e10, ymin = 1e10, ymax = -1e10;
    for (std::int32_t i = 1; i <= Nombre_noeuds(); ++i) {
      const TNoeud* n = maillage->noeuds->Noeud(i);
      if (n == nullptr) continue;
      xmin = std::min(xmin, n->x), xmax = std::max(xmax, n->x);
      ymin = std::min(ymin, n->y), ymax = std::max(ymax, n->y);
    }
    const int passes = Nombre_noeuds() < 1000 ? 4 : 6;
    // Each pass cuts the window into ten slices and keeps the one where the larger area passes
    // from above to below, narrowing it tenfold. A width of 200 is 0.02 after four passes and
    // 0.0002 after six. x and y are searched independently, and a direction with no such slice
    // keeps its bounds.
    for (int passe = 0; passe < passes; ++passe) {
      if (xmax - xmin < 1e-6 && ymax - ymin < 1e-6) break;
      double dessous_x[11] = {}, dessus_x[11] = {}, dessous_y[11] = {}, dessus_y[11] = {};
      double nx[11], ny[11];
      for (int l = 0; l <= 10; ++l) {
        nx[l] = xmin + (xmax - xmin) * 0.1 * l;
        ny[l] = ymin + (ymax - ymin) * 0.1 * l;
      }
      for (const Point& p : points)
        for (int l = 0; l <= 10; ++l) {
          (p.x <= nx[l] ? dessous_x[l] : dessus_x[l]) += p.a;
          (p.y <= ny[l] ? dessous_y[l] : dessus_y[l]) += p.a;
        }
      for (int l = 0; l < 10; ++l) {
        if (dessus_x[l] > dessous_x[l] && dessous_x[l + 1] > dessus_x[l + 1]) {
          xmin = nx[l];
          xmax = nx[l + 1];
          break;
        }
      }
      for (int l = 0; l < 10; ++l) {
        if (dessus_y[l] > dessous_y[l] && dessous_y[l + 1] > dessus_y[l + 1]) {
          ymin = ny[l];
          ymax = ny[l + 1];
          break;
        }
      }
    }
    xp = (xmin + xmax) / 2;
    yp = (ymin + ymax) / 2;
    // On a symmetric section the partial mesh lies on one side of this line, so its own balance
    // point is not the section's; the symmetry line is the true axis.
    if (symetries.plan_41) yp = 0;
    if (symetries.plan_42) xp = 0;
  }
  premier = second = 0;
  for (const Point& p : points) {
    premier += std::abs(p.y - yp) * p.a;
    second += std::abs(p.x - xp) * p.a;
  }
  premier *= Facteur_symetrie();
  second *= Facteur_symetrie();
}

void TCalcul_section::Ecrire_entete() {
  TSortie_calcul& sortie = solveur.Sortie();
  sortie.Ecrire_ligne(11, solveur.Message(86));
  sortie.Nouvelle_ligne();
  sortie.Ecrire_ligne(14, Entier_en_texte_court(maillage->noeuds->nombre) + solveur.Message(762));
  sortie.Ecrire_ligne(14, Entier_en_texte_court(maillage->elements->nombre) + solveur.Message(764));
  sortie.Nouvelle_ligne();
}

// Shared start of both runs. An empty mesh is refused before the solver starts. The kind 1 system
// is prepared even if torsion is not solved, because kinds 2 and 3 reuse it when there is no
// symmetry.
bool TCalcul_section::Prologue(bool demarrer) {
  if (maillage->elements->nombre == 0) return false;
  if (demarrer && !solveur.Demarrer("c", false)) return false;
  TSortie_calcul& sortie = solveur.Sortie();
  sortie.Ecrire_ligne(10, solveur.Message(685));
  sortie.Nouvelle_ligne();
  Ecrire_entete();
  sortie.Nouvelle_ligne();
  sortie.Ecrire_ligne(11, solveur.Message(1447));
  return Preparer_systeme(1);
}

// Runs the full chain in the order its data requires: warping, shear centre, constants about that
// centre, shear coefficients, plastic moduli. If a shear system fails, r is left untouched; an
// error seen only at the end returns false with r already filled.
bool TCalcul_section::Executer(std::int32_t, TResultats_section& r, bool demarrer) {
  if (!Prologue(demarrer)) return false;
  std::vector<double> w, psi;
  Second_membre_torsion(w);
  Resoudre_torsion(w);
  Centre_de_torsion(w);
  Constante_torsion(w);
  if (!Resoudre_cisaillements(psi, false)) return false;
  Modules_plastiques(r.module_plastique_x, r.module_plastique_y);
  r.x_centre = x_C;
  r.y_centre = y_C;
  // Dividing by the first element's moduli turns the rigidities into geometric constants; with GJ
  // = 400000 and G0 = 80000, J is 5.
  r.J = G0 != 0 ? GJ / G0 : 0;
  r.k_xx = k_xx;
  r.k_yy = k_yy;
  r.I_omega = Reel_en_simple(E0 != 0 ? EIw / E0 : 0);
  r.omega_r2 = Reel_en_simple(wr2);
  return !solveur.erreur;
}

bool TCalcul_section::Resoudre_cisaillements(std::vector<double>& psi, bool contraintes) {
  TSortie_calcul& sortie = solveur.Sortie();
  const char* axes[2] = {"Y", "Z"};
  for (std::int32_t genre = 2; genre <= 3; ++genre) {
    sortie.Nouvelle_ligne();
    sortie.Ecrire_ligne(11, Substituer(solveur.Message(1448), axes[genre - 2]));
    if (!Preparer_systeme(genre)) return false;
    Second_membre_cisaillement(genre, psi);
    Resoudre_torsion(psi);
    // Kind 2 fills the x row (k_xx, k_xy) and kind 3 the y row (k_yx, k_yy). psi can serve both
    // kinds because building the load resets it.
    if (genre == 2) Coefficients_cisaillement(psi, k_xx, k_xy);
    else Coefficients_cisaillement(psi, k_yx, k_yy);
    if (contraintes) Cisaillements_torsion(genre, psi);
  }
  // Odd integrands: the doubled half-integrals are not the whole ones.
  if (symetries.Existe()) k_xy = k_yx = 0;
  return true;
}

// Produces nodal fields and stresses for a file rather than section constants. Constante_torsion
// is still needed in the torsion part because its GJ later scales the torsion stresses.
bool TCalcul_section::Executer_torsion(std::int32_t probleme, const std::string& nom_fichier, bool demarrer) {
  if (!Prologue(demarrer)) return false;
  TSortie_calcul& sortie = solveur.Sortie();
  std::vector<double> w, psi;
  // Problem 7 skips torsion, so the first N stress records are not written;
  // Ecrire_resultats_nodaux does not read them in that case.
  if (probleme != 7) {
    Second_membre_torsion(w);
    Resoudre_torsion(w);
    Constante_torsion(w);
    Cisaillements_torsion(1, w);
  }
  const char* axes[2] = {"Y", "Z"};
  for (std::int32_t genre = 2; genre <= 3; ++genre) {
    sortie.Ecrire_ligne(11, Substituer(solveur.Message(1448), axes[genre - 2]));
    if (!Preparer_systeme(genre)) return false;
    Second_membre_cisaillement(genre, psi);
    Resoudre_torsion(psi);
    Cisaillements_torsion(genre, psi);
  }
  return Ecrire_resultats_nodaux(probleme, nom_fichier);
}

// Writes one raw record of nine doubles per node, in node order: the three fields, then the x and
// y stresses of each kind. Torsion stresses are divided by GJ and shear stresses by GA, with zero
// for a zero divisor. For problem 7 the torsion entries 0, 3 and 4 stay zero.
bool TCalcul_section::Ecrire_resultats_nodaux(std::int32_t probleme, const std::string& nom) {
  std::FILE* f = Creer_flux_exclusif(nom);
  if (f == nullptr) {
    solveur.Erreur(Inserer_chemin(solveur.Message(1356), nom, 80));
    return false;
  }
  const std::int32_t N = Nombre_noeuds();
  auto quotient = [](double a, double b) { return b != 0 ? a / b : 0.0; };
  bool ecrit = true;
  for (std::int32_t i = 1; i <= N && ecrit; ++i) {
    double r[9] = {};
    double v = 0, tx = 0, ty = 0;
    if (probleme != 7) {
      cisaillements->Lire(i, v, tx, ty);
      r[0] = v, r[3] = quotient(tx, GJ), r[4] = quotient(ty, GJ);
    }
    cisaillements->Lire(N + i, v, tx, ty);
    r[1] = v, r[5] = quotient(tx, GA), r[6] = quotient(ty, GA);
    cisaillements->Lire(2 * N + i, v, tx, ty);
    r[2] = v, r[7] = quotient(tx, GA), r[8] = quotient(ty, GA);
    ecrit = std::fwrite(r, sizeof r, 1, f) == 1;
  }
  // fclose comes first in the test so that the file is closed even after a failed write, and an
  // error while flushing also counts as a failure.
  return std::fclose(f) == 0 && ecrit;
}

// ---------------------------------------------------------------- window

TAnalyse_section::TAnalyse_section(TWindowsObject* parent_, const std::string& nom, TMaillage& maillage, double A,
                                   double Ix, double Iy, TSymetries_section symetries, const TMateriau* materiau_impose)
    : TFenetre_calcul(parent_, nom) {
  // Hidden: the section window shows the results, not the log.
  style &= ~static_cast<DWORD>(WS_VISIBLE);
  // The window hands itself over as the solver, so the calculation holds a reference to it and
  // must be destroyed before it.
  calcul = std::make_unique<TCalcul_section>(*this, maillage, A, Ix, Iy, symetries, materiau_impose);
}

// The calculation goes first, while the solver it refers to is still whole.
TAnalyse_section::~TAnalyse_section() {
  calcul.reset();
  Liberer_objets();
  // The frame calculation's files (its mesh kept for drawing) share the
  // prefix: only the analysis's own files go.
  prefixe_travail.clear();
}

// Does the destructor's cleanup early. The null calcul it leaves makes both run methods return
// false, and the destructor's own reset then has nothing to do.
void TAnalyse_section::Detruire_fenetre() {
  calcul.reset();
  Liberer_objets();
  prefixe_travail.clear();
  TFenetre_calcul::Detruire_fenetre();
}

// Starts the solver here and passes false so that Prologue does not start it again. If the start
// fails r is untouched; after a failed run it still receives the values of resultats, whose
// defaults are 1 for k_xx and k_yy and 0 for the rest.
bool TAnalyse_section::Executer(std::int32_t probleme, double (&r)[9]) {
  if (!TFenetre_calcul::Demarrer("c", false) || calcul == nullptr) return false;
  TResultats_section resultats;
  bool bon = calcul->Executer(probleme, resultats, false);
  resultats.Valeurs(r);
  return bon;
}

bool TAnalyse_section::Executer_torsion(std::int32_t probleme, const std::string& nom_fichier) {
  if (!TFenetre_calcul::Demarrer("c", false) || calcul == nullptr) return false;
  return calcul->Executer_torsion(probleme, nom_fichier, false);
}
