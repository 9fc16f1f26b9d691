// The beam results window: its menu, its values along the beam, its
// diagram, and the values at an abscissa.

#include "frame/app/fenetre_poutre.h"

#include "foundation/dialogue_standard.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "frame/app/fenetre_portique.h"
#include "frame/app/stations_poutre.h"
#include "frame/engine/forces_elementaires.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "shell/fenetre_messages.h"
#include "frame/modelling/commandes_ossature.h"

#include <algorithm>
#include <cmath>

namespace {

// Calls the given TUnites factor, or gives 1 without a unit system, which leaves values in base
// units. Results are divided by a factor for display, and typed lengths are multiplied by it.
double Facteur(double (TUnites::*f)() const) { return Unites ? (Unites->*f)() : 1.0; }
// The default name must be that of the base unit, to agree with the factor of 1 that Facteur gives
// in the same case.
std::string Nom(std::string (TUnites::*n)() const, const char* defaut) {
  return Unites ? (Unites->*n)() : std::string(defaut);
}
std::string Longueur() { return Nom(&TUnites::Nom_longueur, "m"); }

// Title message, axis letter and unit of a quantity.
struct Grandeur {
  // Directions of one quantity share a message, and the letter tells them apart: 955 serves the
  // displacements along x, y and z.
  std::int32_t message;
  // Points to a string literal, so the structure can be copied and kept without care for its
  // lifetime.
  const char* lettre;
};

// The default covers the three stress quantities, which TDessin_poutre::Peindre tells apart with a
// suffix of its own.
Grandeur Description(std::int32_t q) {
  switch (q) {
    case cmd_diagramme_deplacement_x: return {955, "x"};
    case cmd_diagramme_deplacement_y: return {955, "y"};
    case cmd_diagramme_deplacement_z: return {955, "z"};
    case cmd_diagramme_deplacement_total: return {955, ""};
    case cmd_energie_deformation: return {834, ""};
    case cmd_diagramme_effort_normal: return {958, ""};
    case cmd_diagramme_tranchant_y: return {959, "Y"};
    case cmd_diagramme_tranchant_z: return {959, "Z"};
    case cmd_diagramme_moment_torsion: return {956, ""};
    case cmd_diagramme_flechissant_y: return {957, "Y"};
    case cmd_diagramme_flechissant_z: return {957, "Z"};
    default: return {960, ""};
  }
}

// The range tests rely on consecutive command numbers: the displacements from x to total, and the
// moments from torsion to bending Z. What no test catches is a stress.
std::string Unite(std::int32_t q) {
  if (q >= cmd_diagramme_deplacement_x && q <= cmd_diagramme_deplacement_total) return Longueur();
  if (q == cmd_diagramme_effort_normal || q == cmd_diagramme_tranchant_y || q == cmd_diagramme_tranchant_z)
    return Nom(&TUnites::Nom_force, "N");
  if (q >= cmd_diagramme_moment_torsion && q <= cmd_diagramme_flechissant_z) return Nom(&TUnites::Nom_moment, "N.m");
  if (q == cmd_energie_deformation) return "J/" + Longueur();
  return Nom(&TUnites::Nom_contrainte, "Pa");
}

// Value text: exponent form below 1, more decimals while below 1000.
std::string Texte_valeur(double v, double plus_grande) {
  // A curve that is zero everywhere has 0 as its largest value and also takes this form.
  if (plus_grande < 1) return Format_reel_compact(12, -1, v);
  // The decimals come from the largest value, not from v, so that min and max are written alike.
  // With 12.5 the loop passes 125 and stops at 1250, giving two decimals; 250 gives one, 5000
  // none, and three is the limit.
  std::int32_t d = 0;
  double m = plus_grande;
  while (d < 3 && m < 1000) {
    ++d;
    m *= 10;
  }
  return Format_reel_compact(12, d, v);
}

}  // namespace

// ---------------------------------------------------------------- values

