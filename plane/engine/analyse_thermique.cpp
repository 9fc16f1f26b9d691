// Heat-conduction driver: numbering, assembly, steady and transient runs.

#include "plane/engine/analyse_thermique.h"

#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/utilitaires.h"
#include "numerics/formats_calcul.h"
#include "numerics/matrice_profil.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/element_thermique.h"
#include "plane/engine/operations_solveur.h"
#include "plane/engine/structure_plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Turns a quantity per unit of circumference into one for the full ring at radius r in
// axisymmetric models.
constexpr double deux_pi = 2 * std::numbers::pi;

// Euclidean length of the first m entries. Callers pass nL, which leaves out the held temperatures
// and the QUA8 centres stored after the free equations.
double Norme(const std::vector<double>& v, std::int32_t m) {
  double s = 0;
  for (std::int32_t i = 0; i < m; ++i) s += v[static_cast<std::size_t>(i)] * v[static_cast<std::size_t>(i)];
  return std::sqrt(s);
}

double Max_absolu(const std::vector<double>& v, std::int32_t m) {
  double s = 0;
  for (std::int32_t i = 0; i < m; ++i) s = std::max(s, std::abs(v[static_cast<std::size_t>(i)]));
  return s;
}

}  // namespace

// Charges starts on the steady loads and is a plain pointer, so both lists must outlive the
// analysis. Calcul_transitoire and Pas_de_temps_critique move it to the transient list, and the
// methods that read Charges then follow that list.
TAnalyse_thermique::TAnalyse_thermique(TSolveur_calcul& solveur, TStructure_plane& structure,
                                       TCharges_thermiques& permanentes, TCharges_thermiques& transitoires,
                                       std::string nom)
    : Solveur(solveur),
      Structure(structure),
      Charges(&permanentes),
      Transitoires(transitoires),
      Nom(std::move(nom)),
      Axisymetrique(structure.Axisymetrique()) {}

bool TAnalyse_thermique::Radiation() const { return Charges->Nombre_de_type(TCharge_thermique::rayonnement) > 0; }

void TAnalyse_thermique::Titre_calcul() {
  TSortie_calcul& w = Solveur.Sortie();
  w.Ecrire_ligne(10, Solveur.Message(message_titre));
  w.Nouvelle_ligne();
  Solveur.journal.Ligne_vide();
  Solveur.Log(Solveur.Message(message_titre));
  Solveur.journal.Ligne_vide();
  w.Ecrire_ligne(11, Solveur.Message(1330));
  w.Nouvelle_ligne();
}

// Stops at the first bad load with its message. The later steps index nodes and sides straight
// from the loads, so this must pass before Preparer_equations. An empty list is accepted for
// transient data, where an initial state can still evolve with no load.
bool TAnalyse_thermique::Verifier_donnees(bool vide_permis) {
  using T = TCharge_thermique;
  if (Charges->nombre == 0 && !vide_permis) {
    Solveur.Erreur(Solveur.Message(message_liste_vide));
    return false;
  }
  if (!Structure.Epaisseurs_valides()) {
    Solveur.Erreur(Solveur.Message(262));
    return false;
  }
  const std::int32_t Nn = Structure.noeuds->nombre;
  // Every target is checked before it indexes anything.
  for (std::int32_t i = 1; i <= Charges->nombre; ++i) {
    const T& c = *Charges->Charge(i);
    std::string texte;
    // The first fault found in a load is kept: once texte is filled, later calls leave it alone.
    auto noeud = [&](std::int32_t k) {
      if (texte.empty() && (k < 1 || k > Nn))
        texte = Inserer_parametres(Solveur.Message(message_noeud), {Entier_en_texte_court(k)});
    };
    if (c.genre == T::imposee || c.genre == T::nodale) {
      noeud(c.noeud_1);
    } else if (c.Sur_cote()) {
      noeud(c.noeud_1);
      noeud(c.noeud_2);
      if (c.noeud_3 != 0) noeud(c.noeud_3);
      // The side is looked up only when its nodes are in range. With three nodes the message names
      // the first and the third: 5, 6, 7 is reported as "5-7".
      if (texte.empty() && Structure.elements->Element_du_cote(c.noeud_1, c.noeud_2) == 0)
        texte = Inserer_parametres(
            Solveur.Message(message_cote),
            {Entier_en_texte_court(c.noeud_1) + "-" + Entier_en_texte_court(c.noeud_3 != 0 ? c.noeud_3 : c.noeud_2)});
    } else if (c.genre == T::source_element && (c.noeud_1 < 1 || c.noeud_1 > Structure.elements->nombre)) {
      texte = Inserer_parametres(Solveur.Message(message_element), {Entier_en_texte_court(c.noeud_1)});
    }
    if (!texte.empty()) {
      Solveur.Erreur(texte);
      return false;
    }
  }
  return true;
}

