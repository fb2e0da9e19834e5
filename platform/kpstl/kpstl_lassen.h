// Weld checks by the directional method of EN 1993-1-8 (4.1), the weld parameters by yield strength, the
// reduction of weld strength in fire (EN 1993-1-2 Table D.1), the product-standard strengths of EN 10025-2
// Table 7 and EN 10025-3 Table 5, and the thickness-dependent strengths of EN 1993-1-10 2.3.2(1).
#pragma once

#include "kpstl_codes.h"

// sigma_vgl = sqrt(sigma_perp^2 + 3 (tau_perp^2 + tau_par^2))   (4.1)
float KPSTL_Lasspanning_Formule_1(float sigma_ldr, float tau_ldr, float tau_evw);
// f_u / (beta_w gamma_M2); 0.0001 when it cannot be formed   (4.1)
float KPSTL_LasEis_Formule_1(float fu, float beta_w, float Gamma_M2);
// 0.9 f_u / gamma_M2; 0.0001 when it cannot be formed   (4.1)
float KPSTL_LasEis_Formule_2(float fu, float Gamma_M2);
// unity checks against the two requirements; 999 without a requirement
float KPSTL_LasToets_1(float sigma_vgl_las, float las_eis_1);
float KPSTL_LasToets_2(float sigma_ldr, float las_eis_2);
// reduction factor k_w,theta of the strength of fillet welds at steel temperature theta_a [deg C], at least 0.0001
// EN 1993-1-2 Table D.1
double KPSTL_Brand_Bep_RedFactor_fu(double theta_a);
// f_y and f_u by EN 10025-2 Table 7 / EN 10025-3 Table 5 (grades S235 .. S460 by code); FALSE with zeros for a
// grade or thickness that the table does not hold
bool EN10025_2_Tabel_7(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort, float t, float* fy, float* fu, STL_LIT_ART* art);
bool EN10025_3_Tabel_5(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort, float t, float* fy, float* fu, STL_LIT_ART* art);
// f_y(t) = f_y,nom - 0.25 t / t0 and f_u(t) = f_u,nom - 0.25 t / t0 (t0 = 1 mm)   EN 1993-1-10 2.3.2(1)
bool EN3_P110_2_3_2_h1(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort, float t, float* fy, float* fu, STL_LIT_ART* art);
