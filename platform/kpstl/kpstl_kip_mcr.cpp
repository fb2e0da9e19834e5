// The elastic critical moment of lateral-torsional buckling of a doubly symmetric I section by the Ritz method
// (see KPSTL_Kip_Mcr_Ritz in kpstl_kip.h).
//
// Total potential of the buckled member for a load factor lambda (lateral displacement u, twist phi):
//   Pi = 1/2 int (E I_z u''^2 + G I_t phi'^2 + E I_w phi''^2) dx + lambda int M phi u'' dx
//        - lambda 1/2 q z_q int phi^2 dx - lambda 1/2 sum F_i z_i phi(x_i)^2
// (a line given by its values at sections: straight between them, its point loads F_i the changes of its slope)
// with the series u = sum a_n f_n(x), phi = sum b_n g_n(x):
//   fork supports at both ends: f_n = g_n = sin(n pi x / L);
//   built in at x = 0, free at x = L: f_n'' = cos((n - 1) pi x / L) (u = u' = 0 at the root, any curvature at the
//   free end, where an end moment bends the twisted member), and g_n = 1 - cos(c_n x), c_n = (2n - 1) pi / (2 L)
//   (warping held at the root) or g_n = sin(c_n x) (warping free).
// Both families are orthogonal in the stiffness, so the stiffness matrix D is diagonal and the critical factor is
// 1 / the largest eigenvalue of D^-1/2 (-G) D^-1/2 (G the load part; the coupling by the cosine and sine transforms
// of the moment line, the eigenvalue by Eigen's tridiagonal form and bisection). A Ritz series can only overestimate the
// critical load; with these series and their length the excess stays below 1 % (checked against a finite-element
// solution in the tests), also for a point load on a section without warping stiffness, whose twist has a kink.
// A cantilever of a small torsion parameter K takes the smaller of the two twist families: where the warping
// stiffness is small the series that holds the warping cannot follow the short boundary layer at the root, and
// there the member buckles as if the warping were free (at K = 0.03 the two lie within 2 % of the exact value).
#include <Eigen/Dense>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <vector>

#include "kpstl_intern.h"
#include "kpstl_kip.h"

using kpstl::Eindig;
using kpstl::Positief;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTermen = 16;      // terms per series
constexpr int kTermenMidden = 8;  // terms per series from the torsion parameter kKMidden on
constexpr double kKMidden = 0.5;
constexpr int kTermenKort = 6;    // and from kKKort on
constexpr double kKKort = 1.0;
constexpr double kKVrij = 0.03;  // a cantilever below this torsion parameter K also buckles as with free warping

// The moment line [Nmm, hogging positive] in pieces (split at a point load inside the length, where the line
// kinks, or at the sections of a line given by its values), each M(x) = a + b x + c x^2 on [x0, x1], and the point
// loads (downward positive) with their heights.
struct Stuk {
  double x0, x1, a, b, c;
  double M(double x) const { return a + (b + c * x) * x; }
};
struct Last {
  double x, F, z;
};
struct Lijn {
  std::vector<Stuk> stuk;
  std::vector<Last> last;
  double qz = 0;  // the uniform load times its height
};
// (into l, whose lists keep their room from member to member)
void LijnVan(const KpstlKipLigger& m, Lijn& l) {
  const double L = m.L;
  l.stuk.clear(), l.last.clear(), l.qz = 0;
  if (m.xLijn.size() >= 2 && m.xLijn.size() == m.mLijn.size()) {
    // straight between the sections; a downward load raises the slope (the line hogging positive)
    const std::vector<double>& x = m.xLijn;
    const std::vector<double>& M = m.mLijn;
    double hellingVoor = 0;
    for (size_t i = 0; i + 1 < x.size(); ++i) {
      const double h = x[i + 1] - x[i];
      if (!(h > 0)) continue;
      const double helling = (M[i + 1] - M[i]) / h;
      if (!l.stuk.empty()) l.last.push_back({x[i], helling - hellingVoor, m.zLijn});
      l.stuk.push_back({x[i], x[i + 1], M[i] - helling * x[i], helling, 0.0});
      hellingVoor = helling;
    }
    // the free end of a cantilever carries the shear there as a load (on a fork the end loads do not twist)
    if (m.uitkraging && !l.stuk.empty()) l.last.push_back({l.stuk.back().x1, -hellingVoor, m.zLijn});
    return;
  }
  l.qz = m.q * m.zq;
  const double helling = (m.Meind - m.Mbegin) / L;
  const double xF = std::clamp(m.xF, 0.0, L);
  const bool knik = m.F != 0 && xF > 0 && xF < L;
  if (m.F != 0) l.last.push_back({xF, m.F, m.zF});
  if (!m.uitkraging) {
    // a downward load sags: -q x (L - x) / 2 and -F x (L - x_F) / L before x_F, -F x_F (L - x) / L after it (a point
    // load on a support has none)
    const double F = knik ? m.F : 0.0;
    l.stuk.push_back({0.0, knik ? xF : L, m.Mbegin, helling - m.q * L / 2 - F * (L - xF) / L, m.q / 2});
    if (knik) l.stuk.push_back({xF, L, m.Mbegin - F * xF, helling - m.q * L / 2 + F * xF / L, m.q / 2});
  } else {
    // a downward load on a cantilever hogs: q (L - x)^2 / 2, and F (x_F - x) before x_F
    const double a = m.Mbegin + m.q * L * L / 2, b = helling - m.q * L;
    l.stuk.push_back({0.0, knik ? xF : L, a + m.F * xF, b - m.F, m.q / 2});
    if (knik) l.stuk.push_back({xF, L, a, b, m.q / 2});
  }
  return;
}

