// The settings dialog shows and writes the display keys of the data ini file;
// the units dialog changes the global units; the list dialog answers the line
// chosen, by OK or by a double click; the information box shows its lines
// above its OK button; the materials palette template; the range text of the
// labels.

#include "foundation/application.h"
#include "foundation/controles.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"

#include "test/reponses_dialogues.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using kelm_test::Appeler;
using kelm_test::Appuyer;
using kelm_test::Choisir_ligne;
using kelm_test::Cocher;
using kelm_test::Mettre_texte;

namespace fs = std::filesystem;

// Drives the dialogs without a user: a test queues the actions for a dialog under its title, calls
// Executer, then compares the result code with what the dialog left in the ini file, the units or
// its own fields. Two tests build a template and look at its elements without showing a window.
// The fixture gives each test a fresh ini file, and points the globals Installation,
// Outils_graphiques, Application_courante and Unites at its own members. Replies must be queued
// before Executer, because it returns when the dialog has closed. TearDown takes the globals off
// the members before these are destroyed.
class Dialogues_parametres : public ::testing::Test {
 protected:
  void SetUp() override {
    donnees = dossier_essai.chemin();
    // The values differ from the dialog's own defaults, so a test can tell them apart: 400 here
    // against a default width of 320, 100 against a default background of 64.
    std::ofstream(donnees / "kelmdat.ini") << "[config]\nlargeur_ecran=400\nfond=100\nbouton=bleu\nhauteur_bouton=12\n"
                                              "petit_curseur=non\nloupe=3\nbip=oui\nfond_dlg=jaune\ndebug=non\n";
    installation.dossier_donnees = donnees.string() + "/";
    precedente = Installation;
    installation.bibliotheque_messages = LoadLibraryA((std::string(KELM_BIN_DIR) + "/messkelm6.dll").c_str());
    Installation = &installation;
    outils.Creer_outils();
    Outils_graphiques = &outils;
    Application_courante = &application;
    unites_precedentes = Unites;
    Unites = &unites;
    // Replies left by an earlier test would otherwise answer the dialogs of this one.
    kelm_test::Reinitialiser_reponses();
    // ADD_FAILURE records the failure and lets the code go on, so the test still reaches its own
    // releases and TearDown.
    kelm_test::Signaler_echecs_par([](const std::string& m) { ADD_FAILURE() << m; });
  }
  void TearDown() override {
    kelm_test::Signaler_echecs_par(nullptr);
    kelm_test::Reinitialiser_reponses();
    Unites = unites_precedentes;
    Application_courante = nullptr;
    Outils_graphiques = nullptr;
    Installation = precedente;
    installation.dossier_donnees.clear();
  }
  // Opens the ini file by its path at each call, so the tests compare what was written and not the
  // settings held by a dialog.
  std::string Cle(const char* cle) const {
    return TFichier_ini(installation.Fichier_ini_donnees()).Lire_texte("config", cle, "?");
  }
  // The buffer starts at zero and takes 63 characters at most; the texts read through it here are
  // short numbers.
  static std::string Texte(HWND d, int id) {
    char t[64] = {};
    GetDlgItemTextA(d, id, t, sizeof t);
    return t;
  }
  static bool Coche(HWND d, int id) { return IsDlgButtonChecked(d, id) == BST_CHECKED; }

  // Declared first and so destroyed last, after the objects that were given its path.
  kelm_test::Dossier_temporaire dossier_essai{"kelm_parametres"};
  fs::path donnees;
  TInstallation installation;
  TInstallation* precedente = nullptr;
  TOutils_graphiques outils;
  TApplication application;
  TUnites unites{"ossatures"};
  TUnites* unites_precedentes = nullptr;
};

