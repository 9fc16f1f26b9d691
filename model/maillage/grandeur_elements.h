#pragma once
// The per-element value file of a mesh: one record of node values per
// element, written in element order by the result windows and read back by
// element number for iso-values and cut plots, with the quantity's labels.

#include "foundation/classkelm.h"

#include <cstdint>
#include <cstdio>
#include <string>

// Positions 1 to 9: the values at the element's nodes in element order.
using Valeurs_element = double[10];

class TGrandeur_elements : public Classkelm {
 public:
  static constexpr std::int32_t numero_fichier = 31;
  static constexpr std::size_t taille_enregistrement = 80;

  bool existe = false;
  bool ouvert = false;
  // Labels of the quantity held, set by whoever fills the file.
  std::string titre;
  std::string unite;
  std::int32_t code_grandeur = 0;
  std::int32_t largeur = 0;
  // -1 asks for the exponent form.
  std::int32_t decimales = 0;
  double minimum = 0;
  double maximum = 0;
  double maximum_absolu = 0;

  TGrandeur_elements();
  TGrandeur_elements(const TGrandeur_elements&) = delete;
  TGrandeur_elements& operator=(const TGrandeur_elements&) = delete;
  ~TGrandeur_elements() override;

  void Ouvrir();
  void Fermer();
  void Effacer();
  bool Ecrire(const Valeurs_element& v);
  // Record of element i; false (v untouched) when absent.
  bool Lire(std::int32_t i, Valeurs_element& v);
  const std::string& Nom() const { return nom; }

 private:
  std::string nom;
  std::FILE* fichier = nullptr;
};
