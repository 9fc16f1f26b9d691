// The elasticity drawing: model views with supports and loads, deformed
// and mode shapes, reactions, displacement arrows; its probe; the status
// bar and the two command bars.

#include "plane/app/dessin_elasticite.h"

#include "foundation/outils_graphiques.h"
#include "foundation/controles.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "model/combinaisons.h"
#include "model/materiaux.h"
#include "model/reactions.h"
#include "plane/app/barres_module.h"
#include "plane/app/fenetre_elasticite.h"
#include "plane/app/menu_elasticite.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/masses.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "platform/test/script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

double Facteur(double (TUnites::*f)() const) { return Unites != nullptr ? (Unites->*f)() : 1.0; }
std::string Nom(std::string (TUnites::*f)() const, const char* defaut)
{
  return Unites != nullptr ? (Unites->*f)() : std::string(defaut);
}

// The nodes' coordinates put back when the picture is done.
class Noeuds_gardes {
 public:
  explicit Noeuds_gardes(TNoeuds* n) : noeuds(n), garde(n->Ecrire_fichier()) {}
  ~Noeuds_gardes()
  {
    if (garde) noeuds->Lire_fichier();
  }
  Noeuds_gardes(const Noeuds_gardes&) = delete;
  Noeuds_gardes& operator=(const Noeuds_gardes&) = delete;

 private:
  TNoeuds* noeuds;
  bool garde;
};

// The first two values of every node's record, from 1 (index 0 unused).
void Deux_valeurs_nodales(TFichier_resultats& R, std::int32_t n, std::vector<double>& u, std::vector<double>& v)
{
  u.assign(static_cast<std::size_t>(n) + 1, 0.0);
  v.assign(static_cast<std::size_t>(n) + 1, 0.0);
  if (!R.Ouvrir()) return;
  for (std::int32_t i = 1; i <= n && i <= R.Nombre_noeuds; ++i)
    if (auto r = R.Lire_noeud(i)) {
      u[static_cast<std::size_t>(i)] = r->V[0];
      v[static_cast<std::size_t>(i)] = r->V[1];
    }
  R.Fermer();
}

}  // namespace

// ---------------------------------------------------------------- drawing

TDessin_elasticite::TDessin_elasticite(TFenetre_elasticite* fenetre)
    : TDessin_structure_plane(fenetre, fenetre->Structure.get()), Fenetre(fenetre)
{
  Sonde = new TAnalyse_elasticite(this);
}

void TDessin_elasticite::Traiter_message(TMessage_fenetre& m)
{
  if (m.Message == WM_RBUTTONDOWN) {
    Designer(m);
    return;
  }
  TDessin_structure_plane::Traiter_message(m);
}

void TDessin_elasticite::Points(HDC dc)
{
  const double h = Hauteur_caractere();
  for (std::int32_t i = 1; i <= Structure->Points_a_mailler->nombre; ++i) {
    const TPoint_a_mailler* p = Structure->Points_a_mailler->Point(i);
    Croix(dc, 151, p->x, p->y, h);
  }
}

void TDessin_elasticite::Liaisons(HDC dc) { Fenetre->Liaisons->Dessiner(*this, dc); }

void TDessin_elasticite::Charges(HDC dc) { Fenetre->Cas->Dessiner(*this, dc); }

void TDessin_elasticite::Deformee(HDC dc, bool echelle_reelle)
{
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  const std::int32_t n = Noeuds->Nombre_total();
  std::vector<double> u, v;
  Deux_valeurs_nodales(R, n, u, v);
  Structure->contours->Dessiner(*this, dc, 132);
  Noeuds_gardes garde(Noeuds);
  double d = 0;
  for (std::int32_t i = 1; i <= n; ++i)
    d = std::max({d, std::fabs(u[static_cast<std::size_t>(i)]), std::fabs(v[static_cast<std::size_t>(i)])});
  if (d <= 1e-10) d = 1;
  const double a = echelle_reelle ? Facteur(&TUnites::Facteur_longueur) : 6 * Facteur_ecran() / Echelle_ref / d;
  for (std::int32_t i = 1; i <= n; ++i) {
    TNoeud* p = Noeuds->Noeud(i);
    p->Definir_coordonnees(p->x + a * u[static_cast<std::size_t>(i)], p->y + a * v[static_cast<std::size_t>(i)]);
  }
  Liaisons(dc);
  Structure->contours->Dessiner(*this, dc, 151);
  // The loads of the study shown, case by case.
  const std::int32_t k = Fenetre->Numero_resultat;
  if (const TCombinaison* etude = Structure->Etudes->Etude(k); etude != nullptr) {
    TCas_de_charges_elasticite& cas = *Fenetre->Cas;
    const std::int32_t courant = cas.numero;
    for (std::int32_t j = 0; j < etude->Termes.nombre; ++j) {
      cas.Charger_cas(etude->Termes.cas[j]);
      Charges(dc);
    }
    if (courant >= 1 && courant <= Structure->Nombre_de_cas) cas.Charger_cas(courant);
    const double h = Hauteur_caractere();
    Texte(dc, 151, Xmin + 4 * h, Ymin + 3 * h, 0, 3 * h, 1.8 * h, etude->Texte());
  }
}

