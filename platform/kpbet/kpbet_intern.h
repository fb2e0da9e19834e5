// Helpers shared by the files of the concrete library (not part of its interface).
#pragma once

#include <cmath>
#include <vector>

#include "kpbet_norm.h"

struct KpbetDoorsnede;
struct KpbetBeton;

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

// A section in fire (kpbet_brandsectie): the strength factors of its bars in tension and in compression (1.0
// outside fire), those of the bar layer of a face (0 bottom, 1 top) and k_m (1.0 outside fire).
bool InBrand(const KpbetDoorsnede& d);
// A concrete at its values in fire: gamma_c and alpha_cc 1.0, f_cd = f_ck.
void BetonInBrand(KpbetBeton& c);
void BrandStaafFactoren(const KpbetDoorsnede& d, std::vector<double>& kt, std::vector<double>& kc);
void BrandLaagFactoren(const KpbetDoorsnede& d, int zijde, double& ks, double& ksc);
double BrandKm(const KpbetDoorsnede& d);

}  // namespace kpbet::intern
