// The message queue: sent and posted messages, retrieval order, nested
// loops, WM_QUIT, filters.
#include "test_user_aide.h"

#include <gtest/gtest.h>

using namespace essai_fenetres;
namespace pilote = kelm_plateforme::pilote;

namespace {

class Message : public ::testing::Test {
 protected:
  void SetUp() override { Remettre_a_zero(); }
  void TearDown() override { Remettre_a_zero(); }
};

// Takes an inclusive range of message numbers, where Messages_de takes a list, and keeps the order
// of arrival.
std::vector<UINT> Ordre(HWND h, UINT premier, UINT dernier) {
  std::vector<UINT> v;
  for (const auto& m : journal)
    if (m.hwnd == h && m.message >= premier && m.message <= dernier) v.push_back(m.message);
  return v;
}

}  // namespace

TEST_F(Message, Envoye_appelle_la_procedure_et_reentre) {
  HWND a = Principale();
  HWND b = Principale();
  // Sending 4 to a makes it send 5 to b; b returns its wparam, 5, and a multiplies it, giving 50.
  // The same reaction runs nested inside itself.
  reactions[WM_USER] = [&](HWND h, WPARAM w, LPARAM, LRESULT* r) {
    // a asks b, which answers before a's own call returns.
    *r = h == a ? SendMessageA(b, WM_USER, w + 1, 0) * 10 : static_cast<LRESULT>(w);
    return true;
  };
  EXPECT_EQ(SendMessageA(a, WM_USER, 4, 0), 50);
  EXPECT_EQ(SendMessageA(nullptr, WM_USER, 4, 0), 0);
}