void TDessin_elasticite::Legende_mode(HDC dc)
{
  const double h = Hauteur_caractere();
  const std::string t = Majuscules_sans_accents(Message_numero(829)) + " " +
                        Entier_en_texte_court(Fenetre->Numero_resultat) + "   " +
                        Majuscules_sans_accents(Message_numero(830)) + " = " +
                        Format_reel_compact(0, 3, Structure->Frequence) + " Hz";
  Texte(dc, 151, Xmin + 16 * h, Ymin + 4 * h, 0, 3 * h, 1.8 * h, t);
}

void TDessin_elasticite::Mode_propre(HDC dc, bool anime)
{
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  const std::int32_t n = Noeuds->Nombre_total();
  std::vector<double> u, v;
  Deux_valeurs_nodales(R, n, u, v);
  Noeuds_gardes garde(Noeuds);
  Structure->contours->Dessiner(*this, dc, 132);
  double m = 0;
  for (std::int32_t i = 1; i <= n; ++i)
    m = std::max({m, std::fabs(u[static_cast<std::size_t>(i)]), std::fabs(v[static_cast<std::size_t>(i)])});
  if (m < 1e-10) m = 1;
  const double h = Hauteur_caractere();
  Liaisons(dc);
  Legende_mode(dc);
  // A paint that comes while the animation runs draws the still shape.
  if (!anime || animation_en_cours) {
    const double a = 6 * h / m;
    for (std::int32_t i = 1; i <= n; ++i) {
      TNoeud* p = Noeuds->Noeud(i);
      p->Definir_coordonnees(p->x + a * u[static_cast<std::size_t>(i)], p->y + a * v[static_cast<std::size_t>(i)]);
    }
    Structure->contours->Dessiner(*this, dc, 151);
    return;
  }
  // Six frames of the outer sides, swept back and forth in exclusive-or
  // until a left click.
  const double a = 3 * h / m;
  const std::unique_ptr<TSegments_exterieurs> cotes = Structure->contours->Cotes_exterieurs();
  if (cotes == nullptr || cotes->nombre == 0) return;
  const double facteurs[6] = {-3, -2, -1, 1, 2, 3};
  std::vector<std::vector<std::int32_t>> X(6), Y(6);
  for (int f = 0; f < 6; ++f) {
    X[f].assign(static_cast<std::size_t>(n) + 1, 0);
    Y[f].assign(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i) {
      const TNoeud* p = Noeuds->Noeud(i);
      Vers_ecran(p->x + facteurs[f] * a * u[static_cast<std::size_t>(i)],
                 p->y + facteurs[f] * a * v[static_cast<std::size_t>(i)], X[f][static_cast<std::size_t>(i)],
                 Y[f][static_cast<std::size_t>(i)]);
    }
  }
  auto tracer = [&](int f) {
    for (std::int32_t k = 1; k <= cotes->nombre; ++k) {
      const TSegment_element* c = cotes->Segment(k);
      const auto a1 = static_cast<std::size_t>(c->noeud_1), a2 = static_cast<std::size_t>(c->noeud_2);
      if (a1 < 1 || a2 < 1 || a1 > static_cast<std::size_t>(n) || a2 > static_cast<std::size_t>(n)) continue;
      Ligne_pixels(dc, 15, X[f][a1], Y[f][a1], X[f][a2], Y[f][a2]);
    }
  };
  animation_en_cours = true;
  const int ancien = SetROP2(dc, R2_XORPEN);
  tracer(0);
  SetCapture(handle);
  if (Fenetre->Barre_d_etat != nullptr) Fenetre->Barre_d_etat->Ecrire_premiere(Message_numero(154));
  MSG msg;
  while (PeekMessageA(&msg, handle, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
  }
  bool fini = false;
  while (!fini) {
    for (int f = 0; f < 5; ++f) tracer(f), tracer(f + 1);
    for (int f = 5; f > 0; --f) tracer(f), tracer(f - 1);
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_LBUTTONDOWN) fini = true;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    // A scripted run goes on with its next action after one sweep.
    if (kelm_plateforme::script::Script_en_cours()) fini = true;
  }
  tracer(0);
  ReleaseCapture();
  SetROP2(dc, ancien);
  animation_en_cours = false;
}

