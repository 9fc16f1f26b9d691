// The results layer of the frame main window on a simply supported beam
// under a uniform load, computed by the program's own commands: the result
// sets listed and read back, damaged or older files refused with the view
// kept, the deformed shape's extremes, the diagrams, the beam window's
// values, the inspection listings, the modal report, the menu states and
// the 3-D viewing box.

#include "frame/app/analyse_ossature.h"
#include "frame/app/dessin_ossature.h"
#include "frame/app/diagrammes_ossature.h"
#include "frame/app/execution_calcul.h"
#include "frame/app/fenetre_portique.h"
#include "frame/app/fenetre_poutre.h"
#include "frame/app/lecture_resultats.h"
#include "frame/app/stations_poutre.h"

#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/types_calcul.h"
#include "frame/engine/charges.h"
#include "frame/engine/calcul_ossature.h"
#include "frame/engine/charges_sur_poutres.h"
#include "frame/engine/forces_elementaires.h"
#include "frame/engine/liaisons_ossature.h"
#include "model/ossature/deplacements.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/ossature/poutres.h"
#include "model/ossature/sections_poutres.h"
#include "model/structure/reactions.h"
#include "model/structure/structure.h"
#include "model/tests/fichiers_modele.h"
#include "shell/barre_outils_kelm.h"
#include "shell/repere.h"
#include "test/dossier_temporaire.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <regex>
#include <sstream>

namespace {

using namespace kelm_test;
namespace fs = std::filesystem;

const fs::path donnees = fs::path(KELM_SOURCE_DIR) / "frame" / "app" / "tests" / "data";

// Span 4 m, EI = 2.1e11 x 1e-6, q = 1000 N/m, rho A = 78.5 kg/m.
constexpr double L = 4, EI = 2.1e5, q = 1000, rhoA = 78.5;

double Relatif(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

class Resultats_ossature : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    if (HasFatalFailure()) return;
    installation.dossier_travail = dossier.chemin() + "/";
    fs::copy_file(donnees / (Modele() + ".por"), dossier / (Modele() + ".por"));
    fenetre = new TFenetre_portique;
    ASSERT_TRUE(application.Creer_fenetre(fenetre));
    fenetre->Lire_fichier_por(Base());
  }
  void TearDown() override {
    if (fenetre) fenetre->Liberer();
    Catalogue_reponses_et_application::TearDown();
  }
  virtual std::string Modele() const { return "appuis"; }
  std::string Base() const { return dossier / Modele(); }
  // The static run as the user starts it: checked, saved under its name.
  void Calcul_statique() {
    Attendre_fichier_enregistrer(Base() + ".por");
    fenetre->Calcul_statique();
    ASSERT_TRUE(fs::exists(Base() + ".o1"));
  }
  void Calcul_modal() {
    Attendre_dialogue(Message_numero(827), {Appuyer(IDOK)});
    fenetre->Analyse_modale();
    ASSERT_TRUE(fs::exists(Base() + ".od"));
  }
  bool Grise(std::int32_t commande) const {
    return (GetMenuState(fenetre->Menu->handle, commande, MF_BYCOMMAND) & MF_GRAYED) != 0;
  }
  // Another model of the test data read in the window, then its static run:
  // its base name.
  std::string Calcul_statique_de(const std::string& modele) {
    if (modele != Modele()) {
      fs::copy_file(donnees / (modele + ".por"), dossier / (modele + ".por"));
      fenetre->Lire_fichier_por(dossier / modele);
    }
    const std::string base = dossier / modele;
    Attendre_fichier_enregistrer(base + ".por");
    fenetre->Calcul_statique();
    EXPECT_TRUE(fs::exists(base + ".o1")) << modele;
    return base;
  }
  double Fleche() const {
    double t[3], r[3];
    fenetre->Ossature->Deplacements->Noeud(2, t, r);
    return r[2];
  }

  Dossier_temporaire dossier{"kelm_resultats_ossature"};
  TFenetre_portique* fenetre = nullptr;
};

}  // namespace

TEST_F(Resultats_ossature, Calculs_listes_lus_et_etats_du_menu) {
  EXPECT_FALSE(fenetre->Resultats_presents());
  Calcul_statique();
  // The modal run keeps the static results when its settings are left.
  Calcul_modal();
  EXPECT_TRUE(fs::exists(Base() + ".o1"));
  EXPECT_FALSE(fenetre->Est_modifie());
  fenetre->Actualiser_commandes();
  EXPECT_TRUE(fenetre->Resultats_presents());
  EXPECT_FALSE(Grise(214));

  // Saved, unmodified and with its modes: the static run saves nothing
  // again, so the modes stay (no save dialog is answered here).
  fenetre->Calcul_statique();
  EXPECT_TRUE(fs::exists(Base() + ".od"));
  EXPECT_TRUE(fs::exists(Base() + ".o1"));

  fenetre->Ossature->Chercher_resultats(Base(), fenetre->Ossature->Modes_propres->Nombre);
  ASSERT_EQ(fenetre->Ossature->Resultats->nombre, 4);
  EXPECT_EQ(fenetre->Ossature->Resultats->Resultat(1)->Nature, 1);
  EXPECT_EQ(fenetre->Ossature->Resultats->Resultat(4)->Nature, 3);

  fenetre->Choisir_etude(*fenetre->Ossature->Resultats->Resultat(1));
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_ossature::resultats_statiques);
  EXPECT_EQ(fenetre->Nature_resultats, TFenetre_portique::resultats_statiques);
  EXPECT_EQ(fenetre->Dessin->Mode, 22);
  EXPECT_FALSE(Grise(131));
  // Reactions qL/2; the support rotation qL^3/24EI.
  const TReactions& r = *fenetre->Ossature->Reactions;
  ASSERT_EQ(r.nombre, 2);
  EXPECT_LT(Relatif(r.Reaction(1)->Valeurs[1], q * L / 2), 1e-9);
  EXPECT_LT(Relatif(Fleche(), q * L * L * L / (24 * EI)), 1e-6);

  fenetre->Retour_modele();
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_ossature::edition);
  EXPECT_EQ(fenetre->Dessin->Mode, 65);

  // Hidden, the drawing shows the mode without its animation, which waits
  // for a click.
  ShowWindow(fenetre->handle, SW_HIDE);
  fenetre->Choisir_etude(*fenetre->Ossature->Resultats->Resultat(3));
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_ossature::resultats_modaux);
  EXPECT_EQ(fenetre->Etude_visible, 2);
  const double f2 = std::pow(2 * std::numbers::pi / L, 2) * std::sqrt(EI / rhoA) / (2 * std::numbers::pi);
  EXPECT_LT(Relatif(fenetre->Ossature->Frequence, f2), 1e-3);
}

