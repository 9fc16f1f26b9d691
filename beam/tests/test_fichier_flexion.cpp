// The beam file: a written beam against a golden file (dates masked), read
// back whole, an old version-3.5 file converted, and damaged files refused.

#include "poutre_essai.h"

#include "beam/fichier_flexion.h"
#include "foundation/textes.h"
#include "shell/fenetre_principale.h"

#include "test/dossier_temporaire.h"

#include <fstream>
#include <sstream>

namespace {

std::string Lire_tout(const std::string& chemin) {
  // Binary mode keeps the line ends as they are on disk, which an exact comparison needs. A file
  // that cannot be opened reads as an empty text.
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The dates of a written file replaced by fixed texts.
std::string Masquer_dates(const std::string& texte) {
  std::istringstream in(texte);
  std::string ligne, sortie;
  bool date = false;
  while (std::getline(in, ligne)) {
    // The flag was set by the line before, so the line masked is the one that follows "$date". The
    // mask itself is not "$date", which clears the flag for the next line.
    if (date) ligne = "<date>";
    date = ligne == "$date";
    // A version line is known by its three leading spaces and its " - "; a line of that form
    // holding KELM is kept and still compared.
    if (ligne.rfind("   ", 0) == 0 && ligne.find(" - ") != std::string::npos && ligne.find("KELM") == std::string::npos)
      ligne = "   <version>";
    // Each line gets a newline, even a last one that had none, so the golden file must end with
    // one.
    sortie += ligne + "\n";
  }
  return sortie;
}

class Fichier_flexion : public Poutre_essai {
 protected:
  // A beam with both section kinds, a computed one and a plain one, and with supports with and
  // without a value, a hinge, a nodal load, a trapezoid and the weight, so that one file exercises
  // all these blocks.
  void Poutre_complete() {
    Poutre({0, 5, 10, 12});
    // The first section stops at node 3, where the disc of 0.1 m takes over up to node 4.
    p.sections.Section(1)->noeud_fin = 3;
    p.sections.Section(1)->designation = "100 x 100";
    auto* s = new TSection(3, 4);
    s->genre = 1;
    s->dimensions[0] = 0.1;
    s->Calculer();
    p.sections.Ajouter(s);
    Appui(1, 31);
    Appui(2, 50);
    Appui(3, 2);
    Appui(4, 22, 1e5);
    // Entered after the support of node 4, this one leaves the list out of node order, which gives
    // the normalising something to move.
    Appui(3, 16, 0.001);
    Force(4, -1000, 250);
    p.charges.Ajouter(TCharge_flexion::Create_trapeze(3, 1, -500, -800));
    p.charges.poids_propre = true;
    p.materiau.nom = "S235";
    p.materiau.Fixer_propriete(5, 2.35e8);
  }
  void Ecrire_texte(const std::string& nom, const std::string& texte) {
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before a test reads it.
    std::ofstream(dossier / nom, std::ios::binary) << texte;
  }

  kelm_test::Dossier_temporaire dossier{"kelm_fle"};
  TFenetre_principale fenetre{nullptr, "essai", 640, 480};
};

TEST_F(Fichier_flexion, Ecrit_le_fichier_de_reference_et_le_relit) {
  Poutre_complete();
  // The path is given without its extension; the file on disk is poutre.fle.
  ASSERT_TRUE(Ecrire_fichier_flexion(fenetre, dossier / "poutre", p));
  const std::string ecrit = Lire_tout(dossier / "poutre.fle");
  EXPECT_EQ(Masquer_dates(ecrit), Lire_tout(std::string(KELM_TEST_DATA) + "/poutre.fle"));
  // Writing normalised the supports: the list read back is the written one.
  TPoutre_droite relue;
  // Reading returns the version found in the file, and 0 when the file is refused.
  EXPECT_NEAR(Lire_fichier_flexion(fenetre, dossier / "poutre", relue), 6.15, 1e-12);
  EXPECT_EQ(relue.materiau.nom, "S235");
  EXPECT_EQ(relue.materiau.Propriete(5), 2.35e8);
  EXPECT_EQ(relue.materiau.Propriete(1), 2.1e11);
  ASSERT_EQ(relue.noeuds.nombre, 4);
  EXPECT_EQ(relue.noeuds.Abscisse(4), 12);
  ASSERT_EQ(relue.sections.nombre, 2);
  const TSection* s = relue.sections.Section(2);
  // The disc was written with genre 1 and comes back with genre 0: its shape is not kept, but its
  // name, designation and computed values are.
  EXPECT_EQ(s->genre, 0);
  EXPECT_EQ(s->nom, p.sections.Section(2)->nom);
  EXPECT_EQ(s->designation, "D = 100.00 (mm)");
  EXPECT_NEAR(s->inertie, p.sections.Section(2)->inertie, 1e-16);
  EXPECT_NEAR(s->v_inf, 0.05, 1e-15);
  // The file keeps the order of the list before it was normalised.
  EXPECT_EQ(relue.liaisons.Liaison(1)->code, 31);
  EXPECT_EQ(relue.liaisons.Liaison(2)->code, 50);
  relue.liaisons.Normaliser();
  ASSERT_EQ(relue.liaisons.nombre, p.liaisons.nombre);
  for (std::int32_t i = 1; i <= relue.liaisons.nombre; ++i) {
    EXPECT_EQ(relue.liaisons.Liaison(i)->code, p.liaisons.Liaison(i)->code);
    EXPECT_EQ(relue.liaisons.Liaison(i)->noeud, p.liaisons.Liaison(i)->noeud);
    EXPECT_EQ(relue.liaisons.Liaison(i)->valeur, p.liaisons.Liaison(i)->valeur);
  }
  ASSERT_EQ(relue.charges.nombre, 2);
  EXPECT_TRUE(relue.charges.poids_propre);
  // The trapezoid was given from node 3 back to node 1, and its ends must not be swapped: -800
  // still belongs to the second one.
  EXPECT_EQ(relue.charges.Charge(2)->noeud_1, 3);
  EXPECT_EQ(relue.charges.Charge(2)->valeur_2, -800);
  EXPECT_EQ(relue.charges.Charge(1)->valeur_2, 250);
}

TEST_F(Fichier_flexion, Poutre_vide_et_poids_propre_seul) {
  p.charges.poids_propre = true;
  ASSERT_TRUE(Ecrire_fichier_flexion(fenetre, dossier / "vide", p));
  const std::string t = Lire_tout(dossier / "vide.fle");
  // A beam without nodes still writes its node block, with a count of 0, while empty sections and
  // supports leave no block at all. The weight alone is enough for a load block.
  EXPECT_NE(t.find("$noeuds\n0\n$charges\npesanteur\n////\n$fin du fichier\n"), std::string::npos);
  EXPECT_EQ(t.find("$sections"), std::string::npos);
  EXPECT_EQ(t.find("$liaisons"), std::string::npos);
  TPoutre_droite relue;
  Lire_fichier_flexion(fenetre, dossier / "vide", relue);
  EXPECT_TRUE(relue.charges.poids_propre);
}

constexpr const char* entete_35 = "\n   ancien\n$debut du fichier\n$version\n3.5\n";

TEST_F(Fichier_flexion, Ancien_fichier_converti_de_ses_unites) {
  Ecrire_texte("ancien.fle", std::string(entete_35) +
                                 "$materiau\nNOM Acier ancien\nMOD 2.1e10\nMAS 7850\nLIM 240\n///\n"
                                 "$noeuds\n3\n1 0\n2 4\n3 8\n"
                                 "$sections\n1\nnoe 1 3\nnom Carre\nair 10\nizz 1000\nwez 100\n///\n"
                                 "$liaisons\n3\nsup 2 1\nimp 2 -10 3\nela 6 5 2\n"
                                 "$ARTICULATIONS\n1\n2\n"
                                 "$FORCES\n1\n2 -100\n$COUPLES\n1\n3 50\n"
                                 "$REPARTIES\n1\n1 3 -10 -20\n$POIDS\n$FIN\n");
  TPoutre_droite q;
  EXPECT_NEAR(Lire_fichier_flexion(fenetre, dossier / "ancien", q), 3.5, 1e-12);
  // Old units are converted on reading: the modulus is multiplied by 10 and the limit by 1e6,
  // while the returned version stays that of the file.
  EXPECT_EQ(q.materiau.Propriete(1), 2.1e11);
  EXPECT_EQ(q.materiau.Propriete(5), 2.4e8);
  EXPECT_EQ(q.materiau.nom, "Acier ancien");
  ASSERT_EQ(q.sections.nombre, 1);
  EXPECT_NEAR(q.sections.Section(1)->aire, 1e-3, 1e-18);
  EXPECT_NEAR(q.sections.Section(1)->inertie, 1e-5, 1e-20);
  // Iz / W gives the fibre distance: 1000 cm4 / 100 cm3 = 10 cm, the same on both sides.
  EXPECT_NEAR(q.sections.Section(1)->v_sup, 0.1, 1e-15);
  EXPECT_NEAR(q.sections.Section(1)->v_inf, 0.1, 1e-15);
  // The hinge block normalised what was read before it.
  ASSERT_EQ(q.liaisons.nombre, 4);
  EXPECT_EQ(q.liaisons.Liaison(1)->code, 2);
  // Old codes are shifted by kind: the spring 6 becomes 26 and the imposed displacement 2 becomes
  // 12. Sorted by node, the spring of node 2 goes ahead of the displacement of node 3, though it
  // was read after it. The hinge, also on node 2, is added later and stays last.
  EXPECT_EQ(q.liaisons.Liaison(2)->code, 26);
  EXPECT_EQ(q.liaisons.Liaison(2)->valeur, 5e4);
  EXPECT_EQ(q.liaisons.Liaison(3)->code, 12);
  EXPECT_NEAR(q.liaisons.Liaison(3)->valeur, -0.01, 1e-15);
  EXPECT_EQ(q.liaisons.Liaison(4)->code, 50);
  ASSERT_EQ(q.charges.nombre, 3);
  // Old forces, couples and distributed loads are all multiplied by 10: -100 gives -1000, 50 gives
  // 500 and -20 gives -200.
  EXPECT_EQ(q.charges.Charge(1)->valeur_1, -1000);
  EXPECT_EQ(q.charges.Charge(2)->valeur_2, 500);
  EXPECT_EQ(q.charges.Charge(3)->valeur_2, -200);
  EXPECT_TRUE(q.charges.poids_propre);
}

TEST_F(Fichier_flexion, Versions_hors_limites_refusees) {
  // The other tests read 3.5 and 6.15; these two lie just outside. The version counts as a real
  // number, so 6.2 is above 6.15.
  for (const char* v : {"3.4", "6.2"}) {
    Ecrire_texte("v.fle", std::string("$debut du fichier\n$version\n") + v + "\n$noeuds\n1\n1 0\n");
    kelm_test::Attendre_boite_message(IDOK, "v.fle");
    TPoutre_droite q;
    EXPECT_EQ(Lire_fichier_flexion(fenetre, dossier / "v", q), 0) << v;
    EXPECT_EQ(q.noeuds.nombre, 0);
  }
  // Version 6.15 is read elsewhere, so the number is not what is refused here: the text opens with
  // a comment line and has no end line.
  Ecrire_texte("v.fle", "// commentaire\n$debut du fichier\n$version\n6.15\n$noeuds\n1\n1 0\n");
  kelm_test::Attendre_boite_message(IDOK, "v.fle");
  TPoutre_droite q;
  EXPECT_EQ(Lire_fichier_flexion(fenetre, dossier / "v", q), 0);
}

// Each damaged file is refused whole with one box naming what was refused;
// the beam in hand and the window's file name stay as they were.
TEST_F(Fichier_flexion, Fichier_endommage_refuse_en_une_fois_sans_toucher_la_poutre) {
  const std::string entete = "$debut du fichier\n$version\n6.15\n$SI unites\n";
  const std::string noeuds = "$noeuds\n2\n1 0\n2 5\n";
  // The count and the lines agree, so the number of nodes, one above 200, is the sole thing wrong.
  std::string trop = entete + "$noeuds\n201\n";
  for (int k = 1; k <= 201; ++k) trop += std::to_string(k) + " " + std::to_string(k) + "\n";
  // The last field is a piece of text the message box must contain; for a bad line it is that line
  // itself, after a colon.
  struct Cas {
    const char* nom;
    std::string texte;
    std::string dans_la_boite;
  };
  // The binary text gives its length of 12 because its zero bytes would end a plain C string, and
  // it is split after \x7f because the E would be read as another hexadecimal digit. 2147483648 is
  // one more than a 32-bit integer holds. The old load 5e29 is below 1e30 as typed but becomes
  // 5e30 once multiplied by 10; the box still quotes it as typed.
  const Cas cas[] = {
      {"vide", "", "Lecture impossible"},
      {"binaire",
       std::string("\x7f"
                   "ELF\x02\x01\0\0\xff\xfe\n\x01",
                   12),
       "Lecture impossible"},
      {"coupe dans un bloc", entete + "$noeuds\n3\n1 0\n2 5\n", "avant sa ligne"},
      {"sans ligne de fin", entete + noeuds + "$charges\nnodale 2 -1 0\n////\n", "avant sa ligne"},
      {"nombre hors des entiers", entete + "$noeuds\n2147483648\n1 0\n2 5\n$fin du fichier\n", ": 2147483648"},
      {"nombre negatif", entete + "$noeuds\n-1\n$fin du fichier\n", ": -1"},
      {"abscisse hors de la forme", entete + "$noeuds\n2\n1 0\n2 1e308\n$fin du fichier\n", ": 2 1e308"},
      {"abscisse au-dela de 1e30", entete + "$noeuds\n2\n1 0\n2 2e30\n$fin du fichier\n", ": 2 2e30"},
      {"module non fini", entete + "$materiau\nMOD nan\n///\n" + noeuds + "$fin du fichier\n", ": MOD nan"},
      {"section hors poutre", entete + noeuds + "$sections\n1\nnoe 1 7\n///\n$fin du fichier\n", ": noe 1 7"},
      {"appui hors poutre", entete + noeuds + "$liaisons\n1\nsup 2 9\n$fin du fichier\n", ": sup 2 9"},
      {"code d'appui demesure", entete + noeuds + "$liaisons\n1\nimp 2147483647 1 2\n$fin du fichier\n",
       ": imp 2147483647 1 2"},
      {"charge illisible", entete + noeuds + "$charges\nnodale 2 zz 0\n////\n$fin du fichier\n", ": nodale 2 zz 0"},
      {"ancienne charge trop grande", "$debut du fichier\n$version\n3.5\n" + noeuds + "$FORCES\n1\n2 5e29\n$FIN\n",
       ": 2 5e29"},
      {"plus de noeuds qu'une poutre n'en tient", trop + "$fin du fichier\n",
       Cp1252("plus de 200 nœuds, le plus qu'une poutre puisse avoir")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Poutre({0, 4, 9});
    fenetre.Nom_fichier = "avant";
    Ecrire_texte("abime.fle", c.texte);
    // Answers and boxes left by the previous case are cleared, so the two counts below concern
    // this file alone.
    kelm_test::Reinitialiser_reponses();
    kelm_test::Attendre_boite_message(IDOK, c.dans_la_boite);
    EXPECT_EQ(Lire_fichier_flexion(fenetre, dossier / "abime", p), 0);
    // No answer left means the expected box did appear; one dialog seen means no second box
    // followed it.
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    EXPECT_EQ(kelm_test::Dialogues_vus().size(), 1u);
    EXPECT_EQ(p.noeuds.nombre, 3);
    EXPECT_EQ(p.noeuds.Abscisse(3), 9);
    EXPECT_EQ(p.sections.nombre, 1);
    EXPECT_EQ(fenetre.Nom_fichier, "avant");
  }
}

TEST_F(Fichier_flexion, Fichier_accepte_remplace_la_poutre_en_main) {
  Poutre({0, 4, 9});
  Appui(1, 31);
  Ecrire_texte("bon.fle",
               "$debut du fichier\n$version\n6.15\n$noeuds\n2\n1 0\n2 5\n"
               "$liaisons\n1\nsup 2 2\n$fin du fichier\n");
  EXPECT_NEAR(Lire_fichier_flexion(fenetre, dossier / "bon", p), 6.15, 1e-12);
  ASSERT_EQ(p.noeuds.nombre, 2);
  EXPECT_EQ(p.noeuds.Abscisse(2), 5);
  // The file has no section block, so the section of the old beam must be gone rather than kept,
  // just as the old support is replaced and not added to.
  EXPECT_EQ(p.sections.nombre, 0);
  ASSERT_EQ(p.liaisons.nombre, 1);
  EXPECT_EQ(p.liaisons.Liaison(1)->code, 2);
  EXPECT_EQ(p.liaisons.Liaison(1)->noeud, 2);
  EXPECT_EQ(fenetre.Nom_fichier, dossier / "bon");
}

// Every real the file keeps reads back as the very value written, whatever
// digits it was typed or computed with.
TEST_F(Fichier_flexion, Chaque_reel_se_relit_tel_qu_il_fut_ecrit) {
  // One row for each real kept in the file: how to put a value in the beam to be written, and how
  // to find it again in the beam read back. The lambdas capture nothing, so plain function
  // pointers can hold them.
  struct Champ {
    const char* nom;
    void (*fixer)(TPoutre_droite&, double);
    double (*lire)(const TPoutre_droite&);
  };
  const Champ champs[] = {
      {"MOD", [](TPoutre_droite& b, double x) { b.materiau.Fixer_propriete(1, x); },
       [](const TPoutre_droite& b) { return b.materiau.Propriete(1); }},
      {"MAS", [](TPoutre_droite& b, double x) { b.materiau.Fixer_propriete(3, x); },
       [](const TPoutre_droite& b) { return b.materiau.Propriete(3); }},
      {"LIM", [](TPoutre_droite& b, double x) { b.materiau.Fixer_propriete(5, x); },
       [](const TPoutre_droite& b) { return b.materiau.Propriete(5); }},
      {"noeud", [](TPoutre_droite& b, double x) { b.noeuds.Ajouter(x); },
       [](const TPoutre_droite& b) {
         // The one node besides the beam's ends at 0 and 1.
         for (std::int32_t i = 1; i <= b.noeuds.nombre; ++i)
           if (b.noeuds.Abscisse(i) != 0 && b.noeuds.Abscisse(i) != 1) return b.noeuds.Abscisse(i);
         // None of the values tried is 0, so a node lost on the way makes the comparison fail.
         return 0.0;
       }},
      {"air", [](TPoutre_droite& b, double x) { b.sections.Section(1)->aire = x; },
       [](const TPoutre_droite& b) { return b.sections.Section(1)->aire; }},
      {"izz", [](TPoutre_droite& b, double x) { b.sections.Section(1)->inertie = x; },
       [](const TPoutre_droite& b) { return b.sections.Section(1)->inertie; }},
      {"ela", [](TPoutre_droite& b, double x) { b.liaisons.Ajouter(new TLiaison_flexion(2, 22, x)); },
       [](const TPoutre_droite& b) { return b.liaisons.Liaison(b.liaisons.nombre)->valeur; }},
      {"nodale", [](TPoutre_droite& b, double x) { b.charges.Ajouter(TCharge_flexion::Create_nodale(2, x, x)); },
       [](const TPoutre_droite& b) { return b.charges.Charge(1)->valeur_2; }},
      {"trapeze", [](TPoutre_droite& b, double x) { b.charges.Ajouter(TCharge_flexion::Create_trapeze(1, 2, 1, x)); },
       [](const TPoutre_droite& b) { return b.charges.Charge(1)->valeur_2; }},
  };
  for (const Champ& c : champs) {
    // Values such as 0.1 and 1/3 have no exact binary form, and a double may need 17 significant
    // digits to come back the same; a file written with fewer would fail here.
    for (double x : {210000.5e6, 2.0594e11, 0.1, 1.0 / 3, 7.85e-9}) {
      // The beam is rebuilt for each value, so that a node, support or load added for the previous
      // one is not found in its place.
      Poutre({0, 1});
      c.fixer(p, x);
      ASSERT_TRUE(Ecrire_fichier_flexion(fenetre, dossier / "chiffres", p));
      TPoutre_droite relue;
      ASSERT_GT(Lire_fichier_flexion(fenetre, dossier / "chiffres", relue), 0) << c.nom;
      // The comparison is exact on purpose: a tolerance would hide a lost last digit.
      EXPECT_EQ(c.lire(relue), x) << c.nom << "\n" << Lire_tout(dossier / "chiffres.fle");
    }
  }
}

}  // namespace
