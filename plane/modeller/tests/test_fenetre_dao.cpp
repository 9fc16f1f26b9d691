// The geometry editor window: a ".geo" opened and counted in the status
// bar, the save question with its scratch copy, saves that fail or are
// cancelled, the save round trip, the menu states with their enabling rules,
// the limits box and a picture of the window.

#include "plane/modeller/tests/fenetre_dao_essai.h"

#include "plane/modeller/fichier_geo.h"

#include "foundation/textes.h"
#include "model/maillage/elements_maillage.h"
#include "model/maillage/noeuds_maillage.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

namespace fs = std::filesystem;

using Editeur = Fenetre_dao_essai;

std::string Lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The file without the lines a new save changes (name and date).
std::string Sans_entete(const std::string& texte) {
  // Text without the marker comes back whole, so a malformed file still shows up as a difference.
  const std::size_t p = texte.find("$points");
  return p == std::string::npos ? texte : texte.substr(p);
}

// GetMenuState answers -1 for a command the menu does not hold, and that is the only sign of
// absence.
bool Present(HMENU menu, std::int32_t commande) {
  return GetMenuState(menu, commande, MF_BYCOMMAND) != static_cast<UINT>(-1);
}
// Meaningful only for a command that is present: the -1 of an absent one has every bit set and
// would read as greyed.
bool Grise(HMENU menu, std::int32_t commande) { return (GetMenuState(menu, commande, MF_BYCOMMAND) & MF_GRAYED) != 0; }
// The state number only labels a failure. When the command is expected to be absent, grise is not
// looked at, so its value in the tables below does not matter.
void Verifier(HMENU m, std::int32_t etat, std::int32_t commande, bool present, bool grise) {
  EXPECT_EQ(Present(m, commande), present) << etat << " " << commande;
  if (present) {
    EXPECT_EQ(Grise(m, commande), grise) << etat << " " << commande;
  }
}

}  // namespace

TEST_F(Editeur, Ouvre_un_geo_et_compte_points_segments_arcs) {
  fenetre->Ouvrir_geo(Copier_donnee("plaque.geo"));
  EXPECT_EQ(G().points->nombre, 5);
  EXPECT_EQ(Segments(), 4);
  EXPECT_EQ(Arcs(), 1);
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_geometrie::edition);
  EXPECT_EQ(D().Mode, 65);
  EXPECT_FALSE(fenetre->Est_modifie());
  auto* barre = static_cast<TMessages_dessin*>(fenetre->Barre_d_etat);
  // Each count is written as a space, the number, a space and a word from the message table; the
  // word depends on whether the count is one or more.
  EXPECT_EQ(barre->Partie(1), " 5 " + Message_numero(802));
  EXPECT_EQ(barre->Partie(2), " 4 " + Message_numero(803));
  EXPECT_EQ(barre->Partie(3), " 1 " + Message_numero(769));
  EXPECT_NE(fenetre->Lire_titre().find("plaque"), std::string::npos);
  // Pending paint messages are handled first, so that the picture shows the finished window.
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_TRUE(kelm_plateforme::pilote::Enregistrer_image(fenetre->handle, Png("editeur_plaque.png")));
  std::filesystem::copy_file(Png("editeur_plaque.png"), "/tmp/editeur_plaque.png",
                             std::filesystem::copy_options::overwrite_existing);
}

TEST_F(Editeur, Un_point_et_trois_arcs_au_singulier_et_au_pluriel) {
  G().points->Ajouter_point(0, 0);
  // Both ends are point 1, so these are full circles through the origin. Their centres at 0.1, 0.2
  // and 0.3 keep them distinct.
  for (int k = 0; k < 3; ++k) G().courbes->Ajouter_arc(1, 1, 0.1 * (k + 1), 0);
  fenetre->Choisir_mode(65);
  auto* barre = static_cast<TMessages_dessin*>(fenetre->Barre_d_etat);
  EXPECT_EQ(barre->Partie(1), " 1 " + Message_numero(765));
  // A count of zero leaves the part empty instead of showing " 0 " and a word.
  EXPECT_EQ(barre->Partie(2), "");
  EXPECT_EQ(barre->Partie(3), " 3 " + Message_numero(347));
  // Outside the geometry mode the mesh is counted.
  fenetre->Choisir_mode(1);
  EXPECT_EQ(barre->Partie(1), "");
}

