// The shared parts of the reports.

#include "plane/app/editions_module.h"

#include "foundation/types_calcul.h"
#include "foundation/utilitaires.h"
#include "foundation/dialogue_standard.h"
#include "foundation/listes.h"
#include "foundation/textes.h"
#include "plane/engine/structure_plane.h"

#include <numbers>

namespace module_plan {

// Lets the user pick report sections and writes the text blocks that a modal report is made of.
// The dialog comes first; the other functions add to a TFichier_texte that the caller has already
// opened and will close. Captions come from numbered messages, and the energies come from two
// scratch files rather than from the structure passed in.
bool Choisir_sections(TWindowsObject* parent, std::int32_t titre, std::initializer_list<std::int32_t> sections,
                      std::vector<bool>& choix) {
  TDialogue_standard d(parent, Message_numero(titre));
  for (std::int32_t s : sections) d.Ajouter_case(Message_numero(s), true);
  choix.assign(sections.size(), false);
  if (!d.Executer()) return false;
  bool un = false;
  // Boxes are read from 1 but choix is indexed from 0, hence i + 1. The assignment stands left of
  // || so that Lire_case still runs once un is true; swapped, the boxes after the first checked
  // one would stay false.
  for (std::size_t i = 0; i < choix.size(); ++i) un = (choix[i] = d.Lire_case(static_cast<std::int32_t>(i + 1))) || un;
  return un;
}

void Ecrire_entete_modes(TFichier_texte& f, const std::string& nom_fichier) {
  Ecrire_titre_encadre(f, Message_numero(8910));
  f.Ecrire_ligne(Message_numero(8911) + " : " + nom_fichier);
}

std::string Titre_mode(std::int32_t m) { return Message_numero(8804) + " " + Entier_en_texte_court(m); }

void Ecrire_frequences_mode(TFichier_texte& f, double frequence, bool compact) {
  const auto reel = [compact](double v) { return compact ? Format_reel_compact(10, 3, v) : Format_reel(10, 3, v); };
  // The pulsation is derived from the frequency: 10 Hz gives 62.832 rad/s.
  f.Ecrire_ligne(Message_numero(8805) + " = " + reel(2 * std::numbers::pi * frequence) + " rad/s");
  f.Ecrire_ligne(Message_numero(8761) + " = " + reel(frequence) + " Hz");
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message_numero(8806));
  f.Ecrire_ligne();
}

void Ecrire_energies_mode(TFichier_texte& f, const TStructure_plane& s) {
  TReels es(s.elements->nombre + 1), ek(s.elements->nombre + 1);
  es.Lire_fichier(Nom_fichier_temporaire(14));
  ek.Lire_fichier(Nom_fichier_temporaire(13));
  f.Ecrire_ligne(Message_numero(8912));
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message_numero(8913));
  f.Ecrire_ligne();
  // Stops at the smallest of the element count and the two array lengths, so Valeur is not asked
  // for an index beyond either array.
  for (std::int32_t e = 1; e <= s.elements->nombre && e <= es.nombre && e <= ek.nombre; ++e)
    f.Ecrire_ligne(Entier_en_texte(e, 4) + Format_reel(18, 3, es.Valeur(e)) + Format_reel(24, 3, ek.Valeur(e)));
  f.Ecrire_ligne();
}

}  // namespace module_plan
