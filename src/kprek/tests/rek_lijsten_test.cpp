// Result lists: copies, scaling and superposition.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "rek_lijsten.h"
#include "rek_omhullende.h"
#include "rek_resultaten.h"
#include "rek_test_bouwer.h"
#include "rek_toegang.h"
#include "rek_zebkop.h"

using namespace kprek;
using kprektest::Bouwer;

namespace {

// Two spans with a uniform load in case 1, a force in case 2 and the combination 1.35 x 1 + 1.5 x 2.
struct Twee {
  Bouwer b;
  RekAnalyse an{b.ctx, b.m};
  std::vector<RekLijstArray> A, B;
  Twee() {
    const int k1 = b.knoop(0, 0), k2 = b.knoop(6, 0), km = b.knoop(9, 0), k3 = b.knoop(12, 0);
    const int s1 = b.staaf(k1, k2);
    b.staaf(k2, km);
    const int s3 = b.staaf(km, k3);
    for (int k : {k1, k2, k3}) b.vast(k, 1);
    b.vast(k1, 0);
    b.vast(k3, 0);
    b.last(s1, 10, -10, 0, 0, 0, 0);
    b.last(s3, 11, -40, 0, 1.0, 0, 1);
    b.last(s3, 1, 2.0, 0, 0, 0, 1);
    b.m.kombinaties.push_back({1, 1, 0, 2, "C1"});
    b.m.termen.push_back({1, 1, 1.35});
    b.m.termen.push_back({1, 2, 1.5});
    for (int g = 0; g < 3; ++g) {
      EXPECT_TRUE(b.los(an, g));
      A.push_back(*b.m.lijsten.huidigA);
      B.push_back(*b.m.lijsten.huidigB);
    }
  }
  // The two load cases solved again and kept as the terms of a sum (none when a case cannot be solved).
  std::vector<RekGevalTerm> gevalTermen() {
    std::vector<RekGevalTerm> termen;
    for (int g = 0; g < 2; ++g) {
      if (!b.los(an, g)) return {};
      termen.push_back(RekBewaarGevalTerm(b.m));
    }
    return termen;
  }
};

// The two cases kept as terms, the combination's sum of them (1.35 x 1 + 1.5 x 2) and another one (1 x 1 - 0.5 x 2),
// whose values a part of the tables or chains left unsummed would still show.
struct TweeSommen {
  std::vector<RekGevalTerm> gevallen;
  std::vector<std::pair<const RekGevalTerm*, double>> termen, ander;
  explicit TweeSommen(Twee& t) : gevallen(t.gevalTermen()) {
    if (gevallen.size() != 2) return;
    termen = {{&gevallen[0], 1.35}, {&gevallen[1], 1.5}};
    ander = {{&gevallen[0], 1.0}, {&gevallen[1], -0.5}};
  }
};

double op(RekContext& ctx, const RekLijst& k, double x, int n, int fam) {
  int idx = 0, st = 0;
  RekChainLocate(k.data(), static_cast<int>(k.size()), idx, x, st);
  double v = 0;
  RekResultPointValue(ctx, k[std::abs(idx) - 1], n, fam, x, v);
  return v;
}

}  // namespace

TEST(RekLijsten, AListAddedToItselfDoublesEveryCoefficient) {
  Twee t;
  RekLijst l = *t.A[0][0];
  l[0].extra[0] = 0.5;
  const RekLijst kopie = l;
  RekAddScaledList(t.b.ctx, l, kopie, 1.0);
  ASSERT_EQ(l.size(), kopie.size());
  for (size_t i = 0; i < l.size(); ++i) {
    for (int c = 0; c < 6; ++c) EXPECT_DOUBLE_EQ(l[i].c[c], 2 * kopie[i].c[c]);
    EXPECT_DOUBLE_EQ(l[i].c[6], kopie[i].c[6]);  // the stiffness stays
    EXPECT_DOUBLE_EQ(l[i].extra[0], 2 * kopie[i].extra[0]);
  }
}

TEST(RekLijsten, ScalingByZeroKeepsPositions) {
  Twee t;
  RekLijstArrayPtr a[1] = {std::make_unique<RekLijstArray>(t.A[2])};
  EXPECT_EQ(RekScaleResultLists(a, 1, 0.0), 1);
  for (size_t s = 0; s < a[0]->size(); ++s) {
    const RekLijst& l = *(*a[0])[s];
    const RekLijst& o = *t.A[2][s];
    ASSERT_EQ(l.size(), o.size());
    for (size_t i = 0; i < l.size(); ++i) {
      EXPECT_EQ(l[i].start, o[i].start);
      EXPECT_EQ(l[i].lengte, o[i].lengte);
      for (int c = 0; c < 6; ++c) EXPECT_EQ(l[i].c[c], 0.0);
      EXPECT_EQ(l[i].c[6], o[i].c[6]);
    }
  }
}

