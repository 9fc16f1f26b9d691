// The shape chooser and the forms of the beam sections.

#include "frame/modelling/sections_parametrees.h"

#include "model/ossature/ossature.h"
#include "model/sections/profiles_standard.h"
#include "model/ossature/sections_poutres.h"
#include "shell/fenetre_principale.h"

#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogue_standard.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

#include <cmath>
#include <numbers>

namespace {

// The table as given: buttons 51-58, 59-70, 71-82, 83-88, 89-98.
constexpr std::int8_t table_boutons[48] = {1,  2,  3,  4,  5,  6,  7,   46,  8,   9,   10,  11,  12,  13,  14,  17,
                                           18, 15, 16, 19, 34, 21, 22,  23,  26,  35,  32,  33,  36,  37,  38,  39,
                                           40, 41, 42, 43, 44, 45, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110};

std::int16_t Court(std::int32_t v) { return static_cast<std::int16_t>(v); }

// Both layouts number their buttons from premier_bouton, so one handler, one drawing method and
// one code table serve the full form (4 rows of 12) and the short one (2 rows of 5).
TBoite_de_dialogue* Modele_formes(bool complet) {
  const std::int32_t largeur = complet ? 518 : 228, hauteur = complet ? 218 : 125;
  auto* b = new TBoite_de_dialogue(Message_numero(complet ? 1112 : 1113), 20, 20, Court(largeur), Court(hauteur));
  TElement_dialogue e;
  const std::int32_t n = complet ? 48 : 10, par_ligne = complet ? 12 : 5, x0 = complet ? 7 : 9;
  for (std::int32_t i = 0; i < n; ++i) {
    b->Element_dessine(e);
    // The identifier is 51 plus the index into table_boutons, so buttons and table must keep the
    // same order. In the full form i = 13 gives identifier 64 at x = 7 + 42 = 49, y = 9 + 42 = 51.
    e.identificateur = static_cast<std::uint16_t>(TSection_parametree::premier_bouton + i);
    e.x = Court(x0 + 42 * (i % par_ligne));
    e.y = Court(9 + 42 * (i / par_ligne));
    e.largeur = 40;
    e.hauteur = 40;
    b->Ajouter(e);
  }
  b->Element_groupe(e, std::string());
  e.identificateur = 101;
  e.x = 3;
  e.y = 2;
  e.largeur = Court(complet ? largeur - 7 : largeur - 8);
  e.hauteur = Court(complet ? 176 : 94);
  b->Ajouter(e);
  const std::int32_t y = complet ? 190 : 104, l = complet ? 50 : 40;
  const std::int32_t xs[3] = {complet ? largeur / 2 - 70 : 20, complet ? largeur / 2 + 20 : 70,
                              complet ? largeur - 70 : 183};
  const std::string textes[3] = {"OK", Message_numero(129), Message_numero(131)};
  // Identifiers 1, 2 and 3 run from left to right; Traiter_message answers 3 with the help and
  // leaves 1 and 2 to the base class.
  for (std::int32_t k = 0; k < 3; ++k) {
    if (k == 0) b->Element_bouton_defaut(e);
    else b->Element_bouton(e);
    e.texte = textes[k];
    e.identificateur = static_cast<std::uint16_t>(k + 1);
    e.x = Court(xs[k]);
    e.y = Court(y);
    e.largeur = Court(l);
    e.hauteur = 14;
    b->Ajouter(e);
  }
  return b;
}

// Falls back on a stock pen, which needs no deletion, when the shared table or its slot is empty.
// The index is not checked: callers pass 1, 12, 14 or 15.
HPEN Plume_outil(std::int32_t i) {
  if (Outils_graphiques && Outils_graphiques->plumes[i]) return Outils_graphiques->plumes[i];
  return static_cast<HPEN>(GetStockObject(BLACK_PEN));
}

HBRUSH Pinceau_outil(std::int32_t i) {
  if (Outils_graphiques && Outils_graphiques->pinceaux[i]) return Outils_graphiques->pinceaux[i];
  return static_cast<HBRUSH>(GetStockObject(i == 1 ? WHITE_BRUSH : GRAY_BRUSH));
}

std::string Mm(double v, std::int32_t decimales = 1) { return Supprimer_blancs(Format_reel(12, decimales, v)); }

std::string Titre_section(std::int32_t numero, const std::string& suite) {
  return Message_numero(1071) + " " + Entier_en_texte_court(numero) + " : " + suite;
}

// Also false without a current frame, so Repere_naturel then leaves the section alone.
bool Espace() { return Ossature_courante && Ossature_courante->Type_de_probleme == TOssature::portique_spatial; }

// A shape without symmetry about its first axis gets its natural frame in a
// space frame.
void Repere_naturel(TSection_poutre& s, double alpha) {
  if (!Espace() || !s.Forme_dissymetrique()) return;
  const std::int32_t c = s.Code_forme();
  // These codes take the caller's angle, while 10 and 105 take 45 degrees whatever alpha is. Other
  // codes keep the angle they had.
  if (c == 13 || c == 14 || c == 106) s.Angle_repere_naturel = alpha;
  else if (c == 10 || c == 105) s.Angle_repere_naturel = std::numbers::pi / 4;
}

}  // namespace

