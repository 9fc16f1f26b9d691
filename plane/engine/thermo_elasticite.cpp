// Plane elasticity driver.

#include "plane/engine/thermo_elasticite.h"

#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "model/structure/liaisons.h"
#include "model/structure/reactions.h"
#include "model/structure/symetries.h"
#include "numerics/formats_calcul.h"
#include "numerics/matrice_profil.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/element_elasticite.h"
#include "plane/engine/masses.h"
#include "plane/engine/operations_solveur.h"
#include "plane/engine/structure_plane.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Turns a plane structure and its supports into equations, solves them and derives reactions and
// sums of forces. Preparer_equations comes first: it numbers the degrees of freedom into codes,
// copies them into the solver, and sizes the matrix profile from them. Assembly, load vectors and
// reactions then build their elements from those same codes through Creer_element. Load vectors
// are in node order (dofs 2j-1 and 2j of node j), whereas solutions are in equation order, so
// reading a node's displacement goes through its equation numbers.
TThermo_elasticite::TThermo_elasticite(TSolveur_calcul& solveur, TStructure_plane& structure, const TLiaisons* liaisons)
    : Solveur(solveur), Structure(structure), Liaisons(liaisons) {}

bool TThermo_elasticite::Preparer_equations() {
  N = Structure.noeuds->nombre;
  // The vectors have room for every node, QUA8 centre points included, while N counts only the
  // real nodes that can carry equations.
  const std::int32_t n = 2 * Structure.noeuds->Nombre_total();
  Solveur.Initialiser_equations(n);
  if (Solveur.erreur) return false;
  // The numbering must come before the profile and the reaction entries, because both read codes,
  // nL and nI.
  Numeroter_ddl();
  if (refuse) return false;
  Calculer_profil();
  Solveur.Sortie().Ecrire_ligne(14, Solveur.Message(1340));
  Solveur.Decouper_en_blocs();
  Entrees_reactions();
  Solveur.journal.Ligne_vide();
  return !Solveur.erreur;
}

