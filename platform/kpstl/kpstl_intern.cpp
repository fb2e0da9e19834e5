// Profile-type groups and the buckling-curve formulas shared by the clause files.
#include "kpstl_intern.h"

#include <algorithm>

#include "kpprf.h"

namespace kpstl {

bool IsRaatProfiel(int32_t type) { return KPPRF_IsRaatProfiel(static_cast<KPPRF_TYPE>(type)); }

bool IsGeintegreerdProfiel(int32_t type) {
  return KPPRF_IsGeintegreerdProfiel(static_cast<KPPRF_TYPE>(type)) || type == 21;
}

bool IsIProfiel(int32_t type) {
  switch (type) {
    case 3: case 4: case 6: case 7: case 8: case 17: case 28: case 29: case 30: case 31: case 32: case 37: case 38:
    case 39: case 44: case 45: case 51:
      return true;
    default:
      return false;
  }
}

bool IsUProfiel(int32_t type) { return type == 5 || type == 26 || type == 27; }
bool IsTProfiel(int32_t type) { return type == 9 || (type >= 33 && type <= 36); }
bool IsHoekProfiel(int32_t type) { return type == 10; }
bool IsKokerProfiel(int32_t type) { return type == 12 || type == 40; }
bool IsBuisProfiel(int32_t type) { return type == 11 || type == 41; }

// Phi = 0.5 [1 + alpha (lambda - lambda0) + beta lambda^2]   EN 1993-1-1 6.3.1.2, 6.3.2.2, 6.3.2.3
double PhiKnik(double alpha, double lambda, double lambda0, double beta) {
  return 0.5 * (1.0 + alpha * (lambda - lambda0) + beta * lambda * lambda);
}

double ChiKnik(double alpha, double lambda, double lambda0, double beta) {
  if (!Eindig(alpha) || !Eindig(lambda) || !Eindig(beta)) return 0.001;
  const double phi = PhiKnik(alpha, lambda, lambda0, beta);
  const double wortel = phi * phi - beta * lambda * lambda;
  if (wortel < 0.0) return 0.001;
  const double noemer = phi + std::sqrt(wortel);
  if (!(noemer > 0.0)) return 0.001;
  return std::clamp(1.0 / noemer, 0.001, 1.0);
}

}  // namespace kpstl
