// Beam element along its beam: internal forces and strain energy at
// stations, their largest values, the deflection, volume, mass and weight.

#include "frame/engine/charges.h"
#include "frame/engine/element_poutre.h"

#include "foundation/types_calcul.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Returns 0 for a zero divisor, so energy terms with no area or inertia vanish instead of spoiling
// the sum.
double Sur(double a, double b) { return b != 0 ? a / b : 0; }

}  // namespace

// On entry n is the number of intervals wanted; on return it is the index of the last row written,
// which may be larger because of load points or smaller because of the limit. The rows run from 0
// to n, and their total stays within points_maximum.
void TElement_poutre::Efforts_le_long(std::int32_t& n, const Vecteur_element& F, double (*points)[8],
                                      const TListe_charges& charges) const {
  const std::vector<Station_poutre> stations =
      Stations_bornees(n, F, charges, static_cast<std::size_t>(points_maximum));
  n = static_cast<std::int32_t>(stations.size()) - 1;
  for (std::size_t i = 0; i < stations.size(); ++i) std::copy(stations[i].begin(), stations[i].end(), points[i]);
}

std::vector<Station_poutre> TElement_poutre::Stations_le_long(std::int32_t n, const Vecteur_element& F,
                                                              const TListe_charges& charges) const {
  return Stations_bornees(n, F, charges, std::numeric_limits<std::size_t>::max());
}

std::vector<Station_poutre> TElement_poutre::Stations_bornees(std::int32_t n, const Vecteur_element& F,
                                                              const TListe_charges& charges, std::size_t limite) const {
  const double L = Longueur();
  // At least one interval is kept, since the spacing divides by n. The limit counts stations, one
  // more than intervals: with a limit of 21, a request for 30 becomes 20, leaving no room for load
  // points.
  n = std::max<std::int32_t>(n, 1);
  if (static_cast<std::size_t>(n) >= limite) n = static_cast<std::int32_t>(limite - 1);
  std::vector<double> X;
  for (std::int32_t i = 0; i <= n; ++i) X.push_back(i * L / n);
  // Two stations about each load point show the jumps; they stay inside
  // the beam and within the limit.
  auto ajouter = [&](double a) {
    // Forces_encastrement drops a point load as soon as X reaches it, so the station before the
    // load includes it and the one after does not; together they give both sides of the jump.
    for (double x : {a - 1e-6, a + 1e-6})
      if (x > 1e-6 && x < L - 1e-6 && X.size() < limite) X.push_back(x);
  };
  // The self weights made here are owned by poids, while liste only borrows pointers to them and
  // to the caller's loads. Both are needed until the station loop ends; building the weights
  // beforehand avoids making them again at each station.
  std::vector<std::unique_ptr<TCharge>> poids;
  TListe_charges liste;
  liste.non_proprietaire = true;
  for (std::int32_t i = 1; i <= charges.nombre; ++i) {
    TCharge* c = charges.Charge(i);
    if (c->genre == charge_poids) {
      poids.emplace_back(Poids_propre(c->d[0]));
      c = poids.back().get();
    }
    liste.Ajouter(c);
    const bool ponctuelle = c->genre == charge_force_travee || c->genre == charge_couple_travee;
    const bool partielle = c->genre == charge_partielle || c->genre == charge_couple_reparti;
    if ((ponctuelle || partielle) && c->d[6] > 1e-6) ajouter(c->d[6]);
    if (partielle && L - 1e-6 > c->d[7]) ajouter(c->d[7]);
  }
  // Load point stations were appended after the regular ones. Sorting restores the order along the
  // beam that Zeros_tranchant relies on when it pairs neighbours, and n must then be recounted.
  std::sort(X.begin(), X.end());
  n = static_cast<std::int32_t>(X.size()) - 1;
  const double nu = materiau ? materiau->Propriete(2) : 0;
  const double E = Module_young();
  std::vector<Station_poutre> stations(X.size());
  for (std::int32_t i = 0; i <= n; ++i) {
    double* P = stations[static_cast<std::size_t>(i)].data();
    P[0] = X[static_cast<std::size_t>(i)];
    // The end stations take the nodal forces directly. The first node's change sign because
    // internal forces are those acting from the far side of the cut, as the second node's already
    // are.
    for (int k = 0; k < 6; ++k) P[1 + k] = i == 0 ? -F[k] : F[6 + k];
    // Inside the beam the sum is that of Efforts_en_un_point: the end moments moved to the
    // station, then the resultant of each load beyond it.
    if (i > 0 && i < n) {
      P[6] += (L - P[0]) * F[7];
      P[5] -= (L - P[0]) * F[8];
      for (std::int32_t k = 1; k <= liste.nombre; ++k) {
        Efforts r;
        Forces_encastrement(*liste.Charge(k), P[0], r);
        for (int j = 0; j < 6; ++j) P[1 + j] += r[j];
      }
    }
    const double s = Sur(P[0], L);
    double A, J, Iyy, Izz;
    Proprietes(s, A, J, Iyy, Izz);
    double ky = section ? section->Propriete_en(12, s) : 1, kz = section ? section->Propriete_en(13, s) : 1;
    // A missing or nearly zero shear factor counts as 1, the full area, which also avoids a
    // division by zero below.
    if (ky < 1e-8) ky = 1;
    if (kz < 1e-8) kz = 1;
    double e = type_de_probleme == 9 ? 0 : P[1] * P[1];
    if (!negliger_cisaillement) {
      // The factor 2 * (1 + nu) replaces the shear modulus by Young's modulus, so that all terms
      // share the final division by 2 * E. With nu = 0.25 it is 2.5.
      e += P[2] * P[2] / ky * 2 * (1 + nu);
      if (type_de_probleme == 8) e += P[3] * P[3] / kz * 2 * (1 + nu);
    }
    e = Sur(e, A) + Sur(P[6] * P[6], Izz);
    if (type_de_probleme == 8) e += Sur(P[5] * P[5], Iyy);
    if (type_de_probleme == 8 || type_de_probleme == 9) e += Sur(P[4] * P[4] * 2 * (1 + nu), J);
    // Slot 7 is the strain energy per unit length. An axial force of 10 alone, with A = 2 and E =
    // 25, gives 100 / 2 / 50 = 1.
    P[7] = Sur(e, 2 * E);
  }
  return stations;
}

