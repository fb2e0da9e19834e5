// Small kept-entry lists of the non-linear run (deflection lines, bedded matrices): a look-up that tries the
// entry used last first, and a place for a new entry that reuses the least recently used one when full.
#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

namespace kprek {

// Equal bit for bit (the keys of kept entries are compared so, never within a tolerance).
inline bool RekZelfdeGetallen(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// The first entry that `past` accepts, the one used last looked at first; it is marked used at `klok` and
// becomes the last used. Null when none fits.
template <class T, class Past>
T* RekZoekBewaard(std::vector<T>& v, std::size_t& laatste, unsigned klok, Past&& past) {
  if (laatste < v.size() && past(v[laatste])) {
    v[laatste].gebruikt = klok;
    return &v[laatste];
  }
  for (std::size_t i = 0; i < v.size(); ++i)
    if (past(v[i])) {
      v[i].gebruikt = klok;
      laatste = i;
      return &v[i];
    }
  return nullptr;
}

// A place for a new entry: appended while the list holds fewer than kMax, else the least recently used one
// (the first of equals). It becomes the last used; the caller fills it and marks it used.
template <class T>
T& RekPlaatsBewaard(std::vector<T>& v, std::size_t kMax, std::size_t& laatste) {
  T* p = nullptr;
  if (v.size() < kMax) {
    p = &v.emplace_back();
  } else {
    p = &v.front();
    for (T& k : v)
      if (k.gebruikt < p->gebruikt) p = &k;
  }
  laatste = static_cast<std::size_t>(p - v.data());
  return *p;
}

}  // namespace kprek
