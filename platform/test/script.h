// The script runner: when KELM_SCRIPT names a text file, the program runs its
// actions one by one, each when the message loop is idle (nested loops of
// dialogs and picks included), so a built program can be driven end to end.
// One action a line: a name, then arguments separated by blanks ("..." keeps
// blanks); '#' starts a comment line.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kelm_plateforme::script {

enum class Resultat_action {
  fait,  // done, go on with the next line
  attendre,  // not possible yet: try again at the next idle moment
  erreur,  // the script fails
};

using Action_script = std::function<Resultat_action(const std::vector<std::string>& arguments, std::string* erreur)>;

// The answers to the next dialog ("message", "ouvrir", "enregistrer",
// "imprimer", "menu", "dialogue", read as kelm_test::Attendre_selon_texte
// reads them) are built in; field settings and the like are added by the parts
// that own those windows ("bouton", "champ"...). A name given twice replaces
// the former action.
void Enregistrer_action(const std::string& nom, Action_script action);

// Splits a line into words ("..." quotes a word with blanks).
std::vector<std::string> Decouper_ligne(const std::string& ligne);

// Runs one line now (the tests' entry point).
Resultat_action Executer_ligne(const std::string& ligne, std::string* erreur);

// Loads a script and runs it from the idle moments of the loop. On an error
// the program writes "KELM_SCRIPT: line N: ..." on stderr and ends with code 3;
// a whole program run also ends so when it met a dialog the script did not
// expect, or stays idle waiting for input once the script is done.
bool Charger(const std::string& chemin, std::string* erreur);
bool Script_en_cours();

}  // namespace kelm_plateforme::script
