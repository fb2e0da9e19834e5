// EN 1990 rules of the loads library: classification, psi factors, partial factors, combination kinds.
#include "kpbel_en0.h"

#include <cmath>

#include "kpbel_norm.h"

using namespace kpbel;

namespace {

struct ActionOfType {
  int actionType;
  int actionCategory;
};

// Action type and category of the load-case types 0..47.
constexpr ActionOfType kActionOfType[48] = {
    {AT_USER, AC_USER},                         // 0 user
    {AT_PERMANENT, AC_PERMANENT},               // 1 permanent
    {AT_VARIABLE, AC_VARIABLE_EVENLY},          // 2 imposed, evenly distributed
    {AT_VARIABLE, AC_VARIABLE_NODAL},           // 3 imposed, concentrated
    {AT_VARIABLE, AC_VARIABLE_EVENLY},          // 4 storage
    {AT_VARIABLE, AC_VARIABLE_NODAL},           // 5 machines
    {AT_VARIABLE, AC_VARIABLE_NODAL},           // 6 vehicles
    {AT_VARIABLE, AC_WIND_LEFT},                // 7..10 wind from the left
    {AT_VARIABLE, AC_WIND_LEFT},
    {AT_VARIABLE, AC_WIND_LEFT},
    {AT_VARIABLE, AC_WIND_LEFT},
    {AT_VARIABLE, AC_WIND_RIGHT},               // 11..14 wind from the right
    {AT_VARIABLE, AC_WIND_RIGHT},
    {AT_VARIABLE, AC_WIND_RIGHT},
    {AT_VARIABLE, AC_WIND_RIGHT},
    {AT_VARIABLE, AC_WIND_PERPENDICULAR},       // 15, 16 wind perpendicular
    {AT_VARIABLE, AC_WIND_PERPENDICULAR},
    {AT_VARIABLE, AC_WIND_CANOPY_PERPENDICULAR},  // 17 canopy up
    {AT_VARIABLE, AC_WIND_CANOPY_PERPENDICULAR},  // 18 canopy down
    {AT_VARIABLE, AC_WIND_CANOPY_LEFT},         // 19
    {AT_VARIABLE, AC_WIND_CANOPY_RIGHT},        // 20
    {AT_VARIABLE, AC_RAIN},                     // 21 rain
    {AT_VARIABLE, AC_SNOW},                     // 22 snow A
    {AT_VARIABLE, AC_SNOW},                     // 23 snow B
    {AT_VARIABLE, AC_TEMPERATURE},              // 24 temperature
    {AT_ACCIDENTAL, AC_ACCIDENTAL},             // 25..31 accidental
    {AT_ACCIDENTAL, AC_ACCIDENTAL},
    {AT_ACCIDENTAL, AC_ACCIDENTAL},
    {AT_ACCIDENTAL, AC_ACCIDENTAL},
    {AT_ACCIDENTAL, AC_ACCIDENTAL},
    {AT_ACCIDENTAL, AC_ACCIDENTAL},
    {AT_ACCIDENTAL, AC_ACCIDENTAL},
    {AT_ACCIDENTAL, AC_SEISMIC},                // 32 earthquake
    {AT_VARIABLE, AC_SNOW},                     // 33 snow C
    {AT_VARIABLE, AC_SNOW},                     // 34 snow D
    {AT_VARIABLE, AC_WIND_CANOPY_LEFT},         // 35
    {AT_VARIABLE, AC_WIND_CANOPY_RIGHT},        // 36
    {AT_VARIABLE, AC_WIND_LEFT},                // 37..40
    {AT_VARIABLE, AC_WIND_LEFT},
    {AT_VARIABLE, AC_WIND_LEFT},
    {AT_VARIABLE, AC_WIND_LEFT},
    {AT_VARIABLE, AC_WIND_RIGHT},               // 41..44
    {AT_VARIABLE, AC_WIND_RIGHT},
    {AT_VARIABLE, AC_WIND_RIGHT},
    {AT_VARIABLE, AC_WIND_RIGHT},
    {AT_VARIABLE, AC_WIND_PERPENDICULAR},       // 45, 46
    {AT_VARIABLE, AC_WIND_PERPENDICULAR},
    {AT_PRESTRESSING, AC_PRESTRESSING},         // 47 prestressing
};

bool ValidType(int t) { return t >= 0 && t < 48; }

struct Psi {
  bool defined;
  float psi0, psi1, psi2;
};

// psi0, psi1, psi2 per load category, recommended values   EN 1990 table A1.1
constexpr Psi kPsiCen[19] = {
    {true, 0.7f, 0.5f, 0.3f},  // A
    {true, 0.7f, 0.5f, 0.3f},  // B
    {true, 0.7f, 0.7f, 0.6f},  // C
    {true, 0.7f, 0.7f, 0.6f},  // C, escape routes
    {true, 0.7f, 0.7f, 0.6f},  // D
    {true, 1.0f, 0.9f, 0.8f},  // E
    {true, 0.7f, 0.7f, 0.6f},  // F
    {true, 0.7f, 0.5f, 0.3f},  // G
    {true, 0.0f, 0.0f, 0.0f},  // H
    {true, 0.7f, 0.5f, 0.3f},  // I (as the category of use)
    {true, 0.7f, 0.5f, 0.3f},  // K (as the category of use)
    {true, 0.5f, 0.2f, 0.0f},  // snow, sites below 1000 m
    {true, 0.6f, 0.2f, 0.0f},  // wind
    {true, 0.6f, 0.5f, 0.0f},  // temperature
    {true, 0.0f, 0.0f, 0.0f},  // rain
    {false, 0, 0, 0},          // user
    {false, 0, 0, 0},          // none
    {true, 0.7f, 0.5f, 0.3f},  // industrial, short duration
    {true, 1.0f, 0.9f, 0.8f},  // industrial, long duration
};

// psi0, psi1, psi2 per load category   NEN-EN 1990 NB table A1.1
constexpr Psi kPsiNl[19] = {
    {true, 0.4f, 0.5f, 0.3f},  // A
    {true, 0.5f, 0.5f, 0.3f},  // B
    {true, 0.6f, 0.7f, 0.6f},  // C
    {true, 0.6f, 0.7f, 0.6f},  // C, escape routes
    {true, 0.4f, 0.7f, 0.6f},  // D
    {true, 1.0f, 0.9f, 0.8f},  // E
    {true, 0.7f, 0.7f, 0.6f},  // F
    {true, 0.7f, 0.5f, 0.3f},  // G
    {true, 0.0f, 0.0f, 0.0f},  // H
    {true, 0.5f, 0.5f, 0.3f},  // I
    {true, 0.5f, 0.5f, 0.3f},  // K
    {true, 0.0f, 0.2f, 0.0f},  // snow
    {true, 0.0f, 0.2f, 0.0f},  // wind
    {true, 0.0f, 0.5f, 0.0f},  // temperature
    {true, 0.0f, 0.0f, 0.0f},  // rain
    {false, 0, 0, 0},          // user
    {false, 0, 0, 0},          // none
    {true, 0.7f, 0.5f, 0.3f},  // industrial, short duration
    {true, 1.0f, 0.9f, 0.8f},  // industrial, long duration
};

const Psi* PsiTable(int norm) {
  switch (norm) {
    case NORM_EC_NL: return kPsiNl;
    case NORM_EC_B:
    case NORM_EC_CEN: return kPsiCen;
    default: return nullptr;
  }
}

// Partial factors of one consequence class: gamma_G,sup (6.10a), xi*gamma_G,sup (6.10b),
// gamma_G,inf and gamma_Q, before K_FI.
struct Gammas {
  float gSup, gSupXi, gInf, gQ;
};

}  // namespace