// During this method a code of 1 means free, -1 imposed displacement and 0 fixed. The two
// numbering passes then turn the nonzero codes into equation numbers, and 0 stays as the mark of a
// dof without an equation.
void TThermo_elasticite::Numeroter_ddl() {
  const std::int32_t n = Solveur.n;
  codes.assign(static_cast<std::size_t>(n), 0);
  auto code = [this](std::int32_t d) -> std::int32_t& { return codes[static_cast<std::size_t>(d - 1)]; };
  for (std::int32_t d = 1; d <= 2 * N; ++d) code(d) = 1;
  const double tol = Structure.Tolerance_noeuds();
  if (Structure.Axisymetrique())
    for (std::int32_t j = 1; j <= N; ++j) {
      // A node on the axis, within the tolerance, loses its radial dof; one clearly on the
      // negative side stops the numbering. With a tolerance of 0.001, x = 0.0005 is fixed and x =
      // -0.002 is refused.
      const double r = Structure.noeuds->Noeud_principal(j)->x;
      if (r < -tol) {
        Solveur.Erreur(Inserer_parametres(Solveur.Message(5304), {Entier_en_texte_court(j)}));
        refuse = true;
        return;
      }
      if (r < tol) code(2 * j - 1) = 0;
    }
  if (Structure.Symetries != nullptr && Structure.Symetries->Existe()) {
    const TSymetries& S = *Structure.Symetries;
    for (std::int32_t j = 1; j <= N; ++j) {
      const TNoeud* p = Structure.noeuds->Noeud_principal(j);
      // Plane 42 is a line of constant y and blocks the second dof of the nodes on it; plane 43 is
      // a line of constant x and blocks the first.
      if (S.Active(42) && std::abs(p->y - S.Coordonnee(42)) < tol) code(2 * j) = 0;
      if (S.Active(43) && std::abs(p->x - S.Coordonnee(43)) < tol) code(2 * j - 1) = 0;
    }
  }
  if (Liaisons != nullptr)
    for (std::int32_t i = 1; i <= Liaisons->nombre; ++i) {
      const TLiaison* l = Liaisons->Liaison(i);
      if (l->noeud < 1 || l->noeud > N) continue;
      const std::int32_t a = 2 * l->noeud - 1, b = 2 * l->noeud;
      // Kinds 1, 2 and 30 write 0 outright, while 11 and 12 only mark a dof that is not yet 0. A
      // fixed dof therefore wins over an imposed displacement whichever of the two comes first in
      // the list.
      switch (l->genre) {
        case 1: code(a) = 0; break;
        case 2: code(b) = 0; break;
        case 30: code(a) = code(b) = 0; break;
        case 11:
          if (code(a) != 0) code(a) = -1;
          break;
        case 12:
          if (code(b) != 0) code(b) = -1;
          break;
        default: break;
      }
    }
  // Ranks are put right before the order is read, since the order of the nodes decides the
  // equation numbers and so the heights of the profile.
  if (Structure.Renumeroter_si_rangs_invalides()) Solveur.Log(Solveur.Message(6800));
  const std::vector<std::int32_t> ordre = Structure.Ordre_des_noeuds();
  nL = nI = 0;
  // Free dofs are numbered first and imposed ones after them, so that each group is contiguous.
  // For two nodes in the order 1, 2 with codes 0, 1, -1, 1, dofs 2 and 4 become equations 1 and 2,
  // then dof 3 becomes equation 3, with nL = 2 and nI = 1.
  for (std::int32_t j : ordre)
    for (std::int32_t d : {2 * j - 1, 2 * j})
      if (code(d) > 0) code(d) = ++nL;
  for (std::int32_t j : ordre)
    for (std::int32_t d : {2 * j - 1, 2 * j})
      if (code(d) < 0) code(d) = nL + ++nI;
  // QUA8 centre points: places in the vectors, no equations.
  for (std::int32_t d = 2 * N + 1; d <= n; ++d) code(d) = d;
  for (std::int32_t d = 1; d <= n; ++d) Solveur.Equation(d) = code(d);
  Solveur.Definir_groupes(2, nL);
  std::vector<double> imposees(static_cast<std::size_t>(n), 0.0);
  if (Liaisons != nullptr)
    for (std::int32_t i = 1; i <= Liaisons->nombre; ++i) {
      const TLiaison* l = Liaisons->Liaison(i);
      if ((l->genre != 11 && l->genre != 12) || l->noeud < 1 || l->noeud > N) continue;
      const std::int32_t q = code(2 * l->noeud - (l->genre == 11 ? 1 : 0));
      // Values are stored by equation, not by dof. The test on nL drops a displacement imposed on
      // a dof that is fixed anyway, and with duplicates the last value counts.
      if (q > nL) imposees[static_cast<std::size_t>(q - 1)] = l->valeur;
    }
  Solveur.Definir_second_groupe(nI, imposees);
  const std::string texte = Couper(Inserer_parametres(Solveur.Message(1343), {Entier_en_texte_court(nL)}), 50);
  Solveur.Log(texte);
  Solveur.Sortie().Ecrire_ligne(14, texte);
}

// Each element raises the column heights of the equations it connects, and the heights then give
// the addresses of the diagonal terms. Only the element's dof numbers are needed, hence no vector.
void TThermo_elasticite::Calculer_profil() {
  const std::int32_t Ne = nL + nI;
  std::vector<std::int32_t> hauteurs(static_cast<std::size_t>(Ne) + 1, 0);
  for (std::int32_t e = 1; e <= Structure.elements->nombre; ++e) {
    TElement_elasticite E;
    Creer_element(e, nullptr, E);
    Hauteurs_element(E.ddl, E.nombre_ddl, Ne, hauteurs);
  }
  Solveur.Adresses_diagonales(hauteurs.data());
}