TEST_F(Message, Poste_attend_la_file_dans_l_ordre) {
  HWND h = Principale();
  pilote::Pomper_jusqu_au_repos();
  journal.clear();
  EXPECT_TRUE(PostMessageA(h, WM_USER + 1, 0, 0));
  EXPECT_TRUE(PostMessageA(h, WM_USER + 2, 0, 0));
  // Posting only queues; a procedure called directly from PostMessageA would already have written
  // to the journal.
  EXPECT_TRUE(journal.empty());
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(Ordre(h, WM_USER, WM_USER + 10), (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
}

TEST_F(Message, Peinture_vient_apres_les_messages_et_les_entrees) {
  HWND h = Principale();
  pilote::Pomper_jusqu_au_repos();
  journal.clear();
  // Invalidated before anything is posted, yet WM_PAINT must come last, since it is made only when
  // nothing else waits. The posted messages and the click keep the order in which they were
  // queued.
  InvalidateRect(h, nullptr, TRUE);
  PostMessageA(h, WM_USER, 0, 0);
  pilote::Cliquer(h, 5, 5);
  PostMessageA(h, WM_USER + 1, 0, 0);
  pilote::Pomper_jusqu_au_repos();
  const auto v = Messages_de(h, {WM_USER, WM_USER + 1, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_PAINT});
  EXPECT_EQ(v, (std::vector<UINT>{WM_USER, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_USER + 1, WM_PAINT}));
}

TEST_F(Message, Updatewindow_peint_avant_de_rendre) {
  HWND h = Principale();
  pilote::Pomper_jusqu_au_repos();
  journal.clear();
  UpdateWindow(h);
  EXPECT_EQ(Premier(h, WM_PAINT), nullptr);  // nothing to paint
  InvalidateRect(h, nullptr, FALSE);
  // The paint is done inside this call, so the journal holds it without any pumping.
  UpdateWindow(h);
  EXPECT_EQ(Messages_de(h, {WM_PAINT}).size(), 1u);
  MSG m;
  EXPECT_FALSE(PeekMessageA(&m, h, WM_PAINT, WM_PAINT, PM_NOREMOVE));  // DefWindowProc validated it
}

TEST_F(Message, Boucle_imbriquee_continue_de_distribuer_aux_autres_fenetres) {
  HWND a = Principale();
  HWND b = Principale();
  pilote::Pomper_jusqu_au_repos();
  bool b_servie_pendant_la_boucle = false;
  bool dans_la_boucle = false;
  reactions[WM_USER] = [&](HWND h, WPARAM, LPARAM, LRESULT*) {
    if (h == b) {
      // Records whether b was served while a's loop was still running, not merely afterwards.
      b_servie_pendant_la_boucle = dans_la_boucle;
      return true;
    }
    // A modal loop inside a's handler, as dialogs and picks run.
    dans_la_boucle = true;
    PostMessageA(b, WM_USER, 0, 0);
    MSG m;
    // The limit of 1000 turns makes a lost message fail the test instead of hanging it.
    for (int tours = 0; tours < 1000 && !b_servie_pendant_la_boucle; ++tours) {
      if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
      }
    }
    dans_la_boucle = false;
    return true;
  };
  PostMessageA(a, WM_USER, 0, 0);
  pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(b_servie_pendant_la_boucle);
}

TEST_F(Message, Quit_termine_la_boucle_avec_son_code_apres_les_messages_postes) {
  HWND h = Principale();
  // The quit request comes before the post, yet WM_USER must be retrieved first: WM_QUIT is held
  // back until the posted messages are gone.
  PostQuitMessage(7);
  PostMessageA(h, WM_USER, 0, 0);
  MSG m;
  ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
  DispatchMessageA(&m);
  while (m.message != WM_USER && GetMessageA(&m, nullptr, 0, 0)) DispatchMessageA(&m);
  EXPECT_EQ(m.message, UINT(WM_USER));
  BOOL encore = TRUE;
  while (encore) {
    // GetMessageA returns 0 for WM_QUIT but still fills m, so the exit code can be read from
    // wParam after the loop.
    encore = GetMessageA(&m, nullptr, 0, 0);
    if (encore) DispatchMessageA(&m);
  }
  EXPECT_EQ(m.message, UINT(WM_QUIT));
  EXPECT_EQ(m.wParam, 7u);
}

TEST_F(Message, Peek_sans_retrait_laisse_le_message_et_filtre) {
  HWND a = Principale();
  HWND b = Principale();
  pilote::Pomper_jusqu_au_repos();
  PostMessageA(a, WM_USER + 3, 0, 0);
  PostMessageA(b, WM_USER + 4, 0, 0);
  PostMessageA(nullptr, WM_USER + 5, 0, 0);
  MSG m;
  // PM_NOREMOVE leaves the message queued, which is why the last call of this test can still find
  // it.
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, UINT(WM_USER + 3));
  ASSERT_TRUE(PeekMessageA(&m, b, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, UINT(WM_USER + 4));
  // A window handle of -1 selects only messages posted without a window, so the message still
  // waiting for a is skipped.
  ASSERT_TRUE(PeekMessageA(&m, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, UINT(WM_USER + 5));
  EXPECT_EQ(m.hwnd, nullptr);
  // Numbers 4 and 5 have been taken and 3 lies outside the range, so nothing matches although the
  // queue is not empty.
  EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_USER + 4, WM_USER + 5, PM_REMOVE));
  ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_USER + 3, WM_USER + 3, PM_REMOVE));
  EXPECT_EQ(m.hwnd, a);
}

TEST_F(Message, Vers_une_fenetre_detruite_est_ignore) {
  HWND h = Principale();
  PostMessageA(h, WM_USER, 0, 0);
  DestroyWindow(h);
  EXPECT_FALSE(PostMessageA(h, WM_USER, 0, 0));
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(Premier(h, WM_USER), nullptr);
  // Built by hand to reach DispatchMessageA without passing through the queue, as a program could
  // do with a message it kept.
  MSG m{h, WM_USER + 1, 0, 0, 0, {0, 0}};
  EXPECT_EQ(DispatchMessageA(&m), 0);
  EXPECT_EQ(Premier(h, WM_USER + 1), nullptr);
}

TEST_F(Message, Wm_timer_poste_avec_une_adresse_inventee_n_appelle_rien) {
  HWND h = Principale();
  pilote::Pomper_jusqu_au_repos();
  // In WM_TIMER, lParam can be the address of a callback that DispatchMessage calls, so an
  // invented one must be checked against real timers first.
  PostMessageA(h, WM_TIMER, 3, static_cast<LPARAM>(0x1234));
  pilote::Pomper_jusqu_au_repos();  // would jump to 0x1234 if it trusted lParam
  SUCCEED();
}

TEST_F(Message, Wm_quit_avant_un_pompage_est_rendu) {
  PostQuitMessage(3);
  const auto e = pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(e.quitte);
  EXPECT_EQ(e.code, 3);
  // The first pumping used up the quit request, so the next one simply comes to rest.
  EXPECT_TRUE(pilote::Pomper_jusqu_au_repos().repos);
}
