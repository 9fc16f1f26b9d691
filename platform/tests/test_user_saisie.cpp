// Mouse and keyboard input fed through Qt, focus, capture, cursors, and the
// nested picking loop the drawing windows run.
#include "programme_essai.h"
#include "test_user_aide.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace essai_fenetres;
namespace pilote = kelm_plateforme::pilote;

namespace {

class Saisie : public ::testing::Test {
 protected:
  void SetUp() override { Remettre_a_zero(); }
  void TearDown() override { Remettre_a_zero(); }
};

// Shared by the tests and only ever appended to by the loop below, so a test that counts or
// indexes it must clear it first. It keeps whole MSG values, with the screen point and lParam.
std::vector<MSG> messages_pris;

// Takes the waiting messages the way a loop does, keeping each one.
void Prendre_tout() {
  MSG m;
  // The bound of 1000 ends the loop even if handling a message keeps producing new ones.
  for (int i = 0; i < 1000 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); ++i) {
    // The range runs from the key messages to the mouse messages and also takes in what is
    // numbered between them, such as WM_COMMAND and WM_TIMER. Characters made by TranslateMessage
    // are queued and get recorded on a later turn.
    if (m.message >= WM_KEYFIRST && m.message <= WM_MOUSELAST) messages_pris.push_back(m);
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

}  // namespace

TEST_F(Saisie, Clic_donne_coordonnees_client_et_point_ecran) {
  HWND parent = Principale();
  HWND h = Enfant(parent, 1, 20, 30, 200, 100);
  pilote::Pomper_jusqu_au_repos();
  messages_pris.clear();
  pilote::Cliquer(h, 30, 40, VK_LBUTTON, MK_SHIFT);
  Prendre_tout();
  ASSERT_EQ(messages_pris.size(), 2u);
  const MSG& bas = messages_pris[0];
  EXPECT_EQ(bas.hwnd, h);
  EXPECT_EQ(bas.message, UINT(WM_LBUTTONDOWN));
  EXPECT_EQ(GET_X_LPARAM(bas.lParam), 30);
  EXPECT_EQ(GET_Y_LPARAM(bas.lParam), 40);
  // The button state includes the button that has just gone down; on the release below it is gone
  // and only Shift is left.
  EXPECT_EQ(bas.wParam, WPARAM(MK_LBUTTON | MK_SHIFT));
  // The message point is in screen coordinates while lParam is relative to the child, so the
  // expected value is converted before comparing.
  POINT attendu{30, 40};
  ClientToScreen(h, &attendu);
  EXPECT_EQ(bas.pt.x, attendu.x);
  EXPECT_EQ(bas.pt.y, attendu.y);
  EXPECT_EQ(messages_pris[1].message, UINT(WM_LBUTTONUP));
  EXPECT_EQ(messages_pris[1].wParam, WPARAM(MK_SHIFT));
  POINT curseur;
  GetCursorPos(&curseur);
  EXPECT_EQ(curseur.x, attendu.x);
  // Activation belongs to top-level windows, so clicking the child makes its parent the active
  // one.
  EXPECT_EQ(GetActiveWindow(), parent);  // the click activated its window
}

TEST_F(Saisie, Boutons_droit_et_double_clic_selon_la_classe) {
  HWND parent = Principale();
  HWND simple = Enfant(parent, 1, 0, 0, 50, 50);
  HWND double_clic = Enfant(parent, 2, 60, 0, 50, 50, Classe("essai_double_clic", CS_DBLCLKS));
  pilote::Pomper_jusqu_au_repos();
  journal.clear();
  pilote::Cliquer(simple, 5, 5, VK_RBUTTON);
  pilote::Double_cliquer(simple, 5, 5);
  pilote::Double_cliquer(double_clic, 5, 5);
  pilote::Pomper_jusqu_au_repos();
  const std::vector<UINT> souris = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP};
  // Without CS_DBLCLKS, a double click is just two ordinary presses. The window whose class has
  // the style gets WM_LBUTTONDBLCLK in place of the second press; the releases are the same for
  // both.
  EXPECT_EQ(Messages_de(simple, souris), (std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP,
                                                            WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(Messages_de(double_clic, souris),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
}

TEST_F(Saisie, Capture_dirige_les_mouvements_vers_la_fenetre_qui_capture) {
  HWND parent = Principale();
  HWND a = Enfant(parent, 1, 0, 0, 50, 50);
  HWND b = Enfant(parent, 2, 100, 0, 50, 50);
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(SetCapture(a), nullptr);
  EXPECT_EQ(GetCapture(), a);
  messages_pris.clear();
  pilote::Deplacer_souris(b, 10, 20);
  Prendre_tout();
  ASSERT_EQ(messages_pris.size(), 1u);
  EXPECT_EQ(messages_pris[0].hwnd, a);
  // The second child starts 100 to the right of the first, so its point (10,20) is (110,20) for
  // the window holding the capture, well outside that window's own width of 50.
  EXPECT_EQ(GET_X_LPARAM(messages_pris[0].lParam), 110);  // in a's client coordinates
  EXPECT_EQ(GET_Y_LPARAM(messages_pris[0].lParam), 20);
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_NE(Premier(a, WM_CAPTURECHANGED), nullptr);
  messages_pris.clear();
  // With the capture released, the same kind of move goes to the window under the pointer again.
  pilote::Deplacer_souris(b, 11, 20);
  Prendre_tout();
  ASSERT_EQ(messages_pris.size(), 1u);
  EXPECT_EQ(messages_pris[0].hwnd, b);
}

TEST_F(Saisie, Touche_donne_keydown_puis_char) {
  HWND parent = Principale();
  HWND h = Enfant(parent, 1, 0, 0, 50, 50);
  SetFocus(h);
  struct Cas {
    int touche;
    bool majuscule, controle;
    std::vector<std::pair<UINT, WPARAM>> attendu;
  };
  // The key code is 'A' with or without Shift; only the character changes, from 'a' to 'A'.
  // Return, Escape and Tab also give a character, F5 gives none, so its press is followed directly
  // by the release.
  const Cas cas[] = {
      {'A', false, false, {{WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}, {WM_KEYUP, 'A'}}},
      {'A',
       true,
       false,
       {{WM_KEYDOWN, VK_SHIFT}, {WM_KEYDOWN, 'A'}, {WM_CHAR, 'A'}, {WM_KEYUP, 'A'}, {WM_KEYUP, VK_SHIFT}}},
      {VK_F5, false, false, {{WM_KEYDOWN, VK_F5}, {WM_KEYUP, VK_F5}}},
      {VK_RETURN, false, false, {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, '\r'}, {WM_KEYUP, VK_RETURN}}},
      {VK_ESCAPE, false, false, {{WM_KEYDOWN, VK_ESCAPE}, {WM_CHAR, 27}, {WM_KEYUP, VK_ESCAPE}}},
      {VK_TAB, false, false, {{WM_KEYDOWN, VK_TAB}, {WM_CHAR, '\t'}, {WM_KEYUP, VK_TAB}}},
  };
  for (const auto& c : cas) {
    messages_pris.clear();
    journal.clear();
    // Shift itself arrives as a key before and after, as a keyboard sends it.
    pilote::Taper_touche(c.touche, c.majuscule, c.controle);
    pilote::Pomper_jusqu_au_repos();
    std::vector<std::pair<UINT, WPARAM>> recu;
    // The journal holds what every test window received, so it is filtered down to the key
    // messages of the focused child, in order of arrival.
    for (const auto& m : journal)
      if (m.hwnd == h && (m.message == WM_KEYDOWN || m.message == WM_KEYUP || m.message == WM_CHAR))
        recu.emplace_back(m.message, m.wparam);
    EXPECT_EQ(recu, c.attendu) << c.touche;
  }
}

TEST_F(Saisie, Etat_des_touches_suit_le_message_pris_et_ne_reste_pas_enfonce) {
  HWND parent = Principale();
  HWND h = Enfant(parent, 1, 0, 0, 50, 50);
  SetFocus(h);
  pilote::Pomper_jusqu_au_repos();
  struct Cas {
    int touche;
    bool majuscule, controle;
    int modificateur;
  };
  // The last field is the key expected to be held during the stroke. Zero, for F4, means no
  // modifier and drops the two extra messages from the expected list.
  const Cas cas[] = {{VK_TAB, true, false, VK_SHIFT}, {'B', false, true, VK_CONTROL}, {VK_F4, false, false, 0}};
  for (const auto& c : cas) {
    pilote::Taper_touche(c.touche, c.majuscule, c.controle);
    // Qt has delivered every press and release: only the messages lag behind.
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), 0);
    // Each entry holds the message, its key, and whether the key and its modifier count as down at
    // that moment. GetKeyState advances as messages are taken, while GetAsyncKeyState above
    // already shows everything released.
    std::vector<std::tuple<UINT, WPARAM, bool, bool>> vus;
    MSG m;
    // TranslateMessage is left out, so no characters join the queue and only presses and releases
    // are seen.
    for (int i = 0; i < 20 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); ++i)
      if (m.message == WM_KEYDOWN || m.message == WM_KEYUP)
        vus.emplace_back(m.message, m.wParam, GetKeyState(c.touche) < 0,
                         c.modificateur && GetKeyState(c.modificateur) < 0);
    std::vector<std::tuple<UINT, WPARAM, bool, bool>> attendu;
    // Shift+Tab traced: Shift goes down with Tab still up, Tab goes down with Shift held, Tab
    // comes up with Shift still held, and last Shift comes up with both released.
    if (c.modificateur) attendu.emplace_back(WM_KEYDOWN, c.modificateur, false, true);
    attendu.emplace_back(WM_KEYDOWN, c.touche, true, c.modificateur != 0);
    attendu.emplace_back(WM_KEYUP, c.touche, false, c.modificateur != 0);
    if (c.modificateur) attendu.emplace_back(WM_KEYUP, c.modificateur, false, false);
    EXPECT_EQ(vus, attendu) << c.touche;
    // Comparing with exactly zero also requires the toggle bit to be clear, not just the pressed
    // bit.
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
  }
}

