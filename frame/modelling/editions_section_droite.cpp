// The properties and outline reports of a beam section.

#include "frame/modelling/editions_section_droite.h"

#include "frame/modelling/fenetre_section_droite.h"

#include "model/ossature/ossature.h"
#include "model/ossature/sections_poutres.h"

#include "foundation/textes.h"
#include "foundation/valeurs_rapport.h"

#include <cmath>
#include <cstdlib>

namespace {

// The size of a quantity of dimension d (a length 1, the Wagner products 5,
// BETAW 6) for the section at x, from its polar radius of gyration r: r for
// a length, Io r^(d - 4) beyond. A value below 1e-9 of it is round-off, the
// zero of a symmetry the outline's shape does not tell.
double Echelle(const TSection_poutre& s, double x, std::int32_t d) {
  // With Io = 4e-6 and A = 0.01, r is 0.02, which gives 8e-8 for dimension 5 and 1.6e-9 for
  // dimension 6. Property 21 is the one printed as Io.
  const double A = s.Propriete_en(TSection_poutre::AIRE, x), Io = s.Propriete_en(21, x);
  // A missing area or inertia gives a size of 0, hence no reference to compare with.
  const double r = A > 0 && Io > 0 ? std::sqrt(Io / A) : 0;
  return d == 1 ? r : Io * std::pow(r, d - 4);
}

// One value per station, each " " + a compact real, at most 50 characters;
// with a dimension, its round-off beside the section's size written as 0.
std::string Valeurs(const TSection_poutre& s, std::int32_t id, double facteur, std::int32_t largeur,
                    std::int32_t decimales, bool compact = true, std::int32_t dimension = 0) {
  std::string t;
  const bool variable = s.Type_section == TSection_poutre::variable;
  // A variable section is sampled at its start, middle and end, so the line carries three values;
  // other sections give one.
  for (double x : variable ? std::vector<double>{0, 0.5, 1} : std::vector<double>{0}) {
    const double v = s.Propriete_en(id, x) * facteur;
    // The size is multiplied by the same factor as the value, so both are compared in the printed
    // unit. Dimension 0 passes no size.
    const std::string texte =
        Format_sans_residu(largeur, decimales, v, dimension > 0 ? Echelle(s, x, dimension) * facteur : 0);
    t += compact ? " " + Supprimer_blancs(texte) : texte;
  }
  return Couper(t, 50);
}

// 1 / property, station by station.
std::string Inverses(const TSection_poutre& s, std::int32_t id) {
  std::string t;
  const bool variable = s.Type_section == TSection_poutre::variable;
  for (double x : variable ? std::vector<double>{0, 0.5, 1} : std::vector<double>{0}) {
    const double k = s.Propriete_en(id, x);
    // A zero property prints as 0 instead of being divided by. The fixed width of 7 separates the
    // stations.
    t += Format_reel(7, 4, k != 0 ? 1 / k : 0);
  }
  return Couper(t, 50);
}

// Shear areas: each value followed by a blank.
std::string Valeurs_suivies(const TSection_poutre& s, std::int32_t id, double facteur) {
  std::string t;
  const bool variable = s.Type_section == TSection_poutre::variable;
  for (double x : variable ? std::vector<double>{0, 0.5, 1} : std::vector<double>{0})
    t += Format_reel_compact(12, 3, s.Propriete_en(id, x) * facteur) + " ";
  return Couper(t, 50);
}

}  // namespace

