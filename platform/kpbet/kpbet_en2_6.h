// EN 1992-1-1 section 6 (ultimate limit states): bending stress limit, shear (6.2), torsion (6.3),
// partially loaded areas (6.7) and fatigue (6.8), with the national-annex values. Punching: kpbet_en2_6_4.h.
#pragma once

namespace kpbet {
// Interface of 6.2.5(2).
enum EN2_aansluitvlak_beton : int {
  AANSLUIT_ZEER_GLAD = 11, AANSLUIT_GLAD = 12, AANSLUIT_RUW = 13, AANSLUIT_VERTAND = 14
};
}  // namespace kpbet

double EN2_P11_6_1_h2_Max_Spanning();
void EN2_P11_6_2(double Vd, double bw, double d, double* tau);
void EN2_P11_6_2_b(double tau, double bw, double d, double* Vd);
// Strut angle [rad] at which the strut of (6.9) just carries v_Ed = V_Ed/(b_w d): v_Ed = 0.45 nu1 f_cd sin 2 theta
// (z = 0.9 d, alpha_cw = 1), clamped to 21.8..45 degrees; -1 when v_Ed exceeds the capacity at 45 degrees.
double EN2_P11_6_2_2_theta(double vEd, double fck);
double NA2_P11_6_2_2_h1_frm_6_3N_vmin(double fck, double k);
double NA2_P11_6_2_2_h1_CRd_c(double gamma_c);
double EN2_P11_6_2_2_h1_k(double d);
double NA2_P11_6_2_2_h1_k1();
double EN2_P11_6_2_2_h1_rho_l(double Asl, double bw, double d, int isBrandBerekening, double fsdfi, double fyk);
double EN2_P11_6_2_2_h1_sigma_cp(double Ac, double NEd, double fck, double gamma_c);
double EN2_P11_NA_6_2_3_sigma_cp(double NEd, double Ac);
double EN2_P11_6_2_Bep_tau_s(double tau_d);
double EN2_P11_NA_6_2_3_frm_6_13_VRd_s(double Asw, double s, double z, double fywd, double theta_grad,
                                        double alpha_grad);
double EN2_P11_NA_6_2_3_frm_6_14_FRd_max(double alpha_cw, double bw, double z, double nu1, double fcd,
                                          double theta_grad, double alpha_grad);
double EN2_P11_NA_6_2_3_frm_6_15_Asw_max(double alpha_cw, double nu1, double fcd, double alpha_grad, double bw,
                                          double s, double fywd);
double EN2_P11_6_2_2_h1_frm_6_2_a(double CRd_c, double eta1, double k, double rho1, double fck, double k1,
                                  double Sigma_cp, double bw, double d);
double EN2_P11_6_2_2_h1_frm_6_2_b(double vmin, double k1, double Sigma_cp, double bw, double d);
double EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(double Npw, double Sigma_cp, double fcd);
int EN2_P11_6_2_5_Bepaal_c_en_mu(int aansluitvlak, double* c, double* mu);
// nu_1 = 0.6 (1 - f_ck/250)   (6.6N)
double NA2_P11_6_4_3_frm_6_6N(double fck);

// Members with vertical shear reinforcement, 6.2.3(3) and (4): the strut angle held within 1 <= cot theta <= 2.5
// (6.7N), V_Rd,s = A_sw/s z f_ywd cot theta (6.8), V_Rd,max = alpha_cw b_w z nu_1 f_cd / (cot theta + tan theta)
// (6.9) with alpha_cw of (6.11) and nu_1 of (6.6N) (the Dutch annex takes the recommended values; (6.10) for
// stirrups stressed below 80 % of f_yk is not used), the largest effective A_sw f_ywd of (6.12). Units N, mm.
struct KpbetDwk623 {
  double cotTheta = 0;     // the strut angle used
  double VRd_s = 0, VRd_max = 0;
  double nu1 = 0, alpha_cw = 0;
  double Asw_fywd_max = 0; // (6.12): A_sw,max f_ywd / (b_w s) <= 0.5 alpha_cw nu_1 f_cd, per mm2 of b_w s
};
// Returns 1, or 0 (record cleared) for input that is not positive (b_w, z, f_cd, f_ck) or not finite.
int EN2_P11_NA_6_2_3_h4(double bw, double z, double fck, double fcd, double Asw_s, double fywd, double cotTheta,
                        double sigma_cp, KpbetDwk623* uit);

// The inputs of the interface shear of 6.2.5 for a section: the kind of interface (kpbet::EN2_aansluitvlak_beton)
// with its c and mu of 6.2.5(2), nu of (6.6N) for the interface (6.25), the normal stress sigma_n across the
// interface (compression positive, taken < 0.6 f_cd by 6.2.5(1)), beta of (6.24) and the interface width b_i.
// The Dutch annex keeps the recommended c, mu and nu; a value not given there is the recommended one.
struct KpbetAansluitvlakData {
  int soort = 0;
  double c = 0, mu = 0, nu = 0, sigma_n = 0, beta = 1.0, bi = 0;
};
// Returns 1, or 0 (record with the kind only) for an unknown kind or f_ck not positive.
int EN2_P11_NA_NL_6_1_h10_data(int soort, double fck, double fcd, double sigma_n, double beta, double bi,
                               KpbetAansluitvlakData* uit);
void EN2_P11_6_3_2_h1_u(double bw, double h, double* u);
void EN2_P11_6_7_h2_b2d2(double b1, double d1, double ar, double br, double h, double* b2, double* d2);
double EN2_P11_6_7_h2_kb(double a, double b, double ar, double br, double h);
double EN2_P11_6_8_2_h2(double dStreng, double Ap);
double EN2_P11_6_8_2_t6_2(int staaftype, int isNagerekt, double fck);
