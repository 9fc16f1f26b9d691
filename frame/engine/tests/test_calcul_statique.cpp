// Whole static runs against hand calculations, read from the ".o" files:
// cantilevers, a fixed beam, a portal, a truss, propped spans, heat,
// settlement, elastic supports and springs, shear, a space cantilever and a
// combination; every study in equilibrium.

#include "calcul_essai.h"
#include "resultats_essai.h"
#include "frame/engine/calcul_ossature.h"
#include "frame/engine/charges.h"
#include "frame/engine/element_poutre.h"
#include "frame/engine/charges_sur_poutres.h"
#include "frame/engine/forces_elementaires.h"
#include "model/ossature/deplacements.h"
#include "foundation/unites.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/maillage_ossature.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/reactions.h"
#include "model/structure/symetries.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

namespace {

using kelm_test::Lire_resultat;
using kelm_test::Resultat;

constexpr double E = 2.0e11;
constexpr double nu = 0.3;
constexpr double A = 4e-3;
constexpr double Izz = 5e-5;
constexpr double Iyy = 2e-5;
constexpr double J = 3e-5;

class Calcul : public Calcul_essai {
 protected:
  Calcul() : Calcul_essai({E, nu, 7850, A, Izz, Iyy, J}) {}
  void Preparer() override {
    Calcul_essai::Preparer();
    ossature->Materiaux->Materiau(11)->propriete[3] = 1.2e-5;
  }
  // Case n of the model from its loads.
  void Cas(std::int32_t n, std::initializer_list<TCharge*> charges) {
    TCas_de_charges cas;
    cas.Numero = static_cast<std::uint8_t>(n);
    for (TCharge* c : charges) cas.Ajouter(c);
    ASSERT_TRUE(cas.Sauver());
    ossature->Nombre_de_cas = std::max<std::uint8_t>(ossature->Nombre_de_cas, static_cast<std::uint8_t>(n));
  }
  // Runs the static analysis; the result of study s.
  Resultat Lancer(std::int32_t s = 1) {
    ossature->Etudes->Initialiser(liaisons->Nombre_deplacements_imposes() > 0);
    calcul = Nouveau_calcul();
    calcul->Calcul_statique();
    EXPECT_FALSE(calcul->erreur) << (sortie.erreurs.empty() ? "" : sortie.erreurs.back());
    return Lire_resultat(calcul->Nom_resultats(s));
  }
  // The sums of a study stay below 1e-9 of its load.
  static void Equilibre(const Resultat& r, double charge) {
    ASSERT_TRUE(r.lu);
    for (double s : r.somme) EXPECT_LE(std::fabs(s), 1e-9 * charge);
  }
};

double Relatif(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

}  // namespace

TEST_F(Calcul, Console_chargee_en_bout_dans_les_deux_plans) {
  const double L = 3, P = 1e4;
  struct Cas_console {
    std::int32_t type;
    double force[3];
    int d_fleche, d_rotation;
    double I, signe_rotation;
  };
  const Cas_console cas[] = {
      {7, {0, -P, 0}, 1, 5, Izz, -1},
      // In a space frame a beam's local y is vertical.
      {8, {0, -P, 0}, 1, 5, Iyy, -1},
      {8, {0, 0, -P}, 2, 4, Izz, +1},
  };
  for (const Cas_console& c : cas) {
    SCOPED_TRACE(c.type);
    Nouveau();
    ossature->Type_de_probleme = c.type;
    Poutre({0, 0, 0}, {L, 0, 0});
    Liaison(1, 31);
    Cas(1, {TCharge::Create_nodale(charge_force_noeud, c.force, 2)});
    const Resultat r = Lancer();
    ASSERT_EQ(r.noeuds.size(), 2u);
    const double EI = E * c.I;
    EXPECT_LT(Relatif(r.noeuds[1][static_cast<std::size_t>(c.d_fleche)], -P * L * L * L / (3 * EI)), 1e-9);
    EXPECT_LT(Relatif(r.noeuds[1][static_cast<std::size_t>(c.d_rotation)], c.signe_rotation * P * L * L / (2 * EI)),
              1e-9);
    Equilibre(r, P);
    ASSERT_EQ(r.reactions.count(1), 1u);
    EXPECT_LT(Relatif(r.reactions.at(1)[static_cast<std::size_t>(c.d_fleche)], P), 1e-9);
  }
}

TEST_F(Calcul, Poutre_bi_encastree_sous_charge_repartie) {
  const double L = 4, q = 2e4;
  ossature->Type_de_probleme = 7;
  Poutre({0, 0, 0}, {L / 2, 0, 0});
  Poutre({L / 2, 0, 0}, {L, 0, 0});
  Liaison(1, 31);
  Liaison(3, 31);
  Cas(1, {TCharge::Create_uniforme(1, {0, -q, 0}), TCharge::Create_uniforme(2, {0, -q, 0})});
  const Resultat r = Lancer();
  EXPECT_LT(Relatif(r.noeuds[1][1], -q * std::pow(L, 4) / (384 * E * Izz)), 1e-9);
  // End moment qL^2/12 at the clamp, qL^2/24 at midspan.
  EXPECT_LT(Relatif(std::fabs(r.elements[0][5]), q * L * L / 12), 1e-9);
  EXPECT_LT(Relatif(std::fabs(r.elements[0][11]), q * L * L / 24), 1e-9);
  EXPECT_LT(Relatif(r.elements[0][15], q * L * L / 12), 1e-9);
  Equilibre(r, q * L);
  EXPECT_LT(Relatif(r.reactions.at(1)[1], q * L / 2), 1e-9);
}

TEST_F(Calcul, Portique_encastre_sous_force_horizontale) {
  const double h = 3, H = 1e4;
  ossature->Type_de_probleme = 7;
  Section(1).Definir_propriete_constante(TSection_poutre::AIRE, A * 1e6);
  Poutre({0, 0, 0}, {0, h, 0});
  Poutre({0, h, 0}, {h, h, 0});
  Poutre({h, h, 0}, {h, 0, 0});
  Liaison(1, 31);
  Liaison(4, 31);
  Cas(1, {TCharge::Create_nodale(charge_force_noeud, {H, 0, 0}, 2)});
  const Resultat r = Lancer();
  EXPECT_LT(Relatif(r.noeuds[1][0], H * h * h * h / (16.8 * E * Izz)), 1e-6);
  EXPECT_LT(Relatif(std::fabs(r.reactions.at(1)[5]), 2 * H * h / 7), 1e-6);
  EXPECT_LT(Relatif(std::fabs(r.elements[0][11]), 3 * H * h / 14), 1e-6);
  Equilibre(r, H);
}

TEST_F(Calcul, Treillis_de_deux_barres) {
  const double P = 5e4, a = 2, hauteur = 1.5;
  ossature->Type_de_probleme = 7;
  Poutre({0, 0, 0}, {a, hauteur, 0}, code_roro);
  Poutre({2 * a, 0, 0}, {a, hauteur, 0}, code_roro);
  Liaison(1, 30);
  Liaison(3, 30);
  Cas(1, {TCharge::Create_nodale(charge_force_noeud, {0, -P, 0}, 2)});
  const Resultat r = Lancer();
  const double sin_a = hauteur / std::hypot(a, hauteur);
  // Both bars in compression.
  EXPECT_LT(Relatif(r.elements[0][6], -P / (2 * sin_a)), 1e-9);
  EXPECT_LT(Relatif(r.elements[1][6], -P / (2 * sin_a)), 1e-9);
  Equilibre(r, P);
}

TEST_F(Calcul, Travee_appuyee_par_articulation_a_cote_d_une_seconde_travee) {
  const double L = 5, q = 1e4;
  for (std::uint8_t code : {std::uint8_t(code_riro), std::uint8_t(code_ripz)}) {
    SCOPED_TRACE(int(code));
    Nouveau();
    ossature->Type_de_probleme = 7;
    Poutre({0, 0, 0}, {L, 0, 0}, code);
    Poutre({L, 0, 0}, {2 * L, 0, 0});
    Liaison(1, 31);
    Liaison(2, 2);
    Liaison(3, 2);
    Cas(1, {TCharge::Create_uniforme(1, {0, -q, 0})});
    const Resultat r = Lancer();
    EXPECT_LT(Relatif(r.reactions.at(1)[1], 5 * q * L / 8), 1e-9);
    EXPECT_LT(Relatif(r.reactions.at(2)[1], 3 * q * L / 8), 1e-9);
    EXPECT_LT(Relatif(std::fabs(r.reactions.at(1)[5]), q * L * L / 8), 1e-9);
    EXPECT_LE(std::fabs(r.reactions.at(3)[1]), 1e-9 * q * L);
    Equilibre(r, q * L);
  }
}

TEST_F(Calcul, Barre_encastree_chauffee) {
  const double L = 2, T = 40;
  for (bool de_poutre : {false, true}) {
    Nouveau();
    ossature->Type_de_probleme = 7;
    Poutre({0, 0, 0}, {L, 0, 0});
    Liaison(1, 31);
    Liaison(2, 31);
    if (de_poutre) Cas(1, {TCharge::Create_temperature_poutre(1, T)});
    else Cas(1, {TCharge::Create_temperature(T)});
    const Resultat r = Lancer();
    const double N = E * A * 1.2e-5 * T;
    EXPECT_LT(Relatif(r.elements[0][6], -N), 1e-9);
    // The wall pushes the bar back.
    EXPECT_LT(Relatif(r.reactions.at(1)[0], N), 1e-9);
    Equilibre(r, N);
  }
}

TEST_F(Calcul, Tassement_d_appui_seul) {
  const double L = 4, delta = -0.01;
  ossature->Type_de_probleme = 7;
  Poutre({0, 0, 0}, {L, 0, 0});
  Liaison(1, 31);
  Liaison(2, 1);
  Liaison(2, 6);
  Liaison(2, 12, delta);
  const Resultat r = Lancer(0);
  EXPECT_EQ(r.noeuds[1][1], delta);
  EXPECT_LT(Relatif(std::fabs(r.elements[0][5]), 6 * E * Izz * std::fabs(delta) / (L * L)), 1e-9);
  EXPECT_LT(Relatif(std::fabs(r.elements[0][1]), 12 * E * Izz * std::fabs(delta) / (L * L * L)), 1e-9);
  Equilibre(r, 12 * E * Izz * std::fabs(delta) / (L * L * L));
}

TEST_F(Calcul, Appui_elastique_et_ressort_en_bout) {
  const double L = 3, P = 1e4, k = 2e6;
  const double attendu = -P / (k + 3 * E * Izz / (L * L * L));
  for (bool ressort : {false, true}) {
    SCOPED_TRACE(ressort);
    Nouveau();
    ossature->Type_de_probleme = 7;
    Poutre({0, 0, 0}, {L, 0, 0});
    Liaison(1, 31);
    if (ressort) {
      Noeud(L, -1);
      ossature->Ressorts->Ajouter(new TRessort(2, 3, 1, k, 0));
      Liaison(3, 31);
    } else {
      Liaison(2, 22, k);
    }
    Cas(1, {TCharge::Create_nodale(charge_force_noeud, {0, -P, 0}, 2)});
    const Resultat r = Lancer();
    EXPECT_LT(Relatif(r.noeuds[1][1], attendu), 1e-9);
    Equilibre(r, P);
    if (ressort) {
      ASSERT_EQ(r.elements.size(), 2u);
      EXPECT_LT(Relatif(std::fabs(r.elements[1][0]), k * std::fabs(attendu)), 1e-9);
    }
  }
}

TEST_F(Calcul, Cisaillement_de_la_console) {
  const double L = 1, P = 1e5;
  ossature->Type_de_probleme = 7;
  ossature->Sans_cisaillement = false;
  Section(1).Definir_propriete_constante(TSection_poutre::KYY, 0.8);
  Poutre({0, 0, 0}, {L, 0, 0});
  Liaison(1, 31);
  Cas(1, {TCharge::Create_nodale(charge_force_noeud, {0, -P, 0}, 2)});
  const Resultat r = Lancer();
  const double G = E / (2 * (1 + nu));
  EXPECT_LT(Relatif(r.noeuds[1][1], -(P * L * L * L / (3 * E * Izz) + P * L / (G * A * 0.8))), 1e-9);
}

TEST_F(Calcul, Console_en_L_dans_l_espace_et_en_plancher) {
  const double a = 2, b = 1.5, P = 1e4;
  const double G = E / (2 * (1 + nu));
  for (std::int32_t type : {8, 9}) {
    SCOPED_TRACE(type);
    Nouveau();
    ossature->Type_de_probleme = type;
    Poutre({0, 0, 0}, {a, 0, 0});
    Poutre({a, 0, 0}, {a, b, 0});
    Liaison(1, 31);
    Cas(1, {TCharge::Create_nodale(charge_force_noeud, {0, 0, -P}, 3)});
    const Resultat r = Lancer();
    // Bending of both arms (local y vertical), twist of the first.
    const double w = P * a * a * a / (3 * E * Izz) + P * b * b * b / (3 * E * Izz) + P * a * b * b / (G * J);
    EXPECT_LT(Relatif(r.noeuds[2][2], -w), 1e-9);
    Equilibre(r, P);
  }
}

TEST_F(Calcul, Portique_plan_et_le_meme_dans_l_espace) {
  const double h = 3, L = 5, H = 1e4, q = 2e3;
  Resultat plans[2];
  for (int i = 0; i < 2; ++i) {
    Nouveau();
    ossature->Type_de_probleme = i == 0 ? 7 : 8;
    // In space the plane's bending is about the beams' local z.
    Section(1).Definir_propriete_constante(TSection_poutre::IYY, Izz);
    Poutre({0, 0, 0}, {0, h, 0});
    Poutre({0, h, 0}, {L, h, 0});
    Poutre({L, h, 0}, {L, 0, 0}, code_riro);
    Liaison(1, 31);
    Liaison(4, 30);
    if (i == 1) Liaison(4, 4), Liaison(4, 5);
    Cas(1, {TCharge::Create_nodale(charge_force_noeud, {H, 0, 0}, 2), TCharge::Create_uniforme(2, {0, -q, 0})});
    plans[i] = Lancer();
  }
  for (std::size_t n = 0; n < 4; ++n)
    for (std::size_t k : {0u, 1u, 5u})
      EXPECT_NEAR(plans[1].noeuds[n][k], plans[0].noeuds[n][k], 1e-9 * std::fabs(plans[0].noeuds[1][0]));
  // Local y of the plane frame is local -z of the space frame: compare the
  // axial forces, the shear forces and the bending moments.
  for (std::size_t e = 0; e < 3; ++e)
    for (std::size_t bout : {0u, 6u}) {
      EXPECT_NEAR(plans[1].elements[e][bout], plans[0].elements[e][bout], 1e-9 * H);
      EXPECT_NEAR(std::fabs(plans[1].elements[e][bout + 2]), std::fabs(plans[0].elements[e][bout + 1]), 1e-9 * H);
      EXPECT_NEAR(std::fabs(plans[1].elements[e][bout + 4]), std::fabs(plans[0].elements[e][bout + 5]), 1e-9 * H * h);
    }
  Equilibre(plans[0], H + q * L);
  Equilibre(plans[1], H + q * L);
}

TEST_F(Calcul, Combinaison_avec_tassement) {
  const double L = 4, P = 1e4, q = 3e3, delta = -0.002;
  ossature->Type_de_probleme = 7;
  Poutre({0, 0, 0}, {L, 0, 0});
  Poutre({L, 0, 0}, {2 * L, 0, 0});
  Liaison(1, 31);
  Liaison(3, 2);
  Liaison(2, 12, delta);
  Cas(1, {TCharge::Create_nodale(charge_force_noeud, {0, -P, 0}, 3)});
  Cas(2, {TCharge::Create_uniforme(2, {0, -q, 0})});
  TTermes t;
  t.nombre = 2;
  t.cas[0] = 1;
  t.coefficient[0] = 1.35;
  t.cas[1] = 2;
  t.coefficient[1] = 1.5;
  ossature->Combinaisons->Ajouter(new TCombinaison(1, t));
  Lancer();
  Resultat r[4];
  for (int s = 0; s <= 3; ++s) r[s] = Lire_resultat(calcul->Nom_resultats(s));
  for (std::size_t n = 0; n < 3; ++n)
    for (std::size_t k = 0; k < 6; ++k) {
      const double s0 = r[0].noeuds[n][k];
      const double attendu = 1.35 * (r[1].noeuds[n][k] - s0) + 1.5 * (r[2].noeuds[n][k] - s0) + s0;
      EXPECT_NEAR(r[3].noeuds[n][k], attendu, 1e-9 * std::fabs(delta));
    }
  for (int s = 0; s <= 3; ++s) Equilibre(r[s], 1e6);
}

TEST_F(Calcul, Modele_refuse_avec_l_element_nomme) {
  struct Refus {
    const char* message;
    std::function<void()> gater;
  };
  const Refus refus[] = {
      {"5247",
       [this] {
         Cas(1, {TCharge::Create_uniforme(7, {0, -1, 0})});
       }},
      {"5245", [this] { Liaison(9, 31); }},
      {"5246", [this] { Liaison(2, 17); }},
      {"5244", [this] { Section(1).Definir_propriete_constante(TSection_poutre::IZZ, 0); }},
      {"5242", [this] { ossature->Poutres->Poutre(1)->Materiau = 0; }},
      {"5240",
       [this] {
         ossature->Noeuds->Ajouter(new TNoeud_ossature(3, 1e-7, 0));
         ossature->Poutres->Ajouter_direct(new TPoutre(2, 3));
       }},
  };
  for (const Refus& r : refus) {
    SCOPED_TRACE(r.message);
    Nouveau();
    sortie.erreurs.clear();
    ossature->Type_de_probleme = 7;
    Poutre({0, 0, 0}, {3, 0, 0});
    Liaison(1, 31);
    Cas(1, {TCharge::Create_nodale(charge_force_noeud, {0, -1, 0}, 2)});
    r.gater();
    ossature->Etudes->Initialiser(false);
    TCalcul_ossature c(sortie, dossier / "refus", dossier / "$KC", ossature.get());
    c.Liaisons = liaisons.get();
    c.Calcul_statique();
    EXPECT_TRUE(c.erreur);
    ASSERT_FALSE(sortie.erreurs.empty());
    EXPECT_NE(sortie.erreurs.back().find(r.message), std::string::npos) << sortie.erreurs.back();
    EXPECT_FALSE(Fichier_existe(c.Nom_resultats(1)));
  }
}

// Neither a load case nor an imposed displacement: nothing to solve, said
// in the catalogue's words.
TEST_F(Calcul, Sans_cas_ni_deplacement_impose_rien_a_resoudre) {
  ossature->Type_de_probleme = 7;
  Poutre({0, 0, 0}, {3, 0, 0});
  Liaison(1, 31);
  ossature->Etudes->Initialiser(false);
  TCalcul_ossature c(sortie, dossier / "vide", dossier / "$KC", ossature.get());
  c.Liaisons = liaisons.get();
  c.Calcul_statique();
  EXPECT_TRUE(c.erreur);
  ASSERT_FALSE(sortie.erreurs.empty());
  EXPECT_NE(sortie.erreurs.back().find("<8939>"), std::string::npos) << sortie.erreurs.back();
}

TEST_F(Calcul, Appui_incline_a_30_degres_ecrit_dans_son_repere) {
  const double L = 4, c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  const double F[2] = {2e3, -5e3}, q = 1e3;
  // The model, then the same turned by -30 degrees so that the incline's
  // normal is global y.
  auto tourner = [&](double x, double y, double(&r)[2]) {
    r[0] = c * x + s * y;
    r[1] = -s * x + c * y;
  };
  Resultat r[2];
  for (int i = 0; i < 2; ++i) {
    Nouveau();
    ossature->Type_de_probleme = 7;
    double p[2] = {L, 0}, f[2] = {F[0], F[1]}, g[2] = {0, -q};
    if (i == 1) {
      tourner(L, 0, p);
      tourner(F[0], F[1], f);
      tourner(0, -q, g);
    }
    Poutre({0, 0, 0}, {p[0], p[1], 0});
    Liaison(1, 30);
    if (i == 0) {
      // Frame x along the incline's normal, blocked: a roller on the incline.
      ossature->Reperes->Ajouter(new TChangement_repere(2, {-s, c, 0}, {c, s, 0}));
      Liaison(2, 1);
    } else {
      Liaison(2, 2);
    }
    Cas(1,
        {TCharge::Create_nodale(charge_force_noeud, {f[0], f[1], 0}, 2), TCharge::Create_uniforme(1, {g[0], g[1], 0})});
    r[i] = Lancer();
    Equilibre(r[i], 1e4);
  }
  // The roller's node in its frame: no motion along the normal, and the
  // reaction along it alone. Moments about node 1: R c L = q L^2 / 2 - Fy L.
  const auto& u = r[0].noeuds[1];
  const auto& R = r[0].reactions.at(2);
  EXPECT_EQ(u[0], 0);
  EXPECT_EQ(R[1], 0);
  EXPECT_NEAR(R[0], (q * L / 2 - F[1]) / c, 1e-6 * 1e4);
  // The turned model's global components are the frame's, x and y swapped;
  // the frame's z axis is global -z.
  const auto& v = r[1].noeuds[1];
  EXPECT_NEAR(u[1], v[0], 1e-9 * std::fabs(v[0]));
  EXPECT_NEAR(v[1], 0, 1e-15);
  EXPECT_NEAR(u[5], -v[5], 1e-9 * std::fabs(v[5]));
  // Reactions are written with 13 characters.
  EXPECT_NEAR(R[0], r[1].reactions.at(2)[1], 1e-6 * 1e4);
  for (std::size_t k = 0; k < 12; ++k) EXPECT_NEAR(r[0].elements[0][k], r[1].elements[0][k], 1e-9 * 1e4 * L);
}

TEST_F(Calcul, Charges_par_poutre_d_une_combinaison) {
  ossature->Type_de_probleme = 7;
  // A beam at 60 degrees from x.
  Poutre({0, 0, 0}, {1, std::sqrt(3.0), 0});
  {
    TCas_de_charges c1, c2;
    c1.Numero = 1;
    c1.Imposer_poids(1);
    c1.Imposer_temperature(20);
    c1.Ajouter(TCharge::Create_verticale(1, -2e3));
    c2.Numero = 2;
    c2.Imposer_poids(1);
    c2.Imposer_temperature(-10);
    c2.Ajouter(TCharge::Create_temperature_poutre(1, 5));
    ASSERT_TRUE(c1.Sauver());
    ASSERT_TRUE(c2.Sauver());
  }
  ossature->Nombre_de_cas = 2;
  TTermes t;
  t.nombre = 2;
  t.cas[0] = 1;
  t.coefficient[0] = 1.35;
  t.cas[1] = 2;
  t.coefficient[1] = 1.5;
  ossature->Combinaisons->Ajouter(new TCombinaison(1, t));
  ossature->Etudes->Initialiser(false);
  TCharges_sur_poutres charges;
  charges.Numero = 3;
  ASSERT_TRUE(charges.Construire(ossature.get()));
  ASSERT_EQ(charges.Nombre_de_type(charge_poids), 1);
  ASSERT_EQ(charges.Nombre_de_type(charge_temperature), 1);
  const std::int32_t k = charges.Indice_charge(charge_poids, 0);
  EXPECT_NEAR(charges.Charge(k)->d[0], 2.85, 1e-15);
  EXPECT_NEAR(charges.Charge(charges.Indice_charge(charge_temperature, 0))->d[0], 1.35 * 20 - 15, 1e-12);
  const TCharge* beton = charges.Charge(charges.Indice_charge(charge_temperature_poutre, 1));
  EXPECT_EQ(beton->d[0], 7.5);
  // Per projected length: 0.5 of the load along global y, in local axes.
  const TCharge* v = charges.Charge(charges.Indice_charge(charge_uniforme, 1));
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->En_repere_global());
  EXPECT_NEAR(v->d[0], 1.35 * -2e3 * 0.5 * std::sqrt(3.0) / 2, 1e-9);
  EXPECT_NEAR(v->d[1], 1.35 * -2e3 * 0.5 * 0.5, 1e-9);
  TCharges_sur_poutres relu;
  relu.Numero = 3;
  ASSERT_TRUE(relu.Charger());
  EXPECT_EQ(relu.nombre, charges.nombre);
  // Opposite temperatures cancel out and add no load.
  t.coefficient[0] = 1;
  t.coefficient[1] = 2;
  ossature->Combinaisons->Remplacer(1, new TCombinaison(1, t));
  ossature->Etudes->Initialiser(false);
  ASSERT_TRUE(charges.Construire(ossature.get()));
  EXPECT_EQ(charges.Nombre_de_type(charge_temperature), 0);
}

