// Result files of the heat-conduction runs: ".et", ".ett" and scratch
// file 26 of the steady temperatures.

#include "plane/engine/analyse_thermique.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "numerics/fichiers_travail.h"
#include "numerics/formats_calcul.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/element_thermique.h"
#include "plane/engine/noms_resultats.h"
#include "plane/engine/operations_solveur.h"
#include "plane/engine/structure_plane.h"

#include <cstdio>

namespace {

void Entete(TFichier_texte& f, const std::string& heure) {
  f.Ecrire_ligne("$debut");
  f.Ecrire_ligne("$heure");
  f.Ecrire_ligne(heure);
  f.Ecrire_ligne("$version");
  f.Ecrire_ligne("1");
}

// T is indexed by node number minus 1 and must hold at least flux.nombre values.
void Lignes_noeuds(TFichier_texte& f, const std::vector<double>& T, TFlux_nodaux& flux) {
  for (std::int32_t i = 1; i <= flux.nombre; ++i) {
    const TFlux_nodal& q = *flux.Flux(i);
    f.Ecrire_ligne(Reel_en_texte_18_blanc(T[static_cast<std::size_t>(i - 1)]) + Reel_en_texte_18_blanc(q.qx) +
                   Reel_en_texte_18(q.qy));
  }
}

}  // namespace

// Completes Tn at the element centres, then sums the element fluxes at each node and divides by
// the number of contributions. The sums are added to what flux holds, so it must come in zeroed.
void TAnalyse_thermique::Flux_aux_noeuds(std::vector<double>& Tn, TFlux_nodaux& flux) {
  // Quadratic interpolation at the centre of an eight-node quadrilateral, corners and mid-sides
  // alternating. The weights add up to 1; corners at 10 and mid-sides at 20 give -10 + 40 = 30.
  static constexpr double poids[8] = {-0.25, 0.5, -0.25, 0.5, -0.25, 0.5, -0.25, 0.5};
  for (std::int32_t e = 1; e <= Structure.elements->nombre; ++e) {
    const TElement_maille* el = Structure.elements->Element(e);
    if (el->type_element != 13 || el->noeuds[8] < 1 || el->noeuds[8] > n) continue;
    double t = 0;
    for (std::int32_t j = 0; j < 8; ++j) t += poids[j] * Tn[static_cast<std::size_t>(el->noeuds[j] - 1)];
    // Must be done for all elements before the flux loop, which builds its elements from Tn.
    Tn[static_cast<std::size_t>(el->noeuds[8] - 1)] = t;
  }
  for (std::int32_t e = 1; e <= Structure.elements->nombre; ++e) {
    TElement_thermique E;
    Creer_element(e, Tn.data(), E);
    Flux_element r;
    E.Flux_aux_noeuds(r);
    for (std::int32_t j = 0; j < r.nombre; ++j) {
      TFlux_nodal* q = flux.Flux(r.noeud[j]);
      if (q == nullptr) continue;
      q->qx += r.qx[j];
      q->qy += r.qy[j];
      ++q->nombre;
    }
  }
  for (std::int32_t i = 1; i <= flux.nombre; ++i) {
    TFlux_nodal& q = *flux.Flux(i);
    // A node shared by two elements with qx of 4 and 6 gets 5. A node that no element reached is
    // left as it is.
    if (q.nombre > 0) q.qx /= q.nombre, q.qy /= q.nombre;
  }
}

bool TAnalyse_thermique::Ecrire_permanent() {
  const std::string resultats = Nom_resultat_plan(Nom, TResultat_plan::thermique);
  const std::string texte = Solveur.Message(314) + resultats;
  Solveur.Sortie().Ecrire_ligne(14, texte);
  Solveur.Log(texte);
  // From here T follows node numbers, as the flux computation and both files expect.
  Vers_ordre_noeuds(Solveur, N, T);
  TFlux_nodaux flux(n);
  Flux_aux_noeuds(T, flux);
  TFichier_texte f;
  if (!f.Creer_remplacement(resultats)) {
    Solveur.erreur = true;
    return false;
  }
  Entete(f, Structure.Heure);
  f.Ecrire_ligne("$noeuds");
  Lignes_noeuds(f, T, flux);
  f.Ecrire_ligne("$fin");
  if (!f.Fermer()) {
    Solveur.erreur = true;
    return false;
  }
  // Set only once the result file has closed without error.
  Structure.Resultats_en_SI = true;
  // The thermo-elastic run reads the temperatures of every node here.
  const std::string nom = Nom_fichier_temporaire(26);
  std::FILE* t = Creer_flux_exclusif(nom);
  // Raw doubles in node order without a header, centre temperatures included, as Flux_aux_noeuds
  // has filled them in.
  const bool ecrit = t != nullptr && std::fwrite(T.data(), sizeof(double), T.size(), t) == T.size();
  // Buffered data may fail to reach the disk only at closing, so this result counts too.
  if (t != nullptr && std::fclose(t) != 0) Solveur.erreur = true;
  if (!ecrit || Solveur.erreur) {
    // A partial file must not remain for the thermo-elastic run to read.
    std::remove(nom.c_str());
    Solveur.Erreur(Inserer_parametres(Solveur.Message(233), {nom}));
    return false;
  }
  return true;
}

bool TAnalyse_thermique::Ecrire_transitoire(TFichier_vecteurs& pas) {
  const std::string nom = Nom_resultat_plan(Nom, TResultat_plan::transitoire);
  const std::string texte = Solveur.Message(314) + nom;
  Solveur.Sortie().Ecrire_ligne(14, texte);
  Solveur.Log(texte);
  TFichier_texte f;
  if (!f.Creer_remplacement(nom)) {
    Solveur.erreur = true;
    return false;
  }
  Entete(f, Structure.Heure);
  f.Ecrire_ligne("$npas");
  // Step 0 is written as well: 10 steps give 11 blocks.
  f.Ecrire_ligne(Entier_en_texte_court(Transitoires.Pas + 1));
  f.Ecrire_ligne("$nnoeuds");
  f.Ecrire_ligne(Entier_en_texte_court(n));
  std::vector<double> Tk(static_cast<std::size_t>(n));
  for (std::int32_t k = 0; k <= Transitoires.Pas; ++k) {
    if (!pas.Lire(k, Tk.data())) {
      f.Abandonner();
      Solveur.erreur = true;
      return false;
    }
    // Tk is read afresh for each step, so the reordering is applied once to each set of values.
    Vers_ordre_noeuds(Solveur, N, Tk);
    // A new flux store for each step, since the sums would otherwise carry over from the previous
    // one.
    TFlux_nodaux flux(n);
    Flux_aux_noeuds(Tk, flux);
    f.Ecrire_ligne("$pas " + Entier_en_texte_court(k) + " " + Reel_en_texte_18(k * Delta_t));
    Lignes_noeuds(f, Tk, flux);
  }
  f.Ecrire_ligne("$fin");
  if (!f.Fermer()) {
    Solveur.erreur = true;
    return false;
  }
  return true;
}
