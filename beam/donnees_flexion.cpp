// Nodes, supports and loads of the beam: their queries, the normalisation of
// the supports and their blocks of the beam file.

#include "beam/donnees_flexion.h"

#include "beam/lecture_flexion.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// ---------------------------------------------------------------- reading aids

bool Refuser_ligne(TRefus_lecture& refus, std::string_view ligne) {
  // Both refusal helpers return false so that a reader can record the cause and leave in one
  // statement.
  refus.coupe = false;
  refus.ligne = std::string(ligne);
  return false;
}

// A cut file has no line to show, so the text of an earlier refusal is cleared.
bool Refuser_coupe(TRefus_lecture& refus) {
  refus.coupe = true;
  refus.ligne.clear();
  return false;
}

bool Lire_ligne_bloc(TFichier_texte& f, TLigne_fichier_texte& ligne, TRefus_lecture& refus) {
  std::string brute;
  // Any failed read inside a block counts as a cut file, since every caller still expects a line
  // here.
  if (!f.Lire_ligne(brute)) return Refuser_coupe(refus);
  ligne.Decouper(brute);
  return true;
}

bool Lire_nombre_bloc(TFichier_texte& f, std::int32_t& n, TRefus_lecture& refus) {
  TLigne_fichier_texte ligne;
  if (!Lire_ligne_bloc(f, ligne, refus)) return false;
  // Zero is a valid count and gives an empty block. Words after the first are ignored.
  if (ligne.nombre_mots >= 1 && ligne.Mot_entier(1, n) && n >= 0) return true;
  return Refuser_ligne(refus, ligne.Texte());
}

// The number reader brings exponents beyond 30 down to 30 and the writer
// caps values at 1e30: a value that reaches 1e30 stood for something larger.
bool Valeur_admise(double x) { return std::isfinite(x) && std::abs(x) < 1e30; }

bool Mot_valeur(const TLigne_fichier_texte& ligne, std::int32_t i, double& x) {
  // On false, x may already hold the refused number, so the caller must drop the line.
  return ligne.Mot_reel(i, x) && Valeur_admise(x);
}

// A line shorter than n gives a shorter key rather than an error. Only a to z are raised; accented
// bytes stay as they are.
std::string Cle_ligne(std::string_view ligne, std::size_t n) {
  std::string c(ligne.substr(0, std::min(n, ligne.size())));
  for (char& ch : c)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return c;
}

namespace {

// Nodes count from 1, so a node number still at its initial 0 is refused as well.
bool Noeud_valide(std::int32_t n, std::int32_t nombre_noeuds) { return n >= 1 && n <= nombre_noeuds; }

}  // namespace

// ---------------------------------------------------------------- nodes

std::int32_t TNoeuds_flexion::Ajouter(double x) {
  // This limit also protects selection, which has one cell per node number up to maximum, cell 0
  // being unused.
  if (nombre >= maximum) return 0;
  const std::int32_t n = TReels::Ajouter(x);
  if (n > 0) selection[n] = 1;
  return n;
}

std::int32_t TNoeuds_flexion::Noeud_en(double x) const {
  std::int32_t trouve = 0;
  // The loop does not stop at a match, so the last one wins: with nodes 1 and 2 at 2.0 and 2.0005,
  // x = 2.0 gives node 2.
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (std::abs(Valeur(i) - x) < 0.001) trouve = i;
  return trouve;
}

std::int32_t TNoeuds_flexion::Extreme(bool plus_grand, bool selectionnes) const {
  // The start values act as limits: an abscissa must lie strictly inside -1e10 to 1e10 to be
  // found. An empty list or selection gives 0.
  double borne = plus_grand ? -1e10 : 1e10;
  std::int32_t trouve = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    if (selectionnes && !Selectionne(i)) continue;
    const double x = Valeur(i);
    // The strict comparison keeps the lowest number on a tie: abscissae 0, 5, 5 give node 2 as the
    // greatest.
    if (plus_grand ? x > borne : x < borne) {
      borne = x;
      trouve = i;
    }
  }
  return trouve;
}