// The characters a key gives go to the front of the queue, whose room the
// layer keeps for the process: typing leaves the program's heap count as it was.
TEST_F(Saisie, Touches_tapees_laissent_le_tas_compte_intact) {
  HWND parent = Principale();
  HWND h = Enfant(parent, 1, 0, 0, 50, 50);
  SetFocus(h);
  pilote::Pomper_jusqu_au_repos();
  // The journal of the test windows grows with every message: it is let go
  // before each count, and a last message without a key is taken so that the
  // queue's copy of the last one holds no key either.
  const auto compter = [&] {
    PostMessageA(h, WM_NULL, 0, 0);
    Prendre_tout();
    // Swapping with an empty temporary gives the storage back; clear() would keep the capacity,
    // and the count would then depend on how many messages had passed.
    std::vector<MSG>().swap(messages_pris);
    std::vector<Message_recu>().swap(journal);
    return Octets_tas_en_usage();
  };
  // One key is typed before the baseline, so that whatever is set up once, on first use, is
  // already in the count.
  pilote::Taper_touche('A', false, false);
  const SIZE_T octets = compter();
  for (int i = 0; i < 60; ++i) {
    pilote::Taper_touche('A' + i % 26, false, false);
    // Emptying after every seventh key lets up to seven strokes pile up, so the queue both grows
    // and drains. The last three keys are left for the final count to take.
    if (i % 7 == 0) Prendre_tout();
  }
  EXPECT_EQ(compter(), octets);
}

