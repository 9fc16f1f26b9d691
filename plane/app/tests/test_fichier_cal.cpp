// The blocks of the plane model file: written, read and written again to
// the same text for each problem kind; the problem keyword in any case;
// the compaction of the cases with their combinations; the cases past 20;
// a file read whole or refused at its first fault.

#include "plane/app/fichier_cal.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/tests/dossier_donnees_temporaire.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/symetries.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/masses.h"
#include "plane/engine/section_plane.h"
#include "plane/engine/tests/outils_plan.h"
#include "plane/engine/tests/sortie_muette.h"
#include "plane/engine/structure_plane.h"
#include "plane/modeller/refus_fichier.h"

#include "windows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string Lire(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class Fichier_cal : public Dossier_donnees_temporaire {
 protected:
  struct Modele {
    TStructure_plane s;
    TLiaisons_elasticite liaisons{&s};
    TCas_de_charges_elasticite cas;
    Modele() { cas.structure = &s, cas.numero = 1; }
    TModele_cal m() { return TModele_cal{s, liaisons, cas}; }
  };

  void Ecrire(Modele& M, const std::string& nom) {
    TFichier_texte f;
    ASSERT_TRUE(f.Creer((dossier / nom).string()));
    TModele_cal m = M.m();
    Ecrire_blocs_cal(f, m, "08:15:00");
    ASSERT_TRUE(f.Fermer());
  }
  std::vector<std::string> Relire(Modele& M, const std::string& nom, double version = 6.15) {
    TFichier_texte f;
    EXPECT_TRUE(f.Ouvrir_lecture((dossier / nom).string()));
    std::vector<std::string> rejets;
    TModele_cal m = M.m();
    Lire_blocs_cal(f, version, m, rejets);
    return rejets;
  }
  // A 2 x 1 grid of four-node elements, nodes 1..6 row by row.
  static void Grille(TStructure_plane& s, std::int32_t type) {
    s.Type_de_probleme = type;
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 2; ++i) s.noeuds->Ajouter(new TNoeud(&s, i, j, 0));
    for (int i = 0; i < 2; ++i) {
      const std::int32_t n[9] = {i + 1, i + 2, i + 5, i + 4};
      s.elements->Ajouter(new TElement_maille(&s, 12, 1, n));
    }
    s.Materiaux->Materiau(11)->Fixer_propriete(1, 2e11);
    s.epaisseurs[11] = 0.01;
  }
};

}  // namespace

TEST_F(Fichier_cal, Mot_du_probleme_sans_regard_a_la_casse) {
  for (std::int32_t t : {1, 2, 3, 5, 6, 11}) EXPECT_EQ(Type_de_mot_probleme(Mot_probleme(t)), t) << t;
  EXPECT_EQ(Type_de_mot_probleme("SECTION DROITE"), 11);
  EXPECT_EQ(Type_de_mot_probleme("axisymetrique"), 3);
  EXPECT_EQ(Type_de_mot_probleme("PLAQUE"), 0);
  EXPECT_TRUE(Mot_probleme(4).empty());
}

// Every block and the masses after the eigenvalue parameters; the second
// write gives the first one's text.
TEST_F(Fichier_cal, Aller_retour_de_chaque_type) {
  for (std::int32_t type : {1, 3, 5, 11}) {
    SCOPED_TRACE(type);
    Modele a;
    Grille(a.s, type);
    a.liaisons.Ajouter(new TLiaison(1, 30, 0));
    a.liaisons.Ajouter(new TLiaison(3, 12, -0.001));
    a.liaisons.Ajouter(new TLiaison(6, 21, 1e7));
    // As a model read from a file holds them.
    a.liaisons.Regrouper();
    for (int k = 1; k <= 2; ++k) {
      a.cas.Vider();
      a.cas.numero = k;
      a.cas.Ajouter(TCharge_elasticite::Create_nodale(6, 10.0 * k, 0));
      a.cas.Ajouter(TCharge_elasticite::Create_pression(6, 5, 0, 1e5));
      ASSERT_TRUE(a.cas.Sauver());
    }
    a.s.Nombre_de_cas = 2;
    a.s.Parametres_modaux->Nombre = 4;
    a.s.Masses->Ajouter(new TMasse_elements_finis(TMasse_elements_finis::nodale, 12.5, 6));
    Ecrire(a, "a.cal");
    const std::string texte = Lire(dossier / "a.cal");
    const bool modal = type == 1 || type == 3;
    EXPECT_EQ(texte.find("$modes propres") != std::string::npos, modal);
    const std::size_t masses = texte.find("$masses");
    ASSERT_NE(masses, std::string::npos);
    if (modal) {
      EXPECT_LT(texte.find("$modes propres"), masses);
    }
    Modele b;
    EXPECT_TRUE(Relire(b, "a.cal").empty());
    EXPECT_EQ(b.s.Type_de_probleme, type);
    EXPECT_EQ(b.s.Masses->nombre, 1);
    EXPECT_EQ(b.s.Nombre_de_cas, 2);
    Ecrire(b, "b.cal");
    EXPECT_EQ(Lire(dossier / "b.cal"), texte);
  }
}

