// Result chains of solved cases against closed forms along the bars, the load codes and the calculation
// library's own vectors.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>

#include "rek_test_bouwer.h"

using namespace kprek;
using kprektest::Bouwer;

namespace {

constexpr double L = 6.0, q = 10.0, P = 40.0;

// Chain levels: 1 shear Q = dM/dx, 2 moment (sagging positive), 3 rotation dw/dx, 4 deflection (upward).
struct Verloop {
  int staaf;
  double x0, x1;                          // positions on the bar checked (11 points)
  std::function<double(double)> f[5];     // exact value per level 1..4 at bar position x (empty: not checked)
  int familie = 3;
};

struct Geval {
  const char* naam;
  const char* bron;
  std::function<std::vector<Verloop>(Bouwer&)> bouw;
  double kappa = 0;
};
std::ostream& operator<<(std::ostream& o, const Geval& g) { return o << g.naam; }

std::vector<Verloop> enkelvoudig(Bouwer& b) {
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L / 2, 0), k3 = b.knoop(L, 0);
  const int s1 = b.staaf(k1, k2), s2 = b.staaf(k2, k3);
  for (int k : {k1, k3}) b.vast(k, 1), b.vast(k, 0);
  b.last(s1, 10, -q);
  b.last(s2, 10, -q);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_TRUE(b.los(an));
  const double EI = b.EI();
  Verloop v{s1, 0, L / 2, {}};
  v.f[1] = [](double x) { return q * L / 2 - q * x; };
  v.f[2] = [](double x) { return q * x * (L - x) / 2; };
  v.f[3] = [EI](double x) { return -q * (L * L * L - 6 * L * x * x + 4 * x * x * x) / (24 * EI); };
  v.f[4] = [EI](double x) { return -q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI); };
  Verloop w = v;
  w.staaf = s2;  // second bar: x measured from its own start
  for (int n = 1; n <= 4; ++n) {
    auto f = v.f[n];
    w.f[n] = [f](double x) { return f(x + L / 2); };
  }
  return {v, w};
}

std::vector<Verloop> timoshenko(Bouwer& b) {
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0);
  const int s = b.staaf(k1, k2);
  for (int k : {k1, k2}) b.vast(k, 1), b.vast(k, 0);
  b.last(s, 10, -q);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_TRUE(b.los(an));
  const double EI = b.EI(), GAs = Bouwer::E / (2 * (1 + Bouwer::NU)) * Bouwer::A / 1.2;
  Verloop v{s, 0, L, {}};
  v.f[2] = [](double x) { return q * x * (L - x) / 2; };
  // w = w_bending - M / (G A/kappa)
  v.f[4] = [EI, GAs](double x) {
    return -q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI) - q * x * (L - x) / (2 * GAs);
  };
  return {v};
}

std::vector<Verloop> ingeklemd(Bouwer& b) {
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0);
  const int s = b.staaf(k1, k2);
  for (int k : {k1, k2})
    for (int sl = 0; sl < 3; ++sl) b.vast(k, sl);
  b.last(s, 10, -q);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_TRUE(b.los(an));
  const double EI = b.EI();
  Verloop v{s, 0, L, {}};
  v.f[1] = [](double x) { return q * L / 2 - q * x; };
  v.f[2] = [](double x) { return q * (6 * L * x - 6 * x * x - L * L) / 12; };
  v.f[4] = [EI](double x) { return -q * x * x * (L - x) * (L - x) / (24 * EI); };
  return {v};
}

std::vector<Verloop> tweeVelden(Bouwer& b) {
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0), k3 = b.knoop(2 * L, 0);
  const int s1 = b.staaf(k1, k2), s2 = b.staaf(k2, k3);
  for (int k : {k1, k2, k3}) b.vast(k, 1);
  b.vast(k1, 0);
  b.last(s1, 10, -q);
  b.last(s2, 10, -q);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_TRUE(b.los(an));
  const double EI = b.EI();
  // 9 q L^2 / 128 at 3L/8 (three-moment equation); each span a propped cantilever.
  EXPECT_NEAR(b.waarde(s1, 3 * L / 8, 2), 9 * q * L * L / 128, 1e-9 * q * L * L);
  Verloop v{s1, 0, L, {}};
  v.f[1] = [](double x) { return 3 * q * L / 8 - q * x; };
  v.f[2] = [](double x) { return 3 * q * L * x / 8 - q * x * x / 2; };
  v.f[4] = [EI](double x) { return -q * x * (L * L * L - 3 * L * x * x + 2 * x * x * x) / (48 * EI); };
  return {v};
}

