// Frame calculation: the model's checks, the summary, the numbering of the
// equations, the profile, the reactions to compute and the stiffness.

#include "frame/engine/calcul_ossature.h"

#include "frame/engine/charges.h"
#include "frame/engine/charges_sur_poutres.h"
#include "frame/engine/element_poutre.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/maillage_ossature.h"

#include "foundation/textes.h"
#include "numerics/formats_calcul.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/structure/reactions.h"
#include "model/ossature/ressorts.h"
#include "model/ossature/sections_poutres.h"
#include "model/structure/symetries.h"

#include <algorithm>
#include <chrono>
#include <cmath>

// A null model falls back on the current one, and that may be null too: the type is then 0 and the
// calculation stops at its first test. The type and the mesh are both built from ossature, which
// must therefore be initialised before them.
TCalcul_ossature::TCalcul_ossature(TSortie_calcul& sortie_, const std::string& nom, const std::string& prefixe,
                                   const TOssature* modele)
    : TSolveur_calcul(sortie_, nom, prefixe, Parametres_calcul ? Parametres_calcul->bloc_matrice : 12000),
      ossature(modele ? modele : Ossature_courante),
      type_probleme(ossature ? ossature->Type_de_probleme : 0),
      Maillage(std::make_unique<TMaillage_ossature>(ossature)) {}

// Terminer() is called here, while the members of this class, such as the mesh, still exist.
TCalcul_ossature::~TCalcul_ossature() { Terminer(); }

std::int32_t TCalcul_ossature::Nombre_etudes() const {
  return ossature->Nombre_de_cas + (ossature->Combinaisons ? ossature->Combinaisons->nombre : 0);
}

namespace {

// The global axis (0 x, 1 y, 2 z) across a symmetry plane, and back.
int Normale_du_plan(std::int32_t plan) { return plan == 41 ? 2 : plan == 42 ? 1 : 0; }
std::int32_t Plan_de_normale(int axe) { return axe == 2 ? 41 : axe == 1 ? 42 : 43; }

// The axis of a nodal frame along global axis a, either way; -1 when none
// is, to round-off.
int Axe_le_long(const TChangement_repere& r, int a) {
  // The axes are taken as unit vectors, so a component of 1 in absolute value means the axis lies
  // along a. With a frame turned 90 degrees about z, Axe_x is (0, 1, 0) and the answer for a = 1
  // is 0. The sign is ignored because a plane is the same seen from either side.
  const double* axes[3] = {r.Axe_x, r.Axe_y, r.Axe_z};
  for (int k = 0; k < 3; ++k)
    if (std::fabs(axes[k][a]) >= 1 - 1e-12) return k;
  return -1;
}

}  // namespace

// ---------------------------------------------------------------- checks

bool TCalcul_ossature::Verifier_section(std::int32_t b) {
  // Builds the beam element and tests its moduli, then its section properties along the length,
  // stopping at the first bad value. It reads the section without a null test, so the caller must
  // have checked material and section first.
  TElement_poutre e;
  e.Initialiser(b, ossature);
  const TSection_poutre* s = e.section_modele.section;
  const double E = e.Module_young(), G = e.Module_cisaillement();
  bool bon = E > 0 && (type_probleme == 7 || G > 0);
  // The properties the problem type uses, at the ends and the Gauss points.
  double xi[10], w[10];
  const std::int32_t n = Points_de_gauss(10, xi, w);
  // The index runs one step past each side of the Gauss points: -1 gives the origin (r = 0), n
  // gives the far end (r = 1). Between them the abscissas go from [-1, 1] to [0, 1], so xi = 0
  // becomes r = 0.5. A tapered section that vanishes only at an end is caught this way.
  for (std::int32_t i = -1; bon && i <= n; ++i) {
    const double r = i < 0 ? 0 : i == n ? 1 : (1 + xi[i]) / 2;
    double A, J, Iyy, Izz;
    s->Caracteristiques_en(r, A, J, Iyy, Izz);
    const bool bars = e.code == code_roro || e.code == code_cabl;
    // Each property is required only where it is used. Type 9 does without the area, type 7
    // without J, and only type 8 needs Iyy. Elements coded roro or cabl need neither inertia nor
    // J, and pypy is excused from Iyy alone.
    bon = (type_probleme == 9 || A > 0) && (bars || Izz > 0) &&
          (type_probleme != 8 || bars || e.code == code_pypy || Iyy > 0) && (type_probleme == 7 || bars || J > 0);
  }
  if (!bon) Erreur(Substituer(Message(5244), std::to_string(b)));
  return bon;
}