// Answering No still writes the geometry to a scratch file before emptying it. The mark is set by
// hand here, as nothing in the geometry has changed.
TEST_F(Editeur, Non_ecrit_la_copie_de_secours_et_vide) {
  fenetre->Ouvrir_geo(Copier_donnee("plaque.geo"));
  fenetre->Document_modifie();
  kelm_test::Attendre_boite_message(IDNO);
  EXPECT_TRUE(fenetre->Fermer_geometrie());
  EXPECT_TRUE(fs::exists(racine / "$$$.geo"));
  // The circle's line, with point 5 as both ends, shows that the copy was written while the
  // geometry was still full.
  EXPECT_NE(Lire(racine / "$$$.geo").find("arc 5 5"), std::string::npos);
  EXPECT_EQ(G().points->nombre, 0);
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_geometrie::vide);
}

// Two ways of staying: Yes followed by an empty file name, which stands for a cancelled save
// dialog, then Cancel on the question itself. Both must return false and lose nothing.
TEST_F(Editeur, Oui_puis_enregistrement_annule_garde_la_geometrie) {
  fenetre->Ouvrir_geo(Copier_donnee("plaque.geo"));
  fenetre->Document_modifie();
  kelm_test::Attendre_boite_message(IDYES);
  kelm_test::Attendre_fichier_enregistrer("");
  EXPECT_FALSE(fenetre->Fermer_geometrie());
  EXPECT_EQ(G().points->nombre, 5);
  EXPECT_TRUE(fenetre->Est_modifie());
  kelm_test::Attendre_boite_message(IDCANCEL);
  EXPECT_FALSE(fenetre->Fermer_geometrie());
  EXPECT_EQ(G().courbes->nombre, 5);
}

TEST_F(Editeur, Enregistrement_qui_echoue_garde_l_ancien_fichier_et_la_geometrie) {
  const std::string nom = Copier_donnee("plaque.geo");
  fenetre->Ouvrir_geo(nom);
  const std::string avant = Lire(nom);
  // The sixth point makes the geometry in memory differ from the file, so the checks below can
  // tell that the first is kept and the second untouched.
  G().points->Ajouter_point(0.05, 0.05);
  fenetre->Document_modifie();
  // A folder of that name stands where the new file would go.
  fs::create_directory(racine / "bloque.geo");
  // The three answers are queued in the order they are used up: the save question, the file
  // dialog, then the error message, which must name the file.
  kelm_test::Attendre_boite_message(IDYES);
  kelm_test::Attendre_fichier_enregistrer((racine / "bloque.geo").string());
  kelm_test::Attendre_boite_message(IDOK, "bloque.geo");
  EXPECT_FALSE(fenetre->Fermer_geometrie());
  EXPECT_EQ(G().points->nombre, 6);
  EXPECT_EQ(Lire(nom), avant);
  EXPECT_TRUE(fenetre->Est_modifie());
}

TEST_F(Editeur, Ouvrir_sans_modification_ne_demande_rien_et_enregistrement_relu_a_l_identique) {
  const std::string nom = Copier_donnee("plaque.geo");
  fenetre->Ouvrir_geo(nom);
  // Only a file name is queued, no answer to a question: an unmodified geometry must go straight
  // to the file dialog.
  kelm_test::Attendre_fichier_ouvrir(nom);
  fenetre->Ouvrir();
  EXPECT_EQ(G().points->nombre, 5);
  kelm_test::Attendre_fichier_enregistrer((racine / "copie.geo").string());
  ASSERT_TRUE(fenetre->Enregistrer());
  EXPECT_FALSE(fenetre->Est_modifie());
  // Both ends are point 5, followed by the centre (0.1, 0.05) with eleven decimals and the line
  // code 101.
  EXPECT_NE(Lire(racine / "copie.geo").find("\narc 5 5  1.00000000000E-01  5.00000000000E-02 101 0\n"),
            std::string::npos);
  // Read back and saved again, the file is the same.
  kelm_test::Attendre_fichier_ouvrir((racine / "copie.geo").string());
  fenetre->Ouvrir();
  EXPECT_EQ(G().courbes->nombre, 5);
  kelm_test::Attendre_fichier_enregistrer((racine / "copie2.geo").string());
  ASSERT_TRUE(fenetre->Enregistrer());
  // The first save rounds to the decimals of the format. Reading that text back and saving it
  // again must lose nothing more, so everything from the points on is equal.
  EXPECT_EQ(Sans_entete(Lire(racine / "copie2.geo")), Sans_entete(Lire(racine / "copie.geo")));
}