TEST_F(Resultats_ossature, Calcul_en_cours_retenu_et_second_calcul_refuse) {
  Calcul_statique();
  const auto date = fs::last_write_time(Base() + ".o1");
  TCalcul_ossature* vu = nullptr;
  bool second = true;
  const bool ok = Executer_calcul(*fenetre, [&](TCalcul_ossature& c) {
    vu = fenetre->Calcul;
    EXPECT_EQ(vu, &c);
    // Each start meanwhile is refused with a warning, before any save or run.
    for (int k = 0; k < 3; ++k) Attendre_boite_message(IDOK, Message_numero(5840));
    fenetre->Calcul_statique();
    fenetre->Analyse_modale();
    second = Executer_calcul(*fenetre, [](TCalcul_ossature& d) { d.Calcul_statique(); });
    EXPECT_EQ(Reponses_en_attente(), 0u);
    c.Calcul_statique();
  });
  EXPECT_TRUE(ok);
  EXPECT_NE(vu, nullptr);
  EXPECT_FALSE(second);
  EXPECT_EQ(fenetre->Calcul, nullptr);
  EXPECT_TRUE(fs::exists(Base() + ".o1"));
  EXPECT_GE(fs::last_write_time(Base() + ".o1"), date);
  // Forgotten, the next run goes.
  EXPECT_TRUE(Executer_calcul(*fenetre, [](TCalcul_ossature& c) { c.Calcul_statique(); }));
}

TEST_F(Resultats_ossature, Fichiers_endommages_ou_anciens_laissent_la_vue) {
  Calcul_statique();
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  const double avant = Fleche();
  const std::string texte = Lire_octets(Base() + ".o1");

  // An older model's file: message 252, nothing read.
  Ecrire_octets(Base() + ".o1", std::regex_replace(texte, std::regex("\\$heure\n[^\n]*\n"), "$heure\n00/00/00\n"));
  Attendre_boite_message(IDOK, Message_numero(252));
  EXPECT_FALSE(fenetre->Lire_resultats_statiques(1));
  EXPECT_EQ(Fleche(), avant);

  // A file cut inside its element block: message 271 with its name.
  const std::size_t e = texte.find("$elements\n");
  ASSERT_NE(e, std::string::npos);
  Ecrire_octets(Base() + ".o1", texte.substr(0, e + 10) + " 1.0 2.0\n");
  Attendre_boite_message(IDOK, Message_numero(271) + " : appuis.o1");
  EXPECT_FALSE(fenetre->Lire_resultats_statiques(1));
  EXPECT_EQ(Fleche(), avant);
  // The loads by beam of the view are those of the file read last.
  TCharges_sur_poutres charges;
  charges.Ouvrir_courant();
  EXPECT_EQ(charges.nombre, 1);

  // Without its calculation block, the information item is greyed.
  Ecrire_octets(Base() + ".o1", std::regex_replace(texte, std::regex("\\$calculs\n[^$]*////\n"), ""));
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  EXPECT_TRUE(Grise(131));
}