// Stops at the first error and reports it. The order matters: the node count bounds every later
// test, and a beam's nodes, material and section are verified before Verifier_section uses them.
bool TCalcul_ossature::Verifier_modele() {
  if (ossature == nullptr) return false;
  const std::int32_t nn = ossature->Noeuds ? ossature->Noeuds->nombre : 0;
  const std::int32_t nb = ossature->Poutres ? ossature->Poutres->nombre : 0;
  for (std::int32_t b = 1; b <= nb; ++b) {
    const TPoutre* p = ossature->Poutres->Poutre(b);
    if (!p->Active()) continue;
    const std::string t = std::to_string(b);
    // Writing the length test as a negated >= also refuses a length that is not a number, which a
    // plain < 1e-6 would let through.
    if (p->Noeud_1 < 1 || p->Noeud_1 > nn || p->Noeud_2 < 1 || p->Noeud_2 > nn || !(p->Longueur() >= 1e-6)) {
      Erreur(Substituer(Message(5240), t));
      return false;
    }
    if (p->Liaison > code_resl - 1) {
      Erreur(Substituer(Message(5252), t));
      return false;
    }
    if (!ossature->Materiaux || ossature->Materiaux->Materiau(p->Materiau) == nullptr) {
      Erreur(Substituer(Message(5242), t));
      return false;
    }
    if (!ossature->Sections || ossature->Sections->Section(p->Section) == nullptr) {
      Erreur(Substituer(Message(5243), t));
      return false;
    }
    if (!Verifier_section(b)) return false;
  }
  const std::int32_t nr = ossature->Ressorts ? ossature->Ressorts->nombre : 0;
  for (std::int32_t r = 1; r <= nr; ++r) {
    const TRessort* s = ossature->Ressorts->Ressort(r);
    if (s->Noeud_1 < 1 || s->Noeud_1 > nn || s->Noeud_2 < 1 || s->Noeud_2 > nn || !(s->Longueur() >= 1e-6)) {
      Erreur(Substituer(Message(5241), std::to_string(r)));
      return false;
    }
  }
  // A plane frame or a grid keeps its dofs in the node's own axes: a frame
  // whose z axis leaves the model's normal would mix in-plane and
  // out-of-plane dofs, and masking them there would constrain the wrong ones.
  for (std::int32_t i = 1;
       type_probleme != TOssature::portique_spatial && ossature->Reperes && i <= ossature->Reperes->nombre; ++i) {
    const TChangement_repere* r = ossature->Reperes->Repere(i);
    // The z axis must have no x or y part beyond round-off, so it may point up or down along the
    // normal. The negated form also refuses values that are not numbers.
    if (!(std::hypot(r->Axe_z[0], r->Axe_z[1]) <= 1e-9)) {
      Erreur(Substituer(Message(5254), std::to_string(r->Noeud)));
      return false;
    }
  }
  for (std::int32_t i = 1; Liaisons && i <= Liaisons->nombre; ++i) {
    const TLiaison* l = Liaisons->Liaison(i);
    const std::int32_t g = l->genre;
    if (l->noeud < 1 || l->noeud > nn) {
      Erreur(Substituer(Message(5245), std::to_string(l->noeud)));
      return false;
    }
    // Two of these ranges are decoded further on by subtraction: 11 to 16 impose a value on dof
    // genre - 10, and 21 to 26 add a stiffness on dof genre - 20. A genre outside the list would
    // give no valid dof.
    if (!((g >= 1 && g <= 6) || (g >= 11 && g <= 16) || (g >= 21 && g <= 26) || g == 30 || g == 31)) {
      Erreur(Substituer(Message(5246), std::to_string(l->noeud)));
      return false;
    }
  }
  if (Nombre_etudes() > 255) {
    Erreur(Message(5249));
    return false;
  }
  for (std::int32_t c = 1; c <= ossature->Nombre_de_cas; ++c) {
    // Each case is read into a local object, so the check leaves the case held elsewhere
    // untouched.
    TCas_de_charges cas;
    if (!Chargement_lu(c, cas)) return false;
    for (std::int32_t i = 1; i <= cas.nombre; ++i) {
      const TCharge* q = cas.Charge(i);
      const bool connu =
          q->Charge_nodale() || q->Charge_de_poutre() || q->genre == charge_poids || q->genre == charge_temperature;
      if (!connu) {
        Erreur(Substituer(Message(5248), std::to_string(c)));
        return false;
      }
      // The target is a node number for nodal loads and a beam number for beam loads. Other known
      // loads pass whatever their target holds.
      const bool absente = q->Charge_nodale() ? (q->cible < 1 || q->cible > nn)
                                              : q->Charge_de_poutre() && (q->cible < 1 || q->cible > nb);
      if (absente) {
        Erreur(Substituer(Message(5247), std::to_string(q->cible)));
        return false;
      }
    }
  }
  return true;
}