bool GetActionTypeAndCategory(int loadCaseType, int* actionType, int* actionCategory) {
  ActionOfType a{AT_USER, AC_USER};
  const bool ok = ValidType(loadCaseType);
  if (ok) a = kActionOfType[loadCaseType];
  if (actionType) *actionType = a.actionType;
  if (actionCategory) *actionCategory = a.actionCategory;
  return ok;
}

bool KPBEL_IsVeranderlijkeBelasting(int t) { return ValidType(t) && kActionOfType[t].actionType == AT_VARIABLE; }

bool KPBEL_IsPermanenteBelasting(int t) { return ValidType(t) && kActionOfType[t].actionType == AT_PERMANENT; }

bool KPBEL_IsWindBelasting(int t) {
  if (!ValidType(t)) return false;
  const int c = kActionOfType[t].actionCategory;
  return c >= AC_WIND_LEFT && c <= AC_WIND_CANOPY_PERPENDICULAR;
}

bool KPBEL_IsSneeuwBelasting(int t) { return ValidType(t) && kActionOfType[t].actionCategory == AC_SNOW; }

int KPBEL_GetBGTGroep(int t) {
  if (!ValidType(t)) return -1;
  switch (kActionOfType[t].actionCategory) {
    case AC_USER: return 100;
    case AC_PERMANENT: return 101;
    case AC_VARIABLE_EVENLY:
    case AC_VARIABLE_NODAL: return 102;
    case AC_RAIN: return 105;
    case AC_SNOW: return 104;
    case AC_TEMPERATURE: return 106;
    case AC_ACCIDENTAL:
    case AC_SEISMIC: return 107;
    case AC_PRESTRESSING: return 108;
    default: return 103;  // the wind categories
  }
}

