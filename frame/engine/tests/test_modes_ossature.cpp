// Modal and buckling runs against closed forms, read back from their ".od",
// ".oam" and ".f" files by their keywords: beams in bending, a bar, a
// spring and a mass, columns and a portal in buckling.

#include "calcul_essai.h"
#include "resultats_essai.h"
#include "frame/engine/calcul_ossature.h"
#include "frame/engine/charges.h"
#include "frame/engine/element_poutre.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/maillage_ossature.h"
#include "frame/engine/masses.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/utilitaires.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/ossature/ressorts.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/maillage/reperes_maillage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

namespace {

using kelm_test::Fichier_modes;
using kelm_test::Lire_masses_modales;
using kelm_test::Lire_modes;
using kelm_test::Masses_modales;
using kelm_test::Mode_lu;

constexpr double E = 2.0e11;
constexpr double rho = 7850;
constexpr double A = 1e-2;
constexpr double I = 1e-6;
constexpr double pi = std::numbers::pi;

double Relatif(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

class Modes : public Calcul_essai {
 protected:
  Modes() : Calcul_essai({E, 0.3, rho, A, I, I, 2 * I}) {}
  void Preparer() override {
    Calcul_essai::Preparer();
    masses = std::make_unique<TMasses>();
  }
  // A straight member from a to b in n pieces.
  std::int32_t Barre(const double (&a)[3], const double (&b)[3], std::int32_t n, std::uint8_t code = code_riri) {
    const std::int32_t k = Poutre(a, b, code);
    ossature->Poutres->Poutre(k)->Subdivisions = static_cast<std::uint8_t>(n);
    return k;
  }
  std::unique_ptr<TCalcul_ossature> Nouveau_calcul() override {
    auto c = Calcul_essai::Nouveau_calcul();
    c->Masses = masses.get();
    return c;
  }
  Fichier_modes Modal(std::int32_t nombre, bool energie = false) {
    ossature->Modes_propres->Nombre = nombre;
    ossature->Modes_propres->Energie = energie;
    calcul = Nouveau_calcul();
    calcul->Calcul_modal();
    EXPECT_FALSE(calcul->erreur) << (sortie.erreurs.empty() ? "" : sortie.erreurs.back());
    return Lire_modes(calcul->Nom_modes());
  }
  // The static run of case 1 (unit loads), then buckling of study 1.
  Fichier_modes Flambement(std::initializer_list<TCharge*> charges, std::int32_t nombre = 1) {
    TCas_de_charges cas;
    cas.Numero = 1;
    for (TCharge* c : charges) cas.Ajouter(c);
    EXPECT_TRUE(cas.Sauver());
    ossature->Nombre_de_cas = 1;
    ossature->Etudes->Initialiser(false);
    calcul = Nouveau_calcul();
    calcul->Calcul_statique();
    EXPECT_FALSE(calcul->erreur) << (sortie.erreurs.empty() ? "" : sortie.erreurs.back());
    calcul.reset();
    ossature->Flambement->Nombre = nombre;
    calcul = Nouveau_calcul();
    calcul->Calcul_flambement(1);
    EXPECT_FALSE(calcul->erreur) << (sortie.erreurs.empty() ? "" : sortie.erreurs.back());
    return Lire_modes(calcul->Nom_flambement());
  }

  std::unique_ptr<TMasses> masses;
};

// f = (beta L)^2 sqrt(EI / rho A L^4) / 2 pi.
double Frequence_flexion(double bL, double L) { return bL * bL * std::sqrt(E * I / (rho * A)) / (2 * pi * L * L); }

}  // namespace

TEST_F(Modes, Poutre_sur_deux_appuis_trois_premieres_frequences) {
  const double L = 5;  // L / r = 500
  ossature->Type_de_probleme = 7;
  Barre({0, 0, 0}, {L, 0, 0}, 20);
  Liaison(1, 30);
  Liaison(2, 2);
  const Fichier_modes r = Modal(3);
  ASSERT_EQ(r.modes.size(), 3u);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const double f = Frequence_flexion(k * pi, L);
    EXPECT_LT(Relatif(r.modes[static_cast<std::size_t>(k - 1)].valeur, f), 1e-3);
    // Rotary inertia lowers them.
    EXPECT_LE(r.modes[static_cast<std::size_t>(k - 1)].valeur, f * (1 + 1e-4));
  }
  // 21 calculation nodes; a plane frame's mode has no z.
  ASSERT_EQ(r.modes[0].noeuds.size(), 21u);
  for (const auto& d : r.modes[0].noeuds) EXPECT_EQ(d[2], 0);
  EXPECT_TRUE(r.maillage);
  EXPECT_EQ(r.nombre, -1);
  EXPECT_EQ(r.fin, "$fin");
}

