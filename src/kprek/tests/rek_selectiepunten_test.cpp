// Characteristic positions and applied loads along a result selection.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "rek_selectiepunten.h"
#include "rek_test_bouwer.h"

using namespace kprek;
using kprektest::Bouwer;

namespace {

// A beam over two supports at 0 and 4 m with an overhang to 6 m (two bars), 10 kN/m downward on both:
// reaction 15 kN at 0, so M = 15 x - 5 x^2 in the span (extreme at 1.5 m, zero at 3 m) and the slope of
// the deflection 7.5 x^2 - 5/3 x^3 - 40/3 (zero at 1.68614066 m) over EI.
struct Overstek {
  Bouwer b;
  RekAnalyse an{b.ctx, b.m};
  Overstek() {
    const int k1 = b.knoop(0, 0), k2 = b.knoop(4, 0), k3 = b.knoop(6, 0);
    const int s1 = b.staaf(k1, k2, 0, 1, 1, 1), s2 = b.staaf(k2, k3, 0, 1, 1, 1);
    for (int k : {k1, k2}) b.vast(k, 1), b.vast(k, 0);
    b.last(s1, 10, -10);
    b.last(s2, 10, -10);
    RekMaakVelden(b.m);
  }
};

// Two bars over 6 m on end supports: case 1 10 kN/m downward on both, case 2 a downward force of 30 kN at
// 2 m; combination 1.35 x case 1 + 1.5 x case 2 (13.5 kN/m and 45 kN).
struct Balk {
  Bouwer b;
  RekAnalyse an{b.ctx, b.m};
  Balk() {
    const int k1 = b.knoop(0, 0), k2 = b.knoop(3, 0), k3 = b.knoop(6, 0);
    const int s1 = b.staaf(k1, k2, 0, 1, 1, 1), s2 = b.staaf(k2, k3, 0, 1, 1, 1);
    for (int k : {k1, k3}) b.vast(k, 1), b.vast(k, 0);
    b.last(s1, 10, -10, 0, 0, 0, 0);
    b.last(s2, 10, -10, 0, 0, 0, 0);
    b.last(s1, 11, -30, 0, 2.0, 0, 1);
    b.m.kombinaties.push_back({1, 1, 0, 2, "C1"});
    b.m.termen.push_back({1, 1, 1.35});
    b.m.termen.push_back({1, 2, 1.5});
    RekMaakVelden(b.m);
  }
};

void VerwachtPosities(const std::vector<double>& echt, const std::vector<double>& verwacht) {
  ASSERT_EQ(echt.size(), verwacht.size());
  for (std::size_t i = 0; i < echt.size(); ++i) EXPECT_NEAR(echt[i], verwacht[i], 1e-7) << i;
}

}  // namespace

TEST(RekSelectionPunten, ExtremesAndZeroCrossingsOfEachQuantity) {
  Overstek t;
  ASSERT_TRUE(t.b.los(t.an, 0));
  int twee = 0;
  std::unique_ptr<RekResultSelection> sel;
  ASSERT_EQ(ZEBKOP4(t.b.m, 0, 1, 3, 0, 0, 1, twee, sel), 0);
  const struct {
    int grootheid;
    std::vector<double> posities;
  } gevallen[] = {
      {0, {0, 1.5, 4, 6}},              // shear: its zero in the span
      {1, {0, 1.5, 3, 4, 6}},           // moment: the extreme and the zero crossing
      {3, {0, 1.6861406616345, 4, 6}},  // deflection: its extreme in the span
  };
  for (const auto& g : gevallen) {
    sel->grootheid = g.grootheid;
    std::vector<double> pos;
    ASSERT_EQ(RekSelectionPunten(t.b.ctx, t.b.m, *sel, pos), 0);
    SCOPED_TRACE(g.grootheid);
    VerwachtPosities(pos, g.posities);
  }
}

