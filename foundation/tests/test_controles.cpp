// Controls: the edit refusing characters and reporting invalid text when it
// loses the focus (message 1424), the focus-loss check never left disarmed,
// and the status-bar layout.

#include "foundation/controles.h"
#include "foundation/dialogue_indirect.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

#include "catalogue_et_reponses.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kelm_test::Appeler;
using kelm_test::Appuyer;
using kelm_test::Mettre_texte;

// Shared fixture for the edit tests. It arms the global focus-loss check before each test and
// builds a modal form whose first edit takes 0 to 255. Tests queue their steps first, because
// Executer blocks until the dialog closes and the queued lambdas run inside it; results go into
// locals captured by reference and are compared after Executer returns.
class Controle : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    if (HasFatalFailure()) return;
    // The flag is a global that outlives each test, so it is set here rather than relying on the
    // state the previous test left. With false, leaving an invalid edit would report nothing.
    Controle_sur_perte_focus = true;
  }
  // Two edits (101 with a 0..255 validator, 102 free) with OK and Cancel.
  TDialogue_indirect* Dialogue_deux_saisies() {
    // Tests release just the dialog returned here; the template, the validator and the second edit
    // are handed over and no pointer to them is kept for deletion.
    auto* b = new TBoite_de_dialogue("Saisie", 10, 10, 120, 20);
    TElement_dialogue e;
    for (std::uint16_t id = 101; id <= 102; ++id) {
      b->Element_saisie(e);
      // Rows are 18 units apart: ID 101 sits at y = 4 and ID 102 at y = 22.
      e.y = static_cast<std::int16_t>(4 + 18 * (id - 101));
      e.identificateur = id;
      b->Ajouter(e);
    }
    b->Ajuster();
    b->Ajouter_OK_Annuler(45);
    auto* d = new TDialogue_indirect(nullptr, b);
    // Each TEdit is tied to its template item by ID, so 101 and 102 must match the identifiers
    // given in the loop above.
    edit = new TEdit(d, 101, 10);
    edit->Affecter_validateur(new TValidateur_entier(0, 255));
    new TEdit(d, 102, 10);
    return d;
  }
  // The zeroed buffer gives an empty string if the control is missing, and a text of 64 characters
  // or more comes back cut to 63.
  static std::string Texte(HWND d, int id) {
    char t[64] = {};
    GetDlgItemTextA(d, id, t, sizeof t);
    return t;
  }
  // Counts message boxes alone. The form under test is recorded in the same list under another
  // kind, so the size of that list would be too high.
  static std::size_t Boites_vues() {
    std::size_t n = 0;
    for (const auto& v : kelm_test::Dialogues_vus())
      if (v.genre == kelm_test::Genre_dialogue::Boite_message) ++n;
    return n;
  }

  TEdit* edit = nullptr;
};

}  // namespace

// Characters are sent straight to the edit with WM_CHAR. SendMessage returns after the edit has
// handled the character, so the text can be read on the next line without pumping messages.
TEST_F(Controle, Caractere_refuse_sans_message_retour_arriere_accepte) {
  TDialogue_indirect* d = Dialogue_deux_saisies();
  std::string apres_moins, apres_chiffres, apres_retour;
  kelm_test::Attendre_dialogue("Saisie", {Appeler([&](HWND h) {
                                            HWND e = GetDlgItem(h, 101);
                                            SetFocus(e);
                                            // A minus sign can start no number in 0..255, so the
                                            // edit must drop it and stay empty.
                                            SendMessageA(e, WM_CHAR, '-', 1);
                                            apres_moins = Texte(h, 101);
                                            SendMessageA(e, WM_CHAR, '2', 1);
                                            SendMessageA(e, WM_CHAR, '5', 1);
                                            apres_chiffres = Texte(h, 101);
                                            // Code 8 is the backspace. It is not a digit, yet it
                                            // has to pass the character filter: "25" becomes "2".
                                            SendMessageA(e, WM_CHAR, 8, 1);
                                            apres_retour = Texte(h, 101);
                                          }),
                                          Appuyer(IDCANCEL)});
  EXPECT_EQ(d->Executer(), IDCANCEL);
  EXPECT_EQ(apres_moins, "");
  EXPECT_EQ(apres_chiffres, "25");
  EXPECT_EQ(apres_retour, "2");
  // A refused character is silent; the range message belongs to the loss of focus.
  EXPECT_EQ(Boites_vues(), 0u);
  d->Liberer();
}

