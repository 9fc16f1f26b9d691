// The "$CAS DE CHARGES" and "$LIAISONS" blocks read back unchanged, their
// older layouts, the case files, and the loads turned into local axes.

#include "frame/engine/charges.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"

#include "foundation/textes.h"
#include "model/tests/ossature_essai.h"

#include <cmath>

namespace {

// Both helpers put a text on disk, read it as a given file version and return what the object
// writes back, so a test can compare whole blocks as well as single fields.
class Blocs : public Ossature_essai {
 protected:
  std::string Cas_relu(const std::string& texte, std::int32_t version, TCas_de_charges& cas) {
    TFichier_texte f;
    EXPECT_TRUE(Ouvrir_apres_cle(dossier, texte, f));
    // The 2 is the case number, given by the caller for reading and again for writing; the number
    // in the text does not come through.
    cas.Lire(f, version, 2);
    return Ecrit(dossier, [&](TFichier_texte& s) { cas.Ecrire(s, 2); });
  }
  std::string Liaisons_relues(const std::string& texte, std::int32_t version, TLiaisons_ossature& l) {
    TFichier_texte f;
    EXPECT_TRUE(Ouvrir_apres_cle(dossier, texte, f));
    l.Lire(f, version);
    return Ecrit(dossier, [&](TFichier_texte& s) { l.Ecrire(s); });
  }
};

// Brings its own leading blank, so the expected texts put none between these fields. Format_reel
// brings none, hence the blank after the number in the FPAR and crel lines.
std::string R(double x) { return " " + Reel_en_texte_18(x); }

}  // namespace

TEST_F(Blocs, Cas_de_charges_relu_sans_changement) {
  TCas_de_charges cas;
  cas.Nom = "vent";
  cas.Ajouter(TCharge::Create_nodale(charge_force_noeud, {1e3, -2e3, 0}, 3));
  cas.Ajouter(TCharge::Create_nodale(charge_couple_noeud, {0, 0, 5e2}, 1));
  auto* u = TCharge::Create_uniforme(12, {0, -1.5e3, 0});
  // Whether a load is local has no field of its own in the file: the keys FUNL and crel carry it,
  // and the checks on loads 3 and 8 below rely on that.
  u->Passer_en_repere_local();
  cas.Ajouter(u);
  cas.Ajouter(TCharge::Create_lineaire(2, {1, 2, 3}, {4, 5, 6}));
  cas.Ajouter(TCharge::Create_en_travee(charge_force_travee, {0, -7e3, 0}, 1.25, 4));
  cas.Ajouter(TCharge::Create_en_travee(charge_couple_travee, {0, 0, 2e3}, 0.5, 4));
  cas.Ajouter(TCharge::Create_partielle(5, {0, -1, 0}, {0, -3, 0}, 0.5, 2.5));
  auto* cr = TCharge::Create_couple_reparti(6, {1, 0, 0}, {2, 0, 0}, 0, 1);
  cr->Passer_en_repere_local();
  cas.Ajouter(cr);
  cas.Ajouter(TCharge::Create_verticale(7, -4e3));
  cas.Imposer_poids(1);
  cas.Imposer_temperature(25);
  cas.Ajouter(TCharge::Create_temperature_poutre(3, -10));
  const std::string ecrit = Ecrit(dossier, [&](TFichier_texte& f) { cas.Ecrire(f, 2); });
  // The order of fields changes with the kind. Most lines give the target first, but TEMP and THPO
  // give the temperature before it. FPAR and crel put both abscissas ahead of the end values,
  // although the load is created with them last.
  const std::string attendu =
      "$CAS DE CHARGES\n2\nNOM vent\n"
      "FNOD    3" +
      R(1e3) + R(-2e3) + R(0) +
      "\n"
      "CNOD    1" +
      R(0) + R(0) + R(5e2) +
      "\n"
      "FUNL   12" +
      R(0) + R(-1.5e3) + R(0) +
      "\n"
      "FLIN    2" +
      R(1) + R(2) + R(3) + R(4) + R(5) + R(6) +
      "\n"
      "FTRA    4" +
      R(1.25) + R(0) + R(-7e3) + R(0) +
      "\n"
      "CTRA    4" +
      R(0.5) + R(0) + R(0) + R(2e3) +
      "\n"
      "FPAR    5 " +
      Format_reel(13, -1, 0.5) + R(2.5) + R(0) + R(-1) + R(0) + R(0) + R(-3) + R(0) +
      "\n"
      "crel    6 " +
      Format_reel(13, -1, 0) + R(1) + R(1) + R(0) + R(0) + R(2) + R(0) + R(0) +
      "\n"
      "FVER    7" +
      R(-4e3) +
      "\n"
      "poids    0\n"
      "TEMP " +
      Reel_en_texte_18(25) +
      "    0\n"
      "THPO " +
      Reel_en_texte_18(-10) +
      "    3\n"
      "////\n";
  EXPECT_EQ(ecrit, attendu);
  TCas_de_charges relu;
  // Comparing the second writing with the first covers every field at once; the checks after it
  // catch an axis flag or name lost the same way in both.
  EXPECT_EQ(Cas_relu(ecrit, 6, relu), ecrit);
  EXPECT_EQ(relu.Nom, "vent");
  EXPECT_FALSE(relu.Charge(3)->En_repere_global());
  EXPECT_FALSE(relu.Charge(8)->En_repere_global());
  EXPECT_TRUE(relu.Charge(4)->En_repere_global());
  EXPECT_EQ(relu.Temperature(), 25);
}

