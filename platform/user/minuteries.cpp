// SetTimer and KillTimer: a Qt timer per Windows timer; an elapsed timer is a
// WM_TIMER waiting, at the lowest priority of the queue, never more than one.
#include "user/fenetres_internes.h"
#include "kernel/tas.h"

#include "application_qt.h"

#include <QTimer>

#include <algorithm>

namespace kelm_plateforme {

namespace {

// Keeps one entry per window and identifier, each driven by its own repeating Qt timer. A timeout
// only raises the entry's flag; the message side polls the flags and builds a WM_TIMER from the
// first one raised. Setting a timer again reuses its entry, while killing it or forgetting its
// window stops the Qt timer and erases the entry.
struct Minuterie {
  HWND fenetre = nullptr;
  UINT_PTR identifiant = 0;
  TIMERPROC procedure = nullptr;
  QTimer* qt = nullptr;
  bool due = false;
};

// Held by pointer because the timeout handler captures the entry's address, which must stay put
// when the vector grows or shrinks.
std::vector<std::unique_ptr<Minuterie>> minuteries;
UINT_PTR prochain_identifiant = 0x7F01;

// Stopping comes first, so that no timeout reaches an entry about to be erased; clearing the
// pointer makes a second call harmless.
void Arreter(Minuterie& m) {
  if (!m.qt) return;
  m.qt->stop();
  m.qt->deleteLater();
  m.qt = nullptr;
}

}  // namespace

void Oublier_minuteries_de(HWND h) {
  for (auto it = minuteries.begin(); it != minuteries.end();) {
    if ((*it)->fenetre == h) {
      Arreter(**it);
      it = minuteries.erase(it);
    } else {
      ++it;
    }
  }
}

bool Minuterie_due() {
  return std::any_of(minuteries.begin(), minuteries.end(), [](auto& m) { return m->due; });
}

// Entries are tried in order of creation. Without retirer the flag stays up, so the same tick is
// found again by the next call.
bool Prendre_minuterie(HWND filtre, MSG* msg, bool retirer) {
  for (auto& m : minuteries) {
    if (!m->due) continue;
    if (filtre && m->fenetre != filtre && !IsChild(filtre, m->fenetre)) continue;
    *msg = MSG{m->fenetre, WM_TIMER, m->identifiant, reinterpret_cast<LPARAM>(m->procedure), Temps_courant(), {0, 0}};
    GetCursorPos(&msg->pt);
    if (retirer) m->due = false;
    return true;
  }
  return false;
}

// All three must match, so a procedure that was replaced or killed after its message was built is
// no longer accepted.
bool Procedure_minuterie_valide(HWND h, UINT_PTR identifiant, TIMERPROC procedure) {
  return std::any_of(minuteries.begin(), minuteries.end(), [&](auto& m) {
    return m->fenetre == h && m->identifiant == identifiant && m->procedure == procedure;
  });
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

UINT_PTR WINAPI SetTimer(HWND h, UINT_PTR identifiant, UINT delai, TIMERPROC procedure) {
  Assurer_application_qt();
  if (h && !Trouver_fenetre(h)) return 0;
  // Without a window the caller's identifier is ignored and a fresh one is handed out, to be used
  // with KillTimer.
  if (!h) identifiant = prochain_identifiant++;
  Minuterie* m = nullptr;
  for (auto& existante : minuteries)
    if (existante->fenetre == h && existante->identifiant == identifiant) m = existante.get();
  if (!m) {
    {
      Hors_compte_tas hors_compte;
      minuteries.push_back(std::make_unique<Minuterie>());
    }
    m = minuteries.back().get();
    m->fenetre = h;
    m->identifiant = identifiant;
  }
  // Restarting drops the old Qt timer and any tick still waiting from it.
  Arreter(*m);
  m->procedure = procedure;
  m->due = false;
  m->qt = new QTimer();
  // Windows does not run timers faster than every 10 ms.
  m->qt->setInterval(static_cast<int>(std::clamp<UINT>(delai, 10u, 0x7FFFFFFFu)));
  QObject::connect(m->qt, &QTimer::timeout, [m] { m->due = true; });
  m->qt->start();
  // Zero would read as failure, so a window's timer numbered 0 is reported as 1, though its entry
  // keeps 0.
  return identifiant ? identifiant : 1;
}

BOOL WINAPI KillTimer(HWND h, UINT_PTR identifiant) {
  for (auto it = minuteries.begin(); it != minuteries.end(); ++it) {
    if ((*it)->fenetre == h && (*it)->identifiant == identifiant) {
      Arreter(**it);
      minuteries.erase(it);
      return TRUE;
    }
  }
  return FALSE;
}
