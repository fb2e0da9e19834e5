// Temperatures in a concrete section under the standard fire: the heat-conduction solver and its cache.
#include "kpbet_temperatuur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

namespace {

constexpr double kSigma = 5.67e-8;       // Stefan-Boltzmann [W/m2K4]
constexpr double kEpsilon = 0.7;         // emissivity of the concrete surface, fire emissivity 1.0
constexpr double kAlphaVerhit = 25.0;    // convection on a heated face [W/m2K]   EN 1991-1-2 3.2.1(2)
constexpr double kAlphaKoud = 9.0;       // unheated face, radiation included [W/m2K]   EN 1991-1-2 3.1(5)
constexpr double kBegin = 20.0;          // initial and ambient temperature [degrees C]
constexpr double kRho20 = 2300.0;        // density at 20 degrees [kg/m3]
constexpr double kStandaardMinuten[] = {30, 60, 90, 120, 180, 240};

// Grid [mm]: the interval at a heated face and at the cold face, its growth with the distance from the nearest of
// them, the largest interval across the width and along the height (the field varies slowly along the height
// away from the heated face). Time steps [s]: the first, their growth, the largest.
constexpr double kDVerhit = 1.5;
constexpr double kDKoud = 2.0;
constexpr double kGroeiX = 0.18;
constexpr double kGroeiY = 0.2;
constexpr double kDxMax = 12.0;
constexpr double kDyMax = 30.0;
constexpr double kDt0 = 4.0;
constexpr double kDtGroei = 1.15;
constexpr double kDtMax = 45.0;

// Volumetric enthalpy E(theta) = integral of rho c_p from 0 degrees [J/m3], per degree from 0 to 1300.
struct Enthalpie {
  std::array<double, 1302> e{};
  Enthalpie() {
    double som = 0.0;
    e[0] = 0.0;
    constexpr int n = 200;
    for (int g = 0; g < 1301; ++g) {
      for (int s = 0; s < n; ++s) {
        const double th = g + (s + 0.5) / n;
        som += KPBET_Brand_Dichtheid(th) * KPBET_Brand_SoortelijkeWarmte(th) / n;
      }
      e[g + 1] = som;
    }
  }
  double operator()(double th) const {
    if (th <= 0.0) return e[0] + KPBET_Brand_Dichtheid(0) * KPBET_Brand_SoortelijkeWarmte(0) * th;
    if (th >= 1300.0) return e[1300] + KPBET_Brand_Dichtheid(1300) * KPBET_Brand_SoortelijkeWarmte(1300) * (th - 1300.0);
    const int g = static_cast<int>(th);
    return e[g] + (e[g + 1] - e[g]) * (th - g);
  }
};

const Enthalpie& H() {
  static const Enthalpie h;
  return h;
}

bool Eindig(double v) { return std::isfinite(v); }

// The lower limit of the conductivity for a finite temperature (the solver's own, inlined in its loop).
inline double GeleidbaarheidBinnenBereik(double theta) {
  const double t = std::clamp(theta, 20.0, 1200.0) / 100.0;
  return 1.36 - 0.136 * t + 0.0057 * t * t;
}

// A point of a grid line at which the interval is given.
struct Fijn {
  double p, d;
};

// Node positions on [0, L]: at each given point its interval, growing with the distance from the point by
// `groei`, at most dmax; 0, L and the given points are nodes.
std::vector<double> Raster(double L, const std::vector<Fijn>& fijn, double groei, double dmax) {
  std::vector<double> sleutel{0.0, L};
  for (const Fijn& f : fijn)
    if (f.p > 0.0 && f.p < L) sleutel.push_back(f.p);
  std::sort(sleutel.begin(), sleutel.end());
  sleutel.erase(std::unique(sleutel.begin(), sleutel.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
                sleutel.end());
  auto interval = [&](double p) {
    double d = dmax;
    for (const Fijn& f : fijn) d = std::min(d, f.d + groei * std::fabs(p - f.p));
    return d;
  };
  std::vector<double> x{sleutel[0]};
  for (std::size_t k = 1; k < sleutel.size(); ++k) {
    const double a = sleutel[k - 1], c = sleutel[k];
    double p = a;
    for (;;) {
      // the interval at the middle of the next step, so that it grows away from either end
      const double s = interval(p + 0.5 * interval(p));
      if (p + 1.5 * s >= c) {
        if (c - p > 1.2 * s) x.push_back(0.5 * (p + c));  // a long last interval split in two
        break;
      }
      p += s;
      x.push_back(p);
    }
    x.push_back(c);
  }
  return x;
}

// Halves every interval.
std::vector<double> Halveer(const std::vector<double>& x) {
  std::vector<double> y;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (i > 0) y.push_back(0.5 * (x[i - 1] + x[i]));
    y.push_back(x[i]);
  }
  return y;
}

bool GeldigeDoorsnede(const KpbetBrandDoorsnede& d) {
  if (!Eindig(d.h) || d.h <= 0.0 || d.h > 10000.0) return false;
  switch (d.vorm) {
    case kpbet::BRANDVORM_PLAAT:
    case kpbet::BRANDVORM_ROND: return true;
    case kpbet::BRANDVORM_RECHTHOEK:
    case kpbet::BRANDVORM_RONDOM: return Eindig(d.b) && d.b > 0.0 && d.b <= 10000.0;
    case kpbet::BRANDVORM_T:
      return Eindig(d.b) && Eindig(d.bf) && Eindig(d.hf) && d.b > 0.0 && d.b <= 10000.0 && d.bf <= 20000.0 &&
             d.hf > 0.0 && d.hf < d.h && d.bf > d.b;
    default: return false;
  }
}

}  // namespace

