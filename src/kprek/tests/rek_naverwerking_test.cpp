// Pairs of envelope kind 1, accidental-fixity moment lines and the copy of a pair of list arrays.
#include <gtest/gtest.h>

#include "rek_naverwerking.h"
#include "rek_omhullende.h"
#include "rek_test_bouwer.h"
#include "rek_toegang.h"
#include "rek_veldextremen.h"

using namespace kprek;
using kprektest::Bouwer;

namespace {

// A simply supported beam of 6 m in one field of two 3 m bars under 10 kN/m downward: chain moment
// M(x) = 5 x (6 - x) (sagging positive), -45 kNm at mid-span in the model's sign.  Block 1 holds the case.
struct Ligger {
  Bouwer b;
  int s1 = 0, s2 = 0;
  Ligger() {
    const int k1 = b.knoop(0, 0), k2 = b.knoop(3, 0), k3 = b.knoop(6, 0);
    s1 = b.staaf(k1, k2, 0, 1, 1, 1);
    s2 = b.staaf(k2, k3, 0, 1, 1, 1);
    b.m.staven[s2 - 1].posInVeld = b.m.staven[s2 - 1].posInBalk = 3;
    for (int k : {k1, k3}) b.vast(k, 1), b.vast(k, 0);
    b.last(s1, 10, -10);
    b.last(s2, 10, -10);
    b.m.balken.resize(1);
    RekMaakVelden(b.m);
    EXPECT_EQ(b.m.lijsten.velden[0].steunpunt, 3);  // both ends on supports
    RekAnalyse an(b.ctx, b.m);
    EXPECT_TRUE(b.los(an));
    EXPECT_EQ(RekUpdateEnvelope(b.ctx, b.m, true, 1, 1, false), 0);
    EXPECT_EQ(RekCalcIntermediateResults(b.ctx, &b.m, 1), 0);
  }
  // Chain moment of entry e of block 1 at a position along the beam (bar 1 up to 3 m).
  double moment(int e, double x) {
    const int staaf = x < 3 ? 0 : 1;
    const double lokaal = x - 3 * staaf;
    const RekLijst& l = *(*b.m.lijsten.blok[1].slot[e])[staaf];
    int idx = 0, st = 0;
    RekChainLocate(l.data(), static_cast<int>(l.size()), idx, lokaal, st);
    EXPECT_EQ(st, 0);
    double v = 0;
    RekResultPointValue(b.ctx, l[std::abs(idx) - 1], 2, 3, lokaal, v);
    return v;
  }
  static double M(double x) { return 5 * x * (6 - x); }
};

}  // namespace

TEST(RekMaakVelden, AFieldEndIsOnASupportWhereItsNodeIsHeldVerticallyOrOnAStiffSpring) {
  // A beam of four fields over five nodes: fixed, spring 1e5, spring 0.5 (too weak), only the rotation about
  // X held, nothing.
  Bouwer b;
  int k[5];
  for (int i = 0; i < 5; ++i) k[i] = b.knoop(3.0 * i, 0);
  for (int i = 0; i < 4; ++i) {
    const int s = b.staaf(k[i], k[i + 1], 0, 1, 1, i + 1);
    b.m.staven[s - 1].posInBalk = 3.0 * i;
  }
  b.vast(k[0], 1);
  b.veer(k[1], 1, 1e5);
  b.veer(k[2], 1, 0.5);
  b.vast(k[3], 0);
  b.m.balken.resize(1);
  RekMaakVelden(b.m);
  ASSERT_EQ(b.m.lijsten.velden.size(), 4u);
  const int32_t verwacht[4] = {3, 1, 0, 0};
  for (int f = 0; f < 4; ++f) EXPECT_EQ(b.m.lijsten.velden[f].steunpunt, verwacht[f]) << "field " << f + 1;
}