// Cases 1 (empty), 2 and 3 become 1 and 2; the combination of 2 and 3
// follows them.
TEST_F(Fichier_cal, Compaction_des_cas_et_des_combinaisons) {
  Modele M;
  Grille(M.s, 1);
  for (int k = 1; k <= 3; ++k) {
    M.cas.Vider();
    M.cas.numero = k;
    if (k > 1) M.cas.Ajouter(TCharge_elasticite::Create_nodale(6, 100.0 * k, 0));
    ASSERT_TRUE(M.cas.Sauver());
  }
  M.s.Nombre_de_cas = 3;
  TTermes t;
  t.nombre = 2;
  t.cas[0] = 2, t.coefficient[0] = 1;
  t.cas[1] = 3, t.coefficient[1] = 2;
  M.s.Combinaisons->Ajouter(new TCombinaison(1, t));
  TModele_cal m = M.m();
  Compacter_cas(m);
  EXPECT_EQ(M.s.Nombre_de_cas, 2);
  // The case left in memory was 3: it is case 2 now.
  EXPECT_EQ(M.cas.numero, 2);
  const TTermes& r = M.s.Combinaisons->Combinaison(1)->Termes;
  ASSERT_EQ(r.nombre, 2);
  EXPECT_EQ(r.cas[0], 1);
  EXPECT_EQ(r.cas[1], 2);
  TCas_de_charges_elasticite c;
  ASSERT_TRUE(c.Charger_cas(1));
  ASSERT_EQ(c.nombre, 1);
  EXPECT_DOUBLE_EQ(c.Charge(1)->valeur_1, 200);
  // Every case empty: none is left.
  Modele V;
  Grille(V.s, 1);
  V.s.Nombre_de_cas = 2;
  V.cas.numero = 1;
  V.cas.Sauver();
  V.cas.numero = 2;
  V.cas.Sauver();
  TModele_cal v = V.m();
  Compacter_cas(v);
  EXPECT_EQ(V.s.Nombre_de_cas, 0);
}

// A 21st case is refused with its line and read past: the block after it
// is still read.
TEST_F(Fichier_cal, Cas_au_dela_de_vingt) {
  std::string texte = "$PROBLEME\ncontraintes planes\n";
  for (int k = 1; k <= 21; ++k) texte += "$cas de charges\n" + std::to_string(k) + "\npoids\n///\n";
  texte += "$masses\n";
  Ecrire_donnees("vingt.cal", texte + "1\nnodale 1 2.5\n$fin du fichier\n");
  Modele M;
  Grille(M.s, 0);
  const std::vector<std::string> rejets = Relire(M, "vingt.cal");
  EXPECT_EQ(M.s.Type_de_probleme, 1);
  EXPECT_EQ(M.s.Nombre_de_cas, 20);
  EXPECT_EQ(M.s.Masses->nombre, 1);
  ASSERT_EQ(rejets.size(), 1u);
  EXPECT_NE(rejets[0].find("$cas de charges"), std::string::npos);
}

// A file of this version keeps the heat capacity; one older than 6.12 held
// it per unit volume.
TEST_F(Fichier_cal, Capacite_thermique_selon_la_version) {
  Ecrire_donnees("m.cal", "$materiaux\n11\nMAS 8000\nCAP 450\n///\n0\n$fin du fichier\n");
  Modele a, b;
  Relire(a, "m.cal", 6.15);
  EXPECT_DOUBLE_EQ(a.s.Materiaux->Materiau(11)->Propriete(7), 450);
  Relire(b, "m.cal", 6.0);
  EXPECT_DOUBLE_EQ(b.s.Materiaux->Materiau(11)->Propriete(7), 450 * 1e6 / 8000);
}

// A version-4 file does not read its eigenvalue block: the defaults stay.
TEST_F(Fichier_cal, Version_4_sans_modes_propres) {
  Ecrire_donnees("v4.cal", "$PROBLEME\nCON\n$modes propres\nnombre 7\n////\n$fin du fichier\n");
  Modele M;
  Relire(M, "v4.cal", 4);
  EXPECT_EQ(M.s.Parametres_modaux->Nombre, 1);
  Modele N;
  Relire(N, "v4.cal", 6);
  EXPECT_EQ(N.s.Parametres_modaux->Nombre, 7);
}

