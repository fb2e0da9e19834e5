// Tests of the outline point buffers of parametric shapes and library profiles.
#include "kpprf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kputl_contour.h"

namespace {

struct Lussen {
  int aantal = 0;
  double oppervlak = 0;  // signed shoelace sum over the loops
  bool gesloten = true;  // every loop ends on its first point, draw flags 0 then 1
};

Lussen Meet(const std::vector<KPPRF_DrsPunt>& p, int n) {
  Lussen l;
  int start = 0;
  for (int i = 0; i < n; ++i) {
    if (p[i].teken == 0) {
      if (i != start || i == n) l.gesloten = false;
      ++l.aantal;
      continue;
    }
    l.oppervlak += (static_cast<double>(p[i - 1].x) * p[i].y - static_cast<double>(p[i].x) * p[i - 1].y) / 2;
    const bool sluit = std::fabs(p[i].x - p[start].x) < 1e-9 && std::fabs(p[i].y - p[start].y) < 1e-9;
    if (sluit) start = i + 1;
  }
  if (start != n) l.gesloten = false;
  return l;
}

TEST(KpprfBetonDrs, EveryShapeGivesTheOutlineOfItsValues) {
  // h 0.5, b 0.4 m, openings 0.1 x 0.12 and 0.08 x 0.1 m (b1, h1, b2, h2).
  const double h = 0.5, b = 0.4, b1 = 0.1, h1 = 0.12, b2 = 0.08, h2 = 0.1;
  for (int16_t vorm = 0; vorm <= 26; ++vorm) {
    ContourPunt* c = nullptr;
    int32_t n = 0;
    const double bb = vorm == 26 ? h : b;
    ASSERT_EQ(CreateContour(vorm, h * 1000, bb * 1000, h1 * 1000, b1 * 1000, h2 * 1000, b2 * 1000, 0, 0, 0, 0, &c, &n), 1)
        << vorm;
    double a = 0, u = 0, r = 0;
    ContourOppervlakOmtrek(c, n, &a, &u, &r);
    FreeContour(c);
    std::vector<KPPRF_DrsPunt> p(1024);
    int32_t k = 0;
    ASSERT_EQ(KPPRF_GenBetonDrs(vorm, h, bb, b1, h1, b2, h2, p.data(), 1024, &k), 1) << vorm;
    const Lussen l = Meet(p, k);
    EXPECT_TRUE(l.gesloten) << vorm;
    // The section values take the area in mm2 from the same outline.
    EXPECT_NEAR(std::fabs(l.oppervlak) * 1e6, a, 1e-3 * a) << vorm;
    double x0, x1, y0, y1;
    ASSERT_EQ(KPPRF_DrsnDim(p.data(), k, &x0, &x1, &y0, &y1), 1);
    EXPECT_NEAR(y0, 0, 1e-6) << vorm;
    EXPECT_NEAR(y1, h, 1e-6) << vorm;
    EXPECT_NEAR(x0 + x1, 0, 1e-6) << vorm;
    EXPECT_NEAR(x1 - x0, bb, 1e-6) << vorm;
  }
}

TEST(KpprfBetonDrs, HollowShapeHasItsHoleAsASecondLoop) {
  // Box 0.5 x 0.3 m with walls 0.05 (sides) and 0.06 (top, bottom): 0.15 - 0.2 x 0.38 = 0.074 m2.
  std::vector<KPPRF_DrsPunt> p(64);
  int32_t k = 0;
  ASSERT_EQ(KPPRF_GenBetonDrs(CONTOUR_KOKER, 0.5, 0.3, 0.05, 0.06, 0.05, 0.06, p.data(), 64, &k), 1);
  const Lussen l = Meet(p, k);
  EXPECT_EQ(l.aantal, 2);
  EXPECT_EQ(k, 10);
  EXPECT_NEAR(std::fabs(l.oppervlak), 0.074, 1e-7);
}

TEST(KpprfBetonDrs, RefusesWhatItCannotOutline) {
  std::vector<KPPRF_DrsPunt> p(8);
  int32_t k = 7;
  struct Geval {
    int16_t vorm;
    double h, b;
    int32_t max;
  };
  // A rectangle needs 5 points; shape 27 (stacked parts) has no parametric outline.
  for (const Geval g : {Geval{0, 0.5, 0.3, 4}, Geval{27, 0.5, 0.3, 8}, Geval{0, 0, 0.3, 8}, Geval{-1, 0.5, 0.3, 8},
                        Geval{0, 0.5, -0.3, 8}}) {
    EXPECT_EQ(KPPRF_GenBetonDrs(g.vorm, g.h, g.b, 0, 0, 0, 0, p.data(), g.max, &k), 0) << g.vorm;
    EXPECT_EQ(k, 0);
  }
  ASSERT_EQ(KPPRF_GenBetonDrs(0, 0.5, 0.3, 0, 0, 0, 0, p.data(), 5, &k), 1);
  EXPECT_EQ(k, 5);
}

class KpprfProfDoorsnede : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK); }
  static void TearDownTestSuite() { KPPRF_Closedb(); }
};

