// Dialogs built from hand-made templates, run modally and answered by the
// test driver: positions in dialog units, focus and Tab order, Enter and
// Escape, automatic radio groups, the owner disabled, a dialog not expected,
// the labels' underlined letters.
#include "fenetre_essai.h"
#include "modele_ecrit.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"
#include "win_dialogs.h"

#include "application_qt.h"
#include "dialogs/dialogues_internes.h"
#include "user/fenetres_internes.h"

#include <sys/resource.h>

#include <QAbstractButton>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using kelm_essai::Modele_ecrit;
namespace rep = kelm_test;

namespace {

// Styles shared by the items of the templates below.
constexpr DWORD Enfant = WS_CHILD | WS_VISIBLE;

// The system's layout: caption, centred, modal frame, MS Sans Serif 8.
Modele_ecrit Modele_unites() {
  // Item positions and sizes are in dialog units. WS_GROUP on 201 opens the radio group and
  // WS_GROUP on 301 closes it, so 201, 202 and 203 exclude one another; of the three, 201 alone
  // carries WS_TABSTOP. The label has id 0, by which a later test finds it.
  return Modele_ecrit::Ecrire(
      0x90C808C0, 20, 20, 160, 100, "Unit\xe9s", "MS Sans Serif",
      {{Enfant | SS_LEFT, 4, 6, 40, 10, 0, "static", "Longueur"},
       {Enfant | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 4, 40, 14, 101, "edit", "12.5"},
       {Enfant | BS_GROUPBOX, 4, 22, 100, 50, 1001, "button", "Choix"},
       {Enfant | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 10, 32, 60, 10, 201, "button", "mm"},
       {Enfant | BS_AUTORADIOBUTTON, 10, 44, 60, 10, 202, "button", "cm"},
       {Enfant | BS_AUTORADIOBUTTON, 10, 56, 60, 10, 203, "button", "m"},
       {Enfant | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, 110, 32, 45, 10, 301, "button", "Garder"},
       {Enfant | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 17, 80, 45, 14, IDOK, "button", "OK"},
       {Enfant | WS_TABSTOP | BS_PUSHBUTTON, 72, 80, 45, 14, IDCANCEL, "button", "Annuler"}});
}

// What was observed while a dialog was open, kept for the checks made once it has closed.
// Procedure fills the fields, except qt_actif, which a test action writes from inside the dialog.
struct Trace {
  LPARAM parametre = 0;
  bool police = false;
  int focus_initial = 0;
  bool qt_actif = false;
  std::string texte_ok;
  UINT coche_203 = 0;
};
// Global because a dialog procedure can capture nothing. SetUp resets it, so one test does not see
// the values of another.
Trace trace;

// Dialog procedure shared by most tests here. It returns FALSE for what it does not handle, which
// leaves the default treatment to the dialog manager.
INT_PTR CALLBACK Procedure(HWND dialogue, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETFONT: trace.police = true; return FALSE;
    case WM_INITDIALOG:
      trace.parametre = lparam;
      // wparam names the control about to receive the focus. Returning TRUE lets the dialog
      // manager give it; with FALSE the procedure would have to set the focus itself.
      trace.focus_initial = GetDlgCtrlID(reinterpret_cast<HWND>(wparam));
      return TRUE;
    case WM_COMMAND:
      // The fields are read before EndDialog, while the controls still exist. Once the modal call
      // has returned there is nothing left to query.
      if (LOWORD(wparam) == IDOK) {
        char texte[32] = {};
        GetDlgItemTextA(dialogue, 101, texte, sizeof texte);
        trace.texte_ok = texte;
        trace.coche_203 = IsDlgButtonChecked(dialogue, 203);
      }
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
        // The id of the button becomes the return value of the modal call, so the tests compare it
        // with IDOK or IDCANCEL. Escape arrives here too, as a command with IDCANCEL.
        EndDialog(dialogue, LOWORD(wparam));
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}

int Focus_id() { return GetDlgCtrlID(GetFocus()); }

// Starts each test with no prepared answers and an empty trace, and collects the driver's failure
// reports in echecs_ so that tests can check them, including those that expect a failure.
class Dialogue_boite : public testing::Test {
 protected:
  void SetUp() override {
    rep::Reinitialiser_reponses();
    // The callback holds a pointer to this fixture, so TearDown removes it before the object is
    // destroyed.
    rep::Signaler_echecs_par([this](const std::string& m) { echecs_.push_back(m); });
    trace = {};
  }
  void TearDown() override {
    rep::Signaler_echecs_par(nullptr);
    // An answer still waiting means that a dialog the test counted on never opened. This is
    // checked before the reset, which would hide it.
    EXPECT_EQ(rep::Reponses_en_attente(), 0u);
    rep::Reinitialiser_reponses();
  }
  std::vector<std::string> echecs_;
};

}  // namespace

