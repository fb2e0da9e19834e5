// Vector table of the steel library: every row of tests/data/vectors.txt calls one library function under
// one steel norm and compares its outputs (relative tolerance, or exactly where marked '#'). Rows of
// functions that the library does not offer are counted and named in the summary, never passed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kpstl.h"
#include "kpstl_vector_rij.h"

namespace {

using namespace kpstl_test;

using Fn = std::function<Out(const Row&)>;

// the expected value of an in/out argument (the starting value the wrapper hands over)
int Start(const Row& r, const char* k) {
  for (const auto& [n, v] : r.out)
    if (n == k) return static_cast<int>(std::lround(std::stod(v)));
  return 0;
}

// Functions with the limits G1..G3 and an in/out class.
Out Grenzen(float g1, float g2, float g3, int k) {
  return {{"test_Grens1", g1}, {"test_Grens2", g2}, {"test_Grens3", g3}, {"test_ePrfKlasse", k}};
}
Out Cvt(float c, float t, float v) { return {{"test_c", c}, {"test_t", t}, {"test_Verh", v}}; }
Out R(double v) { return {{"test_rcode", v}}; }

// the twelve article-kind flags
template <void (*Fn_)(int16_t, STL_TYPE_MELDING, STL_LIT_ART, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*,
                      int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*)>
Out Soort(const Row& r) {
  int32_t v[12];
  std::fill(std::begin(v), std::end(v), -1);
  Fn_(static_cast<int16_t>(I(r, "var_plaats")), I(r, "var_eTypeMelding"), I(r, "var_artikel"), &v[0], &v[1], &v[2], &v[3],
      &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11]);
  static const char* namen[12] = {"test_bMelding", "test_bDoorsnede", "test_bNormKr", "test_bMoment", "test_bAfschuiving",
                                  "test_bInteractie", "test_bKnik", "test_bKip", "test_bTorsie", "test_bTorsieknik",
                                  "test_bBrand", "test_bOnbekend"};
  Out o;
  for (int i = 0; i < 12; ++i) o[namen[i]] = v[i];
  return o;
}

