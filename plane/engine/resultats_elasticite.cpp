// Result files of the plane elasticity runs.

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/valeurs_rapport.h"
#include "foundation/utilitaires.h"
#include "numerics/matrice_profil.h"
#include "model/structure/reactions.h"
#include "foundation/types_calcul.h"
#include "plane/engine/contraintes.h"
#include "plane/engine/element_elasticite.h"
#include "plane/engine/noms_resultats.h"
#include "plane/engine/structure_plane.h"
#include "plane/engine/thermo_elasticite.h"

#include <algorithm>
#include <numbers>

namespace {

// Writes the text results of the elasticity runs: the displacements and stresses of a static
// study, the mode shapes with optional energies, and the report of modal masses. Solver vectors
// are in equation order and become node values only as each line is written. The two modal writers
// fetch each shape by its number, from 1, in Solveur.fichier_modes, so the modes must have been
// computed first; a shape that cannot be read abandons the file. The order of the columns is
// shared with the nodal store that reads them back.
std::string Aligner_droite(const std::string& t, std::size_t n) {
  return t.size() >= n ? t : std::string(n - t.size(), ' ') + t;
}

void Entete(TFichier_texte& f, const std::string& heure) {
  f.Ecrire_ligne("$debut");
  f.Ecrire_ligne("$heure");
  f.Ecrire_ligne(heure);
  f.Ecrire_ligne("$version");
  f.Ecrire_ligne(Version_texte());
}

}  // namespace

// Gives u in dof order: a dof with no equation, or with one beyond u's length, reads 0. With
// equations 0, 1, 2 and u = {7, 8} the result is {0, 7, 8}.
std::vector<double> TThermo_elasticite::Solution_par_ddl(const std::vector<double>& u) {
  std::vector<double> d(static_cast<std::size_t>(Solveur.n), 0.0);
  for (std::int32_t i = 1; i <= Solveur.n; ++i) {
    const std::int32_t q = Solveur.Equation(i);
    if (q > 0 && q <= static_cast<std::int32_t>(u.size()))
      d[static_cast<std::size_t>(i - 1)] = u[static_cast<std::size_t>(q - 1)];
  }
  return d;
}

bool TThermo_elasticite::Ecrire_resultats_cas(const std::string& nom, std::int32_t k, const std::vector<double>& u,
                                              TContraintes& store) {
  TFichier_texte f;
  if (!f.Creer_remplacement(Nom_resultat_plan(nom, TResultat_plan::elasticite, k))) return false;
  // The nodal store tests this flag when it reads values back, and with it set applies no
  // conversion from the older units.
  Structure.Resultats_en_SI = true;
  Entete(f, Structure.Heure);
  f.Ecrire_ligne("$noeuds");
  for (std::int32_t j = 1; j <= Structure.noeuds->Nombre_total(); ++j) {
    double u1, u2;
    Deplacement_noeud(j, u, u1, u2);
    double r[10];
    store.Lire(j, r);
    std::string ligne;
    // Seven columns, in the order Lire_elasticite expects: two displacements, two principal
    // stresses, their angle, the third stress, then one more stress. The angle comes before the
    // third stress here, though the store's record holds them the other way round, so a change of
    // order must be made in both places.
    for (double v : {u1, u2, r[0], r[1], r[2], r[5], r[9]}) ligne += Reel_en_texte_18_blanc(v);
    f.Ecrire_ligne(ligne);
  }
  store.Fermer();
  Structure.Reactions->Ecrire(f);
  f.Ecrire_ligne("$somme");
  f.Ecrire_ligne(Reel_en_texte(Structure.Reactions->Somme[0]) + " " + Reel_en_texte(Structure.Reactions->Somme[1]));
  f.Ecrire_ligne("$fin");
  return f.Fermer();
}

// Strain and kinetic energy of each element for the shape v, per unit volume so that large
// elements do not dominate, then scaled to percentages.
void TThermo_elasticite::Parts_d_energie(std::vector<double>& v, std::vector<double>& es, std::vector<double>& ek) {
  const std::int32_t n = Structure.elements->nombre;
  es.assign(static_cast<std::size_t>(n), 0.0);
  ek.assign(static_cast<std::size_t>(n), 0.0);
  double max_s = 0, max_k = 0;
  for (std::int32_t e = 1; e <= n; ++e) {
    TElement_elasticite E;
    Creer_element(e, v.data(), E);
    // The solid of revolution when axisymmetric; no nodal frame enters it.
    const double V = E.Volume();
    // An element without volume keeps 0 and takes no part in the maxima, which also avoids the
    // division.
    if (V <= 0) continue;
    es[static_cast<std::size_t>(e - 1)] = E.Energie_de_deformation() / V;
    ek[static_cast<std::size_t>(e - 1)] = E.Energie_cinetique() / V;
    max_s = std::max(max_s, es[static_cast<std::size_t>(e - 1)]);
    max_k = std::max(max_k, ek[static_cast<std::size_t>(e - 1)]);
  }
  // The densest element of the mode gets 100; a mode of no energy gets 0s.
  for (std::size_t e = 0; e < es.size(); ++e) {
    // Each energy is scaled by its own maximum: strain densities of 2 and 8 become 25 and 100,
    // whatever the kinetic ones are.
    es[e] = max_s > 0 ? 100 * es[e] / max_s : 0;
    ek[e] = max_k > 0 ? 100 * ek[e] / max_k : 0;
  }
}

