// Tests of the value bounds of bedded chain stretches and of the Hetényi cache state left for a bar passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "rek_bedding.h"
#include "rek_beddingextremen.h"

using namespace kprek;

namespace {

// A bedded family-3 stretch: Hetényi coefficients a0..a5, EI and minus the bedding modulus in c[6], c[7].
RekResultPoint BeddedStretch(std::mt19937& r, double EI, double k, double start, double lengte, double versch) {
  RekResultPoint p;
  p.RI = 3;
  p.staaf = 1;
  p.start = start;
  p.lengte = lengte;
  p.oorsprong = 2.0;
  p.verschuiving = versch;
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  // Homogeneous terms of similar size and opposite sign (they cancel near xi = 0), small load terms.
  const double grootte = std::pow(10.0, 3.0 * u(r) - 3.0);
  for (int i = 0; i < 4; ++i) p.c[i] = grootte * u(r);
  p.c[4] = grootte * 0.1 * u(r);
  p.c[5] = grootte * 0.01 * u(r);
  p.c[6] = EI;
  p.c[7] = -k;
  return p;
}

struct Geval {
  double EI, k, lengte, versch;
};

}  // namespace

class RekBeddingGrensTabel : public ::testing::TestWithParam<Geval> {};

// Every value the chain evaluation gives anywhere on the stretch (0.001 m beyond both ends) lies within the
// bound of its level, and the bound is not much wider than the values' own range.
TEST_P(RekBeddingGrensTabel, HoldsEveryValueAndStaysClose) {
  const Geval g = GetParam();
  std::mt19937 r(static_cast<unsigned>(g.EI + 1000 * g.k + 100 * g.lengte + 7 * g.versch));
  for (int herhaal = 0; herhaal < 20; ++herhaal) {
    const RekResultPoint p = BeddedStretch(r, g.EI, g.k, 1.5, g.lengte, g.versch);
    ASSERT_TRUE(p.gebed());
    for (int n = 0; n <= 4; ++n) {
      SCOPED_TRACE(::testing::Message() << "repeat " << herhaal << " level " << n);
      double lo = 1e300, hi = -1e300;
      ASSERT_TRUE(RekBeddingGrens(p, n, lo, hi));
      RekContext ctx;
      double vmin = 1e300, vmax = -1e300, grootste = 0;
      constexpr int kPunten = 2000;
      for (int i = 0; i <= kPunten; ++i) {
        const double X = p.begin() - 0.001 + (p.lengte + 0.002) * i / kPunten;
        double v = 0;
        RekResultPointValue(ctx, p, n, 3, X, v);
        ASSERT_GE(v, lo) << X;
        ASSERT_LE(v, hi) << X;
        vmin = std::min(vmin, v);
        vmax = std::max(vmax, v);
        grootste = std::max(grootste, std::fabs(v));
      }
      EXPECT_LE(hi - lo, (vmax - vmin) + 0.05 * grootste + 1e-12);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stretches, RekBeddingGrensTabel,
                         ::testing::Values(Geval{35000, 2000, 1.0, 0.0},    // lambda x about 0.12 per metre
                                           Geval{35000, 2000, 1.0, 7.0},    // far from xi = 0
                                           Geval{500, 80000, 0.9, 0.0},     // lambda about 3.6: pieces
                                           Geval{500, 80000, 0.3, 0.45},
                                           Geval{1e6, 10, 6.0, 0.0},        // nearly a plain beam
                                           Geval{2000, 5000, 0.02, 0.0}));  // a short stretch

namespace {

// The bound of one level computed straightforwardly, level by level, each with its own Hetényi functions: the
// reference for the one-pass bounds of several levels.
bool EenNiveauGrens(const RekResultPoint& p, int n, double& lo, double& hi) {
  if (!p.gebed() || n < 0 || n > 4) return false;
  const double* a = p.c;
  for (int i = 0; i < 8; ++i)
    if (!std::isfinite(a[i])) return false;
  const double EI = a[6], k = std::fabs(a[7]);
  const double lambda = RekBedLambda(EI, -a[7]);
  if (!(lambda > 0) || !std::isfinite(lambda)) return false;
  const double x0 = p.verschuiving - 0.001, x1 = p.verschuiving + p.lengte + 0.001;
  const double rand = 1e-9 * (1.0 + std::fabs(x0) + std::fabs(x1) + std::fabs(p.oorsprong) + std::fabs(p.start));
  double xa = lambda * (x0 - rand), xb = lambda * (x1 + rand);
  xa -= 1e-9 * (1.0 + std::fabs(xa));
  xb += 1e-9 * (1.0 + std::fabs(xb));
  auto afgeleide = [](double g[4]) {
    const double d[4] = {2.0 * g[1], g[2], 2.0 * g[3], -g[0]};
    for (int i = 0; i < 4; ++i) g[i] = d[i];
  };
  auto som = [](const double g[4], const double F[4]) {
    return g[0] * F[0] + g[1] * F[1] + g[2] * F[2] + g[3] * F[3];
  };
  double g[4] = {a[0] - a[4], a[1] - a[5], a[2], a[3]};
  double s = 1, l0 = 0, l1 = 0;
  switch (n) {
    case 0: s = -k; break;
    case 1: s = EI * lambda * lambda * lambda; break;
    case 2: s = EI * lambda * lambda; break;
    case 3: s = lambda, l0 = 2.0 * a[5] * lambda; break;
    default: l0 = a[4], l1 = 2.0 * a[5]; break;
  }
  for (int d = 0; d < (n == 0 ? 0 : 4 - n); ++d) afgeleide(g);
  const double nodig = std::ceil((xb - xa) / 0.5);
  if (!(nodig <= 256)) return false;
  const int stukken = std::max(1, static_cast<int>(nodig));
  double somA = 0;
  for (int i = 0; i < 6; ++i) somA += std::fabs(a[i]);
  const double xiMax = std::max(std::fabs(xa), std::fabs(xb));
  const double termen = std::fabs(s) * 8.0 * somA * std::exp(xiMax) + std::fabs(l0) + std::fabs(l1) * xiMax;
  const double marge = 1e-9 * termen + 1e-300;
  if (!std::isfinite(marge)) return false;
  double g1[4] = {g[0], g[1], g[2], g[3]};
  afgeleide(g1);
  double g2[4] = {g1[0], g1[1], g1[2], g1[3]};
  afgeleide(g2);
  double g3[4] = {g2[0], g2[1], g2[2], g2[3]};
  afgeleide(g3);
  double vlo = 1e300, vhi = -1e300;
  const double h = (xb - xa) / (2.0 * stukken);
  const double h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
  for (int i = 0; i < stukken; ++i) {
    const double m = xa + (2 * i + 1) * h;
    const double co = std::cos(m), si = std::sin(m), ch = std::cosh(m), sh = std::sinh(m);
    const double F[4] = {ch * co, ch * si + sh * co, sh * si, ch * si - sh * co};
    const double G0 = som(g, F), G1 = som(g1, F), G2 = som(g2, F), G3 = som(g3, F);
    const double kubisch = std::fabs(G1) * h + std::fabs(G2) * h2 / 2.0 + std::fabs(G3) * h3 / 6.0;
    const double grootste = (std::fabs(G0) + kubisch) / (1.0 - h4 / 6.0);
    const double rest = std::fabs(G3) * h3 / 6.0 + h4 / 6.0 * grootste;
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
    vlo = std::min(vlo, qlo - std::fabs(s) * rest);
    vhi = std::max(vhi, qhi + std::fabs(s) * rest);
  }
  if (!std::isfinite(vlo) || !std::isfinite(vhi)) return false;
  lo = std::min(lo, vlo - marge);
  hi = std::max(hi, vhi + marge);
  return true;
}

bool ZelfdeBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// The bounds of several levels in one pass equal, bit for bit, those of each level computed alone in the
// straightforward way (and RekBeddingGrens), for every case of the table, level sets in any order and with a
// level that has no bound among them; a bound already held is widened, never narrowed.
TEST_P(RekBeddingGrensTabel, SeveralLevelsAtOnceEqualEachAlone) {
  const Geval g = GetParam();
  std::mt19937 r(static_cast<unsigned>(3 * g.EI + 17 * g.k + 5 * g.lengte + g.versch));
  const std::vector<std::vector<int>> sets = {{2, 1, 4}, {0, 1, 2, 3, 4}, {3}, {4, 7, 0}, {1, -1}};
  for (int herhaal = 0; herhaal < 30; ++herhaal) {
    const RekResultPoint p = BeddedStretch(r, g.EI, g.k, 1.5, g.lengte, g.versch);
    for (const std::vector<int>& n : sets) {
      const int aantal = static_cast<int>(n.size());
      // Start from no bound, and from a narrow bound about 0 that the values may or may not widen.
      for (double start : {1e300, 1e-3}) {
        SCOPED_TRACE(::testing::Message() << "repeat " << herhaal << " levels " << n.size() << " start " << start);
        double lo[5], hi[5], refLo[5], refHi[5], eenLo[5], eenHi[5];
        bool ok[5];
        const double lo0 = start == 1e300 ? 1e300 : -start, hi0 = start == 1e300 ? -1e300 : start;
        for (int j = 0; j < aantal; ++j) lo[j] = refLo[j] = eenLo[j] = lo0, hi[j] = refHi[j] = eenHi[j] = hi0;
        RekBeddingGrenzen(p, n.data(), aantal, lo, hi, ok);
        for (int j = 0; j < aantal; ++j) {
          const bool refOk = EenNiveauGrens(p, n[static_cast<std::size_t>(j)], refLo[j], refHi[j]);
          const bool eenOk = RekBeddingGrens(p, n[static_cast<std::size_t>(j)], eenLo[j], eenHi[j]);
          EXPECT_EQ(ok[j], refOk) << "level " << n[static_cast<std::size_t>(j)];
          EXPECT_EQ(eenOk, refOk);
          EXPECT_TRUE(ZelfdeBits(lo[j], refLo[j]) && ZelfdeBits(hi[j], refHi[j]))
              << "level " << n[static_cast<std::size_t>(j)] << ": " << lo[j] << " " << hi[j] << " against "
              << refLo[j] << " " << refHi[j];
          EXPECT_TRUE(ZelfdeBits(eenLo[j], refLo[j]) && ZelfdeBits(eenHi[j], refHi[j]));
        }
      }
    }
  }
}

TEST(RekBeddingGrens, RefusesWhatItCannotBound) {
  std::mt19937 r(3);
  RekResultPoint p = BeddedStretch(r, 35000, 2000, 0, 1, 0);
  double lo = 1e300, hi = -1e300;
  RekResultPoint nan = p;
  nan.c[2] = std::nan("");
  EXPECT_FALSE(RekBeddingGrens(nan, 2, lo, hi));
  RekResultPoint lang = p;
  lang.c[6] = 1;  // lambda about 6.7: a stretch of 1000 m needs too many pieces
  lang.lengte = 1000;
  EXPECT_FALSE(RekBeddingGrens(lang, 2, lo, hi));
  RekResultPoint polynoom = p;
  polynoom.c[7] = 0;
  EXPECT_FALSE(RekBeddingGrens(polynoom, 2, lo, hi));
  EXPECT_FALSE(RekBeddingGrens(p, 5, lo, hi));
  EXPECT_EQ(lo, 1e300);
  EXPECT_EQ(hi, -1e300);
}

namespace {

// The cache state after evaluating chain k at the given positions (levels 2, 1, 4 at each, as the extremes take
// moment, shear and deflection), starting from the state `voor`.
RekHetenyiCache NaEvaluatie(const RekLijst& k, const RekHetenyiCache& voor, const std::vector<double>& posities) {
  RekContext ctx;
  ctx.hetenyi = voor;
  for (double X : posities) {
    int idx = 0, status = 0;
    RekChainLocate(k.data(), static_cast<int>(k.size()), idx, X, status);
    if (status != 0 || idx == 0) {
      ADD_FAILURE() << "position " << X << " lies outside the chain";
      continue;
    }
    const RekResultPoint& p = k[static_cast<std::size_t>(std::abs(idx) - 1)];
    for (int n : {2, 1, 4}) {
      double v;
      RekResultPointValue(ctx, p, n, 3, X, v);
    }
  }
  return ctx.hetenyi;
}

bool ZelfdeCache(const RekHetenyiCache& a, const RekHetenyiCache& b) {
  return std::memcmp(&a.xi, &b.xi, sizeof a.xi) == 0 && std::memcmp(a.f + 1, b.f + 1, 4 * sizeof(double)) == 0;
}

}  // namespace

// A bar passed over leaves the cache as the sampling of its last interval leaves it (the interval's start, the
// shear and rotation just after it and just before the end, a bisection point, then the end), whatever state
// the cache held before: with lambda large enough that the end lies beyond the cache's reach of the point just
// before it, and with lambda so small (a lifted stretch) that it does not.  Where the state is not certain (a
// lambda too small to tell the interval's points apart, an interval across a stretch end) it says so; a chain
// without bedded stretches leaves the cache alone.
TEST(RekBeddingCacheNaBemonstering, LeavesTheStateOfTheSampling) {
  std::mt19937 r(11);
  struct Rij {
    double EI, k;
    bool zeker;
  };
  for (const Rij& rij : {Rij{35000, 2000, true}, Rij{500, 80000, true}, Rij{35000, 0.2, true},
                         Rij{1e9, 1e-3, true}, Rij{1e12, 1e-12, false}}) {
    SCOPED_TRACE(rij.k);
    RekLijst k;
    double start = 0;
    for (double l : {0.4, 0.35, 0.25}) {
      k.push_back(BeddedStretch(r, rij.EI, rij.k, start, l, start * 0.5));
      start += l;
    }
    const double L = RekChainLength(k.data(), 3);
    const double xVan = L * 19 / 20, xVoor = L * 20 / 20 - 1e-9;
    for (double wortel : {0.0, 0.5 * (xVan + xVoor), xVoor - 3e-10}) {
      // Earlier evaluations inside the chain (it starts at k[0].begin()), then the last interval's.
      const double b = k[0].begin();
      std::vector<double> posities{b + 0.1 * (L - b), b + 0.5 * (L - b), 0.9 * L, xVan, xVan + 1e-9, xVoor};
      if (wortel > 0) posities.push_back(wortel);
      posities.insert(posities.end(), {xVan + 1e-9, xVoor, L, L, L});
      for (double voorXi : {-1.0, 0.3, 1e9}) {
        RekHetenyiCache voor;
        voor.xi = voorXi;
        std::fill(voor.f, voor.f + 5, 0.25);
        const RekHetenyiCache verwacht = NaEvaluatie(k, voor, posities);
        RekContext ctx;
        ctx.hetenyi = voor;
        EXPECT_EQ(RekBeddingCacheNaBemonstering(ctx, k, xVan, xVoor, L), rij.zeker);
        if (rij.zeker) {
          EXPECT_TRUE(ZelfdeCache(ctx.hetenyi, verwacht));
        }
      }
    }
  }
  // The last interval crosses the end of a stretch.
  RekLijst k{BeddedStretch(r, 35000, 2000, 0, 1.0, 0), BeddedStretch(r, 35000, 2000, 1.0, 0.01, 0)};
  RekContext ctx;
  EXPECT_FALSE(RekBeddingCacheNaBemonstering(ctx, k, 1.01 * 19 / 20, 1.01 - 1e-9, 1.01));
  // No bedded stretch: nothing to do.
  RekLijst polynoom(2);
  polynoom[0].RI = polynoom[1].RI = 3;
  polynoom[0].lengte = polynoom[1].lengte = 1;
  polynoom[1].start = 1;
  ctx.hetenyi.xi = 0.75;
  EXPECT_TRUE(RekBeddingCacheNaBemonstering(ctx, polynoom, 1.9, 2 - 1e-9, 2));
  EXPECT_EQ(ctx.hetenyi.xi, 0.75);
}
