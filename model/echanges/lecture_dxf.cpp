/*
 * Reads drawing text as pairs of lines, a code and its value, then gathers layers and entities
 * from the pairs. Analyser_dxf and Charger_dxf both end in Analyser_lignes, where Decouper_groupes
 * fills the groups and TAnalyse_dxf walks them; this happens even after damage, so what came
 * before it is kept. Layers and entities point to groups by index, so the group list must not be
 * reordered afterwards. Pieces_polyligne is called on its own, to turn vertices into chords and
 * arcs.
 */
#include "model/echanges/lecture_dxf.h"

#include "foundation/ligne_fichier_texte.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

std::string_view Sans_blancs_autour(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

template <typename T>
bool Lire_entier(std::string_view s, T& n) {
  // from_chars takes neither blanks nor a leading plus, so both go first. The whole text must be
  // used up: " +12" gives 12, while "12a" or a number too large for T is refused.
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
  // from_chars also accepts "inf" and "nan"; isfinite keeps them out of the geometry.
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(x);
}

std::string Majuscules(std::string_view s) {
  std::string t(s);
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return t;
}

// The lines cut into groups. False at the first line that does not read,
// its number in ligne: the groups before it are kept.
bool Decouper_groupes(const std::vector<std::string_view>& lignes, std::vector<TGroupe_dxf>& groupes,
                      std::int32_t& ligne) {
  // The binary form and any other line holding NUL bytes are not text.
  auto texte_lu = [&](std::size_t k) { return lignes[k].find('\0') == std::string_view::npos; };
  for (std::size_t i = 0; i < lignes.size(); i += 2) {
    TGroupe_dxf g;
    g.ligne = static_cast<std::int32_t>(i + 1);
    if (!texte_lu(i) || !Lire_entier(lignes[i], g.code)) {
      ligne = g.ligne;
      return false;
    }
    bool lu = i + 1 < lignes.size() && texte_lu(i + 1);
    if (lu) {
      const std::string_view valeur = lignes[i + 1];
      switch (Genre_valeur_dxf(g.code)) {
        case TGenre_valeur_dxf::reel: lu = Lire_reel(valeur, g.reel); break;
        case TGenre_valeur_dxf::entier: lu = Lire_entier(valeur, g.entier); break;
        case TGenre_valeur_dxf::texte: g.texte = std::string(Sans_blancs_autour(valeur)); break;
      }
    }
    if (!lu) {
      ligne = g.ligne + 1;
      return false;
    }
    groupes.push_back(std::move(g));
    const TGroupe_dxf& d = groupes.back();
    if (d.code == 0 && Majuscules(d.texte) == "EOF") return true;
  }
  // The drawing stops before its end mark.
  ligne = static_cast<std::int32_t>(lignes.size()) + 1;
  return false;
}

// The entries of the TABLES section and the entities of the ENTITIES
// section, from the groups read.
class TAnalyse_dxf {
 public:
  TAnalyse_dxf(TContenu_dxf& contenu_, bool entier_) : c(contenu_), g(contenu_.groupes), entier(entier_) {}

  void Lire() {
    std::string section;
    std::size_t i = 0;
    // Every branch moves i forward by at least one group, which ends the loop. Lire_calque and
    // Lire_entite return the next group of code 0, or the end.
    while (i < g.size()) {
      if (g[i].code != 0) {
        ++i;
        continue;
      }
      const std::string nom = Majuscules(g[i].texte);
      if (nom == "EOF") break;
      if (nom == "SECTION") {
        // The name must be the very next group; otherwise section is empty and the contents are
        // passed over.
        section = (i + 1 < g.size() && g[i + 1].code == 2) ? Majuscules(g[i + 1].texte) : std::string();
        ++i;
      } else if (nom == "ENDSEC") {
        section.clear();
        ++i;
      } else if (section == "TABLES" && nom == "LAYER") {
        i = Lire_calque(i);
      } else if (section == "ENTITIES") {
        i = Lire_entite(i, nom);
      } else {
        ++i;
      }
    }
  }

 private:
  TContenu_dxf& c;
  const std::vector<TGroupe_dxf>& g;
  bool entier;

  // The next group of code 0 after i.
  std::size_t Fin(std::size_t i) const {
    std::size_t j = i + 1;
    while (j < g.size() && g[j].code != 0) ++j;
    return j;
  }

  bool Est(std::size_t i, const char* nom) const {
    return i < g.size() && g[i].code == 0 && Majuscules(g[i].texte) == nom;
  }

  // Its name is the last one before its line type.
  std::size_t Lire_calque(std::size_t i) {
    const std::size_t fin = Fin(i);
    TCalque_dxf calque;
    // The default 0 is a valid index and would make A_un_type true, so the loop would not run at
    // all.
    calque.groupe_type = TCalque_dxf::aucun_groupe;
    for (std::size_t k = i + 1; k < fin && !calque.A_un_type(); ++k) {
      if (g[k].code == 2) calque.nom = Majuscules(g[k].texte);
      if (g[k].code == 6) {
        calque.type = g[k].texte;
        calque.groupe_type = k;
      }
    }
    c.calques.push_back(std::move(calque));
    return fin;
  }

  void Lire_propre(const TGroupe_dxf& d, TEntite_dxf& e) {
    switch (d.code) {
      case 6: e.type = d.texte; break;
      case 8: e.calque = d.texte; break;
      case 10: e.x1 = d.reel; break;
      case 20: e.y1 = d.reel; break;
      case 30: e.z1 = d.reel; break;
      case 11: e.x2 = d.reel; break;
      case 21: e.y2 = d.reel; break;
      case 31: e.z2 = d.reel; break;
      case 40: e.rayon = d.reel; break;
      case 50: e.angle_debut = d.reel; break;
      case 51: e.angle_fin = d.reel; break;
      case 70: e.drapeaux = static_cast<std::int32_t>(d.entier); break;
      case 210: e.nx = d.reel; break;
      case 220: e.ny = d.reel; break;
      case 230: e.nz = d.reel; break;
      default: break;
    }
  }

  // The code whose reading makes an entity complete; a POLYLINE gets -1 here and is judged by its
  // SEQEND in Lire_sommets.
  std::int32_t Code_final(const std::string& genre) const {
    if (genre == "LINE") return 21;
    if (genre == "CIRCLE") return 40;
    if (genre == "ARC") return 51;
    return -1;
  }

  std::size_t Lire_entite(std::size_t i, const std::string& genre) {
    TEntite_dxf e;
    e.genre = genre;
    e.debut = i;
    e.fin_entete = e.fin = Fin(i);
    const std::int32_t final = Code_final(genre);
    const bool legere = genre == "LWPOLYLINE";
    for (std::size_t k = i + 1; k < e.fin_entete; ++k) {
      const TGroupe_dxf& d = g[k];
      // Each code 10 opens a new vertex, and 20 and 42 belong to the latest one; those met before
      // the first 10 are dropped.
      if (legere && d.code == 10) e.sommets.push_back({d.reel, 0, 0, 0, 0});
      else if (legere && (d.code == 20 || d.code == 42)) {
        if (!e.sommets.empty()) (d.code == 20 ? e.sommets.back().y : e.sommets.back().renflement) = d.reel;
      } else Lire_propre(d, e);
      if (d.code == final) e.complete = true;
    }
    if (genre == "POLYLINE") Lire_sommets(e);
    // Only the last entity of a drawing that did not read to its EOF can be cut: a LINE stopped
    // after its 11 is marked, one that had its 21 is not.
    e.coupee = !entier && !e.complete && e.fin >= g.size();
    c.entites.push_back(std::move(e));
    return c.entites.back().fin;
  }

  // The VERTEX entities after a polyline, up to its SEQEND.
  void Lire_sommets(TEntite_dxf& e) {
    std::size_t j = e.fin_entete;
    while (Est(j, "VERTEX")) {
      const std::size_t fin = Fin(j);
      TSommet_dxf s;
      for (std::size_t k = j + 1; k < fin; ++k) {
        const TGroupe_dxf& d = g[k];
        if (d.code == 10) s.x = d.reel;
        else if (d.code == 20) s.y = d.reel;
        else if (d.code == 30) s.z = d.reel;
        else if (d.code == 42) s.renflement = d.reel;
        else if (d.code == 70) s.drapeaux = static_cast<std::int32_t>(d.entier);
      }
      e.sommets.push_back(s);
      j = fin;
    }
    // Without a SEQEND the polyline ends at the first entity that is not a VERTEX, and Lire then
    // reads that one for itself.
    e.complete = Est(j, "SEQEND");
    e.fin = e.complete ? Fin(j) : j;
  }
};

}  // namespace

