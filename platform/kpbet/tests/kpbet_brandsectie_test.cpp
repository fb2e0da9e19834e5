// The section object in fire (500 degree isotherm method): when fire is allowed, the reduced section and its
// design values, the temperatures of the bar layers, the required bottom steel and the resisting moment of the
// hand case (a beam 300 x 500, C30/37, B500B, axis distance 45 mm, R90), and the way back to the normal section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "kpbet.h"
#include "kputl_contour.h"

using namespace kpbet;

namespace {

// A rectangle b x h (top at y = 0) of C30/37 with B500B bars, its layers at `a` from both faces.
struct Sectie {
  KpbetDoorsnede d;
  KpbetBetonStaal* staal = nullptr;
  Sectie(double b, double h, double a, int soort = 0) {
    KPBET_Init_Drsn(&d, soort, 28);
    ContourPunt* c = nullptr;
    int32_t n = 0;
    CreateContour(0, h, b, 0, 0, 0, 0, 0, 0, 0, 0, &c, &n);
    KpbetBeton* beton = nullptr;
    KPBET_Create_Beton(30, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, h, 1, &beton);
    KPBET_Create_BetonStaal(STAAL_B500B, 0, 0, 0, 0, 0, &staal, 0);
    KpbetOppervlak o{beton, 0, 0, n, c};
    KPBET_Set_Drsn_Oppervlak(&d, 0, 1, &o);
    FreeContour(c);
    KPBET_Delete_Materiaal(&beton);
    KPBET_Set_MateriaalLangsWapening(&d, staal);
    KPBET_Bepaal_Drsn_Grootheden(&d, DRSN_ALLES, 2, 0, 0);
    KPBET_Set_Drsn_Pos_LangsWapening(&d, d.ymax - a, d.ymin + a);
  }
  ~Sectie() { KPBET_Delete_Materiaal(&staal); }
  // bars of diameter `diam` at x (from the left face) on the level y
  void Staven(std::initializer_list<double> xs, double y, double diam) {
    std::vector<KpbetLangsWap> w(d.staven);
    for (double x : xs) {
      KpbetLangsWap s;
      KPBET_SetLangsWapItem(&s, (d.brand.aan ? d.brand.xmin : Xmin()) + x, y, diam, 1, 2, staal, 1, 1, 0, 0, 0, 0, 0,
                            0, 0);
      w.push_back(s);
    }
    KPBET_Set_Drsn_LangsWapening(&d, static_cast<int>(w.size()), w.data(), 0);
  }
  double Xmin() const {
    double x = INFINITY;
    for (const auto& c : d.contouren)
      for (const ContourPunt& p : c) x = std::min(x, p.x);
    return x;
  }
};

TEST(BrandSectie, WanneerBrandIsToegestaan) {
  Sectie balk(300, 500, 45);
  EXPECT_EQ(KPBET_IsBrandToegestaan(&balk.d), 0);  // no requirement
  EXPECT_EQ(KPBET_Set_RekenMetBrand(&balk.d, 1), 0);
  EXPECT_EQ(KPBET_Set_Drsn_Brandeis(&balk.d, 0, VERHIT_ONDER), 0);
  EXPECT_EQ(KPBET_Set_Drsn_Brandeis(&balk.d, 601, VERHIT_ONDER), 0);
  ASSERT_EQ(KPBET_Set_Drsn_Brandeis(&balk.d, 90, VERHIT_ONDER), 1);
  EXPECT_EQ(KPBET_IsBrandToegestaan(&balk.d), 1);

  Sectie kolom(300, 300, 45, ELEMENT_KOLOM);
  KPBET_Set_Drsn_Brandeis(&kolom.d, 90, VERHIT_ONDER);
  EXPECT_EQ(KPBET_IsBrandToegestaan(&kolom.d), 0);  // only beams and floors

  Sectie t(300, 500, 45);  // a T outline: not a rectangle
  ContourPunt c[] = {{-450, 0}, {450, 0}, {450, -120}, {150, -120}, {150, -500}, {-150, -500}, {-150, -120},
                     {-450, -120}};
  KpbetBeton* beton = nullptr;
  KPBET_Create_Beton(30, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 500, 1, &beton);
  KpbetOppervlak o{beton, 0, 0, 8, c};
  ASSERT_EQ(KPBET_Set_Drsn_Oppervlak(&t.d, 0, 1, &o), 1);
  KPBET_Delete_Materiaal(&beton);
  KPBET_Set_Drsn_Brandeis(&t.d, 90, VERHIT_ONDER);
  EXPECT_EQ(KPBET_IsBrandToegestaan(&t.d), 0);

  Sectie dun(300, 50, 20);  // the isotherm eats the whole section after 240 minutes
  KPBET_Set_Drsn_Brandeis(&dun.d, 240, VERHIT_ONDER);
  EXPECT_EQ(KPBET_Set_RekenMetBrand(&dun.d, 1), 0);
  EXPECT_EQ(dun.d.brand.aan, 0);
}

// Hand case: beam 300 x 500, C30/37, B500B, axis distance 45 mm, R90, sagging moment of the fire combination.
//   Temperatures (heat conduction; an independent explicit solution of 5 mm cells gives 567.7, 371.7, 340.0):
//   corner bar (45, 45) 564.8, middle bar (150, 45) 369.6, top corner bar (45, 455) 338.8 degrees.
//   500 degree isotherm: 30.6 mm deep at the bottom's middle, 29.6 mm at the sides halfway up:
//   b_fi = 300 - 2 x 29.55 = 240.9 mm; the top (cold, in compression) keeps d = 455 mm.
//   k_s (Table 3.2a, hot rolled): 564.8 -> 0.78 - 0.31 x 0.648 = 0.5791; 369.6 -> 1.0; k_s,c(338.8) = 0.7612.
//   Concrete f_cd,fi = f_ck = 30 (gamma_c,fi = alpha_cc = 1.0), parabola-rectangle: C = 17/21 b_fi x f_cd,
//   lever arm d - 0.416 x.
//   M_Ed,fi = 100 kNm, no bars yet (the corner bar): f_sd,fi = 0.5791 x 500 = 289.6;
//     17/21 x 240.9 x 30 x (455 - 0.416 x) x = 100e6 -> x = 38.95 mm; A_s = 5850.3 x 38.95 / 289.6 = 787 mm2.
//   3 bars 20 at 45, 150, 255: mean k_s = (2 x 0.5791 + 1)/3 = 0.7194, f_sd,fi = 359.7 -> A_s = 633.6 mm2;
//     their resistance: T = 314.16 x 500 x 2.1582 = 339.0 kN, x = 339.0e3 / 5850.3 = 57.95 mm,
//     M_Rd,fi = 339.0e3 x (455 - 0.416 x 57.95) = 146.1 kNm.
TEST(BrandSectie, HandgevalBalk300x500R90) {
  Sectie s(300, 500, 45);
  KpbetWapRes normaal;
  KPBET_Bereken_Wapening(&s.d, s.staal, -100e6, 0, &normaal);
  ASSERT_EQ(KPBET_Set_Drsn_Brandeis(&s.d, 90, VERHIT_ONDER), 1);
  ASSERT_EQ(KPBET_Set_RekenMetBrand(&s.d, 1), 1);
  EXPECT_NEAR(s.d.brand.a500, 30.6, 0.2);
  EXPECT_NEAR(s.d.brand.a500Zijkant, 29.55, 0.2);
  EXPECT_NEAR(s.d.A, (300 - 2 * s.d.brand.a500Zijkant) * (500 - s.d.brand.a500), 1e-6);
  EXPECT_DOUBLE_EQ(s.d.betons[0].fcd, 30.0);
  EXPECT_DOUBLE_EQ(s.d.brand.km, 1.0);

  ASSERT_EQ(KPBET_Bepaal_Temperatuur_Wapening(&s.d, s.d.yOnder), 1);
  ASSERT_EQ(KPBET_Bepaal_Temperatuur_Wapening(&s.d, s.d.yBoven), 1);
  const KpbetBrandLaag& onder = s.d.brand.laag[0];
  const KpbetBrandLaag& boven = s.d.brand.laag[1];
  EXPECT_NEAR(onder.randafstand, 45.0, 1e-9);
  EXPECT_NEAR(onder.theta, 564.8, 3.0);
  EXPECT_NEAR(onder.ks, 0.78 - 0.31 * (onder.theta - 500) / 100, 1e-9);
  EXPECT_NEAR(onder.fsdfi, onder.ks * 500, 1e-9);
  EXPECT_NEAR(boven.theta, 338.8, 3.0);
  EXPECT_DOUBLE_EQ(boven.ks, 1.0);
  EXPECT_NEAR(boven.ksc, 0.8 - 0.1 * (boven.theta - 300) / 100, 1e-9);

  KpbetWapRes r;
  EXPECT_EQ(KPBET_Bereken_Wapening(&s.d, s.staal, -100e6, 0, &r), WAPRES_OK);
  EXPECT_EQ(r.zijdeTrek, 0);
  EXPECT_NEAR(r.x, 38.95, 0.2);
  EXPECT_NEAR(r.As[0], 787.0, 3.0);
  EXPECT_DOUBLE_EQ(r.As_min, 0.0);

  s.Staven({45, 150, 255}, s.d.yOnder, 20);
  ASSERT_EQ(KPBET_Bepaal_Temperatuur_Wapening(&s.d, s.d.yOnder), 1);
  EXPECT_NEAR(onder.ks, (2 * 0.5791 + 1.0) / 3, 0.002);
  EXPECT_NEAR(s.d.staven[1].brand.theta, 369.6, 3.0);
  EXPECT_EQ(KPBET_Bereken_Wapening(&s.d, s.staal, -100e6, 0, &r), WAPRES_OK);
  EXPECT_NEAR(r.As[0], 633.6, 3.0);
  KpbetWapRes m;
  EXPECT_EQ(KPBET_Bepaal_Opneembaar_Moment(&s.d, -100e6, 0, &m), WAPRES_OK);
  EXPECT_NEAR(-m.MRd / 1e6, 146.1, 0.5);
  EXPECT_EQ(KPBET_Bepaal_Opneembaar_Moment(&s.d, -150e6, 0, &m), WAPRES_OVERSCHREDEN);

  // back to the normal section: its area, strengths and design
  ASSERT_EQ(KPBET_Set_RekenMetBrand(&s.d, 0), 1);
  EXPECT_DOUBLE_EQ(s.d.A, 150000.0);
  EXPECT_DOUBLE_EQ(s.d.betons[0].fcd, 20.0);
  s.d.staven.clear();
  KPBET_Bereken_Wapening(&s.d, s.staal, -100e6, 0, &r);
  EXPECT_DOUBLE_EQ(r.As[0], normaal.As[0]);
}

// The shear materials of a section in fire: concrete at f_ck, the stirrups at f_swd,fi = k_s(theta_p) f_ywk (B500A
// is cold worked: at the leg 31 mm from the side and 45 mm from the underside of the 300 x 500 beam after 90
// minutes 657 degrees by my own explicit solution, k_s = 0.40 - 0.28 x 0.57 = 0.24); materials set while in fire
// are kept for the normal section, which gets them back at their design values.
TEST(BrandSectie, DwarskrachtMaterialenInBrand) {
  Sectie s(300, 500, 45);
  KpbetBeton* beton = nullptr;
  KPBET_Create_Beton(30, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 500, 1, &beton);
  KpbetBetonStaal* beugel = nullptr;
  KPBET_Create_BetonStaal(STAAL_B500A, 0, 0, 0, 0, 0, &beugel, 0);
  ASSERT_EQ(KPBET_Set_MateriaalDwarskrachtStaal(&s.d, beugel), 1);
  ASSERT_EQ(KPBET_Set_Drsn_Brandeis(&s.d, 90, VERHIT_ONDER), 1);
  ASSERT_EQ(KPBET_Set_RekenMetBrand(&s.d, 1), 1);
  ASSERT_EQ(KPBET_Set_MateriaalDwarskrachtBeton(&s.d, beton), 1);
  EXPECT_DOUBLE_EQ(s.d.betonDwk.fcd, 30.0);
  EXPECT_DOUBLE_EQ(s.d.staalDwk.fyd, 500.0);  // f_yk until the stirrups' temperature is known
  ASSERT_EQ(KPBET_Bepaal_Temperatuur_Beugels(&s.d, 31, s.d.yOnder, beugel), 1);
  EXPECT_NEAR(s.d.brand.thetaP, 657.2, 5.0);
  EXPECT_NEAR(s.d.brand.fswdfi, 500.0 * EN2_P12_3_2_3_Tabel_3_2a(s.d.brand.thetaP, KOUDBEWERKT), 1e-9);
  EXPECT_NEAR(s.d.brand.fswdfi, 120.0, 4.0);
  EXPECT_DOUBLE_EQ(s.d.staalDwk.fyd, s.d.brand.fswdfi);
  KPBET_Set_MateriaalDwarskrachtStaal(&s.d, beugel);  // set again in fire: still at f_swd,fi
  EXPECT_DOUBLE_EQ(s.d.staalDwk.fyd, s.d.brand.fswdfi);
  ASSERT_EQ(KPBET_Set_RekenMetBrand(&s.d, 0), 1);
  EXPECT_DOUBLE_EQ(s.d.betonDwk.fcd, 20.0);
  EXPECT_NEAR(s.d.staalDwk.fyd, 500.0 / 1.15, 1e-9);
  KPBET_Delete_Materiaal(&beton);
  KPBET_Delete_Materiaal(&beugel);
}

// A floor heated from above: only the top loses its isotherm's depth and the top layer is the hot one; its
// temperature is that of the slab at the layer's distance, whatever the width.
TEST(BrandSectie, VloerVanBovenVerhit) {
  Sectie v(1000, 200, 30, ELEMENT_PLAAT);
  ASSERT_EQ(KPBET_Set_Drsn_Brandeis(&v.d, 60, VERHIT_BOVEN), 1);
  ASSERT_EQ(KPBET_Set_RekenMetBrand(&v.d, 1), 1);
  EXPECT_DOUBLE_EQ(v.d.brand.a500Zijkant, 0.0);
  EXPECT_NEAR(v.d.brand.a500, KPBET_Bep_a_schil_Brand(ELEMENT_PLAAT, 0, 0, 500, 60, 30), 0.3);
  EXPECT_NEAR(v.d.ymax, -v.d.brand.a500, 1e-9);
  KPBET_Bepaal_Temperatuur_Wapening(&v.d, v.d.yBoven);
  KPBET_Bepaal_Temperatuur_Wapening(&v.d, v.d.yOnder);
  EXPECT_NEAR(v.d.brand.laag[1].theta, EN2_P12_Bijlage_A_2_Bepaal_theta(30, 60), 1.0);
  EXPECT_LT(v.d.brand.laag[0].theta, 60.0);
}

}  // namespace
