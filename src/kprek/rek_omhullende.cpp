// Envelopes of result chains: exact merges split where a case crosses the envelope, linearised envelopes,
// the envelope update of a case and the field extremes of a result type.
#include "rek_omhullende.h"
#include "rek_wortels.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory_resource>
#include <new>

namespace kprek {

namespace {

// The weights C(i, k) / C(n, k) that turn the coefficients c_k of a polynomial of degree n in u on [0, 1] into
// its Bernstein coefficients b_i = sum_{k <= i} C(i, k) / C(n, k) c_k: kBernstein[n - 1][i][k].
constexpr double kBernstein[5][6][6] = {
    {{1}, {1, 1}},
    {{1}, {1, 1.0 / 2}, {1, 1, 1}},
    {{1}, {1, 1.0 / 3}, {1, 2.0 / 3, 1.0 / 3}, {1, 1, 1, 1}},
    {{1}, {1, 1.0 / 4}, {1, 2.0 / 4, 1.0 / 6}, {1, 3.0 / 4, 3.0 / 6, 1.0 / 4}, {1, 1, 1, 1, 1}},
    {{1},
     {1, 1.0 / 5},
     {1, 2.0 / 5, 1.0 / 10},
     {1, 3.0 / 5, 3.0 / 10, 1.0 / 10},
     {1, 4.0 / 5, 6.0 / 10, 4.0 / 10, 1.0 / 5},
     {1, 1, 1, 1, 1, 1}}};

}  // namespace

// The polynomial's Bernstein coefficients on [xl, xh] (it lies within their hull; the first and last are its end
// values) all at most tol less the margin, 1e-13 times the size of the terms sum_j |D_j| r^j (r = |xl| plus the
// length of the stretch): it holds the rounding of these sums (some 2e-15 of it) and that of a value of the
// polynomial by Horner's scheme anywhere on the stretch (some 1e-15 of it).
bool RekPolynomialStaysAtMost(const double* D, int n, double xl, double xh, double tol) {
  if (n < 1 || n > 5) return false;
  const double w = xh - xl;
  double c[6] = {D[0], D[1], D[2], D[3], D[4], D[5]};
  // The polynomial about xl (Horner's scheme repeated), then in u = (x - xl) / w.
  for (int i = 0; i < n; ++i)
    for (int j = n - 1; j >= i; --j) c[j] += xl * c[j + 1];
  double macht = w;
  for (int k = 1; k <= n; ++k) {
    c[k] *= macht;
    macht *= w;
  }
  const double r = std::fabs(xl) + w;
  double S = 0, rk = 1;
  for (int j = 0; j <= n; ++j) {
    S += std::fabs(D[j]) * rk;
    rk *= r;
  }
  const double grens = tol - 1e-13 * S;
  double eind = c[0];
  for (int k = 1; k <= n; ++k) eind += c[k];
  if (!(c[0] <= grens) || !(eind <= grens)) return false;
  const double(*g)[6] = kBernstein[n - 1];
  for (int i = 1; i < n; ++i) {
    double b = c[0];
    for (int k = 1; k <= i; ++k) b += g[i][k] * c[k];
    if (!(b <= grens)) return false;
  }
  return true;
}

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
// deler0/inv0: a divisor whose inverse is known already (the source point's, mostly the same EI); 0: none.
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

// horner with the degree chosen from g (1..5; others as horner).
inline double hornerN(const double* a, int g, double x) {
  switch (g) {
    case 1: return RekHornerG<1>(a, x);
    case 2: return RekHornerG<2>(a, x);
    case 3: return RekHornerG<3>(a, x);
    case 4: return RekHornerG<4>(a, x);
    case 5: return RekHornerG<5>(a, x);
    default: return horner(a, g, x);
  }
}

void nulpunten(const double* a, int g, double lo, double hi, double* uit, int& n);

// nulpunten for a polynomial of degree G (a[G] not 0): between lo, hi and the roots of its derivative, where
// it changes sign; each value at a boundary is taken once.
template <int G>
void nulpuntenG(const double* a, double lo, double hi, double* uit, int& n) {
  if constexpr (G == 1) {
    const double x = -a[0] / a[1];
    if (x > lo && x < hi) uit[n++] = x;
  } else {
    double d[G];
    for (int k = 0; k < G; ++k) d[k] = (k + 1) * a[k + 1];
    double kr[6];
    int nk = 0;
    nulpunten(d, G - 1, lo, hi, kr, nk);
    double u = lo, fu = RekHornerG<G>(a, lo);
    for (int i = 0; i <= nk; ++i) {
      const double v = i < nk ? kr[i] : hi, fv = RekHornerG<G>(a, v);
      if ((fu < 0 && fv > 0) || (fu > 0 && fv < 0)) uit[n++] = RekIllinois<G>(a, u, v, fu, fv);
      u = v;
      fu = fv;
    }
  }
}

// Positions in (lo, hi) where the polynomial changes sign, ascending.
void nulpunten(const double* a, int g, double lo, double hi, double* uit, int& n) {
  n = 0;
  while (g > 0 && a[g] == 0) --g;
  switch (g) {
    case 1: nulpuntenG<1>(a, lo, hi, uit, n); break;
    case 2: nulpuntenG<2>(a, lo, hi, uit, n); break;
    case 3: nulpuntenG<3>(a, lo, hi, uit, n); break;
    case 4: nulpuntenG<4>(a, lo, hi, uit, n); break;
    case 5: nulpuntenG<5>(a, lo, hi, uit, n); break;
    default: break;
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

// stuk written in place at the end of list l (p not in l).
RekResultPoint& stukIn(RekLijst& l, const RekResultPoint& p, double van, double tot) {
  RekResultPoint& r = l.emplace_back(p);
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
  b.mono = monomenE(S, fam, n, b.a, b.g, 0.0, 0.0);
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
    b.schaal = std::max(std::fabs(hornerN(b.a, b.g, xl)), std::fabs(hornerN(b.a, b.g, xh)));
    b.schaal = std::max(b.schaal, std::fabs(hornerN(b.a, b.g, (xl + xh) / 2)));
  }
  return b;
}

// The win intervals between the crossings X[0..nx) (ascending) of [lo, hi] into w (pairs of chain positions):
// a part longer than 0.001 m wins where the difference at its middle, verschil(x), exceeds tol; parts that meet
// are joined, and a shorter part goes with the next.  Returns the number of intervals.
template <class Verschil>
inline int winIntervallen(const double* X, int nx, double lo, double hi, double tol, Verschil verschil, double* w) {
  int nw = 0;
  double van = lo;
  for (int i = 0; i <= nx; ++i) {
    const double tot = i < nx ? X[i] : hi;
    if (tot - van > 0.001 && verschil((van + tot) / 2) > tol) {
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

// The win intervals of winst for bedded or mixed points: sampled sign changes refined by regula falsi (out of
// line: the polynomial points' path stays small).
__attribute__((noinline)) int winstBemonsterd(RekContext& ctx, const RekResultPoint& S, const RekResultPoint& E,
                                              int fam, int n, double sg, double lo, double hi, double* w) {
  double X[12];
  int nx = 0;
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
  return winIntervallen(X, nx, lo, hi, tol, D, w);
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
    // t_k = D^(k)(m)/k!: Horner's scheme repeated (the nested loop i = 0..G-1, j = G-1..i), written out per
    // degree so that it stays in registers. G is the highest power whose coefficient is not 0: with m and h
    // finite the terms above it add only zeros (no value changes but the sign of a zero, which neither the
    // bound nor the comparisons see), so they are left out and the rest keeps its operations in their order.
    double t0 = D0, t1 = D1, t2 = D2, t3 = D3, t4 = D4;
    const double t5 = D5;
    int G = 5;
    if (std::fabs(m) < 1e300 && h < 1e50)
      G = D5 != 0 ? 5 : D4 != 0 ? 4 : D3 != 0 ? 3 : D2 != 0 ? 2 : D1 != 0 ? 1 : 0;
    double B = 0;
    switch (G) {
      case 0:
        break;
      case 1:
        t0 += m * t1;
        B = std::fabs(t1) * h;
        break;
      case 2:
        t1 += m * t2; t0 += m * t1;  // i = 0
        t1 += m * t2;                // i = 1
        B = std::fabs(t1) * h + std::fabs(t2) * (h * h);
        break;
      case 3: {
        t2 += m * t3; t1 += m * t2; t0 += m * t1;  // i = 0
        t2 += m * t3; t1 += m * t2;                // i = 1
        t2 += m * t3;                              // i = 2
        const double h2 = h * h, h3 = h2 * h;
        B = std::fabs(t1) * h + std::fabs(t2) * h2 + std::fabs(t3) * h3;
        break;
      }
      case 4: {
        t3 += m * t4; t2 += m * t3; t1 += m * t2; t0 += m * t1;  // i = 0
        t3 += m * t4; t2 += m * t3; t1 += m * t2;                // i = 1
        t3 += m * t4; t2 += m * t3;                              // i = 2
        t3 += m * t4;                                            // i = 3
        const double h2 = h * h, h3 = h2 * h, h4 = h3 * h;
        B = std::fabs(t1) * h + std::fabs(t2) * h2 + std::fabs(t3) * h3 + std::fabs(t4) * h4;
        break;
      }
      default: {
        t4 += m * t5; t3 += m * t4; t2 += m * t3; t1 += m * t2; t0 += m * t1;  // i = 0
        t4 += m * t5; t3 += m * t4; t2 += m * t3; t1 += m * t2;                // i = 1
        t4 += m * t5; t3 += m * t4; t2 += m * t3;                              // i = 2
        t4 += m * t5; t3 += m * t4;                                            // i = 3
        t4 += m * t5;                                                          // i = 4
        const double h2 = h * h, h3 = h2 * h, h4 = h3 * h, h5 = h4 * h;
        B = std::fabs(t1) * h + std::fabs(t2) * h2 + std::fabs(t3) * h3 + std::fabs(t4) * h4 + std::fabs(t5) * h5;
        break;
      }
    }
    if (t0 + B <= tol) return 0;  // the source never wins
    if (t0 - B > tol) {           // the source wins everywhere
      w[0] = lo;
      w[1] = hi;
      return 1;
    }
    const double D[6] = {D0, D1, D2, D3, D4, D5};
    // Most sources the bound above leaves open do not win: they meet the point at an end of the stretch, or cross
    // it closer than a millimetre to an end.  The decision below takes the difference only at the middles of
    // parts longer than 0.001 m, all of them within 0.0005 m of neither end (less the roundings of these
    // positions): where the difference stays at most tol over that inner stretch, as the hull of its Bernstein
    // coefficients there shows, it finds no part to win, and its roots are not needed.
    {
      int nd = 5;
      while (nd > 0 && D[nd] == 0) --nd;
      const double binnen = 0.0005 - 1e-9 - 4e-15 * (std::fabs(lo) + std::fabs(hi) + std::fabs(o));
      if (nd > 0 && binnen > 0 && RekPolynomialStaysAtMost(D, nd, xl + binnen, xh - binnen, tol)) return 0;
    }
    double r[6];
    int nr = 0;
    nulpunten(D, g, xl, xh, r, nr);
    for (int i = 0; i < nr; ++i) X[nx++] = r[i] + o;
    // Decide per interval at its middle.
    return winIntervallen(X, nx, lo, hi, tol, [&](double x) { return hornerN(D, g, x - o); }, w);
  }
  // Bedded or mixed points: sampled.
  return winstBemonsterd(ctx, S, E, fam, n, sg, lo, hi, w);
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

// Room for a chain that must hold n points: the next of 2, 3, 4, 6, 8, 12, 16, ... points, so that a chain
// grows in few steps and the storage a chain gives up fits the next chain of the same size.
size_t ruimteVoor(size_t n) {
  size_t r = 2;
  while (r < n) r = (r & (r - 1)) == 0 ? r + r / 2 : (r / 3) * 4;
  return r;
}

// Merges source point S into one side of chain env.  The chain is read as it stands; from the first point the
// source wins over on, the new points are written to werk (the pieces of the points it wins over, the other
// points as they are), and the pieces taken over that touch are joined there before they are written back
// behind the unchanged points in front.  wijzigingVan/wijzigingNa: the points in front and behind that the
// merge left as they were (when it changed the chain).
int mergePunt(RekContext& ctx, const Bron& bron, RekLijst& env, int cap, int fam, int niveau, int kant, int32_t id,
              bool& veranderd, RekLijst& werk, size_t* wijzigingVan = nullptr, size_t* wijzigingNa = nullptr) {
  const RekResultPoint& S = *bron.p;
  if (S.staaf == 0 || S.lengte <= 0) return 0;
  const size_t n = env.size();
  // The chain is not changed before the points are written back (werk is another list).
  const RekResultPoint* const punten = env.data();
  const double sBegin = S.begin(), sEind = S.eind();
  size_t i = 0;
  while (i < n && punten[i].eind() <= sBegin + 0.001) ++i;
  size_t van = n;  // first point written to werk (n: the chain is unchanged so far)
  size_t na = n;   // first point after the last one the source won over
  int rc = 0;
  while (i < n && punten[i].begin() < sEind - 0.001) {
    const RekResultPoint& E = punten[i];
    const double lo = std::max(sBegin, E.begin()), hi = std::min(sEind, E.eind());
    double w[26];
    const int nw = hi - lo <= 0.001 ? 0 : winst(ctx, bron, E, fam, niveau, kant, lo, hi, w);
    if (nw == 0) {
      if (van < n) werk.push_back(E);
      ++i;
      continue;
    }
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
    veranderd = true;
    // The chain as it stands now: the points written so far, E and the points after it.
    const size_t nu = van < n ? van + werk.size() + (n - i) : n;
    if (static_cast<int>(nu) - 1 + stukken > cap) {
      rc = 10;
      break;
    }
    if (van == n) {
      van = i;
      werk.clear();
    }
    for (int k = 0; k < stukken; ++k) {
      if (vanS[k]) {
        RekResultPoint& nieuw = stukIn(werk, S, grens[k], grens[k + 1]);
        zetIds(nieuw, id);
        nieuw.ITER = kGenomen;
      } else {
        stukIn(werk, E, grens[k], grens[k + 1]);
      }
    }
    ++i;
    na = i;
  }
  if (van == n) return rc;
  if (wijzigingNa) *wijzigingNa = n - na;
  // Pieces marked as taken in front of the changed points or after them (not left so by this program's merges):
  // they are joined too, and the points after the changed ones go through werk.
  size_t begin = van;
  bool oudGenomen = false;
  for (size_t k = 0; k < van && rc == 0 && !oudGenomen; ++k) oudGenomen = env[k].ITER == kGenomen;
  for (size_t k = i; k < n && rc == 0 && !oudGenomen; ++k) oudGenomen = env[k].ITER == kGenomen;
  size_t staart = i;  // the points from here on follow werk in env as they are
  if (oudGenomen) {
    if (wijzigingNa) *wijzigingNa = 0;
    werk.insert(werk.end(), env.begin() + static_cast<long>(i), env.end());
    staart = n;
    for (size_t k = 0; k < van; ++k)
      if (env[k].ITER == kGenomen) {
        werk.insert(werk.begin(), env.begin() + static_cast<long>(k), env.begin() + static_cast<long>(van));
        begin = k;
        break;
      }
  }
  if (rc == 0) {
    // Neighbouring pieces taken over from this source point are one stretch of it.
    size_t uit = 0;
    for (size_t k = 0; k < werk.size(); ++k, ++uit) {
      if (uit != k) werk[uit] = werk[k];
      if (werk[uit].ITER == kGenomen) {
        while (k + 1 < werk.size() && werk[k + 1].ITER == kGenomen) {
          werk[uit].lengte = werk[k + 1].eind() - werk[uit].begin();
          ++k;
        }
        werk[uit].ITER = 0;
      }
    }
    werk.resize(uit);
  }
  // Written back between the unchanged points in front and those behind.
  const size_t m = werk.size(), nieuw = begin + m + (n - staart);
  if (nieuw > env.capacity()) {
    RekLijst groter;
    groter.reserve(ruimteVoor(nieuw));
    groter.insert(groter.end(), env.begin(), env.begin() + static_cast<long>(begin));
    groter.insert(groter.end(), werk.begin(), werk.end());
    groter.insert(groter.end(), env.begin() + static_cast<long>(staart), env.end());
    env.swap(groter);
  } else {
    if (begin + m > staart) {
      env.resize(nieuw);
      std::move_backward(env.begin() + static_cast<long>(staart), env.begin() + static_cast<long>(n),
                         env.begin() + static_cast<long>(nieuw));
    } else if (begin + m < staart) {
      std::move(env.begin() + static_cast<long>(staart), env.begin() + static_cast<long>(n),
                env.begin() + static_cast<long>(begin + m));
      env.resize(nieuw);
    }
    std::copy(werk.begin(), werk.end(), env.begin() + static_cast<long>(begin));
  }
  if (wijzigingVan) *wijzigingVan = begin;
  return rc;
}

}  // namespace

int RekEnvelopeMergePoint(RekContext& ctx, const RekResultPoint& S, RekLijst& env, int cap, int fam, int niveau,
                          int kant, int32_t id) {
  bool veranderd = false;
  RekLijst werk;
  return mergePunt(ctx, bereid(S, fam, niveau), env, cap, fam, niveau, kant, id, veranderd, werk);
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
    RekLijst werk;
    for (int i = 0; i < m; ++i) {
      const Bron b = bereid(bron[i], fam, niveau);
      int rc = mergePunt(ctx, b, min, cap, fam, niveau, 0, id, veranderd, werk);
      if (rc == 0) rc = mergePunt(ctx, b, max, cap, fam, niveau, 1, id, veranderd, werk);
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

// Compact bounded copy of the envelope chains.
//
// A merge changes an envelope chain only where the source exceeds it.  Per envelope piece and level the copy
// keeps the Taylor coefficients of the piece's polynomial about an anchor (the middle of the source point that
// covered it when it was built), so that the difference of a source point and a piece is bounded over their
// common stretch with a few operations and without reading the 152-byte points: a source point whose
// difference stays below every piece it meets (beyond a margin far above the rounding of the exact merge) is
// not merged, since the exact merge would find no stretch where it wins.  Everything else goes through the
// exact merge; a chain it changed is copied again.  Each chain keeps its pieces in a list of its own (read
// only behind the cells), whose storage stays when the chain is copied again.
namespace {

constexpr int kCellen = 4;  // cells per chain (source points beyond go to the pieces)
constexpr int kDelen = 32;  // pieces a cell is built over (and the most behind it)
// Slot pairs (shear, moment, rotation, deflection; torque, torsional rotation): the degree of their polynomials
// and where their coefficients start in a cell row.
constexpr int kGraad[6] = {2, 3, 4, 5, 2, 3};

// Two doubles side by side (GCC and Clang vector extension).
typedef double V2 __attribute__((vector_size(16)));
typedef long long V2i __attribute__((vector_size(16)));
typedef double V4 __attribute__((vector_size(32)));
typedef long long V4i __attribute__((vector_size(32)));
inline V2 laad2(const double* p) {
  V2 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline V2 abs2(V2 v) {
  const V2i teken = {0x7fffffffffffffffLL, 0x7fffffffffffffffLL};
  return reinterpret_cast<V2>(reinterpret_cast<V2i>(v) & teken);
}

// The exact merge decides a source point over a chain point at the middles of parts of their common stretch
// longer than 0.001 m, all of them at least 0.0005 m inside both its ends; less 1e-9 m for the roundings of
// those positions (and a part relative to the coordinates, KBron::rand).
constexpr double kBinnen = 0.0005 - 1e-9;

// A source point prepared for the bound tests of every level: G_m = sum_{i<=m} c_i x^(m-i)/(m-i)! at the
// anchor (G_(n+1) is level n before its divisor, G_(m-j)/j! its Taylor coefficients), and H_m, the same sums of
// |c_i| at the largest |x| of the point (the size of rounding).
struct KBron {
  bool ok = false;
  double begin = 0, eind = 0;   // chain positions
  double oorsprong = 0, M = 0;  // origin; anchor (bar coordinate of the middle)
  double X = 0;                 // largest |x| of the point
  double Gr[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // G_5..G_0, then six zeros
  double H[6] = {0, 0, 0, 0, 0, 0};
  double rp[6] = {1, 0, 0, 0, 0, 0};  // powers of the half length about the anchor
  double yl = 0, yh = 0;              // the ends about the anchor
  double c3 = 0, inv6 = 0, inv7 = 0, inv4 = 0;  // moment constant; inverse divisors EI, GA/kappa, GIt or EA
  // How far inside both ends of its stretch with a piece of the chain the exact merge looks (half a millimetre,
  // less the roundings of the positions; 0 or less: not used).
  double rand = 0;
  int fam = 0;
  bool celSleutel = false;  // the cell of its index was built over this stretch
  // The first cell test's answer per side and level of the pass (nonzero: inside by the symmetric bound), where
  // getoetst; valid while the cells of the bar are those it was tested on.
  bool getoetst = false;
  long long binnen[2][4];
  // What an open bar's preparation filled in: bit 0 the fields above, bit q the coefficients of level q (the
  // levels at which the first test found the point below both chains' cells are left until a test asks).
  unsigned bereid = 0;
};

}  // namespace

struct RekOmhKompakt {
  struct Stuk {
    double begin = 0, eind = 0;  // chain positions, as the points give them
    double anker = 0;            // bar coordinate the coefficients are taken about
    double schaal = 0;           // sum |a_k| X^k of the piece's bar-coordinate monomials: the size of rounding
    double e[6] = {0, 0, 0, 0, 0, 0};
  };
  // Behind a cell that cannot decide: the chain's pieces over the cell's stretch (more than 0.001 m of it),
  // their coefficients about the cell's anchor, the margin folded in as in the cells.  Per cell of n pieces a
  // block of rows of n numbers: per coefficient up to the pair's degree a row, then the rows of yl and yh (the
  // common stretch about the anchor), so that pieces are read four at a time; three numbers after the last
  // block, so that reading four from any place in a row stays in the list.
  // The numbers of the rows behind a chain's cells: they are written before they are read, so the list grows
  // without setting them first.
  template <class T>
  struct Ongevuld : std::pmr::polymorphic_allocator<T> {
    using std::pmr::polymorphic_allocator<T>::polymorphic_allocator;
    Ongevuld(const std::pmr::polymorphic_allocator<T>& a) noexcept : std::pmr::polymorphic_allocator<T>(a) {}
    template <class U>
    struct rebind {
      using other = Ongevuld<U>;
    };
    template <class U>
    void construct(U* p) noexcept {
      ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
      std::pmr::polymorphic_allocator<T>::construct(p, std::forward<A>(a)...);
    }
  };
  using Rijen = std::vector<double, Ongevuld<double>>;
  struct Keten {
    const RekResultPoint* data = nullptr;  // the list the pieces were taken from, and its size
    uint32_t n = 0;
    uint32_t aantal = 0;                   // pieces in stukken
    int8_t familie = 0;
    bool geldig = false;     // built from this list and not changed since
    bool bruikbaar = false;  // every point a polynomial one of one origin
    bool lineair = false;    // the first point is a linearised one
    double oorsprong = 0;
    double X = 0;            // largest |x| of the chain (bar coordinates)
    std::pmr::vector<Stuk> stukken;  // its storage kept when the chain is copied again
    Rijen delen;  // behind its cells, cell by cell (Cellen::delenVan)
    explicit Keten(std::pmr::memory_resource* r) : stukken(r), delen(r) {}
  };
  // The storage of the copies' pieces: blocks in steps of 16 bytes cut one after the other from mappings of
  // 2 MB pages where the system gives them (the copies grow in the first cases of an envelope and every new 4 KB
  // page is a page fault), kept while the block's copy lives.  A block given back is kept in a list of its size
  // for the next request of that size (the copies ask for few sizes, in the chains' steps).  Larger blocks
  // (chains of a hundred pieces and more) come from the heap and go back to it.
  struct StukkenOpslag : std::pmr::memory_resource {
    static constexpr size_t kBlad = size_t{2} << 20;
    static constexpr size_t kStap = 16, kKlassen = 512;  // blocks up to 8 KB in the lists
    std::vector<std::pair<void*, size_t>> kaarten;      // the mappings
    char* vrij = nullptr;  // the rest of the current mapping
    size_t rest = 0;
    void* lijst[kKlassen] = {};
    StukkenOpslag() = default;
    StukkenOpslag(const StukkenOpslag&) = delete;
    StukkenOpslag& operator=(const StukkenOpslag&) = delete;
    ~StukkenOpslag() override {
      for (const auto& [p, n] : kaarten) {
#if defined(__linux__)
        munmap(p, n);
#else
        ::operator delete(p, std::align_val_t{64});
        (void)n;
#endif
      }
    }
    // A new mapping of kBlad bytes (with one page more, so that the start can be put on a page boundary); the
    // huge pages are a hint, without them the mapping is plain memory.
    char* nieuwBlad() {
      kaarten.reserve(kaarten.size() + 1);
#if defined(__linux__)
      void* p = mmap(nullptr, 2 * kBlad, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (p == MAP_FAILED) throw std::bad_alloc();
      kaarten.emplace_back(p, 2 * kBlad);
      const uintptr_t a = (reinterpret_cast<uintptr_t>(p) + kBlad - 1) & ~uintptr_t{kBlad - 1};
      madvise(reinterpret_cast<void*>(a), kBlad, MADV_HUGEPAGE);
      return reinterpret_cast<char*>(a);
#else
      void* p = ::operator new(kBlad, std::align_val_t{64});
      kaarten.emplace_back(p, kBlad);
      return static_cast<char*>(p);
#endif
    }
    void* do_allocate(size_t n, size_t uitlijning) override {
      const size_t maat = std::max<size_t>((n + kStap - 1) / kStap, 1) * kStap;
      const size_t k = maat / kStap;
      if (uitlijning > kStap || k >= kKlassen) return ::operator new(n, std::align_val_t{uitlijning});
      if (lijst[k]) {
        void* p = lijst[k];
        std::memcpy(&lijst[k], p, sizeof(void*));
        return p;
      }
      if (rest < maat) {
        vrij = nieuwBlad();
        rest = kBlad;
      }
      void* p = vrij;
      vrij += maat;
      rest -= maat;
      return p;
    }
    void do_deallocate(void* p, size_t n, size_t uitlijning) override {
      const size_t k = std::max<size_t>((n + kStap - 1) / kStap, 1);
      if (uitlijning > kStap || k >= kKlassen) {
        ::operator delete(p, std::align_val_t{uitlijning});
        return;
      }
      std::memcpy(p, &lijst[k], sizeof(void*));
      lijst[k] = p;
    }
    bool do_is_equal(const std::pmr::memory_resource& r) const noexcept override { return this == &r; }
  };
  StukkenOpslag stukkenOpslag;
  std::vector<Keten> ketens;           // twelve per bar
  // Per bar and slot where the pieces behind its cells lie (Keten::delen.data(), set with every build), so that
  // the tests behind the cells need not read the chain's record.
  std::vector<const double*> delenAdres;
  // The cells of a bar, tested first: per source stretch j its key and per slot the cell's coefficients, the
  // rounding margin folded into the constant (lowered for a maximum, raised for a minimum), so that a test
  // reads six numbers.  Bit `slot` of geldig[j]: the cell is built for this key and its chain is unchanged.
  // Behind cell j of a slot, the pieces delenVan[slot][j] .. delenVan[slot][j + 1] - 1 of its chain's delen
  // (the block from number delenVan[slot][j] (degree + 3)); bit `slot` of delenGeldig[j]: they are all there.
  // The cells' coefficients up to their pair's degree (0 above it), per coefficient the levels of a family
  // side by side, the minimum chains' first, then the maximum chains': bending [m][side][level] (one cache
  // line a row), torsion the same over two levels.  The bending coefficients 4 and 5 share a row (only levels 3
  // and 4 have a fourth power, only level 4 a fifth; buigingPlek): a cell reads five lines, not six.  Each
  // family's rows of a bar's first two cells lie in an array of their own and those of its further cells in a
  // third, so that a pass over the bars reads only the lines it tests (the processor fetches ahead along an
  // array).
  static constexpr int kVoor = 2;  // cells in the family arrays
  static constexpr int kBuigRijen = 5;
  struct BuigingRijen {
    alignas(64) double r[kVoor][kBuigRijen][2][4];
  };
  struct TorsieRijen {
    alignas(64) double r[kVoor][4][2][2];
  };
  struct VerdereRijen {
    alignas(64) double buiging[kCellen - kVoor][kBuigRijen][2][4];
    double torsie[kCellen - kVoor][4][2][2];
  };
  struct alignas(64) Cellen {
    uint16_t geldig[kCellen];
    uint16_t delenGeldig[kCellen];
    BuigingRijen* buiging = nullptr;  // this bar's rows in the arrays below
    TorsieRijen* torsie = nullptr;
    VerdereRijen* verder = nullptr;
    double sleutel[kCellen][4];  // begin, end (chain positions), anchor, origin of the source stretch
    uint8_t delenVan[12][kCellen + 1];
    // Row m of cell j: bending 8 numbers (row 4 holds coefficients 4 and 5), torsion 4.
    double* buigingRij(int j, int m) { return j < kVoor ? buiging->r[j][m][0] : verder->buiging[j - kVoor][m][0]; }
    const double* buigingRij(int j, int m) const {
      return j < kVoor ? buiging->r[j][m][0] : verder->buiging[j - kVoor][m][0];
    }
    double* torsieRij(int j, int m) { return j < kVoor ? torsie->r[j][m][0] : verder->torsie[j - kVoor][m][0]; }
    const double* torsieRij(int j, int m) const {
      return j < kVoor ? torsie->r[j][m][0] : verder->torsie[j - kVoor][m][0];
    }
  };
  std::vector<Cellen> cellen;          // per bar, in a row
  // What the first test takes from a cell's stretch alone, written with its key (the points of a stretch share
  // it): the largest |x| X of the source point the cell was built for (a point with another X is not tested on
  // the cells), the powers of the half length r about the anchor, and x^m/m! at the anchor M and at X, each
  // formed as the first test would form it from the point.  X is NaN until a key is written.
  struct alignas(32) Stretch {
    // Start, length, origin and shift of that point: a point with these four has this stretch's key and X.
    double plek[4] = {std::numeric_limits<double>::quiet_NaN(), 0, 0, 0};
    double X = std::numeric_limits<double>::quiet_NaN();
    double r[5] = {0, 0, 0, 0, 0};  // r^1 .. r^5
    // M^m/m! and X^m/m!, m = 1 .. 5, side by side (the torsion test takes g_m, g_m, h_m, h_m from one read).
    double gh[5][2] = {};
  };
  struct Stretches {
    Stretch s[kCellen];
  };
  std::vector<Stretches> stretches;    // per bar, beside cellen
  std::vector<BuigingRijen> buigingRijen;
  std::vector<TorsieRijen> torsieRijen;
  std::vector<VerdereRijen> verdereRijen;
  std::vector<Stuk> werk;              // the pieces over one cell filled again about its anchor
  std::vector<KBron> bronBuf;          // the prepared source points of the open bars
  struct Niveau {
    double t[6];    // Taylor coefficients about the anchor
    double schaal;  // size of rounding
    double grens;   // below the exact merge's tolerance
    double toets;   // grens less the rounding margin of the source
  };
  std::vector<Niveau> niveauBuf;       // their coefficients per level
  // A bar with levels the cells could not decide (bit q of niveaus) and where its prepared points lie.
  struct Open {
    int staaf, mb;
    unsigned niveaus;
    size_t bronVan, niveauVan;
  };
  std::vector<Open> open;
  // A level the tests behind the cells did not decide, for the lists: the open bar (index in open), the level
  // and per side the points found below the chain's copy (binnen), those its cell and pieces did not decide
  // (afgewezen), and of those the ones whose pieces behind the cell were all there and tested (stukken: the
  // chain's pieces over the point's stretch, which the lists need not test again).
  struct LijstNiveau {
    uint32_t open;
    int q;
    uint64_t binnen[2], afgewezen[2], stukken[2];
  };
  std::vector<LijstNiveau> naarLijsten;
  RekLijst mergeWerk;  // the points an exact merge writes before they go back into the chain
  std::vector<double> delenOud;  // the pieces behind the cells of a chain while its copy is built again
};

void RekOmhKompaktWis::operator()(RekOmhKompakt* k) const { delete k; }

namespace {

// Where bending coefficient m (at most the level's degree, level + 1) of side z (0 minimum, 1 maximum) of level
// index b (0 .. 3) lies in its cell's rows: rows 0 .. 3 [side][level]; row 4 per side the fourth coefficients
// of levels 3 and 4, then the fifth of level 4 (and a 0): min4_3, min4_4, min5_4, 0, max4_3, max4_4, max5_4, 0.
constexpr int buigingPlek(int m, int z, int b) {
  return m < 4 ? 8 * m + 4 * z + b : 8 * 4 + 4 * z + (m == 4 ? b - 2 : 2);
}

// Coefficient m of cell j of a slot.
inline double& celCoef(RekOmhKompakt::Cellen& c, int j, int m, int slot) {
  return slot < 8 ? c.buigingRij(j, 0)[buigingPlek(m, slot & 1, slot >> 1)]
                  : c.torsieRij(j, m)[2 * (slot & 1) + ((slot - 8) >> 1)];
}
inline const double& celCoef(const RekOmhKompakt::Cellen& c, int j, int m, int slot) {
  return slot < 8 ? c.buigingRij(j, 0)[buigingPlek(m, slot & 1, slot >> 1)]
                  : c.torsieRij(j, m)[2 * (slot & 1) + ((slot - 8) >> 1)];
}

}  // namespace

namespace {

using KStuk = RekOmhKompakt::Stuk;
using KKeten = RekOmhKompakt::Keten;

// Taylor coefficients about M of the polynomial sum a_k x^k (degree 5 at most).
inline void naarAnker(const double a[6], double M, double t[6]) {
  double t0 = a[0], t1 = a[1], t2 = a[2], t3 = a[3], t4 = a[4];
  const double t5 = a[5];
  t4 += M * t5; t3 += M * t4; t2 += M * t3; t1 += M * t2; t0 += M * t1;
  t4 += M * t5; t3 += M * t4; t2 += M * t3; t1 += M * t2;
  t4 += M * t5; t3 += M * t4; t2 += M * t3;
  t4 += M * t5; t3 += M * t4;
  t4 += M * t5;
  t[0] = t0; t[1] = t1; t[2] = t2; t[3] = t3; t[4] = t4; t[5] = t5;
}

inline double grootte(const double a[6], double X) {
  return ((((std::fabs(a[5]) * X + std::fabs(a[4])) * X + std::fabs(a[3])) * X + std::fabs(a[2])) * X +
          std::fabs(a[1])) * X + std::fabs(a[0]);
}

// The sums G_0..G_5 of a point's coefficients at x and H_0..H_5, those of |c_i| at X, side by side (the first
// lane G, the second H); nc coefficients, the others 0.
template <int nc>
inline void sommen(const double* c, double x, double X, double G[6], double H[6]) {
  const V2 p1 = {x, X}, p2 = p1 * p1 * 0.5, p3 = p2 * p1 * (1.0 / 3), p4 = p3 * p1 * 0.25, p5 = p4 * p1 * 0.2;
  V2 k[6];
  for (int i = 0; i < 6; ++i) k[i] = i < nc ? V2{c[i], std::fabs(c[i])} : V2{0.0, 0.0};
  V2 g[6];
  g[0] = k[0];
  g[1] = k[1] + k[0] * p1;
  g[2] = k[2] + k[1] * p1 + k[0] * p2;
  g[3] = k[3] + k[2] * p1 + k[1] * p2 + k[0] * p3;
  g[4] = k[4] + k[3] * p1 + k[2] * p2 + k[1] * p3 + k[0] * p4;
  g[5] = k[5] + k[4] * p1 + k[3] * p2 + k[2] * p3 + k[1] * p4 + k[0] * p5;
  for (int i = 0; i < 6; ++i) {
    G[i] = g[i][0];
    H[i] = g[i][1];
  }
}

// Prepares source point S into b but for its sums G and H (b.ok false: the sums do not hold it).
// The first cell test's answers (getoetst, binnen) are left as they are.
__attribute__((always_inline)) inline void kBronKop(const RekResultPoint& S, int fam, KBron& b) {
  b.ok = false;
  // The sums hold plain polynomial points of bending and torsion; others go to the exact merge.
  if (S.staaf == 0 || S.lengte <= 0 || S.lineair() || S.gebed() || S.thermisch != 0 || S.RI != fam ||
      (fam != 3 && fam != 4))
    return;
  const double deler = fam == 3 ? S.c[6] : S.c[4];
  if (deler == 0 || (fam == 3 && S.c[7] < 0)) return;
  b.ok = true;
  b.fam = fam;
  b.begin = S.begin();
  b.eind = S.eind();
  b.oorsprong = S.oorsprong;
  b.M = S.start + S.lengte / 2;
  b.X = std::max(std::fabs(S.start), std::fabs(S.start + S.lengte));
  b.yl = b.begin - b.oorsprong - b.M;
  b.yh = b.eind - b.oorsprong - b.M;
  const double r = std::max(std::fabs(b.yl), std::fabs(b.yh));
  b.rp[0] = 1;
  for (int j = 1; j < 6; ++j) b.rp[j] = b.rp[j - 1] * r;
  b.rand = kBinnen - 8e-15 * (std::fabs(b.begin) + std::fabs(b.eind) + std::fabs(b.oorsprong) + std::fabs(b.M));
  b.c3 = S.c[3];
  if (fam == 3) {
    b.inv6 = 1.0 / S.c[6];
    b.inv7 = S.c[7] > 0 ? 1.0 / S.c[7] : 0.0;
    b.inv4 = 0;
  } else {
    b.inv6 = b.inv7 = 0;
    b.inv4 = 1.0 / S.c[4];
  }
}

// Prepares source point S into b (b.ok false: the sums do not hold it); the sums G and H also into G, H.
// The first cell test's answers (getoetst, binnen) are left as they are.
__attribute__((always_inline)) inline void kBronSommen(const RekResultPoint& S, int fam, KBron& b, double G[6],
                                                       double H[6]) {
  kBronKop(S, fam, b);
  if (!b.ok) return;
  if (fam == 3) sommen<6>(S.c, b.M, b.X, G, H);
  else sommen<4>(S.c, b.M, b.X, G, H);
  for (int i = 0; i < 6; ++i) {
    b.Gr[5 - i] = G[i];
    b.H[i] = H[i];
  }
}

void kBron(const RekResultPoint& S, int fam, KBron& b) {
  double G[6], H[6];
  b.getoetst = false;
  kBronSommen(S, fam, b, G, H);
}

// Taylor coefficients about the anchor and the rounding size of level q of a prepared source point.  Fam: its
// family where the caller knows it (3 or 4), else 0.
template <int Fam = 0>
inline void bronNiveau(const KBron& b, int q, double t[6], double& schaal, double& grens) {
  static constexpr double f[6] = {1.0, 1.0, 1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120};
  const int fam = Fam != 0 ? Fam : b.fam;
  const int m = q + 1;
  double inv = 1.0;
  if (fam == 3 && q >= 3) inv = b.inv6;
  if (fam == 4 && q == 2) inv = b.inv4;
  const double ainv = std::fabs(inv);
  schaal = b.H[m] * ainv;
  // t_j = G_(m-j) f_j inv, 0 beyond G_0: from G_m upwards in the reversed row, two at a time.
  const double* g = b.Gr + 5 - m;
  const V2 t01 = laad2(g) * (V2{f[0], f[1]} * inv), t23 = laad2(g + 2) * (V2{f[2], f[3]} * inv),
           t45 = laad2(g + 4) * (V2{f[4], f[5]} * inv);
  std::memcpy(t, &t01, sizeof t01);
  std::memcpy(t + 2, &t23, sizeof t23);
  std::memcpy(t + 4, &t45, sizeof t45);
  if (fam == 3 && q == 4 && b.inv7 != 0) {
    // Shear deformation: w = G_5/EI - (G_3 - c3) kappa/(GA).
    t[0] -= (b.Gr[2] - b.c3) * b.inv7;
    for (int j = 1; j <= 3; ++j) t[j] -= b.Gr[2 + j] * f[j] * b.inv7;
    schaal += b.H[3] * std::fabs(b.inv7);
  }
  // The exact merge's tolerance is 1e-10 times the largest of the source's values at its ends and middle (or of
  // the envelope's at the middle); the value at the middle bounds it from below.
  grens = 0.999e-10 * std::fabs(t[0]);
}

// Fills one piece from its point; false for a point without monomials (bedded or linearised).
__attribute__((always_inline)) inline bool vulStukKern(KStuk& k, const RekResultPoint& p, int fam, int q,
                                                       double anker, double X) {
  double a[6];
  int g = 0;
  if (p.lineair() || !monomenE(p, fam, q, a, g, 0.0, 0.0)) return false;
  k.begin = p.begin();
  k.eind = p.eind();
  k.anker = anker;
  k.schaal = grootte(a, X);
  naarAnker(a, anker, k.e);
  return true;
}
bool vulStuk(KStuk& k, const RekResultPoint& p, int fam, int q, double anker, double X) {
  return vulStukKern(k, p, fam, q, anker, X);
}
// The same for a family and level known when compiled (the copies fill their pieces of one chain with it).
template <int F, int Q>
bool vulStukFQ(KStuk& k, const RekResultPoint& p, int, int, double anker, double X) {
  return vulStukKern(k, p, F, Q, anker, X);
}
using VulStuk = bool (*)(KStuk&, const RekResultPoint&, int, int, double, double);
VulStuk vulStukVoor(int fam, int q) {
  if (fam == 3) {
    switch (q) {
      case 1: return vulStukFQ<3, 1>;
      case 2: return vulStukFQ<3, 2>;
      case 3: return vulStukFQ<3, 3>;
      case 4: return vulStukFQ<3, 4>;
      default: break;
    }
  } else if (fam == 4) {
    switch (q) {
      case 1: return vulStukFQ<4, 1>;
      case 2: return vulStukFQ<4, 2>;
      default: break;
    }
  }
  return vulStuk;
}

// Range [laag, hoog] of sum_{j<=n} a_j y^j over y in [yl, yh], term by term (each y^j over its own range).
inline void bereik(const double* a, int n, double yl, double yh, double& laag, double& hoog) {
  const bool omNul = yl < 0 && yh > 0;
  double pl = 1, ph = 1;
  laag = hoog = a[0];
  for (int j = 1; j <= n; ++j) {
    pl *= yl;
    ph *= yh;
    double lo = pl, hi = ph;  // range of y^j
    if ((j & 1) == 0) {
      lo = std::min(pl, ph);
      hi = std::max(pl, ph);
      if (omNul) lo = 0;
    }
    const double u = a[j] * lo, v = a[j] * hi;
    laag += std::min(u, v);
    hoog += std::max(u, v);
  }
}

// Rounding of the exact merge and of these bounds, relative to the sizes of the coefficients (some 6e-15 at
// most; thirty times that).
constexpr double kFout = 2e-13;

// The stretch of point p is not the one cell key sl was built for.
inline bool sleutelAnders(const double* sl, const RekResultPoint& p) {
  return sl[0] != p.begin() || sl[1] != p.eind() || sl[2] != p.start + p.lengte / 2 || sl[3] != p.oorsprong;
}

// The slot's cells no longer describe its chain.
inline void wisCellen(RekOmhKompakt::Cellen& c, int slot) {
  for (uint16_t& g : c.geldig) g = static_cast<uint16_t>(g & ~(1u << slot));
}

// The first test reads a point's start, length, origin and shift as one vector.
static_assert(offsetof(RekResultPoint, lengte) == offsetof(RekResultPoint, start) + 8 &&
              offsetof(RekResultPoint, oorsprong) == offsetof(RekResultPoint, start) + 16 &&
              offsetof(RekResultPoint, verschuiving) == offsetof(RekResultPoint, start) + 24);

// The numbers of the stretch of source point b for the first test, in the order of operations the first test
// used to form them from the point (so that its sums are the same to the last bit).
void zetStretch(RekOmhKompakt::Stretch& t, const RekResultPoint& b) {
  const double begin = b.begin(), eind = b.eind(), M = b.start + b.lengte / 2;
  const double yl = begin - b.oorsprong - M, yh = eind - b.oorsprong - M;
  const double r = std::max(std::fabs(yl), std::fabs(yh));
  const double X = std::max(std::fabs(b.start), std::fabs(b.start + b.lengte));
  constexpr double deel[6] = {0, 0, 0.5, 1.0 / 3, 0.25, 0.2};
  t.plek[0] = b.start;
  t.plek[1] = b.lengte;
  t.plek[2] = b.oorsprong;
  t.plek[3] = b.verschuiving;
  t.X = X;
  t.r[0] = r;
  t.gh[0][0] = M;
  t.gh[0][1] = X;
  for (int m = 2; m <= 5; ++m) {
    t.r[m - 1] = t.r[m - 2] * r;
    t.gh[m - 1][0] = t.gh[m - 2][0] * M * deel[m];
    t.gh[m - 1][1] = t.gh[m - 2][1] * X * deel[m];
  }
}

// The tests' check of the copies built in part (RekEnvelopeCopyCheck).
struct KopieControle {
  bool aan = false;
  long deels = 0, verschil = 0;
};
KopieControle& kopieControle() {
  static KopieControle c;
  return c;
}

// The largest value of the polynomial d (degree 5 at most) over [lo, hi]: at the ends and at the extremes
// inside, where its derivative changes sign (up to degree 3 in closed form, with the derivative's own extreme as
// well, so that two roots too close to tell apart are not missed; beyond, bracketed and polished).
double hoogsteWaarde(const double d[6], double lo, double hi) {
  int g = 5;
  while (g > 0 && d[g] == 0) --g;
  double m = hornerN(d, g, lo);
  auto neem = [&](double y) {
    const double v = hornerN(d, g, y);
    if (v > m || v != v) m = v;  // a NaN stays
  };
  neem(hi);
  if (g <= 1) return m;
  auto binnen = [&](double y) {
    if (y > lo && y < hi) neem(y);
  };
  if (g == 2) {
    binnen(-d[1] / (2 * d[2]));
  } else if (g == 3) {
    // d' = a y^2 + b y + c
    const double a = 3 * d[3], b = 2 * d[2], c = d[1];
    binnen(-b / (2 * a));
    const double D = b * b - 4 * a * c;
    if (D > 0) {
      const double h = -0.5 * (b + std::copysign(std::sqrt(D), b));
      binnen(h / a);
      if (h != 0) binnen(c / h);
    }
  } else {
    double dd[5], r[6];
    for (int k = 0; k < g; ++k) dd[k] = (k + 1) * d[k + 1];
    int n = 0;
    nulpunten(dd, g - 1, lo, hi, r, n);
    for (int i = 0; i < n; ++i) binnen(r[i]);
  }
  return m;
}

// The polynomial of a cell for the chain of pieces over[] over the cell's stretch (coefficients about its
// anchor, each piece over its part [lo[i], hi[i]] of the stretch, R the larger end of the stretch about the
// anchor): piece kies, which lowered by teken beste lies below the chain (teken 1, a maximum chain; above it for
// teken -1, a minimum chain).  The cells are tested by the bound teken (t_0 - e_0) + sum_m |t_m - e_m| R^m of
// a source point t; the piece chosen is the one that gives the least sum of that bound over the chain's pieces
// taken as source points (a source point much like one of the pieces, a little lower, then stays inside the
// cell most often), and its shift is the most it exceeds each other piece over that piece's part (exact
// maxima).  -1: the chain's numbers are not finite.
int celPolynoom(const KStuk* const* over, const double* lo, const double* hi, int n, double R, double teken,
                double& beste) {
  beste = 0;
  if (n <= 0) return -1;
  int kies = 0;
  if (n == 2) {
    // S_0 - S_1 = 2 teken (e_10 - e_00)
    kies = teken * over[1]->e[0] > teken * over[0]->e[0] ? 1 : 0;
  } else if (n > 2) {
    // S_k = sum_i teken (w_i0 - c_0) + sum_m |w_im - c_m| R^m but for the sum of the w_i0 (the same for every
    // k); the differences of each pair once (coefficients 1 and 2, 3 and 4 side by side).
    const double R2 = R * R;
    const V2 r12 = {R, R2}, r34 = {R2 * R, R2 * R2};
    const double r5 = R2 * R2 * R;
    double S[kDelen];
    for (int k = 0; k < n; ++k) S[k] = -n * teken * over[k]->e[0];
    for (int k = 0; k < n; ++k) {
      const double* c = over[k]->e;
      const V2 c12 = laad2(c + 1), c34 = laad2(c + 3);
      for (int i = k + 1; i < n; ++i) {
        const double* w = over[i]->e;
        const V2 v = abs2(laad2(w + 1) - c12) * r12 + abs2(laad2(w + 3) - c34) * r34;
        const double D = v[0] + v[1] + std::fabs(w[5] - c[5]) * r5;
        S[k] += D;
        S[i] += D;
      }
    }
    for (int k = 1; k < n; ++k)
      if (S[k] < S[kies]) kies = k;
  }
  const double* c = over[kies]->e;
  for (int i = 0; i < n; ++i) {
    if (i == kies) continue;
    double d[6];
    for (int m = 0; m < 6; ++m) d[m] = teken * (c[m] - over[i]->e[m]);
    const double h = hoogsteWaarde(d, lo[i], hi[i]);
    if (h > beste || h != h) beste = h;  // a NaN stays
  }
  return beste < std::numeric_limits<double>::infinity() ? kies : -1;
}

// The coefficients of a cell: the chosen piece's e shifted by beste below the chain (above it for a minimum),
// then by the rounding margin of the pieces' size schaal (a hundredth more for the one rounding of folding it in).
inline void celVerschoven(const double e[6], double beste, double schaal, double teken, double uit[6]) {
  std::copy(e, e + 6, uit);
  uit[0] -= teken * beste * (1 + 1e-12);
  uit[0] -= teken * 1.01 * kFout * (schaal + std::fabs(beste));
}

// The block of rows of n pieces behind a cell of the pair's degree G (about the cell's anchor M, on a chain of
// origin o): a row per coefficient, the rounding margin folded into the constant (lowered for a maximum, teken 1,
// raised for a minimum), then the rows of the ends of each piece's part of the stretch.
template <int G>
inline void schrijfRijen(double* rij, const KStuk* const* stuk, const double* lo, const double* hi, int n,
                         double teken, double o, double M) {
  for (int p = 0; p < n; ++p) {
    const KStuk& w = *stuk[p];
    rij[p] = w.e[0] - teken * 1.01 * kFout * w.schaal;
    for (int m = 1; m <= G; ++m) rij[m * n + p] = w.e[m];
    rij[(G + 1) * n + p] = lo[p] - o - M;
    rij[(G + 2) * n + p] = hi[p] - o - M;
  }
}

// (Re)builds the copy of one chain; the anchors are the middles of the source points covering the pieces.
// gelijkVoor/gelijkAchter: the points in front and behind that are those of the list the copy was last built
// from, as they were (a merge changed the points between): their pieces are taken over where they have the
// anchor the build gives them.  cellenVoor: bit 2j, cell j of the slot described the chain before the merge
// changed it, bit 2j + 1, with all its pieces behind it; such a cell over a stretch the merge left as it was
// is kept.
void bouwKetenKern(RekOmhKompakt& K, KKeten* ketens, RekOmhKompakt::Cellen& cellen, int slot, int fam, int q,
                   const RekLijst& lijst, const RekResultPoint* bron, int nb, size_t gelijkVoor,
                   size_t gelijkAchter, unsigned cellenVoor) {
  KKeten& k = ketens[slot];
  // The copy as it stands: complete for its list (every point a piece) of the same family.
  const uint32_t nOud = k.aantal;
  const bool oudVolledig = k.bruikbaar && nOud == k.n && k.familie == fam;
  const double XOud = k.X;
  // For the cells kept: where their pieces behind them were.  The rows stay in the list while the cells are
  // built again: the blocks of kept cells in front of the first cell built again stay where they are, those
  // after it are put aside first (K.delenOud) and written back at their new place.
  const bool cellenHouden = oudVolledig && cellenVoor != 0 && gelijkVoor + gelijkAchter > 0;
  uint8_t vanOud[kCellen + 1];
  if (cellenHouden) std::copy(cellen.delenVan[slot], cellen.delenVan[slot] + kCellen + 1, vanOud);
  RekOmhKompakt::Rijen& delen = k.delen;
  if (!cellenHouden) delen.clear();
  // The list up to number tot and the three numbers after it, set to 0 (they are read with the last pieces of a
  // row, in lanes whose answers are not taken).  The list grows without its numbers being set first: every row
  // is written before it is read.
  const auto metRest = [&delen](size_t tot) {
    delen.resize(tot + 3);
    delen[tot] = delen[tot + 1] = delen[tot + 2] = 0;
  };
  const uint32_t n = static_cast<uint32_t>(lijst.size());
  const uint32_t nc = static_cast<uint32_t>(std::min(nb, kCellen));
  // Room for the pieces behind the cells in the size steps of the chains (about one per piece of the chain, a
  // row per coefficient and two for the stretch, three numbers to spare).  A copy gets room for four pieces at
  // least: most chains grow to a few points and shrink again, and every step to more room is an allocation.
  const size_t rijenDeel = static_cast<size_t>(kGraad[slot >> 1] + 3);
  const bool klein = delen.capacity() < n * rijenDeel + 3 || k.stukken.capacity() < n;
  const size_t ruimte = klein ? ruimteVoor(std::max<size_t>(n, 4)) : 0;
  if (delen.capacity() < n * rijenDeel + 3) delen.reserve(ruimte * rijenDeel + 3);
  k.geldig = false;
  wisCellen(cellen, slot);
  for (uint16_t& g : cellen.delenGeldig) g = static_cast<uint16_t>(g & ~(1u << slot));
  uint8_t* delenVan = cellen.delenVan[slot];
  int nDelen = 0;
  for (int j = 0; j <= kCellen; ++j) delenVan[j] = 0;
  if (k.stukken.capacity() < n) k.stukken.reserve(ruimte);
  k.data = lijst.data();
  k.n = n;
  k.familie = static_cast<int8_t>(fam);
  k.geldig = true;
  k.bruikbaar = n > 0;
  k.lineair = n > 0 && lijst[0].lineair();
  k.oorsprong = n > 0 ? lijst[0].oorsprong : 0;
  double X = 0;
  for (const RekResultPoint& p : lijst) {
    X = std::max({X, std::fabs(p.start), std::fabs(p.start + p.lengte)});
    if (p.oorsprong != k.oorsprong || p.staaf == 0) k.bruikbaar = false;
  }
  k.X = X;
  // The pieces kept: those of the unchanged points in front and behind (the ones behind moved to their place).
  size_t voor = 0, achter = 0;
  if (k.bruikbaar && oudVolledig && X == XOud) {
    voor = std::min<size_t>(gelijkVoor, std::min(n, nOud));
    achter = std::min<size_t>(gelijkAchter, std::min(n, nOud) - voor);
  }
  // The stretch of the chain between the points kept, before and after the merge (the chain's points follow
  // each other, so every point between lies in it).
  double wijzigVan = std::numeric_limits<double>::infinity(), wijzigTot = -wijzigVan;
  if (voor + achter > 0) {
    if (voor + achter < nOud) {
      wijzigVan = k.stukken[voor].begin;
      wijzigTot = k.stukken[nOud - achter - 1].eind;
    }
    if (voor + achter < n) {
      wijzigVan = std::min(wijzigVan, lijst[voor].begin());
      wijzigTot = std::max(wijzigTot, lijst[n - achter - 1].eind());
    }
  }
  if (achter > 0 && n > nOud) {
    k.stukken.resize(n);
    std::move_backward(k.stukken.begin() + (nOud - achter), k.stukken.begin() + nOud, k.stukken.begin() + n);
  } else if (achter > 0 && n < nOud) {
    std::move(k.stukken.begin() + (nOud - achter), k.stukken.begin() + nOud, k.stukken.begin() + (n - achter));
  }
  k.stukken.resize(n);
  k.aantal = n;
  if (!k.bruikbaar) {
    delen.clear();
    return;
  }
  if (voor + achter > 0 && kopieControle().aan) ++kopieControle().deels;
  KStuk* stukken = k.stukken.data();
  const VulStuk vul = vulStukVoor(fam, q);
  for (uint32_t i = 0; i < n; ++i) {
    const RekResultPoint& p = lijst[i];
    const double midden = p.start + p.lengte / 2;
    double anker = midden;
    for (int j = 0; j < nb; ++j)
      if (bron[j].oorsprong == p.oorsprong && bron[j].start <= midden && midden <= bron[j].start + bron[j].lengte) {
        anker = bron[j].start + bron[j].lengte / 2;
        break;
      }
    // A kept piece with this anchor is the one vulStuk gives (same point, anchor and size X).
    if ((i < voor || i >= n - achter) && stukken[i].anker == anker) {
      if (kopieControle().aan) {
        KStuk vers;
        if (!vulStuk(vers, p, fam, q, anker, X) || std::memcmp(&vers, &stukken[i], sizeof vers) != 0)
          ++kopieControle().verschil;
      }
      continue;
    }
    if (!vul(stukken[i], p, fam, q, anker, X)) {
      k.bruikbaar = false;
      delen.clear();
      return;
    }
  }
  // Cells: over the stretch of source point j one polynomial below the chain (maximum; above it for the
  // minimum): a piece's polynomial shifted by the most it exceeds the other pieces there.
  const double teken = (slot & 1) ? 1.0 : -1.0;
  // Only bending and torsion chains get cells (the source points of other families are never tested on them).
  const bool metCellen = (fam == 3 && slot < 8) || (fam == 4 && slot >= 8);
  // The cells kept (bit j): built before for this stretch over pieces the merge left as they were.  Those in
  // front of the first cell built again keep their rows in place; the rows of the others are put aside.
  unsigned houden = 0;
  size_t opzij[kCellen] = {};  // where a kept cell's rows lie in K.delenOud (verplaatst)
  unsigned verplaatst = 0;
  if (cellenHouden && voor + achter > 0 && metCellen) {
    bool ervoor = false;  // a cell in front is built again (or has no block)
    K.delenOud.clear();
    for (uint32_t j = 0; j < nc; ++j) {
      const RekResultPoint& b = bron[j];
      const bool houd = b.staaf != 0 && b.lengte > 0 && b.oorsprong == k.oorsprong &&
                        ((cellenVoor >> (2 * j)) & 1u) && (wijzigTot <= b.begin() || wijzigVan >= b.eind()) &&
                        !sleutelAnders(cellen.sleutel[j], b);
      if (!houd) {
        ervoor = true;
        continue;
      }
      houden |= 1u << j;
      if (ervoor) {
        verplaatst |= 1u << j;
        opzij[j] = K.delenOud.size();
        K.delenOud.insert(K.delenOud.end(), delen.begin() + static_cast<long>(vanOud[j] * rijenDeel),
                          delen.begin() + static_cast<long>(vanOud[j + 1] * rijenDeel));
      }
    }
  } else if (cellenHouden) {
    delen.clear();
  }
  for (uint32_t j = 0; j < nc && metCellen; ++j) {
    delenVan[j] = delenVan[j + 1] = static_cast<uint8_t>(nDelen);
    const RekResultPoint& b = bron[j];
    if (b.staaf == 0 || b.lengte <= 0 || b.oorsprong != k.oorsprong) continue;
    const double cb = b.begin(), ce = b.eind(), M = b.start + b.lengte / 2;
    // A cell built before for this stretch over pieces the merge left as they were stays as it is, with the
    // pieces behind it.
    if ((houden >> j) & 1u) {
      // Its block of rows as it was: in place, or from where it was put aside.
      if (kopieControle().aan) ++kopieControle().deels;
      const size_t aantalOud = static_cast<size_t>(vanOud[j + 1] - vanOud[j]);
      const size_t blokNieuw = static_cast<size_t>(nDelen) * rijenDeel;
      if ((verplaatst >> j) & 1u) {
        metRest(blokNieuw + aantalOud * rijenDeel);
        std::copy(K.delenOud.begin() + static_cast<long>(opzij[j]),
                  K.delenOud.begin() + static_cast<long>(opzij[j] + aantalOud * rijenDeel),
                  delen.begin() + static_cast<long>(blokNieuw));
      } else if (delen.size() < blokNieuw + aantalOud * rijenDeel + 3) {
        metRest(blokNieuw + aantalOud * rijenDeel);  // (never shorter: the kept rows behind stay)
      }
      nDelen += vanOud[j + 1] - vanOud[j];
      delenVan[j + 1] = static_cast<uint8_t>(nDelen);
      cellen.geldig[j] = static_cast<uint16_t>(cellen.geldig[j] | (1u << slot));
      if ((cellenVoor >> (2 * j + 1)) & 1u)
        cellen.delenGeldig[j] = static_cast<uint16_t>(cellen.delenGeldig[j] | (1u << slot));
      continue;
    }
    // The pieces over the cell (at most kDelen), their coefficients about M: a piece with another anchor is
    // filled again into K.werk (room for every piece first, so that the pointers to it stay).
    const KStuk* over[kDelen];
    int nOver = 0;
    bool goed = true;
    K.werk.clear();
    if (K.werk.capacity() < n) K.werk.reserve(n);
    for (uint32_t i = 0; i < n && goed; ++i) {
      if (stukken[i].eind <= cb || stukken[i].begin >= ce) continue;
      if (nOver == kDelen) {
        goed = false;
        break;
      }
      if (stukken[i].anker == M) {
        over[nOver++] = &stukken[i];
        continue;
      }
      KStuk& s = K.werk.emplace_back();
      goed = vul(s, lijst[i], fam, q, M, X);
      over[nOver++] = &s;
    }
    if (!goed || nOver == 0) continue;
    // The cell's polynomial and its shift below the chain (above it for a minimum).
    // (A single piece is its own cell, with no shift: most cells are over one piece.)
    double schaal = 0, beste = 0;
    for (int a = 0; a < nOver; ++a) schaal = std::max(schaal, over[a]->schaal);
    int kies = 0;
    if (nOver > 1) {
      double partLo[kDelen], partHi[kDelen];
      for (int a = 0; a < nOver; ++a) {
        partLo[a] = std::max(cb, over[a]->begin) - k.oorsprong - M;
        partHi[a] = std::min(ce, over[a]->eind) - k.oorsprong - M;
      }
      const double R = std::max(std::fabs(cb - k.oorsprong - M), std::fabs(ce - k.oorsprong - M));
      kies = celPolynoom(over, partLo, partHi, nOver, R, teken, beste);
      if (kies < 0) continue;
    }
    const KStuk& gekozen = *over[kies];
    bool alleDelen = true;
    // The pieces in a block of rows (nDelen counts pieces); coefficients above the pair's degree are 0 and not
    // kept.  First the pieces with more than 0.001 m in the cell (up to one with coefficients above the degree).
    const int dGraad = kGraad[slot >> 1], rijen = dGraad + 3;
    const KStuk* rijStuk[kDelen];
    double rijLo[kDelen], rijHi[kDelen];
    int n = 0;
    for (int a = 0; a < nOver; ++a) {
      const KStuk& w = *over[a];
      if (w.eind <= cb + 0.001 || w.begin >= ce - 0.001) continue;
      const double lo = std::max(cb, w.begin), hi = std::min(ce, w.eind);
      if (hi - lo <= 0.001) continue;
      const bool nulBoven =
          (dGraad >= 5 || w.e[5] == 0) && (dGraad >= 4 || w.e[4] == 0) && (dGraad >= 3 || w.e[3] == 0);
      if (!nulBoven || nDelen + n == 255) {
        alleDelen = false;
        break;
      }
      rijStuk[n] = &w;
      rijLo[n] = lo;
      rijHi[n] = hi;
      ++n;
    }
    const size_t blok = static_cast<size_t>(nDelen) * static_cast<size_t>(rijen);
    metRest(blok + static_cast<size_t>(n) * static_cast<size_t>(rijen));
    double* rij = delen.data() + blok;
    switch (dGraad) {
      case 2: schrijfRijen<2>(rij, rijStuk, rijLo, rijHi, n, teken, k.oorsprong, M); break;
      case 3: schrijfRijen<3>(rij, rijStuk, rijLo, rijHi, n, teken, k.oorsprong, M); break;
      case 4: schrijfRijen<4>(rij, rijStuk, rijLo, rijHi, n, teken, k.oorsprong, M); break;
      default: schrijfRijen<5>(rij, rijStuk, rijLo, rijHi, n, teken, k.oorsprong, M); break;
    }
    nDelen += n;
    delenVan[j + 1] = static_cast<uint8_t>(nDelen);
    double* sleutel = cellen.sleutel[j];
    if (sleutelAnders(sleutel, b)) {
      // Another stretch: the cells of the other slots held the old one.
      sleutel[0] = cb;
      sleutel[1] = ce;
      sleutel[2] = M;
      sleutel[3] = k.oorsprong;
      cellen.geldig[j] = 0;
      zetStretch(K.stretches[static_cast<size_t>(&cellen - K.cellen.data())].s[j], b);
    }
    // Coefficients above the pair's degree are 0 (they are not kept); a cell is built only when they are.
    const int graad = dGraad;
    if ((graad < 5 && gekozen.e[5] != 0) || (graad < 4 && gekozen.e[4] != 0) || (graad < 3 && gekozen.e[3] != 0))
      continue;
    double e[6];
    celVerschoven(gekozen.e, beste, schaal, teken, e);
    for (int m = 0; m <= graad; ++m) celCoef(cellen, static_cast<int>(j), m, slot) = e[m];
    cellen.geldig[j] = static_cast<uint16_t>(cellen.geldig[j] | (1u << slot));
    if (alleDelen) cellen.delenGeldig[j] = static_cast<uint16_t>(cellen.delenGeldig[j] | (1u << slot));
  }
  // The rows end three numbers after the last block (the list held the old rows up to here).
  if (cellenHouden) metRest(static_cast<size_t>(nDelen) * rijenDeel);
}

// The check of a copy built in part (RekEnvelopeCopyCheck): the same chain built in full into a scratch copy of
// the bar's cell record and a new chain record, then compared with what the build in part gives (the pieces, and
// per cell its bits, its coefficients and the rows behind it).
void vergelijkMetVolledig(RekOmhKompakt& K, const KKeten& k, const RekOmhKompakt::Cellen& cellen, int slot, int fam,
                          int q, const RekLijst& lijst, const RekResultPoint* bron, int nb) {
  RekOmhKompakt::BuigingRijen buiging = *cellen.buiging;
  RekOmhKompakt::TorsieRijen torsie = *cellen.torsie;
  RekOmhKompakt::VerdereRijen verder = *cellen.verder;
  RekOmhKompakt::Cellen c = cellen;
  c.buiging = &buiging;
  c.torsie = &torsie;
  c.verder = &verder;
  std::vector<KKeten> vers;
  vers.reserve(12);
  for (int s = 0; s < 12; ++s) vers.emplace_back(&K.stukkenOpslag);
  bouwKetenKern(K, vers.data(), c, slot, fam, q, lijst, bron, nb, 0, 0, 0);
  const KKeten& v = vers[static_cast<size_t>(slot)];
  bool zelfde = v.aantal == k.aantal && v.bruikbaar == k.bruikbaar && v.lineair == k.lineair &&
                std::memcmp(&v.X, &k.X, sizeof v.X) == 0 && v.stukken.size() == k.stukken.size();
  if (zelfde && v.bruikbaar)
    zelfde = std::memcmp(v.stukken.data(), k.stukken.data(), sizeof(KStuk) * v.stukken.size()) == 0;
  const size_t rijenDeel = static_cast<size_t>(kGraad[slot >> 1] + 3);
  const int nc = std::min(nb, kCellen);
  for (int j = 0; j < nc && zelfde && v.bruikbaar; ++j) {
    const bool geldig = (cellen.geldig[j] >> slot) & 1u;
    zelfde = geldig == (((c.geldig[j] >> slot) & 1u) != 0) &&
             ((cellen.delenGeldig[j] ^ c.delenGeldig[j]) >> slot & 1u) == 0 &&
             cellen.delenVan[slot][j + 1] == c.delenVan[slot][j + 1];
    for (int m = 0; m <= kGraad[slot >> 1] && zelfde && geldig; ++m) {
      const double a = celCoef(cellen, j, m, slot), b = celCoef(c, j, m, slot);
      zelfde = std::memcmp(&a, &b, sizeof a) == 0;
    }
  }
  if (zelfde && v.bruikbaar) {
    const size_t getallen = static_cast<size_t>(c.delenVan[slot][nc]) * rijenDeel;
    zelfde = std::memcmp(v.delen.data(), k.delen.data(), sizeof(double) * getallen) == 0;
  }
  if (!zelfde) ++kopieControle().verschil;
}

void bouwKeten(RekOmhKompakt& K, KKeten* ketens, RekOmhKompakt::Cellen& cellen, int slot, int fam, int q,
               const RekLijst& lijst, const RekResultPoint* bron, int nb, size_t gelijkVoor = 0,
               size_t gelijkAchter = 0, unsigned cellenVoor = 0) {
  bouwKetenKern(K, ketens, cellen, slot, fam, q, lijst, bron, nb, gelijkVoor, gelijkAchter, cellenVoor);
  K.delenAdres[static_cast<size_t>(ketens - K.ketens.data()) + static_cast<size_t>(slot)] = ketens[slot].delen.data();
  if (kopieControle().aan && gelijkVoor + gelijkAchter > 0)
    vergelijkMetVolledig(K, ketens[slot], cellen, slot, fam, q, lijst, bron, nb);
}

// The cell test: source point j against the one polynomial of its cell (true: it cannot win).  The quick bound
// first; where that fails, the bound for diagrams that meet at an end of the stretch (a deflection at a
// support): D = (y - ye) Q(y) + rest stays at most rest where Q keeps the sign that makes the first term
// non-positive (Q bounded symmetrically about the middle).
// sym: the answer of the quick bound when the first cell test gave it on these cells (1 inside, 0 not), else -1.
inline bool celNietWinnen(const RekOmhKompakt::Cellen& C, int slot, int j, const KBron& S,
                          const RekOmhKompakt::Niveau& nv, int sym = -1) {
  if (!S.celSleutel || !((C.geldig[j] >> slot) & 1u)) return false;
  if (sym == 1) return true;
  // The source's coefficients above the pair's degree are 0 as well.
  const double* t = nv.t;
  const int graad = kGraad[slot >> 1];
  const int z = slot & 1;
  if (sym < 0) {
    double A = 0;
    for (int m = 1; m <= graad; ++m) A += std::fabs(t[m] - celCoef(C, j, m, slot)) * S.rp[m];
    const double e0 = celCoef(C, j, 0, slot);
    const double d0 = z ? t[0] - e0 : e0 - t[0];
    if (d0 + A <= nv.toets) return true;
  }
  const double teken = z ? 1.0 : -1.0;
  double d[6] = {0, 0, 0, 0, 0, 0};
  for (int m = 0; m <= graad; ++m) d[m] = teken * (t[m] - celCoef(C, j, m, slot));
  for (int eind = 0; eind < 2; ++eind) {
    const double ye = eind == 0 ? S.yl : S.yh;
    double qc[5];
    qc[4] = d[5];
    for (int m = 4; m >= 1; --m) qc[m - 1] = d[m] + ye * qc[m];
    const double rest = d[0] + ye * qc[0];
    if (!(rest <= nv.toets)) continue;
    const double B = std::fabs(qc[1]) * S.rp[1] + std::fabs(qc[2]) * S.rp[2] + std::fabs(qc[3]) * S.rp[3] +
                     std::fabs(qc[4]) * S.rp[4];
    if (eind == 0 ? qc[0] + B <= 0 : qc[0] - B >= 0) return true;
  }
  return false;
}

// The cell test of both chains of a level at once (the minimum in the first lane, the maximum in the second).
inline bool paarNietWinnen(const RekOmhKompakt::Cellen& C, int slotMin, int j, const KBron& S,
                           const RekOmhKompakt::Niveau& nv) {
  if (!S.celSleutel || ((C.geldig[j] >> slotMin) & 3u) != 3u) return false;
  const double* t = nv.t;
  const int graad = kGraad[slotMin >> 1];
  auto cel = [&](int m) { return V2{celCoef(C, j, m, slotMin), celCoef(C, j, m, slotMin + 1)}; };
  V2 A = abs2(t[1] - cel(1)) * S.rp[1];
  A += abs2(t[2] - cel(2)) * S.rp[2];
  for (int m = 3; m <= graad; ++m) A += abs2(t[m] - cel(m)) * S.rp[m];
  const V2 e = cel(0);
  const V2 d0 = {e[0] - t[0], t[0] - e[1]};
  const V2 som = d0 + A;
  return som[0] <= nv.toets && som[1] <= nv.toets;
}

// The first cell test of a bar: every source point against the cells of both chains of every level of a pass
// at once (paarNietWinnen for all levels), the levels side by side in the lanes of a vector (bending: four,
// torsion: two).  Per source point the level's Taylor coefficients about the anchor, t_m = G_(q+1-m) (f_m inv_q)
// as bronNiveau gives them, the bound sum_m |t_m - e_m| r^m of the difference to the cell beyond its constant
// and the margin grens - kFout schaal, for the minimum and the maximum chain.  Coefficients above a pair's
// degree are 0 in the source and the cell (0 in the sum).  The products are those of the scalar tests, the sums
// taken in pairs, one rounding each (no fused multiply-add: the forms below are compiled without it); a bound
// summed in another order differs by a rounding, which the margin holds.
// Keeps the answers in B (getoetst, binnen, and the sums of the points it tested; the caller prepares the rest
// of the points of an open bar) and gives what eersteNiveaus makes the levels (bit q) that some point leaves
// open of.  mb: the points of the list, lowered to those before a closing point (staaf 0).
// The vectors stay inside these functions (inlined), so the warning on passing them without AVX does not apply;
// GCC 12 at -O3 takes the vectors built lane by lane below for read before written.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
template <int P>
struct Breed {
  static constexpr int W = P == 0 ? 4 : 2;   // levels of the pass
  static constexpr int NM = P == 0 ? 6 : 4;  // coefficients 0 .. highest degree
  typedef double V __attribute__((vector_size(8 * W)));
  typedef long long Vi __attribute__((vector_size(8 * W)));
};

// What the first test of a bar leaves for its levels: per level (bit q-1) whether every point tested stayed
// inside both chains' cells, whether some point's stretch is not its cell's, the cells' bits of the pass valid
// for every point tested, the points tested (from the first) and whether a point could not be tested (every
// level open).
struct EersteUit {
  unsigned dicht;
  bool anders;
  unsigned geldig;
  int getest;
  bool open;
};

// The factors of a point's divisors in the first test's lanes: bending (lanes q = 1 .. 4) inv = 1, 1, 1/EI, 1/EI,
// torsion (lanes minimum q = 1, 2, maximum q = 1, 2) 1, 1/GIt, 1, 1/GIt; fi_m = f_m inv, kInv = kFout |inv|; the
// shear deformation's f_m inv7 (inv7 = 1/(GA/kappa) in the deflection's lane, 0 in the others) and kFout |inv7|.
// Kept over the points and bars of a pass: they change only where the section does.
struct Delers {
  typedef double V __attribute__((vector_size(32)));
  uint64_t d6 = 0, d7 = 0;  // the bits of the divisors they were formed for (0: none, a divisor is never 0)
  bool schuif = false;      // shear deformation (GA/kappa > 0)
  V fi[6], kInv, f7[4], kInv7;
  V fi45;  // bending: f_4 inv of levels 3 and 4, f_5 inv of level 4 (twice), as the cells' shared row holds them
  template <int P>
  __attribute__((always_inline)) void zet(const RekResultPoint& p, uint64_t b6, uint64_t b7) {
    constexpr double f[6] = {1.0, 1.0, 1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120};
    typedef long long Vi __attribute__((vector_size(32)));
    const Vi absMasker = {0x7fffffffffffffffLL, 0x7fffffffffffffffLL, 0x7fffffffffffffffLL, 0x7fffffffffffffffLL};
    d6 = b6;
    d7 = b7;
    V inv;
    if constexpr (P == 0) {
      inv = V{1.0, 1.0, 1.0 / p.c[6], 1.0 / p.c[6]};
    } else {
      const double inv4 = 1.0 / p.c[4];
      inv = V{1.0, inv4, 1.0, inv4};
    }
    for (int m = 0; m < 6; ++m) fi[m] = f[m] * inv;
    fi45 = V{fi[4][2], fi[4][3], fi[5][3], fi[5][3]};
    kInv = kFout * reinterpret_cast<V>(reinterpret_cast<Vi>(inv) & absMasker);
    schuif = P == 0 && p.c[7] > 0;
    const V inv7 = (schuif ? 1.0 / p.c[7] : 0.0) * V{0.0, 0.0, 0.0, 1.0};
    for (int m = 0; m < 4; ++m) f7[m] = f[m] * inv7;
    kInv7 = kFout * reinterpret_cast<V>(reinterpret_cast<Vi>(inv7) & absMasker);
  }
};

template <int P>
__attribute__((always_inline)) inline EersteUit eersteToetsKern(const RekOmhKompakt::Cellen& C,
                                                                   const RekOmhKompakt::Stretch* T,
                                                                   const RekResultPoint* k, int& mb, KBron* B,
                                                                   Delers& D) {
  // Bending: the four levels in the lanes, the minimum and the maximum chains' cells in vectors of their own.
  // Torsion: both chains' cells of the two levels in one vector (lanes: minimum q = 1, 2, maximum q = 1, 2, as
  // a cell row holds them), the source's numbers twice.
  using V = typename Breed<0>::V;
  using Vi = typename Breed<0>::Vi;
  constexpr int W = Breed<P>::W, NM = Breed<P>::NM;
  constexpr int fam = P == 0 ? 3 : 4;
  const Vi absMasker = {0x7fffffffffffffffLL, 0x7fffffffffffffffLL, 0x7fffffffffffffffLL,
                        0x7fffffffffffffffLL};  // every bit but the sign
  // |v| in place (vectors are not passed by value: see above).
  auto abs = [&](V& v) { v = reinterpret_cast<V>(reinterpret_cast<Vi>(v) & absMasker); };
  auto laad4 = [](const double* p) __attribute__((always_inline)) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
  };
  const V nul = {};
  EersteUit u;
  Vi dicht = ~Vi{}, plekAnders = {};
  u.geldig = (1u << (2 * W)) - 1;
  u.open = false;
  const int n = mb, nCel = std::min(n, kCellen);
  int j = 0;
  for (; j < nCel; ++j) {
    KBron& S = B[j];
    const RekResultPoint& p = k[j];
    if (p.staaf == 0) {  // a closing point: the list ends before it
      mb = j;
      break;
    }
    // The sums hold plain polynomial points of the pass's family (kBronSommen); others go to the exact merge.
    // (With RI the pass's family, a bedded point is one of family 3 with c_7 < 0.)  A thermal term and the
    // divisor are tested on their bits: x != 0 (also NaN) where the bits but the sign are not all 0.
    uint64_t thermisch, deler;
    std::memcpy(&thermisch, &p.thermisch, sizeof thermisch);
    std::memcpy(&deler, fam == 3 ? &p.c[6] : &p.c[4], sizeof deler);
    // The powers below are the cell's stretch's (T[j]); a point of that stretch has the same ones, but where its
    // largest |x| is not the one they were formed with (the rounding of its ends) it is not tested.
    const RekOmhKompakt::Stretch& Tj = T[j];
    if (p.RI != fam || p.lengte <= 0 || p.lineair() || (thermisch << 1) != 0 || (deler << 1) == 0 ||
        (fam == 3 && p.c[7] < 0)) {
      u.open = true;
      break;
    }
    // The point's stretch must be its cell's (the values as kBronSommen gives them).  A point with the start,
    // length, origin and shift the stretch's numbers were formed from has the key they were written with and
    // their X: the lanes that differ are gathered, and only where some point's differ are the bar's points
    // compared on their key and X after the loop (the answers of a point that fails are not used).
    plekAnders |= laad4(&p.start) != laad4(Tj.plek);
    u.geldig &= C.geldig[j] >> (P == 0 ? 0 : 8);
    const double* E = P == 0 ? C.buigingRij(j, 0) : C.torsieRij(j, 0);  // rows of 2 W
    // Powers r^m of the half length in every lane (bending: rp[4] for the shared row of coefficients 4 and 5).
    V rp[5];
    if constexpr (P == 0) {
      #pragma GCC unroll 6
      for (int m = 1; m < 4; ++m) rp[m] = V{Tj.r[m - 1], Tj.r[m - 1], Tj.r[m - 1], Tj.r[m - 1]};
      // r^4, r^4, r^5, r^5 for the shared row of coefficients 4 and 5.
      const V r25 = laad4(Tj.r + 1);
      rp[4] = __builtin_shufflevector(r25, r25, 2, 2, 3, 3);
    } else {
      // r^1 .. r^3 placed from one read.
      const V r4 = laad4(Tj.r);
      rp[1] = __builtin_shufflevector(r4, r4, 0, 0, 0, 0);
      rp[2] = __builtin_shufflevector(r4, r4, 1, 1, 1, 1);
      rp[3] = __builtin_shufflevector(r4, r4, 2, 2, 2, 2);
    }
    // Powers x^k/k! at the anchor (G) and at the largest |x| (H), as kBronSommen takes them: bending in every
    // lane, torsion (whose sums take two lanes) the anchor's in the first two lanes and |x|'s in the last two.
    V pg[6], ph[6];
    if constexpr (P == 0) {
      #pragma GCC unroll 6
      for (int m = 1; m < NM; ++m) {
        pg[m] = V{Tj.gh[m - 1][0], Tj.gh[m - 1][0], Tj.gh[m - 1][0], Tj.gh[m - 1][0]};
        ph[m] = V{Tj.gh[m - 1][1], Tj.gh[m - 1][1], Tj.gh[m - 1][1], Tj.gh[m - 1][1]};
      }
    } else {
      #pragma GCC unroll 6
      for (int m = 1; m < NM; ++m) {
        const V v = laad4(Tj.gh[m - 1]);  // g_m, h_m and the next two (m <= 3)
        pg[m] = __builtin_shufflevector(v, v, 0, 0, 1, 1);
      }
    }
    // The sums G_m (H_m of |c_i|) of the levels q = 1 .. W (m = q + 1) in the lanes, each
    // G_m = c_m + c_(m-1) x + c_(m-2) x^2/2 + ..., the terms summed in pairs (a shorter chain of dependent
    // additions than kBronSommen's, whose sums differ from these in the last bits only: every test after takes
    // the rounding of the sums into its margin), and the rows of the lower sums (0 below G_0).  Row m:
    // G_(q+1-m) of the levels q = 1 .. W.
    V rij[NM], Hs;
    const double* c = p.c;
    if constexpr (P == 0) {
      const V c0 = laad4(c), c1 = laad4(c + 1), c2 = laad4(c + 2);  // c_0..c_3, c_1..c_4, c_2..c_5
      V k0 = c2, k1 = c1, k2 = c0;
      V k3 = __builtin_shufflevector(c0, nul, 4, 0, 1, 2), k4 = __builtin_shufflevector(c0, nul, 4, 4, 0, 1),
        k5 = __builtin_shufflevector(c0, nul, 4, 4, 4, 0);
      rij[0] = (k0 + k1 * pg[1]) + ((k2 * pg[2] + k3 * pg[3]) + (k4 * pg[4] + k5 * pg[5]));  // G_2 .. G_5
      const V laag = k4 + k5 * pg[1];                                                 // 0, 0, G_0, G_1
      rij[1] = __builtin_shufflevector(laag, rij[0], 3, 4, 5, 6);
      rij[2] = __builtin_shufflevector(laag, rij[0], 2, 3, 4, 5);
      rij[3] = __builtin_shufflevector(laag, rij[0], 1, 2, 3, 4);
      rij[4] = laag;
      rij[5] = __builtin_shufflevector(laag, nul, 4, 5, 6, 2);
      abs(k0);
      abs(k1);
      abs(k2);
      abs(k3);
      abs(k4);
      abs(k5);
      Hs = (k0 + k1 * ph[1]) + ((k2 * ph[2] + k3 * ph[3]) + (k4 * ph[4] + k5 * ph[5]));  // H_2 .. H_5
      // The sums kept for the later tests of an open level (bronNiveau): G_5 .. G_0 in a row, then zeros.
      const V g5 = __builtin_shufflevector(rij[0], rij[0], 3, 2, 1, 0);
      const V g1 = __builtin_shufflevector(laag, laag, 3, 2, 0, 0);
      std::memcpy(S.Gr, &g5, sizeof g5);
      std::memcpy(S.Gr + 4, &g1, 2 * sizeof(double));
      std::memcpy(S.H + 2, &Hs, sizeof Hs);
    } else {
      // G_m in the first two lanes, H_m (of |c_i|, at |x|) in the last two, in one go.
      const Vi halfAbs = {~0LL, ~0LL, 0x7fffffffffffffffLL, 0x7fffffffffffffffLL};
      auto halfAbsIn = [&](V& v) { v = reinterpret_cast<V>(reinterpret_cast<Vi>(v) & halfAbs); };
      // c_0 .. c_3 read once and placed: k0 = c_2, c_3 twice, k1 = c_1, c_2, k2 = c_0, c_1, k3 = 0, c_0.
      const V c4 = laad4(c);
      V k0 = __builtin_shufflevector(c4, c4, 2, 3, 2, 3), k1 = __builtin_shufflevector(c4, c4, 1, 2, 1, 2),
        k2 = __builtin_shufflevector(c4, c4, 0, 1, 0, 1);
      const V k3 = __builtin_shufflevector(c4, nul, 4, 0, 4, 0);
      halfAbsIn(k0);
      halfAbsIn(k1);
      halfAbsIn(k2);
      V k3h = k3;
      halfAbsIn(k3h);
      const V som = (k0 + k1 * pg[1]) + (k2 * pg[2] + k3h * pg[3]);  // G_2, G_3, H_2, H_3
      const V laag = k2 + k3h * pg[1];                           // G_0, G_1 (and |c| sums beyond)
      rij[0] = __builtin_shufflevector(som, som, 0, 1, 0, 1);
      rij[2] = __builtin_shufflevector(laag, laag, 0, 1, 0, 1);
      rij[1] = __builtin_shufflevector(rij[2], rij[0], 1, 4, 3, 6);
      rij[3] = k3;
      Hs = __builtin_shufflevector(som, som, 2, 3, 2, 3);  // H_2, H_3
      // The sums kept for the later tests of an open level (bronNiveau): G_3 .. G_0 in a row (from Gr[2]).
      const V g = __builtin_shufflevector(rij[0], rij[2], 1, 0, 5, 4);
      std::memcpy(S.Gr + 2, &g, sizeof g);
      std::memcpy(S.H + 2, &Hs, 2 * sizeof(double));
    }
    // The factors of the levels' divisors (EI for rotation and deflection, GIt for the torsional rotation; GA/kappa
    // of the shear deformation), formed again only where a point's divisors differ from the point's before.
    uint64_t d6 = 0, d7 = 0;
    std::memcpy(&d6, P == 0 ? &p.c[6] : &p.c[4], sizeof d6);
    if constexpr (P == 0) std::memcpy(&d7, &p.c[7], sizeof d7);
    if (d6 != D.d6 || d7 != D.d7) D.template zet<P>(p, d6, d7);
    // The rounding margin kFout schaal, schaal = H |inv| (H_(q+1) of the level), with kFout |inv| formed once.
    V marge = Hs * D.kInv;
    V t[NM];
    #pragma GCC unroll 6
    for (int m = 0; m < (P == 0 ? 4 : NM); ++m) t[m] = rij[m] * D.fi[m];
    if constexpr (P == 0) {
      // Coefficients 4 (levels 3, 4) and 5 (level 4) in the lanes of their shared row (buigingPlek), from row 4
      // (0, 0, G_0, G_1); the last lane is not used.
      t[4] = __builtin_shufflevector(rij[4], rij[4], 2, 3, 2, 2) * D.fi45;
      if (D.schuif) {
        // Shear deformation of the deflection (level 4, the last lane): w = G_5/EI - (G_3 - c3) kappa/(GA).
        // In the last lane of row m + 2 stands G_(3-m): the correction of row m is row_(m+2) (f_m inv7) there,
        // 0 in the other lanes (inv7 is 0 there).
        const V laatste = {0.0, 0.0, 0.0, 1.0};
        t[0] -= (rij[2] - p.c[3] * laatste) * D.f7[0];
        #pragma GCC unroll 6
        for (int m = 1; m <= 3; ++m) t[m] -= rij[m + 2] * D.f7[m];
        // The size of the term, H_3 |inv7|, in the last lane (0 in the others).
        marge += __builtin_shufflevector(nul, Hs, 0, 1, 2, 5) * D.kInv7;
      }
    }
    V absT0 = t[0];
    abs(absT0);
    const V toets = absT0 * 0.999e-10 - marge;
    if constexpr (P == 0) {
      V aMin[6], aMax[6];
      #pragma GCC unroll 6
      for (int m = 0; m < 4; ++m) {
        const V emin = laad4(E + 8 * m), emax = laad4(E + 8 * m + 4);
        if (m == 0) {
          aMin[0] = emin - t[0];  // the constants' difference: minimum e0 - t0, maximum t0 - e0
          aMax[0] = t[0] - emax;
        } else {
          aMin[m] = t[m] - emin;
          aMax[m] = t[m] - emax;
          abs(aMin[m]);
          abs(aMax[m]);
          aMin[m] *= rp[m];
          aMax[m] *= rp[m];
        }
      }
      // Coefficients 4 (levels 3, 4) and 5 (level 4) from their shared row (buigingPlek), then each term put
      // back in its level's lane (0 in the others, as the source's and the cell's coefficients above a degree).
      {
        V a = t[4] - laad4(E + 32), b = t[4] - laad4(E + 36);
        abs(a);
        abs(b);
        a *= rp[4];
        b *= rp[4];
        aMin[4] = __builtin_shufflevector(a, nul, 4, 4, 0, 1);
        aMax[4] = __builtin_shufflevector(b, nul, 4, 4, 0, 1);
        aMin[5] = __builtin_shufflevector(a, nul, 4, 4, 4, 2);
        aMax[5] = __builtin_shufflevector(b, nul, 4, 4, 4, 2);
      }
      // Summed in pairs (a shorter chain of dependent additions).
      const V somMin = ((aMin[0] + aMin[5]) + (aMin[1] + aMin[2])) + (aMin[3] + aMin[4]);
      const V somMax = ((aMax[0] + aMax[5]) + (aMax[1] + aMax[2])) + (aMax[3] + aMax[4]);
      const Vi binnenMin = somMin <= toets, binnenMax = somMax <= toets;
      std::memcpy(S.binnen[0], &binnenMin, sizeof binnenMin);
      std::memcpy(S.binnen[1], &binnenMax, sizeof binnenMax);
      dicht &= binnenMin & binnenMax;
    } else {
      // Lanes of the minimum chains: e0 - t0, of the maximum chains: t0 - e0.
      const V e0 = laad4(E);
      const V d = __builtin_shufflevector(e0, t[0], 0, 1, 6, 7) - __builtin_shufflevector(t[0], e0, 0, 1, 6, 7);
      V a[4];
      #pragma GCC unroll 6
      for (int m = 1; m < NM; ++m) {
        a[m] = t[m] - laad4(E + 4 * m);
        abs(a[m]);
        a[m] *= rp[m];
      }
      const Vi binnen = (d + a[1]) + (a[2] + a[3]) <= toets;
      std::memcpy(S.binnen[0], &binnen, 2 * sizeof(long long));
      std::memcpy(S.binnen[1], reinterpret_cast<const long long*>(&binnen) + 2, 2 * sizeof(long long));
      dicht &= binnen;
    }
    S.getoetst = true;
  }
  // The lanes as bits (bending: lane q-1, torsion: minimum q-1, maximum q+1) and any point's lane of start,
  // length, origin or shift that is not its stretch's (bit 4), in one.
  Vi x = (dicht & Vi{1, 2, 4, 8}) | (plekAnders & 16);
  x |= __builtin_shufflevector(x, x, 2, 3, 0, 1);
  x |= __builtin_shufflevector(x, x, 1, 0, 3, 2);
  const unsigned bits = static_cast<unsigned>(x[0]);
  u.dicht = P == 0 ? bits & 15u : bits & (bits >> 2) & 3u;
  u.anders = false;
  if (bits & 16u) {
    // Such a point: where its largest |x| is not the stretch's, it and the points after it count as not tested
    // (every level open); else its key is compared (eersteNiveaus).
    for (int i = 0; i < j; ++i) {
      const RekResultPoint& p = k[i];
      const Vi plek = laad4(&p.start) != laad4(T[i].plek);
      if (!(plek[0] | plek[1] | plek[2] | plek[3])) continue;
      const double X = std::max(std::fabs(p.start), std::fabs(p.start + p.lengte));
      if (X != T[i].X) {
        u.open = true;
        for (int h = i; h < j; ++h) B[h].getoetst = false;
        j = i;
        break;
      }
      u.anders = u.anders || sleutelAnders(C.sleutel[i], p);
    }
  }
  u.getest = j;
  // The points after: none tested (past the cells, or after a point the cells cannot hold); the list ends before
  // a closing point.
  for (; j < n; ++j) {
    if (k[j].staaf == 0) {
      mb = j;
      break;
    }
    B[j].getoetst = false;
    u.open = true;
  }
  return u;
}

// Per pair of cell bits (slots 2(q-1) and 2(q-1) + 1) bit q-1: both set.
constexpr std::array<uint8_t, 256> kParen = [] {
  std::array<uint8_t, 256> t{};
  for (unsigned g = 0; g < 256; ++g)
    for (unsigned q = 0; q < 4; ++q)
      if (((g >> (2 * q)) & 3u) == 3u) t[g] = static_cast<uint8_t>(t[g] | (1u << q));
  return t;
}();

// The levels (bit q) the first test leaves open; where some point's stretch is not its cell's, the first such
// point and those after it count as not tested.
template <int P>
inline unsigned eersteNiveaus(const EersteUit& u, const RekOmhKompakt::Cellen& C, const RekResultPoint* k, KBron* B) {
  constexpr int W = Breed<P>::W;
  if (u.anders) {
    for (int j = 0; j < u.getest; ++j)
      if (sleutelAnders(C.sleutel[j], k[j])) {
        for (; j < u.getest; ++j) B[j].getoetst = false;
        break;
      }
    return (2u << W) - 2;
  }
  if (u.open) return (2u << W) - 2;
  return (~(u.dicht & kParen[u.geldig]) & ((1u << W) - 1)) << 1;
}

// The levels (bit q) at which the first test found source point S below both chains' cells, valid per the bits
// geldig of its cells.
template <int P>
inline unsigned binnenBeide(const KBron& S, uint16_t geldig) {
  constexpr int W = Breed<P>::W;
  unsigned b = 0;
  for (int q = 0; q < W; ++q) b |= static_cast<unsigned>(S.binnen[0][q] & S.binnen[1][q] & 1) << q;
  return (b & kParen[(geldig >> (P == 0 ? 0 : 8)) & 0xffu]) << 1;
}

// The first loop of a pass over the bars, for the bending (P 0) or the torsion chains (P 1): every bar's source
// points tested on its cells.  A bar with levels the cells cannot decide goes to K.open with its prepared points
// (bronBuf) and the coefficients of its open levels (niveauBuf).  Compiled in every vector form, so that the
// first test is not called bar by bar.
template <int P>
__attribute__((always_inline)) inline void eersteLus(RekOmhKompakt& K, const RekResultaatStaat& st,
                                                     const RekLijstArray& bron, int nb, bool lineariseer) {
  constexpr int fam = P == 0 ? 3 : 4, rijen = P == 0 ? 4 : 2;
  size_t bronen = 0, niveaus = 0;  // in use of bronBuf and niveauBuf (which only grow: nothing is cleared)
  size_t bronRuimte = K.bronBuf.size();
  KBron* bronData = K.bronBuf.data();
  // The bar filter, the lists and the cells read through locals (the stores into the prepared points could
  // otherwise stand for a change of the vectors' heads, read again bar by bar).
  const bool filter = !st.staafFilter.empty();
  const int32_t* const filterStaaf = st.staafFilter.data();  // staafGefilterd on the locals
  const int filterN = static_cast<int>(st.staafFilter.size());
  const std::optional<RekLijst>* lijsten = bron.data();
  const RekOmhKompakt::Cellen* cellen = K.cellen.data();
  const RekOmhKompakt::Stretches* stretches = K.stretches.data();
  Delers delers;
  // How many bars ahead the source points and cell records are fetched: where the update starts with its records
  // out of the caches (the case loop computed a whole combination in between), two bars (some 100 ns for
  // bending, 50 for torsion) leave the loop waiting on memory.
  constexpr int kVooruit = 4;
  const int van = filter ? std::max(0, st.filterVan) : 0, tot = filter ? std::min(nb, st.filterTot) : nb;
  for (int i = van; i < tot; ++i) {
    if ((filter && (i >= filterN || filterStaaf[i] == 0)) || !lijsten[i]) continue;
    const RekLijst& k = *lijsten[i];
    const RekResultPoint* const kBegin = k.data();
    const RekResultPoint* const kEind = kBegin + k.size();
    if (kBegin == kEind) continue;
    // The points before a closing one (staaf 0): the first test stops there.
    int mb = static_cast<int>(kEind - kBegin);
    const RekOmhKompakt::Cellen& celBar = cellen[i];
    if (i + kVooruit < tot) {
      // The source points of a later bar and its cells are fetched while this one is tested.
      // (The first six lines at once, two points and the line they may reach into, then two lines a step: a line
      // past the list's end does no harm to a prefetch; addresses as integers.)
      const std::optional<RekLijst>& later = lijsten[i + kVooruit];
      if (later && !later->empty()) {
        const uintptr_t p = reinterpret_cast<uintptr_t>(later->data());
        const size_t bytes = std::min<size_t>(
            static_cast<size_t>(reinterpret_cast<uintptr_t>(later->data() + later->size()) - p), 1024);
        __builtin_prefetch(reinterpret_cast<const void*>(p));
        __builtin_prefetch(reinterpret_cast<const void*>(p + 64));
        __builtin_prefetch(reinterpret_cast<const void*>(p + 128));
        __builtin_prefetch(reinterpret_cast<const void*>(p + 192));
        __builtin_prefetch(reinterpret_cast<const void*>(p + 256));
        __builtin_prefetch(reinterpret_cast<const void*>(p + 320));
        for (size_t o = 384; o < bytes; o += 128) {
          __builtin_prefetch(reinterpret_cast<const void*>(p + o));
          __builtin_prefetch(reinterpret_cast<const void*>(p + o + 64));
        }
      }
      // The cell record's head up to the keys of the first cells (its rows are fetched by the processor along
      // their array).
      const char* c = reinterpret_cast<const char*>(&cellen[i + kVooruit]);
      __builtin_prefetch(c);
      __builtin_prefetch(c + 64);
      // The stretches' numbers of its first two cells.
      const char* t = reinterpret_cast<const char*>(&stretches[i + kVooruit]);
      __builtin_prefetch(t);
      __builtin_prefetch(t + 64);
      __builtin_prefetch(t + 128);
      __builtin_prefetch(t + 192);
      __builtin_prefetch(t + 256);
    }
    // The source points, prepared once for the bound tests of every level, and whether each has the stretch
    // of its cell (a rebuild writes the same stretches, so a yes stays a yes), tested on the cells.
    const size_t bronVan = bronen, niveauVan = niveaus;
    if (bronRuimte < bronVan + static_cast<size_t>(mb)) {
      K.bronBuf.resize(2 * (bronVan + static_cast<size_t>(mb)));
      bronRuimte = K.bronBuf.size();
      bronData = K.bronBuf.data();
    }
    KBron* B = bronData + bronVan;
    unsigned open =
        eersteNiveaus<P>(eersteToetsKern<P>(celBar, stretches[i].s, kBegin, mb, B, delers), celBar, kBegin, B);
    // The later tests of an open bar read the prepared points (the first test keeps its answers and the sums of
    // the points it tested) and the coefficients of their open levels.  A level at which the first test found a
    // point below both chains' cells is not tested on that point again (unless the copy is built again before
    // the lists: bereidNiveau); a point below them at every open level is not prepared at all.
    if (open != 0 || lineariseer) {
      if (K.niveauBuf.size() < niveauVan + static_cast<size_t>(mb) * rijen)
        K.niveauBuf.resize(2 * (niveauVan + static_cast<size_t>(mb) * rijen));
      RekOmhKompakt::Niveau* N = K.niveauBuf.data() + niveauVan;
      for (int j = 0; j < mb; ++j) {
        KBron& S = B[j];
        unsigned nodig = open;
        if (S.getoetst) {
          // (A point the first test took has the stretch of its cell.)
          S.celSleutel = true;
          nodig &= ~binnenBeide<P>(S, celBar.geldig[j]);
          if (nodig == 0) {
            S.bereid = 0;
            continue;
          }
          kBronKop(kBegin[j], fam, S);
        } else {
          double G[6], H[6];
          kBronSommen(kBegin[j], fam, S, G, H);
          const double* sl = j < kCellen ? celBar.sleutel[j] : nullptr;
          S.celSleutel = S.ok && sl && !sleutelAnders(sl, kBegin[j]);
        }
        S.bereid = 1;
        if (S.ok)
          for (unsigned niv = nodig; niv != 0; niv &= niv - 1) {
            const int q = __builtin_ctz(niv);
            RekOmhKompakt::Niveau& nv = N[static_cast<size_t>(q - 1) * mb + j];
            bronNiveau<fam>(S, q, nv.t, nv.schaal, nv.grens);
            nv.toets = nv.grens - kFout * nv.schaal;
            S.bereid |= 1u << q;
          }
      }
      if (lineariseer) open = (2u << rijen) - 2;
    }
    if (open != 0) {
      K.open.push_back({i, mb, open, bronVan, niveauVan});
      bronen += static_cast<size_t>(mb);
      niveaus += static_cast<size_t>(mb) * rijen;
    }
  }
}

void eersteLusGewoon(int P, RekOmhKompakt& K, const RekResultaatStaat& st, const RekLijstArray& bron, int nb,
                     bool lineariseer) {
  if (P == 0) eersteLus<0>(K, st, bron, nb, lineariseer);
  else eersteLus<1>(K, st, bron, nb, lineariseer);
}

// The vector forms: 0 plain, 1 AVX2, 2 AVX-512 (AVX-512F and VL: the same 256-bit vectors with the 32 vector
// registers of AVX-512, so that the kernels keep their numbers in registers).  None of them uses fused
// multiply-add (the project compiles without contraction).
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx2"))) void eersteLusAvx2(int P, RekOmhKompakt& K, const RekResultaatStaat& st,
                                                    const RekLijstArray& bron, int nb, bool lineariseer) {
  if (P == 0) eersteLus<0>(K, st, bron, nb, lineariseer);
  else eersteLus<1>(K, st, bron, nb, lineariseer);
}
__attribute__((target("avx512f,avx512vl"))) void eersteLusAvx512(int P, RekOmhKompakt& K,
                                                                 const RekResultaatStaat& st,
                                                                 const RekLijstArray& bron, int nb, bool lineariseer) {
  if (P == 0) eersteLus<0>(K, st, bron, nb, lineariseer);
  else eersteLus<1>(K, st, bron, nb, lineariseer);
}
// The widest form the processor has.
int breedKiezen() {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl")) return 2;
  return __builtin_cpu_supports("avx2") ? 1 : 0;
}
#else
int breedKiezen() { return 0; }
void eersteLusAvx2(int P, RekOmhKompakt& K, const RekResultaatStaat& st, const RekLijstArray& bron, int nb,
                   bool lineariseer) {
  eersteLusGewoon(P, K, st, bron, nb, lineariseer);
}
void eersteLusAvx512(int P, RekOmhKompakt& K, const RekResultaatStaat& st, const RekLijstArray& bron, int nb,
                     bool lineariseer) {
  eersteLusGewoon(P, K, st, bron, nb, lineariseer);
}
#endif

#pragma GCC diagnostic pop

// The form taken (set once from the processor; tests switch it to compare the forms).
int& breedAan() {
  static int vorm = breedKiezen();
  return vorm;
}

inline void eersteLusKies(int breed, int P, RekOmhKompakt& K, const RekResultaatStaat& st, const RekLijstArray& bron,
                          int nb, bool lineariseer) {
  if (breed == 2) eersteLusAvx512(P, K, st, bron, nb, lineariseer);
  else if (breed) eersteLusAvx2(P, K, st, bron, nb, lineariseer);
  else eersteLusGewoon(P, K, st, bron, nb, lineariseer);
}

}  // namespace

bool RekEnvelopeCellPolynomial(const double (*stukken)[6], const double* lo, const double* hi, const double* schaal,
                               int n, double R, bool maximum, double cel[6]) {
  if (n <= 0 || n > kDelen) return false;
  KStuk s[kDelen];
  const KStuk* over[kDelen];
  double grootste = 0;
  for (int i = 0; i < n; ++i) {
    std::copy(stukken[i], stukken[i] + 6, s[i].e);
    s[i].schaal = schaal[i];
    over[i] = &s[i];
    grootste = std::max(grootste, schaal[i]);
  }
  const double teken = maximum ? 1.0 : -1.0;
  double beste = 0;
  const int kies = celPolynoom(over, lo, hi, n, R, teken, beste);
  if (kies < 0) return false;
  celVerschoven(s[kies].e, beste, grootste, teken, cel);
  return true;
}

std::pair<long, long> RekEnvelopeCopyCheck(bool aan) {
  KopieControle& c = kopieControle();
  const std::pair<long, long> tot{c.deels, c.verschil};
  c = KopieControle{};
  c.aan = aan;
  return tot;
}

bool RekEnvelopeWideVectors(bool aan) {
  const bool vorig = breedAan() != 0;
  breedAan() = aan ? breedKiezen() : 0;
  return vorig;
}

int RekEnvelopeVectorBits(int bits) {
  const int vorig = breedAan() == 2 ? 512 : breedAan() == 1 ? 256 : 0;
  const int vorm = bits >= 512 ? 2 : bits >= 256 ? 1 : 0;
  breedAan() = std::min(vorm, breedKiezen());
  return vorig;
}

int RekEnvelopeVectorBitsAvailable() {
  const int vorm = breedKiezen();
  return vorm == 2 ? 512 : vorm == 1 ? 256 : 0;
}

namespace {

// The bounds of verschilBlijftOnder after the symmetric one.
inline bool verschilBlijftOnderNaSym(const double d[6], double yl, double yh, double grens) {
  double laag = 0, hoog = 0;
  bereik(d, 5, yl, yh, laag, hoog);
  if (hoog <= grens) return true;
  for (int eind = 0; eind < 2; ++eind) {
    const double ye = eind == 0 ? yl : yh;
    double qc[5];
    qc[4] = d[5];
    for (int j = 4; j >= 1; --j) qc[j - 1] = d[j] + ye * qc[j];
    const double rest = d[0] + ye * qc[0];
    if (!(rest <= grens)) continue;
    double qLaag = 0, qHoog = 0;
    bereik(qc, 4, yl, yh, qLaag, qHoog);
    if (eind == 0 ? qHoog <= 0 : qLaag >= 0) return true;
  }
  return false;
}

// Bound of teken (S - P) <= grens over y in [yl, yh] for the difference d = sum d_j y^j of a source point and
// a piece: first the symmetric bound over |y| <= r, then term by term over the range of y^j, then, where both
// diagrams meet at an end of the stretch (a deflection at a support), D = (y - ye) Q(y) + rest: D stays at most
// rest where Q keeps the sign that makes the first term non-positive.
inline bool verschilBlijftOnder(const double d[6], double yl, double yh, double grens) {
  const double r = std::max(std::fabs(yl), std::fabs(yh));
  const double r2 = r * r;
  const double sym = d[0] + std::fabs(d[1]) * r + std::fabs(d[2]) * r2 + std::fabs(d[3]) * r2 * r +
                     std::fabs(d[4]) * r2 * r2 + std::fabs(d[5]) * r2 * r2 * r;
  if (sym <= grens) return true;
  return verschilBlijftOnderNaSym(d, yl, yh, grens);
}

// Bit i of the answer: lane i of the comparison's answer m is set.  F: the vector form (1 AVX2, 2 AVX-512: the
// lanes' sign bits in one instruction; 0 plain: lane by lane).  The instruction only with GCC, which takes it in
// a function that is only ever inlined into the AVX forms; Clang wants the feature on the function itself and
// builds the lane-by-lane form (the same bits).
template <int F>
__attribute__((always_inline)) inline unsigned banen(const V4i& m) {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
  if constexpr (F != 0) return static_cast<unsigned>(__builtin_ia32_movmskpd256(reinterpret_cast<V4>(m)));
#endif
  return static_cast<unsigned>((m[0] & 1) | (m[1] & 2) | (m[2] & 4) | (m[3] & 8));
}

// The pieces behind a cell, a block of rows of n (NM coefficients, then yl and yh; the source's coefficients t
// above them 0): true when the source cannot win over any of them.  Four pieces at once, first by the Bernstein
// coefficients of the difference on the part of the piece the exact merge looks at (rand inside both ends; rand
// not positive: left out), which at the limits decides every piece the bounds below decide and some 800,000
// more; then, for the pieces it leaves open, the bounds of verschilBlijftOnder after its symmetric one, the
// second only where the first leaves a piece open: the same products, sums and choices in the same order, one
// rounding each (no fused multiply-add in the forms below); the terms above the degree are zeros there and
// left out here.  The symmetric bound is left out: the term-by-term bound is never above it but for rounding
// (each |y^j| <= r^j), it decided no piece the other did not in the envelope benchmark, and a bound left out
// only leaves more to the exact merge.  Lanes beyond the last piece hold numbers of the next row (or of the
// three after the last block) and count as decided.  K: the side (0 minimum, 1 maximum); the difference teken (S - P) is taken as
// P - S for the minimum, which is -(S - P) exactly (only the sign of a zero may differ, and no test below
// tells a zero's sign).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
template <int NM, int K, int F>
__attribute__((always_inline)) inline bool delenKern(const double* blok, int n, const double* t, double toets,
                                                     double rand) {
  typedef double V __attribute__((vector_size(32)));
  constexpr int G = NM - 1;
  const V nul = {};
  for (int k = 0; k < n; k += 4) {
    const double* g = blok + k;
    V d[NM], yl, yh;
#pragma GCC unroll 6
    for (int m = 0; m < NM; ++m) {
      V p;
      std::memcpy(&p, g + m * n, sizeof(V));
      d[m] = K ? t[m] - p : p - t[m];  // teken (S - P) = sum d_m y^m
    }
    std::memcpy(&yl, g + NM * n, sizeof(V));
    std::memcpy(&yh, g + (NM + 1) * n, sizeof(V));
    // Bit i: piece k + i decided (lanes beyond the last piece count as decided).
    const unsigned leeg = k + 4 > n ? (15u << (n - k)) & 15u : 0u;
    // What the exact merge looks at: the inner part [yl + rand, yh - rand] (it takes the difference only at
    // middles of parts that lie that far inside), by the hull of the difference's Bernstein coefficients there
    // (RekPolynomialStaysAtMost: the same sums, lane by lane; the margin 1e-13 sum |d_j| r^j holds their
    // rounding).  This decides the sources that meet a piece at an end (a deflection at a support), cross it
    // within a millimetre of an end (at a kink of the envelope) or stay below it.
    auto bernstein = [&]() __attribute__((always_inline)) {
      const V a = yl + rand, w = (yh - rand) - a;
      V c[NM];
#pragma GCC unroll 6
      for (int m = 0; m < NM; ++m) c[m] = d[m];
      // About a (Horner's scheme repeated), then in u = (y - a) / w.
#pragma GCC unroll 6
      for (int i = 0; i < G; ++i)
#pragma GCC unroll 6
        for (int j = G - 1; j >= i; --j) c[j] += a * c[j + 1];
      V macht = w;
#pragma GCC unroll 6
      for (int m = 1; m <= G; ++m) {
        c[m] *= macht;
        macht *= w;
      }
      // The size of the terms, sum |d_j| r^j with r = |a| + w.
      const V r = (a < nul ? -a : a) + w;
      V som = d[0] < nul ? -d[0] : d[0], rk = r;
#pragma GCC unroll 6
      for (int m = 1; m < NM; ++m) {
        som += (d[m] < nul ? -d[m] : d[m]) * rk;
        rk *= r;
      }
      const V grens = toets - 1e-13 * som;
      V eind = c[0];
#pragma GCC unroll 6
      for (int m = 1; m < NM; ++m) eind += c[m];
      V4i goed = (c[0] <= grens) & (eind <= grens) & (w > nul);
      const double(*gw)[6] = kBernstein[G - 1];
#pragma GCC unroll 6
      for (int i = 1; i < G; ++i) {
        V b = c[0];
#pragma GCC unroll 6
        for (int k2 = 1; k2 <= i; ++k2) b += gw[i][k2] * c[k2];
        goed &= b <= grens;
      }
      return banen<F>(goed);
    };
    unsigned ok = rand > 0 ? bernstein() | leeg : leeg;
    if (ok == 15u) continue;
    // Term by term over the range [lo_j, hi_j] of y^j (bereik).  An even power's least value is that of the
    // point of [yl, yh] nearest 0, z = max(yl, min(0, yh)) (yl < yh): 0 where the stretch holds 0, else the
    // power of the end nearest 0, the same products as there (bereik's min(pl, ph), 0 about 0).
    const V z = yl < (yh < nul ? yh : nul) ? (yh < nul ? yh : nul) : yl;
    V lo[NM], hi[NM];
    V pl = yl, ph = yh, pz = z;
#pragma GCC unroll 6
    for (int j = 1; j < NM; ++j) {
      if (j > 1) {
        pl *= yl;
        ph *= yh;
        pz *= z;
      }
      if (j & 1) {
        lo[j] = pl;
        hi[j] = ph;
      } else {
        lo[j] = pz;
        hi[j] = pl < ph ? ph : pl;  // std::max(pl, ph)
      }
    }
    V hoog = d[0];
#pragma GCC unroll 6
    for (int j = 1; j < NM; ++j) {
      const V u = d[j] * lo[j], v = d[j] * hi[j];
      hoog += u < v ? v : u;  // std::max(u, v)
    }
    ok |= banen<F>(hoog <= toets);
    if (ok == 15u) continue;
    // Diagrams meeting at an end ye: D = (y - ye) Q(y) + rest.
#pragma GCC unroll 2
    for (int eind = 0; eind < 2; ++eind) {
      const V ye = eind == 0 ? yl : yh;
      V qc[NM - 1];
      qc[NM - 2] = d[NM - 1];
#pragma GCC unroll 6
      for (int j = NM - 2; j >= 1; --j) qc[j - 1] = d[j] + ye * qc[j];
      const V rest = d[0] + ye * qc[0];
      V grens = qc[0];  // the range of Q on the side that matters: its top from the start, its bottom from the end
#pragma GCC unroll 6
      for (int j = 1; j < NM - 1; ++j) {
        const V u = qc[j] * lo[j], v = qc[j] * hi[j];
        grens += eind == 0 ? (u < v ? v : u) : (v < u ? v : u);
      }
      ok |= banen<F>((rest <= toets) & (eind == 0 ? grens <= 0.0 : grens >= 0.0));
      if (ok == 15u) break;  // the other end is not needed
    }
    if (ok == 15u) continue;
    return false;
  }
  return true;
}

// The kernel of the pair's degree and the side (inlined into each form, so that it is compiled for that form's
// target).
template <int F>
__attribute__((always_inline)) inline bool delenPerGraad(int graad, const double* blok, int n, const double* t,
                                                         int kant, double toets, double rand) {
  if (kant == 0) {
    switch (graad) {
      case 2: return delenKern<3, 0, F>(blok, n, t, toets, rand);
      case 3: return delenKern<4, 0, F>(blok, n, t, toets, rand);
      case 4: return delenKern<5, 0, F>(blok, n, t, toets, rand);
      default: return delenKern<6, 0, F>(blok, n, t, toets, rand);
    }
  }
  switch (graad) {
    case 2: return delenKern<3, 1, F>(blok, n, t, toets, rand);
    case 3: return delenKern<4, 1, F>(blok, n, t, toets, rand);
    case 4: return delenKern<5, 1, F>(blok, n, t, toets, rand);
    default: return delenKern<6, 1, F>(blok, n, t, toets, rand);
  }
}

bool delenGewoon(int graad, const double* blok, int n, const double* t, int kant, double toets, double rand) {
  return delenPerGraad<0>(graad, blok, n, t, kant, toets, rand);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same with 256-bit vectors (without fused multiply-add) where the processor has them.
__attribute__((target("avx2"))) bool delenAvx2(int graad, const double* blok, int n, const double* t, int kant,
                                                double toets, double rand) {
  return delenPerGraad<1>(graad, blok, n, t, kant, toets, rand);
}
__attribute__((target("avx512f,avx512vl"))) bool delenAvx512(int graad, const double* blok, int n, const double* t,
                                                              int kant, double toets, double rand) {
  return delenPerGraad<2>(graad, blok, n, t, kant, toets, rand);
}
#else
bool delenAvx2(int graad, const double* blok, int n, const double* t, int kant, double toets, double rand) {
  return delenGewoon(graad, blok, n, t, kant, toets, rand);
}
bool delenAvx512(int graad, const double* blok, int n, const double* t, int kant, double toets, double rand) {
  return delenGewoon(graad, blok, n, t, kant, toets, rand);
}
#endif

// The end bound of celNietWinnen (after the quick bound) for the cells of both chains of a level at once, in
// the lanes (minimum at yl, minimum at yh, maximum at yl, maximum at yh): the same products and sums in the same
// order as there (the terms above the degree G are zeros there and left out here).  Bit kant of the answer:
// the bound holds at one of the chain's ends.
// P: the pass (0 bending, 1 torsion), for the layout of the cells' rows.
template <int G, int P, int F>
__attribute__((always_inline)) inline unsigned celEindenKern(const RekOmhKompakt::Cellen& C, int slotMin, int j,
                                                            const KBron& S, const RekOmhKompakt::Niveau& nv) {
  typedef double V __attribute__((vector_size(32)));
  typedef long long Vi __attribute__((vector_size(32)));
  constexpr Vi absMasker = {0x7fffffffffffffffLL, 0x7fffffffffffffffLL, 0x7fffffffffffffffLL,
                            0x7fffffffffffffffLL};
  auto abs = [&](V& v) { v = reinterpret_cast<V>(reinterpret_cast<Vi>(v) & absMasker); };
  const V teken = {-1.0, -1.0, 1.0, 1.0}, ye = {S.yl, S.yh, S.yl, S.yh};
  V d[G + 1];
#pragma GCC unroll 6
  for (int m = 0; m <= G; ++m) {
    double eMin, eMax;
    if constexpr (P == 0) {
      eMin = C.buigingRij(j, 0)[buigingPlek(m, 0, slotMin >> 1)];
      eMax = C.buigingRij(j, 0)[buigingPlek(m, 1, slotMin >> 1)];
    } else {
      eMin = C.torsieRij(j, m)[(slotMin - 8) >> 1];
      eMax = C.torsieRij(j, m)[2 + ((slotMin - 8) >> 1)];
    }
    d[m] = teken * (nv.t[m] - V{eMin, eMin, eMax, eMax});
  }
  // D = (y - ye) Q(y) + rest; Q bounded symmetrically about the middle: Q(ye) + B <= 0 from the start,
  // Q(ye) - B >= 0 (that is B - Q(ye) <= 0) from the end.
  V qc[G];
  qc[G - 1] = d[G];
#pragma GCC unroll 6
  for (int m = G - 1; m >= 1; --m) qc[m - 1] = d[m] + ye * qc[m];
  const V rest = d[0] + ye * qc[0];
  V B = {};
#pragma GCC unroll 6
  for (int m = 1; m < G; ++m) {
    V a = qc[m];
    abs(a);
    B = m == 1 ? a * S.rp[1] : B + a * S.rp[m];
  }
  const V w = V{1.0, -1.0, 1.0, -1.0} * qc[0] + B;
  const unsigned ok = banen<F>((rest <= nv.toets) & (w <= 0.0));
  const unsigned zijde = ok | ok >> 1;  // bit 0: the minimum at either end, bit 2: the maximum
  return (zijde & 1u) | (zijde >> 1 & 2u);
}

// The pieces behind cell j of side K of a level: 1 when source point j cannot win over any of them, 0 when they
// were tested and do not decide, -1 when they are not all there (the caller has seen that the point has the
// stretch of its cell and no coefficients above the degree G).
template <int G, int K, int F>
__attribute__((always_inline)) inline int delenAchterCel(const RekOmhKompakt::Cellen& C, const double* delen,
                                                         int slot, int j, const RekOmhKompakt::Niveau& nv,
                                                         double rand) {
  if (!((C.geldig[j] & C.delenGeldig[j]) >> slot & 1u)) return -1;
  const int van = C.delenVan[slot][j], n = C.delenVan[slot][j + 1] - van;
  if (n == 0) return 1;
  return delenKern<G + 1, K, F>(delen + static_cast<size_t>(van) * (G + 3), n, nv.t, nv.toets, rand) ? 1 : 0;
}

// The tests behind the cells of one open level of a bar, the source points in order: the first test's answers
// (or the quick bound of both cells), the end bound of both cells (displacement levels), then the pieces behind
// the cell of each side still open, the minimum first.  Sets the bits of ln as the lists read them (binnen:
// below that chain; afgewezen: its cell and pieces do not decide; stukken: all its pieces were tested) and stops
// at the first side they do not decide: true when every point stays below both chains.  G: the pair's degree,
// P: the pass.
template <int G, int P, int F>
__attribute__((always_inline)) inline bool niveauKern(const RekOmhKompakt::Cellen& C, const KBron* B,
                                                      const RekOmhKompakt::Niveau* N, int mb,
                                                      const double* const* delenAdres,
                                                      RekOmhKompakt::LijstNiveau& ln) {
  const int q = ln.q, slotMin = (P == 0 ? 0 : 8) + 2 * q - 2;
  const double* const delenMin = delenAdres[slotMin];
  const double* const delenMax = delenAdres[slotMin + 1];
  uint64_t bit = 1;  // of point j (0 from the 65th on)
  for (int j = 0; j < mb; ++j, bit <<= 1) {
    const KBron& S = B[j];
    const RekOmhKompakt::Niveau& nv = N[j];
    unsigned ok;  // bit kant: that side's cell decides
    if (S.getoetst) {
      // The first cell test's answers stand for the quick bound of the cells (unchanged since).
      const unsigned geldig = (C.geldig[j] >> slotMin) & 3u;
      const unsigned binnen = geldig & ((S.binnen[0][q - 1] != 0 ? 1u : 0u) | (S.binnen[1][q - 1] != 0 ? 2u : 0u));
      if (binnen == 3u) {
        ln.binnen[0] |= bit;
        ln.binnen[1] |= bit;
        continue;
      }
      ok = 0;
      if (S.celSleutel) {
        ok = binnen;
        // The cells' end bound for the displacement levels (deflection, torsional rotation), whose diagrams meet
        // at the supports; at the other levels the pieces' own end bound below decides what it would (a bound
        // left out only leaves more to the pieces).
        if (G == (P == 0 ? 5 : 3) && (geldig & ~binnen))
          ok |= geldig & celEindenKern<G, P, F>(C, slotMin, j, S, nv);
      }
    } else {
      if (paarNietWinnen(C, slotMin, j, S, nv)) {
        ln.binnen[0] |= bit;
        ln.binnen[1] |= bit;
        continue;
      }
      ok = 4u;  // the cells' bounds still to take, one side at a time
    }
    // The pieces keep no coefficients above the degree: a source with any there is left to the lists.
    bool delen = S.celSleutel;
#pragma GCC unroll 6
    for (int m = G + 1; m < 6; ++m) delen = delen && nv.t[m] == 0;
    int stukken = -1;
    if (!((ok & 1u) || ((ok & 4u) && celNietWinnen(C, slotMin, j, S, nv)) ||
          (delen && (stukken = delenAchterCel<G, 0, F>(C, delenMin, slotMin, j, nv, S.rand)) > 0))) {
      ln.afgewezen[0] |= bit;
      if (stukken == 0) ln.stukken[0] |= bit;
      return false;
    }
    ln.binnen[0] |= bit;
    if (!((ok & 2u) || ((ok & 4u) && celNietWinnen(C, slotMin + 1, j, S, nv)) ||
          (delen && (stukken = delenAchterCel<G, 1, F>(C, delenMax, slotMin + 1, j, nv, S.rand)) > 0))) {
      ln.afgewezen[1] |= bit;
      if (stukken == 0) ln.stukken[1] |= bit;
      return false;
    }
    ln.binnen[1] |= bit;
  }
  return true;
}

// An open bar for the tests behind its cells: its cell record, prepared points, the coefficients of its open
// levels (bit q of niveaus; level q's from N + (q - 1) mb), where the pieces behind its cells lie (per slot) and
// its index in the open bars.
struct OpenStaaf {
  const RekOmhKompakt::Cellen* C;
  const KBron* B;
  const RekOmhKompakt::Niveau* N;
  const double* const* delenAdres;
  int mb;
  unsigned niveaus;
  uint32_t open;
};

// Every open level of a bar (niveauKern of the pass and the pair's degree, inlined into each form): the levels
// left to the lists into uit, in the order of the levels; their number.
template <int F>
__attribute__((always_inline)) inline int niveausKern(int pass, const OpenStaaf& o, RekOmhKompakt::LijstNiveau* uit) {
  int u = 0;
  for (unsigned niv = o.niveaus; niv != 0; niv &= niv - 1) {
    const int q = __builtin_ctz(niv);
    RekOmhKompakt::LijstNiveau& ln = uit[u];
    ln = {o.open, q, {0, 0}, {0, 0}, {0, 0}};
    const RekOmhKompakt::Niveau* N = o.N + static_cast<size_t>(q - 1) * static_cast<size_t>(o.mb);
    bool blijft;
    if (pass == 1) {
      blijft = q == 1 ? niveauKern<2, 1, F>(*o.C, o.B, N, o.mb, o.delenAdres, ln)
                      : niveauKern<3, 1, F>(*o.C, o.B, N, o.mb, o.delenAdres, ln);
    } else {
      switch (q) {
        case 1: blijft = niveauKern<2, 0, F>(*o.C, o.B, N, o.mb, o.delenAdres, ln); break;
        case 2: blijft = niveauKern<3, 0, F>(*o.C, o.B, N, o.mb, o.delenAdres, ln); break;
        case 3: blijft = niveauKern<4, 0, F>(*o.C, o.B, N, o.mb, o.delenAdres, ln); break;
        default: blijft = niveauKern<5, 0, F>(*o.C, o.B, N, o.mb, o.delenAdres, ln); break;
      }
    }
    if (!blijft) ++u;
  }
  return u;
}

int niveausGewoon(int pass, const OpenStaaf& o, RekOmhKompakt::LijstNiveau* uit) {
  return niveausKern<0>(pass, o, uit);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx2"))) int niveausAvx2(int pass, const OpenStaaf& o, RekOmhKompakt::LijstNiveau* uit) {
  return niveausKern<1>(pass, o, uit);
}
__attribute__((target("avx512f,avx512vl"))) int niveausAvx512(int pass, const OpenStaaf& o,
                                                               RekOmhKompakt::LijstNiveau* uit) {
  return niveausKern<2>(pass, o, uit);
}
#else
int niveausAvx2(int pass, const OpenStaaf& o, RekOmhKompakt::LijstNiveau* uit) {
  return niveausGewoon(pass, o, uit);
}
int niveausAvx512(int pass, const OpenStaaf& o, RekOmhKompakt::LijstNiveau* uit) {
  return niveausGewoon(pass, o, uit);
}
#endif
#pragma GCC diagnostic pop

// The tests behind the cells of the open levels of a bar (niveausKern; breed: the vector form).
inline int niveausNietWinnen(int breed, int pass, const OpenStaaf& o, RekOmhKompakt::LijstNiveau* uit) {
  if (breed == 2) return niveausAvx512(pass, o, uit);
  return breed ? niveausAvx2(pass, o, uit) : niveausGewoon(pass, o, uit);
}

// The pieces behind cell j: 1 when source point j cannot win over any of them, 0 when they were tested and do
// not decide, -1 when they could not be tested (breed: the vector form).
inline int delenNietWinnen(int breed, const RekOmhKompakt::Cellen& C, const double* delen,
                           int slot, int j, const KBron& S, const RekOmhKompakt::Niveau& nv) {
  if (!S.celSleutel || !((C.geldig[j] & C.delenGeldig[j]) >> slot & 1u)) return -1;
  const int graad = kGraad[slot >> 1];
  // The pieces keep no coefficients above the degree: a source with any there is left to the lists.
  for (int m = graad + 1; m < 6; ++m)
    if (nv.t[m] != 0) return -1;
  const int van = C.delenVan[slot][j], n = C.delenVan[slot][j + 1] - van;
  if (n == 0) return 1;
  const double* blok = delen + static_cast<size_t>(van) * static_cast<size_t>(graad + 3);
  const int kant = slot & 1;
  bool ja;
  if (breed == 2) ja = delenAvx512(graad, blok, n, nv.t, kant, nv.toets, S.rand);
  else if (breed) ja = delenAvx2(graad, blok, n, nv.t, kant, nv.toets, S.rand);
  else ja = delenGewoon(graad, blok, n, nv.t, kant, nv.toets, S.rand);
  return ja ? 1 : 0;
}
// What the tests of level q need of source point S (p), where the open bar's preparation left it out.
inline void bereidNiveau(KBron& S, const RekResultPoint& p, int fam, int q, RekOmhKompakt::Niveau& nv) {
  if (!(S.bereid & 1u)) {
    kBronKop(p, fam, S);
    S.bereid = 1;
  }
  if (S.ok && !((S.bereid >> q) & 1u)) {
    bronNiveau(S, q, nv.t, nv.schaal, nv.grens);
    nv.toets = nv.grens - kFout * nv.schaal;
    S.bereid |= 1u << q;
  }
}

// True when source point S (level coefficients t about S.M, rounding size sS) cannot win anywhere over the
// chain (side 0: S lower, 1: S higher), so that the exact merge would leave the chain as it is.
bool kanNietWinnen(KKeten& k, const RekLijst& lijst, const KBron& S,
                   const RekOmhKompakt::Niveau& nv, int fam, int q, int kant) {
  const double* t = nv.t;
  const double sS = nv.schaal, grens0 = nv.grens;
  if (!S.ok || !k.bruikbaar || S.oorsprong != k.oorsprong || S.X > k.X * (1 + 1e-12)) return false;
  const double teken = kant == 1 ? 1.0 : -1.0;
  KStuk* stukken = k.stukken.data();
  for (uint32_t i = 0; i < k.aantal; ++i) {
    KStuk& P = stukken[i];
    if (P.eind <= S.begin + 0.001 || P.begin >= S.eind - 0.001) continue;
    const double lo = std::max(S.begin, P.begin), hi = std::min(S.eind, P.eind);
    if (hi - lo <= 0.001) continue;
    if (P.anker != S.M && !vulStuk(P, lijst[i], fam, q, S.M, k.X)) return false;
    // teken (S - P) = sum d_j y^j, y = x - M in [yl, yh].
    const double yl = lo - S.oorsprong - S.M, yh = hi - S.oorsprong - S.M;
    // The exact merge takes a stretch where the difference exceeds 1e-10 times the source's size (at least
    // its value at the middle) at the stretch's middle; the bound must stay below that less the rounding of
    // both merges (far above it).
    const double grens = grens0 - kFout * (sS + P.schaal);
    double d[6];
    for (int j = 0; j < 6; ++j) d[j] = teken * (t[j] - P.e[j]);
    if (verschilBlijftOnder(d, yl, yh, grens)) continue;
    // Else the part the exact merge looks at (S.rand inside both ends), by the Bernstein hull (as the pieces
    // behind the cells).
    int n = 5;
    while (n > 0 && d[n] == 0) --n;
    if (n == 0 || !(S.rand > 0) || !RekPolynomialStaysAtMost(d, n, yl + S.rand, yh - S.rand, grens)) return false;
  }
  return true;
}

}  // namespace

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
  RekEigenLijsten(blok);  // block 0 may hold the very lists of the case merged into it
  const int nS = m.aantalStaven();
  const int32_t stempel = id + 1024;
  const RekLijstArray* bronA = r.huidigA.get();
  const RekLijstArray* bronB = r.huidigB.get();
  try {
    if (!blok.slot[1] && !blok.slot[0]) {
      blok.kompakt.reset();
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
      blok.kompakt.reset();
      // One case so far: slot 0 becomes every family-3 slot, slot 8 every family-4 slot.
      for (int s = 1; s < 8; ++s) blok.slot[s] = std::make_unique<RekLijstArray>(*blok.slot[0]);
      if (!blok.slot[8]) blok.slot[8] = std::make_unique<RekLijstArray>(nS);
      for (int s = 9; s < 12; ++s) blok.slot[s] = std::make_unique<RekLijstArray>(*blok.slot[8]);
    }
    if (!blok.kompakt || static_cast<int>(blok.kompakt->cellen.size()) != nS) {
      blok.kompakt.reset(new RekOmhKompakt);
      blok.kompakt->ketens.reserve(static_cast<size_t>(nS) * 12);
      for (size_t c = 0; c < static_cast<size_t>(nS) * 12; ++c) blok.kompakt->ketens.emplace_back(&blok.kompakt->stukkenOpslag);
      blok.kompakt->delenAdres.assign(static_cast<size_t>(nS) * 12, nullptr);
      RekOmhKompakt& nieuw = *blok.kompakt;
      nieuw.cellen.resize(static_cast<size_t>(nS));
      nieuw.stretches.resize(static_cast<size_t>(nS));
      nieuw.buigingRijen.resize(static_cast<size_t>(nS));
      nieuw.torsieRijen.resize(static_cast<size_t>(nS));
      nieuw.verdereRijen.resize(static_cast<size_t>(nS));
      for (size_t i = 0; i < static_cast<size_t>(nS); ++i) {
        nieuw.cellen[i].buiging = &nieuw.buigingRijen[i];
        nieuw.cellen[i].torsie = &nieuw.torsieRijen[i];
        nieuw.cellen[i].verder = &nieuw.verdereRijen[i];
      }
    }
    RekOmhKompakt& K = *blok.kompakt;
    const int breed = breedAan();
    for (int pass = 0; pass < 2; ++pass) {
      const int basis = pass == 0 ? 0 : 8, rijen = pass == 0 ? 4 : 2;
      const int fam = pass == 0 ? 3 : (familie4 ? 4 : 1);
      const RekLijstArray* bron = pass == 0 ? bronA : bronB;
      for (int s = basis; s < basis + 2 * rijen; ++s)
        if (!blok.slot[s]) blok.slot[s] = std::make_unique<RekLijstArray>(nS);
      if (!bron) continue;
      const int nb = std::min(nS, static_cast<int>(bron->size()));
      // First every bar: its source points prepared and tested on the cells of both chains of every level.  The
      // levels the cells cannot decide are kept (with the prepared points) and taken after all bars, so that the
      // records they need (pieces behind the cells, copies, lists) are fetched a few levels ahead.  A bar's
      // levels change only its own chains, so the order over the bars does not change the envelopes.
      K.open.clear();
      if (fam == (pass == 0 ? 3 : 4)) {
        eersteLusKies(breed, pass, K, st, *bron, nb, lineariseer);
      } else {
        // Axial chains: the sums do not hold them (every level goes to the exact merge).
        size_t bronen = 0, niveaus = 0;  // in use of bronBuf and niveauBuf (which only grow: nothing is cleared)
        for (int i = 0; i < nb; ++i) {
          if (st.staafGefilterd(i) || !(*bron)[i]) continue;
          const RekLijst& k = *(*bron)[i];
          if (k.empty()) continue;
          // The points before a closing one (staaf 0).
          int mb = 0;
          while (mb < static_cast<int>(k.size()) && k[mb].staaf != 0) ++mb;
          const size_t bronVan = bronen, niveauVan = niveaus;
          if (K.bronBuf.size() < bronVan + k.size()) K.bronBuf.resize(2 * (bronVan + k.size()));
          KBron* B = K.bronBuf.data() + bronVan;
          for (int j = 0; j < mb; ++j) {
            kBron(k[j], fam, B[j]);
            B[j].celSleutel = false;
            B[j].bereid = (2u << rijen) - 1;
          }
          const unsigned open = (2u << rijen) - 2;
          if (K.niveauBuf.size() < niveauVan + static_cast<size_t>(mb) * rijen)
            K.niveauBuf.resize(2 * (niveauVan + static_cast<size_t>(mb) * rijen));
          RekOmhKompakt::Niveau* N = K.niveauBuf.data() + niveauVan;
          for (int q = 1; q <= rijen; ++q)
            for (int j = 0; j < mb; ++j)
              if (B[j].ok) {
                RekOmhKompakt::Niveau& nv = N[static_cast<size_t>(q - 1) * mb + j];
                bronNiveau(B[j], q, nv.t, nv.schaal, nv.grens);
                nv.toets = nv.grens - kFout * nv.schaal;
              }
          K.open.push_back({i, mb, open, bronVan, niveauVan});
          bronen += static_cast<size_t>(mb);
          niveaus += static_cast<size_t>(mb) * rijen;
        }
      }
      // Then the open levels on the cells' end bounds and the pieces behind the cells (the records they read
      // fetched a few open bars ahead); the levels these do not decide go to the lists afterwards.
      K.naarLijsten.clear();
      for (size_t o = 0; o < K.open.size(); ++o) {
        if (o + 4 < K.open.size()) {
          // A later open bar's cell record: its head, and the rows of its cells where its displacement level is
          // open (the cells' end bound reads them; the other levels' tests read the head and the pieces).  Also
          // where the pieces behind its cells lie (their fetch two open bars ahead reads it).
          const RekOmhKompakt::Open& later = K.open[o + 4];
          const RekOmhKompakt::Cellen& cl = K.cellen[static_cast<size_t>(later.staaf)];
          const char* c = reinterpret_cast<const char*>(&cl);
          for (size_t b2 = 0; b2 < sizeof(RekOmhKompakt::Cellen); b2 += 64) __builtin_prefetch(c + b2);
          const char* da =
              reinterpret_cast<const char*>(K.delenAdres.data() + static_cast<size_t>(later.staaf) * 12);
          __builtin_prefetch(da);
          __builtin_prefetch(da + 12 * sizeof(const double*) - 8);  // the twelve addresses may cross a line
          if ((later.niveaus >> rijen) & 1u) {
            const int cellen = std::min(later.mb, kCellen);
            for (int j = 0; j < cellen; ++j) {
              if (basis == 0) {
                for (int m = 0; m < RekOmhKompakt::kBuigRijen; ++m) __builtin_prefetch(cl.buigingRij(j, m));
              } else {
                __builtin_prefetch(cl.torsieRij(j, 0));
                __builtin_prefetch(cl.torsieRij(j, 2));
              }
            }
          }
        }
        if (o + 2 < K.open.size()) {
          // The pieces behind the cells of an open bar two ahead (its cell record was fetched before): the lines
          // of the blocks of its first cells, from the line holding the first number, two a step (a line past
          // the end does no harm to a prefetch).
          const RekOmhKompakt::Open& later = K.open[o + 2];
          const size_t li = static_cast<size_t>(later.staaf);
          const RekOmhKompakt::Cellen& cl = K.cellen[li];
          const int cellen = std::min(later.mb, kCellen);
          for (unsigned niv = later.niveaus; niv != 0; niv &= niv - 1) {
            const int q = __builtin_ctz(niv);
            const size_t perDeel = static_cast<size_t>(q + 4) * sizeof(double);  // degree q + 1, then two ends
            for (int slot = basis + 2 * q - 2; slot < basis + 2 * q; ++slot) {
              const uintptr_t d = reinterpret_cast<uintptr_t>(K.delenAdres[li * 12 + static_cast<size_t>(slot)]);
              const uintptr_t tot = d + cl.delenVan[slot][cellen] * perDeel;
              for (uintptr_t x = (d + cl.delenVan[slot][0] * perDeel) & ~uintptr_t{63}; x < tot; x += 128) {
                __builtin_prefetch(reinterpret_cast<const void*>(x));
                __builtin_prefetch(reinterpret_cast<const void*>(x + 64));
              }
            }
          }
        }
        const RekOmhKompakt::Open& ob = K.open[o];
        const size_t i = static_cast<size_t>(ob.staaf);
        // Every source point below both chains' cells or the pieces behind them: neither chain changes.
        // binnen[kant] bit j: source point j was found below that chain's copy (which stays so until the merge
        // changes the chain).
        // The first cell test's answers stand for the quick bound of the cells (unchanged since).
        // afgewezen[kant] bit j: its cell and the pieces behind it were tested and do not decide (so until they
        // are built again).
        RekOmhKompakt::LijstNiveau uit[4];
        int u = 0;
        if (!lineariseer) {
          const OpenStaaf os{&K.cellen[i], K.bronBuf.data() + ob.bronVan, K.niveauBuf.data() + ob.niveauVan,
                             K.delenAdres.data() + i * 12, ob.mb, ob.niveaus, static_cast<uint32_t>(o)};
          u = niveausNietWinnen(breed, pass, os, uit);
        } else {
          for (unsigned niv = ob.niveaus; niv != 0; niv &= niv - 1)
            uit[u++] = {static_cast<uint32_t>(o), __builtin_ctz(niv), {0, 0}, {0, 0}, {0, 0}};
        }
        K.naarLijsten.insert(K.naarLijsten.end(), uit, uit + u);
      }
      // The levels left: the source points merged into the chains where the copies (or the exact merge) say
      // they change them.  A bar's levels follow each other as in the tests, so the order is that of the bars.
      for (size_t o = 0; o < K.naarLijsten.size(); ++o) {
        if (o + 4 < K.naarLijsten.size()) {
          // The records of a later level: its chains' copies (both lines) and lists.
          const RekOmhKompakt::LijstNiveau& later = K.naarLijsten[o + 4];
          const size_t li = static_cast<size_t>(K.open[later.open].staaf);
          for (int slot = basis + 2 * later.q - 2; slot < basis + 2 * later.q; ++slot) {
            const KKeten* kp = &K.ketens[li * 12 + static_cast<size_t>(slot)];
            __builtin_prefetch(kp);
            __builtin_prefetch(&kp->delen);
            __builtin_prefetch(&(*blok.slot[slot])[li]);
          }
        }
        if (o + 1 < K.naarLijsten.size()) {
          // The next level's pieces of its chains (their copies were fetched before): all their lines (up to
          // 512 bytes; the tests of the copy and its build read them), and the first lines of the rows behind
          // their cells.
          const RekOmhKompakt::LijstNiveau& later = K.naarLijsten[o + 1];
          const size_t li = static_cast<size_t>(K.open[later.open].staaf);
          for (int slot = basis + 2 * later.q - 2; slot < basis + 2 * later.q; ++slot) {
            const KKeten& kl = K.ketens[li * 12 + static_cast<size_t>(slot)];
            const char* sp = reinterpret_cast<const char*>(kl.stukken.data());
            const size_t bytes = std::min<size_t>(kl.aantal * sizeof(KStuk), 512);
            for (size_t b2 = 0; b2 < bytes; b2 += 64) __builtin_prefetch(sp + b2);
            if (!kl.delen.empty()) {
              __builtin_prefetch(kl.delen.data());
              __builtin_prefetch(kl.delen.data() + 8);
            }
          }
        }
        const RekOmhKompakt::LijstNiveau& ln = K.naarLijsten[o];
        const RekOmhKompakt::Open& ob = K.open[ln.open];
        const int i = ob.staaf, mb = ob.mb, q = ln.q;
        const RekLijst& k = *(*bron)[i];
        KBron* B = K.bronBuf.data() + ob.bronVan;
        KKeten* ks = K.ketens.data() + static_cast<size_t>(i) * 12;
        RekOmhKompakt::Cellen& celBar = K.cellen[static_cast<size_t>(i)];
        const int slotMin = basis + 2 * q - 2, slotMax = slotMin + 1;
        RekOmhKompakt::Niveau* N = K.niveauBuf.data() + ob.niveauVan + static_cast<size_t>(q - 1) * mb;
        uint64_t afgewezen[2] = {ln.afgewezen[0], ln.afgewezen[1]}, stukken[2] = {ln.stukken[0], ln.stukken[1]};
        const uint64_t* binnen = ln.binnen;
        std::optional<RekLijst>& mn = (*blok.slot[slotMin])[i];
        std::optional<RekLijst>& mx = (*blok.slot[slotMax])[i];
        const bool eerste = !mn || mn->empty() || !mx || mx->empty();
        if (!mn) mn.emplace();
        if (!mx) mx.emplace();
        // The points of both chains are fetched while the first side is tested (the exact merge reads them).
        for (const RekLijst* l : {&*mn, &*mx}) {
          const char* p = reinterpret_cast<const char*>(l->data());
          const size_t bytes = std::min<size_t>(l->size() * sizeof(RekResultPoint), 1024);
          for (size_t o = 0; o < bytes; o += 64) __builtin_prefetch(p + o);
        }
        // Whether the minimum chain is linearised, from its copy while that describes it.
        const KKeten& kMin = ks[slotMin];
        const bool lineairMin =
            !eerste && (kMin.geldig && kMin.data == mn->data() && kMin.n == mn->size() ? kMin.lineair
                                                                                         : (*mn)[0].lineair());
        if (eerste || lineariseer || lineairMin) {
          bool gewijzigd = true;
          const int rc = RekEnvelopeMerge(ctx, *mn, *mx, REK_MAX_PUNTEN, k.data(), static_cast<int>(k.size()), fam,
                                          q, eerste, lineariseer, stempel, &gewijzigd);
          ks[slotMin].geldig = ks[slotMax].geldig = false;
          wisCellen(celBar, slotMin);
          wisCellen(celBar, slotMax);
          if (gewijzigd) {
            r.gemerkt[b].emplace_back(slotMin, i);
            r.gemerkt[b].emplace_back(slotMax, i);
          }
          if (rc == 3) return 3;
          if (rc != 0) return 11000 + rc;
          continue;
        }
        bool kantVeranderd[2] = {false, false};
        int rc = 0;
        // Per side the points in front and behind that the merges left as the copy has them.
        size_t gelijkVoor[2] = {0, 0}, gelijkAchter[2] = {0, 0};
        unsigned cellenVoor[2] = {0, 0};  // the cells that described each chain (bouwKeten)
        // A chain whose copy was never built (the first update after the copy was made, where nearly every
        // chain changes) goes to the exact merge without one: its copy is built once, after the merges, and
        // not also before them to be thrown away.
        bool zonderKopie[2] = {false, false};
        for (int kant = 0; kant < 2 && rc == 0; ++kant) {
          const int slot = kant == 0 ? slotMin : slotMax;
          RekLijst& env = kant == 0 ? *mn : *mx;
          KKeten& kk = ks[slot];
          // The first cell test's answers stand for the quick bound of this slot's cells until they are built
          // again (builds of other slots leave them, or drop their bits with another stretch's key).
          bool eersteGeldig = true;
          if (!kk.geldig || kk.data != env.data() || kk.n != env.size() || kk.familie != fam) {
            if (kk.data == nullptr && kk.n == 0) {
              zonderKopie[kant] = true;
            } else {
              bouwKeten(K, ks, celBar, slot, fam, q, env, k.data(), mb);
            }
            afgewezen[kant] = stukken[kant] = 0;
            eersteGeldig = false;
          }
          gelijkVoor[kant] = gelijkAchter[kant] = env.size();
          // The copy describes the chain as it stood before this side's merges.  A merge changes the chain only
          // over its source point's stretch (its pieces taken to within 0.001 m of a chain point's end, which the
          // merges of the other points pass over), so over the stretches outside those of the points that changed
          // it the copy's cells and pieces still describe it: a point found there below them leaves the chain as
          // it is.  [geaendVan, geaendTot]: the stretches of the points that changed it.
          const bool kopieGoed = !zonderKopie[kant];
          double geaendVan = std::numeric_limits<double>::infinity(), geaendTot = -geaendVan;
          for (int j = 0; j < mb; ++j) {
            if (kopieGoed && (!kantVeranderd[kant] || k[j].eind() <= geaendVan + 0.001 ||
                              k[j].begin() >= geaendTot - 0.001)) {
              // Where the pieces behind the cell were tested and did not decide, the chain's pieces over the
              // point's stretch are those very pieces: the point goes to the exact merge without testing them
              // again.  After a change only the answers at hand count (the bounds cost more than the merges they
              // would save).
              const uint64_t bit = j < 64 ? uint64_t{1} << j : 0;
              if (binnen[kant] & bit) continue;
              bool blijft = false;
              if (afgewezen[kant] & bit) {
                if (!(stukken[kant] & bit) && !kantVeranderd[kant]) {
                  bereidNiveau(B[j], k[j], fam, q, N[j]);
                  blijft = kanNietWinnen(kk, env, B[j], N[j], fam, q, kant);
                }
              } else {
                // The first test's answer where it still holds (no coefficients read), then the bounds.
                const int sym = eersteGeldig && B[j].getoetst ? (B[j].binnen[kant][q - 1] != 0 ? 1 : 0) : -1;
                blijft = sym == 1 && celNietWinnen(celBar, slot, j, B[j], N[j], 1);
                if (!blijft && !kantVeranderd[kant]) {
                  bereidNiveau(B[j], k[j], fam, q, N[j]);
                  blijft = sym != 1 && celNietWinnen(celBar, slot, j, B[j], N[j], sym);
                  if (!blijft) {
                    const int d = delenNietWinnen(breed, celBar, ks[slot].delen.data(), slot, j, B[j], N[j]);
                    blijft = d > 0 || (d < 0 && kanNietWinnen(kk, env, B[j], N[j], fam, q, kant));
                  }
                }
              }
              if (blijft) continue;
            }
            bool v = false;
            size_t voor = 0, achter = 0;
            rc = mergePunt(ctx, bereid(k[j], fam, q), env, REK_MAX_PUNTEN, fam, q, kant, stempel, v, K.mergeWerk,
                           &voor, &achter);
            if (v && !kantVeranderd[kant]) {
              // The cells that described the chain before this first change (a cell counts when it was built
              // for this case's stretch: a build of the other side may write another stretch's key over an
              // older one before this side's copy is built again).
              for (int c = 0; c < std::min(mb, kCellen); ++c) {
                if (!sleutelAnders(celBar.sleutel[c], k[c]))
                  cellenVoor[kant] |=
                      (((celBar.geldig[c] >> slot) & 1u) | ((celBar.delenGeldig[c] >> slot) & 1u) << 1) << (2 * c);
              }
            }
            if (v) {
              gelijkVoor[kant] = std::min(gelijkVoor[kant], voor);
              gelijkAchter[kant] = std::min(gelijkAchter[kant], achter);
              kantVeranderd[kant] = true;
              geaendVan = std::min(geaendVan, k[j].begin());
              geaendTot = std::max(geaendTot, k[j].eind());
            }
            if (rc != 0) break;
          }
          // A chain the merges changed: its copy and cells no longer describe it.
          if (kantVeranderd[kant]) {
            kk.geldig = false;
            wisCellen(celBar, slot);
          }
        }
        // The chains that may carry new-case marks: those the merge changed.
        if (kantVeranderd[0] || rc != 0) r.gemerkt[b].emplace_back(slotMin, i);
        if (kantVeranderd[1] || rc != 0) r.gemerkt[b].emplace_back(slotMax, i);
        if (rc != 0) return 11000 + rc;
        // Point numbers of the chains the merge changed (the others keep theirs), and their copies taken again
        // while the lists are at hand (over this case's source stretches).
        for (int kant = 0; kant < 2; ++kant) {
          const int slot = kant == 0 ? slotMin : slotMax;
          if (!ks[slot].geldig && (kantVeranderd[kant] || zonderKopie[kant])) {
            RekLijst& l = kant == 0 ? *mn : *mx;
            if (kantVeranderd[kant])
              for (size_t p = 0; p < l.size(); ++p) l[p].punt = static_cast<int32_t>(p + 1);
            if (zonderKopie[kant])
              bouwKeten(K, ks, celBar, slot, fam, q, l, k.data(), mb);
            else
              bouwKeten(K, ks, celBar, slot, fam, q, l, k.data(), mb, gelijkVoor[kant], gelijkAchter[kant],
                        cellenVoor[kant]);
          }
        }
      }
    }
  } catch (const std::bad_alloc&) {
    return 3;
  }
  return 0;
}

bool RekEnvelopePiecesCannotWin(int bits, int g, const double (*e)[6], const double* yl, const double* yh, int n,
                                const double* t, int kant, double toets, double rand) {
  if (g < 2 || g > 5 || n < 1 || n > kDelen) return false;
  // The block of rows as a copy lays it out: per coefficient a row of n, then yl and yh, three numbers after.
  std::vector<double> blok(static_cast<size_t>(g + 3) * static_cast<size_t>(n) + 3, 0.0);
  for (int i = 0; i < n; ++i) {
    for (int m = 0; m <= g; ++m) blok[static_cast<size_t>(m * n + i)] = e[i][m];
    blok[static_cast<size_t>((g + 1) * n + i)] = yl[i];
    blok[static_cast<size_t>((g + 2) * n + i)] = yh[i];
  }
  double bron[6] = {0, 0, 0, 0, 0, 0};
  std::copy(t, t + g + 1, bron);
  const int vorm = std::min(bits >= 512 ? 2 : bits >= 256 ? 1 : 0, breedKiezen());
  if (vorm == 2) return delenAvx512(g, blok.data(), n, bron, kant, toets, rand);
  if (vorm == 1) return delenAvx2(g, blok.data(), n, bron, kant, toets, rand);
  return delenGewoon(g, blok.data(), n, bron, kant, toets, rand);
}

namespace {
void wisMerk(std::optional<RekLijst>& k) {
  if (!k) return;
  for (RekResultPoint& p : *k) {
    if (std::max({p.bg, p.id2, p.id3}) <= 1024) continue;  // no mark
    for (int32_t* id : {&p.bg, &p.id2, &p.id3}) {
      if (*id > 2048) *id -= 2048;
      else if (*id > 1024) *id -= 1024;
    }
  }
}
}  // namespace

void RekClearNewCaseMarks(RekenModel& m, int type) {
  const int b = blokVanType(type);
  if (b < 0) return;
  RekResultaatLijsten& r = m.lijsten;
  if (!r.allesGemerkt[b]) {
    // Only the lists the last update changed carry marks.  They lie far apart and the update left them long
    // ago: the list records a few lists ahead and the lines of their first points' identifiers are fetched while
    // the marks of this list are cleared.
    const std::vector<std::pair<int, int>>& gemerkt = r.gemerkt[b];
    const auto lijst = [&](size_t e) -> std::optional<RekLijst>* {
      const auto [slot, staaf] = gemerkt[e];
      RekLijstArray* a = r.blok[b].slot[slot].get();
      return a && staaf < static_cast<int>(a->size()) ? &(*a)[staaf] : nullptr;
    };
    for (size_t e = 0; e < gemerkt.size(); ++e) {
      if (e + 8 < gemerkt.size())
        if (const std::optional<RekLijst>* l = lijst(e + 8)) __builtin_prefetch(l);
      if (e + 4 < gemerkt.size())
        if (const std::optional<RekLijst>* l = lijst(e + 4); l && *l)
          for (size_t p = 0; p < std::min<size_t>((*l)->size(), 16); ++p) __builtin_prefetch(&(**l)[p].bg);
      if (std::optional<RekLijst>* l = lijst(e)) wisMerk(*l);
    }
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
