// The plate driver on the out-of-core solver: whole static and modal runs
// of square plates against the thin-plate closed forms, reactions and their
// sums with frames, springs and imposed values, and the result files.

#include "plane/engine/flexion_plaques.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/tests/dossier_donnees_temporaire.h"
#include "foundation/textes.h"
#include "model/structure/combinaisons.h"
#include "model/structure/reactions.h"
#include "model/maillage/reperes_maillage.h"
#include "model/structure/symetries.h"
#include "numerics/sortie_calcul.h"
#include "outils_plan.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/contraintes.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/masses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

using namespace essai_plan;

namespace {

// Runs the plate driver on small grids in a temporary folder and compares displacements, moments,
// frequencies, reactions and files with closed forms or balances. The fixture shares one
// structure, one support list and one output; a test first builds the grid, supports and loads in
// them, then hands them to a solver and a TFlexion_des_plaques. Stepwise tests follow the order
// the driver needs: Preparer_equations, Assembler_rigidite, then Vecteur_cas and Resoudre for
// loads, or Assembler_masse and Modes for vibrations. Other tests call Calcul_statique or
// Calcul_modal, which go through a whole run and write its files.
constexpr double pi = std::numbers::pi;
// Steel in SI units. The models and the reference formulas both use these constants, so a change
// moves both sides together.
constexpr double E_acier = 2.1e11, nu = 0.3, rho = 7800;

// Output without a screen: progress text is dropped, errors are kept for the tests to read, and
// requests for space are granted.
class Sortie_plaque : public TSortie_calcul {
 public:
  // Message 1525 becomes "<1525 %s>", so text built from it shows the number and keeps a place for
  // an argument.
  std::string Message(int numero) override { return "<" + std::to_string(numero) + " %s>"; }
  void Nouvelle_ligne() override {}
  void Ecrire_ligne(int, const std::string&) override {}
  void Ecrire_texte(int, const std::string&) override {}
  void Boite_erreur(const std::string& texte, const std::string&) override { erreurs.push_back(texte); }
  void Message_erreur(const std::string& texte) override { erreurs.push_back(texte); }
  bool Place_donnees(int64_t) override { return true; }
  // Draws advance etat from a fixed start of 1, which makes a run repeatable.
  double Aleatoire() override { return Tirage_aleatoire(etat); }
  // Both error functions append here, so erreurs[0] is the first error of the test. Solvers
  // started later in the same test add to the same list.
  std::vector<std::string> erreurs;
  uint32_t etat = 1;
};

class Flexion_plaques : public Dossier_donnees_temporaire {
 protected:
  // The base runs first, then the support list is tied to the address of s.
  void SetUp() override {
    Dossier_donnees_temporaire::SetUp();
    liaisons = std::make_unique<TLiaisons_plaque>(&s);
  }
  std::unique_ptr<TSolveur_calcul> Solveur() {
    auto r = std::make_unique<TSolveur_calcul>(sortie, dossier.string() + "/essai", dossier.string() + "/$PC", 20000);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(r->Demarrer("p", false));
    return r;
  }
  // Quarter [0, c]^2 of a square of side 2c, simply supported (w and the
  // tangential rotation) on x = 0 and y = 0, symmetric on x = c and y = c.
  Grille Quart(std::int32_t type, int n, double c, double h) {
    Materiau(s, 4, E_acier, nu, rho, 0, h);
    Grille g(s, type, n, n, 0, 0, c, c);
    for (int k = 0; k <= n; ++k) {
      // On x = 0, w is zero for every y, so dw/dy, the rotation held by kind 4, is zero too. On y
      // = 0 the same holds for dw/dx and kind 5. At k = 0 both pairs meet at the corner, which
      // gets kind 3 twice; the driver has to accept that.
      Appui(g.En(0, k), 3);
      Appui(g.En(0, k), 4);
      Appui(g.En(k, 0), 3);
      Appui(g.En(k, 0), 5);
    }
    // Kind 42 puts the symmetry on y = c, through the node (0, c), and 43 on x = c, through (c,
    // 0). The corner (c, c) is then the centre of the full square.
    s.Symetries->Fixer(42, g.En(0, n), c);
    s.Symetries->Fixer(43, g.En(n, 0), c);
    return g;
  }
  // The value depends on the kind: unused for a plain support, the displacement for kinds 13 and
  // 15, the stiffness for 23.
  void Appui(std::int32_t noeud, std::int32_t genre, double valeur = 0) {
    liaisons->Ajouter(new TLiaison(noeud, genre, valeur));
  }
  std::string Lire(const std::string& nom) {
    // Binary mode keeps any carriage return visible to the tests. A file that cannot be opened
    // gives an empty string, which is how tests check that nothing was written.
    std::ifstream in(nom, std::ios::binary);
    std::stringstream t;
    t << in.rdbuf();
    return t.str();
  }

