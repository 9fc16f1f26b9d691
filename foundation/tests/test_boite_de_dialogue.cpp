// Dialog templates built in code: the layout in lines and columns, the OK and
// Cancel rows, the ready-made boxes, the 60-item and duplicate-ID refusals,
// and the exact bytes handed to the dialog manager.

#include "foundation/boite_de_dialogue.h"
#include "foundation/textes.h"

#include "catalogue_et_reponses.h"
#include "test/reponses_dialogues.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Boite_dialogue = Catalogue_et_reponses;

// Reads the block as little-endian 16-bit words, low byte first, so that templates can be compared
// word by word. An odd last byte would be dropped by the division by 2.
std::vector<std::uint16_t> Mots(const TBloc_memoire& bloc) {
  std::vector<std::uint16_t> mots(static_cast<std::size_t>(bloc.taille) / 2);
  for (std::size_t i = 0; i < mots.size(); ++i)
    mots[i] = static_cast<std::uint16_t>(bloc.donnees[2 * i] | (bloc.donnees[2 * i + 1] << 8));
  return mots;
}

// Appends the characters of s and the terminating 0.
void Chaine(std::vector<std::uint16_t>& o, std::u16string_view s) {
  for (char16_t c : s) o.push_back(c);
  o.push_back(0);
}

}  // namespace

// Compares the whole block with words written by hand, so that a shift of a single word anywhere
// shows up. The box starts 50 high and the expected header says 80, because adding OK places the
// button at 50 + 8 = 58 and then makes room for 58 + 14 + 8. The header also counts 4 items: text,
// edit, up-down and OK.
TEST_F(Boite_dialogue, Modele_d_un_petit_dialogue_octet_pour_octet) {
  TBoite_de_dialogue b("Test", 10, 20, 100, 50);
  b.Ajouter_texte(1, 2, "A\x80");  // CP1252 0x80 is the euro sign
  TElement_dialogue e;
  b.Element_saisie(e);
  e.x = 40;
  e.y = 5;
  e.identificateur = 101;
  b.Ajouter(e);
  // The same record is refilled after being added. The expected words still hold edit 101 at 40,
  // 5, so the box must have kept its own copy, while the up-down starts again at x 4, y 0 and
  // identifier 0.
  b.Element_compteur(e);
  b.Ajouter(e);
  b.Ajouter_OK(40);

  // Laid out by hand: 18-byte header, menu, class, title, font; each item on
  // a 4-byte boundary.
  std::vector<std::uint16_t> o = {0x08C0, 0x90C8, 0, 0, 4, 10, 20, 100, 80, 0, 0};
  // The 11 words before the title take 22 bytes. The title with its 0 brings the total to 32, the
  // point size to 34 and the face name to 62, which is not a multiple of 4 and so needs one word
  // of padding.
  Chaine(o, u"Test");
  o.push_back(8);
  Chaine(o, u"MS Sans Serif");
  o.push_back(0);  // pad: 62 -> 64
  // static: x 8, y 6, 24 x 10
  o.insert(o.end(), {0x0000, 0x5000, 0, 0, 8, 6, 24, 10, 0, 0xFFFF, 0x0082});
  // The template holds UTF-16, so the single byte 0x80 must come out as the word 0x20AC. The item
  // runs from 64 to 86 with its class, to 92 with its text and to 94 with the creation word.
  Chaine(o, u"A\u20AC");
  o.push_back(0);  // creation data
  o.push_back(0);  // pad: 94 -> 96
  // edit 101
  o.insert(o.end(), {0x0000, 0x5081, 0, 0, 40, 5, 30, 14, 101, 0xFFFF, 0x0081, 0, 0});
  // The last two zeros of the edit are its empty text and its creation word: 96 + 26 = 122.
  o.push_back(0);  // pad: 122 -> 124
  // up-down, by class name
  o.insert(o.end(), {0x0012, 0x5000, 0, 0, 4, 0, 0, 10, 0});
  // A class without a predefined atom is written out as a string with its 0, here 16 words: 124 +
  // 18 + 32 = 174, then empty text and creation word up to 178.
  Chaine(o, u"msctls_updown32");
  o.insert(o.end(), {0, 0});
  o.push_back(0);  // pad: 178 -> 180
  // OK: height 50 + 8 = 58, x (100 - 40) / 2
  o.insert(o.end(), {0x0001, 0x5000, 0, 0, 30, 58, 40, 14, 1, 0xFFFF, 0x0080});
  Chaine(o, u"OK");
  o.push_back(0);
  // Checks the hand-made layout itself before it is compared: 180 + 22 + 6 + 2 = 210. A miscounted
  // word above then fails here and not as a puzzling difference in the comparison.
  ASSERT_EQ(o.size() * 2, 210u);
  // The block ends 20 bytes past the written bytes rounded up to 4.
  o.resize((212 + 20) / 2, 0);

  const auto bloc = b.Construire_modele();
  ASSERT_NE(bloc, nullptr);
  EXPECT_EQ(bloc->taille, 232);
  EXPECT_EQ(Mots(*bloc), o);
}

