#pragma once
// The base of every analysis model: problem kind, load cases, materials,
// combinations and static studies, symmetry planes, the reactions of the
// result in hand, the result sets found on disk and the time stamp that ties
// result files to the model version that produced them.

#include "foundation/listes.h"

#include <cstdint>
#include <memory>
#include <string>

class TCombinaisons;
class TEtudes_statiques;
class TFichier_texte;
class TInformation_calcul;
class TMateriaux;
class TReactions;
class TSymetries;
class TWindowsObject;

class TResultat : public Classkelm {
 public:
  // 1 load case, 2 combination, 3 vibration mode, 4 a kind the plane
  // program adds itself.
  std::int32_t Nature;
  // Load case, combination or mode number.
  std::int32_t Numero;

  TResultat(std::int32_t nature, std::int32_t numero) : Nature(nature), Numero(numero) {}
};

class TResultats : public TObjets {
 public:
  TResultats() : TObjets(10, 200, 2) {}
  TResultat* Resultat(std::int32_t i) const { return static_cast<TResultat*>(Element(i)); }
  // One set is taken without asking; several are offered in a list. resultat
  // is left as it was when nothing is chosen.
  bool Choisir(TWindowsObject* parent, TResultat*& resultat) const;
  // The list text of one set.
  static std::string Texte(const TResultat& resultat);
};

class TStructure : public Classkelm {
 public:
  std::int32_t Type_de_probleme = 0;
  std::uint8_t Nombre_de_cas = 0;
  // Of the mode last read from a modal result file; the frame program's.
  double Frequence = 0;
  std::unique_ptr<TCombinaisons> Combinaisons;
  std::unique_ptr<TSymetries> Symetries;
  std::string Heure;  // at most 9 characters
  bool Sans_cisaillement = false;
  std::unique_ptr<TMateriaux> Materiaux;
  std::unique_ptr<TEtudes_statiques> Etudes;
  std::unique_ptr<TReactions> Reactions;
  std::unique_ptr<TResultats> Resultats;
  std::unique_ptr<TInformation_calcul> Information;

  TStructure();
  ~TStructure() override;
  TStructure(const TStructure&) = delete;
  TStructure& operator=(const TStructure&) = delete;

  // Back to the empty model; the owned objects stay the same objects.
  void Effacer();
  bool Axisymetrique() const { return Type_de_probleme == 3 || Type_de_probleme == 6; }
  bool Verifier_heure(const std::string& heure) const;
  void Resultats_absents(const std::string& nom) const;
  // On true the file is open just after its time-stamp line.
  bool Ouvrir_resultats(const std::string& nom, TFichier_texte& fichier) const;
  // base: the model's path without its extension.
  void Chercher_resultats(const std::string& base, std::int32_t nombre_modes);
  // The letter of the result files of the problem kind: 'e', 'p', 'o' or ' '.
  char Lettre_resultats() const;
};
