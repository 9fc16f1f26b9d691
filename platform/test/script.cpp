#include "test/script.h"
#include "kernel/tas.h"

#include "application_qt.h"
#include "kernel/processus.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"
#include "user/fenetres_internes.h"
#include "win_controls.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace kelm_plateforme::script {

namespace {

struct Ligne {
  int numero;
  std::string texte;
};

std::map<std::string, Action_script>& Actions();

std::vector<Ligne> lignes;
size_t prochaine = 0;
int essais = 0;
constexpr int essais_max = 2000;  // idle moments an action may wait
// Wakes a waiting loop now and then, so an action that waits is tried again
// (and given up after essais_max) even when nothing else happens.
QTimer* reveil = nullptr;
HWND cible = nullptr;  // window of clicks, images, closing
// A whole program run from KELM_SCRIPT (not a test loading a script): its
// script done, it must end by itself; a program still open after this much
// idle time waits for input the script will never give.
bool programme_entier = false;
constexpr DWORD repos_apres_script_ms = 3000;
// A longer gap between two idle moments means the program was busy: only
// idle time counts.
constexpr DWORD ecart_occupe_ms = 500;
DWORD repos_cumule = 0;
DWORD dernier_repos = 0;

HWND Cible() {
  if (cible && IsWindow(cible)) return cible;
  return pilote::Fenetre_principale();
}

bool Entier(const std::string& t, long long* v) {
  if (t.empty()) return false;
  char* fin = nullptr;
  *v = std::strtoll(t.c_str(), &fin, 0);
  return fin && *fin == 0;
}

int Touche_de_nom(const std::string& nom) {
  // Made at the first key a script sends and kept to the end: the driver's,
  // outside the heap the program checks at exit.
  static const std::map<std::string, int> noms = [] {
    Hors_compte_tas hors_compte;
    return std::map<std::string, int>{
        {"ESCAPE", VK_ESCAPE}, {"ECHAP", VK_ESCAPE},  {"RETURN", VK_RETURN}, {"ENTREE", VK_RETURN},
        {"TAB", VK_TAB},       {"SPACE", VK_SPACE},   {"ESPACE", VK_SPACE},  {"BACK", VK_BACK},
        {"DELETE", VK_DELETE}, {"INSERT", VK_INSERT}, {"HOME", VK_HOME},     {"END", VK_END},
        {"LEFT", VK_LEFT},     {"RIGHT", VK_RIGHT},   {"UP", VK_UP},         {"DOWN", VK_DOWN},
        {"PRIOR", VK_PRIOR},   {"NEXT", VK_NEXT},
    };
  }();
  std::string n;
  for (char c : nom) n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (auto it = noms.find(n); it != noms.end()) return it->second;
  if (n.size() == 1 && ((n[0] >= 'A' && n[0] <= 'Z') || (n[0] >= '0' && n[0] <= '9'))) return n[0];
  if (n.size() >= 2 && n[0] == 'F') {
    long long k;
    if (Entier(n.substr(1), &k) && k >= 1 && k <= 12) return VK_F1 + static_cast<int>(k) - 1;
  }
  return 0;
}

Resultat_action Erreur(std::string* erreur, const std::string& texte) {
  if (erreur) *erreur = texte;
  return Resultat_action::erreur;
}

Resultat_action Action_commande(const std::vector<std::string>& a, std::string* erreur) {
  long long n;
  if (a.size() != 1 || !Entier(a[0], &n)) return Erreur(erreur, "commande takes one number");
  HWND h = Cible();
  if (!h) return Resultat_action::attendre;
  return pilote::Commande(h, static_cast<int>(n)) ? Resultat_action::fait : Erreur(erreur, "no window for the command");
}

Resultat_action Action_touche(const std::vector<std::string>& a, std::string* erreur) {
  if (a.empty()) return Erreur(erreur, "touche takes key names");
  for (const std::string& nom : a) {
    bool maj = false, ctrl = false, alt = false;
    std::string reste = nom;
    for (;;) {
      const size_t plus = reste.find('+');
      if (plus == std::string::npos || plus == reste.size() - 1) break;
      std::string mod = reste.substr(0, plus);
      for (char& c : mod) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (mod == "ctrl") ctrl = true;
      else if (mod == "shift" || mod == "maj") maj = true;
      else if (mod == "alt") alt = true;
      else return Erreur(erreur, "unknown modifier " + mod);
      reste = reste.substr(plus + 1);
    }
    const int vk = Touche_de_nom(reste);
    if (!vk) return Erreur(erreur, "unknown key " + reste);
    if (!pilote::Taper_touche(vk, maj, ctrl, alt)) return Erreur(erreur, "no window has the focus");
  }
  return Resultat_action::fait;
}

Resultat_action Action_texte(const std::vector<std::string>& a, std::string* erreur) {
  std::string t;
  for (size_t i = 0; i < a.size(); ++i) t += (i ? " " : "") + a[i];
  return pilote::Taper_texte(t) ? Resultat_action::fait : Erreur(erreur, "no window has the focus");
}

Resultat_action Clic(const std::vector<std::string>& a, std::string* erreur, bool double_clic) {
  long long x, y;
  if (a.size() < 2 || !Entier(a[0], &x) || !Entier(a[1], &y)) return Erreur(erreur, "clic takes x y [droit]");
  HWND h = Cible();
  if (!h) return Resultat_action::attendre;
  const int bouton = (a.size() > 2 && (a[2] == "droit" || a[2] == "right")) ? VK_RBUTTON : VK_LBUTTON;
  pilote::Deplacer_souris(h, static_cast<int>(x), static_cast<int>(y));
  const bool ok = double_clic ? pilote::Double_cliquer(h, static_cast<int>(x), static_cast<int>(y))
                              : pilote::Cliquer(h, static_cast<int>(x), static_cast<int>(y), bouton);
  return ok ? Resultat_action::fait : Erreur(erreur, "the window cannot be clicked");
}

Resultat_action Action_deplacer(const std::vector<std::string>& a, std::string* erreur) {
  long long x, y;
  if (a.size() != 2 || !Entier(a[0], &x) || !Entier(a[1], &y)) return Erreur(erreur, "deplacer takes x y");
  HWND h = Cible();
  if (!h) return Resultat_action::attendre;
  return pilote::Deplacer_souris(h, static_cast<int>(x), static_cast<int>(y)) ? Resultat_action::fait
                                                                              : Erreur(erreur, "no window");
}

Resultat_action Action_cible(const std::vector<std::string>& a, std::string* erreur) {
  if (a.empty()) return Erreur(erreur, "cible takes a class name or \"principale\"");
  if (a[0] == "principale") {
    cible = nullptr;
    return Resultat_action::fait;
  }
  // A child is found below the main window, a top-level window directly.
  HWND h = pilote::Chercher_fenetre(a[0].c_str(), a.size() > 1 ? a[1].c_str() : nullptr);
  if (!h) {
    const auto v = pilote::Fenetres_de_classe(a[0].c_str());
    if (!v.empty()) h = v.front();
  }
  if (!h) return Resultat_action::attendre;
  cible = h;
  return Resultat_action::fait;
}

Resultat_action Action_attendre_fenetre(const std::vector<std::string>& a, std::string* erreur) {
  if (a.empty()) return Erreur(erreur, "attendre_fenetre takes a class name");
  return pilote::Fenetres_de_classe(a[0].c_str()).empty() ? Resultat_action::attendre : Resultat_action::fait;
}

Resultat_action Action_image(const std::vector<std::string>& a, std::string* erreur) {
  if (a.size() != 1) return Erreur(erreur, "image takes a file name");
  HWND h = Cible();
  if (!h) return Resultat_action::attendre;
  return pilote::Enregistrer_image(h, a[0]) ? Resultat_action::fait : Erreur(erreur, "cannot write " + a[0]);
}

// The screen as the display server holds it, read back from the server (on
// X, the root window's pixels): what the user sees, where `image` gives the
// window's own picture. It waits until every shown window has been exposed,
// before which the server holds nothing of it.
Resultat_action Action_ecran(const std::vector<std::string>& a, std::string* erreur) {
  if (a.size() != 1) return Erreur(erreur, "ecran takes a file name");
  for (HWND h : Toutes_les_fenetres()) {
    const Fenetre* f = Trouver_fenetre(h);
    const QWidget* w = Widget_de(h);
    if (!f || f->Enfant() || f->minimisee || !w || !w->isVisible()) continue;
    if (const QWindow* q = w->windowHandle(); q && !q->isExposed()) return Resultat_action::attendre;
  }
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return Erreur(erreur, "ecran: no screen");
  const QPixmap p = s->grabWindow(0);
  return !p.isNull() && p.save(QString::fromStdString(a[0]), "PNG") ? Resultat_action::fait
                                                                    : Erreur(erreur, "cannot write " + a[0]);
}

// The texts of the target's status bar (the target itself or its first
// status-bar child), one part a line: what a test checks where the bar's
// picture would hang on the machine's fonts.
Resultat_action Action_texte_barre(const std::vector<std::string>& a, std::string* erreur) {
  if (a.size() != 1) return Erreur(erreur, "texte_barre takes a file name");
  HWND h = Cible();
  if (!h) return Resultat_action::attendre;
  char classe[64] = {};
  GetClassNameA(h, classe, sizeof classe);
  if (std::string(classe) != STATUSCLASSNAMEA) h = FindWindowExA(h, nullptr, STATUSCLASSNAMEA, nullptr);
  if (!h) return Erreur(erreur, "texte_barre: the target has no status bar");
  std::ofstream f(a[0], std::ios::binary);
  const int parties = static_cast<int>(SendMessageA(h, SB_GETPARTS, 0, 0));
  for (int i = 0; i < parties; ++i) {
    std::string texte(LOWORD(SendMessageA(h, SB_GETTEXTLENGTHA, static_cast<WPARAM>(i), 0)) + 1u, '\0');
    SendMessageA(h, SB_GETTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texte.data()));
    f << texte.c_str() << "\n";
  }
  return f ? Resultat_action::fait : Erreur(erreur, "cannot write " + a[0]);
}

