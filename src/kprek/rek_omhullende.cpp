// Envelopes of result chains: exact merges split where a case crosses the envelope, linearised envelopes,
// the envelope update of a case and the field extremes of a result type.
#include "rek_omhullende.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace kprek {

namespace {

constexpr double kInvFact[6] = {1.0, 1.0, 1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120};

// Monomial coefficients in the bar coordinate x = X - origin of level n of a point; false for a bedded point.
bool monomen(const RekResultPoint& p, int fam, int n, double a[6], int& graad) {
  for (int k = 0; k < 6; ++k) a[k] = 0;
  if (p.lineair()) {
    if (n < 1 || n > 4) return false;
    a[0] = p.c[2 * (n - 1)];
    a[1] = p.c[2 * (n - 1) + 1];
    graad = 1;
    return true;
  }
  if (p.gebed()) return false;
  double c[6];
  for (int i = 0; i < 6; ++i) c[i] = p.c[i];
  if (p.thermisch != 0) {
    if (p.RI == 1 && n >= 2) c[2] -= p.thermisch;
    if (p.RI >= 1 && p.RI <= 3 && n >= 3) c[3] -= p.thermisch;
  }
  for (int k = 0; k <= n + 1 && k <= 5; ++k) {
    const int i = n + 1 - k;
    if (i >= 0 && i <= 5) a[k] = c[i] * kInvFact[k];
  }
  double deler = 1.0;
  if ((fam == 2 || fam == 3) && n >= 3) deler = p.c[6];
  if ((fam == 1 || fam == 4) && n == 2) deler = p.c[4];
  if (deler == 0) {
    for (int k = 0; k < 6; ++k) a[k] = 0;
  } else if (deler != 1.0) {
    const double inv = 1.0 / deler;
    for (int k = 0; k < 6; ++k) a[k] *= inv;
  }
  if ((fam == 2 || fam == 3) && n == 4 && p.c[7] > 0) {
    const double inv = 1.0 / p.c[7];
    for (int k = 1; k <= 3; ++k) a[k] -= p.c[3 - k] * kInvFact[k] * inv;
  }
  graad = std::min(n + 1, 5);
  return true;
}

// monomen for an envelope point: the plain polynomial point (no thermal term) written out for the levels 1..4,
// the same operations as monomen; anything else goes to monomen.
// deler0/inv0: a divisor whose inverse is known already (the source point's, mostly the same EI).
inline bool monomenE(const RekResultPoint& p, int fam, int n, double a[6], int& graad, double deler0, double inv0) {
  if (p.lineair() || p.thermisch != 0 || n < 1 || n > 4 || ((p.RI == 2 || p.RI == 3) && p.c[7] < 0))
    return monomen(p, fam, n, a, graad);
  const double* c = p.c;
  double a0 = 0, a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0;
  switch (n) {
    case 1: a0 = c[2] * kInvFact[0]; a1 = c[1] * kInvFact[1]; a2 = c[0] * kInvFact[2]; break;
    case 2: a0 = c[3] * kInvFact[0]; a1 = c[2] * kInvFact[1]; a2 = c[1] * kInvFact[2]; a3 = c[0] * kInvFact[3]; break;
    case 3:
      a0 = c[4] * kInvFact[0]; a1 = c[3] * kInvFact[1]; a2 = c[2] * kInvFact[2]; a3 = c[1] * kInvFact[3];
      a4 = c[0] * kInvFact[4];
      break;
    default:
      a0 = c[5] * kInvFact[0]; a1 = c[4] * kInvFact[1]; a2 = c[3] * kInvFact[2]; a3 = c[2] * kInvFact[3];
      a4 = c[1] * kInvFact[4]; a5 = c[0] * kInvFact[5];
      break;
  }
  double deler = 1.0;
  if ((fam == 2 || fam == 3) && n >= 3) deler = c[6];
  if ((fam == 1 || fam == 4) && n == 2) deler = c[4];
  if (deler == 0) {
    a0 = a1 = a2 = a3 = a4 = a5 = 0;
  } else if (deler != 1.0) {
    const double inv = deler == deler0 ? inv0 : 1.0 / deler;
    a0 *= inv; a1 *= inv; a2 *= inv; a3 *= inv; a4 *= inv; a5 *= inv;
  }
  if ((fam == 2 || fam == 3) && n == 4 && c[7] > 0) {
    const double inv = 1.0 / c[7];
    a1 -= c[2] * kInvFact[1] * inv;
    a2 -= c[1] * kInvFact[2] * inv;
    a3 -= c[0] * kInvFact[3] * inv;
  }
  a[0] = a0; a[1] = a1; a[2] = a2; a[3] = a3; a[4] = a4; a[5] = a5;
  graad = n + 1;
  return true;
}

double horner(const double* a, int g, double x) {
  double v = a[g];
  for (int k = g - 1; k >= 0; --k) v = v * x + a[k];
  return v;
}

// Root of a polynomial that changes sign between u and v (Illinois).
double wortel(const double* a, int g, double u, double v, double fu, double fv) {
  double x = u;
  int kant = 0;
  for (int it = 0; it < 100; ++it) {
    x = (u * fv - v * fu) / (fv - fu);
    const double fx = horner(a, g, x);
    if (fx == 0 || v - u < 1e-13 * std::max(1.0, std::fabs(x))) break;
    if ((fx < 0) == (fu < 0)) {
      u = x;
      fu = fx;
      if (kant == -1) fv /= 2;
      kant = -1;
    } else {
      v = x;
      fv = fx;
      if (kant == 1) fu /= 2;
      kant = 1;
    }
  }
  return x;
}

// Positions in (lo, hi) where the polynomial changes sign, ascending.
void nulpunten(const double* a, int g, double lo, double hi, double* uit, int& n) {
  n = 0;
  while (g > 0 && a[g] == 0) --g;
  if (g <= 0) return;
  if (g == 1) {
    const double x = -a[0] / a[1];
    if (x > lo && x < hi) uit[n++] = x;
    return;
  }
  double d[5];
  for (int k = 0; k < g; ++k) d[k] = (k + 1) * a[k + 1];
  double kr[6];
  int nk = 0;
  nulpunten(d, g - 1, lo, hi, kr, nk);
  double grens[8];
  int ng = 0;
  grens[ng++] = lo;
  for (int i = 0; i < nk; ++i) grens[ng++] = kr[i];
  grens[ng++] = hi;
  for (int i = 0; i + 1 < ng; ++i) {
    const double fu = horner(a, g, grens[i]), fv = horner(a, g, grens[i + 1]);
    if ((fu < 0 && fv > 0) || (fu > 0 && fv < 0)) uit[n++] = wortel(a, g, grens[i], grens[i + 1], fu, fv);
  }
}

// Value of level n of a point at chain position X.
double waarde(RekContext& ctx, const RekResultPoint& p, int fam, int n, double X) {
  double v = 0;
  RekResultPointValue(ctx, p, n, fam, X, v);
  return v;
}

// A piece [van, tot] (chain positions) of point p.
RekResultPoint stuk(const RekResultPoint& p, double van, double tot) {
  RekResultPoint r = p;
  r.start = van - p.oorsprong;
  r.lengte = tot - van;
  r.verschuiving = p.verschuiving + (van - p.begin());
  return r;
}

// A source point prepared for one level: its monomials and the size of its values.
struct Bron {
  const RekResultPoint* p = nullptr;
  bool mono = false;
  double a[6] = {0, 0, 0, 0, 0, 0};
  int g = 0;
  double schaal = 0;
  double deler = 0, inv = 0;  // divisor of the level and its inverse (0: none)
};

Bron bereid(const RekResultPoint& S, int fam, int n) {
  Bron b;
  b.p = &S;
  b.mono = monomen(S, fam, n, b.a, b.g);
  if (b.mono && !S.lineair()) {
    double deler = 1.0;
    if ((fam == 2 || fam == 3) && n >= 3) deler = S.c[6];
    if ((fam == 1 || fam == 4) && n == 2) deler = S.c[4];
    if (deler != 0 && deler != 1.0) {
      b.deler = deler;
      b.inv = 1.0 / deler;
    }
  }
  if (b.mono) {
    const double xl = S.start, xh = S.start + S.lengte;
    b.schaal = std::max(std::fabs(horner(b.a, b.g, xl)), std::fabs(horner(b.a, b.g, xh)));
    b.schaal = std::max(b.schaal, std::fabs(horner(b.a, b.g, (xl + xh) / 2)));
  }
  return b;
}

// Win intervals of source S over envelope point E on their common stretch (side 1: S higher, 0: S lower).
// Returns the number of intervals written to w (pairs of chain positions).
int winst(RekContext& ctx, const Bron& bron, const RekResultPoint& E, int fam, int n, int kant, double lo, double hi,
          double* w) {
  const RekResultPoint& S = *bron.p;
  const double sg = kant == 1 ? 1.0 : -1.0;
  double aE[6];
  int gE = 0;
  double X[12];
  int nx = 0;
  if (bron.mono && S.oorsprong == E.oorsprong && monomenE(E, fam, n, aE, gE, bron.deler, bron.inv)) {
    const double* aS = bron.a;
    const double o = S.oorsprong;
    const int g = std::max(bron.g, gE);
    // Scalars, so that nothing goes through memory just written (aE is read back from registers).
    const double e0 = aE[0], e1 = aE[1], e2 = aE[2], e3 = aE[3], e4 = aE[4], e5 = aE[5];
    const double D0 = sg * (aS[0] - e0), D1 = sg * (aS[1] - e1), D2 = sg * (aS[2] - e2), D3 = sg * (aS[3] - e3),
                 D4 = sg * (aS[4] - e4), D5 = sg * (aS[5] - e5);
    const double xl = lo - o, xh = hi - o, m = (xl + xh) / 2, h = (xh - xl) / 2;
    // Size of the values for the equality tolerance (E's polynomial at the middle, Horner from degree gE).
    double vE = 0;
    switch (gE) {
      case 0: vE = e0; break;
      case 1: vE = e1 * m + e0; break;
      case 2: vE = (e2 * m + e1) * m + e0; break;
      case 3: vE = ((e3 * m + e2) * m + e1) * m + e0; break;
      case 4: vE = (((e4 * m + e3) * m + e2) * m + e1) * m + e0; break;
      default: vE = ((((e5 * m + e4) * m + e3) * m + e2) * m + e1) * m + e0; break;
    }
    const double schaal = std::max(bron.schaal, std::fabs(vE));
    const double tol = 1e-10 * schaal;
    // Taylor expansion of D about the middle: a bound of its variation over the stretch.
    // t_k = D^(k)(m)/k!: Horner's scheme repeated (fixed degree 5; higher coefficients are 0), written out (the
    // same operations in the same order as the nested loop i = 0..4, j = 4..i) so that it stays in registers.
    double t0 = D0, t1 = D1, t2 = D2, t3 = D3, t4 = D4;
    const double t5 = D5;
    t4 += m * t5; t3 += m * t4; t2 += m * t3; t1 += m * t2; t0 += m * t1;  // i = 0
    t4 += m * t5; t3 += m * t4; t2 += m * t3; t1 += m * t2;                // i = 1
    t4 += m * t5; t3 += m * t4; t2 += m * t3;                              // i = 2
    t4 += m * t5; t3 += m * t4;                                            // i = 3
    t4 += m * t5;                                                          // i = 4
    const double h2 = h * h, h3 = h2 * h, h4 = h3 * h, h5 = h4 * h;
    const double B = std::fabs(t1) * h + std::fabs(t2) * h2 + std::fabs(t3) * h3 + std::fabs(t4) * h4 +
                     std::fabs(t5) * h5;
    if (t0 + B <= tol) return 0;  // the source never wins
    if (t0 - B > tol) {           // the source wins everywhere
      w[0] = lo;
      w[1] = hi;
      return 1;
    }
    const double D[6] = {D0, D1, D2, D3, D4, D5};
    double r[6];
    int nr = 0;
    nulpunten(D, g, xl, xh, r, nr);
    for (int i = 0; i < nr; ++i) X[nx++] = r[i] + o;
    // Decide per interval at its middle.
    int nw = 0;
    double van = lo;
    for (int i = 0; i <= nx; ++i) {
      const double tot = i < nx ? X[i] : hi;
      if (tot - van > 0.001 && horner(D, g, (van + tot) / 2 - o) > tol) {
        if (nw > 0 && std::fabs(w[2 * nw - 1] - van) < 1e-12) w[2 * nw - 1] = tot;
        else {
          w[2 * nw] = van;
          w[2 * nw + 1] = tot;
          ++nw;
        }
      }
      if (tot - van > 0.001 || i == nx) van = tot;
    }
    return nw;
  }
  // Bedded or mixed points: sampled sign changes refined by regula falsi.
  const int N = 32;
  double f[N + 1], xs[N + 1];
  double schaal = 0;
  for (int i = 0; i <= N; ++i) {
    xs[i] = lo + (hi - lo) * i / N;
    const double s = waarde(ctx, S, fam, n, xs[i]), e = waarde(ctx, E, fam, n, xs[i]);
    f[i] = sg * (s - e);
    schaal = std::max({schaal, std::fabs(s), std::fabs(e)});
  }
  const double tol = 1e-10 * schaal;
  auto D = [&](double x) { return sg * (waarde(ctx, S, fam, n, x) - waarde(ctx, E, fam, n, x)); };
  for (int i = 0; i < N && nx < 12; ++i) {
    if ((f[i] > tol && f[i + 1] < -tol) || (f[i] < -tol && f[i + 1] > tol)) {
      double u = xs[i], v = xs[i + 1], fu = f[i], fv = f[i + 1], x = u;
      for (int it = 0; it < 60 && v - u > 1e-12; ++it) {
        x = (u * fv - v * fu) / (fv - fu);
        if (!(x > u && x < v)) x = (u + v) / 2;
        const double fx = D(x);
        if ((fx < 0) == (fu < 0)) { u = x; fu = fx; } else { v = x; fv = fx; }
      }
      X[nx++] = x;
    }
  }
  int nw = 0;
  double van = lo;
  for (int i = 0; i <= nx; ++i) {
    const double tot = i < nx ? X[i] : hi;
    if (tot - van > 0.001 && D((van + tot) / 2) > tol) {
      if (nw > 0 && std::fabs(w[2 * nw - 1] - van) < 1e-12) w[2 * nw - 1] = tot;
      else {
        w[2 * nw] = van;
        w[2 * nw + 1] = tot;
        ++nw;
      }
    }
    if (tot - van > 0.001 || i == nx) van = tot;
  }
  return nw;
}

constexpr int32_t kGenomen = -1;  // ITER of a piece taken over in the running merge

void zetIds(RekResultPoint& p, int32_t id) {
  if (id != 0) p.bg = p.id2 = p.id3 = id;
}

}  // namespace