// Gives free nodes the equations 1 to nL and held nodes nL + 1 to nL + nI. With five nodes in
// natural order and nodes 2 and 4 held, nodes 1, 3, 5 get equations 1, 2, 3 and nodes 2, 4 get 4,
// 5. The vectors of the solution follow this order, not the node order.
void TAnalyse_thermique::Numeroter() {
  codes.assign(static_cast<std::size_t>(n), 0);
  for (std::int32_t j = 0; j < N; ++j) codes[static_cast<std::size_t>(j)] = 1;
  for (std::int32_t i = 1; i <= Charges->nombre; ++i) {
    const TCharge_thermique& c = *Charges->Charge(i);
    if (c.genre == TCharge_thermique::imposee && c.noeud_1 >= 1 && c.noeud_1 <= N)
      codes[static_cast<std::size_t>(c.noeud_1 - 1)] = -1;
  }
  if (Structure.Renumeroter_si_rangs_invalides()) Solveur.Log(Solveur.Message(6800));
  const std::vector<std::int32_t> ordre = Structure.Ordre_des_noeuds();
  // Until it is numbered a node carries only a sign, 1 for free and -1 for held. The free pass
  // must come first, because the held numbers start from the final nL.
  nL = nI = 0;
  for (std::int32_t j : ordre)
    if (codes[static_cast<std::size_t>(j - 1)] > 0) codes[static_cast<std::size_t>(j - 1)] = ++nL;
  for (std::int32_t j : ordre)
    if (codes[static_cast<std::size_t>(j - 1)] < 0) codes[static_cast<std::size_t>(j - 1)] = nL + ++nI;
  // The QUA8 centres: places in the vectors, no equations.
  for (std::int32_t k = N + 1; k <= n; ++k) codes[static_cast<std::size_t>(k - 1)] = k;
  for (std::int32_t k = 1; k <= n; ++k) Solveur.Equation(k) = codes[static_cast<std::size_t>(k - 1)];
  Solveur.Definir_groupes(1, nL);
  // Indexed by equation, not by node. If a node has two held temperatures, the later one in the
  // list stays.
  Imposees.assign(static_cast<std::size_t>(n), 0.0);
  for (std::int32_t i = 1; i <= Charges->nombre; ++i) {
    const TCharge_thermique& c = *Charges->Charge(i);
    if (c.genre != TCharge_thermique::imposee || c.noeud_1 < 1 || c.noeud_1 > N) continue;
    const std::int32_t q = codes[static_cast<std::size_t>(c.noeud_1 - 1)];
    if (q > nL) Imposees[static_cast<std::size_t>(q - 1)] = c.A;
  }
  Solveur.Definir_second_groupe(nI, Imposees);
  Solveur.Log(Couper(Inserer_parametres(Solveur.Message(1326), {Entier_en_texte_court(nL)}), 80));
}

// Binds element e to the structure and to the equation codes, so Numeroter must have run. A null
// vecteur serves for matrices; Second_membre passes its load vector, which must not be resized
// while E is in use.
void TAnalyse_thermique::Creer_element(std::int32_t e, double* vecteur, TElement_thermique& E) {
  Structure.elements->Vers_element_plan(e, E);
  E.Structure = &Structure;
  E.Vecteur = vecteur;
  E.Preparer(codes.data());
}

void TAnalyse_thermique::Calculer_profil() {
  // The held equations are part of the profile too: their terms with the free ones are needed
  // later to move the known temperatures to the right-hand side.
  const std::int32_t Ne = nL + nI;
  std::vector<std::int32_t> hauteurs(static_cast<std::size_t>(Ne) + 1, 0);
  for (std::int32_t e = 1; e <= Structure.elements->nombre; ++e) {
    TElement_thermique E;
    Creer_element(e, nullptr, E);
    Hauteurs_element(E.ddl, E.nombre_ddl, Ne, hauteurs);
  }
  Solveur.Adresses_diagonales(hauteurs.data());
}

void TAnalyse_thermique::Preparer_equations() {
  // N counts the nodes that get equations, n adds the QUA8 centres. Numeroter writes into the
  // solver's equation table, so the table is set up for n entries first, and the profile can only
  // follow the numbering.
  N = Structure.noeuds->nombre;
  n = Structure.noeuds->Nombre_total();
  Solveur.Initialiser_equations(n);
  if (Solveur.erreur) return;
  Numeroter();
  Calculer_profil();
  Solveur.Sortie().Ecrire_ligne(14, Solveur.Message(1378));
  Solveur.Decouper_en_blocs();
  Solveur.journal.Ligne_vide();
}

// Builds either the conductivity or the capacity matrix over the same nL + nI equations, so that
// both have the same profile and can be combined term by term.
bool TAnalyse_thermique::Assembler(TMatrice_globale& A, bool capacite) {
  Solveur.Sortie().Ecrire_ligne(14, Solveur.Message(1337));
  if (!A.Preparer() || Solveur.erreur) return false;
  const std::int32_t Ne = nL + nI;
  bool echec = false;
  // Element matrices computed once, then scattered into the blocks on the
  // solver's threads.
  TElements_assembles elements;
  elements.Reserver(Structure.elements->nombre, 8);
  for (std::int32_t e = 1; e <= Structure.elements->nombre && !echec; ++e) {
    TElement_thermique E;
    Creer_element(e, nullptr, E);
    echec = !Ajouter_element(
        Solveur, A, Ne, E,
        [&](Matrice_element& Ke) {
          if (capacite) E.Matrice_capacite(Ke);
          else E.Matrice_conductivite(Ke);
        },
        elements);
  }
  if (!echec) echec = !A.Assembler_elements(elements, 7);
  // Reached after a failure as well, so that an assembly once begun is also ended; the result is
  // then reported as false.
  A.Terminer_assemblage();
  return !echec && !Solveur.erreur;
}