// The line's cosine and sine transforms over the length: T.c[j] = int_0^L M cos(j w x) dx and T.s[j] = int_0^L M
// sin(j w x) dx for j = 0 .. n - 1, exact for the pieces: with p = a + b x + c x^2 and W = i j w,
// int p e^(W x) dx = [e^(W x) (p / W - p' / W^2 + p'' / W^3)], the harmonics of e^(W x) by rotation.
constexpr int kHarmonischen = 64;  // at least 4 kTermen
struct Transform {
  std::array<double, kHarmonischen> c{}, s{};
};
Transform Transformeer(const Lijn& l, double w, int n) {
  Transform t;
  for (const Stuk& p : l.stuk) {
    const double x0 = p.x0, x1 = p.x1;
    t.c[0] += p.a * (x1 - x0) + p.b * (x1 * x1 - x0 * x0) / 2 + p.c * (x1 * x1 * x1 - x0 * x0 * x0) / 3;
    const std::complex<double> r0(std::cos(w * x0), std::sin(w * x0)), r1(std::cos(w * x1), std::sin(w * x1));
    std::complex<double> e0 = r0, e1 = r1;  // e^(i j w x) at both ends
    const double p0 = p.M(x0), p1 = p.M(x1), d0 = p.b + 2 * p.c * x0, d1 = p.b + 2 * p.c * x1, dd = 2 * p.c;
    for (int j = 1; j < n; ++j) {
      // 1 / W = -i / o, 1 / W^2 = -1 / o^2, 1 / W^3 = i / o^3 (o = j w)
      const double o = j * w, o2 = o * o, o3 = o2 * o;
      const std::complex<double> P0(d0 / o2, dd / o3 - p0 / o), P1(d1 / o2, dd / o3 - p1 / o);
      const std::complex<double> I = e1 * P1 - e0 * P0;
      t.c[j] += I.real(), t.s[j] += I.imag();
      e0 *= r0, e1 *= r1;
    }
  }
  return t;
}

// the largest magnitude of the line: the ends of its pieces and the vertices of their parabolas
double GrootsteMoment(const Lijn& l) {
  double m = 0;
  for (const Stuk& p : l.stuk) {
    m = std::max({m, std::fabs(p.M(p.x0)), std::fabs(p.M(p.x1))});
    if (p.c != 0) {
      const double x = -p.b / (2 * p.c);
      if (x > p.x0 && x < p.x1) m = std::max(m, std::fabs(p.M(x)));
    }
  }
  return m;
}

