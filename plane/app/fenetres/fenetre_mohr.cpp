// The Mohr circle window.

#include "plane/app/fenetres/fenetre_mohr.h"

#include "foundation/menus.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// The node's record, the store closed again; nothing when it cannot be read.
std::unique_ptr<TResultat_nodal> Etat_noeud(TStructure_plane& s, std::int32_t noeud) {
  // The store is open just for this one read and closed whether or not the node was found; the
  // record returned belongs to the caller.
  TFichier_resultats& R = *s.Resultats_nodaux;
  if (R.Nombre_noeuds < 1 || !R.Ouvrir()) return nullptr;
  std::unique_ptr<TResultat_nodal> r = R.Lire_noeud(noeud);
  R.Fermer();
  return r;
}

// Brings an angle above 90 degrees back by 180, which is the same direction line: 120 degrees
// becomes -60, while 90 stays 90.
double Angle_affiche(double theta) { return theta > std::numbers::pi / 2 ? theta - std::numbers::pi : theta; }

}  // namespace

TDessin_mohr::TDessin_mohr(TWindowsObject* parent, std::int32_t noeud, TStructure_plane* structure)
    : TFenetre_dessin(parent, std::string(), 100, 100), Structure(structure), Noeud(noeud) {}

std::vector<std::string> TDessin_mohr::Lignes() const {
  std::vector<std::string> l;
  const std::unique_ptr<TResultat_nodal> r = Etat_noeud(*Structure, Noeud);
  // The threshold applies to the stored value, before division by the display unit, so changing
  // units does not make the column appear or vanish. Peindre makes the same test.
  if (!r || r->Tresca() < 1e-4) return l;
  const bool u = Unites != nullptr;
  // Without a unit system the factors are 1 and the values are shown as stored, labelled Pa and m.
  const double fc = u ? Unites->Facteur_contrainte() : 1, fl = u ? Unites->Facteur_longueur() : 1;
  const std::string nc = u ? Unites->Nom_contrainte() : "Pa", nl = u ? Unites->Nom_longueur() : "m";
  const std::string a1(1, Structure->Nom_axe_1()), a2(1, Structure->Nom_axe_2()), a3(1, Structure->Nom_axe_3());
  auto contrainte = [&](double s) { return Format_reel_compact(7, 1, s / fc) + " " + nc; };
  auto titre = [](std::int32_t n) { return Majuscules_sans_accents(Message_numero(n)) + " :"; };
  double x = 0, y = 0;
  if (const TNoeud* n = Structure->noeuds->Noeud(Noeud)) x = n->x, y = n->y;
  l.push_back(titre(1831));
  l.push_back(a1 + " = " + Format_reel_compact(7, 2, x / fl) + " , " + a2 + " = " + Format_reel_compact(7, 2, y / fl) +
              " " + nl);
  l.push_back(titre(1629));
  l.push_back("SIGMA " + a1 + a1 + " = " + contrainte(r->Sigma_xx()));
  l.push_back("SIGMA " + a2 + a2 + " = " + contrainte(r->Sigma_yy()));
  l.push_back("SIGMA " + a1 + a2 + " = " + contrainte(r->Sigma_xy()));
  l.push_back("SIGMA " + a3 + a3 + " = " + contrainte(r->Sigma_3()));
  l.push_back(titre(1630));
  l.push_back("SIGMA XX = " + contrainte(r->Sigma_1()));
  l.push_back("SIGMA YY = " + contrainte(r->Sigma_2()));
  l.push_back("SIGMA ZZ = " + contrainte(r->Sigma_3()));
  l.push_back("ANGLE X / " + a1 + " = " +
              Format_reel_compact(7, 2, Angle_affiche(r->Angle()) * 180 / std::numbers::pi) + " " +
              Majuscules_sans_accents(Message_numero(221)));
  l.push_back("SIGMA TRESCA = " + contrainte(r->Tresca()));
  l.push_back("SIGMA VON MISES = " + contrainte(r->Von_Mises()));
  for (std::string& t : l) t = Couper(t, 50);
  return l;
}

