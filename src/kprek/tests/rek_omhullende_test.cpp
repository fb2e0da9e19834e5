// Envelopes of result chains: exact merges, splits at crossings, joins, full chains, and envelopes of solved
// cases against the pointwise minimum and maximum.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "rek_omhullende.h"
#include "rek_test_bouwer.h"

using namespace kprek;
using kprektest::Bouwer;

namespace {

// Family 3 point on [a, b] of bar 1 whose moment is m0 + m1 x (shear m1) and whose other levels follow.
RekResultPoint moment(double a, double b, double m0, double m1, int bg = 1) {
  RekResultPoint p;
  p.bg = p.id2 = p.id3 = bg;
  p.RI = 3;
  p.staaf = 1;
  p.start = a;
  p.lengte = b - a;
  p.c[2] = m1;
  p.c[3] = m0;
  p.c[6] = 1e4;
  return p;
}

double mom(RekContext& ctx, const RekLijst& k, double x) {
  int idx = 0, st = 0;
  RekChainLocate(k.data(), static_cast<int>(k.size()), idx, x, st);
  double v = 0;
  RekResultPointValue(ctx, k[std::abs(idx) - 1], 2, 3, x, v);
  return v;
}

}  // namespace

TEST(RekEnvelopeMerge, TwoCasesCrossingOnceJoinAtTheCrossing) {
  RekContext ctx;
  RekLijst mn, mx;
  const RekResultPoint a = moment(0, 6, 0, 10, 1), b = moment(0, 6, 60, -10, 2);
  ASSERT_EQ(RekEnvelopeMerge(ctx, mn, mx, REK_MAX_PUNTEN, &a, 1, 3, 2, true, false), 0);
  ASSERT_EQ(RekEnvelopeMerge(ctx, mn, mx, REK_MAX_PUNTEN, &b, 1, 3, 2, false, false), 0);
  ASSERT_EQ(mx.size(), 2u);
  EXPECT_NEAR(mx[0].eind(), 3.0, 1e-12);
  EXPECT_EQ(mx[0].bg, 2);
  EXPECT_EQ(mx[1].bg, 1);
  EXPECT_EQ(mx[1].punt, 2);
  ASSERT_EQ(mn.size(), 2u);
  EXPECT_EQ(mn[0].bg, 1);
  EXPECT_EQ(mn[1].bg, 2);
  for (double x : {0.0, 1.0, 2.999, 3.0, 4.5, 6.0}) {
    EXPECT_NEAR(mom(ctx, mx, x), std::max(10 * x, 60 - 10 * x), 1e-9);
    EXPECT_NEAR(mom(ctx, mn, x), std::min(10 * x, 60 - 10 * x), 1e-9);
  }
}

TEST(RekEnvelopeMerge, ACaseEverywhereLowerReplacesTheMinimumAndIsJoinedBack) {
  RekContext ctx;
  RekLijst mn, mx;
  const RekResultPoint a[2] = {moment(0, 3, 0, 10), moment(3, 6, 60, -10)};
  const RekResultPoint c = moment(0, 6, -100, 1, 5);
  ASSERT_EQ(RekEnvelopeMerge(ctx, mn, mx, REK_MAX_PUNTEN, a, 2, 3, 2, true, false), 0);
  ASSERT_EQ(RekEnvelopeMerge(ctx, mn, mx, REK_MAX_PUNTEN, &c, 1, 3, 2, false, false, 77), 0);
  ASSERT_EQ(mn.size(), 1u);  // both pieces taken over from one source point: one point again
  EXPECT_EQ(mn[0].bg, 77);
  EXPECT_NEAR(mn[0].lengte, 6.0, 1e-12);
  EXPECT_EQ(mx.size(), 2u);  // the maximum is untouched
  EXPECT_EQ(mx[0].bg, 1);
}