TEST(RekToevalligeInklemming, TheFixityMomentIsShiftedOverItsLengthFromTheFieldStart) {
  // t x P with P = -45 at O = 3: length max(0.25, O t).
  struct Geval {
    double t, lengte;
  };
  for (const Geval g : {Geval{0.2, 0.6}, Geval{0.05, 0.25}, Geval{0.5, 1.5}}) {
    SCOPED_TRACE(g.t);
    Ligger l;
    const RekVeld& v = l.b.m.lijsten.velden[0];
    ASSERT_NEAR(v.d(16), -45.0, 1e-9);
    ASSERT_NEAR(v.d(6), 3.0, 1e-9);
    const bool vlag[3] = {true, false, false};
    const double factor[3] = {g.t, 0, 0};
    ASSERT_EQ(RekToevalligeInklemming(l.b.ctx, l.b.m, 1, vlag, factor), 1);
    const double shift = g.t * 45;
    // The minimum moment chain (hogging side) carries -t|P| at the support and the shifted line up to the length.
    EXPECT_NEAR(l.moment(2, 0.0), -shift, 1e-9);
    EXPECT_NEAR(l.moment(2, g.lengte - 0.01), Ligger::M(g.lengte - 0.01) - shift, 1e-9);
    EXPECT_NEAR(l.moment(2, g.lengte + 0.01), Ligger::M(g.lengte + 0.01), 1e-9);
    EXPECT_NEAR(l.moment(2, 5.9), Ligger::M(5.9), 1e-9);  // nothing at the end
    // The maximum chain keeps the case.
    EXPECT_NEAR(l.moment(3, 0.1), Ligger::M(0.1), 1e-9);
    EXPECT_NEAR(l.moment(3, 3.0), 45.0, 1e-9);
    // Entries 2 .. 7 were prepared from the single case, the other pairs keep it.
    EXPECT_NEAR(l.moment(0, 0.1), Ligger::M(0.1), 1e-9);
    EXPECT_EQ(v.vlagBegin, 1);
    EXPECT_EQ(v.vlagBeginTweede, 0);
    EXPECT_EQ(v.vlagEind, 0);
    // The shifted points are marked.
    const RekLijst& k = *(*l.b.m.lijsten.blok[1].slot[2])[0];
    EXPECT_NE(k.front().bg & REK_INKLEMMING_BIT, 0);
    EXPECT_EQ(k.back().bg & REK_INKLEMMING_BIT, 0);
    EXPECT_TRUE(RekVeldVlagBijPositie(&l.b.m, 0, 0, 0.0, 0.001));
  }
}

TEST(RekToevalligeInklemming, AtTheEndTheLengthRunsBackFromTheFieldEnd) {
  Ligger l;
  const bool vlag[3] = {false, true, false};
  const double factor[3] = {0, 0.3, 0};
  ASSERT_EQ(RekToevalligeInklemming(l.b.ctx, l.b.m, 1, vlag, factor), 1);
  // (L - O) t = 0.9 back from 6 m, on the second bar.
  EXPECT_NEAR(l.moment(2, 5.999), Ligger::M(5.999) - 13.5, 1e-9);
  EXPECT_NEAR(l.moment(2, 5.2), Ligger::M(5.2) - 13.5, 1e-9);
  EXPECT_NEAR(l.moment(2, 5.0), Ligger::M(5.0), 1e-9);
  EXPECT_NEAR(l.moment(2, 0.1), Ligger::M(0.1), 1e-9);
  EXPECT_EQ(l.b.m.lijsten.velden[0].vlagEind, 1);
  EXPECT_EQ(l.b.m.lijsten.velden[0].vlagBegin, 0);
}

