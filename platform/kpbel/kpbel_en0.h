// EN 1990 rules of the loads library: load-case classification, psi and partial factors,
// combination kinds, deflection limits.
#pragma once

#include <span>

namespace kpbel {

// Combination types (the type of a load combination).
enum CombinatieType : int {
  BCT_ONBEKEND = -1,
  BCT_FUNDAMENTEEL_2 = 0,   // 6.10b
  BCT_FUNDAMENTEEL = 1,     // 6.10 / 6.10a
  BCT_KARAKTERISTIEK = 2,   // 6.14b
  BCT_QUASI_BLIJVEND = 3,   // 6.16b
  BCT_ONMIDDELLIJK = 4,     // momentary combination of the older standard
  BCT_MONTAGE = 5,
  BCT_BRAND = 6,
  BCT_BLIJVEND = 7,
  BCT_FREQUENT = 8,         // 6.15b
  BCT_BUITENGEWOON = 9,     // 6.11b
  BCT_AARDBEVING = 10,      // 6.12b
};

// Kind of a load case for the partial factors.
enum BGT_TYPE : int {
  BGT_ONBEKEND = -1,
  BGT_GEBRUIKER = 0,
  BGT_PERMANENT = 1,
  BGT_VERANDERLIJK = 2,
  BGT_BIJZONDER = 3,
  BGT_VOORSPANNING = 4,
};

// Consequence (reliability) classes, EN 1990 annex B.
enum EC_BETROUWBAARHEIDSKLASSE : int { RC1 = 1, RC2 = 2, RC3 = 3 };

// Existing-building level (Dutch practice for existing structures).
enum BestBouwType : int { BESTBOUW_VERBOUW = 0, BESTBOUW_AFKEUR = 1 };

// Action types and categories of a load case.
enum ActionType : int { AT_PERMANENT = 0, AT_VARIABLE = 1, AT_ACCIDENTAL = 2, AT_USER = 3, AT_PRESTRESSING = 4 };
enum ActionCategory : int {
  AC_USER = 0, AC_PERMANENT = 1, AC_PRESTRESSING = 2, AC_VARIABLE_EVENLY = 3, AC_VARIABLE_NODAL = 4,
  AC_WIND_LEFT = 5, AC_WIND_RIGHT = 6, AC_WIND_PERPENDICULAR = 7, AC_WIND_CANOPY_LEFT = 8,
  AC_WIND_CANOPY_RIGHT = 9, AC_WIND_CANOPY_PERPENDICULAR = 10, AC_RAIN = 11, AC_SNOW = 12,
  AC_TEMPERATURE = 13, AC_ACCIDENTAL = 14, AC_SEISMIC = 15,
};

// Load categories of EN 1991-1-1 and of the other actions (psi factors per category).
enum CategoryOfBuildingArea : int {
  CAT_A = 0, CAT_B = 1, CAT_C = 2, CAT_C_EXTREME = 3, CAT_D = 4, CAT_E = 5, CAT_F = 6, CAT_G = 7, CAT_H = 8,
  CAT_I = 9, CAT_K = 10, CAT_SNOW = 11, CAT_WIND = 12, CAT_TEMPERATURE = 13, CAT_RAIN = 14, CAT_USER = 15,
  CAT_NONE = 16, CAT_INDUSTRIAL_SHORT = 17, CAT_INDUSTRIAL_LONG = 18,
};

// Load-case types (the 47 load types of the load input; 47 is prestressing).
enum LoadCaseType : int {
  LCT_USER = 0, LCT_PERMANENT = 1, LCT_VARIABLE_EVENLY = 2, LCT_VARIABLE_NODAL = 3, LCT_VARIABLE_STORAGE = 4,
  LCT_VARIABLE_MACHINES = 5, LCT_VARIABLE_VEHICLES = 6,
  LCT_WIND_LEFT_UNDER_A = 7, LCT_WIND_LEFT_OVER_A = 8, LCT_WIND_LEFT_UNDER_B = 9, LCT_WIND_LEFT_OVER_B = 10,
  LCT_WIND_RIGHT_UNDER_A = 11, LCT_WIND_RIGHT_OVER_A = 12, LCT_WIND_RIGHT_UNDER_B = 13, LCT_WIND_RIGHT_OVER_B = 14,
  LCT_WIND_PERPEND_UNDER_A = 15, LCT_WIND_PERPEND_OVER_A = 16, LCT_WIND_CANOPY_UP = 17, LCT_WIND_CANOPY_DOWN = 18,
  LCT_WIND_CANOPY_LEFT = 19, LCT_WIND_CANOPY_RIGHT = 20, LCT_RAIN = 21, LCT_SNOW_A = 22, LCT_SNOW_B = 23,
  LCT_TEMPERATURE = 24, LCT_ACC_COMMON = 25, LCT_ACC_FIRE = 26, LCT_ACC_EXPLOSION_GAS = 27,
  LCT_ACC_COLLISION_VEHICLES = 28, LCT_ACC_PUSH_ROOF = 29, LCT_ACC_PUSH_RAILING = 30, LCT_ACC_GROUNDWATER = 31,
  LCT_ACC_EARTHQUAKE = 32, LCT_SNOW_C = 33, LCT_SNOW_D = 34, LCT_WIND_CANOPY_LEFT_B = 35,
  LCT_WIND_CANOPY_RIGHT_B = 36, LCT_WIND_LEFT_UNDER_C = 37, LCT_WIND_LEFT_OVER_C = 38, LCT_WIND_LEFT_UNDER_D = 39,
  LCT_WIND_LEFT_OVER_D = 40, LCT_WIND_RIGHT_UNDER_C = 41, LCT_WIND_RIGHT_OVER_C = 42, LCT_WIND_RIGHT_UNDER_D = 43,
  LCT_WIND_RIGHT_OVER_D = 44, LCT_WIND_PERPEND_UNDER_B = 45, LCT_WIND_PERPEND_OVER_B = 46, LCT_PRESTRESSING = 47,
};

// Formula by which a combination was formed (CombinationTypeFormula of a combination).
enum CombinationTypeFormula : int {
  FRM_610_CASE_A = 0, FRM_610_CASE_B = 1, FRM_610A = 2, FRM_610B = 3, FRM_610_CASE_C = 4, FRM_ACCIDENTAL = 5,
  FRM_SEISMIC = 6, FRM_CHARACTERISTIC = 7, FRM_FREQUENT = 8, FRM_QUASI_PERMANENT = 9, FRM_PERMANENT = 10,
};

// Intensity types of a combination term.
enum IntensityType : int {
  IT_NONE = 0, IT_PERMANENT = 1, IT_EXTREME = 2, IT_MOMENTARY = 3, IT_PSI0 = 4, IT_PSI1 = 5, IT_PSI2 = 6,
};

// Deflection conditions of the vertical deflection limits (EN 1990 A1.4.3).
enum NormDoorbuigingsType : int {
  DBT_GEEN = 0,                  // no limit asked
  DBT_GEEN_EIS = 1,              // no requirement: limit 1 x span
  DBT_VLOER = 2,                 // floor
  DBT_VLOER_SCHEIDINGSWAND = 3,  // floor carrying brittle partitions
  DBT_DAK = 4,                   // roof without traffic
  DBT_DAK_BETREEDBAAR = 5,       // roof used as a floor
  DBT_VLOER_KOLOM = 6,           // floor carrying columns
  DBT_VLOER_GEVOELIG = 7,        // floor with deflection-sensitive finishes
  DBT_UITKRAGING = 8,            // cantilever (limit of the end deflection)
};

}  // namespace kpbel

