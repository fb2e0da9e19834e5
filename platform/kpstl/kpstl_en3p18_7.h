// EN 1993-1-8 chapter 7: welded joints of hollow sections in lattice girders (scope of 7.1, the chord
// factors, effective widths and the design resistances of Tables 7.2, 7.10 to 7.13, 7.15 and 7.21) and the
// chord stress ratio of 1.5(5). Units N, mm, N/mm2; angles as their sine.
#pragma once

#include <cstdint>

#include "kpstl_codes.h"

// Failure criteria of the joint resistances (JXQ_BEZWIJKCRITERIUM).
enum : JXQ_BEZWIJKCRITERIUM {
  BEZWIJK_BUIS_FLENS_RANDSTAAF = 62,      // chord face failure
  BEZWIJK_BUIS_PONS = 64,                 // punching shear
  BEZWIJK_BUIS_WANDSTAAF = 71,            // brace failure
  BEZWIJK_BUIS_FLENS_RANDSTAAF_KT = 73,   // chord face failure of a K joint with three braces
};

// Formula codes of chapter 7 (STL_LIT_FRM).
enum : STL_LIT_FRM {
  FRM_EN3_P18_T7_2_TY = 44611,           // Table 7.2, T and Y joints, chord face failure
  FRM_EN3_P18_T7_2_X = 44612,            // Table 7.2, X joints, chord face failure
  FRM_EN3_P18_T7_10_KN_GAP = 44622,      // Table 7.10, K and N gap joints, chord face failure
  FRM_EN3_P18_T7_10_OVL_25_50 = 44623,   // Table 7.10, overlap 25 % to 50 %, brace failure
  FRM_EN3_P18_T7_10_OVL_50_80 = 44624,   // overlap 50 % to 80 %
  FRM_EN3_P18_T7_10_OVL_80_100 = 44625,  // overlap 80 % to 100 %
  FRM_EN3_P18_T7_12_KN_GAP = 44640,      // Table 7.12, K and N gap joints, chord face failure
  FRM_EN3_P18_T7_12_BRACE = 44643,       // Table 7.12, brace failure
  FRM_EN3_P18_T7_12_PONS = 44644,        // Table 7.12, punching shear
  FRM_EN3_P18_T7_15_KT = 44662,          // Table 7.15, KT joints, chord face failure
};

// chord stress ratio of 1.5(5), positive for compression: -sigma_0,Ed / (f_y0 gamma_M5)
float EN3_P18_1_5_h5_Bep_n_of_np(float Sigma0Ed, float fy0, float GammaM5);
// 7.1.1(4): 1 for S235 to S355, 0.9 for S420 and S460, 0 for a grade the chapter does not cover
float EN3_P18_7_1_1_h4(STLSRT StaalSoort);
// 7.1.1(5), (6): nominal wall thickness at least 2.5 and at most 25 mm
float EN3_P18_7_1_1_h5_Bep_tmin();
float EN3_P18_7_1_1_h6_Bep_tmax();
// 7.1.2(2): the highest cross-section class of the members (class 2)
DRSN_KLASSE EN3_P18_7_1_2_h2_Bep_MaxDrsnKlasse();
// 7.1.2(3): the smallest angle between a brace and the chord, 30 degrees
float EN3_P18_7_1_2_h3_Bep_MinHoek();
// 7.1.2(5): the smallest gap, t1 + t2
float EN3_P18_7_1_2_h5_Bep_MinGap(float t1, float t2);
// 7.1.2(6): the overlap in %: at least 25, at most 80 with the hidden seam welded (60 without)
float EN3_P18_7_1_2_h6_Bep_MinOvlPerc();
float EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(bool bVerborgenNaadGelast);
// 7.1.2: where overlapping braces differ in thickness or grade, the member with the lowest t f_y overlaps the
// other: TRUE when the overlapping brace i has t_i f_yi <= t_j f_yj of the overlapped brace j; FALSE for values
// that are not positive and finite. The article is 7.1.2 in either case.
void EN3_P18_7_1_2_h7_VoldoetOverlapping(float ti, float fyi, float tj, float fyj, int32_t* bOverlappingOk,
                                         STL_LIT_ART* iArt);
// Table 7.2: k_p of CHS chords (n_p > 0 compression) and k_g of K and N joints with gap or overlap
float EN3_P18_7_4_2_Tabel_7_2_kp(float np);
float EN3_P18_7_4_2_Tabel_7_2_kg(float fGamma, float gap, float t0);
// Table 7.2 chord face failure: T and Y joints; X joints
void EN3_P18_7_4_2_Tabel_7_2_TY_ChordFaceFailure(float t0, float sinThetai, float fy0, float GammaM5, float gamma,
                                                 float beta, float kp, float* Niud, JXQ_BEZWIJKCRITERIUM* Kriterium,
                                                 STL_LIT_FRM* Formule);
