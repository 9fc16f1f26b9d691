// Beam end-release codes: their file and display texts, the nodes that keep
// their rotations, and the hinge and pin symbols.

#include "foundation/textes.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "shell/fenetre_dessin.h"

#include <cctype>

namespace {

// Turns beam end-release codes into file texts, display texts, rotation counts per node and drawn
// symbols. The code is the index into both tables, so their row order must match the numbers
// tested in the functions below. Drawing first asks for the count at each node: a node reached by
// released ends alone gets one circle of its own, and the beams meeting there then omit theirs.
constexpr const char* textes_codes[13] = {"NULL", "RIRI", "RORO", "PYRI", "PYPY", "PZRI", "PZPZ",
                                          "RORI", "CABL", "RIRO", "RIPY", "RIPZ", "RESL"};

// Message numbers of each end's word (0: none); 967 takes the axis letter.
struct Mots_code {
  std::int32_t premier;
  const char* axe_premier;
  std::int32_t second;
  const char* axe_second;
};
// Has no row for code 12, hence the upper bound of 11 in Texte_relaxation.
constexpr Mots_code mots_codes[12] = {{0, "", 0, ""},       {965, "", 965, ""},   {966, "", 966, ""},
                                      {967, "Y", 965, ""},  {967, "Y", 967, "Y"}, {967, "Z", 965, ""},
                                      {967, "Z", 967, "Z"}, {966, "", 965, ""},   {968, "", 0, ""},
                                      {965, "", 966, ""},   {965, "", 967, "Y"},  {965, "", 967, "Z"}};

std::string Mot(std::int32_t n, const char* axe) { return n == 967 ? Message_formate(n, axe) : Message_numero(n); }

}  // namespace

std::string Code_liaison_texte(std::int32_t code) { return textes_codes[(code >= 1 && code <= 12) ? code : 0]; }

// The first four characters decide, in either case: "ririx" becomes "RIRI" and gives 1. The search
// covers codes 1 to 11, so "NULL" and "RESL" give 0, as does unknown or shorter text.
std::int32_t Texte_code_liaison(const std::string& texte) {
  std::string s = Supprimer_blancs(texte);
  if (s.size() < 4) return 0;
  s.resize(4);
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  for (std::int32_t code = 1; code <= 11; ++code) {
    if (s == textes_codes[code]) return code;
  }
  return 0;
}

std::string Texte_relaxation(std::int32_t code) {
  // Codes without a text show nothing.
  if (code < 1 || code > 11) return std::string();
  // Code 3 joins message 967 with "Y" and message 965 by a dash; code 8 has no second word and
  // shows 968 alone.
  const Mots_code& m = mots_codes[code];
  std::string texte = Mot(m.premier, m.axe_premier);
  if (m.second != 0) texte += " - " + Mot(m.second, m.axe_second);
  return Couper(texte, 50);
}

// Entry i is 3 when the beam ends at node i are all released, otherwise 6, which includes nodes no
// beam touches. A pinned end counts as released here. The list stays empty without a current
// structure.
void Degres_de_liberte_noeuds(TEntiers& nombres) {
  nombres.Vider();
  if (!Ossature_courante) return;
  const TPoutres& poutres = *Ossature_courante->Poutres;
  const std::int32_t n = Ossature_courante->Noeuds->nombre;
  // 0: untouched, 1: only released ends so far, 2: a rigid end.
  std::vector<std::uint8_t> etat(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t i = 1; i <= poutres.nombre; ++i) {
    const TPoutre& p = *poutres.Poutre(i);
    const std::int32_t c = p.Liaison;
    const bool rigide_1 = c == 1 || c == 9 || c == 10 || c == 11;
    const bool rigide_2 = c == 1 || c == 3 || c == 5 || c == 7;
    for (auto [noeud, rigide] : {std::pair{p.Noeud_1, rigide_1}, std::pair{p.Noeud_2, rigide_2}}) {
      if (noeud < 1 || noeud > n) continue;
      std::uint8_t& e = etat[static_cast<std::size_t>(noeud)];
      // One rigid end settles the node whatever the beam order: codes 2 and 1 meeting there give
      // state 2, hence 6.
      if (rigide) e = 2;
      else if (e == 0) e = 1;
    }
  }
  for (std::int32_t i = 1; i <= n; ++i) nombres.Ajouter(etat[static_cast<std::size_t>(i)] == 1 ? 3 : 6);
}