std::vector<Verloop> kruisend(Bouwer& b) {
  const int m = b.knoop(L / 2, 0);
  const int a1 = b.knoop(0, 0), a2 = b.knoop(L, 0), c1 = b.knoop(L / 2, -L / 2), c2 = b.knoop(L / 2, L / 2);
  const int s1 = b.staaf(a1, m);
  b.staaf(m, a2);
  const int s3 = b.staaf(c1, m);
  b.staaf(m, c2);
  for (int k : {a1, a2, c1, c2}) b.vast(k, 1);
  for (int k : {a1, a2}) b.vast(k, 0);
  for (int k : {c1, c2}) b.vast(k, 2);
  b.knoopLast(m, 1, -P);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_TRUE(b.los(an));
  const double EI = b.EI();
  Verloop v{s1, 0, L / 2, {}};
  v.f[1] = [](double) { return P / 4; };
  v.f[2] = [](double x) { return P / 4 * x; };
  v.f[4] = [EI](double x) { return -(P / 2) * x * (3 * L * L - 4 * x * x) / (48 * EI); };
  Verloop w = v;
  w.staaf = s3;
  return {v, w};
}

std::vector<Verloop> wringing(Bouwer& b) {
  const double T = 12.0;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L / 2, 0), k3 = b.knoop(L, 0);
  const int s1 = b.staaf(k1, k2), s2 = b.staaf(k2, k3);
  for (int k : {k1, k3}) b.vast(k, 1), b.vast(k, 0);
  b.knoopLast(k2, 0, T);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_TRUE(b.los(an));
  const double GIt = b.GIt();
  Verloop v{s1, 0, L / 2, {}, 4};
  v.f[1] = [T](double) { return T / 2; };
  v.f[2] = [T, GIt](double x) { return T / 2 * x / GIt; };
  Verloop w{s2, 0, L / 2, {}, 4};
  w.f[1] = [T](double) { return -T / 2; };
  w.f[2] = [T, GIt](double x) { return T / 2 * (L / 2 - x) / GIt; };
  return {v, w};
}

std::vector<Verloop> verdeeldeWringing(Bouwer& b) {
  // A distributed torque m on a bar held against torsion at both ends: T = m (L/2 - x).
  const double mt = 3.0;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0);
  const int s = b.staaf(k1, k2);
  for (int k : {k1, k2}) b.vast(k, 1), b.vast(k, 0);
  b.last(s, 1, mt);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_TRUE(b.los(an));
  const double GIt = b.GIt();
  Verloop v{s, 0, L, {}, 4};
  v.f[1] = [mt](double x) { return mt * (L / 2 - x); };
  v.f[2] = [mt, GIt](double x) { return mt * x * (L - x) / (2 * GIt); };
  return {v};
}

std::vector<Verloop> opVeren(Bouwer& b) {
  const double c = 5e3;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0);
  const int s = b.staaf(k1, k2);
  for (int k : {k1, k2}) b.veer(k, 1, c), b.vast(k, 0);
  b.last(s, 10, -q);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_TRUE(b.los(an));
  const double EI = b.EI();
  Verloop v{s, 0, L, {}};
  v.f[2] = [](double x) { return q * x * (L - x) / 2; };
  v.f[4] = [EI, c](double x) { return -(q * L / 2) / c - q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI); };
  return {v};
}

std::vector<Verloop> puntlast(Bouwer& b) {
  // Concentrated force on the bar at a = L/3 (code 11): two stretches, the shear jumps by P.
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0);
  const int s = b.staaf(k1, k2);
  for (int k : {k1, k2}) b.vast(k, 1), b.vast(k, 0);
  const double a = L / 3;
  b.last(s, 11, -P, 0, a);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_TRUE(b.los(an));
  const double EI = b.EI(), bb = L - a;
  Verloop v{s, 0, a, {}};
  v.f[1] = [bb](double) { return P * bb / L; };
  v.f[2] = [bb](double x) { return P * bb * x / L; };
  v.f[4] = [EI, bb](double x) { return -P * bb * x * (L * L - bb * bb - x * x) / (6 * L * EI); };
  Verloop w{s, a + 0.01, L, {}};
  w.f[1] = [a](double) { return -P * a / L; };
  w.f[2] = [a](double x) { return P * a * (L - x) / L; };
  return {v, w};
}