TEST_F(Calcul, Magasin_des_efforts_et_poids_de_l_ossature) {
  ossature->Type_de_probleme = 7;
  for (int i = 0; i < 4; ++i) Poutre({double(i), 0, 0}, {double(i + 1), 0, 0});
  TForces_elementaires store;
  ASSERT_TRUE(store.Initialiser(0, ossature.get()));
  EXPECT_EQ(Lire_octets(TForces_elementaires::Nom_fichier(0)).size(), 576u);
  double R[18];
  for (double& x : R) x = 7;
  store.Lire(5, R);
  EXPECT_EQ(R[0], 0);
  EXPECT_EQ(R[11], 0);
  EXPECT_EQ(R[14], 7);
  ossature->Poutres->Poutre(4)->Liaison = 0;
  const double g = Parametres_calcul ? Parametres_calcul->acceleration_pesanteur : 10;
  EXPECT_NEAR(Poids_ossature(ossature.get()), 3 * A * 7850 * g, 1e-9);
  EXPECT_NEAR(Masse_ossature(ossature.get()), 3 * A * 7850, 1e-9);
  double G[3];
  Centre_de_gravite_ossature(G, ossature.get());
  EXPECT_NEAR(G[0], 1.5, 1e-12);
  EXPECT_NEAR(G[1], 0, 1e-12);
}

