// The heap in use, counted over the program's own C++ allocations: the
// global operator new and delete are replaced by counting ones over malloc,
// so the programs can compare the heap at start and at exit. Only blocks
// asked for by the program's own code (its executable, layer included) are
// counted: what Qt and the C++ runtime keep in their own caches for the
// life of the process would otherwise show as a leak at every exit. Each
// block carries a small header saying what it counted, so a block freed by
// other code than the one that made it still balances.
#include "kernel/tas.h"
#include "win_kernel.h"

#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

// The executable's code, from the linker.
extern "C" const char __executable_start;
extern "C" const char __etext;

namespace {

thread_local int hors_compte = 0;
std::atomic<size_t> octets_en_usage{0};
std::atomic<size_t> blocs_en_usage{0};

constexpr std::uint32_t marque_simple = 0x4B454C4Du;  // "KELM"
constexpr std::uint32_t marque_alignee = 0x4B454C41u;
constexpr size_t taille_entete = 16;

// Just before the block given out.
struct Entete {
  std::uint32_t marque;
  std::uint32_t compte;  // 1 when counted
  size_t taille;  // what was asked
};
static_assert(sizeof(Entete) == taille_entete);

bool Du_programme(const void* appelant) {
  const char* a = static_cast<const char*>(appelant);
  return a >= &__executable_start && a < &__etext;
}

void Compter(Entete* e, size_t taille, const void* appelant) {
  e->taille = taille;
  e->compte = hors_compte == 0 && Du_programme(appelant) ? 1 : 0;
  if (e->compte) {
    octets_en_usage.fetch_add(taille, std::memory_order_relaxed);
    blocs_en_usage.fetch_add(1, std::memory_order_relaxed);
  }
}

void* Allouer(size_t taille, const void* appelant) {
  if (taille > SIZE_MAX - taille_entete) return nullptr;
  auto* e = static_cast<Entete*>(std::malloc(taille + taille_entete));
  if (!e) return nullptr;
  e->marque = marque_simple;
  Compter(e, taille, appelant);
  return reinterpret_cast<char*>(e) + taille_entete;
}

// The block starts one alignment in, so that its header and the pointer to
// free fit before it.
void* Allouer_aligne(size_t taille, std::align_val_t alignement, const void* appelant) {
  const size_t a = std::max(static_cast<size_t>(alignement), 2 * taille_entete);
  if (taille > SIZE_MAX - a) return nullptr;
  void* base = nullptr;
  if (posix_memalign(&base, a, a + taille) != 0) return nullptr;
  char* bloc = static_cast<char*>(base) + a;
  auto* e = reinterpret_cast<Entete*>(bloc - taille_entete);
  *reinterpret_cast<void**>(bloc - 2 * taille_entete) = base;
  e->marque = marque_alignee;
  Compter(e, taille, appelant);
  return bloc;
}

void Liberer(void* p) noexcept {
  if (!p) return;
  char* bloc = static_cast<char*>(p);
  auto* e = reinterpret_cast<Entete*>(bloc - taille_entete);
  if (e->compte) {
    octets_en_usage.fetch_sub(e->taille, std::memory_order_relaxed);
    blocs_en_usage.fetch_sub(1, std::memory_order_relaxed);
  }
  if (e->marque == marque_alignee) std::free(*reinterpret_cast<void**>(bloc - 2 * taille_entete));
  else std::free(e);
}

void* Allouer_ou_lever(size_t taille, const void* appelant) {
  for (;;) {
    if (void* p = Allouer(taille, appelant)) return p;
    std::new_handler gestionnaire = std::get_new_handler();
    if (!gestionnaire) throw std::bad_alloc();
    gestionnaire();
  }
}

void* Allouer_aligne_ou_lever(size_t taille, std::align_val_t alignement, const void* appelant) {
  for (;;) {
    if (void* p = Allouer_aligne(taille, alignement, appelant)) return p;
    std::new_handler gestionnaire = std::get_new_handler();
    if (!gestionnaire) throw std::bad_alloc();
    gestionnaire();
  }
}

}  // namespace

namespace kelm_plateforme {

Hors_compte_tas::Hors_compte_tas() { ++hors_compte; }
Hors_compte_tas::~Hors_compte_tas() { --hors_compte; }

}  // namespace kelm_plateforme

SIZE_T Octets_tas_en_usage() { return octets_en_usage.load(std::memory_order_relaxed); }
SIZE_T Blocs_tas_en_usage() { return blocs_en_usage.load(std::memory_order_relaxed); }

#define KELM_APPELANT __builtin_extract_return_addr(__builtin_return_address(0))

void* operator new(size_t taille) { return Allouer_ou_lever(taille, KELM_APPELANT); }
void* operator new[](size_t taille) { return Allouer_ou_lever(taille, KELM_APPELANT); }
void* operator new(size_t taille, const std::nothrow_t&) noexcept { return Allouer(taille, KELM_APPELANT); }
void* operator new[](size_t taille, const std::nothrow_t&) noexcept { return Allouer(taille, KELM_APPELANT); }
void* operator new(size_t taille, std::align_val_t a) { return Allouer_aligne_ou_lever(taille, a, KELM_APPELANT); }
void* operator new[](size_t taille, std::align_val_t a) { return Allouer_aligne_ou_lever(taille, a, KELM_APPELANT); }
void* operator new(size_t taille, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allouer_aligne(taille, a, KELM_APPELANT);
}
void* operator new[](size_t taille, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allouer_aligne(taille, a, KELM_APPELANT);
}
void operator delete(void* p) noexcept { Liberer(p); }
void operator delete[](void* p) noexcept { Liberer(p); }
void operator delete(void* p, size_t) noexcept { Liberer(p); }
void operator delete[](void* p, size_t) noexcept { Liberer(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Liberer(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Liberer(p); }
void operator delete(void* p, std::align_val_t) noexcept { Liberer(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Liberer(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { Liberer(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { Liberer(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Liberer(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Liberer(p); }