TEST(RekLijsten, ACombinationsChainsAreTheFactoredSumOfItsLoadCases) {
  Twee t;
  RekResultBlok som, g1, g2;
  som.slot[0] = std::make_unique<RekLijstArray>(t.A[0]);
  som.slot[8] = std::make_unique<RekLijstArray>(t.B[0]);
  g2.slot[0] = std::make_unique<RekLijstArray>(t.A[1]);
  g2.slot[8] = std::make_unique<RekLijstArray>(t.B[1]);
  RekLijstArrayPtr s0[1] = {std::move(som.slot[0])}, s8[1] = {std::move(som.slot[8])};
  RekScaleResultLists(s0, 1, 1.35);
  RekScaleResultLists(s8, 1, 1.35);
  som.slot[0] = std::move(s0[0]);
  som.slot[8] = std::move(s8[0]);
  ASSERT_EQ(RekSuperponeerAlles(t.b.ctx, som, g2, 12, 1.5), 1);
  for (int s = 0; s < t.b.m.aantalStaven(); ++s) {
    const double L = t.b.m.staven[s].lengte;
    for (int fam : {3, 4}) {
      const RekLijst& verwacht = *(fam == 3 ? t.A : t.B)[2][s];
      const RekLijst& k = *(*som.slot[fam == 3 ? 0 : 8])[s];
      if (verwacht.empty()) continue;
      ASSERT_FALSE(k.empty());
      for (int n = 1; n <= (fam == 3 ? 4 : 2); ++n)
        for (int j = 0; j <= 40; ++j) {
          const double x = L * j / 40, v = op(t.b.ctx, verwacht, x, n, fam);
          EXPECT_NEAR(op(t.b.ctx, k, x, n, fam), v, 1e-9 * std::max(1.0, std::fabs(v)) + 1e-12)
              << "bar " << s + 1 << " family " << fam << " level " << n << " x " << x;
        }
    }
  }
  // A missing target list: 0.
  (*som.slot[0])[1].reset();
  EXPECT_EQ(RekSuperponeer(t.b.ctx, som, g2, 0, 1, 1.0), 0);
}

TEST(RekNodeEnvelopeUpdate, MinimaAndMaximaOverTheCombinationsOfAType) {
  Twee t;  // solved: case 1, case 2, combination 1 (type 1)
  const auto& o = t.b.m.lijsten.knoopOmhullende;
  ASSERT_EQ(o[1].B.size(), 4u);
  // One combination of type 1 so far: minimum and maximum are its reactions.
  EXPECT_DOUBLE_EQ(o[1].B[1].min[2], t.b.m.knoopResB[1].v[2]);
  EXPECT_DOUBLE_EQ(o[1].B[1].max[2], t.b.m.knoopResB[1].v[2]);
  // Kind 0 holds the case just analysed.
  EXPECT_DOUBLE_EQ(o[0].A[3].min[2], t.b.m.knoopResA[3].v[2]);
  const double voor = o[1].B[1].max[2];
  ASSERT_TRUE(t.b.los(t.an, 0));
  EXPECT_DOUBLE_EQ(o[0].A[3].max[2], t.b.m.knoopResA[3].v[2]);
  EXPECT_DOUBLE_EQ(o[1].B[1].max[2], voor);  // a load case leaves the type-1 envelope alone
  RekResetResultLists(t.b.m.lijsten, -51);
  EXPECT_TRUE(o[1].B.empty());
}

TEST(RekLijsten, CopiesAndLinearisedBlocks) {
  Twee t;
  RekLijstArray doel;
  RekCopyList(doel, t.A[0], 2);
  ASSERT_EQ(doel.size(), 3u);
  EXPECT_TRUE(doel[2]);
  EXPECT_FALSE(doel[0]);
  RekLijstArray leeg(3);
  RekCopyList(doel, leeg, 2);
  EXPECT_FALSE(doel[2]);
  RekLijstArrayPtr bron[2] = {std::make_unique<RekLijstArray>(t.A[0]), nullptr};
  RekLijstArrayPtr uit[2];
  ASSERT_TRUE(RekCopyResultBlocks(t.b.ctx, t.b.m, uit, bron, 2, 1, 0.5));
  EXPECT_FALSE(uit[1]);
  const RekLijst& lin = *(*uit[0])[0];
  EXPECT_TRUE(lin[0].lineair());
  EXPECT_EQ(lin.size(), 24u);  // 6 m at min(0.5, the result step 0.25)
  // Exact at the piece ends.
  for (const RekResultPoint& p : lin)
    EXPECT_NEAR(RekLinearValue(p, 2, p.begin()), op(t.b.ctx, *t.A[0][0], p.begin(), 2, 3), 1e-9);
  EXPECT_DOUBLE_EQ(BepaalResultaatStap(t.b.m, 0), 0.25);
}

TEST(RekResetResultLists, LevelsKeepWhatTheyShould) {
  auto vol = [] {
    RekResultaatLijsten r;
    r.huidigA = std::make_unique<RekLijstArray>(1);
    r.huidigB = std::make_unique<RekLijstArray>(1);
    for (RekResultBlok& b : r.blok) b.slot[0] = std::make_unique<RekLijstArray>(1);
    r.soort1.slot[0] = std::make_unique<RekLijstArray>(1);
    r.velden.resize(1);
    r.velden[0].tussen[3] = 5;
    return r;
  };
  RekResultaatLijsten r = vol();
  RekResetResultLists(r, 2);  // the current case only
  EXPECT_FALSE(r.huidigA);
  EXPECT_FALSE(r.blok[0].slot[0]);
  for (int k = 1; k <= 10; ++k) EXPECT_TRUE(r.blok[k].slot[0]) << k;
  EXPECT_TRUE(r.soort1.slot[0]);
  r = vol();
  RekResetResultLists(r, -55);  // kind 5 with the current case
  EXPECT_FALSE(r.blok[5].slot[0]);
  EXPECT_FALSE(r.blok[0].slot[0]);
  for (int k : {1, 2, 3, 4, 6, 7, 8, 9, 10}) EXPECT_TRUE(r.blok[k].slot[0]) << k;
  EXPECT_TRUE(r.soort1.slot[0]);
  r = vol();
  RekResetResultLists(r, 1);
  for (int k = 0; k <= 10; ++k) EXPECT_FALSE(r.blok[k].slot[0]) << k;
  EXPECT_FALSE(r.soort1.slot[0]);
  EXPECT_EQ(r.velden.size(), 1u);
  RekResetResultLists(r, 0);
  EXPECT_TRUE(r.velden.empty());
  // Through the model: level 1 also resets the status.
  RekenModel m;
  m.lijsten = vol();
  m.status = 3;
  RekResetModel(&m, 1);
  EXPECT_FALSE(m.lijsten.blok[3].slot[0]);
  EXPECT_EQ(m.status, 0);
}

