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

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
