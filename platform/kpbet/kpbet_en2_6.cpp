// EN 1992-1-1 section 6: bending limit, shear, torsion, partially loaded areas and fatigue.
#include "kpbet_en2_6.h"

#include <algorithm>
#include <cmath>

#include "kpbet_intern.h"
#include "kpbet_materialen.h"

using namespace kpbet;
using namespace kpbet::intern;

// Largest design stress of the reinforcement: f_yd = f_yk / gamma_s for B500   3.2.7, 6.1
double EN2_P11_6_1_h2_Max_Spanning() {
  double gc = 0, gs = 0, gp = 0;
  if (!EN2_P11_NA_2_4_2_4_tabel_2_1N(COMB_BLIJVEND_TIJDELIJK, &gc, &gs, &gp)) return 0.0;
  return 500.0 / gs;
}

// tau = V_d / (b_w d)
void EN2_P11_6_2(double Vd, double bw, double d, double* tau) {
  if (tau) *tau = Ok(Vd) && Pos(bw) && Pos(d) ? Vd / (bw * d) : 0.0;
}
// V_d = tau b_w d
void EN2_P11_6_2_b(double tau, double bw, double d, double* Vd) {
  if (Vd) *Vd = Ok(tau) && Pos(bw) && Pos(d) ? tau * bw * d : 0.0;
}

// Strut angle at which the strut just carries v_Ed. From (6.9) with z = 0.9 d, alpha_cw = 1 and
// 1/(cot theta + tan theta) = sin 2 theta / 2:  v_Ed = V_Ed/(b_w d) = 0.45 nu1 f_cd sin 2 theta, with
// nu1 = nu of (6.6N) and f_cd = alpha_cc f_ck / gamma_c (3.15, persistent situation). Theta in radians,
// clamped to 21.8..45 degrees (1 <= cot theta <= 2.5, (6.7N)); a negative value (-1) when v_Ed exceeds the
// strut's capacity at 45 degrees: the strut fails whatever the angle.
double EN2_P11_6_2_2_theta(double vEd, double fck) {
  if (!NonNeg(vEd) || !Pos(fck)) return 0.0;
  const double nu1 = NA2_P11_6_4_3_frm_6_6N(fck);
  double acc = 1.0, act = 1.0, gc = 1.5, gs = 1.15, gp = 1.15;
  EN2_P11_NA_3_1_6(&acc, &act);
  EN2_P11_NA_2_4_2_4_tabel_2_1N(COMB_BLIJVEND_TIJDELIJK, &gc, &gs, &gp);
  if (!Pos(acc) || !Pos(gc)) acc = 1.0, gc = 1.5;
  const double vMax = 0.45 * nu1 * acc * fck / gc;  // capacity at 45 degrees
  if (!Pos(vMax)) return 0.0;
  const double s = vEd / vMax;
  if (s > 1.0 + 1e-12) return -1.0;
  const double theta = 0.5 * std::asin(std::min(1.0, s));
  return std::clamp(theta, std::atan(0.4), kPi / 4.0);
}

// v_min = 0.035 k^(3/2) f_ck^(1/2)   (6.3N)
double NA2_P11_6_2_2_h1_frm_6_3N_vmin(double fck, double k) {
  if (!NonNeg(fck) || !NonNeg(k)) return 0.0;
  return 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
}

// C_Rd,c = 0.18 / gamma_c   6.2.2(1)
double NA2_P11_6_2_2_h1_CRd_c(double gc) {
  if (KPBET_EC_NORM() == 0 || !Pos(gc)) return 0.0;
  return 0.18 / gc;
}

// k = 1 + sqrt(200/d) <= 2.0   6.2.2(1)
double EN2_P11_6_2_2_h1_k(double d) {
  if (!Pos(d)) return 0.0;
  return std::min(1.0 + std::sqrt(200.0 / d), 2.0);
}

