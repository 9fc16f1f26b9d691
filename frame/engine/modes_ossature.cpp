// Frame calculation: natural modes (consistent mass of the pieces plus the
// lumped masses) and elastic buckling under the static study on view.

#include "frame/engine/calcul_ossature.h"

#include "frame/engine/charges_sur_poutres.h"
#include "frame/engine/element_poutre.h"
#include "frame/engine/forces_elementaires.h"
#include "frame/engine/maillage_ossature.h"
#include "frame/engine/masses.h"

#include "foundation/textes.h"
#include "model/ossature/ossature.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/ossature/poutres.h"
#include "model/ossature/ressorts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

// Finds the natural modes and the elastic buckling of a frame, two runs that share one
// preparation. The preparation builds and numbers a cut mesh and assembles the stiffness; each run
// then assembles its second matrix, from masses or from the static forces, factors the stiffness
// and searches the eigenvalues. The steps hand over through rigidite, seconde_matrice and the
// erreur flag, so their order is fixed and a failed step ends the run. Both runs take their
// settings from here, with the number of values held between 1 and nombre_valeurs_propres.
TParametres_valeurs_propres TCalcul_ossature::Parametres(bool flambement) const {
  TParametres_valeurs_propres p;
  const TParametres_analyse_modale* m = flambement ? ossature->Flambement.get() : ossature->Modes_propres.get();
  p.nature = flambement ? TParametres_analyse_modale::flambement : TParametres_analyse_modale::modes_propres;
  if (m) {
    p.nombre = std::clamp(m->Nombre, 1, nombre_valeurs_propres);
    p.precision = m->Precision;
    // Buckling always runs without a shift.
    p.decalage = flambement ? 0 : m->Decalage;
  }
  return p;
}

bool TCalcul_ossature::Preparer_analyse_modale() {
  if (!Maillage || ossature == nullptr) return false;
  if (!Demarrer("o", true)) return false;
  if (!Verifier_modele()) return false;
  if (!Maillage->Construire(false)) {
    Erreur(Message(5250));
    return false;
  }
  journal.Ecrire_titre_encadre(Message(1330));
  Ligne(11, Message(1330));
  sortie.Nouvelle_ligne();
  Ligne(10, Message(1329));
  sortie.Nouvelle_ligne();
  // The result is not tested, because a failed renumbering still leaves each node with a rank of
  // its own. The ranks must be set before the matrices are assembled.
  Maillage->Numeroter();
  Maillage->Rapport(journal);
  Equations(false);
  if (erreur) return false;
  Assembler_rigidite();
  return !erreur;
}

void TCalcul_ossature::Calcul_modal() {
  // Cleared before anything can fail, so that a stopped run does not leave the energies of an
  // earlier one.
  energies.clear();
  if (!Preparer_analyse_modale()) return;
  Assembler_masse();
  if (erreur) return;
  const TParametres_valeurs_propres p = Parametres(false);
  // The returned count limits how many modes can be asked for: with a count of 4 and 6 modes
  // requested the run stops with an error giving the 4.
  const int c = seconde_matrice->Verifier_diagonale();
  if (c < p.nombre) {
    Erreur(Message(1518) + std::to_string(c));
    return;
  }
  // Applied once both matrices are assembled and before Factoriser; later it could not enter the
  // factors.
  Decaler_spectre(p.decalage);
  sortie.Nouvelle_ligne();
  Ligne(11, Message(1341));
  journal.Ecrire_titre_encadre(Message(1341));
  if (!rigidite->Factoriser() || erreur) return;
  sortie.Nouvelle_ligne();
  Modes_propres();
  if (erreur) return;
  Ecrire_modes();
  if (erreur) return;
  Ecrire_masses_modales();
}

void TCalcul_ossature::Calcul_flambement(std::int32_t k) {
  numero_flambement = k;
  if (!Preparer_analyse_modale()) return;
  Assembler_rigidite_geometrique();
  if (erreur) return;
  const TParametres_valeurs_propres p = Parametres(true);
  const int c = seconde_matrice->Verifier_diagonale();
  if (c < p.nombre) {
    Erreur(Message(1519) + std::to_string(c));
    return;
  }
  sortie.Nouvelle_ligne();
  Ligne(11, Message(1341));
  journal.Ecrire_titre_encadre(Message(1341));
  if (!rigidite->Factoriser() || erreur) return;
  sortie.Nouvelle_ligne();
  Flambement();
  if (erreur) return;
  Ecrire_flambement();
}

// Acts on the three translations only, so the mass brings no rotational inertia, and passes over
// those without an equation. Reading the term back first lets several masses add up at one node.
void TCalcul_ossature::Ajouter_masse_noeud(std::int32_t noeud, double masse) {
  std::int32_t L[6];
  Ddl_noeud(noeud, L);
  for (int k = 0; k < 3; ++k)
    if (L[k] > 0) seconde_matrice->Definir_terme_vecteur(L[k], seconde_matrice->Terme_vecteur(L[k]) + masse);
}

