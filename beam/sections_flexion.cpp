// Section properties of the ten parametric shapes, the list of the beam's
// sections and its "$sections" block.

#include "beam/sections_flexion.h"

#include "beam/lecture_flexion.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Turns the dimensions of a parametric shape, in metres, into area, inertia and distances to the
// extreme fibres, and keeps the beam's sections in a list counted from 1. Calculer fills these
// properties from the dimensions, while a section read from a file gets them directly and keeps
// kind 0. In both cases Completer_distances then supplies a fibre distance left at zero. Ecrire
// and Lire exchange the node bounds, properties and texts alone, so a section read back has no
// dimensions to recompute from.
std::string Mm(double x) { return Format_reel_compact(0, 1, x * 1000); }

}  // namespace

std::int32_t TSection::Nombre_dimensions() const {
  switch (genre) {
    case 1:
    case 3: return 1;
    case 2:
    case 4:
    case 5: return 2;
    case 6: return 3;
    case 7:
    case 9:
    case 10: return 4;
    case 8: return 6;
    default: return 0;
  }
}

std::array<double, 6> TSection::Dimensions_mm() const {
  std::array<double, 6> d = dimensions;
  for (std::int32_t i = 0; i < Nombre_dimensions(); ++i) d[static_cast<std::size_t>(i)] *= 1000;
  return d;
}

std::int32_t TSection::Message_titre(std::int32_t g) {
  static constexpr std::int32_t titres[11] = {0, 1080, 1087, 1082, 1093, 1084, 1095, 1096, 1097, 1099, 1100};
  return (g >= 1 && g <= 10) ? titres[g] : 0;
}

double TSection::Aire_cercle(double d) { return std::numbers::pi * d * d / 4; }
double TSection::Inertie_cercle(double d) { return std::numbers::pi * std::pow(d, 4) / 64; }
double TSection::Aire_rectangle(double a, double b) { return a * b; }
// h is the depth in the bending plane and counts cubed: 0.2 x 0.1 m gives 6.67e-5 m4 upright and
// 1.67e-5 m4 on its side.
double TSection::Inertie_rectangle(double h, double b) { return h * h * h * b / 12; }

