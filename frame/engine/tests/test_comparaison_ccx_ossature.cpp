// A small space frame of square members against CalculiX beams (B31, two
// per piece of ours): its first five natural frequencies and its first
// buckling factor. Skipped when ccx is not installed.

#include "frame/engine/calcul_ossature.h"
#include "frame/engine/charges.h"
#include "frame/engine/element_poutre.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"

#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/tests/ossature_essai.h"
#include "numerics/tests/sortie_test.h"
#include "test/outils_exterieurs.h"

#include <array>
#include <fstream>
#include <sstream>

namespace outils = kelm_plateforme::outils;

namespace {

constexpr double E = 2.1e11, nu = 0.3, rho = 7850, a = 0.025;
constexpr int pieces = 8;

// The values of the table that follows a title in a .dat file: the second
// column for buckling, the fourth (cycles per time) for frequencies.
std::vector<double> Table_ccx(const std::string& chemin, const std::string& titre, int colonne) {
  std::ifstream f(chemin);
  std::vector<double> r;
  bool table = false;
  for (std::string ligne; std::getline(f, ligne);) {
    if (ligne.find(titre) != std::string::npos) table = true;
    if (!table) continue;
    std::istringstream in(ligne);
    int mode;
    double v[3];
    if (!(in >> mode)) {
      if (!r.empty()) break;
      continue;
    }
    for (int k = 0; k < colonne - 1; ++k) in >> v[k];
    if (in) r.push_back(v[colonne - 2]);
  }
  return r;
}

// Modes, then the last line of the ".f" or ".od" file read by keyword.
std::vector<double> Valeurs(const std::string& nom) {
  std::ifstream f(nom);
  std::vector<double> r;
  for (std::string l; std::getline(f, l);)
    if (l == "frequence" && std::getline(f, l)) r.push_back(std::stod(l));
  return r;
}

class Comparaison_ccx_ossature : public Ossature_essai {
 protected:
  // Corners of a 4 x 3 plan, 3 high; z is up.
  const std::array<std::array<double, 3>, 8> coins = {
      {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}, {0, 0, 3}, {4, 0, 3}, {4, 3, 3}, {0, 3, 3}}};
  const std::array<std::array<int, 2>, 8> barres = {{{0, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 5}, {5, 6}, {6, 7}, {7, 4}}};

  void Modele() {
    ossature->Type_de_probleme = 8;
    TMateriau* m = ossature->Materiaux->Materiau(11);
    m->propriete[0] = E;
    m->propriete[1] = nu;
    m->propriete[2] = rho;
    TSection_poutre& s = Section(1);
    s.Definir_propriete_constante(TSection_poutre::AIRE, a * a);
    s.Definir_propriete_constante(TSection_poutre::IZZ, a * a * a * a / 12);
    s.Definir_propriete_constante(TSection_poutre::IYY, a * a * a * a / 12);
    // CalculiX's rectangular beam twists with the polar moment (a shaft
    // of it gives sqrt(G Ip / rho Ip) / 4L): the same here.
    s.Definir_propriete_constante(TSection_poutre::TORSION, a * a * a * a / 6);
    s.Definir_propriete_constante(TSection_poutre::KYY, 5.0 / 6);
    s.Definir_propriete_constante(TSection_poutre::KZZ, 5.0 / 6);
    ossature->Sans_cisaillement = false;
    for (const auto& b : barres) {
      const auto& p = coins[static_cast<std::size_t>(b[0])];
      const auto& q = coins[static_cast<std::size_t>(b[1])];
      const std::int32_t k = Poutre({p[0], p[1], p[2]}, {q[0], q[1], q[2]});
      ossature->Poutres->Poutre(k)->Subdivisions = pieces;
    }
    liaisons = std::make_unique<TLiaisons_ossature>(nullptr, ossature.get());
    for (std::int32_t n = 1; n <= ossature->Noeuds->nombre; ++n)
      if (ossature->Noeuds->Noeud(n)->z < 1e-9) liaisons->Ajouter(new TLiaison_ossature(n, 31, 0));
  }

