// Nodal stress smoothing and principal stresses.

#include "plane/engine/contraintes.h"

#include "foundation/textes.h"
#include "plane/engine/element_elasticite.h"
#include "plane/engine/structure_plane.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>

// Averages the stresses that neighbouring elements give at a shared node and reduces them to
// principal stresses, an angle and a spread. Lisser_contraintes sums raw components into a
// TContraintes store through Ajouter_element, then rewrites the records in a second pass. A record
// is ten doubles, numbered from 1; slots 0 to 2 hold s11, s22, s12 and later s1, s2, theta, slot 5
// the third principal stress and slot 9 the spread. Records stay in memory until Fermer writes
// them to the temporary file.
void Contraintes_principales(double& a, double& b, double& c) {
  constexpr double pi = std::numbers::pi;
  const double centre = (a + b) / 2, d = a - centre, s12 = c;
  const double R = std::sqrt(d * d + s12 * s12);
  double phi;
  // The quotient s12 / d is avoided when d is near zero; the major direction is then at 45 degrees
  // for positive shear and at 135 otherwise.
  if (std::abs(d) < 1e-6) {
    phi = s12 > 0 ? pi / 2 : 3 * pi / 2;
  } else {
    phi = std::atan(s12 / d);
    // atan covers a half turn; these shifts bring phi into 0 to 2 pi. For (10, 30, 10), d = -10
    // gives -45 + 180 = 135 degrees, so theta is 67.5, nearer the second axis.
    if (d < 0) phi += pi;
    else if (s12 < 0) phi += 2 * pi;
  }
  double theta = phi / 2;
  // A tiny negative shear puts theta just under pi, the same direction as 0.
  if (std::abs(theta - pi) < 1e-6) theta = 0;
  a = centre + R;
  b = centre - R;
  c = theta;
}

double Contrainte_Von_Mises(double s1, double s2, double s3) {
  // Symmetric in its arguments, so callers may pass the principal stresses in any order; (100, 0,
  // 0) gives 100.
  return std::sqrt(((s1 - s2) * (s1 - s2) + (s1 - s3) * (s1 - s3) + (s2 - s3) * (s2 - s3)) / 2);
}

TContraintes::TContraintes(std::uint8_t genre) : Genre(genre) {}

TContraintes::~TContraintes() { Fermer(); }

std::string TContraintes::Nom_fichier() const { return Nom_fichier_temporaire_c(numero_fichier); }

bool TContraintes::Creer_fichier() {
  enregistrements.clear();
  std::ifstream f(Nom_fichier(), std::ios::binary);
  if (f) {
    f.seekg(0, std::ios::end);
    const auto octets = static_cast<std::int64_t>(f.tellg());
    f.seekg(0);
    // 80 bytes make one record; an incomplete tail is dropped, so 250 bytes load 3 records.
    enregistrements.resize(static_cast<std::size_t>(octets / 80) * 10);
    f.read(reinterpret_cast<char*>(enregistrements.data()),
           static_cast<std::streamsize>(enregistrements.size() * sizeof(double)));
    if (!f) enregistrements.clear();
  }
  ouvert = true;
  modifie = false;
  return true;
}

bool TContraintes::Initialiser(std::int32_t n) {
  enregistrements.assign(static_cast<std::size_t>(std::max(n, 0)) * 10, 0.0);
  ouvert = true;
  modifie = true;
  return true;
}

void TContraintes::Lire(std::int32_t i, Enregistrement& valeurs) {
  if (!ouvert) Creer_fichier();
  std::fill(valeurs, valeurs + 10, 0.0);
  if (i < 1 || i > Nombre()) return;
  std::copy_n(enregistrements.begin() + (i - 1) * 10, 10, valeurs);
}

void TContraintes::Ecrire(std::int32_t i, const Enregistrement& valeurs) {
  if (!ouvert) Creer_fichier();
  if (i < 1 || i > Nombre()) return;
  std::copy_n(valeurs, 10, enregistrements.begin() + (i - 1) * 10);
  modifie = true;
}

