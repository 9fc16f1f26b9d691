#pragma once
// The supports of a structure as entered, base of the programs' support
// lists: their per-node states and the compact form the list is rewritten
// into.

#include "foundation/types_calcul.h"

#include <cstdint>

class TStructure;

class TLiaisons : public TObjets {
 public:
  TStructure* Structure;  // not owned

  explicit TLiaisons(TStructure* structure);

  TLiaison* Liaison(std::int32_t i) const { return static_cast<TLiaison*>(Element(i)); }
  std::int32_t Nombre_deplacements_imposes() const;
  // A new list the caller frees: blocked degrees of freedom win over imposed
  // displacements, which win over elastic supports.
  virtual TLimites* Limites() const;
  void Regrouper();
};
