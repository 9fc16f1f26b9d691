// The cross-section window in state 2: each record meshed, analysed and its
// properties stored against closed forms and the rolled-profile tables; a
// quarter-turned record swaps them; a failing mesh leaves the record as it
// was.

#include "frame/modelling/fenetre_ossature_principale.h"
#include "frame/modelling/fenetre_section_droite.h"

#include "model/tests/ossature_essai.h"
#include "model/tests/outils_sections.h"

#include "foundation/textes.h"

#include <cmath>
#include <numbers>

namespace {

using P = TSection_poutre;

class Section_droite : public Ossature_essai {
 protected:
  void SetUp() override {
    Ossature_essai::SetUp();
    if (HasFatalFailure()) return;
    installation.dossier_travail = dossier.chemin() + "/";
    ossature->Type_de_probleme = TOssature::portique_spatial;
    principale = new TFenetre_ossature_principale;
    ASSERT_TRUE(application.Creer_fenetre(principale));
  }
  void TearDown() override {
    if (principale) principale->Liberer();
    Ossature_essai::TearDown();
  }
  void Definir(std::int32_t n, std::uint8_t type, int code, std::initializer_list<double> debut,
               std::initializer_list<double> fin = {}) {
    TSection_poutre& s = Section(n);
    s.Logo = static_cast<std::int8_t>(code);
    s.Definir_type(type);
    s.Definir_dimensions(Dimensions_mm(code, debut));
    if (fin.size() > 0) s.Definir_dimensions_fin(Dimensions_mm(code, fin));
    s.Construire_geometrie();
  }
  // The stored properties, and no section window left open.
  void Calculer(std::int32_t n) {
    principale->Modifie = false;
    principale->Montrer_section(n);
    EXPECT_EQ(application.Fenetre_de_type(TFenetre_section_droite::genre_section), nullptr);
    EXPECT_EQ(principale->Fenetre_section, nullptr);
  }

  TFenetre_ossature_principale* principale = nullptr;
};

// St Venant's series for a b x t rectangle (b >= t).
double J_rectangle(double b, double t) {
  double s = 0;
  for (int n = 1; n < 200; n += 2) s += std::tanh(n * std::numbers::pi * b / (2 * t)) / std::pow(n, 5);
  return b * t * t * t / 3 * (1 - 192 * t / (std::pow(std::numbers::pi, 5) * b) * s);
}

}  // namespace

TEST_F(Section_droite, Rectangle_tube_et_IPE_contre_formules_et_tables) {
  const double pi = std::numbers::pi;
  Definir(1, P::parametree, 5, {100, 200});
  Definir(2, P::parametree, 2, {100, 10});
  Definir(3, P::parametree, 102, {200, 100, 5.6, 8.5, 12});
  for (std::int32_t n = 1; n <= 3; ++n) Calculer(n);
  EXPECT_TRUE(principale->Modifie);

  const TSection_poutre& r = Section(1);
  // hY = 0.1 along Y, hZ = 0.2 along Z: bending about Y strains along Z.
  EXPECT_NEAR(r.Propriete(P::TORSION), J_rectangle(0.2, 0.1), 0.01 * J_rectangle(0.2, 0.1));
  EXPECT_NEAR(r.Propriete(P::KYY), 5.0 / 6, 0.01);
  EXPECT_NEAR(r.Propriete(P::KZZ), 5.0 / 6, 0.01);
  EXPECT_NEAR(r.Propriete(P::WPY), 0.1 * 0.2 * 0.2 / 4, 0.01 * 1e-3);
  EXPECT_NEAR(r.Propriete(P::WPZ), 0.2 * 0.1 * 0.1 / 4, 0.01 * 5e-4);
  EXPECT_NEAR(r.Propriete(P::YCISAILLEMENT), 0, 1e-6);
  EXPECT_NEAR(r.Propriete(P::ZCISAILLEMENT), 0, 1e-6);

  const TSection_poutre& t = Section(2);
  const double D = 0.1, d = 0.08;
  // Circular outlines: twice the second moment, whatever the analysis says.
  EXPECT_DOUBLE_EQ(t.Propriete(P::TORSION), 2 * t.Propriete(P::IYY));
  EXPECT_NEAR(t.Propriete(P::TORSION), pi * (std::pow(D, 4) - std::pow(d, 4)) / 32, 1e-3 * 5.8e-6);
  const double Z = (std::pow(D, 3) - std::pow(d, 3)) / 6;
  EXPECT_NEAR(t.Propriete(P::WPY), Z, 0.01 * Z);
  EXPECT_NEAR(t.Propriete(P::WPZ), Z, 0.01 * Z);

  // IPE 200 of the tables: It 6.98 cm4, Iw 12.99e3 cm6, Wpl 220.6 cm3 about
  // the strong axis, 44.61 about the weak one. Its web stands along Y here,
  // so the strong axis is Z (IZZ 1943 cm4).
  const TSection_poutre& i = Section(3);
  ASSERT_GT(i.Propriete(P::IZZ), i.Propriete(P::IYY));
  EXPECT_NEAR(i.Propriete(P::TORSION) * 1e8, 6.98, 0.03 * 6.98);
  EXPECT_NEAR(i.Propriete(P::IWW) * 1e12, 12.99e3, 0.03 * 12.99e3);
  EXPECT_NEAR(i.Propriete(P::WPZ) * 1e6, 220.6, 0.03 * 220.6);
  EXPECT_NEAR(i.Propriete(P::WPY) * 1e6, 44.61, 0.03 * 44.61);
}

