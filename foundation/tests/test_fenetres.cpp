// Window objects: dispatch of each message to its operation, the close
// protocol, destruction with the overrides reached, the message loop's order
// and the accelerators by program letter.

#include "foundation/application.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "test/reponses_dialogues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <string>
#include <vector>

namespace {

// Records in a shared journal which operation each window message reaches, and checks the
// application around it: closing, message loop, accelerators, file parameter and a failed start.
// The witness window notes "name:operation" before it calls its base class, so the entries stand
// in call order even when the base sends further messages. The fixture makes the graphic tools,
// publishes the application and lets it create the main window, in that order. Creation already
// fills the journal, so tests clear it just before the message they study.
std::vector<std::string> journal;

class Fenetre_temoin : public TWindow {
 public:
  // Raised by the constructor and lowered by the destructor. TearDown expects 0, so a window that
  // nobody freed fails the test that left it.
  static inline int vivantes = 0;
  explicit Fenetre_temoin(TWindowsObject* parent_ = nullptr, std::string nom_ = "principale")
      : TWindow(parent_, "temoin"), nom(std::move(nom_)) {
    ++vivantes;
    // A window given a parent becomes a visible child; without one it keeps the style set by the
    // base class.
    if (parent_) style = WS_CHILD | WS_VISIBLE;
  }
  ~Fenetre_temoin() override { --vivantes; }
  std::string Nom_de_classe() const override { return "kelm_vx_6.15_temoin"; }

  void Noter(const char* operation) { journal.push_back(nom + ":" + operation); }
  void Fermeture(TMessage_fenetre& m) override {
    Noter("Fermeture");
    TWindow::Fermeture(m);
  }
  void Destruction(TMessage_fenetre& m) override {
    Noter("Destruction");
    TWindow::Destruction(m);
  }
  void Destruction_finale(TMessage_fenetre& m) override {
    Noter("Destruction_finale");
    TWindow::Destruction_finale(m);
  }
  void Activation(TMessage_fenetre& m) override {
    Noter("Activation");
    TWindow::Activation(m);
  }
  void Fin_de_session(TMessage_fenetre& m) override {
    Noter("Fin_de_session");
    TWindow::Fin_de_session(m);
  }
  // The one noted operation that stops here; the others go on to the base class after their note.
  void Defilement_horizontal(TMessage_fenetre&) override { Noter("Defilement_horizontal"); }
  void Defilement_vertical(TMessage_fenetre& m) override {
    Noter("Defilement_vertical");
    TWindow::Defilement_vertical(m);
  }
  void Creation(TMessage_fenetre& m) override {
    Noter("Creation");
    TWindow::Creation(m);
  }
  void Deplacement(TMessage_fenetre& m) override {
    Noter("Deplacement");
    TWindow::Deplacement(m);
  }
  void Dimensionnement(TMessage_fenetre& m) override {
    Noter("Dimensionnement");
    TWindow::Dimensionnement(m);
  }
  void Peinture(TMessage_fenetre& m) override {
    Noter("Peinture");
    TWindow::Peinture(m);
  }
  void Notification(TMessage_fenetre& m) override {
    Noter("Notification");
    TWindow::Notification(m);
  }
  void Commande_systeme(TMessage_fenetre& m) override {
    Noter("Commande_systeme");
    TWindow::Commande_systeme(m);
  }
  // Copies each WM_COMMAND before the normal handling. The whole message is kept, because a test
  // may need the high word of WParam and LParam after the call has returned.
  void Traiter_message(TMessage_fenetre& m) override {
    if (m.Message == WM_COMMAND) {
      commandes.push_back(static_cast<int>(LOWORD(m.WParam)));
      derniere_commande = m;
    }
    TWindow::Traiter_message(m);
  }

