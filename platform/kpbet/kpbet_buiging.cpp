// Bending with axial force at the ultimate limit state.
#include "kpbet_buiging.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "kpbet_intern.h"
#include "kpbet_materialen.h"

using namespace kpbet;
using namespace kpbet::intern;

void KPBET_InitWapRes(KpbetWapRes* res) {
  if (res) *res = KpbetWapRes{};
}

// sigma_c = -f_cd [1 - (1 - eps/eps_c2)^n] for 0 <= -eps <= eps_c2, -f_cd up to eps_cu   (3.17), (3.18);
// bilinear: -f_cd eps/eps_c3 up to eps_c3   Figure 3.4. No tension.
double KPBET_SigmaBeton(const KpbetBeton* b, double eps) {
  if (b == nullptr || !Ok(eps) || eps >= 0.0) return 0.0;
  const double e = -eps;
  if (e >= b->eps_c) return -b->fcd;
  if (b->diagram == SPAN_REK_BILINEAIR) return -b->fcd * e / b->eps_c;
  return -b->fcd * (1.0 - std::pow(1.0 - e / b->eps_c, b->n));
}

// sigma_s = E_s eps up to f_yd; horizontal branch, or inclined to k f_yk/gamma_s at eps_uk   Figure 3.8
double KPBET_SigmaStaal(const KpbetBetonStaal* s, double eps) {
  if (s == nullptr || !Ok(eps)) return 0.0;
  const double e = std::fabs(eps), eyd = s->fyd / s->Es;
  double sig;
  if (e <= eyd) {
    sig = s->Es * e;
  } else if (s->diagram == STAAL_HELLEND && s->eps_uk > eyd) {
    const double top = s->k * s->fyd;
    sig = s->fyd + (top - s->fyd) * (std::min(e, s->eps_uk) - eyd) / (s->eps_uk - eyd);
  } else {
    sig = s->fyd;
  }
  return eps < 0.0 ? -sig : sig;
}

int KPBET_GetSigmaEps_parameters(const KpbetBeton* b, double* fcd, double* ec, double* ecu, double* n) {
  if (fcd) *fcd = b ? b->fcd : 0.0;
  if (ec) *ec = b ? b->eps_c : 0.0;
  if (ecu) *ecu = b ? b->eps_cu : 0.0;
  if (n) *n = b ? b->n : 0.0;
  return b != nullptr ? 1 : 0;
}

int KPBET_GetSigmaEpsDiagram_Direct(const KpbetBeton* b, KpbetSigmaEpsSegment* seg, int cap) {
  if (b == nullptr || seg == nullptr || cap < 1) return 0;
  int n = 0;
  seg[n++] = {-b->eps_cu, -b->eps_c, 0.0, 0.0, -b->fcd};
  if (b->diagram == SPAN_REK_BILINEAIR) {
    if (n < cap) seg[n++] = {-b->eps_c, 0.0, 0.0, b->fcd / b->eps_c, 0.0};
    return n;
  }
  // the parabola in quadratic pieces through three points each (exact for n = 2)
  const int stukken = std::fabs(b->n - 2.0) < 1e-12 ? 1 : 4;
  for (int i = 0; i < stukken && n < cap; ++i) {
    const double e1 = -b->eps_c * (1.0 - double(i) / stukken), e3 = -b->eps_c * (1.0 - double(i + 1) / stukken);
    const double e2 = 0.5 * (e1 + e3);
    const double s1 = KPBET_SigmaBeton(b, e1), s2 = KPBET_SigmaBeton(b, e2), s3 = KPBET_SigmaBeton(b, e3 - 1e-300);
    // Lagrange through (e1,s1), (e2,s2), (e3,s3)
    const double d12 = e1 - e2, d13 = e1 - e3, d23 = e2 - e3;
    const double a = s1 / (d12 * d13) - s2 / (d12 * d23) + s3 / (d13 * d23);
    const double bb = -s1 * (e2 + e3) / (d12 * d13) + s2 * (e1 + e3) / (d12 * d23) - s3 * (e1 + e2) / (d13 * d23);
    const double c = s1 * e2 * e3 / (d12 * d13) - s2 * e1 * e3 / (d12 * d23) + s3 * e1 * e2 / (d13 * d23);
    seg[n++] = {e1, e3, a, bb, c};
  }
  return n;
}

