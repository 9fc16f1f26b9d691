// The main-window base: layout of its children, sizes, the close test beside
// a calculation window, the view commands, the picks and the command table.

#include "fenetre_principale_essai.h"
#include "test/outils_exterieurs.h"

#include "foundation/textes.h"
#include "test/script.h"

#include <cmath>
#include <cstring>
#include <fstream>

namespace {

namespace pilote = kelm_plateforme::pilote;

TEST_F(Fenetre_principale_essai, Disposition_des_barres_et_du_dessin) {
  struct Cas {
    Enfants_essai enfants;
  } cas[] = {{{false, false, false}}, {{false, true, false}}, {{true, false, false}}, {{true, true, true}}};
  for (const auto& c : cas) {
    Principale_essai* f = Creer(c.enfants);
    const RECT client = Client(f->handle);
    const int W = client.right, H = client.bottom;
    // B is the lower limit for the other children: the client height, or the top of the status bar
    // when there is one.
    int B = H;
    if (f->Barre_d_etat) {
      const RECT e = Place(f->Barre_d_etat->handle);
      EXPECT_EQ(e.bottom, H);
      EXPECT_EQ(e.right - e.left, W);
      B = e.top;
    }
    // A bar that is absent takes no room, so its side of the drawing starts at 0.
    const int T = f->Barre_haut ? f->Barre_haut->hauteur_barre : 0;
    const int L = f->Barre_gauche ? f->Barre_gauche->largeur_barre : 0;
    if (f->Barre_gauche) {
      const RECT g = Place(f->Barre_gauche->handle);
      EXPECT_EQ(g.top, T);
      // The left bar runs two pixels past B, unlike the drawing, which stops exactly at B.
      EXPECT_EQ(g.bottom - g.top, B + 2 - T);
    }
    const RECT d = Place(f->Dessin->handle);
    EXPECT_EQ(d.left, L);
    EXPECT_EQ(d.top, T);
    EXPECT_EQ(d.right - d.left, W - L);
    EXPECT_EQ(d.bottom - d.top, B - T);
    // The drawing window keeps its own copy of its size for its mapping; it must agree with the
    // real window.
    EXPECT_EQ(f->Dessin->Largeur_dessin, W - L);
    EXPECT_EQ(f->Dessin->Hauteur_dessin, B - T);
    f->Liberer();
    // Each case builds a new window, so the fixture must not hold on to the one just released.
    fenetre = nullptr;
  }
}

TEST_F(Fenetre_principale_essai, Redimensionnement_donne_sa_taille_au_dessin) {
  Principale_essai* f = Creer({true, true, false});
  MoveWindow(f->handle, 0, 0, 800, 560, TRUE);
  // The size is compared only after the pending messages have run, as the drawing gets its size in
  // answer to the move.
  pilote::Pomper_jusqu_au_repos();
  const RECT d = Client(f->Dessin->handle);
  EXPECT_EQ(f->Dessin->Largeur_dessin, d.right);
  EXPECT_EQ(f->Dessin->Hauteur_dessin, d.bottom);
}

TEST_F(Fenetre_principale_essai, Maximisee_revient_a_sa_taille_de_creation) {
  Principale_essai* f = Creer();
  ShowWindow(f->handle, SW_MAXIMIZE);
  pilote::Pomper_jusqu_au_repos();
  // Maximising does not last: once the messages have run, the window is back to an outer size of
  // 640 by 480.
  EXPECT_FALSE(IsZoomed(f->handle));
  RECT r{};
  GetWindowRect(f->handle, &r);
  EXPECT_EQ(r.right - r.left, 640);
  EXPECT_EQ(r.bottom - r.top, 480);
  const RECT client = Client(f->handle);
  EXPECT_EQ(f->Dessin->Largeur_dessin, client.right);
}

TEST_F(Fenetre_principale_essai, Reste_ouverte_tant_qu_un_calcul_existe) {
  Principale_essai* f = Creer();
  // This window has no parent and is never created on screen. It counts by existing as an object
  // of genre 9, which is enough to keep the main window open.
  auto* calcul = new TWindow(nullptr, "calcul");
  calcul->genre = 9;
  EXPECT_FALSE(f->Peut_fermer());
  // The same refusal must hold for a real close message, not just for a direct call to
  // Peut_fermer.
  PostMessageA(f->handle, WM_CLOSE, 0, 0);
  pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(IsWindow(f->handle));
  delete calcul;
  EXPECT_TRUE(f->Peut_fermer());
}

TEST_F(Fenetre_principale_essai, Vues_seulement_quand_permises) {
  Principale_essai* f = Creer();
  TFenetre_dessin& d = *f->Dessin;
  const double largeur = d.Xmax - d.Xmin;
  f->Zoom_avant();
  // Vues_permises is still false, so the zoom must leave the view as it was.
  EXPECT_DOUBLE_EQ(d.Xmax - d.Xmin, largeur);
  f->Vues_permises = true;
  f->Zoom_avant();
  // Zooming in divides the visible width by loupe and zooming out multiplies it back, so the pair
  // returns to the starting width.
  EXPECT_NEAR(d.Xmax - d.Xmin, largeur / Outils_graphiques->loupe, 1e-9);
  f->Zoom_arriere();
  EXPECT_NEAR(d.Xmax - d.Xmin, largeur, 1e-9);
  // A view too small to halve again stays.
  d.Cadrer(0, 0, 1e-5, 1e-5);
  // Cadrer stops at a scale of 1e7, and a square of 1e-5 needs more than that once the shorter
  // side exceeds 100 pixels. The view is therefore already at the limit, and a factor of 0.5
  // changes nothing.
  const double petite = d.Xmax - d.Xmin;
  f->Zoomer(0.5);
  EXPECT_DOUBLE_EQ(d.Xmax - d.Xmin, petite);
  // Going back to the initial view is not subject to the permission, unlike the zooms.
  f->Vues_permises = false;
  f->Vue_initiale();
  EXPECT_DOUBLE_EQ(d.Xmax - d.Xmin, largeur);
}

TEST_F(Fenetre_principale_essai, Titre_sans_nom_de_fichier) {
  Principale_essai* f = Creer();
  f->Afficher_titre("Kelm");
  // With no file name, message 148 stands between the brackets in its place.
  EXPECT_EQ(f->Lire_titre(), "Kelm    [ " + Message_numero(148) + " ]");
  f->Nom_fichier = "bati";
  f->Afficher_titre("Kelm");
  EXPECT_EQ(f->Lire_titre(), "Kelm    [ bati ]");
}

TEST_F(Fenetre_principale_essai, Dialogue_enregistrer_refuse_les_noms_de_travail) {
  Principale_essai* f = Creer();
  // The extension is removed from an accepted name. The working name $$$ and a cancelled dialog
  // both give an empty result.
  struct Cas {
    std::string choisi;
    std::string attendu;
  } cas[] = {
      {(racine / "bati.POR").string(), (racine / "bati").string()},
      {(racine / "$$$.POR").string(), ""},
      {"", ""},
  };
  for (const auto& c : cas) {
    kelm_test::Attendre_fichier_enregistrer(c.choisi);
    // Starts non-empty, so that an empty result shows the call cleared it and did not merely leave
    // it alone.
    std::string resultat = "x";
    f->Dialogue_enregistrer_sous("C:\\X\\bati", ".POR", resultat);
    EXPECT_EQ(resultat, c.attendu) << c.choisi;
  }
  // A document in a folder that exists is saved beside itself.
  const std::filesystem::path dossier = racine / "modeles";
  std::filesystem::create_directories(dossier);
  kelm_test::Attendre_fichier_enregistrer((dossier / "bati.POR").string());
  std::string resultat;
  f->Dialogue_enregistrer_sous((dossier / "bati").string(), ".POR", resultat);
  // back() on an empty list would be undefined, so this has to stop the test first.
  ASSERT_FALSE(kelm_test::Dialogues_vus().empty());
  // equivalent() compares the folders themselves, so two spellings of one path still match.
  EXPECT_TRUE(std::filesystem::equivalent(kelm_test::Dialogues_vus().back().dossier, dossier))
      << kelm_test::Dialogues_vus().back().dossier;
}

// ---------------------------------------------------------------- picks

class Pointage_fenetre_principale : public Fenetre_principale_essai {
 protected:
  // The drawing window's clicks, run from the pick's own loop.
  void Script(const std::string& lignes) {
    // The first line of the script names the window class that receives the clicks. The temporary
    // stream closes at the end of its statement, so the file is complete when Charger reads it.
    // Load the script before starting the pick, whose loop plays it.
    const std::string nom = (racine / "pointage.txt").string();
    std::ofstream(nom) << "cible kelm_vx_6.15_fenetre_dessin\n" << lignes;
    std::string erreur;
    ASSERT_TRUE(kelm_plateforme::script::Charger(nom, &erreur)) << erreur;
  }
};

TEST_F(Pointage_fenetre_principale, Rectangle_ordonne_et_clic_sans_deplacement_repete) {
  Principale_essai* f = Creer();
  TFenetre_dessin& d = *f->Dessin;
  // The second click lands on the first corner: the band runs again.
  Script("clic 300 250\nclic 301 250\nclic 100 50\n");
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  f->Pointer_rectangle(x1, y1, x2, y2);
  EXPECT_FALSE(Erreur_globale);
  double ax = 0, ay = 0, bx = 0, by = 0;
  // The picks go from bottom right to top left, yet the result is ordered with x1 < x2 and y1 <
  // y2. The lower corner therefore takes the first click's row, 250, because a larger screen y is
  // a smaller world y.
  d.Vers_monde(100, 250, ax, ay);
  d.Vers_monde(300, 50, bx, by);
  EXPECT_NEAR(x1, ax, 1e-9);
  EXPECT_NEAR(y1, ay, 1e-9);
  EXPECT_NEAR(x2, bx, 1e-9);
  EXPECT_NEAR(y2, by, 1e-9);
  EXPECT_TRUE(f->Invite.empty());
}

TEST_F(Pointage_fenetre_principale, Echap_annule_le_zoom) {
  Principale_essai* f = Creer();
  f->Vues_permises = true;
  const double largeur = f->Dessin->Xmax - f->Dessin->Xmin;
  // The first corner is already placed when Escape comes, so this cancels a pick half done: the
  // error flag is set and the view must not move.
  Script("clic 100 100\ntouche ESCAPE\n");
  f->Zoom_fenetre();
  EXPECT_TRUE(Erreur_globale);
  EXPECT_DOUBLE_EQ(f->Dessin->Xmax - f->Dessin->Xmin, largeur);
}

TEST_F(Pointage_fenetre_principale, Centrer_vue_efface_son_invite) {
  Principale_essai* f = Creer();
  f->Vues_permises = true;
  TFenetre_dessin& d = *f->Dessin;
  const double largeur = d.Xmax - d.Xmin;
  double cx = 0, cy = 0;
  // The expected centre is worked out before the command, since Centrer_vue changes the mapping
  // that turns pixel (50, 60) into world units.
  d.Vers_monde(50, 60, cx, cy);
  Script("clic 50 60\n");
  f->Centrer_vue();
  EXPECT_NEAR((d.Xmin + d.Xmax) / 2, cx, 1e-6);
  EXPECT_NEAR((d.Ymin + d.Ymax) / 2, cy, 1e-6);
  EXPECT_NEAR(d.Xmax - d.Xmin, largeur, 1e-6);
  EXPECT_TRUE(f->Invite.empty());
}

// ---------------------------------------------------------------- commands

TEST_F(Fenetre_principale_essai, Table_des_commandes) {
  Principale_essai* f = Creer();
  // The rows share one window and the mode carries over, so their order matters: 999, 453 and 470
  // return 1 and must come while the mode is still 0. The others return 0.
  struct Cas {
    int commande;
    LRESULT resultat;
    std::int32_t mode;
  } cas[] = {
      {999, 1, 0}, {453, 1, 0}, {470, 1, 0}, {451, 0, 33}, {478, 0, 32}, {467, 0, 1}, {175, 0, 1},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(SendMessageA(f->handle, WM_COMMAND, static_cast<WPARAM>(c.commande), 0), c.resultat) << c.commande;
    EXPECT_EQ(f->Dessin->Mode, c.mode) << c.commande;
  }
}

TEST_F(Fenetre_principale_essai, Formulaire_d_impression) {
  Principale_essai* f = Creer();
  std::string montre;
  // The steps run in order inside the modal dialog, so they are queued before the command. The
  // first OK is refused and leaves the dialog open, which is why a second value and a second OK
  // follow.
  kelm_test::Attendre_dialogue("", {kelm_test::Appeler([&](HWND h) {
                                      char t[32] = {};
                                      GetDlgItemTextA(h, 200, t, sizeof t);
                                      montre = t;
                                    }),
                                    kelm_test::Mettre_texte(200, "0.5"), kelm_test::Appuyer(IDOK),
                                    kelm_test::Mettre_texte(200, "12.5"), kelm_test::Appuyer(IDOK)});
  kelm_test::Attendre_boite_message(IDOK);  // 0.5 is below the bounds
  kelm_test::Attendre_impression(IDCANCEL);
  f->Imprimer_dessin();
  EXPECT_EQ(montre, "25");
  // The length is held in tenths: 12.5 is stored as 125. It is kept, and written to the ini file,
  // although the print dialog itself was cancelled.
  EXPECT_EQ(Imprimante->longueur, 125);
  std::ifstream ini(racine / "kelmdat.ini");
  std::string tout((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
  EXPECT_NE(tout.find("longueur=125"), std::string::npos) << tout;
}

}  // namespace

namespace {

TEST_F(Fenetre_principale_essai, Exports_traceur_et_postscript_du_dessin) {
  Principale_essai* f = Creer();
  struct Cas {
    int commande;
    const char* nom;
    const char* debut;
  } cas[] = {
      {150, "dessin.HGL", "IN"},
      {151, "dessin2.HGL", "IN"},
      {152, "dessin.EPS", "%!PS"},
  };
  for (const auto& c : cas) {
    const std::filesystem::path sortie = racine / c.nom;
    // Each export asks for a length and then for a file, so both answers are queued before the
    // message is sent.
    kelm_test::Attendre_dialogue("", {kelm_test::Mettre_texte(100, "20"), kelm_test::Appuyer(IDOK)});
    kelm_test::Attendre_fichier_enregistrer(sortie.string());
    SendMessageA(f->handle, WM_COMMAND, static_cast<WPARAM>(c.commande), 0);
    std::ifstream lu(sortie, std::ios::binary);
    // Filled with zero bytes, so a missing or too short file fails the comparison below. IN is the
    // HP-GL initialise instruction and %!PS opens a PostScript file.
    std::string debut(std::strlen(c.debut), '\0');
    lu.read(debut.data(), static_cast<std::streamsize>(debut.size()));
    EXPECT_EQ(debut, c.debut) << c.nom;
  }
  // A cancelled length ends the command: no save dialog follows (one would
  // fail the test as unexpected).
  kelm_test::Attendre_dialogue("", {kelm_test::Appuyer(IDCANCEL)});
  SendMessageA(f->handle, WM_COMMAND, 152, 0);
}

}  // namespace

namespace {

TEST_F(Fenetre_principale_essai, Metafichier_montre_dans_le_dessin) {
  Principale_essai* f = Creer();
  const std::string nom = (racine / "vue").string();
  // With no frame rectangle given, GDI takes the bounds of what is drawn, so the red square fills
  // the whole picture.
  HDC enregistreur = CreateEnhMetaFileA(nullptr, (nom + ".EMF").c_str(), nullptr, nullptr);
  ASSERT_NE(enregistreur, nullptr);
  HBRUSH rouge = CreateSolidBrush(RGB(255, 0, 0));
  RECT r{0, 0, 100, 100};
  FillRect(enregistreur, &r, rouge);
  // Closing finishes the file and returns a handle. Deleting that handle frees the memory but
  // leaves a file-based metafile on disk, ready for the command below.
  DeleteEnhMetaFile(CloseEnhMetaFile(enregistreur));
  DeleteObject(rouge);

  kelm_test::Attendre_fichier_ouvrir(nom + ".EMF");
  SendMessageA(f->handle, WM_COMMAND, 160, 0);
  const RECT client = Client(f->Dessin->handle);
  // The centre is red whatever margins the picture's proportions leave at the sides.
  EXPECT_EQ(pilote::Pixel(f->Dessin->handle, client.right / 2, client.bottom / 2), RGB(255, 0, 0));
}

}  // namespace

namespace {

// Commands 154 and 153: the drawing recorded into an EMF, and that EMF
// converted to a WMF, both read by outside readers.
TEST_F(Fenetre_principale_essai, Exports_metafichiers_lus_par_les_lecteurs_exterieurs) {
  using kelm_plateforme::outils::Lancer_outil;
  using kelm_plateforme::outils::Outil_present;
  Principale_essai* f = Creer();
  const std::filesystem::path emf = racine / "dessin.EMF", wmf = racine / "dessin.WMF";
  // The order matters: 154 writes the EMF that 153 then converts. Only a save dialog is queued for
  // 153, as it does not ask for its source.
  kelm_test::Attendre_fichier_enregistrer(emf.string());
  SendMessageA(f->handle, WM_COMMAND, 154, 0);
  ASSERT_TRUE(std::filesystem::exists(emf));
  kelm_test::Attendre_fichier_enregistrer(wmf.string());
  SendMessageA(f->handle, WM_COMMAND, 153, 0);
  ASSERT_TRUE(std::filesystem::exists(wmf));
  // Recording is over, so the drawing window must no longer point at a metafile.
  EXPECT_EQ(f->Dessin->Metafichier, nullptr);
  // The outside readers are optional; where one is absent, the checks on the files above still
  // count.
  if (Outil_present("emf2svg-conv")) {
    const auto r = Lancer_outil({"emf2svg-conv", "-i", emf.string(), "-o", (racine / "emf.svg").string()});
    EXPECT_EQ(r.code, 0) << r.sortie;
    // A reader could succeed and write only an empty shell, so the size is checked as well as the
    // exit code.
    EXPECT_GT(std::filesystem::file_size(racine / "emf.svg"), 200u);
  }
  if (Outil_present("wmf2svg")) {
    const auto r = Lancer_outil({"wmf2svg", "-o", (racine / "wmf.svg").string(), wmf.string()});
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_GT(std::filesystem::file_size(racine / "wmf.svg"), 200u);
  }
}

}  // namespace
