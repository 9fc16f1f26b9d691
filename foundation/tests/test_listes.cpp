// Growth, ownership and bounds of the lists.

#include "foundation/listes.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Counts how many of its kind are alive, so that tests see what a list frees.
struct Temoin : Classkelm {
  // One count for the whole program, so a fixture has to reset it before a test relies on it.
  static inline int vivants = 0;
  Temoin() { ++vivants; }
  ~Temoin() override { --vivants; }
};

// TearDown runs after the locals of the test body are destroyed, so its check also covers what the
// list destructors free. A leaked object leaves the count above zero, a double delete may bring it
// below.
class Listes : public ::testing::Test {
 protected:
  void SetUp() override { Temoin::vivants = 0; }
  void TearDown() override { EXPECT_EQ(Temoin::vivants, 0); }
};

// The maximum is raised to at least 5, then the initial capacity is held between 1 and that
// maximum: (0, 3) gives 1 and 5, (10, 5) gives 5 and 5.
TEST(Liste, Create_borne_capacites_initiale_et_maximale) {
  struct Cas {
    int initial, maximum, initiale, maximale;
  } cas[] = {{0, 3, 1, 5}, {10, 5, 5, 5}, {3, 100, 3, 100}, {-4, -4, 1, 5}};
  for (const auto& c : cas) {
    TListe l(c.initial, c.maximum);
    EXPECT_EQ(l.capacite_initiale, c.initiale) << c.initial << "," << c.maximum;
    EXPECT_EQ(l.capacite_maximale, c.maximale) << c.initial << "," << c.maximum;
    EXPECT_EQ(l.capacite, c.initiale);
    EXPECT_EQ(l.nombre, 0);
  }
}

TEST_F(Listes, Liste_rend_zero_quand_pleine_et_libere_l_objet_refuse) {
  // The maximum of 3 is raised to 5, which is why five objects fit.
  TObjets l(1, 3, 1);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(l.Ajouter(new Temoin), i);
  EXPECT_EQ(l.capacite, 5);
  EXPECT_EQ(Temoin::vivants, 5);
  // A full list returns 0 and deletes the object it was offered, so the caller must not touch that
  // object again.
  EXPECT_EQ(l.Ajouter(new Temoin), 0);
  EXPECT_EQ(Temoin::vivants, 5);
  EXPECT_EQ(l.Inserer(1, new Temoin), 0);
  EXPECT_EQ(Temoin::vivants, 5);
}

TEST_F(Listes, Liste_non_proprietaire_ne_libere_rien) {
  Temoin a, b;
  {
    // The last argument makes the list a non-owner. Its objects live on the stack here, so a
    // delete by the list would be an error.
    TObjets l(1, 5, 1, true);
    l.Ajouter(&a);
    EXPECT_EQ(l.Remplacer(2, &b), 0);
    l.Supprimer(1);
    l.Ajouter(&a);
  }
  EXPECT_EQ(Temoin::vivants, 2);
}

// Positions run from 1 to nombre. Outside that range removals do nothing and reads give nullptr;
// Indice answers 0 for what it does not find.
TEST_F(Listes, Positions_hors_bornes_ne_changent_rien) {
  TObjets l(2, 100, 2);
  Temoin* a = new Temoin;
  l.Ajouter(a);
  l.Supprimer(0);
  l.Supprimer(2);
  EXPECT_EQ(l.nombre, 1);
  EXPECT_EQ(l.Element(0), nullptr);
  EXPECT_EQ(l.Element(2), nullptr);
  l.Placer(2, a);
  EXPECT_EQ(l.nombre, 1);
  EXPECT_EQ(l.Indice(a), 1);
  EXPECT_EQ(l.Indice(nullptr), 0);
}

// The list goes from a to a, c and then a, b, c; removing position 1 deletes a and leaves b, c.
TEST_F(Listes, Inserer_decale_la_suite_et_en_fin_ajoute) {
  TObjets l(1, 100, 1);
  Temoin* a = new Temoin;
  Temoin* b = new Temoin;
  Temoin* c = new Temoin;
  EXPECT_EQ(l.Inserer(1, a), 1);
  EXPECT_EQ(l.Inserer(2, c), 2);  // count + 1 appends
  EXPECT_EQ(l.Inserer(2, b), 2);
  EXPECT_EQ(l.Element(1), a);
  EXPECT_EQ(l.Element(2), b);
  EXPECT_EQ(l.Element(3), c);
  l.Supprimer(1);
  EXPECT_EQ(l.Element(1), b);
  EXPECT_EQ(l.Element(3), nullptr);
  EXPECT_EQ(Temoin::vivants, 2);
}

