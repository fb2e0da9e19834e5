// Slim-floor beams: the vector table of the bottom-plate checks and of the Sigmabeam web temperature tables
// (tests/data/vectors_plaatligger.txt; rows of functions the library does not offer are named, never
// passed), the interpolation between the table points and the answers outside the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "kpstl.h"
#include "kpstl_vector_rij.h"

namespace {

using namespace kpstl_test;
using Fn = std::function<Out(const Row&)>;

Out R(double v) { return {{"test_rcode", v}}; }
Out Uc(float a, float b, float c) { return {{"test_subuc1", a}, {"test_subuc2", b}, {"test_uctot", c}}; }

template <float (*Fn_)(float, float)>
Fn Lijf() {
  return [](const Row& r) { return R(Fn_(F(r, "var_h"), F(r, "var_t"))); };
}

const std::map<std::string, Fn>& Functions() {
  static const std::map<std::string, Fn> fns = {
      {"ECCS_83_Art_5_3_3_Frm_5_15",
       [](const Row& r) {
         return R(ECCS_83_Art_5_3_3_Frm_5_15(F(r, "var_sigmaxd"), F(r, "var_sigmayd"), F(r, "var_tauxyd")));
       }},
      {"ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance",
       [](const Row& r) {
         return R(ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance(F(r, "var_qmax"), F(r, "var_qmin"), F(r, "var_q")));
       }},
      {"ECCS_83_4_1_1_Frm_4_1",
       [](const Row& r) {
         float a = -1, b = -1, c = -1;
         ECCS_83_4_1_1_Frm_4_1(F(r, "var_GammaM"), F(r, "var_q"), F(r, "var_ksi"), F(r, "var_fy_reken"),
                               F(r, "var_t_unten"), F(r, "var_e1"), F(r, "var_e2"), &a, &b, &c);
         return Uc(a, b, c);
       }},
      {"KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant",
       [](const Row& r) {
         float a = -1, b = -1, c = -1;
         KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant(F(r, "var_GammaM"), F(r, "var_q"), F(r, "var_ksi"),
                                                             F(r, "var_fy_Theta"), F(r, "var_t_unten"), F(r, "var_e1"),
                                                             F(r, "var_e2"), &a, &b, &c);
         return Uc(a, b, c);
       }},
      {"KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2",
       [](const Row& r) {
         float a = -1, b = -1, c = -1;
         KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(F(r, "var_q_max"), F(r, "var_fy_Theta"), F(r, "var_t_unten"),
                                                 F(r, "var_e1"), F(r, "var_e2"), &a, &b, &c);
         return Uc(a, b, c);
       }},
      {"KPSTL_IntLig_DefaultOplegBreedte", [](const Row&) { return R(KPSTL_IntLig_DefaultOplegBreedte()); }},
      {"KPSTL_IntLig_BepaalAfstandOplegDwarskrachtTotRand",
       [](const Row& r) { return R(KPSTL_IntLig_BepaalAfstandOplegDwarskrachtTotRand(F(r, "var_oplegBreedte"))); }},
      {"KPSTL_IntLig_BepalingOpleglengteKanaalPlaatVloer",
       [](const Row& r) {
         return R(KPSTL_IntLig_BepalingOpleglengteKanaalPlaatVloer(F(r, "var_b_boven"), F(r, "var_b_onder"),
                                                                   F(r, "var_speling")));
       }},
      {"KPSTL_IntLig_BepaalRekenOplegBreedte",
       [](const Row& r) {
         return R(KPSTL_IntLig_BepaalRekenOplegBreedte(I(r, "var_ePrfType"), F(r, "var_b_boven"), F(r, "var_b_onder")));
       }},
      {"KPSTL_IntLig_BepaalSigmaInOnderflens_overig",
       [](const Row& r) {
         return R(KPSTL_IntLig_BepaalSigmaInOnderflens_overig(F(r, "var_q_max"), F(r, "var_arm_basis"),
                                                              F(r, "var_t_unten")));
       }},
      {"KPSTL_JM_SigmaBeam_GetHoekDamwandLijf", [](const Row&) { return R(KPSTL_JM_SigmaBeam_GetHoekDamwandLijf()); }},
      {"KPSTL_JM_SigmaBeam_GetTerugIngelastSchot", [](const Row&) { return R(KPSTL_JM_SigmaBeam_GetTerugIngelastSchot()); }},
      {"KPSTL_JM_SigmaBeam_GetDefaultOplegBreedte", [](const Row&) { return R(KPSTL_JM_SigmaBeam_GetDefaultOplegBreedte()); }},
      {"KPSTL_JM_SigmaBeam_GetSpelingKanaalplaatLiggerDefault",
       [](const Row&) { return R(KPSTL_JM_SigmaBeam_GetSpelingKanaalplaatLiggerDefault()); }},
      {"KPSTL_IntLig_BepaalSigmaInOnderflens_SFB",
       [](const Row& r) {
         float f = -1, a = -1, s = -1;
         KPSTL_IntLig_BepaalSigmaInOnderflens_SFB(F(r, "var_Fd_links"), F(r, "var_arm_links"), F(r, "var_Fd_rechts"),
                                                  F(r, "var_arm_rechts"), F(r, "var_bf"), F(r, "var_tf"), F(r, "var_tw"),
                                                  F(r, "var_r"), I(r, "var_eZijde"), &f, &a, &s);
         return Out{{"test_Fd_flens", f}, {"test_arm_F_flens", a}, {"test_sigma_y", s}};
       }},
      {"KPSTL_Brand_Gelaagd_VoldoetSigmabeamAfmetingAanTabel",
       [](const Row& r) {
         return R(KPSTL_Brand_Gelaagd_VoldoetSigmabeamAfmetingAanTabel(D(r, "var_hvloer"), D(r, "var_tw"), D(r, "var_bo"),
                                                                       D(r, "var_to"), D(r, "var_bu"), D(r, "var_tu")));
       }},
      {"KPSTL_JM_Sigmabeam_BepTauVerhWelving",
       [](const Row& r) {
         return R(KPSTL_JM_Sigmabeam_BepTauVerhWelving(
             I(r, "var_eIsSchotAanwezigInDrsn"), I(r, "var_ePunt"), F(r, "var_FvEd"), F(r, "var_ArmDamwand"),
             F(r, "var_h_tot"), F(r, "var_t_oben"), F(r, "var_b_oben"), F(r, "var_b_gat_oben"), F(r, "var_t_unten"),
             F(r, "var_b_unten")));
       }},
      {"KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis30", Lijf<KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis30>()},
      {"KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis60", Lijf<KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis60>()},
      {"KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis90", Lijf<KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis90>()},
      {"KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis120", Lijf<KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis120>()},
      {"KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis",
       [](const Row& r) {
         return R(KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis(F(r, "var_h"), F(r, "var_t"), F(r, "var_klasse")));
       }},
  };
  return fns;
}

TEST(KpstlSlimFloorVectors, EveryRowPasses) {
  const std::vector<Row> rows = LoadRows(std::string(KP_TEST_DATA_DIR) + "/vectors_plaatligger.txt");
  ASSERT_GE(rows.size(), 1000u);
  RunVectors(rows, Functions(), "slim-floor beams");
}

// Between the table points the web temperature is linear in height and thickness. At h 135, t 17.5 (between
// the rows 150 and 120 and the columns 15 and 20) by hand: class 30 (57 + 56 + 78 + 76) / 4 = 66.75, class 60
// (104 + 103 + 156 + 154) / 4 = 129.25, class 90 (156 + 156 + 223 + 223) / 4 = 189.5, class 120 (203 + 204 +
// 279 + 281) / 4 = 241.75; at h 135, t 12.5 class 120: (200 + 203 + 277 + 279) / 4 = 239.75; at h 640, t 40
// class 120 0.2 of the way from the row 650 to the row 600.
TEST(SigmabeamWebTemperature, InterpolatesLinearlyBetweenTheTablePoints) {
  struct Geval {
    float klasse, h, t, hand;
    float (*fn)(float, float);
  };
  const Geval gevallen[] = {
      {30, 135, 17.5f, 66.75f, KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis30},
      {60, 135, 17.5f, 129.25f, KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis60},
      {90, 135, 17.5f, 189.5f, KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis90},
      {120, 135, 17.5f, 241.75f, KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis120},
      {120, 135, 12.5f, 239.75f, KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis120},
      {120, 640, 40, 22.6f, KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis120},  // 22 + 0.2 x (25 - 22)
  };
  for (const Geval& g : gevallen) {
    EXPECT_NEAR(g.fn(g.h, g.t), g.hand, 1e-3) << g.klasse << " " << g.h << " " << g.t;
    EXPECT_EQ(KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis(g.h, g.t, g.klasse), g.fn(g.h, g.t));
  }
}

// Outside the tables, for another class or NaN there is no value (0), never an extrapolated one.
TEST(SigmabeamWebTemperature, OutsideTheTablesGivesNoValue) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float punten[][3] = {{-1, 20, 120}, {651, 20, 120}, {100, 9.9f, 120}, {100, 40.1f, 30},
                             {100, 20, 45},  {nan, 20, 60},  {100, nan, 90},    {100, 20, nan}};
  for (const auto& p : punten) EXPECT_EQ(KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis(p[0], p[1], p[2]), 0.0f);
  EXPECT_EQ(KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis30(700, 20), 0.0f);
}

