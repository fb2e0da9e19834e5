// EN 1992-1-1 section 5: structural analysis.
#include "kpbet_en2_5.h"

#include <algorithm>
#include <cmath>

#include "kpbet_intern.h"
#include "kpbet_materialen.h"

using namespace kpbet;
using namespace kpbet::intern;

// A beam is deep when its span is less than three times its depth   5.3.1(3)
int EN2_P11_5_3_1_h3_Is_Gedrongen(double h, double l) {
  if (!Pos(h) || !Pos(l)) return 0;
  return l < 3.0 * h ? 1 : 0;
}

// P_m0 = P_max - Delta P_i >= 0   5.10.3(2)
void EN2_P11_5_10_3_h2(double Pmax, double dPi, double* Pm0) {
  double v = 0.0;
  if (NonNeg(Pmax) && NonNeg(dPi)) v = std::max(0.0, Pmax - dPi);
  if (Pm0) *Pm0 = v;
}

// Delta P_i = Delta P_el + Delta P_r + Delta P_mu + Delta P_sl   5.10.3(3)
void EN2_P11_5_10_3_h3(double a, double b, double c, double d, double* dPi) {
  const double s = a + b + c + d;
  if (dPi) *dPi = Ok(s) ? s : 0.0;
}

// Delta sigma_p,c+s+r = [eps_cs E_p + 0.8 Delta sigma_pr + E_p/E_cm phi sigma_c,QP] /
//   [1 + E_p/E_cm A_p/A_c (1 + A_c/I_c z_cp^2)(1 + 0.8 phi)]   (5.46)
void EN2_P11_5_10_6(double eps_cs, double Ep, double dspr, double Ecm, double phi, double scQP, double Ap, double Ac,
                    double Ic, double zcp, double* out) {
  double v = 0.0;
  if (Pos(Ecm) && Pos(Ac) && Pos(Ic) && NonNeg(Ep) && NonNeg(Ap) && Ok(eps_cs) && Ok(dspr) && Ok(phi) && Ok(scQP) &&
      Ok(zcp)) {
    const double n = Ep / Ecm;
    const double teller = eps_cs * Ep + 0.8 * dspr + n * phi * scQP;
    const double noemer = 1.0 + n * Ap / Ac * (1.0 + Ac / Ic * zcp * zcp) * (1.0 + 0.8 * phi);
    v = Div(teller, noemer);
  }
  if (out) *out = v;
}

// theta_0: Dutch annex 1/300, recommended 1/200   5.2(5)
double EN2_P11_NA_5_2_h5_theta_0() {
  const int norm = KPBET_EC_NORM();
  if (norm == 0) return 0.0;
  return norm == NORM_EC_NL ? 1.0 / 300.0 : 0.005;
}

// k5 = 0.7 (class B and C steel), k6 = 0.8 (class A)   5.5(4)
void EN2_P11_NA_5_5_k5_k6(double* k5, double* k6) {
  const int norm = KPBET_EC_NORM();
  if (k5) *k5 = norm != 0 ? 0.7 : 0.0;
  if (k6) *k6 = norm != 0 ? 0.8 : 0.0;
}

// Smallest redistribution ratio delta for a steel: k5 for class B and C, k6 for class A and for any
// steel whose class is not known   5.5(4)
double EN2_P11_NA_5_5_h4_herverdeling(int soort) {
  const bool bc = soort >= STAAL_B400A && soort <= STAAL_B600C && soort % 3 != 0;
  return bc ? 0.7 : 0.8;
}

// Second-order effects may be ignored when they raise the moments by less than 10 %:
// beta / (N_B/N_Ed - 1) < 0.1   5.8.2(6), (5.28)
int EN2_P11_5_8_2_h6(double NB, double NEd, double beta) {
  if (!Pos(NB) || !NonNeg(NEd) || !NonNeg(beta)) return 0;
  if (NEd == 0.0) return 1;
  const double r = NB / NEd - 1.0;
  if (r <= 0.0) return 0;
  return beta / r < 0.1 ? 1 : 0;
}

// gamma_cE = 1.2   5.8.6(3)
int EN2_P11_NA_5_8_6(double* gammacE) {
  const int norm = KPBET_EC_NORM();
  if (gammacE) *gammacE = norm != 0 ? 1.2 : 0.0;
  return norm != 0 ? 1 : 0;
}

// M_0e = 0.6 M_02 + 0.4 M_01 >= 0.4 M_02   (5.32)
double EN2_P11_5_8_8_2_frm_5_32_Meq(double M01, double M02) {
  if (!Ok(M01) || !Ok(M02)) return 0.0;
  return std::max(0.6 * M02 + 0.4 * M01, 0.4 * M02);
}
// e_0e = 0.6 e_02 + 0.4 e_01 >= 0.4 e_02   5.8.8.2(2)
double EN2_P11_5_8_8_2_h2(double e01, double e02) { return EN2_P11_5_8_8_2_frm_5_32_Meq(e01, e02); }

// k6 = 0.7   5.10.2.2(5)
double EN2_P11_NA_5_10_2_2_h5_k6() { return KPBET_EC_NORM() != 0 ? 0.7 : 0.0; }

// P_max = A_p sigma_p,max   (5.41)
void EN2_P11_5_10_2_1_frm5_41(double Ap, double s, double* Pmax) {
  if (Pmax) *Pmax = NonNeg(Ap) && NonNeg(s) ? Ap * s : 0.0;
}