TEST(RekToevalligeInklemming, NothingAskedOrNothingToDo) {
  {
    // No flag: unchanged, also with an empty block 1.
    Bouwer b;
    const bool vlag[3] = {false, false, false};
    const double factor[3] = {0.2, 0.2, 0.2};
    EXPECT_EQ(RekToevalligeInklemming(b.ctx, b.m, 1, vlag, factor), 1);
    EXPECT_FALSE(b.m.lijsten.blok[1].slot[1]);
    const bool aan[3] = {true, false, false};
    EXPECT_EQ(RekToevalligeInklemming(b.ctx, b.m, 1, aan, factor), 0);  // block 1 holds no lists
  }
  {
    // A start that is no support (a cantilever end) gets no fixity.
    Ligger l;
    l.b.m.lijsten.velden[0].steunpunt = 2;
    const bool vlag[3] = {true, false, false};
    const double factor[3] = {0.2, 0, 0};
    ASSERT_EQ(RekToevalligeInklemming(l.b.ctx, l.b.m, 1, vlag, factor), 1);
    EXPECT_NEAR(l.moment(2, 0.1), Ligger::M(0.1), 1e-9);
    EXPECT_EQ(l.b.m.lijsten.velden[0].vlagBegin, 0);
  }
  {
    // A hogging moment at the support that already exceeds t |P| (S below 0.001): nothing.
    Ligger l;
    l.b.m.lijsten.velden[0].d(13) = 10.0;
    const bool vlag[3] = {true, false, false};
    const double factor[3] = {0.2, 0, 0};
    ASSERT_EQ(RekToevalligeInklemming(l.b.ctx, l.b.m, 1, vlag, factor), 1);
    EXPECT_NEAR(l.moment(2, 0.1), Ligger::M(0.1), 1e-9);
    EXPECT_EQ(l.b.m.lijsten.velden[0].vlagBegin, 0);
  }
  {
    // An extreme within 0.005 m of the field end is skipped.
    Ligger l;
    l.b.m.lijsten.velden[0].d(6) = 0.004;
    const bool vlag[3] = {true, false, false};
    const double factor[3] = {0.2, 0, 0};
    ASSERT_EQ(RekToevalligeInklemming(l.b.ctx, l.b.m, 1, vlag, factor), 1);
    EXPECT_EQ(l.b.m.lijsten.velden[0].vlagBegin, 0);
  }
}

TEST(RekVerwerkToevalligeInklemmingBalken, BothSignificantExtremesOfOppositeSignSwitchTheEndsOff) {
  // Field moments 10 and -10 at 0.2 L and 0.8 L: message and no fixity; both at 0.5 L: the fixity is built.
  struct Geval {
    double x1, x2;
    bool uit;
  };
  for (const Geval g : {Geval{0.2, 0.8, true}, Geval{0.5, 0.5, false}}) {
    SCOPED_TRACE(g.x1);
    Ligger l;
    RekVeld& v = l.b.m.lijsten.velden[0];
    v.d(15) = 10;
    v.d(5) = g.x1 * 6;
    v.d(16) = -10;
    v.d(6) = g.x2 * 6;
    v.d(13) = 1, v.d(14) = -2, v.d(17) = 3, v.d(18) = -4;
    std::vector<RekInklemmingBalk> balken(1);
    balken[0].factor[0] = 0.2;
    l.b.ctx.meldingen.clear();
    ASSERT_EQ(RekVerwerkToevalligeInklemmingBalken(l.b.ctx, l.b.m, balken), 1);
    EXPECT_EQ(balken[0].uitgeschakeld, g.uit);
    ASSERT_EQ(l.b.ctx.meldingen.size(), g.uit ? 1u : 0u);
    if (g.uit) {
      EXPECT_EQ(l.b.ctx.meldingen[0].onderwerp, "REK_GEEN_TOEVINKL_ERR1");
    }
    EXPECT_EQ(v.vlagBegin, g.uit ? 0 : 1);
    const double rand[4] = {1, -2, 3, -4};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(balken[0].randMomenten[k], rand[k]);
    if (!g.uit) {
      // S = -1 - 0.2 (-10) = 1; shift -(-2) + 2 = 4 over max(0.25, 3 x 0.2) = 0.6 m.
      EXPECT_NEAR(l.moment(2, 0.3), Ligger::M(0.3) - 4, 1e-9);
      EXPECT_NEAR(l.moment(2, 0.7), Ligger::M(0.7), 1e-9);
      EXPECT_EQ(l.b.m.tussenResultaatSoort, -1);  // block 1 changed
    }
  }
}

