// The calculation log: the ".res" text file a calculation writes beside its
// data file. Lines end with LF; texts are CP1252 bytes as given. It is
// written beside its target and put in place whole when closed, so a run cut
// short leaves the log of the last whole run.
#pragma once

#include "foundation/ligne_fichier_texte.h"

#include <string>

class TJournal_calcul {
 public:
  TJournal_calcul() = default;
  TJournal_calcul(const TJournal_calcul&) = delete;
  TJournal_calcul& operator=(const TJournal_calcul&) = delete;
  ~TJournal_calcul();

  // Starts the new log; false when its file cannot be made. No box: the
  // calculation says why through its output.
  bool Creer(const std::string& nom);
  bool Ouvert() const { return fichier.Ouvert(); }
  const std::string& Nom() const { return nom_fichier; }

  // Nothing is written while the log is closed.
  void Ecrire_ligne(const std::string& texte);
  void Ligne_vide() { Ecrire_ligne(""); }
  // The title framed by "+---+" lines, with an empty line before and after.
  void Ecrire_titre_encadre(const std::string& titre);
  // Puts the log in place of the old one; false when it could not be
  // written whole or put there (the old one then stays). True when closed.
  bool Fermer();

 private:
  TFichier_texte fichier;
  std::string nom_fichier;
};