int RekSplitResultPoint(RekLijst& keten, double x, int ruimte) {
  if (static_cast<int>(keten.size()) >= ruimte) return 0;
  for (size_t i = 0; i < keten.size(); ++i) {
    const RekResultPoint& p = keten[i];
    if (x > p.begin() + 0.001 && x < p.eind() - 0.001) {
      const RekResultPoint a = stuk(p, p.begin(), x), b = stuk(p, x, p.eind());
      keten[i] = a;
      keten.insert(keten.begin() + static_cast<long>(i) + 1, b);
      return 1;
    }
  }
  return 0;
}

namespace {

int mergePunt(RekContext& ctx, const Bron& bron, RekLijst& env, int cap, int fam, int niveau, int kant, int32_t id,
              bool& veranderd) {
  const RekResultPoint& S = *bron.p;
  if (S.staaf == 0 || S.lengte <= 0) return 0;
  size_t i = 0;
  while (i < env.size() && env[i].eind() <= S.begin() + 0.001) ++i;
  bool genomen = false;
  while (i < env.size() && env[i].begin() < S.eind() - 0.001) {
    const double lo = std::max(S.begin(), env[i].begin()), hi = std::min(S.eind(), env[i].eind());
    if (hi - lo <= 0.001) {
      ++i;
      continue;
    }
    double w[26];
    const int nw = winst(ctx, bron, env[i], fam, niveau, kant, lo, hi, w);
    if (nw == 0) {
      ++i;
      continue;
    }
    veranderd = true;
    const RekResultPoint E = env[i];
    // Pieces of E: boundaries of the win intervals, not within 0.001 m of E's ends.
    double grens[30];
    bool vanS[30];
    int ng = 0;
    grens[ng++] = E.begin();
    for (int k = 0; k < nw; ++k) {
      double a = w[2 * k], b = w[2 * k + 1];
      if (a - E.begin() <= 0.001) a = E.begin();
      if (E.eind() - b <= 0.001) b = E.eind();
      if (a > grens[ng - 1] + 1e-12) {
        vanS[ng - 1] = false;
        grens[ng++] = a;
      }
      vanS[ng - 1] = true;
      grens[ng++] = b;
    }
    if (grens[ng - 1] < E.eind() - 1e-12) {
      vanS[ng - 1] = false;
      grens[ng++] = E.eind();
    } else {
      grens[ng - 1] = E.eind();
    }
    const int stukken = ng - 1;
    if (static_cast<int>(env.size()) - 1 + stukken > cap) return 10;
    RekResultPoint nieuw[29];
    for (int k = 0; k < stukken; ++k) {
      if (vanS[k]) {
        nieuw[k] = stuk(S, grens[k], grens[k + 1]);
        zetIds(nieuw[k], id);
        nieuw[k].ITER = kGenomen;
        genomen = true;
      } else {
        nieuw[k] = stuk(E, grens[k], grens[k + 1]);
      }
    }
    env[i] = nieuw[0];
    if (stukken > 1) env.insert(env.begin() + static_cast<long>(i) + 1, nieuw + 1, nieuw + stukken);
    i += stukken;
  }
  if (genomen) {
    // Neighbouring pieces taken over from this source point are one stretch of it.
    size_t k = 0;
    while (k < env.size()) {
      if (env[k].ITER == kGenomen) {
        while (k + 1 < env.size() && env[k + 1].ITER == kGenomen) {
          env[k].lengte = env[k + 1].eind() - env[k].begin();
          env.erase(env.begin() + static_cast<long>(k) + 1);
        }
        env[k].ITER = 0;
      }
      ++k;
    }
  }
  return 0;
}

}  // namespace

