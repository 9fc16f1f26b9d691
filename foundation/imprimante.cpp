// The printer settings: default printer, printed length, colour, and the
// printer dialogs.

#include "foundation/imprimante.h"

#include "foundation/fenetres.h"
#include "foundation/installation.h"

#include <string>

TImprimante* Imprimante = nullptr;

namespace {

const char section_imprimante[] = "imprimante";

// The data ini file, or none while the installation is not made (tests).
bool Fichier_donnees(std::string& chemin) {
  if (!Installation || Installation->dossier_donnees.empty()) return false;
  chemin = Installation->Fichier_ini_donnees();
  return true;
}

// Forbids closing the owner while a printer dialog runs.
struct Garde_fermeture {
  TWindowsObject* proprietaire;
  bool avant = false;
  explicit Garde_fermeture(TWindowsObject* p) : proprietaire(p) {
    if (proprietaire) {
      avant = proprietaire->non_fermeture;
      proprietaire->non_fermeture = true;
    }
  }
  ~Garde_fermeture() {
    if (proprietaire) proprietaire->non_fermeture = avant;
  }
  Garde_fermeture(const Garde_fermeture&) = delete;
  Garde_fermeture& operator=(const Garde_fermeture&) = delete;
};

HWND Fenetre_de(TWindowsObject* proprietaire) { return proprietaire ? proprietaire->handle : nullptr; }

}  // namespace

TImprimante::TImprimante() {
  dialogue_impression.lStructSize = 66;
  dialogue_impression.Flags = PD_RETURNDEFAULT;
  // With no printer installed this fails and leaves the record empty; the
  // print dialog then says so when it is asked for.
  if (!PrintDlgA(&dialogue_impression)) {
    dialogue_impression.hDevMode = nullptr;
    dialogue_impression.hDevNames = nullptr;
  }
  dialogue_impression.Flags = 0;
  std::string chemin;
  if (Fichier_donnees(chemin)) {
    TFichier_ini ini(chemin);
    longueur = ini.Lire_entier(section_imprimante, "longueur", longueur_defaut, longueur_minimum, longueur_maximum);
    couleur = ini.Lire_booleen(section_imprimante, "couleur", true);
  }
}

// The layer keeps the device mode and names of a run itself.
TImprimante::~TImprimante() {
  // The default printer's settings were given to this object to keep.
  if (dialogue_impression.hDevMode) GlobalFree(dialogue_impression.hDevMode);
  if (dialogue_impression.hDevNames) GlobalFree(dialogue_impression.hDevNames);
}

void TImprimante::Ecrire_parametres() {
  std::string chemin;
  if (!Fichier_donnees(chemin)) return;
  TFichier_ini ini(chemin);
  ini.Ecrire_entier(section_imprimante, "longueur", longueur);
  ini.Ecrire_booleen(section_imprimante, "couleur", couleur);
}

BOOL TImprimante::Configurer(TWindowsObject* proprietaire) {
  Garde_fermeture garde(proprietaire);
  dialogue_impression.lStructSize = 66;
  dialogue_impression.hwndOwner = Fenetre_de(proprietaire);
  dialogue_impression.Flags = PD_PRINTSETUP;
  dialogue_impression.hDC = nullptr;
  return PrintDlgA(&dialogue_impression);
}

HDC TImprimante::Choisir(TWindowsObject* proprietaire) {
  Garde_fermeture garde(proprietaire);
  dialogue_impression.lStructSize = 66;
  dialogue_impression.hwndOwner = Fenetre_de(proprietaire);
  dialogue_impression.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
  dialogue_impression.nCopies = 1;
  dialogue_impression.hDC = nullptr;
  if (!PrintDlgA(&dialogue_impression)) return nullptr;
  return dialogue_impression.hDC;
}
