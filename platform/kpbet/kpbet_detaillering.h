// Detailing queries of the beam design and the concrete dialogs: clear spacing of bars (8.2), largest bar
// spacing and largest area (section 9), smallest dimensions, the largest spacings of shear reinforcement of
// beams (9.2.2) and slabs (9.3.2) and the mesh of deep beams (9.7). Each answers from the vector-proven
// clause functions of kpbet_en2_8.h and kpbet_en2_9.h under the current concrete norm.
//
// Member kinds (`type_konstruktiedeel`) are those of section 9 (kpbet::EN2_TYPE): 0 beam, 1 slab, 2 column,
// 3 wall. Lengths in mm, areas in mm2, forces in N, angles in degrees.
#pragma once

// Smallest clear distance between bars s_min = max(k1 phi, d_g + k2, 20 mm), k1 = 1, k2 = 5 mm   8.2(2)
// (phi the largest bar diameter or the equivalent diameter of a bundle, d_g the largest aggregate size).
// The answer is written into *s_min; returns 1, or 0 for bad input or a norm without Eurocode (then *s_min is
// left as the caller set it).
int KPBET_bepaal_min_tussenruimte(int type_konstruktiedeel, double diameter, double korrelafmeting, double* s_min);

// Largest centre spacing of the main bars of a member kind (EN2_P11_9_Max_hoh: beams 0.75 h at most 300 mm,
// slabs min(2 h, 250 mm) of 9.3.1.1(3), columns 9.5.3(3) with the smallest side min(b, h), walls min(3 h,
// 400 mm) of 9.6.2(3)). b the available width, h the section height, min_hoofd_diameter the smallest main
// bar (columns), voorspanning 1 for prestressed columns; gereserveerd is not used (callers pass 0).
// Returns 0 with the spacing in *s_max; 1 when no largest spacing can be given (unknown kind, bad input, no
// Eurocode norm): *s_max then keeps the caller's value and a spacing check passes.
int KPBET_max_hoh(int type_konstruktiedeel, double b, double h, double min_hoofd_diameter, int voorspanning,
                  int gereserveerd, double* s_max);

// Largest reinforcement area of a member: A_s,max = 0.04 A_c outside laps and 0.08 A_c at laps, for beams and
// slabs 9.2.1.1(3) (9.3.1.1(1)), columns 9.5.2(3) and walls 9.6.2(1). type as `KPBET_MaxWapPercentage`
// numbers it: 0 beam, 1 slab, 2 column, 3 wall, 4 pile (the column rule: 9.8.5 gives no maximum of its own),
// 5 wide-slab floor (the slab rule). A_c in mm2 gives mm2. Returns 1, or 0 (both outputs 0) for an unknown
// type, bad input or a norm without Eurocode.
int KPBET_MaxWapPercentage(int type, double Ac, double* As_max, double* As_max_overlap);

// Smallest dimensions of a member (EN2_P11_NA_9_Minimale_Afmetingen: the width of beams 9.2.1 with the Dutch
// annex, the thickness of slabs): h and b in mm, l the length (not used), type_konstruktiedeel, dubbel_net 1
// for a mesh on both faces, D the largest aggregate size. h_min and b_min the limits (0 where none applies);
// te_klein 1 when a dimension is below its limit, else 0; detail the detailing error (kpbet::
// Doorsnede_Detaillering: 1 width of a beam, 2 thickness of a slab, 0). Returns 1, 0 for bad input (outputs 0).
int KPBET_Minimale_Afmeting(double h, double b, double l, int type_konstruktiedeel, int dubbel_net, double D,
                            double* h_min, double* b_min, int* te_klein, int* detail);

// Slabs with shear reinforcement, 9.3.2(4) and (5): largest longitudinal spacing of the shear assemblies
// s_max = 0.75 d (1 + cot alpha), of bent-up bars d, and transverse 1.5 d. Returns 1, 0 for bad input (the
// outputs 0).
int EN2_P11_9_3_2_h4(double d, double alpha_grad, double* sl_max, double* sb_max, double* st_max);

