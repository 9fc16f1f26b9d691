// The heap in use, counted over the program's C++ allocations: the global
// operator new and delete are replaced by counting ones over malloc, so the
// programs can compare the heap at start and at exit.
#include "win_kernel.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> octets_en_usage{0};
std::atomic<size_t> blocs_en_usage{0};

void* Allouer(size_t taille)
{
  void* p = std::malloc(taille ? taille : 1);
  if (!p) return nullptr;
  octets_en_usage.fetch_add(malloc_usable_size(p), std::memory_order_relaxed);
  blocs_en_usage.fetch_add(1, std::memory_order_relaxed);
  return p;
}

void* Allouer_aligne(size_t taille, std::align_val_t alignement)
{
  const size_t a = std::max(static_cast<size_t>(alignement), sizeof(void*));
  void* p = nullptr;
  if (posix_memalign(&p, a, taille ? taille : 1) != 0) return nullptr;
  octets_en_usage.fetch_add(malloc_usable_size(p), std::memory_order_relaxed);
  blocs_en_usage.fetch_add(1, std::memory_order_relaxed);
  return p;
}

void Liberer(void* p) noexcept
{
  if (!p) return;
  octets_en_usage.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  blocs_en_usage.fetch_sub(1, std::memory_order_relaxed);
  std::free(p);
}

void* Allouer_ou_lever(size_t taille)
{
  for (;;) {
    if (void* p = Allouer(taille)) return p;
    std::new_handler gestionnaire = std::get_new_handler();
    if (!gestionnaire) throw std::bad_alloc();
    gestionnaire();
  }
}

void* Allouer_aligne_ou_lever(size_t taille, std::align_val_t alignement)
{
  for (;;) {
    if (void* p = Allouer_aligne(taille, alignement)) return p;
    std::new_handler gestionnaire = std::get_new_handler();
    if (!gestionnaire) throw std::bad_alloc();
    gestionnaire();
  }
}

}  // namespace

SIZE_T Octets_tas_en_usage() { return octets_en_usage.load(std::memory_order_relaxed); }
SIZE_T Blocs_tas_en_usage() { return blocs_en_usage.load(std::memory_order_relaxed); }

void* operator new(size_t taille) { return Allouer_ou_lever(taille); }
void* operator new[](size_t taille) { return Allouer_ou_lever(taille); }
void* operator new(size_t taille, const std::nothrow_t&) noexcept { return Allouer(taille); }
void* operator new[](size_t taille, const std::nothrow_t&) noexcept { return Allouer(taille); }
void* operator new(size_t taille, std::align_val_t a) { return Allouer_aligne_ou_lever(taille, a); }
void* operator new[](size_t taille, std::align_val_t a) { return Allouer_aligne_ou_lever(taille, a); }
void* operator new(size_t taille, std::align_val_t a, const std::nothrow_t&) noexcept
{
  return Allouer_aligne(taille, a);
}
void* operator new[](size_t taille, std::align_val_t a, const std::nothrow_t&) noexcept
{
  return Allouer_aligne(taille, a);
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