std::vector<double> TElement_poutre::Zeros_tranchant(std::int32_t k, const Vecteur_element& F,
                                                     const TListe_charges& charges,
                                                     const std::vector<Station_poutre>& stations) const {
  std::vector<double> zeros;
  // dMz/dx = -Ty and dMy/dx = Tz: a moment's extreme inside a span is where
  // its shear changes sign.
  const std::int32_t t = k == 6 ? 2 : k == 5 ? 3 : 0;
  // Only the two bending moments, columns 5 and 6, have a shear to search; for other columns the
  // stations alone decide the largest value.
  if (t == 0) return zeros;
  auto tranchant = [&](double x) {
    double P[7] = {x};
    Efforts_en_un_point(F, charges, P);
    return P[t];
  };
  for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
    double a = stations[i][0], b = stations[i + 1][0];
    // The two stations about a load point hold its jump, not a zero.
    if (b - a < 1e-5) continue;
    double ta = stations[i][t], tb = stations[i + 1][t];
    // Only a strict change of sign is refined. A shear that is exactly zero at a station needs no
    // search, since Extreme_le_long already reads the moment there.
    if (!(ta * tb < 0)) continue;
    // The shear is a polynomial of degree 2 at most between load points:
    // halved until the interval is a millionth of a micrometre.
    for (int j = 0; j < 60 && b - a > 1e-12; ++j) {
      const double m = 0.5 * (a + b), tm = tranchant(m);
      // An exact zero closes the interval, which ends the loop and makes the midpoint below return
      // it. Otherwise the half whose ends differ in sign is kept. From a length of 1, about 40
      // halvings reach the 1e-12 limit.
      if (tm == 0) a = b = m;
      else if ((tm < 0) == (ta < 0)) a = m, ta = tm;
      else b = m, tb = tm;
    }
    zeros.push_back(0.5 * (a + b));
  }
  return zeros;
}

// Returns the largest absolute value of column k and its position x. Stations come first, then the
// shear zeros between them, so a peak falling between two stations is still found. Ties keep the
// earlier candidate, and a column of zeros returns 0 at the first station.
double TElement_poutre::Extreme_le_long(std::int32_t k, const Vecteur_element& F, const TListe_charges& charges,
                                        const std::vector<Station_poutre>& stations, double& x) const {
  double m = 0;
  x = stations.empty() ? 0 : stations.front()[0];
  for (const Station_poutre& s : stations)
    if (std::fabs(s[static_cast<std::size_t>(k)]) > m) m = std::fabs(s[static_cast<std::size_t>(k)]), x = s[0];
  for (const double z : Zeros_tranchant(k, F, charges, stations)) {
    double P[7] = {z};
    Efforts_en_un_point(F, charges, P);
    if (std::fabs(P[k]) > m) m = std::fabs(P[k]), x = z;
  }
  return m;
}

// Stores the largest absolute shears and moments, columns 2, 3, 5 and 6, in F[14] to F[17]. The
// end forces in F[0] to F[11] must already be filled, as the stations are computed from them.
void TElement_poutre::Maxima_efforts(Vecteur_element& F, const TListe_charges& charges) const {
  const std::vector<Station_poutre> stations =
      Stations_bornees(20, F, charges, static_cast<std::size_t>(points_maximum));
  const int colonnes[4] = {2, 3, 5, 6};
  double m[4];
  for (int k = 0; k < 4; ++k) {
    double x = 0;
    m[k] = Extreme_le_long(colonnes[k], F, charges, stations, x);
  }
  for (int k = 0; k < 4; ++k) F[14 + k] = m[k];
}

void TElement_poutre::Integrales_flexibilite_partielles(double X, double (&F)[8]) const {
  // The section is read where the element lies along its beam, as over the
  // whole element: a piece of a tapered beam is not the beam's first piece.
  Integrer_flexibilite(X, x1, longueur_poutre, F);
}

