// EN 1992-1-1 section 12 and annex queries.
#include "kpbet_en2_12.h"

#include <algorithm>
#include <cmath>

#include "kpbet_intern.h"

using namespace kpbet;
using namespace kpbet::intern;

namespace {
// alpha_cc,pl = alpha_ct,pl for the annex; 0 for the Belgian annex and unknown norms
double AlphaPl() {
  const int n = KPBET_EC_NORM();
  return n == NORM_EC_NL || n == NORM_EC_CEN ? 0.8 : 0.0;
}
}  // namespace

void EN2_P11_12_3_h1(double* a, double* b) {
  const double v = AlphaPl();
  if (a) *a = v;
  if (b) *b = v;
}

double EN2_P11_12_3_h2(double f, double g) {
  if (!NonNeg(f) || !Pos(g)) return 0.0;
  return AlphaPl() * f / g;
}

double EN2_P11_12_6_1_h3(double fcd, double b, double hw, double e) {
  if (!NonNeg(fcd) || !Pos(b) || !Pos(hw) || !NonNeg(e) || e > hw / 2.0) return 0.0;
  return fcd * b * hw * (1.0 - 2.0 * e / hw);
}

double EN2_P11_12_6_5_1_h1_Table_12_1(int zijden, double b, double lw) {
  if (!NonNeg(lw)) return 999.0;
  switch (zijden) {
    case 1:
      return 2.0;
    case 2:
      return 1.0;
    case 3:
      if (!Pos(b)) return 999.0;
      return 1.0 / (1.0 + std::pow(lw / (3.0 * b), 2));
    case 4:
      if (!Pos(b)) return 999.0;
      return b >= lw ? 1.0 / (1.0 + std::pow(lw / b, 2)) : b / (2.0 * lw);
    default:
      return 999.0;
  }
}

double EN2_P11_12_6_5_h1(int zijden, double b, double lw, double i, double f, double* l0) {
  if (l0) *l0 = 0.0;
  if (!NonNeg(lw) || !NonNeg(i) || !Ok(b) || !Ok(f)) return 0.0;
  double beta;
  if (zijden == -1) {
    if (!Pos(f)) return 0.0;
    beta = f;
  } else {
    beta = EN2_P11_12_6_5_1_h1_Table_12_1(zijden, b, lw);
    if (beta >= 999.0) return 0.0;
  }
  const double l = beta * lw;
  if (l0) *l0 = l;
  return i > 0.0 ? l / i : 0.0;
}

double EN2_P11_12_6_5_h4(int prefab, int buigvast) { return !prefab && buigvast ? 0.85 : 1.0; }

int EN2_P11_12_6_5_h5(int prefab, double lambda, double* max) {
  if (max) *max = 86.0;
  if (prefab) return STAT_NIET_VAN_TOEPASSING;
  if (!NonNeg(lambda)) return STAT_NIET_OK;
  return lambda <= 86.0 ? STAT_OK : STAT_NIET_OK;
}

double EN2_P11_12_9_1_h1(int prefab) { return prefab ? 0.0 : 120.0; }

void EN2_P11_Bijlage_C_C1_GrenzenBetonstaal(double* mx, double* mn, double* toeg) {
  if (mx) *mx = 600.0;
  if (mn) *mn = 220.0;
  if (toeg) *toeg = 400.0;
}

int EN2_P11_Bijlage_C_Table_C1_GetStaalKlasse(double eps) {
  if (!Ok(eps)) return 1;
  if (eps >= 0.075 - 1e-12) return 3;
  if (eps >= 0.05 - 1e-12) return 2;
  return 1;
}

int EN2_P11_Bijlage_E_IsVanToepassing() {
  const int n = KPBET_GetNorm();
  return n == NORM_EC_B || n == NORM_EC_CEN ? 1 : 0;
}
