// Tests of the case solution details: spring curves, turned supports, iteration limit, checks and load vectors.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "rek_analyse.h"
#include "rek_gevallen.h"
#include "rek_steunpunt.h"

using namespace kprek;

namespace {

constexpr double E = 3e7, NU = 0.2, A = 0.12, I = 0.0016, IT = 0.002, EI = E * I, L = 6.0;

struct Model {
  RekenModel m;
  RekContext ctx;
  Model() {
    m.materialen.push_back({E, NU, E, 1e-5, 25, 0, 0});
    RekDoorsnede d;
    d.A = A;
    d.I = I;
    d.It = IT;
    d.h = 0.4;
    m.doorsneden.push_back(d);
    m.belastingGevallen.resize(1);
  }
  int knoop(double x, double y) {
    m.knopen.push_back({m.aantalKnopen() + 1, x, 0, y, 0, 0});
    return m.aantalKnopen();
  }
  int staaf(int a, int b) {
    RekStaaf s;
    s.nummer = m.aantalStaven() + 1;
    s.beginKnoop = a;
    s.eindKnoop = b;
    s.lengte = std::hypot(m.knopen[b - 1].x - m.knopen[a - 1].x, m.knopen[b - 1].y - m.knopen[a - 1].y);
    m.staven.push_back(s);
    RekStaafDeel d;
    d.staaf = s.nummer;
    d.lengte = s.lengte;
    m.staafDelen.push_back(d);
    return s.nummer;
  }
  void steun(int k, int slot, int soort = STEUN_VAST, double waarde = 0, int geval = 0) {
    RekSteunpunt r;
    RekAddSupportRow(r, k, soort, 2 * slot, waarde, 0, -1, geval);
    m.steunpunten.push_back(r);
  }
  void lijnLast(int s, double q, int code = 10) {
    RekStaafLast l;
    l.staaf = s;
    l.code = code;
    l.waarde1 = l.waarde2 = q;
    m.belastingGevallen[0].staafLasten.push_back(l);
  }
  // Simply supported beam along X of two bars (torsion held at the supports).
  void ligger() {
    const int k1 = knoop(0, 0), k2 = knoop(L / 2, 0), k3 = knoop(L, 0);
    staaf(k1, k2);
    staaf(k2, k3);
    for (int k : {k1, k3}) steun(k, 1), steun(k, 0);
  }
  int los(RekAnalyse& an, int g = 0) {
    int rc = an.analyseer();
    return rc == REK_OK ? an.berekenGeval(g) : rc;
  }
};

}  // namespace

TEST(RekSpringCurveSegment, SegmentsOfACurve) {
  RekContext ctx;
  RekenModel m;
  ASSERT_EQ(RekAddSpring(ctx, m, 100, 1, STEUN_VEER, 2, 2000, 0, -50, 80, 0, 0), 1);
  double k, F0;
  RekSpringCurveSegment(m, 0, 0.0, k, F0);  // linear part
  EXPECT_NEAR(k, 2000, 1e-9);
  EXPECT_NEAR(F0, 0, 1e-12);
  RekSpringCurveSegment(m, 0, -5000.0, k, F0);  // below the first point: first segment
  EXPECT_EQ(k, 1e-10);
  EXPECT_NEAR(F0, -50, 1e-6);
  RekSpringCurveSegment(m, 0, 5000.0, k, F0);  // beyond the last point: last segment
  EXPECT_EQ(k, 1e-10);
  EXPECT_NEAR(F0, 80, 1e-6);
  // Two neighbouring points at one displacement act as a rigid support.
  m.veerKurve[0].u = m.veerKurve[1].u;
  RekSpringCurveSegment(m, 0, -5000.0, k, F0);
  EXPECT_EQ(k, 1e38);
  EXPECT_EQ(F0, 0);
}

