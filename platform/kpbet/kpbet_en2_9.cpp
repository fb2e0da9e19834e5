// EN 1992-1-1 section 9: detailing of members and particular rules.
#include "kpbet_en2_9.h"

#include <algorithm>
#include <cmath>

#include "kpbet_intern.h"

using namespace kpbet;
using namespace kpbet::intern;

namespace {
bool NL() { return KPBET_GetNorm() == NORM_EC_NL; }
// 0 outside the Eurocode annexes (and the unknown-annex warning)
bool EC() { return KPBET_EC_NORM() != 0; }
double Sin(double g) { return std::sin(Rad(g)); }
}  // namespace

void EN2_P11_NA_9_2_1_h1(double b, int /*dubbel_wap*/, double D, double* hmin, double* bmin, int* err) {
  double bm = 0.0;
  int e = DETAIL_OK;
  if (EC() && Ok(b) && NonNeg(D)) {
    bm = D <= 31.5 ? 100.0 : 125.0;
    if (b < bm) e = DETAIL_BREEDTE;
  }
  if (hmin) *hmin = 0.0;
  if (bmin) *bmin = bm;
  if (err) *err = e;
}

void EN2_P11_NA_9_2_1_1_h3(double Ac, double* a, double* b) {
  const bool ok = EC() && NonNeg(Ac);
  if (a) *a = ok ? 0.04 * Ac : 0.0;
  if (b) *b = ok ? 0.08 * Ac : 0.0;
}

double EN2_P11_NA_9_2_1_1_h5() { return EC() && NL() ? 6.0 : 0.0; }
double EN2_P11_NA_9_2_1_2_h1() { return EC() ? 0.15 : 0.0; }

int EN2_P11_9_2_1_3(int /*type*/, double h, double c, double bo, int richting, double pos, double off, double lengte,
                    double alfa, double theta, double* nieuw, int /*inklemming*/) {
  if (nieuw) *nieuw = Ok(pos) ? pos : 0.0;
  if (!EC() || !Pos(h) || !NonNeg(c) || c >= h || !NonNeg(bo) || !Ok(pos) || !Ok(off) || !NonNeg(lengte) ||
      !Ok(alfa) || !Ok(theta) || (richting != POS_TERUG && richting != POS_VOORUIT))
    return 0;
  const double d = h - c;
  double al = d;  // no strut angle: a_l = d   9.2.1.3(2), 6.2.2(5)
  if (theta > 0.0 && theta < 90.0) {
    const double a = alfa > 0.0 && alfa <= 90.0 ? alfa : 90.0;
    al = std::max(0.0, 0.9 * d * (Cot(theta) - Cot(a)) / 2.0);
  }
  double p;
  if (richting == POS_TERUG) {
    p = std::max(pos - al, off + bo / 2.0);
  } else {
    p = pos + al;
    if (lengte > 0.0) p = std::min(p, off + lengte - bo / 2.0);
  }
  if (nieuw) *nieuw = p;
  return 1;
}

double EN2_P11_9_2_2_h5_frm_9_4(double Asw, double s, double bw, double a) {
  if (!EC() || !NonNeg(Asw) || !Pos(s) || !Pos(bw) || !Ok(a) || !(Sin(a) > 0.0)) return 0.0;
  return Asw / (s * bw * Sin(a));
}

double EN2_P11_9_2_2_h5_frm_9_4_reverse(double rho, double s, double bw, double a) {
  if (!EC() || !NonNeg(rho) || !Pos(s) || !Pos(bw) || !Ok(a) || !(Sin(a) > 0.0)) return 0.0;
  return rho * s * bw * Sin(a);
}

double EN2_P11_NA_9_2_2_h5_frm_9_5N(double fck, double fyk) {
  if (!EC() || !NonNeg(fck) || !Pos(fyk)) return 0.0;
  return 0.08 * std::sqrt(fck) / fyk;
}

double EN2_P11_NA_9_2_2_h6(double d, int /*vereist*/, double a) {
  if (!EC() || !Pos(d) || !Ok(a) || !(Sin(a) > 0.0)) return 0.0;
  const double s = 0.75 * d * (1.0 + Cot(a));
  return NL() ? std::min(s, 300.0) : s;
}

double EN2_P11_NA_9_2_2_h7(double d, double a) {
  if (!EC() || !Pos(d) || !Ok(a) || !(Sin(a) > 0.0)) return 0.0;
  return 0.6 * d * (1.0 + Cot(a));
}

// Rebuilt from the reference values (the annex text was not at hand): 0.75 d, at most 500 mm, where the
// shear force exceeds half the crushing resistance; 500 mm otherwise.
double EN2_P11_NA_9_2_2_h8(double d, double VEd, double VRdmax) {
  if (!EC() || !Pos(d) || !NonNeg(VEd) || !Pos(VRdmax)) return 0.0;
  if (VEd / VRdmax <= 0.5) return 500.0;
  return std::min(0.75 * d, 500.0);
}

