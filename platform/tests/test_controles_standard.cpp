// The standard controls: an edit whose keys pass through a subclass, list
// boxes, scroll bars that leave their position to the parent, owner-drawn
// buttons and statics coloured by their parent, check boxes labelled on the left.
#include "fenetre_essai.h"
#include "programme_essai.h"
#include "test/pilote.h"
#include "win_gdi.h"

#include <QImage>
#include <QWidget>

#include "user/fenetres_internes.h"

#include <gtest/gtest.h>

using kelm_essai::Creer_fenetre_essai;
using kelm_essai::Recus;
using kelm_essai::Recus_de;
namespace pilote = kelm_plateforme::pilote;

namespace {

// Procedure the edit had before it was subclassed. Sans_x forwards to it and the test puts it back
// at the end. It lives at file level because a window procedure is a plain function and can
// capture nothing.
WNDPROC procedure_saisie = nullptr;
// Number of WM_CHAR messages swallowed by Sans_x. The test sets it to zero before typing.
int refuses = 0;

// The system's validators work this way: a refused character never reaches the edit.
LRESULT CALLBACK Sans_x(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CHAR && (wparam == 'x' || wparam == 'X')) {
    ++refuses;
    return 0;
  }
  // The key messages of x still go through; it is the translated character that stops above.
  // Backspace also arrives as a WM_CHAR, with code 8, and passes here.
  return CallWindowProcA(procedure_saisie, h, message, wparam, lparam);
}

// Returns at most 255 characters, as the last byte of the buffer is kept for the terminator. The
// zeroed buffer makes an empty text come back as an empty string.
std::string Texte(HWND h) {
  char t[256] = {};
  GetWindowTextA(h, t, sizeof t);
  return t;
}

// With both pointers null, EM_GETSEL packs the start into the low word and the end into the high
// word, so this holds for positions up to 65535. Equal values mean a caret with nothing selected.
std::pair<int, int> Selection(HWND h) {
  const auto r = SendMessageA(h, EM_GETSEL, 0, 0);
  return {LOWORD(r), HIWORD(r)};
}

// Gives each test its own parent window, whose received messages are read back through Recus and
// Recus_de. Controls made with Enfant are children of that window and go away with it, so most
// tests do not destroy them.
class Controles_standard : public testing::Test {
 protected:
  void SetUp() override {
    fenetre_ = Creer_fenetre_essai();
    ASSERT_NE(fenetre_, nullptr);
    // The record is shared by all the tests, so it is emptied after the window is created.
    // Otherwise messages from an earlier test or from the creation itself would enter the counts
    // below.
    Recus().clear();
  }
  void TearDown() override { DestroyWindow(fenetre_); }
  // Creates a visible child of the test window. For a child window the menu argument carries the
  // control id, which comes back in the low word of WM_COMMAND's wparam; the id is widened through
  // INT_PTR before it becomes a pointer-sized handle.
  HWND Enfant(const char* classe, DWORD style, int id, const char* texte = "", int x = 10, int y = 10, int l = 120,
              int h = 24) {
    return CreateWindowExA(0, classe, texte, WS_CHILD | WS_VISIBLE | style, x, y, l, h, fenetre_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  }
  HWND fenetre_ = nullptr;
};

}  // namespace

