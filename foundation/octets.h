#pragma once
// Fixed-width fields in byte records: the scratch, work and library files of
// the models hold their records as the little-endian bytes of each field, on
// every machine the programs build for. One place for the layout, so every
// reader and writer agrees on it.

#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "records are the little-endian bytes of their fields");

// The field v at p.
template <typename T>
void Poser(unsigned char* p, T v) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memcpy(p, &v, sizeof v);
}

// The field v after the end of s.
template <typename T>
void Poser(std::string& s, T v) {
  static_assert(std::is_trivially_copyable_v<T>);
  char o[sizeof v];
  std::memcpy(o, &v, sizeof v);
  s.append(o, sizeof v);
}

// The field of type T at p.
template <typename T>
T Prendre(const unsigned char* p) {
  static_assert(std::is_trivially_copyable_v<T>);
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The field at position p of s into v, p moved past it; false when s ends
// before the field does.
template <typename T>
bool Prendre(const std::string& s, std::size_t& p, T& v) {
  static_assert(std::is_trivially_copyable_v<T>);
  if (p > s.size() || sizeof v > s.size() - p) return false;
  std::memcpy(&v, s.data() + p, sizeof v);
  p += sizeof v;
  return true;
}
