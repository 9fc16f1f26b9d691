// The nodal results store: temporary file 40 of 88-byte node records.

#include "plane/engine/resultats_nodaux.h"

#include "plane/engine/grandeurs_plan.h"

#include "foundation/geometrie_plane.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"
#include "model/maillage/grandeur_elements.h"
#include "model/structure/materiaux.h"
#include "plane/engine/structure_plane.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

// Keeps the node values of one result file in a temporary binary file and turns them, one quantity
// at a time, into graphs with unit, title and extremes. The Lire_ methods pass a column order to
// Lire_bloc, which creates the store and appends one record of 11 doubles per node; a node's
// number is only its position, so records must be written in node order. Graphe_grandeur picks
// unit and title, and Remplir reads the records back, scales them and closes the store. What a
// place of the record means depends on the problem it was read for. Graphe_coupe and
// Echelle_modele build on these graphs.
TGraphe_resultats::TGraphe_resultats(std::int32_t n_) : TReels_graphe(n_ > 0 ? n_ : 1), n(n_) {
  for (std::int32_t i = 1; i <= n; ++i) Ajouter(0.0);
}

// ---------------------------------------------------------------- node record

double TResultat_nodal::Deplacement() const { return Module(V[0], V[1]); }
// A thermal record starts with the temperature, so the flux components are the second and third
// values.
double TResultat_nodal::Flux_norme() const { return Module(V[1], V[2]); }
// Holds for a section only once Lire_section has replaced these two places by the stresses of the
// actual forces.
double TResultat_nodal::Section_tau() const { return Module(V[7], V[8]); }

// Mohr's circle from the principal stresses V[3] and V[4] and their angle V[6] in radians. With
// 100 and 20, an angle of 0 gives xx = 100, yy = 20 and xy = 0; an angle of pi/4 gives 60, 60 and
// 40.
double TResultat_nodal::Sigma_xx() const { return ((V[3] + V[4]) + (V[3] - V[4]) * std::cos(2 * V[6])) / 2; }

double TResultat_nodal::Sigma_yy() const { return ((V[3] + V[4]) - (V[3] - V[4]) * std::cos(2 * V[6])) / 2; }

double TResultat_nodal::Sigma_xy() const { return (V[3] - V[4]) * std::sin(2 * V[6]) / 2; }

// The largest difference between the three principal stresses, which relies on s1 >= s2. For s1 =
// 100 and s2 = 20, s3 = 120 gives 100, s3 = -10 gives 110, and s3 = 50 gives 80.
double TResultat_nodal::Tresca() const {
  const double s1 = V[3], s2 = V[4], s3 = V[5];
  if (s3 >= s1) return s3 - s2;
  if (s3 < s2) return s1 - s3;
  return s1 - s2;
}

// A single stress of 100 gives back 100: the three squares add to 20000, and half of that is
// 10000.
double TResultat_nodal::Von_Mises() const {
  const double s1 = V[3], s2 = V[4], s3 = V[5];
  return std::sqrt(((s1 - s2) * (s1 - s2) + (s1 - s3) * (s1 - s3) + (s2 - s3) * (s2 - s3)) / 2);
}

// Comparing with V[3] alone is enough only while V[3] >= V[4]; Sigma_min relies on the same order.
double TResultat_nodal::Sigma_max() const { return V[5] >= V[3] ? V[5] : V[3]; }
double TResultat_nodal::Sigma_min() const { return V[5] < V[4] ? V[5] : V[4]; }

// ---------------------------------------------------------------- store

TFichier_resultats::TFichier_resultats(TStructure_plane* structure) : Structure(structure) {}

TFichier_resultats::~TFichier_resultats() { Fermer(); }

std::string TFichier_resultats::Nom_fichier() const { return Nom_fichier_temporaire(numero_fichier); }