TEST_F(Dialogue_boite, Modele_a_la_main_places_en_unites_de_dialogue_focus_et_tabulation) {
  HWND proprietaire = kelm_essai::Creer_fenetre_essai();
  ASSERT_NE(proprietaire, nullptr);
  const Modele_ecrit m = Modele_unites();
  int ordre_tab[6] = {};
  int ordre_retour[2] = {};
  bool proprietaire_desactive = false;
  // Each of x, y, width and height is converted on its own, as Windows does.
  RECT edition{}, attendu{50, 4, 40, 14}, client{}, taille{0, 0, 160, 100}, cadre{};
  // The answer is prepared before the modal call, because that call does not return until the
  // dialog has ended. Its actions run in order inside the dialog. "Unit" is enough to match the
  // title "Unit\xe9s". The variables captured by reference outlive the call, so the actions can
  // write to them.
  rep::Attendre_dialogue("Unit", {rep::Appeler([&](HWND d) {
                                    // The owner is disabled just for the life of the modal dialog,
                                    // so this has to be observed from inside.
                                    proprietaire_desactive = !IsWindowEnabled(proprietaire);
                                    GetWindowRect(GetDlgItem(d, 101), &edition);
                                    // Converts screen coordinates to the dialog's client area. The
                                    // rectangle is passed as two points, its top left and bottom
                                    // right corners.
                                    MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&edition), 2);
                                    // attendu carries a width and a height in right and bottom,
                                    // not a far corner. That is why the checks further down
                                    // compare them with the edit's size and not with its right and
                                    // bottom edges.
                                    MapDialogRect(d, &attendu);
                                    GetClientRect(d, &client);
                                    // A rectangle starting at 0, 0 gives the pixel size of the
                                    // template's 160 by 100 units, to be compared with the client
                                    // area.
                                    MapDialogRect(d, &taille);
                                    GetWindowRect(d, &cadre);
                                    // The first entry is the focus before any Tab; the five that
                                    // follow are read after one Tab each.
                                    ordre_tab[0] = Focus_id();
                                    trace.qt_actif = kelm_plateforme::Widget_de(GetDlgItem(d, 101))->isEnabled();
                                  }),
                                  rep::Touche(VK_TAB), rep::Appeler([&](HWND) { ordre_tab[1] = Focus_id(); }),
                                  rep::Touche(VK_TAB), rep::Appeler([&](HWND) { ordre_tab[2] = Focus_id(); }),
                                  rep::Touche(VK_TAB), rep::Appeler([&](HWND) { ordre_tab[3] = Focus_id(); }),
                                  rep::Touche(VK_TAB), rep::Appeler([&](HWND) { ordre_tab[4] = Focus_id(); }),
                                  rep::Touche(VK_TAB), rep::Appeler([&](HWND) { ordre_tab[5] = Focus_id(); }),
                                  // Shift+Tab goes back, through the real key path.
                                  rep::Appeler([&](HWND) { kelm_plateforme::pilote::Taper_touche(VK_TAB, true); }),
                                  rep::Appeler([&](HWND) { ordre_retour[0] = Focus_id(); }),
                                  rep::Appeler([&](HWND) { kelm_plateforme::pilote::Taper_touche(VK_TAB, true); }),
                                  rep::Appeler([&](HWND) { ordre_retour[1] = Focus_id(); }), rep::Touche(VK_RETURN)});
  // The parameter does not fit in 32 bits, so a truncation on its way to WM_INITDIALOG would show
  // in the comparison.
  const INT_PTR resultat = DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(m.Donnees()),
                                                   proprietaire, Procedure, static_cast<LPARAM>(0x123456789AB));
  // The streamed message is evaluated when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(echecs_.empty()) << echecs_.front();
  EXPECT_EQ(resultat, IDOK);  // Enter in the edit: the default button
  EXPECT_EQ(trace.parametre, static_cast<LPARAM>(0x123456789AB));
  EXPECT_TRUE(trace.police);
  EXPECT_EQ(trace.focus_initial, 101);
  EXPECT_TRUE(proprietaire_desactive);
  EXPECT_TRUE(trace.qt_actif);
  // The owner must be usable again once the modal call has returned.
  EXPECT_TRUE(IsWindowEnabled(proprietaire));
  // The edit lies where its dialog units say, and the client area is the template's size.
  EXPECT_EQ(edition.left, attendu.left);
  EXPECT_EQ(edition.top, attendu.top);
  EXPECT_EQ(edition.right - edition.left, attendu.right);
  EXPECT_EQ(edition.bottom - edition.top, attendu.bottom);
  EXPECT_GT(attendu.left, 50);  // a dialog unit is more than a pixel with this font
  EXPECT_EQ(client.right, taille.right);
  EXPECT_EQ(client.bottom, taille.bottom);
  // DS_CENTER: in the middle of the screen, whatever the template's x and y.
  EXPECT_NEAR((cadre.left + cadre.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((cadre.top + cadre.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
  // The static and the group box are no tab stops; the radio group is one stop.
  const int tab[] = {101, 201, 301, IDOK, IDCANCEL, 101};
  // The fifth Tab wraps round from Cancel to the edit.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ordre_tab[i], tab[i]) << i;
  // Shift+Tab wraps the other way: from the edit to Cancel, then to OK.
  EXPECT_EQ(ordre_retour[0], IDCANCEL);
  EXPECT_EQ(ordre_retour[1], IDOK);
  DestroyWindow(proprietaire);
}

// A click on a button, as Qt delivers it while the loop waits for its next
// message, ends the dialog at once: nothing else need come to wake the loop.
TEST_F(Dialogue_boite, Clic_sur_OK_termine_le_dialogue_sans_autre_message) {
  // The timers below need Qt's application object, and no window has been created yet that would
  // have brought it into being.
  kelm_plateforme::Assurer_application_qt();
  const Modele_ecrit m = Modele_unites();
  bool clic = false, reveil = false;
  // clic_ok presses the button once the dialog is there. secours is a rescue that keeps a stuck
  // loop from hanging the test run.
  QTimer clic_ok, secours;
  clic_ok.setSingleShot(true);
  QObject::connect(&clic_ok, &QTimer::timeout, [&] {
    HWND d = kelm_plateforme::Dialogue_modal_courant();
    auto* b = d ? qobject_cast<QAbstractButton*>(kelm_plateforme::Widget_de(GetDlgItem(d, IDOK))) : nullptr;
    // The timer may fire before the dialog or its button exists. It then tries again 10 ms later.
    if (!b) return clic_ok.start(10);
    clic = true;
    // Clicks through Qt without posting any message, so the modal loop has to notice the end of
    // the dialog by itself.
    b->click();
  });
  QObject::connect(&secours, &QTimer::timeout, [&] {
    reveil = true;
    // WM_NULL does nothing except wake a loop waiting for a message. The dialog can then end, and
    // the test fails on reveil instead of waiting for ever.
    if (HWND d = kelm_plateforme::Dialogue_modal_courant()) PostMessageA(d, WM_NULL, 0, 0);
  });
  clic_ok.start(0);
  // Far longer than the click needs. The timer is not single-shot, so it wakes the loop again
  // every 3 seconds until it is stopped.
  secours.start(3000);
  rep::Montrer_les_dialogues(true);
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(m.Donnees()), nullptr, Procedure, 0),
            IDOK);
  rep::Montrer_les_dialogues(false);
  secours.stop();
  EXPECT_TRUE(clic);
  // If the rescue was needed, the click alone did not end the loop.
  EXPECT_FALSE(reveil);
}

TEST_F(Dialogue_boite, Echap_donne_IDCANCEL_et_les_boutons_radio_automatiques_restent_exclusifs) {
  const Modele_ecrit m = Modele_unites();
  int coches[4][3] = {};
  // Builds an action that stores the three radio states in row i. The index is captured by value
  // because the action runs long after this call has returned; coches lives in the test and is
  // captured by reference.
  auto lire = [&](int i) {
    return rep::Appeler([&coches, i](HWND d) {
      // Relies on the radio ids being consecutive: 201, 202, 203.
      for (int k = 0; k < 3; ++k) coches[i][k] = static_cast<int>(IsDlgButtonChecked(d, 201 + k));
    });
  };
  rep::Attendre_dialogue(
      "Unit", {rep::Cocher(202), lire(0), rep::Cocher(203), lire(1),
               // Up arrow from 203 moves to 202 and chooses it.
               rep::Appeler([](HWND d) { SetFocus(GetDlgItem(d, 203)); }), rep::Touche(VK_UP), lire(2),
               rep::Appeler([](HWND d) { CheckRadioButton(d, 201, 203, 201); }), lire(3), rep::Touche(VK_ESCAPE)});
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(m.Donnees()), nullptr, Procedure, 0),
            IDCANCEL);
  EXPECT_TRUE(echecs_.empty());
  // One row per reading: 202 chosen, 203 chosen, Up from 203 back to 202, then CheckRadioButton on
  // 201. Each row holds a single 1, which is the exclusion being tested.
  const int attendu[4][3] = {{0, 1, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(coches[i][k], attendu[i][k]) << i << " " << k;
}

TEST_F(Dialogue_boite, Reponse_remplit_les_champs_et_appuie_sur_OK) {
  const Modele_ecrit m = Modele_unites();
  char lu[32] = {};
  UINT garder = 0;
  // The values are read back before OK is pressed, because the controls disappear with the dialog.
  // Actions placed after the closing one would find nothing.
  rep::Attendre_dialogue("Unit", {rep::Mettre_texte(101, "7,25"), rep::Cocher(301), rep::Appeler([&](HWND d) {
                                    GetDlgItemTextA(d, 101, lu, sizeof lu);
                                    garder = IsDlgButtonChecked(d, 301);
                                  }),
                                  rep::Appuyer(IDOK)});
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(m.Donnees()), nullptr, Procedure, 0),
            IDOK);
  EXPECT_STREQ(lu, "7,25");
  EXPECT_EQ(garder, static_cast<UINT>(BST_CHECKED));
}