// Codes outside the listed ranges are text, so they are not checked as numbers: 42 is real, 70
// whole, 330 text.
TGenre_valeur_dxf Genre_valeur_dxf(std::int32_t code) {
  auto dans = [code](std::int32_t a, std::int32_t b) { return code >= a && code <= b; };
  if (dans(10, 59) || dans(110, 149) || dans(210, 239) || dans(460, 469) || dans(1010, 1059))
    return TGenre_valeur_dxf::reel;
  if (dans(60, 79) || dans(90, 99) || dans(160, 179) || dans(270, 299) || dans(370, 389) || dans(400, 409) ||
      dans(420, 429) || dans(440, 459) || dans(1060, 1071))
    return TGenre_valeur_dxf::entier;
  return TGenre_valeur_dxf::texte;
}

std::int32_t TEntite_dxf::Orientation() const {
  const double n = std::hypot(nx, ny, nz);
  if (!(n > 0)) return 0;
  // The tolerance is relative to the length, as the normal need not be a unit one: (0, 0, -2)
  // gives -1 and (0, 1, 0) gives 0.
  if (std::hypot(nx, ny) > 1e-9 * n) return 0;
  return nz > 0 ? 1 : -1;
}

namespace {

bool Analyser_lignes(const std::vector<std::string_view>& lignes, TContenu_dxf& contenu) {
  contenu = TContenu_dxf();
  std::int32_t ligne = 0;
  const bool entier = Decouper_groupes(lignes, contenu.groupes, ligne);
  // 0 is kept for a drawing read to its EOF, so a failure gives at least 1, as an empty text does.
  if (!entier) contenu.ligne_erreur = std::max<std::int32_t>(ligne, 1);
  TAnalyse_dxf(contenu, entier).Lire();
  return entier;
}

}  // namespace