// k1 = 0.15   6.2.2(1)
double NA2_P11_6_2_2_h1_k1() { return KPBET_EC_NORM() != 0 ? 0.15 : 0.0; }

// rho_l = A_sl/(b_w d) <= 0.02; in fire the area counts with its stress ratio f_sd,fi/f_yk   6.2.2(1)
double EN2_P11_6_2_2_h1_rho_l(double Asl, double bw, double d, int brand, double fsdfi, double fyk) {
  if (!NonNeg(Asl) || !Pos(bw) || !Pos(d)) return 0.0;
  double rho = Asl / (bw * d);
  if (brand) {
    if (!Pos(fyk) || !NonNeg(fsdfi)) return 0.0;
    rho *= fsdfi / fyk;
  }
  return std::min(rho, 0.02);
}

// sigma_cp = N_Ed/A_c < 0.2 f_cd   6.2.2(1)
double EN2_P11_6_2_2_h1_sigma_cp(double Ac, double NEd, double fck, double gc) {
  if (!Pos(Ac) || !Ok(NEd) || !NonNeg(fck) || !Pos(gc)) return 0.0;
  return std::min(NEd / Ac, 0.2 * fck / gc);
}

// sigma_cp = N_Ed/A_c; 99999 for a section without area   6.2.3
double EN2_P11_NA_6_2_3_sigma_cp(double NEd, double Ac) {
  if (!Ok(NEd) || !Ok(Ac)) return 0.0;
  if (Ac == 0.0) return 99999.0;
  return NEd / Ac;
}

// Stress left for the shear reinforcement: the design stress itself (the concrete share is taken off
// by the caller)
double EN2_P11_6_2_Bep_tau_s(double tau_d) { return NonNeg(tau_d) ? tau_d : 0.0; }

// V_Rd,s = A_sw/s z f_ywd (cot theta + cot alpha) sin alpha   (6.13)
double EN2_P11_NA_6_2_3_frm_6_13_VRd_s(double Asw, double s, double z, double fywd, double th, double al) {
  if (!NonNeg(Asw) || !Pos(s) || !NonNeg(z) || !NonNeg(fywd) || !Pos(th) || !Pos(al)) return 0.0;
  return Asw / s * z * fywd * (Cot(th) + Cot(al)) * std::sin(Rad(al));
}

// V_Rd,max = alpha_cw b_w z nu_1 f_cd (cot theta + cot alpha)/(1 + cot^2 theta)   (6.14)
double EN2_P11_NA_6_2_3_frm_6_14_FRd_max(double acw, double bw, double z, double nu1, double fcd, double th,
                                          double al) {
  if (!NonNeg(acw) || !NonNeg(bw) || !NonNeg(z) || !NonNeg(nu1) || !NonNeg(fcd) || !Pos(th) || !Pos(al)) return 0.0;
  const double ct = Cot(th);
  return acw * bw * z * nu1 * fcd * (ct + Cot(al)) / (1.0 + ct * ct);
}

// A_sw,max f_ywd / (b_w s) <= 1/2 alpha_cw nu_1 f_cd / sin alpha   (6.15)
double EN2_P11_NA_6_2_3_frm_6_15_Asw_max(double acw, double nu1, double fcd, double al, double bw, double s,
                                          double fywd) {
  if (!NonNeg(acw) || !NonNeg(nu1) || !NonNeg(fcd) || !Pos(al) || !NonNeg(bw) || !NonNeg(s) || !Pos(fywd))
    return 0.0;
  return 0.5 * acw * nu1 * fcd / std::sin(Rad(al)) * bw * s / fywd;
}

// V_Rd,c = [C_Rd,c eta1 k (100 rho_l f_ck)^(1/3) + k1 sigma_cp] b_w d   (6.2.a), (11.6.2)
double EN2_P11_6_2_2_h1_frm_6_2_a(double CRd, double eta1, double k, double rho, double fck, double k1, double scp,
                                  double bw, double d) {
  if (!NonNeg(CRd) || !NonNeg(eta1) || !NonNeg(k) || !NonNeg(rho) || !NonNeg(fck) || !Ok(k1) || !Ok(scp) ||
      !NonNeg(bw) || !NonNeg(d))
    return 0.0;
  return (CRd * eta1 * k * std::cbrt(100.0 * rho * fck) + k1 * scp) * bw * d;
}

