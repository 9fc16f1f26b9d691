// What leaves the programs besides their model files, as a user meets it:
// metafile exports and a clean quit, a result printed to PDF with its
// texts, range errors of the forms, the text editor that cannot start, and
// the script runner's verdict on a run that did not go as written.
#include "e2e.h"

#include <cstdio>

namespace {

namespace fs = kelm_e2e::fs;
using kelm_e2e::Cp1252;
using kelm_e2e::Lire;
using kelm_plateforme::outils::Resultat_outil;

// The rosette typed in and drawn.
constexpr const char* rosette_dideded = R"(attendre_fenetre kelm_vx_6.15_didededs
cible kelm_vx_6.15_didededs
dialogue Rosette | texte 100 500 | texte 200 300 | texte 300 -100 | appuyer 1
commande 680
attendre
)";

// kelmframe's cantilever computed, its bending moment shown.
constexpr const char* moment_kelmframe = R"(attendre_fenetre kelm_vx_6.15_ossatures
cible kelm_vx_6.15_ossatures
enregistrer @S@/console.por
commande 216
dialogue "Param" | appuyer 1
commande 217
dialogue "Choix des r" | ligne 101 0 | appuyer 1
commande 214
cible kelm_vx_6.15_ossatures
commande 571
commande 575
)";

// A grey image read back from an outside program's PGM.
struct Image_grise {
  int largeur = 0, hauteur = 0;
  std::string pixels;
  bool Lire(const fs::path& chemin) {
    std::istringstream in(kelm_e2e::Lire(chemin));
    // Header words, skipping the comments some writers put between them.
    auto Mot = [&in] {
      std::string mot;
      while (in >> mot && mot[0] == '#') std::getline(in, mot);
      return mot;
    };
    const std::string magie = Mot();
    largeur = std::atoi(Mot().c_str());
    hauteur = std::atoi(Mot().c_str());
    const int maximum = std::atoi(Mot().c_str());
    in.get();
    pixels.assign(std::istreambuf_iterator<char>(in), {});
    return magie == "P5" && maximum == 255 && pixels.size() == static_cast<std::size_t>(largeur) * hauteur;
  }
  // Inked pixels in the band given as fractions of the width and height.
  int Encre(double x0, double x1, double y0, double y1) const {
    int n = 0;
    for (int y = static_cast<int>(y0 * hauteur); y < static_cast<int>(y1 * hauteur); ++y)
      for (int x = static_cast<int>(x0 * largeur); x < static_cast<int>(x1 * largeur); ++x)
        n += static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * largeur + x]) < 160;
    return n;
  }
};

class Sorties : public kelm_e2e::Programme {
 protected:
  void SetUp() override {
    Programme::SetUp();
    sortie = racine / "sortie";
    fs::create_directories(sortie);
  }
  // The program on the script (@S@: the output folder), with more settings
  // in its environment.
  Resultat_outil Executer(const std::string& programme, const std::string& script,
                          const std::map<std::string, std::string>& en_plus = {}, const std::string& fichier = {}) {
    const fs::path chemin = racine / "script.txt";
    std::ofstream(chemin, std::ios::binary) << Cp1252(std::regex_replace(script, std::regex("@S@"), sortie.string()));
    auto variables = Environnement(chemin);
    for (const auto& [cle, valeur] : en_plus) variables[cle] = valeur;
    std::vector<std::string> ligne{std::string(KELM_BIN_DIR) + "/" + programme};
    if (!fichier.empty()) ligne.push_back((sortie / fichier).string());
    return kelm_plateforme::outils::Lancer_programme(ligne, variables, 120);
  }
  // The installed settings' editor replaced by another command.
  void Editeur(const std::string& commande) {
    std::istringstream lu(Lire(donnees / "kelmdat.ini"));
    std::string ini;
    for (std::string l; std::getline(lu, l);) ini += (l.rfind("edit=", 0) == 0 ? "edit=" + commande : l) + "\n";
    std::ofstream(donnees / "kelmdat.ini", std::ios::binary) << ini;
  }
  static void Sans_surprise(const Resultat_outil& r) {
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  }

  fs::path sortie;
};

}  // namespace

