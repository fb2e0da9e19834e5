// Closed forms of a beam on an elastic (Winkler) foundation: Hetényi's functions and the six result forms.
#include "rek_bedding.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kprek {

// lambda = (|k| / (4 EI))^(1/4)   [1/m; kN/m2, kNm2]   Hetényi
// The last arguments and their lambda are kept per thread: a run asks for the same few sections and beddings
// over and over, and pow is a function of its argument alone, so a kept value is the very same number.
double RekBedLambda(double EI, double k) {
  if (EI == 0) return 0;
  const double a = std::fabs(k) / (4.0 * EI);
  struct Laatste {
    double a = 0, lambda = 0;
    bool geldig = false;
  };
  thread_local Laatste laatste;
  if (laatste.geldig && std::memcmp(&laatste.a, &a, sizeof a) == 0) return laatste.lambda;
  laatste.a = a;
  laatste.lambda = std::pow(a, 0.25);
  laatste.geldig = true;
  return laatste.lambda;
}

namespace {
// Hetényi's four functions of xi computed afresh, kept per thread in a fixed table by the bits of xi (the
// sampled positions and piece lengths of a run recur from set to set); a kept entry holds the numbers the
// computation gives for exactly that xi.
struct HetenyiVast {
  std::uint64_t sleutel = ~std::uint64_t{0};  // a NaN: never asked for (a NaN fails the test above)
  double f[4] = {0, 0, 0, 0};
};
constexpr std::size_t kHetenyiVast = 1024;

void hetenyiAfresh(double xi, double f[5]) {
  std::uint64_t u;
  std::memcpy(&u, &xi, sizeof u);
  thread_local std::array<HetenyiVast, kHetenyiVast> tabel;
  HetenyiVast& v = tabel[static_cast<std::size_t>((u * 0x9E3779B97F4A7C15ull) >> 54)];
  if (v.sleutel != u) {
    const double co = std::cos(xi), ch = std::cosh(xi), si = std::sin(xi), sh = std::sinh(xi);
    v.f[0] = ch * co;
    v.f[1] = ch * si + sh * co;
    v.f[2] = sh * si;
    v.f[3] = ch * si - sh * co;
    v.sleutel = u;
  }
  for (int i = 0; i < 4; ++i) f[i + 1] = v.f[i];
}
}  // namespace

// F1 = cosh xi cos xi, F2 = cosh xi sin xi + sinh xi cos xi, F3 = sinh xi sin xi, F4 = cosh xi sin xi - sinh xi cos xi
void RekHetenyiF(RekContext& ctx, double xi, double f[5]) {
  RekHetenyiCache& c = ctx.hetenyi;
  if (std::fabs(xi - c.xi) > 1e-10) {
    hetenyiAfresh(xi, c.f);
    c.xi = xi;
  }
  for (int i = 1; i <= 4; ++i) f[i] = c.f[i];
}

namespace {
struct Eval {
  double lambda, xi, F[5];
};
// RekBedLambda of the coefficients, kept for the last (EI, k) of the context: the same number.
double lambdaVan(RekContext& ctx, const RekBedCoefficienten& c) {
  RekHetenyiCache& h = ctx.hetenyi;
  if (!h.lambdaGeldig || std::memcmp(&h.lambdaEI, &c.EI, sizeof(double)) != 0 ||
      std::memcmp(&h.lambdaK, &c.k, sizeof(double)) != 0) {
    h.lambda = RekBedLambda(c.EI, c.k);
    h.lambdaEI = c.EI;
    h.lambdaK = c.k;
    h.lambdaGeldig = true;
  }
  return h.lambda;
}
Eval evaluate(RekContext& ctx, const RekBedCoefficienten& c, double x) {
  Eval e{};
  e.lambda = lambdaVan(ctx, c);
  e.xi = e.lambda * x;
  RekHetenyiF(ctx, e.xi, e.F);
  return e;
}
}  // namespace