// Builds the linear matrix: conduction plus the convection sides. Radiation is not in it, as its
// terms depend on the temperature; the iterative solvers add them to a copy. The 0 passed for X is
// not read for convection.
bool TAnalyse_thermique::Assembler_conductivite() {
  TMatrice_globale* K = Solveur.Creer_matrice(19);
  Solveur.rigidite = K;
  Solveur.Log(Solveur.Message(1378));
  if (K == nullptr || !Assembler(*K, false)) return false;
  if (Charges->Nombre_de_type(TCharge_thermique::convection) > 0 &&
      !Assembler_echanges(*K, TCharge_thermique::convection, 0))
    return false;
  double a, b, c;
  return Bilan_diagonale(Solveur, *K, a, b, c) && !Solveur.erreur;
}

bool TAnalyse_thermique::Assembler_capacite() {
  TMatrice_globale* C = Solveur.Creer_matrice(58);
  // Kept apart from rigidite because the transient run combines the two, while
  // Pas_de_temps_critique hands both to the eigenvalue iteration.
  Solveur.seconde_matrice = C;
  Solveur.Log(Solveur.Message(1413));
  if (C == nullptr || !Assembler(*C, true)) return false;
  double a, b, c;
  return Bilan_diagonale(Solveur, *C, a, b, c) && !Solveur.erreur;
}

// Prepares the integration along a loaded side and returns the number of points. Each point gets
// its share of area ds, the shape functions N and the temperature Tg interpolated from the current
// T. Matrice_echange_limite and Second_membre both use it, so matrix and flux are integrated
// alike.
std::int32_t TAnalyse_thermique::Points_cote(const TCharge_thermique& c, std::int32_t (&noeuds)[3],
                                             Point_cote (&p)[3]) {
  const std::int32_t m = c.Nombre_de_valeurs();
  noeuds[0] = c.noeud_1, noeuds[1] = c.noeud_2, noeuds[2] = c.noeud_3;
  double xs[3] = {}, ys[3] = {}, Ts[3] = {};
  for (std::int32_t j = 0; j < m; ++j) {
    const TNoeud* q = Structure.noeuds->Noeud(noeuds[j]);
    xs[j] = q->x, ys[j] = q->y;
    const std::int32_t e = codes[static_cast<std::size_t>(noeuds[j] - 1)];
    // T is in equation order, hence the passage through codes. It may not be sized yet when the
    // convection matrix is assembled; 0 then stands in, and convection does not read Tg.
    Ts[j] = e > 0 && static_cast<std::size_t>(e) <= T.size() ? T[static_cast<std::size_t>(e - 1)] : 0;
  }
  // The thickness of the element on the side, whichever way it runs it.
  double t = 0;
  // An axisymmetric side needs no thickness: its area comes from the circumference at each point.
  if (!Axisymetrique) {
    const std::int32_t e = Structure.elements->Element_du_cote(noeuds[0], noeuds[1]);
    const TElement_maille* el = Structure.elements->Element(e);
    t = el != nullptr && el->attribut_epaisseur <= 20 ? Structure.epaisseurs[el->attribut_epaisseur] : 0;
  }
  // One point for a straight two-node side in plane models, three when the side is quadratic or
  // the radius varies along it. With one point both shape functions are 0.5, so each term of a
  // convection side is a quarter of coefficient times area.
  const std::int32_t np = (m == 3 || Axisymetrique) ? 3 : 1;
  double a[3], w[3];
  Points_de_gauss(np, a, w);
  for (std::int32_t g = 0; g < np; ++g) {
    double N[3] = {}, dN[3] = {};
    Fonctions_de_forme_1d(m, N, dN, a[g]);
    double dx = 0, dy = 0, r = 0, Tg = 0;
    for (std::int32_t j = 0; j < m; ++j) {
      dx += dN[j] * xs[j], dy += dN[j] * ys[j];
      r += N[j] * xs[j];
      Tg += N[j] * Ts[j];
    }
    // Puts a point on the axis, or a rounding error just across it, at radius 0, so that it never
    // gives a negative area.
    if (r < 1e-10) r = 0;
    // Weight times the length of the tangent gives the length share. A plane side 10 long and 0.5
    // thick, with its single point of weight 2, gives 2 * 5 * 0.5 = 5, the whole area.
    p[g].ds = w[g] * std::sqrt(dx * dx + dy * dy) * (Axisymetrique ? deux_pi * r : t);
    p[g].Tg = Tg;
    std::copy(N, N + 3, p[g].N);
  }
  return np;
}

