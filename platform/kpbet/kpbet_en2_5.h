// EN 1992-1-1 section 5 (structural analysis): imperfections, deep beams, redistribution, slenderness
// and second-order effects, prestress; with the values of the national annexes.
#pragma once

namespace kpbet {
// Shapes of 5.8.9(4): the section codes of the outline library (26: circle).
enum vr_vormtypes : int { VORM_RECHTHOEK = 0, VORM_ROND = 26 };
}  // namespace kpbet

int EN2_P11_5_3_1_h3_Is_Gedrongen(double h, double l);
void EN2_P11_5_10_3_h2(double Pmax, double Delta_P_i, double* Pm0);
void EN2_P11_5_10_3_h3(double Delta_P_el, double Delta_P_r, double Delta_P_mu, double Delta_P_sl, double* Delta_P_i);
void EN2_P11_5_10_6(double eps_cs, double Ep, double delta_sigma_pr, double Ecm, double phi_t_t0, double sigma_cQP,
                    double Ap, double Ac, double Ic, double z_cp, double* delta_sigma_csr);
double EN2_P11_NA_5_2_h5_theta_0();
void EN2_P11_NA_5_5_k5_k6(double* k5, double* k6);
double EN2_P11_NA_5_5_h4_herverdeling(int stl_soort_hfd);
int EN2_P11_5_8_2_h6(double NB, double NEd, double beta);
int EN2_P11_NA_5_8_6(double* gammacE);
double EN2_P11_5_8_8_2_frm_5_32_Meq(double M01, double M02);
double EN2_P11_5_8_8_2_h2(double e01, double e02);
double EN2_P11_NA_5_10_2_2_h5_k6();
void EN2_P11_5_10_2_1_frm5_41(double Ap, double sigma_p_max_toegepast, double* P_max);
int EN2_P11_NA_5_10_2_1_k(double* k1, double* k2, double* k3);
double EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(double fpk, double fp01k);
void EN2_P11_5_10_3_h2_Pm0_toegestaan(double fpk, double fp01k, double Ap, double* Pm0_toegestaan);
void EN2_P11_5_10_8_h3_Opm(int lineaireBerekeningMetNietGescheurdeDoorsnede, double* gamma_delta_P_inf,
                           double* gamma_delta_P_sup);
void EN2_P11_5_10_8_h2(double* delta_sigma_P_UGT);
void EN2_P11_NA_5_10_9_Opm(double* r_sup, double* r_inf);
void EN2_P11_5_10_8_h1(double gamma_P, double P_m_t, double* P_d_t);
void EN2_P11_5_10_8_h3(double delta_sigma_P, double gamma_delta_P, double* delta_sigma_Pd);
void EN2_P11_5_10_9_h1(double r_sup, double r_inf, double P_m_t, double* P_k_sup, double* P_k_inf);
double EN2_P11_5_8_9_h4_factor_a(int e2VormType, double NEd, double NRd);
void EN2_P11_5_8_8_2_h4_c(double* CxDefault, double* CxMin, double* CxMax);
// M_Ed = M_0Ed [1 + beta/(N_B/N_Ed - 1)]   (5.28); 9999 when N_Ed reaches N_B
double EN2_P11_5_8_7_3_frm_5_28(double M_0Ed, double beta, double N_B, double N_Ed);

// Result record of 5.10.2.2(5): maximum concrete stress at transfer.
struct KpbetResultaat_5_10_2_2 {
  double Myg = 0, Eb_t0 = 0, fbr_t0 = 0, sigma_onder = 0;
  double xpos = 0;        // position along the beam
  double sigma_boven = 0;
  double k6 = 0;          // factor when longitudinal cracks are avoided
  double fck_t0 = 0;
  double Sigma_max = 0;   // allowed concrete stress
  double reserve[4] = {0, 0, 0, 0};
};
// sigma_c <= 0.6 f_ck(t), or k6 f_ck(t) when longitudinal cracks are avoided   5.10.2.2(5)
int EN2_P11_5_10_2_2_h5(double fck_t0, int bLangsscheurenTredenNietOp, KpbetResultaat_5_10_2_2* res, int* eGoodBad);
