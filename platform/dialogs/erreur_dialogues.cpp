/*
 * Keeps one error code for the whole layer: setting it replaces the previous one, and reading it
 * leaves it in place.
 */
#include "dialogs/erreur_dialogues.h"

#include "win_dialogs.h"

namespace kelm_plateforme {

namespace {

DWORD derniere_erreur = 0;

}  // namespace

void Definir_erreur_dialogues(DWORD code) { derniere_erreur = code; }

}  // namespace kelm_plateforme

DWORD WINAPI CommDlgExtendedError() { return kelm_plateforme::derniere_erreur; }
