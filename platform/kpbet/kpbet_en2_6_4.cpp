// EN 1992-1-1 6.4: punching; 11.6.4.1: punching of lightweight concrete.
#include "kpbet_en2_6_4.h"

#include <algorithm>
#include <cmath>

#include "kpbet_intern.h"

using namespace kpbet;
using namespace kpbet::intern;

namespace {
void Drie(double a, double b, double* c1, double* c2, double* c) {
  if (!Ok(a) || !Ok(b)) a = b = 0.0;  // an overflow of extreme input is no answer
  if (c1) *c1 = a;
  if (c2) *c2 = b;
  if (c) *c = std::max(a, b);
}
// Straight parts and quadrants of a control perimeter for a column position.
void Indeling(int soort, int& nKw, int& nY, int& nZ) {
  nKw = 4;
  nY = nZ = 0;
  if (soort == PONS_PLAATS_RAND) {
    nKw = 2;
    nY = 2;
  } else if (soort == PONS_PLAATS_HOEK) {
    nKw = 1;
    nY = 1;
    nZ = 1;
  }
}
bool Plaats(int soort) { return soort >= PONS_PLAATS_MIDDEN && soort <= PONS_PLAATS_HOEK; }
}  // namespace

// v_lRd,c = C_lRd,c k eta_1 (100 rho_l f_lck)^(1/3) 2d/a >= eta_1 v_l,min 2d/a   (11.6.50); the formula is used
// for 0.005 <= rho_l <= 0.02
void EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(double CRd, double k, double rho, double fck, double eta1, double d,
                                            double a, double vmin, double* c1, double* c2, double* c) {
  if (!NonNeg(CRd) || !NonNeg(k) || !NonNeg(rho) || !NonNeg(fck) || !NonNeg(eta1) || !NonNeg(d) || !Pos(a) ||
      !NonNeg(vmin))
    return Drie(0, 0, c1, c2, c);
  const double f = 2.0 * d / a;
  const double v1 = rho < 0.005 ? 0.0 : CRd * k * eta1 * std::cbrt(100.0 * std::min(rho, 0.02) * fck) * f;
  Drie(v1, eta1 * vmin * f, c1, c2, c);
}

// v_lRd,c = C_lRd,c k eta_1 (100 rho_l f_lck)^(1/3) + k2 sigma_cp >= eta_1 v_l,min + k2 sigma_cp   (11.6.47)
void EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c(double CRd, double k, double rho, double fck, double eta1, double k2,
                                            double scp, double vmin, double* c1, double* c2, double* c) {
  if (!NonNeg(CRd) || !NonNeg(k) || !NonNeg(rho) || !NonNeg(fck) || !NonNeg(eta1) || !Ok(k2) || !Ok(scp) ||
      !NonNeg(vmin))
    return Drie(0, 0, c1, c2, c);
  Drie(CRd * k * eta1 * std::cbrt(100.0 * std::min(rho, 0.02) * fck) + k2 * scp, eta1 * vmin + k2 * scp, c1, c2, c);
}

// Basic control perimeter at 2d from the loaded area   6.4.2(1)
double EN2_P11_6_4_2_h1_eerste_u1(double d) { return NonNeg(d) ? 2.0 * d : 0.0; }
// ... measured from the column centre: c/2 + 2d
double EN2_P11_6_4_2_h1_eerste_u1_incl(double d, double c) { return NonNeg(d) && NonNeg(c) ? 2.0 * d + c / 2.0 : 0.0; }

// beta of Figure 6.21N: 1.15 inner, 1.4 edge, 1.5 corner column
int NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(int plaats, double* beta) {
  double b = 0;
  switch (plaats) {
    case PONS_PLAATS_MIDDEN: b = 1.15; break;
    case PONS_PLAATS_RAND: b = 1.4; break;
    case PONS_PLAATS_HOEK: b = 1.5; break;
    default: break;
  }
  if (beta) *beta = b;
  return b > 0 ? 1 : 0;
}