TEST_F(Dialogue_boite, Un_autre_dialogue_que_celui_attendu_est_annule_et_signale) {
  const Modele_ecrit m = Modele_unites();
  // The answer waits for another title, while the dialog that opens is called "Unit\xe9s".
  rep::Attendre_dialogue("Mat\xe9riaux", {rep::Appuyer(IDOK)});
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(m.Donnees()), nullptr, Procedure, 0),
            IDCANCEL);
  ASSERT_EQ(echecs_.size(), 1u);
  // The report must name both the dialog that was expected and the one that came, so that a
  // failing test can be understood from its message.
  EXPECT_NE(echecs_[0].find("Mat\xe9riaux"), std::string::npos);
  EXPECT_NE(echecs_[0].find("Unit\xe9s"), std::string::npos);
  // Clears what the first half left behind, so that the second half starts with its own answer
  // alone.
  rep::Reinitialiser_reponses();
  // An action on a control that is not there fails too, and the dialog is cancelled.
  echecs_.clear();
  rep::Attendre_dialogue("Unit", {rep::Mettre_texte(999, "x")});
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(m.Donnees()), nullptr, Procedure, 0),
            IDCANCEL);
  EXPECT_EQ(echecs_.size(), 2u);  // no control 999, then still open after the answer
}

TEST_F(Dialogue_boite, Modele_refuse_ou_classe_inconnue_donnent_moins_un) {
  // The single item asks for a class nobody registered. The whole dialog then fails with -1, which
  // differs from any button id.
  const Modele_ecrit m = Modele_ecrit::Ecrire(0x90C808C0, 0, 0, 50, 30, "X", "MS Sans Serif",
                                              {{Enfant, 1, 1, 10, 10, 5, "pas_une_classe", ""}});
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(m.Donnees()), nullptr, Procedure, 0),
            -1);
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, nullptr, nullptr, Procedure, 0), -1);
  // Neither attempt got as far as a dialog the driver could see, so no prepared answer was needed.
  EXPECT_EQ(rep::Dialogues_vus().size(), 0u);
}

