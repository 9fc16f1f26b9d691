// Plate bending driver: numbering, assembly, loads, solutions, reactions,
// smoothing and modes.

#include "plane/engine/resume_modele.h"
#include "plane/engine/flexion_plaques.h"

#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "model/structure/combinaisons.h"
#include "model/structure/reactions.h"
#include "model/maillage/reperes_maillage.h"
#include "model/structure/symetries.h"
#include "numerics/formats_calcul.h"
#include "numerics/matrice_profil.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/contraintes.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/masses.h"
#include "plane/engine/noms_resultats.h"
#include "plane/engine/operations_solveur.h"
#include "plane/engine/structure_plane.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Solves plate bending over one shared solver state, with three unknowns per node, either as
// static studies or as vibration modes. Preparer_equations has to run first: it turns supports and
// symmetry planes into the codes table, where 0 is a fixed direction, 1..nL a free one and
// nL+1..nL+nI an imposed one. Creer_element gives that table to each element, and elements are
// rebuilt for every pass rather than kept. Load vectors stay in node order, index 3*(node-1)+k,
// while solutions are in equation order, so the two are not interchangeable. Errors are recorded
// in the solver.
TFlexion_des_plaques::TFlexion_des_plaques(TSolveur_calcul& solveur, TStructure_plane& structure,
                                           const TLiaisons_plaque* liaisons)
    : Solveur(solveur), Structure(structure), Liaisons(liaisons) {}

// ------------------------------------------------------------- whole runs

bool TFlexion_des_plaques::Resumer_donnees() {
  TEffectifs_modele e;
  e.liaisons = Liaisons != nullptr ? Liaisons->nombre : 0;
  e.masses = Structure.Masses != nullptr ? Structure.Masses->nombre : 0;
  e.message_masses = message_masses_nodales;
  Ecrire_resume_modele(Solveur, Structure, e);
  return true;
}

bool TFlexion_des_plaques::Calcul_statique(const std::string& nom) {
  TEtudes_statiques& etudes = *Structure.Etudes;
  TSortie_calcul& w = Solveur.Sortie();
  Resumer_donnees();
  Solveur.journal.Ecrire_titre_encadre(Solveur.Message(1330));
  w.Ecrire_ligne(11, Solveur.Message(1330));
  w.Nouvelle_ligne();
  // The equations come before the matrix, because the assembly places terms by equation number
  // inside the profile that Preparer_equations lays out. The case vectors below need the same
  // numbering, since they build elements on the codes table.
  if (!Preparer_equations() || !Assembler_rigidite()) return false;
  // One slot more than there are cases, so that a case number indexes the table directly; slot 0
  // stays empty.
  std::vector<std::vector<double>> cas(static_cast<std::size_t>(Structure.Nombre_de_cas) + 1);
  for (std::int32_t c = 1; c <= Structure.Nombre_de_cas; ++c) {
    TCas_de_charges_plaque lu;
    lu.Charger_cas(c);
    cas[static_cast<std::size_t>(c)] = Vecteur_cas(lu);
    // Vecteur_cas returns an empty vector on failure, so this test must come before the
    // combination loop, which reads 3*N terms from each case.
    if (Solveur.erreur) return false;
  }
  std::vector<std::vector<double>> F;
  for (std::int32_t i = etudes.Premier_indice; i <= etudes.nombre; ++i) {
    // Each study yields a vector even when it is null or has no usable term; it is then all zeros.
    // This keeps F[k], and later U[k], aligned with study Premier_indice + k.
    std::vector<double> f(3 * static_cast<std::size_t>(N), 0.0);
    const TCombinaison* etude = etudes.Etude(i);
    for (std::int32_t t = 1; etude != nullptr && t <= etude->Termes.nombre; ++t) {
      const std::int32_t c = etude->Cas(t);
      if (c < 1 || c > Structure.Nombre_de_cas) continue;
      const std::vector<double>& v = cas[static_cast<std::size_t>(c)];
      // Linear superposition of the cases: a study with 1.35 on case 1 and 1.5 on case 2 gets
      // 1.35*v1 + 1.5*v2 for each node direction. Terms naming a case outside 1..Nombre_de_cas
      // were skipped above.
      for (std::size_t d = 0; d < f.size(); ++d) f[d] += etude->Coefficient(t) * v[d];
    }
    F.push_back(std::move(f));
  }
  w.Nouvelle_ligne();
  w.Ecrire_ligne(11, Solveur.Message(1341));
  Solveur.journal.Ecrire_titre_encadre(Solveur.Message(1341));
  std::vector<std::vector<double>> U;
  if (!Resoudre(F, U)) return false;
  w.Nouvelle_ligne();
  w.Ecrire_ligne(10, Solveur.Message(1546));
  w.Nouvelle_ligne();
  Solveur.journal.Ecrire_titre_encadre(Solveur.Message(1546));
  // One store serves all studies. Lisser_contraintes reinitialises it on each pass, so the results
  // of a study must be written before the next study is smoothed.
  TContraintes store(TContraintes::genre_plaque);
  for (std::size_t k = 0; k < U.size(); ++k) {
    const std::int32_t i = etudes.Premier_indice + static_cast<std::int32_t>(k);
    const std::string texte_etude = etudes.Etude(i) != nullptr ? etudes.Etude(i)->Texte() : "";
    w.Ecrire_ligne(13, texte_etude);
    Solveur.journal.Ligne_vide();
    Solveur.Log(Solveur.Message(63) + " " + Entier_en_texte_court(i) + " : " + texte_etude);
    Reactions_et_sommes(F[k], U[k]);
    w.Ecrire_ligne(14, Solveur.Message(1548));
    Solveur.Log(Solveur.Message(1548));
    if (!Lisser_contraintes(U[k], store)) return false;
    w.Ecrire_ligne(14, Solveur.Message(1549));
    Solveur.Log(Solveur.Message(1549));
    const std::string ecrit = Solveur.Message(314) + Nom_resultat_plan(nom, TResultat_plan::plaque, i);
    w.Ecrire_ligne(14, ecrit);
    Solveur.Log(ecrit);
    if (!Ecrire_resultats_cas(nom, i, U[k], store)) return false;
  }
  return !Solveur.erreur;
}

