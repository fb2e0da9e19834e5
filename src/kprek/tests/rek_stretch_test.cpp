// Tests of the stretch nodes and the placement of span loads.
#include <gtest/gtest.h>

#include <cmath>

#include "rek_stretch.h"
#include "rek_test_bouwer.h"

using namespace kprek;

TEST(RekStretchNodeAt, ExistingNodesAreFoundAndNewOnesKeepTheirDistance) {
  RekContext ctx;
  RekBarStretchModel m;
  m.L = 4.0;
  EXPECT_EQ(RekStretchNodeAt(ctx, m, 0.0, false, 0.1), 0);
  ASSERT_EQ(m.stukken.size(), 2u);
  EXPECT_EQ(m.stukken[1].pos, 4.0);
  const int i = RekStretchNodeAt(ctx, m, 2.0, false, 0.1);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(RekStretchNodeAt(ctx, m, 2.0005, false, 0.1), 1);  // within the tolerance
  EXPECT_EQ(m.stukken.size(), 3u);
  // 0.003 m after the node at 2.0 with d = 0.01 lies within d/2: the existing node.
  EXPECT_EQ(RekStretchNodeAt(ctx, m, 2.003, false, 0.01), 1);
  // 0.007 m after it (beyond d/2, closer than d): placed at the node + d.
  const int j = RekStretchNodeAt(ctx, m, 2.007, false, 0.01);
  EXPECT_NEAR(m.stukken[j].pos, 2.01, 1e-12);
  // Close to the bar end: snapped to it.
  EXPECT_EQ(RekStretchNodeAt(ctx, m, 3.97, false, 0.1), static_cast<int>(m.stukken.size()) - 1);
}

TEST(RekStretchNodeAt, InsertedNodeTakesTheLoadLineOfItsStretch) {
  RekContext ctx;
  RekBarStretchModel m;
  m.L = 4.0;
  RekStretchNodeAt(ctx, m, 0.0, false, 0.1);
  m.stukken[0].q[2] = 2.0;
  m.stukken[0].dq[2] = 0.5;
  const int i = RekStretchNodeAt(ctx, m, 1.0, false, 0.1);
  EXPECT_DOUBLE_EQ(m.stukken[i].q[2], 2.5);
  EXPECT_DOUBLE_EQ(m.stukken[i].dq[2], 0.5);
}

TEST(RekElementLoadLocal, PointForceNearTheStartIsSplitInStretchMode) {
  RekContext ctx;
  RekBarStretchModel m;
  m.L = 4.0;
  RekVastEind fe{};
  RekSpanLast p;
  p.soort = 'P';
  p.richting = 'Z';
  p.w1 = p.w2 = 100.0;
  p.a = 0.001;
  RekElementLoadLocal(ctx, fe, 4.0, p, RekLastSectie{}, &m, true);
  double opNul = 0, op002 = 0;
  for (const RekStretch& s : m.stukken) {
    if (s.pos == 0.0) opNul = s.Ps[2];
    if (std::fabs(s.pos - 0.02) < 1e-12) op002 = s.Ps[2];
  }
  EXPECT_NEAR(opNul, 95.0, 1e-9);
  EXPECT_NEAR(op002, 5.0, 1e-9);
  for (double v : fe) EXPECT_EQ(v, 0.0);  // no fixed-end forces in stretch mode
}

TEST(RekElementLoad, ProjectedLoadOnAnInclinedBarScalesWithTheProjection) {
  RekContext ctx;
  RekVastEind fe;
  const double p1[3] = {0, 0, 0}, p2[3] = {3, 0, 4};  // L = 5, horizontal projection 3
  RekSpanLast q;
  q.soort = 'Q';
  q.richting = 'Z';
  q.assen = 'P';
  q.w1 = q.w2 = 10.0;
  RekLastSectie s;
  s.EIy = 1e4;
  RekElementLoad(ctx, fe, p1, p2, q, s, nullptr, false);
  EXPECT_NEAR(fe[2] + fe[8], 30.0, 1e-9);
  q.assen = 'L';
  RekElementLoad(ctx, fe, p1, p2, q, s, nullptr, false);
  EXPECT_NEAR(fe[2] + fe[8], 50.0, 1e-9);
}

TEST(RekElementLoadLocal, TorqueAndAxialShares) {
  RekContext ctx;
  RekVastEind fe{};
  RekSpanLast t;
  t.soort = 'M';
  t.richting = 'X';
  t.w1 = 8;
  t.a = 1.0;
  RekElementLoadLocal(ctx, fe, 4.0, t, RekLastSectie{}, nullptr, false);
  EXPECT_DOUBLE_EQ(fe[3], 6.0);
  EXPECT_DOUBLE_EQ(fe[9], 2.0);
  double b, e;
  RekTrapeziumReactions(b, e, 4.0, 3.0, 3.0, 0, 0);
  EXPECT_DOUBLE_EQ(b + e, 12.0);
  RekTrapeziumResultant(b, e, 4.0, 0.0, 6.0, 0, 0);  // triangle: centroid at 2/3 L
  EXPECT_NEAR(b, 4.0, 1e-12);
  EXPECT_NEAR(e, 8.0, 1e-12);
}