TEST_F(Calcul, Diagrammes_et_deformee_de_la_console_vue) {
  const double L = 3, P = 1e4;
  ossature->Type_de_probleme = 7;
  Poutre({0, 0, 0}, {L, 0, 0});
  Liaison(1, 31);
  Cas(1, {TCharge::Create_nodale(charge_force_noeud, {0, -P, 0}, 2)});
  Lancer();
  // The displacements of study 1 as the result window reads them.
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(calcul->Nom_resultats(1)));
  std::string ligne;
  while (f.Lire_ligne(ligne) && ligne != "$noeuds") {
  }
  ossature->Deplacements->Initialiser();
  ASSERT_TRUE(ossature->Deplacements->Lire(f));
  TGraphe_sur_poutre moment(1);
  moment.Calculer(559, ossature.get());
  EXPECT_EQ(moment.n, 70);
  EXPECT_NEAR(std::fabs(moment.points[0][1]) * (Unites ? Unites->Facteur_moment() : 1), P * L, 1e-6 * P * L);
  EXPECT_NEAR(moment.points[70][1], 0, 1e-6 * P * L);
  TGraphe_sur_poutre fleche(1);
  fleche.Calculer(369, ossature.get());
  EXPECT_EQ(fleche.n, 50);
  const double f_unite = Unites ? Unites->Facteur_longueur() : 1;
  for (std::int32_t i = 0; i <= 50; ++i) {
    const double x = fleche.points[i][0];
    const double v = -P * x * x * (3 * L - x) / (6 * E * Izz);
    EXPECT_NEAR(fleche.points[i][1] * f_unite, v, 1e-6 * P * L * L * L / (3 * E * Izz)) << i;
  }
}