// A deleted beam under the live one, cut into pieces of its own, would bring
// nodes that nothing holds: the cut mesh leaves it out, the whole mesh keeps
// its place, and the frequencies are those of the live beam alone.
TEST_F(Modes, Poutre_supprimee_laissee_hors_du_maillage_coupe) {
  const double L = 5;
  ossature->Type_de_probleme = 7;
  Barre({0, 0, 0}, {L, 0, 0}, 20);
  ossature->Poutres->Ajouter_direct(new TPoutre(1, 2));
  ossature->Poutres->Poutre(2)->Subdivisions = 8;
  ossature->Poutres->Poutre(2)->Liaison = 0;
  Liaison(1, 30);
  Liaison(2, 2);
  {
    TMaillage_ossature coupe(ossature.get());
    ASSERT_TRUE(coupe.Construire(false));
    EXPECT_EQ(coupe.Noeuds->nombre, 21);
    EXPECT_EQ(coupe.Elements->nombre, 20);
    TMaillage_ossature entier(ossature.get());
    ASSERT_TRUE(entier.Construire(true));
    ASSERT_EQ(entier.Elements->nombre, 2);
    EXPECT_EQ(entier.Elements->Element(2)->code, 0);
  }
  const Fichier_modes r = Modal(3);
  ASSERT_EQ(r.modes.size(), 3u);
  for (int k = 1; k <= 3; ++k)
    EXPECT_LT(Relatif(r.modes[static_cast<std::size_t>(k - 1)].valeur, Frequence_flexion(k * pi, L)), 1e-3) << k;
  EXPECT_EQ(r.modes[0].noeuds.size(), 21u);
}

// The modal masses report takes its frequencies and pulsations from the
// values the modes file holds, as the mode report does: one figure in both.
TEST_F(Modes, Masses_modales_des_frequences_du_fichier) {
  const double L = 5;
  ossature->Type_de_probleme = 7;
  Barre({0, 0, 0}, {L, 0, 0}, 20);
  Liaison(1, 30);
  Liaison(2, 2);
  const Fichier_modes r = Modal(3);
  ASSERT_EQ(r.modes.size(), 3u);
  std::ifstream f(calcul->Nom_masses_modales());
  std::vector<std::vector<std::string>> frequences;
  char d = 0;
  for (std::string l; std::getline(f, l);) {
    if (l.rfind(sortie.Message(1354) + " : ", 0) == 0) d = l.back();
    std::istringstream in(l);
    std::vector<std::string> mots;
    for (std::string m; in >> m;) mots.push_back(m);
    if (mots.empty() || !std::isdigit(static_cast<unsigned char>(mots[0][0]))) continue;
    if (d == 0 && mots.size() == 5) frequences.push_back(mots);
  }
  ASSERT_EQ(frequences.size(), 3u);
  for (std::size_t m = 0; m < 3; ++m) {
    SCOPED_TRACE(m);
    const double fm = r.modes[m].valeur;
    EXPECT_EQ(frequences[m][1], Format_reel_compact(13, 3, fm));
    EXPECT_EQ(frequences[m][2], Format_reel_compact(13, 3, 2 * pi * fm));
  }
}

TEST_F(Modes, Console_convergence_avec_le_nombre_de_pieces) {
  const double L = 4;
  double ecart_precedent = 1;
  for (std::int32_t n : {2, 5, 10}) {
    SCOPED_TRACE(n);
    Nouveau();
    ossature->Type_de_probleme = 7;
    Barre({0, 0, 0}, {L, 0, 0}, n);
    Liaison(1, 31);
    const Fichier_modes r = Modal(2);
    ASSERT_EQ(r.modes.size(), 2u);
    const double ecart = Relatif(r.modes[1].valeur, Frequence_flexion(4.6941, L));
    EXPECT_LT(Relatif(r.modes[0].valeur, Frequence_flexion(1.8751, L)), 2e-3);
    EXPECT_LT(ecart, ecart_precedent);
    ecart_precedent = ecart;
    // A cantilever in n pieces lists n + 1 nodes.
    EXPECT_EQ(r.modes[0].noeuds.size(), static_cast<std::size_t>(n + 1));
  }
  EXPECT_LT(ecart_precedent, 1e-3);
}

