// Detailing queries of the beam design against hand values of 8.2 and section 9, and their refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kpbet.h"

using namespace kpbet;

namespace {

struct NormScope {
  explicit NormScope(int n) { KPBET_SetNorm(n); }
  ~NormScope() { KPBET_SetNorm(NORM_EC_NL); }
};

TEST(Detaillering, MinimaleTussenruimte) {
  NormScope s(NORM_EC_NL);
  struct Geval {
    int type;
    double phi, dg, verwacht;
  } gevallen[] = {
      {EN2_BALK, 16, 16, 21},   // d_g + 5
      {EN2_BALK, 25, 16, 25},   // phi
      {EN2_KOLOM, 12, 8, 20},   // 20 mm
      {EN2_PLAAT, 32, 31.5, 36.5},
      {EN2_WAND, 0, 16, 21},    // no bars yet: the aggregate rule
  };
  for (const Geval& g : gevallen) {
    double smin = -1;
    EXPECT_EQ(KPBET_bepaal_min_tussenruimte(g.type, g.phi, g.dg, &smin), 1);
    EXPECT_DOUBLE_EQ(smin, g.verwacht) << g.phi << " " << g.dg;
  }
  double smin = 13.0;  // the caller's value stays on refusal
  EXPECT_EQ(KPBET_bepaal_min_tussenruimte(7, 16, 16, &smin), 0);
  EXPECT_EQ(KPBET_bepaal_min_tussenruimte(EN2_BALK, NAN, 16, &smin), 0);
  EXPECT_EQ(KPBET_bepaal_min_tussenruimte(EN2_BALK, 16, -1, &smin), 0);
  EXPECT_EQ(smin, 13.0);
}

TEST(Detaillering, MaximaleHartOpHart) {
  NormScope s(NORM_EC_NL);
  double smax = 250.0;
  EXPECT_EQ(KPBET_max_hoh(EN2_BALK, 9999, 9999, 0, 0, 0, &smax), 0);
  EXPECT_DOUBLE_EQ(smax, 300.0);
  EXPECT_EQ(KPBET_max_hoh(EN2_BALK, 300, 300, 0, 0, 0, &smax), 0);
  EXPECT_DOUBLE_EQ(smax, 225.0);  // 0.75 h
  EXPECT_EQ(KPBET_max_hoh(EN2_PLAAT, 1000, 100, 0, 0, 0, &smax), 0);
  EXPECT_DOUBLE_EQ(smax, 200.0);  // 2 h
  EXPECT_EQ(KPBET_max_hoh(EN2_PLAAT, 1000, 200, 0, 0, 0, &smax), 0);
  EXPECT_DOUBLE_EQ(smax, 250.0);
  EXPECT_EQ(KPBET_max_hoh(EN2_WAND, 1000, 200, 0, 0, 0, &smax), 0);
  EXPECT_DOUBLE_EQ(smax, 400.0);  // min(3 h, 400)
  EXPECT_EQ(KPBET_max_hoh(EN2_KOLOM, 300, 400, 16, 0, 0, &smax), 0);
  EXPECT_DOUBLE_EQ(smax, EN2_P11_NA_9_5_3_h3(16, 300, 0));
  smax = 250.0;
  EXPECT_EQ(KPBET_max_hoh(9, 300, 400, 0, 0, 0, &smax), 1);
  EXPECT_EQ(KPBET_max_hoh(EN2_BALK, 0, 400, 0, 0, 0, &smax), 1);
  EXPECT_EQ(KPBET_max_hoh(EN2_BALK, 300, INFINITY, 0, 0, 0, &smax), 1);
  EXPECT_EQ(smax, 250.0);
}

TEST(Detaillering, MaximaleWapening) {
  for (int norm : {NORM_EC_NL, NORM_EC_CEN}) {
    NormScope s(norm);
    for (int type = 0; type <= 5; ++type) {
      double a = 0, b = 0;
      EXPECT_EQ(KPBET_MaxWapPercentage(type, 150000, &a, &b), 1);
      EXPECT_DOUBLE_EQ(a, 6000.0);   // 0.04 A_c
      EXPECT_DOUBLE_EQ(b, 12000.0);  // 0.08 A_c at laps
    }
  }
  double a = 1, b = 1;
  EXPECT_EQ(KPBET_MaxWapPercentage(6, 150000, &a, &b), 0);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(KPBET_MaxWapPercentage(-1, 150000, &a, &b), 0);
  EXPECT_EQ(KPBET_MaxWapPercentage(0, -1, &a, &b), 0);
  EXPECT_EQ(KPBET_MaxWapPercentage(0, NAN, &a, &b), 0);
}

TEST(Detaillering, MinimaleAfmeting) {
  NormScope s(NORM_EC_NL);
  struct Geval {
    double h, b;
    int type;
    double D, hmin, bmin;
    int teKlein, detail;
  } gevallen[] = {
      {500, 99, EN2_BALK, 31.5, 0, 100, 1, DETAIL_BREEDTE},
      {500, 100, EN2_BALK, 31.5, 0, 100, 0, DETAIL_OK},
      {500, 124, EN2_BALK, 40, 0, 125, 1, DETAIL_BREEDTE},
      {79, 1000, EN2_PLAAT, 16, 80, 0, 1, DETAIL_HOOGTE},
      {100, 1000, EN2_PLAAT, 40, 100, 0, 0, DETAIL_OK},
      {100, 100, EN2_KOLOM, 16, 0, 0, 0, DETAIL_OK},
  };
  for (const Geval& g : gevallen) {
    double hmin = -1, bmin = -1;
    int teKlein = -1, detail = -1;
    EXPECT_EQ(KPBET_Minimale_Afmeting(g.h, g.b, 1000.0, g.type, 0, g.D, &hmin, &bmin, &teKlein, &detail), 1);
    EXPECT_DOUBLE_EQ(hmin, g.hmin);
    EXPECT_DOUBLE_EQ(bmin, g.bmin);
    EXPECT_EQ(teKlein, g.teKlein);
    EXPECT_EQ(detail, g.detail);
  }
  double hmin = -1, bmin = -1;
  int teKlein = -1, detail = -1;
  EXPECT_EQ(KPBET_Minimale_Afmeting(NAN, 300, 1000, EN2_BALK, 0, 16, &hmin, &bmin, &teKlein, &detail), 0);
  EXPECT_EQ(teKlein, 0);
  EXPECT_EQ(KPBET_Minimale_Afmeting(500, 300, 1000, 8, 0, 16, &hmin, &bmin, &teKlein, &detail), 0);
  EXPECT_EQ(hmin + bmin, 0.0);
}

TEST(Detaillering, DwarskrachtwapeningPlaten) {
  NormScope s(NORM_EC_CEN);
  double sl, sb, st;
  EXPECT_EQ(EN2_P11_9_3_2_h4(200, 90, &sl, &sb, &st), 1);
  EXPECT_NEAR(sl, 150.0, 1e-9);  // 0.75 d
  EXPECT_DOUBLE_EQ(sb, 200.0);   // d
  EXPECT_DOUBLE_EQ(st, 300.0);   // 1.5 d
  EXPECT_EQ(EN2_P11_9_3_2_h4(200, 45, &sl, &sb, &st), 1);
  EXPECT_NEAR(sl, 300.0, 1e-9);  // 0.75 d (1 + cot 45)
  EXPECT_EQ(EN2_P11_9_3_2_h4(200, 0, &sl, &sb, &st), 0);
  EXPECT_EQ(sl + sb + st, 0.0);
  EXPECT_EQ(EN2_P11_9_3_2_h4(-200, 90, &sl, &sb, &st), 0);
}

TEST(Detaillering, DwarskrachtwapeningBalken) {
  double o[7];
  {
    NormScope s(NORM_EC_CEN);
    // d 400, stirrups at 90 degrees, bent-up bars at 45, V_Ed / V_Rd,max = 0.6
    EXPECT_EQ(EN2_P11_NA_9_2_2(400, 1, 90, 45, 600e3, 1000e3, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6]), 1);
    EXPECT_NEAR(o[0], 300.0, 1e-9);  // 0.75 d
    EXPECT_NEAR(o[1], 600.0, 1e-9);  // 0.75 d (1 + cot 45)
    EXPECT_NEAR(o[2], 240.0, 1e-9);  // 0.6 d
    EXPECT_NEAR(o[4], 300.0, 1e-9);
    EXPECT_NEAR(o[5], 480.0, 1e-9);  // 0.6 d (1 + cot 45)
    EXPECT_DOUBLE_EQ(o[6], EN2_P11_NA_9_2_2_h8(400, 600e3, 1000e3));
    EXPECT_DOUBLE_EQ(o[3], EN2_P11_NA_9_2_2_h9());
    // without bent-up bars S_b,max is taken at the stirrup angle
    EXPECT_EQ(EN2_P11_NA_9_2_2(400, 1, 90, 0, 600e3, 1000e3, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6]), 1);
    EXPECT_EQ(o[1], 0.0);
    EXPECT_NEAR(o[5], 240.0, 1e-9);
  }
  {
    NormScope s(NORM_EC_NL);  // the Dutch annex caps s_l,max at 300 mm
    EXPECT_EQ(EN2_P11_NA_9_2_2(1000, 1, 45, 0, 0, 1000e3, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6]), 1);
    EXPECT_NEAR(o[4], 300.0, 1e-9);
  }
  for (double bad : {std::nan(""), double(INFINITY), -1.0, 0.0}) {
    EXPECT_EQ(EN2_P11_NA_9_2_2(bad, 1, 90, 45, 1, 2, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6]), 0);
    for (double v : o) EXPECT_EQ(v, 0.0);
  }
  EXPECT_EQ(EN2_P11_NA_9_2_2(400, 1, 90, 45, 1, 0, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6]), 0);
  EXPECT_EQ(EN2_P11_NA_9_2_2(400, 2, 90, 45, 1, 2, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6]), 0);
}

