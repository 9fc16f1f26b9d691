#pragma once
// The frame engine's run in its log window, which lives as long as the run.

#include <functional>

class TCalcul_ossature;
class TFenetre_ossature;

// False when the log window could not be made (the user was told) or the
// run ended on an error.
bool Executer_calcul(TFenetre_ossature& f, const std::function<void(TCalcul_ossature&)>& lancer);