double KPBET_Brand_GasTemperatuur(double minuten) {
  if (!Eindig(minuten) || minuten <= 0.0) return kBegin;
  return kBegin + 345.0 * std::log10(8.0 * minuten + 1.0);
}

double KPBET_Brand_Geleidbaarheid(double theta) { return GeleidbaarheidBinnenBereik(Eindig(theta) ? theta : kBegin); }

double KPBET_Brand_SoortelijkeWarmte(double theta) {
  if (!Eindig(theta) || theta <= 100.0) return 900.0;
  if (theta <= 115.0) return 1470.0;                                    // the moisture peak of 1.5 %
  if (theta <= 200.0) return 1470.0 + (1000.0 - 1470.0) * (theta - 115.0) / 85.0;
  if (theta <= 400.0) return 1000.0 + (theta - 200.0) / 2.0;
  return 1100.0;
}

double KPBET_Brand_Dichtheid(double theta) {
  if (!Eindig(theta) || theta <= 115.0) return kRho20;
  if (theta <= 200.0) return kRho20 * (1.0 - 0.02 * (theta - 115.0) / 85.0);
  if (theta <= 400.0) return kRho20 * (0.98 - 0.03 * (theta - 200.0) / 200.0);
  return kRho20 * (0.95 - 0.07 * (std::min(theta, 1200.0) - 400.0) / 800.0);
}