void TValeurs_poutre::Calculer(std::int32_t q) {
  // Fills x with abscissas in base units and v with values in display units, index by index; w is
  // filled only for the two stress curves. Zero changes nothing. If the results cannot be loaded
  // the vectors stay empty, which Valeur_en and Peindre take as nothing to show.
  if (q == 0) return;
  grandeur = q;
  x.clear();
  v.clear();
  w.clear();
  if (q >= cmd_diagramme_deplacement_x && q <= cmd_diagramme_deplacement_total) {
    // Displacements come from the graph's own points, stored as they are with no factor applied
    // here.
    TGraphe_sur_poutre g(poutre);
    g.Calculer(q);
    // For the total displacement no points are copied, so x and v remain empty.
    if (q == cmd_diagramme_deplacement_total) return;
    // The bound is inclusive: n intervals have n + 1 points.
    for (std::int32_t i = 0; i <= g.n; ++i) {
      x.push_back(g.points[i][0]);
      v.push_back(g.points[i][1]);
    }
    return;
  }
  TResultats_poutre r;
  if (!r.Charger(poutre)) return;
  // In a station, [0] is the abscissa, [1] to [6] are N, TY, TZ, MX, MfY and MfZ, and [7] is the
  // strain energy per unit of length.
  std::vector<Station_poutre> s = r.Stations(70);
  // A moment's extremes between the stations, where the report takes them:
  // the legend's max is the report's, and the curve passes through it.
  if (q == cmd_diagramme_flechissant_y || q == cmd_diagramme_flechissant_z)
    for (const double z : r.element.Zeros_tranchant(q == cmd_diagramme_flechissant_y ? 5 : 6, r.F, *r.charges, s)) {
      // Starts at zero, and only the abscissa and the six efforts are filled in. The energy at [7]
      // stays 0, which does not matter because this branch serves the bending curves, and they
      // read [5] or [6].
      Station_poutre p{};
      p[0] = z;
      double e[6];
      r.Efforts_en(z, e);
      std::copy(e, e + 6, p.begin() + 1);
      // The stations must stay sorted by abscissa, for the curve and for the search in Valeur_en.
      // A point equal to a station goes in after it, leaving an interval of zero length that
      // Valeur_en allows for. The list of zeros is built once, before the first insertion.
      s.insert(std::upper_bound(s.begin(), s.end(), z, [](double a, const Station_poutre& b) { return a < b[0]; }), p);
    }
  // Each factor is the size of a display unit in base units: with a force factor of 1000, 2500
  // becomes 2.5.
  const double ff = Facteur(&TUnites::Facteur_force), fm = Facteur(&TUnites::Facteur_moment);
  const double fc = Facteur(&TUnites::Facteur_contrainte), fl = Facteur(&TUnites::Facteur_longueur);
  if (q == cmd_diagramme_contrainte || q == cmd_diagramme_contrainte_mf) {
    // Two values per station, one for each curve. The flag passed to Contraintes_stations is true
    // for the stress of N and Mf together and false for bending alone.
    std::vector<double> a, b;
    Contraintes_stations(r, s, 1, q == cmd_diagramme_contrainte, a, b);
    for (std::size_t k = 0; k < s.size(); ++k) {
      x.push_back(s[k][0]);
      v.push_back(a[k] / fc);
      w.push_back(b[k] / fc);
    }
    return;
  }
  const double L = r.element.Longueur();
  for (const Station_poutre& p : s) {
    // The command number is also the index: bending Y is four after the normal force, so 1 + 4
    // reads p[5]. The commands must therefore keep the order of the station's efforts. Energy is
    // multiplied by the length factor, being per length: with 0.01, 200 J/m becomes 2 J/cm.
    double y = 0;
    if (q >= cmd_diagramme_effort_normal && q <= cmd_diagramme_tranchant_z)
      y = p[static_cast<std::size_t>(1 + q - cmd_diagramme_effort_normal)] / ff;
    else if (q >= cmd_diagramme_moment_torsion && q <= cmd_diagramme_flechissant_z)
      y = p[static_cast<std::size_t>(1 + q - cmd_diagramme_effort_normal)] / fm;
    else if (q == cmd_energie_deformation) y = p[7] * fl;
    else if (q == cmd_diagramme_contrainte_n) {
      // Stress of the normal force alone, N / A. The area is asked for at each station, at a
      // position relative to the length, so a section may vary along the beam. Without a section A
      // stays 0 and the stress is given as 0 instead of dividing by it.
      double A = 0, J, Iyy, Izz;
      if (r.element.section) r.element.section->Caracteristiques_en(L > 0 ? p[0] / L : 0, A, J, Iyy, Izz);
      y = (A != 0 ? p[1] / A : 0) / fc;
    } else {
      // A quantity not handled here adds no point, so nothing is drawn for it.
      continue;
    }
    x.push_back(p[0]);
    v.push_back(y);
  }
}