void TThermo_elasticite::Entrees_reactions() {
  Solveur.Log(Solveur.Message(1333));
  TReactions& R = *Structure.Reactions;
  R.Vider();
  // A dof is supported when it has no equation (0) or when its equation belongs to the imposed
  // group, above nL.
  auto appui = [this](std::int32_t d) {
    const std::int32_t c = codes[static_cast<std::size_t>(d - 1)];
    return c == 0 || c > nL;
  };
  for (std::int32_t j = 1; j <= N; ++j) {
    const bool a = appui(2 * j - 1), b = appui(2 * j);
    if (!a && !b) continue;
    auto* r = new TReaction;
    r->Noeud = j;
    r->Codes[0] = a ? 'A' : 'L';
    r->Codes[1] = b ? 'A' : 'L';
    R.Ajouter(r);
  }
  if (Liaisons == nullptr) return;
  for (std::int32_t i = 1; i <= Liaisons->nombre; ++i) {
    const TLiaison* l = Liaisons->Liaison(i);
    if ((l->genre != 21 && l->genre != 22) || l->noeud < 1 || l->noeud > N) continue;
    // Springs of kind 21 act on the first dof and 22 on the second. The index is the dof less one:
    // kind 22 on node 3 gives 2 * 3 - 2 + 1 = 5, which is dof 6. A spring on a fixed dof needs no
    // entry of its own.
    const std::int32_t k = l->genre == 21 ? 0 : 1;
    if (codes[static_cast<std::size_t>(2 * l->noeud - 2 + k)] <= 0) continue;
    // A node that has an entry keeps it as it is.
    if (R.Indice_noeud(l->noeud) != 0) continue;
    auto* r = new TReaction;
    r->Noeud = l->noeud;
    r->Codes[0] = k == 0 ? 'A' : 'L';
    r->Codes[1] = k == 1 ? 'A' : 'L';
    R.Ajouter(r);
  }
}

void TThermo_elasticite::Equations_noeud(std::int32_t noeud, std::int32_t& a, std::int32_t& b) {
  a = Solveur.Equation(2 * noeud - 1);
  b = Solveur.Equation(2 * noeud);
}

// The structure and the vector are set before Preparer runs. The codes must already be numbered,
// and the vector has to outlive the element, which keeps only a pointer to it.
void TThermo_elasticite::Creer_element(std::int32_t e, double* vecteur, TElement_elasticite& E) {
  Structure.elements->Vers_element_plan(e, E);
  E.Structure = &Structure;
  E.Vecteur = vecteur;
  E.Preparer(codes.data());
}

bool TThermo_elasticite::Assembler(bool masse) {
  TMatrice_globale* A = Solveur.Creer_matrice(masse ? 20 : 19);
  if (masse) Solveur.seconde_matrice = A;
  else Solveur.rigidite = A;
  Solveur.Sortie().Ecrire_ligne(14, Solveur.Message(masse ? 1486 : 1337));
  // The null test comes first so that Preparer is not called on a matrix that could not be
  // created.
  if (A == nullptr || !A->Preparer() || Solveur.erreur) return false;
  const std::int32_t Ne = nL + nI;
  bool echec = false;
  // Element matrices computed once, then scattered into the blocks on the
  // solver's threads.
  TElements_assembles elements;
  elements.Reserver(Structure.elements->nombre, 8);
  for (std::int32_t e = 1; e <= Structure.elements->nombre && !echec; ++e) {
    TElement_elasticite E;
    Creer_element(e, nullptr, E);
    echec = !Ajouter_element(
        Solveur, *A, Ne, E,
        [&](Matrice_element& Ke) {
          if (masse) E.Matrice_de_masse(Ke);
          else E.Matrice_de_rigidite(Ke);
        },
        elements);
  }
  if (!echec) echec = !A->Assembler_elements(elements, 7);
  // Adds to a diagonal term what is already there plus v. Fixed dofs (0) and centre places (above
  // Ne) are passed over, so callers need not test for them.
  auto diagonale = [&](std::int32_t q, double v) {
    if (q > 0 && q <= Ne) A->Definir_terme_vecteur(q, A->Terme_vecteur(q) + v);
  };
  // A spring to the ground couples no two dofs, so its stiffness goes on the diagonal alone. It
  // has to be added before Terminer_assemblage.
  if (!masse && Liaisons != nullptr)
    for (std::int32_t i = 1; i <= Liaisons->nombre; ++i) {
      const TLiaison* l = Liaisons->Liaison(i);
      if ((l->genre != 21 && l->genre != 22) || l->noeud < 1 || l->noeud > N) continue;
      diagonale(Solveur.Equation(2 * l->noeud - (l->genre == 21 ? 1 : 0)), l->valeur);
    }
  if (masse && !echec && Masses != nullptr)
    for (std::int32_t i = 1; i <= Masses->nombre; ++i) {
      const TMasse_elements_finis& m = *Masses->Masse(i);
      // A mass of an element is shared by its real nodes.
      std::vector<std::int32_t> noeuds;
      if (m.Genre == TMasse_elements_finis::element) {
        const TElement_maille* el = Structure.elements->Element(m.Numero);
        if (el != nullptr)
          for (std::int32_t k = 0; k < el->Nombre_de_noeuds(); ++k) noeuds.push_back(el->noeuds[k]);
      } else if (m.Numero >= 1 && m.Numero <= N) {
        noeuds.push_back(m.Numero);
      }
      if (noeuds.empty()) continue;
      // A mass of 6 on a three-node element puts 2 on both equations of each node. The total mass
      // grows by 6 only once, and does so even where some of those dofs are fixed.
      const double part = m.Valeur / static_cast<double>(noeuds.size());
      for (std::int32_t j : noeuds) {
        std::int32_t a, b;
        Equations_noeud(j, a, b);
        diagonale(a, part);
        diagonale(b, part);
      }
      Masse_totale += m.Valeur;
    }
  A->Terminer_assemblage();
  Solveur.Sortie().Ecrire_ligne(14, Solveur.Message(1332) + " = " + Reel_en_texte(A->Plus_grande_diagonale()));
  return !echec && !Solveur.erreur;
}

