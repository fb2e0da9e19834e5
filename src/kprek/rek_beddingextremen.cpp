// Value bounds of a bedded stretch of a result chain (Hetényi forms).
#include "rek_beddingextremen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "rek_bedding.h"

namespace kprek {

namespace {

// Half width in lambda x of the pieces a stretch is cut into: small enough that the remainder of the
// third-order expansion (h^4 / 6 of the largest value) stays far below the values.
constexpr double kHalveBreedte = 0.25;
constexpr int kMaxStukken = 256;

// d/dxi of G = g0 F1 + g1 F2 + g2 F3 + g3 F4:  F1' = -F4, F2' = 2 F1, F3' = F2, F4' = 2 F3.
void afgeleide(double g[4]) {
  const double d[4] = {2.0 * g[1], g[2], 2.0 * g[3], -g[0]};
  for (int i = 0; i < 4; ++i) g[i] = d[i];
}

double som(const double g[4], const double F[4]) { return g[0] * F[0] + g[1] * F[1] + g[2] * F[2] + g[3] * F[3]; }

}  // namespace

// Level n as s G(xi) + l0 + l1 xi with G a combination of Hetényi's functions (xi = lambda x):
//   w = H + a4 + 2 a5 xi,  H = (a0 - a4) F1 + (a1 - a5) F2 + a2 F3 + a3 F4;   w' = lambda H' + 2 a5 lambda;
//   M = EI lambda^2 H'';  V = EI lambda^3 H''';  -p = -|k| H   (' = d/dxi; the forms of rek_bedding.cpp).
// Every such G solves G'''' = -4 G, so about the middle m of a piece of half width h
//   G(m + t) = G(m) + G'(m) t + G''(m) t^2/2 + G'''(m) t^3/6 + R,  |R| <= h^4/24 * 4 max|G|,
// and max|G| <= P / (1 - h^4/6) with P the bound of the cubic.
namespace {

// The bounds of levels n[0..aantal) of bedded stretch p for xi = lambda x in [xa, xb] (the caller pads the
// range), in one pass over the pieces: the Hetényi functions of a piece's middle serve every level.  Each level
// takes exactly the arithmetic it would take alone; ok[j] false leaves lo[j], hi[j] as they were.
void grenzenOpBereik(const RekResultPoint& p, const int* n, int aantal, double xa, double xb, double* lo,
                     double* hi, bool* ok) {
  constexpr int kMaxNiveaus = 5;
  for (int j = 0; j < aantal; ++j) ok[j] = false;
  if (!p.gebed() || aantal < 1 || aantal > kMaxNiveaus) return;
  const double* a = p.c;
  for (int i = 0; i < 8; ++i)
    if (!std::isfinite(a[i])) return;
  const double EI = a[6], k = std::fabs(a[7]);
  const double lambda = RekBedLambda(EI, -a[7]);
  if (!(lambda > 0) || !std::isfinite(lambda)) return;
  if (!(xb > xa) || !std::isfinite(xa) || !std::isfinite(xb)) return;
  const double nodig = std::ceil((xb - xa) / (2.0 * kHalveBreedte));
  if (!(nodig <= kMaxStukken)) return;
  const int stukken = std::max(1, static_cast<int>(nodig));
  // Per level: the scale s, the linear part l0 + l1 xi, G and its first three derivatives, the margin.
  struct Niveau {
    double s = 1, l0 = 0, l1 = 0, marge = 0;
    double g[4][4] = {};  // g[d]: the d-th derivative of G
    double vlo = 1e300, vhi = -1e300;
  };
  Niveau nv[kMaxNiveaus];
  bool bruikbaar[kMaxNiveaus] = {};
  double somA = 0;
  for (int i = 0; i < 6; ++i) somA += std::fabs(a[i]);
  const double xiMax = std::max(std::fabs(xa), std::fabs(xb));
  for (int j = 0; j < aantal; ++j) {
    if (n[j] < 0 || n[j] > 4) continue;
    Niveau& v = nv[j];
    double g[4] = {a[0] - a[4], a[1] - a[5], a[2], a[3]};
    switch (n[j]) {
      case 0: v.s = -k; break;
      case 1: v.s = EI * lambda * lambda * lambda; break;
      case 2: v.s = EI * lambda * lambda; break;
      case 3: v.s = lambda, v.l0 = 2.0 * a[5] * lambda; break;
      default: v.l0 = a[4], v.l1 = 2.0 * a[5]; break;
    }
    for (int d = 0; d < (n[j] == 0 ? 0 : 4 - n[j]); ++d) afgeleide(g);
    // Margin for the rounding of the evaluation and of this bound: every term of the forms is at most
    // |s| 4 sum|a_i| 2 e^|xi| (|F_i| <= 2 cosh xi), besides the linear part.
    const double termen = std::fabs(v.s) * 8.0 * somA * std::exp(xiMax) + std::fabs(v.l0) + std::fabs(v.l1) * xiMax;
    v.marge = 1e-9 * termen + 1e-300;
    if (!std::isfinite(v.marge)) continue;
    for (int d = 0; d < 4; ++d) {
      for (int i = 0; i < 4; ++i) v.g[d][i] = g[i];
      afgeleide(g);
    }
    bruikbaar[j] = true;
  }
  const double h = (xb - xa) / (2.0 * stukken);
  const double h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
  for (int i = 0; i < stukken; ++i) {
    const double m = xa + (2 * i + 1) * h;
    const double co = std::cos(m), si = std::sin(m), ch = std::cosh(m), sh = std::sinh(m);
    const double F[4] = {ch * co, ch * si + sh * co, sh * si, ch * si - sh * co};
    for (int j = 0; j < aantal; ++j) {
      if (!bruikbaar[j]) continue;
      Niveau& v = nv[j];
      const double s = v.s, l0 = v.l0, l1 = v.l1;
      const double G0 = som(v.g[0], F), G1 = som(v.g[1], F), G2 = som(v.g[2], F), G3 = som(v.g[3], F);
      const double kubisch = std::fabs(G1) * h + std::fabs(G2) * h2 / 2.0 + std::fabs(G3) * h3 / 6.0;
      const double grootste = (std::fabs(G0) + kubisch) / (1.0 - h4 / 6.0);
      const double rest = std::fabs(G3) * h3 / 6.0 + h4 / 6.0 * grootste;
      // The value's quadratic part s (G0 + G1 t + G2 t^2/2) + l0 + l1 (m + t) over [-h, h]: its ends and vertex.
      const double c0 = s * G0 + l0 + l1 * m, c1 = s * G1 + l1, c2 = s * G2;
      auto kwadratisch = [&](double t) { return c0 + c1 * t + c2 * t * t / 2.0; };
      double qlo = std::min(kwadratisch(-h), kwadratisch(h)), qhi = std::max(kwadratisch(-h), kwadratisch(h));
      if (c2 != 0) {
        const double t = -c1 / c2;
        if (t > -h && t < h) {
          qlo = std::min(qlo, kwadratisch(t));
          qhi = std::max(qhi, kwadratisch(t));
        }
      }
      v.vlo = std::min(v.vlo, qlo - std::fabs(s) * rest);
      v.vhi = std::max(v.vhi, qhi + std::fabs(s) * rest);
    }
  }
  for (int j = 0; j < aantal; ++j) {
    const Niveau& v = nv[j];
    if (!bruikbaar[j] || !std::isfinite(v.vlo) || !std::isfinite(v.vhi)) continue;
    lo[j] = std::min(lo[j], v.vlo - v.marge);
    hi[j] = std::max(hi[j], v.vhi + v.marge);
    ok[j] = true;
  }
}

// The bound of level n alone.
bool grensOpBereik(const RekResultPoint& p, int n, double xa, double xb, double& lo, double& hi) {
  bool ok = false;
  grenzenOpBereik(p, &n, 1, xa, xb, &lo, &hi, &ok);
  return ok;
}

// lambda x of chain position X on bedded stretch p, as RekResultPointValue and rek_bedding.cpp form it.
double xiOp(const RekResultPoint& p, double lambda, double X) {
  const double x = X - p.start - p.oorsprong + p.verschuiving;
  return lambda * x;
}

// [xa, xb] widened by far more than the rounding of lambda x and the 1e-10 by which the Hetényi cache may stand
// for a neighbouring point.
void verbreed(double& xa, double& xb) {
  xa -= 1e-9 * (1.0 + std::fabs(xa));
  xb += 1e-9 * (1.0 + std::fabs(xb));
}

}  // namespace

void RekBeddingGrenzen(const RekResultPoint& p, const int* n, int aantal, double* lo, double* hi, bool* ok) {
  for (int j = 0; j < aantal; ++j) ok[j] = false;
  if (!p.gebed()) return;
  const double lambda = RekBedLambda(p.c[6], -p.c[7]);
  if (!(lambda > 0) || !std::isfinite(lambda)) return;
  // The local coordinates the evaluation may take: the stretch with 0.001 m beyond both ends and the rounding
  // of its chain positions.
  const double x0 = p.verschuiving - 0.001, x1 = p.verschuiving + p.lengte + 0.001;
  const double rand = 1e-9 * (1.0 + std::fabs(x0) + std::fabs(x1) + std::fabs(p.oorsprong) + std::fabs(p.start));
  double xa = lambda * (x0 - rand), xb = lambda * (x1 + rand);
  verbreed(xa, xb);
  grenzenOpBereik(p, n, aantal, xa, xb, lo, hi, ok);
}

bool RekBeddingGrens(const RekResultPoint& p, int n, double& lo, double& hi) {
  bool ok = false;
  RekBeddingGrenzen(p, &n, 1, &lo, &hi, &ok);
  return ok;
}

namespace {

// The stretch the chain look-up takes at chain position X (as the extremes' evaluation does), null outside.
const RekResultPoint* stukOp(const RekLijst& k, double X) {
  int idx = 0, status = 0;
  RekChainLocate(k.data(), static_cast<int>(k.size()), idx, X, status);
  return idx == 0 ? nullptr : &k[static_cast<std::size_t>(std::abs(idx) - 1)];
}

}  // namespace

bool RekBeddingCacheNaBemonstering(RekContext& ctx, const RekLijst& k, double xVan, double xVoor, double xEind) {
  bool gebed = false;
  for (const RekResultPoint& p : k) gebed = gebed || p.gebed();
  if (!gebed) return true;
  const RekResultPoint* p = stukOp(k, xEind);
  if (!p || !p->gebed() || stukOp(k, xVan) != p || stukOp(k, xVoor) != p || !(xVan <= xVoor) || !(xVoor < xEind))
    return false;
  const double lambda = RekBedLambda(p->c[6], -p->c[7]);
  if (!(lambda > 0) || !std::isfinite(lambda)) return false;
  // Every point computed in the interval lies at or below xVoor's (lambda x grows with X, also as rounded).
  const double xiVan = xiOp(*p, lambda, xVan), xiEind = xiOp(*p, lambda, xEind), xiVoor = xiOp(*p, lambda, xVoor);
  if (!std::isfinite(xiVan) || !std::isfinite(xiEind)) return false;
  // The interval reaches far beyond the cache's 1e-10: its points are computed afresh, whatever came before.
  if (!(xiVoor - xiVan > 1e-6)) return false;
  double xi = xiEind;
  if (!(xiEind - xiVoor > 1e-10)) {
    // xEind within the cache's reach of xVoor: the end takes the point last computed.  The sampling's last step
    // before the end evaluates the rotation (level 3) near xVan and then at xVoor, which lies far from any point
    // before it and is computed afresh; it bisects no further when the rotation keeps one sign over the
    // interval.  Then the cache holds xVoor's point.
    double xa = xiVan, xb = xiVoor, lo = 1e300, hi = -1e300;
    verbreed(xa, xb);
    if (!grensOpBereik(*p, 3, xa, xb, lo, hi) || !(lo > 0 || hi < 0)) return false;
    xi = xiVoor;
  }
  ctx.hetenyi.xi = xi + 1.0;  // not within reach: computed afresh
  double f[5];
  RekHetenyiF(ctx, xi, f);
  return true;
}

}  // namespace kprek