// Follows one report from start to end: leaving the edit clears the flag, the message box is
// answered, the focus returns to the edit and the flag is set again. The steps are separate
// lambdas so that the box can appear and be answered between them.
TEST_F(Controle, Perte_du_focus_signale_une_fois_puis_rearme) {
  TDialogue_indirect* d = Dialogue_deux_saisies();
  bool desarme_apres_depart = false;
  int focus_apres_reponse = 0;
  bool rearme_apres_reponse = false;
  std::size_t boites_vers_ok = 0;
  kelm_test::Attendre_dialogue("Saisie", {Mettre_texte(101, "256"), Appeler([&](HWND h) {
                                            SetFocus(GetDlgItem(h, 101));
                                            // Moving from 101 to 102 is the loss of focus under
                                            // test; 256 is the first value above the range.
                                            SetFocus(GetDlgItem(h, 102));
                                            // Read in the same step, straight after SetFocus: the
                                            // check is already off while the report is still to be
                                            // answered, which keeps the focus changes of the box
                                            // itself from starting another report.
                                            desarme_apres_depart = !Controle_sur_perte_focus;
                                          }),
                                          Appeler([&](HWND) {
                                            // By this step the box has been answered, so the focus
                                            // must be back on the faulty edit and no longer on
                                            // 102.
                                            focus_apres_reponse = GetDlgCtrlID(GetFocus());
                                            rearme_apres_reponse = Controle_sur_perte_focus;
                                          }),
                                          // Towards OK or Cancel nothing is reported.
                                          Appeler([&](HWND h) {
                                            // The edit still holds 256 here. It is left once for
                                            // OK and once for Cancel, and the count taken in the
                                            // next step, after any delayed report could show, must
                                            // not have moved.
                                            SetFocus(GetDlgItem(h, IDOK));
                                            SetFocus(GetDlgItem(h, 101));
                                            SetFocus(GetDlgItem(h, IDCANCEL));
                                          }),
                                          Appeler([&](HWND) { boites_vers_ok = Boites_vues(); }), Appuyer(IDCANCEL)});
  kelm_test::Attendre_boite_message(IDOK, Message_formate(236, "0", "255"));
  EXPECT_EQ(d->Executer(), IDCANCEL);
  EXPECT_TRUE(desarme_apres_depart);
  EXPECT_EQ(focus_apres_reponse, 101);
  EXPECT_TRUE(rearme_apres_reponse);
  // Exactly one box: the one for 101 to 102, with none added by the two moves towards the buttons.
  EXPECT_EQ(boites_vers_ok, 1u);
  d->Liberer();
}

// Covers two cases where a report starts but nobody can answer it. The flag is global, so leaving
// it false in either case would silence the check for edits used later.
TEST_F(Controle, Signalement_sans_dialogue_pour_repondre_ne_desarme_pas) {
  // The report of an edit is left pending when its dialog ends at once.
  TDialogue_indirect* d = Dialogue_deux_saisies();
  kelm_test::Attendre_dialogue("Saisie", {Mettre_texte(101, "999"), Appeler([&](HWND h) {
                                            SetFocus(GetDlgItem(h, 101));
                                            SetFocus(GetDlgItem(h, 102));
                                            // Cancel is sent in the same step as the focus change,
                                            // so the dialog ends before the pending report can be
                                            // handled. No box answer is queued because none should
                                            // appear.
                                            SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                                          })});
  EXPECT_EQ(d->Executer(), IDCANCEL);
  // Lets messages still waiting after the dialog closed be dispatched first; testing the flag
  // earlier could miss a late change.
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(Controle_sur_perte_focus);
  d->Liberer();

  // An edit of an ordinary window has no dialog to answer its report.
  auto* fenetre = new TWindow(nullptr, "Fenetre");
  auto* e1 = new TEdit(fenetre, 11, "", 0, 0, 80, 20, 10);
  e1->Affecter_validateur(new TValidateur_entier(0, 255));
  auto* e2 = new TEdit(fenetre, 12, "", 0, 30, 80, 20, 10);
  ASSERT_TRUE(fenetre->Creer_fenetre());
  // A saved procedure shows that the edit's window procedure was replaced. Without that the focus
  // changes below would bypass TEdit and the test would pass without testing anything.
  ASSERT_NE(e1->procedure_sauvee, nullptr);
  // Setting the text directly avoids the character filter, so an out-of-range 999 can be put in
  // place at once.
  SetWindowTextA(e1->handle, "999");
  SetFocus(e1->handle);
  SetFocus(e2->handle);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(Controle_sur_perte_focus);
  // Covers both halves of the test: neither the cancelled dialog nor the plain window may show a
  // box.
  EXPECT_EQ(Boites_vues(), 0u);
  fenetre->Liberer();
}