bool TThermo_elasticite::Assembler_rigidite() { return Assembler(false); }

bool TThermo_elasticite::Assembler_masse() {
  // Reset here because both the loop below and the added masses accumulate into it; a second
  // assembly would otherwise count everything twice.
  Masse_totale = 0;
  for (std::int32_t e = 1; e <= Structure.elements->nombre; ++e) {
    TElement_elasticite E;
    Creer_element(e, nullptr, E);
    // From the element's shape: its mass matrix is turned into the nodes'
    // frames, its terms no longer sum to the mass.
    Masse_totale += E.Masse();
  }
  Solveur.Log(Solveur.Message(1486));
  // The added masses join the total as they are assembled.
  return Assembler(true);
}

std::vector<double> TThermo_elasticite::Vecteur_force_cas(const TCas_de_charges_elasticite& cas, const double* T) {
  std::vector<double> F(static_cast<std::size_t>(Solveur.n), 0.0);
  std::string texte;
  if (Forces_du_cas(Structure, cas, F, texte) != 0) {
    Solveur.Erreur(texte);
    return {};
  }
  // Thermal loads need both the temperatures and a type 10 load in the case. Each element writes
  // straight into F through its pointer, so F must not be resized inside this loop.
  if (T != nullptr && cas.Nombre_du_type(10) > 0)
    for (std::int32_t e = 1; e <= Structure.elements->nombre; ++e) {
      TElement_elasticite E;
      Creer_element(e, F.data(), E);
      E.Charges_thermiques(T);
      if (E.erreur != 0) {
        Solveur.Erreur(E.texte_erreur);
        return {};
      }
    }
  F.resize(static_cast<std::size_t>(Solveur.n), 0.0);
  return F;
}

bool TThermo_elasticite::Resoudre(const std::vector<std::vector<double>>& F, std::vector<std::vector<double>>& U) {
  // Loads on the QUA8 centre places are not forces of any equation.
  return Resoudre_etudes(Solveur, nL, nI, 2 * static_cast<std::size_t>(N), F, U);
}

// A fixed dof has equation 0 and contributes zero. R holds the node's axes by columns: for a
// quarter turn, R = 0, 1, -1, 0, a local displacement (1, 0) becomes (0, 1) globally.
void TThermo_elasticite::Deplacement_noeud(std::int32_t noeud, const std::vector<double>& u, double& u1, double& u2) {
  std::int32_t a, b;
  Equations_noeud(noeud, a, b);
  const double l1 = a > 0 ? u[static_cast<std::size_t>(a - 1)] : 0;
  const double l2 = b > 0 ? u[static_cast<std::size_t>(b - 1)] : 0;
  double R[4];
  Structure.Rotation_noeud(noeud, R);
  u1 = R[0] * l1 + R[2] * l2;
  u2 = R[1] * l1 + R[3] * l2;
}

