// The cross-section window in state 2: each record meshed, analysed and its
// properties stored against closed forms and the rolled-profile tables; a
// quarter-turned record swaps them; a failing mesh leaves the record as it
// was.

#include "frame/modelling/fenetre_ossature_principale.h"
#include "frame/modelling/fenetre_section_droite.h"

#include "frame/engine/forces_elementaires.h"
#include "model/maillage/maillage.h"
#include "model/tests/ossature_essai.h"
#include "model/tests/outils_sections.h"

#include "frame/modelling/dessin_section_droite.h"
#include "frame/modelling/fenetre_coupe_section.h"
#include "model/maillage/coupe_maillage.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "test/pilote.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

using P = TSection_poutre;

// Holds a main window on a space frame. A test fills section records with Definir, runs the
// analysis on them with Calculer, then compares the stored properties.
class Section_droite : public Ossature_essai {
 protected:
  void SetUp() override {
    Ossature_essai::SetUp();
    if (HasFatalFailure()) return;
    installation.dossier_travail = dossier.chemin() + "/";
    ossature->Type_de_probleme = TOssature::portique_spatial;
    // Scale and size are fixed here, so the layout of the windows does not vary with the screen.
    outils.facteur_ecran = 1;
    outils.facteur_aspect = 1;
    outils.largeur_pixels = 900;
    outils.hauteur_utile = 700;
    Outils_graphiques = &outils;
    principale = new TFenetre_ossature_principale;
    ASSERT_TRUE(application.Creer_fenetre(principale));
  }
  void TearDown() override {
    // The windows go first and their last messages are handled while Outils_graphiques still
    // points to the drawing tools; the pointer is cleared after that.
    if (principale) principale->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Outils_graphiques = nullptr;
    Ossature_essai::TearDown();
  }
  // One set for the whole program, as in the programs.
  static TOutils_graphiques& Outils_partages() {
    static TOutils_graphiques o;
    // Initialising a static local runs Creer_outils() a single time, however many tests ask for
    // the tools.
    static const bool crees = o.Creer_outils();
    (void)crees;
    return o;
  }
  std::string Chemin_image(const std::string& nom) {
    const char* d = std::getenv("KELM_IMAGES");
    return (d ? std::string(d) : dossier.chemin()) + "/" + nom;
  }
  void Definir(std::int32_t n, std::uint8_t type, int code, std::initializer_list<double> debut,
               std::initializer_list<double> fin = {}) {
    // The dimensions come in millimetres, in the order of the shape code. The second list is for
    // sections that vary along the beam and is skipped when empty. The geometry is built last
    // because it is derived from the code, type and dimensions set before it.
    TSection_poutre& s = Section(n);
    s.Logo = static_cast<std::int8_t>(code);
    s.Definir_type(type);
    s.Definir_dimensions(Dimensions_mm(code, debut));
    if (fin.size() > 0) s.Definir_dimensions_fin(Dimensions_mm(code, fin));
    s.Construire_geometrie();
  }
  // The stored properties, and no section window left open.
  void Calculer(std::int32_t n) {
    // Cleared so that a test can tell from Modifie whether this computation stored something.
    principale->Modifie = false;
    principale->Montrer_section(n);
    EXPECT_EQ(application.Fenetre_de_type(TFenetre_section_droite::genre_section), nullptr);
    EXPECT_EQ(principale->Fenetre_section, nullptr);
  }

  TFenetre_ossature_principale* principale = nullptr;
  TOutils_graphiques& outils = Outils_partages();
};

