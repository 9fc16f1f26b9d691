// Static studies of a frame: loads by beam, load vectors of the cases and
// the combinations, solution, element forces, reactions and sums, and the
// ".o" result file of each study.

#include "frame/engine/calcul_ossature.h"

#include "frame/engine/charges.h"
#include "frame/engine/charges_sur_poutres.h"
#include "frame/engine/element_poutre.h"
#include "frame/engine/forces_elementaires.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/maillage_ossature.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "numerics/formats_calcul.h"
#include "model/structure/combinaisons.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/structure/reactions.h"
#include "model/ossature/ressorts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Solves the static studies of a frame and writes one result file for each. Resoudre_etudes sets
// the order: beam loads of each study, fixed-end forces and load vectors of the cases,
// combinations as weighted sums of those, one solution for all studies, then forces, reactions and
// files study by study. Forces[s] is filled in two stages, first with the fixed-end forces and
// after the solution with the stiffness part added on top. The frame's Reactions object holds a
// single study at a time, so its load sums are saved aside before the solution and put back later.
std::string R16(double x) { return Format_reel(16, -1, x); }

// Sign position, one digit, 14 decimals and a four-digit exponent.
std::string Reel_23(double x) {
  // Zero has no logarithm, so it gets a fixed text with the same four-digit exponent as other
  // values; infinities and NaN print as snprintf spells them.
  if (x == 0 || !std::isfinite(x)) {
    char t[40];
    std::snprintf(t, sizeof t, "% .14E", x);
    std::string s = t;
    if (x == 0) s = " 0.00000000000000E+0000";
    return s;
  }
  // For x = -1234.5, log10 gives 3.09, so e = 3 and m = -1.2345, printed as
  // -1.23450000000000E+0003. A positive number gets a blank in place of the sign, which keeps the
  // width equal.
  int e = static_cast<int>(std::floor(std::log10(std::fabs(x))));
  double m = x / std::pow(10.0, e);
  char t[40];
  std::snprintf(t, sizeof t, "% .14f", m);
  // Rounding to 14 decimals can carry the mantissa up to 10.00000000000000. The exponent then goes
  // up by one and the division is done again, so that one digit stays before the point.
  if (std::fabs(std::strtod(t, nullptr)) >= 10) {
    ++e;
    m = x / std::pow(10.0, e);
    std::snprintf(t, sizeof t, "% .14f", m);
  }
  char f[64];
  std::snprintf(f, sizeof f, "%sE%c%04d", t, e < 0 ? '-' : '+', std::abs(e));
  return f;
}

// The terms (case, factor) of a study; study 0 has none.
TTermes Termes_etude(const TOssature& o, std::int32_t s) {
  TTermes t;
  if (s <= 0) return t;
  // An explicit list of studies takes precedence over the numbering by cases and combinations. A
  // number it does not know gives no terms.
  if (o.Etudes && !o.Etudes->Vide()) {
    const TCombinaison* e = o.Etudes->Etude(s);
    return e ? e->Termes : t;
  }
  // Without such a list, studies 1 to Nombre_de_cas are the cases themselves with factor 1, and
  // the combinations follow: with 3 cases, study 5 is combination 2.
  if (s <= o.Nombre_de_cas) {
    t.nombre = 1;
    t.cas[0] = s;
    t.coefficient[0] = 1;
    return t;
  }
  const TCombinaison* c = o.Combinaisons ? o.Combinaisons->Combinaison(s - o.Nombre_de_cas) : nullptr;
  return c ? c->Termes : t;
}

}  // namespace

// ---------------------------------------------------------------- the studies

