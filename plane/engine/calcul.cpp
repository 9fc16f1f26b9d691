// Static and modal runs of the plane elasticity models.

#include "plane/engine/resume_modele.h"
#include "plane/engine/calcul.h"

#include "foundation/textes.h"
#include "model/structure/combinaisons.h"
#include "model/structure/liaisons.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/contraintes.h"
#include "plane/engine/noms_resultats.h"
#include "plane/engine/structure_plane.h"

#include "numerics/formats_calcul.h"

#include <fstream>
#include <utility>

// Runs a plane elasticity model through the equation, assembly and solution steps inherited from
// TThermo_elasticite. The static run turns load cases into force vectors and nodal temperature
// changes, combines them linearly into studies, assembles the stiffness once and solves the
// studies together, then smooths, reports and writes them one by one. The modal run assembles
// stiffness and mass and writes the modes and a mass report. Steps share the solver's state and
// its error flag, so the first failure ends a run with false.
TCalcul::TCalcul(TSolveur_calcul& solveur, TStructure_plane& structure, const TLiaisons* liaisons, std::string nom)
    : TThermo_elasticite(solveur, structure, liaisons), Nom(std::move(nom)) {}

bool TCalcul::Resume_modele() {
  // Types 3, 6 and 11 are summarised without thicknesses, and type 11 also without loading.
  const std::int32_t type = Structure.Type_de_probleme;
  TEffectifs_modele e;
  e.epaisseurs = type != 3 && type != 6 && type != 11;
  e.chargement = type != 11;
  e.liaisons = Liaisons != nullptr ? Liaisons->nombre : 0;
  Ecrire_resume_modele(Solveur, Structure, e);
  return true;
}

bool TCalcul::Calcul_statique() {
  TEtudes_statiques& etudes = *Structure.Etudes;
  Resume_modele();
  if (etudes.Etude_unique()) return true;
  TSortie_calcul& w = Solveur.Sortie();
  Solveur.journal.Ecrire_titre_encadre(Solveur.Message(1330));
  w.Ecrire_ligne(10, Solveur.Message(1546));
  w.Nouvelle_ligne();
  w.Ecrire_ligne(11, Solveur.Message(1330));
  w.Nouvelle_ligne();
  // Must precede the loops below, which size the study vectors with Solveur.n and combine them
  // over the first 2 * N entries.
  if (!Preparer_equations()) return false;
  // Load vectors of the cases, then of the studies.
  std::vector<std::vector<double>> cas(Structure.Nombre_de_cas + 1u);
  // Indexed by case number from 1, slot 0 being unused. An entry left empty means that the case
  // has no thermal load.
  std::vector<std::vector<double>> delta_T(cas.size());
  for (std::int32_t k = 1; k <= Structure.Nombre_de_cas; ++k) {
    TCas_de_charges_elasticite c;
    c.structure = &Structure;
    c.Charger_cas(k);
    auto& dT = delta_T[static_cast<std::size_t>(k)];
    if (c.Nombre_du_type(10) > 0 && !Temperatures(c.Valeur_thermique(), dT)) return false;
    cas[static_cast<std::size_t>(k)] = Vecteur_force_cas(c, dT.empty() ? nullptr : dT.data());
    // Vecteur_force_cas returns only the vector, so a failure inside it shows through the solver's
    // flag.
    if (Solveur.erreur) return false;
  }
  std::vector<std::vector<double>> F, temperatures;
  std::vector<std::int32_t> numeros;
  // Index 0, when the list starts there, has no terms combined and keeps a zero force vector
  // without temperatures.
  for (std::int32_t i = etudes.Premier_indice; i <= etudes.nombre; ++i) {
    std::vector<double> f(static_cast<std::size_t>(Solveur.n), 0.0);
    std::vector<double> T;
    const TCombinaison* e = etudes.Etude(i);
    if (i > 0 && e != nullptr)
      for (std::int32_t t = 1; t <= e->Termes.nombre; ++t) {
        const std::int32_t c = e->Cas(t);
        // A term naming a case outside the model adds nothing: with 3 cases, a term on case 4 is
        // skipped.
        if (c < 1 || c > Structure.Nombre_de_cas) continue;
        const double a = e->Coefficient(t);
        // Only the first 2 * N entries are combined; the rest of f, up to Solveur.n, stays zero.
        for (std::size_t d = 0; d < 2 * static_cast<std::size_t>(N); ++d)
          f[d] += a * cas[static_cast<std::size_t>(c)][d];
        const auto& dT = delta_T[static_cast<std::size_t>(c)];
        if (dT.empty()) continue;
        // Zero-fills at the first thermal term and changes nothing at later ones, since all the
        // changes have one value per node. With 1.5 times case 1 (a change of 40 at a node) plus
        // case 2 without thermal load, the node gets 60.
        T.resize(dT.size(), 0.0);
        for (std::size_t j = 0; j < dT.size(); ++j) T[j] += a * dT[j];
      }
    if (!T.empty()) etudes.Marquer_etude(i);
    F.push_back(std::move(f));
    temperatures.push_back(std::move(T));
    // F, temperatures and numeros grow together, so position s below means the same study in each.
    // If the list starts at 0, s = 0 is study 0; if it starts at 1, study 1.
    numeros.push_back(i);
  }
  if (!Assembler_rigidite()) return false;
  w.Nouvelle_ligne();
  w.Ecrire_ligne(11, Solveur.Message(1341));
  Solveur.journal.Ecrire_titre_encadre(Solveur.Message(1341));
  std::vector<std::vector<double>> U;
  if (!Resoudre(F, U)) return false;
  w.Nouvelle_ligne();
  w.Ecrire_ligne(10, Solveur.Message(1546));
  w.Nouvelle_ligne();
  Solveur.journal.Ecrire_titre_encadre(Solveur.Message(1546));
  // One store serves all the studies, so each study's results must be written before the next
  // smoothing.
  TContraintes store(static_cast<std::uint8_t>(Structure.Type_de_probleme));
  for (std::size_t s = 0; s < U.size(); ++s) {
    const std::string texte_etude = etudes.Etude(numeros[s])->Texte();
    w.Ecrire_ligne(13, texte_etude);
    Solveur.journal.Ligne_vide();
    Solveur.Log(Solveur.Message(63) + " " + Entier_en_texte_court(numeros[s]) + " : " + texte_etude);
    w.Ecrire_ligne(14, Solveur.Message(1548));
    Solveur.Log(Solveur.Message(1548));
    // Comes before the conversion, the reactions and the result file, which all take U[s]
    // afterwards.
    Centres_QUA8(U[s]);
    const std::vector<double> d = Solution_par_ddl(U[s]);
    std::string texte;
    // A null pointer tells the smoothing that the study has no temperature change.
    const double* T = temperatures[s].empty() ? nullptr : temperatures[s].data();
    if (Lisser_contraintes(Structure, d.data(), T, Structure.noeuds->Nombre_total(), store, texte) != 0) {
      Solveur.Erreur(texte);
      return false;
    }
    w.Ecrire_ligne(14, Solveur.Message(1549));
    Solveur.Log(Solveur.Message(1549));
    Reactions_et_sommes(F[s], U[s]);
    const std::string texte_fichier =
        Solveur.Message(314) + Nom_resultat_plan(Nom, TResultat_plan::elasticite, numeros[s]);
    Solveur.Sortie().Ecrire_ligne(14, texte_fichier);
    Solveur.Log(texte_fichier);
    if (!Ecrire_resultats_cas(Nom, numeros[s], U[s], store)) {
      Solveur.erreur = true;
      return false;
    }
  }
  w.Ecrire_ligne(11, Solveur.Message(314) + Nom + ".res");
  return true;
}