TEST_F(Listes, Remplacer_par_lui_meme_garde_l_objet_vivant) {
  TObjets l(1, 10, 1);
  Temoin* a = new Temoin;
  l.Ajouter(a);
  // The list must notice that old and new are the same object; deleting the old one first would
  // leave it holding a dead pointer.
  EXPECT_EQ(l.Remplacer(1, l.Element(1)), 1);
  EXPECT_EQ(Temoin::vivants, 1);
  EXPECT_EQ(l.Remplacer(1, new Temoin), 1);
  EXPECT_EQ(Temoin::vivants, 1);
  // Position 5 does not exist, so the replacement is refused and the new object deleted, as with a
  // full list.
  EXPECT_EQ(l.Remplacer(5, new Temoin), 0);
  EXPECT_EQ(Temoin::vivants, 1);
}

TEST_F(Listes, Vider_libere_et_ramene_la_capacite_initiale) {
  TObjets l(10, 1000, 10);
  for (int i = 0; i < 50; ++i) l.Ajouter(new Temoin);
  // From 10 by steps of 10, fifty objects end exactly at 50; the size reckons 4 bytes a place,
  // hence 200.
  EXPECT_EQ(l.capacite, 50);
  EXPECT_EQ(l.Taille_en_octets(), 200);
  l.Vider();
  EXPECT_EQ(l.capacite, 10);
  EXPECT_EQ(l.nombre, 0);
  EXPECT_EQ(Temoin::vivants, 0);
  EXPECT_EQ(l.Ajouter(new Temoin), 1);
}

// Capacity runs 1, 101, 201 and so on up to 999901; the next step would pass the limit and is cut
// to 1000000. A further value is refused with 0.
TEST(Tableaux, Reels_croissent_par_cent_jusqu_au_million) {
  TReels r(1);
  for (int i = 1; i <= 1000000; ++i) ASSERT_EQ(r.Ajouter(i), i);
  EXPECT_EQ(r.capacite, 1000000);
  EXPECT_EQ(r.Ajouter(0), 0);
  EXPECT_EQ(r.Valeur(1000000), 1000000.0);
  r.Vider();
  EXPECT_EQ(r.nombre, 0);
  // Unlike the object list, Vider keeps the capacity here and sets the values to zero.
  EXPECT_EQ(r.capacite, 1000000);
  EXPECT_EQ(r.Valeur(7), 0.0);
}

TEST(Tableaux, Capacite_avance_par_pas_de_cent) {
  TEntiers e(10);
  for (int i = 0; i < 11; ++i) e.Ajouter(i);
  // The eleventh value takes the capacity from 10 to 110. The size follows the capacity, not the
  // 11 values in use: 110 x 4 = 440.
  EXPECT_EQ(e.capacite, 110);
  EXPECT_EQ(e.Taille_en_octets(), 440);
  TPoints_2d p(3);
  for (int i = 0; i < 4; ++i) p.Ajouter(i, -i);
  EXPECT_EQ(p.capacite, 103);
}

// A target smaller than the source's capacity, or a null one, is refused untouched. An accepted
// copy carries the values but leaves the target's nombre as it was.
TEST(Tableaux, Copier_dans_refuse_plus_petit) {
  TEntiers a(20), petit(10), grand(30);
  a.Ajouter(7);
  EXPECT_FALSE(a.Copier_dans(&petit));
  EXPECT_EQ(petit.Valeur(1), 0);
  EXPECT_FALSE(a.Copier_dans(nullptr));
  EXPECT_TRUE(a.Copier_dans(&grand));
  EXPECT_EQ(grand.Valeur(1), 7);
  EXPECT_EQ(grand.nombre, 0);
}

