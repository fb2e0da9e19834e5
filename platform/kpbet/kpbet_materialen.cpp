// Materials of EN 1992-1-1 (sections 2 and 3, annexes B and C), EN 206-1 Table F.1, cover
// (section 4), strength-class names, reinforcing and prestressing steels and bar areas.
#include "kpbet_materialen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "kpbet_intern.h"

using namespace kpbet;
using namespace kpbet::intern;

namespace {

void CopyText(const std::string& s, char* buf, int size) {
  if (buf == nullptr || size <= 0) return;
  const size_t n = std::min(s.size(), static_cast<size_t>(size - 1));
  std::memcpy(buf, s.data(), n);
  buf[n] = '\0';
}

}  // namespace

// ---------------------------------------------------------------- section 2

// Table 2.1N: gamma_c / gamma_s / gamma_p. Dutch annex: gamma_p 1.1 for persistent and transient situations.
int EN2_P11_NA_2_4_2_4_tabel_2_1N(int eComb, double* gammac, double* gammas, double* gammap) {
  double gc = 1.0, gs = 1.0, gp = 1.0;
  int rc = 0;
  const int norm = KPBET_EC_NORM();
  if (norm != 0) {
    if (eComb == COMB_BLIJVEND_TIJDELIJK) {
      gc = 1.5;
      gs = 1.15;
      gp = norm == NORM_EC_NL ? 1.1 : 1.15;
      rc = 1;
    } else if (eComb == COMB_BUITENGEWOON) {
      gc = 1.2;
      gs = 1.0;
      gp = 1.0;
      rc = 1;
    }
  }
  if (gammac) *gammac = gc;
  if (gammas) *gammas = gs;
  if (gammap) *gammap = gp;
  return rc;
}

// k_f = 1.1 (Dutch annex and recommended value); the Belgian annex gives none here (0).
double EN2_P11_2_4_2_5_h2_k_f() {
  const int norm = KPBET_EC_NORM();
  if (norm == NORM_EC_NL || norm == NORM_EC_CEN) return 1.1;
  return 0.0;
}

// gamma_c,pcm = k_f gamma_c   2.4.2.5(2)
double EN2_P11_2_4_2_5_h2_gamma_c(int bKfToepassen, double gammac) {
  if (!Ok(gammac)) return 0.0;
  if (!bKfToepassen) return gammac;
  const double kf = EN2_P11_2_4_2_5_h2_k_f();
  return kf > 0.0 ? kf * gammac : gammac;
}

// d = d_nom - 20 (d_nom < 400), 0.95 d_nom (400 <= d_nom <= 1000), d_nom - 50 (d_nom > 1000)   2.3.4.2(2)
double EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(int bIsDiamReductie, double dDiamNom) {
  if (!Pos(dDiamNom)) return 0.0;
  if (!bIsDiamReductie) return dDiamNom;
  if (dDiamNom < 400.0) return std::max(0.0, dDiamNom - 20.0);
  if (dDiamNom <= 1000.0) return 0.95 * dDiamNom;
  return dDiamNom - 50.0;
}

// gamma_P,fav = 1.0 for every design situation   2.4.2.2(1)
void EN2_P11_NA_2_4_2_2_h1(int /*ontwerpSituatie*/, double* gamma_P_fav) {
  const int norm = KPBET_EC_NORM();
  if (gamma_P_fav) *gamma_P_fav = norm != 0 ? 1.0 : 0.0;
}

// ---------------------------------------------------------------- Table 3.1

// f_cm = f_ck + 8
double EN2_P11_3_1_1_fcm(double fck) { return Pos(fck) ? fck + 8.0 : 0.0; }

// f_ctm = 0.30 f_ck^(2/3) (<= C50/60), 2.12 ln(1 + f_cm/10) (> C50/60)   Table 3.1
double EN2_P11_3_1_1_fctm(double fck) {
  if (!Pos(fck)) return 0.0;
  if (fck <= 50.0) return 0.30 * std::pow(fck, 2.0 / 3.0);
  return 2.12 * std::log(1.0 + (fck + 8.0) / 10.0);
}
double EN2_P11_3_1_1_fctk05(double fck) { return 0.7 * EN2_P11_3_1_1_fctm(fck); }
double EN2_P11_3_1_1_fctk95(double fck) { return 1.3 * EN2_P11_3_1_1_fctm(fck); }

// E_cm = 22000 (f_cm/10)^0.3   Table 3.1
double EN2_P11_3_1_1_Ecm(double fck) {
  if (!Pos(fck)) return 0.0;
  return 22000.0 * std::pow((fck + 8.0) / 10.0, 0.3);
}
// E_cm of Table 3.1: the formula's value in whole kN/mm2
double EN2_P11_3_1_1_Ecm_Tabel(double fck) {
  const double e = EN2_P11_3_1_1_Ecm(fck);
  return e > 0.0 ? 1000.0 * std::round(e / 1000.0) : 0.0;
}