void TCalcul_ossature::Resoudre_etudes() {
  const std::int32_t nc = ossature->Nombre_de_cas;
  const std::int32_t ne = Nombre_etudes();
  const std::int32_t premiere = ossature->Etudes ? ossature->Etudes->Premier_indice : 1;
  sortie.Nouvelle_ligne();
  Ligne(10, Message(1546));
  sortie.Nouvelle_ligne();
  journal.Ecrire_titre_encadre(Message(1546));
  const std::size_t n = static_cast<std::size_t>(6 * Maillage->Noeuds->nombre);
  // Study numbers index these tables directly, so each has ne + 1 slots. V[0] is never loaded and
  // stays a zero vector.
  std::vector<std::vector<double>> V(static_cast<std::size_t>(ne) + 1, std::vector<double>(n, 0.0));
  Forces.assign(static_cast<std::size_t>(ne) + 1,
                std::vector<Forces_element>(static_cast<std::size_t>(Maillage->Elements->nombre), Forces_element{}));
  Charges_etudes.clear();
  Charges_etudes.resize(static_cast<std::size_t>(ne) + 1);
  // Later steps dereference Charges_etudes[s] without a test, so the loads of every study must be
  // built before going on; a failure ends the calculation here.
  for (std::int32_t s = 0; s <= ne; ++s) {
    auto& charges = Charges_etudes[static_cast<std::size_t>(s)];
    charges = std::make_unique<TCharges_sur_poutres>();
    charges->Numero = s;
    if (!charges->Construire(ossature)) {
      Erreur(Inserer_chemin(Message(1357), charges->Nom_fichier(), 80));
      return;
    }
  }
  if (nc > 0) {
    std::string ligne = Message(8940) + " :";
    for (std::int32_t c = 1; c <= nc; ++c) {
      ligne += Entier_en_texte(c, 2);
      // Second_membre reads the fixed-end forces that Forces_encastrement leaves in Forces[c], so
      // the two calls cannot be swapped.
      Forces_encastrement(c);
      Second_membre(c, V[static_cast<std::size_t>(c)]);
      if (erreur) return;
    }
    journal.Ecrire_ligne(ligne);
    // Needs all cases finished, since it adds up their vectors and fixed-end forces.
    Combinaisons(V);
  }
  rigidite->Second_membre_impose();
  // Every study's load vector is known before any solution: one pass over
  // the factor solves them all.
  std::vector<std::vector<double>> solutions;
  std::vector<std::array<double, 3>> sommes;
  for (std::int32_t s = premiere; s <= ne; ++s) {
    // A copy is solved. The sum of the loads reads it node by node, so it must be taken before the
    // array is handed to rigidite, after which it no longer stands for plain loads.
    std::vector<double> U = V[static_cast<std::size_t>(s)];
    Somme_des_charges(U);
    // The next study overwrites Somme, hence the copy kept for the output loop below.
    sommes.push_back({ossature->Reactions->Somme[0], ossature->Reactions->Somme[1], ossature->Reactions->Somme[2]});
    rigidite->Resoudre_plusieurs_reels(static_cast<int>(n), U.data());
    rigidite->Reactions(U.data());
    solutions.push_back(std::move(U));
  }
  std::vector<double*> membres;
  for (auto& U : solutions) membres.push_back(U.data());
  rigidite->Resoudre_plusieurs_membres(static_cast<int>(membres.size()), membres.data());
  if (erreur) return;
  // Prescribed displacements are not results of the solution: equations nf to nf + ni - 1, counted
  // from 0, are overwritten with the values of the work file. With nf = 10 and ni = 2 these are
  // entries 10 and 11.
  if (ni > 0) {
    std::vector<double> imposees(n, 0.0);
    Lire_vecteur_temporaire(28, 0, imposees.data());
    for (auto& U : solutions)
      for (std::int32_t i = nf; i < nf + ni; ++i)
        U[static_cast<std::size_t>(i)] = imposees[static_cast<std::size_t>(i)];
  }
  for (std::int32_t s = premiere; s <= ne && !erreur; ++s) {
    const TCombinaison* etude = ossature->Etudes ? ossature->Etudes->Etude(s) : nullptr;
    const std::string texte = etude ? etude->Texte() : std::to_string(s);
    Ligne(13, texte);
    journal.Ligne_vide();
    journal.Ecrire_ligne(texte);
    Ligne(14, Message(1547));
    journal.Ecrire_ligne(Message(1547));
    // solutions and sommes start at the first study, not at 0: with premiere = 1, study 1 is in
    // slot 0.
    std::vector<double>& U = solutions[static_cast<std::size_t>(s - premiere)];
    // Reactions are built up by additions, so they must start from zero for each study. The load
    // sums are put back after the clearing, not before it.
    ossature->Reactions->Effacer_valeurs();
    for (int k = 0; k < 3; ++k)
      ossature->Reactions->Somme[k] = sommes[static_cast<std::size_t>(s - premiere)][static_cast<std::size_t>(k)];
    // One infinite or NaN displacement stops the run before this study's store and result file are
    // written; those of the studies before it are already complete.
    for (std::int32_t e = 0; e < nf + ni; ++e)
      if (!std::isfinite(U[static_cast<std::size_t>(e)])) {
        Erreur(Message(5251));
        return;
      }
    journal.Ecrire_ligne(Message(973));
    Ligne(14, Message(973));
    // Solution by equation from index 1, as the elements read it.
    U.insert(U.begin(), 0.0);
    // The order matters: member end forces are gathered into the reactions first, then
    // Reactions_charges_nodales takes off the loads applied at the supports and adds the finished
    // reactions to the sums.
    Forces_elementaires(s, U);
    Reactions_charges_nodales(s);
    // The store of the study, for the result windows and the buckling run.
    TForces_elementaires store;
    if (!store.Ouvrir(s)) {
      Erreur(Inserer_chemin(Message(1357), TForces_elementaires::Nom_fichier(s), 80));
      return;
    }
    // Records count from 1 while the vector counts from 0, so element i + 1 of the mesh is at
    // index i.
    for (std::size_t i = 0; i < Forces[static_cast<std::size_t>(s)].size(); ++i) {
      double R[18];
      for (std::size_t k = 0; k < 18; ++k) R[k] = Forces[static_cast<std::size_t>(s)][i][k];
      if (!store.Ecrire(static_cast<std::int32_t>(i + 1), R)) {
        Erreur(Inserer_chemin(Message(1357), TForces_elementaires::Nom_fichier(s), 80));
        return;
      }
    }
    const std::string ecrit = Message(314) + Nom_resultats(s);
    Ligne(14, ecrit);
    journal.Ecrire_ligne(ecrit);
    Ecrire_resultats_statiques(s, U);
  }
}

