// The materials of a structure, their dialogs, and the installed library
// "materiau.dat" compared with the values of the standards it follows.

#include "model/tests/fichiers_modele.h"
#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/textes.h"
#include "model/structure/materiaux.h"
#include "model/structure/structure.h"
#include "test/pilote.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using kelm_test::Appuyer;
using kelm_test::Mettre_texte;

namespace {

// Library units: MPa, kg/m3, 1/K, W/(m.K), J/(kg.K).
struct Materiau_norme {
  // The leading space is part of the name as the library stores it. Accented names are written
  // here in the source encoding and pass through Cp1252 before they are compared.
  const char* nom;
  double E, nu, rho, limite, alpha, lambda, c;
};

// E, nu and alpha of steel: EN 1993-1-1 3.2.6; fy for t <= 40 mm: EN 10025
// (EN 1993-1-1 table 3.1); stainless: EN 1993-1-4 and EN 10088-1; aluminium
// E, nu, alpha and f0.2 of extrusions: EN 1999-1-1 3.2.5 and table 3.2b;
// concrete Ecm and fck: EN 1992-1-1 table 3.1, nu 0.2 and alpha 10e-6 from
// 3.1.3; timber E0,mean, fm,k and mean density: EN 338 and EN 14080; glass:
// EN 572-1. Conductivities and capacities at 20 degrees C from a physics
// handbook, steel checked against EN 1993-1-2 and concrete against
// EN 1992-1-2.
const Materiau_norme normes[] = {
    {" Acier S235", 210000, 0.3, 7850, 235, 12e-6, 53, 440},
    {" Acier S275", 210000, 0.3, 7850, 275, 12e-6, 53, 440},
    {" Acier S355", 210000, 0.3, 7850, 355, 12e-6, 53, 440},
    {" Acier S460", 210000, 0.3, 7850, 460, 12e-6, 53, 440},
    {" Inox 1.4301", 200000, 0.3, 7900, 210, 16e-6, 15, 500},
    {" Alu EN AW-6061 T6", 70000, 0.3, 2700, 240, 23e-6, 167, 896},
    {" Alu EN AW-6082 T6", 70000, 0.3, 2700, 260, 23e-6, 172, 900},
    {" Béton C20/25", 30000, 0.2, 2500, 20, 10e-6, 1.4, 880},
    {" Béton C25/30", 31000, 0.2, 2500, 25, 10e-6, 1.4, 880},
    {" Béton C30/37", 33000, 0.2, 2500, 30, 10e-6, 1.4, 880},
    {" Béton C35/45", 34000, 0.2, 2500, 35, 10e-6, 1.4, 880},
    {" Béton C40/50", 35000, 0.2, 2500, 40, 10e-6, 1.4, 880},
    {" Béton C45/55", 36000, 0.2, 2500, 45, 10e-6, 1.4, 880},
    {" Béton C50/60", 37000, 0.2, 2500, 50, 10e-6, 1.4, 880},
    {" Bois C24", 11000, 0.3, 420, 24, 5e-6, 0.13, 1600},
    {" Bois lamellé GL24h", 11500, 0.3, 420, 24, 5e-6, 0.13, 1600},
    {" Fonte grise GJL-250", 110000, 0.26, 7200, 165, 11.7e-6, 48, 460},
    {" Cuivre Cu-ETP", 115000, 0.34, 8930, 70, 17e-6, 390, 385},
    {" Titane Ti-6Al-4V", 114000, 0.34, 4430, 880, 8.6e-6, 6.7, 526},
    {" Verre sodocalcique", 70000, 0.2, 2500, 45, 9e-6, 1.0, 720},
};

// The closing slash is needed because the file name is appended directly.
std::string Bibliotheque_installee() { return std::string(KELM_BIN_DIR) + "/bibli/"; }

class Materiaux : public Catalogue_reponses_et_application {
 protected:
  void Bibliotheque(const std::string& dossier_bibliotheque) {
    // Changes the setting and nothing on disk. A folder must end with a slash; an empty string
    // stands for no library at all.
    installation.dossier_bibliotheque = dossier_bibliotheque;
  }
  kelm_test::Dossier_temporaire dossier{"kelm_materiaux"};
};

}  // namespace

TEST(Bibliotheque_materiaux, Fichier_installe_suit_les_normes) {
  TObjets lignes(50, TObjets::maximum_absolu, 50);
  ASSERT_TRUE(Lire_bibliotheque_materiaux(Bibliotheque_installee() + "materiau.dat", lignes));
  // An ASSERT, because the loop below indexes normes with the rows of the file and a longer file
  // would read past the table.
  ASSERT_EQ(lignes.nombre, static_cast<std::int32_t>(std::size(normes)));
  for (std::int32_t i = 1; i <= lignes.nombre; ++i) {
    const auto& n = normes[i - 1];
    const auto& m = *static_cast<const TMateriau*>(lignes.Element(i));
    SCOPED_TRACE(n.nom);
    EXPECT_EQ(m.nom, Cp1252(n.nom));
    // The properties follow another order than the fields of Materiau_norme: alpha comes before
    // limite. Reading keeps the units of the library, so E is still 210000 here; the conversion
    // shows up when a material is chosen in the dialog.
    const double attendu[7] = {n.E, n.nu, n.rho, n.alpha, n.limite, n.lambda, n.c};
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(m.propriete[k], attendu[k], 1e-9 * attendu[k]) << k;
  }
}

