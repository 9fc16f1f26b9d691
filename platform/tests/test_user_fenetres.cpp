// Window classes, creation and destruction, subclassing, window longs,
// geometry and show states.
#include "test_user_aide.h"

#include "user/fenetres_internes.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace essai_fenetres;
namespace pilote = kelm_plateforme::pilote;

namespace {

// The journal and the reactions are shared by all tests, so both ends of each test reset them.
// Many reactions capture locals of the test body by reference; those are gone by TearDown, and
// Remettre_a_zero clears the reactions before it destroys windows so that none of them runs then.
class Fenetre : public ::testing::Test {
 protected:
  void SetUp() override { Remettre_a_zero(); }
  void TearDown() override { Remettre_a_zero(); }
};

// File-wide because a window procedure is a plain function pointer and can capture nothing. It
// must hold the replaced procedure before Sous_classe has a message to pass on.
WNDPROC procedure_precedente = nullptr;
// Written by both the subclass and the class reaction, so one list shows which of them ran first.
std::vector<std::string> ordre_sous_classe;

LRESULT CALLBACK Sous_classe(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER + 1) {
    ordre_sous_classe.push_back("sous-classe");
    if (w == 1) return 77;  // refused here, never reaches the class procedure
  }
  return CallWindowProcA(procedure_precedente, h, m, w, l);
}

}  // namespace

TEST_F(Fenetre, Creation_envoie_nccreate_create_puis_taille_et_position) {
  HWND h = Principale();
  ASSERT_NE(h, nullptr);
  const auto v = Messages_de(h, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE});
  // An assertion, not an expectation, since the four indexed reads below need at least four
  // entries; later sizes or moves are allowed.
  ASSERT_GE(v.size(), 4u);
  EXPECT_EQ(v[0], UINT(WM_NCCREATE));
  EXPECT_EQ(v[1], UINT(WM_CREATE));
  EXPECT_EQ(v[2], UINT(WM_SIZE));
  EXPECT_EQ(v[3], UINT(WM_MOVE));
  RECT fenetre, client;
  GetWindowRect(h, &fenetre);
  GetClientRect(h, &client);
  EXPECT_EQ(fenetre.right - fenetre.left, 400);
  EXPECT_EQ(fenetre.bottom - fenetre.top, 300);
  // The frame and caption are outside the client area.
  EXPECT_EQ(client.right, 400 - 2 * GetSystemMetrics(SM_CXFRAME));
  EXPECT_EQ(client.bottom, 300 - 2 * GetSystemMetrics(SM_CYFRAME) - GetSystemMetrics(SM_CYCAPTION));
  const Message_recu* taille = Premier(h, WM_SIZE);
  // WM_SIZE carries the client size, not the 400 by 300 of the whole window.
  EXPECT_EQ(LOWORD(taille->lparam), client.right);
  EXPECT_EQ(HIWORD(taille->lparam), client.bottom);
  EXPECT_TRUE(IsWindowVisible(h));
  // Qt's own report of the shown window agrees with the layer's.
  pilote::Pomper_jusqu_au_repos();
  // Read again after pumping, because events from Qt could have moved or resized the window: 10 +
  // 400 = 410 and 10 + 300 = 310 must still hold.
  RECT apres;
  GetWindowRect(h, &apres);
  EXPECT_EQ(apres.left, 10);
  EXPECT_EQ(apres.top, 10);
  EXPECT_EQ(apres.right, 410);
  EXPECT_EQ(apres.bottom, 310);
}

TEST_F(Fenetre, Wm_create_refuse_ne_laisse_aucune_fenetre) {
  // The reaction keeps the handle, as the caller of CreateWindowExA only gets null when WM_CREATE
  // answers -1.
  HWND refusee = nullptr;
  reactions[WM_CREATE] = [&](HWND h, WPARAM, LPARAM, LRESULT* r) {
    refusee = h;
    *r = -1;
    return true;
  };
  EXPECT_EQ(Principale(), nullptr);
  ASSERT_NE(refusee, nullptr);
  EXPECT_FALSE(IsWindow(refusee));
  // A refused window still gets WM_NCDESTROY, the message where programs free what they attached
  // in WM_NCCREATE.
  EXPECT_NE(Premier(refusee, WM_NCDESTROY), nullptr);
}

