// Preparation of the lateral-torsional buckling check: the lateral-support texts of the two flanges, the
// parts between the supports, the part moments and loads, the equivalent loads of a moment line, the
// result-set switch and the critical moment M_cr.
//
// Lateral-support texts (one per flange; numbers with a decimal point or comma, in the unit of the length
// they are read against):
//   "" or "0"      fully supported: no lateral-torsional check for this flange
//   "n*a"          n distances a (n a whole number)
//   "a;b;c"        the distances, also mixed with "n*a" ("2*1.5;3")
//   "LST=a"        the largest unsupported length a, also "LST:a": the length is divided into the smallest
//                  whole number of equal parts not longer than a
// At most 50 distances. Error codes (KIPAFST_TXT_ERR): -2 more than 50, -6 the "L1=" form, -7 a count that
// is not whole, -8 "LST=" without a distance, -9 the LST form in a timber calculation, -10 LST on both
// flanges with different distances; a text that cannot be read otherwise gives the 0-based position of the
// first character that could not be read.
// Form codes of a text that was read: 0 the distances add up to the length, -3 they exceed it, -4 a list
// that falls short of it, -5 a regular spacing (LST) written out into its distances.
//
// Load height (aangrijpHoogte of the lateral-torsional set): a fraction of the section height from the
// underside, 0 bottom flange, 0.5 centroid, 1 top flange; -0.1 and 1.1 lie below and above the section.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "kpstl_codes.h"
#include "kpstl_werkrecord.h"

// Text kind of a lateral-support text that was read.
enum : int32_t { KIPTEKST_LIJST = 1, KIPTEKST_REGELMATIG = 2 };

// Reads a lateral-support text against the length L (text of the other flange for the LST check, L2 unused
// apart from being the same length, soort the material kind: 3 timber). Fills at most maxAantal distances
// into lijst and their count; k1 = the text kind, k2 = 1 for the LST form. Returns 1 with the form code in
// *code when the text was read (also for "0", count 0), 0 with the error code in *code when not.
int32_t KPSTL_GetKipSteunAfst(const char* tekst, const char* tekstAndereZijde, float L, float L2, int32_t reserve,
                              int32_t soort, float* lijst, int32_t maxAantal, int32_t* aantal, int32_t* k1,
                              int32_t* k2, int32_t* code);
// TRUE for the "LST=" and "LST:" forms.
bool KPSTL_IsLstNotatie(const char* szKipsteunen);
// TRUE for "" and "0": the flange is supported over its whole length.
bool KPSTL_IsVolledigKipGesteund(const char* szKipsteunen);
// -10 when both texts use the LST form with different distances, else 0.
KIPAFST_TXT_ERR KPSTL_CheckKipSteunAfst_Lst_BovOnd(const char* KipAfstanden, const char* KipAfstandenAndereZijde);

// Reads both texts of the element (lengths in m in the texts, mm in the set) into result set m of kr:
// the parts of each flange, the support kinds (KIPSTEUN_SOORT_*) and the fork length. ok[s] = 1 when the
// text of side s could be used; status = the error or form code of the first side that could not; code =
// the message for the element: 23 a text that cannot be read, 97 distances that exceed the length, 169 LST
// on both flanges with different distances, 0 when both texts were used.
void KPSTL_BepaalKipSteunAfst(KpstlKr* kr, const char* tekstBoven, const char* tekstOnder, float vorkLengte,
                              int32_t rapport, int32_t berekeningsType, int32_t m, int32_t* code, int32_t ok[2],
                              int32_t* status);
// The part lengths of the element as the texts give them when the set has none yet; every side that has
// parts keeps them. The supports of a flange count where that flange is the compression flange.
void KPSTL_Kip_BepalingEffectieveKipsteunen(KpstlIg* ig, const std::vector<KpstlPg>& pg, KpstlKr* kr, KpstlRes* res,
                                           int32_t reserve, int32_t m, const char* tekstBoven, const char* tekstOnder);
// The length of part j of side s of set m [mm]; 0 when there is no such part.
float KPSTL_Kip_Get_Longest(const KpstlKr& kr, int32_t zijde, int32_t deel, int32_t m);
// Distributed load and point load of every part of set m from its start, inside (mid-part) and end moments
// about axis as, and the largest moment and its position when it lies inside the part.
void KPSTL_Bep_Kip_q_en_P_voor_delen(const KpstlIg& ig, KpstlKr* kr, int32_t as, int32_t m);

// The equivalent loads of a moment line given at the start (ml), at a quarter (mlh), at the point x of
// the largest moment (mx), at three quarters (mrh) and at the end (mr) of a length l:
//  - the line less the straight line between the end moments is matched by a uniform load q (a parabola
//    whose extreme lies at x), a central point load F (x at mid-length), or, without end moments, both
//    together: q and F as found, eIs_q_eq = 0;
//  - any other line gives the uniform load that reproduces the moment at x: q = 2 (mx - M_lin(x)) /
//    (x (l - x)), F = 0, eIs_q_eq = 1 (when bEquivalent is nonzero; otherwise q = F = 0);
//  - a cantilever (OverstekBegin or OverstekEind) gives the load kind of Table NB.NB.1 in soortBelasting:
//    0 end moment, 1 distributed load, 2 point load at the free end, with its q or F; -1 for a span.
// Moments below MTestGrens count as 0; the fit allows MTestGrens or 0.5 % of the largest moment.
// ingesteldTypeRekenModel is accepted as the callers pass it: every model takes the same rule.
void KPSTL_Bep_Kip_Equiv_qlast(float ml, float mlh, float mx, float mrh, float mr, float x, float l,
                               NEE_JA_STL OverstekBegin, NEE_JA_STL OverstekEind, float MTestGrens, float FTestGrens,
                               int32_t ingesteldTypeRekenModel, int32_t bEquivalent, float* q, float* f,
                               NEE_JA_STL* eIs_q_eq, TABEL_NB_NB_1* soortBelasting);