// Damaged in its displacements, or holding nothing of a results file: one
// box naming the file, the view kept.
TEST_F(Resultats_ossature, Fichier_abime_ou_vide_nomme_dans_la_boite) {
  Calcul_statique();
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  const double avant = Fleche();
  const std::string texte = Lire_octets(Base() + ".o1");
  const std::size_t n = texte.find("$noeuds\n");
  ASSERT_NE(n, std::string::npos);
  const std::string noeuds = texte.substr(0, n + 8);
  const std::string reste = texte.substr(texte.find("\n", n + 8) + 1);
  const struct {
    const char* nom;
    std::string contenu;
  } cas[] = {
      {"coupe dans les noeuds", noeuds + " 0.0 0.0"},
      {"NUL", noeuds + " 0.0 0.0 0" + std::string(1, '\0') + "1 0 0 0 0\n" + reste},
      {"NaN", noeuds + " 0.0 0.0 nan 0 0 0 0\n" + reste},
      {"vide", ""},
      {"binaire", std::string("\x7f"
                              "ELF\x02\x01\0\0\xff\xfe\n\x01\x02",
                              13)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Ecrire_octets(Base() + ".o1", c.contenu);
    const std::size_t vus = Dialogues_vus().size();
    Attendre_boite_message(IDOK, Message_numero(271) + " : appuis.o1");
    EXPECT_FALSE(fenetre->Lire_resultats_statiques(1));
    EXPECT_EQ(Dialogues_vus().size(), vus + 1);
    EXPECT_EQ(Fleche(), avant);
  }
}

TEST_F(Resultats_ossature, Fichier_des_modes_lu_par_bloc) {
  Calcul_statique();
  Calcul_modal();
  std::string texte = Lire_octets(Base() + ".od");
  // Mode 3's block damaged: modes 1 and 2 still read, mode 3 refused.
  const std::size_t m3 = texte.find("$mode\n3\n");
  ASSERT_NE(m3, std::string::npos);
  const std::size_t n3 = texte.find("noeuds\n", m3);
  texte = texte.substr(0, n3 + 7) + "  1 x\n" + texte.substr(texte.find("\n", n3 + 7) + 1);
  Ecrire_octets(Base() + ".od", texte);
  ASSERT_TRUE(fenetre->Lire_resultats_modaux(2, false));
  const double f2 = fenetre->Ossature->Frequence;
  const double attendue = std::pow(2 * std::numbers::pi / L, 2) * std::sqrt(EI / rhoA) / (2 * std::numbers::pi);
  EXPECT_LT(Relatif(f2, attendue), 1e-3);
  Attendre_boite_message(IDOK, Message_numero(271) + " : appuis.od");
  EXPECT_FALSE(fenetre->Lire_resultats_modaux(3, false));
  EXPECT_EQ(fenetre->Ossature->Frequence, f2);
  EXPECT_FALSE(fenetre->Lire_resultats_modaux(9, false));
}

TEST_F(Resultats_ossature, Rapport_modal_et_ses_frequences) {
  Calcul_statique();
  Calcul_modal();
  const std::string nom = dossier / "modal.txt";
  ASSERT_TRUE(fenetre->Ecrire_rapport_modal(nom));
  const std::string rapport = Lire_octets(nom);
  const std::regex frequence("Fréquence = ([0-9.]+) Hz");
  std::vector<double> f;
  for (auto i = std::sregex_iterator(rapport.begin(), rapport.end(), frequence); i != std::sregex_iterator(); ++i)
    f.push_back(std::stod((*i)[1]));
  ASSERT_EQ(f.size(), 3u);
  for (int n = 1; n <= 3; ++n) {
    const double attendue = std::pow(n * std::numbers::pi / L, 2) * std::sqrt(EI / rhoA) / (2 * std::numbers::pi);
    EXPECT_LT(Relatif(f[static_cast<std::size_t>(n - 1)], attendue), 1e-3) << n;
  }
  EXPECT_NE(rapport.find("Mode propre 3"), std::string::npos);
  // Plane-frame nodes carry their rotation: six columns each.
  const std::regex noeud("\n  2  ( +[-0-9.E+]+){6}\n");
  EXPECT_TRUE(std::regex_search(rapport, noeud)) << rapport;
  // The bending modes do not move along the beam: dx is round-off beside
  // dy and reads 0, unsigned.
  std::istringstream in(rapport.substr(rapport.find("Mode propre 1")));
  std::size_t lignes = 0;
  for (std::string l; std::getline(in, l) && l.rfind("Mode propre 2") == std::string::npos;) {
    std::istringstream mots(l);
    int n;
    std::string dx;
    if (!(mots >> n >> dx) || dx.find('E') == std::string::npos) continue;
    EXPECT_EQ(dx, "0.0000E+00") << l;
    ++lignes;
  }
  EXPECT_GE(lignes, 2u) << rapport;
}

TEST_F(Resultats_ossature, Deformee_et_diagrammes_aux_valeurs_de_la_main) {
  Calcul_statique();
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  fenetre->Calculer_deformee(1);
  // Mid-span deflection 5qL^4/384EI, the largest along y.
  const TDeformee& d = *fenetre->Ossature->Deformee;
  EXPECT_LT(Relatif(std::fabs(d.Fleches_maximales[1]), 5 * q * L * L * L * L / (384 * EI)), 1e-6);
  EXPECT_EQ(d.Poutres_des_maxima[1], 1);
  EXPECT_NEAR(d.Abscisses_des_maxima[1], L / 2, 1e-9);
  EXPECT_GT(d.nombre, 2);

  TDiagramme m;
  ASSERT_TRUE(Calculer_diagramme(*fenetre->Ossature, 70, 0, m));
  EXPECT_LT(Relatif(m.max_w, q * L * L / 8), 1e-9);
  EXPECT_NEAR(m.abscisse_max, L / 2, 1e-9);
  TDiagramme t;
  ASSERT_TRUE(Calculer_diagramme(*fenetre->Ossature, 72, 0, t));
  EXPECT_LT(Relatif(t.max_v, q * L / 2), 1e-9);
  // No normal force: nothing drawn.
  TDiagramme n;
  EXPECT_FALSE(Calculer_diagramme(*fenetre->Ossature, 71, 0, n));
}

TEST_F(Resultats_ossature, Deplacements_nuls_dessinent_le_modele) {
  Calcul_statique();
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  // The same file with every displacement and end force zero.
  std::string texte = Lire_octets(Base() + ".o1");
  texte = std::regex_replace(texte, std::regex("-?[0-9]\\.[0-9]{9}E[-+][0-9]{2}"), " 0.000000000E+00");
  Ecrire_octets(Base() + ".o1", std::regex_replace(texte, std::regex("\\$travee\n1\n[^\n]*\n"), "$travee\n0\n"));
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  fenetre->Calculer_deformee(1);
  const TDeformee& d = *fenetre->Ossature->Deformee;
  ASSERT_GT(d.nombre, 0);
  for (std::int32_t i = 1; i <= d.nombre; ++i) {
    EXPECT_NEAR(d.Vecteur(i)->Y1, 0, 1e-12);
    EXPECT_NEAR(d.Vecteur(i)->Y2, 0, 1e-12);
  }
}

TEST(Intervalles_ossature, Parts_de_longueur) {
  struct Cas {
    double longueur, totale;
    std::int32_t deformee, diagramme;
  };
  // npoints 100 both: a beam of 0.5 in 100 gets the least, a whole length the most.
  const Cas cas[] = {{0.5, 100, 1, 2}, {100, 100, 90, 60}, {50, 100, 50, 50}, {10, 100, 10, 10}};
  for (const Cas& c : cas) {
    EXPECT_EQ(Intervalles_deformee(c.longueur, c.totale / 100), c.deformee) << c.longueur;
    EXPECT_EQ(Intervalles_diagramme(c.longueur, c.totale, 100), c.diagramme) << c.longueur;
  }
}

TEST_F(Resultats_ossature, Stations_au_dela_de_la_table_de_l_element) {
  Calcul_statique();
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  TResultats_poutre r;
  ASSERT_TRUE(r.Charger(1));
  // 80 point loads on the beam: every station kept, two a load point.
  for (int k = 1; k <= 80; ++k) {
    const double f[3] = {0, -10, 0};
    r.charges->Ajouter(TCharge::Create_en_travee(charge_force_travee, f, k * L / 81, 1));
  }
  const auto s = r.Stations(60);
  ASSERT_EQ(s.size(), 61u + 160u);
  for (std::size_t i = 0; i + 1 < s.size(); ++i) EXPECT_LT(s[i][0], s[i + 1][0]);
  double P[6];
  r.Efforts_en(s[100][0], P);
  EXPECT_NEAR(s[100][6], P[5], 1e-9);
  std::vector<double> a, b;
  // The section has no outline: no stresses, yet nothing overruns.
  EXPECT_FALSE(Contraintes_stations(r, s, 1, true, a, b));
  EXPECT_EQ(a.size(), s.size());
}

TEST_F(Resultats_ossature, Fenetre_de_poutre_valeurs_et_grisage) {
  Calcul_statique();
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  TValeurs_poutre v(1);
  v.Calculer(559);
  double a, b;
  struct Cas {
    double x, moment;
  };
  for (const Cas& c : {Cas{0, 0}, Cas{L / 2, q * L * L / 8}, Cas{L, 0}}) {
    ASSERT_TRUE(v.Valeur_en(c.x, a, b)) << c.x;
    EXPECT_NEAR(std::fabs(a), c.moment, 1e-6 * q * L * L) << c.x;
  }
  v.Calculer(555);
  ASSERT_TRUE(v.Valeur_en(0, a, b));
  EXPECT_LT(Relatif(std::fabs(a), q * L / 2), 1e-6);
  ASSERT_TRUE(v.Valeur_en(L, a, b));
  EXPECT_LT(Relatif(std::fabs(a), q * L / 2), 1e-6);

  using G = std::vector<std::int32_t>;
  EXPECT_EQ(TFenetre_poutre::Items_grises(TOssature::plancher, true), (G{368, 369, 554, 556, 558, 566, 560}));
  EXPECT_EQ(TFenetre_poutre::Items_grises(TOssature::portique_plan, false), (G{370, 556, 557, 558, 567, 560}));
  EXPECT_EQ(TFenetre_poutre::Items_grises(TOssature::portique_spatial, true), G{});
}

TEST_F(Resultats_ossature, Inspection_d_un_noeud_et_d_une_poutre) {
  Calcul_statique();
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  TAnalyse_ossature& a = *fenetre->Dessin_ossature->Analyse;
  auto texte = [](const std::vector<TCase_analyse>& c, std::int32_t ligne) {
    std::string t;
    for (const TCase_analyse& k : c)
      if (k.ligne == ligne) t += k.texte + "|";
    return t;
  };
  a.Noeud_designe = 1;
  a.Element_designe = 0;
  auto c = a.Listage(22);
  EXPECT_EQ(texte(c, 5), "Rx =  0.0     Ry = 2000.0  ( N )|");
  c = a.Listage(8);
  ASSERT_EQ(c.size(), 1u);
  c = a.Listage(10);
  EXPECT_EQ(texte(c, 1), "x = 0.000 m|");
  a.Noeud_designe = 2;
  EXPECT_EQ(texte(a.Listage(22), 5), "Rx =  0.0     Ry = 2000.0  ( N )|");
  EXPECT_EQ(texte(a.Listage(22), 3), "rotz = 0.01270  ( rad )|");
  c = a.Listage(12);
  EXPECT_EQ(texte(c, 1), Message_numero(891) + "|");
  a.Noeud_designe = 0;
  a.Element_designe = 1;
  c = a.Listage(22);
  EXPECT_EQ(texte(c, 2), Message_numero(761) + "|N|TY|MfZ|");
  EXPECT_NE(texte(c, 3).find("2000.0"), std::string::npos) << texte(c, 3);
  EXPECT_NE(texte(c, 5).find("MfZ max ="), std::string::npos);
  c = a.Listage(12);
  EXPECT_EQ(texte(c, 1), Message_numero(853) + " - " + Message_numero(79) + "|");
  c = a.Listage(14);
  EXPECT_EQ(texte(c, 1), Message_numero(891) + "|");
  EXPECT_TRUE(a.Listage(31).empty());
  a.Element_designe = 5;
  EXPECT_TRUE(a.Listage(22).empty());

  std::int32_t colonnes, lignes;
  TAnalyse_ossature::Taille(22, TMenu_ossature::resultats_modaux, 7, true, colonnes, lignes);
  EXPECT_EQ(colonnes, 0);
  TAnalyse_ossature::Taille(22, TMenu_ossature::resultats_statiques, 8, false, colonnes, lignes);
  EXPECT_EQ(colonnes, 70);
  TAnalyse_ossature::Taille(8, TMenu_ossature::edition, 7, false, colonnes, lignes);
  EXPECT_EQ(colonnes, 0);
}

// The listing gives every value in the units it names: the beam's local-axis
// angle and the section's principal angle, both stored in radians, in
// degrees; a rotational spring, stored in N.m/rad, in the user's moment and
// angle units (5e6 N.m/rad = 5e6 x pi/180 / 1000 = 87.27 kN.m/degree); a
// section varying along the beam at its start, middle and end.
TEST_F(Resultats_ossature, Inspection_donne_angles_et_raideurs_dans_les_unites_nommees) {
  TUnites unites{"ossatures"};
  unites.Fixer_force(3);
  unites.Fixer_angle(2);
  TUnites* avant = Unites;
  Unites = &unites;
  TOssature& o = *fenetre->Ossature;
  TPoutre& p = *o.Poutres->Poutre(1);
  p.Axe_local[0] = 0, p.Axe_local[1] = 0, p.Axe_local[2] = -1;
  o.Sections->Section(p.Section)->Definir_propriete_constante(14, std::numbers::pi / 6);
  fenetre->Liaisons->Ajouter(new TLiaison_ossature(1, 26, 5e6));
  TAnalyse_ossature& a = *fenetre->Dessin_ossature->Analyse;
  a.Noeud_designe = 0;
  a.Element_designe = 1;
  std::string angles, raideur;
  for (const TCase_analyse& k : a.Listage(10))
    if (k.ligne == 3) angles = k.texte;
  a.Noeud_designe = 1;
  a.Element_designe = 0;
  for (const TCase_analyse& k : a.Listage(8))
    if (k.texte.find("K=") != std::string::npos) raideur = k.texte;
  // A section varying along the beam, its area linear from 100 to 300 cm2:
  // given at the start, the middle and the end.
  TSection_poutre& section = *o.Sections->Section(p.Section);
  section.Definir_type(TSection_poutre::variable);
  section.Definir_propriete(1, {0.01, 0.015, 0.02, 0.025, 0.03});
  a.Noeud_designe = 0;
  a.Element_designe = 1;
  std::string aires;
  for (const TCase_analyse& k : a.Listage(10))
    if (k.ligne == 6) aires = k.texte;
  Unites = avant;
  EXPECT_EQ(aires, Message_numero(1075) + " = 100.000 , 200.000 , 300.000 cm2");
  EXPECT_EQ(angles, "Phi = 180.000 ,  alpha = 30.000" + Cp1252(" degrés"));
  EXPECT_NE(raideur.find(", K= 87.27 " + unites.Nom_moment() + "/" + unites.Nom_angle()), std::string::npos) << raideur;
}

// A mode's cross-section turns with the beam's twist: the largest rotation,
// scaled by kr = 30 degrees / that rotation, turns it by 30 degrees about the
// beam, whichever way it twists and whatever the section's principal angle.
TEST_F(Resultats_ossature, Section_d_un_mode_tournee_de_l_echelle_angulaire) {
  const TPoutre& p = *fenetre->Ossature->Poutres->Poutre(1);
  const double trente = std::numbers::pi / 6;
  struct Cas {
    double torsion, alpha;
  };
  for (const Cas c : {Cas{0.01, 0}, Cas{-0.02, 0}, Cas{0.005, 0.4}}) {
    double R0[9], R[9];
    Repere_section_deformee(p, 0, 0, c.alpha, R0);
    Repere_section_deformee(p, trente / std::fabs(c.torsion), c.torsion, c.alpha, R);
    const double yy = R[3] * R0[3] + R[4] * R0[4] + R[5] * R0[5];
    const double yz = R[3] * R0[6] + R[4] * R0[7] + R[5] * R0[8];
    EXPECT_NEAR(yy, std::cos(trente), 1e-12) << c.torsion;
    EXPECT_NEAR(yz, std::copysign(std::sin(trente), c.torsion), 1e-12) << c.torsion;
  }
}

TEST_F(Resultats_ossature, Inspection_ouverte_assez_large_pour_chaque_texte) {
  Calcul_statique();
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  TDessin_ossature& d = *fenetre->Dessin_ossature;
  TAnalyse_ossature& a = *d.Analyse;
  d.Mode = 22;
  InvalidateRect(d.handle, nullptr, TRUE);
  UpdateWindow(d.handle);
  const TOssature& o = *fenetre->Ossature;
  // A right click on the middle of beam 1, then on its first node.
  const TPoutre& p = *o.Poutres->Poutre(1);
  double u1, v1, u2, v2;
  p.Points_ecran(d, u1, v1, u2, v2);
  for (const double t : {0.5, 0.0}) {
    std::int32_t px = 0, py = 0;
    d.Vers_ecran(u1 + t * (u2 - u1), v1 + t * (v2 - v1), px, py);
    TMessage_fenetre m{WM_RBUTTONDOWN, 0, static_cast<LPARAM>(MAKELPARAM(px, py)), 0};
    d.Clic(m);
    ASSERT_EQ(a.Element_designe > 0, t > 0) << t;
    RECT r{};
    GetClientRect(a.handle, &r);
    // Each text, measured in the window's font, ends inside the window.
    HDC dc = GetDC(a.handle);
    for (const TCase_analyse& k : a.Listage(22)) {
      SIZE taille{};
      GetTextExtentPoint32A(dc, k.texte.c_str(), static_cast<int>(k.texte.size()), &taille);
      const LONG fin = (k.colonne - 1) * Largeur_caractere() + (k.droite ? 0 : taille.cx);
      EXPECT_LE(fin, r.right) << k.texte;
    }
    ReleaseDC(a.handle, dc);
  }
  // The end forces' heading gives their units.
  a.Noeud_designe = 0;
  a.Element_designe = 1;
  const auto c = a.Listage(22);
  ASSERT_FALSE(c.empty());
  EXPECT_NE(c[0].texte.find("[ N , N.m ]"), std::string::npos) << c[0].texte;
}

namespace {

// The same span loaded over [0, a] only: its largest moment R1^2 / 2q lies
// where the shear vanishes, x0 = R1 / q, R1 = q a (L - a/2) / L, between the
// stations of every diagram.
class Charge_partielle : public Resultats_ossature {
 protected:
  std::string Modele() const override { return "partielle"; }
};

}  // namespace

// The diagram's caption, the beam window's legend and the element-forces
// store (the report's and the inspection window's MfZ max) give one figure.
TEST_F(Charge_partielle, Moment_maximal_le_meme_partout) {
  const double a = 1.5, R1 = q * a * (L - a / 2) / L, x0 = R1 / q, M = R1 * R1 / (2 * q);
  Calcul_statique();
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  TDiagramme d;
  ASSERT_TRUE(Calculer_diagramme(*fenetre->Ossature, 70, 0, d));
  EXPECT_NEAR(d.max_w, M, 1e-6 * M);
  EXPECT_NEAR(d.abscisse_max, x0, 1e-6);
  TValeurs_poutre v(1);
  v.Calculer(559);
  double plus_grand = 0;
  for (const double m : v.v) plus_grand = std::max(plus_grand, std::fabs(m));
  EXPECT_NEAR(plus_grand, M, 1e-6 * M);
  double R[18] = {};
  TForces_elementaires store;
  store.Ouvrir_courant();
  store.Lire(1, R);
  EXPECT_NEAR(R[17], M, 1e-6 * M);
  EXPECT_NEAR(R[14], R1, 1e-6 * R1);
}

namespace {

// The same span in a space frame under two partial loads: 1 kN/m downwards
// over [0, 1.5] bending it about its local z, 2 kN/m sideways over [0, 2.5]
// about its local y.
class Charges_partielles_spatiales : public Resultats_ossature {
 protected:
  std::string Modele() const override { return "partielle_spatiale"; }
};

}  // namespace

// Each moment diagram of the beam window passes through the point where its
// shear vanishes, x0 = R1 / q with R1 = q a (L - a/2) / L, at its extreme
// R1^2 / 2q, besides the 70 intervals of the beam; no other point is added.
TEST_F(Charges_partielles_spatiales, Diagrammes_des_moments_par_le_zero_de_l_effort_tranchant) {
  Calcul_statique();
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  const struct {
    std::int32_t grandeur;
    double q, a;
  } cas[] = {{559, 1000, 1.5}, {558, 2000, 2.5}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.grandeur);
    const double R1 = c.q * c.a * (L - c.a / 2) / L, x0 = R1 / c.q, M = R1 * R1 / (2 * c.q);
    TValeurs_poutre v(1);
    v.Calculer(c.grandeur);
    // 71 stations, two about each load's end inside the beam, and x0.
    ASSERT_EQ(v.x.size(), 71u + 2 + 2 + 1);
    const auto i = static_cast<std::size_t>(
        std::max_element(v.v.begin(), v.v.end(), [](double a, double b) { return std::fabs(a) < std::fabs(b); }) -
        v.v.begin());
    EXPECT_NEAR(v.x[i], x0, 1e-9);
    EXPECT_NEAR(std::fabs(v.v[i]), M, 1e-6 * M);
    EXPECT_TRUE(std::is_sorted(v.x.begin(), v.x.end()));
  }
}

