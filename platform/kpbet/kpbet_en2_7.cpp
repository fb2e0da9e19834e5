// EN 1992-1-1 section 7: crack control and deflection control.
#include "kpbet_en2_7.h"

#include <algorithm>
#include <cmath>

#include "kpbet_intern.h"

using namespace kpbet;
using namespace kpbet::intern;

double EN2_P11_7_3_2_ksi1(double ksi, double phi_s, double phi_p) {
  if (!NonNeg(ksi) || !NonNeg(phi_s) || !Pos(phi_p)) return 0.0;
  if (phi_s == 0.0) return std::sqrt(ksi);
  return std::sqrt(ksi * phi_s / phi_p);
}

double EN2_P11_7_3_4_alpha_e(double E_s, double E_cm) {
  if (!Pos(E_s) || !Pos(E_cm)) return 0.0;
  return E_s / E_cm;
}

double EN2_P11_7_3_4_h1(double s_rmax, double deltaEpsilon) {
  if (!NonNeg(s_rmax) || !Ok(deltaEpsilon)) return 0.0;
  return s_rmax * std::max(0.0, deltaEpsilon);
}

// k3 = 3.4, k4 = 0.425 (recommended; the Dutch annex keeps them)   7.3.4(3)
double EN2_P11_7_3_4_k3() { return KPBET_EC_NORM() != 0 ? 3.4 : 0.0; }
double EN2_P11_7_3_4_k4() { return KPBET_EC_NORM() != 0 ? 0.425 : 0.0; }

double EN2_P11_7_3_4_kt(int mnk_type) {
  const int norm = KPBET_EC_NORM();
  if (norm == 0) return 0.0;
  if (norm == NORM_EC_NL) return 0.4;  // Dutch annex: k_t = 0.4 for every load duration
  return mnk_type == MNK_KORT ? 0.6 : 0.4;
}

void EN2_P11_7_4_3_h3_formule_7_18(double zeta, double aI, double aII, double* alpha) {
  double v = 0.0;
  if (Ok(zeta) && Ok(aI) && Ok(aII)) {
    const double z = std::clamp(zeta, 0.0, 1.0);
    v = z * aII + (1.0 - z) * aI;
  }
  if (alpha) *alpha = v;
}

double EN2_P11_7_4_3_h3_formule_7_19_beta(int type) {
  switch (type) {
    case MNK_KORT:
    case MNK_KORT_FREQUENT:
    case MNK_KORT_KARAKTERISTIEK:
      return 1.0;
    case MNK_LANG:
      return 0.5;
    default:
      return -9999.0;
  }
}

void EN2_P11_7_4_3_h3_formule_7_19(double beta, double sigma_s, double sigma_sr, double* zeta) {
  double v = 0.0;
  if (NonNeg(beta) && Pos(sigma_s) && NonNeg(sigma_sr)) {
    const double r = sigma_sr / sigma_s;
    v = std::clamp(1.0 - beta * r * r, 0.0, 1.0);  // zeta = 0 for an uncracked section
  }
  if (zeta) *zeta = v;
}

// h_c,ef = min(2.5 (h - d), (h - x)/3, h/2); a section without compression zone (x <= 0, tension):
// min(2.5 (h - d), h/2). The German annex takes (h - x)/2.
double EN2_P11_7_3_2_h_cef(double h, double d, double x, int bEN_DU, int /*IsOVREK*/) {
  if (!Pos(h) || !Pos(d) || d > h || !Ok(x)) return 0.0;
  double v = std::min(2.5 * (h - d), h / 2.0);
  if (x > 0.0 && x < h) v = std::min(v, (h - x) / (bEN_DU ? 2.0 : 3.0));
  return v;
}

double EN2_P11_7_3_2_Bepaal_k1(double Nx, double h, double hs) {
  if (!Ok(Nx) || !Pos(h) || !Pos(hs)) return 0.0;
  if (Nx < 0.0) return 1.5;
  return 2.0 * hs / (3.0 * h);
}

double EN2_P11_7_3_2_Bepaal_k(double h, int flange, double b_flange) {
  if (!Pos(h)) return 0.0;
  double m = h;
  if (flange) {
    if (!Pos(b_flange)) return 0.0;
    m = std::min(h, b_flange);
  }
  if (m <= 300.0) return 1.0;
  if (m >= 800.0) return 0.65;
  return 1.0 - 0.35 * (m - 300.0) / 500.0;
}

namespace {
// Table 7.2N: steel stress [N/mm2] against the largest bar diameter [mm] for w_k 0.4, 0.3 and 0.2 mm
// (0: no value in the table)
constexpr double kSpanning[8] = {160, 200, 240, 280, 320, 360, 400, 450};
constexpr double kWk[3] = {0.2, 0.3, 0.4};
constexpr double kDiam[8][3] = {{25, 32, 40}, {16, 25, 32}, {12, 16, 20}, {8, 12, 16},
                                {6, 10, 12},  {5, 8, 10},   {4, 6, 8},    {0, 5, 6}};

// The column of table 7.2N at a crack width (interpolated); false below 0.2 mm or where a value is missing
bool Kolom(double wk, double kol[8]) {
  if (!(wk >= kWk[0] - 1e-12)) return false;
  const double w = std::min(wk, kWk[2]);
  int j = w <= kWk[1] ? 0 : 1;
  const double t = (w - kWk[j]) / (kWk[j + 1] - kWk[j]);
  for (int i = 0; i < 8; ++i) {
    const double a = kDiam[i][j], b = kDiam[i][j + 1];
    if ((a == 0.0 && t < 1.0) || (b == 0.0 && t > 0.0)) {
      kol[i] = 0.0;
    } else {
      kol[i] = a + t * (b - a);
    }
  }
  return true;
}
}  // namespace

