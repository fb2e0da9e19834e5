// Real roots of a polynomial inside an interval (see rek_wortels.h).
#include "rek_wortels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kprek {

namespace {

double horner(const double* a, int g, double x) {
  double v = a[g];
  for (int k = g - 1; k >= 0; --k) v = v * x + a[k];
  return v;
}

// |p| that rounding alone may leave at x: a few units of the last place of the largest term.
double ruis(const double* a, int g, double x) {
  double s = 0, xk = 1;
  const double ax = std::fabs(x);
  for (int k = 0; k <= g; ++k, xk *= ax) s += std::fabs(a[k]) * xk;
  return 8 * std::numeric_limits<double>::epsilon() * s;
}

// Root of p in (u, v), where p changes sign (fu, fv of opposite signs), by Illinois' false position.
double illinois(const double* a, int g, double u, double v, double fu, double fv) {
  switch (g) {
    case 1: return RekIllinois<1>(a, u, v, fu, fv);
    case 2: return RekIllinois<2>(a, u, v, fu, fv);
    case 3: return RekIllinois<3>(a, u, v, fu, fv);
    case 4: return RekIllinois<4>(a, u, v, fu, fv);
    default: return RekIllinois<5>(a, u, v, fu, fv);
  }
}

// Newton steps from x inside [u, v], kept while they lower |p| (at most four).  Returns |p| at the result.
double poets(const double* a, int g, double u, double v, double& x) {
  double d[5];
  for (int k = 0; k < g; ++k) d[k] = (k + 1) * a[k + 1];
  double f = horner(a, g, x);
  for (int i = 0; i < 4 && f != 0; ++i) {
    const double df = horner(d, g - 1, x);
    if (df == 0) break;
    const double y = x - f / df;
    if (!(y >= u && y <= v)) break;
    const double fy = horner(a, g, y);
    if (!(std::fabs(fy) < std::fabs(f))) break;
    x = y;
    f = fy;
  }
  return std::fabs(f);
}

// The real roots of a cubic in closed form (up to three; non-finite ones when the cubic is nearly a quadratic).
int cardano(const double* a, double* r) {
  const double A = a[2] / a[3], B = a[1] / a[3], C = a[0] / a[3];
  const double Q = (A * A - 3 * B) / 9, R = (2 * A * A * A - 9 * A * B + 27 * C) / 54;
  const double Q3 = Q * Q * Q;
  if (R * R < Q3) {
    const double th = std::acos(std::clamp(R / std::sqrt(Q3), -1.0, 1.0)), s = -2 * std::sqrt(Q);
    constexpr double kTwee = 2 * std::numbers::pi;
    r[0] = s * std::cos(th / 3) - A / 3;
    r[1] = s * std::cos((th + kTwee) / 3) - A / 3;
    r[2] = s * std::cos((th - kTwee) / 3) - A / 3;
    return 3;
  }
  const double S = -std::copysign(std::cbrt(std::fabs(R) + std::sqrt(R * R - Q3)), R);
  r[0] = S + (S == 0 ? 0.0 : Q / S) - A / 3;
  return 1;
}

// The root of p between u and v (p changes sign there): a closed-form root lying there, polished, where the
// degree allows one and it leaves no more than rounding; else the bracketed search.
double wortelTussen(const double* a, int g, double u, double v, double fu, double fv, const double* vorm, int nVorm) {
  for (int i = 0; i < nVorm; ++i) {
    double x = vorm[i];
    if (!(x > u && x < v)) continue;
    if (g <= 2) return x;
    if (poets(a, g, u, v, x) <= ruis(a, g, x)) return x;
  }
  return illinois(a, g, u, v, fu, fv);
}

}  // namespace

int RekReeleWortels(const double* a, int g, double lo, double hi, double* uit) {
  while (g > 0 && a[g] == 0) --g;
  if (g <= 0 || !(lo < hi)) return 0;
  if (g == 1) {
    const double x = -a[0] / a[1];
    if (!(x > lo && x < hi)) return 0;
    uit[0] = x;
    return 1;
  }
  // The closed forms, as starting points in the brackets below.
  double vorm[3];
  int nVorm = 0;
  if (g == 2) {
    const double D = a[1] * a[1] - 4 * a[2] * a[0];
    if (D > 0) {
      const double q = -0.5 * (a[1] + std::copysign(std::sqrt(D), a[1]));
      vorm[nVorm++] = q / a[2];
      if (q != 0) vorm[nVorm++] = a[0] / q;
    }
  } else if (g == 3) {
    nVorm = cardano(a, vorm);
  }
  // Brackets between the interval's ends and the roots of the derivative inside it: p is monotone in each, so a
  // sign change there holds exactly one root.  A root of the derivative where p is 0 exactly is a root too.
  double d[5], kr[4];
  for (int k = 0; k < g; ++k) d[k] = (k + 1) * a[k + 1];
  const int nk = RekReeleWortels(d, g - 1, lo, hi, kr);
  int n = 0;
  double u = lo, fu = horner(a, g, lo);
  for (int i = 0; i <= nk; ++i) {
    const double v = i < nk ? kr[i] : hi, fv = horner(a, g, v);
    if ((fu < 0 && fv > 0) || (fu > 0 && fv < 0)) uit[n++] = wortelTussen(a, g, u, v, fu, fv, vorm, nVorm);
    if (i < nk && fv == 0) uit[n++] = v;
    u = v;
    fu = fv;
  }
  return n;
}

}  // namespace kprek
