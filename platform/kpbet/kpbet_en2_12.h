// EN 1992-1-1 section 12 (plain and lightly reinforced concrete) and the annex queries C.1 limits, the class of a
// strain and annex E.
#pragma once

namespace kpbet {
// Result of a slenderness check.
enum STAT_TRISTATE : int { STAT_NIET_VAN_TOEPASSING = -1, STAT_NIET_OK = 0, STAT_OK = 1 };
}  // namespace kpbet

// alpha_cc,pl = alpha_ct,pl = 0.8   12.3(1); 0 under the Belgian annex (values not held)
void EN2_P11_12_3_h1(double* alpha_cc_pl, double* alpha_ct_pl);
// f_ctd,pl = alpha_ct,pl f_ctk,0.05 / gamma_c   (12.1)
double EN2_P11_12_3_h2(double f_ctk_005, double gamma_c);
// N_Rd = eta f_cd,pl b h_w (1 - 2 e / h_w)   (12.10); 0 when e exceeds h_w / 2
double EN2_P11_12_6_1_h3(double eta_f_cd_pl, double b, double h_w, double e);
// beta of Table 12.1 for the supported sides (1 free edge: 2; 2 sides: 1; 3 sides: 1/(1 + (l_w/3b)^2);
// 4 sides: 1/(1 + (l_w/b)^2) for b >= l_w, b/(2 l_w) for b < l_w); 999 for other counts and b <= 0
double EN2_P11_12_6_5_1_h1_Table_12_1(int eZijdenGesteund, double b, double l_w);
// l_0 = beta l_w (supported sides -1: the user's factor)   (12.8); returns lambda = l_0 / i (0 for i 0)
double EN2_P11_12_6_5_h1(int eZijdenGesteund, double b, double l_w, double i, double kniklengtefactor, double* l_0);
// beta 0.85 for cast-in-place walls whose supports take the edge moments, else 1   12.6.5.1(4)
double EN2_P11_12_6_5_h4(int ePrefab, int bRandoplBuigvast);
// Slenderness limit 86 for cast-in-place concrete   12.6.5.2(1): 1 within, 0 beyond, -1 for precast
int EN2_P11_12_6_5_h5(int ePrefab, double lambda, double* lambda_max);
// Least thickness of cast-in-place walls 120 mm   12.9.1(1); precast 0
double EN2_P11_12_9_1_h1(int ePrefab);
// Limits of the reinforcing steel of annex C: f_yk 600 at most, 220 at least, 400 at least without a warning
void EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(double* fyk_max, double* fyk_min, double* fyk_min_toeg);
// Class of Table C.1 for eps_uk: 1 (A) below 5 %, 2 (B) below 7.5 %, 3 (C) from 7.5 %
int EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(double eps_uk_waarde);
// Annex E (indicative strength classes) applies: not under the Dutch annex
int EN2_P11_Bijlage_E_IsVanToepassing();