// The bounds test protects the 48-entry table. Codes do not run in step with the buttons: 57 gives
// 7, 58 gives 46 and 59 gives 8.
std::int32_t Code_bouton_forme(std::int32_t bouton) {
  if (bouton < TSection_parametree::premier_bouton || bouton > TSection_parametree::dernier_bouton) return 0;
  return table_boutons[bouton - TSection_parametree::premier_bouton];
}

// The outlines are loaded before the dialogue is shown, because Dessiner_bouton asks Formes for
// them at each paint.
TSection_parametree::TSection_parametree(TWindowsObject* parent_, bool complet)
    : TDialogue_indirect(parent_, Modele_formes(complet)),
      Parent(parent_),
      Formes(std::make_unique<TFormes_section_profils>()) {
  Formes->Charger();
}

// Defined here because the unique_ptr needs the complete TFormes_section_profils to delete it, and
// the header only declares that class.
TSection_parametree::~TSection_parametree() = default;

void TSection_parametree::Traiter_message(TMessage_fenetre& m) {
  if (m.Message == WM_COMMAND) {
    const std::int32_t id = LOWORD(m.WParam);
    if (id == 3) {
      Appeler_aide(this, Fichier_aide_programme(), HELP_CONTEXT, 130);
      return;
    }
    if (id >= premier_bouton && id <= dernier_bouton) {
      // Code 0 is a click (BN_CLICKED); other notifications from the shape buttons are dropped.
      if (HIWORD(m.WParam) == 0) {
        Bouton_choisi = static_cast<std::uint16_t>(id);
        // Bouton_choisi must change before these redraws, because Dessiner_bouton compares against
        // it: the old button is then painted plain and the new one highlighted.
        Redessiner_element(Bouton_precedent);
        Redessiner_element(Bouton_choisi);
        Bouton_precedent = Bouton_choisi;
      }
      return;
    }
  }
  TDialogue_indirect::Traiter_message(m);
}