bool TFichier_resultats::Creer() {
  // The node count, problem and axis names are copied from the structure here and not refreshed
  // later, so the store keeps describing the model as it was at creation.
  Nombre_noeuds = Structure->noeuds->Nombre_total();
  Probleme = Structure->Type_de_probleme;
  Axe_1 = Structure->Nom_axe_1();
  Axe_2 = Structure->Nom_axe_2();
  Axe_3 = Structure->Nom_axe_3();
  // The store may still be open from an earlier result; the old stream is closed before "w+b"
  // empties the same file.
  Fermer();
  fichier = std::fopen(Nom_fichier().c_str(), "w+b");
  if (fichier == nullptr) {
    Message_erreur(Message_numero(8942));
    return false;
  }
  Ouvert = true;
  return true;
}

// Opens without emptying, so it needs a file made earlier by Creer. Opens are not counted: if the
// store is already open the same stream is used, and the first Fermer closes it for everyone.
bool TFichier_resultats::Ouvrir() {
  if (!Ouvert) {
    fichier = std::fopen(Nom_fichier().c_str(), "r+b");
    if (fichier == nullptr) Message_erreur(Message_numero(8942));
    else Ouvert = true;
  }
  return Ouvert;
}

// Can be called at any time, even on a closed store. The temporary file stays on disk, which lets
// Ouvrir return to it.
void TFichier_resultats::Fermer() {
  if (fichier != nullptr) std::fclose(fichier);
  fichier = nullptr;
  Ouvert = false;
}

std::unique_ptr<TResultat_nodal> TFichier_resultats::Lire_noeud(std::int32_t i) {
  if (!Ouvert) {
    Message_erreur(Message_numero(8943));
    return nullptr;
  }
  // A number out of range gives null without a message, unlike a closed store.
  if (i < 1 || i > Nombre_noeuds) return nullptr;
  TResultat_nodal::Enregistrement r{};
  // Records are 88 bytes, so node 3 starts at byte 176. A record that cannot be read whole gives
  // null.
  if (std::fseek(fichier, static_cast<long>(i - 1) * static_cast<long>(TResultat_nodal::taille_enregistrement),
                 SEEK_SET) != 0 ||
      std::fread(r.data(), sizeof(double), r.size(), fichier) != r.size())
    return nullptr;
  return std::make_unique<TResultat_nodal>(r);
}

// Writes at the end wherever the last read left the position, so the call order decides which node
// the record belongs to. The store must be open, as this is not tested.
bool TFichier_resultats::Ajouter(const TResultat_nodal::Enregistrement& r) {
  return std::fseek(fichier, 0, SEEK_END) == 0 && std::fwrite(r.data(), sizeof(double), r.size(), fichier) == r.size();
}

// True when the text file's values are still in millimetres, megapascals and degrees Celsius, as
// the conversions of the readers below show.
bool TFichier_resultats::Unites_anciennes() const { return !Structure->Resultats_en_SI; }

// Reads one line per node. Word k goes to place places[k], counted from 1, or is dropped when that
// is 0; places not named stay 0. convertir, when given, then changes the finished record before it
// is stored.
bool TFichier_resultats::Lire_bloc(
    TFichier_texte& texte, const std::string& nom, const int* places, int nombre,
    const std::function<void(std::int32_t, TResultat_nodal::Enregistrement&)>& convertir) {
  if (!Creer()) return false;
  bool bon = true;
  for (std::int32_t i = 1; bon && i <= Nombre_noeuds; ++i) {
    TResultat_nodal::Enregistrement r{};
    std::string ligne;
    if (!texte.Lire_ligne(ligne)) {
      bon = false;
      break;
    }
    std::istringstream mots(ligne);
    for (int k = 0; k < nombre; ++k) {
      std::string mot;
      double x = 0;
      // A missing word, one that is not a number, or an infinite or undefined value condemns the
      // whole file. Words beyond the expected count are ignored.
      if (!(mots >> mot) || !Texte_en_reel(mot, x) || !std::isfinite(x)) {
        bon = false;
        break;
      }
      // With places {3, 1, 2} the line "5 6 7" is stored as 6, 7, 5.
      if (places[k] > 0) r[static_cast<std::size_t>(places[k] - 1)] = x;
    }
    if (!bon) break;
    // Runs after the last column, since a conversion may combine several places, as the one for
    // sections does.
    if (convertir) convertir(i, r);
    bon = Ajouter(r);
  }
  if (!bon) {
    // Nothing of a damaged file is shown: the store is left empty.
    Creer();
    Fermer();
    Message_erreur(Message_numero(271) + " " + nom);
    return false;
  }
  // The store stays open after a good read; the flush puts the buffered records in the file for
  // anyone opening it by name.
  std::fflush(fichier);
  return true;
}