// --- load-case classification ---
// Action type and category of a load-case type; false for an unknown type (user, user).
bool GetActionTypeAndCategory(int loadCaseType, int* actionType, int* actionCategory);
bool KPBEL_IsVeranderlijkeBelasting(int loadCaseType);
bool KPBEL_IsPermanenteBelasting(int loadCaseType);
bool KPBEL_IsWindBelasting(int loadCaseType);
bool KPBEL_IsSneeuwBelasting(int loadCaseType);
// Group of a load-case type for symbols and generation types: 100 user, 101 permanent (Gk),
// 102 imposed, 103 wind, 104 snow, 105 rain, 106 temperature (102-106 Qk), 107 accidental or
// earthquake (Ad, AEd), 108 prestressing (P); -1 for an unknown type.
int KPBEL_GetBGTGroep(int loadCaseType);
// True when a load case holds no load: none of its load values exceeds 1e-4 in magnitude.
bool KPBEL_IsBelgevalLeeg_ZEB(std::span<const double> loadValues);
// Load category of an action category (16-bit enumeration).
short EN1_GetCategoryOfLoadCase(int actionCategory);

// --- psi factors (EN 1990 table A1.1 and annexes) ---
// psi0, psi1, psi2 of a load category under the current norm; false (outputs untouched) for the
// user category, for categories without factors and under a norm without psi factors.
bool KPBEL_BepaalBelastingReductieFactoren(int loadCategory, double* psi0, double* psi1, double* psi2);
// The first category of table A1.1 whose factors equal the given ones within 0.005; 15 (user) when none.
int EN0_TA1_1_find(double psi0, double psi1, double psi2);
// Psi number (0, 1 or 2) that a term of a variable action takes in a combination type; -1 when the
// term takes its full value (leading in fundamental and characteristic combinations).
int KPBEL_GetPsiFactorNr(int combinationType, int loadCategory, bool leading, bool wind);
// Intensity type of such a term: 2 (full value) or 4 + psi number.
int KPBEL_GetPsiFactorBC(int combinationType, int loadCategory, bool leading, bool wind);
// Intensity type of a variable action in a fire combination (leading: the action k = 1).
int KPBEL_GetIntensiteitTypeBijBrand(bool leading);
// Intensity type of a variable action in an accidental or earthquake combination.
int KPBEL_GetIntensiteitTypeBijBijzonder(bool leading);