namespace {

// The same beam on a roller whose rolling plane rises at 30 degrees: node 2
// has a frame whose x axis is the plane's normal, blocked.
class Appui_incline : public Resultats_ossature {
 protected:
  std::string Modele() const override { return "incline"; }
};

}  // namespace

TEST_F(Appui_incline, Fichier_dans_le_repere_du_noeud_et_lecteurs_en_global) {
  const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
  Calcul_statique();
  // Moments about node 1: the reaction R along the normal gives R c L = q L^2 / 2.
  const double R = q * L / (2 * c);
  std::string texte = Lire_octets(Base() + ".o1");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(texte, m, std::regex("\\$noeuds\n[^\n]*\n([^\n]*)\n")));
  double fichier[6];
  std::istringstream noeud_2(m[1].str());
  for (double& x : fichier) noeud_2 >> x;
  EXPECT_EQ(fichier[0], 0);
  ASSERT_TRUE(std::regex_search(texte, m, std::regex("\\$reactions\n2\n[^\n]*\n2 ([^\n]*)\n")));
  double reaction[2];
  std::istringstream reaction_2(m[1].str());
  reaction_2 >> reaction[0] >> reaction[1];
  EXPECT_LT(Relatif(reaction[0], R), 1e-4);
  EXPECT_EQ(reaction[1], 0);

  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  const TOssature& o = *fenetre->Ossature;
  double t[3], r[3];
  o.Deplacements->Noeud(2, t, r);
  EXPECT_NEAR(t[0], c * fichier[1], 1e-12);
  EXPECT_NEAR(t[1], s * fichier[1], 1e-12);
  // The frame's z axis is global -z.
  EXPECT_NEAR(r[2], -fichier[5], 1e-12);
  const TReaction& g = *o.Reactions->Reaction(o.Reactions->Indice_noeud(2));
  EXPECT_LT(Relatif(g.Valeurs[0], -R * s), 1e-4);
  EXPECT_LT(Relatif(g.Valeurs[1], R * c), 1e-4);
  EXPECT_NEAR(o.Reactions->Somme_reactions[0], 0, 1e-2);
  EXPECT_LT(Relatif(o.Reactions->Somme_reactions[1], q * L), 1e-4);

  // The deformed shape ends on the rolling plane through node 2.
  fenetre->Calculer_deformee(1);
  const TDeformee& d = *o.Deformee;
  ASSERT_GT(d.nombre, 0);
  const TVecteur_deformee& fin = *d.Vecteur(d.nombre);
  double u2, v2;
  fenetre->Dessin->Repere->Projeter(L, 0, 0, u2, v2);
  // Only the beam's shortening moves it: small, but not nothing.
  const double du = fin.X2 - u2, dv = fin.Y2 - v2;
  EXPECT_GT(std::hypot(du, dv), 1e-9 * L);
  EXPECT_NEAR(-s * du + c * dv, 0, 1e-9 * std::hypot(du, dv));

  TAnalyse_ossature& a = *fenetre->Dessin_ossature->Analyse;
  a.Noeud_designe = 2;
  a.Element_designe = 0;
  std::string reactions;
  for (const TCase_analyse& k : a.Listage(22))
    if (k.ligne == 5) reactions += k.texte;
  EXPECT_EQ(reactions, "Rx =  -1154.7     Ry = 2000.0  ( N )");
}