// The solver of one section: grid, conductances, boundary lengths and the time loop.
class KpbetWarmteRekenaar {
 public:
  KpbetWarmteRekenaar(const KpbetBrandDoorsnede& d, const KpbetWarmteInstellingen& inst) : d_(d) {
    dt0_ = kDt0 / inst.verfijning;
    dtMax_ = kDtMax / inst.verfijning;
    yf_ = d.vorm == kpbet::BRANDVORM_T ? d.h - d.hf : d.h;
    switch (d.vorm) {
      case kpbet::BRANDVORM_PLAAT:
      case kpbet::BRANDVORM_ROND: xs_ = {0.0, 1.0}; break;
      case kpbet::BRANDVORM_RECHTHOEK:
      case kpbet::BRANDVORM_RONDOM: xs_ = Raster(0.5 * d.b, {{0.0, kDVerhit}}, kGroeiX, kDxMax); break;
      default: xw_ = 0.5 * (d.bf - d.b); xs_ = Raster(0.5 * d.bf, {{xw_, kDVerhit}}, kGroeiX, kDxMax); break;
    }
    std::vector<Fijn> fijnY{{0.0, kDVerhit}, {d.h, kDKoud}};
    if (d.vorm == kpbet::BRANDVORM_T) fijnY.push_back({yf_, kDVerhit});
    // along the height: fine at the heated face; beside a heated side the field varies little along the height
    if (d.vorm == kpbet::BRANDVORM_RONDOM || d.vorm == kpbet::BRANDVORM_ROND)  // heated all round: to the middle
      ys_ = Raster(0.5 * d.h, {{0.0, kDVerhit}}, kGroeiX, kDxMax);
    else
      ys_ = Raster(d.h, fijnY, d.vorm == kpbet::BRANDVORM_PLAAT ? kGroeiX : kGroeiY, kDyMax);
    for (int r = 1; r < inst.verfijning; r *= 2) {
      if (d.vorm != kpbet::BRANDVORM_PLAAT && d.vorm != kpbet::BRANDVORM_ROND) xs_ = Halveer(xs_);
      ys_ = Halveer(ys_);
    }
    Opbouw();
  }

  std::shared_ptr<KpbetTemperatuurVeld> Veld() const {
    auto v = std::make_shared<KpbetTemperatuurVeld>();
    v->d_ = d_;
    v->minuten_ = t_ / 60.0;
    v->xs_ = xs_;
    v->ys_ = ys_;
    v->celIn_ = celIn_;
    v->T_ = T_;
    v->xSym_ = xs_.back();
    v->xLinks_ = d_.vorm == kpbet::BRANDVORM_T ? -xw_ : 0.0;
    return v;
  }

  // Integrates to `minuten`; `tussen` gets the fields at the standard durations on the way.
  void Reken(double minuten, std::vector<std::shared_ptr<KpbetTemperatuurVeld>>* tussen) {
    const double eind = minuten * 60.0;
    std::vector<double> doelen;
    for (double m : kStandaardMinuten)
      if (m * 60.0 < eind - 1e-6) doelen.push_back(m * 60.0);
    doelen.push_back(eind);
    double dtNom = dt0_, dtVorig = 0.0;
    for (std::size_t doel = 0; doel < doelen.size(); ++doel) {
      // equal steps up to the next duration, none longer than the nominal step
      while (t_ < doelen[doel] - 1e-9) {
        const double rest = doelen[doel] - t_;
        const double dt = rest / std::ceil(rest / dtNom - 1e-9);
        Stap(dt, dtVorig);
        dtVorig = dt;
        dtNom = std::min(dtNom * kDtGroei, dtMax_);
      }
      t_ = doelen[doel];
      if (tussen != nullptr && doel + 1 < doelen.size()) tussen->push_back(Veld());
    }
  }

 private:
  int Nx() const { return static_cast<int>(xs_.size()); }
  int Ny() const { return static_cast<int>(ys_.size()); }
  bool CelIn(int i, int j) const {
    if (i < 0 || j < 0 || i >= Nx() - 1 || j >= Ny() - 1) return false;
    return celIn_[static_cast<std::size_t>(j) * (Nx() - 1) + i] != 0;
  }