TEST(RekSelectionLoadAtPosition, DistributedLoadBothSidesAndThePointLoad) {
  Balk t;
  ASSERT_TRUE(t.b.los(t.an, 2));  // the combination
  int twee = 0;
  std::unique_ptr<RekResultSelection> sel;
  ASSERT_EQ(ZEBKOP4(t.b.m, 0, 1, 3, 1, 0, 1, twee, sel), 0);
  const struct {
    double x, links, rechts, punt;
  } gevallen[] = {
      {0.0, -13.5, -13.5, 0},  // the start: the missing side takes the other
      {1.0, -13.5, -13.5, 0},
      {2.0, -13.5, -13.5, -45},  // the force
      {3.0, -13.5, -13.5, 0},    // the bar joint carries no load
      {6.0, -13.5, -13.5, 0},
  };
  for (const auto& g : gevallen) {
    RekLastOpPositie l;
    ASSERT_EQ(RekSelectionLoadAtPosition(t.b.ctx, t.b.m, *sel, g.x, l), 0) << g.x;
    EXPECT_NEAR(l.links, g.links, 1e-9) << g.x;
    EXPECT_NEAR(l.rechts, g.rechts, 1e-9) << g.x;
    EXPECT_NEAR(l.puntLast, g.punt, 1e-9) << g.x;
  }
  RekLastOpPositie l;
  EXPECT_EQ(RekSelectionLoadAtPosition(t.b.ctx, t.b.m, *sel, 7.0, l), -4);
  std::vector<double> pos;
  ASSERT_EQ(RekSelectionLoadPoints(t.b.ctx, t.b.m, *sel, pos), 0);
  VerwachtPosities(pos, {2.0});
  // the moment's characteristic positions hold the force's position and the joint
  sel->grootheid = 1;
  ASSERT_EQ(RekSelectionPunten(t.b.ctx, t.b.m, *sel, pos), 0);
  VerwachtPosities(pos, {0, 2, 3, 6});
}

TEST(RekSelectionLoadAtPosition, AShearJumpOverASupportIsNoPointLoad) {
  Overstek t;
  ASSERT_TRUE(t.b.los(t.an, 0));
  int twee = 0;
  std::unique_ptr<RekResultSelection> sel;
  ASSERT_EQ(ZEBKOP4(t.b.m, 0, 1, 3, 0, 0, 1, twee, sel), 0);
  RekLastOpPositie l;
  ASSERT_EQ(RekSelectionLoadAtPosition(t.b.ctx, t.b.m, *sel, 4.0, l), 0);
  EXPECT_NEAR(l.links, -10, 1e-9);
  EXPECT_NEAR(l.rechts, -10, 1e-9);
  EXPECT_EQ(l.puntLast, 0.0);  // the shear jumps by the 45 kN reaction there
  std::vector<double> pos;
  ASSERT_EQ(RekSelectionLoadPoints(t.b.ctx, t.b.m, *sel, pos), 0);
  EXPECT_TRUE(pos.empty());
}