// Interpolates the stored curves at an abscissa given in base units. Both results are 0 when it
// returns false, and b stays 0 for a quantity with a single curve.
bool TValeurs_poutre::Valeur_en(double abscisse, double& a, double& b) const {
  a = b = 0;
  if (x.size() < 2) return false;
  const TOssature* o = Ossature_courante;
  const TPoutre* p = o ? o->Poutres->Poutre(poutre) : nullptr;
  const double L = p ? p->Longueur() : x.back();
  // Keeps the point just inside the beam, so both ends can be asked for. The inner max stops the
  // upper bound from falling below the lower one on a tiny length, which std::clamp does not
  // allow.
  const double t = std::clamp(abscisse, 1e-8, std::max(L - 1e-8, 1e-8));
  // The size of x means not found. The loop does not stop at the first match, so the last interval
  // wins: with stations 0, 1 and 2, an abscissa of 1 fits both intervals and takes the second, at
  // its start.
  std::size_t k = x.size();
  for (std::size_t i = 0; i + 1 < x.size(); ++i)
    if (x[i] - 1e-8 <= t && t <= x[i + 1] + 1e-8) k = i;
  if (k == x.size()) return false;
  const double d = x[k + 1] - x[k];
  // Two stations at the same abscissa would divide by zero, so the first one's value is taken.
  // Otherwise the value is linear: from 10 at x = 1 to 20 at x = 2, an abscissa of 1.25 gives
  // 12.5.
  const double s = d > 0 ? (t - x[k]) / d : 0;
  a = v[k] + s * (v[k + 1] - v[k]);
  if (Deux_courbes() && w.size() == x.size()) b = w[k] + s * (w[k + 1] - w[k]);
  return true;
}

// ---------------------------------------------------------------- menu

TMenu_poutre::TMenu_poutre(TWindowsObject* proprietaire_) : TMenu(proprietaire_, 1) {
  HMENU fichier = CreatePopupMenu();
  Ajouter_message(fichier, cmd_imprimer, 416);
  Ajouter_separateur(fichier);
  Ajouter_exportation(fichier);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, cmd_fermer, 336);
  Ajouter_sous_menu(handle, fichier, 409);
  HMENU diagrammes = CreatePopupMenu();
  // Grandeur_initiale falls back on these seven quantities in the same order, so a change here
  // belongs there too.
  for (auto [c, n] : {std::pair{cmd_diagramme_effort_normal, 465},
                      {cmd_diagramme_tranchant_y, 479},
                      {cmd_diagramme_tranchant_z, 480},
                      {cmd_diagramme_moment_torsion, 467},
                      {cmd_diagramme_flechissant_y, 481},
                      {cmd_diagramme_flechissant_z, 482},
                      {cmd_energie_deformation, 471}})
    Ajouter_message(diagrammes, c, n);
  Ajouter_separateur(diagrammes);
  for (auto [c, n] : {std::pair{cmd_diagramme_deplacement_x, 483},
                      {cmd_diagramme_deplacement_y, 484},
                      {cmd_diagramme_deplacement_z, 485}})
    Ajouter_message(diagrammes, c, n);
  Ajouter_separateur(diagrammes);
  for (auto [c, n] : {std::pair{cmd_diagramme_contrainte_n, 486},
                      {cmd_diagramme_contrainte_mf, 487},
                      {cmd_diagramme_contrainte, 488}})
    Ajouter_message(diagrammes, c, n);
  Ajouter_separateur(diagrammes);
  // The last two items choose no curve: each asks for an abscissa, and the answer goes into the
  // drawing for the first and into the message pane for the second.
  Ajouter_message(diagrammes, cmd_valeur_en_un_point, 489);
  Ajouter_separateur(diagrammes);
  Ajouter_message(diagrammes, cmd_efforts_en_un_point, 490);
  Ajouter_sous_menu(handle, diagrammes, 451);
}

// ---------------------------------------------------------------- window

TFenetre_poutre::TFenetre_poutre(TFenetre_portique* proprietaire_, std::int32_t b)
    : TFenetre_secondaire(proprietaire_, "", static_cast<std::int32_t>(170 * Facteur_ecran()),
                          static_cast<std::int32_t>(140 * Facteur_ecran())),
      Numero_poutre(b),
      Poutre(proprietaire_->Ossature->Poutres->Poutre(b)),
      Valeurs(b),
      proprietaire(proprietaire_) {
  style = WS_POPUP | WS_MAXIMIZE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  genre = genre_fenetre_poutre;
  Dessin = new TDessin_poutre(this);
  Centrer();
  auto m = std::make_unique<TMenu_poutre>(this);
  // The handle is read before the move: afterwards m is empty, and the order in which the call's
  // arguments are evaluated could not be relied on.
  const HMENU h = m->handle;
  Attacher_menu(std::move(m), h);
}