TEST(RekKurveGeheugen, GivesTheSegmentOfEveryDisplacementBitForBit) {
  // Asked again and again for two rows of different curves (repeats, the other row in between, -0 after +0,
  // displacements on a curve point, beyond the ends, NaN): always RekSpringCurveSegment's numbers.
  RekContext ctx;
  RekenModel m;
  ASSERT_EQ(RekAddSpring(ctx, m, 100, 1, STEUN_VEER, 2, 2000, 0, -50, 80, 0, 0), 1);
  ASSERT_EQ(RekAddSpring(ctx, m, 100, 2, STEUN_VEER, 2, 5000, 0, -40, 0, 0, 0), 1);
  ASSERT_EQ(m.steunpunten.size(), 2u);
  ASSERT_NE(m.steunpunten[0].kurve, m.steunpunten[1].kurve);
  const double op1 = m.veerKurve[static_cast<std::size_t>(4 * m.steunpunten[1].kurve + 1)].u;
  const struct {
    std::size_t rij;
    double u;
  } vragen[] = {{0, 0.0},  {0, 0.0},  {1, 0.0},   {0, -0.0},    {0, 0.01},  {1, 0.01}, {1, 0.01}, {1, op1},
                {1, op1},  {0, -1e3}, {0, -1e3},  {0, 1e3},     {1, -0.02}, {0, NAN},  {0, NAN},  {1, -0.0},
                {1, 1e-9}, {0, 1e-9}, {0, op1}};
  RekKurveGeheugen g;
  for (const auto& v : vragen) {
    SCOPED_TRACE(v.u);
    double k, F0, kv, Fv;
    g.segment(m, v.rij, v.u, k, F0);
    RekSpringCurveSegment(m, m.steunpunten[v.rij].kurve, v.u, kv, Fv);
    EXPECT_EQ(0, std::memcmp(&k, &kv, sizeof k));
    EXPECT_EQ(0, std::memcmp(&F0, &Fv, sizeof F0));
  }
}

TEST(RekKurveGeheugen, GivesTheSegmentOfOddCurvesBitForBit) {
  // Curves the segments are worked out once for: two points at one displacement (a rigid segment), points not
  // in ascending order, a curve cut short by the end of the table (three and then two points), a curve number
  // beyond the table and a negative one.  Every displacement gives RekSpringCurveSegment's numbers.
  RekContext ctx;
  RekenModel m;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(RekAddSpring(ctx, m, 100, i + 1, STEUN_VEER, 2, 2000 + 1000 * i, 0, -50, 80, 0, 0), 1);
  ASSERT_EQ(m.steunpunten.size(), 3u);
  ASSERT_EQ(m.veerKurve.size(), 12u);
  const int k0 = m.steunpunten[0].kurve, k1 = m.steunpunten[1].kurve;
  m.veerKurve[static_cast<std::size_t>(4 * k0 + 2)].u = m.veerKurve[static_cast<std::size_t>(4 * k0 + 1)].u;
  std::swap(m.veerKurve[static_cast<std::size_t>(4 * k1 + 1)].u, m.veerKurve[static_cast<std::size_t>(4 * k1 + 3)].u);
  std::vector<double> us{-1e6, -0.5, -0.0, 0.0, 1e-12, 0.005, 0.5, 1e6, NAN};
  for (const RekVeerKurvePunt& p : m.veerKurve) {
    us.push_back(p.u);
    us.push_back(std::nextafter(p.u, 1e300));
    us.push_back(std::nextafter(p.u, -1e300));
  }
  auto vergelijk = [&](const char* wat) {
    SCOPED_TRACE(wat);
    RekKurveGeheugen g;
    for (std::size_t rij = 0; rij < m.steunpunten.size(); ++rij)
      for (double u : us) {
        SCOPED_TRACE(testing::Message() << "row " << rij << " u " << u);
        double k, F0, kv, Fv;
        g.segment(m, rij, u, k, F0);
        RekSpringCurveSegment(m, m.steunpunten[rij].kurve, u, kv, Fv);
        EXPECT_EQ(0, std::memcmp(&k, &kv, sizeof k));
        EXPECT_EQ(0, std::memcmp(&F0, &Fv, sizeof F0));
      }
  };
  vergelijk("whole table");
  m.veerKurve.pop_back();
  vergelijk("last curve of three points");
  m.veerKurve.pop_back();
  vergelijk("last curve of two points");
  m.veerKurve.pop_back();
  vergelijk("last curve of one point");
  m.steunpunten[1].kurve = 7;
  m.steunpunten[2].kurve = -1;
  vergelijk("curve numbers outside the table");
}

TEST(RekRotateSupportBlock, TurnsTheRotationsOfANodeAndBack) {
  RekBandMatrix b;
  ASSERT_EQ(RekBandAlloc(b, 6, 6), REK_OK);
  for (int i = 0; i < 6; ++i) b.op(i, i) = i + 1;
  b.op(0, 3) = 0.5;
  b.op(2, 5) = 0.25;
  std::vector<double> rhs{1, 0, 0, 0, 0, 0};
  RekRotateSupportBlock(b, rhs, 0, 90);
  EXPECT_NEAR(b.op(0, 0), 3, 1e-12);  // new slot 0 is the old rotation about Y
  EXPECT_NEAR(b.op(2, 2), 1, 1e-12);
  EXPECT_NEAR(b.op(0, 5), 0.25, 1e-12);
  EXPECT_NEAR(b.op(2, 3), -0.5, 1e-12);
  EXPECT_NEAR(rhs[2], -1, 1e-12);
  RekRotateSupportBlock(b, rhs, 0, -90);
  EXPECT_NEAR(b.op(0, 0), 1, 1e-12);
  EXPECT_NEAR(b.op(0, 3), 0.5, 1e-12);
  EXPECT_NEAR(b.op(0, 2), 0, 1e-12);
  EXPECT_NEAR(rhs[0], 1, 1e-12);
}

