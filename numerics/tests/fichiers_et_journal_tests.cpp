/*
 * Exercises the scratch files, the calculation log and the cutting of a matrix profile into
 * blocks, on real files in a test folder. A recording output takes the place of the user
 * interface: its place flag simulates a lack of disk space, and it keeps the errors and lines it
 * receives for the checks. Messages appear as their number between angle brackets. Many checks sit
 * after an inner brace, because destroying the solver or the file object is what completes the log
 * and removes the scratch files; moved inside, they would look at an unfinished state.
 */
#include "modele_test.h"
#include "sortie_test.h"

#include "numerics/fichiers_travail.h"
#include "numerics/solveur_calcul.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Reads in binary so that a carriage return in the log stays visible to the checks. A file that
// cannot be opened gives an empty string.
std::string Lire(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

TEST(Fichiers_travail, Vecteurs_a_leur_place_et_fichier_efface_avec_l_objet) {
  TDossier_test dossier;
  TSortie_test sortie;
  {
    // Vectors are numbered from 0, so a last number of 3 means four vectors: 4 * 5 doubles * 8
    // bytes = 160 bytes, reserved in full before the first write.
    TFichier_vecteurs f(34, 3, 5, dossier.Prefixe(), &sortie);
    EXPECT_EQ(f.Taille(), 4 * 5 * 8);
    ASSERT_TRUE(f.Preallouer());
    EXPECT_EQ(std::filesystem::file_size(f.Nom()), 160u);
    EXPECT_EQ(f.Nom(), dossier.Prefixe() + "34$");
    double v[5] = {1, 2, 3, 4, 5}, w[5] = {};
    ASSERT_TRUE(f.Ecrire(2, v));  // closed before, closed after
    EXPECT_FALSE(f.Ouvert());
    ASSERT_TRUE(f.Ouvrir());
    ASSERT_TRUE(f.Lire(2, w));
    EXPECT_TRUE(f.Ouvert());  // open before, open after
    EXPECT_EQ(std::vector<double>(w, w + 5), std::vector<double>(v, v + 5));
    // Vector 1 was never written: its zero shows that reserved space reads as zeros and that
    // writing vector 2 did not land one place too low.
    ASSERT_TRUE(f.Lire(1, w));
    EXPECT_EQ(w[0], 0.0);
  }
  EXPECT_TRUE(dossier.Fichiers().empty());
}

TEST(Fichiers_travail, Zone_hors_du_fichier_de_blocs_refusee_avec_le_message_290) {
  TDossier_test dossier;
  TSortie_test sortie;
  TBlocs blocs;
  for (int i = 0; i < 2; ++i) {
    auto b = std::make_unique<TBloc>();
    b->nombre_termes = 3;
    b->decalage = 3 * i;
    blocs.Ajouter_bloc(std::move(b));
  }
  // Zone 0 holds the 4 leading terms, zones 1 and 2 the blocks of 3 terms: the file takes (4 + 6)
  // * 8 = 80 bytes and valid numbers run from 0 to 2.
  TFichier_blocs f(19, 2, 3, 4, dossier.Prefixe(), &sortie);
  f.Definir_blocs(&blocs);
  ASSERT_TRUE(f.Preallouer());
  EXPECT_EQ(std::filesystem::file_size(f.Nom()), (4u + 6u) * 8u);
  double t[4] = {1, 2, 3, 4};
  EXPECT_TRUE(f.Ecrire(2, t));
  // 3 and -1 lie just past either end. A refused access returns false and reports message 290
  // once, for a write as for a read.
  EXPECT_FALSE(f.Ecrire(3, t));
  EXPECT_FALSE(f.Lire(-1, t));
  EXPECT_EQ(sortie.messages_erreur, (std::vector<std::string>{"<290>", "<290>"}));
}

TEST(Fichiers_travail, Disque_plein_ou_creation_impossible_ne_laisse_aucun_fichier) {
  TDossier_test dossier;
  TSortie_test sortie;
  sortie.place = false;
  TFichier_vecteurs plein(21, 1, 10, dossier.Prefixe(), &sortie);
  EXPECT_FALSE(plein.Preallouer());
  // After a failed reservation the number falls from 21 to 0, here for lack of space and below for
  // a missing parent folder.
  EXPECT_EQ(plein.Numero(), 0);
  sortie.place = true;
  TFichier_vecteurs ailleurs(21, 1, 10, dossier.chemin + "/absent/$TC", &sortie);
  EXPECT_FALSE(ailleurs.Preallouer());
  EXPECT_EQ(ailleurs.Numero(), 0);
  EXPECT_TRUE(dossier.Fichiers().empty());
}

TEST(Fichiers_travail, Creation_ne_suit_pas_un_lien_laisse_a_sa_place) {
  TDossier_test dossier;
  TDossier_test autre;
  std::string cible = autre.chemin + "/precieux";
  { std::ofstream(cible) << "garder"; }
  TSortie_test sortie;
  TFichier_vecteurs f(34, 0, 4, dossier.Prefixe(), &sortie);
  // The link takes the exact name the scratch file will use, before that file exists. Preallouer
  // has to replace it by a file of its own: plainly opening the name for writing would follow the
  // link and overwrite the target in the other folder.
  ASSERT_EQ(::symlink(cible.c_str(), f.Nom().c_str()), 0);
  ASSERT_TRUE(f.Preallouer());
  EXPECT_FALSE(std::filesystem::is_symlink(f.Nom()));
  EXPECT_EQ(Lire(cible), "garder");
}

TEST(Fichiers_travail, Effacement_par_prefixe_sans_regard_a_la_casse) {
  TDossier_test dossier;
  // The first three names start with the prefix once case is ignored, whatever follows it. $TX1$
  // differs at its third character and donnees.por at its first, so both stay.
  for (const char* nom : {"$TC19$", "$tc28$0", "$TCancien", "$TX1$", "donnees.por"})
    std::ofstream(dossier.chemin + "/" + nom) << "x";
  Effacer_fichiers_travail(dossier.Prefixe());
  auto restants = dossier.Fichiers();
  // Sorted so that the comparison does not depend on the order in which the folder is listed.
  std::sort(restants.begin(), restants.end());
  EXPECT_EQ(restants, (std::vector<std::string>{"$TX1$", "donnees.por"}));
}

TEST(Journal_calcul, Entete_et_pied_du_journal_par_lettre_de_programme) {
  // The letter picks the message used as title. A letter without a title, here x, still starts the
  // run and leaves nothing between the bars.
  struct {
    const char* lettre;
    const char* titre;
  } cas[] = {{"o", "| <662> |"}, {"e", "| <668> |"}, {"p", "| <672> |"}, {"x", "|  |"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lettre);
    TDossier_test dossier;
    TSortie_test sortie;
    {
      TSolveur_calcul s(sortie, dossier.chemin + "/cadre", dossier.Prefixe());
      ASSERT_TRUE(s.Demarrer(c.lettre, true));
      // Created after Demarrer, so it is the clean-up at the solver's destruction that has to
      // remove it.
      std::ofstream(dossier.Prefixe() + "7$") << "ancien";  // left by an interrupted run
    }
    std::string log = Lire(dossier.chemin + "/cadre.res");
    // The frame is as wide as the title line: 4 characters when the title is blank, otherwise 9,
    // as in "| <662> |".
    std::string cadre = std::string(c.titre).size() == 4 ? "+--+" : "+-------+";
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    EXPECT_EQ(
        log.rfind("\n" + cadre + "\n" + c.titre + "\n" + cadre + "\n\n<66> " + dossier.chemin + "/cadre\n\n<65> ", 0),
        0u)
        << log;
    EXPECT_NE(log.find("\n<67> "), std::string::npos);
    // Footer: empty line, 1248, empty line, 1249 with the time, empty line.
    std::size_t pied = log.find("\n\n<1248>\n\n<1249> ");
    ASSERT_NE(pied, std::string::npos) << log;
    EXPECT_EQ(log.substr(log.size() - 4), "ms\n\n");
    EXPECT_EQ(log.find('\r'), std::string::npos);
    EXPECT_EQ(dossier.Fichiers(), std::vector<std::string>{"cadre.res"});
    EXPECT_NE(sortie.lignes.back().find("<314> " + dossier.chemin + "/cadre.res"), std::string::npos);
  }
}

TEST(Journal_calcul, Sans_journal_rien_sur_disque_et_erreurs_en_boite) {
  TDossier_test dossier;
  TSortie_test sortie;
  {
    TSolveur_calcul s(sortie, dossier.chemin + "/section", dossier.Prefixe());
    ASSERT_TRUE(s.Demarrer("c", false));
    s.Erreur("panne");
    EXPECT_TRUE(s.erreur);
    // A second start clears the error flag of the first run. The error already shown stays
    // recorded once, its title and text joined by a bar.
    ASSERT_TRUE(s.Demarrer("c", false));
    EXPECT_FALSE(s.erreur);
  }
  EXPECT_TRUE(dossier.Fichiers().empty());
  EXPECT_EQ(sortie.erreurs, std::vector<std::string>{"<232>|panne"});
}

TEST(Journal_calcul, Journal_impossible_a_creer_le_dit_avec_son_chemin) {
  TDossier_test dossier;
  TSortie_test sortie;
  std::string nom = dossier.chemin + "/absent/modele";
  TSolveur_calcul s(sortie, nom, dossier.Prefixe());
  // The parent folder does not exist, so the log cannot be created: the start fails, and the
  // message carries the full path with its .res ending.
  EXPECT_FALSE(s.Demarrer("o", true));
  EXPECT_EQ(sortie.messages_erreur, std::vector<std::string>{"<1356 " + nom + ".res>"});
}

// A run cut short (the program killed before the end) leaves the log of the
// last whole run: the new one takes its place only once complete.
TEST(Journal_calcul, Ancien_journal_garde_jusqu_a_la_fin_du_calcul) {
  TDossier_test dossier;
  TSortie_test sortie;
  const std::string res = dossier.chemin + "/p.res";
  std::ofstream(res) << "ancien journal\n";
  {
    TSolveur_calcul s(sortie, dossier.chemin + "/p", dossier.Prefixe());
    ASSERT_TRUE(s.Demarrer("o", true));
    s.Log("une ligne du calcul");
    EXPECT_EQ(Lire(res), "ancien journal\n");
  }
  const std::string nouveau = Lire(res);
  EXPECT_NE(nouveau.find("une ligne du calcul\n"), std::string::npos) << nouveau;
  EXPECT_NE(nouveau.find("<1248>"), std::string::npos) << nouveau;
  // The log in progress must leave no second file behind once it has replaced the old one.
  EXPECT_EQ(dossier.Fichiers(), std::vector<std::string>{"p.res"});
}

// Scratch files the folder refuses (a file holds the folder's name): the run
// does not start, says why, and the log says it failed.
TEST(Journal_calcul, Dossier_de_travail_refuse_calcul_en_echec) {
  TDossier_test dossier;
  TSortie_test sortie;
  std::ofstream(dossier.chemin + "/donnees") << "x";
  {
    TSolveur_calcul s(sortie, dossier.chemin + "/m", dossier.chemin + "/donnees/$O");
    EXPECT_FALSE(s.Demarrer("o", true));
    EXPECT_TRUE(s.erreur);
  }
  ASSERT_EQ(sortie.erreurs.size(), 1u);
  // Only the start is compared: the name of the refused file inside the folder is left open.
  EXPECT_EQ(sortie.erreurs[0].rfind("<232>|<7732 " + dossier.chemin + "/donnees/", 0), 0u) << sortie.erreurs[0];
  EXPECT_NE(Lire(dossier.chemin + "/m.res").find("| <232> |\n+-------+\n\n<7732 " + dossier.chemin), std::string::npos);
}

TEST(Journal_calcul, Erreur_ecrite_dans_le_journal_sous_un_titre_encadre) {
  TDossier_test dossier;
  TSortie_test sortie;
  {
    TSolveur_calcul s(sortie, dossier.chemin + "/e", dossier.Prefixe());
    ASSERT_TRUE(s.Demarrer("o", true));
    s.Memoire_insuffisante();
  }
  EXPECT_NE(Lire(dossier.chemin + "/e.res").find("\n+-------+\n| <232> |\n+-------+\n\n<241>\n"), std::string::npos);
}

TEST(Profil, Decoupage_en_blocs_et_rapport_de_taille) {
  // Chain of 1-dof springs: every column has height 1 except column 1.
  TModele_test modele;
  modele.n = 12;
  for (int i = 1; i < 12; ++i) {
    TElement_test el;
    el.ddl = {i, i + 1};
    el.k = Eigen::Matrix2d{{1, -1}, {-1, 1}};
    el.m = el.k;
    modele.elements.push_back(el);
  }
  // A long coupling: column 12 reaches row 1, higher than the setting.
  TElement_test long_;
  long_.ddl = {1, 12};
  long_.k = Eigen::Matrix2d::Identity();
  long_.m = long_.k;
  modele.elements.push_back(long_);
  // Imposed dofs are numbered after the 8 free ones; since they are also the last dofs, equation
  // numbers equal dof numbers here.
  TNumerotation_test num = Numeroter(modele, {}, {9, 10, 11, 12});  // N1 = 8, N2 = 4
  TDossier_test dossier;
  TSortie_test sortie;
  TSolveur_calcul s(sortie, dossier.chemin + "/blocs", dossier.Prefixe(), 100);
  ASSERT_TRUE(s.Demarrer("o", true));
  std::vector<double> imposees(12, 0.0);
  Preparer_profil(s, modele, num, &imposees);
  ASSERT_NE(s.blocs, nullptr);
  const TBlocs& b = *s.blocs;
  ASSERT_EQ(b.Nombre(), 2);
  // The cut falls on the border between the groups: columns 1 to 8 are the free equations, 9 to 12
  // the imposed ones.
  EXPECT_EQ(b.blocs_premier_groupe, 1);
  EXPECT_EQ(b.Bloc(1)->derniere_colonne, 8);
  EXPECT_EQ(b.Bloc(2)->premiere_colonne, 9);
  // Heights of columns 9 to 12. The long coupling raises the last from 1 to 12 - 1 = 11, and as it
  // reaches row 1, block 2 requires block 1.
  EXPECT_EQ(b.Bloc(2)->nombre_termes, 1 + 1 + 1 + 11);
  EXPECT_EQ(b.Bloc(2)->premier_bloc_requis, 1);
  // The capacity is that of the largest block: block 1 stores 0 + 7 * 1 = 7 terms, block 2 stores
  // 14.
  EXPECT_EQ(s.capacite_bloc, 14);
  // 12 diagonal and 21 stored terms: 264 bytes, 0 Ko.
  bool taille = false;
  for (const auto& l : sortie.lignes) taille |= l.find("<1349> 33 <1353> = 0 Ko") != std::string::npos;
  EXPECT_TRUE(taille);
  // An element whose equations are all 0 is in no block.
  int32_t aucun[2] = {0, 0};
  TMatrice_globale* K = s.Creer_matrice(19);
  ASSERT_NE(K, nullptr);
  EXPECT_FALSE(K->Element_dans_bloc(1, 2, aucun));
}

TEST(Profil, Matrice_sans_fichier_de_blocs_refusee_et_dite_au_journal) {
  struct {
    const char* nom;
    bool place;
    const char* dossier_travail;  // under the test folder
  } cas[] = {
      {"disque plein", false, ""},
      {"dossier de travail disparu", true, "/disparu"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TDossier_test dossier;
    TSortie_test sortie;
    {
      // The start tries the work folder: it goes away only after.
      const std::string travail = dossier.chemin + c.dossier_travail;
      if (*c.dossier_travail) std::filesystem::create_directory(travail);
      TSolveur_calcul s(sortie, dossier.chemin + "/m", travail + "/$TC", 100);
      ASSERT_TRUE(s.Demarrer("o", true));
      if (*c.dossier_travail) std::filesystem::remove(travail);
      TModele_test modele = Poutre_chaine(2, 1.0, 1.0, 1.0, 1.0);
      // Blocking the three dofs of the first node leaves 6 equations out of 9.
      Preparer_profil(s, modele, Numeroter(modele, {1, 2, 3}));
      // Space is refused only from here, so that the start and the profile succeed and the failure
      // comes from Creer_matrice.
      sortie.place = c.place;
      EXPECT_EQ(s.Creer_matrice(19), nullptr);
      EXPECT_TRUE(s.erreur);
    }
    EXPECT_NE(Lire(dossier.chemin + "/m.res").find("\n<242>\n"), std::string::npos);
    EXPECT_EQ(dossier.Fichiers(), std::vector<std::string>{"m.res"});
  }
}

TEST(Fichiers_travail, Fichier_de_blocs_vide_cree_vide) {
  TDossier_test dossier;
  TSortie_test sortie;
  TBlocs blocs;
  blocs.Ajouter_bloc(std::make_unique<TBloc>());
  // The block has no terms and the leading zone is empty, so the file size is 0; the 100 passed
  // here does not enter into it.
  TFichier_blocs f(19, 1, 100, 0, dossier.Prefixe(), &sortie);
  f.Definir_blocs(&blocs);
  ASSERT_TRUE(f.Preallouer());
  EXPECT_EQ(std::filesystem::file_size(f.Nom()), 0u);
  double t[1] = {7};
  // Reading an empty zone succeeds and transfers nothing: t has room for a single term, which must
  // keep its 7.
  EXPECT_TRUE(f.Lire(0, t));
  EXPECT_TRUE(f.Lire(1, t));
  EXPECT_EQ(t[0], 7.0);
}
