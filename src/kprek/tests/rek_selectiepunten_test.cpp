// Characteristic positions and applied loads along a result selection.
#include <gtest/gtest.h>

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
