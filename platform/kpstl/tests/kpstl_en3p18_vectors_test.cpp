// Vector table of the joint functions (EN 1993-1-8): every row of tests/data/vectors_en3p18.txt calls one
// function under one steel norm and compares its outputs (relative tolerance, or exactly where marked '#').
// Rows of functions that the library does not offer are counted and named in the summary, never passed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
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

Out R(double v) { return {{"test_rcode", v}}; }

// block tearing: (3.9) or (3.10)
template <void (*Fn_)(float, float, float, float, float, float, float, float*, float*, STL_LIT_ART*, STL_LIT_FRM*)>
Out Blok(const Row& r, const char* naam) {
  float v = -1, uc = -1;
  STL_LIT_ART art = -1;
  STL_LIT_FRM frm = -1;
  Fn_(F(r, "var_fu"), F(r, "var_GammaM2"), F(r, "var_Ant"), F(r, "var_fy"), F(r, "var_GammaM0"), F(r, "var_Anv"),
      F(r, "var_Vsd"), &v, &uc, &art, &frm);
  return {{naam, v}, {"test_uc", uc}, {"test_art", art}, {"test_frm", frm}};
}

Out Hoek(float n, JXQ_BEZWIJKCRITERIUM k, STL_LIT_FRM f) {
  return {{"test_Ntud", n}, {"test_Ntud_Kriterium", k}, {"test_Formule", f}};
}

template <bool (*Fn_)(STLSPEC_NORM, STLSRT, float, float*, float*, STL_LIT_ART*)>
Out Sterkte(const Row& r) {
  float fy = -1, fu = -1;
  STL_LIT_ART art = -1;
  const bool ok = Fn_(I(r, "var_eNormStaalSpec"), I(r, "var_eStaalSoort"), F(r, "var_t"), &fy, &fu, &art);
  return {{"test_fy", fy}, {"test_fu", fu}, {"test_art", art}, {"test_rcode", ok}};
}

