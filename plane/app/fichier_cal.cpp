// The blocks of the plane model file: their order when written, the keys by
// which the reader knows them, and the compaction of the load cases.

#include "plane/app/fichier_cal.h"

#include "plane/app/fichier_structure_plane.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/symetries.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/masses.h"
#include "plane/engine/structure_plane.h"
#include "plane/modeller/refus_fichier.h"

#include <algorithm>
#include <cmath>

// Turns a plane model into a sequence of blocks introduced by "$" keys, and back again. Writing
// and reading both go through a TModele_cal, which refers to the parts of a window's model or to
// those of a model built here on its own. A single load case is in memory at a time: the writer
// loads each case in turn, the reader fills the same object again for each "$CAS" block and, if
// asked, stores it before the next. Compaction has to come before writing, since the file carries
// no trace of an empty case. The reader works either leniently, collecting rejected lines, or
// strictly, stopping at the first refusal.
TModele_cal_a_part::TModele_cal_a_part()
    : structure(std::make_unique<TStructure_plane>()),
      liaisons(std::make_unique<TLiaisons_elasticite>(structure.get())),
      cas(std::make_unique<TCas_de_charges_elasticite>()),
      thermiques(std::make_unique<TCharges_thermiques>(TCharges_thermiques::permanente)),
      transitoires(std::make_unique<TCharges_thermiques>(TCharges_thermiques::transitoire)),
      modele{*structure, *liaisons, *cas, thermiques.get(), transitoires.get()} {
  // The case's constructor takes no structure, so the link is made by hand. The initializers above
  // follow the order of the members: modele comes last because it binds references to the parts
  // already built.
  cas->structure = structure.get();
  cas->numero = 1;
}

// Defaulted here rather than in the header, because the unique_ptr members need the complete types
// to delete them, and the header only declares these.
TModele_cal_a_part::~TModele_cal_a_part() = default;

namespace {

struct Mot_probleme_cal {
  std::int32_t type;
  const char* mot;
};

// A new row must keep its first three letters distinct, since the reader returns the first match:
// THP gives 5 and THA gives 6. A kind without a row is written with no keyword.
constexpr Mot_probleme_cal mots_problemes[] = {
    {1, "CONTRAINTES PLANES"}, {2, "DEFORMATIONS PLANES"}, {3, "AXISYMETRIQUE"}, {5, "THPLAN"},
    {6, "THAXISYMETRIQUE"},    {11, "section droite"},
};

// The highest node the case's loads name.
std::int32_t Noeud_maximal(const TCas_de_charges_elasticite& cas) {
  // Stays 0 for a case without loads. A load on nodes 12 and 40 with a third node of 0 gives 40.
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= cas.nombre; ++i)
    n = std::max({n, cas.Charge(i)->noeud_1, cas.Charge(i)->noeud_2, cas.Charge(i)->noeud_3});
  return n;
}

}  // namespace

std::string Mot_probleme(std::int32_t type) {
  for (const Mot_probleme_cal& m : mots_problemes)
    if (m.type == type) return m.mot;
  return std::string();
}

std::int32_t Type_de_mot_probleme(const std::string& ligne) {
  // Every keyword differs from the others in its first three letters.
  for (const Mot_probleme_cal& m : mots_problemes)
    if (Commence_par(ligne, std::string(m.mot, 3))) return m.type;
  return 0;
}

void Compacter_cas(TModele_cal& m) {
  TCas_de_charges_elasticite& cas = m.Cas;
  // The renumbering is shared with the plate module; the two callbacks supply what differs,
  // storing the case in memory and telling whether it is empty.
  module_plan::Compacter_cas(
      m.Structure, cas, [&cas] { cas.Sauver(); }, [&cas] { return cas.nombre == 0; });
}

// Writing also changes the model: the time stamp is replaced, and m.Cas ends up holding the last
// case. The case in memory must be stored beforehand, because Charger_cas replaces it.
void Ecrire_blocs_cal(TFichier_texte& f, TModele_cal& m, const std::string& heure) {
  TStructure_plane& s = m.Structure;
  s.Heure = Couper(heure, 9);
  f.Ecrire_ligne("$HEURE");
  f.Ecrire_ligne(s.Heure);
  f.Ecrire_ligne("$PROBLEME");
  if (const std::string mot = Mot_probleme(s.Type_de_probleme); !mot.empty()) f.Ecrire_ligne(mot);
  s.noeuds->Ecrire(f);
  s.reperes->Ecrire(f);
  s.limites_des_zones->Ecrire(f);
  if (s.nombre_de_structures > 1) {
    f.Ecrire_ligne("$STRUCTURES");
    f.Ecrire_ligne(Entier_en_texte_court(s.nombre_de_structures));
  }
  s.Points_a_mailler->Ecrire(f);
  s.elements->Ecrire(f);
  s.Ecrire_materiaux(f);
  s.Ecrire_epaisseurs(f);
  m.Liaisons.Ecrire(f);
  for (std::int32_t k = 1; k <= s.Nombre_de_cas; ++k) {
    m.Cas.Charger_cas(k);
    // An empty case leaves no block, while the reader numbers cases by their position. With case 2
    // of 3 empty, case 3 would come back as 2 and the combinations would still name 3, hence the
    // compaction required first.
    if (m.Cas.nombre > 0) m.Cas.Ecrire_tous(f);
  }
  if (m.Thermiques != nullptr) m.Thermiques->Ecrire(f);
  if (m.Transitoires != nullptr) m.Transitoires->Ecrire(f);
  s.Symetries->Ecrire(f);
  s.Combinaisons->Ecrire(f);
  const std::int32_t t = s.Type_de_probleme;
  if (t == 1 || t == 2 || t == 3) s.Parametres_modaux->Ecrire(f);
  // The added masses after the eigenvalue parameters; older readers skip
  // the block line by line.
  s.Masses->Ecrire(f);
  // The reader recognises this line by its "$FIN" key, as keys are compared without regard to
  // case.
  f.Ecrire_ligne("$fin du fichier");
  // Results written from now on are in SI, whatever the file read had.
  s.Resultats_en_SI = true;
}