bool TCalcul_ossature::Chargement_lu(std::int32_t c, TCas_de_charges& cas) {
  if (cas.Charger(c)) return true;
  Erreur(Inserer_chemin(Message(1357), TCas_de_charges::Nom_fichier(c), 80));
  return false;
}

// ---------------------------------------------------------------- the static road

void TCalcul_ossature::Calcul_statique() {
  // The constructor accepts a missing model, so this is tested before the log is opened. The steps
  // that follow depend on each other in this order: checked model, mesh, node order, equations,
  // stiffness, factorisation, studies.
  if (!Maillage || ossature == nullptr) return;
  // The model is checked before anything reads it, with the log open.
  if (!Demarrer("o", true)) return;
  if (!Verifier_modele()) return;
  if (!Maillage->Construire(true)) {
    Erreur(Message(5250));
    return;
  }
  if (!Resume()) return;
  if (ossature->Etudes && ossature->Etudes->Etude_unique()) return;
  journal.Ecrire_titre_encadre(Message(1330));
  Ligne(11, Message(1331));
  sortie.Nouvelle_ligne();
  // The node order must be set before Equations(), which numbers the dofs by each node's
  // numero_ordre.
  Maillage->Numeroter();
  Maillage->Rapport(journal);
  Equations(true);
  // Equations() and Assembler_rigidite() return nothing; they signal failure through erreur, which
  // has to be tested after each.
  if (erreur) return;
  Assembler_rigidite();
  if (erreur) return;
  sortie.Nouvelle_ligne();
  Ligne(11, Message(1341));
  journal.Ecrire_titre_encadre(Message(1341));
  const auto debut_factorisation = std::chrono::steady_clock::now();
  const bool factorisee = rigidite->Factoriser();
  // The duration is stored before the result is tested, so a failed factorisation is timed as
  // well.
  duree_factorisation = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut_factorisation).count();
  if (!factorisee || erreur) return;
  Resoudre_etudes();
}

