// EN 1992-1-1 10.9 (precast elements: the Dutch annex's joints transmitting compression, 10.9.4.3, and the
// thickness of precast walls, 10.9.8) and section 11 (lightweight aggregate concrete).
#pragma once

// Dutch annex 10.9.8(3): 150 mm
double EN2_P11_NA_10_9_8_h3();
// Dutch annex 10.9.8(4): a precast wall at least 100 mm thick; the value is left alone for other walls
void EN2_P11_NA_10_9_8_h4(int isPrefabWand, double* minimaleWandDiktePrefab);
// Dutch annex 10.9.4.3(8): joint thickness of a joint type 0..4 (50 mm for types 0 to 3, 20 mm for type 4;
// rebuilt from the reference values); 0 for an unknown type
double EN2_P11_NA_NL_10_9_4_3_h8_voegdikte(int eTypeVoeg, double v0);
// k1 of a kind of joint 0..3 (0.9, 0.7, 0.3, 0.7; rebuilt from the reference values), the user's value for
// kind 4, 0 for unknown kinds
double EN2_P11_NA_NL_10_9_4_3_h8_k1(int eSoortVoeg, double k1_user);
// f_md = 0.6 f_ck,cube of the joint mortar
double EN2_P11_NA_NL_10_9_4_3_h8_f_md(double f_ck_cube);
// k5 = 0.5
double EN2_P11_NA_NL_10_9_4_3_h8_k5();
// k3 = min(1, k5 f_md / f_cd)
double EN2_P11_NA_NL_10_9_4_3_h8_k3(double k5, double f_md, double f_cd);
// k4 = min(b, x_u) / v
double EN2_P11_NA_NL_10_9_4_3_h8_k4(double b, double v, double xu);
// f_vd = k1 k2 f_cd
double EN2_P11_NA_NL_10_9_4_3_h8_f_vd(double k1, double k2, double f_cd);

// alpha_lcc = alpha_lct = 0.85   11.3.5; returns 1
int NA2_P11_11_3_5(double* alpha_lcc, double* alpha_lct);
// k1 = 0.15 of (11.6.2)
double NA2_P11_11_6_1_h1_k1();
// C_lRd,c = 0.15 / gamma_c   11.6.1(1)
double NA2_P11_11_6_1_h1_ClRd_c(double gamma_c);
// v_l,min = 0.028 k^(3/2) f_lck^(1/2)   (11.6.2)
double NA2_P11_11_6_1_h1_vmin(double flck, double k);
// nu_1 = 0.5 eta_1 (1 - f_lck/250), eta_1 taken 1   (11.6.6N)
double NA2_P11_11_6_2_h1_frm_11_6_6N(double flck);
// k2 = 0.08 of (11.6.47)
double NA2_P11_11_6_4_1_h1_k2();
// E_lcm = E_cm eta_E, eta_E = (rho/2200)^2   11.3.1(2); the kind of lightweight concrete is not used
double EN2_P11_11_3_1_Elcm(double flck, double rho, int type_light_weight);
// f_lctm = f_ctm eta_1, eta_1 = 0.40 + 0.60 rho/2200   (11.1); f_lctk,0.05 = 0.7 f_lctm, f_lctk,0.95 = 1.3 f_lctm
double EN2_P11_11_3_1_flctm(double flck, double rho, int type_light_weight);
double EN2_P11_11_3_1_flctk05(double flck, double rho, int type_light_weight);
double EN2_P11_11_3_1_flctk95(double flck, double rho, int type_light_weight);