TEST(RekVoorbereidSoort1, ASingleCaseFillsThePairsAsCopies) {
  Ligger l;
  RekResultBlok& b = l.b.m.lijsten.blok[1];
  ASSERT_TRUE(b.slot[0]);
  ASSERT_FALSE(b.slot[1]);
  ASSERT_EQ(RekVoorbereidSoort1(l.b.ctx, l.b.m), 1);
  for (int e = 0; e < 8; ++e) {
    ASSERT_TRUE(b.slot[e]) << e;
    EXPECT_NEAR(l.moment(e, 1.0), Ligger::M(1.0), 1e-9) << e;
    EXPECT_NEAR(l.moment(e, 4.5), Ligger::M(4.5), 1e-9) << e;
  }
  // Entry 1 present: nothing more is done.
  (*b.slot[5])[0]->front().c[3] = 123;
  ASSERT_EQ(RekVoorbereidSoort1(l.b.ctx, l.b.m), 1);
  EXPECT_EQ((*b.slot[5])[0]->front().c[3], 123);
}

TEST(RekMergeInPaar, TheMinimumStaysEvenAndTheMaximumOdd) {
  Ligger l;
  ASSERT_EQ(RekVoorbereidSoort1(l.b.ctx, l.b.m), 1);
  // A list lowered by 50 everywhere on bar 1: the minimum takes it, the maximum keeps the case.
  RekLijst lager = *(*l.b.m.lijsten.blok[1].slot[2])[0];
  for (RekResultPoint& p : lager) p.c[3] -= 50;
  ASSERT_EQ(RekMergeInPaar(l.b.ctx, l.b.m, 0, 2, REK_MAX_PUNTEN, lager), 1);
  EXPECT_NEAR(l.moment(2, 1.0), Ligger::M(1.0) - 50, 1e-9);
  EXPECT_NEAR(l.moment(3, 1.0), Ligger::M(1.0), 1e-9);
  // Raised by 50: the maximum takes it.
  RekLijst hoger = lager;
  for (RekResultPoint& p : hoger) p.c[3] += 100;
  ASSERT_EQ(RekMergeInPaar(l.b.ctx, l.b.m, 0, 2, REK_MAX_PUNTEN, hoger), 1);
  EXPECT_NEAR(l.moment(2, 1.0), Ligger::M(1.0) - 50, 1e-9);
  EXPECT_NEAR(l.moment(3, 1.0), Ligger::M(1.0) + 50, 1e-9);
}