bool TFlexion_des_plaques::Calcul_modal(const std::string& nom, const TParametres_valeurs_propres& parametres,
                                        std::int32_t methode) {
  std::vector<double> frequences;
  Resumer_donnees();
  Solveur.journal.Ecrire_titre_encadre(Solveur.Message(1330));
  Solveur.Sortie().Ecrire_ligne(11, Solveur.Message(1330));
  if (!Preparer_equations() || !Assembler_rigidite() || !Assembler_masse()) return false;
  Solveur.Sortie().Nouvelle_ligne();
  Solveur.Sortie().Ecrire_ligne(11, Solveur.Message(1341));
  Solveur.journal.Ecrire_titre_encadre(Solveur.Message(1341));
  Solveur.journal.Ecrire_titre_encadre(Solveur.Message(828));
  // The mass report is written even after a failed eigen solution (one
  // that got as far as its mode file, past the factorisation), without its
  // modes, so that none of an earlier run stays beside the new log.
  if (!Modes(parametres, frequences, methode)) {
    // An empty frequency list stands for the missing modes; the method still returns false,
    // whatever this write gives.
    if (Solveur.fichier_modes != nullptr) Ecrire_masses_modales(nom, parametres.nombre, {});
    return false;
  }
  const bool energies = Structure.Parametres_modaux != nullptr && Structure.Parametres_modaux->Energie;
  // The mass file is attempted only when the mode file succeeded, because the && stops at the
  // first false.
  return Ecrire_modes(nom, parametres.nombre, frequences, energies) &&
         Ecrire_masses_modales(nom, parametres.nombre, frequences);
}

// ---------------------------------------------------------------- numbering

bool TFlexion_des_plaques::Preparer_equations() {
  // Order matters here: the equation table is sized first, Numeroter fills it, the column heights
  // are derived from the numbers, and the blocks are cut from the resulting profile.
  // Preparer_reactions comes last because it recognises a support by its final code, 0 or above
  // nL.
  N = Structure.noeuds->nombre;
  Solveur.Initialiser_equations(3 * N);
  if (Solveur.erreur) return false;
  Numeroter();
  if (refuse) return false;
  Hauteurs_colonnes();
  if (refuse) return false;
  Solveur.Sortie().Ecrire_ligne(14, Solveur.Message(1340));
  Solveur.Decouper_en_blocs();
  Preparer_reactions();
  Solveur.journal.Ligne_vide();
  return !Solveur.erreur;
}