TEST_F(Appui_incline, Mode_lu_en_global_sur_le_plan_de_roulement) {
  const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
  Calcul_statique();
  Calcul_modal();
  std::smatch m;
  const std::string texte = Lire_octets(Base() + ".od");
  ASSERT_TRUE(std::regex_search(texte, m, std::regex("noeuds\\n[^\\n]*\\n  2 ([^\\n]*)\\n")));
  double fichier[6];
  std::istringstream noeud_2(m[1].str());
  for (double& x : fichier) noeud_2 >> x;
  EXPECT_EQ(fichier[0], 0);
  ASSERT_TRUE(fenetre->Lire_resultats_modaux(1, false));
  double t[3], r[3];
  fenetre->Ossature->Deplacements_maillage->Noeud(2, t, r);
  ASSERT_GT(std::hypot(t[0], t[1]), 0);
  EXPECT_NEAR(t[0], c * fichier[1], 1e-9 * std::fabs(fichier[1]));
  EXPECT_NEAR(t[1], s * fichier[1], 1e-9 * std::fabs(fichier[1]));
  EXPECT_NEAR(r[2], -fichier[5], 1e-9 * std::fabs(fichier[5]));
}

namespace {

// A pinned column of 3 m under an end load of 1000 N.
class Flambement_ossature : public Resultats_ossature {
 protected:
  std::string Modele() const override { return "colonne"; }
};

}  // namespace

