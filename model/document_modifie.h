#pragma once
// Marks the document of a main window modified, for the model dialogs that
// change it. Until the main-window base takes this over, the programs set the
// routine it calls.

class TWindowsObject;

using TProcedure_document_modifie = void (*)(TWindowsObject* fenetre);
extern TProcedure_document_modifie Procedure_document_modifie;

void Document_modifie(TWindowsObject* fenetre);