void TDessin_elasticite::Reactions(HDC dc)
{
  const TReactions& R = *Structure->Reactions;
  double m = 0;
  for (std::int32_t i = 1; i <= R.nombre; ++i)
    m = std::max(m, std::hypot(R.Reaction(i)->Valeurs[0], R.Reaction(i)->Valeurs[1]));
  if (m <= 0) return;
  const double s = 20 * Facteur_ecran() / Echelle_ref / m;
  for (std::int32_t i = 1; i <= R.nombre; ++i) {
    const TReaction* r = R.Reaction(i);
    if (r->Noeud < 1 || r->Noeud > Noeuds->Nombre_total()) continue;
    const TNoeud* n = Noeuds->Noeud(r->Noeud);
    Fleche_double(dc, 12, n->x - s * r->Valeurs[0], n->y - s * r->Valeurs[1], n->x, n->y, true);
  }
}

void TDessin_elasticite::Fleches_deplacements(HDC dc)
{
  Structure->contours->Dessiner(*this, dc, 151);
  const std::int32_t n = Noeuds->Nombre_total();
  std::vector<double> u, v;
  Deux_valeurs_nodales(*Structure->Resultats_nodaux, n, u, v);
  auto dans_vue = [&](const TNoeud* p) { return p->x >= Xmin && p->x <= Xmax && p->y >= Ymin && p->y <= Ymax; };
  double d = 0;
  for (std::int32_t i = 1; i <= n; ++i)
    if (const TNoeud* p = Noeuds->Noeud(i); p->Visible() && dans_vue(p))
      d = std::max(d, std::hypot(u[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(i)]));
  if (d < 1e-6) d = 1;
  const double r = d / 5, a = 9 * Hauteur_caractere() / d;
  for (std::int32_t i = 1; i <= n; ++i) {
    const TNoeud* p = Noeuds->Noeud(i);
    if (!dans_vue(p)) continue;
    const double du = u[static_cast<std::size_t>(i)], dv = v[static_cast<std::size_t>(i)];
    const double q = std::hypot(du, dv) / r;
    if (a * std::hypot(du, dv) < 0.1 / Echelle) continue;
    const std::int32_t c = q > 4 ? 12 : q > 3 ? 13 : q > 2 ? 14 : q > 1 ? 10 : 11;
    Cote_simple(dc, c * 10 + 1, p->x, p->y, p->x + a * du, p->y + a * dv);
  }
  const double h = Hauteur_caractere();
  Texte(dc, 151, Xmin + 4 * h, Ymin + 3 * h, 0, 3 * h, 1.8 * h, Majuscules_sans_accents(Message_numero(519)));
}