// The text starts with a blank and has one inside each bracket, but none next to the two dots; a
// negative bound keeps its sign.
TEST(Dialogue_parametres_texte, Texte_intervalle_sans_blanc_autour_des_nombres) {
  EXPECT_EQ(Texte_intervalle_dialogue(100, 700), " [ 100..700 ]");
  EXPECT_EQ(Texte_intervalle_dialogue(-5, 0), " [ -5..0 ]");
}

// The first action reads the controls before the others change them, so a single run checks both
// directions: file to controls, then controls to file.
TEST_F(Dialogues_parametres, Reglages_montres_puis_ecrits_dans_le_fichier_ini) {
  std::vector<std::string> vus;
  std::vector<int> coches;
  auto* d = new TConfigurer_kelm(nullptr);
  kelm_test::Attendre_dialogue(Message_numero(1700), {Appeler([&](HWND h) {
                                                        for (int id : {101, 104, 112, 114}) vus.push_back(Texte(h, id));
                                                        // Boxes are noted in the order of this list. The
                                                        // file gives 106 for petit_curseur=non and 110 for
                                                        // bip=oui; 105, 111 and 116 stay clear, with
                                                        // fond_dlg=jaune and debug=non.
                                                        for (int id : {105, 106, 110, 111, 116})
                                                          if (Coche(h, id)) coches.push_back(id);
                                                      }),
                                                      Mettre_texte(101, "500"), Cocher(105), Cocher(110, 0),
                                                      Cocher(116), Appuyer(107), Appuyer(IDOK)});
  // This run also raises a box with message 68. Its answer is queued now, as nothing can be queued
  // once Executer is running.
  kelm_test::Attendre_boite_message(IDOK, Message_numero(68));
  EXPECT_EQ(d->Executer(), IDOK);
  d->Liberer();
  EXPECT_EQ(vus, (std::vector<std::string>{"400", "100", "12", "3"}));
  EXPECT_EQ(coches, (std::vector<int>{106, 110}));
  struct Cas {
    const char* cle;
    const char* valeur;
  } cas[] = {
      {"largeur_ecran", "500"}, {"fond", "100"},          {"bouton", "gris"},
      {"hauteur_bouton", "12"}, {"petit_curseur", "oui"}, {"loupe", "3"},
      {"bip", "non"},           {"fond_dlg", "jaune"},    {"debug", "oui"},
  };
  // Five keys follow the actions: 500 typed in 101, 105 for petit_curseur, 110 cleared for bip,
  // 116 for debug and 107 for the grey button. The other four must come back with the values they
  // had in the file.
  for (const auto& c : cas) EXPECT_EQ(Cle(c.cle), c.valeur) << c.cle;
  // A box that never appeared would leave its reply in the queue, so zero proves that both the
  // dialog and the message were shown.
  EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
}

// Each group frame holds its controls whole, as the user sees them.
TEST_F(Dialogues_parametres, Reglages_dans_leurs_cadres) {
  struct Cas {
    int groupe;
    std::vector<int> controles;
  } cas[] = {{1001, {101}},           {1004, {103, 104, 102}}, {1005, {105, 106}},
             {1006, {107, 108, 109}}, {1007, {114, 115}},      {1008, {1002, 112, 113}}};
  std::vector<std::string> dehors;
  auto* d = new TConfigurer_kelm(nullptr);
  kelm_test::Attendre_dialogue(Message_numero(1700),
                               {Appeler([&](HWND h) {
                                  for (const Cas& c : cas) {
                                    RECT g{};
                                    GetWindowRect(GetDlgItem(h, c.groupe), &g);
                                    for (int id : c.controles) {
                                      RECT r{};
                                      GetWindowRect(GetDlgItem(h, id), &r);
                                      // Both rectangles are in screen coordinates, so they compare
                                      // directly. A control may touch the edge of its frame; one
                                      // pixel beyond any side puts it in the list.
                                      if (r.left < g.left || r.right > g.right || r.top < g.top || r.bottom > g.bottom)
                                        dehors.push_back(std::to_string(id));
                                    }
                                  }
                                }),
                                Appuyer(IDCANCEL)});
  EXPECT_EQ(d->Executer(), IDCANCEL);
  d->Liberer();
  // Comparing the whole list makes a failure print the identifiers of all the controls that stick
  // out, not just the first.
  EXPECT_EQ(dehors, std::vector<std::string>{});
}

