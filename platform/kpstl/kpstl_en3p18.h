// EN 1993-1-8 (design of joints) with the Dutch annex and the recommended values: partial factors
// (Table 2.1), bolts (chapter 3), welds (chapter 4), joint modelling and classification (chapter 5).
// Units N, mm, N/mm2, Nmm.
#pragma once

#include <cstdint>

#include "kpprf.h"  // NEE_JA, GEWALST_OF_GELAST
#include "kpstl_codes.h"

// ---- Chapter 2 and the annex ----------------------------------------------------------------
// gamma_M2 .. gamma_M7 of Table 2.1; bArt391Of392: the check is one of slip resistance (3.9.1 / 3.9.2)
void NA3_P18_2_2_h2_Tabel_2_1_Gamma_M(bool bArt391Of392, float* Gamma_M2, float* Gamma_M3, float* Gamma_M3ser,
                                      float* Gamma_M4, float* Gamma_M5, float* Gamma_M6ser, float* Gamma_M7);
// f_yb and f_ub of a bolt class (Table 3.1); TRUE when the annex in force allows the class   3.1.1(3)
bool NA3_P18_3_1_1_h3(float SterkteKlasse, float* f_y_b_rep, float* f_u_b_rep);

// ---- Chapter 3: bolts -------------------------------------------------------------------------
bool EN3_P18_3_1_1_h3(float BoutSterkteKlasse, float* f_y_b_rep, float* f_t_b_rep);
// end and edge distances and spacings of Table 3.3 with the local-buckling limits of the plate   3.5(1)
void EN3_P18_3_5_h1_Tabel_3_3(float d_g_nom, float t, NEE_JA MilieuCorrosief, JXQ_BELSIT_DRUK_OF_TREK DrukTrek,
                              NEE_JA BuitensteBoutrij, float e1plooi, float e2plooi, float s1plooi, float s2plooi,
                              float* e1min, float* e1max, float* e2min, float* e2max, float* s1min, float* s1max,
                              float* s2min, float* s2max);
// alpha_v of Table 3.4 (shear plane through the shank or through the thread)
float EN3_P18_3_6_1_h1_Tabel_3_4_alpha_v(float BoutSterkteKlasse, bool bIsSteeldoorsnede);
float EN3_P18_3_6_1_h1_Tabel_3_4_FvRd(float fub, float Gamma_M2, float A, float alpha_v, float alpha_v_red_2,
                                      float alpha_v_red_3, float beta_p);
float EN3_P18_3_6_1_h1_Tabel_3_4_FtRd(float fub, float Gamma_M2, float As, float k2, float alpha_v_red_2);
float EN3_P18_3_6_1_h1_Tabel_3_4_BpRd(float dm, float tp, float fu, float Gamma_M2, float alpha_v_red_2);
float EN3_P18_3_6_1_h1_Tabel_3_4_k2();
float EN3_P18_3_6_1_h1_Tabel_3_4_FbRd(float fu, float Gamma_M2, float d, float t, float k1, float alpha_b);
// unity check of combined shear and tension, 999 without capacities
float EN3_P18_3_6_1_h1_Tabel_3_4_InteractieToets(float Ftsd, float Ftud, float Fvsd, float Fvud);
// the largest shear force that may act with the tension Ftsd
float EN3_P18_3_6_1_h1_Tabel_3_4_MaxDwarskracht(float Ftsd, float Ftud, float Fvud);
// reduction of F_v,Rd and F_t,Rd for cut threads   3.6.1(3)
float EN3_P18_3_6_1_h3_alpha_v_red_2(JXQ_BOUTDRAAD GeroldGesneden);
// reduction of F_v,Rd of M12 and M14 in holes of 2 mm clearance or more   3.6.1(5)
float EN3_P18_3_6_1_h5_alpha_v_red_3(float BoutSterkteKlasse, float d, float d0);
// bearing resistance of M12 and M14 (any clearance) limited to the shear resistance   3.6.1(5)
float EN3_P18_3_6_1_h5_gatspeling(float d, float d0, float FvRd_b, float FvRd_bs, float FbRd_ongered);
// bearing of a single-bolt lap joint   3.6.1(10)
void EN3_P18_3_6_1_h10_FcudEenBout(float t, float d, float fu, float GammaM2, float* fFcudEenBout,
                                   STL_LIT_FRM* iFrmEenBout);
// beta_p of packing plates   3.6.1(12)
float EN3_P18_3_6_1_h12_beta_p(float d, float tp);
// beta_Lf of long joints   3.8
float EN3_P18_3_8(float d, float Lj);
// block tearing   3.10.2(2) concentric, 3.10.2(3) eccentric
void EN3_P18_3_10_2_h2(float fu, float GammaM2, float Ant, float fy, float GammaM0, float Anv, float Vsd,
                       float* Veff_1_Rd, float* uc, STL_LIT_ART* art, STL_LIT_FRM* frm);
