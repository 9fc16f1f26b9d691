/*
 * Turns the text files of a calculation into plain structures whose numbers the tests can compare.
 * Each reader goes through the lines in order, and the last keyword or heading met decides how the
 * following lines are parsed. A file that cannot be opened leaves the structure at its initial
 * values, so lu, fin or the size of a list tells an absent file from results that are zero.
 */
#pragma once
// The frame result files read back by their keywords, as the result windows
// read them: a static study's ".o", the ".od" modes and ".f" buckling files,
// and the effective masses of the ".oam" report.

#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kelm_test {

struct Resultat {
  std::vector<std::array<double, 6>> noeuds;
  std::vector<std::array<double, 16>> elements;
  std::map<int, std::array<double, 6>> reactions;
  double somme[3] = {};
  // Set only once a line of the "$somme" block is reached, so a file cut before it stays false.
  bool lu = false;
};

inline Resultat Lire_resultat(const std::string& nom) {
  Resultat r;
  std::ifstream f(nom);
  std::string ligne;
  std::string bloc;
  std::vector<double> valeurs;
  while (std::getline(f, ligne)) {
    if (!ligne.empty() && ligne[0] == '$') {
      bloc = ligne;
      // The reactions have a heading line under their keyword; it is swallowed here, otherwise it
      // would be parsed as a support.
      if (bloc == "$reactions") std::getline(f, ligne);
      continue;
    }
    std::istringstream s(ligne);
    if (bloc == "$noeuds") {
      std::array<double, 6> d{};
      for (double& x : d) s >> x;
      r.noeuds.push_back(d);
    } else if (bloc == "$elements") {
      // The values are pooled without regard to line ends, so an element may spread over several
      // lines.
      double x;
      while (s >> x) valeurs.push_back(x);
    } else if (bloc == "$reactions") {
      int n;
      std::array<double, 6> v{};
      s >> n;
      for (double& x : v) s >> x;
      r.reactions[n] = v;
    } else if (bloc == "$somme") {
      s >> r.somme[0] >> r.somme[1] >> r.somme[2];
      r.lu = true;
    }
  }
  // Each element: 6 + "0", 6 + "0", then 4 maxima.
  for (std::size_t i = 0; i + 18 <= valeurs.size(); i += 18) {
    std::array<double, 16> e{};
    for (int k = 0; k < 6; ++k) {
      e[static_cast<std::size_t>(k)] = valeurs[i + static_cast<std::size_t>(k)];
      e[static_cast<std::size_t>(6 + k)] = valeurs[i + 7 + static_cast<std::size_t>(k)];
    }
    for (int k = 0; k < 4; ++k) e[static_cast<std::size_t>(12 + k)] = valeurs[i + 14 + static_cast<std::size_t>(k)];
    r.elements.push_back(e);
  }
  return r;
}

struct Mode_lu {
  int numero = 0;
  double valeur = 0;
  std::vector<std::array<double, 6>> noeuds;
  std::vector<std::array<double, 2>> energies;
};

struct Fichier_modes {
  std::vector<std::string> lignes;
  std::vector<Mode_lu> modes;
  int nombre = -1;
  bool maillage = false;
  std::string fin;
};

// Prefix test that lowers the line but not the key, so keys must be given in lower case: "$fin"
// accepts both "$FIN" and "$fin du fichier".
inline bool Cle(const std::string& ligne, const std::string& cle) {
  if (ligne.size() < cle.size()) return false;
  for (std::size_t i = 0; i < cle.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(ligne[i])) != cle[i]) return false;
  return true;
}

// Read as the result windows do: by the leading characters of each line.
inline Fichier_modes Lire_modes(const std::string& nom) {
  Fichier_modes r;
  std::ifstream f(nom);
  std::string l;
  while (std::getline(f, l)) r.lignes.push_back(l);
  for (std::size_t i = 0; i < r.lignes.size(); ++i) {
    const std::string& t = r.lignes[i];
    // A keyword's value stands on the next line; taking it with ++i also keeps the loop from
    // testing it as a keyword.
    if (Cle(t, "$nombre")) r.nombre = std::stoi(r.lignes[++i]);
    else if (Cle(t, "$maillage")) r.maillage = true;
    else if (Cle(t, "$mode")) {
      Mode_lu m;
      m.numero = std::stoi(r.lignes[++i]);
      r.modes.push_back(m);
    } else if (Cle(t, "frequence")) r.modes.back().valeur = std::stod(r.lignes[++i]);
    else if (Cle(t, "noeuds")) {
      while (++i < r.lignes.size()) {
        std::istringstream s(r.lignes[i]);
        int n;
        s >> n;
        // Node number 0 closes the list. The "0" that ends each node line is left unread.
        if (n == 0) break;
        std::array<double, 6> d{};
        for (double& x : d) s >> x;
        r.modes.back().noeuds.push_back(d);
      }
    } else if (Cle(t, "energie")) {
      // Looks one line ahead so that the "////" is left to the outer loop.
      while (i + 1 < r.lignes.size() && r.lignes[i + 1] != "////") {
        std::istringstream s(r.lignes[++i]);
        std::array<double, 2> e{};
        s >> e[0] >> e[1];
        r.modes.back().energies.push_back(e);
      }
    } else if (Cle(t, "$fin")) r.fin = t;
  }
  return r;
}

// Per direction letter, the effective masses of the ".oam" report, and the
// printed total mass.
struct Masses_modales {
  std::map<char, std::vector<double>> effectives;
  double totale = 0;
};

inline Masses_modales Lire_masses_modales(const std::string& nom, const std::string& direction,
                                          const std::string& masse_totale) {
  Masses_modales r;
  std::ifstream f(nom);
  char d = 0;
  for (std::string l; std::getline(f, l);) {
    if (l.rfind(direction + " : ", 0) == 0) {
      d = l.back();
      continue;
    }
    if (l.rfind(masse_totale + " = ", 0) == 0) r.totale = std::stod(l.substr(masse_totale.size() + 3));
    std::istringstream s(l);
    int m;
    double gamma, Me, pourcent;
    // The frequency table higher up also has rows of an integer and several reals. They would pass
    // as masses if d were not still 0 before the first direction heading.
    if (d && s >> m >> gamma >> Me >> pourcent) r.effectives[d].push_back(Me);
  }
  return r;
}

}  // namespace kelm_test