// Reduced basic control perimeter u1* of edge and corner columns (Figure 6.20): the sides perpendicular to
// the edge count up to min(1.5 d, 0.5 c1); a circular column gives the arcs of radius D/2 + 2d. 99999 for an
// inner column (no reduced perimeter).
double EN2_P11_6_4_3_h4_u1ster(int soort, int vorm, double c1, double c2, double d) {
  if (!Pos(c1) || !Pos(c2) || !Pos(d)) return 0.0;
  if (soort == PONS_PLAATS_MIDDEN) return 99999.0;
  if (soort != PONS_PLAATS_RAND && soort != PONS_PLAATS_HOEK) return 0.0;
  if (vorm == PONS_VORM_ROND) {
    const double boog = 2.0 * kPi * (c1 / 2.0 + 2.0 * d);
    return soort == PONS_PLAATS_RAND ? boog / 2.0 : boog / 4.0;
  }
  if (soort == PONS_PLAATS_RAND) return c2 + 2.0 * std::min(1.5 * d, 0.5 * c1) + 2.0 * kPi * d;
  return std::min(1.5 * d, 0.5 * c1) + std::min(1.5 * d, 0.5 * c2) + kPi * d;
}

// f_ywd,ef = 250 + 0.25 d <= f_ywd   6.4.5(1)
double EN2_P11_6_4_5_fywd_ef(double d, double fywd) {
  if (!NonNeg(d) || !NonNeg(fywd)) return 0.0;
  return std::min(250.0 + 0.25 * d, fywd);
}

// A_sw from v_Rd,s = 1.5 (d/s_r) A_sw f_ywd,ef / (u1 d) sin alpha   (6.52)
double EN2_P11_6_4_5_Asw_sr(double vRds, double d, double sr, double f, double u1, double al) {
  if (!NonNeg(vRds) || !Pos(d) || !Pos(sr) || !Pos(f) || !Pos(u1) || !Pos(al)) return 0.0;
  return vRds * sr * u1 * d / (1.5 * d * f * std::sin(Rad(al)));
}

// k = 1 + sqrt(200/d) <= 2.0   6.4.4(1)
double EN2_P11_6_4_4_h1_k(double d) {
  if (!Pos(d)) return 0.0;
  return std::min(1.0 + std::sqrt(200.0 / d), 2.0);
}

// v_Rd,s = v_Rd,cs - 0.75 v_Rd,c   (6.52)
double EN2_P11_6_4_5_v_Rd_s(double vRdcs, double vRdc) {
  if (!Ok(vRdcs) || !Ok(vRdc)) return 0.0;
  return std::max(0.0, vRdcs - 0.75 * vRdc);
}

// u_out,ef = beta V_Ed / (v_Rd,c d)   (6.54)
double EN2_P11_6_4_5_u_out_ef(double beta, double VEd, double vRdc, double d) {
  if (!NonNeg(beta) || !NonNeg(VEd) || !Pos(vRdc) || !Pos(d)) return 0.0;
  return beta * VEd / (vRdc * d);
}

// v_Ed = beta V_Ed / (u_i d)   (6.38)
double EN2_P11_6_4_3_v_Ed(double beta, double VEd, double ui, double d) {
  if (!NonNeg(beta) || !NonNeg(VEd) || !Pos(ui) || !Pos(d)) return 0.0;
  return beta * VEd / (ui * d);
}

// beta = 1 + 0.6 pi e/(D + 4d)   (6.42)
double EN2_P11_6_4_3_h3_frm_6_42_beta(double e, double D, double d) {
  if (!Ok(e) || !NonNeg(D) || !NonNeg(d) || D + 4.0 * d <= 0.0) return 0.0;
  return 1.0 + 0.6 * kPi * std::fabs(e) / (D + 4.0 * d);
}
// beta = 1 + 1.8 sqrt((e_y/b_z)^2 + (e_z/b_y)^2)   (6.43)
double EN2_P11_6_4_3_h3_frm_6_43_beta(double ey, double bz, double ez, double by) {
  if (!Ok(ey) || !Pos(bz) || !Ok(ez) || !Pos(by)) return 0.0;
  return 1.0 + 1.8 * std::hypot(ey / bz, ez / by);
}
// beta = u1/u1* + k u1/W1 e_par   (6.44)
double EN2_P11_6_4_3_h3_frm_6_44_beta(double u1, double u1s, double k, double W1, double e) {
  if (!NonNeg(u1) || !Pos(u1s) || !NonNeg(k) || !Pos(W1) || !Ok(e)) return 0.0;
  return u1 / u1s + k * u1 / W1 * e;
}
// beta = u1/u1*   (6.46)
double EN2_P11_6_4_3_h3_frm_6_46_beta(double u1, double u1s) {
  if (!NonNeg(u1) || !Pos(u1s)) return 0.0;
  return u1 / u1s;
}

