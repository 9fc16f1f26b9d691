// Threads of the solver. Work is split among them only where every sum is
// formed the same whatever the split, so the count changes the speed alone.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

// KELM_THREADS when it holds a positive count, else the machine's cores.
int Nombre_fils_calcul();

// The factorisation's reducing threads for `fils` asked on `coeurs` cores
// (the machine's when 0): with several, runs are read and written meanwhile
// by two threads of their own, which get their cores (two where there are
// eight or more, else one) where the reducing threads would take them. A
// reducing thread put aside by the system holds up the whole front of
// columns.
int Fils_de_reduction(int fils, int coeurs = 0);

// Runs tache(i, n) for i = 0 .. n - 1 at once, tache(0, n) on the calling
// thread, and returns when all have ended; n is nombre, or fewer when the
// system gives fewer threads.
void Executer_en_parallele(int nombre, const std::function<void(int, int)>& tache);

// A value threads wait on: a brief spin, a few yields, then asleep in the
// kernel until it changes (the machine may be shared, and the thread waited
// for needs the core).
class TSignal_fils {
 public:
  int32_t Valeur() const { return valeur.load(std::memory_order_acquire); }
  void Changer(int32_t v);
  // Changer(v) unless the value is already v or more: a value only rising
  // never sends a waiter back to sleep.
  void Augmenter(int32_t v);
  template <class Condition>
  int32_t Attendre(Condition&& condition) {
    for (int essais = 0; essais < 2000; ++essais) {
      int32_t v = Valeur();
      if (condition(v)) return v;
      if (essais < 1950) {
#if defined(__x86_64__)
        __builtin_ia32_pause();
#endif
      } else {
        Ceder();
      }
    }
    for (;;) {
      dormeurs.fetch_add(1, std::memory_order_seq_cst);
      int32_t v = valeur.load(std::memory_order_seq_cst);
      if (!condition(v)) Dormir(v);
      dormeurs.fetch_sub(1, std::memory_order_relaxed);
      v = Valeur();
      if (condition(v)) return v;
    }
  }

 private:
  static void Ceder();
  void Dormir(int32_t tant_que);
  std::atomic<int32_t> valeur{0};
  std::atomic<int32_t> dormeurs{0};
};

// Every thread of a group of nombre stops at Attendre_tous until all have
// come.
class TBarriere_fils {
 public:
  void Attendre_tous(int nombre);

 private:
  std::atomic<int> arrives{0};
  TSignal_fils generation;
};
