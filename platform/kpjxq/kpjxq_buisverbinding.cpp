// Welded connections of hollow sections: the connections' names for the rules of EN 1993-1-8 chapter 7.
#include <cmath>

#include "kpjxq.h"
#include "kpstl_en3p18_7.h"
#include "kpstl_norm.h"

float KPJXQ_BepGammaModelBuisverbinding() { return KPSTL_NormNLofCEN(__FILE__, __LINE__) ? 1.0f : 0.0f; }
float KPJXQ_SHS_Bep_fN(float fN, float fBeta) { return EN3_P18_7_5_2_1_Tabel_7_10_kn(fN, fBeta); }
float KPJXQ_RHS_Bep_fN(float fNr, float fBeta) { return EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn(fNr, fBeta); }
float KPJXQ_CHS_Bep_fNr(float fNr) { return EN3_P18_7_4_2_Tabel_7_2_kp(fNr); }
float KPJXQ_CHS_Bep_fn_gamma_gr(float fGamma, float gap, float t0) { return EN3_P18_7_4_2_Tabel_7_2_kg(fGamma, gap, t0); }
DRSN_KLASSE KPJXQ_BuisVerb_Bep_MaxDrsnKlasse() { return EN3_P18_7_1_2_h2_Bep_MaxDrsnKlasse(); }
float KPJXQ_BuisVerb_Bep_tmin() { return EN3_P18_7_1_1_h5_Bep_tmin(); }
float KPJXQ_BuisVerb_Bep_tmax() { return EN3_P18_7_1_1_h6_Bep_tmax(); }
float KPJXQ_BuisVerb_Bep_MinHoek() { return EN3_P18_7_1_2_h3_Bep_MinHoek(); }
float KPJXQ_BuisVerb_Bep_MinGap(float t1, float t2) { return EN3_P18_7_1_2_h5_Bep_MinGap(t1, t2); }
float KPJXQ_BuisVerb_Bep_MinOvlPerc() { return EN3_P18_7_1_2_h6_Bep_MinOvlPerc(); }
void KPJXQ_BuisVerb_VoldoetOverlapping(float ti, float fyi, float tj, float fyj, int32_t* bOverlappingOk,
                                       STL_LIT_ART* iArt) {
  EN3_P18_7_1_2_h7_VoldoetOverlapping(ti, fyi, tj, fyj, bOverlappingOk, iArt);
}
float KPJXQ_BuisVerb_Bep_n_of_np(float Sigma0Ed, float fy0, float GammaMj) {
  return EN3_P18_1_5_h5_Bep_n_of_np(Sigma0Ed, fy0, GammaMj);
}

void KPJXQ_BuisVerb_GrensExcRandstaaf(float h0, int32_t iFrmNr, float* fExcMin, float* fExcMax) {
  const bool ok = (iFrmNr == 1 || iFrmNr == 2) && std::isfinite(h0) && h0 > 0.0f;
  if (fExcMin) *fExcMin = ok ? -0.55f * h0 : 0.0f;
  if (fExcMax) *fExcMax = ok ? 0.25f * h0 : 0.0f;
}
