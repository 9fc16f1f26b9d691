// The section dialog of the sections palette and the material dialog.

#include "beam/fenetre_poutre_flexion.h"
#include "beam/sections_flexion.h"
#include "foundation/dialogue_standard.h"
#include "foundation/textes.h"
#include "model/structure/materiaux.h"
#include "model/sections/profiles_standard.h"

#include <algorithm>

namespace {

// Fills a beam section or a material from dialogs. Definir_section picks a path by shape code: 1
// to 10 asks for dimensions and computes the section, 20 takes typed properties, 21 takes a
// catalogue profile. The last two leave their values in centimetre units, which Definir_section
// turns into metres at the end. A false return does not promise an unchanged section, so the
// caller should discard it. Definir_materiau edits a material in place and does not report a
// cancel.
struct Libelles_forme {
  std::int32_t genre;
  std::int32_t libelles[6];
};

// The label messages of the dimensions of each shape; 0 marks the two
// composed labels of the rectangles.
constexpr Libelles_forme libelles_formes[] = {
    {1, {1081}},
    {2, {1088, 1089}},
    {3, {1083}},
    {4, {1090, 1089}},
    {5, {0, 0}},
    {6, {0, 0, 1089}},
    {7, {1108, 1123, 1122, 1121}},
    {8, {1108, 1127, 1128, 1122, 1125, 1126}},
    {9, {1109, 215, 1122, 1121}},
    {10, {215, 1109, 1122, 1121}},
};

std::string Libelle_rectangle(std::int32_t position) {
  const char* axe = position == 0 ? "Y" : "Z";
  return Message_numero(position == 0 ? 1109 : 1086) + " ( " + Message_formate(1085, axe) + " )";
}

bool Section_parametrique(TWindowsObject* parent, std::int32_t genre, TSection& s) {
  // Nombre_dimensions takes no argument, so the shape must be set first; it therefore stays
  // changed after a cancel.
  s.genre = genre;
  const std::int32_t n = s.Nombre_dimensions();
  const Libelles_forme* l = nullptr;
  for (const auto& f : libelles_formes)
    if (f.genre == genre) l = &f;
  if (!l) return false;
  TDialogue_standard d(parent, Message_numero(TSection::Message_titre(genre)));
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t m = l->libelles[i];
    const std::string libelle = m == 0 ? Libelle_rectangle(i) : Message_numero(m);
    d.Ajouter_reel(libelle + " [ mm ]", 0, 10, 2, 1e-10, 1e10);
  }
  // Only these shapes offer a turned position: 90 degrees for 7, 180 for 9 and 10.
  const bool orientable = genre == 7 || genre == 9 || genre == 10;
  const std::int32_t angle = genre == 7 ? 90 : 180;
  if (orientable) d.Ajouter_case(Message_numero(1927) + " = " + std::to_string(angle) + Cp1252("°"), false);
  if (!d.Executer()) return false;
  // Fields count from 1 in the order they were added, so dimension i is field i + 1; 250 mm is
  // stored as 0.25 m.
  for (std::int32_t i = 0; i < n; ++i) s.dimensions[static_cast<std::size_t>(i)] = d.Lire_reel(i + 1) * 0.001;
  // The box was added after the n dimensions. Left unticked, it keeps the orientation the caller
  // passed in.
  if (orientable && d.Lire_case(n + 1)) s.orientation = angle;
  return s.Calculer();
}

