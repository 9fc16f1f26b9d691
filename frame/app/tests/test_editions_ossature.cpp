// The frame reports against reviewed golden texts: the data report of a
// plane frame, a space frame and a plane grid in both languages and two
// unit sets, the parts chosen in its dialog, the weight and centre of
// gravity; the results report of a study and of a combination computed by
// the program, with the reaction sums against the applied loads; the end
// forces of every study by section; and the cases where nothing is written.

#include "frame/app/editions_ossature.h"
#include "frame/app/fenetre_portique.h"

#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"
#include "frame/app/dessin_ossature.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/structure/reactions.h"
#include "model/structure/structure.h"
#include "kernel/pages_de_codes.h"
#include "test/dossier_temporaire.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"
#include "test/script.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace kelm_test;
namespace fs = std::filesystem;

const fs::path donnees = fs::path(KELM_SOURCE_DIR) / "frame" / "app" / "tests" / "data" / "editions";

std::string Lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The report without its data-file and date lines, which name the run.
std::string Sans_fichier_ni_date(const std::string& texte) {
  std::istringstream in(texte);
  std::string ligne, r;
  while (std::getline(in, ligne)) {
    if (ligne.rfind("Fichier de donn", 0) == 0 || ligne.rfind("Data file:", 0) == 0 || ligne.rfind("Date :", 0) == 0 ||
        ligne.rfind("Date:", 0) == 0)
      continue;
    r += ligne + "\n";
  }
  return r;
}

class Editions_ossature : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    if (HasFatalFailure()) return;
    installation.dossier_donnees = dossier.chemin() + "/";
    installation.dossier_travail = dossier.chemin() + "/";
    enregistrement = dossier / "appels.txt";
    std::ofstream(dossier / "kelmdat.ini") << "[config]\nedit=" << KELM_BIN_DIR << "/enregistreur_arguments\n";
    setenv("KELM_ENREGISTREMENT", enregistrement.c_str(), 1);
    unites_precedentes = Unites;
    Unites = &unites;
    parametres_precedents = Parametres_calcul;
    Parametres_calcul = &parametres;
  }
  void TearDown() override {
    Fermer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Parametres_calcul = parametres_precedents;
    Unites = unites_precedentes;
    unsetenv("KELM_ENREGISTREMENT");
    Catalogue_reponses_et_application::TearDown();
  }

  // The model of the data folder in the program's window.
  void Ouvrir(const std::string& nom) {
    fs::copy_file(donnees / (nom + ".por"), dossier / (nom + ".por"));
    base = dossier / nom;
    fenetre = new TFenetre_portique;
    ASSERT_TRUE(application.Creer_fenetre(fenetre));
    fenetre->Montrer(SW_SHOWNORMAL);
    fenetre->Lire_fichier_por(base);
    ASSERT_GT(fenetre->Ossature->Noeuds->nombre, 0);
  }
  void Fermer() {
    if (!fenetre) return;
    fenetre->Marquer_enregistre();
    fenetre->Liberer();
    fenetre = nullptr;
  }
  void Commande(int c) {
    ASSERT_TRUE(kelm_plateforme::pilote::Commande(fenetre->handle, c));
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  // Metres, newtons, radians; or centimetres, kilonewtons, degrees.
  void Unites_si() { unites.code_longueur = 1, unites.code_force = 1, unites.code_angle = 1; }
  void Unites_cm_kN_degres() { unites.code_longueur = 2, unites.code_force = 3, unites.code_angle = 2; }

  // The report's dialog answered: boxes left checked but those unchecked,
  // the language choice at its position.
  void Reponses(std::int32_t titre, std::int32_t position_langue, bool anglais,
                std::vector<std::int32_t> decoches = {}) {
    std::vector<Action_dialogue> actions;
    for (std::int32_t k : decoches) actions.push_back(Cocher(100 * k, 0));
    if (anglais) actions.push_back(Cocher(100 * position_langue + 2));
    actions.push_back(Appuyer(IDOK));
    Attendre_dialogue(Message_numero(titre), actions);
  }
  // The report the editor was started on; empty when none was.
  std::string Rapport() {
    const bool appel = kelm_plateforme::pilote::Pomper_jusqu_a([&] {
      const std::string r = Lire(enregistrement);
      return !r.empty() && r.back() == '\n' && r.find("]\n") != std::string::npos;
    });
    if (!appel) return std::string();
    const std::string r = Lire(enregistrement);
    EXPECT_EQ(r, "appel\n[" + Fichier_temp_txt() + "]\n");
    fs::remove(enregistrement);
    const std::string texte = Lire(Fichier_temp_txt());
    fs::remove(Fichier_temp_txt());
    // Written for an editor in UTF-8; read here as the program's texts are.
    EXPECT_TRUE(Est_utf8_valide(texte));
    return Cp1252(texte);
  }
  void Sans_rapport() {
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    EXPECT_FALSE(fs::exists(enregistrement));
    // The report file is made before its library is loaded: it may stay, empty.
    EXPECT_TRUE(!fs::exists(Fichier_temp_txt()) || fs::file_size(Fichier_temp_txt()) == 0);
  }
  // Compared with its golden text; KELM_GOLDENS=ecrire writes it instead.
  void Comparer(const std::string& rapport, const std::string& golden) {
    ASSERT_FALSE(rapport.empty()) << golden;
    EXPECT_EQ(rapport.find('\t'), std::string::npos);
    EXPECT_EQ(rapport.find('\r'), std::string::npos);
    const std::string texte = Sans_fichier_ni_date(rapport);
    const char* mode = std::getenv("KELM_GOLDENS");
    if (mode && std::string(mode) == "ecrire") {
      std::ofstream(donnees / golden, std::ios::binary) << kelm_plateforme::Utf8_de_cp1252(texte);
      return;
    }
    EXPECT_EQ(texte, Cp1252(Lire(donnees / golden))) << golden;
  }
  // The static run as the user starts it, saved under its own name.
  void Calculer() {
    Attendre_fichier_enregistrer(base + ".por");
    fenetre->Calcul_statique();
    ASSERT_TRUE(fs::exists(base + ".o1"));
  }
  void Voir_etude(std::int32_t k) {
    ASSERT_TRUE(fenetre->Lire_resultats_statiques(k));
    EXPECT_EQ(fenetre->Etude_visible, k);
  }
  // The line of the report that begins so; empty when none does.
  static std::string Ligne_commencant(const std::string& texte, const std::string& debut) {
    std::istringstream in(texte);
    std::string ligne;
    while (std::getline(in, ligne))
      if (ligne.rfind(debut, 0) == 0) return ligne;
    return std::string();
  }

  Dossier_temporaire dossier{"kelm_editions_ossature"};
  fs::path enregistrement;
  std::string base;
  TFenetre_portique* fenetre = nullptr;
  TUnites unites{"ossatures"};
  TUnites* unites_precedentes = nullptr;
  TParametres_calcul parametres;
  TParametres_calcul* parametres_precedents = nullptr;
};

}  // namespace

