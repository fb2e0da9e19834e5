// Fire design of steel members for the program: material values at a steel temperature, partial factors,
// critical temperatures, heating of unprotected and protected members over a fire curve (time steps after
// EN 1993-1-2 4.2.5), the fire resistance time, and the fire insulation materials.
//
// The heating functions share their leading arguments:
//   eTypeBrandKromme  fire curve of the loads library (1 ISO 834, 2 external, 3 hydrocarbon, 4 RWS)
//   bIvormig          the section is I-shaped (shadow factor 0.9 [Am/V]b / [Am/V], (4.26a))
//   bStainlessSteel   stainless steel (emissivity 0.4 instead of 0.7)
//   bNominalFire      a nominal fire curve (convection coefficient of the curve; 35 otherwise)
//   bBekleed          the member is protected by insulation (4.2.5.2), with eBeklType and iIsoMateriaal
// Section factors in 1/m, times in minutes, time steps in seconds, insulation thicknesses in metres.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kpstl_codes.h"
#include "kpstl_en3p12.h"

// Kind of fire protection (KPSTL_BRAND_BEKLEDING).
using KPSTL_BRAND_BEKLEDING = int32_t;
enum : KPSTL_BRAND_BEKLEDING {
  BRAND_BEKLEDING_NVT = 0,    // none
  BRAND_BEKLEDING_SPUIT = 1,  // sprayed, follows the contour (A_p/V the contour value)
  BRAND_BEKLEDING_PLAAT = 2,  // boards, a box round the section (A_p/V the box value)
  BRAND_BEKLEDING_VERF = 3,   // intumescent paint, follows the contour
};

// Edition of the insulation materials (BRAND_VERSIE).
using BRAND_VERSIE = int32_t;
enum : BRAND_VERSIE { BRAND_VERSIE_V1 = 1, BRAND_VERSIE_V2 = 2 };

// Result of a range check (RANGE_CHECK).
using RANGE_CHECK = int32_t;
enum : RANGE_CHECK { RANGE_TE_KLEIN = -1, RANGE_OK = 0, RANGE_TE_GROOT = 1 };

// ---- material values and factors ------------------------------------------------------------------
// reduction of the yield strength: k_y,theta for classes 1 to 3, k_p0,2,theta (annex E) for class 4; never
// below 0.0001 (a member at 1200 keeps a trace of strength, so that quotients stay finite)
double KPSTL_Brand_Bep_RedFactor_fy(double theta_a, DRSN_KLASSE ePrfKlasse, int32_t eKoudGevormdKlasse4);
double KPSTL_Brand_Bep_RedFactor_fp(double theta_a);
double KPSTL_Brand_Bep_RedFactor_Emod(double theta_a);
double KPSTL_Brand_Bep_GammaM_fi_mech();
double KPSTL_Brand_Bep_GammaM_fi_therm();
double KPSTL_Brand_Bep_theta_a_BrandNvt(STL_BRAND_TYPE eBrandType);
double KPSTL_Brand_Bep_BasisTemp_BrandNvt();
double KPSTL_Brand_Bep_SpecifiekeWarmte_Ca(double theta_a);
double KPSTL_Brand_Bep_VolMassa_Rho_a();
// resultant emissivity epsilon_m epsilon_f (epsilon_f = 1)
double KPSTL_Brand_Bep_ResEmissieCoeff(bool bStainlessSteel);
// critical temperature: (4.22) with mu_0 = nu chi for classes 1 to 3; for class 4 the 350 of 4.2.3.6 under
// the annexes 2 and 4, 0 under any other norm (no value to rely on)
double KPSTL_Brand_Bep_KritischeStaalTemperatuur(double nu, double chi, DRSN_KLASSE ePrfKlasse);
void KPSTL_Brand_Bep_AdaptatieFactoren(KPSTL_BRAND_VERHIT_X_ZIJDIG verhit, int32_t bekleed, int32_t statisch_bepaald,
                                       double* kappa_drsn, double* kappa_lengte);
// the largest time step in seconds: 5 unprotected, 30 protected
double KPSTL_Brand_Bep_MaxTijdsInterval(int32_t bekleed);
double KPSTL_Brand_Bep_ConfiguratieFactor();
// sides heated per heating mode (top, bottom, left, right)
void KPSTL_Brand_Bep_VerhitteZijden(KPSTL_BRAND_VERHIT_X_ZIJDIG iVerhittingswijze, int32_t* boven, int32_t* onder,
                                    int32_t* links, int32_t* rechts);

