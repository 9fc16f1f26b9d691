#pragma once
// The labels a window shows, read as a user reads them: every item of every
// menu must hold the words of what its command does (the program's table of
// commands), no menu may show two items of the same text, and a toolbar
// button's tool tip must say what the menu item of its command says.

#include "shell/barre_outils_kelm.h"
#include "shell/commandes_kelm.h"
#include "foundation/fenetres.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace kelm_libelles {

// The words of a label, CP1252 as the windows hold it, in lower-case UTF-8:
// the '&' marks and the key after a tab dropped, every other sign a blank.
inline std::vector<std::string> Mots(const std::string& texte_cp1252) {
  std::string texte = texte_cp1252.substr(0, texte_cp1252.find('\t'));
  std::vector<std::string> mots;
  std::string mot;
  auto finir = [&] {
    if (!mot.empty()) mots.push_back(mot);
    mot.clear();
  };
  for (unsigned char c : texte) {
    if (c == '&') continue;
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c = static_cast<unsigned char>(c + 0x20);
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      mot += static_cast<char>(c);
    } else if (c == 0x8C || c == 0x9C) {
      mot += "oe";
    } else if (c >= 0xC0 && c != 0xD7 && c != 0xF7) {
      mot += static_cast<char>(0xC0 | (c >> 6));
      mot += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      finir();
    }
  }
  finir();
  return mots;
}

inline std::string Normal(const std::string& texte_cp1252) {
  std::string n;
  for (const std::string& m : Mots(texte_cp1252)) n += (n.empty() ? "" : " ") + m;
  return n;
}

// Does the label hold every word of mots ("a|b": either; a plural counts)?
inline bool Contient(const std::string& texte_cp1252, const std::string& mots) {
  const std::vector<std::string> presents = Mots(texte_cp1252);
  std::istringstream flot(mots);
  std::string exige;
  while (flot >> exige) {
    bool trouve = false;
    std::size_t debut = 0;
    while (!trouve && debut <= exige.size()) {
      const std::size_t fin = std::min(exige.find('|', debut), exige.size());
      const std::string variante = exige.substr(debut, fin - debut);
      for (const std::string& p : presents)
        if (p == variante || p == variante + "s") trouve = true;
      debut = fin + 1;
    }
    if (!trouve) return false;
  }
  return true;
}

// The words of each command: the shared table, then the program's, whose
// entries hold over the shared ones.
class Table {
 public:
  Table(std::initializer_list<std::span<const Libelle_commande>> tables) {
    Ajouter(libelles_communs);
    for (auto t : tables) Ajouter(t);
  }
  // No words at all: the walk of a catalogue the words are not written in
  // checks that no menu shows two items of the same text.
  explicit Table(std::nullptr_t) {}
  // The words of one table alone, for a catalogue in another language.
  explicit Table(std::span<const Libelle_commande> seule) { Ajouter(seule); }
  const Libelle_commande* Cherche(std::int32_t commande) const {
    auto it = par_numero.find(commande);
    return it == par_numero.end() ? nullptr : &it->second;
  }

 private:
  void Ajouter(std::span<const Libelle_commande> t) {
    for (const Libelle_commande& l : t) par_numero.insert_or_assign(l.numero, l);
  }
  std::map<std::int32_t, Libelle_commande> par_numero;
};

inline std::string Texte_item(HMENU menu, int position) {
  char texte[256] = {};
  GetMenuStringA(menu, static_cast<UINT>(position), texte, sizeof texte, MF_BYPOSITION);
  return texte;
}

// Every item of a menu and its sub-menus: the words of each command with a
// table entry, and no two items of one menu of the same text. Each command's
// text is kept for the tool tips.
inline void Verifier_menu(HMENU menu, const std::string& lieu, const Table& table,
                          std::map<std::int32_t, std::string>& textes) {
  std::map<std::string, int> vus;
  const int n = GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i) {
    const std::string texte = Texte_item(menu, i);
    const std::string normal = Normal(texte);
    if (!normal.empty() && vus[normal]++ == 1) ADD_FAILURE() << lieu << ": two items read \"" << texte << "\"";
    if (HMENU sous_menu = GetSubMenu(menu, i)) {
      Verifier_menu(sous_menu, lieu + " > " + texte, table, textes);
      continue;
    }
    const UINT c = GetMenuItemID(menu, i);
    if (c == 0 || c == static_cast<UINT>(-1)) continue;
    const auto commande = static_cast<std::int32_t>(c);
    textes.emplace(commande, texte);
    if (const Libelle_commande* l = table.Cherche(commande); l && !Contient(texte, l->mots))
      ADD_FAILURE() << lieu << ": item " << commande << " (" << l->nom << ") reads \"" << texte << "\", which lacks \""
                    << l->mots << "\"";
  }
}

// The tool tips of a bar: the words of each command with a table entry, and
// the same text as the menu item of its command otherwise. The number of
// buttons read.
inline int Verifier_bulles(const TWindow& fenetre, TBarre_outils_kelm* barre, const std::string& lieu,
                           const Table& table, const std::map<std::int32_t, std::string>& textes) {
  int lus = 0;
  if (!barre) return lus;
  // The buttons declared, until the bar is made; then the commands it holds.
  std::vector<std::int32_t> commandes;
  if (barre->Boutons)
    for (std::int32_t i = 1; i <= barre->Boutons->nombre; ++i) commandes.push_back(barre->Boutons->Bouton(i)->Commande);
  else if (barre->Commandes)
    for (std::int32_t i = 1; i <= barre->Commandes->nombre; ++i) commandes.push_back(barre->Commandes->Valeur(i));
  for (const std::int32_t c : commandes) {
    if (c == 0 || c == TBarre_outils_kelm::mode_3000 || c == TBarre_outils_kelm::mode_3002) continue;
    ++lus;
    const std::string bulle = fenetre.Texte_bulle(c);
    const Libelle_commande* l = table.Cherche(c);
    if (l && !Contient(bulle, l->mots)) {
      ADD_FAILURE() << lieu << ": the tool tip of " << c << " (" << l->nom << ") reads \"" << bulle
                    << "\", which lacks \"" << l->mots << "\"";
    } else if (!l) {
      auto it = textes.find(c);
      if (it != textes.end() && Normal(it->second) != Normal(bulle))
        ADD_FAILURE() << lieu << ": the tool tip of " << c << " reads \"" << bulle << "\", its menu item \""
                      << it->second << "\"";
    }
  }
  return lus;
}

// A window's menu bar and its own bars, as the user finds them.
inline void Verifier_fenetre(const TWindow& fenetre, std::initializer_list<TToolBar*> barres, const std::string& lieu,
                             const Table& table) {
  HMENU menu = fenetre.handle_menu ? fenetre.handle_menu : GetMenu(fenetre.handle);
  ASSERT_NE(menu, nullptr) << lieu;
  std::map<std::int32_t, std::string> textes;
  Verifier_menu(menu, lieu, table, textes);
  // A walk that read next to nothing would prove nothing.
  EXPECT_GT(textes.size(), 3u) << lieu;
  for (TToolBar* b : barres) {
    if (auto* barre = dynamic_cast<TBarre_outils_kelm*>(b)) {
      EXPECT_GT(Verifier_bulles(fenetre, barre, lieu, table, textes), 0) << lieu;
    }
  }
}

}  // namespace kelm_libelles