namespace {

// A polynomial stretch of bar 1 (family 3, origin 0) over [a, b] with coefficients c0 + k.
RekResultPoint Stuk(double a, double b, double k) {
  RekResultPoint p;
  p.RI = 3;
  p.staaf = 1;
  p.start = a;
  p.lengte = b - a;
  for (int c = 0; c < 6; ++c) p.c[c] = k + 0.25 * c;
  p.c[6] = 5e4;  // the stiffness
  p.thermisch = 0.1 * k;
  p.extra[0] = k;
  p.extra[1] = -0.5 * k;
  return p;
}

}  // namespace

// The one-pass sum cuts and adds as the lists added one after the other do: the same pieces, the same bits.
// Starts within 0.001 of a piece's end cut nothing, a later list cuts the pieces an earlier one cut.
TEST(RekLijsten, TheOnePassSumIsTheSumOfTheListsAddedInTurn) {
  struct Geval {
    const char* naam;
    std::vector<std::vector<std::pair<double, double>>> lijsten;
  };
  const std::vector<Geval> gevallen = {
      {"the same stretches", {{{0, 2}, {2, 5}}, {{0, 2}, {2, 5}}}},
      {"a start inside a piece", {{{0, 5}}, {{0, 1.5}, {1.5, 5}}}},
      {"starts within 0.001 of an end", {{{0, 2}, {2, 5}}, {{0, 1.9996}, {1.9996, 4.9995}, {4.9995, 5}}}},
      {"three lists, each cutting the last one's pieces",
       {{{0, 5}}, {{0, 2.5}, {2.5, 5}}, {{0, 1}, {1, 2.4995}, {2.4995, 3}, {3, 5}}}},
      {"ten lists of the program's limits", {}},
      {"one stretch in every list, the same one", {{{0, 5}}, {{0, 5}}, {{0, 5}}, {{0, 5}}}},
      {"one stretch in every list, a later one ending within 0.001", {{{0, 5}}, {{0, 5}}, {{0, 4.9995}}}},
  };
  for (const Geval& g : gevallen) {
    std::vector<RekLijst> L;
    if (g.lijsten.empty()) {
      for (int j = 0; j < 10; ++j) {
        RekLijst l;
        double a = 0;
        for (int i = 0; i < 4; ++i) {
          const double b = i == 3 ? 6.0 : a + 0.7 + 0.13 * ((i + j) % 5);
          l.push_back(Stuk(a, b, j + i));
          a = b;
        }
        L.push_back(l);
      }
    } else {
      for (std::size_t j = 0; j < g.lijsten.size(); ++j) {
        RekLijst l;
        for (const auto& [a, b] : g.lijsten[j]) l.push_back(Stuk(a, b, 1.0 + j + a));
        L.push_back(l);
      }
    }
    std::vector<const RekLijst*> S;
    std::vector<double> f;
    RekContext ctx;
    RekLijst stap;
    for (std::size_t j = 0; j < L.size(); ++j) {
      S.push_back(&L[j]);
      f.push_back(j % 2 ? -0.7 * (j + 1) : 1.35 + j);
      RekAddScaledList(ctx, stap, L[j], f.back());
    }
    RekLijst som;
    std::vector<double> werk;
    ASSERT_TRUE(RekSumPolynomialLists(som, S.data(), f.data(), static_cast<int>(S.size()), werk)) << g.naam;
    ASSERT_EQ(som.size(), stap.size()) << g.naam;
    for (std::size_t i = 0; i < som.size(); ++i) {
      EXPECT_EQ(som[i].start, stap[i].start) << g.naam << " piece " << i;
      EXPECT_EQ(som[i].lengte, stap[i].lengte) << g.naam << " piece " << i;
      EXPECT_EQ(som[i].punt, stap[i].punt) << g.naam << " piece " << i;
      for (int c = 0; c < 8; ++c) EXPECT_EQ(som[i].c[c], stap[i].c[c]) << g.naam << " piece " << i << " c" << c;
      EXPECT_EQ(som[i].thermisch, stap[i].thermisch) << g.naam << " piece " << i;
      EXPECT_EQ(som[i].extra[0], stap[i].extra[0]) << g.naam << " piece " << i;
      EXPECT_EQ(som[i].extra[1], stap[i].extra[1]) << g.naam << " piece " << i;
    }
  }
  // Where the lists added in turn draw straight lines (a linearised point; a stretch that ends 0.0004 m past a
  // piece's start, so that it holds the start but does not cover the piece) the one pass says so and leaves the
  // sum to RekAddScaledList.
  RekLijst a{Stuk(0, 5, 1)}, b{Stuk(0, 5, 2)};
  b[0].Omh = REK_OMH_LINEAIR;
  RekLijst c{Stuk(0, 2, 1), Stuk(2, 5, 2)}, d{Stuk(0, 2.0004, 3), Stuk(2.0004, 5, 4)};
  for (const auto& [x, y] : {std::pair<const RekLijst*, const RekLijst*>{&a, &b}, {&c, &d}}) {
    const RekLijst* S[2] = {x, y};
    const double f[2] = {1, 1};
    RekLijst som;
    std::vector<double> werk;
    EXPECT_FALSE(RekSumPolynomialLists(som, S, f, 2, werk));
  }
}