// A height of 20 is refused, and this also holds back the width of 600 typed in the same run. The
// debug key is written all the same, although the run ends by Cancel.
TEST_F(Dialogues_parametres, Reglage_invalide_n_ecrit_que_la_trace) {
  auto* d = new TConfigurer_kelm(nullptr);
  // The refused OK leaves the dialog open after its message, hence the second button: without
  // IDCANCEL nothing would close it.
  kelm_test::Attendre_dialogue(Message_numero(1700), {Mettre_texte(112, "20"), Mettre_texte(101, "600"), Cocher(116),
                                                      Appuyer(IDOK), Appuyer(IDCANCEL)});
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_EQ(d->Executer(), IDCANCEL);
  d->Liberer();
  EXPECT_EQ(Cle("hauteur_bouton"), "12");
  EXPECT_EQ(Cle("largeur_ecran"), "400");
  EXPECT_EQ(Cle("debug"), "oui");
  EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
}

TEST_F(Dialogues_parametres, Fond_suit_le_curseur_relache_et_defauts_sans_ecrire) {
  std::string pendant, apres, fond_defaut, largeur_defaut;
  bool fond_dlg_defaut = false;
  auto* d = new TConfigurer_kelm(nullptr);
  kelm_test::Attendre_dialogue(Message_numero(1700),
                               {Appeler([&](HWND h) {
                                  // WM_HSCROLL carries the handle of the scroll bar in its LPARAM,
                                  // which is how a dialog knows the bar that moved.
                                  const LPARAM barre = reinterpret_cast<LPARAM>(GetDlgItem(h, 103));
                                  // SB_THUMBTRACK comes while the thumb is dragged and
                                  // SB_THUMBPOSITION when it is let go. The position 200 travels
                                  // in the high word; the text must stay at 100 after the first
                                  // message and become 200 after the second.
                                  SendMessageA(h, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 200), barre);
                                  pendant = Texte(h, 104);
                                  SendMessageA(h, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 200), barre);
                                  apres = Texte(h, 104);
                                }),
                                Appuyer(120), Appeler([&](HWND h) {
                                  // Button 120 has just put the defaults in the controls. Box 111
                                  // is a useful witness, as fond_dlg=jaune in the file leaves it
                                  // clear.
                                  fond_defaut = Texte(h, 104);
                                  largeur_defaut = Texte(h, 101);
                                  fond_dlg_defaut = Coche(h, 111);
                                }),
                                Appuyer(IDCANCEL)});
  EXPECT_EQ(d->Executer(), IDCANCEL);
  d->Liberer();
  EXPECT_EQ(pendant, "100");
  EXPECT_EQ(apres, "200");
  EXPECT_EQ(fond_defaut, "64");
  EXPECT_EQ(largeur_defaut, "320");
  EXPECT_TRUE(fond_dlg_defaut);
  // The defaults were shown but the dialog was cancelled, so the file keeps its first values.
  EXPECT_EQ(Cle("fond"), "100");
  EXPECT_EQ(Cle("largeur_ecran"), "400");
}