TEST_F(Fenetre, Classe_inconnue_ou_deja_enregistree) {
  EXPECT_EQ(CreateWindowExA(0, "pas_de_telle_classe", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  Classe("essai_double");
  WNDCLASSA wc{};
  wc.lpfnWndProc = Procedure_essai;
  wc.lpszClassName = "ESSAI_DOUBLE";  // names are compared without case
  // The second registration must fail and leave the first in place, which the lookup under a third
  // spelling confirms.
  EXPECT_EQ(RegisterClassA(&wc), 0);
  WNDCLASSA lu{};
  EXPECT_TRUE(GetClassInfoA(nullptr, "Essai_Double", &lu));
  EXPECT_EQ(lu.lpfnWndProc, &Procedure_essai);
}

TEST_F(Fenetre, Sous_classe_voit_le_message_d_abord_et_le_passe) {
  HWND h = Principale();
  // SetWindowLongA returns the procedure it replaces, which is the one Sous_classe has to call.
  procedure_precedente =
      reinterpret_cast<WNDPROC>(SetWindowLongA(h, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Sous_classe)));
  EXPECT_EQ(procedure_precedente, &Procedure_essai);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongA(h, GWL_WNDPROC)), &Sous_classe);
  ordre_sous_classe.clear();
  reactions[WM_USER + 1] = [](HWND, WPARAM, LPARAM, LRESULT* r) {
    ordre_sous_classe.push_back("classe");
    *r = 5;
    return true;
  };
  // With wparam 0 the subclass notes itself and passes the message on, and the 5 set by the class
  // reaction comes back through CallWindowProcA.
  EXPECT_EQ(SendMessageA(h, WM_USER + 1, 0, 0), 5);
  EXPECT_EQ(ordre_sous_classe, (std::vector<std::string>{"sous-classe", "classe"}));
  ordre_sous_classe.clear();
  // With wparam 1 the subclass answers 77 itself, so the class reaction adds nothing to the list.
  EXPECT_EQ(SendMessageA(h, WM_USER + 1, 1, 0), 77);
  EXPECT_EQ(ordre_sous_classe, (std::vector<std::string>{"sous-classe"}));
}

TEST_F(Fenetre, Longs_de_fenetre) {
  HWND parent = Principale();
  HWND h = Enfant(parent, 42, 5, 6, 50, 40);
  struct Cas {
    int index;
    LONG_PTR valeur;
    LONG_PTR lu;  // what reads back
  };
  // Classe reserves 16 extra bytes, which is room for two 8-byte values at offsets 0 and 8; offset
  // 16 starts just past them. The user data value needs more than 32 bits, so a store cut to a
  // 32-bit long would fail here.
  const Cas cas[] = {
      {GWL_USERDATA, 0x1234567890LL, 0x1234567890LL},
      {GWL_ID, 43, 43},
      {0, 11, 11},
      {8, -3, -3},
      {16, 9, 0},  // past cbWndExtra: refused
      {-1000, 9, 0},
  };
  for (const auto& c : cas) {
    // A refused index is not reported here; it shows up as 0 when read back.
    SetWindowLongPtrA(h, c.index, c.valeur);
    EXPECT_EQ(GetWindowLongPtrA(h, c.index), c.lu) << c.index;
  }
  // The child was created with id 42; writing GWL_ID has to change what GetDlgCtrlID reports as
  // well.
  EXPECT_EQ(GetDlgCtrlID(h), 43);
  EXPECT_TRUE(GetWindowLongA(h, GWL_STYLE) & WS_CHILD);
  EXPECT_EQ(reinterpret_cast<HWND>(GetWindowLongPtrA(h, GWL_HWNDPARENT)), parent);
}