// eps_c1 = 0.7 f_cm^0.31 <= 2.8 per mille   Table 3.1
double EN2_P11_3_1_1_eps_c1(double fck) {
  if (!Pos(fck)) return 0.0;
  return std::min(0.7 * std::pow(fck + 8.0, 0.31), 2.8) / 1000.0;
}
// eps_cu1 = 3.5 per mille, or 2.8 + 27 [(98 - f_cm)/100]^4 for f_ck >= 50   Table 3.1
double EN2_P11_3_1_1_eps_cu1(double fck) {
  if (!Pos(fck)) return 0.0;
  if (fck < 50.0) return 0.0035;
  const double e = (2.8 + 27.0 * std::pow((98.0 - fck - 8.0) / 100.0, 4.0)) / 1000.0;
  return Ok(e) ? e : 0.0;
}
// n = 2.0, or 1.4 + 23.4 [(90 - f_ck)/100]^4 for f_ck >= 50   Table 3.1
double EN2_P11_3_1_1_n(double fck) {
  if (!Pos(fck)) return 0.0;
  if (fck < 50.0) return 2.0;
  const double n = 1.4 + 23.4 * std::pow((90.0 - fck) / 100.0, 4.0);
  return Ok(n) ? n : 0.0;
}

namespace {
double EpsC23(double fck, int type);
double EpsCu23(double fck, int type);
}  // namespace

double EN2_P11_3_1_1_eps_c23(double fck, int type) {
  const double e = EpsC23(fck, type);
  return Ok(e) ? e : 0.0;
}
double EN2_P11_3_1_1_eps_cu23(double fck, int type) {
  const double e = EpsCu23(fck, type);
  return Ok(e) ? e : 0.0;
}

namespace {
double EpsC23(double fck, int type) {
  if (!Pos(fck)) return 0.0;
  switch (type) {
    case SPAN_REK_NIETLINEAIR: return EN2_P11_3_1_1_eps_c1(fck);
    case SPAN_REK_PARABOOL:  // eps_c2 = 2.0 + 0.085 (f_ck - 50)^0.53 per mille
      return (fck < 50.0 ? 2.0 : 2.0 + 0.085 * std::pow(fck - 50.0, 0.53)) / 1000.0;
    case SPAN_REK_BILINEAIR:  // eps_c3 = 1.75 + 0.55 (f_ck - 50)/40 per mille
      return (fck < 50.0 ? 1.75 : 1.75 + 0.55 * (fck - 50.0) / 40.0) / 1000.0;
    default: return 0.0;
  }
}

double EpsCu23(double fck, int type) {
  if (!Pos(fck)) return 0.0;
  switch (type) {
    case SPAN_REK_NIETLINEAIR: return EN2_P11_3_1_1_eps_cu1(fck);
    case SPAN_REK_PARABOOL:
    case SPAN_REK_BILINEAIR:  // eps_cu2 = eps_cu3 = 2.6 + 35 [(90 - f_ck)/100]^4 per mille
      return (fck < 50.0 ? 3.5 : 2.6 + 35.0 * std::pow((90.0 - fck) / 100.0, 4.0)) / 1000.0;
    default: return 0.0;
  }
}
}  // namespace

// nu = 0.2 uncracked, 0 cracked   3.1.3(4)
double EN2_P11_3_1_1_Poisson(int gescheurd) { return gescheurd ? 0.0 : 0.2; }

// Density for the strength calculation [kg/m3]: normal-weight concrete 2400, lightweight at most 2000 (11.1.1)
double EN2_P11_3_1_2_Rho_Sterkte(int eMatType) {
  if (eMatType == KPMAT_BETON) return 2400.0;
  if (eMatType == KPMAT_LICHTBETON) return 2000.0;
  return 0.0;
}

// s = 0.20 (R), 0.25 (N), 0.38 (S)   3.1.2(6)
double EN2_P11_3_1_2_h9_Bepaal_s(int cement) {
  switch (cement) {
    case CEMENT_S: return 0.38;
    case CEMENT_N: return 0.25;
    case CEMENT_R: return 0.20;
    default: return 0.0;
  }
}

// f_ctm,fl = max{(1.6 - h/1000) f_ctm; f_ctm}   3.1.8(1)
void EN2_P11_3_1_8_Bep_fctm_fl(double h, double fctm, double* fctm_fl_h, double* fctm_fl) {
  double a = 0.0, b = 0.0;
  if (NonNeg(h) && NonNeg(fctm)) {
    a = (1.6 - h / 1000.0) * fctm;
    b = std::max(a, fctm);
  }
  if (fctm_fl_h) *fctm_fl_h = a;
  if (fctm_fl) *fctm_fl = b;
}

// alpha_cc = 1.0, alpha_ct = 1.0 (Dutch annex and recommended values)   3.1.6
int EN2_P11_NA_3_1_6(double* alpha_cc, double* alpha_ct) {
  const int norm = KPBET_EC_NORM();
  if (alpha_cc) *alpha_cc = 1.0;
  if (alpha_ct) *alpha_ct = 1.0;
  return norm != 0 ? 1 : 0;
}

namespace {
struct Klasse {
  int fck, fcube;
};
// Table 3.1 with the classes C28/35 and C53/65 of the Dutch supplement to EN 206-1 (NEN 8005).
constexpr Klasse kNormaal[] = {{12, 15}, {16, 20}, {20, 25}, {25, 30}, {28, 35}, {30, 37}, {35, 45}, {40, 50},
                               {45, 55}, {50, 60}, {53, 65}, {55, 67}, {60, 75}, {70, 85}, {80, 95}, {90, 105}};
// Table 11.3.1 (EN 206-1 Table 8)
constexpr Klasse kLicht[] = {{8, 9},   {12, 13}, {16, 18}, {20, 22}, {25, 28}, {30, 33}, {35, 38},
                             {40, 44}, {45, 50}, {50, 55}, {55, 60}, {60, 66}, {70, 77}, {80, 88}};
}  // namespace