bool TNoeuds_flexion::Lire(TFichier_texte& f, TRefus_lecture& refus) {
  std::int32_t n = 0;
  if (!Lire_nombre_bloc(f, n, refus)) return false;
  // The nodes past the most would be dropped unsaid, and the beam cut short.
  if (n > maximum) {
    // This refusal is told by the limit alone; coupe and ligne are not set here.
    refus.noeuds_maximum = maximum;
    return false;
  }
  TLigne_fichier_texte ligne;
  for (std::int32_t k = 0; k < n; ++k) {
    if (!Lire_ligne_bloc(f, ligne, refus)) return false;
    std::int32_t numero = 0;
    double x = 0;
    // The written number must be an integer but is not used otherwise. Nodes are numbered in
    // reading order, and the node numbers of later blocks refer to that order.
    if (!ligne.Mot_entier(1, numero) || !Mot_valeur(ligne, 2, x)) return Refuser_ligne(refus, ligne.Texte());
    Ajouter(x);
  }
  return true;
}

void TNoeuds_flexion::Ecrire(TFichier_texte& f) const {
  f.Ecrire_ligne("$noeuds");
  f.Ecrire_ligne(std::to_string(nombre));
  for (std::int32_t i = 1; i <= nombre; ++i) f.Ecrire_ligne(std::to_string(i) + " " + Reel_en_texte_exact(Valeur(i)));
}

// ---------------------------------------------------------------- supports

bool TLiaisons_flexion::Rotule_en(std::int32_t n) const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Liaison(i)->code == 50 && Liaison(i)->noeud == n) return true;
  return false;
}

std::int32_t TLiaisons_flexion::Nombre_imposees() const {
  std::int32_t k = 0;
  // Blocked and clamped supports are left out, although they too fix a value, namely zero.
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Liaison(i)->code == 12 || Liaison(i)->code == 16) ++k;
  return k;
}

// Reduces the list to at most one condition per node and direction, ordered by node, with the
// hinges last. The states are gathered in local tables, then the list is emptied and rebuilt with
// new items. Their reactions start at zero, and pointers obtained earlier from Liaison must not be
// kept.
void TLiaisons_flexion::Normaliser() {
  // The order matters: each state is the row index into codes below.
  enum Etat : std::uint8_t { libre, elastique, impose, bloque };
  // Must cover TNoeuds_flexion::maximum, because conditions on nodes above it are dropped.
  constexpr std::int32_t n_max = 200;
  Etat etat[n_max + 1][2] = {};
  double valeur[n_max + 1][2] = {};
  bool rotule[n_max + 1] = {};
  auto marquer = [&](const TLiaison_flexion* l, std::int32_t ddl, Etat e) {
    if (l->noeud < 1 || l->noeud > n_max) return;
    // Overwrites rather than adds: two springs of 1000 and 500 on the same node and direction
    // leave 500, the later in the list.
    etat[l->noeud][ddl] = e;
    valeur[l->noeud][ddl] = e == bloque ? 0 : l->valeur;
  };
  // Springs, then imposed values, then blocked: the later pass wins.
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const auto* l = Liaison(i);
    if (l->code == 22) marquer(l, 0, elastique);
    if (l->code == 26) marquer(l, 1, elastique);
  }
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const auto* l = Liaison(i);
    if (l->code == 12) marquer(l, 0, impose);
    if (l->code == 16) marquer(l, 1, impose);
  }
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const auto* l = Liaison(i);
    if (l->code == 2) marquer(l, 0, bloque);
    if (l->code == 6) marquer(l, 1, bloque);
  }
  // Clamps come last and take both directions: a node with a spring 22, an imposed 12 and a clamp
  // 31 ends as 31 alone.
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const auto* l = Liaison(i);
    if (l->code == 31) {
      marquer(l, 0, bloque);
      marquer(l, 1, bloque);
    }
  }
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const auto* l = Liaison(i);
    if (l->code == 50 && l->noeud >= 1 && l->noeud <= n_max) rotule[l->noeud] = true;
  }
  // The list can be emptied only now that the tables hold all that the rebuild needs.
  Vider();
  // Column 0 is the displacement and column 1 the rotation. Row 0 is never read, since free
  // directions are skipped.
  static constexpr std::int32_t codes[4][2] = {{0, 0}, {22, 26}, {12, 16}, {2, 6}};
  for (std::int32_t n = 1; n <= n_max; ++n) {
    // Separate 2 and 6 on one node merge here into a single 31.
    if (etat[n][0] == bloque && etat[n][1] == bloque) {
      Ajouter(new TLiaison_flexion(n, 31));
      continue;
    }
    for (int d = 0; d < 2; ++d)
      if (etat[n][d] != libre) Ajouter(new TLiaison_flexion(n, codes[etat[n][d]][d], valeur[n][d]));
  }
  // However many hinges a node had, it gets one, and it keeps it beside its supports.
  for (std::int32_t n = 1; n <= n_max; ++n)
    if (rotule[n]) Ajouter(new TLiaison_flexion(n, 50));
}

