// EN 1993-1-8 chapter 7: welded joints of hollow sections.
#include "kpstl_en3p18_7.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "kpprf.h"
#include "kpstl_intern.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGeenGrens = 1e15;  // a resistance that need not be checked

// A circular brace on a rectangular chord: the resistance of the square brace times pi/4 (Table 7.12 note).
double Rond(double n, bool rond) { return rond ? n * kPi / 4.0 : n; }

bool Positief(std::initializer_list<float> v) {
  for (float x : v)
    if (!std::isfinite(x) || !(x > 0.0f)) return false;
  return true;
}

// The scope of 7.1: a chord wall between 2.5 and 25 mm, a brace at 30 degrees or more to the chord.
bool Binnen71(float t0, float sinThetai) {
  return t0 >= EN3_P18_7_1_1_h5_Bep_tmin() - 1e-4f && t0 <= EN3_P18_7_1_1_h6_Bep_tmax() + 1e-4f &&
         sinThetai >= 0.5f - 1e-6f && sinThetai <= 1.0f + 1e-6f;
}

void Zet(double n, JXQ_BEZWIJKCRITERIUM k, STL_LIT_FRM f, float* Niud, JXQ_BEZWIJKCRITERIUM* Kriterium,
         STL_LIT_FRM* Formule) {
  if (Niud) *Niud = kpstl::Fl(std::isfinite(n) && n > 0.0 ? n : 0.0);
  if (Kriterium) *Kriterium = k;
  if (Formule) *Formule = f;
}

}  // namespace

float EN3_P18_1_5_h5_Bep_n_of_np(float Sigma0Ed, float fy0, float GammaM5) {
  if (!Positief({fy0, GammaM5}) || !std::isfinite(Sigma0Ed)) return 0.0f;
  return kpstl::Fl(-static_cast<double>(Sigma0Ed) / (static_cast<double>(fy0) * GammaM5));
}

float EN3_P18_7_1_1_h4(STLSRT StaalSoort) {
  switch (StaalSoort) {
    case S235:
    case S275:
    case S355: return 1.0f;
    case S420:
    case S460: return 0.9f;
    default: return 0.0f;
  }
}

float EN3_P18_7_1_1_h5_Bep_tmin() { return 2.5f; }
float EN3_P18_7_1_1_h6_Bep_tmax() { return 25.0f; }
DRSN_KLASSE EN3_P18_7_1_2_h2_Bep_MaxDrsnKlasse() { return DRSN_PLAST; }
float EN3_P18_7_1_2_h3_Bep_MinHoek() { return 30.0f; }
float EN3_P18_7_1_2_h5_Bep_MinGap(float t1, float t2) { return kpstl::Fl(static_cast<double>(t1) + t2); }
float EN3_P18_7_1_2_h6_Bep_MinOvlPerc() { return 25.0f; }
float EN3_P18_7_1_2_h6_Bep_MaxOvlPerc(bool bVerborgenNaadGelast) { return bVerborgenNaadGelast ? 80.0f : 60.0f; }

// t_i f_yi <= t_j f_yj: the overlapping brace i is the one with the lowest t f_y   7.1.2
void EN3_P18_7_1_2_h7_VoldoetOverlapping(float ti, float fyi, float tj, float fyj, int32_t* bOverlappingOk,
                                         STL_LIT_ART* iArt) {
  const auto geldig = [](float v) { return std::isfinite(v) && v > 0.0f; };
  const bool ok = geldig(ti) && geldig(fyi) && geldig(tj) && geldig(fyj) &&
                  static_cast<double>(ti) * fyi <= static_cast<double>(tj) * fyj;
  if (bOverlappingOk) *bOverlappingOk = ok ? 1 : 0;
  if (iArt) *iArt = ART_EN3_P18_7_1_2;
}

float EN3_P18_7_4_2_Tabel_7_2_kp(float np) {
  if (!std::isfinite(np)) return 0.0f;
  if (np <= 0.0f) return 1.0f;
  return kpstl::Fl(std::min(1.0, 1.0 - 0.3 * np * (1.0 + np)));
}

float EN3_P18_7_4_2_Tabel_7_2_kg(float g, float gap, float t0) {
  if (!Positief({g, t0}) || !std::isfinite(gap)) return 0.0f;
  const double e = std::exp(0.5 * gap / t0 - 1.33);
  return kpstl::Fl(std::pow(g, 0.2) * (1.0 + 0.024 * std::pow(g, 1.2) / (1.0 + e)));
}