TEST_F(Materiaux, Choix_de_la_ligne_S235) {
  // The attribute lines name the columns in the order of the file, with LIM before DIL, so the
  // reader must place each value by its name and not by its rank. The text after the star is the
  // material's name and keeps its leading space.
  Ecrire_octets(dossier / "materiau.dat",
                "Essai\n$DEBUT\n$version\n1\n$ATTRIBUTS\nMOD\nPOI\nMAS\nLIM\nDIL\nCON\nCAP\n///\n"
                "$DATA\n2.1e5 0.3 7850 235 12 50 460 * S235\n$fin\n");
  Bibliotheque(dossier.chemin() + "/");
  TMateriau m;
  // The reply is queued before the call, since the dialog holds the caller until it closes. Rows
  // of the list box count from 0.
  kelm_test::Attendre_dialogue(Cp1252("Bibliothèque des matériaux"), {kelm_test::Choisir_ligne(101, 0), Appuyer(IDOK)});
  EXPECT_TRUE(Choisir_materiau_bibliotheque(nullptr, m));
  EXPECT_EQ(m.nom, " S235");
  // Choosing converts to base units: 2.1e5 MPa becomes 2.1e11 Pa, 235 MPa becomes 2.35e8 Pa and an
  // expansion of 12 becomes 1.2e-5. The other values pass unchanged.
  const double attendu[7] = {2.1e11, 0.3, 7850, 1.2e-5, 2.35e8, 50, 460};
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(m.propriete[k], attendu[k], 1e-9 * attendu[k]) << k;
}

TEST_F(Materiaux, Version_0_tient_la_capacite_par_volume) {
  // The sample has no $version section, uses shortened keywords in mixed case and declares a
  // column xyz that matches no property. Its rows are also uneven: the last one has a mass and
  // nothing else, not even a name.
  Ecrire_octets(dossier / "materiau.dat",
                "$DEB\n$ATT\nmas\ncap\nxyz\n///\n$mat\n8000 3.6e6 99 * Volumique\n0 2 * Sans masse\n"
                "1000\n$fin\n");
  TObjets lignes(5, 100, 5);
  ASSERT_TRUE(Lire_bibliotheque_materiaux(dossier / "materiau.dat", lignes));
  ASSERT_EQ(lignes.nombre, 3);
  auto propriete = [&](std::int32_t i, int k) {
    return static_cast<const TMateriau*>(lignes.Element(i))->propriete[k];
  };
  // Without a version the capacity is given per volume and is divided by the mass: 3.6e6 * 1e6 /
  // 8000 = 4.5e8.
  EXPECT_DOUBLE_EQ(propriete(1, 6), 3.6e6 * 1e6 / 8000);
  // With a mass of 0 the division is skipped and the value 2 is kept as read.
  EXPECT_DOUBLE_EQ(propriete(2, 6), 2);
  EXPECT_DOUBLE_EQ(propriete(3, 2), 1000);
  EXPECT_EQ(static_cast<const TMateriau*>(lignes.Element(3))->nom, "");
}

TEST_F(Materiaux, Liste_de_la_bibliotheque_installee) {
  Bibliotheque(Bibliotheque_installee());
  TStructure structure;
  const std::string image = ::testing::TempDir() + "bibliotheque_materiaux.png";
  std::string ligne_1;
  kelm_test::Attendre_dialogue(Cp1252("Bibliothèque des matériaux"),
                               {kelm_test::Appeler([&](HWND d) {
                                  // Runs while the dialog is open, the one moment when the list
                                  // can be read; the text is copied out and checked after the
                                  // dialog closes.
                                  char t[128] = {};
                                  SendDlgItemMessageA(d, 101, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(t));
                                  ligne_1 = t;
                                  EXPECT_EQ(SendDlgItemMessageA(d, 101, LB_GETCOUNT, 0, 0), 20);
                                  EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image(d, image));
                                }),
                                kelm_test::Choisir_ligne(101, 9), Appuyer(IDOK)});
  // Row 9 counted from 0 is the tenth material, Béton C30/37. It replaces material 3 of the
  // structure, with 33000 MPa stored as 3.3e10 Pa and 30 MPa as 3e7 Pa.
  structure.Materiaux->Choisir_dans_bibliotheque(nullptr, 3);
  EXPECT_EQ(ligne_1, " Acier S235          210000  0.30   7850   235   12.0E-6   53.00   440.00");
  const TMateriau& m = *structure.Materiaux->Materiau(3);
  EXPECT_EQ(m.nom, Cp1252(" Béton C30/37"));
  EXPECT_DOUBLE_EQ(m.propriete[0], 3.3e10);
  EXPECT_DOUBLE_EQ(m.propriete[4], 3e7);
}