TEST_F(Blocs, Cas_vide_et_lignes_particulieres) {
  TCas_de_charges vide;
  EXPECT_EQ(Ecrit(dossier, [&](TFichier_texte& f) { vide.Ecrire(f, 4); }), "$CAS DE CHARGES\n4\n////\n");
  TCas_de_charges relu;
  // Read from a block numbered 4 and written as 2, the number the helper passes.
  EXPECT_EQ(Cas_relu("$CAS DE CHARGES\n4\n////\n", 6, relu), "$CAS DE CHARGES\n2\n////\n");
  EXPECT_EQ(relu.nombre, 0);
  // Two weights give one; the old beam temperature; a lower-case local key;
  // an unknown line is skipped.
  TCas_de_charges c;
  // Seven lines stand before the "////" and four loads remain: the two weights merge, XYZW gives
  // nothing and the second TEMP replaces the first, leaving 7. The FNOD after the end mark must
  // not be read.
  Cas_relu(
      "$CAS DE CHARGES\n1\nPOIDS\npoids    0\nTHEL 12.5 4\nFUNl 3 1 2 3\nXYZW 1 2\n"
      "TEMP 5 0\nTEMP 7 0\n////\nFNOD 1 1 1 1\n",
      6, c);
  ASSERT_EQ(c.nombre, 4);
  EXPECT_EQ(c.Nombre_de_type(charge_poids), 1);
  EXPECT_EQ(c.Charge(1)->d[0], 1.0);
  EXPECT_EQ(c.Charge(2)->genre, charge_temperature_poutre);
  EXPECT_EQ(c.Charge(2)->cible, 4);
  EXPECT_EQ(c.Charge(2)->d[0], 12.5);
  EXPECT_EQ(c.Charge(3)->genre, charge_uniforme);
  EXPECT_FALSE(c.Charge(3)->En_repere_global());
  EXPECT_EQ(c.Temperature(), 7);
}