bool TFichier_resultats::Lire_elasticite(TFichier_texte& fichier_texte, const std::string& nom) {
  // The fifth and sixth words trade places: the file gives the angle before the third stress,
  // while the record keeps the stresses together in V[3] to V[5].
  static const int places[] = {1, 2, 4, 5, 7, 6, 8};
  return Lire_bloc(fichier_texte, nom, places, 7, [this](std::int32_t, TResultat_nodal::Enregistrement& r) {
    if (!Unites_anciennes()) return;
    r[0] *= 0.001, r[1] *= 0.001;
    // V[6] is passed over: it is an angle, not a stress.
    r[3] *= 1e6, r[4] *= 1e6, r[5] *= 1e6, r[7] *= 1e6;
  });
}

bool TFichier_resultats::Lire_thermique(TFichier_texte& fichier_texte, const std::string& nom) {
  static const int places[] = {1, 2, 3};
  return Lire_bloc(fichier_texte, nom, places, 3, [this](std::int32_t, TResultat_nodal::Enregistrement& r) {
    // Only the temperature changes, 20 becoming 293.15; the flux is the same in both unit systems.
    if (Unites_anciennes()) r[0] += 273.15;
  });
}

bool TFichier_resultats::Lire_mode(TFichier_texte& fichier_texte, const std::string& nom) {
  static const int places[] = {1, 2};
  // A mode's amplitude has no unit to convert, so no function is passed.
  return Lire_bloc(fichier_texte, nom, places, 2, nullptr);
}

bool TFichier_resultats::Lire_plaque(TFichier_texte& fichier_texte, const std::string& nom) {
  // The first word is the deflection, kept third so that the two rotations come first. Place 6 is
  // not filled, so the third principal stress of a plate is 0 in Tresca and Von Mises.
  static const int places[] = {3, 1, 2, 4, 5, 7, 8, 9, 10, 11};
  return Lire_bloc(fichier_texte, nom, places, 10, [this](std::int32_t, TResultat_nodal::Enregistrement& r) {
    if (!Unites_anciennes()) return;
    // Deflection and stresses are converted; the rotations, the angle and the moments keep their
    // values.
    r[2] *= 0.001;
    r[3] *= 1e6, r[4] *= 1e6, r[7] *= 1e6;
  });
}

bool TFichier_resultats::Lire_mode_plaque(TFichier_texte& fichier_texte, const std::string& nom) {
  // The same first three places as for a static plate, so the same codes read both.
  static const int places[] = {3, 1, 2};
  return Lire_bloc(fichier_texte, nom, places, 3, nullptr);
}

