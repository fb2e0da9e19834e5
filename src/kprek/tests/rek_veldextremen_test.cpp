// Field extremes of result types: field ends, insides, the chord of long-term deflections, model extremes.
#include <gtest/gtest.h>

#include "rek_test_bouwer.h"
#include "rek_veldextremen.h"

using namespace kprek;
using kprektest::Bouwer;

TEST(RekCalcFieldExtremes, ASingleCaseFillsTheFieldAndTheModelExtremes) {
  Bouwer b;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(3, 0), k3 = b.knoop(6, 0);
  const int s1 = b.staaf(k1, k2, 0, 1, 1, 1), s2 = b.staaf(k2, k3, 0, 1, 1, 1);
  b.m.staven[s2 - 1].posInVeld = 3;
  for (int k : {k1, k3}) b.vast(k, 1), b.vast(k, 0);
  b.last(s1, 10, -10);
  b.last(s2, 10, -10);
  RekMaakVelden(b.m);
  RekAnalyse an(b.ctx, b.m);
  ASSERT_TRUE(b.los(an));
  ASSERT_EQ(RekCalcFieldExtremes(b.ctx, b.m, false, 0), 0);
  const RekVeld& v = b.m.lijsten.velden[0];
  EXPECT_DOUBLE_EQ(v.lengte, 6.0);
  // Moment (model sign, sagging negative): 0 at both ends, -qL^2/8 inside at 3 m.
  EXPECT_NEAR(v.d(13), 0.0, 1e-9);
  EXPECT_NEAR(v.d(17), 0.0, 1e-9);
  EXPECT_NEAR(v.d(16), -45.0, 1e-9);
  EXPECT_NEAR(v.d(15), 0.0, 1e-9);  // the search reaches the support end of the last bar
  EXPECT_NEAR(v.d(6), 3.0, 1e-9);
  // Shear as stored: -qL/2 at the start, +qL/2 at the end.
  EXPECT_NEAR(v.d(19), -30.0, 1e-9);
  EXPECT_NEAR(v.d(24), 30.0, 1e-9);
  // Model extremes: moment pair 0, shear pair 1, deflection pair 2.
  EXPECT_NEAR(b.m.lijsten.extremen[1], -45.0, 1e-9);
  EXPECT_NEAR(b.m.lijsten.extremen[2], 30.0, 1e-9);
  EXPECT_NEAR(b.m.lijsten.extremen[5], -5 * 10 * 1296 / (384 * b.EI()), 1e-12);
  EXPECT_EQ(b.m.tussenResultaatSoort, 0);
  // Asked again for the same type: nothing is searched.
  b.m.lijsten.velden[0].d(16) = 123;
  EXPECT_EQ(RekCalcFieldExtremes(b.ctx, b.m, false, 0), 0);
  EXPECT_EQ(b.m.lijsten.velden[0].d(16), 123);
  EXPECT_EQ(RekCalcFieldExtremes(b.ctx, b.m, false, 23), 1);
}

TEST(RekCalcFieldExtremes, LongTermDeflectionRelativeToTheChord) {
  // One field of one 4 m bar; deflection 2 mm at the start, 10 mm at the middle, 4 mm at the end: 7 mm.
  Bouwer b;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(4, 0);
  b.staaf(k1, k2, 0, 1, 1, 1);
  RekMaakVelden(b.m);
  auto punt = [](double a, double l, double c3, double c4, double c5) {
    RekResultPoint p;
    p.bg = p.id2 = p.id3 = 1;
    p.RI = 3;
    p.staaf = 1;
    p.start = a;
    p.lengte = l;
    p.c[3] = c3;
    p.c[4] = c4;
    p.c[5] = c5;
    p.c[6] = 1.0;
    return p;
  };
  RekLijst w{punt(0, 2, -0.004, 0.008, 0.002), punt(2, 2, -0.003, 0.006, 0.004)};
  RekResultaatLijsten& r = b.m.lijsten;
  r.afgeleidType = 131;
  r.afgeleid.slot[6] = std::make_unique<RekLijstArray>(1, w);
  r.afgeleid.slot[7] = std::make_unique<RekLijstArray>(1, w);
  ASSERT_EQ(RekCalcFieldExtremes(b.ctx, b.m, false, 131), 0);
  const RekVeld& v = r.velden[0];
  EXPECT_NEAR(v.d(27), 0.007, 1e-12);
  EXPECT_NEAR(v.d(9), 2.0, 1e-9);
  EXPECT_NEAR(v.verschilMax, 0.002, 1e-12);
  EXPECT_NEAR(v.d(25), 0.002, 1e-12);
  EXPECT_NEAR(v.d(29), 0.004, 1e-12);
}

TEST(RekFieldEnvelopes, DeflectionRelativeToTheChordAndTheLargestMoment) {
  // A simply supported field of two bars on springs of different stiffness: the chord between the ends
  // takes the support settlements out; the largest moment is q L^2 / 8.
  Bouwer b;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(3, 0), k3 = b.knoop(6, 0);
  const int s1 = b.staaf(k1, k2, 0, 1, 1, 1), s2 = b.staaf(k2, k3, 0, 1, 1, 1);
  b.m.staven[s2 - 1].posInVeld = 3;
  b.veer(k1, 1, 1e4);
  b.veer(k3, 1, 2e4);
  b.vast(k1, 0);
  b.vast(k3, 0);
  b.last(s1, 10, -10);
  b.last(s2, 10, -10);
  RekMaakVelden(b.m);
  RekAnalyse an(b.ctx, b.m);
  ASSERT_TRUE(b.los(an));
  ASSERT_EQ(RekFieldDeflectionEnvelope(b.ctx, b.m), 0);
  const RekVeld& v = b.m.lijsten.velden[0];
  ASSERT_TRUE(v.heeftDoorbuiging[0]);
  EXPECT_NEAR(v.doorbuiging[0], -5 * 10 * 1296 / (384 * b.EI()), 1e-9);
  EXPECT_EQ(v.doorbuigingKetens[0].size(), 2u);
  ASSERT_EQ(RekFieldMaxValue(b.ctx, b.m), 0);
  EXPECT_NEAR(b.m.lijsten.velden[0].maxWaarde, 45.0, 1e-9);
  double w = -1e99;
  EXPECT_TRUE(RekBarDeflectionExtreme(b.ctx, 3.0, b.keten(s1), s1, w, 1));
  EXPECT_NEAR(w, b.waarde(s1, 3.0, 4), 1e-15);
}