bool TThermo_elasticite::Ecrire_modes(const std::string& nom, const std::vector<double>& frequences) {
  if (Solveur.fichier_modes == nullptr) return false;
  TFichier_texte f;
  if (!f.Creer_remplacement(Nom_resultat_plan(nom, TResultat_plan::modes_elasticite))) return false;
  Entete(f, Structure.Heure);
  std::vector<double> v(static_cast<std::size_t>(Solveur.n), 0.0);
  for (std::size_t m = 1; m <= frequences.size(); ++m) {
    if (!Solveur.fichier_modes->Lire(static_cast<int>(m), v.data())) {
      f.Abandonner();
      return false;
    }
    Centres_QUA8(v);
    f.Ecrire_ligne("$mode");
    f.Ecrire_ligne(Entier_en_texte_court(static_cast<std::int32_t>(m)));
    f.Ecrire_ligne("frequence");
    f.Ecrire_ligne(Reel_en_texte_18(frequences[m - 1]));
    f.Ecrire_ligne("noeuds");
    for (std::int32_t j = 1; j <= Structure.noeuds->Nombre_total(); ++j) {
      double u1, u2;
      Deplacement_noeud(j, v, u1, u2);
      // Two values per node, which Lire_mode puts in the first two places of the record.
      f.Ecrire_ligne(Reel_en_texte_18_blanc(u1) + Reel_en_texte_18(u2));
    }
    // The energies come from the same v as the node lines, one line per element in element order.
    if (Structure.Parametres_modaux->Energie) {
      std::vector<double> es, ek;
      Parts_d_energie(v, es, ek);
      f.Ecrire_ligne("energie");
      for (std::size_t e = 0; e < es.size(); ++e)
        f.Ecrire_ligne(Reel_en_texte_18_blanc(es[e]) + Reel_en_texte_18(ek[e]));
    }
    f.Ecrire_ligne("////");
  }
  f.Ecrire_ligne("$fin");
  return f.Fermer();
}

