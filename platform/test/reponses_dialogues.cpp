/*
 * Keeps one process-wide queue of expected dialogs and matches it, strictly from the front,
 * against the dialogs that come up. The queue is filled by small builder functions or by parsing a
 * script line, and both ways end in the same enqueue call, which also switches automatic answering
 * on. When a dialog is about to appear, the front entry is compared by kind and caption: a match
 * is removed and returned, while a mismatch leaves it in place and yields a cancelling answer.
 * Failures and the dialogs seen go into the same shared state, which tests read back by reference.
 */
#include "test/reponses_dialogues.h"
#include "kernel/tas.h"

#include "application_qt.h"
#include "win_dialogs.h"

#include <QGuiApplication>

#include <deque>
#include <utility>

namespace kelm_test {

namespace {

// The state behind every function here. A reset empties the three containers but leaves signaler,
// actif and montrer as they were.
struct Etat_reponses {
  std::deque<Reponse_dialogue> attendues;
  std::vector<Dialogue_vu> vus;
  std::vector<std::string> echecs;
  std::function<void(const std::string&)> signaler;
  bool actif = false;
  bool montrer = false;
};

// Built at the first call, so it can be used whatever the order in which other files' statics are
// initialised.
Etat_reponses& Etat() {
  static Etat_reponses etat;
  return etat;
}

std::string Decrire(Genre_dialogue genre, const std::string& titre, const std::string& texte) {
  std::string d = Nom_genre(genre) + " \"" + titre + "\"";
  if (!texte.empty()) d += " saying \"" + texte + "\"";
  return d;
}

// The failure is recorded before signaler runs, so a callback that reads Echecs_reponses() already
// finds it. signaler may be empty, and then the record is the only trace.
void Echouer(const std::string& message) {
  // The driver's records are not the program's.
  kelm_plateforme::Hors_compte_tas hors_compte;
  auto& e = Etat();
  e.echecs.push_back(message);
  if (e.signaler) e.signaler(message);
}

}  // namespace

std::string Nom_genre(Genre_dialogue genre) {
  switch (genre) {
    case Genre_dialogue::Boite_message: return "message box";
    case Genre_dialogue::Fichier_ouvrir: return "open-file dialog";
    case Genre_dialogue::Fichier_enregistrer: return "save-file dialog";
    case Genre_dialogue::Impression: return "print dialog";
    case Genre_dialogue::Menu_surgissant: return "pop-up menu";
    case Genre_dialogue::Dialogue: return "dialog";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "dialog";
}

Action_dialogue Mettre_texte(int identifiant, std::string texte) {
  Action_dialogue a;
  a.genre = Action_dialogue::Genre::Texte;
  a.identifiant = identifiant;
  a.texte = std::move(texte);
  return a;
}

Action_dialogue Cocher(int identifiant, int etat) {
  Action_dialogue a;
  a.genre = Action_dialogue::Genre::Cocher;
  a.identifiant = identifiant;
  a.valeur = etat;
  return a;
}

Action_dialogue Choisir_ligne(int identifiant, int ligne) {
  Action_dialogue a;
  a.genre = Action_dialogue::Genre::Choisir_ligne;
  a.identifiant = identifiant;
  a.valeur = ligne;
  return a;
}

Action_dialogue Appuyer(int identifiant) {
  Action_dialogue a;
  a.genre = Action_dialogue::Genre::Appuyer;
  a.identifiant = identifiant;
  return a;
}

Action_dialogue Touche(int touche_virtuelle) {
  Action_dialogue a;
  a.genre = Action_dialogue::Genre::Touche;
  a.valeur = touche_virtuelle;
  return a;
}

Action_dialogue Appeler(std::function<void(HWND)> appel) {
  Action_dialogue a;
  a.genre = Action_dialogue::Genre::Appeler;
  a.appel = std::move(appel);
  return a;
}

void Attendre(Reponse_dialogue reponse) {
  // A copy made here: the texts the caller built are the program's, and an
  // answer still queued at exit (the dialog never came) would show as its
  // leak.
  kelm_plateforme::Hors_compte_tas hors_compte;
  Etat().attendues.push_back(reponse);
  // Stays on once the queue has run dry, so a later surplus dialog is a recorded failure instead
  // of a window waiting for a user.
  Etat().actif = true;
}

void Attendre_boite_message(int bouton, std::string attendu) {
  Reponse_dialogue r;
  r.genre = Genre_dialogue::Boite_message;
  r.bouton = bouton;
  r.attendu = std::move(attendu);
  Attendre(std::move(r));
}

void Attendre_fichier_ouvrir(std::string chemin) {
  Reponse_dialogue r;
  r.genre = Genre_dialogue::Fichier_ouvrir;
  r.chemin = std::move(chemin);
  Attendre(std::move(r));
}

void Attendre_fichier_enregistrer(std::string chemin) {
  Reponse_dialogue r;
  r.genre = Genre_dialogue::Fichier_enregistrer;
  r.chemin = std::move(chemin);
  Attendre(std::move(r));
}

void Attendre_impression(int bouton) {
  Reponse_dialogue r;
  r.genre = Genre_dialogue::Impression;
  r.bouton = bouton;
  Attendre(std::move(r));
}

// The command travels in bouton, the same field that holds the button of a message box.
void Attendre_menu_surgissant(int commande) {
  Reponse_dialogue r;
  r.genre = Genre_dialogue::Menu_surgissant;
  r.bouton = commande;
  Attendre(std::move(r));
}

// titre becomes attendu, so part of the caption is enough and an empty one accepts any dialog.
void Attendre_dialogue(std::string titre, std::vector<Action_dialogue> actions) {
  Reponse_dialogue r;
  r.genre = Genre_dialogue::Dialogue;
  r.attendu = std::move(titre);
  r.actions = std::move(actions);
  Attendre(std::move(r));
}

namespace {

std::string Sans_blancs(const std::string& s) {
  const auto debut = s.find_first_not_of(" \t");
  // Blank input has no first character to cut from, so it gives an empty string.
  if (debut == std::string::npos) return {};
  const auto fin = s.find_last_not_of(" \t");
  return s.substr(debut, fin - debut + 1);
}

// The first word of s, s keeping the rest.
std::string Mot(std::string& s) {
  s = Sans_blancs(s);
  const auto fin = s.find_first_of(" \t");
  std::string mot = s.substr(0, fin);
  s = fin == std::string::npos ? std::string() : Sans_blancs(s.substr(fin));
  return mot;
}

// Base 0 takes the prefix into account: "0x10" gives 16 and "010" gives 8. An overflowing number
// throws and is refused, and "12a" is refused because only 2 of its 3 characters were read. valeur
// may already be changed in that last case, so use it only on true.
bool Nombre(const std::string& mot, int& valeur) {
  if (mot.empty()) return false;
  std::size_t lus = 0;
  try {
    valeur = std::stoi(mot, &lus, 0);
  } catch (...) {
    return false;
  }
  return lus == mot.size();
}

bool Bouton(const std::string& mot, int& bouton) {
  // Names must match in capitals; anything else must be a number, so "6" gives the same answer as
  // "YES".
  const std::pair<const char*, int> noms[] = {{"OK", IDOK},        {"CANCEL", IDCANCEL}, {"YES", IDYES},
                                              {"NO", IDNO},        {"ABORT", IDABORT},   {"RETRY", IDRETRY},
                                              {"IGNORE", IDIGNORE}};
  for (const auto& [nom, valeur] : noms)
    if (mot == nom) {
      bouton = valeur;
      return true;
    }
  return Nombre(mot, bouton);
}

// Returns false so that a caller can set the reason and leave in one statement; erreur may be
// null.
bool Refuser(std::string* erreur, const std::string& raison) {
  if (erreur) *erreur = raison;
  return false;
}

}  // namespace

// An answer is queued only once its whole line has been parsed, so a refused line leaves the queue
// unchanged.
bool Attendre_selon_texte(const std::string& ligne, std::string* erreur) {
  std::string reste = ligne;
  const std::string genre = Mot(reste);
  int n = 0;
  if (genre == "message") {
    if (!Bouton(Mot(reste), n)) return Refuser(erreur, "a message box answer needs a button");
    Attendre_boite_message(n, reste);
  } else if (genre == "ouvrir") {
    // The whole remainder is the path, so it may contain spaces without quotes.
    Attendre_fichier_ouvrir(reste);
  } else if (genre == "enregistrer") {
    Attendre_fichier_enregistrer(reste);
  } else if (genre == "imprimer") {
    if (!Bouton(Mot(reste), n)) return Refuser(erreur, "a print answer is OK or CANCEL");
    Attendre_impression(n);
  } else if (genre == "menu") {
    if (!Nombre(Mot(reste), n)) return Refuser(erreur, "a pop-up menu answer needs a command");
    Attendre_menu_surgissant(n);
  } else if (genre == "dialogue") {
    // "dialogue | ..." answers a dialog of any caption (forms without one).
    if (reste.rfind("| ", 0) == 0) reste.insert(0, " ");
    std::vector<std::string> parties;
    std::size_t debut = 0;
    for (;;) {
      // The bar separates only with a space on both sides: "Options | texte 5 a|b | appuyer 1"
      // gives "Options", "texte 5 a|b" and "appuyer 1".
      const auto barre = reste.find(" | ", debut);
      parties.push_back(reste.substr(debut, barre == std::string::npos ? std::string::npos : barre - debut));
      if (barre == std::string::npos) break;
      debut = barre + 3;
    }
    std::vector<Action_dialogue> actions;
    for (std::size_t i = 1; i < parties.size(); ++i) {
      // Mot() eats the words it reads, so it works on a copy and parties[i] stays whole for the
      // error message.
      std::string p = parties[i];
      const std::string action = Mot(p);
      int id = 0, valeur = 0;
      if (action == "appuyer" || action == "touche") {
        if (!Nombre(Mot(p), id)) return Refuser(erreur, "\"" + action + "\" needs a number");
        actions.push_back(action == "appuyer" ? Appuyer(id) : Touche(id));
        continue;
      }
      if (!Nombre(Mot(p), id)) return Refuser(erreur, "\"" + action + "\" needs a control identifier");
      if (action == "texte") {
        actions.push_back(Mettre_texte(id, p));
      } else if ((action == "cocher" || action == "ligne") && Nombre(Mot(p), valeur)) {
        actions.push_back(action == "cocher" ? Cocher(id, valeur) : Choisir_ligne(id, valeur));
      } else {
        return Refuser(erreur, "unknown dialog action \"" + parties[i] + "\"");
      }
    }
    Attendre_dialogue(Sans_blancs(parties[0]), std::move(actions));
  } else {
    return Refuser(erreur, "unknown answer \"" + genre + "\"");
  }
  return true;
}

void Reinitialiser_reponses() {
  auto& e = Etat();
  e.attendues.clear();
  e.vus.clear();
  e.echecs.clear();
}

std::size_t Reponses_en_attente() { return Etat().attendues.size(); }

const std::vector<Dialogue_vu>& Dialogues_vus() { return Etat().vus; }

const std::vector<std::string>& Echecs_reponses() { return Etat().echecs; }

void Signaler_echecs_par(std::function<void(const std::string&)> signaler) { Etat().signaler = std::move(signaler); }

// montrer wins over everything, then actif. Otherwise the Qt platform decides, and its name is
// known only once the application object exists, hence the call before it is read.
bool Reponses_automatiques() {
  if (Etat().montrer) return false;
  if (Etat().actif) return true;
  kelm_plateforme::Assurer_application_qt();
  const QString plateforme = QGuiApplication::platformName();
  return plateforme == QLatin1String("offscreen") || plateforme == QLatin1String("minimal");
}

// Passing false does not stop automatic answers on the offscreen and minimal platforms; only
// montrer does.
void Activer_reponses_automatiques(bool actif) { Etat().actif = actif; }

void Montrer_les_dialogues(bool montrer) { Etat().montrer = montrer; }

std::optional<Reponse_dialogue> Prendre_reponse(Genre_dialogue genre, const std::string& titre,
                                                const std::string& texte) {
  kelm_plateforme::Hors_compte_tas hors_compte;
  if (!Reponses_automatiques()) return std::nullopt;
  auto& e = Etat();
  // Apart from its kind it keeps the defaults: button 0, no path, no actions.
  Reponse_dialogue annuler;
  annuler.genre = genre;
  if (e.attendues.empty()) {
    Echouer("unexpected " + Decrire(genre, titre, texte) + " (no answer was queued)");
    return annuler;
  }
  const Reponse_dialogue& suivante = e.attendues.front();
  const bool meme_genre = suivante.genre == genre;
  // The comparison is a case-sensitive substring search: "Save" accepts the caption "Save changes"
  // but not "save".
  const bool meme_titre = suivante.attendu.empty() || titre.find(suivante.attendu) != std::string::npos ||
                          (genre == Genre_dialogue::Boite_message && texte.find(suivante.attendu) != std::string::npos);
  if (!meme_genre || !meme_titre) {
    // The expected answer stays queued for the dialog it was meant for.
    std::string attendu = Nom_genre(suivante.genre);
    if (!suivante.attendu.empty()) attendu += " \"" + suivante.attendu + "\"";
    Echouer("expected " + attendu + ", but " + Decrire(genre, titre, texte) + " appeared");
    return annuler;
  }
  // Copied before the pop, which destroys the element suivante refers to.
  Reponse_dialogue r = suivante;
  e.attendues.pop_front();
  return r;
}

void Noter_dialogue(Dialogue_vu vu) {
  // A copy made here, so that its texts too are the driver's.
  kelm_plateforme::Hors_compte_tas hors_compte;
  Dialogue_vu copie = vu;
  Etat().vus.push_back(std::move(copie));
}

void Signaler_echec(const std::string& message) { Echouer(message); }

}  // namespace kelm_test