  std::string nom;
  std::vector<int> commandes;
  TMessage_fenetre derniere_commande;
};

class Application_temoin : public TApplication {
 public:
  void Creer_fenetre_principale() override { fenetre_principale = new Fenetre_temoin; }
  // The loop calls this once it has nothing left to handle. Posting the quit message here ends the
  // loop after the queued keys are done, and code 7 then shows in statut. With quitter_au_repos
  // off, the quit message must come from elsewhere or the loop does not return.
  bool Au_repos() override {
    ++repos;
    if (quitter_au_repos) PostQuitMessage(7);
    return false;
  }
  int repos = 0;
  bool quitter_au_repos = true;
};

class Fenetres : public ::testing::Test {
 protected:
  void SetUp() override {
    // As in a program, the graphic tools exist before the first window.
    outils.Creer_outils();
    Outils_graphiques = &outils;
    journal.clear();
    Fenetre_temoin::vivantes = 0;
    Application_courante = &application;
    application.Initialiser_instance();
    ASSERT_EQ(application.statut, 0);
    // The cast holds because Application_temoin makes its main window a Fenetre_temoin.
    principale = static_cast<Fenetre_temoin*>(application.fenetre_principale);
    ASSERT_NE(principale->handle, nullptr);
  }
  void TearDown() override {
    // Null when the test closed the main window itself; the object has then already been deleted.
    if (application.fenetre_principale) application.fenetre_principale->Liberer();
    // Drop what the windows left in the queue (the quit message among them).
    MSG m;
    // The quit message belongs to the thread and not to a window, so one left behind would end the
    // loop of the next test at once.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    EXPECT_EQ(Fenetre_temoin::vivantes, 0);
    Application_courante = nullptr;
    Outils_graphiques = nullptr;
  }
  TOutils_graphiques outils;
  Application_temoin application;
  Fenetre_temoin* principale = nullptr;
};

TEST_F(Fenetres, Chaque_message_atteint_son_operation) {
  struct Cas {
    UINT message;
    const char* operation;
  } cas[] = {{WM_ACTIVATE, "Activation"},
             {WM_QUERYENDSESSION, "Fin_de_session"},
             {WM_HSCROLL, "Defilement_horizontal"},
             {WM_VSCROLL, "Defilement_vertical"},
             {WM_CREATE, "Creation"},
             {WM_MOVE, "Deplacement"},
             {WM_SIZE, "Dimensionnement"},
             {WM_PAINT, "Peinture"},
             {WM_SYSCOMMAND, "Commande_systeme"}};
  for (const auto& c : cas) {
    journal.clear();
    // SendMessageA returns after the window procedure has run, so the journal can be read straight
    // away.
    SendMessageA(principale->handle, c.message, 0, 0);
    ASSERT_FALSE(journal.empty()) << c.operation;
    // Only the first entry counts: the base class may send other messages, whose notes come after
    // it.
    EXPECT_EQ(journal.front(), std::string("principale:") + c.operation);
  }
  // WM_NOTIFY is kept out of the table because its LParam must point to a real header, where the
  // other cases pass 0.
  NMHDR entete{principale->handle, 0, 0};
  journal.clear();
  SendMessageA(principale->handle, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&entete));
  EXPECT_EQ(journal.front(), "principale:Notification");
}

TEST_F(Fenetres, Fin_de_session_repond_selon_peut_fermer) {
  // An answer of 1 lets the session end and 0 refuses it; non_fermeture alone turns one into the
  // other.
  EXPECT_EQ(SendMessageA(principale->handle, WM_QUERYENDSESSION, 0, 0), 1);
  principale->non_fermeture = true;
  EXPECT_EQ(SendMessageA(principale->handle, WM_QUERYENDSESSION, 0, 0), 0);
  principale->non_fermeture = false;
}

TEST_F(Fenetres, Enfant_non_fermable_garde_la_fenetre_principale) {
  auto* enfant = new Fenetre_temoin(principale, "enfant");
  ASSERT_TRUE(enfant->Creer_fenetre());
  enfant->non_fermeture = true;
  // The main window itself may close here. The refusal comes from its child, so both objects must
  // survive.
  SendMessageA(principale->handle, WM_CLOSE, 0, 0);
  EXPECT_EQ(application.fenetre_principale, principale);
  EXPECT_TRUE(IsWindow(principale->handle));
  EXPECT_EQ(Fenetre_temoin::vivantes, 2);

  enfant->non_fermeture = false;
  // Closing deletes the object behind principale, so the handle is copied first and principale
  // must not be followed after the message.
  const HWND h = principale->handle;
  journal.clear();
  SendMessageA(h, WM_CLOSE, 0, 0);
  EXPECT_EQ(application.fenetre_principale, nullptr);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(Fenetre_temoin::vivantes, 0);
  EXPECT_EQ(journal.front(), "principale:Fermeture");
  // The overrides saw the destruction: the window went before the objects.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "principale:Destruction"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "enfant:Destruction_finale"), journal.end());
  // The main window's WM_DESTROY ends the loop with code 0.
  application.quitter_au_repos = false;
  // With the idle quit turned off, a status of 0 instead of 7 shows that the destruction of the
  // window ended the loop.
  application.Boucle_de_messages();
  EXPECT_EQ(application.statut, 0);
}