TFenetre_poutre::~TFenetre_poutre() {
  // A null owner means the main window is going away, so nothing of it may be touched.
  if (proprietaire == nullptr) return;
  // The owner's pointer is cleared only if it still designates this window, so that another beam
  // window put in its place is not lost.
  if (proprietaire->Fenetre_poutre == this) proprietaire->Fenetre_poutre = nullptr;
  // Brings back the palette that was hidden when its button opened this window, provided the
  // palette has a window to show.
  if (proprietaire->Outils_resultats && proprietaire->Outils_resultats->handle)
    proprietaire->Outils_resultats->Montrer_et_activer();
}

// Gives the commands that have no meaning for the type of problem or the sections. Apres_creation
// greys the menu with it and Grandeur_initiale avoids the same items, so the window does not open
// on a greyed quantity.
std::vector<std::int32_t> TFenetre_poutre::Items_grises(std::int32_t type, bool contours) {
  std::vector<std::int32_t> g;
  if (type == TOssature::plancher)
    g = {cmd_diagramme_deplacement_x, cmd_diagramme_deplacement_y, cmd_diagramme_effort_normal,
         cmd_diagramme_tranchant_z,   cmd_diagramme_flechissant_y, cmd_diagramme_contrainte_n,
         cmd_diagramme_contrainte};
  else if (type == TOssature::portique_plan)
    g = {cmd_diagramme_deplacement_z, cmd_diagramme_tranchant_z, cmd_diagramme_moment_torsion,
         cmd_diagramme_flechissant_y};
  // Bending stresses need the outline of the section; the stress of N alone needs only its area
  // and is left out. The search avoids a second entry, as a floor already has
  // cmd_diagramme_contrainte in its list.
  if (!contours)
    for (std::int32_t c : {cmd_diagramme_contrainte_mf, cmd_diagramme_contrainte})
      if (std::find(g.begin(), g.end(), c) == g.end()) g.push_back(c);
  return g;
}

std::int32_t TFenetre_poutre::Grandeur_initiale(std::int32_t type, bool contours, std::int32_t mode_portique) {
  const std::vector<std::int32_t> grises = Items_grises(type, contours);
  auto offerte = [&](std::int32_t q) { return std::find(grises.begin(), grises.end(), q) == grises.end(); };
  // Candidates in order of preference: first those matching the main window's drawing mode, then
  // the fallback list. In a floor with the normal force on view, that quantity is greyed, is met
  // again and passed over in the fallback, and shear Y is returned.
  std::vector<std::int32_t> voulues;
  switch (mode_portique) {
    case mode_moment_flechissant: voulues = {cmd_diagramme_flechissant_z, cmd_diagramme_flechissant_y}; break;
    case mode_effort_tranchant: voulues = {cmd_diagramme_tranchant_y, cmd_diagramme_tranchant_z}; break;
    case mode_effort_normal: voulues = {cmd_diagramme_effort_normal}; break;
    case mode_moment_torsion: voulues = {cmd_diagramme_moment_torsion}; break;
    case mode_energie_deformation: voulues = {cmd_energie_deformation}; break;
    case mode_contrainte_normale:
    case mode_carte_contrainte:
      voulues = {cmd_diagramme_contrainte, cmd_diagramme_contrainte_mf, cmd_diagramme_contrainte_n};
      break;
    case mode_deformee:
    case mode_animation:
      voulues = {cmd_diagramme_deplacement_y, cmd_diagramme_deplacement_z, cmd_diagramme_deplacement_x};
      break;
    default: break;
  }
  // The menu's order.
  for (std::int32_t q :
       {cmd_diagramme_effort_normal, cmd_diagramme_tranchant_y, cmd_diagramme_tranchant_z, cmd_diagramme_moment_torsion,
        cmd_diagramme_flechissant_y, cmd_diagramme_flechissant_z, cmd_energie_deformation})
    voulues.push_back(q);
  for (std::int32_t q : voulues)
    if (offerte(q)) return q;
  // Not reached in practice: cmd_energie_deformation is in the fallback list and Items_grises does
  // not grey it for any type.
  return cmd_diagramme_effort_normal;
}