TEST(RekSolveCase, TurnedSupportHoldsTheRotationAboutItsDirection) {
  // A cantilever along Y clamped at its root: the bending rotation is about X.  A support turned by
  // 90 degrees whose slot 0 (rotation about its own direction, here Y) is fixed does not hold the
  // bending; one turned by 0 degrees (rotation about X) does.
  for (double hoek : {0.0, 90.0}) {
    Model t;
    const int k1 = t.knoop(0, 0), k2 = t.knoop(0, L);
    t.staaf(k1, k2);
    t.steun(k1, 1);
    t.steun(k1, 2);  // torsion of the bar along Y
    RekSteunpunt r;
    RekAddSupportRow(r, k1, STEUN_VAST, 0, 0, RekAddSupportDirection(t.m, hoek), -1);
    t.m.steunpunten.push_back(r);
    RekKnoopLast p;
    p.knoop = k2;
    p.waarde = -10;
    t.m.belastingGevallen[0].knoopLasten.push_back(p);
    RekAnalyse an(t.ctx, t.m);
    if (hoek == 0.0) {
      ASSERT_EQ(t.los(an), REK_OK);
      EXPECT_NEAR(t.m.knoopResA[k2 - 1].v[2], -10 * L * L * L / (3 * EI), 1e-9);
    } else {
      EXPECT_EQ(t.los(an), REK_INSTABIEL);
    }
  }
}

TEST(RekSolveCase, IterationLimitGivesItsCodeNeverNumbers) {
  Model t;
  t.ligger();
  ASSERT_EQ(RekAddSpring(t.ctx, t.m, 100, 2, STEUN_VEER, 2, 1e6, 0, -5, 5, 0, 0), 1);
  t.lijnLast(1, -10);
  RekAnalyse an(t.ctx, t.m);
  an.tolerantie = -1;  // never satisfied
  EXPECT_EQ(t.los(an), REK_MAX_ITERATIES);
  EXPECT_EQ(an.iteraties(), 50);
  EXPECT_TRUE(t.m.knoopResA.empty());
  ASSERT_FALSE(t.ctx.meldingen.empty());
  EXPECT_EQ(t.ctx.meldingen.back().onderwerp, "Maximum aantal iteraties bereikt.");
}

TEST(RekSolveCase, CurveSupportTakesAtLeastFivePasses) {
  Model t;
  t.ligger();
  ASSERT_EQ(RekAddSpring(t.ctx, t.m, 100, 2, STEUN_VEER, 2, 1e6, 0, -5, 5, 0, 0), 1);
  t.lijnLast(1, -10);
  RekAnalyse an(t.ctx, t.m);
  ASSERT_EQ(t.los(an), REK_OK);
  EXPECT_GE(an.iteraties(), 5);
  EXPECT_NEAR(t.m.knoopResB[1].v[2], 5.0, 1e-6);  // the spring's cap
}

// An iteration or a case whose matrix equals the last one factorised solves with that factorisation again: the
// spring below its cap keeps the matrix, so the passes after the first and the next cases factorise nothing,
// and every case gives the numbers of a fresh analysis bit for bit.
TEST(RekSolveCase, SameMatrixSolvesWithTheKeptFactorisation) {
  Model t;
  t.ligger();
  ASSERT_EQ(RekAddSpring(t.ctx, t.m, 100, 2, STEUN_VEER, 2, 1e6, 0, -500, 500, 0, 0), 1);
  t.lijnLast(1, -10);
  t.m.belastingGevallen.resize(3);
  t.m.belastingGevallen[1] = t.m.belastingGevallen[0];
  t.m.belastingGevallen[1].staafLasten[0].waarde1 = t.m.belastingGevallen[1].staafLasten[0].waarde2 = -3;
  t.m.belastingGevallen[2] = t.m.belastingGevallen[0];
  RekAnalyse an(t.ctx, t.m);
  std::vector<std::vector<RekKnoopResultaat>> samen;
  for (int g : {0, 1, 2}) {
    ASSERT_EQ(t.los(an, g), REK_OK);
    EXPECT_GE(an.iteraties(), 5);
    samen.push_back(t.m.knoopResA);
  }
  EXPECT_EQ(an.factorisaties(), 1);
  EXPECT_GE(an.hergebruikteFactorisaties(), 14);
  for (int g : {0, 1, 2}) {
    RekAnalyse los(t.ctx, t.m);
    ASSERT_EQ(t.los(los, g), REK_OK);
    ASSERT_EQ(t.m.knoopResA.size(), samen[g].size());
    for (std::size_t k = 0; k < samen[g].size(); ++k)
      for (int j = 0; j < 6; ++j) EXPECT_EQ(t.m.knoopResA[k].v[j], samen[g][k].v[j]) << g << " " << k << " " << j;
  }
  EXPECT_EQ(samen[0][1].v[2], samen[2][1].v[2]);
  EXPECT_NE(samen[0][1].v[2], samen[1][1].v[2]);
}