TEST_F(Modes, Poutre_libre_avec_decalage_spectral) {
  const double L = 4;
  ossature->Type_de_probleme = 7;
  Barre({0, 0, 0}, {L, 0, 0}, 12);
  ossature->Modes_propres->Decalage = 1;
  const Fichier_modes r = Modal(4);
  ASSERT_EQ(r.modes.size(), 4u);
  const double f1 = Frequence_flexion(4.7300, L);
  for (int k = 0; k < 3; ++k) EXPECT_LT(std::fabs(r.modes[static_cast<std::size_t>(k)].valeur), 1e-3 * f1);
  EXPECT_LT(Relatif(r.modes[3].valeur, f1), 1e-3);
}

TEST_F(Modes, Travee_appuyee_par_articulation_a_cote_d_une_seconde_travee) {
  // The first span is pinned where it meets the second: it vibrates as a
  // propped cantilever, clamped at its left end.
  const double L = 4;
  ossature->Type_de_probleme = 7;
  Barre({0, 0, 0}, {L, 0, 0}, 10, code_ripz);
  Barre({L, 0, 0}, {2 * L, 0, 0}, 10);
  Liaison(1, 31);
  Liaison(2, 31);
  Liaison(3, 31);
  // Only the first span moves in its first mode (the second is clamped at
  // both ends and stiffer).
  const Fichier_modes r = Modal(1);
  ASSERT_EQ(r.modes.size(), 1u);
  EXPECT_LT(Relatif(r.modes[0].valeur, Frequence_flexion(3.9266, L)), 1e-3);
}

// The first mode whose largest term is component k of the nodes.
const Mode_lu* Mode_selon(const Fichier_modes& r, int k) {
  for (const Mode_lu& m : r.modes) {
    int plus_grand = 0;
    double v = 0;
    for (const auto& d : m.noeuds)
      for (int c = 0; c < 6; ++c)
        if (std::fabs(d[static_cast<std::size_t>(c)]) > v) {
          v = std::fabs(d[static_cast<std::size_t>(c)]);
          plus_grand = c;
        }
    if (plus_grand == k) return &m;
  }
  return nullptr;
}

TEST_F(Modes, Barre_axiale_et_arbre_en_torsion) {
  const double L = 3;
  // Stiff in bending, so that few bending modes come first.
  for (auto p : {TSection_poutre::IZZ, TSection_poutre::IYY}) Section(1).Definir_propriete_constante(p, 1e-4);
  Section(1).Definir_propriete_constante(TSection_poutre::TORSION, 2e-4);
  struct Cas {
    std::int32_t type;
    int composante;
    double f;
  };
  const double G = E / 2 / 1.3;
  const Cas cas[] = {{7, 0, std::sqrt(E / rho) / (4 * L)}, {9, 3, std::sqrt(G / rho) / (4 * L)}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    ossature->Type_de_probleme = c.type;
    Barre({0, 0, 0}, {L, 0, 0}, 20);
    Liaison(1, 31);
    const Fichier_modes r = Modal(4);
    const Mode_lu* m = Mode_selon(r, c.composante);
    ASSERT_NE(m, nullptr);
    EXPECT_LT(Relatif(m->valeur, c.f), 1e-3);
    Nouveau();
    for (auto p : {TSection_poutre::IZZ, TSection_poutre::IYY}) Section(1).Definir_propriete_constante(p, 1e-4);
    Section(1).Definir_propriete_constante(TSection_poutre::TORSION, 2e-4);
  }
}

