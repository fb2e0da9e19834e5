// Slim-floor beams (a rolled or welded section on a wide bottom plate that carries the floor slabs): the
// checks of the bottom plate at normal temperature (ECCS publication 83) and in fire (TNO report 2002 CVB
// R06136), and the web temperatures of Sigmabeam sections in fire. Loads in N/mm, stresses in N/mm2,
// lengths in mm.
#pragma once

#include <cstdint>

// comparison stress of a plate (5.15): sqrt(sx^2 + sy^2 - sx sy + 3 t^2)
float ECCS_83_Art_5_3_3_Frm_5_15(float sigmaxd, float sigmayd, float tauxyd);
// out-of-balance factor of the slab loads on both sides, (qmax - qmin) / q with q = qmax + qmin; 0 without load
float ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance(float qmax, float qmin, float q);
// Bottom-plate check (4.1): the larger slab load q (1 + ksi) / 2 bears on the plate outstand; shear
// subuc1 = (V / V_pl)^2 with V_pl = t f_y / (sqrt 3 gamma_M), bending subuc2 = V (e1 - e2) / 2 / (t^2 / 4 f_y /
// gamma_M) (e1 the outstand of the plate, e2 the distance of the load to its edge), total = subuc1 + subuc2.
// All three 0 for bad input.
void ECCS_83_4_1_1_Frm_4_1(float GammaM, float q, float ksi, float fy_reken, float t_unten, float e1, float e2,
                           float* subuc1, float* subuc2, float* uctot);
// The same check in fire with the yield strength at the plate temperature (7.2): from the total load and the
// out-of-balance factor, or from the larger slab load q_max (gamma_M,fi = 1).
void KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant(float GammaM, float q, float ksi, float fy_Theta,
                                                         float t_unten, float e1, float e2, float* subuc1,
                                                         float* subuc2, float* uctot);
void KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(float q_max, float fy_Theta, float t_unten, float e1, float e2,
                                             float* subuc1, float* subuc2, float* uctot);

// Web temperature of a Sigmabeam section in fire (degrees) at the height h above the underside (mm) for a web
// thickness t (mm) and a fire resistance class of 30, 60, 90 or 120 minutes: the producer's tables of 18
// heights (0 to 650) by 6 thicknesses (10 to 40), interpolated linearly in both. 0 (no value) for a height
// or thickness outside the tables, another class, or NaN.
float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis30(float h, float t);
float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis60(float h, float t);
float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis90(float h, float t);
float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis120(float h, float t);
float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis(float h, float t, float klasse);