// Same rule as for a direct SetFocus, but with a real Tab key, which goes through the dialog's
// keyboard navigation. The focus is read after the box is answered and must be on 101.
TEST_F(Controle, Tabulation_sur_saisie_invalide_garde_le_focus) {
  TDialogue_indirect* d = Dialogue_deux_saisies();
  int focus = 0;
  kelm_test::Attendre_dialogue(
      "Saisie",
      {Mettre_texte(101, "300"), Appeler([](HWND h) { SetFocus(GetDlgItem(h, 101)); }), kelm_test::Touche(VK_TAB),
       Appeler([&](HWND) { focus = GetDlgCtrlID(GetFocus()); }), Appuyer(IDCANCEL)});
  kelm_test::Attendre_boite_message(IDOK, Message_formate(236, "0", "255"));
  EXPECT_EQ(d->Executer(), IDCANCEL);
  EXPECT_EQ(focus, 101);
  d->Liberer();
}

// Edges are computed from the right: the last is the right limit, and each one before it is less
// by the width of the part between them. With widths 100, 50, 30 and right limit 600: 600, 570,
// 520, 420. Entry 0 of the widths is not used as a width.
TEST(Controle_barre_etat, Bords_des_parties) {
  const std::array<std::int32_t, 11> l{0, 100, 50, 30};
  const struct {
    std::int32_t nombre, droite;
    std::vector<std::int32_t> bords;
  } cas[] = {
      {3, 600, {420, 520, 570, 600}},  // part 0 takes what is left at the left
      {1, 300, {200, 300}},
      {2, 120, {-30, 70, 120}},
  };
  for (const auto& c : cas) {
    const auto b = TStatusBar::Bords_parties(c.nombre, l, c.droite);
    // For n sized parts there are n + 1 edges, so just that many are compared. In the case of 2
    // parts and a limit of 120 the first edge is 120 - 50 - 100 = -30: it is not clamped to zero.
    EXPECT_EQ(std::vector<std::int32_t>(b.begin(), b.begin() + c.nombre + 1), c.bords) << c.nombre;
  }
}

// A key that brings the caret to the end of the text triggers validation without any loss of
// focus. In "1x2" Right moves the caret from 0 to 1, which reports nothing; End moves it to 3, and
// the bad text is reported.
TEST_F(Controle, Touche_qui_amene_le_curseur_au_bout_juge_le_texte) {
  TDialogue_indirect* d = Dialogue_deux_saisies();
  kelm_test::Attendre_dialogue(
      "Saisie", {Mettre_texte(101, "1x2"), Appeler([](HWND h) {
                   HWND e = GetDlgItem(h, 101);
                   SetFocus(e);
                   // Puts the caret at the start with nothing selected, so that Right moves by one
                   // character and stops short of the end.
                   SendMessageA(e, EM_SETSEL, 0, 0);
                 }),
                 kelm_test::Touche(VK_RIGHT),  // not yet at the end
                 Appeler([](HWND) { EXPECT_EQ(Boites_vues(), 0u); }), kelm_test::Touche(VK_END), Appuyer(IDCANCEL)});
  kelm_test::Attendre_boite_message(IDOK, Message_formate(236, "0", "255"));
  EXPECT_EQ(d->Executer(), IDCANCEL);
  d->Liberer();
}