TEST(RekEnvelopeMerge, ACrossingCloserThanAMillimetreToAnEndCausesNoSplit) {
  RekContext ctx;
  RekLijst mn, mx;
  const RekResultPoint a = moment(0, 6, 0, 10), b = moment(0, 6, 10 * 5.9995 + 0.0, 0);  // crosses at 5.9995
  ASSERT_EQ(RekEnvelopeMerge(ctx, mn, mx, REK_MAX_PUNTEN, &a, 1, 3, 2, true, false), 0);
  ASSERT_EQ(RekEnvelopeMerge(ctx, mn, mx, REK_MAX_PUNTEN, &b, 1, 3, 2, false, false), 0);
  EXPECT_EQ(mx.size(), 1u);
  EXPECT_EQ(mn.size(), 1u);
  EXPECT_EQ(mx[0].bg, 1);  // b wins [0, 5.9995] only for the minimum... and nowhere for the maximum
}

TEST(RekEnvelopeMerge, AFullChainStopsWithError10) {
  RekContext ctx;
  RekLijst mn, mx;
  const RekResultPoint a = moment(0, 6, 0, 10), b = moment(0, 6, 30, 0);  // b wins [0, 3] of the maximum
  ASSERT_EQ(RekEnvelopeMerge(ctx, mn, mx, 1, &a, 1, 3, 2, true, false), 0);
  EXPECT_EQ(RekEnvelopeMerge(ctx, mn, mx, 1, &b, 1, 3, 2, false, false), 10);
  EXPECT_EQ(mn.size(), 1u);  // consistent but incomplete
}