// k of Table 6.1 for c1/c2 from 0.5 to 3.0 (0.45 below 0.5; 0 outside the table above 3.0)
double EN2_P11_6_4_3_h3_T_6_1(double r) {
  if (!NonNeg(r) || r > 3.0) return 0.0;
  static const double R[] = {0.5, 1.0, 2.0, 3.0};
  static const double K[] = {0.45, 0.60, 0.70, 0.80};
  if (r <= R[0]) return K[0];
  for (int i = 1; i < 4; ++i)
    if (r <= R[i]) return K[i - 1] + (K[i] - K[i - 1]) * (r - R[i - 1]) / (R[i] - R[i - 1]);
  return K[3];
}

// v_Rd,cs = 0.75 v_Rd,c + 1.5 (d/s_r) A_sw f_ywd,ef (1/(u1 d)) sin alpha   (6.52)
double EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(double vRdc, double d, double sr, double Asw, double f,
                                                     double u1, double al) {
  if (!NonNeg(vRdc) || !Pos(d) || !Pos(sr) || !NonNeg(Asw) || !NonNeg(f) || !Pos(u1) || !Ok(al)) return 0.0;
  return 0.75 * vRdc + 1.5 * (d / sr) * Asw * f / (u1 * d) * std::sin(Rad(al));
}

// k_max: Dutch annex 1.6, recommended 1.5   6.4.5(3)
double NA2_P11_6_4_5_h1_k_max() {
  const int norm = KPBET_EC_NORM();
  if (norm == 0) return 0.0;
  return norm == NORM_EC_NL ? 1.6 : 1.5;
}

double EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(double kmax, double vRdc) {
  return NonNeg(kmax) && NonNeg(vRdc) ? kmax * vRdc : 0.0;
}

// v_Rd,cs of (6.52), at most k_max v_Rd,c
double EN2_P11_6_4_5_v_Rd_cs_frm_6_52(double vRdc, double d, double sr, double Asw, double f, double u1, double al,
                                      double kmax) {
  const double v = EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(vRdc, d, sr, Asw, f, u1, al);
  if (v == 0.0 || !NonNeg(kmax)) return 0.0;
  return std::min(v, kmax * vRdc);
}

void EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(double vRdc, double d, double sr, double Asw, double f, double u1, double al,
                                       double* kmax, double* vRdcs, double* boven, double* vRds) {
  const double k = NA2_P11_6_4_5_h1_k_max();
  const double v = EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(vRdc, d, sr, Asw, f, u1, al);
  if (kmax) *kmax = k;
  if (vRdcs) *vRdcs = v;
  if (boven) *boven = v > 0.0 ? k * vRdc : 0.0;
  if (vRds) *vRds = v > 0.0 ? v - 0.75 * vRdc : 0.0;
}

// The outermost perimeter of shear reinforcement lies within k d of u_out: k = 1.5   6.4.5(4)
double NA2_P11_6_4_5_h4_k() { return KPBET_EC_NORM() != 0 ? 1.5 : 0.0; }

// A circular column as the square of the same perimeter: c1 = c2 = pi D / 4
void EN2_P11_6_4_2_BepRondeKolom_c1_c2(double D, double* c1, double* c2) {
  const double c = NonNeg(D) ? kPi * D / 4.0 : 0.0;
  if (c1) *c1 = c;
  if (c2) *c2 = c;
}

// r_cont = 2d + l_H + 0.5 c   (6.33)
double EN2_P11_6_4_2_h8_frm_6_33(double lH, double d, double c) {
  return NonNeg(lH) && NonNeg(d) && NonNeg(c) ? 2.0 * d + lH + 0.5 * c : 0.0;
}
// r_cont = 2d + 0.56 sqrt(l1 l2)   (6.34)
double EN2_P11_6_4_2_h8_frm_6_34(double d, double l1, double l2) {
  return NonNeg(d) && NonNeg(l1) && NonNeg(l2) ? 2.0 * d + 0.56 * std::sqrt(l1 * l2) : 0.0;
}
// r_cont = 2d + 0.69 l1   (6.35)
double EN2_P11_6_4_2_h8_frm_6_35(double d, double l1) { return NonNeg(d) && NonNeg(l1) ? 2.0 * d + 0.69 * l1 : 0.0; }
// r_cont,ext = l_H + 2d + 0.5 c   (6.36)
double EN2_P11_6_4_2_h11_frm_6_36(double lH, double d, double c) { return EN2_P11_6_4_2_h8_frm_6_33(lH, d, c); }
// r_cont,int = 2(d + h_H) + 0.5 c   (6.37)
double EN2_P11_6_4_2_h11_frm_6_37(double hH, double d, double c) {
  return NonNeg(hH) && NonNeg(d) && NonNeg(c) ? 2.0 * (d + hH) + 0.5 * c : 0.0;
}