// The match on class names is case sensitive and looks at the start of the name once blanks are
// removed: "buttonx" becomes the button atom, while "Button" stays a string.
TEST_F(Boite_dialogue, Classe_predefinie_en_atome_les_autres_en_texte) {
  struct Cas {
    const char* classe;
    std::vector<std::uint16_t> attendu;
  } cas[] = {
      {"button", {0xFFFF, 0x0080}},
      {"edit", {0xFFFF, 0x0081}},
      {"static", {0xFFFF, 0x0082}},
      {"listbox", {0xFFFF, 0x0083}},
      {"scrollbar", {0xFFFF, 0x0084}},
      {" list box", {0xFFFF, 0x0083}},  // blanks do not count
      {"buttonx", {0xFFFF, 0x0080}},  // a prefix is enough
      {"Button", {'B', 'u', 't', 't', 'o', 'n', 0}},
      {"msctls_updown32", {'m', 's', 'c', 't', 'l', 's', '_', 'u', 'p', 'd', 'o', 'w', 'n', '3', '2', 0}},
  };
  // Each class gets a box of its own with an empty title, so the item under test starts at the
  // same offset whatever the class.
  for (const Cas& c : cas) {
    TBoite_de_dialogue b("", 0, 0, 10, 10);
    TElement_dialogue e;
    e.classe = c.classe;
    e.texte = "z";
    b.Ajouter(e);
    const auto bloc = b.Construire_modele();
    ASSERT_NE(bloc, nullptr);
    // Header 18, menu and class 4, empty title 2, font 30: the item at 56 and
    // its class array 18 bytes further.
    const std::vector<std::uint16_t> mots = Mots(*bloc);
    // Byte 56 + 18 = 74 is word 37. An atom takes two words there, a name its characters and a 0.
    std::vector<std::uint16_t> classe(mots.begin() + 37, mots.begin() + 37 + static_cast<long>(c.attendu.size()));
    EXPECT_EQ(classe, c.attendu) << c.classe;
    // The item's text must follow at once, which shows that the class array has exactly the
    // expected length: 'z' is at word 39 after an atom and at word 44 after "Button" and its 0.
    EXPECT_EQ(mots[37 + c.attendu.size()], u'z') << c.classe;
  }
}