// --- partial factors ---
// Default partial factor of a load case in a combination (EN 1990 A1.3.1, table A1.2(B), K_FI of
// annex B). Returns false for an unknown combination type or norm (factor 1).
bool KPBEL_BepaalDefaultBelastingFactor(int belcomType, int belgevalType, int betrouwbaarheidsklasse,
                                        bool bOngunstig, bool bPermanentDominant, bool bBestaandeBouw,
                                        bool bBouwBesluit2003, int eBestBouwType, double* dFactor);
// K_FI of a consequence class (EN 1990 table B3); 1 for an unknown class.
float EN0_B3_3_KFI(int betrouwbaarheidsklasse);
// xi = xi*gamma_Gj,sup / gamma_Gj,sup of expression 6.10b.
double NA0_Ksi_direct(int e2NormType);
// Formula of a combination type as the combination table records it.
int KPBEL_KT2CombinationType(int combinationType);

// --- combination kinds ---
int KPBEL_GetCombTypeOnmiddelijk(int norm);
bool KPBEL_IsCombTypeOnmiddellijk(int norm, int combinationType);
bool KPBEL_IsCombTypeDoorbuiging(int e2NormType, int combinationType);
int KPBEL_ScheurvormingsCombinatie();
// Whether results of a combination type may be enveloped: the types an envelope may be chosen for
// under the current norm (older Dutch standard 1 to 4; Eurocode 1, 2, 3, 6, 7, 8, 9, 10, the
// quasi-permanent variants 21 and 22 and the program's own types 100 to 149).
bool KPBEL_IsCombinatieMetMogelijkeOmhullende(int combinationType);
bool KPBEL_IsScheurvormingsCombinatie(int combinationType);

// --- EN 1990 misc ---
int EN0_GetDefaultReferentiePeriode();
// Vertical deflection limits as fractions of the span (final, additional).
void NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(int conditie, float* delta_v_max_eind, float* delta_v_max_bij);
// Horizontal displacement limits as divisors of the height (h / value).
void NA0_Bijlage_A_1_4_3_Eisen_Hor_Verpl(float* delta_h_max_portal_frame, float* delta_h_max_single_storey,
                                         float* delta_h_max_multi_storey, float* delta_h_max_multi_total);