bool TCalcul_ossature::Resume() {
  Ligne(11, Message(86));
  sortie.Nouvelle_ligne();
  auto compte = [this](std::int32_t n, int message) {
    // Some texts carry their own leading blank, shared with other counts.
    const std::string texte = Message(message);
    const std::string blanc = !texte.empty() && texte[0] == ' ' ? "" : " ";
    Ligne(14, Couper(std::to_string(n) + blanc + texte, 110));
  };
  compte(Maillage->Noeuds->nombre, 762);
  compte(Maillage->Elements->nombre, 778);
  compte(ossature->Nombre_de_materiaux(), 642);
  compte(ossature->Nombre_de_sections(), 1111);
  compte(Liaisons ? Liaisons->nombre : 0, 1588);
  if (ossature->Nombre_de_cas > 0) compte(ossature->Nombre_de_cas, 879);
  if (ossature->Combinaisons && ossature->Combinaisons->nombre > 0) compte(ossature->Combinaisons->nombre, 888);
  sortie.Nouvelle_ligne();
  // Something must act on the frame: at least one load case or one imposed displacement.
  // Combinations alone do not count, since they only combine cases.
  if ((Liaisons == nullptr || Liaisons->Nombre_deplacements_imposes() == 0) && ossature->Nombre_de_cas == 0) {
    Erreur(Message(8939));
    return false;
  }
  return true;
}

// Numeroter_ddl() sets C, nf and ni; the profile is measured from them, and the blocks are cut
// from the profile. The reactions need the numbering only.
void TCalcul_ossature::Equations(bool avec_reactions) {
  Initialiser_equations(6 * Maillage->Noeuds->nombre);
  Numeroter_ddl();
  if (erreur) return;
  Profil();
  Decouper_en_blocs();
  if (avec_reactions) Preparer_reactions();
  journal.Ligne_vide();
}

// Clears the codes of dofs that must not get an equation of their own, before supports are
// applied. A mark of 3 means that only translations matter at a node, and 6 that some element end
// also holds its rotations.
void TCalcul_ossature::Codes_relaxations() {
  const std::int32_t N = Maillage->Noeuds->nombre;
  std::vector<std::int32_t> marque(static_cast<std::size_t>(N) + 1, 3);
  const TElements_poutre& E = *Maillage->Elements;
  for (std::int32_t i = 1; i <= E.nombre; ++i) {
    const TElement_ossature* e = E.Element(i);
    const std::int32_t c = e->code;
    if (c == 0) continue;
    // An end that passes no rotation leaves its node's mark alone: the origin for roro and rori,
    // the far end for roro and riro, both for cabl and resl. One other element with a rigid end
    // there is enough to raise the mark to 6.
    if (c != code_roro && c != code_rori && c != code_cabl && c != code_resl)
      marque[static_cast<std::size_t>(e->noeud_1)] = 6;
    if (c != code_roro && c != code_riro && c != code_cabl && c != code_resl)
      marque[static_cast<std::size_t>(e->noeud_2)] = 6;
  }
  for (std::int32_t i = 1; i <= E.nombre; ++i) {
    const TElement_ossature* e = E.Element(i);
    // The node of a hinged end takes its translations from the model node at the end of
    // Numeroter_ddl(). Left free here, they would receive equations that no element uses, and so
    // empty rows in the matrix.
    const std::int32_t h = e->Charniere_extremite() ? e->noeud_2 : e->Charniere_origine() ? e->noeud_1 : 0;
    if (h)
      for (int k = 1; k <= 3; ++k) C[static_cast<std::size_t>(6 * (h - 1) + k)] = 0;
  }
  // Nothing gives rotational stiffness to a node still marked 3, so its three rotations are
  // removed; as free dofs they would make the matrix singular.
  for (std::int32_t i = 1; i <= N; ++i)
    if (marque[static_cast<std::size_t>(i)] == 3)
      for (int k = 4; k <= 6; ++k) C[static_cast<std::size_t>(6 * (i - 1) + k)] = 0;
}