// What the user can reach with the mouse, in screen pixels, one item a
// line: the screen; each shown top-level window's client area (its number
// and class); in it every tool-bar button (command), status bar, and the
// labels and fields that sit in tool bars (class, width of their text).
// Each child item ends with the part of the screen its parents let it
// show, so a test tells a button cut by its bar, its window or the screen.
Resultat_action Action_rectangles(const std::vector<std::string>& a, std::string* erreur) {
  if (a.size() != 1) return Erreur(erreur, "rectangles takes a file name");
  std::ofstream f(a[0], std::ios::binary);
  const QScreen* s = QGuiApplication::primaryScreen();
  const QRect ecran = s ? s->geometry() : QRect();
  auto rect = [](const QRect& r) {
    return std::to_string(r.left()) + " " + std::to_string(r.top()) + " " + std::to_string(r.left() + r.width()) + " " +
           std::to_string(r.top() + r.height());
  };
  auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
  f << "ecran " << rect(ecran) << "\n";
  const std::vector<HWND> toutes = Toutes_les_fenetres();
  int numero = 0;
  for (HWND haut : toutes) {
    Fenetre* fh = Trouver_fenetre(haut);
    const QWidget* zh = Zone_client_de(haut);
    if (!fh || fh->Enfant() || !zh || !zh->isVisible()) continue;
    ++numero;
    const QRect client = global(zh);
    f << "fenetre " << numero << " " << fh->classe->nom << " " << rect(client) << "\n";
    for (HWND h : toutes) {
      Fenetre* fc = Trouver_fenetre(h);
      const QWidget* w = Widget_de(h);
      if (!fc || !fc->Enfant() || !w || !w->isVisible() || Fenetre_de_premier_niveau(h) != haut) continue;
      // The parents' client areas, the window's and the screen clip the item.
      QRect zone = client & ecran;
      for (HWND p = fc->parent; p && p != haut; p = Trouver_fenetre(p) ? Trouver_fenetre(p)->parent : nullptr)
        if (const QWidget* zp = Zone_client_de(p)) zone &= global(zp);
      const std::string classe = fc->classe->nom;
      const QRect r = global(w);
      if (Meme_nom_de_classe(classe, TOOLBARCLASSNAMEA)) {
        const QRect zb = zone & r;
        const int n = static_cast<int>(SendMessageA(h, TB_BUTTONCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
          TBBUTTON b{};
          RECT br{};
          if (!SendMessageA(h, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&b)) ||
              (b.fsStyle & TBSTYLE_SEP) || (b.fsState & TBSTATE_HIDDEN) ||
              !SendMessageA(h, TB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&br)))
            continue;
          const QRect q(r.left() + br.left, r.top() + br.top, br.right - br.left, br.bottom - br.top);
          f << "bouton " << numero << " " << b.idCommand << " " << rect(q) << " " << rect(zb) << "\n";
        }
      } else if (Meme_nom_de_classe(classe, STATUSCLASSNAMEA)) {
        f << "etat " << numero << " " << rect(r) << " " << rect(zone) << "\n";
      } else if (Trouver_fenetre(fc->parent) &&
                 Meme_nom_de_classe(Trouver_fenetre(fc->parent)->classe->nom, TOOLBARCLASSNAMEA)) {
        char texte[256] = {};
        GetWindowTextA(h, texte, sizeof texte);
        const int largeur = QFontMetrics(w->font()).horizontalAdvance(Qt_de_cp1252(texte));
        f << "controle " << numero << " " << classe << " " << rect(r) << " " << rect(zone) << " " << largeur << "\n";
      }
    }
  }
  return f ? Resultat_action::fait : Erreur(erreur, "cannot write " + a[0]);
}

