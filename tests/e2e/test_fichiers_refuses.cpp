// Damaged model files opened over a model in hand: kelmbeam refuses a beam
// file in one box naming it, and its window and next save show the beam it
// had; kelmsolid refuses a damaged ".cal", ".pla" or ".geo" whole, in one
// box naming the file and its line, on its command line as through Open,
// and keeps the model it had. An Open called off keeps the model in every
// program, and no program waits on a pipe given as its model.
#include "e2e.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using kelm_e2e::Lire;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

class Fichiers_refuses : public kelm_e2e::Programme_cas {
 protected:
  void Ecrire(const std::string& nom, const std::string& texte) {
    std::ofstream(sortie / nom, std::ios::binary) << texte;
  }
  // The lines after the header's date: what a save of the same model
  // writes again, but the time of the save.
  static std::string Corps(const std::string& texte) {
    const std::size_t p = texte.find("$date\n");
    if (p == std::string::npos) return texte;
    std::string corps = texte.substr(texte.find('\n', p + 6) + 1);
    if (const std::size_t h = corps.find("$HEURE\n"); h != std::string::npos)
      corps.erase(h + 7, corps.find('\n', h + 7) - (h + 7));
    return corps;
  }
};

const std::string entete_fle = "$debut du fichier\n$version\n6.15\n$SI unites\n";

std::string Remplacer(std::string texte, const std::string& avant, const std::string& apres) {
  const auto p = texte.find(avant);
  EXPECT_NE(p, std::string::npos) << avant;
  return p == std::string::npos ? texte : texte.replace(p, avant.size(), apres);
}

// The number (from 1) of the first line of texte that is ligne.
int Numero_ligne(const std::string& texte, const std::string& ligne) {
  const auto l = kelm_e2e::Lignes(texte);
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i] == ligne) return static_cast<int>(i) + 1;
  ADD_FAILURE() << ligne;
  return 0;
}

// One of kelmsolid's model files, and the lines its hostile copies are made
// from: the node (or point) block's key and count, its second item, and a
// line cut in its middle further on.
struct Format_kelmsolid {
  const char* extension;
  const char* fenetre;
  kelm_e2e::fs::path modele;
  const char* bloc;
  const char* compte;
  const char* second;
  const char* a_couper;
  // The second item with a value that is not a number.
  const char* nan;
  const char* inf;
};

// The format's extension names its cases in the test's output.
void PrintTo(const Format_kelmsolid& f, std::ostream* os) { *os << f.extension; }

// A hostile copy of the model and the text the one box it gets must hold.
struct Fichier_hostile {
  std::string nom;
  std::string texte;
  std::string boite;
  // Made by the test: 'd' a folder, 't' a pipe, 'b' a link to itself.
  char genre = 0;
};

std::vector<Fichier_hostile> Fichiers_hostiles(const Format_kelmsolid& f, const kelm_e2e::fs::path& dossier) {
  const std::string modele = kelm_e2e::Lire(f.modele);
  const std::string e = f.extension;
  auto refus = [&](const std::string& nom) { return nom + e + kelm_e2e::Cp1252(" refusé : "); };
  auto coupe = [&](const std::string& nom, const std::string& texte) {
    return refus(nom) + kelm_e2e::Cp1252("il s'arrête à la ligne ") + std::to_string(kelm_e2e::Lignes(texte).size()) +
           ", avant sa fin ($FIN)";
  };
  const int bloc = Numero_ligne(modele, f.bloc), second = Numero_ligne(modele, f.second);
  // The box shows the refused line up to a NUL.
  auto ligne_refusee = [&](const std::string& nom, const std::string& debut) {
    return refus(nom) + "bloc de la ligne " + std::to_string(bloc) + ", ligne " + std::to_string(second) +
           kelm_e2e::Cp1252(" refusée : ") + debut;
  };
  auto illisible = [&](const std::string& nom, const std::string& raison) { return nom + e + " : " + raison; };
  const std::size_t p_second = modele.find(std::string("\n") + f.second + "\n") + 1;
  const std::size_t p_coupe = modele.find(std::string("\n") + f.a_couper + "\n") + 1;
  const std::string sans_fin = modele.substr(0, modele.rfind("$fin du fichier"));
  std::string nul = modele;
  nul[p_second + 3] = '\0';
  std::vector<Fichier_hostile> cas = {
      {"coupe_noeud", modele.substr(0, p_second + 10), ""},
      {"coupe_bloc", modele.substr(0, p_coupe + std::strlen(f.a_couper) / 2), ""},
      {"coupe_avant_bloc", modele.substr(0, p_coupe), ""},
      {"sans_fin", sans_fin, ""},
      {"nul", nul, ligne_refusee("nul", "")},
      {"binaire",
       std::string("\x7f"
                   "ELF\x02\x01\0\0\xff\xfe\n\x01\x02",
                   13),
       "Lecture impossible du fichier " + (dossier / ("binaire" + e)).string()},
      {"vide", "", "Lecture impossible du fichier " + (dossier / ("vide" + e)).string()},
      {"compte",
       Remplacer(modele, std::string(f.bloc) + "\n" + f.compte + "\n", std::string(f.bloc) + "\n1000000000\n"),
       refus("compte") + "bloc de la ligne " + std::to_string(bloc) + ", "},
      {"nan", Remplacer(modele, f.second, f.nan), ligne_refusee("nan", "2")},
      {"inf", Remplacer(modele, f.second, f.inf), ligne_refusee("inf", "2")},
      {"dossier", "", illisible("dossier", std::strerror(EISDIR)), 'd'},
      {"tube", "", illisible("tube", "ce n'est pas un fichier ordinaire"), 't'},
      {"boucle", "", illisible("boucle", std::strerror(ELOOP)), 'b'},
  };
  for (auto& c : cas)
    if (c.boite.empty()) c.boite = coupe(c.nom, c.texte);
  return cas;
}