// Paints the background, then the shape's outlines over it. The pen and brush found in the dc are
// put back at the end, so that it does not keep the shared tools selected.
void TSection_parametree::Dessiner_bouton(HDC dc, std::int32_t id, std::int32_t gauche, std::int32_t haut,
                                          std::int32_t droite, std::int32_t bas) {
  HGDIOBJ ancienne_plume = SelectObject(dc, Plume_outil(1));
  HGDIOBJ ancien_pinceau = SelectObject(dc, Pinceau_outil(1));
  if (id >= premier_bouton && id <= dernier_bouton) {
    const bool choisi = id == Bouton_choisi;
    const std::int32_t fond = choisi ? 15 : 1, forme = choisi ? 12 : 14;
    SelectObject(dc, Plume_outil(fond));
    SelectObject(dc, Pinceau_outil(fond));
    Rectangle(dc, gauche, haut, droite, bas);
    SelectObject(dc, Plume_outil(forme));
    // Outlines are numbered from 1, so slot 0 stays unused and the loop stops at 5, the last valid
    // index. With no outline, only the background is drawn.
    std::int32_t nombre = 0, premiers[6], derniers[6];
    Formes->Etendue(Code_bouton_forme(id), nombre, premiers, derniers);
    const double cx = (gauche + droite) / 2.0, cy = (haut + bas) / 2.0;
    for (std::int32_t k = 1; k <= nombre && k <= 5; ++k) {
      // The first outline takes the shape colour and later ones the background colour, so they
      // look like holes; the outer contour has to come first.
      SelectObject(dc, Pinceau_outil(k == 1 ? forme : fond));
      // The scale follows cx: with gauche = 0 and droite = 80, cx is 40 and the scale 0.64.
      const std::vector<POINT> p = Formes->Dessiner(premiers[k], derniers[k], cx, cy, 0.016 * cx, 0);
      // Winding mode also fills areas that an outline goes round twice, which alternate mode would
      // leave empty.
      if (GetPolyFillMode(dc) == ALTERNATE) SetPolyFillMode(dc, WINDING);
      if (!p.empty()) Polygon(dc, p.data(), static_cast<int>(p.size()));
    }
  }
  SelectObject(dc, ancienne_plume);
  SelectObject(dc, ancien_pinceau);
}

// ---------------------------------------------------------------- labels

std::vector<std::string> Libelles_dimensions(std::int32_t code, std::int32_t n) {
  auto m = [](std::int32_t k) { return Message_numero(k); };
  auto axe = [](std::int32_t k, const char* a) { return Message_formate(k, a); };
  const std::string blancs(5, ' ');
  std::vector<std::string> l;
  // Each list must follow the order of the shape's dimensions, since the forms pair label k with
  // dimension k. A label that starts with blancs continues the one before it.
  switch (code) {
    case 1: l = {m(1081)}; break;
    case 2: l = {m(1088), m(1089)}; break;
    case 3: l = {m(1083)}; break;
    case 4: l = {m(1083), m(1089)}; break;
    case 5: l = {axe(1085, "Y"), axe(1085, "Z")}; break;
    case 6: l = {axe(1085, "Y"), axe(1085, "Z"), axe(1091, "Y"), axe(1091, "Z")}; break;
    case 7: l = {axe(1085, "Y"), axe(1085, "Z"), m(1089)}; break;
    case 8: l = {m(1108), m(1123), m(1122), m(1121)}; break;
    case 9: l = {m(1108), m(1127), m(1128), m(1122), m(1125), m(1126)}; break;
    case 10: l = {m(1123), m(1121)}; break;
    case 11: l = {m(1109), m(1130), m(1122), m(1131)}; break;
    case 12: l = {m(215), m(1109), m(1089) + " - " + m(8918), blancs + " - " + m(8919)}; break;
    case 13:
      l = {m(215) + " - " + m(8920), blancs + "- " + m(8921), m(1089) + " - " + m(8920), blancs + " - " + m(8921)};
      break;
    case 14: l = {m(1109), m(8922), m(1089) + " - " + m(8918), blancs + " - " + m(8919)}; break;
    case 15: l = {m(8923)}; break;
    case 16: l = {m(8923), m(1089)}; break;
    case 32: l = {"R", "e", m(216) + " [ deg ]"}; break;
    case 33: l = {"D", "J", "A", "R"}; break;
    default: break;
  }
  // Dimensions without a label of their own get a numbered one: code 46 has no case above, so its
  // fields read [ 1 ], [ 2 ] and so on. The resize then cuts longer lists to n and counts a
  // negative n as 0.
  for (std::int32_t k = static_cast<std::int32_t>(l.size()) + 1; k <= n; ++k)
    l.push_back(m(121) + " [ " + Entier_en_texte_court(k) + " ]");
  l.resize(static_cast<std::size_t>(std::max(n, 0)));
  return l;
}