TEST_F(Fenetre, Parents_enfants_et_recherche) {
  HWND parent = Principale(Classe("essai_cherchee"));
  HWND a = Enfant(parent, 1, 10, 20, 50, 40);
  HWND b = Enfant(parent, 2, 70, 20, 50, 40, Classe("essai_autre_enfant"));
  EXPECT_EQ(GetParent(a), parent);
  EXPECT_EQ(GetParent(parent), nullptr);
  EXPECT_TRUE(IsChild(parent, a));
  EXPECT_FALSE(IsChild(a, parent));
  EXPECT_EQ(FindWindowA("ESSAI_CHERCHEE", nullptr), parent);
  EXPECT_EQ(FindWindowA("essai_cherchee", "Essai"), parent);
  EXPECT_EQ(FindWindowA("essai_cherchee", "Autre titre"), nullptr);
  EXPECT_EQ(FindWindowExA(parent, nullptr, "essai_autre_enfant", nullptr), b);
  // Given a as the starting child, the search begins after it, and the null class name accepts any
  // class, so the next sibling b is found.
  EXPECT_EQ(FindWindowExA(parent, a, nullptr, nullptr), b);
  EXPECT_EQ(pilote::Chercher_controle(parent, 2), b);
  RECT r;
  GetWindowRect(a, &r);
  POINT p{0, 0};
  ClientToScreen(parent, &p);
  // A child is placed from its parent's client origin, not from the corner of the frame, hence the
  // conversion of (0,0) first.
  EXPECT_EQ(r.left, p.x + 10);
  EXPECT_EQ(r.top, p.y + 20);
  POINT q{3, 4};
  ClientToScreen(a, &q);
  // Through the screen from a to b: a starts at x 10 and b at x 70, so x 3 in a is 3 - 60 = -57 in
  // b. Both start at y 20, so y stays 4.
  ScreenToClient(b, &q);
  EXPECT_EQ(q.x, 3 - 60);
  EXPECT_EQ(q.y, 4);
}

TEST_F(Fenetre, Destruction_envoie_destroy_parent_d_abord_et_ncdestroy_enfant_d_abord) {
  HWND parent = Principale();
  HWND enfant = Enfant(parent, 1, 0, 0, 20, 20);
  // Drops the creation messages; the walk below then covers both windows, which Messages_de could
  // not order against each other.
  journal.clear();
  EXPECT_TRUE(DestroyWindow(parent));
  std::vector<std::pair<HWND, UINT>> ordre;
  for (const auto& m : journal)
    if (m.message == WM_DESTROY || m.message == WM_NCDESTROY) ordre.emplace_back(m.hwnd, m.message);
  const std::vector<std::pair<HWND, UINT>> attendu = {
      {parent, WM_DESTROY}, {enfant, WM_DESTROY}, {enfant, WM_NCDESTROY}, {parent, WM_NCDESTROY}};
  EXPECT_EQ(ordre, attendu);
  EXPECT_FALSE(IsWindow(parent));
  EXPECT_FALSE(IsWindow(enfant));
  // A handle that is already dead makes DestroyWindow fail rather than send the messages twice.
  EXPECT_FALSE(DestroyWindow(parent));
}

TEST_F(Fenetre, Detruite_dans_son_propre_gestionnaire_sans_acces_liberes) {
  HWND h = Principale();
  HWND enfant = Enfant(h, 1, 0, 0, 20, 20);
  bool apres = false;
  reactions[WM_USER] = [&](HWND moi, WPARAM, LPARAM, LRESULT*) {
    DestroyWindow(moi);
    // Still inside the procedure: the handle is dead, calls on it are refused.
    apres = !IsWindow(moi) && !IsWindow(enfant) && SendMessageA(moi, WM_USER + 5, 0, 0) == 0 &&
            !PostMessageA(moi, WM_USER + 6, 0, 0);
    // Counts as handled, so Procedure_essai does not go on to DefWindowProcA with a dead handle.
    return true;
  };
  PostMessageA(h, WM_USER, 0, 0);
  // Both messages are in the queue before pumping starts. The first destroys the window, and the
  // second must then be dropped rather than delivered.
  PostMessageA(h, WM_USER + 7, 0, 0);  // waiting for a window that goes
  pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(apres);
  EXPECT_EQ(Premier(h, WM_USER + 7), nullptr);
  EXPECT_EQ(Premier(h, WM_USER + 5), nullptr);
}

