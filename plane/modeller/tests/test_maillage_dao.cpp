// The meshing commands of the geometry editor driven as a user would: free
// meshing of a square after its preparation, the parameters dialog, the
// statistics box, block meshing of an L in three blocks from its palette,
// the hand-over requests and the area properties window.

#include "plane/modeller/tests/controle_maillage.h"
#include "plane/modeller/tests/fenetre_dao_essai.h"

#include "plane/modeller/fenetre_surface.h"
#include "plane/modeller/limites_zones.h"
#include "plane/modeller/maillage_transfert.h"
#include "plane/modeller/menu_maillage_blocs.h"
#include "plane/modeller/points_geometrie.h"

#include "foundation/textes.h"
#include "model/maillage/elements_maillage.h"
#include "model/maillage/noeuds_maillage.h"
#include "numerics/delaunay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;

// The tests drive the editor window by command numbers, scripted clicks and answers queued for its
// dialogs, then check the mesh, the menu state and the requests that reach the frame. An outline
// is put straight into the geometry, then prepared by command 450 for free meshing or 437 for
// block meshing. Commands 479 to 481 mesh freely, while 482 and 483 go through the block palette.
// Answers and clicks must be queued before the call that consumes them, because that call does not
// return until its dialog is closed.
class Maillage_editeur : public Fenetre_dao_essai {
 protected:
  void Polygone(std::initializer_list<std::pair<double, double>> sommets) {
    const std::int32_t premier = G().points->nombre + 1;
    for (const auto& [x, y] : sommets) G().points->Ajouter_point(x, y);
    const std::int32_t n = static_cast<std::int32_t>(sommets.size());
    // The last segment returns to premier, not to point 1, so a polygon closes on itself even when
    // the geometry already holds points.
    for (std::int32_t k = 0; k < n; ++k) G().courbes->Ajouter_segment(premier + k, premier + (k + 1) % n);
  }
  void Segment_construction(std::int32_t a, std::int32_t b) {
    const std::int32_t i = G().courbes->Ajouter_segment(a, b);
    // Code 102 makes the segment a construction line, which cuts the outline into blocks.
    G().courbes->Courbe(i)->code = 102;
  }
  void Commande(std::int32_t c) {
    kelm_plateforme::pilote::Commande(fenetre->handle, c);
    // Messages posted by the command are handled before the test reads any state.
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  void Carre_maille(std::int32_t commande, const char* nombre) {
    Polygone({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Commande(450);
    // The count is typed between the preparation and the meshing command, which takes it from this
    // field into nombre_elements.
    SetWindowTextA(fenetre->Edit_maillage->handle, nombre);
    Commande(commande);
  }
  TMaillage& M() { return *fenetre->Maillage; }
  // Into KELM_IMAGES when it is set, for a look; else the scratch folder.
  std::string Image(const char* nom) const {
    const char* d = std::getenv("KELM_IMAGES");
    return d ? (fs::path(d) / nom).string() : Png(nom);
  }
  bool Tous_de_type(std::int32_t type) {
    for (std::int32_t i = 1; i <= M().elements->nombre; ++i)
      if (M().elements->Element(i)->type_element != type) return false;
    // An empty mesh gives false, so a meshing that produced nothing cannot pass as being of the
    // right type.
    return M().elements->nombre > 0;
  }
};

TEST_F(Maillage_editeur, Carre_en_tri3_pres_du_nombre_demande_et_d_aire_unite) {
  Carre_maille(479, "300");
  EXPECT_EQ(G().parametres->nombre_elements, 300);
  EXPECT_EQ(fenetre->Menu->etat, TMenu_geometrie::maillage_libre);
  // The refinement leaves sides up to 1.5 h undivided and triangles up to
  // twice the ideal area without a centre: the square's mean interior side
  // is about 1.25 h, so it gets about two thirds of the count asked.
  const std::int32_t n = M().elements->nombre;
  // For 300 asked, the accepted range is above 195 and below 375.
  EXPECT_GT(n, 300 * 0.65);
  EXPECT_LT(n, 300 * 1.25);
  EXPECT_TRUE(Tous_de_type(10));
  EXPECT_NEAR(Controler_maillage(G(), M(), 1e-9).aire, 1, 1e-9);
  EXPECT_EQ(fenetre->Dessin->Mode, 1);
  EXPECT_TRUE(fenetre->Est_modifie());
  EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image(fenetre->handle, Image("carre_tri3.png")));
}

TEST_F(Maillage_editeur, Tri6_et_tri6_a_cotes_droits) {
  for (std::int32_t commande : {480, 481}) {
    SCOPED_TRACE(commande);
    // Carre_maille adds points without removing any, so the first square has to go before the
    // second is drawn.
    fenetre->Vider_geometrie();
    Carre_maille(commande, "200");
    ASSERT_TRUE(Tous_de_type(11));
    EXPECT_NEAR(Controler_maillage(G(), M(), 1e-9).aire, 1, 1e-9);
    // Straight sides are required of command 481 alone, so the midpoint check is skipped for 480.
    if (commande != 481) continue;
    // Every mid-side node half way between its corners.
    double ecart = 0;
    for (std::int32_t i = 1; i <= M().elements->nombre; ++i) {
      const TElement_maille* e = M().elements->Element(i);
      for (std::int32_t k = 0; k < 3; ++k) {
        // Corners sit at even positions and mid-side nodes at odd ones. For k = 2 the side is made
        // of positions 4, 5 and (2 * 2 + 2) % 6 = 0, back at the first corner.
        const TNoeud* a = M().noeuds->Noeud(e->noeuds[2 * k]);
        const TNoeud* m = M().noeuds->Noeud(e->noeuds[2 * k + 1]);
        const TNoeud* b = M().noeuds->Noeud(e->noeuds[(2 * k + 2) % 6]);
        ecart = std::max(ecart, std::hypot(m->x - (a->x + b->x) / 2, m->y - (a->y + b->y) / 2));
      }
    }
    EXPECT_LT(ecart, 1e-12);
  }
  fenetre->Marquer_enregistre();
}

TEST_F(Maillage_editeur, Parametres_gardes_et_lissage_negatif_donne_du_tri3) {
  Polygone({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  Commande(450);
  kelm_test::Attendre_dialogue(Message_numero(75),
                               {kelm_test::Mettre_texte(100, "150"), kelm_test::Mettre_texte(200, "-2"),
                                kelm_test::Mettre_texte(300, "0.55"), kelm_test::Appuyer(IDOK)});
  Commande(460);
  // A reference, not a copy: the check after the cancelled dialog reads the parameters as they are
  // then.
  const TParametres_du_maillage& p = *G().parametres;
  EXPECT_EQ(p.nombre_elements, 150);
  EXPECT_EQ(p.lissage, -2);
  EXPECT_DOUBLE_EQ(p.limite_jacobien, 0.55);
  char texte[16] = {};
  GetWindowTextA(fenetre->Edit_maillage->handle, texte, sizeof texte);
  // The dialog also refreshes the count shown in the menu field, which the next meshing command
  // reads.
  EXPECT_STREQ(texte, "150");
  Commande(480);
  // Command 480 gives six-node triangles otherwise; the smoothing of -2 is what turns them into
  // three-node ones here.
  EXPECT_TRUE(Tous_de_type(10));
  // Cancel changes nothing.
  kelm_test::Attendre_dialogue(Message_numero(75), {kelm_test::Mettre_texte(100, "900"), kelm_test::Appuyer(IDCANCEL)});
  // Called directly instead of through command 460 so that the result of cancelling can be
  // checked.
  EXPECT_FALSE(fenetre->Parametres_maillage());
  EXPECT_EQ(p.nombre_elements, 150);
  fenetre->Marquer_enregistre();
}

TEST_F(Maillage_editeur, Preparation_sans_aire_ne_fait_rien) {
  // Two segments over three points leave the outline open, so it encloses no area and the
  // preparation must leave the menu state and the mesh untouched.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}}) G().points->Ajouter_point(x, y);
  G().courbes->Ajouter_segment(1, 2);
  G().courbes->Ajouter_segment(2, 3);
  const std::int32_t etat = fenetre->Menu->etat;
  Commande(450);
  EXPECT_EQ(fenetre->Menu->etat, etat);
  EXPECT_EQ(M().noeuds->nombre, 0);
  fenetre->Marquer_enregistre();
}

TEST_F(Maillage_editeur, Champ_invalide_maille_avec_400) {
  Carre_maille(479, "abc");
  // A text that is not a number gives 400, and the mesh must then hold more than 260 elements.
  EXPECT_EQ(G().parametres->nombre_elements, 400);
  EXPECT_GT(M().elements->nombre, 400 * 0.65);
  fenetre->Marquer_enregistre();
}

// A mesh at the largest count says so: a count a file asked beyond it came
// down to it without a word otherwise.
TEST_F(Maillage_editeur, Maillage_au_nombre_maximum_le_dit) {
  struct Cas {
    const char* nombre;
    bool dit;
  };
  for (const Cas& c : {Cas{"3000", true}, Cas{"300", false}}) {
    SCOPED_TRACE(c.nombre);
    G().Vider();
    Carre_maille(479, c.nombre);
    ASSERT_GT(M().elements->nombre, 0);
    char texte[256] = {};
    // SB_GETTEXTA takes no buffer size, so texte must be large enough for whatever the first pane
    // holds.
    SendMessageA(fenetre->Barre_d_etat->handle, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(texte));
    // Comparing with c.dit checks both ways: the message must appear for 3000 and must be absent
    // for 300.
    EXPECT_EQ(std::string(texte) == Message_numero(7100), c.dit) << texte;
  }
}

TEST_F(Maillage_editeur, Statistiques_du_dernier_maillage) {
  // Nothing without a mesh.
  Commande(485);
  Carre_maille(479, "100");
  // The box's texts, read before it is closed.
  std::vector<std::string> textes;
  // The lambda fills textes by reference while command 485 is running, so textes has to outlive
  // that call. It visits the direct children of the box and keeps at most 127 characters of each.
  const auto lire = [&textes](HWND boite) {
    for (HWND h = GetWindow(boite, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
      char t[128] = {};
      GetWindowTextA(h, t, sizeof t);
      textes.emplace_back(t);
    }
  };
  kelm_test::Attendre_dialogue(Message_numero(1731), {kelm_test::Appeler(lire), kelm_test::Appuyer(IDOK)});
  // Counted beforehand so that the next check proves that exactly one box was opened.
  const std::size_t vus = kelm_test::Dialogues_vus().size();
  Commande(485);
  ASSERT_EQ(kelm_test::Dialogues_vus().size(), vus + 1);
  EXPECT_EQ(fenetre->Rapport_maillage->elements_maillage, M().elements->nombre);
  EXPECT_EQ(fenetre->Rapport_maillage->noeuds_maillage, M().noeuds->nombre);
  // The four corners alone would give 4, so the sides must have been divided as well.
  EXPECT_GT(fenetre->Rapport_maillage->noeuds_frontiere, 4);
  const auto contient = [&textes](const std::string& t) {
    for (const std::string& s : textes)
      if (s.find(t) != std::string::npos) return true;
    return false;
  };
  const std::string n = std::to_string(M().elements->nombre);
  EXPECT_TRUE(contient(Message_numero(1782))) << textes.size();
  EXPECT_TRUE(contient(n + std::string(6, ' ') + Message_numero(552))) << n;
  EXPECT_TRUE(contient(Message_numero(1733) + " : min"));
  EXPECT_TRUE(contient(Message_numero(1249)));
  fenetre->Marquer_enregistre();
}

TEST_F(Maillage_editeur, Coefficient_donne_aux_points_designes) {
  Polygone({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  G().points->Point(3)->genre = 2;
  // The view is framed wider than the square so that the click at (1, 1), given in model
  // coordinates, falls inside it.
  Cadrer(-0.5, -0.5, 1.5, 1.5);
  kelm_test::Attendre_dialogue(Message_numero(560), {kelm_test::Mettre_texte(100, "4"), kelm_test::Appuyer(IDOK)});
  // The click lands on point 3. It is queued before command 471, like the dialog answer, because
  // the command consumes both while it runs.
  Script(Clic(1, 1));
  Commande(471);
  EXPECT_DOUBLE_EQ(G().points->Point(3)->coefficient, 4);
  // Point 1 was not clicked and keeps a coefficient of 1.
  EXPECT_DOUBLE_EQ(G().points->Point(1)->coefficient, 1);
  fenetre->Marquer_enregistre();
}

// An L of three unit blocks split by two construction segments.
class Blocs_editeur : public Maillage_editeur {
 protected:
  void Equerre() {
    // Points are numbered 1 to 8 in this order, so 2-5 runs from (1, 0) to (1, 1) and 5-8 from (1,
    // 1) to (0, 1), leaving three unit squares.
    Polygone({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}});
    Segment_construction(2, 5);
    Segment_construction(5, 8);
    Cadrer(-0.5, -0.5, 2.5, 2.5);
  }
};

TEST_F(Blocs_editeur, Equerre_detectee_divisee_puis_maillee_en_qua4) {
  Equerre();
  Commande(437);
  EXPECT_EQ(fenetre->Menu->etat, TMenu_geometrie::maillage_blocs);
  EXPECT_EQ(G().limites->Nombre_de_zones(), 3);
  auto* palette = dynamic_cast<TMenu_maillage_blocs*>(fenetre->Palette_blocs);
  ASSERT_NE(palette, nullptr);
  EXPECT_TRUE(IsWindowVisible(palette->handle));
  EXPECT_EQ(palette->Texte_bulle(483), Message_numero(1779));
  // Three divisions on one side of each of the four groups, then cancel.
  kelm_test::Attendre_dialogue(Message_numero(1769), {kelm_test::Mettre_texte(100, "3"), kelm_test::Appuyer(IDOK)});
  kelm_test::Attendre_dialogue(Message_numero(1769), {kelm_test::Appuyer(IDCANCEL)});
  // Each click is at the middle of one outline side. The lower left block is crossed by the groups
  // of (0.5, 0) and (0, 0.5), which hold three limits each; the groups of (1.5, 0) and (0, 1.5)
  // hold two each.
  Script(Clic(0.5, 0) + Clic(1.5, 0) + Clic(0, 0.5) + Clic(0, 1.5));
  fenetre->Divisions_limites();
  // Only four limits were clicked, yet all ten must have 3 divisions, since a click sets the whole
  // group.
  for (std::int32_t k = 1; k <= G().limites->nombre; ++k) EXPECT_EQ(G().limites->Limite(k)->divisions, 3) << k;
  palette->Executer(482);
  // Three blocks of 3 by 3 cells give 27 elements. Their 3 * 16 nodes less the 4 shared on each of
  // the two cuts give 40.
  EXPECT_EQ(M().elements->nombre, 27);
  EXPECT_EQ(M().noeuds->nombre, 40);
  EXPECT_TRUE(Tous_de_type(12));
  EXPECT_NEAR(Controler_maillage(G(), M(), 1e-9).aire, 3, 1e-12);
  EXPECT_EQ(fenetre->Dessin->Mode, 1);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image(fenetre->handle, Image("equerre_qua4.png")));
  EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image(palette->handle, Image("palette_blocs.png")));
  palette->Executer(483);
  // Still 27 and not 54: a new block mesh replaces the one before it.
  EXPECT_EQ(M().elements->nombre, 27);
  EXPECT_TRUE(Tous_de_type(13));
  // New divisions start from the limit ends again.
  kelm_test::Attendre_dialogue(Message_numero(1769), {kelm_test::Appuyer(IDCANCEL)});
  fenetre->Divisions_limites();
  EXPECT_EQ(M().elements->nombre, 0);
  // One node remains for each of the eight outline points, where the limits end.
  EXPECT_EQ(M().noeuds->nombre, 8);
  fenetre->Marquer_enregistre();
}

// The palette hidden comes back by command 465, which does nothing before
// the blocks are prepared.
TEST_F(Blocs_editeur, Palette_remontree_par_sa_commande) {
  Equerre();
  Commande(465);
  // No palette exists until command 437 has prepared the blocks.
  EXPECT_EQ(fenetre->Palette_blocs, nullptr);
  Commande(437);
  auto* palette = dynamic_cast<TMenu_maillage_blocs*>(fenetre->Palette_blocs);
  ASSERT_NE(palette, nullptr);
  fenetre->Masquer_enfants();
  ASSERT_FALSE(IsWindowVisible(palette->handle));
  Commande(465);
  EXPECT_TRUE(IsWindowVisible(palette->handle));
  // The same object must come back, shown again and not created anew.
  EXPECT_EQ(fenetre->Palette_blocs, palette);
  fenetre->Marquer_enregistre();
}

TEST_F(Blocs_editeur, Contour_ouvert_signale) {
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) G().points->Ajouter_point(x, y);
  // The segments join 1-2, 2-3 and 3-4, so the side from 4 back to 1 is missing.
  for (std::int32_t k = 1; k <= 3; ++k) G().courbes->Ajouter_segment(k, k + 1);
  kelm_test::Attendre_boite_message(IDOK, Message_numero(1767));
  Commande(437);
  EXPECT_NE(fenetre->Menu->etat, TMenu_geometrie::maillage_blocs);
  fenetre->Marquer_enregistre();
}

TEST_F(Blocs_editeur, Qua4_par_blocs_accepte_par_les_plaques) {
  Equerre();
  Commande(437);
  auto* palette = dynamic_cast<TMenu_maillage_blocs*>(fenetre->Palette_blocs);
  ASSERT_NE(palette, nullptr);
  palette->Executer(482);
  // No divisions were set, so each of the three blocks becomes a single element.
  ASSERT_EQ(M().elements->nombre, 3);
  // Answering no still lets the hand-over go ahead; cancelling would stop it.
  kelm_test::Attendre_boite_message(IDNO);
  Commande(207);
  ASSERT_EQ(cadre.requetes.size(), 1u);
  EXPECT_EQ(cadre.requetes[0].first, 207);
}

TEST_F(Blocs_editeur, Pentagone_refuse_avec_l_avertissement) {
  // Five sides with no construction segment to cut them cannot form three- or four-sided blocks.
  Polygone({{0, 0}, {2, 0}, {3, 1}, {1, 2}, {-1, 1}});
  kelm_test::Attendre_boite_message(IDOK, "domaine");
  Commande(437);
  EXPECT_NE(fenetre->Menu->etat, TMenu_geometrie::maillage_blocs);
  EXPECT_EQ(M().elements->nombre, 0);
  fenetre->Marquer_enregistre();
}

TEST_F(Maillage_editeur, Transfert_vers_l_elasticite_apres_la_question) {
  Carre_maille(480, "50");
  ASSERT_GT(M().elements->nombre, 0);
  // TRI6 is refused for plates: message 261 and the window stays.
  kelm_test::Attendre_boite_message(IDOK);
  Commande(207);
  EXPECT_TRUE(cadre.requetes.empty());
  EXPECT_GT(G().points->nombre, 0);
  // The count is kept now because a successful hand-over empties the editor.
  const std::int32_t elements = M().elements->nombre;
  kelm_test::Attendre_boite_message(IDNO);
  Commande(660);
  ASSERT_EQ(cadre.requetes.size(), 1u);
  EXPECT_EQ(cadre.requetes[0].first, 660);
  EXPECT_EQ(cadre.requetes[0].second, Fichier_transfert_maillage());
  // The geometry is emptied once the request has been sent, whereas the refusal above left it in
  // place.
  EXPECT_EQ(G().points->nombre, 0);
  TMaillage lu;
  std::string nom;
  std::vector<TPoint_transfert> points;
  // The file named in the request is read back to check that it holds the whole mesh, not only
  // that it exists.
  ASSERT_TRUE(Lire_maillage_transfert(cadre.requetes[0].second, lu, nom, points));
  EXPECT_EQ(lu.elements->nombre, elements);
}

TEST_F(Maillage_editeur, Fichier_de_transfert_non_ecrit_n_envoie_rien) {
  Carre_maille(479, "50");
  // A folder where the file should go: the write fails.
  const fs::path chemin = Fichier_transfert_maillage();
  // Removing a file that is not there is no error, so this works whether or not an earlier test
  // left one. The folder can only be created once the name is free.
  fs::remove(chemin);
  fs::create_directory(chemin);
  Commande(660);
  EXPECT_TRUE(cadre.requetes.empty());
  // The geometry must survive a failed write, or the user would lose it with nothing handed over.
  EXPECT_GT(G().points->nombre, 0);
  // The folder has to go, or later hand-overs to the same path would fail too.
  fs::remove(chemin);
  fenetre->Marquer_enregistre();
}

TEST_F(Maillage_editeur, Section_droite_demandee_par_211) {
  Carre_maille(481, "50");
  kelm_test::Attendre_boite_message(IDNO);
  Commande(211);
  ASSERT_EQ(cadre.requetes.size(), 1u);
  EXPECT_EQ(cadre.requetes[0].first, 211);
  EXPECT_TRUE(fs::exists(cadre.requetes[0].second));
}

TEST_F(Maillage_editeur, Question_annulee_n_envoie_rien) {
  Carre_maille(479, "50");
  kelm_test::Attendre_boite_message(IDCANCEL);
  Commande(211);
  EXPECT_TRUE(cadre.requetes.empty());
  // Cancelling keeps the mesh in the editor as well as holding back the request.
  EXPECT_GT(M().elements->nombre, 0);
  fenetre->Marquer_enregistre();
}

TEST_F(Maillage_editeur, Surface_d_un_rectangle_un_par_deux) {
  Polygone({{0, 0}, {1, 0}, {1, 2}, {0, 2}});
  Commande(213);
  HWND h = FindWindowA("kelm_vx_6.15_surface", nullptr);
  ASSERT_NE(h, nullptr);
  auto* w = dynamic_cast<TFenetre_surface*>(fenetre->Fenetre_surface);
  ASSERT_NE(w, nullptr);
  // The properties are worked out from the integrals held by the window, so these checks cover
  // what it displays.
  const TProprietes_surface p = Proprietes_surface(w->Integrales, &G());
  EXPECT_NEAR(p.aire, 2, 1e-12);
  EXPECT_NEAR(p.perimetre, 6, 1e-12);
  EXPECT_NEAR(p.xg, 0.5, 1e-12);
  EXPECT_NEAR(p.yg, 1, 1e-12);
  // For width 1 and height 2, b h^3 / 12 = 8 / 12 = 2/3; the other axis gives 2 * 1 / 12 = 1/6.
  EXPECT_NEAR(p.igxx, 2.0 / 3, 1e-12);
  EXPECT_NEAR(p.igyy, 1.0 / 6, 1e-12);
  EXPECT_NEAR(p.igxy, 0, 1e-12);
  EXPECT_NEAR(p.ig1, 2.0 / 3, 1e-12);
  EXPECT_NEAR(p.ig2, 1.0 / 6, 1e-12);
  EXPECT_NEAR(p.theta, 0, 1e-12);
  // The radius of gyration is sqrt(I / A) = sqrt((2/3) / 2).
  EXPECT_NEAR(p.rg1, std::sqrt(1.0 / 3), 1e-12);
  // The section modulus divides the inertia by the distance to the edge: (2/3) / 1 here, and (1/6)
  // / 0.5 = 1/3 for the other axis.
  EXPECT_NEAR(p.wel1, 2.0 / 3, 1e-12);
  EXPECT_NEAR(p.wel2, 1.0 / 3, 1e-12);
  const std::vector<std::string> l = w->Lignes();
  // The size is asserted first because the lines are then read by index, up to 15.
  ASSERT_EQ(l.size(), 17u);
  EXPECT_EQ(l[2], "AIRE = 2.00 m2");
  EXPECT_EQ(l[6], "  IGxx = 0.67 m4");
  EXPECT_EQ(l[15], "Wel.1 = 0.67 m3");
  SetWindowPos(h, nullptr, 0, 0, 700, 450, SWP_NOMOVE | SWP_NOZORDER);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image(h, Image("surface.png")));
  // A changed geometry closes the window at its next paint.
  G().points->Ajouter_point(3, 3);
  fenetre->Document_modifie();
  // The window only notices the change when it paints, so a paint is forced. It is destroyed while
  // the messages are pumped, and neither w nor h may be used after that.
  InvalidateRect(w->Dessin->handle, nullptr, TRUE);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(FindWindowA("kelm_vx_6.15_surface", nullptr), nullptr);
  fenetre->Marquer_enregistre();
}

}  // namespace