std::string Designation_forme(std::int32_t code, const std::vector<double>& mm) {
  auto d = [&](std::size_t i, std::int32_t decimales = 1) {
    return i < mm.size() ? Mm(mm[i], decimales) : std::string("0");
  };
  std::string t;
  // A text may name only the leading dimensions: code 8 has four labels in Libelles_dimensions but
  // gives just H and L here. A code without a case yields the unit alone.
  switch (code) {
    case 1: t = "D = " + d(0); break;
    case 2: t = "D = " + d(0) + " e = " + d(1); break;
    case 3:
    case 15: t = "c = " + d(0); break;
    case 4:
    case 16:
    case 18:
    case 21: t = "c = " + d(0) + " e = " + d(1); break;
    case 5: t = "LY = " + d(0) + " LZ = " + d(1); break;
    case 6: t = "LY = " + d(0) + " LZ = " + d(1) + " eY = " + d(2) + " eZ = " + d(3); break;
    case 7: t = "LY = " + d(0) + " LZ = " + d(1) + " e = " + d(2); break;
    case 8: t = "H = " + d(0) + " L = " + d(1); break;
    case 9: t = "H = " + d(0) + " Ls = " + d(1) + " Li = " + d(2); break;
    case 10: t = d(0) + " ep = " + d(1, 2); break;
    case 11:
    case 12:
    case 13:
    case 14: t = d(0) + " x " + d(1); break;
    default: break;
  }
  return t + " mm";
}

// ---------------------------------------------------------------- forms

bool Saisir_section_parametree(TWindowsObject* parent, std::int32_t numero, TSection_poutre& s) {
  const std::int32_t code = s.Code_forme();
  const std::int32_t n = Nombre_dimensions_forme(code);
  // A shape without dimensions has nothing to ask, so no form opens.
  if (n == 0) return false;
  Dimensions_forme d{};
  s.Dimensions_debut(d);
  Dimensions_en_millimetres(code, d);
  TDialogue_standard f(parent, Titre_section(numero, Nom_forme(code) + " [ " + Message_numero(211) + " mm ]"));
  const std::vector<std::string> libelles = Libelles_dimensions(code, n);
  for (std::int32_t k = 0; k < n; ++k) {
    const double v = d[static_cast<std::size_t>(k)];
    // The third dimension of code 32 is an angle in degrees with its own range. The other fields
    // have 1e-10 as lower bound, and a start value below it is shown as 0.
    if (code == 32 && k == 2) f.Ajouter_reel(libelles[2], v, 10, 2, 0.5, 359.5);
    else f.Ajouter_reel(libelles[static_cast<std::size_t>(k)], v < 1e-10 ? 0 : v, 10, 3, 1e-10, 2e6);
  }
  if (!f.Executer()) return false;
  s.Nom = Couper(Nom_forme(code), TSection_poutre::longueur_nom);
  std::vector<double> mm;
  Dimensions_forme nouvelles{};
  // Form fields count from 1, the array from 0. The typed millimetres stay in mm for the
  // designation, because Dimensions_en_metres converts nouvelles in place.
  for (std::int32_t k = 0; k < n; ++k) {
    mm.push_back(f.Lire_reel(k + 1));
    nouvelles[static_cast<std::size_t>(k)] = mm.back();
  }
  Dimensions_en_metres(code, nouvelles);
  if (!Dimensions_valides(code, nouvelles)) {
    Message_erreur(Message_numero(274));
    return false;
  }
  s.Designation = Couper(Designation_forme(code, mm), TSection_poutre::longueur_nom);
  // The geometry is built from the new dimensions, and ALPHA is read only afterwards, so that the
  // natural frame gets an angle belonging to this shape.
  s.Definir_dimensions(nouvelles);
  s.Construire_geometrie();
  Repere_naturel(s, s.Propriete(TSection_poutre::ALPHA));
  if (!s.Geometrie || s.Geometrie->Nombre_lignes() == 0) {
    Message_erreur(Message_numero(276));
    return false;
  }
  // The test above ensures there is a geometry to dereference. A false result reaches the caller
  // just as a cancelled form does.
  return Proprietes_analytiques_forme(*s.Geometrie);
}

