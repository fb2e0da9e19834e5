// Search hits at the joint of two bars of a joined chain.
#include <gtest/gtest.h>

#include "rek_query.h"
#include "rek_voegpiek.h"

using namespace kprek;

namespace {

// Joined chain of two 3 m bars, each one polynomial point: M = c3 + c2 x (chain sign, x from the bar start).
RekLijst keten(double m1, double v1, double m2, double v2) {
  RekLijst k;
  for (int b = 0; b < 2; ++b) {
    RekResultPoint p;
    p.bg = p.id2 = p.id3 = 1;
    p.RI = 3;
    p.staaf = b + 1;
    p.punt = 1;
    p.lengte = 3;
    p.oorsprong = 3.0 * b;
    p.c[2] = b == 0 ? v1 : v2;
    p.c[3] = b == 0 ? m1 : m2;
    p.c[6] = 1;
    k.push_back(p);
  }
  return k;
}

}  // namespace

TEST(RekJointPeak, TheJointAsExtremeOrCrossing) {
  RekContext ctx;
  // A peak at the joint: M rises to 30 and falls again (model sign -30), the shear jumps from -10 to +10.
  const RekLijst piek = keten(0, 10, 30, -10);
  double w = 0, d = 0;
  const double f = 2.9995, c = 0.001;
  struct Geval {
    int modus, slot;
    double x;
    int uit;
    double waarde;
  };
  const Geval gevallen[] = {
      {1, 1, 0, 1, -30},    // the derivative changes sign: the moment's extreme
      {3, 1, 0, 1, -30},
      {2, 0, 0, 1, 99},     // the shear crosses 0 at the joint (value left alone)
      {2, 0, 15, 0, 99},    // 15 lies outside -10 .. 10
      {1, 0, 0, 1, -10},    // both shear values are extremes of equal size: the smaller
      {2, 1, -31, 0, 99},   // mode 2 never asks for extremes
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.modus * 100 + g.slot * 10 + g.uit);
    w = 99;
    d = 0;
    EXPECT_EQ(RekJointPeak(ctx, g.modus, piek, w, d, 0.01, c, 0, 1, 3, g.slot, f, g.x), g.uit);
    EXPECT_NEAR(w, g.waarde, 1e-9);
    if (g.uit == 1) {
      EXPECT_DOUBLE_EQ(d, f);
    }
  }
  // A moment that runs on straight through the joint: no extreme there.
  const RekLijst recht = keten(0, 10, 30, 10);
  w = 99;
  EXPECT_EQ(RekJointPeak(ctx, 1, recht, w, d, 0.01, c, 0, 1, 3, 1, f, 0), 0);
  // No next bar: nothing.
  const RekLijst een(piek.begin(), piek.begin() + 1);
  EXPECT_EQ(RekJointPeak(ctx, 1, een, w, d, 0.01, c, 0, 1, 3, 1, f, 0), 0);
}

TEST(RekJointPeak, TheDistanceSearchSettlesJointHitsWithIt) {
  RekContext ctx;
  // Moment search (quantity 1) from 1 m with the joint flag: the peak at the joint.
  const RekLijst piek = keten(0, 10, 30, -10);
  double v = 0, d = 1.0;
  ASSERT_EQ(RekGetBeamMaxValueAtDistance(ctx, 1, 1, piek, v, d, 0.01, 0.001, 1), 0);
  EXPECT_NEAR(d, 3.0, 1e-6);
  EXPECT_NEAR(v, -30.0, 1e-9);
  // Straight through the joint: the search goes on to the chain end.
  const RekLijst recht = keten(0, 10, 30, 10);
  v = 0;
  d = 1.0;
  ASSERT_EQ(RekGetBeamMaxValueAtDistance(ctx, 1, 1, recht, v, d, 0.01, 0.001, 1), 0);
  EXPECT_NEAR(d, 6.0, 1e-6);
  EXPECT_NEAR(v, -60.0, 1e-9);
  // Without the joint flag the hit at the bar end is answered with the larger value of both bars.
  v = 0;
  d = 1.0;
  ASSERT_EQ(RekGetBeamMaxValueAtDistance(ctx, 1, 1, recht, v, d, 0.01, 0.001, 0), 0);
  EXPECT_NEAR(d, 3.0, 1e-6);
  EXPECT_NEAR(v, -30.0, 1e-9);
}