// A source point whose difference to the envelope is c (x - r1)(x - r2)... on the level of that degree (shear 2,
// moment 3, rotation 4, deflection 5) takes the stretches where it lies beyond the envelope, split at the roots
// where the difference changes sign (a double root touches and splits nothing), on either side of the chain.
TEST(RekEnvelopeMergePoint, ASourceTakesTheStretchesBetweenTheSignChangesOfEachDegree) {
  struct Geval {
    int niveau;
    double c;                    // leading coefficient of the difference
    std::vector<double> wortels;  // roots of the difference (degree niveau + 1 at most)
    std::vector<double> grenzen;  // the sign changes
  };
  const Geval gevallen[] = {
      {1, 1.0, {1.5, 4.0}, {1.5, 4.0}},
      {1, -2.0, {2.0, 2.0}, {}},
      {2, 1.0, {1.0, 2.5, 4.75}, {1.0, 2.5, 4.75}},
      {2, -0.5, {2.0, 2.0, 4.5}, {4.5}},
      {3, 1.0, {0.8, 2.2, 3.9, 5.3}, {0.8, 2.2, 3.9, 5.3}},
      {4, 1.0, {0.5, 1.7, 3.1, 4.4, 5.6}, {0.5, 1.7, 3.1, 4.4, 5.6}},
      {4, -3.0, {0.9, 2.6, 2.6, 3.3, 5.1}, {0.9, 3.3, 5.1}},
      // Differences of a lower degree than the level's polynomials (the higher coefficients equal).
      {2, 0.7, {3.3}, {3.3}},
      {3, 1.0, {1.2, 4.4}, {1.2, 4.4}},
      {4, 2.0, {2.5}, {2.5}},
      {4, -1.5, {}, {}},
      {4, -0.25, {1.5, 1.5, 4.2}, {4.2}},
      // Near an end: a part shorter than 0.001 m there goes with its neighbour (no split), a longer one is the
      // source's; a difference that is 0 at an end (a deflection at a support) splits nothing.
      {1, 1.0, {5.9996, 7.0}, {}},
      {2, -1.0, {5.9992, -1.0, 8.0}, {}},
      {2, 1.0, {5.9985, -1.0, 8.0}, {5.9985}},
      {3, 2.0, {0.0004, -0.5, 6.5, 9.0}, {}},
      {3, 2.0, {0.0008, -0.5, 6.5, 9.0}, {}},
      {3, -2.0, {0.0012, -0.5, 6.5, 9.0}, {0.0012}},
      {4, 1.0, {6.0, -1.0, -2.0, 7.0, 8.0}, {}},
      {4, -1.0, {0.0, 5.9997, -2.0, 7.0, 8.0}, {}},
      {4, 1.0, {0.0, 5.9988, -2.0, 7.0, 8.0}, {5.9988}},
  };
  const double EI = 1e4;
  for (const Geval& g : gevallen) {
    // Monomials of the difference, then the point's coefficients of that level (c[n + 1 - k] = p_k k!, divided
    // by EI from the rotation on).
    std::vector<double> p{g.c};
    for (double r : g.wortels) {
      std::vector<double> q(p.size() + 1, 0.0);
      for (size_t k = 0; k < p.size(); ++k) {
        q[k + 1] += p[k];
        q[k] -= r * p[k];
      }
      p = q;
    }
    RekResultPoint S = moment(0, 6, 0, 0, 9), E = moment(0, 6, 0, 0, 1);
    S.c[6] = E.c[6] = EI;
    double fact = 1;
    for (int k = 0; k <= g.niveau + 1; ++k) {
      if (k > 0) fact *= k;
      const double schaal = fact * (g.niveau >= 3 ? EI : 1.0);
      if (k < static_cast<int>(p.size()))
        S.c[g.niveau + 1 - k] = p[static_cast<size_t>(k)] * schaal;
      else  // powers the difference does not have: the same (not 0) in both points
        S.c[g.niveau + 1 - k] = E.c[g.niveau + 1 - k] = (0.37 - 0.11 * k) * schaal;
    }
    const auto verschil = [&](double x) {
      double v = 0;
      for (size_t k = p.size(); k-- > 0;) v = v * x + p[k];
      return v;
    };
    for (int kant = 0; kant < 2; ++kant) {
      SCOPED_TRACE(testing::Message() << "level " << g.niveau << ", c " << g.c << ", side " << kant);
      RekContext ctx;
      RekLijst env{E};
      ASSERT_EQ(RekEnvelopeMergePoint(ctx, S, env, REK_MAX_PUNTEN, 3, g.niveau, kant, 9), 0);
      ASSERT_EQ(env.size(), g.grenzen.size() + 1);
      for (size_t i = 0; i < env.size(); ++i) {
        const double van = i == 0 ? 0.0 : g.grenzen[i - 1], tot = i < g.grenzen.size() ? g.grenzen[i] : 6.0;
        EXPECT_NEAR(env[i].begin(), van, 1e-9);
        EXPECT_NEAR(env[i].eind(), tot, 1e-9);
        // The source beyond the envelope (above it for the maximum, below for the minimum) in the middle.
        const bool bron = (kant == 1) == (verschil((van + tot) / 2) > 0);
        EXPECT_EQ(env[i].bg, bron ? 9 : 1);
      }
    }
  }
}