bool Saisir_section_variable(TWindowsObject* parent, std::int32_t numero, TSection_poutre& s) {
  const std::int32_t code = s.Code_forme();
  const std::int32_t n = Nombre_dimensions_forme(code);
  if (n == 0) return false;
  Dimensions_forme debut{}, fin{};
  s.Dimensions_debut(debut);
  s.Dimensions_fin(fin);
  // The section holds metres and the form shows millimetres: 0.25 becomes 250 here and is
  // multiplied by 0.001 when read back.
  for (std::int32_t k = 0; k < 10; ++k) {
    debut[static_cast<std::size_t>(k)] *= 1000;
    fin[static_cast<std::size_t>(k)] *= 1000;
  }
  TDialogue_standard f(parent, Titre_section(numero, Nom_forme(code) + " [ " + Message_numero(211) + " mm ]"));
  f.Ajouter_groupe(Message_numero(77) + Separateur + Message_numero(78), 2, 12, n);
  const Noms_dimensions noms = Noms_dimensions_forme(code);
  for (std::int32_t k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    f.Ajouter_reels(noms[i] + Separateur + Mm(debut[i], 2) + Separateur + Mm(fin[i], 2), 1e-10, 2e6);
  }
  if (!f.Executer()) return false;
  Dimensions_forme a{}, b{};
  for (std::int32_t k = 0; k < n; ++k) {
    // The group heading counts as field 1, so dimension k is field k + 2; part 1 is the start of
    // the beam and part 2 its end.
    a[static_cast<std::size_t>(k)] = f.Lire_reel_partie(k + 2, 1) * 0.001;
    b[static_cast<std::size_t>(k)] = f.Lire_reel_partie(k + 2, 2) * 0.001;
  }
  s.Nom = "Variable";
  s.Designation = Couper(Nom_forme(code), TSection_poutre::longueur_nom);
  // Both ends are tested before either is stored, so a refused end cannot leave one new and one
  // old.
  if (!Dimensions_valides(code, a) || !Dimensions_valides(code, b)) {
    Message_erreur(Message_numero(274));
    return false;
  }
  s.Definir_dimensions_debut(a);
  s.Definir_dimensions_fin(b);
  s.Construire_geometrie();
  return true;
}

// Asks for the values themselves instead of dimensions. The problem type decides which inertias
// are offered, a space frame being assumed without a current frame; those not offered keep their
// value.
bool Saisir_section_quelconque(TWindowsObject* parent, std::int32_t numero, TSection_poutre& s) {
  using P = TSection_poutre;
  const std::int32_t probleme = Ossature_courante ? Ossature_courante->Type_de_probleme : TOssature::portique_spatial;
  TDialogue_standard f(parent, Titre_section(numero, Message_numero(1114)));
  f.Ajouter_chaine(Message_numero(1072), s.Nom, 26);
  f.Ajouter_chaine(Message_numero(1073), s.Designation, 15);
  // Shown in cm2, stored in m2: 0.00538 appears as 53.80 and is multiplied by 1e-4 on reading.
  f.Ajouter_reel(Message_numero(1075) + " ( cm2 )", s.Propriete(P::AIRE) * 1e4, 8, 2, 1e-10, 2e6);
  std::vector<std::int32_t> inerties;
  // Records each property along with its field, so that the reading loop follows the same order
  // without repeating the conditions.
  auto inertie = [&](const std::string& libelle, std::int32_t p) {
    f.Ajouter_reel(libelle, s.Propriete(p) * 1e8, 13, 6, 1e-10, 2e12);
    inerties.push_back(p);
  };
  if (probleme != TOssature::portique_plan) inertie(Message_numero(1076) + " ( cm4 )", P::TORSION);
  if (probleme == TOssature::portique_spatial) inertie(Message_numero(1077) + "Y ( cm4 )", P::IYY);
  inertie(Message_numero(1077) + "Z ( cm4 )", P::IZZ);
  f.Ajouter_reel(Message_numero(1078) + "Y", s.Propriete(P::KYY), 6, 3, 1e-10, 10);
  f.Ajouter_reel(Message_numero(1078) + "Z", s.Propriete(P::KZZ), 6, 3, 1e-10, 10);
  if (!f.Executer()) return false;
  s.Nom = Couper(f.Lire_chaine(1), P::longueur_nom);
  s.Designation = Couper(f.Lire_chaine(2), P::longueur_nom);
  s.Definir_propriete_constante(P::AIRE, f.Lire_reel(3) * 1e-4);
  // Fields 1 to 3 are name, designation and area. A space frame has inertias in 4 to 6, then KYY
  // and KZZ in 7 and 8; a plane frame has IZZ in 4, then 5 and 6.
  std::int32_t champ = 4;
  for (std::int32_t p : inerties) s.Definir_propriete_constante(p, f.Lire_reel(champ++) * 1e-8);
  s.Definir_propriete_constante(P::KYY, f.Lire_reel(champ++));
  s.Definir_propriete_constante(P::KZZ, f.Lire_reel(champ));
  return true;
}