// Covers the parts of the template that precede the items and vary in length: the title, cut at 80
// characters, and the font, which changes with the fixed-pitch option or disappears with its style
// bit.
TEST_F(Boite_dialogue, Fonte_fixe_titre_coupe_invisible_et_style_sans_fonte) {
  TBoite_de_dialogue b(std::string(100, 't'), 0, 0, 10, 10);
  EXPECT_EQ(b.titre.size(), 80u);
  b.fonte_fixe = true;
  b.Invisible();
  auto bloc = b.Construire_modele();
  ASSERT_NE(bloc, nullptr);
  std::vector<std::uint16_t> mots = Mots(*bloc);
  EXPECT_EQ(mots[1], 0x80C8);  // WS_VISIBLE gone
  // Title at word 11, 80 characters and its 0; then the point size and face.
  EXPECT_EQ(mots[11 + 80], 0);
  EXPECT_EQ(mots[11 + 81], 8);
  // The face name starts at word 93, after the point size at word 92, and is 11 characters long;
  // its closing 0 is not read.
  std::u16string face(mots.begin() + 11 + 82, mots.begin() + 11 + 82 + 11);
  EXPECT_EQ(face, u"courier new");

  // Without DS_SETFONT the font array is left out, so a reader still finds
  // the items where they are.
  TBoite_de_dialogue c("ab", 0, 0, 10, 10);
  // The style bit tells the dialog manager whether a point size and a face name follow the title.
  // If they were written with the bit cleared, they would be read as the first item.
  c.style &= ~static_cast<std::uint32_t>(DS_SETFONT);
  TElement_dialogue e;
  c.Element_texte(e, "x");
  c.Ajouter(e);
  bloc = c.Construire_modele();
  ASSERT_NE(bloc, nullptr);
  mots = Mots(*bloc);
  // Header 18 + 4 + "ab" 6 = 28: the item starts there, already aligned.
  EXPECT_EQ(mots[14], 0x0000);
  EXPECT_EQ(mots[15], 0x5000);
  // The class atom comes 9 words after the start of the item, past its 18 bytes of styles,
  // position, size and identifier.
  EXPECT_EQ(mots[14 + 9], 0xFFFF);
  EXPECT_EQ(mots[14 + 10], 0x0082);
}

// Rows and columns count from 1. With a line height of 8 the first row is at 6 and the rows are 11
// apart, so row 10 is at 6 + 9 x 11 = 105 and row 0 falls at -5, without being clamped. A column
// is its number times the character width: 10 x 4 = 40.
TEST_F(Boite_dialogue, Lignes_et_colonnes) {
  struct Cas {
    std::int16_t hauteur_ligne, largeur_caractere;
    std::int32_t n, ordonnee, abscisse;
  } cas[] = {
      {8, 4, 1, 6, 4}, {8, 4, 2, 17, 8}, {8, 4, 3, 28, 12}, {8, 4, 10, 105, 40}, {10, 5, 2, 19, 10}, {8, 4, 0, -5, 0},
  };
  for (const Cas& c : cas) {
    TBoite_de_dialogue b("", 0, 0, 0, 0);
    b.hauteur_ligne = c.hauteur_ligne;
    b.largeur_caractere = c.largeur_caractere;
    EXPECT_EQ(b.Ordonnee_ligne(c.n), c.ordonnee) << c.n;
    EXPECT_EQ(b.Abscisse_colonne(c.n), c.abscisse) << c.n;
  }
}

// Width and height are fitted separately: the title "abcdef" widens the box from 10 to 64 and
// leaves its height at 10. An item asks for 8 units to its right and half a line, 4, below it.
TEST_F(Boite_dialogue, Ajuster_ne_fait_que_grandir) {
  struct Cas {
    const char* titre;
    std::int16_t largeur, hauteur;
    std::int16_t ex, ey, el, eh;  // one item; el 0: none
    std::int16_t largeur_attendue, hauteur_attendue;
  } cas[] = {
      {"abcdef", 10, 10, 0, 0, 0, 0, 64, 10},  // (6 + 10) x 4 for the title
      {"abcdef", 200, 10, 0, 0, 0, 0, 200, 10},  // already wide enough
      {"", 40, 0, 20, 30, 50, 10, 78, 44},  // 20 + 50 + 8; 30 + 10 + 4
      {"", 300, 300, 20, 30, 50, 10, 300, 300},  // never shrinks
      {"", 40, 0, 4, 6, 24, 10, 40, 20},  // right edge 36 fits in 40
  };
  for (const Cas& c : cas) {
    TBoite_de_dialogue b(c.titre, 0, 0, c.largeur, c.hauteur);
    // Without an item the title alone decides the width.
    if (c.el != 0) {
      TElement_dialogue e;
      b.Element_vide(e);
      e.x = c.ex;
      e.y = c.ey;
      e.largeur = c.el;
      e.hauteur = c.eh;
      b.Ajouter(e);
    }
    b.Ajuster();
    EXPECT_EQ(b.largeur, c.largeur_attendue) << c.titre << " " << c.largeur;
    EXPECT_EQ(b.hauteur, c.hauteur_attendue) << c.titre << " " << c.largeur;
  }
}