// Forms the exchange matrix of one side and writes it to the temporary file. For radiation the
// coefficient is the derivative of B sigma T^4, that is 4 B sigma T^3, times X: 1 in the steady
// run, Delta_t * alpha in a time step. Loads of other kinds write nothing and count as success.
bool TAnalyse_thermique::Matrice_echange_limite(const TCharge_thermique& c, double X) {
  double coefficient = 0;
  if (c.genre == TCharge_thermique::convection) coefficient = c.B;
  else if (c.genre == TCharge_thermique::rayonnement) coefficient = 4 * X * c.B * sigma;
  else return true;
  const std::int32_t m = c.Nombre_de_valeurs();
  std::int32_t noeuds[3];
  Point_cote p[3];
  const std::int32_t np = Points_cote(c, noeuds, p);
  TMatrice_petite e;
  e.m = m;
  for (std::int32_t j = 0; j < m; ++j) e.equations[j] = codes[static_cast<std::size_t>(noeuds[j] - 1)];
  for (std::int32_t g = 0; g < np; ++g) {
    double ds = p[g].ds * coefficient;
    // The cube is taken at each integration point and needs absolute temperatures. At 300 K with B
    // = 1, X = 1 and sigma = 5.67e-8, the coefficient is 4 * 5.67e-8 * 2.7e7, about 6.12.
    if (c.genre == TCharge_thermique::rayonnement) ds *= p[g].Tg * p[g].Tg * p[g].Tg;
    // The matrix is symmetric, so only the terms with k >= j are filled.
    for (std::int32_t j = 0; j < m; ++j)
      for (std::int32_t k = j; k < m; ++k) e.terme[j][k] += ds * p[g].N[j] * p[g].N[k];
  }
  return Ecrire_matrice_petite(e);
}

bool TAnalyse_thermique::Assembler_echanges(TMatrice_globale& A, std::int32_t genre, double X) {
  // The file gathers the sides of one pass. It is removed first so that terms of an earlier pass,
  // such as the previous iteration's radiation, are not added again.
  Effacer_fichier(Nom_fichier_temporaire_c(24));
  for (std::int32_t i = 1; i <= Charges->nombre; ++i) {
    const TCharge_thermique& c = *Charges->Charge(i);
    if (c.genre == genre && !Matrice_echange_limite(c, X)) {
      Solveur.Erreur(Inserer_parametres(Solveur.Message(233), {Nom_fichier_temporaire_c(24)}));
      return false;
    }
  }
  return Assembler_fichier(Solveur, A);
}

// Builds the loads in node order, so callers must pass the result through Vers_ordre_equations
// before combining it with a matrix. The vector is cleared first, and several loads on one node
// add up.
void TAnalyse_thermique::Second_membre(std::vector<double>& F) {
  using C = TCharge_thermique;
  F.assign(static_cast<std::size_t>(n), 0.0);
  auto sources = [&](const C& c, auto garder) {
    for (std::int32_t e = 1; e <= Structure.elements->nombre; ++e) {
      if (!garder(e)) continue;
      TElement_thermique E;
      Creer_element(e, F.data(), E);
      E.Source_volumique(c.B);
    }
  };
  for (std::int32_t i = 1; i <= Charges->nombre; ++i) {
    const C& c = *Charges->Charge(i);
    switch (c.genre) {
      case C::nodale: {
        // In axisymmetric models the nodal value is per unit of circumference: 10 at x = 2 becomes
        // about 125.7, and a node on the axis receives nothing.
        const double x = Structure.noeuds->Noeud(c.noeud_1)->x;
        F[static_cast<std::size_t>(c.noeud_1 - 1)] += c.B * (Axisymetrique ? deux_pi * x : 1);
        break;
      }
      case C::surfacique:
      case C::convection:
      case C::rayonnement: {
        std::int32_t noeuds[3];
        Point_cote p[3];
        const std::int32_t np = Points_cote(c, noeuds, p);
        for (std::int32_t g = 0; g < np; ++g) {
          // A surface flux gives B, convection B * A. The part of convection that depends on the
          // unknown temperature is already in the matrix, so only the ambient term belongs here.
          double v = p[g].ds * c.B;
          if (c.genre == C::convection) v *= c.A;
          if (c.genre == C::rayonnement) {
            // Radiation enters with its full net flux, since the linear matrix has no part of it.
            // For B = 1, surroundings at 300 K and a side at 400 K, it is 5.67e-8 * (8.1e9 -
            // 2.56e10), about -992: the side loses heat.
            const double T2 = p[g].Tg * p[g].Tg, A2 = c.A * c.A;
            v *= sigma * (A2 * A2 - T2 * T2);
          }
          for (std::int32_t j = 0; j < c.Nombre_de_valeurs(); ++j)
            F[static_cast<std::size_t>(noeuds[j] - 1)] += p[g].N[j] * v;
        }
        break;
      }
      case C::source_totale: sources(c, [](std::int32_t) { return true; }); break;
      case C::source_zone:
        sources(c, [&](std::int32_t e) { return Structure.elements->Element(e)->zone == c.noeud_1; });
        break;
      case C::source_element: sources(c, [&](std::int32_t e) { return e == c.noeud_1; }); break;
      // Held temperatures add nothing here; they act through Imposees and the coupling terms.
      default: break;
    }
  }
}

// Leaves in R what the current T fails to balance: loads, minus the coupling with the held values,
// minus the linear K times T. Radiation is inside the loads, evaluated at this same T, so R tends
// to zero at the solution.
void TAnalyse_thermique::Residu(TMatrice_globale& sauvee, std::vector<double>& R) {
  Second_membre(R);
  Vers_ordre_equations(Solveur, N, R);
  // The coupling belongs to the linear K: the rigidity matrix now holds the
  // tangent, whose radiation terms reach the imposed columns too.
  Retrancher_couplage(Solveur, sauvee, Imposees, R);
  std::vector<double> KT(R.size(), 0.0);
  sauvee.Produit(T.data(), KT.data());
  double somme = 0;
  for (std::int32_t i = 0; i < nL; ++i) {
    R[static_cast<std::size_t>(i)] -= KT[static_cast<std::size_t>(i)];
    somme += std::abs(R[static_cast<std::size_t>(i)]);
  }
  // Written as a negation so that a NaN is caught as well as an infinite or runaway sum.
  if (!(somme <= 1e100)) Solveur.erreur = true;
}