TEST(Detaillering, GedrongenLiggers) {
  NormScope s(NORM_EC_NL);
  EXPECT_DOUBLE_EQ(EN2_P11_9_7_h1(0.25 * 1e6, 1000), 250.0);  // 250 mm wide: 0.1 % of 250,000 mm2/m
  EXPECT_DOUBLE_EQ(EN2_P11_9_7_h1(0.10 * 1e6, 1000), 150.0);  // at least 150 mm2/m
  EXPECT_DOUBLE_EQ(EN2_P11_9_7_h1(500000, 2000), 250.0);
  EXPECT_DOUBLE_EQ(EN2_P11_9_7_h2(120), 240.0);
  EXPECT_DOUBLE_EQ(EN2_P11_9_7_h2(250), 300.0);
  EXPECT_EQ(EN2_P11_9_7_h1(NAN, 1000), 0.0);
  EXPECT_EQ(EN2_P11_9_7_h1(1e5, 0), 0.0);
  EXPECT_EQ(EN2_P11_9_7_h2(-1), 0.0);
  EXPECT_EQ(EN2_P11_9_7_h2(INFINITY), 0.0);
}

TEST(Detaillering, OnbekendeNormGeeftFoutantwoord) {
  auto prev = KPBET_SetWarningHandler([](const char*, const char*, int, const char*) {});
  KPBET_SetNorm(7);
  double smin = 5, smax = 7, a, b, o[7];
  EXPECT_EQ(KPBET_bepaal_min_tussenruimte(EN2_BALK, 16, 16, &smin), 0);
  EXPECT_EQ(KPBET_max_hoh(EN2_BALK, 300, 500, 0, 0, 0, &smax), 1);
  EXPECT_EQ(KPBET_MaxWapPercentage(0, 1000, &a, &b), 0);
  EXPECT_EQ(EN2_P11_NA_9_2_2(400, 1, 90, 45, 1, 2, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6]), 0);
  EXPECT_EQ(EN2_P11_9_7_h2(100), 0.0);
  EXPECT_EQ(smin, 5.0);
  EXPECT_EQ(smax, 7.0);
  KPBET_SetNorm(NORM_EC_NL);
  KPBET_SetWarningHandler(prev);
}

}  // namespace

