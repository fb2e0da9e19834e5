// Tests of the surfaces of composite and tapered sections and of the values determined from them.
#include "kpzeblib_verlopend.h"

#include "kputl_contour.h"
#include "kputl_contour2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

struct Mat {
  double EmodulusX;
};
const Mat kMaterialen[2] = {{30000}, {10000}};

DoorsnedeGeg Rechthoek(double h, double b, double toplaag = 0) {
  DoorsnedeGeg d{};
  d.Type = DRS_PARAMETRISCH;
  d.ShapeType = CONTOUR_RECHTHOEK;
  d.Height = h;
  d.Width = b;
  d.MaterialID = 1;
  d.TopLayerHeight = toplaag;
  d.TopLayerMaterialID = 2;
  return d;
}

double Oppervlak(const OppervRecord& s) {
  double a = 0, p = 0, r = 0;
  ContourOppervlakOmtrek(s.punten, s.aantal, &a, &p, &r);
  return std::fabs(a);
}

struct Surfaces {
  int32_t n = 0;
  OppervRecord* s = nullptr;
  ~Surfaces() { FreeOppervlakken(s, n); }
};

TEST(KpzeblibVerlopend, TopLayerOfASofterMaterialIsASecondWeightedSurface) {
  const DoorsnedeGeg d = Rechthoek(0.5, 0.3, 0.06);
  Surfaces r;
  ASSERT_EQ(KPZEBLIB_CreateOppervlakVerlopendProfielStruct(&d, &d, kMaterialen, 2, 0, 0, 0, 0, 0, &r.n, &r.s), 1);
  ASSERT_EQ(r.n, 2);
  EXPECT_NEAR(Oppervlak(r.s[0]), 440 * 300, 1e-6);
  EXPECT_DOUBLE_EQ(r.s[0].factor1, 1.0);
  EXPECT_NEAR(Oppervlak(r.s[1]), 60 * 300, 1e-6);
  EXPECT_DOUBLE_EQ(r.s[1].factor1, 1.0 / 3);
  EXPECT_DOUBLE_EQ(r.s[1].factor2, 1.0 / 3);
  EXPECT_EQ(r.s[0].tag, -1);
}

TEST(KpzeblibVerlopend, PositionOutsideTheEndsOrDifferentShapesFail) {
  const DoorsnedeGeg a = Rechthoek(0.4, 0.3);
  DoorsnedeGeg b = Rechthoek(0.6, 0.3);
  struct Geval {
    double xA, xB, x;
    int32_t uitkomst;
  } gevallen[] = {{0, 10, -1e-3, 0}, {0, 10, 10.001, 0}, {10, 0, 5, 1}, {0, 10, 10, 1}, {0, 10, 0, 1}};
  for (const Geval& g : gevallen) {
    Surfaces r;
    EXPECT_EQ(KPZEBLIB_CreateOppervlakVerlopendProfielStruct(&a, &b, kMaterialen, 2, g.xA, g.xB, 0, 0, g.x, &r.n,
                                                             &r.s),
              g.uitkomst)
        << g.x;
  }
  b.ShapeType = CONTOUR_T1;
  Surfaces r;
  EXPECT_EQ(KPZEBLIB_CreateOppervlakVerlopendProfielStruct(&a, &b, kMaterialen, 2, 0, 10, 0, 0, 5, &r.n, &r.s), 0);
  EXPECT_EQ(r.n, 0);
  EXPECT_EQ(r.s, nullptr);
}

TEST(KpzeblibVerlopend, TaperedRectangleIsInterpolatedAndCoincidentEndsTakeA) {
  const DoorsnedeGeg a = Rechthoek(0.4, 0.3);
  const DoorsnedeGeg b = Rechthoek(0.6, 0.2);
  struct Geval {
    double xA, xB, x, h, bb;
  } gevallen[] = {{0, 10, 5, 500, 250}, {0, 10, 0, 400, 300}, {0, 10, 10, 600, 200}, {3, 3, 3, 400, 300}};
  for (const Geval& g : gevallen) {
    Surfaces r;
    ASSERT_EQ(KPZEBLIB_CreateOppervlakVerlopendProfielStruct(&a, &b, kMaterialen, 2, g.xA, g.xB, 0, 0, g.x, &r.n,
                                                             &r.s),
              1);
    ASSERT_EQ(r.n, 1);
    EXPECT_NEAR(Oppervlak(r.s[0]), g.h * g.bb, 1e-6) << g.x;
  }
}

TEST(KpzeblibVerlopend, OffsetsRaiseTheOutline) {
  const DoorsnedeGeg a = Rechthoek(0.4, 0.3);
  Surfaces r;
  ASSERT_EQ(KPZEBLIB_CreateOppervlakVerlopendProfielStruct(&a, &a, kMaterialen, 2, 0, 10, 100, 300, 5, &r.n, &r.s), 1);
  double ymax = -1e9;
  for (int32_t i = 0; i < r.s[0].aantal; ++i) ymax = std::max(ymax, r.s[0].punten[i].y);
  EXPECT_DOUBLE_EQ(ymax, 200);  // reference axis at the top, raised by the interpolated 200 mm
}