TEST(RekSolveCase, PrescribedDisplacementOnlyInItsOwnCase) {
  Model t;
  t.ligger();
  t.m.belastingGevallen.resize(2);
  t.steun(2, 1, STEUN_VOORGESCHREVEN, -0.01, 2);
  RekAnalyse an(t.ctx, t.m);
  ASSERT_EQ(t.los(an, 0), REK_OK);
  EXPECT_EQ(t.m.knoopResA[1].v[2], 0.0);
  ASSERT_EQ(an.berekenGeval(1), REK_OK);
  EXPECT_NEAR(t.m.knoopResA[1].v[2], -0.01, 1e-15);
  // Pushing the middle down 0.01 takes 48 EI d / L^3; the ends push up with half of it each.
  EXPECT_NEAR(t.m.knoopResB[0].v[2], 48 * EI * 0.01 / (L * L * L) / 2, 1e-6);
}

struct ControleGeval {
  double rotatie;
  bool melding;
};
// Printed by its fields: the padding after the flag holds no value.
void PrintTo(const ControleGeval& g, std::ostream* os) { *os << g.rotatie << (g.melding ? " melding" : ""); }
class RekRotatieControle : public ::testing::TestWithParam<ControleGeval> {};

TEST_P(RekRotatieControle, LimitIsExclusive) {
  Model t;
  const int k1 = t.knoop(0, 0), k2 = t.knoop(L, 0);
  t.staaf(k1, k2);
  t.steun(k1, 1);
  t.steun(k1, 0);
  t.steun(k1, 2, STEUN_VOORGESCHREVEN, GetParam().rotatie);
  t.steun(k2, 1);
  t.steun(k2, 0);
  t.m.verplaatsingsVerhouding = 10;  // only the rotation check
  RekAnalyse an(t.ctx, t.m);
  ASSERT_EQ(t.los(an), REK_OK);
  EXPECT_EQ(t.m.controleVlag, GetParam().melding);
  EXPECT_EQ(t.ctx.meldingen.size(), GetParam().melding ? 1u : 0u);
}
INSTANTIATE_TEST_SUITE_P(Grens, RekRotatieControle,
                         ::testing::Values(ControleGeval{0.1, false}, ControleGeval{0.1000001, true},
                                           ControleGeval{-0.2, true}));

TEST(RekAfterCase, DisplacementCheckUsesTheLargerPlanExtentAndTheSelfTestStaysQuiet) {
  for (bool zelfTest : {false, true}) {
    Model t;
    const int k1 = t.knoop(0, 0), k2 = t.knoop(0, L / 2), k3 = t.knoop(0, L);  // a line along Y
    t.staaf(k1, k2);
    t.staaf(k2, k3);
    for (int k : {k1, k3}) t.steun(k, 1), t.steun(k, 2);
    t.steun(k2, 1, STEUN_VOORGESCHREVEN, -0.7);  // more than L/10 = 0.6
    t.m.rotatieGrens = 10;
    t.ctx.zelfTestAutomatisch = zelfTest;
    RekAnalyse an(t.ctx, t.m);
    ASSERT_EQ(t.los(an), REK_OK);
    EXPECT_TRUE(t.m.controleVlag);
    EXPECT_EQ(t.ctx.meldingen.size(), zelfTest ? 0u : 1u);
  }
}