// The exact merge's test of a source that cannot win: never true for a polynomial that rises above the limit
// anywhere on the stretch (random polynomials of every degree, the limit just below their largest value on a fine
// grid), and true for differences that meet the limit at an end or stay clearly below it.
TEST(RekPolynomialStaysAtMost, NeverPassesAPolynomialAboveTheLimitAndPassesOnesMeetingItAtAnEnd) {
  std::mt19937_64 rng(20261218);
  std::uniform_real_distribution<double> coef(-1.0, 1.0), begin(-3.0, 3.0), lengte(0.002, 6.0);
  int aantalWaar = 0;
  for (int n = 1; n <= 5; ++n) {
    for (int t = 0; t < 4000; ++t) {
      double D[6] = {0, 0, 0, 0, 0, 0};
      for (int j = 0; j <= n; ++j) D[j] = coef(rng);
      const double xl = begin(rng), xh = xl + lengte(rng);
      double hoogste = -1e300;
      for (int i = 0; i <= 2000; ++i) {
        const double x = xl + (xh - xl) * i / 2000;
        double v = 0;
        for (int j = n; j >= 0; --j) v = v * x + D[j];
        hoogste = std::max(hoogste, v);
      }
      SCOPED_TRACE(testing::Message() << "degree " << n << ", polynomial " << t);
      EXPECT_FALSE(RekPolynomialStaysAtMost(D, n, xl, xh, hoogste - 1e-9));
      // Lowered by its span on the stretch and a little more, it stays below 0 (this the test need not see).
      aantalWaar += RekPolynomialStaysAtMost(D, n, xl, xh, hoogste + 1e-3) ? 1 : 0;
    }
  }
  EXPECT_GT(aantalWaar, 5 * 4000 / 2);  // most of them lie well within their hull
  struct Geval {
    int n;
    double D[6];
    double xl, xh;
  };
  const Geval onder[] = {
      {1, {0, -2}, 0, 3},                    // 0 at the start, falling
      {2, {0, -1, -1}, 0, 2},                // -x (1 + x)
      {3, {-54, 27, 0, -1}, 0, 2.999},       // -(x - 3)^2 (x + 6), 0 just past the end
      {4, {0, 0, -36, 12, -1}, 0, 6},        // -x^2 (6 - x)^2: a deflection between two supports
      {5, {0, -1, 0.5, -0.1, 0.01, -0.001}, 0.0005, 5.9995},
  };
  for (const Geval& g : onder) {
    SCOPED_TRACE(testing::Message() << "degree " << g.n);
    const auto waarde = [&](const double* D, double x) {
      double v = 0;
      for (int j = g.n; j >= 0; --j) v = v * x + D[j];
      return v;
    };
    // The limit as the merge sets it: 1e-10 of the size of the values.
    double grootte = 0;
    for (int i = 0; i <= 100; ++i) grootte = std::max(grootte, std::fabs(waarde(g.D, g.xl + (g.xh - g.xl) * i / 100)));
    EXPECT_TRUE(RekPolynomialStaysAtMost(g.D, g.n, g.xl, g.xh, 1e-10 * grootte));
    // Raised to a hundred times the limit at the start: not.
    double D[6];
    std::copy(g.D, g.D + 6, D);
    D[0] += 1e-8 * grootte - waarde(g.D, g.xl);
    EXPECT_FALSE(RekPolynomialStaysAtMost(D, g.n, g.xl, g.xh, 1e-10 * grootte));
  }
  const double nan[6] = {std::nan(""), -1, 0, 0, 0, 0};
  EXPECT_FALSE(RekPolynomialStaysAtMost(nan, 1, 0, 1, 1.0));
  const double vlak[6] = {-1, 0, 0, 0, 0, 0};
  EXPECT_FALSE(RekPolynomialStaysAtMost(vlak, 0, 0, 1, 1.0));  // degree 0 is not its case
}

