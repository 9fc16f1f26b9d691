// Beam sections: properties at five stations, their geometry, the values
// along a beam, the quarter turn, shape names and the closed-form check.

#include "model/ossature/sections_poutres.h"

#include "foundation/geometrie_plane.h"
#include "foundation/textes.h"

#include <cmath>
#include <numbers>
#include <utility>

// Computes the mechanical properties of beam sections from a shape code with dimensions or from a
// free outline, stores them in a table of five equally spaced stations, and evaluates them along
// the beam. Construire_geometrie builds the outline and Prendre_proprietes copies its results into
// the table, which Propriete and Propriete_en then read. Kind, shape code and dimensions must be
// set before building, because the build depends on all three. A constant section is read at
// station 1, a varying one through a polynomial over the five stations. A new section holds an
// empty geometry, so Geometrie can be dereferenced at once, and shear factors of 1.
TSection_poutre::TSection_poutre() : Geometrie(std::make_unique<TSection_droite>()) {
  for (std::int32_t s = 1; s <= nombre_stations; ++s) {
    Valeur(KYY, s) = 1;
    Valeur(KZZ, s) = 1;
  }
}

// Works on the code without its sign, so a shape turned by Tourner_90 gets the same answer as the
// unturned one.
bool TSection_poutre::Forme_dissymetrique() const {
  switch (Code_forme()) {
    case 10:
    case 13:
    case 14:
    case 105:
    case 106:
    case 125: return true;
    default: return false;
  }
}

// The dimension count is taken from the current Logo, so the shape code has to be set first for
// the count to match it. The other kinds leave the count as it was.
void TSection_poutre::Definir_type(std::uint8_t type) {
  Type_section = type;
  if (type == parametree || type == variable) {
    Nombre_de_dimensions = static_cast<std::uint8_t>(Nombre_dimensions_forme(Logo));
  }
}

// A property number outside 1 to 15 is ignored here, because Valeur indexes the table without a
// check.
void TSection_poutre::Definir_propriete_constante(std::int32_t p, double valeur) {
  if (p < 1 || p > nombre_proprietes) return;
  for (std::int32_t s = 1; s <= nombre_stations; ++s) Valeur(p, s) = valeur;
}

void TSection_poutre::Definir_propriete(std::int32_t p, const double (&valeurs)[nombre_stations]) {
  if (p < 1 || p > nombre_proprietes) return;
  for (std::int32_t s = 1; s <= nombre_stations; ++s) Valeur(p, s) = valeurs[s - 1];
}

void TSection_poutre::Definir_dimensions(const Dimensions_forme& d) {
  Dimensions_debut_ = d;
  Dimensions_fin_ = d;
}

// Linear between the two ends: a dimension going from 0.2 to 0.4 gives 0.25 at x = 0.25. Entries
// beyond Nombre_de_dimensions are not written, which is why callers fill d with the starting
// dimensions first.
void TSection_poutre::Dimensions_en(double x, Dimensions_forme& d) const {
  for (std::int32_t i = 0; i < Nombre_de_dimensions && i < 10; ++i) {
    d[static_cast<std::size_t>(i)] =
        Dimensions_debut_[static_cast<std::size_t>(i)] +
        (Dimensions_fin_[static_cast<std::size_t>(i)] - Dimensions_debut_[static_cast<std::size_t>(i)]) * x;
  }
}

// ---------------------------------------------------------------- geometry

std::unique_ptr<TSection_droite> TSection_poutre::Construire_forme(const Dimensions_forme& d) const {
  auto g = std::make_unique<TSection_droite>();
  g->Definir(Logo, d);
  g->Construire();
  return g;
}

// Needs a geometry on which Calculer_proprietes has already run, since area, moments and alpha are
// copied as they stand. Torsion, shear factors and shear centre are not touched and keep their
// values.
void TSection_poutre::Prendre_proprietes(const TSection_droite& g, std::int32_t station, bool avec_alpha) {
  double Cy = 0, Cz = 0;
  g.Mailler_contour(Cy, Cz);
  Valeur(BTY, station) = Cy;
  Valeur(BTZ, station) = Cz;
  Valeur(AIRE, station) = g.aire;
  Valeur(IYY, station) = g.I1;
  Valeur(IZZ, station) = g.I2;
  if (avec_alpha) Valeur(ALPHA, station) = g.alpha;
}

