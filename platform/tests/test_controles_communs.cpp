// The common controls: the tool bar (bitmap strip, wrapping, greyed and
// checked buttons, WM_COMMAND, tooltips asked of the parent), the status bar,
// the track bar and the up-down control with its buddy.
#include "fenetre_essai.h"
#include "modele_ecrit.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"
#include "win_gdi.h"
#include "win_kernel.h"

#include "user/fenetres_internes.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

using kelm_essai::Creer_fenetre_essai;
using kelm_essai::Recus;
using kelm_essai::Recus_de;
namespace pilote = kelm_plateforme::pilote;

namespace {

// Drives the common controls through their window messages and checks what they answer, draw and
// report to the parent. The fixture gives each test a new parent window and an emptied list of
// received messages; Bande and Barre_systeme build the picture strip and the bar for the two tool
// bar tests. Simulated clicks and keys are followed by a pump of the message loop before the
// records are read. The up-down test instead runs inside a modal dialog, with its steps queued
// beforehand.
constexpr int Cote = 24;  // button size; images are Cote - 10

// A strip of n cells, cell i filled with colours[i].
HBITMAP Bande(const std::vector<COLORREF>& couleurs, int cote) {
  HDC ecran = GetDC(nullptr);
  HDC memoire = CreateCompatibleDC(ecran);
  // Made from the screen DC: a new memory DC holds a monochrome bitmap, and a bitmap compatible
  // with it would lose the colours.
  HBITMAP bande = CreateCompatibleBitmap(ecran, cote * static_cast<int>(couleurs.size()), cote);
  HGDIOBJ ancien = SelectObject(memoire, bande);
  for (std::size_t i = 0; i < couleurs.size(); ++i) {
    HBRUSH pinceau = CreateSolidBrush(couleurs[i]);
    // The right edge is exclusive, so cells touch without overlapping: with a side of 14, cell 1
    // covers x = 14 to 27.
    RECT r{static_cast<LONG>(i) * cote, 0, static_cast<LONG>(i + 1) * cote, cote};
    FillRect(memoire, &r, pinceau);
    DeleteObject(pinceau);
  }
  // The strip must leave the DC before the DC goes, so that the caller can select it elsewhere.
  // The caller owns it and deletes it.
  SelectObject(memoire, ancien);
  DeleteDC(memoire);
  ReleaseDC(nullptr, ecran);
  return bande;
}

// The bar as the system builds it (style 0x5000014E, 20-byte TBBUTTON asked).
HWND Barre_systeme(HWND parent, int colonnes, const std::vector<int>& commandes, HBITMAP bande, int cellules) {
  HWND barre = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", 0x5000014E, 0, 0, Cote * colonnes, Cote, parent,
                               reinterpret_cast<HMENU>(102), nullptr, nullptr);
  // The structure size has to be told before any button is added.
  SendMessageA(barre, TB_BUTTONSTRUCTSIZE, 20, 0);
  SendMessageA(barre, TB_SETBUTTONSIZE, 0, MAKELONG(Cote, Cote));
  SendMessageA(barre, TB_SETBITMAPSIZE, 0, MAKELONG(Cote - 10, Cote - 10));
  // With a null instance, the second field is a bitmap handle and not a resource number.
  TBADDBITMAP ajout{nullptr, reinterpret_cast<UINT_PTR>(bande)};
  // The answer is the index of the first image added; 0 is what lets the buttons below number
  // their images from 0.
  EXPECT_EQ(SendMessageA(barre, TB_ADDBITMAP, static_cast<WPARAM>(cellules), reinterpret_cast<LPARAM>(&ajout)), 0);
  std::vector<TBBUTTON> boutons(commandes.size());
  int image = 0;
  for (std::size_t i = 0; i < commandes.size(); ++i) {
    TBBUTTON& b = boutons[i];
    b = TBBUTTON{};
    // The last button of each row carries the wrap flag: with 3 columns that is index 2, so index
    // 3 opens the second row.
    b.fsState = ((i + 1) % static_cast<std::size_t>(colonnes) == 0) ? TBSTATE_WRAP : 0;
    b.fsStyle = TBSTYLE_SEP;
    // Command 0 stands for a separator, which uses up no image: {501, 502, 0, 503} gives images 0,
    // 1, none, 2.
    if (commandes[i] != 0) {
      b.iBitmap = image++;
      b.idCommand = commandes[i];
      b.fsState |= TBSTATE_ENABLED;
      b.fsStyle = TBSTYLE_BUTTON;
    }
  }
  EXPECT_TRUE(SendMessageA(barre, TB_ADDBUTTONSA, boutons.size(), reinterpret_cast<LPARAM>(boutons.data())));
  return barre;
}

