// EN 1992-1-1 section 8: detailing of reinforcement and prestressing tendons.
#include "kpbet_en2_8.h"

#include <algorithm>
#include <cmath>

#include "kpbet_doorsnede.h"
#include "kpbet_intern.h"
#include "kpbet_materialen.h"
#include "kpbet_staven.h"

using namespace kpbet;
using namespace kpbet::intern;

void EN2_P11_NA_8_2_h2(double diam, double dg, double* min_tus) {
  if (!min_tus) return;
  *min_tus = 0.0;
  if (!NonNeg(diam) || !NonNeg(dg)) return;
  const double k1 = 1.0, k2 = 5.0;
  *min_tus = std::max({k1 * diam, dg + k2, 20.0});
}

namespace {
bool IsDraad(int t) { return t == STAAF_GERIBD || t == STAAF_DRAAD_GEPROFILEERD; }
bool IsStreng(int t) { return t == STAAF_STRENG7 || t == STAAF_STRENG3; }
}  // namespace

double EN2_P11_8_10_2_2_alpha2(int t) { return IsDraad(t) ? 0.25 : IsStreng(t) ? 0.19 : 0.0; }
double EN2_P11_8_10_2_2_eta_p1(int t) { return IsDraad(t) ? 2.7 : IsStreng(t) ? 3.2 : 0.0; }
double EN2_P11_8_10_2_3_eta_p2(int t) { return IsDraad(t) ? 1.4 : IsStreng(t) ? 1.2 : 0.0; }

// Figure 8.2: a) 45 <= alpha <= 90 all bars good; c) h <= 250 mm good; d) 250 < h <= 600 mm good within 250 mm
// of the bottom; b) h > 600 mm good below the top 300 mm.
int EN2_P11_8_4_2_Fig8_2(double h, double pos, double alpha) {
  if (!NonNeg(h) || !Ok(pos) || !Ok(alpha)) return AANHECHTING_SLECHT;
  if (alpha >= 45.0 && alpha <= 90.0) return AANHECHTING_GOED;
  if (h <= 250.0) return AANHECHTING_GOED;
  if (h <= 600.0) return pos <= 250.0 ? AANHECHTING_GOED : AANHECHTING_SLECHT;
  return h - pos >= 300.0 ? AANHECHTING_GOED : AANHECHTING_SLECHT;
}

// Straight bar: lb1. Bent or hooked bar in tension: leg lb1, the quarter bend pi r/2 and the second leg less
// the radius; in compression only the straight part up to the bend (lb1 - r). Welded transverse bar: lb1 + th.
double EN2_P11_8_4_1_lb(int type, int trek, double lb1, double lb2, double r, double th) {
  if (!NonNeg(lb1) || !NonNeg(lb2) || !NonNeg(r) || !NonNeg(th)) return 0.0;
  switch (type) {
    case EN2_STRAIGHT_BAR:
      return lb1;
    case EN2_BENT_OR_HOOKED_BAR:
      if (trek) return lb1 + std::max(0.0, lb2 - r) + kPi * r / 2.0;
      return std::max(0.0, lb1 - r);
    case EN2_WELDED_TRANSVERSE_BAR:
      return lb1 + th;
    default:
      return 0.0;
  }
}

float EN2_P11_8_3_table_8_1N(float diam) {
  if (KPBET_EC_NORM() == 0) return 0.0f;
  if (!(diam > 0.0f) || !std::isfinite(diam)) return 0.0f;
  return diam <= 16.0f ? 4.0f * diam : 7.0f * diam;
}

double EN2_P11_8_4_1_fig_8_1(double DbNom) {
  if (KPBET_EC_NORM() == 0) return 0.0;
  if (!Pos(DbNom)) return 0.0;
  return 5.0 * DbNom;
}

double EN2_P11_8_4_2_fbd(double fctd, int aanhechting, double diam) {
  if (!Pos(fctd) || !Pos(diam)) return 0.0;
  const double eta1 = aanhechting == AANHECHTING_GOED ? 1.0 : 0.7;
  const double eta2 = diam <= 32.0 ? 1.0 : (132.0 - std::min(diam, 131.0)) / 100.0;
  return 2.25 * eta1 * eta2 * fctd;
}

double EN2_P11_8_4_2_fctd_aanhechting(const KpbetBeton* beton) {
  if (beton == nullptr || !Pos(beton->fck) || !Pos(beton->gamma_c)) return 0.0;
  if (beton->fck <= 60.0) return beton->fctd;
  return beton->alpha_ct * EN2_P11_3_1_1_fctk05(60.0) / beton->gamma_c;
}