const Format_kelmsolid formats_kelmsolid[] = {
    {".cal", "kelm_vx_6.15_elasticite", kelm_e2e::modeles_kelmsolid / "cas.cal", "$NOEUDS", "6",
     "   2  1.0000000000E+00  0.0000000000E+00     0     0", "CAP  4.500000E+02", "   2 nan 0 0 0", "   2 1 inf 0 0"},
    {".pla", "kelm_vx_6.15_plaques", kelm_e2e::modeles_kelmsolid / "petite.pla", "$NOEUDS", "9",
     "   2  5.0000000000E-01  0.0000000000E+00     0     0", "CAP  4.500000E+02", "   2 nan 0 0 0", "   2 1 inf 0 0"},
    {".geo", "kelm_vx_6.15_geometrie", kelm_e2e::fs::path(KELM_SOURCE_DIR) / "plane/modeller/tests/data/plaque.geo",
     "$points", "5", "   2  2.00000000000E-01  0.00000000000E+00 0  1.00",
     "arc 5 5 1.00000000000E-01 5.00000000000E-02 101 0", "   2 nan 0 0 1.00", "   2 1 inf 0 1.00"},
};

TEST_F(Fichiers_refuses, Kelmbeam_garde_la_poutre_ouverte) {
  fs::copy_file(path(KELM_SOURCE_DIR) / "tests/e2e/kelmbeam/data/travee.fle", sortie / "travee.fle");
  const struct {
    const char* nom;
    std::string texte;
    std::string boite;
  } cas[] = {
      {"vide", "", "Lecture impossible du fichier " + (sortie / "vide.fle").string()},
      {"binaire",
       std::string("\x7f"
                   "ELF\x02\x01\0\0\xff\xfe\n\x01\x02",
                   13),
       "Lecture impossible du fichier " + (sortie / "binaire.fle").string()},
      {"coupe", entete_fle + "$noeuds\n3\n1 0\n2 2.5\n", "Fichier coupe.fle non ouvert : il s"},
      {"noeuds_2_31", entete_fle + "$noeuds\n2147483648\n1 0\n2 5\n$fin du fichier\n",
       kelm_e2e::Cp1252("Fichier noeuds_2_31.fle non ouvert, ligne refusée : 2147483648")},
      {"abscisse_1e308", entete_fle + "$noeuds\n2\n1 0\n2 1e308\n$fin du fichier\n",
       kelm_e2e::Cp1252("Fichier abscisse_1e308.fle non ouvert, ligne refusée : 2 1e308")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string fichier = std::string(c.nom) + ".fle";
    Ecrire(fichier, c.texte);
    // Saved first, so that both pictures show the same window title.
    const auto script = Ecrire_script(c.nom,
                                      "attendre_fenetre kelm_vx_6.15_flexion\n"
                                      "cible kelm_vx_6.15_flexion\n"
                                      "commande 218\n"
                                      "enregistrer @SORTIE@/avant.fle\n"
                                      "commande 143\n"
                                      "image @SORTIE@/avant.png\n"
                                      "ouvrir @SORTIE@/" +
                                          fichier +
                                          "\n"
                                          "message OK \"" +
                                          c.boite +
                                          "\"\n"
                                          "commande 145\n"
                                          "image @SORTIE@/apres.png\n"
                                          "enregistrer @SORTIE@/apres.fle\n"
                                          "commande 143\n"
                                          "fermer\n");
    const auto r = Lancer_script("kelmbeam", script, "travee.fle");
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
    // The beam and its deflection are drawn as before, and saved again.
    ASSERT_TRUE(fs::exists(sortie / "apres.fle"));
    EXPECT_EQ(Lire(sortie / "apres.png"), Lire(sortie / "avant.png"));
    EXPECT_EQ(Corps(Lire(sortie / "apres.fle")), Corps(Lire(sortie / "avant.fle")));
    EXPECT_NE(Lire(sortie / "apres.fle").find("\n$noeuds\n2\n"), std::string::npos);
    for (const char* n : {"avant.fle", "apres.fle", "avant.png", "apres.png"}) fs::remove(sortie / n);
  }
}

TEST_F(Fichiers_refuses, Kelmsolid_refuse_une_geometrie_vide_ou_binaire) {
  const struct {
    const char* nom;
    std::string texte;
  } cas[] = {
      {"vide", ""},
      {"binaire", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff", 17)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string fichier = std::string(c.nom) + ".geo";
    Ecrire(fichier, c.texte);
    const auto script =
        Ecrire_script(c.nom, std::string("attendre_fenetre kelm_vx_6.15_elements_finis\n"
                                         "cible kelm_vx_6.15_elements_finis\n"
                                         "commande 420\n"
                                         "attendre_fenetre kelm_vx_6.15_geometrie\n"
                                         "cible kelm_vx_6.15_geometrie\n"
                                         "ouvrir @SORTIE@/") +
                                 fichier + "\nmessage OK \"Lecture impossible du fichier @SORTIE@/" + fichier +
                                 "\"\ncommande 145\n"
                                 "commande 142\n"
                                 "cible kelm_vx_6.15_elements_finis\n"
                                 "commande 142\n");
    const auto r = Lancer_script("kelmsolid", script);
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  }
}

// Each hostile copy, given on the command line, gets its one box and leaves
// the window without a model or a name; opened over the model in hand, it
// gets its one box and the model stays, its name and content: the save
// dialog proposes the model's name and saves what it saved before.
class Kelmsolid_refuse : public Fichiers_refuses, public ::testing::WithParamInterface<Format_kelmsolid> {};

TEST_P(Kelmsolid_refuse, Fichier_hostile_refuse_entier_et_modele_garde) {
  const Format_kelmsolid& f = GetParam();
  const std::string e = f.extension, w = f.fenetre;
  fs::copy_file(f.modele, sortie / ("modele" + e));
  const std::string fin = e == ".geo" ? "commande 142\ncible kelm_vx_6.15_elements_finis\ncommande 142\n"
                                      : "attendre_programmes\ncible kelm_vx_6.15_elements_finis\nfermer\n";
  for (const Fichier_hostile& c : Fichiers_hostiles(f, sortie)) {
    SCOPED_TRACE(c.nom);
    const path fichier = sortie / (c.nom + e);
    if (c.genre == 'd') fs::create_directory(fichier);
    else if (c.genre == 't') ASSERT_EQ(mkfifo(fichier.c_str(), 0600), 0);
    else if (c.genre == 'b') fs::create_symlink(fichier, fichier);
    else Ecrire(c.nom + e, c.texte);
    const std::string boite = "message OK \"" + kelm_e2e::Cp1252(c.boite) + "\"\n";

    // On the command line: the box, then a window with no model.
    {
      const auto r =
          Lancer_script("kelmsolid",
                        Ecrire_script(c.nom, boite + "attendre_fenetre " + w + "\ncible " + w +
                                                 "\nenregistrer @SORTIE@/apres" + e + "\ncommande 143\n" + fin),
                        c.nom + e, 30);
      EXPECT_EQ(r.code, 0) << r.sortie;
      EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
      const std::string apres = Lire(sortie / ("apres" + e));
      EXPECT_EQ(apres.find("\n   1 "), std::string::npos) << apres;
      fs::remove(sortie / ("apres" + e));
    }
    // Over the model in hand: the box, the model's name proposed by the save
    // dialog left unanswered, then the same model saved again. The Open
    // dialog itself takes no folder and no name that leads nowhere.
    if (c.genre != 'd' && c.genre != 'b') {
      const auto r =
          Lancer_script("kelmsolid",
                        Ecrire_script(c.nom, "attendre_fenetre " + w + "\ncible " + w + "\nenregistrer @SORTIE@/avant" +
                                                 e + "\ncommande 143\nouvrir " + fichier.string() + "\n" + boite +
                                                 "commande 145\ncommande 143\nenregistrer @SORTIE@/apres" + e +
                                                 "\ncommande 143\n" + fin),
                        "modele" + e, 30);
      EXPECT_EQ(r.code, 3) << r.sortie;
      EXPECT_NE(r.sortie.find("met 1 dialog(s) the script did not expect"), std::string::npos) << r.sortie;
      EXPECT_NE(r.sortie.find("saying \"avant" + e + "\""), std::string::npos) << r.sortie;
      ASSERT_TRUE(fs::exists(sortie / ("apres" + e)));
      EXPECT_EQ(Corps(Lire(sortie / ("apres" + e))), Corps(Lire(sortie / ("avant" + e))));
      for (const std::string n : {"avant", "apres"}) fs::remove(sortie / (n + e));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, Kelmsolid_refuse, ::testing::ValuesIn(formats_kelmsolid),
                         [](const auto& i) { return std::string(i.param.extension + 1); });

// The Open dialog called off after the save question answered No: the
// modified model stays, and saving it gives what it held.
TEST_F(Fichiers_refuses, Ouvrir_annule_garde_le_modele) {
  const path exemples = path(KELM_BIN_DIR) / "exemples";
  const struct {
    const char* programme;
    const char* fichier;
    std::string script;
    const char* garde;  // a line of the model that the save must write
  } cas[] = {
      {"kelmframe", "portique_plan.por",
       "attendre_fenetre kelm_vx_6.15_ossatures\ncible kelm_vx_6.15_ossatures\ncommande 395\n", "$poutres ( 3 )"},
      {"kelmbeam", "poutre_continue.fle",
       "attendre_fenetre kelm_vx_6.15_flexion\ncible kelm_vx_6.15_flexion\ndialogue riau | appuyer 1\ncommande 490\n",
       "2  5.00000000000E+00"},
      {"kelmsolid", "dalle.pla", "attendre_fenetre kelm_vx_6.15_plaques\ncible kelm_vx_6.15_plaques\ncommande 395\n",
       "$ELEMENTS"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.programme);
    fs::copy_file(exemples / c.fichier, sortie / c.fichier, fs::copy_options::overwrite_existing);
    const std::string e = path(c.fichier).extension().string();
    const std::string fin = std::string(c.programme) == "kelmsolid"
                                ? "attendre_programmes\ncible kelm_vx_6.15_elements_finis\nfermer\n"
                                : "fermer\n";
    const auto r = Lancer_script(c.programme,
                                 Ecrire_script(c.programme, c.script +
                                                                "message NO\nouvrir\ncommande 145\n"
                                                                "enregistrer @SORTIE@/apres" +
                                                                e + "\ncommande 143\n" + fin),
                                 c.fichier, 60);
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
    const std::string apres = Lire(sortie / ("apres" + e));
    EXPECT_NE(apres.find(c.garde), std::string::npos) << apres;
    const std::string modele = Lire(sortie / c.fichier);
    EXPECT_NE(modele.find(c.garde), std::string::npos);
  }
}

// A pipe given as the model, in each of the five formats, is refused at
// once with a box that says it is not a file; the run's time limit turns a
// wait on the pipe into a failure.
TEST_F(Fichiers_refuses, Tube_refuse_sans_attendre_dans_les_cinq_formats) {
  const std::string boite = " : ce n'est pas un fichier ordinaire\"\n";
  const struct {
    const char* programme;
    const char* extension;
    const char* fenetre;
    const char* fin;
  } cas[] = {
      {"kelmframe", ".por", "kelm_vx_6.15_ossatures", "fermer\n"},
      {"kelmbeam", ".fle", "kelm_vx_6.15_flexion", "fermer\n"},
      {"kelmsolid", ".cal", "kelm_vx_6.15_elasticite", "cible kelm_vx_6.15_elements_finis\nfermer\n"},
      {"kelmsolid", ".pla", "kelm_vx_6.15_plaques", "cible kelm_vx_6.15_elements_finis\nfermer\n"},
      {"kelmsolid", ".geo", "kelm_vx_6.15_geometrie",
       "commande 142\ncible kelm_vx_6.15_elements_finis\ncommande 142\n"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.extension);
    const std::string nom = std::string("tube") + c.extension;
    const path tube = sortie / nom;
    ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
    const std::string attendu = "message OK \"" + nom + boite;
    // On the command line, then through Open.
    const auto r =
        Lancer_script(c.programme,
                      Ecrire_script(nom, attendu + "attendre_fenetre " + c.fenetre + "\ncible " + c.fenetre +
                                             "\nouvrir " + tube.string() + "\n" + attendu + "commande 145\n" + c.fin),
                      nom, 30);
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
    fs::remove(tube);
  }
}

}  // namespace