  // Declared before liaisons, which keeps its address: members are destroyed in reverse order, so
  // s outlives the list.
  TStructure_plane s;
  std::unique_ptr<TLiaisons_plaque> liaisons;
  Sortie_plaque sortie;
};

// D = E h^3 / (12 (1 - nu^2)); h = 0.01 gives about 19231 N m.
double Rigidite_flexion(double h) { return E_acier * h * h * h / (12 * (1 - nu * nu)); }

TEST_F(Flexion_plaques, SimplySupportedSquareRunMatchesNavierAndBalances) {
  const double a = 2, h = 0.01, q = -1000;
  for (std::int32_t type : {10, 12}) {
    // The same structure serves both element types, so the nodes, elements and supports of the
    // first pass must go before the second grid is built.
    s.noeuds->Vider();
    s.elements->Vider();
    liaisons->Vider();
    Grille g = Quart(type, 8, a / 2, h);
    TCas_de_charges_plaque cas;
    cas.numero = 1;
    cas.Ajouter(TCharge_plaque::Create_surfacique(TCharge_plaque::plaque, q, 0));
    auto solveur = Solveur();
    TFlexion_des_plaques calcul(*solveur, s, liaisons.get());
    ASSERT_TRUE(calcul.Preparer_equations());
    ASSERT_TRUE(calcul.Assembler_rigidite());
    const std::vector<double> F = calcul.Vecteur_cas(cas);
    std::vector<std::vector<double>> U;
    ASSERT_TRUE(calcul.Resoudre({F}, U));
    double v[3];
    calcul.Deplacements_noeud(g.En(8, 8), U[0], v);
    const double D = Rigidite_flexion(h);
    // 0.00406 q a^4 / D is the thin-plate deflection at the centre, here about -3.38 mm. The side
    // is the full a = 2, although the model covers only a quarter.
    EXPECT_NEAR(v[0] / (0.00406 * q * a * a * a * a / D), 1, 0.01) << type;
    calcul.Reactions_et_sommes(F, U[0]);
    const TReactions& R = *s.Reactions;
    double Fz = 0;
    for (std::int32_t i = 1; i <= R.nombre; ++i) Fz += R.Reaction(i)->Valeurs[0];
    // The load on the quarter is q times 1 square metre, -1000 N, so the reactions must add up to
    // +1000 N.
    const double charge = q * a * a / 4;
    EXPECT_NEAR(Fz, -charge, 1e-9 * std::abs(charge));
    // Somme covers loads and reactions together and so must vanish. The factor a gives the moment
    // components a tolerance of their own dimension.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(R.Somme[k], 0, 1e-9 * std::abs(charge) * a) << k;

    TContraintes store(TContraintes::genre_plaque);
    ASSERT_TRUE(calcul.Lisser_contraintes(U[0], store));
    TContraintes::Enregistrement r;
    store.Lire(g.En(8, 8), r);
    // The centre moment is 0.0479 q a^2, about -191.6 N m per metre. Moments come from second
    // derivatives of w and are smoothed at the nodes, so 3% is allowed against 1% for the
    // deflection.
    EXPECT_NEAR(r[6] / (0.0479 * q * a * a), 1, 0.03) << type;
    // The centre's principal stresses are those of its equal moments.
    EXPECT_NEAR(r[0], 6 * r[6] / (h * h), 0.02 * std::abs(r[0]));

    const std::string nom = dossier.string() + "/plaque";
    // A fixed time makes the header of the file predictable.
    s.Heure = "12345";
    ASSERT_TRUE(calcul.Ecrire_resultats_cas(nom, 1, U[0], store));
    const std::string texte = Lire(nom + ".p1");
    EXPECT_EQ(texte.find('\r'), std::string::npos);
    // rfind with position 0 can only match at the start, so this tests the beginning of the text.
    EXPECT_EQ(texte.rfind("$debut\n$heure\n12345\n$version\n", 0), 0u);
    TFichier_texte f;
    ASSERT_TRUE(f.Ouvrir_lecture(nom + ".p1"));
    std::string ligne;
    // Skips to the node block. The loop after it reads one line a node from the same file, and the
    // next line must then open the reactions; a missing or extra node line breaks that.
    while (f.Lire_ligne(ligne) && ligne != "$noeuds") {
    }
    for (std::int32_t j = 1; j <= s.noeuds->nombre; ++j) {
      TLigne_fichier_texte l;
      l.Lire(f);
      ASSERT_EQ(l.nombre_mots, 12) << l.Texte();
    }
    f.Lire_ligne(ligne);
    EXPECT_EQ(ligne, "$reactions");
    EXPECT_NE(texte.find("$somme\n"), std::string::npos);
    EXPECT_EQ(texte.substr(texte.size() - 5), "$fin\n");
  }
}

// Combines what can upset equilibrium: turned nodal axes, a spring, imposed values and three sorts
// of load. There is no closed form; the check is that loads and reactions cancel.
TEST_F(Flexion_plaques, FramesSpringsAndImposedValuesKeepTheSumsAtZero) {
  const double a = 1, h = 0.01;
  Materiau(s, 4, E_acier, nu, rho, 0, h);
  Grille g(s, 12, 4, 4, 0, 0, a, a);
  // Clamped edge x = 0, a spring and an imposed rotation elsewhere, frames
  // at two nodes; a pressure, a nodal load and a line load.
  for (int k = 0; k <= 4; ++k) Appui(g.En(0, k), TLiaisons_plaque::encastrement);
  Appui(g.En(4, 4), 23, 1e6);
  // Kind 13 imposes w and kind 15 the third unknown, theta_y, of the same node. These are the dofs
  // d + 1 and d + 3 looked up below.
  Appui(g.En(4, 0), 13, -0.001);
  Appui(g.En(4, 0), 15, 0.002);
  // (0.6, 0.8) is a unit vector, as 0.36 + 0.64 = 1; the second frame is a quarter turn at the
  // node that carries the nodal load.
  s.TMaillage::reperes->Ajouter_repere(new TChangement_repere_maillage(4, 0.6, 0.8, g.En(4, 0)));
  s.TMaillage::reperes->Ajouter_repere(new TChangement_repere_maillage(4, 0.0, 1.0, g.En(2, 2)));
  TCas_de_charges_plaque cas;
  cas.Ajouter(TCharge_plaque::Create_surfacique(TCharge_plaque::plaque, -500, 0));
  cas.Ajouter(TCharge_plaque::Create_nodale(g.En(2, 2), -300, 40, -25));
  cas.Ajouter(TCharge_plaque::Create_lineique(g.En(4, 1), g.En(4, 2), 0, -100, 5, 0));
  auto solveur = Solveur();
  TFlexion_des_plaques calcul(*solveur, s, liaisons.get());
  ASSERT_TRUE(calcul.Preparer_equations());
  // Only the two imposed values count here; the spring adds stiffness and leaves its dof free.
  EXPECT_EQ(calcul.nI, 2);
  // The imposed values reach the solver as one term a dof, though the
  // clamped edge leaves fewer equations than dofs.
  const std::size_t n = static_cast<std::size_t>(solveur->n);
  // Makes the size check below meaningful. The 25 nodes have 75 dofs and the clamped edge removes
  // 15, leaving 60 equations; a file of that length would fail.
  ASSERT_LT(static_cast<std::size_t>(calcul.nL + calcul.nI), n);
  EXPECT_EQ(std::filesystem::file_size(solveur->Nom_vecteur_temporaire(28, 0)), n * sizeof(double));
  // -1 is none of the expected values, so a term that the read leaves untouched shows up.
  std::vector<double> imposees(n, -1);
  solveur->Lire_vecteur_temporaire(28, 0, imposees.data());
  const std::int32_t d = 3 * (g.En(4, 0) - 1);
  for (std::size_t e = 1; e <= n; ++e) {
    // The file follows the solver's equation numbers, not the dof numbers, hence the search
    // through Equation. Terms other than the two imposed ones must be exactly zero.
    const double attendu = e == static_cast<std::size_t>(solveur->Equation(d + 1))   ? -0.001
                           : e == static_cast<std::size_t>(solveur->Equation(d + 3)) ? 0.002
                                                                                     : 0;
    EXPECT_EQ(imposees[e - 1], attendu) << e;
  }
  ASSERT_TRUE(calcul.Assembler_rigidite());
  const std::vector<double> F = calcul.Vecteur_cas(cas);
  std::vector<std::vector<double>> U;
  ASSERT_TRUE(calcul.Resoudre({F}, U));
  double v[3];
  calcul.Deplacements_noeud(g.En(4, 0), U[0], v);
  // The imposed w holds in global axes too (a frame leaves w alone).
  EXPECT_NEAR(v[0], -0.001, 1e-12);
  calcul.Reactions_et_sommes(F, U[0]);
  const TReactions& R = *s.Reactions;
  // Size of the applied forces: 500 from the pressure, 300 at the node and 25 from the line load
  // over a quarter of the edge, 825 in all.
  const double echelle = 500 * a * a + 300 + 100 * 0.25;
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(R.Somme[k], 0, 1e-9 * echelle) << k;
  // The spring's node has its own entry with w alone supported.
  const std::int32_t i = R.Indice_noeud(g.En(4, 4));
  // Entries are numbered from 1, so a positive index means that the node was found.
  ASSERT_GT(i, 0);
  EXPECT_EQ(R.Reaction(i)->Codes[0], 'A');
  EXPECT_EQ(R.Reaction(i)->Codes[1], 'L');
  calcul.Deplacements_noeud(g.En(4, 4), U[0], v);
  // The spring pushes back with -k w, so its reaction must follow from the displacement just read
  // into v.
  EXPECT_NEAR(R.Reaction(i)->Valeurs[0], -1e6 * v[0], 1e-9 * echelle);
}

// Three rigid motions remain, so the matrix is singular. Preparing and assembling still succeed;
// the failure appears only in Resoudre, which returns false and leaves erreur set on the solver.
TEST_F(Flexion_plaques, WithoutSupportsTheFactorisationStops) {
  Materiau(s, 4, E_acier, nu, rho, 0, 0.01);
  Grille g(s, 10, 2, 2, 0, 0, 1, 1);
  auto solveur = Solveur();
  TFlexion_des_plaques calcul(*solveur, s, liaisons.get());
  ASSERT_TRUE(calcul.Preparer_equations());
  ASSERT_TRUE(calcul.Assembler_rigidite());
  TCas_de_charges_plaque cas;
  cas.poids = true;
  const std::vector<double> F = calcul.Vecteur_cas(cas);
  std::vector<std::vector<double>> U;
  EXPECT_FALSE(calcul.Resoudre({F}, U));
  EXPECT_TRUE(solveur->erreur);
}

TEST_F(Flexion_plaques, OtherElementTypesAndOutsideNumbersStopTheRun) {
  Materiau(s, 4, E_acier, nu, rho, 0, 0.01);
  Grille g(s, 13, 1, 1, 0, 0, 1, 1);
  auto solveur = Solveur();
  TFlexion_des_plaques calcul(*solveur, s, liaisons.get());
  // Type 13 is an element of the plane elasticity tests, not a plate, and is refused before
  // anything is assembled.
  EXPECT_FALSE(calcul.Preparer_equations());
  ASSERT_FALSE(sortie.erreurs.empty());
  EXPECT_NE(sortie.erreurs[0].find("1"), std::string::npos);

  s.noeuds->Vider();
  s.elements->Vider();
  Grille t(s, 10, 1, 1, 0, 0, 1, 1);
  Appui(1, 31);
  Appui(2, 31);
  // A new solver, so that the erreur tested at the end cannot come from the refused model above.
  auto solveur2 = Solveur();
  TFlexion_des_plaques calcul2(*solveur2, s, liaisons.get());
  ASSERT_TRUE(calcul2.Preparer_equations());
  TCas_de_charges_plaque cas;
  // The grid has four nodes, so 99 does not exist. An empty vector is the sign of failure, to be
  // tested before calling Resoudre.
  cas.Ajouter(TCharge_plaque::Create_nodale(99, 1, 0, 0));
  EXPECT_TRUE(calcul2.Vecteur_cas(cas).empty());
  EXPECT_TRUE(solveur2->erreur);
}

TEST_F(Flexion_plaques, FirstFrequencyAndModalMasses) {
  const double a = 2, h = 0.01;
  Grille g = Quart(12, 8, a / 2, h);
  auto solveur = Solveur();
  TFlexion_des_plaques calcul(*solveur, s, liaisons.get());
  ASSERT_TRUE(calcul.Preparer_equations());
  ASSERT_TRUE(calcul.Assembler_rigidite());
  ASSERT_TRUE(calcul.Assembler_masse());
  // The quarter weighs 7800 x 0.01 x 1 = 78 kg.
  EXPECT_NEAR(calcul.Masse_totale, rho * h * a * a / 4, 1e-9);
  TParametres_valeurs_propres p;
  p.nombre = 3;
  p.precision = 1e-6;
  std::vector<double> f;
  ASSERT_TRUE(calcul.Modes(p, f));
  // First frequency of a simply supported square, (pi / a^2) sqrt(D / (rho h)), about 12.3 Hz.
  // That mode is symmetric about both centre lines, so the quarter model contains it;
  // antisymmetric modes of the full plate are absent.
  const double reference = pi / (a * a) * std::sqrt(Rigidite_flexion(h) / (rho * h));
  EXPECT_NEAR(f[0] / reference, 1, 0.01);
  const std::string nom = dossier.string() + "/plaque";
  ASSERT_TRUE(calcul.Ecrire_modes(nom, p.nombre, f, true));
  ASSERT_TRUE(calcul.Ecrire_masses_modales(nom, p.nombre, f));
  const std::string pd = Lire(nom + ".pd");
  // One energy line per element after the nodes, the largest at 100.
  const std::size_t e = pd.find("energie\n");
  ASSERT_NE(e, std::string::npos);
  // Skips the 8 characters of "energie" and its newline and stops at the next "////", leaving just
  // the energy lines to count.
  const std::string bloc = pd.substr(e + 8, pd.find("////", e) - e - 8);
  EXPECT_EQ(std::count(bloc.begin(), bloc.end(), '\n'), s.elements->nombre);
  EXPECT_NE(bloc.find("1.00000000000E+02"), std::string::npos) << bloc.substr(0, 200);
  EXPECT_NE(pd.find("$mode\n1\nfrequence\n"), std::string::npos);
  EXPECT_NE(pd.find("$mode\n3\n"), std::string::npos);
  EXPECT_EQ(pd.substr(pd.size() - 5), "$fin\n");
  const std::string pam = Lire(nom + ".pam");
  EXPECT_NE(pam.find(" Kg"), std::string::npos) << pam;
  // Its header names the model's file as the user saved it.
  EXPECT_NE(pam.find(nom + ".pla\n"), std::string::npos) << pam;
}

// With every mode of a small model, the effective z masses add up to the
// mass carried by the free w terms.
TEST_F(Flexion_plaques, EffectiveMassesOfEveryModeAddUpToTheFreeMass) {
  Materiau(s, 4, E_acier, nu, rho, 0, 0.05);
  Grille g(s, 10, 1, 1, 0, 0, 1, 1);
  Appui(g.En(0, 0), 31);
  Appui(g.En(1, 0), 31);
  Appui(g.En(0, 1), 4);
  Appui(g.En(0, 1), 5);
  // Free: w of (0, 1) and the three unknowns of (1, 1).
  s.Masses->Ajouter(new TMasse_elements_finis(TMasse_elements_finis::nodale, 3.0, g.En(1, 1)));
  auto solveur = Solveur();
  TFlexion_des_plaques calcul(*solveur, s, liaisons.get());
  ASSERT_TRUE(calcul.Preparer_equations());
  // The sum over modes equals the free mass only if the modes are complete, so the four equations
  // found here must match the four modes asked for below.
  ASSERT_EQ(calcul.nL, 4);
  ASSERT_TRUE(calcul.Assembler_rigidite());
  ASSERT_TRUE(calcul.Assembler_masse());
  TParametres_valeurs_propres p;
  p.nombre = 4;
  p.precision = 1e-5;
  std::vector<double> f;
  ASSERT_TRUE(calcul.Modes(p, f)) << (sortie.erreurs.empty() ? "" : sortie.erreurs[0]);
  const std::string nom = dossier.string() + "/petit";
  ASSERT_TRUE(calcul.Ecrire_masses_modales(nom, p.nombre, f));
  const std::string pam = Lire(nom + ".pam");
  // The sum line: message 1525, the sum, " Kg = ".
  const std::size_t k = pam.rfind(" Kg = ");
  ASSERT_NE(k, std::string::npos) << pam;
  // Isolates the number in front of " Kg = ": from the start of its line, then past the last
  // space, "=" or ">" before it. If there is no newline, npos + 1 wraps to 0, the start of the
  // text.
  std::size_t debut = pam.rfind('\n', k) + 1;
  const std::size_t avant = pam.find_last_of(" =>", k - 1);
  if (avant != std::string::npos && avant >= debut) debut = avant + 1;
  const double somme = std::stod(pam.substr(debut, k - debut));
  // d^T M d over the free w terms of (0, 1) and (1, 1): of the consistent
  // masses of the two triangles (area 1/2) 2/6 + 1/6 + 2 x 1/12 of
  // rho h A, plus the nodal mass.
  const double attendu = rho * 0.05 * 0.5 * (4.0 / 6.0) + 3.0;
  EXPECT_NEAR(somme, attendu, 2e-3) << pam;
}

TEST_F(Flexion_plaques, WholeStaticRunWritesOneFilePerStudyAndStudyZeroForImposedValues) {
  const double a = 1, h = 0.01;
  Materiau(s, 4, E_acier, nu, rho, 0, h);
  Grille g(s, 12, 4, 4, 0, 0, a, a);
  for (int k = 0; k <= 4; ++k) Appui(g.En(0, k), TLiaisons_plaque::encastrement);
  Appui(g.En(4, 4), 13, -0.002);
  s.Nombre_de_cas = 2;
  TCas_de_charges_plaque cas;
  cas.numero = 1;
  cas.poids = true;
  ASSERT_TRUE(cas.Ranger_cas());
  // The same object is reused for the second case, so it is stored first and then emptied;
  // otherwise the weight of case 1 could remain in case 2.
  cas.Vider();
  cas.numero = 2;
  cas.Ajouter(TCharge_plaque::Create_nodale(g.En(4, 2), -100, 0, 0));
  ASSERT_TRUE(cas.Ranger_cas());
  // The window asks for study 0 when a support imposes a value.
  s.Etudes->Initialiser(true);
  const std::string nom = dossier.string() + "/entiere";
  auto solveur = Solveur();
  TFlexion_des_plaques calcul(*solveur, s, liaisons.get());
  ASSERT_TRUE(calcul.Calcul_statique(nom)) << (sortie.erreurs.empty() ? "" : sortie.erreurs[0]);
  // The number in the extension is that of the study: 0 for the imposed values alone, then 1 and 2
  // for the load cases.
  for (const char* e : {".p0", ".p1", ".p2"}) EXPECT_FALSE(Lire(nom + e).empty()) << e;
  // Study 0 has no load: the sums are those of the reactions alone, zero.
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(nom + ".p0"));
  std::string ligne;
  while (f.Lire_ligne(ligne) && ligne != "$somme") {
  }
  TLigne_fichier_texte l;
  l.Lire(f);
  for (int k = 1; k <= 3; ++k) {
    // Starts away from the expected zero, so a word that was not converted cannot pass for a null
    // sum.
    double x = 1;
    ASSERT_TRUE(l.Mot_reel(k, x));
    EXPECT_NEAR(x, 0, 1e-6);
  }
}