TEST_F(Dialogue_boite, Dialogue_non_modal_servi_par_IsDialogMessage) {
  const Modele_ecrit m = Modele_unites();
  // A modeless dialog: the call returns at once with the window, and the test has to run the
  // message loop itself.
  HWND d = CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(m.Donnees()), nullptr, Procedure, 7);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(IsWindowVisible(d));
  EXPECT_EQ(Focus_id(), 101);
  // The application's loop hands keys to the dialog manager.
  kelm_plateforme::pilote::Taper_touche(VK_TAB);
  MSG msg;
  // Empties the queue. When IsDialogMessageA returns true it has already handled the message, here
  // the Tab, so translating and dispatching it as well would process it twice.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    if (!IsDialogMessageA(d, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  EXPECT_EQ(Focus_id(), 201);
  // The edit still holds the template's "12.5", four characters.
  EXPECT_EQ(SendDlgItemMessageA(d, 101, WM_GETTEXTLENGTH, 0, 0), 4);
  // The value travels as unsigned. TRUE has it written with its sign, as -42, and the reading
  // below must ask for a signed number as well.
  SetDlgItemInt(d, 101, static_cast<UINT>(-42), TRUE);
  BOOL lu = FALSE;
  EXPECT_EQ(static_cast<int>(GetDlgItemInt(d, 101, &lu, TRUE)), -42);
  // Tells a successful reading from a failure, which also returns 0.
  EXPECT_TRUE(lu);
  // A modeless dialog is closed with DestroyWindow; EndDialog belongs to the modal ones.
  DestroyWindow(d);
}