int RekEnvelopeMergePoint(RekContext& ctx, const RekResultPoint& S, RekLijst& env, int cap, int fam, int niveau,
                          int kant, int32_t id) {
  bool veranderd = false;
  return mergePunt(ctx, bereid(S, fam, niveau), env, cap, fam, niveau, kant, id, veranderd);
}

int RekGenerateBarPoints(RekContext& ctx, const RekResultPoint* bron, int n, RekLijst& uit, int cap, double minStap,
                         int& fout) {
  fout = 0;
  uit.clear();
  int m = 0;
  while (m < n && bron[m].staaf != 0) ++m;
  if (m == 0) return 0;
  const int fam = bron[0].RI;
  const int niveaus = (fam == 1 || fam == 4) ? 2 : 4;
  const double T = RekChainLength(bron, m) - bron[0].begin();
  const double g = m < cap - 10 ? std::max(minStap, T / (cap - m - 10)) : 1.0;
  for (int i = 0; i < m; ++i) {
    const RekResultPoint& p = bron[i];
    int stukken = std::max(1, static_cast<int>(std::ceil(p.lengte / g - 0.001)));
    stukken = std::max(1, std::min(stukken, cap - static_cast<int>(uit.size()) - (m - i - 1)));
    for (int k = 0; k < stukken; ++k) {
      if (static_cast<int>(uit.size()) >= cap) {
        fout = 10;
        uit.clear();
        return 0;
      }
      const double a = p.begin() + p.lengte * k / stukken, b = p.begin() + p.lengte * (k + 1) / stukken;
      RekResultPoint r = p;
      r.Omh = REK_OMH_LINEAIR;
      r.start = a - p.oorsprong;
      r.lengte = b - a;
      r.verschuiving = 0;
      r.thermisch = 0;
      double c[8] = {0, 0, 0, 0, 0, 0, 0, 0};
      for (int lv = 1; lv <= niveaus; ++lv) {
        const double va = waarde(ctx, p, fam, lv, a), vb = waarde(ctx, p, fam, lv, b);
        double helling = b > a ? (vb - va) / (b - a) : 0.0;
        double constant = va - helling * (a - p.oorsprong);
        if (std::fabs(helling) < 1e-10) helling = 0;
        if (std::fabs(constant) < 1e-10) constant = 0;
        c[2 * (lv - 1)] = constant;
        c[2 * (lv - 1) + 1] = helling;
      }
      std::copy(c, c + 8, r.c);
      r.punt = static_cast<int32_t>(uit.size() + 1);
      uit.push_back(r);
    }
  }
  return static_cast<int>(uit.size());
}