TEST_F(Dialogues_parametres, Fond_tape_hors_limites_borne_le_curseur) {
  int position = -1;
  auto* d = new TConfigurer_kelm(nullptr);
  kelm_test::Attendre_dialogue(Message_numero(1700), {Appeler([&](HWND h) {
                                                        // Typed, as the user does: the edit is then modified.
                                                        HWND e = GetDlgItem(h, 104);
                                                        SetFocus(e);
                                                        // Selects the whole text, so that the first digit
                                                        // replaces the 100 already there instead of joining
                                                        // it.
                                                        SendMessageA(e, EM_SETSEL, 0, -1);
                                                        // The edit passes through 3, 30 and 300; the last is
                                                        // above the range and the cursor must stop at 255.
                                                        for (char c : std::string("300"))
                                                          SendMessageA(e, WM_CHAR, c, 1);
                                                        position = GetScrollPos(GetDlgItem(h, 103), SB_CTL);
                                                      }),
                                                      Appuyer(IDCANCEL)});
  EXPECT_EQ(d->Executer(), IDCANCEL);
  EXPECT_EQ(position, 255);
  // Read before Liberer, since the settings are reached through the dialog. The bound applies to
  // the stored value too, not just to the cursor.
  EXPECT_EQ(d->reglages->fond, 255);
  d->Liberer();
}

// Each button's identifier is the base of its group plus the unit code: length 81 + 3 gives 84,
// angle 110 + 2 gives 112, temperature 120 + 2 gives 122. Force and stress, left at code 1, give
// 91 and 101.
TEST_F(Dialogues_parametres, Unites_montrees_puis_changees_par_ok) {
  unites.code_longueur = 3;
  unites.code_angle = 2;
  unites.code_temperature = 2;
  std::vector<int> coches;
  auto* d = new TDialogue_unites(nullptr);
  kelm_test::Attendre_dialogue(Message_numero(212),
                               {Appeler([&](HWND h) {
                                  for (int id : {82, 83, 84, 85, 91, 92, 93, 101, 103, 111, 112, 121, 122})
                                    if (Coche(h, id)) coches.push_back(id);
                                }),
                                Cocher(93), Cocher(103), Cocher(111), Appuyer(IDOK)});
  EXPECT_EQ(d->Executer(), IDOK);
  d->Liberer();
  EXPECT_EQ(coches, (std::vector<int>{84, 91, 101, 112, 122}));
  // Length and temperature were not touched in the dialog: OK must give them back as they were
  // shown.
  EXPECT_EQ(unites.code_longueur, 3);
  EXPECT_EQ(unites.code_force, 3);
  EXPECT_EQ(unites.code_contrainte, 3);
  EXPECT_EQ(unites.code_angle, 1);
  EXPECT_EQ(unites.code_temperature, 2);
  EXPECT_DOUBLE_EQ(unites.Facteur_force(), 1000);
  EXPECT_EQ(unites.Nom_force(), "kN");
  // The moment has no code of its own: its name joins the force just chosen, kN, with the length
  // kept from before, mm.
  EXPECT_EQ(unites.Nom_moment(), "kN.mm");
  EXPECT_EQ(unites.Nom_contrainte(), "MPa");
  EXPECT_EQ(unites.Nom_angle(), "rad");
}

// Checking 85 and 92 would give codes 4 and 2; both stay at 1, so the choices reach the global
// units by OK and not as they are clicked.
TEST_F(Dialogues_parametres, Unites_inchangees_par_annuler) {
  auto* d = new TDialogue_unites(nullptr);
  kelm_test::Attendre_dialogue(Message_numero(212), {Cocher(85), Cocher(92), Appuyer(IDCANCEL)});
  EXPECT_EQ(d->Executer(), IDCANCEL);
  d->Liberer();
  EXPECT_EQ(unites.code_longueur, 1);
  EXPECT_EQ(unites.code_force, 1);
}