std::vector<Verloop> vrijOpBedding(Bouwer& b) {
  const double kb = 2e4;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L / 2, 0), k3 = b.knoop(L, 0);
  const int s1 = b.staaf(k1, k2, kb), s2 = b.staaf(k2, k3, kb);
  b.vast(k1, 0);
  b.last(s1, 10, -q);
  b.last(s2, 10, -q);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_TRUE(b.los(an));
  Verloop v{s1, 0, L / 2, {}};
  v.f[2] = [](double) { return 0.0; };
  v.f[4] = [kb](double) { return -q / kb; };
  return {v};
}

std::vector<Verloop> langOpBedding(Bouwer& b) {
  // Hetényi's infinite beam under P: w = -(P lambda / 2k) e^-lx (cos lx + sin lx), M = P/(4 lambda) e^-lx (cos - sin).
  const double EI = b.EI(), kb = 4 * EI, lambda = 1.0;
  const int k1 = b.knoop(-20, 0), k2 = b.knoop(0, 0), k3 = b.knoop(20, 0);
  b.staaf(k1, k2, kb, 3);
  const int s2 = b.staaf(k2, k3, kb, 3);
  b.vast(k2, 0);
  b.knoopLast(k2, 1, -P);
  RekAnalyse an(b.ctx, b.m);
  EXPECT_TRUE(b.los(an));
  Verloop v{s2, 0, 8, {}};
  v.f[1] = [](double x) { return -P / 2 * std::exp(-x) * std::cos(x); };
  v.f[2] = [lambda](double x) { return P / (4 * lambda) * std::exp(-x) * (std::cos(x) - std::sin(x)); };
  v.f[4] = [kb, lambda](double x) { return -(P * lambda / (2 * kb)) * std::exp(-x) * (std::cos(x) + std::sin(x)); };
  return {v};
}

}  // namespace

class RekKetenGeslotenVorm : public ::testing::TestWithParam<Geval> {};