// Each button row goes 8 below the current height and adds 14 + 8 under itself: 30 gives y 38 and
// a final height of 60. OK alone is centred without widening the box, even when x turns negative.
// The pair needs three button widths, so 100 grows to 135 for buttons of 45, and the buttons stand
// 5 on either side of the middle 67: 67 - 45 - 5 = 17 and 67 + 5 = 72.
TEST_F(Boite_dialogue, OK_puis_OK_Annuler_places_au_centre) {
  struct Cas {
    std::int16_t largeur, hauteur;
    std::int32_t bouton;
    bool annuler;
    std::int16_t largeur_finale, hauteur_finale, x_ok, y_ok, x_annuler;
  } cas[] = {
      {100, 30, 40, false, 100, 60, 30, 38, 0}, {101, 30, 40, false, 101, 60, 30, 38, 0},  // (101 - 40) / 2 truncates
      {30, 0, 50, false, 30, 30, -10, 8, 0},  // wider than the box: truncated toward 0
      {100, 30, 45, true, 135, 60, 17, 38, 72}, {200, 30, 45, true, 200, 60, 50, 38, 105},
  };
  for (const Cas& c : cas) {
    TBoite_de_dialogue b("", 0, 0, c.largeur, c.hauteur);
    if (c.annuler) b.Ajouter_OK_Annuler(c.bouton);
    else b.Ajouter_OK(c.bouton);
    SCOPED_TRACE(testing::Message() << c.largeur << " " << c.bouton);
    EXPECT_EQ(b.largeur, c.largeur_finale);
    EXPECT_EQ(b.hauteur, c.hauteur_finale);
    ASSERT_EQ(b.nombre_elements, c.annuler ? 2 : 1);
    TElement_dialogue ok;
    // Items are numbered from 1 in the order they were added.
    ASSERT_TRUE(b.Element(1, ok));
    EXPECT_EQ(ok.x, c.x_ok);
    EXPECT_EQ(ok.y, c.y_ok);
    EXPECT_EQ(ok.largeur, c.bouton);
    EXPECT_EQ(ok.hauteur, 14);
    EXPECT_EQ(ok.identificateur, IDOK);
    // Child and visible, plus the low bit that makes a push button the default one; Cancel below
    // lacks that bit.
    EXPECT_EQ(ok.style, 0x50000001u);
    EXPECT_EQ(ok.classe, "button");
    EXPECT_EQ(ok.texte, "OK");
    if (!c.annuler) continue;
    TElement_dialogue annuler;
    ASSERT_TRUE(b.Element(2, annuler));
    EXPECT_EQ(annuler.x, c.x_annuler);
    EXPECT_EQ(annuler.y, c.y_ok);
    EXPECT_EQ(annuler.largeur, c.bouton);
    EXPECT_EQ(annuler.identificateur, IDCANCEL);
    EXPECT_EQ(annuler.style, 0x50000000u);
    EXPECT_EQ(annuler.texte, "Annuler");
  }
}

