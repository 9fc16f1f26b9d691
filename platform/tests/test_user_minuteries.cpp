// Timers post WM_TIMER (one at a time, after everything else) until killed.
#include "test_user_aide.h"

#include <gtest/gtest.h>

using namespace essai_fenetres;
namespace pilote = kelm_plateforme::pilote;

namespace {

class Minuterie : public ::testing::Test {
 protected:
  void SetUp() override { Remettre_a_zero(); }
  void TearDown() override { Remettre_a_zero(); }
};

// A timer procedure is a plain function pointer with no user data, so it can only report through a
// global; the test that uses it sets it back to zero first.
int appels_procedure = 0;
void CALLBACK Procedure_minuterie(HWND, UINT, UINT_PTR, DWORD) { ++appels_procedure; }

// Adds up booleans: an entry counts only when window, message and timer id all match.
size_t Nombre(HWND h, UINT message, WPARAM w) {
  size_t n = 0;
  for (const auto& m : journal) n += m.hwnd == h && m.message == message && m.wparam == w;
  return n;
}

}  // namespace

TEST_F(Minuterie, Poste_wm_timer_jusqu_a_killtimer) {
  HWND h = Principale();
  EXPECT_EQ(SetTimer(h, 5, 10, nullptr), 5u);
  EXPECT_TRUE(pilote::Pomper_jusqu_a([&] { return Nombre(h, WM_TIMER, 5) >= 2; }));
  EXPECT_TRUE(KillTimer(h, 5));
  EXPECT_FALSE(KillTimer(h, 5));
  // Counted after the kill and before pumping again, so a tick delivered later would push the
  // second count above this one.
  const size_t recus = Nombre(h, WM_TIMER, 5);
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(Nombre(h, WM_TIMER, 5), recus);
}

TEST_F(Minuterie, Procedure_de_minuterie_appelee_par_dispatchmessage) {
  appels_procedure = 0;
  // Without a window the id passed in is ignored and a new one is returned; that value is the only
  // handle for killing the timer.
  const UINT_PTR id = SetTimer(nullptr, 0, 10, Procedure_minuterie);
  EXPECT_NE(id, 0u);
  EXPECT_TRUE(pilote::Pomper_jusqu_a([] { return appels_procedure > 0; }));
  EXPECT_TRUE(KillTimer(nullptr, id));
}

TEST_F(Minuterie, Passe_apres_les_messages_postes_et_meurt_avec_sa_fenetre) {
  HWND h = Principale();
  SetTimer(h, 1, 10, nullptr);
  ASSERT_TRUE(pilote::Pomper_jusqu_a([&] { return Nombre(h, WM_TIMER, 1) >= 1; }));
  journal.clear();
  // PM_NOREMOVE leaves the elapsed tick waiting, so the WM_USER posted next is the younger of the
  // two and must still be taken first.
  ASSERT_TRUE(pilote::Pomper_jusqu_a([&] {
    // Elapsed, waiting: a posted message still comes first.
    MSG m;
    return PeekMessageA(&m, h, WM_TIMER, WM_TIMER, PM_NOREMOVE) != 0;
  }));
  PostMessageA(h, WM_USER, 0, 0);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, h, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, UINT(WM_USER));
  ASSERT_TRUE(PeekMessageA(&m, h, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, UINT(WM_TIMER));
  EXPECT_FALSE(PeekMessageA(&m, h, WM_TIMER, WM_TIMER, PM_NOREMOVE));  // one at a time
  DestroyWindow(h);
  // The timer was never killed explicitly, so a failing kill shows that it went with its window.
  EXPECT_FALSE(KillTimer(h, 1));
}

TEST_F(Minuterie, Getmessage_attend_en_traitant_qt_jusqu_a_la_minuterie) {
  HWND h = Principale();
  pilote::Pomper_jusqu_au_repos();
  SetTimer(h, 9, 10, nullptr);
  MSG m;
  ASSERT_TRUE(GetMessageA(&m, h, WM_TIMER, WM_TIMER));  // blocks until the timer elapses
  EXPECT_EQ(m.message, UINT(WM_TIMER));
  EXPECT_EQ(m.wParam, 9u);
  KillTimer(h, 9);
}