// Builds the report as plain lines, taking its wording through texte so that it needs no report
// object. Properties are in metres and the factors convert them to centimetres: 100 for a length,
// 1e4 for an area, 1e8 for an inertia, up to 1e12 for cm6.
std::vector<std::string> Lignes_caracteristiques(const TSection_poutre& s, std::int32_t probleme,
                                                 const std::function<std::string(std::int32_t)>& texte) {
  std::vector<std::string> l;
  const std::string m = "   ";
  auto blanc = [&] { l.emplace_back(); };
  l.push_back(s.Nom + " " + s.Designation);
  blanc();
  if (s.Type_section != TSection_poutre::quelconque && s.Type_section != TSection_poutre::variable) {
    l.push_back(m + texte(1469) + " =" + Valeurs(s, 24, 100, 12, 4) + " cm");
    blanc();
  }
  // Compacting is turned off here and for the inertias, so the 12-character fields of several
  // stations line up.
  l.push_back(m + texte(1075) + " = " + Valeurs(s, 1, 1e4, 12, 4, false) + " cm2");
  l.push_back(m + "IY   = " + Valeurs(s, 2, 1e8, 12, 4, false) + " cm4 ");
  l.push_back(m + "IZ   = " + Valeurs(s, 3, 1e8, 12, 4, false) + " cm4 ");
  l.push_back(m + "Io   = " + Valeurs(s, 21, 1e8, 12, 4, false) + " cm4 ");
  blanc();
  // Without a geometry neither symmetry can be established, so both flags are false and the lines
  // that depend on them are printed.
  const bool geometrie = s.Geometrie != nullptr;
  const bool sym_z = geometrie && !s.Symetrie_propriete(9);  // symmetric about Z
  const bool sym_y = geometrie && !s.Symetrie_propriete(10);  // symmetric about Y
  const std::int32_t code = s.Code_forme();
  // Torsion, warping, the BETA terms and the shear centre are left out for problem type 7.
  if (probleme != 7) {
    l.push_back(m + texte(1453) + Valeurs(s, 11, 1e8, 12, 4) + " cm4 ");
    blanc();
    if (code != 1 && code != 2) {
      l.push_back(m + texte(1451) + Valeurs(s, 8, 1e12, 12, 4) + " cm6 ");
      blanc();
    }
    // Symmetry about Z makes BETAY and YB zero, so they are printed only without it; BETAZ and ZB
    // follow the symmetry about Y in the same way.
    if (!sym_z) {
      l.push_back(m + "BETAY  = " + Valeurs(s, 9, 1e10, 12, 4, true, 5) + " cm5 ");
      l.push_back(m + "YB  = " + Valeurs(s, 25, 100, 12, 4, true, 1) + " cm ");
    }
    if (!sym_y) {
      l.push_back(m + "BETAZ  = " + Valeurs(s, 10, 1e10, 12, 4, true, 5) + " cm5 ");
      l.push_back(m + "ZB  = " + Valeurs(s, 26, 100, 12, 4, true, 1) + " cm ");
    }
    // BETAW needs both symmetries to be absent, whereas the shear centre below is printed as soon
    // as one is: only double symmetry puts it at the centroid.
    if (!sym_z && !sym_y) l.push_back(m + "BETAW  = " + Valeurs(s, 15, 1e12, 12, 4, true, 6) + " cm6 ");
    blanc();
    if (!sym_z || !sym_y) {
      l.push_back(m + texte(1457));
      blanc();
      l.push_back(m + "YC  = " + Valeurs(s, 6, 100, 12, 4, true, 1) + " cm ");
      l.push_back(m + "ZC  = " + Valeurs(s, 7, 100, 12, 4, true, 1) + " cm ");
      blanc();
    }
  }
  l.push_back(m + texte(1117));
  blanc();
  l.push_back(m + m + "kY = " + Valeurs(s, 12, 1, 7, 4));
  l.push_back(m + m + "kZ = " + Valeurs(s, 13, 1, 7, 4));
  blanc();
  l.push_back(m + texte(1465));
  blanc();
  l.push_back(m + m + "AY = " + Valeurs_suivies(s, 22, 1e4) + " cm2");
  l.push_back(m + m + "AZ = " + Valeurs_suivies(s, 23, 1e4) + " cm2");
  blanc();
  l.push_back(m + texte(1460));
  blanc();
  // The last argument is the property to invert, so these two lines are the reciprocals of kY and
  // kZ above.
  l.push_back(m + m + texte(8950) + " Y = " + Inverses(s, 12));
  l.push_back(m + m + texte(8950) + " Z = " + Inverses(s, 13));
  blanc();
  l.push_back(m + texte(1467));
  blanc();
  l.push_back(m + m + "Wpl.Y = " + Valeurs(s, 4, 1e6, 14, 3) + " cm3");
  l.push_back(m + m + "Wpl.Z = " + Valeurs(s, 5, 1e6, 14, 3) + " cm3");
  blanc();
  return l;
}

TSection_poutre* TEditions_section_droite::Section() const { return Fenetre ? Fenetre->Section_modele() : nullptr; }

void TEditions_section_droite::Ecrire_entete(const TSection_poutre& s) {
  Ecrire_titre(Message(1071) + " : " + Entier_en_texte_court(Fenetre->Numero_section));
  fichier.Ecrire_ligne(s.Nom + " " + s.Designation);
  fichier.Ecrire_ligne();
}

void TEditions_section_droite::Editer_caracteristiques() {
  TSection_poutre* s = Section();
  // The section is checked first, so no report is opened when there is none to describe.
  if (!s || !Ouvrir()) return;
  // Writes the title alone and not Ecrire_entete, because the first line of
  // Lignes_caracteristiques already gives the name and designation.
  Ecrire_titre(Message(1071) + " : " + Entier_en_texte_court(Fenetre->Numero_section));
  // Without a current structure, 8 stands in; being different from 7, it keeps the torsion part of
  // the report.
  const std::int32_t probleme = Ossature_courante ? Ossature_courante->Type_de_probleme : 8;
  for (const std::string& ligne : Lignes_caracteristiques(*s, probleme, [this](std::int32_t n) { return Message(n); }))
    fichier.Ecrire_ligne(ligne);
}

void TEditions_section_droite::Editer_geometrie() {
  TSection_poutre* s = Section();
  if (!s || !Ouvrir()) return;
  Ecrire_entete(*s);
  // A section without geometry gets a report holding the header only.
  if (s->Geometrie) s->Geometrie->Ecrire_liste(fichier);
}
