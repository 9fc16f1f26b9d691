// The calculation window in a temporary installation: a small run shows its
// lines on the window and in the ".res" log, errors go to a box of the
// window, freeing it ends the log and erases the work files.

#include "maillage_test.h"
#include "modele_test.h"

#include "foundation/application.h"
#include "foundation/environnement.h"
#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "numerics/analyse_section.h"
#include "numerics/fenetre_calcul.h"

#include "test/dossier_temporaire.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A temporary home holding the installation's data folder, and a main window
// to own the calculation window.
class Fenetre_calcul : public ::testing::Test {
 protected:
  void SetUp() override {
    // Short, so that a path in a message box is not cut.
    ASSERT_FALSE(dossier.chemin().empty());
    racine = dossier.chemin();
    fs::create_directories(racine / "home");
    if (const char* h = std::getenv("HOME")) home_avant = h;
    setenv("HOME", (racine / "home").c_str(), 1);
    courant_avant = fs::current_path();
    lettre_avant = Lettre_programme;
    Lettre_programme = 'O';
    kelm_test::Reinitialiser_reponses();
    kelm_test::Signaler_echecs_par([](const std::string& m) { ADD_FAILURE() << m; });
    ASSERT_TRUE(Initialiser_environnement(4096000));
    donnees = Installation->dossier_donnees;
    Application_courante = &application;
    application.Initialiser_instance();
    ASSERT_NE(application.fenetre_principale, nullptr);
  }
  void TearDown() override {
    if (application.fenetre_principale) application.fenetre_principale->Liberer();
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    Application_courante = nullptr;
    Terminer_environnement();
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    kelm_test::Signaler_echecs_par(nullptr);
    kelm_test::Reinitialiser_reponses();
    Lettre_programme = lettre_avant;
    fs::current_path(courant_avant);
    if (!home_avant.empty()) setenv("HOME", home_avant.c_str(), 1);
  }

  TFenetre_calcul* Creer(const std::string& nom) {
    auto* f = new TFenetre_calcul(application.fenetre_principale, nom);
    EXPECT_TRUE(f->Creer_fenetre());
    return f;
  }
  // Names of the data folder that begin with the calculation's prefix.
  std::vector<std::string> Fichiers_de_travail() const {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(donnees))
      if (e.path().filename().string().rfind("$OC", 0) == 0) noms.push_back(e.path().filename().string());
    return noms;
  }

  kelm_test::Dossier_temporaire dossier{"kc"};
  fs::path racine, courant_avant;
  std::string home_avant, donnees;
  char lettre_avant = 'O';
  TApplication application;
};

// Whether text of the window's line (from 1) covers some pixel of columns
// premiere..derniere (from 1), against the colour of the window's top left;
// what lies outside the client area counts as blank.
bool Encre(HWND h, int ligne, int premiere, int derniere) {
  const int cw = Largeur_caractere(), ch = Hauteur_caractere();
  const COLORREF fond = kelm_plateforme::pilote::Pixel(h, 0, 0);
  for (int y = (ligne - 1) * ch + 1; y < ligne * ch + 1; ++y)
    for (int x = (premiere - 1) * cw; x < derniere * cw; ++x)
      if (const COLORREF p = kelm_plateforme::pilote::Pixel(h, x, y); p != fond && p != CLR_INVALID) return true;
  return false;
}