// C first holds a state for each dof (1 free, 0 held, -1 imposed), then its equation number: 1 to
// nf for free dofs, nf + 1 to nf + ni for imposed ones, 0 for none. Later rules overwrite earlier
// ones, so the order releases, supports and symmetries, problem type has to be kept.
void TCalcul_ossature::Numeroter_ddl() {
  const std::int32_t N = Maillage->Noeuds->nombre;
  const std::size_t n = static_cast<std::size_t>(6 * N);
  // C counts from 1: dof k of node i is at 6 * (i - 1) + k, so dof 3 of node 2 is at 9.
  C.assign(n + 1, 1);
  C[0] = 0;
  Codes_relaxations();
  // This list is owned here and freed once read. The symmetry conditions are added to it and not
  // to Liaisons, so the model's own supports do not grow with each run.
  std::unique_ptr<TLimites> L(Liaisons ? Liaisons->Limites() : new TLimites(type_probleme));
  const TSymetries* sym = ossature->Symetries.get();
  // The second node of a hinged end carries that end's own rotations, which
  // a symmetry does not hold (the mirrored beam turns the other way); its
  // translations are the model node's.
  std::vector<bool> charniere(static_cast<std::size_t>(N) + 1, false);
  for (std::int32_t i = 1; sym && i <= Maillage->Elements->nombre; ++i) {
    const TElement_ossature* e = Maillage->Elements->Element(i);
    if (e->Charniere_origine()) charniere[static_cast<std::size_t>(e->noeud_1)] = true;
    if (e->Charniere_extremite()) charniere[static_cast<std::size_t>(e->noeud_2)] = true;
  }
  for (std::int32_t i = 1; sym && i <= N; ++i) {
    if (charniere[static_cast<std::size_t>(i)]) continue;
    const TNoeud_calcul* p = Maillage->Noeuds->Noeud(i);
    for (std::int32_t plan : {42, 43, 41}) {
      if (!sym->Active(plan)) continue;
      const double c = plan == 42 ? p->y : plan == 43 ? p->x : p->z;
      if (std::fabs(c - sym->Coordonnee(plan)) >= 0.001) continue;
      // The plane holds the translation along its normal and the turns
      // about its directions, in the node's own axes: those of its frame
      // for a model node.
      const TChangement_repere* r =
          i <= Maillage->Noeuds->nombre_noeuds_modele && ossature->Reperes && ossature->Reperes->Indice_noeud(i)
              ? ossature->Reperes->Repere(ossature->Reperes->Indice_noeud(i))
              : nullptr;
      // A symmetry can be expressed as held dofs only if one axis of the node is normal to the
      // plane. Without a nodal frame the global axis serves; with an oblique frame the result is
      // -1 and the calculation stops.
      const int axe = r ? Axe_le_long(*r, Normale_du_plan(plan)) : Normale_du_plan(plan);
      if (axe < 0) {
        const char* nom = plan == 41 ? "z" : plan == 42 ? "y" : "x";
        Erreur(Substituer(
            Message(5253), std::to_string(i),
            std::string(nom) + " = " + Supprimer_zeros(Format_reel_compact(16, 4, sym->Coordonnee(plan))) + " m"));
        return;
      }
      // The condition is restated in the node's axes. For plane 43 (normal x) and a frame whose
      // Axe_y is (-1, 0, 0), the axis found is 1, so the node is held as if by plane 42.
      L->Ajouter_liaison(TLiaison(i, Plan_de_normale(axe), 0));
    }
  }
  for (std::int32_t j = 1; j <= L->nombre; ++j) {
    const TLimite* m = L->Limite(j);
    if (m->noeud < 1 || m->noeud > N) continue;
    for (int k = 1; k <= 6; ++k) {
      std::int32_t& c = C[static_cast<std::size_t>(6 * (m->noeud - 1) + k)];
      if (m->etat[k - 1] == 'S') c = 0;
      else if (m->etat[k - 1] == 'I') c = -1;
    }
  }
  L.reset();
  // Applied last, so that a support or an imposed value on a dof foreign to the problem type is
  // cancelled. Type 7 keeps dofs 1, 2 and 6, and type 9 keeps 3, 4 and 5.
  for (std::int32_t i = 1; i <= N; ++i) {
    auto bloquer = [&](std::initializer_list<int> ddl) {
      for (int k : ddl) C[static_cast<std::size_t>(6 * (i - 1) + k)] = 0;
    };
    if (type_probleme == 7) bloquer({3, 4, 5});
    else if (type_probleme == 9) bloquer({1, 2, 6});
  }
  // Equations follow the optimised node order, free dofs first.
  std::vector<std::int32_t> T(n + 1, 0);
  auto rang = [this](std::int32_t i) { return Maillage->Noeuds->Noeud(i)->numero_ordre; };
  for (std::int32_t i = 1; i <= N; ++i)
    for (int k = 1; k <= 6; ++k)
      T[static_cast<std::size_t>(6 * (rang(i) - 1) + k)] = C[static_cast<std::size_t>(6 * (i - 1) + k)];
  // States 1, 0, -1, 1 in node order become 1, 0, 3, 2, with nf = 2 and ni = 1. Two passes are
  // needed because imposed dofs are numbered after the last free one. Everywhere else, a number
  // above nf is recognised as imposed.
  nf = 0;
  for (std::size_t p = 1; p <= n; ++p)
    if (T[p] > 0) T[p] = ++nf;
  ni = 0;
  for (std::size_t p = 1; p <= n; ++p)
    if (T[p] == -1) T[p] = nf + ++ni;
  for (std::int32_t i = 1; i <= N; ++i)
    for (int k = 1; k <= 6; ++k)
      C[static_cast<std::size_t>(6 * (i - 1) + k)] = T[static_cast<std::size_t>(6 * (rang(i) - 1) + k)];
  const TElements_poutre& E = *Maillage->Elements;
  for (std::int32_t i = 1; i <= E.nombre; ++i) {
    const TElement_ossature* e = E.Element(i);
    // Gives the hinge node h the translation equations of its model node m, so both move together
    // while their rotations stay separate. It must follow the numbering, which would otherwise
    // hand out two sets of numbers.
    auto partager = [&](std::int32_t h, std::int32_t m) {
      for (int k = 1; k <= 3; ++k)
        C[static_cast<std::size_t>(6 * (h - 1) + k)] = C[static_cast<std::size_t>(6 * (m - 1) + k)];
    };
    if (e->Charniere_origine()) partager(e->noeud_1, e->noeud_modele_origine);
    if (e->Charniere_extremite()) partager(e->noeud_2, e->noeud_modele_extremite);
  }
  for (std::size_t p = 1; p <= n; ++p) Equation(static_cast<std::int32_t>(p)) = C[p];
  Definir_groupes(6, nf);
  journal.Ecrire_ligne(Message(1335));
  journal.Ligne_vide();
  for (std::int32_t i = 1; i <= Maillage->Noeuds->nombre_noeuds_modele; ++i) {
    std::string ligne = Message(761) + " " + Entier_en_texte(i, 4) + " : ";
    for (int k = 1; k <= 6; ++k) ligne += Entier_en_texte(C[static_cast<std::size_t>(6 * (i - 1) + k)], 6);
    journal.Ecrire_ligne(ligne);
  }
  journal.Ligne_vide();
  std::vector<double> R(n + 1, 0.0);
  for (std::int32_t i = 1; Liaisons && i <= Liaisons->nombre; ++i) {
    const TLiaison* l = Liaisons->Liaison(i);
    if (l->genre < 11 || l->genre > 16 || l->noeud < 1 || l->noeud > N) continue;
    const std::int32_t e = C[static_cast<std::size_t>(6 * (l->noeud - 1) + l->genre - 10)];
    // The value is stored at the equation number less one. With nf = 10, genre 12 on a node whose
    // second dof has equation 11 fills R[10]. A dof that was cancelled has number 0 and is passed
    // over.
    if (e > nf) R[static_cast<std::size_t>(e - 1)] = l->valeur;
  }
  Definir_second_groupe(ni, R);
  const std::string texte = Substituer(Message(1343), std::to_string(nf));
  journal.Ecrire_ligne(texte);
  Ligne(14, texte);
}