int EN2_P11_3_1_SetBetonKwaliteit(double fck, int soorttoeslag, int size, char* betonkwaliteit) {
  CopyText("", betonkwaliteit, size);
  if (!Pos(fck)) return 0;
  const bool licht = soorttoeslag == TOESLAG_LICHT;
  const Klasse* begin = licht ? std::begin(kLicht) : std::begin(kNormaal);
  const Klasse* end = licht ? std::end(kLicht) : std::end(kNormaal);
  for (const Klasse* k = begin; k != end; ++k) {
    if (std::fabs(fck - k->fck) < 1e-6) {
      char text[32];
      std::snprintf(text, sizeof text, "%s%d/%d", licht ? "LC" : "C", k->fck, k->fcube);
      CopyText(text, betonkwaliteit, size);
      return 1;
    }
  }
  return 0;
}

namespace {
// Reads an unsigned decimal number at p; advances p. False when no digit.
bool ReadNumber(const char*& p, double& v) {
  const char* s = p;
  std::string digits;
  while (std::isdigit(static_cast<unsigned char>(*s)) || *s == '.') digits += *s++;
  if (digits.empty() || digits == ".") return false;
  v = std::strtod(digits.c_str(), nullptr);
  p = s;
  return std::isfinite(v);
}
}  // namespace

int EN2_Str2Betonkwaliteit(const char* beton, double* fcc, double* fck) {
  if (fcc) *fcc = 0.0;
  if (fck) *fck = 0.0;
  if (beton == nullptr) return 0;
  const char* p = beton;
  while (*p == ' ') ++p;
  if ((p[0] == 'L' || p[0] == 'l') && (p[1] == 'C' || p[1] == 'c')) {
    p += 2;
  } else if (p[0] == 'C' || p[0] == 'c') {
    p += 1;
  } else {
    return 0;
  }
  double a = 0, b = 0;
  if (!ReadNumber(p, a)) return 0;
  if (*p != '/' && *p != 'x' && *p != 'X') return 0;
  ++p;
  if (!ReadNumber(p, b)) return 0;
  while (*p == ' ') ++p;
  if (*p != '\0' || a <= 0.0 || b <= 0.0) return 0;
  if (fcc) *fcc = a;
  if (fck) *fck = b;
  return 1;
}

int KPBET_Str2Betonkwaliteit(const char* szBeton, double* fckCilinder, double* fckKubus) {
  double a = 0, b = 0;
  int ok = EN2_Str2Betonkwaliteit(szBeton, &a, &b);
  if (ok) {
    // only the pairs of the class tables (normal and lightweight concrete)
    const char* p = szBeton;
    while (*p == ' ') ++p;
    const bool licht = p[0] == 'L' || p[0] == 'l';
    ok = 0;
    for (const Klasse& k : licht ? std::span<const Klasse>(kLicht) : std::span<const Klasse>(kNormaal))
      if (std::fabs(a - k.fck) < 1e-9 && std::fabs(b - k.fcube) < 1e-9) ok = 1;
  }
  if (fckCilinder) *fckCilinder = ok ? a : 0.0;
  if (fckKubus) *fckKubus = ok ? b : 0.0;
  return ok;
}

