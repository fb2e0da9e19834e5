// National-annex values and rules of EN 1993-1-1 (Dutch annex NEN-EN 1993-1-1/NB and the recommended
// values): partial factors, NB.20, the shear reduction q, lateral-torsional buckling (Table 6.6, f,
// lambda_LT,0, beta, alpha_LT), the web above a support (NB.71), deflection and sway limits, and annex NB.NB.
#pragma once

#include <cstdint>

#include "kpstl_codes.h"
#include "kpstl_en3p11.h"

// gamma_M0, gamma_M1, gamma_M2   6.1(1)
void NA3_P11_6_1_h1(float* Gamma_M0, float* Gamma_M1, float* Gamma_M2);
// fy and fu as the annex takes them (Table 3.1 of EN 1993-1-1)   3.1(2)
bool NA3_P11_3_1_h2(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort, float t, float* fy, float* fu, STL_LIT_ART* art);
// e0 by formula NB.20   5.3.2(3)
float NA3_P11_5_3_2_h3_frm_NB_20(float alpha_k, float knik_lambda_rel, float McRd, float NcRd);
// correction factor k_c by Table 6.6 from the moment line of the member part   6.3.2.3(2)
float NA3_P11_6_3_2_3_Tabel_6_6(float M_begin, float M_eind, float M_midden, float M_extr, float Pos_extr,
                                float M_Grens, float qlast, float Plast);
// f = 1 - 0.5 (1 - k_c) [1 - 2 (lambda_LT - 0.8)^2], at most 1   6.3.2.3(2)
float NA3_P11_6_3_2_3_h2(float lambda_LT_rel, float kc);
// lambda_LT,0 and beta   6.3.2.3(1)
void NA3_P11_6_3_2_3_h1(float* lambda_LT_rel_0, float* Beta);
float NA3_P11_6_3_2_3_h1_Lambda_LT_0();
// alpha_LT of a lateral-torsional buckling curve   6.3.2.2(2) Table 6.3
float NA3_P11_6_3_2_2_h2_Alpha(KNIKKROMME Kromme);
// web above a support (Dutch annex 6.3.2.5)
float NA3_P11_6_3_2_5_h1_NL_NB_71(float REd, float omega_x_buc, float Nw_Rd);
float NA3_P11_6_3_2_5_h1_NL_Nw_Rd(float b_eff, float tw, float fy);
float NA3_P11_6_3_2_5_h1_NL_Ncr_x(float Emod, float b_eff, float tw, float h);
float NA3_P11_6_3_2_5_h1_NL_lambda_x_rel(float Nw_Rd, float Ncr_x);
// limits of horizontal deflection (h / value) and vertical deflection (fraction of the span)   7.2
void NA3_P11_7_2_2_h1(float* delta_h_max_portal_frame, float* delta_h_max_single_storey,
                      float* delta_h_max_multi_storey, float* delta_h_max_multi_total);
void NA3_P11_7_2_1_h1(int32_t conditie, float* delta_v_max_eind, float* delta_v_max_bij);

// ---- Annex NB.NB (Dutch annex): simplified lateral-torsional buckling check ------------------
// Load height (every function of the library that takes one): the height of the point of load
// application as a fraction of the section height from the underside: 0 bottom flange, 0.5 centroid
// (shear centre of a doubly symmetric section), 1 top flange; -0.1 and 1.1 lie below and above the section.
// A load above the shear centre lowers M_cr, a load below it raises M_cr.
NEE_JA_STL NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(KPPRF_TYPE_ARG ePrfType, float fHoogte, float fBreedte);
void NA3_P11_Bijlage_NB_NB_4_3_h2_Tabel_NB_NB_1(TABEL_NB_NB_1 Geval, float beta, float* c1, float* c2);
void NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2(float lst, float ql, float fl, float* c1, float* c2, float* Aster,
                                                float* Bster);
