// A buffer of a calculation's terms, left unset: whoever fills it first
// gets its pages, with no pass of zeros beforehand on one thread.
#pragma once

#include <cstdint>
#include <memory>

class TTampon_termes {
 public:
  // Room for n terms, those held before dropped; false when memory is short.
  bool Allouer(int64_t n);
  double* data() const { return termes.get(); }

 private:
  struct TLiberer {
    void operator()(double* p) const noexcept;
  };
  std::unique_ptr<double, TLiberer> termes;
};