void TContraintes::Ajouter_element(std::int32_t i, const double* valeurs) {
  Enregistrement e;
  Lire(i, e);
  // Slot 5 is summed outside plates, slots 3, 4 and 6 to 8 for plates; slot 9 stays out of the
  // sums.
  const bool plaque = Genre == genre_plaque;
  for (int k : {0, 1, 2}) e[k] += valeurs[k];
  if (plaque)
    for (int k : {3, 4, 6, 7, 8}) e[k] += valeurs[k];
  else e[5] += valeurs[5];
  Ecrire(i, e);
}

bool TContraintes::Fermer() {
  bool bon = true;
  if (ouvert && modifie) {
    std::ofstream f(Nom_fichier(), std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(enregistrements.data()),
            static_cast<std::streamsize>(enregistrements.size() * sizeof(double)));
    bon = static_cast<bool>(f);
  }
  enregistrements.clear();
  enregistrements.shrink_to_fit();
  // After closing, the next Lire or Ecrire reloads the file.
  ouvert = false;
  modifie = false;
  return bon;
}

std::int32_t Lisser_contraintes(const TStructure_plane& structure, const double* u, const double* T,
                                std::int32_t n_noeuds, TContraintes& store, std::string& texte) {
  store.Initialiser(n_noeuds);
  std::vector<std::int32_t> compte(static_cast<std::size_t>(std::max(n_noeuds, 0)) + 1, 0);
  std::vector<double> plus_petit(compte.size(), std::numeric_limits<double>::infinity());
  std::vector<double> plus_grand(compte.size(), 0.0);
  // Equation of dof i is i itself: the vector is dof-ordered.
  std::vector<std::int32_t> codes(static_cast<std::size_t>(std::max(n_noeuds, 0)) * 2);
  for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = static_cast<std::int32_t>(i + 1);
  for (std::int32_t e = 1; e <= structure.elements->nombre; ++e) {
    TElement_elasticite E;
    structure.elements->Vers_element_plan(e, E);
    E.Structure = &structure;
    E.Vecteur = const_cast<double*>(u);
    E.Preparer(codes.data());
    Contraintes_element rec;
    if (E.erreur == 0) E.Contraintes_aux_noeuds(T, rec);
    if (E.erreur != 0) {
      texte = E.texte_erreur.empty() ? Message_numero(E.erreur) : E.texte_erreur;
      store.Fermer();
      return E.erreur;
    }
    for (std::int32_t p = 0; p < rec.nombre; ++p) {
      const std::int32_t N = rec.noeud[p];
      if (N < 1 || N > n_noeuds) continue;
      store.Ajouter_element(N, rec.valeurs[p]);
      // Copies, because the sums need the raw components: principal values taken at different
      // angles cannot be averaged.
      double a = rec.valeurs[p][0], b = rec.valeurs[p][1], c = rec.valeurs[p][2];
      Contraintes_principales(a, b, c);
      const double v = Contrainte_Von_Mises(rec.valeurs[p][5], b, a);
      plus_petit[N] = std::min(plus_petit[N], v);
      plus_grand[N] = std::max(plus_grand[N], v);
      ++compte[N];
    }
  }
  for (std::int32_t j = 1; j <= n_noeuds; ++j) {
    // A node no element touches keeps its zero record.
    if (compte[j] == 0) continue;
    TContraintes::Enregistrement r;
    store.Lire(j, r);
    for (int k : {0, 1, 2, 5}) r[k] /= compte[j];
    Contraintes_principales(r[0], r[1], r[2]);
    const double V = Contrainte_Von_Mises(r[5], r[1], r[0]);
    // The larger gap between the smoothed value and the element extremes: elements at 90 and 110
    // with a smoothed 102 give 12.
    r[9] = std::max(std::abs(V - plus_petit[j]), std::abs(V - plus_grand[j]));
    store.Ecrire(j, r);
  }
  return store.Fermer() ? 0 : 5300;
}
