#pragma once
// The loads of one static study gathered by beam: each case's loads times
// its factor in the beams' local axes, one summed weight and one summed
// temperature, kept in the study's work file for the calculation and the
// result windows.

#include "frame/engine/charges.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TFichier_texte;
class TOssature;

// The loads acting on one beam; owns them.
class TCharges_sur_poutre : public TListe_charges {};

class TCharges_sur_poutres : public TListe_charges {
 public:
  std::int32_t Numero = 0;

  std::string Nom_fichier() const;
  // The loads of study Numero of the model (the current one when none),
  // then Sauver. False when a case or the work file cannot be read or written.
  bool Construire(const TOssature* ossature = nullptr);
  bool Sauver() const;
  bool Charger();
  bool Ouvrir_courant();
  // Copies of the loads of beam b and of every weight and temperature.
  std::unique_ptr<TCharges_sur_poutre> Charges_de_poutre(std::int32_t b) const;
  // The same loads, not copied, into a list that does not own them.
  void Charges_de_poutre(std::int32_t b, TListe_charges& vue) const;
  // From the load lines of a result file, after its "$travee" line; the
  // list becomes study 1's and is saved.
  bool Lire_resultats(TFichier_texte& fichier);

 private:
  // Positions of each beam's loads and of the loads on every beam, rebuilt
  // when the list's size changed.
  mutable std::vector<std::vector<std::int32_t>> index;
  mutable std::vector<std::int32_t> partout;
  mutable std::int32_t nombre_indexe = -1;
  void Indexer() const;
};
