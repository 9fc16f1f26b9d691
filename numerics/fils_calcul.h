// Threads of the solver. Work is split among them only where every sum is
// formed the same whatever the split, so the count changes the speed alone.
#pragma once

#include <atomic>
#include <climits>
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
// for needs the core). A thread asleep until the value reaches a bound is
// woken only then: the thread that raises the value, often the one every
// other waits for, makes no system call while no sleeper's bound is reached.
class TSignal_fils {
 public:
  int32_t Valeur() const { return valeur.load(std::memory_order_acquire); }
  void Changer(int32_t v);
  // Changer(v) unless the value is already v or more: a value only rising
  // never sends a waiter back to sleep.
  void Augmenter(int32_t v);
  template <class Condition>
  int32_t Attendre(Condition&& condition) {
    return Attendre_jusqu_a(condition, INT32_MIN);
  }
  // The value once it is at least voulu; asleep, woken once it is at least
  // reveil (at least voulu): a thread with work enough for a while once
  // more is done asks for more before waking.
  int32_t Attendre_au_moins(int32_t voulu, int32_t reveil) {
    return Attendre_jusqu_a([voulu](int32_t v) { return v >= voulu; }, reveil < voulu ? voulu : reveil);
  }

 private:
  template <class Condition>
  int32_t Attendre_jusqu_a(Condition&& condition, int32_t reveil) {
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
      // Told as a sleeper before the value is read again, so that a change
      // made meanwhile wakes it.
      const int32_t r = Inscrire(reveil);
      int32_t v = valeur.load(std::memory_order_seq_cst);
      if (!condition(v) && (reveil == INT32_MIN || v < reveil)) Dormir(r);
      dormeurs.fetch_sub(1, std::memory_order_relaxed);
      v = Valeur();
      if (condition(v)) return v;
    }
  }
  static void Ceder();
  // A sleeper woken once the value reaches reveil (INT32_MIN: any change):
  // the count of wakings to sleep on.
  int32_t Inscrire(int32_t reveil);
  void Dormir(int32_t reveils_vus);
  void Reveiller(int32_t v);
  std::atomic<int32_t> valeur{0};
  std::atomic<int32_t> dormeurs{0};
  // The least bound of the sleepers, and the count of wakings they sleep on.
  std::atomic<int32_t> seuil{INT32_MAX};
  std::atomic<int32_t> reveils{0};
  std::atomic<bool> verrou{false};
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