// The load vector takes a plain bar's stiffness with all connections rigid once (with and without the springs it is
// the same); every bar's stiffness and rotation after a case equal, bit for bit, those RekBarMatrices builds for it
// again: rigid bars, a hinge, a bending spring, a released torsion and a spring of REK_STAR less a bit.
TEST(RekBuildLoadVector, BarMatricesEqualThoseBuiltAgain) {
  struct Aansluiting {
    int slot;
    double waarde;
  };
  const Aansluiting gevallen[] = {{-1, 0}, {4, 0}, {4, 5e3}, {0, 0}, {2, std::nextafter(REK_STAR, 0.0)}};
  for (const Aansluiting& a : gevallen) {
    SCOPED_TRACE(a.slot);
    Model t;
    const int k1 = t.knoop(0, 0), k2 = t.knoop(L / 2, 0), k3 = t.knoop(L / 2, L / 3), k4 = t.knoop(-L / 4, L / 2);
    t.staaf(k1, k2);
    const int s2 = t.staaf(k2, k3);
    t.staaf(k4, k3);
    if (a.slot >= 0) t.m.staven[static_cast<size_t>(s2 - 1)].eindAansluiting[static_cast<size_t>(a.slot)] = a.waarde;
    for (int k : {k1, k4})
      for (int slot : {0, 1, 2}) t.steun(k, slot);
    t.lijnLast(s2, -4);
    t.lijnLast(1, -2);
    RekAnalyse an(t.ctx, t.m);
    ASSERT_EQ(t.los(an), REK_OK);
    for (const RekStaafWerk& w : an.werk()) {
      RekStaafWerk opnieuw = w;
      ASSERT_EQ(RekBarMatrices(t.ctx, t.m, opnieuw), REK_OK);
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
          EXPECT_EQ(std::bit_cast<uint64_t>(w.K[i][j]), std::bit_cast<uint64_t>(opnieuw.K[i][j])) << w.staaf << " " << i << j;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          EXPECT_EQ(std::bit_cast<uint64_t>(w.T[i][j]), std::bit_cast<uint64_t>(opnieuw.T[i][j])) << w.staaf;
    }
  }
}

TEST(RekBuildLoadVector, FactorsInactiveNodesAndSelfWeight) {
  Model t;
  t.ligger();
  RekBelastingGeval& bg = t.m.belastingGevallen[0];
  bg.factor = 0;            // counts as 1
  bg.eigenGewichtZ = -1.0;  // self weight downward
  RekKnoopLast p;
  p.knoop = 2;
  p.waarde = -10;
  p.factor = 0;  // the case factor
  bg.knoopLasten.push_back(p);
  RekAnalyse an(t.ctx, t.m);
  ASSERT_EQ(t.los(an), REK_OK);
  const double g = 25 * A * L;  // density x area x length
  EXPECT_NEAR(t.m.knoopResB[0].v[2], (10 + g) / 2, 1e-9);
  EXPECT_NEAR(t.m.gevalKop.totaal2, -(10 + g), 1e-9);
  EXPECT_TRUE(an.werk()[0].eigenGewicht);
  // An inactive node's load is skipped without error.
  an.inactief.assign(3, 0);
  an.inactief[1] = 1;
  t.m.belastingGevallen[0].eigenGewichtZ = 0;
  ASSERT_EQ(an.berekenGeval(0), REK_OK);
  EXPECT_NEAR(t.m.knoopResB[0].v[2], 0.0, 1e-12);
  // A material without density carries no self weight.
  t.m.materialen[0].dichtheid = 0;
  t.m.belastingGevallen[0].eigenGewichtZ = -1;
  an.inactief.clear();
  ASSERT_EQ(an.berekenGeval(0), REK_OK);
  EXPECT_NEAR(t.m.knoopResB[0].v[2], 5.0, 1e-9);
  EXPECT_FALSE(an.werk()[0].eigenGewicht);
}

TEST(RekBuildLoadVector, SmallCombinationTermsAddNothing) {
  Model t;
  t.ligger();
  t.lijnLast(1, -10);
  t.m.kombinaties.push_back({1, 1, 0, 1, "C"});
  t.m.termen.push_back({1, 1, 5e-5});
  RekAnalyse an(t.ctx, t.m);
  ASSERT_EQ(t.los(an, 1), REK_OK);
  EXPECT_EQ(t.m.knoopResB[0].v[2], 0.0);
  EXPECT_EQ(RekCombTermFactor(t.m, 1, 0, -1, nullptr), 5e-5);
  EXPECT_EQ(RekCombTermFactor(t.m, 2, 0, -1, nullptr), 0.0);
  EXPECT_EQ(RekLastCode(10), "QZL");
  EXPECT_EQ(RekLastCode(23), "PZ ");
  EXPECT_EQ(RekLastCode(2), "");
}