void TDessin_elasticite::Resultats_section(HDC dc)
{
  const TResultat_section_droite& S = *Structure->Resultat_section;
  const double h = Hauteur_caractere();
  auto texte = [&](double x, double y, const std::string& t) { Texte(dc, 151, x, y, 0, 3 * h, 1.8 * h, t); };
  Structure->contours->Dessiner(*this, dc, 101);
  Fleche_simple(dc, 151, 0, 0, 10 * h, 0);
  Fleche_simple(dc, 151, 0, 0, 0, 10 * h);
  texte(13 * h, 0, std::string(1, Structure->Nom_axe_1()));
  texte(0, 13 * h, std::string(1, Structure->Nom_axe_2()));
  const double c = std::cos(S.ANG), s = std::sin(S.ANG);
  const double X = S.AXE[0], Y = S.AXE[1];
  Fleche_simple(dc, 151, X, Y, X + 30 * h * c, Y + 30 * h * s);
  Fleche_simple(dc, 151, X, Y, X - 30 * h * s, Y + 30 * h * c);
  texte(X + 33 * h * c, Y + 33 * h * s, "Y");
  texte(X - 33 * h * s, Y + 33 * h * c, "Z");
  Croix(dc, 114, S.CEN[0], S.CEN[1], h);
  texte(S.CEN[0] + h, S.CEN[1] + h, "C");
  // The inertia ellipse, dashed: semi-axis along Y from hfz, along Z from hfy.
  const double m = std::max(std::fabs(S.hfy), std::fabs(S.hfz));
  if (m > 0) {
    const double a = 20 * h * std::fabs(S.hfz) / m, b = 20 * h * std::fabs(S.hfy) / m;
    double px[51], py[51];
    for (int k = 0; k <= 50; ++k) {
      const double t = k * 2 * std::numbers::pi / 50, u = a * std::cos(t), v = b * std::sin(t);
      px[k] = X + c * u - s * v;
      py[k] = Y + s * u + c * v;
    }
    for (int k = 1; k < 50; k += 2) Segment(dc, 131, px[k], py[k], px[k + 1], py[k + 1]);
  }
  texte(Xmin + 4 * h, Ymin + 3 * h, "C = centre de torsion    YZ = axes centraux principaux");
}

void TDessin_elasticite::Peindre(HDC dc)
{
  HCURSOR curseur = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (Mode_precedent == 20 && Mode != 20) Echelle_initiale();
  TStructure_plane& s = *Structure;
  const bool modes = Fenetre->Etat_menu() == TMenu_elements_finis::resultats_modaux;
  switch (Mode) {
    case 8:
      s.limites_des_zones->Dessiner_toutes(*this, dc, 101);
      Noeuds->Dessiner_tous(*this, dc);
      Liaisons(dc);
      Points(dc);
      break;
    case 9: Fenetre->Charges_thermiques->Dessiner(*this, dc, s); break;
    case 91: Fenetre->Charges_transitoires->Dessiner(*this, dc, s); break;
    case 12:
      s.limites_des_zones->Dessiner_toutes(*this, dc, 101);
      Noeuds->Dessiner_tous(*this, dc);
      Points(dc);
      Charges(dc);
      break;
    case 13:
      s.contours->Dessiner(*this, dc, 151);
      Liaisons(dc);
      Charges(dc);
      break;
    case 15:
      s.contours->Dessiner(*this, dc, 151);
      Noeuds->Dessiner_tous(*this, dc);
      Liaisons(dc);
      Points(dc);
      break;
    case 22:
      if (modes)
        Mode_propre(dc, false);
      else
        Deformee(dc, false);
      break;
    case 31: Mode_propre(dc, true); break;
    case 36:
      s.contours->Dessiner(*this, dc, 151);
      Reactions(dc);
      break;
    case 39:
      Points(dc);
      Fleches_deplacements(dc);
      break;
    case 81: Resultats_section(dc); break;
    case 90: Deformee(dc, true); break;
    default: TDessin_structure_plane::Peindre(dc); break;
  }
  // The axes, symmetry lines and local frames over every picture but the iso-values and the section.
  if (Mode != 20 && Mode != 81) s.Dessiner_axes_et_symetries(*this, dc);
  if (Mode != 20 && Mode != 81) s.reperes->Dessiner(*this, dc, 121);
  Mode_precedent = Mode;
  SetCursor(curseur);
}

void TDessin_elasticite::Designer(TMessage_fenetre& m)
{
  if (Sonde == nullptr) return;
  Sonde->Effacer_selection();
  double x = 0, y = 0;
  Vers_monde(static_cast<std::int16_t>(LOWORD(m.LParam)), static_cast<std::int16_t>(HIWORD(m.LParam)), x, y);
  const double t = Taille_symbole();
  auto noeud = [&] { return Sonde->Noeud_designe = Noeuds->Chercher(x, y, t); };
  auto element = [&] { return Sonde->Element_designe = Elements->Element_au_point(x, y); };
  std::int32_t colonnes = 0, lignes = 0;
  switch (Mode) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 10: case 11:
      if (element()) colonnes = 44, lignes = 9;
      break;
    case 8:
      if (noeud()) colonnes = 40, lignes = 4;
      break;
    case 12: case 13:
      if (noeud() || element()) colonnes = 50, lignes = 5;
      break;
    case 14:
      if (noeud()) colonnes = 50, lignes = 5;
      break;
    case 22: case 36:
      if (noeud()) colonnes = 50, lignes = 6;
      break;
    // Wide enough for the flux and the principal stresses of a loaded part.
    case 27:
      if (noeud()) colonnes = 64, lignes = 5;
      break;
    case 24: case 39:
      if (noeud()) colonnes = 72, lignes = 12;
      break;
    default: break;
  }
  if (colonnes == 0) return;
  Sonde->Dimensionner(colonnes, lignes);
  if (Sonde->handle) InvalidateRect(Sonde->handle, nullptr, TRUE);
}

