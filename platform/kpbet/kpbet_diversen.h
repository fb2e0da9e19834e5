// Small services of the concrete library that the beam design, the column design and the dialogs ask:
// densities, alpha_cc/alpha_ct, punching-reinforcement queries, partial restraint, interpolation, the modulus,
// diagram kinds, minimum diameters, crack type and the conversions of layer numbers and member kinds.
#pragma once

// Density [kg/m3] of normal concrete: 2500 reinforced, 2400 plain (NEN: 2400)
double KPBET_Bepaal_SM_Beton(int soort, int eGewapend);
// Design shear stress limit: tau_d (NEN: tau_d - tau_1)
double KPBET_Bep_tau_s(double tau_d, double tau_1);
// Tangential spacing of punching reinforcement (9.4.3(1))
double KPBET_BepaalTangentieleAfstandPonswapening(double beugelpositie, double controleomtrekpositie,
                                                  double nuttigeHoogte);
// alpha_cc, alpha_ct: reinforced normal concrete 1.0 (3.1.6), plain 0.8 (12.3), lightweight 0.85 (11.3.5)
void KPBET_Bepaling_Alpha_cc_en_ct(int soort_toeslag, int eGewapendBeton, double* alpha_cc, double* alpha_ct);
// beta of figure 6.21N for a column position; returns 1, 0 for an unknown position (beta 0)
int KPBET_BepaalVerhoudingsgetalPonsOmtrek(int plaatskolom, double* beta);
// Outer perimeter of punching reinforcement: k d and its radius r_out - k d; 0 for bad input or norm 3
double KPBET_BepaalStraalUiterstePerimeterPonsWapening(double k, double d, double r_out, double* kd);
// Radial spacing 0.75 d; 9999 under the Belgian annex (not held) and for bad input
double KPBET_BepaalRadialeAfstandPonswapening(double nuttigeHoogte);
// A_sw,min of (9.11) and the bar diameter of that area (whole mm upwards); returns 1, or 0 with 999999 and 999
int KPBET_BepaalMinimumOppervlakPonsWapening(double fck, double fyk, double s_r, double s_t, double alpha,
                                             double* Aswmin, double* diam);
// Partial restraint factor of a norm code: NEN 1/3, Dutch annex and recommended 0.15 (9.2.1.2(1)), Belgian 0.25
double KPBET_FactorToevalligeInklemming(int e2NormType);
// E_cm of Table 3.1 for f_ck; returns 1, 0 for bad input
int KPBET_Bepaal_Elasticiteitsmodulus_Beton(double fck, double* Eb);
// Steel and concrete stress-strain diagram kinds of an M-N-kappa diagram kind; -1, -1 for unknown kinds
void KPBET_Bepaal_SE_diagrammen(int eType_MNK, int* eStaal, int* eBeton);
// Smallest bar diameter of a member kind (main bars or not, welded mesh, largest main diameter) into
// min_diam; returns 0 (good), or 1 for a member kind or norm it cannot serve (min_diam 0)
int KPBET_bepaal_min_diameter(int type_konstruktiedeel, int hoofdW, int wapnet, double maxHoofdDiameter,
                              double* min_diam);
// Whether the minimum crack reinforcement may be set by the user (Dutch annex)
int KPBET_MinimumWapeningScheurenInstelbaar();
// Smallest stirrup diameter: Dutch annex 5 mm, else 0
double KPBET_BepaalMinimumBeugelDiameter();
// Kind of crack pattern the crack-width calculation gives: 1 (fully developed). Returns 1.
int KPBET_Bepaal_Scheurtype(int* type);
// Member kind of section 9 (0 beam .. 3 wall) to the kind numbers 1..4 of the older code; -1 otherwise
int KPBET_convert_type_konstruktiedeel_vbc(int type);
// M-N-kappa kind of a load-combination type; -1 for unknown types
int KPBET_Get_MNK_Type_via_CombType(int eBCType);
// Layer numbers 0..3 (0, 1 first layers of bottom and top, 2, 3 second layers): position 1 outer or 0 inner
// (-1 unknown). Counter and face: kpbet_staven.h.
int KPBET_GetWapPosFromLaagNr(int laag);
// Whether the column design contains the joint calculation of the Dutch annex (10.9.4.3)
int KPBET_Kolwap_BevatNormVoegberekening(int e2NormType);