void TCalcul_ossature::Ddl_noeud(std::int32_t noeud, std::int32_t (&L)[6]) const {
  // A deleted beam may name a node that is gone: it has no equation.
  const bool existe = noeud >= 1 && noeud <= Maillage->Noeuds->nombre;
  for (int k = 0; k < 6; ++k) L[k] = existe ? C[static_cast<std::size_t>(6 * (noeud - 1) + k + 1)] : 0;
}

void TCalcul_ossature::Ddl_element(std::int32_t i, std::int32_t (&L)[18]) const {
  const TElement_ossature* e = Maillage->Elements->Element(i);
  std::int32_t a[6], b[6];
  Ddl_noeud(e->noeud_1, a);
  Ddl_noeud(e->noeud_2, b);
  for (int k = 0; k < 6; ++k) {
    L[k] = a[k];
    L[6 + k] = b[k];
  }
  // Only the two end nodes carry equations here; the last six places are cleared so that callers
  // never read leftover values.
  for (int k = 12; k < 18; ++k) L[k] = 0;
}

// Finds how far each column reaches above the diagonal: the distance from an equation to the
// lowest one sharing an element with it. An element with equations 4 and 9 gives column 9 a height
// of at least 5. Dofs numbered 0 are ignored. The heights go to the solver, then a reduced picture
// of the profile goes to the journal.
void TCalcul_ossature::Profil() {
  const std::int32_t t = nf + ni;
  std::vector<std::int32_t> H(static_cast<std::size_t>(std::max(t, 1)) + 1, 0);
  journal.Ligne_vide();
  for (std::int32_t i = 1; i <= Maillage->Elements->nombre; ++i) {
    std::int32_t L[18];
    Ddl_element(i, L);
    std::int32_t m = t;
    for (int k = 0; k < 12; ++k)
      if (L[k] > 0) m = std::min(m, L[k]);
    for (int k = 0; k < 12; ++k)
      if (L[k] > 0) H[static_cast<std::size_t>(L[k])] = std::max(H[static_cast<std::size_t>(L[k])], L[k] - m);
  }
  // H counts from 1, so the pointer is moved on by one to start at the first equation.
  Adresses_diagonales(H.data() + 1);
  journal.Ecrire_ligne(Message(1336));
  journal.Ligne_vide();
  // Each cell of the picture stands for s equations, which keeps it within 25 cells a side. For t
  // = 100, s is 5 and c is 21, and equation 100 falls in cell 21.
  const std::int32_t s = t / 25 + 1;
  const std::int32_t c = t / s + 1;
  std::vector<char> grille(static_cast<std::size_t>(c * c), 0);
  auto marquer = [&](std::int32_t r, std::int32_t k) {
    if (r >= 1 && r <= c && k >= 1 && k <= c) grille[static_cast<std::size_t>((r - 1) * c + k - 1)] = 1;
  };
  for (std::int32_t e = 1; e <= t; ++e) {
    // Only the diagonal and the top of each column are marked, so the picture shows the outline of
    // the profile and not its filled part.
    marquer(e / s + 1, e / s + 1);
    marquer((e - H[static_cast<std::size_t>(e)]) / s + 1, e / s + 1);
  }
  for (std::int32_t r = 1; r <= c; ++r) {
    // Row r starts at its diagonal cell; the leading blanks, two per cell, line the upper triangle
    // up.
    std::string ligne(static_cast<std::size_t>(2 * r - 1), ' ');
    for (std::int32_t k = r; k <= c; ++k) ligne += grille[static_cast<std::size_t>((r - 1) * c + k - 1)] ? "X " : ". ";
    journal.Ecrire_ligne(ligne);
  }
  journal.Ligne_vide();
}