// An eigen solution that fails after the factorisation still writes the
// mass report, without modes, in place of an earlier run's.
TEST_F(Flexion_plaques, FailedEigenSolutionWritesTheMassReportWithoutModes) {
  const double h = 0.01;
  Grille g = Quart(12, 4, 0.5, h);
  const std::string nom = dossier.string() + "/echec";
  // The temporary stream closes at the end of this statement, so the old report is complete on
  // disk before the run starts.
  std::ofstream(nom + ".pam") << "earlier run\n";
  auto solveur = Solveur();
  TFlexion_des_plaques calcul(*solveur, s, liaisons.get());
  TParametres_valeurs_propres p;
  // A shift far above the first modes brings their shifted eigenvalues
  // together: the inverse iteration does not converge.
  p.nombre = 2;
  p.precision = 1e-6;
  p.decalage = 16000;
  EXPECT_FALSE(calcul.Calcul_modal(nom, p, 2));
  const std::string pam = Lire(nom + ".pam");
  EXPECT_EQ(pam.find("earlier run"), std::string::npos);
  // The quarter has an area of 0.25, hence a total of 19.5 kg. The expected text uses the same
  // formatting function, so the comparison does not depend on how digits are laid out.
  EXPECT_NE(pam.find(Message_numero(1522) + " = " + Format_reel_compact(0, 3, rho * h * 0.25) + " Kg"),
            std::string::npos)
      << pam;
  // A mode line would begin with its number in this form, so its absence shows that the report
  // lists no first mode.
  EXPECT_EQ(pam.find("\n  1 "), std::string::npos) << pam;
  EXPECT_TRUE(Lire(nom + ".pd").empty());
}

