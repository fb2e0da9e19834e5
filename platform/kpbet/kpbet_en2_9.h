// EN 1992-1-1 section 9 (detailing of members and particular rules): beams (9.2), solid slabs (9.3), flat
// slabs (9.4), columns (9.5), walls (9.6), bored piles (9.8.5) and the largest bar spacing, with the Dutch
// annex and the recommended values.
#pragma once

namespace kpbet {
// Detailing errors of the minimum dimensions.
enum Doorsnede_Detaillering : int { DETAIL_OK = 0, DETAIL_BREEDTE = 1, DETAIL_HOOGTE = 2 };
// Kinds of member of section 9.
enum EN2_TYPE : int { EN2_BALK = 0, EN2_PLAAT = 1, EN2_KOLOM = 2, EN2_WAND = 3 };
// Direction along a beam: towards its start (0) or its end (1).
enum POS_TYPE : int { POS_TERUG = 0, POS_VOORUIT = 1 };
}  // namespace kpbet

// Beams: smallest width 100 mm, 125 mm for aggregate above 31.5 mm (Dutch annex 9.2.1); detailError 1
// when b is smaller. hmin 0 (no height limit).
void EN2_P11_NA_9_2_1_h1(double b, int dubbel_wap, double D, double* hmin, double* bmin, int* detailError);
// A_s,max = 0.04 A_c, 0.08 A_c at laps   9.2.1.1(3)
void EN2_P11_NA_9_2_1_1_h3(double Ac, double* Asmax_normaal, double* Asmax_overlap);
// Dutch annex 9.2.1.1(5): 6 (recommended: no value, 0)
double EN2_P11_NA_9_2_1_1_h5();
// beta_1 = 0.15 of 9.2.1.2(1)
double EN2_P11_NA_9_2_1_2_h1();
// Curtailment 9.2.1.3: the bar end at `positie` moved by a_l (a_l = z (cot theta - cot alpha)/2, z = 0.9 d;
// d when theta is not given) towards the start (richting 0) or the end (1), held inside the span (veldoffset
// + half the support width .. veldoffset + veldlengte - half the support width; an end 0 is not known).
// Returns 1, 0 for bad input.
int EN2_P11_9_2_1_3(int type_konstruktiedeel, double h, double c_trek, double breedte_oplegging, int richting,
                    double positie, double veldoffset, double veldlengte, double alfa_bgl, double theta,
                    double* nieuwe_positie, int IsToevInklemming);
// rho_w = A_sw / (s b_w sin alpha)   (9.4) and back
double EN2_P11_9_2_2_h5_frm_9_4(double Asw, double s, double bw, double alpha_grad);
double EN2_P11_9_2_2_h5_frm_9_4_reverse(double rho_wmin, double s, double bw, double alpha_grad);
// rho_w,min = 0.08 sqrt(f_ck) / f_yk   (9.5N)
double EN2_P11_NA_9_2_2_h5_frm_9_5N(double fck, double fyk);
// s_l,max = 0.75 d (1 + cot alpha)   (9.6N); the Dutch annex at most 300 mm
double EN2_P11_NA_9_2_2_h6(double d, int bDwarskrachtwapeningVereist, double alpha_grad);
// s_b,max = 0.6 d (1 + cot alpha)   (9.7N)
double EN2_P11_NA_9_2_2_h7(double d, double alpha_grad);
// s_t,max of the legs of the shear reinforcement   9.2.2(8)
double EN2_P11_NA_9_2_2_h8(double d, double VEd, double VRd_max);
// Smallest stirrup diameter [mm]
double EN2_P11_NA_9_2_2_h9();
// Dutch annex 9.3.1.1(5) and (6): 5 (recommended 0)
double EN2_P11_NA_9_3_1_1_h5();
double EN2_P11_NA_9_3_1_1_h6();
// Slabs near concentrated loads: largest spacing min(2 h, 250 mm)   9.3.1.1(3)
double EN2_P11_9_3_1_1_h3(double h);
double EN2_P11_NA_9_3_1_1_h3(double h);
// Whether 9.2.1.1(1) applies to a slab edge (Dutch annex: not with partial restraint)   9.3.1.2(3)
void EN2_P11_NA_9_3_1_2_h3(int toev_inklemming, int* bVanToepassing);
// Slabs with shear reinforcement at least 200 mm thick   9.3.2(1); detailing error 2 when thinner
void EN2_P11_9_3_2_h1(bool IsDwarsrachtWapeningAanwezig, double h, double* hmin, int* errorDetaillering);
// Largest transverse spacing of shear reinforcement in slabs 1.5 d   9.3.2(5)
double EN2_P11_9_3_2_h5(double d);
// Flat slabs: smallest thickness 80 mm, 100 mm for aggregate above 31.5 mm (Dutch annex); error 2 when thinner
void EN2_P11_NA_9_4_h1(double h, double D, double* hmin, int* detailError);
// Punching reinforcement: tangential spacing 1.5 d inside the basic control perimeter, 2 d outside   9.4.3(1)
double EN2_P11_9_4_3_St_Max(double positie, double r_cont_u1, double d);
// radial spacing 0.75 d   9.4.3(1)
double EN2_P11_9_4_3_Sr_Max(double d);
// distance k d of the outer perimeter of reinforcement   9.4.3(4)
double EN2_P11_9_4_3_Afstand_kd(double k, double d);
// A_sw,min = 0.08 sqrt(f_ck)/f_yk s_r s_t / (1.5 sin alpha + cos alpha)   (9.11)
double EN2_P11_9_4_3_Asw_min(double fck, double fyk, double s_r, double s_t, double alpha);
// Columns: largest ratio of the section's sides 4   9.5.1
double EN2_P11_9_5_1_h1();
// Dutch annex 9.5.1: 200 (recommended 1)
double EN2_P11_NA_9_5_1_h2();
// phi_min = 8 mm   9.5.2(1)
double EN2_P11_NA_9_5_2_h1();
// A_s,min = max(0.10 N_Ed / f_yd, 0.002 A_c)   (9.12N); f_yd 0: the second term
double EN2_P11_NA_9_5_2_h2(double Nsd, double fyd, double Ac);
// A_s,max = 0.04 A_c, 0.08 A_c at laps   9.5.2(3)
void EN2_P11_NA_9_5_2_h3(double Ac, double* Asmax_normaal, double* Asmax_overlap);
// Least number of bars in a circular column 4   9.5.2(4)
int EN2_P11_9_5_2_h4();
// Transverse reinforcement diameter max(6 mm, phi_max / 4); 5 mm for welded mesh   9.5.3(1)
double EN2_P11_9_5_3_h2(double MaxHoofdDiameter, int WapeningsNet);
// s_cl,tmax = min(20 phi_min, smallest column side, 400 mm)   9.5.3(3)
double EN2_P11_NA_9_5_3_h3(double MinHoofdDiameter, double KleinsteKolomAfmeting, int VoorspanWapening);
// Bars in a compression zone within 150 mm of a restrained bar   9.5.3(6); 9999 without compression zone
double EN2_P11_9_5_3_h6(bool bDrukzone);
// Walls: length at least 4 times the thickness   9.6.1
double EN2_P11_9_6_1_h1();
// Dutch annex 9.6.1: (2d) 120, (2f) 2.5 times the aggregate size, (3) 5; recommended: 1, 0, 0
double EN2_P11_NA_9_6_1_h2d();
double EN2_P11_NA_9_6_1_h2f(double korrelafmeting);
double EN2_P11_NA_9_6_1_h3();
// A_s,vmin = 0.002 A_c (Dutch annex: none)   9.6.2(1)
void EN2_P11_NA_9_6_2_h1_Note1(double Ac, double* Asmin);
// A_s,vmax = 0.04 A_c, 0.08 A_c at laps   9.6.2(1)
void EN2_P11_NA_9_6_2_h1_Note2(double Ac, double* Asmax_normaal, double* Asmax_overlap);
// Vertical bars of walls: spacing min(3 h, 400 mm)   9.6.2(3)
double EN2_P11_9_6_2_h3(double h);
// Horizontal bars of walls: A_s,hmin = max(0.25 A_s,v, 0.001 A_c) (Dutch annex: none)   9.6.3(1)
void EN2_P11_NA_9_6_3_h2(double Ac, double As_v, double* Asmin);
// Bored piles, Table 9.6N: least area, least bar diameter (Dutch annex 12 mm, 16 mm recommended) and least
// number of bars (clear distance 200 mm along the circumference, at least 6; Dutch annex 4)   9.8.5(3)
void EN2_P11_9_8_5_h3(double PaalDiameter, double Ac, double StaafDiameter, double* As_bpmin,
                      double* min_stf_diameter, int* min_aantal);
