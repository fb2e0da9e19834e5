// EN 1992-1-1 section 7 (serviceability limit states): crack control (7.3) and deflection control (7.4),
// with the national-annex values.
#pragma once

namespace kpbet {
// Kinds of M-N-kappa diagram (load duration and loading history of the serviceability calculations).
enum MNK_diagrammen : int {
  MNK_GEEN = 0,              // no diagram
  MNK_KORT = 1,              // short-term loading
  MNK_LANG = 2,              // long-term (sustained or repeated) loading
  MNK_KORT_ONGESCHEURD = 3,  // short-term, uncracked
  MNK_LANG_ONGESCHEURD = 4,  // long-term, uncracked
  MNK_UGT = 5,               // ultimate limit state
  MNK_KORT_FREQUENT = 6,     // short-term, frequent combination
  MNK_KORT_KARAKTERISTIEK = 7,  // short-term, characteristic combination
};
}  // namespace kpbet

// xi_1 = sqrt(xi phi_s / phi_p); sqrt(xi) where only prestressing steel is present (phi_s 0)   (7.5)
double EN2_P11_7_3_2_ksi1(double ksi, double phi_s, double phi_p);
// alpha_e = E_s / E_cm   7.3.4(2)
double EN2_P11_7_3_4_alpha_e(double E_s, double E_cm);
// w_k = s_r,max (eps_sm - eps_cm)   (7.8)
double EN2_P11_7_3_4_h1(double s_rmax, double deltaEpsilon);
// k3 and k4 of (7.11)
double EN2_P11_7_3_4_k3();
double EN2_P11_7_3_4_k4();
// k_t of (7.9): 0.6 short-term, 0.4 long-term (the Dutch annex: 0.4 throughout)
double EN2_P11_7_3_4_kt(int mnk_type);
// alpha = zeta alpha_II + (1 - zeta) alpha_I   (7.18)
void EN2_P11_7_4_3_h3_formule_7_18(double zeta, double alpha_I, double alpha_II, double* alpha);
// beta of (7.19): 1.0 single short-term loading, 0.5 sustained or repeated loading; -9999 other kinds
double EN2_P11_7_4_3_h3_formule_7_19_beta(int type_mnk_diagram);
// zeta = 1 - beta (sigma_sr / sigma_s)^2   (7.19)
void EN2_P11_7_4_3_h3_formule_7_19(double beta, double sigma_s, double sigma_sr, double* zeta);
// h_c,ef   7.3.2(3), figure 7.1; bEN_DU selects the German annex ((h - x)/2); the last input selects a
// variant of another product and is ignored
double EN2_P11_7_3_2_h_cef(double h, double d, double x, int bEN_DU, int IsOVREK);
// k1 of (7.4): 1.5 for a compressive force (Nx < 0), 2 h*/(3 h) for a tensile force
double EN2_P11_7_3_2_Bepaal_k1(double Nx, double h, double h_asteric);
// k of 7.3.2(2): 1.0 up to 300 mm, 0.65 from 800 mm, linear between (flanges: the smaller of h and width)
double EN2_P11_7_3_2_Bepaal_k(double h, int flange, double b_flange);
// Table 7.2N: largest bar diameter for a steel stress and crack width (interpolated both ways);
// bBinnenTabel 0 and 0 outside the table, a compressive stress gives 0 inside the table
double EN2_P11_7_3_3_table_7_2_N(double sigma_staal, double wk, bool* bBinnenTabel);
// Table 7.2N read backwards: the steel stress at which a bar diameter is the largest allowed; 0 outside
double EN2_P11_7_3_3b_table_7_2_N(double diam, double wk);
// Table 7.3N: the largest bar spacing [mm] of stress row `rij` (0..5: 160, 200, 240, 280, 320, 360 N/mm2) at
// crack width wk (interpolated between the columns 0.2, 0.3 and 0.4 mm); 0 where the table has no value
double EN2_P11_7_3_3_table_7_3_N_rij(int rij, double wk);
// The steel stress of row `rij` of Table 7.3N [N/mm2]; 0 outside 0..5
double EN2_P11_7_3_3_table_7_3_N_spanning(int rij);
// Table 7.3N: the largest bar spacing for a steel stress (interpolated both ways; a stress up to 160 N/mm2
// takes the first row); bBinnenTabel false and 0 above 360 N/mm2, below w_k 0.2 mm or where a value is missing
double EN2_P11_7_3_3_table_7_3_N(double sigma_staal, double wk, bool* bBinnenTabel);
// eps_sm - eps_cm = max([sigma_s - k_t f_ct,eff/rho_p,eff (1 + alpha_e rho_p,eff)] / E_s, 0.6 sigma_s / E_s)  (7.9)
double EN2_P11_7_3_4_eps_sm_Min_eps_cm(double sigma_s, double k_t, double f_cteff, double rho_peff, double alpha_e,
                                       double E_s, double* d_eps_A, double* d_eps_B);
// s_r,max = k3 c + k1 k2 k4 phi / rho_p,eff   (7.11); 1.3 (h - x) when the spacing exceeds 5 (c + phi/2)   (7.14)
double EN2_P11_7_3_4_s_rmax(double c, double k1, double k2, double phi, double rho_peff, double hoh, double h,
                            double x);
// k2 = (eps1 + eps2) / (2 eps1)   (7.13): 0.5 bending, 1.0 pure tension
double EN2_P11_7_3_4_k2(double eps1, double eps2);