// Beams, 9.2.2(6) to (8) with the annex of the norm. zone_code 1 where shear reinforcement is needed by
// calculation (V_Ed > V_Rd,c), 0 where only the minimum applies; alpha_bgl the angle of the stirrups,
// alpha_opb of the bent-up bars (0: none). Seven outputs in this order: s_l,max (9.6N) at the stirrup angle,
// s_l,max (9.6N) at the bent-up angle, s_b,max (9.7N) at the stirrup angle, the smallest stirrup diameter,
// and then the three governing spacings the report prints: S_l,max = s_l,max of the stirrups, S_b,max =
// s_b,max (9.7N) at the bent-up angle (at the stirrup angle when there are no bent-up bars) and S_t,max of
// 9.2.2(8) from V_Ed / V_Rd,max. Returns 1, 0 for bad input (all outputs 0).
int EN2_P11_NA_9_2_2(double d, int zone_code, double alpha_bgl, double alpha_opb, double VEd, double VRd_max,
                     double* sl_bgl, double* sl_opb, double* sb_bgl, double* phi_min, double* Sl_max,
                     double* Sb_max, double* St_max);

// Deep beams 9.7(1): the orthogonal mesh at each face and in each direction, A_s,dbmin = 0.1 % of A_c, at least
// 150 mm2/m (recommended value; the Dutch annex value was not available, so it is used under every Eurocode
// norm). Ac the concrete area [mm2] of a length lengte [mm] of the member (b [m] x 1e6 and 1000 for one metre);
// answer in mm2 per metre. 0 for bad input.
double EN2_P11_9_7_h1(double Ac, double lengte);
// Deep beams 9.7(2): largest spacing of the mesh bars min(2 b, 300 mm) (recommended value, see above).
double EN2_P11_9_7_h2(double b);

// ---- Minimum cover of a face   4.4.1 --------------------------------------------------------------------
// What the cover of one face depends on (filled by the caller from the section's cover input).
struct KpbetMinDekkingInvoer {
  int milieu[4] = {0, 0, 0, 0};   // exposure classes of the face (kpbet::MIL_milieuklassen 1000..1017, 0 unused)
  int ontwerpLevensduur = 50;     // design working life [years]
  double fck = 0.0;               // strength class of the concrete [N/mm2]
  int plaatGeometrie = 0;         // member with slab geometry (Table 4.3N)
  int kwaliteitsbeheersing = 0;   // special quality control of the concrete production (Table 4.3N, 4.4.1.3)
  double diameter = 0.0;          // bar diameter, the equivalent diameter of a bundle, or the tendon diameter
  double korrelafmeting = 0.0;    // largest aggregate size d_g
  int voorspanstaal = 0;          // pre-tensioned strand or plain wire: Table 4.5N and c_min,b = 1.5 phi
};
// The cover of the face and its parts.
struct KpbetMinDekkingUitvoer {
  int constructieklasse = 0;      // the structural class that governs c_min,dur (1..6)
  int milieu = 0;                 // the exposure class that governs
  double c_min_b = 0.0, c_min_dur = 0.0;
  double delta_c_dur_gamma = 0.0, delta_c_dur_st = 0.0, delta_c_dur_add = 0.0;
  double c_min = 0.0, delta_c_dev = 0.0, c_nom = 0.0;
};
// c_min = max(c_min,b; c_min,dur + Delta c_dur,gamma - Delta c_dur,st - Delta c_dur,add; 10 mm) (4.2) and
// c_nom = c_min + Delta c_dev (4.1). The structural class starts at S4 (50 years) and is raised by 2 for 100
// years, lowered by 1 for the strength class of Table 4.3N (X0 and XC1 from C30/37, XC2/XC3 C35/45, XC4, XD1,
// XD2/XS1 C40/50, XD3/XS2/XS3 C45/55; XF and XA as XC4, the column of the cover tables they share), by 1 for
// slab geometry and by 1 for special quality control, kept within S1..S6; Table 4.3N with these rules is used
// under the Dutch annex as well. c_min,dur from Table 4.4N (Table 4.5N for prestressing steel) of the norm,
// the largest over the exposure classes given; c_min,b = phi (+5 mm for d_g > 32 mm), 1.5 phi for prestressing
// steel (Table 4.2). Returns 1, or 0 (the output zeroed) for bad input, no known exposure class or a norm
// without Eurocode.
int KPBET_bepaal_min_dekking_str(const KpbetMinDekkingInvoer* invoer, KpbetMinDekkingUitvoer* uitvoer);