TEST_F(Editeur, Commande_208_demande_puis_vide_et_transmet) {
  fenetre->Ouvrir_geo(Copier_donnee("plaque.geo"));
  fenetre->Document_modifie();
  kelm_test::Attendre_boite_message(IDNO);
  kelm_plateforme::pilote::Commande(fenetre->handle, 208);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(G().points->nombre, 0);
  // The frame records the commands passed on to it. One entry shows that 208 reached it exactly
  // once, after the question had been answered.
  ASSERT_EQ(cadre.requetes.size(), 1u);
  EXPECT_EQ(cadre.requetes[0].first, 208);
}

TEST_F(Editeur, Etats_du_menu_et_regles_d_activation) {
  HMENU m = fenetre->Menu->handle;
  struct Cas {
    std::int32_t etat, commande;
    bool present, grise;
  };
  // Empty geometry first.
  EXPECT_TRUE(Present(m, 146));
  EXPECT_FALSE(Present(m, 143));
  EXPECT_TRUE(Present(m, 439));
  fenetre->Menu->Changer(TMenu_geometrie::construction);
  fenetre->Actualiser_commandes();
  // The handle is read again after each Changer, so that the checks look at the menu now in force.
  m = fenetre->Menu->handle;
  for (const Cas& c : {Cas{13, 434, true, false},
                       {13, 433, true, false},
                       {13, 113, true, true},
                       {13, 429, true, true},
                       {13, 435, true, false},
                       {13, 143, false, false}}) {
    Verifier(m, c.etat, c.commande, c.present, c.grise);
  }
  // Two segments and one point of kind 2: 437 needs three curves.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}}) G().points->Ajouter_point(x, y);
  // Two sides on three points, an outline still open. The arc added further down, from point 3
  // back to point 1, closes it and is also the third curve.
  G().courbes->Ajouter_segment(1, 2);
  G().courbes->Ajouter_segment(2, 3);
  G().points->Point(3)->genre = 2;
  fenetre->Maillage_blocs = true;
  fenetre->Menu->Changer(TMenu_geometrie::edition);
  fenetre->Actualiser_commandes();
  m = fenetre->Menu->handle;
  const Cas edition[] = {{10, 143, true, false},  {10, 427, true, false}, {10, 428, true, true},
                         {10, 426, true, false},  {10, 437, true, true},  {10, 456, true, false},
                         {10, 660, false, false}, {10, 212, false, false}};
  for (const Cas& c : edition) {
    Verifier(m, c.etat, c.commande, c.present, c.grise);
  }
  G().courbes->Ajouter_arc(3, 1, 0.5, 0.5);
  // The same menu stays in force, so m remains good; only the greying has to be worked out again
  // after the new curve.
  fenetre->Actualiser_commandes();
  EXPECT_FALSE(Grise(m, 437));
  EXPECT_FALSE(Grise(m, 428));
  // Meshing states: one TRI6 element; 207 wants a flat-sided type.
  TMaillage& ma = *fenetre->Maillage;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {0.5, 0.0}, {1.0, 0.0}, {0.5, 0.5}, {0.0, 1.0}, {0.0, 0.5}})
    ma.noeuds->Ajouter(new TNoeud(&ma, x, y, 0));
  // Corners and mid-sides alternate as in the node list above, and the places not given are filled
  // with 0.
  const std::int32_t n[9] = {1, 2, 3, 4, 5, 6};
  ma.elements->Ajouter(new TElement_maille(&ma, 11, 1, n));
  // The two meshing states share the same expectations but for two commands: 460 belongs to state
  // 11 only and 465 to state 12 only.
  for (std::int32_t etat : {11, 12}) {
    fenetre->Menu->Changer(etat);
    fenetre->Actualiser_commandes();
    m = fenetre->Menu->handle;
    const Cas maillage[] = {{etat, 660, true, false},       {etat, 211, true, false}, {etat, 207, true, true},
                            {etat, 452, true, false},       {etat, 212, true, false}, {etat, 460, etat == 11, false},
                            {etat, 465, etat == 12, false}, {etat, 455, false, false}};
    for (const Cas& c : maillage) {
      Verifier(m, c.etat, c.commande, c.present, c.grise);
    }
  }
  fenetre->Marquer_enregistre();
}

