// The member check of a concrete-filled tube (EN 1994-1-1 6.7.3, the simplified method), which the program
// installs as the steel library's check of profile types 40 and 41 (KPSTL_SetStaalBetonToets), so that the
// steel library needs no concrete code.
//
// What it checks, with the governing profile's composite data and the element's forces (N, mm; compression
// negative; w->kr.staalBeton[0] the permanent part N_G,Ed of the design axial force, 0 when not given):
//   6.7.3.2  N_pl,Rd = A_a f_yd + 1.0 A_c f_cd + A_s f_sd (6.30); a circular tube with lambda <= 0.5 and
//            e = M_Ed / N_Ed < d / 10 gets the confinement of 6.7.3.2(6) (6.33)
//   6.7.3.5  N_Ed / (chi N_pl,Rd) (6.44), chi of the curve of Table 6.5 (a for rho_s <= 3 %, b above) with
//            lambda = sqrt(N_pl,Rk / N_cr), N_cr = pi^2 (EI)eff / L^2 per axis
//   6.7.3.6  M_Ed / (mu_d M_pl,Rd) <= alpha_M (6.45) per axis: M_pl,Rd from the interaction polygon (points B
//            and C), mu_d on the polygon A-C-B (at most 1: the moment is not taken to rise with N_Ed), alpha_M
//            0.9 for S235 to S355 and 0.8 above; M_Ed the first-order moments with the second-order factor
//            k = beta / (1 - N_Ed / N_cr,eff) (6.43) and the member imperfection N_Ed e0 (L/300 curve a, L/200
//            curve b), (EI)eff,II = 0.9 (E_a I_a + E_s I_s + 0.5 E_c,eff I_c) (6.42)
//   6.7.3.7  M_y,Ed / (mu_dy M_pl,y,Rd) + M_z,Ed / (mu_dz M_pl,z,Rd) <= 1.0 (6.47) when both moments act, the
//            imperfection only in the plane of the larger utilisation
// A tube in tension gets the cross-section checks with N_pl,t = A_a f_yd + A_s f_sd and mu_d falling
// linearly to 0 at N_pl,t. Missing composite data or a section that cannot be computed gives message 127.
#pragma once

#include "kpstl_werkrecord.h"

void KPSTB_Toets_StaalBeton(KpstlWerkRecord* w);
// Installs the check in the steel library (the program's start-up does this).
void KPSTB_InstalleerStaalBetonToets();
