/*
 * Passes the window to the installed routine unless either is null.
 */
#include "model/document_modifie.h"

TProcedure_document_modifie Procedure_document_modifie = nullptr;

void Document_modifie(TWindowsObject* fenetre) {
  if (Procedure_document_modifie && fenetre) Procedure_document_modifie(fenetre);
}
