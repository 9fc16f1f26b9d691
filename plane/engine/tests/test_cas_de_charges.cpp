// Load cases: the "$cas de charges" block and its old units, the scratch
// file, replacing sections, and the nodal forces of side loads.

#include "plane/engine/cas_de_charges.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/tests/dossier_donnees_temporaire.h"
#include "foundation/unites.h"
#include "outils_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

using namespace essai_plan;

namespace {

constexpr double pi = std::numbers::pi;

class Cas_de_charges : public Dossier_donnees_temporaire {
 protected:
  std::string Chemin(const std::string& nom) const { return Nom_fichier_temporaire(90) + nom; }
  std::string Ecrire(const TCas_de_charges_elasticite& c) {
    TFichier_texte f;
    EXPECT_TRUE(f.Creer(Chemin("bloc.txt")));
    c.Ecrire_tous(f);
    EXPECT_TRUE(f.Fermer());
    std::ifstream in(Chemin("bloc.txt"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Lire(TCas_de_charges_elasticite& c, const std::string& texte, std::vector<std::string>* r = nullptr) {
    std::ofstream(Chemin("lu.txt")) << texte;
    TFichier_texte f;
    ASSERT_TRUE(f.Ouvrir_lecture(Chemin("lu.txt")));
    c.Lire_tous(f, 4, r);
  }
};

TEST_F(Cas_de_charges, Bloc_ecrit_et_relu) {
  TCas_de_charges_elasticite c;
  c.numero = 2;
  c.Ajouter(TCharge_elasticite::Create_nodale(7, 1000, -500));
  c.Ajouter(TCharge_elasticite::Create_lineique(12, 13, 0, 0, -2e4));
  c.Ajouter(TCharge_elasticite::Create_pression(4, 9, 5, 1e5));
  c.Fixer_poids(1);
  c.Fixer_thermique(300);
  c.Fixer_thermique(310);
  const std::string attendu =
      "$cas de charges\n2\nnodales\n1\n  7  1.000000E+03 -5.000000E+02\n"
      "uniformement reparties\n1\n 0.000000E+00 -2.000000E+04 2    12    13\n"
      "pression\n1\n 1.000000E+05 3     4     9     5\npoids\nthermique\n 3.100000E+02\n///\n";
  const std::string ecrit = Ecrire(c);
  EXPECT_EQ(ecrit, attendu);
  TCas_de_charges_elasticite d;
  Lire(d, ecrit);
  EXPECT_EQ(d.numero, 4);
  ASSERT_EQ(d.nombre, 5);
  EXPECT_EQ(d.Charge(2)->noeud_2, 13);
  EXPECT_EQ(d.Charge(2)->noeud_3, 0);
  EXPECT_EQ(d.Charge(2)->Nombre_de_valeurs(), 2);
  EXPECT_EQ(d.Charge(3)->noeud_3, 5);
  EXPECT_EQ(d.Valeur_thermique(), 310);
  d.numero = 2;
  EXPECT_EQ(Ecrire(d), attendu);
}

TEST_F(Cas_de_charges, Anciennes_unites_lignes_fausses_et_sections_repetees) {
  TUnites unites("unites");
  unites.Fichier_en_SI = false;
  TUnites* avant = Unites;
  Unites = &unites;
  TCas_de_charges_elasticite c;
  std::vector<std::string> rejets;
  Lire(c,
       "9\nno\n2\n3 1 2\nx 5 5\nun\n1\n2 3 2 5 6\npr\n2\n1.5 4 1 2 3 4\n2 2 8 9\n"
       "rotation\n30\nrotation\n60\nth\n20\n///\nnodales\n",
       &rejets);
  Unites = avant;
  ASSERT_EQ(c.nombre, 5);
  EXPECT_EQ(c.Charge(1)->genre, TCharge_elasticite::nodale);
  EXPECT_EQ(c.Charge(1)->valeur_1, 1);
  EXPECT_EQ(c.Charge(2)->valeur_1, 2000);
  EXPECT_EQ(c.Charge(2)->valeur_2, 3000);
  EXPECT_EQ(c.Charge(3)->valeur_1, 2e6);
  EXPECT_EQ(c.Nombre_du_type(TCharge_elasticite::inertie), 1);
  EXPECT_NEAR(c.Valeur_inertie(), 2 * pi, 1e-12);
  EXPECT_NEAR(c.Valeur_thermique(), 293.15, 1e-12);
  // The bad node line and the four-node side.
  ASSERT_EQ(rejets.size(), 2u);
  EXPECT_NE(rejets[0].find("x 5 5"), std::string::npos);
  EXPECT_NE(rejets[1].find("1.5 4 1 2 3 4"), std::string::npos);
}

TEST_F(Cas_de_charges, Fichier_temporaire) {
  TCas_de_charges_elasticite c;
  c.numero = 3;
  c.Ajouter(TCharge_elasticite::Create_pression(4, 9, 5, -1.25e5));
  c.Fixer_inertie(12.5);
  ASSERT_TRUE(c.Sauver());
  TCas_de_charges_elasticite d;
  ASSERT_TRUE(d.Charger_cas(3));
  ASSERT_EQ(d.nombre, 2);
  EXPECT_EQ(d.Charge(1)->noeud_2, 9);
  EXPECT_EQ(d.Charge(1)->valeur_1, -1.25e5);
  EXPECT_EQ(d.Valeur_inertie(), 12.5);
  EXPECT_FALSE(d.Charger_cas(8));
  EXPECT_EQ(d.nombre, 0);
}

// A pressure acts along the left normal from the first to the last node:
// on the bottom side of a square walked left to right it pushes up, into
// the material. Forces sum to p times the side, 2 pi r in axisymmetry.
TEST_F(Cas_de_charges, Pression_et_charge_lineique) {
  for (std::int32_t type : {12, 13}) {
    for (std::int32_t probleme : {1, 3}) {
      TStructure_plane s;
      Materiau(s, probleme, 1, 0.3, 1000, 0, 0.5);
      Grille g(s, type, 1, 1, 1, 0, 2, 1);
      TCas_de_charges_elasticite c;
      c.numero = 1;
      if (type == 13) c.Ajouter(TCharge_elasticite::Create_pression(g.En(0, 0), g.En(1, 0), g.En(2, 0), 5));
      else c.Ajouter(TCharge_elasticite::Create_pression(g.En(0, 0), g.En(1, 0), 0, 5));
      const int d = g.Dernier_I();
      if (type == 13) c.Ajouter(TCharge_elasticite::Create_lineique(g.En(d, 0), g.En(d, 1), g.En(d, 2), 3, 0));
      else c.Ajouter(TCharge_elasticite::Create_lineique(g.En(d, 0), g.En(d, 1), 0, 3, 0));
      std::vector<double> F;
      std::string texte;
      ASSERT_EQ(Forces_du_cas(s, c, F, texte), 0) << texte;
      double fx = 0, fy = 0;
      for (std::size_t i = 0; i < F.size(); i += 2) fx += F[i], fy += F[i + 1];
      // Bottom: r from 1 to 3, int 2 pi r dr = 8 pi; right side at r = 3.
      EXPECT_NEAR(fy, probleme == 3 ? 5 * 8 * pi : 5 * 2 * 0.5, 1e-12);
      EXPECT_NEAR(fx, probleme == 3 ? 3 * 2 * pi * 3 : 3, 1e-12);
    }
  }
}

TEST_F(Cas_de_charges, Refus_du_calcul) {
  TStructure_plane s;
  Materiau(s, 1, 1, 0.3, 1000);
  Grille g(s, 12, 2, 1, 0, 0, 2, 1);
  std::vector<double> F;
  std::string texte;
  TCas_de_charges_elasticite rotation;
  rotation.numero = 2;
  rotation.Fixer_inertie(10);
  EXPECT_EQ(Forces_du_cas(s, rotation, F, texte), 5302);
  TCas_de_charges_elasticite cote;
  cote.Ajouter(TCharge_elasticite::Create_pression(g.En(0, 0), g.En(2, 1), 0, 1));
  EXPECT_EQ(Forces_du_cas(s, cote, F, texte), 5301);
  TCas_de_charges_elasticite noeud;
  noeud.Ajouter(TCharge_elasticite::Create_nodale(99, 1, 1));
  EXPECT_EQ(Forces_du_cas(s, noeud, F, texte), 5303);
}

}  // namespace

namespace {

// Removal along a limit steps by each load's side: two three-node sides
// then a two-node one are all removed, a load of the other kind and one
// off the limit stay; a limit that does not start with a loaded side
// removes nothing.
TEST(Cas_de_charges_limite, Suppression_le_long_d_une_limite) {
  TCas_de_charges_elasticite c;
  c.Ajouter(TCharge_elasticite::Create_pression(1, 2, 3, 1));
  c.Ajouter(TCharge_elasticite::Create_pression(3, 4, 5, 1));
  c.Ajouter(TCharge_elasticite::Create_pression(5, 6, 0, 1));
  c.Ajouter(TCharge_elasticite::Create_lineique(1, 2, 3, 1, 1));
  c.Ajouter(TCharge_elasticite::Create_pression(8, 9, 0, 1));
  c.Ajouter(TCharge_elasticite::Create_nodale(4, 1, 1));
  c.Ajouter(TCharge_elasticite::Create_nodale(4, 2, 2));
  EXPECT_FALSE(c.Supprimer_sur_limite({3, 4, 5, 6}, TCharge_elasticite::lineique));
  EXPECT_TRUE(c.Supprimer_sur_limite({1, 2, 3, 4, 5, 6}, TCharge_elasticite::pression));
  ASSERT_EQ(c.nombre, 4);
  EXPECT_EQ(c.Charge(1)->genre, TCharge_elasticite::lineique);
  EXPECT_EQ(c.Charge(2)->noeud_1, 8);
  EXPECT_FALSE(c.Supprimer_sur_limite({1}, TCharge_elasticite::lineique));
  EXPECT_TRUE(c.Supprimer_au_noeud(4));
  EXPECT_FALSE(c.Supprimer_au_noeud(4));
  EXPECT_EQ(c.nombre, 2);
}

}  // namespace

namespace {

// The summaries' words come from the catalogue.
class Cas_de_charges_dessin : public Dossier_donnees_temporaire {
 protected:
  void Catalogue(const char* nom) {
    installation.bibliotheque_messages = LoadLibraryA(nom);
    ASSERT_NE(installation.bibliotheque_messages, nullptr);
  }
};

// With the English catalogue each load kind of the summary is English.
TEST_F(Cas_de_charges_dessin, Resume_en_anglais) {
  Catalogue("messang6.dll");
  using C = TCas_de_charges_elasticite;
  const struct {
    void (C::*fixer)(double);
    const char* fin;
  } cas[] = {{&C::Fixer_inertie, " 2 :  inertia"},
             {&C::Fixer_poids, " 2 :   gravity"},
             {&C::Fixer_thermique, " 2 :   thermal"}};
  for (const auto& k : cas) {
    C c;
    c.numero = 2;
    (c.*k.fixer)(1);
    EXPECT_EQ(c.Texte_resume(), std::string("Case ") + k.fin);
  }
}

TEST_F(Cas_de_charges_dessin, Resume_et_fleches_fusionnees) {
  Catalogue("messkelm6.dll");
  TCas_de_charges_elasticite c;
  c.numero = 3;
  c.Ajouter(TCharge_elasticite::Create_nodale(1, 1, 0));
  c.Ajouter(TCharge_elasticite::Create_nodale(1, 0, 2));
  c.Fixer_poids(1);
  const std::string t = c.Texte_resume();
  const std::string fin = " 3 :  nod = 2   pesanteur";
  ASSERT_GE(t.size(), fin.size());
  EXPECT_EQ(t.substr(t.size() - fin.size()), fin);
  // Two line loads on adjacent sides and a pressure meet at node 2.
  TStructure_plane s;
  s.noeuds->Ajouter(new TNoeud(&s, 0, 0, 0));
  s.noeuds->Ajouter(new TNoeud(&s, 2, 0, 0));
  s.noeuds->Ajouter(new TNoeud(&s, 2, 1, 0));
  c.Ajouter(TCharge_elasticite::Create_lineique(1, 2, 0, 0, -1));
  c.Ajouter(TCharge_elasticite::Create_lineique(2, 3, 0, 1, 0));
  c.Ajouter(TCharge_elasticite::Create_pression(2, 3, 0, 5));
  TGraphe_charges_elasticite g;
  Graphe_du_cas(s, c, g);
  ASSERT_EQ(g.nombre, 4);
  EXPECT_EQ(g.Graphe(1)->fy, 2);
  const TGraphe_charge_elasticite* n2 = g.Graphe(3);
  EXPECT_EQ(n2->genre, 14);
  EXPECT_EQ(n2->noeud, 2);
  // (0, -2) from the first side, (1, 0) from the second, (-5, 0) from the pressure.
  EXPECT_NEAR(n2->fx, 1 - 5, 1e-15);
  EXPECT_NEAR(n2->fy, -2, 1e-15);
}

}  // namespace
