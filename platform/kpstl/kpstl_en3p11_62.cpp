// EN 1993-1-1 6.2: resistance of cross-sections (yield criterion, tension, compression, bending,
// shear, torsion).
#include <algorithm>
#include <cmath>

#include "kpstl_en3p11.h"
#include "kpstl_intern.h"

using kpstl::Eindig;
using kpstl::Positief;

// (sx/fd)^2 + (sz/fd)^2 - (sx/fd)(sz/fd) + 3 (t/fd)^2 <= 1, fd = f_y / gamma_M0   EN 1993-1-1 6.2.1(5) (6.1)
// uc is the left-hand side, sigma_vgl = uc fd. 999 for both when f_y or gamma_M0 is not positive.
void EN3_P11_6_2_1_frm_6_1(float sigma_xEd, float sigma_zEd, float tau_Ed, float f_y, float Gamma_M0,
                           float* sigma_vgl_61, float* uc_frm61) {
  double uc = KPSTL_UC_FOUT, sv = KPSTL_UC_FOUT;
  if (Positief(f_y) && Positief(Gamma_M0) && Eindig(sigma_xEd) && Eindig(sigma_zEd) && Eindig(tau_Ed)) {
    const double fd = static_cast<double>(f_y) / Gamma_M0;
    const double x = sigma_xEd / fd, z = sigma_zEd / fd, t = tau_Ed / fd;
    uc = x * x + z * z - x * z + 3.0 * t * t;
    sv = uc * fd;
  }
  kpstl::Zet(sigma_vgl_61, sv), kpstl::Zet(uc_frm61, uc);
}

namespace {
// |E_d| / R_d; 999 when the resistance is not positive
float Toets(float ed, float rd) {
  if (!Positief(rd) || !Eindig(ed)) return KPSTL_UC_FOUT;
  return kpstl::Fl(std::fabs(static_cast<double>(ed)) / rd);
}
// W f / gamma; 0 (the refusal) when the section value or the strength is negative or not finite, or gamma is
// not positive: a negative resistance would let any unity check pass
float Weerstand(float w, float f, float gamma) {
  if (!Positief(gamma) || !Eindig(w) || !Eindig(f) || w < 0 || f < 0) return 0.0f;
  return kpstl::Fl(static_cast<double>(w) * f / gamma);
}
}  // namespace

// N_Ed / N_t,Rd <= 1   EN 1993-1-1 6.2.3(1) (6.5)
float EN3_P11_6_2_3_frm_6_5(float NEd, float NtRd) { return Toets(NEd, NtRd); }
// N_pl,Rd = A f_y / gamma_M0   EN 1993-1-1 6.2.3(2) (6.6)
float EN3_P11_6_2_3_TrekCapDrsn(float A, float fy, float Gamma_M0) { return Weerstand(A, fy, Gamma_M0); }

// N_u,Rd = 0.9 A_net f_u / gamma_M2   EN 1993-1-1 6.2.3(2) (6.7)
void EN3_P11_6_2_3_h2b_frm_6_7(float Anet, float fu, float GammaM2, float* NuRd, STL_LIT_FRM* Formule) {
  kpstl::Zet(NuRd, Weerstand(0.9f * Anet, fu, GammaM2));
  if (Formule) *Formule = FRM_6_7;
}

// N_c,Rd = A f_y / gamma_M0 (classes 1-3)   EN 1993-1-1 6.2.4(2) (6.10)
float EN3_P11_6_2_4_DrukCapDrsn123(float A, float fy, float Gamma_M0) { return Weerstand(A, fy, Gamma_M0); }
// N_c,Rd = A sigma_plooi / gamma_M0 (class 4, reduced stress)
float EN3_P11_6_2_4_DrukCapDrsn4Sp(float A, float sigma_plooi, float Gamma_M0) {
  return Weerstand(A, sigma_plooi, Gamma_M0);
}
// N_c,Rd = A_eff f_y / gamma_M0 (class 4)   EN 1993-1-1 6.2.4(2) (6.11)
float EN3_P11_6_2_4_DrukCapDrsn4Eff(float A_eff, float fy, float Gamma_M0) { return Weerstand(A_eff, fy, Gamma_M0); }
// N_Ed / N_c,Rd <= 1   EN 1993-1-1 6.2.4(1) (6.9)
float EN3_P11_6_2_4_frm_6_9(float NEd, float NcRd) { return Toets(NEd, NcRd); }
// M_Ed / M_c,Rd <= 1   EN 1993-1-1 6.2.5(1) (6.12)
float EN3_P11_6_2_5_frm_6_12(float Msd, float Mud) { return Toets(Msd, Mud); }
// M_pl,Rd = W_pl f_y / gamma_M0   EN 1993-1-1 6.2.5(2) (6.13)
float EN3_P11_6_2_5_frm_6_13(float Wpl, float fy, float Gamma_M0) { return Weerstand(Wpl, fy, Gamma_M0); }
// M_el,Rd = W_el,min f_y / gamma_M0   EN 1993-1-1 6.2.5(2) (6.14)
float EN3_P11_6_2_5_frm_6_14(float Wel, float fy, float Gamma_M0) { return Weerstand(Wel, fy, Gamma_M0); }
// M_c,Rd = W_eff,min f_y / gamma_M0   EN 1993-1-1 6.2.5(2) (6.15)
float EN3_P11_6_2_5_frm_6_15(float Weff, float fy, float Gamma_M0) { return Weerstand(Weff, fy, Gamma_M0); }