TEST_F(Saisie, Focus_porte_la_fenetre_precedente_et_la_suivante) {
  HWND parent = Principale();
  HWND a = Enfant(parent, 1, 0, 0, 50, 50);
  HWND b = Enfant(parent, 2, 60, 0, 50, 50);
  SetFocus(a);
  journal.clear();
  EXPECT_EQ(SetFocus(b), a);
  const Message_recu* perdu = Premier(a, WM_KILLFOCUS);
  const Message_recu* gagne = Premier(b, WM_SETFOCUS);
  ASSERT_NE(perdu, nullptr);
  ASSERT_NE(gagne, nullptr);
  // Each message names the other side: the loser is told who gains the focus, the winner who had
  // it.
  EXPECT_EQ(reinterpret_cast<HWND>(perdu->wparam), b);
  EXPECT_EQ(reinterpret_cast<HWND>(gagne->wparam), a);
  EXPECT_EQ(GetFocus(), b);
  DestroyWindow(b);
  // Losing the focused window leaves the focus nowhere; it does not fall back to the window that
  // had it before.
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(Saisie, Activation_envoie_wm_activate_avec_l_autre_fenetre) {
  HWND a = Principale();
  HWND b = Principale();
  // Activating the first window beforehand makes the next call a real change from one to the
  // other; the journal is cleared so that only this change is in it.
  SetForegroundWindow(a);
  journal.clear();
  EXPECT_TRUE(SetForegroundWindow(b));
  EXPECT_EQ(GetActiveWindow(), b);
  const Message_recu* quitte = Premier(a, WM_ACTIVATE);
  const Message_recu* prend = Premier(b, WM_ACTIVATE);
  ASSERT_NE(quitte, nullptr);
  ASSERT_NE(prend, nullptr);
  // The state is in the low word of wParam only, since the high word tells whether the window is
  // minimized; lParam carries the other window.
  EXPECT_EQ(LOWORD(quitte->wparam), WA_INACTIVE);
  EXPECT_EQ(reinterpret_cast<HWND>(quitte->lparam), b);
  EXPECT_EQ(LOWORD(prend->wparam), WA_ACTIVE);
  EXPECT_EQ(reinterpret_cast<HWND>(prend->lparam), a);
  EXPECT_NE(Premier(b, WM_NCACTIVATE), nullptr);
  EXPECT_EQ(GetFocus(), b);  // DefWindowProc gave it the focus
}

// Qt activates each window it shows once the events are processed; the focus
// given meanwhile to the first window stays there.
TEST_F(Saisie, Focus_donne_apres_deux_fenetres_montrees_y_reste) {
  HWND a = Principale();
  HWND b = Principale();
  ASSERT_EQ(GetActiveWindow(), b);
  SetFocus(a);
  // The late activations arrive during this pump, and neither may take back the focus just given.
  // Focusing the first window also made it the active one.
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(GetFocus(), a);
  EXPECT_EQ(GetActiveWindow(), a);
}

TEST_F(Saisie, Boucle_de_pointage_suit_la_souris_jusqu_au_clic) {
  HWND parent = Principale();
  HWND dessin = Enfant(parent, 1, 0, 0, 300, 200);
  pilote::Pomper_jusqu_au_repos();
  // The starting values cannot come from a successful pick, so a loop that never ran fails the
  // checks at the end.
  struct Resultat {
    POINT position{-1, -1};
    int mouvements = 0;
    bool choisi = false;
  } r;
  // The drawing window's picking loop: capture, then take messages without
  // waiting until a button press or Escape.
  reactions[WM_USER] = [&](HWND h, WPARAM, LPARAM, LRESULT*) {
    SetCapture(h);
    MSG m;
    // Taking messages without waiting needs a limit: if the click never came, the loop would spin
    // forever instead of failing the test.
    for (int tours = 0; tours < 100000; ++tours) {
      if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) continue;
      TranslateMessage(&m);
      // Right clicks and keys are commands to the loop itself and are kept from the window; other
      // messages are still dispatched.
      if (m.message != WM_RBUTTONDOWN && m.message != WM_KEYDOWN) DispatchMessageA(&m);
      if (m.message == WM_MOUSEMOVE) ++r.mouvements;
      if (m.message == WM_LBUTTONDOWN || m.message == WM_RBUTTONDOWN || m.wParam == VK_ESCAPE) break;
    }
    // The message point is a screen position, valid whichever window the message was sent to, and
    // is turned into the drawing's own coordinates, here (120,80).
    r.position = m.pt;
    ScreenToClient(h, &r.position);
    r.choisi = m.message == WM_LBUTTONDOWN;
    ReleaseCapture();
    return true;
  };
  // Posted ahead of the input, so the loop starts inside the dispatch of this message and finds
  // the moves and the click already queued behind it.
  PostMessageA(dessin, WM_USER, 0, 0);
  pilote::Deplacer_souris(dessin, 10, 10);
  pilote::Deplacer_souris(parent, 350, 250);  // outside the drawing: the capture still brings it
  pilote::Cliquer(dessin, 120, 80);
  pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(r.choisi);
  EXPECT_EQ(r.position.x, 120);
  EXPECT_EQ(r.position.y, 80);
  // Only a minimum is asked for, because moves waiting in a queue may be merged into one.
  EXPECT_GE(r.mouvements, 1);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Saisie, Curseurs_standards_et_compteur_d_affichage) {
  HCURSOR fleche = LoadCursorA(nullptr, IDC_ARROW);
  HCURSOR attente = LoadCursorA(nullptr, IDC_WAIT);
  HCURSOR croix = LoadCursorA(nullptr, IDC_CROSS);
  ASSERT_NE(fleche, nullptr);
  EXPECT_NE(attente, nullptr);
  EXPECT_NE(croix, nullptr);
  EXPECT_NE(fleche, attente);
  // Standard cursors are shared: loading one again gives the same handle, and nobody destroys it.
  EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), fleche);
  EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
  SetCursor(fleche);
  EXPECT_EQ(SetCursor(attente), fleche);
  EXPECT_EQ(GetCursor(), attente);
  // ShowCursor returns the count after the change, so one is taken off to get the starting value.
  // From 0 the calls give 1, 0, -1 and 0, which leaves the count as it was found.
  const int depart = ShowCursor(TRUE) - 1;
  EXPECT_EQ(ShowCursor(FALSE), depart);
  EXPECT_EQ(ShowCursor(FALSE), depart - 1);
  EXPECT_EQ(ShowCursor(TRUE), depart);
  SetCursor(fleche);
}

TEST_F(Saisie, Curseur_charge_avant_tout_autre_appel) {
  // A window class is often filled in first thing, before any window exists.
  EXPECT_EQ(kelm_essai::Code_de_sortie("premiers_appels", {"curseur"}), 0);
}