// k1 = 0.8, k2 = 0.9; k3 = 0.95 recommended, 0.9 Dutch annex   5.10.2.1(1)
int EN2_P11_NA_5_10_2_1_k(double* k1, double* k2, double* k3) {
  const int norm = KPBET_EC_NORM();
  if (k1) *k1 = norm != 0 ? 0.8 : 0.0;
  if (k2) *k2 = norm != 0 ? 0.9 : 0.0;
  if (k3) *k3 = norm == 0 ? 0.0 : (norm == NORM_EC_NL ? 0.9 : 0.95);
  return norm != 0 ? 1 : 0;
}

// sigma_pm0 <= min{k7 f_pk; k8 f_p0,1k}, k7 = 0.75, k8 = 0.85   5.10.3(2)
double EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(double fpk, double fp01k) {
  if (!NonNeg(fpk) || !NonNeg(fp01k)) return 0.0;
  return std::min(0.75 * fpk, 0.85 * fp01k);
}
void EN2_P11_5_10_3_h2_Pm0_toegestaan(double fpk, double fp01k, double Ap, double* out) {
  if (out) *out = NonNeg(Ap) ? Ap * EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(fpk, fp01k) : 0.0;
}

// gamma_Delta_P,sup / inf: 1.0 for a linear analysis with uncracked sections; otherwise 1.2 / 0.8
// (recommended); the Dutch annex keeps 1.0   5.10.8(3)
void EN2_P11_5_10_8_h3_Opm(int lineair, double* inf, double* sup) {
  const int norm = KPBET_EC_NORM();
  double i = 0.0, s = 0.0;
  if (norm != 0) {
    i = s = 1.0;
    if (!lineair && norm != NORM_EC_NL) {
      i = 0.8;
      s = 1.2;
    }
  }
  if (inf) *inf = i;
  if (sup) *sup = s;
}

// Delta sigma_p,ULS: recommended 100 N/mm2, Dutch annex 50 N/mm2   5.10.8(2)
void EN2_P11_5_10_8_h2(double* out) {
  const int norm = KPBET_EC_NORM();
  if (out) *out = norm == 0 ? 0.0 : (norm == NORM_EC_NL ? 50.0 : 100.0);
}

// r_sup = r_inf = 1.0 (measures of 5.10.9(1) taken)
void EN2_P11_NA_5_10_9_Opm(double* rs, double* ri) {
  const int norm = KPBET_EC_NORM();
  if (rs) *rs = norm != 0 ? 1.0 : 0.0;
  if (ri) *ri = norm != 0 ? 1.0 : 0.0;
}

// P_d,t = gamma_P P_m,t   5.10.8(1)
void EN2_P11_5_10_8_h1(double g, double P, double* out) {
  if (out) *out = Ok(g) && Ok(P) ? g * P : 0.0;
}
// Delta sigma_Pd = Delta sigma_P gamma_Delta_P   5.10.8(3)
void EN2_P11_5_10_8_h3(double ds, double g, double* out) {
  if (out) *out = Ok(g) && Ok(ds) ? g * ds : 0.0;
}
// P_k,sup = r_sup P_m,t; P_k,inf = r_inf P_m,t   (5.47), (5.48)
void EN2_P11_5_10_9_h1(double rs, double ri, double P, double* ks, double* ki) {
  const bool ok = Ok(rs) && Ok(ri) && Ok(P);
  if (ks) *ks = ok ? rs * P : 0.0;
  if (ki) *ki = ok ? ri * P : 0.0;
}

// Exponent a of (5.39): 2 for circular sections; rectangular: 1.0 / 1.5 / 2.0 at N_Ed/N_Rd 0.1 / 0.7 / 1.0,
// linear between   5.8.9(4)
double EN2_P11_5_8_9_h4_factor_a(int vorm, double NEd, double NRd) {
  if (vorm == VORM_ROND) return 2.0;
  if (!NonNeg(NEd) || !Pos(NRd)) return 0.0;
  const double r = NEd / NRd;
  if (r <= 0.1) return 1.0;
  if (r <= 0.7) return 1.0 + (r - 0.1) / 0.6 * 0.5;
  if (r <= 1.0) return 1.5 + (r - 0.7) / 0.3 * 0.5;
  return 2.0;
}

// c = 10 (~ pi^2) normally, 8 for a constant first-order moment, 12 as the upper value   5.8.8.2(4)
void EN2_P11_5_8_8_2_h4_c(double* d, double* mn, double* mx) {
  const int norm = KPBET_EC_NORM();
  if (d) *d = norm != 0 ? 10.0 : 0.0;
  if (mn) *mn = norm != 0 ? 8.0 : 0.0;
  if (mx) *mx = norm != 0 ? 12.0 : 0.0;
}

double EN2_P11_5_8_7_3_frm_5_28(double M0, double beta, double NB, double NEd) {
  if (!Ok(M0) || !Ok(beta) || !Ok(NB) || !Ok(NEd)) return 0.0;
  if (NEd == 0.0 || beta == 0.0) return M0;
  const double r = NB / NEd - 1.0;
  if (r <= 0.0) return 9999.0;  // the member buckles: N_Ed >= N_B
  return M0 * (1.0 + beta / r);
}

int EN2_P11_5_10_2_2_h5(double fck_t0, int bLangs, KpbetResultaat_5_10_2_2* res, int* eGoodBad) {
  KpbetResultaat_5_10_2_2 r;
  int bad = 1;
  if (Pos(fck_t0)) {
    r.fck_t0 = fck_t0;
    r.k6 = EN2_P11_NA_5_10_2_2_h5_k6();
    r.Sigma_max = (bLangs ? r.k6 : 0.6) * fck_t0;
    bad = r.k6 > 0.0 ? 0 : 1;
  }
  if (res) *res = r;
  if (eGoodBad) *eGoodBad = bad;
  return bad == 0 ? 1 : 0;
}