// Bad input of the bottom-plate checks gives 0 for all three values.
TEST(SlimFloorBottomPlate, BadInputGivesZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float gevallen[][7] = {{1, 120, 0.35f, 355, 0, 600, 400},   {0, 120, 0.35f, 355, 20, 600, 400},
                               {1, nan, 0.35f, 355, 20, 600, 400},  {1, 120, 1.5f, 355, 20, 600, 400},
                               {1, 120, 0.35f, 355, 20, 400, 600},  {1, -5, 0.35f, 355, 20, 600, 400}};
  for (const auto& g : gevallen) {
    float a = -1, b = -1, c = -1;
    ECCS_83_4_1_1_Frm_4_1(g[0], g[1], g[2], g[3], g[4], g[5], g[6], &a, &b, &c);
    EXPECT_EQ(a + b + c, 0.0f);
  }
  EXPECT_EQ(ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance(30, 10, 0), 0.0f);
}

}  // namespace

// A dimension that is not a number is never covered by the layered fire tables.
TEST(SigmabeamFireTables, NotANumberIsNotCovered) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(KPSTL_Brand_Gelaagd_VoldoetSigmabeamAfmetingAanTabel(200, 12, 300, 20, 500, 10), 1);
  for (int i = 0; i < 6; ++i) {
    double d[6] = {200, 12, 300, 20, 500, 10};
    d[i] = nan;
    EXPECT_EQ(KPSTL_Brand_Gelaagd_VoldoetSigmabeamAfmetingAanTabel(d[0], d[1], d[2], d[3], d[4], d[5]), 0) << i;
  }
}