Resultat_action Action_fermer(const std::vector<std::string>& a, std::string* erreur) {
  if (!a.empty()) return Erreur(erreur, "fermer takes nothing");
  HWND h = Cible();
  if (!h) return Erreur(erreur, "no window to close");
  PostMessageA(Fenetre_de_premier_niveau(h), WM_CLOSE, 0, 0);
  return Resultat_action::fait;
}

Resultat_action Action_envoyer(const std::vector<std::string>& a, std::string* erreur) {
  long long m, w = 0, l = 0;
  if (a.empty() || a.size() > 3 || !Entier(a[0], &m) || (a.size() > 1 && !Entier(a[1], &w)) ||
      (a.size() > 2 && !Entier(a[2], &l)))
    return Erreur(erreur, "envoyer takes message [wparam [lparam]]");
  HWND h = Cible();
  if (!h) return Resultat_action::attendre;
  PostMessageA(h, static_cast<UINT>(m), static_cast<WPARAM>(w), static_cast<LPARAM>(l));
  return Resultat_action::fait;
}

// The answer to the next dialog, message box, file or print dialog or pop-up
// menu, queued before the action that opens it.
Resultat_action Action_reponse(const std::string& genre, const std::vector<std::string>& a, std::string* erreur) {
  std::string ligne = genre;
  for (const std::string& mot : a) ligne += " " + mot;
  return kelm_test::Attendre_selon_texte(ligne, erreur) ? Resultat_action::fait : Resultat_action::erreur;
}

