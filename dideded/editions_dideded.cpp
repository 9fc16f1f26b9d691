/*
 * Writes the report of one state of stress and strain line by line into a report file that has
 * already been opened. The text follows a fixed order: material, gauge readings for a rosette,
 * stress tensor with principal values and criteria, strains, then the facet. The results are read
 * from the state and not recomputed, apart from the two criteria, so the state must have been
 * calculated beforehand. Stresses and strains each pass through their own column object, which has
 * to see its values before it formats them.
 */
#include "dideded/editions_dideded.h"

#include "dideded/etat_contrainte.h"
#include "foundation/textes.h"
#include "foundation/valeurs_rapport.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr const char* retrait = "   ";
constexpr const char* marge = "      ";
constexpr const char* axes[3] = {"X", "Y", "Z"};

// A value right-aligned in its column after at least one blank, so that a
// value as wide as the column does not run into the one before it.
std::string Colonne(std::int32_t largeur, std::int32_t decimales, double x) {
  return " " + Format_reel(largeur - 1, decimales, x);
}

}  // namespace

void TEditions_dideded::Ecrire() {
  // Nothing is written when the file is not open or the state is of kind 0, which has no results.
  if (!ouvert || etat.Type_etat == 0) return;
  auto ligne = [this](const std::string& t = std::string()) { fichier.Ecrire_ligne(t); };
  auto vides = [&](int n) {
    for (int i = 0; i < n; ++i) ligne();
  };
  // Kinds 1 to 3 come from gauges and get the readings and the principal angle; a typed tensor has
  // neither.
  const bool rosette = etat.Type_etat >= 1 && etat.Type_etat <= 3;

  vides(2);
  ligne(Message(65) + Date_du_jour());
  vides(3);
  ligne(Message_numero(631) + " :");
  ligne();
  if (!etat.nom_materiau.empty()) ligne(retrait + etat.nom_materiau);
  ligne(retrait + Message_numero(634) + " = " + Format_reel_compact(7, 0, etat.E) + " MPa");
  // Two decimals, or the third the material dialog allows when it is used.
  const bool millieme = std::fabs(etat.nu * 100 - std::round(etat.nu * 100)) > 1e-6;
  // A ratio of 0.3 gives 30 once multiplied by 100, a whole number, and prints with two decimals;
  // 0.285 gives 28.5 and keeps its third.
  ligne(retrait + Message_numero(635) + " = " + Format_reel_compact(5, millieme ? 3 : 2, etat.nu));
  ligne();

  if (rosette) {
    vides(2);
    ligne(Message_formate(1171, std::to_string(etat.Angle_dideded())) + " :");
    ligne();
    ligne(retrait + Message_numero(1174));
    ligne();
    const char* jauges = "ABC";
    const double lectures[3] = {etat.rA, etat.rB, etat.rC};
    // The readings are held as strains and printed in millionths: 0.00025 appears as 250 E-6.
    for (int i = 0; i < 3; ++i)
      ligne(std::string(marge) + "E" + jauges[i] + " = " + Format_reel(4, 0, lectures[i] * 1e6) + " E-6");
    vides(2);
    ligne(Message(90) + " { x,y,z } :");
    ligne();
    ligne(retrait + Message(1180));
    ligne(retrait + Message(1179));
  }

  // The stresses, and the strains, each read their round-off beside their
  // own largest value: the equal principal stresses of a hydrostatic state
  // leave no shear, not a "-0.00".
  TColonne_rapport contraintes(8, 2), deformations(10, 6);
  // This pass only notes the values. It has to end before the first Texte or Compact, since
  // round-off is judged against the largest value noted.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      contraintes.Noter(etat.sigma[i][j]);
      deformations.Noter(etat.epsilon[i][j]);
    }
  for (const double v : {etat.s1, etat.s2, etat.s3}) contraintes.Noter(v);
  for (const double v : {etat.e1, etat.e2, etat.e3}) deformations.Noter(v);
  auto mpa = [&](double x) { return contraintes.Compact(x); };

  vides(2);
  ligne(Message(1631) + " :");
  ligne();
  ligne(retrait + Message(1629) + " [ MPa ] :");
  ligne();
  for (const auto& rangee : etat.sigma) {
    std::string t = marge;
    for (double v : rangee) t += contraintes.Texte(v);
    ligne(t);
  }
  ligne();
  ligne(retrait + Message(1630) + " [ MPa ] :");
  ligne();
  {
    std::string t = marge;
    const double s[3] = {etat.s1, etat.s2, etat.s3};
    // The letters number the principal directions here: SX is s1, not the xx term of the tensor
    // printed above.
    for (int i = 0; i < 3; ++i) t += std::string("S") + axes[i] + " = " + mpa(s[i]) + "  ";
    ligne(t.substr(0, 80));
  }
  ligne();
  ligne(retrait + Message(520) + " :");
  ligne();
  for (int i = 0; i < 3; ++i) {
    std::string t = std::string(marge) + axes[i] + "  =  ";
    // Row i holds the components of principal direction i along x, y and z, each between -1 and 1.
    for (double v : etat.directions[i]) t += Format_sans_residu(8, 4, v, 1);
    ligne(t);
  }
  ligne();
  // The angle is measured in the plane of the gauges, so it has a meaning for a rosette only.
  if (rosette) {
    ligne(retrait + Message_numero(1173) + " = " +
          Format_reel_compact(10, 2, etat.Angle_principal() * 180.0 / std::numbers::pi) + Cp1252("°"));
    ligne();
  }
  const double vm = Von_Mises_principal(etat.s1, etat.s2, etat.s3);
  const double tresca = Tresca_principal(etat.s1, etat.s2, etat.s3);
  ligne(retrait + Message(1633) + " = " + mpa(vm) + " MPa");
  ligne();
  ligne(retrait + Message(1632) + " = " + mpa(tresca) + " MPa");
  ligne();
  // Half the gap between the extreme principal stresses is the greatest shear stress: 100, 50 and
  // 0 MPa give a Tresca stress of 100 and a shear of 50.
  ligne(retrait + Message(1643) + " = " + mpa(tresca * 0.5) + " MPa");
  vides(3);

  ligne(Message(1654) + " :");
  ligne();
  ligne(retrait + Message(1655) + " :");
  ligne();
  for (const auto& rangee : etat.epsilon) {
    std::string t = marge;
    for (double v : rangee) t += deformations.Texte(v);
    ligne(t);
  }
  ligne();
  ligne(retrait + Message(1644) + " :");
  ligne();
  {
    std::string t = marge;
    const double e[3] = {etat.e1, etat.e2, etat.e3};
    for (int i = 0; i < 3; ++i) t += std::string("E") + axes[i] + " = " + deformations.Compact(e[i]) + "  ";
    ligne(t);
  }
  ligne();
  ligne(retrait + Message(1656) + " : dV/V = " + deformations.Compact(etat.Variation_de_volume()));
  ligne();
  // A stress in MPa times a strain is an energy in MJ/m3, hence the factor: 0.1 prints as 100000
  // J/m3.
  ligne(retrait + Message(1652) + " = " + Format_reel_compact(12, 0, etat.Energie() * 1e6) + " J/m3");
  ligne();

  // The facet section must stay last, because the report ends here when no usable normal was
  // given.
  if (!etat.facette) return;
  vides(2);
  ligne(Message(1651) + " :");
  vides(2);
  // Fixed columns for the normals: two decimals for the one typed, four for the unit one, whose
  // components are at most 1.
  auto composantes = [](const TEtat_de_contrainte::Vecteur& v, int decimales) {
    std::string t;
    for (double x : v) t += Colonne(8, decimales, x);
    return t;
  };
  auto compactes = [&](const TEtat_de_contrainte::Vecteur& v) {
    std::string t;
    for (double x : v) t += mpa(x) + "  ";
    return t;
  };
  ligne(retrait + Message(1649) + " :" + composantes(etat.normale_saisie, 2));
  ligne();
  ligne(retrait + Message(1650) + " :" + composantes(etat.normale, 4));
  ligne();
  ligne(retrait + Message(1653) + " : " + compactes(etat.Vecteur_contrainte()) + " MPa");
  ligne();
  ligne(retrait + Message(469) + " = " + mpa(etat.Contrainte_normale()) + " MPa");
  ligne();
  ligne(retrait + Message(505) + " = " + compactes(etat.Vecteur_tangentiel()) + " MPa");
  ligne();
  ligne(retrait + Message(1446) + " = " + mpa(etat.Cisaillement()) + " MPa");
  ligne();
  ligne(retrait + Message(1172) + " = " + deformations.Compact(etat.Allongement_unitaire()));
}