TEST_F(Dialogues_parametres, Modele_des_unites_place_les_groupes_cote_a_cote) {
  std::unique_ptr<TBoite_de_dialogue> b(Boite_unites());
  EXPECT_EQ(b->titre, Message_numero(212));
  // Groups are 80 units apart, so the first, third and fifth start at 7, 167 and 327. Buttons sit
  // 5 units inside, the first at 20 and then every 22. A group of n buttons is 15 + 22 n high: 103
  // for four, 125 for five, 59 for two. The fifth ends at 327 + 70 = 397, the least width of the
  // dialog.
  struct Cas {
    int id, x, y, largeur, hauteur;
  } cas[] = {
      {1001, 7, 5, 70, 103},   {82, 12, 20, 60, 15},   {85, 12, 86, 60, 15},   {1003, 167, 5, 70, 125},
      {105, 172, 108, 60, 15}, {1005, 327, 5, 70, 59}, {122, 332, 42, 60, 15},
  };
  for (const auto& c : cas) {
    // Without this flag an identifier absent from the template would pass, as the loop would
    // simply compare nothing.
    bool trouve = false;
    // Elements are numbered from 1, the last number included.
    for (int i = 1; i <= b->nombre_elements; ++i) {
      TElement_dialogue e;
      ASSERT_TRUE(b->Element(i, e));
      if (e.identificateur != c.id) continue;
      trouve = true;
      EXPECT_EQ(e.x, c.x) << c.id;
      EXPECT_EQ(e.y, c.y) << c.id;
      EXPECT_EQ(e.largeur, c.largeur) << c.id;
      EXPECT_EQ(e.hauteur, c.hauteur) << c.id;
    }
    EXPECT_TRUE(trouve) << c.id;
  }
  // The dialog grew to hold the fifth group.
  EXPECT_GE(b->largeur, 397);
}

// Choisir_ligne counts lines from 0 and ligne_choisie from 1: choosing 2 gives 3. OK with no
// choice gives the first line, and Cancel gives 0 even after a choice.
TEST_F(Dialogues_parametres, Liste_rend_la_ligne_choisie) {
  struct Cas {
    std::vector<kelm_test::Action_dialogue> actions;
    int resultat, ligne;
  } cas[] = {
      {{Choisir_ligne(101, 2), Appuyer(IDOK)}, IDOK, 3},
      {{Appuyer(IDOK)}, IDOK, 1},
      {{Choisir_ligne(101, 1), Appeler([](HWND h) {
          // Sends what a list box sends its parent on a double click: identifier in the low word,
          // notification in the high word. No button follows, so this message alone must close the
          // dialog with IDOK.
          SendMessageA(h, WM_COMMAND, MAKEWPARAM(101, LBN_DBLCLK), reinterpret_cast<LPARAM>(GetDlgItem(h, 101)));
        })},
       IDOK,
       2},
      {{Choisir_ligne(101, 2), Appuyer(IDCANCEL)}, IDCANCEL, 0},
  };
  for (const auto& c : cas) {
    auto* b = new TBoite_de_dialogue_liste("Profils");
    b->Ajouter_liste(20, 5);
    auto* d = new TDialogue_liste(nullptr, b);
    // The strings are put in place before Executer, which shows the list.
    d->chaines = new TChaines;
    for (const char* t : {"IPE 100", "IPE 120", "HEA 100"}) d->chaines->Ajouter(new TChaine(t));
    kelm_test::Attendre_dialogue("Profils", c.actions);
    EXPECT_EQ(d->Executer(), c.resultat);
    EXPECT_EQ(d->ligne_choisie, c.ligne);
    d->Liberer();
  }
}

// A child control of a shown dialog, as the window system has it.
struct Controle_vu {
  std::string classe;  // lower case
  int id = 0;
  std::string texte;
  RECT rect{};
};

// Walks the direct children from the first one in window order. The caller compares them by
// position, so this order matters as much as the contents. Everything is copied, and the result
// stays usable once the windows are gone.
std::vector<Controle_vu> Controles(HWND dialogue) {
  std::vector<Controle_vu> vus;
  for (HWND e = GetWindow(dialogue, GW_CHILD); e; e = GetWindow(e, GW_HWNDNEXT)) {
    Controle_vu k;
    char t[128] = {};
    GetClassNameA(e, t, sizeof t);
    // Window class names ignore case, so they are lowered to compare with plain strings. The cast
    // to unsigned char is needed because tolower is undefined for negative values, which accented
    // characters give where char is signed.
    for (char* q = t; *q; ++q) *q = static_cast<char>(std::tolower(static_cast<unsigned char>(*q)));
    k.classe = t;
    k.id = GetDlgCtrlID(e);
    GetWindowTextA(e, t, sizeof t);
    k.texte = t;
    GetWindowRect(e, &k.rect);
    vus.push_back(k);
  }
  return vus;
}

