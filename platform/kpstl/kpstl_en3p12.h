// EN 1993-1-2 (structural fire design of steel) with the Dutch annex and the recommended values: the basis
// (emissivity, partial factors), the material properties at elevated temperature (Table 3.1, specific heat,
// annexes D and E), the member resistances in fire and the heating of members (chapter 4).
// Temperatures in degrees Celsius, times in minutes unless named seconds, section factors in 1/m.
#pragma once

#include <cstdint>

#include "kpstl_codes.h"

// Property of which the temperature is sought below which no fire check is needed (STL_BRAND_TYPE).
using STL_BRAND_TYPE = int32_t;
enum : STL_BRAND_TYPE {
  BRAND_TYPE_GEEN = 0,         // none: 2000 (never reached)
  BRAND_TYPE_STERKTE = 1,      // yield strength, k_y,theta = 1 up to 400
  BRAND_TYPE_PROPORTIE = 2,    // proportional limit, k_p,theta = 1 up to 100
  BRAND_TYPE_EMOD = 3,         // modulus of elasticity, k_E,theta = 1 up to 100
  BRAND_TYPE_WARMTE = 4,       // thermal properties at the base temperature (21: just above 20)
  BRAND_TYPE_LASSEN = 5,       // welds, k_w,theta = 1 up to 300
};

// How many sides of a member the fire heats (KPSTL_BRAND_VERHIT_X_ZIJDIG).
using KPSTL_BRAND_VERHIT_X_ZIJDIG = int32_t;
enum : KPSTL_BRAND_VERHIT_X_ZIJDIG {
  BRAND_VERHIT_GEEN = 0,        // not heated
  BRAND_VERHIT_1_ZIJDIG = 1,    // the underside
  BRAND_VERHIT_2_ZIJDIG = 2,    // the underside and one side
  BRAND_VERHIT_3_ZIJDIG = 3,    // all but the top (a beam carrying a concrete slab)
  BRAND_VERHIT_4_ZIJDIG = 4,    // all round
};

// Fire curves of the loads library (BRANDKROMME): 1 ISO 834 standard curve, 2 external, 3 hydrocarbon, 4 RWS.
using BRANDKROMME = int32_t;

// ---- 2: basis of design ------------------------------------------------------------------------
// surface emissivity of the member epsilon_m   2.2(2): 0.4 stainless, 0.7 carbon steel
double EN3_P12_2_2_h2_Emissivity(bool bStainlessSteel);
// gamma_M,fi for the mechanical and the thermal properties   2.3(1), 2.3(2) of the annex (1.0)
double NA3_P12_2_3_1_h1_Gamma_M_fi_mechanical();
double NA3_P12_2_3_1_h2_Gamma_M_fi_thermal();

// ---- 3: material properties ----------------------------------------------------------------------
// Table 3.1, linear between the listed temperatures; 0 from 1200 on
double EN3_P12_3_2_1_Tabel_3_1_kyTheta(double theta_a);
double EN3_P12_3_2_1_Tabel_3_1_kpTheta(double theta_a);
double EN3_P12_3_2_1_Tabel_3_1_kETheta(double theta_a);
// the ambient temperature 20   3.1(2)
double EN3_P12_3_1_h2_Theta_a_basis();
// the temperature up to which a property keeps its value at 20 (no fire check needed)
double EN3_P12_3_2_1_h3_Tabel_3_1_theta_a_BrandNvt(STL_BRAND_TYPE eBrandType);
// unit mass 7850 kg/m3   3.2.2(1)
double EN3_P12_3_2_2_h1_VolMassa_Rho_a();
// specific heat c_a in J/kgK   3.4.1.2 (3.2): the value at 20 below 20, 0.01 above 1200
double EN3_P12_3_4_1_2_h1_Ca(double theta_a);
// Table D.1: bolts k_b,theta (0 from 1000 on), welds k_w,theta (never below 0.0001)
double EN3_P12_Bijlage_D_1_Tabel_D_1_kb_Theta(double theta_a);
double EN3_P12_Bijlage_D_1_Tabel_D_1_kw_Theta(double theta_a);
// fillet weld in fire (D.4): F_w,Rd k_w,theta gamma_M2 / gamma_M,fi
double EN3_P12_Bijlage_D_2_2_frm_D_4_Fw_t_Rd_hoeklas(double Fw_Rd, double kw_Theta, double gamma_M2, double gamma_M_fi);
// Table E.1: k_p0,2,theta of class 4 sections (hot-rolled, welded and cold-formed alike)
double EN3_P12_Bijlage_E2_Tabel_E_1_kyTheta(double theta_a, int32_t eKoudGevormdKlasse4);

// ---- 4: structural fire design -------------------------------------------------------------------
// epsilon = 0.85 sqrt(235/fy)   4.2.2; 1e10 without a yield strength
double EN3_P12_4_2_2_h1_EpsilonBrand(float fyd);
// tension (4.3): k_y,theta N_Rd gamma_M0 / gamma_M,fi
double EN3_P12_4_2_3_1_h1_TrekCap(float ky_theta, float NRd, float GammaM0, float GammaM_fi_mech);
// buckling resistance of classes 1 to 3 (4.5): chi_fi A k_y,theta f_y / gamma_M,fi
double EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(double ky_theta, double chi_fi, double A, double fy_reken,
                                         double GammaM_fi_mech);