TEST_F(Flambement_ossature, Calcul_menu_et_mode_de_la_colonne) {
  Calcul_statique();
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  // A modified model computes nothing: its file would not be the model's.
  fenetre->Document_modifie();
  fenetre->Calcul_flambement();
  EXPECT_FALSE(fs::exists(Base() + ".f1"));
  fenetre->Marquer_enregistre();
  Attendre_dialogue(Message_numero(1539), {Mettre_texte(400, "0.00001"), Appuyer(IDOK)});
  fenetre->Calcul_flambement();
  ASSERT_TRUE(fs::exists(Base() + ".f1"));
  EXPECT_FALSE(fenetre->Est_modifie());
  EXPECT_EQ(fenetre->Nombre_modes_flambement(1), 1);
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_ossature::resultats_statiques);
  EXPECT_NE(GetMenuState(fenetre->Menu->handle, 583, MF_BYCOMMAND), static_cast<UINT>(-1));
  TMessage_fenetre m{WM_COMMAND, 583, 0, 0};
  fenetre->Executer_commande(m);
  EXPECT_EQ(fenetre->Dessin->Mode, 37);
  EXPECT_EQ(fenetre->Mode_flambement_visible, 1);
  const double euler = std::numbers::pi * std::numbers::pi * EI / (3.0 * 3.0);
  EXPECT_LT(Relatif(fenetre->Ossature->Frequence * 1000, euler), 1e-3);
}