bool TLiaisons_flexion::Lire(TFichier_texte& f, double v, std::int32_t nombre_noeuds, TRefus_lecture& refus) {
  std::int32_t n = 0;
  if (!Lire_nombre_bloc(f, n, refus)) return false;
  // Files before version 4 hold other units: an imposed 5 becomes 0.005 and a spring of 5 becomes
  // 50000.
  const bool ancien = v < 4;
  TLigne_fichier_texte ligne;
  for (std::int32_t k = 0; k < n; ++k) {
    if (!Lire_ligne_bloc(f, ligne, refus)) return false;
    std::int32_t mot2 = 0, noeud = 0, code = 0;
    double valeur = 0;
    bool lu = ligne.Mot_entier(2, mot2);
    if (lu) {
      // These two forms carry no code, only the node: "enc 3" clamps node 3 and "rot 3" puts a
      // hinge there.
      if (ligne.Commence_par("enc") || ligne.Commence_par("rot")) {
        code = ligne.Commence_par("enc") ? 31 : 50;
        noeud = mot2;
      } else if (ligne.Commence_par("imp") || ligne.Commence_par("ela")) {
        const bool imp = ligne.Commence_par("imp");
        // Only 2 and 6 make a known code; any other word could overflow the sum.
        lu = mot2 == 2 || mot2 == 6;
        code = lu ? (imp ? 10 : 20) + mot2 : 0;
        // The value comes before the node: "imp 2 0.005 3" gives code 12, value 0.005, node 3.
        lu = lu && Mot_valeur(ligne, 3, valeur) && ligne.Mot_entier(4, noeud);
        if (ancien) valeur *= imp ? 0.001 : 1e4;
        // Checked again because the scaling can pass the limit: an old spring of 5e27 is accepted
        // as read but becomes 5e31.
        lu = lu && Valeur_admise(valeur);
      } else {
        // Here the second word is the code itself, as in "sup 6 3". The key is not checked, so the
        // table of known codes is the only filter.
        code = mot2;
        lu = ligne.Mot_entier(3, noeud);
      }
    }
    static constexpr std::int32_t connus[] = {2, 6, 12, 16, 22, 26, 31, 50};
    const bool code_connu = std::find(std::begin(connus), std::end(connus), code) != std::end(connus);
    if (!lu || !code_connu || !Noeud_valide(noeud, nombre_noeuds)) return Refuser_ligne(refus, ligne.Texte());
    // Items are added as read, without merging. Those before a refused line stay in the list.
    Ajouter(new TLiaison_flexion(noeud, code, valeur));
  }
  return true;
}

bool TLiaisons_flexion::Lire_articulations(TFichier_texte& f, std::int32_t nombre_noeuds, TRefus_lecture& refus) {
  std::int32_t n = 0;
  if (!Lire_nombre_bloc(f, n, refus)) return false;
  TLigne_fichier_texte ligne;
  for (std::int32_t k = 0; k < n; ++k) {
    if (!Lire_ligne_bloc(f, ligne, refus)) return false;
    std::int32_t noeud = 0;
    if (!ligne.Mot_entier(1, noeud) || !Noeud_valide(noeud, nombre_noeuds)) return Refuser_ligne(refus, ligne.Texte());
    Ajouter(new TLiaison_flexion(noeud, 50));
  }
  // Covers the whole list, including supports read earlier, and is reached only when each hinge
  // line was accepted.
  Normaliser();
  return true;
}