TEST_F(Controles_standard, Saisie_sous_classee_refuse_un_caractere_et_EM_GETSEL_le_dit) {
  HWND saisie = Enfant("Edit", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 101);
  ASSERT_NE(saisie, nullptr);
  // SetWindowLongPtrA returns the procedure it replaces, which is what Sans_x needs to reach the
  // edit's normal behaviour.
  procedure_saisie =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(saisie, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Sans_x)));
  refuses = 0;
  // The typing calls name no window: the keys go to whatever has the focus.
  SetFocus(saisie);
  // Real keys: Qt's key events become WM_KEYDOWN, the loop's WM_CHAR, then the chain.
  pilote::Taper_texte("axb");
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(Texte(saisie), "ab");
  EXPECT_EQ(refuses, 1);
  // The caret stands after the b: the refused x moved nothing.
  EXPECT_EQ(Selection(saisie), std::make_pair(2, 2));
  EXPECT_TRUE(SendMessageA(saisie, EM_GETMODIFY, 0, 0));
  pilote::Taper_touche(VK_LEFT, true);  // Shift+Left selects the b
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(Selection(saisie), std::make_pair(1, 2));
  // The b is still selected, so backspace removes the selection: "ab" becomes "a".
  pilote::Taper_touche(VK_BACK);  // backspace is never refused
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(Texte(saisie), "a");

  // Every change of the text tells the parent.
  const auto changes = Recus_de(WM_COMMAND);
  // Filters on the notification code, the id and the handle, because WM_COMMAND also carries other
  // notifications of the edit, such as those for the focus.
  int en_change = 0;
  for (const auto& m : changes)
    if (HIWORD(m.wparam) == EN_CHANGE && LOWORD(m.wparam) == 101 && reinterpret_cast<HWND>(m.lparam) == saisie)
      ++en_change;
  // One for a, one for b and one for the deletion. The refused x changed no text and so adds none.
  EXPECT_EQ(en_change, 3);

  // The limit counts characters; WM_SETTEXT clears the modified flag.
  SendMessageA(saisie, EM_LIMITTEXT, 3, 0);
  // The edit already holds "a", so a limit of 3 leaves room for c and d, and e is dropped.
  pilote::Taper_texte("cde");
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(Texte(saisie), "acd");
  // Four characters go in despite the limit of 3: the limit holds back typing, not a text set by
  // the program.
  SetWindowTextA(saisie, "12,5");
  EXPECT_FALSE(SendMessageA(saisie, EM_GETMODIFY, 0, 0));
  // An end of -1 means up to the end of the text, here 0 to 4.
  SendMessageA(saisie, EM_SETSEL, 0, -1);
  EXPECT_EQ(Selection(saisie), std::make_pair(0, 4));
  EXPECT_EQ(SendMessageA(saisie, WM_GETTEXTLENGTH, 0, 0), 4);
  // The original procedure goes back before TearDown destroys the window, so the edit's last
  // messages no longer pass through Sans_x.
  SetWindowLongPtrA(saisie, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_saisie));
}

