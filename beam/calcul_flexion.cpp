// The solve of the beam: elements from the model, equation numbering, data
// check, dense assembly, supports, Gaussian elimination, then end forces,
// released rotations and reactions.

#include "beam/poutre_droite.h"

#include "foundation/textes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The row stride is the largest system, whatever the real size n, so a term keeps its place from
// one solve to another.
constexpr std::int32_t pas_ligne = TPoutre_droite::equations_maximum;
// Bytes for a full square of doubles; starting from a 64-bit 8 keeps the product from overflowing
// 32 bits.
constexpr std::int64_t taille_bloc = std::int64_t{8} * pas_ligne * pas_ligne;

// Term (i, j), both from 1, of the row-major working block.
inline double& Terme(double* M, std::int32_t i, std::int32_t j) {
  // Term (2, 3) lies at offset pas_ligne + 2.
  return M[static_cast<std::size_t>(i - 1) * pas_ligne + static_cast<std::size_t>(j - 1)];
}

}  // namespace

// Rebuilds the elements from the nodes, then spreads sections and loads over them. Element e joins
// the sorted nodes e - 1 and e, counted from 0, and the steps below rely on that order to turn a
// pair of nodes into a run of elements.
void TPoutre_droite::Construire() {
  // Nodes sorted by abscissa; the lowest number wins among equal ones.
  std::vector<std::int32_t> tries;
  std::vector<bool> pris(static_cast<std::size_t>(noeuds.nombre) + 1, false);
  for (std::int32_t k = 1; k <= noeuds.nombre; ++k) {
    // Starting bound of the search: a node at 1e10 or beyond is never chosen, and the outer loop
    // then stops.
    double borne = 1e10;
    std::int32_t choisi = 0;
    for (std::int32_t i = 1; i <= noeuds.nombre; ++i)
      if (!pris[static_cast<std::size_t>(i)] && noeuds.Abscisse(i) < borne) {
        borne = noeuds.Abscisse(i);
        choisi = i;
      }
    if (choisi == 0) break;
    pris[static_cast<std::size_t>(choisi)] = true;
    tries.push_back(choisi);
  }
  elements.Vider();
  for (std::size_t k = 1; k < tries.size(); ++k) {
    const std::int32_t a = tries[k - 1], b = tries[k];
    const bool ra = liaisons.Rotule_en(a), rb = liaisons.Rotule_en(b);
    // The type tells which ends are hinged: 1 neither, 2 the first, 3 the second, 4 both.
    const std::int32_t type = ra ? (rb ? 4 : 2) : (rb ? 3 : 1);
    elements.Ajouter(new TElement_flexion(this, a, type, b));
  }
  // Element positions (0-based) of a node in the sorted order.
  auto position = [&](std::int32_t n) -> std::int32_t {
    const auto it = std::find(tries.begin(), tries.end(), n);
    return it == tries.end() ? -1 : static_cast<std::int32_t>(it - tries.begin());
  };
  for (std::int32_t k = 1; k <= sections.nombre; ++k) {
    const TSection* s = sections.Section(k);
    std::int32_t a = position(s->noeud_debut), b = position(s->noeud_fin);
    if (a < 0 || b < 0) continue;
    if (b < a) std::swap(a, b);
    // Positions a to b hold the elements a + 1 to b: a section from position 1 to 3 goes to
    // elements 2 and 3. Where sections overlap, the later one in the list wins.
    for (std::int32_t e = a; e < b; ++e) {
      auto* el = elements.Element(e + 1);
      el->section = k;
      el->EI = materiau.Propriete(1) * s->inertie;
    }
  }
  for (std::int32_t k = 1; k <= charges.nombre; ++k) {
    const auto* c = charges.Charge(k);
    if (c->code != TCharge_flexion::trapeze) continue;
    std::int32_t a = position(c->noeud_1), b = position(c->noeud_2);
    if (a < 0 || b < 0 || a == b) continue;
    // p1 belongs to the node further left, whichever was given first.
    if (b < a) std::swap(a, b);
    const double xa = noeuds.Abscisse(tries[static_cast<std::size_t>(a)]);
    const double xb = noeuds.Abscisse(tries[static_cast<std::size_t>(b)]);
    // The load varies linearly between the two nodes, and each element takes its values at its own
    // ends. With 0 at x = 0 and 10 at x = 4, an element from 1 to 3 receives 2.5 and 7.5. The
    // values are added, so overlapping loads accumulate.
    const double s = (c->valeur_2 - c->valeur_1) / (xb - xa);
    for (std::int32_t e = a; e < b; ++e) {
      auto* el = elements.Element(e + 1);
      el->p1 += c->valeur_1 + s * (noeuds.Abscisse(el->noeud_1) - xa);
      el->p2 += c->valeur_1 + s * (noeuds.Abscisse(el->noeud_2) - xa);
    }
  }
  if (charges.poids_propre) {
    const double g = Parametres_calcul ? Parametres_calcul->acceleration_pesanteur : 10;
    for (std::int32_t e = 1; e <= elements.nombre; ++e) {
      auto* el = elements.Element(e);
      // The minus sign makes the weight act against the positive direction of the loads.
      const double w = -(materiau.Propriete(3) * sections.Section(el->section)->aire * g);
      el->p1 += w;
      el->p2 += w;
    }
  }
  // Comes last, when p1, p2 and the stiffness of the elements are final.
  for (std::int32_t e = 1; e <= elements.nombre; ++e) elements.Element(e)->Charges_nodales();
}