TEST_F(Dialogues_parametres, Information_montre_ses_lignes_au_dessus_du_bouton_OK) {
  // The source literals are UTF-8, while the texts read back through the ANSI window functions are
  // compared in CP1252.
  const std::string titre = Cp1252("À propos");
  const std::string ligne2 = Cp1252("Mémoire disponible : 512 Mo");
  struct Cas {
    kelm_test::Action_dialogue fermer;
    int resultat;
  } cas[] = {
      {Appuyer(IDOK), IDOK},
      {kelm_test::Touche(VK_RETURN), IDOK},
      {kelm_test::Touche(VK_ESCAPE), IDCANCEL},
  };
  // Enter must act as the OK button and Escape as Cancel, though the box has no Cancel button.
  // Each case needs a new template and dialog, as the last one was released.
  for (const auto& c : cas) {
    auto* b = new TBoite_de_dialogue_information(titre);
    b->Ajouter_texte(1, 1, "Kelmframe 6");
    b->Ajouter_texte(2, 1, ligne2);
    auto* d = new TDialogue_information(nullptr, b);
    std::string titre_vu;
    std::vector<Controle_vu> vus;
    kelm_test::Attendre_dialogue(titre, {Appeler([&](HWND h) {
                                           char t[128] = {};
                                           GetWindowTextA(h, t, sizeof t);
                                           titre_vu = t;
                                           // Taken while the dialog is on screen: after Executer
                                           // its windows no longer exist to be asked.
                                           vus = Controles(h);
                                         }),
                                         c.fermer});
    EXPECT_EQ(d->Executer(), c.resultat);
    d->Liberer();
    EXPECT_EQ(titre_vu, titre);
    const struct {
      const char* classe;
      int id;
      std::string texte;
    } attendus[] = {{"static", 0, "Kelmframe 6"}, {"static", 0, ligne2}, {"button", IDOK, "OK"}};
    // Stops the test on a wrong count, since the loop and the position checks below index both
    // arrays.
    ASSERT_EQ(vus.size(), std::size(attendus));
    for (std::size_t i = 0; i < vus.size(); ++i) {
      EXPECT_EQ(vus[i].classe, attendus[i].classe) << i;
      EXPECT_EQ(vus[i].id, attendus[i].id) << i;
      EXPECT_EQ(vus[i].texte, attendus[i].texte) << i;
    }
    // The template was fitted to its lines before the button went below them.
    EXPECT_GT(vus[1].rect.top, vus[0].rect.top);
    // The button may start exactly where the second line ends, but must not overlap it.
    EXPECT_GE(vus[2].rect.top, vus[1].rect.bottom);
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
  }
}