const std::map<std::string, Fn>& Functions() {
  static const std::map<std::string, Fn> fns = {
      // ---- chapter 2 and the annex
      {"NA3_P18_2_2_h2_Tabel_2_1_Gamma_M",
       [](const Row& r) {
         float g[7];
         NA3_P18_2_2_h2_Tabel_2_1_Gamma_M(I(r, "var_bArt391Of392") != 0, &g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6]);
         return Out{{"test_Gamma_M2", g[0]}, {"test_Gamma_M3", g[1]},    {"test_Gamma_M3ser", g[2]},
                    {"test_Gamma_M4", g[3]}, {"test_Gamma_M5", g[4]},    {"test_Gamma_M6ser", g[5]},
                    {"test_Gamma_M7", g[6]}};
       }},
      {"NA3_P18_3_1_1_h3",
       [](const Row& r) {
         float fy = -1, fu = -1;
         const bool ok = NA3_P18_3_1_1_h3(F(r, "var_SterkteKlasse"), &fy, &fu);
         return Out{{"test_f_y_b_rep", fy}, {"test_f_u_b_rep", fu}, {"test_rcode", ok}};
       }},
      // ---- chapter 3
      {"EN3_P18_3_1_1_h3",
       [](const Row& r) {
         float fy = -1, fu = -1;
         const bool ok = EN3_P18_3_1_1_h3(F(r, "var_BoutSterkteKlasse"), &fy, &fu);
         return Out{{"test_f_y_b_rep", fy}, {"test_f_t_b_rep", fu}, {"test_rcode", ok}};
       }},
      {"EN3_P18_3_10_2_h2", [](const Row& r) { return Blok<EN3_P18_3_10_2_h2>(r, "test_Veff_1_Rd"); }},
      {"EN3_P18_3_10_2_h3", [](const Row& r) { return Blok<EN3_P18_3_10_2_h3>(r, "test_Veff_2_Rd"); }},
      {"EN3_P18_3_5_h1_Tabel_3_3",
       [](const Row& r) {
         float v[8];
         EN3_P18_3_5_h1_Tabel_3_3(F(r, "var_d_g_nom"), F(r, "var_t"), static_cast<NEE_JA>(I(r, "var_MilieuCorrosief")), I(r, "var_DrukTrek"),
                                  static_cast<NEE_JA>(I(r, "var_BuitensteBoutrij")), F(r, "var_e1plooi"), F(r, "var_e2plooi"),
                                  F(r, "var_s1plooi"), F(r, "var_s2plooi"), &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                                  &v[6], &v[7]);
         return Out{{"test_e1min", v[0]}, {"test_e1max", v[1]}, {"test_e2min", v[2]}, {"test_e2max", v[3]},
                    {"test_s1min", v[4]}, {"test_s1max", v[5]}, {"test_s2min", v[6]}, {"test_s2max", v[7]}};
       }},
      {"EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v",
       [](const Row& r) {
         return R(EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(F(r, "var_BoutSterkteKlasse"), I(r, "var_bIsSteeldoorsnede") != 0));
       }},
      {"EN3_P18_3_6_1_h5_gatspeling",
       [](const Row& r) {
         return R(EN3_P18_3_6_1_h5_gatspeling(F(r, "var_d"), F(r, "var_d0"), F(r, "var_FvRd_b"), F(r, "var_FvRd_bs"),
                                              F(r, "var_FbRd_ongered")));
       }},
      {"EN3_P18_3_8", [](const Row& r) { return R(EN3_P18_3_8(F(r, "var_d"), F(r, "var_Lj"))); }},
      {"EN3_P18_3_6_1_h12_beta_p", [](const Row& r) { return R(EN3_P18_3_6_1_h12_beta_p(F(r, "var_d"), F(r, "var_tp"))); }},
      {"EN3_P18_3_6_1_h10_FcudEenBout",
       [](const Row& r) {
         float f = -1;
         STL_LIT_FRM frm = -1;
         EN3_P18_3_6_1_h10_FcudEenBout(F(r, "var_t"), F(r, "var_d"), F(r, "var_fu"), F(r, "var_GammaM2"), &f, &frm);
         return Out{{"test_fFcudEenBout", f}, {"test_iFrmEenBout", frm}};
       }},
      {"EN3_P18_3_6_1_h3_alpha_v_red_2",
       [](const Row& r) { return R(EN3_P18_3_6_1_h3_alpha_v_red_2(I(r, "var_GeroldGesneden"))); }},
      {"EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht",
       [](const Row& r) {
         return R(EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht(F(r, "var_Ftsd"), F(r, "var_Ftud"), F(r, "var_Fvud")));
       }},
      {"EN3_P18_3_6_1_h1_Tabel_3_4_FvRd",
       [](const Row& r) {
         return R(EN3_P18_3_6_1_h1_Tabel_3_4_FvRd(F(r, "var_fub"), F(r, "var_Gamma_M2"), F(r, "var_A"),
                                                  F(r, "var_alpha_v"), F(r, "var_alpha_v_red_2"),
                                                  F(r, "var_alpha_v_red_3"), F(r, "var_beta_p")));
       }},
      {"EN3_P18_3_6_1_h1_Tabel_3_4_FtRd",
       [](const Row& r) {
         return R(EN3_P18_3_6_1_h1_Tabel_3_4_FtRd(F(r, "var_fub"), F(r, "var_Gamma_M2"), F(r, "var_As"), F(r, "var_k2"),
                                                  F(r, "var_alpha_v_red_2")));
       }},
      {"EN3_P18_3_6_1_h1_Tabel_3_4_BpRd",
       [](const Row& r) {
         return R(EN3_P18_3_6_1_h1_Tabel_3_4_BpRd(F(r, "var_dm"), F(r, "var_tp"), F(r, "var_fu"), F(r, "var_Gamma_M2"),
                                                  F(r, "var_alpha_v_red_2")));
       }},
      {"EN3_P18_3_6_1_h1_Tabel_3_4_k2", [](const Row&) { return R(EN3_P18_3_6_1_h1_Tabel_3_4_k2()); }},
      {"EN3_P18_3_6_1_h1_Tabel_3_4_FbRd",
       [](const Row& r) {
         return R(EN3_P18_3_6_1_h1_Tabel_3_4_FbRd(F(r, "var_fu"), F(r, "var_Gamma_M2"), F(r, "var_d"), F(r, "var_t"),
                                                  F(r, "var_k1"), F(r, "var_alpha_b")));
       }},
      {"EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets",
       [](const Row& r) {
         return R(EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets(F(r, "var_Ftsd"), F(r, "var_Ftud"), F(r, "var_Fvsd"),
                                                             F(r, "var_Fvud")));
       }},
      {"EN3_P18_3_6_1_h5_alpha_v_red_3",
       [](const Row& r) {
         return R(EN3_P18_3_6_1_h5_alpha_v_red_3(F(r, "var_BoutSterkteKlasse"), F(r, "var_d"), F(r, "var_d0")));
       }},
      {"EN3_P18_3_10_3_h2_frm_3_11",
       [](const Row& r) {
         float n = -1;
         JXQ_BEZWIJKCRITERIUM k = -1;
         STL_LIT_FRM f = -1;
         EN3_P18_3_10_3_h2_frm_3_11(F(r, "var_e2"), F(r, "var_d0"), F(r, "var_t"), F(r, "var_fu"), F(r, "var_GammaM2"),
                                    &n, &k, &f);
         return Hoek(n, k, f);
       }},
      {"EN3_P18_3_10_3_h2_frm_3_12",
       [](const Row& r) {
         float n = -1;
         JXQ_BEZWIJKCRITERIUM k = -1;
         STL_LIT_FRM f = -1;
         EN3_P18_3_10_3_h2_frm_3_12(F(r, "var_beta2"), F(r, "var_Anet"), F(r, "var_fu"), F(r, "var_GammaM2"), &n, &k, &f);
         return Hoek(n, k, f);
       }},
      {"EN3_P18_3_10_3_h2_frm_3_13",
       [](const Row& r) {
         float n = -1;
         JXQ_BEZWIJKCRITERIUM k = -1;
         STL_LIT_FRM f = -1;
         EN3_P18_3_10_3_h2_frm_3_13(F(r, "var_beta3"), F(r, "var_Anet"), F(r, "var_fu"), F(r, "var_GammaM2"), &n, &k, &f);
         return Hoek(n, k, f);
       }},
      // ---- chapter 4
      {"EN3_P18_4_5_3_2_h6_Tabel_4_1",
       [](const Row& r) { return R(EN3_P18_4_5_3_2_h6_Tabel_4_1(I(r, "var_eNormStaalSpec"), I(r, "var_eStaalSoort"))); }},
      {"EN3_P18_4_5_3_MinLasDikte_BuisVerb",
       [](const Row& r) {
         return R(EN3_P18_4_5_3_MinLasDikte_BuisVerb(I(r, "var_StaalSoort"), F(r, "var_t"),
                                                     I(r, "var_staalsoortZwakstAansluitendMateriaal")));
       }},
      {"EN3_P18_4_3_2_1_h1", [](const Row&) { return R(EN3_P18_4_3_2_1_h1()); }},
      {"EN3_P18_4_5_1_h2", [](const Row& r) { return R(EN3_P18_4_5_1_h2(F(r, "var_a"))); }},
      {"EN3_P18_4_5_2_h2", [](const Row&) { return R(EN3_P18_4_5_2_h2()); }},
      {"EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas",
       [](const Row& r) {
         return R(EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(D(r, "var_a_w"), D(r, "var_b_eff"),
                                                                   D(r, "var_VEd_b_eff"), D(r, "var_f_u"),
                                                                   D(r, "var_beta_w"), D(r, "var_gamma_M2"),
                                                                   D(r, "var_alpha")));
       }},
      {"EN3_P18_4_5_3_2_h6_frm_4_1_a",
       [](const Row& r) {
         float s = -1, e = -1, uc = -1;
         EN3_P18_4_5_3_2_h6_frm_4_1_a(F(r, "var_fu"), F(r, "var_Gamma_M2"), F(r, "var_beta_w"), F(r, "var_sigma_ldr"),
                                      F(r, "var_tau_ldr"), F(r, "var_tau_evw"), &s, &e, &uc);
         return Out{{"test_sigma_vgl", s}, {"test_las_eis_1", e}, {"test_las_uc_1", uc}};
       }},
      {"EN3_P18_4_5_3_2_h6_frm_4_1_b",
       [](const Row& r) {
         float e = -1, uc = -1;
         EN3_P18_4_5_3_2_h6_frm_4_1_b(F(r, "var_fu"), F(r, "var_Gamma_M2"), F(r, "var_sigma_ldr"), &e, &uc);
         return Out{{"test_las_eis_2", e}, {"test_las_uc_2", uc}};
       }},
      {"EN3_P18_4_10_h2_frm_4_6b_factor_k",
       [](const Row& r) {
         return R(EN3_P18_4_10_h2_frm_4_6b_factor_k(F(r, "var_tf"), F(r, "var_fyf"), F(r, "var_tp"), F(r, "var_fyp")));
       }},
      {"EN3_P18_4_10_h2_beff_IofH",
       [](const Row& r) {
         float s = -1, k = -1, b = -1;
         EN3_P18_4_10_h2_beff_IofH(static_cast<GEWALST_OF_GELAST>(I(r, "var_KeuzeGewalstOfGelast")), F(r, "var_tw"), F(r, "var_tf"), F(r, "var_r"),
                                   F(r, "var_a"), F(r, "var_fyf"), F(r, "var_tp"), F(r, "var_fyp"), &s, &k, &b);
         return Out{{"test_s", s}, {"test_k", k}, {"test_b_eff", b}};
       }},
      {"EN3_P18_4_10_h3_frm_4_7_Toets_beff",
       [](const Row& r) {
         return R(EN3_P18_4_10_h3_frm_4_7_Toets_beff(F(r, "var_b_eff"), F(r, "var_fyp"), F(r, "var_fup"), F(r, "var_bp")));
       }},
      {"EN3_P18_4_10_h4_beff_Overig",
       [](const Row& r) {
         float k = -1, b = -1;
         EN3_P18_4_10_h4_beff_Overig(F(r, "var_tw"), F(r, "var_tf"), F(r, "var_fyf"), F(r, "var_tp"), F(r, "var_fyp"),
                                     &k, &b);
         return Out{{"test_k", k}, {"test_b_eff", b}};
       }},
      {"EN3_P18_4_10_h4_beff_Koker",
       [](const Row& r) {
         float b = -1;
         EN3_P18_4_10_h4_beff_Koker(F(r, "var_t0"), F(r, "var_b0"), F(r, "var_fy0"), F(r, "var_ti"), F(r, "var_bi"),
                                    F(r, "var_fyi"), &b);
         return Out{{"test_b_eff", b}};
       }},
      // ---- chapter 5
      {"EN3_P18_5_1_5_frm_5_1a",
       [](const Row& r) {
         float lo = -1, hi = -1;
         EN3_P18_5_1_5_frm_5_1a(F(r, "var_d0"), &lo, &hi);
         return Out{{"test_fExcMin", lo}, {"test_fExcMax", hi}};
       }},
      {"EN3_P18_5_1_5_frm_5_1b",
       [](const Row& r) {
         float lo = -1, hi = -1;
         EN3_P18_5_1_5_frm_5_1b(F(r, "var_h0"), &lo, &hi);
         return Out{{"test_fExcMin", lo}, {"test_fExcMax", hi}};
       }},
      {"EN3_P18_5_2_2",
       [](const Row& r) {
         return R(EN3_P18_5_2_2(I(r, "var_RaamwerkClassificatie"), F(r, "var_C_vd"), F(r, "var_E_d"), F(r, "var_I_bm"),
                                F(r, "var_l_b"), F(r, "var_k_b"), F(r, "var_k_cln"), static_cast<NEE_JA>(I(r, "var_isVoetplaat")),
                                F(r, "var_lambda_rel_0")));
       }},
      {"EN3_P18_5_2_3",
       [](const Row& r) {
         return R(EN3_P18_5_2_3(I(r, "var_eVerbType"), F(r, "var_Mvud_verb"), F(r, "var_Mvud_kolom"),
                                F(r, "var_Mvud_ligger")));
       }},
      // ---- chapter 6
      {"EN3_P18_6_2_4_3_Tabel_6_2_MbpRd",
       [](const Row& r) {
         return R(EN3_P18_6_2_4_3_Tabel_6_2_MbpRd(F(r, "var_som_l_eff"), F(r, "var_tbp"), F(r, "var_fybp_reken"),
                                                  F(r, "var_Gamma_M0")));
       }},
      {"EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_1",
       [](const Row& r) {
         return R(EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_1(F(r, "var_Mpl1Rd"), F(r, "var_tbp"), F(r, "var_fybp_reken"),
                                                             F(r, "var_Gamma_M0"), F(r, "var_m"), F(r, "var_n"),
                                                             F(r, "var_l_eff_1")));
       }},
      {"EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2",
       [](const Row& r) {
         return R(EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2(F(r, "var_Mpl1Rd"), F(r, "var_tbp"), F(r, "var_fybp_reken"),
                                                             F(r, "var_Gamma_M0"), F(r, "var_m"), F(r, "var_n"),
                                                             F(r, "var_dw"), F(r, "var_l_eff_1")));
       }},
      {"EN3_P18_6_2_4_3_Tabel_6_2_Mode_2",
       [](const Row& r) {
         return R(EN3_P18_6_2_4_3_Tabel_6_2_Mode_2(F(r, "var_Mpl2Rd"), F(r, "var_Som_BtRd"), F(r, "var_m"), F(r, "var_n")));
       }},
      {"EN3_P18_6_2_4_3_Tabel_6_2_Mode_3", [](const Row& r) { return R(EN3_P18_6_2_4_3_Tabel_6_2_Mode_3(F(r, "var_Som_BtRd"))); }},
      {"EN3_P18_6_2_4_3_Tabel_6_2_Geen_wrikkrachten",
       [](const Row& r) { return R(EN3_P18_6_2_4_3_Tabel_6_2_Geen_wrikkrachten(F(r, "var_Mpl1Rd"), F(r, "var_m"))); }},
      {"EN3_P18_6_2_5_h4",
       [](const Row& r) { return R(EN3_P18_6_2_5_h4(F(r, "var_fyd"), F(r, "var_fjud"), F(r, "var_t"))); }},
      {"EN3_P18_6_2_5_h7", [](const Row& r) { return R(EN3_P18_6_2_5_h7(F(r, "var_kb"), F(r, "var_fb_d"))); }},
      {"NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd",
       [](const Row&) {
         float f = -1;
         const int16_t rc = NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd(&f);
         return Out{{"test_factor", f}, {"test_rcode", rc}};
       }},
      {"EN3_P18_6_2_6_3_h1_frm_6_15",
       [](const Row& r) {
         return R(EN3_P18_6_2_6_3_h1_frm_6_15(F(r, "var_omega"), F(r, "var_bef"), F(r, "var_tw"),
                                              F(r, "var_fyd_reken_kol"), F(r, "var_Gamma_M0")));
       }},
      {"EN3_P18_6_2_6_8_h1_frm_6_22",
       [](const Row& r) {
         return R(EN3_P18_6_2_6_8_h1_frm_6_22(F(r, "var_beff_t_wb"), F(r, "var_twb"), F(r, "var_fy_wb"), F(r, "var_Gamma_M0")));
       }},
      {"EN3_P18_6_2_3_h5_alpha", [](const Row& r) { return R(EN3_P18_6_2_3_h5_alpha(I(r, "var_Classificatie"))); }},
      {"EN3_P18_6_2_2_h8",
       [](const Row& r) { return R(EN3_P18_6_2_2_h8(F(r, "var_F_f_Rd"), F(r, "var_n"), F(r, "var_F_vb_Rd"))); }},
      {"EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd",
       [](const Row& r) {
         float f1 = -1, f2 = -1;
         const float rc = EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd(
             F(r, "var_F_b_Rd"), F(r, "var_f_yb"), F(r, "var_Gamma_M2"), F(r, "var_f_ub"), I(r, "var_eVerbMethode"),
             F(r, "var_A_b_s_red"), &f1, &f2);
         return Out{{"test_F_1_vb_Rd", f1}, {"test_F_2_vb_Rd", f2}, {"test_rcode", rc}};
       }},
      {"EN3_P18_6_2_6_1_h13_eis",
       [](const Row& r) {
         return R(EN3_P18_6_2_6_1_h13_eis(D(r, "var_opd_fyd"), D(r, "var_opd_t"), I(r, "var_bIsBrandBerekening") != 0));
       }},
      {"EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd",
       [](const Row& r) { return R(EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd(F(r, "var_N_vrb"))); }},
      {"EN3_P18_6_2_6_1_frm_6_7",
       [](const Row& r) { return R(EN3_P18_6_2_6_1_frm_6_7(F(r, "var_fyd"), F(r, "var_A"), F(r, "var_Gamma_M0"))); }},
      {"EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc",
       [](const Row& r) {
         return R(EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(F(r, "var_sigmacomEd"), F(r, "var_fywc")));
       }},
      {"EN3_P18_6_3_1_h6_Tabel_6_8", [](const Row& r) { return R(EN3_P18_6_3_1_h6_Tabel_6_8(I(r, "var_eMethode"))); }},
      {"EN3_P18_6_3_1_h6",
       [](const Row& r) {
         return R(EN3_P18_6_3_1_h6(I(r, "var_eMethode"), F(r, "var_M_j_Ed"), F(r, "var_M_j_Rd")));
       }},
      // ---- weld checks, fire, product standards, EN 1993-1-10
      {"KPSTL_Lasspanning_Formule_1",
       [](const Row& r) {
         return R(KPSTL_Lasspanning_Formule_1(F(r, "var_sigma_ldr"), F(r, "var_tau_ldr"), F(r, "var_tau_evw")));
       }},
      {"KPSTL_LasEis_Formule_1",
       [](const Row& r) { return R(KPSTL_LasEis_Formule_1(F(r, "var_fu"), F(r, "var_beta_w"), F(r, "var_Gamma_M2"))); }},
      {"KPSTL_LasEis_Formule_2", [](const Row& r) { return R(KPSTL_LasEis_Formule_2(F(r, "var_fu"), F(r, "var_Gamma_M2"))); }},
      {"KPSTL_LasToets_1",
       [](const Row& r) { return R(KPSTL_LasToets_1(F(r, "var_sigma_vgl_las"), F(r, "var_las_eis_1"))); }},
      {"KPSTL_LasToets_2", [](const Row& r) { return R(KPSTL_LasToets_2(F(r, "var_sigma_ldr"), F(r, "var_las_eis_2"))); }},
      {"KPSTL_Brand_Bep_RedFactor_fu", [](const Row& r) { return R(KPSTL_Brand_Bep_RedFactor_fu(D(r, "var_theta_a"))); }},
      {"EN10025_2_Tabel_7", [](const Row& r) { return Sterkte<EN10025_2_Tabel_7>(r); }},
      {"EN10025_3_Tabel_5", [](const Row& r) { return Sterkte<EN10025_3_Tabel_5>(r); }},
      {"EN3_P110_2_3_2_h1", [](const Row& r) { return Sterkte<EN3_P110_2_3_2_h1>(r); }},
      {"KPSTL_BepalingLasParameters",
       [](const Row& r) {
         float fu = -1, g = -1, b = -1;
         KPSTL_BepalingLasParameters(F(r, "var_fy"), F(r, "var_t"), &fu, &g, &b);
         return Out{{"test_fu", fu}, {"test_Gamma_M2", g}, {"test_beta_w", b}};
       }},
  };
  return fns;
}