// Rebuilds the list of reactions for the model's nodes, leaving out the extra mesh nodes. A marks
// a component to compute, L a free one, 0 one the problem type does not have. It relies on the
// final equation numbers in C.
void TCalcul_ossature::Preparer_reactions() {
  TReactions& R = *ossature->Reactions;
  R.Vider();
  for (std::int32_t i = 1; i <= Maillage->Noeuds->nombre_noeuds_modele; ++i) {
    auto* r = new TReaction;
    r->Noeud = i;
    bool une = false;
    for (int k = 1; k <= 6; ++k) {
      const std::int32_t e = C[static_cast<std::size_t>(6 * (i - 1) + k)];
      r->Codes[k - 1] = (e == 0 || e > nf) ? 'A' : 'L';
    }
    for (std::int32_t j = 1; Liaisons && j <= Liaisons->nombre; ++j) {
      const TLiaison* l = Liaisons->Liaison(j);
      // A dof on an elastic support has an ordinary free equation, so the test above gives it L,
      // yet the support does push back. Genre 23 turns Codes[2] into A.
      if (l->noeud == i && l->genre >= 21 && l->genre <= 26 &&
          C[static_cast<std::size_t>(6 * (i - 1) + l->genre - 20)] > 0)
        r->Codes[l->genre - 21] = 'A';
    }
    // Dofs foreign to the problem type have equation 0 and were therefore marked A above. Without
    // this step every node of the frame would seem to have a reaction.
    if (type_probleme == 7) r->Codes[2] = r->Codes[3] = r->Codes[4] = '0';
    if (type_probleme == 9) r->Codes[0] = r->Codes[1] = r->Codes[5] = '0';
    for (char c : r->Codes) une = une || c == 'A';
    // A reaction with at least one A is handed to the list; otherwise it is deleted here, as
    // nothing else holds it.
    if (une) R.Ajouter(r);
    else delete r;
  }
}