bool Lire_blocs_cal(TFichier_texte& f, double version, TModele_cal& m, std::vector<std::string>& rejets,
                    TRefus_fichier* refus) {
  TStructure_plane& s = m.Structure;
  bool probleme = false, fin = false;
  std::int32_t noeud_des_charges = 0, cas_du_noeud = 0;
  std::string texte, en_attente;
  bool attendue = false;
  // The held line is tested before the file is read; the other way round, a new line would be
  // taken and the held one would overwrite it.
  while (!fin && (refus == nullptr || !refus->Refuse()) && (attendue || f.Lire_ligne(texte))) {
    if (attendue) texte = en_attente, attendue = false;
    const std::string ligne = Couper(texte, 30);
    // The number of rejected texts before the block, kept so that those the block adds can be told
    // from earlier ones.
    const std::size_t avant = rejets.size();
    auto cle = [&](const char* c) { return Commence_par(ligne, c); };
    // Nothing is left to do for a block the structure has taken; the empty branch only keeps its
    // key from being tested further down.
    if (module_plan::Lire_bloc_structure(f, ligne, version, s, rejets, refus, texte)) {
    } else if (cle("$PRO")) {
      // A model of no kind has no keyword line: the next key is not one.
      std::string mot;
      f.Lire_ligne(mot);
      // If "$PROBLEME" is followed directly by "$LIA", that line is held and treated as a key on
      // the next turn. Unknown text that is not a key is dropped, and the kind stays as it was.
      if (Commence_par(mot, "$")) {
        en_attente = mot;
        attendue = true;
      } else if (const std::int32_t t = Type_de_mot_probleme(Couper(mot, 30)); t != 0) {
        s.Type_de_probleme = t;
        probleme = true;
      }
    } else if (cle("$STR")) {
      TLigne_fichier_texte l;
      std::int32_t n = 1;
      l.Lire(f);
      // The count is stored in 8 bits, so 256 would become 0; a value outside 1 to 255 leaves the
      // present count alone.
      if (l.Mot_entier(1, n) && n >= 1 && n <= 255) s.nombre_de_structures = static_cast<std::uint8_t>(n);
    } else if (cle("$LIA")) {
      m.Liaisons.Lire(f, &rejets);
      module_plan::Refuser_bloc(f, refus, texte, true, rejets, avant);
    } else if (cle("$CAS")) {
      if (s.Nombre_de_cas >= module_plan::cas_maximum) {
        // The renumbering table holds 20 cases: a later one is read past.
        module_plan::Rejeter(rejets, ligne);
        if (refus != nullptr) {
          refus->message = 6007;
          refus->a = std::to_string(module_plan::cas_maximum);
          break;
        }
        // A throwaway case takes in the lines of the surplus block, so that m.Cas keeps the last
        // accepted case.
        TCas_de_charges_elasticite rebut;
        rebut.structure = &s;
        rebut.Lire_tous(f, module_plan::cas_maximum + 1);
        continue;
      }
      const std::int32_t n = ++s.Nombre_de_cas;
      m.Cas.Lire_tous(f, n, &rejets);
      // Keeps the highest node over all the cases and the case that names it. The strict
      // comparison favours the first: if cases 2 and 3 both reach node 55, case 2 is retained.
      if (const std::int32_t k = Noeud_maximal(m.Cas); k > noeud_des_charges) noeud_des_charges = k, cas_du_noeud = n;
      if (m.Ranger_cas) m.Cas.Sauver();
      module_plan::Refuser_bloc(f, refus, texte, true, rejets, avant);
    } else if (cle("$THE")) {
      if (m.Thermiques != nullptr) m.Thermiques->Lire(f, &rejets);
      module_plan::Refuser_bloc(f, refus, texte, true, rejets, avant);
    } else if (cle("$tTHE")) {
      if (m.Transitoires != nullptr) m.Transitoires->Lire(f, &rejets);
      module_plan::Refuser_bloc(f, refus, texte, true, rejets, avant);
    } else if (cle("$FIN")) {
      fin = true;
    }
  }
  // In the lenient mode a missing end line or rejected blocks do not affect the result; only the
  // problem keyword counts.
  if (refus == nullptr) return probleme;
  // Every file written ends with its end line: without it the file was cut,
  // and what followed the cut is lost.
  if (!refus->Refuse() && !fin) refus->Refuser_ici(f, refus_coupe);
  // Done after the loop, when the structure holds all the nodes that were read, so the order of
  // the blocks in the file does not matter.
  module_plan::Verifier_noeuds(*refus, s, m.Liaisons, noeud_des_charges, cas_du_noeud);
  return !refus->Refuse();
}
