// Reading of in-memory dialog templates laid out as the system writes them.
#include "dialogs/modele_dialogue.h"
#include "modele_ecrit.h"
#include "win_dialogs.h"

#include <gtest/gtest.h>

#include <cstring>

using kelm_essai::Element_ecrit;
using kelm_essai::Modele_ecrit;
using kelm_plateforme::Lire_modele_dialogue;

namespace {

// Writes dialog templates into memory with Modele_ecrit and reads them back with
// Lire_modele_dialogue, which returns an empty optional for bytes it refuses. This sample, with a
// font and five items, is the base of several tests: read whole, cut at every length, or changed
// in one field. Other tests lay out the words by hand to reach forms the writer is not asked for
// here. The byte count travels with the pointer throughout, because a template does not store its
// own length.
Modele_ecrit Modele_type() {
  return Modele_ecrit::Ecrire(0x90C808C0, 20, 20, 135, 60, "Unit\xe9s", "MS Sans Serif",
                              {{0x50000000, 4, 6, 60, 10, 0, "static", "Longueur"},
                               {0x50810000, 70, 4, 30, 14, 101, "edit", "12.5"},
                               {0x50000012, 100, 4, 10, 14, 102, "msctls_updown32", ""},
                               {0x50000001, 17, 30, 45, 14, 1, "button", "OK"},
                               {0x50000000, 72, 30, 45, 14, 2, "button", "Annuler"}});
}

// Widens each byte to the code unit of the same value, which is right for Latin-1. Without the
// cast a signed char 0xE9 would become 0xFFE9.
std::u16string U(const char* s) {
  std::u16string r;
  for (; *s; ++s) r.push_back(static_cast<unsigned char>(*s));
  return r;
}

}  // namespace

TEST(Dialogue_modele, Lit_entete_fonte_et_elements_comme_le_systeme_les_ecrit) {
  const Modele_ecrit m = Modele_type();
  auto d = Lire_modele_dialogue(m.Donnees(), m.taille);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->style, 0x90C808C0u);
  EXPECT_EQ(d->x, 20);
  EXPECT_EQ(d->largeur, 135);
  EXPECT_EQ(d->hauteur, 60);
  EXPECT_FALSE(d->menu.present);
  EXPECT_FALSE(d->classe.present);
  // The title was written as the single byte 0xE9 and must come back as the UTF-16 letter.
  EXPECT_EQ(d->titre, u"Unit\u00e9s");
  EXPECT_TRUE(d->a_fonte);
  EXPECT_EQ(d->points, 8);
  EXPECT_EQ(d->fonte, u"MS Sans Serif");
  // Stops here on a wrong count, since the loop below indexes five items.
  ASSERT_EQ(d->elements.size(), 5u);

  // The class names differ from those written: "static" went in and "Static" comes out, because a
  // predefined class is stored as a number and named again on reading.
  struct Attendu {
    const char* classe;
    WORD id;
    DWORD style;
    short x, y, l, h;
    const char* texte;
  } attendus[] = {{"Static", 0, 0x50000000, 4, 6, 60, 10, "Longueur"},
                  {"Edit", 101, 0x50810000, 70, 4, 30, 14, "12.5"},
                  {"msctls_updown32", 102, 0x50000012, 100, 4, 10, 14, ""},
                  {"Button", 1, 0x50000001, 17, 30, 45, 14, "OK"},
                  {"Button", 2, 0x50000000, 72, 30, 45, 14, "Annuler"}};
  for (std::size_t i = 0; i < 5; ++i) {
    const auto& e = d->elements[i];
    const Attendu& a = attendus[i];
    // Adds the item's index to any failure message inside the loop.
    SCOPED_TRACE(i);
    EXPECT_EQ(e.Nom_classe(), a.classe);
    EXPECT_EQ(e.identifiant, a.id);
    EXPECT_EQ(e.style, a.style);
    EXPECT_EQ(e.x, a.x);
    EXPECT_EQ(e.y, a.y);
    EXPECT_EQ(e.largeur, a.l);
    EXPECT_EQ(e.hauteur, a.h);
    EXPECT_EQ(e.texte.texte, U(a.texte));
    EXPECT_TRUE(e.donnees_creation.empty());
  }
  // Predefined classes take the number form, while "msctls_updown32" has no number and is stored
  // as text.
  EXPECT_TRUE(d->elements[0].classe.est_ordinal);
  EXPECT_FALSE(d->elements[2].classe.est_ordinal);
}