TEST(RekCopyPair, FewEntriesTakeThePairFirstMoreTakeItAsTheDeflectionPair) {
  std::array<RekLijstArrayPtr, 2> paar;
  RekResultPoint p;
  p.staaf = 1;
  p.c[0] = 7;
  paar[0] = std::make_unique<RekLijstArray>(1, RekLijst{p});
  p.c[0] = 8;
  paar[1] = std::make_unique<RekLijstArray>(1, RekLijst{p});
  std::array<RekLijstArrayPtr, 12> doel;
  for (auto& a : doel) a = std::make_unique<RekLijstArray>(1);
  RekCopyPair(doel.data(), paar, 2);
  ASSERT_TRUE(doel[0] && doel[1]);
  EXPECT_EQ((*doel[0])[0]->front().c[0], 7);
  EXPECT_EQ((*doel[1])[0]->front().c[0], 8);
  EXPECT_TRUE(doel[2]);  // beyond the count: untouched
  RekCopyPair(doel.data(), paar, 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(static_cast<bool>(doel[i]), i == 6 || i == 7) << i;
  EXPECT_EQ((*doel[6])[0]->front().c[0], 7);
  EXPECT_EQ((*doel[7])[0]->front().c[0], 8);
}

TEST(RekToevalligeInklemming, AnInnerSupportIsCarriedByOneFieldOnly) {
  // Two fields of 4 m on three supports; the field records say: no moment at the inner support, -20 at 2 m in
  // both fields.  The third flag (t = 0.25) gives field 1's end a shift of 5 over 0.5 m; field 2's start is
  // skipped because its neighbour already carries that support on the first side.
  Bouwer b;
  const int k1 = b.knoop(0, 0), k2 = b.knoop(4, 0), k3 = b.knoop(8, 0);
  const int s1 = b.staaf(k1, k2, 0, 1, 1, 1), s2 = b.staaf(k2, k3, 0, 1, 1, 2);
  b.m.staven[s2 - 1].posInBalk = 4;
  for (int k : {k1, k2, k3}) b.vast(k, 1);
  for (int k : {k1, k3}) b.vast(k, 0);
  b.last(s1, 10, -10);
  b.last(s2, 10, -10);
  b.m.balken.resize(1);
  RekMaakVelden(b.m);
  RekAnalyse an(b.ctx, b.m);
  ASSERT_TRUE(b.los(an));
  ASSERT_EQ(RekUpdateEnvelope(b.ctx, b.m, true, 1, 1, false), 0);
  ASSERT_EQ(b.m.lijsten.velden.size(), 2u);
  for (RekVeld& v : b.m.lijsten.velden) {
    v.steunpunt = 3;
    for (int i = 13; i <= 18; ++i) v.d(i) = 0;
    v.d(16) = -20;
    v.d(6) = 2;
  }
  b.m.tussenResultaatSoort = 1;
  const bool vlag[3] = {false, false, true};
  const double factor[3] = {0, 0, 0.25};
  ASSERT_EQ(RekToevalligeInklemming(b.ctx, b.m, 1, vlag, factor), 1);
  const RekVeld &v1 = b.m.lijsten.velden[0], &v2 = b.m.lijsten.velden[1];
  EXPECT_EQ(v1.vlagEind, 1);
  EXPECT_EQ(v1.vlagBegin, 0);  // the beam's start needs the start flag
  EXPECT_EQ(v2.vlagBegin, 0);
  EXPECT_EQ(v2.vlagEind, 0);
  auto M = [&](int e, int staaf, double x) {
    const RekLijst& l = *(*b.m.lijsten.blok[1].slot[e])[staaf];
    int idx = 0, st = 0;
    RekChainLocate(l.data(), static_cast<int>(l.size()), idx, x, st);
    double v = 0;
    RekResultPointValue(b.ctx, l[std::abs(idx) - 1], 2, 3, x, v);
    return v;
  };
  EXPECT_NEAR(M(2, 0, 3.8), M(3, 0, 3.8) - 5, 1e-9);
  EXPECT_NEAR(M(2, 0, 3.4), M(3, 0, 3.4), 1e-9);
  EXPECT_NEAR(M(2, 1, 0.2), M(3, 1, 0.2), 1e-9);
  EXPECT_EQ(b.m.tussenResultaatSoort, -1);
}

namespace {

// Two fields of 6 m (bars of 3 m) on three supports under 10 kN/m downward: support moment qL^2/8 = 45 kNm,
// end reactions 22.5 kN, middle reaction 75 kN.  With the hook the support moment is lowered to a limit of 36.
struct TweeVelden {
  Bouwer b;
  int k[5] = {};
  int s[4] = {};
  explicit TweeVelden(const std::vector<RekHerverdelingGrens>* tabel) {
    for (int i = 0; i < 5; ++i) k[i] = b.knoop(3.0 * i, 0);
    for (int i = 0; i < 4; ++i) {
      s[i] = b.staaf(k[i], k[i + 1], 0, 1, 1, i / 2 + 1);
      b.m.staven[s[i] - 1].posInVeld = 3.0 * (i % 2);
      b.m.staven[s[i] - 1].posInBalk = 3.0 * i;
      b.last(s[i], 10, -10);
    }
    for (int i : {0, 2, 4}) b.vast(k[i], 1), b.vast(k[i], 0);
    b.m.balken.resize(1);
    RekMaakVelden(b.m);
    if (tabel)
      b.ctx.naStaafKrachten = [tabel](RekenModel& m, int, int) {
        RekHerverdeelMomenten(m, *tabel);
        return 1;
      };
    RekAnalyse an(b.ctx, b.m);
    EXPECT_TRUE(b.los(an));
  }
  // Chain moment (sagging positive) of the current case at a position along the beam.
  double moment(double x) {
    const int i = std::min(3, static_cast<int>(x / 3));
    const double lokaal = x - 3 * i;
    const RekLijst& l = *(*b.m.lijsten.huidigA)[s[i] - 1];
    int idx = 0, st = 0;
    RekChainLocate(l.data(), static_cast<int>(l.size()), idx, lokaal, st);
    double v = 0;
    RekResultPointValue(b.ctx, l[std::abs(idx) - 1], 2, 3, lokaal, v);
    return v;
  }
};

}  // namespace

TEST(RekHerverdeelMomenten, TheSupportMomentAboveItsLimitIsLoweredLinearlyOverBothFields) {
  TweeVelden zonder(nullptr);
  ASSERT_EQ(zonder.b.m.lijsten.velden.size(), 2u);
  EXPECT_NEAR(zonder.b.m.staafRes[1].v[10], 45, 1e-6);
  // The table of the unchanged run holds the support moment as the limit: nothing moves.
  const std::vector<RekHerverdelingGrens> eigen = RekBouwHerverdelingTabel(zonder.b.m);
  ASSERT_EQ(eigen.size(), 2u);
  const auto voor = zonder.b.m.staafRes;
  RekHerverdeelMomenten(zonder.b.m, {{0, 45 + 1e-9}, {45 + 1e-9, 0}});
  EXPECT_EQ(zonder.b.m.staafRes[1].v, voor[1].v);

  // Limit 36: dE = 9 in field 1 (a = 0, b = 1.5), dS = 9 in field 2 (a = 1.5, b = 0).  By hand: reactions
  // 30 - 36/6 = 24 at the ends and 120 - 48 = 72 in the middle; the moment at 3 m is 24 x 3 - 45 = 27 sagging,
  // at 1.5 m 24 x 1.5 - 11.25 = 24.75.
  const std::vector<RekHerverdelingGrens> tabel = {{0, 36}, {36, 0}};
  TweeVelden met(&tabel);
  const RekenModel& m = met.b.m;
  struct Waarde {
    const char* wat;
    double programma, hand;
  };
  for (const Waarde& w : {Waarde{"start moment bar 1", m.staafRes[0].v[4], 0.0},
                          Waarde{"end moment bar 1", m.staafRes[0].v[10], -27.0},
                          Waarde{"start moment bar 2", m.staafRes[1].v[4], -27.0},
                          Waarde{"support moment field 1", m.staafRes[1].v[10], 36.0},
                          Waarde{"support moment field 2", m.staafRes[2].v[4], 36.0},
                          Waarde{"end moment bar 3", m.staafRes[2].v[10], -27.0},
                          Waarde{"start shear bar 1 (slope of the moment, model sign)", m.staafRes[0].v[2], -24.0},
                          Waarde{"shear change bar 2 start", m.staafRes[1].v[2] - voor[1].v[2], -1.5},
                          Waarde{"shear change bar 2 end", m.staafRes[1].v[8] - voor[1].v[8], -1.5},
                          Waarde{"shear change bar 3 start", m.staafRes[2].v[2] - zonder.b.m.staafRes[2].v[2], 1.5},
                          Waarde{"reaction A", m.knoopResB[0].v[2], 24.0},
                          Waarde{"reaction B", m.knoopResB[2].v[2], 72.0},
                          Waarde{"reaction C", m.knoopResB[4].v[2], 24.0},
                          Waarde{"inner node carries nothing", m.knoopResB[1].v[2], 0.0},
                          Waarde{"chain moment at 1.5 m", met.moment(1.5), 24.75},
                          Waarde{"chain moment at 3 m", met.moment(3.0), 27.0},
                          Waarde{"chain moment at the support", met.moment(6.0), -36.0},
                          Waarde{"chain moment at 10.5 m", met.moment(10.5), 24.75}}) {
    EXPECT_NEAR(w.programma, w.hand, 1e-6) << w.wat;
  }
  EXPECT_NEAR(m.gevalKop.somKracht[2], 120.0, 1e-6);
}