bool Section_proprietes(TWindowsObject* parent, TSection& s) {
  TDialogue_standard d(parent, Message_numero(1071));
  d.Ajouter_chaine(Message_numero(1072), "Quelconque", 26);
  d.Ajouter_chaine(Message_numero(1073), "", 15);
  d.Ajouter_reel(Message_numero(1075) + " [ cm2 ]", 0, 8, 2, 1e-10, 1e10);
  d.Ajouter_reel(Message_numero(1077) + "Z [ cm4 ]", 0, 8, 2, 1e-10, 1e10);
  d.Ajouter_reel(Message_numero(1079) + "el.Z [ cm3 ]", 0, 8, 2, 0, 1e10);
  d.Ajouter_reel(Message_numero(1222) + " : VYs [ mm ]", 0, 8, 2, 0, 1e10);
  d.Ajouter_reel(Message_numero(1223) + " : VYi [ mm ]", 0, 8, 2, -1e10, 1e10);
  d.Ajouter_texte(Message_numero(158) + Message_numero(1226));
  if (!d.Executer()) return false;
  s.genre = 20;
  s.nom = Couper(d.Lire_chaine(1), 80);
  s.designation = Couper(d.Lire_chaine(2), 80);
  s.aire = d.Lire_reel(3);
  s.inertie = d.Lire_reel(4);
  const double w = d.Lire_reel(5);
  // The modulus is optional and gives both distances at once: 2000 cm4 / 200 cm3 = 10 cm. The
  // typed distances come after so that they override it, 120 mm becoming 12 cm.
  if (w > 1e-10) s.v_sup = s.v_inf = s.inertie / w;
  if (d.Lire_reel(6) / 10 > 1e-10) s.v_sup = d.Lire_reel(6) / 10;
  // The lower distance may be typed with a minus sign; only its size is kept.
  if (std::abs(d.Lire_reel(7)) / 10 > 1e-10) s.v_inf = std::abs(d.Lire_reel(7)) / 10;
  return true;
}

bool Section_catalogue(TWindowsObject* parent, TSection& s) {
  TFamille_profiles famille;
  TSection_profile profil;
  if (!Choisir_profile(parent, mode_profiles_flexion, famille, profil)) return false;
  s.genre = 21;
  s.nom = Couper(famille.Nom, 80);
  s.designation = Couper(profil.Texte_nom(), 80);
  s.aire = profil.AIR;
  s.inertie = profil.IZZ;
  s.v_sup = profil.ysu;
  s.v_inf = profil.yin;
  return true;
}

}  // namespace

bool Definir_section(TWindowsObject* parent, std::int32_t genre, TSection& s) {
  bool ok = false;
  if (genre >= 1 && genre <= 10) ok = Section_parametrique(parent, genre, s);
  else if (genre == 20) ok = Section_proprietes(parent, s);
  else if (genre == 21) ok = Section_catalogue(parent, s);
  if (!ok) return false;
  // Runs before the conversion, so for 20 and 21 it works on centimetres and its results are
  // scaled with the rest.
  s.Completer_distances();
  if (genre == 20 || genre == 21) {
    // Shapes 1 to 10 skip this because their dimensions were already in metres: 20 cm2 becomes
    // 0.002 m2.
    s.aire *= 1e-4;
    s.inertie *= 1e-8;
    s.v_sup *= 0.01;
    s.v_inf *= 0.01;
  }
  // A section without a usable elastic modulus is refused even when the dialog was accepted.
  return s.Module_elastique() > 1e-10;
}

void Definir_materiau(TWindowsObject* parent, bool depuis_bibliotheque, TMateriau& m) {
  if (depuis_bibliotheque) {
    Choisir_materiau_bibliotheque(parent, m);
    return;
  }
  TDialogue_standard d(parent, Message_numero(631));
  d.Ajouter_chaine(Message_numero(633), m.nom, 15);
  // Properties 1 and 5 are held in Pa and edited in MPa, so the bounds are in MPa too; 210000
  // stands for 2.1e11.
  d.Ajouter_reel(Message_numero(634) + " [MPa]", m.Propriete(1) * 1e-6, 7, 0, 1, 5e5);
  d.Ajouter_reel(Message_numero(636) + " [kg/m3]", m.Propriete(3), 5, 0, 1e-10, 2e4);
  d.Ajouter_reel(Message_numero(638) + " [MPa]", m.Propriete(5) * 1e-6, 5, 0, 1, 2e3);
  if (!d.Executer()) return;
  m.nom = Couper(d.Lire_chaine(1), 20);
  // Field numbers follow the dialog and property numbers the material, so the two do not match.
  m.Fixer_propriete(1, d.Lire_reel(2) * 1e6);
  m.Fixer_propriete(3, d.Lire_reel(3));
  m.Fixer_propriete(5, d.Lire_reel(4) * 1e6);
}
