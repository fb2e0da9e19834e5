// EN 1992-1-1 6.4 (punching) and the punching resistance of lightweight concrete of 11.6.4.1.
#pragma once

namespace kpbet {
// Position of the column in the slab.
enum PonsPlaatsKolom : int { PONS_PLAATS_MIDDEN = 0, PONS_PLAATS_RAND = 1, PONS_PLAATS_HOEK = 2 };
// Shape of a column, a column head or a control perimeter.
enum PonsKolomvormen : int { PONS_VORM_RECHTHOEK = 0, PONS_VORM_ROND = 1 };
// Column head kind: none, head of 6.4.2(8) (l_H < 2 h_H), head of 6.4.2(11) (l_H > 2 h_H).
enum UITV_KOLOMKOP : int { KOLOMKOP_GEEN = 0, KOLOMKOP_KORT = 1, KOLOMKOP_LANG = 2 };
// Slab or foundation: foundations use (6.50) with the distance a.
enum PonsPlaatsOnderOfOpVloer : int { PONS_FUNDERING = 3, PONS_VLOER = 4 };
// Axial force in the slab for k1 of (6.47).
enum EN2_LOAD : int { EN2_LOAD_TREK = 2, EN2_LOAD_DRUK = 3 };
}  // namespace kpbet

void EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(double CRd_c, double k, double rho_l, double fck, double eta1, double d,
                                            double a, double vmin, double* c1, double* c2, double* c);
void EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c(double CRd_c, double k, double rho_l, double fck, double eta1,
                                            double k2, double Sigma_cp, double vmin, double* c1, double* c2,
                                            double* c);
double EN2_P11_6_4_2_h1_eerste_u1(double d);
double EN2_P11_6_4_2_h1_eerste_u1_incl(double d, double c);
int NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(int plaatskolom, double* beta);
double EN2_P11_6_4_3_h4_u1ster(int KolomSoort, int eVormOmtrek, double c1, double c2, double d);
double EN2_P11_6_4_5_fywd_ef(double d, double fywd);
double EN2_P11_6_4_5_Asw_sr(double vRd_s, double d, double Sr, double fywd_ef, double u1, double dAlphaGrad);
double EN2_P11_6_4_4_h1_k(double d0);
double EN2_P11_6_4_5_v_Rd_s(double vRd_cs, double vRd_c);
double EN2_P11_6_4_5_u_out_ef(double beta, double VEd, double vRd_c, double d);
double EN2_P11_6_4_3_v_Ed(double beta, double VEd, double ui, double d);
double EN2_P11_6_4_3_h3_frm_6_42_beta(double e, double D, double d);
double EN2_P11_6_4_3_h3_frm_6_43_beta(double ey, double bz, double ez, double by);
double EN2_P11_6_4_3_h3_frm_6_44_beta(double u1, double u1ster, double k, double W1, double e_par);
double EN2_P11_6_4_3_h3_frm_6_46_beta(double u1, double u1ster);
double EN2_P11_6_4_3_h3_T_6_1(double c1c2);
double EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(double vRd_c, double d, double Sr, double Asw, double fywd_ef,
                                                     double u1, double dAlphaGrad);
double NA2_P11_6_4_5_h1_k_max();
double EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(double k_max, double vRd_c);
double EN2_P11_6_4_5_v_Rd_cs_frm_6_52(double vRd_c, double d, double Sr, double Asw, double fywd_ef, double u1,
                                      double dAlphaGrad, double k_max);
void EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(double vRd_c, double d, double Sr, double Asw, double fywd_ef, double u1,
                                       double dAlphaGrad, double* k_max, double* vRd_cs, double* vRd_cs_bovengrens,
                                       double* vRd_s);
double NA2_P11_6_4_5_h4_k();
void EN2_P11_6_4_2_BepRondeKolom_c1_c2(double D, double* c1, double* c2);
double EN2_P11_6_4_2_h8_frm_6_33(double l_H, double d, double c);
double EN2_P11_6_4_2_h8_frm_6_34(double d, double l1, double l2);
double EN2_P11_6_4_2_h8_frm_6_35(double d, double l1);
double EN2_P11_6_4_2_h11_frm_6_36(double l_H, double d, double c);
double EN2_P11_6_4_2_h11_frm_6_37(double h_H, double d, double c);
void EN2_P11_6_4_4_h1_frm_6_47_vRd_c(double CRd_c, double k, double rho_l, double fck, double k1, double Sigma_cp,
                                     double vmin, double* c1, double* c2, double* c);
void EN2_P11_6_4_4_h2_frm_6_50_vRd_c(double CRd_c, double k, double rho_l, double fck, double d, double a,
                                     double vmin, double* c1, double* c2, double* c);
double NA2_P11_6_4_4_h1_k1(int eTrekOfDruk);
double EN2_P11_6_4_2_h8_Bep_l1(double c1, double l_H1);
double EN2_P11_6_4_2_h8_Bep_l2(double c2, double l_H2);
int EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(double l_H, double h_H);
double NA2_P11_6_4_5_h3_vRd_max(double nu, double fcd);
double EN2_P11_6_4_5_h3_u0(int KolomSoort, int eVormKolom, double b_y, double b_z, double d);
double EN2_P11_6_4_2_VormRechthoek_Omtrek(double dAfm1, double dAfm2, int nKwadrantenRond,
                                          double dAfstandTotPeriferie, int nRandAfstandY, double dRandAfstandY,
                                          int nRandAfstandZ, double dRandAfstandZ);
double EN2_P11_6_4_2_VormRond_Omtrek(double dDiameter, int nKwadrantenRond, double dAfstandTotPeriferie,
                                     int nRandAfstandY, double dRandAfstandY, int nRandAfstandZ,
                                     double dRandAfstandZ);
double EN2_P11_6_4_3_h3_frm_6_39_beta(double k, double MEd, double VEd, double u1, double W1);
double EN2_P11_6_4_3_h3_frm_6_41_W1(double c1, double c2, double d);
double EN2_P11_6_4_3_h3_frm_6_45_W1(double c1, double c2, double d);
double EN2_P11_6_4_4_v_Rd_c(int lightweight, int OnderOpVloer, double CRd_c, double k, double rho_l, double fck,
                            double k1, double Sigma_cp, double vmin, double d, double aa, double eta1, double k2);
double EN2_P11_6_4_2_r_out(int Uitvoering, int KolomSoort, int eVormOmtrek, double c1, double c2, double d,
                           double RandAfstandy, double RandAfstandz, double u_out_ef);
void EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede(int Uitvoering, int KolomSoort, int eVormKolom,
                                                          int eVormKolomKop, int eVormOmtrek, double c1, double c2,
                                                          double RandAfstandy, double RandAfstandz,
                                                          double AfstandPeriferieTotMiddenKolom,
                                                          double AfstandPeriferieTotRand, double* ui, double* Ai);
double EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(int KolomSoort, double c1, double c2,
                                                                      double randafstand_y, double randafstand_z,
                                                                      double lengte_periferie);
double EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(int KolomSoort, double c1, double randafstand_y,
                                                               double randafstand_z, double lengte_periferie);