// A model of no kind is written without a keyword line: reading it back
// keeps the block that follows "$PROBLEME".
TEST_F(Fichier_cal, Sans_type_le_bloc_suivant_est_lu) {
  Modele a;
  Grille(a.s, 0);
  Ecrire(a, "z.cal");
  Modele b;
  Relire(b, "z.cal");
  EXPECT_EQ(b.s.Type_de_probleme, 0);
  EXPECT_EQ(b.s.noeuds->nombre, 6);
}

// Read whole, a file is refused at its first fault, and the refusal names
// the file and the line; a reading that only checks leaves the cases' scratch
// files as they were.
TEST_F(Fichier_cal, Lecture_entiere_refuse_le_fichier_a_sa_premiere_faute) {
  const std::string noeuds = "$NOEUDS\n2\n1 0 0 0 0\n2 1 0 0 0\n";
  const std::string fin = "$fin du fichier\n";
  // One element more than a model can hold.
  std::string trop = "$NOEUDS\n3\n1 0 0 0 0\n2 1 0 0 0\n3 0 1 0 0\n$ELEMENTS\n14001\n";
  for (int k = 1; k <= 14001; ++k) trop += std::to_string(k) + " TRI3 1 1 11 11 1 2 3\n";
  // The file's first two lines set the kind: the node block is at line 3.
  const struct {
    const char* nom;
    std::string texte;
    std::string boite;  // after "x.cal refusé : "
  } cas[] = {
      {"appui sur un noeud absent", noeuds + "$liaisons\n1\nsup 1 3\n" + fin,
       "bloc de la ligne 7, ligne 9 refusée : sup 1 3"},
      {"appui lu avant les noeuds", "$liaisons\n1\nsup 1 3\n" + noeuds + fin, "un appui va au nœud 3, qu'il n'a pas"},
      {"charge sur un noeud absent",
       noeuds + "$cas de charges\n1\n///\n$cas de charges\n2\nnodales\n1\n7 1 0\n///\n" + fin,
       "une charge du cas 2 va au nœud 7, qu'il n'a pas"},
      {"charge illisible", noeuds + "$cas de charges\n1\nnodales\n1\n2 x 0\n///\n" + fin,
       "bloc de la ligne 7, ligne 11 refusée : 2 x 0"},
      {"noeud sans valeur", "$NOEUDS\n2\n1 0 0 0 0\n2 nan 0 0 0\n" + fin,
       "bloc de la ligne 3, ligne 6 refusée : 2 nan 0 0 0"},
      {"element sur un noeud absent", noeuds + "$ELEMENTS\n1\n1 TRI3 1 1 11 11 1 2 3\n" + fin,
       "bloc de la ligne 7, ligne 9 refusée : 1 TRI3 1 1 11 11 1 2 3"},
      {"combinaison illisible", noeuds + "$combinaisons\n1\n2 1 x\n" + fin,
       "bloc de la ligne 7, arrêté ligne 9 : 2 1 x"},
      {"compte d'appuis au-dela de ses lignes",
       noeuds + "$liaisons\n3\nsup 1 1\n$cas de charges\n1\nnodales\n1\n2 1 0\n///\n" + fin,
       "bloc de la ligne 7, ligne 10 refusée : $cas de charges"},
      {"coupe dans les noeuds", "$NOEUDS\n3\n1 0 0 0 0\n2 1 0 0 0\n", "il s'arrête à la ligne 6, avant sa fin"},
      {"sans ligne de fin", noeuds + "$epaisseurs\n11 0.01\n0\n", "il s'arrête à la ligne 9, avant sa fin"},
      {"plus d'elements que la limite", trop + fin, "plus de 14000 éléments, le plus qu'un modèle puisse avoir"},
  };
  // The boxes' texts come from the French catalogue.
  installation.bibliotheque_messages = LoadLibraryA((std::string(KELM_BIN_DIR) + "/messkelm6.dll").c_str());
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  // Case 1's scratch file, which the check must leave alone.
  TCas_de_charges_elasticite garde;
  garde.numero = 1;
  garde.Ajouter(TCharge_elasticite::Create_nodale(4, 1, 2));
  ASSERT_TRUE(garde.Sauver());
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Ecrire_donnees("x.cal", "$PROBLEME\nCONTRAINTES PLANES\n" + c.texte);
    TFichier_texte f;
    ASSERT_TRUE(f.Ouvrir_lecture((dossier / "x.cal").string()));
    Modele M;
    TModele_cal m = M.m();
    m.Ranger_cas = false;
    std::vector<std::string> rejets;
    TRefus_fichier refus;
    EXPECT_FALSE(Lire_blocs_cal(f, 6.15, m, rejets, &refus));
    const std::string attendu = Cp1252("x.cal refusé : ") + Cp1252(c.boite);
    EXPECT_EQ(Texte_refus_fichier((dossier / "x.cal").string(), refus).rfind(attendu, 0), 0u)
        << Texte_refus_fichier((dossier / "x.cal").string(), refus);
    TCas_de_charges_elasticite relu;
    ASSERT_TRUE(relu.Charger_cas(1));
    ASSERT_EQ(relu.nombre, 1);
    EXPECT_EQ(relu.Charge(1)->noeud_1, 4);
  }
}