bool TFenetre_poutre::Apres_creation() {
  const bool ok = TFenetre_secondaire::Apres_creation();
  const TOssature& o = *proprietaire->Ossature;
  if (auto* m = dynamic_cast<TMenu*>(menu.get()))
    for (std::int32_t c : Items_grises(o.Type_de_probleme, o.Poutres->Sections_avec_contour())) m->Griser(c);
  // The title ends with the beam's two nodes, as in 12 [ 3 - 7 ], or stops at its number when the
  // beam was not found.
  std::string t = Message_numero(473) + " " + std::to_string(Numero_poutre);
  if (Poutre) t += " [ " + std::to_string(Poutre->Noeud_1) + " - " + std::to_string(Poutre->Noeud_2) + " ]";
  Ecrire_titre(Couper(t, 80));
  // The window opens on a diagram, never on an empty area.
  const std::int32_t mode = proprietaire->Dessin ? proprietaire->Dessin->Mode : 0;
  const bool contours = o.Poutres->Sections_avec_contour();
  std::int32_t q = Grandeur_initiale(o.Type_de_probleme, contours, mode);
  // From the deformed shape, the displacement the beam makes most: one it
  // does not move along would be a flat line at 0.
  if (q >= cmd_diagramme_deplacement_x && q <= cmd_diagramme_deplacement_z) {
    const std::vector<std::int32_t> grises = Items_grises(o.Type_de_probleme, contours);
    // Starting from 0 with a strict comparison, the first choice is kept if the beam does not move
    // at all, and an earlier direction wins a tie. Peaks of 0.002 along y and 0.005 along z open
    // the window on z.
    double plus_grand = 0;
    for (std::int32_t d : {cmd_diagramme_deplacement_y, cmd_diagramme_deplacement_z, cmd_diagramme_deplacement_x}) {
      if (std::find(grises.begin(), grises.end(), d) != grises.end()) continue;
      // A separate object does the trial, so the window's own Valeurs is filled only once the
      // choice is made.
      TValeurs_poutre v(Numero_poutre);
      v.Calculer(d);
      for (const double y : v.v)
        if (std::fabs(y) > plus_grand) plus_grand = std::fabs(y), q = d;
    }
  }
  Choisir_grandeur(q);
  return ok;
}

void TFenetre_poutre::Executer_commande(TMessage_fenetre& m) {
  const std::int32_t c = Numero_commande(m);
  if (c == cmd_fermer) {
    Fermer();
    return;
  }
  // The tests must cover the quantities that Calculer knows. Ranges are used where command numbers
  // follow one another, and the energy and two of the stresses are named one by one.
  if ((c >= cmd_diagramme_deplacement_x && c <= cmd_diagramme_deplacement_total) || c == cmd_energie_deformation ||
      (c >= cmd_diagramme_effort_normal && c <= cmd_diagramme_contrainte) || c == cmd_diagramme_contrainte_n ||
      c == cmd_diagramme_contrainte_mf) {
    Choisir_grandeur(c);
    return;
  }
  if (c == cmd_valeur_en_un_point) {
    Valeurs_en_un_point();
    return;
  }
  if (c == cmd_efforts_en_un_point) {
    Efforts_en_un_point();
    return;
  }
  // What is not specific to beams, such as printing, is left to the general window.
  TFenetre_principale::Executer_commande(m);
}

// The single place where the quantity changes: Grandeur and Valeurs must agree, since the painting
// takes its title and unit from one and its points from the other. The text of a designated point
// is dropped because it belongs to the former quantity.
void TFenetre_poutre::Choisir_grandeur(std::int32_t q) {
  if (q == 0) return;
  Grandeur = q;
  Texte_point.clear();
  Valeurs.Calculer(q);
  if (Dessin) Dessin->Redessiner();
}