void TCalcul_ossature::Assembler_masse() {
  journal.Ligne_vide();
  journal.Ecrire_ligne(Message(1486));
  Ligne(14, Message(1486));
  TMatrice_globale* M = Creer_matrice(20);
  if (M == nullptr) return;
  // Set before the lumped masses, since Ajouter_masse_noeud writes through this pointer.
  seconde_matrice = M;
  Ligne(14, Message(1337));
  if (!M->Preparer() || erreur) return;
  Matrice_element Me;
  TElements_assembles elements;
  elements.Reserver(static_cast<int>(Elements_calcul.size()), 12);
  for (auto& e : Elements_calcul) {
    // Springs are left out here; their mass is lumped at their ends below.
    if (e->code == 0 || e->code == code_resl || !M->Element_dans_matrice(e->nombre_ddl, e->ddl)) continue;
    e->Matrice_de_masse(Me);
    elements.Ajouter(e->nombre_ddl, e->ddl, Me);
  }
  if (!M->Assembler_elements(elements, 1)) return;
  const TElements_poutre& E = *Maillage->Elements;
  for (std::int32_t i = 1; i <= E.nombre; ++i) {
    const TElement_ossature* e = E.Element(i);
    if (e->code != code_resl) continue;
    const TRessort* r = ossature->Ressorts ? ossature->Ressorts->Ressort(e->numero) : nullptr;
    if (r == nullptr) continue;
    // Half the spring's mass goes to each end: a mass of 12 gives 6 and 6.
    Ajouter_masse_noeud(e->noeud_1, r->Masse * 0.5);
    Ajouter_masse_noeud(e->noeud_2, r->Masse * 0.5);
  }
  for (std::int32_t j = 1; Masses && j <= Masses->nombre; ++j) {
    const TMasse* m = Masses->Masse(j);
    if (m->genre == 1) {
      // Only model nodes are accepted; a number beyond them would fall on a cut point or a hinge
      // node.
      if (m->cible >= 1 && m->cible <= Maillage->Noeuds->nombre_noeuds_modele) Ajouter_masse_noeud(m->cible, m->valeur);
      continue;
    }
    for (std::int32_t i = 1; i <= E.nombre; ++i) {
      const TElement_ossature* e = E.Element(i);
      // Springs are excluded because their numbers overlap those of the beams.
      if (e->code == code_resl || e->code == 0 || e->numero != m->cible) continue;
      // Each piece gives half its mass to each end. A beam of length 6 in 3 pieces with 10 per
      // length gives 10 at its ends and 20 at both cut points, 60 in all.
      const double q = (e->abscisse_2 - e->abscisse_1) * m->valeur * 0.5;
      Ajouter_masse_noeud(e->noeud_1, q);
      Ajouter_masse_noeud(e->noeud_2, q);
    }
  }
  M->Terminer_assemblage();
  Ligne(14, Message(1332) + " = " + Reel_en_texte(M->Plus_grande_diagonale()));
}

void TCalcul_ossature::Assembler_rigidite_geometrique() {
  journal.Ligne_vide();
  journal.Ecrire_ligne(Message(1504));
  Ligne(14, Message(1504));
  // The static study on view: its end forces and its loads. Without them
  // the buckling would run on zero forces.
  const std::int32_t nb = ossature->Poutres ? ossature->Poutres->nombre : 0;
  std::error_code ec;
  const auto taille = std::filesystem::file_size(TForces_elementaires::Nom_fichier(1), ec);
  TCharges_sur_poutres charges;
  // The forces file must hold at least one record per beam. The error code is tested first, as the
  // size means nothing when the query fails.
  if (ec || taille < static_cast<std::uintmax_t>(nb) * TForces_elementaires::taille_enregistrement ||
      !charges.Ouvrir_courant()) {
    Erreur(Message(5400));
    return;
  }
  TForces_elementaires store;
  if (!store.Ouvrir_courant()) {
    Erreur(Message(5400));
    return;
  }
  TMatrice_globale* G = Creer_matrice(52);
  if (G == nullptr) return;
  seconde_matrice = G;
  Ligne(14, Message(1337));
  if (!G->Preparer() || erreur) return;
  // Each piece's parent forces and loads, read once.
  std::vector<Vecteur_element> forces(Elements_calcul.size());
  std::vector<std::unique_ptr<TCharges_sur_poutre>> charges_pieces(Elements_calcul.size());
  for (std::size_t i = 0; i < Elements_calcul.size(); ++i) {
    const TElement_poutre& e = *Elements_calcul[i];
    Vecteur_element& F = forces[i];
    for (double& x : F) x = 0;
    if (e.code == 0 || e.code == code_resl) {
      // An empty load set, because the assembly below dereferences this pointer for springs as
      // well.
      charges_pieces[i] = std::make_unique<TCharges_sur_poutre>();
      continue;
    }
    double R[18] = {};
    store.Lire(e.poutre, R);
    // Pieces of one beam all receive the same 18 values, those of the whole beam.
    for (int k = 0; k < 18; ++k) F[k] = R[k];
    charges_pieces[i] = charges.Charges_de_poutre(e.poutre);
  }
  Matrice_element Ke;
  TElements_assembles elements;
  elements.Reserver(static_cast<int>(Elements_calcul.size()), 12);
  // The buckling dialog's end-moment box is the parameters' second flag.
  const bool moments = ossature->Flambement && ossature->Flambement->Energie;
  for (std::size_t i = 0; i < Elements_calcul.size(); ++i) {
    TElement_poutre& e = *Elements_calcul[i];
    if (e.code == 0 || !G->Element_dans_matrice(e.nombre_ddl, e.ddl)) continue;
    // Has to be set before the matrix is computed on the next line.
    e.moments_extremites = moments;
    e.Matrice_de_rigidite_geometrique(forces[i], *charges_pieces[i], Ke);
    elements.Ajouter(e.nombre_ddl, e.ddl, Ke);
  }
  if (!G->Assembler_elements(elements, 1)) return;
  G->Terminer_assemblage();
  Ligne(14, Message(1332) + " = " + Reel_en_texte(G->Plus_grande_diagonale()));
}