void Dessiner_relaxations(const TOssature& ossature, TFenetre_dessin& fenetre, HDC dc) {
  TEntiers nombres(10);
  Degres_de_liberte_noeuds(nombres);
  const double h = fenetre.Hauteur_caractere();
  double r = 1.2 * h;
  if (ossature.Noeuds->nombre < 50) r *= 1.3;
  const TNoeuds_ossature& noeuds = *ossature.Noeuds;
  // A node with no entry counts as 6, so it gets no circle of its own and its beams draw theirs.
  auto compte = [&](std::int32_t i) { return (i >= 1 && i <= nombres.nombre) ? nombres.Valeur(i) : 6; };
  for (std::int32_t i = 1; i <= noeuds.nombre; ++i) {
    if (!noeuds.Noeud(i)->visible || compte(i) != 3) continue;
    double u, v;
    noeuds.Noeud(i)->Point_ecran(fenetre, u, v);
    fenetre.Cercle(dc, 10, 10, u, v, r);
  }
  const TPoutres& poutres = *ossature.Poutres;
  for (std::int32_t i = 1; i <= poutres.nombre; ++i) {
    const TPoutre& p = *poutres.Poutre(i);
    const std::int32_t c = p.Liaison;
    if (!p.visible || c == 0 || c >= 12) continue;
    const double L = p.Longueur();
    // Projects the point at distance s along the beam, shifted by dy and dz along the axes held in
    // R[3..5] and R[6..8].
    auto projection = [&](double s, double dy, double dz, const double(&R)[9], double& u, double& v) {
      double x, y, z;
      p.Point_a_abscisse(s, x, y, z);
      fenetre.Repere->Projeter(x + dy * R[3] + dz * R[6], y + dy * R[4] + dz * R[7], z + dy * R[5] + dz * R[8], u, v);
    };
    double R[9];
    p.Repere_local(R, 0);
    if (c == 2 || c == 7 || c == 9) {
      const double d = (L / 8 < r) ? L / 8 : 2 * r;
      double u, v;
      // A count of 3 means the node loop has already drawn a circle at this end.
      if ((c == 2 || c == 7) && compte(p.Noeud_1) == 6) {
        projection(d, 0, 0, R, u, v);
        fenetre.Cercle(dc, 10, 10, u, v, r);
      }
      if ((c == 2 || c == 9) && compte(p.Noeud_2) == 6) {
        projection(L - d, 0, 0, R, u, v);
        fenetre.Cercle(dc, 10, 10, u, v, r);
      }
    } else if (c != 1 && c != 8) {
      // The bar sits 2h from the end, or at a quarter of a short beam: with h = 10, L = 200 gives
      // 20 and L = 60 gives 15.
      const double d = (L / 4 < 2 * h) ? L / 4 : 2 * h;
      const bool axe_y = c == 3 || c == 4 || c == 10;
      const double dy = axe_y ? 2 * h : 0, dz = axe_y ? 0 : 2 * h;
      auto barre = [&](double s) {
        double u1, v1, u2, v2;
        projection(s, -dy, -dz, R, u1, v1);
        projection(s, dy, dz, R, u2, v2);
        fenetre.Segment(dc, 114, u1, v1, u2, v2);
      };
      // Codes 3 to 6 pin the first end; 4, 6, 10 and 11 pin the second, so 4 and 6 draw two bars.
      if (c >= 3 && c <= 6) barre(d);
      if (c == 4 || c == 6 || c == 10 || c == 11) barre(L - d);
    }
  }
}
