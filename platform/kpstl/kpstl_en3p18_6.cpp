// EN 1993-1-8 chapter 6: the components of joints of H and I sections (T-stubs with and without backing
// plates, base plates and anchor bolts, column web, the annex factor of 6.2.7.2(9), stiffness ratio).
#include <algorithm>
#include <cmath>

#include "kpstl_en3p18.h"
#include "kpstl_intern.h"
#include "kpstl_na3p11.h"
#include "kpstl_norm.h"

using kpstl::Eindig;
using kpstl::Fl;
using kpstl::Positief;

namespace {
double Rekenwaarde(double f, double gamma) { return Positief(f) && Positief(gamma) ? f / gamma : 0.0; }
// M_bp,Rd of a backing plate; 0 without one
double Mbp(double l, double tbp, double fy, double gM0) {
  if (!Positief(l) || !Positief(tbp)) return 0.0;
  return 0.25 * l * tbp * tbp * Rekenwaarde(fy, gM0);
}
}  // namespace

float EN3_P18_6_2_4_3_Tabel_6_2_MbpRd(float som_l_eff, float tbp, float fybp_reken, float Gamma_M0) {
  return Fl(Mbp(som_l_eff, tbp, fybp_reken, Gamma_M0));
}

// F_T,1,Rd = (4 M_pl,1,Rd + 2 M_bp,Rd) / m   Table 6.2 mode 1, method 1
float EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_1(float Mpl1Rd, float tbp, float fybp_reken, float Gamma_M0, float m,
                                                 float /*n*/, float l_eff_1) {
  if (!Positief(m) || !Eindig(Mpl1Rd) || Mpl1Rd < 0) return 0.0f;
  return Fl((4.0 * Mpl1Rd + 2.0 * Mbp(l_eff_1, tbp, fybp_reken, Gamma_M0)) / m);
}

// F_T,1,Rd = ((8 n - 2 e_w) M_pl,1,Rd + 4 n M_bp,Rd) / (2 m n - e_w (m + n)), e_w = d_w / 4,
// n = e_min at most 1.25 m   Table 6.2 mode 1, method 2
float EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2(float Mpl1Rd, float tbp, float fybp_reken, float Gamma_M0, float m,
                                                 float n, float dw, float l_eff_1) {
  if (!Positief(m) || !Positief(n) || !Eindig(dw) || dw < 0 || !Eindig(Mpl1Rd) || Mpl1Rd < 0) return 0.0f;
  const double nn = std::min<double>(n, 1.25 * m), ew = dw / 4.0;
  const double noemer = 2.0 * m * nn - ew * (m + nn);
  if (noemer <= 0.0) return 0.0f;
  return Fl(std::max(0.0, ((8.0 * nn - 2.0 * ew) * Mpl1Rd + 4.0 * nn * Mbp(l_eff_1, tbp, fybp_reken, Gamma_M0)) / noemer));
}

// F_T,2,Rd = (2 M_pl,2,Rd + n sum F_t,Rd) / (m + n)   Table 6.2 mode 2
float EN3_P18_6_2_4_3_Tabel_6_2_Mode_2(float Mpl2Rd, float Som_BtRd, float m, float n) {
  if (!Positief(m) || !Positief(n) || !Eindig(Mpl2Rd) || !Eindig(Som_BtRd)) return 0.0f;
  const double nn = std::min<double>(n, 1.25 * m);
  return Fl(std::max(0.0, (2.0 * Mpl2Rd + nn * Som_BtRd) / (m + nn)));
}

// F_T,3,Rd = sum F_t,Rd   Table 6.2 mode 3
float EN3_P18_6_2_4_3_Tabel_6_2_Mode_3(float Som_BtRd) { return Eindig(Som_BtRd) ? std::max(0.0f, Som_BtRd) : 0.0f; }

float EN3_P18_6_2_4_3_Tabel_6_2_Geen_wrikkrachten(float Mpl1Rd, float m) {
  if (!Positief(m) || !Eindig(Mpl1Rd)) return 0.0f;
  return Fl(std::max(0.0, 2.0 * Mpl1Rd / m));
}

// c = t sqrt(f_y / (3 f_jd gamma_M0)), gamma_M0 of the annex
float EN3_P18_6_2_5_h4(float fyd, float fjud, float t) {
  if (!Positief(fyd) || !Positief(fjud) || !Positief(t)) return 0.0f;
  float gM0 = 1.0f;
  NA3_P11_6_1_h1(&gM0, nullptr, nullptr);
  return Fl(t * std::sqrt(fyd / (3.0 * fjud * gM0)));
}

float EN3_P18_6_2_5_h7(float kb, float fb_d) {
  if (!Positief(kb) || !Positief(fb_d)) return 0.0f;
  // the concentration factor is at most 3 (F_Rdu <= 3.0 f_cd A_c0), also when it is passed directly
  return Fl(2.0 / 3.0 * std::min(3.0, static_cast<double>(kb)) * fb_d);
}

// Dutch annex 1.8, recommended value 1.9; no warning
int16_t NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd(float* factor) {
  const int norm = KPLIB_GetNormStaal();
  float f = KPSTL_VERH_FOUT;
  if (norm == kpstl::NORM_EC_NL) f = 1.8f;
  if (norm == kpstl::NORM_EC_CEN) f = 1.9f;
  if (factor) *factor = f;
  return f == KPSTL_VERH_FOUT ? 0 : 1;
}