// C2 corrected for the load height aangrijp (convention above): C2 (1 - 2 aangrijp) h / (h - tf)
float NA3_P11_Bijlage_NB_NB_4_3_h3_Tabel_NB_NB_2_c2_correctie(float c2, float aangrijp, float h, float tf);
// C1 and C2 of a part with end moments and a point load (puntlast) or a distributed load (qlast): the
// grids of the Dutch annex over B* (the share of the end moment, negative when it acts against the span
// moment) and beta (the ratio of the end moments), both -1, -0.5, 0, 0.5, 1. Between the grid points the
// values are interpolated linearly in B* and in beta (a decision of ours); outside the grid the nearest
// edge holds.
void NA3_P11_Bijlage_NB_NB_4_3_h3_puntlast(float bster, float beta, float* c1, float* c2);
void NA3_P11_Bijlage_NB_NB_4_3_h3_qlast(float bster, float beta, float* c1, float* c2);
// C1 and C2 of a member part: a cantilever load kind (soortBelasting 0, 1, 2) takes its row of Table
// NB.NB.1 (with beta for row 0); a span (soortBelasting -1) takes the grids with B* = vr_M / (|vr_M| +
// |ql| lst^2 / 8 + |fl| lst / 4) (negative when the end moment acts against the loads), weighted by the
// shares of the distributed and the point load, or Table NB.NB.1 row 0 without loads. C2 is corrected for
// the load height aangrijp; Tabel is the formula code of the table used. A cantilever load kind without a
// row gives C1 = 1 and C2 = 0.
void NA3_P11_Bijlage_NB_NB_Bepaling_C1_C2(float vr_M, float beta, float vr_ql, float vr_fl, float lsys, float lst,
                                          float aangrijp, float h, float tf, TABEL_NB_NB_1 soortBelasting, float* c1,
                                          float* c2, STL_LIT_FRM* Tabel, float* Aster, float* Bster);
float NA3_P11_Bijlage_NB_NB_Bepaling_s(NEE_JA_STL i_vormig, float h, float Iz, float It, float Iw, float Emod,
                                       float Gmod);
float NA3_P11_Bijlage_NB_NB_Bepaling_C(float lgaf, float lkip, float s, float c1, float c2);
float NA3_P11_Bijlage_NB_NB_frm_NB_NB_2_Mcr(float Iz, float It, float Emod, float Gmod, float lgaffel, float k_red,
                                            float C);
float NA3_P11_Bijlage_NB_NB_4_2_h3_frm_NB_NB_10(float tw, float s_netto, float s);
float NA3_P11_Bijlage_NB_NB_Bepaling_lkip(float lgaf, float lst, float beta, int32_t BeginOplegging,
                                          int32_t EindOplegging);

// ---- Annex NB.NA (Dutch annex): buckling lengths of members with rotational end restraints ----------
// The restraint parameter c of an end is its flexibility c = phi E I / (M L) (the rotation under a
// moment, in units of L / EI); rho = 1 / c is its stiffness. c = 0 is a fixed end, a very large c a hinge.
void NA3_P11_Bijlage_NB_NA_1_2_h2_Opm(float* c_scharnier, float* c_inklemming, float* rho_scharnier,
                                      float* rho_inklemming);
// buckling length of a member in a braced frame (no sway) with restraints c_a and c_b   (NB.NA.2)
float NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2(float lsys, float ca, float cb);
// buckling length of a member in an unbraced frame (sway) with restraints c_a and c_b   (NB.NA.6)
float NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(float lsys, float ca_org, float cb_org);
// buckling length from the end moments and end rotations of the member: C1 and C2 are determined
// (CBekend 0) as phi E I / (M L) or taken as given (CBekend 1); classification 1 unbraced, 2 braced.
void NA3_P11_Bijlage_NB_NA_Lk_M_Phi(float M1, float M2, float Phi1, float Phi2, float Ed, float fI, float lsys,
                                    NEE_JA_STL CBekend, KNIKCLASSIFICATIE Classificatie, float* C1, float* C2,
                                    float* Lef);
// Dutch annex 6.2.10(6): the reduction q of the web under shear; GOOD_BAD 1 (q = 1e-10) when V_Ed reaches V_pl,Rd.
void NA3_P11_6_2_10_h6_Bepaling_q(float Vsd, float Vpld, float* q, GOOD_BAD* ierr);