TEST_F(Calcul, Fichier_de_resultats_d_un_cas_sans_charge) {
  ossature->Type_de_probleme = 7;
  ossature->Heure = "12:34:56";
  Poutre({0, 0, 0}, {2, 0, 0});
  Poutre({2, 0, 0}, {4, 0, 0});
  Liaison(1, 31);
  Cas(1, {});
  Lancer();
  const std::string z = Format_reel(16, -1, 0) + " ";
  const std::string noeud = z + z + z + z + z + z + "0\n";
  const std::string bout = noeud;
  const std::string maxima = z + z + z + z + "\n";
  std::string attendu =
      "$debut\n$heure\n12:34:56\n$version\n" + Version_texte() + "\n$noeuds\n" + noeud + noeud + noeud + "$elements\n";
  for (int e = 0; e < 2; ++e) attendu += bout + bout + maxima;
  std::string reaction = "1 ";
  for (int k = 0; k < 6; ++k) reaction += Format_reel(13, -1, 0) + " ";
  attendu += "$travee\n0\n$reactions\n1\n" + reaction + "\n$somme\n" +
             " 0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000\n";
  const std::string ecrit = Lire_octets(calcul->Nom_resultats(1));
  EXPECT_EQ(ecrit.substr(0, attendu.size()), attendu);
  EXPECT_NE(ecrit.find("\n$calculs\npivot "), std::string::npos);
  EXPECT_EQ(ecrit.substr(ecrit.size() - 10), "////\n$fin\n");
}

