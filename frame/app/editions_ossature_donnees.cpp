// The sections and the load cases of the frame data report. Section values
// are in fixed units (mm, cm2, cm4, cm6), whatever the unit settings.

#include "frame/app/editions_ossature.h"

#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"
#include "frame/app/fenetre_ossature.h"
#include "frame/engine/charges.h"
#include "model/sections/geometrie_section.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/ossature/sections_poutres.h"

#include <cmath>

using namespace notation;

// ---------------------------------------------------------------- sections

std::string TEditions_ossatures::Nom_forme(std::int32_t code) {
  // Indexed by the shape code minus one, so the order of the entries is the order of the codes;
  // codes 6 and 7 share message 1095.
  static constexpr std::int32_t messages[14] = {1080, 1087, 1082, 1093, 1084, 1095, 1095,
                                                1096, 1097, 1098, 1099, 1100, 1101, 1122};
  // The sign of a shape code plays no part here: -5 and 5 give the same name. A code outside 1 to
  // 14 gives an empty text, and both callers then leave the shape line out.
  const std::int32_t c = std::abs(code);
  return c >= 1 && c <= 14 ? Couper(Message(messages[c - 1]), 80) : std::string();
}

// Noms[k - 1] receives the name of dimension k, in the order in which the section stores its
// dimensions, so the order inside each list must follow that storage. It has to run before a
// caller prints dimensions, since the print loops read Noms directly.
std::int32_t TEditions_ossatures::Remplir_noms_dimensions(std::int32_t code, std::int32_t n, bool variable) {
  // Noms is a member that outlives the call: without this, a shape with two names printed after
  // one with six would still carry four names of the earlier shape.
  for (std::string& nom : Noms) nom.clear();
  auto m = [this](std::int32_t numero) { return Message(numero); };
  // The message is cut before the axis letter goes in, so the letter itself is not lost to the
  // limit of 30.
  auto axe = [this](std::int32_t numero, const char* lettre) {
    return Substituer(Couper(Message(numero), 30), lettre);
  };
  std::vector<std::string> noms;
  const std::int32_t c = std::abs(code);
  const bool parametree = !variable;
  switch (c) {
    case 1: noms = {m(1081)}; break;
    case 2: noms = {m(1081), m(643)}; break;
    case 3: noms = {m(1083)}; break;
    case 4: noms = {m(1083), m(643)}; break;
    case 5: noms = {axe(1085, "Y"), axe(1085, "Z")}; break;
    case 6: noms = {axe(1085, "Y"), axe(1085, "Z"), axe(1091, "Y"), axe(1091, "Z")}; break;
    case 7: noms = {axe(1085, "Y"), axe(1085, "Z"), m(643)}; break;
    case 8: noms = {m(1108), m(1123), m(1122), m(1121)}; break;
    case 9: noms = {m(1108), m(1127), m(1128), m(1122), m(1125), m(1126)}; break;
    default: break;
  }
  // Codes 10 to 14 have names of their own only for a parametric section. A variable section with
  // one of these codes finds no list and takes the numbered names below, except that code 46 takes
  // the first five names of its shape.
  if (parametree) {
    switch (c) {
      case 10: noms = {m(1123), m(1121)}; break;
      case 11: noms = {m(1109), m(215), m(1122), m(1121)}; break;
      case 12: noms = {m(215), m(1109), m(1122), m(1121)}; break;
      case 13: noms = {m(1130) + " [A]", m(1130) + " [B]", m(1131) + " [A]", m(1131) + " [B]"}; break;
      case 14: noms = {m(1109), m(1123), m(1122), m(1121)}; break;
      default: break;
    }
  } else if (c == 46) {
    const Noms_dimensions forme = Noms_dimensions_forme(46);
    noms.assign(forme.begin(), forme.begin() + 5);
  }
  // Fallback for a code without a list: with n = 3 the dimensions are called by message 121
  // followed by [ 1 ], [ 2 ] and [ 3 ].
  if (noms.empty()) {
    for (std::int32_t k = 1; k <= n; ++k) noms.push_back(Message_numero(121) + " [ " + std::to_string(k) + " ]");
  }
  // Noms has 12 slots, and the numbered fallback may build more names than that when n is large.
  const std::size_t compte = std::min<std::size_t>(noms.size(), 12);
  for (std::size_t k = 0; k < compte; ++k) Noms[k] = Couper(noms[k], 80);
  return static_cast<std::int32_t>(compte);
}