// St Venant's series for a b x t rectangle (b >= t).
double J_rectangle(double b, double t) {
  double s = 0;
  // Only odd terms enter the series. They fall as the fifth power of n, so stopping below 200
  // leaves an error far under the 1 per cent asked for. For 0.2 x 0.1 m the result is about
  // 4.57e-5 m4.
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
  // 5/6 is the shear factor of a solid rectangle, the same in both directions.
  EXPECT_NEAR(r.Propriete(P::KYY), 5.0 / 6, 0.01);
  EXPECT_NEAR(r.Propriete(P::KZZ), 5.0 / 6, 0.01);
  // Plastic moduli, width x height squared / 4: 0.1 x 0.04 / 4 = 1e-3 m3 about Y and 0.2 x 0.01 /
  // 4 = 5e-4 m3 about Z. The last factor of each tolerance is that value.
  EXPECT_NEAR(r.Propriete(P::WPY), 0.1 * 0.2 * 0.2 / 4, 0.01 * 1e-3);
  EXPECT_NEAR(r.Propriete(P::WPZ), 0.2 * 0.1 * 0.1 / 4, 0.01 * 5e-4);
  // With two axes of symmetry the shear centre falls on the centroid. The tolerance is absolute, a
  // relative one having no meaning around 0.
  EXPECT_NEAR(r.Propriete(P::YCISAILLEMENT), 0, 1e-6);
  EXPECT_NEAR(r.Propriete(P::ZCISAILLEMENT), 0, 1e-6);

  const TSection_poutre& t = Section(2);
  // The second dimension of the tube is its wall: 100 - 2 x 10 = 80 mm for the inner diameter.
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
  // Stops the test if the strong axis is not Z, because the moduli below would then be compared
  // with the wrong table values.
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
  // Here hm = 198 and bm = 79, giving e = 27.9 mm and xg = 17.5 mm. The shear centre and the
  // centroid lie on opposite sides of the web, so their distance is the sum, 45.4 mm.
  const double e = 3 * bm * bm * tf / (6 * bm * tf + hm * tw);
  const double xg = bm * bm * tf / (2 * bm * tf + hm * tw);
  // The stored coordinates are measured from the centroid. Taking the length of the vector leaves
  // out which axis the web follows.
  const double distance = std::hypot(s.Propriete(P::YCISAILLEMENT), s.Propriete(P::ZCISAILLEMENT)) * 1000;
  EXPECT_NEAR(distance, e + xg, 0.05 * (e + xg));
}

TEST_F(Section_droite, Quart_de_tour_echange_les_proprietes) {
  Definir(1, P::parametree, 8, {200, 100, 6, 10});
  Definir(2, P::parametree, 8, {200, 100, 6, 10});
  // The record is turned before it is analysed, so the turn has to be carried into the properties
  // that the analysis stores.
  Section(2).Tourner_90();
  Calculer(1);
  Calculer(2);
  const TSection_poutre &a = Section(1), &b = Section(2);
  // Y of the turned section is compared with Z of the upright one and the other way round, while
  // torsion does not depend on the turn.
  EXPECT_NEAR(b.Propriete(P::WPY), a.Propriete(P::WPZ), 0.01 * a.Propriete(P::WPZ));
  EXPECT_NEAR(b.Propriete(P::WPZ), a.Propriete(P::WPY), 0.01 * a.Propriete(P::WPY));
  EXPECT_NEAR(b.Propriete(P::TORSION), a.Propriete(P::TORSION), 0.01 * a.Propriete(P::TORSION));
}