namespace {

// Value of a chain at X on the side that is larger in direction d at a joint.
double ketenWaarde(RekContext& ctx, const RekLijst& k, int fam, int n, double X, double d) {
  int idx = 0, st = 0;
  RekChainLocate(k.data(), static_cast<int>(k.size()), idx, X, st);
  if (st != 0 || idx == 0) return 0;
  const int i = std::abs(idx) - 1;
  double v = waarde(ctx, k[i], fam, n, X);
  if (idx < 0) {
    const double v2 = waarde(ctx, k[i + 1], fam, n, X);
    if (d * v2 > d * v) v = v2;
  }
  return v;
}

void splitLineair(RekLijst& k, double X, int cap) {
  for (const RekResultPoint& p : k)
    if (X > p.begin() + 0.01 && X < p.eind() - 0.01) {
      RekSplitResultPoint(k, X, cap);
      return;
    }
}

// Rebuilds the linearised points of one chain where the source wins at an end.
void herbouw(RekContext& ctx, const RekResultPoint* bron, int n, RekLijst& env, int fam, int niveau, double d,
             int32_t id) {
  const RekLijst bronLijst(bron, bron + n);
  const int niveaus = (fam == 1 || fam == 4) ? 2 : 4;
  for (RekResultPoint& p : env) {
    const double a = p.begin(), b = p.eind();
    int ia = 0, ib = 0, st = 0;
    RekChainLocate(bron, n, ia, a + 1e-9, st);
    if (st != 0) continue;
    RekChainLocate(bron, n, ib, b - 1e-9, st);
    if (st != 0) continue;
    const RekResultPoint& sa = bron[std::abs(ia) - 1];
    const RekResultPoint& sb = bron[std::abs(ib) - 1];
    const bool winA = d * waarde(ctx, sa, fam, niveau, a) > d * RekLinearValue(p, niveau, a) + 1e-12;
    const bool winB = d * waarde(ctx, sb, fam, niveau, b) > d * RekLinearValue(p, niveau, b) + 1e-12;
    if (!winA && !winB) continue;
    for (int lv = 1; lv <= niveaus; ++lv) {
      const double va = winA ? waarde(ctx, sa, fam, lv, a) : RekLinearValue(p, lv, a);
      const double vb = winB ? waarde(ctx, sb, fam, lv, b) : RekLinearValue(p, lv, b);
      double helling = b > a ? (vb - va) / (b - a) : 0.0;
      double constant = va - helling * (a - p.oorsprong);
      if (std::fabs(helling) < 1e-10) helling = 0;
      if (std::fabs(constant) < 1e-10) constant = 0;
      p.c[2 * (lv - 1)] = constant;
      p.c[2 * (lv - 1) + 1] = helling;
    }
    if (winA) {
      p.bg = p.id2 = id != 0 ? id : sa.id2;
      p.extra[0] = sa.extra[0];
      p.extra[1] = sa.extra[1];
    }
    if (winB) {
      p.bg = id != 0 ? id : sb.id3;
      p.id3 = id != 0 ? id : sb.id3;
      p.extra[0] = sb.extra[0];
      p.extra[1] = sb.extra[1];
    }
  }
  (void)bronLijst;
}

}  // namespace

