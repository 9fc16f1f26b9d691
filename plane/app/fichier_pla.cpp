// The blocks of the plate model file: their order when written, the keys by
// which the reader knows them, the mesh hand-over and the compaction of the
// load cases.

#include "plane/app/fichier_pla.h"

#include "plane/app/fichier_structure_plane.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/symetries.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/masses.h"
#include "plane/engine/structure_plane.h"
#include "plane/modeller/refus_fichier.h"

#include <algorithm>
#include <cmath>

// Writes and reads the blocks of a plate model, and checks that its elements are of the kinds a
// plate accepts. As in the plane file, one load case object is loaded or filled again for each
// case, with the others set aside in between. The problem kind is fixed at 4 instead of being
// deduced from a keyword. The reader goes through the blocks first, then checks that the end line
// was met, that the named nodes exist and that the element types suit, because these checks need
// the finished model.
TModele_pla_a_part::TModele_pla_a_part()
    : structure(std::make_unique<TStructure_plane>()),
      liaisons(std::make_unique<TLiaisons_plaque>(structure.get())),
      cas(std::make_unique<TCas_de_charges_plaque>()),
      modele{*structure, *liaisons, *cas, kirchhoff} {
  cas->numero = 1;
}

// Placed where the part types are complete, as their unique_ptr members require for deletion.
TModele_pla_a_part::~TModele_pla_a_part() = default;

// Reports only the first element whose type is neither 10 nor 12. With types 10, 12 and 7, the
// text names element 3 and gives the word for type 7, or the number itself when there is no word.
// A structure without elements yields an empty text, which means accepted.
std::string Refus_elements_plaque(const TStructure_plane& s) {
  for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
    const std::int32_t t = s.elements->Element(e)->type_element;
    if (t == 10 || t == 12) continue;
    const std::string mot = Mot_type_element(t);
    return Message_numero(271) + " : " + (mot.empty() ? std::to_string(t) : mot) + " (" + Message_numero(792) + " " +
           std::to_string(e) + ")";
  }
  return std::string();
}

namespace {

// The highest node the case's nodal and line loads name.
std::int32_t Noeud_maximal(const TCas_de_charges_plaque& cas) {
  // Loads of other kinds are passed over because their target is not a node; counting it could
  // make the node check refuse a sound file.
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= cas.nombre; ++i) {
    const TCharge_plaque& c = *cas.Charge(i);
    if (c.genre == TCharge_plaque::nodale || c.genre == TCharge_plaque::lineique)
      n = std::max({n, c.cible, c.noeud_2, c.noeud_3});
  }
  return n;
}

}  // namespace

void Compacter_cas_plaque(TModele_pla& m) {
  TCas_de_charges_plaque& cas = m.Cas;
  // Uses the same renumbering as the plane file, with the plate case's own storing and emptiness
  // test.
  module_plan::Compacter_cas(
      m.Structure, cas, [&cas] { cas.Ranger_cas(); }, [&cas] { return cas.Vide(); });
}

// The model does not come out unchanged: it takes the new time stamp, and m.Cas is left on the
// last case loaded. Unsaved changes in the case in memory must be stored before the call.
void Ecrire_blocs_pla(TFichier_texte& f, TModele_pla& m, const std::string& heure) {
  TStructure_plane& s = m.Structure;
  s.Heure = Couper(heure, 9);
  f.Ecrire_ligne("$HEURE");
  f.Ecrire_ligne(s.Heure);
  f.Ecrire_ligne("$PROBLEME");
  f.Ecrire_ligne("PLAQUE");
  s.noeuds->Ecrire(f);
  s.reperes->Ecrire(f);
  s.limites_des_zones->Ecrire(f);
  s.Points_a_mailler->Ecrire(f);
  s.elements->Ecrire(f);
  s.Ecrire_materiaux(f);
  s.Ecrire_epaisseurs(f);
  m.Liaisons.Ecrire(f);
  for (std::int32_t k = 1; k <= s.Nombre_de_cas; ++k) {
    m.Cas.Charger_cas(k);
    m.Cas.Ecrire_tous(f);
  }
  // The key stands alone with no data: its presence means true and its absence false.
  if (m.Kirchhoff) f.Ecrire_ligne("$KIRCHHOFF");
  s.Symetries->Ecrire(f);
  s.Combinaisons->Ecrire(f);
  if (s.Marque_COE) f.Ecrire_ligne("$COE");
  s.Parametres_modaux->Ecrire(f);
  s.Masses->Ecrire(f);
  f.Ecrire_ligne("$fin du fichier");
  // Results written from now on are in SI, whatever the file read had.
  s.Resultats_en_SI = true;
}