TEST_F(Fenetres, Message_sans_objet_va_a_la_procedure_par_defaut) {
  const HWND h = principale->handle;
  Application_courante = nullptr;
  EXPECT_EQ(Procedure_fenetre(h, WM_QUERYENDSESSION, 0, 0), DefWindowProcA(h, WM_QUERYENDSESSION, 0, 0));
  // Put back so that the second check tests one cause alone: first there was no application to
  // search for the object, now there is a handle that belongs to no window.
  Application_courante = &application;
  EXPECT_EQ(Procedure_fenetre(nullptr, WM_QUERYENDSESSION, 0, 0), DefWindowProcA(nullptr, WM_QUERYENDSESSION, 0, 0));
}

TEST_F(Fenetres, Defilement_d_une_barre_devient_commande_du_controle) {
  auto* barre = new Fenetre_temoin(principale, "barre");
  barre->identificateur = 42;
  ASSERT_TRUE(barre->Creer_fenetre());
  journal.clear();
  // A scroll bar control reports to its parent with its own handle in LParam; WParam holds the
  // scroll code in its low word and the position, 17, in its high word.
  TMessage_fenetre m{WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 17), reinterpret_cast<LPARAM>(barre->handle), 0};
  // The qualified name avoids the witness's override and runs the base class operation directly.
  principale->TWindow::Defilement_vertical(m);
  ASSERT_EQ(barre->commandes.size(), 1u);
  // The parent repacks the message for the bar: control number 42 and the scroll code go into
  // WParam, and position 17 moves to LParam.
  EXPECT_EQ(LOWORD(barre->derniere_commande.WParam), 42);
  EXPECT_EQ(HIWORD(barre->derniere_commande.WParam), SB_THUMBPOSITION);
  EXPECT_EQ(barre->derniere_commande.LParam, 17);
}

TEST_F(Fenetres, Bulle_vide_laisse_le_texte_et_repond_un) {
  EXPECT_EQ(principale->Texte_bulle(171), Message_numero(421));
  EXPECT_EQ(principale->Texte_bulle(150), "");
  NMTTDISPINFOA demande{};
  demande.hdr.code = TTN_NEEDTEXT;
  // Filled beforehand, so that a text left alone can be told from one replaced by an empty string.
  std::strcpy(demande.szText, "avant");
  EXPECT_EQ(SendMessageA(principale->handle, WM_NOTIFY, 150, reinterpret_cast<LPARAM>(&demande)), 1);
  EXPECT_STREQ(demande.szText, "avant");
}

TEST_F(Fenetres, Liste_des_enfants_et_type) {
  auto* a = new Fenetre_temoin(principale, "a");
  auto* b = new Fenetre_temoin(principale, "b");
  b->genre = 5;
  // The caller owns the returned list. Deleting it leaves the windows alone, since a and b are
  // still used afterwards.
  TListe_fenetres* enfants = principale->Liste_enfants();
  ASSERT_EQ(enfants->nombre, 2);
  // Places count from 1, in the order the children were made.
  EXPECT_EQ(enfants->Fenetre(1), a);
  EXPECT_EQ(enfants->Fenetre(2), b);
  delete enfants;
  EXPECT_EQ(application.Fenetre_de_type(5), b);
  EXPECT_EQ(application.Fenetre_de_type(6), nullptr);
  EXPECT_TRUE(principale->Creer_enfants());
  EXPECT_NE(a->handle, nullptr);
  // Freeing a child also takes it off its parent's list, so a list asked for anew holds b alone. b
  // is left to the main window, which frees it in TearDown.
  a->Liberer();
  enfants = principale->Liste_enfants();
  EXPECT_EQ(enfants->nombre, 1);
  delete enfants;
}

