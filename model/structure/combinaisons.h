#pragma once
// Load combinations (weighted sums of load cases) with their block of the
// model files and their entry form, and the list of static studies, one per
// load case then one per combination, whose order numbers the static result
// files.

#include "foundation/listes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TFichier_texte;
class TStructure;
class TWindowsObject;

struct TTermes {
  static constexpr std::int32_t maximum = 10;
  std::int32_t nombre = 0;
  std::int32_t cas[maximum] = {};
  double coefficient[maximum] = {};
};

class TCombinaison : public Classkelm {
 public:
  TTermes Termes;
  // 0 stands for a plain load case.
  std::int32_t Numero = 0;
  // The plane engine marks the studies that carry temperatures; never saved.
  bool Marque = false;

  // No term for case 0, else the one term (case, 1.0).
  explicit TCombinaison(std::int32_t cas);
  TCombinaison(std::int32_t numero, const TTermes& termes) : Termes(termes), Numero(numero) {}

  // Term i from 1; 0 outside 1 to 10.
  std::int32_t Cas(std::int32_t i) const;
  double Coefficient(std::int32_t i) const;
  std::string Texte() const;
  bool Est_cas_simple() const;
};

// Entry c - 1 is the new number of load case c, 0 when it was deleted.
using TTable_cas = std::array<std::int32_t, 20>;

class TCombinaisons : public TObjets {
 public:
  static constexpr std::int32_t nombre_maximal = 20;
  static constexpr std::int32_t cas_maximal = 20;

  TCombinaisons();
  ~TCombinaisons() override;

  // 0 gives combination 0; the item returned takes i as its number.
  TCombinaison* Combinaison(std::int32_t i) const;
  void Retirer_cas(const TTable_cas& table);
  // indice 0 enters a new combination, else edits combination indice.
  bool Saisir(TWindowsObject* parent, bool avec_coefficients, std::int32_t nombre_cas, std::int32_t indice);
  void Ecrire(TFichier_texte& fichier) const;
  // False on a refused line (term count or case out of range); the version
  // is not used by this block.
  bool Lire(TFichier_texte& fichier, double version = 0);
  // The term record built from the rows of an entry form, or false when the
  // rows amount to nothing or to a plain load case.
  static bool Termes_saisis(const std::int32_t* cas, const double* coefficients, std::int32_t nombre_lignes,
                            std::int32_t nombre_cas, TTermes& termes);

 private:
  std::unique_ptr<TCombinaison> combinaison_0;
};

class TEtudes_statiques : public TObjets {
 public:
  TStructure* Structure;  // not owned
  std::int32_t Premier_indice = 1;
  std::unique_ptr<TCombinaison> Etude_defaut;

  explicit TEtudes_statiques(TStructure* structure);

  // avec_defaut: study 0 is computed too (the supports impose a
  // displacement).
  void Initialiser(bool avec_defaut);
  bool Vide() const { return Premier_indice == 1 && nombre == 0; }
  bool Etude_unique() const { return Vide(); }
  // 0 gives the default study.
  TCombinaison* Etude(std::int32_t i) const;
  void Marquer_etude(std::int32_t i);
};