bool TFichier_resultats::Lire_section(TFichier_texte& fichier_texte, const TResultat_section_droite& R,
                                      const std::string& nom) {
  const double c = std::cos(R.ANG), s = std::sin(R.ANG);
  double Ty = R.Ty, Tz = R.Tz, Mfy = R.Mfy, Mfz = R.Mfz;
  if (!R.Axes_principaux) {
    // Forces given in the section's own axes are turned by ANG into the principal ones, where the
    // stored functions apply. For ANG of 90 degrees, Ty = 10 and Tz = 0 become about 0 and -10.
    Ty = R.Ty * c + R.Tz * s, Tz = -R.Ty * s + R.Tz * c;
    Mfy = R.Mfy * c + R.Mfz * s, Mfz = -R.Mfy * s + R.Mfz * c;
  }
  // A section property of 0 makes its term vanish instead of dividing by zero.
  auto quotient = [](double a, double b) { return b != 0 ? a / b : 0.0; };
  const double n = quotient(R.N, R.HME), a = quotient(Mfy, R.hfy), b = quotient(Mfz, R.hfz);
  static const int places[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  return Lire_bloc(fichier_texte, nom, places, 9, [&](std::int32_t i, TResultat_nodal::Enregistrement& r) {
    // The record arrives with stresses per unit of torsion and of each shear force, and their
    // weighted sum replaces the Tz share in the same place. Each of the two lines reads its own
    // old value only, so running the conversion twice on a record would give a wrong sum.
    r[7] = R.Mx * r[1] + Ty * r[4] + Tz * r[7];
    r[8] = R.Mx * r[2] + Ty * r[5] + Tz * r[8];
    const TNoeud* noeud = Structure->noeuds->Noeud(i);
    // A missing node keeps its shear stresses, and its V[9] stays 0.
    if (noeud == nullptr) return;
    const double dx = noeud->x - R.AXE[0], dy = noeud->y - R.AXE[1];
    // Coordinates from the point AXE along the principal axes, the same rotation as for the
    // forces.
    const double xp = c * dx + s * dy, yp = -s * dx + c * dy;
    // Axial part plus the two bending parts: with n = 0, a = 2, b = 0 and yp = 0.1 the value is
    // 0.2. No material enters here; Graphe_coupe applies a material property element by element.
    r[9] = n + a * yp - b * xp;
  });
}

// ---------------------------------------------------------------- section results

void TResultat_section_droite::Initialiser() {
  // Resets the section's properties only; the forces N, Ty, Tz, Mx, Mfy and Mfz keep their values.
  Axes_principaux = false;
  AIR = HME = hfy = hfz = TOR = ANG = hci = rme = rfy = rfz = hgau = betay = betaz = betaw = 0;
  AXE[0] = AXE[1] = CEN[0] = CEN[1] = 0;
  KYY = 1, KYZ = 0, KZY = 0, KZZ = 1;
}

// Each of the six must be clearly positive, so a result just passed through Initialiser is not
// valid until it has been computed.
bool TResultat_section_droite::Valide() const {
  return AIR > 1e-15 && hfy > 1e-15 && hfz > 1e-15 && TOR > 1e-15 && HME > 1e-15 && hci > 1e-15;
}

void TResultat_section_droite::Dessiner_efforts(std::string& texte) const {
  // Without a unit system the factors are 1 and the names are those of SI.
  const bool u = Unites != nullptr;
  const double ff = u ? Unites->Facteur_force() : 1, fm = u ? Unites->Facteur_moment() : 1;
  const std::string nf = u ? Unites->Nom_force() : "N", nm = u ? Unites->Nom_moment() : "N.m";
  const std::string y = Axes_principaux ? "Y" : "y", z = Axes_principaux ? "Z" : "z";
  const struct {
    std::string nom;
    double valeur, facteur;
    // A reference to nf or nm, which outlive the table as locals of this function.
    const std::string& unite;
  } efforts[] = {{"N", N, ff, nf},   {"T" + y, Ty, ff, nf},   {"T" + z, Tz, ff, nf},
                 {"Mx", Mx, fm, nm}, {"Mf" + y, Mfy, fm, nm}, {"Mf" + z, Mfz, fm, nm}};
  texte.clear();
  // The threshold applies to the SI value, before the division, so changing the display unit never
  // makes a force appear or vanish.
  for (const auto& e : efforts)
    if (std::fabs(e.valeur) > 0.0001)
      texte +=
          e.nom + " = " + Supprimer_blancs(Format_reel_compact(8, -1, e.valeur / e.facteur)) + " " + e.unite + "   ";
  texte = Couper(texte, 80);
}

// ---------------------------------------------------------------- plots

void TFichier_resultats::Extremes(TGraphe_resultats& G) const {
  // If no node is visible these starts remain and maximum is below minimum; Echelle_modele tests
  // for that.
  G.maximum = -1e20, G.minimum = 1e20;
  G.noeud_maximum = G.noeud_minimum = 0;
  const std::int32_t n = std::min(G.n, Structure->noeuds->Nombre_total());
  for (std::int32_t i = 1; i <= n; ++i) {
    const TNoeud* noeud = Structure->noeuds->Noeud(i);
    // Hidden nodes keep their values in the graph but cannot be an extreme.
    if (noeud == nullptr || !noeud->Visible()) continue;
    const double v = G.Valeur(i);
    // The comparison is strict, so among equal values the node of lowest number is kept.
    if (v > G.maximum) G.maximum = v, G.noeud_maximum = i;
    if (v < G.minimum) G.minimum = v, G.noeud_minimum = i;
  }
  // The minimum is tried first and the maximum replaces it only if larger in size: for 30 and -50
  // the result is 50, at the node of the minimum.
  G.maximum_absolu = std::fabs(G.minimum);
  G.noeud_maximum_absolu = G.noeud_minimum;
  if (std::fabs(G.maximum) > G.maximum_absolu) {
    G.maximum_absolu = std::fabs(G.maximum);
    G.noeud_maximum_absolu = G.noeud_maximum;
  }
  // In a graph that is zero everywhere no node is worth marking.
  if (G.maximum_absolu < 1e-12) G.noeud_maximum_absolu = 0;
}

namespace {

// Reads one quantity from a record. The same place serves several codes: the first two values are
// displacements in elasticity and rotations for a plate, so the code must suit the problem the
// store was filled for. An unknown code gives 0.
double Valeur_code(std::int32_t code, const TResultat_nodal& r) {
  switch (code) {
    case cmd_grandeur_sigma_xx: return r.Sigma_xx();
    case cmd_grandeur_sigma_yy: return r.Sigma_yy();
    case cmd_grandeur_sigma_xy: return r.Sigma_xy();
    case cmd_grandeur_sigma_3: return r.Sigma_3();
    case cmd_grandeur_tresca: return r.Tresca();
    case cmd_grandeur_von_mises: return r.Von_Mises();
    case cmd_grandeur_principale_1: return r.Sigma_1();
    case cmd_grandeur_principale_2: return r.Sigma_2();
    case cmd_grandeur_deplacement_1:
    case cmd_grandeur_rotation_x: return r.Valeur_1();
    case cmd_grandeur_deplacement_2:
    case cmd_grandeur_rotation_y: return r.Valeur_2();
    case cmd_grandeur_deplacement_3: return r.Valeur_3();
    case cmd_grandeur_deplacement_total: return r.Deplacement();
    case cmd_grandeur_moment_xx: return r.Valeur_9();
    case cmd_grandeur_moment_yy: return r.Valeur_10();
    case cmd_grandeur_moment_xy: return r.Valeur_11();
    case cmd_grandeur_temperature: return r.Temperature_noeud();
    case cmd_grandeur_flux: return r.Flux_norme();
    case cmd_grandeur_flux_1: return r.Flux_x();
    case cmd_grandeur_flux_2: return r.Flux_y();
    case cmd_grandeur_gauchissement: return r.Section_valeur_1();
    case cmd_grandeur_cisaillement_1: return r.Section_valeur_4();
    case cmd_grandeur_cisaillement_2: return r.Section_valeur_7();
    case cmd_grandeur_section_tau_xy: return r.Section_tau_xy();
    case cmd_grandeur_section_tau_xz: return r.Section_tau_xz();
    case cmd_grandeur_contrainte_normale: return r.Section_valeur_10();
    case cmd_grandeur_cisaillement: return r.Section_tau();
    default: return 0;
  }
}

bool Code_contrainte(std::int32_t code) {
  // The range test relies on the codes from sigma_xx to von_mises being consecutive.
  return (code >= cmd_grandeur_sigma_xx && code <= cmd_grandeur_von_mises) || code == cmd_grandeur_principale_1 ||
         code == cmd_grandeur_principale_2;
}

}  // namespace

void TFichier_resultats::Remplir(std::int32_t code, TGraphe_resultats& G, double facteur, const std::string& unite,
                                 std::int32_t decimales, const std::string& titre) {
  // Unit and title are set before the store is opened, so they are there even if the opening
  // fails; the values and extremes are then left as they were.
  G.unite = Couper(unite, 15);
  G.titre = Couper(titre, 80);
  G.largeur = 10;
  G.decimales = decimales;
  if (!Ouvrir()) return;
  const std::int32_t n = std::min(G.n, Nombre_noeuds);
  // Clears the whole graph, because it can be larger than the store and a node without a record is
  // skipped below.
  for (std::int32_t i = 1; i <= G.n; ++i) G.Valeur(i) = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::unique_ptr<TResultat_nodal> r = Lire_noeud(i);
    if (!r) continue;
    double v = Valeur_code(code, *r);
    // The store holds kelvins, and Celsius needs an offset that a factor cannot give: 300 becomes
    // 26.85.
    if (code == 378 && Unites != nullptr && Unites->code_temperature == 2) v -= 273.15;
    // From SI to the display unit: 2.5e6 Pa with a factor of 1e6 reads 2.5.
    G.Valeur(i) = v / facteur;
  }
  Extremes(G);
  // Two decimals would hide the variation of a stress that spans less than one display unit, so
  // the format changes. The test needs the extremes already scaled.
  if (Code_contrainte(code) && G.maximum - G.minimum < 1) G.decimales = -1;
  Fermer();
}