bool TCalcul::Temperatures(double T0, std::vector<double>& dT) {
  // The steady heat run leaves one temperature per node, QUA8 centres
  // included.
  const std::string nom = Nom_fichier_temporaire(26);
  std::ifstream f(nom, std::ios::binary | std::ios::ate);
  // Opening at the end makes tellg give the file size. A file that can't be opened gives -1, which
  // never matches the expected size.
  const auto octets = f ? static_cast<std::int64_t>(f.tellg()) : -1;
  // The file is raw 8-byte reals without a header, so its size must match the mesh exactly: 100
  // nodes need 800 bytes. A file left by a mesh with another node count is refused.
  if (octets != 8 * static_cast<std::int64_t>(Structure.noeuds->Nombre_total())) {
    Solveur.Erreur(Inserer_parametres(Solveur.Message(233), {nom}));
    return false;
  }
  f.seekg(0);
  dT.assign(static_cast<std::size_t>(Structure.noeuds->Nombre_total()), 0.0);
  f.read(reinterpret_cast<char*>(dT.data()), static_cast<std::streamsize>(octets));
  if (!f) {
    Solveur.Erreur(Inserer_parametres(Solveur.Message(233), {nom}));
    return false;
  }
  // Loads use changes from the reference T0: 70 read with T0 = 20 becomes 50.
  for (double& t : dT) t -= T0;
  return true;
}

bool TCalcul::Calcul_modal() {
  const TParametres_analyse_modale& p = *Structure.Parametres_modaux;
  // Filled by position, so the order must follow the fields of TParametres_valeurs_propres.
  const TParametres_valeurs_propres parametres{p.Nature, p.Nombre, p.Precision, p.Decalage};
  // Borrowed pointer, still owned by the structure; set before the mass matrix is assembled.
  Masses = Structure.Masses.get();
  TSortie_calcul& w = Solveur.Sortie();
  Resume_modele();
  Solveur.journal.Ecrire_titre_encadre(Solveur.Message(1330));
  w.Ecrire_ligne(10, Solveur.Message(828));
  w.Nouvelle_ligne();
  w.Ecrire_ligne(11, Solveur.Message(1330));
  w.Nouvelle_ligne();
  if (!Preparer_equations()) return false;
  if (!Assembler_rigidite() || !Assembler_masse()) return false;
  std::vector<double> frequences;
  Solveur.journal.Ecrire_titre_encadre(Solveur.Message(828));
  // The mass report is written even after a failed eigen solution (one
  // that got as far as its mode file, past the factorisation), without its
  // modes, so that none of an earlier run stays beside the new log.
  const bool resolu = Modes(parametres, frequences, p.Methode);
  if (!resolu) {
    if (Solveur.fichier_modes != nullptr) Ecrire_masses_modales(Nom, {});
    return false;
  }
  if (!Ecrire_modes(Nom, frequences) || !Ecrire_masses_modales(Nom, frequences)) return false;
  w.Ecrire_ligne(11, Solveur.Message(314) + Nom + ".res");
  return true;
}
