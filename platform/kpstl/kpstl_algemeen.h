// General functions of the steel library: capacities and strengths by plate thickness, partial factors,
// steel grades, limit values, class limits, the inner width of a box, the T-section of a castellated beam,
// comparison stresses and slenderness. Units N, mm, N/mm2, Nmm. Each function refuses input that has no
// meaning with its error answer (0, 999 for a unity check, 999999 for a slenderness, FALSE).
#pragma once

#include <cstdint>

#include "kpstl_codes.h"

using KEUZE_KOUD = int32_t;  // 0: the yield strength of the grade; other values are treated the same

// Compression capacity of a cross-section (formula code 44406): classes 1 to 3 A f_y / gamma_M0 (6.10);
// class 4 the smaller of A_eff f_y and A sigma_plooi, divided by gamma_M1 of class 4 (6.11 with the
// reduced stress as the alternative). 0 for input that has no meaning.
void KPSTL_BepDrukCapDrsn(DRSN_KLASSE iPG_Klasse, float A, float fy, float Gamma_M0, float A_eff, float SigmaPlooi,
                          float Gamma_M1_Klasse4, float* Niud, STL_LIT_FRM* Formule);
// f_y of the grade of f_yd at plate thickness t (EN 1993-1-1 Table 3.1, EN 10025-2 above 80 mm), never
// above f_yd; f_yd itself when f_yd is no grade or t is not positive.
float KPSTL_Bep_fyd_afh_van_t(float fyd, float tp, KEUZE_KOUD keuze_fymd);
// f_u of the grade of the yield strength fyd_kwal at plate thickness t; 0 when fyd_kwal is no grade.
float KPSTL_Bep_ftd_afh_van_t(float fyd_kwal, float tp);
float KPSTL_Bep_Gamma_M0();
// gamma_M0, gamma_M1 of class 4 (0: no separate factor), gamma_M1, gamma_M2 of the annex in force
void KPSTL_Bep_Gamma_M_factoren(float* Gamma_M0, float* Gamma_M1_Klasse_4, float* Gamma_M1, float* Gamma_M2);
// section-modulus factor of a plate: plastic (2) 4, elastic (3) 6 (W = b t^2 / factor); 0 for another choice
float KPSTL_BepaalFactorElastischOfPlastisch(JXQ_KRACHTSVERDELING eKeuzeElastischOfPlastisch);
// t = sqrt(factor M / (b_eff f_yd)), the plate thickness that carries the moment; 0 when it cannot be formed
float KPSTL_BerekenBenodigdePlaatdikte(JXQ_KRACHTSVERDELING eKeuzeElastischOfPlastisch, float Moment, float b_eff,
                                       float fyd);
// tau_yd = f_yd / sqrt(3); 0 for f_yd not positive
float KPSTL_Bep_Tauyd(float fyd);
// nominal f_y and f_u by product standard, grade and nominal thickness (EN 1993-1-1 Table 3.1, the product
// standard above 80 mm) with the article that gave them; FALSE with zeros and article 0 when there is none
bool KPSTL_BepalingStaal_fy_en_fu(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort, float t, float* fy, float* fu,
                                  STL_LIT_ART* art);
// As KPSTL_BepalingStaal_fy_en_fu for the governing plate of a profile; a grade that the product standard
// does not hold (S420 and S460 are not in EN 10025-2) is taken from EN 10025-3. Nonzero when found.
int32_t KPSTL_BepalingPlaatGegevens(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort, float t, float* fy, float* fu,
                                    STL_LIT_ART* art);
// the grade whose nominal yield strength (t <= 40 mm) is f_yd: 235 S235 ... 460 S460; 0 for any other value
STLSRT KPSTL_BepalingStaalsoort(float fyd);
// G = E / (2 (1 + nu)); 0 when it cannot be formed
float KPSTL_Bep_G_Modulus(float E_rep, float Poisson_rep);
// S420 and S460 (EN 1993-1-1 6.2.3, 6.3.1.2: the high-strength grades)
bool KPSTL_IsHogeSterkteStaal(float fyd);
// epsilon = sqrt(235 / f_y), in a fire design 0.85 sqrt(235 / f_y) (EN 1993-1-2 4.2.2); 1e10 for f_y not positive
float KPSTL_Bep_Epsilon_bij_fy(float fyd, bool bIsBrandBerekening);
double KPSTL_Bepaal_Ed();
// Limit values below which a normal force, shear force or moment counts as absent: half the area (mm2 ->
// N), half the shear area, half the elastic modulus (mm3 -> Nmm), at most 50 N, 50 N and 50000 Nmm.
float KPSTL_NGrensWaarde(float fOpp);
float KPSTL_VGrensWaarde(float fOppDwk);
float KPSTL_MGrensWaarde(float fWel);
// c/t limits of an outstand flange in compression: 9 eps, 10 eps, 14 eps (Table 5.2 sheet 2); zeros when
// eps cannot be formed
void KPSTL_BepalingKlasseGrenzenVoorDruk(float fyd, bool bIsBrandBerekening, float* Grens1, float* Grens2,
                                         float* Grens3);
// Moment capacity of the T-section of a castellated beam about its own horizontal axis: plastic (classes
// 1 and 2) or elastic (classes 3 and 4; for class 4 fyd is the buckling stress), with the reduced stress
// sigma_red_sd of the shear taken by the web: the web carries f_yd - sigma_red_sd, the flange f_yd.
// Under the Dutch annex only; 0 otherwise and for input that has no meaning.
float KPSTL_raat_Tstuk_Mcap(float h, float b, float tw, float tf, float r, DRSN_KLASSE klasse, float fyd,
                            float sigma_red_sd);
// Flat inner width c of a wall of a box (h along Y, b along Z): rolled c = side - 2 t - 2 r_i (side - 3 t
// without an inner radius, EN 1993-1-1 Table 5.2), welded c = side - 2 t; 0 for input that has no meaning.
double KPSTL_Koker_Inw_Maat_c(double h, double b, double tw, double rinw, XYZ_as rich, int32_t keuze_gewalst);
// the shear checks: 6.2.6, 6.2.6(6) and the shear resistance of EN 1993-1-5 section 5
bool KPSTL_IsDwarskrachtToetsing(STL_LIT_NORM normnummer, STL_LIT_ART Artikel, STL_LIT_FRM Formule);
// sigma_vgl / (f_y / gamma_M0); 999 when f_y or gamma_M0 is not positive
float KPSTL_Toets_Vergelijkingsspanning(float sigma_vgl, float fy, float Gamma_M0);
// von Mises comparison stress of sigma_x, sigma_y, sigma_z, tau_xz and tau_xy
float KPSTL_Bepaling_3D_Vergelijkingsspanning(float sigma_x_Ed, float sigma_y_Ed, float sigma_z_Ed, float tau_xz_Ed,
                                              float tau_xy_Ed);
// lambda = l_ef / i; 999999 for a radius of gyration below 0.001 mm (the sign of l_ef is kept)
float KPSTL_Bep_Slankheid_Lambda(float lef, float i_str);
// f_u, gamma_M2 and beta_w of a fillet weld on a plate of yield strength fy and thickness t:
// f_u by EN 1993-1-1 Table 3.1 (S235 and S275 of EN 10025-2, S355 and higher of EN 10025-3, the only
// standard that holds S420 and S460; 40 < t <= 80 mm the second column), beta_w by EN 1993-1-8 Table 4.1,
// gamma_M2 of the annex. Zeros for a yield strength that is no grade or a thickness outside (0, 80].
void KPSTL_BepalingLasParameters(float fy, float t, float* fu, float* Gamma_M2, float* beta_w);