// How a bar's chains lie in every case: one stretch in each, the same one (bar 0), or in some cases and no points in
// the others (bar 4; every torsion bar: one or two of the three cases with points, the first term's among them or
// not); empty in each (bar 1) or no list (bar 7); anything else is the full sum's: two stretches in one case, a
// stretch ending 0.0005 earlier, a linearised point, another origin (bars 2, 3, 5, 6).  Bar 8 has a list in case 1
// only (whether the sum has one is the first term's case's to say).  The sums of a combination's chains made the
// short way where the forms allow it are those of the full sum, every point memcmp-equal (identifiers, point
// numbers and marks included), for the bending and the torsion chains.
TEST(RekLijsten, BarsWhoseChainsLieAlikeInEveryCaseAreSummedTheShortWayToTheSameBits) {
  const int nS = 9;
  std::vector<RekGevalTerm> gevallen(3);
  for (int g = 0; g < 3; ++g) {
    RekLijstArray a(nS), b(nS);
    a[0] = RekLijst{Stuk(0, 5, 1 + g)};
    a[1] = RekLijst{};
    a[2] = g == 1 ? RekLijst{Stuk(0, 2, 2), Stuk(2, 5, 3)} : RekLijst{Stuk(0, 5, 4 + g)};
    a[3] = RekLijst{Stuk(0, g == 2 ? 4.9995 : 5.0, 2 + g)};
    a[4] = g == 0 ? RekLijst{} : RekLijst{Stuk(0, 5, 3 + g)};
    a[5] = RekLijst{Stuk(0, 5, 5 + g)};
    if (g == 2) (*a[5])[0].Omh = REK_OMH_LINEAIR;
    a[6] = RekLijst{Stuk(0, 5, 6 + g)};
    if (g == 1) (*a[6])[0].oorsprong = 0.5;
    if (g == 1) a[8] = RekLijst{Stuk(0, 5, 9)};
    if (a[8]) (*a[8])[0].staaf = 9;
    for (int s = 0; s < 7; ++s) {
      const bool punt = s % 2 ? (s + g) % 3 != 0 : (s + g) % 3 == 0;
      b[s] = punt ? RekLijst{Stuk(0, 5, 0.5 * (s + g))} : RekLijst{};
      for (RekResultPoint& p : *b[s]) {
        p.RI = 4;
        p.punt = s + 2;
      }
      for (RekLijst* l : {&*a[s], &*b[s]})
        for (RekResultPoint& p : *l) {
          p.staaf = s + 1;
          p.ITER = 3;  // a mark the sums clear
        }
    }
    gevallen[g].ketenA = RekPakKetens(&a);
    gevallen[g].ketenB = RekPakKetens(&b);
  }
  const RekKetenVormen v = RekBepaalKetenVormen({&gevallen[0], &gevallen[1], &gevallen[2]}, nS);
  EXPECT_EQ(v.A, (std::vector<uint8_t>{kKetenEenStuk, kKetenLeeg, kKetenAnders, kKetenAnders, kKetenEenStuk,
                                        kKetenAnders, kKetenAnders, kKetenLeeg, kKetenEenStuk}));
  EXPECT_EQ(v.B, (std::vector<uint8_t>{kKetenEenStuk, kKetenEenStuk, kKetenEenStuk, kKetenEenStuk, kKetenEenStuk,
                                        kKetenEenStuk, kKetenEenStuk, kKetenLeeg, kKetenLeeg}));
  EXPECT_EQ(v.lijstA, (std::vector<uint8_t>{kLijstOveral, kLijstOveral, kLijstOveral, kLijstOveral, kLijstOveral,
                                             kLijstOveral, kLijstOveral, kLijstNergens, kLijstVerschilt}));
  // No cases: no form known, every bar summed in full.
  EXPECT_EQ(RekBepaalKetenVormen({}, nS).A, std::vector<uint8_t>(nS, kKetenAnders));
  // The combinations: all three cases; two of them (the torsion bars with points in the case left out only have
  // none); a case twice and a copy of another that the forms were not found for (each term looked at).
  const RekGevalTerm kopie = gevallen[1];
  const std::vector<std::vector<std::pair<const RekGevalTerm*, double>>> combinaties = {
      {{&gevallen[2], 1.35}, {&gevallen[0], -0.7}, {&gevallen[1], 1.5}},
      {{&gevallen[1], 1.2}, {&gevallen[2], -0.45}},
      {{&gevallen[0], 0.8}, {&kopie, 1.1}, {&gevallen[0], -0.3}}};
  for (std::size_t c = 0; c < combinaties.size(); ++c) {
    std::array<RekLijstArray, 2> kort, vol;
    for (const RekKetenVormen* vormen : {&v, static_cast<const RekKetenVormen*>(nullptr)}) {
      RekContext ctx;
      RekenModel m;
      m.staven.resize(nS);
      ASSERT_EQ(RekSuperponeerKetens(ctx, m, 7, combinaties[c], 0, nS, vormen), REK_OK);
      std::array<RekLijstArray, 2>& uit = vormen ? kort : vol;
      uit[0] = *m.lijsten.huidigA;
      uit[1] = *m.lijsten.huidigB;
    }
    for (int f = 0; f < 2; ++f)
      for (int s = 0; s < nS; ++s) {
        SCOPED_TRACE(testing::Message() << "combination " << c << " family " << f << " bar " << s);
        ASSERT_EQ(kort[f][s].has_value(), vol[f][s].has_value());
        if (!vol[f][s]) continue;
        ASSERT_EQ(kort[f][s]->size(), vol[f][s]->size());
        for (std::size_t i = 0; i < vol[f][s]->size(); ++i)
          EXPECT_EQ(std::memcmp(&(*kort[f][s])[i], &(*vol[f][s])[i], sizeof(RekResultPoint)), 0) << "point " << i;
      }
    EXPECT_EQ((*kort[0][0])[0].bg, 8);
    EXPECT_EQ(kort[0][1]->size(), 0u);
    EXPECT_FALSE(kort[0][7].has_value());
    // Torsion bar 0 has points in case 0 only: the second combination's sum there is empty.  Bar 8 has a list
    // where the first term's case has one.
    EXPECT_EQ(kort[1][0]->size(), c == 1 ? 0u : 1u);
    EXPECT_EQ(kort[0][8].has_value(), c == 1);
  }
}

