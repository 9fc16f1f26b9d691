/*
 * Turns a binary dialog template in the standard layout into a description held in ordinary
 * strings and vectors. A bounded cursor walks the bytes once, in order: header, menu, class,
 * title, optional font, then the items. Since each field's position depends on the ones before it,
 * the first failed read abandons the whole template and gives no partial result.
 */
#include "dialogs/modele_dialogue.h"

#include "win_dialogs.h"

#include <cstring>

namespace kelm_plateforme {

namespace {

// No string of a template the system writes comes near this; a longer one is
// taken as a missing terminator.
constexpr std::size_t Longueur_maximale_chaine = 1024;

// Position never passes the size: every read asks Reste first and advances only on success. The
// bytes are borrowed and must outlive the reader.
class Lecteur {
 public:
  Lecteur(const BYTE* debut, std::size_t taille) : debut_(debut), taille_(taille) {}

  bool Lire_mot(WORD& mot) {
    if (!Reste(2)) return false;
    std::memcpy(&mot, debut_ + position_, 2);
    position_ += 2;
    return true;
  }

  bool Lire_octets(void* destination, std::size_t nombre) {
    if (!Reste(nombre)) return false;
    // An empty read may have no destination at all (an empty vector's data).
    if (nombre > 0) std::memcpy(destination, debut_ + position_, nombre);
    position_ += nombre;
    return true;
  }

  bool Lire_chaine(std::u16string& texte) {
    texte.clear();
    for (;;) {
      WORD mot = 0;
      if (!Lire_mot(mot)) return false;
      if (mot == 0) return true;
      // Accepts up to 1024 characters before the terminator; one more is a failure, not a cut.
      if (texte.size() >= Longueur_maximale_chaine) return false;
      texte.push_back(static_cast<char16_t>(mot));
    }
  }

  // A menu, class or title array; the first word decides its form.
  bool Lire_nom_ou_ordinal(Nom_ou_ordinal& nom) {
    nom = Nom_ou_ordinal{};
    WORD premier = 0;
    if (!Lire_mot(premier)) return false;
    if (premier == 0) return true;
    nom.present = true;
    // FFFF 0080 reads as ordinal 0x80, while 0041 0042 0000 reads as the text "AB" and a single
    // 0000 as absent.
    if (premier == 0xFFFF) {
      nom.est_ordinal = true;
      return Lire_mot(nom.ordinal);
    }
    nom.texte.push_back(static_cast<char16_t>(premier));
    std::u16string suite;
    if (!Lire_chaine(suite)) return false;
    nom.texte += suite;
    // Checked again because the first character was read outside Lire_chaine, which could
    // otherwise let 1025 through.
    return nom.texte.size() <= Longueur_maximale_chaine;
  }

  // The writers align items on absolute addresses, so do the same.
  bool Aligner_4() {
    const auto adresse = reinterpret_cast<std::uintptr_t>(debut_ + position_);
    // An address ending in 6 needs 2 bytes; the outer modulo turns the 4 of an aligned address
    // into 0.
    const std::size_t ecart = (4 - adresse % 4) % 4;
    if (!Reste(ecart)) return false;
    position_ += ecart;
    return true;
  }

 private:
  // Written as a subtraction so that a huge count cannot overflow a sum; it cannot wrap while
  // position_ stays within taille_.
  bool Reste(std::size_t nombre) const { return nombre <= taille_ - position_; }

  const BYTE* debut_;
  std::size_t taille_;
  std::size_t position_ = 0;
};

// Characters beyond ASCII become '?' rather than being truncated into some other letter.
std::string Ascii(const std::u16string& texte) {
  std::string resultat;
  for (char16_t c : texte) resultat.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return resultat;
}

}  // namespace

// An absent class and an unknown ordinal both give an empty name.
std::string Element_modele::Nom_classe() const {
  if (!classe.present) return {};
  if (!classe.est_ordinal) return Ascii(classe.texte);
  switch (classe.ordinal) {
    case Atome_bouton: return "Button";
    case Atome_saisie: return "Edit";
    case Atome_statique: return "Static";
    case Atome_liste: return "ListBox";
    case Atome_defilement: return "ScrollBar";
    case Atome_combo: return "ComboBox";
    default: return {};
  }
}

std::optional<Description_dialogue> Lire_modele_dialogue(const void* modele, std::size_t taille) {
  if (modele == nullptr) return std::nullopt;
  Lecteur lecteur(static_cast<const BYTE*>(modele), taille);
  Description_dialogue d;
  DLGTEMPLATE entete{};
  if (!lecteur.Lire_octets(&entete, sizeof entete)) return std::nullopt;
  // The extended layout (version 1, signature 0xFFFF) is not this one.
  if (entete.style == 0xFFFF0001u) return std::nullopt;
  d.style = entete.style;
  d.style_etendu = entete.dwExtendedStyle;
  d.x = entete.x;
  d.y = entete.y;
  d.largeur = entete.cx;
  d.hauteur = entete.cy;
  if (!lecteur.Lire_nom_ou_ordinal(d.menu)) return std::nullopt;
  if (!lecteur.Lire_nom_ou_ordinal(d.classe)) return std::nullopt;
  if (!lecteur.Lire_chaine(d.titre)) return std::nullopt;
  // The size and font name are in the data only with this style; reading them without it would
  // consume the first item's bytes.
  if (d.style & DS_SETFONT) {
    d.a_fonte = true;
    if (!lecteur.Lire_mot(d.points)) return std::nullopt;
    if (!lecteur.Lire_chaine(d.fonte)) return std::nullopt;
  }
  d.elements.reserve(entete.cdit);
  for (WORD i = 0; i < entete.cdit; ++i) {
    Element_modele e;
    DLGITEMTEMPLATE element{};
    // Padding comes before each item, so none is required after the last one.
    if (!lecteur.Aligner_4()) return std::nullopt;
    if (!lecteur.Lire_octets(&element, sizeof element)) return std::nullopt;
    e.style = element.style;
    e.style_etendu = element.dwExtendedStyle;
    e.x = element.x;
    e.y = element.y;
    e.largeur = element.cx;
    e.hauteur = element.cy;
    e.identifiant = element.id;
    // An item must have a class, but its text may be absent.
    if (!lecteur.Lire_nom_ou_ordinal(e.classe) || !e.classe.present) return std::nullopt;
    if (!lecteur.Lire_nom_ou_ordinal(e.texte)) return std::nullopt;
    // The size word counts itself; 0 means no data.
    WORD taille_donnees = 0;
    if (!lecteur.Lire_mot(taille_donnees)) return std::nullopt;
    // The word takes two bytes itself, so a size of 1 is impossible; a size of 6 leaves 4 bytes of
    // data.
    if (taille_donnees == 1) return std::nullopt;
    if (taille_donnees >= 2) {
      e.donnees_creation.resize(taille_donnees - 2u);
      if (!lecteur.Lire_octets(e.donnees_creation.data(), e.donnees_creation.size())) return std::nullopt;
    }
    d.elements.push_back(std::move(e));
  }
  return d;
}

}  // namespace kelm_plateforme