// v_Rd,c = C_Rd,c k (100 rho_l f_ck)^(1/3) + k1 sigma_cp >= v_min + k1 sigma_cp   (6.47)
void EN2_P11_6_4_4_h1_frm_6_47_vRd_c(double CRd, double k, double rho, double fck, double k1, double scp,
                                     double vmin, double* c1, double* c2, double* c) {
  if (!NonNeg(CRd) || !NonNeg(k) || !NonNeg(rho) || !NonNeg(fck) || !Ok(k1) || !Ok(scp) || !NonNeg(vmin))
    return Drie(0, 0, c1, c2, c);
  Drie(CRd * k * std::cbrt(100.0 * std::min(rho, 0.02) * fck) + k1 * scp, vmin + k1 * scp, c1, c2, c);
}

// v_Rd,c = C_Rd,c k (100 rho f_ck)^(1/3) 2d/a >= v_min 2d/a   (6.50)
void EN2_P11_6_4_4_h2_frm_6_50_vRd_c(double CRd, double k, double rho, double fck, double d, double a, double vmin,
                                     double* c1, double* c2, double* c) {
  if (!NonNeg(CRd) || !NonNeg(k) || !NonNeg(rho) || !NonNeg(fck) || !NonNeg(d) || !Pos(a) || !NonNeg(vmin))
    return Drie(0, 0, c1, c2, c);
  const double f = 2.0 * d / a;
  Drie(CRd * k * std::cbrt(100.0 * std::min(rho, 0.02) * fck) * f, vmin * f, c1, c2, c);
}

// k1 of (6.47): 0.1; the Dutch annex takes 0.5 for an axial tension in the slab
double NA2_P11_6_4_4_h1_k1(int e) {
  const int norm = KPBET_EC_NORM();
  if (norm == 0) return 0.0;
  if (norm == NORM_EC_NL && e == EN2_LOAD_TREK) return 0.5;
  return 0.1;
}

// l1 = c1 + 2 l_H1, l2 = c2 + 2 l_H2   Figure 6.17
double EN2_P11_6_4_2_h8_Bep_l1(double c1, double lH1) { return NonNeg(c1) && NonNeg(lH1) ? c1 + 2.0 * lH1 : 0.0; }
double EN2_P11_6_4_2_h8_Bep_l2(double c2, double lH2) { return NonNeg(c2) && NonNeg(lH2) ? c2 + 2.0 * lH2 : 0.0; }

// Sections within the head and in the slab are both checked when l_H > 2 h_H   6.4.2(8), (11)
int EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(double lH, double hH) {
  if (!NonNeg(lH) || !NonNeg(hH)) return 0;
  return lH > 2.0 * hH ? 1 : 0;
}

// v_Rd,max = 0.4 nu f_cd   6.4.5(3)
double NA2_P11_6_4_5_h3_vRd_max(double nu, double fcd) {
  if (KPBET_EC_NORM() == 0 || !NonNeg(nu) || !NonNeg(fcd)) return 0.0;
  return 0.4 * nu * fcd;
}

// u0: inner column its circumference; edge column c2 + 3d <= c2 + 2 c1; corner column 3d <= c1 + c2;
// a circular column as its square of equal perimeter   6.4.5(3)
double EN2_P11_6_4_5_h3_u0(int soort, int vorm, double by, double bz, double d) {
  if (!Pos(by) || !Pos(bz) || !NonNeg(d)) return 0.0;
  if (soort == PONS_PLAATS_MIDDEN) return vorm == PONS_VORM_ROND ? kPi * by : 2.0 * (by + bz);
  double c1 = by, c2 = bz;
  if (vorm == PONS_VORM_ROND) EN2_P11_6_4_2_BepRondeKolom_c1_c2(by, &c1, &c2);
  if (soort == PONS_PLAATS_RAND) return std::min(c2 + 3.0 * d, c2 + 2.0 * c1);
  if (soort == PONS_PLAATS_HOEK) return std::min(3.0 * d, c1 + c2);
  return 0.0;
}