TEST_F(Editions_ossature, Donnees_des_trois_genres_dans_les_deux_langues) {
  struct Cas {
    const char* modele;
    bool cm_kN;
    bool anglais;
    const char* golden;
  } cas[] = {
      {"donnees_plan", false, false, "donnees_plan_fr.txt"},
      {"donnees_plan", false, true, "donnees_plan_en.txt"},
      {"donnees_spatial", true, false, "donnees_spatial_fr.txt"},
      {"donnees_spatial", true, true, "donnees_spatial_en.txt"},
      {"donnees_plancher", false, false, "donnees_plancher_fr.txt"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.golden);
    if (c.cm_kN) Unites_cm_kN_degres();
    else Unites_si();
    Ouvrir(c.modele);
    // Release code 12 cannot come from a file: set as the modelling sets it.
    if (std::string(c.modele) == "donnees_plan") {
      fenetre->Ossature->Poutres->Poutre(13)->Liaison = 12;
      fenetre->Ossature->Sans_cisaillement = true;
    }
    Reponses(71, 9, c.anglais);
    Commande(147);
    Comparer(Rapport(), c.golden);
    Fermer();
    fs::remove(base + ".por");
  }
}

TEST_F(Editions_ossature, Poids_et_centre_de_gravite_seuls_quand_les_poutres_seules_sont_cochees) {
  Unites_si();
  Ouvrir("resultats_plan");
  Reponses(71, 9, false, {1, 2, 4, 5, 6, 7, 8});
  Commande(147);
  const std::string r = Rapport();
  // Beams of 3 m and 4 m, A = 0.01 m2, 7850 kg/m3, g = 10: 7850 x 0.07 x 10;
  // the centre of (0, 1.5) weighted 3 and (2, 3) weighted 4.
  EXPECT_EQ(Ligne_commencant(r, Message_numero(8100)), Message_numero(8100) + "5495.000 N ( g = 10.00 m/s2 )");
  EXPECT_EQ(Ligne_commencant(r, Message_numero(1472)), Message_numero(1472) + " = 1.143   2.357   0.000   m");
  // The other parts are absent: no heading, no nodes, no sections.
  EXPECT_EQ(r.find(Message_numero(662)), std::string::npos);
  EXPECT_EQ(r.find(Message_numero(1626)), std::string::npos);
  EXPECT_EQ(Ligne_commencant(r, "| "), "| " + Message_numero(778) + "  [  m , rad ] |");
}