namespace {

// The same span with a solid rectangle 0.4 m wide and 0.2 m deep in bending.
class Section_rectangle : public Resultats_ossature {
 protected:
  std::string Modele() const override { return "rectangle"; }
};

}  // namespace

TEST_F(Section_rectangle, Contraintes_des_fibres_extremes) {
  Calcul_statique();
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  // sigma = M / (b h^2 / 6) at mid-span, M = qL^2/8.
  const double sigma = q * L * L / 8 / (0.4 * 0.2 * 0.2 / 6);
  TValeurs_poutre v(1);
  v.Calculer(560);
  ASSERT_EQ(v.w.size(), v.x.size());
  double a, b;
  ASSERT_TRUE(v.Valeur_en(L / 2, a, b));
  EXPECT_LT(Relatif(std::fabs(a), sigma), 1e-6);
  EXPECT_LT(Relatif(std::fabs(b), sigma), 1e-6);
  EXPECT_LT(a * b, 0);
  TDiagramme d;
  ASSERT_TRUE(Calculer_diagramme(*fenetre->Ossature, 54, 0, d));
  EXPECT_LT(Relatif(d.max_v, sigma), 1e-6);
  EXPECT_NEAR(d.abscisse_max, L / 2, 1e-9);
  // Only the first section is in use: the filter keeps the beam.
  ASSERT_TRUE(Calculer_diagramme(*fenetre->Ossature, 54, 1, d));
  EXPECT_FALSE(Calculer_diagramme(*fenetre->Ossature, 54, 2, d));
}

// The normal stress (560) and the cross-section view (625) need an outline:
// the supports' beam has none, the rectangle one. The menu and the results
// palette agree.
TEST_F(Resultats_ossature, Contraintes_grisees_sans_contour_de_section) {
  struct Cas {
    std::string modele;
    bool actives;
  } cas[] = {{"appuis", false}, {"rectangle", true}};
  for (const Cas& c : cas) {
    const std::string base = Calcul_statique_de(c.modele);
    ASSERT_TRUE(fs::exists(base + ".o1")) << c.modele;
    TBarre_outils_kelm* barre = fenetre->Outils_resultats->Barre;
    ASSERT_TRUE(barre && barre->handle);
    auto verifier = [&](const char* par) {
      ASSERT_EQ(fenetre->Etat_menu(), TMenu_ossature::resultats_statiques) << par;
      for (const std::int32_t commande : {560, 625}) {
        EXPECT_EQ(Grise(commande), !c.actives) << c.modele << " " << commande << " " << par;
        EXPECT_EQ(SendMessageA(barre->handle, TB_ISBUTTONENABLED, static_cast<WPARAM>(commande), 0) != 0, c.actives)
            << c.modele << " " << commande << " " << par;
      }
      // The forces stay whatever the sections.
      EXPECT_FALSE(Grise(554)) << par;
    };
    // The results read back and the palette shown by its command (127), then
    // the study chosen in the list.
    ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
    TMessage_fenetre palette{WM_COMMAND, 127, 0, 0};
    fenetre->Executer_commande(palette);
    verifier("127");
    fenetre->Ossature->Chercher_resultats(base, 0);
    ASSERT_GE(fenetre->Ossature->Resultats->nombre, 1);
    fenetre->Choisir_etude(*fenetre->Ossature->Resultats->Resultat(1));
    verifier("etude");
  }
}

// Choosing the section on view (576) needs two section numbers in use; the
// equivalent stress (367) a circle or a tube given by its dimensions. The
// supports' beam has one typed-in section, the tube one tube, the two spans
// two rectangles.
TEST_F(Resultats_ossature, Choix_de_section_et_contrainte_equivalente_selon_les_sections) {
  struct Cas {
    std::string modele;
    bool choix_section, contrainte_equivalente;
  } cas[] = {{"appuis", false, false}, {"tube", false, true}, {"deux_sections", true, false}};
  for (const Cas& c : cas) {
    ASSERT_TRUE(fs::exists(Calcul_statique_de(c.modele) + ".o1")) << c.modele;
    ASSERT_TRUE(fenetre->Lire_resultats_statiques(1)) << c.modele;
    ASSERT_EQ(fenetre->Etat_menu(), TMenu_ossature::resultats_statiques) << c.modele;
    EXPECT_EQ(Grise(576), !c.choix_section) << c.modele;
    EXPECT_EQ(Grise(367), !c.contrainte_equivalente) << c.modele;
    // The forces stay whatever the sections.
    EXPECT_FALSE(Grise(554)) << c.modele;
    fenetre->Retour_modele();
  }
}

TEST_F(Section_rectangle, Mode_propre_recalcule_le_logo_le_plus_grand) {
  Calcul_statique();
  Calcul_modal();
  fenetre->Ossature->Chercher_resultats(Base(), fenetre->Ossature->Modes_propres->Nombre);
  ShowWindow(fenetre->handle, SW_HIDE);
  fenetre->Choisir_etude(*fenetre->Ossature->Resultats->Resultat(3));
  ASSERT_EQ(fenetre->Nature_resultats, 3);
  TOssature& o = *fenetre->Ossature;
  // The 200 x 400 mm rectangle: its largest extent.
  const double attendu = 0.4;
  // A value left by a model whose sections have since changed, for the
  // mode shape (22) and the buckling mode (37) alike.
  for (const std::int32_t mode : {22, 37}) {
    o.Poutres->Dimension_reference = 1000;
    fenetre->Dessin->Mode = mode;
    HDC dc = GetDC(fenetre->Dessin->handle);
    fenetre->Dessin->Peindre(dc);
    ReleaseDC(fenetre->Dessin->handle, dc);
    EXPECT_NEAR(o.Poutres->Dimension_reference, attendu, 1e-12) << mode;
  }
}