// ---------------------------------------------------------------- probe

TAnalyse_elasticite::TAnalyse_elasticite(TDessin_elasticite* dessin_) : TFenetre_analyse(dessin_), dessin(dessin_) {}

void TAnalyse_elasticite::Ligne(HDC dc, std::int32_t ligne, const std::string& texte)
{
  Ecrire_texte_case_simple(dc, 10, 2, ligne, Couper(texte, 80));
}

void TAnalyse_elasticite::Peindre(HDC dc)
{
  TStructure_plane& s = *dessin->Structure;
  const std::int32_t mode = dessin->Mode;
  const double fl = Facteur(&TUnites::Facteur_longueur), fc = Facteur(&TUnites::Facteur_contrainte);
  const std::string nl = Nom(&TUnites::Nom_longueur, "m"), nc = Nom(&TUnites::Nom_contrainte, "Pa");
  if (Element_designe > 0 && Element_designe <= s.elements->nombre) {
    const TElement_maille* e = s.elements->Element(Element_designe);
    Ecrire_titre(Cp1252("Elément ") + Entier_en_texte_court(Element_designe));
    const TMateriau* m = s.Materiau(e->attribut_materiau);
    if (m == nullptr) return;
    const struct {
      std::int32_t message, propriete;
      double facteur;
      std::string unite;
    } lignes[] = {{634, 1, fc, " " + nc}, {635, 2, 1, ""}, {636, 3, 1, " kg/m3"},
                  {637, 4, 1, " 1/K"},    {639, 6, 1, " W/(m.K)"}, {640, 7, 1, " J/(kg.K)"}};
    std::int32_t l = 1;
    Ligne(dc, l++, Message_numero(631) + " " + Entier_en_texte_court(e->attribut_materiau));
    for (const auto& p : lignes)
      Ligne(dc, l++, Message_numero(p.message) + " " + Format_reel_compact(0, 4, m->Propriete(p.propriete) / p.facteur) + p.unite);
    if (e->attribut_epaisseur <= 20)
      Ligne(dc, l, "Epaisseur : " + Format_reel_compact(0, 4, s.epaisseurs[e->attribut_epaisseur] / fl) + " " + nl);
    return;
  }
  const std::int32_t n = Noeud_designe;
  if (n < 1 || n > s.noeuds->Nombre_total()) return;
  Ecrire_titre("Noeud " + Entier_en_texte_court(n) + " " + s.noeuds->Noeud(n)->Texte_coordonnees());
  const char a1 = s.Nom_axe_1(), a2 = s.Nom_axe_2();
  if (mode == 8) {
    const TLiaisons_elasticite& L = *dessin->Fenetre->Liaisons;
    std::int32_t l = 1;
    for (std::int32_t i = 1; i <= L.nombre; ++i) {
      const TLiaison* li = L.Liaison(i);
      if (li->noeud != n) continue;
      const std::int32_t g = li->genre;
      const char axe = (g % 10 == 2) ? a2 : a1;
      std::string t;
      if (g >= 11 && g <= 16)
        t = std::string("d") + axe + " = " + Format_reel_compact(0, 4, li->valeur / fl) + " " + nl;
      else if (g >= 21 && g <= 26)
        t = std::string(1, axe) + ", K = " + Format_reel_compact(0, 4, li->valeur) + " N/m";
      else if (g == 30 || g == 31)
        t = std::string(1, a1) + std::string(1, a2);
      else
        t = std::string(1, axe);
      Ligne(dc, l++, t);
    }
    if (l == 1) Ligne(dc, 1, "Noeud libre");
    return;
  }
  if (mode == 12 || mode == 13) {
    const TCas_de_charges_elasticite& cas = *dessin->Fenetre->Cas;
    std::int32_t l = 1;
    for (std::int32_t i = 1; i <= cas.nombre; ++i) {
      const TCharge_elasticite* c = cas.Charge(i);
      if (c->genre != TCharge_elasticite::nodale || c->noeud_1 != n) continue;
      Ligne(dc, l++, "Noeud " + Entier_en_texte_court(n) + " fx = " + Format_reel_compact(0, 3, c->valeur_1) +
                         "  fy = " + Format_reel_compact(0, 3, c->valeur_2) + " N");
    }
    if (l == 1) Ligne(dc, 1, "Sans charge");
    return;
  }
  if (mode == 14) {
    double masse = 0;
    for (std::int32_t i = 1; i <= s.Masses->nombre; ++i)
      if (const TMasse_elements_finis* m = s.Masses->Masse(i); m->Genre == TMasse_elements_finis::nodale && m->Numero == n)
        masse += m->Valeur;
    Ligne(dc, 1, masse > 0 ? "Masse = " + Format_reel_compact(0, 3, masse) + " Kg" : std::string("Sans charge"));
    return;
  }
  TFichier_resultats& R = *s.Resultats_nodaux;
  if (!R.Ouvrir()) return;
  const std::unique_ptr<TResultat_nodal> r = R.Lire_noeud(n);
  R.Fermer();
  if (!r) return;
  // Elastic displacements are far below a unit: written with their exponent.
  const auto Deplacements = [&] {
    Ligne(dc, 1, Cp1252(" Déplacements : "));
    Ligne(dc, 2, std::string("d") + a1 + " = " + Format_reel_compact(11, -1, r->Valeur_1() / fl) + " " + nl + "   d" + a2 +
                     " = " + Format_reel_compact(11, -1, r->Valeur_2() / fl) + " " + nl);
  };
  if (mode == 22 || mode == 36) {
    Deplacements();
    const TReactions& Re = *s.Reactions;
    if (const std::int32_t i = Re.Indice_noeud(n); i > 0) {
      const TReaction* re = Re.Reaction(i);
      // The caption takes a line of the six: the reaction comes next.
      Ligne(dc, 3, Message_numero(522));
      Ligne(dc, 4, std::string("R") + a1 + " = " + Format_reel_compact(0, 4, re->Valeurs[0]) + " N   R" + a2 + " = " +
                       Format_reel_compact(0, 4, re->Valeurs[1]) + " N");
    }
  } else if (mode == 27) {
    const double T = Unites != nullptr && Unites->code_temperature == 2 ? r->Temperature_noeud() - 273.15
                                                                          : r->Temperature_noeud();
    Ligne(dc, 1, Message_numero(1404) + " = " + Format_reel_compact(0, 2, T) + " " + Nom(&TUnites::Nom_temperature, "K"));
    Ligne(dc, 2, Message_numero(1394) + " : ( F" + std::string(1, a1) + " = " + Format_reel_compact(0, 2, r->Flux_x()) +
                     " , F" + std::string(1, a2) + " = " + Format_reel_compact(0, 2, r->Flux_y()) + " ) W/m2");
    Ligne(dc, 3, Message_numero(1405) + " = " + Format_reel_compact(0, 2, r->Flux_norme()) + " W/m2");
  } else if (mode == 24 || mode == 39) {
    Deplacements();
    Ligne(dc, 4, "SIGMA = [ " + Format_reel_compact(0, 4, r->Sigma_xx() / fc) + "  " +
                     Format_reel_compact(0, 4, r->Sigma_xy() / fc) + " ]");
    Ligne(dc, 5, "        [ " + Format_reel_compact(0, 4, r->Sigma_xy() / fc) + "  " +
                     Format_reel_compact(0, 4, r->Sigma_yy() / fc) + " ]");
    Ligne(dc, 7, "Von Mises = " + Format_reel_compact(0, 4, r->Von_Mises() / fc) + " " + nc);
    Ligne(dc, 8, "Tresca = " + Format_reel_compact(0, 4, r->Tresca() / fc) + " " + nc);
    Ligne(dc, 10, Message_numero(1631) + " " + Format_reel_compact(0, 4, r->Sigma_1() / fc) + " , " +
                      Format_reel_compact(0, 4, r->Sigma_2() / fc) + " , " + Format_reel_compact(0, 4, r->Sigma_3() / fc) +
                      " " + nc);
  }
}