TEST(RekBuildLoadVector, CombinationSelfWeightEqualsThePerBarTermFactors) {
  // Load cases with self weight down, along the bar, below the threshold and none, each with a line load; in
  // combinations of them (terms with and without self weight, a term of factor 0) the load vector and the bars'
  // load terms with the term factor of the combination equal those with a per-bar term function that gives
  // every bar the same factor, bit for bit.
  struct Geval {
    double fx, fz;
  };
  const std::vector<Geval> gevallen{{0, -1.0}, {0.5, 0}, {0, 5e-7}, {0, 0}};
  const std::vector<std::vector<std::pair<int, double>>> kombinaties{
      {{1, 1.35}, {2, 1.5}, {3, 2.0}, {4, 1.1}}, {{4, 1.0}}, {{3, 1.0}, {4, 0.9}}, {{2, 0.0}, {1, 0.8}}, {{3, 1.5}}};
  auto bouw = [&](Model& t) {
    t.ligger();
    t.m.belastingGevallen.resize(gevallen.size());
    for (std::size_t g = 0; g < gevallen.size(); ++g) {
      t.m.belastingGevallen[g].eigenGewichtX = gevallen[g].fx;
      t.m.belastingGevallen[g].eigenGewichtZ = gevallen[g].fz;
      RekStaafLast l;
      l.staaf = 1 + static_cast<int>(g % 2);
      l.code = 10;
      l.waarde1 = l.waarde2 = -3.0 - static_cast<double>(g);
      t.m.belastingGevallen[g].staafLasten.push_back(l);
    }
    for (std::size_t k = 0; k < kombinaties.size(); ++k) {
      const int eerste = static_cast<int>(t.m.termen.size());
      for (const auto& [lg, f] : kombinaties[k]) t.m.termen.push_back({static_cast<int32_t>(k + 1), lg, f});
      t.m.kombinaties.push_back({static_cast<int32_t>(k + 1), 1, eerste, static_cast<int32_t>(kombinaties[k].size()), "C"});
    }
  };
  int metEigenGewicht = 0;
  const int nSets = static_cast<int>(gevallen.size() + kombinaties.size());
  for (int g = 0; g < nSets; ++g) {
    SCOPED_TRACE(g);
    Model a, b;
    bouw(a);
    bouw(b);
    RekAnalyse anA(a.ctx, a.m), anB(b.ctx, b.m);
    ASSERT_EQ(anA.analyseer(), REK_OK);
    ASSERT_EQ(anB.analyseer(), REK_OK);
    anB.factoren.termStaaf = [](int, int, double f) { return f; };
    std::vector<double> rhsA, rhsB;
    const std::vector<char> inactief;
    RekStartCase(a.m, anA.werk(), g);
    RekStartCase(b.m, anB.werk(), g);
    ASSERT_EQ(RekBuildLoadVector(a.ctx, a.m, anA.werk(), 1, g, anA.factoren, rhsA, anA.oplosser().positie(), inactief),
              REK_OK);
    ASSERT_EQ(RekBuildLoadVector(b.ctx, b.m, anB.werk(), 1, g, anB.factoren, rhsB, anB.oplosser().positie(), inactief),
              REK_OK);
    ASSERT_EQ(rhsA.size(), rhsB.size());
    for (std::size_t i = 0; i < rhsA.size(); ++i) EXPECT_EQ(rhsA[i], rhsB[i]) << i;
    EXPECT_EQ(a.m.gevalKop.totaal2, b.m.gevalKop.totaal2);
    for (std::size_t s = 0; s < anA.werk().size(); ++s) {
      const RekStaafWerk& wa = anA.werk()[s];
      const RekStaafWerk& wb = anB.werk()[s];
      for (int j = 0; j < 6; ++j) EXPECT_EQ(wa.last[j], wb.last[j]) << s << " " << j;
      EXPECT_EQ(wa.toegepast.size(), wb.toegepast.size()) << s;
      EXPECT_EQ(wa.lijn.tempUniform, wb.lijn.tempUniform) << s;
      EXPECT_EQ(wa.lijn.tempGradient, wb.lijn.tempGradient) << s;
      metEigenGewicht += wa.toegepast.size() > 1 ? 1 : 0;
    }
  }
  EXPECT_GT(metEigenGewicht, 0);  // some sets carry self weight besides their line load
}

