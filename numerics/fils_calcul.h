// Threads of the solver. Work is split among them only where every sum is
// formed the same whatever the split, so the count changes the speed alone.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

// KELM_THREADS when it holds a positive count, else the machine's cores.
int Nombre_fils_calcul();

// Runs tache(i, n) for i = 0 .. n - 1 at once, tache(0, n) on the calling
// thread, and returns when all have ended; n is nombre, or fewer when the
// system gives fewer threads.
void Executer_en_parallele(int nombre, const std::function<void(int, int)>& tache);

void Ceder_le_processeur();

// Brief spin, then yields: the waits are short, the machine may be shared.
template <class Condition>
void Attendre(Condition&& condition) {
  for (int essais = 0; !condition(); ++essais) {
    if (essais < 2000) {
#if defined(__x86_64__)
      __builtin_ia32_pause();
#endif
    } else {
      Ceder_le_processeur();
    }
  }
}

// Every thread of a group of nombre stops at Attendre_tous until all have
// come.
class TBarriere_fils {
public:
  void Attendre_tous(int nombre);

private:
  std::atomic<int> arrives{0};
  std::atomic<int64_t> generation{0};
};