// The largest eigenvalue of a symmetric matrix: Householder to a tridiagonal form (Eigen), then bisection on the
// Sturm count (the number of eigenvalues below x) between the Gershgorin bounds.
template <int n>
double GrootsteEigenwaarde(const Eigen::Matrix<double, n, n>& S) {
  const Eigen::Tridiagonalization<Eigen::Matrix<double, n, n>> tr(S);
  const Eigen::Matrix<double, n, 1> d = tr.diagonal();
  const Eigen::Matrix<double, n - 1, 1> e = tr.subDiagonal();
  // the largest eigenvalue lies between the largest diagonal term and the largest Gershgorin bound
  double lo = -HUGE_VAL, hi = -HUGE_VAL;
  for (int i = 0; i < n; ++i) {
    const double r = (i > 0 ? std::fabs(e(i - 1)) : 0.0) + (i < n - 1 ? std::fabs(e(i)) : 0.0);
    lo = std::max(lo, d(i)), hi = std::max(hi, d(i) + r);
  }
  if (!std::isfinite(lo) || !std::isfinite(hi)) return NAN;
  // Whether every eigenvalue lies below x: the Sturm sequence q_i = d_i - x - e_(i-1)^2 / q_(i-1) (a zero taken as
  // just below zero) counts one for every negative term, so all lie below x when every term is negative; the first
  // term that is not ends the count.
  double e2[n];
  e2[0] = 0.0;
  for (int i = 1; i < n; ++i) e2[i] = e(i - 1) * e(i - 1);
  auto alleOnder = [&](double x) {
    double q = d(0) - x;
    if (q == 0.0) q = -1e-300;
    if (!(q < 0)) return false;
    for (int i = 1; i < n; ++i) {
      q = d(i) - x - e2[i] / q;
      if (q == 0.0) q = -1e-300;
      if (!(q < 0)) return false;
    }
    return true;
  };
  if (alleOnder(lo)) return lo;  // all equal
  for (int k = 0; k < 100 && hi - lo > 1e-7 * std::max(std::fabs(lo), std::fabs(hi)); ++k) {
    const double x = (lo + hi) / 2;
    if (alleOnder(x)) hi = x;
    else lo = x;
  }
  return (lo + hi) / 2;
}

// Whether every eigenvalue of S = D^-1/2 (-G) D^-1/2 lies below x (w the factors D^-1/2): x I - S positive definite.
// S has a zero block top-left (no load term couples two lateral terms), the coupling B = S(0:N, N:2N) and its
// mirror, and the load height's block H = S(N:2N, N:2N); x I - S is positive definite when x > 0 and the
// complement C = x I - H - B^T B / x is, by its factors L D L^T (all pivots positive). Where C is, none of its terms
// exceeds x + |H|, so with |S| at most 1e4 x the answer holds to some 1e-11 of x; a matrix larger than that is not
// judged (false).
template <int N>
bool AllesOnder(const Eigen::Matrix<double, 2 * N, 2 * N>& G, const double* w, double x) {
  double B[N][N], H[N][N];
  for (int m = 0; m < N; ++m)
    for (int n = 0; n < N; ++n) B[m][n] = -G(m, N + n) * w[m] * w[N + n];
  for (int m = 0; m < N; ++m)
    for (int n = 0; n <= m; ++n) H[m][n] = H[n][m] = -G(N + m, N + n) * w[N + m] * w[N + n];
  double norm = 0;
  for (int m = 0; m < N; ++m) {
    double rij = 0, kolom = 0;
    for (int k = 0; k < N; ++k) rij += std::fabs(B[m][k]), kolom += std::fabs(B[k][m]) + std::fabs(H[m][k]);
    norm = std::max({norm, rij, kolom});
  }
  if (!(x > 0) || !(norm <= 1e4 * x)) return false;
  const double r = 1.0 / x;
  double C[N][N];
  for (int m = 0; m < N; ++m)
    for (int n = 0; n <= m; ++n) {
      double bb = 0;
      for (int k = 0; k < N; ++k) bb += B[k][m] * B[k][n];
      C[m][n] = (m == n ? x : 0.0) - H[m][n] - bb * r;
    }
  // column by column: W[i][j] = L_ij d_j and L[i][j] = L_ij below the diagonal, the pivots d_j on it
  double W[N][N], L[N][N];
  for (int j = 0; j < N; ++j) {
    double dj = C[j][j];
    for (int k = 0; k < j; ++k) dj -= W[j][k] * L[j][k];
    if (!(dj > 0)) return false;
    const double rj = 1.0 / dj;
    for (int i = j + 1; i < N; ++i) {
      double c = C[i][j];
      for (int k = 0; k < j; ++k) c -= W[i][k] * L[j][k];
      W[i][j] = c, L[i][j] = c * rj;
    }
  }
  return true;
}