TEST(RekBuildLoadVector, TemperatureGradientOnAClampedBeam) {
  // Clamped at both ends: no deflection, a constant moment E I alpha (T1 - T2) / h.
  Model t;
  const int k1 = t.knoop(0, 0), k2 = t.knoop(L, 0);
  t.staaf(k1, k2);
  for (int k : {k1, k2})
    for (int s = 0; s < 3; ++s) t.steun(k, s);
  t.m.belastingGevallen[0].temperatuurLasten.push_back({1, 3, 20.0, -10.0, 0.2});
  RekAnalyse an(t.ctx, t.m);
  ASSERT_EQ(t.los(an), REK_OK);
  const double M = EI * 1e-5 * 30.0 / 0.4;
  EXPECT_NEAR(std::fabs(t.m.staafRes[0].v[4]), M, 1e-9);
  EXPECT_NEAR(t.m.staafRes[0].v[4], t.m.staafRes[0].v[10], 1e-9);
  EXPECT_NEAR(t.m.knoopResB[0].v[2], 0.0, 1e-9);
}

TEST(RekSolveCase, EccentricEndsGiveTheShorterSpan) {
  // Supports 1 m beyond the real bar ends, joined to them rigidly: a beam of L + 2 whose outer metres are rigid.
  Model t;
  const int k1 = t.knoop(-1, 0), k2 = t.knoop(L + 1, 0);
  const int s = t.staaf(k1, k2);
  t.m.staven[0].lengte = L;
  t.m.eindZones.push_back({s, 1, 0, 0, -1, 0, 0});
  t.m.staven[0].eindZone = 1;
  for (int k : {k1, k2}) t.steun(k, 1), t.steun(k, 0);
  t.lijnLast(s, -10);
  RekAnalyse an(t.ctx, t.m);
  ASSERT_EQ(t.los(an), REK_OK);
  EXPECT_NEAR(t.m.knoopResB[0].v[2], 10 * L / 2, 1e-9);
  // Unit-load method over the flexible part (x from the support): theta = int M m dx / EI with
  // M = 30 x - 5 (x - 1)^2 and m = 1 - x/8 over 1..7, which integrates to 180 kNm2.
  EXPECT_NEAR(std::fabs(t.m.knoopResA[0].v[4]), 180.0 / EI, 1e-12);
  // The node itself does not move; the bar end 1 m inside moves with the rigid link.
  EXPECT_NEAR(t.m.knoopResA[0].v[2], 0.0, 1e-15);
}

TEST(RekSolveCase, ShearDeformationOfATimoshenkoBeam) {
  // Simply supported, uniform load, shear factor 1.2 (shear area A/1.2):
  // w_mid = 5 q L^4 / (384 EI) + q L^2 kappa / (8 G A)
  Model t;
  t.m.doorsneden[0].kappa = 1.2;
  t.ligger();
  t.lijnLast(1, -10);
  t.lijnLast(2, -10);
  RekAnalyse an(t.ctx, t.m);
  ASSERT_EQ(t.los(an), REK_OK);
  const double G = E / (2 * (1 + NU));
  const double want = -(5 * 10 * std::pow(L, 4) / (384 * EI) + 10 * L * L * 1.2 / (8 * G * A));
  EXPECT_NEAR(t.m.knoopResA[1].v[2], want, 1e-9 * std::fabs(want));
}

TEST(RekSolveCase, BarOfTwoSegmentsEqualsTwoBars) {
  // One bar of two segments with different sections against two bars meeting at the segment boundary,
  // under a uniform load and a point force inside the first segment.
  auto bouw = [](Model& t, bool gedeeld) {
    RekDoorsnede d2 = t.m.doorsneden[0];
    d2.I = 2 * I;
    t.m.doorsneden.push_back(d2);
    const double a = 2.5;
    const int k1 = t.knoop(0, 0), k3 = t.knoop(L, 0);
    if (gedeeld) {
      const int k2 = t.knoop(a, 0);
      t.staaf(k1, k2);
      const int s2 = t.staaf(k2, k3);
      t.m.staafDelen[s2 - 1].doorsnede = 2;
      t.lijnLast(1, -10);
      t.lijnLast(2, -10);
      RekStaafLast p;
      p.staaf = 1;
      p.code = 11;
      p.waarde1 = -30;
      p.a = 1.0;
      t.m.belastingGevallen[0].staafLasten.push_back(p);
    } else {
      const int s = t.staaf(k1, k3);
      t.m.staven[s - 1].aantalDelen = 2;
      t.m.staafDelen[0].lengte = a;
      RekStaafDeel tweede = t.m.staafDelen[0];
      tweede.lengte = L - a;
      tweede.doorsnede = 2;
      t.m.staafDelen.push_back(tweede);
      t.lijnLast(1, -10);
      RekStaafLast p;
      p.staaf = 1;
      p.code = 11;
      p.waarde1 = -30;
      p.a = 1.0;
      t.m.belastingGevallen[0].staafLasten.push_back(p);
    }
    for (int k : {k1, k3}) t.steun(k, 1), t.steun(k, 0);
  };
  Model een, twee;
  bouw(een, false);
  bouw(twee, true);
  RekAnalyse a1(een.ctx, een.m), a2(twee.ctx, twee.m);
  ASSERT_EQ(een.los(a1), REK_OK);
  ASSERT_EQ(twee.los(a2), REK_OK);
  for (int k : {0, 1}) {  // node 2 is the far end in both models
    EXPECT_NEAR(een.m.knoopResB[k].v[2], twee.m.knoopResB[k].v[2], 1e-9);
    EXPECT_NEAR(een.m.knoopResA[k].v[4], twee.m.knoopResA[k].v[4], 1e-12);
  }
  EXPECT_NEAR(een.m.staafRes[0].v[4], twee.m.staafRes[0].v[4], 1e-9);
}

