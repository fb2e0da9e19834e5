// Tests of outlines from rectangles and library points, top alignment, stacked parts and text-to-number.
#include "kputl_contour.h"
#include "kputl_contour2.h"
#include "kputl_gestapeld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

double Oppervlak(const ContourPunt* c, int32_t n) {
  double a = 0, p = 0, r = 0;
  ContourOppervlakOmtrek(c, n, &a, &p, &r);
  return a;
}

TEST(KputlContour2, RectangleIsClosedAndClockwiseWhicheverWayItIsGiven) {
  for (double x1 : {0.0, 300.0}) {
    ContourPunt* c = nullptr;
    int32_t n = 0;
    ASSERT_EQ(RechthoekContour(x1, 300 - x1, -60, 60, &c, &n), 1);
    ASSERT_EQ(n, 5);
    EXPECT_EQ(c[0].x, c[4].x);
    EXPECT_EQ(c[0].y, c[4].y);
    EXPECT_DOUBLE_EQ(Oppervlak(c, n), 300 * 60) << x1;
    for (int32_t i = 0; i < n; ++i) EXPECT_EQ(c[i].flag, 0);
    FreeContour(c);
  }
}

// A box 100 x 200 with a 80 x 180 hole, as the library gives it: each part clockwise, starts marked.
VProfielVorm Koker(std::vector<VProfielPunt>& p) {
  p = {{1, -50, 0}, {0, -50, 200}, {0, 50, 200}, {0, 50, 0},
       {2, -40, 10}, {0, -40, 190}, {0, 40, 190}, {0, 40, 10}};
  VProfielVorm v;
  v.aantal = static_cast<int16_t>(p.size());
  v.punten = p.data();
  v.aantalDelen = 2;
  return v;
}

TEST(KputlContour2, HollowLibraryOutlineBecomesOneContour) {
  std::vector<VProfielPunt> p;
  const VProfielVorm v = Koker(p);
  ContourPunt* c = nullptr;
  int32_t n = 0;
  ASSERT_EQ(ContourUitSegmenten(&v, &c, &n, 1, 0.2), 1);
  // outer 4 + closing, hole 4 + closing, return to the start
  ASSERT_EQ(n, 11);
  EXPECT_DOUBLE_EQ(Oppervlak(c, 5), 100 * 200);  // outer part clockwise, closed
  EXPECT_EQ(c[4].x, c[0].x);
  EXPECT_EQ(c[4].y, c[0].y);
  EXPECT_EQ(c[5].flag, 1);                        // the hole starts with a jump
  ContourPunt gat[5];
  for (int i = 0; i < 5; ++i) gat[i] = {c[5 + i].x, c[5 + i].y, 0};
  EXPECT_DOUBLE_EQ(Oppervlak(gat, 5), -80 * 180);  // hole anticlockwise, closed
  EXPECT_EQ(c[9].x, c[5].x);
  EXPECT_EQ(c[9].y, c[5].y);
  EXPECT_EQ(c[10].x, c[0].x);                     // back to the very first vertex
  EXPECT_EQ(c[10].y, c[0].y);
  EXPECT_EQ(c[10].flag, 1);
  // whole area: outer minus hole (jump edges skipped)
  EXPECT_DOUBLE_EQ(Oppervlak(c, n), 100 * 200 - 80 * 180);
  FreeContour(c);
}

TEST(KputlContour2, TooFewPointsAreRefused) {
  std::vector<VProfielPunt> p = {{1, 0, 0}, {0, 1, 1}};
  for (int16_t k : {0, 1, 2}) {
    VProfielVorm v;
    v.aantal = k;
    v.punten = p.data();
    ContourPunt* c = reinterpret_cast<ContourPunt*>(1);
    int32_t n = 7;
    EXPECT_EQ(ContourUitSegmenten(&v, &c, &n, 0, 0.2), 0) << k;
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(n, 0);
  }
}

struct BovenkantGeval {
  int32_t referentie;
  double hoogte;
  double top;
};
class KputlBovenkant : public ::testing::TestWithParam<BovenkantGeval> {};
TEST_P(KputlBovenkant, TopLandsOnTheReferenceLevel) {
  const BovenkantGeval g = GetParam();
  ContourPunt c[4] = {{0, 17, 0}, {10, 17, 0}, {10, 327, 0}, {0, 327, 0}};
  ContourZetBovenkant(c, 4, g.referentie, g.hoogte);
  EXPECT_DOUBLE_EQ(c[2].y, g.top);
  EXPECT_DOUBLE_EQ(c[2].y - c[0].y, 310);
}
// The height is taken in single precision before it is scaled to millimetres.
INSTANTIATE_TEST_SUITE_P(Referenties, KputlBovenkant,
                         ::testing::Values(BovenkantGeval{0, 0.3, 0}, BovenkantGeval{-1, 0.3, 0},
                                           BovenkantGeval{7, 0.3, 0},
                                           BovenkantGeval{1, 0.3, static_cast<double>(0.3f * 1000.0f)},
                                           BovenkantGeval{2, 0.3, static_cast<double>(0.3f * 1000.0f / 2.0f)}));

TEST(KputlContour2, ReferenceOneHeightPointThreePutsTheTopAt300) {
  ContourPunt c[3] = {{0, 0, 0}, {1, 5, 0}, {2, 0, 0}};
  ContourZetBovenkant(c, 3, 1, 0.3);
  EXPECT_NEAR(c[1].y, 300, 1e-4);
}

