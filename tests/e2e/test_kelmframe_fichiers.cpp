// kelmframe's files as a user meets them: the names its save dialogs
// propose, damaged files that it refuses with their line while the model on
// screen stays as it was, drawings whose curves it leaves out and says so,
// and the results of a modal run made without its energies.
#include "e2e.h"

namespace {

using kelm_e2e::Lignes;
using kelm_e2e::Lire;
namespace fs = kelm_e2e::fs;

// A plane cantilever of one beam, a support, a load case and modal
// settings; the damaged files are made from it.
const std::string modele = R"(
$debut du fichier
$version
6.15
$SI unites
$nom du fichier
p3.por
$date
01/01/2026
$HEURE
10/00/00
$OSSATURE
plane
$noeuds ( 2 )
   1 0 0 0
   2 10 0 0
   0
$poutres ( 1 )
   1 RIRI     1    2  0 0 1  1 11
   0
$SECTIONS
1
TYPE QUELCONQUE
AIRE 0.01
IYY 1e-6
IZZ 1e-6
TORSION 1e-5
///
0
$MATERIAUX
 11
NOM acier
MOD 2.1e11
POI 0.3
MAS 7850
DIL 1.2e-5
LIM 2.35e8
///
0
$LIAISONS ( 1 )
encastrement 1
///
$CAS DE CHARGES
1
NOM pointe
FNOD 2 0 -10 0
////
$modes propres
nombre 3
precision 0.00001
energie
////
$maillage
20
$FIN DU FICHIER
)";

std::string Remplacer(std::string texte, const std::string& avant, const std::string& apres) {
  const auto p = texte.find(avant);
  EXPECT_NE(p, std::string::npos) << avant;
  return p == std::string::npos ? texte : texte.replace(p, avant.size(), apres);
}

// The number (from 1) of the first line of texte that is ligne.
int Numero_ligne(const std::string& texte, const std::string& ligne) {
  const auto l = Lignes(texte);
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i] == ligne) return static_cast<int>(i) + 1;
  ADD_FAILURE() << ligne;
  return 0;
}

// A node block of n nodes along x, and a beam block of n beams from node 1.
std::string Noeuds(int n) {
  std::string t = "$noeuds\n";
  for (int i = 1; i <= n; ++i) t += std::to_string(i) + " " + std::to_string(i) + " 0 0\n";
  return t + "0\n";
}
std::string Poutres(int n) {
  std::string t = "$poutres\n";
  for (int i = 1; i <= n; ++i) t += std::to_string(i) + " RIRI 1 " + std::to_string(i + 1) + " 0 0 1 1 11\n";
  return t + "0\n";
}

class Kelmframe_fichiers : public kelm_e2e::Programme_cas {
 protected:
  void Ecrire(const std::string& nom, const std::string& texte) {
    std::ofstream(sortie / nom, std::ios::binary) << texte;
  }
  // kelmframe started on p3.por under the script.
  kelm_plateforme::outils::Resultat_outil Lancer(const std::string& script, const std::string& texte = modele) {
    Ecrire("p3.por", texte);
    return Lancer_script("kelmframe",
                         Ecrire_script("script", kelm_e2e::Cp1252("attendre_fenetre kelm_vx_6.15_ossatures\n"
                                                                  "cible kelm_vx_6.15_ossatures\n" +
                                                                  script + "fermer\n")),
                         "p3.por", 120);
  }
};

}  // namespace