// The one-stretch sum in every vector form the processor has: each value its first term's times its factor, then
// the other terms' products added in order, the same bits as that sum written out here; the coefficients past
// those in use stay the first term's.  Points of the three widths in use (torsion 4, bending 6, a linearised
// bending point 8), 1 to 17 terms, values of very different sizes with signed zeros, factors of both signs.
TEST(RekLijsten, TheOneStretchSumGivesTheSameBitsInEveryVectorForm) {
  struct Rij {
    const char* naam;
    int RI;
    bool lineair;
    int n;
  };
  const Rij rijen[] = {{"torsion", 4, false, 4}, {"bending", 3, false, 6}, {"linearised bending", 3, true, 8}};
  std::mt19937_64 gen(20261218);
  std::uniform_real_distribution<double> u(-1, 1);
  std::uniform_int_distribution<int> exponent(-20, 20), soort(0, 9);
  auto waarde = [&] {
    const int w = soort(gen);
    if (w == 0) return -0.0;
    if (w == 1) return 0.0;
    return u(gen) * std::pow(10.0, exponent(gen));
  };
  for (const Rij& r : rijen)
    for (int k : {1, 2, 3, 10, 17}) {
      std::vector<RekResultPoint> S(static_cast<std::size_t>(k));
      std::vector<const RekResultPoint*> P;
      std::vector<double> f;
      for (int j = 0; j < k; ++j) {
        RekResultPoint& p = S[static_cast<std::size_t>(j)];
        p = Stuk(0, 5, 1);
        p.RI = r.RI;
        p.punt = j + 3;
        if (r.lineair) p.Omh = REK_OMH_LINEAIR;
        for (double& c : p.c) c = waarde();
        p.thermisch = waarde();
        p.extra[0] = waarde();
        p.extra[1] = waarde();
        P.push_back(&p);
        f.push_back(j % 3 == 1 ? -0.7 * (j + 1) : j % 3 == 2 ? 0.0 : 1.35 + 0.1 * j);
      }
      ASSERT_EQ(RekUsedCoefficients(S[0]), r.n) << r.naam;
      RekResultPoint verwacht = S[0];
      auto som = [&](auto waardeVan) {
        double v = waardeVan(S[0]) * f[0];
        for (int j = 1; j < k; ++j) v += f[static_cast<std::size_t>(j)] * waardeVan(S[static_cast<std::size_t>(j)]);
        return v;
      };
      for (int c = 0; c < r.n; ++c) verwacht.c[c] = som([c](const RekResultPoint& p) { return p.c[c]; });
      verwacht.thermisch = som([](const RekResultPoint& p) { return p.thermisch; });
      verwacht.extra[0] = som([](const RekResultPoint& p) { return p.extra[0]; });
      verwacht.extra[1] = som([](const RekResultPoint& p) { return p.extra[1]; });
      verwacht.punt = 1;
      for (int bits : {0, 256, 512}) {
        if (bits > RekEnvelopeVectorBitsAvailable()) continue;
        const int vorig = RekSumVectorBits(bits);
        RekLijst T{Stuk(1, 2, 9), Stuk(2, 3, 9)};
        RekSumOneStretch(T, P.data(), f.data(), k);
        RekSumVectorBits(vorig);
        ASSERT_EQ(T.size(), 1u);
        EXPECT_EQ(std::memcmp(&T[0], &verwacht, sizeof(RekResultPoint)), 0)
            << r.naam << ", " << k << " terms, " << bits << " bits";
      }
    }
}