// The picture's world coordinates are stresses, sigma across and tau upwards. The frame is
// recomputed at each paint from the window's size and the node's state, then the circles are drawn
// at their true values.
void TDessin_mohr::Peindre(HDC dc) {
  const std::unique_ptr<TResultat_nodal> r = Etat_noeud(*Structure, Noeud);
  if (!r || r->Tresca() < 1e-4) return;
  const double s1 = r->Sigma_1(), s2 = r->Sigma_2(), s3 = r->Sigma_3();
  const double theta = Angle_affiche(r->Angle());
  // Tresca is the diameter of the largest circle, so this radius bounds the picture's height.
  const double rayon = r->Tresca() / 2;
  // The origin is always in the picture.
  const double smax = std::max(r->Sigma_max(), 0.0), smin = std::min(r->Sigma_min(), 0.0);
  const double F = Facteur_ecran();
  // A strip 35 characters wide is kept on the right for the value column.
  const double Wd = Largeur_dessin - 35.0 * Largeur_caractere();
  // With extreme stresses 50 and 20, smin is 0 and the range 50, not 30. The floor keeps the
  // division for k away from zero.
  const double etendue = std::max(smax - smin, 1e-4);
  const double m = 40 * F;
  const double W = std::max(Wd - m, 20.0), H = std::max(Hauteur_dessin - m, 20.0);
  // One scale serves both axes, otherwise the circles would be ellipses: 600 by 400 pixels for a
  // range of 100 gives 4 pixels per unit of stress, the height deciding.
  const double k = std::min(W, H) / etendue;
  Echelle = k;
  const double ch = Hauteur_caractere();
  Xmin = -15 * ch - (smin < 0 ? std::fabs(smin) : 0);
  Ymin = -rayon - 15 * ch;
  // The upper limits follow from the lower ones and k, so the frame fills the window exactly at
  // that scale.
  Xmax = Xmin + Largeur_dessin / k;
  Ymax = Ymin + Hauteur_dessin / k;
  Xmin_ref = Xmin, Ymin_ref = Ymin, Xmax_ref = Xmax, Ymax_ref = Ymax, Echelle_ref = k;
  const double xr = Xmin + Wd / k;
  Segment(dc, 151, xr, Ymax, xr, Ymin);
  // Orientation sketch.
  const std::string a1(1, Structure->Nom_axe_1()), a2(1, Structure->Nom_axe_2()), a3(1, Structure->Nom_axe_3());
  const double x0 = xr - 30 * ch, y0 = Ymax - 30 * ch;
  Segment(dc, 131, x0, y0, x0 + 20 * ch, y0);
  Texte_entier(dc, 131, x0 + 21 * ch, y0, a1);
  Segment(dc, 131, x0, y0, x0, y0 + 20 * ch);
  Texte_entier(dc, 131, x0, y0 + 21 * ch, a2);
  // X lies at theta from the first model axis; Y is X turned by 90 degrees, hence (-s, c).
  const double L = 15 * ch, c = std::cos(theta), s = std::sin(theta);
  Segment(dc, 101, x0, y0, x0 + L * c, y0 + L * s);
  Texte_entier(dc, 101, x0 + L * c + ch, y0 + L * s + ch, "X");
  Segment(dc, 101, x0, y0, x0 - L * s, y0 + L * c);
  Texte_entier(dc, 101, x0 - L * s + ch, y0 + L * c + ch, "Y");
  // Axes.
  Cote_simple(dc, 153, Xmin + 3 * ch, 0, xr - 3 * ch, 0);
  Texte_entier(dc, 151, xr - 16 * ch, 4 * ch, "SIGMA");
  Cote_simple(dc, 153, 0, Ymin + 3 * ch, 0, rayon + 15 * ch);
  Texte_entier(dc, 151, 2 * ch, rayon + 14 * ch, "TAU");
  // The three circles.
  Fleche_angle(dc, 114, (s1 + s2) / 2, 0, (s1 - s2) / 2);
  // s3 may lie on either side of s1 and s2, hence the absolute values. For 50, 20 and 0 the
  // centres are 35, 10 and 25, and the radii 15, 10 and 25.
  Fleche_angle(dc, 114, (s2 + s3) / 2, 0, std::fabs(s2 - s3) / 2);
  Fleche_angle(dc, 114, (s1 + s3) / 2, 0, std::fabs(s1 - s3) / 2);
  Texte_entier(dc, 104, s1 + ch, 2 * ch, "X");
  Texte_entier(dc, 104, s2 - 4 * ch, 2 * ch, "Y");
  Texte_entier(dc, 131, s3, 4 * ch, a3);
  // The facets of the model axes, a diameter of the first circle.
  const double sxx = r->Sigma_xx(), syy = r->Sigma_yy(), sxy = r->Sigma_xy();
  // The two points have opposite shear and their middle is the circle's centre: sxx = 40, syy = 20
  // and sxy = 10 give the centre 30 and a radius of about 14.1.
  Texte_entier(dc, 131, sxx + 2 * ch, sxy + 2 * ch, a1);
  Texte_entier(dc, 131, syy + 2 * ch, -sxy + 2 * ch, a2);
  Segment(dc, 131, sxx, sxy, syy, -sxy);
  Trait(dc, 151, Xmin, Ymin, Xmax, Ymax);
  // The value column.
  const double pas = (Ymax - Ymin) / 15, th = pas / 4, tw = 0.6 * th;
  Texte(dc, 151, Xmin + 3 * tw, Ymax - 4 * th, 0, 1.5 * th, 1.5 * tw,
        Majuscules_sans_accents(Message_numero(761)) + " " + Entier_en_texte_court(Noeud));
  double y = Ymax;
  for (const std::string& ligne : Lignes()) {
    y -= pas;
    Texte(dc, 151, xr + 2 * tw, y, 0, th, tw, ligne);
  }
}

namespace {

class TMenu_mohr : public TMenu {
 public:
  explicit TMenu_mohr(TWindowsObject* proprietaire_) : TMenu(proprietaire_, 1) { Ajouter_menu_fichier(); }
};

}  // namespace

TFenetre_mohr::TFenetre_mohr(TWindowsObject* proprietaire, std::int32_t noeud, TStructure_plane* structure)
    : TFenetre_secondaire(proprietaire, Message_numero(1628), static_cast<std::int32_t>(180 * Facteur_ecran()),
                          static_cast<std::int32_t>(130 * Facteur_ecran())) {
  Centrer();
  genre = genre_mohr;
  auto m = std::make_unique<TMenu_mohr>(this);
  const HMENU h = m->handle;
  // As in the cut window, the handle is taken before ownership of the menu moves away.
  Attacher_menu(std::move(m), h);
  Dessin = new TDessin_mohr(this, noeud, structure);
}

HICON TFenetre_mohr::Icone() const { return LoadIconA(Instance_programme(), "isoval"); }

void TFenetre_mohr::Executer_commande(TMessage_fenetre& message) {
  // Closing is handled here; the other commands go to the base window.
  if (Numero_commande(message) == 142) {
    Fermer();
    return;
  }
  TFenetre_principale::Executer_commande(message);
}