// Takes x in display units and converts it to base units for Valeur_en. An empty string means that
// there is no value at this point.
std::string TFenetre_poutre::Texte_valeur_en(double x) const {
  const double fl = Facteur(&TUnites::Facteur_longueur);
  double a, b;
  if (!Valeurs.Valeur_en(x * fl, a, b)) return "";
  // The same limits as in Valeur_en, so the abscissa printed is the one where the value was taken,
  // even if x lies beyond the end.
  const double t = std::clamp(x * fl, 1e-8, std::max((Poutre ? Poutre->Longueur() : 0) - 1e-8, 1e-8));
  auto f = [](double y) { return Format_reel_compact(12, 4, y); };
  const std::string u = " " + Unite(Grandeur);
  std::string texte;
  switch (Grandeur) {
    case cmd_diagramme_deplacement_x:
    case cmd_diagramme_deplacement_y:
    case cmd_diagramme_deplacement_z:
      // The letter is found by the distance from the x command, so the y command gives dy.
      texte = std::string("d") + "xyz"[Grandeur - cmd_diagramme_deplacement_x] + " = " + f(a) + u;
      break;
    case cmd_diagramme_effort_normal: texte = "N = " + f(a) + u; break;
    case cmd_diagramme_tranchant_y: texte = "TY = " + f(a) + u; break;
    case cmd_diagramme_tranchant_z: texte = "TZ = " + f(a) + u; break;
    case cmd_diagramme_moment_torsion: texte = "MX = " + f(a) + u; break;
    case cmd_diagramme_flechissant_y: texte = "MfY = " + f(a) + u; break;
    case cmd_diagramme_flechissant_z: texte = "MfZ = " + f(a) + u; break;
    case cmd_diagramme_contrainte_n: texte = "Sigma(N) = " + f(a) + u; break;
    case cmd_diagramme_contrainte:
    case cmd_diagramme_contrainte_mf:
      // A stress has two curves, so both values are written, and the N+ tells the combined stress
      // from bending alone.
      texte = std::string("Sigma(") + (Grandeur == cmd_diagramme_contrainte ? "N+" : "") + "Mf) = ( " + f(a) + " , " +
              f(b) + " )" + u;
      break;
    default: texte = f(a) + u; break;
  }
  return texte + " [ X =" + Format_reel_compact(7, 3, t / fl) + " " + Longueur() + " ]";
}

void TFenetre_poutre::Valeurs_en_un_point() {
  if (Grandeur == 0 || !Poutre) return;
  // The length is put in display units because the dialog works in them: it bounds what the user
  // types, from 0 to L.
  const double L = Poutre->Longueur() / Facteur(&TUnites::Facteur_longueur);
  TDialogue_standard d(this, Message_numero(489));
  if (!d.Demander_reel(Message_numero(961) + " ( " + Longueur() + " )", 0, 0, L)) return;
  const std::string texte = Texte_valeur_en(d.Reel());
  // With no value to show, the text of the former point stays in the drawing.
  if (texte.empty()) return;
  // The drawing fills the window: it writes the text, and keeps it at each repaint.
  Texte_point = texte;
  if (Dessin) Dessin->Redessiner();
}

std::vector<std::pair<std::string, std::string>> TFenetre_poutre::Lignes_efforts(double x) const {
  std::vector<std::pair<std::string, std::string>> lignes;
  TResultats_poutre r;
  // An empty list tells the caller that the beam's results could not be loaded.
  if (!r.Charger(Numero_poutre)) return lignes;
  double e[6];
  // The efforts are computed at the exact abscissa, whereas Valeur_en interpolates between
  // stations. A figure here can therefore differ slightly from the one read on the curve.
  r.Efforts_en(x * Facteur(&TUnites::Facteur_longueur), e);
  const std::int32_t type = proprietaire->Ossature->Type_de_probleme;
  const bool plan = type == TOssature::portique_plan, plancher = type == TOssature::plancher;
  const bool spatial = type == TOssature::portique_spatial;
  const double ff = Facteur(&TUnites::Facteur_force), fm = Facteur(&TUnites::Facteur_moment);
  const std::string uf = " " + Nom(&TUnites::Nom_force, "N"), um = " " + Nom(&TUnites::Nom_moment, "N.m");
  // An effort the type of problem does not have gets an empty text, not a zero, so it is not
  // mistaken for a result.
  auto valeur = [](bool montre, double v, double f, const std::string& u) {
    return montre ? Format_reel_compact(10, 2, v / f) + u : std::string();
  };
  // The rows follow the order of e: N, TY, TZ, MX, MfY, MfZ. A plane frame shows N, TY and MfZ, a
  // floor TY, MX and MfZ, and a space frame all six. This must stay in agreement with
  // Items_grises.
  lignes.push_back({Message_numero(958) + " = ", valeur(!plancher, e[0], ff, uf)});
  lignes.push_back({Message_formate(959, "Y"), valeur(true, e[1], ff, uf)});
  lignes.push_back({Message_formate(959, "Z"), valeur(spatial, e[2], ff, uf)});
  lignes.push_back({Message_numero(956), valeur(!plan, e[3], fm, um)});
  lignes.push_back({Message_formate(957, "Y"), valeur(spatial, e[4], fm, um)});
  lignes.push_back({Message_formate(957, "Z"), valeur(true, e[5], fm, um)});
  return lignes;
}