TEST_F(Modes, Ressort_et_masse) {
  const double k = 4e5, m = 250;
  ossature->Type_de_probleme = 7;
  const std::int32_t a = Noeud(0, 0), b = Noeud(1, 0);
  ossature->Ressorts->Ajouter(new TRessort(a, b, 1, k, 0));
  Liaison(a, 31);
  Liaison(b, 2);
  masses->Ajouter(new TMasse(1, m, b));
  const Fichier_modes r = Modal(1);
  ASSERT_EQ(r.modes.size(), 1u);
  EXPECT_LT(Relatif(r.modes[0].valeur, std::sqrt(k / m) / (2 * pi)), 1e-4);
  // The report: gamma 1 (up to the sign of the mode), Me = m, 100 %.
  std::ifstream f(calcul->Nom_masses_modales());
  std::string l, texte;
  bool x = false;
  double gamma = 0, Me = 0, pourcent = 0;
  while (std::getline(f, l)) {
    texte += l + "\n";
    if (l.find(sortie.Message(1354) + " : x") != std::string::npos) x = true;
    std::istringstream s(l);
    int numero;
    if (x && gamma == 0 && !(s >> numero >> gamma >> Me >> pourcent)) gamma = 0;
  }
  EXPECT_NEAR(std::fabs(gamma), 1, 1e-9) << texte;
  EXPECT_NEAR(Me, m, 1e-6 * m);
  EXPECT_NEAR(pourcent, 100, 1e-3);
  EXPECT_EQ(texte.find(sortie.Message(1354) + " : z"), std::string::npos);
}

TEST_F(Modes, Energies_ecrites_seulement_sur_demande) {
  const double L = 4;
  ossature->Type_de_probleme = 7;
  Barre({0, 0, 0}, {L, 0, 0}, 10);
  Liaison(1, 31);
  Fichier_modes r = Modal(2);
  ASSERT_EQ(r.modes.size(), 2u);
  EXPECT_TRUE(r.modes[0].energies.empty());
  r = Modal(2, true);
  ASSERT_EQ(r.modes.size(), 2u);
  for (const Mode_lu& m : r.modes) {
    ASSERT_EQ(m.energies.size(), 10u);
    double d = 0, c = 0;
    for (const auto& e : m.energies) {
      d = std::max(d, e[0]);
      c = std::max(c, e[1]);
      EXPECT_GE(e[0], 0);
      EXPECT_GE(e[1], 0);
    }
    EXPECT_NEAR(d, 100, 1e-9);
    EXPECT_NEAR(c, 100, 1e-9);
  }
  // First mode: most strain at the clamp, most motion at the tip.
  EXPECT_NEAR(r.modes[0].energies.front()[0], 100, 1e-9);
  EXPECT_NEAR(r.modes[0].energies.back()[1], 100, 1e-9);
}

TEST_F(Modes, Trop_peu_de_masses_pour_les_modes_demandes) {
  ossature->Type_de_probleme = 7;
  ossature->Materiaux->Materiau(11)->propriete[2] = 0;
  Barre({0, 0, 0}, {3, 0, 0}, 4);
  Liaison(1, 31);
  masses->Ajouter(new TMasse(1, 100, 2));
  ossature->Modes_propres->Nombre = 3;
  calcul = Nouveau_calcul();
  calcul->Calcul_modal();
  EXPECT_TRUE(calcul->erreur);
  ASSERT_FALSE(sortie.erreurs.empty());
  EXPECT_NE(sortie.erreurs.back().find(sortie.Message(1518) + "2"), std::string::npos) << sortie.erreurs.back();
  EXPECT_FALSE(std::ifstream(calcul->Nom_modes()).good());
}

TEST_F(Modes, Rapport_reduit_a_son_en_tete_sans_masse) {
  ossature->Type_de_probleme = 7;
  const std::int32_t a = Noeud(0, 0), b = Noeud(1, 0);
  ossature->Ressorts->Ajouter(new TRessort(a, b, 1, 1, 0));
  Liaison(a, 31);
  Liaison(b, 2);
  masses->Ajouter(new TMasse(1, 1e-6, b));
  const Fichier_modes r = Modal(1);
  ASSERT_EQ(r.modes.size(), 1u);
  std::ifstream f(calcul->Nom_masses_modales());
  std::vector<std::string> lignes;
  for (std::string l; std::getline(f, l);) lignes.push_back(l);
  ASSERT_EQ(lignes.size(), 9u);
  EXPECT_EQ(lignes.back(), Majuscules_sans_accents(sortie.Message(837)) + " :");
}