// the point load at x that, with the uniform load q, explains the moment mx
float KPSTL_Bep_Kip_F(float ml, float mx, float mr, float x, float l, float q);
// the uniform load that, with the point load f at x, explains the moment mx
float KPSTL_Bep_Kip_q(float ml, float mx, float mr, float x, float l, float f);

// The current result set: -1 none, 0 lateral-torsional buckling, 1 with flexural buckling. Set returns
// the mode now in force (a value outside -1..1 changes nothing).
KIP_OF_KNIKKIP_INDEX KPSTL_SetKipKnikResMode(KIP_OF_KNIKKIP_INDEX eRes);
KIP_OF_KNIKKIP_INDEX KPSTL_GetKipKnikResMode();

// Raise the part moments of both sets by their additional moments (mExtra), and lower them again; the
// switch tells whether they are raised. A second raise (or lower) changes nothing.
void KPSTL_Verhoog_Msd_met_Mst(KpstlIg* ig, KpstlKr* kr, KpstlRes* res, KpstlWerkRecord* w);
void KPSTL_Verlaag_Msd_met_Mst(KpstlIg* ig, KpstlKr* kr, KpstlRes* res, KpstlWerkRecord* w);
NEE_JA_STL KPSTL_Is_Verhoging_Msd_met_Mst_Actief();

// C1 and C2 of a part (Dutch annex NB.NB grids and tables): end moments M_a (the larger in magnitude) and
// M_b with beta = M_b / M_a, and the span moments of a uniform load, M_q = q l^2 / 8, and of a central
// point load, M_F = F l / 4 (signs as the moments, hogging positive). Pure end moments: Table NB.NB.1 row 0;
// loads without end moments: the grids at B* = 0; end moments with loads: the grids at B* = M_a /
// (|M_a| + |M_q| + |M_F|) (negative when the end moment acts against the span moment), the two grids
// weighted by the shares of M_q and M_F. The formula code of the source goes into *tabel. End moments with a load
// are read between the grids' rows of B*, where C1 and the effect of the load height change far from linearly: the
// reading can lie far above the exact value (84 % for a part of an IPE 300), so the element check also forms the
// exact critical moment there (KPSTL_Kip_Mcr_Ritz) and takes the smaller; so too for a line of another shape, read
// as the table's shape of the same end and span moments (a point load off the middle: up to 65 % too high).
void KPSTL_Bep_C1_C2(float Ma, float Mb, float Mq, float MF, float* C1, float* C2, STL_LIT_FRM* tabel, float* Bster);
// M_cr of a doubly symmetric section between lateral supports with fork conditions, load height a
// (convention above):
//   M_cr = C1 pi^2 E I_z / L^2 [ sqrt( I_w / I_z + L^2 G I_t / (pi^2 E I_z) + (C2 z_g)^2 ) - C2 z_g ]
// with z_g = (a - 0.5) h, positive above the shear centre (a load on the top flange lowers M_cr). 0 when it
// cannot be formed.
double KPSTL_Bep_Mcr(double C1, double C2, double aangrijp, double h, double L, double E, double G, double Iz,
                     double It, double Iw);

// A member for the critical moment by the Ritz method (N, mm): a doubly symmetric section, its length, its
// supports and its moment line, made of a linear part between the end moments and the moments of its loads
// (hogging positive; downward loads sag a span and hog a cantilever).
struct KpstlKipLigger {
  double E = 0, G = 0, Iz = 0, It = 0, Iw = 0;  // N/mm2, mm4, mm6
  double L = 0;                                 // mm
  // false: fork supports at both ends (lateral displacement and twist held, free to rotate and to warp);
  // true: built in at x = 0 (lateral displacement and rotation, twist and warping held), free at x = L
  bool uitkraging = false;
  double Mbegin = 0, Meind = 0;  // end moments of the linear part [Nmm]
  double q = 0, zq = 0;          // uniform load, downward positive [N/mm], and the height of its point of
                                 // application above the shear centre [mm]
  double F = 0, xF = 0, zF = 0;  // point load, downward positive [N], at x_F [mm], and its height [mm]
  // Instead of the line above, a line given by its moments mLijn [Nmm] at sections xLijn [mm] (rising, the first at
  // 0 and the last at L), straight between them, as the forces of a member are known at its sections: its loads are
  // the changes of its slope at the sections (a distributed load lumped on them; on a cantilever also the shear at
  // its free end), all at height zLijn [mm].
  std::vector<double> xLijn, mLijn;
  double zLijn = 0;
};
// The elastic critical moment [Nmm]: the largest moment of the line at the critical load factor of all its
// moments and loads together, a load above the shear centre destabilising (an upward one below it). Energy of
// the buckled member by the Ritz method with sine series (kpstl_kip_mcr.cpp); 0 when it cannot be formed, 1e10
// when the line cannot buckle the member.
// Where only a value below `onder` matters (the element check takes the smaller of this and the table's M_cr), a
// critical moment that certainly lies above onder is not searched to the end: the answer is then a value above
// onder (onder (1 + 1e-6) or more); every answer below onder is the one without the bound, to the last bit.
double KPSTL_Kip_Mcr_Ritz(const KpstlKipLigger& b, double onder = HUGE_VAL);