// Takes the position in the bar, separators counted, not the command identifier.
RECT Rect_bouton(HWND barre, int index) {
  RECT r{};
  SendMessageA(barre, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
  return r;
}

// Renders the widget anew at each call, so a state changed just before is seen without waiting for
// a paint message.
QRgb Pixel_widget(HWND h, int x, int y) { return kelm_plateforme::Widget_de(h)->grab().toImage().pixel(x, y); }

// Destroying the parent also destroys its children, so a test may leave its control alive at the
// end.
class Controles_communs : public testing::Test {
 protected:
  void SetUp() override {
    fenetre_ = Creer_fenetre_essai(500, 300);
    ASSERT_NE(fenetre_, nullptr);
    Recus().clear();
  }
  void TearDown() override { DestroyWindow(fenetre_); }
  HWND fenetre_ = nullptr;
};

}  // namespace

TEST_F(Controles_communs, Barre_outils_enroule_grise_coche_et_envoie_ses_commandes) {
  HBITMAP bande = Bande({RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)}, Cote - 10);
  // Three columns: A, B, separator | C on the second row.
  HWND barre = Barre_systeme(fenetre_, 3, {501, 502, 0, 503}, bande, 3);
  ASSERT_NE(barre, nullptr);
  // The separator counts as a position, which puts 503 at index 3.
  EXPECT_EQ(SendMessageA(barre, TB_COMMANDTOINDEX, 503, 0), 3);
  // The separator has command 0 but must not be found by it.
  EXPECT_EQ(SendMessageA(barre, TB_COMMANDTOINDEX, 0, 0), -1);
  const RECT c = Rect_bouton(barre, 3);
  EXPECT_EQ(c.left, 0);
  EXPECT_EQ(c.top, Cote);
  EXPECT_EQ(c.right, Cote);
  const RECT b = Rect_bouton(barre, 1);
  EXPECT_EQ(b.left, Cote);
  EXPECT_EQ(b.top, 0);

  // A disabled button is drawn grey, an enabled one in its colour.
  EXPECT_TRUE(SendMessageA(barre, TB_ENABLEBUTTON, 502, MAKELONG(FALSE, 0)));
  EXPECT_FALSE(SendMessageA(barre, TB_ISBUTTONENABLED, 502, 0));
  const QRgb rouge = Pixel_widget(barre, Cote / 2, Cote / 2);
  const QRgb grise = Pixel_widget(barre, Cote + Cote / 2, Cote / 2);
  EXPECT_GT(qRed(rouge), 200);
  EXPECT_LT(qGreen(rouge), 60);
  // Equal channels mean a colour without hue, so the check holds for any shade of grey.
  EXPECT_EQ(qRed(grise), qGreen(grise));
  EXPECT_EQ(qGreen(grise), qBlue(grise));

  // Clicks: the enabled button sends WM_COMMAND with the bar's handle; the disabled one nothing.
  pilote::Cliquer(barre, Cote / 2, Cote / 2);
  pilote::Cliquer(barre, Cote + Cote / 2, Cote / 2);
  pilote::Pomper_jusqu_au_repos();
  const auto commandes = Recus_de(WM_COMMAND);
  ASSERT_EQ(commandes.size(), 1u);
  EXPECT_EQ(LOWORD(commandes[0].wparam), 501);
  EXPECT_EQ(reinterpret_cast<HWND>(commandes[0].lparam), barre);

  // Checked: pushed look (the picture moves one pixel down and right).
  const QRgb avant = Pixel_widget(barre, Cote / 2 - 7, Cote / 2 - 7);
  EXPECT_TRUE(SendMessageA(barre, TB_CHECKBUTTON, 501, MAKELONG(TRUE, 0)));
  EXPECT_TRUE(SendMessageA(barre, TB_ISBUTTONCHECKED, 501, 0));
  // A 14-pixel picture centred in 24 pixels starts at 5, and the sampled point is (12 - 7, 12 - 7)
  // = (5, 5), its corner. A shift of one pixel uncovers that point, so its colour changes.
  EXPECT_NE(Pixel_widget(barre, Cote / 2 - 7, Cote / 2 - 7), avant);
  EXPECT_TRUE(SendMessageA(barre, TB_CHANGEBITMAP, 501, 2));
  EXPECT_EQ(SendMessageA(barre, TB_GETBITMAP, 501, 0), 2);
  // The bar goes before the strip, so no living bar can refer to a deleted bitmap.
  DestroyWindow(barre);
  DeleteObject(bande);
}