// A text is 4 characters wider than its length, and the widest one sets the width of the box.
// Terminer has to come after the texts, since it fits the box to them before it places OK under
// the last one.
TEST_F(Boite_dialogue, Information_de_deux_lignes_terminee_par_OK) {
  TBoite_de_dialogue_information b("Info");
  b.Ajouter_texte(1, 1, "Premier");
  b.Ajouter_texte(2, 1, "Seconde ligne, plus longue");
  b.Terminer();
  ASSERT_EQ(b.nombre_elements, 3);
  TElement_dialogue ligne2, ok;
  b.Element(2, ligne2);
  b.Element(3, ok);
  // Line 2 at y 17, 10 high; the box then ends half a line below it.
  EXPECT_EQ(ligne2.y, 17);
  EXPECT_EQ(ligne2.largeur, (26 + 4) * 4);
  EXPECT_EQ(b.largeur, 4 + 120 + 8);
  EXPECT_EQ(ok.y, 17 + 10 + 4 + 8);
  EXPECT_EQ(ok.largeur, 50);
  EXPECT_EQ(ok.identificateur, IDOK);
  EXPECT_EQ(ok.x, (132 - 50) / 2);
  EXPECT_EQ(b.hauteur, ok.y + 14 + 8);
  EXPECT_EQ(b.x, 20);
  EXPECT_EQ(b.y, 20);
}

// Ajouter_liste places the list under what is already there and then adds OK and Cancel itself,
// hence four items after two calls. The text must therefore be added first.
TEST_F(Boite_dialogue, Liste_sous_le_texte_avec_OK_et_Annuler) {
  TBoite_de_dialogue_liste b("Choix");
  b.Ajouter_texte(1, 1, "Mat\xe9riau");
  b.Ajouter_liste(30, 6);
  ASSERT_EQ(b.nombre_elements, 4);
  TElement_dialogue liste, ok, annuler;
  b.Element(2, liste);
  b.Element(3, ok);
  b.Element(4, annuler);
  EXPECT_EQ(liste.classe, "listbox");
  EXPECT_EQ(liste.identificateur, 101);
  // Child, visible, bordered and with a vertical scroll bar; the low bit makes the list notify its
  // dialog of selections and double clicks.
  EXPECT_EQ(liste.style, 0x50A00001u);
  EXPECT_EQ(liste.x, 4);
  EXPECT_EQ(liste.y, 6 + 10 + 4);
  // 30 characters of 4 by 6 lines of 8.
  EXPECT_EQ(liste.largeur, 120);
  EXPECT_EQ(liste.hauteur, 48);
  // 4 + 120 + 8 = 132 around the list, then three buttons wide.
  EXPECT_EQ(b.largeur, 135);
  EXPECT_EQ(ok.y, 20 + 48 + 4 + 8);
  EXPECT_EQ(ok.x, 67 - 45 - 5);
  EXPECT_EQ(annuler.x, 67 + 5);
  EXPECT_EQ(annuler.identificateur, IDCANCEL);
  EXPECT_EQ(b.hauteur, ok.y + 14 + 8);
}

// The box is fitted to its items before the button is placed, so a starting height of 0 is enough.
// The label is cut at 20 characters and the button is centred: (100 - 60) / 2 = 20.
TEST_F(Boite_dialogue, Bouton_centre_sous_le_reste) {
  TBoite_de_dialogue b("", 0, 0, 100, 0);
  b.Ajouter_texte(1, 1, "abc");
  b.Ajouter_bouton(std::string(30, 'b'), 0, 7);
  TElement_dialogue e;
  b.Element(2, e);
  EXPECT_EQ(e.texte.size(), 20u);
  EXPECT_EQ(e.largeur, 60);
  EXPECT_EQ(e.x, 20);
  // Fitted height 6 + 10 + 4 = 20, then a line and a half.
  EXPECT_EQ(e.y, 32);
  EXPECT_EQ(e.identificateur, 7);
  EXPECT_EQ(e.style, 0x50000001u);
  EXPECT_EQ(b.hauteur, 32 + 14 + 8);
}