// With no geometry only 146 of the top buttons tried here is active. Opening a file turns the
// others on, while 479 and 456 stay off.
TEST_F(Editeur, Boutons_de_la_barre_selon_l_etat) {
  auto* haut = fenetre->Barre_haut;
  auto* gauche = fenetre->Barre_gauche;
  for (std::int32_t c : {143, 148, 147, 175, 171}) EXPECT_FALSE(haut->Bouton_actif(c)) << c;
  EXPECT_TRUE(haut->Bouton_actif(146));
  EXPECT_FALSE(gauche->Bouton_actif(421));
  fenetre->Ouvrir_geo(Copier_donnee("plaque.geo"));
  for (std::int32_t c : {143, 148, 147, 175, 171}) EXPECT_TRUE(haut->Bouton_actif(c)) << c;
  EXPECT_FALSE(haut->Bouton_actif(479));
  EXPECT_TRUE(gauche->Bouton_actif(421));
  EXPECT_TRUE(gauche->Bouton_actif(428));
  EXPECT_FALSE(gauche->Bouton_actif(456));
}

// The label beside the field announces 1..3000. A number beyond it, 99999, is replaced by 400,
// while 1200 is kept as typed.
TEST_F(Editeur, Champ_du_nombre_d_elements_invalide_donne_400) {
  ASSERT_NE(fenetre->Edit_maillage, nullptr);
  SetWindowTextA(fenetre->Edit_maillage->handle, "99999");
  fenetre->Edit_maillage->Lire_nombre();
  EXPECT_EQ(G().parametres->nombre_elements, 400);
  SetWindowTextA(fenetre->Edit_maillage->handle, "1200");
  fenetre->Edit_maillage->Lire_nombre();
  EXPECT_EQ(G().parametres->nombre_elements, 1200);
}

TEST_F(Editeur, Libelle_du_nombre_d_elements_et_barre_d_etat_montrent_leur_texte_entier) {
  // The label beside the mesh buttons ends inside the bar, its text inside it.
  auto* libelle = fenetre->Libelle_maillage;
  ASSERT_NE(libelle, nullptr);
  char texte[100] = {};
  GetWindowTextA(libelle->handle, texte, sizeof texte);
  EXPECT_EQ(std::string(texte), Message_numero(792) + " 1..3000");
  RECT boite{}, barre{};
  // Both rectangles are in screen coordinates, so the edges of the label and of the bar can be
  // compared directly.
  GetWindowRect(libelle->handle, &boite);
  GetWindowRect(fenetre->Barre_haut->handle, &barre);
  EXPECT_LE(boite.left + Largeur_texte_controle(texte), boite.right) << texte;
  EXPECT_LE(boite.right, barre.right);
  // The status bar's counts of five digits fit their fields.
  auto* etat = fenetre->Barre_d_etat;
  ASSERT_NE(etat, nullptr);
  // Each pair is a status bar part and the number of a word shown there. Parts 1 and 2 appear
  // twice because they serve the mesh counts as well as the geometry counts.
  for (const auto& [partie, numero] : {std::pair{1, 780}, {2, 792}, {1, 802}, {2, 803}, {3, 347}}) {
    const std::string t = " 99999 " + Message_numero(numero);
    RECT r{};
    ASSERT_TRUE(SendMessageA(etat->handle, SB_GETRECT, static_cast<WPARAM>(partie), reinterpret_cast<LPARAM>(&r)));
    // Six pixels are added to the text width as room for the edges of the field.
    EXPECT_LE(Largeur_texte_controle(t) + 6, r.right - r.left) << t;
  }
}

