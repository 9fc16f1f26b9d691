#include "numerics/fils_calcul.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <thread>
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

void Ceder_le_processeur() { std::this_thread::yield(); }

void Executer_en_parallele(int nombre, const std::function<void(int, int)>& tache) {
  if (nombre <= 1) {
    tache(0, 1);
    return;
  }
  // The threads start together once the count is known.
  std::atomic<int> effectif{0};
  std::vector<std::thread> fils;
  for (int i = 1; i < nombre; ++i) {
    try {
      fils.emplace_back([&effectif, &tache, i] {
        Attendre([&] { return effectif.load(std::memory_order_acquire) > 0; });
        if (i < effectif.load(std::memory_order_relaxed)) tache(i, effectif.load(std::memory_order_relaxed));
      });
    } catch (const std::system_error&) {
      break;
    }
  }
  const int n = static_cast<int>(fils.size()) + 1;
  effectif.store(n, std::memory_order_release);
  tache(0, n);
  for (auto& f : fils) f.join();
}

void TBarriere_fils::Attendre_tous(int nombre) {
  const int64_t g = generation.load(std::memory_order_acquire);
  if (arrives.fetch_add(1, std::memory_order_acq_rel) + 1 == nombre) {
    arrives.store(0, std::memory_order_relaxed);
    generation.store(g + 1, std::memory_order_release);
    return;
  }
  Attendre([&] { return generation.load(std::memory_order_acquire) != g; });
}