// ---------------------------------------------------------------- status bar

TMessages_elasticite::TMessages_elasticite(TFenetre_elasticite* fenetre_)
    : TStatusBar(fenetre_, module_plan::Parties_barre_d_etat()), fenetre(fenetre_)
{
}

bool TMessages_elasticite::Apres_creation()
{
  const bool ok = TStatusBar::Apres_creation();
  Actualiser();
  return ok;
}

void TMessages_elasticite::Effacer() { Actualiser(); }

void TMessages_elasticite::Actualiser()
{
  module_plan::Actualiser_barre_d_etat(*this, *fenetre, fenetre->Liaisons->nombre,
                                       [this] { return fenetre->Cas->Texte_resume(); });
}

// ---------------------------------------------------------------- bars

void TBitmaps_barre_horizontale_elasticite::Dessiner_images()
{
  if (!handle) return;
  module_plan::Images_barre_horizontale(*this);
  // The thermal run: a flame of three strokes over the static icon.
  Choisir_case(14);
  Icone_calcul_statique();
  if (DC_memoire) {
    const double w = Largeur_case();
    for (double x : {0.3, 0.5, 0.7}) Segment(DC_memoire, 121, x * w, 0.15 * w, x * w, 0.45 * w);
  }
}

void TBitmaps_barre_verticale_elasticite::Dessiner_images()
{
  if (!handle) return;
  Choisir_case(1), Icone_materiaux();
  Choisir_case(2), Icone_sections();
  Choisir_case(3), Icone_liaisons();
  Choisir_case(4), Icone_charges();
  Choisir_case(5), Icone_bascule_1();
  Choisir_case(6), Icone_repere_local(2);
  Choisir_case(7), Icone_repere_local(3);
  Choisir_case(8), Icone_masses();
  Choisir_case(9), Icone_bascule_2();
}

