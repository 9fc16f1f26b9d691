#pragma once
// Script actions about a program's main window as a whole, for the
// KELM_SCRIPT runner: "iconiser" minimises it; "attendre_restauree" waits
// until it is no longer minimised (another start of the program restores
// it); "signaler PATH" creates an empty file, so that a test driving two
// copies knows this one has reached that line; "attendre_fichier PATH"
// waits until that file exists, so that the test tells it when to go on.

void Enregistrer_actions_script_programme();