bool TAnalyse_thermique::Resoudre_lineaire() {
  TMatrice_globale& K = *Solveur.rigidite;
  TSortie_calcul& w = Solveur.Sortie();
  // T serves as load vector, then as solution. Clearing it does no harm in this branch, because
  // without radiation no load reads the current temperature.
  Second_membre(T);
  Vers_ordre_equations(Solveur, N, T);
  // The coupling is taken from K before the factorisation replaces its terms.
  if (!Retrancher_couplage(Solveur, K, Imposees, T)) return false;
  w.Nouvelle_ligne();
  w.Ecrire_ligne(11, Solveur.Message(1379));
  Solveur.Log(Solveur.Message(1379));
  Solveur.journal.Ligne_vide();
  if (!K.Factoriser()) return false;
  w.Nouvelle_ligne();
  w.Ecrire_ligne(11, Solveur.Message(1380));
  Solveur.Log(Solveur.Message(1380));
  K.Resoudre(T.data());
  // The solution concerns the free equations; the known temperatures are put back in their places
  // after nL.
  Inserer_valeurs_imposees(Solveur, T, Imposees);
  Iterations = 1;
  return !Solveur.erreur;
}

void TAnalyse_thermique::Entete_iterations() {
  const TCharges_thermiques& L = *Charges;
  Solveur.journal.Ligne_vide();
  Solveur.Log(Majuscules_sans_accents(Solveur.Message(1258)) + " : ");
  Solveur.journal.Ligne_vide();
  Solveur.Log("   " + Solveur.Message(1262) + " = " + Entier_en_texte_court(L.Iterations_maximum));
  Solveur.Log("   " + Solveur.Message(1261) + " = " + Format_reel(10, 6, L.Tolerance));
  Solveur.Log("   " + Solveur.Message(1260) + " = " + Format_reel(5, 2, L.Relaxation));
  // The constant is logged as fixed text, not taken from sigma: a change to one must be made in
  // the other.
  Solveur.Log("   " + Solveur.Message(1410) + " = " + Format_reel(7, 5, 5.67) + "e-8");
  Solveur.journal.Ligne_vide();
  Solveur.Log(Majuscules_sans_accents(Solveur.Message(1263)));
}

void TAnalyse_thermique::Erreur_convergence(std::int32_t maxit) {
  Solveur.journal.Ligne_vide();
  Solveur.Erreur(Couper(Inserer_parametres(Solveur.Message(1253), {Entier_en_texte_court(maxit)}), 80));
}

// Compares the correction with the temperatures it is about to be added to, over the free
// equations. Norms of 0.5 and 1000 give 0.0005, which passes a tolerance of 0.001. The correction
// is measured before relaxation.
bool TAnalyse_thermique::Test_convergence(std::int32_t i, std::int32_t maxit, const std::vector<double>& delta) {
  // With every node held there is nothing to solve, and the result is converged at once.
  if (nL == 0) return true;
  const double a = Norme(delta, nL), b = Norme(T, nL), m = Max_absolu(delta, nL);
  bool converge = false;
  if (b > 1e-10) {
    const double rapport = a / b;
    converge = rapport < Charges->Tolerance;
    Solveur.Log("max dT = " + Format_reel_compact(10, 4, m) + "  " + Solveur.Message(message_rapport) + " = " +
                Format_reel(7, 6, rapport));
    Solveur.journal.Ligne_vide();
  }
  if (i == maxit && !converge) Erreur_convergence(maxit);
  // State 2 rebuilds the tangent at each iteration, state 3 keeps the last factorised one. Once
  // corrections are below the threshold the steady run changes to 3 and does not return, saving a
  // factorisation per iteration.
  if (m < Charges->Seuil_tangente && Etat_tangente == 2) {
    Etat_tangente = 3;
    Solveur.Log(Majuscules_sans_accents(Solveur.Message(1259)));
    Solveur.journal.Ligne_vide();
  }
  return converge;
}