// Codes pass through two meanings. They start as marks, 1 free, 0 fixed and -1 imposed, and end as
// equation numbers. With two nodes, the first clamped and the second with its first direction
// imposed, the marks 0 0 0 -1 1 1 become 0 0 0 3 1 2, giving nL = 2 and nI = 1.
void TFlexion_des_plaques::Numeroter() {
  codes.assign(3 * static_cast<std::size_t>(N), 1);
  auto refuser = [this](const std::string& quoi) {
    Solveur.Erreur(Couper(Solveur.Message(271) + " : " + quoi, 80));
    refuse = true;
  };
  if (Liaisons != nullptr)
    for (std::int32_t i = 1; i <= Liaisons->nombre; ++i) {
      const TLiaison* l = Liaisons->Liaison(i);
      if (l->noeud < 1 || l->noeud > N) {
        refuser(Entier_en_texte_court(l->noeud));
        return;
      }
      const std::int32_t d = 3 * (l->noeud - 1);
      const std::int32_t g = l->genre;
      // A fixed support wins over an imposed value in either order of entry: this line overwrites
      // a -1, and the next one leaves a 0 alone. Kinds 3 to 5 and 13 to 15 each map to directions
      // 1 to 3 of the node.
      if (g >= 3 && g <= 5) Code(d + g - 2) = 0;
      if (g >= 13 && g <= 15 && Code(d + g - 12) != 0) Code(d + g - 12) = -1;
      if (g == TLiaisons_plaque::encastrement) Code(d + 1) = Code(d + 2) = Code(d + 3) = 0;
    }
  const double tol = Structure.Tolerance_noeuds();
  if (Structure.Symetries != nullptr && Structure.Symetries->Existe()) {
    const TSymetries& S = *Structure.Symetries;
    for (std::int32_t j = 1; j <= N; ++j) {
      const TNoeud* p = Structure.noeuds->Noeud_principal(j);
      // On a symmetry plane of constant y the second direction of the node is fixed, on one of
      // constant x the third. 3*j - 1 is the same index as 3*(j-1) + 2, so node 4 gives 11.
      // Running after the supports, this also replaces an imposed value by 0.
      if (S.Active(42) && std::abs(p->y - S.Coordonnee(42)) <= tol) Code(3 * j - 1) = 0;
      if (S.Active(43) && std::abs(p->x - S.Coordonnee(43)) <= tol) Code(3 * j) = 0;
    }
  }
  // Invalid ranks have to be repaired before the order is read, since the equation numbers below
  // follow that order and the order decides how far apart the equations of an element lie.
  if (Structure.Renumeroter_si_rangs_invalides()) Solveur.Log(Solveur.Message(6800));
  const std::vector<std::int32_t> ordre = Structure.Ordre_des_noeuds();
  nL = nI = 0;
  for (std::int32_t j : ordre)
    for (std::int32_t k = 1; k <= 3; ++k)
      if (Code(3 * (j - 1) + k) > 0) Code(3 * (j - 1) + k) = ++nL;
  // A second pass is needed because the imposed equations start after nL, known only once the free
  // ones are counted. Numbers already given are positive, so the test on a negative mark cannot
  // pick them again.
  for (std::int32_t j : ordre)
    for (std::int32_t k = 1; k <= 3; ++k)
      if (Code(3 * (j - 1) + k) < 0) Code(3 * (j - 1) + k) = nL + ++nI;
  // The solver's table and codes must stay identical: elements read codes through Table_ddl,
  // whereas the springs, added masses and nodal displacements go through Solveur.Equation.
  for (std::int32_t d = 1; d <= 3 * N; ++d) Solveur.Equation(d) = Code(d);
  Solveur.Definir_groupes(3, nL);
  std::vector<double> imposees(static_cast<std::size_t>(nL + nI), 0.0);
  if (Liaisons != nullptr)
    for (std::int32_t i = 1; i <= Liaisons->nombre; ++i) {
      const TLiaison* l = Liaisons->Liaison(i);
      if (l->genre < 13 || l->genre > 15) continue;
      const std::int32_t q = Code(3 * (l->noeud - 1) + l->genre - 12);
      // Stored by equation number, from 0. A direction that a fixed support or a symmetry plane
      // took over has code 0 and is left out; when a direction is imposed twice, the last value
      // stays.
      if (q > nL) imposees[static_cast<std::size_t>(q - 1)] = l->valeur;
    }
  Solveur.Definir_second_groupe(nI, imposees);
  const std::string texte = Couper(Inserer_parametres(Solveur.Message(1343), {Entier_en_texte_court(nL)}), 50);
  Solveur.Log(texte);
  Solveur.Sortie().Ecrire_ligne(14, texte);
}

