// EN 1992-1-1 section 8 (detailing of reinforcement and prestressing tendons): bar spacing (8.2), mandrel
// diameters (8.3), bond and anchorage (8.4), the anchorage of pre-tensioned tendons (8.10.2), and the
// anchorage length that the bar layout asks for. Bundles (8.9.1): kpbet_staven.h.
#pragma once

struct KpbetBeton;

namespace kpbet {
// Bond conditions of figure 8.2.
enum EN2_AANHECHTING : int { AANHECHTING_GOED = 0, AANHECHTING_SLECHT = 1 };
// Kinds of anchorage of figure 8.1.
enum EN2_TYPE_VERANKERING : int {
  VERANKERING_GEEN = 0, EN2_STRAIGHT_BAR = 1, EN2_BENT_OR_HOOKED_BAR = 2, EN2_LOOPED_BAR = 3,
  EN2_WELDED_TRANSVERSE_BAR = 4
};
}  // namespace kpbet

// Smallest clear distance between bars: max(k1 phi, d_g + k2, 20 mm), k1 = 1, k2 = 5 mm   8.2(2); 0 for bad input
void EN2_P11_NA_8_2_h2(double diam, double dg, double* min_tus);
// alpha_2 of (8.16): 0.25 circular (indented) wires, 0.19 strands of 3 and 7 wires; 0 other kinds
double EN2_P11_8_10_2_2_alpha2(int type_draad);
// eta_p1 of (8.15): 2.7 indented wires, 3.2 strands; 0 other kinds
double EN2_P11_8_10_2_2_eta_p1(int type_draad);
// eta_p2 of (8.20): 1.4 indented wires, 1.2 strands; 0 other kinds
double EN2_P11_8_10_2_3_eta_p2(int type_draad);
// Bond condition of figure 8.2 for a bar at wap_pos above the bottom of a member of height hoogte, cast at
// angle alpha [degrees]: good (0) or poor (1)
int EN2_P11_8_4_2_Fig8_2(double hoogte, double wap_pos, double alpha);
// Length along a bar of an anchorage of figure 8.1 (legs lb1 and lb2, bend radius r, welded bar th);
// bends do not count in compression; 0 for looped bars and unknown kinds
double EN2_P11_8_4_1_lb(int type_verankering, int trekbelasting, double lb1, double lb2, double r, double th);
// Table 8.1N: smallest mandrel diameter, 4 phi up to 16 mm, 7 phi above
float EN2_P11_8_3_table_8_1N(float diam);
// Figure 8.1 c): straight end after a hook, 5 phi
double EN2_P11_8_4_1_fig_8_1(double DbNom);
// f_bd = 2.25 eta1 eta2 f_ctd; eta1 1.0 good, 0.7 poor bond; eta2 (132 - phi)/100 above 32 mm   (8.2)
double EN2_P11_8_4_2_fbd(double fctd, int aanhechting, double diam);
// f_ctd of a concrete for bond: f_ctk,0.05 limited to the value of C60/75 (8.4.2(2)), alpha_ct / gamma_c of the
// concrete; 0 without a concrete. KPBET_bepaal_verankeringslengte takes its f_bd from this value.
double EN2_P11_8_4_2_fctd_aanhechting(const KpbetBeton* beton);
// l_b,rqd = (phi/4)(sigma_sd / f_bd)   (8.3)
double EN2_P11_8_4_3_lb_rqd(double diam, double sigma_sd, double fbd);
// l_b,min = max(0.3 l_b,rqd, 10 phi, 100 mm) in tension, max(0.6 l_b,rqd, 10 phi, 100 mm) in compression
// (8.6), (8.7)
double EN2_P11_8_4_4_lb_min(double lb_rqd, double diam, int trek);
// l_bd = alpha1 ... alpha5 l_b,rqd >= l_b,min; alpha2 alpha3 alpha5 not below 0.7   (8.4)
double EN2_P11_8_4_4_lbd(double alpha1, double alpha2, double alpha3, double alpha4, double alpha5, double lb_rqd,
                         double lb_min);

// Design anchorage length [mm] of a bar for the bar layout: steel strength f_yk, anchorage kind
// (kpbet::EN2_TYPE_VERANKERING, 0 taken as straight), concrete, element kind and side value (not used),
// plain bars, the factors alpha1 and alpha2 ... alpha5 combined, bond condition, bar diameter, bundled bars
// (the equivalent diameter of (8.14) of two bars), the provided and required share (sigma_sd = f_yd
// required/provided, at most f_yd) and two section values (not used). Returns 1, or 0 for bad input
// (length 0).
int KPBET_bepaal_verankeringslengte(double fyk, int verankering, const KpbetBeton* beton, int elementSoort,
                                    double zijdeWaarde, int glad, double alpha1, double alpha235, int aanhechting,
                                    double diam, int bundel, double aandeelAanwezig, double aandeelNodig,
                                    double waarde1, double waarde2, double* lbd);
// Bond condition for the callers: figure 8.2 for a member height and a bar height above its bottom.
// Returns 0 (good), 1 for bad input (poor bond then).
int KPBET_bepaal_aanhechting(double hoogte, double wap_pos, double alpha, int* aanhechting);
// Shift a_l of the moment line   9.2.1.3(2): a_l = z (cot theta - cot alpha)/2 with z = 0.9 d; for members
// without shear reinforcement a_l = d   9.2.1.3(2), 6.2.2(5). Returns the shift [mm], 0 for bad input.
double KPBET_bepaal_verschuiving_m_lijn(double d, double theta_grad, double alpha_grad, int metDwarskrachtWapening);
