// The lightest-section search against closed forms (a stress- and a
// deflection-governed circle, a square) and, for catalogue families, against
// a brute-force pass that solves every record and keeps the lightest fit.

#include "poutre_essai.h"

#include "beam/recherche_section.h"
#include "foundation/textes.h"
#include "model/sections/profiles_standard.h"

#include "test/dossier_temporaire.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

struct Profil {
  const char* nom;
  double aire_cm2, inertie_cm4, module_cm3, hauteur_mm;
};

// Strong-axis properties of rolled I sections from the steel tables.
const std::vector<Profil> ipe = {
    {"IPE 80", 7.64, 80.1, 20.0, 80},  {"IPE 100", 10.3, 171, 34.2, 100}, {"IPE 120", 13.2, 318, 53.0, 120},
    {"IPE 140", 16.4, 541, 77.3, 140}, {"IPE 160", 20.1, 869, 109, 160},  {"IPE 180", 23.9, 1317, 146, 180},
    {"IPE 200", 28.5, 1943, 194, 200}, {"IPE 220", 33.4, 2772, 252, 220}, {"IPE 240", 39.1, 3892, 324, 240},
    {"IPE 270", 45.9, 5790, 429, 270}, {"IPE 300", 53.8, 8356, 557, 300}};
const std::vector<Profil> hea = {{"HEA 100", 21.2, 349, 72.8, 96},  {"HEA 120", 25.3, 606, 106, 114},
                                 {"HEA 140", 31.4, 1033, 155, 133}, {"HEA 160", 38.8, 1673, 220, 152},
                                 {"HEA 180", 45.3, 2510, 294, 171}, {"HEA 200", 53.8, 3692, 389, 190},
                                 {"HEA 220", 64.3, 5410, 515, 210}, {"HEA 240", 76.8, 7763, 675, 230}};

