// Shear, torsion and interface shear of a beam section at the ultimate limit state.
#include "kpbet_dwarskracht.h"

#include <algorithm>
#include <cmath>

#include "kpbet_en2_6.h"
#include "kpbet_intern.h"

using namespace kpbet;
using namespace kpbet::intern;

namespace {
bool Geldig(const KpbetDoorsnede* d) { return d != nullptr && d->geldig && KPBET_Drsn_Beton(d) != nullptr; }
// The concrete of the shear checks: the one set for shear (a compression layer's, say), else the section's.
const KpbetBeton* DwkBeton(const KpbetDoorsnede* d) { return d->heeftBetonDwk ? &d->betonDwk : KPBET_Drsn_Beton(d); }
// The strut angle of (6.7N): 1 <= cot theta <= 2.5 (theta in degrees), with a tolerance of 1e-9 on cot theta.
bool StrutHoekToegestaan(double theta) {
  if (!Ok(theta) || theta <= 0.0 || theta >= 90.0) return false;
  const double c = Cot(theta);
  return c >= 1.0 - 1e-9 && c <= 2.5 + 1e-9;
}
}  // namespace

double KPBET_Bepaal_Nuttige_Hoogte(const KpbetDoorsnede* d, double MEd) {
  if (!Geldig(d) || !Ok(MEd)) return 0.0;
  return MEd <= 0.0 ? d->ymax - d->yOnder : d->yBoven - d->ymin;
}

double KPBET_tau_optredend(const KpbetDoorsnede* d, double MEd, double bw, double VEd) {
  double v = 0;
  EN2_P11_6_2(std::fabs(VEd), bw, KPBET_Bepaal_Nuttige_Hoogte(d, MEd), &v);
  return v;
}

double KPBET_tau_opneembaar_beton(const KpbetDoorsnede* d, double MEd, double NEd, double bw, double Asl) {
  const double dd = KPBET_Bepaal_Nuttige_Hoogte(d, MEd);
  if (!Pos(dd) || !Pos(bw) || !NonNeg(Asl) || !Ok(NEd)) return 0.0;
  const KpbetBeton& b = *DwkBeton(d);
  const double k = EN2_P11_6_2_2_h1_k(dd);
  const double rho = EN2_P11_6_2_2_h1_rho_l(Asl, bw, dd, 0, 0, 0);
  const double scp = EN2_P11_6_2_2_h1_sigma_cp(d->A, -NEd, b.fck, b.gamma_c);  // compression positive
  const double CRd = NA2_P11_6_2_2_h1_CRd_c(b.gamma_c), k1 = NA2_P11_6_2_2_h1_k1();
  const double vmin = NA2_P11_6_2_2_h1_frm_6_3N_vmin(b.fck, k);
  const double a = EN2_P11_6_2_2_h1_frm_6_2_a(CRd, 1.0, k, rho, b.fck, k1, scp, bw, dd);
  const double c = EN2_P11_6_2_2_h1_frm_6_2_b(vmin, k1, scp, bw, dd);
  return std::max(0.0, std::max(a, c) / (bw * dd));
}

double KPBET_bepaal_tau_max(const KpbetDoorsnede* d, double MEd, double NEd, double theta, double alpha) {
  if (!StrutHoekToegestaan(theta)) return 0.0;
  const double dd = KPBET_Bepaal_Nuttige_Hoogte(d, MEd);
  if (!Pos(dd) || !Ok(NEd) || !Pos(theta) || !Pos(alpha)) return 0.0;
  const KpbetBeton& b = *DwkBeton(d);
  const double scp = -NEd / d->A;
  const double acw = EN2_P11_NA_6_2_3_frm_6_11_alpha_cw(NEd < 0.0 ? -NEd : 0.0, scp, b.fcd);
  const double nu1 = NA2_P11_6_4_3_frm_6_6N(b.fck);
  // V_Rd,max / (b_w d) with z = 0.9 d
  return EN2_P11_NA_6_2_3_frm_6_14_FRd_max(acw, 1.0, 0.9 * dd, nu1, b.fcd, theta, alpha) / dd;
}

double KPBET_Bepaal_Maximaal_Opneembare_Schuifspanning(const KpbetDoorsnede* d, double MEd, double NEd, double theta,
                                                       double alpha) {
  return KPBET_bepaal_tau_max(d, MEd, NEd, theta, alpha);
}

double KPBET_bepaal_tau_staal(const KpbetDoorsnede* d, double MEd, double Asw, double s, double fywd, double theta,
                              double alpha, double bw) {
  if (!StrutHoekToegestaan(theta)) return 0.0;
  const double dd = KPBET_Bepaal_Nuttige_Hoogte(d, MEd);
  if (!Pos(dd) || !Pos(bw)) return 0.0;
  return EN2_P11_NA_6_2_3_frm_6_13_VRd_s(Asw, s, 0.9 * dd, fywd, theta, alpha) / (bw * dd);
}