// Runs each element builder through one table. Lambdas that capture nothing convert to a plain
// function pointer, which lets builders with different arguments share a column. The expected
// sizes use the default cell of 4 by 8: a text of 3 characters is (3 + 4) x 4 = 28 wide, and a
// list of 10 by 3 is 40 by 24.
TEST_F(Boite_dialogue, Constructeurs_d_elements) {
  TBoite_de_dialogue b("", 0, 0, 0, 0);
  struct Cas {
    const char* nom;
    void (*construire)(const TBoite_de_dialogue&, TElement_dialogue&);
    const char* classe;
    std::uint32_t style;
    std::int16_t largeur, hauteur;
  } cas[] = {
      {"vide", [](const TBoite_de_dialogue& d, TElement_dialogue& e) { d.Element_vide(e); }, "", 0, 0, 10},
      {"texte", [](const TBoite_de_dialogue& d, TElement_dialogue& e) { d.Element_texte(e, "abc"); }, "static",
       0x50000000, 28, 10},
      {"icone", [](const TBoite_de_dialogue& d, TElement_dialogue& e) { d.Element_icone(e, "IC"); }, "static",
       0x50000003, 24, 10},
      {"liste", [](const TBoite_de_dialogue& d, TElement_dialogue& e) { d.Element_liste(e, 10, 3); }, "listbox",
       0x50A00001, 40, 24},
      {"saisie", [](const TBoite_de_dialogue& d, TElement_dialogue& e) { d.Element_saisie(e); }, "edit", 0x50810000, 30,
       14},
      {"bouton", [](const TBoite_de_dialogue& d, TElement_dialogue& e) { d.Element_bouton(e); }, "button", 0x50000000,
       30, 14},
      {"defaut", [](const TBoite_de_dialogue& d, TElement_dialogue& e) { d.Element_bouton_defaut(e); }, "button",
       0x50000001, 30, 14},
      {"groupe", [](const TBoite_de_dialogue& d, TElement_dialogue& e) { d.Element_groupe(e, "g"); }, "button",
       0x50000007, 0, 10},
      {"radio", [](const TBoite_de_dialogue& d, TElement_dialogue& e) { d.Element_radio(e, "r"); }, "button",
       0x50000009, 0, 10},
      {"case", [](const TBoite_de_dialogue& d, TElement_dialogue& e) { d.Element_case(e, "c"); }, "button", 0x50000003,
       0, 10},
      {"dessine", [](const TBoite_de_dialogue& d, TElement_dialogue& e) { d.Element_dessine(e); }, "button", 0x5000000B,
       0, 10},
      {"horizontal", [](const TBoite_de_dialogue& d, TElement_dialogue& e) { d.Element_defilement_horizontal(e); },
       "scrollbar", 0x50000000, 0, 10},
      {"vertical", [](const TBoite_de_dialogue& d, TElement_dialogue& e) { d.Element_defilement_vertical(e); },
       "scrollbar", 0x50000001, 0, 10},
      {"compteur", [](const TBoite_de_dialogue& d, TElement_dialogue& e) { d.Element_compteur(e); }, "msctls_updown32",
       0x50000012, 0, 10},
  };
  for (const Cas& c : cas) {
    TElement_dialogue e;
    // Values left over from an earlier use: each builder must reset them, as the checks on y and
    // the identifier show.
    e.identificateur = 9;
    e.y = 9;
    c.construire(b, e);
    EXPECT_EQ(e.classe, c.classe) << c.nom;
    EXPECT_EQ(e.style, c.style) << c.nom;
    EXPECT_EQ(e.largeur, c.largeur) << c.nom;
    EXPECT_EQ(e.hauteur, c.hauteur) << c.nom;
    EXPECT_EQ(e.x, 4) << c.nom;
    EXPECT_EQ(e.y, 0) << c.nom;
    EXPECT_EQ(e.identificateur, 0) << c.nom;
  }
  TElement_dialogue e;
  b.Element_groupe(e, std::string(100, 'g'));
  EXPECT_EQ(e.texte.size(), 80u);
  // The width is computed from the text already cut to 30 characters: (30 + 4) x 4 = 136, not 176.
  b.Element_icone(e, std::string(40, 'i'));
  EXPECT_EQ(e.texte.size(), 30u);
  EXPECT_EQ(e.largeur, 34 * 4);
}

