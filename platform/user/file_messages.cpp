// The thread's message queue: sent and posted messages, the retrieval order
// of Windows (posted and input messages, then quit, then paint, then timers),
// and the Qt events processed while the queue is empty.
#include "user/fenetres_internes.h"
#include "kernel/tas.h"

#include "application_qt.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <deque>

namespace kelm_plateforme {

namespace {

// The queue's room is the layer's for the whole process, its first block
// included, which the deque takes as it is made.
std::deque<Message_en_file> file = [] {
  Hors_compte_tas hors_compte;
  return std::deque<Message_en_file>();
}();
bool quitter = false;
int code_quitter = 0;
// The last input message handed out, so TranslateMessage and the controls
// find the Qt key behind it.
Message_en_file derniere_recuperee;
const Donnees_touche* touche_en_cours = nullptr;
int peeks_vides = 0;
std::function<bool()> crochet_repos;
bool dans_crochet = false;

bool Meme_msg(const MSG& a, const MSG& b) {
  return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam && a.time == b.time;
}

bool Dans_plage(UINT message, UINT premier, UINT dernier) {
  if (premier == 0 && dernier == 0) return true;
  return message >= premier && message <= dernier;
}

bool Pour_fenetre(HWND cible, HWND filtre) {
  if (!filtre) return true;
  if (filtre == reinterpret_cast<HWND>(-1)) return cible == nullptr;
  return cible == filtre || IsChild(filtre, cible);
}

bool Est_souris(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST; }

bool Prendre_message(MSG* msg, HWND filtre, UINT premier, UINT dernier, bool retirer) {
  for (auto it = file.begin(); it != file.end();) {
    if (it->msg.hwnd && !Trouver_fenetre(it->msg.hwnd)) {
      it = file.erase(it);  // its window is gone
      continue;
    }
    if (!Pour_fenetre(it->msg.hwnd, filtre) || !Dans_plage(it->msg.message, premier, dernier)) {
      ++it;
      continue;
    }
    Message_en_file pris = *it;
    if (retirer) file.erase(it);
    *msg = pris.msg;
    if (pris.touche || Est_souris(pris.msg.message)) derniere_recuperee = pris;
    if (retirer) Suivre_message_pris(pris);
    // The cursor follows the window under the mouse unless one holds the capture.
    if (retirer && Est_souris(pris.msg.message) && !GetCapture() && Trouver_fenetre(pris.msg.hwnd))
      SendMessageA(pris.msg.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(pris.msg.hwnd),
                   MAKELPARAM(HTCLIENT, pris.msg.message));
    return true;
  }
  if (quitter && Dans_plage(WM_QUIT, premier, dernier)) {
    *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(code_quitter), 0, Temps_courant(), {0, 0}};
    GetCursorPos(&msg->pt);
    if (retirer) quitter = false;
    return true;
  }
  HWND a_peindre = nullptr;
  if (Dans_plage(WM_PAINT, premier, dernier) && Fenetre_a_peindre(filtre, &a_peindre)) {
    *msg = MSG{a_peindre, WM_PAINT, 0, 0, Temps_courant(), {0, 0}};
    GetCursorPos(&msg->pt);
    return true;
  }
  if (Dans_plage(WM_TIMER, premier, dernier) && Prendre_minuterie(filtre, msg, retirer)) return true;
  return false;
}

void Liberer_widgets_differes() {
  // Widgets of destroyed windows go once no window procedure is on the stack.
  if (Profondeur_procedures() == 0) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

DWORD Temps_courant() {
  static QElapsedTimer depart;
  if (!depart.isValid()) depart.start();
  return static_cast<DWORD>(depart.elapsed());
}

void Traiter_evenements_qt(bool attendre) {
  Assurer_application_qt();
  Liberer_widgets_differes();
  QCoreApplication::processEvents(attendre ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
  Liberer_widgets_differes();
}

void Definir_crochet_repos(std::function<bool()> crochet) { crochet_repos = std::move(crochet); }

bool Appeler_crochet_repos() {
  if (!crochet_repos || dans_crochet) return false;
  dans_crochet = true;
  const bool agi = crochet_repos();
  dans_crochet = false;
  return agi;
}

void Poster_entree(const MSG& msg, std::shared_ptr<Donnees_touche> touche) {
  // Mouse moves coalesce, as Windows keeps only the latest one waiting.
  if (msg.message == WM_MOUSEMOVE && !file.empty() && file.back().msg.message == WM_MOUSEMOVE &&
      file.back().msg.hwnd == msg.hwnd) {
    file.back().msg = msg;
    file.back().modificateurs = Modificateurs_physiques();
    return;
  }
  {
    // The queue keeps its room for the whole process.
    Hors_compte_tas hors_compte;
    file.push_back(Message_en_file{msg, std::move(touche), Modificateurs_physiques()});
  }
  if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

bool Changer_dernier_message(HWND h, UINT ancien, UINT nouveau) {
  for (auto it = file.rbegin(); it != file.rend(); ++it) {
    if (it->msg.hwnd != h) continue;
    if (it->msg.message != ancien) return false;
    it->msg.message = nouveau;
    return true;
  }
  return false;
}

void Supprimer_messages_de(HWND h) {
  for (auto it = file.begin(); it != file.end();) it = it->msg.hwnd == h ? file.erase(it) : it + 1;
}

bool File_vide() {
  for (auto it = file.begin(); it != file.end(); ++it)
    if (!it->msg.hwnd || Trouver_fenetre(it->msg.hwnd)) return false;
  HWND h;
  return !quitter && !Fenetre_a_peindre(nullptr, &h) && !Minuterie_due();
}

const Donnees_touche* Touche_en_cours() { return touche_en_cours; }

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

LRESULT WINAPI SendMessageA(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  // Only WM_COPYDATA crosses to another program's window.
  if (message == WM_COPYDATA && Est_mandataire(h))
    return Copier_a_distance(h, reinterpret_cast<const COPYDATASTRUCT*>(lparam));
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return 0;
  return Appeler_procedure(f, message, wparam, lparam);
}

BOOL WINAPI PostMessageA(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  if (h && !Trouver_fenetre(h)) return FALSE;
  MSG m{h, message, wparam, lparam, Temps_courant(), {0, 0}};
  GetCursorPos(&m.pt);
  {
    Hors_compte_tas hors_compte;
    file.push_back(Message_en_file{m, nullptr, -1});
  }
  if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
  return TRUE;
}

void WINAPI PostQuitMessage(int code) {
  quitter = true;
  code_quitter = code;
}

BOOL WINAPI GetMessageA(LPMSG msg, HWND filtre, UINT premier, UINT dernier) {
  if (!msg) return -1;
  Assurer_application_qt();
  Demarrer_script_si_demande();
  peeks_vides = 0;
  for (;;) {
    if (Prendre_message(msg, filtre, premier, dernier, true)) return msg->message != WM_QUIT;
    Traiter_evenements_qt(false);
    if (Prendre_message(msg, filtre, premier, dernier, true)) return msg->message != WM_QUIT;
    if (Appeler_crochet_repos()) continue;
    Traiter_evenements_qt(true);
  }
}

BOOL WINAPI PeekMessageA(LPMSG msg, HWND filtre, UINT premier, UINT dernier, UINT retrait) {
  if (!msg) return FALSE;
  Assurer_application_qt();
  Demarrer_script_si_demande();
  const bool retirer = (retrait & PM_REMOVE) != 0;
  if (Prendre_message(msg, filtre, premier, dernier, retirer)) {
    peeks_vides = 0;
    return TRUE;
  }
  Traiter_evenements_qt(false);
  if (Prendre_message(msg, filtre, premier, dernier, retirer)) {
    peeks_vides = 0;
    return TRUE;
  }
  // A loop that keeps finding nothing is idle (a single empty look is not:
  // "drain the clicks" loops stop at the first).
  if (++peeks_vides >= 3 && Appeler_crochet_repos()) {
    peeks_vides = 0;
    if (Prendre_message(msg, filtre, premier, dernier, retirer)) return TRUE;
  }
  return FALSE;
}

BOOL WINAPI WaitMessage() {
  Assurer_application_qt();
  Demarrer_script_si_demande();
  if (!File_vide()) return TRUE;
  Traiter_evenements_qt(false);
  if (!File_vide()) return TRUE;
  if (Appeler_crochet_repos()) return TRUE;
  Traiter_evenements_qt(true);
  return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  peeks_vides = 0;  // something happens: the loops are not idle
  if (msg->message == WM_TIMER && msg->lParam) {
    // Only a procedure given to SetTimer is called: a posted WM_TIMER with a
    // made-up address must not become a jump.
    auto procedure = reinterpret_cast<TIMERPROC>(msg->lParam);
    if (Procedure_minuterie_valide(msg->hwnd, msg->wParam, procedure))
      procedure(msg->hwnd, WM_TIMER, msg->wParam, Temps_courant());
    return 0;
  }
  Fenetre* f = Trouver_fenetre(msg->hwnd);
  if (!f) return 0;
  const Donnees_touche* precedente = touche_en_cours;
  if (derniere_recuperee.touche && Meme_msg(*msg, derniere_recuperee.msg))
    touche_en_cours = derniere_recuperee.touche.get();
  auto garde_touche = derniere_recuperee.touche;  // alive while dispatched
  const LRESULT r = Appeler_procedure(f, msg->message, msg->wParam, msg->lParam);
  touche_en_cours = precedente;
  return r;
}

BOOL WINAPI TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  std::string caracteres;
  std::shared_ptr<Donnees_touche> touche;
  if (derniere_recuperee.touche && Meme_msg(*msg, derniere_recuperee.msg)) {
    touche = derniere_recuperee.touche;
    caracteres = Cp1252_de_qt(touche->texte);
  }
  // A key message made by the program itself, or Alt+key whose Qt event may
  // carry no text: the characters of the key.
  if (caracteres.empty() && (!touche || msg->message == WM_SYSKEYDOWN)) {
    const int vk = static_cast<int>(msg->wParam);
    const bool maj = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    if (vk >= 'A' && vk <= 'Z')
      caracteres = ctrl ? std::string(1, char(vk - 'A' + 1)) : std::string(1, char(maj ? vk : vk + 32));
    else if (vk >= '0' && vk <= '9' && !maj) caracteres = std::string(1, char(vk));
    else if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) caracteres = std::string(1, char('0' + vk - VK_NUMPAD0));
    else if (vk == VK_SPACE) caracteres = " ";
    else if (vk == VK_RETURN) caracteres = "\r";
    else if (vk == VK_ESCAPE) caracteres = "\x1b";
    else if (vk == VK_BACK) caracteres = "\b";
    else if (vk == VK_TAB) caracteres = "\t";
  }
  if (caracteres.empty()) return FALSE;
  const UINT genre = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  // The characters come next, before anything already waiting.
  for (auto c = caracteres.rbegin(); c != caracteres.rend(); ++c) {
    MSG m = *msg;
    m.message = genre;
    m.wParam = static_cast<unsigned char>(*c);
    Hors_compte_tas hors_compte;
    file.push_front(Message_en_file{m, touche, -1});
  }
  return TRUE;
}

DWORD WINAPI GetMessagePos() {
  const POINT p = derniere_recuperee.msg.pt;
  return static_cast<DWORD>(MAKELONG(p.x, p.y));
}

LONG WINAPI GetMessageTime() { return static_cast<LONG>(derniere_recuperee.msg.time); }

void Liberer_reliquats_de_la_couche() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
