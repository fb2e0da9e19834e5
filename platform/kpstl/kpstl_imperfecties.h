// Bow imperfections of a member for a second-order analysis.
#pragma once

#include <cstdint>

#include "kpstl_codes.h"

// The bow imperfection e0 of a member for a second-order analysis (EN 1993-1-1 5.3.2):
//   inputs: profile name (for messages only), profile type, rolled (1) or welded (2), direction (1 y, 2 z),
//   cross-section class, h, b, tw, tf, r [mm], A [mm2], W (plastic modulus for classes 1 and 2, else the
//   elastic one) [mm3], I [mm4] in the direction, steel grade, f_y [N/mm2], gamma_M1, E [N/mm2], buckling
//   length l_k [mm], member length L [mm], analysis model (1, 3 elastic; 2, 4 plastic);
//   outputs: alpha (Table 6.1 for the curve of Table 6.2), the relative slenderness
//   sqrt(A f_y / N_cr) with N_cr = pi^2 E I / l_k^2, and e0 [mm]: under the Dutch annex formula NB.20,
//   e0 = alpha (lambda - 0.2) W f_y / (A f_y) (1 - chi lambda^2 / gamma_M1) / (1 - chi lambda^2);
//   otherwise e0 = L e0/L of Table 5.1. Returns FALSE (outputs 0) for input it cannot use.
bool KPSTL_BepaalImperfectiesTweedeOrde(const char* profielnaam, int32_t ePrfType, int32_t gewalst, XYZ_as rich,
                                        DRSN_KLASSE ePrfKlasse, float h, float b, float tw, float tf, float r, float A,
                                        float W, float I, STLSRT StaalSoort, float fy, float Gamma_M1, float E,
                                        float lk, float lsys, REKENMODEL_STAAL eRekenModel, float* alpha,
                                        float* lambda_rel, float* e0);