TEST_F(Editions_ossature, Rien_d_ecrit_sans_case_cochee_sur_annulation_ou_sans_catalogue) {
  Unites_si();
  Ouvrir("resultats_plan");
  Reponses(71, 9, false, {1, 2, 3, 4, 5, 6, 7, 8});
  Commande(147);
  Sans_rapport();

  Attendre_dialogue(Message_numero(71), {Appuyer(IDCANCEL)});
  Commande(147);
  Sans_rapport();

  // The report library of the program is not in the program folder.
  installation.dossier_programme = dossier.chemin() + "/vide/";
  Reponses(71, 9, false);
  const std::string modele = Message_numero(239);
  Attendre_boite_message(IDOK, modele.substr(0, modele.find("%s")) + dossier.chemin() + "/vide/");
  Commande(147);
  Sans_rapport();
}

TEST_F(Editions_ossature, Rapports_de_resultats_annules_ou_sans_case_cochee) {
  Unites_si();
  Ouvrir("resultats_plan");
  Calculer();
  Voir_etude(1);
  Reponses(72, 5, false, {1, 2, 3, 4});
  Commande(563);
  Sans_rapport();
  Attendre_dialogue(Message_numero(72), {Appuyer(IDCANCEL)});
  Commande(563);
  Sans_rapport();
  Attendre_dialogue(Message_numero(1133), {Appuyer(IDCANCEL)});
  Commande(564);
  Sans_rapport();
  EXPECT_FALSE(fs::exists(Nom_fichier_temporaire(1)));
}

TEST_F(Editions_ossature, Resultats_d_un_cas_et_d_une_combinaison_du_portique_plan) {
  Unites_si();
  Ouvrir("resultats_plan");
  Calculer();
  struct Cas {
    std::int32_t etude;
    bool anglais;
    const char* golden;
    double rx, ry;
  } cas[] = {
      // The horizontal 1000 N at node 2; the 2000 N/m over 4 m; 1.5 and 1.35 of them.
      {1, false, "resultats_plan_1_fr.txt", -1000, 0},
      {3, true, "resultats_plan_3_en.txt", -1500, 10800},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.golden);
    Voir_etude(c.etude);
    Reponses(72, 5, c.anglais);
    Commande(563);
    const std::string r = Rapport();
    Comparer(r, c.golden);
    EXPECT_EQ(Ligne_commencant(r, "  Rx = "), "  Rx = " + Format_reel(11, 1, c.rx) + " N");
    EXPECT_EQ(Ligne_commencant(r, "  Ry = "), "  Ry = " + Format_reel(11, 1, c.ry) + " N");
    // The sums the calculation wrote: loads and reactions, in equilibrium.
    EXPECT_LT(std::fabs(fenetre->Ossature->Reactions->Somme[0]), 1e-6);
    EXPECT_LT(std::fabs(fenetre->Ossature->Reactions->Somme[1]), 1e-6);
  }
  // The command 147 in the results state writes the same report.
  Reponses(72, 5, true);
  Commande(147);
  Comparer(Rapport(), "resultats_plan_3_en.txt");
}

// The combination's moments in N.mm reach -3450700.0, as wide as their
// column: in every unit set each value of the tables stays a word of its
// own (beam, node, N, TY, MfZ and dL; node, N, TY, MfZ; TYmax, MfZmax).
TEST_F(Editions_ossature, Colonnes_separees_dans_toutes_les_unites) {
  Unites_si();
  Ouvrir("resultats_plan");
  Calculer();
  Voir_etude(3);
  auto mots = [](const std::string& l) {
    std::istringstream in(l);
    std::size_t n = 0;
    for (std::string m; in >> m;) ++n;
    return n;
  };
  for (std::int32_t longueur = 1; longueur <= 4; ++longueur)
    for (std::int32_t force = 1; force <= 3; ++force) {
      SCOPED_TRACE(std::to_string(longueur) + " " + std::to_string(force));
      unites.code_longueur = static_cast<std::uint8_t>(longueur);
      unites.code_force = static_cast<std::uint8_t>(force);
      Reponses(72, 5, false);
      Commande(563);
      const std::string r = Rapport();
      const std::string tete = "MfZmax\n\n";
      ASSERT_NE(r.find(tete), std::string::npos) << r;
      std::istringstream in(r.substr(r.find(tete) + tete.size()));
      std::vector<std::string> lignes;
      for (std::string l; std::getline(in, l) && !l.empty();) lignes.push_back(l);
      ASSERT_EQ(lignes.size(), 6u) << r;
      const std::size_t attendus[3] = {6, 4, 2};
      for (std::size_t i = 0; i < lignes.size(); ++i) EXPECT_EQ(mots(lignes[i]), attendus[i % 3]) << lignes[i];
    }
}

