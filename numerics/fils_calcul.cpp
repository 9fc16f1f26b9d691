#include "numerics/fils_calcul.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <climits>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

int Nombre_fils_calcul() {
  if (const char* texte = std::getenv("KELM_THREADS")) {
    char* fin = nullptr;
    long n = std::strtol(texte, &fin, 10);
    if (fin != texte && *fin == '\0' && n > 0) return static_cast<int>(std::min(n, 256L));
  }
  unsigned n = std::thread::hardware_concurrency();
  return n > 0 ? static_cast<int>(n) : 1;
}

int Fils_de_reduction(int fils, int coeurs) {
  if (coeurs <= 0) coeurs = static_cast<int>(std::thread::hardware_concurrency());
  const int reserve = coeurs >= 8 ? 2 : 1;
  return fils > 2 && coeurs > 2 && fils > coeurs - reserve ? coeurs - reserve : fils;
}

void Executer_en_parallele(int nombre, const std::function<void(int, int)>& tache) {
  if (nombre <= 1) {
    tache(0, 1);
    return;
  }
  // The threads start together once the count is known.
  TSignal_fils effectif;
  std::vector<std::thread> fils;
  for (int i = 1; i < nombre; ++i) {
    try {
      fils.emplace_back([&effectif, &tache, i] {
        const int n = effectif.Attendre([](int32_t v) { return v > 0; });
        if (i < n) tache(i, n);
      });
    } catch (const std::system_error&) {
      break;
    }
  }
  const int n = static_cast<int>(fils.size()) + 1;
  effectif.Changer(n);
  tache(0, n);
  for (auto& f : fils) f.join();
}

void TSignal_fils::Changer(int32_t v) {
  valeur.store(v, std::memory_order_seq_cst);
  Reveiller(v);
}

void TSignal_fils::Augmenter(int32_t v) {
  int32_t ancienne = valeur.load(std::memory_order_relaxed);
  while (ancienne < v && !valeur.compare_exchange_weak(ancienne, v, std::memory_order_seq_cst)) {
  }
  if (ancienne < v) Reveiller(v);
}

void TSignal_fils::Reveiller(int32_t v) {
  // The value was stored before the bound is read, and a sleeper stores
  // its bound before it reads the value again: one of the two sees the
  // other's.
  if (dormeurs.load(std::memory_order_seq_cst) == 0 || v < seuil.load(std::memory_order_seq_cst)) return;
  while (verrou.exchange(true, std::memory_order_acquire)) Ceder();
  // Every sleeper wakes and those short of their bound go back to sleep,
  // giving it again.
  seuil.store(INT32_MAX, std::memory_order_seq_cst);
  reveils.fetch_add(1, std::memory_order_seq_cst);
  verrou.store(false, std::memory_order_release);
  syscall(SYS_futex, reinterpret_cast<int32_t*>(&reveils), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

void TSignal_fils::Ceder() { std::this_thread::yield(); }

int32_t TSignal_fils::Inscrire(int32_t reveil) {
  while (verrou.exchange(true, std::memory_order_acquire)) Ceder();
  dormeurs.fetch_add(1, std::memory_order_seq_cst);
  if (reveil < seuil.load(std::memory_order_relaxed)) seuil.store(reveil, std::memory_order_seq_cst);
  const int32_t r = reveils.load(std::memory_order_seq_cst);
  verrou.store(false, std::memory_order_release);
  return r;
}

void TSignal_fils::Dormir(int32_t reveils_vus) {
  // Returns at once when a waking came since the count was read.
  syscall(SYS_futex, reinterpret_cast<int32_t*>(&reveils), FUTEX_WAIT_PRIVATE, reveils_vus, nullptr, nullptr, 0);
}

void TBarriere_fils::Attendre_tous(int nombre) {
  const int32_t g = generation.Valeur();
  if (arrives.fetch_add(1, std::memory_order_acq_rel) + 1 == nombre) {
    arrives.store(0, std::memory_order_relaxed);
    generation.Changer(g + 1);
    return;
  }
  generation.Attendre([g](int32_t v) { return v != g; });
}