int RekEnvelopeMergeLinear(RekContext& ctx, const RekResultPoint* bron, int n, RekLijst& min, RekLijst& max, int cap,
                           int fam, int niveau, int32_t id) {
  if (n <= 0) return 0;
  if (fam == 3 && niveau <= 2) {
    // Refinement: both chains are split where the source starts or stops exceeding one of them.
    const double eind = RekChainLength(bron, n);
    const RekLijst bronLijst(bron, bron + n);
    for (int pass = 0; pass < 2; ++pass) {
      const RekLijst& env = pass == 0 ? min : max;
      const double d = pass == 0 ? -1.0 : 1.0;
      bool vorige = false;
      const int stappen = static_cast<int>(std::ceil((eind - bron[0].begin()) / 0.001));
      for (int s = 0; s <= stappen; ++s) {
        const double X = std::min(eind, bron[0].begin() + s * 0.001);
        const double vs = ketenWaarde(ctx, bronLijst, fam, niveau, X, d);
        const double ve = ketenWaarde(ctx, env, fam, niveau, X, d);
        const bool boven = d * vs > d * ve + 0.001 * std::fabs(ve);
        if (boven != vorige && static_cast<int>(min.size()) < cap - 1 && static_cast<int>(max.size()) < cap - 1) {
          splitLineair(min, X, cap);
          splitLineair(max, X, cap);
        }
        vorige = boven;
      }
    }
  }
  herbouw(ctx, bron, n, min, fam, niveau, -1.0, id);
  herbouw(ctx, bron, n, max, fam, niveau, 1.0, id);
  return 0;
}