TEST(Tableaux, Points_hors_bornes_rendent_zero) {
  TPoints_2d p(10);
  p.Ajouter(3, 4);
  double x = 9, y = 9;
  EXPECT_FALSE(p.Point(2, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // The missing point 2 counts as (0, 0), so the distance from (3, 4) is 5.
  EXPECT_DOUBLE_EQ(p.Distance(1, 2), 5.0);
  double x1, y1, x2, y2;
  // Segment 1 joins points 1 and 2, and fails while the second is missing.
  EXPECT_FALSE(p.Segment(1, x1, y1, x2, y2));
  p.Ajouter(0, 0);
  p.Modifier(2, 6, 8);
  EXPECT_TRUE(p.Segment(1, x1, y1, x2, y2));
  EXPECT_EQ(x2, 6);
  struct Cas {
    int n, attendu;
  } cas[] = {{0, 1}, {5000, 1000}, {-3, 1}, {17, 17}};
  // The parameter is held between 1 and 1000.
  for (const auto& c : cas) {
    p.Fixer_parametre(c.n);
    EXPECT_EQ(p.parametre, c.attendu) << c.n;
  }
}

TEST(Chaines, Texte_coupe_a_255_et_liste_proprietaire) {
  TChaines l;
  l.Ajouter(new TChaine(std::string(300, 'a')));
  l.Ajouter(new TChaine("b"));
  EXPECT_EQ(l.Chaine(1)->Valeur().size(), 255u);
  EXPECT_EQ(l.Chaine(2)->Valeur(), "b");
  EXPECT_EQ(l.Chaine(3), nullptr);
  EXPECT_EQ(l.capacite_initiale, 10);
  EXPECT_EQ(l.pas_croissance, 10);
}

TEST(Bloc_memoire, Bloc_vide_ou_impossible_a_taille_nulle) {
  TBloc_memoire rien(0);
  EXPECT_EQ(rien.taille, 0);
  EXPECT_EQ(rien.donnees, nullptr);
  // A request that cannot be met leaves an empty block instead of throwing.
  TBloc_memoire enorme(int64_t{1} << 60);
  EXPECT_EQ(enorme.taille, 0);
  EXPECT_EQ(enorme.donnees, nullptr);
  TBloc_memoire bloc(4096000);
  ASSERT_EQ(bloc.taille, 4096000);
  EXPECT_EQ(bloc.donnees[4095999], 0);
}

TEST(Compteur, Compte_et_trace_les_objets_vivants) {
  TQualite_logiciel compteur;
  TQualite_logiciel* avant = Qualite_logiciel;
  Qualite_logiciel = &compteur;
  {
    // Created before the trace is on, it counts among the 4 created but not among the 3 traced.
    TChaine avant_trace("a");
    compteur.Activer_trace();
    TChaine b("b"), c("c"), d("d");
    EXPECT_EQ(compteur.nombre_traces, 3);
    EXPECT_EQ(compteur.table_trace[0], &b);
  }
  EXPECT_EQ(compteur.nombre_crees, 4);
  EXPECT_EQ(compteur.nombre_vivants, 0);
  EXPECT_EQ(compteur.nombre_traces, 0);
  Qualite_logiciel = avant;
  compteur.trace_active = false;
}

}  // namespace

namespace {

TEST(Tableaux, Reels_ecrits_puis_relus_sur_toute_la_capacite) {
  const kelm_test::Dossier_temporaire d;
  const std::string nom = d / "reels_kelm.bin";
  TReels a(150);
  a.Ajouter(1.5);
  // Written past nombre, which is 1, to show that the file holds the whole capacity and not just
  // the values added.
  a.Valeur(150) = -2;
  ASSERT_TRUE(a.Ecrire_fichier(nom));
  TReels b(150);
  ASSERT_TRUE(b.Lire_fichier(nom));
  EXPECT_EQ(b.nombre, 0);
  EXPECT_EQ(b.Valeur(1), 1.5);
  EXPECT_EQ(b.Valeur(150), -2);
  TReels plus_grand(200);
  plus_grand.Valeur(200) = 9;
  // The file has 150 values for 200 places: reading reports failure, yet keeps what it read and
  // leaves zero in the rest, replacing the 9.
  EXPECT_FALSE(plus_grand.Lire_fichier(nom));
  EXPECT_EQ(plus_grand.Valeur(1), 1.5);
  EXPECT_EQ(plus_grand.Valeur(200), 0);
  EXPECT_FALSE(b.Lire_fichier(nom + ".absent"));
  std::remove(nom.c_str());
}

}  // namespace

TEST(Tableaux, Reels_supprimer_decale_les_suivants_et_ignore_hors_liste) {
  TReels r(10);
  for (double x : {1.0, 2.0, 3.0, 4.0}) r.Ajouter(x);
  r.Supprimer(2);
  ASSERT_EQ(r.nombre, 3);
  EXPECT_EQ(r.Valeur(1), 1.0);
  EXPECT_EQ(r.Valeur(2), 3.0);
  EXPECT_EQ(r.Valeur(3), 4.0);
  r.Supprimer(3);
  ASSERT_EQ(r.nombre, 2);
  EXPECT_EQ(r.Valeur(2), 3.0);
  // With two values left, these are the places just before and just after the list, and a negative
  // one.
  for (std::int32_t i : {0, 3, -1}) r.Supprimer(i);
  EXPECT_EQ(r.nombre, 2);
}