TEST_F(Fenetres, Boucle_dialogue_puis_accelerateurs_puis_repos) {
  Lettre_programme = 'O';
  // The table depends on Lettre_programme, so the letter is set first. For 'O', F5 gives command
  // 171.
  application.Creer_accelerateurs();
  // Posted and not sent: the loop translates accelerators as it takes messages off the queue, and
  // a sent message would bypass it.
  PostMessageA(principale->handle, WM_KEYDOWN, VK_F5, 0);
  application.Boucle_de_messages();
  EXPECT_EQ(application.statut, 7);
  EXPECT_GE(application.repos, 1);
  ASSERT_EQ(principale->commandes.size(), 1u);
  EXPECT_EQ(principale->commandes[0], 171);

  // A key pressed in a child (the drawing, a field) sends the command to the
  // window whose menu holds it.
  principale->commandes.clear();
  // A plain system control with no window object behind it. The key is addressed to it, yet the
  // command has to arrive at principale.
  HWND enfant = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, principale->handle, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(enfant, nullptr);
  PostMessageA(enfant, WM_KEYDOWN, VK_F1, 0);
  application.Boucle_de_messages();
  EXPECT_EQ(principale->commandes, std::vector<int>{108});
  DestroyWindow(enfant);

  // A keyboard-dialog window takes its keys before the accelerators.
  principale->commandes.clear();
  application.Fenetre_dialogue_active(principale);
  // The same key gave command 171 above. Now the dialog handling takes it first and no command
  // comes out.
  PostMessageA(principale->handle, WM_KEYDOWN, VK_F5, 0);
  application.Boucle_de_messages();
  EXPECT_TRUE(principale->commandes.empty());
  application.Fenetre_dialogue_active(nullptr);
}

TEST(Accelerateurs, Table_selon_la_lettre_du_programme) {
  // The function keys of the kind, then print, open and save (print only
  // for the strain-gauge program, which has no file).
  struct Cas {
    char lettre;
    std::size_t n;
  } cas[] = {{'O', 11}, {'E', 10}, {'F', 7}, {'R', 2}, {'X', 0}};
  for (const auto& c : cas) EXPECT_EQ(Table_accelerateurs(c.lettre).size(), c.n) << c.lettre;
  // 'R' is left out: its table has 2 entries, so t.end() - 3 would point before its start.
  for (char lettre : {'O', 'E', 'F'}) {
    const auto t = Table_accelerateurs(lettre);
    const std::vector<ACCEL> fichiers(t.end() - 3, t.end());
    EXPECT_EQ(fichiers[0].cmd, 148);
    EXPECT_EQ(fichiers[1].cmd, 145);
    EXPECT_EQ(fichiers[1].key, 'O');
    EXPECT_EQ(fichiers[1].fVirt, FVIRTKEY | FCONTROL);
    EXPECT_EQ(fichiers[2].cmd, 143);
    EXPECT_EQ(fichiers[2].key, 'S');
  }
  EXPECT_EQ(Table_accelerateurs('R').back().key, 'P');
  const auto f = Table_accelerateurs('F');
  // These checks go by position, so a key added or moved in a table shifts the indexes used here.
  EXPECT_EQ(f[3].key, VK_F8);
  EXPECT_EQ(f[3].fVirt, FVIRTKEY | FCONTROL);
  EXPECT_EQ(f[3].cmd, 174);
  EXPECT_EQ(f[2].cmd, 175);
  const auto o = Table_accelerateurs('O');
  EXPECT_EQ(o[7].cmd, 176);
  EXPECT_EQ(o[4].key, VK_F6);
}

