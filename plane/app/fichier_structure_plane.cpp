// The blocks both plane model files read alike.

#include "plane/app/fichier_structure_plane.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/maillage/elements_maillage.h"
#include "model/structure/liaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/symetries.h"
#include "plane/engine/masses.h"
#include "plane/modeller/refus_fichier.h"

#include <cmath>

namespace module_plan {

namespace {

// The old zone-limit lines: a count, then the two end nodes of each limit.
void Lire_anciennes_limites(TFichier_texte& f, TStructure_plane& s, std::vector<std::string>& rejets) {
  TLigne_fichier_texte l;
  std::int32_t n = 0;
  l.Lire(f);
  if (!l.Mot_entier(1, n) || n < 0) {
    Rejeter(rejets, l.Texte());
    return;
  }
  for (std::int32_t k = 1; k <= n && !f.Fin(); ++k) {
    std::int32_t a = 0, b = 0;
    l.Lire(f);
    if (!l.Mot_entier(1, a) || !l.Mot_entier(2, b)) {
      Rejeter(rejets, l.Texte());
      continue;
    }
    s.limites_des_zones->Ajouter(new TLimite_de_zone(&s, k, a, b));
  }
}

}  // namespace

void Rejeter(std::vector<std::string>& rejets, const std::string& ligne) {
  rejets.push_back(Message_numero(271) + " : " + ligne);
}

void Refuser_bloc(TFichier_texte& f, TRefus_fichier* refus, const std::string& cle, bool lu,
                  const std::vector<std::string>& rejets, std::size_t avant) {
  // The first refusal is kept: once refus holds one, later blocks cannot replace it.
  if (refus == nullptr || refus->Refuse() || (lu && rejets.size() <= avant)) return;
  if (rejets.size() > avant) {
    // The readers' rejects carry message 271 before the line.
    const std::string prefixe = Message_numero(271) + " : ";
    // avant is the size before the block, so it is also the index of the block's first refused
    // line: 3 before and 5 after gives rejets[3]. With no new reject, the line the reader itself
    // left in ligne_refusee stays.
    const std::string& r = rejets[avant];
    refus->ligne_refusee = r.rfind(prefixe, 0) == 0 ? r.substr(prefixe.size()) : r;
  }
  refus->Refuser_bloc(f, cle);
}

// Supports are tested first, so a bad support hides a bad load. With 50 nodes, a support on node 0
// or 51 is refused with 7002. For loads one comparison is enough, since the argument is the
// highest node they name.
void Verifier_noeuds(TRefus_fichier& refus, const TStructure_plane& s, const TLiaisons& liaisons,
                     std::int32_t noeud_des_charges, std::int32_t cas_du_noeud) {
  if (refus.Refuse()) return;
  const std::int32_t n = s.noeuds->nombre;
  for (std::int32_t i = 1; i <= liaisons.nombre; ++i)
    if (const std::int32_t k = liaisons.Liaison(i)->noeud; k < 1 || k > n) {
      refus.message = 7002;
      refus.a = std::to_string(k);
      return;
    }
  if (noeud_des_charges > n) {
    refus.message = 7003;
    refus.a = std::to_string(cas_du_noeud);
    refus.b = std::to_string(noeud_des_charges);
  }
}

bool Lire_bloc_structure(TFichier_texte& f, const std::string& ligne, double version, TStructure_plane& s,
                         std::vector<std::string>& rejets, TRefus_fichier* refus, const std::string& ligne_lue) {
  // Must be taken before a reader runs, so that Refuser_bloc counts only the lines this block
  // adds.
  const std::size_t avant = rejets.size();
  std::string* refusee = refus != nullptr ? &refus->ligne_refusee : nullptr;
  // Stays true for the readers that return nothing; their refusals show only through the growth of
  // rejets, as for "$mas".
  bool lu = true;
  // The block readers but the materials' take the version rounded.
  const auto v = static_cast<std::int32_t>(std::lround(version));
  auto cle = [&](const char* c) { return Commence_par(ligne, c); };
  auto suivante = [&] {
    std::string l;
    f.Lire_ligne(l);
    return l;
  };
  if (cle("$siunit")) {
    if (Unites != nullptr) Unites->Fichier_en_SI = true;
  } else if (cle("$NOM") || cle("$DAT")) {
    // The value line is read and dropped, or the caller would take it for a key line.
    suivante();
  } else if (cle("$HEU")) {
    s.Heure = Couper(suivante(), 9);
  } else if (cle("$NOE")) {
    lu = s.noeuds->Lire(f, refusee);
  } else if (cle("$repe")) {
    lu = s.reperes->Lire(f, refusee);
  } else if (cle("$LIG")) {
    Lire_anciennes_limites(f, s, rejets);
  } else if (cle("$LIM")) {
    lu = s.limites_des_zones->Lire(f, refusee);
  } else if (cle("$Poi")) {
    s.Points_a_mailler->Lire(f);
  } else if (cle("$ELE")) {
    lu = s.elements->Lire(v, f, refusee);
    // The line refused is the first one past what a model can hold (the
    // files number their elements in order): the limit is said, not the line.
    TLigne_fichier_texte refusee_lue;
    refusee_lue.Decouper(refus != nullptr ? refus->ligne_refusee : std::string());
    std::int32_t numero = 0;
    if (!lu && refus != nullptr && !refus->Refuse() && refusee_lue.Mot_entier(1, numero) &&
        numero > TElements::nombre_maximal) {
      // Returns before Refuser_bloc, which would otherwise refuse the block by its key and line
      // instead of by message 7735.
      refus->message = 7735;
      refus->a = std::to_string(TElements::nombre_maximal);
      return true;
    }
  } else if (cle("$MAT")) {
    lu = s.Materiaux->Lire(f, version);
  } else if (cle("$mas")) {
    s.Masses->Lire(f, &rejets);
  } else if (cle("$EPA")) {
    lu = s.Lire_epaisseurs(f, refusee);
  } else if (cle("$SYM")) {
    s.Symetries->Lire(f, v);
  } else if (cle("$SUP") || cle("$COM")) {
    lu = s.Combinaisons->Lire(f, v);
  } else if (cle("$COE")) {
    s.Marque_COE = true;
  } else if (cle("$MOD")) {
    // v is the rounded version, so 4.5 counts as 5 and its block is read, while 4.4 counts as 4.
    // In that case the key is still accepted as known and its lines stay unread.
    if (v > 4) s.Parametres_modaux->Lire(f);
  } else {
    return false;
  }
  Refuser_bloc(f, refus, ligne_lue, lu, rejets, avant);
  return true;
}

}  // namespace module_plan
