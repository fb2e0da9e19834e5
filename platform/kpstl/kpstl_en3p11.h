// EN 1993-1-1: materials (3), structural analysis and classification (5), cross-section resistance
// (6.2), member stability (6.3) and annex B. Units: N, mm, N/mm2, Nmm. Single precision where the
// callers store floats. Every function checks its input and gives its error answer (0, a sentinel of
// kpstl_codes.h or FALSE) for non-finite, zero or negative values that have no meaning.
#pragma once

#include <cstdint>

#include "kpstl_codes.h"

using KPPRF_TYPE_ARG = int32_t;  // profile-library type code (16-bit value passed in 32 bits)

// ---- 3 Materials ------------------------------------------------------------------------------
float EN3_P11_3_2_6_h1_SoortMassa();
float EN3_P11_3_2_6_h1_PoissonVerh();
double EN3_P11_3_2_6_h1_Ed();
float EN3_P11_3_2_6_h1_Gmod(float Emod, float PoissonVerh);
void EN3_P11_3_2_6_h1(float* Emod, float* Gmod, float* PoissonVerh, float* ThermUitzCoeff, float* SoortelijkeMassa);
// Nominal fy and fu by product standard, grade and thickness (Table 3.1; the product standard above
// 80 mm) with the article that gave them. FALSE, zeros and article 0 when there is none.
bool EN3_P11_3_2_1_h1(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort, float t, float* fy, float* fu, STL_LIT_ART* art);
float EN3_P11_3_10_3_h2_Tabel_3_8_Beta2(float fS1, float fDgnom);
float EN3_P11_3_10_3_h2_Tabel_3_8_Beta3(float fS1, float fDgnom);

// ---- 5 Structural analysis, imperfections and classification ------------------------------------
double EN3_P11_5_2_2_h5_frm_5_4();
float EN3_P11_5_3_2_Tabel_5_2_e0_verh(KNIKKROMME Kromme, REKENMODEL_STAAL eRekenModel);
float EN3_P11_5_5_2_Tabel_5_2_Epsilon(float fyd);
DRSN_KLASSE EN3_P11_5_5_2_h8_Klasse(float verhouding, float grens1, float grens2, float grens3);
float EN3_P11_5_5_2_Tabel_5_2_sheet1_Psi(float afmeting, float fyd, float sigmaN);
float EN3_P11_5_5_2_Tabel_5_2_sheet1_AfstandTotZwaartelijnElastisch(float afmeting, float fyd, float sigmaN);
void EN3_P11_5_5_2_Tabel_5_2_sheet1_Druk(float eps, float verh, float alpha, float* Grens1, float* Grens2,
                                         float* Grens3, DRSN_KLASSE* ePrfKlasse);
void EN3_P11_5_5_2_Tabel_5_2_sheet1_Buiging(float eps, float verh, float alpha, float* Grens1, float* Grens2,
                                            float* Grens3, DRSN_KLASSE* ePrfKlasse);
void EN3_P11_5_5_2_Tabel_5_2_sheet1_BuigingEnDruk(float eps, float verh, float alpha, float psi, float* Grens1,
                                                  float* Grens2, float* Grens3, DRSN_KLASSE* ePrfKlasse);
void EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(float eps, float verh, float* Grens1, float* Grens2, float* Grens3,
                                         DRSN_KLASSE* ePrfKlasse);
void EN3_P11_5_5_2_Tabel_5_2_sheet2_TipTrek(float eps, float verh, float alpha, float kSigma, float* Grens1,
                                            float* Grens2, float* Grens3, DRSN_KLASSE* ePrfKlasse);
void EN3_P11_5_5_2_Tabel_5_2_sheet2_TipDruk(float eps, float verh, float alpha, float kSigma, float* Grens1,
                                            float* Grens2, float* Grens3, DRSN_KLASSE* ePrfKlasse);
void EN3_P11_5_5_2_Tabel_5_2_sheet3_CHS(float eps, float verh, float* Grens1, float* Grens2, float* Grens3,
                                        DRSN_KLASSE* ePrfKlasse);