void TFenetre_poutre::Efforts_en_un_point() {
  if (!Poutre) return;
  const double L = Poutre->Longueur() / Facteur(&TUnites::Facteur_longueur);
  TDialogue_standard d(this, Message_numero(490));
  if (!d.Demander_reel(Message_numero(961) + " [ 0.." + Format_reel_compact(10, 2, L) + " ] " + Longueur(), 0, 0, L))
    return;
  const double x = d.Reel();
  // The pane belongs to the main window and may fail to open; both tests come before it is used.
  if (!proprietaire->Ouvrir_fenetre_messages() || !proprietaire->Volet_messages) return;
  TFenetre_messages& volet = *proprietaire->Volet_messages;
  volet.Ajuster_taille(Message_numero(962) + " " + Format_reel_compact(10, 2, x) + " " + Longueur(), 45, 7);
  std::int32_t ligne = 0;
  for (const auto& [libelle, valeur] : Lignes_efforts(x)) {
    ++ligne;
    // The label is written even without a value, so each effort keeps its row whatever the type of
    // problem.
    volet.Ajouter_message(0, 15, 2, ligne, libelle);
    if (!valeur.empty()) volet.Ajouter_message(0, 10, 30, ligne, valeur);
  }
  InvalidateRect(volet.handle, nullptr, TRUE);
}

// ---------------------------------------------------------------- diagram

TDessin_poutre::TDessin_poutre(TFenetre_poutre* fenetre_)
    : TFenetre_dessin(fenetre_, "", 100, 100), fenetre(fenetre_) {}