// Writes one block per section number in use. The prefixes set here serve Ecrire_section_variable,
// which must not be called before them.
void TEditions_ossatures::Ecrire_sections() {
  const TOssature& o = Modele();
  if (o.Nombre_de_sections() == 0) return;
  Ecrire_titre(Message(1111));
  Ligne(Message(o.Sans_cisaillement ? 1627 : 1626));
  Ligne();
  Prefixe_A = Couper(Message(91), 30);
  Prefixe_B = Couper(Message(92), 30);
  // longue refers to one of the two members, not to a copy, so the padding must be taken from it
  // before the blanks are appended below; afterwards its last character would be a blank.
  const std::string& longue = Prefixe_A.size() > Prefixe_B.size() ? Prefixe_A : Prefixe_B;
  // The prefix of the continuation lines is as long as the longer of the two and keeps only its
  // last character: 10 characters give 9 blanks and that character. The empty case is set apart
  // because size() - 1 would wrap round to a huge count.
  Prefixe_P = longue.empty() ? std::string() : std::string(longue.size() - 1, ' ') + longue.back();
  Prefixe_A += ' ';
  Prefixe_B += ' ';
  Prefixe_P += ' ';
  // Section numbers start at 1 and may have gaps, so the whole range is scanned and the numbers
  // for which Section_utilisee is false are skipped.
  for (std::int32_t s = 1; s <= TSections_poutres::nombre_sections; ++s) {
    if (!Poutres->Section_utilisee(s)) continue;
    const TSection_poutre& section = *o.Sections->Section(s);
    Ligne(Message(1071) + I(s, 3) + " :");
    Ligne();
    if (section.Type_section == TSection_poutre::parametree) {
      Ecrire_section_parametree(s);
    } else if (section.Type_section == TSection_poutre::variable) {
      Ecrire_section_variable(s);
    } else {
      // Neither parametric nor variable: the section is known by its name, with its designation
      // when there is one, and its properties are read at x = 0 only.
      Ligne("  " + section.Nom + (section.Designation.empty() ? std::string() : " - " + section.Designation));
      Ecrire_proprietes_section(s, std::string(), 0);
    }
    Ligne("  " + Avec_blanc(Message(1117)) + "ky = " + F(3, 2, section.Propriete(TSection_poutre::KYY)) +
          "  kz = " + F(4, 2, section.Propriete(TSection_poutre::KZZ)));
    Ligne();
  }
}

// x is the relative position along the beam, 0 at the origin and 1 at the end. With a subtitle the
// values are indented by four blanks under it, without one by two.
void TEditions_ossatures::Ecrire_proprietes_section(std::int32_t s, const std::string& sous_titre, double x) {
  const TSection_poutre& section = *Modele().Sections->Section(s);
  double A = 0, J = 0, IY = 0, IZ = 0;
  section.Caracteristiques_en(x, A, J, IY, IZ);
  // Above 1 cm2 (1e-4 m2) the values take three decimals; at or below it they take the exponent
  // form, where fixed decimals would lose the digits. The area decides for the inertias too: A =
  // 5e-5 puts all of them in exponent form.
  const std::int32_t d = A > 1e-4 ? 3 : -1;
  std::string retrait = "  ";
  if (!sous_titre.empty()) {
    Ligne("  " + Couper(sous_titre, 30) + " :");
    retrait = "    ";
  }
  // The stored values are in metres, hence 1e4 for an area, 1e8 for an inertia and 1e12 for the
  // cm6 value: 0.01 m2 prints as 100 cm2.
  Ligne(retrait + Message(1075) + " = " + C(12, d, A * 1e4) + " cm2");
  Ligne(retrait + Avec_blanc(Message(1116)) + "IY = " + C(14, d, IY * 1e8) + " cm4  -  IZ = " + C(14, d, IZ * 1e8) +
        " cm4");
  Ligne(retrait + Avec_blanc(Message(1453)) + C(14, d, J * 1e8) + " cm4");
  if (section.Symetrie_propriete(TSection_poutre::IWW)) {
    // The label may carry its own sign, as the section window shows it.
    std::string iw = Message(1451);
    while (!iw.empty() && (iw.back() == ' ' || iw.back() == '=')) iw.pop_back();
    Ligne(retrait + iw + " = " + C(14, d, section.Propriete_en(TSection_poutre::IWW, x) * 1e12) + " cm6");
  }
}