// Newton iteration for radiation: each pass solves tangent * delta = residual and adds a relaxed
// delta to T. The solver's K holds the tangent, so the linear matrix is first copied to sauvee,
// from which both the residual and each new tangent start.
bool TAnalyse_thermique::Resoudre_permanent() {
  TMatrice_globale& K = *Solveur.rigidite;
  TSortie_calcul& w = Solveur.Sortie();
  Etat_tangente = 2;
  TMatrice_globale* sauvee = Solveur.Creer_matrice(59);
  if (sauvee == nullptr || !Copier_matrice(Solveur, K, *sauvee)) return false;
  const std::int32_t maxit = Charges->Iterations_maximum;
  const double relax = Charges->Relaxation;
  Entete_iterations();
  Solveur.journal.Ligne_vide();
  std::fill(T.begin(), T.end(), Charges->Temperature_initiale);
  Inserer_valeurs_imposees(Solveur, T, Imposees);
  std::vector<double> delta;
  bool converge = false;
  for (std::int32_t i = 1; !converge && i <= maxit; ++i) {
    Iterations = i;
    Solveur.Log(Majuscules_sans_accents(Solveur.Message(1250)) + " " + Entier_en_texte_court(i) + " : ");
    Solveur.journal.Ligne_vide();
    if (Etat_tangente == 2) {
      // Starting again from the linear copy is essential: K holds the previous factorised tangent,
      // and radiation terms must not pile up from one iteration to the next.
      if (!Copier_matrice(Solveur, *sauvee, K) || !Assembler_echanges(K, TCharge_thermique::rayonnement, 1.0))
        return false;
      double a, b, c;
      Bilan_diagonale(Solveur, K, a, b, c);
      if (Solveur.erreur) return false;
      w.Nouvelle_ligne();
      w.Ecrire_ligne(11, Solveur.Message(1379));
      Solveur.journal.Ligne_vide();
      Solveur.Log(Solveur.Message(1379));
      Solveur.journal.Ligne_vide();
      if (!K.Factoriser()) return false;
      Solveur.journal.Ligne_vide();
    }
    // delta is first the residual, then the correction, as the solution overwrites it.
    Residu(*sauvee, delta);
    if (Solveur.erreur) return false;
    K.Resoudre(delta.data());
    // The first correction starts from a guess; it is tested only when no
    // other follows, so that an untested iterate is never the result.
    if (i > 1 || i == maxit) converge = Test_convergence(i, maxit, delta);
    if (Solveur.erreur) return false;
    // With a relaxation of 0.5, a correction of 20 moves 300 to 310. This is also done on the pass
    // that converged, so its correction is not lost.
    for (std::int32_t q = 0; q < nL; ++q) T[static_cast<std::size_t>(q)] += relax * delta[static_cast<std::size_t>(q)];
    Inserer_valeurs_imposees(Solveur, T, Imposees);
    if (i == maxit && !converge) {
      if (!Solveur.erreur) Erreur_convergence(maxit);
      return false;
    }
  }
  return !Solveur.erreur;
}

bool TAnalyse_thermique::Calcul_permanent() {
  if (!Verifier_donnees(false)) return false;
  Titre_calcul();
  Preparer_equations();
  if (Solveur.erreur || !Assembler_conductivite()) return false;
  // T gets its size only here, as n is known after Preparer_equations. Radiation makes the problem
  // nonlinear and takes the iterative path; otherwise one solution is enough.
  T.assign(static_cast<std::size_t>(n), 0.0);
  if (!(Radiation() ? Resoudre_permanent() : Resoudre_lineaire())) return false;
  return Ecrire_permanent();
}

// ---------------------------------------------------------------- transient runs

bool TAnalyse_thermique::Calcul_transitoire() {
  // The steady state of the steady loads starts the run.
  if (Transitoires.Pas < 1) {
    Solveur.Erreur(Solveur.Message(message_pas_nul));
    return false;
  }
  if (!Calcul_permanent()) return false;
  Solveur.Liberer_objets();
  TFichier_vecteurs* pas = Solveur.Creer_fichier_vecteurs(34, Transitoires.Pas);
  // Record 0 is the initial state and record k the state after step k. It is first written in node
  // order, because the equations are about to be numbered again.
  if (pas == nullptr || !pas->Preallouer() || !pas->Ecrire(0, T.data())) {
    Solveur.erreur = true;
    return false;
  }
  // The held nodes now come from the transient list, so the equation numbers can differ from those
  // of the steady run; checks, numbering and matrices are therefore all done again.
  Charges = &Transitoires;
  if (!Verifier_donnees(true)) return false;
  Titre_calcul();
  Preparer_equations();
  if (Solveur.erreur) return false;
  // The initial state is put into the new equation order and written back, since the step loops
  // read their records in that order.
  if (!pas->Lire(0, T.data())) return false;
  Vers_ordre_equations(Solveur, N, T);
  pas->Ecrire(0, T.data());
  if (!Assembler_conductivite()) return false;
  TMatrice_globale* K = Solveur.rigidite;
  if (!Assembler_capacite()) return false;
  Delta_t = Transitoires.Duree_totale() / Transitoires.Pas;
  TMatrice_globale* A = Solveur.Creer_matrice(60);
  // A = C + alpha * Delta_t * K, the matrix of the temperature change over a step. A duration of
  // 100 in 20 steps gives Delta_t = 5, and alpha = 0.5 gives C + 2.5 K.
  if (A == nullptr || !Combiner_matrices(Solveur, *Solveur.seconde_matrice, *K, 1.0, Delta_t * Transitoires.Alpha, *A))
    return false;
  const bool bon = Radiation() ? Boucle_transitoire(*K, *A, *pas) : Boucle_transitoire_lineaire(*K, *A, *pas);
  return bon && Ecrire_transitoire(*pas);
}

