// Helpers shared by the files of the concrete library (not part of its interface).
#pragma once

#include <cmath>

#include "kpbet_norm.h"

namespace kpbet::intern {

constexpr double kPi = 3.14159265358979323846;

inline bool Ok(double v) { return std::isfinite(v); }
inline bool Pos(double v) { return std::isfinite(v) && v > 0.0; }
inline bool NonNeg(double v) { return std::isfinite(v) && v >= 0.0; }
// a / b, or fallback when b is zero or the quotient is not finite
inline double Div(double a, double b, double fallback = 0.0) {
  if (b == 0.0 || !std::isfinite(a) || !std::isfinite(b)) return fallback;
  const double q = a / b;
  return std::isfinite(q) ? q : fallback;
}
inline double Rad(double deg) { return deg * kPi / 180.0; }
inline double Cot(double deg) { return Div(std::cos(Rad(deg)), std::sin(Rad(deg))); }

// The current norm when it is a Eurocode annex (2, 3 or 4); otherwise reports "Unknown Eurocode NA"
// for the calling file and line and gives 0.
int EurocodeNorm(const char* file, int line);
#define KPBET_EC_NORM() ::kpbet::intern::EurocodeNorm(__FILE__, __LINE__)

}  // namespace kpbet::intern