// With the English catalogue the list's headings are English, each word at
// the column of its values.
TEST_F(Materiaux, Titres_de_la_liste_en_anglais) {
  // The catalogue has to be in place before the dialog opens, because the headings are taken from
  // it at that moment.
  installation.bibliotheque_messages = LoadLibraryA("messang6.dll");
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  Bibliotheque(Bibliotheque_installee());
  TMateriau m;
  std::vector<std::string> textes;
  kelm_test::Attendre_dialogue(
      "Materials library",
      {kelm_test::Appeler([&](HWND d) { textes = kelm_plateforme::pilote::Textes_enfants(d, "STATIC"); }),
       Appuyer(IDCANCEL)});
  EXPECT_FALSE(Choisir_materiau_bibliotheque(nullptr, m));
  // Positions are character offsets from 0 in a heading line. Mass and dens. share column 36, and
  // Capacity and J/(kg.K) share 68, so the headings take more than one line.
  const struct {
    const char* mot;
    std::size_t colonne;
  } colonnes[] = {{"Name", 0},   {"Young", 23},   {"Nu", 31},       {"Mass", 36},     {"SigE", 43},
                  {"dens.", 36}, {"Expans.", 49}, {"Conduct.", 59}, {"Capacity", 68}, {"J/(kg.K)", 68}};
  for (const auto& c : colonnes) {
    bool vu = false;
    // A word may stand in any of the static texts. The length is tested before compare, which
    // throws when the offset lies beyond the end of the string.
    for (const std::string& t : textes)
      vu = vu || (t.size() > c.colonne && t.compare(c.colonne, std::strlen(c.mot), c.mot) == 0);
    EXPECT_TRUE(vu) << c.mot;
  }
}

TEST_F(Materiaux, Bibliotheque_absente) {
  Bibliotheque("");
  TMateriau m;
  m.nom = "garde";
  // With no folder set the choice fails without any box, so no reply is queued; a folder that
  // lacks the file gives a message naming it. In both cases the material keeps its contents.
  EXPECT_FALSE(Choisir_materiau_bibliotheque(nullptr, m));
  Bibliotheque(dossier.chemin() + "/");
  kelm_test::Attendre_boite_message(IDOK, "materiau.dat");
  EXPECT_FALSE(Choisir_materiau_bibliotheque(nullptr, m));
  EXPECT_EQ(m.nom, "garde");
}

TEST_F(Materiaux, Dialogue_ossature_en_MPa) {
  TStructure structure;
  structure.Materiaux->Materiau(2)->nom = "Acier";
  kelm_test::Attendre_dialogue(Cp1252("Matériau"),
                               {Mettre_texte(100, "Aluminium alliage 6082 T6"), Mettre_texte(200, "70000"),
                                Mettre_texte(400, "2700"), Appuyer(IDOK)});
  EXPECT_TRUE(structure.Materiaux->Modifier(nullptr, 7, 2));
  const TMateriau& m = *structure.Materiaux->Materiau(2);
  // Names are cut to 20 characters, so the end of "6082 T6" is lost.
  EXPECT_EQ(m.nom, "Aluminium alliage 60");
  EXPECT_DOUBLE_EQ(m.propriete[0], 7e10);
  EXPECT_DOUBLE_EQ(m.propriete[2], 2700);
  // The structure's clearing brings back the default material.
  structure.Effacer();
  EXPECT_EQ(m.nom, structure.Materiaux->Materiau_defaut->nom);
  EXPECT_DOUBLE_EQ(m.propriete[0], structure.Materiaux->Materiau_defaut->propriete[0]);
  // Clearing resets the contents and keeps the object, so a reference taken earlier, such as m,
  // remains valid and shows the default values.
  EXPECT_EQ(&m, structure.Materiaux->Materiau(2));
}

TEST_F(Materiaux, Dialogue_thermique_annule) {
  TStructure structure;
  // Saved before the dialog, so that the check after Cancel compares with the real earlier value
  // instead of an assumed default.
  const double capacite = structure.Materiaux->Materiau(1)->propriete[6];
  kelm_test::Attendre_dialogue(Cp1252("Matériau"), {Mettre_texte(400, "900"), Appuyer(IDCANCEL)});
  EXPECT_FALSE(structure.Materiaux->Modifier(nullptr, 5, 1));
  EXPECT_DOUBLE_EQ(structure.Materiaux->Materiau(1)->propriete[6], capacite);
  // A number outside the table gives a null pointer, which callers have to test before use.
  EXPECT_EQ(structure.Materiaux->Materiau(21), nullptr);
}