// A node at x = -12 m fills the coordinates' 10 columns in mm ("-12000.000")
// and its 12.4 m beam the length's in µm: in every unit set each coordinate
// and each length of the data report stays a word of its own, read back as
// the model's value.
TEST_F(Editions_ossature, Colonnes_des_donnees_separees_dans_toutes_les_unites) {
  Unites_si();
  Ouvrir("donnees_spatial");
  TNoeud_ossature& n1 = *fenetre->Ossature->Noeuds->Noeud(1);
  n1.x = -12;
  n1.y = -10.5;
  const TNoeuds_ossature& noeuds = *fenetre->Ossature->Noeuds;
  const TPoutres& poutres = *fenetre->Ossature->Poutres;
  auto mots = [](const std::string& l) {
    std::istringstream in(l);
    std::vector<std::string> m;
    for (std::string w; in >> w;) m.push_back(w);
    return m;
  };
  // The lines of the table under its heading line and the blank after it.
  auto table = [](const std::string& r, const std::string& tete) {
    std::vector<std::string> lignes;
    const std::size_t debut = r.find("\n" + tete);
    if (debut == std::string::npos) return lignes;
    std::istringstream in(r.substr(debut + 1));
    std::string l;
    std::getline(in, l);
    std::getline(in, l);
    while (std::getline(in, l) && !l.empty()) lignes.push_back(l);
    return lignes;
  };
  for (std::int32_t longueur = 1; longueur <= 4; ++longueur)
    for (std::int32_t force = 1; force <= 3; ++force) {
      SCOPED_TRACE(std::to_string(longueur) + " " + std::to_string(force));
      unites.code_longueur = static_cast<std::uint8_t>(longueur);
      unites.code_force = static_cast<std::uint8_t>(force);
      const double f = unites.Facteur_longueur();
      Reponses(71, 9, false, {1, 4, 5, 6, 7, 8});
      Commande(147);
      const std::string r = Rapport();
      auto proche = [&](const std::string& mot, double attendu) {
        EXPECT_NEAR(std::stod(mot), attendu / f, 1e-3 + 1e-9 * std::fabs(attendu / f)) << mot;
      };
      const std::vector<std::string> lignes_noeuds = table(r, Couper(Message_numero(761), 15));
      ASSERT_EQ(lignes_noeuds.size(), 3u) << r;
      std::int32_t i = 0;
      for (const std::string& l : lignes_noeuds) {
        const std::vector<std::string> m = mots(l);
        ASSERT_EQ(m.size() % 4, 0u) << l;
        for (std::size_t k = 0; k < m.size(); k += 4) {
          const TNoeud_ossature& n = *noeuds.Noeud(++i);
          EXPECT_EQ(m[k], std::to_string(i)) << l;
          proche(m[k + 1], n.x);
          proche(m[k + 2], n.y);
          proche(m[k + 3], n.z);
        }
      }
      EXPECT_EQ(i, noeuds.nombre);
      const std::vector<std::string> lignes_poutres = table(r, Message_numero(972));
      ASSERT_EQ(lignes_poutres.size(), 4u) << r;
      for (std::int32_t b = 1; b <= 4; ++b) {
        const std::vector<std::string> m = mots(lignes_poutres[static_cast<std::size_t>(b - 1)]);
        ASSERT_GE(m.size(), 7u);
        EXPECT_EQ(m[5], std::to_string(poutres.Poutre(b)->Materiau));
        proche(m[6], poutres.Poutre(b)->Longueur());
      }
    }
}