TEST_F(Calcul, Poutre_supprimee_garde_sa_place_sans_rien_ajouter) {
  const double L = 3, P = 1e4;
  ossature->Type_de_probleme = 7;
  // The deleted beam lies under the live one.
  Poutre({0, 0, 0}, {L, 0, 0});
  ossature->Poutres->Ajouter_direct(new TPoutre(1, 2));
  ossature->Poutres->Poutre(1)->Liaison = 0;
  Liaison(1, 31);
  Cas(1, {TCharge::Create_nodale(charge_force_noeud, {0, -P, 0}, 2), TCharge::Create_uniforme(1, {0, -P, 0})});
  const Resultat r = Lancer();
  ASSERT_EQ(r.elements.size(), 2u);
  for (double x : r.elements[0]) EXPECT_EQ(x, 0);
  EXPECT_LT(Relatif(r.noeuds[1][1], -P * L * L * L / (3 * E * Izz)), 1e-9);
  Equilibre(r, P);
}

// A partial load whose ends a file gives the wrong way round carries what
// the same load typed in order carries. A cantilever of 4 m clamped at 0,
// loaded from 1 m (1 kN/m) to 3 m (3 kN/m): 4 kN at 1 + 2 (1 + 2 x 3) / (3 x 4)
// = 13/6 m from the clamp.
TEST_F(Calcul, Charge_partielle_aux_bouts_inverses_lue_dans_l_ordre) {
  const double L = 4, R = 4e3, M = 4e3 * 13 / 6;
  const char* lignes[] = {
      "FPAR 1 3 1 0 -3000 0 0 -1000 0\n",
      "FPAR 1 1 3 0 -1000 0 0 -3000 0\n",
  };
  for (const char* ligne : lignes) {
    SCOPED_TRACE(ligne);
    Nouveau();
    ossature->Type_de_probleme = 7;
    Poutre({0, 0, 0}, {L, 0, 0});
    Liaison(1, 31);
    TCas_de_charges cas;
    TFichier_texte f;
    ASSERT_TRUE(Ouvrir_apres_cle(dossier, std::string("$CAS DE CHARGES\n") + ligne + "////\n", f));
    cas.Lire(f, 6, 1);
    ASSERT_EQ(cas.nombre, 1);
    const TCharge& c = *cas.Charge(1);
    EXPECT_EQ(c.d[6], 1);
    EXPECT_EQ(c.d[7], 3);
    EXPECT_EQ(c.d[1], -1000);
    EXPECT_EQ(c.d[4], -3000);
    ASSERT_TRUE(cas.Sauver());
    ossature->Nombre_de_cas = 1;
    const Resultat r = Lancer();
    // The reactions are written with seven digits.
    EXPECT_LT(Relatif(r.reactions.at(1)[1], R), 1e-6);
    EXPECT_LT(Relatif(std::fabs(r.reactions.at(1)[5]), M), 1e-6);
    Equilibre(r, R);
  }
}

