// Small services of the concrete library.
#include "kpbet_diversen.h"

#include <algorithm>
#include <cmath>

#include "kpbet_en2_12.h"
#include "kpbet_en2_6_4.h"
#include "kpbet_en2_9.h"
#include "kpbet_intern.h"
#include "kpbet_materialen.h"

using namespace kpbet;
using namespace kpbet::intern;

double KPBET_Bepaal_SM_Beton(int, int gewapend) {
  if (KPBET_GetNorm() == NORM_NEN) return 2400.0;
  return gewapend ? 2500.0 : 2400.0;
}

double KPBET_Bep_tau_s(double td, double t1) {
  if (!Ok(td) || !Ok(t1)) return 0.0;
  return KPBET_GetNorm() == NORM_NEN ? td - t1 : td;
}

double KPBET_BepaalTangentieleAfstandPonswapening(double pos, double ctrl, double d) {
  return EN2_P11_9_4_3_St_Max(pos, ctrl, d);
}

void KPBET_Bepaling_Alpha_cc_en_ct(int soort, int gewapend, double* cc, double* ct) {
  double v;
  if (soort != TOESLAG_NORMAAL) {
    v = 0.85;  // lightweight concrete   11.3.5
  } else if (gewapend) {
    v = 1.0;  // 3.1.6
  } else {
    double a = 0, b = 0;
    EN2_P11_12_3_h1(&a, &b);  // plain concrete   12.3
    v = a;
  }
  if (cc) *cc = v;
  if (ct) *ct = v;
}

int KPBET_BepaalVerhoudingsgetalPonsOmtrek(int plaats, double* beta) {
  double b = 0;
  const int rc = NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(plaats, &b);
  if (beta) *beta = rc ? b : 0.0;
  return rc ? 1 : 0;
}

double KPBET_BepaalStraalUiterstePerimeterPonsWapening(double k, double d, double rout, double* kd) {
  if (kd) *kd = 0.0;
  const int n = KPBET_EC_NORM();
  if (n == 0 || n == NORM_EC_B || !Pos(k) || !Pos(d) || !NonNeg(rout)) return 0.0;
  const double v = EN2_P11_9_4_3_Afstand_kd(k, d);  // 9.4.3(4)
  if (kd) *kd = v;
  return std::max(0.0, rout - v);
}

double KPBET_BepaalRadialeAfstandPonswapening(double d) {
  const int n = KPBET_EC_NORM();
  if (n == 0 || n == NORM_EC_B || !Pos(d)) return 9999.0;
  return EN2_P11_9_4_3_Sr_Max(d);
}

int KPBET_BepaalMinimumOppervlakPonsWapening(double fck, double fyk, double sr, double st, double a, double* A,
                                             double* diam) {
  const int n = KPBET_EC_NORM();
  double v = 0.0;
  if (n != 0 && n != NORM_EC_B) v = EN2_P11_9_4_3_Asw_min(fck, fyk, sr, st, a);
  if (!(v > 0.0)) {
    if (A) *A = 999999.0;
    if (diam) *diam = 999.0;
    return 0;
  }
  if (A) *A = v;
  if (diam) *diam = std::ceil(std::sqrt(4.0 * v / kPi) - 1e-9);
  return 1;
}

double KPBET_FactorToevalligeInklemming(int norm) {
  switch (norm) {
    case NORM_NEN:
      return 1.0 / 3.0;
    case NORM_EC_NL:
    case NORM_EC_CEN:
      return 0.15;
    case NORM_EC_B:
      return 0.25;
    default:
      return 0.0;
  }
}

int KPBET_Bepaal_Elasticiteitsmodulus_Beton(double fck, double* E) {
  const bool ok = Pos(fck) && fck < 1000.0;
  if (E) *E = ok ? EN2_P11_3_1_1_Ecm(fck) : 0.0;
  return ok ? 1 : 0;
}

// Steel diagram 0 none, 1 bilinear; concrete 0 none, 1..5 the kinds of the diagram types (rebuilt from the
// reference values)
void KPBET_Bepaal_SE_diagrammen(int t, int* s, int* b) {
  static const int staal[8] = {0, 1, 1, 1, 0, 0, 0, 1};
  static const int beton[8] = {0, 1, 2, 3, 0, 0, 4, 5};
  const bool ok = t >= 0 && t <= 7;
  if (s) *s = ok ? staal[t] : -1;
  if (b) *b = ok ? beton[t] : -1;
}

namespace {
// The smallest diameter itself; rc 1 for what the rules do not cover.
double MinDiameter(int type, int hoofd, int net, double maxHoofd, int* rc) {
  *rc = 0;
  const int n = KPBET_EC_NORM();
  if (n == 0 || !NonNeg(maxHoofd)) {
    *rc = 1;
    return 0.0;
  }
  const bool nl = n == NORM_EC_NL;
  switch (type) {
    case EN2_BALK:
      return nl && hoofd ? 6.0 : 0.0;
    case EN2_PLAAT:
    case EN2_WAND:
      return nl ? 5.0 : 0.0;
    case EN2_KOLOM:
      if (hoofd) return EN2_P11_NA_9_5_2_h1();  // 9.5.2(1)
      return EN2_P11_9_5_3_h2(maxHoofd, net);  // 9.5.3(1)
    default:
      *rc = 1;
      return 0.0;
  }
}
}  // namespace

int KPBET_bepaal_min_diameter(int type, int hoofd, int net, double maxHoofd, double* minDiam) {
  int rc = 0;
  const double d = MinDiameter(type, hoofd, net, maxHoofd, &rc);
  if (minDiam) *minDiam = d;
  return rc;
}

int KPBET_MinimumWapeningScheurenInstelbaar() { return KPBET_EC_NORM() == NORM_EC_NL ? 1 : 0; }
double KPBET_BepaalMinimumBeugelDiameter() { return KPBET_EC_NORM() == NORM_EC_NL ? 5.0 : 0.0; }

int KPBET_Bepaal_Scheurtype(int* type) {
  if (type) *type = 1;
  return 1;
}

int KPBET_convert_type_konstruktiedeel_vbc(int t) { return t >= EN2_BALK && t <= EN2_WAND ? t + 1 : -1; }

// Combination types to diagram kinds (rebuilt from the reference values)
int KPBET_Get_MNK_Type_via_CombType(int c) {
  switch (c) {
    case 1:
    case 6:
      return 6;
    case 2:
    case 3:
    case 8:
      return 7;
    case 4:
    case 5:
    case 7:
      return 1;
    default:
      return -1;
  }
}

int KPBET_GetWapPosFromLaagNr(int l) { return l >= 0 && l <= 3 ? (l % 2 == 0 ? 1 : 0) : -1; }
int KPBET_Kolwap_BevatNormVoegberekening(int norm) { return norm == NORM_EC_NL ? 1 : 0; }