bool TThermo_elasticite::Ecrire_masses_modales(const std::string& nom, const std::vector<double>& frequences) {
  TMatrice_globale* M = Solveur.seconde_matrice;
  // With no frequencies the mode file is not needed, and the report keeps its headings and total
  // mass with empty tables.
  if (M == nullptr || (Solveur.fichier_modes == nullptr && !frequences.empty())) return false;
  TFichier_texte f;
  if (!f.Creer_remplacement(Nom_resultat_plan(nom, TResultat_plan::masses_elasticite))) return false;
  auto message = [this](int n) { return Solveur.Message(n); };
  f.Ecrire_ligne();
  f.Ecrire_ligne();
  f.Ecrire_ligne();
  f.Ecrire_ligne(message(66) + Nom_fichier_donnees(Solveur.nom_donnees, ".cal"));
  f.Ecrire_ligne();
  f.Ecrire_ligne(message(65) + Date_texte());
  f.Ecrire_ligne();
  f.Ecrire_ligne();
  f.Ecrire_ligne(Majuscules_sans_accents(message(837)) + " :");
  // A structure of almost no mass gets the title alone; past this point Masse_totale can be a
  // divisor.
  if (Masse_totale < 1e-5) return f.Fermer();
  f.Ecrire_ligne();
  f.Ecrire_ligne();
  f.Ecrire_ligne(message(1529) + " :");
  f.Ecrire_ligne();
  f.Ecrire_ligne(message(1527) + "   " + message(1528) + Aligner_droite("ki", 12) + Aligner_droite("mi", 19));
  f.Ecrire_ligne();
  const auto n = static_cast<std::size_t>(Solveur.n);
  std::vector<std::vector<double>> V;
  std::vector<double> masses;
  std::vector<double> W(n, 0.0);
  for (std::size_t m = 1; m <= frequences.size(); ++m) {
    std::vector<double> v(n, 0.0);
    if (!Solveur.fichier_modes->Lire(static_cast<int>(m), v.data())) {
      f.Abandonner();
      return false;
    }
    // W is shared by all the products, so it is cleared before each one.
    std::fill(W.begin(), W.end(), 0.0);
    M->Produit(v.data(), W.data());
    double mm = 0;
    // The modal mass, v times M v, is summed over the nL free equations only; the participation
    // factors below use the same range, so the two stay consistent.
    for (std::int32_t q = 0; q < nL; ++q) mm += v[static_cast<std::size_t>(q)] * W[static_cast<std::size_t>(q)];
    // A mode null over the free equations has no mass to share: the report
    // ends there, as the plate one does.
    if (mm < 1e-12) return f.Fermer();
    // The modal stiffness follows from k = w² m: 10 Hz and a modal mass of 2 give w = 62.83 and k
    // of about 7896.
    const double w = 2 * std::numbers::pi * frequences[m - 1];
    f.Ecrire_ligne(Entier_en_texte(static_cast<std::int32_t>(m), 3) + Format_reel(13, 3, frequences[m - 1]) + "    " +
                   Format_reel(16, -1, w * w * mm) + "    " + Format_reel(16, -1, mm));
    // V and masses grow together, so index m names the same mode in both.
    V.push_back(std::move(v));
    masses.push_back(mm);
  }
  f.Ecrire_ligne();
  f.Ecrire_ligne();
  f.Ecrire_ligne(message(1522) + " = " + Format_reel_compact(16, 3, Masse_totale) + " Kg");
  // Both directions' factors first: a mode that does not move along one
  // has round-off there, read beside the largest of both.
  TParticipations_modales table;
  std::vector<double> facteurs[2], effectives[2];
  for (int direction = 0; direction < 2; ++direction) {
    // The unit vector of the direction, in the nodes' frames and equation order.
    std::vector<double> D(n, 0.0);
    for (std::int32_t j = 1; j <= N; ++j) {
      double R[4];
      Structure.Rotation_noeud(j, R);
      std::int32_t a, b;
      Equations_noeud(j, a, b);
      // The direction picks a column of the 2 by 2 matrix R, stored by rows: for {1, 0, 0, 1}
      // direction 0 gives (1, 0) and direction 1 gives (0, 1).
      const double c1 = direction == 0 ? R[0] : R[1], c2 = direction == 0 ? R[2] : R[3];
      // An equation number of 0 has no entry in D and is skipped.
      if (a > 0) D[static_cast<std::size_t>(a - 1)] += c1;
      if (b > 0) D[static_cast<std::size_t>(b - 1)] += c2;
    }
    std::fill(W.begin(), W.end(), 0.0);
    M->Produit(D.data(), W.data());
    for (std::size_t m = 0; m < V.size(); ++m) {
      double p = 0;
      for (std::int32_t q = 0; q < nL; ++q) p += V[m][static_cast<std::size_t>(q)] * W[static_cast<std::size_t>(q)];
      // With p = 6 and a modal mass of 4, the factor is 1.5 and the effective mass p * gamma is 9.
      // The effective mass does not depend on how the mode is scaled, since p grows with the scale
      // and the modal mass with its square.
      const double gamma = p / masses[m];
      facteurs[direction].push_back(gamma);
      effectives[direction].push_back(p * gamma);
      // Each value of both directions is noted before any line is printed, because the table
      // judges round-off against the largest.
      table.Noter(gamma, p * gamma);
    }
  }
  for (int direction = 0; direction < 2; ++direction) {
    f.Ecrire_ligne();
    f.Ecrire_ligne();
    const bool axi = Structure.Axisymetrique();
    f.Ecrire_ligne(message(1354) + " : " + (direction == 0 ? (axi ? "r" : "x") : (axi ? "z" : "y")));
    f.Ecrire_ligne();
    f.Ecrire_ligne(message(1527) + "   " + message(1524) + "   " + message(1523) + Aligner_droite("% ", 5) +
                   message(1522));
    f.Ecrire_ligne();
    double somme = 0;
    for (std::size_t m = 0; m < V.size(); ++m) {
      // The sum adds what table.Masse returns, not the raw effective mass.
      somme += table.Masse(effectives[direction][m]);
      f.Ecrire_ligne(table.Ligne(static_cast<std::int32_t>(m + 1), facteurs[direction][m], effectives[direction][m],
                                 Masse_totale));
    }
    f.Ecrire_ligne();
    // The share of the total mass the listed modes carry: 45 Kg out of 50 prints as 90 %.
    f.Ecrire_ligne(message(1525) + Format_reel_compact(16, 3, somme) +
                   " Kg = " + Format_reel(5, 2, 100 * somme / Masse_totale) + " % " + message(1522));
  }
  return f.Fermer();
}