// The height of a column is the distance from its diagonal up to the smallest equation sharing an
// element with it. An element with equations 4, 9 and 12 asks for heights 0, 5 and 8, and each
// column keeps the largest request. Directions with code 0 take no part.
void TFlexion_des_plaques::Hauteurs_colonnes() {
  const std::int32_t Ne = nL + nI;
  std::vector<std::int32_t> hauteurs(static_cast<std::size_t>(Ne) + 1, 0);
  for (std::int32_t e = 1; e <= Structure.elements->nombre; ++e) {
    auto E = Creer_element(e, nullptr);
    // This is the first pass over the elements, so an unsupported element type stops the run here,
    // before any matrix is created.
    if (E == nullptr) {
      refuse = true;
      return;
    }
    std::int32_t m = Ne + 1;
    for (std::int32_t i = 0; i < E->nombre_ddl; ++i)
      if (E->ddl[i] > 0) m = std::min(m, E->ddl[i]);
    for (std::int32_t i = 0; i < E->nombre_ddl; ++i) {
      const std::int32_t q = E->ddl[i];
      if (q > 0) hauteurs[static_cast<std::size_t>(q - 1)] = std::max(hauteurs[static_cast<std::size_t>(q - 1)], q - m);
    }
  }
  Solveur.Adresses_diagonales(hauteurs.data());
}

void TFlexion_des_plaques::Preparer_reactions() {
  TReactions& R = *Structure.Reactions;
  R.Vider();
  // Relies on the final numbering: a direction counts as supported when it has no equation or
  // belongs to the imposed group.
  auto appui = [this](std::int32_t d) { return Code(d) == 0 || Code(d) > nL; };
  for (std::int32_t j = 1; j <= N; ++j) {
    const std::int32_t d = 3 * (j - 1);
    if (!appui(d + 1) && !appui(d + 2) && !appui(d + 3)) continue;
    auto* r = new TReaction;
    r->Noeud = j;
    for (int k = 0; k < 3; ++k) r->Codes[k] = appui(d + k + 1) ? 'A' : 'L';
    R.Ajouter(r);
  }
  if (Liaisons == nullptr) return;
  for (std::int32_t i = 1; i <= Liaisons->nombre; ++i) {
    const TLiaison* l = Liaisons->Liaison(i);
    if (l->genre < 23 || l->genre > 25) continue;
    const std::int32_t k = l->genre - 23;
    // A spring on a fixed direction carries nothing, and the support entry made above already
    // covers that direction. The node number needs no check, as Numeroter refused any outside
    // 1..N.
    if (Code(3 * (l->noeud - 1) + k + 1) == 0) continue;
    // A second entry of a node gives its 'A' codes to the first.
    auto* r = new TReaction;
    r->Noeud = l->noeud;
    for (int c = 0; c < 3; ++c) r->Codes[c] = c == k ? 'A' : 'L';
    R.Ajouter(r);
  }
}

void TFlexion_des_plaques::Equations_noeud(std::int32_t noeud, std::int32_t (&q)[3]) {
  for (int k = 0; k < 3; ++k) q[k] = Solveur.Equation(3 * (noeud - 1) + k + 1);
}

