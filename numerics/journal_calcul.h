// The calculation log: the ".res" text file a calculation writes beside its
// data file. Lines end with LF; texts are CP1252 bytes as given.
#pragma once

#include <cstdio>
#include <string>

class TJournal_calcul {
 public:
  TJournal_calcul() = default;
  TJournal_calcul(const TJournal_calcul&) = delete;
  TJournal_calcul& operator=(const TJournal_calcul&) = delete;
  ~TJournal_calcul();

  // Creates the file, replacing any file of that name; false on failure.
  bool Creer(const std::string& nom);
  bool Ouvert() const { return fichier != nullptr; }
  const std::string& Nom() const { return nom_fichier; }

  // Nothing is written while the log is closed.
  void Ecrire_ligne(const std::string& texte);
  void Ligne_vide() { Ecrire_ligne(""); }
  // The title framed by "+---+" lines, with an empty line before and after.
  void Ecrire_titre_encadre(const std::string& titre);
  void Fermer();

 private:
  std::FILE* fichier = nullptr;
  std::string nom_fichier;
};