// The critical load factor for one set of series of N terms; 0 when it cannot be formed, infinity without buckling.
// With a factor of interest `onder` (finite, positive): where the factor the search would give certainly lies above
// onder (by more than 8e-7 of it), the search is not made and the answer is onder (1 + 1e-6).
template <int N>
double Factor(const KpstlKipLigger& b, const Lijn& lijn, bool warpingVrij, double onder = HUGE_VAL) {
  constexpr int n2 = 2 * N;
  const double L = b.L;
  // the twist g_n and its wave number c_n; the lateral curvature f_m'' and its wave number e_m
  double c[N], e[N];
  for (int n = 0; n < N; ++n) {
    c[n] = b.uitkraging ? (2 * n + 1) * kPi / (2 * L) : (n + 1) * kPi / L;
    e[n] = b.uitkraging ? n * kPi / L : c[n];
  }
  auto g = [&](int n, double x) {
    if (!b.uitkraging || warpingVrij) return std::sin(c[n] * x);
    return 1.0 - std::cos(c[n] * x);
  };
  // the diagonal stiffness: int f_m''^2 (fork e^4 L / 2; cantilever L for m = 0, L / 2 above), int g_n'^2 = c^2 L / 2,
  // int g_n''^2 = c^4 L / 2
  double D[n2];
  for (int n = 0; n < N; ++n) {
    const double c2 = c[n] * c[n];
    D[n] = b.E * b.Iz * (b.uitkraging ? (n == 0 ? L : L / 2) : c2 * c2 * L / 2);
    D[N + n] = b.G * b.It * c2 * L / 2 + b.E * b.Iw * c2 * c2 * L / 2;
  }
  // the load part G: the coupling int M f_m'' g_n by the transforms of the line (products of harmonics are sums
  // of harmonics), the load height on the twist
  Eigen::Matrix<double, n2, n2> G = Eigen::Matrix<double, n2, n2>::Zero();
  if (!b.uitkraging) {
    // f_m'' = -e_m^2 sin(e_m x), g_n = sin(c_n x): int M sin sin = (T_|m-n| - T_m+n+2) / 2 in harmonics of pi / L
    const Transform t = Transformeer(lijn, kPi / L, 2 * N + 2);
    for (int m = 0; m < N; ++m)
      for (int n = 0; n < N; ++n) G(m, N + n) = -e[m] * e[m] * (t.c[std::abs(m - n)] - t.c[m + n + 2]) / 2;
    for (int n = 0; n < N; ++n) G(N + n, N + n) -= lijn.qz * L / 2;
  } else {
    // f_m'' = cos(e_m x) = cos(2m w x), c_n = (2n + 1) w, in harmonics of w = pi / (2 L)
    const Transform t = Transformeer(lijn, kPi / (2 * L), 4 * N);
    for (int m = 0; m < N; ++m)
      for (int n = 0; n < N; ++n) {
        const int som = 2 * m + 2 * n + 1, verschil = 2 * n + 1 - 2 * m;
        if (warpingVrij)  // int M cos(2m w x) sin((2n+1) w x)
          G(m, N + n) = (t.s[som] + (verschil > 0 ? 1 : -1) * t.s[std::abs(verschil)]) / 2;
        else  // int M cos(2m w x) (1 - cos((2n+1) w x))
          G(m, N + n) = t.c[2 * m] - (t.c[som] + t.c[std::abs(verschil)]) / 2;
      }
    // int g_m g_n: warping free L / 2 delta; held L - s_m - s_n + L / 2 delta, s_n = int cos(c_n x) = (-1)^n / c_n
    for (int m = 0; m < N; ++m)
      for (int n = 0; n < N; ++n) {
        double gg = m == n ? L / 2 : 0.0;
        if (!warpingVrij) gg += L - (m % 2 ? -1 : 1) / c[m] - (n % 2 ? -1 : 1) / c[n];
        G(N + m, N + n) -= lijn.qz * gg;
      }
  }
  for (const Last& p : lijn.last) {
    if (p.F == 0 || p.z == 0) continue;
    const double x = std::clamp(p.x, 0.0, L);
    double gx[N];
    for (int n = 0; n < N; ++n) gx[n] = g(n, x);
    for (int m = 0; m < N; ++m)
      for (int n = 0; n < N; ++n) G(N + m, N + n) -= p.F * p.z * gx[m] * gx[n];
  }
  // S = D^-1/2 (-G) D^-1/2, the coupling mirrored
  double w[n2];
  for (int i = 0; i < n2; ++i) w[i] = 1.0 / std::sqrt(D[i]);
  // The search below ends within 1e-7 of the largest eigenvalue nu; the factor 1 / nu lies above onder (1 + 1e-6)
  // when every eigenvalue lies below 1 / (onder (1 + 1e-6)).
  if (std::isfinite(onder) && onder > 0) {
    const double grens = 1.0 / (onder * (1 + 1e-6));
    if (AllesOnder<N>(G, w, grens)) return onder * (1 + 1e-6);
  }
  Eigen::Matrix<double, n2, n2> S;
  for (int i = 0; i < n2; ++i)
    for (int j = 0; j < n2; ++j) S(i, j) = -(i >= N && j < N ? G(j, i) : G(i, j)) * w[i] * w[j];
  const double nu = GrootsteEigenwaarde(S);
  if (!std::isfinite(nu)) return 0.0;
  return nu > 0 ? 1.0 / nu : HUGE_VAL;
}

}  // namespace