double EN2_P11_NA_9_2_2_h9() { return EC() ? 5.0 : 0.0; }
double EN2_P11_NA_9_3_1_1_h5() { return EC() && NL() ? 5.0 : 0.0; }
double EN2_P11_NA_9_3_1_1_h6() { return EC() && NL() ? 5.0 : 0.0; }

double EN2_P11_9_3_1_1_h3(double h) {
  if (!EC() || !Pos(h)) return 0.0;
  return std::min(2.0 * h, 250.0);
}
double EN2_P11_NA_9_3_1_1_h3(double h) { return EN2_P11_9_3_1_1_h3(h); }

void EN2_P11_NA_9_3_1_2_h3(int inklemming, int* b) {
  int v = 0;
  if (EC()) v = NL() && inklemming ? 0 : 1;
  if (b) *b = v;
}

void EN2_P11_9_3_2_h1(bool dwk, double h, double* hmin, int* err) {
  double m = 0.0;
  int e = DETAIL_OK;
  if (EC() && Ok(h) && dwk) {
    m = 200.0;
    if (h < m) e = DETAIL_HOOGTE;
  }
  if (hmin) *hmin = m;
  if (err) *err = e;
}

double EN2_P11_9_3_2_h5(double d) { return EC() && Pos(d) ? 1.5 * d : 0.0; }

void EN2_P11_NA_9_4_h1(double h, double D, double* hmin, int* err) {
  double m = 0.0;
  int e = DETAIL_OK;
  if (EC() && Ok(h) && NonNeg(D)) {
    m = D <= 31.5 ? 80.0 : 100.0;
    if (h < m) e = DETAIL_HOOGTE;
  }
  if (hmin) *hmin = m;
  if (err) *err = e;
}

double EN2_P11_9_4_3_St_Max(double pos, double r, double d) {
  if (!EC() || !NonNeg(pos) || !NonNeg(r) || !Pos(d)) return 0.0;
  return (pos < r ? 1.5 : 2.0) * d;
}
double EN2_P11_9_4_3_Sr_Max(double d) { return EC() && Pos(d) ? 0.75 * d : 0.0; }
double EN2_P11_9_4_3_Afstand_kd(double k, double d) { return EC() && Pos(k) && Pos(d) ? k * d : 0.0; }

double EN2_P11_9_4_3_Asw_min(double fck, double fyk, double sr, double st, double a) {
  if (!EC() || !NonNeg(fck) || !Pos(fyk) || !NonNeg(sr) || !NonNeg(st) || !Ok(a)) return 0.0;
  const double n = 1.5 * Sin(a) + std::cos(Rad(a));
  if (!(n > 0.0)) return 0.0;
  return 0.08 * std::sqrt(fck) / fyk * sr * st / n;
}

double EN2_P11_9_5_1_h1() { return EC() ? 4.0 : 0.0; }
double EN2_P11_NA_9_5_1_h2() {
  if (!EC()) return 0.0;
  return NL() ? 200.0 : 1.0;
}
double EN2_P11_NA_9_5_2_h1() { return EC() ? 8.0 : 0.0; }

double EN2_P11_NA_9_5_2_h2(double N, double fyd, double Ac) {
  if (!EC() || !Ok(N) || !NonNeg(fyd) || !NonNeg(Ac)) return 0.0;
  const double a = fyd > 0.0 ? 0.10 * std::fabs(N) / fyd : 0.0;
  return std::max(a, 0.002 * Ac);
}

void EN2_P11_NA_9_5_2_h3(double Ac, double* a, double* b) { EN2_P11_NA_9_2_1_1_h3(Ac, a, b); }
int EN2_P11_9_5_2_h4() { return EC() ? 4 : 0; }

double EN2_P11_9_5_3_h2(double phi, int net) {
  if (!EC() || !NonNeg(phi)) return 0.0;
  return net ? 5.0 : std::max(6.0, phi / 4.0);
}

double EN2_P11_NA_9_5_3_h3(double phi, double b, int /*voorspan*/) {
  if (!EC() || !NonNeg(phi) || !Pos(b)) return 0.0;
  double s = std::min(b, 400.0);
  if (phi > 0.0) s = std::min(s, 20.0 * phi);
  return s;
}

double EN2_P11_9_5_3_h6(bool druk) {
  if (!EC()) return 0.0;
  return druk ? 150.0 : 9999.0;
}

double EN2_P11_9_6_1_h1() { return EC() ? 4.0 : 0.0; }
double EN2_P11_NA_9_6_1_h2d() {
  if (!EC()) return 0.0;
  return NL() ? 120.0 : 1.0;
}
double EN2_P11_NA_9_6_1_h2f(double k) {
  if (!EC() || !NonNeg(k)) return 0.0;
  return NL() ? 2.5 * k : 0.0;
}
double EN2_P11_NA_9_6_1_h3() { return EC() && NL() ? 5.0 : 0.0; }

void EN2_P11_NA_9_6_2_h1_Note1(double Ac, double* a) {
  double v = 0.0;
  if (EC() && NonNeg(Ac) && !NL()) v = 0.002 * Ac;
  if (a) *a = v;
}
void EN2_P11_NA_9_6_2_h1_Note2(double Ac, double* a, double* b) { EN2_P11_NA_9_2_1_1_h3(Ac, a, b); }