// A rule is drawn half a line below the top of its row, 17 + 4 = 21, so that it runs through the
// middle of it. The last argument of Ajouter_texte is added to the child and visible bits of the
// style.
TEST_F(Boite_dialogue, Trait_et_texte_centre) {
  TBoite_de_dialogue b("", 0, 0, 0, 0);
  b.Ajouter_trait(2, 10);
  b.Ajouter_texte(3, 5, "t", SS_CENTER);
  TElement_dialogue trait, texte;
  b.Element(1, trait);
  b.Element(2, texte);
  EXPECT_EQ(trait.style, 0x50000004u);
  EXPECT_EQ(trait.classe, "static");
  EXPECT_EQ(trait.x, 4);
  EXPECT_EQ(trait.y, 17 + 4);
  EXPECT_EQ(trait.largeur, 40);
  EXPECT_EQ(trait.hauteur, 1);
  EXPECT_EQ(texte.style, 0x50000001u);
  EXPECT_EQ(texte.x, 20);
  EXPECT_EQ(texte.y, 28);
}

TEST_F(Boite_dialogue, Soixante_elements_au_plus) {
  TBoite_de_dialogue b("Plein", 0, 0, 100, 100);
  // Fills the box to its limit with long texts, so the template is also built at a large size.
  for (int i = 0; i < 60; ++i) b.Ajouter_texte(i + 1, 1, std::string(255, 'x'));
  auto bloc = b.Construire_modele();
  ASSERT_NE(bloc, nullptr);

  // The answer must be queued before the call that opens the box, and the fixture fails the test
  // if it is left unused.
  kelm_test::Attendre_boite_message(IDOK);
  TElement_dialogue de_trop;
  b.Element_saisie(de_trop);
  EXPECT_FALSE(b.Ajouter(de_trop));
  EXPECT_EQ(b.nombre_elements, 60);
  ASSERT_EQ(Boites().size(), 1u);
  // The message ends with the class name of the box that refused the item.
  EXPECT_EQ(Boites()[0], Message_numero(295) + " : TBoite_de_dialogue");
  // Without this the comparison above would also pass if the catalogue gave an empty text, since
  // both sides are built from it.
  EXPECT_FALSE(Message_numero(295).empty());

  // OK and Cancel on a full box leave the 60th item alone.
  kelm_test::Attendre_boite_message(IDOK);
  // One answer is queued although the call would add two buttons: a full box must complain once.
  // The last item must also keep its x of 4, because centring the buttons would otherwise move
  // whatever item stands last.
  b.Ajouter_OK_Annuler(45);
  TElement_dialogue dernier;
  b.Element(60, dernier);
  EXPECT_EQ(dernier.classe, "static");
  EXPECT_EQ(dernier.x, 4);
}

// Asking for an item past the end, or for number 0, shows a message and returns false without
// touching the caller's record. The message names the derived class of the box.
TEST_F(Boite_dialogue, Element_absent_laisse_le_record) {
  TBoite_de_dialogue_information b("i");
  b.Ajouter_texte(1, 1, "a");
  kelm_test::Attendre_boite_message(IDOK);
  kelm_test::Attendre_boite_message(IDOK);
  TElement_dialogue e;
  e.texte = "garde";
  EXPECT_FALSE(b.Element(2, e));
  EXPECT_FALSE(b.Element(0, e));
  EXPECT_EQ(e.texte, "garde");
  ASSERT_EQ(Boites().size(), 2u);
  EXPECT_EQ(Boites()[0], Message_numero(294) + " : TBoite_de_dialogue_information");
}