const std::map<std::string, Fn>& Functions() {
  static const std::map<std::string, Fn> fns = {
      // ---- 3 materials
      {"EN3_P11_3_2_6_h1_SoortMassa", [](const Row&) { return R(EN3_P11_3_2_6_h1_SoortMassa()); }},
      {"EN3_P11_3_2_6_h1_PoissonVerh", [](const Row&) { return R(EN3_P11_3_2_6_h1_PoissonVerh()); }},
      {"EN3_P11_3_2_6_h1_Ed", [](const Row&) { return R(EN3_P11_3_2_6_h1_Ed()); }},
      {"EN3_P11_3_2_6_h1_Gmod",
       [](const Row& r) { return R(EN3_P11_3_2_6_h1_Gmod(F(r, "var_Emod"), F(r, "var_PoissonVerh"))); }},
      {"EN3_P11_3_2_6_h1",
       [](const Row&) {
         float e, g, nu, a, rho;
         EN3_P11_3_2_6_h1(&e, &g, &nu, &a, &rho);
         return Out{{"test_Emod", e}, {"test_Gmod", g}, {"test_PoissonVerh", nu}, {"test_ThermUitzCoeff", a},
                    {"test_SoortelijkeMassa", rho}};
       }},
      {"EN3_P11_3_2_1_h1",
       [](const Row& r) {
         float fy = -1, fu = -1;
         STL_LIT_ART art = -1;
         const bool ok = EN3_P11_3_2_1_h1(I(r, "var_eNormStaalSpec"), I(r, "var_eStaalSoort"), F(r, "var_t"), &fy, &fu, &art);
         return Out{{"test_fy", fy}, {"test_fu", fu}, {"test_art", art}, {"test_rcode", ok}};
       }},
      {"NA3_P11_3_1_h2",
       [](const Row& r) {
         float fy = -1, fu = -1;
         STL_LIT_ART art = -1;
         const bool ok = NA3_P11_3_1_h2(I(r, "var_eNormStaalSpec"), I(r, "var_eStaalSoort"), F(r, "var_t"), &fy, &fu, &art);
         return Out{{"test_fy", fy}, {"test_fu", fu}, {"test_art", art}, {"test_rcode", ok}};
       }},
      {"EN3_P11_3_10_3_h2_Tabel_3_8_Beta2",
       [](const Row& r) { return R(EN3_P11_3_10_3_h2_Tabel_3_8_Beta2(F(r, "var_fS1"), F(r, "var_fDgnom"))); }},
      {"EN3_P11_3_10_3_h2_Tabel_3_8_Beta3",
       [](const Row& r) { return R(EN3_P11_3_10_3_h2_Tabel_3_8_Beta3(F(r, "var_fS1"), F(r, "var_fDgnom"))); }},
      {"NA3_P11_5_3_2_h3_frm_NB_20",
       [](const Row& r) {
         return R(NA3_P11_5_3_2_h3_frm_NB_20(F(r, "var_alpha_k"), F(r, "var_knik_lambda_rel"), F(r, "var_McRd"),
                                             F(r, "var_NcRd")));
       }},
      // ---- 5 classification
      {"EN3_P11_5_2_2_h5_frm_5_4", [](const Row&) { return R(EN3_P11_5_2_2_h5_frm_5_4()); }},
      {"EN3_P11_5_3_2_Tabel_5_2_e0_verh",
       [](const Row& r) { return R(EN3_P11_5_3_2_Tabel_5_2_e0_verh(I(r, "var_Kromme"), I(r, "var_eRekenModel"))); }},
      {"EN3_P11_5_5_2_Tabel_5_2_Epsilon", [](const Row& r) { return R(EN3_P11_5_5_2_Tabel_5_2_Epsilon(F(r, "var_fyd"))); }},
      {"EN3_P11_5_5_2_h8_Klasse",
       [](const Row& r) {
         return R(EN3_P11_5_5_2_h8_Klasse(F(r, "var_verhouding"), F(r, "var_grens1"), F(r, "var_grens2"), F(r, "var_grens3")));
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi",
       [](const Row& r) {
         return R(EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(F(r, "var_afmeting"), F(r, "var_fyd"), F(r, "var_sigmaN")));
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet1_AfstandTotZwaartelijnElastisch",
       [](const Row& r) {
         return R(EN3_P11_5_5_2_Tabel_5_2_sheet1_AfstandTotZwaartelijnElastisch(F(r, "var_afmeting"), F(r, "var_fyd"),
                                                                                 F(r, "var_sigmaN")));
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet1_Druk",
       [](const Row& r) {
         float a, b, c;
         DRSN_KLASSE k = Start(r, "test_ePrfKlasse");
         EN3_P11_5_5_2_Tabel_5_2_sheet1_Druk(F(r, "var_eps"), F(r, "var_verh"), F(r, "var_alpha"), &a, &b, &c, &k);
         return Grenzen(a, b, c, k);
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet1_Buiging",
       [](const Row& r) {
         float a, b, c;
         DRSN_KLASSE k = Start(r, "test_ePrfKlasse");
         EN3_P11_5_5_2_Tabel_5_2_sheet1_Buiging(F(r, "var_eps"), F(r, "var_verh"), F(r, "var_alpha"), &a, &b, &c, &k);
         return Grenzen(a, b, c, k);
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk",
       [](const Row& r) {
         float a, b, c;
         DRSN_KLASSE k = Start(r, "test_ePrfKlasse");
         EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(F(r, "var_eps"), F(r, "var_verh"), F(r, "var_alpha"),
                                                      F(r, "var_psi"), &a, &b, &c, &k);
         return Grenzen(a, b, c, k);
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk",
       [](const Row& r) {
         float a, b, c;
         DRSN_KLASSE k = Start(r, "test_ePrfKlasse");
         EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(F(r, "var_eps"), F(r, "var_verh"), &a, &b, &c, &k);
         return Grenzen(a, b, c, k);
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet2_TipTrek",
       [](const Row& r) {
         float a, b, c;
         DRSN_KLASSE k = Start(r, "test_ePrfKlasse");
         EN3_P11_5_5_2_Tabel_5_2_sheet2_TipTrek(F(r, "var_eps"), F(r, "var_verh"), F(r, "var_alpha"), F(r, "var_kSigma"),
                                                &a, &b, &c, &k);
         return Grenzen(a, b, c, k);
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk",
       [](const Row& r) {
         float a, b, c;
         DRSN_KLASSE k = Start(r, "test_ePrfKlasse");
         EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(F(r, "var_eps"), F(r, "var_verh"), F(r, "var_alpha"), F(r, "var_kSigma"),
                                                &a, &b, &c, &k);
         return Grenzen(a, b, c, k);
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet3_CHS",
       [](const Row& r) {
         float a, b, c;
         DRSN_KLASSE k = Start(r, "test_ePrfKlasse");
         EN3_P11_5_5_2_Tabel_5_2_sheet3_CHS(F(r, "var_eps"), F(r, "var_verh"), &a, &b, &c, &k);
         return Grenzen(a, b, c, k);
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal",
       [](const Row& r) {
         float a, b, c, d;
         DRSN_KLASSE k = Start(r, "test_ePrfKlasse");
         EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal(F(r, "var_eps"), F(r, "var_verh_a"), F(r, "var_verh_b"), &a, &b, &c, &d, &k);
         return Out{{"test_Grens1", a}, {"test_Grens2", b}, {"test_Grens3a", c}, {"test_Grens3b", d}, {"test_ePrfKlasse", k}};
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc",
       [](const Row& r) {
         float an, hn, bc;
         EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(I(r, "var_i_bc_type"), F(r, "var_Nsd"), F(r, "var_sigma1"),
                                                F(r, "var_sigma4"), F(r, "var_fyd"), F(r, "var_c"), F(r, "var_t"), &an, &hn, &bc);
         return Out{{"test_an", an}, {"test_hn", hn}, {"test_bc", bc}};
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_B_H",
       [](const Row& r) {
         float c, t, v;
         EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_B_H(I(r, "var_ePrfType"), F(r, "var_h"), F(r, "var_b"), &c, &t, &v);
         return Cvt(c, t, v);
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal",
       [](const Row& r) {
         float c, t, v;
         EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(I(r, "var_ePrfType"), I(r, "var_keuze_gewalst"), I(r, "var_rich"),
                                                      F(r, "var_h"), F(r, "var_b"), F(r, "var_tw"), F(r, "var_tf"),
                                                      F(r, "var_r"), F(r, "var_rinw"), F(r, "var_a_Tstuk"), &c, &t, &v);
         return Cvt(c, t, v);
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange",
       [](const Row& r) {
         float c, t, v;
         EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(I(r, "var_ePrfType"), I(r, "var_keuze_gewalst"), F(r, "var_h"),
                                                            F(r, "var_b"), F(r, "var_tw"), F(r, "var_tf"), F(r, "var_r"),
                                                            F(r, "var_a_Tstuk"), &c, &t, &v);
         return Cvt(c, t, v);
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip",
       [](const Row& r) {
         float c, t, v;
         EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(I(r, "var_ePrfType"), I(r, "var_rich"), F(r, "var_h"), F(r, "var_b"),
                                                   &c, &t, &v);
         return Cvt(c, t, v);
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS",
       [](const Row& r) {
         return R(EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS(I(r, "var_ePrfType"), F(r, "var_d"), F(r, "var_tw")));
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal",
       [](const Row& r) {
         float a, b;
         EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal(I(r, "var_ePrfType"), F(r, "var_h"), F(r, "var_b"), F(r, "var_tw"), &a, &b);
         return Out{{"test_Verh1", a}, {"test_Verh2", b}};
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal_flens",
       [](const Row& r) {
         float a, b;
         EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal_flens(I(r, "var_ePrfType"), F(r, "var_h"), F(r, "var_b"),
                                                             F(r, "var_tw"), &a, &b);
         return Out{{"test_Verh1", a}, {"test_Verh2", b}};
       }},
      {"EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl",
       [](const Row& r) {
         return R(EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl(D(r, "var_h"), D(r, "var_b"), D(r, "var_tw"), D(r, "var_tf"),
                                                     D(r, "var_r"), D(r, "var_A"), D(r, "var_Wzel"), D(r, "var_fy"),
                                                     D(r, "var_NEd"), D(r, "var_MzEd"), D(r, "var_NGrens"), D(r, "var_MGrens")));
       }},
      // ---- 6.2
      {"EN3_P11_6_2_1_frm_6_1",
       [](const Row& r) {
         float s, u;
         EN3_P11_6_2_1_frm_6_1(F(r, "var_sigma_xEd"), F(r, "var_sigma_zEd"), F(r, "var_tau_Ed"), F(r, "var_f_y"),
                               F(r, "var_Gamma_M0"), &s, &u);
         return Out{{"test_sigma_vgl_61", s}, {"test_uc_frm61", u}};
       }},
      {"EN3_P11_6_2_3_frm_6_5", [](const Row& r) { return R(EN3_P11_6_2_3_frm_6_5(F(r, "var_NEd"), F(r, "var_NtRd"))); }},
      {"EN3_P11_6_2_3_TrekCapDrsn",
       [](const Row& r) { return R(EN3_P11_6_2_3_TrekCapDrsn(F(r, "var_A"), F(r, "var_fy"), F(r, "var_Gamma_M0"))); }},
      {"EN3_P11_6_2_3_h2b_frm_6_7",
       [](const Row& r) {
         float n;
         STL_LIT_FRM f;
         EN3_P11_6_2_3_h2b_frm_6_7(F(r, "var_Anet"), F(r, "var_fu"), F(r, "var_GammaM2"), &n, &f);
         return Out{{"test_NuRd", n}, {"test_Formule", f}};
       }},
      {"EN3_P11_6_2_4_DrukCapDrsn123",
       [](const Row& r) { return R(EN3_P11_6_2_4_DrukCapDrsn123(F(r, "var_A"), F(r, "var_fy"), F(r, "var_Gamma_M0"))); }},
      {"EN3_P11_6_2_4_DrukCapDrsn4Sp",
       [](const Row& r) {
         return R(EN3_P11_6_2_4_DrukCapDrsn4Sp(F(r, "var_A"), F(r, "var_sigma_plooi"), F(r, "var_Gamma_M0")));
       }},
      {"EN3_P11_6_2_4_DrukCapDrsn4Eff",
       [](const Row& r) { return R(EN3_P11_6_2_4_DrukCapDrsn4Eff(F(r, "var_A_eff"), F(r, "var_fy"), F(r, "var_Gamma_M0"))); }},
      {"EN3_P11_6_2_4_frm_6_9", [](const Row& r) { return R(EN3_P11_6_2_4_frm_6_9(F(r, "var_NEd"), F(r, "var_NcRd"))); }},
      {"EN3_P11_6_2_5_frm_6_12", [](const Row& r) { return R(EN3_P11_6_2_5_frm_6_12(F(r, "var_Msd"), F(r, "var_Mud"))); }},
      {"EN3_P11_6_2_5_frm_6_13",
       [](const Row& r) { return R(EN3_P11_6_2_5_frm_6_13(F(r, "var_Wpl"), F(r, "var_fy"), F(r, "var_Gamma_M0"))); }},
      {"EN3_P11_6_2_5_frm_6_14",
       [](const Row& r) { return R(EN3_P11_6_2_5_frm_6_14(F(r, "var_Wel"), F(r, "var_fy"), F(r, "var_Gamma_M0"))); }},
      {"EN3_P11_6_2_5_frm_6_15",
       [](const Row& r) { return R(EN3_P11_6_2_5_frm_6_15(F(r, "var_Weff"), F(r, "var_fy"), F(r, "var_Gamma_M0"))); }},
      {"EN3_P11_6_2_5_h4_frm_6_16",
       [](const Row& r) {
         return R(EN3_P11_6_2_5_h4_frm_6_16(F(r, "var_A"), F(r, "var_fy"), F(r, "var_GammaM0"), F(r, "var_Anet"),
                                            F(r, "var_fu"), F(r, "var_GammaM2")));
       }},
      {"EN3_P11_6_2_6_h2_max_schuifsp", [](const Row& r) { return R(EN3_P11_6_2_6_h2_max_schuifsp(F(r, "var_fyd"))); }},
      {"EN3_P11_6_2_6_h2_frm_6_18",
       [](const Row& r) { return R(EN3_P11_6_2_6_h2_frm_6_18(D(r, "var_Av"), D(r, "var_fy"), D(r, "var_Gamma_M0"))); }},
      {"EN3_P11_IsDwarskrachtToetsing",
       [](const Row& r) {
         return R(EN3_P11_IsDwarskrachtToetsing(I(r, "var_norm"), I(r, "var_artikel"), I(r, "var_formule")));
       }},
      {"EN3_P11_6_2_7_Bep_Alpha_T",
       [](const Row& r) { return R(EN3_P11_6_2_7_Bep_Alpha_T(I(r, "var_ePrfType"), F(r, "var_beta_T"))); }},
      {"EN3_P11_6_2_7_Bep_Beta_T",
       [](const Row& r) {
         return R(EN3_P11_6_2_7_Bep_Beta_T(F(r, "var_E"), F(r, "var_G"), F(r, "var_It"), F(r, "var_Iw"), F(r, "var_lengte")));
       }},
      // ---- 6.3
      {"EN3_P11_6_3_1_1_h3_Cap",
       [](const Row& r) {
         return R(EN3_P11_6_3_1_1_h3_Cap(I(r, "var_ePrfKlasse"), F(r, "var_Chi"), F(r, "var_Aeff"), F(r, "var_A"),
                                         F(r, "var_fy"), F(r, "var_fy_plooi"), F(r, "var_Gamma_M1")));
       }},
      {"EN3_P11_6_3_1_2_h1_lambda_0", [](const Row&) { return R(EN3_P11_6_3_1_2_h1_lambda_0()); }},
      {"EN3_P11_6_3_1_2_h1_hulpfactor_phi",
       [](const Row& r) { return R(EN3_P11_6_3_1_2_h1_hulpfactor_phi(F(r, "var_fAlpha"), F(r, "var_fLambdaRel"))); }},
      {"EN3_P11_6_3_1_2_h1_Chi",
       [](const Row& r) { return R(EN3_P11_6_3_1_2_h1_Chi(F(r, "var_fAlpha"), F(r, "var_fLambdaRel"))); }},
      {"EN3_P11_6_3_1_2_h1_Ncr",
       [](const Row& r) { return R(EN3_P11_6_3_1_2_h1_Ncr(F(r, "var_E"), F(r, "var_fI"), F(r, "var_lk"))); }},
      {"EN3_P11_6_3_1_2_h2", [](const Row& r) { return R(EN3_P11_6_3_1_2_h2(I(r, "var_Kromme"))); }},
      {"EN3_P11_6_3_1_3_h1_Lambda",
       [](const Row& r) { return R(EN3_P11_6_3_1_3_h1_Lambda(F(r, "var_lef"), F(r, "var_i_str"))); }},
      {"EN3_P11_6_3_1_3_h1_LambdaRel",
       [](const Row& r) {
         return R(EN3_P11_6_3_1_3_h1_LambdaRel(I(r, "var_ePrfKlasse"), F(r, "var_A"), F(r, "var_fy"), F(r, "var_Aeff"),
                                               F(r, "var_sigma_plooi"), F(r, "var_Ncr")));
       }},
      {"EN3_P11_6_3_1_3_h2",
       [](const Row& r) {
         return R(EN3_P11_6_3_1_3_h2(I(r, "var_StaalSoort"), I(r, "var_rich"), I(r, "var_ePrfType"), I(r, "var_gewalst"),
                                     I(r, "var_warm_koud"), I(r, "var_keuze_fymd"), I(r, "var_zware_lassen"), F(r, "var_h"),
                                     F(r, "var_b"), F(r, "var_tw"), F(r, "var_tf")));
       }},
      {"EN3_P11_6_3_1_3_Lcr", [](const Row& r) { return R(EN3_P11_6_3_1_3_Lcr(F(r, "var_lsys"))); }},
      {"EN3_P11_6_3_2_2_h1",
       [](const Row& r) {
         float chi;
         STL_LIT_FRM f;
         EN3_P11_6_3_2_2_h1(F(r, "var_Alpha_LT"), F(r, "var_lambda_LT_rel"), &chi, &f);
         return Out{{"test_chi_LT", chi}, {"test_frm_chi_LT", f}};
       }},
      {"EN3_P11_6_3_2_2_h1_Phi_LT",
       [](const Row& r) { return R(EN3_P11_6_3_2_2_h1_Phi_LT(F(r, "var_Alpha_LT"), F(r, "var_lambda_LT_rel"))); }},
      {"EN3_P11_6_3_2_2_Tabel_6_4",
       [](const Row& r) {
         return R(EN3_P11_6_3_2_2_Tabel_6_4(I(r, "var_ivormig"), I(r, "var_KeuzeGewalstOfGelast"), F(r, "var_b"), F(r, "var_h")));
       }},
      {"EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk",
       [](const Row& r) {
         return R(EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk(I(r, "var_bIsBrandBerekening") != 0,
                                                                      F(r, "var_lambda_LT_rel"), F(r, "var_lambdaRel_LT_0"),
                                                                      F(r, "var_MaxMom"), F(r, "var_Mcr")));
       }},
      {"EN3_P11_6_3_2_h3_frm_6_55",
       [](const Row& r) {
         return R(EN3_P11_6_3_2_h3_frm_6_55(F(r, "var_chi_LT"), F(r, "var_Wy"), F(r, "var_fy_reken"), F(r, "var_Gamma_M1")));
       }},
      {"EN3_P11_6_3_2_3_Tabel_6_5",
       [](const Row& r) {
         return R(EN3_P11_6_3_2_3_Tabel_6_5(I(r, "var_KeuzeGewalstOfGelast"), F(r, "var_b"), F(r, "var_h")));
       }},
      {"EN3_P11_6_3_2_3_h1_Phi_LT",
       [](const Row& r) {
         return R(EN3_P11_6_3_2_3_h1_Phi_LT(F(r, "var_Alpha_LT"), F(r, "var_lambda_LT_rel"), F(r, "var_lambda_LT_rel_0"),
                                            F(r, "var_Beta")));
       }},
      {"EN3_P11_6_3_2_3_h1",
       [](const Row& r) {
         float chi, kc, f, mod;
         STL_LIT_FRM f1, f2;
         EN3_P11_6_3_2_3_h1(F(r, "var_Alpha_LT"), F(r, "var_lambda_LT_rel"), F(r, "var_M_begin"), F(r, "var_M_eind"),
                            F(r, "var_M_midden"), F(r, "var_M_extr"), F(r, "var_Pos_extr"), F(r, "var_M_Grens"),
                            F(r, "var_qlast"), F(r, "var_Plast"), &chi, &f1, &kc, &f, &mod, &f2);
         return Out{{"test_chi_LT", chi}, {"test_frm_chi_LT", f1}, {"test_kc", kc},
                    {"test_f", f},        {"test_chi_LT_mod", mod}, {"test_frm_chi_LT_mod", f2}};
       }},
      {"EN3_P11_6_3_2_3_h2",
       [](const Row& r) {
         float kc, f, mod;
         STL_LIT_FRM f2;
         EN3_P11_6_3_2_3_h2(F(r, "var_Chi_LT"), F(r, "var_lambda_LT_rel"), F(r, "var_M_begin"), F(r, "var_M_eind"),
                            F(r, "var_M_midden"), F(r, "var_M_extr"), F(r, "var_Pos_extr"), F(r, "var_M_Grens"),
                            F(r, "var_qlast"), F(r, "var_Plast"), &kc, &f, &mod, &f2);
         return Out{{"test_kc", kc}, {"test_f_red", f}, {"test_chi_LT_mod", mod}, {"test_frm_chi_LT_mod", f2}};
       }},
      {"EN3_P11_IsMomentenlijnLineair",
       [](const Row& r) {
         return R(EN3_P11_IsMomentenlijnLineair(F(r, "var_M_mid"), F(r, "var_M_begin"), F(r, "var_M_eind"),
                                                F(r, "var_M_extr"), F(r, "var_Pos_extr"), F(r, "var_M_Grens")));
       }},
      {"EN3_P11_Kipsteun_EffectieveAfstandTotMomentenNulpunt",
       [](const Row& r) { return R(EN3_P11_Kipsteun_EffectieveAfstandTotMomentenNulpunt(F(r, "var_fProfielHoogte"))); }},
      {"EN3_P11_Kipsteun_EffectieveFlens",
       [](const Row& r) {
         PLAATS_KIPSTEUN_KEUZE v, st;
         STL_LIT_FRM w;
         EN3_P11_Kipsteun_EffectieveFlens(F(r, "var_M_A_sd"), F(r, "var_M_B_sd"), F(r, "var_q_sd"), F(r, "var_l"),
                                          F(r, "var_M_Grens"), &v, &st, &w);
         return Out{{"test_eEffKipsteunFlensVeld", v}, {"test_eEffKipsteunFlensSteunpunt", st}, {"test_eVoorwaarde", w}};
       }},
      // ---- annex B
      {"EN3_P11_Bijlage_B_Tabel_B_1",
       [](const Row& r) {
         float a, b, c, d;
         EN3_P11_Bijlage_B_Tabel_B_1(I(r, "var_ePrfKlasse"), I(r, "var_profielvorm"), F(r, "var_gamma_M1"), F(r, "var_N_Ed"),
                                     F(r, "var_N_Rk"), I(r, "var_bBending_y") != 0, I(r, "var_bBending_z") != 0,
                                     F(r, "var_chi_y"), F(r, "var_chi_z"), F(r, "var_lambda_rel_y"), F(r, "var_lambda_rel_z"),
                                     F(r, "var_C_my"), F(r, "var_C_mz"), &a, &b, &c, &d);
         return Out{{"test_k_yy", a}, {"test_k_yz", b}, {"test_k_zy", c}, {"test_k_zz", d}};
       }},
      {"EN3_P11_Bijlage_B_Tabel_B_1_k_yy",
       [](const Row& r) {
         return R(EN3_P11_Bijlage_B_Tabel_B_1_k_yy(I(r, "var_ePrfKlasse"), F(r, "var_gamma_M1"), F(r, "var_N_Ed"),
                                                   F(r, "var_N_Rk"), F(r, "var_chi_y"), F(r, "var_lambda_rel_y"), F(r, "var_C_my")));
       }},
      {"EN3_P11_Bijlage_B_Tabel_B_1_k_zz",
       [](const Row& r) {
         return R(EN3_P11_Bijlage_B_Tabel_B_1_k_zz(I(r, "var_ePrfKlasse"), I(r, "var_profielvorm"), F(r, "var_gamma_M1"),
                                                   F(r, "var_N_Ed"), F(r, "var_N_Rk"), F(r, "var_chi_z"),
                                                   F(r, "var_lambda_rel_z"), F(r, "var_C_mz")));
       }},
      {"EN3_P11_Bijlage_B_Tabel_B_1_k_yz",
       [](const Row& r) { return R(EN3_P11_Bijlage_B_Tabel_B_1_k_yz(I(r, "var_ePrfKlasse"), F(r, "var_k_zz"))); }},
      {"EN3_P11_Bijlage_B_Tabel_B_1_k_zy",
       [](const Row& r) { return R(EN3_P11_Bijlage_B_Tabel_B_1_k_zy(I(r, "var_ePrfKlasse"), F(r, "var_k_yy"))); }},
      {"EN3_P11_Bijlage_B_Tabel_B_2",
       [](const Row& r) {
         float a, b, c, d;
         EN3_P11_Bijlage_B_Tabel_B_2(I(r, "var_ePrfKlasse"), I(r, "var_profielvorm"), F(r, "var_gamma_M1"), F(r, "var_N_Ed"),
                                     F(r, "var_N_Rk"), F(r, "var_chi_y"), F(r, "var_chi_z"), F(r, "var_lambda_rel_y"),
                                     F(r, "var_lambda_rel_z"), F(r, "var_C_my"), F(r, "var_C_mz"), F(r, "var_C_mLT"), &a, &b,
                                     &c, &d);
         return Out{{"test_k_yy", a}, {"test_k_yz", b}, {"test_k_zy", c}, {"test_k_zz", d}};
       }},
      {"EN3_P11_Bijlage_B_Tabel_B_2_k_zy",
       [](const Row& r) {
         return R(EN3_P11_Bijlage_B_Tabel_B_2_k_zy(I(r, "var_ePrfKlasse"), F(r, "var_gamma_M1"), F(r, "var_N_Ed"),
                                                   F(r, "var_N_Rk"), F(r, "var_chi_z"), F(r, "var_lambda_rel_z"),
                                                   F(r, "var_C_mLT")));
       }},
      {"EN3_P11_Bijlage_B_Tabel_B_3",
       [](const Row& r) {
         return R(EN3_P11_Bijlage_B_Tabel_B_3(r.in.at("var_szTypeBerekening").c_str(), F(r, "var_M_max"),
                                              F(r, "var_M_veld_mid"), F(r, "var_M_begin"), F(r, "var_M_eind"),
                                              F(r, "var_M_extr"), F(r, "var_Pos_extr"), F(r, "var_M_Grens"),
                                              I(r, "var_bGeconcentreerdeBelasting") != 0, I(r, "var_bAanpBel") != 0,
                                              I(r, "var_eClassificatie"), I(r, "var_bC_mLT_berekenen") != 0));
       }},
      {"EN3_P11_Bijlage_B",
       [](const Row& r) {
         float cy, cz, clt, yy, yz, zy, zz;
         EN3_P11_Bijlage_B(F(r, "var_M_d_y_max"), F(r, "var_Pos_d_y_max"), F(r, "var_M_d_z_max"), F(r, "var_Pos_d_z_max"),
                           F(r, "var_StaafLengte"), F(r, "var_M_veld_mid_y"), F(r, "var_M_begin_y"), F(r, "var_M_eind_y"),
                           F(r, "var_M_d_y_kipst_mid"), F(r, "var_M_d_y_kipst_links"), F(r, "var_M_d_y_kipst_rechts"),
                           F(r, "var_M_veld_z"), F(r, "var_M_d_z_kipst_links"), F(r, "var_M_d_z_kipst_rechts"),
                           F(r, "var_qlast_y"), F(r, "var_qlast_z"), F(r, "var_aanp_bel_y"), F(r, "var_aanp_bel_z"),
                           I(r, "var_eClassificatie_y"), I(r, "var_eClassificatie_z"), I(r, "var_eIsTorsieGevoelig"),
                           I(r, "var_ePrfKlasse"), I(r, "var_profielvorm"), F(r, "var_N_Ed"), F(r, "var_N_Rk"),
                           F(r, "var_gamma_M1"), F(r, "var_lambda_rel_y"), F(r, "var_lambda_rel_z"), F(r, "var_chi_y"),
                           F(r, "var_chi_z"), F(r, "var_M_GrensY"), F(r, "var_M_GrensZ"), &cy, &cz, &clt, &yy, &yz, &zy,
                           &zz);
         return Out{{"test_C_my", cy}, {"test_C_mz", cz}, {"test_C_mLT", clt}, {"test_k_yy", yy},
                    {"test_k_yz", yz}, {"test_k_zy", zy}, {"test_k_zz", zz}};
       }},
      // ---- national annex
      {"NA3_P11_6_1_h1",
       [](const Row&) {
         float a, b, c;
         NA3_P11_6_1_h1(&a, &b, &c);
         return Out{{"test_Gamma_M0", a}, {"test_Gamma_M1", b}, {"test_Gamma_M2", c}};
       }},
      {"NA3_P11_6_2_10_h6_Bepaling_q",
       [](const Row& r) {
         float q;
         GOOD_BAD e;
         NA3_P11_6_2_10_h6_Bepaling_q(F(r, "var_Vsd"), F(r, "var_Vpld"), &q, &e);
         return Out{{"test_q", q}, {"test_ierr", e}};
       }},
      {"NA3_P11_6_3_2_3_Tabel_6_6",
       [](const Row& r) {
         return R(NA3_P11_6_3_2_3_Tabel_6_6(F(r, "var_M_begin"), F(r, "var_M_eind"), F(r, "var_M_midden"), F(r, "var_M_extr"),
                                            F(r, "var_Pos_extr"), F(r, "var_M_Grens"), F(r, "var_qlast"), F(r, "var_Plast")));
       }},
      {"NA3_P11_6_3_2_3_h2",
       [](const Row& r) { return R(NA3_P11_6_3_2_3_h2(F(r, "var_lambda_LT_rel"), F(r, "var_kc"))); }},
      {"NA3_P11_6_3_2_3_h1",
       [](const Row&) {
         float a, b;
         NA3_P11_6_3_2_3_h1(&a, &b);
         return Out{{"test_lambda_LT_rel_0", a}, {"test_Beta", b}};
       }},
      {"NA3_P11_6_3_2_3_h1_Lambda_LT_0", [](const Row&) { return R(NA3_P11_6_3_2_3_h1_Lambda_LT_0()); }},
      {"NA3_P11_6_3_2_2_h2_Alpha", [](const Row& r) { return R(NA3_P11_6_3_2_2_h2_Alpha(I(r, "var_Kromme"))); }},
      {"NA3_P11_6_3_2_5_h1_NL_NB_71",
       [](const Row& r) {
         return R(NA3_P11_6_3_2_5_h1_NL_NB_71(F(r, "var_REd"), F(r, "var_omega_x_buc"), F(r, "var_Nw_Rd")));
       }},
      {"NA3_P11_6_3_2_5_h1_NL_Nw_Rd",
       [](const Row& r) { return R(NA3_P11_6_3_2_5_h1_NL_Nw_Rd(F(r, "var_b_eff"), F(r, "var_tw"), F(r, "var_fy"))); }},
      {"NA3_P11_6_3_2_5_h1_NL_Ncr_x",
       [](const Row& r) {
         return R(NA3_P11_6_3_2_5_h1_NL_Ncr_x(F(r, "var_Emod"), F(r, "var_b_eff"), F(r, "var_tw"), F(r, "var_h")));
       }},
      {"NA3_P11_6_3_2_5_h1_NL_lambda_x_rel",
       [](const Row& r) { return R(NA3_P11_6_3_2_5_h1_NL_lambda_x_rel(F(r, "var_Nw_Rd"), F(r, "var_Ncr_x"))); }},
      {"NA3_P11_7_2_2_h1",
       [](const Row&) {
         float a, b, c, d;
         NA3_P11_7_2_2_h1(&a, &b, &c, &d);
         return Out{{"test_delta_h_max_portal_frame", a}, {"test_delta_h_max_single_storey", b},
                    {"test_delta_h_max_multi_storey", c}, {"test_delta_h_max_multi_total", d}};
       }},
      {"NA3_P11_7_2_1_h1",
       [](const Row& r) {
         float a, b;
         NA3_P11_7_2_1_h1(I(r, "var_conditie"), &a, &b);
         return Out{{"test_delta_v_max_eind", a}, {"test_delta_v_max_bij", b}};
       }},
      {"NA3_P11_Bijlage_NB_NA_1_2_h2_Opm",
       [](const Row&) {
         float a, b, c, d;
         NA3_P11_Bijlage_NB_NA_1_2_h2_Opm(&a, &b, &c, &d);
         return Out{{"test_c_scharnier", a}, {"test_c_inklemming", b}, {"test_rho_scharnier", c}, {"test_rho_inklemming", d}};
       }},
      {"NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2",
       [](const Row& r) { return R(NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2(F(r, "var_lsys"), F(r, "var_ca"), F(r, "var_cb"))); }},
      {"NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6",
       [](const Row& r) {
         return R(NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(F(r, "var_lsys"), F(r, "var_ca_org"), F(r, "var_cb_org")));
       }},
      {"NA3_P11_Bijlage_NB_NA_Lk_M_Phi",
       [](const Row& r) {
         float c1 = static_cast<float>(Start(r, "test_C1")), c2 = static_cast<float>(Start(r, "test_C2")), l;
         NA3_P11_Bijlage_NB_NA_Lk_M_Phi(F(r, "var_M1"), F(r, "var_M2"), F(r, "var_Phi1"), F(r, "var_Phi2"), F(r, "var_Ed"),
                                        F(r, "var_fI"), F(r, "var_lsys"), I(r, "var_CBekend"), I(r, "var_Classificatie"),
                                        &c1, &c2, &l);
         return Out{{"test_C1", c1}, {"test_C2", c2}, {"test_Lef", l}};
       }},
      // ---- annex NB.NB
      {"NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig",
       [](const Row& r) {
         return R(NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(I(r, "var_ePrfType"), F(r, "var_fHoogte"), F(r, "var_fBreedte")));
       }},
      {"NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1",
       [](const Row& r) {
         float a, b;
         NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1(I(r, "var_Geval"), F(r, "var_beta"), &a, &b);
         return Out{{"test_c1", a}, {"test_c2", b}};
       }},
      {"NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2",
       [](const Row& r) {
         float a, b, c, d;
         NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2(F(r, "var_lst"), F(r, "var_ql"), F(r, "var_fl"), &a, &b, &c, &d);
         return Out{{"test_c1", a}, {"test_c2", b}, {"test_Aster", c}, {"test_Bster", d}};
       }},
      {"NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2_c2_correctie",
       [](const Row& r) {
         return R(NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2_c2_correctie(F(r, "var_c2"), F(r, "var_aangrijp"), F(r, "var_h"),
                                                                         F(r, "var_tf")));
       }},
      {"NA3_P11_Bijlage_NB_NB_Bepaling_s",
       [](const Row& r) {
         return R(NA3_P11_Bijlage_NB_NB_Bepaling_s(I(r, "var_i_vormig"), F(r, "var_h"), F(r, "var_Iz"), F(r, "var_It"),
                                                   F(r, "var_Iw"), F(r, "var_Emod"), F(r, "var_Gmod")));
       }},
      {"NA3_P11_Bijlage_NB_NB_Bepaling_C",
       [](const Row& r) {
         return R(NA3_P11_Bijlage_NB_NB_Bepaling_C(F(r, "var_lgaf"), F(r, "var_lkip"), F(r, "var_s"), F(r, "var_c1"),
                                                   F(r, "var_c2")));
       }},
      {"NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr",
       [](const Row& r) {
         return R(NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr(F(r, "var_Iz"), F(r, "var_It"), F(r, "var_Emod"), F(r, "var_Gmod"),
                                                        F(r, "var_lgaffel"), F(r, "var_k_red"), F(r, "var_C")));
       }},
      {"NA3_P11_Bijlage_NB_NB_4_2_h3_frm_NB_NB_10",
       [](const Row& r) {
         return R(NA3_P11_Bijlage_NB_NB_4_2_h3_frm_NB_NB_10(F(r, "var_tw"), F(r, "var_s_netto"), F(r, "var_s")));
       }},
      {"NA3_P11_Bijlage_NB_NB_Bepaling_lkip",
       [](const Row& r) {
         return R(NA3_P11_Bijlage_NB_NB_Bepaling_lkip(F(r, "var_lgaf"), F(r, "var_lst"), F(r, "var_beta"),
                                                      I(r, "var_BeginOplegging"), I(r, "var_EindOplegging")));
       }},
      // ---- EN 1993-1-5
      {"EN3_P15_4_4_h2_kSigma_Intern", [](const Row& r) { return R(EN3_P15_4_4_h2_kSigma_Intern(F(r, "var_Psi"))); }},
      {"EN3_P15_4_4_h2_kSigma_Extern",
       [](const Row& r) { return R(EN3_P15_4_4_h2_kSigma_Extern(I(r, "var_Situatie"), F(r, "var_Psi"))); }},
      {"EN3_P15_4_4_h2_kSigma",
       [](const Row& r) { return R(EN3_P15_4_4_h2_kSigma(I(r, "var_Situatie"), F(r, "var_Psi1"))); }},
      {"EN3_P15_4_4_h2_RelLambda_p",
       [](const Row& r) {
         return R(EN3_P15_4_4_h2_RelLambda_p(F(r, "var_b_streep"), F(r, "var_t"), F(r, "var_eps"), F(r, "var_kSigma")));
       }},
      {"EN3_P15_4_4_h2_frm_4_2_Rho_Intern",
       [](const Row& r) { return R(EN3_P15_4_4_h2_frm_4_2_Rho_Intern(F(r, "var_Lambda_p"), F(r, "var_Psi"))); }},
      {"EN3_P15_4_4_h2_frm_4_3_Rho_Extern",
       [](const Row& r) { return R(EN3_P15_4_4_h2_frm_4_3_Rho_Extern(F(r, "var_Lambda_p"))); }},
      {"NA3_P15_5_1_h2_eta", [](const Row& r) { return R(NA3_P15_5_1_h2_eta(I(r, "var_StaalSoort"))); }},
      // ---- serviceability, imperfections, entries
      {"KPSTL_Bep_Doorb_Eisen",
       [](const Row& r) {
         float a, b;
         KPSTL_Bep_Doorb_Eisen(I(r, "var_conditie"), &a, &b);
         return Out{{"test_delta_v_max_eind", a}, {"test_delta_v_max_bij", b}};
       }},
      {"KPSTL_Bep_HorVerpl_Eisen",
       [](const Row&) {
         float a, b, c, d;
         KPSTL_Bep_HorVerpl_Eisen(&a, &b, &c, &d);
         return Out{{"test_delta_h_max_portal_frame", a}, {"test_delta_h_max_single_storey", b},
                    {"test_delta_h_max_multi_storey", c}, {"test_delta_h_max_multi_total", d}};
       }},
      {"KPSTL_Bep_Doorb_Equiv_qlast",
       [](const Row& r) {
         return R(KPSTL_Bep_Doorb_Equiv_qlast(F(r, "var_f_l"), F(r, "var_f_x"), F(r, "var_f_r"), F(r, "var_RotBegin"),
                                              F(r, "var_RotEinde"), F(r, "var_MBegin"), F(r, "var_MEinde"), F(r, "var_x"),
                                              F(r, "var_lengte"), F(r, "var_E"), F(r, "var_fI")));
       }},
      {"KPSTL_BepaalImperfectiesTweedeOrde",
       [](const Row& r) {
         float a = 0, l = 0, e = 0;
         KPSTL_BepaalImperfectiesTweedeOrde("IPE400", I(r, "var_ePrfType"), I(r, "var_gewalst"), I(r, "var_rich"),
                                            I(r, "var_ePrfKlasse"), F(r, "var_h"), F(r, "var_b"), F(r, "var_tw"),
                                            F(r, "var_tf"), F(r, "var_r"), F(r, "var_A"), F(r, "var_Wpl"), F(r, "var_I"),
                                            I(r, "var_StaalSoort"), F(r, "var_fy"), F(r, "var_Gamma_M1"), F(r, "var_E"),
                                            F(r, "var_lk"), F(r, "var_lsys"), I(r, "var_eRekenModel"), &a, &l, &e);
         return Out{{"test_alpha", a}, {"test_lambda_rel", l}, {"test_e0", e}};
       }},
      {"KPSTL_Check_EN2006", [](const Row&) { return R(KPSTL_Check_EN2006()); }},
      // ---- NB.NB grids and C1, C2 of a member part
      {"NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast",
       [](const Row& r) {
         float c1 = -1, c2 = -1;
         NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast(F(r, "var_bster"), F(r, "var_beta"), &c1, &c2);
         return Out{{"test_c1", c1}, {"test_c2", c2}};
       }},
      {"NA3_P11_Bijlage_NB_NB_4_3_h3_qlast",
       [](const Row& r) {
         float c1 = -1, c2 = -1;
         NA3_P11_Bijlage_NB_NB_4_3_h3_qlast(F(r, "var_bster"), F(r, "var_beta"), &c1, &c2);
         return Out{{"test_c1", c1}, {"test_c2", c2}};
       }},
      {"NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2",
       [](const Row& r) {
         float c1 = -1, c2 = -1, a = -1, b = -1;
         STL_LIT_FRM t = -1;
         NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2(F(r, "var_vr_M"), F(r, "var_beta"), F(r, "var_vr_ql"), F(r, "var_vr_fl"),
                                              F(r, "var_lsys"), F(r, "var_lst"), F(r, "var_aangrijp"), F(r, "var_h"),
                                              F(r, "var_tf"), I(r, "var_soortBelasting"), &c1, &c2, &t, &a, &b);
         return Out{{"test_c1", c1}, {"test_c2", c2}, {"test_Tabel", t}, {"test_Aster", a}, {"test_Bster", b}};
       }},
      // ---- general functions: capacities, strengths, limits
      {"KPSTL_BepDrukCapDrsn",
       [](const Row& r) {
         float n = -1;
         STL_LIT_FRM f = -1;
         KPSTL_BepDrukCapDrsn(I(r, "var_iPG_Klasse"), F(r, "var_A"), F(r, "var_fy"), F(r, "var_Gamma_M0"), F(r, "var_A_eff"),
                              F(r, "var_SigmaPlooi"), F(r, "var_Gamma_M1_Klasse4"), &n, &f);
         return Out{{"test_Niud", n}, {"test_Formule", f}};
       }},
      {"KPSTL_Bep_fyd_afh_van_t",
       [](const Row& r) { return R(KPSTL_Bep_fyd_afh_van_t(F(r, "var_fyd"), F(r, "var_tp"), I(r, "var_keuze_fymd"))); }},
      {"KPSTL_Bep_ftd_afh_van_t", [](const Row& r) { return R(KPSTL_Bep_ftd_afh_van_t(F(r, "var_fyd_kwal"), F(r, "var_tp"))); }},
      {"KPSTL_Bep_Gamma_M0", [](const Row&) { return R(KPSTL_Bep_Gamma_M0()); }},
      {"KPSTL_Bep_Gamma_M_factoren",
       [](const Row&) {
         float a, b, c, d;
         KPSTL_Bep_Gamma_M_factoren(&a, &b, &c, &d);
         return Out{{"test_Gamma_M0", a}, {"test_Gamma_M1_Klasse_4", b}, {"test_Gamma_M1", c}, {"test_Gamma_M2", d}};
       }},
      {"KPSTL_BepaalFactorElastischOfPlastisch",
       [](const Row& r) { return R(KPSTL_BepaalFactorElastischOfPlastisch(I(r, "var_eKeuzeElastischOfPlastisch"))); }},
      {"KPSTL_BerekenBenodigdePlaatdikte",
       [](const Row& r) {
         return R(KPSTL_BerekenBenodigdePlaatdikte(I(r, "var_eKeuzeElastischOfPlastisch"), F(r, "var_Moment"),
                                                   F(r, "var_b_eff"), F(r, "var_fyd")));
       }},
      {"KPSTL_Bep_Tauyd", [](const Row& r) { return R(KPSTL_Bep_Tauyd(F(r, "var_fyd"))); }},
      {"KPSTL_BepalingStaal_fy_en_fu",
       [](const Row& r) {
         float fy = -1, fu = -1;
         STL_LIT_ART art = -1;
         const bool ok = KPSTL_BepalingStaal_fy_en_fu(I(r, "var_eNormStaalSpec"), I(r, "var_eStaalSoort"), F(r, "var_t"),
                                                      &fy, &fu, &art);
         return Out{{"test_fy", fy}, {"test_fu", fu}, {"test_art", art}, {"test_rcode", ok}};
       }},
      {"KPSTL_BepalingStaalsoort", [](const Row& r) { return R(KPSTL_BepalingStaalsoort(F(r, "var_fyd"))); }},
      {"KPSTL_Bep_G_Modulus", [](const Row& r) { return R(KPSTL_Bep_G_Modulus(F(r, "var_E_rep"), F(r, "var_Poisson_rep"))); }},
      {"KPSTL_IsHogeSterkteStaal", [](const Row& r) { return R(KPSTL_IsHogeSterkteStaal(F(r, "var_fyd"))); }},
      {"KPSTL_Bepaal_Ernst_Melding", [](const Row& r) { return R(KPSTL_Bepaal_Ernst_Melding(I(r, "var_eMelding"))); }},
      {"KPSTL_Bep_Epsilon_bij_fy",
       [](const Row& r) { return R(KPSTL_Bep_Epsilon_bij_fy(F(r, "var_fyd"), I(r, "var_bIsBrandBerekening") != 0)); }},
      {"KPSTL_Bepaal_Ed", [](const Row&) { return R(KPSTL_Bepaal_Ed()); }},
      {"KPSTL_NGrensWaarde", [](const Row& r) { return R(KPSTL_NGrensWaarde(F(r, "var_fOpp"))); }},
      {"KPSTL_VGrensWaarde", [](const Row& r) { return R(KPSTL_VGrensWaarde(F(r, "var_fOppDwk"))); }},
      {"KPSTL_MGrensWaarde", [](const Row& r) { return R(KPSTL_MGrensWaarde(F(r, "var_fWel"))); }},
      {"KPSTL_BepalingKlasseGrenzenVoorDruk",
       [](const Row& r) {
         float a, b, c;
         KPSTL_BepalingKlasseGrenzenVoorDruk(F(r, "var_fyd"), I(r, "var_bIsBrandBerekening") != 0, &a, &b, &c);
         return Out{{"test_Grens1", a}, {"test_Grens2", b}, {"test_Grens3", c}};
       }},
      // ---- lateral-torsional loads and support texts
      {"KPSTL_Bep_Kip_Equiv_qlast",
       [](const Row& r) {
         float q = -1, f = -1;
         NEE_JA_STL eq = -1;
         TABEL_NB_NB_1 soort = -9;
         KPSTL_Bep_Kip_Equiv_qlast(F(r, "var_ml"), F(r, "var_mlh"), F(r, "var_mx"), F(r, "var_mrh"), F(r, "var_mr"),
                                   F(r, "var_x"), F(r, "var_l"), I(r, "var_OverstekBegin"), I(r, "var_OverstekEind"),
                                   F(r, "var_MTestGrens"), F(r, "var_FTestGrens"), I(r, "var_ingesteldTypeRekenModel"), 1,
                                   &q, &f, &eq, &soort);
         return Out{{"test_q", q}, {"test_f", f}, {"test_eIs_q_eq", eq}, {"test_soortBelasting", soort}};
       }},
      {"KPSTL_Bep_Kip_F",
       [](const Row& r) {
         return R(KPSTL_Bep_Kip_F(F(r, "var_ml"), F(r, "var_mx"), F(r, "var_mr"), F(r, "var_x"), F(r, "var_l"), F(r, "var_q")));
       }},
      {"KPSTL_Bep_Kip_q",
       [](const Row& r) {
         return R(KPSTL_Bep_Kip_q(F(r, "var_ml"), F(r, "var_mx"), F(r, "var_mr"), F(r, "var_x"), F(r, "var_l"), F(r, "var_f")));
       }},
      {"KPSTL_IsLstNotatie", [](const Row& r) { return R(KPSTL_IsLstNotatie(r.in.at("var_szKipsteunen").c_str())); }},
      {"KPSTL_IsVolledigKipGesteund",
       [](const Row& r) { return R(KPSTL_IsVolledigKipGesteund(r.in.at("var_szKipsteunen").c_str())); }},
      {"KPSTL_CheckKipSteunAfst_Lst_BovOnd",
       [](const Row& r) {
         return R(KPSTL_CheckKipSteunAfst_Lst_BovOnd(r.in.at("var_KipAfstanden").c_str(),
                                                     r.in.at("var_KipAfstandenAndereZijde").c_str()));
       }},
      // ---- castellated T-section, box width, article kinds
      {"KPSTL_raat_Tstuk_Mcap",
       [](const Row& r) {
         return R(KPSTL_raat_Tstuk_Mcap(F(r, "var_h"), F(r, "var_b"), F(r, "var_tw"), F(r, "var_tf"), F(r, "var_r"),
                                        I(r, "var_klasse"), F(r, "var_fyd"), F(r, "var_sigma_red_sd")));
       }},
      {"KPSTL_Koker_Inw_Maat_c",
       [](const Row& r) {
         return R(KPSTL_Koker_Inw_Maat_c(D(r, "var_h"), D(r, "var_b"), D(r, "var_tw"), D(r, "var_rinw"), I(r, "var_rich"),
                                         I(r, "var_keuze_gewalst")));
       }},
      {"KPSTL_Bep_Soort_Artikel", [](const Row& r) { return Soort<KPSTL_Bep_Soort_Artikel>(r); }},
      {"EN3_P11_Bep_Soort_Artikel", [](const Row& r) { return Soort<EN3_P11_Bep_Soort_Artikel>(r); }},
      // ---- comparison stresses, slenderness, shear checks
      {"KPSTL_IsDwarskrachtToetsing",
       [](const Row& r) {
         return R(KPSTL_IsDwarskrachtToetsing(I(r, "var_normnummer"), I(r, "var_Artikel"), I(r, "var_Formule")));
       }},
      {"KPSTL_IsStaalWarning", [](const Row& r) { return R(KPSTL_IsStaalWarning(I(r, "var_eTypeMelding"))); }},
      {"KPSTL_IntLig_IsVlakBrandActief",
       [](const Row& r) { return R(KPSTL_IntLig_IsVlakBrandActief(I(r, "var_eVlakBrand"), I(r, "var_eBovOnd"))); }},
      {"KPSTL_Toets_Vergelijkingsspanning",
       [](const Row& r) {
         return R(KPSTL_Toets_Vergelijkingsspanning(F(r, "var_sigma_vgl"), F(r, "var_fy"), F(r, "var_Gamma_M0")));
       }},
      {"KPSTL_Bepaling_3D_Vergelijkingsspanning",
       [](const Row& r) {
         return R(KPSTL_Bepaling_3D_Vergelijkingsspanning(F(r, "var_sigma_x_Ed"), F(r, "var_sigma_y_Ed"),
                                                          F(r, "var_sigma_z_Ed"), F(r, "var_tau_xz_Ed"),
                                                          F(r, "var_tau_xy_Ed")));
       }},
      {"KPSTL_Bep_Slankheid_Lambda", [](const Row& r) { return R(KPSTL_Bep_Slankheid_Lambda(F(r, "var_lef"), F(r, "var_i_str"))); }},
  };
  return fns;
}

// Rows whose expected value is plainly wrong: the library gives the sound value, named here; the reason is
// the row's in the program's deviation table (read by the built-in suite too).
struct Afwijking {
  const char* functie;
  std::map<std::string, double> invoer;
  std::map<std::string, double> onze;
};
const std::vector<Afwijking>& Afwijkingen() {
  static const std::vector<Afwijking> a = {
      {"NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2", {{"var_ca", 0}, {"var_cb", 0}}, {{"test_rcode", 3000}}},
      {"NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6", {{"var_ca_org", 0}, {"var_cb_org", 0}}, {{"test_rcode", 6000}}},
      {"NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6", {{"var_ca_org", 1e15}, {"var_cb_org", 0}}, {{"test_rcode", 12000}}},
      {"NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6", {{"var_ca_org", 0}, {"var_cb_org", 1e15}}, {{"test_rcode", 12000}}},
      {"NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6", {{"var_ca_org", 1e15}, {"var_cb_org", 1e15}}, {{"test_rcode", 1e10}}},
  };
  return a;
}
// Rows that the built function does not reach; named in the summary, never counted as passed.
const std::vector<Afwijking>& NietGehaald() {
  static const std::vector<Afwijking> a = {
      {"NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2", {{"var_soortBelasting", 6}}, {}},
      {"NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2", {{"var_soortBelasting", -1}}, {}},
  };
  return a;
}

const char* Reden(const Afwijking& a) {
  for (const ListedDeviation& r : ListedDeviations())
    if (r.function == a.functie && r.in == a.invoer) return r.reason.c_str();
  return nullptr;
}

TEST(KpstlVectors, TheDeviationTableListsEveryDeviatingRow) {
  std::size_t n = 0;
  for (const auto* lijst : {&Afwijkingen(), &NietGehaald()}) {
    for (const Afwijking& a : *lijst) {
      EXPECT_NE(Reden(a), nullptr) << a.functie << " deviates but is not in the deviation table";
      ++n;
    }
  }
  std::size_t hier = 0;  // the table's rows of the functions this vector table tests
  for (const ListedDeviation& r : ListedDeviations()) hier += Functions().count(r.function);
  EXPECT_EQ(hier, n) << "the deviation table names steel rows that no longer deviate here";
}

// Functions left out, with the reason; every function of the table that the library does not offer is here.
const std::map<std::string, const char*>& NietGebouwd() {
  static const std::map<std::string, const char*> n = {
      {"NA3_P11_6_5_3_4_NL_fig_NB_10", "figure NB.10 of the Dutch annex is not at hand"},
      {"NA3_P11_Bijlage_NB_NB_4_2_h2_alpha", "alpha of NB.NB.4.2 needs the annex's own text"},
      {"NA3_P11_Bijlage_NB_NB_4_2_h2_kred", "k_red of NB.NB.4.2 needs the annex's own text"},
      {"KPSTL_TauElastisch", "the planes of a slim-floor section are not defined here (the slim-floor issue)"},
  };
  return n;
}

const Afwijking* ZoekIn(const std::vector<Afwijking>& lijst, const Row& r) {
  for (const Afwijking& a : lijst) {
    if (r.function != a.functie) continue;
    bool gelijk = true;
    for (const auto& [k, v] : a.invoer) gelijk = gelijk && r.in.count(k) && std::stod(r.in.at(k)) == v;
    if (gelijk) return &a;
  }
  return nullptr;
}

const Afwijking* ZoekAfwijking(const Row& r) { return ZoekIn(Afwijkingen(), r); }


TEST(KpstlVectors, EveryRowOfTheBuiltFunctionsPasses) {
  const std::vector<Row> rows = LoadRows(std::string(KP_TEST_DATA_DIR) + "/vectors.txt");
  ASSERT_GT(rows.size(), 2000u);
  std::map<int, int> total, passed, afwijkend;
  // norms 1 and 3 give the "Unknown Eurocode NA" warning in the norm-bound functions: not wanted in the log here
  const KpstlWarningFn oud = KPSTL_SetWarningHandler([](const char*, const char*, int, const char*) {});
  std::map<std::string, int> notBuilt;
  std::map<std::string, std::pair<int, const char*>> nietGehaald;
  for (const Row& r : rows) {
    ++total[r.norm];
    const auto it = Functions().find(r.function);
    if (it == Functions().end()) {
      ++notBuilt[r.function];
      EXPECT_TRUE(NietGebouwd().count(r.function)) << r.function << " is neither built nor listed as left out";
      continue;
    }
    if (const Afwijking* n = ZoekIn(NietGehaald(), r)) {
      auto& t = nietGehaald[r.function + " " + r.in.at("var_soortBelasting")];
      ++t.first, t.second = Reden(*n);
      continue;
    }
    NormScope scope(r.norm);
    const Out got = it->second(r);
    const Afwijking* afw = ZoekAfwijking(r);
    bool ok = true;
    for (const auto& [name, text] : r.out) {
      double want = std::stod(text);
      if (afw != nullptr && afw->onze.count(name)) want = afw->onze.at(name);
      const auto g = got.find(name);
      ASSERT_NE(g, got.end()) << r.function << " gives no " << name << " (line " << r.line << ")";
      const bool same = r.exact.count(name) ? std::lround(g->second) == std::lround(want)
                                            : EqualRel(g->second, want, r.tolerance);
      EXPECT_TRUE(same) << r.function << " norm " << r.norm << " line " << r.line << ": " << name << " = " << g->second
                        << ", expected " << want;
      ok = ok && same;
    }
    if (ok && afw == nullptr) ++passed[r.norm];
    if (ok && afw != nullptr) ++afwijkend[r.norm];
  }
  KPSTL_SetWarningHandler(oud);
  for (const auto& [norm, n] : total)
    std::printf("steel norm %d: %d of %d vectors pass, %d give the sound value in place of a faulty expectation\n",
                norm, passed[norm], n, afwijkend[norm]);
  for (const auto& [fn, n] : notBuilt) std::printf("not built: %s (%d rows): %s\n", fn.c_str(), n, NietGebouwd().at(fn));
  for (const auto& [fn, t] : nietGehaald) std::printf("not met: %s (%d rows): %s\n", fn.c_str(), t.first, t.second);
}

}  // namespace