TEST_F(Controles_communs, Barre_outils_demande_ses_bulles_au_parent) {
  HBITMAP bande = Bande({RGB(255, 0, 0), RGB(0, 160, 0)}, Cote - 10);
  HWND barre = Barre_systeme(fenetre_, 2, {171, 172}, bande, 2);
  QWidget* w = kelm_plateforme::Widget_de(barre);
  const QPoint point(Cote + Cote / 2, Cote / 2);
  // Sent straight to the widget, so the test needs no hovering mouse or delay. The point (36, 12)
  // lies in the second button, whose command is 172.
  QHelpEvent aide(QEvent::ToolTip, point, w->mapToGlobal(point));
  QCoreApplication::sendEvent(w, &aide);
  const auto demandes = Recus_de(WM_NOTIFY);
  ASSERT_EQ(demandes.size(), 1u);
  // Procedure_essai stored the notification code in lparam, not the pointer; both sides are cut to
  // UINT so that sign and width do not matter.
  EXPECT_EQ(static_cast<UINT>(demandes[0].lparam), static_cast<UINT>(TTN_NEEDTEXT));
  EXPECT_EQ(demandes[0].wparam, 172u);  // the identifier of the button
  // This text is composed by Procedure_essai from wparam, so finding it in the tooltip proves the
  // whole round trip to the parent.
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Commande 172"));
  DestroyWindow(barre);
  DeleteObject(bande);
}

TEST_F(Controles_communs, Barre_etat_parties_textes_et_bordures) {
  HWND etat = CreateWindowExA(0, STATUSCLASSNAMEA, "", 0x50000000, 0, 0, 100, 10, fenetre_,
                              reinterpret_cast<HMENU>(101), nullptr, nullptr);
  ASSERT_NE(etat, nullptr);
  SendMessageA(etat, SB_SETMINHEIGHT, 18, 0);
  int bords[3] = {};
  ASSERT_TRUE(SendMessageA(etat, SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(bords)));
  EXPECT_EQ(bords[1], 2);
  MoveWindow(etat, 0, 270, 500, 22, TRUE);
  // Four parts: part 0 takes what the three fixed parts leave at the left.
  const int droites[] = {200, 300, 400, 500};
  EXPECT_TRUE(SendMessageA(etat, SB_SETPARTS, 4, reinterpret_cast<LPARAM>(droites)));
  EXPECT_TRUE(SendMessageA(etat, SB_SETTEXTA, 2, reinterpret_cast<LPARAM>("x = 12,5")));
  // Four parts have indexes 0 to 3, so 4 is the first one refused.
  EXPECT_FALSE(SendMessageA(etat, SB_SETTEXTA, 4, reinterpret_cast<LPARAM>("hors")));
  char texte[32] = {};
  // The low word is the length of the text, 8 characters here.
  EXPECT_EQ(LOWORD(SendMessageA(etat, SB_GETTEXTA, 2, reinterpret_cast<LPARAM>(texte))), 8);
  EXPECT_STREQ(texte, "x = 12,5");
  RECT r{};
  ASSERT_TRUE(SendMessageA(etat, SB_GETRECT, 1, reinterpret_cast<LPARAM>(&r)));
  // Part 1 starts at the edge of part 0, 200, plus a gap of 2, and ends at its own edge.
  EXPECT_EQ(r.left, 202);
  EXPECT_EQ(r.right, 300);
  EXPECT_EQ(SendMessageA(etat, SB_GETPARTS, 0, 0), 4);
}