TEST_F(Dialogue_boite, Reponse_ecrite_comme_une_ligne_de_script) {
  const Modele_ecrit m = Modele_unites();
  // A line holds the kind and the title, then actions separated by bars. Controls are given by
  // number, and button 1 is IDOK. The text after an id runs to the next bar, so "3,5 m" keeps its
  // space.
  ASSERT_TRUE(rep::Attendre_selon_texte("dialogue Unit | texte 101 3,5 m | cocher 203 1 | appuyer 1"));
  // Prepared together with the dialog's answer, and used by the message box opened after it. Part
  // of the message is enough to match.
  ASSERT_TRUE(rep::Attendre_selon_texte("message YES Supprimer"));
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(m.Donnees()), nullptr, Procedure, 0),
            IDOK);
  EXPECT_EQ(trace.texte_ok, "3,5 m");
  EXPECT_EQ(trace.coche_203, static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(MessageBoxA(nullptr, "Supprimer la poutre ?", "", MB_YESNO), IDYES);
  std::string erreur;
  // A line that cannot be parsed is refused, with a reason naming the faulty action. It must leave
  // nothing in the queue, as the last check confirms.
  EXPECT_FALSE(rep::Attendre_selon_texte("dialogue X | cocher abc", &erreur));
  EXPECT_NE(erreur.find("cocher"), std::string::npos);
  EXPECT_FALSE(rep::Attendre_selon_texte("sauter 3", &erreur));
  EXPECT_EQ(rep::Reponses_en_attente(), 0u);
}