// Sends each scroll code to the dialog, as Windows does for a scroll bar control, and checks that
// the TScrollBar object moves. The same dialog also checks how a list is filled.
TEST_F(Controle, Barre_de_defilement_suit_les_codes_de_defilement) {
  auto* b = new TBoite_de_dialogue("Defilement", 10, 10, 120, 20);
  TElement_dialogue e;
  b->Element_defilement_horizontal(e);
  e.largeur = 100;
  e.identificateur = 31;
  b->Ajouter(e);
  b->Element_liste(e, 20, 4);
  e.y = 20;
  e.identificateur = 32;
  b->Ajouter(e);
  b->Ajuster();
  b->Ajouter_OK(45);
  auto* d = new TDialogue_indirect(nullptr, b);
  auto* barre = new TScrollBar(d, 31);
  auto* liste = new TListBox(d, 32);
  auto* chaines = new TChaines;
  chaines->Ajouter(new TChaine("un"));
  chaines->Ajouter(new TChaine("deux"));
  // The list takes ownership of the strings. They are given before any window exists and reach the
  // list box when the dialog is initialised.
  liste->chaines.reset(chaines);
  // From position 50 a line moves by 1, a page by 10, and the two thumb codes set the position
  // given. The range is 0 to 100, so a thumb position of 130 stops at 100.
  const struct {
    int code;
    int pouce;
    int attendu;
  } cas[] = {
      {SB_LINEUP, 0, 49},      {SB_LINEDOWN, 0, 51},         {SB_PAGEUP, 0, 40}, {SB_PAGEDOWN, 0, 60},
      {SB_THUMBTRACK, 30, 30}, {SB_THUMBPOSITION, 130, 100}, {SB_TOP, 0, 0},     {SB_BOTTOM, 0, 100},
  };
  std::vector<int> vus;
  int lignes_avant = 0, lignes_apres = 0, selection = -1;
  kelm_test::Attendre_dialogue("Defilement", {Appeler([&](HWND h) {
                                                HWND s = GetDlgItem(h, 31);
                                                for (const auto& c : cas) {
                                                  // Every case starts again from 50, so a wrong result
                                                  // in one does not shift the next.
                                                  barre->Positionner(50);
                                                  // The scroll code goes in the low word and the thumb
                                                  // position in the high word. The bar's handle in
                                                  // LParam is what tells the dialog which control is
                                                  // meant.
                                                  SendMessageA(h, WM_HSCROLL, MAKEWPARAM(c.code, c.pouce),
                                                               reinterpret_cast<LPARAM>(s));
                                                  vus.push_back(barre->Position());
                                                }
                                                lignes_avant = liste->Nombre();
                                                selection = liste->Selection();
                                                auto* autres = new TChaines;
                                                autres->Ajouter(new TChaine("trois"));
                                                liste->Affecter_chaines(autres);
                                                lignes_apres = liste->Nombre();
                                              }),
                                              Appuyer(IDOK)});
  EXPECT_EQ(d->Executer(), IDOK);
  std::vector<int> attendus;
  for (const auto& c : cas) attendus.push_back(c.attendu);
  // Comparing whole vectors also fails if the lambda never ran, as vus would then be empty.
  EXPECT_EQ(vus, attendus);
  // The list is filled at initialisation, line 0 selected; new strings are
  // appended after those shown.
  EXPECT_EQ(lignes_avant, 2);
  EXPECT_EQ(selection, 0);
  EXPECT_EQ(lignes_apres, 3);
  d->Liberer();
}