TEST_F(Section_droite, Section_variable_a_cinq_stations) {
  Definir(1, P::variable, 8, {200, 100, 6, 10}, {400, 100, 6, 10});
  Definir(2, P::parametree, 8, {200, 100, 6, 10});
  Definir(3, P::parametree, 8, {400, 100, 6, 10});
  // A recognisable value, put in before the analysis to show at the end that this property was
  // left alone.
  Section(1).Definir_propriete_constante(P::YCISAILLEMENT, 0.123);
  for (std::int32_t n = 1; n <= 3; ++n) Calculer(n);
  const TSection_poutre &v = Section(1), &debut = Section(2), &fin = Section(3);
  for (std::int32_t p : {P::TORSION, P::WPY, P::WPZ, P::IWW}) {
    SCOPED_TRACE(p);
    // The 200 mm and 400 mm sections of constant depth serve as references for stations 1 and 5.
    // The middle station must lie strictly between the two ends.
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
  // In this order the sides b-c and d-a are the two diagonals of the square and cross at (0.05,
  // 0.05).
  g->Ajouter_segment(a, b, true);
  g->Ajouter_segment(b, c, true);
  g->Ajouter_segment(c, d, true);
  g->Ajouter_segment(d, a, true);
  // Area and inertias are given by hand, as this outline is not built by Construire_geometrie.
  g->aire = 0.005;
  g->I1 = g->I2 = 1e-5;
  s.Geometrie = std::move(g);
  s.Definir_propriete_constante(P::TORSION, 7);
  double avant[P::nombre_proprietes][P::nombre_stations];
  // The table of properties by stations is copied as one run of doubles; sizeof avant /
  // sizeof(double) is its number of values.
  std::copy(&s.Proprietes[0][0], &s.Proprietes[0][0] + sizeof avant / sizeof(double), &avant[0][0]);
  kelm_test::Attendre_boite_message(IDOK);
  Calculer(1);
  // Exactly one box: the failure is reported once and not again by the callers.
  EXPECT_EQ(kelm_test::Dialogues_vus().size(), 1u);
  EXPECT_FALSE(principale->Modifie);
  for (std::int32_t p = 0; p < P::nombre_proprietes; ++p)
    for (std::int32_t k = 0; k < P::nombre_stations; ++k) EXPECT_EQ(s.Proprietes[p][k], avant[p][k]);
}

TEST_F(Section_droite, Section_sans_contour_ferme_la_fenetre_sans_message) {
  // Section 5 was never defined here. Calculer itself checks that the window has closed, so what
  // remains is that no box was shown and nothing was marked as changed.
  Calculer(5);
  EXPECT_TRUE(kelm_test::Dialogues_vus().empty());
  EXPECT_FALSE(principale->Modifie);
}

// ---------------------------------------------------------------- state 7

namespace {

// Adds a loaded beam to the fixture and opens the section window in state 7, where stresses are
// computed from the forces at one abscissa. The helpers read these stresses as extremes over the
// mesh or at one node.
class Section_poutre : public Section_droite {
 protected:
  // A 2 m beam of section 1 along x, its end forces at node j given.
  TFenetre_section_droite* Ouvrir(const double (&fin)[6]) {
    Poutre({0, 0, 0}, {2, 0, 0});
    // Places 6 to 11 hold the six forces at node j; the others stay at 0.
    double R[18] = {};
    for (int k = 0; k < 6; ++k) R[6 + k] = fin[k];
    {
      // The inner block destroys the store once the forces are written, before the window opens
      // and reads them.
      TForces_elementaires store;
      EXPECT_TRUE(store.Initialiser(1, ossature.get()));
      EXPECT_TRUE(store.Ecrire(1, R));
    }
    TFenetre_section_droite* f = principale->Ouvrir_fenetre_section(7);
    f->Afficher_poutre(1);
    return f;
  }
  // Extremes of the quantity of a command over the mesh.
  static std::pair<double, double> Extremes(TFenetre_section_droite& f, std::int32_t commande) {
    // This is the mesh's own quantity object and not a copy, so the command stays selected in it
    // after the call.
    TGrandeur_elements& E = *f.Maillage->grandeurs;
    E.code_grandeur = commande;
    EXPECT_TRUE(f.Calculer_grandeur(E));
    return {E.minimum, E.maximum};
  }
  // The value of a quantity at the mesh node nearest to (u, v).
  static double Au_noeud(TFenetre_section_droite& f, std::int32_t commande, double u, double v) {
    const TMaillage& m = *f.Maillage;
    std::int32_t proche = 1;
    for (std::int32_t i = 2; i <= m.noeuds->nombre; ++i)
      if (std::hypot(m.noeuds->Noeud(i)->x - u, m.noeuds->Noeud(i)->y - v) <
          std::hypot(m.noeuds->Noeud(proche)->x - u, m.noeuds->Noeud(proche)->y - v))
        proche = i;
    Resultats_nodaux_section r{};
    std::FILE* fichier = std::fopen(f.Fichier_resultats_nodaux.c_str(), "rb");
    EXPECT_NE(fichier, nullptr);
    // The file holds one record per node in node order with no header. Nodes count from 1, so node
    // k starts at (k - 1) records.
    std::fseek(fichier, static_cast<long>((proche - 1) * sizeof r), SEEK_SET);
    EXPECT_EQ(std::fread(r, sizeof r, 1, fichier), 1u);
    std::fclose(fichier);
    // The stored results are turned first, to match the forces passed to the formula below.
    Tourner_resultats_nodaux(r);
    const TNoeud* n = m.noeuds->Noeud(proche);
    // The value is taken at the node's own position, not at (u, v). A test that compares exactly
    // must therefore ask for a point where a node stands, such as a corner.
    return Valeur_grandeur_section(commande, f.Efforts, f.Section->aire, f.Section->I1, f.Section->I2, n->x, n->y, r);
  }
  static bool Grise(const TMenu_popup& m, std::int32_t c) {
    // GetMenuState returns -1 for a command the menu does not hold. All its bits are set, so a
    // missing entry counts as greyed too.
    return (GetMenuState(m.handle, static_cast<UINT>(c), MF_BYCOMMAND) & MF_GRAYED) != 0;
  }
};

}  // namespace

TEST_F(Section_poutre, Contrainte_normale_aux_coins_du_rectangle) {
  Definir(1, P::parametree, 5, {100, 200});
  // N, Ty, Tz, Mx, My, Mz at the far end; at x ~ 0: My = -2 Tz, Mz = 2 Ty.
  TFenetre_section_droite* f = Ouvrir({1e5, 2e3, 5e3, 0, 0, 0});
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Etat(), 7);
  ASSERT_GT(f->Maillage->elements->nombre, 0);
  EXPECT_NEAR(f->Efforts.N, 1e5, 1e-6);
  // The moments are looser than N because the abscissa is kept 5e-7 m away from the end: 5e-7 x
  // 5e3 = 0.0025, within the 0.01 allowed. N does not vary along the beam.
  EXPECT_NEAR(f->Efforts.MFY, -2 * 5e3, 1e-2);
  EXPECT_NEAR(f->Efforts.MFZ, 2 * 2e3, 1e-2);
  // With these inertias the three terms are 5e6, 15e6 and 12e6 Pa, so the corners range from -22e6
  // to 32e6 Pa.
  const double A = 0.1 * 0.2, Iy = 0.1 * std::pow(0.2, 3) / 12, Iz = 0.2 * std::pow(0.1, 3) / 12;
  const double N = f->Efforts.N, My = f->Efforts.MFY, Mz = f->Efforts.MFZ;
  // sigma = N/A + My z/Iy - Mz y/Iz at the four corners (y = +-0.05, z = +-0.1).
  double smin = 1e30, smax = -1e30;
  for (double y : {-0.05, 0.05})
    for (double z : {-0.1, 0.1}) {
      const double s = N / A + My * z / Iy - Mz * y / Iz;
      smin = std::min(smin, s), smax = std::max(smax, s);
      // The mesh axes are turned from the section's: u is -z and v is y.
      EXPECT_NEAR(Au_noeud(*f, 560, -z, y), s, 1e-6 * std::fabs(s) + 1);
    }
  // The stress is linear over the section, so its extremes fall on corners, where the mesh has
  // nodes.
  const auto [mini, maxi] = Extremes(*f, 560);
  EXPECT_NEAR(mini, smin, 1e-6 * std::fabs(smin));
  EXPECT_NEAR(maxi, smax, 1e-6 * std::fabs(smax));
  f->Fermer();
}