std::map<std::string, Action_script> Actions_de_la_couche() {
  // The script runner's tables are not the program's.
  Hors_compte_tas hors_compte;
  std::map<std::string, Action_script> actions = {
      {"commande", Action_commande},
      {"touche", Action_touche},
      {"texte", Action_texte},
      {"clic", [](const auto& a, std::string* e) { return Clic(a, e, false); }},
      {"double_clic", [](const auto& a, std::string* e) { return Clic(a, e, true); }},
      {"deplacer", Action_deplacer},
      {"cible", Action_cible},
      // Every action waits for the idle loop: "attendre" is just a step.
      {"attendre", [](const auto&, std::string*) { return Resultat_action::fait; }},
      {"attendre_fenetre", Action_attendre_fenetre},
      // The editor a report was sent to has done with it.
      {"attendre_programmes",
       [](const auto&, std::string*) {
         return kelm_plateforme::Programmes_lances_en_cours() > 0 ? Resultat_action::attendre : Resultat_action::fait;
       }},
      // Every dialog answered ahead has appeared (the key or click before
      // opened it); the run fails when one never does.
      {"attendre_reponses",
       [](const auto&, std::string*) {
         return kelm_test::Reponses_en_attente() > 0 ? Resultat_action::attendre : Resultat_action::fait;
       }},
      {"image", Action_image},
      {"ecran", Action_ecran},
      {"texte_barre", Action_texte_barre},
      {"rectangles", Action_rectangles},
      {"fermer", Action_fermer},
      {"envoyer", Action_envoyer},
  };
  for (const char* genre : {"message", "ouvrir", "enregistrer", "imprimer", "menu", "dialogue"})
    actions[genre] = [g = std::string(genre)](const auto& a, std::string* e) { return Action_reponse(g, a, e); };
  return actions;
}

std::map<std::string, Action_script>& Actions() {
  static std::map<std::string, Action_script> actions = Actions_de_la_couche();
  return actions;
}

[[noreturn]] void Terminer_en_echec(const std::string& texte) {
  std::fprintf(stderr, "KELM_SCRIPT: %s\n", texte.c_str());
  std::fflush(stderr);
  std::_Exit(3);
}

[[noreturn]] void Echouer(int numero, const std::string& texte) {
  Terminer_en_echec("line " + std::to_string(numero) + ": " + texte);
}

// The top-level windows still shown, by class and title.
std::string Fenetres_ouvertes() {
  std::string liste;
  for (HWND h : Toutes_les_fenetres()) {
    Fenetre* f = Trouver_fenetre(h);
    if (!f || f->Enfant() || !(f->style & WS_VISIBLE)) continue;
    char titre[256] = {};
    GetWindowTextA(h, titre, sizeof titre);
    liste += (liste.empty() ? "" : ", ") + f->classe->nom + " \"" + titre + "\"";
  }
  return liste.empty() ? std::string("none shown") : liste;
}