std::string TCalcul_ossature::Nom_resultats(std::int32_t s) const {
  return Nom_resultat_ossature(nom_donnees, TResultat_ossature::statique, s);
}

// Stores what the loads would cause at the ends of each element if its nodes were held.
// Second_membre applies these forces reversed to the nodes, and Forces_elementaires adds the
// stiffness part to them; for a beam whose ends do not move, they are already the final end
// forces.
void TCalcul_ossature::Forces_encastrement(std::int32_t c) {
  auto& store = Forces[static_cast<std::size_t>(c)];
  const TCharges_sur_poutres& charges = *Charges_etudes[static_cast<std::size_t>(c)];
  TListe_charges liste;
  for (std::int32_t i = 1; i <= Maillage->Elements->nombre; ++i) {
    Forces_element& F = store[static_cast<std::size_t>(i - 1)];
    F.fill(0);
    const TElement_ossature* m = Maillage->Elements->Element(i);
    // Elements of these codes carry no beam load; their record stays at the zeros just set.
    if (m->code == code_resl || m->code == 0) continue;
    charges.Charges_de_poutre(m->numero, liste);
    if (liste.nombre == 0) continue;
    const TElement_poutre* e = Elements_calcul[static_cast<std::size_t>(i - 1)].get();
    Vecteur_element f;
    e->Forces_nodales_equivalentes(liste, f);
    for (int k = 0; k < 18; ++k) F[static_cast<std::size_t>(k)] = f[k];
  }
}