bool TSection::Calculer() {
  // Cleared first, so a kind outside 1..10 or a refused geometry returns false with the properties
  // at zero. A catalogue or typed-in section must therefore not be passed through here, or it
  // loses its values.
  aire = inertie = v_sup = v_inf = 0;
  const auto& d = dimensions;
  std::string des;
  switch (genre) {
    case 1:
      aire = Aire_cercle(d[0]);
      inertie = Inertie_cercle(d[0]);
      v_sup = d[0] / 2;
      des = "D = " + Format_reel_compact(0, 2, d[0] * 1000) + " (mm)";
      break;
    case 2: {
      // Inner diameter: 0.1 m with a 0.01 m wall leaves 0.08 m and an area of 0.00283 m2. A wall
      // that fills the bore is refused.
      const double di = d[0] - 2 * d[1];
      if (di <= 1e-5) return false;
      aire = Aire_cercle(d[0]) - Aire_cercle(di);
      inertie = Inertie_cercle(d[0]) - Inertie_cercle(di);
      v_sup = d[0] / 2;
      des = "D = " + Mm(d[0]) + " t = " + Mm(d[1]) + " (mm)";
      break;
    }
    case 3:
      aire = d[0] * d[0];
      inertie = std::pow(d[0], 4) / 12;
      v_sup = d[0] / 2;
      des = "C = " + Format_reel_compact(0, 2, d[0] * 1000) + " (mm)";
      break;
    case 4: {
      const double b = d[0] - 2 * d[1];
      if (b <= 1e-6) return false;
      aire = d[0] * d[0] - b * b;
      inertie = (std::pow(d[0], 4) - std::pow(b, 4)) / 12;
      v_sup = d[0] / 2;
      des = "c = " + Mm(d[0]) + " t = " + Mm(d[1]) + " (mm)";
      break;
    }
    case 5:
      aire = Aire_rectangle(d[0], d[1]);
      inertie = Inertie_rectangle(d[0], d[1]);
      v_sup = d[0] / 2;
      des = "LY = " + Mm(d[0]) + "  LZ = " + Mm(d[1]) + " (mm)";
      break;
    case 6: {
      const double hi = d[0] - 2 * d[2], bi = d[1] - 2 * d[2];
      aire = d[0] * d[1] - hi * bi;
      inertie = (std::pow(d[0], 3) * d[1] - std::pow(hi, 3) * bi) / 12;
      v_sup = d[0] / 2;
      des = "LY = " + Mm(d[0]) + "  LZ = " + Mm(d[1]) + "  t = " + Mm(d[2]) + " (mm)";
      break;
    }
    case 7: {
      const double H = d[0], L = d[1], tw = d[2], tf = d[3];
      if (L - tw <= 1e-10 || H - 2 * tf <= 1e-10) return false;
      aire = L * H - (L - tw) * (H - 2 * tf);
      if (orientation == 0) {
        inertie = (L * H * H * H - (L - tw) * std::pow(H - 2 * tf, 3)) / 12;
        v_sup = H / 2;
      } else {
        // About the weak axis the flanges are L deep and the web tw deep, all centred on the same
        // axis, so their inertias add directly.
        inertie = (2 * tf * L * L * L + (H - 2 * tf) * tw * tw * tw) / 12;
        v_sup = L / 2;
      }
      des = "H = " + Mm(H) + "  L = " + Mm(L) + "  tw = " + Mm(tw) + "  tf = " + Mm(tf) + " (mm)";
      break;
    }
    case 8: {
      const double H = d[0], l1 = d[1], l2 = d[2], tw = d[3], t1 = d[4], t2 = d[5];
      if (!(H - t1 - t2 > 1e-6 && l1 - tw > 1e-6 && l2 - tw > 1e-6)) return false;
      // Bottom flange, top flange, web, with heights measured from the bottom fibre. With H = 0.3,
      // l1 = 0.1, l2 = 0.2, tw = 0.01 and both flanges 0.02, the area is 0.0086 m2 and the
      // centroid lies at 0.00101 / 0.0086 = 0.117 m.
      const double b[3] = {l2, l1, tw};
      const double h[3] = {t2, t1, H - t1 - t2};
      const double y[3] = {t2 / 2, H - t1 / 2, (t2 + H - t1) / 2};
      double s = 0, s2 = 0;
      for (int i = 0; i < 3; ++i) {
        aire += b[i] * h[i];
        s += b[i] * h[i] * y[i];
        s2 += b[i] * h[i] * h[i] * h[i] / 12 + b[i] * h[i] * y[i] * y[i];
      }
      const double yc = s / aire;
      v_inf = yc;
      v_sup = H - yc;
      // s2 is taken about the bottom fibre, and this moves it to the centroid.
      inertie = s2 - aire * yc * yc;
      des = "H = " + Mm(H) + " Lf = [ " + Mm(l1) + " " + Mm(l2) + " ]" + " (mm) ";
      break;
    }
    case 9:
    case 10: {
      // The T's flange and the U's base both lie on the bottom fibre; the U
      // takes its height second.
      const bool t = genre == 9;
      // tw and tf change roles: on the T, tf is the flange thickness and tw the web; on the U, tw
      // is the base and tf each side wall.
      const double H = t ? d[0] : d[1], L = t ? d[1] : d[0], tw = d[2], tf = d[3];
      const double creux_l = t ? L - tw : L - 2 * tf;
      const double creux_h = t ? H - tf : H - tw;
      if (creux_l <= 1e-10 || creux_h <= 1e-10) return false;
      aire = H * L - creux_l * creux_h;
      // The void opens at the top fibre, so both rectangles are measured from there. S is twice
      // the first moment: a T with H = L = 0.1 and tw = tf = 0.01 gives 0.000271 / 0.0038, a v_sup
      // of 0.0713 m.
      const double S = H * H * L - creux_h * creux_h * creux_l;
      v_sup = S / (2 * aire);
      v_inf = H - v_sup;
      inertie = (H * H * H * L - std::pow(creux_h, 3) * creux_l) / 3 - v_sup * v_sup * aire;
      if (orientation == 180) std::swap(v_sup, v_inf);
      des = "H = " + Mm(H) + "  L = " + Mm(L) + "  tw = " + Mm(tw) + "  tf = " + Mm(tf) + " (mm)";
      break;
    }
    default: return false;
  }
  nom = Couper(Message_numero(Message_titre(genre)), 80);
  designation = Couper(des, 80);
  Completer_distances();
  return true;
}

// Zero means not given: a lone distance is used for both fibres, and two zeros stay zero.
void TSection::Completer_distances() {
  if (v_inf < 1e-15) v_inf = v_sup;
  if (v_sup < 1e-15) v_sup = v_inf;
}

// The farther fibre gives the smaller modulus: 1e-5 m4 over 0.05 m is 2e-4 m3.
double TSection::Module_elastique() const {
  const double v = std::max(v_sup, v_inf);
  return v <= 1e-10 ? 0 : inertie / v;
}

std::string TSection::Texte_fibre(char fibre) const {
  const bool sup = fibre == 'S' || fibre == 's';
  const double v = sup ? v_sup : v_inf;
  std::string t =
      Message_numero(sup ? 1222 : 1223) + " : VY = " + Format_reel_compact(0, 2, v * 1000) + " mm   Wel.Z = ";
  if (v > 1e-10) t += Format_reel_compact(0, 2, inertie / v * 1e6) + " cm3";
  return Couper(t, 80);
}

