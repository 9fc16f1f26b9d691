// Images of a dialog and of a main window with menu bar, tool bar and status
// bar, saved as PNG under captures_dialogues/ for a person to look at.
#include "fenetre_essai.h"
#include "modele_ecrit.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"
#include "win_gdi.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace pilote = kelm_plateforme::pilote;

namespace {

// Draws two windows on the emulated Win32 API and saves each as a PNG. The first half of the test
// queues the steps for a modal dialog, then opens it from a template built in memory; Procedure
// fills its controls and ends it. The second half builds a main window by hand, pumps the messages
// and saves it. Both pictures go through Chemin_capture for a name private to the process and
// Garder_capture for the final one. The test checks that saving worked, not what the pictures look
// like.
constexpr DWORD Enfant = WS_CHILD | WS_VISIBLE;

// Written under a name of this process, then renamed over the one kept, so
// two runs side by side never read each other's half-written file.
std::string Chemin_capture(const char* nom) {
  // An existing folder is no error here, so both captures can call this.
  std::filesystem::create_directories("captures_dialogues");
  return "captures_dialogues/" + std::to_string(::getpid()) + "_" + nom;
}

// The error_code overload keeps a failed rename from throwing, so it does not fail the test.
void Garder_capture(const std::string& chemin, const char* nom) {
  std::error_code e;
  std::filesystem::rename(chemin, std::string("captures_dialogues/") + nom, e);
}

// TRUE from WM_INITDIALOG lets the dialog manager place the first focus. FALSE for other messages
// asks for its default handling.
INT_PTR CALLBACK Procedure(HWND d, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_INITDIALOG) {
    // The list box has no LBS_SORT, so the texts keep this order and index 1 below selects "HEA
    // 240".
    for (const char* t : {"IPE 200", "HEA 240", "HEB 300", "UPN 160"})
      SendDlgItemMessageA(d, 101, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    SendDlgItemMessageA(d, 101, LB_SETCURSEL, 1, 0);
    // Checks 201 and clears the rest of the range 201 to 202.
    CheckRadioButton(d, 201, 202, 201);
    return TRUE;
  }
  if (message == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
    // The value given here is what DialogBoxIndirectParamA returns, so pressing OK gives the IDOK
    // the test expects.
    EndDialog(d, LOWORD(wparam));
    return TRUE;
  }
  return FALSE;
}

// Paints a strip of square pictures side by side, the layout a tool bar cuts its button images
// from. With cote 16 and nombre 6 the strip is 96 by 16. The caller owns the bitmap and must
// delete it.
HBITMAP Images(int cote, int nombre) {
  HDC ecran = GetDC(nullptr);
  HDC m = CreateCompatibleDC(ecran);
  // Made from the screen DC, because a new memory DC holds a monochrome bitmap and would give a
  // monochrome strip.
  HBITMAP b = CreateCompatibleBitmap(ecran, cote * nombre, cote);
  HGDIOBJ ancien = SelectObject(m, b);
  RECT tout{0, 0, cote * nombre, cote};
  FillRect(m, &tout, reinterpret_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
  for (int i = 0; i < nombre; ++i) {
    // The colour runs from blue (0, 0, 200) at i = 0 to red (200, 0, 0) at i = 5. A seventh
    // picture would make the blue part negative.
    HPEN plume = CreatePen(PS_SOLID, 2, RGB(40 * i, 0, 200 - 40 * i));
    HGDIOBJ p = SelectObject(m, plume);
    // A chevron inside its own square: for i = 1 and cote 16 it goes from (18, 13) up to (24, 2)
    // and down to (30, 13).
    MoveToEx(m, i * cote + 2, cote - 3, nullptr);
    LineTo(m, i * cote + cote / 2, 2);
    LineTo(m, i * cote + cote - 2, cote - 3);
    SelectObject(m, p);
    DeleteObject(plume);
  }
  // The strip must leave the DC before it is returned, since a bitmap can be selected into one DC
  // at a time.
  SelectObject(m, ancien);
  DeleteDC(m);
  ReleaseDC(nullptr, ecran);
  return b;
}

}  // namespace

TEST(Dialogue_captures, Un_dialogue_et_une_fenetre_avec_menu_barre_d_outils_et_barre_d_etat) {
  kelm_test::Reinitialiser_reponses();
  // Positions are in dialog units. WS_GROUP on button 201 opens the radio group that 202 joins,
  // and the next WS_GROUP, on 301, closes it. A \x escape swallows any hex digits after it, so an
  // accented letter followed by a to f would need a split literal.
  const auto modele = kelm_essai::Modele_ecrit::Ecrire(
      0x90C808C0, 20, 20, 180, 112, "Section de biblioth\xe8que", "MS Sans Serif",
      {{Enfant | SS_LEFT, 6, 6, 80, 8, 0, "static", "Profil\xe9s :"},
       {Enfant | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | WS_TABSTOP, 6, 16, 80, 60, 101, "listbox", ""},
       {Enfant | BS_GROUPBOX, 94, 6, 80, 40, 0, "button", "Unit\xe9"},
       {Enfant | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 100, 18, 60, 10, 201, "button", "mm"},
       {Enfant | BS_AUTORADIOBUTTON, 100, 30, 60, 10, 202, "button", "m"},
       {Enfant | SS_LEFT, 94, 54, 40, 8, 0, "static", "Tol\xe9rance"},
       {Enfant | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 136, 52, 38, 12, 102, "edit", "0,001"},
       {Enfant | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, 94, 68, 80, 10, 301, "button", "Tourner"},
       {Enfant | SS_BLACKRECT, 4, 82, 172, 1, 0, "static", ""},
       {Enfant | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 35, 92, 50, 14, IDOK, "button", "OK"},
       {Enfant | WS_TABSTOP, 95, 92, 50, 14, IDCANCEL, "button", "Annuler"}});
  // Stays false if the dialog never appears, so the check after the call also catches steps that
  // did not run.
  bool dialogue_enregistre = false;
  // Queued before the dialog opens, because the modal call returns only once the dialog has ended.
  // The picture comes before the press on OK, which closes the window.
  kelm_test::Attendre_dialogue("Section", {kelm_test::Appeler([&](HWND d) {
                                             const std::string chemin = Chemin_capture("dialogue.png");
                                             dialogue_enregistre = pilote::Enregistrer_image(d, chemin);
                                             Garder_capture(chemin, "dialogue.png");
                                           }),
                                           kelm_test::Appuyer(IDOK)});
  EXPECT_EQ(
      DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(modele.Donnees()), nullptr, Procedure, 0),
      IDOK);
  EXPECT_TRUE(dialogue_enregistre);