TEST(RekAnalyse, AbortStopsTheCaseWithoutResults) {
  Model t;
  t.ligger();
  t.lijnLast(1, -10);
  t.ctx.isAfgebroken = [] { return true; };
  RekAnalyse an(t.ctx, t.m);
  EXPECT_EQ(t.los(an), REK_AFGEBROKEN);
  EXPECT_TRUE(t.m.knoopResA.empty());
}

TEST(RekAnalyse, TwoModelsSolvedSideBySideKeepTheirOwnState) {
  // Bedded bars use the Hetényi cache and the segment chain of their context: interleaving two analyses
  // gives the results of each on its own.
  auto bouw = [](Model& t, double kb, double q) {
    const int k1 = t.knoop(0, 0), k2 = t.knoop(L, 0);
    const int s = t.staaf(k1, k2);
    t.m.staafDelen[s - 1].bedding = kb;
    t.m.staafDelen[s - 1].beddingRichting = 3;
    t.steun(k1, 0);
    t.lijnLast(s, q);
    RekKnoopLast p;
    p.knoop = k2;
    p.waarde = -20;
    t.m.belastingGevallen[0].knoopLasten.push_back(p);
  };
  Model a, b, a2;
  bouw(a, 1e4, -5);
  bouw(b, 3e4, -8);
  bouw(a2, 1e4, -5);
  RekAnalyse an(a.ctx, a.m), bn(b.ctx, b.m), an2(a2.ctx, a2.m);
  ASSERT_EQ(an.analyseer(), REK_OK);
  ASSERT_EQ(bn.analyseer(), REK_OK);
  ASSERT_EQ(an.berekenGeval(0), REK_OK);
  ASSERT_EQ(bn.berekenGeval(0), REK_OK);
  ASSERT_EQ(an.berekenGeval(0), REK_OK);
  ASSERT_EQ(a2.los(an2), REK_OK);
  for (int k = 0; k < 2; ++k) EXPECT_EQ(a.m.knoopResA[k].v[2], a2.m.knoopResA[k].v[2]);
  EXPECT_NE(a.m.knoopResA[1].v[2], b.m.knoopResA[1].v[2]);
}

TEST(RekControleerModel, BrokenReferencesAreRefusedWithAMessage) {
  struct Fout {
    const char* wat;
    std::function<void(RekenModel&)> breek;
  };
  const Fout fouten[] = {
      {"knoop", [](RekenModel& m) { m.staven[0].eindKnoop = 9; }},
      {"lengte", [](RekenModel& m) { m.staven[0].lengte = 0; }},
      {"doorsnede", [](RekenModel& m) { m.staafDelen[0].doorsnede = 4; }},
      {"steunpunt", [](RekenModel& m) { m.steunpunten[0].knoop = 0; }},
      {"veerkurve", [](RekenModel& m) { m.steunpunten[0].soort = STEUN_VEERKURVE; }},
      {"staaflast", [](RekenModel& m) {
         RekStaafLast l;
         l.staaf = 7;
         m.belastingGevallen[0].staafLasten.push_back(l);
       }},
      {"termen", [](RekenModel& m) { m.kombinaties.push_back({1, 1, 0, 3, "C"}); }},
  };
  for (const Fout& f : fouten) {
    Model t;
    t.ligger();
    f.breek(t.m);
    RekAnalyse an(t.ctx, t.m);
    EXPECT_EQ(t.los(an), REK_GEWEIGERD) << f.wat;
    EXPECT_EQ(t.ctx.meldingen.size(), 1u) << f.wat;
  }
  Model t;
  t.ligger();
  RekAnalyse an(t.ctx, t.m);
  EXPECT_EQ(t.los(an, 5), REK_GEWEIGERD);  // no such case
}