void EN3_P18_7_4_2_Tabel_7_2_TY_ChordFaceFailure(float t0, float s, float fy0, float gM5, float gamma, float beta,
                                                 float kp, float* Niud, JXQ_BEZWIJKCRITERIUM* Kriterium,
                                                 STL_LIT_FRM* Formule) {
  double n = 0.0;
  if (Positief({t0, s, fy0, gM5, gamma, beta, kp}) && Binnen71(t0, s))
    n = std::pow(gamma, 0.2) * kp * fy0 * t0 * t0 / s * (2.8 + 14.2 * beta * beta) / gM5;
  Zet(n, BEZWIJK_BUIS_FLENS_RANDSTAAF, FRM_EN3_P18_T7_2_TY, Niud, Kriterium, Formule);
}

void EN3_P18_7_4_2_Tabel_7_2_X_ChordFaceFailure(float t0, float s, float fy0, float gM5, float beta, float kp,
                                                float* Niud, JXQ_BEZWIJKCRITERIUM* Kriterium, STL_LIT_FRM* Formule) {
  double n = 0.0;
  if (Positief({t0, s, fy0, gM5, beta, kp}) && Binnen71(t0, s) && beta < 1.0f / 0.81f)
    n = kp * fy0 * t0 * t0 / s * 5.2 / (1.0 - 0.81 * beta) / gM5;
  Zet(n, BEZWIJK_BUIS_FLENS_RANDSTAAF, FRM_EN3_P18_T7_2_X, Niud, Kriterium, Formule);
}

float EN3_P18_7_5_2_1_Tabel_7_10_kn(float fN, float fBeta) {
  if (!std::isfinite(fN) || !std::isfinite(fBeta)) return 0.0f;
  if (fN <= 0.0f) return 1.0f;
  if (!(fBeta > 0.0f)) return 1e-6f;
  // 1.3 - 0.4 n / beta, at most 1; a chord that the compression exhausts keeps a trace (1e-6), not a
  // negative factor
  return kpstl::Fl(std::clamp(1.3 - 0.4 * fN / fBeta, 1e-6, 1.0));
}

float EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_kn(float fN, float fBeta) { return EN3_P18_7_5_2_1_Tabel_7_10_kn(fN, fBeta); }

float EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff(float b0, float t0, float fy0, float bi, float ti, float fyi) {
  if (!Positief({b0, t0, fy0, bi, ti, fyi})) return 0.0f;
  const double b = 10.0 / (b0 / t0) * (static_cast<double>(fy0) * t0) / (static_cast<double>(fyi) * ti) * bi;
  return kpstl::Fl(std::min(b, static_cast<double>(bi)));
}

void EN3_P18_7_5_2_1_h4_Tabel_7_13_beff(float t0, float b0, float fy0, float ti, float bi, float fyi, float* b_eff) {
  if (b_eff) *b_eff = EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_beff(b0, t0, fy0, bi, ti, fyi);
}

float EN3_P18_7_5_2_1_Tabel_7_11_en_7_12_bep(float b0, float t0, float bi) {
  if (!Positief({b0, t0, bi})) return 0.0f;
  return kpstl::Fl(std::min(10.0 / (b0 / t0) * bi, static_cast<double>(bi)));
}

float EN3_P18_7_5_2_1_Tabel_7_12_Bep_Av(float h0, float b0, float t0, float alpha) {
  if (!Positief({h0, b0, t0}) || !std::isfinite(alpha)) return 0.0f;
  return kpstl::Fl((2.0 * h0 + static_cast<double>(alpha) * b0) * t0);
}

float EN3_P18_7_5_2_1_Tabel_7_12_en_7_21_Bep_alpha(int16_t ePrfType, float t0, float g) {
  // circular braces transfer no shear through the chord flange: alpha = 0
  if (KPPRF_IsRondeBuisProfiel(ePrfType)) return 0.0f;
  if (!Positief({t0}) || !std::isfinite(g)) return 0.0f;
  return kpstl::Fl(std::sqrt(1.0 / (1.0 + 4.0 * g * g / (3.0 * t0 * t0))));
}

