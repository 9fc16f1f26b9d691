#include "beam/actions_script_flexion.h"

#include "beam/dessin_poutre_flexion.h"
#include "shell/action_texte_sonde.h"

// texte_sonde FICHIER: the texts of the beam's probe, one a line.
void Enregistrer_actions_script_flexion() { Enregistrer_action_texte_sonde<TAnalyse_flexion>(); }