TEST_F(Modes, Treillis_de_cables_comme_treillis_de_barres) {
  std::vector<double> frequences[2];
  for (int k = 0; k < 2; ++k) {
    Nouveau();
    ossature->Type_de_probleme = 8;
    const std::uint8_t code = k == 0 ? code_roro : code_cabl;
    const double h = 2;
    Barre({1.5, 0, 0}, {0, h, 0}, 1, code);
    Barre({-0.8, 0, 1.2}, {0, h, 0}, 1, code);
    Barre({-0.7, 0, -1.3}, {0, h, 0}, 1, code);
    for (std::int32_t n : {1, 3, 4}) Liaison(n, 30);
    masses->Ajouter(new TMasse(1, 50, 2));
    const Fichier_modes r = Modal(3);
    ASSERT_EQ(r.modes.size(), 3u);
    for (const Mode_lu& m : r.modes) frequences[k].push_back(m.valeur);
  }
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(frequences[1][i], frequences[0][i], 1e-4 * frequences[0][i]);
}

// Buckling of columns from a unit load: P_cr = c EI / L^2.
TEST_F(Modes, Flambement_de_poteaux) {
  const double L = 5;
  struct Cas {
    std::int32_t pied;
    bool tete_guidee;
    double c;
  };
  const Cas cas[] = {{30, true, pi * pi}, {31, false, pi * pi / 4}, {31, true, 20.1907}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.c);
    Nouveau();
    ossature->Type_de_probleme = 7;
    Barre({0, 0, 0}, {0, L, 0}, 10);
    Liaison(1, c.pied);
    if (c.tete_guidee) Liaison(2, 1);
    const Fichier_modes r = Flambement({TCharge::Create_nodale(charge_force_noeud, {0, -1, 0}, 2)});
    ASSERT_EQ(r.modes.size(), 1u);
    EXPECT_LT(Relatif(r.modes[0].valeur, c.c * E * I / (L * L)), 1e-3);
    EXPECT_EQ(r.nombre, 1);
    EXPECT_TRUE(r.maillage);
    EXPECT_EQ(r.fin, "$fin du fichier");
    EXPECT_EQ(r.modes[0].noeuds.size(), 11u);
  }
}

TEST_F(Modes, Flambement_d_un_portique_a_pieds_articules) {
  // kh tan kh = 6: P = 1.8215 EI / h^2 on each column, sway mode.
  const double h = 4;
  ossature->Type_de_probleme = 7;
  Barre({0, 0, 0}, {0, h, 0}, 10);
  Barre({0, h, 0}, {h, h, 0}, 10);
  Barre({h, h, 0}, {h, 0, 0}, 10);
  Liaison(1, 30);
  Liaison(4, 30);
  const Fichier_modes r = Flambement({TCharge::Create_nodale(charge_force_noeud, {0, -1, 0}, 2),
                                      TCharge::Create_nodale(charge_force_noeud, {0, -1, 0}, 3)},
                                     3);
  ASSERT_EQ(r.modes.size(), 3u);
  EXPECT_EQ(r.nombre, 3);
  EXPECT_LT(Relatif(r.modes[0].valeur, 1.8215 * E * I / (h * h)), 1e-3);
  // Sway: both knees move the same way horizontally.
  const auto& n2 = r.modes[0].noeuds[1];
  const auto& n3 = r.modes[0].noeuds[2];
  EXPECT_GT(n2[0] * n3[0], 0);
  EXPECT_NEAR(n2[0], n3[0], 1e-3 * std::fabs(n2[0]));
  EXPECT_LT(r.modes[0].valeur, r.modes[1].valeur);
}

TEST_F(Modes, Poteau_pypy_coupe_flambe_comme_bi_articule) {
  const double L = 5;
  ossature->Type_de_probleme = 8;
  Section(1).Definir_propriete_constante(TSection_poutre::IZZ, 4 * I);
  // Along global y, the member's local y is global z: the released
  // rotation is global 6, which no piece holds at the ends.
  Barre({0, 0, 0}, {0, L, 0}, 10, code_pypy);
  Liaison(1, 30);
  Liaison(1, 6);
  for (int k : {1, 3, 5, 6}) Liaison(2, k);
  const Fichier_modes r = Flambement({TCharge::Create_nodale(charge_force_noeud, {0, -1, 0}, 2)});
  ASSERT_EQ(r.modes.size(), 1u);
  EXPECT_LT(Relatif(r.modes[0].valeur, pi * pi * E * I / (L * L)), 1e-3);
}