TEST_F(Editions_ossature, Resultats_d_une_console_de_plancher_contre_les_valeurs_a_la_main) {
  Unites_si();
  Ouvrir("resultats_plancher");
  fenetre->Ossature->Sans_cisaillement = true;
  Calculer();
  Voir_etude(1);
  Reponses(72, 5, false);
  Commande(563);
  const std::string r = Rapport();
  Comparer(r, "resultats_plancher_fr.txt");
  // P L^3 / 3 EI with P = 1000 N, L = 4 m, EI = 2.1e6 N.m2, as a size.
  const std::string fleche = Format_reel_compact(11, -1, 1000.0 * 64 / (3 * 2.1e6));
  EXPECT_EQ(
      Ligne_commencant(r, Substituer(Message_numero(8150), "z")),
      notation::Avec_blanc(Substituer(Message_numero(8150), "z")) + fleche + " m [ " + Message_numero(761) + " 2 ]");
  // Along the beam, the same at its tip.
  EXPECT_EQ(Ligne_commencant(r, Message_numero(8152)), notation::Avec_blanc(Message_numero(8152)) + fleche + " m [ " +
                                                           Message_numero(777) +
                                                           " 1 - X = " + Format_reel_compact(10, 3, 4.0) + " m ]");
  // The shear P all along, the moment P L at the clamp and 0 at the tip.
  EXPECT_NE(r.find("\n   1   1     -1000.0       0.0   -4000.0\n       2     -1000.0       0.0       0.0\n"
                   "              1000.0              4000.0\n"),
            std::string::npos);
  EXPECT_EQ(Ligne_commencant(r, "  Rz = "), "  Rz = " + Format_reel(11, 1, 1000) + " N");
}

TEST_F(Editions_ossature, Efforts_de_toutes_les_etudes_par_section) {
  Unites_cm_kN_degres();
  Ouvrir("resultats_spatial");
  Calculer();
  ASSERT_TRUE(fs::exists(base + ".o0"));
  Voir_etude(1);
  Reponses(72, 5, false);
  Commande(563);
  Comparer(Rapport(), "resultats_spatial_1_fr.txt");
  // In the other language the moments' line of a reaction is one blank less indented.
  Reponses(72, 5, true);
  Commande(563);
  const std::string anglais = Rapport();
  Comparer(anglais, "resultats_spatial_1_en.txt");
  EXPECT_NE(anglais.find("\n" + std::string(11, ' ') + "   Mx = "), std::string::npos);

  // Every section, studies 0 and 1.
  Attendre_dialogue(Message_numero(1133), {Appuyer(IDOK)});
  Commande(564);
  Comparer(Rapport(), "elements_spatial_fr.txt");
  EXPECT_FALSE(fs::exists(Nom_fichier_temporaire(1)));

  // One section, that of the beam picked in the drawing.
  TPoutre& poutre = *fenetre->Ossature->Poutres->Poutre(2);
  double x, y, z, u, v;
  poutre.Milieu(x, y, z);
  fenetre->Dessin->Repere->Projeter(x, y, z, u, v);
  std::int32_t px = 0, py = 0;
  fenetre->Dessin->Vers_ecran(u, v, px, py);
  const std::string p = std::to_string(px) + " " + std::to_string(py);
  const std::string clics = dossier.chemin() + "/clics.txt";
  std::ofstream(clics) << "cible kelm_vx_6.15_fenetre_dessin\ndeplacer " << p << "\nclic " << p << "\n";
  std::string erreur;
  ASSERT_TRUE(kelm_plateforme::script::Charger(clics, &erreur)) << erreur;
  Attendre_dialogue(Message_numero(1133), {Cocher(102), Cocher(200, 0), Appuyer(IDOK)});
  Commande(564);
  Comparer(Rapport(), "elements_spatial_section_2_en.txt");
}

TEST_F(Editions_ossature, Efforts_sans_etude_0_et_d_une_seule_section_sans_case) {
  Unites_si();
  Ouvrir("resultats_plan");
  // One section for both beams: the dialog has no box.
  fenetre->Ossature->Poutres->Poutre(2)->Section = 1;
  Calculer();
  ASSERT_FALSE(fs::exists(base + ".o0"));
  Voir_etude(1);
  Attendre_dialogue(Message_numero(1133), {Appuyer(IDOK)});
  Commande(564);
  Comparer(Rapport(), "elements_plan_fr.txt");

  // A study file cut before its element forces: nothing is written.
  const std::string texte = Lire(base + ".o2");
  std::ofstream(base + ".o2", std::ios::binary) << texte.substr(0, texte.find("$elements"));
  Attendre_dialogue(Message_numero(1133), {Appuyer(IDOK)});
  Attendre_boite_message(IDOK, Message_numero(271));
  Commande(564);
  Sans_rapport();
}

TEST_F(Editions_ossature, Sans_structure_la_commande_des_donnees_ne_fait_rien) {
  fenetre = new TFenetre_portique;
  ASSERT_TRUE(application.Creer_fenetre(fenetre));
  ASSERT_EQ(fenetre->Etat_menu(), TMenu_ossature::sans_structure);
  Commande(147);
  Sans_rapport();
  EXPECT_TRUE(Dialogues_vus().empty());
}