// Used both for the load vector and for the correction of the reactions, so that the two see a
// nodal load with the same components and in the same axes. The work is done on a copy, leaving
// the load of the case as it was read.
void TCalcul_ossature::Charge_nodale_en_repere(const TCharge& q, double (&v)[3]) const {
  TCharge c(q);
  static constexpr double global[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  c.Garder_dans_le_probleme(global, type_probleme);
  for (int k = 0; k < 3; ++k) v[k] = c.d[k];
  // Unknowns of a framed node are its frame components.
  ossature->Reperes->Vers_local(q.cible, v);
}

void TCalcul_ossature::Second_membre(std::int32_t c, std::vector<double>& R) {
  TCas_de_charges cas;
  // On a failed reading R is left as it is; the caller tests erreur after the call.
  if (!Chargement_lu(c, cas)) return;
  for (std::int32_t i = 1; i <= cas.nombre; ++i) {
    const TCharge* q = cas.Charge(i);
    if (!q->Charge_nodale()) continue;
    double v[3];
    Charge_nodale_en_repere(*q, v);
    // Each node has six rows, three forces then three moments. A load of genre 1 on node 3 goes to
    // rows 12 to 14, another nodal load to rows 15 to 17. Loads on the same node add up.
    const std::size_t base = static_cast<std::size_t>(6 * (q->cible - 1) + (q->genre == 1 ? 0 : 3));
    for (int k = 0; k < 3; ++k) R[base + static_cast<std::size_t>(k)] += v[k];
  }
  const auto& store = Forces[static_cast<std::size_t>(c)];
  for (std::int32_t i = 1; i <= Maillage->Elements->nombre; ++i) {
    const Forces_element& F = store[static_cast<std::size_t>(i - 1)];
    // Only the first 12 values are end forces, six per end; the rest of the record has no row in
    // the load vector.
    if (std::all_of(F.begin(), F.begin() + 12, [](double x) { return x == 0; })) continue;
    const TElement_poutre* e = Elements_calcul[static_cast<std::size_t>(i - 1)].get();
    Vecteur_element a = {}, g;
    for (int k = 0; k < 12; ++k) a[k] = F[static_cast<std::size_t>(k)];
    e->Vecteur_local_vers_global(a, g);
    for (int k = 0; k < 6; ++k) {
      // The nodes receive the opposite of the fixed-end forces, hence the subtraction. For noeud_2
      // = 4 the rows are 18 to 23.
      R[static_cast<std::size_t>(6 * (e->noeud_1 - 1) + k)] -= g[k];
      R[static_cast<std::size_t>(6 * (e->noeud_2 - 1) + k)] -= g[6 + k];
    }
  }
}

// Superposes the cases linearly. Combination j goes to slot nc + j, after the cases, for both the
// end forces and the load vector. With factors 1.35 and 1.5, case values of 10 and 4 give 13.5 + 6
// = 19.5.
void TCalcul_ossature::Combinaisons(std::vector<std::vector<double>>& V) {
  const std::int32_t nc = ossature->Nombre_de_cas;
  const std::int32_t m = ossature->Combinaisons ? ossature->Combinaisons->nombre : 0;
  if (m == 0) return;
  journal.Ligne_vide();
  journal.Ecrire_ligne(Message(890) + " : ");
  for (std::int32_t j = 1; j <= m; ++j) {
    const std::size_t p = static_cast<std::size_t>(nc + j);
    const TTermes t = Termes_etude(*ossature, nc + j);
    for (auto& F : Forces[p]) F.fill(0);
    std::fill(V[p].begin(), V[p].end(), 0.0);
    for (std::int32_t k = 0; k < t.nombre; ++k) {
      const std::size_t c = static_cast<std::size_t>(t.cas[k]);
      const double f = t.coefficient[k];
      // Terms naming a case outside 1 to nc are ignored. A negative number becomes a huge unsigned
      // one and is caught by the upper bound.
      if (c < 1 || c > static_cast<std::size_t>(nc)) continue;
      // Only the 12 end forces are combined. The extreme values at 14 to 17 do not add linearly;
      // Forces_elementaires finds them again from the loads of the study itself.
      for (std::size_t e = 0; e < Forces[p].size(); ++e)
        for (int q = 0; q < 12; ++q)
          Forces[p][e][static_cast<std::size_t>(q)] += f * Forces[c][e][static_cast<std::size_t>(q)];
      for (std::size_t i = 0; i < V[p].size(); ++i) V[p][i] += f * V[c][i];
    }
  }
}

// Expects a load vector ordered by node, before solution. Only the three force components are
// added; the nodal moments are left out. Beam loads count too, through their equivalent nodal
// forces.
void TCalcul_ossature::Somme_des_charges(const std::vector<double>& U) {
  TReactions& R = *ossature->Reactions;
  R.Effacer_valeurs();
  const TNoeuds_calcul& N = *Maillage->Noeuds;
  for (std::int32_t i = 1; i <= N.nombre; ++i) {
    double v[3];
    for (int k = 0; k < 3; ++k) v[k] = U[static_cast<std::size_t>(6 * (i - 1) + k)];
    // Frame components back to global ones; an extra node takes its model
    // node's frame.
    ossature->Reperes->Vers_global(Maillage->Noeud_du_modele(i), v);
    for (int k = 0; k < 3; ++k) R.Somme[k] += v[k];
  }
}

void TCalcul_ossature::Forces_elementaires(std::int32_t s, const std::vector<double>& U) {
  auto& store = Forces[static_cast<std::size_t>(s)];
  const TCharges_sur_poutres& charges = *Charges_etudes[static_cast<std::size_t>(s)];
  TReactions& reactions = *ossature->Reactions;
  TListe_charges liste;
  for (std::int32_t i = 1; i <= Maillage->Elements->nombre; ++i) {
    TElement_poutre* e = Elements_calcul[static_cast<std::size_t>(i - 1)].get();
    // An element of code 0 takes no part, neither in the end forces nor in the reactions.
    if (e->code == 0) continue;
    // C gives equation numbers from 1, which is why the caller put an unused entry at the front of
    // U.
    e->Localiser(C.data(), U.data());
    Matrice_element K;
    e->Rigidite_locale(K);
    Vecteur_element dg, dl, f;
    e->Deplacements_element(dg);
    e->Vecteur_global_vers_local(dg, dl);
    e->Produit_matrice_vecteur(K, dl, f);
    Forces_element& R = store[static_cast<std::size_t>(i - 1)];
    // End forces are the fixed-end part already in the record plus stiffness times displacements.
    // Being an addition, it may run only once per study after the loads are set up.
    for (int k = 0; k < 12; ++k) R[static_cast<std::size_t>(k)] += f[k];
    const TElement_ossature* m = Maillage->Elements->Element(i);
    if (m->code != code_resl && m->code != 0) {
      Vecteur_element v = {};
      for (int k = 0; k < 18; ++k) v[k] = R[static_cast<std::size_t>(k)];
      charges.Charges_de_poutre(m->numero, liste);
      // The extremes along the beam depend on the final end forces, so this follows the addition
      // above. Only entries 14 to 17 are taken back.
      e->Maxima_efforts(v, liste);
      for (int k = 14; k < 18; ++k) R[static_cast<std::size_t>(k)] = v[k];
    } else {
      for (int k = 14; k < 18; ++k) R[static_cast<std::size_t>(k)] = 0;
    }
    Vecteur_element a = {}, G;
    for (int k = 0; k < 12; ++k) a[k] = R[static_cast<std::size_t>(k)];
    e->Vecteur_local_vers_global(a, G);
    // A reaction gathers the end forces of each element that meets its node. The second end starts
    // at 6 in G, so its third component is G[8]. Only directions coded 'A' are added.
    for (std::int32_t j = 1; j <= reactions.nombre; ++j) {
      TReaction* r = reactions.Reaction(j);
      int decalage = -1;
      if (r->Noeud == e->noeud_modele_origine) decalage = 0;
      if (r->Noeud == e->noeud_modele_extremite) decalage = 6;
      if (decalage < 0) continue;
      // Rotations at an extra hinge node are that node's, not the support's.
      const bool charniere = decalage == 0 ? !e->noeud_1_est_modele : !e->noeud_2_est_modele;
      for (int k = 0; k < 6; ++k)
        if (r->Codes[k] == 'A' && !(charniere && k >= 3)) r->Valeurs[k] += G[decalage + k];
    }
  }
}

// A load placed directly on a support passes into it without loading any member, so the end forces
// alone miss it. If the members give 30 and the case has a nodal load of 10 with factor 1.5, the
// reaction is 30 - 15 = 15.
void TCalcul_ossature::Reactions_charges_nodales(std::int32_t s) {
  TReactions& reactions = *ossature->Reactions;
  const TTermes t = Termes_etude(*ossature, s);
  for (std::int32_t k = 0; k < t.nombre; ++k) {
    TCas_de_charges cas;
    if (!Chargement_lu(t.cas[k], cas)) return;
    for (std::int32_t i = 1; i <= cas.nombre; ++i) {
      const TCharge* q = cas.Charge(i);
      if (!q->Charge_nodale()) continue;
      const std::int32_t j = reactions.Indice_noeud(q->cible);
      // The loaded node has no reaction, so there is nothing to correct.
      if (j == 0) continue;
      TReaction* r = reactions.Reaction(j);
      double v[3];
      Charge_nodale_en_repere(*q, v);
      const int base = q->genre == 1 ? 0 : 3;
      for (int c = 0; c < 3; ++c)
        if (r->Codes[base + c] == 'A') r->Valeurs[base + c] -= t.coefficient[k] * v[c];
    }
  }
  for (std::int32_t j = 1; j <= reactions.nombre; ++j) {
    // The reaction stays in the node's frame, as its codes are; the sums
    // are global.
    const TReaction* r = reactions.Reaction(j);
    // A copy is turned to global axes. Somme already holds the totals of the loads, so it ends up
    // as loads plus reactions, a check of the balance.
    double v[3] = {r->Valeurs[0], r->Valeurs[1], r->Valeurs[2]};
    ossature->Reperes->Vers_global(r->Noeud, v);
    for (int k = 0; k < 3; ++k) reactions.Somme[k] += v[k];
  }
}

void TCalcul_ossature::Deplacements_noeud(std::int32_t noeud, const std::vector<double>& U, double (&D)[6]) const {
  for (int k = 0; k < 6; ++k) {
    // C is read from 1: the first freedom of node 2 is C[7]. A freedom without an equation has no
    // unknown and reads as zero.
    const std::int32_t e = C[static_cast<std::size_t>(6 * (noeud - 1) + k + 1)];
    D[k] = e > 0 ? U[static_cast<std::size_t>(e)] : 0;
  }
}

// Expects U with its unused first entry and the final Forces and Reactions of study s, so it comes
// last in the study.
void TCalcul_ossature::Ecrire_resultats_statiques(std::int32_t s, const std::vector<double>& U) {
  TFichier_texte f;
  const std::string nom = Nom_resultats(s);
  if (!Creer_fichier_resultats(f, nom)) return;
  Ecrire_entete_resultats(f);
  f.Ecrire_ligne("$noeuds");
  // Extra nodes made by the mesh are left out; just the nodes of the model are listed.
  for (std::int32_t i = 1; i <= Maillage->Noeuds->nombre_noeuds_modele; ++i) {
    double D[6];
    // A framed node's unknowns are its frame components: written as they are.
    Deplacements_noeud(i, U, D);
    std::string ligne;
    for (double d : D) ligne += R16(d) + " ";
    f.Ecrire_ligne(ligne + "0");
  }
  f.Ecrire_ligne("$elements");
  for (const Forces_element& F : Forces[static_cast<std::size_t>(s)]) {
    std::string l1, l2, l3;
    for (int k = 0; k < 6; ++k) {
      l1 += R16(F[static_cast<std::size_t>(k)]) + " ";
      l2 += R16(F[static_cast<std::size_t>(6 + k)]) + " ";
    }
    // Three lines per element: first end, second end, then the four extremes. Entries 12 and 13
    // are not written.
    for (int k = 14; k < 18; ++k) l3 += R16(F[static_cast<std::size_t>(k)]) + " ";
    f.Ecrire_ligne(l1 + "0");
    f.Ecrire_ligne(l2 + "0");
    f.Ecrire_ligne(l3);
  }
  f.Ecrire_ligne("$travee");
  const TListe_charges& charges = *Charges_etudes[static_cast<std::size_t>(s)];
  f.Ecrire_ligne(std::to_string(charges.nombre));
  for (std::int32_t i = 1; i <= charges.nombre; ++i) {
    const TCharge& c = *charges.Charge(i);
    const std::string b = std::to_string(c.cible);
    auto vecteurs = [&c](int n) {
      std::string t;
      for (int k = 0; k < n; ++k) t += " " + R16(c.d[k]);
      return t;
    };
    std::string ligne;
    switch (c.genre) {
      case charge_poids: ligne = "G " + R16(c.d[0]); break;
      case charge_temperature: ligne = "D " + R16(c.d[0]); break;
      case charge_temperature_poutre: ligne = "K " + b + " " + R16(c.d[0]); break;
      case charge_uniforme: ligne = "U " + b + vecteurs(3); break;
      case charge_lineaire: ligne = "T " + b + vecteurs(6); break;
      case charge_force_travee:
      case charge_couple_travee:
        ligne = std::string(c.genre == charge_force_travee ? "F " : "C ") + b + " " + R16(c.d[6]) + vecteurs(3);
        break;
      case charge_partielle:
      case charge_couple_reparti:
        ligne = std::string(c.genre == charge_partielle ? "P " : "M ") + b + " " + R16(c.d[6]) + " " + R16(c.d[7]) +
                vecteurs(6);
        break;
      // A genre without a form here still yields an empty line, so the number of lines agrees with
      // the count written above.
      default: break;
    }
    f.Ecrire_ligne(ligne);
  }
  ossature->Reactions->Ecrire(f);
  f.Ecrire_ligne("$somme");
  const double* S = ossature->Reactions->Somme;
  f.Ecrire_ligne(Reel_23(S[0]) + " " + Reel_23(S[1]) + " " + Reel_23(S[2]));
  // Done on a copy because this runs once per study: converting the node number in statistiques
  // itself would convert it again at the next one.
  TInformation_calcul info = statistiques;
  info.pivot_1 = Maillage->Noeud_du_modele(info.pivot_1);
  info.Ecrire(f);
  f.Ecrire_ligne("$fin");
  Fermer_fichier_resultats(f);
}