void EN3_P11_5_5_2_Tabel_5_2_sheet3_Hoekstaal(float eps, float verh_a, float verh_b, float* Grens1, float* Grens2,
                                              float* Grens3a, float* Grens3b, DRSN_KLASSE* ePrfKlasse);
void EN3_P11_5_5_2_Tabel_5_2_BepDrukzone_bc(DRSN_TAB i_bc_type, float Nsd, float sigma1, float sigma4, float fyd,
                                            float c, float t, float* an, float* hn, float* bc);
void EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_B_H(KPPRF_TYPE_ARG ePrfType, float h, float b, float* c, float* t,
                                             float* Verh);
void EN3_P11_5_5_2_Tabel_5_2_sheet1_verh_Internal(KPPRF_TYPE_ARG ePrfType, int32_t keuze_gewalst, XYZ_as rich,
                                                  float h, float b, float tw, float tf, float r, float rinw,
                                                  float a_Tstuk, float* c, float* t, float* Verh);
void EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_OutstandFlange(KPPRF_TYPE_ARG ePrfType, int32_t keuze_gewalst, float h,
                                                        float b, float tw, float tf, float r, float a_Tstuk,
                                                        float* c, float* t, float* Verh);
void EN3_P11_5_5_2_Tabel_5_2_sheet2_verh_Strip(KPPRF_TYPE_ARG ePrfType, XYZ_as rich, float h, float b, float* c,
                                               float* t, float* Verh);
float EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_CHS(KPPRF_TYPE_ARG ePrfType, float d, float tw);
void EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal(KPPRF_TYPE_ARG ePrfType, float h, float b, float tw, float* Verh1,
                                                   float* Verh2);
void EN3_P11_5_5_2_Tabel_5_2_sheet3_verh_Hoekstaal_flens(KPPRF_TYPE_ARG ePrfType, float h, float b, float tw,
                                                         float* Verh1, float* Verh2);
double EN3_P11_5_5_2_Tabel_5_2_sheet1_Ypl(double h, double b, double tw, double tf, double r, double A, double Wzel,
                                          double fy, double NEd, double MzEd, double NGrens, double MGrens);

// ---- 6.2 Resistance of cross-sections --------------------------------------------------------
void EN3_P11_6_2_1_frm_6_1(float sigma_xEd, float sigma_zEd, float tau_Ed, float f_y, float Gamma_M0,
                           float* sigma_vgl_61, float* uc_frm61);
float EN3_P11_6_2_3_frm_6_5(float NEd, float NtRd);
float EN3_P11_6_2_3_TrekCapDrsn(float A, float fy, float Gamma_M0);
void EN3_P11_6_2_3_h2b_frm_6_7(float Anet, float fu, float GammaM2, float* NuRd, STL_LIT_FRM* Formule);
float EN3_P11_6_2_4_DrukCapDrsn123(float A, float fy, float Gamma_M0);
float EN3_P11_6_2_4_DrukCapDrsn4Sp(float A, float sigma_plooi, float Gamma_M0);
float EN3_P11_6_2_4_DrukCapDrsn4Eff(float A_eff, float fy, float Gamma_M0);
float EN3_P11_6_2_4_frm_6_9(float NEd, float NcRd);
float EN3_P11_6_2_5_frm_6_12(float Msd, float Mud);
float EN3_P11_6_2_5_frm_6_13(float Wpl, float fy, float Gamma_M0);
float EN3_P11_6_2_5_frm_6_14(float Wel, float fy, float Gamma_M0);
float EN3_P11_6_2_5_frm_6_15(float Weff, float fy, float Gamma_M0);
float EN3_P11_6_2_5_h4_frm_6_16(float A, float fy, float GammaM0, float Anet, float fu, float GammaM2);
float EN3_P11_6_2_6_h2_max_schuifsp(float fyd);
float EN3_P11_6_2_6_h2_frm_6_18(double Av, double fy, double Gamma_M0);
bool EN3_P11_IsDwarskrachtToetsing(STL_LIT_NORM norm, STL_LIT_ART artikel, STL_LIT_FRM formule);
float EN3_P11_6_2_7_Bep_Alpha_T(KPPRF_TYPE_ARG ePrfType, float beta_T);
float EN3_P11_6_2_7_Bep_Beta_T(float E, float G, float It, float Iw, float lengte);

