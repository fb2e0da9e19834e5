// Result queries along bars and the joined chains of the design checks.
#include <gtest/gtest.h>

#include <cmath>

#include "rek_test_bouwer.h"
#include "rek_zebkop.h"

using namespace kprek;
using kprektest::Bouwer;

namespace {

// A beam of two bars (beam 1, field 1) over 6 m: case 1 a uniform load, case 2 a force at 2 m of bar 1 and a
// torque, combination 1.35 x 1 + 1.5 x 2.
struct Balk {
  Bouwer b;
  RekAnalyse an{b.ctx, b.m};
  int s1 = 0, s2 = 0;
  Balk() {
    const int k1 = b.knoop(0, 0), k2 = b.knoop(3, 0), k3 = b.knoop(6, 0);
    s1 = b.staaf(k1, k2, 0, 1, 1, 1);
    s2 = b.staaf(k2, k3, 0, 1, 1, 1);
    b.m.staven[s2 - 1].posInVeld = 3;
    b.m.staven[s2 - 1].posInBalk = 3;
    for (int k : {k1, k3}) b.vast(k, 1), b.vast(k, 0);
    b.last(s1, 10, -10, 0, 0, 0, 0);
    b.last(s2, 10, -10, 0, 0, 0, 0);
    b.last(s1, 11, -30, 0, 2.0, 0, 1);
    b.last(s2, 1, 4.0, 0, 0, 0, 1);
    b.m.kombinaties.push_back({1, 1, 0, 2, "C1"});
    b.m.termen.push_back({1, 1, 1.35});
    b.m.termen.push_back({1, 2, 1.5});
    RekMaakVelden(b.m);
  }
};

}  // namespace

TEST(RekGetValuesAtPosition, ErrorsSignsAndRepeatedSearches) {
  Balk t;
  ASSERT_TRUE(t.b.los(t.an, 0));
  const RekLijst& k = t.b.keten(t.s1);
  const int n = static_cast<int>(k.size());
  const int vl[4] = {1, 1, 1, 1};
  RekPositieAntwoord a;
  double x = 1.0;
  RekGetValuesAtPosition(t.b.ctx, x, 0, 3, 2, vl, 0, t.s1, 0, 0, 0, k.data(), n, a);
  EXPECT_EQ(a.fout, 1);
  EXPECT_EQ(a.aantal, 0);
  RekGetValuesAtPosition(t.b.ctx, x, 0, 3, 2, vl, 0, 0, 1, 0, 0, k.data(), n, a);
  EXPECT_EQ(a.fout, 2);
  RekGetValuesAtPosition(t.b.ctx, x, 0, 3, 2, vl, 0, 7, 1, 0, 0, k.data(), n, a);
  EXPECT_EQ(a.fout, 2);  // no point of the chain has bar 7
  // Model sign: sagging moment negative, the shear as stored, deflection downward negative.
  x = 3.0;
  RekGetValuesAtPosition(t.b.ctx, x, 0, 3, 2, vl, 0, t.s1, 1, 0, 0, k.data(), n, a);
  ASSERT_EQ(a.fout, 0);
  ASSERT_EQ(a.aantal, 1);
  EXPECT_NEAR(a.waarden[1], -10 * 36 / 8.0, 1e-9);
  EXPECT_NEAR(a.waarden[0], 0.0, 1e-9);
  EXPECT_NEAR(a.waarden[3], -5 * 10 * std::pow(6, 4) / (384 * t.b.EI()), 1e-12);
  x = 0;
  RekGetValuesAtPosition(t.b.ctx, x, 0, 3, 1, vl, 0, t.s1, 1, 0, 0, k.data(), n, a);
  EXPECT_NEAR(a.waarden[0], t.b.m.staafRes[t.s1 - 1].v[2], 1e-9);
  // Two identical search calls: the second answers the next hit.
  double p = 0.5;
  RekGetValuesAtPosition(t.b.ctx, p, 1, 3, 2, vl, 0, t.s1, 1, 0, 0, k.data(), n, a);
  ASSERT_EQ(a.fout, 0);
  EXPECT_NEAR(p, 3.0, 1e-9);  // the bar end (the shear is 0 there)
  RekGetValuesAtPosition(t.b.ctx, p, 1, 3, 2, vl, 0, t.s1, 1, 0, 0, k.data(), n, a);
  EXPECT_EQ(a.fout, 6);
}