TEST_F(Fenetre, Fermee_depuis_son_wm_paint) {
  HWND h = Principale();
  // Set after creation, so the first paint must still be pending when pumping starts.
  reactions[WM_PAINT] = [](HWND moi, WPARAM, LPARAM, LRESULT*) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(moi, &ps);
    // The window dies between BeginPaint and EndPaint, so FillRect draws on a DC whose window is
    // gone and EndPaint gets a dead handle; neither may crash.
    DestroyWindow(moi);
    RECT r{0, 0, 10, 10};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(moi, &ps);
    return true;
  };
  pilote::Pomper_jusqu_au_repos();
  EXPECT_FALSE(IsWindow(h));
  EXPECT_NE(Premier(h, WM_NCDESTROY), nullptr);
}

TEST_F(Fenetre, Bouton_fermer_du_gestionnaire_donne_wm_close) {
  HWND h = Principale();
  bool refuser = true;
  // Returning true swallows WM_CLOSE and the window stays. Returning false lets DefWindowProcA
  // have it, and its answer to WM_CLOSE is to destroy the window. The flag is captured by
  // reference, so the later change takes effect.
  reactions[WM_CLOSE] = [&](HWND, WPARAM, LPARAM, LRESULT*) { return refuser; };
  kelm_plateforme::Widget_de(h)->close();
  pilote::Pomper_jusqu_au_repos();
  ASSERT_NE(Premier(h, WM_CLOSE), nullptr);
  EXPECT_TRUE(IsWindow(h));  // the program said no
  refuser = false;
  kelm_plateforme::Widget_de(h)->close();
  pilote::Pomper_jusqu_au_repos();
  EXPECT_FALSE(IsWindow(h));
}

TEST_F(Fenetre, Etats_montrer_minimiser_maximiser_restaurer) {
  HWND h = Principale();
  RECT normal;
  GetWindowRect(h, &normal);
  struct Cas {
    int commande;
    bool visible, iconique, agrandie;
    WPARAM type_taille;  // the last WM_SIZE's type, or -1 when none
  };
  // The rows are one sequence, each starting from the state the row before left, so their order
  // matters. A minimised window still counts as visible, and hiding or showing alone changes no
  // size, hence no WM_SIZE in the first two rows.
  const Cas cas[] = {
      {SW_HIDE, false, false, false, WPARAM(-1)},
      {SW_SHOW, true, false, false, WPARAM(-1)},
      {SW_MINIMIZE, true, true, false, SIZE_MINIMIZED},
      {SW_RESTORE, true, false, false, SIZE_RESTORED},
      {SW_SHOWMAXIMIZED, true, false, true, SIZE_MAXIMIZED},
      {SW_RESTORE, true, false, false, SIZE_RESTORED},
  };
  for (const auto& c : cas) {
    journal.clear();
    ShowWindow(h, c.commande);
    EXPECT_EQ(IsWindowVisible(h) != 0, c.visible) << c.commande;
    EXPECT_EQ(IsIconic(h) != 0, c.iconique) << c.commande;
    EXPECT_EQ(IsZoomed(h) != 0, c.agrandie) << c.commande;
    const Message_recu* taille = nullptr;
    // Keeps the last WM_SIZE, where Premier would give the first, because one command may send
    // several and the final one tells the resulting state.
    for (const auto& m : journal)
      if (m.message == WM_SIZE) taille = &m;
    if (c.type_taille == WPARAM(-1)) {
      EXPECT_EQ(taille, nullptr) << c.commande;
    } else {
      ASSERT_NE(taille, nullptr) << c.commande;
      EXPECT_EQ(taille->wparam, c.type_taille) << c.commande;
    }
  }
  RECT r;
  GetWindowRect(h, &r);
  EXPECT_EQ(r.right - r.left, normal.right - normal.left);
}

