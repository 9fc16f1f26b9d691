#include "plane/app/actions_script_elasticite.h"

#include "plane/app/dessin_elasticite.h"
#include "shell/action_texte_sonde.h"

// texte_sonde FICHIER: the lines of the elasticity probe, shown or hidden
// (a click on nothing hides it).
void Enregistrer_actions_script_elasticite() { Enregistrer_action_texte_sonde<TAnalyse_elasticite>(); }