TEST_F(Modes, Flambement_sans_effort_normal_refuse_avec_le_compte) {
  ossature->Type_de_probleme = 7;
  Barre({0, 0, 0}, {4, 0, 0}, 4);
  Liaison(1, 30);
  Liaison(2, 2);
  TCas_de_charges cas;
  cas.Numero = 1;
  cas.Ajouter(TCharge::Create_uniforme(1, {0, -1e3, 0}));
  ASSERT_TRUE(cas.Sauver());
  ossature->Nombre_de_cas = 1;
  ossature->Etudes->Initialiser(false);
  calcul = Nouveau_calcul();
  calcul->Calcul_statique();
  ASSERT_FALSE(calcul->erreur);
  calcul.reset();
  calcul = Nouveau_calcul();
  calcul->Calcul_flambement(1);
  EXPECT_TRUE(calcul->erreur);
  ASSERT_FALSE(sortie.erreurs.empty());
  // No normal force: no equation carries a geometric term.
  EXPECT_NE(sortie.erreurs.back().find(sortie.Message(1519) + "0"), std::string::npos) << sortie.erreurs.back();
  EXPECT_FALSE(std::ifstream(calcul->Nom_flambement()).good());
}

TEST_F(Modes, Flambement_sans_etude_statique_refuse) {
  ossature->Type_de_probleme = 7;
  Barre({0, 0, 0}, {0, 5, 0}, 10);
  Liaison(1, 30);
  Liaison(2, 1);
  calcul = Nouveau_calcul();
  calcul->Calcul_flambement(1);
  EXPECT_TRUE(calcul->erreur);
  ASSERT_FALSE(sortie.erreurs.empty());
  EXPECT_NE(sortie.erreurs.back().find(sortie.Message(5400)), std::string::npos);
  EXPECT_FALSE(std::ifstream(calcul->Nom_flambement()).good());
}

TEST_F(Modes, Masse_sur_un_noeud_avec_et_sans_repere) {
  const double h = 3, c = std::cos(pi / 6), s = std::sin(pi / 6);
  Fichier_modes r[2];
  Masses_modales mm[2];
  for (int i = 0; i < 2; ++i) {
    Nouveau();
    ossature->Type_de_probleme = 7;
    Barre({0, 0, 0}, {0, h, 0}, 4);
    Barre({0, h, 0}, {h, h, 0}, 4);
    Barre({h, h, 0}, {h, 0, 0}, 4);
    Liaison(1, 31);
    Liaison(4, 31);
    masses->Ajouter(new TMasse(1, 500, 2));
    if (i == 1) ossature->Reperes->Ajouter(new TChangement_repere(2, {c, s, 0}, {-s, c, 0}));
    // Tight, so that the two runs' modes agree closely.
    ossature->Modes_propres->Precision = 1e-5;
    r[i] = Modal(3);
    mm[i] = Lire_masses_modales(calcul->Nom_masses_modales(), sortie.Message(1354), sortie.Message(1522));
  }
  ASSERT_EQ(r[0].modes.size(), 3u);
  ASSERT_EQ(r[1].modes.size(), 3u);
  for (std::size_t m = 0; m < 3; ++m) {
    EXPECT_NEAR(r[1].modes[m].valeur, r[0].modes[m].valeur, 1e-4 * r[0].modes[m].valeur);
    const auto& a = r[0].modes[m].noeuds;
    auto b = r[1].modes[m].noeuds;
    ASSERT_EQ(a.size(), b.size());
    // Node 2 is written in its frame: turned back to global by hand.
    const double x = b[1][0], y = b[1][1];
    b[1][0] = c * x - s * y;
    b[1][1] = s * x + c * y;
    double echelle = 0, signe = 0;
    for (const auto& d : a)
      for (double x : d) echelle = std::max(echelle, std::fabs(x));
    for (std::size_t i = 0; i < a.size(); ++i)
      for (std::size_t k = 0; k < 6; ++k)
        if (signe == 0 && std::fabs(a[i][k]) > 0.1 * echelle) signe = b[i][k] / a[i][k] > 0 ? 1 : -1;
    for (std::size_t i = 0; i < a.size(); ++i)
      for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(b[i][k], signe * a[i][k], 1e-6 * echelle) << m << " " << i << " " << k;
      }
    for (char d : {'x', 'y'}) {
      ASSERT_EQ(mm[0].effectives[d].size(), 3u);
      ASSERT_EQ(mm[1].effectives[d].size(), 3u);
      EXPECT_NEAR(mm[1].effectives[d][m], mm[0].effectives[d][m], 1e-6 * mm[0].totale);
    }
  }
  EXPECT_EQ(mm[0].effectives.count('z'), 0u);
  // Sway: the first mode carries most of the horizontal mass.
  EXPECT_GT(mm[0].effectives['x'][0], 0.7 * mm[0].totale);
}