// The bottom flange of an SFB (bf 260, tf 17.5, tw 10, r 24: the outstand beyond the fillet 101) under slab
// reactions of -66.2 N/mm at arm 55. One side loaded: that side takes -66.2 - 66.2 x 55 / 260 = -80.2, the other
// +14.0; mirrored the same; both sides loaded alike: each side its own reaction; sigma_y = -6 |F| 101 / 17.5^2.
TEST(SlimFloorFlange, ReactionsAndTheirMomentsSplitOverTheFlange) {
  struct Geval {
    float Fl, al, Fr, ar;
    int zijde;
    float F;
  };
  const float eenzijdig = -66.2f - 66.2f * 55.0f / 260.0f;
  const Geval gevallen[] = {
      {0, 0, -66.2f, 55, 1, eenzijdig}, {0, 0, -66.2f, 55, 0, 66.2f * 55.0f / 260.0f},
      {-66.2f, 55, 0, 0, 0, eenzijdig}, {-66.2f, 55, 0, 0, 1, 66.2f * 55.0f / 260.0f},
      {-66.2f, 55, -66.2f, 55, 0, -66.2f}, {-66.2f, 55, -66.2f, 55, 1, -66.2f},
  };
  for (const Geval& g : gevallen) {
    float F = 0, a = 0, s = 0;
    KPSTL_IntLig_BepaalSigmaInOnderflens_SFB(g.Fl, g.al, g.Fr, g.ar, 260, 17.5f, 10, 24, g.zijde, &F, &a, &s);
    EXPECT_NEAR(F, g.F, 1e-3) << g.Fl << " " << g.Fr << " " << g.zijde;
    EXPECT_FLOAT_EQ(a, 101.0f);
    EXPECT_NEAR(s, -6.0 * std::fabs(g.F) * 101.0 / (17.5 * 17.5), 1e-2);
  }
  float F = -1, a = -1, s = -1;  // no such side; no flange thickness
  KPSTL_IntLig_BepaalSigmaInOnderflens_SFB(0, 0, -66.2f, 55, 260, 17.5f, 10, 24, 2, &F, &a, &s);
  EXPECT_EQ(F + a + s, 0.0f);
  KPSTL_IntLig_BepaalSigmaInOnderflens_SFB(0, 0, -66.2f, 55, 260, 0, 10, 24, 1, &F, &a, &s);
  EXPECT_EQ(F + a + s, 0.0f);
}