TSection* TSection::Copie() const {
  auto* c = new TSection(noeud_debut, noeud_fin);
  c->genre = genre;
  c->nom = nom;
  c->designation = designation;
  c->aire = aire;
  c->inertie = inertie;
  c->v_sup = v_sup;
  c->v_inf = v_inf;
  return c;
}

// ---------------------------------------------------------------- TSections

TSection* TSections::Section(std::int32_t i) const {
  if (i == 0) return const_cast<TSection*>(&defaut);
  return static_cast<TSection*>(Element(i));
}

// Gives i itself when no earlier section matches. The node ranges are not compared, and two
// inertias match when less than 0.01 cm4 apart.
std::int32_t TSections::Premiere_identique(std::int32_t i) const {
  const TSection* s = Section(i);
  if (!s || i == 0) return i;
  for (std::int32_t j = 1; j < i; ++j) {
    const TSection* t = Section(j);
    if (t->nom == s->nom && t->designation == s->designation && std::abs(t->aire - s->aire) < 1e-10 &&
        std::abs(t->inertie - s->inertie) < 1e-10 && std::abs(t->v_sup - s->v_sup) < 1e-10 &&
        std::abs(t->v_inf - s->v_inf) < 1e-10)
      return j;
  }
  return i;
}

double TSections::Distance_max() const {
  double d = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) d = std::max({d, Section(i)->v_sup, Section(i)->v_inf});
  return d;
}

void TSections::Ecrire(TFichier_texte& f) const {
  if (nombre == 0) return;
  f.Ecrire_ligne("$sections");
  f.Ecrire_ligne(std::to_string(nombre));
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TSection* s = Section(i);
    f.Ecrire_ligne("noe " + std::to_string(s->noeud_debut) + " " + std::to_string(s->noeud_fin));
    f.Ecrire_ligne("nom " + s->nom);
    f.Ecrire_ligne("des " + s->designation);
    f.Ecrire_ligne("air " + Reel_en_texte_exact(s->aire));
    f.Ecrire_ligne("izz " + Reel_en_texte_exact(s->inertie));
    if (s->v_sup > 1e-8) f.Ecrire_ligne("vys " + Reel_en_texte_exact(s->v_sup));
    if (s->v_inf > 1e-8) f.Ecrire_ligne("vyi " + Reel_en_texte_exact(s->v_inf));
    f.Ecrire_ligne("///");
  }
}

// Files before version 4 hold centimetre units for area, inertia and modulus. On a refusal the
// sections already added stay in the list.
bool TSections::Lire(TFichier_texte& f, double v, std::int32_t nombre_noeuds, TRefus_lecture& refus) {
  TLigne_fichier_texte ligne;
  std::int32_t n = 0;
  if (!Lire_nombre_bloc(f, n, refus)) return false;
  const bool ancien = v < 4;
  for (std::int32_t k = 0; k < n; ++k) {
    auto s = std::make_unique<TSection>();
    for (;;) {
      if (!Lire_ligne_bloc(f, ligne, refus)) return false;
      const std::string cle = Cle_ligne(ligne.Texte(), 3);
      if (cle == "///") break;
      double x = 0;
      // Tried on every line, but a failure matters only for the keys that need a number; unknown
      // keys are passed over.
      const bool reel = Mot_valeur(ligne, 2, x);
      bool lu = true;
      if (cle == "NOE") {
        lu = ligne.Mot_entier(2, s->noeud_debut) && ligne.Mot_entier(3, s->noeud_fin) && s->noeud_debut >= 1 &&
             s->noeud_debut <= nombre_noeuds && s->noeud_fin >= 1 && s->noeud_fin <= nombre_noeuds;
      } else if (cle == "AIR") {
        if ((lu = reel)) s->aire = ancien ? x * 1e-4 : x;
      } else if (cle == "IZZ") {
        if ((lu = reel)) s->inertie = ancien ? x * 1e-8 : x;
      } else if (cle == "MZZ" || cle == "WEZ") {
        if ((lu = reel)) {
          // The distance comes from the inertia read so far, so the izz line has to come first:
          // 1e-5 m4 over 2e-4 m3 gives 0.05 m.
          const double w = ancien ? x * 1e-6 : x;
          if (w > 1e-9) s->v_sup = s->inertie / w;
          lu = Valeur_admise(s->v_sup);
        }
      } else if (cle == "VYS") {
        if ((lu = reel)) s->v_sup = x;
      } else if (cle == "VYI") {
        if ((lu = reel)) s->v_inf = x;
      } else if (cle == "NOM") {
        s->nom = Couper(ligne.Texte().size() > 4 ? ligne.Texte().substr(4) : "", 80);
      } else if (cle == "DES") {
        s->designation = Couper(ligne.Texte().size() > 4 ? ligne.Texte().substr(4) : "", 80);
      }
      if (!lu) return Refuser_ligne(refus, ligne.Texte());
    }
    s->Completer_distances();
    Ajouter(s.release());
  }
  return true;
}
