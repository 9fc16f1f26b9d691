// Private ini files: section and key lists at every kind of buffer size,
// values, integers, and a write that must keep the other lines.
#include "fuzz/cible.h"
#include "windows.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The names of a double-null list.
std::vector<std::string> Noms(const std::vector<char>& liste, DWORD n) {
  std::vector<std::string> noms;
  for (DWORD i = 0; i < n;) {
    std::string nom(&liste[i]);
    if (nom.empty()) break;
    i += DWORD(nom.size() + 1);
    noms.push_back(nom);
  }
  return noms;
}

}  // namespace

KELM_CIBLE_FUZZ(ini) {
  if (taille > (1u << 16)) return 0;
  const std::string chemin = kelm_fuzz::Fichier_entree("essai.ini", donnees, taille);
  // Exact-size buffers, so that a sanitizer sees a byte written past them.
  for (DWORD t : {1u, 2u, 3u, 9u, 4096u}) {
    std::vector<char> liste(t);
    const DWORD n = GetPrivateProfileStringA(nullptr, nullptr, "", liste.data(), t, chemin.c_str());
    if (t < 4096) continue;
    for (const std::string& section : Noms(liste, n)) {
      for (DWORD u : {2u, 5u, 4096u}) {
        std::vector<char> cles(u);
        const DWORD m = GetPrivateProfileStringA(section.c_str(), nullptr, "", cles.data(), u, chemin.c_str());
        if (u < 4096) continue;
        for (const std::string& cle : Noms(cles, m)) {
          std::vector<char> valeur(7);
          GetPrivateProfileStringA(section.c_str(), cle.c_str(), "defaut", valeur.data(), 7, chemin.c_str());
          GetPrivateProfileIntA(section.c_str(), cle.c_str(), 3, chemin.c_str());
        }
      }
    }
  }
  WritePrivateProfileStringA("Config", "cle", "valeur", chemin.c_str());
  std::remove(chemin.c_str());
  return 0;
}