TEST_F(Section_poutre, Cisaillement_au_centre_et_torsion_au_bord) {
  // Tz on the tall rectangle: 1.5 V / A at the centroid.
  Definir(1, P::parametree, 5, {100, 200});
  TFenetre_section_droite* f = Ouvrir({0, 0, 5e3, 0, 0, 0});
  const double A = 0.02;
  // The shear is parabolic over the height, 1.5 x 5000 / 0.02 = 3.75e5 Pa at mid-height. The sign
  // depends on the axes and is left out.
  EXPECT_NEAR(std::fabs(Au_noeud(*f, 361, 0, 0)), 1.5 * 5e3 / A, 0.05 * 1.5 * 5e3 / A);
  f->Fermer();
  // T r / J at the rim of a round bar of radius 50 mm.
  ossature->Poutres->Vider();
  Definir(2, P::parametree, 1, {100});
  ossature->Section_courante = 2;
  const double T = 1e3, r = 0.05, J = std::numbers::pi * std::pow(r, 4) / 2;
  TFenetre_section_droite* g = Ouvrir({0, 0, 0, T, 0, 0});
  // The window has already shown the beam once. Its section is now set to the round bar and the
  // beam shown again, so that the stresses are those of section 2.
  ossature->Poutres->Poutre(1)->Section = 2;
  g->Afficher_poutre(1);
  const auto [mini, maxi] = Extremes(*g, 395);
  // T r / J = 1000 x 0.05 / 9.82e-6, about 5.09e6 Pa. The quantity is a magnitude, hence the lower
  // bound of 0 below.
  EXPECT_NEAR(maxi, T * r / J, 0.03 * T * r / J);
  EXPECT_GE(mini, 0);
  g->Fermer();
}

TEST_F(Section_poutre, Menu_des_grandeurs_grise_selon_les_efforts) {
  struct Cas {
    double efforts[6];
    std::vector<std::int32_t> actives;
  };
  // The axial force alone offers 560 and 367. Torsion brings 385 and the shear quantities but not
  // 560. The transverse force offers 560 again, through the moment it causes at the near end, and
  // not 385.
  const Cas cas[] = {{{1e4, 0, 0, 0, 0, 0}, {560, 367}},
                     {{0, 0, 0, 100, 0, 0}, {385, 364, 361, 395, 367}},
                     {{0, 1e3, 0, 0, 0, 0}, {560, 364, 361, 395, 367}}};
  Definir(1, P::parametree, 5, {100, 200});
  for (const Cas& c : cas) {
    ossature->Poutres->Vider();
    TFenetre_section_droite* f = Ouvrir(c.efforts);
    auto m = f->Menu_grandeurs();
    ASSERT_NE(m, nullptr);
    for (std::int32_t q : {560, 385, 364, 361, 395, 367}) {
      const bool active = std::find(c.actives.begin(), c.actives.end(), q) != c.actives.end();
      EXPECT_EQ(Grise(*m, q), !active) << q;
    }
    // Moving along the beam empties the mesh: nothing to offer until the
    // next computation.
    f->Vider_maillage();
    EXPECT_EQ(f->Menu_grandeurs(), nullptr);
    f->Fermer();
  }
}