void TFichier_resultats::Graphe_grandeur(std::int32_t code, TGraphe_resultats& G) {
  const bool u = Unites != nullptr;
  const double fc = u ? Unites->Facteur_contrainte() : 1, fl = u ? Unites->Facteur_longueur() : 1,
               fa = u ? Unites->Facteur_angle() : 1, ff = u ? Unites->Facteur_force() : 1,
               fs = u ? Unites->Facteur_surface() : 1;
  const std::string nc = u ? Unites->Nom_contrainte() : "Pa", nl = u ? Unites->Nom_longueur() : "m",
                    na = u ? Unites->Nom_angle() : "rad", nf = u ? Unites->Nom_force() : "N",
                    ns = u ? Unites->Nom_surface() : "m2", nt = u ? Unites->Nom_temperature() : "K";
  const std::string a1(1, Axe_1), a2(1, Axe_2), a3(1, Axe_3);
  switch (code) {
    case cmd_grandeur_sigma_xx: return Remplir(code, G, fc, nc, 2, "SIGMA " + a1 + a1);
    case cmd_grandeur_sigma_yy: return Remplir(code, G, fc, nc, 2, "SIGMA " + a2 + a2);
    case cmd_grandeur_sigma_xy: return Remplir(code, G, fc, nc, 2, "SIGMA " + a1 + a2);
    case cmd_grandeur_sigma_3: return Remplir(code, G, fc, nc, 2, "SIGMA " + a3 + a3);
    case cmd_grandeur_tresca: return Remplir(code, G, fc, nc, 2, "SIGMA TRESCA");
    case cmd_grandeur_von_mises: return Remplir(code, G, fc, nc, 2, "SIGMA VON MISES");
    case cmd_grandeur_principale_1: return Remplir(code, G, fc, nc, 2, "SIGMA XX");
    case cmd_grandeur_principale_2: return Remplir(code, G, fc, nc, 2, "SIGMA YY");
    case cmd_grandeur_deplacement_1: return Remplir(code, G, fl, nl, -1, Message_formate(955, a1));
    case cmd_grandeur_deplacement_2: return Remplir(code, G, fl, nl, -1, Message_formate(955, a2));
    case cmd_grandeur_deplacement_3: return Remplir(code, G, fl, nl, -1, Message_formate(955, a3));
    case cmd_grandeur_deplacement_total: return Remplir(code, G, fl, nl, -1, Message_numero(1647));
    case cmd_grandeur_rotation_x: return Remplir(code, G, fa, na, -1, Message_formate(1590, "x"));
    case cmd_grandeur_rotation_y: return Remplir(code, G, fa, na, -1, Message_formate(1590, "y"));
    case cmd_grandeur_moment_xx: return Remplir(code, G, ff, nf, 2, Message_numero(1659) + "Mxx");
    case cmd_grandeur_moment_yy: return Remplir(code, G, ff, nf, 2, Message_numero(1659) + "Myy");
    case cmd_grandeur_moment_xy: return Remplir(code, G, ff, nf, 2, Message_numero(1659) + "Mxy");
    // The factor is 1 because Remplir does the change of temperature scale itself.
    case cmd_grandeur_temperature: return Remplir(code, G, 1, nt, 2, Message_numero(1404));
    case cmd_grandeur_flux: return Remplir(code, G, 1, "W/m2", 2, Message_numero(1394));
    case cmd_grandeur_flux_1: return Remplir(code, G, 1, "W/m2", 2, Message_formate(1406, a1));
    case cmd_grandeur_flux_2: return Remplir(code, G, 1, "W/m2", 2, Message_formate(1406, a2));
    case cmd_grandeur_gauchissement: return Remplir(code, G, fs, ns, -1, Message_numero(561));
    case cmd_grandeur_cisaillement_1: return Remplir(code, G, fs, ns, -1, Message_numero(562));
    case cmd_grandeur_cisaillement_2: return Remplir(code, G, fs, ns, -1, Message_numero(563));
    case cmd_grandeur_section_tau_xy: return Remplir(code, G, fc, nc, 2, "Sigma xy");
    case cmd_grandeur_section_tau_xz: return Remplir(code, G, fc, nc, 2, "Sigma xz");
    case cmd_grandeur_contrainte_normale: return Remplir(code, G, fc, nc, 2, Message_numero(469));
    case cmd_grandeur_cisaillement: return Remplir(code, G, fc, nc, 2, Message_numero(1446));
    default: return;
  }
}

