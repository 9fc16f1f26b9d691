// The test driver's answers to modal dialogs: a test (or a KELM_SCRIPT) queues
// the dialogs it expects, in order, with what to do in each; the layer takes
// the next answer when a message box, file dialog, print dialog, pop-up menu or
// in-memory dialog would wait for the user. A dialog other than the one expected
// is answered by cancelling it and recorded as a failure naming what appeared.
#pragma once

#include "win_types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelm_test {

enum class Genre_dialogue {
  Boite_message,
  Fichier_ouvrir,
  Fichier_enregistrer,
  Impression,
  Menu_surgissant,
  Dialogue,
};

std::string Nom_genre(Genre_dialogue genre);

// What to do inside an in-memory dialog before it is closed; each action is
// played once the messages of the one before have been handled.
struct Action_dialogue {
  enum class Genre {
    Texte,  // sets the text of control identifiant
    Cocher,  // brings check box or radio button identifiant to valeur, as a click would
    Choisir_ligne,  // selects line valeur (from 0) of list box identifiant
    Appuyer,  // clicks button identifiant (IDOK and IDCANCEL work without a button)
    Touche,  // the virtual key valeur pressed and released on the focused control
    Appeler,  // runs appel with the dialog (a test looks inside)
  } genre = Genre::Appuyer;
  int identifiant = 0;
  std::string texte;
  int valeur = 0;
  std::function<void(HWND)> appel;
};
Action_dialogue Mettre_texte(int identifiant, std::string texte);
Action_dialogue Cocher(int identifiant, int etat = 1);
Action_dialogue Choisir_ligne(int identifiant, int ligne);
Action_dialogue Appuyer(int identifiant);
Action_dialogue Touche(int touche_virtuelle);
Action_dialogue Appeler(std::function<void(HWND)> appel);

struct Reponse_dialogue {
  Genre_dialogue genre = Genre_dialogue::Boite_message;
  // Must appear in the dialog's caption (message box: in its text or caption);
  // empty: any.
  std::string attendu;
  // Boite_message: the button (IDOK, IDYES...). Menu_surgissant: the command
  // (0: dismissed). Impression: IDOK or IDCANCEL.
  int bouton = 0;
  // File dialogs: the chosen path, empty to cancel.
  std::string chemin;
  // Dialogue: the actions, the last usually pressing a button.
  std::vector<Action_dialogue> actions;
};

// What a modal dialog showed, for the tests to read back.
struct Dialogue_vu {
  Genre_dialogue genre;
  std::string titre;
  std::string texte;
  UINT style = 0;
  int reponse = 0;
  // The window the dialog belongs to (0 for none or not known).
  HWND proprietaire = nullptr;
  // For a file dialog: the folder it opened in.
  std::string dossier = {};
};

void Attendre(Reponse_dialogue reponse);
void Attendre_boite_message(int bouton, std::string attendu = {});
void Attendre_fichier_ouvrir(std::string chemin);
void Attendre_fichier_enregistrer(std::string chemin);
void Attendre_impression(int bouton);
void Attendre_menu_surgissant(int commande);
void Attendre_dialogue(std::string titre, std::vector<Action_dialogue> actions);

// One answer written as a script line, for the KELM_SCRIPT runner:
//   message OK|CANCEL|YES|NO|<number> [text expected]
//   ouvrir [path]        enregistrer [path]     (no path: cancel)
//   imprimer OK|CANCEL   menu <command>         (0: dismissed)
//   dialogue [caption expected] | texte <id> <text> | cocher <id> <state>
//            | ligne <id> <line> | appuyer <id> | touche <virtual key>
// False, with the reason in erreur, for a line that is none of these.
bool Attendre_selon_texte(const std::string& ligne, std::string* erreur = nullptr);

// Empties the queue, the record of what appeared and the failures.
void Reinitialiser_reponses();
std::size_t Reponses_en_attente();
const std::vector<Dialogue_vu>& Dialogues_vus();
// Dialogs that did not match the answer expected, or came when none was
// queued, each described with what appeared.
const std::vector<std::string>& Echecs_reponses();
// Called at each failure too (a test passes ADD_FAILURE through it).
void Signaler_echecs_par(std::function<void(const std::string&)> signaler);

// Whether dialogs are answered from the queue rather than shown: on when a
// test or script drove the queue, or when no display can take a user's answer.
bool Reponses_automatiques();
void Activer_reponses_automatiques(bool actif);
// Dialogs shown as to a user even without a display, for a test that works
// a real dialog through Qt; answers queued are then not used.
void Montrer_les_dialogues(bool montrer);

// For the layer: the answer to a dialog of this kind and caption that is
// about to appear. Nothing when the dialog should be shown to the user; an
// answer that cancels when the queue did not expect it.
std::optional<Reponse_dialogue> Prendre_reponse(Genre_dialogue genre, const std::string& titre,
                                                const std::string& texte = {});
void Noter_dialogue(Dialogue_vu vu);
// A failure the layer found while applying an answer (a button the dialog
// does not have, a control that is not there).
void Signaler_echec(const std::string& message);

}  // namespace kelm_test