// Fills rows 0 to n with local displacements in slots 1 to 3. The inner rows must hold their
// distance from the element's start in slot 0, while the two end rows simply copy the nodal
// displacements.
void TElement_poutre::Deformee_en_un_point(const Vecteur_element& F, const TListe_charges& charges,
                                           const double (&t1g)[3], const double (&r1g)[3], const double (&t2g)[3],
                                           double (*points)[4], std::int32_t n) const {
  auto local = [this](const double(&g)[3], double(&l)[3]) {
    for (int i = 0; i < 3; ++i) l[i] = repere[3 * i] * g[0] + repere[3 * i + 1] * g[1] + repere[3 * i + 2] * g[2];
  };
  double t1[3], r1[3], t2[3];
  local(t1g, t1);
  local(r1g, r1);
  local(t2g, t2);
  const double L = Longueur();
  const double E = Module_young();
  double tz1 = r1[2], ty1 = r1[1];
  // For these codes the node's rotation is not used as the beam's starting slope. The slope is
  // instead chosen so that the curve meets the second node: with equal end displacements, a
  // cantilever deflection of 0.02 and L = 4, tz1 is -0.005. The range test depends on the numeric
  // order of the codes.
  if (code_poutre >= code_roro && code_poutre <= code_rori) {
    double D[6], I[8];
    Deplacements_console(charges, L, D);
    Integrales_flexibilite(I);
    tz1 = Sur((t2[1] - t1[1]) - Sur(F[11] * I[3] + F[7] * I[2] + D[3], E), L);
    ty1 = type_de_probleme == 8 ? Sur(Sur(-F[10] * I[6] + F[8] * I[5] + D[5], E) - (t2[2] - t1[2]), L) : 0;
  }
  for (int k = 0; k < 3; ++k) {
    points[0][1 + k] = t1[k];
    points[n][1 + k] = t2[k];
  }
  for (std::int32_t i = 1; i < n; ++i) {
    const double X = points[i][0];
    double D[6], I[8];
    Deplacements_console(charges, X, D);
    Integrales_flexibilite_partielles(X, I);
    points[i][1] = t1[0] + Sur(F[6] * I[0] + D[0], E);
    // The deflection is the start displacement, plus the rigid turn by the starting slope, plus
    // the bending of a cantilever under the second node's forces and the loads. The z direction
    // subtracts ty1 because ty is minus the slope of w.
    points[i][2] = t1[1] + tz1 * X + Sur(F[11] * I[3] + F[7] * I[2] + D[3], E);
    points[i][3] = type_de_probleme == 8 ? t1[2] - ty1 * X + Sur(-F[10] * I[6] + F[8] * I[5] + D[5], E) : 0;
  }
}

double TElement_poutre::Volume() const {
  const bool constante = section == nullptr || section->Constante();
  // One Gauss point is exact for a constant area and gives L * A; a variable section takes six.
  const std::int32_t n = constante ? 1 : 6;
  double xi[10], w[10];
  Points_de_gauss(n, xi, w);
  const double L = Longueur();
  double V = 0;
  for (int i = 0; i < n; ++i) {
    const double x = (1 + xi[i]) * L / 2;
    double A, J, Iyy, Izz;
    // The section is looked up by position along the whole beam: with x1 = 2, x = 1 and a beam of
    // 6, it is read at 0.5.
    Proprietes(Sur(x1 + x, longueur_poutre), A, J, Iyy, Izz);
    V += w[i] * L / 2 * A;
  }
  return V;
}

double TElement_poutre::Masse() const { return (materiau ? materiau->Propriete(3) : 0) * Volume(); }

double TElement_poutre::Poids() const {
  const double g = Parametres_calcul ? Parametres_calcul->acceleration_pesanteur : 10;
  return Masse() * g;
}

// Integrates position times mass between P1 and P2, so dividing S by Masse gives the centre of
// mass. For a constant section of mass 10 from 0 to 4 on one axis, S is 20 there.
void TElement_poutre::Moment_statique(const double (&P1)[3], const double (&P2)[3], double (&S)[3]) const {
  S[0] = S[1] = S[2] = 0;
  const bool constante = section == nullptr || section->Constante();
  const std::int32_t n = constante ? 1 : 6;
  double xi[10], w[10];
  Points_de_gauss(n, xi, w);
  const double L = Longueur();
  const double rho = materiau ? materiau->Propriete(3) : 0;
  for (int i = 0; i < n; ++i) {
    const double x = (1 + xi[i]) * L / 2;
    double A, J, Iyy, Izz;
    Proprietes(Sur(x1 + x, longueur_poutre), A, J, Iyy, Izz);
    // The point in space uses x / L within the element, unlike the section, which is read from the
    // beam's start.
    for (int k = 0; k < 3; ++k) S[k] += w[i] * L / 2 * (P1[k] + (P2[k] - P1[k]) * Sur(x, L)) * A * rho;
  }
}
