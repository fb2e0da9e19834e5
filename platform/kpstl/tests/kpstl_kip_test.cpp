// Lateral-torsional buckling preparation: the load height of M_cr, the lateral-support texts, the support
// distances of an element, the result-set switch and the raised design moment.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kpstl.h"
#include "kpstl_vector_rij.h"

namespace {

using kpstl_test::NormScope;

// IPE 300 over 6 m under a uniform load (C1 1.13, C2 0.4615 of the annex grid without end moments).
// Hand values: pi^2 E I_z / L^2 = 347.63 kN, I_w / I_z + L^2 G I_t / (pi^2 E I_z) = 67601 mm2;
//   centroid (z_g 0): 1.13 x 347.63 x 260.0 mm = 102.13 kNm;
//   top flange (z_g = +150): C2 z_g = 69.2, sqrt(67601 + 4792) - 69.2 = 199.8 mm: 78.50 kNm;
//   bottom flange (z_g = -150): sqrt(67601 + 4792) + 69.2 = 338.3 mm: 132.88 kNm.
// Under the old reading (0 top flange) a top-flange load would have given the bottom-flange value, 134 kNm.
TEST(KpstlKip, LoadHeightConventionOfMcr) {
  struct Geval {
    double a, Mcr;
  };
  for (const Geval& g : {Geval{0.0, 132.88e6}, Geval{0.5, 102.13e6}, Geval{1.0, 78.50e6}}) {
    const double m = KPSTL_Bep_Mcr(1.13, 0.4615, g.a, 300, 6000, 210000, 80769, 6.038e6, 201.2e3, 125.9e9);
    EXPECT_NEAR(m, g.Mcr, 0.005 * g.Mcr) << "load height " << g.a;
  }
  // the annex's route: C2 corrected for the load height, factor C and NB.NB.2 give the same order
  NormScope norm(2);
  auto mcr = [](float a) {
    const float s = NA3_P11_Bijlage_NB_NB_Bepaling_s(1, 300, 6.038e6f, 201.2e3f, 125.9e9f, 210000, 80769);
    const float c2 = NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2_c2_correctie(0.45f, a, 300, 10.7f);
    const float C = NA3_P11_Bijlage_NB_NB_Bepaling_C(6000, 6000, s, 1.13f, c2);
    return NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr(6.038e6f, 201.2e3f, 210000, 80769, 6000, 1, C);
  };
  EXPECT_LT(mcr(1.0f), mcr(0.5f));
  EXPECT_LT(mcr(0.5f), mcr(0.0f));
  EXPECT_NEAR(mcr(1.0f), 78.5e6, 0.03 * 78.5e6);
}

struct Tekst {
  const char* tekst;
  const char* ander;
  float L;
  int32_t soort;
  int32_t ok;
  int32_t code;
  std::vector<float> afstanden;
};

TEST(KpstlKip, SupportTexts) {
  std::string vijftig;
  for (int i = 0; i < 51; ++i) vijftig += i ? ";0.1" : "0.1";
  const std::vector<Tekst> gevallen = {
      {"0", "", 6, 1, 1, KIPAFST_OK, {}},
      {"", "", 6, 1, 1, KIPAFST_OK, {}},
      {"4*1.5", "", 6, 1, 1, KIPAFST_OK, {1.5f, 1.5f, 1.5f, 1.5f}},
      {"2*1,5; 3", "", 6, 1, 1, KIPAFST_OK, {1.5f, 1.5f, 3.0f}},
      {"2;3", "", 6, 1, 1, KIPAFST_TE_KORT, {2.0f, 3.0f}},
      {"4;3", "", 6, 1, 1, KIPAFST_TE_LANG, {4.0f, 3.0f}},
      {"LST=4.0", "", 6, 1, 1, KIPAFST_REGELMATIG, {3.0f, 3.0f}},
      {"lst:2,5", "", 6, 1, 1, KIPAFST_REGELMATIG, {2.0f, 2.0f, 2.0f}},
      {"L1=4", "", 6, 1, 0, KIPAFST_L1_NOTATIE, {}},
      {"4.5*2", "", 9, 1, 0, KIPAFST_GEEN_GEHEEL_AANTAL, {}},
      {"3*", "", 0, 1, 0, 2, {}},  // the count without its distance: the position after "*"
      {"LST=", "", 6, 1, 0, KIPAFST_LST_ZONDER_AFSTAND, {}},
      {"LST=2", "", 6, 3, 0, KIPAFST_LST_HOUT, {}},
      {"LST=4.0", "LST=3.0", 6, 1, 0, KIPAFST_LST_ONGELIJK, {}},
      {vijftig.c_str(), "", 5.1f, 1, 0, KIPAFST_TE_VEEL, {}},
      {"LST=0.000000001", "", 15, 1, 0, KIPAFST_TE_VEEL, {}},  // 1.5e10 parts: refused, never counted in an int
      {"2;x", "", 6, 1, 0, 2, {}},
  };
  for (const Tekst& g : gevallen) {
    float lijst[50];
    int32_t n = -1, k1 = -1, k2 = -1, code = 99;
    const int32_t ok = KPSTL_GetKipSteunAfst(g.tekst, g.ander, g.L, g.L, 0, g.soort, lijst, 50, &n, &k1, &k2, &code);
    EXPECT_EQ(ok, g.ok) << g.tekst;
    EXPECT_EQ(code, g.code) << g.tekst;
    if (ok) {
      ASSERT_EQ(n, static_cast<int32_t>(g.afstanden.size())) << g.tekst;
      for (int i = 0; i < n; ++i) EXPECT_NEAR(lijst[i], g.afstanden[i], 1e-5) << g.tekst << " distance " << i;
    }
  }
}

// The support distances of an element in mm, the support kinds, and the element's message codes 23, 97, 169.
TEST(KpstlKip, SupportDistancesOfAnElement) {
  KpstlKr kr;
  kr.systeemLengte = {6000, 6000};
  int32_t code = -1, ok[2] = {-1, -1}, status = -1;
  KPSTL_BepaalKipSteunAfst(&kr, "2*3", "0", 6000, 1, 1, 0, &code, ok, &status);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ok[0], 1);
  EXPECT_EQ(ok[1], 1);
  EXPECT_EQ(kr.kip[0].steunSoort[0], KIPSTEUN_SOORT_DELEN);
  EXPECT_EQ(kr.kip[0].steunSoort[1], KIPSTEUN_SOORT_VOLLEDIG);
  ASSERT_EQ(kr.kip[0].aantalDelen[0], 2);
  EXPECT_FLOAT_EQ(KPSTL_Kip_Get_Longest(kr, 0, 1, 0), 3000.0f);
  EXPECT_FLOAT_EQ(KPSTL_Kip_Get_Longest(kr, 0, 2, 0), 0.0f);
  // a list that falls short of the length: the rest is one more part
  KPSTL_BepaalKipSteunAfst(&kr, "2;2", "", 6000, 1, 1, 0, &code, ok, &status);
  ASSERT_EQ(kr.kip[0].aantalDelen[0], 3);
  EXPECT_FLOAT_EQ(kr.kip[0].lengte[0][2], 2000.0f);
  struct Geval {
    const char *boven, *onder;
    int32_t code;
  };
  for (const Geval& g : {Geval{"4;3", "6", 97}, Geval{"L1=3", "6", 23}, Geval{"LST=2", "LST=3", 169}}) {
    KPSTL_BepaalKipSteunAfst(&kr, g.boven, g.onder, 6000, 1, 1, 0, &code, ok, &status);
    EXPECT_EQ(code, g.code) << g.boven;
    EXPECT_EQ(ok[0], 0) << g.boven;
    EXPECT_EQ(kr.kip[0].steunSoort[0], KIPSTEUN_SOORT_FOUT) << g.boven;
  }
  EXPECT_EQ(KPSTL_CheckKipSteunAfst_Lst_BovOnd("LST=4.0", "LST=3.0"), KIPAFST_LST_ONGELIJK);
}