TEST_P(RekKetenGeslotenVorm, ChainsGiveTheClosedFormAtEveryPosition) {
  Bouwer b(GetParam().kappa);
  for (const Verloop& v : GetParam().bouw(b)) {
    for (int n = 1; n <= 4; ++n) {
      if (!v.f[n]) continue;
      double schaal = 0;
      for (int j = 0; j <= 10; ++j) schaal = std::max(schaal, std::fabs(v.f[n](v.x0 + (v.x1 - v.x0) * j / 10)));
      if (schaal == 0) schaal = n == 4 ? 1e-3 : 1.0;
      for (int j = 0; j <= 10; ++j) {
        const double x = v.x0 + (v.x1 - v.x0) * j / 10;
        EXPECT_NEAR(b.waarde(v.staaf, x, n, v.familie), v.f[n](x), 1e-9 * schaal)
            << "bar " << v.staaf << " level " << n << " x = " << x << " (" << GetParam().bron << ")";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modellen, RekKetenGeslotenVorm,
    ::testing::Values(Geval{"EnkelvoudigOpgelegd", "qL/2 - qx, qx(L-x)/2, 5qL^4/384EI at mid-span", enkelvoudig},
                      Geval{"Timoshenko", "w = w_EI - M/(GA/kappa)", timoshenko, 1.2},
                      Geval{"Ingeklemd", "q(6Lx - 6x^2 - L^2)/12, qx^2(L-x)^2/24EI", ingeklemd},
                      Geval{"TweeVelden", "propped cantilever per span, 9qL^2/128 at 3L/8", tweeVelden},
                      Geval{"KruisendeBalken", "each beam carries P/2", kruisend},
                      Geval{"Wringing", "T/2 each side, phi = T x/(2 G It)", wringing},
                      Geval{"VerdeeldeWringing", "T = m(L/2 - x)", verdeeldeWringing},
                      Geval{"OpVeren", "w = -R/c + simply supported", opVeren},
                      Geval{"Puntlast", "P b x/L, P b x (L^2 - b^2 - x^2)/6LEI", puntlast},
                      Geval{"VrijOpBedding", "w = q/k, no moment", vrijOpBedding},
                      Geval{"LangOpBedding", "Hetényi's infinite beam", langOpBedding}),
    [](const ::testing::TestParamInfo<Geval>& i) { return std::string(i.param.naam); });

namespace {

// Two bars: (0, 0)-(4, 3) clamped at its start and (4, 3)-(9, 3) held in w and the rotation about x at its end,
// the first under a global Z load per bar length.
std::pair<int, int> TweeStaven(Bouwer& b) {
  const int k1 = b.knoop(0, 0), k2 = b.knoop(4, 3), k3 = b.knoop(9, 3);
  const int s1 = b.staaf(k1, k2), s2 = b.staaf(k2, k3);
  for (int s = 0; s < 3; ++s) b.vast(k1, s);
  b.vast(k3, 1);
  b.vast(k3, 0);
  b.last(s1, 22, -8);
  return {s1, s2};
}

}  // namespace

// The closed-form ends of a chain meet the solved end values of its bar.
TEST(RekBarResults, ChainEndsMeetTheEndForcesAndDisplacements) {
  Bouwer b;
  const auto [s1, s2] = TweeStaven(b);
  b.last(s1, 9, 15, 0, 2.0);     // moment about local y at 2 m
  b.last(s2, 34, -5, -9, 1, 1);  // global Z per projected length, trapezium
  b.last(s2, 6, 7, 0, 2.5);      // torque at 2.5 m
  RekAnalyse an(b.ctx, b.m);
  ASSERT_TRUE(b.los(an));
  for (int s : {s1, s2}) {
    const RekStaafResultaat& r = b.m.staafRes[s - 1];
    const double Ls = b.m.staven[s - 1].lengte;
    // Stored forces: start reversed; the chain's moment is minus the stored one (sagging positive).
    EXPECT_NEAR(b.waarde(s, 0, 2), -r.v[4], 1e-8);
    EXPECT_NEAR(b.waarde(s, Ls, 2), -r.v[10], 1e-8);
    EXPECT_NEAR(b.waarde(s, 0, 1), -r.v[2], 1e-8);
    EXPECT_NEAR(b.waarde(s, Ls, 1), -r.v[8], 1e-8);
    EXPECT_NEAR(b.waarde(s, 0, 1, 4), r.v[3], 1e-8);
    EXPECT_NEAR(b.waarde(s, Ls, 1, 4), r.v[9], 1e-8);
    const RekStaafInvoer in = RekMaakStaafInvoer(b.m, an.werk()[s - 1]);
    EXPECT_NEAR(b.waarde(s, 0, 4), in.verpl[1], 1e-12);
    EXPECT_NEAR(b.waarde(s, Ls, 4), in.verpl[4], 1e-12);
    EXPECT_NEAR(b.waarde(s, 0, 3), -in.verpl[2], 1e-12);
    EXPECT_NEAR(b.waarde(s, Ls, 3), -in.verpl[5], 1e-12);
    EXPECT_NEAR(b.waarde(s, Ls, 2, 4), in.verpl[3], 1e-12);
  }
  // The moment jumps by the concentrated moment at 2 m.
  const RekLijst& k = b.keten(s1);
  ASSERT_GE(k.size(), 2u);
  EXPECT_NEAR(k[1].start, 2.0, 1e-12);
}

// Concentrated loads on the bar ends: the stored end forces (what the nodes exert on a bar) leave them out, the
// chains take them in at their end cuts; with RekEindPuntLasten taken in, the stored values meet the chain ends
// again.  Loads in bar axes and in global axes (a global moment on an inclined bar shares torque and bending;
// its position is measured in the projection, as every global load's), at the start and the end, force, torque
// and moment; a load inside the bar is no end load.
TEST(RekEindPuntLasten, TakenInTheStoredEndForcesMeetTheChainEnds) {
  Bouwer b;
  const auto [s1, s2] = TweeStaven(b);
  b.last(s1, 9, 15, 0, 0.0);   // moment about y' at the start of bar 1
  b.last(s1, 6, 7, 0, 5.0);    // torque at its end (L = 5)
  b.last(s1, 21, 4, 0, 4.0);   // moment about global Y at its end: 4 m in the projection across Y
  b.last(s2, 11, -20, 0, 0.0); // force at the start of bar 2
  b.last(s2, 18, 6, 0, 5.0);   // moment about global X at its end
  b.last(s2, 9, 9, 0, 2.0);    // inside the bar
  RekAnalyse an(b.ctx, b.m);
  ASSERT_TRUE(b.los(an));
  // Bar 1 runs along (0.8, 0.6): the moment 4 about Y is 0.6 x 4 about x' and 0.8 x 4 about y'.
  const std::array<double, 12> verwacht[2] = {{0, 0, 0, 0, 15, 0, 0, 0, 0, 7 + 2.4, 3.2, 0},
                                              {0, 0, -20, 0, 0, 0, 0, 0, 0, 6, 0, 0}};
  for (int s : {s1, s2}) {
    SCOPED_TRACE(s);
    const std::array<double, 12> l = RekEindPuntLasten(RekMaakStaafInvoer(b.m, an.werk()[s - 1]));
    for (int j = 0; j < 12; ++j) EXPECT_NEAR(l[j], verwacht[s - 1][j], 1e-12) << j;
    const RekStaafResultaat& r = b.m.staafRes[s - 1];
    const double Ls = b.m.staven[s - 1].lengte;
    // The chain's moment and shear are minus the stored ones (sagging positive), its torque the stored one.
    EXPECT_NEAR(b.waarde(s, 0, 2), -(r.v[4] - l[4]), 1e-8);
    EXPECT_NEAR(b.waarde(s, Ls, 2), -(r.v[10] + l[10]), 1e-8);
    EXPECT_NEAR(b.waarde(s, 0, 1), -(r.v[2] - l[2]), 1e-8);
    EXPECT_NEAR(b.waarde(s, Ls, 1), -(r.v[8] + l[8]), 1e-8);
    EXPECT_NEAR(b.waarde(s, 0, 1, 4), r.v[3] - l[3], 1e-8);
    EXPECT_NEAR(b.waarde(s, Ls, 1, 4), r.v[9] + l[9], 1e-8);
  }
}

// The result lists of a case are built with work lists kept from bar to bar and case to case, and the lists of
// the previous case keep their storage: after every case of a run that goes back and forth between cases of
// different load layouts (many stretches, none, a temperature load, a bedded bar, a released end), every
// bar's chains equal, bit for bit, the chains RekBarResults makes from that bar alone.  A bar whose model and
// loads are those of the case before takes that case's plans again (a case repeated: every bar; a case after
// another that leaves the bar unloaded too: the unloaded bars), so those chains are checked as well, and after a
// case whose loads differ in their values only.  The same holds where no plans are kept (a model above the bar
// count that keeps them).
TEST(RekBerekenStaafResultaten, ListsOfEveryCaseEqualTheChainsOfEachBarAlone) {
  for (const int planStavenGrens : {RekResultaatLijsten{}.planStavenGrens, 0}) {
  SCOPED_TRACE(planStavenGrens);
  Bouwer b;
  b.m.lijsten.planStavenGrens = planStavenGrens;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(4, 0), k3 = b.knoop(9, 0), k4 = b.knoop(9, 5), k5 = b.knoop(13, 5);
  const int s1 = b.staaf(k1, k2), s2 = b.staaf(k2, k3), s3 = b.staaf(k3, k4), s4 = b.staaf(k4, k5, 3e4);
  b.m.staven[s2 - 1].eindAansluiting[4] = 0;  // a hinge at the end of bar 2
  for (int s = 0; s < 3; ++s) b.vast(k1, s);
  b.vast(k3, 1);
  b.veer(k5, 1, 5e3);
  b.vast(k5, 0);
  b.vast(k5, 2);
  // Case 0: many stretches on bars 1 and 2; case 1: bar 3 only, with a temperature load; case 2: nothing on
  // the bars but a node load.
  b.last(s1, 10, -5, 0, 0.5, 1.0, 0);
  b.last(s1, 5, -20, 0, 1.25, 0, 0);
  b.last(s1, 9, 12, 0, 2.75, 0, 0);
  b.last(s1, 34, -3, -7, 0.2, 0.4, 0);
  b.last(s2, 22, -4, 0, 0, 0, 0);
  b.last(s2, 6, 9, 0, 3.5, 0, 0);
  b.last(s3, 5, -30, 0, 2.0, 0, 1);
  b.last(s4, 10, -6, 0, 0, 0, 1);
  RekTemperatuurLast t;
  t.staaf = s3;
  t.T1 = 25;
  t.e = 0.15;
  b.m.belastingGevallen[1].temperatuurLasten.push_back(t);
  b.knoopLast(k4, 1, -15, 2);
  // Case 3: the load layout of case 0 on bar 2 with other values (the same number of loads on the bar).
  b.last(s2, 22, -8, 0, 0, 0, 3);
  b.last(s2, 6, 5, 0, 3.5, 0, 3);
  RekAnalyse an(b.ctx, b.m);
  auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
  for (int g : {0, 1, 2, 1, 0, 2, 0, 0, 1, 1, 2, 2, 0, 3, 0, 2}) {
    SCOPED_TRACE(g);
    ASSERT_TRUE(b.los(an, g));
    for (const RekStaafWerk& w : an.werk()) {
      RekStaafInvoer in = RekMaakStaafInvoer(b.m, w);
      for (int fam : {3, 4}) {
        SCOPED_TRACE(std::to_string(w.staaf + 1) + " " + std::to_string(fam));
        RekLijst los;
        int fout = 0;
        RekContext ctx;
        ASSERT_EQ(RekBarResults(ctx, g + 1, w.staaf + 1, fam, in, los, REK_MAX_PUNTEN, fout), REK_OK);
        ASSERT_EQ(fout, 0);
        const RekLijstArray& lijsten = fam == 3 ? *b.m.lijsten.huidigA : *b.m.lijsten.huidigB;
        ASSERT_TRUE(lijsten[w.staaf].has_value());
        const RekLijst& k = *lijsten[w.staaf];
        ASSERT_EQ(k.size(), los.size());
        for (std::size_t i = 0; i < k.size(); ++i) {
          const RekResultPoint &x = k[i], &y = los[i];
          EXPECT_EQ(x.bg, y.bg);
          EXPECT_EQ(x.RI, y.RI);
          EXPECT_EQ(x.staaf, y.staaf);
          EXPECT_EQ(x.punt, y.punt);
          EXPECT_EQ(x.Omh, y.Omh);
          for (double RekResultPoint::*v : {&RekResultPoint::start, &RekResultPoint::lengte, &RekResultPoint::oorsprong,
                                           &RekResultPoint::verschuiving, &RekResultPoint::thermisch})
            EXPECT_EQ(bits(x.*v), bits(y.*v));
          for (int c = 0; c < 8; ++c) EXPECT_EQ(bits(x.c[c]), bits(y.c[c])) << c;
          // Family 3 carries the node rotations projected on the bar.
          EXPECT_EQ(bits(x.extra[0]), bits(fam == 3 ? in.verpl[0] : y.extra[0]));
          EXPECT_EQ(bits(x.extra[1]), bits(fam == 3 ? in.verpl[3] : y.extra[1]));
        }
      }
    }
  }
  // The layouts differ indeed: bar 1 has several stretches in case 0, one in case 2.
  EXPECT_EQ(b.keten(s1).size(), 1u);
  EXPECT_EQ(b.m.lijsten.ketenGeheugen != nullptr, planStavenGrens > 0);
  }
}

// A change of a section, a material or a part between two runs of the same case (the same analysis with its bar
// work records, kept plans and kept matrices) is taken up: every bar's chains equal, bit for bit, the chains made
// from that bar alone with the changed model, and differ from those of the run before the change.
TEST(RekBerekenStaafResultaten, ChangedSectionOrMaterialBetweenRunsIsTakenUp) {
  struct Geval {
    const char* naam;
    std::function<void(RekenModel&)> wijzig;
  };
  const std::vector<Geval> gevallen = {
      {"moment of inertia", [](RekenModel& m) { m.doorsneden[0].I *= 2; }},
      {"bending stiffness set", [](RekenModel& m) { m.doorsneden[0].buigStijfheid = 9e4; }},
      {"shear factor", [](RekenModel& m) { m.doorsneden[0].kappa = 1.2; }},
      {"modulus", [](RekenModel& m) { m.materialen[0].E *= 0.5; }},
      {"reduced shear modulus", [](RekenModel& m) { m.materialen[0].gereduceerdeG = 1; m.doorsneden[0].kappa = 1.2; }},
      {"part on another section", [](RekenModel& m) { m.staafDelen[0].doorsnede = 2; }},
      {"part of another material", [](RekenModel& m) { m.staafDelen[1].materiaal = 2; }},
  };
  auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
  auto gelijk = [&](const RekLijst& a, const RekLijst& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      for (int c = 0; c < 8; ++c)
        if (bits(a[i].c[c]) != bits(b[i].c[c])) return false;
      if (bits(a[i].start) != bits(b[i].start) || bits(a[i].lengte) != bits(b[i].lengte)) return false;
    }
    return true;
  };
  for (const Geval& t : gevallen) {
    SCOPED_TRACE(t.naam);
    Bouwer b;
    RekDoorsnede d2 = b.m.doorsneden[0];
    d2.I = 0.004;
    d2.A = 0.2;
    b.m.doorsneden.push_back(d2);
    RekMateriaal m2 = b.m.materialen[0];
    m2.E = 2.1e8;
    m2.nu = 0.3;
    b.m.materialen.push_back(m2);
    // Two spans on three supports (indeterminate: the stiffness shares the forces), a spring at the far end.
    const int k1 = b.knoop(0, 0), k2 = b.knoop(5, 0), k3 = b.knoop(11, 0);
    const int s1 = b.staaf(k1, k2), s2 = b.staaf(k2, k3);
    for (int s = 0; s < 3; ++s) b.vast(k1, s);
    b.vast(k2, 1);
    b.veer(k3, 1, 2e4);
    b.vast(k3, 0);
    b.vast(k3, 2);
    b.last(s1, 10, -12, 0, 0, 0, 0);
    b.last(s2, 5, -30, 0, 2.5, 0, 0);
    RekAnalyse an(b.ctx, b.m);
    ASSERT_TRUE(b.los(an));
    ASSERT_TRUE(b.los(an));  // the second run takes the kept plans
    const RekLijst voor1 = b.keten(s1), voor2 = b.keten(s2);
    t.wijzig(b.m);
    ASSERT_TRUE(b.los(an));
    EXPECT_FALSE(gelijk(b.keten(s1), voor1) && gelijk(b.keten(s2), voor2)) << "the change shows in the chains";
    for (const RekStaafWerk& w : an.werk()) {
      const RekStaafInvoer in = RekMaakStaafInvoer(b.m, w);
      for (int fam : {3, 4}) {
        SCOPED_TRACE(std::to_string(w.staaf + 1) + " " + std::to_string(fam));
        RekLijst los;
        int fout = 0;
        RekContext ctx;
        ASSERT_EQ(RekBarResults(ctx, 1, w.staaf + 1, fam, in, los, REK_MAX_PUNTEN, fout), REK_OK);
        EXPECT_TRUE(gelijk(b.keten(w.staaf + 1, fam), los));
      }
    }
  }
}

TEST(RekBarResults, TemperatureGradientBendsASimplySupportedBeamWithoutMoment) {
  Bouwer b;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(L, 0);
  const int s = b.staaf(k1, k2);
  for (int k : {k1, k2}) b.vast(k, 1), b.vast(k, 0);
  RekTemperatuurLast t;
  t.staaf = s;
  t.soort = 3;
  t.T1 = 20;
  t.T2 = 0;
  t.e = 0.2;
  b.m.belastingGevallen[0].temperatuurLasten.push_back(t);
  RekAnalyse an(b.ctx, b.m);
  ASSERT_TRUE(b.los(an));
  const double kT = 1e-5 * 20 / 0.4;  // alpha (T1 - T2) / h: the upper face longer, the beam bows upward
  EXPECT_NEAR(b.waarde(s, L / 2, 2), 0.0, 1e-8);
  EXPECT_NEAR(b.waarde(s, L / 2, 4), kT * L * L / 8, 1e-12);
}

TEST(RekBarResults, EmptyChainRuleAndZeroValuedPoints) {
  RekContext ctx;
  RekStaafInvoer in;
  in.p2[0] = in.L = 4;
  RekSectieRij r;
  r.lengte = 4;
  r.E = 3e7;
  r.A = 0.1;
  r.I3 = r.I2 = 0.001;
  r.It = 0.001;
  in.secties = {r};
  RekLijst k;
  int fout = 0;
  RekBarResults(ctx, 1, 1, 4, in, k, REK_MAX_PUNTEN, fout);
  EXPECT_TRUE(k.empty());  // torsion without any value
  RekBarResults(ctx, 1, 1, 2, in, k, REK_MAX_PUNTEN, fout);
  EXPECT_TRUE(k.empty());
  RekBarResults(ctx, 1, 1, 1, in, k, REK_MAX_PUNTEN, fout);
  ASSERT_EQ(k.size(), 1u);  // axial: a zero-valued point
  EXPECT_EQ(k[0].RI, 1);
  EXPECT_EQ(fout, 0);
}

TEST(RekPlaceSpanLoads, CutsMergeTowardsTheNearerEndAndRound) {
  RekStaafInvoer in;
  in.p2[0] = in.L = 10;
  RekSectieRij r;
  r.lengte = 10;
  in.secties = {r};
  auto punt = [](double a) {
    RekSpanLast l;
    l.soort = 'P';
    l.richting = 'Z';
    l.assen = 'L';
    l.w1 = l.w2 = -1;
    l.a = a;
    return l;
  };
  in.lasten = {punt(1.0), punt(1.0005), punt(9.0), punt(9.0005), punt(5.00049)};
  RekLastRijen rij;
  ASSERT_TRUE(RekPlaceSpanLoads(in, rij, REK_MAX_PUNTEN));
  const std::vector<double> verwacht{0, 1.0, 5.0, 9.001, 10};
  ASSERT_EQ(rij.snede.size(), verwacht.size());
  for (size_t i = 0; i < verwacht.size(); ++i) EXPECT_NEAR(rij.snede[i], verwacht[i], 1e-12);
  // Both forces near 1 m act at the cut 1.0; the one at 9.0 matches 9.001 within 0.002 m.
  EXPECT_DOUBLE_EQ(rij.P[3][1], -2.0);
  EXPECT_DOUBLE_EQ(rij.P[3][3], -2.0);
  EXPECT_DOUBLE_EQ(rij.P[3][2], -1.0);
  EXPECT_FALSE(RekPlaceSpanLoads(in, rij, 3));  // more stretches than the capacity
}

TEST(RekLoadCode, TableAndProjectedLength) {
  struct Rij { int code, k, d, r; };
  for (Rij t : {Rij{1, 2, 4, 1}, Rij{4, 2, 1, 1}, Rij{5, 3, 1, 1}, Rij{6, 1, 1, 1}, Rij{11, 3, 3, 1},
                Rij{12, 1, 3, 1}, Rij{22, 2, 3, 2}, Rij{31, 2, 2, 3}, Rij{35, 3, 3, 3}, Rij{36, 1, 3, 3},
                Rij{2, 0, 0, 0}, Rij{15, 0, 0, 0}, Rij{27, 0, 0, 0}, Rij{40, 0, 0, 0}, Rij{0, 0, 0, 0}}) {
    EXPECT_EQ(RekLoadCode(t.code, 1), t.k) << t.code;
    EXPECT_EQ(RekLoadCode(t.code, 2), t.d) << t.code;
    EXPECT_EQ(RekLoadCode(t.code, 3), t.r) << t.code;
  }
  EXPECT_EQ(RekLoadCode(10, 4), 0);
  EXPECT_EQ(RekStaafBelastingCode(1), 10);
  EXPECT_EQ(RekStaafBelastingCode(3), 34);
  EXPECT_EQ(RekStaafBelastingCode(17), 42);
  EXPECT_EQ(RekStaafBelastingCode(18), 0);
  EXPECT_EQ(RekLoadCodePerLength(31), 19);
  EXPECT_DOUBLE_EQ(RekProjectedLengthRatio(3, 5, 0, 0, 5), 1.0);
  EXPECT_DOUBLE_EQ(RekProjectedLengthRatio(1, 3, 4, 0, 5), 0.8);
  EXPECT_DOUBLE_EQ(RekProjectedLengthRatio(4, 3, 4, 0, 5), 0.0);
  // Other bars are skipped, code 0 ends the list, a negative code acts per section stretch.
  std::vector<RekStaafLast> l(4);
  l[0].staaf = 2, l[0].code = 10, l[0].waarde1 = l[0].waarde2 = 1;
  l[1].staaf = 1, l[1].code = -10, l[1].waarde1 = l[1].waarde2 = -1;
  l[2].staaf = 1, l[2].code = 0;
  l[3].staaf = 1, l[3].code = 11, l[3].waarde1 = 5;
  RekSectieRij r1, r2;
  r1.lengte = 2, r1.A = 0.5, r1.waarde = 24;
  r2.lengte = 3, r2.A = 0.25, r2.waarde = 24;
  const std::vector<RekSpanLast> s = RekDecodeSpanLoads(l, 1, {r1, r2}, 5);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_DOUBLE_EQ(s[0].w1, -12);
  EXPECT_DOUBLE_EQ(s[0].b, 3);
  EXPECT_DOUBLE_EQ(s[1].w1, -6);
  EXPECT_DOUBLE_EQ(s[1].a, 2);
}