void EN3_P18_3_10_2_h3(float fu, float GammaM2, float Ant, float fy, float GammaM0, float Anv, float Vsd,
                       float* Veff_2_Rd, float* uc, STL_LIT_ART* art, STL_LIT_FRM* frm);
// angles connected by one leg   3.10.3 (3.11) one bolt, (3.12) two bolts, (3.13) three or more
void EN3_P18_3_10_3_h2_frm_3_11(float e2, float d0, float t, float fu, float GammaM2, float* Ntud,
                                JXQ_BEZWIJKCRITERIUM* Ntud_Kriterium, STL_LIT_FRM* Formule);
void EN3_P18_3_10_3_h2_frm_3_12(float beta2, float Anet, float fu, float GammaM2, float* Ntud,
                                JXQ_BEZWIJKCRITERIUM* Ntud_Kriterium, STL_LIT_FRM* Formule);
void EN3_P18_3_10_3_h2_frm_3_13(float beta3, float Anet, float fu, float GammaM2, float* Ntud,
                                JXQ_BEZWIJKCRITERIUM* Ntud_Kriterium, STL_LIT_FRM* Formule);

// ---- Chapter 4: welds -------------------------------------------------------------------------
// beta_w of Table 4.1 by steel grade (the product standard is not used); 1 for an unknown grade
float EN3_P18_4_5_3_2_h6_Tabel_4_1(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort);
// throat of a full-strength fillet weld on a plate t of grade StaalSoort to the weakest connected material
float EN3_P18_4_5_3_MinLasDikte_BuisVerb(STLSRT StaalSoort, float t, STLSRT staalsoortZwakstAansluitendMateriaal);
// smallest effective length of a fillet weld [mm]   4.5.1(2)
float EN3_P18_4_3_2_1_h1();
// smallest effective length for a throat a: max(30, 6 a)   4.5.1(2)
float EN3_P18_4_5_1_h2(float a);
// smallest throat [mm]   4.5.2(2)
float EN3_P18_4_5_2_h2();
// resistance of a double fillet weld on a web loaded across the weld with the longitudinal shear VEd   (4.1)
double EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(double a_w, double b_eff, double VEd_b_eff, double f_u,
                                                      double beta_w, double gamma_M2, double alpha);
// comparison stress of (4.1) against f_u / (beta_w gamma_M2)
void EN3_P18_4_5_3_2_h6_frm_4_1_a(float fu, float Gamma_M2, float beta_w, float sigma_ldr, float tau_ldr,
                                  float tau_evw, float* sigma_vgl, float* las_eis_1, float* las_uc_1);
// sigma_perp against 0.9 f_u / gamma_M2   (4.1)
void EN3_P18_4_5_3_2_h6_frm_4_1_b(float fu, float Gamma_M2, float sigma_ldr, float* las_eis_2, float* las_uc_2);
// k = (t_f / t_p)(f_y,f / f_y,p) <= 1   (4.6b)
float EN3_P18_4_10_h2_frm_4_6b_factor_k(float tf, float fyf, float tp, float fyp);
// b_eff = t_w + 2 s + 7 k t_f of an unstiffened I or H flange   4.10(2)
void EN3_P18_4_10_h2_beff_IofH(GEWALST_OF_GELAST KeuzeGewalstOfGelast, float tw, float tf, float r, float a,
                               float fyf, float tp, float fyp, float* s, float* k, float* b_eff);
// unity check of b_eff >= (f_y,p / f_u,p) b_p   (4.7); 999 when it cannot be formed
float EN3_P18_4_10_h3_frm_4_7_Toets_beff(float b_eff, float fyp, float fup, float bp);
// b_eff = 2 t_w + 5 t_f, at most 2 t_w + 5 k t_f, of other sections   4.10(4)
void EN3_P18_4_10_h4_beff_Overig(float tw, float tf, float fyf, float tp, float fyp, float* k, float* b_eff);
// b_eff of a plate on a box section: 10 / (b0 / t0) (fy0 t0) / (fyi ti) bi <= bi   Table 7.13
void EN3_P18_4_10_h4_beff_Koker(float t0, float b0, float fy0, float ti, float bi, float fyi, float* b_eff);

// ---- Chapter 5: modelling and classification ---------------------------------------------------
// the limits of the eccentricity of a lattice joint: -0.55 d0 <= e <= 0.25 d0   (5.1a), (5.1b)
void EN3_P18_5_1_5_frm_5_1a(float d0, float* fExcMin, float* fExcMax);
void EN3_P18_5_1_5_frm_5_1b(float h0, float* fExcMin, float* fExcMax);
// stiffness class of a beam-to-column joint or a column base   5.2.2
JXQ_STIJFHEIDSKLASSIFIKATIE EN3_P18_5_2_2(KNIKCLASSIFICATIE RaamwerkClassificatie, float C_vd, float E_d, float I_bm,
                                          float l_b, float k_b, float k_cln, NEE_JA isVoetplaat, float lambda_rel_0);