int RekEnvelopeMerge(RekContext& ctx, RekLijst& min, RekLijst& max, int cap, const RekResultPoint* bron, int n,
                     int fam, int niveau, bool eersteGeval, bool lineariseer, int32_t id, bool* gewijzigd) {
  if (gewijzigd) *gewijzigd = true;
  int m = 0;
  while (m < n && bron[m].staaf != 0) ++m;
  const bool lin = lineariseer && fam == 3;
  try {
    if (eersteGeval) {
      if (lin) {
        int fout = 0;
        RekGenerateBarPoints(ctx, bron, m, min, cap, 0.1, fout);
        if (fout) return fout;
        max = min;
      } else {
        if (m > cap) return 10;
        min.assign(bron, bron + m);
        max = min;
      }
      for (RekLijst* k : {&min, &max})
        for (RekResultPoint& p : *k) zetIds(p, id);
      return 0;
    }
    if (lin && !min.empty() && !min[0].lineair()) {
      for (RekLijst* k : {&min, &max}) {
        RekLijst tmp;
        int fout = 0;
        RekGenerateBarPoints(ctx, k->data(), static_cast<int>(k->size()), tmp, cap, 0.1, fout);
        if (fout) return fout;
        *k = std::move(tmp);
      }
    }
    if (!min.empty() && min[0].lineair()) return RekEnvelopeMergeLinear(ctx, bron, m, min, max, cap, fam, niveau, id);
    bool veranderd = false;
    for (int i = 0; i < m; ++i) {
      const Bron b = bereid(bron[i], fam, niveau);
      int rc = mergePunt(ctx, b, min, cap, fam, niveau, 0, id, veranderd);
      if (rc == 0) rc = mergePunt(ctx, b, max, cap, fam, niveau, 1, id, veranderd);
      if (rc != 0) return rc;
    }
    if (gewijzigd) *gewijzigd = veranderd;
    if (!veranderd) return 0;
  } catch (const std::bad_alloc&) {
    return 3;
  }
  for (RekLijst* k : {&min, &max})
    for (size_t i = 0; i < k->size(); ++i) (*k)[i].punt = static_cast<int32_t>(i + 1);
  return 0;
}