TEST_F(Resultats_ossature, Parametres_de_calcul_dans_le_fichier_ini) {
  TParametres_calcul parametres;
  TParametres_calcul* precedents = Parametres_calcul;
  Parametres_calcul = &parametres;
  Attendre_dialogue(Message_numero(571), {Mettre_texte(100, "5000"), Mettre_texte(200, "9.81"), Appuyer(IDOK)});
  fenetre->Parametres_calcul();
  EXPECT_EQ(parametres.bloc_matrice, 5000);
  EXPECT_DOUBLE_EQ(parametres.acceleration_pesanteur, 9.81);
  // A block size out of its bounds is refused by the form.
  Attendre_dialogue(Message_numero(571), {Mettre_texte(100, "12"), Appuyer(IDOK), Appuyer(IDCANCEL)});
  Attendre_boite_message(IDOK);
  fenetre->Parametres_calcul();
  EXPECT_EQ(parametres.bloc_matrice, 5000);
  Parametres_calcul = precedents;
}

namespace {

// A portal frame 4 m wide and 3 m high with a viewing box around its left
// column: the right column falls outside it.
class Vue_3d_portique : public Resultats_ossature {
 protected:
  // The pens the drawing is checked by, as the program makes them.
  void SetUp() override {
    static TOutils_graphiques outils;
    static const bool crees = outils.Creer_outils();
    ASSERT_TRUE(crees);
    outils.facteur_ecran = 1;
    outils.facteur_aspect = 1;
    Outils_graphiques = &outils;
    Resultats_ossature::SetUp();
  }
  void TearDown() override {
    if (fenetre) fenetre->Liberer();
    fenetre = nullptr;
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Outils_graphiques = nullptr;
    Resultats_ossature::TearDown();
  }
  std::string Modele() const override { return "portique"; }
  // The box's dialog answered with the flag and the three ranges in the
  // length unit.
  void Limites(bool active, const std::vector<std::string>& bornes) {
    std::vector<Action_dialogue> actions{Cocher(100, active ? 1 : 0)};
    for (std::size_t k = 0; k < bornes.size(); ++k)
      actions.push_back(Mettre_texte(static_cast<int>(301 + 100 * (k / 2) + k % 2), bornes[k]));
    actions.push_back(Appuyer(IDOK));
    Attendre_dialogue(Message_numero(376), actions);
    ASSERT_TRUE(kelm_plateforme::pilote::Commande(fenetre->handle, 179));
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    EXPECT_EQ(Reponses_en_attente(), 0u);
  }
  // Pixels of the beam's pen colour around the middle of beam i.
  int Points_de_poutre(std::int32_t i, COLORREF couleur) {
    double x, y, z, u, v;
    const TPoutre& p = *fenetre->Ossature->Poutres->Poutre(i);
    p.Point_a_abscisse(p.Longueur() / 2, x, y, z);
    fenetre->Dessin->Repere->Projeter(x, y, z, u, v);
    std::int32_t px, py;
    fenetre->Dessin->Vers_ecran(u, v, px, py);
    int n = 0;
    for (int dx = -4; dx <= 4; ++dx)
      for (int dy = -4; dy <= 4; ++dy)
        n += kelm_plateforme::pilote::Pixel(fenetre->Dessin->handle, px + dx, py + dy) == couleur;
    return n;
  }
};

}  // namespace

TEST_F(Vue_3d_portique, Boite_saisie_et_poutre_hors_boite_non_dessinee) {
  const double f = Unites ? Unites->Facteur_longueur() : 1.0;
  auto texte = [&](double metres) { return Format_reel_compact(12, 6, metres / f); };
  Limites(true, {texte(-1), texte(1), texte(-1), texte(5), texte(-1), texte(1)});
  const TFenetre_3d& b = *fenetre->Dessin->Fenetre_3d;
  EXPECT_TRUE(b.Active);
  const double attendu[6] = {-1, -1, -1, 1, 5, 1};
  const double lu[6] = {b.Min_x, b.Min_y, b.Min_z, b.Max_x, b.Max_y, b.Max_z};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(lu[k], attendu[k], 1e-9) << k;
  // The left column inside, the beam crossing the box's side, the right
  // column and its nodes outside.
  const TOssature& o = *fenetre->Ossature;
  EXPECT_TRUE(o.Poutres->Poutre(1)->visible);
  EXPECT_TRUE(o.Poutres->Poutre(2)->visible);
  EXPECT_FALSE(o.Poutres->Poutre(3)->visible);
  EXPECT_TRUE(o.Noeuds->Noeud(2)->visible);
  EXPECT_FALSE(o.Noeuds->Noeud(3)->visible);

  ShowWindow(fenetre->handle, SW_SHOW);
  fenetre->Choisir_mode(7);
  fenetre->Dessin->Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  const COLORREF trait = Couleur(15);
  EXPECT_GT(Points_de_poutre(1, trait), 0);
  EXPECT_EQ(Points_de_poutre(3, trait), 0);

  // The box let go: everything is drawn again; a flat box is not kept active.
  Limites(false, {});
  EXPECT_FALSE(b.Active);
  EXPECT_TRUE(o.Poutres->Poutre(3)->visible);
  EXPECT_GT(Points_de_poutre(3, trait), 0);
  Limites(true, {texte(2), texte(2), texte(-1), texte(5), texte(-1), texte(1)});
  EXPECT_FALSE(b.Active);
  EXPECT_TRUE(o.Poutres->Poutre(3)->visible);
}

TEST_F(Vue_3d_portique, Resultats_statiques_deformee_recalculee) {
  Calcul_statique();
  fenetre->Ossature->Chercher_resultats(Base(), fenetre->Ossature->Modes_propres->Nombre);
  ASSERT_GE(fenetre->Ossature->Resultats->nombre, 1);
  fenetre->Choisir_etude(*fenetre->Ossature->Resultats->Resultat(1));
  ASSERT_EQ(fenetre->Etat_menu(), TMenu_ossature::resultats_statiques);
  TDeformee& d = *fenetre->Ossature->Deformee;
  ASSERT_GT(d.nombre, 0);
  d.Vider();
  Limites(true, {"-1", "5", "-1", "5", "-1", "1"});
  EXPECT_GT(d.nombre, 0);
  EXPECT_EQ(d.Etude, fenetre->Etude_visible);
}