// A case's chains packed bar after bar give back every bar's list as it was: a bar without a list, an empty list
// and lists of several points; the sum reads them in place.
TEST(RekLijsten, PackedChainsGiveBackEveryBarsList) {
  RekLijstArray a(4);
  a[0] = RekLijst{Stuk(0, 2, 1), Stuk(2, 5, 2)};
  a[2] = RekLijst{};
  a[3] = RekLijst{Stuk(0, 1, 3), Stuk(1, 2.5, 4), Stuk(2.5, 5, 5)};
  const RekGevalKetens k = RekPakKetens(&a);
  ASSERT_EQ(k.aantalStaven(), a.size());
  EXPECT_EQ(k.punten.size(), 5u);
  for (std::size_t s = 0; s < a.size(); ++s) {
    EXPECT_EQ(k.heeft[s] != 0, a[s].has_value()) << "bar " << s;
    const RekPuntReeks r = k.lijst(s);
    ASSERT_EQ(r.size(), a[s] ? a[s]->size() : 0u) << "bar " << s;
    for (std::size_t i = 0; i < r.size(); ++i) {
      EXPECT_EQ(r[i].start, (*a[s])[i].start) << "bar " << s << " point " << i;
      EXPECT_EQ(r[i].lengte, (*a[s])[i].lengte) << "bar " << s << " point " << i;
      EXPECT_EQ(r[i].c[5], (*a[s])[i].c[5]) << "bar " << s << " point " << i;
    }
  }
  EXPECT_EQ(RekPakKetens(nullptr).aantalStaven(), 0u);
  // The packed lists of bars 0 and 3 summed in place: the lists' own sum, bit for bit.
  const RekPuntReeks S[2] = {k.lijst(0), k.lijst(3)};
  const RekLijst* L[2] = {&*a[0], &*a[3]};
  const double f[2] = {1.35, -1.5};
  RekLijst som, ref;
  std::vector<double> werk;
  ASSERT_TRUE(RekSumPolynomialLists(som, S, f, 2, werk));
  ASSERT_TRUE(RekSumPolynomialLists(ref, L, f, 2, werk));
  ASSERT_EQ(som.size(), 4u);  // cut at 1, 2 and 2.5
  ASSERT_EQ(som.size(), ref.size());
  for (std::size_t i = 0; i < som.size(); ++i) {
    EXPECT_EQ(som[i].start, ref[i].start);
    for (int c = 0; c < 8; ++c) EXPECT_EQ(som[i].c[c], ref[i].c[c]) << "piece " << i << " c" << c;
  }
}

// A combination summed from its load cases has the tables, header and chains of the combination solved: every
// value to rounding.
TEST(RekLijsten, ACombinationSummedFromItsCasesIsTheCombinationSolved) {
  Twee t;
  RekenModel& m = t.b.m;
  const std::vector<RekGevalTerm> gevallen = t.gevalTermen();
  ASSERT_EQ(gevallen.size(), 2u);
  ASSERT_TRUE(t.b.los(t.an, 2));
  const RekGevalTerm opgelost = RekBewaarGevalTerm(m);
  const std::vector<std::pair<const RekGevalTerm*, double>> termen = {{&gevallen[0], 1.35}, {&gevallen[1], 1.5}};
  ASSERT_TRUE(RekSuperponeerbaar(m, termen));
  ASSERT_EQ(RekSuperponeerGeval(t.b.ctx, m, 2, termen, true), REK_OK);
  EXPECT_EQ(m.status, 3);
  auto dicht = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); };
  for (std::size_t i = 0; i < m.knoopResA.size(); ++i)
    for (int c = 0; c < 6; ++c) {
      EXPECT_PRED2(dicht, m.knoopResA[i].v[c], opgelost.knoopA[i].v[c]) << "node " << i << " column " << c;
      EXPECT_PRED2(dicht, m.knoopResB[i].v[c], opgelost.knoopB[i].v[c]) << "reaction " << i << " column " << c;
    }
  for (std::size_t s = 0; s < m.staafRes.size(); ++s)
    for (int c = 0; c < 12; ++c) EXPECT_PRED2(dicht, m.staafRes[s].v[c], opgelost.staven[s].v[c]) << "bar " << s;
  EXPECT_PRED2(dicht, m.gevalKop.totaal1, opgelost.kop.totaal1);
  EXPECT_PRED2(dicht, m.gevalKop.somKracht[2], opgelost.kop.somKracht[2]);
  EXPECT_EQ(m.gevalKop.geval, 3);
  // The chains of block 0, at the stretch ends and between: shear, moment, deflection and the torque.
  ASSERT_EQ(m.lijsten.blok[0].slot[0], m.lijsten.huidigA);
  for (std::size_t s = 0; s < m.staven.size(); ++s)
    for (int fam : {3, 4}) {
      const RekLijst& som = *(*(fam == 3 ? m.lijsten.huidigA : m.lijsten.huidigB))[s];
      const RekPuntReeks r = (fam == 3 ? opgelost.ketenA : opgelost.ketenB).lijst(s);
      const RekLijst ref(r.begin(), r.end());
      ASSERT_FALSE(som.empty());
      for (const RekResultPoint& p : som) EXPECT_EQ(p.bg, 3);
      const double a = ref.front().begin(), b = ref.back().eind();
      for (int i = 0; i <= 40; ++i) {
        const double x = a + (b - a) * i / 40.0;
        for (int n : fam == 3 ? std::vector<int>{1, 2, 4} : std::vector<int>{1}) {
          const double v = op(t.b.ctx, som, x, n, fam), w = op(t.b.ctx, ref, x, n, fam);
          EXPECT_NEAR(v, w, 1e-9 * std::max(1.0, std::fabs(w))) << "bar " << s << " family " << fam << " level " << n << " x " << x;
        }
      }
    }
}