namespace {

int blokVanType(int type) {
  if (type == 35) return 5;
  if (type == 37) return 7;
  return (type >= 0 && type <= 10) ? type : -1;
}

}  // namespace

int RekUpdateEnvelope(RekContext& ctx, RekenModel& m, bool familie4, int32_t id, int type, bool lineariseer) {
  const int b = blokVanType(type);
  if (b < 0) return 0;
  RekResultaatStaat& st = ctx.resultaat;
  st.huidigId = st.basisId = st.stempelId = id;
  RekResultaatLijsten& r = m.lijsten;
  RekResultBlok& blok = r.blok[b];
  const int nS = m.aantalStaven();
  const int32_t stempel = id + 1024;
  const RekLijstArray* bronA = r.huidigA.get();
  const RekLijstArray* bronB = r.huidigB.get();
  try {
    if (!blok.slot[1] && !blok.slot[0]) {
      // First case of this envelope: its chains in slots 0 (family 3) and 8 (family 4 or 1).
      for (int s : {0, 8}) {
        const RekLijstArray* bron = s == 0 ? bronA : bronB;
        blok.slot[s] = std::make_unique<RekLijstArray>(nS);
        if (!bron) continue;
        for (int i = 0; i < nS && i < static_cast<int>(bron->size()); ++i) {
          if (st.staafGefilterd(i) || !(*bron)[i]) continue;
          const RekLijst& k = *(*bron)[i];
          RekLijst kopie;
          if (s == 0 && !k.empty() && (lineariseer || k[0].gebed())) {
            // Step max(s, ...): s = L/10 within 0.1 .. 0.25 m, 0.1 with the linearise flag; the field term
            // 215 - 3 n is kept at least 1 (fields of 72 bars or more).
            const RekStaaf& staaf = m.staven[i];
            double stap = lineariseer ? 0.1 : std::clamp(staaf.lengte / 10, 0.1, 0.25);
            for (const RekVeld& v : r.velden)
              if (v.balk == staaf.balk && v.nummer == staaf.veld) {
                const double deler = std::max(1.0, 215.0 - 3.0 * v.aantalStaven);
                stap = std::max(stap, std::ceil(100 * v.lengte / deler) / 100);
              }
            int fout = 0;
            RekGenerateBarPoints(ctx, k.data(), static_cast<int>(k.size()), kopie, REK_MAX_PUNTEN, stap, fout);
            if (fout) return 11000 + fout;
          } else {
            kopie = k;
          }
          for (RekResultPoint& p : kopie) p.bg = p.id2 = p.id3 = stempel;
          (*blok.slot[s])[i] = std::move(kopie);
        }
      }
      r.allesGemerkt[b] = true;
      return 0;
    }
    if (!blok.slot[1]) {
      // One case so far: slot 0 becomes every family-3 slot, slot 8 every family-4 slot.
      for (int s = 1; s < 8; ++s) blok.slot[s] = std::make_unique<RekLijstArray>(*blok.slot[0]);
      if (!blok.slot[8]) blok.slot[8] = std::make_unique<RekLijstArray>(nS);
      for (int s = 9; s < 12; ++s) blok.slot[s] = std::make_unique<RekLijstArray>(*blok.slot[8]);
    }
    for (int pass = 0; pass < 2; ++pass) {
      const int basis = pass == 0 ? 0 : 8, rijen = pass == 0 ? 4 : 2;
      const int fam = pass == 0 ? 3 : (familie4 ? 4 : 1);
      const RekLijstArray* bron = pass == 0 ? bronA : bronB;
      for (int s = basis; s < basis + 2 * rijen; ++s)
        if (!blok.slot[s]) blok.slot[s] = std::make_unique<RekLijstArray>(nS);
      if (!bron) continue;
      const int nb = std::min(nS, static_cast<int>(bron->size()));
      for (int i = 0; i < nb; ++i) {
        // The lists of the next bar are fetched while this one is merged.
        if (i + 1 < nb)
          for (int sl = basis; sl < basis + 2 * rijen; ++sl) {
            const std::optional<RekLijst>& v = (*blok.slot[sl])[i + 1];
            if (v && !v->empty()) {
              // Every line of the list, at most 1 KB (the points are read from their start field on).
              const char* p = reinterpret_cast<const char*>(v->data());
              const size_t bytes = std::min<size_t>(v->size() * sizeof(RekResultPoint), 1024);
              for (size_t o = 0; o < bytes; o += 64) __builtin_prefetch(p + o);
            }
          }
        if (st.staafGefilterd(i) || !(*bron)[i]) continue;
        const RekLijst& k = *(*bron)[i];
        if (k.empty()) continue;
        for (int q = 1; q <= rijen; ++q) {
          std::optional<RekLijst>& mn = (*blok.slot[basis + 2 * q - 2])[i];
          std::optional<RekLijst>& mx = (*blok.slot[basis + 2 * q - 1])[i];
          const bool eerste = !mn || mn->empty() || !mx || mx->empty();
          if (!mn) mn.emplace();
          if (!mx) mx.emplace();
          bool gewijzigd = true;
          const int rc = RekEnvelopeMerge(ctx, *mn, *mx, REK_MAX_PUNTEN, k.data(), static_cast<int>(k.size()), fam, q,
                                          eerste, lineariseer, stempel, &gewijzigd);
          if (gewijzigd) {
            r.gemerkt[b].emplace_back(basis + 2 * q - 2, i);
            r.gemerkt[b].emplace_back(basis + 2 * q - 1, i);
          }
          if (rc == 3) return 3;
          if (rc != 0) return 11000 + rc;
        }
      }
    }
  } catch (const std::bad_alloc&) {
    return 3;
  }
  return 0;
}