// Version 3 files hold forces at a tenth of the present unit, so reading multiplies them by ten: 3
// becomes 30. Abscissas and temperatures pass through the same d array and must stay as written.
TEST_F(Blocs, Version_3_decuple_les_forces_seules) {
  TCas_de_charges c;
  Cas_relu(
      "$CAS DE CHARGES\n1\nFNOD 2 1 2 3\nFPAR 1 0.5 1.5 1 1 1 2 2 2\nFVER 3 4\nTEMP 20 0\n"
      "THPO 5 2\n////\n",
      3, c);
  ASSERT_EQ(c.nombre, 5);
  EXPECT_EQ(c.Charge(1)->d[2], 30);
  // In d, 0-2 are the values at the start, 3-5 those at the end, and 6 and 7 the two abscissas,
  // which is why only the first six are scaled.
  EXPECT_EQ(c.Charge(2)->d[5], 20);
  EXPECT_EQ(c.Charge(2)->d[6], 0.5);
  EXPECT_EQ(c.Charge(2)->d[7], 1.5);
  EXPECT_EQ(c.Charge(3)->d[0], 40);
  EXPECT_EQ(c.Temperature(), 20);
  EXPECT_EQ(c.Charge(5)->d[0], 5);
}

TEST_F(Blocs, Fichier_temporaire_du_cas) {
  TCas_de_charges cas;
  cas.Numero = 7;
  cas.Nom = "neige";
  cas.Ajouter(TCharge::Create_partielle(5, {0, -1, 0}, {0, -3, 0}, 0.5, 2.5));
  cas.Imposer_poids(1);
  ASSERT_TRUE(cas.Sauver());
  // The layout is fixed: 81 bytes for the case and 80 for each load, here 241. A field added to
  // either changes this size.
  EXPECT_EQ(Lire_octets(TCas_de_charges::Nom_fichier(7)).size(), 81u + 2 * 80u);
  TCas_de_charges relu;
  ASSERT_TRUE(relu.Charger(7));
  EXPECT_EQ(relu.Numero, 7);
  EXPECT_EQ(relu.Nom, "neige");
  ASSERT_EQ(relu.nombre, 2);
  EXPECT_EQ(relu.Charge(1)->d[7], 2.5);
  EXPECT_EQ(relu.Charge(1)->cible, 5);
  EXPECT_EQ(relu.Charge(2)->genre, charge_poids);
  // A truncated file is refused with the read error.
  Ecrire_octets(TCas_de_charges::Nom_fichier(7), "abc");
  // The expected box is announced before the call that raises it.
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_FALSE(relu.Charger(7));
  // The failed reading also drops the two loads held from the earlier one, so no stale case
  // remains.
  EXPECT_EQ(relu.nombre, 0);
}