TEST_F(Modes, Masses_effectives_tendent_vers_la_masse_totale) {
  const double L = 4;
  ossature->Type_de_probleme = 7;
  Barre({0, 0, 0}, {L, 0, 0}, 12);
  Liaison(1, 31);
  masses->Ajouter(new TMasse(1, 30, 2));
  Modal(8);
  const Masses_modales mm =
      Lire_masses_modales(calcul->Nom_masses_modales(), sortie.Message(1354), sortie.Message(1522));
  const double Mt = rho * A * L + 30;
  EXPECT_NEAR(mm.totale, Mt, 1e-3);
  double somme = 0, precedente = 0;
  ASSERT_EQ(mm.effectives.at('y').size(), 8u);
  for (double Me : mm.effectives.at('y')) {
    somme += Me;
    EXPECT_GE(somme, precedente);
    precedente = somme;
  }
  // All but the share held at the clamp.
  EXPECT_GT(somme, 0.9 * Mt);
  EXPECT_LT(somme, Mt);
}

// The line layout of both files of a two-beam cantilever in 3 pieces, and
// their "$maillage" block read back.
TEST_F(Modes, Fichiers_des_modes_et_du_flambement_ligne_par_ligne) {
  ossature->Type_de_probleme = 7;
  Barre({0, 0, 0}, {2, 0, 0}, 2);
  Barre({2, 0, 0}, {3, 0, 0}, 1);
  Liaison(1, 31);
  struct Attendu {
    std::string nom;
    bool flambement;
  };
  Modal(2);
  const std::string od = calcul->Nom_modes();
  TMaillage_ossature maillage(ossature.get());
  ASSERT_TRUE(maillage.Construire(false));
  const std::string bloc = Ecrit(dossier, [&](TFichier_texte& f) { maillage.Ecrire(f); });
  const Fichier_modes f1 = Flambement({TCharge::Create_nodale(charge_force_noeud, {-1, 0, 0}, 3)}, 2);
  for (const Attendu& a : {Attendu{od, false}, Attendu{calcul->Nom_flambement(), true}}) {
    SCOPED_TRACE(a.nom);
    const Fichier_modes r = Lire_modes(a.nom);
    const std::vector<std::string>& l = r.lignes;
    ASSERT_GT(l.size(), 10u);
    EXPECT_EQ(l[0], "$debut");
    EXPECT_EQ(l[1], "$heure");
    EXPECT_EQ(l[2], ossature->Heure);
    EXPECT_EQ(l[3], "$version");
    std::size_t i = 5;
    if (a.flambement) {
      EXPECT_EQ(l[5], "$nombre");
      EXPECT_EQ(l[6], "2");
      i = 7;
    }
    // The mesh block as the mesh writes it: three pieces, then "////".
    std::string ecrit;
    for (std::size_t k = i; k < i + 5; ++k) ecrit += l[k] + "\n";
    EXPECT_EQ(ecrit, bloc);
    i += 5;
    for (int m = 1; m <= 2; ++m) {
      EXPECT_EQ(l[i++], "$mode");
      EXPECT_EQ(l[i++], std::to_string(m));
      EXPECT_EQ(l[i++], "frequence");
      EXPECT_EQ(l[i++].size(), 11u);
      EXPECT_EQ(l[i++], "noeuds");
      for (int n = 1; n <= 4; ++n) {
        const std::string& t = l[i++];
        EXPECT_EQ(t.size(), 4u + 6 * 19 + 1) << t;
        EXPECT_EQ(t.substr(0, 4), Entier_en_texte(n, 3) + " ");
        EXPECT_EQ(t.back(), '0');
      }
      EXPECT_EQ(l[i++], "  0");
      EXPECT_EQ(l[i++], "////");
    }
    EXPECT_EQ(l[i++], a.flambement ? "$fin du fichier" : "$fin");
    EXPECT_EQ(i, l.size());
    // The block reads back into the same mesh.
    std::string reste;
    for (std::size_t k = a.flambement ? 7 : 5; k < l.size(); ++k) reste += l[k] + "\n";
    TFichier_texte f;
    ASSERT_TRUE(Ouvrir_apres_cle(dossier, reste, f));
    TMaillage_ossature relu(ossature.get());
    ASSERT_TRUE(relu.Lire(f));
    EXPECT_EQ(Ecrit(dossier, [&](TFichier_texte& s) { relu.Ecrire(s); }), bloc);
  }
  // Under compression along the bar the two lowest factors are those of a
  // cantilever of 3 m: the first pi^2 EI / 4L^2.
  ASSERT_EQ(f1.modes.size(), 2u);
  EXPECT_LT(Relatif(f1.modes[0].valeur, pi * pi * E * I / 36), 5e-3);
}