// Each step solves A dT = Delta_t * (F - K Tn - coupling) and adds dT to Tn. Without radiation A
// does not change, so a single factorisation serves all the steps.
bool TAnalyse_thermique::Boucle_transitoire_lineaire(TMatrice_globale& K, TMatrice_globale& A, TFichier_vecteurs& pas) {
  TSortie_calcul& w = Solveur.Sortie();
  w.Nouvelle_ligne();
  w.Ecrire_ligne(11, Solveur.Message(1414));
  Solveur.Log(Solveur.Message(1414));
  Solveur.journal.Ligne_vide();
  // The coupling with the imposed values is read before A's factorisation.
  std::vector<double> couplage;
  if (!Produit_couplage(Solveur, K, Imposees, couplage)) return false;
  if (!A.Factoriser()) return false;
  w.Nouvelle_ligne();
  std::vector<double> F, KT(static_cast<std::size_t>(n), 0.0);
  for (std::int32_t k = 1; k <= Transitoires.Pas; ++k) {
    w.Ecrire_ligne(10, Solveur.Message(1269) + " : " + Entier_en_texte_court(k));
    if (!pas.Lire(k - 1, T.data())) return false;
    // Formed anew at each step because the solution below overwrites F with the temperature
    // change.
    Second_membre(F);
    Vers_ordre_equations(Solveur, N, F);
    std::fill(KT.begin(), KT.end(), 0.0);
    K.Produit(T.data(), KT.data());
    for (std::int32_t i = 0; i < nL; ++i) {
      const auto q = static_cast<std::size_t>(i);
      // Without held nodes the coupling is not read at all.
      F[q] = Delta_t * (F[q] - KT[q] - (nI > 0 ? couplage[q] : 0.0));
    }
    A.Resoudre(F.data());
    for (std::int32_t i = 0; i < nL; ++i) T[static_cast<std::size_t>(i)] += F[static_cast<std::size_t>(i)];
    Inserer_valeurs_imposees(Solveur, T, Imposees);
    if (Solveur.erreur || !pas.Ecrire(k, T.data())) return false;
  }
  return !Solveur.erreur;
}

// Tests a correction against D, the change built up over the step with that correction already in
// it, rather than against the temperature itself, which would hide errors in a small step.
bool TAnalyse_thermique::Test_transitoire(std::int32_t i, std::int32_t maxit, const std::vector<double>& D,
                                          const std::vector<double>& delta) {
  if (nL == 0) return true;
  const double a = Norme(D, nL), m = Max_absolu(delta, nL);
  // Accepts a step in which nothing moves any more; near the steady state D is close to zero and
  // the ratio below would mean little or be undefined.
  if (m < 1e-8) {
    Solveur.Log("max dT = " + Format_reel_compact(10, 4, m));
    Solveur.journal.Ligne_vide();
    return true;
  }
  bool converge = false;
  if (a > 1e-10) {
    const double rapport = Norme(delta, nL) / a;
    converge = rapport < Charges->Tolerance || a < 1e-4;
    Solveur.Log("max dT = " + Format_reel_compact(10, 4, m) + "  " + Solveur.Message(message_rapport) + " = " +
                Format_reel(7, 6, rapport));
    Solveur.journal.Ligne_vide();
    if (converge) return true;
  }
  if (i == maxit) Erreur_convergence(maxit);
  // Unlike the steady run, this can go back. With a threshold of 1, a correction of 0.4 freezes
  // the tangent and a later one of 1.6 has it rebuilt at the next iteration.
  if (m < Charges->Seuil_tangente && Etat_tangente == 2) {
    Etat_tangente = 3;
    Solveur.Log(Majuscules_sans_accents(Solveur.Message(1259)));
    Solveur.journal.Ligne_vide();
  } else if (m > Charges->Seuil_tangente && Etat_tangente == 3) {
    Etat_tangente = 2;
    Solveur.Log(Majuscules_sans_accents(Solveur.Message(1263)));
    Solveur.journal.Ligne_vide();
  }
  return false;
}