TEST_F(Flexion_plaques, WholeRunWithoutSupportsWritesNothing) {
  Materiau(s, 4, E_acier, nu, rho, 0, 0.01);
  Grille g(s, 10, 2, 2, 0, 0, 1, 1);
  s.Nombre_de_cas = 1;
  TCas_de_charges_plaque cas;
  cas.numero = 1;
  cas.poids = true;
  ASSERT_TRUE(cas.Ranger_cas());
  s.Etudes->Initialiser(false);
  const std::string nom = dossier.string() + "/libre";
  {
    // The blocks end each solver's life before the next one starts, since both use the same file
    // names in the folder.
    auto solveur = Solveur();
    TFlexion_des_plaques calcul(*solveur, s, liaisons.get());
    EXPECT_FALSE(calcul.Calcul_statique(nom));
  }
  {
    auto solveur = Solveur();
    TFlexion_des_plaques calcul(*solveur, s, liaisons.get());
    TParametres_valeurs_propres p;
    EXPECT_FALSE(calcul.Calcul_modal(nom, p));
  }
  // Lire gives an empty string for a missing file, so this holds if the files were never created.
  for (const char* e : {".p1", ".pd", ".pam"}) EXPECT_TRUE(Lire(nom + e).empty()) << e;
}

}  // namespace
