// Unit factors, texts and their ini settings.

#include "foundation/unites.h"

#include "foundation/installation.h"
#include "foundation/textes.h"

#include <numbers>

namespace {

// Keeps the user's units as one-based codes and derives from them the factors and texts that
// values are shown with. Lire and the Fixer_ methods set the codes; the Facteur_ and Nom_ methods
// index these tables with code - 1, so a table and its codes must keep the same order. A factor is
// the size of the unit in SI: dividing an SI value by it gives the shown value, 0.25 m / 0.001 =
// 250 mm. Ecrire stores texts, not codes, and Lire compares their first letters.
constexpr double facteurs_longueur[] = {1, 0.01, 0.001, 1e-6};
constexpr double facteurs_force[] = {1, 10, 1000};
constexpr double facteurs_contrainte[] = {1, 1, 1e6, 1e6, 1e7};
constexpr const char* noms_longueur[] = {"m", "cm", "mm", "µm"};
constexpr const char* noms_force[] = {"N", "daN", "kN"};
constexpr const char* noms_contrainte[] = {"Pa", "N/m2", "MPa", "N/mm2", "daN/mm2"};

std::string Lire_cle(const TFichier_ini& ini, const std::string& section, const char* cle, const char* defaut) {
  return Couper(ini.Lire_texte(section, cle, defaut), 15);
}

}  // namespace

std::string Section_unites(char lettre) {
  if (lettre == 'E') return "elements_finis";
  if (lettre == 'O') return "ossatures";
  return "flexion";
}

TUnites::TUnites(const std::string& nom_section) : section(nom_section) {}

// The first unit of a quantity has no branch: that unit, like an unknown text, leaves the code as
// it stands, which is 1 in a new object.
void TUnites::Lire() {
  const TFichier_ini ini(Fichier_ini_donnees());
  std::string t = Lire_cle(ini, section, "longueur", "M");
  if (Commence_par(t, "MM")) code_longueur = 3;
  else if (Commence_par(t, "CM")) code_longueur = 2;
  else if (Commence_par(t, Cp1252("µm"))) code_longueur = 4;

  t = Lire_cle(ini, section, "force", "N");
  if (Commence_par(t, "DAN")) code_force = 2;
  else if (Commence_par(t, "KN")) code_force = 3;

  // None of the texts tested here is the beginning of another ("N/mm2" does not start with
  // "N/m2"), so the order of the tests is free.
  t = Lire_cle(ini, section, "contrainte", "Pa");
  if (Commence_par(t, "MPa")) code_contrainte = 3;
  else if (Commence_par(t, "N/m2")) code_contrainte = 2;
  else if (Commence_par(t, "N/mm2")) code_contrainte = 4;
  else if (Commence_par(t, "daN/mm2")) code_contrainte = 5;

  t = Lire_cle(ini, section, "angle", "rad");
  if (Commence_par(t, "DEG")) code_angle = 2;

  t = Lire_cle(ini, section, "temperature", "kel");
  if (Commence_par(t, "cel")) code_temperature = 2;
}

void TUnites::Ecrire() const {
  TFichier_ini ini(Fichier_ini_donnees());
  ini.Ecrire_texte(section, "force", Nom_force());
  ini.Ecrire_texte(section, "longueur", Nom_longueur());
  ini.Ecrire_texte(section, "contrainte", Nom_contrainte());
  ini.Ecrire_texte(section, "angle", Nom_angle_long());
  // Lire looks at the first three letters, so the text must go on starting with "cel"; the "°C" of
  // Nom_temperature would not be recognised.
  ini.Ecrire_texte(section, "temperature", code_temperature == 2 ? "celcius" : "kelvin");
}

// A code out of range is ignored and the former unit stays, which keeps code - 1 inside the
// tables. The test comes before the cast: 257 cast first would become 1 and pass.
void TUnites::Fixer_longueur(std::int32_t c) {
  if (c >= 1 && c <= 4) code_longueur = static_cast<std::uint8_t>(c);
}
void TUnites::Fixer_force(std::int32_t c) {
  if (c >= 1 && c <= 3) code_force = static_cast<std::uint8_t>(c);
}
void TUnites::Fixer_contrainte(std::int32_t c) {
  if (c >= 1 && c <= 5) code_contrainte = static_cast<std::uint8_t>(c);
}
void TUnites::Fixer_angle(std::int32_t c) {
  if (c >= 1 && c <= 2) code_angle = static_cast<std::uint8_t>(c);
}
void TUnites::Fixer_temperature(std::int32_t c) {
  if (c >= 1 && c <= 2) code_temperature = static_cast<std::uint8_t>(c);
}

double TUnites::Facteur_longueur() const { return facteurs_longueur[code_longueur - 1]; }
double TUnites::Facteur_force() const { return facteurs_force[code_force - 1]; }
// Stress has a code of its own and does not follow the force and length units. One daN/mm2 is 10 N
// on 1e-6 m2, hence 1e7.
double TUnites::Facteur_contrainte() const { return facteurs_contrainte[code_contrainte - 1]; }
double TUnites::Facteur_angle() const { return code_angle == 2 ? std::numbers::pi / 180 : 1.0; }
double TUnites::Facteur_surface() const { return Facteur_longueur() * Facteur_longueur(); }
double TUnites::Facteur_volume() const { return Facteur_surface() * Facteur_longueur(); }
// With kN and cm the factor is 1000 * 0.01 = 10, as 1 kN.cm is 10 N.m.
double TUnites::Facteur_moment() const { return Facteur_force() * Facteur_longueur(); }
double TUnites::Facteur_force_lineique() const { return Facteur_force() / Facteur_longueur(); }
double TUnites::Facteur_poids_volumique() const { return Facteur_force() / Facteur_volume(); }

std::string TUnites::Nom_longueur() const { return Cp1252(noms_longueur[code_longueur - 1]); }
std::string TUnites::Nom_force() const { return noms_force[code_force - 1]; }
std::string TUnites::Nom_contrainte() const { return noms_contrainte[code_contrainte - 1]; }
std::string TUnites::Nom_angle() const { return code_angle == 2 ? Cp1252("°") : "rad"; }
std::string TUnites::Nom_angle_long() const { return code_angle == 2 ? Cp1252("degré") : "radian"; }
std::string TUnites::Nom_temperature() const { return code_temperature == 2 ? Cp1252("°C") : "K"; }
std::string TUnites::Nom_surface() const { return Nom_longueur() + "2"; }
std::string TUnites::Nom_volume() const { return Nom_longueur() + "3"; }
std::string TUnites::Nom_moment() const { return Nom_force() + "." + Nom_longueur(); }
std::string TUnites::Nom_force_lineique() const { return Nom_force() + "/" + Nom_longueur(); }
std::string TUnites::Nom_pression_volumique() const { return Nom_force() + "/" + Nom_longueur() + "3"; }

// The stress unit is not part of this summary, and a long message 214 pushes the last units past
// the cut at 30 characters.
std::string TUnites::Texte() const {
  return Couper(Message_numero(214) + " = " + Nom_longueur() + " , " + Nom_force() + " , " + Nom_angle() + " , " +
                    Nom_temperature(),
                30);
}