double KPSTL_Kip_Mcr_Ritz(const KpstlKipLigger& b, double onder) {
  if (!Positief(b.E) || !Positief(b.G) || !Positief(b.Iz) || !Positief(b.It) || !Eindig(b.Iw) || b.Iw < 0 ||
      !Positief(b.L) || !Eindig(b.Mbegin) || !Eindig(b.Meind) || !Eindig(b.q) || !Eindig(b.zq) || !Eindig(b.F) ||
      !Eindig(b.xF) || !Eindig(b.zF) || !Eindig(b.zLijn))
    return 0.0;
  if (!b.xLijn.empty() || !b.mLijn.empty()) {
    // a line by its sections: from 0 to L, rising, finite
    const std::vector<double>& x = b.xLijn;
    if (x.size() < 2 || x.size() != b.mLijn.size() || std::fabs(x.front()) > 1e-6 * b.L ||
        std::fabs(x.back() - b.L) > 1e-6 * b.L)
      return 0.0;
    for (size_t i = 0; i < x.size(); ++i)
      if (!Eindig(x[i]) || !Eindig(b.mLijn[i]) || (i > 0 && x[i] < x[i - 1])) return 0.0;
  }
  thread_local Lijn lijn;
  LijnVan(b, lijn);
  const double mMax = GrootsteMoment(lijn);
  if (!(mMax > 0)) return 0.0;
  // K = pi / L sqrt(E I_w / (G I_t)): a member of a larger K buckles in a smoother shape, fewer terms suffice; below
  // kKVrij the warping at the root of a cantilever acts over a boundary layer shorter than the series can follow,
  // and the member buckles as with free warping
  const double K = kPi / b.L * std::sqrt(b.E * b.Iw / (b.G * b.It));
  // the load factor of a moment `onder`: a factor well above it (the answer then above onder) is not searched to
  // the end; a moment that is not far below the bound of an unbounded value is always worked out
  // (not for a cantilever that takes the smaller of two factors: a factor just above onder could then stand in for a
  // smaller one that is not below onder either, with another last bit)
  const bool eenFactor = !(b.uitkraging && K < kKVrij);
  const double fOnder =
      eenFactor && std::isfinite(onder) && onder > 0 && onder < 0.5 * KPSTL_GROOT ? onder / mMax : HUGE_VAL;
  double lambda = K >= kKKort     ? Factor<kTermenKort>(b, lijn, false, fOnder)
                  : K >= kKMidden ? Factor<kTermenMidden>(b, lijn, false, fOnder)
                                  : Factor<kTermen>(b, lijn, false, fOnder);
  if (b.uitkraging && K < kKVrij) {
    const double vrij = Factor<kTermen>(b, lijn, true);
    if (vrij > 0) lambda = std::min(lambda, vrij);
  }
  if (!(lambda > 0)) return 0.0;
  const double m = lambda * mMax;
  return std::isfinite(m) ? m : KPSTL_GROOT;
}