namespace {

// The quantities of one kind and unit, whose largest is the size of each:
// a shear stress that symmetry makes zero is round-off of the normal ones.
std::vector<std::int32_t> Famille(std::int32_t code) {
  // Tresca, Von Mises and the principal stresses are measured against the four stress components,
  // like the components themselves.
  if ((code >= 362 && code <= 367) || code == 382 || code == 383) return {362, 363, 364, 365};
  // Not 370: a plate's deflection stands alone, its first two values being rotations.
  if (code == 368 || code == 369 || code == 371) return {368, 369, 370};
  if (code == 372 || code == 373) return {372, 373};
  if (code >= 375 && code <= 377) return {375, 376, 377};
  // The norm, 379, is not in its own list: the two components set the scale for all three.
  if (code >= 379 && code <= 381) return {380, 381};
  if (code == 388 || code == 389 || code == 392) return {388, 389, 392};
  // A code of no family has a scale of 0.
  return {};
}

}  // namespace

double TFichier_resultats::Echelle_modele(std::int32_t code) {
  if (Nombre_noeuds <= 0) return 0;
  double echelle = 0;
  for (const std::int32_t c : Famille(code)) {
    TGraphe_resultats G(Nombre_noeuds);
    Graphe_grandeur(c, G);
    // Skips a graph without visible nodes, whose absolute maximum is only a starting value.
    if (G.maximum >= G.minimum) echelle = std::max(echelle, G.maximum_absolu);
  }
  if (code < 379 || code > 381 || Structure == nullptr) return echelle;
  // The flux of a uniform temperature is its round-off alone: its scale is
  // the flux that a difference of that temperature over an element makes.
  const TElements& E = *Structure->elements;
  const TNoeuds& N = *Structure->noeuds;
  if (E.nombre == 0 || N.nombre == 0) return echelle;
  double k = 0;
  // Property 6 is used as the conductivity, and the largest one of the model is kept; elements
  // without material do not count.
  for (std::int32_t e = 1; e <= E.nombre; ++e)
    if (const TMateriau* m = Structure->Materiaux->Materiau(E.Element(e)->attribut_materiau))
      k = std::max(k, std::fabs(m->Propriete(6)));
  double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
  for (std::int32_t i = 1; i <= N.nombre; ++i) {
    const TNoeud* n = N.Noeud(i);
    xmin = std::min(xmin, n->x), xmax = std::max(xmax, n->x);
    ymin = std::min(ymin, n->y), ymax = std::max(ymax, n->y);
  }
  // A typical element size: the diagonal of the model's box over the square root of the element
  // count. A box of 3 by 4 with 25 elements gives 5 / 5 = 1.
  const double h = std::hypot(xmax - xmin, ymax - ymin) / std::sqrt(static_cast<double>(E.nombre));
  // Written as a negation so that an undefined h is refused along with 0.
  if (!(h > 0) || !Ouvrir()) return echelle;
  double T = 0;
  for (std::int32_t i = 1; i <= Nombre_noeuds; ++i)
    if (const std::unique_ptr<TResultat_nodal> r = Lire_noeud(i)) T = std::max(T, std::fabs(r->Temperature_noeud()));
  Fermer();
  // With k = 50, T = 300 and h = 1 the scale is 15000 W/m2, against which round-off fluxes are
  // negligible.
  return std::max(echelle, k * T / h);
}