  // Kinds of boundary edge: heated, unheated (cold face), none (symmetry, cut flange end, slab edge).
  enum Rand { VERHIT, KOUD, GEEN };
  Rand VerticaleRand(int i) const {
    if (d_.vorm == kpbet::BRANDVORM_PLAAT || d_.vorm == kpbet::BRANDVORM_ROND) return GEEN;
    if (i == Nx() - 1) return GEEN;                               // symmetry
    if (i == 0 && d_.vorm == kpbet::BRANDVORM_T) return GEEN;     // the flange's cut end
    return VERHIT;
  }
  Rand HorizontaleRand(int j) const {
    if (j < Ny() - 1) return VERHIT;
    const bool rondom = d_.vorm == kpbet::BRANDVORM_RONDOM || d_.vorm == kpbet::BRANDVORM_ROND;
    return rondom ? GEEN : KOUD;  // symmetry (the centre), or the cold face
  }

  void Opbouw() {
    const int nx = Nx(), ny = Ny(), n = nx * ny;
    celIn_.assign(static_cast<std::size_t>(nx - 1) * (ny - 1), 1);
    if (d_.vorm == kpbet::BRANDVORM_T)
      for (int j = 0; j < ny - 1; ++j)
        for (int i = 0; i < nx - 1; ++i) {
          const double xc = 0.5 * (xs_[i] + xs_[i + 1]), yc = 0.5 * (ys_[j] + ys_[j + 1]);
          celIn_[static_cast<std::size_t>(j) * (nx - 1) + i] = (xc > xw_ || yc > yf_) ? 1 : 0;
        }
    V_.assign(n, 0.0);
    Gx_.assign(n, 0.0);
    Gy_.assign(n, 0.0);
    Lx_.assign(n, 0.0);
    Ly_.assign(n, 0.0);
    Lk_.assign(n, 0.0);
    actief_.assign(n, 0);
    auto links = [&](int i) { return i > 0 ? 0.5 * (xs_[i] - xs_[i - 1]) : 0.0; };
    auto rechts = [&](int i) { return i < nx - 1 ? 0.5 * (xs_[i + 1] - xs_[i]) : 0.0; };
    // a round section is solved along its radius r = R - y: lengths along y weighted by r (per radian)
    const bool rond = d_.vorm == kpbet::BRANDVORM_ROND;
    const double R = 0.5 * d_.h;
    auto straal = [&](double y) { return rond ? R - y : 1.0; };
    auto onder = [&](int j) {
      const double l = j > 0 ? 0.5 * (ys_[j] - ys_[j - 1]) : 0.0;
      return l * straal(ys_[j] - 0.5 * l);
    };
    auto boven = [&](int j) {
      const double l = j < ny - 1 ? 0.5 * (ys_[j + 1] - ys_[j]) : 0.0;
      return l * straal(ys_[j] + 0.5 * l);
    };
    // lengths in m, areas in m2 (per metre of member)
    constexpr double mm = 1e-3;
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const int k = j * nx + i;
        const double V = CelIn(i - 1, j - 1) * links(i) * onder(j) + CelIn(i, j - 1) * rechts(i) * onder(j) +
                         CelIn(i - 1, j) * links(i) * boven(j) + CelIn(i, j) * rechts(i) * boven(j);
        V_[k] = V * mm * mm;
        actief_[k] = V > 0.0 ? 1 : 0;
        if (i < nx - 1)
          Gx_[k] = (CelIn(i, j - 1) * onder(j) + CelIn(i, j) * boven(j)) / (xs_[i + 1] - xs_[i]);
        if (j < ny - 1)
          Gy_[k] = (CelIn(i - 1, j) * links(i) + CelIn(i, j) * rechts(i)) * straal(0.5 * (ys_[j] + ys_[j + 1])) /
                   (ys_[j + 1] - ys_[j]);
        // vertical boundary edges through the node: below and above it
        for (int s = 0; s < 2; ++s) {
          const int jc = s == 0 ? j - 1 : j;
          const double len = s == 0 ? onder(j) : boven(j);
          if (len <= 0.0 || CelIn(i - 1, jc) == CelIn(i, jc)) continue;
          if (VerticaleRand(i) == VERHIT) Lx_[k] += len * mm;
        }
        // horizontal boundary edges through the node: left and right of it
        for (int s = 0; s < 2; ++s) {
          const int ic = s == 0 ? i - 1 : i;
          const double len = (s == 0 ? links(i) : rechts(i)) * straal(ys_[j]);
          if (len <= 0.0 || CelIn(ic, j - 1) == CelIn(ic, j)) continue;
          const Rand r = HorizontaleRand(j);
          if (r == VERHIT) Ly_[k] += len * mm;
          if (r == KOUD) Lk_[k] += len * mm;
        }
      }
    T_.assign(n, kBegin);
    Tvorig_.assign(n, kBegin);
    E_.assign(n, H()(kBegin));
    Evorig_ = E_;
    lambda_.assign(n, 0.0);
    D_.assign(n, 0.0);
    qd_.assign(n, 0.0);
    R_.assign(n, 0.0);
    Cx_.assign(n, 0.0);
    Cy_.assign(n, 0.0);
    inv_.assign(n, 0.0);
  }

  // One step of dt seconds: the second-order backward difference (BDF2, variable step; the first step backward
  // Euler) on the enthalpy, E' - E = c (T' - T) with c the secant over the step,
  //   alpha0 V c (T' - T) / dt = Q(T') + beta V (E - E_prev) / dt,  omega = dt / dt_prev,
  //   alpha0 = (1 + 2 omega) / (1 + omega), beta = omega^2 / (1 + omega),
  // Q the heat flowing into the node, linear in T' with the conductivities and the radiation taken at the
  // predicted temperature; factored by directions (Douglas): (D - Ax) W = R, (D - Ay) dT = D W.
  void Stap(double dt, double dtVorig) {
    const int nx = Nx(), ny = Ny(), n = nx * ny;
    const double omega = dtVorig > 0.0 ? dt / dtVorig : 0.0;
    const double alpha0 = (1.0 + 2.0 * omega) / (1.0 + omega), beta = omega * omega / (1.0 + omega);
    const Enthalpie& h = H();
    const double tg = KPBET_Brand_GasTemperatuur((t_ + dt) / 60.0);
    const double tgK = tg + 273.0, tg4 = tgK * tgK * tgK * tgK;
    const double lo = kBegin, hoog = tg;
    const double perDt = 1.0 / dt, alphaPerDt = alpha0 * perDt, betaPerDt = beta * perDt;
    for (int k = 0; k < n; ++k) {
      if (!actief_[k]) {
        D_[k] = 1.0;
        R_[k] = 0.0;
        continue;
      }
      // predicted temperature at the end of the step
      double ts = T_[k];
      if (dtVorig > 0.0) ts += (T_[k] - Tvorig_[k]) * omega;
      ts = std::clamp(ts, std::min(T_[k], lo), std::max(T_[k], hoog));
      lambda_[k] = GeleidbaarheidBinnenBereik(ts);
      const double hs = h(ts);
      const double c = std::fabs(ts - T_[k]) < 1e-3 ? h(T_[k] + 0.5) - h(T_[k] - 0.5) : (hs - E_[k]) / (ts - T_[k]);
      D_[k] = alphaPerDt * V_[k] * c;
      double r = beta > 0.0 ? betaPerDt * V_[k] * (E_[k] - Evorig_[k]) : 0.0;
      qd_[k] = 0.0;
      if (Lx_[k] + Ly_[k] > 0.0) {
        // heat flux into a heated face, linearised about the prediction: q = q* - qd (T - T*)   [W/m2]
        const double tsK = ts + 273.0, ts3 = tsK * tsK * tsK;
        const double q = kAlphaVerhit * (tg - ts) + kEpsilon * kSigma * (tg4 - ts3 * tsK);
        qd_[k] = kAlphaVerhit + 4.0 * kEpsilon * kSigma * ts3;
        r += (Lx_[k] + Ly_[k]) * (q - qd_[k] * (T_[k] - ts));
      }
      if (Lk_[k] > 0.0) r += Lk_[k] * kAlphaKoud * (kBegin - T_[k]);
      R_[k] = r;
    }
    // conductances of the links and the heat flowing through them at the start of the step [W/mK, W/m]
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const int k = j * nx + i;
        if (i < nx - 1) {
          Cx_[k] = Gx_[k] > 0.0 ? Gx_[k] * 0.5 * (lambda_[k] + lambda_[k + 1]) : 0.0;
          const double f = Cx_[k] * (T_[k + 1] - T_[k]);
          R_[k] += f;
          R_[k + 1] -= f;
        }
        if (j < ny - 1) {
          Cy_[k] = Gy_[k] > 0.0 ? Gy_[k] * 0.5 * (lambda_[k] + lambda_[k + nx]) : 0.0;
          const double f = Cy_[k] * (T_[k + nx] - T_[k]);
          R_[k] += f;
          R_[k + nx] -= f;
        }
      }
    // x direction (the rows' tridiagonal systems solved side by side; the links are symmetric): W into R_
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < ny; ++j) {
        const int k = j * nx + i;
        double diag = D_[k] + Lx_[k] * qd_[k], r = R_[k];
        if (i < nx - 1) diag += Cx_[k];
        if (i > 0) {
          const double g = Cx_[k - 1];
          diag += g - g * g * inv_[k - 1];
          r += g * R_[k - 1];
        }
        inv_[k] = 1.0 / diag;
        R_[k] = r * inv_[k];
      }
    for (int i = nx - 2; i >= 0; --i)
      for (int j = 0; j < ny; ++j) {
        const int k = j * nx + i;
        R_[k] += Cx_[k] * inv_[k] * R_[k + 1];
      }
    // y direction, the columns side by side: dT = (D - Ay)^-1 D W
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const int k = j * nx + i;
        double diag = D_[k] + Ly_[k] * qd_[k] + Lk_[k] * kAlphaKoud, r = D_[k] * R_[k];
        if (j < ny - 1) diag += Cy_[k];
        if (j > 0) {
          const double g = Cy_[k - nx];
          diag += g - g * g * inv_[k - nx];
          r += g * R_[k - nx];
        }
        inv_[k] = 1.0 / diag;
        R_[k] = r * inv_[k];
      }
    for (int j = ny - 2; j >= 0; --j)
      for (int i = 0; i < nx; ++i) {
        const int k = j * nx + i;
        R_[k] += Cy_[k] * inv_[k] * R_[k + nx];
      }
    for (int k = 0; k < n; ++k) {
      if (!actief_[k]) continue;
      Tvorig_[k] = T_[k];
      Evorig_[k] = E_[k];
      T_[k] += R_[k];
      E_[k] = h(T_[k]);
    }
    t_ += dt;
  }

  KpbetBrandDoorsnede d_;
  double xw_ = 0.0, yf_ = 0.0;
  double dt0_ = kDt0, dtMax_ = kDtMax;
  double t_ = 0.0;  // [s]
  std::vector<double> xs_, ys_;
  std::vector<unsigned char> celIn_, actief_;
  std::vector<double> V_, Gx_, Gy_, Lx_, Ly_, Lk_;
  std::vector<double> T_, Tvorig_, E_, Evorig_, lambda_, D_, qd_, R_, Cx_, Cy_, inv_;
};