// alpha = 0.65 sqrt(235/fy) (4.2.3.2(2)); 1e10 without a yield strength
double EN3_P12_4_2_3_2_h2_alpha(double fy);
// chi_fi = 1 / (phi + sqrt(phi^2 - lambda^2))   (4.6)
double EN3_P12_4_2_3_2_h2_chi_fi(double phi_theta, double lambda_rel_theta);
// lambda_theta = lambda sqrt(k_y / k_E)   (4.7)
double EN3_P12_4_2_3_2_h2_lambda_rel_theta(double lambda_rel, double ky_theta, double kE_theta);
// phi_theta = (1 + alpha lambda + lambda^2) / 2
double EN3_P12_4_2_3_2_h2_phi_theta(double alpha, double lambda_rel_theta);
// all of 4.2.3.2 at once; a class 4 section (sigma_plooi > 0 below f_y) takes its alpha from sigma_plooi
void EN3_P12_4_2_3_2_h2(float lambda_rel, float ky_theta, float kE_theta, float A, float fy, float Aeff,
                        float sigma_plooi, float GammaM_fi_mech, float* lambda_rel_theta, float* alpha,
                        float* phi_theta, float* chi_fi);
// adaptation factors of 4.2.3.3(7) and (8)
double EN3_P12_4_2_3_3_h7_Kappa1(int32_t bekleed, KPSTL_BRAND_VERHIT_X_ZIJDIG iVerhittingswijze);
double EN3_P12_4_2_3_3_h8_Kappa2(int32_t statisch_bepaald);
// critical temperature (4.22) for the degree of utilisation mu_0 (1200 at 0, the value at 0.013 below it,
// 0 where the formula has no answer)
double EN3_P12_4_2_4_h2_frm_4_22(double nu);
// temperature increase of an unprotected member in one time step (4.25) with the shadow factor (4.26);
// the gas temperature of the step is the curve's at the time t (minutes) at which the step starts
double EN3_P12_4_2_5_1_h1(BRANDKROMME eTypeBrandKromme, bool bIvormig, bool bStainlessSteel, bool bNominalFire, double t,
                          double theta_a, double dt, double Pm, double Pm_b, double Phi, double* k_sh);
// the largest time step in seconds: unprotected 4.2.5.1(4) 5, protected 4.2.5.2(3) 30
double EN3_P12_4_2_5_1_h4();
double EN3_P12_4_2_5_2_h3();
// lateral-torsional buckling in fire   4.2.3.3(5)
double EN3_P12_4_2_3_3_h5_lambda_rel_theta_com(double lambda_rel_LT, double ky_theta_com, double kE_theta_com);
double EN3_P12_4_2_3_3_h5_alpha(double fy);
double EN3_P12_4_2_3_3_h5_phi_LT_theta_com(double alpha, double lambda_rel_theta_com);
double EN3_P12_4_2_3_3_h5_chi_LT_fi(double phi_theta, double lambda_rel_theta_com);
void EN3_P12_4_2_3_3_h4_en_h5_KipMomVars(float lambda_rel_LT, float ky_theta_com, float kE_theta_com, float fy_reken,
                                         float* lambda_rel_theta_com, float* alpha_LT_theta,
                                         float* phi_LT_theta_com, float* chi_LT_theta);
// lateral-torsional buckling resistance, classes 1 and 2 (4.11) and class 3 (4.19)
double EN3_P12_4_2_3_3_h4_frm_4_11(float chi_LT_fi, float Wpl_y, float ky_theta_com, float fy_reken,
                                   float GammaM_fi_mech);
double EN3_P12_4_2_3_4_h3_frm_4_19(float chi_LT_fi, float Wel_y, float ky_theta_com, float fy_reken,
                                   float GammaM_fi_mech);
// moment and shear resistances of classes 1 and 2 (4.8), (4.10), (4.16) and class 3 (4.17), (4.18), (4.20)
double EN3_P12_4_2_3_3_h1_MomCap12(float ky_theta, float MRd, float GammaM0, float GammaM_fi_mech);
double EN3_P12_4_2_3_3_h3_frm_4_10_MomCap12_NonUniform(float M_fi_theta_Rd, float Kappa1, float Kappa2, float MRd);
double EN3_P12_4_2_3_3_h6_DwkCap12(float ky_theta, float VRd, float GammaM0, float GammaM_fi_mech);
double EN3_P12_4_2_3_4_h1_MomCap3(float ky_theta, float MRd, float GammaM0, float GammaM_fi_mech);
double EN3_P12_4_2_3_4_h2_frm_4_18_MomCap3_NonUniform(float ky_theta, float MRd, float GammaM0, float GammaM_fi_mech,
                                                      float Kappa1, float Kappa2);
double EN3_P12_4_2_3_4_h4_DwkCap3(float ky_theta, float VRd, float GammaM0, float GammaM_fi_mech);
// the critical temperature of a class 4 section when no other is known   4.2.3.6(1) note 2: 350
double EN3_P12_4_2_3_6_h1_note_2();