bool Lire_blocs_pla(TFichier_texte& f, double version, TModele_pla& m, std::vector<std::string>& rejets,
                    TRefus_fichier* refus) {
  TStructure_plane& s = m.Structure;
  // Set before the first line is read, so the kind holds even for a file with no problem block.
  s.Type_de_probleme = 4;
  bool fin = false;
  std::int32_t noeud_des_charges = 0, cas_du_noeud = 0;
  std::string texte;
  while (!fin && (refus == nullptr || !refus->Refuse()) && f.Lire_ligne(texte)) {
    const std::string ligne = Couper(texte, 30);
    const std::size_t avant = rejets.size();
    auto cle = [&](const char* c) { return Commence_par(ligne, c); };
    if (cle("$FIN")) {
      fin = true;
    } else if (module_plan::Lire_bloc_structure(f, ligne, version, s, rejets, refus, texte)) {
    } else if (cle("$LIA")) {
      m.Liaisons.Lire(f, &rejets);
      module_plan::Refuser_bloc(f, refus, texte, true, rejets, avant);
    } else if (cle("$CAS")) {
      if (s.Nombre_de_cas >= module_plan::cas_maximum) {
        // The window addresses cases 1 to 20: a later one is read past.
        module_plan::Rejeter(rejets, ligne);
        if (refus != nullptr) {
          refus->message = 6007;
          refus->a = std::to_string(module_plan::cas_maximum);
          break;
        }
        // Reads the surplus block into a throwaway object, which leaves the twentieth case in
        // m.Cas and the case count at 20.
        TCas_de_charges_plaque rebut;
        rebut.Lire_tous(f, module_plan::cas_maximum + 1);
        continue;
      }
      // Cases take their numbers from their order in the file, starting after any the structure
      // already counts.
      const std::int32_t n = ++s.Nombre_de_cas;
      m.Cas.Lire_tous(f, n, &rejets);
      // Only a strictly higher node replaces the pair, so the case remembered is the first to name
      // the highest node.
      if (const std::int32_t k = Noeud_maximal(m.Cas); k > noeud_des_charges) noeud_des_charges = k, cas_du_noeud = n;
      // Must come before the next "$CAS" block, which fills the same object again. A reading that
      // only checks a file skips it, to spare the cases already stored.
      if (m.Ranger_cas) m.Cas.Ranger_cas();
      module_plan::Refuser_bloc(f, refus, texte, true, rejets, avant);
    } else if (cle("$KIR")) {
      // The reader only ever sets this flag, so the caller must start with it false for a missing
      // key to mean false.
      m.Kirchhoff = true;
    }
  }
  if (refus != nullptr) {
    // Every file written ends with its end line: without it the file was
    // cut, and what followed the cut is lost.
    if (!refus->Refuse() && !fin) refus->Refuser_ici(f, refus_coupe);
    module_plan::Verifier_noeuds(*refus, s, m.Liaisons, noeud_des_charges, cas_du_noeud);
  }
  // Applies in both modes, and without refus it is the only thing that makes the result false:
  // other rejected lines are merely listed in rejets.
  if (const std::string r = Refus_elements_plaque(s); !r.empty()) {
    rejets.push_back(r);
    // An earlier refusal keeps its message, since it is the first cause; the element text still
    // goes to rejets.
    if (refus != nullptr && !refus->Refuse()) {
      refus->message = 7004;
      refus->a = r;
    }
    return false;
  }
  return refus == nullptr || !refus->Refuse();
}
