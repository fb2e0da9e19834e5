// National-annex values and rules of EN 1993-1-1 (Dutch annex and recommended values): partial
// factors, strengths, NB.20, Table 6.6 with f, the lateral-torsional buckling parameters, the web above
// a support and the deflection and sway limits of 7.2.
#include <algorithm>
#include <cmath>

#include "kpstl_intern.h"
#include "kpstl_na3p11.h"
#include "kpstl_norm.h"

using kpstl::Eindig;
using kpstl::Positief;

// gamma_M0 = 1.0, gamma_M1 = 1.0, gamma_M2 = 1.25 (Dutch annex and recommended values)   6.1(1)
void NA3_P11_6_1_h1(float* Gamma_M0, float* Gamma_M1, float* Gamma_M2) {
  if (Gamma_M0) *Gamma_M0 = 1.0f;
  if (Gamma_M1) *Gamma_M1 = 1.0f;
  if (Gamma_M2) *Gamma_M2 = 1.25f;
}

// both annexes take the values of Table 3.1   3.1(2)
bool NA3_P11_3_1_h2(STLSPEC_NORM eNormStaalSpec, STLSRT eStaalSoort, float t, float* fy, float* fu, STL_LIT_ART* art) {
  return EN3_P11_3_2_1_h1(eNormStaalSpec, eStaalSoort, t, fy, fu, art);
}

// e0 = alpha (lambda - 0.2) M_Rk / N_Rk   [mm]   Dutch annex 5.3.2(3) (NB.20), with gamma_M1 = 1 the factor
// (1 - chi lambda^2 / gamma_M1) / (1 - chi lambda^2) is 1; 0 below the plateau or without N_Rk
float NA3_P11_5_3_2_h3_frm_NB_20(float alpha_k, float knik_lambda_rel, float McRd, float NcRd) {
  if (!Positief(NcRd) || !Eindig(alpha_k) || !Eindig(knik_lambda_rel) || !Eindig(McRd)) return 0.0f;
  const double e0 = alpha_k * (static_cast<double>(knik_lambda_rel) - 0.2) * McRd / NcRd;
  return kpstl::Fl(std::max(0.0, e0));
}

// k_c by EN 1993-1-1 Table 6.6 from the moment line of the member part:
//   linear (mid-length moment within M_Grens of the mean of the end moments): 1 / (1.33 - 0.33 psi),
//   psi the smaller end moment over the larger (signed), 1 without moments;
//   curved, with the span moment opposite to the end moments that count (|M| >= M_Grens):
//     both ends free 0.94 (distributed load) / 0.86 (point load), one end 0.91 / 0.82, both ends 0.90 / 0.77;
//   curved with the span moment on the side of the end moments (no case of the table): 1.
float NA3_P11_6_3_2_3_Tabel_6_6(float M_begin, float M_eind, float M_midden, float /*M_extr*/, float /*Pos_extr*/,
                                float M_Grens, float qlast, float Plast) {
  if (!Eindig(M_begin) || !Eindig(M_eind) || !Eindig(M_midden) || !Eindig(M_Grens)) return 1.0f;
  const double grens = std::fabs(static_cast<double>(M_Grens));
  if (EN3_P11_IsMomentenlijnLineair(M_midden, M_begin, M_eind, 0, -1, M_Grens)) {
    const double a = M_begin, b = M_eind;
    const double groot = std::fabs(a) >= std::fabs(b) ? a : b, klein = std::fabs(a) >= std::fabs(b) ? b : a;
    if (std::fabs(groot) < 1e-9) return 1.0f;
    const double psi = std::clamp(klein / groot, -1.0, 1.0);
    return kpstl::Fl(1.0 / (1.33 - 0.33 * psi));
  }
  const bool q = Eindig(qlast) && qlast != 0.0f;
  const bool p = Eindig(Plast) && Plast != 0.0f;
  if (!q && !p) return 1.0f;
  const bool begin = std::fabs(static_cast<double>(M_begin)) >= grens;
  const bool eind = std::fabs(static_cast<double>(M_eind)) >= grens;
  const double mid = M_midden;
  auto tegengesteld = [mid](double m) { return (m > 0 && mid < 0) || (m < 0 && mid > 0); };
  if (!begin && !eind) return q ? 0.94f : 0.86f;
  if (begin && eind) {
    const double groot = std::fabs(static_cast<double>(M_begin)) >= std::fabs(static_cast<double>(M_eind)) ? M_begin : M_eind;
    if (!tegengesteld(groot)) return 1.0f;
    return q ? 0.90f : 0.77f;
  }
  if (!tegengesteld(begin ? M_begin : M_eind)) return 1.0f;
  return q ? 0.91f : 0.82f;
}

// f = 1 - 0.5 (1 - k_c) [1 - 2 (lambda_LT - 0.8)^2] <= 1   6.3.2.3(2) (6.58), both annexes
float NA3_P11_6_3_2_3_h2(float lambda_LT_rel, float kc) {
  if (!Eindig(lambda_LT_rel) || !Eindig(kc)) return 1.0f;
  const double d = lambda_LT_rel - 0.8;
  const double f = 1.0 - 0.5 * (1.0 - kc) * (1.0 - 2.0 * d * d);
  return kpstl::Fl(std::min(1.0, f));
}

// lambda_LT,0 = 0.4 and beta = 0.75 (Dutch annex and recommended values for rolled sections)   6.3.2.3(1)
void NA3_P11_6_3_2_3_h1(float* lambda_LT_rel_0, float* Beta) {
  if (lambda_LT_rel_0) *lambda_LT_rel_0 = 0.4f;
  if (Beta) *Beta = 0.75f;
}

float NA3_P11_6_3_2_3_h1_Lambda_LT_0() { return 0.4f; }