// ---- heating ---------------------------------------------------------------------------------------
// temperature increase of an unprotected member in one step (4.25); k_sh receives the shadow factor
double KPSTL_Brand_Bep_ToenameStaalTemp_Onbekleed(BRANDKROMME eTypeBrandKromme, bool bIvormig, bool bStainlessSteel,
                                                  bool bNominalFire, double t, double theta_at, double dt, double Pi,
                                                  double Pi_box, double Phi, double* k_sh);
// temperature increase in one step of an unprotected (4.25) or protected (4.27) member. Pi is the contour
// section factor (A_m/V; for a protected member the contour A_p/V), Pi_box the box value; a board protection
// uses the box value as A_p/V. The gas temperature of the step is the curve's at the start t; for a protected
// member delta_theta_g is the rise of the gas temperature over the step, 0 to take it from the curve. A
// protected member whose material iIsoMateriaal is not in the loaded insulation data, or dp <= 0, heats as
// unprotected. k_sh receives the shadow factor (1 for a protected member). Bad input gives 0.
double KPSTL_Brand_Bep_ToenameStaalTemp(BRANDKROMME eTypeBrandKromme, int32_t bIvormig, int32_t bStainlessSteel,
                                        int32_t bNominalFire, int32_t bBekleed, double Pi, double Pi_box, double Phi,
                                        double dt, double t, double theta_a, int32_t iIsoMateriaal, double dp,
                                        double delta_theta_g, double* k_sh);

// Steel temperature at the end of a fire, with the gas temperature then and the state per side.
struct KpstlBrandZijde {
  int32_t verhit = 0;        // the side is heated
  double theta_a = 20.0;     // steel temperature
  char reserved[112] = {};   // room kept for the protection of the side
};
struct KpstlBrandResultaat {
  double theta_a = 0.0;   // steel temperature at the end time
  double theta_g = 0.0;   // gas temperature at the end time
  KpstlBrandZijde zijde[4];
};

// Steel temperature curve: the temperature at n points of time t_eind i / n (i = 0 .. n - 1; point 0 is the
// start, 20). Between two points the steel is heated in equal steps of at most dt (and never more than the
// largest step allowed); each step takes the gas temperature at its end. theta_cr is not used by the curve
// itself (kept for the caller's figure). Returns the number of points filled, 0 for bad input.
int32_t KPSTL_Brand_Bereken_StaaltemperatuurCurve(BRANDKROMME eTypeBrandKromme, int32_t bIvormig,
                                                  int32_t bStainlessSteel, int32_t bNominalFire, int32_t bBekleed,
                                                  double Pi, double Pi_box, double Phi, double dt, double t_eind,
                                                  double theta_cr, int32_t iIsoMateriaal, double dp, int32_t n,
                                                  double* curve);
// Steel temperature after t_eind minutes, stepping with dt (at most the largest step allowed) from 20 with
// the gas temperature at the start of each step, eBeklType the kind of protection. Fills the result, *tijd the
// time reached (t_eind), *ierr 0, or 1 for bad input (the result then stays zero). Returns the temperature.
double KPSTL_Brand_Bereken_Staaltemperatuur(BRANDKROMME eTypeBrandKromme, int32_t bIvormig, int32_t bStainlessSteel,
                                            int32_t bNominalFire, int32_t bBekleed,
                                            KPSTL_BRAND_BEKLEDING eBeklType, KPSTL_BRAND_VERHIT_X_ZIJDIG verhit,
                                            double Pi, double Pi_box, double Phi, double dt, double t_eind,
                                            int32_t iIsoMateriaal, double dp, KpstlBrandResultaat* resultaat,
                                            double* tijd, int32_t* ierr);
// Fire resistance: the time in minutes at which the steel reaches theta_cr, stepping as the steel
// temperature does and interpolating in the step that passes theta_cr. 0 for bad input; 999 when the
// temperature is not reached within 999 minutes.
double KPSTL_Brand_Bereken_Brandwerendheid(BRANDKROMME eTypeBrandKromme, int32_t bIvormig, int32_t bStainlessSteel,
                                           int32_t bNominalFire, int32_t bBekleed, KPSTL_BRAND_BEKLEDING eBeklType,
                                           KPSTL_BRAND_VERHIT_X_ZIJDIG verhit, double Pi, double Pi_box, double Phi,
                                           double dt, double theta_cr, int32_t iIsoMateriaal, double dp);

