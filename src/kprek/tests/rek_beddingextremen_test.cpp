// Tests of the value bounds of bedded chain stretches and of the Hetényi cache state left for a bar passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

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
      std::vector<double> posities{0.1, 0.5, 0.9 * L, xVan, xVan + 1e-9, xVoor};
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