TEST_F(Controles_communs, Glissiere_graduee_previent_le_parent) {
  HWND g = CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, 10, 200, 30,
                           fenetre_, reinterpret_cast<HMENU>(9), nullptr, nullptr);
  ASSERT_NE(g, nullptr);
  SendMessageA(g, TBM_SETRANGE, TRUE, MAKELONG(0, 100));
  for (int k = 1; k <= 9; ++k) SendMessageA(g, TBM_SETTIC, 0, 10 * k);
  // Nine marks set at 10 to 90, plus the two ends of the range, make 11.
  EXPECT_EQ(SendMessageA(g, TBM_GETNUMTICS, 0, 0), 11);
  SendMessageA(g, TBM_SETPOS, TRUE, 150);
  // A position beyond the range is brought back to its end.
  EXPECT_EQ(SendMessageA(g, TBM_GETPOS, 0, 0), 100);
  SendMessageA(g, TBM_SETPOS, TRUE, 40);
  // Moves made by message are not reported to the parent; the key press below is.
  EXPECT_TRUE(Recus_de(WM_HSCROLL).empty());
  SetFocus(g);
  pilote::Taper_touche(VK_RIGHT);
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(SendMessageA(g, TBM_GETPOS, 0, 0), 41);
  const auto avis = Recus_de(WM_HSCROLL);
  // Other notices may follow the first for the same key, so only a minimum is asked and only the
  // first is checked.
  ASSERT_GE(avis.size(), 1u);
  EXPECT_EQ(LOWORD(avis[0].wparam), TB_LINEDOWN);
  EXPECT_EQ(reinterpret_cast<HWND>(avis[0].lparam), g);
}

namespace {

INT_PTR CALLBACK Procedure_compteur(HWND d, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_INITDIALOG) {
    // The maximum is in the low word and the minimum in the high word: the range is 0 to 1.
    SendDlgItemMessageA(d, 108, UDM_SETRANGE, 0, MAKELONG(1, 0));
    return TRUE;
  }
  if (message == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
    EndDialog(d, LOWORD(wparam));
    return TRUE;
  }
  return FALSE;
}

}  // namespace

TEST_F(Controles_communs, Compteur_prend_pour_copain_l_element_d_avant) {
  kelm_test::Reinitialiser_reponses();
  // The sections palette's page field: edit 107, then up-down 108 (0x50000012).
  const auto m = kelm_essai::Modele_ecrit::Ecrire(
      0x90C808C0, 20, 20, 100, 60, "Page", "MS Sans Serif",
      {{0x50810000, 20, 10, 30, 12, 107, "edit", "0"}, {0x50000012, 50, 8, 18, 18, 108, "msctls_updown32", ""}});
  std::string apres_haut, apres_deux;
  int copain = 0;
  // The steps are queued before the dialog opens, because DialogBoxIndirectParamA returns only
  // once it has closed. The lambdas copy the values out while the controls still exist, and the
  // checks come afterwards.
  kelm_test::Attendre_dialogue(
      "Page", {kelm_test::Appeler([&](HWND d) {
                 copain = GetDlgCtrlID(reinterpret_cast<HWND>(SendDlgItemMessageA(d, 108, UDM_GETBUDDY, 0, 0)));
                 // The up-down needs the focus, or the arrow keys would go to another control.
                 SetFocus(GetDlgItem(d, 108));
               }),
               kelm_test::Touche(VK_UP), kelm_test::Appeler([&](HWND d) {
                 char t[8] = {};
                 GetDlgItemTextA(d, 107, t, sizeof t);
                 apres_haut = t;
               }),
               kelm_test::Touche(VK_UP), kelm_test::Appeler([&](HWND d) {
                 char t[8] = {};
                 GetDlgItemTextA(d, 107, t, sizeof t);
                 apres_deux = t;
               }),
               kelm_test::Appuyer(IDOK)});
  EXPECT_EQ(
      DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(m.Donnees()), fenetre_, Procedure_compteur, 0),
      IDOK);
  EXPECT_EQ(copain, 107);
  EXPECT_EQ(apres_haut, "1");
  EXPECT_EQ(apres_deux, "1");  // the range stops it at 1
  EXPECT_TRUE(kelm_test::Echecs_reponses().empty());
  kelm_test::Reinitialiser_reponses();
}

TEST(Controles_initialisation, InitCommonControlsEx_trouve_par_GetProcAddress) {
  using Initialiser = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  HMODULE module = GetModuleHandleA("comctl32.dll");
  ASSERT_NE(module, nullptr);
  auto entree = reinterpret_cast<Initialiser>(reinterpret_cast<void*>(GetProcAddress(module, "InitCommonControlsEx")));
  ASSERT_NE(entree, nullptr);
  // The first field is the structure's size, two 32-bit fields making 8 bytes. The call checks it,
  // which is why 7 is refused below.
  const INITCOMMONCONTROLSEX init{8, ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
  EXPECT_TRUE(entree(&init));
  const INITCOMMONCONTROLSEX faux{7, ICC_BAR_CLASSES};
  EXPECT_FALSE(entree(&faux));
}