std::unique_ptr<TElement_plaque> TFlexion_des_plaques::Creer_element(std::int32_t e, double* vecteur) {
  const TElement_maille* m = Structure.elements->Element(e);
  const std::int32_t type = m != nullptr ? m->type_element : 0;
  if (type != 10 && type != 12) {
    Solveur.Erreur(Couper(Inserer_parametres(Solveur.Message(erreur_type_element), {Entier_en_texte_court(e)}), 80));
    return nullptr;
  }
  std::unique_ptr<TElement_plaque> E;
  // The Kirchhoff flag takes precedence over the element type; the type chooses the formulation
  // only when the flag is off.
  if (Kirchhoff) E = std::make_unique<TElement_Kirchhoff>();
  else if (type == 10) E = std::make_unique<TElement_DST>();
  else E = std::make_unique<TElement_MITC4>();
  Structure.elements->Vers_element_plan(e, *E);
  E->type_de_probleme = 4;
  E->reperes = Structure.TMaillage::reperes.get();
  E->Table_ddl(codes.data());
  // What the vector must contain depends on the method called next: a node-order load vector to be
  // filled for Charge_surfacique and Poids_propre, an equation-order solution to be read for
  // Forces_nodales and Efforts_internes. Matrix passes give null.
  E->Vecteur = vecteur;
  return E;
}

// ---------------------------------------------------------------- assembly

bool TFlexion_des_plaques::Assembler(bool masse) {
  TMatrice_globale* A = Solveur.Creer_matrice(masse ? 20 : 19);
  if (masse) Solveur.seconde_matrice = A;
  else Solveur.rigidite = A;
  Solveur.Sortie().Ecrire_ligne(14, Solveur.Message(masse ? 1486 : 1337));
  if (A == nullptr || !A->Preparer() || Solveur.erreur) return false;
  const std::int32_t Ne = nL + nI;
  // Element matrices computed once, then scattered into the blocks on the
  // solver's threads.
  TElements_assembles elements;
  // Twelve is the largest element size here, four nodes with three directions each.
  elements.Reserver(Structure.elements->nombre, 12);
  for (std::int32_t e = 1; e <= Structure.elements->nombre; ++e) {
    auto E = Creer_element(e, nullptr);
    if (E == nullptr) return false;
    Matrice_element Ke;
    if (masse) E->Matrice_de_masse(Ke);
    else E->Matrice_de_rigidite(Ke);
    if (E->erreur != 0) {
      Solveur.Erreur(E->texte_erreur.empty() ? Message_numero(E->erreur) : E->texte_erreur);
      return false;
    }
    std::int32_t eq[18] = {};
    for (std::int32_t i = 0; i < E->nombre_ddl && i < 18; ++i) eq[i] = E->ddl[i] <= Ne ? E->ddl[i] : 0;
    elements.Ajouter(E->nombre_ddl, eq, Ke);
  }
  if (!A->Assembler_elements(elements, 7)) return false;
  auto diagonale = [&](std::int32_t q, double v) {
    // Terms on a fixed direction, whose equation is 0, are dropped. Values add up, so several
    // springs or masses on one direction accumulate.
    if (q > 0 && q <= Ne) A->Definir_terme_vecteur(q, A->Terme_vecteur(q) + v);
  };
  if (!masse && Liaisons != nullptr)
    for (std::int32_t i = 1; i <= Liaisons->nombre; ++i) {
      const TLiaison* l = Liaisons->Liaison(i);
      if (l->genre >= 23 && l->genre <= 25) diagonale(Solveur.Equation(3 * (l->noeud - 1) + l->genre - 22), l->valeur);
    }
  if (masse && Structure.Masses != nullptr)
    for (std::int32_t i = 1; i <= Structure.Masses->nombre; ++i) {
      const TMasse_elements_finis& m = *Structure.Masses->Masse(i);
      std::vector<std::int32_t> noeuds;
      if (m.Genre == TMasse_elements_finis::element) {
        const TElement_maille* el = Structure.elements->Element(m.Numero);
        if (el != nullptr)
          for (std::int32_t k = 0; k < el->Nombre_de_noeuds(); ++k) noeuds.push_back(el->noeuds[k]);
      } else if (m.Numero >= 1 && m.Numero <= N) {
        noeuds.push_back(m.Numero);
      }
      if (noeuds.empty()) {
        Solveur.Erreur(Couper(Solveur.Message(271) + " : " + Entier_en_texte_court(m.Numero), 80));
        return false;
      }
      // An element's mass is divided equally: 6 on a four-node element puts 1.5 on the first
      // direction of each node. The full value enters Masse_totale, including any part falling on
      // a fixed direction.
      const double part = m.Valeur / static_cast<double>(noeuds.size());
      for (std::int32_t j : noeuds) diagonale(Solveur.Equation(3 * j - 2), part);
      Masse_totale += m.Valeur;
    }
  A->Terminer_assemblage();
  Solveur.Sortie().Ecrire_ligne(14, Solveur.Message(1332) + " = " + Reel_en_texte(A->Plus_grande_diagonale()));
  return !Solveur.erreur;
}

