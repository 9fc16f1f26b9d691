// The picking loops driven by the script runner's mouse and key actions,
// which run at the idle moments of the loop itself.

#include "dessin_essai.h"

#include "test/dossier_temporaire.h"
#include "test/script.h"

#include <fstream>
#include <string>

using kelm_essai::Fixture_dessin;

namespace {

class Pointage_dessin : public Fixture_dessin {
 protected:
  // The temporary stream closes at the end of its statement, so the text is on disk before Charger
  // reads it. The actions then wait for the loop that runs next, so Script must come before the
  // pick.
  void Script(const std::string& texte) {
    const std::string nom = dossier.chemin() + "/pointage.txt";
    std::ofstream(nom) << "cible kelm_vx_6.15_fenetre_dessin\n" << texte;
    std::string erreur;
    ASSERT_TRUE(kelm_plateforme::script::Charger(nom, &erreur)) << erreur;
  }
  kelm_test::Dossier_temporaire dossier{"kelm_pointage"};
};

TEST_F(Pointage_dessin, Fin_par_clic_bouton_droit_ou_echappement) {
  auto& f = Dessin(400, 300, true);
  // Key messages go to the window with the focus, and the Escape cases need them to reach this
  // one.
  SetFocus(f.handle);
  // px and py are checked for refused picks too: a right click gives its own position, Escape that
  // of the last move. In the last case 512 is WM_MOUSEMOVE, 27 equals VK_ESCAPE and 0x00140014 is
  // the point (20, 20).
  struct Cas {
    const char* nom;
    bool grand, bande;
    const char* script;
    bool choisi;
    std::int32_t px, py;
  } cas[] = {
      {"clic", true, false, "deplacer 50 60\nclic 50 60\n", true, 50, 60},
      {"clic petit curseur en bande", false, true, "deplacer 90 20\nclic 120 40\n", true, 120, 40},
      {"bouton droit", true, false, "deplacer 50 60\nclic 70 80 droit\n", false, 70, 80},
      {"echappement", true, true, "deplacer 50 60\ntouche ESCAPE\n", false, 50, 60},
      {"echappement petit curseur", false, false, "deplacer 30 30\ntouche ESCAPE\n", false, 30, 30},
      // A move whose WParam happens to be 27 is no Escape.
      {"mouvement de WParam 27", true, false, "deplacer 10 10\nenvoyer 512 27 0x00140014\nclic 200 100\n", true, 200,
       100},
  };
  for (const auto& c : cas) {
    Script(c.script);
    // The results start at values no case expects, so a pick that left them alone would fail.
    bool choisi = !c.choisi;
    std::int32_t px = 5, py = 5;
    if (c.grand) f.Pointer_grand_curseur(c.bande, choisi, px, py);
    else f.Pointer_petit_curseur(c.bande, choisi, px, py);
    EXPECT_EQ(choisi, c.choisi) << c.nom;
    EXPECT_EQ(px, c.px) << c.nom;
    EXPECT_EQ(py, c.py) << c.nom;
    // Messages left over from this case are handled now, so that they cannot end the next pick.
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Pointage_dessin, Attend_les_messages_sans_tourner_a_vide) {
  auto& f = Dessin(400, 300, true);
  // The timer fires inside the picking loop, and its handler supplies the move and click that end
  // the pick. It kills the timer first, so this happens once.
  f.intercepter = [&](TMessage_fenetre& m) {
    if (m.Message != WM_TIMER) return false;
    KillTimer(f.handle, 1);
    kelm_plateforme::pilote::Deplacer_souris(f.handle, 30, 40);
    kelm_plateforme::pilote::Cliquer(f.handle, 30, 40);
    return true;
  };
  SetTimer(f.handle, 1, 300, nullptr);
  bool choisi = false;
  std::int32_t px = 0, py = 0;
  f.Pointer_grand_curseur(false, choisi, px, py);
  EXPECT_TRUE(choisi);
  EXPECT_EQ(px, 30);
  EXPECT_EQ(py, 40);
  // The loop has some 300 ms to wait before the click. Polling without blocking would take far
  // more than 200 turns.
  EXPECT_LT(f.Tours_pointage(), 200);
}

// The window closed during a pick that one of its handlers runs: the pick
// ends unchosen, the window stays whole until the handler returns, then
// closes.
TEST_F(Pointage_dessin, Fermeture_de_la_fenetre_pendant_le_pointage) {
  const struct Cas {
    const char* nom;
    bool grand, bande;
  } cas[] = {{"grand curseur", true, false}, {"petit curseur", false, false}, {"bande", true, true}};
  for (const auto& c : cas) {
    auto& f = Dessin(400, 300, true);
    // The handle is kept apart because the window object may no longer be read once the window has
    // closed.
    HWND h = parent->handle;
    bool choisi = true, vivante = false;
    f.intercepter = [&](TMessage_fenetre& m) {
      if (m.Message != WM_COMMAND) return false;
      std::int32_t px = 20, py = 20;
      if (c.grand) f.Pointer_grand_curseur(c.bande, choisi, px, py);
      else f.Pointer_petit_curseur(c.bande, choisi, px, py);
      // Read as soon as the pick returns, while the handler is still running: the window must
      // still be in the application's list.
      vivante = application.fenetres->Indice(&f) > 0;
      // As the programs' commands do after a pick.
      f.Vider();
      return true;
    };
    Script("deplacer 50 60\nfermer\n");
    // SendMessageA returns only after the handler has, so the checks below see the window after
    // its delayed closing.
    SendMessageA(f.handle, WM_COMMAND, 1, 0);
    EXPECT_FALSE(choisi) << c.nom;
    EXPECT_TRUE(vivante) << c.nom;
    EXPECT_FALSE(IsWindow(h)) << c.nom;
    // Both pointers refer to windows now closed, so they are cleared before the next case or the
    // teardown can use them.
    parent = nullptr;
    fenetre = nullptr;
    EXPECT_EQ(GetCapture(), nullptr) << c.nom;
  }
}

TEST_F(Pointage_dessin, Fin_du_programme_pendant_le_pointage) {
  auto& f = Dessin(400, 300, true);
  // The quit message is already waiting when the pick starts. The loop must end unchosen and post
  // it again with its exit code, 4, or the program would never learn that it has to stop.
  PostQuitMessage(4);
  bool choisi = true;
  std::int32_t px = 0, py = 0;
  f.Pointer_petit_curseur(false, choisi, px, py);
  EXPECT_FALSE(choisi);
  // Posted again for the program's own loop.
  MSG m{};
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(m.wParam, 4u);
}

}  // namespace
