#pragma once
// Script actions of the frame program, for the KELM_SCRIPT runner: a click
// at a node or in the middle of a beam of the current model, wherever the
// view shows it.

void Enregistrer_actions_script_ossature();