int KPBET_bep_a_dwkwap(const KpbetDoorsnede* d, double MEd, double NEd, double vEd, double bw, double fywd,
                       double theta, double alpha, double* asw) {
  if (asw) *asw = 0.0;
  if (!StrutHoekToegestaan(theta)) return -1;
  const double dd = KPBET_Bepaal_Nuttige_Hoogte(d, MEd);
  if (!Pos(dd) || !NonNeg(vEd) || !Pos(bw) || !Pos(fywd) || !Pos(theta) || !Pos(alpha)) return -1;
  // A_sw/s = V_Ed / (z f_ywd (cot theta + cot alpha) sin alpha)   (6.13)
  const double per = 0.9 * dd * fywd * (Cot(theta) + Cot(alpha)) * std::sin(Rad(alpha));
  if (asw) *asw = per > 0.0 ? vEd * bw * dd / per : 0.0;
  return vEd > KPBET_bepaal_tau_max(d, MEd, NEd, theta, alpha) ? 1 : 0;
}

double KPBET_Wap_Bep_Bgl_Hoh_Benodigd(double VEd, double Asw, double z, double fywd, double theta, double alpha) {
  if (!Pos(VEd) || !NonNeg(Asw) || !Pos(z) || !Pos(fywd) || !Pos(theta) || !Pos(alpha)) return 0.0;
  return Asw * z * fywd * (Cot(theta) + Cot(alpha)) * std::sin(Rad(alpha)) / VEd;
}

void KPBET_bep_max_hoh_bgl(double d, double alpha, double* sl, double* st) {
  const bool ok = Pos(d) && Pos(alpha);
  if (sl) *sl = ok ? 0.75 * d * (1.0 + Cot(alpha)) : 0.0;
  if (st) *st = ok ? std::min(0.75 * d, 600.0) : 0.0;
}

double KPBET_rho_w_min(double fck, double fyk) {
  if (!NonNeg(fck) || !Pos(fyk)) return 0.0;
  return 0.08 * std::sqrt(fck) / fyk;
}

double KPBET_Bepaal_UC_Dwarskrachtwapening_Balk(double vEd, double vRd) {
  if (!NonNeg(vEd) || !Pos(vRd)) return 0.0;
  return vEd / vRd;
}

int KPBET_Torsie(const KpbetBeton* b, double A, double u, double c, double TEd, double VEd, double VRdmax,
                 double fywd, double fyd, double theta, KpbetTorsie* res) {
  KpbetTorsie r;
  if (res) *res = r;
  if (b == nullptr || !Pos(A) || !Pos(u) || !NonNeg(c) || !Ok(TEd) || !Ok(VEd) || !NonNeg(VRdmax) || !Pos(fywd) ||
      !Pos(fyd) || !Pos(theta) || theta >= 90.0)
    return 0;
  // t_ef = A/u, not less than twice the distance from the face to the bar centres   6.3.2(1)
  r.tef = std::max(A / u, 2.0 * c);
  // A_k and u_k of the centre line of the walls (a rectangle shrunk by t_ef/2 on each side)
  r.Ak = std::max(0.0, A - u * r.tef / 2.0 + r.tef * r.tef);
  r.uk = std::max(0.0, u - 4.0 * r.tef);
  const double nu = NA2_P11_6_4_3_frm_6_6N(b->fck);
  const double th = Rad(theta);
  // T_Rd,max = 2 nu alpha_cw f_cd A_k t_ef,i sin theta cos theta   (6.30)
  r.TRd_max = 2.0 * nu * 1.0 * b->fcd * r.Ak * r.tef * std::sin(th) * std::cos(th);
  if (r.Ak > 0.0) {
    // A_sw/s = T_Ed / (2 A_k f_ywd cot theta); sum A_sl f_yd / u_k = T_Ed / (2 A_k) cot theta   (6.28)
    r.Asw_s = std::fabs(TEd) / (2.0 * r.Ak * fywd * Cot(theta));
    r.Asl = std::fabs(TEd) / (2.0 * r.Ak) * Cot(theta) * r.uk / fyd;
  }
  r.uc = Div(std::fabs(TEd), r.TRd_max) + Div(std::fabs(VEd), VRdmax);
  if (res) *res = r;
  return 1;
}