TEST_F(Modes, Masse_du_ressort_moitie_a_chaque_noeud_et_masse_repartie_aux_pieces) {
  const double k = 4e5, ms = 20;
  ossature->Type_de_probleme = 7;
  const std::int32_t a = Noeud(0, 0), b = Noeud(1, 0);
  ossature->Ressorts->Ajouter(new TRessort(a, b, 1, k, ms));
  Liaison(a, 31);
  Liaison(b, 2);
  Fichier_modes r = Modal(1);
  ASSERT_EQ(r.modes.size(), 1u);
  EXPECT_LT(Relatif(r.modes[0].valeur, std::sqrt(k / (ms / 2)) / (2 * pi)), 1e-4);
  // A massless cantilever carrying q per metre in 4 pieces: q L / 4 at
  // each cut point and q L / 8 at the tip move; the report counts q L.
  Nouveau();
  ossature->Type_de_probleme = 7;
  ossature->Materiaux->Materiau(11)->propriete[2] = 0;
  const double L = 2, q = 50;
  Barre({0, 0, 0}, {L, 0, 0}, 4);
  Liaison(1, 31);
  masses->Ajouter(new TMasse(2, q, 1));
  r = Modal(1);
  ASSERT_EQ(r.modes.size(), 1u);
  // Lumped at 4 points: within 10 % of the beam with that mass spread.
  const double f = Frequence_flexion(1.8751, L) * std::sqrt(rho * A / q);
  EXPECT_LT(r.modes[0].valeur, 1.1 * f);
  EXPECT_GT(r.modes[0].valeur, 0.9 * f);
  const Masses_modales mm =
      Lire_masses_modales(calcul->Nom_masses_modales(), sortie.Message(1354), sortie.Message(1522));
  EXPECT_NEAR(mm.totale, q * L, 1e-3);
}

TEST_F(Modes, Iteration_inverse_comme_sous_espace) {
  const double L = 4;
  ossature->Type_de_probleme = 7;
  Barre({0, 0, 0}, {L, 0, 0}, 10);
  Liaison(1, 31);
  ossature->Modes_propres->Methode = 2;
  const Fichier_modes r = Modal(2);
  ASSERT_EQ(r.modes.size(), 2u);
  EXPECT_LT(Relatif(r.modes[0].valeur, Frequence_flexion(1.8751, L)), 1e-3);
  EXPECT_LT(Relatif(r.modes[1].valeur, Frequence_flexion(4.6941, L)), 1e-3);
}

// The buckling dialog's end-moment box reaches the elements: a space
// cantilever pressed and bent at its free end, whose tip may twist, buckles
// at another factor with the end moments' terms; a plane frame has none.
TEST_F(Modes, Flambement_avec_les_moments_d_extremite) {
  struct Cas {
    std::int32_t type;
    bool change;
  };
  for (const Cas& c : {Cas{8, true}, Cas{7, false}}) {
    SCOPED_TRACE(c.type);
    double facteurs[2];
    for (int option = 0; option < 2; ++option) {
      Nouveau();
      ossature->Type_de_probleme = c.type;
      Barre({0, 0, 0}, {3, 0, 0}, 6);
      Liaison(1, 31);
      ossature->Flambement->Energie = option == 1;
      ossature->Flambement->Precision = 1e-8;
      const Fichier_modes r = Flambement({TCharge::Create_nodale(charge_force_noeud, {-1, 0, 0}, 2),
                                          TCharge::Create_nodale(charge_couple_noeud, {0, 0, 1.5}, 2)});
      ASSERT_EQ(r.modes.size(), 1u);
      facteurs[option] = r.modes[0].valeur;
    }
    if (c.change) EXPECT_GT(Relatif(facteurs[1], facteurs[0]), 1e-3) << facteurs[0] << " " << facteurs[1];
    else EXPECT_EQ(facteurs[1], facteurs[0]);
  }
}
