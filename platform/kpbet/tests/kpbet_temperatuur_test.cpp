// Section temperatures in fire: the thermal properties, the heat-conduction field (symmetry, the wide section
// against the slab, grid convergence at R120, the cache) and the comparison with the values of annex A of
// EN 1992-1-2 that the suite of the concrete library holds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kpbet_brand.h"
#include "kpbet_temperatuur.h"

namespace {

KpbetBrandDoorsnede Plaat(double h) {
  KpbetBrandDoorsnede d;
  d.vorm = kpbet::BRANDVORM_PLAAT;
  d.h = h;
  return d;
}

KpbetBrandDoorsnede Rechthoek(double b, double h, int vorm = kpbet::BRANDVORM_RECHTHOEK) {
  KpbetBrandDoorsnede d;
  d.vorm = vorm;
  d.b = b;
  d.h = h;
  return d;
}

KpbetBrandDoorsnede T(double bw, double h, double bf, double hf) {
  KpbetBrandDoorsnede d;
  d.vorm = kpbet::BRANDVORM_T;
  d.b = bw;
  d.h = h;
  d.bf = bf;
  d.hf = hf;
  return d;
}

// EN 1992-1-2 3.3 at a few temperatures, worked by hand:
//   lambda = 1.36 - 0.136 (theta/100) + 0.0057 (theta/100)^2: 20 -> 1.33303; 150 -> 1.16883; 300 -> 1.0033;
//            500 -> 0.8225; 1200 -> 0.5488
//   c_p: 900 up to 100, 1470 (1.5 % moisture) from 100 to 115, then down to 1000 at 200:
//        150 -> 1470 - 470 x 35/85 = 1276.47; 300 -> 1000 + 100/2 = 1050; 800 -> 1100
//   rho: 2300 up to 115; 150 -> 2300 (1 - 0.02 x 35/85) = 2281.06; 300 -> 2300 (0.98 - 0.015) = 2219.5;
//        500 -> 2300 (0.95 - 0.07 x 100/800) = 2164.875; 1200 -> 2300 x 0.88 = 2024
//   ISO 834: 20 + 345 log10(8 t + 1): 30 -> 841.80; 60 -> 945.34; 120 -> 1049.04
TEST(BrandTemperatuur, EigenschappenEnBrandkromme) {
  struct {
    double theta, lambda, cp, rho;
  } rij[] = {{20, 1.33303, 900, 2300},     {110, 1.2173, 1470, 2300},       {150, 1.16883, 1276.47, 2281.06},
             {300, 1.0033, 1050, 2219.5},  {500, 0.8225, 1100, 2164.875},   {800, 0.6368, 1100, 2104.5},
             {1200, 0.5488, 1100, 2024}};
  for (const auto& r : rij) {
    SCOPED_TRACE(r.theta);
    EXPECT_NEAR(KPBET_Brand_Geleidbaarheid(r.theta), r.lambda, 1e-4);
    EXPECT_NEAR(KPBET_Brand_SoortelijkeWarmte(r.theta), r.cp, 0.01);
    EXPECT_NEAR(KPBET_Brand_Dichtheid(r.theta), r.rho, 0.01);
  }
  EXPECT_NEAR(KPBET_Brand_GasTemperatuur(30), 841.80, 0.005);
  EXPECT_NEAR(KPBET_Brand_GasTemperatuur(60), 945.34, 0.005);
  EXPECT_NEAR(KPBET_Brand_GasTemperatuur(120), 1049.04, 0.005);
  EXPECT_EQ(KPBET_Brand_GasTemperatuur(0), 20.0);
}

// The field of a beam is symmetric about its middle, cools inward and warms with time; a wide rectangle far from
// its sides is the slab; a T whose flange is hardly wider than its web is the rectangle near its heated face; a
// round section stays near 20 degrees in its middle for the first half hour and heats faster than a slab.
TEST(BrandTemperatuur, VeldGedrag) {
  const KpbetBrandDoorsnede balk = Rechthoek(300, 500);
  const auto v = KPBET_Brand_TemperatuurVeld(balk, 90);
  ASSERT_TRUE(v);
  for (double y : {0.0, 45.0, 120.0, 400.0})
    for (double x : {0.0, 45.0, 100.0}) EXPECT_NEAR(v->Temperatuur(x, y), v->Temperatuur(300 - x, y), 1e-9);
  double vorige = 2000;
  for (double y = 0; y <= 150; y += 10) {  // along the middle, upward from the heated face
    const double t = v->Temperatuur(150, y);
    EXPECT_LT(t, vorige) << y;
    vorige = t;
  }
  EXPECT_GT(KPBET_Brand_Temperatuur(balk, 120, 45, 45), v->Temperatuur(45, 45) + 50);
  // a corner bar is heated from two faces, a middle bar mainly from one
  EXPECT_GT(v->Temperatuur(45, 45), v->Temperatuur(150, 45) + 100);

  for (double y : {10.0, 50.0, 100.0})
    EXPECT_NEAR(KPBET_Brand_Temperatuur(Rechthoek(2000, 200), 120, 1000, y), KPBET_Brand_Temperatuur(Plaat(200), 120, 0, y),
                0.5)
        << y;
  // a T whose flange is hardly wider than its web: its bottom corner heats as the rectangle's does
  EXPECT_NEAR(KPBET_Brand_Temperatuur(T(300, 500, 300.5, 100), 90, 45, 45), v->Temperatuur(45, 45), 1.0);
  // a wide flange shields the web's top part: cooler there than in the rectangle heated up its full side
  EXPECT_LT(KPBET_Brand_Temperatuur(T(300, 500, 1500, 120), 90, 30, 420), v->Temperatuur(30, 420) - 100);

  KpbetBrandDoorsnede rond;
  rond.vorm = kpbet::BRANDVORM_ROND;
  rond.h = 300;
  EXPECT_NEAR(KPBET_Brand_Temperatuur(rond, 30, 0, 150), 20.0, 5.0);
  EXPECT_GT(KPBET_Brand_Temperatuur(rond, 120, 0, 50), KPBET_Brand_Temperatuur(Plaat(300), 120, 0, 50) + 80);
}

// Halving every grid interval (and every time step) changes no temperature of the section by more than 2 degrees
// after 120 minutes, on a lattice of points 2.5 mm apart over the half section.
TEST(BrandTemperatuur, RasterConvergentieR120) {
  KpbetBrandDoorsnede rond;
  rond.vorm = kpbet::BRANDVORM_ROND;
  rond.h = 300;
  const KpbetBrandDoorsnede secties[] = {Plaat(200),          Rechthoek(80, 150),  Rechthoek(300, 500),
                                         Rechthoek(500, 800), Rechthoek(250, 1000), T(300, 500, 1200, 150),
                                         T(200, 400, 600, 80), Rechthoek(300, 300, kpbet::BRANDVORM_RONDOM), rond};
  for (const KpbetBrandDoorsnede& d : secties) {
    SCOPED_TRACE(testing::Message() << "shape " << d.vorm << " h " << d.h << " b " << d.b << " bf " << d.bf);
    const auto grof = KPBET_Brand_BerekenVeld(d, 120, KpbetWarmteInstellingen{1});
    const auto fijn = KPBET_Brand_BerekenVeld(d, 120, KpbetWarmteInstellingen{2});
    ASSERT_TRUE(grof && fijn);
    const double x0 = d.vorm == kpbet::BRANDVORM_T ? -(d.bf - d.b) / 2 : 0.0;
    const double x1 = d.vorm == kpbet::BRANDVORM_T ? d.bf / 2 + x0 : d.b / 2;
    double grootste = 0, gx = 0, gy = 0;
    for (double y = 0; y <= d.h + 1e-9; y += 2.5)
      for (double x = x0; x <= x1 + 1e-9; x += 2.5) {
        if (d.vorm == kpbet::BRANDVORM_T && x < 0 && y < d.h - d.hf) continue;  // beside the web
        const double verschil = std::fabs(grof->Temperatuur(x, y) - fijn->Temperatuur(x, y));
        if (verschil > grootste) {
          grootste = verschil;
          gx = x;
          gy = y;
        }
      }
    EXPECT_LE(grootste, 2.0) << "at (" << gx << ", " << gy << ")";
  }
}

// The cache gives the same field for the same section and duration, and the fields of the standard durations
// met on the way to a longer one equal those computed on their own.
TEST(BrandTemperatuur, CachePerDoorsnedeEnDuur) {
  KPBET_Brand_LeegCache();
  const KpbetBrandDoorsnede d = Rechthoek(250, 450);
  const auto a = KPBET_Brand_TemperatuurVeld(d, 120);
  EXPECT_EQ(a, KPBET_Brand_TemperatuurVeld(d, 120));
  const auto zestig = KPBET_Brand_TemperatuurVeld(d, 60);
  const auto los = KPBET_Brand_BerekenVeld(d, 60, KpbetWarmteInstellingen{});
  ASSERT_TRUE(zestig && los);
  for (double y : {0.0, 30.0, 60.0, 200.0}) EXPECT_EQ(zestig->Temperatuur(40, y), los->Temperatuur(40, y));
  EXPECT_EQ(KPBET_Brand_LeegCache(), 4);  // 120 minutes and the 30, 60 and 90 on the way
}

// Sections and durations that cannot be heated are refused.
TEST(BrandTemperatuur, OngeldigeInvoer) {
  const KpbetBrandDoorsnede goed = Rechthoek(300, 500);
  EXPECT_FALSE(KPBET_Brand_TemperatuurVeld(Rechthoek(0, 500), 60));
  EXPECT_FALSE(KPBET_Brand_TemperatuurVeld(Rechthoek(300, std::nan("")), 60));
  EXPECT_FALSE(KPBET_Brand_TemperatuurVeld(T(300, 500, 200, 100), 60));  // flange narrower than the web
  EXPECT_FALSE(KPBET_Brand_TemperatuurVeld(T(300, 500, 900, 500), 60));  // flange as thick as the section
  EXPECT_FALSE(KPBET_Brand_TemperatuurVeld(goed, 0));
  EXPECT_FALSE(KPBET_Brand_TemperatuurVeld(goed, 601));
  EXPECT_FALSE(KPBET_Brand_TemperatuurVeld(goed, INFINITY));
  KpbetBrandDoorsnede onbekend = goed;
  onbekend.vorm = 9;
  EXPECT_FALSE(KPBET_Brand_TemperatuurVeld(onbekend, 60));
  EXPECT_EQ(KPBET_Brand_Temperatuur(Rechthoek(-1, 500), 60, 0, 0), -1.0);
  const double t = KPBET_Brand_Temperatuur(goed, 60, std::nan(""), 1e9);  // a point outside: the nearest one
  EXPECT_TRUE(std::isfinite(t));
}

// The values of annex A that the concrete suite holds (the slab of Figure A.2 at 50 mm, the round column of
// 300 mm, read off the figures to about 20 degrees) against heat conduction under the annex's assumptions. A row
// may differ by 20 degrees at most, unless it is listed here with the cause of a larger difference (then it must
// differ by more, so that the list stays true). The table is printed.
TEST(BrandTemperatuur, BijlageAVergelijking) {
  struct Rij {
    const char* functie;
    double a, minuten, bijlage;
    const char* oorzaak;  // null: within 20 degrees
  };
  const char* buiten = "the function holds the nearest drawn duration (R30 below 30, R240 beyond 240 minutes); heat "
                       "conduction gives the temperature at the duration asked";
  const char* oppervlak = "a surface value: the figure's outermost isotherm is read at the surface; heat conduction "
                          "gives the surface temperature itself";
  const char* midden = "the middle of the column lies inside the figure's innermost isotherm (the function gives its "
                       "value); heat conduction gives the temperature of the middle";
  const char* helling = "24 mm deep after 30 minutes the temperature falls 11 degrees per mm: 25 degrees is 2.3 mm of "
                        "the isotherm's place in the figure";
  const Rij rijen[] = {
      {"A_2", 50, 10, 105, buiten},  {"A_2", 50, 30, 105, nullptr},  {"A_2", 50, 60, 230, nullptr},
      {"A_2", 50, 90, 320, nullptr}, {"A_2", 50, 115, 383, nullptr}, {"A_2", 50, 120, 395, nullptr},
      {"A_2", 50, 150, 445, nullptr}, {"A_2", 50, 180, 495, nullptr}, {"A_2", 50, 240, 575, nullptr},
      {"A_2", 50, 300, 575, buiten},
      {"A_16_19", 0, 30, 800, oppervlak}, {"A_16_19", 12, 30, 500, nullptr}, {"A_16_19", 24, 30, 350, helling},
      {"A_16_19", 28, 30, 300, nullptr},  {"A_16_19", 150, 30, 20, nullptr},
      {"A_16_19", 0, 60, 900, nullptr},   {"A_16_19", 11, 60, 700, nullptr}, {"A_16_19", 22.5, 60, 550, nullptr},
      {"A_16_19", 48, 60, 300, nullptr},  {"A_16_19", 150, 60, 20, midden},
      {"A_16_19", 0, 90, 1000, oppervlak}, {"A_16_19", 20, 90, 700, nullptr}, {"A_16_19", 24, 90, 650, nullptr},
      {"A_16_19", 50, 90, 400, nullptr},  {"A_16_19", 150, 90, 100, nullptr},
      {"A_16_19", 0, 120, 1000, oppervlak}, {"A_16_19", 26, 120, 700, nullptr}, {"A_16_19", 58, 120, 450, nullptr},
      {"A_16_19", 50, 120, 500, nullptr}, {"A_16_19", 150, 120, 100, midden},
      {"A_16_19", 0, 105, 1000, nullptr}, {"A_16_19", 26, 105, 663, nullptr}, {"A_16_19", 58, 105, 400, nullptr},
      {"A_16_19", 50, 105, 450, nullptr}, {"A_16_19", 150, 105, 100, midden},
  };
  std::printf("%-8s %6s %6s %8s %8s %7s  %s\n", "figure", "a", "min", "annex A", "computed", "diff", "cause");
  for (const Rij& r : rijen) {
    const std::string f = r.functie;
    const double t = f == "A_2" ? EN2_P12_Bijlage_A_2_Bepaal_theta(r.a, r.minuten)
                                : EN2_P12_Bijlage_A_16_19_Bepaal_theta(r.a, r.minuten);
    const double verschil = t - r.bijlage;
    std::printf("%-8s %6.1f %6.0f %8.0f %8.1f %7.1f  %s\n", r.functie, r.a, r.minuten, r.bijlage, t, verschil,
                r.oorzaak != nullptr ? r.oorzaak : "");
    SCOPED_TRACE(testing::Message() << f << " a " << r.a << " t " << r.minuten);
    if (r.oorzaak == nullptr)
      EXPECT_LE(std::fabs(verschil), 20.0);
    else
      EXPECT_GT(std::fabs(verschil), 20.0) << "listed, but within 20 degrees now";
  }
}

// Distances of annex A: the column of 300 x 300 heated all round (at 100 mm from a side 400 degrees lie 60 mm
// deep after 120 minutes; at 50 mm from the side the column stays above 400 degrees up to its middle), the 200 mm
// slab for floors and walls (400 degrees 48 mm deep, 500 degrees 37 mm after 120 minutes), times k of 6.4.2.1(3)
// for walls and columns of high-strength concrete; no chart for beams.
TEST(BrandTemperatuur, BijlageAAfstanden) {
  EXPECT_NEAR(EN2_P12_Bijlage_A_Bepaal_a(kpbet::ELEMENT_KOLOM, 0, 100, 400, 120), 60.0, 1.0);
  EXPECT_EQ(EN2_P12_Bijlage_A_Bepaal_a(kpbet::ELEMENT_KOLOM, 0, 50, 400, 120), 150.0);
  EXPECT_EQ(EN2_P12_Bijlage_A_Bepaal_a(kpbet::ELEMENT_KOLOM, 0, 50, 20, 0), 150.0);
  EXPECT_NEAR(EN2_P12_Bijlage_A_Bepaal_a(kpbet::ELEMENT_WAND, 0, 50, 400, 120), 48.0, 1.0);
  EXPECT_NEAR(KPBET_Bep_a_schil_Brand(kpbet::ELEMENT_PLAAT, 0, 0, 500, 120, 30), 36.6, 1.0);
  EXPECT_NEAR(KPBET_Bep_a_schil_Brand(kpbet::ELEMENT_WAND, 0, 50, 400, 120, 55),
              1.1 * EN2_P12_Bijlage_A_Bepaal_a(kpbet::ELEMENT_WAND, 0, 50, 400, 120), 1e-9);
  EXPECT_EQ(EN2_P12_Bijlage_A_Bepaal_a(kpbet::ELEMENT_BALK, 0, 50, 400, 120), 0.0);
  EXPECT_EQ(EN2_P12_Bijlage_A_Bepaal_a(kpbet::ELEMENT_KOLOM, 1, 50, 400, 120), 0.0);
  EXPECT_EQ(EN2_P12_Bijlage_A_Bepaal_a(kpbet::ELEMENT_PLAAT, 0, 0, 1500, 120), 0.0);  // hotter than the fire
  EXPECT_EQ(EN2_P12_Bijlage_A_2_Bepaal_theta(50, 0), 20.0);
  EXPECT_EQ(EN2_P12_Bijlage_A_2_Bepaal_theta(50, 700), 0.0);
}

}  // namespace