TEST_F(Blocs, Charges_en_axes_locaux) {
  // A beam along global y: local x = y, local y = -x, local z = z.
  const double R[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  TCharge* l = TCharge::Create_lineaire(1, {1, 2, 3}, {4, 5, 6});
  // The rows of R are the local axes in global terms, so each component is a row times the load:
  // (1, 2, 3) gives (2, -1, 3) and (4, 5, 6) gives (5, -4, 6). The linear load becomes a partial
  // one reaching from 0 to the length 5.
  l->Vers_repere_local(R, 5, 8);
  EXPECT_EQ(l->genre, charge_partielle);
  EXPECT_EQ(l->d[6], 0);
  EXPECT_EQ(l->d[7], 5);
  EXPECT_EQ(l->d[0], 2);
  EXPECT_EQ(l->d[1], -1);
  EXPECT_EQ(l->d[4], -4);
  // These loads are never added to a case, so the test frees them itself.
  delete l;
  // A vertical load on a vertical column carries nothing; on a horizontal
  // beam of a plane frame it is the load itself.
  TCharge* v = TCharge::Create_verticale(1, -3);
  v->Vers_repere_local(R, 5, 7);
  EXPECT_EQ(v->genre, charge_uniforme);
  EXPECT_EQ(v->d[0], 0);
  EXPECT_EQ(v->d[1], 0);
  delete v;
  const double H[9] = {0.6, 0, 0.8, 0, 1, 0, -0.8, 0, 0.6};
  TCharge* s = TCharge::Create_verticale(1, -3);
  // The beam climbs 0.8 and advances 0.6 per unit of length. The load of -3 per projected length
  // is thus -1.8 along the beam, which gives -1.44 on local x and -1.08 on local z.
  s->Vers_repere_local(H, 5, 8);
  // Per projected length: the global load is 0.6 q along z.
  EXPECT_NEAR(s->d[0], 0.8 * 0.6 * -3, 1e-15);
  EXPECT_NEAR(s->d[2], 0.6 * 0.6 * -3, 1e-15);
  delete s;
}

TEST_F(Blocs, Resume_du_cas) {
  TCas_de_charges cas;
  cas.Numero = 3;
  EXPECT_EQ(cas.Texte_resume(), Message_numero(904) + "  3 :");
  cas.Ajouter(TCharge::Create_nodale(charge_force_noeud, {1, 0, 0}, 1));
  cas.Ajouter(TCharge::Create_en_travee(charge_couple_travee, {1, 0, 0}, 1, 1));
  cas.Ajouter(TCharge::Create_uniforme(1, {1, 0, 0}));
  cas.Ajouter(TCharge::Create_temperature_poutre(1, 3));
  cas.Imposer_temperature(4);
  // Five loads give two counts, 2 and 1, and a last text without a count: the beam temperature and
  // the general one do not appear separately.
  EXPECT_EQ(cas.Texte_resume(), Message_numero(904) + "  3 :   2 " + Message_numero(907) + "   1 " +
                                    Message_numero(908) + "   " + Message_numero(861));
}

TEST_F(Blocs, Liaisons_relues_sans_changement) {
  TLiaisons_ossature vide;
  // Unlike an empty load case, an empty list writes nothing at all, not even its keyword.
  EXPECT_EQ(Ecrit(dossier, [&](TFichier_texte& f) { vide.Ecrire(f); }), "");
  TLiaisons_ossature l;
  // The tens of the kind choose the action and the units the direction: 3 is removal of direction
  // 3, 15 an imposed value on 5, 22 a spring on 2. Kinds 30 and 31 act on the node as a whole and
  // are written without direction or value.
  l.Ajouter(new TLiaison_ossature(7, 31, 0));
  l.Ajouter(new TLiaison_ossature(3, 15, 0.5));
  l.Ajouter(new TLiaison_ossature(2, 22, 4e6));
  l.Ajouter(new TLiaison_ossature(1, 30, 0));
  l.Ajouter(new TLiaison_ossature(1, 3, 0));
  const std::string ecrit = Ecrit(dossier, [&](TFichier_texte& f) { l.Ecrire(f); });
  EXPECT_EQ(ecrit, "$LIAISONS ( 5 )\nencastrement 7\nimposer 5 " + Format_reel(13, -1, 0.5) + " 3\nelastique 2 " +
                       Format_reel(13, -1, 4e6) + " 2\nrotule 1\nsupprimer 3 1\n///\n");
  TLiaisons_ossature relu;
  EXPECT_EQ(Liaisons_relues(ecrit, 6, relu), ecrit);
  EXPECT_EQ(relu.Liaison(2)->genre, 15);
  EXPECT_EQ(relu.Liaison(2)->valeur, 0.5);
}

TEST_F(Blocs, Liaisons_des_anciens_fichiers) {
  ossature->Type_de_probleme = 7;
  // The lines below name nodes up to 6, and INC attaches a frame to its node, so the model needs
  // them first.
  for (int i = 0; i < 6; ++i) Noeud(i, 0);
  TLiaisons_ossature l;
  Liaisons_relues("$LIAISONS\n4\nIMP 1 5.0 4\nELA 4 2.0 4\nXXX 9 2\nINC 30.0 6\n", 3, l);
  ASSERT_EQ(l.nombre, 4);
  EXPECT_EQ(l.Liaison(1)->genre, 11);
  EXPECT_EQ(l.Liaison(1)->noeud, 4);
  // An old imposed displacement is divided by 1000: 5.0 becomes 0.005.
  EXPECT_NEAR(l.Liaison(1)->valeur, 0.005, 1e-15);
  EXPECT_EQ(l.Liaison(2)->genre, 24);
  // Two conversions meet here: the version 3 factor of ten turns 2 into 20, then the division by
  // about pi/180 gives roughly 1146.
  EXPECT_NEAR(l.Liaison(2)->valeur, 20 / 0.0174532924, 1e-9);
  // An unknown keyword still takes a place in the list, as kind 0, so the supports after it keep
  // their rank.
  EXPECT_EQ(l.Liaison(3)->genre, 0);
  EXPECT_EQ(l.Liaison(4)->genre, 1);
  EXPECT_EQ(l.Liaison(4)->noeud, 6);
  const std::int32_t k = ossature->Reperes->Indice_noeud(6);
  ASSERT_GT(k, 0);
  // INC becomes removal of direction 1 in a frame turned by 30 degrees, so local x is (cos 30, sin
  // 30).
  EXPECT_NEAR(ossature->Reperes->Repere(k)->Axe_x[0], std::cos(M_PI / 6), 1e-12);
  EXPECT_NEAR(ossature->Reperes->Repere(k)->Axe_x[1], 0.5, 1e-12);
  // Space frame, current layout: a vertical direction still makes a frame.
  ossature->Type_de_probleme = 8;
  TLiaisons_ossature s;
  Liaisons_relues("$LIAISONS ( 2 )\nain 0 0 1 2\nrin 1 1 0 3\nsupprimer 1 0\n///\n", 6, s);
  ASSERT_EQ(s.nombre, 2);
  EXPECT_EQ(s.Liaison(2)->genre, 4);
  const TChangement_repere* v = ossature->Reperes->Repere(ossature->Reperes->Indice_noeud(2));
  ASSERT_NE(v, nullptr);
  // With x along the vertical, the direction has no horizontal part from which to derive y; global
  // y is expected.
  EXPECT_NEAR(v->Axe_y[1], 1, 1e-12);
  const TChangement_repere* r = ossature->Reperes->Repere(ossature->Reperes->Indice_noeud(3));
  ASSERT_NE(r, nullptr);
  // For the direction (1, 1, 0), y is the horizontal perpendicular, (-0.707, 0.707, 0).
  EXPECT_NEAR(r->Axe_y[0], -std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(r->Axe_y[1], std::sqrt(0.5), 1e-12);
}

TEST_F(Blocs, Masses_relues_sans_changement) {
  TMasses vide;
  EXPECT_EQ(Ecrit(dossier, [&](TFichier_texte& f) { vide.Ecrire(f); }), "");
  TMasses m;
  // The constructor takes kind, value, target, whereas the file gives the target before the value.
  m.Ajouter(new TMasse(1, 10, 2));
  m.Ajouter(new TMasse(2, 2, 1));
  const std::string ecrit = Ecrit(dossier, [&](TFichier_texte& f) { m.Ecrire(f); });
  EXPECT_EQ(ecrit, "$masses ( 2 )\nnodale 2 " + Format_reel(12, -1, 10) + "\nuniforme 1 " + Format_reel(12, -1, 2) +
                       "\n///\n");
  TMasses relu;
  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_apres_cle(dossier, ecrit, f));
  relu.Lire(f, 6);
  EXPECT_EQ(Ecrit(dossier, [&](TFichier_texte& s) { relu.Ecrire(s); }), ecrit);
  // 10 kg and 2 kg/m on a 3 m beam.
  Noeud(0, 0);
  Noeud(3, 0);
  ossature->Poutres->Ajouter(new TPoutre(1, 2));
  // 10 at the node plus 2 times the length 3 makes 16; the beam must exist for the second term.
  EXPECT_NEAR(relu.Masse_totale(ossature.get()), 16, 1e-12);
  // Old layout: an unknown key gives an inert kind-0 mass written back as uniform.
  TMasses ancien;
  TFichier_texte g;
  ASSERT_TRUE(Ouvrir_apres_cle(dossier, "$MASSES\n2\nNOD 1 5.0\nXYZ 1 2.0\n", g));
  ancien.Lire(g, 4);
  ASSERT_EQ(ancien.nombre, 2);
  EXPECT_EQ(ancien.Masse(2)->genre, 0);
  // The mass of kind 0 still weighs over the beam's length, so the total is 11 and not 5.
  EXPECT_NEAR(ancien.Masse_totale(ossature.get()), 5 + 2 * 3, 1e-12);
}
