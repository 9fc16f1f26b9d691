#include "numerics/tampon_termes.h"

#include <cstddef>
#include <cstdlib>

namespace {
constexpr std::size_t ligne = 64;  // a cache line
}  // namespace

bool TTampon_termes::Allouer(int64_t n) {
  termes.reset();
  if (n < 1) n = 1;
  if (static_cast<uint64_t>(n) > (SIZE_MAX - ligne) / sizeof(double)) return false;
  const std::size_t octets = (static_cast<std::size_t>(n) * sizeof(double) + ligne - 1) / ligne * ligne;
  // No large pages: their first writes can be slow (on a virtual machine
  // above all), and the thread reading ahead, which the reducing threads
  // wait for, makes them.
  termes.reset(static_cast<double*>(std::aligned_alloc(ligne, octets)));
  return termes != nullptr;
}

void TTampon_termes::TLiberer::operator()(double* p) const noexcept { std::free(p); }