void EN3_P18_7_4_2_Tabel_7_2_X_ChordFaceFailure(float t0, float sinThetai, float fy0, float GammaM5, float beta,
                                                float kp, float* Niud, JXQ_BEZWIJKCRITERIUM* Kriterium,
                                                STL_LIT_FRM* Formule);
// Table 7.10: k_n of SHS chords (never below 1e-6); Tables 7.11, 7.12: k_n of RHS chords
float EN3_P18_7_5_2_1_Tabel_7_10_kn(float fN, float fBeta);
float EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn(float fN, float fBeta);
// Table 7.13 (and 7.11, 7.12): effective width b_eff, punching width b_e,p, both never above b_i
void EN3_P18_7_5_2_1_h4_Tabel_7_13_beff(float t0, float b0, float fy0, float ti, float bi, float fyi, float* b_eff);
float EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff(float b0, float t0, float fy0, float bi, float ti, float fyi);
float EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_bep(float b0, float t0, float bi);
// Table 7.12: shear area of the chord A_v = (2 h_0 + alpha b_0) t_0; alpha (0 for CHS braces)
float EN3_P18_7_5_2_1_Tabel_7_12_Bep_Av(float h0, float b0, float t0, float alpha);
float EN3_P18_7_5_2_1_Tabel_7_12_en_7_21_Bep_alpha(int16_t ePrfType, float t0, float g);
// Table 7.21: shear area of an I or H chord; effective width b_w of the web
float EN3_P18_7_5_2_1_Tabel_7_21_Bep_Av(float A0, float b0, float tw0, float tf0, float r0, float alpha);
float EN3_P18_7_6_Tabel_7_21_Bep_bw(float tf0, float r0, float hi, float ti, float sinThetai);
// Tables 7.10 and 7.21: the resistance of the overlapped brace j from that of the overlapping brace i,
// N_j,Rd = N_i,Rd (A_i f_yi) / (A_j f_yj)
float EN3_P18_7_5_2_1_Tabel_7_10_BenuttGrd(float Njud, float Aj, float fyjd, float Ai, float fyid);
float EN3_P18_7_6_Tabel_7_21_BenuttGrd(float Njud, float Aj, float fyjd, float Ai, float fyid);
// Table 7.10: K and N gap joints, chord face failure; brace failure of overlap joints (lambda_ov in %)
void EN3_P18_7_5_2_1_Tabel_7_10_KNgap_ChordFaceFailure(float b0, float t0, float b1, float b2, float sinThetai,
                                                       float fy0, float GammaM5, float gamma, float kn,
                                                       bool bIsRondeBuis, float* Niud, JXQ_BEZWIJKCRITERIUM* Kriterium,
                                                       STL_LIT_FRM* Formule);
void EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_25_50(float hi, float ti, float beff, float beov, float LambdaOv,
                                                         float fyi, float GammaM5, bool bIsRondeBuis, float* Niud,
                                                         JXQ_BEZWIJKCRITERIUM* Kriterium, STL_LIT_FRM* Formule);
void EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_50_80(float hi, float ti, float beff, float beov, float fyi,
                                                         float GammaM5, bool bIsRondeBuis, float* Niud,
                                                         JXQ_BEZWIJKCRITERIUM* Kriterium, STL_LIT_FRM* Formule);
void EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_80_100(float hi, float bi, float ti, float beov, float fyi,
                                                          float GammaM5, bool bIsRondeBuis, float* Niud,
                                                          JXQ_BEZWIJKCRITERIUM* Kriterium, STL_LIT_FRM* Formule);
// Table 7.12: K and N gap joints of RHS: chord face failure, its KT form of Table 7.15 (sums of the widths
// and heights of the three braces), brace failure and punching shear (1e15 where it need not be checked,
// beta > 1 - 1/gamma)
void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure(float b0, float t0, float h1, float h2, float b1, float b2,
                                                       float sinThetai, float fy0, float GammaM5, float gamma, float kn,
                                                       bool bIsRondeBuis, float* Niud, JXQ_BEZWIJKCRITERIUM* Kriterium,
                                                       STL_LIT_FRM* Formule);
void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure_via_Tabel_7_15(float b0, float t0, float Bsom, float Hsom,
                                                                      float sintheta, float fy0, float GammaM5,
                                                                      float gamma, float kn, float* Niud,
                                                                      JXQ_BEZWIJKCRITERIUM* Kriterium,
                                                                      STL_LIT_FRM* Formule);
void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_BraceFailure(float hi, float bi, float ti, float beff, float fyi, float GammaM5,
                                                   bool bIsRondeBuis, float* Niud, JXQ_BEZWIJKCRITERIUM* Kriterium,
                                                   STL_LIT_FRM* Formule);
void EN3_P18_7_5_2_1_Tabel_7_12_PunchingShear(float t0, float fy0, float GammaM5, float sinThetai, float hi, float bi,
                                              float bep, float beta, float gamma, float* Niud,
                                              JXQ_BEZWIJKCRITERIUM* Kriterium, STL_LIT_FRM* Formule);