void TLiaisons_flexion::Ecrire(TFichier_texte& f) {
  // Without supports not even the key is written.
  if (nombre > 0) {
    f.Ecrire_ligne("$liaisons");
    // Lire expects exactly this many lines, so a new code needs its own case below as well as an
    // entry in the reader's table.
    f.Ecrire_ligne(std::to_string(nombre));
    for (std::int32_t i = 1; i <= nombre; ++i) {
      const auto* l = Liaison(i);
      const std::string noeud = " " + std::to_string(l->noeud);
      switch (l->code) {
        case 2:
        case 6: f.Ecrire_ligne("sup " + std::to_string(l->code) + noeud); break;
        case 12:
        case 16:
          // The tens are taken off and Lire puts them back: code 16 is written as "imp 6".
          f.Ecrire_ligne("imp " + std::to_string(l->code - 10) + " " + Reel_en_texte_exact(l->valeur) + noeud);
          break;
        case 22:
        case 26:
          f.Ecrire_ligne("ela " + std::to_string(l->code - 20) + " " + Reel_en_texte_exact(l->valeur) + noeud);
          break;
        case 31: f.Ecrire_ligne("enc" + noeud); break;
        case 50: f.Ecrire_ligne("rot" + noeud); break;
        default: break;
      }
    }
  }
  Normaliser();
}

// ---------------------------------------------------------------- loads

TCharge_flexion* TCharge_flexion::Create_nodale(std::int32_t noeud, double fy, double mz) {
  // The constructor is private, so these two makers alone decide which code goes with which
  // meaning of the values. A nodal load keeps 0 as its second node.
  return new TCharge_flexion(nodale, noeud, 0, fy, mz);
}

TCharge_flexion* TCharge_flexion::Create_trapeze(std::int32_t n1, std::int32_t n2, double p1, double p2) {
  return new TCharge_flexion(trapeze, n1, n2, p1, p2);
}

void TCharges::Vider() {
  TObjets::Vider();
  // Self-weight is a flag and not an item of the list; left set, it would keep Vide false after
  // emptying.
  poids_propre = false;
}

std::int32_t TCharges::Nombre_de_type(std::int32_t code) const {
  std::int32_t k = 0;
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Charge(i)->code == code) ++k;
  return k;
}

bool TCharges::Lire(TFichier_texte& f, std::int32_t nombre_noeuds, TRefus_lecture& refus) {
  TLigne_fichier_texte ligne;
  for (;;) {
    if (!Lire_ligne_bloc(f, ligne, refus)) return false;
    // The block has no count, so this mark is its only normal end. Three slashes are enough,
    // though Ecrire writes four.
    if (Cle_ligne(Supprimer_blancs(ligne.Texte()), 3) == "///") return true;
    if (ligne.Commence_par("pesa")) {
      poids_propre = true;
      continue;
    }
    const bool noda = ligne.Commence_par("noda");
    // Unknown lines are skipped here, whereas the support block refuses them.
    if (!noda && !ligne.Commence_par("trap")) continue;
    std::int32_t n1 = 0, n2 = 0;
    double a = 0, b = 0;
    const bool lu =
        noda ? ligne.Mot_entier(2, n1) && Mot_valeur(ligne, 3, a) && Mot_valeur(ligne, 4, b)
             : ligne.Mot_entier(2, n1) && ligne.Mot_entier(3, n2) && Mot_valeur(ligne, 4, a) && Mot_valeur(ligne, 5, b);
    // The second node is checked for trapezoidal loads only; a nodal load leaves it at 0, which
    // would fail.
    if (!lu || !Noeud_valide(n1, nombre_noeuds) || (!noda && !Noeud_valide(n2, nombre_noeuds)))
      return Refuser_ligne(refus, ligne.Texte());
    Ajouter(noda ? TCharge_flexion::Create_nodale(n1, a, b) : TCharge_flexion::Create_trapeze(n1, n2, a, b));
  }
}

