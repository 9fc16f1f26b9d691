// Damaged model files opened over a model in hand: kelmbeam refuses a beam
// file in one box naming it, and its window and next save show the beam it
// had; kelmsolid's geometry editor refuses an empty or binary ".geo" in one
// box naming it, as it refuses the other model files.
#include "e2e.h"

#include <string>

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
  // writes again.
  static std::string Corps(const std::string& texte) {
    const std::size_t p = texte.find("$date\n");
    if (p == std::string::npos) return texte;
    return texte.substr(texte.find('\n', p + 6) + 1);
  }
};

const std::string entete_fle = "$debut du fichier\n$version\n6.15\n$SI unites\n";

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

}  // namespace
