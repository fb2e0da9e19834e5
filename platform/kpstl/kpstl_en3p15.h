// EN 1993-1-5 4.4 (effective widths of plates: k_sigma, plate slenderness, reduction factor rho) and
// the factor eta of 5.1(2).
#pragma once

#include "kpstl_codes.h"

float EN3_P15_4_4_h2_kSigma_Intern(float Psi);
float EN3_P15_4_4_h2_kSigma_Extern(SITPLT_KEUZE Situatie, float Psi);
float EN3_P15_4_4_h2_kSigma(SITPLT_KEUZE Situatie, float Psi1);
float EN3_P15_4_4_h2_RelLambda_p(float b_streep, float t, float eps, float kSigma);
float EN3_P15_4_4_h2_frm_4_2_Rho_Intern(float Lambda_p, float Psi);
float EN3_P15_4_4_h2_frm_4_3_Rho_Extern(float Lambda_p);
float NA3_P15_5_1_h2_eta(STLSRT StaalSoort);