// Iterates in each step on D, the change from Tn, with radiation taken at Tn + alpha D. sauvee
// keeps the linear A for the residual, and M receives the tangent, A plus radiation, which is
// factorised.
bool TAnalyse_thermique::Boucle_transitoire(TMatrice_globale& K, TMatrice_globale& A, TFichier_vecteurs& pas) {
  TSortie_calcul& w = Solveur.Sortie();
  TMatrice_globale* sauvee = Solveur.Creer_matrice(59);
  if (sauvee == nullptr || !Copier_matrice(Solveur, A, *sauvee)) return false;
  const std::int32_t maxit = Charges->Iterations_maximum;
  Entete_iterations();
  TMatrice_globale* M = Solveur.Creer_matrice(57);
  if (M == nullptr) return false;
  std::vector<double> couplage;
  if (!Produit_couplage(Solveur, K, Imposees, couplage)) return false;
  const double alpha = Transitoires.Alpha;
  std::vector<double> D(static_cast<std::size_t>(n)), Tn(static_cast<std::size_t>(n)), F,
      produit(static_cast<std::size_t>(n));
  for (std::int32_t k = 1; k <= Transitoires.Pas; ++k) {
    Solveur.journal.Ligne_vide();
    Solveur.Log(Solveur.Message(1269) + " : " + Entier_en_texte_court(k));
    Solveur.journal.Ligne_vide();
    w.Ecrire_ligne(10, Solveur.Message(1269) + " : " + Entier_en_texte_court(k));
    // Each step starts from no change and asks for a new tangent, even if the last step ended with
    // a frozen one.
    std::fill(D.begin(), D.end(), 0.0);
    Etat_tangente = 2;
    if (!pas.Lire(k - 1, Tn.data())) return false;
    T = Tn;
    bool converge = false;
    std::int32_t i = 0;
    do {
      ++i;
      Iterations = i;
      Solveur.Log(Majuscules_sans_accents(Solveur.Message(1250)) + " " + Entier_en_texte_court(i) + " : ");
      Solveur.journal.Ligne_vide();
      if (Etat_tangente == 2) {
        // X = Delta_t * alpha because the flux is multiplied by Delta_t and its temperature moves
        // by alpha times D. Leaving the loop here keeps converge false, so the step is reported as
        // failed.
        if (!Copier_matrice(Solveur, *sauvee, *M) ||
            !Assembler_echanges(*M, TCharge_thermique::rayonnement, Delta_t * alpha))
          break;
        w.Nouvelle_ligne();
        w.Ecrire_ligne(11, Solveur.Message(1379));
        Solveur.journal.Ligne_vide();
        Solveur.Log(Solveur.Message(1379));
        Solveur.journal.Ligne_vide();
        if (!M->Factoriser()) break;
        Solveur.journal.Ligne_vide();
      }
      // The radiation flux at T_n + α ΔT, with the step's other terms.
      Second_membre(F);
      Vers_ordre_equations(Solveur, N, F);
      std::fill(produit.begin(), produit.end(), 0.0);
      K.Produit(Tn.data(), produit.data());
      for (std::int32_t q = 0; q < nL; ++q) {
        const auto j = static_cast<std::size_t>(q);
        F[j] = Delta_t * (F[j] - produit[j] - (nI > 0 ? couplage[j] : 0.0));
      }
      // D is zero in the first iteration, so A * D is needed only from the second one on.
      if (i != 1) {
        std::fill(produit.begin(), produit.end(), 0.0);
        sauvee->Produit(D.data(), produit.data());
        for (std::int32_t q = 0; q < nL; ++q) F[static_cast<std::size_t>(q)] -= produit[static_cast<std::size_t>(q)];
      }
      // F turns from residual into correction, and is added to D in full: the relaxation factor is
      // not used here.
      M->Resoudre(F.data());
      for (std::int32_t q = 0; q < nL; ++q) D[static_cast<std::size_t>(q)] += F[static_cast<std::size_t>(q)];
      if (i > 1 || i == maxit) converge = Test_transitoire(i, maxit, D, F);
      // T is the intermediate state where the next flux and tangent are evaluated, not the end of
      // the step: Tn = 300, D = 20 and alpha = 0.5 give 310.
      T = Tn;
      for (std::int32_t q = 0; q < nL; ++q) T[static_cast<std::size_t>(q)] += alpha * D[static_cast<std::size_t>(q)];
      Inserer_valeurs_imposees(Solveur, T, Imposees);
    } while (i < maxit && !converge && !Solveur.erreur);
    if (!converge) {
      if (!Solveur.erreur) Erreur_convergence(maxit);
      return false;
    }
    // The end of the step takes the whole change, 320 in the same example, and becomes the Tn that
    // the next step reads.
    T = Tn;
    for (std::int32_t q = 0; q < nL; ++q) T[static_cast<std::size_t>(q)] += D[static_cast<std::size_t>(q)];
    Inserer_valeurs_imposees(Solveur, T, Imposees);
    if (!pas.Ecrire(k, T.data())) return false;
  }
  return !Solveur.erreur;
}

// Estimates the limit on the time step from one eigenvalue of the capacity and conductivity
// matrices. No time step is run, but Charges stays on the transient list afterwards. Radiation is
// not in the matrices used.
bool TAnalyse_thermique::Pas_de_temps_critique() {
  Charges = &Transitoires;
  Mu = 0;
  if (!Verifier_donnees(true)) return false;
  Titre_calcul();
  Preparer_equations();
  if (Solveur.erreur || !Assembler_conductivite() || !Assembler_capacite()) return false;
  TMatrice_globale* C = Solveur.seconde_matrice;
  TMatrice_globale* K = Solveur.rigidite;
  // The capacity's factorisation says itself why it fails.
  if (!C->Factoriser()) return false;
  TParametres_valeurs_propres p;
  p.nature = 17;
  p.nombre = 1;
  p.precision = 0.01;
  Solveur.Iteration_inverse(C, K, p);
  if (Solveur.erreur) return false;
  Mu = Solveur.valeurs_propres[1];
  // The limit grows as alpha nears 1: Mu = 3 gives 3 s for alpha = 0 and 6 s for alpha = 0.5.
  // Above 0.99 a text replaces the number, which also avoids dividing by zero at alpha = 1.
  const double alpha = Transitoires.Alpha;
  // Steps far below a second keep their digits in the exponent form.
  const double dt = alpha > 0.99 ? 0 : Mu / (1 - alpha);
  const std::string texte = alpha > 0.99 ? Couper(Solveur.Message(1276), 80)
                                         : Format_reel_compact(dt < 0.01 ? 12 : 10, dt < 0.01 ? -1 : 4, dt) + " s";
  Solveur.Sortie().Message_erreur(Solveur.Message(1275) + " dt < " + texte);
  return true;
}