TEST_F(KpprfProfDoorsnede, LibraryOutlineWithItsHoles) {
  struct Geval {
    const char* naam;
    int lussen;
    double b, h;
  };
  for (const Geval g : {Geval{"HEA200", 1, 200, 190}, Geval{"K150/100/10", 2, 100, 150}}) {
    ProfielRecord rec;
    ProfielRecord_Init(&rec);
    VProfielVorm v;
    ASSERT_EQ(KPPRF_GetVProfielVormVanProfiel(g.naam, &rec, &v), 0) << g.naam;
    double r[25];
    ASSERT_EQ(KPPRF_BepaalDrsnGrootheden(&v, 2, r), 0);
    KPPRF_FreeVProfielVorm(&v);
    std::vector<KPPRF_DrsPunt> p(1024);
    int32_t k = 0;
    ASSERT_EQ(KPPRF_GetProfDoorsnede(g.naam, &rec, p.data(), 1024, &k), 0) << g.naam;
    const Lussen l = Meet(p, k);
    EXPECT_TRUE(l.gesloten) << g.naam;
    EXPECT_EQ(l.aantal, g.lussen) << g.naam;
    EXPECT_NEAR(std::fabs(l.oppervlak), r[0], 1e-4 * r[0]) << g.naam;
    double x0, x1, y0, y1;
    KPPRF_DrsnDim(p.data(), k, &x0, &x1, &y0, &y1);
    EXPECT_NEAR(x1 - x0, g.b, 1e-3) << g.naam;
    EXPECT_NEAR(y1 - y0, g.h, 1e-3) << g.naam;
    EXPECT_EQ(KPPRF_GetProfDoorsnede(g.naam, &rec, p.data(), 10, &k), KPPRF_FOUT);
  }
  ProfielRecord rec;
  ProfielRecord_Init(&rec);
  std::vector<KPPRF_DrsPunt> p(16);
  int32_t k = 3;
  EXPECT_EQ(KPPRF_GetProfDoorsnede("nonsense", &rec, p.data(), 16, &k), KPPRF_NIET_GEVONDEN);
  EXPECT_EQ(k, 0);
}

TEST(KpprfDruklaag, TopLayerIsAPartOverTheFullWidth) {
  // A 1200 x 200 mm slab (clockwise, y from the underside) with a 50 mm top layer: 240000 + 60000 mm2,
  // centroid (240000 x 100 + 60000 x 225) / 300000 = 125 mm.
  VProfielVorm v;
  v.punten = new VProfielPunt[4]{{1, -600, 0, 0}, {0, -600, 200, 0}, {0, 600, 200, 0}, {0, 600, 0, 0}};
  v.aantal = 4;
  v.aantalDelen = 1;
  ASSERT_EQ(KPPRF_AddVormDruklaag(&v, 200, 50), 0);
  EXPECT_EQ(v.aantal, 9);
  EXPECT_EQ(v.aantalDelen, 2);
  EXPECT_EQ(v.punten[4].soort, 1);
  double r[25];
  ASSERT_EQ(KPPRF_BepaalDrsnGrootheden(&v, 2, r), 0);
  EXPECT_NEAR(r[0], 300000, 1e-6);
  EXPECT_NEAR(r[2], 125, 1e-9);
  EXPECT_EQ(KPPRF_AddVormDruklaag(&v, 250, 0), 1);
  EXPECT_EQ(v.aantal, 9);
  KPPRF_FreeVProfielVorm(&v);
  VProfielVorm leeg;
  EXPECT_EQ(KPPRF_AddVormDruklaag(&leeg, 200, 50), 1);
}

}  // namespace