// Gives an equation number to each free displacement and returns their count. Node n owns entry 2n
// - 1 for the deflection and 2n for the rotation; a removed entry keeps 0, which means no
// equation. With code 31 on node 1 and code 2 on node 2 of a two-node beam, only entry 4 stays and
// becomes equation 1.
std::int32_t TPoutre_droite::Numeroter_ddl() {
  numeros.fill(0);
  const std::int32_t n_ddl = 2 * std::min(noeuds.nombre, TNoeuds_flexion::maximum);
  std::vector<bool> libre(static_cast<std::size_t>(n_ddl) + 1, true);
  auto retirer = [&](std::int32_t i) {
    if (i >= 1 && i <= n_ddl) libre[static_cast<std::size_t>(i)] = false;
  };
  for (std::int32_t i = 1; i <= liaisons.nombre; ++i) {
    const auto* l = liaisons.Liaison(i);
    const std::int32_t n = l->noeud;
    if (l->code == 2 || l->code == 31) retirer(2 * n - 1);
    // Code 50 removes the rotation because the two sides of a hinge turn independently. Codes 12,
    // 16, 22 and 26 keep their equation, which Conditions_aux_limites needs.
    if (l->code == 6 || l->code == 31 || l->code == 50) retirer(2 * n);
  }
  std::int32_t k = 0;
  for (std::int32_t i = 1; i <= n_ddl; ++i)
    if (libre[static_cast<std::size_t>(i)]) numeros[static_cast<std::size_t>(i)] = ++k;
  return k;
}

// Must run after Construire, since an element left without a section is recognised by its section
// number 0. Stops at the first kind of error found and shows one message.
bool TPoutre_droite::Verifier() const {
  bool correct = true;
  for (std::int32_t i = 1; i <= sections.nombre; ++i) {
    const TSection* s = sections.Section(i);
    if (s->inertie < 1e-15 || s->Module_elastique() < 1e-15) correct = false;
  }
  for (std::int32_t e = 1; e <= elements.nombre; ++e)
    if (elements.Element(e)->section == 0) correct = false;
  if (!correct) {
    Message_erreur(Message_numero(258));
    return false;
  }
  // A hinge node has no rotation equation: a moment, a rotational spring or
  // an imposed rotation there would be lost.
  for (std::int32_t i = 1; i <= liaisons.nombre; ++i) {
    const auto* l = liaisons.Liaison(i);
    if ((l->code == 16 || l->code == 26) && liaisons.Rotule_en(l->noeud)) {
      Message_erreur(Message_formate(5110, std::to_string(l->noeud)));
      return false;
    }
  }
  for (std::int32_t k = 1; k <= charges.nombre; ++k) {
    const auto* c = charges.Charge(k);
    if (c->code == TCharge_flexion::nodale && std::abs(c->valeur_2) > 0 && liaisons.Rotule_en(c->noeud_1)) {
      Message_erreur(Message_formate(5110, std::to_string(c->noeud_1)));
      return false;
    }
  }
  return true;
}