namespace {

TEST(Detaillering, MinimaleDekking) {
  struct Geval {
    int norm;
    int milieu[2];
    int levensduur;
    double fck;
    int plaat, kwaliteit;
    double phi, dg;
    int klasse;
    double cmin, cnom;
  } gevallen[] = {
      // XC1, C30/37, 50 years: S4 - 1 = S3, c_min,dur 10, phi 16 governs; Delta c_dev 10 (recommended)
      {NORM_EC_CEN, {MIL_XC1, 0}, 50, 30, 0, 0, 16, 16, 3, 16, 26},
      // XC3, C30/37: S4, c_min,dur 25 governs; the Dutch Delta c_dev is 5
      {NORM_EC_NL, {MIL_XC3, 0}, 50, 30, 0, 0, 12, 16, 4, 25, 30},
      // XD3 with XC4, C45/55, 100 years, slab geometry: 4 + 2 - 1 - 1 = S4 for XD3 (45), XC4 S4 too: 45
      {NORM_EC_CEN, {MIL_XC4, MIL_XD3}, 100, 45, 1, 0, 16, 16, 4, 45, 55},
      // X0 with quality control and slab geometry: S4 - 1 - 1 - 1 = S1 -> 10; d_g 40 adds 5 to phi 8
      {NORM_EC_CEN, {MIL_X0, 0}, 50, 30, 1, 1, 8, 40, 1, 13, 18},
  };
  for (const Geval& g : gevallen) {
    NormScope s(g.norm);
    KpbetMinDekkingInvoer in;
    in.milieu[0] = g.milieu[0];
    in.milieu[1] = g.milieu[1];
    in.ontwerpLevensduur = g.levensduur;
    in.fck = g.fck;
    in.plaatGeometrie = g.plaat;
    in.kwaliteitsbeheersing = g.kwaliteit;
    in.diameter = g.phi;
    in.korrelafmeting = g.dg;
    KpbetMinDekkingUitvoer uit;
    ASSERT_EQ(KPBET_bepaal_min_dekking_str(&in, &uit), 1);
    EXPECT_EQ(uit.constructieklasse, g.klasse) << g.milieu[0];
    EXPECT_DOUBLE_EQ(uit.c_min, g.cmin) << g.milieu[0];
    EXPECT_DOUBLE_EQ(uit.c_nom, g.cnom) << g.milieu[0];
    EXPECT_DOUBLE_EQ(uit.c_min_dur,
                     EN2_P11_4_4_1_2_table_4_4_N(uit.constructieklasse, uit.milieu));
  }
  NormScope s(NORM_EC_CEN);
  KpbetMinDekkingInvoer in;
  in.milieu[0] = MIL_XC1;
  in.fck = 30;
  in.diameter = 16;
  KpbetMinDekkingUitvoer uit;
  in.milieu[0] = 7;  // no known exposure class
  EXPECT_EQ(KPBET_bepaal_min_dekking_str(&in, &uit), 0);
  EXPECT_EQ(uit.c_nom, 0.0);
  in.milieu[0] = MIL_XC1;
  in.diameter = NAN;
  EXPECT_EQ(KPBET_bepaal_min_dekking_str(&in, &uit), 0);
  in.diameter = 16;
  in.fck = -30;
  EXPECT_EQ(KPBET_bepaal_min_dekking_str(&in, &uit), 0);
  EXPECT_EQ(KPBET_bepaal_min_dekking_str(nullptr, &uit), 0);
}

}  // namespace