// A combination summed for some bars only: each bar summed has the bits of the sum of every bar, the others keep the
// lists of the case before and are marked, so that a selection of them fails (kRekKetenNietActueel) instead of
// reading that case's values; summed after all, every bar has the full sum's bits and the selections read them.
TEST(RekLijsten, ChainsSummedForSomeBarsOnlyAreNeverReadForTheOthers) {
  Twee t;
  RekenModel& m = t.b.m;
  const TweeSommen sommen(t);
  ASSERT_EQ(sommen.gevallen.size(), 2u);
  const auto& termen = sommen.termen;
  const auto& ander = sommen.ander;
  ASSERT_EQ(RekSuperponeerGeval(t.b.ctx, m, 2, termen, true), REK_OK);
  const RekLijstArray volA = *m.lijsten.huidigA, volB = *m.lijsten.huidigB;
  const std::size_t nS = m.staven.size();
  ASSERT_EQ(nS, 3u);
  auto gelijk = [&](std::size_t s) {
    for (int fam = 0; fam < 2; ++fam) {
      const std::optional<RekLijst>& a = (*(fam == 0 ? m.lijsten.huidigA : m.lijsten.huidigB))[s];
      const std::optional<RekLijst>& b = (fam == 0 ? volA : volB)[s];
      if (a.has_value() != b.has_value() || (a && a->size() != b->size())) return false;
      if (a && std::memcmp(a->data(), b->data(), a->size() * sizeof(RekResultPoint)) != 0) return false;
    }
    return true;
  };
  auto kies = [&](int staaf) {
    std::unique_ptr<RekResultSelection> sel;
    int twee = 0;
    return ZEBKOP4(m, staaf, staaf, 0, 1, 0, 1, twee, sel);
  };
  for (const std::vector<uint8_t>& staven : {std::vector<uint8_t>{1, 0, 0}, std::vector<uint8_t>{0, 1, 1},
                                             std::vector<uint8_t>{0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "bars " << int(staven[0]) << int(staven[1]) << int(staven[2]));
    // another combination's chains in the lists first: what a bar left out would otherwise show
    ASSERT_EQ(RekSuperponeerGeval(t.b.ctx, m, 2, ander, true), REK_OK);
    ASSERT_TRUE(m.lijsten.ketenNietActueel.empty());
    ASSERT_EQ(RekSuperponeerTabellen(t.b.ctx, m, 2, termen, true), REK_OK);
    ASSERT_EQ(RekSuperponeerKetensVan(t.b.ctx, m, 2, termen, staven), REK_OK);
    ASSERT_EQ(m.lijsten.blok[0].slot[0], m.lijsten.huidigA);
    for (std::size_t s = 0; s < nS; ++s) {
      EXPECT_EQ(gelijk(s), staven[s] != 0) << "bar " << s;
      EXPECT_EQ(kies(static_cast<int>(s)), staven[s] ? 0 : kRekKetenNietActueel) << "bar " << s;
    }
    ASSERT_EQ(RekVulKetensAan(t.b.ctx, m, 2, termen), REK_OK);
    EXPECT_TRUE(m.lijsten.ketenNietActueel.empty());
    for (std::size_t s = 0; s < nS; ++s) {
      EXPECT_TRUE(gelijk(s)) << "bar " << s;
      EXPECT_EQ(kies(static_cast<int>(s)), 0) << "bar " << s;
    }
  }
  // every bar asked: nothing marked; a mask of another size sums every bar
  ASSERT_EQ(RekSuperponeerKetensVan(t.b.ctx, m, 2, termen, std::vector<uint8_t>(nS, 1)), REK_OK);
  EXPECT_TRUE(m.lijsten.ketenNietActueel.empty());
  ASSERT_EQ(RekSuperponeerKetensVan(t.b.ctx, m, 2, termen, std::vector<uint8_t>{1}), REK_OK);
  EXPECT_TRUE(m.lijsten.ketenNietActueel.empty());
  for (std::size_t s = 0; s < nS; ++s) EXPECT_TRUE(gelijk(s)) << "bar " << s;
}

// A combination whose readers read some of its tables only: those tables have the bits of the whole sum, the others
// are marked (and so are the case's node envelopes) and their readers refuse them; completed, every table, the header,
// the extremes and the case's own node envelope have the whole sum's bits, while the type's node envelope stays
// marked. The checks' messages and flag are those of the whole sum, whether the bound leaves A out or not.
TEST(RekLijsten, TablesSummedForTheirReadersOnlyAreNeverReadForTheOthers) {
  Twee t;
  RekenModel& m = t.b.m;
  const TweeSommen sommen(t);
  ASSERT_EQ(sommen.gevallen.size(), 2u);
  const auto& termen = sommen.termen;
  const auto& ander = sommen.ander;
  // the whole sum of combination 1 (case 2, type 1): the reference
  ASSERT_EQ(RekSuperponeerTabellen(t.b.ctx, m, 2, termen, true), REK_OK);
  const std::vector<RekKnoopResultaat> volA = m.knoopResA, volB = m.knoopResB;
  const std::vector<RekStaafResultaat> volS = m.staafRes;
  const RekGevalKop volKop = m.gevalKop;
  double volExtremen[10];
  std::copy(std::begin(m.lijsten.extremen), std::end(m.lijsten.extremen), volExtremen);
  const RekResultaatLijsten::KnoopOmhullende volEigen = m.lijsten.knoopOmhullende[0];
  auto zelfde = [](const auto& a, const auto& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
  };
  auto zelfdeOmhullende = [](const RekResultaatLijsten::KnoopOmhullende& a, const RekResultaatLijsten::KnoopOmhullende& b) {
    for (int ab = 0; ab < 2; ++ab) {
      const auto& x = ab == 0 ? a.A : a.B;
      const auto& y = ab == 0 ? b.A : b.B;
      if (x.size() != y.size()) return false;
      for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i].gezet != y[i].gezet || x[i].knoop != y[i].knoop || x[i].min != y[i].min || x[i].max != y[i].max)
          return false;
    }
    return true;
  };
  for (const unsigned tabellen : {0u, unsigned{kRekTabelKnoopA}, unsigned{kRekTabelKnoopB | kRekTabelStaven},
                                  unsigned{kRekTabelKnoopA | kRekTabelKnoopB | kRekTabelStaven}}) {
    SCOPED_TRACE(testing::Message() << "tables " << tabellen);
    // another combination's tables first: what a table left out would otherwise show
    ASSERT_EQ(RekSuperponeerTabellen(t.b.ctx, m, 2, ander, true), REK_OK);
    ASSERT_EQ(m.tabellenNietActueel, 0);
    ASSERT_EQ(RekSuperponeerTabellenVan(t.b.ctx, m, 2, termen, true, tabellen), REK_OK);
    EXPECT_EQ(m.status, 3);
    // the checks of this beam are silent within their bound: A is summed only when asked
    EXPECT_EQ(RekTabelActueel(m, kRekTabelKnoopA), (tabellen & kRekTabelKnoopA) != 0);
    EXPECT_EQ(RekTabelActueel(m, kRekTabelKnoopB), (tabellen & kRekTabelKnoopB) != 0);
    EXPECT_EQ(RekTabelActueel(m, kRekTabelStaven), (tabellen & kRekTabelStaven) != 0);
    EXPECT_FALSE(RekTabelActueel(m, kRekTabelKop));
    EXPECT_EQ(zelfde(m.knoopResA, volA), (tabellen & kRekTabelKnoopA) != 0);
    if (tabellen & kRekTabelKnoopB) {
      EXPECT_TRUE(zelfde(m.knoopResB, volB));
    }
    EXPECT_EQ(zelfde(m.staafRes, volS), (tabellen & kRekTabelStaven) != 0);
    EXPECT_EQ(RekGetEnvelopeBlock(&m, 0), nullptr);
    EXPECT_EQ(RekGetEnvelopeBlock(&m, 1), nullptr);
    EXPECT_NE(RekGetEnvelopeBlock(&m, 2), nullptr);
    ASSERT_EQ(RekVulTabellenAan(t.b.ctx, m, 2, termen), REK_OK);
    EXPECT_EQ(m.tabellenNietActueel, 0);
    EXPECT_TRUE(zelfde(m.knoopResA, volA));
    EXPECT_TRUE(zelfde(m.knoopResB, volB));
    EXPECT_TRUE(zelfde(m.staafRes, volS));
    EXPECT_EQ(m.gevalKop.geval, volKop.geval);
    EXPECT_EQ(std::memcmp(m.gevalKop.maxTranslatie.data(), volKop.maxTranslatie.data(), 3 * sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(m.gevalKop.somKracht.data(), volKop.somKracht.data(), 3 * sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(&m.gevalKop.totaal1, &volKop.totaal1, sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(m.lijsten.extremen, volExtremen, sizeof volExtremen), 0);
    EXPECT_TRUE(zelfdeOmhullende(m.lijsten.knoopOmhullende[0], volEigen));
    EXPECT_NE(RekGetEnvelopeBlock(&m, 0), nullptr);
    EXPECT_EQ(RekGetEnvelopeBlock(&m, 1), nullptr);  // the cases before are not in it
  }
  // every table asked: the whole sum, nothing marked
  ASSERT_EQ(RekSuperponeerTabellenVan(t.b.ctx, m, 2, termen, true, kRekTabelAlle), REK_OK);
  EXPECT_EQ(m.tabellenNietActueel, 0);
  EXPECT_TRUE(zelfde(m.staafRes, volS));
  // The checks: with limits the sums exceed (a ten-thousandth of them), the messages and the flag of the whole sum,
  // A summed for them; with the checks off, none and A left out.
  struct Geval {
    double verhouding, rotatie;
    bool controles;
  };
  for (const Geval& c : {Geval{1e-7, 0.1, true}, Geval{0.1, 1e-7, true}, Geval{1e-7, 1e-7, true}, Geval{1e-7, 1e-7, false}}) {
    SCOPED_TRACE(testing::Message() << c.verhouding << " " << c.rotatie << " " << c.controles);
    m.verplaatsingsVerhouding = c.verhouding;
    m.rotatieGrens = c.rotatie;
    t.b.ctx.meldingen.clear();
    m.controleVlag = false;
    ASSERT_EQ(RekSuperponeerTabellen(t.b.ctx, m, 2, termen, c.controles), REK_OK);
    const std::vector<RekMelding> heel = t.b.ctx.meldingen;
    const bool vlag = m.controleVlag;
    EXPECT_EQ(heel.empty(), !c.controles);
    t.b.ctx.meldingen.clear();
    m.controleVlag = false;
    ASSERT_EQ(RekSuperponeerTabellen(t.b.ctx, m, 2, ander, true), REK_OK);
    t.b.ctx.meldingen.clear();
    m.controleVlag = false;
    EXPECT_EQ(RekControlesStil(m, termen, c.controles), !c.controles);
    ASSERT_EQ(RekSuperponeerTabellenVan(t.b.ctx, m, 2, termen, c.controles, 0), REK_OK);
    ASSERT_EQ(t.b.ctx.meldingen.size(), heel.size());
    for (std::size_t i = 0; i < heel.size(); ++i) EXPECT_EQ(t.b.ctx.meldingen[i].tekst, heel[i].tekst);
    EXPECT_EQ(m.controleVlag, vlag);
    EXPECT_EQ(RekTabelActueel(m, kRekTabelKnoopA), c.controles);
  }
  m.verplaatsingsVerhouding = m.rotatieGrens = 0.1;
  EXPECT_TRUE(RekControlesStil(m, termen, true));
}