namespace {

// The brush is created on the first call and reused afterwards. It has to outlive the colour
// messages, because the painting happens after the procedure has answered.
HBRUSH Vert() {
  static HBRUSH vert = CreateSolidBrush(RGB(0, 200, 0));
  return vert;
}

WNDPROC procedure_saisie = nullptr;
// Asks the original procedure first and adds a single flag to its answer, so the edit keeps the
// other keys it already claimed, such as the arrows.
LRESULT CALLBACK Saisie_veut_tab(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT r = CallWindowProcA(procedure_saisie, h, message, wparam, lparam);
  return message == WM_GETDLGCODE ? (r | DLGC_WANTTAB) : r;
}

// Adds colours and a notification answer to Procedure, which still handles the rest, including the
// Cancel that closes the dialog.
INT_PTR CALLBACK Procedure_coloree(HWND dialogue, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      SetBkMode(reinterpret_cast<HDC>(wparam), TRANSPARENT);
      // Colour messages are an exception among dialog procedures: the brush is returned directly
      // and not through DWLP_MSGRESULT.
      return reinterpret_cast<INT_PTR>(Vert());
    case WM_NOTIFY:
      // Answers through DWLP_MSGRESULT, as the system's dialogs do.
      SetWindowLongPtrA(dialogue, DWLP_MSGRESULT, 5);
      // TRUE says that the message was handled, so the sender receives the stored 5 and not this
      // return value.
      return TRUE;
    default: return Procedure(dialogue, message, wparam, lparam);
  }
}

}  // namespace

TEST_F(Dialogue_boite, Couleurs_du_dialogue_resultat_DWL_MSGRESULT_et_saisie_qui_veut_la_tabulation) {
  const Modele_ecrit m = Modele_unites();
  QRgb fond = 0, statique = 0;
  LRESULT notification = 0;
  int focus_apres_tab = 0;
  rep::Attendre_dialogue(
      "Unit", {rep::Appeler([&](HWND d) {
                 const QImage image = kelm_plateforme::Widget_de(d)->grab().toImage();
                 // Near the right edge at half height the template has no control: the check box
                 // ends at unit 42 of 100 and the buttons start at 80. The pixel therefore shows
                 // the dialog's own background.
                 fond = image.pixel(image.width() - 3, image.height() / 2);
                 const QImage texte = kelm_plateforme::Widget_de(GetDlgItem(d, 0))->grab().toImage();
                 // Read in the corner, because a letter could cover the centre of the label.
                 statique = texte.pixel(texte.width() - 1, texte.height() - 1);
                 NMHDR avis{d, 0, 0};
                 // The message is sent, not posted, so the dialog's result comes back here
                 // directly.
                 notification = SendMessageA(d, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&avis));
                 HWND saisie = GetDlgItem(d, 101);
                 // The edit exists only while the dialog is open, so the subclassing is done from
                 // inside an action, before the Tab that tests it.
                 procedure_saisie = reinterpret_cast<WNDPROC>(
                     SetWindowLongPtrA(saisie, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Saisie_veut_tab)));
                 SetFocus(saisie);
               }),
               rep::Touche(VK_TAB), rep::Appeler([&](HWND) { focus_apres_tab = Focus_id(); }), rep::Appuyer(IDCANCEL)});
  EXPECT_EQ(
      DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(m.Donnees()), nullptr, Procedure_coloree, 0),
      IDCANCEL);
  EXPECT_EQ(fond, qRgb(0, 200, 0));
  EXPECT_EQ(statique, qRgb(0, 200, 0));
  EXPECT_EQ(notification, 5);
  EXPECT_EQ(focus_apres_tab, 101);  // DLGC_WANTTAB keeps Tab in the edit
}

namespace {

// Ids of the buttons clicked, in order. Emptied before each key, so every case sees its own
// clicks.
std::vector<int> commandes_mnemoniques;

// Records clicks without closing anything, so a single dialog serves all the cases even after its
// OK button has been pressed. It returns TRUE for WM_INITDIALOG alone, which gives the first field
// the focus.
INT_PTR CALLBACK Procedure_mnemoniques(HWND, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) commandes_mnemoniques.push_back(LOWORD(wparam));
  return message == WM_INITDIALOG;
}

}  // namespace

