// Chord deflections of the spans in the variant runs and the step after a combination.
#include <gtest/gtest.h>

#include "rek_koorde.h"
#include "rek_test_bouwer.h"

using namespace kprek;
using kprektest::Bouwer;

namespace {

// A 6 m field of two bars on springs of different stiffness, 10 kN/m downward in case 1 and 20 kN/m in case 2:
// relative to the chord the deflection is the simply supported one, -5 q L^4 / (384 EI) at mid-span.
struct Veld {
  Bouwer b;
  int k1 = 0, k3 = 0, s1 = 0, s2 = 0;
  Veld() {
    k1 = b.knoop(0, 0);
    const int k2 = b.knoop(3, 0);
    k3 = b.knoop(6, 0);
    s1 = b.staaf(k1, k2, 0, 1, 1, 1);
    s2 = b.staaf(k2, k3, 0, 1, 1, 1);
    b.m.staven[s2 - 1].posInVeld = 3;
    b.veer(k1, 1, 1e4);
    b.veer(k3, 1, 2e4);
    b.vast(k1, 0);
    b.vast(k3, 0);
    for (int g = 0; g < 2; ++g) {
      b.last(s1, 10, -10.0 * (g + 1), 0, 0, 0, g);
      b.last(s2, 10, -10.0 * (g + 1), 0, 0, 0, g);
    }
    RekMaakVelden(b.m);
  }
  double w0() const { return -5 * 10 * 1296 / (384 * b.EI()); }
};

}  // namespace

TEST(RekFieldChordDeflection, SearchedInKindTwoThenTakenAtItsPositions) {
  Veld t;
  RekAnalyse an(t.b.ctx, t.b.m);
  ASSERT_TRUE(t.b.los(an, 0));
  ASSERT_EQ(RekFieldChordDeflection(t.b.ctx, t.b.m, 2), 0);
  const RekVeld& v = t.b.m.lijsten.velden[0];
  ASSERT_TRUE(v.heeftKoorde);
  EXPECT_NEAR(v.koordeDoorbuiging[0], t.w0(), 1e-12);
  EXPECT_NEAR(v.koordePositie[0], 3.0, 1e-6);
  // The chord ends: the spring settlements 30 kN / k.
  EXPECT_NEAR(v.koordeEinden[0], -30.0 / 1e4, 1e-12);
  EXPECT_NEAR(v.koordeEinden[1], -30.0 / 2e4, 1e-12);
  // Kind 4 (the long-term variant) evaluates at the positions kind 2 found: twice the load, twice the value.
  ASSERT_TRUE(t.b.los(an, 1));
  ASSERT_EQ(RekFieldChordDeflection(t.b.ctx, t.b.m, 4), 0);
  EXPECT_NEAR(v.koordeDoorbuiging[0], 2 * t.w0(), 1e-12);
  EXPECT_NEAR(v.koordePositie[0], 3.0, 1e-6);
  EXPECT_NEAR(v.koordeEinden[0], -60.0 / 1e4, 1e-12);
  // The smaller first case afterwards does not replace the stored minimum.
  ASSERT_TRUE(t.b.los(an, 0));
  ASSERT_EQ(RekFieldChordDeflection(t.b.ctx, t.b.m, 2), 0);
  EXPECT_NEAR(v.koordeDoorbuiging[0], 2 * t.w0(), 1e-12);
}

TEST(RekCombPostProcess, ChordsInTheVariantModesMaximaOtherwiseNothingForTheImmediateType) {
  struct Geval {
    int modus, type, onmiddellijk;
    bool koorde, max;
  };
  const Geval gevallen[] = {
      {-22, 2, 2, true, false},
      {-24, 4, 2, false, false},  // kind 4 without positions from kind 2: nothing stored
      {-3, 2, 2, false, false},   // the immediate type
      {-3, 1, 2, false, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.modus * 100 + g.type);
    Veld t;
    RekAnalyse an(t.b.ctx, t.b.m);
    ASSERT_TRUE(t.b.los(an, 0));
    ASSERT_EQ(RekCombPostProcess(t.b.ctx, g.modus, g.type, t.b.m, g.onmiddellijk), 0);
    const RekVeld& v = t.b.m.lijsten.velden[0];
    EXPECT_EQ(v.heeftKoorde, g.koorde);
    EXPECT_EQ(v.heeftMax, g.max);
    if (g.max) {
      EXPECT_NEAR(v.maxWaarde, 45.0, 1e-9);
    }
  }
}