TEST_F(Dialogues_parametres, Modele_des_materiaux_element_par_element) {
  std::unique_ptr<TBoite_de_dialogue> b(Boite_dialogue_materiaux());
  EXPECT_EQ(b->titre, Message_numero(631));
  EXPECT_EQ(b->x, 20);
  EXPECT_EQ(b->y, 20);
  EXPECT_EQ(b->largeur, 270);
  EXPECT_EQ(b->hauteur, 170);
  // Without WS_VISIBLE, a modeless dialog created from this template stays hidden until it is
  // shown explicitly.
  EXPECT_EQ(b->style & WS_VISIBLE, 0u);
  // Twenty colour buttons, then the twelve elements listed in the table below.
  ASSERT_EQ(b->nombre_elements, 32);

  // These values index the genres table, so the two must keep the same order.
  enum Genre { Dessine, Groupe, Texte, Bouton, Defaut };
  struct Cas {
    int rang, id;
    Genre genre;
    int message;  // 0: no text
    const char* suite;
    int x, y, largeur, hauteur;
  } cas[] = {
      {21, 49, Dessine, 0, "", 76, 65, 24, 24},   {22, 1001, Groupe, 125, "", 6, 8, 168, 50},
      {23, 1002, Texte, 141, " :", 9, 74, 62, 9}, {24, 1003, Groupe, 567, " : ", 6, 96, 169, 34},
      {25, 1004, Groupe, 0, "", 184, 8, 79, 50},  {26, 23, Bouton, 128, "", 190, 18, 68, 14},
      {27, 24, Bouton, 130, "", 190, 37, 68, 14}, {28, 20, Bouton, 763, "", 10, 110, 50, 14},
      {29, 21, Bouton, 83, "", 65, 110, 50, 14},  {30, 22, Bouton, 782, "", 120, 110, 50, 14},
      {31, 3, Bouton, 131, "", 200, 110, 45, 14}, {32, IDCANCEL, Defaut, 336, "", 101, 145, 68, 14},
  };
  const std::uint32_t enfant = WS_CHILD | WS_VISIBLE;
  // A group frame is also of class button: just the style tells it from a push button.
  const struct {
    const char* classe;
    std::uint32_t style;
  } genres[] = {
      {"button", enfant | BS_OWNERDRAW},  {"button", enfant | BS_GROUPBOX},      {"static", enfant | SS_LEFT},
      {"button", enfant | BS_PUSHBUTTON}, {"button", enfant | BS_DEFPUSHBUTTON},
  };
  for (const auto& c : cas) {
    TElement_dialogue e;
    ASSERT_TRUE(b->Element(c.rang, e)) << c.rang;
    EXPECT_EQ(e.identificateur, c.id) << c.rang;
    EXPECT_EQ(e.classe, genres[c.genre].classe) << c.id;
    EXPECT_EQ(e.style, genres[c.genre].style) << c.id;
    if (c.message) {
      // An empty message would make the next comparison hold for an element with no label but its
      // suffix, so the message itself is checked first.
      EXPECT_FALSE(Message_numero(c.message).empty()) << c.message;
      EXPECT_EQ(e.texte, Message_numero(c.message) + c.suite) << c.id;
    } else {
      EXPECT_EQ(e.texte, "") << c.id;
    }
    EXPECT_EQ(e.x, c.x) << c.id;
    EXPECT_EQ(e.y, c.y) << c.id;
    EXPECT_EQ(e.largeur, c.largeur) << c.id;
    EXPECT_EQ(e.hauteur, c.hauteur) << c.id;
  }
  // First the colour buttons 51 to 70, two rows of ten, 12 by 12 every 16 units.
  for (int rang = 1; rang <= 20; ++rang) {
    TElement_dialogue e;
    ASSERT_TRUE(b->Element(rang, e));
    EXPECT_EQ(e.identificateur, 50 + rang);
    EXPECT_EQ(e.classe, "button") << rang;
    EXPECT_EQ(e.style, enfant | BS_OWNERDRAW) << rang;
    // For rank 13 the identifier is 63, the column is 12 % 10 = 2, so x is 11 + 32 = 43, and y is
    // 38 as the rank is past 10.
    EXPECT_EQ(e.x, 11 + 16 * ((rang - 1) % 10)) << rang;
    EXPECT_EQ(e.y, rang <= 10 ? 22 : 38) << rang;
    EXPECT_EQ(e.largeur, 12) << rang;
    EXPECT_EQ(e.hauteur, 12) << rang;
  }
  EXPECT_TRUE(b->Verifier_identificateurs());
  EXPECT_NE(b->Construire_modele(), nullptr);
}

}  // namespace