TEST_F(Dialogue_boite, Lettre_soulignee_donne_le_focus_au_champ_de_l_etiquette_ou_clique_le_bouton) {
  // The order of the items matters: a label cannot take the focus, so its letter goes to the
  // control that follows it, from &Nom to 101 and from &Age to 102.
  const Modele_ecrit m =
      Modele_ecrit::Ecrire(0x90C808C0, 20, 20, 160, 80, "Personne", "MS Sans Serif",
                           {{Enfant | SS_LEFT, 4, 6, 40, 10, 0, "static", "&Nom"},
                            {Enfant | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 4, 60, 14, 101, "edit", ""},
                            {Enfant | SS_LEFT, 4, 24, 40, 10, 0, "static", "&Age"},
                            {Enfant | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 22, 60, 14, 102, "edit", ""},
                            {Enfant | WS_TABSTOP | BS_AUTOCHECKBOX, 4, 40, 60, 10, 301, "button", "&Garder"},
                            {Enfant | WS_TABSTOP | BS_DEFPUSHBUTTON, 17, 60, 45, 14, IDOK, "button", "&Valider"},
                            {Enfant | WS_TABSTOP | BS_PUSHBUTTON, 72, 60, 45, 14, IDCANCEL, "button", "Annuler"}});
  HWND d = CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(m.Donnees()), nullptr,
                                      Procedure_mnemoniques, 0);
  ASSERT_NE(d, nullptr);
  // The focus before the key, the key with or without Alt, then the focus and the clicks expected
  // after it.
  struct Cas {
    int focus_avant;
    int touche;
    bool alt;
    int focus_apres;
    std::vector<int> commandes;
  };
  // Alt+G moves the focus to the check box and clicks it, whereas Alt+V clicks the default button
  // and leaves the focus in the edit.
  const Cas cas[] = {
      {102, 'N', true, 101, {}},       {101, 'A', true, 102, {}},
      {IDCANCEL, 'N', false, 101, {}},  // a button takes no characters
      {101, 'A', false, 101, {}},  // an edit does: the letter is typed
      {101, 'G', true, 301, {301}},    {101, 'V', true, 101, {IDOK}},
      {101, 'X', true, 101, {}},  // no such label
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.touche)) + (c.alt ? " alt" : ""));
    SetFocus(GetDlgItem(d, c.focus_avant));
    // Emptied after the focus has been placed, so that anything caused by the move is not counted
    // for the key.
    commandes_mnemoniques.clear();
    kelm_plateforme::pilote::Taper_touche(c.touche, false, false, c.alt);
    MSG msg;
    // The limit of 100 messages keeps a message that comes back endlessly from hanging the test.
    for (int tours = 0; tours < 100 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++tours)
      if (!IsDialogMessageA(d, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
    EXPECT_EQ(Focus_id(), c.focus_apres);
    EXPECT_EQ(commandes_mnemoniques, c.commandes);
  }
  char texte[16] = {};
  GetDlgItemTextA(d, 101, texte, sizeof texte);
  // The one letter typed without Alt while the edit had the focus. The combinations with Alt, and
  // the N pressed on Cancel, must leave no character behind.
  EXPECT_STREQ(texte, "a");
  // Alt+G clicked the automatic box once, so it is ticked.
  EXPECT_EQ(IsDlgButtonChecked(d, 301), BST_CHECKED);
  DestroyWindow(d);
}

// A template as large as its fields allow (32767 dialog units a side) with an
// edit as large: the window images stay bounded and the process lives on.
TEST_F(Dialogue_boite, Dialogue_immense_borne_sa_memoire) {
  const Modele_ecrit m =
      Modele_ecrit::Ecrire(WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT, 0, 0, 32767, 32767, "immense",
                           "MS Sans Serif", {{Enfant | ES_LEFT | WS_BORDER, 0, 0, 32767, 32767, 101, "edit", "texte"}});
  // No dialog procedure is given, so the dialog manager's default treatment answers every message.
  HWND d = CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(m.Donnees()), nullptr, nullptr, 0);
  ASSERT_NE(d, nullptr);
  // Forces a complete repaint, since the memory for the images is needed when the windows are
  // actually drawn.
  InvalidateRect(d, nullptr, TRUE);
  UpdateWindow(d);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  // Asks for a drawing context on the huge edit as well. A null result is accepted: what matters
  // is that the process survives and its memory stays bounded.
  HDC dc = GetDC(GetDlgItem(d, 101));
  if (dc) ReleaseDC(GetDlgItem(d, 101), dc);
  EXPECT_TRUE(DestroyWindow(d));
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  // The peak covers the whole process since its start, earlier tests included, and does not go
  // down when memory is freed. Linux gives it in kilobytes, so the bound is 700 MB.
  EXPECT_LT(usage.ru_maxrss, 700L * 1024) << "peak resident size in kB";
}
