// Result accessors of the application, value ranges, turned reactions and the chords of kind-5 results.
#include <gtest/gtest.h>

#include <cmath>

#include "rek_test_bouwer.h"
#include "rek_toegang.h"

using namespace kprek;
using kprektest::Bouwer;

namespace {

struct Ligger {
  Bouwer b;
  RekAnalyse an{b.ctx, b.m};
  Ligger() {
    const int k1 = b.knoop(0, 0), k2 = b.knoop(6, 0);
    const int s = b.staaf(k1, k2);
    for (int k : {k1, k2}) b.vast(k, 1), b.vast(k, 0);
    b.last(s, 10, -10);
    EXPECT_TRUE(b.los(an));
  }
};

RekResultPoint lijn(double a, double b, double va, double vb) {
  RekResultPoint p;
  p.RI = 3;
  p.staaf = 1;
  p.Omh = REK_OMH_LINEAIR;
  p.start = a;
  p.lengte = b - a;
  p.c[3] = (vb - va) / (b - a);  // level 2 (moment): constant and slope
  p.c[2] = va - p.c[3] * a;
  return p;
}

}  // namespace

TEST(RekToegang, ResultsAtAPointOverAResultType) {
  Ligger t;
  float uit[10];
  int32_t gevallen[10] = {};
  RekGetResultsAtPointEx(t.b.ctx, &t.b.m, 0, 3.0f, 0, uit, true, gevallen);
  EXPECT_NEAR(uit[2], -45.0f, 1e-4);  // moment minimum and maximum (one case)
  EXPECT_NEAR(uit[3], -45.0f, 1e-4);
  EXPECT_NEAR(uit[0], 0.0f, 1e-4);    // shear
  EXPECT_EQ(gevallen[2], 1);
  RekGetResultsAtPoint(t.b.ctx, &t.b.m, 0, 3.0f, 4, uit);  // a type without lists
  for (float v : uit) EXPECT_EQ(v, 0.0f);
  RekGetResultsAtPoint(t.b.ctx, nullptr, 0, 3.0f, 0, uit);
  EXPECT_EQ(uit[2], 0.0f);
}

// The table at a point: the row of each pair holds the quantities that go with its least and greatest value in
// the same case. The beam of 6 m under 10 kN/m at mid-span: moment -45 kNm (q L^2 / 8), shear 0, and the
// deflection that goes with it the one the point query gives; one entry alone gives the pair's values.
TEST(RekToegang, TheTableAtAPointHoldsTheValuesThatGoWithTheExtremes) {
  Ligger t;
  double tabel[72];
  RekGetResultsTableAtPoint(t.b.ctx, &t.b.m, 0, 3.0f, 0, tabel);
  float uit[10];
  RekGetResultsAtPoint(t.b.ctx, &t.b.m, 0, 3.0f, 0, uit);
  const double* laag = tabel;
  const double* hoog = tabel + 36;
  EXPECT_NEAR(laag[6 * 1 + 1], -45.0, 1e-4);  // moment row, moment column
  EXPECT_NEAR(hoog[6 * 1 + 1], -45.0, 1e-4);
  EXPECT_NEAR(laag[6 * 1 + 0], 0.0, 1e-4);    // the shear that goes with it
  EXPECT_NEAR(laag[6 * 1 + 3], uit[4], 1e-6 * std::fabs(uit[4]));  // the deflection that goes with it
  EXPECT_LT(uit[4], 0.0f);                   // downward
  EXPECT_NEAR(laag[6 * 3 + 1], -45.0, 1e-4);  // the deflection row carries the moment of its case
  for (int k = 4; k < 6; ++k) EXPECT_EQ(laag[6 * 1 + k], 0.0);  // no torsion in a bending row
  RekGetResultsTableAtPoint(t.b.ctx, nullptr, 0, 3.0f, 0, tabel);
  for (double v : tabel) EXPECT_EQ(v, 0.0);
  // One entry as it stands: block 0 holds the case's list in entry 0, read for its pair, the shear (at 1 m
  // 10 x (3 - 1) = 20 kN in size, as the point query gives it), never the moment; entry 2 holds no list.
  float slot[10];
  RekGetResultsAtPoint(t.b.ctx, &t.b.m, 0, 1.0f, 0, uit);
  EXPECT_NEAR(std::fabs(uit[0]), 20.0f, 1e-4);
  RekGetResultsAtPointSlot(t.b.ctx, &t.b.m, 0, 1.0f, 0, 0, slot);
  EXPECT_NEAR(slot[0], uit[0], 1e-4);
  EXPECT_NEAR(slot[1], uit[1], 1e-4);
  EXPECT_EQ(slot[2], 0.0f);
  EXPECT_EQ(slot[3], 0.0f);
  for (int entry : {2, 12}) {
    RekGetResultsAtPointSlot(t.b.ctx, &t.b.m, 0, 1.0f, 0, entry, slot);
    for (float v : slot) EXPECT_EQ(v, 0.0f);
  }
  // The blocks: kind 0..10 its own, another kind block 0; node envelopes only for kinds 0..10.
  EXPECT_EQ(RekGetKindBlock(&t.b.m, 4), &t.b.m.lijsten.blok[4]);
  EXPECT_EQ(RekGetKindBlock(&t.b.m, 11), &t.b.m.lijsten.blok[0]);
  EXPECT_EQ(RekGetKindBlock(nullptr, 0), nullptr);
  EXPECT_EQ(RekGetEnvelopeBlock(&t.b.m, 3), &t.b.m.lijsten.knoopOmhullende[3]);
  EXPECT_EQ(RekGetEnvelopeBlock(&t.b.m, 11), nullptr);
}