TEST_F(Fenetre_calcul, Petit_calcul_ecrit_ses_lignes_dans_la_fenetre_et_le_journal) {
  const std::string nom = donnees + "portique";
  TFenetre_calcul* f = Creer(nom);
  EXPECT_EQ(f->genre, 9);
  EXPECT_EQ(application.Fenetre_de_type(9), f);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(f->handle, GWL_STYLE)) & (WS_POPUP | WS_OVERLAPPEDWINDOW),
            static_cast<DWORD>(WS_POPUP | WS_OVERLAPPEDWINDOW));
  EXPECT_EQ(f->taille_bloc, Parametres_calcul->bloc_matrice);
  // Drawn before the start: gone with the start's repaint.
  f->Ecrire_ligne(1, "avant");
  ASSERT_TRUE(Encre(f->handle, 2, 1, 5));
  ASSERT_TRUE(f->Demarrer("o", true));
  EXPECT_FALSE(Encre(f->handle, 2, 1, 5));

  TModele_test modele = Poutre_chaine(2, 2.0, 1e3, 1e2, 1.0);
  TNumerotation_test num = Numeroter(modele, {1, 2, 3});
  Preparer_profil(*f, modele, num);
  TMatrice_globale* K = Assembler(*f, modele, num, 19, false);
  ASSERT_NE(K, nullptr);
  f->rigidite = K;
  ASSERT_TRUE(K->Factoriser());
  EXPECT_FALSE(f->erreur);
  EXPECT_FALSE(Fichiers_de_travail().empty());

  // The lines at their columns: the size title at 15 then three lines at
  // 14, the factorisation's line with its block number at 7, the pivot.
  const HWND h = f->handle;
  struct Ligne {
    int ligne, colonne;
  } lignes[] = {{3, 15}, {4, 14}, {5, 14}, {6, 14}, {8, 14}};
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.ligne);
    EXPECT_FALSE(Encre(h, l.ligne, 1, l.colonne - 1));
    EXPECT_TRUE(Encre(h, l.ligne, l.colonne, l.colonne + 5));
  }
  EXPECT_TRUE(Encre(h, 7, 7, 10));
  EXPECT_TRUE(Encre(h, 7, 14, 19));
  EXPECT_FALSE(Encre(h, 9, 1, 80));
  EXPECT_EQ(f->Ligne_courante(), 8);

  f->Liberer();
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(application.Fenetre_de_type(9), nullptr);
  EXPECT_TRUE(Fichiers_de_travail().empty());
  const std::string log = Lire(nom + ".res");
  const std::string titre = "| " + Cp1252("Calcul d'ossature") + " |";
  const std::string cadre = "+" + std::string(titre.size() - 2, '-') + "+";
  EXPECT_EQ(log.rfind("\n" + cadre + "\n" + titre + "\n" + cadre + "\n\n" + Cp1252("Fichier de données : ") + nom +
                          "\n\nDate : " + Date_texte() + "\nHeure : ",
                      0),
            0u)
      << log;
  EXPECT_NE(log.find("\n" + Message_numero(1266) + " : \n"), std::string::npos) << log;
  // The smallest pivot in the 23-character form with a 4-digit exponent.
  const std::string libelle = "\n" + Cp1252("Plus petit pivot : ");
  const std::size_t p = log.find(libelle);
  ASSERT_NE(p, std::string::npos) << log;
  const std::string pivot = log.substr(p + libelle.size(), log.find('\n', p + 1) - p - libelle.size());
  ASSERT_EQ(pivot.size(), 23u) << pivot;
  EXPECT_EQ(pivot.substr(17, 2), "E+") << pivot;
  const std::size_t pied = log.find("\n\n" + Cp1252("Fin du calcul") + "\n\n" + Cp1252("Durée du calcul : "));
  ASSERT_NE(pied, std::string::npos) << log;
  EXPECT_EQ(log.substr(log.size() - 4), "ms\n\n");
  EXPECT_TRUE(kelm_test::Dialogues_vus().empty());
}

TEST_F(Fenetre_calcul, Erreur_montre_une_boite_de_la_fenetre_et_leve_le_drapeau) {
  const std::string nom = donnees + "erreur";
  TFenetre_calcul* f = Creer(nom);
  ASSERT_TRUE(f->Demarrer("o", true));
  kelm_test::Attendre_boite_message(IDOK, "Pivot nul");
  f->Erreur("Pivot nul");
  EXPECT_TRUE(f->erreur);
  ASSERT_EQ(kelm_test::Dialogues_vus().size(), 1u);
  const kelm_test::Dialogue_vu& vu = kelm_test::Dialogues_vus()[0];
  EXPECT_EQ(vu.titre, "Erreur");
  EXPECT_EQ(vu.texte, "Pivot nul");
  // The window's own box, not the library's system-modal one.
  EXPECT_EQ(vu.style, static_cast<UINT>(MB_ICONHAND));
  EXPECT_EQ(vu.proprietaire, f->handle);
  // Only the next start clears the flag.
  ASSERT_TRUE(f->Demarrer("o", false));
  EXPECT_FALSE(f->erreur);
  f->Liberer();
  EXPECT_NE(Lire(nom + ".res").find("+--------+\n| Erreur |\n+--------+\n\nPivot nul\n"), std::string::npos);
}