double EN2_P11_8_4_3_lb_rqd(double diam, double sigma_sd, double fbd) {
  if (!Pos(diam) || !NonNeg(sigma_sd) || !Pos(fbd)) return 0.0;
  return diam / 4.0 * sigma_sd / fbd;
}

double EN2_P11_8_4_4_lb_min(double lb_rqd, double diam, int trek) {
  if (!NonNeg(lb_rqd) || !Pos(diam)) return 0.0;
  return std::max({(trek ? 0.3 : 0.6) * lb_rqd, 10.0 * diam, 100.0});
}

double EN2_P11_8_4_4_lbd(double a1, double a2, double a3, double a4, double a5, double lb_rqd, double lb_min) {
  if (!Pos(a1) || !Pos(a2) || !Pos(a3) || !Pos(a4) || !Pos(a5) || !NonNeg(lb_rqd) || !NonNeg(lb_min)) return 0.0;
  const double a235 = std::max(0.7, a2 * a3 * a5);  // (8.5)
  return std::max(a1 * a235 * a4 * lb_rqd, lb_min);
}

int KPBET_bepaal_verankeringslengte(double fyk, int verankering, const KpbetBeton* beton, int /*elementSoort*/,
                                    double /*zijdeWaarde*/, int glad, double alpha1, double alpha235, int aanhechting,
                                    double diam, int bundel, double aanwezig, double nodig, double /*waarde1*/,
                                    double /*waarde2*/, double* lbd) {
  if (lbd) *lbd = 0.0;
  if (!beton || !Pos(fyk) || !Pos(diam) || !Pos(beton->fctd) || !Pos(alpha1) || !Pos(alpha235) ||
      !NonNeg(aanwezig) || !NonNeg(nodig) || (aanhechting != AANHECHTING_GOED && aanhechting != AANHECHTING_SLECHT))
    return 0;
  if (verankering < VERANKERING_GEEN || verankering > EN2_WELDED_TRANSVERSE_BAR) return 0;
  // 8.4.4(1): bent or hooked bars in tension with enough cover: alpha1 0.7 is the caller's to pass
  const double gammaS = 1.15;
  const double fyd = fyk / gammaS;
  // a bundle is anchored with its equivalent diameter (8.9.1(2)); taken for two bars
  const double phi = bundel ? EN2_P11_8_9_1_h2_frm_8_14(diam, 2, 0) : diam;
  // 8.4.2(2): f_ctd for bond from f_ctk,0.05 of C60/75 at most
  double fbd = EN2_P11_8_4_2_fbd(EN2_P11_8_4_2_fctd_aanhechting(beton), aanhechting, phi);
  if (glad) fbd *= 0.5;  // plain bars: the bond of ribbed bars halved (not covered by 8.4.2)
  const double sigma = aanwezig > 0.0 ? fyd * std::min(1.0, nodig / aanwezig) : fyd;
  const double rqd = EN2_P11_8_4_3_lb_rqd(phi, sigma, fbd);
  const double rqdVol = EN2_P11_8_4_3_lb_rqd(phi, fyd, fbd);
  const double min = EN2_P11_8_4_4_lb_min(rqdVol, phi, 1);
  const double v = std::max(alpha1 * std::max(0.7, alpha235) * rqd, min);
  if (!Ok(v)) return 0;
  if (lbd) *lbd = v;
  return 1;
}

int KPBET_bepaal_aanhechting(double hoogte, double wap_pos, double alpha, int* aanhechting) {
  const bool ok = NonNeg(hoogte) && Ok(wap_pos) && Ok(alpha);
  if (aanhechting) *aanhechting = EN2_P11_8_4_2_Fig8_2(hoogte, wap_pos, alpha);
  return ok ? 0 : 1;  // 0 good, 1 bad input
}

double KPBET_bepaal_verschuiving_m_lijn(double d, double theta, double alpha, int metDwk) {
  if (!Pos(d) || !Ok(theta) || !Ok(alpha)) return 0.0;
  if (!metDwk) return d;
  if (theta <= 0.0 || theta >= 90.0 || alpha <= 0.0 || alpha > 90.0) return 0.0;
  const double z = 0.9 * d;
  return std::max(0.0, z * (Cot(theta) - Cot(alpha)) / 2.0);
}