bool KPBEL_IsBelgevalLeeg_ZEB(std::span<const double> loadValues) {
  for (double v : loadValues)
    if (std::fabs(v) > 1e-4) return false;
  return true;
}

short EN1_GetCategoryOfLoadCase(int actionCategory) {
  switch (actionCategory) {
    case AC_WIND_LEFT:
    case AC_WIND_RIGHT:
    case AC_WIND_PERPENDICULAR:
    case AC_WIND_CANOPY_LEFT:
    case AC_WIND_CANOPY_RIGHT:
    case AC_WIND_CANOPY_PERPENDICULAR: return CAT_WIND;
    case AC_RAIN:  // rain-water loads take the factors of snow
    case AC_SNOW: return CAT_SNOW;
    default: return CAT_A;  // imposed loads: category A; other actions have no category of their own
  }
}

bool KPBEL_BepaalBelastingReductieFactoren(int loadCategory, double* psi0, double* psi1, double* psi2) {
  const int norm = KPBEL_GetNormLast();
  const Psi* table = PsiTable(norm);
  if (table == nullptr) {
    if (norm != NORM_GEEN && norm != NORM_NEN) KPBEL_WarnUnknownNorm(__FILE__, __LINE__);
    return false;
  }
  if (loadCategory < 0 || loadCategory > CAT_INDUSTRIAL_LONG || !table[loadCategory].defined) return false;
  if (psi0) *psi0 = table[loadCategory].psi0;
  if (psi1) *psi1 = table[loadCategory].psi1;
  if (psi2) *psi2 = table[loadCategory].psi2;
  return true;
}

int EN0_TA1_1_find(double psi0, double psi1, double psi2) {
  const Psi* table = PsiTable(KPBEL_GetNormLast());
  if (table == nullptr) return CAT_USER;
  constexpr int kOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 18, 11, 12, 13, 14};
  for (int c : kOrder) {
    const Psi& p = table[c];
    if (std::fabs(p.psi0 - psi0) <= 0.005 && std::fabs(p.psi1 - psi1) <= 0.005 && std::fabs(p.psi2 - psi2) <= 0.005)
      return c;
  }
  return CAT_USER;
}

int KPBEL_GetPsiFactorNr(int combinationType, int /*loadCategory*/, bool leading, bool /*wind*/) {
  switch (combinationType) {
    case BCT_FUNDAMENTEEL_2:
    case BCT_FUNDAMENTEEL:
    case BCT_MONTAGE:
    case BCT_KARAKTERISTIEK: return leading ? -1 : 0;
    case BCT_FREQUENT: return leading ? 1 : 2;
    case BCT_QUASI_BLIJVEND:
    case BCT_BLIJVEND:
    case BCT_AARDBEVING: return 2;
    case BCT_BUITENGEWOON: return leading ? 1 : 2;
    case BCT_BRAND:
      // psi1,1 under the Dutch annex, psi2,1 recommended   EN 1991-1-2 4.3.1(2)
      if (!leading) return 2;
      return KPBEL_GetNormLast() == NORM_EC_NL ? 1 : 2;
    default: return -1;
  }
}

int KPBEL_GetPsiFactorBC(int combinationType, int loadCategory, bool leading, bool wind) {
  const int nr = KPBEL_GetPsiFactorNr(combinationType, loadCategory, leading, wind);
  return nr < 0 ? IT_EXTREME : IT_PSI0 + nr;
}

int KPBEL_GetIntensiteitTypeBijBrand(bool leading) { return KPBEL_GetPsiFactorBC(BCT_BRAND, CAT_A, leading, false); }

int KPBEL_GetIntensiteitTypeBijBijzonder(bool leading) {
  return KPBEL_GetPsiFactorBC(BCT_BUITENGEWOON, CAT_A, leading, false);
}