double TFichier_resultats::Maximum_graphe() {
  TGraphe_resultats G(Nombre_noeuds);
  // Problem 4 reads the deflection, the others the total displacement. The result is the signed
  // maximum over visible nodes, in display units.
  Graphe_grandeur(Probleme == 4 ? 370 : 371, G);
  return G.maximum;
}

// Turns a nodal graph into values per element, so that a quantity depending on the material can
// differ on the two sides of a shared node.
bool TFichier_resultats::Graphe_coupe(TGrandeur_elements& E) {
  const std::int32_t code = E.code_grandeur;
  if (Nombre_noeuds <= 0) return false;
  TGraphe_resultats G(Nombre_noeuds);
  std::unique_ptr<TGraphe_resultats> G2;
  // Code 391 is not read from the store but combined from 390 and 392; unit and format are those
  // of 390.
  if (code == 391) {
    G2 = std::make_unique<TGraphe_resultats>(Nombre_noeuds);
    Graphe_grandeur(392, *G2);
    Graphe_grandeur(390, G);
  } else {
    Graphe_grandeur(code, G);
  }
  E.unite = G.unite;
  E.largeur = G.largeur;
  E.decimales = G.decimales;
  E.titre = code == 391 ? std::string("Sigma Von Mises") : G.titre;
  E.maximum = -1e10;
  E.minimum = 1e10;
  E.Ouvrir();
  bool bon = true;
  for (std::int32_t e = 1; e <= Structure->elements->nombre; ++e) {
    const TElement_maille* el = Structure->elements->Element(e);
    // Type 13 is given nine values, whatever its node count says.
    const std::int32_t n = el->type_element == 13 ? 9 : el->Nombre_de_noeuds();
    double f = 1;
    if (code == 390 || code == 391) {
      const TMateriau* m = Structure->Materiaux->Materiau(el->attribut_materiau);
      // An element without material gets a factor of 0, and so a zero contribution from 390.
      f = m != nullptr ? m->Propriete(1) : 0;
    }
    Valeurs_element v{};
    // Place 0 holds the number of values and places 1 to 9 the values themselves.
    v[0] = n;
    for (std::int32_t j = 1; j <= n && j <= 9; ++j) {
      const std::int32_t k = el->noeuds[j - 1];
      if (k < 1 || k > G.n) continue;
      double x = G.Valeur(k) * f;
      if (code == 391) {
        const double g = G2->Valeur(k);
        // Von Mises for one normal and one shear stress: 30 and 40 give the root of 900 + 4800,
        // about 75.5.
        x = std::sqrt(x * x + 3 * g * g);
      }
      const TNoeud* noeud = Structure->noeuds->Noeud(k);
      // The value is stored for a hidden node too; only the extremes leave it out.
      if (noeud != nullptr && noeud->Visible()) {
        E.maximum = std::max(E.maximum, x);
        E.minimum = std::min(E.minimum, x);
      }
      v[j] = x;
    }
    // Ecrire stands first so that one failed element does not stop the following ones from being
    // written.
    bon = E.Ecrire(v) && bon;
  }
  E.maximum_absolu = std::max(std::fabs(E.maximum), std::fabs(E.minimum));
  // Applies to any quantity here, whereas Remplir changes the format for stresses only.
  if (E.maximum - E.minimum < 1) E.decimales = -1;
  E.Fermer();
  return bon;
}
