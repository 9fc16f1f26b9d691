#pragma once
// The installation of a program: its folder, the program ini file "kelm.ini",
// the library, work and data folders it names, the data ini file
// "kelmdat.ini" (re-created from the installed copy when missing or out of
// date), and the resource and message libraries. TFichier_ini is the one way
// the system reads and writes ini files.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>
#include <string>

class TFichier_ini : public Classkelm {
 public:
  explicit TFichier_ini(const std::string& chemin);

  std::string Lire_texte(const std::string& section, const std::string& cle, const std::string& defaut) const;
  bool Ecrire_texte(const std::string& section, const std::string& cle, const std::string& valeur);
  std::int32_t Lire_entier(const std::string& section, const std::string& cle, std::int32_t defaut,
                           std::int32_t minimum, std::int32_t maximum) const;
  double Lire_reel(const std::string& section, const std::string& cle, double defaut, double minimum,
                   double maximum) const;
  bool Ecrire_entier(const std::string& section, const std::string& cle, std::int32_t n);
  bool Lire_booleen(const std::string& section, const std::string& cle, bool defaut) const;
  bool Ecrire_booleen(const std::string& section, const std::string& cle, bool b);

  const std::string& Chemin() const { return chemin; }

 private:
  std::string chemin;
};

class TInstallation : public Classkelm {
 public:
  // Folders end with a separator: they are used as prefixes.
  std::string dossier_programme;
  std::string dossier_bibliotheque;
  std::string dossier_travail;
  std::string dossier_donnees;
  HMODULE bibliotheque_ressources = nullptr;
  HMODULE bibliotheque_messages = nullptr;
  // "kelmdat.ini" was just re-created: the frame program then opens its
  // configuration dialog.
  bool recree = false;
  // Cleared by a second start: the scratch files of the data folder are
  // then the running copy's, and stay.
  bool effacer_temporaires = true;

  TInstallation() = default;
  ~TInstallation() override;

  bool Initialiser();
  // The same with the program folder given, as a test installs in a
  // temporary tree.
  bool Initialiser_depuis(const std::string& dossier);
  std::string Fichier_ini_programme() const { return dossier_programme + "kelm.ini"; }
  std::string Fichier_ini_donnees() const { return dossier_donnees + "kelmdat.ini"; }
  std::int32_t Lecteur_travail() const;
  std::int32_t Lecteur_donnees() const;
  bool Place_travail(std::int64_t n) const;
  bool Place_donnees(std::int64_t n) const;

  // Where the first start looks when no "kelm.ini" sits beside the program.
  static std::string Dossier_secours();
};

extern TInstallation* Installation;

// Packs the files of the library folder into program folder + "bibli.dat".
void Construire_bibliotheque();