// The dimensions at the origin and the properties at x = 0 describe the whole section, so only
// these are written.
void TEditions_ossatures::Ecrire_section_parametree(std::int32_t s) {
  const TSection_poutre& section = *Modele().Sections->Section(s);
  const std::int32_t n = section.Nombre_de_dimensions;
  Remplir_noms_dimensions(section.Logo, n, false);
  Ligne("  " + Message(1112) + " [ " + Entier_en_texte(section.Logo, -1) + " ]");
  const std::string forme = Nom_forme(section.Logo);
  if (!forme.empty()) Ligne("  " + forme);
  Dimensions_forme d{};
  section.Dimensions_debut(d);
  // At most 10 dimensions are printed, which keeps k - 1 inside the 12 names. The values go from
  // metres to millimetres: 0.25 prints as 250.
  for (std::int32_t k = 1; k <= std::min<std::int32_t>(n, 10); ++k)
    Ligne("  " + Noms[k - 1] + " = " + C(5, 2, d[static_cast<std::size_t>(k - 1)] * 1000) + " mm");
  Ecrire_proprietes_section(s, std::string(), 0);
}

// Writes the dimensions at both ends, then the properties at five positions, because they change
// along the beam.
void TEditions_ossatures::Ecrire_section_variable(std::int32_t s) {
  const TSection_poutre& section = *Modele().Sections->Section(s);
  const std::int32_t n = std::min<std::int32_t>(section.Nombre_de_dimensions, 10);
  Remplir_noms_dimensions(section.Logo, n, true);
  Ligne("  " + Message(1113) + " [ " + Entier_en_texte(section.Logo, -1) + " ]");
  const std::string forme = Nom_forme(section.Logo);
  if (!forme.empty()) Ligne("  " + forme);
  Dimensions_forme debut{}, fin{};
  section.Dimensions_debut(debut);
  section.Dimensions_fin(fin);
  for (const bool origine : {true, false}) {
    const Dimensions_forme& d = origine ? debut : fin;
    for (std::int32_t k = 1; k <= n; ++k) {
      // Only the first dimension of each end names that end; the others take the blank prefix, so
      // the two groups read as blocks.
      const std::string& prefixe = k > 1 ? Prefixe_P : origine ? Prefixe_A : Prefixe_B;
      Ligne("  " + prefixe + Noms[k - 1] + " = " + C(5, 2, d[static_cast<std::size_t>(k - 1)] * 1000) + " mm");
    }
  }
  // The two ends and the middle come first, then the thirds. The titles show 0.33 and 0.66, but
  // the properties are computed at exactly 1/3 and 2/3.
  Ecrire_proprietes_section(s, Message(77), 0);
  Ecrire_proprietes_section(s, Message(1120), 0.5);
  Ecrire_proprietes_section(s, Message(78), 1);
  Ecrire_proprietes_section(s, Substituer(Message(1119), "0.33"), 1.0 / 3);
  Ecrire_proprietes_section(s, Substituer(Message(1119), "0.66"), 2.0 / 3);
}

// ---------------------------------------------------------------- load cases

void TEditions_ossatures::Lettres_axes(const TCharge& charge, std::string& a, std::string& b, std::string& c,
                                       std::string& suffixe) {
  // Lower-case letters stand for the global axes and capitals for the beam's own, which the suffix
  // also spells out. The components themselves are not transformed: the letters tell how to read
  // them.
  if (charge.En_repere_global()) {
    a = "x", b = "y", c = "z";
    suffixe.clear();
  } else {
    a = "X", b = "Y", c = "Z";
    suffixe = Couper(" (" + Message(80) + ")", 30);
  }
}