TEST_F(Editeur, Boite_des_limites_fixe) {
  kelm_test::Attendre_boite_message(IDOK, "1500");
  fenetre->Afficher_limites();
  const auto& vus = kelm_test::Dialogues_vus();
  ASSERT_FALSE(vus.empty());
  // The queued answer checks one fragment only, so the second limit is looked for in the recorded
  // text of the box.
  EXPECT_NE(vus.back().texte.find("7000"), std::string::npos);
}

TEST_F(Editeur, Geo_en_majuscules_ouvert) {
  const std::string nom = Copier_donnee("plaque.geo");
  // After the rename only the capital name exists, so the extension has to be accepted without
  // regard to case.
  fs::rename(nom, racine / "PLAQUE.GEO");
  kelm_test::Attendre_fichier_ouvrir((racine / "PLAQUE.GEO").string());
  fenetre->Ouvrir();
  EXPECT_EQ(G().points->nombre, 5);
}

TEST_F(Editeur, Nouvelle_geometrie_en_construction_avec_sa_vue) {
  // The fields give a width of 2, a height of 1 and a left edge at x = -1, which the view limits
  // below are checked against.
  kelm_test::Attendre_dialogue(
      "", {kelm_test::Cocher(200), kelm_test::Mettre_texte(400, "2"), kelm_test::Mettre_texte(500, "1"),
           kelm_test::Mettre_texte(601, "-1"), kelm_test::Appuyer(IDOK)});
  fenetre->Nouvelle_geometrie();
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_geometrie::construction);
  // The 2 x 1 area fills the window less a margin, from x = -1.
  EXPECT_LT(D().Xmin_ref, -1);
  // The margin on the left stays under 0.2, a tenth of the width asked for.
  EXPECT_GT(D().Xmin_ref, -1.2);
  EXPECT_GE(D().Xmax_ref - D().Xmin_ref, 2);
  EXPECT_GE(D().Ymax_ref - D().Ymin_ref, 1);
  // The current view starts out equal to the reference view.
  EXPECT_EQ(D().Xmin, D().Xmin_ref);
}

TEST_F(Editeur, Decoupe_a_la_vue) {
  Cadrer(0, 0, 10, 10);
  // The middle is taken from the view actually obtained, which need not be exactly the one asked
  // for.
  const double y = 0.5 * (D().Ymin + D().Ymax);
  // A segment out through the left edge and a circle cut by it.
  fenetre->Ajouter_segment(101, -5, y, 5, y, 1e-4);
  // Radius 2 about (5, y): the segment enters the circle at (3, y) and stops at its centre, so it
  // meets the circle once. That crossing and the circle's own point (7, y) bound the two arcs.
  fenetre->Ajouter_arc(101, 7, y, 7, y, 5, y, 1e-4);
  fenetre->Decouper_vue();
  // The piece of the segment out to the left is gone; the piece inside
  // the circle stays, and the rebuild joins the circle's two arcs again.
  for (std::int32_t i = 1; i <= G().courbes->nombre; ++i) {
    double x1, y1, x2, y2;
    G().courbes->Courbe(i)->Extremites(x1, y1, x2, y2);
    // Code 0 is the value for a point within the view on all sides, so no curve left may end
    // outside it.
    EXPECT_EQ(D().Code_region(x1, y1), 0);
    EXPECT_EQ(D().Code_region(x2, y2), 0);
  }
  EXPECT_EQ(Segments(), 1);
  EXPECT_EQ(Arcs(), 1);
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_geometrie::edition);
  EXPECT_TRUE(fenetre->Est_modifie());
}

TEST_F(Editeur, Texte_de_la_mesure) {
  // A 3-4-5 triangle: the distance is 5 and the angle is the arc tangent of 4/3, 53.13 degrees.
  const std::string t = TFenetre_dao::Texte_mesure(0, 0, 3, 4);
  EXPECT_NE(t.find("d = 5.000 m"), std::string::npos) << t;
  EXPECT_NE(t.find(Message_numero(1203) + " = 53.13"), std::string::npos) << t;
}
