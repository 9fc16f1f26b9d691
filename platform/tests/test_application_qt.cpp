// The Qt application object: numbers outside the user's locale, and the end
// of the desktop session left to the windows.
#include "application_qt.h"
#include "win_user.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

TEST(Application_qt, Les_nombres_restent_hors_de_la_langue_de_l_utilisateur) {
  // Qt adopts the user's locale when it starts; a French one would write 1,5
  // where the files need 1.5. Numbers must stay in the "C" locale whatever
  // the user's is (C.UTF-8 is the one every machine has).
  setenv("LC_ALL", "C.UTF-8", 1);
  kelm_plateforme::Assurer_application_qt();
  EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C");
  char texte[16];
  std::snprintf(texte, sizeof texte, "%.1f", 1.5);
  EXPECT_STREQ(texte, "1.5");
}

namespace {

struct Recu {
  HWND fenetre;
  UINT message;
  WPARAM wparam;
};
std::vector<Recu> recus_session;

// The window's user data says how it answers WM_QUERYENDSESSION.
LRESULT CALLBACK Procedure_session(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_QUERYENDSESSION || message == WM_ENDSESSION) {
    recus_session.push_back({h, message, wparam});
    return message == WM_QUERYENDSESSION ? GetWindowLongPtrA(h, GWLP_USERDATA) : 0;
  }
  return DefWindowProcA(h, message, wparam, lparam);
}

}  // namespace

TEST(Application_qt, Fin_de_session_demande_a_chaque_fenetre_et_un_refus_l_annule) {
  kelm_plateforme::Assurer_application_qt();
  // A session end must go through the windows, never quit Qt behind them.
  EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
  WNDCLASSA c{};
  c.lpfnWndProc = Procedure_session;
  c.lpszClassName = "kelm_essai_session";
  RegisterClassA(&c);
  HWND premiere =
      CreateWindowExA(0, c.lpszClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  HWND seconde =
      CreateWindowExA(0, c.lpszClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(premiere, nullptr);
  ASSERT_NE(seconde, nullptr);
  struct Cas {
    LONG_PTR reponse_seconde;
    bool acceptee;
    std::vector<Recu> attendus;
  };
  const Cas cas[] = {
      {0,
       false,
       {{premiere, WM_QUERYENDSESSION, 0}, {seconde, WM_QUERYENDSESSION, 0}, {premiere, WM_ENDSESSION, FALSE}}},
      {1,
       true,
       {{premiere, WM_QUERYENDSESSION, 0},
        {seconde, WM_QUERYENDSESSION, 0},
        {premiere, WM_ENDSESSION, TRUE},
        {seconde, WM_ENDSESSION, TRUE}}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.reponse_seconde);
    SetWindowLongPtrA(premiere, GWLP_USERDATA, 1);
    SetWindowLongPtrA(seconde, GWLP_USERDATA, k.reponse_seconde);
    recus_session.clear();
    EXPECT_EQ(kelm_plateforme::Demander_fin_de_session(), k.acceptee);
    ASSERT_EQ(recus_session.size(), k.attendus.size());
    for (size_t i = 0; i < k.attendus.size(); ++i) {
      EXPECT_EQ(recus_session[i].fenetre, k.attendus[i].fenetre) << i;
      EXPECT_EQ(recus_session[i].message, k.attendus[i].message) << i;
      EXPECT_EQ(recus_session[i].wparam, k.attendus[i].wparam) << i;
    }
  }
  DestroyWindow(premiere);
  DestroyWindow(seconde);
}