// alpha_LT: a 0.21, b 0.34, c 0.49, d 0.76   6.3.2.2(2) Table 6.3
float NA3_P11_6_3_2_2_h2_Alpha(KNIKKROMME Kromme) {
  if (Kromme == KROMME_A0) return 0.21f;  // Table 6.3 has no curve a0: the curve a value
  return EN3_P11_6_3_1_2_h2(Kromme);
}

// R_Ed / (omega N_w;Rd) <= 1   Dutch annex 6.3.2.5 (NB.71); 999 when it cannot be formed
float NA3_P11_6_3_2_5_h1_NL_NB_71(float REd, float omega_x_buc, float Nw_Rd) {
  const double w = std::min(1.0, static_cast<double>(omega_x_buc));
  if (!Positief(w) || !Positief(Nw_Rd) || !Eindig(REd)) return KPSTL_UC_FOUT;
  return kpstl::Fl(std::fabs(static_cast<double>(REd)) / (w * Nw_Rd));
}

// N_w;Rd = b_eff t_w f_y / gamma_M1 (gamma_M1 = 1)   Dutch annex 6.3.2.5
float NA3_P11_6_3_2_5_h1_NL_Nw_Rd(float b_eff, float tw, float fy) {
  if (!Eindig(b_eff) || !Eindig(tw) || !Eindig(fy)) return 0.0f;
  return kpstl::Fl(static_cast<double>(b_eff) * tw * fy);
}

// N_cr,x = pi^2 E (b_eff t_w^3 / 12) / (2 h)^2: the web strip above the support as a strut of the
// profile height held at the bottom flange only (buckling length 2 h)   Dutch annex 6.3.2.5
float NA3_P11_6_3_2_5_h1_NL_Ncr_x(float Emod, float b_eff, float tw, float h) {
  if (!Eindig(Emod) || !Eindig(b_eff) || !Eindig(tw)) return 0.0f;
  if (!Positief(h)) return KPSTL_GROOT;
  const double pi = 3.14159265358979323846;
  const double I = static_cast<double>(b_eff) * tw * tw * tw / 12.0;
  return kpstl::Fl(pi * pi * Emod * I / (4.0 * h * static_cast<double>(h)));
}

// lambda_x = sqrt(N_w;Rd / N_cr,x); 999999 when N_cr,x is not positive
float NA3_P11_6_3_2_5_h1_NL_lambda_x_rel(float Nw_Rd, float Ncr_x) {
  if (!Positief(Ncr_x) || !Eindig(Nw_Rd) || Nw_Rd < 0) return KPSTL_SLANKHEID_FOUT;
  return kpstl::Fl(std::sqrt(static_cast<double>(Nw_Rd) / Ncr_x));
}

// horizontal deflection limits h / 150 (portal frames), h / 300 (single storey, each storey), h / 500
// (total height), given as the denominators; 1 for a norm that has none   7.2.2
void NA3_P11_7_2_2_h1(float* portal, float* single_storey, float* multi_storey, float* multi_total) {
  const bool ec = KPSTL_NormNLofCEN(__FILE__, __LINE__) != 0;
  if (portal) *portal = ec ? 150.0f : 1.0f;
  if (single_storey) *single_storey = ec ? 300.0f : 1.0f;
  if (multi_storey) *multi_storey = ec ? 300.0f : 1.0f;
  if (multi_total) *multi_total = ec ? 500.0f : 1.0f;
}

// vertical deflection limits as fractions of the span by condition 0-8 (final / additional)   7.2.1
//   0 no requirement, 1 the value 1 (no limit); Dutch annex: roofs 0.004 / 0.003 (2), 0.004 / 0.002 (3),
//   0.004 / 0.004 (4), floors 0.004 / 0.003 (5), 0.002 / 0.002 (6, 7), cantilevers 1/150 (8);
//   recommended values: 0.002 / 0.002 (L / 500) from condition 2 on. An unknown condition or norm: 0 / 0.
void NA3_P11_7_2_1_h1(int32_t conditie, float* eind, float* bij) {
  static constexpr float kNL[9][2] = {{0, 0},           {1, 1},           {0.004f, 0.003f}, {0.004f, 0.002f},
                                      {0.004f, 0.004f}, {0.004f, 0.003f}, {0.002f, 0.002f}, {0.002f, 0.002f},
                                      {0.00667f, 0.00667f}};
  float e = 0, b = 0;
  const int norm = KPSTL_NormNLofCEN(__FILE__, __LINE__);
  if (conditie >= 0 && conditie <= 8) {
    if (norm == kpstl::NORM_EC_NL) {
      e = kNL[conditie][0], b = kNL[conditie][1];
    } else if (norm == kpstl::NORM_EC_CEN) {
      e = conditie == 0 ? 0.0f : conditie == 1 ? 1.0f : 0.002f;
      b = e;
    }
  }
  if (eind) *eind = e;
  if (bij) *bij = b;
}

// q = 1.03 sqrt(1 - (V_Ed / V_pl,Rd)^2) <= 1   Dutch annex 6.2.10(6); the web has nothing left (q = 1e-10,
// code 1) when |V_Ed| >= V_pl,Rd or V_pl,Rd is not positive
void NA3_P11_6_2_10_h6_Bepaling_q(float Vsd, float Vpld, float* q, GOOD_BAD* ierr) {
  double qq = 1e-10;
  GOOD_BAD fout = 1;
  if (Positief(Vpld) && Eindig(Vsd)) {
    const double x = std::fabs(static_cast<double>(Vsd)) / Vpld;
    if (x < 1.0) {
      qq = std::min(1.0, 1.03 * std::sqrt(1.0 - x * x));
      fout = 0;
    }
  }
  kpstl::Zet(q, qq);
  if (ierr) *ierr = fout;
}