TEST_F(Section_droite, Centre_de_cisaillement_d_une_u_mince) {
  // A thin channel: web h x tw, flanges b x tf, in millimetres.
  const double h = 200, b = 80, tw = 2, tf = 2;
  Definir(1, P::parametree, 12, {h, b, tw, tf, 0, 0});
  Calculer(1);
  const TSection_poutre& s = Section(1);
  // Mid-line dimensions; e from the web's mid-line, the centroid on the
  // flange side of it.
  const double hm = h - tf, bm = b - tw / 2;
  const double e = 3 * bm * bm * tf / (6 * bm * tf + hm * tw);
  const double xg = bm * bm * tf / (2 * bm * tf + hm * tw);
  const double distance = std::hypot(s.Propriete(P::YCISAILLEMENT), s.Propriete(P::ZCISAILLEMENT)) * 1000;
  EXPECT_NEAR(distance, e + xg, 0.05 * (e + xg));
}

TEST_F(Section_droite, Quart_de_tour_echange_les_proprietes) {
  Definir(1, P::parametree, 8, {200, 100, 6, 10});
  Definir(2, P::parametree, 8, {200, 100, 6, 10});
  Section(2).Tourner_90();
  Calculer(1);
  Calculer(2);
  const TSection_poutre &a = Section(1), &b = Section(2);
  EXPECT_NEAR(b.Propriete(P::WPY), a.Propriete(P::WPZ), 0.01 * a.Propriete(P::WPZ));
  EXPECT_NEAR(b.Propriete(P::WPZ), a.Propriete(P::WPY), 0.01 * a.Propriete(P::WPY));
  EXPECT_NEAR(b.Propriete(P::TORSION), a.Propriete(P::TORSION), 0.01 * a.Propriete(P::TORSION));
}

TEST_F(Section_droite, Section_variable_a_cinq_stations) {
  Definir(1, P::variable, 8, {200, 100, 6, 10}, {400, 100, 6, 10});
  Definir(2, P::parametree, 8, {200, 100, 6, 10});
  Definir(3, P::parametree, 8, {400, 100, 6, 10});
  Section(1).Definir_propriete_constante(P::YCISAILLEMENT, 0.123);
  for (std::int32_t n = 1; n <= 3; ++n) Calculer(n);
  const TSection_poutre &v = Section(1), &debut = Section(2), &fin = Section(3);
  for (std::int32_t p : {P::TORSION, P::WPY, P::WPZ, P::IWW}) {
    SCOPED_TRACE(p);
    EXPECT_NEAR(v.Valeur(p, 1), debut.Valeur(p, 1), 0.01 * std::fabs(debut.Valeur(p, 1)));
    EXPECT_NEAR(v.Valeur(p, 5), fin.Valeur(p, 1), 0.01 * std::fabs(fin.Valeur(p, 1)));
    EXPECT_GT(v.Valeur(p, 3), v.Valeur(p, 1));
    EXPECT_LT(v.Valeur(p, 3), v.Valeur(p, 5));
  }
  // The shear centre is not computed station by station.
  EXPECT_EQ(v.Valeur(P::YCISAILLEMENT, 1), 0.123);
}

TEST_F(Section_droite, Maillage_qui_echoue_laisse_la_section_intacte) {
  // A boundary that crosses itself: the mesher refuses it with one box.
  TSection_poutre& s = Section(1);
  s.Definir_type(P::geometrie);
  s.Logo = 125;
  auto g = std::make_unique<TSection_droite>();
  g->code_forme = 125;
  const std::int32_t a = g->Ajouter_point(0, 0), b = g->Ajouter_point(0.1, 0), c = g->Ajouter_point(0, 0.1),
                     d = g->Ajouter_point(0.1, 0.1);
  g->Ajouter_segment(a, b, true);
  g->Ajouter_segment(b, c, true);
  g->Ajouter_segment(c, d, true);
  g->Ajouter_segment(d, a, true);
  g->aire = 0.005;
  g->I1 = g->I2 = 1e-5;
  s.Geometrie = std::move(g);
  s.Definir_propriete_constante(P::TORSION, 7);
  double avant[P::nombre_proprietes][P::nombre_stations];
  std::copy(&s.Proprietes[0][0], &s.Proprietes[0][0] + sizeof avant / sizeof(double), &avant[0][0]);
  kelm_test::Attendre_boite_message(IDOK);
  Calculer(1);
  EXPECT_EQ(kelm_test::Dialogues_vus().size(), 1u);
  EXPECT_FALSE(principale->Modifie);
  for (std::int32_t p = 0; p < P::nombre_proprietes; ++p)
    for (std::int32_t k = 0; k < P::nombre_stations; ++k) EXPECT_EQ(s.Proprietes[p][k], avant[p][k]);
}

TEST_F(Section_droite, Section_sans_contour_ferme_la_fenetre_sans_message) {
  Calculer(5);
  EXPECT_TRUE(kelm_test::Dialogues_vus().empty());
  EXPECT_FALSE(principale->Modifie);
}