void TPoutre_droite::Assembler_rigidite(double* M, std::int32_t n) const {
  std::fill(M, M + static_cast<std::size_t>(pas_ligne) * pas_ligne, 0.0);
  for (std::int32_t e = 1; e <= elements.nombre; ++e) {
    const auto* el = elements.Element(e);
    double K[4][4];
    std::int32_t d[4];
    el->Rigidite(K);
    el->Numeros_ddl(d);
    // Terms of a removed displacement, numbered 0, are dropped. Both halves of the matrix are
    // filled because Conditions_aux_limites reads whole columns.
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        if (d[i] != 0 && d[j] != 0) Terme(M, d[i], d[j]) += K[i][j];
  }
}

void TPoutre_droite::Assembler_charges(std::int32_t n) {
  vecteur.fill(0);
  auto ajouter = [&](std::int32_t entree, double f) {
    // A load on a removed displacement is dropped here and comes back in Reactions.
    const std::int32_t e = numeros[static_cast<std::size_t>(entree)];
    if (e != 0) vecteur[static_cast<std::size_t>(e)] += f;
  };
  for (std::int32_t k = 1; k <= charges.nombre; ++k) {
    const auto* c = charges.Charge(k);
    if (c->code != TCharge_flexion::nodale || c->noeud_1 < 1 || c->noeud_1 > noeuds.nombre) continue;
    ajouter(2 * c->noeud_1 - 1, c->valeur_1);
    ajouter(2 * c->noeud_1, c->valeur_2);
  }
  for (std::int32_t e = 1; e <= elements.nombre; ++e) {
    const auto* el = elements.Element(e);
    std::int32_t d[4];
    el->Numeros_ddl(d);
    // At this stage efforts holds what Construire prepared for the distributed loads; it is
    // subtracted to turn end forces into loads on the nodes.
    for (int i = 0; i < 4; ++i)
      if (d[i] != 0) vecteur[static_cast<std::size_t>(d[i])] -= el->efforts[static_cast<std::size_t>(i)];
  }
}

// Turns equation e into "unknown e equals its right-hand side". Clearing the column as well as the
// row keeps the matrix symmetric, as Eliminer requires.
void TPoutre_droite::Imposer_ddl(double* M, std::int32_t n, std::int32_t e) {
  for (std::int32_t i = 1; i <= n; ++i) {
    Terme(M, e, i) = 0;
    Terme(M, i, e) = 0;
  }
  Terme(M, e, e) = 1;
}

void TPoutre_droite::Conditions_aux_limites(double* M, std::int32_t n) {
  for (std::int32_t k = 1; k <= liaisons.nombre; ++k) {
    const auto* l = liaisons.Liaison(k);
    if (l->noeud < 1 || l->noeud > noeuds.nombre) continue;
    const bool rotation = l->code == 16 || l->code == 26;
    // Codes 16 and 26 act on the rotation, the others on the deflection. An entry without an
    // equation is skipped.
    const std::int32_t e = numeros[static_cast<std::size_t>(2 * l->noeud - (rotation ? 0 : 1))];
    if (e == 0) continue;
    if (l->code == 12 || l->code == 16) {
      const double a = l->valeur;
      // The known value is moved to the right-hand side while column e still holds its terms, so
      // this must precede Imposer_ddl. Entry e is altered too, then overwritten with the value
      // itself.
      for (std::int32_t i = 1; i <= n; ++i) vecteur[static_cast<std::size_t>(i)] -= Terme(M, i, e) * a;
      Imposer_ddl(M, n, e);
      vecteur[static_cast<std::size_t>(e)] = a;
    } else if (l->code == 22 || l->code == 26) {
      Terme(M, e, e) += l->valeur;
    }
  }
}

// Gaussian elimination without row exchanges on the upper triangle; the solution replaces the
// loads in vecteur. It returns false on a pivot below 1e-12, negative ones included, as with a
// beam that lacks supports.
bool TPoutre_droite::Eliminer(double* M, std::int32_t n) {
  if (n == 0) return true;
  double* F = vecteur.data();
  for (std::int32_t k = 1; k < n; ++k) {
    const double pivot = Terme(M, k, k);
    if (pivot < 1e-12) {
      Message_erreur(Message_numero(257));
      return false;
    }
    for (std::int32_t i = k + 1; i <= n; ++i) {
      // By symmetry the term (k, i) stands for (i, k), so the lower triangle is neither read nor
      // updated.
      const double t = Terme(M, k, i) / pivot;
      if (t == 0) continue;
      F[i] -= t * F[k];
      for (std::int32_t j = i; j <= n; ++j) Terme(M, i, j) -= t * Terme(M, k, j);
    }
  }
  if (Terme(M, n, n) < 1e-12) {
    Message_erreur(Message_numero(257));
    return false;
  }
  F[n] /= Terme(M, n, n);
  for (std::int32_t i = n - 1; i >= 1; --i) {
    double s = F[i];
    for (std::int32_t j = i + 1; j <= n; ++j) s -= Terme(M, i, j) * F[j];
    F[i] = s / Terme(M, i, i);
  }
  return true;
}

