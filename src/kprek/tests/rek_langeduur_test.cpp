// The short-term and long-term pair of envelope kind 3.
#include <gtest/gtest.h>

#include "rek_langeduur.h"
#include "rek_test_bouwer.h"

using namespace kprek;
using kprektest::Bouwer;

namespace {

// One bar of 2 m; a list of one polynomial point with a constant deflection w (EI divisor 1).
RekLijstArrayPtr doorbuiging(double w) {
  RekResultPoint p;
  p.bg = p.id2 = p.id3 = 1;
  p.RI = 3;
  p.staaf = 1;
  p.punt = 1;
  p.lengte = 2;
  p.c[5] = w;
  p.c[6] = 1;
  return std::make_unique<RekLijstArray>(1, RekLijst{p});
}

double w(const RekLijstArrayPtr& a) {
  const RekResultPoint& p = (*a)[0]->front();
  return p.lineair() ? p.c[6] : p.c[5];
}

struct Model {
  Bouwer b;
  Model() {
    const int k1 = b.knoop(0, 0), k2 = b.knoop(2, 0);
    b.staaf(k1, k2);
    RekResultaatLijsten& r = b.m.lijsten;
    r.paar[3][0] = doorbuiging(-0.004);
    r.paar[3][1] = doorbuiging(-0.001);
    RekKnoopResultaatMinMax k;
    k.knoop = 1;
    k.min[2] = -0.004;
    k.max[2] = -0.001;
    k.gezet = true;
    r.knoopOmhullende[3].A = {k};
  }
};

}  // namespace

TEST(RekLangeDuur, ShortTermKeptThenTheDifferenceOfTheTwoRuns) {
  Model md;
  RekResultaatLijsten& r = md.b.m.lijsten;
  for (int e = 0; e < 10; ++e) r.blok[3].slot[e] = doorbuiging(0.1 * e);
  ASSERT_EQ(RekBewaarKortDuur(md.b.ctx, md.b.m), 1);
  for (int e = 0; e < 8; ++e) EXPECT_DOUBLE_EQ(w(r.soort3[0].slot[e]), e % 2 == 0 ? -0.004 : -0.001) << e;
  EXPECT_DOUBLE_EQ(w(r.soort3[0].slot[8]), 0.8);
  EXPECT_DOUBLE_EQ(w(r.soort3[0].slot[9]), 0.9);
  EXPECT_DOUBLE_EQ(w(r.soort3[1].slot[0]), -0.004);
  EXPECT_DOUBLE_EQ(w(r.soort3[1].slot[1]), -0.001);
  ASSERT_EQ(r.langeDuurKnoop.A.size(), 1u);
  EXPECT_DOUBLE_EQ(r.langeDuurKnoop.A[0].min[2], -0.004);

  // The long-term run: 2.5 times the deflections.
  r.paar[3][0] = doorbuiging(-0.010);
  r.paar[3][1] = doorbuiging(-0.0025);
  r.knoopOmhullende[3].A[0].min[2] = -0.010;
  r.knoopOmhullende[3].A[0].max[2] = -0.0025;
  ASSERT_EQ(RekLangeDuurVerschil(md.b.ctx, md.b.m), 1);
  EXPECT_TRUE(r.heeftSoort3Extra);
  EXPECT_NEAR(w(r.soort3[1].slot[0]), 0.006, 1e-15);
  EXPECT_NEAR(w(r.soort3[1].slot[1]), 0.0015, 1e-15);
  EXPECT_NEAR(w(r.soort3[1].slot[6]), 0.006, 1e-15);
  EXPECT_NEAR(w(r.soort3[1].slot[7]), 0.0015, 1e-15);
  EXPECT_NEAR(r.langeDuurKnoop.A[0].min[2], 0.006, 1e-15);
  EXPECT_NEAR(r.langeDuurKnoop.A[0].max[2], 0.0015, 1e-15);
  // The new pair itself is left as the long-term run made it.
  EXPECT_DOUBLE_EQ(w(r.paar[3][0]), -0.010);
  // A reset of the results drops the long-term node pair.
  RekResetResultLists(r, 1);
  EXPECT_TRUE(r.langeDuurKnoop.A.empty());
}

TEST(RekLangeDuur, OneCaseKeepsTheFirstArrayLinearised) {
  Model md;
  RekResultaatLijsten& r = md.b.m.lijsten;
  r.blok[3].slot[0] = doorbuiging(0.5);
  r.blok[3].slot[8] = doorbuiging(0.7);
  ASSERT_EQ(RekBewaarKortDuur(md.b.ctx, md.b.m), 1);
  ASSERT_TRUE(r.soort3[0].slot[0]);
  const RekLijst& l = *(*r.soort3[0].slot[0])[0];
  EXPECT_TRUE(l.front().lineair());
  EXPECT_DOUBLE_EQ(w(r.soort3[0].slot[0]), -0.004);
  EXPECT_FALSE(r.soort3[0].slot[1]);
  EXPECT_DOUBLE_EQ(w(r.soort3[0].slot[8]), 0.7);
}

TEST(RekLangeDuur, AMissingShortTermListFailsTheDifference) {
  Model md;
  RekResultaatLijsten& r = md.b.m.lijsten;
  r.knoopOmhullende[3] = {};
  ASSERT_EQ(RekBewaarKortDuur(md.b.ctx, md.b.m), 1);
  EXPECT_TRUE(r.langeDuurKnoop.A.empty());  // no node results of kind 3: the long-term pair is empty
  (*r.soort3[1].slot[1])[0].reset();  // the kept list of the bar is gone
  EXPECT_EQ(RekLangeDuurVerschil(md.b.ctx, md.b.m), 0);
  EXPECT_TRUE(r.paar[3][0] && r.paar[3][1]);  // the lent pair is back
}
