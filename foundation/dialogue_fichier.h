#pragma once
// The open and save dialogs: one extension at a time, a filter built from a
// numbered message, the dialog centred on the screen, names returned without
// their extension. Only the first dialog of a run starts in the work folder.

#include "foundation/classkelm.h"

#include "windows.h"

#include <array>
#include <climits>
#include <string>

class TWindowsObject;

// True until the first file dialog of the run is made.
extern bool Premier_dialogue_fichier;

class TDialogue_fichier : public Classkelm {
 public:
  TWindowsObject* proprietaire = nullptr;
  OPENFILENAMEA enregistrement{};
  std::array<char, 256> extension_defaut{};
  std::array<char, 256> filtre{};
  // Any path the system takes, whatever its depth.
  std::array<char, PATH_MAX> nom_fichier{};
  std::array<char, 256> dossier_initial{};

  // The owner cannot be closed while the object exists.
  explicit TDialogue_fichier(TWindowsObject* proprietaire_);
  ~TDialogue_fichier() override;
  TDialogue_fichier(const TDialogue_fichier&) = delete;
  TDialogue_fichier& operator=(const TDialogue_fichier&) = delete;

  bool Filtre(const std::string& extension);
  // The chosen path without its extension; empty when cancelled.
  std::string Ouvrir(const std::string& extension);
  std::string Enregistrer(const std::string& nom_propose);

  // False for a cancel; a dialog that failed (a path that does not fit the
  // buffer among others) also says why.
  bool Choisi(BOOL resultat) const;

  // The size of the open-file record that the running system expects.
  static DWORD Taille_enregistrement();

 private:
  bool non_fermeture_avant = false;
};

// The filter pair of the patterns given (separated by ';'), description and
// patterns each ended by a zero: each pattern once and in lower case, as
// the programs write their files; the dialog matches names without regard
// to case, so "PLAN.DXF" is still offered.
std::string Texte_filtre(const std::string& motifs);

// The whole path of a file to read, its extension among the patterns given
// (separated by ';'); empty when cancelled.
std::string Fichier_a_lire(TWindowsObject* proprietaire, const std::string& motifs);

UINT_PTR CALLBACK Crochet_dialogue_fichier(HWND dialogue, UINT message, WPARAM wparam, LPARAM lparam);
void Centrer_dialogue_fichier(HWND hwnd);
