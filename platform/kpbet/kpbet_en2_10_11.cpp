// EN 1992-1-1 10.9 (Dutch annex, precast joints and walls) and section 11 (lightweight aggregate concrete).
#include "kpbet_en2_10_11.h"

#include <algorithm>
#include <cmath>

#include "kpbet_intern.h"
#include "kpbet_materialen.h"

using namespace kpbet;
using namespace kpbet::intern;

double EN2_P11_NA_10_9_8_h3() { return KPBET_EC_NORM() != 0 ? 150.0 : 0.0; }

void EN2_P11_NA_10_9_8_h4(int prefab, double* t) {
  if (KPBET_EC_NORM() == 0) return;
  if (prefab && t) *t = 100.0;
}

double EN2_P11_NA_NL_10_9_4_3_h8_voegdikte(int type, double v0) {
  static const double dikte[5] = {50, 50, 50, 50, 20};
  if (KPBET_EC_NORM() == 0 || type < 0 || type > 4 || !Ok(v0)) return 0.0;
  return dikte[type];
}

double EN2_P11_NA_NL_10_9_4_3_h8_k1(int soort, double user) {
  static const double k1[4] = {0.9, 0.7, 0.3, 0.7};
  if (KPBET_EC_NORM() == 0) return 0.0;
  if (soort >= 0 && soort <= 3) return k1[soort];
  if (soort == 4) return NonNeg(user) ? user : 0.0;
  return 0.0;
}

double EN2_P11_NA_NL_10_9_4_3_h8_f_md(double f) { return NonNeg(f) ? 0.6 * f : 0.0; }
double EN2_P11_NA_NL_10_9_4_3_h8_k5() { return KPBET_EC_NORM() != 0 ? 0.5 : 0.0; }

double EN2_P11_NA_NL_10_9_4_3_h8_k3(double k5, double fmd, double fcd) {
  if (!NonNeg(k5) || !NonNeg(fmd) || !Pos(fcd)) return 0.0;
  return std::min(1.0, k5 * fmd / fcd);
}

double EN2_P11_NA_NL_10_9_4_3_h8_k4(double b, double v, double xu) {
  if (!NonNeg(b) || !Pos(v) || !NonNeg(xu)) return 0.0;
  return std::min(b, xu) / v;
}

double EN2_P11_NA_NL_10_9_4_3_h8_f_vd(double k1, double k2, double fcd) {
  if (!NonNeg(k1) || !NonNeg(k2) || !NonNeg(fcd)) return 0.0;
  return k1 * k2 * fcd;
}

int NA2_P11_11_3_5(double* a, double* b) {
  const bool ok = KPBET_EC_NORM() != 0;
  if (a) *a = ok ? 0.85 : 0.0;
  if (b) *b = ok ? 0.85 : 0.0;
  return ok ? 1 : 0;
}

double NA2_P11_11_6_1_h1_k1() { return KPBET_EC_NORM() != 0 ? 0.15 : 0.0; }
double NA2_P11_11_6_1_h1_ClRd_c(double g) { return Pos(g) ? 0.15 / g : 0.0; }

double NA2_P11_11_6_1_h1_vmin(double flck, double k) {
  if (!NonNeg(flck) || !NonNeg(k)) return 0.0;
  return 0.028 * std::pow(k, 1.5) * std::sqrt(flck);
}

double NA2_P11_11_6_2_h1_frm_11_6_6N(double flck) {
  if (!NonNeg(flck)) return 0.0;
  return std::max(0.0, 0.5 * (1.0 - flck / 250.0));
}

double NA2_P11_11_6_4_1_h1_k2() { return KPBET_EC_NORM() != 0 ? 0.08 : 0.0; }

namespace {
bool LichtOk(double flck, double rho) { return Pos(flck) && flck < 1000.0 && Pos(rho) && rho <= 2200.0 * 1.5; }
double Eta1(double rho) { return 0.40 + 0.60 * rho / 2200.0; }
}  // namespace

double EN2_P11_11_3_1_Elcm(double flck, double rho, int) {
  if (!LichtOk(flck, rho)) return 0.0;
  const double eta = rho / 2200.0;
  return EN2_P11_3_1_1_Ecm(flck) * eta * eta;
}

double EN2_P11_11_3_1_flctm(double flck, double rho, int) {
  if (!LichtOk(flck, rho)) return 0.0;
  return EN2_P11_3_1_1_fctm(flck) * Eta1(rho);
}
double EN2_P11_11_3_1_flctk05(double flck, double rho, int t) { return 0.7 * EN2_P11_11_3_1_flctm(flck, rho, t); }
double EN2_P11_11_3_1_flctk95(double flck, double rho, int t) { return 1.3 * EN2_P11_11_3_1_flctm(flck, rho, t); }