// A constant section fills station 1 alone. A varying one is rebuilt at x = 0, 0.25, 0.5, 0.75 and
// 1, which leaves Geometrie holding the outline of the far end and Plus_grande_dimension the
// largest over the stations. When a shape gives no lines the method stops there, and the table
// keeps its earlier values from that station on.
void TSection_poutre::Construire_geometrie() {
  if (Nombre_de_dimensions == 0) return;
  Plus_grande_dimension = 0;
  if (Type_section != variable) {
    Geometrie = Construire_forme(Dimensions_debut_);
    if (Geometrie->Nombre_lignes() == 0) return;
    Geometrie->Calculer_proprietes(true);
    Geometrie->Calculer_boite();
    Prendre_proprietes(*Geometrie, 1, true);
    Plus_grande_dimension = Geometrie->Plus_grande_dimension();
    return;
  }
  for (std::int32_t s = 1; s <= nombre_stations; ++s) {
    Dimensions_forme d = Dimensions_debut_;
    Dimensions_en((s - 1) * 0.25, d);
    Geometrie = Construire_forme(d);
    if (Geometrie->Nombre_lignes() == 0) return;
    Geometrie->Calculer_proprietes(true);
    Geometrie->Calculer_boite();
    Prendre_proprietes(*Geometrie, s, false);
    Plus_grande_dimension = std::fmax(Plus_grande_dimension, Geometrie->Plus_grande_dimension());
  }
}

// Takes ownership of the geometry, which must not be null. Both the geometry and Logo receive the
// free contour code, so that the section no longer passes for the catalogue shape it may have been
// before. Results go to station 1.
void TSection_poutre::Calculer_geometrie(std::unique_ptr<TSection_droite> geometrie, bool principal) {
  Geometrie = std::move(geometrie);
  Geometrie->code_forme = TGeometrie_section_droite::code_contour_libre;
  Logo = TGeometrie_section_droite::code_contour_libre;
  Geometrie->Calculer_proprietes(principal);
  Geometrie->Calculer_boite();
  Prendre_proprietes(*Geometrie, 1, true);
  Plus_grande_dimension = Geometrie->Plus_grande_dimension();
}

// The caller owns the result; the section's own geometry and its table stay as they are, unlike
// with Geometrie_debut.
std::unique_ptr<TSection_droite> TSection_poutre::Nouvelle_geometrie_debut() const {
  auto g = Construire_forme(Dimensions_debut_);
  g->Calculer_proprietes(true);
  return g;
}

std::unique_ptr<TSection_droite> TSection_poutre::Nouvelle_geometrie_fin() const {
  auto g = Construire_forme(Dimensions_fin_);
  g->Calculer_proprietes(true);
  return g;
}

void TSection_poutre::Geometrie_debut() { Geometrie = Nouvelle_geometrie_debut(); }

void TSection_poutre::Geometrie_fin() { Geometrie = Nouvelle_geometrie_fin(); }

// The section keeps ownership: the pointer is valid until Geometrie is next replaced, for instance
// by another call here. Without dimensions, as for a typed-in section, the current geometry is
// returned whatever x is.
TSection_droite* TSection_poutre::Geometrie_en(double x) {
  if (Nombre_de_dimensions > 0) {
    Dimensions_forme d = Dimensions_debut_;
    Dimensions_en(x, d);
    Geometrie = Construire_forme(d);
    Geometrie->Calculer_proprietes(true);
  }
  return Geometrie.get();
}

// ---------------------------------------------------------------- values along the beam

namespace {

// a / b, 0 for a property that is not there.
double Quotient(double a, double b) { return std::fabs(b) > 1e-30 ? a / b : 0; }

}  // namespace

double TSection_poutre::Propriete(std::int32_t id) const {
  if (id >= 1 && id <= nombre_proprietes) return Valeur(id, 1);
  switch (id) {
    case 21: return Valeur(IYY, 1) + Valeur(IZZ, 1);
    case 22: return Valeur(AIRE, 1) * Valeur(KYY, 1);
    case 23: return Valeur(AIRE, 1) * Valeur(KZZ, 1);
    case 24: return Geometrie->Perimetre_exterieur();
    case 25: return 0.5 * Quotient(Valeur(BTY, 1), Valeur(IZZ, 1)) - Valeur(YCISAILLEMENT, 1);
    case 26: return 0.5 * Quotient(Valeur(BTZ, 1), Valeur(IYY, 1)) - Valeur(ZCISAILLEMENT, 1);
    default: return 0;
  }
}

