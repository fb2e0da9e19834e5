// Welds, sides, bolt-row loops, stiffeners and the base-plate entries of the connections part.
#include <algorithm>
#include <cmath>

#include "kpjxq.h"
#include "kpstl_algemeen.h"
#include "kpstl_na3p11.h"

namespace {
bool Positief(float x) { return std::isfinite(x) && x > 0; }
constexpr double kGraad = M_PI / 180.0;
}  // namespace

float KPJXQ_BepLasVergrotingsfactor_alpha(KNIKCLASSIFICATIE RaamwerkClassificatie) {
  return EN3_P18_6_2_3_h5_alpha(RaamwerkClassificatie);
}

float KPJXQ_BepHoekstaalBeta2(float fS1, float fDgnom) { return EN3_P11_3_10_3_h2_Tabel_3_8_Beta2(fS1, fDgnom); }

float KPJXQ_BepMaxHoekLasAansluitHoek() { return 30.0f; }

JXQ_CONFIG_LAS KPJXQ_BepActLasVorm(JXQ_CONFIG_LAS LasVormUitv, float Hoek, NEE_JA KeuzeToleranteLashoek) {
  constexpr JXQ_CONFIG_LAS kDubbeleHoeklas = 3, kAlternatief = 1;
  constexpr double kTolerantie = 35.0;
  if (LasVormUitv != kDubbeleHoeklas) return LasVormUitv;
  if (!std::isfinite(Hoek)) return kAlternatief;
  const double h = std::fabs(double(Hoek));
  if (h <= KPJXQ_BepMaxHoekLasAansluitHoek()) return kDubbeleHoeklas;
  if (h <= kTolerantie && KeuzeToleranteLashoek == JA) return kDubbeleHoeklas;
  return kAlternatief;
}

void KPJXQ_BepTrekEnDrukZijde(JXQ_MOMENTRICHTING eMomentRichting, JXQ_DOORGAANDZIJDE_VERB* TrekZijde,
                              JXQ_DOORGAANDZIJDE_VERB* DrukZijde) {
  const bool naarOnder = eMomentRichting != MOMENTNAARBOVEN;
  if (TrekZijde) *TrekZijde = naarOnder ? BOV : OND;
  if (DrukZijde) *DrukZijde = naarOnder ? OND : BOV;
}

void KPJXQ_BepBoutRijLoopVariabelen(JXQ_MOMENTRICHTING eMomentRichting, int16_t nRij, JXQ_BOUTRIJ_LOOP LoopVolgorde,
                                    int16_t* RijStart, int16_t* RijEinde, int16_t* RijStap) {
  const int16_t n = nRij > 0 ? nRij : 0;
  const bool oplopend = (LoopVolgorde == STANDAARD_BOUTRIJ_LOOP) == (eMomentRichting != MOMENTNAARBOVEN);
  if (RijStart) *RijStart = oplopend ? 1 : n;
  if (RijEinde) *RijEinde = oplopend ? n : 1;
  if (RijStap) *RijStap = oplopend ? 1 : -1;
}

float KPJXQ_BepMaxSchotLengte(float h, float tf, float Hoek, float tsch) {
  if (!Positief(h) || !std::isfinite(tf) || tf < 0 || !std::isfinite(Hoek) || std::fabs(Hoek) >= 90.0f ||
      !std::isfinite(tsch) || tsch < 0)
    return 0.0f;
  const double a = std::fabs(double(Hoek)) * kGraad;
  return static_cast<float>(std::max(0.0, (h - 2.0 * tf) / std::cos(a) - tsch * std::tan(a)));
}

float KPJXQ_BepLasFactor(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort) {
  return EN3_P18_4_5_3_2_h6_Tabel_4_1(eNormStaalSpec, eStaalSoort);
}

float KPJXQ_BepMaxLasdikteFactorVolplastisch(float fy, float fu, float beta_w, float gamma_M2, float gamma_M0) {
  if (!Positief(fy) || !Positief(fu) || !Positief(beta_w) || !Positief(gamma_M2) || !Positief(gamma_M0)) return 0.0f;
  return static_cast<float>(double(fy) * beta_w * gamma_M2 / (std::sqrt(2.0) * fu * gamma_M0));
}

float KPJXQ_SG_TC10A_N_en_D_Tabel_III(STLSRT StaalSoort, float t) {
  if (!Positief(t)) return 0.0f;
  float fy = 0, fu = 0;
  STL_LIT_ART art = 0;
  if (!KPSTL_BepalingPlaatGegevens(STLSPEC_EN10025, StaalSoort, t, &fy, &fu, &art)) return 0.0f;
  float gM0 = 1.0f, gM1 = 1.0f, gM2 = 1.25f;
  NA3_P11_6_1_h1(&gM0, &gM1, &gM2);
  const float factor =
      KPJXQ_BepMaxLasdikteFactorVolplastisch(fy, fu, KPJXQ_BepLasFactor(STLSPEC_EN10025, StaalSoort), gM2, gM0);
  return static_cast<float>(double(factor) * t);
}

float KPJXQ_BepMinLasLengte(float a) { return EN3_P18_4_5_1_h2(a); }
float KPJXQ_BepAbsMinLasAfmeting() { return EN3_P18_4_5_2_h2(); }
float KPJXQ_Voetplaat_ls(float fyd, float fjud, float t) { return EN3_P18_6_2_5_h4(fyd, fjud, t); }
float KPJXQ_Voetplaat_fjud(float kb, float fb_d) { return EN3_P18_6_2_5_h7(kb, fb_d); }

int KPJXQ_IsTolerantieLashoekTestRelevant(VRM_BEVESTIGINGSMETHODE eVerbMethode, JXQ_PLTS_VERB_PROF eZijde) {
  const bool methode = eVerbMethode == VRM_GEBOUT_KOPPLAAT || eVerbMethode == VRM_GELAST;
  return methode && (eZijde == LIGRE || eZijde == LIGLI) ? 1 : 0;
}

void KPJXQ_TrekCap_Bij_Gatverzwakking(int16_t ePrfType, float ANetto, float ftd, float GammaM2, float* Ntud,
                                      JXQ_BEZWIJKCRITERIUM* Ntud_Kriterium, STL_LIT_FRM* Formule) {
  double n = 0.0;
  if (Positief(ANetto) && Positief(ftd) && Positief(GammaM2)) n = 0.9 * ANetto * ftd / GammaM2;
  constexpr int16_t kHoek = 10, kStrip = 15;  // profile types of the profile library
  if (Ntud) *Ntud = static_cast<float>(n);
  if (Ntud_Kriterium)
    *Ntud_Kriterium = ePrfType == kHoek    ? BEZWIJK_NETTO_DOORSNEDE_HOEKPROFIEL
                      : ePrfType == kStrip ? BEZWIJK_NETTO_DOORSNEDE_STRIP
                                           : BEZWIJK_GEEN;
  if (Formule) *Formule = FRM_6_7;
}