// A reader of the results while the study is computed again finds the old
// file or the new one, whole: never one cut short.
TEST_F(Calcul, Fichier_de_resultats_lu_pendant_un_nouveau_calcul_toujours_entier) {
  ossature->Type_de_probleme = 7;
  for (int i = 0; i < 300; ++i) Poutre({double(i), 0, 0}, {double(i + 1), 0, 0});
  Liaison(1, 31);
  Cas(1, {TCharge::Create_nodale(charge_force_noeud, {0, -1e3, 0}, 301)});
  Lancer();
  const std::string nom = calcul->Nom_resultats(1);
  std::atomic<bool> fini{false};
  std::atomic<int> lectures{0}, partielles{0};
  std::thread lecteur([&] {
    while (!fini) {
      const std::string texte = Lire_octets(nom);
      ++lectures;
      if (texte.size() < 6 || texte.compare(texte.size() - 6, 6, "\n$fin\n") != 0) ++partielles;
    }
  });
  for (int k = 0; k < 8; ++k) Lancer();
  fini = true;
  lecteur.join();
  EXPECT_GT(lectures.load(), 0);
  EXPECT_EQ(partielles.load(), 0) << "of " << lectures.load();
}

// A run killed while it writes a study's results leaves the file as it was
// (or, past the rename, the new one whole), and its scratch file beside it
// goes at the next run's write there.
TEST_F(Calcul, Calcul_tue_pendant_l_ecriture_laisse_l_ancien_fichier) {
  ossature->Type_de_probleme = 7;
  for (int i = 0; i < 3000; ++i) Poutre({double(i), 0, 0}, {double(i + 1), 0, 0});
  Liaison(1, 31);
  Cas(1, {TCharge::Create_nodale(charge_force_noeud, {0, -1e3, 0}, 3001)});
  Lancer();
  const std::string nom = calcul->Nom_resultats(1);
  const std::string ancien = Lire_octets(nom);
  ASSERT_GE(ancien.size(), 6u);
  calcul.reset();
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    ossature->Etudes->Initialiser(false);
    auto c = Nouveau_calcul();
    c->Calcul_statique();
    _exit(0);
  }
  // Killed as soon as its scratch file shows.
  const std::string motif = ".kelm_" + std::to_string(enfant) + "_";
  std::string temporaire;
  for (int essai = 0; essai < 200000 && temporaire.empty(); ++essai) {
    for (const auto& e : std::filesystem::directory_iterator(dossier.chemin()))
      if (e.path().filename().string().rfind(motif, 0) == 0) temporaire = e.path().string();
    if (temporaire.empty() && waitpid(enfant, nullptr, WNOHANG) == enfant) break;
  }
  kill(enfant, SIGKILL);
  waitpid(enfant, nullptr, 0);
  ASSERT_FALSE(temporaire.empty()) << "the run ended before its results were written";
  const std::string apres = Lire_octets(nom);
  EXPECT_TRUE(apres == ancien || (apres.size() >= 6 && apres.compare(apres.size() - 6, 6, "\n$fin\n") == 0));
  if (std::filesystem::exists(temporaire)) {
    Lancer();
    EXPECT_FALSE(std::filesystem::exists(temporaire));
  }
}

// A cantilever of 4 m clamped at x = 0, EI = 2.1e7 N.m2, under a linear
// stretch q(x) from qa at x = a to qb at x = b. By hand, the clamp's moment
// is -integral q x dx, the tip's deflection integral q x^2 (3L - x) / 6EI dx
// and its rotation integral q x^2 / 2EI dx. Each load is given whole-beam or
// partial, in global or in local axes, on the beam drawn from the clamp and
// on the beam drawn from the tip with the load written for it: where the end
// values add to zero the stretch has no resultant but still its moment.
TEST_F(Calcul, Charge_lineaire_aux_bouts_opposes_garde_son_moment) {
  const double L = 4, EI = 2.1e7;
  struct Cas_lineaire {
    const char* nom;
    double a, b, qa, qb;
    double moment, fleche, rotation;
  };
  const Cas_lineaire cas[] = {
      // q = -1e3 + 500 x: integral q x = 2666.67, q x^2 (12 - x) / 6 = 89600 / 6,
      // q x^2 / 2 = 5333.33.
      {"FLIN -1e3 +1e3", 0, L, -1e3, 1e3, -8000.0 / 3, 89600.0 / 6 / EI, 16000.0 / 3 / EI},
      // q = -3e3 + 1e3 x: the tip turns by 0; -12800 / 6 = -2133.33, so
      // the tip goes down by 1.0159e-4 m.
      {"FLIN -3e3 +1e3", 0, L, -3e3, 1e3, 8000.0 / 3, -12800.0 / 6 / EI, 0},
      // q = 1e3 (x - 2) over [1, 3]: integral q x = 666.67, the kernels
      // give 23600 / 6 and 1333.33.
      {"FPAR -1e3 +1e3 over [1, 3]", 1, 3, -1e3, 1e3, -2000.0 / 3, 23600.0 / 6 / EI, 4000.0 / 3 / EI},
  };
  for (const Cas_lineaire& c : cas) {
    for (bool inverse : {false, true}) {
      for (bool local : {false, true}) {
        SCOPED_TRACE(std::string(c.nom) + (inverse ? ", reversed beam" : "") + (local ? ", local axes" : ""));
        Nouveau();
        ossature->Type_de_probleme = 7;
        Section(1).Definir_propriete_constante(TSection_poutre::IZZ, EI / E);
        Noeud(0, 0);
        Noeud(L, 0);
        const std::int32_t k = inverse ? Poutre({L, 0, 0}, {0, 0, 0}) : Poutre({0, 0, 0}, {L, 0, 0});
        ASSERT_EQ(k, 1);
        Liaison(1, 31);
        // From the beam's first node.
        const double a1 = inverse ? L - c.b : c.a, a2 = inverse ? L - c.a : c.b;
        double v1[3] = {0, inverse ? c.qb : c.qa, 0}, v2[3] = {0, inverse ? c.qa : c.qb, 0};
        if (local) {
          const double g1[3] = {v1[0], v1[1], v1[2]}, g2[3] = {v2[0], v2[1], v2[2]};
          ossature->Poutres->Poutre(1)->Vers_local(g1, v1);
          ossature->Poutres->Poutre(1)->Vers_local(g2, v2);
        }
        TCharge* q =
            c.a == 0 && c.b == L ? TCharge::Create_lineaire(1, v1, v2) : TCharge::Create_partielle(1, v1, v2, a1, a2);
        if (local) q->Passer_en_repere_local();
        Cas(1, {q});
        const Resultat r = Lancer();
        ASSERT_EQ(r.noeuds.size(), 2u);
        // The reactions are written with seven digits.
        EXPECT_NEAR(r.reactions.at(1)[5], c.moment, 1e-6 * std::fabs(c.moment));
        const double echelle = 1e-9 * 3e3 * L * L * L * L / EI;
        EXPECT_NEAR(r.noeuds[1][1], c.fleche, echelle);
        EXPECT_NEAR(r.noeuds[1][5], c.rotation, echelle / L);
        Equilibre(r, 3e3 * L);
      }
    }
  }
}

