/*
 * Kernel objects are kept in one table that owns them, each keyed by its own address as the
 * handle, and CloseHandle destroys an object by erasing its entry.
 */
#include "kernel/objets_noyau.h"

#include "win_kernel.h"

#include <map>

namespace kelm_plateforme {

namespace {

std::map<HANDLE, std::unique_ptr<Objet_noyau>>& Table() {
  static std::map<HANDLE, std::unique_ptr<Objet_noyau>> table;
  return table;
}

}  // namespace

HANDLE Enregistrer_objet_noyau(std::unique_ptr<Objet_noyau> objet) {
  // The address is read before the move empties objet.
  HANDLE h = objet.get();
  Table().emplace(h, std::move(objet));
  return h;
}

Objet_noyau* Objet_de_handle(HANDLE handle) {
  const auto it = Table().find(handle);
  return it == Table().end() ? nullptr : it->second.get();
}

bool Liberer_objet(HANDLE handle) { return Table().erase(handle) == 1; }

}  // namespace kelm_plateforme

BOOL WINAPI CloseHandle(HANDLE objet) {
  if (kelm_plateforme::Liberer_objet(objet)) return TRUE;
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}