void TSection_poutre::Coefficients_variable(std::int32_t id, double (&c)[nombre_stations]) const {
  for (std::int32_t s = 1; s <= nombre_stations; ++s) {
    double v = 0;
    if (id >= 1 && id <= nombre_proprietes) {
      v = Valeur(id, s);
    } else {
      switch (id) {
        case 21: v = Valeur(IYY, s) + Valeur(IZZ, s); break;
        case 22: v = Valeur(AIRE, s) * Valeur(KYY, s); break;
        case 23: v = Valeur(AIRE, s) * Valeur(KZZ, s); break;
        case 25: v = 0.5 * Quotient(Valeur(BTY, s), Valeur(IZZ, s)) - Valeur(YCISAILLEMENT, s); break;
        case 26: v = 0.5 * Quotient(Valeur(BTZ, s), Valeur(IYY, s)) - Valeur(ZCISAILLEMENT, s); break;
        default: break;
      }
    }
    c[s - 1] = v;
  }
}

// Fourth-degree Lagrange polynomials on e = 2x - 1, with nodes at -1, -0.5, 0, 0.5 and 1. At x =
// 0.25, e is -0.5, so N[1] is 1 and the others are 0, which returns the station value exactly.
// Between stations some weights are negative (N[1] is about -0.156 at x = 0.625), so a result can
// leave the range of the station values.
void TSection_poutre::Fonctions_interpolation(double x, double (&N)[nombre_stations]) {
  const double e = 2 * x - 1, e2 = e * e;
  N[0] = (4 * e2 - 1) * (e2 - e) / 6;
  N[1] = 4 * (1 - e2) * (2 * e2 - e) / 3;
  N[2] = (1 - e2) * (1 - 4 * e2);
  N[3] = 4 * (1 - e2) * (2 * e2 + e) / 3;
  N[4] = (4 * e2 - 1) * (e2 + e) / 6;
}

// x has no effect on a constant section. For a varying one, derived identifiers such as 22 are
// formed at the stations and then interpolated; multiplying an interpolated area by an
// interpolated shear factor would give another value.
double TSection_poutre::Propriete_en(std::int32_t id, double x) const {
  if (Type_section != variable) return Propriete(id);
  double c[nombre_stations], N[nombre_stations];
  Coefficients_variable(id, c);
  Fonctions_interpolation(x, N);
  double v = 0;
  for (std::int32_t s = 0; s < nombre_stations; ++s) v += c[s] * N[s];
  return v;
}

void TSection_poutre::Caracteristiques_en(double x, double& A, double& J, double& Iyy, double& Izz) const {
  A = Propriete_en(AIRE, x);
  J = Propriete_en(TORSION, x);
  Iyy = Propriete_en(IYY, x);
  Izz = Propriete_en(IZZ, x);
}

// Shape codes below 8 are left entirely unchanged. For the others the table, the sign of Logo and
// the outline must turn together, or they would describe different orientations.
void TSection_poutre::Tourner_90() {
  if (Code_forme() < 8) return;
  if (Code_forme() == 110 && Nombre_de_dimensions > 0) {
    // Saved before Definir_dimensions, which overwrites both ends with the starting dimensions.
    Dimensions_forme fin = Dimensions_fin_;
    Dimensions_forme debut = Dimensions_debut_;
    std::swap(debut[0], debut[1]);
    Definir_dimensions(debut);
    if (Type_section == variable) {
      std::swap(fin[0], fin[1]);
      Dimensions_fin_ = fin;
    }
  }
  for (std::int32_t s = 1; s <= nombre_stations; ++s) {
    std::swap(Valeur(IYY, s), Valeur(IZZ, s));
    std::swap(Valeur(KYY, s), Valeur(KZZ, s));
    std::swap(Valeur(WPY, s), Valeur(WPZ, s));
  }
  // The turn goes one way for a positive Logo and back for a negative one, so two turns restore a
  // catalogue shape: BTY = 3, BTZ = 5 become -5 and 3, then 3 and 5 again. This must run before
  // the sign of Logo changes below.
  const double a = Logo > 0 ? -1 : 1, b = -a;
  const std::int32_t stations = Type_section == variable ? nombre_stations : 1;
  for (std::int32_t s = 1; s <= stations; ++s) {
    const double bty = Valeur(BTY, s), btz = Valeur(BTZ, s);
    Valeur(BTY, s) = a * btz;
    Valeur(BTZ, s) = b * bty;
    const double yc = Valeur(YCISAILLEMENT, s), zc = Valeur(ZCISAILLEMENT, s);
    Valeur(YCISAILLEMENT, s) = a * zc;
    Valeur(ZCISAILLEMENT, s) = b * yc;
  }
  if (Logo != TGeometrie_section_droite::code_contour_libre) Logo = static_cast<std::int8_t>(-Logo);
  if (Geometrie->Nombre_lignes() > 0) Geometrie->Tourner();
}

