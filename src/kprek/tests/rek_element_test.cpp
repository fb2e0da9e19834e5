// Tests of the bar element: hinges, end springs, eccentric ends, rotation and band assembly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "rek_element.h"

using namespace kprek;

namespace {
// One bar of length L along the direction (dx, dy) between nodes 1 and 2.
RekenModel eenStaaf(double dx, double dy) {
  RekenModel m;
  m.materialen.push_back({3e7, 0.2, 3e7, 1e-5, 25, 0, 0});
  RekDoorsnede d;
  d.A = 0.12;
  d.I = 0.0016;
  d.It = 0.002;
  m.doorsneden.push_back(d);
  m.knopen.push_back({1, 0, 0, 0, 0, 0});
  m.knopen.push_back({2, dx, 0, dy, 0, 0});
  RekStaaf s;
  s.nummer = 1;
  s.beginKnoop = 1;
  s.eindKnoop = 2;
  s.lengte = std::hypot(dx, dy);
  m.staven.push_back(s);
  RekStaafDeel dl;
  dl.staaf = 1;
  dl.lengte = s.lengte;
  m.staafDelen.push_back(dl);
  RekVulEersteDelen(m);
  return m;
}
}  // namespace

TEST(RekBarMatrices, MomentHingesAtBothEndsKeepOnlyTorsion) {
  RekenModel m = eenStaaf(4, 0);
  m.staven[0].beginAansluiting[4] = 0;
  m.staven[0].eindAansluiting[4] = 0;
  RekContext ctx;
  std::vector<RekStaafWerk> w = RekMaakStaafWerk(m);
  ASSERT_EQ(RekBarMatrices(ctx, m, w[0]), REK_OK);
  EXPECT_GT(w[0].K[0][0], 0);
  for (int i : {1, 2, 4, 5})
    for (int j = 0; j < 6; ++j) EXPECT_NEAR(w[0].K[i][j], 0.0, 1e-6);
}

TEST(RekBarMatrices, ABarFreeInEverySlotAtOneEndAddsNothingThere) {
  RekenModel m = eenStaaf(4, 0);
  m.staven[0].beginAansluiting = {0, 1e15, 0, 1e15, 0, 1e15};
  RekContext ctx;
  std::vector<RekStaafWerk> w = RekMaakStaafWerk(m);
  ASSERT_EQ(RekBarMatrices(ctx, m, w[0]), REK_OK);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(w[0].K[i][j], 0.0, 1e-6);
      EXPECT_NEAR(w[0].K[j][i], 0.0, 1e-6);
    }
}

TEST(RekCondenseEndSprings, HingedEndPassesItsLoadToThePropedCantilever) {
  RekenModel m = eenStaaf(4, 0);
  m.staven[0].eindAansluiting[4] = 0;
  RekContext ctx;
  std::vector<RekStaafWerk> w = RekMaakStaafWerk(m);
  ASSERT_EQ(RekBarStiffness(ctx, m, w[0], true), REK_OK);
  const double q = 3.0, L = 4.0;
  RekVec6 r{0, q * L / 2, -q * L * L / 12, 0, q * L / 2, q * L * L / 12};
  RekCondenseEndSprings(w[0].K, w[0], true, &r);
  EXPECT_NEAR(r[1], 5 * q * L / 8, 1e-9);
  EXPECT_NEAR(r[2], -q * L * L / 8, 1e-9);
  EXPECT_NEAR(r[4], 3 * q * L / 8, 1e-9);
  EXPECT_NEAR(r[5], 0.0, 1e-9);
}

TEST(RekBarToGlobal, ZeroEndOffsetsChangeNothingAndRotationIsOrthogonal) {
  RekenModel m = eenStaaf(3, 4);
  RekContext ctx;
  std::vector<RekStaafWerk> a = RekMaakStaafWerk(m);
  m.eindZones.push_back({1, 0, 0, 0, 0, 0, 0});
  std::vector<RekStaafWerk> b = RekMaakStaafWerk(m);
  ASSERT_TRUE(b[0].eindZone);
  RekMat6 ka, kb;
  RekBarMatrices(ctx, m, a[0]);
  RekBarMatrices(ctx, m, b[0]);
  RekBarToGlobal(a[0], a[0].K, ka);
  RekBarToGlobal(b[0], b[0].K, kb);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) EXPECT_DOUBLE_EQ(ka[i][j], kb[i][j]);
  // local torsion = c rx + s ry with c = 0.6, s = 0.8
  EXPECT_DOUBLE_EQ(a[0].T[0][0], 0.6);
  EXPECT_DOUBLE_EQ(a[0].T[0][2], 0.8);
  // A rigid-body rotation about the bar axis is resisted; a rotation about the perpendicular plan axis
  // with the matching translation (rigid body) is not.
  const double L = 5, c = 0.6, s = 0.8, th = 1e-3;
  // Rigid rotation about the axis through node 1 perpendicular to the bar in plan: (rx, ry) = th (-s, c).
  // Node 2 then moves w = th * (offset cross) = rx*dy - ry*dx = th*(-s*4 - c*3) = -th*L.
  RekVec6 d{-s * th, 0, c * th, -s * th, -th * L, c * th};
  for (int i = 0; i < 6; ++i) {
    double f = 0;
    for (int j = 0; j < 6; ++j) f += ka[i][j] * d[j];
    EXPECT_NEAR(f, 0.0, 1e-6) << i;
  }
}