// Loads typed in a beam's local axes reach the loads-by-beam file as they
// were typed, kind and vectors, times the study's factor; a global one is
// turned into the beam's axes, a whole-beam linear load becoming a partial
// one over the beam.
TEST_F(Calcul, Charges_locales_gardees_locales_dans_le_fichier_par_poutre) {
  ossature->Type_de_probleme = 7;
  // A beam at 60 degrees from x, 2 m long.
  Poutre({0, 0, 0}, {1, std::sqrt(3.0), 0});
  const double u[3] = {10, -20, 0}, w[3] = {30, 40, 0};
  auto local = [](TCharge* c) {
    c->Passer_en_repere_local();
    return c;
  };
  {
    TCas_de_charges c;
    c.Numero = 1;
    c.Ajouter(local(TCharge::Create_lineaire(1, u, w)));
    c.Ajouter(local(TCharge::Create_partielle(1, u, w, 0.5, 1.5)));
    c.Ajouter(local(TCharge::Create_uniforme(1, u)));
    c.Ajouter(TCharge::Create_lineaire(1, u, w));
    ASSERT_TRUE(c.Sauver());
  }
  ossature->Nombre_de_cas = 1;
  TTermes t;
  t.nombre = 1;
  t.cas[0] = 1;
  t.coefficient[0] = 1.5;
  ossature->Combinaisons->Ajouter(new TCombinaison(1, t));
  ossature->Etudes->Initialiser(false);
  TCharges_sur_poutres construites;
  construites.Numero = 2;
  ASSERT_TRUE(construites.Construire(ossature.get()));
  TCharges_sur_poutres charges;
  charges.Numero = 2;
  ASSERT_TRUE(charges.Charger());
  ASSERT_EQ(charges.nombre, 4);
  const std::int32_t genres[4] = {charge_lineaire, charge_partielle, charge_uniforme, charge_partielle};
  for (std::int32_t i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const TCharge& c = *charges.Charge(i);
    EXPECT_EQ(c.genre, genres[i - 1]);
    EXPECT_FALSE(c.En_repere_global());
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(c.d[k], 1.5 * u[k]);
      EXPECT_EQ(c.d[3 + k], i == 3 ? 0 : 1.5 * w[k]);
    }
    EXPECT_EQ(c.d[6], i == 2 ? 0.5 : 0);
    EXPECT_EQ(c.d[7], i == 2 ? 1.5 : 0);
  }
  // Global (gx, gy) on local x = (c, s), y = (-s, c), c = 1/2, s = sqrt(3)/2.
  const TCharge& g = *charges.Charge(4);
  EXPECT_EQ(g.genre, genres[3]);
  EXPECT_FALSE(g.En_repere_global());
  const double c = 0.5, s = std::sqrt(3.0) / 2;
  EXPECT_NEAR(g.d[0], 1.5 * (c * u[0] + s * u[1]), 1e-12);
  EXPECT_NEAR(g.d[1], 1.5 * (-s * u[0] + c * u[1]), 1e-12);
  EXPECT_NEAR(g.d[3], 1.5 * (c * w[0] + s * w[1]), 1e-12);
  EXPECT_NEAR(g.d[4], 1.5 * (-s * w[0] + c * w[1]), 1e-12);
  EXPECT_EQ(g.d[6], 0);
  EXPECT_NEAR(g.d[7], 2, 1e-12);
}