void TDessin_poutre::Peindre(HDC dc) {
  // Painting only reads what Calculer has stored, so a repaint costs no new reading of results. A
  // curve needs at least two points.
  const TValeurs_poutre& g = fenetre->Valeurs;
  const std::int32_t q = fenetre->Grandeur;
  if (q == 0 || g.x.size() < 2) return;
  const double f = Facteur_ecran() / Echelle;
  // Text sizes and margins are multiples of f. The title, the two legends and the top of the plot
  // lie 7, 14, 18 and 22 f below the upper edge, so moving one may make it overlap the next.
  const double ht = 2 * f, lt = 3 * f;
  const double largeur = Xmax - Xmin, hauteur = Ymax - Ymin;
  Rectangle_plein(dc, -1, 151, Xmin + f, Ymin + f, Xmax - f, Ymax - f);
  Segment(dc, 151, Xmin + f, Ymax - 10 * f, Xmax - f, Ymax - 10 * f);
  // Title.
  const Grandeur d = Description(q);
  // The axis letter takes its place in the texts that have one.
  std::string titre =
      Message_numero(777) + " " + std::to_string(fenetre->Numero_poutre) + " : " + Message_formate(d.message, d.lettre);
  // Capitals are applied before the suffix and the unit are added: Mf or N.m would otherwise lose
  // their lower-case letters.
  titre = Majuscules_sans_accents(titre);
  if (q == cmd_diagramme_contrainte) titre += " ( N + Mf )";
  else if (q == cmd_diagramme_contrainte_mf) titre += " ( Mf )";
  else if (q == cmd_diagramme_contrainte_n) titre += " ( N )";
  if (q >= cmd_diagramme_deplacement_x && q <= cmd_diagramme_deplacement_total)
    titre += "  ( " + Longueur() + " ) ( " + Majuscules_sans_accents(Message_numero(79)) + " )";
  else titre += " ( " + Unite(q) + " )";
  // Texts are written smaller rather than cut by the window's edge.
  Texte_ajuste(dc, 151, Xmin + 3 * f, Ymax - 7 * f, ht, lt, largeur - 6 * f, titre);
  // Extremes over both curves.
  double vmin = 0, vmax = 0, xmin = 0, xmax = 0;
  // The first point sets both extremes, so values from 3 to 5 give a min of 3 and not 0. The flag
  // is shared by both calls of prendre, which makes the second curve extend the extremes of the
  // first. Among equal values the first abscissa is kept.
  bool premier = true;
  auto prendre = [&](const std::vector<double>& c) {
    for (std::size_t i = 0; i < c.size(); ++i) {
      if (premier || c[i] < vmin) vmin = c[i], xmin = g.x[i];
      if (premier || c[i] > vmax) vmax = c[i], xmax = g.x[i];
      premier = false;
    }
  };
  prendre(g.v);
  if (g.Deux_courbes()) prendre(g.w);
  // Zero is brought into the range so that the axis lies within the plot: values from 3 to 5 are
  // drawn from 0 to 5. The legends keep the true extremes.
  const double bas = std::min(0.0, vmin), haut = std::max(0.0, vmax);
  const double etendue = haut - bas;
  const double plus_grande = std::max(std::fabs(vmin), std::fabs(vmax));
  const double fl = Facteur(&TUnites::Facteur_longueur);
  auto legende = [&](const char* nom, double v, double x) {
    return std::string(nom) + ::Texte_valeur(v, plus_grande) + " [ X = " + Format_reel_compact(8, 2, x / fl) + " " +
           Longueur() + " ]";
  };
  Texte_ajuste(dc, 151, Xmin + 3 * f, Ymax - 14 * f, ht, lt, largeur - 6 * f, legende("min = ", vmin, xmin));
  Texte_ajuste(dc, 151, Xmin + 3 * f, Ymax - 18 * f, ht, lt, largeur - 6 * f, legende("max = ", vmax, xmax));
  // The plot area below the legends.
  const double L = std::max(g.x.back(), 1e-12);
  // The right margin holds the beam's length at the axis' end, whole.
  const std::string portee = Format_reel_compact(10, 2, L / fl) + " " + Longueur();
  const double x0 = Xmin + 0.08 * largeur;
  // Room is left for the length's text, but the plot keeps at least 60 % of the width: for a width
  // of 100 it starts at 8 and ends no earlier than 68.
  const double x1 = std::max(Xmax - Largeur_texte_traits(portee, lt) - 4 * f, x0 + 0.6 * largeur);
  const double y0 = Ymin + 0.08 * hauteur, y1 = Ymax - 22 * f;
  // A curve that is zero everywhere has no extent; a scale of 1 avoids the division and lays it on
  // the axis. With values from -2 to 6 and a plot 80 high, the scale is 10 and the axis lies 20
  // above the bottom.
  const double echelle = etendue < 1e-20 ? 1 : (y1 - y0) / etendue;
  auto X = [&](double x) { return x0 + (x1 - x0) * x / L; };
  auto Y = [&](double v) { return y0 + (v - bas) * echelle; };
  Segment(dc, 153, X(0), Y(0), X(L), Y(0));
  Segment(dc, 151, X(0), y0, X(0), y1);
  // The beam's length with its unit in the margin at the axis' end.
  Texte_ajuste(dc, 151, X(L) + f, Y(0), ht, lt, Xmax - X(L) - 3 * f, portee);
  // Draws a hatch line from the axis to the curve at each station, then the segment to the next
  // one. The vectors c and g.x must have the same length.
  auto courbe = [&](const std::vector<double>& c, std::int32_t hachure, std::int32_t trait) {
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
      Segment(dc, hachure, X(g.x[i]), Y(0), X(g.x[i]), Y(c[i]));
      Segment(dc, trait, X(g.x[i]), Y(c[i]), X(g.x[i + 1]), Y(c[i + 1]));
    }
    // The loop stops one point before the end, so the last hatch line is drawn here. The test
    // matters because back() on an empty vector is undefined.
    if (!c.empty()) Segment(dc, hachure, X(g.x.back()), Y(0), X(g.x.back()), Y(c.back()));
  };
  courbe(g.v, 41, 124);
  if (g.Deux_courbes()) courbe(g.w, 21, 104);
  const double s = Hauteur_caractere();
  // The squares mark the points named in the two legends, on whichever curve holds them.
  Carre(dc, 141, X(xmin), Y(vmin), s);
  Carre(dc, 141, X(xmax), Y(vmax), s);
  // Written again at each repaint until Choisir_grandeur clears it, in the margin under the plot.
  if (!fenetre->Texte_point.empty())
    Texte_ajuste(dc, 41, Xmin + 3 * f, Ymin + 2 * f, ht, lt, largeur - 6 * f, fenetre->Texte_point);
}