TEST(RekBarRotation, EccentricBarRunsBetweenItsOffsetEnds) {
  RekenModel m = eenStaaf(4, 0);
  m.eindZones.push_back({1, 0, 0, 0, 0, 0, 4});  // end moved 4 m along y: direction (4, 4)
  std::vector<RekStaafWerk> w = RekMaakStaafWerk(m);
  RekBarRotation(w[0].T, w[0], m);
  EXPECT_NEAR(w[0].T[0][0], std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(w[0].T[0][2], std::sqrt(0.5), 1e-15);
}

TEST(RekEccentricLink, TranslationOfTheOffsetEnd) {
  RekMat3 E;
  RekEccentricLink(E, 0.5, 0.25);
  // w_end = w + dy rx - dx ry
  EXPECT_EQ(E[1][0], 0.25);
  EXPECT_EQ(E[1][1], 1.0);
  EXPECT_EQ(E[1][2], -0.5);
  RekMat3 R;
  RekRotationMatrix(R, 90);
  EXPECT_NEAR(R[0][2], -1.0, 1e-15);
  EXPECT_NEAR(R[2][0], 1.0, 1e-15);
}

namespace {
struct Richting {
  double dx, dy;
};
}  // namespace

class RekTransformatieZonderZone : public ::testing::TestWithParam<Richting> {};

// A bar without end zones is transformed as one with zero end offsets, bit for bit: its global matrix and its
// load terms (axis-parallel bars put zeros of both signs into the rotation).
TEST_P(RekTransformatieZonderZone, EqualsTheZeroOffsetPathBitForBit) {
  const Richting r = GetParam();
  RekenModel m = eenStaaf(r.dx, r.dy);
  RekContext ctx;
  std::vector<RekStaafWerk> a = RekMaakStaafWerk(m);
  m.eindZones.push_back({1, 0, 0, 0, 0, 0, 0});
  std::vector<RekStaafWerk> b = RekMaakStaafWerk(m);
  ASSERT_FALSE(a[0].eindZone);
  ASSERT_TRUE(b[0].eindZone);
  const RekVec6 last{1.5, -2.25, 0.0, -0.0, 7.0, -3.5};
  const std::vector<int> positie{0, 1};
  std::vector<double> rhsA(6, 0.0), rhsB(6, 0.0);
  RekMat6 ka, kb;
  RekBarMatrices(ctx, m, a[0]);
  RekBarMatrices(ctx, m, b[0]);
  RekBarToGlobal(a[0], a[0].K, ka);
  RekBarToGlobal(b[0], b[0].K, kb);
  RekAddBarLoadTerms(a[0], last, rhsA.data(), positie);
  RekAddBarLoadTerms(b[0], last, rhsB.data(), positie);
  EXPECT_EQ(0, std::memcmp(&ka, &kb, sizeof ka));
  EXPECT_EQ(0, std::memcmp(rhsA.data(), rhsB.data(), rhsA.size() * sizeof(double)));
  EXPECT_EQ(0, std::memcmp(&a[0].T, &b[0].T, sizeof a[0].T));
  // Load terms and end forces turned to global axes, also with values far apart in size and a value that is
  // not finite (it spreads over the sums as in the full product).
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const RekVec6 reeksen[] = {{1e-300, 1e300, -0.0, 0.0, -1e-8, 3.0}, {0.0, -0.0, 0.0, -0.0, 0.0, -0.0},
                             {1.0, nan, 2.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0, -inf, 1.0}};
  for (const RekVec6& v : reeksen) {
    RekVec6 gA{}, gB{};
    RekBarLoadTermsGlobal(a[0], v, gA);
    RekBarLoadTermsGlobal(b[0], v, gB);
    EXPECT_EQ(0, std::memcmp(&gA, &gB, sizeof gA));
    a[0].eindKracht = b[0].eindKracht = v;
    const RekVec6 eA = RekBarGlobalEndForces(a[0]), eB = RekBarGlobalEndForces(b[0]);
    EXPECT_EQ(0, std::memcmp(&eA, &eB, sizeof eA));
  }
}

INSTANTIATE_TEST_SUITE_P(Richtingen, RekTransformatieZonderZone,
                         ::testing::Values(Richting{3, 4}, Richting{5, 0}, Richting{0, 5}, Richting{-5, 0},
                                           Richting{0, -5}, Richting{-3, -4}, Richting{1e-9, 7}));