// ---- insulation materials ----------------------------------------------------------------------------
struct KpstlIsoMateriaal {
  std::string naam;
  KPSTL_BRAND_BEKLEDING soort = BRAND_BEKLEDING_NVT;
  double rho_p = 0.0;     // density kg/m3
  double lambda_p = 0.0;  // thermal conductivity W/mK
  double c_p = 0.0;       // specific heat J/kgK
};
// Presentation of an insulation thickness of a kind: the unit step in metres and the decimals shown.
double KPSTL_Brand_GetIsoPresentatieEenheid(KPSTL_BRAND_BEKLEDING eBeklType);
int32_t KPSTL_Brand_GetIsoPresentatieDecimalen(KPSTL_BRAND_BEKLEDING eBeklType);
// Reads the insulation materials of an edition from "brandisolatie.xml" in the package folder and then in
// the user folder (materials of the user's file are added; a name already known is replaced). A folder may
// start with "{UserRoamingDir}", which stands for the user's roaming folder. Returns 1 (Ok) for a known
// edition, also when neither folder holds the file; 0 for an unknown edition or a file that is not sound
// (the materials loaded before stay).
int32_t KPSTL_Brand_InitIsoData(BRAND_VERSIE eBrandVersie, const char* szPakketDir, const char* szUserDir);
// The material of that index, or nullptr.
const KpstlIsoMateriaal* KPSTL_Brand_GetIsoData(int32_t index);
// Index of the material of that name (case-insensitive), or -1.
int32_t KPSTL_Brand_FindIsoData(const char* naam);
void KPSTL_Brand_FreeIsoData();

// ---- section factors of unprotected sections ---------------------------------------------------------
// The heated surface per length Oa, the volume per length A and the section factor P = Oa / A of a section by
// its name and the sides heated (all four, all but the top, or the underside alone: then the bottom flange or
// plate alone), in metres (eDim 1) or millimetres (2). Returns 1 when accepted; 0 with all three outputs 0
// for a name the library does not know, a section of another shape or another combination of sides.
// Rolled I and H sections, channels and cellular beams ("RAAT-IPE550") from the profile library:
int32_t KPSTL_Brand_Bep_ProfielFactorOnbekleed(const char* naam, int32_t boven, int32_t onder, int32_t links,
                                               int32_t rechts, int32_t eDim, double* Oa, double* A, double* P);
int32_t KPSTL_Brand_RAAT_Profielfactor(const char* naam, int32_t boven, int32_t onder, int32_t links, int32_t rechts,
                                       int32_t eDim, double* Oa, double* A, double* P);
// "THQ h*tw-bo*to-bu*tu": two webs, a top plate between them and a bottom plate (all three parts needed)
int32_t KPSTL_Brand_THQ_Profielfactor(const char* naam, int32_t boven, int32_t onder, int32_t links, int32_t rechts,
                                      int32_t eDim, double* Oa, double* A, double* P);
// "IFB h-bu*tu+parent": a tee of height h cut from a rolled I or H section of the profile library, its web welded
// on a bottom plate bu by tu. All four sides heated: the contour of the tee (2 b + 2 h - tw less (4 - pi) r for
// its two root fillets) and of the plate, less the web's seat on the plate; all but the top: less the top of
// the flange; the underside alone: the plate (bu + 2 tu) with the plate's volume.
int32_t KPSTL_Brand_IFB_Profielfactor(const char* naam, int32_t boven, int32_t onder, int32_t links, int32_t rechts,
                                      int32_t eDim, double* Oa, double* A, double* P);
// "Sigmabeam h*tw-bo*to-bu*tu" heated from below: the bottom plate alone (other sides are refused)
int32_t KPSTL_Brand_JM_Sigmabeam_Profielfactor(const char* naam, int32_t boven, int32_t onder, int32_t links,
                                               int32_t rechts, int32_t eDim, double* Oa, double* A, double* P);

// ---- general -------------------------------------------------------------------------------------------
RANGE_CHECK KPSTL_CheckRange(double dGetal, double dGetalKleinste, double dGetalGrootste);