bool Analyser_dxf(std::string_view texte, TContenu_dxf& contenu) {
  // The views point into texte and are needed during this call only: the groups keep copies of
  // their values.
  std::vector<std::string_view> lignes;
  while (!texte.empty()) {
    const std::size_t fin = texte.find('\n');
    std::string_view l = texte.substr(0, fin);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lignes.push_back(l);
    if (fin == std::string_view::npos) break;
    texte.remove_prefix(fin + 1);
  }
  return Analyser_lignes(lignes, contenu);
}

bool Charger_dxf(const std::string& nom, TContenu_dxf& contenu) {
  // Cleared before the opening, so a file that cannot be opened leaves ligne_erreur at 0.
  contenu = TContenu_dxf();
  TFichier_texte f;
  if (!f.Ouvrir_lecture(nom)) return false;
  std::vector<std::string> lignes;
  std::string l;
  while (f.Lire_ligne(l)) lignes.push_back(l);
  f.Fermer();
  return Analyser_lignes(std::vector<std::string_view>(lignes.begin(), lignes.end()), contenu);
}

std::vector<TPiece_dxf> Pieces_polyligne(const std::vector<TSommet_dxf>& sommets, bool fermee) {
  std::vector<TPiece_dxf> pieces;
  // The bulge is that of the vertex the piece starts from, so the last vertex's counts only in a
  // closed polyline; two distinct vertices of bulge 1, closed, give two half circles.
  auto piece = [&](const TSommet_dxf& a, const TSommet_dxf& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double corde = std::hypot(dx, dy);
    if (corde <= 1e-12) return;
    if (std::fabs(a.renflement) < 1e-12) {
      pieces.push_back({false, a.x, a.y, b.x, b.y});
      return;
    }
    const double ouverture = 4 * std::atan(std::fabs(a.renflement));
    // A positive bulge turns counter-clockwise from a to b; a negative one
    // is the counter-clockwise arc from b back to a.
    const TSommet_dxf& debut = a.renflement > 0 ? a : b;
    const TSommet_dxf& fin = a.renflement > 0 ? b : a;
    const double ux = (fin.x - debut.x) / corde, uy = (fin.y - debut.y) / corde;
    // h runs from the chord's middle to the centre, to the left of the way from debut to fin. From
    // (0,0) to (2,0) with bulge 0.4142 the sweep is 90 degrees, h is 1 and the centre (1,1). Past
    // a half circle the tangent is negative and the centre falls on the right.
    const double h = corde / 2 / std::tan(ouverture / 2);
    pieces.push_back({true, debut.x, debut.y, fin.x, fin.y, (a.x + b.x) / 2 - uy * h, (a.y + b.y) / 2 + ux * h});
  };
  if (sommets.size() < 2) return pieces;
  for (std::size_t k = 0; k + 1 < sommets.size(); ++k) piece(sommets[k], sommets[k + 1]);
  if (fermee) piece(sommets.back(), sommets.front());
  return pieces;
}