// Length of a control perimeter at distance a around a rectangular area (sides a1, a2): nKw quarter arcs of
// radius a, the legs that run to a free edge (nY of length a1 + dY, nZ of length a2 + dZ) and the sides that
// face no edge.
double EN2_P11_6_4_2_VormRechthoek_Omtrek(double a1, double a2, int nKw, double a, int nY, double dY, int nZ,
                                          double dZ) {
  if (!NonNeg(a1) || !NonNeg(a2) || nKw < 0 || nKw > 4 || !NonNeg(a) || nY < 0 || nY > 2 || nZ < 0 || nZ > 2 ||
      !NonNeg(dY) || !NonNeg(dZ))
    return 0.0;
  const int zijden1 = 2 - (nZ > 0 ? 1 : 0);
  const int zijden2 = 2 - (nY > 0 ? 1 : 0);
  return zijden1 * a1 + nY * dY + zijden2 * a2 + nZ * dZ + nKw * kPi / 2.0 * a;
}

// The same around a circular area: nKw quarter arcs of radius D/2 + a and legs from the centre line of
// length D/2 + dY or D/2 + dZ.
double EN2_P11_6_4_2_VormRond_Omtrek(double D, int nKw, double a, int nY, double dY, int nZ, double dZ) {
  if (!NonNeg(D) || nKw < 0 || nKw > 4 || !NonNeg(a) || nY < 0 || nY > 2 || nZ < 0 || nZ > 2 || !NonNeg(dY) ||
      !NonNeg(dZ))
    return 0.0;
  return nKw * kPi / 2.0 * (D / 2.0 + a) + nY * (D / 2.0 + dY) + nZ * (D / 2.0 + dZ);
}

// beta = 1 + k M_Ed/V_Ed u1/W1   (6.39)
double EN2_P11_6_4_3_h3_frm_6_39_beta(double k, double MEd, double VEd, double u1, double W1) {
  if (!NonNeg(k) || !Ok(MEd) || !Pos(VEd) || !NonNeg(u1) || !Pos(W1)) return 0.0;
  return 1.0 + k * std::fabs(MEd) / VEd * u1 / W1;
}
// W1 = c1^2/2 + c1 c2 + 4 c2 d + 16 d^2 + 2 pi d c1   (6.41)
double EN2_P11_6_4_3_h3_frm_6_41_W1(double c1, double c2, double d) {
  if (!NonNeg(c1) || !NonNeg(c2) || !NonNeg(d)) return 0.0;
  return c1 * c1 / 2.0 + c1 * c2 + 4.0 * c2 * d + 16.0 * d * d + 2.0 * kPi * d * c1;
}
// W1 = c2^2/4 + c1 c2 + 4 c1 d + 8 d^2 + pi d c2   (6.45)
double EN2_P11_6_4_3_h3_frm_6_45_W1(double c1, double c2, double d) {
  if (!NonNeg(c1) || !NonNeg(c2) || !NonNeg(d)) return 0.0;
  return c2 * c2 / 4.0 + c1 * c2 + 4.0 * c1 * d + 8.0 * d * d + kPi * d * c2;
}

// v_Rd,c of a slab (6.47) or a column base (6.50); lightweight concrete (11.6.47) / (11.6.50)
double EN2_P11_6_4_4_v_Rd_c(int licht, int onder, double CRd, double k, double rho, double fck, double k1,
                            double scp, double vmin, double d, double a, double eta1, double k2) {
  double c = 0;
  if (!licht) {
    if (onder == PONS_FUNDERING)
      EN2_P11_6_4_4_h2_frm_6_50_vRd_c(CRd, k, rho, fck, d, a, vmin, nullptr, nullptr, &c);
    else
      EN2_P11_6_4_4_h1_frm_6_47_vRd_c(CRd, k, rho, fck, k1, scp, vmin, nullptr, nullptr, &c);
  } else {
    if (onder == PONS_FUNDERING)
      EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(CRd, k, rho, fck, eta1, d, a, vmin, nullptr, nullptr, &c);
    else
      EN2_P11_11_6_4_1_h1_frm_11_6_47_vlRd_c(CRd, k, rho, fck, eta1, k2, scp, vmin, nullptr, nullptr, &c);
  }
  return c;
}