TEST(Dialogue_modele, Sans_DS_SETFONT_le_modele_n_a_pas_de_fonte) {
  // This style differs from the sample's 0x90C808C0 by bit 0x40, DS_SETFONT. Without it no point
  // size or font name follows the title, and the items come next.
  const Modele_ecrit m =
      Modele_ecrit::Ecrire(0x90C80880, 0, 0, 50, 20, "", "", {{0x50000000, 1, 2, 3, 4, 7, "button", "x"}});
  auto d = Lire_modele_dialogue(m.Donnees(), m.taille);
  ASSERT_TRUE(d.has_value());
  EXPECT_FALSE(d->a_fonte);
  EXPECT_TRUE(d->titre.empty());
  ASSERT_EQ(d->elements.size(), 1u);
  EXPECT_EQ(d->elements[0].identifiant, 7);
}

// Every template cut short is refused: no prefix of a valid template reads as
// one, and none is read past its end.
TEST(Dialogue_modele, Refuse_tout_modele_tronque) {
  const Modele_ecrit m = Modele_type();
  // Covers every length from 0 to one byte short of the whole.
  for (std::size_t n = 0; n < m.taille; ++n) {
    // The copy holds exactly n bytes, so a read past the end leaves the allocation and a memory
    // checker can see it.
    std::vector<BYTE> copie(static_cast<const BYTE*>(m.Donnees()), static_cast<const BYTE*>(m.Donnees()) + n);
    EXPECT_FALSE(Lire_modele_dialogue(copie.data(), n).has_value()) << n << " bytes";
  }
  // The full template must still read, or the refusals above would prove nothing.
  EXPECT_TRUE(Lire_modele_dialogue(m.Donnees(), m.taille).has_value());
}

TEST(Dialogue_modele, Lit_ordinaux_donnees_de_creation_et_refuse_les_formes_impossibles) {
  // Built by hand: a named menu, an ordinal title (icon resource 32516) and
  // four bytes of creation data, whose size word counts itself.
  std::vector<WORD> mots = {0x0000, 0x90C0, 0, 0, 1, 0, 0, 40, 30, 'M', 0, 0, 'T', 0};
  while ((mots.size() * 2) % 4 != 0) mots.push_back(0);
  // Words are stored low half first, so 0x0003, 0x5000 is the style 0x50000003. 0xFFFF announces a
  // number: 0x0082 is the static class, and 32516 stands where the text would be. The size word 6
  // is its own 2 bytes plus the 4 of data.
  const WORD element[] = {0x0003, 0x5000, 0, 0, 5, 6, 20, 20, 77, 0xFFFF, 0x0082, 0xFFFF, 32516, 6, 0xBEEF, 0xCAFE};
  mots.insert(mots.end(), std::begin(element), std::end(element));
  // Stored as 32-bit values so the start is aligned as a template requires. The 30 words take 60
  // bytes of the 64 reserved.
  std::vector<std::uint32_t> stockage(mots.size() / 2 + 1, 0);
  std::memcpy(stockage.data(), mots.data(), mots.size() * 2);

  auto d = Lire_modele_dialogue(stockage.data(), mots.size() * 2);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->menu.texte, u"M");
  EXPECT_FALSE(d->a_fonte);
  ASSERT_EQ(d->elements.size(), 1u);
  const auto& e = d->elements[0];
  EXPECT_EQ(e.Nom_classe(), "Static");
  EXPECT_TRUE(e.texte.est_ordinal);
  EXPECT_EQ(e.texte.ordinal, 32516);
  ASSERT_EQ(e.donnees_creation.size(), 4u);
  // The word 0xBEEF lies in memory as EF BE and 0xCAFE as FE CA, so the first byte is 0xEF and the
  // last 0xCA.
  EXPECT_EQ(e.donnees_creation[0], 0xEF);
  EXPECT_EQ(e.donnees_creation[3], 0xCA);

  // A size word of 1 cannot count itself; one of 8 asks for bytes not there.
  for (WORD impossible : {WORD(1), WORD(8)}) {
    std::vector<WORD> faux = mots;
    // Third word from the end: the size word, just before the two words of data. A value of 8
    // would need 6 bytes of data where 4 remain.
    faux[faux.size() - 3] = impossible;
    std::memcpy(stockage.data(), faux.data(), faux.size() * 2);
    EXPECT_FALSE(Lire_modele_dialogue(stockage.data(), faux.size() * 2).has_value()) << impossible;
  }
}