// The same file, whole, is taken, and so is one that ends on its end line
// without a line end.
TEST_F(Fichier_cal, Lecture_entiere_prend_un_fichier_entier) {
  Modele a;
  Grille(a.s, 1);
  a.liaisons.Ajouter(new TLiaison(1, 30, 0));
  a.cas.Ajouter(TCharge_elasticite::Create_nodale(6, 10, 0));
  ASSERT_TRUE(a.cas.Sauver());
  a.s.Nombre_de_cas = 1;
  Ecrire(a, "a.cal");
  std::string texte = Lire(dossier / "a.cal");
  texte.pop_back();
  std::ofstream(dossier / "b.cal", std::ios::binary) << texte;
  for (const char* nom : {"a.cal", "b.cal"}) {
    SCOPED_TRACE(nom);
    TFichier_texte f;
    ASSERT_TRUE(f.Ouvrir_lecture((dossier / nom).string()));
    Modele b;
    TModele_cal m = b.m();
    std::vector<std::string> rejets;
    TRefus_fichier refus;
    EXPECT_TRUE(Lire_blocs_cal(f, 6.15, m, rejets, &refus));
    EXPECT_FALSE(refus.Refuse());
    EXPECT_EQ(b.s.noeuds->nombre, 6);
    EXPECT_EQ(b.liaisons.nombre, 1);
  }
}

// The half x >= 0 of a 0.1 x 0.2 rectangle on its symmetry line x = 0,
// switched on as the section window does (type 1, node 1 lying off the
// line at y = -0.1): computed, saved, read and computed again it keeps the
// whole section's values, and a second save writes the same file.
TEST_F(Fichier_cal, Demi_section_relue_sur_sa_ligne_de_symetrie) {
  const double E = 2.6, nu = 0.3, G = E / (2 * (1 + nu));
  struct Valeurs {
    double EIz, EIy, xc, J;
  };
  auto calculer = [&](TStructure_plane& s) {
    essai_plan::Sortie_muette sortie;
    TSolveur_calcul solveur(sortie, (dossier / "demi").string(), (dossier / "$SC").string());
    EXPECT_TRUE(solveur.Demarrer("c", true));
    TCalcul_section_plane c(solveur, s, (dossier / "demi").string());
    EXPECT_TRUE(c.Executer_elements_finis());
    return Valeurs{c.EI_z, c.EI_y, c.xc, c.GJ / G};
  };
  Modele M;
  essai_plan::Materiau(M.s, 11, E, nu, 7850);
  essai_plan::Grille(M.s, 12, 4, 16, 0, -0.1, 0.05, 0.2);
  M.s.Symetries->Fixer(42, 1, 0);
  // b h^3 / 12 of the whole section; J = 0.2287 h b^3 for h / b = 2.
  const double b = 0.1, h = 0.2;
  const Valeurs avant = calculer(M.s);
  EXPECT_NEAR(avant.EIz, E * h * b * b * b / 12, 1e-12 * E);
  EXPECT_NEAR(avant.EIy, E * b * h * h * h / 12, 1e-12 * E);
  EXPECT_EQ(avant.xc, 0);
  EXPECT_NEAR(avant.J, 0.2287 * h * b * b * b, 0.01 * 0.2287 * h * b * b * b);
  Ecrire(M, "demi.cal");
  Modele relu;
  EXPECT_TRUE(Relire(relu, "demi.cal").empty());
  relu.s.Rattacher_symetries(6);
  const Valeurs apres = calculer(relu.s);
  EXPECT_NEAR(apres.EIz, avant.EIz, 1e-12 * E);
  EXPECT_NEAR(apres.EIy, avant.EIy, 1e-12 * E);
  EXPECT_EQ(apres.xc, 0);
  EXPECT_NEAR(apres.J, avant.J, 1e-9 * avant.J);
  Ecrire(relu, "demi2.cal");
  EXPECT_EQ(Lire(dossier / "demi2.cal"), Lire(dossier / "demi.cal"));
}