struct GetalGeval {
  const char* tekst;
  int32_t komma;
  double waarde;
  int32_t heel;
};
class KputlTekstNaarGetal : public ::testing::TestWithParam<GetalGeval> {};
TEST_P(KputlTekstNaarGetal, ReadsTheWholeText) {
  const GetalGeval g = GetParam();
  double v = -1;
  EXPECT_EQ(TekstNaarGetal(g.tekst, &v, g.komma), g.heel) << g.tekst;
  EXPECT_DOUBLE_EQ(v, g.waarde) << g.tekst;
}
INSTANTIATE_TEST_SUITE_P(Teksten, KputlTekstNaarGetal,
                         ::testing::Values(GetalGeval{"12,5 ", 1, 12.5, 1}, GetalGeval{"12,5", 0, 12, 0},
                                           GetalGeval{"1,2,3", 1, 1.2, 0}, GetalGeval{"-3.25e2", 0, -325, 1},
                                           GetalGeval{" 7", 0, 7, 1}, GetalGeval{"+7", 0, 7, 1},
                                           GetalGeval{"", 0, 0, 0}, GetalGeval{"abc", 1, 0, 0},
                                           GetalGeval{"1e999", 0, 0, 0}));

GestapeldDeel Plaat(double z, double t, double b, int32_t toplaag = 0, int32_t mat = 1) {
  GestapeldDeel d;
  d.ZcoordBottom = z;
  d.Height = t;
  d.BottomWidth = d.TopWidth = b;
  d.WithTopLayer = toplaag;
  d.MaterialID = mat;
  return d;
}

TEST(KputlGestapeld, TwoPlatesStackedShareTheirContactFace) {
  const GestapeldDeel d[2] = {Plaat(0, 10, 200), Plaat(10, 10, 200)};
  double a = 0, p = 0, r = 0;
  GestapeldProfielOppervlakOmtrek(2, d, 1, &a, &p, &r);
  EXPECT_DOUBLE_EQ(a, 4000);
  EXPECT_DOUBLE_EQ(p, 2 * (2 * 200 + 2 * 10) - 2 * 200);
  EXPECT_DOUBLE_EQ(r, 4000.0 * 2 / 440);
}

TEST(KputlGestapeld, TopLayerPartsCountOnlyWhenAskedAndGiveTheLayer) {
  // A 300 x 400 web part with a 1000 x 60 top layer of material 3.
  GestapeldDeel d[2] = {Plaat(0, 400, 300), Plaat(400, 60, 1000, 1, 3)};
  d[1].XpositionBottom = d[1].XpositionTop = -350;
  double a = 0, p = 0, r = 0;
  GestapeldProfielOppervlakOmtrek(2, d, 0, &a, &p, &r);
  EXPECT_DOUBLE_EQ(a, 300 * 400);
  EXPECT_DOUBLE_EQ(p, 2 * 300 + 2 * 400);
  GestapeldProfielOppervlakOmtrek(2, d, 1, &a, &p, &r);
  EXPECT_DOUBLE_EQ(a, 300 * 400 + 1000 * 60);
  EXPECT_DOUBLE_EQ(p, (1400 - 300) + (2120 - 300));
  int32_t mat = -1;
  EXPECT_DOUBLE_EQ(GestapeldProfiel_BovensteLaag(2, d, &mat), 0.06);
  EXPECT_EQ(mat, 3);
  d[1].WithTopLayer = 0;
  EXPECT_DOUBLE_EQ(GestapeldProfiel_BovensteLaag(2, d, &mat), 0);
  EXPECT_EQ(mat, 0);
  double laag = 0, hoog = 0;
  GestapeldProfiel_HoogteBereik(2, d, &laag, &hoog);
  EXPECT_DOUBLE_EQ(laag, 0);
  EXPECT_DOUBLE_EQ(hoog, 460);
  GestapeldProfiel_HoogteBereik(0, nullptr, &laag, &hoog);
  EXPECT_DOUBLE_EQ(laag, 1e15);
  EXPECT_DOUBLE_EQ(hoog, -1e15);
}

TEST(KputlGestapeld, PartsBecomeClockwiseSurfacesFromTheLeftmostEnd) {
  GestapeldDeel d[2] = {Plaat(0, 400, 300), Plaat(400, 60, 1000, 1, 3)};
  d[0].XpositionBottom = d[0].XpositionTop = 350;
  OppervRecord* s = nullptr;
  ASSERT_EQ(GestapeldProfielNaarContouren(2, d, 0.25, &s), 1);
  EXPECT_DOUBLE_EQ(Oppervlak(s[0].punten, s[0].aantal), 300 * 400);
  EXPECT_DOUBLE_EQ(s[0].punten[0].x, 350);
  EXPECT_DOUBLE_EQ(s[1].punten[0].x, 0);
  EXPECT_DOUBLE_EQ(s[0].factor1, 1.0);
  EXPECT_DOUBLE_EQ(s[1].factor1, 0.25);
  EXPECT_DOUBLE_EQ(s[1].factor2, 0.25);
  double A = 0, cx = 0, cy = 0, Ix = 0, Iy = 0;
  ASSERT_EQ(Doorsnede_GroothedenUitOppervlakken(s, 2, 1, &A, &cx, &cy, &Ix, &Iy, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, nullptr, nullptr, nullptr, nullptr),
            0);
  EXPECT_DOUBLE_EQ(A, 300 * 400 + 0.25 * 1000 * 60);
  FreeOppervlakken(s, 2);
}

}  // namespace