  // The main window: menu bar, tool bar at the top, status bar at the bottom.
  HWND fenetre = kelm_essai::Creer_fenetre_essai(520, 320);
  HMENU barre = CreateMenu();
  HMENU fichier = CreatePopupMenu();
  AppendMenuA(fichier, MF_STRING, 147, "Ouvrir");
  // "&Fichier" gets the popup filled above; the other four titles get empty popups, enough for the
  // bar to be drawn.
  for (const char* t : {"&Fichier", "&Mod\xe8le", "&Calcul", "&R\xe9sultats", "&Aide"})
    AppendMenuA(barre, MF_POPUP, reinterpret_cast<UINT_PTR>(t == std::string("&Fichier") ? fichier : CreatePopupMenu()),
                t);
  SetMenu(fenetre, barre);
  DrawMenuBar(fenetre);
  const int cote = 26;
  HWND outils = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", 0x5000014E, 0, 0, cote * 8, cote, fenetre,
                                reinterpret_cast<HMENU>(102), nullptr, nullptr);
  // Button and image sizes are set before the bitmap is added, as the tool bar uses the image size
  // to cut the strip. Images are 16 pixels in buttons of 26.
  SendMessageA(outils, TB_SETBUTTONSIZE, 0, MAKELONG(cote, cote));
  SendMessageA(outils, TB_SETBITMAPSIZE, 0, MAKELONG(cote - 10, cote - 10));
  HBITMAP images = Images(cote - 10, 6);
  // With a null instance, the second field is read as a bitmap handle instead of a resource
  // number.
  TBADDBITMAP ajout{nullptr, reinterpret_cast<UINT_PTR>(images)};
  SendMessageA(outils, TB_ADDBITMAP, 6, reinterpret_cast<LPARAM>(&ajout));
  std::vector<TBBUTTON> boutons;
  // A zero stands for a separator. The image counter moves on for real commands alone, so 171 to
  // 176 use images 0 to 5 and the two separators take none.
  const int commandes[] = {171, 172, 0, 173, 174, 0, 175, 176};
  int image = 0;
  for (int c : commandes) {
    TBBUTTON b{};
    b.idCommand = c;
    b.fsStyle = c ? TBSTYLE_BUTTON : TBSTYLE_SEP;
    b.fsState = c ? TBSTATE_ENABLED : 0;
    b.iBitmap = c ? image++ : 0;
    boutons.push_back(b);
  }
  SendMessageA(outils, TB_ADDBUTTONSA, boutons.size(), reinterpret_cast<LPARAM>(boutons.data()));
  // One button greyed and one held down, so the picture shows these states beside the plain one.
  SendMessageA(outils, TB_ENABLEBUTTON, 174, MAKELONG(FALSE, 0));
  SendMessageA(outils, TB_CHECKBUTTON, 171, MAKELONG(TRUE, 0));
  RECT client;
  GetClientRect(fenetre, &client);
  HWND etat = CreateWindowExA(0, STATUSCLASSNAMEA, "", 0x50000000, 0, 0, 100, 10, fenetre, reinterpret_cast<HMENU>(101),
                              nullptr, nullptr);
  MoveWindow(etat, 0, client.bottom - 22, client.right, 22, TRUE);
  // Right edges of the parts, with -1 for "up to the end". A client width of 500 would give parts
  // ending at 260, 380 and the right border.
  const int droites[] = {client.right - 240, client.right - 120, -1};
  SendMessageA(etat, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(droites));
  SendMessageA(etat, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>("Pr\xeat"));
  SendMessageA(etat, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>("x = 2,500 m"));
  SendMessageA(etat, SB_SETTEXTA, 2, reinterpret_cast<LPARAM>("y = 1,250 m"));
  // Lets pending paint messages run, so the picture has the final contents.
  pilote::Pomper_jusqu_au_repos();
  const std::string chemin = Chemin_capture("fenetre.png");
  ASSERT_TRUE(pilote::Enregistrer_image(fenetre, chemin));
  // Read back to prove the file decodes as an image, and done before the rename takes this path
  // away.
  const QImage capture(QString::fromStdString(chemin));
  EXPECT_FALSE(capture.isNull());
  Garder_capture(chemin, "fenetre.png");
  // The window goes first because its tool bar was given the bitmap handle; the bitmap still
  // belongs to the test.
  DestroyWindow(fenetre);
  DeleteObject(images);
}