// V_Rd,c >= (v_min + k1 sigma_cp) b_w d   (6.2.b)
double EN2_P11_6_2_2_h1_frm_6_2_b(double vmin, double k1, double scp, double bw, double d) {
  if (!NonNeg(vmin) || !Ok(k1) || !Ok(scp) || !NonNeg(bw) || !NonNeg(d)) return 0.0;
  return (vmin + k1 * scp) * bw * d;
}

// alpha_cw: 1 without prestress; 1 + s/f_cd, 1.25, 2.5 (1 - s/f_cd) for sigma_cp up to 0.25, 0.5, 1.0 f_cd
// (6.11.aN)-(6.11.cN)
double EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(double Npw, double scp, double fcd) {
  if (!Ok(Npw) || !Ok(scp) || !Ok(fcd)) return 0.0;
  if (Npw == 0.0 || scp <= 0.0) return 1.0;
  if (!Pos(fcd)) return 0.0;
  if (scp <= 0.25 * fcd) return 1.0 + scp / fcd;
  if (scp <= 0.5 * fcd) return 1.25;
  if (scp < fcd) return 2.5 * (1.0 - scp / fcd);
  return 0.0;
}

// c and mu of the interface   6.2.5(2)
int EN2_P11_6_2_5_Bepaal_c_en_mu(int vlak, double* c, double* mu) {
  double cc = 0, m = 0;
  int rc = 1;
  switch (vlak) {
    case AANSLUIT_ZEER_GLAD: cc = 0.025; m = 0.5; break;
    case AANSLUIT_GLAD: cc = 0.2; m = 0.6; break;
    case AANSLUIT_RUW: cc = 0.4; m = 0.7; break;
    case AANSLUIT_VERTAND: cc = 0.5; m = 0.9; break;
    default: rc = 0;
  }
  if (c) *c = cc;
  if (mu) *mu = m;
  return rc;
}

double NA2_P11_6_4_3_frm_6_6N(double fck) {
  if (!NonNeg(fck)) return 0.0;
  return std::max(0.0, 0.6 * (1.0 - fck / 250.0));
}

// u = 2 (b + h): circumference of the rectangle   6.3.2(1)
void EN2_P11_6_3_2_h1_u(double bw, double h, double* u) {
  if (u) *u = NonNeg(bw) && NonNeg(h) ? 2.0 * (bw + h) : 0.0;
}

// Design distribution area: b2 <= b1 + h, 3 b1 and b1 + 2 a_r (edge distance); d2 alike   6.7(3), Figure 6.29
void EN2_P11_6_7_h2_b2d2(double b1, double d1, double ar, double br, double h, double* b2, double* d2) {
  double x = 0, y = 0;
  if (Pos(b1) && Pos(d1) && NonNeg(ar) && NonNeg(br) && NonNeg(h)) {
    x = std::min({b1 + h, 3.0 * b1, b1 + 2.0 * ar});
    y = std::min({d1 + h, 3.0 * d1, d1 + 2.0 * br});
  }
  if (b2) *b2 = x;
  if (d2) *d2 = y;
}

// F_Rdu / (A_c0 f_cd) = sqrt(A_c1/A_c0) <= 3.0   (6.63)
double EN2_P11_6_7_h2_kb(double a, double b, double ar, double br, double h) {
  double b2 = 0, d2 = 0;
  EN2_P11_6_7_h2_b2d2(a, b, ar, br, h, &b2, &d2);
  if (b2 <= 0.0) return 0.0;
  const float kb = std::sqrt(static_cast<float>(b2 * d2 / (a * b)));
  return std::min(kb, 3.0f);
}