bool TFlexion_des_plaques::Assembler_rigidite() { return Assembler(false); }

bool TFlexion_des_plaques::Assembler_masse() {
  // The total is reset and the elements' own mass summed before the assembly, because
  // Assembler(true) adds the added masses to the same total.
  Masse_totale = 0;
  for (std::int32_t e = 1; e <= Structure.elements->nombre; ++e) {
    auto E = Creer_element(e, nullptr);
    if (E == nullptr) return false;
    Masse_totale += E->Masse();
  }
  Solveur.Log(Solveur.Message(1486));
  return Assembler(true);
}

// ------------------------------------------------------------------ loads

void TFlexion_des_plaques::Vers_repere(std::int32_t noeud, double (&v)[3], bool vers_local) const {
  const TChangements_repere_maillage* r = Structure.TMaillage::reperes.get();
  if (r == nullptr) return;
  const std::int32_t i = r->Indice_noeud(noeud);
  if (i == 0 || r->Repere(i)->genre != 4) return;
  // The calls look swapped but are not: the names follow the frame class, and the matrix applied
  // is the one given beside each call. Nodes without a frame, or with one of a kind other than 4,
  // leave v unchanged.
  if (vers_local) r->Vers_global(noeud, v);  // R v: global components into the node's frame
  else r->Vers_local(noeud, v);  // R^T v: back to global axes
}

std::vector<double> TFlexion_des_plaques::Vecteur_cas(const TCas_de_charges_plaque& cas) {
  using C = TCharge_plaque;
  std::vector<double> F(3 * static_cast<std::size_t>(N), 0.0);
  const std::int32_t ne = Structure.elements->nombre;
  auto refuser = [this](const TCharge_plaque& c) {
    Solveur.Erreur(Couper(
        Solveur.Message(271) + " : " + Entier_en_texte_court(c.genre) + " " + Entier_en_texte_court(c.cible), 80));
    return std::vector<double>();
  };
  auto pression = [&](std::int32_t e, double q, bool poids) {
    // The element writes its nodal forces straight into F, so successive loads accumulate there.
    auto E = Creer_element(e, F.data());
    if (E == nullptr) return false;
    if (poids) E->Poids_propre();
    else E->Charge_surfacique(q);
    return true;
  };
  auto nodal = [&](std::int32_t j, double a, double b, double c) {
    // Components are given in global axes and turned into the node's frame before being added,
    // since F is kept in the nodes' frames.
    double v[3] = {a, b, c};
    Vers_repere(j, v, true);
    for (int k = 0; k < 3; ++k) F[static_cast<std::size_t>(3 * (j - 1) + k)] += v[k];
  };
  if (cas.poids)
    for (std::int32_t e = 1; e <= ne; ++e)
      if (!pression(e, 0, true)) return {};
  for (std::int32_t i = 1; i <= cas.nombre; ++i) {
    const C& c = *cas.Charge(i);
    switch (c.genre) {
      case C::plaque:
        for (std::int32_t e = 1; e <= ne; ++e)
          if (!pression(e, c.valeurs[0], false)) return {};
        break;
      case C::zone: {
        bool trouve = false;
        for (std::int32_t e = 1; e <= ne; ++e)
          if (Structure.elements->Element(e)->zone == c.cible) {
            trouve = true;
            if (!pression(e, c.valeurs[0], false)) return {};
          }
        // A zone load that meets no element is an error rather than a silent zero.
        if (!trouve) return refuser(c);
        break;
      }
      case C::element:
        if (c.cible < 1 || c.cible > ne) return refuser(c);
        if (!pression(c.cible, c.valeurs[0], false)) return {};
        break;
      case C::nodale:
        if (c.cible < 1 || c.cible > N) return refuser(c);
        nodal(c.cible, c.valeurs[0], c.valeurs[1], c.valeurs[2]);
        break;
      case C::lineique: {
        const std::int32_t m = c.Nombre_de_valeurs();
        const std::int32_t nn[3] = {c.cible, c.noeud_2, c.noeud_3};
        for (std::int32_t k = 0; k < m; ++k)
          if (nn[k] < 1 || nn[k] > N) return refuser(c);
        double xs[3], ys[3];
        for (std::int32_t k = 0; k < m; ++k) {
          const TNoeud* p = Structure.noeuds->Noeud_principal(nn[k]);
          xs[k] = p->x, ys[k] = p->y;
        }
        // Two nodes: the ends, straight; three: the ends and the middle.
        double xg[3], wg[3];
        const std::int32_t ng = Points_de_gauss(m == 2 ? 1 : 3, xg, wg);
        for (std::int32_t g = 0; g < ng; ++g) {
          double Nf[3] = {}, dN[3] = {};
          Fonctions_de_forme_1d(m, Nf, dN, xg[g]);
          double dx = 0, dy = 0;
          for (std::int32_t k = 0; k < m; ++k) dx += dN[k] * xs[k], dy += dN[k] * ys[k];
          // Weight times tangent length gives the piece of length at the Gauss point. For two
          // nodes 4 apart under a load of 10 per unit length, the single point stands for length 4
          // with both shape functions at 0.5, so each end receives 20.
          const double ds = wg[g] * std::hypot(dx, dy);
          for (std::int32_t k = 0; k < m; ++k)
            nodal(nn[k], Nf[k] * ds * c.valeurs[0], Nf[k] * ds * c.valeurs[1], Nf[k] * ds * c.valeurs[2]);
        }
        break;
      }
      default: break;
    }
  }
  return F;
}

