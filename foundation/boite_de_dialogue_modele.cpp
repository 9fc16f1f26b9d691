// The byte form of a dialog template: DLGTEMPLATE, no menu, the standard
// dialog class, the title, the font, then one DLGITEMTEMPLATE per item on a
// 4-byte boundary, all little-endian with UTF-16 strings. The platform's
// dialog manager reads exactly this layout.

#include "foundation/boite_de_dialogue.h"

#include "windows.h"

#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

// Writes into the block and never past its end; a write that does not fit
// marks the whole template as failed.
class Ecrivain_modele {
 public:
  explicit Ecrivain_modele(TBloc_memoire& bloc_) : bloc(bloc_) {}

  void Mot(std::uint16_t w) {
    if (!Place(2)) return;
    bloc.donnees[position] = static_cast<unsigned char>(w & 0xFF);
    bloc.donnees[position + 1] = static_cast<unsigned char>(w >> 8);
    position += 2;
  }
  void Double_mot(std::uint32_t d) {
    Mot(static_cast<std::uint16_t>(d & 0xFFFF));
    Mot(static_cast<std::uint16_t>(d >> 16));
  }
  // CP1252 text to UTF-16, then its terminating 0.
  void Chaine(const std::string& texte) {
    if (!texte.empty()) {
      const int n = static_cast<int>(texte.size());
      std::vector<std::remove_pointer_t<LPWSTR>> large(texte.size() * 2);
      const int unites = MultiByteToWideChar(CP_ACP, 0, texte.data(), n, large.data(), static_cast<int>(large.size()));
      for (int i = 0; i < unites; ++i) Mot(static_cast<std::uint16_t>(large[static_cast<std::size_t>(i)]));
    }
    Mot(0);
  }
  void Aligner() {
    const auto debut = reinterpret_cast<std::uintptr_t>(bloc.donnees);
    const std::size_t aligne = Aligner_4(debut + position) - debut;
    if (aligne > static_cast<std::size_t>(bloc.taille)) {
      echec = true;
      return;
    }
    position = aligne;  // the block is zero-filled: the padding is already 0
  }

  std::size_t position = 0;
  bool echec = false;

 private:
  bool Place(std::size_t n) {
    if (echec || position + n > static_cast<std::size_t>(bloc.taille)) {
      echec = true;
      return false;
    }
    return true;
  }
  TBloc_memoire& bloc;
};

// The predefined class atom of a class name, 0 for any other class.
std::uint16_t Atome_classe(const std::string& classe) {
  std::string nom;
  for (char c : classe)
    if (c != ' ') nom += c;
  static constexpr struct {
    std::string_view debut;
    std::uint16_t atome;
  } atomes[] = {
      {"button", 0x0080}, {"edit", 0x0081}, {"static", 0x0082}, {"listbox", 0x0083}, {"scrollbar", 0x0084},
  };
  for (const auto& a : atomes)
    if (std::string_view(nom).substr(0, a.debut.size()) == a.debut) return a.atome;
  return 0;
}

}  // namespace

std::unique_ptr<TBloc_memoire> TBoite_de_dialogue::Construire_modele() const {
  if (!Verifier_identificateurs()) return nullptr;
  auto bloc = std::make_unique<TBloc_memoire>(std::int64_t{nombre_elements} * 1554 + 1042);
  if (!bloc->donnees) return nullptr;

  Ecrivain_modele sortie(*bloc);
  sortie.Double_mot(style);
  sortie.Double_mot(0);
  sortie.Mot(static_cast<std::uint16_t>(nombre_elements));
  sortie.Mot(static_cast<std::uint16_t>(x));
  sortie.Mot(static_cast<std::uint16_t>(y));
  sortie.Mot(static_cast<std::uint16_t>(largeur));
  sortie.Mot(static_cast<std::uint16_t>(hauteur));
  sortie.Mot(0);  // no menu
  sortie.Mot(0);  // the standard dialog class
  sortie.Chaine(titre);
  // The font array exists only with DS_SETFONT; written without it, the items
  // would be read from the wrong place.
  if (style & DS_SETFONT) {
    sortie.Mot(8);
    sortie.Chaine(fonte_fixe ? "courier new" : "MS Sans Serif");
  }

  for (std::int32_t i = 0; i < nombre_elements; ++i) {
    const TElement_dialogue& e = elements[static_cast<std::size_t>(i)];
    sortie.Aligner();
    sortie.Double_mot(e.style);
    sortie.Double_mot(0);
    sortie.Mot(static_cast<std::uint16_t>(e.x));
    sortie.Mot(static_cast<std::uint16_t>(e.y));
    sortie.Mot(static_cast<std::uint16_t>(e.largeur));
    sortie.Mot(static_cast<std::uint16_t>(e.hauteur));
    sortie.Mot(e.identificateur);
    if (const std::uint16_t atome = Atome_classe(e.classe)) {
      sortie.Mot(0xFFFF);
      sortie.Mot(atome);
    } else {
      sortie.Chaine(e.classe);
    }
    sortie.Chaine(e.texte);
    sortie.Mot(0);  // no creation data
  }
  if (sortie.echec) return nullptr;

  bloc->Redimensionner(static_cast<std::int64_t>(Aligner_4(sortie.position)) + 20);
  if (!bloc->donnees) return nullptr;
  return bloc;
}