TEST_F(Calcul, Plan_de_symetrie_tenu_dans_le_repere_du_noeud) {
  // A cantilever whose free end lies on the plane x = 3, in a frame: the
  // plane holds the frame's axis along x and the turns about the two others,
  // or the run is refused when no axis is along x.
  const double c = std::cos(0.6), s = std::sin(0.6), t = std::cos(0.3), u = std::sin(0.3);
  struct Repere_cas {
    const char* nom;
    double x[3], y[3];
    std::array<int, 3> tenus;  // 0: refused
  };
  const Repere_cas cas[] = {
      {"tourne_autour_de_x", {1, 0, 0}, {0, c, s}, {1, 5, 6}},
      {"y_le_long_de_x", {0, 0, 1}, {1, 0, 0}, {2, 4, 6}},
      {"z_contre_x", {0, 0, 1}, {0, 1, 0}, {3, 4, 5}},
      {"penche", {t, 0, -u}, {0, 1, 0}, {0, 0, 0}},
  };
  for (const Repere_cas& r : cas) {
    SCOPED_TRACE(r.nom);
    Nouveau();
    sortie.erreurs.clear();
    ossature->Type_de_probleme = 8;
    Poutre({0, 0, 0}, {3, 0, 0});
    Liaison(1, 31);
    ossature->Symetries->Fixer(43, 2, 3);
    ossature->Reperes->Ajouter(new TChangement_repere(2, r.x, r.y));
    Cas(1, {TCharge::Create_nodale(charge_force_noeud, {0, 0, -1e3}, 2)});
    ossature->Etudes->Initialiser(false);
    calcul = Nouveau_calcul();
    calcul->Calcul_statique();
    if (r.tenus[0] == 0) {
      EXPECT_TRUE(calcul->erreur);
      ASSERT_EQ(sortie.erreurs.size(), 1u);
      EXPECT_NE(sortie.erreurs.back().find("<5253 2 x = 3.0 m>"), std::string::npos) << sortie.erreurs.back();
      continue;
    }
    ASSERT_FALSE(calcul->erreur) << (sortie.erreurs.empty() ? "" : sortie.erreurs.back());
    for (int k = 1; k <= 6; ++k) {
      const bool tenu = std::find(r.tenus.begin(), r.tenus.end(), k) != r.tenus.end();
      EXPECT_EQ(calcul->C[static_cast<std::size_t>(6 + k)] == 0, tenu) << "dof " << k;
    }
  }
}

TEST_F(Calcul, Repere_nodal_hors_du_plan_refuse) {
  // A cantilever along x, its tip node given a frame by a "$repere" block as
  // a hand-edited file would hold it. A plane frame or a grid takes a frame
  // whose z axis stays along the model's normal, either way, and refuses one
  // turned out of the plane by naming the node; a space frame takes any.
  struct Cas_repere {
    const char* nom;
    std::int32_t type;
    const char* ligne;
    bool refuse;
  };
  const Cas_repere cas[] = {
      {"portique_x_tourne_de_30", 7, "  2  1 0 0  0 0.8660254038 0.5", true},
      {"portique_y_tourne_de_30", 7, "  2  0.8660254038 0 -0.5  0 1 0", true},
      {"portique_dans_le_plan", 7, "  2  0.8660254038 0.5 0  -0.5 0.8660254038 0", false},
      {"portique_z_retourne", 7, "  2  0 1 0  1 0 0", false},
      {"grille_x_tourne_de_30", 9, "  2  1 0 0  0 0.8660254038 0.5", true},
      {"grille_dans_le_plan", 9, "  2  0 1 0  -1 0 0", false},
      {"spatial_x_tourne_de_30", 8, "  2  1 0 0  0 0.8660254038 0.5", false},
  };
  for (const Cas_repere& c : cas) {
    SCOPED_TRACE(c.nom);
    Nouveau();
    sortie.erreurs.clear();
    ossature->Type_de_probleme = c.type;
    Poutre({0, 0, 0}, {3, 0, 0});
    Liaison(1, 31);
    {
      TFichier_texte f;
      ASSERT_TRUE(Ouvrir_apres_cle(dossier, std::string("$repere\n") + c.ligne + "\n  0\n", f));
      ossature->Reperes->Lire(f);
    }
    ASSERT_EQ(ossature->Reperes->nombre, 1);
    Cas(1, {TCharge::Create_nodale(charge_force_noeud, {0, c.type == 7 ? -1e3 : 0.0, c.type == 7 ? 0.0 : -1e3}, 2)});
    ossature->Etudes->Initialiser(false);
    calcul = Nouveau_calcul();
    calcul->Calcul_statique();
    if (c.refuse) {
      EXPECT_TRUE(calcul->erreur);
      ASSERT_EQ(sortie.erreurs.size(), 1u);
      EXPECT_NE(sortie.erreurs.back().find("<5254 2>"), std::string::npos) << sortie.erreurs.back();
    } else {
      EXPECT_FALSE(calcul->erreur) << (sortie.erreurs.empty() ? "" : sortie.erreurs.back());
    }
  }
}

TEST_F(Calcul, Charges_hors_du_probleme_sans_effet) {
  // A cantilever of a grid, then of a plane frame, under a tip force of its
  // own beside every kind of load it has no freedom for: the tip deflection
  // is P L^3 / 3 E Izz, the end forces the problem cannot carry stay zero
  // and every study balances.
  const double L = 4, P = 1e4;
  struct Probleme {
    std::int32_t type;
    double force[3], hors_force[3], hors_couple[3];
    std::array<int, 3> nuls;  // end-force components, first end
  };
  const Probleme cas[] = {
      {9, {0, 0, -P}, {3e3, -2e3, 0}, {0, 0, 4e3}, {0, 2, 4}},
      {7, {0, -P, 0}, {0, 0, 3e3}, {2e3, -1e3, 0}, {2, 3, 4}},
  };
  for (const Probleme& p : cas) {
    SCOPED_TRACE(p.type);
    Nouveau();
    ossature->Type_de_probleme = p.type;
    Poutre({0, 0, 0}, {L, 0, 0});
    Liaison(1, 31);
    Cas(1, {TCharge::Create_nodale(charge_force_noeud, p.force, 2),
            TCharge::Create_nodale(charge_force_noeud, p.hors_force, 2),
            TCharge::Create_nodale(charge_couple_noeud, p.hors_couple, 2), TCharge::Create_uniforme(1, p.hors_force),
            TCharge::Create_en_travee(charge_force_travee, p.hors_force, 1, 1),
            TCharge::Create_en_travee(charge_couple_travee, p.hors_couple, 1.5, 1),
            TCharge::Create_couple_reparti(1, p.hors_couple, p.hors_couple, 0.5, 3),
            TCharge::Create_partielle(1, p.hors_force, p.hors_force, 1, 3.5)});
    const Resultat r = Lancer();
    ASSERT_TRUE(r.lu);
    const int k = p.type == 9 ? 2 : 1;
    EXPECT_LT(Relatif(r.noeuds[1][static_cast<std::size_t>(k)], -P * L * L * L / (3 * E * Izz)), 1e-9);
    for (int n : p.nuls)
      for (int bout : {0, 6})
        EXPECT_NEAR(r.elements[0][static_cast<std::size_t>(n + bout)], 0, 1e-9 * P * L) << n + bout;
    Equilibre(r, P);
  }
}
