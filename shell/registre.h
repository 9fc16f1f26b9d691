#pragma once
// Reading one registry key: the processor frequency shown by the
// system-information box.

#include "foundation/classkelm.h"

#include "windows.h"

#include <cstdint>

class TRegistre : public Classkelm {
 public:
  HKEY racine = nullptr;
  HKEY cle = nullptr;  // the open key, none when closed

  explicit TRegistre(HKEY racine_) : racine(racine_) {}
  ~TRegistre() override { Fermer(); }
  TRegistre(const TRegistre&) = delete;
  TRegistre& operator=(const TRegistre&) = delete;

  void Fermer();
};

class TRegistre_CPU : public TRegistre {
 public:
  std::int32_t frequence = 0;  // MHz, 0 until read

  TRegistre_CPU() : TRegistre(HKEY_LOCAL_MACHINE) {}
  // False, leaving 0, when the key or its value cannot be read.
  bool Lire_frequence();
};