// K_FI = 0.9 / 1.0 / 1.1 for RC1 / RC2 / RC3   EN 1990 table B3
float EN0_B3_3_KFI(int klasse) {
  switch (klasse) {
    case RC1: return 0.9f;
    case RC3: return 1.1f;
    default: return 1.0f;
  }
}

// gamma_d = K_FI * gamma (unfavourable) or gamma_G,inf (favourable)   EN 1990 table A1.2(B), NB and B3.3
bool KPBEL_BepaalDefaultBelastingFactor(int belcomType, int belgevalType, int klasse, bool bOngunstig,
                                        bool bPermanentDominant, bool /*bBestaandeBouw*/, bool /*bBouwBesluit2003*/,
                                        int /*eBestBouwType*/, double* dFactor) {
  // Existing structures take the factors of new structures: they are never lower, so the
  // result stays on the safe side.
  double factor = 1.0;
  bool ok = true;
  const int norm = KPBEL_GetNormLast();
  const int rc = (klasse >= RC1 && klasse <= RC3) ? klasse : RC2;
  const bool fundamental =
      belcomType == BCT_FUNDAMENTEEL || belcomType == BCT_FUNDAMENTEEL_2 || belcomType == BCT_MONTAGE;
  if (norm < NORM_GEEN || norm > NORM_EC_CEN) {
    KPBEL_WarnUnknownNorm(__FILE__, __LINE__);
    ok = false;
  } else if (belcomType < BCT_ONBEKEND || belcomType > BCT_AARDBEVING || belcomType == BCT_ONBEKEND) {
    ok = false;
  } else if (fundamental && norm != NORM_GEEN &&
             (belgevalType == BGT_PERMANENT || belgevalType == BGT_VERANDERLIJK || belgevalType == BGT_GEBRUIKER)) {
    Gammas g{};
    float kfi = 1.0f;
    switch (norm) {
      case NORM_EC_NL:
        g = {1.35f, 1.2f, 0.9f, 1.5f};
        kfi = EN0_B3_3_KFI(rc);
        break;
      case NORM_EC_CEN:
        g = {1.35f, 1.15f, 1.0f, 1.5f};
        kfi = EN0_B3_3_KFI(rc);
        break;
      case NORM_EC_B: {
        // Belgian annex: factors per consequence class, K_FI included. RC1 6.10b is K_FI 0.9 times the
        // RC2 value (EN 1990 B3.3); the other RC1 and RC3 values are those the reference vectors fix.
        constexpr Gammas kBelgian[3] = {{1.08f, 1.035f, 1.0f, 1.17f},
                                        {1.35f, 1.15f, 1.0f, 1.5f},
                                        {1.65f, 1.406f, 0.95f, 1.98f}};
        g = kBelgian[rc - 1];
        break;
      }
      default: {
        // older Dutch standard: gamma_f per safety class   NEN 6702 table 3
        constexpr float kQ[3] = {1.2f, 1.3f, 1.5f};
        g = {1.35f, 1.2f, 0.9f, kQ[rc - 1]};
        break;
      }
    }
    float f = 1.0f;
    if (belgevalType == BGT_PERMANENT) {
      if (!bOngunstig) f = g.gInf;
      else f = (bPermanentDominant ? g.gSup : g.gSupXi) * kfi;
    } else {
      f = bOngunstig ? g.gQ * kfi : 0.0f;
    }
    factor = f;
  }
  if (dFactor) *dFactor = factor;
  return ok;
}

// xi = xi*gamma_G,sup / gamma_G,sup   EN 1990 table A1.2(B) and annexes
double NA0_Ksi_direct(int norm) {
  switch (norm) {
    case NORM_NEN:
    case NORM_EC_NL: return 1.2 / 1.35;
    case NORM_EC_B:
    case NORM_EC_CEN: return 1.15 / 1.35;
    default: KPBEL_WarnUnknownNorm(__FILE__, __LINE__); return 1.0;
  }
}

int KPBEL_KT2CombinationType(int t) {
  switch (t) {
    case BCT_FUNDAMENTEEL_2: return FRM_610B;
    case BCT_FUNDAMENTEEL:
    case BCT_MONTAGE: return FRM_610_CASE_B;
    case BCT_KARAKTERISTIEK: return FRM_CHARACTERISTIC;
    case BCT_QUASI_BLIJVEND: return FRM_QUASI_PERMANENT;
    case BCT_BRAND:
    case BCT_BUITENGEWOON: return FRM_ACCIDENTAL;
    case BCT_BLIJVEND: return FRM_PERMANENT;
    case BCT_FREQUENT: return FRM_FREQUENT;
    case BCT_AARDBEVING: return FRM_SEISMIC;
    default: return FRM_610_CASE_A;
  }
}