double EN2_P11_7_3_3_table_7_2_N(double sigma, double wk, bool* binnen) {
  if (binnen) *binnen = false;
  double kol[8];
  if (!Ok(sigma) || !Ok(wk) || !Kolom(wk, kol)) return 0.0;
  if (sigma < 0.0) {  // compression: inside the table, no crack width to control
    if (binnen) *binnen = true;
    return 0.0;
  }
  if (sigma > kSpanning[7]) return 0.0;
  if (sigma <= kSpanning[0]) {
    if (binnen) *binnen = true;
    return kol[0];
  }
  for (int i = 0; i < 7; ++i) {
    if (sigma <= kSpanning[i + 1]) {
      if (kol[i] == 0.0 || kol[i + 1] == 0.0) return 0.0;
      const double t = (sigma - kSpanning[i]) / (kSpanning[i + 1] - kSpanning[i]);
      if (binnen) *binnen = true;
      return kol[i] + t * (kol[i + 1] - kol[i]);
    }
  }
  return 0.0;
}

double EN2_P11_7_3_3b_table_7_2_N(double diam, double wk) {
  double kol[8];
  if (!Pos(diam) || !Ok(wk) || !Kolom(wk, kol)) return 0.0;
  // the stress is found where the diameter lies in (kol[i+1], kol[i]]; from the first row on no stress follows
  if (diam >= kol[0]) return 0.0;
  for (int i = 0; i < 7; ++i) {
    if (kol[i + 1] == 0.0) return 0.0;
    if (diam >= kol[i + 1]) {
      const double t = (kol[i] - diam) / (kol[i] - kol[i + 1]);
      return kSpanning[i] + t * (kSpanning[i + 1] - kSpanning[i]);
    }
  }
  return 0.0;
}

namespace {
// Table 7.3N: largest bar spacing [mm] against the steel stress for w_k 0.2, 0.3 and 0.4 mm (0: no value)
constexpr double kSpanning73[6] = {160, 200, 240, 280, 320, 360};
constexpr double kHoh73[6][3] = {{200, 300, 300}, {150, 250, 300}, {100, 200, 250},
                                 {50, 150, 200},  {0, 100, 150},   {0, 50, 100}};
}  // namespace

double EN2_P11_7_3_3_table_7_3_N_rij(int rij, double wk) {
  if (rij < 0 || rij > 5 || !Ok(wk)) return 0.0;
  const double w = std::clamp(wk, 0.2, 0.4);
  const int j = w <= 0.3 ? 0 : 1;
  double t = (w - (0.2 + 0.1 * j)) / 0.1;
  if (std::fabs(t - 1.0) < 1e-9) t = 1.0;
  if (std::fabs(t) < 1e-9) t = 0.0;
  const double a = kHoh73[rij][j], b = kHoh73[rij][j + 1];
  if ((a == 0.0 && t < 1.0) || (b == 0.0 && t > 0.0)) return 0.0;
  return a + t * (b - a);
}

double EN2_P11_7_3_3_table_7_3_N_spanning(int rij) { return rij >= 0 && rij <= 5 ? kSpanning73[rij] : 0.0; }

double EN2_P11_7_3_3_table_7_3_N(double sigma, double wk, bool* binnen) {
  if (binnen) *binnen = false;
  if (!Ok(sigma) || !Ok(wk) || !(wk >= 0.2 - 1e-12) || sigma > kSpanning73[5]) return 0.0;
  double s = 0.0;
  if (sigma <= kSpanning73[0]) {
    s = EN2_P11_7_3_3_table_7_3_N_rij(0, wk);
  } else {
    int i = 0;
    while (i < 4 && sigma > kSpanning73[i + 1]) ++i;
    const double a = EN2_P11_7_3_3_table_7_3_N_rij(i, wk), b = EN2_P11_7_3_3_table_7_3_N_rij(i + 1, wk);
    if (a == 0.0 || b == 0.0) return 0.0;
    s = a + (sigma - kSpanning73[i]) / (kSpanning73[i + 1] - kSpanning73[i]) * (b - a);
  }
  if (s > 0.0 && binnen) *binnen = true;
  return s;
}

double EN2_P11_7_3_4_eps_sm_Min_eps_cm(double s, double kt, double fct, double rho, double ae, double Es,
                                       double* dA, double* dB) {
  double a = 0.0, b = 0.0;
  if (Ok(s) && NonNeg(kt) && NonNeg(fct) && Pos(rho) && NonNeg(ae) && Pos(Es)) {
    a = (s - kt * fct / rho * (1.0 + ae * rho)) / Es;
    b = 0.6 * s / Es;
  }
  if (dA) *dA = a;
  if (dB) *dB = b;
  return std::max(a, b);
}

double EN2_P11_7_3_4_s_rmax(double c, double k1, double k2, double phi, double rho, double hoh, double h, double x) {
  if (!NonNeg(c) || !Pos(k1) || !Pos(k2) || !Pos(phi) || !Pos(rho) || !Ok(hoh)) return 0.0;
  if (hoh > 5.0 * (c + phi / 2.0)) {
    if (!Pos(h) || !Ok(x) || x >= h) return 0.0;
    return 1.3 * (h - std::max(0.0, x));  // (7.14)
  }
  return EN2_P11_7_3_4_k3() * c + k1 * k2 * EN2_P11_7_3_4_k4() * phi / rho;
}

double EN2_P11_7_3_4_k2(double e1, double e2) {
  if (!Pos(e1) || !Ok(e2)) return 0.0;
  return std::clamp((e1 + std::max(0.0, e2)) / (2.0 * e1), 0.5, 1.0);
}