void Ecrire_famille(const std::string& chemin, const std::vector<Profil>& profils) {
  std::FILE* f = std::fopen(chemin.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  for (const auto& p : profils) {
    unsigned char r[288] = {};
    auto placer = [&](std::size_t position, double x) { std::memcpy(r + position, &x, 8); };
    placer(24, p.inertie_cm4);
    placer(32, p.aire_cm2);
    placer(48, p.module_cm3);
    placer(80, p.hauteur_mm / 20);
    placer(88, p.hauteur_mm / 20);
    r[256] = static_cast<unsigned char>(std::strlen(p.nom));
    std::memcpy(r + 257, p.nom, std::strlen(p.nom));
    std::fwrite(r, 1, sizeof r, f);
  }
  std::fclose(f);
}

class Recherche : public Poutre_essai {
 protected:
  // The simply supported span of 5 m under -1e4 N/m, no section yet.
  void Travee() {
    p.Reinitialiser();
    p.noeuds.Ajouter(0);
    p.noeuds.Ajouter(2);
    p.noeuds.Ajouter(5);
    Appui(1, 2);
    Appui(3, 2);
    Uniforme(1, 3, -1e4);
  }
  // Every record on the beam, solved; the designation of the lightest that
  // meets the three limits, empty when none does.
  std::string Force_brute(const std::vector<Profil>& profils, const TRecherche_section& r) {
    std::string meilleur;
    double aire = 1e30;
    for (const auto& pr : profils) {
      p.sections.Vider();
      auto* s = new TSection(1, 3);
      s->aire = pr.aire_cm2 * 1e-4;
      s->inertie = pr.inertie_cm4 * 1e-8;
      s->v_sup = s->v_inf = pr.hauteur_mm / 2000;
      p.sections.Ajouter(s);
      p.Selectionner_tout();
      p.Resoudre();
      if (!p.resultats_valides) continue;
      if (p.Maximum(218) <= r.v_adm && p.Maximum(552) <= r.rot_adm && p.Maximum(560) <= r.sigma_lim && s->aire < aire) {
        aire = s->aire;
        meilleur = pr.nom;
      }
    }
    return meilleur;
  }

  kelm_test::Dossier_temporaire dossier{"kelm_optim"};
};

TEST_F(Recherche, Cercle_dimensionne_par_la_contrainte) {
  Travee();
  p.Selectionner_intervalle(2, 3);
  TRecherche_section r(p);
  ASSERT_TRUE(r.Optimiser());
  const TSection* s = p.sections.Section(1);
  // d^3 = 32 M / (pi sigma), M = q L^2 / 8.
  const double d = std::cbrt(32 * 31250 / (std::numbers::pi * 2.5e8));
  EXPECT_NEAR(s->dimensions[0], d, 2e-4 * d);
  EXPECT_GE(s->dimensions[0], d * (1 - 1e-12));
  EXPECT_EQ(s->genre, 1);
  EXPECT_EQ(r.textes[1], s->designation);
  // The user's selection is back after the trials.
  EXPECT_FALSE(p.noeuds.Selectionne(1));
  EXPECT_TRUE(p.resultats_valides);
}

TEST_F(Recherche, Cercle_et_carre_dimensionnes_par_la_fleche) {
  for (std::int32_t famille : {famille_section::cercle, famille_section::carre}) {
    Travee();
    TRecherche_section r(p);
    r.famille = famille;
    r.v_adm = 0.01;
    ASSERT_TRUE(r.Optimiser()) << famille;
    // 5 q L^4 / (384 E I) = v_adm.
    const double I = 5 * 1e4 * std::pow(5.0, 4) / (384 * 2.1e11 * 0.01);
    const double d =
        famille == famille_section::cercle ? std::pow(64 * I / std::numbers::pi, 0.25) : std::pow(12 * I, 0.25);
    EXPECT_NEAR(p.sections.Section(1)->dimensions[0], d, 2e-4 * d) << famille;
    EXPECT_LE(p.Maximum(218), 0.01);
  }
}

// Each bisection ends on the end of its bracket that meets the limit and
// solves it again: the dimension kept meets the governing limit, within the
// bisection's 1e-4 of the closed form, whichever side its last midpoint fell.
TEST_F(Recherche, Bissection_finit_sur_le_bout_qui_tient_la_limite) {
  const double q = 1e4, L = 5, E = 2.1e11, M = q * L * L / 8;
  struct Cas {
    std::int32_t critere;  // 0 stress, 1 deflection, 2 rotation
    double limite;
  } cas[] = {{0, 2.5e8}, {0, 1.7e8}, {0, 3.1e8}, {0, 2.2e8},  {1, 0.01},  {1, 0.0137},
             {1, 0.021}, {1, 0.004}, {2, 0.005}, {2, 0.0083}, {2, 0.012}, {2, 0.003}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.critere) + " " + std::to_string(c.limite));
    Travee();
    TRecherche_section r(p);
    if (c.critere == 0) r.sigma_lim = c.limite;
    else r.sigma_lim = 1e12;
    if (c.critere == 1) r.v_adm = c.limite;
    if (c.critere == 2) r.rot_adm = c.limite;
    ASSERT_TRUE(r.Optimiser());
    // sigma = 32 M / (pi d^3); v = 5 q L^4 / 384 E I; rot = q L^3 / 24 E I; I = pi d^4 / 64.
    const double I =
        c.critere == 1 ? 5 * q * std::pow(L, 4) / (384 * E * c.limite) : q * L * L * L / (24 * E * c.limite);
    const double d =
        c.critere == 0 ? std::cbrt(32 * M / (std::numbers::pi * c.limite)) : std::pow(64 * I / std::numbers::pi, 0.25);
    EXPECT_NEAR(p.sections.Section(1)->dimensions[0], d, 2e-4 * d);
    const double valeur = p.Maximum(c.critere == 0 ? 560 : c.critere == 1 ? 218 : 552);
    EXPECT_LE(valeur, c.limite);
    EXPECT_TRUE(p.resultats_valides);
  }
}

TEST_F(Recherche, Aucune_dimension_ne_convient) {
  Travee();
  TRecherche_section r(p);
  r.v_adm = 1e-9;
  EXPECT_FALSE(r.Optimiser());
  EXPECT_EQ(r.textes[1], Couper(" " + Message_numero(265) + "    ", 30));
}