// ---- 6.3 Buckling resistance of members --------------------------------------------------------
float EN3_P11_6_3_1_1_h3_Cap(DRSN_KLASSE ePrfKlasse, float Chi, float Aeff, float A, float fy, float fy_plooi,
                             float Gamma_M1);
float EN3_P11_6_3_1_2_h1_lambda_0();
float EN3_P11_6_3_1_2_h1_hulpfactor_phi(float fAlpha, float fLambdaRel);
float EN3_P11_6_3_1_2_h1_Chi(float fAlpha, float fLambdaRel);
float EN3_P11_6_3_1_2_h1_Ncr(float E, float fI, float lk);
float EN3_P11_6_3_1_2_h2(KNIKKROMME Kromme);
float EN3_P11_6_3_1_3_h1_Lambda(float lef, float i_str);
float EN3_P11_6_3_1_3_h1_LambdaRel(DRSN_KLASSE ePrfKlasse, float A, float fy, float Aeff, float sigma_plooi, float Ncr);
KNIKKROMME EN3_P11_6_3_1_3_h2(STLSRT StaalSoort, XYZ_as rich, KPPRF_TYPE_ARG ePrfType, int32_t gewalst,
                              int32_t warm_koud, int32_t keuze_fymd, int32_t zware_lassen, float h, float b, float tw,
                              float tf);
float EN3_P11_6_3_1_3_Lcr(float lsys);
void EN3_P11_6_3_2_2_h1(float Alpha_LT, float lambda_LT_rel, float* chi_LT, STL_LIT_FRM* frm_chi_LT);
float EN3_P11_6_3_2_2_h1_Phi_LT(float Alpha_LT, float lambda_LT_rel);
KNIKKROMME EN3_P11_6_3_2_2_Tabel_6_4(int32_t ivormig, int32_t KeuzeGewalstOfGelast, float b, float h);
VERWAARLOZINGKIPMOGELIJK EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk(bool bIsBrandBerekening,
                                                                             float lambda_LT_rel,
                                                                             float lambdaRel_LT_0, float MaxMom,
                                                                             float Mcr);
float EN3_P11_6_3_2_h3_frm_6_55(float chi_LT, float Wy, float fy_reken, float Gamma_M1);
KNIKKROMME EN3_P11_6_3_2_3_Tabel_6_5(int32_t KeuzeGewalstOfGelast, float b, float h);
float EN3_P11_6_3_2_3_h1_Phi_LT(float Alpha_LT, float lambda_LT_rel, float lambda_LT_rel_0, float Beta);
void EN3_P11_6_3_2_3_h1(float Alpha_LT, float lambda_LT_rel, float M_begin, float M_eind, float M_midden,
                        float M_extr, float Pos_extr, float M_Grens, float qlast, float Plast, float* chi_LT,
                        STL_LIT_FRM* frm_chi_LT, float* kc, float* f, float* chi_LT_mod,
                        STL_LIT_FRM* frm_chi_LT_mod);
void EN3_P11_6_3_2_3_h2(float Chi_LT, float lambda_LT_rel, float M_begin, float M_eind, float M_midden, float M_extr,
                        float Pos_extr, float M_Grens, float qlast, float Plast, float* kc, float* f_red,
                        float* chi_LT_mod, STL_LIT_FRM* frm_chi_LT_mod);
// Is the moment line linear: the mid-length moment within M_Grens of the mean of the end moments.
bool EN3_P11_IsMomentenlijnLineair(float M_mid, float M_begin, float M_eind, float M_extr, float Pos_extr,
                                   float M_Grens);
float EN3_P11_Kipsteun_EffectieveAfstandTotMomentenNulpunt(float fProfielHoogte);

// ---- Annex B: interaction factors ------------------------------------------------------------------
void EN3_P11_Bijlage_B_Tabel_B_1(DRSN_KLASSE ePrfKlasse, PROF_VORM profielvorm, float gamma_M1, float N_Ed, float N_Rk,
                                 bool bBending_y, bool bBending_z, float chi_y, float chi_z, float lambda_rel_y,
                                 float lambda_rel_z, float C_my, float C_mz, float* k_yy, float* k_yz, float* k_zy,
                                 float* k_zz);