TEST(KpstlJointVectors, EveryRowPasses) {
  const std::vector<Row> rows = LoadRows(std::string(KP_TEST_DATA_DIR) + "/vectors_en3p18.txt");
  ASSERT_GT(rows.size(), 250u);
  std::map<std::string, std::map<int, std::pair<int, int>>> tally;  // function prefix -> norm -> passed, total
  std::map<std::string, int> notBuilt;
  for (const Row& r : rows) {
    const auto it = Functions().find(r.function);
    if (it == Functions().end()) {
      ++notBuilt[r.function];
      continue;
    }
    NormScope scope(r.norm);
    const Out got = it->second(r);
    bool ok = true;
    for (const auto& [name, text] : r.out) {
      const double want = std::stod(text);
      const auto g = got.find(name);
      ASSERT_NE(g, got.end()) << r.function << " gives no " << name << " (line " << r.line << ")";
      const bool same = r.exact.count(name) ? std::lround(g->second) == std::lround(want)
                                            : EqualRel(g->second, want, r.tolerance);
      EXPECT_TRUE(same) << r.function << " norm " << r.norm << " line " << r.line << ": " << name << " = " << g->second
                        << ", expected " << want;
      ok = ok && same;
    }
    auto& t = tally[r.function.substr(0, 10)][r.norm];
    t.first += ok;
    ++t.second;
  }
  for (const auto& [group, norms] : tally)
    for (const auto& [norm, t] : norms)
      std::printf("%s* steel norm %d: %d of %d vectors pass\n", group.c_str(), norm, t.first, t.second);
  for (const auto& [fn, n] : notBuilt) std::printf("not built: %s (%d rows)\n", fn.c_str(), n);
}

}  // namespace
