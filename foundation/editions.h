#pragma once
// The report writer: base of every report of the programs. A report is a text
// file in the data folder whose texts come from the message library of the
// report's language and whose numbers are converted with the units in force
// when the report object was made. Freeing the report opens it in the text
// editor.

#include "foundation/ligne_fichier_texte.h"

#include "windows.h"

#include <cstdint>
#include <string>
#include <string_view>

class TEditions : public Classkelm {
 public:
  std::string nom_fichier;
  HMODULE bibliotheque = nullptr;
  // 1 or more: the French library; 0 or less: the English one. Set before
  // Ouvrir.
  std::int32_t langue = 33;
  bool ouvert = false;
  TFichier_texte fichier;

  // An SI value times a factor gives the value in the display unit.
  double facteur_longueur = 1;
  double facteur_surface = 1;
  double facteur_volume = 1;
  double facteur_angle = 1;
  double facteur_force = 1;
  double facteur_moment = 1;
  double facteur_force_lineique = 1;
  double facteur_force_bis = 1;
  double facteur_poids_volumique = 1;
  double facteur_contrainte = 1;

  std::string nom_longueur;
  std::string nom_surface;
  std::string nom_volume;
  std::string nom_angle;
  std::string nom_angle_long;
  std::string nom_force;
  std::string nom_moment;
  std::string nom_force_lineique;
  std::string nom_poids_volumique;
  std::string nom_force_bis;
  std::string nom_contrainte;

  // The units are taken from the global settings now and kept.
  TEditions();
  ~TEditions() override;
  TEditions(const TEditions&) = delete;
  TEditions& operator=(const TEditions&) = delete;

  // Creates the report file and loads the message library of the language.
  bool Ouvrir();
  // The library's text of that number; empty without a library.
  std::string Message(std::int32_t n) const;
  std::string Date_du_jour() const;
  void Ecrire_titre(std::string_view titre);
  // Where the library of a language is looked for.
  std::string Chemin_bibliotheque() const;
};