float EN3_P18_7_5_2_1_Tabel_7_21_Bep_Av(float A0, float b0, float tw0, float tf0, float r0, float alpha) {
  if (!Positief({A0, b0, tw0, tf0}) || !std::isfinite(r0) || !std::isfinite(alpha)) return 0.0f;
  const double av = A0 - (2.0 - alpha) * b0 * tf0 + (tw0 + 2.0 * r0) * tf0;
  return kpstl::Fl(std::max(av, 0.0));
}

float EN3_P18_7_6_Tabel_7_21_Bep_bw(float tf0, float r0, float hi, float ti, float s) {
  if (!Positief({tf0, hi, ti, s}) || !std::isfinite(r0)) return 0.0f;
  const double bw = hi / s + 5.0 * (tf0 + r0);
  return kpstl::Fl(std::min(bw, 2.0 * ti + 10.0 * (tf0 + r0)));
}

float EN3_P18_7_5_2_1_Tabel_7_10_BenuttGrd(float Njud, float Aj, float fyjd, float Ai, float fyid) {
  if (!Positief({Aj, fyjd, Ai, fyid}) || !std::isfinite(Njud)) return 0.0f;
  return kpstl::Fl(Njud * (static_cast<double>(Ai) * fyid) / (static_cast<double>(Aj) * fyjd));
}

float EN3_P18_7_6_Tabel_7_21_BenuttGrd(float Njud, float Aj, float fyjd, float Ai, float fyid) {
  return EN3_P18_7_5_2_1_Tabel_7_10_BenuttGrd(Njud, Aj, fyjd, Ai, fyid);
}

void EN3_P18_7_5_2_1_Tabel_7_10_KNgap_ChordFaceFailure(float b0, float t0, float b1, float b2, float s, float fy0,
                                                       float gM5, float gamma, float kn, bool rond, float* Niud,
                                                       JXQ_BEZWIJKCRITERIUM* Kriterium, STL_LIT_FRM* Formule) {
  double n = 0.0;
  if (Positief({b0, t0, b1, b2, s, fy0, gM5, gamma, kn}) && Binnen71(t0, s))
    n = Rond(8.9 * kn * fy0 * t0 * t0 * std::sqrt(gamma) / s * (b1 + b2) / (2.0 * b0) / gM5, rond);
  Zet(n, BEZWIJK_BUIS_FLENS_RANDSTAAF, FRM_EN3_P18_T7_10_KN_GAP, Niud, Kriterium, Formule);
}

namespace {
// brace failure of an overlap joint: f_yi t_i (b + b_e,ov + 2 h_i f - 4 t_i) / gamma_M5
void Overlap(double b, double beov, double hi, double f, float ti, float fyi, float gM5, bool rond, STL_LIT_FRM frm,
             float* Niud, JXQ_BEZWIJKCRITERIUM* Kriterium, STL_LIT_FRM* Formule) {
  double n = 0.0;
  if (Positief({ti, fyi, gM5}) && std::isfinite(b) && std::isfinite(beov) && std::isfinite(hi) && hi > 0.0 &&
      ti <= EN3_P18_7_1_1_h6_Bep_tmax() + 1e-4f)
    n = Rond(fyi * ti * (b + beov + 2.0 * hi * f - 4.0 * ti) / gM5, rond);
  Zet(n, BEZWIJK_BUIS_WANDSTAAF, frm, Niud, Kriterium, Formule);
}
}  // namespace

void EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_25_50(float hi, float ti, float beff, float beov, float LambdaOv,
                                                         float fyi, float GammaM5, bool rond, float* Niud,
                                                         JXQ_BEZWIJKCRITERIUM* Kriterium, STL_LIT_FRM* Formule) {
  const bool ok = std::isfinite(LambdaOv) && LambdaOv >= EN3_P18_7_1_2_h6_Bep_MinOvlPerc() - 1e-4f && LambdaOv <= 50.0f;
  Overlap(beff, beov, hi, ok ? LambdaOv / 50.0 : NAN, ti, fyi, GammaM5, rond, FRM_EN3_P18_T7_10_OVL_25_50, Niud,
          Kriterium, Formule);
}

void EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_50_80(float hi, float ti, float beff, float beov, float fyi,
                                                         float GammaM5, bool rond, float* Niud,
                                                         JXQ_BEZWIJKCRITERIUM* Kriterium, STL_LIT_FRM* Formule) {
  Overlap(beff, beov, hi, 1.0, ti, fyi, GammaM5, rond, FRM_EN3_P18_T7_10_OVL_50_80, Niud, Kriterium, Formule);
}

void EN3_P18_7_5_2_1_Tabel_7_10_KNovl_BraceFailure_80_100(float hi, float bi, float ti, float beov, float fyi,
                                                          float GammaM5, bool rond, float* Niud,
                                                          JXQ_BEZWIJKCRITERIUM* Kriterium, STL_LIT_FRM* Formule) {
  Overlap(bi, beov, hi, 1.0, ti, fyi, GammaM5, rond, FRM_EN3_P18_T7_10_OVL_80_100, Niud, Kriterium, Formule);
}

void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure(float b0, float t0, float h1, float h2, float b1, float b2,
                                                       float s, float fy0, float gM5, float gamma, float kn, bool rond,
                                                       float* Niud, JXQ_BEZWIJKCRITERIUM* Kriterium,
                                                       STL_LIT_FRM* Formule) {
  double n = 0.0;
  if (Positief({b0, t0, h1, h2, b1, b2, s, fy0, gM5, gamma, kn}) && Binnen71(t0, s))
    n = Rond(8.9 * kn * fy0 * t0 * t0 * std::sqrt(gamma) / s * (b1 + b2 + h1 + h2) / (4.0 * b0) / gM5, rond);
  Zet(n, BEZWIJK_BUIS_FLENS_RANDSTAAF, FRM_EN3_P18_T7_12_KN_GAP, Niud, Kriterium, Formule);
}

void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_ChordFaceFailure_via_Tabel_7_15(float b0, float t0, float Bsom, float Hsom,
                                                                      float s, float fy0, float gM5, float gamma,
                                                                      float kn, float* Niud,
                                                                      JXQ_BEZWIJKCRITERIUM* Kriterium,
                                                                      STL_LIT_FRM* Formule) {
  // KT joint: the widths and heights of the three braces summed, over 6 b_0
  double n = 0.0;
  if (Positief({b0, t0, Bsom, Hsom, s, fy0, gM5, gamma, kn}) && Binnen71(t0, s))
    n = 8.9 * kn * fy0 * t0 * t0 * std::sqrt(gamma) / s * (Bsom + Hsom) / (6.0 * b0) / gM5;
  Zet(n, BEZWIJK_BUIS_FLENS_RANDSTAAF_KT, FRM_EN3_P18_T7_15_KT, Niud, Kriterium, Formule);
}

void EN3_P18_7_5_2_1_Tabel_7_12_KNgap_BraceFailure(float hi, float bi, float ti, float beff, float fyi, float gM5,
                                                   bool rond, float* Niud, JXQ_BEZWIJKCRITERIUM* Kriterium,
                                                   STL_LIT_FRM* Formule) {
  double n = 0.0;
  if (Positief({hi, bi, ti, beff, fyi, gM5}) && ti <= EN3_P18_7_1_1_h6_Bep_tmax() + 1e-4f)
    n = Rond(static_cast<double>(fyi) * ti * (2.0 * hi - 4.0 * ti + bi + beff) / gM5, rond);
  Zet(n, BEZWIJK_BUIS_WANDSTAAF, FRM_EN3_P18_T7_12_BRACE, Niud, Kriterium, Formule);
}

void EN3_P18_7_5_2_1_Tabel_7_12_PunchingShear(float t0, float fy0, float gM5, float s, float hi, float bi, float bep,
                                              float beta, float gamma, float* Niud, JXQ_BEZWIJKCRITERIUM* Kriterium,
                                              STL_LIT_FRM* Formule) {
  double n = 0.0;
  if (Positief({t0, fy0, gM5, s, hi, bi, bep, beta, gamma}) && Binnen71(t0, s)) {
    // punching shear governs only for beta <= 1 - 1/gamma
    if (beta > 1.0 - 1.0 / gamma + 1e-6)
      n = kGeenGrens;
    else
      n = fy0 * t0 / (std::sqrt(3.0) * s) * (2.0 * hi / s + bi + bep) / gM5;
  }
  Zet(n, BEZWIJK_BUIS_PONS, FRM_EN3_P18_T7_12_PONS, Niud, Kriterium, Formule);
}