TEST(Application, Fichier_en_parametre_par_table) {
  // The first parameter is the one taken. Its extension is compared without regard to case and cut
  // off, while the rest keeps its folder and its capitals: "/home/u/Portique.Por" gives
  // "/home/u/Portique". Without a parameter, or with another extension, the result is empty.
  struct Cas {
    std::vector<std::string> parametres;
    const char* attendu;
  } cas[] = {{{"C:\\X\\BATI.POR"}, "C:\\X\\BATI"},
             {{"BATI.TXT"}, ""},
             {{}, ""},
             {{"sans_extension"}, ""},
             {{"/home/u/portique.por", "autre.por"}, "/home/u/portique"},
             // That extension only: the name alone would open another file.
             {{"/home/u/portique.porx"}, ""},
             {{"/home/u/portique.po"}, ""},
             {{"/home/u/Portique.Por"}, "/home/u/Portique"}};
  for (const auto& c : cas) {
    EXPECT_EQ(TApplication::Fichier_en_parametre(".por", c.parametres), c.attendu);
  }
}

TEST(Application, Centrer_sans_fenetre_plus_grande_que_l_ecran) {
  TApplication application;
  Application_courante = &application;
  TWindow w(nullptr, "");
  w.largeur = 100000;
  w.hauteur = 100000;
  // Plain centring would give a negative place: on a screen 1920 wide, (1920 - 100000) / 2 =
  // -49040. The place is held at 0, which keeps the top left corner in view.
  w.Centrer();
  EXPECT_EQ(w.x, 0);
  EXPECT_EQ(w.y, 0);
  Application_courante = nullptr;
}

}  // namespace

namespace {

// Pixels of the given colour in the four edge bands, across the middle row
// and column.
int Pixels_du_cadre(HWND h, COLORREF couleur) {
  RECT r{};
  GetClientRect(h, &r);
  HDC dc = GetDC(h);
  int n = 0;
  // Each depth k probes one pixel per side, 16 in all. A frame one pixel thick at the edge gives 4
  // hits and one two pixels thick gives 8.
  for (int k = 0; k < 4; ++k) {
    n += GetPixel(dc, k, r.bottom / 2) == couleur;
    n += GetPixel(dc, r.right / 2, k) == couleur;
    // right and bottom lie one past the last pixel, hence the - 1.
    n += GetPixel(dc, r.right - 1 - k, r.bottom / 2) == couleur;
    n += GetPixel(dc, r.right / 2, r.bottom - 1 - k) == couleur;
  }
  ReleaseDC(h, dc);
  return n;
}

TEST_F(Fenetres, Encadrer_choisit_couleur_et_epaisseur_selon_le_code) {
  MoveWindow(principale->handle, 0, 0, 200, 150, TRUE);
  principale->Encadrer(nullptr, 31);
  const int fin = Pixels_du_cadre(principale->handle, Couleur(3));
  EXPECT_GE(fin, 4);
  // The window is erased and painted again at once, so that pixels of the first frame are not
  // counted with the second.
  InvalidateRect(principale->handle, nullptr, TRUE);
  UpdateWindow(principale->handle);
  principale->Encadrer(nullptr, 32);
  EXPECT_GT(Pixels_du_cadre(principale->handle, Couleur(3)), fin);
}

}  // namespace

namespace {

// A main window whose class cannot be registered.
class Fenetre_impossible : public TWindow {
 public:
  Fenetre_impossible() : TWindow(nullptr, "") {}
  // Without a registered class the window cannot be created, which forces the failure without
  // touching the system.
  bool Enregistrer_classe() override { return false; }
};

class Application_impossible : public TApplication {
 public:
  void Creer_fenetre_principale() override { fenetre_principale = new Fenetre_impossible; }
};

TEST(Application, Fenetre_principale_impossible_termine_le_programme) {
  // In this style the child process runs the test program afresh up to this point, instead of
  // carrying on from a fork, which is unreliable once other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Executer ends the process, so the block runs in a child process and the globals it sets do not
  // reach this one. The empty pattern accepts any error output.
  EXPECT_EXIT(
      {
        TOutils_graphiques outils;
        outils.Creer_outils();
        Application_impossible application;
        Application_courante = &application;
        // The failure is told in an error box before the program ends.
        kelm_test::Attendre_boite_message(IDOK);
        application.Executer();
      },
      testing::ExitedWithCode(EXIT_FAILURE), "");
}

}  // namespace