TEST(RekToegang, CountsMapsAndTolerances) {
  Ligger t;
  EXPECT_EQ(RekGetResultArray(&t.b.m, 11, 0), t.b.m.lijsten.huidigA.get());
  EXPECT_EQ(RekGetResultArray(nullptr, 0, 0), nullptr);
  RekLijst l(500, lijn(0, 1, 0, 0));
  EXPECT_EQ(RekCountResultPoints(&l), 500);
  l[0].staaf = 0;
  EXPECT_EQ(RekCountResultPoints(&l), 0);
  EXPECT_EQ(RekCountListRecords(&l), 1);
  EXPECT_EQ(RekCountResultPoints(nullptr), 0);
  int code = -1;
  double tol = -1;
  RekResultTolerance(2, code, tol);
  EXPECT_EQ(code, -1);
  RekResultTolerance(3, code, tol);
  EXPECT_EQ(code, 3);
  EXPECT_DOUBLE_EQ(tol, 1e-4);
  EXPECT_EQ(RekResultaatSoortNaarSoort(104), 104);
  EXPECT_EQ(RekResultaatSoortNaarSoort(101), 7);
  EXPECT_EQ(RekResultaatSoortNaarSoort(132), 3);
  EXPECT_TRUE(RekIsDoorbuigingsSoort(122));
  EXPECT_FALSE(RekIsDoorbuigingsSoort(114));
  EXPECT_TRUE(RekCheckResultLists(t.b.ctx, *t.b.m.lijsten.huidigA));
  RekLijstArray fout(1, RekLijst{lijn(0, 1, 0, 0)});
  (*fout[0])[0].Omh = 7;
  EXPECT_FALSE(RekCheckResultLists(t.b.ctx, fout));
  EXPECT_EQ(t.b.ctx.meldingen.back().onderwerp, "Internal Error");
  double mn, mx;
  ASSERT_TRUE(RekSectionValueRange(t.b.ctx, t.b.m, 0, false, 3, 2, mn, mx));
  EXPECT_NEAR(mn, -45.0, 1e-9);
  EXPECT_NEAR(mx, 0.0, 1e-9);
  double a, b, a2, b2;
  EXPECT_FALSE(RekSupportReactionRotated(t.b.m, t.b.m.knoopResB, nullptr, 0, a, b, a2, b2));
  EXPECT_NEAR(b, t.b.m.knoopResB[0].v[2], 1e-12);
  EXPECT_EQ(b2, b);
}

TEST(RekKoorden, CollinearPointsKeepTheirValuesAndChordsRunOutside) {
  RekLijst recht{lijn(0, 1, 0, 2), lijn(1, 2, 2, 4)};
  const RekLijst oud = recht;
  RekKoorden(recht, 2);
  for (size_t i = 0; i < recht.size(); ++i)
    for (double X : {recht[i].begin(), recht[i].eind()})
      EXPECT_NEAR(RekLinearValue(recht[i], 2, X), RekLinearValue(oud[i], 2, X), 1e-12);
  RekLijst krom;
  for (int i = 0; i < 4; ++i) krom.push_back(lijn(i, i + 1, i * i, (i + 1) * (i + 1)));
  const RekLijst voor = krom;
  RekKoorden(krom, 2);
  for (size_t i = 0; i < krom.size(); ++i) {
    for (double X : {krom[i].begin(), krom[i].eind()})
      EXPECT_GE(RekLinearValue(krom[i], 2, X), RekLinearValue(voor[i], 2, X) - 1e-12);
    EXPECT_NEAR(krom[i].c[3], 4.0, 1e-12);  // one chord y = 4x over the four points
  }
}

TEST(RekKoorden, ACombinationWithoutKind5LoadCasesIsLeftAlone) {
  Ligger t;
  t.b.m.lijsten.blok[0].slot[2] = std::make_unique<RekLijstArray>(1, RekLijst{lijn(0, 1, 0, 1), lijn(1, 2, 1, 4)});
  const RekLijst voor = *(*t.b.m.lijsten.blok[0].slot[2])[0];
  RekKoordenKind5(t.b.ctx, t.b.m, 0, 0);
  EXPECT_EQ((*(*t.b.m.lijsten.blok[0].slot[2])[0])[1].c[2], voor[1].c[2]);
  t.b.m.belastingGevallen[0].soort = 5;
  RekKoordenKind5(t.b.ctx, t.b.m, 0, 0);
  EXPECT_NE((*(*t.b.m.lijsten.blok[0].slot[2])[0])[1].c[3], voor[1].c[3]);
}