// --------------------------------------------------------------- solutions

bool TFlexion_des_plaques::Resoudre(const std::vector<std::vector<double>>& F, std::vector<std::vector<double>>& U) {
  return Resoudre_etudes(Solveur, nL, nI, static_cast<std::size_t>(Solveur.n), F, U);
}

void TFlexion_des_plaques::Deplacements_noeud(std::int32_t noeud, const std::vector<double>& u, double (&v)[3]) {
  std::int32_t q[3];
  Equations_noeud(noeud, q);
  // A fixed direction has equation 0 and gives 0; an imposed one is read from u like a free one.
  // The result is then turned to global axes.
  for (int k = 0; k < 3; ++k) v[k] = q[k] > 0 ? u[static_cast<std::size_t>(q[k] - 1)] : 0;
  Vers_repere(noeud, v, false);
}

void TFlexion_des_plaques::Reactions_et_sommes(const std::vector<double>& F, const std::vector<double>& u) {
  TReactions& R = *Structure.Reactions;
  R.Effacer_valeurs();
  for (int k = 0; k < 3; ++k) R.Somme[k] = R.Somme_reactions[k] = 0;
  auto sommer = [this](double* S, std::int32_t j, const double(&g)[3]) {
    const TNoeud* p = Structure.noeuds->Noeud_principal(j);
    S[0] += g[0];
    // Moments are carried to the origin: a force of 10 at x = 2, y = 3 adds 30 to the second sum
    // and takes 20 from the third. Hence g must already be in global axes.
    S[1] += g[1] + p->y * g[0];
    S[2] += g[2] - p->x * g[0];
  };
  for (std::int32_t j = 1; j <= N; ++j) {
    double g[3];
    for (int k = 0; k < 3; ++k) g[k] = F[static_cast<std::size_t>(3 * (j - 1) + k)];
    Vers_repere(j, g, false);
    sommer(R.Somme, j, g);
  }
  // Internal nodal forces of every element in one pass, by node dof.
  std::vector<double> interne(3 * static_cast<std::size_t>(N), 0.0);
  // Creer_element takes a non-const pointer, hence the copy of u.
  std::vector<double> v = u;
  for (std::int32_t e = 1; e <= Structure.elements->nombre; ++e) {
    auto E = Creer_element(e, v.data());
    if (E == nullptr) return;
    Vecteur_element f;
    E->Forces_nodales(f);
    for (std::int32_t k = 0; k < E->nombre_de_noeuds; ++k) {
      const std::int32_t j = E->noeuds[k];
      if (j < 1 || j > N) continue;
      for (int c = 0; c < 3; ++c) interne[static_cast<std::size_t>(3 * (j - 1) + c)] += f[3 * k + c];
    }
  }
  for (std::int32_t i = 1; i <= R.nombre; ++i) {
    TReaction* r = R.Reaction(i);
    const std::int32_t j = r->Noeud;
    double g[3] = {};
    for (int c = 0; c < 3; ++c)
      if (r->Codes[c] == 'A') {
        const auto d = static_cast<std::size_t>(3 * (j - 1) + c);
        // The reaction is what the elements need at the node less the load applied there. Springs
        // are not among the elements, so their force appears in this difference too. Both terms
        // are in the node's frame, so the rotation comes after the subtraction.
        g[c] = interne[d] - F[d];
      }
    Vers_repere(j, g, false);
    for (int c = 0; c < 3; ++c) r->Valeurs[c] = g[c];
    // Somme already holds the loads and so ends as loads plus reactions, while Somme_reactions
    // receives the reactions alone.
    sommer(R.Somme, j, g);
    sommer(R.Somme_reactions, j, g);
  }
}