// Makes the element stiffnesses, assembles them, adds the elastic supports, then closes the
// assembly. The profile and blocks from Equations() must exist by then. On failure it returns
// early, and the caller looks at erreur.
void TCalcul_ossature::Assembler_rigidite() {
  journal.Ligne_vide();
  Ligne(14, Message(1340));
  journal.Ecrire_ligne(Message(1340));
  TMatrice_globale* K = Creer_matrice(19);
  if (K == nullptr || !K->Preparer() || erreur) return;
  rigidite = K;
  Ligne(14, Message(1337));
  // The elements do not change from block to block nor from study to
  // study: make them once.
  Elements_calcul.clear();
  for (std::int32_t i = 1; i <= Maillage->Elements->nombre; ++i) {
    // Deleted beams are pushed too, so element i of the mesh is always at index i - 1.
    Elements_calcul.push_back(Maillage->Elements->Element_poutre(i));
    // A deleted beam keeps its place and adds nothing.
    if (Elements_calcul.back()->code != 0) Elements_calcul.back()->Localiser(C.data(), nullptr);
  }
  Matrice_element Ke;
  // Each matrix made once, then scattered into the blocks on the solver's
  // threads.
  TElements_assembles elements;
  elements.Reserver(static_cast<int>(Elements_calcul.size()), 12);
  for (auto& e : Elements_calcul) {
    if (!K->Element_dans_matrice(e->nombre_ddl, e->ddl)) continue;
    e->Matrice_de_rigidite(Ke);
    elements.Ajouter(e->nombre_ddl, e->ddl, Ke);
  }
  if (!K->Assembler_elements(elements, 1)) return;
  for (std::int32_t j = 1; Liaisons && j <= Liaisons->nombre; ++j) {
    const TLiaison* l = Liaisons->Liaison(j);
    if (l->genre < 21 || l->genre > 26 || l->noeud < 1 || l->noeud > Maillage->Noeuds->nombre) continue;
    std::int32_t L[6];
    Ddl_noeud(l->noeud, L);
    const std::int32_t e = L[l->genre - 21];
    // The support's stiffness is added to what the elements have already put in that term, so this
    // comes after their assembly and before it is closed. A held dof has equation 0 and needs no
    // stiffness.
    if (e > 0) K->Definir_terme_vecteur(e, K->Terme_vecteur(e) + l->valeur);
  }
  K->Terminer_assemblage();
  Ligne(14, Message(1332) + " = " + Reel_en_texte(K->Plus_grand_terme()));
}