TBarre_horizontale_elasticite::TBarre_horizontale_elasticite(TFenetre_elasticite* fenetre_)
    : TBarre_outils_kelm(fenetre_, 1, 30), fenetre(fenetre_)
{
  Source_images = new TBitmaps_barre_horizontale_elasticite(this);
  module_plan::Boutons_barre_horizontale(*this, true);
}

void TBarre_horizontale_elasticite::Actualiser()
{
  const std::int32_t etat = fenetre->Etat_menu();
  const std::int32_t type = fenetre->Structure->Type_de_probleme;
  if (etat == TMenu_elements_finis::sans_modele) {
    Desactiver_tous();
    for (std::int32_t c : {145, 108, 109}) Activer(c, true);
  } else if (etat == TMenu_elements_finis::modele) {
    Activer_tous();
    if (type == 5 || type == 6) Activer(216, false);
    if (type == 5 || type == 6 || type == 11) Activer(217, false);
    Activer(667, fenetre->Avec_charges_thermiques());
  } else if (etat == TMenu_elements_finis::resultats_thermiques || etat == TMenu_elements_finis::resultats_statiques ||
             etat == TMenu_elements_finis::resultats_modaux) {
    for (std::int32_t c : {216, 217, 667}) Activer(c, false);
  }
}

TBarre_verticale_elasticite::TBarre_verticale_elasticite(TFenetre_elasticite* fenetre_)
    : TBarre_outils_kelm(fenetre_, 30, 1), fenetre(fenetre_)
{
  Source_images = new TBitmaps_barre_verticale_elasticite(this);
  for (auto [c, i] : {std::pair{490, 1}, {220, 2}, {442, 6}, {443, 7}, {500, 3}, {219, 4}, {206, 5}, {672, 9},
                      {228, 8}})
    Ajouter_bouton(c, i);
}

void TBarre_verticale_elasticite::Actualiser()
{
  const TStructure_plane& s = *fenetre->Structure;
  const std::int32_t type = s.Type_de_probleme;
  if (type == 0 || fenetre->Etat_menu() != TMenu_elements_finis::modele) {
    Desactiver_tous();
    return;
  }
  Activer_tous();
  Activer(443, s.reperes->nombre > 0);
  Activer(672, false);
  if (type == 3 || type == 6) {
    Activer(220, false);
    Activer(228, false);
  }
  if (type == 11)
    for (std::int32_t c : {500, 222, 219, 206, 220, 442, 228}) Activer(c, false);
  if (type == 5 || type == 6) {
    for (std::int32_t c : {500, 222, 219, 442, 228}) Activer(c, false);
    Activer(672, true);
  }
}
