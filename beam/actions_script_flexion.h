#pragma once
// Script actions of the beam program, for the KELM_SCRIPT runner: the texts
// the shown probe paints, written to a file, so a test reads them rather
// than a picture drawn in the machine's fonts.

void Enregistrer_actions_script_flexion();