// Notes, when its native window goes, what the log and the data folder held
// by then.
class Fenetre_calcul_temoin : public TFenetre_calcul {
 public:
  using TFenetre_calcul::TFenetre_calcul;
  void Destruction(TMessage_fenetre& m) override {
    journal_vu = Lire(nom_donnees + ".res");
    fichiers_vus = 0;
    for (const auto& e : fs::directory_iterator(fs::path(nom_donnees).parent_path()))
      if (e.path().filename().string().rfind("$OC", 0) == 0) ++fichiers_vus;
    TFenetre_calcul::Destruction(m);
  }
  static inline std::string journal_vu;
  static inline int fichiers_vus = -1;
};

TEST_F(Fenetre_calcul, Liberer_ou_detruire_finit_le_journal_et_efface_les_fichiers_de_travail) {
  struct Cas {
    const char* nom;
    bool par_liberer;
  } cas[] = {{"liberer", true}, {"delete", false}};
  const std::string pied = "\n\n" + Cp1252("Fin du calcul") + "\n\n";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string nom = donnees + c.nom;
    auto* f = new Fenetre_calcul_temoin(application.fenetre_principale, nom);
    ASSERT_TRUE(f->Creer_fenetre());
    ASSERT_TRUE(f->Demarrer("o", true));
    // A matrix file of this run and one left by an interrupted run; an
    // ordinary temporary file of the program stays.
    TModele_test modele = Poutre_chaine(1, 1.0, 1.0, 1.0, 1.0);
    TNumerotation_test num = Numeroter(modele, {1, 2, 3});
    Preparer_profil(*f, modele, num);
    ASSERT_NE(Assembler(*f, modele, num, 19, false), nullptr);
    std::ofstream(Prefixe_temporaire_c() + "7$") << "ancien";
    std::ofstream(Nom_fichier_temporaire(7)) << "garder";
    ASSERT_GE(Fichiers_de_travail().size(), 2u);
    const HWND h = f->handle;
    Fenetre_calcul_temoin::journal_vu.clear();
    Fenetre_calcul_temoin::fichiers_vus = -1;
    if (c.par_liberer) {
      f->Liberer();
      // The footer and the erasing came before the window went.
      EXPECT_NE(Fenetre_calcul_temoin::journal_vu.find(pied), std::string::npos);
      EXPECT_EQ(Fenetre_calcul_temoin::fichiers_vus, 0);
    } else {
      delete f;
    }
    EXPECT_FALSE(IsWindow(h));
    EXPECT_TRUE(Fichiers_de_travail().empty());
    EXPECT_TRUE(fs::exists(Nom_fichier_temporaire(7)));
    EXPECT_NE(Lire(nom + ".res").find(pied), std::string::npos);
  }
}

TEST_F(Fenetre_calcul, Journal_impossible_a_creer_dit_son_chemin) {
  const std::string nom = (racine / "absent" / "m").string();
  TFenetre_calcul* f = Creer(nom);
  kelm_test::Attendre_boite_message(IDOK, "absent");
  EXPECT_FALSE(f->Demarrer("o", true));
  ASSERT_EQ(kelm_test::Dialogues_vus().size(), 1u);
  EXPECT_EQ(kelm_test::Dialogues_vus()[0].texte, Message_formate(1356, nom + ".res"));
  EXPECT_NE(kelm_test::Dialogues_vus()[0].texte.find(nom + ".res"), std::string::npos);
  f->Liberer();
  EXPECT_FALSE(fs::exists(nom + ".res"));
}

TEST_F(Fenetre_calcul, Journal_impossible_a_creer_garde_la_fin_d_un_long_chemin) {
  // A path longer than a message line keeps its file name, not its root.
  const std::string nom = (racine / "absent" / std::string(60, 'd') / "modele").string();
  TFenetre_calcul* f = Creer(nom);
  kelm_test::Attendre_boite_message(IDOK, "modele.res");
  EXPECT_FALSE(f->Demarrer("o", true));
  ASSERT_EQ(kelm_test::Dialogues_vus().size(), 1u);
  const std::string texte = kelm_test::Dialogues_vus()[0].texte;
  EXPECT_EQ(texte.size(), 80u);
  EXPECT_EQ(texte.substr(texte.size() - 11), "/modele.res");
  EXPECT_NE(texte.find("..."), std::string::npos);
  f->Liberer();
}