TEST(RekGetValuesAtPosition, TheCacheIsKeyedByTheChainItSearched) {
  Balk t;
  ASSERT_TRUE(t.b.los(t.an, 0));
  const RekLijst gelijk = t.b.keten(t.s2);
  ASSERT_TRUE(t.b.los(t.an, 1));
  const RekLijst punt = t.b.keten(t.s1);
  const int vl[4] = {0, 1, 0, 0};
  RekPositieAntwoord a;
  // The same query on the first chain, then on the second chain of the same bar number.
  RekLijst eerste = gelijk;
  for (RekResultPoint& q : eerste) q.staaf = t.s1;
  double p = 0.1;
  RekGetValuesAtPosition(t.b.ctx, p, 1, 3, 2, vl, 0, t.s1, 1, 0, 0, eerste.data(), static_cast<int>(eerste.size()), a);
  ASSERT_EQ(a.fout, 0);
  EXPECT_NEAR(p, 3.0, 1e-9);  // past the peak at its start: the next extreme is the support end
  p = 0.1;
  RekGetValuesAtPosition(t.b.ctx, p, 1, 3, 2, vl, 0, t.s1, 1, 0, 0, punt.data(), static_cast<int>(punt.size()), a);
  ASSERT_EQ(a.fout, 0);
  EXPECT_NEAR(p, 2.0, 1e-9);  // the kink under the force of the other chain
}

TEST(RekGetBeamValuesAtDistance, AJointGivesBothBars) {
  Balk t;
  ASSERT_TRUE(t.b.los(t.an, 1));
  RekStaafReeks reeks;
  RekMakeBarChain(t.b.m, reeks, 1, 2);
  ASSERT_EQ(reeks.staven.size(), 2u);
  EXPECT_EQ(reeks.naam, "staven_eenheid");
  EXPECT_DOUBLE_EQ(reeks.staven[1].begin, 3.0);
  GevalSelector s{2, 0, 1};
  int n = 0, twee = 0;
  RekLijst p;
  ASSERT_EQ(ZEBKOP1(t.b.m, reeks, s, 0, n, p, twee), 0);
  EXPECT_EQ(twee, 0);
  RekLijst lijst(p.begin(), p.begin() + n);
  while (!lijst.empty() && lijst.back().staaf == 0) lijst.pop_back();
  int aantal = 0;
  double w[2], d = 3.0;
  ASSERT_EQ(RekGetBeamValuesAtDistance(t.b.ctx, 0, lijst, aantal, w, d), 0);
  EXPECT_EQ(aantal, 2);
  EXPECT_NEAR(w[0], w[1], 1e-9);  // no load at the joint: the shear continues
  d = 2.0;
  ASSERT_EQ(RekGetBeamValuesAtDistance(t.b.ctx, 0, lijst, aantal, w, d), 0);
  EXPECT_EQ(aantal, 2);  // the jump under the force
  EXPECT_NEAR(w[0] - w[1], -30.0, 1e-9);
  double v = 0;
  d = 2.0;
  ASSERT_EQ(RekGetBeamMaxValueAtDistance(t.b.ctx, 0, 1, lijst, v, d, 0.01, 0.001, 1), 0);
  d = 7;
  EXPECT_EQ(RekGetBeamValuesAtDistance(t.b.ctx, 0, lijst, aantal, w, d), -1);
}

TEST(ZEBKOP, AnotherCaseInTheModelAnswersMinus4) {
  Balk t;
  ASSERT_TRUE(t.b.los(t.an, 2));  // the model holds the combination
  RekStaafReeks reeks;
  RekMakeBarChain(t.b.m, reeks, 1, 2);
  const GevalSelector gevalSel{1, 0, 0};
  int n = 0, twee = 0;
  RekLijst p;
  EXPECT_EQ(ZEBKOP1(t.b.m, reeks, gevalSel, 1, n, p, twee), -4);
  EXPECT_EQ(ZEBKOP2(t.b.m, 0, gevalSel, 1, n, p, twee), -4);
  double uit[8];
  EXPECT_EQ(ZEBKOP3(t.b.ctx, &t.b.m, reeks, gevalSel, 1.0, uit), -4);
  std::unique_ptr<RekResultSelection> sel;
  EXPECT_EQ(ZEBKOP4(t.b.m, 0, 0, 0, 0, 0, 1, twee, sel), -4);
  // The combination selector is served.
  const GevalSelector komb{1, 1, 0};
  EXPECT_EQ(ZEBKOP1(t.b.m, reeks, komb, 1, n, p, twee), 0);
  EXPECT_EQ(ZEBKOP2(t.b.m, 0, komb, 1, n, p, twee), 0);
  EXPECT_EQ(p[0].oorsprong, 0.0);
  ASSERT_EQ(ZEBKOP3(t.b.ctx, &t.b.m, reeks, komb, 3.0, uit), 0);
  EXPECT_NEAR(uit[0], uit[4], 1e-9);  // one case: maximum and minimum agree
  EXPECT_EQ(ZEBKOP3(t.b.ctx, nullptr, reeks, komb, 3.0, uit), -4);
}

