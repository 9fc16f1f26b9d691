// The test batch of the frame program: "test_ossat.txt" of the work folder
// names models, each to be read and computed with no question asked. A
// model that cannot be computed is skipped and named in the message pane,
// so that one bad entry never stops the batch nor waits for an answer.

#include "frame/app/execution_calcul.h"
#include "frame/app/fenetre_ossature.h"

#include "foundation/installation.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "frame/engine/calcul_ossature.h"
#include "frame/engine/liaisons_ossature.h"
#include "model/structure/combinaisons.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/ossature/poutres.h"
#include "model/ossature/ressorts.h"
#include "shell/fenetre_messages.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// Why a model of the batch was skipped (message numbers).
constexpr std::int32_t fichier_absent = 5761;
constexpr std::int32_t fichier_refuse = 5762;
constexpr std::int32_t sections_incompletes = 258;
constexpr std::int32_t ressort_sans_raideur = 268;
constexpr std::int32_t structure_non_connexe = 5763;
constexpr std::int32_t aucun_mode = 5764;
constexpr std::int32_t calcul_en_erreur = 5765;

std::string Sans_blancs_autour(const std::string& s) {
  const auto debut = s.find_first_not_of(" \t\r");
  if (debut == std::string::npos) return {};
  return s.substr(debut, s.find_last_not_of(" \t\r") - debut + 1);
}

// Every beam and spring joined to the first one; the interactive check
// says the same with a box and a drawing, which a batch cannot show.
bool Structure_connexe(const TOssature& o) {
  const std::int32_t n = o.Noeuds->nombre;
  std::vector<std::int32_t> chef(static_cast<std::size_t>(n) + 1);
  std::iota(chef.begin(), chef.end(), 0);
  auto racine = [&](std::int32_t i) {
    while (chef[static_cast<std::size_t>(i)] != i)
      i = chef[static_cast<std::size_t>(i)] = chef[static_cast<std::size_t>(chef[static_cast<std::size_t>(i)])];
    return i;
  };
  std::vector<std::pair<std::int32_t, std::int32_t>> liens;
  for (std::int32_t i = 1; i <= o.Poutres->nombre; ++i)
    if (o.Poutres->Poutre(i)->Active())
      liens.emplace_back(o.Poutres->Poutre(i)->Noeud_1, o.Poutres->Poutre(i)->Noeud_2);
  for (std::int32_t i = 1; i <= o.Ressorts->nombre; ++i)
    liens.emplace_back(o.Ressorts->Ressort(i)->Noeud_1, o.Ressorts->Ressort(i)->Noeud_2);
  for (const auto& [a, b] : liens) {
    if (a < 1 || a > n || b < 1 || b > n) return false;
    chef[static_cast<std::size_t>(racine(a))] = racine(b);
  }
  if (liens.empty()) return false;
  const std::int32_t premier = racine(liens.front().first);
  for (const auto& [a, b] : liens)
    if (racine(a) != premier) return false;
  return true;
}

}  // namespace

void TFenetre_ossature::Executer_fichier_test() {
  // Each model of the batch replaces the one on screen: none may be open.
  if (Etat_menu() != TMenu_ossature::sans_structure || !Installation) return;
  const std::string dossier = Installation->dossier_travail;
  TFichier_texte f;
  if (!f.Ouvrir_lecture(dossier + "test_ossat.txt")) return;
  std::vector<std::pair<std::string, std::int32_t>> ecartes;
  // One model: 0 when it was computed, else why it was skipped.
  auto calculer = [&](const std::string& nom, bool statique) -> std::int32_t {
    const std::string chemin = dossier + nom;
    {
      TFichier_texte present;
      if (!present.Ouvrir_lecture(chemin + ".por")) return fichier_absent;
    }
    Effacer_structure();
    if (!Charger_fichier_por(chemin)) return fichier_refuse;
    if (!Ossature->Sections_definies()) return sections_incompletes;
    if (!Ossature->Ressorts->Raideurs_valides()) return ressort_sans_raideur;
    if (!Structure_connexe(*Ossature)) return structure_non_connexe;
    bool ok = false;
    if (statique) {
      Ossature->Etudes->Initialiser(Liaisons->Nombre_deplacements_imposes() > 0);
      ok = Executer_calcul(*this, [](TCalcul_ossature& c) { c.Calcul_statique(); });
    } else {
      if (Ossature->Modes_propres->Nombre == 0) return aucun_mode;
      Ossature->Poutres->Calculer_subdivisions();
      Choisir_mode(1);
      Redessiner_tout();
      ok = Executer_calcul(*this, [](TCalcul_ossature& c) { c.Calcul_modal(); });
    }
    return ok ? 0 : calcul_en_erreur;
  };
  std::string ligne;
  while (f.Lire_ligne(ligne)) {
    ligne = Sans_blancs_autour(Couper(ligne, 80));
    if (Commence_par(ligne, "$fin")) break;
    const bool statique = Commence_par(ligne, "$stat");
    if (!statique && !Commence_par(ligne, "$mod")) continue;
    std::string nom;
    if (!f.Lire_ligne(nom)) break;
    nom = Sans_blancs_autour(Couper(nom, 80));
    if (nom.empty()) continue;
    if (const std::int32_t raison = calculer(nom, statique)) ecartes.emplace_back(nom, raison);
    // The next model starts from an empty window; nothing of this one is
    // to be saved.
    Marquer_enregistre();
  }
  f.Fermer();
  Fermer_structure();
  if (ecartes.empty() || !Ouvrir_fenetre_messages() || !Volet_messages) return;
  TFenetre_messages& volet = *Volet_messages;
  volet.Ajuster_taille(Message_numero(5760), 70, static_cast<std::int32_t>(std::min<std::size_t>(ecartes.size(), 20)));
  std::int32_t l = 0;
  for (const auto& [nom, raison] : ecartes) {
    ++l;
    volet.Ajouter_message(0, 14, 1, l, Couper(nom, 30));
    volet.Ajouter_message(0, 15, 32, l, Couper(Message_numero(raison), 38));
  }
  InvalidateRect(volet.handle, nullptr, TRUE);
}

void TFenetre_ossature::Construire_fichier_bibliotheque() { Construire_bibliotheque(); }