// An unreinforced bored pile is allowed when chosen and only compression acts   9.8.5(4)
int EN2_P11_9_8_5_h4(int eKeuzeBoorPaalOngewapendToestaan, int eIsAlleenDrukAanwezig);
// Largest bar spacing of section 9 for a kind of member (kpbet::EN2_TYPE): beams 0.75 h at most 300 mm,
// slabs min(2 h, 250), columns (9.5.3(3)), walls min(3 h, 400); 400 for other kinds
double EN2_P11_9_Max_hoh(int type_konstruktiedeel, double b, double h, double MinHoofdDiameter, int VoorspanWapening);
// Minimum dimensions of an element (0 beam, 1 slab, 2 column, 3 wall, 4 slab beam): beams and slab beams the
// width of 9.2.1, slabs the thickness of 9.4; returns 1, 0 for bad input.
int EN2_P11_NA_9_Minimale_Afmetingen(double h, double b, double l, int elementtype, int dubbel_wapeningsnet,
                                     double D, double* hmin, double* bmin, int* detailError);

// Bored piles for the callers (EN 1992-1-1 9.8.5 with EN 1536 7.1.5). Forces N (compression negative), Nmm.
// EN 1536 7.1.5: the same rule as 9.8.5(4)
int EN1536_7_1_5(int eKeuzeBoorPaalOngewapendToestaan, int eIsAlleenDrukAanwezig);
// An unreinforced pile is allowed when chosen and the pile carries compression only: a compressive force, no
// moment and no reinforcement needed for strength (A_ben 0). Returns 1 (JA) or 0.
int KPBET_IsOngewapendToegestaanBijBoorpaal(double diameter, double Nxd, double Myd, const double* A_ben, int keuze);
// The minimum reinforcement of 9.8.5(3) for a pile of a diameter (A_c its circle area)
void KPBET_BepaalMinimaleWapeningBoorpaal(double diameter, double staafDiameter, double* Amin, double* minDiameter,
                                          int* minAantal);
// As above, or nothing (toepassen 0, all values 0) when the pile may stay unreinforced
void KPBET_BepaalMinimaleWapeningBoorpaalOfOngewapend(double diameter, double Nxd, double Myd, double staafDiameter,
                                                      const double* A_ben, int keuze, int* toepassen, double* Amin,
                                                      double* minDiameter, int* minAantal);
// Least length of the head reinforcement of a pile [m]
double KPBET_BepaalMinimaleLengteKopWapeningBoorpaal();
