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

// The detail checks of a Sigmabeam section against the library's reference cases, and a fire case and bad
// input worked by hand. Weld: sqrt(135^2 + 3 (46^2 + 17^2)) = 159.50, fu / (beta_w gamma_M2) = 510 / (0.9 x
// 1.25) = 453.33, 0.9 fu / gamma_M2 = 367.20; in fire with kw,theta 0.627 and gamma_M,fi 1.0 both limits
// times 0.627: 284.24 and 230.23. Point: sigma_vgl = sqrt(210^2 + 110^2 + 15^2 + 210 x 110 + 110 x 15 - 15 x
// 210 + 3 (35^2 + 25^2)) = sqrt(83575) = 289.09, against 235 / 1.1: 1.3532.
TEST(SigmabeamDetail, WeldAndPointChecks) {
  struct Las {
    int32_t brand;
    float kw, sVgl, eis1, eis2, uc1, uc2;
  };
  for (const Las& g : {Las{0, 0.639f, 159.5f, 453.3f, 367.2f, 0.352f, 0.368f},
                       Las{1, 0.627f, 159.5f, 284.24f, 230.23f, 0.5611f, 0.5864f}}) {
    KpstlDetailLas r;
    KPSTL_Toets_JM_Sigmabeam_Las(510, 1.25f, 0.9f, 0, g.kw, g.brand ? 1.0f : 1.1f, g.brand, 135, 46, 17, &r);
    EXPECT_EQ(r.las, 0);
    EXPECT_EQ(r.sigmaLoodrecht, 135.0f);
    EXPECT_EQ(r.tauLoodrecht, 46.0f);
    EXPECT_EQ(r.tauEvenwijdig, 17.0f);
    EXPECT_NEAR(r.sigmaVgl, g.sVgl, 0.001 * g.sVgl) << g.brand;
    EXPECT_NEAR(r.eis1, g.eis1, 0.001 * g.eis1) << g.brand;
    EXPECT_NEAR(r.eis2, g.eis2, 0.001 * g.eis2) << g.brand;
    EXPECT_NEAR(r.unity1, g.uc1, 0.001 * g.uc1) << g.brand;
    EXPECT_NEAR(r.unity2, g.uc2, 0.001 * g.uc2) << g.brand;
    EXPECT_EQ(r.artikel, 44319);
    EXPECT_EQ(r.formule1, 44499);
    EXPECT_EQ(r.formule2, 44500);
  }
  KpstlDetailPunt p;
  KPSTL_Toets_JM_Sigmabeam_Punt(7, 235, 1.0f, 0, 1.1f, 0, 0, 210, -110, 15, 35, 25, 0, &p);
  EXPECT_EQ(p.punt, 7);
  EXPECT_EQ(p.sigmaX, 210.0f);
  EXPECT_EQ(p.sigmaY, -110.0f);
  EXPECT_EQ(p.sigmaZ, 15.0f);
  EXPECT_EQ(p.tauXZ, 35.0f);
  EXPECT_EQ(p.tauXY, 25.0f);
  EXPECT_NEAR(p.sigmaVgl, 289.09f, 0.001 * 289.09);
  EXPECT_NEAR(p.unity, 1.353f, 0.001 * 1.353);
  EXPECT_EQ(p.artikel, 46611);
  EXPECT_EQ(p.formule, 46613);
  // In fire the limit is ky,theta fy / gamma_M: 0.5 x 235 / 1.0.
  KPSTL_Toets_JM_Sigmabeam_Punt(3, 235, 0.5f, 1, 1.0f, 0, 0, 100, 0, 0, 0, 0, 0, &p);
  EXPECT_NEAR(p.unity, 100 / 117.5, 1e-5);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  KpstlDetailLas l;
  KPSTL_Toets_JM_Sigmabeam_Las(510, 0, 0.9f, 1, 1, 1, 0, 135, 46, 17, &l);
  EXPECT_EQ(l.unity1, 999.0f);
  KPSTL_Toets_JM_Sigmabeam_Las(510, 1.25f, 0.9f, 1, 1, 1, 0, nan, 46, 17, &l);
  EXPECT_EQ(l.unity2, 999.0f);
  KPSTL_Toets_JM_Sigmabeam_Punt(1, 235, 1, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, &p);
  EXPECT_EQ(p.unity, 999.0f);
  KPSTL_Toets_JM_Sigmabeam_Punt(1, 235, 1, 0, 1, 0, 0, 100, 0, 0, nan, 0, 0, &p);
  EXPECT_EQ(p.unity, 999.0f);
}

// The governing detail is the point with the largest unity check; welds are placed by their number and the
// governing weld is the one with the largest of its two checks (weld 0 here, with 1.645). Freeing the detail
// leaves none.
TEST(SigmabeamDetail, GoverningPointAndWeld) {
  KpstlUc uc;
  KpstlDetailPunt p[2];
  p[0].punt = 7, p[0].unity = 0.689f;
  p[1].punt = 1, p[1].unity = 0.234f;
  KpstlDetailLas l[2];
  l[0].las = 1, l[0].unity1 = 0.645f, l[0].unity2 = 0.546f;
  l[1].las = 0, l[1].unity1 = 1.645f, l[1].unity2 = 1.546f;
  EXPECT_EQ(KPSTL_Next_Toetsing_Detail_Punt(1, &uc, &p[0]), 1);
  EXPECT_EQ(KPSTL_Next_Toetsing_Detail_Punt(1, &uc, &p[1]), 1);
  EXPECT_EQ(KPSTL_Next_Toetsing_Detail_Las(1, &uc, &l[0]), 1);
  EXPECT_EQ(KPSTL_Next_Toetsing_Detail_Las(1, &uc, &l[1]), 1);
  ASSERT_TRUE(uc.detail);
  KPSTL_Toets_JM_Sigmabeam_BepMtgPuntEnLas(&*uc.detail);
  EXPECT_EQ(uc.detail->maatgevendDetailPunt, 7);
  EXPECT_EQ(uc.detail->maatgevendeLas, 0);
  EXPECT_EQ(uc.detail->punten[3].punt, -1);
  EXPECT_EQ(uc.detail->lassen[2].las, -1);
  // A point or weld number outside the detail is refused and changes nothing.
  KpstlDetailPunt buiten;
  buiten.punt = 8, buiten.unity = 5;
  EXPECT_EQ(KPSTL_Next_Toetsing_Detail_Punt(1, &uc, &buiten), 0);
  KPSTL_Toets_JM_Sigmabeam_BepMtgPuntEnLas(&*uc.detail);
  EXPECT_EQ(uc.detail->maatgevendDetailPunt, 7);
  KPSTL_Free_Uc_Detail(&uc);
  EXPECT_FALSE(uc.detail);
  KpstlUcDetail leeg;
  KPSTL_Toets_JM_Sigmabeam_BepMtgPuntEnLas(&leeg);
  EXPECT_EQ(leeg.maatgevendDetailPunt, -1);
  EXPECT_EQ(leeg.maatgevendeLas, -1);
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