namespace {

// Lagrange weights at p of the nodes around cell [i, i+1] of x: four nodes (i-1 .. i+2), three at the ends.
void Lagrange(const std::vector<double>& x, int i, double p, int* eerste, int* aantal, double* w) {
  const int n = static_cast<int>(x.size());
  int a = i - 1, b = i + 2;
  if (a < 0) a = 0;
  if (b > n - 1) b = n - 1;
  *eerste = a;
  *aantal = b - a + 1;
  for (int k = a; k <= b; ++k) {
    double l = 1.0;
    for (int m = a; m <= b; ++m)
      if (m != k) l *= (p - x[m]) / (x[k] - x[m]);
    w[k - a] = l;
  }
}

}  // namespace

double KpbetTemperatuurVeld::Temperatuur(double x, double y) const {
  const int nx = static_cast<int>(xs_.size()), ny = static_cast<int>(ys_.size());
  if (nx < 2 || ny < 2 || T_.empty()) return kBegin;
  if (!Eindig(x)) x = 0.0;
  if (!Eindig(y)) y = 0.0;
  // into the half grid: mirrored about the symmetry line
  const bool eenDim = d_.vorm == kpbet::BRANDVORM_PLAAT || d_.vorm == kpbet::BRANDVORM_ROND;
  double xh = eenDim ? 0.0 : x - xLinks_;
  if (xh > xSym_) xh = 2.0 * xSym_ - xh;
  xh = std::clamp(xh, 0.0, xSym_);
  if ((d_.vorm == kpbet::BRANDVORM_RONDOM || d_.vorm == kpbet::BRANDVORM_ROND) && y > 0.5 * d_.h) y = d_.h - y;
  double yh = std::clamp(y, 0.0, ys_.back());
  if (d_.vorm == kpbet::BRANDVORM_T) {
    const double xw = -xLinks_, yf = d_.h - d_.hf;
    if (xh < xw && yh < yf) {  // below the flange beside the web: the nearest face
      if (xw - xh < yf - yh) xh = xw;
      else yh = yf;
    }
  }
  const int i = std::clamp(static_cast<int>(std::upper_bound(xs_.begin(), xs_.end(), xh) - xs_.begin()) - 1, 0, nx - 2);
  const int j = std::clamp(static_cast<int>(std::upper_bound(ys_.begin(), ys_.end(), yh) - ys_.begin()) - 1, 0, ny - 2);
  auto knoopIn = [&](int ki, int kj) {  // a node is in the section when a cell around it is
    for (int ci = ki - 1; ci <= ki; ++ci)
      for (int cj = kj - 1; cj <= kj; ++cj)
        if (ci >= 0 && cj >= 0 && ci < nx - 1 && cj < ny - 1 && celIn_[static_cast<std::size_t>(cj) * (nx - 1) + ci])
          return true;
    return false;
  };
  // cubic through four nodes in each direction (three at the grid's ends) where all of them lie in the
  // section, bounded by the cell's own nodes
  double wx[4], wy[4];
  int ix0, nxs, jy0, nys;
  Lagrange(xs_, i, xh, &ix0, &nxs, wx);
  Lagrange(ys_, j, yh, &jy0, &nys, wy);
  bool alleIn = true;
  for (int a = 0; a < nxs && alleIn; ++a)
    for (int c = 0; c < nys && alleIn; ++c) alleIn = knoopIn(ix0 + a, jy0 + c);
  if (alleIn) {
    double som = 0.0, lo = 1e300, hi = -1e300;
    for (int c = 0; c < nys; ++c)
      for (int a = 0; a < nxs; ++a) {
        const double t = T_[static_cast<std::size_t>(jy0 + c) * nx + ix0 + a];
        som += wx[a] * wy[c] * t;
      }
    for (int c = j; c <= j + 1; ++c)
      for (int a = i; a <= i + 1; ++a) {
        const double t = T_[static_cast<std::size_t>(c) * nx + a];
        lo = std::min(lo, t);
        hi = std::max(hi, t);
      }
    return std::clamp(som, lo, hi);  // no overshoot beyond the cell's own nodes
  }
  // bilinear over the cell's nodes that lie in the section (a point on a face uses the face's nodes)
  const double u = (xh - xs_[i]) / (xs_[i + 1] - xs_[i]);
  const double v = (yh - ys_[j]) / (ys_[j + 1] - ys_[j]);
  double som = 0.0, gewicht = 0.0;
  const double w[4] = {(1 - u) * (1 - v), u * (1 - v), (1 - u) * v, u * v};
  const int ki[4] = {i, i + 1, i, i + 1}, kj[4] = {j, j, j + 1, j + 1};
  for (int s = 0; s < 4; ++s) {
    if (!knoopIn(ki[s], kj[s]) || w[s] <= 0.0) continue;
    som += w[s] * T_[static_cast<std::size_t>(kj[s]) * nx + ki[s]];
    gewicht += w[s];
  }
  return gewicht > 0.0 ? som / gewicht : T_[static_cast<std::size_t>(j) * nx + i];
}