TEST_F(Section_poutre, Carte_de_couleurs_et_donnees_principales_en_images) {
  Definir(1, P::parametree, 102, {200, 100, 5.6, 8.5, 12});
  TFenetre_section_droite* f = Ouvrir({1e5, 2e3, 5e3, 300, 0, 0});
  f->Montrer(SW_SHOWNORMAL);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  // The window opens in mode 81; choosing a quantity below moves it to mode 20.
  EXPECT_EQ(f->Dessin->Mode, 81);
  EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image(f->handle, Chemin_image("section_donnees.png")));
  for (std::int32_t representation : {330, 331}) {
    f->representation_courante = representation;
    f->Afficher_grandeur(representation == 330 ? 560 : 367);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    EXPECT_EQ(f->Dessin->Mode, 20);
    EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image(
        f->handle, Chemin_image(representation == 330 ? "section_sigma.png" : "section_mises.png")));
  }
  f->Choisir_mode(80);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image(f->handle, Chemin_image("section_vecteurs.png")));
  f->Choisir_mode(82);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image(f->handle, Chemin_image("section_perspective.png")));
  f->Fermer();
}

// ---------------------------------------------------------------- drawing and cut

TEST(Dessin_section_droite, Classes_de_qualite_aux_seuils) {
  // A threshold belongs to the class above it: 0.49 is class 6 but 0.5 is already class 5, and
  // from 0.9 upwards the class is 1.
  const std::pair<double, std::int32_t> cas[] = {{0.49, 6}, {0.5, 5}, {0.59, 5}, {0.6, 4},
                                                 {0.7, 3},  {0.8, 2}, {0.9, 1},  {1.0, 1}};
  for (auto [q, classe] : cas) EXPECT_EQ(Classe_par_seuils(q), classe) << q;
}

TEST(Dessin_section_droite, Bandes_exactes_sur_un_champ_lineaire) {
  // v = 3x + y on a triangle: every band polygon holds the points of its
  // band and the areas add up to the triangle's.
  const double x[3] = {0, 2, 0.5}, y[3] = {0, 0.3, 1.7};
  auto champ = [](double a, double b) { return 3 * a + b; };
  const double v[3] = {champ(x[0], y[0]), champ(x[1], y[1]), champ(x[2], y[2])};
  double L[11];
  // The field is 0, 6.3 and 3.2 at the three vertices. Eleven levels from 0 to 6.3 make ten bands
  // of 0.63 that cover the triangle with nothing left over.
  for (int k = 0; k < 11; ++k) L[k] = 0 + k * 6.3 / 10;
  const auto polygones = Polygones_bandes(L, x, y, v);
  double aire = 0;
  for (const TPolygone_bande& p : polygones) {
    ASSERT_GE(p.x.size(), 3u);
    // Two parallel lines cut at most a five-sided piece out of a triangle.
    ASSERT_LE(p.x.size(), 5u);
    double a = 0;
    for (std::size_t i = 0; i < p.x.size(); ++i) {
      const std::size_t j = (i + 1) % p.x.size();
      // Summed around the polygon this gives twice its signed area. The sign shows the direction
      // of travel and the half is taken when the areas are added.
      a += p.x[i] * p.y[j] - p.x[j] * p.y[i];
      const double w = champ(p.x[i], p.y[i]);
      EXPECT_GE(w, L[p.bande] - 1e-12);
      EXPECT_LE(w, L[p.bande + 1] + 1e-12);
    }
    EXPECT_GT(a, 0);  // counterclockwise as the triangle
    aire += a / 2;
  }
  // (2 x 1.7 - 0.5 x 0.3) / 2 = 1.625.
  const double totale = ((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])) / 2;
  EXPECT_NEAR(aire, totale, 1e-12);
}

TEST(Dessin_section_droite, Ellipse_centrale_aux_demi_axes_donnes) {
  double xs[51], ys[51];
  Points_ellipse_centrale(3, 1, xs, ys);
  EXPECT_DOUBLE_EQ(xs[0], 3);
  // The 51 points go round once: index 0 lies on the first half-axis, 25 on the opposite side, and
  // 50 closes the curve on the first point.
  EXPECT_NEAR(ys[0], 0, 1e-15);
  EXPECT_NEAR(xs[25], -3, 1e-12);
  EXPECT_NEAR(xs[50], xs[0], 1e-12);
  for (int k = 0; k <= 50; ++k) EXPECT_NEAR(xs[k] * xs[k] / 9 + ys[k] * ys[k], 1, 1e-12);
}