TEST(ZEBKOP4, AOneListSelectionGivesBendingAndTorsion) {
  Balk t;
  ASSERT_TRUE(t.b.los(t.an, 1));
  int twee = -1;
  std::unique_ptr<RekResultSelection> sel;
  ASSERT_EQ(ZEBKOP4(t.b.m, 0, 0, 1, 0, 1, 1, twee, sel), 0);  // the bars of field 0, load case 2
  EXPECT_EQ(twee, 0);
  ASSERT_TRUE(sel);
  EXPECT_EQ(sel->elementen, (std::vector<int32_t>{0, 1}));
  EXPECT_GT(sel->aantal1, 1);
  EXPECT_GT(sel->aantal2, 1);
  EXPECT_EQ(sel->lijst1[0].RI, 3);
  EXPECT_EQ(sel->lijst2[0].RI, 4);
  EXPECT_EQ(sel->lijst1[sel->aantal1 - 1].staaf, 0);  // a zero record ends the list
  EXPECT_DOUBLE_EQ(RekSelectionLength(t.b.m, *sel), 6.0);
  double mm[12];
  RekSelectionMinMax(t.b.ctx, t.b.m, *sel, 2.0, mm);
  EXPECT_NEAR(mm[6 + 0] - mm[0], 30.0, 1e-9);  // the shear jumps by the force at 2 m
  std::vector<double> pos;
  sel->grootheid = 1;
  ASSERT_EQ(RekSelectionExtremes(t.b.ctx, t.b.m, *sel, 1, 0, 0, pos), 0);
  ASSERT_GE(pos.size(), 2u);
  EXPECT_NEAR(pos[1], 2.0, 1e-6);  // the moment's peak under the force
  double st[5];
  EXPECT_EQ(RekGetStiffnessStretchAt(t.b.m, *sel, 1.0, st), -4);
  EXPECT_EQ(ZEBKOP4(t.b.m, 1, 0, 3, -1, 0, 1, twee, sel), 0);  // kind -1: the element list only
  EXPECT_EQ(sel->elementen, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(RekFreeResultSelection(sel), 0);
  EXPECT_FALSE(sel);
}

// Two linearised pieces of bar 1 (family 3): shear +5 on 0..1 m and -5 on 1..2 m, moment 5x rising to 5 at the
// joint and 10 - 5x falling after it; the moment is continuous at x = 1, the shear jumps by 10.
TEST(RekBarPointValues, AJointGivesTwoSidesOnlyWhereTheyDiffer) {
  RekContext ctx;
  RekResultPoint p[2];
  for (int i = 0; i < 2; ++i) {
    p[i].RI = 3;
    p[i].Omh = REK_OMH_LINEAIR;
    p[i].staaf = 1;
    p[i].punt = i + 1;
    p[i].start = i;
    p[i].lengte = 1;
  }
  p[0].c[0] = 5;   // shear
  p[0].c[3] = 5;   // moment slope
  p[1].c[0] = -5;
  p[1].c[2] = 10;
  p[1].c[3] = -5;
  const int V = RekQuantityCode(3, 0), M = RekQuantityCode(3, 1);
  auto vraag = [](double x, unsigned niveaus) {
    RekKetenVraag v;
    v.positie = x;
    v.familie = 3;
    v.niveau = 2;
    v.alleNiveaus = true;
    v.niveaus = niveaus;
    return v;
  };
  // The moment alone at the joint: the sides agree, one is handed out.
  RekKetenVraag v = vraag(1.0, 0x2);
  RekBarPointValues(ctx, v, p, 2);
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.aantalZijden, 1);
  EXPECT_NEAR(v.waarden[RekWaardeIndex(M, 0)], 5.0, 1e-12);
  // A chain that is not linearised keeps both sides at every joint.
  RekKetenVraag w = vraag(1.0, 0x2);
  RekChainValues(ctx, w, p, 2);
  EXPECT_EQ(w.aantalZijden, 2);
  // Shear and moment: the shear jumps, so both sides, the left one first.
  v = vraag(1.0, 0x3);
  RekBarPointValues(ctx, v, p, 2);
  ASSERT_EQ(v.aantalZijden, 2);
  EXPECT_NEAR(v.waarden[RekWaardeIndex(V, 0)], 5.0, 1e-12);
  EXPECT_NEAR(v.waarden[RekWaardeIndex(V, 1)], -5.0, 1e-12);
  EXPECT_NEAR(v.waarden[RekWaardeIndex(M, 1)], 5.0, 1e-12);
  // Inside a piece: its straight line.
  v = vraag(1.5, 0x3);
  RekBarPointValues(ctx, v, p, 2);
  EXPECT_EQ(v.aantalZijden, 1);
  EXPECT_NEAR(v.waarden[RekWaardeIndex(M, 0)], 2.5, 1e-12);
  // Beyond the chain: status 4, no values.
  v = vraag(2.5, 0x3);
  RekBarPointValues(ctx, v, p, 2);
  EXPECT_EQ(v.status, 4);
  EXPECT_EQ(v.aantalZijden, 0);
}