// w = a0 F1 + a1 F2 + a2 F3 + a3 F4 - a4 F1 - a5 F2 + a4 + 2 a5 xi   [m]
double RekBedDoorbuiging(RekContext& ctx, const RekBedCoefficienten& c, double x) {
  const Eval e = evaluate(ctx, c, x);
  const double* a = c.a;
  const double* F = e.F;
  return a[0] * F[1] + a[1] * F[2] + a[2] * F[3] + a[3] * F[4] - a[4] * F[1] - a[5] * F[2] + a[4] +
         2.0 * a[5] * e.xi;
}

// w' = lambda (2 a1 F1 - a0 F4 + a2 F2 + 2 a3 F3 + a4 F4 - 2 a5 F1 + 2 a5)   [rad]
double RekBedHoekverdraaiing(RekContext& ctx, const RekBedCoefficienten& c, double x) {
  if (lambdaVan(ctx, c) == 0) return 0;
  const Eval e = evaluate(ctx, c, x);
  const double* a = c.a;
  const double* F = e.F;
  return e.lambda * (2.0 * a[1] * F[1] - a[0] * F[4] + a[2] * F[2] + 2.0 * a[3] * F[3] + a[4] * F[4] -
                     2.0 * a[5] * F[1] + 2.0 * a[5]);
}

// EI w'' = 2 EI lambda^2 (-a0 F3 - a1 F4 + a2 F1 + a3 F2 + a4 F3 + a5 F4)   [kNm]
double RekBedMoment(RekContext& ctx, const RekBedCoefficienten& c, double x) {
  if (lambdaVan(ctx, c) == 0) return 0;
  const Eval e = evaluate(ctx, c, x);
  const double* a = c.a;
  const double* F = e.F;
  return 2.0 * c.EI * e.lambda * e.lambda *
         (-a[0] * F[3] - a[1] * F[4] + a[2] * F[1] + a[3] * F[2] + a[4] * F[3] + a[5] * F[4]);
}

// EI w''' = 2 EI lambda^3 (-a0 F2 - 2 a1 F3 - a2 F4 + 2 a3 F1 + a4 F2 + 2 a5 F3)   [kN]
double RekBedDwarskracht(RekContext& ctx, const RekBedCoefficienten& c, double x) {
  if (lambdaVan(ctx, c) == 0) return 0;
  const Eval e = evaluate(ctx, c, x);
  const double* a = c.a;
  const double* F = e.F;
  const double l = e.lambda;
  return 2.0 * c.EI * l * l * l *
         (-a[0] * F[2] - 2.0 * a[1] * F[3] - a[2] * F[4] + 2.0 * a[3] * F[1] + a[4] * F[2] + 2.0 * a[5] * F[3]);
}

// p = |k| (a0 F1 + a1 F2 + a2 F3 + a3 F4 - a4 F1 - a5 F2) = -EI w''''   [kN/m]
double RekBedReactie(RekContext& ctx, const RekBedCoefficienten& c, double x) {
  const Eval e = evaluate(ctx, c, x);
  const double* a = c.a;
  const double* F = e.F;
  return std::fabs(c.k) * (a[0] * F[1] + a[1] * F[2] + a[2] * F[3] + a[3] * F[4] - a[4] * F[1] - a[5] * F[2]);
}

// int w dx = (a0 F2/2 + a1 F3 + a2 F4/2 - a3 F1 - a4 F2/2 - a5 F3 + a4 xi + a5 xi^2) / lambda   [m2]
double RekBedIntegraal(RekContext& ctx, const RekBedCoefficienten& c, double x) {
  if (lambdaVan(ctx, c) == 0) return 0;
  const Eval e = evaluate(ctx, c, x);
  const double* a = c.a;
  const double* F = e.F;
  return (a[0] * F[2] / 2.0 + a[1] * F[3] + a[2] * F[4] / 2.0 - a[3] * F[1] - a[4] * F[2] / 2.0 - a[5] * F[3] +
          a[4] * e.xi + a[5] * e.xi * e.xi) /
         e.lambda;
}

}  // namespace kprek
