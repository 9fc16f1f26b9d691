// The cut of a skyline matrix into blocks of whole columns, shared by every
// global matrix of a calculation and by their block files.
#pragma once

#include "foundation/listes.h"

#include <cstdint>
#include <memory>

struct TBloc : public Classkelm {
  int32_t premiere_colonne = 0;
  int32_t derniere_colonne = 0;
  int32_t premier_bloc_requis = 0;  // first block the factorisation reads
  int64_t nombre_termes = 0;  // stored off-diagonal terms
  int64_t decalage = 0;  // global address of the first term, minus 1
};

class TBlocs : public TObjets {
 public:
  TBlocs() : TObjets(10, 1000000, 10) {}
  // Blocks count from 1; nullptr outside 1..Nombre().
  TBloc* Bloc(int i) { return static_cast<TBloc*>(Element(i)); }
  const TBloc* Bloc(int i) const { return static_cast<const TBloc*>(Element(i)); }
  int Nombre() const { return nombre; }
  // The new block's position; 0 when the list is full.
  int Ajouter_bloc(std::unique_ptr<TBloc> bloc) { return TObjets::Ajouter(bloc.release()); }

  // Index of the block that holds column N1; 0 when N1 = 0.
  int32_t blocs_premier_groupe = 0;
};