float EN3_P18_6_2_6_3_h1_frm_6_15(float omega, float bef, float tw, float fyd_reken_kol, float Gamma_M0) {
  if (!Eindig(omega) || omega < 0 || !Positief(bef) || !Positief(tw)) return 0.0f;
  return Fl(omega * bef * tw * Rekenwaarde(fyd_reken_kol, Gamma_M0));
}

float EN3_P18_6_2_6_8_h1_frm_6_22(float beff_t_wb, float twb, float fy_wb, float Gamma_M0) {
  if (!Positief(beff_t_wb) || !Positief(twb)) return 0.0f;
  return Fl(double(beff_t_wb) * twb * Rekenwaarde(fy_wb, Gamma_M0));
}

float EN3_P18_6_2_3_h5_alpha(KNIKCLASSIFICATIE Classificatie) {
  if (Classificatie == KNIK_GESCHOORD) return 1.4f;
  if (Classificatie == KNIK_ONGESCHOORD) return 1.7f;
  return 0.0f;
}

float EN3_P18_6_2_2_h8(float F_f_Rd, float n, float F_vb_Rd) {
  if (!Eindig(F_f_Rd) || !Eindig(n) || !Eindig(F_vb_Rd) || n < 0) return 0.0f;
  return Fl(std::max(0.0f, F_f_Rd) + std::floor(n + 0.5) * std::max(0.0f, F_vb_Rd));
}

// alpha_b = 0.44 - 0.0003 f_yb with 235 <= f_yb <= 640 N/mm2. The fastening method does not change the
// formula. Only the Eurocode annexes 2 and 4 (others: the warning and 0).
float EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd(float F_b_Rd, float f_yb, float Gamma_M2,
                                                                            float f_ub,
                                                                            VRM_BEVESTIGINGSMETHODE /*eVerbMethode*/,
                                                                            float A_b_s_red, float* F_1_vb_Rd,
                                                                            float* F_2_vb_Rd) {
  double f1 = 0.0, f2 = 0.0;
  if (KPSTL_NormNLofCEN(__FILE__, __LINE__) != 0 && Eindig(F_b_Rd) && Positief(f_yb) && Positief(A_b_s_red)) {
    const double alpha_b = 0.44 - 0.0003 * std::clamp<double>(f_yb, 235.0, 640.0);
    f1 = std::max(0.0f, F_b_Rd);
    f2 = alpha_b * Rekenwaarde(f_ub, Gamma_M2) * A_b_s_red;
  }
  if (F_1_vb_Rd) *F_1_vb_Rd = Fl(f1);
  if (F_2_vb_Rd) *F_2_vb_Rd = Fl(f2);
  return Fl(std::min(f1, f2));
}

double EN3_P18_6_2_6_1_h13_eis(double opd_fyd, double opd_t, bool bIsBrandBerekening) {
  if (!Positief(opd_fyd) || !Positief(opd_t)) return 0.0;
  const double eps = (bIsBrandBerekening ? 0.85 : 1.0) * std::sqrt(235.0 / opd_fyd);
  return 40.0 * eps * opd_t;
}

// compression positive; no friction under tension
float EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd(float N_vrb) {
  if (!Eindig(N_vrb) || N_vrb <= 0) return 0.0f;
  return Fl(0.20 * N_vrb);
}

float EN3_P18_6_2_6_1_frm_6_7(float fyd, float A, float Gamma_M0) {
  if (!Positief(A)) return 0.0f;
  return Fl(0.9 * Rekenwaarde(fyd, Gamma_M0) * A / std::sqrt(3.0));
}

// the compressive stress is taken by its size (the callers pass compression negative)
float EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(float sigmacomEd, float fywc) {
  if (!Eindig(sigmacomEd) || !Positief(fywc)) return 1.0f;
  const double s = std::fabs(double(sigmacomEd));
  if (s <= 0.7 * fywc) return 1.0f;
  return Fl(std::max(0.0, 1.7 - s / fywc));
}

float EN3_P18_6_3_1_h6_Tabel_6_8(VRM_BEVESTIGINGSMETHODE eMethode) {
  switch (eMethode) {
    case VRM_GEBOUT_KOPPLAAT:
    case VRM_GELAST:
    case VRM_GEBOUT_FLENSHOEK: return 2.7f;
    case VRM_VOETPLAAT: return 3.1f;
    default: return 0.0f;
  }
}

float EN3_P18_6_3_1_h6(VRM_BEVESTIGINGSMETHODE eMethode, float M_j_Ed, float M_j_Rd) {
  if (!Positief(M_j_Rd) || !Eindig(M_j_Ed)) return 0.0f;
  const double r = std::fabs(double(M_j_Ed)) / M_j_Rd;
  if (r <= 2.0 / 3.0) return 1.0f;
  if (r > 1.0) return 0.0f;
  const double psi = EN3_P18_6_3_1_h6_Tabel_6_8(eMethode);
  if (psi <= 0) return 0.0f;
  return Fl(std::pow(1.5 * r, psi));
}
