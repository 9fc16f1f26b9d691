/*
 * Holds the last-error code of the Windows-style calls in one variable and translates errno into
 * it; reading the code does not clear it.
 */
#include "kernel/erreurs.h"

#include "win_kernel.h"

#include <cerrno>

namespace {

// One thread calls the layer; the code is the process's, as the design has it.
DWORD derniere_erreur = ERROR_SUCCESS;

}  // namespace

DWORD WINAPI GetLastError() { return derniere_erreur; }

void WINAPI SetLastError(DWORD code) { derniere_erreur = code; }

namespace kelm_plateforme {

// Several errno values share one Windows code, so the mapping cannot be reversed. A value not
// listed becomes ERROR_INVALID_FUNCTION.
DWORD Erreur_de_errno(int code) {
  switch (code) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ELOOP: return ERROR_ACCESS_DENIED;
    case EBADF: return ERROR_INVALID_HANDLE;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_INVALID_NAME;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case EIO: return ERROR_WRITE_FAULT;
    default: return ERROR_INVALID_FUNCTION;
  }
}

// Call it straight after the failing system call, before anything else can change errno.
BOOL Echec_errno() {
  SetLastError(Erreur_de_errno(errno));
  return FALSE;
}

// Returning FALSE lets a caller record the error and leave in one statement.
BOOL Echec(DWORD code) {
  SetLastError(code);
  return FALSE;
}

}  // namespace kelm_plateforme