// Each program's view exported as EMF then WMF, and the program quit: no box
// about memory left behind (a box the script did not expect fails the run).
TEST_F(Sorties, Exports_emf_et_wmf_puis_fin_sans_memoire_perdue) {
  fs::copy_file(fs::path(KELM_SOURCE_DIR) / "tests" / "e2e" / "kelmframe" / "data" / "portique.por",
                sortie / "portique.por");
  fs::copy_file(kelm_e2e::modeles_kelmsolid / "carre.cal", sortie / "carre.cal");
  const std::string exports =
      "enregistrer @S@/vue\ncommande 154\nattendre\nenregistrer @S@/vue\ncommande 153\nattendre\n";
  struct Cas {
    const char* programme;
    std::string script;
    const char* fichier;
  } const cas[] = {
      {"dideded", rosette_dideded + exports + "fermer\n", ""},
      {"kelmframe", "attendre_fenetre kelm_vx_6.15_ossatures\ncible kelm_vx_6.15_ossatures\n" + exports + "fermer\n",
       "portique.por"},
      {"kelmsolid",
       "attendre_fenetre kelm_vx_6.15_elasticite\ncible kelm_vx_6.15_elasticite\n" + exports +
           "cible kelm_vx_6.15_elements_finis\nfermer\n",
       "carre.cal"},
  };
  for (const Cas& c : cas) {
    fs::remove(sortie / "vue.EMF");
    fs::remove(sortie / "vue.WMF");
    Sans_surprise(Executer(c.programme, c.script, {}, c.fichier));
    const std::string emf = Lire(sortie / "vue.EMF"), wmf = Lire(sortie / "vue.WMF");
    ASSERT_GT(emf.size(), 100u) << c.programme;
    EXPECT_EQ(emf.substr(40, 4), " EMF") << c.programme;
    ASSERT_GT(wmf.size(), 100u) << c.programme;
  }
}

// The bending moment printed to PDF (no printer: the PDF file stands in)
// keeps its caption: the page, rasterised, has the caption's strokes in
// its band, as the EPS export of the same view has them.
TEST_F(Sorties, Impression_pdf_d_un_resultat_garde_sa_legende) {
  if (!kelm_plateforme::outils::Outil_present("pdftoppm") || !kelm_plateforme::outils::Outil_present("gs"))
    GTEST_SKIP() << "pdftoppm or gs missing";
  fs::copy_file(fs::path(KELM_SOURCE_DIR) / "tests" / "e2e" / "kelmframe_calculs" / "data" / "console.por",
                sortie / "console.por");
  const fs::path pdf = sortie / "moment.pdf";
  Sans_surprise(Executer("kelmframe",
                         std::string(moment_kelmframe) +
                             "dialogue | appuyer 1\nimprimer OK\ncommande 148\nattendre\n"
                             "dialogue | appuyer 1\nenregistrer @S@/moment\ncommande 152\nattendre\nfermer\n",
                         {{"KELM_FICHIER_PDF", pdf.string()}}, "console.por"));
  const auto page = kelm_plateforme::outils::Lancer_outil(
      {"pdftoppm", "-gray", "-r", "50", "-singlefile", pdf.string(), (sortie / "page").string()});
  ASSERT_EQ(page.code, 0) << page.sortie;
  const auto eps = kelm_plateforme::outils::Lancer_outil(
      {"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pgmraw", "-r50", "-dEPSCrop",
       "-sOutputFile=" + (sortie / "eps.pgm").string(), (sortie / "moment.EPS").string()});
  ASSERT_EQ(eps.code, 0) << eps.sortie;
  Image_grise imprimee, exportee;
  ASSERT_TRUE(imprimee.Lire(sortie / "page.pgm"));
  ASSERT_TRUE(exportee.Lire(sortie / "eps.pgm"));
  // The page holds the view a quarter turn round: the caption, below the
  // diagram on screen, runs down the page's left edge; nothing else is there.
  const int legende_imprimee = imprimee.Encre(0, 0.04, 0.2, 0.45);
  const int legende_exportee = exportee.Encre(0.05, 0.5, 0.88, 1);
  EXPECT_GT(legende_exportee, 100);
  EXPECT_GT(legende_imprimee, legende_exportee / 4) << legende_exportee;
  // The diagram itself is printed too.
  EXPECT_GT(imprimee.Encre(0.3, 0.6, 0.1, 0.9), 200);
}