TEST(RekElementLoadLocal, ConcentratedMomentAtTheStartStaysThere) {
  RekContext ctx;
  RekVastEind fe{};
  RekSpanLast c;
  c.soort = 'M';
  c.richting = 'Y';
  c.w1 = 5;
  c.a = 0;
  RekLastSectie s;
  s.EIy = 1e4;
  RekElementLoadLocal(ctx, fe, 4.0, c, s, nullptr, false);
  EXPECT_NEAR(fe[4], 5.0, 1e-12);
  EXPECT_NEAR(fe[10], 0.0, 1e-12);
  EXPECT_NEAR(fe[2], 0.0, 1e-12);
}

TEST(RekLoadStretchRange, ShortLoadsGetOneSnapToleranceAndTheirResultant) {
  RekContext ctx;
  RekBarStretchModel m;
  m.L = 4.0;
  RekSpanLast q;
  q.soort = 'Q';
  q.w1 = q.w2 = 10.0;
  q.a = 1.0;
  q.b = 4.0 - 1.0005;  // 0.5 mm long, in the first half of the bar
  int i0 = -1, i1 = -1;
  ASSERT_EQ(RekLoadStretchRange(ctx, m, q, 1.0, 4.0, false, i0, i1), 1);
  EXPECT_NEAR(m.stukken[i1].pos - m.stukken[i0].pos, 0.1, 1e-12);  // d = min(0.1, L/10)
  // The resultant 10 x 0.0005 is kept over the wider pair of nodes.
  EXPECT_NEAR((q.w1 + q.w2) / 2 * (m.stukken[i1].pos - m.stukken[i0].pos), 10 * 0.0005, 1e-12);
  RekSpanLast leeg = q;
  leeg.a = 2.0;
  leeg.b = 2.0;
  EXPECT_EQ(RekLoadStretchRange(ctx, m, leeg, 1.0, 4.0, false, i0, i1), 0);
}

// A concentrated moment on a bar with shear deformation: its fixed-end forces are those of the bar's own
// (Timoshenko) stiffness, so a moment at a point of a bar gives the same results as the bar cut there with the
// moment on the node, at the start, inside and at the end of the bar.  In the simply supported bar the moment
// leaves a constant shear, whose shear strain turns both ends by the same angle; without it a moment at a
// clamped end would push part of itself into the bar.
TEST(RekElementLoadLocal, AMomentOnABarWithShearDeformationActsAsOnTheNode) {
  constexpr double C = 10.0, kappa = 1.2;
  for (double a : {0.0, 1.5, 4.0}) {
    SCOPED_TRACE(a);
    // Two bars 0-4 m and 4-7 m clamped at both ends; the moment on the first bar at a.
    kprektest::Bouwer op(kappa);
    const int k1 = op.knoop(0, 0), k2 = op.knoop(4, 0), k3 = op.knoop(7, 0);
    const int s1 = op.staaf(k1, k2);
    op.staaf(k2, k3);
    // The same with a node at a (a bar end: its node) and the moment on that node.
    kprektest::Bouwer knoop(kappa);
    const bool binnen = a > 0 && a < 4;
    const int n1 = knoop.knoop(0, 0);
    const int nA = binnen ? knoop.knoop(a, 0) : 0;
    const int n2 = knoop.knoop(4, 0), n3 = knoop.knoop(7, 0);
    if (binnen) {
      knoop.staaf(n1, nA);
      knoop.staaf(nA, n2);
    } else {
      knoop.staaf(n1, n2);
    }
    knoop.staaf(n2, n3);
    const int nM = binnen ? nA : a == 0 ? n1 : n2;
    for (int s = 0; s < 3; ++s) {
      op.vast(k1, s);
      op.vast(k3, s);
      knoop.vast(n1, s);
      knoop.vast(n3, s);
    }
    op.last(s1, 9, C, 0, a);  // moment about y' (along x: about Y)
    knoop.knoopLast(nM, 2, C);
    RekAnalyse anOp(op.ctx, op.m), anKnoop(knoop.ctx, knoop.m);
    ASSERT_TRUE(op.los(anOp));
    ASSERT_TRUE(knoop.los(anKnoop));
    for (int j = 2; j < 5; ++j) {
      EXPECT_NEAR(op.m.knoopResA[k2 - 1].v[j], knoop.m.knoopResA[n2 - 1].v[j], 1e-13) << "node at 4 m, column " << j;
      EXPECT_NEAR(op.m.knoopResB[k1 - 1].v[j], knoop.m.knoopResB[n1 - 1].v[j], 1e-9) << "reaction at 0, column " << j;
      EXPECT_NEAR(op.m.knoopResB[k3 - 1].v[j], knoop.m.knoopResB[n3 - 1].v[j], 1e-9) << "reaction at 7 m, column " << j;
    }
  }
}