namespace {

// Two bars over 6 m on end supports, bedded or not: a downward force of 30 kN at 2 m on 10 kN/m, and a torque of
// 4 kNm/m on the second bar.
struct GebedBalk {
  Bouwer b;
  RekAnalyse an{b.ctx, b.m};
  explicit GebedBalk(double bedding) {
    const int k1 = b.knoop(0, 0), k2 = b.knoop(3, 0), k3 = b.knoop(6, 0);
    const int s1 = b.staaf(k1, k2, bedding, 1, 1, 1), s2 = b.staaf(k2, k3, bedding, 1, 1, 1);
    for (int k : {k1, k3}) b.vast(k, 1), b.vast(k, 0);
    b.last(s1, 10, -10);
    b.last(s2, 10, -10);
    b.last(s1, 11, -30, 0, 2.0);
    b.last(s2, 1, 4.0);
    RekMaakVelden(b.m);
  }
};

// A linearised point of bar `staaf` (1-based) on [start, start + lengte] of a bar starting at chain position o.
RekResultPoint Lineair(int RI, int staaf, double o, double start, double lengte, std::initializer_list<double> c) {
  RekResultPoint p;
  p.RI = RI, p.Omh = REK_OMH_LINEAIR, p.staaf = staaf, p.punt = 1;
  p.oorsprong = o, p.start = start, p.lengte = lengte;
  int i = 0;
  for (double v : c) p.c[i++] = v;
  return p;
}

bool Gelijk(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The reader against the single queries at every position and for every choice of quantities: the same bits,
// and the query cache left in the same state (each query starts from a cache in the middle of a search).
void VergelijkLezer(const RekenModel& m, const RekResultSelection& sel) {
  const double posities[] = {-0.01, 0, 0.0005, 1, 1.5, 2, 2.99995, 3, 3.0005, 4.5, 6, 6.0005, 6.01, 7};
  // the cache holds a search on the second bar's points of the first half
  std::size_t i2 = 0, n2 = 0;
  while (i2 < sel.lijst1.size() && sel.lijst1[i2].staaf != 2) ++i2;
  while (i2 + n2 < sel.lijst1.size() && sel.lijst1[i2 + n2].staaf == 2) ++n2;
  ASSERT_GT(n2, 0u);
  for (unsigned grootheden : {0x3Fu, 0x13u, 0x1Bu, 0x10u, 0x03u}) {
    RekSelectieLezer lezer;
    lezer.Bind(m, sel, grootheden);
    for (double x : posities) {
      SCOPED_TRACE(testing::Message() << "x " << x << " quantities " << grootheden);
      RekContext a, b;
      for (RekContext* c : {&a, &b}) {
        RekQueryCache& q = c->resultaat.query;
        q.zoekVlag = true, q.modus = 1, q.c = 1, q.familie = 3, q.staaf = 2;
        q.keten = sel.lijst1.data() + i2, q.ketenAantal = static_cast<int>(n2);
      }
      double u[12], v[12];
      RekSelectionMinMax(a, m, sel, x, u, grootheden);
      lezer.MinMax(b, x, v);
      for (int i = 0; i < 12; ++i) EXPECT_TRUE(Gelijk(u[i], v[i])) << i << ": " << u[i] << " " << v[i];
      const RekQueryCache &qa = a.resultaat.query, &qb = b.resultaat.query;
      EXPECT_EQ(qa.zoekVlag, qb.zoekVlag);
      EXPECT_TRUE(Gelijk(qa.positie, qb.positie));
      EXPECT_EQ(qa.modus, qb.modus);
      EXPECT_EQ(qa.familie, qb.familie);
      EXPECT_EQ(qa.slot, qb.slot);
      EXPECT_EQ(qa.staaf, qb.staaf);
      EXPECT_EQ(qa.c, qb.c);
      EXPECT_EQ(qa.d, qb.d);
      EXPECT_EQ(qa.e, qb.e);
      EXPECT_EQ(qa.keten, qb.keten);
      EXPECT_EQ(qa.ketenAantal, qb.ketenAantal);
      RekLastOpPositie la, lb;
      EXPECT_EQ(RekSelectionLoadAtPosition(a, m, sel, x, la), lezer.LastOpPositie(b, x, lb));
      EXPECT_TRUE(Gelijk(la.links, lb.links) && Gelijk(la.rechts, lb.rechts) && Gelijk(la.puntLast, lb.puntLast));
    }
  }
}

}  // namespace

TEST(RekSelectieLezer, GivesWhatTheQueriesAtOnePositionGive) {
  // polynomial and bedded stretches from the analysis, a force inside a bar and a bar joint
  for (double bedding : {0.0, 5000.0}) {
    SCOPED_TRACE(bedding);
    GebedBalk t(bedding);
    ASSERT_TRUE(t.b.los(t.an, 0));
    int twee = 0;
    std::unique_ptr<RekResultSelection> sel;
    ASSERT_EQ(ZEBKOP4(t.b.m, 0, 1, 3, 0, 0, 1, twee, sel), 0);
    ASSERT_GT(sel->aantal2, 1);  // the torque's chain
    bool gebed = false;
    for (const RekResultPoint& p : sel->lijst1) gebed = gebed || p.gebed();
    EXPECT_EQ(gebed, bedding > 0);
    VergelijkLezer(t.b.m, *sel);
  }
  // two halves of linearised points (an envelope), the first bar in two pieces: where they meet (1.5 m) the shear
  // of the lower half jumps (two sides), the upper half's values differ by less than 1e-4 (one side: the piece
  // ending there)
  GebedBalk t(0);
  RekResultSelection sel;
  sel.elementen = {0, 1};
  sel.tweeLijsten = 1;
  sel.aantal1 = 4, sel.aantal2 = 4;
  sel.lijst1 = {Lineair(3, 1, 0, 0, 1.5, {5, 0, 0, 5, 1e-3, 0, -2e-3, 0}),
                Lineair(3, 1, 0, 1.5, 1.5, {-5, 0, 15, -5, 1e-3, 0, -2e-3, 0}),
                Lineair(3, 2, 3, 0, 3, {-5, 0, 0, -5, 0, 0, 0, 0}), RekResultPoint{},
                Lineair(3, 1, 0, 0, 1.5, {7, 0, 1, 7, 0, 0, 0, 0}), Lineair(3, 1, 0, 1.5, 1.5, {7, 0, 1.00005, 7, 0, 0, 0, 0}),
                Lineair(3, 2, 3, 0, 3, {7, 0, 22, 7, 0, 0, 0, 0}), RekResultPoint{}};
  sel.lijst2 = {Lineair(4, 1, 0, 0, 1.5, {0, 0, 0, 0}), Lineair(4, 1, 0, 1.5, 1.5, {4, -1, 0, 1e-4}),
                Lineair(4, 2, 3, 0, 3, {1, 0, 0, 0}), RekResultPoint{},
                Lineair(4, 1, 0, 0, 1.5, {1, 0, 0, 0}), Lineair(4, 1, 0, 1.5, 1.5, {1, 0, 0, 0}),
                Lineair(4, 2, 3, 0, 3, {1, 0, 0, 0}), RekResultPoint{}};
  for (std::size_t i = 0; i < sel.lijst1.size(); ++i) sel.lijst1[i].punt = sel.lijst2[i].punt = i % 4 == 1 ? 2 : 1;
  VergelijkLezer(t.b.m, sel);
}
