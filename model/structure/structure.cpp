// The structure base model: its owned lists, the time-stamp check of result
// files, and the search and choice of the result sets present on disk.

#include "model/structure/structure.h"

#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/reactions.h"
#include "model/structure/symetries.h"

#include "windows.h"

// Builds and empties the lists of a structure, and finds, checks and opens its result files.
// Chercher_resultats lists the sets present on disk, from which TResultats::Choisir lets the user
// take one. Ouvrir_resultats accepts a file only if its time stamp equals Heure, and reports the
// outcome in Erreur_globale as well as in its answer.
TStructure::TStructure() {
  Materiaux = std::make_unique<TMateriaux>();
  Symetries = std::make_unique<TSymetries>();
  Combinaisons = std::make_unique<TCombinaisons>();
  Etudes = std::make_unique<TEtudes_statiques>(this);
  Resultats = std::make_unique<TResultats>();
  Reactions = std::make_unique<TReactions>(this);
  Information = std::make_unique<TInformation_calcul>();
  // Effacer uses the lists without testing them, so it can run only once they all exist.
  Effacer();
}

TStructure::~TStructure() {
  // Resetting here fixes the order of destruction whatever the order of the member declarations.
  Materiaux.reset();
  Symetries.reset();
  Combinaisons.reset();
  Etudes.reset();
  Reactions.reset();
  Resultats.reset();
  Information.reset();
}

void TStructure::Effacer() {
  // The lists are emptied in place, not replaced, so pointers to the lists themselves stay valid.
  Materiaux->Vider();
  Heure.clear();
  Combinaisons->Vider();
  Nombre_de_cas = 0;
  Symetries->Effacer();
  Sans_cisaillement = false;
  Etudes->Vider();
  Reactions->Vider();
  Resultats->Vider();
}

bool TStructure::Verifier_heure(const std::string& heure) const {
  // Only the given stamp is cut to 30 characters; Heure is compared whole, so a longer Heure would
  // never match.
  const bool egales = Couper(heure, 30) == Heure;
  if (!egales) {
    Message_erreur(Message_numero(252));
    Erreur_globale = true;
  }
  return egales;
}

void TStructure::Resultats_absents(const std::string& nom) const {
  Message_erreur(Message_formate(253, nom));
  Erreur_globale = true;
}

bool TStructure::Ouvrir_resultats(const std::string& nom, TFichier_texte& fichier) const {
  if (!fichier.Ouvrir_lecture(nom)) {
    // The code is read at once, before another system call can replace it.
    const DWORD code = GetLastError();
    // Windows codes 2 and 3 mean file not found and path not found; other failures go to the
    // general input-output check.
    if (code == 2 || code == 3) {
      SetLastError(0);
      Resultats_absents(nom);
    } else {
      Verifier_es(nom);
    }
    Erreur_globale = true;
    return false;
  }
  std::string ligne;
  bool debut = false;
  while (fichier.Lire_ligne(ligne)) {
    if (Commence_par(Couper(ligne, 80), "$DEB")) {
      debut = true;
      break;
    }
  }
  bool resultat = false;
  if (debut) {
    std::string heure;
    // The line after "$DEB" is skipped; the stamp is on the second one. If the file ends before
    // it, an empty stamp is compared.
    fichier.Lire_ligne(ligne);
    if (!fichier.Lire_ligne(heure)) heure.clear();
    resultat = Verifier_heure(Couper(heure, 80));
  }
  // The file stays open only on success, placed just after the stamp for the caller to read on.
  if (!resultat) fichier.Fermer();
  // Success also clears an earlier error. A file without "$DEB" sets the error here with no
  // message.
  Erreur_globale = !resultat;
  return resultat;
}

char TStructure::Lettre_resultats() const {
  if (Type_de_probleme >= 1 && Type_de_probleme <= 3) return 'e';
  if (Type_de_probleme == 4) return 'p';
  if (Type_de_probleme >= 7 && Type_de_probleme <= 9) return 'o';
  return ' ';
}

void TStructure::Chercher_resultats(const std::string& base, std::int32_t nombre_modes) {
  // With base "pont" and kind 4 the prefix is "pont.p", and study 3 is looked for in "pont.p3".
  const std::string prefixe = base + "." + Lettre_resultats();
  Resultats->Vider();
  for (std::int32_t k = Etudes->Premier_indice; k <= Etudes->nombre; ++k) {
    // A missing file is passed over and the search goes on, so the results may have gaps in their
    // numbers.
    if (!Fichier_existe(prefixe + std::to_string(k))) continue;
    // The place in the list tells a combination from a load case: a
    // one-term combination of coefficient near 1 is still a combination.
    if (k <= Nombre_de_cas) {
      const TCombinaison* etude = Etudes->Etude(k);
      Resultats->Ajouter(new TResultat(1, etude ? etude->Numero : k));
    } else {
      // Combinations are numbered after the load cases: with 3 cases, k = 5 is combination 2.
      Resultats->Ajouter(new TResultat(2, k - Nombre_de_cas));
    }
  }
  // One file, with suffix "d", stands for all the modes; their number comes from the caller, not
  // from the file.
  if (nombre_modes > 0 && Fichier_existe(prefixe + "d")) {
    for (std::int32_t m = 1; m <= nombre_modes; ++m) Resultats->Ajouter(new TResultat(3, m));
  }
}

std::string TResultats::Texte(const TResultat& r) {
  switch (r.Nature) {
    // Case number 0 has a text of its own, without a number.
    case 1: return r.Numero == 0 ? Message_numero(1592) : Message_numero(904) + " " + std::to_string(r.Numero);
    case 2: return Message_numero(890) + Entier_en_texte(r.Numero, 2);
    case 3: return Message_numero(829) + std::to_string(r.Numero);
    case 4: return Message_numero(1376);
    default: return std::string();
  }
}

bool TResultats::Choisir(TWindowsObject* parent, TResultat*& resultat) const {
  if (nombre == 0) return false;
  // A single result is taken without asking.
  if (nombre == 1) {
    resultat = Resultat(1);
    return true;
  }
  auto* boite = new TBoite_de_dialogue_liste(Message_numero(361));
  boite->fonte_fixe = false;
  boite->Ajouter_liste(30, 7);
  auto* dialogue = new TDialogue_liste(parent, boite);
  dialogue->chaines = new TChaines;
  for (std::int32_t i = 1; i <= nombre; ++i) dialogue->chaines->Ajouter(new TChaine(Texte(*Resultat(i))));
  dialogue->Executer();
  // The choice must be read before Liberer gives up the dialogue.
  const std::int32_t i = dialogue->ligne_choisie;
  dialogue->Liberer();
  // A line outside the list means no choice, and resultat is left unchanged.
  if (i < 1 || i > nombre) return false;
  // Lines follow the order of the list, so the line number is also the index. The pointer is to
  // the list's own entry, not a copy.
  resultat = Resultat(i);
  return true;
}