namespace {
void wisMerk(std::optional<RekLijst>& k) {
  if (!k) return;
  for (RekResultPoint& p : *k)
    for (int32_t* id : {&p.bg, &p.id2, &p.id3}) {
      if (*id > 2048) *id -= 2048;
      else if (*id > 1024) *id -= 1024;
    }
}
}  // namespace

void RekClearNewCaseMarks(RekenModel& m, int type) {
  const int b = blokVanType(type);
  if (b < 0) return;
  RekResultaatLijsten& r = m.lijsten;
  if (!r.allesGemerkt[b]) {
    // Only the lists the last update changed carry marks.
    for (auto [slot, staaf] : r.gemerkt[b])
      if (r.blok[b].slot[slot] && staaf < static_cast<int>(r.blok[b].slot[slot]->size()))
        wisMerk((*r.blok[b].slot[slot])[staaf]);
  } else {
    for (RekLijstArrayPtr& a : r.blok[b].slot)
      if (a)
        for (std::optional<RekLijst>& k : *a) wisMerk(k);
  }
  r.gemerkt[b].clear();
  r.allesGemerkt[b] = false;
}

void RekNextEnvelopeId(RekContext& ctx) { ctx.resultaat.huidigId = ctx.resultaat.basisId + 1; }

}  // namespace kprek