TEST_F(Fenetre, Maximisee_puis_replacee_par_son_gestionnaire) {
  // A main window that puts itself back at its own size when maximised.
  reactions[WM_SIZE] = [](HWND h, WPARAM w, LPARAM, LRESULT*) {
    // MoveWindow sends a WM_SIZE of its own back into this reaction; the test on w keeps that one
    // from moving the window again and so ends the nesting.
    if (w == SIZE_MAXIMIZED) MoveWindow(h, 0, 0, 400, 300, TRUE);
    return false;
  };
  HWND h = Principale();
  ShowWindow(h, SW_MAXIMIZE);
  RECT r;
  GetWindowRect(h, &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 300);
  EXPECT_FALSE(IsZoomed(h));
}

TEST_F(Fenetre, Deplacement_et_taille_envoient_wm_move_et_wm_size) {
  HWND parent = Principale();
  HWND h = Enfant(parent, 1, 0, 0, 100, 80);
  // Without this, Premier would find the WM_SIZE and WM_MOVE sent at creation.
  journal.clear();
  MoveWindow(h, 10, 15, 120, 90, TRUE);
  const Message_recu* taille = Premier(h, WM_SIZE);
  const Message_recu* position = Premier(h, WM_MOVE);
  ASSERT_NE(taille, nullptr);
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(LOWORD(taille->lparam), 120);
  EXPECT_EQ(HIWORD(taille->lparam), 90);
  // For a child, WM_MOVE gives the position in the parent's client area, so the numbers match
  // those given to MoveWindow.
  EXPECT_EQ(GET_X_LPARAM(position->lparam), 10);
  EXPECT_EQ(GET_Y_LPARAM(position->lparam), 15);
  journal.clear();
  // SWP_NOSIZE makes the two zeros for width and height ignored, so the child stays 120 by 90 and
  // gets only WM_MOVE.
  SetWindowPos(h, nullptr, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(Premier(h, WM_SIZE), nullptr);
  EXPECT_NE(Premier(h, WM_MOVE), nullptr);
  EXPECT_EQ(kelm_plateforme::Widget_de(h)->geometry(), QRect(30, 30, 120, 90));
}

TEST_F(Fenetre, Texte_de_fenetre_coupe_et_titre_qt) {
  HWND h = Principale();
  EXPECT_TRUE(SetWindowTextA(h, "Ossature \xE9tudi\xE9"));  // CP1252
  // Room for eight characters and the terminating zero, so the copy stops just before the space.
  char tampon[9];
  EXPECT_EQ(GetWindowTextA(h, tampon, sizeof tampon), 8);
  EXPECT_STREQ(tampon, "Ossature");
  // The length is that of the whole title in CP1252 bytes, one per character: 8 + 1 + 6 = 15.
  // Counted in UTF-8 it would be 17, as each é takes two bytes.
  EXPECT_EQ(GetWindowTextLengthA(h), 15);
  EXPECT_EQ(kelm_plateforme::Widget_de(h)->windowTitle(), QString::fromUtf8("Ossature étudié"));
}

TEST_F(Fenetre, Desactivee_perd_le_focus_et_le_signale) {
  HWND parent = Principale();
  HWND h = Enfant(parent, 1, 0, 0, 20, 20);
  SetFocus(h);
  EXPECT_EQ(GetFocus(), h);
  // EnableWindow returns whether the window was disabled before the call, so it is false here and
  // true when the child is enabled again below.
  EXPECT_FALSE(EnableWindow(h, FALSE));
  EXPECT_FALSE(IsWindowEnabled(h));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_NE(Premier(h, WM_ENABLE), nullptr);
  // A disabled window cannot take the focus, so SetFocus returns null.
  EXPECT_EQ(SetFocus(h), nullptr);
  EXPECT_TRUE(EnableWindow(h, TRUE));
  EXPECT_TRUE(IsWindowEnabled(h));
}

TEST_F(Fenetre, Fenetre_possedee_reste_active_quand_son_proprietaire_est_desactive) {
  HWND proprietaire = Principale();
  HWND possedee = CreateWindowExA(0, Classe("essai_principale"), "Boite", WS_POPUP | WS_CAPTION | WS_VISIBLE, 20, 20,
                                  200, 100, proprietaire, nullptr, nullptr, nullptr);
  ASSERT_NE(possedee, nullptr);
  // GetParent returns the owner for a popup window, though the popup is no child of it.
  EXPECT_EQ(GetParent(possedee), proprietaire);
  EXPECT_EQ(GetWindow(possedee, GW_OWNER), proprietaire);
  HWND controle = Enfant(possedee, 1, 0, 0, 20, 20);
  EnableWindow(proprietaire, FALSE);  // as a modal dialog does to its owner
  EXPECT_TRUE(IsWindowEnabled(possedee));
  EXPECT_TRUE(kelm_plateforme::Widget_de(possedee)->isEnabled());
  EXPECT_TRUE(kelm_plateforme::Widget_de(controle)->isEnabled());
  // Disabling the owner shows on its client area, while the owned window and its control stay
  // usable.
  EXPECT_FALSE(kelm_plateforme::Zone_client_de(proprietaire)->isEnabled());
  // A nested modal disables the owned window in turn; what it owns stays usable.
  HWND seconde = CreateWindowExA(0, Classe("essai_principale"), "Seconde", WS_POPUP | WS_CAPTION | WS_VISIBLE, 40, 40,
                                 100, 60, possedee, nullptr, nullptr, nullptr);
  EnableWindow(possedee, FALSE);
  // The control is a child of possedee and is disabled with it; seconde is only owned by it and is
  // not.
  EXPECT_FALSE(kelm_plateforme::Widget_de(controle)->isEnabled());
  EXPECT_TRUE(kelm_plateforme::Widget_de(seconde)->isEnabled());
  EXPECT_TRUE(kelm_plateforme::Zone_client_de(seconde)->isEnabled());
  // Message boxes and the file and print dialogs open over the owner's frame.
  for (HWND h : {proprietaire, possedee}) {
    QWidget boite(kelm_plateforme::Widget_de(h), Qt::Dialog);
    EXPECT_TRUE(boite.isEnabled());
  }
  // The outer owner is still disabled at this point, so the control's recovery depends on possedee
  // alone.
  EnableWindow(possedee, TRUE);
  EXPECT_TRUE(kelm_plateforme::Widget_de(controle)->isEnabled());
  journal.clear();
  kelm_plateforme::Widget_de(proprietaire)->close();  // the close button of a disabled window does nothing
  EXPECT_EQ(Premier(proprietaire, WM_CLOSE), nullptr);
  EnableWindow(proprietaire, TRUE);
  DestroyWindow(proprietaire);
  EXPECT_FALSE(IsWindow(possedee));  // owned windows go with their owner
}

TEST_F(Fenetre, Style_change_puis_swp_framechanged_remesure_le_cadre) {
  HWND parent = Principale();
  HWND h = Enfant(parent, 1, 0, 0, 100, 80);
  SetWindowLongA(h, GWL_STYLE, GetWindowLongA(h, GWL_STYLE) | WS_BORDER);
  RECT c;
  GetClientRect(h, &c);
  EXPECT_EQ(c.right, 100);  // not before the frame is measured again
  journal.clear();
  // The four zeros are ignored through SWP_NOMOVE and SWP_NOSIZE; the call serves only to have the
  // new border taken into account.
  SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  GetClientRect(h, &c);
  // The border takes its width from both sides: with a border of 1, 100 - 2 = 98.
  EXPECT_EQ(c.right, 100 - 2 * GetSystemMetrics(SM_CXBORDER));
  // The outer size did not change, but the client area shrank, and that is what WM_SIZE reports.
  EXPECT_NE(Premier(h, WM_SIZE), nullptr);
  POINT p{0, 0};
  ClientToScreen(h, &p);
  RECT r;
  GetWindowRect(h, &r);
  EXPECT_EQ(p.x, r.left + GetSystemMetrics(SM_CXBORDER));
}