// The test of the pieces behind an envelope cell, four pieces at a time in every vector form, on random pieces of
// every degree over parts of a stretch about its anchor: never true where some piece's difference to the source
// rises above the bound on the part the exact merge looks at (rand inside both ends; a fine grid), and true
// wherever RekPolynomialStaysAtMost shows each piece's difference below it there (the same sums).
TEST(RekEnvelopePieces, NeverPassAPieceTheSourceExceedsAndPassWhatTheBernsteinHullShows) {
  std::mt19937_64 rng(1812);
  std::uniform_real_distribution<double> u(0.0, 1.0), coef(-1.0, 1.0);
  const int vormen[] = {0, 256, 512};
  int getoetst = 0, waar = 0;
  for (int g = 2; g <= 5; ++g) {
    for (int proef = 0; proef < 3000; ++proef) {
      const int n = 1 + static_cast<int>(u(rng) * 9);
      const double R = 0.01 + 3 * u(rng), rand = 0.0005 - 1e-9;
      // The source and the pieces near it: a piece is the source less a small random polynomial, so that the
      // differences are of the size of the bound and cross it now and then.
      double t[6] = {0, 0, 0, 0, 0, 0}, e[9][6] = {}, yl[9], yh[9];
      for (int m = 0; m <= g; ++m) t[m] = coef(rng) / std::pow(R, m);
      const int kant = u(rng) < 0.5 ? 0 : 1;
      const double teken = kant == 1 ? 1.0 : -1.0;
      // Cuts of [-R, R], the parts at least 1.2 mm long.
      std::vector<double> snede{-R};
      for (int i = 1; i < n; ++i) snede.push_back(-R + 2 * R * i / n);
      snede.push_back(R);
      double hoogste = -1e300;  // the largest difference on the inner parts
      for (int i = 0; i < n; ++i) {
        yl[i] = snede[static_cast<size_t>(i)];
        yh[i] = std::max(snede[static_cast<size_t>(i) + 1], yl[i] + 0.0012);
        for (int m = 0; m <= g; ++m) e[i][m] = t[m] - teken * 1e-3 * coef(rng) / std::pow(R, m);
        e[i][0] += teken * 1e-3 * u(rng);
        for (int k = 0; k <= 400; ++k) {
          const double y = yl[i] + rand + (yh[i] - yl[i] - 2 * rand) * k / 400;
          double v = 0;
          for (int m = g; m >= 0; --m) v = v * y + teken * (t[m] - e[i][m]);
          hoogste = std::max(hoogste, v);
        }
      }
      SCOPED_TRACE(testing::Message() << "degree " << g << ", pieces " << n << ", case " << proef);
      // Per piece the Bernstein hull of its difference on its inner part.
      const auto hull = [&](double toets) {
        for (int i = 0; i < n; ++i) {
          double D[6] = {0, 0, 0, 0, 0, 0};
          for (int m = 0; m <= g; ++m) D[m] = teken * (t[m] - e[i][m]);
          if (!RekPolynomialStaysAtMost(D, g, yl[i] + rand, yh[i] - rand, toets)) return false;
        }
        return true;
      };
      for (const int bits : vormen) {
        // Just below the largest difference: some piece is exceeded.
        EXPECT_FALSE(RekEnvelopePiecesCannotWin(bits, g, e, yl, yh, n, t, kant, hoogste - 1e-12, rand)) << bits;
        for (const double boven : {1e-5, 1e-4, 1e-3}) {
          const double toets = hoogste + boven;
          if (hull(toets)) {
            EXPECT_TRUE(RekEnvelopePiecesCannotWin(bits, g, e, yl, yh, n, t, kant, toets, rand)) << bits;
            ++waar;
          }
          ++getoetst;
        }
      }
    }
  }
  EXPECT_GT(waar, getoetst / 4);  // the hull shows many of them below
}

TEST(RekSplitResultPoint, SplitsAndKeepsTheBeddedCoordinateGoing) {
  RekLijst k{moment(0, 6, 0, 10)};
  k[0].c[7] = -100;  // a bedded point
  k[0].verschuiving = 0.5;
  EXPECT_EQ(RekSplitResultPoint(k, 2.0, 10), 1);
  ASSERT_EQ(k.size(), 2u);
  EXPECT_DOUBLE_EQ(k[0].lengte, 2.0);
  EXPECT_DOUBLE_EQ(k[1].start, 2.0);
  EXPECT_DOUBLE_EQ(k[1].lengte, 4.0);
  EXPECT_DOUBLE_EQ(k[1].verschuiving, 2.5);
  EXPECT_EQ(RekSplitResultPoint(k, 2.0005, 10), 0);  // within 0.001 m of a point end
  EXPECT_EQ(RekSplitResultPoint(k, 3.0, 2), 0);       // no room
}