// The result-set switch and the raise of the design moments, in the order the suite runs them.
TEST(KpstlKip, ResultModeAndRaisedMoment) {
  EXPECT_EQ(KPSTL_SetKipKnikResMode(-1), -1);
  EXPECT_EQ(KPSTL_GetKipKnikResMode(), -1);
  KPSTL_SetKipKnikResMode(0), KPSTL_SetKipKnikResMode(1);
  EXPECT_EQ(KPSTL_GetKipKnikResMode(), 1);
  KPSTL_SetKipKnikResMode(-1), KPSTL_SetKipKnikResMode(0);
  EXPECT_EQ(KPSTL_GetKipKnikResMode(), 0);
  EXPECT_EQ(KPSTL_SetKipKnikResMode(7), 0);  // outside -1..1: unchanged
  KPSTL_SetKipKnikResMode(-1);
  EXPECT_EQ(KPSTL_GetKipKnikResMode(), -1);

  KpstlWerkRecord w;
  w.kr.kip[0].aantalDelen[0] = 1;
  w.kr.kip[0].mMax[0][0] = -40e6f;
  w.kr.kip[0].mExtra[0][0] = -5e6f;
  EXPECT_EQ(KPSTL_Is_Verhoging_Msd_met_Mst_Actief(), 0);
  KPSTL_Verhoog_Msd_met_Mst(&w.ig, &w.kr, &w.res, &w);
  KPSTL_Verhoog_Msd_met_Mst(&w.ig, &w.kr, &w.res, &w);  // a second raise changes nothing
  EXPECT_EQ(KPSTL_Is_Verhoging_Msd_met_Mst_Actief(), 1);
  EXPECT_FLOAT_EQ(w.kr.kip[0].mMax[0][0], -45e6f);
  KPSTL_Verlaag_Msd_met_Mst(&w.ig, &w.kr, &w.res, &w);
  EXPECT_EQ(KPSTL_Is_Verhoging_Msd_met_Mst_Actief(), 0);
  EXPECT_FLOAT_EQ(w.kr.kip[0].mMax[0][0], -40e6f);
}

// A cantilever's moment line gives its load kind of Table NB.NB.1 (fixed end at the right end, l = 4).
TEST(KpstlKip, CantileverLoadKinds) {
  struct Geval {
    float ml, mlh, mx, mrh, mr;
    TABEL_NB_NB_1 soort;
    float q, f;
  };
  // end moment 20; a downward point load of 10 at the free end (hogging, linear to 40); a downward uniform
  // load of 5 (-q s^2 / 2: 40 at the fixed end)
  for (const Geval& g : {Geval{20, 20, 20, 20, 20, 0, 0, 0}, Geval{0, 10, 20, 30, 40, 2, 0, -10},
                         Geval{0, 2.5f, 10, 22.5f, 40, 1, -5, 0}}) {
    float q = -1, f = -1;
    NEE_JA_STL eq = -1;
    TABEL_NB_NB_1 soort = -9;
    KPSTL_Bep_Kip_Equiv_qlast(g.ml, g.mlh, g.mx, g.mrh, g.mr, 2, 4, 1, 0, 0.1f, 0.1f, 0, 1, &q, &f, &eq, &soort);
    EXPECT_EQ(soort, g.soort) << g.mr;
    EXPECT_NEAR(q, g.q, 1e-4) << g.mr;
    EXPECT_NEAR(f, g.f, 1e-4) << g.mr;
  }
}

}  // namespace
