// Vector table of the fire functions (EN 1993-1-2 and the library's fire functions): every row of
// tests/data/vectors_brand.txt calls one function under one steel norm and compares its outputs (relative
// tolerance, or exactly where marked '#'). Rows of functions that the library does not offer are counted and
// named in the summary, never passed.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kpprf.h"
#include "kpstl.h"
#include "kpstl_vector_rij.h"

namespace {

using namespace kpstl_test;

using Fn = std::function<Out(const Row&)>;

Out R(double v) { return {{"test_rcode", v}}; }

template <double (*Fn_)(double)>
Fn Theta() {
  return [](const Row& r) { return R(Fn_(D(r, "var_theta_a"))); };
}
template <double (*Fn_)()>
Fn Geen() {
  return [](const Row&) { return R(Fn_()); };
}
template <double (*Fn_)(float, float, float, float)>
Fn Cap(const char* a, const char* b, const char* c, const char* d) {
  return [=](const Row& r) { return R(Fn_(F(r, a), F(r, b), F(r, c), F(r, d))); };
}
template <double (*Fn_)(double, double)>
Fn Twee(const char* a, const char* b) {
  return [=](const Row& r) { return R(Fn_(D(r, a), D(r, b))); };
}
template <double (*Fn_)(double, double, double)>
Fn Drie(const char* a, const char* b, const char* c) {
  return [=](const Row& r) { return R(Fn_(D(r, a), D(r, b), D(r, c))); };
}
template <double (*Fn_)(float, float, float, float, float)>
Fn Kip(const char* w) {
  return [=](const Row& r) {
    return R(Fn_(F(r, "var_chi_LT_fi"), F(r, w), F(r, "var_ky_theta_com"), F(r, "var_fy_reken"),
                 F(r, "var_GammaM_fi_mech")));
  };
}

Out Stap(const Row& r, double (*fn)(BRANDKROMME, bool, bool, bool, double, double, double, double, double, double,
                                    double*),
         const char* theta, const char* pi, const char* pib) {
  double ksh = -1;
  const double d = fn(I(r, "var_eTypeBrandKromme"), I(r, "var_bIvormig") != 0, I(r, "var_bStainlessSteel") != 0,
                      I(r, "var_bNominalFire") != 0, D(r, "var_t"), D(r, theta), D(r, "var_dt"), D(r, pi), D(r, pib),
                      D(r, "var_Phi"), &ksh);
  return {{"test_k_sh", ksh}, {"test_rcode", d}};
}

using Factor = int32_t (*)(const char*, int32_t, int32_t, int32_t, int32_t, int32_t, double*, double*, double*);
Fn Profielfactor(Factor fn) {
  return [fn](const Row& r) {
    std::string naam = r.in.at("var_szProfName");
    for (char& c : naam)
      if (c == '~') c = ' ';
    double oa = -1, a = -1, p = -1;
    const int32_t ok = fn(naam.c_str(), I(r, "var_bovenzijde_verhit"), I(r, "var_onderzijde_verhit"),
                          I(r, "var_linkerzijde_verhit"), I(r, "var_rechterzijde_verhit"), I(r, "var_ePrfDimRequest"), &oa,
                          &a, &p);
    return Out{{"test_Oa", oa}, {"test_A", a}, {"test_P", p}, {"test_rcode", ok}};
  };
}

const std::map<std::string, Fn>& Functions() {
  static const std::map<std::string, Fn> fns = {
      // ---- basis and materials
      {"EN3_P12_2_2_h2_Emissivity", [](const Row& r) { return R(EN3_P12_2_2_h2_Emissivity(I(r, "var_bStainlessSteel"))); }},
      {"NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical", Geen<NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical>()},
      {"NA3_P12_2_3_1_h2_Gamma_M_fi_thermal", Geen<NA3_P12_2_3_1_h2_Gamma_M_fi_thermal>()},
      {"EN3_P12_3_2_1_Tabel_3_1_kyTheta", Theta<EN3_P12_3_2_1_Tabel_3_1_kyTheta>()},
      {"EN3_P12_3_2_1_Tabel_3_1_kpTheta", Theta<EN3_P12_3_2_1_Tabel_3_1_kpTheta>()},
      {"EN3_P12_3_2_1_Tabel_3_1_kETheta", Theta<EN3_P12_3_2_1_Tabel_3_1_kETheta>()},
      {"EN3_P12_Bijlage_D_1_Tabel_D_1_kb_Theta", Theta<EN3_P12_Bijlage_D_1_Tabel_D_1_kb_Theta>()},
      {"EN3_P12_Bijlage_D_1_Tabel_D_1_kw_Theta", Theta<EN3_P12_Bijlage_D_1_Tabel_D_1_kw_Theta>()},
      {"EN3_P12_Bijlage_D_2_2_frm_D_4_Fw_t_Rd_hoeklas",
       [](const Row& r) {
         return R(EN3_P12_Bijlage_D_2_2_frm_D_4_Fw_t_Rd_hoeklas(D(r, "var_Fw_Rd"), D(r, "var_kw_Theta"),
                                                                D(r, "var_gamma_M2"), D(r, "var_gamma_M_fi")));
       }},
      {"EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta",
       [](const Row& r) {
         return R(EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta(D(r, "var_theta_a"), I(r, "var_eKoudGevormdKlasse4")));
       }},
      {"EN3_P12_3_1_h2_Theta_a_basis", Geen<EN3_P12_3_1_h2_Theta_a_basis>()},
      {"EN3_P12_3_2_1_h3_Tabel_3_1_theta_a_BrandNvt",
       [](const Row& r) { return R(EN3_P12_3_2_1_h3_Tabel_3_1_theta_a_BrandNvt(I(r, "var_eBrandType"))); }},
      {"EN3_P12_3_2_2_h1_VolMassa_Rho_a", Geen<EN3_P12_3_2_2_h1_VolMassa_Rho_a>()},
      {"EN3_P12_3_4_1_2_h1_Ca", Theta<EN3_P12_3_4_1_2_h1_Ca>()},
      // ---- members
      {"EN3_P12_4_2_2_h1_EpsilonBrand", [](const Row& r) { return R(EN3_P12_4_2_2_h1_EpsilonBrand(F(r, "var_fyd"))); }},
      {"EN3_P12_4_2_3_1_h1_TrekCap",
       Cap<EN3_P12_4_2_3_1_h1_TrekCap>("var_ky_theta", "var_NRd", "var_GammaM0", "var_GammaM_fi_mech")},
      {"EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123",
       [](const Row& r) {
         return R(EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(D(r, "var_ky_theta"), D(r, "var_chi_fi"), D(r, "var_A"),
                                                    D(r, "var_fy_reken"), D(r, "var_GammaM_fi_mech")));
       }},
      {"EN3_P12_4_2_3_2_h2_alpha", [](const Row& r) { return R(EN3_P12_4_2_3_2_h2_alpha(D(r, "var_fy"))); }},
      {"EN3_P12_4_2_3_2_h2_chi_fi", Twee<EN3_P12_4_2_3_2_h2_chi_fi>("var_phi_theta", "var_lambda_rel_theta")},
      {"EN3_P12_4_2_3_2_h2_lambda_rel_theta",
       Drie<EN3_P12_4_2_3_2_h2_lambda_rel_theta>("var_lambda_rel", "var_ky_theta", "var_kE_theta")},
      {"EN3_P12_4_2_3_2_h2_phi_theta", Twee<EN3_P12_4_2_3_2_h2_phi_theta>("var_alpha", "var_lambda_rel_theta")},
      {"EN3_P12_4_2_3_3_h7_Kappa1",
       [](const Row& r) {
         return R(EN3_P12_4_2_3_3_h7_Kappa1(I(r, "var_bekleed"), I(r, "var_iVerhittingswijze")));
       }},
      {"EN3_P12_4_2_3_3_h8_Kappa2", [](const Row& r) { return R(EN3_P12_4_2_3_3_h8_Kappa2(I(r, "var_statisch_bepaald"))); }},
      {"EN3_P12_4_2_4_h2_frm_4_22", [](const Row& r) { return R(EN3_P12_4_2_4_h2_frm_4_22(D(r, "var_nu"))); }},
      {"EN3_P12_4_2_5_1_h1", [](const Row& r) { return Stap(r, EN3_P12_4_2_5_1_h1, "var_theta_a", "var_Pm", "var_Pm_b"); }},
      {"EN3_P12_4_2_5_1_h4", Geen<EN3_P12_4_2_5_1_h4>()},
      {"EN3_P12_4_2_5_2_h3", Geen<EN3_P12_4_2_5_2_h3>()},
      {"EN3_P12_4_2_3_3_h5_lambda_rel_theta_com",
       Drie<EN3_P12_4_2_3_3_h5_lambda_rel_theta_com>("var_lambda_rel_LT", "var_ky_theta_com", "var_kE_theta_com")},
      {"EN3_P12_4_2_3_3_h5_alpha", [](const Row& r) { return R(EN3_P12_4_2_3_3_h5_alpha(D(r, "var_fy"))); }},
      {"EN3_P12_4_2_3_3_h5_phi_LT_theta_com",
       Twee<EN3_P12_4_2_3_3_h5_phi_LT_theta_com>("var_alpha", "var_lambda_rel_theta_com")},
      {"EN3_P12_4_2_3_3_h5_chi_LT_fi", Twee<EN3_P12_4_2_3_3_h5_chi_LT_fi>("var_phi_theta", "var_lambda_rel_theta_com")},
      {"EN3_P12_4_2_3_3_h4_en_h5_KipMomVars",
       [](const Row& r) {
         float v[4] = {-1, -1, -1, -1};
         EN3_P12_4_2_3_3_h4_en_h5_KipMomVars(F(r, "var_lambda_rel_LT"), F(r, "var_ky_theta_com"),
                                             F(r, "var_kE_theta_com"), F(r, "var_fy_reken"), &v[0], &v[1], &v[2], &v[3]);
         return Out{{"test_lambda_rel_theta_com", v[0]}, {"test_alpha_LT_theta", v[1]},
                    {"test_phi_LT_theta_com", v[2]}, {"test_chi_LT_theta", v[3]}};
       }},
      {"EN3_P12_4_2_3_3_h4_frm_4_11", Kip<EN3_P12_4_2_3_3_h4_frm_4_11>("var_Wpl_y")},
      {"EN3_P12_4_2_3_4_h3_frm_4_19", Kip<EN3_P12_4_2_3_4_h3_frm_4_19>("var_Wel_y")},
      {"EN3_P12_4_2_3_2_h2",
       [](const Row& r) {
         float v[4] = {-1, -1, -1, -1};
         EN3_P12_4_2_3_2_h2(F(r, "var_lambda_rel"), F(r, "var_ky_theta"), F(r, "var_kE_theta"), F(r, "var_A"),
                            F(r, "var_fy"), F(r, "var_Aeff"), F(r, "var_sigma_plooi"), F(r, "var_GammaM_fi_mech"),
                            &v[0], &v[1], &v[2], &v[3]);
         return Out{{"test_lambda_rel_theta", v[0]}, {"test_alpha", v[1]}, {"test_phi_theta", v[2]},
                    {"test_chi_fi", v[3]}};
       }},
      {"EN3_P12_4_2_3_3_h1_MomCap12",
       Cap<EN3_P12_4_2_3_3_h1_MomCap12>("var_ky_theta", "var_MRd", "var_GammaM0", "var_GammaM_fi_mech")},
      {"EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform",
       Cap<EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform>("var_M_fi_theta_Rd", "var_Kappa1", "var_Kappa2", "var_MRd")},
      {"EN3_P12_4_2_3_3_h6_DwkCap12",
       Cap<EN3_P12_4_2_3_3_h6_DwkCap12>("var_ky_theta", "var_VRd", "var_GammaM0", "var_GammaM_fi_mech")},
      {"EN3_P12_4_2_3_4_h1_MomCap3",
       Cap<EN3_P12_4_2_3_4_h1_MomCap3>("var_ky_theta", "var_MRd", "var_GammaM0", "var_GammaM_fi_mech")},
      {"EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform",
       [](const Row& r) {
         return R(EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform(F(r, "var_ky_theta"), F(r, "var_MRd"),
                                                                 F(r, "var_GammaM0"), F(r, "var_GammaM_fi_mech"),
                                                                 F(r, "var_Kappa1"), F(r, "var_Kappa2")));
       }},
      {"EN3_P12_4_2_3_4_h4_DwkCap3",
       Cap<EN3_P12_4_2_3_4_h4_DwkCap3>("var_ky_theta", "var_VRd", "var_GammaM0", "var_GammaM_fi_mech")},
      {"EN3_P12_4_2_3_6_h1_note_2", Geen<EN3_P12_4_2_3_6_h1_note_2>()},
      // ---- the library's fire functions
      {"KPSTL_Brand_Bep_RedFactor_fy",
       [](const Row& r) {
         return R(KPSTL_Brand_Bep_RedFactor_fy(D(r, "var_theta_a"), I(r, "var_ePrfKlasse"),
                                               I(r, "var_eKoudGevormdKlasse4")));
       }},
      {"KPSTL_Brand_Bep_RedFactor_fp", Theta<KPSTL_Brand_Bep_RedFactor_fp>()},
      {"KPSTL_Brand_Bep_RedFactor_Emod", Theta<KPSTL_Brand_Bep_RedFactor_Emod>()},
      {"KPSTL_Brand_Bep_GammaM_fi_mech", Geen<KPSTL_Brand_Bep_GammaM_fi_mech>()},
      {"KPSTL_Brand_Bep_GammaM_fi_therm", Geen<KPSTL_Brand_Bep_GammaM_fi_therm>()},
      {"KPSTL_Brand_Bep_theta_a_BrandNvt",
       [](const Row& r) { return R(KPSTL_Brand_Bep_theta_a_BrandNvt(I(r, "var_eBrandType"))); }},
      {"KPSTL_Brand_Bep_BasisTemp_BrandNvt", Geen<KPSTL_Brand_Bep_BasisTemp_BrandNvt>()},
      {"KPSTL_Brand_Bep_SpecifiekeWarmte_Ca", Theta<KPSTL_Brand_Bep_SpecifiekeWarmte_Ca>()},
      {"KPSTL_Brand_Bep_VolMassa_Rho_a", Geen<KPSTL_Brand_Bep_VolMassa_Rho_a>()},
      {"KPSTL_Brand_Bep_ResEmissieCoeff",
       [](const Row& r) { return R(KPSTL_Brand_Bep_ResEmissieCoeff(I(r, "var_bStainlessSteel") != 0)); }},
      {"KPSTL_Brand_Bep_KritischeStaalTemperatuur",
       [](const Row& r) {
         return R(KPSTL_Brand_Bep_KritischeStaalTemperatuur(D(r, "var_nu"), D(r, "var_chi"), I(r, "var_ePrfKlasse")));
       }},
      {"KPSTL_Brand_Bep_AdaptatieFactoren",
       [](const Row& r) {
         double k1 = -1, k2 = -1;
         KPSTL_Brand_Bep_AdaptatieFactoren(I(r, "var_verhit"), I(r, "var_bekleed"), I(r, "var_statisch_bepaald"), &k1,
                                           &k2);
         return Out{{"test_kappa_drsn", k1}, {"test_kappa_lengte", k2}};
       }},
      {"KPSTL_Brand_Bep_MaxTijdsInterval",
       [](const Row& r) { return R(KPSTL_Brand_Bep_MaxTijdsInterval(I(r, "var_bekleed"))); }},
      {"KPSTL_Brand_Bep_ConfiguratieFactor", Geen<KPSTL_Brand_Bep_ConfiguratieFactor>()},
      {"KPSTL_Brand_Bep_VerhitteZijden",
       [](const Row& r) {
         int32_t z[4] = {-1, -1, -1, -1};
         KPSTL_Brand_Bep_VerhitteZijden(I(r, "var_iVerhittingswijze"), &z[0], &z[1], &z[2], &z[3]);
         return Out{{"test_bovenzijde_verhit", z[0]}, {"test_onderzijde_verhit", z[1]},
                    {"test_linkerzijde_verhit", z[2]}, {"test_rechterzijde_verhit", z[3]}};
       }},
      {"KPSTL_Brand_Bep_ToenameStaalTemp_Onbekleed",
       [](const Row& r) {
         return Stap(r, KPSTL_Brand_Bep_ToenameStaalTemp_Onbekleed, "var_theta_at", "var_Pi", "var_Pi_box");
       }},
      {"KPSTL_Brand_GetIsoPresentatieEenheid",
       [](const Row& r) { return R(KPSTL_Brand_GetIsoPresentatieEenheid(I(r, "var_eBeklType"))); }},
      {"KPSTL_Brand_GetIsoPresentatieDecimalen",
       [](const Row& r) { return R(KPSTL_Brand_GetIsoPresentatieDecimalen(I(r, "var_eBeklType"))); }},
      {"KPSTL_Brand_Bep_ProfielFactorOnbekleed", Profielfactor(KPSTL_Brand_Bep_ProfielFactorOnbekleed)},
      {"KPSTL_Brand_RAAT_Profielfactor", Profielfactor(KPSTL_Brand_RAAT_Profielfactor)},
      {"KPSTL_Brand_THQ_Profielfactor", Profielfactor(KPSTL_Brand_THQ_Profielfactor)},
      {"KPSTL_Brand_IFB_Profielfactor", Profielfactor(KPSTL_Brand_IFB_Profielfactor)},
      {"KPSTL_Brand_JM_Sigmabeam_Profielfactor", Profielfactor(KPSTL_Brand_JM_Sigmabeam_Profielfactor)},
      {"KPSTL_CheckRange",
       [](const Row& r) {
         return R(KPSTL_CheckRange(D(r, "var_dGetal"), D(r, "var_dGetalKleinste"), D(r, "var_dGetalGrootste")));
       }},
  };
  return fns;
}

TEST(KpstlFireVectors, EveryRowPasses) {
  ASSERT_EQ(KPPRF_Opendb(KPPRF_STORE_DIR, "", 4), KPPRF_OK) << KPPRF_LaatsteFout();
  const std::vector<Row> rows = LoadRows(std::string(KP_TEST_DATA_DIR) + "/vectors_brand.txt");
  ASSERT_GE(rows.size(), 800u);
  RunVectors(rows, Functions(), "fire");
}

}  // namespace
