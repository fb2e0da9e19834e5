// Vector table of the welded joints of hollow sections (EN 1993-1-8 chapter 7 and 1.5(5)) and of the tube
// connections: every row of tests/data/vectors_buis.txt calls one function under one steel norm and compares
// its outputs. Rows of functions that the library does not offer are counted and named, never passed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "kpjxq.h"
#include "../../kpstl/tests/kpstl_vector_rij.h"

namespace {

using namespace kpstl_test;
using Fn = std::function<Out(const Row&)>;

Out R(double v) { return {{"test_rcode", v}}; }
Out Joint(float n, JXQ_BEZWIJKCRITERIUM k, STL_LIT_FRM f) {
  return {{"test_Niud", n}, {"test_Niud_Kriterium", k}, {"test_Formule", f}};
}
template <float (*Fn_)()>
Fn Geen() {
  return [](const Row&) { return R(Fn_()); };
}
template <float (*Fn_)(float, float)>
Fn Twee(const char* a, const char* b) {
  return [=](const Row& r) { return R(Fn_(F(r, a), F(r, b))); };
}
template <float (*Fn_)(float, float, float)>
Fn Drie(const char* a, const char* b, const char* c) {
  return [=](const Row& r) { return R(Fn_(F(r, a), F(r, b), F(r, c))); };
}
template <float (*Fn_)(float, float, float, float, float)>
Fn Vijf(const char* a, const char* b, const char* c, const char* d, const char* e) {
  return [=](const Row& r) { return R(Fn_(F(r, a), F(r, b), F(r, c), F(r, d), F(r, e))); };
}
template <float (*Fn_)(float, float, float, float, float, float)>
Fn Zes(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
  return [=](const Row& r) { return R(Fn_(F(r, a), F(r, b), F(r, c), F(r, d), F(r, e), F(r, f))); };
}

template <void (*Fn_)(float, float, float, float, int32_t*, STL_LIT_ART*)>
Fn Overlapping() {
  return [](const Row& r) {
    int32_t ok = -1;
    STL_LIT_ART art = -1;
    Fn_(F(r, "var_ti"), F(r, "var_fyi"), F(r, "var_tj"), F(r, "var_fyj"), &ok, &art);
    return Out{{"test_bOverlappingOk", ok}, {"test_iArt", art}};
  };
}

#define JOINT(call)                      \
  [](const Row& r) {                     \
    float n = -1;                        \
    JXQ_BEZWIJKCRITERIUM k = -1;         \
    STL_LIT_FRM f = -1;                  \
    call;                                \
    return Joint(n, k, f);               \
  }

const std::map<std::string, Fn>& Functions() {
  static const std::map<std::string, Fn> fns = {
      {"EN3_P18_1_5_h5_Bep_n_of_np", Drie<EN3_P18_1_5_h5_Bep_n_of_np>("var_Sigma0Ed", "var_fy0", "var_GammaM5")},
      {"EN3_P18_7_1_1_h4", [](const Row& r) { return R(EN3_P18_7_1_1_h4(I(r, "var_StaalSoort"))); }},
      {"EN3_P18_7_1_1_h5_Bep_tmin", Geen<EN3_P18_7_1_1_h5_Bep_tmin>()},
      {"EN3_P18_7_1_1_h6_Bep_tmax", Geen<EN3_P18_7_1_1_h6_Bep_tmax>()},
      {"EN3_P18_7_1_2_h2_Bep_MaxDrsnKlasse", [](const Row&) { return R(EN3_P18_7_1_2_h2_Bep_MaxDrsnKlasse()); }},
      {"EN3_P18_7_1_2_h3_Bep_MinHoek", Geen<EN3_P18_7_1_2_h3_Bep_MinHoek>()},
      {"EN3_P18_7_1_2_h5_Bep_MinGap", Twee<EN3_P18_7_1_2_h5_Bep_MinGap>("var_t1", "var_t2")},
      {"EN3_P18_7_1_2_h7_VoldoetOverlapping", Overlapping<EN3_P18_7_1_2_h7_VoldoetOverlapping>()},
      {"EN3_P18_7_1_2_h6_Bep_MinOvlPerc", Geen<EN3_P18_7_1_2_h6_Bep_MinOvlPerc>()},
      {"EN3_P18_7_1_2_h6_Bep_MaxOvlPerc",
       [](const Row& r) { return R(EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(I(r, "var_bVerborgenNaadGelast") != 0)); }},
      {"EN3_P18_7_4_2_Tabel_7_2_kp", [](const Row& r) { return R(EN3_P18_7_4_2_Tabel_7_2_kp(F(r, "var_np"))); }},
      {"EN3_P18_7_4_2_Tabel_7_2_kg", Drie<EN3_P18_7_4_2_Tabel_7_2_kg>("var_fGamma", "var_gap", "var_t0")},
      {"EN3_P18_7_5_2_1_Tabel_7_10_kn", Twee<EN3_P18_7_5_2_1_Tabel_7_10_kn>("var_fN", "var_fBeta")},
      {"EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn", Twee<EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn>("var_fN", "var_fBeta")},
      {"EN3_P18_7_5_2_1_h4_Tabel_7_13_beff",
       [](const Row& r) {
         float b = -1;
         EN3_P18_7_5_2_1_h4_Tabel_7_13_beff(F(r, "var_t0"), F(r, "var_b0"), F(r, "var_fy0"), F(r, "var_ti"),
                                            F(r, "var_bi"), F(r, "var_fyi"), &b);
         return Out{{"test_b_eff", b}};
       }},
      {"EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff",
       Zes<EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff>("var_b0", "var_t0", "var_fy0", "var_bi", "var_ti", "var_fyi")},
      {"EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_bep", Drie<EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_bep>("var_b0", "var_t0", "var_bi")},
      {"EN3_P18_7_5_2_1_Tabel_7_12_Bep_Av",
       [](const Row& r) {
         return R(EN3_P18_7_5_2_1_Tabel_7_12_Bep_Av(F(r, "var_h0"), F(r, "var_b0"), F(r, "var_t0"), F(r, "var_alpha")));
       }},
      {"EN3_P18_7_5_2_1_Tabel_7_12_en_7_21_Bep_alpha",
       [](const Row& r) {
         return R(EN3_P18_7_5_2_1_Tabel_7_12_en_7_21_Bep_alpha(static_cast<int16_t>(I(r, "var_ePrfType")), F(r, "var_t0"),
                                                               F(r, "var_g")));
       }},
      {"EN3_P18_7_5_2_1_Tabel_7_21_Bep_Av",
       Zes<EN3_P18_7_5_2_1_Tabel_7_21_Bep_Av>("var_A0", "var_b0", "var_tw0", "var_tf0", "var_r0", "var_alpha")},
      {"EN3_P18_7_6_Tabel_7_21_Bep_bw",
       Vijf<EN3_P18_7_6_Tabel_7_21_Bep_bw>("var_tf0", "var_r0", "var_hi", "var_ti", "var_sinThetai")},
      {"EN3_P18_7_5_2_1_Tabel_7_10_BenuttGrd",
       Vijf<EN3_P18_7_5_2_1_Tabel_7_10_BenuttGrd>("var_Njud", "var_Aj", "var_fyjd", "var_Ai", "var_fyid")},
      {"EN3_P18_7_6_Tabel_7_21_BenuttGrd",
       Vijf<EN3_P18_7_6_Tabel_7_21_BenuttGrd>("var_Njud", "var_Aj", "var_fyjd", "var_Ai", "var_fyid")},
      {"EN3_P18_7_4_2_Tabel_7_2_TY_ChordFaceFailure",
       JOINT(EN3_P18_7_4_2_Tabel_7_2_TY_ChordFaceFailure(F(r, "var_t0"), F(r, "var_sinThetai"), F(r, "var_fy0"),
                                                        F(r, "var_GammaM5"), F(r, "var_gamma"), F(r, "var_beta"),
                                                        F(r, "var_kp"), &n, &k, &f))},
      {"EN3_P18_7_4_2_Tabel_7_2_X_ChordFaceFailure",
       JOINT(EN3_P18_7_4_2_Tabel_7_2_X_ChordFaceFailure(F(r, "var_t0"), F(r, "var_sinThetai"), F(r, "var_fy0"),
                                                       F(r, "var_GammaM5"), F(r, "var_beta"), F(r, "var_kp"), &n, &k,
                                                       &f))},
      {"EN3_P18_7_5_2_1_Tabel_7_10_KNgap_ChordFaceFailure",
       JOINT(EN3_P18_7_5_2_1_Tabel_7_10_KNgap_ChordFaceFailure(
           F(r, "var_b0"), F(r, "var_t0"), F(r, "var_b1"), F(r, "var_b2"), F(r, "var_sinThetai"), F(r, "var_fy0"),
           F(r, "var_GammaM5"), F(r, "var_gamma"), F(r, "var_kn"), I(r, "var_bIsRondeBuis") != 0, &n, &k, &f))},
      {"EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_25_50",
       JOINT(EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_25_50(
           F(r, "var_hi"), F(r, "var_ti"), F(r, "var_beff"), F(r, "var_beov"), F(r, "var_LambdaOv"), F(r, "var_fyi"),
           F(r, "var_GammaM5"), I(r, "var_bIsRondeBuis") != 0, &n, &k, &f))},
      {"EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_50_80",
       JOINT(EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_50_80(F(r, "var_hi"), F(r, "var_ti"), F(r, "var_beff"),
                                                                 F(r, "var_beov"), F(r, "var_fyi"), F(r, "var_GammaM5"),
                                                                 I(r, "var_bIsRondeBuis") != 0, &n, &k, &f))},
      {"EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_80_100",
       JOINT(EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_80_100(F(r, "var_hi"), F(r, "var_bi"), F(r, "var_ti"),
                                                                  F(r, "var_beov"), F(r, "var_fyi"),
                                                                  F(r, "var_GammaM5"), I(r, "var_bIsRondeBuis") != 0,
                                                                  &n, &k, &f))},
      {"EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure",
       JOINT(EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure(
           F(r, "var_b0"), F(r, "var_t0"), F(r, "var_h1"), F(r, "var_h2"), F(r, "var_b1"), F(r, "var_b2"),
           F(r, "var_sinThetai"), F(r, "var_fy0"), F(r, "var_GammaM5"), F(r, "var_gamma"), F(r, "var_kn"),
           I(r, "var_bIsRondeBuis") != 0, &n, &k, &f))},
      {"EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure_via_Tabel_7_15",
       JOINT(EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure_via_Tabel_7_15(
           F(r, "var_b0"), F(r, "var_t0"), F(r, "var_Bsom"), F(r, "var_Hsom"), F(r, "var_sintheta"), F(r, "var_fy0"),
           F(r, "var_GammaM5"), F(r, "var_gamma"), F(r, "var_kn"), &n, &k, &f))},
      {"EN3_P18_7_5_2_1_Tabel_7_12_KNgap_BraceFailure",
       JOINT(EN3_P18_7_5_2_1_Tabel_7_12_KNgap_BraceFailure(F(r, "var_hi"), F(r, "var_bi"), F(r, "var_ti"),
                                                           F(r, "var_beff"), F(r, "var_fyi"), F(r, "var_GammaM5"),
                                                           I(r, "var_bIsRondeBuis") != 0, &n, &k, &f))},
      {"EN3_P18_7_5_2_1_Tabel_7_12_PunchingShear",
       JOINT(EN3_P18_7_5_2_1_Tabel_7_12_PunchingShear(F(r, "var_t0"), F(r, "var_fy0"), F(r, "var_GammaM5"),
                                                      F(r, "var_sinThetai"), F(r, "var_hi"), F(r, "var_bi"),
                                                      F(r, "var_bep"), F(r, "var_beta"), F(r, "var_gamma"), &n, &k,
                                                      &f))},
      // ---- the tube connections
      {"KPJXQ_BepGammaModelBuisverbinding", Geen<KPJXQ_BepGammaModelBuisverbinding>()},
      {"KPJXQ_SHS_Bep_fN", Twee<KPJXQ_SHS_Bep_fN>("var_fN", "var_fBeta")},
      {"KPJXQ_RHS_Bep_fN", Twee<KPJXQ_RHS_Bep_fN>("var_fNr", "var_fBeta")},
      {"KPJXQ_CHS_Bep_fNr", [](const Row& r) { return R(KPJXQ_CHS_Bep_fNr(F(r, "var_fNr"))); }},
      {"KPJXQ_CHS_Bep_fn_gamma_gr", Drie<KPJXQ_CHS_Bep_fn_gamma_gr>("var_fGamma", "var_gap", "var_t0")},
      {"KPJXQ_BuisVerb_Bep_MaxDrsnKlasse", [](const Row&) { return R(KPJXQ_BuisVerb_Bep_MaxDrsnKlasse()); }},
      {"KPJXQ_BuisVerb_Bep_tmin", Geen<KPJXQ_BuisVerb_Bep_tmin>()},
      {"KPJXQ_BuisVerb_Bep_tmax", Geen<KPJXQ_BuisVerb_Bep_tmax>()},
      {"KPJXQ_BuisVerb_Bep_MinHoek", Geen<KPJXQ_BuisVerb_Bep_MinHoek>()},
      {"KPJXQ_BuisVerb_Bep_MinGap", Twee<KPJXQ_BuisVerb_Bep_MinGap>("var_t1", "var_t2")},
      {"KPJXQ_BuisVerb_Bep_MinOvlPerc", Geen<KPJXQ_BuisVerb_Bep_MinOvlPerc>()},
      {"KPJXQ_BuisVerb_VoldoetOverlapping", Overlapping<KPJXQ_BuisVerb_VoldoetOverlapping>()},
      {"KPJXQ_BuisVerb_Bep_n_of_np", Drie<KPJXQ_BuisVerb_Bep_n_of_np>("var_Sigma0Ed", "var_fy0", "var_GammaMj")},
      {"KPJXQ_BuisVerb_GrensExcRandstaaf",
       [](const Row& r) {
         float lo = -1, hi = -1;
         KPJXQ_BuisVerb_GrensExcRandstaaf(F(r, "var_h0"), I(r, "var_iFrmNr"), &lo, &hi);
         return Out{{"test_fExcMin", lo}, {"test_fExcMax", hi}};
       }},
  };
  return fns;
}

TEST(KpjxqHollowJointVectors, EveryRowPasses) {
  const std::vector<Row> rows = LoadRows(std::string(KP_TEST_DATA_DIR) + "/vectors_buis.txt");
  ASSERT_GE(rows.size(), 280u);
  RunVectors(rows, Functions(), "hollow-section joints");
}

// Joints outside the scope of 7.1 or with bad numbers have no resistance (0), never a crash.
TEST(KpjxqHollowJoints, OutsideTheScopeGivesNoResistance) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Geval {
    const char* wat;
    float t0, sinTheta, fy0;
  };
  const Geval gevallen[] = {{"chord wall below 2.5 mm", 2.0f, 0.6f, 355}, {"chord wall above 25 mm", 26.0f, 0.6f, 355},
                            {"brace below 30 degrees", 10.0f, 0.45f, 355}, {"NaN yield strength", 10.0f, 0.6f, nan},
                            {"negative wall", -10.0f, 0.6f, 355}};
  for (const Geval& g : gevallen) {
    float n = -1;
    JXQ_BEZWIJKCRITERIUM k = -1;
    STL_LIT_FRM f = -1;
    EN3_P18_7_4_2_Tabel_7_2_X_ChordFaceFailure(g.t0, g.sinTheta, g.fy0, 1.25f, 0.8f, 0.9f, &n, &k, &f);
    EXPECT_EQ(n, 0.0f) << g.wat;
    EXPECT_EQ(f, FRM_EN3_P18_T7_2_X) << g.wat;
    n = -1;
    EN3_P18_7_5_2_1_Tabel_7_12_PunchingShear(g.t0, g.fy0, 1.25f, g.sinTheta, 200, 180, 300, 0.45f, 1.85f, &n, &k, &f);
    EXPECT_EQ(n, 0.0f) << g.wat;
  }
  EXPECT_EQ(EN3_P18_7_5_2_1_Tabel_7_10_kn(nan, 0.6f), 0.0f);
  EXPECT_EQ(EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff(0, 10, 355, 100, 10, 355), 0.0f);
  float lo = 1, hi = 1;
  KPJXQ_BuisVerb_GrensExcRandstaaf(100, 3, &lo, &hi);
  EXPECT_EQ(lo, 0.0f);
  EXPECT_EQ(hi, 0.0f);
}

}  // namespace