int KPBEL_GetCombTypeOnmiddelijk(int norm) { return norm == NORM_NEN ? BCT_ONMIDDELLIJK : BCT_BLIJVEND; }

bool KPBEL_IsCombTypeOnmiddellijk(int norm, int t) { return t == KPBEL_GetCombTypeOnmiddelijk(norm); }

bool KPBEL_IsCombTypeDoorbuiging(int norm, int t) {
  switch (norm) {
    case NORM_NEN: return t == BCT_KARAKTERISTIEK || t == BCT_QUASI_BLIJVEND || t == BCT_ONMIDDELLIJK;
    case NORM_EC_NL:
    case NORM_EC_B:
    case NORM_EC_CEN:
      return t == BCT_KARAKTERISTIEK || t == BCT_QUASI_BLIJVEND || t == BCT_BLIJVEND || t == BCT_FREQUENT;
    default: KPBEL_WarnUnknownNorm(__FILE__, __LINE__); return false;
  }
}

int KPBEL_ScheurvormingsCombinatie() {
  switch (KPBEL_GetNormLast()) {
    case NORM_GEEN:
    case NORM_EC_NL: return BCT_FREQUENT;
    case NORM_EC_B:
    case NORM_EC_CEN: return BCT_QUASI_BLIJVEND;
    case NORM_NEN: return BCT_KARAKTERISTIEK;
    default: KPBEL_WarnUnknownNorm(__FILE__, __LINE__); return BCT_ONBEKEND;
  }
}

bool KPBEL_IsScheurvormingsCombinatie(int t) {
  const int crack = KPBEL_ScheurvormingsCombinatie();
  return crack != BCT_ONBEKEND && t == crack;
}

int EN0_GetDefaultReferentiePeriode() { return 50; }

// w_max, w_bij as fractions of the span   EN 1990 A1.4.3, NEN-EN 1990 NB table NB.4
void NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(int conditie, float* eind, float* bij) {
  struct Limit {
    float eind, bij;
  };
  constexpr Limit kNl[9] = {{0.0f, 0.0f},       {1.0f, 1.0f},       {0.004f, 0.003f},
                            {0.004f, 0.002f},   {0.004f, 0.004f},   {0.004f, 0.003f},
                            {0.002f, 0.002f},   {0.002f, 0.002f},   {1.0f / 150.0f, 1.0f / 150.0f}};
  constexpr Limit kCen[9] = {{0.0f, 0.0f},     {1.0f, 1.0f},     {0.002f, 0.002f}, {0.002f, 0.002f}, {0.002f, 0.002f},
                             {0.002f, 0.002f}, {0.002f, 0.002f}, {0.002f, 0.002f}, {0.002f, 0.002f}};
  Limit l{0.0f, 0.0f};
  const int norm = KPBEL_GetNormLast();
  const Limit* table = nullptr;
  if (norm == NORM_EC_NL || norm == NORM_NEN) table = kNl;
  else if (norm == NORM_EC_CEN || norm == NORM_EC_B) table = kCen;
  else KPBEL_WarnUnknownNorm(__FILE__, __LINE__);
  if (table != nullptr && conditie >= 0 && conditie <= DBT_UITKRAGING) l = table[conditie];
  if (eind) *eind = l.eind;
  if (bij) *bij = l.bij;
}

// u <= H/150 (portal), H/300 (single storey), h_i/300 and H/500 (multi-storey)   EN 1990 A1.4.3
void NA0_Bijlage_A_1_4_3_Eisen_Hor_Verpl(float* portal, float* single, float* multi, float* total) {
  const int norm = KPBEL_GetNormLast();
  const bool limits = norm == NORM_EC_NL || norm == NORM_EC_CEN;
  if (portal) *portal = limits ? 150.0f : 1.0f;
  if (single) *single = limits ? 300.0f : 1.0f;
  if (multi) *multi = limits ? 300.0f : 1.0f;
  if (total) *total = limits ? 500.0f : 1.0f;
}

bool KPBEL_IsCombinatieMetMogelijkeOmhullende(int t) {
  if (KPBEL_GetNormLast() == NORM_NEN) return t >= 1 && t <= 4;
  switch (t) {
    case 1: case 2: case 3: case 6: case 7: case 8: case 9: case 10: case 21: case 22: return true;
    default: return t >= 100 && t <= 149;
  }
}