// The dialogs that nothing answers are said on the output with the name
// they propose, then cancelled: save as, the save before a calculation and
// the save offered before another model replaces a modified one.
TEST_F(Kelmframe_fichiers, Enregistrer_et_calculer_proposent_le_nom_du_modele) {
  const auto r = Lancer(
      "commande 143\ncommande 216\nenregistrer @SORTIE@/p3.por\ncommande 216\n"
      "commande 395\nmessage YES\ncommande 145\nmessage NO\n");
  // The three save dialogs are left unanswered so that the runner names what
  // each proposed; it cancels them and the run ends with its failure status.
  EXPECT_EQ(r.code, 3) << r.sortie;
  EXPECT_NE(r.sortie.find("met 3 dialog(s) the script did not expect"), std::string::npos) << r.sortie;
  const std::string propose = "saying \"p3.por\"";
  std::size_t propositions = 0;
  for (auto p = r.sortie.find(propose); p != std::string::npos; p = r.sortie.find(propose, p + 1)) ++propositions;
  // One spelling of the extension, as the file is written.
  EXPECT_EQ(propositions, 3u) << r.sortie;
  EXPECT_EQ(r.sortie.find("saying \"p3.POR\""), std::string::npos) << r.sortie;
  EXPECT_EQ(r.sortie.find("p3por"), std::string::npos) << r.sortie;
  EXPECT_EQ(r.sortie.find("p3POR"), std::string::npos) << r.sortie;
  // The static run's results beside the model, under its name.
  EXPECT_TRUE(fs::exists(sortie / "p3.o1"));
  for (const auto& e : fs::directory_iterator(sortie))
    EXPECT_EQ(e.path().filename().string().rfind("p3p", 0), std::string::npos) << e.path();
}