TEST_F(Controles_standard, Liste_ajoute_insere_supprime_et_ne_notifie_que_l_utilisateur) {
  // LBS_NOTIFY is what makes the list send LBN_SELCHANGE and LBN_DBLCLK to its parent. Without it
  // the second half of the test would receive nothing.
  HWND liste = Enfant("ListBox", WS_BORDER | WS_VSCROLL | LBS_NOTIFY | WS_TABSTOP, 101, "", 10, 10, 120, 80);
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(SendMessageA(liste, LB_GETCURSEL, 0, 0), LB_ERR);
  for (const char* t : {"acier", "b\xe9ton", "bois"}) SendMessageA(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
  // The list becomes acier, alu, b\xe9ton, bois. The return value is the index of the new line.
  EXPECT_EQ(SendMessageA(liste, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("alu")), 1);
  EXPECT_EQ(SendMessageA(liste, LB_GETCOUNT, 0, 0), 4);
  char ligne[32];
  // The result is the length without the terminator: b\xe9ton is five bytes in the single-byte
  // code page.
  EXPECT_EQ(SendMessageA(liste, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(ligne)), 5);
  EXPECT_STREQ(ligne, "b\xe9ton");
  EXPECT_EQ(SendMessageA(liste, LB_GETTEXTLEN, 9, 0), LB_ERR);
  EXPECT_EQ(SendMessageA(liste, LB_SETCURSEL, 2, 0), 2);
  EXPECT_EQ(SendMessageA(liste, LB_GETCURSEL, 0, 0), 2);
  // Deleting returns the number of lines left, here alu, b\xe9ton and bois.
  EXPECT_EQ(SendMessageA(liste, LB_DELETESTRING, 0, 0), 3);
  // An index past the end returns LB_ERR and also removes the current selection, as the next check
  // shows.
  EXPECT_EQ(SendMessageA(liste, LB_SETCURSEL, 7, 0), LB_ERR);
  EXPECT_EQ(SendMessageA(liste, LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_TRUE(Recus_de(WM_COMMAND).empty());  // the program's own changes notify nothing

  SendMessageA(liste, LB_SETCURSEL, 0, 0);
  SetFocus(liste);
  pilote::Taper_touche(VK_DOWN);
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(SendMessageA(liste, LB_GETCURSEL, 0, 0), 1);
  const auto avis = Recus_de(WM_COMMAND);
  ASSERT_EQ(avis.size(), 1u);
  EXPECT_EQ(HIWORD(avis[0].wparam), LBN_SELCHANGE);
  // A double click on a line tells the parent too.
  Recus().clear();
  // The point is 4 pixels from the top, so it falls on the first line and the selection returns to
  // index 0.
  pilote::Double_cliquer(liste, 20, 4);
  pilote::Pomper_jusqu_au_repos();
  bool double_clic = false;
  // The clicks may also bring selection notifications, so the double click is searched for instead
  // of being expected at a given place.
  for (const auto& m : Recus_de(WM_COMMAND)) double_clic = double_clic || HIWORD(m.wparam) == LBN_DBLCLK;
  EXPECT_TRUE(double_clic);
  EXPECT_EQ(SendMessageA(liste, LB_GETCURSEL, 0, 0), 0);
  SendMessageA(liste, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageA(liste, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(Controles_standard, Barre_de_defilement_laisse_le_parent_choisir_la_position) {
  HWND barre = Enfant("ScrollBar", SBS_VERT | WS_TABSTOP, 7, "", 10, 10, 16, 120);
  ASSERT_NE(barre, nullptr);
  EXPECT_TRUE(SetScrollRange(barre, SB_CTL, 0, 50, FALSE));
  SetScrollPos(barre, SB_CTL, 80, TRUE);  // clamped
  EXPECT_EQ(GetScrollPos(barre, SB_CTL), 50);
  SetScrollPos(barre, SB_CTL, 10, TRUE);
  int minimum = -1, maximum = -1;
  EXPECT_TRUE(GetScrollRange(barre, SB_CTL, &minimum, &maximum));
  EXPECT_EQ(maximum, 50);
  SetFocus(barre);
  pilote::Taper_touche(VK_DOWN);
  pilote::Pomper_jusqu_au_repos();
  // One key may produce more than one WM_VSCROLL, so the test asks for at least one and examines
  // the first.
  const auto defilements = Recus_de(WM_VSCROLL);
  ASSERT_GE(defilements.size(), 1u);
  EXPECT_EQ(LOWORD(defilements[0].wparam), SB_LINEDOWN);
  // lparam holds the handle of a scroll bar control, which lets a parent tell several bars apart.
  EXPECT_EQ(reinterpret_cast<HWND>(defilements[0].lparam), barre);
  EXPECT_EQ(GetScrollPos(barre, SB_CTL), 10);  // nothing moved until the parent says so
}

namespace {

// Stands in for the parent's procedure and supplies the colours. Other messages go on to
// Procedure_essai, so WM_COMMAND is still recorded while this one is installed.
LRESULT CALLBACK Parent_colore(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  // The brushes are created once and live as long as the process. The control paints with the
  // returned brush after this function has returned, so a brush deleted here would be gone too
  // early.
  static HBRUSH bleu = CreateSolidBrush(RGB(0, 0, 255));
  static HBRUSH rouge = CreateSolidBrush(RGB(255, 0, 0));
  if (message == WM_CTLCOLORSTATIC) {
    // Without this the text would be drawn on a rectangle of the context's own background colour,
    // over the blue.
    SetBkMode(reinterpret_cast<HDC>(wparam), TRANSPARENT);
    return reinterpret_cast<LRESULT>(bleu);
  }
  if (message == WM_DRAWITEM) {
    auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
    if (d->CtlType == ODT_BUTTON) FillRect(d->hDC, &d->rcItem, rouge);
    return TRUE;
  }
  return kelm_essai::Procedure_essai(h, message, wparam, lparam);
}

// Grabbing the widget makes it paint, which in turn makes the control ask its parent for a colour
// or a drawing. The centre pixel shows the plain fill because the controls tested have no text.
QRgb Centre(HWND h) {
  QWidget* w = kelm_plateforme::Widget_de(h);
  const QImage image = w->grab().toImage();
  return image.pixel(image.width() / 2, image.height() / 2);
}

}  // namespace

TEST_F(Controles_standard, Bouton_dessine_et_statique_prennent_les_couleurs_du_parent) {
  // Installed before the controls are created and painted, so that their very first colour request
  // already gets these answers.
  SetWindowLongPtrA(fenetre_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Parent_colore));
  HWND dessine = Enfant("Button", BS_OWNERDRAW, 51, "", 10, 10, 24, 24);
  HWND statique = Enfant("Static", SS_LEFT, 0, "", 10, 50, 60, 16);
  ASSERT_NE(dessine, nullptr);
  ASSERT_NE(statique, nullptr);
  EXPECT_EQ(Centre(dessine), qRgb(255, 0, 0));
  EXPECT_EQ(Centre(statique), qRgb(0, 0, 255));
  // A click on the owner-drawn button is a BN_CLICKED like any other.
  pilote::Cliquer(dessine, 5, 5);
  pilote::Pomper_jusqu_au_repos();
  bool clic = false;
  for (const auto& m : Recus_de(WM_COMMAND)) clic = clic || (LOWORD(m.wparam) == 51 && HIWORD(m.wparam) == BN_CLICKED);
  EXPECT_TRUE(clic);
  // The usual procedure is restored before TearDown destroys the window.
  SetWindowLongPtrA(fenetre_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(kelm_essai::Procedure_essai));
}

TEST_F(Controles_standard, Cases_a_cocher_et_etats_des_boutons) {
  HWND c = Enfant("Button", BS_AUTOCHECKBOX | WS_TABSTOP, 301, "Garder");
  HWND b = Enfant("Button", BS_PUSHBUTTON, 302, "Ok", 10, 40);
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  // BM_CLICK acts like a user's click: it toggles the box and notifies the parent. BM_SETCHECK
  // below changes the state silently.
  SendMessageA(c, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageA(c, BM_SETCHECK, BST_UNCHECKED, 0);
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  // The pushed look and the check mark are separate states: a push button can be pushed while its
  // check stays 0.
  SendMessageA(b, BM_SETSTATE, TRUE, 0);
  EXPECT_TRUE(SendMessageA(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
  EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), 0);
  // Space on a focused button clicks it.
  SetFocus(c);
  pilote::Taper_touche(VK_SPACE);
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), BST_CHECKED);
  int clics = 0;
  for (const auto& m : Recus_de(WM_COMMAND)) clics += LOWORD(m.wparam) == 301 && HIWORD(m.wparam) == BN_CLICKED;
  // One click comes from BM_CLICK and one from the space bar. The record was not emptied in
  // between, and BM_SETCHECK added nothing.
  EXPECT_EQ(clics, 2);
}

TEST(Controles_integres, Existent_des_le_premier_appel_sans_initialisation) {
  // A fresh process each: nothing registered the classes before.
  EXPECT_EQ(kelm_essai::Code_de_sortie("premiers_appels", {"edition"}), 0);
  EXPECT_EQ(kelm_essai::Code_de_sortie("premiers_appels", {"classe"}), 0);
}

namespace {

QImage Image_de(HWND h) { return kelm_plateforme::Widget_de(h)->grab().toImage(); }

// The first and last columns where two images of the same size differ.
std::pair<int, int> Colonnes_differentes(const QImage& a, const QImage& b) {
  // Both stay at -1 when the images are identical, so callers check for a negative value before
  // using the columns.
  int premiere = -1, derniere = -1;
  for (int x = 0; x < a.width(); ++x)
    for (int y = 0; y < a.height(); ++y)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        if (premiere < 0) premiere = x;
        derniere = x;
        // One differing pixel is enough to count the column.
        break;
      }
  return {premiere, derniere};
}

}  // namespace

TEST_F(Controles_standard, Case_a_texte_a_gauche_met_la_boite_au_bout_droit) {
  // A style to try and where its label must lie: against the box when BS_RIGHT is set, otherwise
  // at the left edge.
  struct Cas {
    DWORD style;
    bool texte_contre_la_boite;
  };
  const Cas cas[] = {{BS_AUTOCHECKBOX | BS_LEFTTEXT, false},
                     {BS_AUTOCHECKBOX | BS_LEFTTEXT | BS_RIGHT, true},
                     {BS_CHECKBOX | BS_LEFTTEXT | BS_RIGHT, true}};
  const int largeur = 200;
  int id = 310;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.style);
    // A twin with the same style and size but no label. Comparing it with the named one leaves
    // just the columns of the text.
    HWND vide = Enfant("Button", c.style, id++, "", 10, 10, largeur, 24);
    HWND nommee = Enfant("Button", c.style, id++, "Nom (m):", 10, 40, largeur, 24);
    // Only the box changes when the state does; only the text when the label does.
    const QImage sans_texte = Image_de(vide);
    const QImage decochee = Image_de(nommee);
    SendMessageA(nommee, BM_SETCHECK, BST_CHECKED, 0);
    // Ticking changes the pixels of the box alone, which gives its position without knowing how it
    // is drawn.
    const auto [boite_debut, boite_fin] = Colonnes_differentes(decochee, Image_de(nommee));
    SendMessageA(nommee, BM_SETCHECK, BST_UNCHECKED, 0);
    const auto [texte_debut, texte_fin] = Colonnes_differentes(sans_texte, decochee);
    ASSERT_GE(boite_debut, 0);
    ASSERT_GE(texte_debut, 0);
    // With a width of 200, the box must begin to the right of column 170.
    EXPECT_GT(boite_debut, largeur - 30);
    EXPECT_LT(texte_fin, boite_debut);
    // Right-aligned text ends within 12 columns of the box; otherwise it begins in the first 6
    // columns of the control.
    if (c.texte_contre_la_boite) EXPECT_GT(texte_fin, boite_debut - 12);
    else EXPECT_LT(texte_debut, 6);
    // A click on the box or on the label is a click on the control; the
    // automatic box toggles, the manual one leaves its state to the parent.
    const bool automatique = (c.style & BS_TYPEMASK) == BS_AUTOCHECKBOX;
    // Matches the state restored before the label was measured. The two clicks take an automatic
    // box to checked and back to unchecked, while a manual one stays unchecked throughout.
    int attendu = BST_UNCHECKED;
    // Clicks the middle of the box, then the middle of the label, both at half of the 24-pixel
    // height.
    for (int x : {(boite_debut + boite_fin) / 2, (texte_debut + texte_fin) / 2}) {
      Recus().clear();
      pilote::Cliquer(nommee, x, 12);
      pilote::Pomper_jusqu_au_repos();
      ASSERT_EQ(Recus_de(WM_COMMAND).size(), 1u);
      EXPECT_EQ(HIWORD(Recus_de(WM_COMMAND)[0].wparam), BN_CLICKED);
      if (automatique) attendu = attendu == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
      EXPECT_EQ(SendMessageA(nommee, BM_GETCHECK, 0, 0), attendu);
    }
    // The next case puts its controls at the same two places, so these must go first.
    DestroyWindow(vide);
    DestroyWindow(nommee);
  }
}
