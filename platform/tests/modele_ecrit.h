// A dialog-template writer for the tests, laying the bytes out as the system
// does: header, no menu, standard class, title, font, then items aligned on 4.
#pragma once

#include "win_dialogs.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kelm_essai {

struct Element_ecrit {
  DWORD style;
  short x, y, largeur, hauteur;
  WORD identifiant;
  std::string classe;  // "button", "edit", "static", "listbox", "scrollbar" or a name
  std::string texte;
};

class Modele_ecrit {
 public:
  // Aligned storage, so that "aligned on 4" means the same as for a heap block.
  std::vector<std::uint32_t> stockage;
  std::size_t taille = 0;

  const void* Donnees() const { return stockage.data(); }

  static Modele_ecrit Ecrire(DWORD style, short x, short y, short largeur, short hauteur, const std::string& titre,
                             const std::string& fonte, const std::vector<Element_ecrit>& elements) {
    Modele_ecrit m;
    std::vector<BYTE> o;
    auto mot = [&](WORD w) {
      o.push_back(static_cast<BYTE>(w & 0xFF));
      o.push_back(static_cast<BYTE>(w >> 8));
    };
    auto double_mot = [&](DWORD d) {
      mot(static_cast<WORD>(d & 0xFFFF));
      mot(static_cast<WORD>(d >> 16));
    };
    auto chaine = [&](const std::string& s) {
      for (unsigned char c : s) mot(c);
      mot(0);
    };
    double_mot(style);
    double_mot(0);
    mot(static_cast<WORD>(elements.size()));
    mot(static_cast<WORD>(x));
    mot(static_cast<WORD>(y));
    mot(static_cast<WORD>(largeur));
    mot(static_cast<WORD>(hauteur));
    mot(0);
    mot(0);
    chaine(titre);
    if (style & DS_SETFONT) {
      mot(8);
      chaine(fonte);
    }
    const char* atomes[] = {"button", "edit", "static", "listbox", "scrollbar"};
    for (const Element_ecrit& e : elements) {
      while (o.size() % 4 != 0) o.push_back(0);
      double_mot(e.style);
      double_mot(0);
      mot(static_cast<WORD>(e.x));
      mot(static_cast<WORD>(e.y));
      mot(static_cast<WORD>(e.largeur));
      mot(static_cast<WORD>(e.hauteur));
      mot(e.identifiant);
      bool atome = false;
      for (WORD i = 0; i < 5; ++i)
        if (e.classe == atomes[i]) {
          mot(0xFFFF);
          mot(static_cast<WORD>(0x80 + i));
          atome = true;
        }
      if (!atome) chaine(e.classe);
      chaine(e.texte);
      mot(0);
    }
    m.taille = o.size();
    m.stockage.assign((o.size() + 3) / 4 + 5, 0);
    std::memcpy(m.stockage.data(), o.data(), o.size());
    return m;
  }
};

}  // namespace kelm_essai