namespace {

// One counted block of the old layout: per line, nombre_entiers node numbers
// then nombre_reels values, each value times 10 in files before version 4.
template <class Creer>
bool Lire_ancien_bloc(TFichier_texte& f, double v, std::int32_t nombre_noeuds, std::int32_t nombre_entiers,
                      std::int32_t nombre_reels, TRefus_lecture& refus, Creer creer) {
  std::int32_t n = 0;
  if (!Lire_nombre_bloc(f, n, refus)) return false;
  const double facteur = v < 4 ? 10 : 1;
  TLigne_fichier_texte ligne;
  for (std::int32_t k = 0; k < n; ++k) {
    if (!Lire_ligne_bloc(f, ligne, refus)) return false;
    // Two cells each, so a caller may ask for at most two nodes and two values. Those not asked
    // for stay 0.
    std::int32_t noeuds[2] = {};
    double valeurs[2] = {};
    bool lu = true;
    for (std::int32_t i = 0; i < nombre_entiers; ++i)
      lu = lu && ligne.Mot_entier(i + 1, noeuds[i]) && Noeud_valide(noeuds[i], nombre_noeuds);
    // Values follow the nodes: with two nodes they are words 3 and 4. The scaled value is checked
    // too, as 5e29 passes but ten times that does not.
    for (std::int32_t i = 0; i < nombre_reels; ++i)
      lu = lu && Mot_valeur(ligne, nombre_entiers + i + 1, valeurs[i]) && Valeur_admise(valeurs[i] * facteur);
    if (!lu) return Refuser_ligne(refus, ligne.Texte());
    // Called line by line, so loads made before a refused line remain.
    creer(noeuds, valeurs[0] * facteur, valeurs[1] * facteur);
  }
  return true;
}

}  // namespace

bool TCharges::Lire_forces(TFichier_texte& f, double v, std::int32_t nombre_noeuds, TRefus_lecture& refus) {
  // Old files keep forces and couples in separate blocks; a node with both ends up with two nodal
  // loads, one with a zero moment and one with a zero force.
  return Lire_ancien_bloc(f, v, nombre_noeuds, 1, 1, refus, [&](const std::int32_t* n, double a, double) {
    Ajouter(TCharge_flexion::Create_nodale(n[0], a, 0));
  });
}

bool TCharges::Lire_couples(TFichier_texte& f, double v, std::int32_t nombre_noeuds, TRefus_lecture& refus) {
  return Lire_ancien_bloc(f, v, nombre_noeuds, 1, 1, refus, [&](const std::int32_t* n, double a, double) {
    Ajouter(TCharge_flexion::Create_nodale(n[0], 0, a));
  });
}

bool TCharges::Lire_reparties(TFichier_texte& f, double v, std::int32_t nombre_noeuds, TRefus_lecture& refus) {
  return Lire_ancien_bloc(f, v, nombre_noeuds, 2, 2, refus, [&](const std::int32_t* n, double a, double b) {
    Ajouter(TCharge_flexion::Create_trapeze(n[0], n[1], a, b));
  });
}

void TCharges::Ecrire(TFichier_texte& f) const {
  // Vide also looks at the self-weight flag, so a beam loaded by its weight alone still gets its
  // block.
  if (Vide()) return;
  f.Ecrire_ligne("$charges");
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const auto* c = Charge(i);
    if (c->code == TCharge_flexion::nodale)
      f.Ecrire_ligne("nodale " + std::to_string(c->noeud_1) + " " + Reel_en_texte_exact(c->valeur_1) + " " +
                     Reel_en_texte_exact(c->valeur_2));
    else
      f.Ecrire_ligne("trapeze " + std::to_string(c->noeud_1) + " " + std::to_string(c->noeud_2) + " " +
                     Reel_en_texte_exact(c->valeur_1) + " " + Reel_en_texte_exact(c->valeur_2));
  }
  if (poids_propre) f.Ecrire_ligne("pesanteur");
  // Needed by Lire, which would otherwise run to the end of the file and report it as cut.
  f.Ecrire_ligne("////");
}