// A reading that is no number: the error says a real number is expected,
// without the forms' "no bound" printed as a bound; a length of the model
// library's form must be above 0, and the error says just that.
TEST_F(Sorties, Erreur_de_plage_sans_borne_dans_une_lecture) {
  Sans_surprise(Executer("kelmframe", std::string(kelm_e2e::portique_kelmframe) +
                                          R"(dialogue Bibliothèque de modèles | texte 100 1 | appuyer 1
dialogue Bibliothèque de modèles : 1 | texte 200 3 | texte 100 abc | appuyer 1 | texte 100 4 | appuyer 2
message OK Valeur supérieure à 0 attendue
cible kelm_vx_6.15_outils_flottants "Noeuds et poutres"
envoyer 273 15
attendre
attendre
cible kelm_vx_6.15_ossatures
message NO
fermer
)"));
  Sans_surprise(Executer("dideded", R"(attendre_fenetre kelm_vx_6.15_didededs
cible kelm_vx_6.15_didededs
dialogue Rosette | texte 100 abc | appuyer 1 | texte 100 500 | texte 200 300 | texte 300 -100 | appuyer 1
message OK Nombre réel attendu
commande 680
attendre
attendre
fermer
)"));
}

// The configured editor is not installed and the desktop's opener fails:
// the report is not opened, and a box says with which editor and which file
// (the file lies in a folder with blanks, and is named whole).
TEST_F(Sorties, Editeur_qui_ne_demarre_pas_le_dit) {
  Editeur("gedit");
  for (const std::string& ouvrir : {(racine / "absent").string(), std::string("/bin/false")}) {
    Sans_surprise(Executer(
        "dideded", std::string(rosette_dideded) + "message OK avec l'éditeur gedit\ncommande 147\nattendre\nfermer\n",
        {{"KELM_OUVRIR", ouvrir}, {"PATH", "/nonexistent"}}));
  }
  EXPECT_FALSE(fs::exists(racine / "rapport.txt"));
}

// The editor gets the report's name whole though the folder has blanks.
TEST_F(Sorties, Rapport_dans_un_dossier_a_blancs_ouvert_dans_l_editeur) {
  const fs::path ancien = racine;
  racine = ancien / "mon dossier";
  donnees = racine / "kelm6" / "donnees";
  fs::create_directories(donnees);
  fs::copy_file(ancien / "kelm6" / "donnees" / "kelmdat.ini", donnees / "kelmdat.ini");
  Sans_surprise(
      Executer("dideded", std::string(rosette_dideded) + "commande 147\nattendre\nattendre_programmes\nfermer\n"));
  EXPECT_NE(Lire(racine / "rapport.txt").find("MPa"), std::string::npos);
}

// Help that cannot be shown says so rather than doing nothing.
TEST_F(Sorties, Aide_qui_ne_s_ouvre_pas_le_dit) {
  Sans_surprise(Executer(
      "dideded", std::string(rosette_dideded) + "message OK Impossible d'ouvrir\ncommande 108\nattendre\nfermer\n",
      {{"KELM_OUVRIR", "/bin/false"}}));
}

// A run that met a box it did not expect, or whose script ends while the
// program waits for input, fails, saying why.
TEST_F(Sorties, Script_qui_ne_va_pas_comme_ecrit_fait_echouer_le_programme) {
  struct Cas {
    std::string script;
    const char* dit;
  } const cas[] = {
      {R"(attendre_fenetre kelm_vx_6.15_didededs
cible kelm_vx_6.15_didededs
dialogue Rosette | texte 100 abc | appuyer 1 | texte 100 500 | appuyer 1
commande 680
attendre
fermer
)",
       "the run met 1 dialog(s) the script did not expect"},
      {rosette_dideded, "the script is done but the program still runs, waiting for input: "},
  };
  for (const Cas& c : cas) {
    const auto r = Executer("dideded", c.script);
    EXPECT_EQ(r.code, 3) << r.sortie;
    EXPECT_NE(r.sortie.find(std::string("KELM_SCRIPT: ") + c.dit), std::string::npos) << r.sortie;
  }
  // The window still open is named.
  EXPECT_NE(Executer("dideded", rosette_dideded).sortie.find("kelm_vx_6.15_didededs \""), std::string::npos);
}