TEST(Dialogue_modele, Refuse_une_chaine_sans_fin_et_un_nombre_d_elements_trop_grand) {
  Modele_ecrit m = Modele_type();
  // A title that never ends: every word of it non-zero, as far as the bytes go.
  std::vector<WORD> sans_fin(4096, 'A');
  // A zeroed header followed by two zero words, for no menu and the default class, so the title
  // starts with the first 'A'.
  std::vector<BYTE> octets(sizeof(DLGTEMPLATE) + 4, 0);
  std::vector<std::uint32_t> stockage((octets.size() + sans_fin.size() * 2) / 4 + 1, 0);
  std::memcpy(stockage.data(), octets.data(), octets.size());
  std::memcpy(reinterpret_cast<BYTE*>(stockage.data()) + octets.size(), sans_fin.data(), sans_fin.size() * 2);
  EXPECT_FALSE(Lire_modele_dialogue(stockage.data(), stockage.size() * 4).has_value());

  // One item more announced than written.
  BYTE* debut = reinterpret_cast<BYTE*>(m.stockage.data());
  WORD nombre = 6;
  // The item count is at byte 8, after the two 32-bit style fields. The sample holds five items,
  // so a sixth would start where the bytes end.
  std::memcpy(debut + 8, &nombre, 2);
  EXPECT_FALSE(Lire_modele_dialogue(m.Donnees(), m.taille).has_value());
  // A null pointer is refused even with a size that claims bytes behind it.
  EXPECT_FALSE(Lire_modele_dialogue(nullptr, 100).has_value());
  // The extended layout starts with version 1 and 0xFFFF where the style would be.
  const WORD etendu[] = {1, 0xFFFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(Lire_modele_dialogue(etendu, sizeof etendu).has_value());
}

// A size word of 2 counts only itself: no creation data, and nothing copied.
TEST(Dialogue_modele, Donnees_de_creation_vides_quand_le_mot_vaut_deux) {
  Modele_ecrit m =
      Modele_ecrit::Ecrire(0x80C80000, 0, 0, 50, 20, "t", "", {{0x50000000, 4, 4, 40, 10, 7, "static", "x"}});
  auto* octets = reinterpret_cast<BYTE*>(m.stockage.data());
  // The size word is the last of the template, so its two bytes are set here, low byte first. Only
  // an even, self-counting 2 is left to read.
  octets[m.taille - 2] = 2;
  octets[m.taille - 1] = 0;
  auto d = Lire_modele_dialogue(m.Donnees(), m.taille);
  ASSERT_TRUE(d.has_value());
  ASSERT_EQ(d->elements.size(), 1u);
  EXPECT_TRUE(d->elements[0].donnees_creation.empty());
  EXPECT_EQ(d->elements[0].identifiant, 7);
}
