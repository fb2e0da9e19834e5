// Slim-floor beams (a rolled or welded section on a wide bottom plate that carries the floor slabs): the
// checks of the bottom plate at normal temperature (ECCS publication 83) and in fire (TNO report 2002 CVB
// R06136), and the web temperatures of Sigmabeam sections in fire. Loads in N/mm, stresses in N/mm2,
// lengths in mm.
#pragma once

#include <cstdint>

// comparison stress of a plate (5.15): sqrt(sx^2 + sy^2 - sx sy + 3 t^2)
float ECCS_83_Art_5_3_3_Frm_5_15(float sigmaxd, float sigmayd, float tauxyd);
// out-of-balance factor of the slab loads on both sides, (qmax - qmin) / q with q = qmax + qmin; 0 without load
float ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance(float qmax, float qmin, float q);
// Bottom-plate check (4.1): the larger slab load q (1 + ksi) / 2 bears on the plate outstand; shear
// subuc1 = (V / V_pl)^2 with V_pl = t f_y / (sqrt 3 gamma_M), bending subuc2 = V (e1 - e2) / 2 / (t^2 / 4 f_y /
// gamma_M) (e1 the outstand of the plate, e2 the distance of the load to its edge), total = subuc1 + subuc2.
// All three 0 for bad input.
void ECCS_83_4_1_1_Frm_4_1(float GammaM, float q, float ksi, float fy_reken, float t_unten, float e1, float e2,
                           float* subuc1, float* subuc2, float* uctot);
// The same check in fire with the yield strength at the plate temperature (7.2): from the total load and the
// out-of-balance factor, or from the larger slab load q_max (gamma_M,fi = 1).
void KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2_ksi_variant(float GammaM, float q, float ksi, float fy_Theta,
                                                         float t_unten, float e1, float e2, float* subuc1,
                                                         float* subuc2, float* uctot);
void KPSTL_Brand_TNO_2002_CVB_R06136_Frm_7_2(float q_max, float fy_Theta, float t_unten, float e1, float e2,
                                             float* subuc1, float* subuc2, float* uctot);

// Web temperature of a Sigmabeam section in fire (degrees) at the height h above the underside (mm) for a web
// thickness t (mm) and a fire resistance class of 30, 60, 90 or 120 minutes: the producer's tables of 18
// heights (0 to 650) by 6 thicknesses (10 to 40), interpolated linearly in both. 0 (no value) for a height
// or thickness outside the tables, another class, or NaN.
float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis30(float h, float t);
float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis60(float h, float t);
float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis90(float h, float t);
float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis120(float h, float t);
float KPSTL_JM_Sigmabeam_GetTemperatuurLijf_Eis(float h, float t, float klasse);
// Whether the layered fire tables cover a Sigmabeam section (mm; the floor height is the web height plus the
// top plate): floor height at least 200, web at least 12 thick, top plate at least 300 by 20, bottom plate at
// most 500 wide and at least 10 thick. 1 (yes) or 0 (no, also for a value that is not a number).
int32_t KPSTL_Brand_Gelaagd_VoldoetSigmabeamAfmetingAanTabel(double hvloer, double tw, double bo, double to, double bu,
                                                             double tu);

// ---- integrated floor beams: bearing of the floor slabs ---------------------------------------------------------
// The default bearing width of hollow-core slabs on an integrated beam: 60 mm.
float KPSTL_IntLig_DefaultOplegBreedte();
// Whether plane eVlakBrand of the plane model of an integrated beam takes part in its fire check when the fire
// acts from eBovOnd (0 both sides, 1 the top, 2 the underside): the bottom-plate planes 0 and 1 from below, the
// top plane 9 from above, the planes 6 and 10 never; the other planes (2 to 5, 7, 8), whose fire exposure is
// given nowhere, and a side other than 0, 1 or 2 give 0. 1 (yes) or 0 (no).
int32_t KPSTL_IntLig_IsVlakBrandActief(int32_t eVlakBrand, int32_t eBovOnd);
// The distance from the line of the support reaction to the edge of the bearing: 2/3 of the bearing width (the
// centroid of a triangular bearing pressure).
float KPSTL_IntLig_BepaalAfstandOplegDwarskrachtTotRand(float oplegBreedte);
// The bearing length of a hollow-core slab floor on the bottom plate: the outstand of the plate beyond the upper
// part, (b_onder - b_boven) / 2, less the gap between slab and beam. 0 when nothing bears.
float KPSTL_IntLig_BepalingOpleglengteKanaalPlaatVloer(float b_boven, float b_onder, float speling);
// The design bearing width: for a Sigmabeam (profile type 50) the bearing length on its bottom plate with the
// default gap, for the other integrated beams the default bearing width.
float KPSTL_IntLig_BepaalRekenOplegBreedte(int32_t ePrfType, float b_boven, float b_onder);
// The stress at the underside of a bottom plate or flange under the slab load q at its arm (elastic bending of
// the outstand per unit length, -6 q arm / t^2; negative: the underside).
float KPSTL_IntLig_BepaalSigmaInOnderflens_overig(float q_max, float arm_basis, float t_unten);
// The bottom flange of a slim-floor beam of a rolled section (SFB) under the slab reactions Fd (N/mm, downwards
// negative) at their arms on the left and the right: each side's flange force is its own reaction plus the
// difference of the two moments Fd arm over the flange width bf (to the other side with the opposite sign);
// it acts at the outstand beyond the root fillet, (bf - tw) / 2 - r, and bends the flange: sigma_y = -6 |F| arm
// / tf^2 at its underside (the top takes the same value positive). eZijde 0 the left side, 1 the right; all
// three 0 for another side or bad input.
void KPSTL_IntLig_BepaalSigmaInOnderflens_SFB(float Fd_links, float arm_links, float Fd_rechts, float arm_rechts,
                                              float bf, float tf, float tw, float r, int32_t eZijde, float* Fd_flens,
                                              float* arm_F_flens, float* sigma_y);