TEST_F(Section_poutre, Coupe_droite_sous_Mz_et_points_uniques) {
  Definir(1, P::parametree, 5, {100, 200});
  TFenetre_section_droite* f = Ouvrir({0, 1e3, 0, 0, 0, 0});
  TGrandeur_elements& E = *f->Maillage->grandeurs;
  E.code_grandeur = 560;
  ASSERT_TRUE(f->Calculer_grandeur(E));
  // Across the section along v (world y), where sigma = -Mz v / Iz.
  for (std::int32_t elements : {400, 3000}) {
    SCOPED_TRACE(elements);
    if (elements == 3000) {
      // The parameter and the edit field are both set, so that they agree when the section is
      // computed again.
      f->Parametres->nombre_elements = elements;
      if (f->Edit_maillage) f->Edit_maillage->Ecrire_titre("3000");
      f->Actualiser_section();
      EXPECT_GT(f->Maillage->elements->nombre, 1500);
      ASSERT_TRUE(f->Calculer_grandeur(E));
    }
    TCoupe coupe;
    // The cut runs 10 mm past the section on both sides, whose edges are at v = -0.05 and 0.05,
    // and lies 1 mm off the middle.
    coupe.x1 = 0.001, coupe.y1 = -0.06, coupe.x2 = 0.001, coupe.y2 = 0.06;
    bool plein = false;
    Construire_coupe_droite(*f->Maillage, coupe, plein);
    ASSERT_GT(coupe.nombre, 2);
    // The results stay open while the points are read and are closed before the next pass meshes
    // the section again.
    E.Ouvrir();
    std::int32_t n = 0;
    TGraphique::Tableau xs{}, ys{};
    Points_coupe_section(coupe, *f->Maillage, E, n, xs, ys);
    E.Fermer();
    ASSERT_GT(n, 2);
    EXPECT_LE(n, TGraphique::maximum_points);
    // Straight: every point on the line through the first and the last.
    const double pente = (ys[n - 1] - ys[0]) / (xs[n - 1] - xs[0]);
    for (std::int32_t i = 0; i < n; ++i) {
      EXPECT_NEAR(ys[i], ys[0] + pente * (xs[i] - xs[0]), 1e-6 * E.maximum_absolu);
      // Two points count as the same only when both the abscissa and the value agree. The double
      // loop stays short because n is bounded by maximum_points.
      for (std::int32_t j = 0; j < i; ++j)
        EXPECT_FALSE(std::fabs(xs[i] - xs[j]) < 1e-5 && std::fabs(ys[i] - ys[j]) < 1e-6);
    }
    // Millimetres along the cut, the slope that of -Mz / Iz in the stress unit.
    const double Iz = 0.2 * std::pow(0.1, 3) / 12;
    // Mz is 2000 at the near end and Iz = 1.667e-5 m4, so the slope is 1.2e8 Pa per metre, or
    // 1.2e5 per millimetre.
    EXPECT_NEAR(std::fabs(pente), std::fabs(f->Efforts.MFZ) / Iz * 1e-3, 1e-3 * std::fabs(f->Efforts.MFZ) / Iz * 1e-3);
  }
  // A contour cut adds the end of each segment: the points stop at 200.
  const TElement_maille* e = f->Maillage->elements->Element(1);
  TCoupe contour;
  contour.genre = 2;
  // With two points per segment, 150 segments would make 300. They all use the middle of the same
  // element side, but their abscissas differ by 1 mm, so they are not dropped as repeated points.
  for (std::int32_t i = 0; i < 150; ++i) {
    auto* s = new TSegment_coupe;
    s->noeud_1 = e->noeuds[0];
    s->noeud_2 = e->noeuds[1];
    s->element_1 = 1;
    s->parametre = 0.5;
    s->abscisse = 1e-3 * i;
    contour.Ajouter(s);
  }
  E.Ouvrir();
  std::int32_t n = 0;
  TGraphique::Tableau xs{}, ys{};
  Points_coupe_section(contour, *f->Maillage, E, n, xs, ys);
  E.Fermer();
  EXPECT_EQ(n, TGraphique::maximum_points);
  f->Fermer();
}

TEST_F(Section_poutre, Calcul_de_section_pendant_une_fenetre_de_poutre) {
  // The user's beam window stays as it is; the section is computed in a
  // window of its own, which closes.
  Definir(1, P::parametree, 5, {100, 200});
  Definir(2, P::parametree, 5, {100, 200});
  TFenetre_section_droite* f = Ouvrir({1e4, 0, 0, 0, 0, 0});
  ASSERT_EQ(principale->Fenetre_section, f);
  // Kept to show that the mesh of the beam window is not replaced while the other section is
  // computed.
  const std::int32_t elements = f->Maillage->elements->nombre;
  principale->Montrer_section(2);
  EXPECT_NEAR(Section(2).Propriete(P::KYY), 5.0 / 6, 0.01);
  EXPECT_EQ(principale->Fenetre_section, f);
  EXPECT_EQ(application.Fenetre_de_type(TFenetre_section_droite::genre_section), f);
  EXPECT_EQ(f->Numero_section, 1);
  EXPECT_EQ(f->Maillage->elements->nombre, elements);
  // The beam window's results file must outlast the closing of the other window.
  EXPECT_TRUE(f->Resultats_nodaux_presents());
  f->Fermer();
  EXPECT_EQ(principale->Fenetre_section, nullptr);
}