// strength class from the joint moment and the plastic moments of the connected members   5.2.3
JXQ_MOMENTKLASSIFIKATIE EN3_P18_5_2_3(VBT_VERBTYPE eVerbType, float Mvud_verb, float Mvud_kolom, float Mvud_ligger);

// ---- Chapter 6: joint components of H and I sections --------------------------------------------
// M_bp,Rd = 0.25 sum l_eff t_bp^2 f_y,bp / gamma_M0 of a backing plate   Table 6.2
float EN3_P18_6_2_4_3_Tabel_6_2_MbpRd(float som_l_eff, float tbp, float fybp_reken, float Gamma_M0);
// T-stub mode 1 (n at most 1.25 m; tbp 0: no backing plate)   Table 6.2
float EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_1(float Mpl1Rd, float tbp, float fybp_reken, float Gamma_M0, float m,
                                                 float n, float l_eff_1);
float EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2(float Mpl1Rd, float tbp, float fybp_reken, float Gamma_M0, float m,
                                                 float n, float dw, float l_eff_1);
float EN3_P18_6_2_4_3_Tabel_6_2_Mode_2(float Mpl2Rd, float Som_BtRd, float m, float n);
float EN3_P18_6_2_4_3_Tabel_6_2_Mode_3(float Som_BtRd);
// modes 1 and 2 together when no prying forces develop: F_T,1-2,Rd = 2 M_pl,1,Rd / m   Table 6.2
float EN3_P18_6_2_4_3_Tabel_6_2_Geen_wrikkrachten(float Mpl1Rd, float m);
// additional bearing width c = t sqrt(f_y / (3 f_jd gamma_M0))   6.2.5(4)
float EN3_P18_6_2_5_h4(float fyd, float fjud, float t);
// f_jd = beta_j k_j f_cd with beta_j = 2/3 and k_j at most 3; 0 for a factor that is not positive   6.2.5(7)
float EN3_P18_6_2_5_h7(float kb, float fb_d);
// the factor of F_t,Rd that the annex sets in 6.2.7.2(9); return 1, or 0 with 9999 for another norm
int16_t NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd(float* factor);
// F_c,wc,Rd without k_wc and rho: omega b_eff t_wc f_y,wc / gamma_M0   (6.9)
float EN3_P18_6_2_6_3_h1_frm_6_15(float omega, float bef, float tw, float fyd_reken_kol, float Gamma_M0);
// F_t,wb,Rd = b_eff,t,wb t_wb f_y,wb / gamma_M0   (6.22)
float EN3_P18_6_2_6_8_h1_frm_6_22(float beff_t_wb, float twb, float fy_wb, float Gamma_M0);
// alpha of a frame by its classification: 1.4 braced, 1.7 unbraced; 0 for another code
float EN3_P18_6_2_3_h5_alpha(KNIKCLASSIFICATIE Classificatie);
// F_v,Rd = F_f,Rd + n F_vb,Rd of a base plate   6.2.2(8)
float EN3_P18_6_2_2_h8(float F_f_Rd, float n, float F_vb_Rd);
// F_vb,Rd of an anchor bolt: the smaller of the bearing F_1 and F_2 = alpha_b f_ub A_s / gamma_M2   6.2.2(7)
float EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd(float F_b_Rd, float f_yb, float Gamma_M2,
                                                                            float f_ub,
                                                                            VRM_BEVESTIGINGSMETHODE eVerbMethode,
                                                                            float A_b_s_red, float* F_1_vb_Rd,
                                                                            float* F_2_vb_Rd);
// the largest width of a supplementary web plate: 40 epsilon t (epsilon of fire design 0.85 sqrt(235 / f_y))   6.2.6.1(9)
double EN3_P18_6_2_6_1_h13_eis(double opd_fyd, double opd_t, bool bIsBrandBerekening);
// F_f,Rd = C_f,d N_c,Ed with C_f,d = 0.20   6.2.2(6)
float EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd(float N_vrb);
// V_wp,Rd = 0.9 f_y,wc A_vc / (sqrt 3 gamma_M0)   (6.7)
float EN3_P18_6_2_6_1_frm_6_7(float fyd, float A, float Gamma_M0);
// k_wc = 1 for sigma_com,Ed <= 0.7 f_y,wc, else 1.7 - sigma_com,Ed / f_y,wc   6.2.6.2(2)
float EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(float sigmacomEd, float fywc);
// psi of Table 6.8: 2.7 welded, bolted end plate, bolted flange cleats; 3.1 base plate; 0 another method
float EN3_P18_6_3_1_h6_Tabel_6_8(VRM_BEVESTIGINGSMETHODE eMethode);
// stiffness ratio mu: 1 up to 2/3 M_j,Rd, (1.5 M_j,Ed / M_j,Rd)^psi up to M_j,Rd, 0 above   6.3.1(6)
float EN3_P18_6_3_1_h6(VRM_BEVESTIGINGSMETHODE eMethode, float M_j_Ed, float M_j_Rd);
