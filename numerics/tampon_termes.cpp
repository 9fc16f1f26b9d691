#include "numerics/tampon_termes.h"

#include <cstddef>
#include <cstdlib>

#include <sys/mman.h>

namespace {
constexpr std::size_t grande_page = std::size_t{2} << 20;
constexpr std::size_t ligne = 64;
}  // namespace

bool TTampon_termes::Allouer(int64_t n) {
  termes.reset();
  if (n < 1) n = 1;
  if (static_cast<uint64_t>(n) > (SIZE_MAX - grande_page) / sizeof(double)) return false;
  std::size_t octets = static_cast<std::size_t>(n) * sizeof(double);
  // Large pages spare the faults and the address translations of a buffer
  // the reduction sweeps through; the size is rounded up to whole pages.
  const bool grand = octets >= grande_page;
  const std::size_t alignement = grand ? grande_page : ligne;
  octets = (octets + alignement - 1) / alignement * alignement;
  void* p = std::aligned_alloc(alignement, octets);
  if (p == nullptr) return false;
#ifdef MADV_HUGEPAGE
  if (grand) madvise(p, octets, MADV_HUGEPAGE);  // advice only: the buffer serves without it
#endif
  termes.reset(static_cast<double*>(p));
  return true;
}

void TTampon_termes::TLiberer::operator()(double* p) const noexcept { std::free(p); }