namespace {
// Norms whose concrete classes carry the Eurocode names.
bool EurocodeNamen(int norm) { return norm == NORM_GEEN || KPBET_IsEurocodeNorm(norm); }

// "B<n>" of norm 1: the whole cube strength n (1 to 9999), else 0.
int OudeKubussterkte(std::string_view s) {
  if (s.empty() || (s[0] != 'B' && s[0] != 'b')) return 0;
  s.remove_prefix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  if (s.empty() || s.size() > 4) return 0;
  int n = 0;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string_view ZonderRandBlanco(const char* t) {
  std::string_view s(t);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}
}  // namespace

int KPBET_Convert_Betonkwaliteit(const char* naam, int oudeNorm, int nieuweNorm, char* nieuweNaam, int dim) {
  CopyText("", nieuweNaam, dim);
  if (naam == nullptr) return 0;
  const bool ecOud = EurocodeNamen(oudeNorm), ecNieuw = EurocodeNamen(nieuweNorm);
  if ((!ecOud && oudeNorm != NORM_NEN) || (!ecNieuw && nieuweNorm != NORM_NEN)) return 0;
  const std::string s(ZonderRandBlanco(naam));
  char t[32];
  // A Eurocode class (also met under norm 1, whose material list offers the Eurocode names).
  double fck = 0, kubus = 0;
  if (KPBET_Str2Betonkwaliteit(s.c_str(), &fck, &kubus)) {
    const bool licht = s[0] == 'L' || s[0] == 'l';
    if (ecNieuw)
      std::snprintf(t, sizeof t, "%s%.0f/%.0f", licht ? "LC" : "C", fck, kubus);
    else if (!licht)
      std::snprintf(t, sizeof t, "B%.0f", kubus);
    else
      return 0;
    CopyText(t, nieuweNaam, dim);
    return 1;
  }
  if (oudeNorm != NORM_NEN) return 0;
  const int n = OudeKubussterkte(s);
  for (const Klasse& k : kNormaal) {
    if (n == 0 || k.fcube != n) continue;
    if (ecNieuw)
      std::snprintf(t, sizeof t, "C%d/%d", k.fck, k.fcube);
    else
      std::snprintf(t, sizeof t, "B%d", n);
    CopyText(t, nieuweNaam, dim);
    return 1;
  }
  return 0;
}

int EN2_P11_IsHogeSterkteBeton(double fck) { return Ok(fck) && fck > 50.0 ? 1 : 0; }

// ---------------------------------------------------------------- annex B: creep and shrinkage

// alpha = -1 (S), 0 (N), 1 (R)   (B.9)
double EN2_P11_Bijlage_B1_Bepaal_alpha(int cement) {
  switch (cement) {
    case CEMENT_S: return -1.0;
    case CEMENT_R: return 1.0;
    default: return 0.0;
  }
}
// alpha_ds1 = 3 (S), 4 (N), 6 (R)   (B.11)
double EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(int cement) {
  switch (cement) {
    case CEMENT_S: return 3.0;
    case CEMENT_N: return 4.0;
    case CEMENT_R: return 6.0;
    default: return 0.0;
  }
}
// alpha_ds2 = 0.13 (S), 0.12 (N), 0.11 (R)   (B.11)
double EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(int cement) {
  switch (cement) {
    case CEMENT_S: return 0.13;
    case CEMENT_N: return 0.12;
    case CEMENT_R: return 0.11;
    default: return 0.0;
  }
}

// phi(t, t0) = phi_0 beta_c(t, t0)   (B.1); phi_0 = phi_RH beta(f_cm) beta(t0)   (B.2)
double EN2_P11_Bijlage_B1_tbv_3_1_4_h4(double fck, double h0, double RH, double t0, int cement, double t,
                                       KpbetKruipRecord* rec) {
  KpbetKruipRecord r;
  if (!Pos(fck) || !Pos(h0) || !NonNeg(RH) || !Pos(t0) || !Pos(t)) {
    if (rec) *rec = r;
    return 0.0;
  }
  r.fcm = fck + 8.0;
  // alpha_1,2,3 = (35/f_cm)^0.7, ^0.2, ^0.5   (B.8c)
  r.alpha1 = std::pow(35.0 / r.fcm, 0.7);
  r.alpha2 = std::pow(35.0 / r.fcm, 0.2);
  r.alpha3 = std::pow(35.0 / r.fcm, 0.5);
  // t0 = t0,T (9/(2 + t0,T^1.2) + 1)^alpha >= 0.5   (B.9)
  r.t0_corr = std::max(0.5, t0 * std::pow(9.0 / (2.0 + std::pow(t0, 1.2)) + 1.0, EN2_P11_Bijlage_B1_Bepaal_alpha(cement)));
  // phi_RH   (B.3a), (B.3b)
  const double droog = (1.0 - RH / 100.0) / (0.1 * std::cbrt(h0));
  r.phi_RH = r.fcm <= 35.0 ? 1.0 + droog : (1.0 + droog * r.alpha1) * r.alpha2;
  r.beta_fcm = 16.8 / std::sqrt(r.fcm);                       // (B.4)
  r.beta_t0 = 1.0 / (0.1 + std::pow(r.t0_corr, 0.20));        // (B.5)
  r.phi_0 = r.phi_RH * r.beta_fcm * r.beta_t0;                // (B.2)
  // beta_H = 1.5 [1 + (0.012 RH)^18] h0 + 250 (alpha_3) <= 1500 (alpha_3)   (B.8a), (B.8b)
  const double a3 = r.fcm <= 35.0 ? 1.0 : r.alpha3;
  r.beta_H = std::min(1.5 * (1.0 + std::pow(0.012 * RH, 18.0)) * h0 + 250.0 * a3, 1500.0 * a3);
  // beta_c = [(t - t0)/(beta_H + t - t0)]^0.3   (B.7)
  const double dt = t - r.t0_corr;
  r.beta_c = dt > 0.0 ? std::pow(dt / (r.beta_H + dt), 0.3) : 0.0;
  const double phi = r.phi_0 * r.beta_c;
  if (!std::isfinite(phi)) {
    if (rec) *rec = KpbetKruipRecord{};
    return 0.0;
  }
  if (rec) *rec = r;
  return phi;
}

// k_h of Table 3.3 (interpolated; 1.0 below h0 = 100, 0.70 above 500)
double EN2_P11_3_1_4_Tabel_3_3_kh(double h0) {
  if (!Ok(h0)) return 0.0;
  static const double H[] = {100, 200, 300, 500};
  static const double K[] = {1.0, 0.85, 0.75, 0.70};
  if (h0 <= H[0]) return K[0];
  for (int i = 1; i < 4; ++i)
    if (h0 <= H[i]) return K[i - 1] + (K[i] - K[i - 1]) * (h0 - H[i - 1]) / (H[i] - H[i - 1]);
  return K[3];
}

// eps_cs = eps_cd + eps_ca   (3.8); eps_cd = beta_ds k_h eps_cd,0   (3.9); eps_ca = beta_as eps_ca(inf)   (3.11)
double EN2_P11_3_1_4_h6_epscs(double fck, double h0, double RH, double ts, int cement, double t,
                              KpbetKrimpRecord* rec) {
  KpbetKrimpRecord r;
  if (!Pos(fck) || !Pos(h0) || !NonNeg(RH) || !NonNeg(ts) || !NonNeg(t)) {
    if (rec) *rec = r;
    return 0.0;
  }
  const double fcm = fck + 8.0;
  // beta_RH = 1.55 [1 - (RH/RH0)^3]   (B.12); no drying above 100 %
  r.beta_RH = std::max(0.0, 1.55 * (1.0 - std::pow(RH / 100.0, 3.0)));
  // eps_cd,0 = 0.85 [(220 + 110 alpha_ds1) exp(-alpha_ds2 f_cm/f_cmo)] 10^-6 beta_RH   (B.11)
  r.eps_cd0 = 0.85 * (220.0 + 110.0 * EN2_P11_Bijlage_B1_Bepaal_alpha_ds1(cement)) *
              std::exp(-EN2_P11_Bijlage_B1_Bepaal_alpha_ds2(cement) * fcm / 10.0) * 1e-6 * r.beta_RH;
  r.kh = EN2_P11_3_1_4_Tabel_3_3_kh(h0);
  // beta_ds = (t - ts)/((t - ts) + 0.04 sqrt(h0^3))   (3.10); no drying before ts
  const double dt = t - ts;
  r.beta_ds = dt > 0.0 ? dt / (dt + 0.04 * std::sqrt(h0 * h0 * h0)) : 0.0;
  r.eps_cd = r.beta_ds * r.kh * r.eps_cd0;
  r.eps_ca_inf = 2.5 * (fck - 10.0) * 1e-6;                   // (3.12)
  r.beta_as = 1.0 - std::exp(-0.2 * std::sqrt(t));           // (3.13)
  r.eps_ca = r.beta_as * r.eps_ca_inf;
  if (rec) *rec = r;
  return r.eps_cd + r.eps_ca;
}

// ---------------------------------------------------------------- steels

double EN2_P11_3_2_7_Es() { return 200000.0; }
double EN2_P11_3_2_7_h3_SM_betonstaal() { return 7850.0; }
// eps_ud = 0.9 eps_uk   3.2.7(2) note 1
double EN2_P11_3_2_7_Bepaal_eps_sud(double eps_uk) { return NonNeg(eps_uk) ? 0.9 * eps_uk : 0.0; }
double EN2_P11_3_3_6_Bepaal_eps_sud(double eps_uk) { return NonNeg(eps_uk) ? 0.9 * eps_uk : 0.0; }
double EN2_P11_3_3_6_h4_SM_voorspanstaal() { return 7850.0; }

// Delta sigma_pr / sigma_pi = A rho_1000 e^(B mu) (t/1000)^(0.75 (1 - mu)) 10^-5   (3.28)-(3.30)
double EN2_P11_3_3_2(double fpk, int eRelaxationClass, double Sigma_pi, double tr) {
  if (!Pos(fpk) || !NonNeg(Sigma_pi) || !Pos(tr)) return 0.0;
  double A = 0, B = 0, rho1000 = 0;
  switch (eRelaxationClass) {
    case RELAX_KLASSE1: A = 5.39; B = 6.7; rho1000 = 8.0; break;
    case RELAX_KLASSE2: A = 0.66; B = 9.1; rho1000 = 2.5; break;
    case RELAX_KLASSE3: A = 1.98; B = 8.0; rho1000 = 4.0; break;
    default: return 0.0;
  }
  const double mu = Sigma_pi / fpk;
  const double r = A * rho1000 * std::exp(B * mu) * std::pow(tr / 1000.0, 0.75 * (1.0 - mu)) * 1e-5;
  return std::isfinite(r) ? r * Sigma_pi : 0.0;
}

double KPBET_Bepaal_Relaxatie_Verlies(double fpk, int eRelaxationClass, double sigma, double tr) {
  return EN2_P11_3_3_2(fpk, eRelaxationClass, sigma, tr);
}

double KPBET_Bepaal_Emodulus_BetonStaal() { return 200000.0; }

// Grade 220 (FeB 220) is the plain bar; higher grades are ribbed.
int KPBET_IsGeribd(double staal_kwal) { return Ok(staal_kwal) && staal_kwal > 220.0 ? 1 : 0; }

// Steel sort of the older Dutch standard (VBC): 1 FeB 220, 2 FeB 400, 3.. FeB 500 (by its code),
// 0 under the Eurocodes, whose steels are numbered by EN2_staalsoorten.
int KPBET_BepStaalSoort(double StaKwa, int code_feb_500) {
  if (KPBET_GetNorm() != NORM_NEN || !Pos(StaKwa)) return 0;
  if (StaKwa <= 220.0) return 1;
  if (StaKwa <= 400.0) return 2;
  if (StaKwa <= 500.0) return 3 + std::clamp(code_feb_500, 0, 2);
  return 0;
}

namespace {
struct Streng {
  double d, A;
};
// Nominal areas of strands   EN 10138-3 (7-wire and 3-wire)
constexpr Streng kStreng7[] = {{6.9, 29},   {9.0, 50},   {9.3, 52},   {9.6, 55},  {11.0, 70},  {12.5, 93},
                               {12.9, 100}, {15.2, 139}, {15.3, 140}, {15.7, 150}, {16.0, 151}, {18.0, 200}};
constexpr Streng kStreng3[] = {{5.2, 13.6}, {6.5, 21.1}, {6.8, 23.4}, {7.5, 29.0}};
double Opzoeken(const Streng* begin, const Streng* end, double d, double fallback) {
  for (const Streng* s = begin; s != end; ++s)
    if (std::fabs(s->d - d) < 0.05) return s->A;
  return fallback;
}
}  // namespace

double KPBET_Bepaal_Staaf_Oppervlak(double diam, int type, int /*reserved*/, double defaultOpp) {
  if (Pos(defaultOpp)) return defaultOpp;
  if (!Pos(diam)) return 0.0;
  const double cirkel = kPi * diam * diam / 4.0;
  switch (type) {
    case STAAF_STRENG7:  // seven wires of about d/3
      return Opzoeken(std::begin(kStreng7), std::end(kStreng7), diam, 7.0 * cirkel / 9.0);
    case STAAF_STRENG3:  // three wires of d/2.155
      return Opzoeken(std::begin(kStreng3), std::end(kStreng3), diam, 3.0 * cirkel / (2.155 * 2.155));
    default: return cirkel;
  }
}

int KPBET_Bepaal_Staaf_Gegevens_Voorspanstaal(double diam, int* soort, int* type, double* A) {
  if (soort) *soort = 0;
  if (type) *type = STAAF_GEEN;
  if (A) *A = 0.0;
  if (!Pos(diam)) return 0;
  int s = 0, t = STAAF_GEEN;
  double a = 0.0;
  const double heel = std::round(diam);
  if (std::fabs(diam - heel) < 0.05 && heel >= 4.0 && heel <= 8.0) {
    s = heel <= 5.0 ? VBC_FEP1770 : VBC_FEP1670;  // cold-drawn wire
    t = STAAF_DRAAD_GEPROFILEERD;
    a = kPi * diam * diam / 4.0;
  } else if (Opzoeken(std::begin(kStreng3), std::end(kStreng3), diam, 0.0) > 0.0) {
    s = VBC_FEP1860;
    t = STAAF_STRENG3;
    a = Opzoeken(std::begin(kStreng3), std::end(kStreng3), diam, 0.0);
  } else if (Opzoeken(std::begin(kStreng7), std::end(kStreng7), diam, 0.0) > 0.0) {
    s = VBC_FEP1860;
    t = STAAF_STRENG7;
    a = Opzoeken(std::begin(kStreng7), std::end(kStreng7), diam, 0.0);
  } else {
    return 0;
  }
  if (soort) *soort = s;
  if (type) *type = t;
  if (A) *A = a;
  return 1;
}

int KPBET_BepWapStaafTypeUitKwaliteit(double q) {
  if (!Pos(q)) return STAAF_GEEN;
  return q <= 220.0 ? STAAF_GLAD : STAAF_GERIBD;
}

// Kind of a prestressing tendon from its EN 10138 name: "C" wire, "S3"/"S7" strand, "H" bar; indented
// ("I") wires and ribbed bars are the profiled kinds.
int KPBET_BepaalWapStaafType_Uit_TypenaamEnIndented(const char* szVoorspanKwaliteit, const char* type, int indented) {
  if (type == nullptr || type[0] == '\0') return STAAF_GEEN;
  const char t = static_cast<char>(std::toupper(static_cast<unsigned char>(type[0])));
  if (t == 'C') return indented ? STAAF_DRAAD_GEPROFILEERD : STAAF_DRAAD;
  if (t == 'H') return indented ? STAAF_GERIBD : STAAF_GLAD;
  if (t == 'S') {
    const char* s = szVoorspanKwaliteit ? std::strchr(szVoorspanKwaliteit, 'S') : nullptr;
    if (s != nullptr && s[1] == '3') return STAAF_STRENG3;
    return STAAF_STRENG7;
  }
  return STAAF_GEEN;
}

int KPBET_IsEigenBetonStaal(int nr) { return nr == STAAL_USER ? 1 : 0; }

namespace {
const char* const kStaalEC[] = {"B400A", "B400B", "B400C", "B500A", "B500B", "B500C",
                                "B600A", "B600B", "B600C", "User"};
const char* const kStaalNEN[] = {"FeB 220", "FeB 400", "FeB 500 HWL", "FeB 500 HKN", "FeB 500 HK",
                                 "FeP 1860", "FeP 1770"};
}  // namespace

int KPBET_CountBetonStaalOmschrijvingen(int e2NormType) {
  if (e2NormType == NORM_NEN) return 7;
  return KPBET_IsEurocodeNorm(e2NormType) ? 10 : 0;
}

int KPBET_BetonStaalOmschrijving(int e2NormType, int soort, char* omschrijving, int dim) {
  CopyText("", omschrijving, dim);
  const int n = KPBET_CountBetonStaalOmschrijvingen(e2NormType);
  if (soort < 0 || soort >= n) return 0;
  CopyText(e2NormType == NORM_NEN ? kStaalNEN[soort] : kStaalEC[soort], omschrijving, dim);
  return 1;
}

// Valid steel numbers: 0..9 under the Eurocodes (9 the user's steel); under the older standard
// the numbers 0..8 that its projects store.
int KPBET_ControleerTypeWapeningsstaal(int e2NormType, int soortstaal) {
  if (e2NormType == NORM_NEN) return soortstaal >= 0 && soortstaal <= 8 ? 1 : 0;
  if (KPBET_IsEurocodeNorm(e2NormType)) return soortstaal >= 0 && soortstaal <= STAAL_USER ? 1 : 0;
  return 0;
}

// Annex C Table C.1: class A: k >= 1.05, eps_uk >= 2.5 %; B: 1.08, 5.0 %; C: 1.15, 7.5 %
int EN2_P11_Bijlage_C_Table_C1(int klasse, double q, double* fyk, double* ftk, double* eps_uk, double* k, char* naam,
                               int dimNaam) {
  CopyText("", naam, dimNaam);
  static const double K[] = {1.05, 1.08, 1.15};
  static const double E[] = {0.025, 0.05, 0.075};
  const bool ok = klasse >= KLASSE_GEEN && klasse <= KLASSE_C && Ok(q) && q >= 400.0 && q <= 600.0;
  const int i = ok ? std::max(0, klasse - KLASSE_A) : 0;  // no class: A
  if (fyk) *fyk = ok ? q : 0.0;
  if (k) *k = ok ? K[i] : 0.0;
  if (ftk) *ftk = ok ? K[i] * q : 0.0;
  if (eps_uk) *eps_uk = ok ? E[i] : 0.0;
  if (!ok) return 0;
  char text[16];
  std::snprintf(text, sizeof text, "B%d%c", static_cast<int>(std::lround(q)), "ABC"[i]);
  CopyText(text, naam, dimNaam);
  return 1;
}

int KPBET_StaalsoortGegevens(int soort, double* fyk, double* k, double* eps_uk) {
  if (soort < STAAL_B400A || soort > STAAL_B600C) {
    if (fyk) *fyk = 0;
    if (k) *k = 0;
    if (eps_uk) *eps_uk = 0;
    return 0;
  }
  return EN2_P11_Bijlage_C_Table_C1(KLASSE_A + soort % 3, 400.0 + 100.0 * (soort / 3), fyk, nullptr, eps_uk, k, nullptr, 0);
}

double KPBET_WapOpp(double d) { return Pos(d) ? kPi * d * d / 4.0 : 0.0; }

// Area of a rectangle (shape 0: AfmX by AfmY) or of a circle (shape 1: diameter AfmX)
double KPBET_Opp(int vorm, double x, double y) {
  if (vorm == 0) return Pos(x) && Pos(y) ? x * y : 0.0;
  if (vorm == 1) return Pos(x) ? kPi * x * x / 4.0 : 0.0;
  return 0.0;
}
// Second moment of area: b h^3 / 12 (rectangle AfmX by AfmY), pi D^4 / 64 (circle)
double KPBET_Trgh(int vorm, double x, double y) {
  if (vorm == 0) return Pos(x) && Pos(y) ? x * y * y * y / 12.0 : 0.0;
  if (vorm == 1) return Pos(x) ? kPi * std::pow(x, 4.0) / 64.0 : 0.0;
  return 0.0;
}

// ---------------------------------------------------------------- EN 206-1 and section 4

namespace {
struct F1 {
  double wcf, cement;
  const char* klasse;
};
// EN 206-1 Table F.1 in the order X0, XC1..XC4, XD1..XD3, XS1..XS3, XF1..XF4, XA1..XA3, with the
// values of the Dutch supplement NEN 8005 for X0 (w/c 0.70, 200 kg) and XS2 (300 kg).
constexpr F1 kF1[] = {{0.70, 200, "C12/15"}, {0.65, 260, "C20/25"}, {0.60, 280, "C25/30"}, {0.55, 280, "C30/37"},
                      {0.50, 300, "C30/37"}, {0.55, 300, "C30/37"}, {0.55, 300, "C30/37"}, {0.45, 320, "C35/45"},
                      {0.50, 300, "C30/37"}, {0.45, 300, "C35/45"}, {0.45, 340, "C35/45"}, {0.55, 300, "C30/37"},
                      {0.55, 300, "C25/30"}, {0.50, 320, "C30/37"}, {0.45, 340, "C30/37"}, {0.55, 300, "C30/37"},
                      {0.50, 320, "C30/37"}, {0.45, 360, "C35/45"}};

// Column of Tables 4.4N/4.5N: X0, XC1, XC2/XC3, XC4, XD1/XS1, XD2/XS2, XD3/XS3; XF and XA take the
// column of the carbonation class XC4 that accompanies them. -1: no exposure class.
int CoverColumn(int milieu) {
  switch (milieu) {
    case MIL_X0: return 0;
    case MIL_XC1: return 1;
    case MIL_XC2: case MIL_XC3: return 2;
    case MIL_XC4: return 3;
    case MIL_XD1: case MIL_XS1: return 4;
    case MIL_XD2: case MIL_XS2: return 5;
    case MIL_XD3: case MIL_XS3: return 6;
    case MIL_XF1: case MIL_XF2: case MIL_XF3: case MIL_XF4:
    case MIL_XA1: case MIL_XA2: case MIL_XA3: return 3;
    default: return -1;
  }
}
// Table 4.4N (reinforcing steel), recommended values, S1..S6
constexpr double kTab44[6][7] = {{10, 10, 10, 15, 20, 25, 30}, {10, 10, 15, 20, 25, 30, 35},
                                 {10, 10, 20, 25, 30, 35, 40}, {10, 15, 25, 30, 35, 40, 45},
                                 {15, 20, 30, 35, 40, 45, 50}, {20, 25, 35, 40, 45, 50, 55}};
// Table 4.5N (prestressing steel), recommended values, S1..S6
constexpr double kTab45[6][7] = {{10, 15, 20, 25, 30, 35, 40}, {10, 15, 25, 30, 35, 40, 45},
                                 {10, 20, 30, 35, 40, 45, 50}, {10, 25, 35, 40, 45, 50, 55},
                                 {15, 30, 40, 45, 50, 55, 60}, {20, 35, 45, 50, 55, 60, 65}};
// Table 4.5 of the Dutch annex (prestressing steel): 5 mm per structural class above S1
constexpr double kTab45NL[6][7] = {{10, 15, 15, 20, 25, 30, 30}, {10, 20, 20, 25, 30, 35, 35},
                                   {10, 25, 25, 30, 35, 40, 40}, {10, 30, 30, 35, 40, 45, 45},
                                   {15, 35, 35, 40, 45, 50, 50}, {20, 40, 40, 45, 50, 55, 55}};
}  // namespace

int EN_206_1_Tabel_F1_Bepaal_WCF_Cement(int milieu, double* wcf, double* cement, char* klasse, int dim) {
  CopyText("", klasse, dim);
  if (wcf) *wcf = 0.0;
  if (cement) *cement = 0.0;
  if (milieu < MIL_X0 || milieu > MIL_XA3) return 0;
  const F1& r = kF1[milieu - MIL_X0];
  if (wcf) *wcf = r.wcf;
  if (cement) *cement = r.cement;
  CopyText(r.klasse, klasse, dim);
  return 1;
}

double EN2_P11_4_4_1_2_table_4_5_N(int struct_class, int milieu) {
  const int norm = KPBET_EC_NORM();
  const int col = CoverColumn(milieu);
  if (norm == 0 || col < 0 || struct_class < 1 || struct_class > 6) return 0.0;
  return norm == NORM_EC_NL ? kTab45NL[struct_class - 1][col] : kTab45[struct_class - 1][col];
}

double EN2_P11_4_4_1_2_table_4_4_N(int struct_class, int milieu) {
  const int norm = KPBET_EC_NORM();
  const int col = CoverColumn(milieu);
  if (norm == 0 || col < 0 || struct_class < 1 || struct_class > 6) return 0.0;
  return kTab44[struct_class - 1][col];
}

// c_min >= 10 mm   4.4.1.2(2) (4.2)
double EN2_P11_4_4_1_h4_2_Min() { return 10.0; }

// Delta c_dev: Dutch annex 5 mm; recommended 10 mm, 5 mm with quality control   4.4.1.3
double EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(int kwaliteitsbeheersing) {
  const int norm = KPBET_EC_NORM();
  if (norm == 0) return 0.0;
  if (norm == NORM_EC_NL) return 5.0;
  return kwaliteitsbeheersing ? 5.0 : 10.0;
}

// Strength class from which the structural class may be lowered (f_ck 25)   4.4.1.2 / Table 4.3N
double EN2_P11_4_4_1_2_h9_min_sterkte() { return 25.0; }

// Delta c_dur,gamma = Delta c_dur,st = Delta c_dur,add = 0   4.4.1.2(6)-(8)
void EN2_P11_NA_4_4_1_2(double* a, double* b, double* c) {
  if (a) *a = 0.0;
  if (b) *b = 0.0;
  if (c) *c = 0.0;
}

// Old exposure classes 1, 2A, 2B, 3, 4A, 4B, 5A, 5B, 5C (numbered 1..9) to the classes of EN 206-1;
// a class of EN 206-1 is returned as it is, anything else gives 0.
int EN2_P11_4_2_h3_milieu_oud2nieuw(int oud) {
  static const int kOud[] = {MIL_XC1, MIL_XC3, MIL_XF1, MIL_XD3, MIL_XS1, MIL_XS3, MIL_XA1, MIL_XA2, MIL_XA3};
  if (oud >= MIL_X0 && oud <= MIL_XA3) return oud;
  if (oud >= 1 && oud <= 9) return kOud[oud - 1];
  return 0;
}

int KPBET_milieu_oud2nieuw(int milieu_oud) { return EN2_P11_4_2_h3_milieu_oud2nieuw(milieu_oud); }

namespace {
// The word of the exposure structure that holds a class (0..4), -1 for no class.
int MilieuFamilie(int m) {
  if (m >= MIL_X0 && m <= MIL_XC4) return 0;
  if (m >= MIL_XD1 && m <= MIL_XD3) return 1;
  if (m >= MIL_XS1 && m <= MIL_XS3) return 2;
  if (m >= MIL_XF1 && m <= MIL_XF4) return 3;
  if (m >= MIL_XA1 && m <= MIL_XA3) return 4;
  return -1;
}
}  // namespace

int KPBET_milieu_2_milieustruct(int milieu, int, int, int s[7]) {
  if (s == nullptr) return 0;
  std::fill(s, s + 7, 0);
  const int m = EN2_P11_4_2_h3_milieu_oud2nieuw(milieu);
  const int f = MilieuFamilie(m);
  if (f < 0) return 0;
  s[f] = m;
  s[6] = m;
  return 1;
}

int KPBET_DebugCheckMilieu(const int s[7]) {
  if (s == nullptr) return 0;
  for (int f = 0; f < 5; ++f)
    if (s[f] != 0 && MilieuFamilie(s[f]) != f) return 0;
  if (s[5] != 0) return 0;
  if (s[6] == 0) return 1;
  const int f = MilieuFamilie(s[6]);
  return f >= 0 && s[f] == s[6] ? 1 : 0;
}