int KPBET_GetSigmaEpsDiagram_Direct(const KpbetBetonStaal* s, KpbetSigmaEpsSegment* seg, int cap) {
  if (s == nullptr || seg == nullptr || cap < 3) return 0;
  const double eyd = s->fyd / s->Es;
  const double eu = s->diagram == STAAL_HELLEND ? s->eps_ud : 1.0;
  const double slope = s->diagram == STAAL_HELLEND && s->eps_uk > eyd ? (s->k - 1.0) * s->fyd / (s->eps_uk - eyd) : 0.0;
  seg[0] = {-eu, -eyd, 0.0, slope, -s->fyd + slope * eyd};
  seg[1] = {-eyd, eyd, 0.0, s->Es, 0.0};
  seg[2] = {eyd, eu, 0.0, slope, s->fyd - slope * eyd};
  return 3;
}

namespace {

struct Kracht {
  double N = 0, M = 0;  // force and moment about the centroid
};

// Concrete force of the strain plane eps(y) = e0 + k y   (Gauss-Legendre on pieces where b and sigma are smooth)
Kracht BetonKracht(const KpbetDoorsnede& d, const KpbetBeton& b, double e0, double k) {
  Kracht r;
  static const double gx[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
  static const double gw[3] = {0.5555555555555556, 0.8888888888888888, 0.5555555555555556};
  const bool exact = b.diagram == SPAN_REK_BILINEAIR || std::fabs(b.n - 2.0) < 1e-12;
  const auto& lv = d.niveau;
  for (size_t i = 0; i + 1 < lv.size(); ++i) {
    const double y0 = lv[i], y1 = lv[i + 1];
    // breakpoints of the diagram inside the interval: eps = 0 and eps = -eps_c
    double br[4];
    int nb = 0;
    br[nb++] = y0;
    if (k != 0.0) {
      for (double e : {0.0, -b.eps_c}) {
        const double y = (e - e0) / k;
        if (y > y0 && y < y1) br[nb++] = y;
      }
    }
    br[nb++] = y1;
    // y0 and y1 bound the interval: only the two breakpoints inside it may need ordering (no general sort of a
    // four-element array, which the compiler cannot prove stays within it)
    if (nb == 4 && br[1] > br[2]) std::swap(br[1], br[2]);
    for (int j = 0; j + 1 < nb; ++j) {
      const double a = br[j], c = br[j + 1];
      if (c - a <= 0.0) continue;
      const double em = e0 + k * 0.5 * (a + c);
      if (em >= 0.0) continue;
      const int sub = exact || -em >= b.eps_c ? 1 : 4;
      const double h = (c - a) / sub;
      for (int s = 0; s < sub; ++s) {
        const double lo = a + s * h;
        for (int g = 0; g < 3; ++g) {
          const double y = lo + 0.5 * h * (1.0 + gx[g]);
          const double u = (y - y0) / (y1 - y0);
          const double w = d.bOnder[i] + u * (d.bBoven[i] - d.bOnder[i]);
          const double f = 0.5 * h * gw[g] * KPBET_SigmaBeton(&b, e0 + k * y) * w;
          r.N += f;
          r.M += f * (y - d.yc);
        }
      }
    }
  }
  return r;
}

struct Richting {
  int s;          // +1: compression at the top, -1: at the bottom
  double yRand;   // compression edge
  double yT, y2;  // tension and compression layer
  double dEff;    // effective depth
};

Richting Kies(const KpbetDoorsnede& d, bool drukBoven) {
  Richting r;
  r.s = drukBoven ? 1 : -1;
  r.yRand = drukBoven ? d.ymax : d.ymin;
  r.yT = drukBoven ? d.yOnder : d.yBoven;
  r.y2 = drukBoven ? d.yBoven : d.yOnder;
  r.dEff = r.s * (r.yRand - r.yT);
  return r;
}

// Strain plane with eps_cu at the compression edge and the neutral axis at depth x: e0 + k y
void Vlak(const Richting& r, double ecu, double x, double& e0, double& k) {
  k = -r.s * ecu / x;
  e0 = -ecu - k * r.yRand;
}

double AsMin(const KpbetDoorsnede& d, const KpbetBeton& b, const KpbetBetonStaal& s, const Richting& r) {
  // A_s,min = 0.26 f_ctm/f_yk b_t d >= 0.0013 b_t d   (9.1N)
  const double bt = KPBET_BreedteOpNiveau(&d, r.yT);
  return std::max(0.26 * b.fctm / s.fyk, 0.0013) * bt * r.dEff;
}

double Mcr(const KpbetDoorsnede& d, const KpbetBeton& b, const Richting& r) {
  const double v = r.s > 0 ? d.yc - d.ymin : d.ymax - d.yc;  // centroid to the tension edge
  return v > 0.0 ? b.fctm * d.I / v : 0.0;
}

// Root of a monotone f between lo and hi (f(lo), f(hi) of opposite signs): regula falsi, Illinois variant.
// Stops when |f| <= ftol or the bracket is narrower than xtol.
template <class F>
double Wortel(F f, double lo, double hi, double flo, double fhi, double xtol, double ftol) {
  double a = lo, b = hi, fa = flo, fb = fhi;
  int kant = 0;
  double c = 0.5 * (a + b);
  for (int it = 0; it < 200; ++it) {
    c = fb != fa ? (a * fb - b * fa) / (fb - fa) : 0.5 * (a + b);
    if (!(c > std::min(a, b) && c < std::max(a, b))) c = 0.5 * (a + b);
    const double fc = f(c);
    if (std::fabs(fc) <= ftol || std::fabs(b - a) <= xtol) return c;
    if ((fc > 0.0) == (fb > 0.0)) {
      b = c;
      fb = fc;
      if (kant == -1) fa *= 0.5;
      kant = -1;
    } else {
      a = c;
      fa = fc;
      if (kant == 1) fb *= 0.5;
      kant = 1;
    }
  }
  return c;
}

bool Geldig(const KpbetDoorsnede* d) {
  if (d == nullptr || !d->geldig || !(d->A > 0.0) || d->betons.empty() || !(d->betons.front().fcd > 0.0) ||
      !(d->yBoven > d->yOnder))
    return false;
  // in fire the bars may lie outside the section the isotherms leave (annex B.1.3): within the whole section
  const bool brand = InBrand(*d);
  return d->yBoven <= (brand ? d->brand.ymax : d->ymax) && d->yOnder >= (brand ? d->brand.ymin : d->ymin);
}

}  // namespace

int KPBET_Bereken_Wapening(const KpbetDoorsnede* d, const KpbetBetonStaal* staalIn, double MEdIn, double NEd,
                           KpbetWapRes* res) {
  KpbetWapRes r;
  r.status = WAPRES_ONMOGELIJK;
  if (!Geldig(d) || staalIn == nullptr || !Pos(staalIn->fyd) || !Ok(MEdIn) || !Ok(NEd)) {
    if (res) *res = r;
    return r.status;
  }
  const KpbetBeton& b = d->betons.front();
  const bool brand = InBrand(*d);
  // in fire: the tension layer at k_s f_yk, the compression layer at k_s,c f_yk (gamma_s,fi 1.0), M_Ed / k_m
  const double MEd = MEdIn / BrandKm(*d);
  const Richting R = Kies(*d, MEd <= 0.0);
  r.zijdeTrek = R.s > 0 ? 0 : 1;
  const int t = r.zijdeTrek, c = 1 - t;
  KpbetBetonStaal staalT = *staalIn, staalC = *staalIn;
  double ks2 = 1.0;  // the compression face's bars in tension (a section wholly in tension)
  if (brand) {
    double ks, ksc, ksc2;
    BrandLaagFactoren(*d, t, ks, ksc);
    BrandLaagFactoren(*d, c, ks2, ksc2);
    staalT.gamma_s = staalC.gamma_s = 1.0;
    staalT.fyd = ks * staalIn->fyk;
    staalC.fyd = ksc2 * staalIn->fyk;
    if (!Pos(staalT.fyd)) {
      r.status = WAPRES_OVERSCHREDEN;  // the tension bars have lost their strength
      if (res) *res = r;
      return r.status;
    }
  }
  const KpbetBetonStaal* staal = &staalT;
  r.d = R.dEff;
  r.As_min = brand ? 0.0 : AsMin(*d, b, *staal, R);  // a detailing minimum, not one of the fire situation
  r.Mcr = Mcr(*d, b, R);
  // moment of the compression forces about the tension layer that equilibrium asks: M_Ed - (y_t - y_c) N_Ed
  const double Mreq = -R.s * (MEd - (R.yT - d->yc) * NEd);
  if (Mreq <= 0.0) {
    // no compression zone: two tension layers take N_Ed and M_Ed (lever rule)
    const double l = R.y2 - R.yT;
    const double T2 = (MEd - (R.yT - d->yc) * NEd) / l;
    const double Tt = NEd - T2;
    r.As[t] = std::max(0.0, Tt) / staal->fyd;
    r.As[c] = std::max(0.0, T2) / (brand ? std::max(ks2 * staalIn->fyk, 1e-9) : staal->fyd);
    r.sigma_s = staal->fyd;
    r.z = std::fabs(l);
    r.status = r.As[c] > 0.0 ? WAPRES_GEHEEL_TREK : WAPRES_OK;
    if (res) *res = r;
    return r.status;
  }
  const double ecu = b.eps_cu, eyd = staal->fyd / staal->Es;
  const double xLim = ecu / (ecu + eyd) * R.dEff;  // the tension steel yields
  auto G = [&](double x, Kracht& kc) {
    double e0, k;
    Vlak(R, ecu, x, e0, k);
    kc = BetonKracht(*d, b, e0, k);
    return -R.s * (kc.M - kc.N * (R.yT - d->yc));
  };
  Kracht kc;
  const double Glim = G(xLim, kc);
  double x = xLim, Cs = 0.0, sigma2 = 0.0;
  if (Glim >= Mreq) {
    x = Wortel([&](double v) { return G(v, kc) - Mreq; }, 0.0, xLim, -Mreq, Glim - Mreq, 1e-9 * R.dEff,
               1e-10 * Mreq);
    G(x, kc);
  } else {
    // compression reinforcement takes the rest of the moment
    const double arm = R.s * (R.y2 - R.yT);
    double e0, k;
    Vlak(R, ecu, xLim, e0, k);
    sigma2 = -KPBET_SigmaStaal(&staalC, e0 + k * R.y2);
    if (arm <= 0.0 || sigma2 <= 1e-9) {
      r.status = WAPRES_OVERSCHREDEN;
      if (res) *res = r;
      return r.status;
    }
    Cs = (Mreq - Glim) / arm;
    r.As[c] = Cs / sigma2;
  }
  double e0, k;
  Vlak(R, ecu, x, e0, k);
  r.e0 = e0;
  r.k = k;
  r.x = x;
  r.eps_c = -ecu;
  r.eps_s = e0 + k * R.yT;
  r.sigma_s = KPBET_SigmaStaal(staal, r.eps_s);
  const double T = NEd - kc.N + Cs;  // sum of forces: N_c - C_s + T = N_Ed
  r.As[t] = T > 0.0 ? T / r.sigma_s : 0.0;
  r.z = T > 0.0 ? std::fabs(Mreq / T) : 0.0;
  r.MRd = MEdIn;
  r.NRd = NEd;
  r.status = Cs > 0.0 ? WAPRES_DRUKWAPENING_NODIG : WAPRES_OK;
  // A_s,max = 0.04 A_c   9.2.1.1(3) (a detailing rule of the normal design)
  if (!brand && r.As[0] + r.As[1] > 0.04 * d->A) r.status = WAPRES_OVERSCHREDEN;
  if (res) *res = r;
  return r.status;
}

int KPBET_Bereken_Wapening(const KpbetBuigingVraag& v, KpbetWapRes* res) {
  const KpbetDoorsnede* d = v.doorsnede;
  if (d != nullptr && d->heeftStaalLangs) return KPBET_Bereken_Wapening(d, &d->staalLangs, v.MEd, v.NEd, res);
  if (res) {
    *res = KpbetWapRes{};
    res->status = WAPRES_ONMOGELIJK;
  }
  return WAPRES_ONMOGELIJK;
}

int KPBET_Bepaal_Opneembaar_Moment(const KpbetDoorsnede* d, double MEd, double NEd, KpbetWapRes* res) {
  KpbetWapRes r;
  r.status = WAPRES_ONMOGELIJK;
  if (!Geldig(d) || d->staven.empty() || !Ok(MEd) || !Ok(NEd)) {
    if (res) *res = r;
    return r.status;
  }
  const KpbetBeton& b = d->betons.front();
  const Richting R = Kies(*d, MEd <= 0.0);
  r.zijdeTrek = R.s > 0 ? 0 : 1;
  // effective depth from the tension bars (the farthest from the compression edge)
  double dMax = 0.0, AsT = 0.0;
  for (const KpbetLangsWap& w : d->staven) dMax = std::max(dMax, R.s * (R.yRand - w.y));
  const double h = d->ymax - d->ymin;
  for (const KpbetLangsWap& w : d->staven)
    if (R.s * (R.yRand - w.y) > 0.5 * h) AsT += w.As();
  r.d = dMax;
  const double ecu = b.eps_cu;
  double vlakE0 = 0, vlakK = 0;
  // in fire each bar at its own k_s (tension) or k_s,c (compression)
  std::vector<double> kt, kc;
  BrandStaafFactoren(*d, kt, kc);
  auto Som = [&](double x, Kracht& kr, double& epsT) {
    double e0, k;
    Vlak(R, ecu, x, e0, k);
    // a limited steel diagram: the plane turns about the tension bars at eps_ud
    const KpbetLangsWap* eerste = nullptr;
    for (const KpbetLangsWap& w : d->staven)
      if (eerste == nullptr || R.s * (R.yRand - w.y) > R.s * (R.yRand - eerste->y)) eerste = &w;
    epsT = e0 + k * eerste->y;
    if (eerste->staal.diagram == STAAL_HELLEND && epsT > eerste->staal.eps_ud && dMax > x) {
      k = -R.s * eerste->staal.eps_ud / (dMax - x);
      e0 = eerste->staal.eps_ud - k * eerste->y;
      epsT = eerste->staal.eps_ud;
    }
    vlakE0 = e0;
    vlakK = k;
    kr = BetonKracht(*d, b, e0, k);
    for (std::size_t i = 0; i < d->staven.size(); ++i) {
      const KpbetLangsWap& w = d->staven[i];
      const double eps = e0 + k * w.y;
      const double f = w.As() * w.fSterkte * (eps >= 0.0 ? kt[i] : kc[i]) * KPBET_SigmaStaal(&w.staal, eps);
      kr.N += f;
      kr.M += f * (w.y - d->yc);
    }
    return kr.N;
  };
  Kracht kr;
  double epsT = 0;
  double lo = 1e-6 * h, hi = 50.0 * h;
  if (Som(lo, kr, epsT) < NEd || Som(hi, kr, epsT) > NEd) {
    r.status = WAPRES_OVERSCHREDEN;  // N_Ed beyond the section's axial resistance
    if (res) *res = r;
    return r.status;
  }
  const double fLo = Som(lo, kr, epsT) - NEd, fHi = Som(hi, kr, epsT) - NEd;
  const double schaal = std::max({std::fabs(fLo), std::fabs(fHi), std::fabs(NEd), 1.0});
  r.x = Wortel([&](double v) { return Som(v, kr, epsT) - NEd; }, lo, hi, fLo, fHi, 1e-12 * h, 1e-12 * schaal);
  Som(r.x, kr, epsT);
  const bool brand = InBrand(*d);
  r.MRd = kr.M * BrandKm(*d);
  r.NRd = kr.N;
  r.e0 = vlakE0;
  r.k = vlakK;
  r.eps_c = -ecu;
  r.eps_s = epsT;
  r.As[r.zijdeTrek] = AsT;
  const KpbetBetonStaal& st = d->staven.front().staal;
  r.sigma_s = KPBET_SigmaStaal(&st, epsT);
  r.As_min = dMax > 0 ? std::max(0.26 * b.fctm / st.fyk, 0.0013) * KPBET_BreedteOpNiveau(d, R.yRand - R.s * dMax) * dMax
                      : 0.0;
  r.Mcr = Mcr(*d, b, R);
  r.z = NEd == 0.0 && AsT > 0.0 ? std::fabs(r.MRd) / (AsT * std::max(r.sigma_s, 1e-9)) : 0.0;
  const double eyd = st.fyd / st.Es;
  if (std::fabs(MEd) > std::fabs(r.MRd)) r.status = WAPRES_OVERSCHREDEN;
  else if (brand) r.status = WAPRES_OK;  // the detailing checks belong to the normal design
  else if (epsT < eyd) r.status = WAPRES_DRUKZONE_TE_GROOT;
  else if (AsT < r.As_min) r.status = WAPRES_MINIMUM_NIET;
  else if (std::fabs(r.MRd) < r.Mcr) r.status = WAPRES_MINIMUM_NIET_DRUK;
  else r.status = WAPRES_OK;
  if (res) *res = r;
  return r.status;
}

int KPBET_Drsn_Krachten(const KpbetDoorsnede* d, double e0, double k, double* N, double* M) {
  if (N) *N = 0.0;
  if (M) *M = 0.0;
  if (!Geldig(d) || !Ok(e0) || !Ok(k)) return 0;
  Kracht kr = BetonKracht(*d, d->betons.front(), e0, k);
  std::vector<double> kt, kc;
  BrandStaafFactoren(*d, kt, kc);
  for (std::size_t i = 0; i < d->staven.size(); ++i) {
    const KpbetLangsWap& w = d->staven[i];
    const double eps = e0 + k * w.y;
    const double f = w.As() * w.fSterkte * (eps >= 0.0 ? kt[i] : kc[i]) * KPBET_SigmaStaal(&w.staal, eps);
    kr.N += f;
    kr.M += f * (w.y - d->yc);
  }
  if (N) *N = kr.N;
  if (M) *M = kr.M;
  return 1;
}

double KPBET_BepEpsOpZ(const KpbetWapRes* res, double y) {
  if (res == nullptr || !Ok(y)) return 0.0;
  const double e = res->e0 + res->k * y;
  return Ok(e) ? e : 0.0;
}

const KpbetBeton* KPBET_GetBetonMatOpZ(const KpbetDoorsnede* d, double y) {
  if (d == nullptr || !Ok(y)) return nullptr;
  for (size_t i = 0; i < d->contouren.size() && i < d->betons.size(); ++i) {
    double lo = INFINITY, hi = -INFINITY;
    for (const ContourPunt& p : d->contouren[i]) {
      lo = std::min(lo, p.y);
      hi = std::max(hi, p.y);
    }
    if (y >= lo && y <= hi) return &d->betons[i];
  }
  return nullptr;
}

double KPBET_Bepaal_Voorrek(const KpbetDoorsnede* d, int staaf) {
  if (d == nullptr || staaf < 0 || staaf >= static_cast<int>(d->staven.size())) return 0.0;
  const KpbetLangsWap& w = d->staven[static_cast<size_t>(staaf)];
  return Pos(w.staal.Es) ? w.sigma_p0 / w.staal.Es : 0.0;
}

int KPBET_Bepaal_Voorspan_Belasting(const KpbetDoorsnede* d, int /*situatie*/, double* P, double* e, double* Mp) {
  double p = 0, pe = 0;
  if (d != nullptr && d->geldig) {
    for (const KpbetLangsWap& w : d->staven) {
      const double f = w.As() * w.sigma_p0;
      p += f;
      pe += f * (w.y - d->yc);
    }
  }
  if (P) *P = p;
  if (e) *e = p > 0.0 ? pe / p : 0.0;
  if (Mp) *Mp = pe;
  return p > 0.0 ? 1 : 0;
}

int KPBET_Is_Gedrongen_Ligger(int bAllowGedrongen, double h, double l) {
  if (!bAllowGedrongen || !Pos(h) || !Pos(l)) return 0;
  return l < 3.0 * h ? 1 : 0;
}