// Two squares on the line y = 0, apart: with the plane y = 0 the torsion
// fixes both, the shear along x only the first node, so its system is
// singular.
void Deux_carres(TMaillage& m) {
  const double p[8][2] = {{-1, 0}, {-0.5, 0}, {-0.5, 0.5}, {-1, 0.5}, {0.5, 0}, {1, 0}, {1, 0.5}, {0.5, 0.5}};
  for (const auto& q : p) m.noeuds->Ajouter(new TNoeud(&m, q[0], q[1], 0));
  const std::int32_t t[4][9] = {{1, 2, 3}, {1, 3, 4}, {5, 6, 7}, {5, 7, 8}};
  for (const auto& n : t) m.elements->Ajouter(new TElement_maille(&m, 10, 1, n));
}

TEST_F(Fenetre_calcul, Analyse_de_section_cachee_garde_le_maillage_du_portique) {
  const std::string maillage_portique = Nom_fichier_temporaire_c(25);
  for (bool singulier : {false, true}) {
    SCOPED_TRACE(singulier);
    std::ofstream(maillage_portique) << "maillage";
    // G = 1 in the singular case: the solver's pivot threshold is absolute.
    TMateriau acier;
    acier.Fixer_propriete(1, singulier ? 2.0 : 2.1e11);
    acier.Fixer_propriete(2, singulier ? 0.0 : 0.3);
    TMaillage maillage;
    TSymetries_section sym;
    if (singulier) {
      Deux_carres(maillage);
      sym.plan_41 = true;
    } else {
      TMaillage_frontiere f;
      Ajouter_contour(f, Rectangle_polygone(-1, -0.5, 1, 0.5), 0.25, true);
      TSortie_Delaunay_test s;
      ASSERT_TRUE(Mailler(f, 11, 3, maillage, s));
    }
    auto* a = new TAnalyse_section(application.fenetre_principale, donnees + "section", maillage, 2, 1.0 / 6, 2.0 / 3,
                                   sym, &acier);
    ASSERT_TRUE(a->Creer_fenetre());
    EXPECT_FALSE(IsWindowVisible(a->handle));
    EXPECT_TRUE(fs::exists(Nom_fichier_temporaire_c(40)));
    if (singulier) kelm_test::Attendre_boite_message(IDOK);
    double r[9];
    EXPECT_EQ(a->Executer(8, r), !singulier);
    if (!singulier) {
      EXPECT_NEAR(r[2], 0.4574, 0.01);
      EXPECT_NEAR(r[3], 1.2, 0.02);
    }
    EXPECT_EQ(kelm_test::Dialogues_vus().size(), singulier ? 1u : 0u);
    a->Liberer();
    EXPECT_FALSE(fs::exists(Nom_fichier_temporaire_c(40)));
    EXPECT_FALSE(fs::exists(Nom_fichier_travail(Prefixe_temporaire_c(), 19)));
    EXPECT_TRUE(fs::exists(maillage_portique));
    EXPECT_FALSE(fs::exists(donnees + "section.res"));
    kelm_test::Reinitialiser_reponses();
  }
}

TEST_F(Fenetre_calcul, Mailleur_montre_sa_fenetre_et_une_seule_boite_d_erreur) {
  for (bool croise : {false, true}) {
    SCOPED_TRACE(croise);
    TMaillage_frontiere f;
    if (croise) Ajouter_contour(f, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 0.3);
    else Ajouter_cercle(f, 0, 0, 1, 24, true);
    TMaillage maillage;
    for (std::int32_t i = 1; i <= f.noeuds->nombre; ++i)
      maillage.noeuds->Ajouter(new TNoeud(&maillage, f.noeuds->Noeud(i)->x, f.noeuds->Noeud(i)->y, 0));
    TParametres_du_maillage parametres;
    if (croise) kelm_test::Attendre_boite_message(IDOK, Message_numero(1744));
    {
      TTriangulation_de_Delaunay m(application.fenetre_principale, parametres, maillage, f);
      ASSERT_NE(m.fenetre_messages, nullptr);
      EXPECT_TRUE(IsWindow(m.fenetre_messages->handle));
      m.Executer();
    }
    EXPECT_EQ(kelm_test::Dialogues_vus().size(), croise ? 1u : 0u);
    EXPECT_EQ(maillage.elements->nombre > 0, !croise);
    EXPECT_EQ(maillage.noeuds->nombre >= f.noeuds->nombre, true);
    kelm_test::Reinitialiser_reponses();
  }
}

}  // namespace