double EN2_P11_9_6_2_h3(double h) { return EC() && Pos(h) ? std::min(3.0 * h, 400.0) : 0.0; }

void EN2_P11_NA_9_6_3_h2(double Ac, double Asv, double* a) {
  double v = 0.0;
  if (EC() && NonNeg(Ac) && NonNeg(Asv) && !NL()) v = std::max(0.25 * Asv, 0.001 * Ac);
  if (a) *a = v;
}

void EN2_P11_9_8_5_h3(double D, double Ac, double phi, double* As, double* phiMin, int* n) {
  double a = 0.0, pm = 0.0;
  int aantal = 0;
  if (EC() && Pos(D) && Pos(Ac) && Pos(phi) && D < 1e6) {
    const bool nl = NL();
    if (nl) {
      a = 0.003 * Ac;  // Dutch annex
    } else if (Ac <= 0.5e6) {
      a = 0.005 * Ac;  // Table 9.6N
    } else if (Ac <= 1.0e6) {
      a = 2500.0;
    } else {
      a = 0.0025 * Ac;
    }
    pm = nl ? 12.0 : 16.0;
    // clear distance along the circumference at most 200 mm: centre spacing 200 + phi
    const double omtrek = std::ceil(kPi * D / (200.0 + phi) - 1e-9);
    const double opp = std::ceil(a / (kPi * phi * phi / 4.0) - 1e-9);
    aantal = static_cast<int>(std::max({omtrek, opp, nl ? 4.0 : 6.0}));
  }
  if (As) *As = a;
  if (phiMin) *phiMin = pm;
  if (n) *n = aantal;
}

int EN2_P11_9_8_5_h4(int keuze, int alleenDruk) { return EC() && keuze && alleenDruk ? 1 : 0; }

double EN2_P11_9_Max_hoh(int type, double b, double h, double phi, int voorspan) {
  if (!EC() || !Ok(b) || !Ok(h) || !NonNeg(phi)) return 0.0;
  switch (type) {
    case EN2_BALK:
      return Pos(h) ? std::min(0.75 * h, 300.0) : 0.0;
    case EN2_PLAAT:
      return EN2_P11_9_3_1_1_h3(h);
    case EN2_KOLOM:
      return Pos(b) && Pos(h) ? EN2_P11_NA_9_5_3_h3(phi, std::min(b, h), voorspan) : 0.0;
    case EN2_WAND:
      return EN2_P11_9_6_2_h3(h);
    default:
      return 400.0;
  }
}

int EN2_P11_NA_9_Minimale_Afmetingen(double h, double b, double /*l*/, int type, int dubbel, double D, double* hmin,
                                     double* bmin, int* err) {
  double hm = 0.0, bm = 0.0;
  int e = DETAIL_OK, r = 0;
  if (Ok(h) && Ok(b) && NonNeg(D) && type >= 0 && type <= 4) {
    r = 1;
    if (type == 0 || type == 4) {
      EN2_P11_NA_9_2_1_h1(b, dubbel, D, &hm, &bm, &e);
    } else if (type == 1) {
      EN2_P11_NA_9_4_h1(h, D, &hm, &e);
    }
  }
  if (hmin) *hmin = hm;
  if (bmin) *bmin = bm;
  if (err) *err = e;
  return r;
}

int EN1536_7_1_5(int keuze, int alleenDruk) { return keuze && alleenDruk ? 1 : 0; }

int KPBET_IsOngewapendToegestaanBijBoorpaal(double D, double N, double M, const double* Aben, int keuze) {
  if (!Pos(D) || !Ok(N) || !Ok(M)) return 0;
  const double a = Aben ? *Aben : 0.0;
  if (!Ok(a)) return 0;
  const bool alleenDruk = N < 0.0 && M == 0.0 && a <= 0.0;
  return EN1536_7_1_5(keuze, alleenDruk ? 1 : 0);
}

void KPBET_BepaalMinimaleWapeningBoorpaal(double D, double phi, double* A, double* pm, int* n) {
  const double Ac = Pos(D) ? kPi * D * D / 4.0 : 0.0;
  EN2_P11_9_8_5_h3(D, Ac, phi, A, pm, n);
}

void KPBET_BepaalMinimaleWapeningBoorpaalOfOngewapend(double D, double N, double M, double phi, const double* Aben,
                                                      int keuze, int* toepassen, double* A, double* pm, int* n) {
  const bool ongewapend = KPBET_IsOngewapendToegestaanBijBoorpaal(D, N, M, Aben, keuze) == 1;
  const bool ok = Pos(D) && Pos(phi) && Ok(N) && Ok(M);
  if (toepassen) *toepassen = ok && !ongewapend ? 1 : 0;
  if (ongewapend || !ok) {
    if (A) *A = 0.0;
    if (pm) *pm = 0.0;
    if (n) *n = 0;
    return;
  }
  KPBET_BepaalMinimaleWapeningBoorpaal(D, phi, A, pm, n);
}

double KPBET_BepaalMinimaleLengteKopWapeningBoorpaal() { return 2.0; }