TEST(RekEnvelope, SolvedRandomCasesGiveThePointwiseMinimumAndMaximum) {
  // A small grillage (two beams each way) with six random load cases; the envelope of kind 1 against the
  // values of every case at 1000 positions per bar.
  Bouwer b;
  const double h = 4.0;
  int k[3][3];
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) k[j][i] = b.knoop(i * h, j * h);
  std::vector<int> staven;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 2; ++i) staven.push_back(b.staaf(k[j][i], k[j][i + 1]));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) staven.push_back(b.staaf(k[j][i], k[j + 1][i]));
  for (int j : {0, 2})
    for (int i : {0, 2}) {
      b.vast(k[j][i], 1);
      b.vast(k[j][i], 0);
      b.vast(k[j][i], 2);
    }
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-1, 1);
  const int gevallen = 6;
  for (int g = 0; g < gevallen; ++g)
    for (int s : staven) {
      b.last(s, 10, 20 * u(rng), 0, 0, 0, g);
      b.last(s, 11, 30 * u(rng), 0, h * (0.5 + 0.45 * u(rng)), 0, g);
      b.last(s, 1, 5 * u(rng), 0, 0, 0, g);
    }
  RekAnalyse an(b.ctx, b.m);
  std::vector<RekLijstArray> A, B;
  for (int g = 0; g < gevallen; ++g) {
    ASSERT_TRUE(b.los(an, g));
    A.push_back(*b.m.lijsten.huidigA);
    B.push_back(*b.m.lijsten.huidigB);
    ASSERT_EQ(RekUpdateEnvelope(b.ctx, b.m, true, g + 1, 1, false), 0);
    RekClearNewCaseMarks(b.m, 1);
  }
  const RekResultBlok& blok = b.m.lijsten.blok[1];
  int gecontroleerd = 0;
  for (int s = 0; s < b.m.aantalStaven(); ++s)
    for (int pass = 0; pass < 2; ++pass) {
      const int fam = pass == 0 ? 3 : 4, rijen = pass == 0 ? 4 : 2, basis = pass == 0 ? 0 : 8;
      for (int q = 1; q <= rijen; ++q) {
        const RekLijst& mn = *(*blok.slot[basis + 2 * q - 2])[s];
        const RekLijst& mx = *(*blok.slot[basis + 2 * q - 1])[s];
        for (int j = 0; j < 1000; ++j) {
          const double x = h * (j + 0.5) / 1000;
          double lo = 1e300, hi = -1e300, schaal = 0;
          for (int g = 0; g < gevallen; ++g) {
            const RekLijst& kg = *(pass == 0 ? A : B)[g][s];
            int idx = 0, st = 0;
            RekChainLocate(kg.data(), static_cast<int>(kg.size()), idx, x, st);
            double v = 0;
            RekResultPointValue(b.ctx, kg[std::abs(idx) - 1], q, fam, x, v);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            schaal = std::max(schaal, std::fabs(v));
          }
          // The envelope's value; within a millimetre of a joint the side nearer the expected value.
          auto env = [&](const RekLijst& e, double verwacht) {
            int idx = 0, st = 0;
            RekChainLocate(e.data(), static_cast<int>(e.size()), idx, x, st);
            double v = 0, w = 0;
            RekResultPointValue(b.ctx, e[std::abs(idx) - 1], q, fam, x, v);
            if (idx < 0) {
              RekResultPointValue(b.ctx, e[-idx], q, fam, x, w);
              if (std::fabs(w - verwacht) < std::fabs(v - verwacht)) v = w;
            }
            return v;
          };
          const double tol = 1e-9 * schaal + 1e-15;
          EXPECT_NEAR(env(mn, lo), lo, tol) << "bar " << s + 1 << " family " << fam << " level " << q << " x " << x;
          EXPECT_NEAR(env(mx, hi), hi, tol) << "bar " << s + 1 << " family " << fam << " level " << q << " x " << x;
          ++gecontroleerd;
        }
        for (const RekResultPoint& p : mx) EXPECT_LE(p.bg, gevallen);  // marks cleared
      }
    }
  EXPECT_EQ(gecontroleerd, 12 * 6 * 1000);
}