// The two texts share identifier 0 and are accepted, so 0 does not count as a duplicate. A first
// 101 passes as well; the second one makes Construire_modele show an error and return no block.
TEST_F(Boite_dialogue, Identificateurs_en_double_refusent_le_modele) {
  TBoite_de_dialogue b("", 0, 0, 100, 100);
  b.Ajouter_texte(1, 1, "a");
  b.Ajouter_texte(2, 1, "b");
  EXPECT_TRUE(b.Verifier_identificateurs());
  TElement_dialogue e;
  b.Element_saisie(e);
  e.identificateur = 101;
  b.Ajouter(e);
  EXPECT_NE(b.Construire_modele(), nullptr);
  // The same record added again is what creates the duplicate.
  b.Ajouter(e);

  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_EQ(b.Construire_modele(), nullptr);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], Cp1252("Identificateur de contrôle en double : 101"));
  EXPECT_EQ(kelm_test::Dialogues_vus()[0].style & MB_ICONMASK, static_cast<UINT>(MB_ICONHAND));
}

namespace {

// What the test reads while the dialog is open. The strings are copies because the windows are
// gone by the time the modal call returns.
struct Vu_dans_le_dialogue {
  std::string titre, statique, bouton_ok, classe_saisie;
  RECT ok{};
};

// A minimal procedure: it ends the dialog with the identifier of the button pressed, which becomes
// the result of the modal call.
INT_PTR CALLBACK Procedure_essai(HWND dialogue, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
    EndDialog(dialogue, LOWORD(wparam));
    return TRUE;
  }
  return FALSE;
}

// Reads at most 255 characters. The buffer starts zeroed, so a window without text, or a failed
// read, gives an empty string.
std::string Texte_fenetre(HWND h) {
  char tampon[256] = {};
  GetWindowTextA(h, tampon, sizeof tampon);
  return tampon;
}

}  // namespace

// Hands the block to the system's own dialog manager, which complements the byte comparison: the
// system has to find the title, the items and their identifiers where the template puts them.
TEST_F(Boite_dialogue, Le_gestionnaire_de_dialogue_lit_le_modele) {
  TBoite_de_dialogue_liste b("Mat\xe9riaux");
  b.Ajouter_texte(1, 1, "Acier \x80");
  TElement_dialogue e;
  b.Element_saisie(e);
  e.y = static_cast<std::int16_t>(b.Ordonnee_ligne(2));
  // 102 because Ajouter_liste gives its list 101, and a duplicate would refuse the template.
  e.identificateur = 102;
  b.Ajouter(e);
  b.Ajouter_liste(20, 4);
  const auto bloc = b.Construire_modele();
  ASSERT_NE(bloc, nullptr);

  Vu_dans_le_dialogue vu;
  // The steps are queued first because the modal call below does not return until the dialog has
  // ended. That also keeps the reference to vu valid while they run.
  kelm_test::Attendre_dialogue("Mat\xe9riaux", {kelm_test::Appeler([&vu](HWND d) {
                                                  vu.titre = Texte_fenetre(d);
                                                  // The first child is the first item of the template,
                                                  // so the static text has to be added before the
                                                  // others.
                                                  vu.statique = Texte_fenetre(GetWindow(d, GW_CHILD));
                                                  vu.bouton_ok = Texte_fenetre(GetDlgItem(d, IDOK));
                                                  char classe[64] = {};
                                                  GetClassNameA(GetDlgItem(d, 102), classe, sizeof classe);
                                                  vu.classe_saisie = classe;
                                                  EXPECT_NE(GetDlgItem(d, 101), nullptr);
                                                  EXPECT_NE(GetDlgItem(d, IDCANCEL), nullptr);
                                                }),
                                                kelm_test::Appuyer(IDCANCEL)});
  // The block stays owned by this test and must outlive the call, since the dialog manager is
  // given a bare pointer into it.
  const INT_PTR r = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(bloc->donnees),
                                            nullptr, Procedure_essai, 0);
  EXPECT_EQ(r, IDCANCEL);
  EXPECT_EQ(vu.titre, "Mat\xe9riaux");
  // The byte 0x80 was turned into UTF-16 in the template and must read back as the same byte.
  EXPECT_EQ(vu.statique, "Acier \x80");
  EXPECT_EQ(vu.bouton_ok, "OK");
  // The system reports this class with a capital, "Edit", so case is ignored.
  EXPECT_STRCASEEQ(vu.classe_saisie.c_str(), "edit");
}