bool TFlexion_des_plaques::Lisser_contraintes(const std::vector<double>& u, TContraintes& store) {
  store.Initialiser(N);
  std::vector<double> plus_petit(static_cast<std::size_t>(N) + 1, 0.0),
      plus_grand(static_cast<std::size_t>(N) + 1, 0.0);
  std::vector<std::int32_t> compte(static_cast<std::size_t>(N) + 1, 0);
  std::vector<double> v = u;
  for (std::int32_t e = 1; e <= Structure.elements->nombre; ++e) {
    auto E = Creer_element(e, v.data());
    if (E == nullptr) return false;
    Efforts_element rec;
    E->Efforts_internes(rec);
    if (E->erreur != 0) {
      Solveur.Erreur(E->texte_erreur);
      return false;
    }
    for (int p = 0; p < rec.nombre; ++p) {
      const std::int32_t j = rec.noeud[p];
      if (j < 1 || j > N) continue;
      store.Ajouter_element(j, rec.valeurs[p]);
      double a = rec.valeurs[p][0], b = rec.valeurs[p][1], c = rec.valeurs[p][2];
      // The components are replaced in place by principal values, which is why the Von Mises call
      // passes a zero shear.
      Contraintes_principales(a, b, c);
      const double vm = Contrainte_Von_Mises(a, b, 0);
      const auto k = static_cast<std::size_t>(j);
      // The count test lets the first contribution set the minimum, which starts at 0 and would
      // otherwise never rise.
      if (compte[k] == 0 || vm < plus_petit[k]) plus_petit[k] = vm;
      plus_grand[k] = std::max(plus_grand[k], vm);
      ++compte[k];
    }
  }
  for (std::int32_t j = 1; j <= N; ++j) {
    const auto k = static_cast<std::size_t>(j);
    if (compte[k] == 0) continue;
    TContraintes::Enregistrement r;
    store.Lire(j, r);
    // Components are averaged first and principal values taken from the averages, since principal
    // values of separate elements may have different directions. Nodes that received no
    // contribution were skipped, which also avoids a division by zero.
    for (int t : {0, 1, 2, 3, 4, 6, 7, 8}) r[t] /= compte[k];
    Contraintes_principales(r[0], r[1], r[2]);
    const double vm = Contrainte_Von_Mises(r[0], r[1], 0);
    // The largest gap between the averaged state and any single element's value: contributions of
    // 90 and 120 around an averaged state of 104 give max(14, 16) = 16.
    r[9] = std::max(std::abs(vm - plus_petit[k]), std::abs(vm - plus_grand[k]));
    store.Ecrire(j, r);
  }
  return true;
}

bool TFlexion_des_plaques::Modes(const TParametres_valeurs_propres& parametres, std::vector<double>& frequences,
                                 std::int32_t methode) {
  return Calculer_modes(Solveur, parametres, frequences, methode);
}