// ---------------------------------------------------------------- the 80 sections

TSections_poutres::TSections_poutres() : TObjets(10, maximum_absolu, 10) { Vider(); }

// Emptying puts 80 new default sections back, so that numbers 1 to 80 can be looked up straight
// after.
void TSections_poutres::Vider() {
  TObjets::Vider();
  for (std::int32_t i = 0; i < nombre_sections; ++i) Ajouter(new TSection_poutre);
}

// ---------------------------------------------------------------- shapes

std::string Nom_forme(std::int32_t code) {
  const std::int32_t c = code < 0 ? -code : code;
  std::int32_t n = 0;
  switch (c) {
    case 1: n = 1080; break;
    case 2: n = 1087; break;
    case 3: n = 1082; break;
    case 4: n = 1093; break;
    case 5: n = 1084; break;
    case 6: n = 1094; break;
    case 21: n = 1107; break;
    default:
      // Consecutive codes use consecutive messages: code 10 gives 1095 + 3 = 1098.
      if (c >= 7 && c <= 18) n = 1095 + (c - 7);
      break;
  }
  if (n == 0) return Couper(Message_numero(122) + " " + std::to_string(c), 30);
  return Couper(Message_numero(n), 30);
}

// Returns true also when there is nothing to compare: a closed form left at 0 is passed over, so a
// code absent from the switch passes. The geometry's area and moments must have been computed
// beforehand.
bool Proprietes_analytiques_forme(const TSection_droite& geometrie) {
  constexpr double pi = std::numbers::pi;
  const std::int32_t c = std::abs(static_cast<std::int32_t>(geometrie.code_forme));
  const Dimensions_forme d = geometrie.Lire_dimensions();
  const double d1 = d[0], d2 = d[1], d3 = d[2], d4 = d[3], d5 = d[4], d6 = d[5], d7 = d[6];
  double A = 0, Iyy = 0, Izz = 0;
  // A sign of -1 removes a hole sharing the same centre. A hollow square with d1 = 0.1 and d2 =
  // 0.01 gets 0.01 - 0.0064 = 0.0036 as its area.
  auto rectangle = [&](double b, double h, double signe) {
    A += signe * b * h;
    Iyy += signe * b * h * h * h / 12;
    Izz += signe * h * b * b * b / 12;
  };
  auto disque = [&](double r, double signe) {
    A += signe * pi * r * r;
    Iyy += signe * pi * r * r * r * r / 4;
    Izz += signe * pi * r * r * r * r / 4;
  };
  // Half the angle seen from the centre by a chord at distance h, so its cosine is h / r. The fmax
  // keeps rounding from putting a negative number under the root when h is close to r.
  auto segment_circulaire = [&](double r, double h) {
    return Angle_entre_vecteurs(r, 0, h, std::sqrt(std::fmax(r * r - h * h, 0)), 0, 0);
  };
  const double s3 = std::sqrt(3.0);
  switch (c) {
    case 1:
    case 2:
      disque(d1 / 2, 1);
      if (c == 2) disque(d1 / 2 - d2, -1);
      break;
    case 3:
    case 4:
      rectangle(d1, d1, 1);
      if (c == 4) rectangle(d1 - 2 * d2, d1 - 2 * d2, -1);
      break;
    case 5:
    case 6:
    case 7: {
      rectangle(d1, d2, 1);
      const double e4 = c == 7 ? d3 : d4;
      if (c != 5) rectangle(d1 - 2 * e4, d2 - 2 * d3, -1);
      break;
    }
    case 8:
      A = d1 * d2 - (d2 - d3) * (d1 - 2 * d4);
      Iyy = d4 * d2 * d2 * d2 / 6 + (d1 - 2 * d4) * d3 * d3 * d3 / 12;
      Izz = d2 * d1 * d1 * d1 / 12 - ((d2 - d3) / 2) * std::pow(d1 - 2 * d4, 3) / 6;
      break;
    // From this code up to 44 the area alone is given; the moments stay 0 and are not compared.
    case 9: A = (d1 - d5 - d6) * d4 + d3 * d6 + d2 * d5; break;
    case 10: A = (2 * d1 - d2) * d2; break;
    case 11:
    case 13: A = d4 * d2 + (d1 - d4) * d3; break;
    case 12:
    case 14: A = (d1 - 2 * d4) * d3 + 2 * d2 * d4; break;
    case 15: A = d1 * d1 * s3 / 2; break;
    case 16: A = (d1 * d1 - (d1 - 2 * d2) * (d1 - 2 * d2)) * s3 / 2; break;
    case 17: A = d1 * d2 / 2; break;
    case 19: A = (d2 + d3) * d1 / 2; break;
    case 21:
    case 34: {
      // Area of a regular octagon from its inscribed radius r: d1 = 2 gives 8 tan(pi / 8), about
      // 3.314. Code 21 takes away an inner octagon whose inscribed radius is smaller by d2.
      const double r = d1 / 2, k = 8 * std::tan(pi / 8);
      A = k * r * r;
      if (c == 21) A -= k * (r - d2) * (r - d2);
      break;
    }
    case 22: A = d1 * d2 - (d1 - 2 * d4) * (d2 - 2 * d5); break;
    case 23: A = d1 * d2 - (d1 - d4) * (d2 - d3) - (d1 - d5 - d6) * (d3 - 2 * d7); break;
    case 26: A = d1 * d2 - (d1 - d4) * (d2 - d3) - (d3 - 2 * d6) * (d1 - d5); break;
    case 32: A = (d1 * d1 - (d1 - d2) * (d1 - d2)) * d3 / 2; break;
    case 35: A = pi * d1 * d1 / 4 - d2 * d3; break;
    case 36: A = pi * (d1 * d1 - (d1 - 2 * d3) * (d1 - 2 * d3)) / 8 + 2 * d2 * d3; break;
    case 37: A = (d2 - d3) * d4 + d1 * d3; break;
    case 38: {
      // A disc less one segment cut off at d2 - r from the centre. With d2 = r the angle is pi / 2
      // and half the disc remains; with d2 = d1 it is 0 and the disc is whole.
      const double r = d1 / 2, t = segment_circulaire(r, d2 - r);
      A = r * r * (pi - t + std::sin(2 * t) / 2);
      break;
    }
    case 39: {
      const double r = d1 / 2, t = segment_circulaire(r, d2 / 2);
      A = r * r * (pi - 2 * t + std::sin(2 * t));
      break;
    }
    case 41: A = d1 * d2 - d3 * d5 - (d1 - d4 - d5) * (d2 - 2 * d6); break;
    case 42: A = d1 * d2 - (d2 - d5 - 2 * d4) * (d1 - 2 * d3); break;
    case 43: A = d1 * d2 - (d1 - d5) * d3 - (d2 - d3 - 2 * d6) * (d1 - d4); break;
    case 44: A = d1 * d2 - pi * (d3 / 2) * (d3 / 2); break;
    // The opposite of the codes above: the moments are given and the area stays 0, so the area is
    // not compared.
    case 102: {
      const double r = d5;
      Iyy = std::pow(d2 - d3, 3) * d4 / 24 + (d2 + d3) * (d2 + d3) * (d2 - d3) * d4 / 8 + d1 * d3 * d3 * d3 / 12 +
            (4 - pi) * r * r * std::pow(d3 / 2 + 0.22336793894575205 * r, 2) +
            4 * 0.007545115641596598 * std::pow(r, 4);
      Izz = d2 * d1 * d1 * d1 / 12 - (d2 - d3 - 2 * r) * std::pow(d1 - 2 * d4, 3) / 12 -
            2 * r * std::pow(d1 - 2 * d4 - 2 * r, 3) / 12 - 2 * 0.10975696064646578 * std::pow(r, 4) -
            pi * r * r * std::pow(d1 / 2 + 4 * r / (3 * pi) - d4 - r, 2);
      break;
    }
    default: break;
  }
  // The formulas describe the unturned shape, while a negative code marks a turned one whose axes
  // have changed places.
  if (geometrie.code_forme < 0) std::swap(Iyy, Izz);
  // The relative tolerance is 0.1 %. Values up to 1e-9 are skipped, which also drops the moments
  // of very small shapes: a disc of diameter 0.01 has about 4.9e-10.
  auto ecart = [](double ferme, double calcule) {
    return std::fabs(ferme) > 1e-9 && std::fabs(ferme - calcule) / std::fabs(ferme) > 1e-3;
  };
  if (ecart(A, geometrie.aire) || ecart(Iyy, geometrie.I1) || ecart(Izz, geometrie.I2)) {
    Message_erreur(Message_numero(275));
    return false;
  }
  return true;
}