// The script done: a whole program that stays idle instead of ending is
// stopped, naming what is still open.
void Surveiller_fin() {
  const DWORD maintenant = Temps_courant();
  const DWORD ecart = maintenant - dernier_repos;
  repos_cumule = ecart < ecart_occupe_ms ? repos_cumule + ecart : 0;
  dernier_repos = maintenant;
  if (repos_cumule >= repos_apres_script_ms)
    Terminer_en_echec("the script is done but the program still runs, waiting for input: " + Fenetres_ouvertes());
}

// One step of the script at an idle moment; true when it did something.
bool Etape() {
  if (prochaine >= lignes.size()) {
    if (programme_entier) {
      if (!lignes.empty()) {
        std::vector<Ligne>().swap(lignes);
        prochaine = 0;
        repos_cumule = 0;
        dernier_repos = Temps_courant();
      }
      Surveiller_fin();
      return false;
    }
    // Done: nothing of the script is kept to the end of the program.
    if (reveil) {
      reveil->stop();
      reveil->deleteLater();
      reveil = nullptr;
    }
    std::vector<Ligne>().swap(lignes);
    prochaine = 0;
    return false;
  }
  const Ligne& l = lignes[prochaine];
  std::string erreur;
  switch (Executer_ligne(l.texte, &erreur)) {
    case Resultat_action::fait:
      ++prochaine;
      essais = 0;
      return true;
    case Resultat_action::attendre:
      if (++essais > essais_max) Echouer(l.numero, "still waiting: " + l.texte);
      return false;
    case Resultat_action::erreur: Echouer(l.numero, erreur);
  }
  return false;
}

}  // namespace

void Enregistrer_action(const std::string& nom, Action_script action) { Actions()[nom] = std::move(action); }

std::vector<std::string> Decouper_ligne(const std::string& ligne) {
  std::vector<std::string> mots;
  size_t i = 0;
  while (i < ligne.size()) {
    while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t' || ligne[i] == '\r')) ++i;
    if (i >= ligne.size()) break;
    std::string mot;
    if (ligne[i] == '"') {
      ++i;
      while (i < ligne.size() && ligne[i] != '"') mot += ligne[i++];
      ++i;
    } else {
      while (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t' && ligne[i] != '\r') mot += ligne[i++];
    }
    mots.push_back(mot);
  }
  return mots;
}

Resultat_action Executer_ligne(const std::string& ligne, std::string* erreur) {
  std::vector<std::string> mots = Decouper_ligne(ligne);
  if (mots.empty() || mots[0][0] == '#') return Resultat_action::fait;
  auto it = Actions().find(mots[0]);
  if (it == Actions().end()) return Erreur(erreur, "unknown action " + mots[0]);
  const std::vector<std::string> arguments(mots.begin() + 1, mots.end());
  return it->second(arguments, erreur);
}

bool Charger(const std::string& chemin, std::string* erreur) {
  Hors_compte_tas hors_compte;
  std::ifstream f(chemin);
  if (!f) {
    if (erreur) *erreur = "cannot read " + chemin;
    return false;
  }
  lignes.clear();
  prochaine = 0;
  essais = 0;
  std::string texte;
  for (int numero = 1; std::getline(f, texte); ++numero) {
    const auto mots = Decouper_ligne(texte);
    if (!mots.empty() && mots[0][0] != '#') lignes.push_back(Ligne{numero, texte});
  }
  Definir_crochet_repos(Etape);
  // A dialog the script did not expect is cancelled; it is also said, so
  // that a run that met one (a leak box at exit, an error box) is seen.
  kelm_test::Signaler_echecs_par([](const std::string& message) {
    std::fprintf(stderr, "KELM_SCRIPT: %s\n", message.c_str());
    std::fflush(stderr);
  });
  Assurer_application_qt();
  if (!reveil) {
    reveil = new QTimer();
    reveil->setInterval(10);
  }
  reveil->start();
  return true;
}

bool Script_en_cours() { return prochaine < lignes.size(); }

}  // namespace kelm_plateforme::script

namespace kelm_plateforme {

void Demarrer_script_si_demande() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  const char* chemin = std::getenv("KELM_SCRIPT");
  if (!chemin || !*chemin) return;
  std::string erreur;
  if (!script::Charger(chemin, &erreur)) script::Terminer_en_echec(erreur);
  script::programme_entier = true;
  // A dialog the script did not expect was cancelled and the program went on:
  // the run still fails, whatever code the program ends with.
  std::atexit([] {
    const std::size_t echecs = kelm_test::Echecs_reponses().size();
    if (echecs == 0) return;
    script::Terminer_en_echec("the run met " + std::to_string(echecs) + " dialog(s) the script did not expect");
  });
}

}  // namespace kelm_plateforme