// holes in the tension flange may be ignored when A_f,net 0.9 f_u / gamma_M2 >= A_f f_y / gamma_M0
//   EN 1993-1-1 6.2.5(4) (6.16); the ratio (A f_y / gamma_M0) / (0.9 A_net f_u / gamma_M2), 999 when it cannot be formed
float EN3_P11_6_2_5_h4_frm_6_16(float A, float fy, float GammaM0, float Anet, float fu, float GammaM2) {
  const float eis = Weerstand(A, fy, GammaM0);
  const float net = Weerstand(0.9f * Anet, fu, GammaM2);
  return Toets(eis, net);
}

// tau_max = f_yd / sqrt(3)   EN 1993-1-1 6.2.6(2)
float EN3_P11_6_2_6_h2_max_schuifsp(float fyd) {
  if (!Eindig(fyd)) return 0.0f;
  return kpstl::Fl(fyd / std::sqrt(3.0));
}

// V_pl,Rd = A_v (f_y / sqrt(3)) / gamma_M0   EN 1993-1-1 6.2.6(2) (6.18)
float EN3_P11_6_2_6_h2_frm_6_18(double Av, double fy, double Gamma_M0) {
  if (!Positief(Gamma_M0) || !Eindig(Av) || !Eindig(fy)) return 0.0f;
  return kpstl::Fl(Av * fy / std::sqrt(3.0) / Gamma_M0);
}

// the shear checks: 6.2.6, 6.2.6(6) and the shear resistance of EN 1993-1-5 section 5
bool EN3_P11_IsDwarskrachtToetsing(STL_LIT_NORM /*norm*/, STL_LIT_ART artikel, STL_LIT_FRM /*formule*/) {
  return artikel == ART_EN3_P11_6_2_6 || artikel == ART_EN3_P11_6_2_6_h6 || artikel == ART_EN3_P15_5;
}

// alpha_T, the share of St Venant torsion in the torsional resistance (6.2.7): closed sections, angles
// and tees carry torsion by St Venant torsion alone (1); for I sections alpha_T goes from 0 (warping
// torsion only, beta_T <= 0.7) to 1 (St Venant torsion only, beta_T >= 15), linear between.
float EN3_P11_6_2_7_Bep_Alpha_T(KPPRF_TYPE_ARG ePrfType, float beta_T) {
  if (kpstl::IsKokerProfiel(ePrfType) || kpstl::IsBuisProfiel(ePrfType) || kpstl::IsTProfiel(ePrfType) ||
      kpstl::IsHoekProfiel(ePrfType))
    return 1.0f;
  if (!Eindig(beta_T)) return 0.0f;
  return kpstl::Fl(std::clamp((beta_T - 0.7) / 14.3, 0.0, 1.0));
}

// beta_T = L sqrt(G I_t / (E I_w)), the torsion parameter of a member; 1e10 without warping stiffness
float EN3_P11_6_2_7_Bep_Beta_T(float E, float G, float It, float Iw, float lengte) {
  if (!Positief(E) || !Positief(G) || !Positief(It) || !Eindig(lengte) || lengte < 0) return 0.0f;
  if (!Positief(Iw)) return KPSTL_GROOT;
  return kpstl::Fl(lengte * std::sqrt(static_cast<double>(G) * It / (static_cast<double>(E) * Iw)));
}