void TCalcul_ossature::Modes_propres() {
  journal.Ecrire_titre_encadre(Message(828));
  const TParametres_valeurs_propres p = Parametres(false);
  const TParametres_analyse_modale* m = ossature->Modes_propres.get();
  // Method 1, or no parameters at all, uses the subspace search; any other method uses inverse
  // iteration.
  if (m == nullptr || m->Methode == 1) Sous_espace(p);
  else Iteration_inverse(rigidite, seconde_matrice, p);
  if (!erreur && m && m->Energie) Grandeurs_modales();
}

void TCalcul_ossature::Flambement() {
  journal.Ecrire_titre_encadre(Message(1505));
  // Buckling uses the subspace search whatever method its parameters name.
  Sous_espace(Parametres(true));
}

std::vector<double> TCalcul_ossature::Mode(std::int32_t m) const {
  // One entry more than the equations, so that equation numbers from 1 index it directly; entry 0
  // stays 0. Without a mode file the whole vector is zero.
  std::vector<double> U(static_cast<std::size_t>(n) + 1, 0.0);
  if (fichier_modes) fichier_modes->Lire(m, U.data() + 1);
  return U;
}

void TCalcul_ossature::Grandeurs_modales() {
  const std::int32_t nb = Parametres(false).nombre;
  const std::size_t ne = Elements_calcul.size();
  // Two rows per mode: mode m has its strain energies at 2m - 2 and its kinetic ones at 2m - 1, so
  // mode 3 uses rows 4 and 5.
  energies.assign(static_cast<std::size_t>(2 * nb), std::vector<double>(ne, 0.0));
  Ligne(14, Message(824));
  Ligne(14, Message(829));
  journal.Ligne_vide();
  journal.Ecrire_ligne(Message(824));
  journal.Ligne_vide();
  for (std::int32_t m = 1; m <= nb; ++m) {
    sortie.Ecrire_texte(1, Entier_en_texte(m, 3) + " ");
    const std::vector<double> phi = Mode(m);
    std::vector<double>& d = energies[static_cast<std::size_t>(2 * m - 2)];
    std::vector<double>& c = energies[static_cast<std::size_t>(2 * m - 1)];
    double D = 0, Cmax = 0;
    for (std::size_t j = 0; j < ne; ++j) {
      // Works on a copy, so that localising the mode does not alter the elements of the
      // calculation.
      TElement_poutre e(*Elements_calcul[j]);
      if (e.code == 0) continue;
      e.Localiser(C.data(), phi.data());
      const double L = e.Longueur();
      if (L <= 0) continue;
      // Taken per unit length, so that pieces of different lengths can be compared.
      d[j] = e.Energie_de_deformation() / L;
      D = std::max(D, d[j]);
      c[j] = e.code == code_resl ? 0 : e.Energie_cinetique() / L;
      Cmax = std::max(Cmax, c[j]);
    }
    // A mode with almost no energy is divided by 1 and not by a value near zero.
    if (std::fabs(D) < 1e-8) D = 1;
    if (std::fabs(Cmax) < 1e-8) Cmax = 1;
    for (std::size_t j = 0; j < ne; ++j) {
      // Scaled to a percentage of the largest piece: 2, 8 and 4 become 25, 100 and 50.
      d[j] *= 100 / D;
      c[j] *= 100 / Cmax;
    }
  }
}