TEST_F(Recherche, Catalogues_donnent_le_plus_leger_de_la_force_brute) {
  struct Cas {
    const std::vector<Profil>* famille;
    double v_adm;
    double sigma_lim;
  } cas[] = {{&ipe, 1, 2.35e8}, {&ipe, 0.02, 2.35e8}, {&hea, 0.01, 2.35e8}, {&hea, 1, 1.6e8}};
  for (const auto& c : cas) {
    Travee();
    Ecrire_famille(dossier / "famille.o", *c.famille);
    TRecherche_section r(p);
    r.fichier_catalogue = dossier / "famille.o";
    r.nom_famille = "Famille";
    r.v_adm = c.v_adm;
    r.sigma_lim = c.sigma_lim;
    const bool trouve = r.Optimiser();
    const std::string attendu = Force_brute(*c.famille, r);
    ASSERT_FALSE(attendu.empty());
    ASSERT_TRUE(trouve);
    EXPECT_EQ(r.textes[1], attendu);
    Travee();
  }
}

TEST_F(Recherche, Familles_installees_donnent_le_plus_leger_de_la_force_brute) {
  for (const char* nom : {"IPE", "HEA"}) {
    TFamille_profiles famille;
    const std::string travail = dossier / (std::string(nom) + ".o");
    ASSERT_TRUE(Lire_fiche_profiles(std::string(KELM_SOURCE_DIR) + "/data/bibli/" + nom + ".pro", 0, famille, travail));
    // Every record of the family, as the search reads them.
    std::vector<std::string> noms;
    {
      std::FILE* f = std::fopen(travail.c_str(), "rb");
      ASSERT_NE(f, nullptr);
      TProfil_catalogue pc;
      while (Lire_profil_catalogue(f, pc)) noms.push_back(pc.designation);
      std::fclose(f);
    }
    ASSERT_GT(noms.size(), 10u) << nom;
    for (double v_adm : {0.02, 0.005}) {
      Travee();
      TRecherche_section r(p);
      r.fichier_catalogue = travail;
      r.nom_famille = famille.Nom;
      r.v_adm = v_adm;
      const bool trouve = r.Optimiser();
      // Brute force: each record alone on the beam, the lightest within
      // the three limits.
      std::string meilleur;
      double aire = 1e30;
      std::FILE* f = std::fopen(travail.c_str(), "rb");
      TProfil_catalogue pc;
      while (Lire_profil_catalogue(f, pc)) {
        p.sections.Vider();
        auto* s = new TSection(1, 3);
        s->aire = pc.aire_cm2 * 1e-4;
        s->inertie = pc.inertie_cm4 * 1e-8;
        s->v_sup = pc.v_sup_cm * 0.01;
        s->v_inf = pc.v_inf_cm * 0.01;
        p.sections.Ajouter(s);
        p.Selectionner_tout();
        p.Resoudre();
        if (p.resultats_valides && p.Maximum(218) <= r.v_adm && p.Maximum(552) <= r.rot_adm &&
            p.Maximum(560) <= r.sigma_lim && s->aire < aire) {
          aire = s->aire;
          meilleur = pc.designation;
        }
      }
      std::fclose(f);
      ASSERT_FALSE(meilleur.empty()) << nom << " " << v_adm;
      ASSERT_TRUE(trouve) << nom << " " << v_adm;
      EXPECT_EQ(r.textes[1], Couper(meilleur, 30)) << nom << " " << v_adm;
    }
  }
}

TEST_F(Recherche, Catalogue_compare_au_meilleur_garde_et_non_au_dernier_essai) {
  // The first fits, a lighter one fails, a middle one fits: it must win.
  const std::vector<Profil> famille = {
      {"P30", 30, 5000, 400, 200}, {"P20", 20, 300, 40, 150}, {"P25", 25, 4000, 350, 200}};
  Travee();
  Ecrire_famille(dossier / "f.o", famille);
  TRecherche_section r(p);
  r.fichier_catalogue = dossier / "f.o";
  r.nom_famille = "F";
  ASSERT_TRUE(r.Optimiser());
  EXPECT_EQ(r.textes[1], "P25");
  EXPECT_EQ(p.sections.Section(1)->nom, "F");
  EXPECT_EQ(Force_brute(famille, r), "P25");
}

TEST_F(Recherche, Profil_sans_module_arrete_la_recherche) {
  Travee();
  Ecrire_famille(dossier / "f.o", {{"Z", 10, 100, 0, 100}});
  TRecherche_section r(p);
  r.fichier_catalogue = dossier / "f.o";
  kelm_test::Attendre_boite_message(IDOK, "module");
  EXPECT_FALSE(r.Optimiser());
}

}  // namespace