// The status bar gets a part 0 besides the parts declared, so two declared widths make three parts
// numbered 0 to 2.
TEST_F(Controle, Barre_d_etat_dans_une_fenetre) {
  TOutils_graphiques outils;
  TOutils_graphiques* precedents = Outils_graphiques;
  // The global now points to a local object. It must be put back before outils goes out of scope,
  // and the window is released first, while the tools are still there.
  Outils_graphiques = &outils;
  auto* fenetre = new TWindow(nullptr, "Principale");
  fenetre->largeur = 400;
  fenetre->hauteur = 300;
  TLargeurs_parties parties;
  parties.nombre = 2;
  parties.largeurs = {0, 80, 60};
  auto* barre = new TStatusBar(fenetre, parties);
  ASSERT_TRUE(fenetre->Creer_fenetre());
  ASSERT_NE(barre->handle, nullptr);
  barre->Positionner_parties();
  // Edges are measured against the real client width, since the window's 400 includes its borders.
  RECT r{};
  GetClientRect(fenetre->handle, &r);
  int bords[11] = {};
  EXPECT_EQ(SendMessageA(barre->handle, SB_GETPARTS, 11, reinterpret_cast<LPARAM>(bords)), 3);
  EXPECT_EQ(bords[2], r.right);
  EXPECT_EQ(bords[1], r.right - 60);
  // 60 for part 2 plus 80 for part 1 leaves the end of part 0 at 140 from the right.
  EXPECT_EQ(bords[0], r.right - 140);
  barre->Ecrire(2, "m");
  barre->Ecrire(3, "hors limites");  // ignored
  char t[16] = {};
  // SB_GETTEXT takes no buffer length, so t must be large enough for whatever text the part holds.
  SendMessageA(barre->handle, SB_GETTEXTA, 2, reinterpret_cast<LPARAM>(t));
  EXPECT_STREQ(t, "m");
  fenetre->Liberer();
  Outils_graphiques = precedents;
}

namespace {

// Records the commands that reach the dialog.
class Dialogue_temoin : public TDialogue_indirect {
 public:
  using TDialogue_indirect::TDialogue_indirect;
  // Records the message before the base class sees it, since the base receives it by reference and
  // may change it. OK and Cancel are left out so that the button closing the dialog does not add
  // to the count.
  void Traiter_message(TMessage_fenetre& m) override {
    if (m.Message == WM_COMMAND && LOWORD(m.WParam) != IDOK && LOWORD(m.WParam) != IDCANCEL) commandes.push_back(m);
    TDialogue_indirect::Traiter_message(m);
  }
  std::vector<TMessage_fenetre> commandes;
};

}  // namespace

TEST_F(Controle, Case_cochee_previent_son_groupe) {
  auto* b = new TBoite_de_dialogue("Groupe", 10, 10, 120, 20);
  TElement_dialogue e;
  b->Element_groupe(e, "Options");
  e.largeur = 100;
  e.hauteur = 40;
  e.identificateur = 40;
  b->Ajouter(e);
  b->Element_case(e, "une");
  e.x = 8;
  e.y = 12;
  e.largeur = 60;
  e.identificateur = 41;
  b->Ajouter(e);
  b->Ajuster();
  b->Ajouter_OK(45);
  auto* d = new Dialogue_temoin(nullptr, b);
  auto* groupe = new TGroupBox(d, 40);
  auto* coche = new TCheckBox(d, 41);
  // This link makes the check box notify the group; the group box in the template surrounds it on
  // screen but does not connect the two objects.
  coche->groupe = groupe;
  int etat = -1;
  kelm_test::Attendre_dialogue("Groupe", {Appeler([&](HWND) {
                                            coche->Cocher();
                                            etat = coche->Etat();
                                          }),
                                          Appuyer(IDOK)});
  EXPECT_EQ(d->Executer(), IDOK);
  EXPECT_EQ(etat, 1);
  // An assertion that stops the test, because element 0 is read next.
  ASSERT_EQ(d->commandes.size(), 1u);
  // The low word carries the group's ID, 40, and the high word, where a notification code normally
  // goes, carries the ID of the box that changed, 41. A handler can thus tell which member of the
  // group was clicked.
  EXPECT_EQ(d->commandes[0].WParam, static_cast<WPARAM>(MAKEWPARAM(40, 41)));
  EXPECT_NE(d->commandes[0].LParam, 0);
  d->Liberer();
}
