// The table of kernel objects behind HANDLE values (open files, folder scans,
// registry keys): a handle is valid only while its object is in the table, so
// a stale or foreign handle is refused instead of being dereferenced.
#pragma once

#include "win_types.h"

#include <memory>

namespace kelm_plateforme {

struct Objet_noyau {
  virtual ~Objet_noyau() = default;
};

HANDLE Enregistrer_objet_noyau(std::unique_ptr<Objet_noyau> objet);
Objet_noyau* Objet_de_handle(HANDLE handle);
// Frees the object; false when the handle is not in the table.
bool Liberer_objet(HANDLE handle);

}  // namespace kelm_plateforme
