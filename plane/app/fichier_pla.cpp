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

#include <algorithm>
#include <cmath>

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

void Compacter_cas_plaque(TModele_pla& m) {
  TCas_de_charges_plaque& cas = m.Cas;
  module_plan::Compacter_cas(
      m.Structure, cas, [&cas] { cas.Ranger_cas(); }, [&cas] { return cas.Vide(); });
}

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

bool Lire_blocs_pla(TFichier_texte& f, double version, TModele_pla& m, std::vector<std::string>& rejets) {
  TStructure_plane& s = m.Structure;
  s.Type_de_probleme = 4;
  std::string texte;
  while (f.Lire_ligne(texte)) {
    const std::string ligne = Couper(texte, 30);
    auto cle = [&](const char* c) { return Commence_par(ligne, c); };
    if (cle("$FIN")) break;
    if (module_plan::Lire_bloc_structure(f, ligne, version, s, rejets)) {
    } else if (cle("$LIA")) {
      m.Liaisons.Lire(f, &rejets);
    } else if (cle("$CAS")) {
      if (s.Nombre_de_cas >= module_plan::cas_maximum) {
        // The window addresses cases 1 to 20: a later one is read past.
        module_plan::Rejeter(rejets, ligne);
        TCas_de_charges_plaque rebut;
        rebut.Lire_tous(f, module_plan::cas_maximum + 1);
        continue;
      }
      const std::int32_t n = ++s.Nombre_de_cas;
      m.Cas.Lire_tous(f, n, &rejets);
      m.Cas.Ranger_cas();
    } else if (cle("$KIR")) {
      m.Kirchhoff = true;
    }
  }
  if (const std::string refus = Refus_elements_plaque(s); !refus.empty()) {
    rejets.push_back(refus);
    return false;
  }
  return true;
}