int KPBET_Schuifvlak(const KpbetBeton* b, int vlak, double beta, double VEd, double z, double bi, double sn,
                     double As, double Ai, double fyd, double alpha, KpbetSchuifvlak* res) {
  KpbetSchuifvlak r;
  if (res) *res = r;
  double c = 0, mu = 0;
  if (b == nullptr || !EN2_P11_6_2_5_Bepaal_c_en_mu(vlak, &c, &mu) || !NonNeg(beta) || !Ok(VEd) || !Pos(z) ||
      !Pos(bi) || !Ok(sn) || !NonNeg(As) || !Pos(Ai) || !NonNeg(fyd) || !Pos(alpha) || alpha > 135.0)
    return 0;
  r.vEdi = beta * std::fabs(VEd) / (z * bi);
  const double rho = As / Ai;
  const double signa = std::min(sn, 0.6 * b->fcd);  // sigma_n < 0.6 f_cd, compression positive
  const double nu = NA2_P11_6_4_3_frm_6_6N(b->fck);
  const double a = Rad(alpha);
  r.vRdi = std::min(c * b->fctd + mu * signa + rho * fyd * (mu * std::sin(a) + std::cos(a)), 0.5 * nu * b->fcd);
  r.vRdi = std::max(0.0, r.vRdi);
  r.uc = Div(r.vEdi, r.vRdi);
  if (res) *res = r;
  return 1;
}

int KPBET_Bepaal_Nuttige_Hoogte_Special(double MEd, const KpbetDoorsnede* d, double* dEff) {
  const double v = KPBET_Bepaal_Nuttige_Hoogte(d, MEd);
  if (dEff) *dEff = v;
  return v > 0.0 ? 1 : 0;
}

double KPBET_bep_a_dwkwrgtau(const KpbetTorsie* t, double TEd) {
  if (t == nullptr || !Ok(TEd) || t->Ak <= 0.0 || t->tef <= 0.0) return 0.0;
  return std::fabs(TEd) / (2.0 * t->Ak * t->tef);
}

int KPBET_bep_a_dwkwrgwap(const KpbetDoorsnede* d, double MEd, double NEd, double VEd, double TEd, double bw,
                          double fywd, double fyd, double theta, double c, double* aswV, double* aswT,
                          KpbetTorsie* torsie) {
  if (aswV) *aswV = 0.0;
  if (aswT) *aswT = 0.0;
  const double dd = KPBET_Bepaal_Nuttige_Hoogte(d, MEd);
  if (!Pos(dd) || !Pos(bw) || !Ok(VEd) || !Ok(TEd)) return -1;
  const double vEd = std::fabs(VEd) / (bw * dd);
  double a = 0;
  if (KPBET_bep_a_dwkwap(d, MEd, NEd, vEd, bw, fywd, theta, 90.0, &a) < 0) return -1;
  if (aswV) *aswV = a;
  const double VRdmax = KPBET_bepaal_tau_max(d, MEd, NEd, theta, 90.0) * bw * dd;
  KpbetTorsie t;
  const double h = d->ymax - d->ymin;
  if (!KPBET_Torsie(DwkBeton(d), bw * h, 2.0 * (bw + h), c, TEd, VEd, VRdmax, fywd, fyd, theta, &t)) return -1;
  if (aswT) *aswT = t.Asw_s;
  if (torsie) *torsie = t;
  return t.uc > 1.0 ? 1 : 0;
}

double KPBET_bep_max_hoh_bgl_wri(double u, double b, double h, double d, double alpha) {
  if (!Pos(u) || !Pos(b) || !Pos(h)) return 0.0;
  double sl = 0, st = 0;
  KPBET_bep_max_hoh_bgl(d, alpha, &sl, &st);
  double s = std::min(u / 8.0, std::min(b, h));
  if (sl > 0.0) s = std::min(s, sl);
  return s;
}

int KPBET_Set_MateriaalDwarskrachtStaal(KpbetDoorsnede* d, const KpbetBetonStaal* staal) {
  if (d == nullptr || staal == nullptr) return 0;
  d->staalDwk = *staal;
  d->heeftStaalDwk = true;
  // a section in fire keeps the steel for its normal state and works with it at f_yk, or at f_swd,fi once the
  // stirrups' temperature is known
  if (d->brand.aan) {
    d->brand.staalDwk = *staal;
    d->staalDwk.gamma_s = 1.0;
    d->staalDwk.fyd = d->brand.fswdfi > 0.0 ? d->brand.fswdfi : staal->fyk;
  }
  return 1;
}

const KpbetBetonStaal* KPBET_GetDwarskrachtWapeningMateriaalPtr(const KpbetDoorsnede* d) {
  if (d == nullptr) return nullptr;
  if (d->heeftStaalDwk) return &d->staalDwk;
  return d->staven.empty() ? nullptr : &d->staven.front().staal;
}

int KPBET_Bereken_Aansluitvlak(const KpbetDoorsnede* d, double MEd, int vlak, double beta, double VEd, double bi,
                               double sn, double As, double Ai, double fyd, double alpha, KpbetSchuifvlak* res) {
  const double dd = KPBET_Bepaal_Nuttige_Hoogte(d, MEd);
  if (!Pos(dd)) {
    if (res) *res = KpbetSchuifvlak{};
    return 0;
  }
  return KPBET_Schuifvlak(DwkBeton(d), vlak, beta, VEd, 0.9 * dd, bi, sn, As, Ai, fyd, alpha, res);
}

void KPBET_Delete_TussenResultaten(KpbetDoorsnede* d) { KPBET_Delete_Drsn_Ber(d); }