// Loads case k into Cas_courant and writes it group by group; a case that does not load leaves no
// trace in the report, not even a title.
void TEditions_ossatures::Ecrire_cas_de_charges(std::int32_t k) {
  TCas_de_charges& cas = *Cas_courant;
  if (!cas.Charger(k)) return;
  Ecrire_titre(Message(879) + " " + Entier_en_texte(k, 2));
  if (cas.Nombre_de_type(charge_poids) > 0) {
    Ligne(Message(880) + (Parametres_calcul ? Parametres_calcul->Texte_pesanteur() : std::string()));
    Ligne();
  }
  const std::int32_t type = Type_probleme;
  const bool plan = type == TOssature::portique_plan, espace = type == TOssature::portique_spatial,
             plancher = type == TOssature::plancher;
  // Width of the target numbers: the digits of the load count plus one blank, so 25 loads give 3
  // columns.
  const std::int32_t W = static_cast<std::int32_t>(std::to_string(cas.nombre).size()) + 1;
  const std::string poutre = Message(777);
  // Brings the second line of a varying load under the first one: the beam word, its number in W
  // columns and the three characters of " : ".
  const std::string retrait(poutre.size() + static_cast<std::size_t>(W) + 3, ' ');
  auto v = [](std::int32_t w, std::int32_t d, double x) { return Couper(C(w, d, x), 20); };
  const std::string temperature = Unites ? Unites->Nom_temperature() : std::string();

  // The origin (o) or end (e) values of a varying load, after its "p" or
  // "m"; seul_c: the kind that shows the third component alone.
  auto suite = [&](const TCharge& q, char lettre, const char* fin, const std::string(&s)[3], bool seul_c) {
    std::string a, b, c, suffixe;
    Lettres_axes(q, a, b, c, suffixe);
    // A single component is shown where the other two do not apply; the caller has already written
    // the "p" or "m" before it.
    if (seul_c) return c + fin + s[2];
    const std::string l(1, lettre);
    // The first letter is the caller's, so the text starts at the axis: for a plane frame in
    // global axes, lettre 'p' and fin "o = " it gives "xo = ..  pyo = ..", which the caller's "p"
    // completes to "pxo".
    std::string t = a + fin + s[0] + "  " + l + b + fin + s[1];
    if (espace) t += "  " + l + c + fin + s[2];
    return t + "   " + suffixe;
  };

  // One heading of the report and the one or two load kinds listed under it; 0 fills the second
  // place when there is only one.
  struct Groupe {
    std::int32_t genres[2];
    std::int32_t message;
    std::string unites;
  };
  // The order of the table is the order in the report. A new kind needs both an entry here and a
  // case in the switch below. Self-weight and temperatures are written apart.
  const Groupe groupes[7] = {
      {{charge_force_noeud, charge_couple_noeud}, 881, nom_force + " , " + nom_moment},
      {{charge_force_travee, charge_couple_travee}, 882, nom_longueur + " , " + nom_force + " , " + nom_moment},
      {{charge_uniforme, 0}, 883, nom_force_lineique},
      {{charge_verticale, 0}, 884, nom_force_lineique},
      {{charge_lineaire, 0}, 886, nom_force_lineique},
      {{charge_partielle, 0}, 887, nom_longueur + " ,  " + nom_force_lineique},
      {{charge_couple_reparti, 0}, 911, nom_longueur + " ,  " + nom_force},
  };
  for (const Groupe& g : groupes) {
    std::int32_t compte = 0;
    // The filler 0 is not a kind to count, so it adds nothing.
    for (const std::int32_t genre : g.genres) compte += genre ? cas.Nombre_de_type(genre) : 0;
    if (compte == 0) continue;
    Ligne(std::to_string(compte) + Message(g.message) + " [ " + g.unites + " ]");
    Ligne();
    for (std::int32_t i = 1; i <= cas.nombre; ++i) {
      const TCharge& q = *cas.Charge(i);
      // Loads keep their stored order inside a group, so node forces and node moments may
      // alternate under their common heading.
      if (q.genre != g.genres[0] && q.genre != g.genres[1]) continue;
      std::string a, b, c, suffixe;
      Lettres_axes(q, a, b, c, suffixe);
      std::string s[3], e[3];
      switch (q.genre) {
        case charge_force_noeud:
        case charge_couple_noeud: {
          const double f = q.genre == charge_force_noeud ? facteur_force : facteur_moment;
          for (int j = 0; j < 3; ++j) s[j] = v(11, 2, q.d[j] * f);
          std::string t;
          if (q.genre == charge_force_noeud) {
            // The problem type decides which components exist: a plane frame shows Fx, Fy and Mz,
            // a floor Fz, Mx and My, a spatial frame all six.
            if (!plancher) t += "Fx = " + s[0] + "  Fy = " + s[1] + "  ";
            if (!plan) t += "Fz = " + s[2];
          } else {
            if (!plan) t += "Mx = " + s[0] + "  My = " + s[1] + "  ";
            if (!plancher) t += "Mz = " + s[2];
          }
          Ligne(Message(761) + I(q.cible, W) + " : " + Couper(t, 80));
          break;
        }
        case charge_force_travee:
        case charge_couple_travee: {
          const double f = q.genre == charge_force_travee ? facteur_force : facteur_moment;
          for (int j = 0; j < 3; ++j) s[j] = v(9, 1, q.d[j] * f);
          // For a load within the span d[0] to d[2] hold the components and d[6] the distance
          // along the beam.
          std::string t = poutre + I(q.cible, W) + " : L = " + v(6, 2, q.d[6] * facteur_longueur) + " , ";
          if (q.genre == charge_force_travee) {
            if (!plancher) t += "F" + a + " = " + s[0] + "  F" + b + " = " + s[1] + "  ";
            if (!plan) t += "F" + c + " = " + s[2];
          } else if (plan) {
            t += "Mz = " + s[2];
          } else if (espace) {
            t += "M" + a + " = " + s[0] + "  M" + b + " = " + s[1] + "  M" + c + " = " + s[2];
          } else {
            // A floor beam has two moments, and which ones depends on the axes: x and y in global
            // axes, but X and Z in the beam's own, so the second value comes from s[1] or s[2].
            t += "M" + a + " = " + s[0] + "  M" + (q.En_repere_global() ? "y = " + s[1] : "Z = " + s[2]);
          }
          Ligne(t + suffixe);
          break;
        }
        case charge_uniforme: {
          for (int j = 0; j < 3; ++j) s[j] = v(9, 1, q.d[j] * facteur_force_lineique);
          std::string t = poutre + I(q.cible, W) + " : ";
          if (!plancher) t += "p" + a + " = " + s[0] + "  p" + b + " = " + s[1] + "  ";
          if (!plan) t += "p" + c + " = " + s[2];
          Ligne(t + " " + suffixe);
          break;
        }
        case charge_verticale:
          // A vertical load has a single value, d[0], along the vertical axis of the problem: y
          // for a plane frame, z otherwise.
          Ligne(poutre + I(q.cible, W) + " : p" + (plan ? "y = " : "z = ") + v(8, 1, q.d[0] * facteur_force_lineique) +
                " " + Message(885));
          break;
        case charge_lineaire:
        case charge_partielle:
        case charge_couple_reparti: {
          const bool couple = q.genre == charge_couple_reparti;
          // A moment per unit length has the dimension of a force, hence the force factor here and
          // the force unit in the group heading.
          const double f = couple ? facteur_force : facteur_force_lineique;
          for (int j = 0; j < 3; ++j) {
            s[j] = v(9, 1, q.d[j] * f);
            e[j] = v(9, 1, q.d[3 + j] * f);
          }
          const char lettre = couple ? 'm' : 'p';
          // Moments in a plane frame and loads on a floor keep only their third component.
          const bool seul_c = couple ? plan : plancher;
          // A linear load covers the whole beam and needs no distances; the two other kinds give
          // their start in d[6] and their end in d[7].
          if (q.genre == charge_lineaire) {
            Ligne(poutre + I(q.cible, W) + " : p" + suite(q, lettre, "o = ", s, seul_c));
            Ligne(retrait + "p" + suite(q, lettre, "e = ", e, seul_c));
          } else {
            const std::string l = couple ? " , m" : " , p";
            Ligne(poutre + I(q.cible, W) + " : Lo = " + v(8, 2, q.d[6] * facteur_longueur) + l +
                  suite(q, lettre, "o = ", s, seul_c));
            Ligne(retrait + "Le = " + v(8, 2, q.d[7] * facteur_longueur) + l + suite(q, lettre, "e = ", e, seul_c));
          }
          break;
        }
        default: break;
      }
    }
    Ligne();
  }
  const std::int32_t temperatures =
      cas.Nombre_de_type(charge_temperature) + cas.Nombre_de_type(charge_temperature_poutre);
  // This leaves the method, so anything to be written for every load case must come before it.
  if (temperatures == 0) return;
  Ligne(Message(872) + " ( " + std::to_string(temperatures) + " )");
  Ligne();
  // Beam temperatures come first, each with its beam number, then those of the other kind, which
  // name no beam.
  for (const std::int32_t genre : {charge_temperature_poutre, charge_temperature}) {
    for (std::int32_t i = 1; i <= cas.nombre; ++i) {
      const TCharge& q = *cas.Charge(i);
      if (q.genre != genre) continue;
      const std::string cible = genre == charge_temperature ? Message(782) : poutre + I(q.cible, W);
      Ligne(cible + "  DT = " + v(12, 2, q.d[0]) + " " + temperature);
    }
  }
}
