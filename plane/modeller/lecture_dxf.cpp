#include "plane/modeller/lecture_dxf.h"

#include "foundation/textes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>

namespace {

struct Groupe {
  std::int32_t code = 0;
  std::string texte;
  double reel = 0;
  std::int32_t entier = 0;
  std::int32_t ligne = 0;
};

enum class Genre_valeur { texte, reel, entier };

// The kind of a group's value, by the ranges of the exchange form's codes.
Genre_valeur Genre_du_code(std::int32_t code) {
  auto dans = [code](std::int32_t a, std::int32_t b) { return code >= a && code <= b; };
  if (dans(10, 59) || dans(110, 149) || dans(210, 239) || dans(460, 469) || dans(1010, 1059)) return Genre_valeur::reel;
  if (dans(60, 79) || dans(90, 99) || dans(160, 179) || dans(270, 299) || dans(370, 389) || dans(400, 409) ||
      dans(420, 429) || dans(440, 459) || dans(1060, 1071))
    return Genre_valeur::entier;
  return Genre_valeur::texte;
}

std::string_view Sans_blancs_autour(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool Lire_entier(std::string_view s, std::int32_t& n) {
  s = Sans_blancs_autour(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool Lire_reel(std::string_view s, double& x) {
  s = Sans_blancs_autour(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), x, std::chars_format::general);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(x);
}

// The file's lines cut into groups, each value checked against its code.
// False at the first line that does not read, its number in ligne: the
// groups before it are kept.
bool Decouper_groupes(const std::string& texte, std::vector<Groupe>& groupes, std::int32_t& ligne) {
  std::vector<std::string_view> lignes;
  std::string_view reste(texte);
  while (!reste.empty()) {
    const std::size_t fin = reste.find('\n');
    std::string_view l = reste.substr(0, fin);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lignes.push_back(l);
    if (fin == std::string_view::npos) break;
    reste.remove_prefix(fin + 1);
  }
  // The binary form and any other line holding NUL bytes are not text.
  auto texte_lu = [&](std::size_t k) { return lignes[k].find('\0') == std::string_view::npos; };
  for (std::size_t i = 0; i < lignes.size(); i += 2) {
    Groupe g;
    g.ligne = static_cast<std::int32_t>(i + 1);
    if (!texte_lu(i) || !Lire_entier(lignes[i], g.code)) {
      // Blank lines after the end of the drawing are harmless.
      if (Sans_blancs_autour(lignes[i]).empty() && !groupes.empty() && groupes.back().code == 0 &&
          groupes.back().texte == "EOF")
        return true;
      ligne = g.ligne;
      return false;
    }
    if (i + 1 >= lignes.size() || !texte_lu(i + 1)) {
      ligne = g.ligne + 1;
      return false;
    }
    const std::string_view valeur = lignes[i + 1];
    switch (Genre_du_code(g.code)) {
      case Genre_valeur::reel:
        if (!Lire_reel(valeur, g.reel)) {
          ligne = g.ligne + 1;
          return false;
        }
        break;
      case Genre_valeur::entier:
        if (!Lire_entier(valeur, g.entier)) {
          ligne = g.ligne + 1;
          return false;
        }
        break;
      case Genre_valeur::texte: g.texte = std::string(Sans_blancs_autour(valeur)); break;
    }
    groupes.push_back(std::move(g));
    if (groupes.back().code == 0 && groupes.back().texte == "EOF") return true;
  }
  // The drawing stops before its end mark.
  ligne = static_cast<std::int32_t>(lignes.size()) + 1;
  return false;
}

std::string Majuscules(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

struct Sommet {
  double x = 0, y = 0, renflement = 0;
};

class TLecture_dxf {
 public:
  static constexpr std::size_t calques_maximum = 100;
  static constexpr std::size_t sommets_maximum = 198;

  // coupe: the groups stop where the reading failed, so the last entity
  // may lack its end.
  TLecture_dxf(const std::vector<Groupe>& groupes_, double echelle_, bool coupe_, TDessin_dxf& dessin_)
      : g(groupes_), echelle(echelle_), coupe(coupe_), dessin(dessin_) {}

  void Lire() {
    std::string section;
    std::size_t i = 0;
    while (i < g.size()) {
      const Groupe& d = g[i];
      if (d.code != 0) {
        Suivre_type(d);
        ++i;
        continue;
      }
      if (d.texte == "SECTION") {
        section = (i + 1 < g.size() && g[i + 1].code == 2) ? g[i + 1].texte : std::string();
        ++i;
      } else if (d.texte == "ENDSEC") {
        section.clear();
        ++i;
      } else if (section == "TABLES" && d.texte == "LAYER") {
        i = Lire_calque(i);
      } else if (section == "ENTITIES") {
        i = Lire_entite(i);
      } else {
        ++i;
      }
    }
  }

 private:
  const std::vector<Groupe>& g;
  double echelle;
  bool coupe;
  TDessin_dxf& dessin;
  // Line style of each layer, by its upper-case name.
  std::map<std::string, std::int32_t> calques;
  // The style is carried from one entity to the next: every line type read
  // and every layer looked up changes it, and nothing resets it.
  std::int32_t style = 1;

  // The end of the entity starting at i: the next group of code 0.
  std::size_t Fin_entite(std::size_t i) const {
    std::size_t j = i + 1;
    while (j < g.size() && g[j].code != 0) ++j;
    return j;
  }

  // An entity cut by the end of the groups read.
  bool Coupee(std::size_t fin) const { return coupe && fin >= g.size(); }

  void Suivre_type(const Groupe& d) {
    if (d.code != 6) return;
    if (const std::int32_t s = Style_type_ligne(d.texte); s != 0) style = s;
  }

  // A layer takes the style current at its line type; past the table's
  // size layers are not known.
  std::size_t Lire_calque(std::size_t i) {
    const std::size_t fin = Fin_entite(i);
    std::string nom;
    bool type = false;
    for (std::size_t k = i + 1; k < fin; ++k) {
      if (g[k].code == 2 && !type) nom = Majuscules(g[k].texte);
      Suivre_type(g[k]);
      if (g[k].code == 6 && !type) {
        type = true;
        if (calques.size() < calques_maximum || calques.count(nom) != 0) calques[nom] = style;
      }
    }
    return fin;
  }

  // Common groups of an entity: its line type and layer, its extrusion.
  struct Commun {
    double nx = 0, ny = 0, nz = 1;
  };

  bool Lire_commun(const Groupe& d, Commun& c) {
    switch (d.code) {
      case 6: Suivre_type(d); return true;
      case 8: {
        const auto k = calques.find(Majuscules(d.texte));
        if (k != calques.end()) style = k->second;
        return true;
      }
      case 210: c.nx = d.reel; return true;
      case 220: c.ny = d.reel; return true;
      case 230: c.nz = d.reel; return true;
      default: return false;
    }
  }

  std::int32_t Code() const { return 100 + style; }

  // 1 for the plane's own axes, -1 for a drawing seen from below (x
  // mirrored), 0 for any other plane: the entity is not in the drawing plane.
  static std::int32_t Orientation(const Commun& c) {
    const double n = std::hypot(c.nx, c.ny, c.nz);
    if (!(n > 0)) return 0;
    if (std::hypot(c.nx, c.ny) > 1e-9 * n) return 0;
    return c.nz > 0 ? 1 : -1;
  }

  void Segment(std::int32_t code, double x1, double y1, double x2, double y2, std::int32_t sens) {
    if (std::hypot(x2 - x1, y2 - y1) <= 1e-12) return;
    TTrace_courbe t;
    t.genre = 1;
    t.code = code;
    t.x1 = sens * x1;
    t.y1 = y1;
    t.x2 = sens * x2;
    t.y2 = y2;
    dessin.courbes.push_back(t);
  }

  // Counter-clockwise from 1 to 2 in the entity's plane; a mirror turns it
  // round, so its ends change places to stay counter-clockwise.
  void Arc(std::int32_t code, double xc, double yc, double x1, double y1, double x2, double y2, std::int32_t sens,
           bool cercle) {
    // A radius lost in the size of the coordinates leaves no arc to draw.
    const double r1 = std::hypot(x1 - xc, y1 - yc), r2 = std::hypot(x2 - xc, y2 - yc);
    if (!(r1 > 1e-12) || !(std::fabs(r1 - r2) <= 1e-6 * r1)) return;
    TTrace_courbe t;
    t.genre = cercle ? 9 : 2;
    t.code = code;
    t.xc = sens * xc;
    t.yc = yc;
    if (sens < 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    t.x1 = sens * x1;
    t.y1 = y1;
    t.x2 = sens * x2;
    t.y2 = y2;
    dessin.courbes.push_back(t);
  }

  // The piece from a to b: a chord, or the arc its bulge gives.
  void Piece(std::int32_t code, const Sommet& a, const Sommet& b, std::int32_t sens) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double corde = std::hypot(dx, dy);
    if (corde <= 1e-12) return;
    if (std::fabs(a.renflement) < 1e-12) {
      Segment(code, a.x, a.y, b.x, b.y, sens);
      return;
    }
    const double ouverture = 4 * std::atan(std::fabs(a.renflement));
    // A positive bulge turns counter-clockwise from a to b; a negative one
    // is the counter-clockwise arc from b back to a.
    const Sommet& debut = a.renflement > 0 ? a : b;
    const Sommet& fin = a.renflement > 0 ? b : a;
    const double ux = (fin.x - debut.x) / corde, uy = (fin.y - debut.y) / corde;
    const double h = corde / 2 / std::tan(ouverture / 2);
    const double xc = (a.x + b.x) / 2 - uy * h;
    const double yc = (a.y + b.y) / 2 + ux * h;
    Arc(code, xc, yc, debut.x, debut.y, fin.x, fin.y, sens, false);
  }

  void Polyligne(std::int32_t code, const std::vector<Sommet>& sommets, bool fermee, std::int32_t sens) {
    if (sommets.size() < 2) return;
    for (std::size_t k = 0; k + 1 < sommets.size(); ++k) Piece(code, sommets[k], sommets[k + 1], sens);
    if (fermee) Piece(code, sommets.back(), sommets.front(), sens);
  }

  // Vertices past the limit are dropped, and the reader is told.
  void Ajouter_sommet(std::vector<Sommet>& sommets, const Sommet& s) {
    if (sommets.size() < sommets_maximum) sommets.push_back(s);
    else dessin.sommets_perdus = true;
  }

  std::size_t Lire_entite(std::size_t i) {
    const std::string& nom = g[i].texte;
    const std::size_t fin = Fin_entite(i);
    Commun c;
    if (nom == "LINE") {
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      bool fini = false;
      for (std::size_t k = i + 1; k < fin; ++k) {
        const Groupe& d = g[k];
        if (Lire_commun(d, c)) continue;
        if (d.code == 10) x1 = d.reel * echelle;
        else if (d.code == 20) y1 = d.reel * echelle;
        else if (d.code == 11) x2 = d.reel * echelle;
        else if (d.code == 21) y2 = d.reel * echelle, fini = true;
      }
      // Lines are given in world axes whatever their extrusion.
      if (fini || !Coupee(fin)) Segment(Code(), x1, y1, x2, y2, 1);
    } else if (nom == "CIRCLE" || nom == "ARC") {
      double xc = 0, yc = 0, r = 0, a1 = 0, a2 = 360;
      bool fini = false;
      for (std::size_t k = i + 1; k < fin; ++k) {
        const Groupe& d = g[k];
        if (Lire_commun(d, c)) continue;
        if (d.code == 10) xc = d.reel * echelle;
        else if (d.code == 20) yc = d.reel * echelle;
        else if (d.code == 40) r = d.reel * echelle, fini = fini || nom == "CIRCLE";
        else if (d.code == 50) a1 = d.reel;
        else if (d.code == 51) a2 = d.reel, fini = true;
      }
      const std::int32_t sens = Orientation(c);
      if (sens == 0 || !(r > 1e-12) || (Coupee(fin) && !fini)) return fin;
      if (nom == "CIRCLE") {
        Arc(Code(), xc, yc, xc, yc + r, xc, yc + r, sens, true);
      } else {
        const double k = std::numbers::pi / 180;
        Arc(Code(), xc, yc, xc + r * std::cos(a1 * k), yc + r * std::sin(a1 * k), xc + r * std::cos(a2 * k),
            yc + r * std::sin(a2 * k), sens, false);
      }
    } else if (nom == "LWPOLYLINE") {
      std::vector<Sommet> sommets;
      std::int32_t drapeaux = 0;
      bool dernier_garde = false;
      for (std::size_t k = i + 1; k < fin; ++k) {
        const Groupe& d = g[k];
        if (Lire_commun(d, c)) continue;
        if (d.code == 70) {
          drapeaux = d.entier;
        } else if (d.code == 10) {
          const std::size_t avant = sommets.size();
          Ajouter_sommet(sommets, {d.reel * echelle, 0, 0});
          dernier_garde = sommets.size() > avant;
        } else if (d.code == 20 && dernier_garde) {
          sommets.back().y = d.reel * echelle;
        } else if (d.code == 42 && dernier_garde) {
          sommets.back().renflement = d.reel;
        }
      }
      // Its vertices have no end mark: one cut short is not drawn.
      const std::int32_t sens = Orientation(c);
      if (sens != 0 && !Coupee(fin)) Polyligne(Code(), sommets, (drapeaux & 1) != 0, sens);
    } else if (nom == "POLYLINE") {
      std::int32_t drapeaux = 0;
      for (std::size_t k = i + 1; k < fin; ++k)
        if (!Lire_commun(g[k], c) && g[k].code == 70) drapeaux = g[k].entier;
      std::vector<Sommet> sommets;
      std::size_t j = fin;
      while (j < g.size() && g[j].texte == "VERTEX") {
        const std::size_t fin_sommet = Fin_entite(j);
        Sommet s;
        std::int32_t drapeaux_sommet = 0;
        for (std::size_t k = j + 1; k < fin_sommet; ++k) {
          const Groupe& d = g[k];
          Suivre_type(d);
          if (d.code == 10) s.x = d.reel * echelle;
          else if (d.code == 20) s.y = d.reel * echelle;
          else if (d.code == 42) s.renflement = d.reel;
          else if (d.code == 70) drapeaux_sommet = d.entier;
        }
        // Spline frame points are not on the curve, whatever other bits
        // the vertex carries (a 3-D frame point is 48).
        if ((drapeaux_sommet & 16) == 0) Ajouter_sommet(sommets, s);
        j = fin_sommet;
      }
      // Cut short before its end mark, it is not drawn.
      const bool fin_lue = j < g.size() && g[j].texte == "SEQEND";
      if (!fin_lue && Coupee(j)) return j;
      // The flags are bits: 129 is closed with its pattern running on, and
      // meshes and polyface meshes (16, 64) are surfaces, not outlines.
      const std::int32_t sens = Orientation(c);
      if (sens != 0 && (drapeaux & (16 | 64)) == 0) Polyligne(Code(), sommets, (drapeaux & 1) != 0, sens);
      return fin_lue ? j + 1 : j;
    } else {
      // Any other entity is passed over group by group.
      return i + 1;
    }
    return fin;
  }
};

}  // namespace

std::int32_t Style_type_ligne(const std::string& nom) {
  const std::string debut = Majuscules(Debut_sans_blancs(3, nom));
  if (debut == "CON") return 1;
  for (const char* tirets : {"HID", "CAC", "DIS", "DOT", "POI", "DAS"})
    if (debut == tirets) return 2;
  return 0;
}

bool Lire_texte_dxf(const std::string& texte, double echelle, TDessin_dxf& dessin) {
  dessin.courbes.clear();
  dessin.ligne_erreur = 0;
  dessin.sommets_perdus = false;
  std::vector<Groupe> groupes;
  std::int32_t ligne = 0;
  const bool entier = Decouper_groupes(texte, groupes, ligne);
  if (!entier) dessin.ligne_erreur = std::max<std::int32_t>(ligne, 1);
  TLecture_dxf(groupes, echelle, !entier, dessin).Lire();
  return entier;
}

bool Lire_fichier_dxf(const std::string& nom, double echelle, TDessin_dxf& dessin) {
  dessin.courbes.clear();
  dessin.ligne_erreur = 0;
  dessin.sommets_perdus = false;
  std::ifstream f(nom, std::ios::binary);
  if (!f) return false;
  std::ostringstream contenu;
  contenu << f.rdbuf();
  if (f.bad()) return false;
  return Lire_texte_dxf(contenu.str(), echelle, dessin);
}