// The reaction is the sum of the element end forces at the node minus the loads applied there: end
// forces 5 and 3 with a load of -10 give 18. Two supports on one node each receive the full total.
void TPoutre_droite::Reactions() {
  for (std::int32_t k = 1; k <= liaisons.nombre; ++k) {
    auto* l = liaisons.Liaison(k);
    double ry = 0, mz = 0;
    for (std::int32_t e = 1; e <= elements.nombre; ++e) {
      const auto* el = elements.Element(e);
      if (el->noeud_1 == l->noeud) {
        ry += el->efforts[0];
        mz += el->efforts[1];
      }
      if (el->noeud_2 == l->noeud) {
        ry += el->efforts[2];
        mz += el->efforts[3];
      }
    }
    for (std::int32_t c = 1; c <= charges.nombre; ++c) {
      const auto* ch = charges.Charge(c);
      if (ch->code == TCharge_flexion::nodale && ch->noeud_1 == l->noeud) {
        ry -= ch->valeur_1;
        mz -= ch->valeur_2;
      }
    }
    l->reaction_y = ry;
    l->reaction_mz = mz;
  }
}

void TPoutre_droite::Resoudre() {
  // Cleared first, so that any early return leaves the results marked invalid.
  resultats_valides = false;
  Construire();
  const std::int32_t n = Numeroter_ddl();
  if (!Verifier()) return;
  TBloc_memoire bloc(taille_bloc);
  if (!bloc.donnees) {
    Message_erreur(Message_numero(241));
    return;
  }
  double* M = reinterpret_cast<double*>(bloc.donnees);
  Assembler_rigidite(M, n);
  Assembler_charges(n);
  Conditions_aux_limites(M, n);
  resultats_valides = Eliminer(M, n);
  if (!resultats_valides) return;
  // The end forces need the solved displacements, and the reactions need the end forces.
  elements.Calculer_efforts();
  Reactions();
}

// A displacement without an equation reads as 0. At a hinge the rotation is therefore 0 here, and
// Rotations_au_noeud gives the real ones.
void TPoutre_droite::Deplacements_noeud(std::int32_t n, double& v, double& rotation) const {
  v = rotation = 0;
  if (n < 1 || n > TNoeuds_flexion::maximum) return;
  const std::int32_t ev = numeros[static_cast<std::size_t>(2 * n - 1)];
  const std::int32_t er = numeros[static_cast<std::size_t>(2 * n)];
  if (ev != 0) v = vecteur[static_cast<std::size_t>(ev)];
  if (er != 0) rotation = vecteur[static_cast<std::size_t>(er)];
}

// Returns how many rotations were read: 0, 1, or 2 at a hinge between two elements. Elements run
// by increasing abscissa, so rotation_1 belongs to the left side.
std::int32_t TPoutre_droite::Rotations_au_noeud(std::int32_t n, double& v, double& rotation_1,
                                                double& rotation_2) const {
  v = rotation_1 = rotation_2 = 0;
  std::int32_t lus = 0;
  for (std::int32_t e = 1; e <= elements.nombre; ++e) {
    const auto* el = elements.Element(e);
    if (el->noeud_1 != n && el->noeud_2 != n) continue;
    const bool fin = el->noeud_2 == n;
    // An element stores deflection then rotation for its first end, followed by the same pair for
    // its second.
    const double r = el->deplacements[fin ? 3 : 1];
    if (lus == 0) {
      v = el->deplacements[fin ? 2 : 0];
      rotation_1 = r;
      lus = 1;
      if (!liaisons.Rotule_en(n)) break;
    } else {
      rotation_2 = r;
      lus = 2;
      break;
    }
  }
  return lus;
}