namespace {

// Cache key: the section's kind and sizes to 0.01 mm, the duration to 0.001 min.
using Sleutel = std::tuple<int, long long, long long, long long, long long, long long>;

long long Rond(double v, double stap) { return std::llround(v / stap); }

Sleutel MaakSleutel(const KpbetBrandDoorsnede& d, double minuten) {
  const bool t = d.vorm == kpbet::BRANDVORM_T;
  const bool p = d.vorm == kpbet::BRANDVORM_PLAAT || d.vorm == kpbet::BRANDVORM_ROND;
  return {d.vorm, Rond(d.h, 0.01), p ? 0 : Rond(d.b, 0.01), t ? Rond(d.bf, 0.01) : 0, t ? Rond(d.hf, 0.01) : 0,
          Rond(minuten, 0.001)};
}

struct Cache {
  std::mutex mutex;
  std::map<Sleutel, std::shared_ptr<const KpbetTemperatuurVeld>> velden;
};

Cache& DeCache() {
  static Cache c;
  return c;
}

}  // namespace

std::shared_ptr<const KpbetTemperatuurVeld> KPBET_Brand_BerekenVeld(const KpbetBrandDoorsnede& d, double minuten,
                                                                     const KpbetWarmteInstellingen& inst) {
  if (!GeldigeDoorsnede(d) || !Eindig(minuten) || minuten <= 0.0 || minuten > 600.0) return nullptr;
  KpbetWarmteInstellingen i = inst;
  if (i.verfijning != 2 && i.verfijning != 4) i.verfijning = 1;
  KpbetWarmteRekenaar r(d, i);
  r.Reken(minuten, nullptr);
  return r.Veld();
}

