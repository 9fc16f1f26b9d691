#include "plane/modeller/lecture_dxf.h"

#include "foundation/textes.h"
#include "model/echanges/lecture_dxf.h"

#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace {

std::string Majuscules(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The curves of the drawing's entities, with the editor's own rules: the
// line style carried from group to group, 100 layers and 198 vertices.
class TCourbes_dxf {
 public:
  static constexpr std::size_t calques_maximum = 100;
  static constexpr std::size_t sommets_maximum = 198;

  TCourbes_dxf(const TContenu_dxf& contenu_, double echelle_, TDessin_dxf& dessin_)
      : c(contenu_), g(contenu_.groupes), echelle(echelle_), dessin(dessin_) {}

  void Lire() {
    std::size_t l = 0;
    // Each layer takes the style current at its line type.
    auto calques_avant = [&](std::size_t position) {
      for (; l < c.calques.size(); ++l) {
        const TCalque_dxf& calque = c.calques[l];
        if (!calque.A_un_type()) continue;
        if (calque.groupe_type >= position) break;
        Suivre_jusqu_a(calque.groupe_type + 1);
        if (calques.size() < calques_maximum || calques.count(calque.nom) != 0) calques[calque.nom] = style;
      }
    };
    for (const TEntite_dxf& e : c.entites) {
      if (!Trace(e)) continue;
      calques_avant(e.debut);
      Suivre_jusqu_a(e.debut + 1);
      for (; suivi < e.fin_entete; ++suivi) {
        Suivre_type(g[suivi]);
        if (g[suivi].code == 8) {
          const auto k = calques.find(Majuscules(g[suivi].texte));
          if (k != calques.end()) style = k->second;
        }
      }
      Suivre_jusqu_a(e.fin);
      if (!e.coupee || e.complete) Ajouter(e);
    }
  }

 private:
  const TContenu_dxf& c;
  const std::vector<TGroupe_dxf>& g;
  double echelle;
  TDessin_dxf& dessin;
  // Line style of each layer, by its upper-case name.
  std::map<std::string, std::int32_t> calques;
  // The style is carried from one entity to the next: every line type read,
  // wherever it stands, and every layer looked up changes it, and nothing
  // resets it. suivi: the groups before it have been followed.
  std::int32_t style = 1;
  std::size_t suivi = 0;

  static bool Trace(const TEntite_dxf& e) {
    return e.genre == "LINE" || e.genre == "CIRCLE" || e.genre == "ARC" || e.genre == "LWPOLYLINE" ||
           e.genre == "POLYLINE";
  }

  void Suivre_type(const TGroupe_dxf& d) {
    if (d.code != 6) return;
    if (const std::int32_t s = Style_type_ligne(d.texte); s != 0) style = s;
  }
  void Suivre_jusqu_a(std::size_t fin) {
    for (; suivi < fin && suivi < g.size(); ++suivi) Suivre_type(g[suivi]);
  }

  std::int32_t Code() const { return 100 + style; }

  void Segment(double x1, double y1, double x2, double y2, std::int32_t sens) {
    if (std::hypot(x2 - x1, y2 - y1) <= 1e-12) return;
    TTrace_courbe t;
    t.genre = 1;
    t.code = Code();
    t.x1 = sens * x1;
    t.y1 = y1;
    t.x2 = sens * x2;
    t.y2 = y2;
    dessin.courbes.push_back(t);
  }

  // Counter-clockwise from 1 to 2 in the entity's plane; a mirror turns it
  // round, so its ends change places to stay counter-clockwise.
  void Arc(double xc, double yc, double x1, double y1, double x2, double y2, std::int32_t sens, bool cercle) {
    // A radius lost in the size of the coordinates leaves no arc to draw.
    const double r1 = std::hypot(x1 - xc, y1 - yc), r2 = std::hypot(x2 - xc, y2 - yc);
    if (!(r1 > 1e-12) || !(std::fabs(r1 - r2) <= 1e-6 * r1)) return;
    TTrace_courbe t;
    t.genre = cercle ? 9 : 2;
    t.code = Code();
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

  void Ajouter(const TEntite_dxf& e) {
    const double k = echelle;
    if (e.genre == "LINE") {
      // Lines are given in world axes whatever their extrusion.
      Segment(e.x1 * k, e.y1 * k, e.x2 * k, e.y2 * k, 1);
      return;
    }
    const std::int32_t sens = e.Orientation();
    if (sens == 0) return;
    const double xc = e.x1 * k, yc = e.y1 * k, r = e.rayon * k;
    if (e.genre == "CIRCLE" || e.genre == "ARC") {
      if (!(r > 1e-12)) return;
      if (e.genre == "CIRCLE") {
        Arc(xc, yc, xc, yc + r, xc, yc + r, sens, true);
      } else {
        const double a = std::numbers::pi / 180;
        Arc(xc, yc, xc + r * std::cos(e.angle_debut * a), yc + r * std::sin(e.angle_debut * a),
            xc + r * std::cos(e.angle_fin * a), yc + r * std::sin(e.angle_fin * a), sens, false);
      }
      return;
    }
    // The flags are bits: 129 is closed with its pattern running on, and
    // meshes and polyface meshes (16, 64) are surfaces, not outlines.
    if (e.genre == "POLYLINE" && (e.drapeaux & (16 | 64)) != 0) return;
    std::vector<TSommet_dxf> sommets;
    for (const TSommet_dxf& s : e.sommets) {
      // Spline frame points are not on the curve, whatever other bits the
      // vertex carries (a 3-D frame point is 48).
      if ((s.drapeaux & 16) != 0) continue;
      // Vertices past the limit are dropped, and the reader is told.
      if (sommets.size() == sommets_maximum) {
        dessin.sommets_perdus = true;
        break;
      }
      sommets.push_back({s.x * k, s.y * k, 0, s.renflement, 0});
    }
    for (const TPiece_dxf& p : Pieces_polyligne(sommets, (e.drapeaux & 1) != 0)) {
      if (p.arc) Arc(p.xc, p.yc, p.x1, p.y1, p.x2, p.y2, sens, false);
      else Segment(p.x1, p.y1, p.x2, p.y2, sens);
    }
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

namespace {

bool Tracer(bool entier, const TContenu_dxf& contenu, double echelle, TDessin_dxf& dessin) {
  dessin.courbes.clear();
  dessin.ligne_erreur = contenu.ligne_erreur;
  dessin.sommets_perdus = false;
  TCourbes_dxf(contenu, echelle, dessin).Lire();
  return entier;
}

}  // namespace

bool Lire_texte_dxf(const std::string& texte, double echelle, TDessin_dxf& dessin) {
  TContenu_dxf contenu;
  const bool entier = Analyser_dxf(texte, contenu);
  return Tracer(entier, contenu, echelle, dessin);
}

bool Lire_fichier_dxf(const std::string& nom, double echelle, TDessin_dxf& dessin) {
  TContenu_dxf contenu;
  const bool entier = Charger_dxf(nom, contenu);
  return Tracer(entier, contenu, echelle, dessin);
}