void TThermo_elasticite::Centres_QUA8(std::vector<double>& u) {
  for (std::int32_t e = 1; e <= Structure.elements->nombre; ++e) {
    const TElement_maille* el = Structure.elements->Element(e);
    if (el->type_element != 13 || el->noeuds[8] < 1) continue;
    double c1 = 0, c2 = 0;
    for (std::int32_t k = 0; k < 8; ++k) {
      double u1, u2;
      Deplacement_noeud(el->noeuds[k], u, u1, u2);
      // Weights of the eight-node shape functions at the centre: -1/4 at corners, 1/2 at
      // mid-sides. They add up to 4 * -0.25 + 4 * 0.5 = 1, so a rigid translation is reproduced
      // exactly.
      const double w = k % 2 == 0 ? -0.25 : 0.5;
      c1 += w * u1, c2 += w * u2;
    }
    const std::int32_t c = el->noeuds[8];
    // A centre point's code is its own dof number, so indexing by dof here agrees with indexing by
    // equation. u must therefore have the full length, not just nL + nI.
    u[static_cast<std::size_t>(2 * c - 2)] = c1;
    u[static_cast<std::size_t>(2 * c - 1)] = c2;
  }
}

void TThermo_elasticite::Reactions_et_sommes(const std::vector<double>& F, const std::vector<double>& u) {
  TReactions& R = *Structure.Reactions;
  R.Effacer_valeurs();
  R.Somme_reactions[0] = R.Somme_reactions[1] = R.Somme_reactions[2] = 0;
  auto global = [this](std::int32_t j, double a, double b, double& g1, double& g2) {
    double Q[4];
    Structure.Rotation_noeud(j, Q);
    g1 = Q[0] * a + Q[2] * b;
    g2 = Q[1] * a + Q[3] * b;
  };
  for (std::int32_t j = 1; j <= N; ++j) {
    double g1, g2;
    global(j, F[static_cast<std::size_t>(2 * j - 2)], F[static_cast<std::size_t>(2 * j - 1)], g1, g2);
    R.Somme[0] += g1;
    R.Somme[1] += g2;
  }
  // Internal nodal forces of every element in one pass, by node dof.
  std::vector<double> interne(2 * static_cast<std::size_t>(N), 0.0);
  // Creer_element takes a writable pointer, so the elements work on a copy and the caller's
  // solution stays const.
  std::vector<double> v = u;
  for (std::int32_t e = 1; e <= Structure.elements->nombre; ++e) {
    TElement_elasticite E;
    Creer_element(e, v.data(), E);
    Vecteur_element f;
    E.Forces_nodales(f);
    for (std::int32_t k = 0; k < E.nombre_de_noeuds; ++k) {
      const std::int32_t j = E.noeuds[k];
      if (j < 1 || j > N) continue;
      interne[static_cast<std::size_t>(2 * j - 2)] += f[2 * k];
      interne[static_cast<std::size_t>(2 * j - 1)] += f[2 * k + 1];
    }
  }
  for (std::int32_t i = 1; i <= R.nombre; ++i) {
    TReaction* r = R.Reaction(i);
    const std::int32_t j = r->Noeud;
    for (int c = 0; c < 2; ++c)
      if (r->Codes[c] == 'A') {
        const auto d = static_cast<std::size_t>(2 * j - 2 + c);
        // Internal force less applied load: 120 against 20 leaves a reaction of 100. At a sprung
        // dof the elements' share excludes the spring, so the difference is the force the spring
        // exerts.
        r->Valeurs[c] = interne[d] - F[d];
      }
    double g1, g2;
    // Rotated only once both components are known, since each global component mixes the two local
    // ones.
    global(j, r->Valeurs[0], r->Valeurs[1], g1, g2);
    r->Valeurs[0] = g1, r->Valeurs[1] = g2;
    R.Somme[0] += g1;
    R.Somme[1] += g2;
    R.Somme_reactions[0] += g1;
    R.Somme_reactions[1] += g2;
  }
}

bool TThermo_elasticite::Modes(const TParametres_valeurs_propres& parametres, std::vector<double>& frequences,
                               std::int32_t methode) {
  return Calculer_modes(Solveur, parametres, frequences, methode);
}