TEST_F(Kelmframe_fichiers, Fichier_abime_refuse_avec_sa_ligne_et_modele_garde) {
  const std::string nan = Remplacer(modele, "   2 10 0 0\n", "2 nan inf 1e308\n");
  const std::string coupe = modele.substr(0, modele.find("IYY"));
  const std::string second = Remplacer(modele, "$SECTIONS\n", "$noeuds\n   1 0 0 0\n   0\n$SECTIONS\n");
  const std::string absent = Remplacer(modele, "   1 RIRI     1    2", "   1 RIRI     1    3");
  const std::string entete = "$debut du fichier\n$version\n6.15\n$OSSATURE\nplane\n";
  const std::string trop_de_noeuds = entete + Noeuds(5001) + "$FIN\n";
  const std::string trop_de_poutres = entete + Noeuds(3002) + Poutres(3001) + "$FIN\n";
  const struct {
    const char* nom;
    std::string texte;
    std::string message;  // what the box says after the file's name
  } cas[] = {
      {"nan", nan,
       "refusé : bloc de la ligne " + std::to_string(Numero_ligne(nan, "$noeuds ( 2 )")) + ", arrêté ligne " +
           std::to_string(Numero_ligne(nan, "2 nan inf 1e308")) + " : 2 nan inf 1e308"},
      {"coupe", coupe, "refusé : il s'arrête à la ligne " + std::to_string(Lignes(coupe).size()) + ", avant sa fin"},
      {"second", second,
       "refusé, ligne " + std::to_string(Numero_ligne(second, "$SECTIONS") - 3) + " : un second bloc"},
      // The beam reader goes on to the end of its block and names the line it
      // refused (the box shows the text's beginning).
      {"absent", absent,
       "refusé : bloc de la ligne " + std::to_string(Numero_ligne(absent, "$poutres ( 1 )")) + ", ligne " +
           std::to_string(Numero_ligne(absent, "   1 RIRI     1    3  0 0 1  1 11")) + " refusée : 1 RIRI"},
      {"noeuds", trop_de_noeuds, "refusé : plus de 5000 n"},
      {"poutres", trop_de_poutres, "refusé : plus de 3000 poutres (clé max_poutres de kelmdat.ini)"},
      // A header refused before any block: the model kept is read back in SI
      // all the same.
      {"ancien", Remplacer(modele, "6.15\n", "3.0\n"), ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string nom = std::string(c.nom) + ".por";
    Ecrire(nom, c.texte);
    fs::remove(sortie / "apres.por");
    const auto r = Lancer("ouvrir @SORTIE@/" + nom + "\nmessage OK " + nom + " " + c.message +
                          "\ncommande 145\nenregistrer @SORTIE@/apres.por\ncommande 143\n");
    EXPECT_EQ(r.code, 0) << r.sortie;
    // No other box: neither a second message nor the heap check at exit.
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
    const std::string apres = Lire(sortie / "apres.por");
    for (const char* cle : {"$noeuds ( 2 )\n", "$poutres ( 1 )\n", "$LIAISONS ( 1 )\nencastrement 1\n",
                            "NOM pointe\nFNOD", "\nenergie\n", "\nMOD  2.100E+11\n"})
      EXPECT_NE(apres.find(cle), std::string::npos) << cle << "\n" << apres;
  }
}

TEST_F(Kelmframe_fichiers, Carte_des_energies_d_un_mode_sans_energies_le_dit) {
  const auto r = Lancer(
      "dialogue \"Param\" | appuyer 1\nenregistrer @SORTIE@/p3.por\ncommande 217\n"
      "dialogue \"Choix des r\" | ligne 101 0 | appuyer 1\ncommande 214\n"
      "message OK Pas d'énergies pour ce mode\ncommande 393\n"
      "message OK Pas d'énergies pour ce mode\ncommande 394\n",
      Remplacer(modele, "energie\n", ""));
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  EXPECT_TRUE(fs::exists(sortie / "p3.od"));
}

// The import lists what it left out in a box of its own, then the beams it
// made are there to save.
TEST_F(Kelmframe_fichiers, Import_de_dessin_dit_ce_qu_il_laisse_de_cote) {
  const std::string dxf =
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n4\n21\n0\n"
      "0\nARC\n8\n0\n10\n2\n20\n0\n40\n2\n50\n0\n51\n180\n0\nCIRCLE\n8\n0\n10\n2\n20\n2\n40\n1\n"
      "0\nLWPOLYLINE\n8\n0\n90\n2\n10\n0\n20\n0\n10\n0\n20\n3\n0\nENDSEC\n0\nEOF\n";
  Ecrire("dessin.dxf", dxf);
  fs::copy_file(fs::path(KELM_SOURCE_DIR) / "frame" / "app" / "tests" / "data" / "lignes_et_arc.igs",
                sortie / "dessin.igs");
  const struct {
    const char* commande;
    const char* fichier;
    const char* poutres;
  } cas[] = {{"157", "dessin.dxf", "$poutres ( 1 )"}, {"156", "dessin.igs", "$poutres ( 3 )"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fichier);
    fs::remove(sortie / "importe.por");
    const auto r = Lancer(std::string("dialogue Type de | appuyer 51 | appuyer 1\nouvrir @SORTIE@/") + c.fichier +
                          "\ndialogue Param | appuyer 1\ndialogue Entités du dessin laissées de côté | appuyer 1\n"
                          "commande " +
                          c.commande + "\nenregistrer @SORTIE@/importe.por\ncommande 143\n");
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
    EXPECT_NE(Lire(sortie / "importe.por").find(c.poutres), std::string::npos);
  }
}

// A library profile whose record gives no outline (no dimensions, as an old
// file may have it) keeps the values of its record, as a typed-in section
// does: read and saved again, they are all there.
TEST_F(Kelmframe_fichiers, Profil_sans_contour_garde_les_valeurs_de_son_enregistrement) {
  const std::string texte =
      Remplacer(modele, "TYPE QUELCONQUE\nAIRE 0.01\n", "TYPE BIBLIOTHEQUE\nLOGO 102\nAIRE 0.01\n");
  fs::remove(sortie / "apres.por");
  const auto r = Lancer("enregistrer @SORTIE@/apres.por\ncommande 143\n", texte);
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string apres = Lire(sortie / "apres.por");
  for (const char* cle : {"TYPE BIBLIOTHEQUE\n", "\nAIRE  1.00000000000E-02\n", "\nIYY  1.00000000000E-06\n",
                          "\nIZZ  1.00000000000E-06\n", "\nTORSION  1.00000000000E-05\n"})
    EXPECT_NE(apres.find(cle), std::string::npos) << cle << "\n" << apres;
}