std::shared_ptr<const KpbetTemperatuurVeld> KPBET_Brand_TemperatuurVeld(const KpbetBrandDoorsnede& d, double minuten) {
  if (!GeldigeDoorsnede(d) || !Eindig(minuten) || minuten <= 0.0 || minuten > 600.0) return nullptr;
  Cache& c = DeCache();
  const Sleutel s = MaakSleutel(d, minuten);
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    const auto it = c.velden.find(s);
    if (it != c.velden.end()) return it->second;
  }
  KpbetWarmteRekenaar r(d, KpbetWarmteInstellingen{});
  std::vector<std::shared_ptr<KpbetTemperatuurVeld>> tussen;
  r.Reken(minuten, &tussen);
  std::shared_ptr<const KpbetTemperatuurVeld> v = r.Veld();
  std::lock_guard<std::mutex> lock(c.mutex);
  for (const auto& t : tussen) c.velden.emplace(MaakSleutel(d, t->Minuten()), t);
  return c.velden.emplace(s, v).first->second;
}

double KPBET_Brand_Temperatuur(const KpbetBrandDoorsnede& d, double minuten, double x, double y) {
  const auto v = KPBET_Brand_TemperatuurVeld(d, minuten);
  return v ? v->Temperatuur(x, y) : -1.0;
}

int KPBET_Brand_LeegCache() {
  Cache& c = DeCache();
  std::lock_guard<std::mutex> lock(c.mutex);
  const int n = static_cast<int>(c.velden.size());
  c.velden.clear();
  return n;
}