// Distance of the perimeter u_out,ef from the column face (no head; rectangular or circular perimeter) or
// from the column centre (column with head: circular perimeter about the centre, column as a circle of
// diameter c1).
double EN2_P11_6_4_2_r_out(int uitv, int soort, int vorm, double c1, double c2, double /*d*/, double rY, double rZ,
                           double u) {
  if (!Plaats(soort) || !Pos(c1) || !Pos(c2) || !NonNeg(rY) || !NonNeg(rZ) || !Pos(u)) return 0.0;
  int nKw, nY, nZ;
  Indeling(soort, nKw, nY, nZ);
  const double boog = nKw * kPi / 2.0;
  if (uitv == KOLOMKOP_GEEN && vorm == PONS_VORM_RECHTHOEK) {
    const double recht = EN2_P11_6_4_2_VormRechthoek_Omtrek(c1, c2, 0, 0, nY, rY, nZ, rZ);
    return std::max(0.0, (u - recht) / boog);
  }
  const double recht = EN2_P11_6_4_2_VormRond_Omtrek(c1, 0, 0, nY, rY, nZ, rZ);
  const double R = std::max(0.0, (u - recht) / boog);
  return uitv == KOLOMKOP_GEEN ? std::max(0.0, R - c1 / 2.0) : R;
}

// Length u_i and enclosed area A_i of a control perimeter: rectangular at distance a from the column face, or
// circular at radius R about the column centre; slab edges at rY, rZ from the column face.
void EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede(int /*uitv*/, int soort, int /*vormKolom*/,
                                                          int /*vormKop*/, int vormOmtrek, double c1, double c2,
                                                          double rY, double rZ, double R, double a, double* ui,
                                                          double* Ai) {
  double u = 0, A = 0;
  if (Plaats(soort) && Pos(c1) && Pos(c2) && NonNeg(rY) && NonNeg(rZ) && NonNeg(R) && NonNeg(a)) {
    int nKw, nY, nZ;
    Indeling(soort, nKw, nY, nZ);
    if (vormOmtrek == PONS_VORM_RECHTHOEK) {
      u = EN2_P11_6_4_2_VormRechthoek_Omtrek(c1, c2, nKw, a, nY, rY, nZ, rZ);
      const double l1 = c1 + (nY > 0 ? rY : 0.0), l2 = c2 + (nZ > 0 ? rZ : 0.0);
      if (soort == PONS_PLAATS_MIDDEN) A = c1 * c2 + 2.0 * a * (c1 + c2) + kPi * a * a;
      else if (soort == PONS_PLAATS_RAND) A = l1 * c2 + 2.0 * a * l1 + a * c2 + kPi * a * a / 2.0;
      else A = l1 * l2 + a * l1 + a * l2 + kPi * a * a / 4.0;
    } else {
      const double ly = c1 / 2.0 + rY, lz = c1 / 2.0 + rZ;  // centre to the edges
      u = EN2_P11_6_4_2_VormRond_Omtrek(0.0, nKw, R, nY, ly, nZ, lz);
      if (soort == PONS_PLAATS_MIDDEN) A = kPi * R * R;
      else if (soort == PONS_PLAATS_RAND) A = kPi * R * R / 2.0 + 2.0 * R * ly;
      else A = kPi * R * R / 4.0 + R * ly + R * lz + ly * lz;
    }
  }
  if (ui) *ui = u;
  if (Ai) *Ai = A;
}

// Distance a from the column face at which a rectangular-column perimeter reaches a length: inner column
// 2(c1 + c2) + 2 pi a; edge column 2(c1 + r_y) + c2 + pi a; corner column, legs from the column's centre lines,
// (c1/2 + r_y) + (c2/2 + r_z) + pi a / 2.
double EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(int soort, double c1, double c2, double rY,
                                                                      double rZ, double L) {
  if (!Plaats(soort) || !NonNeg(c1) || !NonNeg(c2) || !NonNeg(rY) || !NonNeg(rZ) || !Pos(L)) return 0.0;
  double recht = 0, boog = 0;
  switch (soort) {
    case PONS_PLAATS_MIDDEN: recht = 2.0 * (c1 + c2); boog = 2.0 * kPi; break;
    case PONS_PLAATS_RAND: recht = 2.0 * (c1 + rY) + c2; boog = kPi; break;
    default: recht = c1 / 2.0 + rY + c2 / 2.0 + rZ; boog = kPi / 2.0; break;
  }
  return std::max(0.0, (L - recht) / boog);
}

// The same for a circular column of diameter c1 (legs from the centre line D/2 + r)
double EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(int soort, double c1, double rY, double rZ, double L) {
  if (!Plaats(soort) || !NonNeg(c1) || !NonNeg(rY) || !NonNeg(rZ) || !Pos(L)) return 0.0;
  int nKw, nY, nZ;
  Indeling(soort, nKw, nY, nZ);
  const double recht = EN2_P11_6_4_2_VormRond_Omtrek(c1, 0, 0, nY, rY, nZ, rZ);
  return std::max(0.0, (L - recht) / (nKw * kPi / 2.0) - c1 / 2.0);
}