// Sigmabeam constants: the angle of the sheet-pile web (degrees), the distance by which a bulkhead is set back,
// the default bearing width and the default gap between hollow-core slab and beam (mm).
float KPSTL_JM_SigmaBeam_GetHoekDamwandLijf();
float KPSTL_JM_SigmaBeam_GetTerugIngelastSchot();
float KPSTL_JM_SigmaBeam_GetDefaultOplegBreedte();
float KPSTL_JM_SigmaBeam_GetSpelingKanaalplaatLiggerDefault();
// The shear stress in the plates of a Sigmabeam from the warping of its open section under a load on the
// sheet-pile web: the torque F_v,Ed x arm carried as a couple of plate forces over the distance between the
// plate centres (h_tot - t_top / 2 - t_bottom / 2), each spread over its plate (the top plate less its
// opening). Points 0 and 1 lie in the top plate, 6 and 7 in the bottom plate, 2 to 5 in the web (0); a
// bulkhead in the section takes the torque (0). 0 for bad input.
float KPSTL_JM_Sigmabeam_BepTauVerhWelving(int32_t eIsSchotAanwezigInDrsn, int32_t ePunt, float FvEd, float ArmDamwand,
                                           float h_tot, float t_oben, float b_oben, float b_gat_oben, float t_unten,
                                           float b_unten);

// ---- Sigmabeam detail checks --------------------------------------------------------------------------------
struct KpstlDetailPunt;
struct KpstlDetailLas;
struct KpstlUc;
struct KpstlUcDetail;
// Elastic check of detail point `punt` (0 to 7): the equivalent stress of the three normal and two shear
// stresses, sqrt(sx^2 + sy^2 + sz^2 - sx sy - sy sz - sz sx + 3 (txz^2 + txy^2)), against k fy / gamma_M with
// k = ky,theta in fire (brand non-zero), else 1. `reserve`, `waarde` and `reserve2` are carried into the record
// as they are. Bad numbers or a limit of 0 give the unity check 999.
void KPSTL_Toets_JM_Sigmabeam_Punt(int32_t punt, float fy, float kyTheta, int32_t brand, float gammaM, float reserve,
                                   float waarde, float sigmaX, float sigmaY, float sigmaZ, float tauXZ, float tauXY,
                                   int32_t reserve2, KpstlDetailPunt* r);
// Check of weld `las` (0 to 3) by EN 1993-1-8 4.5.3.2(6): the equivalent stress (4.1a) against fu / (beta_w
// gamma_M2) and sigma_perpendicular (4.1b) against 0.9 fu / gamma_M2; in fire (brand non-zero) both limits
// times kw,theta gamma_M,fi, as the report's legend gives them. Bad numbers give the unity checks 999.
void KPSTL_Toets_JM_Sigmabeam_Las(float fu, float gammaM2, float betaW, int32_t las, float kwTheta, float gammaMfi,
                                  int32_t brand, float sigmaLoodrecht, float tauLoodrecht, float tauEvenwijdig,
                                  KpstlDetailLas* r);
// Add n point (weld) records to the detail of a check, each in the place of its point (weld) number; the
// detail is made when the check has none. 1 when all were placed, 0 when a number lies outside 0-7 (0-3)
// or nothing was given.
int32_t KPSTL_Next_Toetsing_Detail_Punt(int32_t n, KpstlUc* uc, const KpstlDetailPunt* punten);
int32_t KPSTL_Next_Toetsing_Detail_Las(int32_t n, KpstlUc* uc, const KpstlDetailLas* lassen);
// The governing detail point (largest unity check) and the governing weld (largest of its two unity checks)
// of a detail, -1 where none is used; the first of equal values governs.
void KPSTL_Toets_JM_Sigmabeam_BepMtgPuntEnLas(KpstlUcDetail* detail);
