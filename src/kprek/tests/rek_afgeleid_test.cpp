// The derived block of result types 104 .. 149 as the result-list query hands it out.
#include <gtest/gtest.h>

#include "rek_afgeleid.h"
#include "rek_query.h"
#include "rek_test_bouwer.h"

using namespace kprek;
using kprektest::Bouwer;

namespace {

RekResultPoint punt(double start, double lengte, double w) {
  RekResultPoint p;
  p.bg = p.id2 = p.id3 = 1;
  p.RI = 3;
  p.staaf = 1;
  p.start = start;
  p.lengte = lengte;
  p.c[5] = w;  // constant deflection (EI divisor 1)
  p.c[6] = 1;
  return p;
}
RekLijstArrayPtr lijst(double w) { return std::make_unique<RekLijstArray>(1, RekLijst{punt(0, 2, w)}); }

double waarde(RekContext& ctx, const RekLijstArray* a, double x) {
  const RekLijst& l = *(*a)[0];
  int idx = 0, st = 0;
  RekChainLocate(l.data(), static_cast<int>(l.size()), idx, x, st);
  double v = 0;
  RekResultPointValue(ctx, l[std::abs(idx) - 1], 4, 3, x, v);
  return v;
}

struct Model {
  Bouwer b;
  Model() {
    b.staaf(b.knoop(0, 0), b.knoop(2, 0));
    RekResultaatLijsten& r = b.m.lijsten;
    for (int k : {2, 3, 8}) {
      r.paar[k][0] = lijst(-0.001 * k);
      r.paar[k][1] = lijst(0.001 * k);
    }
    r.soort3[1].slot[6] = lijst(-0.0005);
    r.soort3[1].slot[7] = lijst(-0.0002);
    r.werkBlok.slot[6] = lijst(-0.01);
    r.werkBlok.slot[7] = lijst(-0.02);
  }
  int vraag(int type, RekSlots& s) { return RekGetResultLists(b.m, type, 12, -1, -1, s); }
};

}  // namespace

TEST(RekAfgeleideLijsten, TheDeflectionPairOfEachTypeWithItsLongTermParts) {
  struct Geval {
    int type;
    bool vlag;
    double min, max;
  };
  const Geval gevallen[] = {
      {114, true, -0.002, 0.002},                    // the pair alone
      {112, false, -0.002, 0.002},                   // flag off: the pair
      {112, true, -0.0025, 0.0018},                  // + the long-term differences
      {122, true, -0.0085, 0.0078},                  // kind 8
      {133, false, -0.013, -0.017},                  // + the working block
      {133, true, -0.0135, -0.0172},                 // + working block + long-term
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.type * 10 + g.vlag);
    Model md;
    md.b.m.lijsten.heeftSoort3Extra = g.vlag;
    RekSlots s{};
    ASSERT_EQ(md.vraag(g.type, s), 0);
    EXPECT_EQ(md.b.m.lijsten.afgeleidType, g.type);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s[i] != nullptr, i == 6 || i == 7) << i;
    EXPECT_NEAR(waarde(md.b.ctx, s[6], 1.0), g.min, 1e-15);
    EXPECT_NEAR(waarde(md.b.ctx, s[7], 1.0), g.max, 1e-15);
  }
}

TEST(RekAfgeleideLijsten, TypeOneIsRefinedOnTheDeflectionModel) {
  Model md;
  RekResultaatLijsten& r = md.b.m.lijsten;
  r.heeftSoort3Extra = true;
  RekSlots s{};
  // Without block 7 the refinement fails: nothing is handed out.
  EXPECT_EQ(md.vraag(131, s), 1);
  EXPECT_EQ(s[6], nullptr);
  EXPECT_EQ(r.afgeleidType, 0);
  // Block 7 with a point boundary at 1 m: the pair is split there and keeps its values.
  r.blok[7].slot[0] = std::make_unique<RekLijstArray>(1, RekLijst{punt(0, 1, 0.5), punt(1, 1, 0.7)});
  ASSERT_EQ(md.vraag(131, s), 0);
  EXPECT_EQ((*s[6])[0]->size(), 2u);
  EXPECT_EQ((*s[7])[0]->size(), 2u);
  EXPECT_NEAR(waarde(md.b.ctx, s[6], 1.5), -0.0035, 1e-15);
  EXPECT_NEAR(waarde(md.b.ctx, s[7], 0.5), 0.0028, 1e-15);
  // Asked again: the held type is handed out as it is.
  (*s[6])[0]->front().c[5] = 9;
  RekSlots t{};
  ASSERT_EQ(md.vraag(131, t), 0);
  EXPECT_EQ((*t[6])[0]->front().c[5], 9);
}

TEST(RekAfgeleideLijsten, OtherTypesHaveNone) {
  for (int type : {104, 110, 115, 124, 134, 149}) {
    Model md;
    RekSlots s{};
    s[0] = s[6] = md.b.m.lijsten.paar[2][0].get();
    EXPECT_EQ(md.vraag(type, s), 1) << type;
    EXPECT_EQ(s[0], nullptr);
    EXPECT_EQ(s[6], nullptr);
  }
}