float EN3_P11_Bijlage_B_Tabel_B_1_k_yy(DRSN_KLASSE ePrfKlasse, float gamma_M1, float N_Ed, float N_Rk, float chi_y,
                                       float lambda_rel_y, float C_my);
float EN3_P11_Bijlage_B_Tabel_B_1_k_zz(DRSN_KLASSE ePrfKlasse, PROF_VORM profielvorm, float gamma_M1, float N_Ed,
                                       float N_Rk, float chi_z, float lambda_rel_z, float C_mz);
float EN3_P11_Bijlage_B_Tabel_B_1_k_yz(DRSN_KLASSE ePrfKlasse, float k_zz);
float EN3_P11_Bijlage_B_Tabel_B_1_k_zy(DRSN_KLASSE ePrfKlasse, float k_yy);
void EN3_P11_Bijlage_B_Tabel_B_2(DRSN_KLASSE ePrfKlasse, PROF_VORM profielvorm, float gamma_M1, float N_Ed, float N_Rk,
                                 float chi_y, float chi_z, float lambda_rel_y, float lambda_rel_z, float C_my,
                                 float C_mz, float C_mLT, float* k_yy, float* k_yz, float* k_zy, float* k_zz);
float EN3_P11_Bijlage_B_Tabel_B_2_k_zy(DRSN_KLASSE ePrfKlasse, float gamma_M1, float N_Ed, float N_Rk, float chi_z,
                                       float lambda_rel_z, float C_mLT);
// Equivalent uniform moment factor C_my, C_mz or C_mLT by Table B.3 ("Y", "Z" or "LT").
float EN3_P11_Bijlage_B_Tabel_B_3(const char* szTypeBerekening, float M_max, float M_veld_mid, float M_begin,
                                  float M_eind, float M_extr, float Pos_extr, float M_Grens,
                                  bool bGeconcentreerdeBelasting, bool bAanpBel, KNIKCLASSIFICATIE eClassificatie,
                                  bool bC_mLT_berekenen);
// Annex B for a member: C_my, C_mz, C_mLT (0 for a member not susceptible to torsional deformations) and
// the factors k_ij of Table B.1 (not susceptible) or Table B.2 (susceptible).
void EN3_P11_Bijlage_B(float M_d_y_max, float Pos_d_y_max, float M_d_z_max, float Pos_d_z_max, float StaafLengte,
                       float M_veld_mid_y, float M_begin_y, float M_eind_y, float M_d_y_kipst_mid,
                       float M_d_y_kipst_links, float M_d_y_kipst_rechts, float M_veld_z, float M_d_z_kipst_links,
                       float M_d_z_kipst_rechts, float qlast_y, float qlast_z, float aanp_bel_y, float aanp_bel_z,
                       KNIKCLASSIFICATIE eClassificatie_y, KNIKCLASSIFICATIE eClassificatie_z,
                       NEE_JA_STL eIsTorsieGevoelig, DRSN_KLASSE ePrfKlasse, PROF_VORM profielvorm, float N_Ed,
                       float N_Rk, float gamma_M1, float lambda_rel_y, float lambda_rel_z, float chi_y, float chi_z,
                       float M_GrensY, float M_GrensZ, float* C_my, float* C_mz, float* C_mLT, float* k_yy,
                       float* k_yz, float* k_zy, float* k_zz);
// The flange at which a lateral restraint is effective (the compression flange; hogging moments positive:
// the bottom flange) for the span and at the support, and whether the restraint conditions are met: the
// moment line keeps the sign of the governing support moment M_L (no load acting against it, or
// |M_L| >= |q| l^2 / 8); equal and opposite support moments (|M_A + M_B| < M_Grens) never meet them. When
// they are not met the span restraint counts at the other flange.
void EN3_P11_Kipsteun_EffectieveFlens(float M_A_sd, float M_B_sd, float q_sd, float l, float M_Grens,
                                      PLAATS_KIPSTEUN_KEUZE* eEffKipsteunFlensVeld,
                                      PLAATS_KIPSTEUN_KEUZE* eEffKipsteunFlensSteunpunt, STL_LIT_FRM* eVoorwaarde);