TEST_F(Section_poutre, Curseur_d_abscisse_vide_le_maillage) {
  Definir(1, P::parametree, 5, {100, 200});
  TFenetre_section_droite* f = Ouvrir({1e4, 0, 0, 0, 0, 0});
  ASSERT_NE(f->Curseur_abscisse, nullptr);
  ASSERT_NE(f->Curseur_abscisse->handle, nullptr);
  ASSERT_GT(f->Maillage->elements->nombre, 0);
  // 25 on the slider is a quarter of the 2 m beam, the 0.5 m checked below.
  f->Curseur_abscisse->Positionner(25);
  // As the system tells the slider's parent of a move.
  SendMessageA(GetParent(f->Curseur_abscisse->handle), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 25),
               reinterpret_cast<LPARAM>(f->Curseur_abscisse->handle));
  EXPECT_NEAR(f->Abscisse, 0.5, 1e-12);
  // The old stresses belong to the previous abscissa, so the mesh is emptied until the section is
  // computed again.
  EXPECT_EQ(f->Maillage->elements->nombre, 0);
  EXPECT_EQ(f->Menu_grandeurs(), nullptr);
  // The next computation reads the forces there: My = -(L - x) Tz.
  f->Actualiser_section();
  EXPECT_GT(f->Maillage->elements->nombre, 0);
  f->Fermer();
}

// With the English catalogue the warping quantities are titled in English
// and a beam of no length is told so in English.
TEST_F(Section_poutre, Gauchissement_et_longueur_nulle_en_anglais) {
  // Loaded before the window opens, so that the titles and the box below take their texts from
  // this catalogue.
  installation.bibliotheque_messages = LoadLibraryA("messang6.dll");
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  Definir(1, P::parametree, 5, {100, 200});
  TFenetre_section_droite* f = Ouvrir({0, 0, 0, 1e3, 0, 0});
  TGrandeur_elements& E = *f->Maillage->grandeurs;
  for (const auto& [commande, titre] : {std::pair{385, "WARPING [ TORSION ]"}, {628, "WARPING"}}) {
    E.code_grandeur = commande;
    f->Calculer_grandeur(E);
    EXPECT_EQ(E.titre, titre);
  }
  f->Longueur_poutre = 0;
  // The box must be expected before Fixer_abscisse, which shows it and returns after the answer.
  kelm_test::Attendre_boite_message(IDOK, "Beam length = 0");
  f->Fixer_abscisse(0.3);
  f->Fermer();
}

TEST_F(Section_poutre, Poutre_de_longueur_nulle_et_abscisses_aux_bouts) {
  Definir(1, P::parametree, 5, {100, 200});
  TFenetre_section_droite* f = principale->Ouvrir_fenetre_section(7);
  // No beam is shown in this window; its length is given by hand, which is enough to try the
  // limits.
  f->Longueur_poutre = 2;
  f->Fixer_abscisse(0);
  // The abscissa is held between 5e-7 and the length less 5e-7, so it never falls exactly on an
  // end; a value inside, such as 1, is taken as it is.
  EXPECT_EQ(f->Abscisse, 5e-7);
  f->Fixer_abscisse(2 - 1e-7);
  EXPECT_EQ(f->Abscisse, 2 - 5e-7);
  f->Fixer_abscisse(1);
  EXPECT_EQ(f->Abscisse, 1);
  f->Longueur_poutre = 0;
  kelm_test::Attendre_boite_message(IDOK, Cp1252("Longueur de la poutre = 0"));
  f->Fixer_abscisse(0.3);
  // With no length there is no range to hold the abscissa in: the value asked for is dropped and
  // 1e-8 is put in its place.
  EXPECT_EQ(f->Abscisse, 1e-8);
  f->Fermer();
}