// phi_eq = 1.6 sqrt(A_p) for a bundle of tendons   6.8.2(2)
double EN2_P11_6_8_2_h2(double dStreng, double Ap) {
  if (Pos(Ap)) return 1.6 * std::sqrt(Ap);
  return Pos(dStreng) ? dStreng : 0.0;
}

// xi, ratio of bond strength of tendons to ribbed reinforcing steel   Table 6.2
double EN2_P11_6_8_2_t6_2(int type, int nagerekt, double fck) {
  const bool hoog = Ok(fck) && fck >= 70.0;
  if (!nagerekt) {  // pre-tensioned
    switch (type) {
      case STAAF_STRENG7: case STAAF_STRENG3: return 0.6;
      case STAAF_DRAAD_GEPROFILEERD: return 0.7;
      case STAAF_GERIBD: return 0.8;
      default: return 0.0;
    }
  }
  switch (type) {  // bonded, post-tensioned
    case STAAF_GLAD: case STAAF_DRAAD: return hoog ? 0.15 : 0.3;
    case STAAF_STRENG7: case STAAF_STRENG3: return hoog ? 0.25 : 0.5;
    case STAAF_DRAAD_GEPROFILEERD: return hoog ? 0.3 : 0.6;
    case STAAF_GERIBD: return hoog ? 0.35 : 0.7;
    default: return 0.0;
  }
}

int EN2_P11_NA_6_2_3_h4(double bw, double z, double fck, double fcd, double Asw_s, double fywd, double cotTheta,
                        double sigma_cp, KpbetDwk623* uit) {
  if (uit) *uit = KpbetDwk623{};
  if (!std::isfinite(bw) || !std::isfinite(z) || !std::isfinite(fck) || !std::isfinite(fcd) || !std::isfinite(Asw_s) ||
      !std::isfinite(fywd) || !std::isfinite(cotTheta) || !std::isfinite(sigma_cp) || bw <= 0.0 || z <= 0.0 ||
      fck <= 0.0 || fcd <= 0.0)
    return 0;
  KpbetDwk623 r;
  r.cotTheta = std::clamp(cotTheta, 1.0, 2.5);
  r.nu1 = NA2_P11_6_4_3_frm_6_6N(fck);
  r.alpha_cw = EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(sigma_cp > 0.0 ? 1.0 : 0.0, sigma_cp, fcd);
  r.VRd_s = std::max(0.0, Asw_s) * z * std::max(0.0, fywd) * r.cotTheta;
  r.VRd_max = r.alpha_cw * bw * z * r.nu1 * fcd / (r.cotTheta + 1.0 / r.cotTheta);
  r.Asw_fywd_max = 0.5 * r.alpha_cw * r.nu1 * fcd;
  if (uit) *uit = r;
  return 1;
}

int EN2_P11_NA_NL_6_1_h10_data(int soort, double fck, double fcd, double sigma_n, double beta, double bi,
                               KpbetAansluitvlakData* uit) {
  KpbetAansluitvlakData r;
  r.soort = soort;
  if (uit) *uit = r;
  if (!std::isfinite(fck) || fck <= 0.0 || !EN2_P11_6_2_5_Bepaal_c_en_mu(soort, &r.c, &r.mu)) return 0;
  r.nu = NA2_P11_6_4_3_frm_6_6N(fck);
  // sigma_n < 0.6 f_cd; tension across the interface: c f_ctd is not taken (6.2.5(1))
  r.sigma_n = std::isfinite(sigma_n) ? std::min(sigma_n, 0.6 * std::max(0.0, fcd)) : 0.0;
  if (r.sigma_n < 0.0) r.c = 0.0;
  r.beta = std::isfinite(beta) && beta > 0.0 ? beta : 1.0;
  r.bi = std::isfinite(bi) && bi > 0.0 ? bi : 0.0;
  if (uit) *uit = r;
  return 1;
}