// A family without dimensions supplies its properties directly; one with dimensions has its
// geometry built from them. A cancelled choice returns before s is touched.
bool Section_de_bibliotheque(TWindowsObject* parent, TSection_poutre& s) {
  using P = TSection_poutre;
  TFamille_profiles famille;
  TSection_profile profil;
  if (!Choisir_profile(parent, 2, famille, profil)) return false;
  s.Nom = Couper(famille.Nom, P::longueur_nom);
  s.Logo = static_cast<std::int8_t>(famille.Forme);
  if (famille.Nombre_dimensions == 0) {
    // The factors turn powers of centimetres into metres: 1e-4 for squares, 1e-8 for fourth
    // powers, 1e-10 for fifth powers. The angle is not scaled.
    s.Definir_propriete_constante(P::AIRE, profil.AIR * 1e-4);
    s.Definir_propriete_constante(P::IYY, profil.IYY * 1e-8);
    s.Definir_propriete_constante(P::IZZ, profil.IZZ * 1e-8);
    s.Definir_propriete_constante(P::ALPHA, profil.alp);
    s.Definir_propriete_constante(P::BTY, profil.bty * 1e-10);
    s.Definir_propriete_constante(P::BTZ, profil.btz * 1e-10);
  } else {
    s.Nombre_de_dimensions = famille.Nombre_dimensions;
    Dimensions_forme d{};
    // Millimetres to metres, so 200 becomes 0.2; copying stops at ten dimensions even if the
    // family announces more.
    for (std::int32_t k = 0; k < famille.Nombre_dimensions && k < 10; ++k)
      d[static_cast<std::size_t>(k)] = profil.Dimensions[k] * 0.001;
    s.Definir_dimensions(d);
    s.Construire_geometrie();
  }
  s.Designation = Couper(profil.Texte_nom(), P::longueur_nom);
  // Set after the branch, for both kinds of family, so that the library's values replace any that
  // building the geometry has set.
  s.Definir_propriete_constante(P::TORSION, profil.TOR * 1e-8);
  s.Definir_propriete_constante(P::IWW, profil.iww * 1e-12);
  s.Definir_propriete_constante(P::YCISAILLEMENT, profil.yci * 1e-2);
  s.Definir_propriete_constante(P::ZCISAILLEMENT, profil.zci * 1e-2);
  s.Definir_propriete_constante(P::KYY, profil.kyy);
  s.Definir_propriete_constante(P::KZZ, profil.kzz);
  s.Definir_propriete_constante(P::BTW, profil.btw * 1e-12);
  s.Definir_propriete_constante(P::WPY, profil.wpy * 1e-6);
  s.Definir_propriete_constante(P::WPZ, profil.wpz * 1e-6);
  Repere_naturel(s, profil.alp);
  return true;
}