struct AsGeval {
  int32_t as;
};
class KpzeblibNeutraleLijn : public ::testing::TestWithParam<int32_t> {};
TEST_P(KpzeblibNeutraleLijn, PlainRectangleHasItsCentroidAtHalfHeight) {
  DoorsnedeGeg d = Rechthoek(0.5, 0.3);
  d.ReferenceAxis = GetParam();
  ASSERT_EQ(VerlopendProfiel_BepaalGrootheden(&d, kMaterialen, 2), 1);
  EXPECT_NEAR(d.NeutralAxisVertical, 0.25, 1e-12);
  EXPECT_NEAR(d.NeutralAxisHorizontal, 0.15, 1e-12);
  EXPECT_NEAR(d.Area, 0.15, 1e-12);
  EXPECT_NEAR(d.InertiaY, 0.3 * 0.125 / 12, 1e-12);
  EXPECT_NEAR(d.InertiaZ, 0.5 * 0.027 / 12, 1e-12);
  EXPECT_NEAR(d.AreaWeightCalculation, 0.15, 1e-12);
}
INSTANTIATE_TEST_SUITE_P(Referenties, KpzeblibNeutraleLijn, ::testing::Values(0, 1, 2));

TEST(KpzeblibVerlopend, TopLayerWeightsTheElasticValuesButNotTheWeightArea) {
  DoorsnedeGeg d = Rechthoek(0.5, 0.3, 0.06);
  ASSERT_EQ(VerlopendProfiel_BepaalGrootheden(&d, kMaterialen, 2), 1);
  // A = 440*300 + 60*300/3 = 138000 mm2; z = (132000*220 + 6000*470)/138000 = 230.8696 mm
  const double A = 138000, z = (132000.0 * 220 + 6000.0 * 470) / 138000;
  const double I = 300.0 * std::pow(440, 3) / 12 + 132000 * std::pow(220 - z, 2) +
                   (300.0 * std::pow(60, 3) / 12 + 18000 * std::pow(470 - z, 2)) / 3;
  EXPECT_NEAR(d.Area, A / 1e6, 1e-12);
  EXPECT_NEAR(d.NeutralAxisVertical, z / 1000, 1e-9);
  EXPECT_NEAR(d.InertiaY, I / 1e12, 1e-12);
  EXPECT_NEAR(d.AreaWeightCalculation, 0.15, 1e-12);
}

TEST(KpzeblibVerlopend, StackedPartsAreInterpolatedPartByPart) {
  GestapeldDeel pa[2], pb[2];
  pa[0].Height = 400, pa[0].BottomWidth = pa[0].TopWidth = 300;
  pa[1].ZcoordBottom = 400, pa[1].Height = 100, pa[1].BottomWidth = pa[1].TopWidth = 600;
  pb[0] = pa[0], pb[1] = pa[1];
  pb[0].Height = 600, pb[1].ZcoordBottom = 600;
  DoorsnedeGeg a = Rechthoek(0.5, 0.6), b = Rechthoek(0.7, 0.6);
  a.ShapeType = b.ShapeType = CONTOUR_GESTAPELD;
  ASSERT_TRUE(DoorsnedeGeg_ZetDelen(&a, pa, 2));
  ASSERT_TRUE(DoorsnedeGeg_ZetDelen(&b, pb, 2));
  {
    Surfaces r;
    ASSERT_EQ(KPZEBLIB_CreateOppervlakVerlopendProfielStruct(&a, &b, kMaterialen, 2, 0, 4, 0, 0, 1, &r.n, &r.s), 1);
    ASSERT_EQ(r.n, 2);
    EXPECT_NEAR(Oppervlak(r.s[0]), 450 * 300, 1e-6);
    EXPECT_NEAR(Oppervlak(r.s[1]), 100 * 600, 1e-6);
  }
  ASSERT_TRUE(DoorsnedeGeg_ZetDelen(&b, pb, 1));
  {
    Surfaces r;
    EXPECT_EQ(KPZEBLIB_CreateOppervlakVerlopendProfielStruct(&a, &b, kMaterialen, 2, 0, 4, 0, 0, 1, &r.n, &r.s), 0);
  }
  DoorsnedeGeg_VrijDelen(&a);
  DoorsnedeGeg_VrijDelen(&b);
  {
    Surfaces r;
    EXPECT_EQ(KPZEBLIB_CreateOppervlakVerlopendProfielStruct(&a, &b, kMaterialen, 2, 0, 4, 0, 0, 1, &r.n, &r.s), 1);
    EXPECT_EQ(r.n, 0);
  }
}

TEST(KpzeblibVerlopend, UnknownShapeOrUnknownConcreteOutlineGivesNoSurfaces) {
  DoorsnedeGeg d = Rechthoek(0.5, 0.3);
  d.ShapeType = 40;
  Surfaces r;
  EXPECT_EQ(KPZEBLIB_CreateOppervlakVerlopendProfielStruct(&d, &d, kMaterialen, 2, 0, 0, 0, 0, 0, &r.n, &r.s), 1);
  EXPECT_EQ(r.n, 0);
  EXPECT_EQ(VerlopendProfiel_BepaalGrootheden(&d, kMaterialen, 2), 0);
  DoorsnedeGeg k = Rechthoek(0.2, 1.2);
  k.Type = DRS_BREEDPLAAT;
  std::strcpy(k.Description, "ONBEKEND 17");
  const DoorsnedeGeg voor = k;
  Surfaces r2;
  EXPECT_EQ(KPZEBLIB_CreateOppervlakVerlopendProfielStruct(&k, &k, kMaterialen, 2, 0, 0, 0, 0, 0, &r2.n, &r2.s), 1);
  EXPECT_EQ(r2.n, 0);
  EXPECT_EQ(VerlopendProfiel_BepaalGrootheden(&k, kMaterialen, 2), 0);
  EXPECT_EQ(std::memcmp(&k, &voor, sizeof k), 0);
}

}  // namespace
