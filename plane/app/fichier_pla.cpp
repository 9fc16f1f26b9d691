// The blocks of the plate model file: their order when written, the keys by
// which the reader knows them, the mesh hand-over and the compaction of the
// load cases.

#include "plane/app/fichier_pla.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/combinaisons.h"
#include "model/materiaux.h"
#include "model/parametres_analyse_modale.h"
#include "model/symetries.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/masses.h"
#include "plane/engine/structure_plane.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t cas_maximum = 20;

void Rejeter(std::vector<std::string>& rejets, const std::string& ligne)
{
  rejets.push_back(Message_numero(271) + " : " + ligne);
}

// The old zone-limit lines: a count, then the two end nodes of each limit.
void Lire_anciennes_limites(TFichier_texte& f, TStructure_plane& s, std::vector<std::string>& rejets)
{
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

std::string Refus_elements_plaque(const TStructure_plane& s)
{
  for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
    const std::int32_t t = s.elements->Element(e)->type_element;
    if (t == 10 || t == 12) continue;
    const std::string mot = Mot_type_element(t);
    return Message_numero(271) + " : " + (mot.empty() ? std::to_string(t) : mot) + " (" +
           Message_numero(792) + " " + std::to_string(e) + ")";
  }
  return std::string();
}

void Compacter_cas_plaque(TModele_pla& m)
{
  TStructure_plane& s = m.Structure;
  TCas_de_charges_plaque& cas = m.Cas;
  if (s.Nombre_de_cas == 0) return;
  const std::int32_t courant = cas.numero;
  if (courant >= 1 && courant <= s.Nombre_de_cas) cas.Ranger_cas();
  TTable_cas table{};
  std::int32_t nouveau = 0;
  const std::int32_t n = std::min<std::int32_t>(s.Nombre_de_cas, cas_maximum);
  for (std::int32_t k = 1; k <= n; ++k) {
    cas.Charger_cas(k);
    if (cas.Vide()) continue;
    table[static_cast<std::size_t>(k - 1)] = ++nouveau;
    cas.numero = nouveau;
    cas.Ranger_cas();
  }
  s.Nombre_de_cas = static_cast<std::uint8_t>(nouveau);
  s.Combinaisons->Retirer_cas(table);
  if (nouveau > 0) {
    cas.Charger_cas(cas.numero <= nouveau ? cas.numero : 1);
  } else {
    cas.Vider();
    cas.numero = 1;
  }
}

void Ecrire_blocs_pla(TFichier_texte& f, TModele_pla& m, const std::string& heure)
{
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

bool Lire_blocs_pla(TFichier_texte& f, double version, TModele_pla& m, std::vector<std::string>& rejets)
{
  const auto v = static_cast<std::int32_t>(std::lround(version));
  TStructure_plane& s = m.Structure;
  s.Type_de_probleme = 4;
  std::string texte;
  while (f.Lire_ligne(texte)) {
    const std::string ligne = Couper(texte, 30);
    auto cle = [&](const char* c) { return Commence_par(ligne, c); };
    auto suivante = [&] {
      std::string l;
      f.Lire_ligne(l);
      return l;
    };
    if (cle("$FIN")) break;
    if (cle("$siunit")) {
      if (Unites != nullptr) Unites->Fichier_en_SI = true;
    } else if (cle("$NOM") || cle("$DAT")) {
      suivante();
    } else if (cle("$HEU")) {
      s.Heure = Couper(suivante(), 9);
    } else if (cle("$NOE")) {
      s.noeuds->Lire(f);
    } else if (cle("$repe")) {
      s.reperes->Lire(f);
    } else if (cle("$LIG")) {
      Lire_anciennes_limites(f, s, rejets);
    } else if (cle("$LIM")) {
      s.limites_des_zones->Lire(f);
    } else if (cle("$ELE")) {
      s.elements->Lire(v, f);
    } else if (cle("$Poi")) {
      s.Points_a_mailler->Lire(f);
    } else if (cle("$MAT")) {
      s.Materiaux->Lire(f, version);
    } else if (cle("$EPA")) {
      s.Lire_epaisseurs(f);
    } else if (cle("$LIA")) {
      m.Liaisons.Lire(f, &rejets);
    } else if (cle("$CAS")) {
      if (s.Nombre_de_cas >= cas_maximum) {
        // The window addresses cases 1 to 20: a later one is read past.
        Rejeter(rejets, ligne);
        TCas_de_charges_plaque rebut;
        rebut.Lire_tous(f, cas_maximum + 1);
        continue;
      }
      const std::int32_t n = ++s.Nombre_de_cas;
      m.Cas.Lire_tous(f, n, &rejets);
      m.Cas.Ranger_cas();
    } else if (cle("$mas")) {
      s.Masses->Lire(f, &rejets);
    } else if (cle("$SYM")) {
      s.Symetries->Lire(f, v);
    } else if (cle("$KIR")) {
      m.Kirchhoff = true;
    } else if (cle("$SUP") || cle("$COM")) {
      s.Combinaisons->Lire(f, v);
    } else if (cle("$COE")) {
      s.Marque_COE = true;
    } else if (cle("$MOD")) {
      if (v >= 5) s.Parametres_modaux->Lire(f);
    }
  }
  if (const std::string refus = Refus_elements_plaque(s); !refus.empty()) {
    rejets.push_back(refus);
    return false;
  }
  return true;
}