  // The same frame for CalculiX, with a step of its own.
  void Ecrire_ccx(const std::string& nom, const std::string& etape) {
    std::ofstream f(nom);
    f << "*NODE, NSET=NALL\n";
    for (std::size_t i = 0; i < coins.size(); ++i)
      f << i + 1 << ", " << coins[i][0] << ", " << coins[i][1] << ", " << coins[i][2] << "\n";
    int noeud = 8;
    std::vector<std::vector<int>> chaines;
    for (const auto& b : barres) {
      const auto& p = coins[static_cast<std::size_t>(b[0])];
      const auto& q = coins[static_cast<std::size_t>(b[1])];
      std::vector<int> c = {b[0] + 1};
      for (int k = 1; k < 2 * pieces; ++k) {
        const double t = static_cast<double>(k) / (2 * pieces);
        f << ++noeud << ", " << p[0] + t * (q[0] - p[0]) << ", " << p[1] + t * (q[1] - p[1]) << ", "
          << p[2] + t * (q[2] - p[2]) << "\n";
        c.push_back(noeud);
      }
      c.push_back(b[1] + 1);
      chaines.push_back(c);
    }
    int e = 0;
    for (int groupe = 0; groupe < 2; ++groupe) {
      f << "*ELEMENT, TYPE=B31, ELSET=" << (groupe == 0 ? "POTEAUX" : "POUTRES") << "\n";
      for (std::size_t b = 4 * static_cast<std::size_t>(groupe); b < 4 * static_cast<std::size_t>(groupe) + 4; ++b)
        for (std::size_t k = 0; k + 1 < chaines[b].size(); ++k)
          f << ++e << ", " << chaines[b][k] << ", " << chaines[b][k + 1] << "\n";
    }
    f << "*NSET, NSET=PIEDS\n1, 2, 3, 4\n*NSET, NSET=TETES\n5, 6, 7, 8\n";
    f << "*BOUNDARY\nPIEDS, 1, 6\n*MATERIAL, NAME=ACIER\n*ELASTIC\n"
      << E << ", " << nu << "\n*DENSITY\n"
      << rho << "\n";
    f << "*BEAM SECTION, ELSET=POTEAUX, MATERIAL=ACIER, SECTION=RECT\n" << a << ", " << a << "\n1, 0, 0\n";
    f << "*BEAM SECTION, ELSET=POUTRES, MATERIAL=ACIER, SECTION=RECT\n" << a << ", " << a << "\n0, 0, 1\n";
    f << "*STEP\n" << etape << "*END STEP\n";
  }

  TSortie_test sortie;
  std::unique_ptr<TLiaisons_ossature> liaisons;
};

}  // namespace

TEST_F(Comparaison_ccx_ossature, Cadre_spatial_frequences_et_flambement) {
  if (!outils::Outil_present("ccx")) GTEST_SKIP() << "ccx is not installed";
  Modele();
  const std::string nom = dossier / "cadre";
  TMasses masses;
  std::vector<double> frequences, facteurs;
  {
    ossature->Modes_propres->Nombre = 5;
    ossature->Modes_propres->Precision = 1e-4;
    TCalcul_ossature c(sortie, nom, dossier / "$KC", ossature.get());
    c.Liaisons = liaisons.get();
    c.Masses = &masses;
    c.Calcul_modal();
    ASSERT_FALSE(c.erreur) << (sortie.erreurs.empty() ? "" : sortie.erreurs.back());
    frequences = Valeurs(c.Nom_modes());
  }
  {
    TCas_de_charges cas;
    cas.Numero = 1;
    for (std::int32_t n = 1; n <= ossature->Noeuds->nombre; ++n)
      if (ossature->Noeuds->Noeud(n)->z > 1) cas.Ajouter(TCharge::Create_nodale(charge_force_noeud, {0, 0, -1000}, n));
    ASSERT_TRUE(cas.Sauver());
    ossature->Nombre_de_cas = 1;
    ossature->Etudes->Initialiser(false);
    {
      TCalcul_ossature c(sortie, nom, dossier / "$KC", ossature.get());
      c.Liaisons = liaisons.get();
      c.Calcul_statique();
      ASSERT_FALSE(c.erreur);
    }
    ossature->Flambement->Nombre = 2;
    ossature->Flambement->Precision = 1e-5;
    TCalcul_ossature c(sortie, nom, dossier / "$KC", ossature.get());
    c.Liaisons = liaisons.get();
    c.Calcul_flambement(1);
    ASSERT_FALSE(c.erreur) << (sortie.erreurs.empty() ? "" : sortie.erreurs.back());
    facteurs = Valeurs(c.Nom_flambement());
  }
  const std::string d = dossier.chemin();
  Ecrire_ccx(d + "/modes.inp", "*FREQUENCY\n5\n");
  Ecrire_ccx(d + "/flambement.inp", "*BUCKLE\n2\n*CLOAD\nTETES, 3, -1000\n");
  for (const char* job : {"modes", "flambement"}) {
    const outils::Resultat_outil r = outils::Lancer_outil({"ccx", "-i", d + "/" + job});
    ASSERT_EQ(r.code, 0) << r.sortie;
  }
  const std::vector<double> eux = Table_ccx(d + "/modes.dat", "E I G E N V A L U E   O U T P U T", 4);
  const std::vector<double> leurs_facteurs =
      Table_ccx(d + "/flambement.dat", "B U C K L I N G   F A C T O R   O U T P U T", 2);
  ASSERT_GE(eux.size(), 5u);
  ASSERT_EQ(frequences.size(), 5u);
  for (std::size_t m = 0; m < 5; ++m) EXPECT_NEAR(frequences[m], eux[m], 0.01 * eux[m]) << m + 1;
  ASSERT_GE(leurs_facteurs.size(), 1u);
  ASSERT_GE(facteurs.size(), 1u);
  // CalculiX's beams buckle frames about 1 % high: this one by 1.1 %, a
  // pinned portal by 0.9 % above its closed form (kh tan kh = 6), which this
  // engine meets to 0.02 %; a single column of them is within 0.1 %.
  EXPECT_NEAR(facteurs[0], leurs_facteurs[0], 0.015 * leurs_facteurs[0]);
}