TEST_F(Section_poutre, Fenetre_de_coupe_trace_et_liste) {
  Definir(1, P::parametree, 5, {100, 200});
  TFenetre_section_droite* f = Ouvrir({0, 1e3, 0, 0, 0, 0});
  auto* c = new TFenetre_coupe(f);
  f->Coupe = c;
  ASSERT_TRUE(application.Creer_fenetre(c));
  auto coupe = std::make_unique<TCoupe>();
  coupe->x1 = 0.001, coupe->y1 = -0.06, coupe->x2 = 0.001, coupe->y2 = 0.06;
  bool plein = false;
  Construire_coupe_droite(*f->Maillage, *coupe, plein);
  // The cut window takes over the cut, and coupe is empty after this line.
  c->Recevoir_coupe(std::move(coupe));
  c->Tracer(560);
  ASSERT_GT(c->Courbe->Nombre_points, 2);
  EXPECT_EQ(c->Courbe->Titre_courbe, Message_numero(960));
  const std::string nom = c->Ecrire_liste();
  ASSERT_FALSE(nom.empty());
  std::ifstream in(nom);
  std::string ligne;
  std::getline(in, ligne);
  EXPECT_EQ(ligne, "");
  std::getline(in, ligne);
  // rfind with position 0 finds a match at the start alone, so this tests how the heading begins
  // and leaves the stress unit after the bracket open.
  EXPECT_EQ(ligne.rfind(Message_numero(1833) + " [ mm ]  " + Message_numero(960) + " [", 0), 0u) << ligne;
  std::getline(in, ligne);
  double precedente = -1e30;
  std::int32_t n = 0;
  while (std::getline(in, ligne)) {
    // The abscissa occupies the first ten columns. Rows must come in rising order, equal abscissas
    // being allowed.
    const double x = std::stod(ligne.substr(0, 10));
    EXPECT_GE(x, precedente);
    precedente = x;
    ++n;
  }
  EXPECT_EQ(n, c->Courbe->Nombre_points);
  c->Fermer();
  // Closing the cut window clears the pointer the section window holds to it, so that window does
  // not reach a closed one later.
  EXPECT_EQ(f->Coupe, nullptr);
  f->Fermer();
}

TEST_F(Section_poutre, Parametres_de_maillage_et_abscisse_par_dialogue) {
  Definir(1, P::parametree, 5, {100, 200});
  TFenetre_section_droite* f = Ouvrir({0, 0, 5e3, 0, 0, 0});
  // TRI3, 600 elements, level 2, quality 0.6: the mesh is emptied.
  kelm_test::Attendre_dialogue(Message_numero(75), {kelm_test::Cocher(100, 0), kelm_test::Mettre_texte(200, "600"),
                                                    kelm_test::Mettre_texte(300, "2"),
                                                    kelm_test::Mettre_texte(400, "0.6"), kelm_test::Appuyer(IDOK)});
  f->Dialogue_maillage();
  EXPECT_EQ(f->Parametres->type_element, 10);
  EXPECT_EQ(f->Parametres->nombre_elements, 600);
  EXPECT_EQ(f->Parametres->lissage, 2);
  EXPECT_DOUBLE_EQ(f->Parametres->limite_jacobien, 0.6);
  EXPECT_EQ(f->Maillage->elements->nombre, 0);
  char t[16] = {};
  GetWindowTextA(f->Edit_maillage->handle, t, sizeof t);
  EXPECT_STREQ(t, "600");
  // The abscissa typed in metres: the forces are read there.
  kelm_test::Attendre_dialogue(Message_numero(215), {kelm_test::Mettre_texte(100, "1.5"), kelm_test::Appuyer(IDOK)});
  f->Dialogue_abscisse();
  EXPECT_DOUBLE_EQ(f->Abscisse, 1.5);
  // My = -(2 - 1.5) x 5000 = -2500. Unlike the slider, this form computes the section at once, so
  // the mesh is filled again below, with the element type chosen in the first form.
  EXPECT_NEAR(f->Efforts.MFY, -(2 - 1.5) * 5e3, 1e-6);
  EXPECT_GT(f->Maillage->elements->nombre, 0);
  EXPECT_EQ(f->Maillage->elements->Element(1)->type_element, 10);
  f->Fermer();
}

TEST_F(Section_droite, Calcul_ne_laisse_aucun_objet) {
  Definir(1, P::parametree, 102, {200, 100, 5.6, 8.5, 12});
  TQualite_logiciel compteur;
  TQualite_logiciel* avant = Qualite_logiciel;
  Qualite_logiciel = &compteur;
  // Tracing starts after the section is defined, so the count covers what Calculer creates, its
  // window and mesh included.
  compteur.Activer_trace();
  Calculer(1);
  std::string restes;
  for (std::int32_t i = 0; i < compteur.nombre_traces; ++i) restes += compteur.table_trace[i]->Nom_classe() + " ";
  // The class names of the remaining objects go into the failure message. This is an EXPECT, so a
  // failure still reaches the lines that put the counter back.
  EXPECT_EQ(compteur.nombre_vivants, 0) << restes;
  // compteur is a local object, so the global pointer must be restored before the function ends.
  Qualite_logiciel = avant;
  compteur.trace_active = false;
  compteur.nombre_vivants = 0;
}
